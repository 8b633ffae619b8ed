// The Vedic reading: the rising sign, the lord of house V, Venus in Virgo, and the
// Jaimini atmakaraka, arudha padas and career rules.
#include <gtest/gtest.h>

#include "chart/dignity_tables.h"
#include "reading/reading_context.h"
#include "vedic/vedic_reading.h"
#include "vedic/strength/vedic_strength.h"
#include "vedic/houses/house_reading_fixture.h"
#include "vedic/whole_sign_chart.h"

namespace {

using VedicReadingTest = WholeSignChart;

TEST_F(VedicReadingTest, LongNoseNeedsASecondIndication) {
    rising(3);
    s.aphetic_status[kMars] = 66;
    s.aphetic_status[kSaturn] = 50;
    vedic_rising_sign_reading(s);
    EXPECT_EQ(s.vedic.long_nose_count, 1);
    EXPECT_EQ(doc(1), "");
    vedic_rising_sign_reading(s);  // one counted before: the line is written
    EXPECT_EQ(s.vedic.long_nose_count, 2);
    EXPECT_EQ(doc(1), "Нос длинный.");
    // A threshold equal to the value does not hold.
    s.aphetic_status[kMars] = 65;
    vedic_rising_sign_reading(s);
    EXPECT_EQ(s.vedic.long_nose_count, 2);
}

TEST_F(VedicReadingTest, RisingSignWithoutRulesWritesNothing) {
    s.aphetic_status.fill(200);
    s.karmic_status.fill(20);
    for (int sign : {1, 2, 4, 6, 7, 9, 12}) {
        rising(sign);
        vedic_rising_sign_reading(s);
    }
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(doc(n), "") << n;
    EXPECT_EQ(s.natal.life_score_wealth, 0);
    EXPECT_EQ(s.vedic.long_nose_count, 0);
}

TEST_F(VedicReadingTest, CapricornRisingRaisesWealthBeforeItsRules) {
    rising(10);
    s.planet_state[kJupiter] = "POR";  // rows 10.1 to 10.9 not tested
    s.vedic_status_code[kJupiter] = "BL";
    s.karmic_status[kJupiter] = 5;
    s.vedic_status_code[kSaturn] = "BL";  // would write 10.3
    s.aphetic_status[kJupiter] = 61;
    s.natal.supporting_sum[kJupiter] = 4;
    s.natal.life_score_poverty = 0.5;  // wealth 1 after the raise
    vedic_rising_sign_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 1);
    EXPECT_EQ(doc(10), "");
    EXPECT_EQ(doc(2), "Положение благоприятствует получению богатства.");

    s.planet_state[kJupiter] = "DOB";
    s.natal.life_score_poverty = 2;  // 2 > wealth 2: row 10.10 fails
    vedic_rising_sign_reading(s);
    EXPECT_EQ(doc(10), "Превосходное положение планет для профессиональных достижений и успеха во всех предприятиях.");
    EXPECT_EQ(doc(2), "Положение благоприятствует получению богатства.");
}

TEST_F(VedicReadingTest, ScorpioRisingTallFiguresAreMenOnly) {
    rising(8);
    s.aphetic_status[kMercury] = 86;
    s.aphetic_status[kJupiter] = 75;
    s.karmic_status[kJupiter] = -3;  // |-3| > karmic Saturn 0
    s.person_sex = 2;
    vedic_rising_sign_reading(s);
    EXPECT_EQ(doc(1), "");
    s.person_sex = 1;
    vedic_rising_sign_reading(s);
    EXPECT_EQ(doc(1), "Рост выше среднего.");
}

