// The solar cosmogram and its rules on single bodies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "common/numbers.h"
#include "forecast/statistics/solar_stats_fixture.h"
#include "forecast/statistics/solar_cosmogram.h"
#include "natal/cosmogram/cosmogram.h"

namespace {

class CosmogramTest : public SolarStatsTest {
protected:
    CosmogramTest() {
        // Far from each other and from the benefic and malefic pairs.
        for (int k = 1; k <= 16; ++k) s.solar_positions[k] = 22.0 * k;
    }
};

TEST_F(CosmogramTest, BesiegedBodiesAcrossZeroAriesToo) {
    struct Case {
        double jupiter, venus, mars, saturn;
        int body;
        double at, expected;
    };
    const Case cases[] = {
        {100, 106, 200, 250, 3, 103, 3},  // between Jupiter and Venus
        {100, 109, 200, 250, 3, 103, 0},  // 6 from Venus
        {100, 106, 103, 250, 5, 103, 0},  // Mars itself is not besieged by the benefics
        {358, 4, 200, 250, 3, 2, 3},      // the pair straddles 0 Aries
        {100, 106, 10, 14, 2, 12, -3},    // between Mars and Saturn
        {100, 106, 10, 14, 4, 12, 0},     // Venus is not besieged by the malefics
        {100, 106, 358, 3, 13, 0.5, 0},   // body 13 is not looked at
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Session t{platform, folder.path()};
        for (int k = 1; k <= 16; ++k) t.solar_positions[k] = 22.0 * k + 300;
        t.solar_positions[6] = c.jupiter;
        t.solar_positions[4] = c.venus;
        t.solar_positions[5] = c.mars;
        t.solar_positions[7] = c.saturn;
        t.solar_positions[c.body] = c.at;
        solar_besieged_planets(t);
        EXPECT_DOUBLE_EQ(t.forecast.solar_aphetic_status[c.body], c.expected);
    }
}

TEST_F(CosmogramTest, AgeRulers) {
    struct Case {
        double age, sex;
        std::vector<int> bodies;
    };
    const Case cases[] = {
        // clang-format off
        {6.9, 1, {2, 3}},    {7, 2, {3}},           {15, 2, {4}},         {20, 1, {4}},
        {29, 1, {1, 5, 7}},  {29, 2, {1, 5, 7}},    {25, 2, {1}},         {43, 1, {5, 6}},
        {57, 2, {7}},        {81, 1, {7, 8}},       {30.5, 1, {1, 5}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Session t{platform, folder.path()};
        t.forecast.person_age_years = c.age;
        t.person_sex = c.sex;
        solar_age_rulers(t);
        for (int b = 1; b <= 16; ++b) {
            const bool ruled = std::find(c.bodies.begin(), c.bodies.end(), b) != c.bodies.end();
            EXPECT_EQ(t.forecast.solar_aphetic_status[b], ruled ? 5 : 0) << b;
        }
    }
}

// The age windows of the rulers, each bound held on both sides for either sex:
// at the bound a body does not rule (all bounds are strict), just inside it does.
TEST_F(CosmogramTest, AgeRulersAtEveryBoundOfTheirWindows) {
    constexpr double kNone = -1;
    struct Window {
        int body;
        double sex;        // 0: either
        double low, high;  // kNone: open on that side
    };
    const Window windows[] = {
        // clang-format off
        {kMoon, 0, kNone, 7},  {kMercury, 0, 6, 15}, {kVenus, 2, 9, 25},   {kVenus, 1, 14, 21},
        {kSun, 0, 21, 35},     {kMars, 1, 21, 44},   {kMars, 2, 27, 44},   {kJupiter, 0, 42, 56},
        {kSaturn, 0, 28.5, 30.5}, {kSaturn, 0, 56, kNone}, {kUranus, 0, 80, kNone},
        // clang-format on
    };
    const auto ruled = [&windows](int body, double sex, double age) {
        for (const Window& w : windows)
            if (w.body == body && (w.sex == 0 || w.sex == sex) && (w.low == kNone || age > w.low) &&
                (w.high == kNone || age < w.high))
                return true;
        return false;
    };
    std::vector<double> ages;
    for (const Window& w : windows) {
        // Half a unit of the bound's last digit inside it.
        const double step = w.low == 28.5 || w.high == 30.5 ? 0.05 : 0.5;
        if (w.low != kNone) ages.insert(ages.end(), {w.low, w.low + step});
        if (w.high != kNone) ages.insert(ages.end(), {w.high, w.high - step});
    }
    for (double sex : {1.0, 2.0})
        for (double age : ages) {
            SCOPED_TRACE(testing::Message() << "age " << age << ", sex " << sex);
            Session t{platform, folder.path()};
            t.forecast.person_age_years = age;
            t.person_sex = sex;
            solar_age_rulers(t);
            for (int b = 1; b <= 16; ++b) EXPECT_EQ(t.forecast.solar_aphetic_status[b], ruled(b, sex, age) ? 5 : 0) << b;
        }
}

TEST_F(CosmogramTest, CosmicStatusFromTheShippedTable) {
    s.work_year = 2010;
    s.solar_positions[1] = 125;  // the Sun in Leo
    s.solar_positions[7] = 35;   // Saturn in Taurus
    ASSERT_TRUE(solar_cosmic_status_from_table(s));
    EXPECT_TRUE(platform.messages.empty());
    for (int b = 1; b <= 16; ++b)
        EXPECT_EQ(f.solar_cosmic_status[b],
                  s.natal.cosmic_status_table[static_cast<int>(s.solar_positions[b] / 30) + 1][b]);
    // The table grades dignity: the Sun at home stands above Saturn in a foreign sign.
    EXPECT_GT(f.solar_cosmic_status[1], f.solar_cosmic_status[7]);

    // Before 1750 Selena, Lilith and Proserpina keep what they hold.
    Session old{platform, folder.path()};
    old.solar_positions = s.solar_positions;
    old.work_year = 1700;
    for (int b = 1; b <= 16; ++b) old.forecast.solar_cosmic_status[b] = 100;
    ASSERT_TRUE(solar_cosmic_status_from_table(old));
    EXPECT_EQ(old.forecast.solar_cosmic_status[13], f.solar_cosmic_status[13]);
    for (int b = 14; b <= 16; ++b) EXPECT_EQ(old.forecast.solar_cosmic_status[b], 100);
}

TEST_F(CosmogramTest, UnusableTableStopsWithAMessageNamingIt) {
    struct Case {
        std::string content;
    };
    // datkos.txt where the list of data files says: the working folder's copy,
    // there being no program's data folder to fall back on.
    const Case cases[] = {{""}, {"1,2,3\r\n"}, {std::string(191 * 2, '0').replace(0, 3, "x,1")}};
    int n = 0;
    for (const Case& c : cases) {
        const std::filesystem::path work = folder.path() / ("case" + std::to_string(n++));
        std::filesystem::create_directories(work);
        std::ofstream(work / "datkos.txt", std::ios::binary) << c.content;
        Session t{platform, work};
        t.shipped_dir.clear();
        t.natal.cosmic_status_table[1][1] = 42;
        platform.messages.clear();
        EXPECT_FALSE(read_cosmic_status_table(t));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find((work / "datkos.txt").string()), std::string::npos);
        EXPECT_EQ(t.natal.cosmic_status_table[1][1], 42);
    }
    Session missing{platform, folder.path() / "none"};
    missing.shipped_dir.clear();
    platform.messages.clear();
    EXPECT_FALSE(read_cosmic_status_table(missing));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find((folder.path() / "none" / "datkos.txt").string()), std::string::npos);
}

