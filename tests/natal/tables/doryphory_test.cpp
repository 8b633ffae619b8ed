// The doryphory and charioteer, the creative-programme, closing and maturity
// texts.
#include <gtest/gtest.h>

#include "natal/cosmogram/cosmogram_fixture.h"
#include "natal/cosmogram/cosmogram.h"

namespace {

using Doryphory = CosmogramFixture;

// The doryphory is the body with the greatest longitude still below the Sun's, compared as plain
// numbers without wrapping at 0 Aries. The charioteer starts as the Moon and is replaced only by a
// nearer body ahead of the Sun. In the second case Mars at 200 is 100 degrees ahead, but the Moon,
// 50 degrees away, is kept although it is behind. On a tie the lower body number wins, as with
// Mercury and Venus both at 90.
TEST_F(Doryphory, PlainLongitudesChooseTheDoryphoryAndTheNearestBodyAheadIsTheCharioteer) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, double>> bodies;  // the Sun and the Moon to Pluto
        int doryphory, charioteer;
    };
    const Case cases[] = {
        // Mercury 7 degrees ahead across 0 Aries has the smaller longitude.
        {"Sun 355, Mercury 2",
         {{1, 355}, {2, 358}, {3, 2}, {4, 356}, {5, 357}, {6, 359}, {7, 359.5}, {8, 356.5}, {9, 357.5}, {10, 358.5}},
         3,
         4},
        // No body of Mercury..Pluto ahead nearer than the Moon: the Moon, even behind the Sun.
        {"the Moon by default",
         {{1, 100}, {2, 50}, {3, 90}, {4, 80}, {5, 200}, {6, 70}, {7, 60}, {8, 40}, {9, 30}, {10, 20}},
         3,
         2},
        {"first of equal longitudes",
         {{1, 100}, {2, 120}, {3, 90}, {4, 90}, {5, 110}, {6, 110}, {7, 300}, {8, 10}, {9, 20}, {10, 30}},
         3,
         5},
    };
    for (const Case& c : cases) {
        // The session and the written lines carry over between cases unless reset, and a line left
        // by an earlier case could satisfy has_line.
        reset();
        place(c.bodies);
        doryphory_and_charioteer(s);
        EXPECT_EQ(n.doryphory, c.doryphory) << c.what;
        // Both names go into one line, with no space between the first planet's name and the next
        // label. The charioteer is also expected in a line of its own, which begins with a space.
        EXPECT_TRUE(has_line("statist.txt", "Дорифорий " + s.planet_names[c.doryphory] + "Возничий " +
                                                s.planet_names[c.charioteer]))
            << c.what;
        EXPECT_TRUE(has_line("statist.txt", " Возничий " + s.planet_names[c.charioteer])) << c.what;
    }
}

TEST_F(Doryphory, DistantSeptenaryDoryphoryMarksTheProfessionAnalysis) {
    const struct {
        double distance;  // of Venus behind the Sun at 200
        bool flag, lowered;
    } cases[] = {
        {79, false, false}, {79.5, false, true}, {107, false, true}, {107.5, true, true}, {119.5, true, true}, {120, true, false}, {190, true, false},  // 190 folds to 170
    };
    for (const auto& c : cases) {
        reset();
        // Venus is the only planet from Mercury to Saturn with a longitude below the Sun's 200, so
        // she is the septenary doryphory at each distance tried, down to longitude 10 for 190.
        place({{1, 200}, {2, 300}, {3, 250}, {4, 200 - c.distance}, {5, 210}, {6, 220}, {7, 230}});
        doryphory_and_charioteer(s);
        ASSERT_EQ(n.septenary_doryphory, 4) << c.distance;
        EXPECT_EQ(s.profession.spare_flag_slots[17] == 9, c.flag) << c.distance;
        EXPECT_EQ(s.profession_significance[4], c.lowered ? -2 : 0) << c.distance;
        EXPECT_TRUE(has_line("statist.txt", "Дорифорий в септенере " + s.planet_names[4]));
    }
}

