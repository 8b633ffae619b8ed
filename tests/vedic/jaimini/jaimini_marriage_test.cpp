// The Jaimini marriage rules: the arudha padas and the marriage pada, the
// children rows that see an earlier raise, and the man's and woman's sentences.
#include <gtest/gtest.h>

#include "vedic/jaimini/jaimini_marriage_fixture.h"
#include "report/report_channels.h"

namespace {

TEST_F(JaiminiMarriageTest, SecondSignRulesOnlyWithVenusAndJupiterApart) {
    place({{kSun, 3}, {kMars, 3}});
    rising(1);
    s.person_sex = 1;
    s.natal.life_score_marriage = 2;
    s.natal.life_score_marriage_troubles = 1;
    jaimini_marriage_reading(s);
    EXPECT_EQ(doc(7), "Жена будет страдать от болезней носа.");
    // Jupiter joins Venus: even the Sun and Mars together, which read no pada, are silent.
    place({{kJupiter, 10}});
    rising(1);
    jaimini_marriage_reading(s);
    EXPECT_EQ(lines("7.doc").size(), 1u);
}

TEST_F(JaiminiMarriageTest, ManyChildrenRaiseCountsInTheRowsAfter) {
    // The ninth sign from an arudha of house I in Aries is Sagittarius.
    padas(1, 0, 0);
    place({{kSun, 9}, {kNorthNode, 9}, {kJupiter, 9}, {kMoon, 9}});
    rising(1);
    s.natal.life_score_children = 9;
    s.natal.life_score_children_troubles = 1;  // 8 before the raise, 9 after
    jaimini_marriage_reading(s);
    EXPECT_EQ(doc(0), "Будет много детей.");
    EXPECT_EQ(s.natal.life_score_children, 10);
    EXPECT_EQ(doc(5), "");
    s.natal.life_score_children = 8;
    jaimini_marriage_reading(s);
    EXPECT_EQ(doc(5), "Будет один ребенок.");
}

TEST_F(JaiminiMarriageTest, SentencePairsBySex) {
    // Venus in the third sign from the arudha of house I; the Sun on the marriage pada.
    padas(1, 0, 4);
    place({{kVenus, 3}, {kSun, 4}});
    rising(1);
    s.planet_state[kVenus] = s.planet_state[kMoon] = "DOB";
    s.vedic_status_code[kVenus] = "BL";
    s.benefic_points[kSun] = s.benefic_points[kVenus] = 1;
    struct Case {
        double sex;
        const char* lines;
    };
    const Case cases[] = {
        {1, "Вы будете счастливы в обществе своей супруги. | Cупруга будет из высокопоставленной семьи, может быть гордой."},
        {2, "Вы будет счастливой в обществе своего супруга. | Cупруг будет из очень высокопоставленной семьи, может быть гордым."},
        // An unset sex takes the woman's sentence of a pair, but the second one of the Sun's row.
        {0, "Вы будет счастливой в обществе своего супруга. | Cупруга будет из высокопоставленной семьи, может быть гордой."},
    };
    for (const Case& k : cases) {
        s.person_sex = k.sex;
        const std::size_t before = lines("7.doc").size();
        jaimini_marriage_reading(s);
        const std::vector<std::string> all = lines("7.doc");
        ASSERT_EQ(all.size(), before + 2) << k.sex;
        EXPECT_EQ(all[before] + " | " + all[before + 1], k.lines) << k.sex;
    }
}

TEST_F(JaiminiMarriageTest, LossOfTheSpouseByVenusForAManAndJupiterForOthers) {
    struct Case {
        double sex;
        int venus, jupiter;
        const char* line;
    };
    const Case cases[] = {
        {1, 10, 9, nullptr},
        {1, 7, 11, "Будет лишен жены <только> в преклонном возрасте (в последнем периоде жизни)."},
        {2, 7, 11, nullptr},
        {2, 10, 12, "Будет лишена супруга в преклонном возрасте."},
    };
    for (const Case& k : cases) {
        place({{kVenus, k.venus}, {kJupiter, k.jupiter}});
        rising(1);
        s.person_sex = k.sex;
        const std::size_t before = lines("7.doc").size();
        jaimini_marriage_reading(s);
        const std::vector<std::string> all = lines("7.doc");
        if (k.line == nullptr) {
            EXPECT_EQ(all.size(), before) << k.sex << " " << k.venus;
        } else {
            ASSERT_EQ(all.size(), before + 1) << k.sex << " " << k.venus;
            EXPECT_EQ(all.back(), k.line);
        }
    }
}

TEST_F(JaiminiMarriageTest, TwelfthAndThirdSignsFromTheArudhaOfFirst) {
    // The marriage pada on the twelfth sign from the arudha of house I (Venus
    // elsewhere), and the arudha of VII on its third sign; from Pisces both
    // count on past Aries.
    const double padas_of[][3] = {{1, 3, 12}, {12, 2, 11}};
    for (const auto& p : padas_of) {
        for (const char* name : {"7.doc", "8.doc"}) delete_report_file(s, name);
        padas(p[0], p[1], p[2]);
        s.karmic_status[kVenus] = -1;
        s.planet_state[kMoon] = s.planet_state[kVenus] = "POR";
        s.malefic_points[kVenus] = 10;  // the lord of VII
        s.aphetic_status[kVenus] = 65;
        s.natal.supporting_sum[kVenus] = 2;
        jaimini_marriage_reading(s);
        EXPECT_EQ(doc(7), "Oтказ от супруга (враждебность или отторжение).") << p[0];
        EXPECT_EQ(doc(8), "") << p[0];
        s.aphetic_status[kVenus] = 64;
        s.malefic_points[kVenus] = 9;
        jaimini_marriage_reading(s);
        EXPECT_EQ(lines("7.doc").size(), 1u) << p[0];
        EXPECT_EQ(doc(8), "Cексуальное желание будет присутствовать, но оно будет очень трудно реализуемо.") << p[0];
    }
}

TEST_F(JaiminiMarriageTest, TemperInMarriageNeedsSaturnNotJupiterInFirst) {
    place({{kMars, 7}, {kSaturn, 1}});
    rising(1);
    s.natal.life_score_marriage = 1;
    s.natal.afflicting_sum[kMars] = 14;
    s.natal.afflicting_sum[kSun] = 10;
    s.aphetic_status[kSun] = 76;
    s.planet_state[kMoon] = "POR";
    jaimini_marriage_reading(s);
    EXPECT_EQ(doc(7), "Bспыльчивость и дурное поведение испортят супружеские отношения.");
    place({{kJupiter, 1}});
    rising(1);
    jaimini_marriage_reading(s);
    EXPECT_EQ(lines("7.doc").size(), 1u);
}

}  // namespace
