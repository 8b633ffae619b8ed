#include "form/zone_boxes.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/numbers.h"
#include "core/session.h"
#include "core/tab_captions.h"
#include "core/typed_birth.h"
#include "core/recorded_clock.h"

namespace {

using Source = BoxOrigin::Source;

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
    return num::typed_pair(degrees.text, minutes.text).value();
}

struct Coordinates {
    double latitude = 0, longitude = 0;
};

// The place of a tab; the life event's is the birth place. A forecast tab's box
// left empty stands for the birth place's, as the forecast reads it.
Coordinates place_coordinates(const Session& s, PickPlace place) {
    const Formmain& f = s.form;
    const std::array<FormBox, 4> birth = place_coordinate_boxes(PickPlace::Birth);
    const std::array<FormBox, 4> own = place == PickPlace::Event ? birth : place_coordinate_boxes(place);
    const bool forecast = place == PickPlace::YearForecast || place == PickPlace::DayForecast;
    auto box = [&](std::size_t k) -> const TextBox& {
        const TextBox& b = f.*own[k];
        return forecast && b.text.empty() ? f.*birth[k] : b;
    };
    return {angle(box(0), box(1)), angle(box(2), box(3))};
}

// The boxes of a place (its coordinate boxes, none for the life event; its zone
// box and minutes box; the box that names the place, where it has one) and the
// record of where their texts came from.
struct PlaceBoxes {
    std::array<TextBox*, 4> coordinates{};
    TextBox* hours = nullptr;
    TextBox* minutes = nullptr;
    PlaceOrigin* origin = nullptr;
    TextBox* name = nullptr;
};

PlaceBoxes boxes_of(Session& s, PickPlace place) {
    Formmain& f = s.form;
    BoxOrigins& o = s.box_origins;
    PlaceBoxes boxes;
    switch (place) {
        case PickPlace::Birth: boxes = {{}, &f.l_8, &f.Text6, &o.birth, &f.l_2}; break;
        case PickPlace::Partner: boxes = {{}, &f.Text10, nullptr, &o.partner, &f.Text2}; break;
        case PickPlace::YearForecast: boxes = {{}, &f.Text30, nullptr, &o.year}; break;
        case PickPlace::DayForecast: boxes = {{}, &f.Text69, nullptr, &o.days}; break;
        case PickPlace::Event: boxes = {{}, &s.rectification.form2.l_8, nullptr, &o.event}; break;
    }
    const std::array<FormBox, 4> coordinates = place_coordinate_boxes(place);
    for (std::size_t k = 0; k < 4; ++k)
        if (coordinates[k]) boxes.coordinates[k] = &(f.*coordinates[k]);
    return boxes;
}

const std::string* minutes_text(const PlaceBoxes& b) { return b.minutes ? &b.minutes->text : nullptr; }