TEST_F(Doryphory, SeptenaryPairMovesStatusesButNotAsAFallback) {
    // Venus behind the Sun, Mercury the first of the septenary ahead of it.
    place({{1, 100}, {2, 50}, {3, 150}, {4, 90}, {5, 120}, {6, 10}, {7, 20}});
    doryphory_and_charioteer(s);
    EXPECT_EQ(n.septenary_doryphory, 4);
    EXPECT_EQ(s.cosmic_status[4], 6);
    EXPECT_EQ(s.aphetic_status[4], 1);
    EXPECT_EQ(s.cosmic_status[3], -5);

    // The Sun before every planet: the septenary doryphory is the one with the
    // greatest longitude, Saturn, and moves nothing; its distance still counts.
    reset();
    // The search for the septenary charioteer starts at the Moon, so the Moon at 50 is taken
    // before Mercury at 20. Uranus, Neptune and Pluto have greater longitudes than Saturn but are
    // outside the septenary.
    place({{1, 0.5}, {2, 50}, {3, 20}, {4, 30}, {5, 40}, {6, 60}, {7, 100}, {8, 200}, {9, 210}, {10, 220}});
    doryphory_and_charioteer(s);
    EXPECT_EQ(n.septenary_doryphory, 7);
    // The fallback fills only the septenary doryphory; the general one stays 0, meaning none.
    EXPECT_EQ(n.doryphory, 0);
    EXPECT_EQ(s.cosmic_status[7], 0);
    EXPECT_EQ(s.aphetic_status[7], 0);
    EXPECT_EQ(s.cosmic_status[2], -5) << "the Moon is the first of the septenary ahead";
    EXPECT_EQ(s.profession_significance[7], -2) << "99.5 degrees from the Sun";

    // Saturn the only one of the septenary ahead of the Sun: Saturn is its charioteer.
    reset();
    // Saturn is the last body of the septenary, so the search has to include 7 to find a
    // charioteer here. Jupiter at 60 is the greatest longitude below 300, a real doryphory rather
    // than the fallback, and so gains the 6.
    place({{1, 300}, {2, 10}, {3, 20}, {4, 30}, {5, 40}, {6, 60}, {7, 310}});
    doryphory_and_charioteer(s);
    EXPECT_EQ(n.septenary_doryphory, 6);
    EXPECT_EQ(s.cosmic_status[6], 6);
    EXPECT_EQ(s.cosmic_status[7], -5);
}

// The rules leave gaps between their ranges of r: exactly 0.3, 3 and 5 produce no sentence. The
// other conditions are the same for each case, so r alone decides the outcome.
TEST_F(Doryphory, CreativeProgrammeByThePlainDistanceOfTheSeptenaryDoryphory) {
    const char* high = "Живущий по высокой программе рано осознает свои творческие";
    const char* held_back = "Обстоятельства тормозят творческое развитие, творческая";
    const char* natural = "Вам не приходится искать себя, творческое развитие для Вас";
    const struct {
        double r;
        const char* sentence;  // nullptr: none
    } cases[] = {
        {0.2, high},
        {0.3, nullptr},
        {1, held_back},
        {3, nullptr},
        {4, natural},
        {5, nullptr},
    };
    for (const auto& c : cases) {
        reset();
        // Set by hand, so the texts are tested without running doryphory_and_charioteer, which
        // would otherwise choose this body.
        n.septenary_doryphory = 3;
        place({{1, c.r}, {3, 0}});  // Mercury at 0, the Sun r degrees after it
        s.karmic_status[3] = 4;
        s.planet_state[1] = "POR";
        s.natal.supporting_sum[4] = 9;
        creative_programme_texts(s);
        const auto got = lines("5.doc");
        if (c.sentence == nullptr) {
            EXPECT_TRUE(got.empty()) << c.r;
        } else {
            ASSERT_EQ(got.size(), 1u) << c.r;
            // rfind from position 0 matches only at the start of the line, which makes this a
            // prefix test; the constants hold just the opening of each sentence.
            EXPECT_EQ(got[0].rfind(c.sentence, 0), 0u) << c.r;
        }
    }
}

TEST_F(Doryphory, FollowUpSentencesOnlyAfterTheirRule) {
    const char* mute = "Невозможность словами выражать свои мысли, другим будет";
    const char* errors = "Возможность тяжелых ошибок, искажается восприятие. Обычно";
    for (const bool first_rules_hold : {true, false}) {
        reset();
        n.septenary_doryphory = 3;
        // r = 100: rule 5 by Uranus; rule 2 would need r below 3.
        place({{1, first_rules_hold ? 1.0 : 100.0}, {3, 0}});
        s.planet_state[1] = "POR";
        s.planet_state[7] = s.planet_state[3] = s.planet_state[2] = "POR";
        s.karmic_status[3] = -6;
        // The Moon's state and these two sums are the same in the last run below, where the
        // sentence about errors does appear. Its absence inside the loop is therefore due to rule
        // 5 and not to these inputs.
        s.natal.afflicting_sum[10] = 14;
        s.natal.afflicting_sum[9] = 17;
        s.aphetic_status[8] = first_rules_hold ? 50 : 40;
        creative_programme_texts(s);
        EXPECT_EQ(!line_starting("3.doc", mute).empty(), first_rules_hold);
        // 5a is not tested either: rule 5 fails (r = 1, or Uranus at 40).
        EXPECT_TRUE(line_starting("12.doc", errors).empty());
    }
    reset();
    n.septenary_doryphory = 3;
    place({{1, 100}, {3, 0}});
    s.planet_state[2] = "POR";
    s.natal.afflicting_sum[10] = 14;
    s.natal.afflicting_sum[9] = 17;
    // With r at 100, 46 is enough for rule 5, while 40 in the loop was not. Now both its own
    // sentence and the follow-up are written.
    s.aphetic_status[8] = 46;
    creative_programme_texts(s);
    EXPECT_FALSE(line_starting("9.doc", "Вы всю жизнь будете себя искать").empty());
    EXPECT_FALSE(line_starting("12.doc", errors).empty());
}

