#include "forecast/forecast_setup.h"

#include <array>
#include <cmath>
#include <string>

#include "astro/zones.h"
#include "common/numbers.h"
#include "core/session.h"
#include "form/city_picker.h"
#include "natal/birth/birth_intake.h"
#include "natal/cosmogram/cosmogram.h"
#include "report/report_channels.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

std::string item(const Var& v) { return report_line_text(v); }
std::string item(double x) { return num::report_item(x); }

// Age and the forecast date as fractional years (months as 1/13, days as 1/365).
void age_and_forecast_date(Session& s) {
    auto& cs = s.chart_state;
    ForecastState& f = s.forecast;
    const double birth = cs[kBirthYear].num() + cs[kBirthMonth].num() / 13 + cs[kBirthDay].num() / 365;
    if (s.year_forecast()) {
        const double year = value(s.form.Solaryear);
        f.person_age_years =
            year + s.work_month / 13 - cs[kBirthYear].num() - cs[kBirthMonth].num() / 13 - cs[kBirthDay].num() / 365;
        s.forecast_year = year;
        cs[kForecastFractionalYear] = year + s.work_month / 13 + s.work_day / 365;
        cs[kAgeAtForecast] = cs[kForecastFractionalYear].num() - birth;
    } else {
        s.forecast_year = value(s.form.TEXT68);
        cs[kComputedYear] = s.forecast_year;
        s.forecast_month = value(s.form.Text62);
        cs[kComputedMonth] = s.forecast_month;
        f.person_age_years = s.forecast_year + s.forecast_month / 13 - birth;
        cs[kForecastFractionalYear] = value(s.form.TEXT68) + value(s.form.Text62) / 13 + value(s.form.Text66) / 365;
    }
}

void report_headers(Session& s) {
    // No line goes to 0.doc here: in the year forecast it is the personal
    // horoscope's first chapter, and the forecast by days writes it anew later.
    append_report_line(s, "0.sol", "         ZEPHRALIN  'VORTANEL'");
    append_report_line(s, "0.sol", std::string(59, ' '));
    if (!s.year_forecast()) return;
    const auto& cs = s.chart_state;
    append_report_line(s, "0.sol",
                       s.person_name + " " + "  Год " + item(cs[kBirthYear]) + " Месяц " + item(cs[kBirthMonth]) +
                           " Число " + item(cs[kBirthDay]) + " Час." + item(value(s.form.l_6)) + " Минуты " +
                           item(value(s.form.l_7)));
}

// Minutes of the year tab's place as a fraction of a degree. Cities of the
// older part of the database (ids up to 7113) keep hundredths of a degree in the
// minutes box.
void place_minutes(Session& s) {
    Formmain& fm = s.form;
    ForecastState& f = s.forecast;
    const Var& city = s.chart_state[kLastCityId];
    // Minutes typed by hand (no city) and those of the newer cities are minutes of
    // arc; the older cities store hundredths. One rule with the natal run.
    const double divisor = coordinate_minutes_are_hundredths(city) ? 100 : 60;
    if (!(city == Var(""))) f.forecast_latitude_fraction = value(fm.Text27) / divisor;
    if (value(fm.Text26) < 0 && value(fm.Text27) > 0 && f.forecast_latitude_fraction.is_number())
        f.forecast_latitude_fraction = -f.forecast_latitude_fraction.num();
    if (!s.year_forecast()) {
        s.work_year = value(fm.TEXT68);
        s.work_month = value(fm.Text62);
        s.work_day = value(fm.Text66);
        if (s.work_day == 0) s.work_day = 1;
    }
    f.forecast_longitude_fraction = value(fm.Text29) / divisor;
    if (value(fm.Text28) < 0 && f.forecast_longitude_fraction > 0)
        f.forecast_longitude_fraction = -f.forecast_longitude_fraction;
}

// Degrees and minutes as one signed angle.
double degrees_and_minutes(double degrees, double minutes) { return degrees + num::signed_sixtieths(degrees, minutes); }