TEST_F(VedicReadingTest, LordOfHouseFiveInHouseFour) {
    struct Case {
        int rising;
        double lord_longitude;  // of the lord of house V
        bool fires;
    };
    // Rising sign 9: house IV is Pisces (330..360), house V Aries, ruled by Mars.
    // Rising sign 1: house IV Cancer (90..120), house V Leo, ruled by the Sun.
    const Case cases[] = {{9, 345, true}, {9, 330, false}, {9, 5, false}, {1, 100, true}, {1, 90, false}, {1, 120, false}};
    for (const Case& c : cases) {
        s.sidereal_longitudes = {};
        rising(c.rising);
        s.sidereal_longitudes[static_cast<int>(s.natal.vedic_house_lord[5])] = c.lord_longitude;
        s.vedic.mother_welfare_score = 0;
        vedic_house5_lord_reading(s);
        EXPECT_EQ(s.vedic.mother_welfare_score, c.fires ? 1 : 0) << c.rising << " " << c.lord_longitude;
    }
    EXPECT_EQ(doc(4), "Mать проживет долго. | Mать проживет долго.");
    // A combust Moon writes no B.1, yet the mother's score still rises.
    s.sidereal_longitudes[kSun] = 100;  // the lord of V (Aries rising) back in house IV
    s.vedic.combust_flags[kMoon] = "combust";
    vedic_house5_lord_reading(s);
    EXPECT_EQ(s.vedic.mother_welfare_score, 1);
    EXPECT_EQ(doc(4), "Mать проживет долго. | Mать проживет долго.");
}

TEST_F(VedicReadingTest, VenusInVirgo) {
    s.sidereal_longitudes[kVenus] = 165;
    s.aphetic_status[kMoon] = 50;
    s.aphetic_status[kMars] = 40;
    s.vedic_status_code[kVenus] = "BL";
    vedic_venus_sign6_reading(s);
    EXPECT_EQ(doc(5), "");
    s.vedic_status_code[kVenus] = "PAG";
    vedic_venus_sign6_reading(s);
    EXPECT_EQ(doc(5),
              "Из страха быть брошенным Вы не желаете показывать свои истинные чувства. | Но суетность в этой "
              "области может привести к сильной закомплексованности.");
}

TEST_F(VedicReadingTest, Atmakaraka) {
    struct Case {
        std::array<double, 8> longitudes;
        double expected;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 45, 10, 75, 2, 5, 1, 2}, 1},            // Sun and Mercury at 15: the Sun first
        {{0, 29.998, 0, 59.999, 0, 0, 0, 0}, 3},      // 29.999 beats 29.998
        {{0, 10, 20, 5, 30, 60, 90, 355}, 7},
        {{0, 0, 30, 60, 90, 120, 150, 180}, 7},       // all at 0: kept from the case before
    };
    // clang-format on
    for (const Case& c : cases) {
        for (int p = 1; p <= 7; ++p) s.sidereal_longitudes[p] = c.longitudes[p];
        jaimini_atmakaraka(s);
        EXPECT_EQ(s.vedic.atmakaraka, c.expected);
    }
}

TEST_F(VedicReadingTest, ArudhaPadas) {
    struct Case {
        int house, house_sign, lord_sign;
        double pada;
    };
    // clang-format off
    const Case cases[] = {
        {1, 12, 3, 3},   // d = 3: the lord's own sign
        {7, 10, 10, 7},  // d = 12: falls on the house, the 10th sign instead
        {12, 5, 11, 2},  // d = 6: likewise
        {1, 1, 10, 7},   // d = 9: the 7th sign stands
        {1, 1, 2, 3},    // d = 1
        {1, 5, 9, 1},    // d = 4: 9 + 4 = 13 -> 1
    };
    // clang-format on
    for (const Case& c : cases) {
        s.vedic.vedic_house_sign[c.house] = c.house_sign;
        s.vedic.vedic_lord_sign[c.house] = c.lord_sign;
        jaimini_arudha_padas(s);
        const double got = c.house == 1 ? s.vedic.arudha_house1 : c.house == 7 ? s.vedic.arudha_house7
                                                                               : s.vedic.arudha_house12;
        EXPECT_EQ(got, c.pada) << c.house << " " << c.house_sign << " " << c.lord_sign;
    }
}

TEST_F(VedicReadingTest, JaiminiHonourCountsPerRuleAndForWomenToo) {
    // Venus the atmakaraka (C3); Jupiter with Venus in Pisces (C10.1).
    s.sidereal_longitudes[kVenus] = 359;
    s.sidereal_longitudes[kJupiter] = 340;
    for (int p : {1, 2, 3, 5, 7}) s.sidereal_longitudes[p] = 30.0 * p + 1;
    rising(2);
    s.person_sex = 2;
    jaimini_arudha_career_reading(s);
    EXPECT_EQ(s.vedic.atmakaraka, kVenus);
    const double woman = s.profession.career_honour_score;
    EXPECT_GE(woman, 1.0);
    s.profession.career_honour_score = 0;
    s.person_sex = 1;
    jaimini_arudha_career_reading(s);
    EXPECT_GE(s.profession.career_honour_score, woman);
}

