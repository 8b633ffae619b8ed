#include "form/zone_boxes.h"

#include <cmath>
#include <cstdlib>

#include "common/numbers.h"
#include "core/session.h"
#include "form/place_clock.h"

namespace {

double num_of(const TextBox& box) { return num::lenient(box.text); }

bool calendar_month(double month) { return month >= 1 && month <= 12 && month == std::floor(month); }
bool calendar_day(double day) { return day >= 1 && day <= 31 && day == std::floor(day); }

// A date typed as far as a zone needs it: a year, a month of the calendar and a
// day of a month (`day` already stands for an empty day box where the place has
// a rule for it).
std::optional<ClockMoment> typed_moment(double year, double month, double day, double hour) {
    if (year == 0 || !calendar_month(month) || !calendar_day(day)) return std::nullopt;
    return ClockMoment{year, month, day, hour};
}

// Degrees and minutes as one signed angle.
double angle(const TextBox& degrees, const TextBox& minutes) {
    return num_of(degrees) + num::signed_sixtieths(num_of(degrees), num_of(minutes));
}

// A place of a forecast tab: its own boxes, or the birth place's where they are
// empty, as the forecast reads them.
struct Coordinates {
    double latitude = 0, longitude = 0;
};

Coordinates coordinates_or_birth(const Formmain& f, const TextBox& lat, const TextBox& lat_min, const TextBox& lon,
                                 const TextBox& lon_min) {
    auto either = [](const TextBox& own, const TextBox& birth) -> const TextBox& {
        return own.text.empty() ? birth : own;
    };
    return {angle(either(lat, f.l_10), either(lat_min, f.l_11)), angle(either(lon, f.l_12), either(lon_min, f.l_13))};
}

Coordinates place_coordinates(const Session& s, PickPlace place) {
    const Formmain& f = s.form;
    switch (place) {
        case PickPlace::Partner: return {angle(f.Text1, f.Text7), angle(f.Text8, f.Text9)};
        case PickPlace::YearForecast: return coordinates_or_birth(f, f.Text26, f.Text27, f.Text28, f.Text29);
        case PickPlace::DayForecast: return coordinates_or_birth(f, f.Text80, f.Text79, f.Text78, f.Text77);
        case PickPlace::Birth:
        case PickPlace::Event: break;
    }
    return {angle(f.l_10, f.l_11), angle(f.l_12, f.l_13)};
}

// The zone box (and minutes box) of a place, and the record of what it stands for.
struct PlaceZoneBoxes {
    TextBox* hours = nullptr;
    TextBox* minutes = nullptr;
    PickedZone* record = nullptr;
};

PlaceZoneBoxes zone_boxes_of(Session& s, PickPlace place) {
    Formmain& f = s.form;
    PickedZones& picked = s.mainwin.picked_zones;
    switch (place) {
        case PickPlace::Birth: return {&f.l_8, &f.Text6, &picked.natal};
        case PickPlace::Partner: return {&f.Text10, nullptr, &picked.partner};
        case PickPlace::YearForecast: return {&f.Text30, nullptr, &picked.year};
        case PickPlace::DayForecast: return {&f.Text69, nullptr, &picked.days};
        case PickPlace::Event: return {&s.rectification.form2.l_8, nullptr, &picked.event};
    }
    return {};
}

// A clock into the zone box of a place other than the birth's, or nothing
// while its date is not typed; the year forecast's box also gives the forecast
// its zone at once. The event-date form is shown anew.
void write_zone(Session& s, PickPlace place, std::optional<double> clock) {
    zone_boxes_of(s, place).hours->set_text(clock ? num::display(*clock) : "");
    if (place == PickPlace::YearForecast && clock) {
        s.year_forecast_zone_offset = *clock;
        s.mainwin.year_forecast_zone_offset_empty = false;
    }
    if (place == PickPlace::Event && s.rectification.form2.refresh_view) s.rectification.form2.refresh_view();
}

// The birth's clock into the natal zone boxes and the copy on "Ректификация",
// or nothing while the birth date is not typed.
void write_birth_zone(Session& s, std::optional<double> clock) {
    if (clock) {
        set_natal_zone_boxes(s, *clock);
    } else {
        s.form.l_8.set_text("");
        s.form.Text6.set_text("0");
    }
    s.form.Text70.set_text(clock ? num::display(*clock) : "");
}

// The clock a city had at a place's date, nothing while the date is not typed.
std::optional<double> city_clock_at(const Session& s, PickPlace place, long long city_id, const CityRow& row) {
    const auto moment = place_moment(s, place);
    if (!moment) return std::nullopt;
    return city_zone_on(row, city_id, *moment).clock;
}

// A box other than the birth's shows the zone its record stands for at the
// date of its tab; a box typed over by hand stays as typed. While the date is
// being typed (a box of it empty or not a date) the box keeps what it shows: a
// forecast by days may still need the year forecast's box.
void show_recorded_zone(Session& s, PickPlace place) {
    const PlaceZoneBoxes boxes = zone_boxes_of(s, place);
    PickedZone& record = *boxes.record;
    if (!zone_box_follows_record(record, *boxes.hours, boxes.minutes)) return;
    const auto moment = place_moment(s, place);
    if (!moment) return;
    const Coordinates at = place_coordinates(s, place);
    const auto recorded = recorded_clock(s, record, *boxes.hours, boxes.minutes, at.latitude, at.longitude, *moment);
    if (!recorded) return;
    write_zone(s, place, recorded->clock);
    remember_picked_zone(record, *boxes.hours, boxes.minutes);
}

// A pick for the birth: the natal boxes and the other places' zone boxes, which
// start as the birth place's (the partner's, the forecast places'), each at its
// own tab's date.
void show_birth_pick(Session& s, long long city_id, const CityRow& row) {
    PickedZones& picked = s.mainwin.picked_zones;
    for (PickPlace place : {PickPlace::Partner, PickPlace::DayForecast, PickPlace::YearForecast}) {
        const PlaceZoneBoxes boxes = zone_boxes_of(s, place);
        write_zone(s, place, city_clock_at(s, place, city_id, row));
        remember_picked_zone(*boxes.record, city_id, row, *boxes.hours, nullptr);
    }
    write_birth_zone(s, city_clock_at(s, PickPlace::Birth, city_id, row));
    remember_picked_zone(picked.natal, city_id, row, s.form.l_8, &s.form.Text6);
}

}  // namespace

