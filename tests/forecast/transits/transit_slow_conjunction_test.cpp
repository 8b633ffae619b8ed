// Conjunctions of the moving Neptune, Uranus and Saturn with the natal points.
#include "forecast/transits/transit_slow_conjunction_texts.h"

#include <gtest/gtest.h>

#include "forecast/transits/transit_fixture.h"

namespace {


// Values of 4.01, 9.01 and 7.01 lie just above the bounds of 4, 9 and 7, and each lambda below
// puts one of them exactly on its bound. The bounds are strict, so any one of these is enough to
// drop the warning and leave the heading alone.
TEST_F(TransitTextTest, NeptuneOnMarsWarnsOfInfectionsAboveEachBound) {
    TT(kNeptune, 4.01);
    SA(kMars, 9.01);
    SA(kNeptune, 9.01);
    SA(kUranus, 7.01);
    run(transit_neptune_conjunction_texts, kMars);
    EXPECT_EQ(written(),
              "H:  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С МАРСОМ | 6:В этот период следует опасаться инфекционных "
              "заболеваний.");
    // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
    // its own type and the braced list has no common element type to deduce.
    for (auto at_bound : {+[](TransitTextTest& t) { t.TT(kNeptune, 4); }, +[](TransitTextTest& t) { t.SA(kMars, 9); },
                          +[](TransitTextTest& t) { t.SA(kUranus, 7); }}) {
        clear();
        // All three values are set again in each round, because the round before left one of them
        // on its bound.
        TT(kNeptune, 4.01);
        SA(kMars, 9.01);
        SA(kUranus, 7.01);
        at_bound(*this);
        run(transit_neptune_conjunction_texts, kMars);
        EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С МАРСОМ");
    }
}

// The text is not cleared between the runs, so the one comparison with an empty string covers all
// three loops. The Moon stands in each list only because the birth time is unknown; the other
// points have no case at all. With the flag back at 0 the Moon gets its Neptune heading.
TEST_F(TransitTextTest, PointsWithoutACaseAndTheMoonOfAnUntimedBirthWriteNothing) {
    s.birth_time_unknown = 1;
    for (int k : {kMoon, kNeptune, kPluto, kSelena, kLilith, kProserpina}) run(transit_neptune_conjunction_texts, k);
    for (int k : {kMoon, kSaturn, kPluto, kChiron, kProserpina}) run(transit_uranus_conjunction_texts, k);
    for (int k : {kMoon, kVenus, kUranus, kPluto}) run(transit_saturn_conjunction_texts, k);
    EXPECT_EQ(written(), "");
    s.birth_time_unknown = 0;
    run(transit_neptune_conjunction_texts, kMoon);
    run(transit_uranus_conjunction_texts, kSouthNode);
    EXPECT_EQ(written(), "H:   ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С ЛУНОЙ | H:  Тр Уран в соединении с Кету");
}

TEST_F(TransitTextTest, UranusOnVenusSpeaksOnlyWhenTheTransitsSupportMore) {
    // UC1 (age strictly between 17 and 58) and UC2 hold; the gate decides.
    SU(kUranus, 6);
    SU(kVenus, 5);
    SS(kJupiter, "DOB");
    SS(kVenus, "DOB");
    TH(kMercury, 2);
    const char* uc1 = "7:Возможны новые знакомства, внезапные любовные приключения и эротические увлечения.";
    const char* uc2 = "7:Знакомства и любовные связи этого периода, как правило, не бывают ни прочными, ни долгими.";
    // Equal totals of 5 and 5 keep the gate shut, and then neither sentence is written at any
    // strength of the other terms. With 5.1 against 5 it opens, and the ages 17 and 58 take away
    // UC1 but leave UC2, which has no such age limit. Each expected string carries its own
    // separator, so an empty one leaves the bare heading.
    const struct {
        double tnst, tnat, age;
        std::string sentences;
    } cases[] = {
        {5, 5, 30, ""},
        {5.1, 5, 30, std::string(" | ") + uc1 + " | " + uc2},
        {5.1, 5, 17, std::string(" | ") + uc2},
        {5.1, 5, 58, std::string(" | ") + uc2},
        {5.1, 5, 57.9, std::string(" | ") + uc1 + " | " + uc2},
    };
    for (const auto& c : cases) {
        clear();
        totals(0, 0, c.tnst, c.tnat);
        f.person_age_years = c.age;
        run(transit_uranus_conjunction_texts, kVenus);
        EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С ВЕНЕРОЙ" + c.sentences) << c.tnst << " " << c.age;
    }
}

TEST_F(TransitTextTest, SaturnOnTheSunHasASolarHeadingInTheSolarPassOnly) {
    const struct {
        int mode, pass;
        const char* heading;
    } cases[] = {{1, 1, "     САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ"},
                 {1, 2, "  ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ"},
                 {0, 0, "  ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ"}};
    for (const auto& c : cases) {
        clear();
        s.forecast_mode = c.mode;
        s.chart_state[kForecastPass] = c.pass;
        run(transit_saturn_conjunction_texts, kSun);
        EXPECT_EQ(written(), std::string("H:") + c.heading);
    }
}

// The Moon's case with SC7 and SC12 holding: SC7 lies within the gate GC1, SC12
// after it.
class SaturnOnTheMoon : public TransitTextTest {
protected:
    // These values are a common starting point that the tests then disturb. SK(Saturn) is left out
    // on purpose of the list: SC7 also needs it below 0, so a test that wants SC7 has to set it.
    // SC12 stands as soon as the constructor is done, and the tests that must not see it set
    // SA(Venus) to 0.
    SaturnOnTheMoon() {
        // SC7
        TA(kVenus, 6);
        TU(kMoon, 5);
        s.natal.natal_cusp_ruler[6] = kMercury;
        s.natal.natal_cusp_ruler[7] = kVenus;
        SA(kMercury, 1.6);
        TT(kVenus, 7);
        SS(kMoon, "POR");
        TT(kSaturn, 2.5);
        // SC12: its first group, and of its second (NK[Saturn] < 0 and TA[Moon] > 8)
        SAF(kSaturn, 2);
        TA(kSaturn, 5);
        SA(kSaturn, 2);
        SA(kVenus, 7);
        SA(kMoon, 4.5);
        NK(kSaturn, -1);
        TA(kMoon, 9);
    }
    static constexpr const char* kHeading = "H:   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С ЛУНОЙ";
    static constexpr const char* kSC7 = "7:Период грусти и хандры. Трудности в семейной или чувственной жизни.";
    // The space after the colon belongs to the line, and it is still there when the tests skip the
    // first two characters.
    static constexpr const char* kSC12 = "7: Трудности в семейной или чувственной жизни.";
};

TEST_F(SaturnOnTheMoon, TheGateEnclosesTheFirstRulesOnlyAndBothSadnessLinesCanFollow) {
    // Every test of GC1 fails (the solar Saturn's karma at 0 is no affliction).
    run(transit_saturn_conjunction_texts, kMoon);
    EXPECT_EQ(written(), std::string(kHeading) + " | " + kSC12);

    for (auto opens : {+[](SaturnOnTheMoon& t) { t.SK(kSaturn, -0.1); },
                       +[](SaturnOnTheMoon& t) { t.TU(kJupiter, 4.9); },
                       +[](SaturnOnTheMoon& t) { t.totals(0, 0, 1, 2); },
                       +[](SaturnOnTheMoon& t) { t.f.solar_affliction_total = 1; },
                       +[](SaturnOnTheMoon& t) { t.totals(1, 2, 0, 0); }}) {
        clear();
        // The four inputs are put back before each opening, because clear() empties only the text.
        // Otherwise the -0.1 of the first case would stay and bring SC7 into the cases after it.
        SK(kSaturn, 0);
        TU(kJupiter, 5);
        totals(0, 0, 0, 0);
        f.solar_affliction_total = 0;
        opens(*this);
        run(transit_saturn_conjunction_texts, kMoon);
        // SC7 needs the solar Saturn's karma below 0; only the first opening gives it.
        EXPECT_EQ(written(), f.solar_karmic_status[kSaturn] < 0
                                 ? std::string(kHeading) + " | " + kSC7 + " | " + kSC12
                                 : std::string(kHeading) + " | " + kSC12);
    }
}

TEST_F(SaturnOnTheMoon, InjuryNeedsBothGroupsAndHouseRepairsEitherOfItsOwn) {
    // SC9's first group alone (its second alternative) writes nothing.
    TA(kSaturn, 20);
    TA(kMars, 5);
    s.natal.anareta_planet = kSaturn;
    SK(kMoon, -3);
    SA(kVenus, 0);  // SC12 off
    run(transit_saturn_conjunction_texts, kMoon);
    EXPECT_EQ(written(), kHeading);
    clear();
    // These five values complete SC9's second group, while the first group still holds from above,
    // so the injury line now appears.
    TT(kSaturn, 3.5);
    TMN(kPluto, 2);
    f.solar_minor_tense_strength[kSaturn] = 1;
    TT(kPluto, 3);
    TA(kPluto, 10);
    run(transit_saturn_conjunction_texts, kMoon);
    EXPECT_EQ(written(), std::string(kHeading) + " | 6:Существует некоторая опасность травм или переломов.");

    // SC10: natal karma of the Moon and Saturn, then either alternative.
    clear();
    // Taking TT(Pluto) from 3 to 0 breaks SC9's second group, so the injury line does not mix with
    // the one for SC10.
    TT(kPluto, 0);
    NK(kMoon, 1);
    NK(kSaturn, 6);
    SS(kMoon, "DOB");
    s.natal.supporting_sum[kSaturn] = 3;
    f.solar_cusp_ruler[4] = kVenus;
    TU(kSaturn, 1);
    // Venus was just made ruler of the solar fourth house, so this is the TA that TU(Saturn) must
    // exceed: 1 over 0.5. The constructor had left it at 6, which would fail this alternative.
    TA(kVenus, 0.5);  // TU[Saturn] > TA[SR4]
    run(transit_saturn_conjunction_texts, kMoon);
    const std::string sc10 =
        "1:Можно начать ремонт или строительство собственного дома, хотя это потребует сил и денег.";
    EXPECT_EQ(written(), std::string(kHeading) + " | " + sc10);
    clear();
    // Going from 6 to 5 is enough to lose SC10, so the natal karma of Saturn has to lie above 5.
    NK(kSaturn, 5);
    run(transit_saturn_conjunction_texts, kMoon);
    EXPECT_EQ(written(), kHeading);
}

// written() shows both headings ahead of the "sol:" lines, although each pass writes its heading
// and then its sentences. The repeat check looks only at the line directly before on the channel:
// SC7, SC12, SC7, SC12 all stay, while SC7 followed by SC7 is written once. The repeated heading
// is kept in either case.
TEST_F(SaturnOnTheMoon, BothPassesOfTheYearWriteTheLineAndTheRepeatCheckDropsOnlyADirectRepeat) {
    SK(kSaturn, -1);  // GC1 and SC7
    year_pass(1);
    run(transit_saturn_conjunction_texts, kMoon);
    year_pass(2);
    run(transit_saturn_conjunction_texts, kMoon);
    // SC7 and SC12 alternate on channel 7, so neither is a direct repeat.
    EXPECT_EQ(written(), std::string(kHeading) + " | " + kHeading + " | sol:" + (kSC7 + 2) + " | sol:" +
                             (kSC12 + 2) + " | sol:" + (kSC7 + 2) + " | sol:" + (kSC12 + 2));
    clear();
    SA(kVenus, 0);  // SC12 off: SC7 alone, once
    year_pass(1);
    run(transit_saturn_conjunction_texts, kMoon);
    year_pass(2);
    run(transit_saturn_conjunction_texts, kMoon);
    EXPECT_EQ(written(), std::string(kHeading) + " | " + kHeading + " | sol:" + (kSC7 + 2));
}

TEST_F(TransitTextTest, SaturnOnTheMoonCaresForAWomanOnlyForAMan) {
    SA(kMoon, 14);
    SA(kVenus, 7.5);
    s.natal.afflicting_sum[kMoon] = 10;
    NK(kMoon, -1);
    // The inputs set above serve all three rounds, so sex alone decides: 1 writes the sentence, 0
    // and 2 do not. The search ignores the rest of the text, so other lines of the Moon's case
    // cannot upset the result.
    for (double sex : {0.0, 1.0, 2.0}) {
        clear();
        s.person_sex = sex;
        run(transit_saturn_conjunction_texts, kMoon);
        EXPECT_EQ(written().find("Возможны заботы, связанные с женщиной: матерью или женой.") != std::string::npos,
                  sex == 1);
    }
}

}  // namespace