TEST_F(VedicReadingTest, GovernmentStandingChainAddsHonourAndLowersMedicine) {
    // A man whose lords of IV and V stand together (Aries rising: the Moon and
    // the Sun in one sign) and whose significator is the Sun.
    s.sidereal_longitudes[kSun] = 100;
    s.sidereal_longitudes[kMoon] = 101;
    rising(1);
    s.person_sex = 1;
    s.profession.profession_significator = kSun;
    s.profession_significance[kSun] = 2;  // step 1
    s.profession_significance[kJupiter] = 1;
    s.natal.aspects_mc_sign[kJupiter] = 1;  // step 2
    s.aphetic_status[kJupiter] = 50;        // step 3
    s.natal.anareta_planet = kMercury;      // step 4
    s.benefic_points[kVenus] = 15;
    s.aphetic_status[kJupiter] = 67;
    s.benefic_points[kJupiter] = 12;       // step 5
    s.benefic_points[kSaturn] = 5;         // lord of X: step 6
    s.benefic_points[kMars] = 7;           // lord of I
    s.natal.supporting_sum[kJupiter] = 3;  // step 7 with the honour raised to >= 1
    s.benefic_points[kSun] = 7;
    s.benefic_points[kSaturn] = 10;  // step 8
    s.profession.career_honour_score = 0.5;
    jaimini_career_reading(s);
    EXPECT_NE(s.report.profession_accumulator.find(
                  "Вы добъетесь определенного положения в обществе, возможна связь с правительственными кругами."),
              std::string::npos);
    EXPECT_EQ(s.profession.category_counters[category_counter_medicine], -2);
    // 0.5 before, +0.5 (C4.2.1.1), +2 (the chain), +0.5 (C5: the same lords),
    // +0.5 (C9: the lord of V in house IV).
    EXPECT_EQ(s.profession.career_honour_score, 4);
}

TEST_F(VedicReadingTest, BetweenTheCuspsOfAHouse) {
    rising(1);
    Reading c{s};
    struct Case {
        double longitude;
        int house;
        bool inside;
    };
    // Strict bounds; the house that holds Pisces reaches up to 360.
    const Case cases[] = {{60, 3, false}, {60.5, 3, true}, {60, 2, false}, {89.9, 3, true}, {330, 12, false}, {345, 12, true}, {359.9, 12, true}, {0, 12, false}};
    for (const Case& k : cases) {
        s.sidereal_longitudes[kSun] = k.longitude;
        EXPECT_EQ(c.between_cusps(kSun, k.house), k.inside) << k.longitude << " " << k.house;
    }
}

TEST_F(VedicReadingTest, WealthReadingRaisesWealthOnEveryCall) {
    rising(1);
    vedic_wealth_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 1);
    EXPECT_EQ(s.natal.life_score_poverty, 0);
    EXPECT_EQ(s.natal.fame_score, 0);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(doc(n), "") << n;
}

TEST_F(VedicReadingTest, WealthCombinationWithHouseTwoInPisces) {
    // Aquarius rising: house II is Pisces. Mars and Jupiter inside it.
    s.sidereal_longitudes[kMars] = 340;
    s.sidereal_longitudes[kJupiter] = 350;
    s.sidereal_longitudes[kSaturn] = 200;  // lord of I and XII, no angle
    s.sidereal_longitudes[kVenus] = 100;
    rising(11);
    s.karmic_status[kJupiter] = 9;
    s.vedic_status_code[kJupiter] = "BL";
    s.vedic_status_code[kVenus] = "BL";
    s.natal.supporting_sum[kJupiter] = 10;
    s.planet_state[kSaturn] = "DOB";
    s.aphetic_status[kJupiter] = 71;
    // Row 2 is closed to Aquarius rising itself: Pisces on house II needs
    // another rising sign for the test, so the rising sign is moved after the
    // houses are counted.
    vedic_wealth_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 1);
    s.vedic.vedic_house_sign[1] = 12;  // any rising sign but 8 and 11
    vedic_wealth_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 1 + 2);
    EXPECT_EQ(doc(2), "Богатство.");
}