TEST_F(CosmogramTest, SelenaAndLilithCloseness) {
    struct Case {
        int body;
        double at, lilith;
        double lilith_karmic, body_aphetic;
    };
    const Case cases[] = {
        {3, 102, 100, 4, -3},  // 2 from Lilith in her sign
        {1, 102, 100, 6, -3},  // the Sun
        {3, 91, 89, 3, -3},    // 2 from Lilith in the next sign
        {3, 1, 359, 3, -3},    // across 0 Aries
        {3, 104, 100, 0, 0},   // 4 away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Session t{platform, folder.path()};
        for (int k = 1; k <= 16; ++k) t.solar_positions[k] = 22.0 * k;
        t.solar_positions[14] = 200;
        t.solar_positions[15] = c.lilith;
        t.solar_positions[c.body] = c.at;
        // Element totals all equal and halves balanced: only the closeness acts.
        SolarHalfWeights halves{8.55, 8.55, 8.55, 8.55};
        t.forecast.solar_fire_total = t.forecast.solar_earth_total = 4.275;
        t.forecast.solar_air_total = t.forecast.solar_water_total = 4.275;
        const double selena_before = t.forecast.solar_karmic_status[14];
        solar_node_selena_lilith_rules(t, halves);
        // Element codes of the signs of Selena (Libra, air 3) and Lilith give their
        // own points; take them out by comparing with Lilith far from every body.
        Session u{platform, folder.path()};
        u.solar_positions = t.solar_positions;
        u.solar_positions[c.body] = c.lilith + 180;
        u.forecast.solar_fire_total = u.forecast.solar_earth_total = 4.275;
        u.forecast.solar_air_total = u.forecast.solar_water_total = 4.275;
        SolarHalfWeights halves_u{8.55, 8.55, 8.55, 8.55};
        solar_node_selena_lilith_rules(u, halves_u);
        EXPECT_DOUBLE_EQ(t.forecast.solar_karmic_status[15] - u.forecast.solar_karmic_status[15], c.lilith_karmic);
        EXPECT_DOUBLE_EQ(t.forecast.solar_aphetic_status[c.body], c.body_aphetic);
        (void)selena_before;
    }
}

