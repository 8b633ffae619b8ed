// A city as the city table gives it, and the zone boxes a pick of it filled:
// while a zone box still shows what the pick wrote, the calculations take the
// zone that city had at their own date (the birth, the forecast).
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

// The city whose zone a pick wrote into a zone box (and its minutes box), with
// the texts it wrote. Inactive until a pick, and for a zone typed by hand. The
// one record of a pick: whether a box still stands for the city is one
// comparison of the box's texts with these (picked_zone_shown).
struct PickedZone {
    bool active = false;
    long long city_id = 0;
    CityRow row;
    std::string hours_text, minutes_text;
};

// The zone boxes a pick fills: the birth's (l_8 with its minutes Text6), the
// partner's on "Совместимость" (Text10), the year forecast's (Text30) and the
// forecast by days' (Text69).
struct PickedZones {
    PickedZone natal, partner, year, days;
};
