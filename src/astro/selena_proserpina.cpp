/*
 * Works out two chart longitudes as straight-line sums over year, month and day, folded back once
 * they pass 360. The chart routine picks which stored date Selena uses, while Proserpina follows
 * the working date. Selena's part must run first, because it can replace the working month that
 * Proserpina then reads.
 */
#include "astro/selena_proserpina.h"

#include "astro/angles.h"

namespace {

// Proserpina before 1857: one linear period per row. The constants are kept as
// the single-precision numbers they have always been, so that the longitudes
// match those of charts computed before.
struct ProserpinaPeriod {
    double first_year, last_year;  // inclusive
    double base_year;
    double base;       // degrees at the base year
    double per_year;   // degrees a year
    double per_month;  // degrees a month
    double per_day;    // degrees a day
};

constexpr double f(float x) { return static_cast<double>(x); }

constexpr ProserpinaPeriod kProserpinaPeriods[] = {
    {1600, 1641, 1600, f(0.0f), f(0.714f), f(0.0595f), f(0.00195f)},
    {1642, 1689, 1642, f(30.0f), f(0.625f), f(0.0521f), f(0.0017f)},
    {1690, 1742, 1690, f(60.0f), f(0.566f), f(0.047f), f(0.0015f)},
    {1743, 1798, 1743, f(90.0f), f(0.536f), f(0.046f), f(0.00146f)},
    {1799, 1856, 1799, f(120.0f), f(0.517f), f(0.043f), f(0.00141f)},
};

double selena_from(double year, double base_year, double base, double month, double day) {
    // Month and day count in full, not from zero: 1 January 1900 gives 134.7 + 4.286 + 0.141 =
    // 139.127. Twelve months add 51.432, about one year's step, so the sum runs on smoothly over
    // New Year.
    return (year - base_year) * 51.429 + base + month * 4.286 + day * 0.141;
}

}  // namespace

double selena_on(double year, double month, double day) {
    double S = year < 1900 ? selena_from(year, 1800, 31.85, month, day) : selena_from(year, 1900, 134.7, month, day);
    // Dates before 1800 can give a negative sum, which the loop below lifts by whole turns.
    if (S > 360) normalize_degrees(S);
    while (S < 0) S += 360;
    return S;
}

void selena_proserpina_positions(AstroState& s, double transit_chart_flag, const FictitiousPointInputs& run) {
    const bool year_tab = run.year_forecast_tab;
    const bool compatibility_tab = run.compatibility_tab;
    const bool pass_set = run.forecast_pass_set;
    const double run_kind = run.run_kind;
    const double mode = run.caller_mode;

    if (s.work_year > 1799) {
        if (run.forecast_mode == kYearForecast &&
            (transit_chart_flag == 1 || (s.work_month != s.today_month && run_kind != 2 && run_kind != 9)) &&
            !year_tab && !compatibility_tab && pass_set) {
            s.work_month = s.today_month;
        }
        if (year_tab && run.forecast_pass == 1 && mode != 2 && transit_chart_flag == 0) {
            // Selena does not read this month in the same call, since the forecast-date branch
            // needs flag 2 or mode 2.
            s.forecast_month = 7;
        }

        double S;
        if (s.work_year < 1900) {
            S = selena_from(s.work_year, 1800, 31.85, s.work_month, s.work_day);
        } else if (!year_tab && pass_set) {
            // Tested before the forecast-date branch, so it wins even when the flag or the mode is
            // 2.
            S = selena_from(s.work_year, 1900, 134.7, s.work_month, s.work_day);
        } else if (transit_chart_flag == 2 || mode == 2) {
            S = selena_from(s.forecast_year, 1900, 134.7, s.forecast_month, s.forecast_day);
        } else {
            S = selena_from(s.work_year, 1900, 134.7, s.work_month, s.solar_search_day);
        }
        if (S > 360) normalize_degrees(S);  // in one step, ending on 360 for whole turns
        s.selena_longitude = S;
    }

    double P = 0;
    if (s.work_year >= 1857) {
        P = (s.work_year - 1900) * 0.5105 + 168.7 + s.work_month * 0.043;
    } else {
        for (const ProserpinaPeriod& row : kProserpinaPeriods) {
            // A fractional year such as 1641.5 fits two rows; the break lets the earlier one win.
            if (s.work_year > row.first_year - 1 && s.work_year < row.last_year + 1) {
                // For 10 March 1700: 10 * 0.566 + 60 + 3 * 0.047 + 10 * 0.0015 = 65.816.
                P = (s.work_year - row.base_year) * row.per_year + row.base + s.work_month * row.per_month +
                    s.work_day * row.per_day;
                break;
            }
        }
    }
    if (P > 360) normalize_degrees(P);
    s.proserpina_longitude = P;
}
