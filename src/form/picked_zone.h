// A city as the city table gives it, and what each zone box stands for while it
// shows what the program last wrote there: a city picked (the calculations take
// the zone that city had at their own date), or, in a forecast's box, the zone
// typed for the birth (the forecast takes the clock of its place by the cities
// around it). A box the user typed over is the zone as typed.
#pragma once

#include <optional>
#include <string>

// One city row as read; a Null column stays empty.
struct CityRow {
    std::optional<double> sg, sm, dg, dm, raznica;
    std::optional<double> k;
    bool k_is_null = true;
    std::optional<std::string> gorod;
    // The city's time zone by its name in the time-zone database ("Asia/Kolkata");
    // empty in a city table of an earlier version, which has no such column.
    std::string tz;
};

// A local date and clock time (decimal hours, minutes included).
struct ClockMoment {
    double year = 0, month = 0, day = 0, hour = 12;
};

// The city whose zone a pick wrote into a zone box (and its minutes box), with
// the texts it wrote. Inactive until a pick, and for a zone typed by hand. The
// one record of what a box stands for: whether it still does is one comparison
// of the box's texts with these (picked_zone_shown, typed_birth_zone_shown).
// The zone typed for a birth, its local date and time and its place (degrees,
// north and east positive), as the personal horoscope copied it into a
// forecast's zone box.
struct TypedBirthZone {
    double zone = 0;  // hours, the minutes included
    ClockMoment at;
    double latitude = 0, longitude = 0;
};

// The city whose zone a pick wrote into a zone box (and its minutes box), with
// the texts it wrote. Inactive until a pick, and for a zone typed by hand. The
// one record of what a box stands for: whether it still does is one comparison
// of the box's texts with these (picked_zone_shown, typed_birth_zone_shown).
struct PickedZone {
    bool active = false;  // a city picked, or a person loaded with the city's zone name
    long long city_id = 0;
    CityRow row;
    // In a forecast's box: the zone typed for the birth, copied there by the
    // personal horoscope. Never set while `active`.
    std::optional<TypedBirthZone> typed_birth;
    std::string hours_text, minutes_text;
};

// The zone boxes a pick fills: the birth's (l_8 with its minutes Text6), the
// partner's on "Совместимость" (Text10), the year forecast's (Text30), the
// forecast by days' (Text69) and the life event's (l_8 of the event-date form).
struct PickedZones {
    PickedZone natal, partner, year, days, event;
};