// A clock into the zone box of a place other than the birth's, or nothing
// while its date is not typed. The event-date form is shown anew.
void write_zone(Session& s, PickPlace place, std::optional<double> clock) {
    boxes_of(s, place).hours->set_text(clock ? num::display(*clock) : "");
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
std::optional<double> city_clock_at(const Session& s, PickPlace place, const PickedCity& city) {
    const auto moment = place_moment(s, place);
    if (!moment) return std::nullopt;
    return city_zone_on(city.row, city.id, *moment).clock;
}

// The zone the birth's boxes stand for, as the event form's box takes it: the
// birth's city, or the zone typed for the birth at its place.
PlaceOrigin birth_zone_for_the_event(const Session& s) {
    const Formmain& f = s.form;
    PlaceOrigin o;
    o.zone.written(Source::FromBirth, s.rectification.form2.l_8.text);
    if (birth_zone_stands_for_city(s)) {
        o.city = s.box_origins.birth.city;
        return o;
    }
    if (f.l_8.text.empty()) return PlaceOrigin{};
    const auto birth = place_moment(s, PickPlace::Birth);
    if (!birth) return PlaceOrigin{};
    o.typed_birth = TypedBirthZone{num::typed_pair(f.l_8.text, f.Text6.text).value()};
    return o;
}

// Whether a box that a pick of the birth place filled on another tab still
// stands for the birth: while the birth's zone boxes show that city.
bool birth_still_picked(const Session& s, const PlaceOrigin& origin) {
    const PlaceOrigin& birth = s.box_origins.birth;
    return birth_zone_stands_for_city(s) && birth.city->id == origin.city->id;
}

// Whether the birth's place and zone boxes show what a pick of its city wrote
// there: the pick then fills the day tab too.
bool birth_boxes_picked(const Session& s) {
    const Formmain& f = s.form;
    return s.box_origins.birth.city_of({f.l_10.text, f.l_11.text, f.l_12.text, f.l_13.text}) &&
           birth_zone_stands_for_city(s);
}

// Whether a box shows what was filled there from the birth.
bool filled_from_birth(const BoxOrigin& origin, const TextBox& box) {
    return origin.source == Source::FromBirth && origin.stands(box.text);
}

// The day tab's place boxes that show what was filled there from the birth
// (by a forecast by days, or by a pick of the birth's city) show what a program
// run shows that never ran a forecast by days: the place of the city the
// birth's boxes stand for as its pick left them, else nothing. Written without
// the change handlers, as the forecast by days fills them: the handlers would
// carry minutes into the year tab's boxes.
void day_place_shows_the_birth(Session& s) {
    Formmain& f = s.form;
    PlaceOrigin& days = s.box_origins.days;
    const std::array<FormBox, 4> own = place_coordinate_boxes(PickPlace::DayForecast);
    const std::array<FormBox, 4> birth = place_coordinate_boxes(PickPlace::Birth);
    const bool picked = birth_boxes_picked(s);
    for (std::size_t k = 0; k < 4; ++k) {
        TextBox& box = f.*own[k];
        if (!filled_from_birth(days.coordinates[k], box)) continue;
        box.text = picked ? (f.*birth[k]).text : "";
        days.coordinates[k] = BoxOrigin{};
        if (picked) days.coordinates[k].written(Source::FromBirth, box.text);
    }
}

// The same for the day tab's zone box: the zone a forecast by days used at
// its first day no longer stands once that day, the tab's place or the birth
// is typed anew. It then stands for the city the birth's boxes stand for as
// its pick left them, and keeps its text until the caller shows that city's
// zone at the tab's date; else it is empty, as a program run leaves it that
// ran no forecast by days of a birth typed by hand.
void day_zone_shows_the_birth(Session& s) {
    Formmain& f = s.form;
    PlaceOrigin& days = s.box_origins.days;
    if (!filled_from_birth(days.zone, f.Text69)) return;
    days.zone = BoxOrigin{};
    days.city.reset();
    days.typed_birth.reset();
    if (birth_boxes_picked(s))
        record_city_zone(days, Source::FromBirth, *s.box_origins.birth.city, f.Text69.text, nullptr);
    else
        f.Text69.text.clear();
}

// A box other than the birth's shows the zone its record stands for at the
// date of its tab; a box typed into by hand stays as typed. While the date is
// being typed (a box of it empty or not a date) the box keeps what it shows: a
// forecast by days may still need the year forecast's box. A box a pick of the
// birth place filled follows that city while the birth's boxes show it; the
// day tab's box a forecast by days filled from the birth shows what the birth
// gives it (day_zone_shows_the_birth); the event form's box filled from the
// birth follows the birth's zone.
void show_recorded_zone(Session& s, PickPlace place) {
    if (place == PickPlace::DayForecast) day_zone_shows_the_birth(s);
    const PlaceBoxes boxes = boxes_of(s, place);
    PlaceOrigin& origin = *boxes.origin;
    if (place != PickPlace::Event && origin.zone.source == Source::FromBirth && origin.city &&
        !birth_still_picked(s, origin))
        return;
    const bool from_birth = place == PickPlace::Event && origin.zone.source == Source::FromBirth &&
                            origin.zone.stands(boxes.hours->text);
    const PlaceOrigin record = from_birth ? birth_zone_for_the_event(s) : origin;
    if (!zone_stands(record, boxes.hours->text, minutes_text(boxes))) return;
    const auto moment = place_moment(s, place);
    if (!moment) return;
    const Coordinates at = place_coordinates(s, place == PickPlace::Event ? PickPlace::Birth : place);
    const auto recorded =
        recorded_clock(s, record, boxes.hours->text, minutes_text(boxes), at.latitude, at.longitude, *moment);
    if (!recorded) return;
    write_zone(s, place, *recorded);
    record_zone_anew(origin, boxes.hours->text, minutes_text(boxes));
}

// The four coordinate boxes of a place as written by `by`.
void record_coordinates(PlaceBoxes& boxes, Source by) {
    for (std::size_t k = 0; k < 4; ++k)
        if (boxes.coordinates[k]) boxes.origin->coordinates[k].written(by, boxes.coordinates[k]->text);
}

// A pick for the birth: the natal boxes and the other places' boxes, which start
// as the birth place's (the partner's, the forecast places') and stand for the
// birth, each zone at its own tab's date.
void show_birth_pick(Session& s, const PickedCity& city) {
    for (PickPlace place : {PickPlace::Partner, PickPlace::DayForecast, PickPlace::YearForecast}) {
        PlaceBoxes boxes = boxes_of(s, place);
        write_zone(s, place, city_clock_at(s, place, city));
        record_coordinates(boxes, Source::FromBirth);
        record_city_zone(*boxes.origin, Source::FromBirth, city, boxes.hours->text, nullptr);
    }
    write_birth_zone(s, city_clock_at(s, PickPlace::Birth, city));
    PlaceBoxes birth = boxes_of(s, PickPlace::Birth);
    record_coordinates(birth, Source::Picked);
    record_city_zone(s.box_origins.birth, Source::Picked, city, s.form.l_8.text, &s.form.Text6.text);
    show_recorded_zone(s, PickPlace::Event);
}

}  // namespace

