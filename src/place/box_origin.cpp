/*
 * Tells from a place's record and the texts now shown whether its zone box still speaks for a city
 * or a typed birth, and updates that record. Recording either one clears the other.
 */
#include "place/box_origin.h"

namespace {

using Source = BoxOrigin::Source;

// A null pointer means the place has no minutes box, so the hours alone decide.
bool minutes_stand(const PlaceOrigin& place, const std::string* minutes) {
    return !minutes || place.zone_minutes.stands(*minutes);
}

}  // namespace

// Texts are compared as strings: after a pick wrote "3", a shown "+3" no longer stands.
bool zone_stands_for_city(const PlaceOrigin& place, const std::string& hours, const std::string* minutes) {
    return place.city && !place.typed_birth && place.zone.stands(hours) && minutes_stand(place, minutes);
}

bool zone_stands_for_typed_birth(const PlaceOrigin& place, const std::string& hours) {
    return place.typed_birth && place.zone.source == Source::FromBirth && place.zone.stands(hours);
}

bool zone_stands(const PlaceOrigin& place, const std::string& hours, const std::string* minutes) {
    return zone_stands_for_city(place, hours, minutes) || zone_stands_for_typed_birth(place, hours);
}

void record_city_zone(PlaceOrigin& place, Source by, const PickedCity& city, const std::string& hours,
                      const std::string* minutes) {
    place.city = city;
    place.typed_birth.reset();
    place.zone.written(by, hours);
    if (minutes) place.zone_minutes.written(by, *minutes);
}

// The minutes record stays untouched, as the typed-birth check reads only the hours box.
void record_typed_birth_zone(PlaceOrigin& place, const TypedBirthZone& birth, const std::string& hours) {
    place.city.reset();
    place.typed_birth = birth;
    place.zone.written(Source::FromBirth, hours);
}

// Replaces only the text: the source stays, so a Typed box still counts as typed, and so does
// takes_degrees_sign, which written() would clear.
void record_zone_anew(PlaceOrigin& place, const std::string& hours, const std::string* minutes) {
    place.zone.text = hours;
    if (minutes) place.zone_minutes.text = *minutes;
}
