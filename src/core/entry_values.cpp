/*
 * Turns what the form's boxes and options hold into the numbers the calculation works with.
 * derive_entry_values fills the sex, the birth city and the working date and time, and calls
 * derive_year_forecast_place for the forecast coordinates, which go both to chart_state and to
 * mainwin.
 */
#include "core/entry_values.h"

#include "astro/city_minutes.h"
#include "common/numbers.h"
#include "core/session.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

}  // namespace

int sex_of_options(const Formmain& f) {
    // Female is tested first and would win if both options were on; 0 means neither is chosen.
    return f.l_o_2.value ? kFemale : f.l_o_1.value ? kMale
                                                   : 0;
}

Var birth_place_city(const Session& s) {
    const Formmain& f = s.form;
    const std::optional<long long> city =
        s.box_origins.birth.city_of({f.l_10.text, f.l_11.text, f.l_12.text, f.l_13.text});
    return city ? Var(static_cast<double>(*city)) : Var();
}

void derive_entry_values(Session& s) {
    const Formmain& f = s.form;
    auto& cs = s.chart_state;

    s.person_sex = sex_of_options(f);
    // Must come before derive_year_forecast_place, which reads this slot when it converts the
    // minutes. With no matching city the slot becomes unset, so an earlier city does not linger.
    cs[kLastCityId] = birth_place_city(s);
    derive_year_forecast_place(s);

    s.work_year = value(f.Text45);
    s.work_month = value(f.Text44);
    s.work_day = value(f.Text43);
    s.work_hour = value(f.Text42);
    s.work_minute = value(f.Text41);
}

void derive_year_forecast_place(Session& s) {
    const Formmain& f = s.form;
    auto& cs = s.chart_state;
    // The minutes as the natal run reads those of the birth place.
    cs[kForecastLatitudeDegrees] = value(f.Text26);
    cs[kForecastLatitudeMinutes] =
        num::typed_pair(f.Text26.text, latitude_minutes_as_degrees(value(f.Text27), cs[kLastCityId])).signed_part();
    cs[kForecastLongitudeDegrees] = value(f.Text28);
    cs[kForecastLongitudeMinutes] =
        num::typed_pair(f.Text28.text, longitude_minutes_as_degrees(value(f.Text29), cs[kLastCityId])).signed_part();
    s.mainwin.forecast_latitude = value(f.Text26) + cs[kForecastLatitudeMinutes].num();
    s.mainwin.forecast_longitude = value(f.Text28) + cs[kForecastLongitudeMinutes].num();
}
