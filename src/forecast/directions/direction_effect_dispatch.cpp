// Which effect texts a listed direction of the birth-minute check gets.
#include "core/session.h"
#include "forecast/directions/directed_planet_texts.h"
#include "forecast/directions/direction_effect_tables.h"
#include "forecast/directions/direction_texts.h"

// The promissor picks the branch and the aspect the member, which then reads its significator from
// the state. Both are compared exactly, so an aspect must be stored as a whole 0, 60, 90, 120 or
// 180; 89.9 would match nothing.
void moon_mc_direction_effect_texts(Session& s) {
    const DirectionsState& d = s.forecast.directions;
    const double aspect = d.direction_aspect_angle;
    const bool sextile_or_trine = aspect == 60 || aspect == 120;
    const bool square_or_opposition = aspect == 90 || aspect == 180;
    if (d.direction_promissor == static_cast<double>(kMoon)) {
        if (aspect == 0) directed_moon_conjunction_texts(s);
        else if (sextile_or_trine) moon_sextile_trine_effect_texts(s);
        else if (aspect == 90) directed_moon_square_texts(s);
        else if (aspect == 180) directed_moon_opposition_texts(s);
    } else if (d.direction_promissor == static_cast<double>(kPartOfFortune)) {
        // Fortune and the MC have no conjunction branch, so aspect 0 writes nothing for them, and
        // their squares and oppositions share one table.
        if (sextile_or_trine) fortune_sextile_trine_effect_texts(s);
        else if (square_or_opposition) fortune_square_effect_texts(s);
    } else if (d.direction_promissor == static_cast<double>(kMC)) {
        if (sextile_or_trine) mc_sextile_trine_effect_texts(s);
        else if (square_or_opposition) mc_square_effect_texts(s);
    }
}