PickPlace pick_place_of_tab(const std::string& caption) {
    if (caption == "Совместимость") return PickPlace::Partner;
    if (caption == "Годовой") return PickPlace::YearForecast;
    if (caption == "Прогноз по дням") return PickPlace::DayForecast;
    if (caption == "Ректификация") return PickPlace::Event;
    return PickPlace::Birth;
}

double typed_clock_hour(const TextBox& hour, const TextBox& minute) {
    return hour.text.empty() ? 12 : num_of(hour) + num_of(minute) / 60;
}

std::optional<ClockMoment> place_moment(const Session& s, PickPlace place) {
    const Formmain& f = s.form;
    const double birth_hour = typed_clock_hour(f.l_6, f.l_7);
    switch (place) {
        case PickPlace::Birth: return typed_moment(num_of(f.l_3), num_of(f.l_4), num_of(f.l_5), birth_hour);
        case PickPlace::Partner:
            return typed_moment(num_of(f.v2), num_of(f.v3), num_of(f.v4), typed_clock_hour(f.v5, f.v6));
        case PickPlace::YearForecast: {
            // The birthday in the year of the solar return, as the tab shows it
            // once a personal horoscope has filled it (the birthday and hour of
            // the chart the forecast starts from); before that year is typed, the
            // birth itself, whose zone the forecasts start from.
            auto either = [](const TextBox& own, const TextBox& birth) -> const TextBox& {
                return own.text.empty() ? birth : own;
            };
            const double hour = f.Text22.text.empty() ? birth_hour : typed_clock_hour(f.Text22, f.Text21);
            return typed_moment(num_of(either(f.so, f.l_3)), num_of(either(f.solmon, f.l_4)),
                                num_of(either(f.solday, f.l_5)), hour);
        }
        case PickPlace::DayForecast: {
            const double day = num_of(f.Text66);
            return typed_moment(num_of(f.TEXT68), num_of(f.Text62), day == 0 ? 1 : day, birth_hour);
        }
        case PickPlace::Event: {
            const Form2& e = s.rectification.form2;
            // A day left empty: the middle of the month.
            const double day = num_of(e.Text7);
            const double hour = e.vs.visible && !e.vs.text.empty() ? num_of(e.vs) + num_of(e.l_7) / 60 : 12;
            return typed_moment(num_of(e.Text5), num_of(e.Text6), day == 0 ? 15 : day, hour);
        }
    }
    return std::nullopt;
}

