// The year forecast ("Рассчитать" on "Годовой") and the forecast by days
// ("Рассчитать" on "Прогноз по дням").
//
// Both run one driver on the natal chart that the last personal horoscope left:
// the set-up, the solar return and the solar chart, then one pass (year) or one
// pass per day (days) of the stages in their fixed order, then the joining of the
// forecast channels into 0solar.doc (and 0prognoz.doc for the days), which the
// text window shows.
//
// Order of a pass (year Y, days D; a stage of another subsystem that is not built
// yet is marked by a comment at its place in forecast_driver.cpp):
//   top of the pass, transit chart, natal chart put back       forecast_period.h
//   solar cosmogram, forecast aspect table   Y; D until the aspect verdicts ran once
//   lord of the year, aspect-strength verdicts                 every pass
//   day count taken                         D, first day (asked before the start)
//   solar statistics table                  Y; D first day     solar_stats_table.h
//   forecast-year line of 0.sol             Y                  forecast_period.h
//   progressed chart of the day             D                  forecast_period.h
//   solar-return conjunctions               Y
//   chart strength, progressions            D
//   progressions, solar cusps and houses, 1.sol lines   Y, time known
//   chapter headers of the day              D                  forecast_period.h
//   transit drivers: solar chart then transits (Y), the day's transits (D)
//   end of the day: dasha, next date, aspect tables, resets    forecast_period.h
// After the loop: directions and the 14.sol lines (Y), dasha (Y, time known),
// joining, showing, the directed-planet caption.
#pragma once

struct Session;

// The longest forecast by days: ten years of days. A longer one would fill the
// disk with its daily tables long before anyone read them.
inline constexpr int kMaxForecastDays = 3650;

// The click on Compute: a year forecast when "Годовой" is in front.
void Compute_Click(Session& s);
// The click on Command77: the forecast by days.
void Command77_Click(Session& s);

// One forecast inside a calculation that has begun already (Compute_Click and
// Command77_Click wrap it in run_calculation); forecast_mode and chart_state 85
// say which forecast runs. Returns false when the forecast date was refused.
bool forecast_driver(Session& s);

// Empties what a forecast shows of the chart it started from: the progression
// and direction headers beside the square chart (or the directed planets) and
// the solar return's universal time on "Годовой". A new natal chart calls it,
// so that no panel shows the figures of an earlier chart, another person's
// perhaps, until the next forecast.
void clear_forecast_panels(Session& s);

// Binds Compute and Command77 to their commands; to be called once when the
// session's form handlers are connected.
void connect_forecast_handlers(Session& s);
