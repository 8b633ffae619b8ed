// The planet status tables: state and royal lines, degree steps of the cosmic
// status, the Part of Fortune and the Cross of Fate, the tables in statist.txt and
// the life scores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "natal/configurations/configuration_fixture.h"
#include "natal/tables/planet_status_tables.h"
#include "report/print_line.h"

namespace {

using StatusTables = ConfigFixture;

// The column (in characters) at which `piece` starts in `line`; -1 when absent.
long column_of(const std::string& line, const std::string& piece) {
    const std::size_t at = line.find(piece);
    return at == std::string::npos ? -1 : static_cast<long>(text::char_count(line.substr(0, at)));
}

TEST(PrintZones, AZoneStepGoesToTheFirstZoneStartAfterTheColumn) {
    const struct {
        const char* before;
        std::size_t column;
    } cases[] = {
        {"", 14},  // from column 0 the next zone is 14
        {"Солнце   ", 14},
        {"Колесо Фортуны", 28},  // 14 characters end exactly at a zone start
        {" ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС", 28},
        {" ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС в транзите", 42},
    };
    for (const auto& c : cases) {
        PrintLine line(c.before);
        line.zone();
        EXPECT_EQ(line.column(), c.column) << c.before;
        EXPECT_EQ(text::char_count(line.str()), c.column) << c.before;
    }
    EXPECT_EQ(PrintLine("a").number(-2.5).text("b").number(3).str(), "a-2,5 b 3 ");
}

TEST(StateLines, DisplayWordsAndRoyalLinesFromSeven) {
    const struct {
        const char* state;
        double karmic;
        std::vector<std::string> lines;
    } cases[] = {
        {"DOB", 6.99, {"Солнце    ДОБPЫЙ"}},
        {"POR", 7, {"Солнце    ПОPАЖЕHHЫЙ", " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС    7 "}},
        {"", -7, {"Солнце   ", " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС   -7 "}},
        {"XYZ", -6.99, {"Солнце   XYZ"}},
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        TempFolder f;
        Session fresh{platform, f.path()};
        StandingRun fresh_run{fresh, f};
        fill_test_point_names(fresh);
        append_planet_state_lines(fresh, "statist.txt", 1, c.state, c.karmic, " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС");
        flush_report_files(fresh);
        std::string expected;
        for (const std::string& l : c.lines) expected += l + "\r\n";
        EXPECT_EQ(text::from_cp1251(f.bytes("statist.txt")), expected) << c.state << " " << c.karmic;
    }
}

TEST(DegreeSteps, ParityOfTheWholeDegreeAndTheFirstAndLastDegreeOfASign) {
    const struct {
        double longitude;
        double step;
    } cases[] = {
        {45.0, -1},   // 45 is odd
        {44.9, 1},    // degree 44 is even
        {29.5, -2},   // odd degree and the last degree of Aries
        {330.5, 2},   // even degree and the first degree of Pisces
        {345, -1},    // no degree step
        {359.5, -2},  // last degree of Pisces
        {329.5, -2},  // odd degree and the last degree of Aquarius
        {328.5, 1},   // even degree, a degree and a half before Pisces
        {0.5, 2},     // first degree of Aries
        {0, 2},
        {30.0, 1},  // a sign's first point lies in neither window
        {59.999, -2},
        {60.001, 2},
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        TempFolder f;
        Session s{platform, f.path()};
        for (int p = 1; p <= 16; ++p) s.natal_positions[p] = c.longitude;
        s.cosmic_status[16] = 3;
        cosmic_status_degree_steps(s);
        EXPECT_EQ(s.cosmic_status[1], c.step) << c.longitude;
        EXPECT_EQ(s.cosmic_status[16], 3 + c.step) << c.longitude;
        EXPECT_EQ(s.cosmic_status[17], 0);
    }
}

TEST(PartOfFortuneAndCrossOfFate, BothLotsAcrossZeroAriesAndTheTurnedCross) {
    const struct {
        const char* what;
        double asc, desc, sun, moon, mars, saturn;
        double fortune, cross;
    } cases[] = {
        {"Fortune below 0", 10, 190, 20, 350, 0, 0, 340, 10},
        {"Fortune above 360", 350, 170, 10, 30, 0, 0, 10, 350},
        // The Sun on the arc from the Descendant forward to the Ascendant turns the
        // cross to Asc + Mars - Saturn.
        {"Sun above the horizon", 280, 100, 150, 0, 50, 20, 130, 310},
        {"Sun below the horizon", 280, 100, 300, 0, 50, 20, 340, 250},
        // The same across 0 Aries: Descendant 280, Ascendant 100.
        {"above across 0 Aries", 100, 280, 300, 0, 50, 20, 160, 130},
        {"above across 0 Aries, Sun near 0", 100, 280, 5, 0, 50, 20, 95, 130},
        {"below across 0 Aries", 100, 280, 200, 0, 50, 20, 260, 70},
        {"Sun on the Ascendant", 100, 280, 100, 0, 50, 20, 0, 70},
        {"Sun on the Descendant", 100, 280, 280, 0, 50, 20, 180, 70},
        // A whole turn is 0.
        {"both lots at a whole turn", 300, 120, 60, 120, 40, 100, 0, 0},
        {"turned cross below 0", 10, 190, 300, 0, 0, 50, 70, 320},
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        TempFolder f;
        Session s{platform, f.path()};
        s.natal_cusps[1] = s.natal_cusps[13] = c.asc;
        s.natal_cusps[7] = c.desc;
        s.natal_positions[1] = c.sun;
        s.natal_positions[2] = c.moon;
        s.natal_positions[5] = c.mars;
        s.natal_positions[7] = c.saturn;
        part_of_fortune_and_cross_of_fate(s);
        EXPECT_DOUBLE_EQ(s.natal_positions[19], c.fortune) << c.what;
        EXPECT_DOUBLE_EQ(s.natal_positions[20], c.cross) << c.what;
    }
}

TEST(PartOfFortuneAndCrossOfFate, EqualCuspsOfAnUntimedChartNeverTurnTheCross) {
    ScriptedPlatform platform;
    TempFolder f;
    Session s{platform, f.path()};
    for (double sun : {0.0, 10.0, 180.0, 359.0}) {
        s.natal_positions[1] = sun;
        s.natal_positions[5] = 50;
        s.natal_positions[7] = 20;
        part_of_fortune_and_cross_of_fate(s);
        EXPECT_DOUBLE_EQ(s.natal_positions[20], 330) << sun;
    }
}

TEST(LifeScores, ApheticStatusBoundsRaiseTheScoresStrictly) {
    const struct {
        int body;
        double aphetic;
        // marriage, marriage troubles, children, children troubles, wealth, poverty
        double scores[6];
    } cases[] = {
        {4, 80, {0, 0, 0, 0, 0, 0}},
        {4, 80.5, {2, 0, 0, 0, 0, 0}},
        {4, 49.5, {0, 2, 0, 2, 0, 0}},
        {4, 50, {0, 0, 0, 0, 0, 0}},
        {7, 86, {0, 2, 0, 1, 0, 0}},
        {7, 44, {0, 1, 0, 2, 0, 0}},
        {2, 71, {1, 0, 1, 0, 0, 0}},
        {2, 49, {0, 2, 0, 1, 0, 0}},
        {6, 61, {0, 0, 2, 0, 2, 0}},
        {6, 49, {0, 0, 0, 2, 0, 1}},
        {5, 30, {0, 0, 0, 5, 0, 1}},
        {5, 35, {0, 0, 0, 1, 0, 1}},
        {5, 76, {0, 0, 1, 0, 1, 0}},
        {5, 75, {0, 0, 0, 0, 0, 0}},
        {3, 85.5, {0, 0, 0, 2, 0, 0}},
        {3, 10, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        TempFolder f;
        Session s{platform, f.path()};
        // Every other body between the bounds.
        for (int p = 2; p <= 7; ++p) s.aphetic_status[p] = 60;
        s.aphetic_status[6] = 55;
        s.aphetic_status[c.body] = c.aphetic;
        life_scores_from_aphetic_status(s);
        const NatalStatusState& n = s.natal;
        const double got[6] = {n.life_score_marriage, n.life_score_marriage_troubles, n.life_score_children,
                               n.life_score_children_troubles, n.life_score_wealth, n.life_score_poverty};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], c.scores[k]) << "body " << c.body << " at " << c.aphetic;
    }
}