TEST_F(VedicReadingTest, FameRisesExactlyWithItsSentence) {
    // The lord of II exalted: Taurus rising, house II Gemini, Mercury in Virgo.
    s.sidereal_longitudes[kMercury] = 160;
    rising(2);
    s.natal.supporting_sum[kJupiter] = 10;
    s.vedic_status_code[kJupiter] = "BL";
    s.vedic_status_code[kVenus] = "BL";
    s.aphetic_status[kMoon] = 71;
    s.aphetic_status[kSun] = 90;  // not above 90
    vedic_wealth_reading(s);
    EXPECT_EQ(s.natal.fame_score, 0);
    s.aphetic_status[kSun] = 91;
    vedic_wealth_reading(s);
    EXPECT_EQ(s.natal.fame_score, 1);
    EXPECT_EQ(doc(10), "Вы будете знамениты и пользоваться известностью.");
}

TEST_F(VedicReadingTest, TwoMarriagesKeepRowEightFromThreeMarriages) {
    // Aries rising; Saturn in house II (Taurus), Venus in house XI (Aquarius),
    // the lord of VII (Venus) in house XI, the lord of XI (Saturn) with Chiron.
    s.sidereal_longitudes[kSaturn] = 40;
    s.sidereal_longitudes[kVenus] = 310;
    s.sidereal_longitudes[kChiron] = 45;
    for (int p : {kSun, kMoon, kMercury, kMars, kJupiter, kUranus, kNeptune, kPluto, kNorthNode, kSouthNode})
        s.sidereal_longitudes[p] = 100;
    rising(1);
    s.vedic.vedic_lord_sign[7] = 2;  // row 8 reads the lord of VII in house II
    s.natal.life_score_marriage = 20;
    s.natal.life_score_marriage_troubles = 5;  // surplus 15
    vedic_marriage_count_reading(s);
    EXPECT_EQ(doc(7), "Два брака.");
    EXPECT_EQ(doc(0), "");
    // Without row 2 (Saturn out of house II) row 8 writes.
    s.sidereal_longitudes[kSaturn] = 250;
    s.vedic.vedic_lord_sign[11] = 9;  // Saturn, the lord of XI, now in Sagittarius
    s.sidereal_longitudes[kChiron] = 255;
    vedic_marriage_count_reading(s);
    EXPECT_EQ(doc(0), "У Вас будет три брака.");
    // The lord of XI alone in its sign but for Ketu: no companion, no line.
    s.sidereal_longitudes[kChiron] = 100;
    s.sidereal_longitudes[kSouthNode] = 255;
    vedic_marriage_count_reading(s);
    EXPECT_EQ(doc(0), "У Вас будет три брака.");
}

TEST_F(VedicReadingTest, ManyHusbandsForAWomanOnly) {
    // Libra rising: house VII Aries; the Sun and Rahu there.
    s.sidereal_longitudes[kSun] = 10;
    s.sidereal_longitudes[kNorthNode] = 20;
    rising(7);
    s.malefic_points[kMars] = 14;  // lord of VII
    s.benefic_points[kMars] = 8;
    s.natal.life_score_marriage = 81;
    s.person_sex = 1;
    vedic_marriage_count_reading(s);
    EXPECT_EQ(doc(7), "");
    s.person_sex = 2;
    vedic_marriage_count_reading(s);
    EXPECT_EQ(doc(7), "У Вас будет много мужей");
}

}  // namespace

// The Sun in Cancer, and the rising sign that puts Cancer on house h.
class VedicSunHouseTest : public VedicReadingTest {
protected:
    void sun_in(int h) {
        s.sidereal_longitudes[kSun] = 100;
        rising((4 - h + 12) % 12 + 1);
    }
};

