#include <gtest/gtest.h>

#include <array>
#include <string>

#include "natal/status/status_lords.h"
#include "natal/status/status_engine_fixture.h"

namespace {

class StatusLords : public StatusEngineTest {
protected:
    StatusLords() {
        for (int k = 1; k <= 16; ++k) s.aphetic_status[k] = 10 + k;  // all positive
    }
    void goodness(const std::array<double, 12>& g) {
        for (int k = 1; k <= 11; ++k) s.goodness_status[k] = g[k];
    }
    std::string line(const char* label, int k) { return std::string(label) + s.planet_names[k] + "\r\n"; }
};

TEST_F(StatusLords, AnaretaAndAlcocodenByGoodness) {
    const struct {
        std::array<double, 12> g;  // points 1..11
        int anareta, alcocoden;
    } cases[] = {
        {{0, 5, 3, 8, 1, 9, 2, 7, 6, 4, 5, 3}, 4, 5},
        // All equal: the last of 1..10 is lowest, the Moon highest.
        {{0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 10, 2},
        // The Sun and the Moon share the highest value: the Moon.
        {{0, 9, 9, 1, 2, 3, 4, 5, 6, 7, 8, 5}, 3, 2},
        // Chiron alone lowest; Chiron and Pluto tied lowest.
        {{0, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 1}, 11, 5},
        {{0, 5, 6, 7, 8, 9, 8, 7, 6, 5, 1, 1}, 10, 5},
        // Pluto lowest of 1..10 and Chiron above all: Chiron is the alcocoden; the
        // same Chiron with the Sun lowest is passed over.
        {{0, 5, 6, 7, 8, 9, 8, 7, 6, 5, 0, 20}, 10, 11},
        {{0, 0, 6, 7, 8, 9, 8, 7, 6, 5, 4, 20}, 1, 5},
        // Goodness of -99 and below leaves the running maximum unset: the first
        // point with the highest value is taken.
        {{0, -120, -100, -110, -100, -130, -140, -150, -160, -170, -180, -190}, 11, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anareta << " " << c.alcocoden);
        Session fresh{platform, folder.path()};
        StandingRun fresh_run{fresh, folder};
        fill_test_point_names(fresh);
        for (int k = 1; k <= 11; ++k) fresh.goodness_status[k] = c.g[k];
        for (int k = 1; k <= 16; ++k) fresh.aphetic_status[k] = 10;
        anareta_alcocoden_and_birth_lord(fresh);
        EXPECT_EQ(fresh.natal.anareta_planet.num(), c.anareta);
        EXPECT_EQ(fresh.natal.alcocoden_planet.num(), c.alcocoden);
    }
}

TEST_F(StatusLords, LifeScoresOfTheAnaretaAndTheAlcocoden) {
    const struct {
        std::array<double, 12> g;
        double slot_21;
        double poverty, marriage_troubles, children_troubles, wealth, marriage;
    } cases[] = {
        // Anareta Mars, alcocoden Saturn.
        {{0, 5, 6, 7, 8, 1, 8, 9, 6, 5, 4, 3}, 0, 1, 1, 3, 0, 0},
        {{0, 5, 6, 7, 8, 1, 8, 9, 6, 5, 4, 3}, 2, 0, 0, 0, 0, 0},
        // Anareta Jupiter (6) scores nothing; alcocoden Jupiter scores always.
        {{0, 5, 6, 7, 8, 9, 1, 5, 6, 5, 4, 3}, 0, 0, 0, 0, 0, 0},
        {{0, 5, 6, 7, 8, 3, 9, 5, 6, 5, 4, 3}, 2, 0, 0, 0, 2, 1},
        // Alcocoden Venus, only outside a rectification that scored slot 21 with 2.
        {{0, 5, 6, 7, 9, 8, 3, 5, 6, 5, 4, 8}, 0, 0, 0, 0, 2, 1},
        {{0, 5, 6, 7, 9, 8, 3, 5, 6, 5, 4, 8}, 2, 0, 0, 0, 0, 0},
        // Anareta Chiron with alcocoden Mercury.
        {{0, 5, 6, 9, 8, 7, 8, 5, 6, 5, 4, 1}, 0, 1, 1, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot 21 " << c.slot_21);
        Session fresh{platform, folder.path()};
        StandingRun fresh_run{fresh, folder};
        NatalStatusState& n = fresh.natal;
        for (int k = 1; k <= 11; ++k) fresh.goodness_status[k] = c.g[k];
        fresh.rectification_run.rectification_candidate_scores[21] = c.slot_21;
        anareta_alcocoden_and_birth_lord(fresh);
        EXPECT_DOUBLE_EQ(n.life_score_poverty, c.poverty);
        EXPECT_DOUBLE_EQ(n.life_score_marriage_troubles, c.marriage_troubles);
        EXPECT_DOUBLE_EQ(n.life_score_children_troubles, c.children_troubles);
        EXPECT_DOUBLE_EQ(n.life_score_wealth, c.wealth);
        EXPECT_DOUBLE_EQ(n.life_score_marriage, c.marriage);
    }
}

TEST_F(StatusLords, LinesOfTheThreeVerdictsInStatist) {
    goodness({0, 5, 6, 7, 8, 1, 8, 9, 6, 5, 4, 3});  // anareta Mars, alcocoden Saturn
    append_report_line(s, "statist.txt", "до");
    anareta_alcocoden_and_birth_lord(s);
    EXPECT_EQ(file("statist.txt"), "до\r\n" + line("Анарета ", 5) + line("Aлькокоден ", 7) +
                                       line("Владыка рождения ", 16));
    EXPECT_EQ(s.current_text.str(), "Aлькокоден ");
}

TEST_F(StatusLords, AnaretaOfTheAncientSourcesJoinsTheAnaretaLine) {
    goodness({0, 5, 6, 7, 8, 1, 8, 9, 6, 5, 4, 3});
    nt.anareta_ancient = 7;
    s.rectification_run.rectification_candidate_scores[21] = 2;  // no lord line
    anareta_alcocoden_and_birth_lord(s);
    EXPECT_EQ(file("statist.txt"), "Анарета(совр) " + s.planet_names[5] + "Анарета(по древним источникам) " +
                                       s.planet_names[7] + "\r\n" + line("Aлькокоден ", 7));
    // The lord still gains its 5 points.
    EXPECT_EQ(ns.birth_lord_planet.num(), 16);
    EXPECT_DOUBLE_EQ(s.aphetic_status[16], 26 + 5);
}

TEST_F(StatusLords, LordOfTheBirthIsTheFirstBodyWithTheHighestApheticStatus) {
    for (int k = 1; k <= 16; ++k) s.aphetic_status[k] = 20;
    s.aphetic_status[4] = 50;
    s.aphetic_status[9] = 50;
    anareta_alcocoden_and_birth_lord(s);
    EXPECT_EQ(ns.birth_lord_planet.num(), 4);
    EXPECT_DOUBLE_EQ(s.aphetic_status[4], 55);
    EXPECT_DOUBLE_EQ(s.aphetic_status[9], 50);
}

TEST_F(StatusLords, ABodyAtZeroOrBelowLetsTheGoodnessOfTheNextBodyCompete) {
    // Sun 30, Moon 40, Mercury -2, Venus 35, the rest 10: Venus's goodness is
    // weighed against the Moon's 40.
    for (const auto& [venus_goodness, lord] : {std::pair{45.0, 4}, std::pair{39.0, 2}, std::pair{40.0, 4}}) {
        SCOPED_TRACE(venus_goodness);
        Session fresh{platform, folder.path()};
        StandingRun fresh_run{fresh, folder};
        for (int k = 1; k <= 16; ++k) fresh.aphetic_status[k] = 10;
        fresh.aphetic_status[1] = 30;
        fresh.aphetic_status[2] = 40;
        fresh.aphetic_status[3] = -2;
        fresh.aphetic_status[4] = 35;
        fresh.goodness_status[4] = venus_goodness;
        anareta_alcocoden_and_birth_lord(fresh);
        EXPECT_EQ(fresh.natal.birth_lord_planet.num(), lord);
    }
}

TEST_F(StatusLords, LordOfTheBirthIsAlwaysABody) {
    // Every aphetic status at or below 0: the search must not end on point 17,
    // which holds no body.
    for (int k = 1; k <= 16; ++k) s.aphetic_status[k] = -1;
    anareta_alcocoden_and_birth_lord(s);
    const int lord = static_cast<int>(ns.birth_lord_planet.num());
    EXPECT_EQ(lord, 16);
    EXPECT_DOUBLE_EQ(s.aphetic_status[16], 4);
    EXPECT_DOUBLE_EQ(s.aphetic_status[17], 0);
    EXPECT_NE(file("statist.txt").find("Владыка рождения " + s.planet_names[16]), std::string::npos);
}

TEST_F(StatusLords, VedicHouseBalanceAppliesWhateverTheBirthTime) {
    s.birth_time_unknown = 1;
    s.vedic.vedic_benefic_aspect_count[1] = 3;
    s.vedic.vedic_malefic_aspect_count[1] = 2;
    s.vedic.vedic_benefic_aspect_count[2] = 2;
    s.vedic.vedic_malefic_aspect_count[2] = 2;
    s.vedic.vedic_malefic_aspect_count[3] = 1;
    nt.house_lord_condition_score[1] = 1;
    anareta_alcocoden_and_birth_lord(s);
    EXPECT_DOUBLE_EQ(nt.house_lord_condition_score[1], 5);
    EXPECT_DOUBLE_EQ(nt.house_lord_condition_score[2], -4);
    EXPECT_DOUBLE_EQ(nt.house_lord_condition_score[3], -4);
}

}  // namespace
