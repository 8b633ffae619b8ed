#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "natal/natal_session.h"
#include "natal/tables/point_table.h"
#include "profession/significance/house_bonus.h"

namespace {

const char* const kNames[21] = {"Asc", "Su", "Mo", "Me", "Ve", "Ma", "Ju", "Sa", "Ur", "Ne", "Pl",
                                "Ch", "NN", "SN", "Se", "Li", "Pr", "", "MC", "", ""};

// Equal cusps from 0 Aries; the planets in signs whose rulers are worked out by
// hand in the tests below. sun_longitude decides the sect (200: house VII, day).
std::unique_ptr<NatalSession> chart(double sun_longitude, bool time_known = true) {
    auto run = make_natal_session();
    Session& s = run->s;
    for (int i = 0; i <= 20; ++i) s.planet_names[i] = kNames[i];
    for (int i = 1; i <= 13; ++i) s.natal_cusps[i] = 30.0 * ((i - 1) % 12);
    const double planets[8] = {0, sun_longitude, 45, 95, 160, 212, 250, 305};
    for (int p = 1; p <= 7; ++p) s.natal_positions[p] = planets[p];
    s.natal_positions[0] = 0;
    s.natal_positions[18] = 270;
    s.birth_time_unknown = time_known ? 0 : 1;
    return run;
}

TEST(PointTable, DayChartRowsAndOwnDignities) {
    auto run = chart(200, false);
    Session& s = run->s;
    for (int p = 1; p <= 7; ++p) s.aphetic_status[p] = 10;
    natal_point_table(s);

    EXPECT_EQ(s.natal.day_birth_flag, 1);
    // planet, triplicity ruler, face ruler, term ruler.
    EXPECT_EQ(s.form.Text82.text,
              "Su   Sa       Ju   Me      \r\n"
              "Mo   Ve       Mo   Ju      \r\n"
              "Me   Ve       Ve   Ma      \r\n"
              "Ve   Ve       Ve   Ve      \r\n"
              "Ma   Ve       Ma   Ma      \r\n"
              "Ju   Su       Mo   Ve      \r\n"
              "Sa   Sa       Ve   Sa      \r\n");
    const double own[8] = {0, 0, 1, 0, 6, 3, 0, 5};
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(s.aphetic_status[p], 10 + own[p]) << p;
        EXPECT_EQ(s.natal.essential_dignity_score[p], own[p]) << p;
    }
    // Venus in Virgo 10: triplicity 3, term 1, face 2 at its own entry.
    EXPECT_EQ(s.natal.almuten_points_venus[4], 6);
    EXPECT_EQ(s.natal.almuten_points_moon[6], 1);                 // term of Jupiter
    EXPECT_EQ(s.natal.almuten_points_moon[2], 2);                 // its own face
    EXPECT_EQ(s.natal.almuten_points[4], 3 + 4 + 6 + 3 + 2 + 1);  // Moon .. Saturn
    EXPECT_EQ(std::accumulate(s.natal.almuten_points.begin(), s.natal.almuten_points.end(), 0.0), 7 * 6);
    EXPECT_EQ(s.natal.term_ruler_name[7], "Sa");
    EXPECT_EQ(s.natal.face_ruler_name[1], "Ju");

    // An untimed chart gets no Ascendant, MC or cusp rows and no career marks.
    for (double v : s.natal.almuten_points_asc) EXPECT_EQ(v, 0);
    for (double v : s.natal.almuten_points_mc) EXPECT_EQ(v, 0);
    EXPECT_EQ(s.natal.career_ruler_slots[20], 0);
    for (double v : s.profession_significance) EXPECT_EQ(v, 0);
    // The cusp triplicity rulers are found all the same (by day).
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[2], 4);
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[3], 7);
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[5], 1);
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[0], 0);
}