// The forecast place; true when the forecast by days found its zone box empty
// and filled it with the birth's zone.
bool forecast_place(Session& s) {
    Formmain& fm = s.form;
    ForecastState& f = s.forecast;
    auto& cs = s.chart_state;
    Var& latitude = s.mainwin.forecast_latitude;
    Var& longitude = s.mainwin.forecast_longitude;
    bool day_zone_from_birth = false;

    // Latitude minutes kept as whole minutes, or (after a personal horoscope) as a
    // fraction of a degree.
    const double m = cs[kForecastLatitudeMinutes].num();
    latitude = (m >= 1 || m <= -1) ? value(fm.Text26) + m / 60 : value(fm.Text26) + m;
    longitude = value(fm.Text28) + f.forecast_longitude_fraction;
    cs[kForecastLongitudeDegrees] = value(fm.Text28);
    cs[kForecastLongitudeMinutes] = value(fm.Text29);

    if (!s.year_forecast()) {
        // The day tab's own place, where it has one; its empty boxes then show the
        // birth place. The minutes boxes of the day tab count as minutes of arc.
        if (!fm.Text78.text.empty()) {
            cs[kForecastLongitudeDegrees] = value(fm.Text78);
            cs[kForecastLongitudeMinutes] = value(fm.Text77);
        }
        if (fm.Text80.text.empty()) fm.Text80.set_text(num::display(value(fm.l_10)));
        if (fm.Text79.text.empty()) fm.Text79.set_text(num::display(value(fm.l_11)));
        if (fm.Text78.text.empty()) fm.Text78.set_text(num::display(value(fm.l_12)));
        if (fm.Text77.text.empty()) fm.Text77.set_text(num::display(value(fm.l_13)));
        if (fm.Text69.text.empty()) {
            day_zone_from_birth = true;
            fm.Text69.set_text(s.mainwin.year_forecast_zone_offset_empty ? fm.l_8.text
                                                                         : num::display(s.year_forecast_zone_offset));
        }
        latitude = degrees_and_minutes(value(fm.Text80), value(fm.Text79));
        longitude = degrees_and_minutes(value(fm.Text78), value(fm.Text77));
    }

    if (value(fm.Text26) < 0 && cs[kForecastLatitudeMinutes].num() > 0)
        cs[kForecastLatitudeMinutes] = -cs[kForecastLatitudeMinutes].num();
    if (f.forecast_longitude_fraction < 0 && cs[kForecastLongitudeMinutes].num() > 0)
        cs[kForecastLongitudeMinutes] = -cs[kForecastLongitudeMinutes].num();

    if (s.year_forecast()) {
        if (fm.l_11.text.empty()) {
            cs[kForecastLatitudeMinutes] = value(fm.Text27);
            cs[kForecastLatitudeDegrees] = value(fm.l_10);
        }
        if (fm.l_13.text.empty()) {
            cs[kForecastLongitudeMinutes] = value(fm.Text29);
            fm.l_13.set_text("0");
            cs[kForecastLongitudeDegrees] = value(fm.l_12);
        }
    }

    // No place typed: the birth place. Each default fills the degrees and minutes
    // elements of its own coordinate.
    if (latitude.num() == 0 && f.forecast_latitude_fraction.is_number() && f.forecast_latitude_fraction.num() == 0) {
        latitude = s.mainwin.birth_latitude;
        cs[kForecastLatitudeDegrees] = value(fm.l_10);
        cs[kForecastLatitudeMinutes] = value(fm.l_11);
    }
    if (longitude.num() == 0 && f.forecast_longitude_fraction == 0) {
        longitude = s.natal.birth_longitude;
        cs[kForecastLongitudeDegrees] = value(fm.l_12);
        cs[kForecastLongitudeMinutes] = value(fm.l_13);
    }
    if (latitude.num() > 65) latitude = 65.0;

    const ForecastMemory& memory = *s.forecast.memory;
    const bool box_shows_last_zone = !memory.zone_box_shown.empty() && fm.Text30.text == memory.zone_box_shown;
    s.year_forecast_zone_offset = box_shows_last_zone ? memory.zone_box_typed : value(fm.Text30);
    s.mainwin.year_forecast_zone_offset_empty = false;
    f.typed_forecast_year = s.forecast_year;
    return day_zone_from_birth;
}

