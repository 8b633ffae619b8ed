/*
 * Runs the astronomy library on the session: the wrappers take what they need from the run's
 * record and mode values, call the library's overload on the AstroState part of the session, and
 * keep returned values in the record. Bodies and cusps are left in that shared state, so the
 * record must be filled before a call and the results read after it. Both chart routines end in a
 * finiteness check that throws.
 */
#include "core/chart_calls.h"

#include <cmath>

#include "common/message_endings.h"
#include "core/calculation_error.h"
#include "core/session.h"
#include "core/tab_captions.h"

namespace {

double run_kind(const Session& s) { return s.chart_state[kRunKind].num(); }

// The lock is only ever raised here: a false leaves a 1 from an earlier step standing.
void keep_date_results(Session& s, bool day_box_lock) {
    if (day_box_lock) s.chart_state[kDayBoxLock] = 1;
    s.chart_state[kComputedYear] = s.work_year;
}

}  // namespace

double julian_day_from_date(Session& s, double year, double month, double day, const Var& hours) {
    using astro::int_part_toward_zero;
    return julian_day_from_date(static_cast<AstroState&>(s), int_part_toward_zero(year), int_part_toward_zero(month),
                                int_part_toward_zero(day), hours, run_kind(s));
}

void julian_day_to_date(Session& s) {
    // The library call is an argument, so it has finished before keep_date_results reads
    // work_year; the year kept is the one after the conversion.
    keep_date_results(s, julian_day_to_date(static_cast<AstroState&>(s), run_kind(s), s.forecast_mode));
}

void date_step_back_one_day(Session& s) {
    keep_date_results(s, date_step_back_one_day(static_cast<AstroState&>(s), run_kind(s), s.forecast_mode));
}

void compute_chart_bodies(Session& s, double jd) {
    const auto& cs = s.chart_state;
    ChartDayInputs day;
    day.caller_mode = s.ephemeris_call_mode[20];
    day.forecast_mode = s.forecast_mode;
    day.run_kind = run_kind(s);
    day.forecast_pass = cs[kForecastPass].num();
    day.birth_day = cs[kBirthDay].num();
    day.birth_hour = cs[kBirthHour];
    day.ut_birth_day = cs[kComputedDay].num();
    day.forecast_whole_hour = cs[kForecastWholeHour];
    compute_chart_bodies(static_cast<AstroState&>(s), jd, day);
    require_finite_chart(s);
}

void selena_proserpina_positions(Session& s, double transit_chart_flag) {
    // The forecast pass counts as set when it holds any value, 0 included.
    const Var& pass = s.chart_state[kForecastPass];
    FictitiousPointInputs run;
    run.year_forecast_tab = s.mainwin.front_tab_caption == kYearForecastTabCaption;
    run.compatibility_tab = s.mainwin.front_tab_caption == kCompatibilityTabCaption;
    run.forecast_pass_set = !pass.is_unset() && !(pass.is_text() && pass.text_or_empty().empty());
    run.forecast_pass = pass.num();
    run.run_kind = run_kind(s);
    run.caller_mode = s.ephemeris_call_mode[20];
    run.forecast_mode = s.forecast_mode;
    selena_proserpina_positions(static_cast<AstroState&>(s), transit_chart_flag, run);
}

void placidus_house_cusps(Session& s, double ut_hours, double longitude, double latitude, double julian_day) {
    // The cast selects the library's overload: both take the same arguments, and a plain s would
    // name this function again.
    const PlacidusFrame f =
        placidus_house_cusps(static_cast<AstroState&>(s), ut_hours, longitude, latitude, julian_day);
    s.chart_state[kSiderealTimeBase] = f.sidereal_base;
    s.chart_state[kRamc] = f.ramc;
    require_finite_chart(s);
}

void require_finite_chart(const AstroState& a) {
    // One NaN or infinity turns the flag false for good. Points 1, 2 and 10 to 16 are read from
    // natal_positions, points 3 to 9 from raw_planet_longitudes.
    bool finite = true;
    // Mercury .. Neptune as the theory gives them; the caller copies them on.
    for (int k = 1; k <= 16; ++k)
        finite = finite && std::isfinite(k >= 3 && k <= 9 ? a.raw_planet_longitudes[k] : a.natal_positions[k]);
    for (int h = 1; h <= 12; ++h) finite = finite && std::isfinite(a.house_work[h]);
    if (!finite)
        throw CalculationError(std::string(kChartOutOfReach) + kNotComputed);
}
