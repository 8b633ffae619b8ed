#include "place/recorded_clock.h"

#include "place/atlas.h"

namespace {

// A forecast place this near the birth place is the birth place (the minutes of
// the boxes, read two ways, differ by far less).
constexpr double kSamePlaceKm = 1;

}  // namespace

std::optional<CityZone> city_zone_of(const PlaceOrigin& place, const std::string& hours, const std::string* minutes,
                                     const ClockMoment& at) {
    if (!zone_stands_for_city(place, hours, minutes)) return std::nullopt;
    return city_zone_on(place.city->row, place.city->id, at);
}

std::optional<RecordedClock> recorded_clock(Session& s, const PlaceOrigin& place, const std::string& hours,
                                            const std::string* minutes, double latitude, double longitude,
                                            const ClockMoment& at) {
    if (auto zone = city_zone_of(place, hours, minutes, at)) return RecordedClock{zone->clock, std::nullopt};
    if (!zone_stands_for_typed_birth(place, hours)) return std::nullopt;
    const TypedBirthZone& birth = *place.typed_birth;
    // The zone typed for the birth was the clock of the birth place; a forecast
    // place elsewhere knows no clock of its own, and every city near it counts.
    std::optional<KeptClock> kept;
    if (distance_km(latitude, longitude, birth.latitude, birth.longitude) < kSamePlaceKm)
        kept = KeptClock{birth.zone, birth.at};
    const TypedPlaceClock by_atlas = typed_place_clock(s, latitude, longitude, birth.zone, kept, at);
    return RecordedClock{by_atlas.clock, by_atlas};
}
