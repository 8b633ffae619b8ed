/*
 * Tries a zone box's sources in order, the city and then the typed birth, and gives no clock when
 * neither applies.
 */
#include "core/recorded_clock.h"

std::optional<CityZone> city_zone_of(const PlaceOrigin& place, const std::string& hours, const std::string* minutes,
                                     const ClockMoment& at) {
    // The return below dereferences place.city, so this test has to come first.
    if (!zone_stands_for_city(place, hours, minutes)) return std::nullopt;
    return city_zone_on(place.city->row, place.city->id, at);
}

std::optional<double> recorded_clock(Session& s, const PlaceOrigin& place, const std::string& hours,
                                     const std::string* minutes, double latitude, double longitude,
                                     const ClockMoment& at) {
    if (auto zone = city_zone_of(place, hours, minutes, at)) return zone->clock;
    // Unlike the city's test, this one takes no account of the minutes box.
    if (!zone_stands_for_typed_birth(place, hours)) return std::nullopt;
    return typed_place_clock(s, latitude, longitude, place.typed_birth->zone, at).clock();
}
