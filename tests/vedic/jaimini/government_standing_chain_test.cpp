// The Jaimini career rules' chain of government standing: each threshold on the
// path of one chart that passes the whole chain, at its bound and just past it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

namespace {

// The chart's values on the path through the chain's eight steps.
struct Path {
    double sun_significance = 2;      // step 1
    double jupiter_significance = 1;  // step 2
    double venus_benefic = 15;        // step 5 with the two below
    double jupiter_aphetic = 67;      // steps 3 and 5
    double jupiter_benefic = 12;
    double mars_benefic = 7;     // step 6: the lord of I
    double honour_before = 0.5;  // step 7, with the rule's own 0.5
    double jupiter_support = 3;
    double sun_benefic = 7;  // step 8 with Saturn (the lord of X)
    double saturn_benefic = 10;
    // Off the path unless a case sets them: step 5's first alternative and
    // step 8's first.
    double jupiter_karma = 0, pluto_karma = 0, venus_aphetic = 0, sun_aphetic = 0;
    double jupiter_dignity = 0, saturn_karma = 0;
};

class GovernmentStandingChain : public WholeSignChart {
protected:
    // Whether the chain holds: its sentence goes to the profession buffer.
    bool holds(const Path& p) {
        // A man whose lords of IV and V (the Moon and the Sun) stand together,
        // Aries rising, the Sun his significator.
        s.sidereal_longitudes[kSun] = 100;
        s.sidereal_longitudes[kMoon] = 101;
        rising(1);
        s.person_sex = 1;
        s.profession.profession_significator = kSun;
        s.profession_significance[kSun] = p.sun_significance;
        s.profession_significance[kJupiter] = p.jupiter_significance;
        s.natal.aspects_mc_sign[kJupiter] = 1;
        s.natal.anareta_planet = kMercury;
        s.aphetic_status[kJupiter] = p.jupiter_aphetic;
        s.benefic_points[kVenus] = p.venus_benefic;
        s.benefic_points[kJupiter] = p.jupiter_benefic;
        s.benefic_points[kMars] = p.mars_benefic;
        s.natal.supporting_sum[kJupiter] = p.jupiter_support;
        s.benefic_points[kSun] = p.sun_benefic;
        s.benefic_points[kSaturn] = p.saturn_benefic;
        s.profession.career_honour_score = p.honour_before;
        s.karmic_status[kJupiter] = p.jupiter_karma;
        s.karmic_status[kPluto] = p.pluto_karma;
        s.aphetic_status[kVenus] = p.venus_aphetic;
        s.aphetic_status[kSun] = p.sun_aphetic;
        s.natal.essential_dignity_score[kJupiter] = p.jupiter_dignity;
        s.karmic_status[kSaturn] = p.saturn_karma;
        s.report.profession_accumulator.clear();
        jaimini_career_reading(s);
        return s.report.profession_accumulator.find(
                   "Вы добъетесь определенного положения в обществе, возможна связь с правительственными кругами.") !=
               std::string::npos;
    }
};

TEST_F(GovernmentStandingChain, EachStepAtItsBound) {
    struct Case {
        const char* name;
        Path path;
        bool holds;
    };
    const std::vector<Case> cases = {
        {"the whole path", {}, true},
        {"1: Sun significance 1", {.sun_significance = 1}, false},
        {"1: Sun significance 1.01", {.sun_significance = 1.01}, true},
        {"2: Jupiter significance 0", {.jupiter_significance = 0}, false},
        {"2: Jupiter significance 0.01", {.jupiter_significance = 0.01}, true},
        {"5: Venus benefic 14", {.venus_benefic = 14}, false},
        {"5: Venus benefic 14.01", {.venus_benefic = 14.01}, true},
        {"5: Jupiter aphetic 66", {.jupiter_aphetic = 66}, false},
        {"5: Jupiter aphetic 66.01", {.jupiter_aphetic = 66.01}, true},
        {"5: Jupiter benefic 11", {.jupiter_benefic = 11}, false},
        {"5: Jupiter benefic 11.01", {.jupiter_benefic = 11.01}, true},
        {"6: lord of I benefic 6", {.mars_benefic = 6}, false},
        {"6: lord of I benefic 6.01", {.mars_benefic = 6.01}, true},
        {"7: honour reaching 0.99", {.honour_before = 0.49}, false},
        {"7: Jupiter support 2.2", {.jupiter_support = 2.2}, false},
        {"7: Jupiter support 2.21", {.jupiter_support = 2.21}, true},
        {"8: Sun benefic 6", {.sun_benefic = 6}, false},
        {"8: Sun benefic 6.01", {.sun_benefic = 6.01}, true},
        {"8: Saturn benefic 9", {.saturn_benefic = 9}, false},
        {"8: Saturn benefic 9.01", {.saturn_benefic = 9.01}, true},
        // Step 5 by its first alternative (Venus's benefic points short of the second).
        {"5a: Pluto karma 3", {.venus_benefic = 14, .jupiter_karma = 4, .pluto_karma = 3, .venus_aphetic = 77, .sun_aphetic = 61}, false},
        {"5a: Pluto karma 3.01", {.venus_benefic = 14, .jupiter_karma = 4, .pluto_karma = 3.01, .venus_aphetic = 77, .sun_aphetic = 61}, true},
        {"5a: Jupiter karma 3.99", {.venus_benefic = 14, .jupiter_karma = 3.99, .pluto_karma = 3.01, .venus_aphetic = 77, .sun_aphetic = 61}, false},
        // Step 8 by its first alternative (the Sun's benefic points short of the third).
        {"8a: Saturn karma 8", {.jupiter_support = 7, .sun_benefic = 6, .jupiter_dignity = 6, .saturn_karma = 8}, false},
        {"8a: Saturn karma 8.01", {.jupiter_support = 7, .sun_benefic = 6, .jupiter_dignity = 6, .saturn_karma = 8.01}, true},
        {"8a: Jupiter's dignity 5.5", {.jupiter_support = 7, .sun_benefic = 6, .jupiter_dignity = 5.5, .saturn_karma = 8.01}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(holds(c.path), c.holds) << c.name;
}

}  // namespace
