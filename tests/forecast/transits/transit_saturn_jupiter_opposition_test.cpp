// Oppositions of the moving Saturn and Jupiter to the natal points, and the Saturn
// tension that the Sun's case raises for the readings after it.
#include "forecast/transits/transit_saturn_jupiter_opposition_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "reading/forecast_lines.h"
#include "forecast/transits/transit_drivers.h"
#include "forecast/transits/transit_reading_fixture.h"

namespace {

using SaturnOpposition = TransitReadingTest;
using JupiterOpposition = TransitReadingTest;

// Checks what the Saturn and Jupiter opposition routines write in the forecast by days (pass 0)
// and in the two passes of the year forecast. Most tests set scores, run a routine for one natal
// point and compare all of written(). Beyond writing lines, the Saturn routine adds 1 to
// STS[Saturn] when it runs for the Sun. That sum lives in the session and clear() does not undo
// it, so results depend on how often and in what order readings ran; tests start anew with
// fresh_scores() or set the score again. One test goes through the day's drivers to show the
// effect on later readings.
const std::string kSaturnOnSun = "H:    ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С СОЛНЦЕМ";

// No scores are set, so what is compared is the heading alone. Spaces and letter forms belong to
// the expected text, since the strings must match exactly.
TEST_F(SaturnOpposition, FourCasesHaveASolarHeadingInTheSolarPassOnly) {
    s.birth_time_unknown = 0;
    // Mercury and Neptune carry the same text in both columns: they stand for the cases whose
    // heading does not change with the pass.
    const struct {
        int point;
        const char* solar;    // pass 1
        const char* transit;  // pass 2 and the days
    } cases[] = {
        {kSun, "    COЛЯРНЫЙ САТУРН В ОППОЗИЦИИ С СОЛНЦЕМ", "    ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С СОЛНЦЕМ"},
        {kMoon, " COЛЯРНЫЙ САТУРН В ОППОЗИЦИИ С ЛУНОЙ", "   ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С ЛУНОЙ"},
        {kJupiter, "       Солярный САТУРН В оппозиции с ЮПИТЕРОМ", " ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С ЮПИТЕРОМ"},
        {kUranus, "   Солярный САТУРН В ОППОЗИЦИИ c натальным УРАНОМ",
         "   ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С НАТАЛЬНЫМ УРАНОМ"},
        {kMercury, "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С МЕРКУРИЕМ", "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С МЕРКУРИЕМ"},
        {kNeptune, "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С НЕПТУНОМ", "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С НЕПТУНОМ"},
    };
    for (const auto& c : cases) {
        // The pairs are forecast mode and pass: the solar pass, the second pass of the year and a
        // day. Testing both later ones shows that the year mode alone does not bring the solar
        // heading; pass 1 does.
        for (const auto& [mode, pass] : {std::pair{1, 1}, {1, 2}, {0, 0}}) {
            clear();
            s.forecast_mode = mode;
            s.chart_state[kForecastPass] = pass;
            run(transit_saturn_opposition_texts, c.point);
            EXPECT_EQ(written(), std::string("H:") + (pass == 1 ? c.solar : c.transit)) << c.point << " " << pass;
        }
    }
    // The Moon of an untimed birth, and points without a case.
    clear();
    // Returns the session to the forecast by days after the loop has written mode and pass
    // directly.
    day();
    s.birth_time_unknown = 1;
    for (int k : {kMoon, kChiron, kLilith}) run(transit_saturn_opposition_texts, k);
    EXPECT_EQ(written(), "");
}

// The order inside the Sun's case matters: the raise comes first and its rules read the raised
// value. With STS[Saturn] at 0.5 they would both fail if they were tested before it.
TEST_F(SaturnOpposition, SunCaseRaisesTheSaturnTensionBeforeItsOwnRulesReadIt) {
    // SO7 and SO8 need STS[Saturn] > 1; it starts at 0.5.
    totals(0, 0, 1, 2);
    NK(kSaturn, -0.1);
    STS(kSaturn, 0.5);
    SA(kSaturn, 4.1);
    SA(kMercury, 5.1);
    SA(kMoon, 7.1);
    run(transit_saturn_opposition_texts, kSun);
    // 0.5 + 1 = 1.5, which is past the bound of 1. The raised value is still in the session after
    // the run, where a later reading finds it.
    EXPECT_DOUBLE_EQ(f.solar_tense_strength_plain[kSaturn], 1.5);
    EXPECT_EQ(written(),
              kSaturnOnSun +
                  " | 6:Апатия, могут пострадать кости, кожа, селезенка и колени. Подавленность, безотчетный страх и "
                  "недоверие к врачам, а врачебные ошибки в этот период особенно вероятны. | 6:Даже здоровые люди "
                  "ощущают упадок сил, снижение сопротивляемости и жизненного тонуса.");

    // The year forecast computes its scores once: a Sun hit in both passes adds 2.
    fresh_scores();
    year_pass(1);
    run(transit_saturn_opposition_texts, kSun);
    // Moving to the second pass does not restore the scores, so the second Sun hit adds its 1 to
    // the first.
    year_pass(2);
    run(transit_saturn_opposition_texts, kSun);
    EXPECT_DOUBLE_EQ(f.solar_tense_strength_plain[kSaturn], 2);
}

// SO1 and SO2 appear or vanish together in these cases, while the spouse sentence is checked apart
// from them on fresh scores.
TEST_F(SaturnOpposition, SunCaseFinancialRulesStandBehindTheirGateAndTheSpouseLineIsForEitherSex) {
    const std::string so1 = "1:В этот период возможны неудачи в работе и финансовые потери.";
    const std::string so2 =
        "1:Ожидаемая прибыль не приходит, клиенты не в состоянии платить, получить кредит трудно. Возможны крупные "
        "убытки при купле и продаже имущества, разочаруют и акции, и другие вложения.";
    SA(kSaturn, 5.1);
    SA(kJupiter, 4.1);
    SA(kMercury, 3.1);
    // The gate needs the fourth total above the third: 2 against 1 passes, 1 against 1 fails. The
    // last case keeps the gate open and puts SA(kMercury) on its bound of 3, which is excluded.
    for (const auto& [tnat, mercury, holds] : {std::tuple{2.0, 3.1, true}, {1.0, 3.1, false}, {2.0, 3.0, false}}) {
        clear();
        totals(0, 0, 1, tnat);
        SA(kMercury, mercury);
        run(transit_saturn_opposition_texts, kSun);
        EXPECT_EQ(written(), kSaturnOnSun + (holds ? " | " + so1 + " | " + so2 : "")) << tnat << " " << mercury;
    }

    // The three runs above raised STS[Saturn] by 1 each and left the financial scores behind; the
    // spouse rule is tried without either.
    fresh_scores();
    R(7, kVenus);
    STS(kVenus, 2.1);
    NA(kUranus, 45.1);
    SPM(kPluto, 1.1);
    SPM(kSaturn, 0.6);
    // The scores stay the same and the sex code alone changes, with the same sentence expected for
    // both codes.
    for (double sex : {1.0, 2.0}) {
        clear();
        s.person_sex = sex;
        run(transit_saturn_opposition_texts, kSun);
        EXPECT_EQ(written(), kSaturnOnSun + " | 7:" + forecast_lines::kTroubleWithHusband) << sex;
    }
}

// The end of the tense sentence and the drama line form one sentence split over two rules. SO5
// opens with a conjunction, so it must not be written unless SO4 has just been.
TEST_F(SaturnOpposition, SunCaseTenseLineReadsOnIntoTheDramaLineOnlyInsideIt) {
    // SO3
    R(7, kVenus);
    STS(kVenus, 2.1);
    NA(kUranus, 45.1);
    SPM(kPluto, 1.1);
    SPM(kSaturn, 0.6);
    // SO5 by its second group
    SK(kSaturn, 1.9);
    TT(kSaturn, 4.1);
    TA(kSaturn, 1.6);
    TT(kMars, 1.1);
    STS(kPluto, 8.1);
    const std::string spouse = std::string(" | 7:") + forecast_lines::kTroubleWithHusband;
    run(transit_saturn_opposition_texts, kSun);
    EXPECT_EQ(written(), kSaturnOnSun + spouse);  // SO4 fails: SO5 is not tested

    // Only the written lines go. The scores of SO3 and SO5 stay, and those of SO4 set below
    // complete the chain.
    clear();
    // SO4
    STS(kMoon, 1.1);
    SK(kMoon, -3.1);
    SK(kVenus, -0.1);
    TA(kVenus, 15.1);
    TA(kMars, 15.1);
    SA(kSaturn, 1.1);
    TA(kUranus, 8.1);
    SA(kVenus, 4.1);
    run(transit_saturn_opposition_texts, kSun);
    EXPECT_EQ(written(), kSaturnOnSun + spouse +
                             " | 7:Напряженный период: подавленность, отчуждение в личных отношениях, обманутые "
                             "надежды, новые семейные заботы | 7:или даже драмы и трагедии.");
}

// Advice for a single day makes no sense in a forecast of the year, so the same scores must give
// the line in pass 0 and leave it out in passes 1 and 2.
TEST_F(SaturnOpposition, TeethDaysAndTheVenusRulesBelongToTheForecastByDays) {
    SS(kSaturn, "DOB");
    NSU(kSaturn, 5.1);
    const std::string teeth = " | 6:Эти дни подходят для удаления зубов, но не для их лечения или протезирования.";
    for (int pass : {0, 1, 2}) {
        clear();
        s.forecast_mode = pass == 0 ? 0 : 1;
        s.chart_state[kForecastPass] = pass;
        run(transit_saturn_opposition_texts, kSun);
        // Looks for the sentence inside the output instead of comparing the whole, because the
        // Sun's heading differs between the solar pass and the others.
        EXPECT_EQ(written().find(teeth) != std::string::npos, pass == 0) << pass;
    }

    // SO23 holds in the forecast by days at ages strictly between 16 and 57.
    fresh_scores();
    R(7, kMercury);
    SS(kMercury, "POR");
    SS(kLilith, "POR");
    SA(kVenus, 6.1);
    SS(kMoon, "POR");
    STS(kSaturn, 0.1);
    STS(kVenus, 0.1);
    const std::string so23 =
        " | 7:Этот день могут омрачить любовные огорчения, неудовлетворенность, ревность и сексуальные излишества.";
    // Ages 16 and 57 are excluded and 56.9 passes. The last case has the passing age of 30 in the
    // year mode, so the mode alone silences the rule.
    for (const auto& [mode, age, holds] :
         {std::tuple{0, 30.0, true}, {0, 16.0, false}, {0, 56.9, true}, {0, 57.0, false}, {1, 30.0, false}}) {
        clear();
        s.forecast_mode = mode;
        s.chart_state[kForecastPass] = mode == 1 ? 2 : 0;
        f.person_age_years = age;
        run(transit_saturn_opposition_texts, kVenus);
        const std::string heading = "H:  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С ВЕНЕРОЙ";
        EXPECT_EQ(written(), heading + (holds ? so23 : "")) << mode << " " << age;
    }
}

// SO18 and SO21 have their own scores from the start, so the first run can show that nothing
// inside SO17 speaks while SO17 fails.
TEST_F(SaturnOpposition, MercuryCaseNestsItsLinesSharedWithTheSquareUnderSO17) {
    // SO18's and SO21's own conditions hold throughout.
    R(6, kVenus);
    SA(kVenus, 7.1);
    R(7, kJupiter);
    SS(kJupiter, "POR");
    TT(kVenus, 1.1);
    SA(kMars, 2.1);
    // SO17, but for SS[Saturn]
    SA(kMercury, 7.1);
    SS(kMoon, "POR");
    SS(kMercury, "POR");
    TT(kMercury, 2.1);
    TT(kSaturn, 1.1);
    TT(kVenus, 1.1);
    SA(kNeptune, 2.1);
    const std::string heading = "H:  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С МЕРКУРИЕМ";
    run(transit_saturn_opposition_texts, kMercury);
    EXPECT_EQ(written(), heading);
    clear();
    // The one score changed between the two runs. It completes SO17, and the three lines then
    // appear together, two on channel 6 and one on channel 7.
    SS(kSaturn, "POR");
    run(transit_saturn_opposition_texts, kMercury);
    EXPECT_EQ(written(), heading + " | 6:" + forecast_lines::kBowelsAndBreathing + " | 6:" +
                             forecast_lines::kClumsyInjuries +
                             " | 7:Могут возникнуть трудности в общении с партнером.");
}

// The scores are fixed and the angle between the two natal points moves, so the separation alone
// decides whether the line is written.
TEST_F(SaturnOpposition, PlutoCaseReadsTheNatalSeparationOfSaturnAndPlutoWithStrictBounds) {
    const std::string peers = " | 1:Трудности затронут не только Вас, но и многих Ваших сверстников.";
    // SO30's second group: near a square.
    SA(kPluto, 5.1);
    NS(kPluto, "POR");
    NA(kPluto, 60.1);
    SA(kSaturn, 4.1);
    SS(kMercury, "POR");
    // The window is five degrees either side of 90 with both ends excluded: 85 and 95 fail, 85.01
    // and 94.99 pass. At 174.5, which is 5.5 short of 180, nothing is written either.
    for (const auto& [sep, holds] :
         {std::pair{85.0, false}, {85.01, true}, {94.99, true}, {95.0, false}, {174.5, false}}) {
        clear();
        // The rule reads the stored separation, so the matrix cell is set directly; moving
        // natal_positions here would not be enough without recomputing the matrix.
        s.natal.separation_matrix[point_pair_cell(kSaturn, kPluto)] = sep;
        run(transit_saturn_opposition_texts, kPluto);
        EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С ПЛУТОНОМ" + (holds ? peers : "")) << sep;
    }
}

// The day's block: the transiting Saturn opposite the natal Sun raises the Saturn
// tension before the Mars opposition and the Sun square of the same day read it.
TEST_F(SaturnOpposition, TheRaisedTensionIsSeenByTheLaterReadingsOfTheSamePass) {
    const std::string danger = std::string("6:") + forecast_lines::kDangerToLife;
    const std::string losses = "1:Будьте готовы к потерям, ущербу и неплатежам. Деловую активность лучше ограничить.";
    // MO72 (natal Saturn opposed by Mars) and S37 (natal Saturn squared by the Sun),
    // both but for STS[Saturn]: it is 0.5, MO72 wants it above 1, and S37 at least
    // SCS[Saturn], 1.5.
    TT(kLilith, 5.1);
    TT(kPluto, 1.6);
    SA(kMars, 2.1);
    SA(kPluto, 2.1);
    R(8, kNeptune);
    SPM(kNeptune, 1.1);
    TT(kNeptune, 3.1);
    STS(kSaturn, 0.5);
    TT(kJupiter, 1);
    SS(kSaturn, "POR");
    SCS(kSaturn, 1.5);
    SA(kSaturn, 6.1);
    // Gives the points a common place first; the Sun and Saturn are then moved to 10 and 100. Done
    // the other way round, the loop would put them back to 0.
    for (int k = 1; k <= 16; ++k) s.natal_positions[k] = 0;
    s.natal_positions[kSun] = 10;
    s.natal_positions[kSaturn] = 100;
    // 280 is 100 + 180, an opposition to the natal Saturn, and the Sun at 10 is 90 degrees from
    // it. Both aspects stand in both cases of the loop.
    s.transit_positions[kMars] = 280;       // opposite the natal Saturn
    s.transit_positions[kSun] = 10;         // square the natal Saturn
    // The natal Sun is at 10, so 190 is the exact opposition and 195 misses it by five degrees. At
    // 190 the tension becomes 0.5 + 1 = 1.5, above 1 for MO72 and equal to the 1.5 that S37
    // accepts; at 195 it stays 0.5 and both fail.
    for (double saturn : {195.0, 190.0}) {  // opposite the natal Sun only at 190
        clear();
        // clear() keeps the scores, so the starting tension is set again for each case; a raise
        // left over from an earlier one would let the rules pass without the opposition.
        STS(kSaturn, 0.5);
        s.transit_positions[kSaturn] = saturn;
        tr_2(s);
        tr907(s);
        const std::string lines = written();
        EXPECT_EQ(has(lines, kSaturnOnSun), saturn == 190);
        EXPECT_EQ(has(lines, danger), saturn == 190);
        EXPECT_EQ(has(lines, losses), saturn == 190);
        // These two headings are required in both cases: when the danger and loss lines are absent
        // at 195, it is the score that stopped them and not a missing aspect.
        EXPECT_TRUE(has(lines, "H:  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С САТУРНОМ"));
        EXPECT_TRUE(has(lines, "H:   ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С САТУРНОМ"));
    }
}

// Even on the most afflicted scores these points give a heading and no sentence. The Moon drops
// out for want of a birth time, and Chiron has no case.
TEST_F(JupiterOpposition, HeadingsAloneWhereNoRuleAndTheMoonOnlyForATimedBirth) {
    everything_afflicted();
    s.birth_time_unknown = 1;
    for (int k : {kSun, kMoon, kMercury, kVenus, kUranus, kPluto, kChiron})
        run(transit_jupiter_opposition_texts, k);
    EXPECT_EQ(written(),
              "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С СОЛНЦЕМ | H:  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С МЕРКУРИЕМ | H:  "
              "ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С ВЕНЕРОЙ | H: ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С УРАНОМ | H:  ТРАНЗИТНЫЙ "
              "ЮПИТЕР В ОППОЗИЦИИ С ПЛУТОНОМ");

    // J1 for a timed birth, with the ruler of the fourth cusp.
    clear();
    // The scores of everything_afflicted() must go, so that J1 is met by the values set here and
    // nothing else.
    fresh_scores();
    s.birth_time_unknown = 0;
    SA(kSaturn, 5.1);
    SS(kMoon, "POR");
    SS(kMercury, "POR");
    STS(kJupiter, 1);
    SS(kJupiter, "POR");
    SA(kNeptune, 1);
    R(4, kVenus);
    SS(kVenus, "POR");
    run(transit_jupiter_opposition_texts, kMoon);
    R(4, kMars);
    run(transit_jupiter_opposition_texts, kMoon);
    EXPECT_EQ(written(), std::string("H:  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С ЛУНОЙ | H:  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С "
                                     "ЛУНОЙ | 1:") +
                             forecast_lines::kHardTimeForRealEstate);
}

// The repeat check works across the two passes of the year as it does within a day, channel by
// channel. Headings are exempt: the one for Mars is expected twice.
TEST_F(JupiterOpposition, BothPassesWriteTheLineAgainOnlyWhenItsChannelWroteAnotherBetween) {
    // J3 by its first group; J5 on natal Saturn writes to another channel.
    SS(kMars, "POR");
    SK(kMars, -0.1);
    TA(kMars, 16.1);
    SA(kVenus, 8.1);
    R(7, kMoon);
    SS(kMoon, "POR");
    SS(kVenus, "POR");
    STS(kVenus, 1.6);
    const std::string haste = std::string("sol:") + forecast_lines::kConflictsFromHaste;
    const std::string cooling = std::string("sol:") + forecast_lines::kCoolingOfPartnership;
    const std::string on_mars = "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С МАРСОМ";
    const std::string on_saturn = "H:  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С САТУРНОМ";
    year_pass(1);
    run(transit_jupiter_opposition_texts, kMars);
    // The Saturn reading puts a heading and the cooling line between the two Mars readings, but
    // neither lands on the channel of the haste line, so the second haste line is still dropped.
    run(transit_jupiter_opposition_texts, kSaturn);
    year_pass(2);
    run(transit_jupiter_opposition_texts, kMars);
    EXPECT_EQ(written(), on_mars + " | " + on_saturn + " | " + on_mars + " | " + haste + " | " + cooling);

    // J2 on channel 1 comes between.
    clear();
    // These scores make J2 hold, which writes on the same channel ahead of J3. In the second pass
    // the last line there is haste, so superiors goes out again, and after it haste is no longer a
    // repeat.
    SA(kJupiter, 6.1);
    R(10, kMercury);
    SA(kMercury, 3.1);
    STS(kMoon, 1.1);
    SA(kMars, 5.1);
    STS(kMercury, 1.1);
    year_pass(1);
    run(transit_jupiter_opposition_texts, kMars);
    year_pass(2);
    run(transit_jupiter_opposition_texts, kMars);
    const std::string superiors = std::string("sol:") + forecast_lines::kDisagreementsWithSuperiors;
    EXPECT_EQ(written(), on_mars + " | " + on_mars + " | " + superiors + " | " + haste + " | " + superiors + " | " +
                             haste);
}

}  // namespace
