// The natal cosmogram: weights by band, totals and their replacements, verdict
// lines, principle counters, finding codes and today's date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "natal/cosmogram/cosmogram_fixture.h"
#include "natal/cosmogram/cosmogram.h"
#include "natal/cosmogram/cosmogram_weights.h"

namespace {

using Lines = std::vector<std::string>;

// The lines of the cosmogram block: statist.txt from the elements line on.
Lines block(const Lines& all) {
    Lines out;
    bool in = false;
    for (const std::string& l : all) {
        in = in || l.rfind("   С Т И Х И И:", 0) == 0;
        if (in) out.push_back(l);
    }
    return out;
}

TEST(CosmogramBands, EachBandHoldsItsLowerBoundAndNotItsUpperOne) {
    // The Sun (weight 2) alone, at each longitude: which totals it lands in.
    const struct {
        double x;
        const char* bands;  // f e a C F z1 z2 z3 q1 q2 q3 q4 h0 east
    } cases[] = {
        // clang-format off
        {0, "f..C.1..1...hE"},       {29.999, "f..C.1..1...hE"}, {30, ".e..F1..1...hE"},
        {89.999, "..a..1..1...hE"},  {90, "...C.1...2..h."},  {119.999, "...C.1...2..h."},
        {120, "f...F.2..2..h."},     {179.999, ".e....2..2..h."}, {180, "..aC..2...3..."},
        {239.999, "....F.2...3..."}, {240, "f......3..3..."}, {269.999, "f......3..3..."},
        {270, ".e.C...3...4.E"},     {330, ".......3...4.E"}, {359.999, ".......3...4.E"},
        // clang-format on
    };
    for (const auto& c : cases) {
        PointArray L{};
        L[1] = c.x;
        const BandWeights w = weigh_bands(L, 1, 1);
        std::string got;
        got += w.fire == 2 ? 'f' : '.';
        got += w.earth == 2 ? 'e' : '.';
        got += w.air == 2 ? 'a' : '.';
        got += w.cardinal == 2 ? 'C' : '.';
        got += w.fixed == 2 ? 'F' : '.';
        got += w.zone_0_120 == 2 ? '1' : '.';
        got += w.zone_120_240 == 2 ? '2' : '.';
        got += w.zone_240_360 == 2 ? '3' : '.';
        got += w.quadrant_0_90 == 2 ? '1' : '.';
        got += w.quadrant_90_180 == 2 ? '2' : '.';
        got += w.quadrant_180_270 == 2 ? '3' : '.';
        got += w.quadrant_270_360 == 2 ? '4' : '.';
        got += w.half_0_180 == 2 ? 'h' : '.';
        got += w.half_270_90 == 2 ? 'E' : '.';
        EXPECT_EQ(got, c.bands) << c.x;
    }
    // Only the bodies asked for are weighed, each with its own weight.
    PointArray L{};
    EXPECT_NEAR(weigh_bands(L, 6, 16).fire, 8.6, 1e-12) << "Jupiter to Proserpina in Aries";
    EXPECT_NEAR(weigh_bands(L, 1, 16).fire, 17.1, 1e-12);
}

using Cosmogram = CosmogramFixture;

// Fire 6, earth 4, air 4, water 3.1: fire / earth is exactly 1.5.
void ratio_of_one_and_a_half(CosmogramFixture& t) {
    t.place({{1, 10}, {2, 12}, {3, 15}, {12, 20}, {13, 200},  // fire 6, the south node in air
             {4, 40},
             {5, 45},
             {6, 50},  // earth 4
             {7, 70},
             {8, 75},
             {9, 80},
             {14, 85},  // air 4 with the south node
             {10, 100},
             {11, 105},
             {15, 110},
             {16, 115}});  // water 3.1
}

TEST_F(Cosmogram, ARatioOfExactlyOneAndAHalfMakesNoFinding) {
    ratio_of_one_and_a_half(*this);
    ASSERT_TRUE(natal_cosmogram_statistics(s));
    const Lines b = block(lines("statist.txt"));
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0], "   С Т И Х И И: AGNY  6  ЗЕМЛЯ  4 ВОЗДУХ  4  ВОДА  3,1 ");
    // Yang 10 against yin 7.1 is no emphasis: no line follows the elements line.
    for (const std::string& l : b) EXPECT_EQ(l.find("СТИХИЯХ"), std::string::npos) << l;
    EXPECT_EQ(line_starting("statist.txt", "Выделенная СТИХИЯ"), "");
    EXPECT_EQ(n.dominant_element_code, 0);
    EXPECT_GE(n.balanced_dominance_count, 1);
}

