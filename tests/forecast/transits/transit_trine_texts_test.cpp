// Trines of the moving Pluto, Neptune, Saturn and Jupiter to the natal points.
#include <gtest/gtest.h>

#include "forecast/transits/transit_drivers.h"
#include "forecast/transits/transit_fixture.h"
#include "forecast/transits/transit_trine_texts.h"

namespace {

// T1's terms on Jupiter, the Moon and Pluto are set before any point is run, so the silence of the
// other points comes from the point and not from a missing term. The full comparison with t1 also
// shows that no heading precedes the line.
TEST_F(TransitTextTest, PlutoTrineSpeaksOnlyOfTheMoonAndWithoutAHeading) {
    NA(kJupiter, 55.5);
    NK(kJupiter, 7.5);
    SS(kMoon, "DOB");
    SS(kPluto, "DOB");
    TH(kPluto, 1);
    SU(kPluto, 5.5);
    SS(kJupiter, "DOB");
    for (int k = 1; k <= 16; ++k)
        if (k != kMoon) run(transit_pluto_trine_texts, k);
    EXPECT_EQ(written(), "");
    const std::string t1 =
        "9:Открывается возможность влиять на умы и общественное мнение: хорошее время для общественной "
        "деятельности и борьбы за популярность.";
    run(transit_pluto_trine_texts, kMoon);
    EXPECT_EQ(written(), t1);
    clear();
    TT(kJupiter, 1);  // not below 1
    run(transit_pluto_trine_texts, kMoon);
    EXPECT_EQ(written(), "");
    // TT(Jupiter) goes back below its bound, so the unknown birth time alone accounts for the
    // silence that follows.
    TT(kJupiter, 0);
    s.birth_time_unknown = 1;
    run(transit_pluto_trine_texts, kMoon);
    EXPECT_EQ(written(), "");
}

// T4 needs its gate and one of three ways. SSU(Venus) of 3.5 passes the gate's bound of 2 and the
// bound of 3 in the way through Neptune's sums, but not the 8 of the remaining way, which
// therefore stays shut throughout.
TEST_F(TransitTextTest, NeptuneTrineVenusLoveAndCalmBetweenTheAgesAndByEachWay) {
    // The gate T3 holds; each way of T4 in turn.
    f.solar_support_sum[kVenus] = 3.5;
    f.solar_point_state[kSaturn] = "DOB";
    TU(kVenus, 7.5);
    const std::string heading = "H:   ТРАНЗИТНЫЙ НЕПТУН В ТРИГОНЕ С ВЕНЕРОЙ";
    const std::string t4 = heading +
                           " | 7:Душевный покой и бодрость вытесняют психосоматические расстройства, чему "
                           "помогает любовь, которая может прийти в этот период.";
    // The ages 15 and 60 are tried with both ways open, so a bare heading there can only come from
    // the age bounds, which are strict: 59.9 still gets the line.
    const struct {
        double age, na_neptune, sap_neptune;
        bool tnst_above;
        std::string lines;
    } cases[] = {
        {30, 40.5, 60.5, false, t4},     // the second way
        {30, 40, 60.5, false, heading},  // at its bound
        {30, 0, 0, true, t4},            // the third way
        {15, 40.5, 60.5, true, heading},
        {60, 40.5, 60.5, true, heading},
        {59.9, 40.5, 60.5, true, t4},
    };
    for (const auto& c : cases) {
        clear();
        f.person_age_years = c.age;
        NA(kNeptune, c.na_neptune);
        SAP(kNeptune, c.sap_neptune);
        // Equal totals of 0 and 0 do not satisfy TNST>TNAT. The other terms of that way are set
        // for every case below, so this flag alone opens or shuts it.
        totals(0, 0, c.tnst_above ? 1 : 0, 0);
        TS(kSaturn, "DOB");
        SU(kNeptune, 6.5);
        SS(kVenus, "DOB");
        run(transit_neptune_trine_texts, kVenus);
        EXPECT_EQ(written(), c.lines) << c.age << " " << c.na_neptune << " " << c.tnst_above;
    }
    // The gate T3: the forecast Saturn afflicts the Venus.
    clear();
    f.person_age_years = 30;
    // The last case left both ways open and the age is 30, so TA(Saturn) at 5, no longer below its
    // bound, is what removes the line.
    TA(kSaturn, 5);
    run(transit_neptune_trine_texts, kVenus);
    EXPECT_EQ(written(), heading);
}

TEST_F(TransitTextTest, SaturnTrineVenusCloserTiesAtEachBound) {
    const std::string t5 = "7:Из личных отношений могут уйти напряжение и непонимание.";
    NK(kSaturn, 0.1);
    SK(kMoon, 3.1);
    SK(kVenus, 3.1);
    SK(kSaturn, 3.1);
    NA(kVenus, 80.1);
    SS(kMoon, "DOB");
    run(transit_saturn_trine_texts, kVenus);
    EXPECT_TRUE(has(written(), t5));
    // The unary plus turns each lambda into a plain function pointer. Without it the lambdas would
    // have four different types and the braced list could not be deduced.
    for (auto at_bound : {+[](TransitTextTest& t) { t.NK(kSaturn, 0); }, +[](TransitTextTest& t) { t.SK(kMoon, 3); },
                          +[](TransitTextTest& t) { t.NA(kVenus, 80); }, +[](TransitTextTest& t) { t.SS(kMoon, "POR"); }}) {
        clear();
        // These four lines undo what the previous turn put at its bound. SK(Venus) and SK(Saturn)
        // are not touched by the list and keep their 3.1, since clear() drops the written text and
        // not the values.
        NK(kSaturn, 0.1);
        SK(kMoon, 3.1);
        NA(kVenus, 80.1);
        SS(kMoon, "DOB");
        // Has to come after the values are restored, or they would overwrite the one term put at
        // its bound.
        at_bound(*this);
        run(transit_saturn_trine_texts, kVenus);
        EXPECT_EQ(written(), "H:   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С ВЕНЕРОЙ");
    }
}

// An unknown birth time silences the Moon in all three routines, while the Sun and the planets run
// further down still get their headings under the same flag. No term of a text is set, so the
// headings stand alone; their differing runs of spaces are part of the expected output.
TEST_F(TransitTextTest, TrineHeadingsAloneAndPointsWithoutACase) {
    s.birth_time_unknown = 1;
    for (auto routine : {transit_neptune_trine_texts, transit_saturn_trine_texts, transit_jupiter_trine_texts})
        run(routine, kMoon);
    // Neptune's routine has no case from Jupiter on, those of Saturn and Jupiter none from Uranus
    // on. The loops rely on the point numbers running in that order.
    for (int k = kJupiter; k <= kProserpina; ++k) run(transit_neptune_trine_texts, k);
    for (int k = kUranus; k <= kProserpina; ++k) {
        run(transit_saturn_trine_texts, k);
        run(transit_jupiter_trine_texts, k);
    }
    EXPECT_EQ(written(), "");
    run(transit_neptune_trine_texts, kSun);
    run(transit_neptune_trine_texts, kMars);
    run(transit_saturn_trine_texts, kSaturn);
    for (int k : {kMercury, kVenus, kMars, kSaturn}) run(transit_jupiter_trine_texts, k);
    EXPECT_EQ(written(),
              "H:    ТРАНЗИТНЫЙ НЕПТУН В ТРИГОНЕ С СОЛНЦЕМ | H:   ТРАНЗИТНЫЙ НЕПТУН В ТРИГОНЕ С МАРСОМ | "
              "H:   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С САТУРНОМ | H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С МЕРКУРИЕМ | "
              "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ВЕНЕРОЙ | H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С МАРСОМ | "
              "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С САТУРНОМ");
}

TEST_F(TransitTextTest, JupiterTrineSunANewPostByTheSecondWayReadsTheTenthRulers) {
    // The rulers differ from those in the rows test, Saturn and Mars here against Mars and Venus
    // there, so a routine that read fixed planets would fail. SU and SS are then set on the natal
    // ruler and TH on the solar one.
    s.natal.natal_cusp_ruler[10] = kSaturn;
    f.solar_cusp_ruler[10] = kMars;
    s.natal.supporting_sum[kJupiter] = 6.5;
    // The value of 9.5 also passes the bound of 9 in this way to T7 and stays under the 13 of the
    // other way, so the line can come by this way alone.
    TU(kJupiter, 9.5);  // not above TA[Saturn] (T6 off) once TA[Saturn] is 10
    TA(kSaturn, 10);
    f.person_age_years = 24.5;
    SU(kSaturn, 5.5);
    TH(kMars, 2.5);
    SS(kJupiter, "DOB");
    SS(kSun, "DOB");
    SS(kSaturn, "DOB");
    NA(kJupiter, 65.5);
    SS(kMercury, "DOB");
    totals(0, 0, 1, 0);
    const std::string t7 = "1:Возможно новое назначение или новая должность.";
    run(transit_jupiter_trine_texts, kSun);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С СОЛНЦЕМ | " + t7);
    for (auto at_bound : {+[](TransitTextTest& t) { t.f.person_age_years = 24; },
                          +[](TransitTextTest& t) { t.TH(kMars, 2); }, +[](TransitTextTest& t) { t.SS(kSaturn, "POR"); },
                          +[](TransitTextTest& t) { t.SU(kSaturn, 5); }}) {
        clear();
        f.person_age_years = 24.5;
        TH(kMars, 2.5);
        SS(kSaturn, "DOB");
        SU(kSaturn, 5.5);
        at_bound(*this);
        run(transit_jupiter_trine_texts, kSun);
        EXPECT_FALSE(has(written(), t7));
    }
}

// The Jupiter trine to the Moon, birth time known: the gate T8 with its two lines,
// and the year-only lines T11, T16, T17.
class JupiterTrineMoon : public TransitTextTest {
protected:
    // Sets the terms of T9. Those on Venus, the Moon, Mercury and the totals are shared with T10
    // and form the gate; Jupiter's state belongs to T9 alone.
    JupiterTrineMoon() {
        totals(0, 0, 1, 0);
        for (int p : {kVenus, kMoon, kMercury, kJupiter}) SS(p, "DOB");
    }
    static constexpr const char* kT9 = "6:Здоровье улучшается, особенно у женщин.";
    static constexpr const char* kT10 = "Период благоприятен для многих дел, связанных с продвижением и бизнесом";
};

TEST_F(JupiterTrineMoon, HealthAndPopularityOnlyWithinTheGate) {
    s.natal.fame_score = 1;
    TU(kJupiter, 1);
    SS(kSun, "DOB");
    TH(kSun, 1.5);
    run(transit_jupiter_trine_texts, kMoon);
    EXPECT_TRUE(has(written(), kT9));
    EXPECT_TRUE(has(written(), std::string("9:") + kT10));
    clear();
    SS(kJupiter, "POR");  // T9 alone fails
    run(transit_jupiter_trine_texts, kMoon);
    EXPECT_FALSE(has(written(), kT9));
    EXPECT_TRUE(has(written(), kT10));
    clear();
    // Jupiter's state is restored so that Mercury's is the one failing term; both lines then go
    // and the heading stays.
    SS(kJupiter, "DOB");
    SS(kMercury, "POR");  // the gate fails
    run(transit_jupiter_trine_texts, kMoon);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ЛУНОЙ");
}

TEST_F(JupiterTrineMoon, TheYearLinesNeverOnTheDays) {
    // T11, and within the gate T15, T17.
    SU(kMercury, 2.5);
    TH(kJupiter, 1.5);
    SK(kMoon, 2.5);
    TU(kMoon, 9.5);
    NA(kJupiter, 55.5);
    TS(kMoon, "DOB");
    // The texts are kept without a channel prefix, so the check on the days finds them on any
    // channel; the year passes then require "sol:" before them.
    const std::string t11 = "Благоприятный год для деловых контактов и всевозможных переговоров.";
    const std::string t17 = "Возможен приезд дальних родственников или гостей.";
    run(transit_jupiter_trine_texts, kMoon);
    EXPECT_FALSE(has(written(), t11) || has(written(), t17));
    for (int pass : {1, 2}) {
        clear();
        year_pass(pass);
        run(transit_jupiter_trine_texts, kMoon);
        EXPECT_TRUE(has(written(), "sol:" + t11) && has(written(), "sol:" + t17)) << pass;
    }
}

// The natal ruler of the seventh, Saturn, carries TU 8.5 against a bound of 8, and the solar
// ruler, Mars, carries TS and a support of 2 against 1.5. The marriage score has to exceed 63, so
// 63.5 gives the line and 63 does not.
TEST_F(JupiterTrineMoon, HarmonyInTheFamilyReadsTheSeventhRulersAndTheMarriageScore) {
    year_pass(2);
    s.natal.life_score_marriage = 63.5;
    f.solar_cusp_ruler[7] = kMars;
    s.natal.natal_cusp_ruler[7] = kSaturn;
    TS(kMars, "DOB");
    f.solar_support_sum[kMars] = 2;
    SU(kVenus, 4.5);
    TU(kSaturn, 8.5);
    SU(kMoon, 7.5);
    TS(kMoon, "DOB");
    const std::string t16 = "sol:Отношения в семье становятся гармоничными. Удача в личной жизни.";
    run(transit_jupiter_trine_texts, kMoon);
    EXPECT_TRUE(has(written(), t16));
    clear();
    s.natal.life_score_marriage = 63;
    run(transit_jupiter_trine_texts, kMoon);
    EXPECT_FALSE(has(written(), t16));
}

TEST_F(TransitTextTest, JupiterTrineJupiterTheLawHelpsAtEachBound) {
    SS(kNorthNode, "DOB");
    totals(0, 0, 1, 0);
    SS(kJupiter, "DOB");
    SU(kJupiter, 5.5);
    SS(kSaturn, "DOB");
    const std::string t18 = "1:Проблемы решаются через закон или с помощью других общественных институтов.";
    run(transit_jupiter_trine_texts, kJupiter);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ЮПИТЕРОМ | " + t18);
    clear();
    SU(kJupiter, 5);
    run(transit_jupiter_trine_texts, kJupiter);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ЮПИТЕРОМ");
    clear();
    // SU(Jupiter) is raised above 5 again so that the North Node's state is the only term failing
    // in this run.
    SU(kJupiter, 5.5);
    SS(kNorthNode, "POR");
    run(transit_jupiter_trine_texts, kJupiter);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ЮПИТЕРОМ");
}

TEST_F(TransitTextTest, ATrineInBothPassesIsWrittenTwiceUnlessItRepeatsItsChannelsLastLine) {
    // T18 on the work channel in both passes: the heading twice, the line once,
    // because nothing else came between on that channel.
    SS(kNorthNode, "DOB");
    totals(0, 0, 1, 0);
    SS(kJupiter, "DOB");
    SU(kJupiter, 5.5);
    SS(kSaturn, "DOB");
    // The transit at 251 is 241 degrees from 10, which is 119 the short way, and 121 from 130:
    // within one degree of a trine to both the natal and the solar Jupiter.
    s.natal_positions[kJupiter] = 10;
    s.solar_positions[kJupiter] = 130;
    s.transit_positions[kJupiter] = 251;
    const std::string heading = "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ЮПИТЕРОМ";
    const std::string t18 = "sol:Проблемы решаются через закон или с помощью других общественных институтов.";
    // There is no clear() between the passes, because the second line is dropped by comparison
    // with what the first pass left on the channel.
    for (int pass : {1, 2}) {
        year_pass(pass);
        tr120(s);
    }
    EXPECT_TRUE(has(written(), heading + " | " + heading));
    EXPECT_EQ(written().find(t18), written().rfind(t18));
}

}  // namespace
