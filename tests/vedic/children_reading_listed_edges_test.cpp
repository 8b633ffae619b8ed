// The children reading: the age at marriage only while the marriage scores lead,
// and fame only for a chart that has some already.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "reading/reading_context.h"
#include "vedic/vedic_reading.h"
#include "whole_sign_chart.h"

namespace {

class ChildrenReadingEdges : public WholeSignChart {
protected:
    // How many times the chapter holds the line after one more run.
    long count_after_run(int chapter, const std::string& line) {
        vedic_children_reading(s);
        const auto all = lines(std::to_string(chapter) + ".doc");
        return std::count(all.begin(), all.end(), line);
    }
};

TEST_F(ChildrenReadingEdges, MarriageAtNineteenWithSaturnOppositeVenus) {
    const std::string line = "Брак в 19 лет.";
    const struct {
        int saturn_sign;
        double marriage, troubles;
        long total;  // the line's count after the run
    } cases[] = {
        {10, 5, 5, 0},  // scores equal: no age at marriage
        {10, 6, 5, 1},  // Venus in house IV, Saturn six signs on
        {9, 6, 5, 1},   // five signs on: no line
        {11, 6, 5, 1},
    };
    for (const auto& k : cases) {
        park(6);
        place({{kVenus, 4}, {kSaturn, k.saturn_sign}});
        rising(1);
        s.natal.life_score_marriage = k.marriage;
        s.natal.life_score_marriage_troubles = k.troubles;
        EXPECT_EQ(count_after_run(7, line), k.total) << k.saturn_sign << " " << k.marriage;
    }
}

TEST_F(ChildrenReadingEdges, FameNeedsSomeFameAlready) {
    const std::string line = "Вы становитесь известным человеком.";
    park(6);
    place({{kMoon, 5}});
    rising(1);
    s.vedic.vedic_lord_sign[10] = 9;
    s.vedic.vedic_lord_sign[1] = 10;
    s.aphetic_status[kSun] = 91;
    s.planet_state[kJupiter] = "DOB";
    s.vedic_status_code[kJupiter] = "BL";
    s.vedic_status_code[kMoon] = "BL";
    s.natal.fame_score = 0;
    EXPECT_EQ(count_after_run(10, line), 0);
    s.natal.fame_score = 0.5;
    EXPECT_EQ(count_after_run(10, line), 1);
}

}  // namespace
