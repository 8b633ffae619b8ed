/*
 * Holds the readings for transiting Jupiter and transiting Venus in conjunction with a natal
 * point, as two constant tables. Each table has sections for the seven natal points Sun to Saturn,
 * some with a heading and no rows. A row pairs a condition on the labels with a channel and a
 * text; rows without a text, such as year or age, only give a condition that other rows refer to
 * by id through inside. The two functions at the end pass the session to their table, and the con9
 * loops call them once a contact is found.
 */
#include "forecast/transits/transit_jupiter_venus_conjunction_texts.h"

#include <cmath>

#include "reading/forecast_rules.h"
#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kJupiterConjunction{"transit_jupiter_conjunction_texts", {
    {.point = kSun, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ", .rows = {
        {.id = "JC1",
         .when = [](const Labels& x) {
             // The two AN tests rule out both partners of this conjunction, Jupiter and the Sun.
             // TU of Jupiter has no fixed bar but must exceed TA of Saturn: 5 against 4 passes, 4
             // against 4 does not.
             return x.AN() != kJupiter && x.AN() != kSun && x.NSU(kJupiter) > 8 && x.TU(kJupiter) > x.TA(kSaturn) &&
                    x.SU(kSun) > 6 && x.NK(kJupiter) > 6 && x.SS(kJupiter) == "DOB" && x.SS(kVenus) == "DOB" &&
                    x.SS(kSun) == "DOB";
         },
         .to = channel_1, .text = "Период взлета! Вся социальная среда будет способствовать этому."},
        {.id = "JC2",
         .when = [](const Labels& x) {
             // SA of Mercury is a ceiling among floors: a value of 1 or more blocks the row
             // however high the Jupiter values are.
             return x.SNST() > x.SNAT() && x.EDS(kJupiter) > 1 && x.SS(kMercury) == "DOB" && x.SU(kJupiter) > 5 &&
                    x.SK(kJupiter) > 2 && x.SK(kSun) > 0 && x.SA(kMercury) < 1;
         },
         .to = channel_1, .text = "Все переговоры пройдут удовлетворительно."},
        {.id = "JC3",
         .when = [](const Labels& x) {
             // The Sun is tested through both SS and NS, so agreement in one of them is not
             // enough.
             return x.NK(kPluto) > 5 && x.NA(kJupiter) > 55 && x.SS(kPluto) == "DOB" && x.SK(kJupiter) > 3 &&
                    x.SS(kSun) == "DOB" && x.NA(kPluto) > 65 && x.NS(kSun) == "DOB";
         },
         .to = channel_1, .text = "Может появиться стремление к более высокому положению и определенной власти."},
        {.id = "JC4",
         .when = [](const Labels& x) {
             // TA of Saturn has to stay below 3, so exactly 3 already blocks the row.
             return x.TU(kVenus) > 1 && x.TA(kSaturn) < 3 && x.SS(kSaturn) == "DOB" && x.NA(kJupiter) > 55 &&
                    x.SS(kSun) == "DOB" && x.SS(kMoon) == "DOB";
         },
         .to = channel_7, .text = "Партнерские отношения становятся гармоничными."},
        {.id = "JC5",
         .when = [](const Labels& x) {
             // Venus is measured against its own TT, Jupiter against the fixed value 1. With TH of
             // Venus at 0.8 and TT at 0.5 the first test passes, though the same 0.8 would fail
             // for Jupiter.
             return x.TH(kVenus) > x.TT(kVenus) && x.TH(kJupiter) > 1 && x.SU(kJupiter) > 4 && x.SS(kVenus) == "DOB" &&
                    x.NA(kJupiter) > 65 && x.SK(kJupiter) > 1 && x.SS(kSun) == "DOB" && x.SS(kJupiter) == "DOB";
         },
         .to = channel_1, .text = "Период благоприятствует успеху в делах, профессиональная сфера может расшириться. Хорошее время для начала новой работы или общественной деятельности и для общения с высокопоставленными людьми."},
        {.id = "JC6",
         .when = [](const Labels& x) {
             // Built like JC5 with Mercury in place of Venus, but with higher bars for Jupiter, SU
             // above 5 and SK above 2, and no NA test. The two rows do not exclude each other, so
             // both texts can apply to one contact.
             return x.TH(kMercury) > x.TT(kMercury) && x.TH(kJupiter) > 1 && x.SU(kJupiter) > 5 &&
                    x.SS(kMercury) == "DOB" && x.SK(kJupiter) > 2 && x.SS(kSun) == "DOB" && x.SS(kJupiter) == "DOB";
         },
         .to = channel_1, .text = "Деловые переговоры и новые деловые связи готовят почву для успеха."},
        {.id = "JC7",
         .when = [](const Labels& x) {
             // Here Mercury and Jupiter are each compared with their own STS, where JC6 uses TT
             // for Mercury and 1 for Jupiter. A TH of Jupiter of 0.7 can therefore pass if its STS
             // is 0.6.
             return x.TNST() > x.TNAT() && x.TH(kMercury) > x.STS(kMercury) && x.TH(kJupiter) > x.STS(kJupiter) &&
                    x.SU(kJupiter) > 4 && x.SS(kMercury) == "DOB" && x.NA(kJupiter) > 65 && x.SK(kJupiter) > 1 &&
                    x.SS(kSun) == "DOB" && x.SS(kJupiter) == "DOB";
         },
         .to = channel_1, .text = "Материальное положение и все денежные дела улучшаются."},
        {.id = "JC8",
         .when = [](const Labels& x) {
             // The age limit excludes 50 itself. JC9 refers to this row by id and raises the bar
             // for TU of Jupiter from 6 to 8, so a value of 7 can give this text but not that one.
             return x.SAP(kVenus) > 85 && x.TU(kNeptune) > 2 && x.TU(kNeptune) > 12 && x.SU(kJupiter) > 4 &&
                    x.age() < 50 && x.SU(kVenus) > 0 && x.TU(kVenus) > 1 && x.SK(kVenus) > 0 && x.SSU(kVenus) > 1 &&
                    x.TU(kJupiter) > 6;
         },
         .to = channel_7, .text = "Возможно заключение брака, вплоть до венчания в церкви."},
        {.id = "JC9", .inside = "JC8",
         .when = [](const Labels& x) { return x.TU(kJupiter) > 8 && x.TU(kVenus) > 9 && x.sex() == kFemale; },
         .to = channel_7, .text = "Возможна выгода от отношений с мужчинами, например подарки."},
        {.id = "JC10",
         .when = [](const Labels& x) {
             // Jupiter has to clear four tests of its own here, SU, NA, SS and SK; Uranus and
             // Pluto add one each.
             return x.NA(kUranus) > 55 && x.SU(kJupiter) > 4 && x.SS(kPluto) == "DOB" && x.NA(kJupiter) > 55 &&
                    x.SS(kJupiter) == "DOB" && x.SK(kJupiter) > 5;
         },
         .to = channel_7, .text = "Вас тянет к близким людям, и общение с ними складывается легче."},
        {.id = "JC11",
         .when = [](const Labels& x) {
             // Four points must have SS equal to DOB, and the Sun must also have TH above its own
             // STS, a bar that moves with the chart.
             return x.TH(kJupiter) > 1 && x.SS(kSaturn) == "DOB" && x.SS(kJupiter) == "DOB" && x.SS(kVenus) == "DOB" &&
                    x.SS(kSun) == "DOB" && x.TH(kSun) > x.STS(kSun);
         },
         .to = channel_1, .text = "Важный период профессионального роста, от десяти дней до двух месяцев: используйте его полностью. Смело проводите финансовые операции, можно рассчитывать на прибыль."},
    }},
    {.point = kMoon, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С ЛУНОЙ ", .enter = birth_time_known, .rows = {
        {.id = "JC12",
         .when = [](const Labels& x) {
             // The SK tests are strict, so zero fails just as a negative value does.
             return x.SS(kMoon) == "DOB" && x.SK(kJupiter) > 0 && x.SK(kMoon) > 0 && x.SU(kJupiter) > 3 &&
                    x.SS(kVenus) == "DOB";
         },
         .to = channel_7, .text = "Приятные занятия в узком семейном кругу, взаимное внимание."},
        {.id = "JC13",
         .when = [](const Labels& x) {
             // The day version of JC14: pass 0 here and a pass above 0 in the year row keep the
             // two apart, so one contact never gets both texts. The remaining tests are the same
             // five in both rows, and a change to one usually belongs in the other.
             return x.cs85() == 0 && x.NK(kJupiter) > 0 && x.NK(kMoon) > 0 && x.SU(kJupiter) > 3 &&
                    x.SS(kMercury) == "DOB" && x.SS(kSaturn) == "DOB";
         },
         .to = channel_1, .text = "День хорош для деловых связей и переговоров любого рода."},
        {.id = "year", .when = [](const Labels& x) { return x.cs85() > 0 && x.SNST() > x.SNAT(); }},
        {.id = "JC14", .inside = "year",
         .when = [](const Labels& x) {
             // The pass test and the comparison of SNST with SNAT sit in the year row, so only the
             // tests shared with JC13 are left here.
             return x.NK(kJupiter) > 0 && x.NK(kMoon) > 0 && x.SU(kJupiter) > 3 && x.SS(kMercury) == "DOB" &&
                    x.SS(kSaturn) == "DOB";
         },
         .to = channel_1, .text = "Год хорош для деловых связей и переговоров любого рода."},
        {.id = "JC15", .inside = "year",
         .when = [](const Labels& x) {
             // Not an alternative to JC14 but a second row under year. NK of Jupiter 4, NK of the
             // Moon 2 and SU of Jupiter 7 clear the numeric bars of both; this row adds the
             // comparison with Saturn and drops the SS tests.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.NK(kJupiter) > 3 && x.NK(kMoon) > 1 && x.SU(kJupiter) > 6;
         },
         .to = channel_1, .text = "Период материального благополучия."},
        {.id = "transits", .when = [](const Labels& x) { return x.TNST() > x.TNAT(); }},
        {.id = "JC16", .inside = "transits",
         .when = [](const Labels& x) { return x.NK(kJupiter) > 2 && x.NK(kMoon) > 1 && x.SU(kJupiter) > 7; },
         .to = channel_7, .text = "Счастливый период воодушевления, который приносит новые знакомства и укрепляет связь между супругами."},
        {.id = "JC17", .inside = "transits",
         .when = [](const Labels& x) { return x.NK(kJupiter) > 0 && x.NK(kMoon) > 0 && x.SU(kJupiter) > 5; },
         .to = channel_7, .text = "Хороший период для помолвки, свадьбы, семейных и жилищных дел (обмена, переезда)."},
        {.id = "JC18",
         .when = [](const Labels& x) {
             // R(9) supplies the point for the first SS test, so which point is checked depends on
             // the chart. If it is Jupiter or the Moon, that test coincides with a later one and
             // the row is easier to meet.
             return x.SS(x.R(9)) == "DOB" && x.SS(kJupiter) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kMoon) == "DOB";
         },
         .to = channel_1, .text = forecast_lines::kLuckInTravel},
        {.id = "JC19",
         .when = [](const Labels& x) {
             // Two points are looked up at run time: R(7) is tested on SU and R(9) on TU. The
             // fixed points Mercury and Jupiter have bars of their own besides.
             return x.SU(x.R(7)) > 6 && x.SU(kMercury) > 5 && x.TH(kJupiter) > x.STS(kJupiter) && x.SS(kVenus) == "DOB" &&
                    x.SS(kMercury) == "DOB" && x.SS(kJupiter) == "DOB" && x.SS(kUranus) == "DOB" && x.TU(kJupiter) > 8 &&
                    x.TU(x.R(9)) > 9;
         },
         .to = channel_1, .text = "Могут появиться деньги на путешествие или на получение высшего образования."},
        {.id = "JC20",
         .when = [](const Labels& x) {
             // SK of Venus only has to be greater than SK of Mars, not positive: -1 against -3
             // passes.
             return x.SK(kVenus) > x.SK(kMars) && x.SS(kMars) == "DOB" && x.SS(kNeptune) == "DOB" && x.SS(kMoon) == "DOB" &&
                    x.SS(kVenus) == "DOB" && x.NS(kMoon) == "DOB";
         },
         .to = channel_7, .text = "Желание жить в согласии с близкими ведет к примирению. Эмоциональный подъем, оптимизм."},
        {.id = "JC21",
         .when = [](const Labels& x) {
             // This repeats the condition of the transits row instead of naming it in inside, so
             // an edit to that row does not reach this one.
             return x.TNST() > x.TNAT() && x.SS(kMars) == "DOB" && x.SS(kSaturn) == "DOB" && x.SS(kMoon) == "DOB" &&
                    x.SS(kVenus) == "DOB" && x.NS(kMoon) == "DOB";
         },
         .to = channel_9, .text = "Хорошее время для семейных поездок, переезда в лучшее жилье, интеллектуальных игр, а также культурного, правового и религиозного воспитания детей."},
        {.id = "JC22",
         .when = [](const Labels& x) {
             // There are no numeric bars here, only three SS tests. JC23 contains the same three,
             // so whenever JC23 holds this row's condition holds too.
             return x.SS(kMercury) == "DOB" && x.SS(kSaturn) == "DOB" && x.SS(kMars) == "DOB";
         },
         .to = channel_1, .text = "Благоприятное влияние на учебу, работу и деловые связи."},
        {.id = "JC23",
         .when = [](const Labels& x) {
             // SA of Saturn is compared with SU of Venus, two measures of two different points: 4
             // against 5 passes, 5 against 5 fails.
             return x.SU(x.R(2)) > 6 && x.SS(kSun) == "DOB" && x.SA(kSaturn) < x.SU(kVenus) && x.SU(kJupiter) > 6 &&
                    x.TH(kJupiter) > x.STS(kJupiter) && x.SS(kVenus) == "DOB" && x.SS(kMercury) == "DOB" &&
                    x.SS(kSaturn) == "DOB" && x.SS(kMars) == "DOB";
         },
         .to = channel_1, .text = "Высока вероятность роста материального благополучия."},
        {.id = "JC24",
         .when = [](const Labels& x) {
             // TH of Jupiter is measured against its own STS, so there is no minimum: a low TH
             // passes as long as STS is lower still.
             return x.SU(kMercury) > 5 && x.TH(kJupiter) > x.STS(kJupiter) && x.SS(kSaturn) == "DOB" &&
                    x.SS(kMercury) == "DOB" && x.SS(kJupiter) == "DOB" && x.SS(kMoon) == "DOB";
         },
         .to = channel_1, .text = "Благоприятное время для покупки недвижимости: квартиры или земельного участка."},
        {.id = "JC25",
         .when = [](const Labels& x) {
             // Each test is on a sum, so a high SA can make up for a low SU and the other way
             // round. For Mercury 6 + 3 = 9 fails, while the same 9 passes for the Moon and
             // Saturn, whose bar is 8.
             return x.SA(kMercury) + x.SU(kMercury) > 9 && x.SA(kMoon) + x.SU(kMoon) > 8 && x.SA(kSaturn) + x.SU(kSaturn) > 8;
         },
         .to = channel_7, .text = "Дом могут посетить многие старшие родственники."},
        {.id = "JC26",
         .when = [](const Labels& x) {
             // Shares the SU bar of 8 with JC27, but neither row contains the other: this one
             // needs SS of Jupiter and Mercury, which JC27 does not test.
             return x.SS(kJupiter) == "DOB" && x.SU(kJupiter) > 8 && x.SS(kMoon) == "DOB" && x.SS(kMercury) == "DOB";
         },
         .to = channel_1, .text = "Появляется возможность улучшить финансовое и имущественное положение."},
        {.id = "JC27",
         .when = [](const Labels& x) {
             // TU of Saturn is set against TA of the Moon, while TU of Jupiter has the fixed bar
             // 7, so Saturn's part can fail even with a high value.
             return x.TU(kJupiter) > 7 && x.TU(kSaturn) > x.TA(kMoon) && x.TNST() > x.TNAT() && x.SS(kSaturn) == "DOB" &&
                    x.SS(kMoon) == "DOB" && x.SK(kJupiter) > 5 && x.SU(kJupiter) > 8;
         },
         .to = channel_1, .text = "Значительный успех в денежных делах, особенно в сделках с недвижимостью и в сфере услуг."},
    }},
    {.point = kMercury, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С МЕРКУРИЕМ "},
    {.point = kVenus, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С ВЕНЕРОЙ ", .rows = {
        {.id = "JC28",
         .when = [](const Labels& x) {
             // Both NK bars are strict, so 3 for either Jupiter or Venus is not enough. The
             // transits row belongs to the Moon section, which is why TNST and TNAT are compared
             // again here.
             return x.TNST() > x.TNAT() && x.NK(kJupiter) > 3 && x.NK(kVenus) > 3 && x.SU(kJupiter) > 7;
         },
         .to = channel_1, .text = "Возникает желание тратить деньги на роскошь."},
        {.id = "JC29",
         .when = [](const Labels& x) {
             // The TH bar is 0.9 here and in JC30 but 1 in JC31 and JC32: a TH of Venus of 0.95
             // can pass the first two and fails the others.
             return x.NA(kVenus) > 99 && x.TU(kVenus) > 4 && x.SS(kVenus) == "DOB" && x.TH(kVenus) > 0.9 &&
                    x.SS(kMoon) == "DOB" && x.SPS(kVenus) == "DOB";
         },
         .to = channel_7, .text = "Усиливается стремление к гармонии и нежности, которое сближает Вас с партнером."},
        {.id = "JC30",
         .when = [](const Labels& x) {
             // TH of Venus must beat both 0.9 and STS of the point given by R(7). With TH at 0.95
             // and that STS at 0.97 the row fails, although the fixed bar is met.
             return x.age() < 55 && x.SS(kVenus) == "DOB" && x.TH(kVenus) > 0.9 && x.STS(kVenus) < 1 &&
                    x.TH(kVenus) > x.STS(x.R(7)) && x.SS(kMoon) == "DOB";
         },
         .to = channel_7, .text = "Семейная жизнь становится гармоничной."},
        {.id = "JC31",
         .when = [](const Labels& x) {
             // Both age limits are exclusive, which in whole years means 20 to 57. The point from
             // R(7) is used twice, for the STS that Venus must exceed and for an SS test of its
             // own.
             return x.sex() == kMale && x.age() > 19 && x.age() < 58 && x.NK(kJupiter) > 0 && x.TU(kVenus) > 8 &&
                    x.SK(kVenus) > 0 && x.SS(kVenus) == "DOB" && x.TH(kVenus) > 1 && x.TH(kVenus) > x.STS(x.R(7)) &&
                    x.SS(x.R(7)) == "DOB" && x.SS(kMercury) == "DOB";
         },
         .to = channel_7, .text = "Связи с противоположным полом оказываются выгодными и в делах."},
        {.id = "JC32",
         .when = [](const Labels& x) {
             // Venus and Neptune each need TH above 1 as well as SS equal to DOB; Mercury needs
             // only the latter.
             return x.NA(kNeptune) > 60 && x.SS(kVenus) == "DOB" && x.TH(kVenus) > 1 && x.TH(kNeptune) > 1 &&
                    x.SS(kNeptune) == "DOB" && x.SS(kMercury) == "DOB";
         },
         .to = channel_9, .text = "Творческий период для людей искусства."},
        {.id = "JC33",
         .when = [](const Labels& x) {
             // Besides the age limit, Mercury carries most of the condition: a fixed NA bar of 80,
             // TH above its own STS, and SS equal to DOB.
             return x.age() < 30 && x.NA(kMercury) > 80 && x.SS(kUranus) == "DOB" && x.SS(kVenus) == "DOB" &&
                    x.TH(kMercury) > x.STS(kMercury) && x.SS(kMercury) == "DOB";
         },
         .to = channel_9, .text = "Учеба идет легче, приятнее и с вдохновением."},
        {.id = "JC34",
         .when = [](const Labels& x) {
             // TH of Jupiter must exceed both 1 and TT of Mercury, so the higher of the two is the
             // real bar: with TT at 1.4 a TH of 1.2 fails.
             return x.TH(kJupiter) > x.TT(kMercury) && x.NA(kVenus) > 75 && x.NA(kJupiter) > 70 && x.SS(kSaturn) == "DOB" &&
                    x.SS(kVenus) == "DOB" && x.TH(kJupiter) > 1 && x.SS(kMercury) == "DOB";
         },
         .to = channel_1, .text = "Растут шансы на увеличение доходов и прибыли благодаря помощи друзей и влиятельных людей."},
        {.id = "JC35",
         .when = [](const Labels& x) {
             // The only row in these tables that asks for POR. It therefore cannot hold together
             // with the rows that want DOB for SS of Venus, such as JC34, whose NA bar for Jupiter
             // is the same 70.
             return x.SA(kJupiter) > 6 && x.STS(kJupiter) > 1 && x.NA(kVenus) > 85 && x.NA(kJupiter) > 70 &&
                    x.SK(kSaturn) < x.SK(kVenus) && x.SS(kVenus) == "POR" && x.TH(kJupiter) > 1;
         },
         .to = channel_1, .text = "Склонность к чрезмерным тратам может позднее обернуться трудностями."},
        {.id = "JC36",
         .when = [](const Labels& x) {
             // In whole years the limits admit ages 17 to 48. JC37 names this row in inside, so
             // these limits matter for its text as well as this one.
             return x.age() < 49 && x.age() > 16 && x.NA(kVenus) > 99 && x.SU(kVenus) > 4 && x.SU(kMoon) > 7 &&
                    x.SS(kVenus) == "DOB" && x.SS(kNeptune) == "DOB" && x.SPS(kVenus) == "DOB";
         },
         .to = channel_7, .text = "Любовная жизнь налаживается благодаря встрече или лучшему взаимопониманию."},
        {.id = "JC37", .inside = "JC36",
         .when = [](const Labels& x) { return std::abs(x.SK(x.SR(5))) > 6 || x.SSU(x.R(5)) > 6; },
         .to = channel_7, .text = "Успех в искусствах или любви. Расцвет чувств."},
        {.id = "JC38",
         .when = [](const Labels& x) {
             // Jupiter and Venus are both held against TT of Saturn. With that at 1.5, TH values
             // of 1.8 and 1.4 fail because of the second.
             return x.SS(kVenus) == "DOB" && x.SU(kJupiter) > 8 && x.TH(kJupiter) > x.TT(kSaturn) &&
                    x.TH(kVenus) > x.TT(kSaturn) && x.SS(kMoon) == "DOB";
         },
         .to = channel_7, .text = "Вы проявляете к партнерам большую доброту и внимание."},
        {.id = "age", .when = [](const Labels& x) { return x.age() > 17 && x.age() < 40; }},
        {.id = "JC39", .inside = "age",
         .when = [](const Labels& x) {
             // The age range, 18 to 39 in whole years, comes from the outer age row; a change
             // there also affects JC40 and, through it, JC41.
             return x.sex() == kFemale && x.SU(kVenus) > 8 && x.SK(kVenus) > x.SK(kSaturn) && x.TH(kVenus) > 1 &&
                    x.SS(kNeptune) == "DOB";
         },
         .to = channel_7, .text = "Возможно знакомство или роман с иностранцем."},
        {.id = "JC40", .inside = "age",
         .when = [](const Labels& x) {
             // Either bracket is enough. With NA of Jupiter at 70 the first fails on its bar of
             // 75, but the second can still hold, provided TU of Jupiter exceeds TA of Saturn and
             // its SPS and SSU tests pass.
             return (x.SK(kMoon) > 4 && x.SK(kSaturn) > 3 && x.SPS(kVenus) == "DOB" && x.TU(kJupiter) > 2 &&
                     x.NA(kJupiter) > 75) ||
                    (x.NA(kJupiter) > 65 && x.SPS(kSaturn) == "DOB" && x.SSU(x.SR(7)) > 6 &&
                     x.TU(kJupiter) > x.TA(kSaturn) && x.SPS(kJupiter) == "DOB");
         },
         .to = channel_7, .text = "Используйте это время для объяснений, свадьбы, семейных торжеств."},
        {.id = "JC41", .inside = "JC40",
         .when = [](const Labels& x) {
             // Nested two deep, in JC40 and through it in age, yet it writes to channel_1 while
             // JC40 writes to channel_7. TU of Venus must pass both 8 and TA of Saturn: with TA at
             // 10, a TU of 9 is not enough.
             return x.SAP(kJupiter) > x.SAP(kPluto) && x.TU(kVenus) > 8 && x.TU(kVenus) > x.TA(kSaturn) &&
                    x.TU(kMoon) > 9 && x.SPS(kMoon) == "DOB";
         },
         .to = channel_1, .text = "Радостные события в доме и в домашнем хозяйстве."},
        {.id = "fortune",
         .when = [](const Labels& x) { return x.NK(kVenus) > 2 && x.TU(kJupiter) > x.TA(kSaturn) && x.SK(kJupiter) > 0; }},
        {.id = "JC42", .inside = "fortune",
         .when = [](const Labels& x) { return x.TU(kJupiter) > 9 && x.SSU(kJupiter) > x.SAF(kSaturn); },
         .to = channel_1, .text = "Комфорт, материальные блага и твердая почва под ногами."},
        {.id = "JC43", .inside = "fortune", .when = [](const Labels& x) { return x.fm() == kYearForecast && x.SPS(kVenus) == "DOB"; },
         .to = channel_9, .text = "Все складывается благоприятно для творчества, интереса к искусству, чувства природы и образного мышления."},
        {.id = "JC44", .inside = "JC43",
         .when = [](const Labels& x) {
             // Third level of a chain: this row names JC43, which names fortune. JC43 tests for
             // the year forecast, so the forecast mode is not tested again here.
             return x.TU(kNeptune) > 5 && x.TU(kVenus) > 7 && x.SK(kVenus) > 2 && x.SK(kNeptune) > 3 && x.TU(kNeptune) > 9;
         },
         .to = channel_9, .text = forecast_lines::kCreativeSuccess},
    }},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С МАРСОМ"},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С САТУРНОМ"},
}};
// clang-format on

