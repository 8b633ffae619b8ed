// Sextiles of the moving Saturn and Jupiter; the readings of transiting Mars in the
// natal houses.
#include <gtest/gtest.h>

#include "forecast/transits/transit_fixture.h"
#include "forecast/transits/transit_mars_house_texts.h"
#include "forecast/transits/transit_sextile_texts.h"

namespace {


// Only mode 1 with pass 1 gives the solar heading; pass 2 of the same mode and mode 0 share the
// transit heading. The whole text is compared, so the leading spaces, which differ from heading to
// heading, count, and so does the absence of any sentence after it.
TEST_F(TransitTextTest, SaturnSextileHeadingsOfTheSolarPassAndTheDaysLine) {
    const struct {
        int mode, pass, point;
        const char* heading;
    } cases[] = {
        {1, 1, kSun, "    СОЛЯРНЫЙ САТУРН В СЕКСТИЛЕ С СОЛНЦЕМ"},
        {1, 2, kSun, "   ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С СОЛНЦЕМ"},
        {0, 0, kSun, "   ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С СОЛНЦЕМ"},
        {1, 1, kMoon, "   СОЛЯРНЫЙ САТУРН В СЕКСТИЛЕ С СОЛЯРНОЙ ЛУНОЙ"},
        {1, 2, kMoon, "    ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С ЛУНОЙ"},
    };
    for (const auto& c : cases) {
        clear();
        s.forecast_mode = c.mode;
        s.chart_state[kForecastPass] = c.pass;
        run(transit_saturn_sextile_texts, c.point);
        EXPECT_EQ(written(), std::string("H:") + c.heading);
    }
    // SX1 needs the forecast by days.
    totals(2, 1, 0, 0);
    // With the first total at 2 over the second at 1, Mercury's DOB and SK at 3.1 above the bound
    // of 3, only the forecast by days is still lacking. The run under year_pass(2) therefore fails
    // for that reason alone, and day() is the one change before the line appears.
    SS(kMercury, "DOB");
    SK(kMercury, 3.1);
    const std::string sx1 = "В эти дни обостряется сосредоточенное мышление";
    year_pass(2);
    run(transit_saturn_sextile_texts, kMercury);
    EXPECT_FALSE(has(written(), sx1));
    day();
    run(transit_saturn_sextile_texts, kMercury);
    EXPECT_TRUE(has(written(), "1:" + sx1));
    clear();
    // The bound is strict, so exactly 3 drops SX1, while the heading is still written.
    SK(kMercury, 3);
    run(transit_saturn_sextile_texts, kMercury);
    EXPECT_EQ(written(), "H: ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С МЕРКУРИЕМ");
}

// JX3 is nested in JX2: it is reached only once JX2 has been written, and then asks TU(Venus)
// above 8 where JX2 asks above 7. So 8.5 gives both lines and 8 gives JX2 alone.
TEST_F(TransitTextTest, JupiterSextileOnVenusTheCloserPartnersOnlyAfterTheLoveLine) {
    totals(2, 1, 0, 0);
    SU(kVenus, 4);
    SU(kJupiter, 2);
    SS(kVenus, "DOB");
    const std::string jx2 = "7:Благоприятный период для любви и брака";
    const std::string jx3 = "7:Стремление к гармонии и нежности сближает партнеров.";
    TU(kVenus, 8.5);
    run(transit_jupiter_sextile_texts, kVenus);
    EXPECT_TRUE(has(written(), jx2) && has(written(), jx3));
    clear();
    TU(kVenus, 8);
    run(transit_jupiter_sextile_texts, kVenus);
    EXPECT_TRUE(has(written(), jx2));
    EXPECT_FALSE(has(written(), jx3));
    clear();
    totals(1, 1, 0, 0);  // JX2 fails; JX3's own condition is not tested
    // 9 would satisfy JX3's own bound, so its absence here comes from the tied totals that stop
    // JX2.
    TU(kVenus, 9);
    run(transit_jupiter_sextile_texts, kVenus);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С ВЕНЕРОЙ");
}

// JX7 needs a year pass besides TU(Venus) above 8 and a natal supporting sum of Jupiter above 9.
// The values 9 and 10 meet both bounds from the start, so the first run lacks only the year pass.
// In passes 1 and 2 the line goes out under "sol:" instead of a channel number.
TEST_F(TransitTextTest, JupiterSextileOnJupiterPleasantTiesOnlyInTheYearForecast) {
    TU(kVenus, 9);
    s.natal.supporting_sum[kJupiter] = 10;
    const std::string jx7 = "Приятные связи, новые знакомства, развлечения, пикники.";
    run(transit_jupiter_sextile_texts, kJupiter);
    EXPECT_FALSE(has(written(), jx7));
    for (int pass : {1, 2}) {
        clear();
        year_pass(pass);
        run(transit_jupiter_sextile_texts, kJupiter);
        EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ ЮПИТЕР В СЕКСТИЛЕ С ЮПИТЕРОМ | sol:" + jx7);
    }
    // JX5 reads the conjunctions of the second house's ruler in the solar chart.
    clear();
    totals(0, 0, 2, 1);
    SS(kJupiter, "DOB");
    SS(kMercury, "DOB");
    TH(kJupiter, 2);
    TH(kSaturn, 2);
    s.natal.natal_cusp_ruler[2] = kVenus;
    // The strength is looked up under the planet that rules the second house, so this index must
    // match the ruler set just above; 5.5 clears the bound of 5. The "sol:" expected below relies
    // on the year pass left from the loop.
    f.solar_conjunction_strength[kVenus] = 5.5;
    run(transit_jupiter_sextile_texts, kJupiter);
    EXPECT_TRUE(has(written(), "sol:Продвижения, выгоды."));
}

// houses() clears the text before each run but leaves the inputs alone, so the tests change one
// value at a time and every call sees all the earlier settings. mars_in() has to be called first
// to give the cusps and Mars a position.
class MarsInAHouse : public TransitTextTest {
public:
    // The lines of the house step.
    std::string houses() {
        clear();
        // The house step takes no natal point; the lambda fits it to run(), and the 0 never
        // reaches it.
        run([](Session& session) { transit_mars_house_texts(session); }, 0);
        return written();
    }
    // Mars in house h alone of equal houses from 0 degrees.
    void mars_in(int h) {
        // Cusp 13 closes the circle: (13 - 1) % 12 is 0, so it equals cusp 1 at 0 degrees. House
        // 12 thus runs from 330 across the wrap.
        for (int i = 1; i <= 13; ++i) s.natal_cusps[i] = 30.0 * ((i - 1) % 12);
        // The middle of the house, 15 degrees from either cusp: house 6 gives 165 and house 12
        // gives 345.
        s.transit_positions[kMars] = 30.0 * (h - 1) + 15;
    }
};

TEST_F(MarsInAHouse, TheSixthHousesFeversOnlyUnderItsGate) {
    mars_in(6);
    TT(kMercury, 3);
    SA(kMars, 3);
    TS(kMars, "POR");
    f.solar_point_state[kSaturn] = "POR";
    const std::string mh1 = "6:Возможны проблемы со здоровьем из-за лихорадочных состояний";
    s.natal.natal_cusp_ruler[8] = kPluto;
    TAF(kMars, 2.6);
    TAF(kPluto, 5.5);  // neither alternative of the gate
    EXPECT_EQ(houses(), "H:  Tp МАРС в VI-м ДОМЕ");
    // Pluto counts here as ruler of the eighth house. With Mars at 2.6 its value has to pass 5.5;
    // the other alternative accepts Mars at only 1.1 when Pluto stands at 6.1.
    TAF(kPluto, 5.6);
    EXPECT_TRUE(has(houses(), mh1));
    TAF(kMars, 1.1);
    TAF(kPluto, 6.1);
    EXPECT_TRUE(has(houses(), mh1));
}

TEST_F(MarsInAHouse, TheSeventhHousesLawsuitFollowsTheConflictLine) {
    mars_in(7);
    s.natal.natal_cusp_ruler[7] = kVenus;
    s.natal.natal_cusp_ruler[8] = kMercury;
    f.solar_cusp_ruler[8] = kSaturn;
    TAF(kMars, 3);
    TT(kMars, 2);
    TS(kVenus, "POR");
    SA(kVenus, 6);
    TT(kPluto, 5);
    SAF(kSaturn, 4);
    const std::string mh4 = "7:Возможно вовлечение в конфликты, разлад в браке или партнерстве.";
    const std::string mh5 = "7:Это ведет к судебной тяжбе или разводу.";
    EXPECT_EQ(houses(), "H:  Tp MАРС в VII-м ДОМЕ | " + mh4);
    SPM(kMercury, 0.6);
    EXPECT_EQ(houses(), "H:  Tp MАРС в VII-м ДОМЕ | " + mh4 + " | " + mh5);
    // Saturn rules the solar eighth house, and its fall from 4 to 3 takes away the conflict line.
    // The lawsuit line goes with it although SPM(Mercury) is still 0.6, since it is tested only
    // after the conflict line.
    SAF(kSaturn, 3);
    EXPECT_EQ(houses(), "H:  Tp MАРС в VII-м ДОМЕ");
}

TEST_F(MarsInAHouse, TheTwelfthHousesChainOfRestrictionSlanderAndBlackmail) {
    mars_in(12);
    f.solar_cusp_ruler[12] = kMars;
    TT(kPluto, 2);
    TT(kUranus, 3.5);
    TT(kSaturn, 3);
    f.transit_planet_state[kMars] = "POR";
    SA(kJupiter, 4);
    SK(kSaturn, -5);
    const std::string mh17 = "1:Ограничения, связанные руки, изоляция.";
    const std::string mh18 = "6:Клевета, отказы и разрыв связей";
    const std::string mh19 = "1:Не исключены шантаж, вымогательство и террор.";
    std::string w = houses();
    EXPECT_TRUE(has(w, mh17) && !has(w, mh18) && !has(w, mh19));
    TT(kPluto, 7.5);
    w = houses();
    EXPECT_TRUE(has(w, mh17) && !has(w, mh18) && !has(w, mh19));  // MH18 needs SA[Saturn] > 3 too
    // TT(Pluto) is still 7.5 from the step before, so this one change lets both later lines
    // through. Both values also stay in place for the last step, where SK(Saturn) alone decides.
    SA(kSaturn, 3.5);
    w = houses();
    EXPECT_TRUE(has(w, mh17) && has(w, mh18) && has(w, mh19));
    SK(kSaturn, -4.5);  // MH17 fails: neither later line is tested
    w = houses();
    EXPECT_FALSE(has(w, mh17) || has(w, mh18) || has(w, mh19));
}

TEST_F(MarsInAHouse, TheTwelfthHousesHospitalLineNeedsTheAgeAndAllFourGroups) {
    mars_in(12);
    // Saturn rules the natal eighth and twelfth houses and the solar eighth, so its values serve
    // several terms at once, and changing one of them can touch more than one group.
    for (int n : {8, 12}) s.natal.natal_cusp_ruler[n] = kSaturn;
    f.solar_cusp_ruler[8] = kSaturn;
    // The second alternative of group 2, group 3, the second alternative of group 4.
    NK(kVenus, 2);
    f.transit_minor_tense_strength[kVenus] = 2;
    f.transit_support_sum[kMars] = 3.5;
    TA(kMoon, 15);
    SK(kSaturn, 5);
    SK(kMars, -2);
    TT(kSaturn, 5);
    SK(kJupiter, 7);
    SPM(kSaturn, 2);
    SU(kPluto, 4);
    SA(kSaturn, 5);
    const std::string mh13 = "7:В это время Вы так или иначе соприкоснетесь";
    const struct {
        double age;
        bool written;
    } ages[] = {{17, false}, {17.1, true}, {57.9, true}, {58, false}};
    // Only the age changes between the cases. Both limits are strict: 17 and 58 give nothing, 17.1
    // and 57.9 give the line.
    for (const auto& a : ages) {
        f.person_age_years = a.age;
        EXPECT_EQ(has(houses(), mh13), a.written) << a.age;
    }
    // The loop ends at age 58, where the line is missing anyway; the age must return inside the
    // limits for the next failure to come from group 3.
    f.person_age_years = 30;
    SK(kSaturn, 4);  // group 3: abs(SK[SR8]) > 4 fails
    EXPECT_FALSE(has(houses(), mh13));
}

}  // namespace