TEST_F(Doryphory, ClosingTexts) {
    const char* strong = "У Вас есть возможность стать сильной личностью или Вы уже являтесь таковой по природе.";
    const char* lucky = "Вам везет в жизни, но Вы недовольны своей судьбой";
    const char* present = "Из настоящего Вы можете извлекать массу возможностей.";
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the fixture is passed
        // in as an argument instead of being reached through this.
        void (*set)(CosmogramFixture&);
        const char* sentence;
    };
    const Case cases[] = {
        {"karmic sum 25 over bodies 1..12", [](CosmogramFixture& t) {
             t.s.karmic_status[10] = 6;
             t.s.karmic_status[1] = 19;
             t.s.karmic_status[16] = 100;  // Proserpina is not summed
             t.s.aphetic_status[5] = 76;
         },
         nullptr},
        {"karmic sum 25.5", [](CosmogramFixture& t) {
             t.s.karmic_status[10] = 6;
             // 6 + 19.5 = 25.5, just over the 25 that was too little above. The larger share is on
             // body 12, so the sum must run through the north node.
             t.s.karmic_status[12] = 19.5;
             t.s.aphetic_status[5] = 76;
         },
         strong},
        {"anareta Mars above alcocoden Venus", [](CosmogramFixture& t) {
             for (int b : {1, 4, 6}) t.s.planet_state[b] = "DOB";
             t.s.aphetic_status[6] = 60;
             t.s.aphetic_status[7] = 50;
             t.s.natal.anareta_planet = 5;
             t.s.natal.alcocoden_planet = 4;
             t.s.natal.birth_lord_planet = 1;
             // Mars gets 1 in all three statuses and Venus nothing, which puts the anareta above
             // the alcocoden.
             t.s.cosmic_status[5] = t.s.karmic_status[5] = t.s.aphetic_status[5] = 1;
         },
         lucky},
        {"no lord of the birth: slot 0 has no state", [](CosmogramFixture& t) {
             for (int b : {1, 4, 6}) t.s.planet_state[b] = "DOB";
             t.s.aphetic_status[6] = 60;
             t.s.natal.anareta_planet = 5;
             t.s.natal.alcocoden_planet = 4;
             t.s.cosmic_status[5] = t.s.karmic_status[5] = t.s.aphetic_status[5] = 1;
         },
         nullptr},
        {"three balanced findings", [](CosmogramFixture& t) {
             t.n.balanced_dominance_count = 3;
             t.s.aphetic_status[10] = 71;
             // The karmic sum is only 6 here, so the sentence for a sum above 25 stays out.
             t.s.karmic_status[10] = 6;
             t.s.aphetic_status[5] = 1;
         },
         present},
    };
    for (const Case& c : cases) {
        reset();
        c.set(*this);
        cosmogram_closing_texts(s);
        const auto got = lines("1.doc");
        if (c.sentence == nullptr) {
            EXPECT_TRUE(got.empty()) << c.what;
        } else {
            // Compares the whole list, so a second sentence in 1.doc fails the case as surely as a
            // wrong one. The constants must therefore be complete sentences, unlike the prefixes
            // used in the other tests.
            EXPECT_EQ(got, std::vector<std::string>{c.sentence}) << c.what;
        }
    }
}

// Saturn's support of 7 is too little for the first sentence and 7.5 is enough. An affliction of
// 10 on the north node brings the second sentence, and the one about the child follows only after
// it.
TEST_F(Doryphory, MaturityTexts) {
    const char* oriented = "Вы психологически сориентированы на зрелость. Уже в детстве";
    const char* syndrome = "В худшем случае, если Вы неправильно съориентировались в";
    const char* child = "Ребенок требует большого внимания воспитателей, с самого раннего возраста.";
    const struct {
        double saturn_support, node_affliction;
        std::vector<const char*> sentences;
    } cases[] = {
        {7, 10, {syndrome, child}},
        {7.5, 9, {oriented}},  // rule 2 fails: the child's sentence is not tested
    };
    for (const auto& c : cases) {
        reset();
        s.natal.supporting_sum[7] = c.saturn_support;
        s.natal.afflicting_sum[12] = c.node_affliction;
        s.natal.afflicting_sum[1] = 1;
        s.natal.afflicting_sum[5] = 10;
        for (int b : {1, 6, 2}) s.planet_state[b] = "POR";
        natal_maturity_texts(s);
        const auto got = lines("1.doc");
        // The sizes have to agree before the loop, which uses the index of one list in the other.
        // The loop also fixes the order in which the sentences are written.
        ASSERT_EQ(got.size(), c.sentences.size()) << c.saturn_support;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].rfind(c.sentences[i], 0), 0u);
    }
}

}  // namespace
