#include "natal/birth/birth_intake.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "core/session.h"
#include "core/tab_captions.h"
#include "core/typed_birth.h"
#include "form/zone_boxes.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

bool rectification_in_front(const Session& s) { return s.form.SSTab1.caption() == kRectificationTabCaption; }

// The latitude the chart can be computed for, north and south.
constexpr double kLatitudeLimit = 65;

}  // namespace

void copy_birth_place_to_forecast(Session& s, bool second_copy) {
    Formmain& f = s.form;
    // A rectification leaves the year forecast's place and zone whole, as the
    // personal horoscope of the birth or the user left them: the place of one
    // and the minutes of the other would be no place at all.
    if (rectification_in_front(s)) return;
    const std::array<FormBox, 4> year_place = place_coordinate_boxes(PickPlace::YearForecast);
    const std::array<FormBox, 4> birth_place = place_coordinate_boxes(PickPlace::Birth);
    if (!second_copy) {
        // The year forecast's place becomes this birth's. A box that shows the
        // text already hears no change: the boxes are emptied first, so that
        // each shows the birth's text as written anew, the south's minutes
        // without the sign their degrees give them.
        for (const FormBox box : year_place) (f.*box).set_text("");
        for (const int slot :
             {kForecastLongitudeDegrees, kForecastLatitudeDegrees, kForecastLongitudeMinutes, kForecastLatitudeMinutes})
            s.chart_state[slot] = Var();
        s.mainwin.forecast_latitude = Var();
        s.mainwin.forecast_longitude = Var();
    }
    for (std::size_t k = 0; k < 4; ++k) {
        TextBox& box = f.*year_place[k];
        box.set_text((f.*birth_place[k]).text);
        s.box_origins.year.coordinates[k].written(BoxOrigin::Source::FromBirth, box.text);
    }
    // The birth's zone goes with the birth place, once the place is read: the
    // city picked for it, or the zone typed for it, which stands for the clock
    // of the forecast place's zone area.
    if (second_copy) birth_zone_to_year_box(s);
}

void clear_dignities_and_fill_elements(Session& s) {
    for (int k = 0; k <= 7; ++k) {
        s.natal.essential_dignity_score[k] = 0;
        s.natal.accidental_dignity_score[k] = 0;
    }
    static constexpr std::array<double, 13> kElements = {0, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2};
    s.natal.element_of_sign = kElements;
}

void read_birth_boxes(Session& s) {
    const Formmain& f = s.form;
    if (f.l_o_2.value) s.person_sex = kFemale;
    s.person_name = f.l_1.text;
    s.work_year = value(f.l_3);
    s.work_month = value(f.l_4);
    s.work_day = value(f.l_5);
    s.work_hour = value(f.l_6);
    s.natal.birth_minute = value(f.l_7);
}

void record_typed_birth(Session& s) {
    const Formmain& f = s.form;
    auto& cs = s.chart_state;
    cs[kBirthYear] = s.work_year;
    cs[kBirthDay] = s.work_day;
    cs[kBirthHour] = s.work_hour;
    if (f.l_6.text.empty()) cs[kBirthHour] = kUntimedBirthHour;
    cs[kBirthMinute] = value(f.l_7);
    // Once a birth date was stepped back into the previous month, the month
    // recorded then stays.
    if (cs[kDayBoxLock].num() != 1) cs[kBirthMonth] = value(f.l_4);
    s.house_work[36] = value(f.l_3);
    s.house_work[35] = value(f.l_4);
    s.house_work[34] = value(f.l_5);
    s.house_work[33] = value(f.l_6);
    s.house_work[32] = value(f.l_7);
    s.house_work[31] = s.zone_offset_standard;
}

void decide_birth_time_known(Session& s) {
    if (s.form.l_6.text.empty()) {
        s.work_hour = kUntimedBirthHour;
        s.birth_time_unknown = kBirthTimeUnknown;
        const std::string minutes = s.form.l_7.text;
        s.form.l_6.set_text("12");
        s.form.l_7.set_text("0");
        BoxOrigins& o = s.box_origins;
        o.hour.written(BoxOrigin::Source::UntimedNoon, s.form.l_6.text);
        o.minute.written(BoxOrigin::Source::UntimedNoon, s.form.l_7.text);
        o.minutes_before_noon = minutes;
    } else {
        s.birth_time_unknown = kBirthTimeKnown;
        s.natal.forecast_gate_flag = 0;
    }
}

void september_1616_day(Session& s) {
    if (s.work_year == 1616 && s.work_month == 9) {
        s.form.l_5.set_text("29");
        s.work_day = 29;
    }
}

void read_birth_coordinates(Session& s) {
    Formmain& f = s.form;
    auto& cs = s.chart_state;
    if (f.l_7.text.empty()) f.l_7.set_text("0");
    if (f.l_11.text.empty()) f.l_11.set_text("0");
    if (f.l_13.text.empty()) f.l_13.set_text("0");

    const Var& city_id = cs[kLastCityId];
    const double latitude_minutes = value(f.l_11), longitude_minutes = value(f.l_13);
    const double latitude_degrees = value(f.l_10), longitude_degrees = value(f.l_12);
    const double latitude_fraction =
        num::typed_pair(f.l_10.text, latitude_minutes_as_degrees(latitude_minutes, city_id)).signed_part();
    const double longitude_fraction =
        num::typed_pair(f.l_12.text, longitude_minutes_as_degrees(longitude_minutes, city_id)).signed_part();
    cs[kForecastLatitudeMinutes] = latitude_fraction;
    cs[kForecastLongitudeMinutes] = longitude_fraction;

    s.mainwin.typed_birth_latitude = latitude_degrees + latitude_fraction;
    s.mainwin.birth_latitude = std::clamp(s.mainwin.typed_birth_latitude, -kLatitudeLimit, kLatitudeLimit);
    s.natal.birth_longitude = longitude_degrees + longitude_fraction;
    s.mainwin.latitude_minutes_entered = latitude_minutes;
    s.mainwin.longitude_minutes_entered = longitude_minutes;
}
