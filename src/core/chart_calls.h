// The astronomy library's routines on the session. The library takes the kind of
// run, the caller's mode, the kind of forecast and the variant a tab asks for as
// arguments; these versions take them from the run's record (chart_state), the
// mode values (ephemeris_call_mode, forecast_mode) and the tab in front, and keep
// in the record what the library hands back (the computed year, the day-box lock,
// the RAMC and the sidereal-time base).
#pragma once


#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/houses.h"
#include "astro/selena_proserpina.h"
#include "common/var.h"

struct Session;

// julian_day_from_date for the run's kind. The date parts lose their fraction
// (held within the range of an int), as the calendar counts whole years, months
// and days.
double julian_day_from_date(Session& s, double year, double month, double day, const Var& hours);
// julian_day_to_date and date_step_back_one_day for the run's kind; the computed
// year goes to chart_state (kComputedYear), and a step back into the previous
// month sets the day-box lock.
void julian_day_to_date(Session& s);
void date_step_back_one_day(Session& s);
// The chart bodies, the Moon's date chosen by the run's record.
void compute_chart_bodies(Session& s, double jd);
// Selena and Proserpina for the tab in front (front_tab_caption) and the run.
void selena_proserpina_positions(Session& s, double transit_chart_flag);
// The house cusps; the RAMC and the sidereal-time base go to chart_state.
void placidus_house_cusps(Session& s, double ut_hours, double longitude, double latitude, double julian_day);
// A moment far beyond what the theories hold (a search window's end of 1e9
// hours, a year of eight digits) gives bodies or cusps that are no number, and
// no later stage may take such a longitude for a sign, a house or an index.
// Throws CalculationError (core/calculation_error.h) when a body 1..16 or a cusp
// in house_work 1..12 of the chart just computed is not finite; the two chart
// routines above check each chart they compute.
void require_finite_chart(const AstroState& a);
// The message of such a chart without its last sentence, which says what was not
// done: the calculation's, or the event's that "Завести" did not store.
inline constexpr const char* kChartOutOfReach =
    "Положения планет и домов для этой даты и времени не вычисляются: момент лежит слишком далеко от наших дней. Проверьте дату и время.";
