// The reading of the solar-return chart itself in the year forecast: the close
// conjunctions of its planets with one another and with the birth chart, the
// solar Jupiter with the topics of the year, and the solar planets in the solar
// houses. Headers go to statist_solar.txt, sentences to the solar topic files.
#pragma once

struct Session;

// The conjunction scan of the solar Sun, Moon, Mercury, Venus and Mars (the
// Moon's only with the birth time known), then the solar Mars with the outer solar
// planets and the solar Jupiter and Saturn with the birth chart.
void sl(Session& s);
// The solar Mars with the solar planet in conjunction_partner_index (Jupiter to
// Pluto); any other partner writes nothing.
void solar_mars_conjunction_texts(Session& s);
void solar_jupiter_saturn_to_radix_texts(Session& s);
// The solar Jupiter with the solar Saturn to Pluto and against the solar Sun and Moon.
void solar_jupiter_conjunction_texts(Session& s);

// The solar Moon, Sun, Mars, Venus and Mercury in the houses of the solar chart.
void solar_planets_in_solar_houses_dispatch(Session& s);
// The texts of one planet in the solar house current_solar_house (Venus finds
// its house itself); a house the routine does not know writes nothing.
void sun_in_solar_house_texts(Session& s);
void mercury_in_solar_house_texts(Session& s);
void venus_in_solar_house_texts(Session& s);
void mars_in_solar_house_texts(Session& s);
void moon_in_solar_houses_1_5_texts(Session& s);
void moon_in_solar_houses_6_7_texts(Session& s);
void moon_in_solar_houses_8_12_texts(Session& s);
