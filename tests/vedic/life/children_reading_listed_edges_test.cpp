// The children reading: the age at marriage only while the marriage scores lead,
// fame only for a chart that has some already, and the rows kept for a man.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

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

// Libra rising with Saturn four signs below Jupiter and the Sun in house V (rows
// 1.7 and 1.8), and Mars, the lord of VII, strong and "BL" while Venus's
// dispositor Mercury stands exalted (row 2.3): only a man gets the three lines.
TEST_F(ChildrenReadingEdges, OneChildThreeWivesAndManyWivesOnlyForAMan) {
    const std::string one_child =
        "Oдин ребенок. Возможно, он родится у Вас в зрелом возрасте ( может быть, даже в старости ).";
    const std::string three_wives = "В жизни три жены, но ребенок будет только от второй или третьей.";
    const std::string many_wives = "Mного жен.";
    for (double sex : {1.0, 2.0, 0.0}) {
        for (const char* name : {"5.doc", "7.doc"}) delete_report_file(s, name);
        park(3);
        place({{kJupiter, 9}, {kSaturn, 5}, {kSun, 11}, {kMercury, 6}});
        rising(7);
        s.person_sex = sex;
        s.natal.life_score_children = 1;
        s.aphetic_status[kSaturn] = 81;
        s.planet_state[kJupiter] = "DOB";
        s.aphetic_status[kMars] = 56;
        s.vedic_status_code[kMars] = "BL";
        s.benefic_points[kMars] = 6;
        vedic_children_reading(s);
        EXPECT_EQ(doc(5), sex == 1 ? one_child + " | " + three_wives : "") << sex;
        EXPECT_EQ(doc(7), sex == 1 ? many_wives : "") << sex;
    }
}

}  // namespace