TEST_F(Cosmogram, TheFirstDominantElementWritesItsLineAndCodeAndMovesTheKarmicStatus) {
    ratio_of_one_and_a_half(*this);
    place({{6, 5}});  // Jupiter into Aries: fire 7 against earth 3, air 4, water 3.1
    const PointArray before = s.karmic_status;
    ASSERT_TRUE(natal_cosmogram_statistics(s));
    EXPECT_TRUE(has_line("statist.txt", "Выделенная СТИХИЯ - ОГОНЬ "));
    EXPECT_EQ(line_starting("statist.txt", "Выделенная СТИХИЯ - З"), "");
    EXPECT_EQ(n.dominant_element_code, 1);
    EXPECT_NE(s.karmic_status, before);
}

TEST_F(Cosmogram, BlockOfAChartInOneEarthSign) {
    // Every body in Taurus, the south node in Scorpio: no fire, no air.
    place_all(40);
    ASSERT_TRUE(natal_cosmogram_statistics(s));
    const std::string moon = s.planet_names[2];
    EXPECT_EQ(block(lines("statist.txt")),
              (Lines{"   С Т И Х И И: AGNY  0  ЗЕМЛЯ  16,6 ВОЗДУХ  0  ВОДА  0,5 ",
                     " ВЫДЕЛЕННОЕ НАЧАЛО в СТИХИЯХ - ИНЬ",
                     "Выделенная СТИХИЯ - ЗЕМЛЯ  ",
                     " ВЫДЕЛЕННОЕ НАЧАЛО в КРЕСТАХ - ИНЬ, ВЫДЕЛЕННЫЙ КРЕСТ - ФИКСИРОВАННЫЙ ",
                     "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ИНЬ",
                     " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН",
                     // No body stands below the Sun: the doryphory names no body.
                     "Дорифорий Возничий " + moon, "Дорифорий в септенере " + moon, " Возничий " + moon}));
    EXPECT_TRUE(has_line("1.doc", "Самая активная в Вашей Космограмме стихия - Земля."));
    // Empty groups read 0.1 for every later reader, a counter without a finding too.
    EXPECT_EQ(n.element_fire_weight, 0.1);
    EXPECT_EQ(n.element_air_weight, 0.1);
    EXPECT_EQ(n.zone_weight_240_360, 0.1);
    EXPECT_EQ(n.quadrant_weight_90_180, 0.1);
    EXPECT_EQ(n.quadrant_weight_270_360, 0.1);
    EXPECT_EQ(n.cross_cardinal_weight, 0.01);
    EXPECT_EQ(n.yang_dominance_count, 3);  // zone, quadrant pair, eastern half
    EXPECT_EQ(n.yin_dominance_count, 3);   // elements, cross, southern half
    EXPECT_EQ(n.balanced_dominance_count, 0.1);
    EXPECT_EQ(n.dominant_element_code, 4);
    EXPECT_EQ(n.dominant_cross_code, 2);
    EXPECT_EQ(n.dominant_zone_code, 1);
    EXPECT_EQ(n.doryphory, 0);
    EXPECT_EQ(n.septenary_doryphory, 2);
    // Today's date from the clock: 12 December 2026.
    EXPECT_EQ(n.today_day, 12);
    EXPECT_EQ(s.today_month, 12);
    EXPECT_NEAR(n.today_fractional_year, 2026 + 12.0 / 13 + 12.0 / 365, 1e-9);
}

TEST_F(Cosmogram, FindingCodesAreWrittenOnlyWhenTheirFindingIsMade) {
    ratio_of_one_and_a_half(*this);
    n.dominant_element_code = 3;
    ASSERT_TRUE(natal_cosmogram_statistics(s));
    EXPECT_EQ(n.dominant_element_code, 3);
}

