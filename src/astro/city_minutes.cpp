/*
 * One test on the city id decides what a place's minutes mean, and the four converters below apply
 * it, giving either a fraction of a degree or arc minutes. Under the hundredths rule a latitude
 * entry of 50 becomes 0.5 degree or 30 arc minutes.
 */
#include "astro/city_minutes.h"

#include "astro/zone_tables.h"
#include "common/numbers.h"

bool coordinate_minutes_are_hundredths(const Var& city_id) {
    const double id = city_id.num();
    return id > 0 && id < city_id_first_minutes;
}

double latitude_minutes_as_degrees(double minutes, const Var& city_id) {
    return coordinate_minutes_are_hundredths(city_id) ? minutes / 100 : minutes / 60;
}

double longitude_minutes_as_degrees(double minutes, const Var& city_id) {
    // The test for 60 picks the unit: with an id under the hundredths rule, 30 gives 30/60 = 0.5
    // and 75 gives 75/100 = 0.75.
    return coordinate_minutes_are_hundredths(city_id) && minutes >= 60 ? minutes / 100 : minutes / 60;
}

namespace {

// Hundredths of a degree as arc minutes: 60/100, exact for whole hundredths.
double hundredths_as_arc_minutes(double hundredths) { return hundredths * 3 / 5; }

}  // namespace

double latitude_arc_minutes(double minutes, const Var& city_id) {
    return coordinate_minutes_are_hundredths(city_id) ? hundredths_as_arc_minutes(minutes) : minutes;
}

double longitude_arc_minutes(double minutes, const Var& city_id) {
    return coordinate_minutes_are_hundredths(city_id) && minutes >= 60 ? hundredths_as_arc_minutes(minutes) : minutes;
}

Var pair_signed_fraction(std::string_view degrees_text, const Var& fraction) {
    return fraction.is_number() ? Var(num::typed_pair(degrees_text, fraction.num()).signed_part()) : fraction;
}
