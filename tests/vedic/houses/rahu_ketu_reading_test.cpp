// Rahu and Ketu in the whole-sign houses, the brothers and sisters with the Sun
// in house III, and the general rows.
#include <algorithm>

#include "vedic/houses/house_reading_fixture.h"

namespace {

class RahuKetuTest : public HouseReadingTest {
protected:
    // Aries rising; the nodes in the houses given, the Sun in house XII (out of block C).
    void nodes_in(int rahu, int ketu) {
        rising(1);
        put(kNorthNode, rahu);
        put(kSouthNode, ketu);
        put(kSun, 12);
    }
};

TEST_F(RahuKetuTest, HousesOutsideTheChainsAndTheScoreSteps) {
    struct Case {
        int rahu, ketu;
        double wealth, poverty, marriage_troubles, illness;
    };
    // Rahu in X or XII and Ketu in VIII or IX: nothing; the rows that only raise a score.
    const Case cases[] = {{10, 8, 0, 0, 0, 0}, {12, 9, 0, 0, 0, 0}, {1, 9, 1, 0, 0, 0}, {3, 9, 2, 0, 0, 0}, {6, 9, 3, 0, 0, 0}, {10, 1, 3, 0, 0, 1}, {10, 2, 3, 1, 1, 1}};
    for (const Case& k : cases) {
        nodes_in(k.rahu, k.ketu);
        vedic_rahu_ketu_reading(s);
        EXPECT_EQ(s.natal.life_score_wealth, k.wealth) << k.rahu << " " << k.ketu;
        EXPECT_EQ(s.natal.life_score_poverty, k.poverty) << k.rahu << " " << k.ketu;
        EXPECT_EQ(s.natal.life_score_marriage_troubles, k.marriage_troubles) << k.rahu << " " << k.ketu;
        EXPECT_EQ(s.natal.illness_score, k.illness) << k.rahu << " " << k.ketu;
    }
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(doc(n), "") << n;
    // Rahu in house II always writes its second row.
    nodes_in(2, 8);
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(6), "Может быть сильное пристрастие к мясу.");
}

TEST_F(RahuKetuTest, KetuInHouseOneRaisesIllnessBeforeTheHealthRow) {
    s.natal.supporting_sum[kMoon] = 9;
    s.aphetic_status[kJupiter] = 56;
    s.aphetic_status[kSaturn] = 71;
    for (int p : {kSun, kMercury, kMars, kPluto}) s.planet_state[p] = "DOB";
    s.natal.health_score = 1;
    nodes_in(10, 1);  // illness 1 after B I.1: D.4 fails
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(6), "");
    s.natal.illness_score = 0;
    nodes_in(10, 4);
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(6), "Хорошее здоровье.");
}

TEST_F(RahuKetuTest, KetuInHouseOneHomeRowWaitsForAForecastsPoints) {
    nodes_in(10, 1);
    s.karmic_status[kMercury] = -1;
    s.karmic_status[kMoon] = -1;
    s.natal.natal_cusp_ruler[4] = kMoon;
    vedic_rahu_ketu_reading(s);  // a personal calculation leaves the points at 0
    EXPECT_EQ(doc(4), "");
    s.forecast.transit_harmonious_points[kMoon] = 14;
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(4), "Постоянная неуравновешенность и отсутствие домашней гармонии.");
}

TEST_F(RahuKetuTest, RahuInHouseEightOnlyInSagittariusOrPisces) {
    s.vedic_status_code[kVenus] = "BL";
    for (int rising_sign : {2, 5, 6}) {  // house VIII in Sagittarius, Pisces, Aries
        rising(rising_sign);
        put(kNorthNode, 8);
        put(kSouthNode, 2);
        put(kSun, 12);
        vedic_rahu_ketu_reading(s);
    }
    EXPECT_EQ(doc(5), "Значительная сексуальная привлекательность. | Значительная сексуальная привлекательность.");
    // Sagittarius again with Venus not "BL": nothing more.
    s.vedic_status_code[kVenus] = "PAG";
    rising(2);
    put(kNorthNode, 8);
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(lines("5.doc").size(), 2u);
}

TEST_F(RahuKetuTest, GuardsOfRahuInSevenAndKetuInThree) {
    nodes_in(7, 3);
    s.natal.life_score_marriage_troubles = 44;
    s.natal.life_score_marriage = 20;  // A VII.1 needs more
    s.karmic_status[kMoon] = -6;       // A VII.2
    s.aphetic_status[kMars] = 81;      // A VII.3
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(7), "");
    s.natal.life_score_marriage = 21;
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(7), "Будут беспокойства в супружеской жизни.");
    EXPECT_EQ(doc(8), "Будут ненасытные желания в сексе.");

    // B III.2 and B III.3 under B III.1: equal yang and yin counts suffice.
    s.benefic_points[kMars] = 17;
    s.karmic_status[kSaturn] = 7;
    s.natal.yang_dominance_count = 1;
    s.natal.yin_dominance_count = 2;
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(1), "");
    s.natal.yin_dominance_count = 1;
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(1), "Проявятся храбрость, и сильная воля.");
}

