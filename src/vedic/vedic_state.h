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

    // --- Vedic strength and the Vedic status of the bodies --------------------------
    // Arrays by chart point 0..13 (slot 14 spare) or by house 1..13; 0 until the
    // strength pass has run.
    using Slots = std::array<double, 15>;
    // The sidereal Ascendant (the Lagna), degrees 0..360.
    double sidereal_ascendant = 0;
    // Start degree 0..330 of the sign of each whole-sign house 1..12; slot 13
    // repeats slot 1.
    Slots vedic_cusp_degrees{};
    // The houses 1..12 counted from the navamsa sign of the Ascendant.
    Slots vedic_navamsa_house_sign{};
    // The sign 1..12 held by the lord of each house 1..12.
    Slots vedic_lord_sign{};
    // Exaltation strength: the deep-debilitation points of the planets 1..7, their
    // arc from them and that arc / 3.
    Slots vedic_debilitation_points{}, vedic_debilitation_distance{}, vedic_exaltation_strength{};
    // Placements in the divisional charts as the start degree of the sign that
    // holds each point: hora (120 Leo or 90 Cancer), drekkana, saptamsa and
    // twelfth part; the navamsa as a sign number.
    Slots vedic_angle_work{}, vedic_drekkana_start{}, vedic_varga_start_b{}, vedic_varga_start_a{};
    Slots vedic_navamsa_sign{};
    // 1 for a point in an angle (houses 1, 4, 7, 10) or a trine (1, 5, 9).
    Slots vedic_kendra_flag{}, vedic_trikona_flag{};
    // The strength components of the planets 1..7 and their total; the
    // directional strength stands beside the total, not in it.
    Slots vedic_kendra_strength{}, vedic_friendship_points{}, vedic_navamsa_points{};
    Slots vedic_position_points{}, vedic_directional_strength{}, vedic_strength_total{};
    // The compound relation of each planet to the lord of its sign in the last
    // divisional chart that rated it ("Bdrug", "DRUZBA", "NEJTR", "VRAZDA", "Bvrag").
    std::array<std::string, 15> vedic_planet_relation{};
    // "combust" for a body too near the Sun.
    std::array<std::string, 15> combust_flags{};

    // --- Vedic reading ------------------------------------------------------------------
    // Favourable indications for the mother, raised and lowered by the reading.
    double mother_welfare_score = 0;
    // Indications of a long nose: the Moon's nakshatra and the rising sign.
    double long_nose_count = 0;
    // The Jaimini atmakaraka (planet 1..7) and the arudha padas (signs 1..12) of
    // houses I, VII and XII; the forecasts read those of the personal horoscope.
    double atmakaraka = 0;
    double arudha_house1 = 0, arudha_house7 = 0, arudha_house12 = 0;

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
};
