// Saturn in the whole-sign houses.
#include "vedic/houses/house_reading_fixture.h"

namespace {

class SaturnHouseTest : public HouseReadingTest {
protected:
    // Aries rising; Saturn in house h.
    void saturn_in(int h) {
        rising(1);
        put(kSaturn, h);
    }
};

TEST_F(SaturnHouseTest, ScoresByHouseAndTheLinesThatAlwaysComeWithThem) {
    struct Case {
        int house;
        double illness, poverty, children_troubles, wealth;
    };
    // Each house on a fresh session; nothing else set.
    const Case cases[] = {{1, 1, 1, 0, 0}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {4, 0, 1, 0, 0}, {5, 0, 1, 9, 0}, {6, 0, 0, 0, 0}, {7, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, {9, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {11, 0, 0, 0, 1}, {12, 0, 0, 0, 0}};
    for (const Case& k : cases) {
        s.natal = {};
        saturn_in(k.house);
        vedic_saturn_house_reading(s);
        EXPECT_EQ(s.natal.illness_score, k.illness) << k.house;
        EXPECT_EQ(s.natal.life_score_poverty, k.poverty) << k.house;
        EXPECT_EQ(s.natal.life_score_children_troubles, k.children_troubles) << k.house;
        EXPECT_EQ(s.natal.life_score_wealth, k.wealth) << k.house;
    }
    // Only house II writes on a bare chart: its second row always holds.
    EXPECT_EQ(doc(0), "Покинет свой родной дом (родину) в зрелые годы.");
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(doc(n), "") << n;
}

TEST_F(SaturnHouseTest, HouseOneRisesAndFallsUnderTheYangGuardAndTheLeaderBySex) {
    saturn_in(1);
    s.aphetic_status[kMars] = 76;
    s.aphetic_status[kPluto] = 66;
    s.aphetic_status[kSaturn] = 81;
    s.natal.harmonic_yang_total = 5;
    s.natal.harmonic_yin_total = 5;  // I.1 needs more yang
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(1), "");
    s.natal.harmonic_yang_total = 6;
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(1), "Mного крутых подъемов и падений в жизни.");

    // I.6: a woman through the second group only, once I.5 held.
    s.planet_state[kMoon] = "DOB";  // I.5
    s.person_sex = 2;
    s.profession.career_honour_score = 9;
    s.natal.supporting_sum[kPluto] = 5;
    s.aphetic_status[kJupiter] = 81;
    s.benefic_points[kJupiter] = 13;
    s.aphetic_status[kPluto] = 80;
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(0), "Cтанет лидером или политиком с очень высоким статусом.");
    s.person_sex = 1;  // a man needs the first group
    vedic_saturn_house_reading(s);
    s.person_sex = 2;
    s.natal.anareta_planet = kJupiter;  // I.5 fails: I.6 not tested
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(0), "Cтанет лидером или политиком с очень высоким статусом.");
}

TEST_F(SaturnHouseTest, HouseFourUpsAndDownsInsideAndOutsideTheMarsGuard) {
    saturn_in(4);
    s.natal.yang_dominance_count = 4;
    s.aphetic_status[kPluto] = 66;
    s.aphetic_status[kMars] = 74;  // the moved row holds; the guard IV.3 does not
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(1), "Много крутых подъемов и падений в жизни.");
    s.aphetic_status[kMars] = 75;  // neither
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(1), "Много крутых подъемов и падений в жизни.");
    s.aphetic_status[kMars] = 76;  // the guard; birth lord and anareta both unset, so equal
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(1), "Много крутых подъемов и падений в жизни. | В жизни будет несколько крутых подъемов и падений.");
}

TEST_F(SaturnHouseTest, HouseFourSolitudeChainAndTheLagnaOfInheritance) {
    saturn_in(4);
    s.malefic_points[kSaturn] = 18;  // IV.7
    s.aphetic_status[kSaturn] = 86;
    s.karmic_status[kSaturn] = -7;         // IV.8 and IV.9
    s.natal.afflicting_sum[kSaturn] = 20;  // IV.10 through its third group; IV.6 too
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(4),
              "Жизнь в старых и ветхих домах. | Может жить уединенно, особенно в свои последние годы. | "
              "В конце жизни могут быть ограничения или депрессии.");
    s.natal.alcocoden_planet = kSaturn;  // IV.9 fails: IV.10 not tested
    vedic_saturn_house_reading(s);
    EXPECT_EQ(lines("4.doc").size(), 5u);

    // IV.12 only for a Taurus or Libra Lagna.
    for (int p : {kSaturn, kPluto, kVenus, kJupiter}) s.planet_state[p] = "DOB";
    s.vedic_status_code[kVenus] = "BL";
    s.vedic_status_code[kJupiter] = "BL";
    s.natal.supporting_sum[kVenus] = 1;
    s.natal.supporting_sum[kJupiter] = 21;
    s.natal.supporting_sum[kSaturn] = 9;
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(8), "");
    rising(2);
    put(kSaturn, 4);
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(8), "Cчастье и обильное недвижимое имущество, особенно по наследству.");
}

