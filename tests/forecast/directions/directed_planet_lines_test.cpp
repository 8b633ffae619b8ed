// Every line and heading the directed planets' texts can write, as the rule
// listing shows them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forecast/directions/directed_planet_texts.h"
#include "reading/forecast_lines.h"
#include "report/rule_runner.h"
#include "support/russian_text.h"

namespace {

// Matches by the start of the name, so the check tables and the "(opening rules)" tables of a
// routine count as well. The cusp routines do not match.
bool directed_planet_routine(const std::string& routine) {
    for (const char* p : {"sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune"})
        if (routine.rfind(std::string("directed_") + p + "_conjunction_texts", 0) == 0) return true;
    return routine.rfind("directed_moon_square_texts", 0) == 0 || routine.rfind("directed_moon_opposition_texts", 0) == 0;
}

TEST(DirectedPlanetLines, EveryLineAndHeadingFitsWindows1251AndIsRussian) {
    // The pointer is not called; using the routine's address makes the program need its definition
    // at link time.
    [[maybe_unused]] void (*const member)(Session&) = directed_neptune_conjunction_texts;
    std::set<std::string> routines;
    int lines = 0;
    for (const rules::ListedRow& r : rules::listing()) {
        if (!directed_planet_routine(r.routine)) continue;
        routines.insert(r.routine);
        // The name was stored above this test, so a table whose rows are all skipped here still
        // counts among the sixteen.
        if (!r.to || r.text.empty()) continue;  // an age line alone writes its own text
        ++lines;
        const std::string where = r.routine + " " + r.id + ": " + r.text;
        EXPECT_TRUE(fits_cp1251(r.text)) << where;
        EXPECT_TRUE(has_cyrillic_letter(r.text)) << where;
    }
    // Nine conjunctions plus the Moon's square and opposition make eleven; three check tables and
    // two opening tables bring it to sixteen. Adding or renaming a table changes this number.
    EXPECT_EQ(routines.size(), 16u);  // eleven routines, three check tables, two opening tables
    // Without a lower limit an empty listing would pass the text checks, as the loop would have
    // nothing to test.
    EXPECT_GT(lines, 900);
}

TEST(DirectedPlanetLines, LinesOtherStagesWriteTooAreTheSharedConstants) {
    std::set<std::string> texts;
    for (const rules::ListedRow& r : rules::listing())
        if (directed_planet_routine(r.routine) && r.to) texts.insert(r.text);
    // Compares whole texts, so a line retyped in a table with one character changed no longer
    // matches its shared constant.
    for (const char* shared :
         {forecast_lines::kSadnessAndGloom, forecast_lines::kBirthOfChildren, forecast_lines::kBirthOfAChild,
          forecast_lines::kPeriodOfRomance, forecast_lines::kGoodYearForArt,
          forecast_lines::kSelfishnessPunishedInLove, forecast_lines::kLoveAtFirstSight,
          forecast_lines::kStudyOfPsychology, forecast_lines::kLuckInTravel, forecast_lines::kCreativeSuccess})
        EXPECT_TRUE(texts.count(shared)) << shared;
}

}  // namespace
