// The slots of chart_state, the record of the current run (elements 0..132).
//
// Every slot the program uses has its name here; the code indexes chart_state by
// these names only. A slot no stage has written reads as unset.
#pragma once

#include <array>

#include "chart/points.h"
#include "common/var.h"

using ChartStateRecord = std::array<Var, 133>;

// The values of the mode flags the session keeps beside chart_state
// (core/session.h); those of forecast_mode, the kinds of forecast, are named in
// astro/astro_state.h, as the astronomy library takes them too.
// person_sex holds a sex_code:
inline constexpr double kMale = 1;
inline constexpr double kFemale = 2;
// birth_time_unknown:
inline constexpr double kBirthTimeKnown = 0;
inline constexpr double kBirthTimeUnknown = 1;

// Slots 1..12: the body exalted in sign 1..12, as the dignity step records it.
constexpr int exaltation_ruler_slot(int sign) { return sign; }

// The search day of the solar return before its last step back.
inline constexpr int kSolarSearchDayBeforeStep = 24;
// The working month and year at the start of a forecast.
inline constexpr int kForecastStartMonth = 26;
inline constexpr int kForecastStartYear = 27;

// The birth time and date as typed (the hour is 12 when none was typed).
inline constexpr int kBirthMinute = 32;
inline constexpr int kBirthHour = 33;
inline constexpr int kBirthDay = 34;
inline constexpr int kBirthMonth = 35;
inline constexpr int kBirthYear = 36;

// The forecast place as typed: longitude and latitude degrees, their minutes.
inline constexpr int kForecastLongitudeDegrees = 39;
inline constexpr int kForecastLatitudeDegrees = 40;
inline constexpr int kForecastLongitudeMinutes = 41;
inline constexpr int kForecastLatitudeMinutes = 42;
// The whole hour of the forecast moment.
inline constexpr int kForecastWholeHour = 43;
// The id of the last chosen city.
inline constexpr int kLastCityId = 44;

// The month, year and day of the date being computed.
inline constexpr int kComputedMonth = 51;
inline constexpr int kComputedYear = 52;
inline constexpr int kComputedDay = 53;

// 2 once the aspect strengths of a forecast have run.
inline constexpr int kAspectStrengthsDone = 54;
// RAMC and sidereal-time base of the last house computation.
inline constexpr int kRamc = 59;
// progression_status_flag: the mark of the progression stage, 99 once the
// progressed chart in hand needs no new computation (forecast/progressions/
// secondary_progression.h says who sets it).
inline constexpr int kProgressionStatus = 62;
inline constexpr int kSiderealTimeBase = 63;
// professions_given_flag: 1 once a planet's own profession list was given in a
// profession analysis (set by the professions of the alcocoden, never cleared).
inline constexpr int kProfessionsGivenFlag = 67;

// Day, year and month of the target date of the progressions.
inline constexpr int kTargetDay = 69;
inline constexpr int kTargetYear = 70;
inline constexpr int kTargetMonth = 71;

// 1 on every pass of the forecast by days after the first.
inline constexpr int kLaterDayPass = 74;
// The day-box lock: 1 once the working day has been stepped back into another
// month, so that the month box no longer speaks for the date.
inline constexpr int kDayBoxLock = 77;
// Copies of the transit totals of the aspect strengths.
inline constexpr int kTransitAfflictionTotal = 78;
inline constexpr int kTransitToNatalSupportTotal = 82;
inline constexpr int kTransitToNatalAfflictionTotal = 83;
// The age at the forecast date (year forecast).
inline constexpr int kAgeAtForecast = 80;
// forecast_pass: which pass of the forecast runs.
inline constexpr int kForecastPass = 85;
// The forecast date as a fractional year (year + month / 13 + day / 365).
inline constexpr int kForecastFractionalYear = 86;
// birth_time_accuracy: how closely the birth time is known (the option chosen
// beside the hour box).
inline constexpr int kBirthTimeAccuracy = 88;
inline constexpr double kBirthTimeToTheMinute = 8;
inline constexpr double kBirthTimeToAnHour = 0;  // to half an hour or an hour
inline constexpr double kBirthTimeToHours = 3;   // to two or three hours, or not at all
// The last line of the profession chapter.
inline constexpr int kLastProfessionLine = 96;
// The minute of the birth time a rectification found (local time).
inline constexpr int kRectifiedMinute = 97;

// The natal positions saved for the drivers to put back: 100 + point for the
// Sun to Pluto and the points 12 to 16 (Point), Chiron in 121.
constexpr int saved_position_slot(int point) { return point == 11 ? 121 : 100 + point; }
// Mars at the birth once more, for its daily motion.
inline constexpr int kMarsAtBirth = 129;

// chart_run_kind: 2 a rectification run, 9 a forecast.
inline constexpr int kRunKind = 130;
inline constexpr double kRunKindRectification = 2;
inline constexpr double kRunKindForecast = 9;
// The year of the solar return as the year box gave it.
inline constexpr int kSolarYear = 131;
// The chart-drawing switch of the square chart control; 9 keeps it blank.
inline constexpr int kSquareChartSwitch = 132;
