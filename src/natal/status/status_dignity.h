// Position-based steps of the planet status engine: planetary joys, sectors of
// the circle, degree-band rulers, intercepted signs, house and sign rulers, the
// distance from the Sun, fixed-star degrees and receptions by sign; and the
// goodness that bodies gain from dispositors and degree-band rulers.
#pragma once

#include "chart/dignity_tables.h"

struct Session;

// The standard-table ruler of a body's longitude in bands of 10 degrees.
int decan_ruler_of_planet(const Session& s, int body);

// A higher body that rules a degree band passes an amount of goodness to its
// classical counterpart (Proserpina to Saturn, Pluto to Mars, Chiron to Jupiter):
// 4 for a 10-degree band, 5 for a 5-degree band, 6 for a 1-degree band. Any
// other ruler or band width changes nothing. The deductions are the exact inverse.
void goodness_status_pair_additions(Session& s, int ruler, int band_width);
void goodness_status_pair_deductions(Session& s, int ruler, int band_width);

// The steps in engine order.
void status_planetary_joys(Session& s);
void status_harmonic_sectors(Session& s);
void status_first_degree_ruler_pass(Session& s);
void status_intercepted_sign_penalty(Session& s);
void status_house_and_sign_rulers(Session& s);
void status_distance_from_sun(Session& s);
void status_band_ruler_bonuses(Session& s);
void goodness_from_dispositors_and_bands(Session& s);
void goodness_lost_to_malefic_dispositors(Session& s);
void status_second_degree_ruler_pass(Session& s);
void status_fixed_stars_and_receptions(Session& s);