TEST_F(CosmogramTest, SunSignRules) {
    struct Case {
        double sun;
        std::array<double, 17> expected;
    };
    const Case cases[] = {
        {45, {0, 0, 0, 0, 7, -7, 0, 0, 0, 0, -7, 6, 0, 0, 0, 0, 0}},
        {180, {0, 0, 0, 0, 7, -7, 0, 0, 0, 0, -7, 6, 0, 0, 0, 0, 0}},
        {179.9, {0, 0, 0, 7, 0, 0, -7, 0, 0, -6, 0, 0, 0, 0, 0, 0, 7}},
        {90, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sun);
        Session t{platform, folder.path()};
        t.solar_positions[1] = c.sun;
        solar_sun_sign_cosmic_rules(t);
        for (int b = 1; b <= 16; ++b) EXPECT_EQ(t.forecast.solar_cosmic_status[b], c.expected[b]) << b;
    }
}

TEST_F(CosmogramTest, DoryphoryAndCharioteer) {
    struct Case {
        double sun, pisces_weight;
        std::array<double, 11> at;  // 2..10
        int doryphory, charioteer;
    };
    const Case cases[] = {
        // Bodies on both sides of the Sun: the last before it and the first after.
        {100, 0, {0, 0, 50, 90, 120, 150, 10, 200, 99, 300, 250}, 8, 4},
        // Every body before the Sun: the one with the greatest longitude is both.
        {300, 0, {0, 0, 50, 90, 120, 150, 10, 200, 99, 280, 250}, 9, 9},
        // Every body after the Sun: doryphory the greatest, charioteer the nearest.
        {5, 0, {0, 0, 50, 90, 120, 150, 10, 200, 99, 280, 250}, 9, 6},
        // The Sun late in Pisces with a natal Pisces of weight 1: all count as after
        // the Sun, and the charioteer is the smallest longitude.
        {340, 1, {0, 0, 50, 90, 120, 150, 10, 200, 99, 350, 250}, 10, 6},
        // The same without the Pisces weight: Uranus at 350 comes next.
        {340, 0, {0, 0, 50, 90, 120, 150, 10, 200, 99, 350, 250}, 10, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sun);
        Session t{platform, folder.path()};
        StandingRun t_run{t, folder};
        fill_point_names(t);
        t.solar_positions[1] = c.sun;
        for (int b = 2; b <= 10; ++b) t.solar_positions[b] = c.at[b];
        t.natal.stellium_weight_by_sign[12] = c.pisces_weight;
        const PointArray before = t.solar_positions;
        solar_doryphory_and_charioteer(t);
        EXPECT_EQ(t.solar_positions, before);
        for (int b = 2; b <= 10; ++b)
            EXPECT_EQ(t.forecast.solar_aphetic_status[b], (b == c.doryphory ? 3 : 0) + (b == c.charioteer ? 3 : 0)) << b;
        flush_report_files(t);
        const auto st = statist();
        ASSERT_FALSE(st.empty());
        EXPECT_EQ(st.back(), "Дорифорий Соляра " + t.planet_names[c.doryphory] + " Возничий Соляра " +
                                 t.planet_names[c.charioteer]);
    }
}

