// The Vimshottari dasha of the forecasts: the period table of the year, the
// sukshma periods of the days being forecast and the result texts of the lords
// in force.
#pragma once

struct Session;

// Lists the dasha from the birth in statist_solar.txt (heading, birth line, 8
// maha, 72 antar and 648 pratyantar lines), hands the pratyantars near the days
// of a forecast by days to sukshma_dasa_table, records the lords of the
// pratyantars that start in the forecast window (forecast_maha_lord,
// forecast_antar_lord) with their pair texts, and writes the year's sentences of
// transiting Saturn. Lists nothing when no personal horoscope has built the
// nakshatra table.
void vimshottari_dasa_year_table(Session& s);

// The nine sukshma periods of the pratyantar the period table has just listed
// (its start in forecast_option_slots[7]), with the lords in force near the day
// being forecast.
void sukshma_dasa_table(Session& s);

// The result sentences of the pair (forecast_antar_lord, pratyantar_lord).
void dasa_lord_pair_result_texts(Session& s);

// The sentences of the year for transiting Saturn, by its sidereal sign.
void transit_saturn_dasa_texts(Session& s);

// The date of a period line: the day its moment falls on, rounded to the nearest
// midnight (so a start after noon on a month's last day reads as the 1st of the
// next month). Converts through julian_day_to_date, which leaves the moment's
// own date in the working date.
struct PeriodLineDate {
    double day = 0, month = 0, year = 0;
};
PeriodLineDate period_line_date(Session& s, double julian_day);
