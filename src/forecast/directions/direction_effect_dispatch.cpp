// Which effect texts a listed direction of the birth-minute check gets.
#include "core/session.h"
#include "forecast/directions/directed_planet_texts.h"
#include "forecast/directions/direction_texts.h"

void moon_mc_direction_effect_texts(Session& s) {
    const DirectionsState& d = s.forecast.directions;
    const double aspect = d.direction_aspect_angle;
    if (d.direction_promissor == kMoon) {
        if (aspect == 0) directed_moon_conjunction_texts(s);
        else if (aspect == 90) directed_moon_square_texts(s);
        else if (aspect == 180) directed_moon_opposition_texts(s);
    }
}
