// Variables of the natal driver: intake, passes, hand-over, zones.
#pragma once

#include <array>
#include <string>

struct NatalDriverState {
    // The birth place: longitude in degrees, east positive (the latitude and the
    // minutes as typed live with the main window's run variables, MainwinState).
    double birth_longitude = 0;
    // The minute of the birth time as typed.
    double birth_minute = 0;

    // Julian day of the birth moment in universal time (universal-time date plus
    // chart_ut_hours / 24): the moment of the natal bodies and the one the houses
    // are computed for.
    double birth_ut_julian_day = 0;

    // Degrees a day of bodies 1..11: the longitude one day after the birth less
    // the longitude at the birth, taken the short way round (-180..180).
    std::array<double, 21> daily_motion{};
    // Bodies 3..16: true while the daily motion is negative.
    std::array<bool, 21> retrograde_flags{};

    // Element of each sign 1..12 (1 fire, 2 water, 3 air, 4 earth).
    std::array<double, 13> element_of_sign{};

    // Sidereal longitude = tropical longitude - ayanamsa, degrees.
    double ayanamsa = 0;
    // The birth date (universal-time date, before a step forward over midnight)
    // for the later stages; its year is kept in birth_year_or_jd and, for the
    // life events measured from this chart, in birth_year_saved.
    double birth_month_saved = 0, birth_day_saved = 0;
    double birth_year_saved = 0;
    // The birth day was stepped back because universal time fell before midnight.
    bool birth_day_stepped_back = false;

    // What the reports say under the birth data, empty when there is nothing to
    // say: a birth time that the clocks of the picked city skipped or showed
    // twice, and the equal houses that stand for the chosen system at a high
    // latitude. The year forecast made from the chart repeats them, the houses'
    // line in the words that name the birth chart among the two charts of its
    // report (radix_house_system_note).
    std::string birth_clock_note, house_system_note, radix_house_system_note;

    // The window of candidate birth times, local decimal hours; the personal
    // horoscope sets the whole day.
    double rectification_window_start = 0, rectification_window_end = 0;

    // Gates of the year forecast that a natal run opens again.
    double forecast_gate_flag = 0, forecast_ran_flag = 0;

    // True once a natal run has gone through all its stages. A run that stopped
    // (a refused date, a table that could not be read, a report file that could
    // not be written) leaves it false, and the forecasts then have no chart.
    bool chart_complete = false;

    // --- The person of the completed chart, for the firdaria -------------------------
    // Name, birth date (day, month, year) and the birth hour as typed, kept when
    // the chart is complete.
    std::string chart_person_name;
    double chart_birth_day = 0, chart_birth_month = 0, chart_birth_year = 0, chart_birth_hour = 0;
};