TEST_F(SaturnHouseTest, HouseFiveRowsSeeTheRaisesBeforeThem) {
    saturn_in(5);
    s.natal.life_score_children_troubles = 50;  // 59 after V.1: V.2 fails
    s.malefic_points[kSaturn] = 15;
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(5), "");
    s.natal.life_score_children_troubles = 51;  // 60 after V.1
    s.natal.life_score_children = 35;           // not below 35
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(5), "");
    s.natal.life_score_children = 34;
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(5), "Будет мало или совсем не будет детей. Если ребенок есть, то будут проблемы с ним или мало счастья от него.");

    // V.11 compares the poverty that V.10 raised.
    s.natal = {};
    s.natal.life_score_wealth = 0.5;  // above the poverty of 0 until V.10 raises it
    s.karmic_status[kMoon] = -1;
    s.karmic_status[kSaturn] = 0;
    s.natal.natal_cusp_ruler[2] = kVenus;
    s.karmic_status[kVenus] = -1;
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(2), "Позиция планет не благоприятствует богатству.");
    EXPECT_EQ(s.natal.life_score_poverty, 1);

    // V.8 waits for V.7's line (written without a full stop).
    s.aphetic_status[kSaturn] = 76;
    s.natal.major_aspect_count[kVenus] = 1;
    s.natal.life_score_children = 0;
    s.vedic_status_code[kJupiter] = "BL";  // V.8 fails
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(1), "Mожет быть очень серьезен");
    s.vedic_status_code[kJupiter] = "";
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(5),
              "Будет мало или совсем не будет детей. Если ребенок есть, то будут проблемы с ним или мало счастья от "
              "него. | Будет мало или совсем не будет детей.");
}

TEST_F(SaturnHouseTest, HouseSixHealthNeedsKarmaStrictlyBetweenTwoAndSix) {
    saturn_in(6);
    s.aphetic_status[kJupiter] = 10;
    s.karmic_status[kMoon] = 5;
    for (double k : {2.0, 6.0, 3.0}) {
        s.karmic_status[kSaturn] = k;
        vedic_saturn_house_reading(s);
    }
    EXPECT_EQ(doc(6), "Xорошие жизненность и здоровье. Сильный аппетит,много ест.");
    s.natal.illness_score = 1;  // health below illness closes it
    vedic_saturn_house_reading(s);
    EXPECT_EQ(lines("6.doc").size(), 1u);
}

TEST_F(SaturnHouseTest, HouseSevenNestedRowsAndTheOlderPartner) {
    saturn_in(7);
    s.aphetic_status[kSaturn] = 76;
    s.benefic_points[kSaturn] = 9;     // VII.2
    s.natal.anareta_planet = kSaturn;  // VII.3 fails, so VII.4 is not tested
    s.natal.life_score_poverty = 1;
    s.karmic_status[kSaturn] = -4;
    s.malefic_points[kSaturn] = 10;
    s.natal.afflicting_sum[kSaturn] = 1;  // VII.5 under VII.2 alone
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(1), "Однако может быть беден, незначителен, неуверен в себе, жизнь может быть трудна.");

    s.natal.anareta_planet = kMoon;
    s.aphetic_status[kSaturn] = 91;  // VII.6
    s.malefic_points[kSaturn] = 8;
    s.benefic_points[kSaturn] = 8;  // 16: VII.7 fails; VII.2 fails too
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(7), "");
    s.benefic_points[kSaturn] = 9;  // 17
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(7), "Ваш партнер может быть (много) старше.");
    EXPECT_EQ(lines("1.doc").back(), "Mного крутых подъемов в жизни.");
}

TEST_F(SaturnHouseTest, HouseTenAsceticNeedsExactlyPagMinusAndEqualYangOpensAmbition) {
    saturn_in(10);
    s.aphetic_status[kSaturn] = 86;
    s.malefic_points[kSaturn] = 10;
    s.natal.supporting_sum[kMars] = 10;
    s.natal.supporting_sum[kSaturn] = 9;
    s.karmic_status[kSaturn] = 2.6;
    s.benefic_points[kSaturn] = 4;
    s.aphetic_status[kMars] = 86;  // X.9
    s.vedic_status_code[kVenus] = "PAG";
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(5), "");
    s.vedic_status_code[kVenus] = "PAG-";
    vedic_saturn_house_reading(s);
    EXPECT_EQ(doc(5), "Mожет быть сильно аскетическая натура.");

    // X.8 under X.7: equal yang and yin counts suffice.
    s.benefic_points[kMars] = 9;
    s.natal.alcocoden_planet = kSun;
    s.benefic_points[kSaturn] = 18;  // Saturn lords house X from Aries
    s.natal.yang_dominance_count = 2;
    s.natal.yin_dominance_count = 2;
    size_t before = lines("10.doc").size();
    vedic_saturn_house_reading(s);
    EXPECT_EQ(lines("10.doc").size(), before + 2);  // X.8, then X.9
    EXPECT_EQ(lines("10.doc")[before], "Будет обладать огромным честолюбием, лидерской способностью и силой.");
    s.natal.yin_dominance_count = 3;
    before = lines("10.doc").size();
    vedic_saturn_house_reading(s);
    EXPECT_EQ(lines("10.doc").size(), before + 1);  // X.9 alone
}

}  // namespace
