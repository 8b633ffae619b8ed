// Conjunctions of the moving Jupiter and of the transiting Venus with the natal points.
#include "forecast/transits/transit_jupiter_venus_conjunction_texts.h"

#include <gtest/gtest.h>

#include "forecast/transits/transit_fixture.h"

namespace {


// Sets scores on a fresh session by hand, runs one conjunction routine for one natal point and
// compares the lines that reached the report files, so both the wording and the edge of a
// condition are checked. Scores must be in place before the run, and the files are read back after
// it. Output gathers from run to run, so a test that needs one run on its own clears first.
// Thresholds are strict, and many cases place a score on the limit, where the line must not
// appear, and then just past it. The alias lets the Sun and Moon tests pass the Jupiter routine to
// the fixture under a short name.
void jupiter(Session& s) { transit_jupiter_conjunction_texts(s); }

// The first half expects no output at all, not even a heading. The second half shows that the
// silence comes from the point and not from the setup: on the same session, with no scores set,
// Mercury and Saturn still give their headings.
TEST_F(TransitTextTest, JupiterBeyondSaturnAndVenusBeyondSaturnWriteNothing) {
    // Nothing is cleared inside the loop, so a line written for any of these points is still there
    // for the one check after it.
    for (int k = kUranus; k <= kProserpina; ++k) {
        run(transit_jupiter_conjunction_texts, k);
        run(transit_venus_conjunction_texts, k);
    }
    EXPECT_EQ(written(), "");
    run(transit_jupiter_conjunction_texts, kMercury);
    run(transit_venus_conjunction_texts, kSaturn);
    EXPECT_EQ(written(),
              "H:   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С МЕРКУРИЕМ  | H:  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С САТУРНОМ");
}

// JC9 is tried only once JC8 has been written. The scores satisfy both rules from the start, each
// just past its limit, so the sex and later the age decide alone.
TEST_F(TransitTextTest, JupiterOnTheSunMarriageAndForAWomanItsGiftsAfterIt) {
    // JC8 ...
    SAP(kVenus, 86);
    TU(kNeptune, 13);
    SU(kJupiter, 4.5);
    f.person_age_years = 30;
    SU(kVenus, 1);
    // One value serves two rules: JC8 asks for more than 1 and JC9 for more than 9.
    TU(kVenus, 10);
    SK(kVenus, 1);
    f.solar_support_sum[kVenus] = 2;
    // Again for both rules: above 6 for JC8 and above 8 for JC9.
    TU(kJupiter, 9);
    const std::string jc8 = "7:Возможно заключение брака, вплоть до венчания в церкви.";
    const std::string jc9 = "7:Возможна выгода от отношений с мужчинами, например подарки.";
    // With sex 1 the output ends after JC8; with sex 2 the same scores add JC9. Whole outputs are
    // compared, so an extra line would fail the test too.
    for (double sex : {1.0, 2.0}) {
        clear();
        s.person_sex = sex;
        run(jupiter, kSun);
        EXPECT_EQ(written(), "H:   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ | " + jc8 + (sex == 2 ? " | " + jc9 : ""));
    }
    // ... and JC9's own conditions without JC8 write nothing.
    clear();
    // Age 50 fails JC8's limit of under 50. The sex is still 2 from the last pass of the loop, so
    // JC9's own terms hold and only its dependence on JC8 keeps it silent.
    f.person_age_years = 50;
    run(jupiter, kSun);
    EXPECT_EQ(written(), "H:   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ");
}

// The same scores give the day's sentence on pass 0 and the year's on a later pass. The day's line
// does not look at the solar totals, while the year's line and JC15 need support above affliction.
TEST_F(TransitTextTest, JupiterOnTheMoonSpeaksOfTheDayOrOfTheYear) {
    NK(kJupiter, 4);
    NK(kMoon, 2);
    SU(kJupiter, 6.5);
    SS(kMercury, "DOB");
    SS(kSaturn, "DOB");
    const std::string day_line = "День хорош для деловых связей и переговоров любого рода.";
    const std::string year_line = "Год хорош для деловых связей и переговоров любого рода.";
    const std::string wealth = "Период материального благополучия.";
    const struct {
        int mode, pass;
        double snst, snat, tu_jupiter;
        bool day, year, jc15;
    } cases[] = {
        {0, 0, 5, 1, 1, true, false, false},
        {1, 1, 5, 1, 1, false, true, true},
        {1, 2, 5, 1, 0, false, true, false},   // JC15 needs TU[Jupiter] > TA[Saturn]
        {1, 2, 5, 5, 1, false, false, false},  // the year's gate needs SNST > SNAT
    };
    // TA[Saturn] is never set, so a TU[Jupiter] of 1 exceeds it and 0 does not. Totals of 5 and 1
    // open the year's gate; 5 and 5 are equal and keep it shut.
    for (const auto& c : cases) {
        clear();
        // The mode also decides which files written() reads: the chapter files in mode 0, 0.sol
        // otherwise. It must therefore be set before the output is collected.
        s.forecast_mode = c.mode;
        s.chart_state[kForecastPass] = c.pass;
        totals(c.snst, c.snat, 0, 0);
        TU(kJupiter, c.tu_jupiter);
        run(jupiter, kMoon);
        const std::string w = written();
        EXPECT_EQ(has(w, day_line), c.day) << c.pass;
        EXPECT_EQ(has(w, year_line), c.year) << c.pass;
        EXPECT_EQ(has(w, wealth), c.jc15) << c.pass;
    }
    clear();
    // An unknown birth time silences the Moon entirely. The last case above would still leave a
    // heading, so the empty output shows that the heading is held back as well.
    s.birth_time_unknown = 1;
    run(jupiter, kMoon);
    EXPECT_EQ(written(), "");
}

// Natal and solar scores satisfy JC16 and JC17 throughout; only the transit totals change. Equal
// totals of 5 do not count as support, 5.1 against 5 does.
TEST_F(TransitTextTest, JupiterOnTheMoonFamilyLinesNeedTheTransitsToSupport) {
    NK(kJupiter, 3);
    NK(kMoon, 2);
    SU(kJupiter, 8);
    const std::string jc16 = "Счастливый период воодушевления";
    const std::string jc17 = "Хороший период для помолвки, свадьбы";
    totals(0, 0, 5, 5);
    run(jupiter, kMoon);
    EXPECT_FALSE(has(written(), jc16));
    EXPECT_FALSE(has(written(), jc17));
    totals(0, 0, 5.1, 5);
    run(jupiter, kMoon);
    EXPECT_TRUE(has(written(), jc16));
    EXPECT_TRUE(has(written(), jc17));
}

TEST_F(TransitTextTest, JupiterOnTheMoonAddsAfflictionAndSupportForTheRelatives) {
    const std::string jc25 = "7:Дом могут посетить многие старшие родственники.";
    SA(kMercury, 5);
    SU(kMercury, 5);
    SA(kMoon, 4);
    SU(kMoon, 4.5);
    SA(kSaturn, 8.5);
    run(jupiter, kMoon);
    EXPECT_TRUE(has(written(), jc25));
    clear();
    SU(kMercury, 4);  // 9, not above 9
    run(jupiter, kMoon);
    EXPECT_FALSE(has(written(), jc25));
}

// The Venus case: JC36 and JC37 after it, the gate of youth over JC39 to JC41, and
// the gate of fortune over JC42 to JC44.
class JupiterOnVenus : public TransitTextTest {
public:
    // Clearing first makes the returned text that of this run alone, so a check that a line is
    // absent cannot be upset by an earlier run.
    std::string venus() {
        clear();
        run(transit_jupiter_conjunction_texts, kVenus);
        return written();
    }
};

TEST_F(JupiterOnVenus, LoveImprovesAndFlowersOnlyAfterTheMeeting) {
    const std::string jc36 = "Любовная жизнь налаживается";
    const std::string jc37 = "Успех в искусствах или любви. Расцвет чувств.";
    f.person_age_years = 30;
    NA(kVenus, 100);
    SU(kVenus, 4.5);
    SU(kMoon, 7.5);
    SS(kVenus, "DOB");
    SS(kNeptune, "DOB");
    f.solar_point_state[kVenus] = "DOB";
    // JC37 looks up the solar ruler of the fifth house and tests that planet's score, so this
    // choice is what makes the Mars values below count.
    f.solar_cusp_ruler[5] = kMars;
    SK(kMars, -6.5);  // abs(SK[SR5]) > 6
    std::string w = venus();
    EXPECT_TRUE(has(w, jc36) && has(w, jc37));
    SK(kMars, 6);
    EXPECT_FALSE(has(venus(), jc37));
    // 7 would satisfy JC37's own term again, so the age of 49, outside JC36's limit, is what
    // silences both lines.
    SK(kMars, 7);
    f.person_age_years = 49;  // JC36 fails: JC37 is not tested
    w = venus();
    EXPECT_FALSE(has(w, jc36) || has(w, jc37));
}

TEST_F(JupiterOnVenus, TheGateOfYouthHoldsStrictlyBetween17And40) {
    const std::string jc40 = "Используйте это время для объяснений, свадьбы, семейных торжеств.";
    const std::string jc41 = "Радостные события в доме";
    // These five settings meet JC40's other terms by small margins: 5 over 4, 4 over 3, 3 over 2
    // and 76 over 75, with Venus in the required state. The age alone then opens or shuts the
    // rule.
    SK(kMoon, 5);
    SK(kSaturn, 4);
    f.solar_point_state[kVenus] = "DOB";
    TU(kJupiter, 3);
    NA(kJupiter, 76);
    for (double age : {17.0, 40.0}) {
        f.person_age_years = age;
        EXPECT_FALSE(has(venus(), jc40)) << age;
    }
    f.person_age_years = 39.9;
    EXPECT_TRUE(has(venus(), jc40));
    EXPECT_FALSE(has(venus(), jc41));
    // JC41 follows JC40 and adds terms of its own: Jupiter's score must exceed Pluto's, which is
    // unset, Venus needs more than 8 and the Moon more than 9. At age 40 these still hold, yet the
    // gate closes over JC41 too.
    SAP(kJupiter, 1);
    TU(kVenus, 9);
    TU(kMoon, 10);
    f.solar_point_state[kMoon] = "DOB";
    EXPECT_TRUE(has(venus(), jc41));
    f.person_age_years = 40;
    EXPECT_FALSE(has(venus(), jc41));
}

TEST_F(JupiterOnVenus, CreativityOnlyInTheYearForecastAndBeyondTheUsualAfterIt) {
    const std::string jc43 = "Все складывается благоприятно для творчества";
    const std::string jc44 = "Возможны творческие успехи, превосходящие Ваш обычный уровень.";
    NK(kVenus, 3);
    TU(kJupiter, 1);
    SK(kJupiter, 1);
    f.solar_point_state[kVenus] = "DOB";
    // From here the scores belong to JC44, which is tried after JC43; 10, 8, 3 and 4 each just
    // pass limits of 9, 7, 2 and 3.
    TU(kNeptune, 10);
    TU(kVenus, 8);
    SK(kVenus, 3);
    SK(kNeptune, 4);
    EXPECT_FALSE(has(venus(), jc43));  // the forecast by days
    year_pass(2);
    std::string w = venus();
    EXPECT_TRUE(has(w, jc43) && has(w, jc44));
    // The gate wants more than 2, so 2 stops both lines although their remaining terms still hold.
    NK(kVenus, 2);  // the gate fails
    w = venus();
    EXPECT_FALSE(has(w, jc43) || has(w, jc44));
}

TEST_F(JupiterOnVenus, LuxuriesNeedTheTransitsToSupportTheLaterLinesNot) {
    NK(kJupiter, 4);
    NK(kVenus, 4);
    // 9 passes JC28's limit of 7 and JC38's limit of 8. With equal transit totals JC28 stays
    // silent while JC38 is written, which shows that the totals guard the first and not the
    // second.
    SU(kJupiter, 9);
    SS(kVenus, "DOB");
    SS(kMoon, "DOB");
    TH(kVenus, 1);
    TH(kJupiter, 2);
    TT(kSaturn, 0.5);
    const std::string jc28 = "Возникает желание тратить деньги на роскошь.";
    const std::string jc38 = "Вы проявляете к партнерам большую доброту и внимание.";
    totals(0, 0, 3, 3);
    std::string w = venus();
    EXPECT_FALSE(has(w, jc28));
    EXPECT_TRUE(has(w, jc38));
    totals(0, 0, 3.1, 3);
    EXPECT_TRUE(has(venus(), jc28));
}

TEST_F(TransitTextTest, VenusOnTheSunCharmsOnlyWhenEveryScoreAgrees) {
    TU(kVenus, 9);
    NK(kVenus, 1);
    SU(kJupiter, 2);
    // Jupiter's support and harmonious points, both 2, are each compared with this value, so it
    // has to stay below 2 for the line to appear.
    STS(kJupiter, 1);
    SS(kJupiter, "DOB");
    SS(kSun, "DOB");
    TH(kJupiter, 2);
    SU(kVenus, 8);
    TH(kVenus, 1);
    run(transit_venus_conjunction_texts, kSun);
    EXPECT_TRUE(has(written(), "7:Возрастают Ваше обаяние"));
    clear();
    // Both Venus values are now 1, and equality fails the strict comparison. The heading remains,
    // because it does not depend on the scores.
    STS(kVenus, 1);  // TH[Venus] no longer above it
    run(transit_venus_conjunction_texts, kSun);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С СОЛНЦЕМ");
    clear();
    s.birth_time_unknown = 1;
    run(transit_venus_conjunction_texts, kMoon);
    EXPECT_EQ(written(), "");
}

}  // namespace
