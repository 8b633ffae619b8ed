// The texts of the solar cusps in the natal houses: each routine writes, for the
// natal house in radix_house_of_cusp, its heading to statist_solar.txt and the
// sentences whose conditions hold to the solar topic files. A house outside 1..12
// writes nothing.
#pragma once

struct Session;

void solar_asc_in_radix_house_texts(Session& s);
void solar_dsc_in_radix_house_texts(Session& s);
void solar_house8_in_radix_house_texts(Session& s);
void solar_house11_in_radix_house_texts(Session& s);
void solar_house12_in_radix_house_texts(Session& s);
void solar_mc_in_radix_house_texts(Session& s);
void solar_ic_in_radix_house_texts(Session& s);
void solar_house5_in_radix_house_texts(Session& s);
void solar_house6_in_radix_house_texts(Session& s);
