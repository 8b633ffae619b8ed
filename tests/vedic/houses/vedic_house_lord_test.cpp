// The lords of the houses in the whole-sign houses: each lord's rows by the house
// it stands in, scores seen by the rows after them, and the closing rules.
#include <gtest/gtest.h>

#include <stdexcept>

#include "reading/reading_context.h"
#include "profession/profession_state.h"
#include "vedic/vedic_reading.h"
#include "vedic/houses/house_lord_fixture.h"

namespace {

// The baseline for the tests below: with the fixture's own placement the reading writes nothing
// and leaves these three scores at 0, so whatever a later test sees comes from the lord it moves
// or the values it sets.
TEST_F(VedicHouseLordTest, QuietHousesWriteAndMoveNothing) {
    vedic_house_lord_placement_reading(s);
    for (int n = 0; n <= 11; ++n) EXPECT_EQ(doc(n), "") << n;
    EXPECT_EQ(s.natal.life_score_wealth, 0);
    EXPECT_EQ(s.natal.life_score_poverty, 0);
    EXPECT_EQ(s.vedic.mother_welfare_score, 0);
}

TEST_F(VedicHouseLordTest, WealthFromTheLordsOfTwoAndNine) {
    struct Case {
        int lord, house;
        double first_lord_sign, wealth;
    };
    const Case cases[] = {
        {2, 11, 5, 2},  // the lord of II in XI: two at once
        {2, 4, 5, 1},   // II, IV and V share one row
        {9, 1, 5, 2},   // both chains of the lord of IX
        {9, 3, 5, 1},   // the lord of I not in Capricorn
        {9, 3, 10, 1},  // the lord of I in Capricorn: row I.10 alone
    };
    for (const Case& k : cases) {
        // SetUp() is run again by hand so that the lord moved by the case before does not stay
        // where it was. With the lord of II left in IV, its 1 would be added to the cases of the
        // lord of IX.
        SetUp();
        s.natal.life_score_wealth = 0;
        lord(k.lord, k.house);
        // Set after SetUp() and lord(), so that the sign given by the case is the one read. The
        // last two cases differ in this sign alone and both end at 1: Capricorn does not add a
        // second point.
        s.vedic.vedic_lord_sign[1] = k.first_lord_sign;
        vedic_house_lord_placement_reading(s);
        EXPECT_EQ(s.natal.life_score_wealth, k.wealth) << k.lord << " in " << k.house;
    }
}

// The fame row tests the score after the raise made in the same call: 3 becomes 4 and the line is
// written, 2 becomes 3 and it is not. Wealth is not reset for the second run, so only fame can
// hold the line back.
TEST_F(VedicHouseLordTest, FameRaisedByTheFirstLordCountsInItsOwnLaterRow) {
    lord(1, 10);
    s.natal.fame_score = 3;
    s.natal.life_score_wealth = 1;
    for (int p : {kSaturn, kJupiter, kSun}) s.planet_state[p] = "DOB";
    s.vedic_status_code[kJupiter] = "BL";
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(s.natal.fame_score, 4);
    EXPECT_EQ(s.natal.life_score_wealth, 2);
    EXPECT_EQ(doc(2), "Будете обладать славой и богатством, которое Вы заработали сами.");
    // From a fame of 2 the raised 3 is not enough.
    s.natal.fame_score = 2;
    vedic_house_lord_placement_reading(s);
    // The chapter file keeps its lines between calls, so a count still at one means that the
    // second run added nothing.
    EXPECT_EQ(lines("2.doc").size(), 1u);
}

TEST_F(VedicHouseLordTest, TwoLinesOfTheSecondLordInTheirOrder) {
    lord(2, 10);
    s.natal.life_score_wealth = 1;
    s.natal.supporting_sum[kSun] = 16;
    s.natal.supporting_sum[kSaturn] = 26;
    s.natal.supporting_sum[kJupiter] = 7;
    s.aphetic_status[kVenus] = 100;
    s.aphetic_status[kJupiter] = 56;
    s.karmic_status[kJupiter] = 7;
    s.karmic_status[kSun] = 4;
    s.karmic_status[kPluto] = 1.5;  // must exceed 1.5
    s.planet_state[kSaturn] = s.planet_state[kMercury] = "DOB";
    vedic_house_lord_placement_reading(s);
    // Everything else is already in place here, so both rows hang on Pluto's karma: at exactly 1.5
    // neither is written, at 1.6 both are.
    EXPECT_EQ(doc(2), "");
    s.karmic_status[kPluto] = 1.6;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(doc(2),
              "Благоприятная позиция планет для заработков, богатство благодаря карьере, высокий статус и хорошая "
              "репутация. | Возможны заработки посредством карьеры или доходы от правительства либо вышестоящих "
              "персон.");
}

TEST_F(VedicHouseLordTest, TradeCounterIsReadBeforeItRises) {
    lord(4, 10);
    s.aphetic_status[kJupiter] = 61;
    s.vedic_status_code[kJupiter] = "BL";
    s.planet_state[kMercury] = s.planet_state[kJupiter] = s.planet_state[kSaturn] = "DOB";
    s.natal.cross_mutable_weight = 8;
    s.natal.cross_cardinal_weight = 4;
    s.natal.supporting_sum[kSaturn] = 9;
    s.aphetic_status[kSaturn] = 90;
    s.aphetic_status[kMercury] = 80;
    s.profession.category_counters[category_counter_trade] = 1;
    vedic_house_lord_placement_reading(s);
    // The first call tests the success row against the old count of 1 and only then raises it to
    // 2, so 10.doc stays empty. The second call finds 2, writes the line and leaves 3. Raising the
    // counter first would bring the line one call too early.
    EXPECT_EQ(trade(), 2);
    EXPECT_EQ(doc(10), "");
    // The first call is not silent: its trade text goes to the profession accumulator and not to a
    // chapter file.
    EXPECT_NE(s.report.profession_accumulator.find("Вы будете заниматься торговлей"), std::string::npos);
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(trade(), 3);
    EXPECT_EQ(doc(10), "Tорговля будет успешной.");
}

TEST_F(VedicHouseLordTest, FourthLordInTwelfthLowersTheMotherWhateverItWrites) {
    // Leo rising: every lord in house VII (Aquarius) but the lord of IV, in house
    // XII (Cancer).
    rising(5);
    // Houses are counted from the rising sign as 1: from Leo (5), sign 11 is house 11 - 5 + 1 = 7,
    // and sign 4 wraps round to house 12.
    for (int n = 1; n <= 12; ++n) s.vedic.vedic_lord_sign[n] = 11;
    s.vedic.vedic_lord_sign[4] = 4;
    s.aphetic_status[kJupiter] = 55;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(s.vedic.mother_welfare_score, -1);
    EXPECT_EQ(doc(4), "");
    s.aphetic_status[kJupiter] = 56;
    vedic_house_lord_placement_reading(s);
    // The score is not reset between the calls, so -2 is a second drop of one. Jupiter at 55 or 56
    // decides only whether the two lines are written.
    EXPECT_EQ(s.vedic.mother_welfare_score, -2);
    EXPECT_EQ(doc(4),
              "Вы будете жить в каком-то другом городе или стране. Не будет счастья жить в родном доме на своей "
              "родине. | Если Вы покидаете родную страну и живете в другой стране, то будете вынуждены уехать из "
              "нее в какой-то день.");
}

// A lord's sign must lie in 1 to 12. The values just outside, 13 and 0, both throw instead of
// being skipped or wrapped.
TEST_F(VedicHouseLordTest, ALordInNoHouseIsAFaultOfTheProgram) {
    s.vedic.vedic_lord_sign[9] = 13;
    EXPECT_THROW(vedic_house_lord_placement_reading(s), std::logic_error);
    // The lord of IX gets a valid sign again, so the second throw can only come from the lord of
    // XII.
    s.vedic.vedic_lord_sign[9] = 2;
    s.vedic.vedic_lord_sign[12] = 0;
    EXPECT_THROW(vedic_house_lord_placement_reading(s), std::logic_error);
}

TEST_F(VedicHouseLordTest, LongLifeLineSilencesTheAverageOne) {
    lord(8, 8);
    s.vedic_status_code[kSaturn] = "BL";
    s.benefic_points[kSaturn] = 2;  // lord of VIII is Mars: its points decide row VIII.13
    s.malefic_points[kMars] = 4;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(doc(8), "Долгая жизнь.");
    // Row VIII.12 fails; the line stored last by an earlier rule still silences VIII.13.
    s.vedic_status_code[kSaturn] = "";
    s.current_text = "Долгая жизнь.";
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(doc(8), "Долгая жизнь.");
    // With the stored text cleared and nothing else changed, the average line appears, which shows
    // that the text alone held it back in the run before.
    s.current_text = "";
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(doc(8), "Долгая жизнь. | Долголетие будет средним.");
}

TEST_F(VedicHouseLordTest, TenthLordInEleventhReadsItsOwnRaise) {
    lord(10, 11);
    s.natal.life_score_wealth = 49;
    s.karmic_status[kJupiter] = 6;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 50);  // row X.17 alone
    s.planet_state[kJupiter] = "DOB";
    s.vedic_status_code[kJupiter] = "BL";
    // With Jupiter strong the call raises wealth by two. A start of 48 ends at 50 without the
    // line, a start of 49 ends at 51 with it.
    s.natal.life_score_wealth = 48;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 50);
    EXPECT_EQ(doc(2), "");
    s.natal.life_score_wealth = 49;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 51);
    EXPECT_EQ(doc(2), "Очень хорошая позиция планет для богатства.");
}

