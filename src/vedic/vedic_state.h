// Run state of the Vedic stages.
#pragma once

#include <array>
#include <string>

#include "common/var.h"

struct VedicState {
    // Counts of benefic and malefic Vedic aspects to houses 1..12 (Vedic strength).
    std::array<double, 13> vedic_benefic_aspect_count{}, vedic_malefic_aspect_count{};
    // The sign of each sidereal whole-sign house 1..12, counted from the sign of the
    // sidereal Ascendant (slot 2 the second house); 0 until the Vedic strength
    // stage has run.
    std::array<double, 15> vedic_house_sign{};

    // --- Nakshatras and period systems -----------------------------------------------
    // The 27 nakshatras by number 1..27; slot 28 repeats the first one's lord at the
    // end of the zodiac (start 360, lord Ketu, 7 years left as years); slots 0 and
    // 29 stay empty. Built by each personal horoscope, read by the forecasts.
    std::array<double, 30> nakshatra_start_longitude{};
    std::array<std::string, 30> nakshatra_name{};
    std::array<double, 30> nakshatra_lord{};
    std::array<double, 30> nakshatra_period_days{};
    // The nakshatra 1..27 of each Vedic body 1..13 by chart point, and the Moon's.
    std::array<double, 29> body_nakshatra{};
    double moon_nakshatra = 0;

    // The Vimshottari years of each lord by chart point, and five sixths of them.
    std::array<double, 14> dasha_years_by_planet{}, dasha_year_sixths{};
    // Lengths in days of the antar periods (0..8) of the maha period being listed,
    // of the pratyantars (1..9) of the antar being listed and of the sukshmas
    // (1..9) of the pratyantar being listed.
    std::array<double, 21> antar_period_days{}, pratyantar_period_days{};
    std::array<double, 27> sukshma_period_days{};
    // The period being listed: its lords, and the nakshatra and position of the
    // pratyantar and sukshma lords.
    double maha_lord = 0, antar_lord = 0, pratyantar_lord = 0;
    double pratyantar_nakshatra_index = 0, pratyantar_position = 0;
    double sukshma_nakshatra_index = 0, sukshma_lord = 0, sukshma_position = 0;
    // 2 once the running gate met a pratyantar starting after the forecast year.
    double dasha_search_done = 0;
    // The lords in force at the forecast date, by chart point. The pratyantar lord
    // stays unset (not 0) until a sukshma table sets it.
    double forecast_maha_lord = 0, forecast_antar_lord = 0;
    Var forecast_pratyantar_lord;
    // Inputs of the Vedic readings that their own stages fill in.
    double arudha_house12 = 0, long_nose_count = 0;
};