TEST(PointTable, TimedChartAddsAnglesCuspRowsAndTheCareerRuler) {
    auto run = chart(200);
    Session& s = run->s;
    s.form.Text82.text = "old";
    s.form.Text83.text = "old";
    natal_point_table(s);

    const std::string t = s.form.Text82.text;
    EXPECT_EQ(t.rfind("Asc   Su       Ma   Ju      \r\nSu   Sa       Ju   Me      \r\n", 0), 0u) << t;
    const std::string blanks = std::string(45, ' ') + "\r\n";
    const std::string tail =
        "MC   Ve       Ju   Ve      \r\n"
        "куспид 2д Ve" +
        blanks + "куспид 3д Sa" + blanks + "куспид 4д Ve" + blanks +
        "куспид 5д Su" + blanks + "куспид 6д Ve" + blanks + "куспид 7д Sa" + blanks +
        "куспид 8д Ve" + blanks + "куспид 9д Su" + blanks + "куспид 11д Sa" + blanks +
        "куспид 12д Ve" + blanks;
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
    EXPECT_EQ(s.form.Text83.text, "");

    // The MC's triplicity ruler (Venus, earth by day) is the career ruler; the
    // ruler of cusp II (Venus again) adds its own tenth.
    EXPECT_EQ(s.natal.career_ruler_slots[4], 4);
    EXPECT_EQ(s.natal.career_ruler_slots[20], 4);
    EXPECT_NEAR(s.profession_significance[4], 0.2, 1e-12);
    EXPECT_EQ(std::accumulate(s.natal.almuten_points_asc.begin(), s.natal.almuten_points_asc.end(), 0.0), 6);
    EXPECT_EQ(s.natal.almuten_points_mc[4], 4);  // triplicity and term of Venus
}

TEST(PointTable, NightChartUsesTheNightRulers) {
    auto run = chart(20);  // the Sun in house I
    Session& s = run->s;
    natal_point_table(s);
    EXPECT_EQ(s.natal.day_birth_flag, 0);
    // Moon in Taurus rules earth by night: its own triplicity and its own face.
    EXPECT_EQ(s.natal.essential_dignity_score[2], 3 + 1);
    // Mars in Scorpio 2: night ruler of water, its own term and face.
    EXPECT_EQ(s.natal.essential_dignity_score[5], 6);
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[0], 6);   // Ascendant in Aries: Jupiter
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[1], 6);   // Sun in Aries
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[18], 2);  // MC in Capricorn: Moon
    // Entries 2..12 hold the cusps' night rulers, not the planets'.
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[2], 2);
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[3], 3);
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[4], 5);
    EXPECT_EQ(s.natal.triplicity_ruler_by_point[5], 6);
    // The night ruler of the last cusp (XII in Pisces: Mars) stays the current one.
    EXPECT_EQ(s.natal.current_triplicity_ruler, 5);
    EXPECT_EQ(s.natal.career_ruler_slots[20], 2);
}

TEST(PointTable, PositionsAreRoundedWrittenAndTakenSidereally) {
    auto run = chart(200);
    Session& s = run->s;
    for (int k = 3; k <= 10; ++k) s.chart_state[saved_position_slot(k)] = 100.0 + k;
    s.natal_positions[3] = 999;      // restored from chart_state
    s.natal_positions[1] = 0.03125;  // exactly halfway at 4 decimals: to even
    s.natal_positions[2] = 12.345678;
    s.natal_positions[12] = 15;
    s.natal_positions[13] = 195;
    s.natal_positions[17] = 0;
    s.natal_cusps[10] = 5;  // MC in Aries
    s.natal.ayanamsa = 23.5;
    run->folder.write("pl.txt", "old\r\n");
    natal_point_positions(s);

    const auto pl = run->lines("pl.txt");
    ASSERT_EQ(pl.size(), 21u);
    EXPECT_EQ(pl[1], "0.0312");
    EXPECT_EQ(pl[2], "12.3457");
    EXPECT_EQ(pl[3], "103");
    EXPECT_EQ(pl[17], "0");
    EXPECT_EQ(pl[18], "270");
    EXPECT_EQ(s.natal_positions[1], 0.0312);
    EXPECT_EQ(s.natal_positions[2], 12.3457);
    EXPECT_EQ(s.natal_positions[10], 110);

    EXPECT_NEAR(s.sidereal_longitudes[1], 0.0312 - 23.5 + 360, 1e-9);
    EXPECT_NEAR(s.sidereal_longitudes[3], 79.5, 1e-9);
    EXPECT_EQ(s.natal.sidereal_sign_sun, 12);
    EXPECT_EQ(s.natal.sidereal_sign_mercury, 3);
    EXPECT_EQ(s.natal.sidereal_sign_rahu, 12);
    EXPECT_EQ(s.natal.sidereal_sign_ketu, 6);
}

