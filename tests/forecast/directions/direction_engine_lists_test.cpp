// The primary directions engine's lists: which directions each list takes at
// all, the inline cusp III line, the close of the birth-minute check and the
// last planet and cusp of the forecast cusp pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_engine_fixture.h"
#include "forecast/directions/primary_directions.h"
#include "report/report_channels.h"

namespace {

using namespace directions;

// Checks the engine's list filters on bare numbers first: the arc of the Moon's list, then the
// predicates that decide which directions a list takes. These need no session, so their arguments
// all stand in the case tables, and a bound is tested by one value on it and one just past it. The
// later tests run the whole engine on the DirectionEngine chart and judge it by what reaches
// rect.txt, statist_solar.txt and the list of shown files. That chart puts all its natal points
// but three at 300, and a test moves only the values it turns on.
TEST(DirectionEngineLists, MoonListArcTakesAnAspectPointATurnPastTheMoonATurnBack) {
    struct Case {
        double moon, point;
        int aspect;
        double arc;
    };
    // Where the aspect point lies over 360 past the Moon, a turn comes off: 340.5 + 30 = 370.5 is
    // past 10 + 360 = 370, so it becomes 10.5 and leaves an arc of 0.5. The point at 350 with
    // aspect 0 keeps its place and gives 340.
    const std::vector<Case> cases = {
        {100, 50, 90, 40},      // 140 against 100
        {10, 350, 30, 10},      // 380 is 20 across 0 Aries
        {5, 300, 90, 25},       // 390 is 30
        {10, 340.5, 30, 0.5},   // 370.5, just past a turn beyond the Moon
        {0.5, 330.7, 30, 0.2},  // 360.7: a Moon just past 0 Aries
        {10, 350, 0, 340},      // 350 is not past a turn: measured as it stands
        {300, 50, 180, 70},     // 230 against 300
    };
    // The arc has no sign: 230 against a Moon at 300 gives 70, not -70. The tolerance covers sums
    // such as 330.7 + 30, which have no exact binary form.
    for (const Case& c : cases)
        EXPECT_NEAR(moon_list_arc(c.moon, c.point, c.aspect), c.arc, 1e-9)
            << "Moon " << c.moon << ", point " << c.point << " + " << c.aspect;
}

// Aspect and point are refused independently: the Moon is left out at 0 and 90, which the Sun
// passes, and the Sun is left out at 30 and 150. Chiron stays in here, while the MC, Fortune and
// Ascendant lists below refuse it.
TEST(DirectionEngineLists, MoonListLeavesOutSemisextileQuincunxAndTheMoon) {
    struct Case {
        int aspect, significator;
        bool taken;
    };
    const std::vector<Case> cases = {
        // clang-format off
        {0, kSun, true},     {30, kSun, false},    {60, kSun, true},       {90, kSun, true},
        {120, kSun, true},   {150, kSun, false},   {180, kSun, true},      {0, kMoon, false},
        {90, kMoon, false},  {0, kAscendant, true}, {180, kChiron, true}, {60, 13, true},
        // clang-format on
    };
    for (const Case& c : cases)
        EXPECT_EQ(moon_list_takes(c.aspect, c.significator), c.taken)
            << "aspect " << c.aspect << ", point " << c.significator;
}

// The window is open at both ends and stops a direction only for the MC, and only while the
// significator's right ascension is below 345. The Chiron cases use aspect point 10, outside the
// window, so their skip comes from Chiron alone.
TEST(DirectionEngineLists, MoonMcFortuneListSkips) {
    struct Case {
        const char* name;
        int promissor, significator;
        double promissor_ra, aspect_point, ramc, significator_ra;
        bool skipped;
    };
    // The MC at 300: its window of aspect points runs from 360 - 300 = 60 to the RAMC.
    const std::vector<Case> cases = {
        {"Moon to the Moon", kMoon, kMoon, 100, 40, 300, 100, true},
        {"Moon to the Sun", kMoon, kSun, 100, 40, 300, 100, false},
        {"MC, aspect point inside its window", kMC, kSun, 300, 100, 300, 160, true},
        {"Moon, same aspect point", kMoon, kSun, 300, 100, 300, 160, false},
        {"MC, aspect point at 360 - MC", kMC, kSun, 300, 60, 300, 160, false},
        {"MC, aspect point just past 360 - MC", kMC, kSun, 300, 60.01, 300, 160, true},
        {"MC, aspect point at the RAMC", kMC, kSun, 300, 300, 300, 160, false},
        {"MC, aspect point just short of the RAMC", kMC, kSun, 300, 299.99, 300, 160, true},
        {"MC, natal point at 345", kMC, kSun, 300, 100, 300, 345, false},
        {"MC, natal point just below 345", kMC, kSun, 300, 100, 300, 344.99, true},
        {"MC to Chiron", kMC, kChiron, 300, 10, 300, 10, true},
        {"Fortune to Chiron", kPartOfFortune, kChiron, 300, 10, 300, 10, true},
        {"Fortune to the Sun", kPartOfFortune, kSun, 300, 10, 300, 10, false},
        {"Moon to Chiron", kMoon, kChiron, 300, 10, 300, 10, false},
    };
    // The last four arguments are plain numbers the compiler cannot tell apart, so a swapped pair
    // would still build; the order follows the case struct.
    for (const Case& c : cases)
        EXPECT_EQ(moon_mc_fortune_list_skips(c.promissor, c.significator, c.promissor_ra, c.aspect_point, c.ramc,
                                             c.significator_ra),
                  c.skipped)
            << c.name;
}

// The cases that vary the aspect or the significator keep the aspect point at 10, outside the
// window, so nothing else can cause the skip. With an Ascendant of 100 the bounds would be 260 and
// 100, the wrong way round, and a point at 200 between them is kept.
TEST(DirectionEngineLists, AscendantListSkips) {
    struct Case {
        const char* name;
        int aspect, significator;
        double aspect_point, ascendant_oa;
        bool skipped;
    };
    // An Ascendant of oblique ascension 300 skips aspect points between 60 and 300.
    const std::vector<Case> cases = {
        {"conjunction", 0, kSun, 10, 300, false},
        {"semisextile", 30, kSun, 10, 300, true},
        {"sextile", 60, kSun, 10, 300, false},
        {"quincunx", 150, kSun, 10, 300, true},
        {"opposition", 180, kSun, 10, 300, false},
        {"Saturn", 0, kSaturn, 10, 300, false},
        {"Uranus", 0, kUranus, 10, 300, true},
        {"Chiron", 0, kChiron, 10, 300, true},
        {"north node", 0, kNorthNode, 10, 300, false},
        {"aspect point at 360 - Ascendant", 0, kSun, 60, 300, false},
        {"aspect point just past it", 0, kSun, 60.01, 300, true},
        {"aspect point at the Ascendant", 0, kSun, 300, 300, false},
        {"aspect point just short of it", 0, kSun, 299.99, 300, true},
        {"Ascendant below 180: no such window", 0, kSun, 200, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ascendant_list_skips(c.aspect, c.significator, c.aspect_point, c.ascendant_oa), c.skipped)
            << c.name;
}

// Compared whole with the lines of rect.txt, so it must match the engine's own line letter for
// letter, lookalike letters of the other alphabet included.
const std::string kVisitingBrothers = "Вы посещаете братьев, совершаетe много поездок для удовольствия.";

// The arc is cusp III less cusp I, with a turn added when that falls below zero: 20 - 350 = -330
// becomes 30. The gates are strict, so the value on a bound writes nothing.
TEST_F(DirectionEngine, CuspThreeLineOnItsBoundsAndAcross0Aries) {
    struct Case {
        const char* name;
        double cusp1, cusp2, cusp3, age, venus_dignity, venus_support, mercury_karmic;
        bool written;
    };
    // The cases at 65 and 64.99 raise the age to 70, since at 40 the age gate would stop the line
    // before the upper bound of 65 came into play.
    const std::vector<Case> cases = {
        {"arc 30, every gate open", 10, 20, 40, 40, 3, 8, 4, true},
        {"arc 17", 10, 20, 27, 40, 3, 8, 4, false},
        {"arc 17.01", 10, 20, 27.01, 40, 3, 8, 4, true},
        {"arc equal to the age", 10, 20, 50, 40, 3, 8, 4, false},
        {"arc just below the age", 10, 20, 49.99, 40, 3, 8, 4, true},
        {"arc 65", 10, 20, 75, 70, 3, 8, 4, false},
        {"arc 64.99", 10, 20, 74.99, 70, 3, 8, 4, true},
        {"Venus dignity 2", 10, 20, 40, 40, 2, 8, 4, false},
        {"Venus dignity 2.01", 10, 20, 40, 40, 2.01, 8, 4, true},
        {"Venus support 7", 10, 20, 40, 40, 3, 7, 4, false},
        {"Venus support 7.01", 10, 20, 40, 40, 3, 7.01, 4, true},
        {"Mercury karmic 3", 10, 20, 40, 40, 3, 8, 3, false},
        {"Mercury karmic 3.01", 10, 20, 40, 40, 3, 8, 3.01, true},
        {"cusp I before 0 Aries, III after: arc 30", 350, 5, 20, 40, 3, 8, 4, true},
        {"cusp III exactly at 0 Aries: arc 30", 330, 345, 0, 40, 3, 8, 4, true},
    };
    for (const Case& c : cases) {
        // The rect.txt writers append and keep repeats, so a line left by the case before would
        // spoil this count.
        delete_report_file(s, "rect.txt");
        s.natal_cusps[1] = c.cusp1;
        s.natal_cusps[2] = c.cusp2;
        s.natal_cusps[3] = c.cusp3;
        s.forecast.person_age_years = c.age;
        s.natal.essential_dignity_score[kVenus] = c.venus_dignity;
        s.natal.supporting_sum[kVenus] = c.venus_support;
        s.karmic_status[kMercury] = c.mercury_karmic;
        primary_directions_engine(s);
        const std::vector<std::string> rect = lines("rect.txt");
        EXPECT_EQ(std::count(rect.begin(), rect.end(), kVisitingBrothers), c.written ? 1 : 0) << c.name;
    }
}

// The length is set ahead of the run, so the chart must add no characters of its own: a single one
// would carry 207 over the bound.
TEST_F(DirectionEngine, BirthMinuteCheckIsShownOnceItHoldsMoreThan207) {
    for (const double length : {207.0, 208.0}) {
        // The platform is shared by both passes, so the record of shown files is emptied before
        // each.
        platform.shown_files.clear();
        s.forecast.directions.rect_text_length = length;
        primary_directions_engine(s);
        const bool shown = std::count(platform.shown_files.begin(), platform.shown_files.end(), "rect.txt") > 0;
        EXPECT_EQ(shown, length > 207) << "length " << length;
    }
}

TEST_F(DirectionEngine, ForecastCuspPassReachesNeptuneAndCuspTwelveButNotTheMoonWithoutTheTime) {
    // The arc comes to about 40.96, one degree for a year, which puts the cusp near 341.46 and
    // leaves the directed planets half a degree short of it.
    s.natal_cusps[12] = 300 + arc() + 0.5;  // every planet at 300 meets cusp XII
    primary_directions_engine(s);
    const std::vector<std::string> headings = lines("statist_solar.txt");
    EXPECT_EQ(std::count(headings.begin(), headings.end(),
                         "  ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА "),
              1);
    // The Moon also stands at 300 and would meet the cusp like Neptune; it is the unknown birth
    // time that keeps its heading out.
    EXPECT_EQ(std::count(headings.begin(), headings.end(),
                         "   ДИРЕКЦИОННАЯ ЛУНA В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА "),
              0);
}

}  // namespace
