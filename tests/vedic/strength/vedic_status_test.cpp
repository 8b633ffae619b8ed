// The Vedic status of the bodies: house-position points, combustion, the status
// words with their statist.txt lines, and the Vedic aspects on the houses.
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "common/numbers.h"
#include "support/session_fixture.h"
#include "vedic/strength/vedic_status.h"
#include "vedic/strength/vedic_strength.h"

namespace {

class VedicStatusTest : public SessionFixture {
protected:
    VedicStatusTest() {
        const char* names[] = {"", "Солнце  ", "Луна    ", "Меркурий", "Венера  ", "Марс    ", "Юпитер  ",
                               "Сатурн  ", "Уран    ", "Нептун  ", "Плутон  ", "Хирон   ", "Раху    ", "Кету    "};
        for (int b = 1; b <= 13; ++b) s.planet_names[b] = names[b];
        s.natal_cusps[1] = 5;  // Aries rising, ayanamsa 0
        place_all(5);
    }
    // Tropical and sidereal longitude alike (ayanamsa 0).
    void place(int body, double longitude) {
        s.natal_positions[body] = longitude;
        s.sidereal_longitudes[body] = longitude;
    }
    void place_all(double longitude) {
        for (int b = 0; b <= 13; ++b) place(b, longitude);
    }
    void run() {
        flush_report_files(s);
        delete_report_file(s, "statist.txt");
        vedic_strength_driver(s);
    }
    // The malefic points of a body as its statist.txt line gave them.
    double malefic_in_statist(int body) {
        const std::string line = lines("statist.txt").at(body - 1);
        const auto at = line.find("Пагубности = ");
        return num::lenient(line.substr(at + std::string("Пагубности = ").size()));
    }
};

TEST_F(VedicStatusTest, HousePositionPointsOfTheTwelveSigns) {
    for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[h] = h;
    const int rulers[] = {0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6};
    for (int sign = 1; sign <= 12; ++sign) vedic_house_position_points(s, sign, rulers[sign]);
    const double benefic[] = {0, 2, 2, 0, 2, 3, 2, 3};
    const double malefic[] = {0, 0, 0, 4, 1, 3, 3, 1};
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(s.benefic_points[p], benefic[p]) << p;
        EXPECT_EQ(s.malefic_points[p], malefic[p]) << p;
    }
    // A sign that no house holds adds nothing.
    vedic_house_position_points(s, 0, kSun);
    vedic_house_position_points(s, 13, kSun);
    vedic_house_position_points(s, 2.5, kSun);
    EXPECT_EQ(s.benefic_points[kSun], 2);
    EXPECT_EQ(s.malefic_points[kSun], 0);
    add_malefic_point(s, kNorthNode);
    add_malefic_point(s, kNorthNode);
    EXPECT_EQ(s.malefic_points[kNorthNode], 2);
    EXPECT_THROW(vedic_house_position_points(s, 1, 19), std::out_of_range);
    EXPECT_THROW(add_malefic_point(s, 21), std::out_of_range);
    EXPECT_THROW(add_malefic_point(s, -1), std::out_of_range);
}