TEST_F(VedicSunHouseTest, HouseScoresMoveBeforeTheRows) {
    struct Case {
        int house;
        double wealth, poverty, children_troubles, marriage_troubles;
    };
    const Case cases[] = {{10, 1, 0, 0, 0}, {11, 1, 0, 0, 0}, {12, 0, 1, 0, 0}, {5, 0, 0, 1, 0}, {8, 0, 0, 0, 1}, {3, 0, 0, 0, 0}};
    s.aphetic_status[kSun] = 60;  // keeps row 12.3 from writing
    for (const Case& k : cases) {
        s.natal.life_score_wealth = s.natal.life_score_poverty = 0;
        s.natal.life_score_children_troubles = s.natal.life_score_marriage_troubles = 0;
        sun_in(k.house);
        vedic_sun_house_reading(s);
        EXPECT_EQ(s.natal.life_score_wealth, k.wealth) << k.house;
        EXPECT_EQ(s.natal.life_score_poverty, k.poverty) << k.house;
        EXPECT_EQ(s.natal.life_score_children_troubles, k.children_troubles) << k.house;
        EXPECT_EQ(s.natal.life_score_marriage_troubles, k.marriage_troubles) << k.house;
    }
    EXPECT_EQ(doc(10), "");  // houses X and XI have no rows

    // Row 5.1 compares with the raised troubles: 3 against 4 fails, 5 against 4 holds.
    s.karmic_status[kJupiter] = -1;
    s.karmic_status[static_cast<int>(s.natal.natal_cusp_ruler[5])] = -1;
    s.natal.life_score_children = 3;
    s.natal.life_score_children_troubles = 3;
    sun_in(5);
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(5), "");
    s.natal.life_score_children = 5;
    s.natal.life_score_children_troubles = 3;
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(5), "Возможно малое количество детей или отношения с ними могут быть неустойчивые.");
}

TEST_F(VedicSunHouseTest, FatherSentencesExcludeEachOther) {
    sun_in(1);
    s.benefic_points[kSun] = 6;
    s.karmic_status[kSun] = 1;
    s.planet_state[kSun] = "DOB";
    s.planet_state[kMoon] = "DOB";
    s.natal.supporting_sum[kSun] = 10;
    s.aphetic_status[kSaturn] = 81;
    s.natal.phenomenal_aspects_minus[kSun] = 2;
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(4), "Отношения с отцом будут близкие и достаточно значительные для Bac.");
    s.natal.supporting_sum[kSun] = 9;  // row 1.6 fails at its bound
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(4),
              "Отношения с отцом будут близкие и достаточно значительные для Bac. | "
              "Отношения с отцом будут достаточно значительные для Bac.");
}

TEST_F(VedicSunHouseTest, HouseSixRowsWaitForTheHardWorker) {
    sun_in(6);
    s.aphetic_status[kSaturn] = 81;
    s.aphetic_status[kMoon] = 86;
    s.aphetic_status[kJupiter] = 51;
    s.aphetic_status[kSun] = 86;
    s.vedic_status_code[kJupiter] = "BL";
    s.natal.supporting_sum[kJupiter] = 4;
    s.karmic_status[kJupiter] = 5;  // row 6.10 needs more than 5
    s.benefic_points[kJupiter] = 13;
    vedic_sun_house_reading(s);  // Saturn not "BL": row 6.3 and its group fail
    EXPECT_EQ(doc(1), "");
    EXPECT_EQ(doc(10), "");
    s.vedic_status_code[kSaturn] = "BL";
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(10), "Упорный труженик, хорошая репутация.");
    EXPECT_EQ(doc(1), "Вы становитесь хорошо известными людьми.");
    s.karmic_status[kJupiter] = 5.5;
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(1),
              "Вы становитесь хорошо известными людьми. | Вы будете встречаться с очень важными лицами. | "
              "Вы становитесь хорошо известными людьми.");
}

TEST_F(VedicSunHouseTest, HouseSevenPartnerSentencesByTheSex) {
    sun_in(7);
    s.natal.life_score_marriage = 2;
    s.natal.life_score_marriage_troubles = 1;
    s.person_sex = 2;
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(7), "Партнер может быть другой национальности или религии.");
    s.person_sex = 1;
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(7),
              "Партнер может быть другой национальности или религии. | Партнер может быть другой национальности или религии,и поэтому родители могут возражать, или будет "
              "небольшое приданое,или возникнут другие похожие проблемы.");
}

TEST_F(VedicSunHouseTest, HouseEightChainsAndEqualPoints) {
    sun_in(8);
    s.aphetic_status[kJupiter] = 59;
    s.planet_state[kJupiter] = "POR";
    s.benefic_points[kJupiter] = 4;
    s.malefic_points[kJupiter] = 4;  // equal is enough for row 8.10
    s.karmic_status[kNeptune] = -5;
    s.karmic_status[kUranus] = 3;
    s.natal.supporting_sum[kNeptune] = 5;
    vedic_sun_house_reading(s);  // row 8.5 fails on Neptune: 8.6 and 8.7 not tested
    EXPECT_EQ(doc(10), "Будут беспокойства, подъемы и падения, всевозможные трудности в карьере, проявлении силы и авторита.");
    EXPECT_EQ(doc(4), "");
    s.natal.supporting_sum[kNeptune] = 6;  // row 8.10 writes again
    s.aphetic_status[kNeptune] = 49;
    s.aphetic_status[kUranus] = 51;
    s.aphetic_status[kPluto] = 46;
    vedic_sun_house_reading(s);
    EXPECT_EQ(doc(9),
              "Превосходная позиция планет для изучения мистицизма, астрологии и оккультных наук. | Будет увлечен этими "
              "предметами и может преуспеть в них.");
    EXPECT_EQ(doc(4), "Личность очень интуитивная, психичная.");
}

