// The lord of the solar year, the solar anareta and the solar alcocoden: the
// year forecast's reading of the solar-return chart by the rulers of its degrees,
// signs, houses and cusps.
//
// solar_year_lord_analysis runs once per forecast pass: the passes below, then the
// degree rulers and Algol (degree_rulers.h), then the aspect strengths of the
// transit chart and of the transits to the birth chart (aspect_strength.h).
#pragma once

#include "chart/dignity_tables.h"
#include "forecast/solar_return/degree_rulers.h"

struct Session;

// Step of a longitude in the cycle of rulers (kDivisionRulerCycle) over divisions
// of width w: (whole part of x / w) modulo 14.
inline int division_position(double x, double width) { return degree_band_position(x, width); }
// The ruler of the division of width 10 (decan), 5 or 1 (degree) holding x.
inline int division_ruler(double x, double width) { return degree_band_ruler(x, width); }

// The whole analysis of one forecast pass.
void solar_year_lord_analysis(Session& s);

// Its steps, in order.
// Each body's degree ruler: the body's solar cosmic status +-0.5, the ruler's
// solar aphetic status +3.
void solar_degree_pass(Session& s);
// The lord of the solar year (the highest solar aphetic status after the degree pass)
// into solar_birth_lord, with 10 aphetic points to it and from the lowest.
void solar_year_lord_search(Session& s);
// Goodness and aphetic points to the bodies of each body's element and to the
// rulers of its sign.
void solar_element_pass(Session& s);
// The ruler of the sign numbered like the natal house each body falls in.
void solar_house_pass(Session& s);
// Birth time known: sign rulers, closeness to the Sun and to the angles, cusp
// rulers and bodies on cusps.
void solar_angle_pass(Session& s);
// Decan and five-degree rulers.
void solar_decan_and_division_pass(Session& s);
// Goodness to the dispositors of Mars and Saturn.
void solar_malefic_dispositors(Session& s);
// The solar anareta and alcocoden from the goodness of the Sun to Chiron.
void solar_anareta_and_alcocoden(Session& s);
