// The Vedic part of a personal horoscope computed from typed birth data.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/typed_birth.h"

namespace {

// Counts lines, not occurrences: a line holding the marker twice still adds one.
int statist_status_lines(const std::vector<std::string>& lines) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find(" Благотворности = ") != std::string::npos;
    }));
}

// The lords stay within 1 to 7 because houses are ruled by the classical planets alone, while
// signs and padas run from 1 to 12.
TEST_F(TypedBirthFixture, TimedBirthGainsTheVedicStatusesAndTheJaiminiReading) {
    calculate(kMoscowKnown, "Option7");
    EXPECT_EQ(statist_status_lines(lines("statist.txt")), 13);
    for (int h = 1; h <= 12; ++h) {
        EXPECT_GE(s.vedic.vedic_house_sign[h], 1);
        EXPECT_LE(s.vedic.vedic_house_sign[h], 12);
        EXPECT_GE(s.natal.vedic_house_lord[h], 1);
        EXPECT_LE(s.natal.vedic_house_lord[h], 7);
    }
    EXPECT_GE(s.vedic.atmakaraka, 1);
    EXPECT_LE(s.vedic.atmakaraka, 7);
    for (double pada : {s.vedic.arudha_house1, s.vedic.arudha_house7, s.vedic.arudha_house12}) {
        EXPECT_GE(pada, 1);
        EXPECT_LE(pada, 12);
    }
    // Strictly above 0, so a planet whose total was left at zero fails, and the streamed p names
    // it.
    for (int p = 1; p <= 7; ++p) EXPECT_GT(s.vedic.vedic_strength_total[p], 0) << p;
}

TEST_F(TypedBirthFixture, NoVedicReadingWhenTheTimeIsKnownOnlyToTwoOrThreeHours) {
    calculate(kMoscowKnown, "Option17");
    EXPECT_EQ(statist_status_lines(lines("statist.txt")), 13);
    // A computed atmakaraka lies between 1 and 7, so 0 means the Jaimini step did not write one,
    // although the 13 status lines are still there.
    EXPECT_EQ(s.vedic.atmakaraka, 0);
}

TEST_F(TypedBirthFixture, UntimedBirthGainsStatusLinesOnly) {
    personal_horoscope(kMoscowUnknown);
    EXPECT_EQ(statist_status_lines(lines("statist.txt")), 13);
    EXPECT_EQ(s.vedic.atmakaraka, 0);
    EXPECT_EQ(s.vedic.arudha_house1, 0);
}

}  // namespace