TEST_F(RahuKetuTest, BrothersByTheBodiesStrictlyInsideHouseThree) {
    // Aries rising: house III is Gemini, 60..90.
    nodes_in(10, 4);
    s.benefic_points[kMercury] = 10;
    s.natal.supporting_sum[kMercury] = 7;
    s.sidereal_longitudes[kSun] = 70;
    s.sidereal_longitudes[kMoon] = 75;
    vedic_rahu_ketu_reading(s);  // one male, one female
    EXPECT_EQ(doc(3), "");
    s.sidereal_longitudes[kMars] = 60;  // on the cusp: not counted
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(3), "");
    s.sidereal_longitudes[kMars] = 61;  // two and one
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(3), "(Младшие) родственники будут мужского пола.");
    s.malefic_points[kMercury] = 5;
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(lines("3.doc").size(), 1u);
}

TEST_F(RahuKetuTest, HouseThreeInPiscesCountsItsBodiesLikeAnyOther) {
    // Capricorn rising: house III is Pisces, 330..360, house IV starts at 0.
    rising(10);
    put(kNorthNode, 10);
    put(kSouthNode, 4);
    s.benefic_points[kMercury] = 10;
    s.natal.supporting_sum[kMercury] = 7;
    s.sidereal_longitudes[kSun] = 340;
    s.sidereal_longitudes[kMars] = 345;
    s.sidereal_longitudes[kMoon] = 5;      // house IV
    s.vedic_status_code[kJupiter] = "BL";  // C.1 fails
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(3), "(Младшие) родственники будут мужского пола.");
    // Block C reads nothing while the Sun is out of house III.
    s.sidereal_longitudes[kSun] = 5;
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(lines("3.doc").size(), 1u);
}

TEST_F(RahuKetuTest, GeneralFamilyRowsNest) {
    nodes_in(10, 8);
    s.aphetic_status[kMoon] = 76;
    s.karmic_status[kJupiter] = 5;
    s.natal.natal_cusp_ruler[4] = kMoon;
    s.karmic_status[kMoon] = 6;
    s.benefic_points[kJupiter] = 13;
    s.vedic_status_code[kJupiter] = "BL";
    s.planet_state[kMercury] = "DOB";  // D.2 needs Mars too
    s.natal.supporting_sum[kMercury] = 7;
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(4), "");  // the Sun not "BL"
    s.vedic_status_code[kSun] = "BL";
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(4), "Pожден в хорошей семье.");
    EXPECT_EQ(doc(1), "");
    s.planet_state[kMars] = "DOB";
    vedic_rahu_ketu_reading(s);
    EXPECT_EQ(doc(1), "Изобретательны, деятельны.");
    EXPECT_EQ(doc(3), "Xорошие рассказчики или писатели, хорошо относятся к другим.");
}

}  // namespace

namespace {

// The whole reading: within one chapter file Saturn's line comes before Venus's,
// Venus's before Mars's, and Rahu's last.
TEST_F(HouseReadingTest, TheReadingWritesTheHouseStagesInStepOrder) {
    rising(1);
    put(kSaturn, 6);
    s.karmic_status[kSaturn] = 3;
    s.aphetic_status[kJupiter] = 10;
    s.karmic_status[kMoon] = 5;  // Saturn VI.2
    put(kVenus, 12);
    s.malefic_points[kJupiter] = 14;  // the lord of XII
    s.karmic_status[kVenus] = -2;
    s.malefic_points[kVenus] = 6;  // Venus XII.6
    put(kMars, 12);                // Mars XII.1
    put(kNorthNode, 2);            // Rahu II.2
    put(kSouthNode, 8);
    vedic_lagna_reading(s);
    const std::vector<std::string> mine = {
        "Xорошие жизненность и здоровье. Сильный аппетит,много ест.",
        "Вероятны заболевания репродуктивной системы.",
        "Вы будете любить жесткую постель.",
        "Может быть сильное пристрастие к мясу.",
    };
    std::vector<std::string> seen;
    for (const std::string& l : lines("6.doc"))
        if (std::find(mine.begin(), mine.end(), l) != mine.end()) seen.push_back(l);
    EXPECT_EQ(seen, mine);
}

}  // namespace