TEST_F(VedicStatusTest, CombustionOrbs) {
    struct Case {
        int body;
        double separation;
        bool retrograde, combust;
    };
    const Case cases[] = {
        // clang-format off
        {kMercury, 13.5, false, true}, {kMercury, 13.5, true, false}, {kVenus, 10, false, true},
        {kVenus, 10, true, false},     {kMoon, 12, false, true},      {kMoon, 12.01, false, false},
        {kMars, 17, false, true},      {kJupiter, 11.5, false, false}, {kSaturn, 16, false, true},
        // clang-format on
        {kSaturn, 355, false, true},  // 5 degrees the short way
        // Each orb's end: the orb itself is combust, a hundredth beyond is not.
        // clang-format off
        {kMercury, 14, false, true},   {kMercury, 14.01, false, false}, {kMercury, 13, true, true},
        {kVenus, 10.01, false, false}, {kVenus, 9, true, true},         {kMars, 17.01, false, false},
        {kJupiter, 11, false, true},   {kSaturn, 16.01, false, false},  {kSaturn, 343.99, false, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        place_all(200);
        place(kSun, 0);
        place(c.body, c.separation);
        s.natal.retrograde_flags = {};
        s.natal.retrograde_flags[c.body] = c.retrograde;
        s.vedic.combust_flags = {};
        s.vedic_status_code = {};
        run();
        EXPECT_EQ(s.vedic.combust_flags[c.body], c.combust ? "combust" : "") << c.body << " " << c.separation;
    }
}

// A combust Saturn keeps the word "PAG" that combustion gave it even with more
// benefic points, and turns it into "PAG-" with fewer; a hundredth beyond the
// orb the balance alone decides.
TEST_F(VedicStatusTest, CombustSaturnKeepsItsWord) {
    // clang-format off
    const struct {
        double ascendant, sun, separation;
        const char* word;
    } cases[] = {
        // Taurus rising: benefic 27, malefic 13 (10 if not combust).
        {35, 190, 16, "PAG"}, {35, 190, 16.01, "BL"},
        // Aries rising: benefic 9, malefic 14 (11 if not combust).
        {5, 100, 16, "PAG-"}, {5, 100, 16.01, "PAG"},
    };
    // clang-format on
    for (const auto& c : cases) {
        s.natal_cusps[1] = c.ascendant;
        place_all(200);
        place(kSun, c.sun);
        place(kSaturn, c.sun + c.separation);
        s.vedic.combust_flags = {};
        s.vedic_status_code = {};
        run();
        EXPECT_EQ(s.vedic_status_code[kSaturn], c.word) << c.ascendant << " " << c.separation;
    }
}

TEST_F(VedicStatusTest, LateLunarDayAfflictsTheMoon) {
    place_all(200);
    place(kSun, 0);
    place(kMoon, 100);
    s.natal.lunar_day = 23;
    run();
    const double late = s.malefic_points[kMoon];
    s.natal.lunar_day = 10;
    run();
    const double early = s.malefic_points[kMoon];
    s.natal.lunar_day = 16;
    run();
    const double middle = s.malefic_points[kMoon];
    // +5 from the lunar day itself; an afflicted Moon may draw more as the lord
    // of house IV.
    EXPECT_GE(late - early, 5);
    EXPECT_GE(middle - early, 1);
    EXPECT_LT(middle, late);
    // The steps come after day 15 and after day 22.
    s.natal.lunar_day = 15;
    run();
    EXPECT_EQ(s.malefic_points[kMoon], early);
    s.natal.lunar_day = 22;
    run();
    EXPECT_EQ(s.malefic_points[kMoon], middle);
}

TEST_F(VedicStatusTest, StatistLinesOfTheThirteenBodies) {
    run();
    const auto l = lines("statist.txt");
    ASSERT_EQ(l.size(), 13u);
    // Uranus .. Chiron take no points and are benefic.
    EXPECT_EQ(l[7], "Уран    BL Благотворности =  0 Пагубности =  0 ");
    EXPECT_EQ(l[10], "Хирон   BL Благотворности =  0 Пагубности =  0 ");
    const std::regex shape(".*(BL|PAG|PAG-) Благотворности = ( |-)[0-9]+ Пагубности = ( |-)[0-9]+ ");
    for (int b = 1; b <= 13; ++b) {
        SCOPED_TRACE(l[b - 1]);
        EXPECT_TRUE(std::regex_match(l[b - 1], shape));
        EXPECT_NE(l[b - 1].find(s.vedic_status_code[b] + " Благотворности = " + num::report_item(s.benefic_points[b])),
                  std::string::npos);
    }
    // Each word follows the balance, but the words of the Moon and Mercury were
    // fixed at the combustion step (all bodies stand together here, within every orb).
    for (int b : {kVenus, kMars, kJupiter, kSaturn}) EXPECT_EQ(s.vedic.combust_flags[b], "combust");
}

TEST_F(VedicStatusTest, AspectsOnTheHousesWithTheBirthTimeKnown) {
    // Aries rising; every body at 5 Aries but Saturn in Cancer.
    place(kSaturn, 95);
    run();
    const double malefic[] = {0, 2, 0, 1, 4.25, 2, 2, 4.75, 4.75, 2, 2, 0.75, 0.5};
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(s.vedic.vedic_malefic_aspect_count[h], malefic[h]) << h;
    // Saturn's 10th sign holds the Moon, Mars's 4th holds Saturn: one malefic
    // point each, after the statist lines were written.
    EXPECT_EQ(s.malefic_points[kMoon], malefic_in_statist(kMoon) + 1);
    EXPECT_EQ(s.malefic_points[kSaturn], malefic_in_statist(kSaturn) + 1);
    // Jupiter's 5th and 9th signs: 1 for its special aspect, 1 of its own.
    EXPECT_DOUBLE_EQ(s.vedic.vedic_benefic_aspect_count[5], 2 + 3 * 0.5);
}

TEST_F(VedicStatusTest, AspectsOnTheHousesWithoutTheBirthTime) {
    s.birth_time_unknown = 1;
    place(kSaturn, 95);
    run();
    EXPECT_DOUBLE_EQ(s.vedic.vedic_malefic_aspect_count[1], 1);
    EXPECT_DOUBLE_EQ(s.vedic.vedic_malefic_aspect_count[4], 3.25);
    EXPECT_EQ(s.malefic_points[kMoon], malefic_in_statist(kMoon));
    EXPECT_DOUBLE_EQ(s.vedic.vedic_benefic_aspect_count[5], 1 + 3 * 0.5);
}

TEST_F(VedicStatusTest, MoonsSeventhSignAspectIsBeneficOnlyWhenItsWordIsBL) {
    // Moon far from everything (no company, not combust), day 1: its word "BL".
    place_all(200);
    place(kSun, 0);
    place(kMoon, 100);
    s.natal.lunar_day = 1;
    run();
    ASSERT_EQ(s.vedic_status_code[kMoon], "BL");
    const double with_moon = s.vedic.vedic_benefic_aspect_count[10];  // 7th from Cancer
    const double marriage = s.natal.life_score_marriage, troubles = s.natal.life_score_marriage_troubles;
    s.vedic = VedicState{};
    s.natal.lunar_day = 25;  // +5 malefic: afflicted
    run();
    ASSERT_NE(s.vedic_status_code[kMoon], "BL");
    EXPECT_DOUBLE_EQ(with_moon - s.vedic.vedic_benefic_aspect_count[10], 1);
    // The marriage scores: a "BL" Moon adds 3 to the marriage, any other word 2
    // (3 more for "PAG-") to its troubles; the Moon's points move them further.
    EXPECT_GE(marriage - s.natal.life_score_marriage, 3);
    EXPECT_GE(s.natal.life_score_marriage_troubles - troubles, s.vedic_status_code[kMoon] == "PAG-" ? 5 : 2);
}

}  // namespace