TEST_F(CosmogramTest, AllBodiesInAriesGiveTheFullRunOfVerdicts) {
    for (int k = 1; k <= 16; ++k) s.solar_positions[k] = 5;
    s.work_year = 2010;
    ASSERT_TRUE(solar_cosmogram_statistics(s));
    const std::vector<std::string> expected{
        "Стихии в Соляре: AGNY  17,1  ЗЕМЛЯ  0  ВОЗДУХ  0  ВОДА  0 ",
        "В Соляре ВЫДЕЛЕННОЕ HАЧАЛО в СТИХИЯХ-  ЯН  171 ",
        " Выделенная СТИХИЯ в Соляре - ОГОНЬ ",
        "ВЫДЕЛЕННОЕ  НАЧАЛО в КРЕСТАХ - ЯН, ВЫДЕЛЕННЫЙ КРЕСТ - КАРДИНАЛЬНЫЙ",
        "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ СОЛЯРА ЮГ-СЕВЕР - ИНЬ",
        " ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ СОЛЯРА- ЯН",
        " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН",
        "Дорифорий Соляра " + s.planet_names[2] + " Возничий Соляра " + s.planet_names[2],
    };
    EXPECT_EQ(statist(), expected);
    EXPECT_EQ(f.solar_fire_total, 17.1);
    EXPECT_EQ(f.solar_earth_total, 0.1);  // guarded after the line
    EXPECT_EQ(s.natal.dominant_element_code, 1);
    EXPECT_EQ(s.natal.dominant_cross_code, 1);
    EXPECT_EQ(s.natal.dominant_zone_code, 1);
    // Yang: elements, cross, zone, quadrants, east; yin: the half below 180.
    EXPECT_EQ(f.solar_yang_emphasis_count, 5);
    EXPECT_EQ(f.solar_yin_emphasis_count, 1);
    EXPECT_EQ(f.solar_balanced_count, 0.1);
    EXPECT_EQ(s.natal.quadrant_weight_0_90, 17.1);
    EXPECT_EQ(s.natal.quadrant_weight_90_180, 0.1);
    // The Moon: doryphory and charioteer at once (+6), ruler of the age 0 (+5), on
    // Lilith's place (-3).
    EXPECT_EQ(f.solar_aphetic_status[2], 8);
}

// Every body in one sign: each group's verdict is plain, and the counters of the
// principles decide the core.
TEST_F(CosmogramTest, VerdictsOfAChartInOneSign) {
    struct Case {
        const char* sign;
        double at;
        std::vector<std::string> verdicts;  // between the elements line and the doryphory line
        double yang, yin, balanced;
        int element, cross, zone;
    };
    const Case cases[] = {
        // Yin elements, fixed cross, zone 1, yang quadrants, the half below 180 and
        // the east: three yang, three yin, so no core and the balance weakest.
        {"Taurus", 35, {" В Соляре ВЫДЕЛЕННОЕ НАЧАЛО в СТИХИЯХ - ИНЬ", " Выделенная СТИХИЯ - ЗЕМЛЯ ", " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ИНЬ, ВЫДЕЛЕННЫЙ КРЕСТ - ФИКСИРОВАННЫЙ ", "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ СОЛЯРА ЮГ-СЕВЕР - ИНЬ", " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН"}, 3, 3, 0.1, 4, 2, 1},
        // Yang elements, cardinal cross, zone 2, yang quadrants, the half from 180,
        // the west: four yang against two yin.
        {"Libra", 185, {"В Соляре ВЫДЕЛЕННОЕ HАЧАЛО в СТИХИЯХ-  ЯН  171 ", " Выделенная СТИХИЯ - ВОЗДУХ ", "ВЫДЕЛЕННОЕ  НАЧАЛО в КРЕСТАХ - ЯН, ВЫДЕЛЕННЫЙ КРЕСТ - КАРДИНАЛЬНЫЙ", "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ЯН", " ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ СОЛЯРА- ЯН", " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН"}, 4, 2, 0.1, 3, 1, 2},
        // Mutable cross and zone 3 count for the balance: three yang against two
        // balanced is exactly 1.5, no yang core; the yin is weakest.
        {"Sagittarius", 245, {"В Соляре ВЫДЕЛЕННОЕ HАЧАЛО в СТИХИЯХ-  ЯН  171 ", " Выделенная СТИХИЯ в Соляре - ОГОНЬ ", " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ДЭН, ВЫДЕЛЕННЫЙ КРЕСТ - МУТАБЕЛЬНЫЙ ", "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ЯН", " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ Соляра - ИНЬ"}, 3, 1, 2, 1, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        TempFolder own;
        Session t{platform, own.path()};
        StandingRun t_run{t, own};
        fill_dignity_tables(t);
        fill_point_names(t);
        for (int k = 1; k <= 16; ++k) t.solar_positions[k] = c.at;
        t.work_year = 2010;
        ASSERT_TRUE(solar_cosmogram_statistics(t));
        flush_report_files(t);
        const std::vector<std::string> lines = own.decoded_lines("statist_solar.txt");
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), "Дорифорий Соляра " + t.planet_names[2] + " Возничий Соляра " + t.planet_names[2]);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end() - 1), c.verdicts);
        const ForecastState& g = t.forecast;
        EXPECT_EQ(g.solar_yang_emphasis_count, c.yang);
        EXPECT_EQ(g.solar_yin_emphasis_count, c.yin);
        EXPECT_EQ(g.solar_balanced_count, c.balanced);
        EXPECT_EQ(t.natal.dominant_element_code, c.element);
        EXPECT_EQ(t.natal.dominant_cross_code, c.cross);
        EXPECT_EQ(t.natal.dominant_zone_code, c.zone);
    }
}

