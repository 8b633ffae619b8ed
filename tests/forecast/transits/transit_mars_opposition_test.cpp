// Oppositions of the day's transiting Mars to the natal points.
#include "forecast/transits/transit_mars_opposition_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reading/forecast_lines.h"
#include "forecast/transits/transit_reading_fixture.h"
#include "forecast/transits/transit_sun_mars_square_texts.h"

namespace {

// Checks what transit_mars_opposition_texts writes for a natal point by comparing the whole output
// with an expected string. A test sets scores on the fixture, runs the routine for a point and
// reads written(), which joins the lines with a bar, headings first and then channel by channel.
// clear() drops the lines but leaves the scores, so cases that must not inherit scores call
// fresh_scores() as well. Scores stand just past a bound where a rule must hold and on the bound
// where it must fail, which pins strict comparisons. The last test adds the square routine,
// because both write to the same channels.
const std::string kOnSun = "H:  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С СОЛНЦЕМ";
const std::string kOnMercury = "H:  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С МЕРКУРИЕМ";
const std::string kOnVenus = "H:  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С ВЕНЕРОЙ";
const std::string kOnMars = "H:  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С МАРСОМ";
const std::string kOnUranus = "H:  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С УРАНОМ";

using MarsOpposition = TransitReadingTest;
using Change = std::function<void(MarsOpposition&)>;

// Silence proves something here because everything_afflicted() fills the tension and affliction
// scores with 50 and the state words with POR: a point that had a case would at least show its
// heading.
TEST_F(MarsOpposition, PointsWithoutACaseAndTheMoonOfAnUntimedBirthWriteNothingWhateverTheScores) {
    everything_afflicted();
    s.birth_time_unknown = 1;
    for (int k : {kMoon, kPluto, kChiron, kNorthNode, kSouthNode, kSelena, kLilith, kProserpina})
        run(transit_mars_opposition_texts, k);
    EXPECT_EQ(written(), "");

    // Jupiter runs on the same scores and still gives its heading alone, so the empty result above
    // comes from the choice of points and not from a session on which nothing can be written.
    run(transit_mars_opposition_texts, kJupiter);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ c ЮПИТЕРОМ");

    clear();
    s.birth_time_unknown = 0;
    // The scores are unchanged and the birth time is now known, so the flag alone decides whether
    // the Moon gets its heading and its line.
    run(transit_mars_opposition_texts, kMoon);
    EXPECT_EQ(written(),
              "H:  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С ЛУНОЙ | 1:Самодисциплина поможет ослабить неблагоприятные влияния "
              "этого дня на дела.");
}

// MO2 is tested inside MO1: turning a term of MO1 removes both sentences, while turning a term of
// MO2 removes the second alone. The heading stays in all cases.
TEST_F(MarsOpposition, SunCaseMO2StandsInsideMO1AndMO4NeedsMoreFireThanWater) {
    const std::string mo1 =
        "1:Повседневные, деловые и рабочие вопросы наталкиваются на личное противодействие, столкновения мнений и "
        "интересов.";
    const std::string mo2 = "1:В ход может пойти даже физическая сила.";
    // Sets the scores of both rules afresh for each case, 0.1 past their bounds, so a change made
    // by the case before is undone without a call to fresh_scores().
    const auto mo1_holds = [](MarsOpposition& t) {
        t.TA(kSaturn, 18.1);
        t.TAF(kUranus, 2.1);
        t.SS(kPluto, "POR");
        t.TT(kMercury, 3.1);
        t.TT(kPluto, 5.1);
        t.TT(kMars, 4.1);
        t.SA(kMercury, 1.6);
        t.NA(kMars, 65.1);
        // MO2's own conditions
        t.NAF(kMars, 7.1);
        t.SS(kSun, "POR");
        t.STS(kPluto, 1.1);
        t.SAP(kMars, 60.1);
    };
    // The changes put one score exactly on its bound. TA(kSaturn, 18) fails where 18.1 held, so
    // the comparison is strict; SAP(kMars, 60) leaves MO1 standing and stops MO2.
    const struct {
        Change change;
        std::string sentences;
    } cases[] = {
        {[](MarsOpposition&) {}, " | " + mo1 + " | " + mo2},
        {[](MarsOpposition& t) { t.TA(kSaturn, 18); }, ""},
        {[](MarsOpposition& t) { t.TT(kMars, 4); }, ""},
        {[](MarsOpposition& t) { t.NA(kMars, 65); }, ""},
        {[](MarsOpposition& t) { t.SA(kMercury, 1.5); }, ""},
        {[](MarsOpposition& t) { t.SAP(kMars, 60); }, " | " + mo1},
        {[](MarsOpposition& t) { t.STS(kPluto, 1); }, " | " + mo1},
    };
    for (const auto& c : cases) {
        clear();
        mo1_holds(*this);
        // The change has to follow mo1_holds(), which would otherwise write the passing value back
        // over it.
        c.change(*this);
        run(transit_mars_opposition_texts, kSun);
        EXPECT_EQ(written(), kOnSun + c.sentences);
    }

    // MO4 alone: equal fire and water fail.
    for (double fire : {3.0, 3.1}) {
        clear();
        // The last case above leaves the scores of MO1 in place, and its sentence would appear
        // beside that of MO4 without this reset.
        fresh_scores();
        SS(kMars, "POR");
        SS(kMercury, "POR");
        R(8, kNeptune);
        SA(kNeptune, 7.1);
        TT(kMars, 2.1);
        SA(kPluto, 5.1);
        // Water stays at 3 while fire is 3.0 and then 3.1: the tie writes the heading alone, and
        // the slightest excess of fire brings the sentence.
        s.natal.element_fire_weight = fire;
        s.natal.element_water_weight = 3;
        run(transit_mars_opposition_texts, kSun);
        EXPECT_EQ(written(), kOnSun + (fire > 3 ? " | 1:Беспечность или любовь к риску: будьте осторожны за рулем, с "
                                                  "техникой и с огнем."
                                                : ""));
    }
}

// Two independent groups of scores open MO8, and MO9 and MO10 are reached through it. MO11 shares
// that outer rule but has conditions of its own, so it appears in one case only.
TEST_F(MarsOpposition, MercuryCaseNestsMO10InMO9InMO8WhichHoldsByEitherGroup) {
    const std::string mo8 = "1:Раздражительность, агрессивность и разногласия мешают делам.";
    const std::string mo9 =
        "1:Неудачное время для деловых бесед, переговоров, сделок, торговли, принятия решений и обращений к "
        "начальству.";
    const std::string mo10 = "1:Возможны денежные затруднения и неприятные известия.";
    const std::string mo11 = "1:Всевозможные задержки и препятствия, не исключены несчастные случаи.";
    // The own conditions of MO9 and MO10 hold throughout.
    const auto inner_rules_hold = [](MarsOpposition& t) {
        t.TT(kJupiter, 3.1);
        t.TA(kMercury, 9.1);
        t.SR(2, kVenus);
        t.TA(kVenus, 9.6);
        t.TA(kSaturn, 9.1);
        t.TT(kMercury, 5.1);
    };
    // This group opens MO8 without any score of first_group, which shows that the two are
    // alternatives and need not hold together.
    const Change second_group = [](MarsOpposition& t) {
        t.SS(kMercury, "POR");
        t.TA(kMars, 3.6);
        t.SA(kMars, 1.1);
        t.TT(kMars, 5.1);
    };
    // Here the anareta must be Saturn with NK below -4: -4.1 passes, and a later case puts it at
    // -4 to close the group.
    const Change first_group = [](MarsOpposition& t) {
        t.AN(kSaturn);
        t.NK(kSaturn, -4.1);
        t.TA(kPluto, 9.1);
        t.NK(kMars, -0.1);
        t.SAF(kMercury, 3.6);
        t.TT(kPluto, 1.6);
    };
    const struct {
        Change change;
        std::string sentences;
    } cases[] = {
        {[](MarsOpposition&) {}, ""},  // MO8 fails: nothing inside it is tested
        {second_group, " | " + mo8 + " | " + mo9 + " | " + mo10},
        {first_group, " | " + mo8 + " | " + mo9 + " | " + mo10},
        {[&](MarsOpposition& t) {
             first_group(t);
             t.NK(kSaturn, -4);  // the anareta's karma at its bound
         },
         ""},
        {[&](MarsOpposition& t) {
             second_group(t);
             t.TA(kMercury, 9);  // MO9 fails, so MO10 is not tested
         },
         " | " + mo8},
        {[&](MarsOpposition& t) {
             // second_group() comes first because it sets TA(kMars) to 3.6; the 13.1 that MO11
             // needs is written over it and still satisfies MO8.
             second_group(t);
             t.CR(3, kMercury);
             t.EDS(kMercury, -0.1);
             t.TA(kMars, 13.1);
             t.TT(kUranus, 2.6);
         },
         " | " + mo8 + " | " + mo9 + " | " + mo10 + " | " + mo11},
    };
    for (const auto& c : cases) {
        clear();
        // Without this reset the scores of second_group would survive into the cases after it, and
        // the one with NK(kSaturn) at -4 would still get its lines through that group.
        fresh_scores();
        inner_rules_hold(*this);
        c.change(*this);
        run(transit_mars_opposition_texts, kMercury);
        EXPECT_EQ(written(), kOnMercury + c.sentences);
    }
}

// The scores of MO17 are set once and outlast clear(), so its sentence appears for every sex and
// age in the table while the person's data alone switch MO18.
TEST_F(MarsOpposition, VenusCaseWarnsOfSexualAdvancesOnlyForMenBetween16And42) {
    SA(kMars, 9.1);
    SS(kMars, "POR");
    SS(kMoon, "POR");
    SK(kMars, 2.1);
    const std::string mo17 =
        "7:Склонность пренебрегать чувствами и интересами других, в том числе партнеров и коллег, может обернуться "
        "против Вас.";
    const std::string mo18 = "7:Настойчивые сексуальные притязания могут стать источником проблем и скандала.";
    // Both age limits are exclusive: 16 and 42 fail, 16.01 and 41.99 pass. Sex codes 0 and 2 fail
    // at 30, an age that passes for code 1.
    const struct {
        double sex, age;
        bool mo18;
    } cases[] = {{1, 30, true}, {2, 30, false}, {0, 30, false}, {1, 16, false}, {1, 16.01, true}, {1, 42, false}, {1, 41.99, true}};
    for (const auto& c : cases) {
        clear();
        s.person_sex = c.sex;
        f.person_age_years = c.age;
        run(transit_mars_opposition_texts, kVenus);
        EXPECT_EQ(written(), kOnVenus + " | " + mo17 + (c.mo18 ? " | " + mo18 : "")) << c.sex << " " << c.age;
    }

    // MO21 and MO22 share one test and write to two channels.
    clear();
    SA(kJupiter, 5.1);
    SA(kVenus, 8.1);
    STS(kVenus, 1.1);
    // The loop ends with sex 1 and age 41.99, which satisfy MO18. Changing the sex keeps its
    // sentence out of the expected text below.
    s.person_sex = 2;
    run(transit_mars_opposition_texts, kVenus);
    // The sentence on channel 1 is listed before mo17 because written() goes by channel, whatever
    // the order in which the rules ran; the other new one follows mo17 on channel 7.
    EXPECT_EQ(written(), kOnVenus +
                             " | 1:Отложите важные визиты, деловые контакты и общественную активность. | " + mo17 +
                             " | 7:Появляется тяга к развлечениям и удовольствиям. Если сдерживать дурные "
                             "наклонности, период может пройти довольно ровно.");
}

// Two things must agree for the line: an open gate M1 and a natal Mars in Cancer, Scorpio or
// Pisces. The first six cases keep the gate open and move Mars, the last two keep Mars at 100 and
// work the gate.
TEST_F(MarsOpposition, MarsCaseGateOpensDrinkingOnlyForAWaterSignMars) {
    const std::string mo49 = " | 1:Склонность к пьянству и другим излишествам.";
    SS(kMars, "POR");
    SS(kPluto, "POR");
    R(8, kNeptune);
    SA(kNeptune, 5.1);
    TT(kNeptune, 3.1);
    SR(8, kSun);
    // A sign owns its first degree and not the first of the next: 90 is Cancer and passes, 89.99
    // is still Gemini; 210 is Scorpio and passes, 240 is already Sagittarius.
    const struct {
        double mars;
        const char* ts_r8;
        double ta_sr8;
        bool written;
    } cases[] = {
        {90, "POR", 0, true},      // Cancer from its first degree
        {89.99, "POR", 0, false},  // Gemini
        {210, "POR", 0, true},     // Scorpio
        {330, "POR", 0, true},     // Pisces
        {359.99, "POR", 0, true},
        {240, "POR", 0, false},     // Sagittarius
        {100, "DOB", 16, false},    // gate M1 shut
        {100, "DOB", 16.01, true},  // opened by the solar eighth ruler's affliction
    };
    for (const auto& c : cases) {
        clear();
        s.natal_positions[kMars] = c.mars;
        // Neptune rules the eighth natal cusp and the Sun the eighth solar cusp, so these two
        // setters feed the two ways into the gate. With TS at DOB the gate depends on TA(kSun): 16
        // leaves it shut, 16.01 opens it.
        TS(kNeptune, c.ts_r8);
        TA(kSun, c.ta_sr8);
        run(transit_mars_opposition_texts, kMars);
        EXPECT_EQ(written(), kOnMars + (c.written ? mo49 : "")) << c.mars << " " << c.ta_sr8;
    }
}

// MO39 and MO44 give the same sentence on channel 1. A line equal to the last one of its channel
// is dropped, so whether the reader sees it once or twice depends on what other rules wrote in
// between.
TEST_F(MarsOpposition, MarsCaseRoadWarningOfTwoRulesIsDroppedOnlyWhenNothingCameBetween) {
    // MO39
    R(3, kVenus);
    TAF(kVenus, 5);
    TT(kPluto, 2);
    TA(kSaturn, 10.1);
    SPM(kMercury, 1.1);
    TA(kUranus, 13.1);
    TT(kUranus, 3.9);
    SA(kUranus, 3.1);
    // MO44, within gate M1
    R(8, kNeptune);
    TS(kNeptune, "POR");
    SA(kMercury, 1.1);
    TT(kNorthNode, 3.1);
    TT(kNeptune, 2.8);
    SA(kNeptune, 3.1);
    TT(kJupiter, 2);
    const std::string road = std::string("1:") + forecast_lines::kCautionOnTheRoad;
    run(transit_mars_opposition_texts, kMars);
    // Both rules hold here, yet one copy is expected, the second having been dropped as a repeat.
    // The run below, with these scores kept, shows both.
    EXPECT_EQ(written(), kOnMars + " | " + road);

    // MO41 writes to the same channel in between.
    clear();
    // These three scores add MO41 and leave MO39 and MO44 as they were. Its sentence becomes the
    // last of the channel, so the road warning of MO44 no longer counts as a repeat.
    SA(kSaturn, 5.1);
    SA(kJupiter, 4.1);
    TT(kMercury, 0.1);
    run(transit_mars_opposition_texts, kMars);
    EXPECT_EQ(written(), kOnMars + " | " + road + " | 1:Период неблагоприятен для принятия важных решений. | " + road);
}

// The comparison is lopsided: Mars enters by its absolute value, Venus with its sign. MO84 begins
// with a word that leans on the sentence before it, so it must not appear without MO83.
TEST_F(MarsOpposition, UranusCaseComparesTheAbsoluteMarsKarmaWithThePlainVenusKarmaAndMO84ContinuesMO83) {
    const std::string mo83 = " | 1:Не действуйте из раздражения или любви к риску, переоценивая свои возможности.";
    const std::string mo84 = " | 1:Так Вы избежите крайностей в общественной жизни, потерь и травм.";
    // MO83 by its second group
    STS(kMars, 1.1);
    SK(kMars, -5);
    TT(kMercury, 3.1);
    TT(kPluto, 3.1);
    SA(kUranus, 3.1);
    // MO84's own conditions
    SK(kMercury, -2.1);
    TAF(kUranus, 3.1);
    R(6, kSun);
    TT(kSun, 3.1);
    // With Mars at -5 the test is 5 > Venus: 4 passes, 5 is a tie and fails, -6 passes. An
    // absolute value on Venus would turn the last into 5 > 6 and lose the lines.
    for (const auto& [venus, holds] : {std::pair{4.0, true}, {5.0, false}, {-6.0, true}}) {
        clear();
        SK(kVenus, venus);
        run(transit_mars_opposition_texts, kUranus);
        EXPECT_EQ(written(), kOnUranus + (holds ? mo83 + mo84 : "")) << venus;
    }
}

TEST_F(MarsOpposition, UranusCaseGateU1EnclosesTheBreakdownOfMachinesForPeopleUnder60) {
    // U1 by its second group
    TT(kMercury, 1.1);
    NA(kMars, 59.1);
    TT(kMars, 5.1);
    TT(kNorthNode, 2.1);
    TT(kJupiter, 3.1);
    SPM(kMars, 0.6);
    STS(kPluto, 1.1);
    const std::string mo77 =
        " | 1:Поломки оборудования и средств связи. Не экспериментируйте сейчас с компьютером, иначе он может выйти из "
        "строя.";
    // The middle case fails on age alone, 60 being excluded; the last has a passing age of 30 and
    // fails because NA(kMars) is on its bound of 59.
    for (const auto& [na_mars, age, holds] :
         {std::tuple{59.1, 59.9, true}, {59.1, 60.0, false}, {59.0, 30.0, false}}) {
        clear();
        NA(kMars, na_mars);
        f.person_age_years = age;
        run(transit_mars_opposition_texts, kUranus);
        EXPECT_EQ(written(), kOnUranus + (holds ? mo77 : "")) << na_mars << " " << age;
    }
}

// The check for repeats reaches across routines: the theft sentence ends the opposition's part of
// channel 1 and is also what the square routine wants to write there.
TEST_F(MarsOpposition, TheSquareRoutineLaterTheSameDayDropsTheTheftLineUnlessAnotherLineCameBetween) {
    // MO27 on the natal Mars and M2 on the natal Jupiter (MO26 and MO30 hold too).
    TT(kMars, 5.1);
    TT(kPluto, 1);
    SS(kSaturn, "POR");
    R(8, kNeptune);
    SA(kNeptune, 9.1);
    SS(kNeptune, "POR");
    SA(kPluto, 9);
    SA(kMercury, 9);
    SS(kJupiter, "POR");
    SS(kMercury, "POR");
    SA(kMars, 9.1);
    // The heading of the square stands between the two writers of the theft line but goes to the
    // heading channel, so it does not stop the second copy from being dropped.
    const std::string mars_part =
        kOnMars +
        " | H:   ТРАНЗИТНЫЙ МАРС В КВАДРАТУРЕ С ЮПИТЕРОМ | 1:Неосмотрительность в денежных делах ведет к "
        "ошибкам, потерям и ущербу. | 1:" +
        forecast_lines::kThefts;
    const std::string mo30 =
        " | 7:Разногласия с партнерами из-за общих финансов, раздела прибыли, акций, налогов, пошлин и долгов.";
    run(transit_mars_opposition_texts, kMars);
    run(transit_mars_square_texts, kJupiter);
    EXPECT_EQ(written(), mars_part + mo30);

    // M1 writes to channel 1 before M2 does.
    clear();
    // These scores make M1 hold in the square routine. Its sentence follows the theft line on
    // channel 1, and M2 may then write the theft line again.
    TA(kSaturn, 1);
    TA(kJupiter, 9.1);
    SS(kSun, "POR");
    SA(kJupiter, 6.1);
    run(transit_mars_opposition_texts, kMars);
    run(transit_mars_square_texts, kJupiter);
    EXPECT_EQ(written(), mars_part +
                             " | 1:Неумеренность: неразумные или ошибочные действия, финансовые операции и вложения "
                             "приносят серьезные неприятности, упущенную выгоду и убытки. | 1:" +
                             forecast_lines::kThefts + mo30);
}

}  // namespace
