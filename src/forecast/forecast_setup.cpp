#include "forecast/forecast_setup.h"

#include <array>
#include <cmath>
#include <string>

#include "astro/houses.h"
#include "common/numbers.h"
#include "core/session.h"
#include "core/tab_captions.h"
#include "core/typed_birth.h"
#include "form/zone_boxes.h"
#include "core/recorded_clock.h"
#include "natal/birth/birth_intake.h"
#include "natal/cosmogram/cosmogram.h"
#include "report/report_channels.h"
#include "report/report_headers.h"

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
    // A birth without a birth time shows the noon of its chart, whether the
    // hour box shows that noon or has been emptied.
    const double hour = birth_time_given(s) ? value(s.form.l_6) : kUntimedBirthHour;
    append_report_line(s, "0.sol",
                       s.person_name + " " + "  Год " + item(cs[kBirthYear]) + " Месяц " + item(cs[kBirthMonth]) +
                           " Число " + item(cs[kBirthDay]) + " Час." + item(hour) + " Минуты " +
                           item(value(s.form.l_7)));
}

// The lines under the birth data of the year forecast: what the personal
// horoscope said of the birth's clock and of the birth chart's houses, and, for
// a forecast place nearer a pole than the house computation reaches, that the
// solar chart has the Placidus houses of that latitude. Its latitude is the
// forecast place's, before the cap.
void birth_data_lines(Session& s, double forecast_latitude) {
    birth_data_notes(s, "0.sol", s.natal.radix_house_system_note);
    if (!s.time_known() || !(std::fabs(forecast_latitude) > kHouseLatitudeLimit)) return;
    const bool north = forecast_latitude > 0;
    append_report_line(s, "0.sol",
                       "Дома Соляра рассчитаны по системе «" + s.form.Option1.caption + "» для " +
                           num::display(kHouseLatitudeLimit) + "° " + (north ? "северной" : "южной") + " широты.");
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
    // South and west: the sign typed before the degrees, "-0" too.
    f.forecast_latitude_fraction = pair_signed_fraction(fm.Text26.text, f.forecast_latitude_fraction);
    if (!s.year_forecast()) {
        s.work_year = value(fm.TEXT68);
        s.work_month = value(fm.Text62);
        s.work_day = value(fm.Text66);
        if (s.work_day == 0) s.work_day = 1;
    }
    f.forecast_longitude_fraction = num::typed_pair(fm.Text28.text, value(fm.Text29) / divisor).signed_part();
}

// The forecast place, before its latitude is held within the reach of the house
// computation, and whether the forecast by days takes its zone from the birth:
// its zone box is empty or shows what was filled there from the birth.
struct ForecastPlace {
    bool day_zone_from_birth = false;
    double latitude = 0, longitude = 0;
};

ForecastPlace forecast_place(Session& s) {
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
        // The day tab's own place, where it has one; its boxes that are empty or
        // show what was filled there from the birth then show the birth place.
        // The minutes boxes of the day tab count as minutes of arc.
        TextBox* const day_place[] = {&fm.Text80, &fm.Text79, &fm.Text78, &fm.Text77};
        const TextBox* const birth_place[] = {&fm.l_10, &fm.l_11, &fm.l_12, &fm.l_13};
        bool from_birth[4];
        for (std::size_t k = 0; k < 4; ++k) from_birth[k] = day_box_follows_birth(s, *day_place[k]);
        if (!from_birth[2]) {
            cs[kForecastLongitudeDegrees] = value(fm.Text78);
            cs[kForecastLongitudeMinutes] = value(fm.Text77);
        }
        // Each box shows the birth's own value: the boxes' change handlers, which
        // would carry one tab's minutes into another box, have nothing to add to
        // the place read below.
        for (std::size_t k = 0; k < 4; ++k) {
            if (!from_birth[k]) continue;
            day_place[k]->text = num::display_whole(value(*birth_place[k]), num::minus_typed(birth_place[k]->text));
            record_day_box_from_birth(s, *day_place[k]);
        }
        day_zone_from_birth = day_box_follows_birth(s, fm.Text69);
        latitude = num::typed_pair(fm.Text80.text, fm.Text79.text).value();
        longitude = num::typed_pair(fm.Text78.text, fm.Text77.text).value();
    }

    cs[kForecastLatitudeMinutes] = num::typed_pair(fm.Text26.text, cs[kForecastLatitudeMinutes].num()).signed_part();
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
    // elements of its own coordinate. The houses take the birth's latitude as
    // the chart was computed for it; the zone comes from where the place truly
    // lies, whatever the houses are held to.
    double true_latitude = latitude.num();
    if (latitude.num() == 0 && f.forecast_latitude_fraction.is_number() && f.forecast_latitude_fraction.num() == 0) {
        latitude = s.mainwin.birth_latitude;
        true_latitude = s.mainwin.typed_birth_latitude;
        cs[kForecastLatitudeDegrees] = value(fm.l_10);
        cs[kForecastLatitudeMinutes] = value(fm.l_11);
    }
    if (longitude.num() == 0 && f.forecast_longitude_fraction == 0) {
        longitude = s.natal.birth_longitude;
        cs[kForecastLongitudeDegrees] = value(fm.l_12);
        cs[kForecastLongitudeMinutes] = value(fm.l_13);
    }
    const ForecastPlace place{day_zone_from_birth, true_latitude, longitude.num()};
    if (latitude.num() > 65) latitude = 65.0;

    s.year_forecast_zone_offset = value(fm.Text30);
    f.typed_forecast_year = s.forecast_year;
    return place;
}

