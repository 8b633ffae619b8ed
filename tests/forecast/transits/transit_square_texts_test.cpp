// Squares of the moving Saturn and Jupiter and of the transiting Venus to the natal
// points.
#include <gtest/gtest.h>

#include <vector>

#include "forecast/transits/transit_drivers.h"
#include "forecast/transits/transit_fixture.h"
#include "forecast/transits/transit_saturn_jupiter_square_texts.h"
#include "forecast/transits/transit_venus_square_texts.h"

namespace {

using Routine = void (*)(Session&);

// One score of a rule: a value beyond its bound, at which the score lets the rule
// hold, and the bound itself, at which it does not.
struct Bound {
    // A plain function pointer: the rows below hand over lambdas without captures, which the
    // leading + converts. A setter can therefore reach the scores only through its fixture
    // argument, and a lambda that captured a local variable would not compile here.
    void (*set)(TransitTextTest&, double);
    // The holding value lies just past the bound on the side the rule asks for, which can be the
    // lower one: 1.99 against 2 for NK(kJupiter). Testing the bound itself pins the strictness,
    // since a > changed to >= would write the line at 7 as well as at 7.01.
    double holds, at;
};

// With every score beyond its bound the routine writes line; with any one of them
// at its bound it does not.
void expect_bounds(TransitTextTest& t, Routine routine, int k, const std::vector<Bound>& bounds,
                   const std::string& line) {
    // The argument is the index of the one score placed at its bound. -1 matches no index, so that
    // run leaves every score on its holding side.
    auto run_with = [&](int at_bound) {
        // Drops the text of the previous run but leaves the scores, which the tests rely on:
        // whatever a test sets up before calling expect_bounds, such as a cusp ruler, still counts
        // in every run.
        t.clear();
        // All scores are set anew in each run, so the one that stood at its bound last time is
        // back on its holding side. The setters run in list order; two of them writing the same
        // score would leave only the later value.
        for (std::size_t i = 0; i < bounds.size(); ++i)
            bounds[i].set(t, static_cast<int>(i) == at_bound ? bounds[i].at : bounds[i].holds);
        t.run(routine, k);
        return has(t.written(), line);
    };
    // Without this positive run the checks below would also pass for a routine that never writes
    // the line at all, or for a misspelt text.
    EXPECT_TRUE(run_with(-1)) << line;
    for (std::size_t i = 0; i < bounds.size(); ++i) EXPECT_FALSE(run_with(static_cast<int>(i))) << i << ": " << line;
}

// A state word as a bound: 1 gives "POR", 0 "DOB".
const char* por(double v) { return v > 0 ? "POR" : "DOB"; }

// The blanks after the colon belong to the expected text, because whole strings are compared. They
// differ between headings of the same routine: Mercury's has one blank, this one two.
constexpr const char* kSaturnSquareSun = "H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С СОЛНЦЕМ";

TEST_F(TransitTextTest, SaturnSquareSunLossesAtWorkAtEachBound) {
    // The third total is fixed at 5 in the first row, so the fourth exceeds it at 5.01 and merely
    // equals it at 5. NK(kJupiter) is the one score here that has to stay below its bound.
    expect_bounds(*this, transit_saturn_square_texts, kSun,
                  {{+[](TransitTextTest& t, double v) { t.totals(0, 0, 5, v); }, 5.01, 5},
                   {+[](TransitTextTest& t, double v) { t.SA(kSun, v); }, 7.01, 7},
                   {+[](TransitTextTest& t, double v) { t.SA(kSaturn, v); }, 6.01, 6},
                   {+[](TransitTextTest& t, double v) { t.SA(kJupiter, v); }, 7.01, 7},
                   {+[](TransitTextTest& t, double v) { t.NK(kJupiter, v); }, 1.99, 2},
                   {+[](TransitTextTest& t, double v) { t.TT(kJupiter, v); }, 3.01, 3},
                   {+[](TransitTextTest& t, double v) { t.SK(kJupiter, v); }, 7.01, 7}},
                  "1:Неудачи в работе и денежные потери");
}

// At TA[Venus] = 18 only the heading is left although Q3 and Q4 hold, which shows that neither
// line can be written outside the gate. Sex 2 gets the wording about a husband; 1 and 0 both get
// the one about a wife, so 0 goes with 1 here.
TEST_F(TransitTextTest, SaturnSquareSunSpouseLinesByGateAndSex) {
    // Q3 and Q4 hold; the gate Q2 (TA[Venus] > 18) decides.
    SA(kSun, 4.5);
    SA(kSaturn, 7.5);
    SA(kUranus, 4.5);
    SA(kPluto, 8.5);
    SA(kMoon, 7.5);
    SA(kVenus, 5.5);
    SK(kVenus, -5.5);
    const std::string q4 = " | 7:Очень неблагоприятный период для вступления в брак.";
    const struct {
        double ta_venus, sex;
        std::string lines;
    } cases[] = {
        {18, 2, ""},
        {18.01, 2, " | 7:Проблемы с супругом." + q4},
        {18.01, 1, " | 7:Проблемы с супругой." + q4},
        {18.01, 0, " | 7:Проблемы с супругой." + q4},
    };
    for (const auto& c : cases) {
        clear();
        TA(kVenus, c.ta_venus);
        s.person_sex = c.sex;
        run(transit_saturn_square_texts, kSun);
        // Compares the complete text, so an extra line from another rule fails the test too. The
        // expected lines carry their own " | " separator in front.
        EXPECT_EQ(written(), kSaturnSquareSun + c.lines) << c.ta_venus << " " << c.sex;
    }
}

// The three house tests of the Sun's case, each with the rule that reads it alone:
// the natal Sun in the solar house VI (Q5's first way), the solar Sun there (its
// second way), the natal Sun in the natal house VI (Q9, within the gate Q6).
class SunInTheSixthHouse : public TransitTextTest {
protected:
    enum Test { NatalSunSolarHouse,
                SolarSunSolarHouse,
                NatalSunNatalHouse };

