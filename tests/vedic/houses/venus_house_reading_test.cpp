// Venus in the whole-sign houses.
#include "vedic/houses/house_reading_fixture.h"

namespace {

class VenusHouseTest : public HouseReadingTest {
protected:
    // Aries rising; Venus in house h.
    void venus_in(int h) {
        rising(1);
        put(kVenus, h);
    }
};

TEST_F(VenusHouseTest, HousesOutsideTheChainReadNothingAndScoresByHouse) {
    struct Case {
        int house;
        double wealth, children, mother;
    };
    // The statuses would open many rows of a house that ran.
    s.aphetic_status.fill(200);
    s.karmic_status.fill(9);
    s.benefic_points.fill(30);
    s.vedic_status_code.fill("BL");
    const Case cases[] = {{2, 0, 0, 0}, {7, 0, 0, 0}, {8, 0, 0, 0}, {5, 1, 0, 0}, {11, 2, 1, 0}, {4, 3, 1, 1}};
    for (const Case& k : cases) {
        venus_in(k.house);
        vedic_venus_house_reading(s);
        EXPECT_EQ(s.natal.life_score_wealth, k.wealth) << k.house;
        EXPECT_EQ(s.natal.life_score_children, k.children) << k.house;
        EXPECT_EQ(s.vedic.mother_welfare_score, k.mother) << k.house;
        if (k.house == 5) {
            for (int n = 1; n <= 11; ++n) EXPECT_EQ(doc(n), "") << n;
        }
    }
}

TEST_F(VenusHouseTest, HouseFourRowsSeeTheRaisesOfRowNine) {
    venus_in(4);
    s.natal.supporting_sum[kMoon] = 9;
    s.aphetic_status[kVenus] = 81;
    s.karmic_status[kJupiter] = 5;
    s.aphetic_status[kJupiter] = 56;
    s.vedic.mother_welfare_score = 0;  // 1 after IV.9: IV.10 fails
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(4), "");
    // Wealth equal to poverty before the stage: IV.11 tests after the raise.
    EXPECT_EQ(doc(8), "Получитe материнское или родовое богатство либо имущество.");
    s.natal.life_score_wealth = 0;
    vedic_venus_house_reading(s);  // the mother's score from 1 to 2
    EXPECT_EQ(doc(4), "Мать красива и проживет долго.");
}

TEST_F(VenusHouseTest, HouseFourGuardNeedsMoreWealthAndVenusOutOfVirgo) {
    s.vedic_status_code[kVenus] = "BL";
    s.planet_state[kVenus] = "DOB";
    s.benefic_points[kVenus] = 25;
    s.natal.life_score_poverty = 1;
    s.natal.life_score_wealth = 1;  // IV.2 needs more wealth
    rising(3);
    put(kVenus, 4);  // Virgo
    vedic_venus_house_reading(s);
    s.natal.life_score_wealth = 2;
    vedic_venus_house_reading(s);  // in Virgo: IV.2 fails
    EXPECT_EQ(doc(4), "");
    rising(4);
    put(kVenus, 4);  // Libra
    s.natal.life_score_wealth = 1;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(4), "");
    s.natal.life_score_wealth = 2;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(4), "Будут собственный дом и средство передвижения.");
}

TEST_F(VenusHouseTest, HouseOneBeautyGroupsAndJewelsAfterAnEarlyMarriage) {
    venus_in(1);
    s.aphetic_status[kVenus] = 100;
    s.vedic_status_code[kVenus] = "BL";
    s.karmic_status[kVenus] = 5;
    s.benefic_points[kVenus] = 14;  // the first group of I.1 fails on its points
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(1), "");
    s.karmic_status[kMoon] = 4;
    s.planet_state[kMoon] = "DOB";  // the second group
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(1), "Будет красив, очарователен и очень привлекателен для противоположного пола.");

    // I.3, and I.4 after it only with wealth above 80.
    s.aphetic_status[kJupiter] = 76;
    s.natal.supporting_sum[kJupiter] = 9;
    s.benefic_points[kJupiter] = 20;
    s.natal.natal_cusp_ruler[7] = kMars;
    s.karmic_status[kMars] = 4;
    s.vedic_status_code[kMoon] = "BL";
    s.benefic_points[kVenus] = 26;
    s.natal.life_score_wealth = 80;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(7), "Брак заключается рано и приносит много счастья. Жизнь проходит в комфорте и роскоши.");
    EXPECT_EQ(doc(2), "");
    s.natal.life_score_wealth = 81;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(2), "Вы обладаете множеством драгоценных украшений.");
    s.natal.anareta_planet = kMars;  // the ruler of cusp VII: I.3 fails, I.4 is not tested
    vedic_venus_house_reading(s);
    EXPECT_EQ(lines("2.doc").size(), 1u);
    EXPECT_EQ(lines("7.doc").size(), 2u);
}

TEST_F(VenusHouseTest, GuardsOfHousesNineElevenAndTwelve) {
    // IX.2 under IX.1 (Venus "BL", the anareta not Jupiter), through its second group.
    venus_in(9);
    s.karmic_status[kVenus] = 1;
    s.aphetic_status[kJupiter] = 61;
    s.karmic_status[kJupiter] = 9;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(9), "");
    s.vedic_status_code[kVenus] = "BL";
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(9), "Будет много путешествовать в иностранные государства.");

    // XI.6 under XI.5: the anareta neither Venus nor Neptune.
    venus_in(11);
    s.aphetic_status[kNeptune] = 86;
    s.natal.supporting_sum[kVenus] = 8;
    s.natal.anareta_planet = kNeptune;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(10), "");
    s.natal.anareta_planet = kUranus;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(10),
              "Вы можете сильно любить музыку, танцы или драму, и Ваши высшие цели могут иметь отношение к одной из этих "
              "областей.");

    // XII.2 under XII.1: the anareta neither Mars nor Venus.
    venus_in(12);
    s.benefic_points[kJupiter] = 26;  // Jupiter lords house XII from Aries
    s.karmic_status[kVenus] = 6;
    s.natal.anareta_planet = kMars;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(5), "");
    s.natal.anareta_planet = kSun;
    vedic_venus_house_reading(s);
    EXPECT_EQ(doc(5), "Будет спать в прекрасных спальнях и наслаждаться обилием сексуальных удовольствий.");
}

TEST_F(VenusHouseTest, HouseTwelveIllnessOnAnUnsetStatusWord) {
    venus_in(12);
    s.malefic_points[kJupiter] = 14;  // the lord of XII from Aries
    s.karmic_status[kVenus] = -2;
    s.malefic_points[kVenus] = 6;
    vedic_venus_house_reading(s);  // an unset word is not "BL"
    EXPECT_EQ(doc(6), "Вероятны заболевания репродуктивной системы.");
    s.vedic_status_code[kVenus] = "BL";
    vedic_venus_house_reading(s);
    EXPECT_EQ(lines("6.doc").size(), 1u);
}

}  // namespace
