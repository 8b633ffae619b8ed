// Every line and heading the primary directions' own texts can write (squares and
// oppositions, cusps, the Moon/MC/Fortune and Ascendant effects), as the rule
// listing shows them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "reading/forecast_lines.h"
#include "report/rule_runner.h"
#include "support/russian_text.h"

namespace {

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool direction_routine(const std::string& routine) {
    if (routine.rfind("directed_moon_opposition_texts", 0) == 0) return false;  // the directed planets' own
    return ends_with(routine, "_to_cusp_texts") ||
           (routine.rfind("directed_", 0) == 0 && ends_with(routine, "_opposition_texts")) ||
           routine == "directed_sun_square_texts" || routine.rfind("moon_mc_direction_effect_texts", 0) == 0 ||
           routine.rfind("asc_direction_effect_texts", 0) == 0;
}

TEST(DirectionLines, EveryLineAndHeadingFitsWindows1251AndIsRussian) {
    std::set<std::string> routines;
    int lines = 0;
    for (const rules::ListedRow& r : rules::listing()) {
        if (!direction_routine(r.routine)) continue;
        routines.insert(r.routine);
        if (!r.to || r.text.empty()) continue;  // an age line alone writes its own text
        ++lines;
        const std::string where = r.routine + " " + r.id + ": " + r.text;
        EXPECT_TRUE(fits_cp1251(r.text)) << where;
        EXPECT_TRUE(has_cyrillic_letter(r.text)) << where;
    }
    // Nine cusp routines, six oppositions, the Sun's squares, the two effect tables.
    EXPECT_GE(routines.size(), 18u);
    EXPECT_GT(lines, 700);
}

TEST(DirectionLines, LinesOtherStagesWriteTooAreTheSharedConstants) {
    std::set<std::string> texts;
    for (const rules::ListedRow& r : rules::listing())
        if (direction_routine(r.routine) && r.to) texts.insert(r.text);
    for (const char* shared :
         {forecast_lines::kHardTimeForRealEstate, forecast_lines::kDisagreementsWithSuperiors,
          forecast_lines::kConflictsFromHaste, forecast_lines::kCoolingOfPartnership,
          forecast_lines::kMarriageCeremony})
        EXPECT_TRUE(texts.count(shared)) << shared;
}

}  // namespace