// The whole stage on a chart without triangles: what statist.txt gains after the
// state lines, and the order of its tables.
TEST_F(StatusTables, TablesInStatistWithTheirColumns) {
    set_cusps_from(10);
    s.natal_positions[0] = 10;
    s.planet_names[19] = "Колесо Фортуны";
    s.natal_positions[18] = 280.25;
    s.natal_positions[1] = 20;   // Sun
    s.natal_positions[2] = 350;  // Moon
    for (int p = 1; p <= 16; ++p) s.planet_state[p] = p % 2 ? "DOB" : "POR";
    n.everyday_aspects_plus[1] = 1.03125;  // 1.0312 to even
    n.everyday_aspects_minus[1] = 1.03136;
    s.karmic_status[1] = -4;
    s.cosmic_status[1] = 12;
    s.aphetic_status[1] = 111;
    s.goodness_status[1] = 94;
    planet_status_tables_and_configurations(s);

    const std::vector<std::string> l = lines("statist.txt");
    ASSERT_EQ(l.size(), 16u + 21 + 2 + 16 + 2 + 16);
    EXPECT_EQ(l[0], "Солнце    ДОБPЫЙ");
    EXPECT_EQ(l[1], s.planet_names[2] + " ПОPАЖЕHHЫЙ");

    // Longitude list: points 0..20; the Sun's steps of the cosmic status change no
    // longitude, the lots stand in slots 19 and 20.
    const std::vector<std::string> list(l.begin() + 16, l.begin() + 37);
    EXPECT_EQ(list[0], "Асцендент" + std::string(8, ' ') + "10 ");
    EXPECT_EQ(list[1], "Солнце   " + std::string(8, ' ') + "20 ");
    EXPECT_EQ(list[17], std::string(16, ' '));
    EXPECT_EQ(list[18], " MC        " + std::string(6, ' ') + "280,25 ");
    EXPECT_EQ(list[19], "Колесо Фортуны" + std::string(14, ' ') + "   340 ");
    EXPECT_EQ(column_of(list[19], "340"), 31);

    EXPECT_EQ(l[37], "         Бытовые аспекты           Феноменальные");
    EXPECT_EQ(l[38], "              +             -            +         -");
    EXPECT_EQ(l[39], "Солнце    1,0312     1,0314     0     0 ");

    EXPECT_EQ(l[55], " Cтатусы планет: ");
    EXPECT_EQ(l[56], "              КАРМИЧЕСКИЙ   КОСМИЧЕСКИЙ   АФЕТИЧЕСКИЙ   ДОБРОТА/ЗЛОБА");
    // The Sun at 20 degrees: even degree, +1 on the cosmic status.
    const std::string& sun = l[57];
    EXPECT_EQ(column_of(sun, "-4"), 18);
    EXPECT_EQ(column_of(sun, " 13 "), 30);
    EXPECT_EQ(column_of(sun, " 111 "), 48);
    EXPECT_EQ(column_of(sun, " 94 "), 61);
}

}  // namespace