std::array<FormBox, 4> place_coordinate_boxes(PickPlace place) {
    switch (place) {
        case PickPlace::Birth: return {&Formmain::l_10, &Formmain::l_11, &Formmain::l_12, &Formmain::l_13};
        case PickPlace::Partner: return {&Formmain::Text1, &Formmain::Text7, &Formmain::Text8, &Formmain::Text9};
        case PickPlace::YearForecast:
            return {&Formmain::Text26, &Formmain::Text27, &Formmain::Text28, &Formmain::Text29};
        case PickPlace::DayForecast:
            return {&Formmain::Text80, &Formmain::Text79, &Formmain::Text78, &Formmain::Text77};
        case PickPlace::Event: break;
    }
    return {};
}

bool birth_zone_stands_for_city(const Session& s) {
    return zone_stands_for_city(s.box_origins.birth, s.form.l_8.text, &s.form.Text6.text);
}

PickPlace pick_place_of_tab(const std::string& caption) {
    if (caption == kCompatibilityTabCaption) return PickPlace::Partner;
    if (caption == kYearForecastTabCaption) return PickPlace::YearForecast;
    if (caption == kDayForecastTabCaption) return PickPlace::DayForecast;
    if (caption == kRectificationTabCaption) return PickPlace::Event;
    return PickPlace::Birth;
}

double typed_clock_hour(const TextBox& hour, const TextBox& minute) {
    return hour.text.empty() ? kUntimedBirthHour : num_of(hour) + num_of(minute) / 60;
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
    const PickedCity city{city_id, row};
    if (place == PickPlace::Birth) {
        show_birth_pick(s, city);
        return;
    }
    PlaceBoxes boxes = boxes_of(s, place);
    write_zone(s, place, city_clock_at(s, place, city));
    record_coordinates(boxes, Source::Picked);
    record_city_zone(*boxes.origin, Source::Picked, city, boxes.hours->text, minutes_text(boxes));
}

void picked_zone_follows_date(Session& s, PickPlace place) {
    if (s.calculation_running) return;
    if (place != PickPlace::Birth) {
        show_recorded_zone(s, place);
        return;
    }
    PlaceOrigin& birth = s.box_origins.birth;
    if (birth_zone_stands_for_city(s)) {
        if (const auto clock = city_clock_at(s, PickPlace::Birth, *birth.city)) {
            write_birth_zone(s, clock);
            record_zone_anew(birth, s.form.l_8.text, &s.form.Text6.text);
        }
    }
    // The forecasts' dates take the birth's day, month or hour; the event's
    // zone, the birth's place.
    show_recorded_zone(s, PickPlace::YearForecast);
    day_tab_follows_the_birth(s);
    show_recorded_zone(s, PickPlace::Event);
}

void day_tab_follows_the_birth(Session& s) {
    if (s.calculation_running) return;
    day_place_shows_the_birth(s);
    show_recorded_zone(s, PickPlace::DayForecast);
}

void forecast_zones_follow_dates(Session& s) {
    show_recorded_zone(s, PickPlace::YearForecast);
    show_recorded_zone(s, PickPlace::DayForecast);
}