TEST(PointTable, SiderealLongitudesOfAnEarlyBirthStayInsideTheCircle) {
    auto run = chart(200);
    Session& s = run->s;
    for (int k = 3; k <= 10; ++k) s.chart_state[saved_position_slot(k)] = 100.0;
    s.natal_positions[1] = 359.5;  // with a negative ayanamsa it passes 360
    s.natal_positions[2] = 358;
    s.natal_positions[12] = 0;
    s.natal.ayanamsa = (100 - 300) * 50.3333 / 3600;  // a birth in the year 100
    natal_point_positions(s);

    for (int i = 0; i <= 13; ++i) {
        EXPECT_GE(s.sidereal_longitudes[i], 0) << i;
        EXPECT_LT(s.sidereal_longitudes[i], 360) << i;
    }
    EXPECT_NEAR(s.sidereal_longitudes[1], 359.5 + 200 * 50.3333 / 3600 - 360, 1e-9);
    EXPECT_NEAR(s.sidereal_longitudes[2], 358 + 200 * 50.3333 / 3600 - 360, 1e-9);
    EXPECT_EQ(s.natal.sidereal_sign_sun, 1);
    EXPECT_EQ(s.natal.sidereal_sign_moon, 1);
    EXPECT_EQ(s.natal.sidereal_sign_rahu, 1);
}

TEST(PointTable, AspectsToTheMcBySign) {
    auto run = chart(200);
    Session& s = run->s;
    s.natal_cusps[10] = 5;  // Aries
    const struct {
        int body;
        double longitude;
        int aspected;
    } cases[] = {
        // clang-format off
        {1, 35, 0},  {2, 65, 1},  {3, 95, 1},  {4, 125, 1}, {5, 155, 0},  {6, 185, 1},
        {7, 215, 0}, {8, 245, 1}, {9, 275, 1}, {10, 305, 1}, {11, 335, 0}, {12, 10, 0},
        // clang-format on
    };
    for (const auto& c : cases) s.natal_positions[c.body] = c.longitude;
    for (int k = 3; k <= 10; ++k) s.chart_state[saved_position_slot(k)] = s.natal_positions[k];
    s.natal.aspects_mc_sign[12] = 1;  // never cleared
    natal_point_positions(s);
    for (const auto& c : cases)
        if (c.body != 12) {
            EXPECT_EQ(s.natal.aspects_mc_sign[c.body], c.aspected) << c.body;
        }
    EXPECT_EQ(s.natal.aspects_mc_sign[12], 1);
}

TEST(PointTable, SignsOfPointsAndElements) {
    auto run = chart(200);
    Session& s = run->s;
    s.natal_positions[8] = 360;
    natal_point_signs(s);
    EXPECT_EQ(s.natal.sign_of_point[0], 1);
    EXPECT_EQ(s.natal.sign_of_point[1], 7);
    EXPECT_EQ(s.natal.sign_of_point[8], 1);
    EXPECT_EQ(s.natal.sign_of_point[18], 10);
    const double elements[17] = {0, 1, 2, 3, 4, 1, 1, 4, 3, 2, 2, 3, 4, 4, 2, 2, 4};
    for (int b = 1; b <= 16; ++b) EXPECT_EQ(s.natal.element_of_body[b], elements[b]) << b;
}

}  // namespace

namespace {

// The house finder on the session: a plain lookup, and the profession bonus pass
// fed from the session's own profession and career values.
TEST(PointTable, HouseFinderTakesItsBonusInputsFromTheSession) {
    auto run = chart(200);
    Session& s = run->s;
    EXPECT_EQ(natal_house_of(s, 45), 2);
    EXPECT_EQ(s.house_search_result, 2);
    for (double v : s.profession_significance) EXPECT_EQ(v, 0);

    s.natal.house_almuten[2] = 3;  // Mercury, the almuten of house II, stands there
    s.natal_positions[3] = 45;
    profession_bonus_house(s, 45, 3);
    EXPECT_NEAR(s.profession_significance[3], 0.1, 1e-12);

    s.natal.career_ruler_slots[21] = 2;  // the Moon in house X as a career ruler
    s.person_sex = 2;
    s.natal_positions[2] = 280;
    EXPECT_EQ(profession_bonus_house(s, 280, 2), 10);
    EXPECT_EQ(s.house_search_result, 10);
    EXPECT_NEAR(s.profession_significance[2], 1.0, 1e-12);
}

// A lookup that finds no house (cusps all equal) keeps the house found before.
TEST(PointTable, HouseFinderWithAllCuspsEqualKeepsTheResult) {
    auto run = chart(200);
    Session& s = run->s;
    s.natal_cusps = {};
    s.house_search_result = 7;
    EXPECT_EQ(natal_house_of(s, 123), 7);
}

}  // namespace
