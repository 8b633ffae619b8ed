/*
 * Runs the sign readings of seven bodies, Sun to Saturn, on a prepared session and checks the
 * lines they add to the numbered report files and the points they add to scores and counters. A
 * test sets the sign and the values a row depends on, calls the reading, then changes one gate and
 * calls it again. Nothing is reset between calls within a test, so lines and points pile up and
 * the expected totals depend on the order of the reads. Checks that a file is absent come after a
 * flush, because text still pending would let them pass without proving anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session_fixture.h"
#include "core/chart_state.h"
#include "vedic/planet_in_sign/planet_in_sign.h"

namespace {

class SunInSigns : public SessionFixture {
protected:
    // Changes only the sign before running the reading, so gates set earlier in the test still
    // apply and results of earlier reads remain.
    void read(double sign) {
        s.natal.sidereal_sign_sun = sign;
        vedic_sun_in_sign_reading(s);
    }
};

TEST_F(SunInSigns, CancerRaisesWealthWhateverIsWrittenAndVirgoWritesNothing) {
    // Two reads must give exactly 2, so the wealth point is added per read and does not depend on
    // a line being written.
    read(4);
    read(4);
    EXPECT_EQ(s.natal.life_score_wealth, 2);
    read(6);
    read(7);
    flush_report_files(s);
    // Covers all four reads above, Cancer and sign 7 included; the streamed name tells which file
    // appeared.
    for (const char* file : {"1.doc", "4.doc", "9.doc", "10.doc", "11.doc", "12.doc"}) EXPECT_FALSE(folder.exists(file)) << file;
}

TEST_F(SunInSigns, AquariusWithRowSharesTheGateAndInsideRowsNeedTheirParent) {
    // No anareta: S58 and its companion S59 hold; S60 also needs its own gates.
    s.aphetic_status[kUranus] = 71;
    s.karmic_status[kUranus] = 4;  // abs K(Ur) > 4 fails at 4
    read(11);
    EXPECT_EQ(lines("11.doc"),
              std::vector<std::string>{"Обстоятельства учат Вас высшему смыслу жизни, духовному росту или служению другим."});
    EXPECT_EQ(lines("9.doc"), std::vector<std::string>{"Интерес к мистическому знанию."});
    // The magnitude 4.5 passes the bound of 4 although the value is negative; a gate on the signed
    // value would stay shut.
    s.karmic_status[kUranus] = -4.5;
    read(11);
    // Only the last line is compared because 11.doc still holds the line from the first Aquarius
    // read.
    EXPECT_EQ(lines("11.doc").back(), "Вы любите новые идеи, хотите общественных реформ и лучшей жизни для угнетенных.");

    // Gemini: S16's own gates hold, but without S10 nothing is written.
    s.karmic_status[kUranus] = 4;
    s.natal.supporting_sum[kUranus] = 8;
    read(3);
    EXPECT_EQ(lines("9.doc").size(), 2u);  // S59 from each Aquarius read
    // These two Mercury values open the parent row. One Gemini read then adds both the parent's
    // line in 10.doc and the inner row's line in 9.doc, taking the latter from 2 lines to 3.
    s.aphetic_status[kMercury] = 100;
    s.karmic_status[kMercury] = 2.6;
    read(3);
    EXPECT_EQ(lines("10.doc"), std::vector<std::string>{"Вы преуспеваете там, где работа связана с людьми."});
    EXPECT_EQ(lines("9.doc").size(), 3u);
    EXPECT_EQ(lines("9.doc").back(), "Вы интересуетесь астрологией и другими науками.");
}

TEST_F(SunInSigns, CapricornCommerceRowTestsTheTradeCounterInsideItsParent) {
    s.aphetic_status[kSaturn] = 91;
    s.karmic_status[kSaturn] = 2.5;
    s.aphetic_status[kMercury] = 91;
    s.vedic_status_code[kSaturn] = "BL";
    read(10);
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("2.doc"));
    // Only the counter changes between the two reads, so the earlier absence of 2.doc is down to
    // the counter and not to a parent gate.
    s.profession.category_counters[category_counter_trade] = 1;
    read(10);
    EXPECT_EQ(lines("2.doc"), std::vector<std::string>{"Вы хорошо работаете в торговле и всюду, где важно считать и накапливать."});
}

}  // namespace

namespace {

class MercuryInSigns : public SessionFixture {};

TEST_F(MercuryInSigns, CapricornDeceitNeedsThePagMinusWordAndSagittariusItsLearnedGate) {
    // "PAG" is a prefix of "PAG-", so this read shows that the shorter word is not accepted in its
    // place.
    s.vedic_status_code[kMercury] = "PAG";
    s.karmic_status[kMercury] = -4.5;
    s.karmic_status[kLilith] = 10;
    s.malefic_points[kMercury] = 20;
    s.natal.sidereal_sign_mercury = 10;
    vedic_mercury_in_sign_reading(s);
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("2.doc"));
    s.vedic_status_code[kMercury] = "PAG-";
    vedic_mercury_in_sign_reading(s);
    EXPECT_EQ(lines("2.doc").size(), 1u);

    // Sagittarius: Jupiter's own gates hold; the learned gate through the ruler of cusp IX.
    s.natal.sidereal_sign_mercury = 9;
    s.karmic_status[kJupiter] = 6.5;
    s.natal.supporting_sum[kJupiter] = 5;
    // The gate finds its planet through this ruler, so raising Saturn's karmic status below is
    // what opens the row; Jupiter's values stay as they are.
    s.natal.natal_cusp_ruler[9] = kSaturn;
    vedic_mercury_in_sign_reading(s);
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("3.doc"));
    s.karmic_status[kSaturn] = 3.5;
    vedic_mercury_in_sign_reading(s);
    EXPECT_EQ(lines("3.doc"), std::vector<std::string>{"Вы образованны."});
}

}  // namespace

namespace {

class MoonInSigns : public SessionFixture {
protected:
    // Derives the sign from the longitude so that the two cannot disagree: 75 / 30 is 2.5, cut to
    // 2, plus 1 gives sign 3. The longitude must stay below 360, which would give 13.
    void at(double accuracy, double longitude) {
        s.chart_state[kBirthTimeAccuracy] = accuracy;
        s.sidereal_longitudes[2] = longitude;
        s.natal.sidereal_sign_moon = static_cast<int>(longitude / 30) + 1;
    }
};

TEST_F(MoonInSigns, GateAtTwoOrThreeHoursNeedsTheMoonSixAndAHalfDegreesInside) {
    // At accuracy 3 the lower edge is inclusive and the upper one exclusive: 36.5 lies 6.5 degrees
    // into its sign and passes, while 53.5 lies 23.5 in, exactly 6.5 from the end, and fails. At 0
    // and 8 closeness to an edge does not matter, and at 5 even the middle of a sign fails.
    const struct {
        double accuracy, longitude;
        bool runs;
    } cases[] = {{3, 33, false}, {3, 57, false}, {3, 36.5, true}, {3, 53.5, false}, {3, 355, false}, {3, 2, false}, {0, 2, true}, {8, 355, true}, {5, 45, false}};
    for (const auto& k : cases) {
        at(k.accuracy, k.longitude);
        EXPECT_EQ(moon_sign_is_certain(s), k.runs) << k.accuracy << " " << k.longitude;
    }
    at(0, 45);
    // The unknown-time flag overrides an accuracy and longitude that would otherwise pass.
    s.birth_time_unknown = 1;
    EXPECT_FALSE(moon_sign_is_certain(s));
}

TEST_F(MoonInSigns, CountersRiseOnlyBehindTheGateAndPiscesRowsShareMo81) {
    at(0, 75);  // Gemini: the trade counter after Mo27
    vedic_moon_in_sign_reading(s);
    vedic_moon_in_sign_reading(s);
    EXPECT_EQ(s.profession.category_counters[category_counter_trade], 2);
    s.birth_time_unknown = 1;
    vedic_moon_in_sign_reading(s);
    EXPECT_EQ(s.profession.category_counters[category_counter_trade], 2);
    // The flag must be cleared, or the closed gate would keep the Pisces rows below from writing.
    s.birth_time_unknown = 0;

    at(0, 345);
    s.aphetic_status[kVenus] = 100;
    s.karmic_status[kVenus] = 3;
    s.karmic_status[kSaturn] = 1;
    s.natal.anareta_planet = kVenus;
    vedic_moon_in_sign_reading(s);
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("5.doc"));
    // Venus at 3 was too low and 4 is enough; nothing else changes between the two Pisces reads.
    s.karmic_status[kVenus] = 4;
    vedic_moon_in_sign_reading(s);
    EXPECT_EQ(lines("5.doc"), std::vector<std::string>{"Вы сильно подвержены влиянию противоположного пола."});
    // One line after two Pisces reads: the row in 9.doc also stayed silent while Venus stood at 3.
    EXPECT_EQ(lines("9.doc").size(), 1u);
    EXPECT_FALSE(folder.exists("1.doc"));  // Mo82 and Mo84 fail on their own gates
}

}  // namespace

namespace {

class VenusInSigns : public SessionFixture {};

TEST_F(VenusInSigns, VirgoRaisesTroublesAndPovertyAlwaysAndCancerRowsNeedVe5) {
    s.natal.sidereal_sign_venus = 6;
    vedic_venus_in_sign_reading(s);
    // No gate is set before this read, so the sign alone must yield both points.
    EXPECT_EQ(s.natal.life_score_marriage_troubles, 1);
    EXPECT_EQ(s.natal.life_score_poverty, 1);

    s.natal.sidereal_sign_venus = 4;
    s.karmic_status[kMars] = -1;
    s.natal.phenomenal_aspects_minus[kVenus] = 1;  // not more than 1
    vedic_venus_in_sign_reading(s);
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("5.doc"));
    s.natal.phenomenal_aspects_minus[kVenus] = 2;
    vedic_venus_in_sign_reading(s);
    // Both lines come from the second Cancer read, the parent's first and the dependent row's
    // after it.
    EXPECT_EQ(lines("5.doc"), (std::vector<std::string>{
                                  "Время от времени Вы сталкиваетесь с душевными тяготами.",
                                  "Душевные тяготы сказываются на Вашей интимной жизни и могут вести к злоупотреблению чем-либо."}));
}

}  // namespace

namespace {

class MarsInSigns : public SessionFixture {};

TEST_F(MarsInSigns, LibraSportPointInsideMa10AndSagittariusHealthOnTheRoyalSun) {
    s.natal.sidereal_sign_mars = 7;
    s.aphetic_status[kMars] = 60;  // Ma10 holds, Ma11 does not
    s.natal.supporting_sum[kJupiter] = 7;
    s.aphetic_status[kVenus] = 100;
    s.karmic_status[kMars] = -3;
    vedic_mars_in_sign_reading(s);
    EXPECT_EQ(s.profession.category_counters[category_counter_sport], 1);
    EXPECT_EQ(lines("1.doc"), std::vector<std::string>{"Привлекательная внешность, страстная натура."});
    s.aphetic_status[kVenus] = 99;
    vedic_mars_in_sign_reading(s);
    // Still 1 after a second read: Venus at 99 adds no sport point, where 100 did.
    EXPECT_EQ(s.profession.category_counters[category_counter_sport], 1);

    s.natal.sidereal_sign_mars = 9;
    // Puts Jupiter in the sign that house 1 holds.
    s.natal.sidereal_sign_jupiter = 4;
    s.vedic.vedic_house_sign[1] = 4;
    vedic_mars_in_sign_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 1);
    EXPECT_EQ(s.natal.health_score, 0);
    s.vedic_status_code[kSun] = "BL";
    vedic_mars_in_sign_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 2);
    // Wealth grows on both Sagittarius reads, but health only on the second, once the Sun's word
    // is "BL".
    EXPECT_EQ(s.natal.health_score, 1);
}

}  // namespace

namespace {

class JupiterInSigns : public SessionFixture {};

TEST_F(JupiterInSigns, GeminiPoetryOnlyInsideTheReadingRow) {
    s.natal.sidereal_sign_jupiter = 3;
    // Neptune's value alone must write nothing; the four values set after the first read open the
    // parent row, and then both lines appear together.
    s.aphetic_status[kNeptune] = 66;
    vedic_jupiter_in_sign_reading(s);
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("3.doc"));
    s.aphetic_status[kJupiter] = 56;
    s.aphetic_status[kUranus] = 46;
    s.aphetic_status[kSun] = 51;
    s.natal.supporting_sum[kMercury] = 5.5;
    vedic_jupiter_in_sign_reading(s);
    EXPECT_EQ(lines("3.doc"), (std::vector<std::string>{"Вы много читаете, хорошо учитесь.", "Дар поэта или оратора."}));
}

}  // namespace

namespace {

class SaturnInSigns : public SessionFixture {};

TEST_F(SaturnInSigns, LibraWealthPointAndCompanionRowOnlyWithSa6) {
    s.natal.sidereal_sign_saturn = 7;
    s.aphetic_status[kJupiter] = 56;
    s.karmic_status[kJupiter] = 8;  // not more than 8
    s.aphetic_status[kPluto] = 66;
    s.natal.supporting_sum[kPluto] = 1;
    vedic_saturn_in_sign_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 0);
    // Jupiter at exactly 8 fails and 8.5 holds. The Pluto values were already in place for the
    // first read, so the single line in each file below shows that the companion row also waited
    // for Jupiter.
    s.karmic_status[kJupiter] = 8.5;
    vedic_saturn_in_sign_reading(s);
    EXPECT_EQ(s.natal.life_score_wealth, 1);
    EXPECT_EQ(lines("9.doc"), std::vector<std::string>{"Успех через интерес к чужим краям и обычаям."});
    EXPECT_EQ(lines("2.doc"), std::vector<std::string>{"Вы можете зарабатывать какими-то закулисными способами."});
}

}  // namespace
