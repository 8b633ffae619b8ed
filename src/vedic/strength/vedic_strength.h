// The Vedic strength pass of the personal horoscope: the sidereal Lagna and the
// whole-sign houses counted from it, the six-fold strength of the seven classical
// planets, the Vedic status of the bodies (vedic_status.h) and the navamsa houses.
//
// Points are numbered as everywhere (1 Sun .. 7 Saturn, 12 Rahu, 13 Ketu); signs
// 1..12; houses 1..12. Everything lands in VedicState and in the status arrays of
// the session; a calculation starts from zero, so the arrays that the pass adds to
// start from zero too.
#pragma once

#include <array>

struct Session;

// Once per natal calculation, after the sidereal longitudes are set: clears the
// eight life-area scores, sets the Lagna and the house signs, runs the strength
// components and the status pass, and counts the navamsa houses.
void vedic_strength_driver(Session& s);

// The eleven steps of the strength components, in order.
void vedic_strength_components(Session& s);

// The steps of the strength components, in their order; each also runs alone on
// the arrays that the steps before it filled.
namespace vedic_steps {
void house_start_degrees(Session& s);              // vedic_cusp_degrees
void exaltation_strength(Session& s);              // arc from deep debilitation / 3
void hora_signs(Session& s);                       // vedic_angle_work
void kendra_strength(Session& s);                  // 60, 30 or 15 by the house
void flags_and_drekkana(Session& s);               // kendra, trikona flags; drekkana
void drekkana_points(Session& s);                  // 15 in the decan of the planet's kind
void saptamsa_signs(Session& s);                   // vedic_varga_start_b
void navamsa_signs(Session& s);                    // vedic_navamsa_sign
void navamsa_points(Session& s);                   // 15 for sign and navamsa of the kind
void twelfth_part_signs(Session& s);               // vedic_varga_start_a
void birth_chart_band_points(Session& s);          // moolatrikona bands of the birth chart
void dignity_loop(Session& s);                     // own signs of five charts; friendship of six
void directional_strength_and_totals(Session& s);  // arc from the weak point / 3; totals
}  // namespace vedic_steps

// The compound friendship of one divisional chart (1 birth chart, 2 navamsa,
// 3 drekkana, 4 saptamsa, 5 hora, 6 twelfth part): each planet 1..7 is rated by
// its natural and temporal relation to the lord of the sign that it holds in the
// chart, and its points are added to vedic_friendship_points. `placement` holds
// the planets' places in the chart's unit (a sign number in chart 2, degrees in
// the others).
void vedic_natural_friendship(Session& s, int chart, const std::array<double, 15>& placement);

// The sidereal longitude of a point, reduced below 360 (a negative ayanamsa of a
// birth before the year 300 can lift it past a whole turn).
double sidereal_of(const Session& s, int point);
// The whole-sign house 1..12 that holds a sign; 0 for no sign 1..12.
int vedic_house_of_sign(const Session& s, int sign);
// Sign arithmetic: the sign k places after `sign`, 1..12.
int sign_after(int sign, int k);
