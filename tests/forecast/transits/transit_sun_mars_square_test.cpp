// Squares of the day's transiting Sun and Mars to the natal points.
#include "forecast/transits/transit_sun_mars_square_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "reading/forecast_lines.h"
#include "forecast/transits/transit_reading_fixture.h"

namespace {

using SunSquare = TransitReadingTest;
using MarsSquare = TransitReadingTest;

TEST_F(SunSquare, PlutoWritesWithoutAHeadingJupiterOnlyItsHeadingAndPointsWithoutACaseNothing) {
    everything_afflicted();
    // The Moon belongs to the silent list only through this flag, as the run further down with a
    // known time shows. Jupiter writes its heading even for an untimed birth.
    s.birth_time_unknown = 1;
    for (int k : {kMoon, kNeptune, kChiron, kNorthNode, kSouthNode, kSelena, kLilith, kProserpina}) run(qw1, k);
    EXPECT_EQ(written(), "");
    run(qw1, kJupiter);
    EXPECT_EQ(written(), "H:   ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С ЮПИТЕРОМ");

    clear();
    s.birth_time_unknown = 0;
    run(qw1, kMoon);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С ЛУНОЙ");

    clear();
    run(qw1, kPluto);
    const std::string lines = written();
    // Other headings start with "H:", so its absence shows that Pluto's sentences follow without
    // one. The affliction set at the start is still in force and brings the work line checked
    // next.
    EXPECT_FALSE(has(lines, "H:"));
    EXPECT_TRUE(has(lines, "1:Вы зависите от обстоятельств и чужой воли."));
}

TEST_F(SunSquare, SunCaseChronicIllnessAllowsEqualTensionAndHarmonyWhereNervousnessDoesNot) {
    SA(kPluto, 1);
    SA(kMars, 1);
    SS(kSun, "POR");
    R(8, kNeptune);
    SA(kNeptune, 9.1);
    SK(kSaturn, -0.1);
    SA(kMoon, 1);
    const std::string s9 =
        " | 6:Нервозность и упадок духа обостряют текущие болезни, а здорового человека могут довести до травм и "
        "несчастных случаев.";
    const std::string s10 =
        " | 6:Хронически больным следует заранее, за несколько дней, начать поддерживающую терапию.";
    const struct {
        double tt, th;
        std::string sentences;
    } cases[] = {{2, 2, s10}, {2.1, 2, s9 + s10}, {1.9, 2, ""}};
    for (const auto& c : cases) {
        clear();
        TT(kMercury, c.tt);
        TH(kMercury, c.th);
        run(qw1, kSun);
        EXPECT_EQ(written(), "H:  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С СОЛНЦЕМ" + c.sentences) << c.tt;
    }
}

TEST_F(SunSquare, MercuryCaseHandInjuriesTakeEitherOfTwoOpenings) {
    TA(kMars, 13.1);
    SK(kMars, -3.1);
    TS(kPluto, "POR");
    SA(kMars, 2.6);
    TS(kMercury, "POR");
    TT(kMercury, 2.1);
    R(8, kVenus);
    const struct {
        double sa_r8, ta_pluto;
        // Venus is made the ruler of VIII above, so SA(kVenus) is the first opening and TA(kPluto)
        // the second. The first case puts both exactly on their bounds, 1.5 and 9, and stays
        // silent; the other two lift one at a time, which proves that either suffices.
        bool holds;
    } cases[] = {{1.5, 9, false}, {1.6, 9, true}, {1.5, 9.1, true}};
    for (const auto& c : cases) {
        clear();
        SA(kVenus, c.sa_r8);
        TA(kPluto, c.ta_pluto);
        run(qw1, kMercury);
        EXPECT_EQ(written(), std::string("H:  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С МЕРКУРИЕМ") +
                                 (c.holds ? " | 6:Возможны травмы рук, порезы." : ""))
            << c.sa_r8 << " " << c.ta_pluto;
    }
}

TEST_F(SunSquare, MarsCaseWarnsOfAggressiveSexOnlyMenBetween17And40) {
    R(8, kVenus);
    SA(kVenus, 7.1);
    SK(kMars, 4.1);
    NAF(kMars, 9.1);
    SS(kPluto, "POR");
    const struct {
        double sex, age;
        // Both ends of the age range are excluded: 17 and 40 fail, 17.1 and 39.9 pass. Sex 2 fails
        // at 30, well inside the range, so it is the sex alone that decides there.
        bool holds;
    } cases[] = {{1, 30, true}, {2, 30, false}, {1, 17, false}, {1, 17.1, true}, {1, 40, false}, {1, 39.9, true}};
    for (const auto& c : cases) {
        clear();
        s.person_sex = c.sex;
        f.person_age_years = c.age;
        run(qw1, kMars);
        EXPECT_EQ(written(), std::string("H:  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ") +
                                 (c.holds ? " | 6:Агрессивное сексуальное поведение может стать источником "
                                            "неприятностей."
                                          : ""))
            << c.sex << " " << c.age;
    }
}

TEST_F(SunSquare, SaturnCaseOfficialVisitsReadTheTransitTensionNotTheSolarOne) {
    TT(kJupiter, 1);
    SS(kSaturn, "POR");
    SA(kJupiter, 5.1);
    SCS(kSaturn, 2);
    const std::string s39 = " | 1:Отложите визиты в официальные учреждения и не ищите благосклонности покровителей.";
    const struct {
        double tt_saturn, sts_saturn;
        // A transit tension of exactly 2 is enough and 1.9 is not. The third case gives the solar
        // score 5 and the transit score 0: a routine reading the wrong one of the two would write
        // the line there.
        bool holds;
    } cases[] = {{2, 0, true}, {1.9, 0, false}, {0, 5, false}};
    for (const auto& c : cases) {
        clear();
        TT(kSaturn, c.tt_saturn);
        STS(kSaturn, c.sts_saturn);
        run(qw1, kSaturn);
        const std::string lines = written();
        // Looks for the one sentence only, so further lines that these scores may bring do not
        // matter.
        EXPECT_EQ(has(lines, s39), c.holds) << c.tt_saturn << " " << c.sts_saturn;
    }
}

TEST_F(MarsSquare, SunToMarsAndTheMinorPointsWriteNothingPlutoAndLilithWriteWithoutAHeading) {
    // Sets the afflictions high before the silent points are run, so an empty text there cannot be
    // put down to scores that were too low.
    everything_afflicted();
    for (int k : {kSun, kMoon, kMercury, kVenus, kMars, kChiron, kNorthNode, kSouthNode, kSelena, kProserpina})
        run(transit_mars_square_texts, k);
    EXPECT_EQ(written(), "");
    for (int k : {kPluto, kLilith}) {
        clear();
        run(transit_mars_square_texts, k);
        const std::string lines = written();
        EXPECT_FALSE(has(lines, "H:")) << k;
        EXPECT_TRUE(has(lines, "1:")) << k;
    }
}

TEST_F(MarsSquare, SaturnCaseDispleasedSuperiorsComeOnlyRightAfterTheStubbornnessLine) {
    transit_totals(0, 1);
    SA(kMars, 9.1);
    SA(kSaturn, 5.1);
    TT(kMars, 5.1);
    TT(kJupiter, 8.1);
    TT(kMercury, 1);
    TS(kJupiter, "POR");
    NS(kSun, "POR");
    const std::string heading = "H:  ТРАНЗИТНЫЙ МАРС В КВАДРАТУРЕ С САТУРНОМ";
    const std::string m12 = " | 1:Упрямство и своеволие осложняют отношения с коллегами.";
    const std::string m13 = " | 1:Начальство будет недовольно Вашими действиями.";
    run(transit_mars_square_texts, kSaturn);
    EXPECT_EQ(written(), heading + m12 + m13);
    clear();
    // The Sun's NS state is still POR from the first run, so the second sentence has its own
    // condition met. It is missing because it is tested only once the stubbornness line has been
    // written.
    TT(kMercury, 0);  // M12 fails
    run(transit_mars_square_texts, kSaturn);
    EXPECT_EQ(written(), heading);
    clear();
    TT(kMercury, 1);
    // The opposite failure: the first sentence holds again with TT(kMercury) at 1, and only the
    // second drops out.
    NS(kSun, "DOB");
    run(transit_mars_square_texts, kSaturn);
    EXPECT_EQ(written(), heading + m12);
}

TEST_F(MarsSquare, SaturnCaseDangerToLifeByTheNatalAnaretaPlutoOrMars) {
    const std::string danger = std::string(" | 1:") + forecast_lines::kDangerToLife;
    const struct {
        int anareta;
        double ta_pluto, ta_mars;
        // Each anareta is paired with its own score. Pluto needs TA(kPluto) above 19, so 19.1
        // passes and 19 fails; Mars needs TA(kMars), and 19.1 on Pluto does not help it. Both
        // scores are set in every case, because a value from the case before would otherwise
        // remain.
        bool holds;
    } cases[] = {{kPluto, 19.1, 0, true}, {kPluto, 19, 0, false}, {kMars, 19.1, 0, false}, {kMars, 0, 18.1, true}};
    TT(kMars, 6.1);
    SA(kSaturn, 6.1);
    for (const auto& c : cases) {
        clear();
        AN(c.anareta);
        TA(kPluto, c.ta_pluto);
        TA(kMars, c.ta_mars);
        run(transit_mars_square_texts, kSaturn);
        EXPECT_EQ(has(written(), danger), c.holds) << c.anareta << " " << c.ta_pluto;
    }
}

TEST_F(MarsSquare, UranusCaseCollapseFollowsTheCautionLineWhenTheSolarAnaretaIsUranusOrMars) {
    SA(kMercury, 9.1);
    SA(kPluto, 9.1);
    TT(kPluto, 7.1);
    const std::string heading = "H:   ТРАНЗИТНЫЙ МАРС В КВАДРАТУРЕ С УРАНОМ";
    const std::string m22 =
        " | 1:Соблюдайте особую осторожность на транспорте, с огнем, бытовыми приборами, техникой и электричеством: "
        "обстоятельства складываются разрушительно.";
    const std::string m23 = " | 1:Возможен крах, пусть и небольшой.";
    const struct {
        double sa_mars;
        int solar_anareta;
        std::string sentences;
    } cases[] = {{9.1, kUranus, m22 + m23}, {9.1, kMars, m22 + m23}, {9.1, kSaturn, m22}, {9, kUranus, ""}};
    for (const auto& c : cases) {
        clear();
        SA(kMars, c.sa_mars);
        f.solar_anareta = c.solar_anareta;
        run(transit_mars_square_texts, kUranus);
        EXPECT_EQ(written(), heading + c.sentences) << c.sa_mars << " " << c.solar_anareta;
    }
}

TEST_F(MarsSquare, PlutoCaseComparesTheSolarAfflictionTotalWith38AndWritesTwoLinesOnOneTest) {
    TA(kPluto, 9.1);
    SK(kMars, -3.1);
    TT(kPluto, 4.1);
    SS(kPluto, "POR");
    SS(kMars, "POR");
    const std::string m38 =
        "1:Фанатизм, позиция одного против всех. Растет опасность массовых бедствий и обрушений, лучше избегать "
        "скоплений людей.";
    // The first total is 100, well above the second, and the line still appears: the second total
    // is measured against 38 and not against the first.
    totals(100, 38.1, 0, 0);
    run(transit_mars_square_texts, kPluto);
    EXPECT_EQ(written(), m38);
    clear();
    // The reverse: 38 now exceeds the first total of 0 but is not above the fixed bound, so
    // nothing is written.
    totals(0, 38, 0, 0);
    run(transit_mars_square_texts, kPluto);
    EXPECT_EQ(written(), "");

    // M35 and M36 share one test.
    fresh_scores();
    TA(kSaturn, 0.1);
    NA(kMars, 55.1);
    TT(kPluto, 4.1);
    TT(kSaturn, 5.1);
    // The second total is above the first, 1 over 0, yet far under 38, so the mass-disaster line
    // cannot join the two sentences expected here.
    totals(0, 1, 0, 0);
    TT(kJupiter, 4.1);
    TT(kMars, 2.1);
    SA(kMars, 2.1);
    SA(kJupiter, 5.1);
    SS(kMars, "POR");
    SK(kPluto, 3.1);
    SA(kPluto, 2.1);
    run(transit_mars_square_texts, kPluto);
    // Both sentences are required in this order and with nothing else. As they hang on one test,
    // splitting it or changing it for only one of them would have to show up here.
    EXPECT_EQ(written(),
              "1:Неудачи, крах карьеры, крупные финансовые потери, убытки и денежные споры. Критический период для "
              "бизнеса, политики и научной работы. | 1:Неудачно решаются насущные вопросы раздела прибыли, крупного "
              "капитала, акций, страховки, налогов и пошлин, долгов, наследства и алиментов.");
}

}  // namespace