void zone_write_back(Session& s, double typed_zone) {
    Formmain& fm = s.form;
    fm.Text30.set_text(num::display(s.year_forecast_zone_offset));
    s.forecast.memory->zone_box_shown = fm.Text30.text;
    s.forecast.memory->zone_box_typed = typed_zone;
    // An empty day-tab zone with nothing stored for it takes the year forecast's.
    if (!(fm.Text69.text.empty() && s.forecast_zone_offset == 0))
        fm.Text69.set_text(num::display(s.forecast_zone_offset));
    if (fm.Text69.text.empty()) fm.Text69.set_text(num::display(s.year_forecast_zone_offset));
}

// The zones of the forecast at its own date. A zone box that shows what a city
// pick wrote (or what an earlier forecast wrote from that city) stands for the
// city: the zone is the city's on the forecast date, by the same rules as a
// birth's. A zone typed by hand gets summer time by the table. The forecast by
// days takes its own box, or, when that was empty, the year forecast's zone.
void forecast_zones(Session& s, bool day_zone_from_birth) {
    Formmain& fm = s.form;
    PickedZones& picked = s.mainwin.picked_zones;
    const ForecastZoneMoment m = forecast_zone_moment(s);
    const double typed_zone = s.year_forecast_zone_offset;
    const bool year_box_picked = picked_zone_shown(picked.year, fm.Text30, nullptr);
    if (auto zone = picked_zone_on(picked.year, fm.Text30, nullptr, m.year, m.month, m.day, m.hour))
        s.year_forecast_zone_offset = zone->clock;
    else
        s.year_forecast_zone_offset = summer_time_table(m, typed_zone, s.zone_offset_standard);
    bool day_box_picked = false;
    if (!s.year_forecast()) {
        if (day_zone_from_birth) {
            s.forecast_zone_offset = s.year_forecast_zone_offset;
            if (year_box_picked) picked.days = picked.year;
            day_box_picked = year_box_picked;
        } else if (auto zone = picked_zone_on(picked.days, fm.Text69, nullptr, m.year, m.month, m.day, m.hour)) {
            s.forecast_zone_offset = zone->clock;
            day_box_picked = true;
        }
    }
    zone_write_back(s, typed_zone);
    // The boxes now show the zones of this forecast, still those of the cities.
    if (year_box_picked) remember_picked_zone(picked.year, fm.Text30, nullptr);
    if (day_box_picked) remember_picked_zone(picked.days, fm.Text69, nullptr);
}

void search_date(Session& s) {
    Formmain& fm = s.form;
    if (s.year_forecast()) {
        // The birthday of the forecast year, whatever an earlier forecast by days
        // of this program run left in the forecast date.
        s.solar_search_day = s.work_day;
        s.forecast_day = s.work_day;
    } else {
        s.forecast_year = value(fm.TEXT68);
        s.forecast_day = value(fm.Text66);
        if (s.forecast_day == 0) s.forecast_day = 1;
    }
    if (s.year_forecast() || s.chart_state[kDayBoxLock].num() != 1) s.forecast_month = value(fm.solmon);
}

// Summer-time rows: the dates they cover in one year and the zone they give.
enum class SwitchTest { None,
                        HourAtLeast,
                        HourAbove,
                        UtAtLeast,
                        UtAbove };

struct SummerRow {
    int year;
    int first;  // month * 100 + day: the switch day, tested by `test`
    int last;   // the last day covered (any hour)
    SwitchTest test;
    double hour;
    double shift;  // added to the standard zone
};