using VedicMercuryHouseTest = HouseReadingTest;

TEST_F(VedicMercuryHouseTest, HouseScoresAndHouseTwelve) {
    struct Case {
        int house;
        double health, wealth, children;
    };
    const Case cases[] = {{12, 0, 0, 0}, {1, 1, 0, 0}, {4, 1, 1, 0}, {5, 1, 1, 1}, {10, 1, 2, 1}, {11, 1, 3, 1}, {9, 1, 3, 1}};
    for (const Case& k : cases) {
        mercury_in(k.house);
        vedic_mercury_house_reading(s);
        EXPECT_EQ(s.natal.health_score, k.health) << k.house;
        EXPECT_EQ(s.natal.life_score_wealth, k.wealth) << k.house;
        EXPECT_EQ(s.natal.life_score_children, k.children) << k.house;
    }
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(doc(n), "") << n;
}

TEST_F(VedicMercuryHouseTest, HouseTwoTalentAndEarningsUnderTheScholar) {
    mercury_in(2);
    s.benefic_points[kSaturn] = 13;
    s.aphetic_status[kMercury] = 71;
    s.planet_state[kMercury] = "DOB";
    s.aphetic_status[kSaturn] = 76;
    s.planet_state[kSun] = "DOB";
    s.aphetic_status[kUranus] = 46;
    s.benefic_points[kMercury] = 10;
    s.natal.supporting_sum[kMercury] = 5;  // row II.3 fails at its bound
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(3), "Вы будете ученым, Ваши знания будут глубоки.");
    EXPECT_EQ(doc(2), "");
    s.natal.supporting_sum[kMercury] = 6;  // II.3 holds, II.4 not
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(2), "Вы будете зарабатывать деньги посредством своего интеллекта.");
    s.natal.supporting_sum[kMercury] = 8;  // II.4 too, written first
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(2),
              "Вы будете зарабатывать деньги посредством своего интеллекта. | Tалант, остроумие. | "
              "Вы будете зарабатывать деньги посредством своего интеллекта.");
}

TEST_F(VedicMercuryHouseTest, HouseElevenSeesItsOwnWealthRaise) {
    mercury_in(11);
    s.natal.life_score_wealth = 33;  // 34 after the raise
    s.vedic_status_code[kMercury] = "BL";
    s.planet_state[kMercury] = "DOB";
    s.karmic_status[kMercury] = 1;
    s.aphetic_status[kMercury] = 86;
    s.aphetic_status[kJupiter] = 86;
    s.karmic_status[kJupiter] = 8;
    s.benefic_points[kMercury] = 8;
    s.aphetic_status[kSaturn] = 65;  // row XI.3 needs more
    vedic_mercury_house_reading(s);
    EXPECT_EQ(s.profession.category_counters[category_counter_intellectual], 1);
    EXPECT_EQ(doc(2), "Может иметь разнообразные дополнительные источники дохода,вероятней всего,в бизнесе или коммерции.");
    EXPECT_EQ(doc(10), "");
}

TEST_F(VedicMercuryHouseTest, HouseNineNeedsNoMaleficWithMercuryOrInHouseThree) {
    mercury_in(9);
    s.aphetic_status[kUranus] = 76;
    s.aphetic_status[kNeptune] = 81;
    for (int p : {kSaturn, kMars, kNorthNode, kSouthNode, kSun}) s.sidereal_longitudes[p] = 200;
    s.sidereal_longitudes[kMars] = 280;  // Capricorn: house III from Scorpio rising
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(9), "");
    s.sidereal_longitudes[kMars] = 200;
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(9), "Сможет получить духовные знания и глубоко проникнет в эти вопросы.");
}