// clang-format off
const PointTable kVenusConjunction{"transit_venus_conjunction_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С СОЛНЦЕМ", .rows = {
        {.id = "VC1",
         .when = [](const Labels& x) {
             // STS of Jupiter is the bar for two Jupiter values, SU and TH; with STS at 2, an SU
             // of 7 does not help if TH is 1.8. This is the only row of the Venus table, whose
             // other sections have just a heading.
             return x.TU(kVenus) > 8 && x.NK(kVenus) > 0 && x.SU(kJupiter) > x.STS(kJupiter) && x.SS(kJupiter) == "DOB" &&
                    x.SS(kSun) == "DOB" && x.TH(kJupiter) > x.STS(kJupiter) && x.SU(kVenus) > 7 &&
                    x.TH(kVenus) > x.STS(kVenus);
         },
         .to = channel_7, .text = "Возрастают Ваше обаяние и физическая привлекательность, помогая в контактах с противоположным полом, будь то начальство, подчиненные или деловые партнеры. Вы больше внимания уделяете одежде, имиджу и внешности, что может отвлекать от дел."},
    }},
    {.point = kMoon, .heading = " ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С ВЕНЕРОЙ"},
    {.point = kMars, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С МАРСОМ"},
    {.point = kJupiter, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = kSaturn, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С САТУРНОМ"},
}};
// clang-format on

}  // namespace

// The con9 loop behind this covers points 1 to 16 in every pass, which is why rows of this table
// can test cs85 and fm to tell day and year apart.
void transit_jupiter_conjunction_texts(Session& s) { kJupiterConjunction.run(s); }
// Its con9 loop is DayOnly, so on that path the pass is 0, and a row added here that asks for a
// year pass would not hold.
void transit_venus_conjunction_texts(Session& s) { kVenusConjunction.run(s); }
