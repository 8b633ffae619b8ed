#include "astro/chiron_table.h"

namespace {

constexpr int kFirstYear = 2006;

// Ecliptic longitude of Chiron by year (2006..2012) and month (1..12).
// January 2006 is the longitude of the orbit at the start of that month, in line
// with February's 304.18 and the steps of about 3 degrees between months.
constexpr double kChironByMonth[7][12] = {
    // Jan    Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     Oct     Nov     Dec
    {301.9, 304.18, 306.7, 308.24, 309.24, 309.18, 308.18, 306.36, 305.12, 304.18, 304.6, 305.9},   // 2006
    {307.3, 310.2, 312.12, 314.12, 315.18, 315.6, 314.3, 313.12, 311.24, 310.24, 310.18, 311.12},   // 2007
    {313.6, 315.18, 317.24, 319.24, 320.3, 321.36, 320.18, 319.18, 317.18, 316.12, 316.6, 316.24},  // 2008
    {318.12, 320.18, 322.18, 324.18, 325.3, 326.6, 325.24, 324.18, 322.3, 321.24, 321.6, 321.24},   // 2009
    {323.6, 325.3, 327.18, 329.6, 330.12, 330.36, 330.24, 329.18, 327.36, 326.24, 326.18, 326.12},  // 2010
    {327.24, 329.18, 331.12, 333.12, 334.24, 335.18, 335.6, 334.6, 332.24, 331.18, 330.24, 330.3},  // 2011
    {331.3, 333.24, 335.18, 337.18, 338.3, 339.24, 339.18, 338.24, 337.06, 335.3, 335.6, 335.6},    // 2012
};

// Stores the value of `year` for `month` when the month is 1..12.
void store(AstroState& s, int year, double month) {
    for (int m = 1; m <= 12; ++m) {
        if (month == m) {
            s.chiron_table_longitude = kChironByMonth[year - kFirstYear][m - 1];
            return;
        }
    }
}

}  // namespace

void chiron_monthly_longitude_table(AstroState& s, double forecast_mode) {
    // The blocks run in year order; a later one that applies overwrites an
    // earlier one. Each block takes its month as the forecasts have always
    // handed it.
    const bool by_days = forecast_mode == kForecastByDays;
    const double month_of_forecast = by_days ? s.work_month : s.forecast_month;
    for (int year = 2006; year <= 2012; ++year) {
        bool applies = s.forecast_year == year;
        if (year <= 2007 && by_days && s.work_year == year) applies = true;
        if (!applies) continue;
        store(s, year, year <= 2009 ? month_of_forecast : s.work_month);
    }
}
