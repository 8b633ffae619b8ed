// The bodies in their sidereal signs: the rows whose reading turns on another
// body's sign, on which significator is reckoned, on the sex, on the anareta, on
// the chapter a sentence goes to, and on a bound met exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/chart_state.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"
#include "vedic/planet_in_sign/planet_in_sign.h"

namespace {

bool has(const std::vector<std::string>& lines, const std::string& line) {
    // The match is of a whole line, byte for byte: a sentence that is only part of an entry is not
    // found. An empty list gives false.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// googletest builds a new fixture for each test, so nothing set in one test reaches another.
// Inside a test the session lives on and a second reading adds its lines to those of the first, so
// the tests that look for silence make that reading first.
class PlanetInSignEdges : public SessionFixture {
protected:
    // The Moon at a longitude the birth time places with certainty.
    void moon_at(double longitude) {
        s.chart_state[kBirthTimeAccuracy] = 0;
        s.sidereal_longitudes[kMoon] = longitude;
        // The sign is counted from 1 by cutting longitude / 30 to a whole number: 15 gives 1, 45
        // gives 2, and 195 gives 6.5, so 6 + 1 = 7. The longitude must lie from 0 to below 360, as
        // 360 would give a sign 13.
        s.natal.sidereal_sign_moon = static_cast<int>(longitude / 30) + 1;
    }
};

TEST_F(PlanetInSignEdges, TaurusSunOfficialsForEachSignificatorOfPower) {
    const std::string line = "Вы можете преуспеть на административной службе и умеете приобретать собственность и управлять ею.";
    const struct {
        int significator;
        bool written;
    } cases[] = {{kSun, true}, {kMars, true}, {kSaturn, true}, {kPluto, true}, {kMoon, false}, {kJupiter, false}};
    for (const auto& k : cases) {
        // The text must start empty for each significator, since the comparison below is with the
        // whole accumulator and an earlier case's sentence would still be in it.
        s.report.profession_accumulator.clear();
        s.natal.sidereal_sign_sun = 2;
        s.profession.profession_significator = k.significator;
        s.natal.natal_cusp_classic_ruler[7] = kVenus;
        s.natal.even_harmonic_aspect_count[kVenus] = 2;
        s.natal.odd_harmonic_aspect_count[kVenus] = 1;
        s.vedic_status_code[kVenus] = "BL";
        s.vedic_status_code[kJupiter] = "BL";
        s.planet_state[kSaturn] = "DOB";
        s.planet_state[kJupiter] = "DOB";
        vedic_sun_in_sign_reading(s);
        // Equality, not a search: for the Sun, Mars, Saturn and Pluto the accumulator holds this
        // one sentence and nothing more, and for the Moon and Jupiter it stays empty.
        EXPECT_EQ(s.report.profession_accumulator, k.written ? " " + line + "\r\n" : "") << k.significator;
    }
}

TEST_F(PlanetInSignEdges, AriesMoonAmbitionOnlyWithTheSunInLeo) {
    const std::string ambition = "Вы стремитесь к успеху и видному положению, но слишком высокого мнения о себе.";
    const std::string mountains = "Вы любите горы, леса и уединение, искренне духовны и обаятельны.";
    moon_at(15);
    s.aphetic_status[kSun] = 100;
    s.aphetic_status[kMars] = 56;
    s.aphetic_status[kMoon] = 91;
    s.karmic_status[kJupiter] = 6.5;
    // Signs 4 and 6 are the neighbours of Leo, 5, so a sign counted off by one would show. The
    // lines gather over the three readings, so one check after the loop covers them all.
    for (double sun_sign : {1.0, 4.0, 6.0}) {
        s.natal.sidereal_sign_sun = sun_sign;
        vedic_moon_in_sign_reading(s);
    }
    EXPECT_FALSE(has(lines("10.doc"), ambition));
    EXPECT_FALSE(has(lines("12.doc"), mountains));
    // Only the Sun's sign changes before this reading, so the silence above came from that gate
    // and not from one of the values set at the top.
    s.natal.sidereal_sign_sun = 5;
    vedic_moon_in_sign_reading(s);
    EXPECT_TRUE(has(lines("10.doc"), ambition));
    EXPECT_TRUE(has(lines("12.doc"), mountains));
}

TEST_F(PlanetInSignEdges, TaurusMoonThriftGoesToTheMoneyChapter) {
    moon_at(45);
    s.natal.element_earth_weight = 5;
    s.natal.element_fire_weight = 2;
    s.natal.element_air_weight = 2;
    s.natal.cross_fixed_weight = 5;
    s.natal.cross_mutable_weight = 2;
    s.karmic_status[kSaturn] = 4.5;
    s.karmic_status[kMoon] = 4.5;
    s.aphetic_status[kJupiter] = 59;
    vedic_moon_in_sign_reading(s);
    EXPECT_TRUE(has(lines("2.doc"), "Hадежны, экономны."));
}

TEST_F(PlanetInSignEdges, LibraMoonTakesSaturnsNegativeFractionStrictly) {
    const std::string line = "Вы не думаете о других дурно и не любите, когда Вас критикуют.";
    moon_at(195);
    s.aphetic_status[kSun] = 91;
    s.planet_state[kVenus] = "DOB";
    s.karmic_status[kMoon] = 1;
    // Cutting -3.5 to a whole number would give -3, a value that opens the row below, so this
    // reading fails a gate that drops the fraction.
    s.karmic_status[kSaturn] = -3.5;
    vedic_moon_in_sign_reading(s);
    EXPECT_FALSE(has(lines("1.doc"), line));
    s.karmic_status[kSaturn] = -3;
    vedic_moon_in_sign_reading(s);
    EXPECT_TRUE(has(lines("1.doc"), line));
}

TEST_F(PlanetInSignEdges, CapricornMarsTechnicsForAManUnderMarsOrMercury) {
    const std::string line = " Работа с техникой и математикой.\r\n";
    const struct {
        int sex, significator;
        bool written;
    } cases[] = {{1, kMars, true}, {1, kMercury, true}, {1, kSun, false}, {2, kMars, false}, {2, kMercury, false}};
    for (const auto& k : cases) {
        s.report.profession_accumulator.clear();
        s.natal.sidereal_sign_mars = 10;
        s.person_sex = k.sex;
        s.profession.profession_significator = k.significator;
        s.aphetic_status[kSaturn] = 91;
        s.natal.supporting_sum[kSaturn] = 8;
        s.aphetic_status[kMars] = 91;
        s.aphetic_status[kMercury] = 86;
        s.karmic_status[kMercury] = 2.5;
        s.natal.supporting_sum[kMercury] = 9;
        vedic_mars_in_sign_reading(s);
        EXPECT_EQ(s.report.profession_accumulator.find(line) != std::string::npos, k.written)
            << k.sex << " " << k.significator;
    }
}

TEST_F(PlanetInSignEdges, LeoVenusFriendsClosedBySaturnTheAnareta) {
    const std::string friends = "Вы дружите с известными людьми.";
    const std::string sociable = "Вы общительны, артистичны, любите компанию и развлечения.";
    s.natal.sidereal_sign_venus = 5;
    s.karmic_status[kVenus] = 4.5;
    s.aphetic_status[kVenus] = 100;
    s.aphetic_status[kNeptune] = 61;
    s.natal.supporting_sum[kVenus] = 9.5;
    s.aphetic_status[kMercury] = 91;
    s.natal.anareta_planet = kSaturn;
    vedic_venus_in_sign_reading(s);
    EXPECT_EQ(lines("5.doc"), std::vector<std::string>{sociable});
    s.natal.anareta_planet = kMars;
    vedic_venus_in_sign_reading(s);
    // The file still holds the first reading's line, so the second reading makes it three: the
    // sociable sentence again, then the friends one, in the order in which they are written.
    EXPECT_EQ(lines("5.doc"), (std::vector<std::string>{sociable, sociable, friends}));
}

// Venus in Sagittarius: each sentence of the chain is tested only after the one
// before it was written, so breaking one gate silences what follows it.
TEST_F(PlanetInSignEdges, SagittariusVenusChainStopsAtTheFirstGateThatFails) {
    const std::string respected = "Вы высокого роста, уважаемы, хорошо образованы и живете в достатке.";
    const std::string rich = "Вы почтенны, богаты и влиятельны в обществе.";
    const std::string happy = "Вы счастливы в семейной жизни.";
    const struct {
        const char* name;
        // A case changes at most one value of the baseline set in the loop and lists what the two
        // files then hold. The lambdas capture by reference, so they act on the session when
        // called, not when the table is built.
        std::function<void()> change;
        std::vector<std::string> doc1, doc7;
    } cases[] = {
        {"all three", [] {}, {respected, rich}, {happy}},
        {"Saturn the anareta", [&] { s.natal.anareta_planet = kSaturn; }, {}, {}},
        // Each term of Ve20 at its bound.
        {"karma of the ruler of X at 1", [&] { s.karmic_status[kMars] = 1; }, {}, {}},
        {"the lord of X's benefic points at 16", [&] { s.benefic_points[kSaturn] = 16; }, {}, {}},
        {"Venus's benefic points at 6", [&] { s.benefic_points[kVenus] = 6; }, {}, {}},
        {"Venus's benefic points at 7", [&] { s.benefic_points[kVenus] = 7; }, {respected, rich}, {}},
        {"Jupiter's benefic points at 11", [&] { s.benefic_points[kJupiter] = 11; }, {}, {}},
        {"Jupiter's aphetic status at 55", [&] { s.aphetic_status[kJupiter] = 55; }, {}, {}},
        {"Jupiter's karma at 6", [&] { s.karmic_status[kJupiter] = 6; }, {}, {}},
        // Of Ve21 and Ve22.
        {"wealth at 40", [&] { s.natal.life_score_wealth = 40; }, {respected}, {}},
        {"poverty at 52", [&] { s.natal.life_score_poverty = 52; }, {respected}, {}},
        {"the Moon's karma at 5", [&] { s.karmic_status[kMoon] = 5; }, {respected}, {}},
        {"Jupiter's support at 4", [&] { s.natal.supporting_sum[kJupiter] = 4; }, {respected}, {}},
        {"karma of the ruler of VII at 3", [&] { s.karmic_status[kVenus] = 3; }, {respected, rich}, {}},
        {"Venus's benefic points at 17", [&] { s.benefic_points[kVenus] = 17; }, {respected, rich}, {}},
    };
    for (const auto& k : cases) {
        // The files are compared whole, so what the previous case wrote has to go first.
        for (const char* name : {"1.doc", "7.doc"}) delete_report_file(s, name);
        s.natal.sidereal_sign_venus = 9;
        s.natal.anareta_planet = kMars;
        s.natal.natal_cusp_ruler[10] = kMars;
        // The numeric baseline values stand one step inside their bounds: this karma is 2 against
        // 1, wealth 41 against 40, poverty 51 against 52. Where a case puts one of them exactly on
        // its bound, the gate must shut.
        s.karmic_status[kMars] = 2;
        s.natal.vedic_house_lord[10] = kSaturn;
        s.benefic_points[kSaturn] = 17;
        // Venus's benefic points are tested twice in the chain, above 6 for the first sentence and
        // above 17 for the third. So 18 opens all three, 7 or 17 leaves the first two, and 6
        // leaves none.
        s.benefic_points[kVenus] = 18;
        s.benefic_points[kJupiter] = 12;
        s.aphetic_status[kJupiter] = 56;
        s.karmic_status[kJupiter] = 7;
        s.vedic_status_code[kJupiter] = "BL";
        s.natal.life_score_wealth = 41;
        s.natal.life_score_poverty = 51;
        s.karmic_status[kMoon] = 6;
        s.natal.supporting_sum[kJupiter] = 5;
        s.natal.natal_cusp_ruler[7] = kVenus;
        s.karmic_status[kVenus] = 4;
        // The change must come after the baseline, which would otherwise overwrite it. As the
        // baseline is set again on each pass, no change lasts into the next case.
        k.change();
        vedic_venus_in_sign_reading(s);
        EXPECT_EQ(lines("1.doc"), k.doc1) << k.name;
        EXPECT_EQ(lines("7.doc"), k.doc7) << k.name;
    }
}

TEST_F(PlanetInSignEdges, AquariusSaturnEccentricOnlyAboveSixtyFive) {
    const std::string eccentric = "Вы несколько необычны и эксцентричны.";
    const std::string wine = "Вы подвержены влиянию вина и женщин. Род занятий у Вас может меняться.";
    s.natal.sidereal_sign_saturn = 11;
    s.person_sex = 1;
    s.natal.supporting_sum[kVenus] = 9;
    s.aphetic_status[kNeptune] = 66;
    // 65 meets the bound exactly and must not be enough. The wine sentence is shut too, though its
    // other conditions hold already: the second reading changes Uranus alone and gets both.
    s.aphetic_status[kUranus] = 65;
    vedic_saturn_in_sign_reading(s);
    EXPECT_FALSE(has(lines("1.doc"), eccentric));
    EXPECT_FALSE(has(lines("1.doc"), wine));
    s.aphetic_status[kUranus] = 66;
    vedic_saturn_in_sign_reading(s);
    EXPECT_TRUE(has(lines("1.doc"), eccentric));
    EXPECT_TRUE(has(lines("1.doc"), wine));
}

TEST_F(PlanetInSignEdges, ScorpioRahuNeedsMoreYangThanYin) {
    const std::string energetic = "Вы энергичны и уверены в себе, но тяжело переживаете причиненные Вам обиды.";
    const std::string fire = "Опасность от огня и в сражениях.";
    s.natal.sidereal_sign_rahu = 8;
    s.person_sex = 1;
    s.aphetic_status[kMars] = 66;
    s.natal.afflicting_sum[kMars] = 16;
    s.natal.afflicting_sum[kPluto] = 14;
    // A tie is not more, so equal totals shut the row. The later 4.5 against 4 also shows that
    // half points count: cut to whole numbers, the two would still be equal.
    s.natal.harmonic_yang_total = s.natal.harmonic_yin_total = 4;
    vedic_node_in_sign_reading(s);
    EXPECT_FALSE(has(lines("1.doc"), energetic));
    EXPECT_FALSE(has(lines("1.doc"), fire));
    s.natal.harmonic_yang_total = 4.5;
    vedic_node_in_sign_reading(s);
    EXPECT_TRUE(has(lines("1.doc"), energetic));
    EXPECT_TRUE(has(lines("1.doc"), fire));
}

TEST_F(PlanetInSignEdges, GeminiKetuUnfinishedStudiesNeedTheMoonBelowMinusTwo) {
    const std::string studies = "Образование может остаться незаконченным.";
    s.natal.sidereal_sign_ketu = 3;
    s.aphetic_status[kSaturn] = 76;  // with Uranus and Mercury: Ke5
    s.karmic_status[kUranus] = -5;
    s.aphetic_status[kMercury] = 66;
    s.karmic_status[kMercury] = -2.5;
    s.karmic_status[kSaturn] = -1;
    // -2 meets the bound exactly and shuts the studies sentence; the later -2.5 opens it, so the
    // half must be kept in the comparison.
    s.karmic_status[kMoon] = -2;
    vedic_node_in_sign_reading(s);
    EXPECT_FALSE(has(lines("9.doc"), studies));
    EXPECT_EQ(lines("2.doc"), std::vector<std::string>{"Вы можете быть скупы."});  // Ke8 still tested
    s.karmic_status[kMoon] = -2.5;
    vedic_node_in_sign_reading(s);
    EXPECT_TRUE(has(lines("9.doc"), studies));
}

}  // namespace
