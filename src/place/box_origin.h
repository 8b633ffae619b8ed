// Where the text of each place and zone box came from: typed by the user, a
// city picked for its place, a person loaded from the people database, filled
// from the birth, or the noon an untimed horoscope wrote into the hour box. A
// calculation takes its places and zones from this record and the boxes' texts:
// a box that shows what a pick or a load wrote stands for that city (the
// calculations take the city's clock at their own dates), one filled from the
// birth stands for the birth, and a box the user typed into is the text as
// typed, whatever it showed before (the window's typing and a test's reach the
// record through TextBox::type, also where the text typed is the one shown).
// A box the program wrote otherwise since shows a text of its own, and counts
// as typed.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "place/city_clock.h"

// A city picked for a place (or a person loaded with a city's zone name, whose
// id is then 0), as the city table gives it.
struct PickedCity {
    long long id = 0;
    CityRow row;
};

// The zone typed for a birth, as the personal horoscope copied it into the year
// forecast's zone box: the box then stands for the clock of the zone area of
// the forecast's place, and for this zone where no area gives one.
struct TypedBirthZone {
    double zone = 0;  // hours, the minutes included
};

struct BoxOrigin {
    enum class Source {
        Typed,        // typed by the user, or as at start: the text stands for itself
        Picked,       // written by a city pick for the box's place
        Loaded,       // written by loading a person from the people database
        FromBirth,    // filled from the birth: it stands for the birth's place or zone
        UntimedNoon,  // the noon a horoscope without a birth time wrote
    };
    Source source = Source::Typed;
    std::string text;  // what the program wrote there
    // A minutes box only: the change handler of its degrees (or of the degrees
    // of another tab that it follows) has run since the program wrote it, and
    // so it shows its minutes with the sign of its degrees; a rewrite of the
    // same box by a calculation keeps that sign, as a program run without that
    // calculation shows it.
    bool takes_degrees_sign = false;

    // Whether the box still shows what the program wrote there.
    bool stands(const std::string& shown) const { return source != Source::Typed && shown == text; }
    void written(Source by, const std::string& shown) {
        source = by;
        text = shown;
        takes_degrees_sign = false;
    }
};

// The boxes of one place: its latitude degrees and minutes, longitude degrees
// and minutes (the event-date form has none), its zone hours and, for the birth,
// the zone minutes; the city its picked, loaded or birth-filled boxes stand for;
// and, in a forecast's zone box filled from a typed birth, that birth's zone.
struct PlaceOrigin {
    std::array<BoxOrigin, 4> coordinates;
    BoxOrigin zone, zone_minutes;
    std::optional<PickedCity> city;
    std::optional<TypedBirthZone> typed_birth;

    // The id of the city the four coordinate boxes stand for, while each shows
    // what the pick wrote there; nothing otherwise.
    std::optional<long long> city_of(const std::array<std::string, 4>& shown) const {
        if (!city) return std::nullopt;
        for (std::size_t k = 0; k < 4; ++k)
            if (coordinates[k].source != BoxOrigin::Source::Picked || !coordinates[k].stands(shown[k]))
                return std::nullopt;
        return city->id;
    }
};

// The record of every place and zone box, kept across commands.
struct BoxOrigins {
    // "Личный", "Совместимость", "Годовой", "Прогноз по дням", and the zone box
    // of the event-date form.
    PlaceOrigin birth, partner, year, days, event;
    // The hour and minute boxes of "Личный", and the minutes an untimed
    // horoscope's noon replaced.
    BoxOrigin hour, minute;
    std::string minutes_before_noon;

    // Whether the hour and minute boxes still show the noon an untimed
    // horoscope wrote there (not typed over since).
    bool untimed_noon(const std::string& hour_shown, const std::string& minute_shown) const {
        return hour.source == BoxOrigin::Source::UntimedNoon && hour.stands(hour_shown) &&
               minute.source == BoxOrigin::Source::UntimedNoon && minute.stands(minute_shown);
    }
};

// Whether a place's zone box (and its minutes box, where it has one) shows what
// the program wrote there for a city (a pick, a load with the city's zone
// name, a birth's pick), or for a typed birth.
bool zone_stands_for_city(const PlaceOrigin& place, const std::string& hours, const std::string* minutes);
bool zone_stands_for_typed_birth(const PlaceOrigin& place, const std::string& hours);
// Either of the two: the zone box stands for what the program wrote there.
bool zone_stands(const PlaceOrigin& place, const std::string& hours, const std::string* minutes);

// Records what the program wrote into a place's zone box (and minutes box) for
// a city, or for a typed birth; and that it wrote the boxes anew for the same
// city or birth.
void record_city_zone(PlaceOrigin& place, BoxOrigin::Source by, const PickedCity& city, const std::string& hours,
                      const std::string* minutes);
void record_typed_birth_zone(PlaceOrigin& place, const TypedBirthZone& birth, const std::string& hours);
void record_zone_anew(PlaceOrigin& place, const std::string& hours, const std::string* minutes);