// The zone a forecast's box gives at the forecast moment, at the forecast place:
// the picked city's clock, the clock of the zone area of the place where the
// box holds the zone typed for the birth, or the zone typed into the box as it
// is.
double forecast_box_zone(Session& s, const PlaceOrigin& origin, const TextBox& box, const ForecastPlace& place,
                         const ForecastZoneMoment& m) {
    return recorded_clock(s, origin, box.text, nullptr, place.latitude, place.longitude,
                          {m.year, m.month, m.day, m.hour})
        .value_or(value(box));
}

// The zones of the forecast at its own date. A zone box that shows what a city
// pick wrote stands for the city; one that shows the zone the personal horoscope
// copied from a typed birth stands for the clock of the zone area of the
// forecast place (place/place_clock.h); a zone typed into the box is the
// zone as typed. The forecast by days takes its own box, or, where
// that is empty or was filled from the birth, what the year forecast's box stands
// for. The box of the forecast then shows the zone it used; the other forecast's
// box keeps the zone of its own tab's date.
void forecast_zones(Session& s, const ForecastPlace& place) {
    Formmain& fm = s.form;
    BoxOrigins& o = s.box_origins;
    const ForecastZoneMoment m = forecast_zone_moment(s);
    // The box shows the zone the forecast used; a box typed by hand is the zone
    // it used and stays as the user typed it.
    auto show = [](TextBox& box, PlaceOrigin& origin, double zone) {
        if (!zone_stands(origin, box.text, nullptr)) return;
        box.set_text(num::display(zone));
        record_zone_anew(origin, box.text, nullptr);
    };
    if (s.year_forecast()) {
        s.year_forecast_zone_offset = forecast_box_zone(s, o.year, fm.Text30, place, m);
        show(fm.Text30, o.year, s.year_forecast_zone_offset);
        return;
    }
    if (!place.day_zone_from_birth) {
        s.forecast_zone_offset = forecast_box_zone(s, o.days, fm.Text69, place, m);
        show(fm.Text69, o.days, s.forecast_zone_offset);
        return;
    }
    // The box filled from the birth takes what the year forecast's box stands
    // for, and shows it.
    s.forecast_zone_offset = forecast_box_zone(s, o.year, fm.Text30, place, m);
    fm.Text69.set_text(num::display(s.forecast_zone_offset));
    record_day_box_from_birth(s, fm.Text69);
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

}  // namespace

ForecastZoneMoment forecast_zone_moment(const Session& s) {
    if (s.year_forecast())
        return {s.forecast_year, s.chart_state[kBirthMonth].num(), s.chart_state[kBirthDay].num(), s.work_hour};
    return {s.work_year, s.work_month, s.work_day, s.work_hour};
}

void forecast_today(Session& s) {
    if (s.natal.today_fractional_year == 0) take_today_from_clock(s);
}

void forecast_setup(Session& s) {
    s.natal.forecast_ran_flag = 0;
    forecast_today(s);
    age_and_forecast_date(s);
    report_headers(s);
    if (s.form.SSTab1.caption() == kYearForecastTabCaption) s.forecast_year = value(s.form.so);
    s.mainwin.year_box_text = s.form.so.text;
    place_minutes(s);
    const ForecastPlace place = forecast_place(s);
    forecast_zones(s, place);
    search_date(s);
    // The forecast is of the kept chart, whose birth the boxes of «Личный»
    // still state (one typed since is refused before the set-up): an untimed
    // chart stays untimed while the hour box gives no birth time, empty or
    // showing the noon the horoscope wrote.
    s.birth_time_unknown =
        (s.birth_time_unknown == kBirthTimeUnknown && !birth_time_given(s)) ? kBirthTimeUnknown : kBirthTimeKnown;
    if (s.year_forecast()) birth_data_lines(s, place.latitude);
}
