// The Moon-nakshatra blocks that split by sex inside a gate: Anuradha's counters
// for every woman, Dhanishtha's illness point for everyone not male, and
// Uttarabhadrapada's nurse for women only.
#include <gtest/gtest.h>

#include <string>

#include "vedic/nakshatra/moon_nakshatra_fixture.h"

namespace {

class MoonNakshatraEdges : public MoonNakshatraReading {
protected:
    void read_fresh(int nakshatra, double sex) {
        clear_docs();
        s.profession.category_counters = {};
        s.natal.illness_score = 0;
        read_for(nakshatra, sex);
    }
};

// Anuradha's gate N: Saturn significant, Venus strong and well placed with the
// Moon, Jupiter's support strictly between 5 and 9.
TEST_F(MoonNakshatraEdges, AnuradhaRaisesTheCountersOfEveryWomanWhateverFollows) {
    const std::string simply = "Вы любите жить просто и можете проявить себя в административной работе.";
    const std::string music = "Вы интересуетесь музыкой и искусством.";
    // clang-format off
    const struct {
        double sex, jupiter_support;
        double counters;
        bool lines;
    } cases[] = {
        {2, 0, 1, false},  {2, 7, 1, true},    // the counters with or without the lines
        {2, 5, 1, false},  {2, 5.5, 1, true},  // the support's strict bounds
        {2, 8.5, 1, true}, {2, 9, 1, false},
        {1, 7, 0, false},  {0, 7, 0, false},   // nothing of it for a man or an unknown sex
    };
    // clang-format on
    s.profession_significance[kSaturn] = 1;
    s.aphetic_status[kVenus] = 81;
    s.planet_state[kVenus] = "DOB";
    s.planet_state[kMoon] = "DOB";
    s.karmic_status[kVenus] = 1;
    for (const auto& k : cases) {
        s.natal.supporting_sum[kJupiter] = k.jupiter_support;
        read_fresh(17, k.sex);
        EXPECT_EQ(counter(category_counter_dancer), k.counters) << k.sex << " " << k.jupiter_support;
        EXPECT_EQ(counter(category_counter_musician), k.counters) << k.sex << " " << k.jupiter_support;
        EXPECT_EQ(doc(10), k.lines ? simply : "") << k.sex << " " << k.jupiter_support;
        EXPECT_EQ(doc(5), k.lines ? music : "") << k.sex << " " << k.jupiter_support;
    }
}

// Dhanishtha's gate S with both career lines' own tests met: the lines and the
// illness point for everyone not male, nothing of them for a man.
TEST_F(MoonNakshatraEdges, DhanishthaGivesTheIllnessPointToEveryoneNotMale) {
    const std::string lines_9_10 =
        "Разносторонние интересы (литература, наука). | Вы можете проявить себя в преподавании и научных исследованиях.";
    // clang-format off
    const struct {
        double sex, mercury_aphetic;
        const char* career;
        double illness;
    } cases[] = {
        {2, 86, "both", 1}, {0, 86, "both", 1}, {1, 86, "", 0},
        {2, 85, "", 1},  // the gate's strict bound: the point without the lines
    };
    // clang-format on
    s.profession_significance[kMercury] = 2;
    s.natal.essential_dignity_score[kMercury] = 5;
    s.aphetic_status[kSaturn] = 51;
    s.karmic_status[kVenus] = 4;
    s.karmic_status[kMercury] = 4;
    s.natal.supporting_sum[kMercury] = 7;
    s.aphetic_status[kJupiter] = 51;
    s.natal.supporting_sum[kJupiter] = 5;
    for (const auto& k : cases) {
        s.aphetic_status[kMercury] = k.mercury_aphetic;
        read_fresh(23, k.sex);
        EXPECT_EQ(doc(10), std::string(k.career) == "both" ? lines_9_10 : "") << k.sex << " " << k.mercury_aphetic;
        EXPECT_EQ(s.natal.illness_score, k.illness) << k.sex << " " << k.mercury_aphetic;
    }
}

// Uttarabhadrapada's gate X: the lawyer's line for everyone not male, the nurse's
// for a woman only; a man's block ends before both.
TEST_F(MoonNakshatraEdges, UttarabhadrapadaNurseOnlyForAWoman) {
    const std::string lawyer = "Вам подходит профессия юриста или судьи. Возможна и профессия врача.";
    const std::string nurse = "Вы можете стать хорошей медсестрой.";
    const std::string several = "Вы можете освоить сразу несколько областей.";  // the man's gate U, met too
    const struct {
        double sex, mars_aphetic, jupiter_support;
        std::string career;
    } cases[] = {
        {2, 66, 9, lawyer + " | " + nurse},
        {0, 66, 9, lawyer},
        {1, 66, 9, several},
        {2, 65, 9, ""},  // X's strict bounds
        {2, 66, 8, ""},
    };
    s.planet_state[kJupiter] = "DOB";
    s.vedic_status_code[kJupiter] = "BL";
    s.planet_state[kSaturn] = "DOB";
    s.planet_state[kVenus] = "DOB";
    for (const auto& k : cases) {
        s.aphetic_status[kMars] = k.mars_aphetic;
        s.natal.supporting_sum[kJupiter] = k.jupiter_support;
        read_fresh(26, k.sex);
        EXPECT_EQ(doc(10), k.career) << k.sex << " " << k.mars_aphetic << " " << k.jupiter_support;
    }
}

}  // namespace