    // Scores set for an earlier case stay in place, so each branch writes again the ones it
    // depends on: SA(kSaturn) goes from 8.5 to 4.5 to 9.5 over the three tests. A new branch has
    // to do the same and not count on a blank session.
    bool writes(Test test, double cusp6, double cusp7, double sun) {
        clear();
        totals(0, 0, 0, 1);
        s.natal.natal_cusp_ruler[6] = kMars;
        switch (test) {
            case NatalSunSolarHouse:
                SA(kSaturn, 8.5);
                NS(kSaturn, "POR");
                s.solar_cusps[6] = cusp6;
                s.solar_cusps[7] = cusp7;
                s.natal_positions[kSun] = sun;
                break;
            case SolarSunSolarHouse:
                SA(kSaturn, 4.5);
                SA(kMars, 5.5);
                s.solar_cusps[6] = cusp6;
                s.solar_cusps[7] = cusp7;
                s.solar_positions[kSun] = sun;
                break;
            case NatalSunNatalHouse:
                SK(kSaturn, -1);  // the gate Q6
                SA(kSaturn, 9.5);
                SA(kMars, 9.5);
                TT(kSaturn, 3.5);
                SA(kMercury, 7.5);
                NS(kVenus, "POR");
                s.natal_cusps[6] = cusp6;
                s.natal_cusps[7] = cusp7;
                s.natal_positions[kSun] = sun;
                break;
        }
        run(transit_saturn_square_texts, kSun);
        // Both ways of Q5 lead to the same health sentence, so the text alone cannot tell them
        // apart; the setup chosen above does. Q9 has a sentence of its own.
        return has(written(), test == NatalSunNatalHouse ? "6:Возможны апатия и депрессия."
                                                         : "6:Период неблагоприятен для здоровья.");
    }
};

// For the house from 350 to 20 a plain cusp6 < sun < cusp7 could never hold. There the Sun is
// inside when it is past 350 or before 20: 355 and 5 qualify, 180 does neither. A Sun exactly on
// either cusp counts as outside in both kinds of house.
TEST_F(SunInTheSixthHouse, StrictlyBetweenTheCuspsAlsoForTheHouseOverZeroAries) {
    const struct {
        double cusp6, cusp7, sun;
        bool inside;
    } cases[] = {
        {100, 130, 115, true},
        {100, 130, 100, false},
        {100, 130, 130, false},
        {100, 130, 250, false},
        // A sixth house from 350 to 20.
        {350, 20, 355, true},
        {350, 20, 5, true},
        {350, 20, 350, false},
        {350, 20, 20, false},
        {350, 20, 180, false},
    };
    // The last case of the first test leaves the natal Sun at 180, outside both houses used here.
    // In the second test it is therefore the solar Sun alone that is moved into the house. Cases
    // added at the end should keep the Sun outside in this way.
    for (Test test : {NatalSunSolarHouse, SolarSunSolarHouse, NatalSunNatalHouse})
        for (const auto& c : cases)
            EXPECT_EQ(writes(test, c.cusp6, c.cusp7, c.sun), c.inside)
                << test << ": " << c.cusp6 << " " << c.cusp7 << " " << c.sun;
}

TEST_F(TransitTextTest, SaturnSquareSunNestedHealthLinesNeedTheirGateAndTheirParent) {
    // Q7 and Q8 hold on their own; Q7 stands within the gate Q6 (here by its first
    // way), Q8 within Q7.
    s.natal.natal_cusp_ruler[6] = kMars;
    STS(kMars, 1.5);
    SA(kSaturn, 7.5);
    SA(kNeptune, 5.5);
    SA(kMars, 7.5);
    // These cusps with the natal Sun at 110 put it inside the solar house VI for all four cases,
    // so the outcome turns only on the four scores in the table.
    s.solar_cusps[6] = 100;
    s.solar_cusps[7] = 130;
    s.natal_positions[kSun] = 110;
    const std::string q7 = "6:Функции организма замедляются";
    const std::string q8 = "6:Хронически больным грозит серьезное ухудшение";
    // The second case misses Q8 alone, TA[Saturn] being 16 and not above it. The last two keep
    // 16.5, so Q8's own score is met and its line is missing only because the gate or Q7 has
    // failed.
    const struct {
        double sts_saturn, sk_saturn, nk_sun, ta_saturn;
        bool q7, q8;
    } cases[] = {
        {1.5, -4.5, 1.5, 16.5, true, true},
        {1.5, -4.5, 1.5, 16, true, false},
        {1, 0, 1.5, 16.5, false, false},     // neither way of the gate
        {1.5, -4.5, 2, 16.5, false, false},  // Q7 fails, so Q8 is not tested
    };
    for (const auto& c : cases) {
        clear();
        STS(kSaturn, c.sts_saturn);
        SK(kSaturn, c.sk_saturn);
        NK(kSun, c.nk_sun);
        TA(kSaturn, c.ta_saturn);
        run(transit_saturn_square_texts, kSun);
        const std::string w = written();
        EXPECT_EQ(has(w, q7), c.q7) << c.sts_saturn << " " << c.nk_sun << " " << c.ta_saturn;
        EXPECT_EQ(has(w, q8), c.q8) << c.sts_saturn << " " << c.nk_sun << " " << c.ta_saturn;
    }
}

TEST_F(TransitTextTest, SaturnSquareMoonReadsTheSaturnTensionRaisedEarlierInThePass) {
    // Q31 with every score but STS[Saturn] > 0; an opposition reading of the same
    // pass raises that score by 1, and the next square reading sees it.
    year_pass(2);
    // The fourth total stands above the third, 2 over 1. The scores that follow remain unchanged
    // for both runs, so the tension of Saturn is the only thing that differs between them.
    s.birth_time_unknown = 0;
    totals(0, 0, 1, 2);
    SS(kJupiter, "POR");
    SA(kJupiter, 3.5);
    SS(kMercury, "POR");
    SA(kVenus, 0.5);
    TT(kJupiter, 0.5);
    const std::string q31 = "sol:Замедление в делах и финансовые трудности.";
    run(transit_saturn_square_texts, kMoon);
    EXPECT_FALSE(has(written(), q31));
    // Raises by hand the same field that an opposition reading raises. The routine must read it at
    // the time of the call: a copy taken before the pass began would miss the change, and squares
    // read ahead of the oppositions would lose this line.
    f.solar_tense_strength_plain[kSaturn] += 1;
    run(transit_saturn_square_texts, kMoon);
    // The text is not cleared between the two runs. The check before the raise found the line
    // missing, so its presence now comes from the second run.
    EXPECT_TRUE(has(written(), q31));
}

TEST_F(TransitTextTest, SaturnSquareMoonNothingForAnUntimedBirthAndIllnessInTheFamilyEitherWay) {
    // With the birth time unknown the Moon's case returns before its heading, hence the comparison
    // with an empty string and not just a search for one line.
    s.birth_time_unknown = 1;
    run(transit_saturn_square_texts, kMoon);
    EXPECT_EQ(written(), "");
    s.birth_time_unknown = 0;
    // Q39, then Q40 within it by either of its ways.
    s.natal.natal_cusp_ruler[4] = kVenus;
    // Venus rules the natal house IV in this setup, so the scores given to Venus are the ones the
    // rules read for R4. Choosing another ruler would mean moving these values to that planet.
    SA(kSaturn, 3.5);
    SU(kVenus, 4.5);
    SA(kVenus, 8.5);
    TT(kSaturn, 4.5);
    s.natal.afflicting_sum[kSaturn] = 2;
    s.natal.supporting_sum[kMoon] = 1;
    SA(kMoon, 7.5);
    const std::string q39 = "7:Подавленное настроение и приступы депрессии.";
    const std::string q40 = "6:Возможны болезни у старших членов семьи или у детей.";
    run(transit_saturn_square_texts, kMoon);
    EXPECT_TRUE(has(written(), q39));
    EXPECT_FALSE(has(written(), q40));
    clear();
    SPM(kVenus, 2.5);  // SPM[R4] > 2 ...
    SA(kSaturn, 9);    // ... and SA[Saturn] > 9 not yet
    run(transit_saturn_square_texts, kMoon);
    EXPECT_FALSE(has(written(), q40));
    clear();
    // SPM(kVenus) is still 2.5 from the run before, so this value completes the pair: 9 was not
    // above 9, 9.5 is.
    SA(kSaturn, 9.5);
    run(transit_saturn_square_texts, kMoon);
    EXPECT_TRUE(has(written(), q39) && has(written(), q40));
    clear();
    // Both scores of Q40's way still hold from the previous run. The missing line thus comes from
    // its parent, which wants SU[R4] under 5.
    SU(kVenus, 5);  // Q39 fails: Q40 is not tested
    run(transit_saturn_square_texts, kMoon);
    EXPECT_FALSE(has(written(), q40));
}

TEST_F(TransitTextTest, SaturnSquareMercuryStuckOnOneSubjectWhenTheNatalPairIsCloseAcrossZeroAries) {
    SS(kMercury, "POR");
    TT(kSaturn, 6.5);
    const struct {
        double mercury, saturn;
        // Closeness is measured along the shorter arc: 359 and 1 differ by 358 as plain numbers
        // but lie 2 degrees apart, in either order. The limit is 3 and excluded, so 2.9 is close
        // and exactly 3 is not.
        bool close;
    } cases[] = {{359, 1, true}, {1, 359, true}, {100, 102.9, true}, {100, 103, false}, {0, 180, false}};
    for (const auto& c : cases) {
        clear();
        s.natal_positions[kMercury] = c.mercury;
        s.natal_positions[kSaturn] = c.saturn;
        run(transit_saturn_square_texts, kMercury);
        EXPECT_EQ(has(written(), "1:Склонность зацикливаться на одной-единственной теме."), c.close)
            << c.mercury << " " << c.saturn;
    }
}

// Q50 stands outside the gate, so its line survives when SPM(kMars) falls from 0.6 to 0.5, while
// Q55 disappears with all its own scores unchanged. Comparing the full text also shows that no
// other Mercury line slips in with these scores.
TEST_F(TransitTextTest, SaturnSquareMercuryWritesTheLinesItSharesWithTheOpposition) {
    // Q50 and, within the gate Q54, Q55.
    SA(kSaturn, 7.5);
    TT(kSaturn, 2.5);
    TT(kMercury, 2.5);
    SA(kMoon, 5.5);
    TT(kPluto, 3.5);
    TT(kMars, 2.5);
    SA(kMercury, 4.5);
    SPM(kMars, 0.6);
    TT(kUranus, 1.5);
    SPM(kUranus, 1.5);
    SPM(kLilith, 0.1);
    run(transit_saturn_square_texts, kMercury);
    EXPECT_EQ(written(),
              "H: ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С МЕРКУРИЕМ | 6:Возможны депрессивные состояния. | "
              "6:Неловкие или неуклюжие действия могут привести к травмам.");
    clear();
    SPM(kMars, 0.5);  // the gate closes
    run(transit_saturn_square_texts, kMercury);
    EXPECT_EQ(written(), "H: ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С МЕРКУРИЕМ | 6:Возможны депрессивные состояния.");
}

TEST_F(TransitTextTest, SaturnSquareMarsTwoGatesDeep) {
    // Q72 (TT[SR6] > 4) opens Q73 and Q74; Q74 opens Q75.
    f.solar_cusp_ruler[6] = kJupiter;
    s.natal.natal_cusp_ruler[8] = kPluto;
    f.solar_affliction_sum[kMars] = 4.5;  // Q73
    TT(kSaturn, 4.5);
    TS(kPluto, "POR");  // Q74
    SA(kPluto, 6.5);
    TA(kPluto, 2.5);  // Q75's second way
    const std::string q73 = "6:Нервные перегрузки ведут к стрессу.";
    const std::string q75 = "6:Повышена опасность несчастных случаев и травм";
    const struct {
        double tt_sr6;
        const char* ts_r8;
        bool q73, q75;
    } cases[] = {{4.5, "POR", true, true}, {4.5, "DOB", true, false}, {4, "POR", false, false}};
    // Q74 is watched through Q75. With Pluto at DOB Q74 fails and takes Q75 along, while its
    // sibling Q73 stays. TT[SR6] at 4 closes the outer gate and removes both.
    for (const auto& c : cases) {
        clear();
        TT(kJupiter, c.tt_sr6);
        TS(kPluto, c.ts_r8);
        run(transit_saturn_square_texts, kMars);
        const std::string w = written();
        EXPECT_EQ(has(w, q73), c.q73) << c.tt_sr6 << " " << c.ts_r8;
        EXPECT_EQ(has(w, q75), c.q75) << c.tt_sr6 << " " << c.ts_r8;
    }
}

TEST_F(TransitTextTest, SaturnSquareSaturnUnemploymentOnlyInTheYearForecast) {
    // Q88 (the year forecast), Q89, Q90, Q91 in a chain.
    NS(kSaturn, "POR");
    SK(kSaturn, -3.5);
    TT(kSaturn, 3.5);
    SS(kJupiter, "POR");
    TS(kPluto, "POR");
    SK(kPluto, -4.5);  // abs > 4
    SS(kSaturn, "POR");
    f.solar_point_state[kSaturn] = "POR";
    f.solar_point_state[kJupiter] = "POR";
    SA(kNeptune, 3.5);
    SK(kJupiter, -3.5);
    TA(kSaturn, 7.5);
    SAF(kSaturn, 2);
    const std::string q91 = "Возможны безработица и финансовые трудности.";
    // All scores of the chain hold already, so the line is missing here for one reason only: no
    // year pass has been set.
    run(transit_saturn_square_texts, kSaturn);
    EXPECT_FALSE(has(written(), q91));
    for (int pass : {1, 2}) {
        clear();
        year_pass(pass);
        run(transit_saturn_square_texts, kSaturn);
        EXPECT_TRUE(has(written(), "sol:" + std::string(q91))) << pass;
    }
    clear();
    // The size of the score is what counts, so 4 and -4 fail alike and -4.5 passes. The year pass
    // set last in the loop is still in force, otherwise the line would be missing for the wrong
    // reason.
    SK(kPluto, 4);  // Q90 fails
    run(transit_saturn_square_texts, kSaturn);
    EXPECT_FALSE(has(written(), q91));
}

TEST_F(TransitTextTest, SaturnSquareUranusTheElectricityLineTwiceIntoTheYearOnlyInTheYear) {
    // Q101 on the work channel; Q103 within the year-only gate Q102 on the health channel.
    TA(kMars, 9.5);
    TA(kUranus, 8.5);
    TT(kMercury, 2.5);
    SA(kUranus, 13.5);
    SA(kMars, 8.5);
    SA(kMercury, 7.5);
    TT(kUranus, 3.5);
    STS(kSun, 1);
    SA(kSun, 13.5);
    SA(kJupiter, 9.5);
    SA(kSaturn, 8.5);
    TT(kJupiter, 1);
    TT(kSaturn, 1);
    SS(kMoon, "DOB");  // Q97 off
    SS(kMercury, "DOB");
    totals(0, 0, 1, 0);  // Q100 off
    const std::string line =
        "Особую осторожность следует соблюдать при обращении с электричеством, электроприборами и компьютерами.";
    const std::string heading = "H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С УРАНОМ";
    run(transit_saturn_square_texts, kUranus);
    EXPECT_EQ(written(), heading + " | 1:" + line);
    clear();
    year_pass(2);
    run(transit_saturn_square_texts, kUranus);
    // In the year forecast the work and the health channel both come out as sol:, so the two equal
    // sentences can be told only by their number. A routine that dropped repeated lines would fail
    // here.
    EXPECT_EQ(written(), heading + " | sol:" + line + " | sol:" + line);
    clear();
    year_pass(1);
    TA(kUranus, 7);  // below Q101's 8, at Q103's 7
    run(transit_saturn_square_texts, kUranus);
    EXPECT_EQ(written(), heading);
}

TEST_F(TransitTextTest, SaturnSquareHeadingsAloneAndPointsWithoutACase) {
    // These loops count on the point constants being consecutive from kPluto to kProserpina. No
    // score has been set, so an empty text means that even a heading is absent.
    for (int k = kPluto; k <= kProserpina; ++k) run(transit_saturn_square_texts, k);
    EXPECT_EQ(written(), "");
    // The runs are not separated by clear(), so the expected text is the nine headings in the
    // order of the calls. Any rule that held on untouched scores would show up between them.
    for (int k : {kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune})
        run(transit_saturn_square_texts, k);
    EXPECT_EQ(written(),
              "H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С СОЛНЦЕМ | H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С ЛУНОЙ | "
              "H: ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С МЕРКУРИЕМ | H: ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С ВЕНЕРОЙ | "
              "H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С МАРСОМ | H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С ЮПИТЕРОМ | "
              "H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С САТУРНОМ | H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С УРАНОМ | "
              "H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С НЕПТУНОМ");
}

TEST_F(TransitTextTest, SaturnSquareNeptuneFearsAtEachBound) {
    expect_bounds(*this, transit_saturn_square_texts, kNeptune,
                  {{+[](TransitTextTest& t, double v) { t.TA(kNeptune, v); }, 13.01, 13},
                   {+[](TransitTextTest& t, double v) { t.SA(kSaturn, v); }, 8.01, 8},
                   {+[](TransitTextTest& t, double v) { t.TT(kSaturn, v); }, 6.01, 6},
                   {+[](TransitTextTest& t, double v) { t.SS(kMoon, por(v)); }, 1, 0}},
                  "6:Иррациональные страхи, фобии и тревоги.");
}

TEST_F(TransitTextTest, JupiterSquareHeadingsRulesAndSilence) {
    // The Moon is silent only because of the unknown birth time and writes its heading once the
    // flag is 0. The points from Jupiter to Lilith have no case at all.
    s.birth_time_unknown = 1;
    run(transit_jupiter_square_texts, kMoon);
    for (int k = kJupiter; k <= kLilith; ++k) run(transit_jupiter_square_texts, k);
    EXPECT_EQ(written(), "");
    s.birth_time_unknown = 0;
    for (int k : {kMoon, kMercury, kVenus}) run(transit_jupiter_square_texts, k);
    EXPECT_EQ(written(),
              "H:  ТРАНЗИТНЫЙ ЮПИТЕР В КВАДРАТУРЕ С ЛУНОЙ | H:  ТРАНЗИТНЫЙ ЮПИТЕР В КВАДРАТУРЕ С МЕРКУРИЕМ | "
              "H:  ТРАНЗИТНЫЙ ЮПИТЕР В КВАДРАТУРЕ С ВЕНЕРОЙ");

    expect_bounds(*this, transit_jupiter_square_texts, kSun,
                  {{+[](TransitTextTest& t, double v) { t.totals(0, 0, 5, v); }, 5.01, 5},
                   {+[](TransitTextTest& t, double v) { t.SA(kMercury, v); }, 5.01, 5},
                   {+[](TransitTextTest& t, double v) { t.TT(kJupiter, v); }, 4.01, 4}},
                  "1:Плохое время, чтобы начинать дело");
    // J2 by its second way: the transit chart's own scores and the natal dignity.
    const std::string j2 = "1:Возможны кражи, ограбления и иные потери.";
    // Saturn becomes the ruler of the solar house VIII, which is why the first bound below is set
    // on TAF(kSaturn). The last bound is negative and approached from below: -6.01 holds, -6 does
    // not.
    f.solar_cusp_ruler[8] = kSaturn;
    expect_bounds(*this, transit_jupiter_square_texts, kMars,
                  {{+[](TransitTextTest& t, double v) { t.TAF(kSaturn, v); }, 3.51, 3.5},
                   {+[](TransitTextTest& t, double v) { t.f.transit_planet_state[kMars] = por(v); }, 1, 0},
                   {+[](TransitTextTest& t, double v) { t.TAF(kMars, v); }, 4.51, 4.5},
                   {+[](TransitTextTest& t, double v) { t.s.natal.essential_dignity_score[kMars] = v; }, -6.01, -6}},
                  j2);
}

TEST_F(TransitTextTest, VenusSquareSunWastefulFamilyLineOnlyAfterTheMoneyLine) {
    totals(0, 0, 0, 1);
    f.solar_everyday_aspects_minus[kVenus] = 7.5;
    SA(kSaturn, 4.5);
    SS(kJupiter, "POR");
    TT(kUranus, 3.5);
    const std::string heading = "H:   ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С СОЛНЦЕМ";
    const std::string v5 = "1:В этот день велика склонность тратить деньги понапрасну.";
    const std::string v6 = "7:Завышенные желания, разлад в семье, возможна ревность.";
    run(transit_venus_square_texts, kSun);
    EXPECT_EQ(written(), heading + " | " + v5 + " | " + v6);
    clear();
    TT(kUranus, 3);
    run(transit_venus_square_texts, kSun);
    EXPECT_EQ(written(), heading + " | " + v5);
    clear();
    // The family line's own score is met again, yet it stays away: with the everyday minus sum at
    // 7 the money line fails, and the other is tested only after it.
    TT(kUranus, 3.5);
    f.solar_everyday_aspects_minus[kVenus] = 7;
    run(transit_venus_square_texts, kSun);
    EXPECT_EQ(written(), heading);
}

TEST_F(TransitTextTest, VenusSquareMoonUnluckyDayAtEachBound) {
    // The ruler of the solar house II is Mars, so TAF(kMars) carries that ruler's bound. A bound
    // such as 5.8 has no exact double, so it should be written as the same literal as in the rule
    // and not computed.
    f.solar_cusp_ruler[2] = kMars;
    expect_bounds(*this, transit_venus_square_texts, kMoon,
                  {{+[](TransitTextTest& t, double v) { t.totals(0, 0, 5, v); }, 5.01, 5},
                   {+[](TransitTextTest& t, double v) { t.TAF(kMars, v); }, 5.81, 5.8},
                   {+[](TransitTextTest& t, double v) { t.TAF(kJupiter, v); }, 5.01, 5},
                   {+[](TransitTextTest& t, double v) { t.SA(kVenus, v); }, 5.71, 5.7},
                   {+[](TransitTextTest& t, double v) { t.SA(kMercury, v); }, 1.91, 1.9},
                   {+[](TransitTextTest& t, double v) { t.SS(kVenus, por(v)); }, 1, 0}},
                  "1:Неудачный день для деловых и финансовых операций.");
    clear();
    s.birth_time_unknown = 1;
    run(transit_venus_square_texts, kMoon);
    EXPECT_EQ(written(), "");
}

TEST_F(TransitTextTest, VenusSquareJupiterSpendingAdviceForAManOnly) {
    SAP(kVenus, 80.5);
    SK(kVenus, 3.5);
    SK(kSaturn, 1);
    TT(kVenus, 4.5);
    SS(kJupiter, "POR");
    SS(kMars, "POR");
    SA(kJupiter, 6.5);
    TT(kMars, 1.5);
    const std::string v11 = "7:Тратить деньги нужно благоразумно, особенно когда речь идет о женщинах.";
    // Only sex 1 gets the line. The value 0 is left out here, unlike in the spouse lines of the
    // Saturn square to the Sun, where it goes with 1.
    for (double sex : {1.0, 2.0, 0.0}) {
        clear();
        s.person_sex = sex;
        run(transit_venus_square_texts, kJupiter);
        EXPECT_EQ(has(written(), v11), sex == 1) << sex;
    }
}

TEST_F(TransitTextTest, VenusSquareHeadingsAloneAndPointsWithoutACase) {
    for (int k = kUranus; k <= kProserpina; ++k) run(transit_venus_square_texts, k);
    EXPECT_EQ(written(), "");
    for (int k : {kMercury, kVenus, kMars, kSaturn}) run(transit_venus_square_texts, k);
    EXPECT_EQ(written(),
              "H:  ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С МЕРКУРИЕМ | H:   ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С ВЕНЕРОЙ | "
              "H:  ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С МАРСОМ | H:  ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С САТУРНОМ");
}

TEST_F(TransitTextTest, TheSquareLoopsHandTheirContactsToTheseReadings) {
    // Every natal point at 0; the moving Saturn exactly at its outer bound (90 + 1)
    // and the transiting Venus within its band square all of them.
    s.transit_positions[kSaturn] = 91;
    s.transit_positions[kVenus] = 271;
    s.transit_positions[kJupiter] = 180;
    for (int k = 1; k <= 16; ++k) s.natal_positions[k] = 0;
    tr907(s);
    const std::string w = written();
    EXPECT_TRUE(has(w, "H:  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С НЕПТУНОМ"));
    EXPECT_TRUE(has(w, "H:  ТРАНЗИТНАЯ ВЕНЕРА В КВАДРАТУРЕ С САТУРНОМ"));
    // Searched without the "H:" prefix and without a natal point, so a Jupiter heading for any of
    // the points would be caught.
    EXPECT_FALSE(has(w, "ЮПИТЕР В КВАДРАТУРЕ"));
}

}  // namespace
