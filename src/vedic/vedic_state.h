// Run state of the Vedic stages.
#pragma once

#include <array>
#include <string>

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
};
