/*
 * Sets planet scores in a session, runs the strong-planet readings and checks the sentences,
 * per-planet flags and category counters that come back. Some tests run
 * professions_by_strong_planet, which walks the planets in order and reads those above a
 * threshold; others call one planet's table directly and so bypass the walk. Readings append to
 * one shared text and add to shared counters, and a later reading can depend on an earlier one. A
 * loop over several cases therefore clears what the previous case left before it calls again.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "chart/points.h"
#include "profession/by_planet/professions_by_strong_planet.h"
#include "profession/by_planet/strong_planet_tables.h"
#include "profession/planet_slot.h"
#include "support/session_fixture.h"

namespace {

class StrongPlanet : public SessionFixture {
protected:
    // Hands out a reference into the session, so a test can set an input and read a result through
    // the same accessor; flag and counter work alike.
    double& S(int p) { return s.profession_significance[at(p)]; }
    double& flag(int p) { return s.profession.strong_planet_flags[at(p)]; }
    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    const std::string& buffer() const { return s.report.profession_accumulator; }
    // The leading space and the closing line break are part of the match, so a sentence that
    // merely begins with the same words is not found. Returns npos when absent.
    std::size_t where(const std::string& sentence) const { return buffer().find(" " + sentence + "\r\n"); }
    bool said(const std::string& sentence) const { return where(sentence) != std::string::npos; }
    // Uranus on a sign in aspect to the MC's with Mercury strong: the gate of the
    // electronics rows.
    void open_uranus_electronics() {
        s.natal.aspects_mc_sign[kUranus] = 1;
        s.benefic_points[kMercury] = 11;
        s.natal.essential_dignity_score[kMercury] = 6;
        s.natal.essential_dignity_score[kSaturn] = 5;
    }
};

TEST_F(StrongPlanet, OnlyASignificanceAboveOneTenthGivesAReading) {
    for (auto [venus, read] : {std::pair{0.1, 0.0}, std::pair{0.1000001, 1.0}, std::pair{0.0, 0.0}}) {
        // The cases share one session: without this reset the 1 left by 0.1000001 would still
        // stand when 0.0 expects 0.
        flag(kVenus) = 0;
        S(kVenus) = venus;
        professions_by_strong_planet(s);
        EXPECT_EQ(flag(kVenus), read) << venus;  // marked even when no Venus rule holds
    }
}

TEST_F(StrongPlanet, NoPlanetAboveOneTenthReadsNothing) {
    for (int p = kSun; p <= kNeptune; ++p) S(p) = 0.1;
    S(kPluto) = 5;  // Pluto shares the Mars reading, but the walk stops at Neptune
    professions_by_strong_planet(s);
    EXPECT_EQ(buffer(), "");
    // The value-initialised array is all zeros, so one comparison covers the whole set of flags.
    EXPECT_EQ(s.profession.strong_planet_flags, (std::array<double, 11>{}));
    EXPECT_EQ(counter(category_counter_intellectual), 0);  // Uranus would add 1 whatever it found
}

TEST_F(StrongPlanet, ReadingsComeInPlanetOrderAndLaterOnesSeeEarlierCounters) {
    // Mars: the veterinarian.
    s.person_sex = 1;
    s.profession.profession_significator = kMars;
    s.natal.alcocoden_planet = Var(5.0);
    s.aphetic_status[kMars] = 76;
    auto& hpc = s.profession.house_pair_contacts;
    // The index is the first house times 100 plus the second: 309 is the pair III and IX, 310 is
    // III and X, 312 is III and XII.
    hpc[309] = 2, hpc[310] = 5, hpc[312] = 2;
    S(kMoon) = 0.05;
    S(kMars) = 0.5;
    // Uranus: the electronics engineer, by the second significator.
    s.profession.significator_ranks[2] = kUranus;
    // The electronics sentence needs a year after 1940; 1940 itself is refused, as
    // UranusTableGateAndItsLastRow shows.
    s.work_year = 1950;
    open_uranus_electronics();
    S(kUranus) = 0.5;
    professions_by_strong_planet(s);
    // Both sentences must be present before their places are compared: a missing one gives npos,
    // the largest size_t, and the comparison below could then pass by accident.
    ASSERT_TRUE(said("Ветеринар "));
    ASSERT_TRUE(said("Электронщик.")) << buffer();
    EXPECT_LT(where("Ветеринар "), where("Электронщик."));
    EXPECT_EQ(counter(category_counter_intellectual), 1);
    EXPECT_EQ(flag(kMars), 1);
}

TEST_F(StrongPlanet, UranusReadingClosesTheHealerToNeptune) {
    s.profession.profession_significator = kNeptune;
    s.karmic_status[kUranus] = 7;  // N6
    s.aphetic_status[kUranus] = 81, s.aphetic_status[kPluto] = 56;
    s.natal.supporting_sum[kUranus] = 9;  // N7
    S(kNeptune) = 0.5;
    // Uranus is walked before Neptune. At 0.5 it is read and raises the intellectual counter,
    // which shuts out the healer; at 0.1 it is skipped and the healer is given.
    for (auto [uranus, healer] : {std::pair{0.5, false}, std::pair{0.1, true}}) {
        s.report.profession_accumulator.clear();
        // Otherwise the count from the first case would also refuse the healer in the second.
        counter(category_counter_intellectual) = 0;
        S(kUranus) = uranus;
        professions_by_strong_planet(s);
        EXPECT_EQ(said("Целитель,маг,колдун,экстрасенс и т.п. или увлечение эзотерикой."), healer) << uranus;
    }
}

TEST_F(StrongPlanet, MarsReadingOnlyWhileNotYetGiven) {
    s.profession.profession_significator = kMars;
    s.natal.alcocoden_planet = Var(5.0);
    s.aphetic_status[kMars] = 76;
    auto& hpc = s.profession.house_pair_contacts;
    hpc[309] = 2, hpc[310] = 5, hpc[312] = 2;
    S(kMoon) = 0.05;
    // A flag already at 1 suppresses the sentence; either way the flag is 1 afterwards.
    for (auto [given, said_it] : {std::pair{0.0, true}, std::pair{1.0, false}}) {
        s.report.profession_accumulator.clear();
        flag(kMars) = given;
        strong_planet_mars_professions(s);
        EXPECT_EQ(said("Ветеринар "), said_it) << given;
        EXPECT_EQ(flag(kMars), 1);
    }
}

TEST_F(StrongPlanet, FlightAttendantOnlyOnTheFalseSideOfTheChoice) {
    S(kMars) = 1.01;  // rows SM5 open; 1 exactly with Mercury at 1.2 would end the table
    s.profession.profession_significator = kVenus;
    s.aphetic_status[kVenus] = 91;
    s.karmic_status[kUranus] = 4.1;
    s.benefic_points[kVenus] = 21;
    s.natal.essential_dignity_score[kVenus] = 2.1;
    // A woman with Mars at 1.01 gets the sentence, a man with the same chart does not, and neither
    // does a woman once Mars is exactly 1.
    for (auto [sex, mars, said_it] : {std::tuple{2.0, 1.01, true}, std::tuple{1.0, 1.01, false},
                                      std::tuple{2.0, 1.0, false}}) {
        s.report.profession_accumulator.clear();
        s.person_sex = sex;
        S(kMars) = mars;
        S(kMercury) = 1.2;
        // The Mars table gives nothing while its flag is set, so a mark left by one case would
        // silence the next.
        flag(kMars) = 0;
        strong_planet_mars_professions(s);
        EXPECT_EQ(said("Cтюардесса."), said_it) << sex << " " << mars;
    }
}

TEST_F(StrongPlanet, UranusTableGateAndItsLastRow) {
    s.person_sex = 1;
    s.profession.profession_significator = kUranus;
    open_uranus_electronics();
    // The year decides the sentence alone: at 1940 it is missing, yet the counter still rises.
    // Mercury as anareta (3) shuts the whole table, so neither happens.
    for (auto [anareta, year, electronics, intellectual] :
         {std::tuple{0.0, 1941.0, true, 1.0}, std::tuple{0.0, 1940.0, false, 1.0},
          std::tuple{3.0, 1941.0, false, 0.0}}) {
        s.report.profession_accumulator.clear();
        counter(category_counter_intellectual) = 0;
        s.natal.anareta_planet = Var(anareta);
        s.work_year = year;
        strong_planet_uranus_professions(s);
        EXPECT_EQ(said("Электронщик."), electronics) << anareta << " " << year;
        EXPECT_EQ(counter(category_counter_intellectual), intellectual) << anareta << " " << year;
    }
}

TEST_F(StrongPlanet, MechanicalArtsForAFieryAscendant) {
    s.person_sex = 1;
    s.profession.action_lord_score[kVenus] = 0.5;     // SV4.1
    s.profession.profession_significator = kMercury;  // SV4.2
    s.natal.natal_cusp_classic_ruler[4] = kMoon;      // SV4.4
    s.aphetic_status[kMoon] = 59;
    s.natal.essential_dignity_score[kSaturn] = 3.5;  // SV4.5, second set
    s.aphetic_status[kVenus] = 100;
    s.aphetic_status[kMars] = 61;
    s.benefic_points[kVenus] = 4;
    s.profession.house_pair_contacts[310] = 1;
    s.benefic_points[kMercury] = 3;  // SV4.6 for a man
    s.profession.house_pair_contacts[309] = 2;
    // Signs are 30 degrees wide, so the values probe their edges: 0 opens Aries, 119.9 ends
    // Cancer, 120 opens Leo, 269.9 ends Sagittarius, 270 opens Capricorn and 359.9 ends Pisces.
    for (auto [ascendant, fiery] : {std::pair{0.0, true}, std::pair{119.9, false}, std::pair{120.0, true},
                                    std::pair{269.9, true}, std::pair{270.0, false}, std::pair{359.9, false}}) {
        s.report.profession_accumulator.clear();
        counter(category_counter_creative) = 0;
        s.natal_cusps[1] = ascendant;
        strong_planet_venus_professions(s);
        EXPECT_EQ(said("Склонность к механическим искусствам,работе с металлами."), fiery) << ascendant;
        // Unlike the intellectual count of the Uranus table, this one rises just when the sentence
        // is given.
        EXPECT_EQ(counter(category_counter_creative), fiery ? 1 : 0) << ascendant;
    }
}

TEST_F(StrongPlanet, JupiterMarksAManOnly) {
    for (auto [sex, marked] : {std::pair{1.0, 1.0}, std::pair{2.0, 0.0}}) {
        flag(kJupiter) = 0;
        s.person_sex = sex;
        strong_planet_jupiter_professions(s);
        EXPECT_EQ(flag(kJupiter), marked) << sex;
    }
}

}  // namespace
