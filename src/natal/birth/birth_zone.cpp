#include "natal/birth/birth_zone.h"

#include <cmath>
#include <optional>
#include <string>

#include "astro/calendar.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "common/date_text.h"
#include "place/birth_clock_notice.h"
#include "core/clock_notice.h"
#include "core/recorded_clock.h"
#include "core/typed_place_clock.h"
#include "form/zone_boxes.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

// The typed local time of the birth, minutes included; noon without an hour.
double birth_clock_hour(const Session& s) { return typed_clock_hour(s.form.l_6, s.form.l_7); }

// The zone of the city picked for the birth, on the birth date and time, while
// the natal zone boxes show what the pick wrote: the city's clock, from the
// time-zone database, so that no rule goes on top.
std::optional<CityZone> picked_birth_zone(const Session& s) {
    return city_zone_of(s.box_origins.birth, s.form.l_8.text, &s.form.Text6.text,
                        ClockMoment{value(s.form.l_3), value(s.form.l_4), value(s.form.l_5), birth_clock_hour(s)});
}

}  // namespace

void birth_zone_defaults(Session& s) {
    s.house_work[31] = s.zone_offset_standard;
    if (s.zone_offset_with_dst == 0 && s.zone_offset_standard == 0) {
        s.zone_offset_standard = num::lenient(s.form.l_8.text);
        s.zone_offset_with_dst = s.zone_offset_standard;
    }
    s.house_work[31] = s.zone_offset_standard;
    // A rectification charts its candidates in the zone the boxes state: no
    // offset found here is written into a zone box, which would change the
    // birth the life events were entered for.
    const bool rectification = s.chart_state[kRunKind].num() == kRunKindRectification;
    if (const auto zone = picked_birth_zone(s)) {
        // The boxes show the zone of the birth date, also where the date was
        // typed while the pick followed another tab's date.
        if (!rectification) {
            set_natal_zone_boxes(s, zone->clock);
            record_zone_anew(s.box_origins.birth, s.form.l_8.text, &s.form.Text6.text);
        }
        s.house_work[31] = s.zone_offset_standard;
    }
}

void zone_from_birth_boxes(Session& s) {
    s.zone_offset_with_dst = 0;
    s.zone_offset_standard = 0;
    s.zone_minutes = num::lenient(s.form.Text6.text);
}

double zone_minutes_in_hours(const Session& s) {
    return num::typed_pair(s.form.l_8.text, s.zone_minutes).signed_part() / 60;
}

void birth_summer_time(Session& s) {
    if (const auto zone = picked_birth_zone(s)) {
        // The clock of the picked city, its minutes included.
        s.zone_offset_with_dst = zone->clock;
        s.house_work[31] = zone->clock;
        return;
    }
    // The zone minutes belong to the zone's hours, and so to the zone the viewer
    // gets: 5 h 30 min is the zone 5,5, and -3 h 30 min the zone -3,5.
    const double minutes = zone_minutes_in_hours(s);
    s.zone_offset_with_dst += minutes;
    s.house_work[31] += minutes;
}

void birth_zone_notices(Session& s) {
    const Formmain& f = s.form;
    const double year = value(f.l_3), month = value(f.l_4), day = value(f.l_5);
    const double hour = birth_clock_hour(s);
    const std::string when = short_date_text(day, month, year);
    if (const auto zone = picked_birth_zone(s)) {
        // Without a birth time noon is taken, which no clock skips.
        if (f.l_6.text.empty() || zone->kind == LocalTimeKind::Regular) return;
        const std::string place = s.box_origins.birth.city->row.gorod.value_or("");
        const std::string where = place.empty() ? "В месте рождения " : "В городе " + place + " ";
        // The report says it too, under the birth data.
        s.natal.birth_clock_note = city_switch_notice(where, when, zone->kind, hour, zone->clock);
        tell_once(s, s.natal.birth_clock_note);
        return;
    }
    // A zone typed by hand is the user's: the chart takes it as typed. The user
    // hears once where the place kept another clock at the birth, as far as that
    // is known for the place and date.
    const double typed = value(f.l_8) + zone_minutes_in_hours(s);
    const PlaceClockFact fact = typed_place_clock_fact(s, s.mainwin.typed_birth_latitude, s.natal.birth_longitude,
                                                       typed, ClockMoment{year, month, day, hour});
    const ZoneBoxTexts advised = zone_box_texts(fact.clock), other = zone_box_texts(fact.other_clock);
    const TypedPlaceNotice notice = typed_place_notice(fact, typed, when, !f.l_6.text.empty(), hour,
                                                       {advised.hours, advised.minutes}, {other.hours, other.minutes});
    // A birth time the clocks skipped or showed twice stands under the birth
    // data of the reports too, as for a picked city.
    s.natal.birth_clock_note = notice.report_note;
    tell_once(s, notice.text);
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