TEST_F(Cosmogram, NucleusAndWeakestPrinciple) {
    const struct {
        double y, i, b;
        const char* line;  // "" for none
        int yang_move, yin_move, balanced_move;
    } cases[] = {
        {2, 2, 2, "", 0, 0, 0},
        {3, 2, 2, "", 0, 0, 0},  // 1.5 exactly
        {3.1, 2, 2, "ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ЯН", 1, 0, 0},
        {1, 4, 2, "ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ИНЬ", -1, 1, 0},  // and the weakest yang
        {1, 1, 3, "ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ДЭН", 0, 0, 1},
        {3, 1, 3, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ИНЬ", 0, -1, 0},
        {0, 3, 3, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ЯН", -1, 0, 0},  // 0 counts 0.1
        {3, 3, 0, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН", 0, 0, -1},
        // Each ratio of a nucleus exactly 1.5 while its other one is 3: no nucleus.
        {3, 2, 1, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН", 0, 0, -1},
        {3, 1, 2, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ИНЬ", 0, -1, 0},
        {2, 3, 1, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН", 0, 0, -1},
        {1, 3, 2, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ЯН", -1, 0, 0},
        {2, 1, 3, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ИНЬ", 0, -1, 0},
        {1, 2, 3, " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ЯН", -1, 0, 0},
        // Each ratio of a weakest principle exactly 1.5 while its other one is 2:
        // nothing at all.
        {3, 2, 4, "", 0, 0, 0},
        {4, 2, 3, "", 0, 0, 0},
        {2, 3, 4, "", 0, 0, 0},
        {2, 4, 3, "", 0, 0, 0},
        {3, 4, 2, "", 0, 0, 0},
        {4, 3, 2, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        clear_files();
        s.karmic_status = {};
        n.yang_dominance_count = c.y;
        n.yin_dominance_count = c.i;
        n.balanced_dominance_count = c.b;
        cosmogram_nucleus_and_weakest_principle(s);
        const Lines got = lines("statist.txt");
        const std::string label = std::to_string(c.y) + " " + std::to_string(c.i) + " " + std::to_string(c.b);
        if (*c.line == 0) {
            EXPECT_TRUE(got.empty()) << label;
        } else {
            EXPECT_TRUE(has_line("statist.txt", c.line)) << label;
        }
        // Classes: the Sun yang, Venus yin, Mercury balanced; the nodes none.
        EXPECT_EQ(s.karmic_status[1], c.yang_move) << label;
        EXPECT_EQ(s.karmic_status[4], c.yin_move) << label;
        EXPECT_EQ(s.karmic_status[3], c.balanced_move) << label;
        EXPECT_EQ(s.karmic_status[12], 0) << label;
    }
    n.yang_dominance_count = n.yin_dominance_count = n.balanced_dominance_count = 0;
    cosmogram_nucleus_and_weakest_principle(s);
    EXPECT_EQ(n.yang_dominance_count, 0.1);
    EXPECT_EQ(n.yin_dominance_count, 0.1);
    EXPECT_EQ(n.balanced_dominance_count, 0.1);
}

// Fire 0.5 (the north node) against earth 4.8, air 4.3 and water 7.5.
void weak_fire(CosmogramFixture& t) {
    t.place({{1, 100}, {2, 100}, {9, 100}, {10, 100}, {15, 100}, {8, 100},  // water
             {3, 70},
             {4, 70},
             {11, 70},  // air, with the south node
             {5, 40},
             {6, 40},
             {7, 40},
             {14, 40},
             {16, 40},  // earth
             {12, 10},
             {13, 190}});
}

TEST_F(Cosmogram, TheWeakestFireSentenceReadsTheChangedStatuses) {
    const std::string sentence = "Вам может недоставать активности. B большинстве своих";
    const struct {
        double aphetic_mars, aphetic_saturn;
        bool sentence;
    } cases[] = {{39, 50, true}, {40, 50, false}, {39, 39, false}};
    for (const auto& c : cases) {
        reset();
        weak_fire(*this);
        s.aphetic_status[5] = c.aphetic_mars;
        s.aphetic_status[7] = c.aphetic_saturn;
        ASSERT_TRUE(natal_cosmogram_statistics(s));
        EXPECT_TRUE(has_line("statist.txt", "ОГОНЬ - самая слабая СТИХИЯ"));
        // The yin of the elements counted before: yin 1 against yang 0.
        EXPECT_EQ(line_starting("1.doc", sentence).empty(), !c.sentence) << c.aphetic_mars << " " << c.aphetic_saturn;
    }
}

TEST_F(Cosmogram, OnlyTheThirdQuadrantDominantRunsTheMaturityTexts) {
    const std::string maturity = "Вы психологически сориентированы на зрелость.";
    const struct {
        double longitude;  // of every body but the south node
        bool maturity;
    } cases[] = {{200, true}, {20, false}, {110, false}, {290, false}};
    for (const auto& c : cases) {
        reset();
        place_all(c.longitude);
        s.natal.supporting_sum[7] = 8;
        ASSERT_TRUE(natal_cosmogram_statistics(s));
        EXPECT_EQ(line_starting("1.doc", maturity).empty(), !c.maturity) << c.longitude;
    }
}

}  // namespace
