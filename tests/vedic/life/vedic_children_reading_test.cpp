// The children reading: children by the lords of I and V, marriage happiness and
// age with the number of marriages between, eyesight and vehicles.
#include <gtest/gtest.h>

#include <algorithm>

#include "reading/reading_context.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

namespace {

using VedicChildrenTest = WholeSignChart;

TEST_F(VedicChildrenTest, HappinessFromChildrenNeedsBothLordsInGoodHouses) {
    // Aries rising: the lord of I is Mars, the lord of V (Leo) the Sun.
    park(6);
    place({{kMars, 1}, {kSun, 5}});
    rising(1);
    s.natal.life_score_children = 5;
    s.karmic_status[kMoon] = 1;
    s.karmic_status[kJupiter] = 1;
    s.benefic_points[kSun] = 9;  // must exceed 9
    s.planet_state[kJupiter] = s.planet_state[kMoon] = "DOB";
    s.vedic_status_code[kSun] = s.vedic_status_code[kJupiter] = "BL";
    s.karmic_status[kVenus] = 1;
    s.planet_state[kVenus] = "DOB";
    s.aphetic_status[kVenus] = 100;
    vedic_children_reading(s);
    EXPECT_EQ(doc(5), "");
    s.benefic_points[kSun] = 10;
    vedic_children_reading(s);
    EXPECT_EQ(doc(5), "Полное счастье от детей. | Pаннее их появление.");
    // Row 1.2 waits for row 1.1.
    s.planet_state[kMoon] = "POR";
    vedic_children_reading(s);
    EXPECT_EQ(doc(5), "Полное счастье от детей. | Pаннее их появление.");
    // The lord of I in house III: neither row is tested.
    s.planet_state[kMoon] = "DOB";
    place({{kMars, 3}});
    rising(1);
    vedic_children_reading(s);
    EXPECT_EQ(doc(5), "Полное счастье от детей. | Pаннее их появление.");
}

TEST_F(VedicChildrenTest, SignDifferencesArePlainNumbers) {
    s.natal.life_score_children = 1;
    struct Case {
        int rising, jupiter, venus_and_first_lord;
        bool fires;
    };
    // Row 1.6: Jupiter in house IX, Venus eight signs away either way, with the lord of I.
    const Case cases[] = {
        {1, 9, 1, true},   // Aries rising, Mars with Venus: 9 - 1
        {5, 1, 9, true},   // Leo rising, the Sun with Venus: 1 - 9
        {1, 9, 5, false},  // four signs apart
    };
    for (const Case& k : cases) {
        park(12);
        const int first_lord = dignity::kClassicalSignRuler[k.rising];
        place({{kJupiter, k.jupiter}, {kVenus, k.venus_and_first_lord}, {first_lord, k.venus_and_first_lord}});
        rising(k.rising);
        const std::string before = doc(5);
        vedic_children_reading(s);
        EXPECT_EQ(doc(5) != before, k.fires) << k.rising;
    }
    EXPECT_EQ(doc(5), "Pождениe ребенка в 40 лет. | Pождениe ребенка в 40 лет.");
}

TEST_F(VedicChildrenTest, ThreeWivesWithHouseSixInPisces) {
    // Libra rising: house VI holds sign 12, house VII sign 1, house V sign 11.
    park(3);
    place({{kJupiter, 9}, {kSaturn, 5}, {kSun, 11}});
    rising(7);
    s.natal.life_score_children = 1;
    s.person_sex = 1;
    s.aphetic_status[kSaturn] = 81;
    s.planet_state[kJupiter] = "DOB";
    vedic_children_reading(s);
    // Saturn four signs below Jupiter while house VII's sign is below house VI's;
    // row 1.7 (four apart, either way) fires too.
    EXPECT_EQ(doc(5),
              "Oдин ребенок. Возможно, он родится у Вас в зрелом возрасте ( может быть, даже в старости ). | "
              "В жизни три жены, но ребенок будет только от второй или третьей.");
    // Saturn four signs above Jupiter needs house VII's sign above house VI's.
    place({{kJupiter, 5}, {kSaturn, 9}});
    rising(7);
    s.aphetic_status[kSaturn] = 80;  // and row 1.8's own threshold fails at 80
    vedic_children_reading(s);
    EXPECT_EQ(lines("5.doc").size(), 3u);
    EXPECT_EQ(lines("5.doc").back(), "Oдин ребенок. Возможно, он родится у Вас в зрелом возрасте ( может быть, даже в старости ).");
    s.aphetic_status[kSaturn] = 81;
    vedic_children_reading(s);
    EXPECT_EQ(lines("5.doc").size(), 4u);
}

TEST_F(VedicChildrenTest, MarriageCountRunsAfterTheMarriageAgeWhateverTheScores) {
    // Aries rising; Mars in house VII and Saturn in house VIII (two marriages),
    // Venus in Taurus (house II, a fine partner).
    park(4);
    place({{kMars, 7}, {kSaturn, 8}, {kVenus, 2}});
    rising(1);
    s.vedic_status_code[kMoon] = "BL";
    s.planet_state[kMoon] = "DOB";
    s.karmic_status[kVenus] = 7;
    s.natal.supporting_sum[kSun] = 7;
    s.natal.supporting_sum[kVenus] = 8;
    s.natal.supporting_sum[kJupiter] = 9;
    s.natal.life_score_marriage = s.natal.life_score_marriage_troubles = 5;
    vedic_children_reading(s);
    EXPECT_EQ(doc(7), "У Вас будет два брака. | Прекрасный партнер по браку.");
    EXPECT_EQ(doc(0), "");
    // The scores favour marriage: Venus in house II with the lord of II (Venus)
    // beside Mars gives the age at marriage, before the count.
    place({{kMars, 2}});
    rising(1);
    s.natal.life_score_marriage = 6;
    vedic_children_reading(s);
    EXPECT_EQ(doc(0), "Брак будет в 22 или 27 лет.");
}

TEST_F(VedicChildrenTest, BlindnessNeedsTheLordOfFirstInHouseTwo) {
    // Aries rising; the Sun in house II.
    park(6);
    place({{kSun, 2}, {kMars, 2}});
    rising(1);
    s.natal.afflicting_sum[kSun] = 17;
    s.planet_state[kMoon] = "POR";
    vedic_children_reading(s);
    EXPECT_EQ(doc(1), "");
    s.natal.afflicting_sum[kSun] = 18;
    vedic_children_reading(s);
    EXPECT_EQ(doc(1), "Cлепота от рождения.");
    place({{kMars, 1}});
    rising(1);
    vedic_children_reading(s);
    EXPECT_EQ(lines("1.doc").size(), 1u);
}

TEST_F(VedicChildrenTest, VehiclesOnlyWithHouseTenClear) {
    // Aries rising: the lord of XI (Saturn) in house IV, the lord of IV (the Moon)
    // in house XI.
    park(6);
    place({{kSaturn, 4}, {kMoon, 11}});
    rising(1);
    vedic_children_reading(s);
    EXPECT_EQ(doc(0), "Tранспортноe средствo - в 12 лет.");
    // A benefic Mercury in house X leaves the step open; the Sun closes it.
    place({{kMercury, 10}});
    s.vedic_status_code[kMercury] = "BL";
    vedic_children_reading(s);
    EXPECT_EQ(lines("0.doc").size(), 2u);
    place({{kSun, 10}});
    vedic_children_reading(s);
    EXPECT_EQ(lines("0.doc").size(), 2u);
}

TEST_F(VedicChildrenTest, ChildrenLinesComeBeforeTheRisingSignInTheReading) {
    // Gemini rising: the Sun and Mercury (the lord of I) in house II, Cancer.
    park(6);
    place({{kSun, 4}, {kMercury, 4}});
    rising(3);
    s.natal.afflicting_sum[kSun] = 18;
    s.planet_state[kMoon] = "POR";
    s.aphetic_status[kMercury] = 91;
    s.benefic_points[kMercury] = 14;
    vedic_lagna_reading(s);
    const std::vector<std::string> first = lines("1.doc");
    const auto at = [&](const std::string& line) { return std::find(first.begin(), first.end(), line) - first.begin(); };
    ASSERT_LT(at("Длинные руки."), static_cast<long>(first.size()));
    EXPECT_LT(at("Cлепота от рождения."), at("Длинные руки."));
}

}  // namespace