// The wife's line is for a man only (sex 1), but the poverty and trade points are given to a woman
// too. They are checked before the second call, as nothing resets them.
TEST_F(VedicHouseLordTest, SeventhLordInTwelfthForAWoman) {
    lord(7, 12);
    s.person_sex = 2;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(s.natal.life_score_poverty, 1);
    EXPECT_EQ(trade(), 1);
    EXPECT_EQ(doc(7), "");
    s.person_sex = 1;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(doc(7), "Жена будет расточительной.");
}

TEST_F(VedicHouseLordTest, TwoLinesOfTheEighthLordInTwoFiles) {
    lord(8, 5);
    s.aphetic_status[kNeptune] = 41;
    s.natal.supporting_sum[kMercury] = 8;
    s.aphetic_status[kSaturn] = 71;
    s.karmic_status[kJupiter] = 7.5;
    s.aphetic_status[kJupiter] = 56;
    s.planet_state[kSun] = "DOB";
    s.aphetic_status[kSun] = 86;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(lines("9.doc").size(), 1u);
    EXPECT_EQ(doc(3), "Сильный интеллект.");
    EXPECT_EQ(s.natal.life_score_children_troubles, 1);
}

TEST_F(VedicHouseLordTest, MotherCombinationByPlainSignNumbers) {
    struct Case {
        int mars, jupiter;
        double mother;
    };
    // The signs are subtracted as plain numbers, with no wrap round the zodiac. A gap of 0 (4 and
    // 4) or of 7 either way (2 and 9, 12 and 5) counts. From 10 to 5 is seven signs going round,
    // but the plain gap is 5 and gives nothing.
    const Case cases[] = {{2, 9, 1}, {4, 4, 1}, {12, 5, 1}, {12, 1, 0}, {10, 5, 0}};
    s.planet_state[kMoon] = "DOB";
    s.vedic_status_code[kMoon] = "BL";
    for (const Case& k : cases) {
        s.vedic.mother_welfare_score = 0;
        place({{kMars, k.mars}, {kJupiter, k.jupiter}});
        vedic_house_lord_placement_reading(s);
        EXPECT_EQ(s.vedic.mother_welfare_score, k.mother) << k.mars << " " << k.jupiter;
    }
    // The file gathers lines over all five cases, and three matches the number of cases that
    // score.
    EXPECT_EQ(lines("4.doc").size(), 3u);
}

TEST_F(VedicHouseLordTest, TwelfthLordSeesTheMotherScoreOfTheFourthLord) {
    // The lord of IV in XII lowers the mother's score to 2 before the lord of XII
    // in IV tests it.
    s.vedic.mother_welfare_score = 3;
    lord(12, 4);
    s.karmic_status[kMoon] = -1;
    s.natal.afflicting_sum[kMoon] = 13;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(doc(4), "");
    lord(4, 12);
    // Back to 3, the value of the first run, so that the move of the lord of IV is the only
    // difference: 3 keeps the line out, 2 lets it in.
    s.vedic.mother_welfare_score = 3;
    vedic_house_lord_placement_reading(s);
    EXPECT_EQ(doc(4), "Жизнь матери будет трудна, мало комфорта, мало недвижимого имущества.");
}

}  // namespace
