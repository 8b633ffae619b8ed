#include "natal/birth/birth_zone.h"

#include <array>
#include <optional>

#include "astro/calendar.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "form/city_picker.h"

namespace {

using T = LocalBirthHour;

// The day `day` of a month from `hour` on, or any later day of that month.
constexpr bool from(const T& t, double year, double month, double day, double hour) {
    return t.year == year && t.month == month && ((t.day == day && t.hour >= hour) || t.day > day);
}
// The day `day` of a month after `hour`, or any later day of that month.
constexpr bool after(const T& t, double year, double month, double day, double hour) {
    return t.year == year && t.month == month && ((t.day == day && t.hour > hour) || t.day > day);
}
// Exactly that day, from `hour` on.
constexpr bool on(const T& t, double year, double month, double day, double hour) {
    return t.year == year && t.month == month && t.day == day && t.hour >= hour;
}
// Exactly that day, after `hour`.
constexpr bool on_after(const T& t, double year, double month, double day, double hour) {
    return t.year == year && t.month == month && t.day == day && t.hour > hour;
}

constexpr std::array<DatedSummerRule, 37> kRules{{
    {"1984 autumn", [](const T& t) { return on(t, 1984, 9, 30, 3); }, 0},
    {"1985 spring", [](const T& t) { return on(t, 1985, 3, 31, 2); }, 1},
    {"1985 autumn", [](const T& t) { return from(t, 1985, 9, 29, 3); }, 0},
    {"1986 spring", [](const T& t) { return from(t, 1986, 3, 30, 2); }, 1},
    {"1986 autumn", [](const T& t) { return from(t, 1986, 9, 28, 3); }, 0},
    {"1987 spring", [](const T& t) { return from(t, 1987, 3, 29, 2); }, 1},
    {"1987 autumn", [](const T& t) { return from(t, 1987, 9, 27, 3); }, 0},
    {"1988 spring", [](const T& t) { return from(t, 1988, 3, 27, 2); }, 1},
    {"1988 autumn", [](const T& t) { return from(t, 1988, 9, 25, 3); }, 0},
    {"1989 spring", [](const T& t) { return from(t, 1989, 3, 26, 2); }, 1},
    {"1989 autumn", [](const T& t) { return from(t, 1989, 9, 24, 3); }, 0},
    {"1990 spring", [](const T& t) { return from(t, 1990, 3, 25, 2); }, 1},
    // Autumn 1990 to spring 1991: the standard offset without summer time.
    {"1990-1991 winter",
     [](const T& t) { return on(t, 1990, 9, 30, 3) || on(t, 1991, 3, 31, 2) || (t.year == 1991 && t.month > 3); }, 0},
    // Autumn 1991 to 19 January 1992: an hour below the standard offset.
    {"1991-1992 winter",
     [](const T& t) {
         return (t.year == 1991 && t.month == 9 && t.day == 30) || on(t, 1991, 9, 29, 3) ||
                (t.year == 1991 && t.month > 9) || (t.year == 1992 && t.month == 1 && t.day < 19);
     },
     -1},
    {"1992 January", [](const T& t) { return from(t, 1992, 1, 19, 2); }, 1},
    {"1992 spring", [](const T& t) { return from(t, 1992, 3, 29, 2); }, 1},
    {"1992 autumn", [](const T& t) { return from(t, 1992, 9, 27, 3); }, 0},
    {"1993 spring", [](const T& t) { return t.year == 1993 && t.month == 3 && t.day > 27; }, 1},
    {"1993 autumn", [](const T& t) { return from(t, 1993, 9, 26, 3); }, 0},
    {"1994 spring", [](const T& t) { return from(t, 1994, 3, 27, 2); }, 1},
    {"1994 autumn", [](const T& t) { return from(t, 1994, 9, 25, 3); }, 0},
    {"1995 spring", [](const T& t) { return t.year == 1995 && t.month == 3 && t.day > 25; }, 1},
    {"1995 autumn", [](const T& t) { return from(t, 1995, 9, 24, 3); }, 0},
    {"1996 spring", [](const T& t) { return on(t, 1996, 3, 31, 2); }, 1},
    {"1997 spring", [](const T& t) { return from(t, 1997, 3, 30, 2); }, 1},
    {"1998 spring", [](const T& t) { return after(t, 1998, 3, 28, 2); }, 1},
    {"1999 spring", [](const T& t) { return from(t, 1999, 3, 28, 2); }, 0},
    {"2000 spring", [](const T& t) { return from(t, 2000, 3, 26, 2); }, 1},
    {"2001 spring", [](const T& t) { return from(t, 2001, 3, 25, 2); }, 1},
    {"2002 spring", [](const T& t) { return on_after(t, 2002, 3, 31, 2); }, 1},
    {"2003 spring", [](const T& t) { return on_after(t, 2003, 3, 30, 2); }, 1},
    {"2004 spring", [](const T& t) { return from(t, 2004, 3, 28, 2); }, 1},
    {"2006 spring", [](const T& t) { return from(t, 2006, 3, 26, 2); }, 1},
    {"2007 spring", [](const T& t) { return from(t, 2007, 3, 26, 2); }, 1},
    {"2008 spring", [](const T& t) { return from(t, 2008, 3, 30, 3); }, 1},
    {"2009 spring", [](const T& t) { return from(t, 2009, 3, 29, 2); }, 1},
    {"2010 spring", [](const T& t) { return from(t, 2010, 3, 28, 2); }, 1},
}};

// The zone of the city picked for the birth, on the birth date and hour (noon
// for an unknown hour), while the natal zone boxes show what the pick wrote: a
// pick has applied the summer-time rules of the city's region already, or the
// city's zone came from the time-zone database, so no rule here goes on top.
std::optional<CityZone> picked_birth_zone(const Session& s) {
    const double hour = s.form.l_6.text.empty() ? 12 : s.work_hour;
    return picked_zone_on(s.mainwin.picked_zones.natal, s.form.l_8, &s.form.Text6, s.work_year, s.work_month,
                          s.work_day, hour);
}

}  // namespace