constexpr std::array<SummerRow, 27> kSummerRows{{
    {1981, 1001, 1231, SwitchTest::None, 0, +1},
    {1985, 331, 331, SwitchTest::HourAtLeast, 2, +1},
    {1986, 330, 331, SwitchTest::HourAtLeast, 2, +1},
    {1987, 329, 331, SwitchTest::HourAtLeast, 2, +1},
    {1988, 327, 331, SwitchTest::HourAtLeast, 2, +1},
    {1989, 326, 331, SwitchTest::HourAtLeast, 2, +1},
    {1990, 325, 331, SwitchTest::HourAtLeast, 2, +1},
    {1991, 331, 331, SwitchTest::HourAtLeast, 2, 0},
    {1991, 1001, 1231, SwitchTest::None, 0, -1},
    {1992, 101, 118, SwitchTest::None, 0, -1},
    {1992, 119, 131, SwitchTest::HourAtLeast, 2, +1},
    {1992, 329, 331, SwitchTest::HourAtLeast, 2, +1},
    {1993, 328, 331, SwitchTest::None, 0, +1},
    {1994, 327, 331, SwitchTest::HourAtLeast, 2, +1},
    {1995, 326, 331, SwitchTest::None, 0, +1},
    {1996, 331, 331, SwitchTest::HourAtLeast, 2, +1},
    {1997, 330, 331, SwitchTest::HourAtLeast, 2, +1},
    {1998, 328, 331, SwitchTest::HourAbove, 2, +1},
    {1999, 328, 331, SwitchTest::UtAtLeast, 2, 0},
    {2000, 326, 331, SwitchTest::HourAtLeast, 2, +1},
    {2001, 325, 331, SwitchTest::HourAtLeast, 2, +1},
    {2002, 331, 331, SwitchTest::UtAbove, 2, +1},
    {2003, 330, 330, SwitchTest::HourAbove, 2, +1},
    {2004, 328, 331, SwitchTest::HourAtLeast, 2, +1},
    {2006, 326, 331, SwitchTest::HourAtLeast, 2, +1},
    {2007, 326, 331, SwitchTest::HourAtLeast, 2, +1},
    {2008, 330, 331, SwitchTest::HourAtLeast, 3, +1},
}};

bool switch_holds(SwitchTest test, double limit, double hour, double ut) {
    switch (test) {
        case SwitchTest::None: return true;
        case SwitchTest::HourAtLeast: return hour >= limit;
        case SwitchTest::HourAbove: return hour > limit;
        case SwitchTest::UtAtLeast: return ut >= limit;
        case SwitchTest::UtAbove: return ut > limit;
    }
    return false;
}

}  // namespace

ForecastZoneMoment forecast_zone_moment(const Session& s) {
    if (s.year_forecast())
        return {s.forecast_year, s.chart_state[kBirthMonth].num(), s.chart_state[kBirthDay].num(), s.work_hour,
                s.chart_ut_hours};
    return {s.work_year, s.work_month, s.work_day, s.work_hour, s.chart_ut_hours};
}

double summer_time_table(const ForecastZoneMoment& m, double typed_zone, double standard_zone) {
    const double year = m.year, month = m.month;
    if (zone_tables_ended(m.year, m.month, m.day)) return typed_zone;
    if (year > 2008 && month >= 4 && month <= 10) return typed_zone + 1;
    if ((year >= 1996 && month >= 4 && month <= 10) || (year >= 1981 && month >= 4 && month <= 9))
        return standard_zone + 1;
    // The rows cover days of the months 1 to 12: another date matches none.
    if (!(month >= 1 && month <= 12 && m.day >= 1 && m.day < 32)) return typed_zone;
    const int date = static_cast<int>(month) * 100 + static_cast<int>(std::floor(m.day));
    for (const SummerRow& r : kSummerRows) {
        if (r.year != year || date < r.first || date > r.last) continue;
        if (date == r.first && !switch_holds(r.test, r.hour, m.hour, m.ut)) continue;
        return standard_zone + r.shift;
    }
    return typed_zone;
}

void forecast_today(Session& s) {
    if (s.natal.today_fractional_year == 0) take_today_from_clock(s);
}

void forecast_setup(Session& s) {
    s.natal.forecast_ran_flag = 0;
    forecast_today(s);
    age_and_forecast_date(s);
    report_headers(s);
    if (s.form.SSTab1.caption() == "Годовой") s.forecast_year = value(s.form.so);
    s.mainwin.year_box_text = s.form.so.text;
    place_minutes(s);
    const bool day_zone_from_birth = forecast_place(s);
    forecast_zones(s, day_zone_from_birth);
    search_date(s);
    s.birth_time_unknown =
        (s.birth_time_unknown == kBirthTimeUnknown && s.form.l_6.text == "12") ? kBirthTimeUnknown : kBirthTimeKnown;
}