bool day_box_follows_birth(const Session& s, const TextBox& box) {
    if (box.text.empty()) return true;
    const PlaceOrigin& days = s.box_origins.days;
    const Formmain& f = s.form;
    const std::array<FormBox, 4> boxes = place_coordinate_boxes(PickPlace::DayForecast);
    for (std::size_t k = 0; k < 4; ++k)
        if (&(f.*boxes[k]) == &box) return filled_from_birth(days.coordinates[k], box);
    return &box == &f.Text69 && filled_from_birth(days.zone, box);
}

bool day_box_empty_without_day_forecast(const Session& s, const TextBox& box) {
    return day_box_follows_birth(s, box) && (box.text.empty() || !birth_boxes_picked(s));
}

void record_day_box_from_birth(Session& s, const TextBox& box) {
    PlaceOrigin& days = s.box_origins.days;
    const Formmain& f = s.form;
    const std::array<FormBox, 4> boxes = place_coordinate_boxes(PickPlace::DayForecast);
    for (std::size_t k = 0; k < 4; ++k)
        if (&(f.*boxes[k]) == &box) days.coordinates[k].written(Source::FromBirth, box.text);
    if (&box != &f.Text69) return;
    // The zone the forecast used at its first day; what the box shows once
    // that day or the birth is typed anew is day_zone_shows_the_birth's.
    days.zone.written(Source::FromBirth, box.text);
    days.city.reset();
    days.typed_birth.reset();
}

void day_boxes_show_the_birth(Session& s) {
    day_place_shows_the_birth(s);
    day_zone_shows_the_birth(s);
}

void birth_zone_to_year_box(Session& s) {
    Formmain& f = s.form;
    BoxOrigins& o = s.box_origins;
    if (birth_zone_stands_for_city(s)) {
        record_city_zone(o.year, Source::FromBirth, *o.birth.city, f.Text30.text, nullptr);
    } else {
        // The zone with its minutes: a zone of 5 h 30 min is the forecast's 5,5,
        // and "-0" with 30 min its -0,5.
        const double zone = num::typed_pair(f.l_8.text, f.Text6.text).value();
        record_typed_birth_zone(o.year, TypedBirthZone{zone}, f.Text30.text);
    }
    show_recorded_zone(s, PickPlace::YearForecast);
}

bool year_tab_follows_the_birth(const Session& s) {
    const Formmain& f = s.form;
    const PlaceOrigin& year = s.box_origins.year;
    if (!filled_from_birth(year.zone, f.Text30)) return false;
    const std::array<FormBox, 4> boxes = place_coordinate_boxes(PickPlace::YearForecast);
    for (std::size_t k = 0; k < 4; ++k)
        if (!filled_from_birth(year.coordinates[k], f.*boxes[k])) return false;
    return true;
}

void connect_box_origins(Session& s) {
    Formmain& f = s.form;
    BoxOrigins& o = s.box_origins;
    const auto typed = [](TextBox& box, BoxOrigin& origin) { box.on_typed = [&origin] { origin = BoxOrigin{}; }; };
    // A latitude or longitude typed, even as the text it showed, makes the
    // place the user's: no longer the city picked or the place of the person
    // loaded, whose name goes from the box that names it (and so from the
    // person «Сохранить» stores). The same digits may not even be the same
    // place: the older cities keep hundredths of a degree in the minutes box,
    // and a typed minute is a minute of arc.
    const auto typed_coordinate = [](TextBox& box, BoxOrigin& origin, TextBox* name) {
        box.on_typed = [&origin, name] {
            origin = BoxOrigin{};
            if (name) name->set_text("");
        };
    };
    for (PickPlace place :
         {PickPlace::Birth, PickPlace::Partner, PickPlace::YearForecast, PickPlace::DayForecast, PickPlace::Event}) {
        PlaceBoxes boxes = boxes_of(s, place);
        for (std::size_t k = 0; k < 4; ++k)
            if (boxes.coordinates[k]) typed_coordinate(*boxes.coordinates[k], boxes.origin->coordinates[k], boxes.name);
        typed(*boxes.hours, boxes.origin->zone);
        if (boxes.minutes) typed(*boxes.minutes, boxes.origin->zone_minutes);
    }
    typed(f.l_6, o.hour);
    typed(f.l_7, o.minute);
    // The event form's zone box stands for the birth's place until a city is
    // picked for the event or a zone typed there.
    o.event.zone.written(Source::FromBirth, s.rectification.form2.l_8.text);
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