const std::span<const DatedSummerRule> dated_summer_rules{kRules};

void birth_zone_defaults(Session& s) {
    s.house_work[31] = s.zone_offset_standard;
    if (s.zone_offset_with_dst == 0 && s.zone_offset_standard == 0) {
        s.zone_offset_standard = num::lenient(s.form.l_8.text);
        s.zone_offset_with_dst = s.zone_offset_standard;
    }
    s.house_work[31] = s.zone_offset_standard;
    // A rectification charts its candidates in the zone the boxes state: no
    // offset found here is written into a zone box, which would change the
    // birth the life events were entered for (and, by the rules of a region,
    // grow by an hour with each run where a switch rule holds).
    const bool rectification = s.chart_state[kRunKind].num() == kRunKindRectification;
    if (const auto zone = picked_birth_zone(s)) {
        // The boxes show the zone of the birth date, also where the date was
        // typed while the pick followed another tab's date.
        if (!rectification) {
            set_natal_zone_boxes(s, zone->clock);
            remember_picked_zone(s.mainwin.picked_zones.natal, s.form.l_8, &s.form.Text6);
        }
        s.house_work[31] = s.zone_offset_standard;
        return;
    }
    if (rectification)
        historical_zone_offsets(s, s.form.SSTab1.caption());
    else
        run_historical_zone_offsets(s);
}

void zone_from_birth_boxes(Session& s) {
    s.zone_offset_with_dst = 0;
    s.zone_offset_standard = 0;
    s.zone_minutes = num::lenient(s.form.Text6.text);
}

double zone_minutes_in_hours(const Session& s) {
    return num::signed_sixtieths(num::lenient(s.form.l_8.text), s.zone_minutes);
}

void birth_summer_time(Session& s) {
    if (const auto zone = picked_birth_zone(s)) {
        // The clock of the picked city, its minutes included.
        s.zone_offset_with_dst = zone->clock;
        s.house_work[31] = zone->clock;
        return;
    }
    const LocalBirthHour t{s.work_year, s.work_month, s.work_day, s.work_hour};
    const std::string& zone_box = s.form.l_8.text;
    if (t.year > 1995 && t.year < 2012 && t.month > 3 && t.month < 11) {
        // Summer months of these years: the offset the zone box shows.
        s.zone_offset_with_dst = num::lenient(zone_box);
    } else {
        // The historical rules found summer time the zone box does not show. A
        // box set to the text it already shows runs no change handler, so the
        // offset the rules found survives when they write the same standard
        // offset back into the box.
        if (num::display(s.zone_offset_with_dst) != zone_box && t.year > 1980 && t.year < 2012 && t.month > 3 &&
            t.month < 10)
            s.zone_offset_with_dst = s.zone_offset_standard + 1;
        for (const DatedSummerRule& rule : dated_summer_rules)
            if (rule.holds(t)) s.zone_offset_with_dst = s.zone_offset_standard + rule.shift;
    }
    // The zone minutes belong to the zone's hours, and so to the zone the viewer
    // gets: 5 h 30 min is the zone 5,5, and -3 h 30 min the zone -3,5.
    const double minutes = zone_minutes_in_hours(s);
    s.zone_offset_with_dst += minutes;
    s.house_work[31] += minutes;
}

void birth_universal_time(Session& s) {
    s.chart_ut_hours = s.work_hour + s.natal.birth_minute / 60 + num::lenient(s.form.Text3.text) / 3600 -
                       s.zone_offset_with_dst;
    if (s.chart_ut_hours < 0) {
        s.chart_ut_hours += 24;
        s.work_day -= 1;
        s.natal.birth_day_stepped_back = true;
        if (s.forecast_mode != kForecastByDays) s.solar_search_day = s.work_day;
    }
    date_step_back_one_day(s);
    s.chart_state[kComputedMonth] = s.work_month;
    s.chart_state[kComputedYear] = s.work_year;
    s.chart_state[kComputedDay] = s.work_day;
    if (s.forecast_mode != kForecastByDays) s.solar_search_day = s.work_day;
    if (s.chart_ut_hours >= 24) {
        s.chart_ut_hours -= 24;
        s.work_day += 1;
        date_roll_over_after_increment(s);
    }
    s.ut_hours_for_jd = s.chart_ut_hours;
}
