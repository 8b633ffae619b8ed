// What the forecast driver computes and writes itself between the stages: the
// Julian days of the forecast period, the transit chart of each pass (tr.txt),
// the progressed chart of the day, the header lines of 0.sol, 1.sol, 14.sol and
// of the day chapters, the daily aspect tables and the resets between days.
#pragma once

#include <string>

struct Session;
struct SolarScores;

// Month names by number 1..12; "" outside.
std::string month_name_nominative(double month);  // "Январь"
std::string month_name_genitive(double month);    // "января"
std::string month_name_lower(double month);       // "январь"

// The working date back from the current day of the forecast by days
// (forecast_option_slots 1..3: day, month, year).
void working_date_from_slots(Session& s);

// Before the loop: the start of the period, and in the forecast by days the
// defaults of its boxes, the chapter files recreated and the header of 0.doc.
void forecast_period_start(Session& s);

// Top of a pass: the month of the transit chart, the year corrections of the year
// forecast, and in the forecast by days the directed right ascensions, the moment
// of the day and what the day's stages read of its date (the age, the forecast
// year).
void forecast_pass_top(Session& s);

// The equatorial coordinates of the natal points 1..13 and, with the arc of the
// working date, their directed right ascensions 1..16.
void directed_right_ascensions(Session& s);

// The transit chart of the pass into transit_positions and tr.txt; the natal
// chart is put back afterwards.
void transit_chart(Session& s);

// The year forecast's line "Прогноз на ... год" of 0.sol.
void forecast_year_line(Session& s);

// The progressed chart of the day (forecast by days) into progressed_positions,
// at the zone of the day tab; marked in hand (kProgressionStatus), so that the
// progression stage of the day reads it.
void day_progressed_chart(Session& s);

// The "Прогноз методом Соляра:" lines of 1.sol (year forecast, time known).
void solar_method_lines(Session& s);

// The headers of the day in 1.doc, 6.doc, 7.doc and 9.doc, written at the top of
// the day's pass, once its date is taken, so that the day's sentences follow them;
// the channels turn to the new day (begin_forecast_day).
void day_chapter_headers(Session& s);

// The end of a day of the forecast by days: dasha table, the step to the next
// date and the aspect tables of statist_solar.txt.
void end_of_day(Session& s);
// The aspect tables of one day in statist_solar.txt (under the next day's date).
void daily_aspect_tables(Session& s);

// The age in years at a forecast date (months as 1/13 of a year, the birth day as
// 1/365), as the forecast's rules read it.
double age_on(const Session& s, double year, double month);

// A copy of the scores a day's stages start from and add to (SolarScores,
// forecast/forecast_state.h), and the scores put back from a copy.
void keep_solar_scores(const Session& s, SolarScores& scores);
void take_solar_scores(Session& s, const SolarScores& scores);

// Year forecast, time known: the information lines of 14.sol and the boxes of the
// solar-return date.
void astrologer_information(Session& s);