void show_picked_city(Session& s, PickPlace place, long long city_id, const CityRow& row) {
    if (place == PickPlace::Birth) {
        show_birth_pick(s, city_id, row);
        return;
    }
    // The day tab's place is the city's now, whatever a forecast filled in before.
    if (place == PickPlace::DayForecast) {
        s.mainwin.day_place_from_birth = {};
        s.mainwin.day_zone_from_birth = false;
    }
    const PlaceZoneBoxes boxes = zone_boxes_of(s, place);
    write_zone(s, place, city_clock_at(s, place, city_id, row));
    remember_picked_zone(*boxes.record, city_id, row, *boxes.hours, boxes.minutes);
}

void picked_zone_follows_date(Session& s, PickPlace place) {
    if (s.mainwin.calculation_running) return;
    if (place != PickPlace::Birth) {
        show_recorded_zone(s, place);
        return;
    }
    PickedZone& natal = s.mainwin.picked_zones.natal;
    if (picked_zone_shown(natal, s.form.l_8, &s.form.Text6)) {
        if (const auto clock = city_clock_at(s, PickPlace::Birth, natal.city_id, natal.row)) {
            write_birth_zone(s, clock);
            remember_picked_zone(natal, s.form.l_8, &s.form.Text6);
        }
    }
    // The forecasts' dates take the birth's day, month or hour.
    show_recorded_zone(s, PickPlace::YearForecast);
    show_recorded_zone(s, PickPlace::DayForecast);
}

void forecast_zones_follow_dates(Session& s) {
    show_recorded_zone(s, PickPlace::YearForecast);
    show_recorded_zone(s, PickPlace::DayForecast);
}

void day_boxes_follow_birth(Session& s) {
    Formmain& f = s.form;
    MainwinState& m = s.mainwin;
    // The place boxes are emptied as they stood at the start of the program:
    // their handlers, which derive the forecast place from a typed place, are
    // not run for an emptied box.
    TextBox* const place[] = {&f.Text80, &f.Text79, &f.Text78, &f.Text77};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!m.day_place_from_birth[k].empty() && place[k]->text == m.day_place_from_birth[k]) place[k]->text.clear();
        m.day_place_from_birth[k].clear();
    }
    if (m.day_zone_from_birth && zone_box_follows_record(m.picked_zones.days, f.Text69, nullptr)) {
        f.Text69.set_text("");
        m.picked_zones.days = PickedZone{};
    }
    m.day_zone_from_birth = false;
}

void birth_zone_to_year_box(Session& s, double latitude, double longitude) {
    Formmain& f = s.form;
    PickedZones& picked = s.mainwin.picked_zones;
    if (picked_zone_shown(picked.natal, f.l_8, &f.Text6)) {
        remember_picked_zone(picked.year, picked.natal.city_id, picked.natal.row, f.Text30, nullptr);
    } else {
        // The zone with its minutes: a zone of 5 h 30 min is the forecast's 5,5.
        const double hours = num_of(f.l_8);
        const double zone = hours + num::signed_sixtieths(hours, num_of(f.Text6));
        const auto birth = place_moment(s, PickPlace::Birth);
        remember_typed_birth_zone(picked.year,
                                  TypedBirthZone{zone, birth.value_or(ClockMoment{}), latitude, longitude}, f.Text30);
    }
    show_recorded_zone(s, PickPlace::YearForecast);
}

ZoneBoxTexts zone_box_texts(double offset) {
    // An offset no clock has (from a damaged city table) goes into the hours box
    // as it is, where the entry checks refuse it.
    if (!(std::fabs(offset) < 1000)) return {num::display(offset), "0"};
    const long long total = std::llround(offset * 60);
    const long long hours = total / 60, minutes = total % 60;
    return {std::to_string(hours), std::to_string(hours != 0 ? std::llabs(minutes) : minutes)};
}

void set_natal_zone_boxes(Session& s, double offset) {
    const ZoneBoxTexts texts = zone_box_texts(offset);
    s.form.l_8.set_text(texts.hours);
    s.form.Text6.set_text(texts.minutes);
    s.zone_offset_standard = s.zone_offset_with_dst = num::lenient(texts.hours);
    s.zone_minutes = num::lenient(texts.minutes);
}
