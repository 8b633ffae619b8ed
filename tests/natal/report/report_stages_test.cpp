/*
 * Checks the steps that derive scores, house numbers and the anareta of a natal session from its
 * positions, cusps and rulers. The chart tests take a fresh session from stages_run, overwrite the
 * inputs that matter, call one step and read the results back from the same session, because the
 * steps hand on their results through its fields. Inputs have to be in place before the step runs;
 * for the karmic test that includes a table file in the run's folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "natal/natal_session.h"
#include "natal/report/report_reset.h"
#include "natal/report/report_stages.h"
#include "natal/tables/sign_tables.h"

namespace {

// Equal cusps from 0 Aries and the planets Sun..Saturn in houses I..VII.
std::unique_ptr<NatalSession> stages_run() {
    auto run = make_natal_session();
    Session& s = run->s;
    // Cusp 13 comes out as 30 * (12 % 12) = 0, the same as cusp I, which closes the ring after
    // house XII.
    for (int i = 1; i <= 13; ++i) s.natal_cusps[i] = 30.0 * ((i - 1) % 12);
    // Bodies 13 to 16 wrap round to the first signs again: body 16 stands at 5 + 30 * 3 = 95, in
    // Cancer.
    for (int p = 1; p <= 16; ++p) s.natal_positions[p] = 5 + 30.0 * ((p - 1) % 12);
    // Slot 0 is a filler so that the sign number is the index. Scorpio, sign 8, gets ruler 10 here
    // and 5 in the classical list.
    for (int n = 1; n <= 12; ++n) s.natal.modern_sign_ruler[n] = std::array{0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9}[n];
    for (int n = 1; n <= 12; ++n) s.natal.classical_sign_ruler[n] = std::array{0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6}[n];
    return run;
}

TEST(ReportStages, KarmicStatusAddsTheEkzValueOfEachBodysSign) {
    auto run = stages_run();
    Session& s = run->s;
    const std::filesystem::path shipped = std::filesystem::path(DATA_DIR) / "ekz.txt";
    std::filesystem::copy_file(shipped, run->folder.path() / "ekz.txt");
    SignBodyTable ekz{};
    ASSERT_EQ(parse_sign_body_table(run->folder.bytes("ekz.txt"), ekz), "");

    // A start value other than 0 shows that the step adds to the score and does not replace it.
    s.karmic_status[1] = 0.5;
    // Plain division would give 360 / 30 + 1 = 13, one past the last sign.
    s.natal_positions[2] = 360;
    ASSERT_TRUE(karmic_base_step(s));
    EXPECT_EQ(s.karmic_status[1], 0.5 + ekz[1][1]);  // Sun in Aries, exalted
    EXPECT_EQ(ekz[1][1], 4);
    EXPECT_EQ(s.karmic_status[2], ekz[1][2]);  // 360 counts as Aries
    EXPECT_EQ(s.karmic_status[10], ekz[10][10]);
    EXPECT_EQ(s.karmic_status[16], ekz[4][16]);
    EXPECT_EQ(s.karmic_status[0], 0);
    EXPECT_EQ(s.natal.aphetic_karmic_sign_table, ekz);
}

// A body's entry is found in two hops: the modern ruler of the sign it stands in, then the house
// that holds this ruler. The Moon at 10 is in Aries, whose ruler is 5, and body 5 at 212 lies
// between cusp VIII at 210 and cusp IX at 240, hence 8.
TEST(ReportStages, DispositorHousesInATimedRunOnly) {
    auto run = stages_run();
    Session& s = run->s;
    s.natal_positions[1] = 125;  // Sun in Leo: its own dispositor, house V
    s.natal_positions[2] = 10;   // Moon in Aries: Mars, in house VIII
    s.natal_positions[5] = 212;  // Mars in house VIII
    s.natal_cusps[4] = 95;       // cusp rulers are set again on the way
    dispositor_houses_step(s);
    EXPECT_EQ(s.natal.natal_planet_house[1], 5);
    EXPECT_EQ(s.natal.natal_planet_house[2], 8);
    EXPECT_EQ(s.natal.natal_planet_house[5], 10);  // Mars in Scorpio: Pluto, at 275 in house X
    // The Sun to the north node, not the south node: the north node at 335 in
    // Pisces, Neptune at 245 in house IX.
    EXPECT_EQ(s.natal.natal_planet_house[12], 9);
    EXPECT_EQ(s.natal.natal_planet_house[13], 0);
    EXPECT_EQ(s.natal.natal_cusp_ruler[4], 2);
    EXPECT_EQ(s.natal.natal_cusp_classic_ruler[8], 5);

    auto untimed = stages_run();
    untimed->s.birth_time_unknown = 1;
    dispositor_houses_step(untimed->s);
    for (double h : untimed->s.natal.natal_planet_house) EXPECT_EQ(h, 0);
    for (double r : untimed->s.natal.natal_cusp_ruler) EXPECT_EQ(r, 0);
}

// The sidereal offset grows 50.3333 arc seconds a year from the year 300.
TEST(ReportStages, AyanamsaOfTheBirthYear) {
    // The tolerance is tight enough to tell 50.3333 from 50 1/3, which would move the result by
    // about 0.000016.
    EXPECT_NEAR(ayanamsa_of_year(2000), 23.7685028, 1e-7);  // 1700 * 50.3333 / 3600
    EXPECT_EQ(ayanamsa_of_year(300), 0);
}

TEST(ReportStages, UntimedRunRaisesTheApheticStatusBy30PerCent) {
    for (const double unknown : {0.0, 1.0}) {
        auto run = stages_run();
        Session& s = run->s;
        s.birth_time_unknown = unknown;
        // Slots 0 and 17 to 20 are filled as well, so that a loop running past bodies 1 to 16
        // changes a 10 that has to stay.
        for (int i = 0; i <= 20; ++i) s.aphetic_status[i] = 10;
        untimed_aphetic_step(s);
        EXPECT_EQ(s.aphetic_status[0], 10);
        EXPECT_DOUBLE_EQ(s.aphetic_status[1], unknown ? 13 : 10);
        EXPECT_DOUBLE_EQ(s.aphetic_status[16], unknown ? 13 : 10);
        EXPECT_EQ(s.aphetic_status[17], 10);
    }
}

TEST(ReportStages, MoonPhaseAndVedicHouseLords) {
    const struct {
        Var lunar_day;
        double aphetic, accidental;
    } phases[] = {{15, 9, 2}, {16, -3, -2}, {30, -3, -2}, {Var(), 9, 2}};
    for (const auto& c : phases) {
        auto run = stages_run();
        Session& s = run->s;
        s.natal.lunar_day = c.lunar_day;
        s.vedic_status_code[1] = "BL";
        s.vedic_status_code[2] = "PAG";
        s.vedic_status_code[3] = "PAG-";
        // The lord's Vedic code decides the change to the house score: "BL" adds 1, "PAG" takes 1
        // and "PAG-" takes 2. House IV with lord 4, which has no code, and house VII with lord 0
        // both lose 1.
        const double lords[13] = {0, 1, 2, 3, 4, 1, 3, 0, 2, 1, 1, 3, 4};
        for (int h = 1; h <= 12; ++h) s.natal.vedic_house_lord[h] = lords[h];
        s.natal.house_lord_condition_score[1] = 5;
        moon_phase_and_house_lords_step(s);
        EXPECT_EQ(s.aphetic_status[2], c.aphetic) << c.lunar_day.str();
        EXPECT_EQ(s.natal.accidental_dignity_score[2], c.accidental);
        const double expected[13] = {0, 5 + 1, -1, -2, -1, 1, -2, -1, -1, 1, 1, -2, -1};
        for (int h = 1; h <= 12; ++h) EXPECT_EQ(s.natal.house_lord_condition_score[h], expected[h]) << h;
    }
}

TEST(ReportStages, AnaretaByTheAncientSources) {
    struct Case {
        const char* what;
        double cusp8, cusp9, cusp10;
        int planet;
        double longitude;
        Var expected;
    };
    const Case cases[] = {
        {"in house VIII", 210, 240, 270, 4, 215, 4},
        {"5 degrees before cusp VIII", 210, 240, 270, 3, 205.5, 3},
        {"exactly 5 before is not", 210, 240, 270, 3, 205, 11},
        {"past cusp VIII in house IX", 210, 215, 270, 6, 220, 6},
        {"past cusp VIII in house X is not", 210, 215, 225, 6, 230, 11},
        {"no wrap at 0 Aries", 358, 1, 30, 5, 2, 11},
        {"house VIII across 0 Aries", 358, 10, 30, 5, 2, 5},
    };
    for (const Case& c : cases) {
        auto run = stages_run();
        Session& s = run->s;
        // No planet qualifies unless the case moves one; the engine's anareta
        // (Chiron here) then stands in.
        for (int p = 1; p <= 7; ++p) s.natal_positions[p] = 40 + 10.0 * p;
        s.natal.anareta_planet = 11;
        s.natal_cusps[8] = c.cusp8;
        s.natal_cusps[9] = c.cusp9;
        s.natal_cusps[10] = c.cusp10;
        s.natal_cusps[11] = 300;
        s.natal_cusps[12] = 330;
        if (c.cusp8 > 300) {
            s.natal_cusps[7] = 340;
            s.natal_cusps[11] = 60;
            s.natal_cusps[12] = 90;
            for (int i = 1; i <= 6; ++i) s.natal_cusps[i] = 100 + 40.0 * i;
            s.natal_cusps[13] = s.natal_cusps[1];
        }
        // Has to follow the parking loop above, which would otherwise overwrite the moved planet.
        s.natal_positions[c.planet] = c.longitude;
        ancient_anareta_step(s);
        EXPECT_EQ(s.natal.anareta_ancient, c.expected) << c.what;
    }
}

// The order of preference is a value already set, then the classical ruler of cusp VIII, then the
// engine's planet. A ruler of 0 counts as none, so the second case goes on to 3.
TEST(ReportStages, AnaretaFallsBackWhenNoPlanetQualifies) {
    const struct {
        Var earlier;
        double cusp8_ruler;
        Var engine;
        Var expected;
    } cases[] = {
        {Var(), 6, 3, 6},
        {Var(), 0, 3, 3},
        {2, 6, 3, 2},
    };
    for (const auto& c : cases) {
        auto run = stages_run();
        Session& s = run->s;
        for (int p = 1; p <= 7; ++p) s.natal_positions[p] = 5 + 10.0 * p;  // houses I to III
        s.natal.anareta_ancient = c.earlier;
        s.natal.natal_cusp_classic_ruler[8] = c.cusp8_ruler;
        s.natal.anareta_planet = c.engine;
        ancient_anareta_step(s);
        EXPECT_EQ(s.natal.anareta_ancient, c.expected);
    }
}

TEST(ReportStages, FullReadingNeedsTheTimeAndNoTwoHourUncertainty) {
    auto run = stages_run();
    Session& s = run->s;
    EXPECT_TRUE(is_full_reading(s));
    s.chart_state[kBirthTimeAccuracy] = 8;
    EXPECT_TRUE(is_full_reading(s));
    s.chart_state[kBirthTimeAccuracy] = 3;
    EXPECT_FALSE(is_full_reading(s));
    // The accuracy is moved off the failing 3 first, so that the last check fails for the unknown
    // time alone.
    s.chart_state[kBirthTimeAccuracy] = 0;
    s.birth_time_unknown = 1;
    EXPECT_FALSE(is_full_reading(s));
}

}  // namespace