// Each node gains a point for each outweighing half it stands in; a half 90..270
// of 0 counts as 0.1.
TEST_F(CosmogramTest, NodesByTheHalvesTheyStandIn) {
    struct Case {
        SolarHalfWeights halves;  // 0..180, 180..360, 270..90, 90..270
        double north, south;
        double north_points, south_points;
    };
    const Case cases[] = {
        {{12, 4, 8.55, 8.55}, 100, 280, 1, 0},
        {{4, 12, 8.55, 8.55}, 100, 280, 0, 1},
        {{4, 12, 8.55, 8.55}, 180, 179.9, 1, 0},  // 180 is in the upper half
        {{8.55, 8.55, 12, 4}, 100, 270, 0, 1},
        {{8.55, 8.55, 4, 12}, 90, 270, 1, 0},
        {{12, 4, 12, 4}, 100, 280, 1, 1},
        {{12, 4, 12, 4}, 10, 200, 2, 0},
        {{8.55, 8.55, 8.55, 0}, 100, 280, 0, 1},
        {{8, 12, 8.55, 8.55}, 100, 280, 0, 0},  // 12 / 8 is no more than 1.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.north << " " << c.south);
        Session t{platform, folder.path()};
        for (int k = 1; k <= 16; ++k) t.solar_positions[k] = 22.0 * k;
        t.solar_positions[kNorthNode] = c.north;
        t.solar_positions[kSouthNode] = c.south;
        // Equal element totals: the nodes gain nothing by their elements.
        t.forecast.solar_fire_total = t.forecast.solar_earth_total = 4.275;
        t.forecast.solar_air_total = t.forecast.solar_water_total = 4.275;
        SolarHalfWeights halves = c.halves;
        solar_node_selena_lilith_rules(t, halves);
        EXPECT_EQ(t.forecast.solar_karmic_status[kNorthNode], c.north_points);
        EXPECT_EQ(t.forecast.solar_karmic_status[kSouthNode], c.south_points);
        EXPECT_EQ(halves.h90_270, c.halves.h90_270 == 0 ? 0.1 : c.halves.h90_270);
    }
}

TEST_F(CosmogramTest, NatalCodesStayWhenNoGroupDominates) {
    // Three bodies in each sign but Aries .. Cancer, spread over the zodiac.
    for (int k = 1; k <= 16; ++k) s.solar_positions[k] = std::fmod(5 + 30.0 * (k - 1) + 7 * (k / 12), 360.0);
    s.natal.dominant_element_code = 3;
    s.natal.dominant_cross_code = 2;
    s.work_year = 2010;
    ASSERT_TRUE(solar_cosmogram_statistics(s));
    EXPECT_EQ(s.natal.dominant_element_code, 3);
    EXPECT_EQ(s.natal.dominant_cross_code, 2);
    for (const std::string& l : statist()) EXPECT_EQ(l.find("Выделенная СТИХИЯ"), std::string::npos) << l;
}

TEST_F(CosmogramTest, SolarKarmicAdjustersOnTheirNodes) {
    s.solar_positions[12] = 95;   // Cancer: cardinal, below 120
    s.solar_positions[13] = 275;  // Capricorn: cardinal, above 240
    solar_karmic_cardinal_cross(s);
    EXPECT_EQ(f.solar_karmic_status[12], 1);
    EXPECT_EQ(f.solar_karmic_status[13], 1);
    EXPECT_EQ(f.solar_karmic_status[1], 2);
    solar_karmic_nodes_below_120(s);
    solar_karmic_nodes_120_240(s);
    solar_karmic_nodes_above_240(s);
    EXPECT_EQ(f.solar_karmic_status[12], 2);
    EXPECT_EQ(f.solar_karmic_status[13], 2);
    s.solar_positions[12] = 120;  // exactly on a band edge: no band member
    s.solar_positions[13] = 300;
    solar_karmic_nodes_below_120(s);
    solar_karmic_nodes_120_240(s);
    EXPECT_EQ(f.solar_karmic_status[12], 2);
    solar_karmic_yang_elements(s);
    EXPECT_EQ(f.solar_karmic_status[7], 0);  // Saturn is left alone by the solar member
    EXPECT_EQ(f.solar_karmic_status[4], -1);
}

}  // namespace
