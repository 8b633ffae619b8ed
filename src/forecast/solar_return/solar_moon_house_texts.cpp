// The solar Moon in the houses of the solar chart: three routines, one for
// houses I to V, one for VI and VII, one for VIII to XII, a case per house.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kMoonInHouses1To5{"moon_in_solar_houses_1_5_texts", {
    {.point = 1, .heading = "   ЛУНА В I ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The four string tests come first and && stops at the first that fails, so a chart
             // whose SS(kMercury) is "DOB" is rejected before any number is compared. The last
             // test sets two readings against each other instead of against a fixed limit:
             // NAF(kUranus) of 5 passes when SU(kMoon) is 4 and fails when it is 5, because the
             // comparison is strict.
             return x.SS(kMercury) == "POR" && x.SS(kMars) == "POR" && x.NS(kMoon) == "POR" && x.NS(kMercury) == "POR" &&
                    x.NAF(kUranus) > x.SU(kMoon);
         },
         .to = sol_1, .text = "Сильная раздражительность."},
        {.id = "2",
         .when = [](const Labels& x) {
             return x.NAF(kMercury) > 8 && x.NS(kMoon) == "POR" && x.NS(kMercury) == "POR" && x.NA(kMoon) > 55 &&
                    x.NAF(kUranus) > 2;
         },
         .to = sol_6, .text = "Вам мешает чувство беспокойства, нервозность, плохие предчувствия."},
        {.id = "3",
         .when = [](const Labels& x) {
             // R(6) is evaluated first and its result becomes the argument of NAF, so the last
             // test follows whatever R(6) gives for this chart while the others stay tied to
             // Saturn, the Moon and Mercury. The SK limits run downwards: -5 for Saturn passes, -4
             // itself does not, and the Moon needs any value below zero.
             return x.SK(kSaturn) < -4 && x.NAF(kSaturn) > 8 && x.SA(kMoon) > 5 && x.NS(kMercury) == "POR" &&
                    x.SK(kMoon) < 0 && x.NAF(x.R(6)) > 3;
         },
         .to = sol_6, .text = "Ухудшение здоровья, особенно у женщин, функциональные расстройства."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Sex and age are checked before the planets, so for a man, or for anyone aged 40 or
             // more, none of the later readings is consulted. Age 39 passes and 40 fails. The four
             // remaining limits must hold together; a high NA(kMoon) does not make up for a low
             // NSU(kJupiter).
             return x.sex() == kFemale && x.age() < 40 && x.NS(kVenus) == "DOB" && x.NA(kMoon) > 65 && x.NSU(kJupiter) > 5 &&
                    x.NK(kJupiter) > 3;
         },
         .to = sol_7, .text = "Год зачатия или родов."},
        {.id = "5",
         .when = [](const Labels& x) { return x.R(2) == 2 || x.R(10) == 2; }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) {
             // This row is tied to its parent by the string "5" in .inside, so the two ids have to
             // be changed together. Row 5 accepts R(2) or R(10) equal to 2; the extra demands here
             // are a man under 60, SS(kMoon) of "POR", and both TA and NAF of the Moon above 13.
             return x.TA(kMoon) > 13 && x.sex() == kMale && x.age() < 60 && x.SS(kMoon) == "POR" && x.NAF(kMoon) > 13;
         },
         .to = sol_7, .text = "Попадание 'под каблук', большое влияние женщины."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Unlike 5.1 just above, this row has no .inside, so it does not hang on row 5
             // although it also concerns men. It wants "DOB" for SS of the Moon, where 5.1 wants
             // "POR", so the two rows cannot both hold for one chart.
             return x.sex() == kMale && x.TU(kVenus) > 8 && x.age() < 58 && x.SS(kMoon) == "DOB" && x.NSU(kVenus) > 7 &&
                    x.SS(kVenus) == "DOB" && x.SK(kVenus) > 3;
         },
         .to = sol_7, .text = "Если Вы не женаты - счастливая встреча с будущей избранницей."},
        {.id = "7",
         .when = [](const Labels& x) {
             // The row has neither .to nor .text; it is a bare condition that 7.1 names through
             // .inside. The two windows are open intervals and their lower edges differ in margin:
             // 56.5 passes the one around 60, while 116.5 misses the one around 120, which starts
             // above 117.
             return (d(x, kSun) > 117 && d(x, kSun) < 123) || (d(x, kSun) > 56 && d(x, kSun) < 63);
         }},
        {.id = "7.1", .inside = "7",
         .when = [](const Labels& x) { return x.TU(kJupiter) > 7 && x.TU(kMars) > x.TA(kSaturn); },
         .to = sol_1, .text = "Aвторитет и успех."},
        {.id = "8",
         .when = [](const Labels& x) { return x.age() > 16 && x.age() < 50; }},
        {.id = "8.1", .inside = "8",
         .when = [](const Labels& x) {
             // Values near 60 and near 120 both pass, and the edges do not: 63 fails, as does 124.
             // The row prints nothing itself. It sits between row 8, which limits age to more than
             // 16 and less than 50, and 8.1.1, which carries the text.
             return (d(x, kVenus) > 56 && d(x, kVenus) < 63) || (d(x, kVenus) > 116 && d(x, kVenus) < 124) ||
                    (d(x, kVenus) > 57 && d(x, kVenus) < 62.5);
         }},
        {.id = "8.1.1", .inside = "8.1",
         .when = [](const Labels& x) { return x.TA(kVenus) < 5 && x.TU(kVenus) > 8; },
         .to = sol_7, .text = "Год, счастливый для любви, общественных связей; благоприятен для планов вступления в брак и для занятий искусством."},
        {.id = "8.2", .inside = "8",
         .when = [](const Labels& x) { return tense(x, kVenus); }},
        {.id = "8.2.1", .inside = "8.2",
         .when = [](const Labels& x) { return x.TA(kVenus) > 11; },
         .to = sol_7, .text = "Pазочарование в любви, неустойчивость чувств. Опасность, исходящая от неосторожности в любовных делах."},
        {.id = "9",
         .when = [](const Labels& x) { return tense(x, kSaturn); }},
        {.id = "9.1", .inside = "9",
         .when = [](const Labels& x) { return x.SNAT() > x.SNST() && x.SS(kSaturn) == "POR" && x.TT(kSaturn) > 5; },
         .to = sol_1, .text = "Препятствия и задержки во всех начинаниях. Период застоя и препятствий в Ваших делах."},
        {.id = "10",
         .when = [](const Labels& x) { return tense(x, kUranus); }},
        {.id = "10.1", .inside = "10",
         .when = [](const Labels& x) {
             // Three readings must be strictly negative, so a zero in any of them stops the row,
             // and TA(kMercury) must also exceed 9. Note the mix of sources: SK is asked of the
             // Moon and Uranus but NK of Mercury, so copying the pattern to another row needs care
             // about which of the two is meant.
             return x.SK(kMoon) < 0 && x.NK(kMercury) < 0 && x.SK(kUranus) < 0 && x.TA(kMercury) > 9;
         },
         .to = sol_6, .text = "Hервозность."},
        {.id = "10.2", .inside = "10",
         .when = [](const Labels& x) { return x.SNAT() > x.SNST() && x.TS(kMoon) == "POR" && x.SPS(kMoon) == "POR"; },
         .to = sol_1, .text = "Hеожиданные неприятности в которых виноваты Вы сами."},
        {.id = "11",
         .when = [](const Labels& x) {
             return x.TU(kNeptune) > 3 && x.TU(kVenus) > 2 && x.NSU(kNeptune) > 7 && x.SAP(kNeptune) > 50;
         }},
        {.id = "11.1", .inside = "11",
         .when = [](const Labels& x) {
             // The parentheses make two independent ways in: three numeric limits together, or
             // harmonious() for Neptune alone. The abs() lets NK(kNeptune) count in either
             // direction, so -0.5 and 0.5 both pass and only values from -0.2 to 0.2 are turned
             // away.
             return (x.NA(kVenus) > 85 && x.TU(kNeptune) > 3 && std::abs(x.NK(kNeptune)) > 0.2) ||
                    harmonious(x, kNeptune);
         }},
        {.id = "11.1.1", .inside = "11.1",
         .when = [](const Labels& x) {
             // This is the third level of a chain: 11.1.1 names 11.1, which names 11. The two
             // upper rows carry no text, so the single sentence here stands for three conditions
             // stacked on each other, and loosening either upper row widens this one too.
             return x.SK(kNeptune) > 4 && x.NA(kUranus) > 45 && x.SU(kVenus) > 1 && x.SSU(kVenus) > 0;
         },
         .to = sol_9, .text = "Успешное проявление артистических или мистических способностей."},
        {.id = "12",
         .when = [](const Labels& x) { return x.SS(kMoon) == "POR" && x.SS(kMars) == "POR" && x.SS(kUranus) == "POR"; }},
        {.id = "12.1", .inside = "12",
         .when = [](const Labels& x) {
             // One match among eight tests is enough: for Mars, Saturn, Uranus or Pluto, either d
             // below 5 or tense(). The order matters only for how soon evaluation stops, since ||
             // returns at the first hit. Three texts, 12.1.1 to 12.1.3, hang on this row, so a
             // change here moves all of them.
             return d(x, kMars) < 5 || tense(x, kMars) || d(x, kSaturn) < 5 || tense(x, kSaturn) || d(x, kUranus) < 5 ||
                    tense(x, kUranus) || d(x, kPluto) < 5 || tense(x, kPluto);
         }},
        {.id = "12.1.1", .inside = "12.1",
         .when = [](const Labels& x) { return x.TA(kMars) > 7 && x.TA(kMercury) > 6; },
         .to = sol_1, .text = "Сильная раздражительность, мешает чувство беспокойства, нервозность, плохие предчувствия."},
        {.id = "12.1.2", .inside = "12.1",
         .when = [](const Labels& x) {
             // The siblings 12.1.1 to 12.1.3 test different readings and do not exclude one
             // another. This one is the strict one for Saturn: SA above 18 and TA above 19 must
             // come with negative SK and NK, so a chart with TA(kSaturn) of 19 fails however low
             // the other two are.
             return x.SA(kSaturn) > 18 && x.TA(kSaturn) > 19 && x.NK(kMoon) < 0 && x.SK(kSaturn) < 0 &&
                    x.NK(kSaturn) < 0;
         },
         .to = sol_6, .text = "Cерьезное расстройство здоровья."},
        {.id = "12.1.3", .inside = "12.1",
         .when = [](const Labels& x) {
             // SK must be below zero for both Saturn and the Moon before the three Mars limits
             // count. A chart with SAF(kMars) 8, TA(kMars) 9 and TT(kMars) 3 passes those limits,
             // and drops out again if SK(kMoon) is exactly 0.
             return x.SK(kSaturn) < 0 && x.SK(kMoon) < 0 && x.SAF(kMars) > 7 && x.TA(kMars) > 8 && x.TT(kMars) > 2;
         },
         .to = sol_6, .text = "Bоспалительные процессы."},
        {.id = "13",
         .when = [](const Labels& x) { return x.SAP(kMoon) > 75 && x.TU(kJupiter) > 7; },
         .to = sol_1, .text = "Тяга к перемене места жительства."},
        {.id = "14",
         .when = [](const Labels& x) { return x.sex() == kMale; }},
        {.id = "14.1", .inside = "14",
         .when = [](const Labels& x) { return x.SAP(kMoon) > 75; },
         .to = sol_7, .text = "Большое влияние женщин."},
        {.id = "14.2", .inside = "14",
         .when = [](const Labels& x) {
             // SAP(kVenus) is weighed against SAP(kSaturn), so the same Venus value can pass in
             // one chart and fail in another. In whole years the age range is 17 to 56. The
             // wording is the shared constant kLoveRelations from forecast_lines, so rewording it
             // is done there and reaches every other user of the constant.
             return x.TU(kVenus) > 9 && x.SAP(kVenus) > x.SAP(kSaturn) && x.TU(kVenus) > 8 && x.age() > 16 &&
                    x.age() < 57 && x.SU(kVenus) > 7;
         },
         .to = sol_7, .text = forecast_lines::kLoveRelations},
    }},
    {.point = 2, .heading = "   ЛУНА ВО II ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two comparisons here have no fixed limit: the mutable weight must exceed the fixed
             // weight, and TA(kSaturn) must exceed TU(kJupiter). A tie fails both kinds. With
             // Saturn at 7 and Jupiter at 6 the last test holds; with both at 7 it does not.
             return x.SK(kMoon) < 0 && x.NS(kMoon) == "POR" && x.cross_mutable_weight() > x.cross_fixed_weight() &&
                    x.NS(x.R(2)) == "POR" && x.TA(kMoon) > 6 && x.TA(kSaturn) > x.TU(kJupiter);
         },
         .to = sol_2, .text = "Kолебания в денежных делах. Доходы не регулярны и не существенны."},
        {.id = "2",
         .when = [](const Labels& x) {
             // All nine tests have to hold, which keeps this heavy warning rare compared with a
             // row of two or three. The last two are relative: SA(kSaturn) against SU(kJupiter),
             // and SA(kMercury) against SU of whatever R(2) returns, so they can fail even when
             // the fixed limits before them are well exceeded.
             return x.TA(kJupiter) > 9 && x.TA(kMars) > 9 && x.TT(kMercury) > 3 && x.TT(kNeptune) > 3 &&
                    x.NS(kMoon) == "POR" && x.NS(x.R(2)) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.SA(kSaturn) > x.SU(kJupiter) && x.SA(kMercury) > x.SU(x.R(2));
         },
         .to = sol_2, .text = "Cерьезныe потери, убытки, кражи."},
        {.id = "3",
         .when = [](const Labels& x) {
             return x.SAP(kJupiter) > 65 && x.TA(kMars) > 13 && x.NS(x.R(2)) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.SA(kMars) > 8 && x.SA(kJupiter) > 8;
         },
         .to = sol_2, .text = "Усиливается тенденция к растратам, непомерным требованиям к заработку."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The SPS condition binds to Mars only. Saturn, Uranus and Pluto pass on d below 5
             // alone. Mars, Saturn and Uranus go through tense(), while Pluto has its windows
             // written out here: 87 to 93, above 177, and 44 to 46. A change inside tense()
             // therefore does not reach the Pluto part of this row.
             return (d(x, kMars) < 5 && x.SPS(kMars) == "POR") || tense(x, kMars) || d(x, kSaturn) < 5 ||
                    tense(x, kSaturn) || d(x, kUranus) < 5 || tense(x, kUranus) || d(x, kPluto) < 5 || (d(x, kPluto) > 87 &&
                    d(x, kPluto) < 93) || d(x, kPluto) > 177 || (d(x, kPluto) > 44 && d(x, kPluto) < 46);
         }},
        {.id = "4.1", .inside = "4",
         .when = [](const Labels& x) {
             return x.SK(kVenus) < 0 && x.NS(kMoon) == "POR" && x.NS(kMercury) == "POR" && x.SA(kMars) > 0 &&
                    x.SA(kPluto) > 6;
         },
         .to = sol_7, .text = "Вы склонны совершать необдуманные поступки, заводить нежелательные связи."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Row 9 of this house has almost the same wording but goes to sol_6 and is much
             // looser, asking NK(kSaturn) below -2 where this one asks below -5. When this row
             // holds, row 9 lacks only SS(kMoon) of "POR", so both sections can receive the
             // sentence in one reading.
             return x.SK(kSaturn) < 0 && x.NS(x.R(6)) == "POR" && x.NAF(kSaturn) > 13 && x.NK(kSaturn) < -5 &&
                    x.SS(kSaturn) == "POR" && x.SA(kSaturn) > x.SU(kVenus);
         },
         .to = sol_1, .text = "Периоды лени, апатии, депрессии, снижения активности."},
        {.id = "6",
         .when = [](const Labels& x) {
             // TU(kJupiter) has to clear two bars, 8 and TA(kSaturn), so the higher one decides.
             // With TA(kSaturn) at 6 a value of 8.5 is enough; with TA(kSaturn) at 10 it is not.
             // NSU of R(2) is likewise measured against NAF(kSaturn), and three "DOB" tests must
             // hold as well.
             return x.TU(kJupiter) > 8 && x.TU(kJupiter) > x.TA(kSaturn) && x.NSU(x.R(2)) > x.NAF(kSaturn) &&
                    x.TS(kMoon) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kJupiter) == "DOB";
         },
         .to = sol_2, .text = "Удачное претворение в жизнь финансовых проектов. Увеличиваются прибыли."},
        {.id = "7",
         .when = [](const Labels& x) {
             return x.SAP(kPluto) > x.SAP(kSaturn) && x.TA(kJupiter) > 7 && x.SA(kMoon) > 15;
         },
         .to = sol_2, .text = "Период, связанный с переменами. Наблюдаются то прибыли, то потери."},
        {.id = "8",
         .when = [](const Labels& x) {
             // Four limits on Jupiter and the Moon decide the favourable change. Rows 7 and 8 do
             // not exclude each other: row 7 looks at TA(kJupiter) and SA(kMoon), this one at
             // TU(kJupiter) and three other Moon readings, so a chart may get the line about ups
             // and downs as well as this one.
             return x.TU(kJupiter) > 8 && x.TU(kMoon) > 8 && x.SSU(kMoon) > 9 && x.SK(kMoon) > 5;
         },
         .to = sol_2, .text = "Благоприятная перемена в доходной части бюджета."},
        {.id = "9",
         .when = [](const Labels& x) {
             return x.NK(kSaturn) < -2 && x.SS(kMoon) == "POR" && x.SS(kSaturn) == "POR" && x.SK(kSaturn) < 0;
         },
         .to = sol_6, .text = "Вы испытываете периоды лени, апатии, депрессий, снижения активности."},
    }},
    {.point = 3, .heading = "   ЛУНА В III ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.R(3) == 10; },
         .to = sol_1, .text = "Изменения в круге общения, изменения в судьбе людей, близко связанных с Вами."},
    }},
    {.point = 4, .heading = "   ЛУНА В IV ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SPS(x.R(4)) == "DOB" || x.SPS(kMoon) == "DOB" || x.EDS(x.CR(4)) > 0; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // R(4) is evaluated afresh for each of the four tests that use it, and its result
             // goes in as the argument just as kMoon does. cosmic_status() is compared with its
             // sign here, so -10 fails, unlike in the house 5 rows that wrap it in abs().
             return x.SK(x.R(4)) > 0 && x.TS(kMoon) == "DOB" && x.TS(x.R(4)) == "DOB" && x.SPS(kMoon) == "DOB" &&
                    x.SAP(x.R(4)) > 70 && x.cosmic_status(x.R(4)) > 9;
         },
         .to = sol_1, .text = "Удовлетворяющая Bac перемена места жительства."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row demands SPS(kMoon) of "POR" and 1.1 demands "DOB", so the satisfying move
             // and the difficult one cannot both be reported. It has no parent, which means the
             // three-way test in row 1 does not affect it.
             return x.TA(x.R(4)) > 13 && x.TA(kSaturn) > 8 && x.TA(kMoon) > 7 && x.SAF(kMoon) > 19 &&
                    x.SPS(kMoon) == "POR";
         },
         .to = sol_1, .text = "Препятствия на пути реализации планов по перемене места жительства или переезд, сопряженный с трудностями."},
        {.id = "3",
         .when = [](const Labels& x) { return x.SAP(kMoon) > 60 && x.SAP(x.R(4)) > 65 && x.TA(x.R(4)) > 9; },
         .to = sol_1, .text = "Перемены места жительства, временное или дискретное проживание в другом доме."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Three of the five tests are comparisons with Saturn, so there is no fixed minimum
             // for TU of R(4) or for SK(kMercury). Since SK can be negative, TU of 0 already beats
             // SK(kSaturn) of -1. The two SAP limits of 65 are what keep weak charts out.
             return x.SAP(kMoon) > 65 && x.SAP(x.R(4)) > 65 && x.TU(x.R(4)) > x.SK(kSaturn) &&
                    x.SAP(kMercury) > x.SAP(kSaturn) && x.SK(kMercury) > x.SK(kSaturn);
         },
         .to = sol_1, .text = "Тяга к переездам."},
        {.id = "5",
         .when = [](const Labels& x) { return x.NS(x.R(4)) == "POR" && x.SAP(kMoon) > 65 && x.TU(kJupiter) > 6; },
         .to = sol_1, .text = "Bac занимают проблемы приобретения имущества, конфликты из-за права собственности и наследства."},
        {.id = "6",
         .when = [](const Labels& x) {
             return (x.SPS(kSaturn) == "DOB" && x.SPS(kMoon) == "DOB" && d(x, kMercury) > 117 && d(x, kMercury) < 123) ||
                    (d(x, kMercury) > 57 && d(x, kMercury) < 63);
         }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) { return x.TA(x.R(4)) < 3 && x.TU(x.R(4)) > 7; },
         .to = sol_1, .text = "Благоприятная перемена места жительства. Взаимопонимание с родителями супруга. Есть возможность провести сделки с недвижимостью."},
        {.id = "7",
         .when = [](const Labels& x) { return tense(x, kMercury) || (d(x, kMercury) < 4 && x.SPS(kMercury) == "POR"); }},
        {.id = "7.1", .inside = "7",
         .when = [](const Labels& x) { return x.TT(kMars) > 4 && x.TA(kJupiter) > 8 && x.SS(kMars) == "POR"; },
         .to = sol_1, .text = "Имущественные споры."},
        {.id = "7.2", .inside = "7",
         .when = [](const Labels& x) {
             // The TA(kSaturn) against TU(kJupiter) comparison recurs through these tables and is
             // strict, so equal values do not count. Here it is joined by TA of R(4) above 8 and
             // by "POR" in SPS for both R(4) and the Moon; one "DOB" among them is enough to drop
             // the warning.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.TA(x.R(4)) > 8 && x.SPS(x.R(4)) == "POR" &&
                    x.SPS(kMoon) == "POR";
         },
         .to = sol_1, .text = "Hужно избегать перемен. Неправильная установка в управлении недвижимостью."},
        {.id = "7.3", .inside = "7",
         .when = [](const Labels& x) {
             // Eight conditions have to agree, with age below 58 checked first. 7.3 shares its
             // parent with 7.1 and 7.2 but not their tests, so the three may appear in any
             // combination. Its demand on R(4) is sharper than in 7.2: TA must exceed 13 there,
             // not 8.
             return x.age() < 58 && x.TA(kSaturn) > 8 && x.SK(kMoon) < 0 && x.SK(kSaturn) < 0 && x.TA(x.R(4)) > 13 &&
                    x.SA(kMoon) > 8 && x.TT(kSaturn) > 4 && x.SAF(kMoon) > 5;
         },
         .to = sol_1, .text = "Депрессии, болезни родителей."},
        {.id = "8",
         .when = [](const Labels& x) {
             // Either tense() for Mars suffices alone, or d below 3 together with two "POR"
             // readings, one for Mars and one for Mercury. The limit of 3 is tighter than the 5
             // used for Saturn in row 11. Four direct children, 8.1 to 8.4, depend on this result.
             return tense(x, kMars) || (d(x, kMars) < 3 && x.SPS(kMars) == "POR" && x.TS(kMercury) == "POR");
         }},
        {.id = "8.1", .inside = "8",
         .when = [](const Labels& x) {
             // The SK limit is below 1, not below 0, so a neutral or slightly positive Mercury
             // still qualifies: 0.5 passes and 1 fails. The two "POR" tests and TT above 2 then
             // carry the weight of the condition.
             return x.SK(kMercury) < 1 && x.SPS(kMercury) == "POR" && x.SS(kMercury) == "POR" && x.TT(kMercury) > 2;
         },
         .to = sol_1, .text = "Cтолкновения с родственниками."},
        {.id = "8.2", .inside = "8",
         .when = [](const Labels& x) {
             // This row has its own text and is also the parent of 8.2.1, which adds the repair
             // costs and goes to sol_2 instead of sol_1. Narrowing the test here therefore removes
             // two sentences, in two different sections.
             return x.SS(kMars) == "POR" && x.SAP(kMars) > 65 && x.SAF(kMars) > 9 && x.SS(kSaturn) == "POR" &&
                    x.SPS(kSaturn) == "POR" && x.SS(kJupiter) == "POR";
         },
         .to = sol_1, .text = "Потеря недвижимости в связи с плохой организацией, с пожаром."},
        {.id = "8.2.1", .inside = "8.2",
         .when = [](const Labels& x) { return x.SK(x.R(4)) < -3 && x.SPS(kMoon) == "POR" && x.SPS(x.R(4)) == "POR"; },
         .to = sol_2, .text = "Расходы на восстановление недвижимости."},
        {.id = "8.3", .inside = "8",
         .when = [](const Labels& x) {
             // The row speaks of the father and is limited to men under 50; 8.4 below speaks of
             // the mother and is limited to women. The sex tests make the pair exclusive, so one
             // reading never gets both sentences, whatever the planets show.
             return x.age() < 50 && x.sex() == kMale && x.SPS(kSaturn) == "POR" && x.TA(kSun) > 9;
         },
         .to = sol_1, .text = "Опасность для отца ( деда, предка и т.п.)."},
        {.id = "8.4", .inside = "8",
         .when = [](const Labels& x) {
             return x.TA(kMoon) > 8 && x.SPS(kMoon) == "POR" && x.TS(kMoon) == "POR" && x.sex() == kFemale;
         },
         .to = sol_1, .text = "Опасность для матери."},
        {.id = "9",
         .when = [](const Labels& x) {
             // Four routes are joined by ||: 86 to 93, above 176, 44 to 46, or d below 2 with
             // SAF(kJupiter) over 15. The first three need nothing but the number, so 45 passes at
             // once, while 1.5 depends on the extra reading and 10 fails everywhere.
             return (d(x, kJupiter) > 86 && d(x, kJupiter) < 93) || d(x, kJupiter) > 176 || (d(x, kJupiter) > 44 &&
                    d(x, kJupiter) < 46) || (d(x, kJupiter) < 2 && x.SAF(kJupiter) > 15);
         }},
        {.id = "9.1", .inside = "9",
         .when = [](const Labels& x) {
             // Both R(4) and R(8) supply arguments here, one for SPS and the other for SK, so the
             // outcome varies with what they return as well as with the planets. The eight tests
             // are all required, and SK of R(8) at exactly 0 is already a refusal.
             return x.NAF(kJupiter) > 9 && x.SS(kSaturn) == "POR" && x.SPS(kSaturn) == "POR" && x.TT(kMars) > 6 &&
                    x.SA(kPluto) > 15 && x.SPS(x.R(4)) == "POR" && x.SK(x.R(8)) < 0 && x.SA(kJupiter) > 15;
         },
         .to = sol_1, .text = "Pасхищение имущества. Проигранный процесс о наследстве или недвижимости."},
        {.id = "10",
         .when = [](const Labels& x) { return harmonious(x, kSaturn); }},
        {.id = "10.1", .inside = "10",
         .when = [](const Labels& x) {
             return x.SPS(kJupiter) == "DOB" && x.SPS(kSaturn) == "DOB" && x.SPS(x.R(4)) == "DOB" && x.SK(x.R(4)) > 0;
         },
         .to = sol_1, .text = "Удачное распоряжение имуществом /землями, недвижимостью/. Приобретения надежны."},
        {.id = "11",
         .when = [](const Labels& x) { return tense(x, kSaturn) || d(x, kSaturn) < 5; }},
        {.id = "11.1", .inside = "11",
         .when = [](const Labels& x) {
             // The Saturn "POR" pair and three tests on R(4) must agree, among them SA above 18.
             // The sentence is the constant kLossOfRealEstate in forecast_lines, not a literal as
             // in the neighbouring rows, so its wording cannot be edited in this table.
             return x.SS(kSaturn) == "POR" && x.SPS(kSaturn) == "POR" && x.SA(x.R(4)) > 18 && x.SK(x.R(4)) < 0 &&
                    x.SPS(x.R(4)) == "POR";
         },
         .to = sol_1, .text = forecast_lines::kLossOfRealEstate},
        {.id = "12",
         .when = [](const Labels& x) {
             return (d(x, kUranus) > 116 && d(x, kUranus) < 123) || (d(x, kUranus) > 57 && d(x, kUranus) < 63);
         }},
        {.id = "12.1", .inside = "12",
         .when = [](const Labels& x) {
             // The last test adds TU and TA of Uranus, so it measures their total and not which
             // one dominates: 5 and 4 give 9 and pass, 8 and 0 give 8 and fail. A chart with both
             // moderately high can thus qualify where neither alone would.
             return x.NA(kUranus) > 45 && x.SK(x.R(4)) > 0 && x.TU(x.R(4)) > 8 && x.TU(kUranus) + x.TA(kUranus) > 8;
         },
         .to = sol_1, .text = "Oчень быстрая перемена места жительства. Новое окружение."},
        {.id = "12.2", .inside = "12",
         .when = [](const Labels& x) {
             return x.SK(kUranus) < 0 && x.SK(kSaturn) < 0 && x.TA(x.R(8)) > 9 && x.SK(kMercury) < -3 &&
                    x.SAF(kMercury) > 7;
         },
         .to = sol_1, .text = "Осложнения с родственниками и и в связи с возникшими вопросами о наследстве."},
        {.id = "13",
         .when = [](const Labels& x) { return tense(x, kUranus) || (d(x, kUranus) < 4 && x.SAF(kUranus) > 6); }},
        {.id = "13.1", .inside = "13",
         .when = [](const Labels& x) {
             return x.TA(x.R(4)) > 9 && x.SAF(x.R(4)) > 5 && x.SS(x.R(4)) == "POR" && x.SPS(kSaturn) == "POR" &&
                    x.SK(x.R(4)) < 0;
         },
         .to = sol_1, .text = "Перемена места жительства в условиях, осложненных большими неприятностями."},
        {.id = "13.2", .inside = "13",
         .when = [](const Labels& x) {
             // The row prints its own line and is the parent of 13.2.1 as well. That child adds
             // three tests on Saturn and the Moon and warns of danger to a parent, so a tighter
             // Mercury or R(4) limit here would also silence that warning.
             return x.SS(kMercury) == "POR" && x.TA(x.R(4)) > 8 && x.SK(x.R(4)) < -3 && x.SPS(kMercury) == "POR";
         },
         .to = sol_1, .text = "Bремя, неблагоприятное для перемены мест. Ссоры с родственниками из-за имущества."},
        {.id = "13.2.1", .inside = "13.2",
         .when = [](const Labels& x) { return x.SK(kSaturn) < -3 && x.SK(kMoon) < 0 && x.SPS(kMoon) == "POR"; },
         .to = sol_1, .text = "Неожиданная опасность для отца или матери."},
        {.id = "14",
         .when = [](const Labels& x) { return harmonious(x, kNeptune) || (d(x, kNeptune) < 6 && x.TU(kMoon) > 6); }},
        {.id = "14.1", .inside = "14",
         .when = [](const Labels& x) {
             // Most limits are deliberately low in number terms, above 0 or 1 for three of them,
             // so the real filter is SAP of R(4) over 75. R(4) feeds three tests here; a chart
             // where SK(kMoon) is 2 still fails if SK of R(4) is 1.
             return x.SK(kMoon) > 0 && x.SK(x.R(4)) > 1 && x.TU(kJupiter) > 0 && x.TU(x.R(4)) > 3 &&
                    x.SAP(x.R(4)) > 75;
         },
         .to = sol_1, .text = "Прибыль, полученная через недвижимость, продажу или приобретение собственности."},
        {.id = "15",
         .when = [](const Labels& x) { return tense(x, kNeptune) || (d(x, kNeptune) < 4 && x.SAF(kNeptune) > 6); }},
        {.id = "15.1", .inside = "15",
         .when = [](const Labels& x) {
             return x.SK(x.R(4)) < -2 && x.SK(kMoon) < -3 && x.TA(kMoon) > 8 && x.TA(kSaturn) > 8;
         },
         .to = sol_1, .text = "Осложнения в отношениях с родителями."},
        {.id = "15.2", .inside = "15",
         .when = [](const Labels& x) {
             // TU of R(4) has a ceiling, below 4, while TA of the same argument has a floor, above
             // 7, so the row looks for a gap between the two: 3 and 8 pass, 5 and 8 do not. SK
             // must be negative for both R(4) and Saturn.
             return x.SAF(x.R(4)) > 6 && x.SAF(kSaturn) > 5 && x.TU(x.R(4)) < 4 && x.TA(x.R(4)) > 7 &&
                    x.SK(x.R(4)) < 0 && x.SK(kSaturn) < 0 && x.TA(kSaturn) > x.TU(kJupiter);
         },
         .to = sol_1, .text = "Период, неблагоприятный для операции по приобретению или продаже недвижимости."},
        {.id = "16",
         .when = [](const Labels& x) {
             // The windows are written out instead of calling tense(), so changes there leave this
             // row alone. 90, 178 and 45 each pass unaided. Below 5, d counts only when
             // SAF(kPluto) is above 7. Three texts, 16.1 to 16.3, are attached to this row.
             return (d(x, kPluto) > 87 && d(x, kPluto) < 93) || d(x, kPluto) > 177 || (d(x, kPluto) > 44 &&
                    d(x, kPluto) < 46) || (d(x, kPluto) < 5 && x.SAF(kPluto) > 7);
         }},
        {.id = "16.1", .inside = "16",
         .when = [](const Labels& x) {
             // TU and TA of R(4) are summed, so any split that totals more than 9 will do, such as
             // 5 and 5 or 1 and 9. The two SAP limits differ slightly, 55 for Pluto and 50 for the
             // Moon, and both are exclusive.
             return x.TU(x.R(4)) + x.TA(x.R(4)) > 9 && x.SAP(kPluto) > 55 && x.SAP(kMoon) > 50;
         },
         .to = sol_1, .text = "Перемены места жительства, временное или дискретное проживание в другом доме. Тянет к переездам."},
        {.id = "16.2", .inside = "16",
         .when = [](const Labels& x) {
             return x.SK(kMoon) < 0 && x.SPS(kMoon) == "POR" && x.SS(kMoon) == "POR" && x.SPS(kMercury) == "POR";
         },
         .to = sol_1, .text = "Переживаниями из-за имущества, бытовых вопросов, семейных дел, отношений с родителями и другими родственниками."},
        {.id = "16.3", .inside = "16",
         .when = [](const Labels& x) {
             return x.SAP(kPluto) > 75 && x.SA(kPluto) > 7 && x.TT(kMars) > x.TH(kJupiter) && x.SPS(kMercury) == "POR" &&
                    x.SA(x.R(8)) > 8 && x.SAF(x.R(8)) > 7;
         },
         .to = sol_1, .text = "Занимают проблемы приобретения имущества, конфликты из-за права собственности и наследства."},
    }},
    {.point = 5, .heading = "  ЛУНА В V ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.age() < 40 && x.sex() == kFemale; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // SPM(kMars) above 8 is enough alone; otherwise three Venus and Mars tests must hold
             // together. Venus and Mars enter by abs(), Saturn with its sign: -7 for Venus beats 5
             // for Saturn, and any negative Saturn value is beaten even by 0.
             return x.SPM(kMars) > 8 || (x.SSU(kVenus) > 4 &&
                    std::abs(x.cosmic_status(kVenus)) > x.cosmic_status(kSaturn) &&
                    std::abs(x.cosmic_status(kMars)) > x.cosmic_status(kSaturn));
         },
         .to = sol_7, .text = "Повышается потребность в чувственных отношениях, эротике, но одновременно Вы ищете у любимого человека надежности, защиты и заботы."},
        {.id = "2",
         .when = [](const Labels& x) {
             return x.age() < 40 && x.NAF(kVenus) > 9 && x.SS(kVenus) == "POR" && x.NS(kMoon) == "POR" &&
                    x.SA(kNeptune) > x.SU(kMoon);
         },
         .to = sol_7, .text = "Измены, окончание одних отношений и установление новой, более перспективной связи."},
        {.id = "3",
         .when = [](const Labels& x) {
             return x.R(5) == 2 || x.R(5) == 4 || (inside_forward_arc(x.solar_cusps(3), x.solar_cusps(4), x.SP(kMoon)) &&
                    x.R(5) == 5) || (inside_forward_arc(x.solar_cusps(9), x.solar_cusps(10), x.SP(kMoon)));
         }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) { return x.SAN() != 6 && x.SPS(kSaturn) == "DOB" && x.SA(kSaturn) < 2; }},
        {.id = "3.1.1", .inside = "3.1",
         .when = [](const Labels& x) {
             // The four excluded numbers are joined with &&, because the sign must differ from all
             // of them; with || the test would hold for any sign. For example 5 fails at the
             // second comparison, while 4 gets through all four.
             return solar_moon_sign(x) != 2 && solar_moon_sign(x) != 5 && solar_moon_sign(x) != 8 &&
                    solar_moon_sign(x) != 11;
         }},
        {.id = "3.1.1.1", .inside = "3.1.1",
         .when = [](const Labels& x) {
             return (x.R(5) == 2 && x.NS(x.R(2)) == "DOB" && x.SK(kJupiter) > 3 && x.NS(kMoon) == "DOB" &&
                    x.NS(kJupiter) == "DOB") || (x.SK(kJupiter) > 0 && x.NS(x.R(2)) == "DOB" && x.NS(kMoon) == "DOB" &&
                    x.NS(kJupiter) == "DOB");
         },
         .to = sol_1, .text = "Предстоят многочисленные приятные путешествия."},
        {.id = "4",
         .when = [](const Labels& x) {
             // TU(kJupiter) has to beat TA(kSaturn), so Saturn sets the bar for each chart. The
             // four "DOB" tests cover three different readers, SPS for Saturn, SS for Venus and NS
             // for the Moon and the Sun, and a "POR" in one of them ends the check.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.SK(kMercury) > 2 && x.SPS(kSaturn) == "DOB" && x.age() < 60 &&
                    x.NSU(kVenus) > 9 && x.SS(kVenus) == "DOB" && x.NS(kMoon) == "DOB" && x.NS(kSun) == "DOB";
         },
         .to = sol_9, .text = "Благоприятное положение планет для биржевых спекуляций, азартных игр и выигрышей в лотерею."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The row shares three "DOB" tests and the Venus reading with row 4 above but accepts
             // NSU(kVenus) above 7 where row 4 asks above 9. With 8 this row can hold and row 4
             // cannot. SPS here is asked of whatever R(5) returns.
             return x.sex() == kFemale && x.SPS(x.R(5)) == "DOB" && x.NK(kJupiter) > 2 && x.age() < 35 && x.NSU(kVenus) > 7 &&
                    x.SS(kVenus) == "DOB" && x.NS(kMoon) == "DOB" && x.NS(kSun) == "DOB";
         },
         .to = sol_7, .text = "Положение планет благоприятствует зачатию."},
        {.id = "6",
         .when = [](const Labels& x) { return x.life_score_children() > x.life_score_children_troubles(); }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) {
             // Two separate profiles are joined by ||. The first is for women and needs
             // NK(kJupiter) below -1, the second needs it above 2 and an age below 35, so one
             // chart cannot match both: -3 can fit only the first, 3 only the second, and 0 fits
             // neither.
             return (x.sex() == kFemale && std::abs(x.SK(x.R(5))) > 5 && x.TA(kMars) > 5 && x.TMN(kJupiter) > 0 &&
                    x.SAF(kJupiter) > 1 && x.NA(kJupiter) > 75 && x.NK(kJupiter) < -1 && x.TA(kJupiter) > 0 &&
                    x.SPS(kJupiter) == "POR") || (x.NK(kJupiter) > 2 && x.age() < 35 && x.NSU(kVenus) > 3 &&
                    x.SS(kMoon) == "DOB" && x.SU(kMoon) > 6);
         }},
        {.id = "6.1.1", .inside = "6.1",
         .when = [](const Labels& x) { return x.TA(kJupiter) > 0 && x.STS(kSaturn) > 0; },
         .to = sol_7, .text = "Трудная беременность. Заботы, связанные с детьми."},
        {.id = "6.1.1.1", .inside = "6.1.1",
         .when = [](const Labels& x) { return x.TA(x.R(5)) > 8 && x.STS(kUranus) > 1.5; },
         .to = sol_6, .text = "Завершение беременности (роды) опасно для Bac."},
        {.id = "6.2", .inside = "6",
         .when = [](const Labels& x) { return x.NA(kVenus) > 85; }},
        {.id = "6.2.1", .inside = "6.2",
         .when = [](const Labels& x) {
             // The second route opens only when CR(5) is 6, and then needs just two readings:
             // TU(kJupiter) above 6 and STS(kVenus) below 1. The first route has no CR test but
             // demands many limits together. abs() lets NK of R(5) count whether it is below -3 or
             // above 3.
             return (x.TU(x.R(5)) > 6.5 && x.TU(kJupiter) > 3 && x.NSU(kJupiter) > 1.8 && x.NA(kJupiter) > 50 &&
                    x.TU(kVenus) > 9 && x.TU(x.R(5)) > 2 && std::abs(x.NK(x.R(5))) > 3 && x.TU(kMoon) > 7) || (x.CR(5) == 6 &&
                    x.TU(kJupiter) > 6 && x.STS(kVenus) < 1);
         },
         .to = sol_1, .text = "Год рождения ребенка."},
        {.id = "7",
         .when = [](const Labels& x) { return x.age() < 58 && x.age() > 17; }},
        {.id = "7.1", .inside = "7",
         .when = [](const Labels& x) {
             // SAP(kSaturn) has an upper limit here: 79 passes and 80 fails, however strong Venus
             // and Mars are. The second alternative drops every SAP test and asks only TU(kVenus)
             // above 7 and NA(kMars) above NA(kSaturn), so a chart blocked by Saturn in the first
             // can still qualify.
             return (x.SAP(kVenus) > 75 && x.SAP(kMars) > 55 && x.SAP(kSaturn) < 80 && x.TU(kMars) > 3.5 &&
                    x.SSU(kVenus) > 4) || (x.TU(kVenus) > 7 && x.NA(kMars) > x.NA(kSaturn));
         },
         .to = sol_7, .text = "Новое чувство."},
        {.id = "8",
         .when = [](const Labels& x) { return x.TA(kVenus) > 2 && x.SAF(kVenus) > 13 && x.SK(kMoon) < -4; },
         .to = sol_7, .text = "Неприятности, обусловленные любовными связями."},
        {.id = "9",
         .when = [](const Labels& x) { return harmonious(x, kSun); }},
        {.id = "9.1", .inside = "9",
         .when = [](const Labels& x) {
             // In whole years the age range is 18 to 53. SAP(kVenus) is measured against
             // SAP(kSaturn), so there is no fixed minimum, but TU(kVenus) must exceed 8 in any
             // case. Both SS and SPS of Venus have to be "DOB", one of them is not enough.
             return x.age() > 17 && x.age() < 54 && x.SAP(kVenus) > x.SAP(kSaturn) && x.SS(kVenus) == "DOB" &&
                    x.SPS(kVenus) == "DOB" && x.TU(kVenus) > 8;
         },
         .to = sol_7, .text = "Удовлетворение чувственных влечений."},
        {.id = "10",
         .when = [](const Labels& x) { return harmonious(x, kMercury); }},
        {.id = "10.1", .inside = "10",
         .when = [](const Labels& x) { return x.TU(kJupiter) > x.TA(kSaturn); },
         .to = sol_2, .text = "Реализуемость финансовых спекуляций, если Вы будете ими заниматься."},
        {.id = "11",
         .when = [](const Labels& x) {
             // Five routes are joined by ||. The windows 99 to 101, 87 to 93 and 44 to 46, and
             // anything above 175, pass by number alone, so 100 and 90 both hold but 96 does not.
             // Below 5, SPS(kMercury) must also be "POR".
             return (d(x, kMercury) > 99 && d(x, kMercury) < 101) || (d(x, kMercury) > 87 && d(x, kMercury) < 93) ||
                    d(x, kMercury) > 175 || (d(x, kMercury) > 44 && d(x, kMercury) < 46) || (d(x, kMercury) < 5 &&
                    x.SPS(kMercury) == "POR");
         }},
        {.id = "11.1", .inside = "11",
         .when = [](const Labels& x) {
             // The two alternatives share no test: the first reads SK of the Moon and Venus and
             // SAF of Venus, the second reads SA of Jupiter and Venus and three "POR" strings. A
             // chart with SK(kMoon) of -5 misses the first, as the limit is strict, but may still
             // pass by the second.
             return (x.SK(kMoon) < -5 && x.SAF(kVenus) > 13 && x.SK(kVenus) < -4) || (x.SA(kJupiter) > 8 &&
                    x.SPS(kVenus) == "POR" && x.SA(kVenus) > 9 && x.SS(kMoon) == "POR" && x.SPS(kMoon) == "POR");
         },
         .to = sol_7, .text = "Pазочарования в привязанностях, причиной которых являются дети или друзья."},
        {.id = "11.2", .inside = "11",
         .when = [](const Labels& x) {
             return x.age() > 16 && x.age() < 57 && x.SPS(kMoon) == "POR" && x.SPS(kNeptune) == "POR";
         },
         .to = sol_7, .text = "Oбманы в любви."},
        {.id = "11.3", .inside = "11",
         .when = [](const Labels& x) {
             return x.SS(kJupiter) == "POR" && x.SPS(kMercury) == "POR" && x.SS(kMercury) == "POR";
         },
         .to = sol_2, .text = "Неудачные спекуляции."},
        {.id = "12",
         .when = [](const Labels& x) { return harmonious(x, kVenus); }},
        {.id = "12.1", .inside = "12",
         .when = [](const Labels& x) {
             return x.age() > 15 && x.age() < 58 && x.NK(kVenus) > 1 && x.SPS(kVenus) == "DOB" && x.NA(kVenus) > 85;
         },
         .to = sol_7, .text = "Bремя, благоприятное для любви, спекуляций, занятий искусством."},
        {.id = "12.2", .inside = "12",
         .when = [](const Labels& x) {
             // Three different things must agree: SPS(kMoon) of "DOB", a children score strictly
             // above the troubles score, and an age of 19 to 29 in whole years. Equal scores fail.
             // The row has no text; it opens the way to two sign tests, 12.2.1 and 12.2.1.1.
             return x.SPS(kMoon) == "DOB" && x.life_score_children() > x.life_score_children_troubles() &&
                    x.age() < 30 && x.age() > 18;
         }},
        {.id = "12.2.1", .inside = "12.2",
         .when = [](const Labels& x) {
             return solar_moon_sign(x) == 2 || solar_moon_sign(x) == 4 || solar_moon_sign(x) == 12;
         }},
        {.id = "12.2.1.1", .inside = "12.2.1",
         .when = [](const Labels& x) {
             // The same three numbers are tested for Venus as the parent tests for the Moon. The
             // signs need not match each other: Moon in 2 with Venus in 12 passes, Moon in 2 with
             // Venus in 3 does not. Both sets are listed separately, so a change to one has to be
             // repeated in the other if they are to stay alike.
             return solar_venus_sign(x) == 2 || solar_venus_sign(x) == 4 || solar_venus_sign(x) == 12;
         },
         .to = sol_7, .text = "Рождение потомства."},
        {.id = "13",
         .when = [](const Labels& x) {
             // The narrow window from 159 to 161 and tense() each pass without further demands.
             // Below 3, SPS(kVenus) has to be "POR" as well, so d of 2 with "DOB" is refused
             // unless tense() itself accepts it.
             return (d(x, kVenus) > 159 && d(x, kVenus) < 161) || tense(x, kVenus) || (d(x, kVenus) < 3 &&
                    x.SPS(kVenus) == "POR");
         }},
        {.id = "13.1", .inside = "13",
         .when = [](const Labels& x) { return x.SK(kVenus) < -6 && x.NK(kVenus) < -1.4 && x.TA(kUranus) > 9; },
         .to = sol_7, .text = "Hеустойчивые чувственные связи. Опасность осложнений, вызванных какой-то дурной связью."},
        {.id = "14",
         .when = [](const Labels& x) { return (d(x, kMars) > 159 && d(x, kMars) < 161) || harmonious(x, kMars); }},
        {.id = "14.1", .inside = "14",
         .when = [](const Labels& x) { return x.TU(kVenus) > x.TA(kSaturn) || x.SK(kLilith) > 6; },
         .to = sol_7, .text = "Hеблагоразумные связи, которые легко реализуются."},
        {.id = "15",
         .when = [](const Labels& x) { return tense(x, kMars) || (d(x, kMars) < 5 && x.SPS(kMars) == "POR"); }},
        {.id = "15.1", .inside = "15",
         .when = [](const Labels& x) { return x.TA(kVenus) > 9 && x.sex() == kFemale; },
         .to = sol_7, .text = "Период, очень неблагоприятный с точки зрения чувств."},
        {.id = "16",
         .when = [](const Labels& x) { return harmonious(x, kJupiter); }},
        {.id = "16.1", .inside = "16",
         .when = [](const Labels& x) { return x.TU(kJupiter) > 8 && x.NK(kJupiter) > 4 && x.SSU(kJupiter) > 8; },
         .to = sol_2, .text = "Прибыль, полученная через общественную деятельность (преподавание, банковское дело, театры)."},
        {.id = "16.2", .inside = "16",
         .when = [](const Labels& x) {
             return x.SK(kJupiter) > 4 && x.TU(kVenus) > 6 && x.TU(kJupiter) > x.TA(kSaturn) &&
                    x.NS(kJupiter) == "DOB";
         },
         .to = sol_7, .text = "Связь, дающая финансовую поддержку."},
        {.id = "17",
         .when = [](const Labels& x) {
             // Below 5, the extra test is relative: SAF(kSaturn) must exceed SSU(kJupiter). With 6
             // against 4 the row holds; with 6 against 6 it does not. tense() bypasses that
             // comparison, so Jupiter plays no part when it returns true.
             return tense(x, kSaturn) || (d(x, kSaturn) < 5 && x.SAF(kSaturn) > x.SSU(kJupiter));
         }},
        {.id = "17.1", .inside = "17",
         .when = [](const Labels& x) {
             // TA and TU of the same planet are compared, so what counts is which is larger for
             // Venus and not how large they are: 3 against 2 passes, 12 against 12 fails. The four
             // "POR" tests on the Moon and Venus are what make the row selective.
             return x.TA(kVenus) > x.TU(kVenus) && x.SPS(kMoon) == "POR" && x.SPS(kVenus) == "POR" &&
                    x.SS(kMoon) == "POR" && x.SS(kVenus) == "POR";
         },
         .to = sol_7, .text = "Препятствия в удовлетворении сердечных влечений."},
        {.id = "18",
         .when = [](const Labels& x) { return harmonious(x, kUranus); }},
        {.id = "18.1", .inside = "18",
         .when = [](const Labels& x) {
             return x.age() < 58 && x.SAP(kMars) > x.SAP(kSaturn) && x.SAP(kMoon) > 65 && x.SAP(kUranus) > 55 &&
                    x.SPS(kVenus) == "DOB" && x.SAP(kNeptune) > 45;
         },
         .to = sol_7, .text = "Hеожиданные для Bac, слишком поспешные и тайные чувственные связи."},
        {.id = "19",
         .when = [](const Labels& x) { return tense(x, kUranus) || (d(x, kUranus) < 4 && x.SAF(kUranus) > 6); }},
        {.id = "19.1", .inside = "19",
         .when = [](const Labels& x) {
             // The two SA limits differ, above 15 for Uranus and above 13 for Venus, while SK need
             // only be negative for both. The Moon enters solely through its two "POR" readings,
             // so no Moon number can rescue or block this row.
             return x.SS(kMoon) == "POR" && x.SK(kVenus) < 0 && x.SK(kUranus) < 0 && x.SPS(kVenus) == "POR" &&
                    x.SA(kUranus) > 15 && x.SA(kVenus) > 13 && x.SPS(kMoon) == "POR";
         },
         .to = sol_7, .text = "Bнезапные разрывы. Испытания, связанные с чувствами."},
        {.id = "19.2", .inside = "19",
         .when = [](const Labels& x) {
             // The comparison with 2 is inclusive, unlike the strict ones beside it: SK of SR(5)
             // at 2 or -2 already passes. The first alternative uses R(5) and the second SR(5);
             // the two calls are not interchangeable here. The second also leaves out the score
             // comparison.
             return (x.life_score_children() > x.life_score_children_troubles() && x.TA(x.R(5)) > 5 &&
                    x.TA(kJupiter) > 5) || (std::abs(x.SK(x.SR(5))) >= 2 && x.SAF(kJupiter) > 6);
         },
         .to = sol_1, .text = "Заботы о детях."},
        {.id = "19.3", .inside = "19",
         .when = [](const Labels& x) { return harmonious(x, kNeptune); }},
        {.id = "19.3.1", .inside = "19.3",
         .when = [](const Labels& x) {
             return x.age() > 15 && x.age() < 60 && x.TU(kVenus) > 5 && x.SAP(kNeptune) > x.SAP(kMars);
         },
         .to = sol_7, .text = "Чувственные, платонические встречи."},
        {.id = "19.4", .inside = "19",
         .when = [](const Labels& x) { return tense(x, kNeptune) || (d(x, kNeptune) < 4 && x.SAF(kNeptune) > 6); }},
        {.id = "19.4.1", .inside = "19.4",
         .when = [](const Labels& x) {
             return (x.age() > 15 && x.age() < 58 && x.SAP(kVenus) > x.SAP(kSaturn) && x.TA(kVenus) > 8 &&
                    x.SK(kVenus) < -2) || (x.TT(kVenus) > 4 && x.SK(kMars) < 0);
         },
         .to = sol_7, .text = "Неблагоразумие в чувствах. Препятствия в осуществлении чувственных влечений."},
        {.id = "19.5", .inside = "19",
         .when = [](const Labels& x) {
             return x.NSU(kVenus) > 7 && x.TU(x.R(5)) > 5 && x.SAP(kMars) > x.SAP(kSaturn) &&
                    x.SAP(kVenus) > x.SAP(kSaturn) && x.age() > 17 && x.age() < 58;
         },
         .to = sol_7, .text = "Повышается потребность в чувственных отношениях, эротике, но одновременно Вы ищете у любимого человека надежности, защиты и заботы."},
        {.id = "19.6", .inside = "19",
         .when = [](const Labels& x) {
             // Mars is treated more strictly than the others: d below 5 needs SAF(kMars) above 8
             // as well. For Saturn, Uranus and Pluto the same distance is enough, so 4 passes at
             // once for Saturn but not for Mars. tense() is accepted for all four.
             return (d(x, kMars) < 5 && x.SAF(kMars) > 8) || tense(x, kMars) || d(x, kSaturn) < 5 || tense(x, kSaturn) ||
                    d(x, kUranus) < 5 || tense(x, kUranus) || d(x, kPluto) < 5 || tense(x, kPluto);
         }},
        {.id = "19.6.1", .inside = "19.6",
         .when = [](const Labels& x) {
             // The SAP tests set an order: Mars above Venus, and Venus above both Saturn and 85.
             // Mars at 90, Venus at 87 and Saturn at 80 pass; swapping Mars and Venus fails. Mars
             // therefore ends up above 85 without having a limit of its own.
             return x.SAP(kVenus) > x.SAP(kSaturn) && x.age() > 18 && x.age() < 50 && x.SAP(kVenus) > 85 &&
                    x.TA(kVenus) > 8 && x.TU(kVenus) > 8 && x.SAP(kMars) > x.SAP(kVenus);
         },
         .to = sol_7, .text = "Измены, окончания одних отношений и установление новой, более перспективной связи."},
        {.id = "19.7", .inside = "19",
         .when = [](const Labels& x) {
             // The score comparison must favour children strictly, and the age range is 19 to 29
             // in whole years. R(5) supplies the argument for both SPS and SK, so those two tests
             // always look at the same one, while Jupiter has to be "DOB" in SS and in SPS.
             return x.SS(kJupiter) == "DOB" && x.age() > 18 && x.age() < 30 &&
                    x.life_score_children() > x.life_score_children_troubles() && x.SPS(kJupiter) == "DOB" &&
                    x.SPS(x.R(5)) == "DOB" && x.SK(x.R(5)) > 0;
         },
         .to = sol_1, .text = "Год рождения ребенка."},
        {.id = "20",
         .when = [](const Labels& x) { return x.SPS(kMoon) == "DOB"; }},
        {.id = "20.1", .inside = "20",
         .when = [](const Labels& x) {
             // The first alternative consists of numbers, mostly on SR(9), and ignores age. The
             // second has the age range, 17 to 44 in whole years, a comparison of SST() with
             // SAT(), and six "DOB" tests on Venus, Jupiter and R(5). Since || joins them, a
             // person of 60 can pass by the first only.
             return (x.benefic_points(kJupiter) > 11 && x.NSU(x.SR(9)) > 5 && x.SK(x.SR(9)) > 3 && x.SSU(x.SR(9)) > 8) ||
                    (x.NS(kVenus) == "DOB" && x.age() > 16 && x.age() < 45 && x.SS(x.R(5)) == "DOB" && x.SST() > x.SAT() &&
                    x.SPS(kJupiter) == "DOB" && x.SS(kJupiter) == "DOB" && x.SPS(kVenus) == "DOB" && x.SS(kVenus) == "DOB");
         },
         .to = sol_7, .text = "Успех у противоположного пола, популярность, на вхождение в высшее общество, светские развлечения, прежде всего увеселительные поездки."},
        {.id = "21",
         .when = [](const Labels& x) {
             return x.TA(kVenus) > 8 && x.SAF(kMoon) > 8 && x.SPS(kNeptune) == "POR" && x.SK(kJupiter) < -5;
         }},
        {.id = "21.1", .inside = "21",
         .when = [](const Labels& x) {
             // The children score must exceed the troubles score and the age must be over 30,
             // before four Jupiter and Mars readings are looked at. TT(kMars) has no fixed limit
             // but must beat TH(kJupiter). The parent row 21 separately requires SK(kJupiter)
             // below -5.
             return x.life_score_children() > x.life_score_children_troubles() && x.age() > 30 && x.SAF(kJupiter) > 6 &&
                    x.TT(kMars) > x.TH(kJupiter) && x.TA(kJupiter) > 8 && x.SK(kJupiter) < -4;
         },
         .to = sol_1, .text = "Cсоры с детьми и их неприятности."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kMoonInHouses6To7{"moon_in_solar_houses_6_7_texts", {
    {.point = 6, .heading = "  ЛУНА В VI ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // TU(kSaturn) serves as the bar for two TA readings, that of R(6) and that of Pluto,
             // so one high Saturn value blocks both. R(6) must also equal 10, while R(10) is used
             // only as an argument for NA. Eight tests are joined and none can be skipped.
             return x.SAP(kPluto) > 60 && x.TA(x.R(6)) > x.TU(kSaturn) && x.TA(kPluto) > x.TU(kSaturn) &&
                    x.NA(x.R(10)) > 60 && x.R(6) == 10 && x.SA(kPluto) > 19 && x.NA(kMoon) > 85 && x.SPM(kSaturn) > 2;
         },
         .to = sol_1, .text = "Изменения служебного положения, смена места работы или характера труда."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NA(kMoon) > 65 && x.SA(kMoon) > x.SU(kSaturn) && x.SS(kSun) == "POR"; },
         .to = sol_1, .text = "Перепады работоспособности."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Either half is enough. The first has fixed limits throughout; the second leans on
             // comparisons, Jupiter over Saturn in SK, Mercury over Neptune in SAP and the Moon
             // over Saturn in NA, so it can hold for charts with modest numbers as long as the
             // order is right.
             return (x.SAP(x.R(10)) > 55 && x.TU(kVenus) > 9 && x.TU(kJupiter) > 5 && x.SSU(kJupiter) > 4 &&
                    x.SAP(kJupiter) > 65) || (x.SK(kJupiter) > x.SK(kSaturn) && x.SAP(kMercury) > x.SAP(kNeptune) &&
                    x.NA(kJupiter) > 55 && x.NA(kMoon) > x.NA(kSaturn) && x.NA(x.R(6)) > 80);
         },
         .to = sol_1, .text = "Работа с публикой, массами или общественная деятельность. Труд на виду."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The lord that vedic_house_lord(6) returns goes straight into MAL and must exceed 16
             // there, like Saturn. The second alternative needs no MAL reading: four "POR" tests
             // on Saturn, the Moon and Mercury, one on R(6), and SA(kSaturn) above SU(kMoon).
             return (x.NK(kMoon) < -1 && x.MAL(kMoon) > 10 && x.MAL(kSaturn) > 16 && x.MAL(x.vedic_house_lord(6)) > 16 &&
                    x.SA(kSaturn) > 8) || (x.NS(kSaturn) == "POR" && x.NS(kMoon) == "POR" && x.SS(kMercury) == "POR" &&
                    x.SS(kMoon) == "POR" && x.SA(kSaturn) > x.SU(kMoon) && x.NS(x.R(6)) == "POR");
         },
         .to = sol_6, .text = "Вы обращаете внимание на состояние здоровья, в связи с чем появляются страхи, сомнения и недомогания, и самочувствие действительно ухудшается."},
        {.id = "5",
         .when = [](const Labels& x) {
             return x.sex() == kMale && x.TA(kMoon) > 13 && x.SS(kMoon) == "POR" && x.NS(kMoon) == "POR";
         },
         .to = sol_1, .text = "Болезнь близкой женщины."},
        {.id = "5a",
         .when = [](const Labels& x) {
             // TA(kSaturn) must lie strictly between 5 and 14 and SK(kSaturn) above 0. Row 7.1
             // needs either SK(kSaturn) below -2 or TA(kSaturn) above 18, so the short-lived
             // trouble here and the strong decline there cannot be reported together. The id "5a"
             // shows that ids are plain strings, not numbers.
             return x.TA(kSaturn) > 5 && x.TA(kSaturn) < 14 && x.health_score() > x.illness_score() && x.NK(kSaturn) < 0 &&
                    x.SK(kSaturn) > 0 && x.SPS(kMoon) == "POR";
         },
         .to = sol_6, .text = "Cлабое здоровье, но связанные с ним трудности кратковременны."},
        {.id = "6",
         .when = [](const Labels& x) {
             return x.NS(x.R(6)) == "POR" && x.NS(kMercury) == "POR" && x.NS(kMoon) == "POR" &&
                    x.SS(kMercury) == "POR" && x.SS(kMoon) == "POR" && x.SK(kMercury) < 0;
         },
         .to = sol_6, .text = "Обостряются желудочные заболевания. Особенно пагубно это для женщины."},
        {.id = "7",
         .when = [](const Labels& x) { return x.SPS(kMoon) == "POR"; }},
        {.id = "7.1", .inside = "7",
         .when = [](const Labels& x) {
             // There are two ways to reach the severe text. The first rests on strongly negative
             // NK and SK values; the second allows SK(kSaturn) up to just under 3 but demands
             // TA(kSaturn) over 18. So SK of 1 with TA of 19 can still pass, while SK of 1 with TA
             // of 15 cannot.
             return (x.NK(kSaturn) < -5 && x.SK(kSaturn) < -2 && x.SK(kMoon) < -5 && x.TT(kSaturn) > 2 &&
                    x.TT(kPluto) > 3 && x.TA(kMars) > 5) || (x.TA(kSaturn) > 18 && x.TA(kMoon) > 11 && x.SA(kSaturn) > 8 &&
                    x.TT(kSaturn) > 6 && x.SK(kSaturn) < 3 && x.SAF(kSaturn) > 4);
         },
         .to = sol_6, .text = "Cильное ухудшение здоровья."},
        {.id = "8",
         .when = [](const Labels& x) {
             // TA(kSaturn) below 5 and SK(kSaturn) above 0 keep this recovery text apart from 5a,
             // which needs TA above 5, and from 7.1, which needs TA above 18 or SK below -2.
             // Moving one of these limits can let contradictory health lines appear side by side.
             return x.TA(kMoon) < 6 && x.TU(kSaturn) > x.TA(x.R(6)) && x.SK(kMoon) > 0 && x.SK(kSaturn) > 0 &&
                    x.TA(kSaturn) < 5;
         },
         .to = sol_6, .text = "Легкое выздоровление в случае болезни."},
        {.id = "9",
         .when = [](const Labels& x) {
             // Besides the windows 87 to 93 and 44 to 46, anything above 176 passes by number
             // alone. Below 4, SPS(kSun) has to be "POR" too, so 3 with "DOB" fails. The row
             // prints nothing itself and is the parent of 9.1 on health and 9.2 on work.
             return ((d(x, kSun) > 87 && d(x, kSun) < 93)) || d(x, kSun) > 176 || ((d(x, kSun) > 44 &&
                    d(x, kSun) < 46)) || (d(x, kSun) < 4 && x.SPS(kSun) == "POR");
         }},
        {.id = "9.1", .inside = "9",
         .when = [](const Labels& x) {
             return x.SK(kSaturn) < 0 && x.SK(kMoon) < 0 && x.TA(kSaturn) > 9 && x.TA(kMoon) > 8 && x.NK(kSaturn) < 0;
         },
         .to = sol_6, .text = "Oслабление жизненных сил. Пошатнувшееся здоровье."},
        {.id = "9.2", .inside = "9",
         .when = [](const Labels& x) {
             // TU(kJupiter) is bounded from above twice, by 3 and by TA(kSaturn), and the lower
             // bound of the two decides: with TA(kSaturn) at 2, a value of 2.5 fails although it
             // is under 3. TT(kJupiter) must at the same time be above 3.
             return x.SPS(kMoon) == "POR" && x.TA(kSaturn) > x.TU(kJupiter) && x.SK(kSaturn) < 0 && x.TT(kJupiter) > 3 &&
                    x.TU(kJupiter) < 3;
         },
         .to = sol_1, .text = "Подчиненное положение, не приносящее удовлетворения."},
        {.id = "10",
         .when = [](const Labels& x) {
             return ((d(x, kMercury) > 87 && d(x, kMercury) < 93)) || d(x, kMercury) > 176 || ((d(x, kMercury) > 44 &&
                    d(x, kMercury) < 46)) || (d(x, kMercury) < 5 && x.SPS(kMercury) == "POR");
         }},
        {.id = "10.1", .inside = "10",
         .when = [](const Labels& x) {
             // Both R(6) and SR(6) are read through SA, with limits of 6 and 5, and neither stands
             // in for the other. SPS(kJupiter) must be "DOB", which a reader may not expect in a
             // row about disorders, so it should not be changed to "POR" just for symmetry.
             return x.SK(kMercury) < -4 && x.SA(x.R(6)) > 6 && x.SNST() > x.SNAT() && x.SA(x.SR(6)) > 5 &&
                    x.SPS(kJupiter) == "DOB";
         },
         .to = sol_6, .text = "Небольшие нервные расстройства."},
        {.id = "11",
         .when = [](const Labels& x) {
             return ((d(x, kVenus) > 116 && d(x, kVenus) < 123)) || ((d(x, kVenus) > 57 && d(x, kVenus) < 63) &&
                    x.cross_mutable_weight() > x.cross_cardinal_weight() && x.NK(x.R(6)) > 0);
         },
         .to = sol_1, .text = "Звезды покровительствуют Вашей работе на других людей."},
        {.id = "12",
         .when = [](const Labels& x) {
             return x.sex() == kMale && (x.age() > 18 && x.age() < 58) && x.TU(kVenus) > 8 && x.SK(kVenus) < -4;
         },
         .to = sol_7, .text = "Чувственная связь с женщиной, занимающей более низкое социальное положение."},
        {.id = "13",
         .when = [](const Labels& x) {
             return x.SK(kMoon) < 0 && x.TA(kSaturn) > x.TU(kJupiter) && x.SAF(kSaturn) > x.SSU(kJupiter) &&
                    x.SK(kSaturn) < 0;
         },
         .to = sol_1, .text = "Работа, не приносящая почти никакого удовлетворения."},
        {.id = "14",
         .when = [](const Labels& x) {
             return ((d(x, kMars) > 117 && d(x, kMars) < 123)) || ((d(x, kMars) > 57 && d(x, kMars) < 63));
         }},
        {.id = "14.1", .inside = "14",
         .when = [](const Labels& x) {
             return x.TU(kJupiter) > 8 && x.SPS(kJupiter) == "DOB" && x.SS(kSaturn) == "DOB";
         },
         .to = sol_1, .text = "Xорошо оплачиваемая должность."},
        {.id = "14.2", .inside = "14",
         .when = [](const Labels& x) {
             // TA has a floor for Uranus, above 8, and a ceiling for Saturn, below 13, with
             // SS(kSaturn) of "DOB". A chart with TA(kSaturn) at 13 or more is turned away, which
             // fits a text about illnesses that pass quickly.
             return x.TA(kUranus) > 8 && x.TA(kSaturn) < 13 && x.SAP(kUranus) > 60 && x.SS(kSaturn) == "DOB";
         },
         .to = sol_6, .text = "Внезапные, мучительные и, в то же время, быстро проходящие болезни."},
        {.id = "15",
         .when = [](const Labels& x) {
             return ((d(x, kMars) > 87 && d(x, kMars) < 93)) || d(x, kMars) > 176 || ((d(x, kMars) > 44 &&
                    d(x, kMars) < 46)) || (d(x, kMars) < 5 && x.SAF(kMars) > 8);
         }},
        {.id = "15.1", .inside = "15",
         .when = [](const Labels& x) {
             return x.TA(kMars) > 8 && x.SNST() > x.SNAT() && x.NSU(kJupiter) > 9 && x.SU(kJupiter) > 4 &&
                    x.TA(x.R(6)) > 9 && x.NS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Cсоры с подчиненными."},
        {.id = "16",
         .when = [](const Labels& x) {
             // The SK limits are graded: below -5 for the Moon, -2 for Saturn, -1 for Mars, and
             // only below 1 for Mercury, where a small positive value still passes. SAF(kMars)
             // over 18 is the highest bar in the row. It has no parent, so row 15 on Mars does not
             // gate it.
             return x.SK(kMars) < -1 && x.SK(kMercury) < 1 && x.SK(kSaturn) < -2 && x.SK(kMoon) < -5 &&
                    x.SAF(kMars) > 18 && x.TT(kPluto) > 3 && x.TA(kUranus) > 2;
         },
         .to = sol_6, .text = "Лихорадочное мучительное состояние. Угроза хирургического вмешательства."},
        {.id = "17",
         .when = [](const Labels& x) {
             // The two windows pass by number alone. Below 4 four further tests apply, among them
             // SPS(kMoon) of "DOB" and NK(kSaturn) above 0, so closeness counts here only under
             // good readings. Compare row 18, where d below 5 counts when SAF(kSaturn) is above 9.
             return ((d(x, kSaturn) > 117 && d(x, kSaturn) < 123)) || ((d(x, kSaturn) > 57 && d(x, kSaturn) < 63)) ||
                    (d(x, kSaturn) < 4 && x.SPS(kMoon) == "DOB" && x.SSU(kSaturn) > 7 && x.NS(kSaturn) == "DOB" &&
                    x.NK(kSaturn) > 0);
         }},
        {.id = "17.1", .inside = "17",
         .when = [](const Labels& x) {
             return x.TU(kJupiter) > 8 && x.NK(kPluto) > 5 && x.NK(kJupiter) > 8 && x.NSU(kJupiter) > 6 &&
                    x.SPS(kJupiter) == "DOB" && x.SU(kJupiter) > 8;
         },
         .to = sol_1, .text = "Успех на руководящей должности."},
        {.id = "18",
         .when = [](const Labels& x) {
             return ((d(x, kSaturn) > 87 && d(x, kSaturn) < 93)) || d(x, kSaturn) > 176 || ((d(x, kSaturn) > 44 &&
                    d(x, kSaturn) < 46)) || (d(x, kSaturn) < 5 && x.SAF(kSaturn) > 9);
         }},
        {.id = "18.1", .inside = "18",
         .when = [](const Labels& x) {
             return x.TA(kSaturn) > 8 && x.SK(kSaturn) < 0 && x.SAP(kSaturn) > 80 && x.SA(kSaturn) > 5;
         },
         .to = sol_1, .text = "Тяжелая, не приносящая удовлетворения, бесперспективная работа на подчиненной должности."},
        {.id = "19",
         .when = [](const Labels& x) {
             return ((d(x, kUranus) > 117 && d(x, kUranus) < 123)) || ((d(x, kUranus) > 57 && d(x, kUranus) < 63)) ||
                    (d(x, kUranus) < 4 && x.SSU(kUranus) > 5);
         }},
        {.id = "19.1", .inside = "19",
         .when = [](const Labels& x) { return x.NA(kUranus) > 55 && x.SK(kUranus) > 0; },
         .to = sol_1, .text = "Успех в занятиях: изобретения, электричество, электроника и их разнообразные применения."},
        {.id = "19.1.1", .inside = "19.1",
         .when = [](const Labels& x) { return x.NA(kNeptune) > 50 && x.TU(kUranus) > 4.5 && x.NSU(kMercury) > 5; },
         .to = sol_9, .text = "Занятия эзотерикой."},
        {.id = "20",
         .when = [](const Labels& x) {
             // Unlike row 18 for Saturn, this test has no window from 44 to 46, so a d of 45
             // passes there and fails here. What remains is 87 to 93, above 176, or below 5 with
             // SAF(kUranus) over 8. Row 21 for Neptune follows the same shape with a limit of 9.
             return ((d(x, kUranus) > 87 && d(x, kUranus) < 93)) || d(x, kUranus) > 176 || (d(x, kUranus) < 5 &&
                    x.SAF(kUranus) > 8);
         }},
        {.id = "20.1", .inside = "20",
         .when = [](const Labels& x) { return x.SK(kJupiter) < 0 && x.SK(kSaturn) < 0 && x.SK(kMoon) < 0; },
         .to = sol_6, .text = "Трудности при определении заболеваний. Нарушения артериального кровообращении."},
        {.id = "21",
         .when = [](const Labels& x) {
             return ((d(x, kNeptune) > 87 && d(x, kNeptune) < 93)) || d(x, kNeptune) > 176 || (d(x, kNeptune) < 5 &&
                    x.SAF(kNeptune) > 9);
         }},
        {.id = "21.1", .inside = "21",
         .when = [](const Labels& x) {
             // Mercury, Neptune and the Moon must all be clearly negative in NK, below -4, -4 and
             // -3, and three further limits must be passed. As this is among the gravest texts in
             // the table, the six tests are joined by && so that one mild reading is enough to
             // withhold it.
             return x.NK(kNeptune) < -4 && x.NK(kMercury) < -4 && x.NK(kMoon) < -3 && x.TA(kMercury) > 9 &&
                    x.TA(kUranus) > 9 && x.MAL(kMoon) > 13;
         },
         .to = sol_6, .text = "Психическое заболевание. Неврастении, умопомешательство."},
        {.id = "22",
         .when = [](const Labels& x) {
             // abs() on both NK and SK of Jupiter means the row reacts to strength in either
             // direction: NK of -5 and SK of 3 pass together, while NK of 4 fails. SU(kJupiter)
             // must also beat SA(kSaturn). The wording repeats that of row 3, so a reading can
             // contain it twice.
             return std::abs(x.NK(kJupiter)) > 4.5 && x.SU(kJupiter) > x.SA(kSaturn) && x.SAP(kMoon) > 60 &&
                    std::abs(x.SK(kJupiter)) > 2;
         },
         .to = sol_1, .text = "Работа с публикой, массами или общественная деятельность. Труд на виду."},
        {.id = "23",
         .when = [](const Labels& x) { return x.TA(kMoon) > 6 && x.SAP(kPluto) > 55 && x.SAP(kMoon) > 55; },
         .to = sol_1, .text = "Год чаще всего связан с изменением служебного положения, сменой места работы или рода занятий. Подъемы и спады работоспособности."},
        {.id = "24",
         .when = [](const Labels& x) { return x.TA(kMercury) > 18 && x.SPS(kMercury) == "POR" && x.SA(kMercury) > 13; },
         .to = sol_1, .text = "Год неблагоприятен для торговли, санаторно-курортного бизнеса."},
        {.id = "25",
         .when = [](const Labels& x) {
             // The vedic status test works by exclusion: any code other than "BL" is accepted,
             // including one not named in this table. The sentence is the opening of the one in
             // row 6, whose tests are different, so the two may both hold.
             return x.TA(kMoon) > 13 && x.SS(kSaturn) == "POR" && x.TA(kMercury) > 8 &&
                    x.vedic_status_code(kMoon) != "BL" && x.SA(kMoon) > 8 && x.SAF(kSaturn) > 6;
         },
         .to = sol_6, .text = "Обостряются желудочные заболевания."},
    }},
    {.point = 7, .heading = "   ЛУНА В VII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // 80 and 85 are divided by moon_vii_sex_divisor(), so a larger divisor lowers the
             // bar: 2 turns 80 into 40. The divisor must never be zero. R(7) has to be 10 for the
             // first alternative and 7 for the second, so at most one applies. The row has text
             // and is also the parent of 1.1.
             return (x.LSM() > x.life_score_marriage_troubles() && x.SAP(x.SR(7)) > 65 &&
                    x.NA(kMoon) > 80 / moon_vii_sex_divisor(x) && x.R(7) == 10) || (x.R(7) == 7 &&
                    x.NA(kMoon) > 85 / moon_vii_sex_divisor(x));
         },
         .to = sol_7, .text = "Крупные изменения в жизни в связи с влиянием супруга или других партнеров, в том числе деловых."},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             return x.SAP(kJupiter) > 65 && std::abs(x.SK(kJupiter)) > 4 && x.TS(kSun) == "DOB";
         },
         .to = sol_7, .text = "Из-за этого же изменится общественная значимость, популярность."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Three alternatives share one text. fame() above 1 appears in the first and the
             // third, each time with a different Jupiter test, TU above 8 or SK above 6. The
             // middle one does not need fame() but requires R(7) equal to 6 and five "DOB"
             // readings.
             return (x.fame() > 1 && x.TU(kJupiter) > 8) || (x.TS(kSun) == "DOB" && x.NS(kJupiter) == "DOB" &&
                    x.NA(kMoon) > 75 && x.R(7) == 6 && x.SK(kJupiter) > 6 && x.NS(kSun) == "DOB" && x.SS(kJupiter) == "DOB" &&
                    x.SS(kVenus) == "DOB") || (x.SK(kJupiter) > 6 && x.fame() > 1 && x.vedic_status_code(kVenus) == "BL");
         },
         .to = sol_9, .text = "Год взлета популярности и значимости."},
        {.id = "3",
         .when = [](const Labels& x) {
             return x.TU(kMercury) > 7 && x.NS(kJupiter) == "DOB" && x.NA(kMoon) > 60 && x.SK(kJupiter) > 3 &&
                    x.NS(kVenus) == "DOB" && x.SS(kVenus) == "DOB";
         },
         .to = sol_9, .text = "Контакты с публикой заметно расширяются."},
        {.id = "4",
         .when = [](const Labels& x) {
             return x.NA(kJupiter) > 70 && x.TA(kJupiter) > 13 && x.SAF(kJupiter) > 9 && x.NAF(kJupiter) > 13;
         },
         .to = sol_1, .text = "Неудачный процесс."},
        {.id = "5",
         .when = [](const Labels& x) {
             // TH(kVenus) must be below SA of R(7) and TA(kUranus) above TU(kVenus), so Venus is
             // measured against two different partners. Three NS tests want "POR". Row 3 of this
             // house wants NS(kVenus) of "DOB", so the growing public contacts there and the
             // crisis here cannot coincide.
             return x.SK(kMoon) < 0 && x.TA(kUranus) > x.TU(kVenus) && x.TA(kVenus) > 9 && x.TT(kVenus) > 3 &&
                    x.TH(kVenus) < x.SA(x.R(7)) && x.NS(x.R(7)) == "POR" && x.NS(kVenus) == "POR" && x.NS(kMoon) == "POR" &&
                    x.TMN(kMoon) > 1;
         },
         .to = sol_7, .text = "Kризисы в отношениях, расставания, разводы."},
        {.id = "6",
         .when = [](const Labels& x) {
             // SU and SA of R(7) are added and cosmic_status(kVenus) is taken by abs(), so neither
             // test cares about direction, which matches a text that leaves open what kind of
             // change is meant. 7 and 7 give 14 and pass; a Venus status of -9 passes like 9.
             return x.SU(x.R(7)) + x.SA(x.R(7)) > 13 && x.NA(kMoon) > 80 && x.SAP(x.R(7)) > 75 &&
                    std::abs(x.cosmic_status(kVenus)) > 8;
         },
         .to = sol_7, .text = "Те или иные изменения в семейной жизни."},
        {.id = "7",
         .when = [](const Labels& x) {
             return x.sex() == kFemale && (x.age() > 18 && x.age() < 40) && x.NA(kMoon) > 80 && x.NS(kJupiter) == "DOB" &&
                    x.SS(x.R(7)) == "DOB" && x.NS(kMoon) == "DOB" && x.NSU(kMoon) > 9;
         },
         .to = sol_7, .text = "Зачатие и беременность."},
        {.id = "8",
         .when = [](const Labels& x) { return (x.age() > 17 && x.age() < 57); }},
        {.id = "8.1", .inside = "8",
         .when = [](const Labels& x) {
             return (x.TS(kSun) == "DOB" && x.TU(kVenus) > 8) || (x.R(1) == 2 && x.sex() == kMale);
         }},
        {.id = "8.1.1", .inside = "8.1",
         .when = [](const Labels& x) {
             return (x.TU(kVenus) > 5 && x.NA(kMoon) > 80 && x.SS(x.R(7)) == "DOB" && x.NSU(kVenus) > 2 &&
                    x.SU(kMoon) > 9) || (x.TU(kVenus) > 5 && x.NA(kMoon) > x.NA(kSaturn) && x.SK(x.R(8)) > 1 &&
                    x.SAP(kMoon) > 65 && x.SU(kSun) > 4 && x.SU(kMoon) > 9 && x.SU(kJupiter) > 7);
         },
         .to = sol_7, .text = "Bстреча с будущей избранницей или брак, сексуальная связь."},
        {.id = "8.1.1.1", .inside = "8.1.1",
         .when = [](const Labels& x) {
             // The outer parentheses make NA(kMercury) above 70 apply to both alternatives. SNS
             // between 58 and 61 needs nothing more, while 117 to 124 also needs SK(kMars) above
             // 1.5 and TU(kVenus) above 2.5. So 59 passes on its own and 120 depends on Mars and
             // Venus.
             return (((x.SNS(kMoon, kMercury) > 58 && x.SNS(kMoon, kMercury) < 61)) || (x.SK(kMars) > 1.5 &&
                    x.TU(kVenus) > 2.5 && (x.SNS(kMoon, kMercury) > 117 && x.SNS(kMoon, kMercury) < 124))) &&
                    x.NA(kMercury) > 70;
         },
         .to = sol_7, .text = "Bступление в брак или сексуальная связь с женщиной, имеющей литературное или научное образование."},
        {.id = "8.2", .inside = "8",
         .when = [](const Labels& x) {
             return x.NA(kPluto) > 55 && x.NSU(kPluto) > 7 && x.SAP(kMercury) > x.SAP(kVenus) &&
                    x.SU(kJupiter) > x.SA(kSaturn) && x.NA(kJupiter) > 65 && x.SU(kMercury) > 7 && x.SK(kMercury) > 0 &&
                    x.SK(kJupiter) > 0;
         },
         .to = sol_7, .text = "Заключение важных договоров, контрактов, соглашений."},
        {.id = "9",
         .when = [](const Labels& x) {
             // The last test wants the Moon's SP value within 1 of solar cusp 7, using
             // short_separation() and not a plain subtraction of the two positions. Only women
             // with SA above 5 for both the Moon and Saturn get that far, because && stops earlier
             // for the rest.
             return x.sex() == kFemale && x.SA(kMoon) > 5 && x.SA(kSaturn) > 5 &&
                    short_separation(x.SP(kMoon), x.solar_cusps(7)) < 1;
         },
         .to = sol_6, .text = "Hужно ожидать каких-то изменений, касающихся здоровья."},
        {.id = "10",
         .when = [](const Labels& x) { return x.SK(kJupiter) < 0 && x.SA(kJupiter) > 8 && x.TT(kJupiter) > 4; },
         .to = sol_1, .text = forecast_lines::kBadYearToStartLawsuit},
        {.id = "11",
         .when = [](const Labels& x) {
             return x.NK(kMoon) < -3 && x.TA(kMoon) > 9 && x.SK(kMoon) < -4 && x.SA(kSaturn) > 8 &&
                    x.SPS(kMoon) == "POR";
         },
         .to = sol_6, .text = "Возможны серьезные болезни в семье."},
        {.id = "12",
         .when = [](const Labels& x) {
             return x.sex() == kFemale && x.life_score_children() > x.life_score_children_troubles() && x.SK(kMoon) < 0 &&
                    x.TA(kJupiter) > 13 && x.TA(kMoon) > 13 && x.SPS(kMoon) == "POR";
         },
         .to = sol_6, .text = "Болезнь ребенка."},
        {.id = "13",
         .when = [](const Labels& x) {
             return ((d(x, kSun) > 117 && d(x, kSun) < 123)) || ((d(x, kSun) > 57 && d(x, kSun) < 63)) ||
                    (d(x, kSun) < 4 && x.SPS(kMoon) == "DOB" && x.SSU(kSun) > 5);
         }},
        {.id = "13.1", .inside = "13",
         .when = [](const Labels& x) { return x.SPS(kVenus) == "DOB" && x.TU(kJupiter) > 8 && x.SPS(kSun) == "DOB"; },
         .to = sol_9, .text = "Успех в делах, не выходящих за рамки законности, приносящие успех объединения."},
        {.id = "14",
         .when = [](const Labels& x) {
             return ((d(x, kSun) > 87 && d(x, kSun) < 93)) || d(x, kSun) > 176 || (d(x, kSun) < 6 && x.SAF(kSun) > 6 &&
                    x.TT(kJupiter) > 5);
         }},
        {.id = "14.1", .inside = "14",
         .when = [](const Labels& x) { return x.STS(kJupiter) > 1; },
         .to = sol_1, .text = "Столкновения с вышестоящими."},
        {.id = "14.2", .inside = "14",
         .when = [](const Labels& x) { return x.TA(kJupiter) > 8; },
         .to = sol_9, .text = "Hерешительность при образовании союзов или объединений. Препятствия в выполнении обязательств, касающихся общественного положения."},
        {.id = "15",
         .when = [](const Labels& x) {
             return ((d(x, kMercury) > 87 && d(x, kMercury) < 93)) || d(x, kMercury) > 176 || (d(x, kMercury) < 5 &&
                    x.SAF(kMercury) > 9);
         }},
        {.id = "15.1", .inside = "15",
         .when = [](const Labels& x) { return x.TA(kVenus) > 9 && x.sex() == kMale; },
         .to = sol_7, .text = "Oтсутствие согласия в супружеской жизни. Супруг непостоянен, болтлив, капризен."},
        {.id = "15.2", .inside = "15",
         .when = [](const Labels& x) { return x.SK(kJupiter) < 0 && x.TT(kJupiter) > 4 && x.TA(kJupiter) > 9; },
         .to = sol_7, .text = "Тяжбы, заканчивающиеся неудачей."},
        {.id = "16",
         .when = [](const Labels& x) {
             // Next to the usual windows there is a strip one unit wide, above 140 and below 141,
             // which counts only if SAF exceeds 8 for Neptune and 5 for Jupiter. The tests of that
             // strip are interleaved, but && makes their order irrelevant to the result: 140.5
             // passes with both, 142 never does.
             return ((d(x, kVenus) > 87 && d(x, kVenus) < 93)) || d(x, kVenus) > 176 || (d(x, kVenus) < 5 &&
                    x.SAF(kVenus) > 8) || (d(x, kVenus) > 140 && x.SAF(kNeptune) > 8 && d(x, kVenus) < 141 &&
                    x.SAF(kJupiter) > 5);
         }},
        {.id = "16.1", .inside = "16",
         .when = [](const Labels& x) { return x.SK(kJupiter) < -3; },
         .to = sol_7, .text = "Неприятности нравственного порядка в семье."},
        {.id = "17",
         .when = [](const Labels& x) {
             return ((d(x, kJupiter) > 116 && d(x, kJupiter) < 123)) || ((d(x, kJupiter) > 57 && d(x, kJupiter) < 63)) ||
                    (d(x, kJupiter) < 5 && x.SPS(kMoon) == "DOB" && x.SSU(kJupiter) > 5);
         }},
        {.id = "17.1", .inside = "17",
         .when = [](const Labels& x) { return x.age() > 25 && x.TU(kJupiter) > 7; },
         .to = sol_7, .text = "Заключение союза, выполнение социальных договоренностей."},
        {.id = "17.2", .inside = "17",
         .when = [](const Labels& x) { return x.SPS(kMoon) == "DOB"; },
         .to = sol_7, .text = "Деятельное, плодотворное объединение."},
        {.id = "18",
         .when = [](const Labels& x) {
             return ((d(x, kMars) > 87 && d(x, kMars) < 93)) || d(x, kMars) > 176 || (d(x, kMars) < 5 &&
                    x.SAF(kMars) > 7);
         }},
        {.id = "18.1", .inside = "18",
         .when = [](const Labels& x) {
             // The code "BL" for the Moon blocks the text even when the three numbers pass. The
             // limits differ widely, TT(kMars) above 1 against NAF(kMoon) above 13, so the Moon
             // readings are the hard part of this test and Mars the easy one.
             return x.TT(kMars) > 1 && x.TA(kMoon) > 9 && x.NAF(kMoon) > 13 && x.vedic_status_code(kMoon) != "BL";
         },
         .to = sol_7, .text = "Oтсутствие согласия и ссоры в семье."},
        {.id = "19",
         .when = [](const Labels& x) {
             return x.TA(kSaturn) > 7 && x.TT(kMars) > 0 && x.NAF(kMars) > 6 && x.TT(kJupiter) > 1 && x.TT(kPluto) > 3 &&
                    x.TA(kPluto) > 5;
         },
         .to = sol_1, .text = "Опасная вражда."},
        {.id = "20",
         .when = [](const Labels& x) {
             // This condition matches row 17 except for the lower edge of the first window, 115
             // here and 116 there. A d of 115.5 therefore opens row 20 but not row 17, and from
             // just above 116 both hold. The children differ: 20.1 is about marriage, 17.1 and
             // 17.2 about unions.
             return ((d(x, kJupiter) > 115 && d(x, kJupiter) < 123)) || ((d(x, kJupiter) > 57 && d(x, kJupiter) < 63)) ||
                    (d(x, kJupiter) < 5 && x.SPS(kMoon) == "DOB" && x.SSU(kJupiter) > 5);
         }},
        {.id = "20.1", .inside = "20",
         .when = [](const Labels& x) {
             return x.TU(kVenus) > 8 && x.SK(kVenus) > 4 && x.LSM() > x.life_score_marriage_troubles() &&
                    x.SSU(kVenus) > 8 && x.SAP(kVenus) > x.SAP(kSaturn) && x.SPS(kMoon) == "DOB";
         },
         .to = sol_7, .text = "Счастливый брак или плодотворный союз."},
        {.id = "21",
         .when = [](const Labels& x) {
             return ((d(x, kJupiter) > 87 && d(x, kJupiter) < 93)) || d(x, kJupiter) > 176 || (d(x, kJupiter) < 5 &&
                    x.SAF(kJupiter) > 9);
         }},
        {.id = "21.1", .inside = "21",
         .when = [](const Labels& x) {
             // The score comparison is the reverse of the one in 20.1: here the troubles score
             // must exceed LSM(), there LSM() must be the larger. Broken plans and a happy
             // marriage thus exclude each other, and equal scores give neither. TT(kVenus) must
             // also beat TH(kVenus).
             return x.TA(kVenus) > 9 && x.SS(kMoon) == "POR" && x.TT(kVenus) > x.TH(kVenus) &&
                    x.life_score_marriage_troubles() > x.LSM() && x.SPS(kVenus) == "POR" && x.SAF(kMoon) > 7;
         },
         .to = sol_7, .text = "Pасстройство планов, связанных со вступлением в брак."},
        {.id = "21.2", .inside = "21",
         .when = [](const Labels& x) {
             // STS(kUranus) has to exceed SU(kVenus), so a strong Venus reading can hold off the
             // break on its own. With 6 against 5 the test holds, with 5 against 5 it does not.
             // The other five limits are fixed and strict.
             return x.SK(kMoon) < -4 && x.STS(kUranus) > x.SU(kVenus) && x.TA(kUranus) > 8 && x.TT(kUranus) > 5 &&
                    x.TA(kVenus) > 8 && x.SA(kMoon) > 8;
         },
         .to = sol_7, .text = "Разрыв супружеских отношений."},
        {.id = "22",
         .when = [](const Labels& x) {
             return ((d(x, kSaturn) > 116 && d(x, kSaturn) < 123)) || ((d(x, kSaturn) > 57 && d(x, kSaturn) < 63)) ||
                    (d(x, kSaturn) < 5 && x.SPS(kMoon) == "DOB" && x.SSU(kJupiter) > 5);
         }},
        {.id = "22.1", .inside = "22",
         .when = [](const Labels& x) { return (x.age() > 19 && x.age() < 58) && x.TU(x.R(7)) > 8 && x.TU(kVenus) > 11; },
         .to = sol_7, .text = "Bступление в брак с более старшим человеком."},
        {.id = "23",
         .when = [](const Labels& x) {
             return ((d(x, kSaturn) > 87 && d(x, kSaturn) < 93)) || d(x, kSaturn) > 176 || (d(x, kSaturn) < 5 &&
                    x.SAF(kSaturn) > 8);
         }},
        {.id = "23.1", .inside = "23",
         .when = [](const Labels& x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.SA(kSaturn) > 13; },
         .to = sol_1, .text = "Что-то препятствует заключению договоров и выполнению обязательств."},
        {.id = "24",
         .when = [](const Labels& x) {
             return ((d(x, kUranus) > 87 && d(x, kUranus) < 93)) || d(x, kUranus) > 176 || (d(x, kUranus) < 5 &&
                    x.SAF(kUranus) > 8);
         }},
        {.id = "24.1", .inside = "24",
         .when = [](const Labels& x) { return x.SK(kMoon) < 0 && x.SA(kUranus) > 9 && x.TT(kVenus) > x.TH(kVenus); },
         .to = sol_7, .text = "Bнезапное расстройство планов, касающихся установления союза. Резкий разрыв семейных отношений, нарушенные договоренности."},
        {.id = "24.2", .inside = "24",
         .when = [](const Labels& x) { return x.TA(kUranus) > 5 && x.TT(kPluto) > 4 && x.TT(kSaturn) > 2; },
         .to = sol_1, .text = "Неожиданные столкновение с врагами."},
        {.id = "25",
         .when = [](const Labels& x) {
             return ((d(x, kNeptune) > 117 && d(x, kNeptune) < 123)) || ((d(x, kNeptune) > 57 && d(x, kNeptune) < 63)) ||
                    (d(x, kNeptune) < 4 && x.SPS(kMoon) == "DOB" && x.SSU(kNeptune) > 0);
         }},
        {.id = "25.1", .inside = "25",
         .when = [](const Labels& x) {
             // NK(kNeptune) must be above 3 with its sign, but SK(kNeptune) passes by abs(), so SK
             // of -4 is as good as 4. LSM() must exceed the troubles score; a tie between them
             // keeps the sentence out.
             return x.NK(kNeptune) > 3 && std::abs(x.SK(kNeptune)) > 3 && x.LSM() > x.life_score_marriage_troubles() &&
                    x.SAP(kNeptune) > 55;
         },
         .to = sol_7, .text = "Платоническая любовь у супруга."},
        {.id = "26",
         .when = [](const Labels& x) {
             return ((d(x, kNeptune) > 87 && d(x, kNeptune) < 93)) || d(x, kNeptune) > 176 || (d(x, kNeptune) < 5 &&
                    x.SAF(kNeptune) > 5);
         }},
        {.id = "26.1", .inside = "26",
         .when = [](const Labels& x) { return x.TA(kMoon) > 7 && x.SK(kMoon) < 0; },
         .to = sol_7, .text = "Oтсутствие устойчивости в семейных делах."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kMoonInHouses8To12{"moon_in_solar_houses_8_12_texts", {
    {.point = 8, .heading = "  ЛУНА В VIII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             return x.NA(kMoon) > 60 && x.SS(kVenus) == "DOB" && x.SS(kJupiter) == "DOB" && x.SS(x.R(8)) == "DOB" &&
                    x.SPS(kMoon) == "DOB" && x.NSU(kMoon) > 8;
         },
         .to = sol_1, .text = "Год благоприятен в финансовом смысле, но не для Вас самих, а для супруга или деловых партнеров."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NA(kMoon) > 55 && x.SS(kJupiter) == "DOB" && x.NA(x.R(8)) > 70; },
         .to = sol_2, .text = "Изменение ситуации с уплатой налогов, пошлин, с долговыми обязательствами, наследством от женщин и доходом от деятельности других людей, особенно женщин."},
        {.id = "3",
         .when = [](const Labels& x) {
             return x.age() > 18 && x.sex() == kMale && x.SK(kMoon) < 0 && x.NS(kMoon) == "POR" && x.NAF(kVenus) > 7;
         },
         .to = sol_1, .text = "Болезнь жены или матери."},
        {.id = "4",
         .when = [](const Labels& x) { return x.TA(x.SR(12)) > 9 || x.SS(kMars) == "POR" || x.SK(kSaturn) < 0; }},
        {.id = "4.1", .inside = "4",
         .when = [](const Labels& x) {
             // Three alternatives trade one limit against another. The first asks SAF(kMars) above
             // 9 and SK(kPluto) below -3; the second is content with 2.5 and 0 but raises
             // NAF(kSaturn) from 6.5 to 8 and NAF of R(8) from 6 to 7. The third ignores Mars and
             // Pluto altogether.
             return (x.SAF(x.SR(8)) > 5 && x.NAF(kSaturn) > 6.5 && x.SAF(kMars) > 9 && x.SA(x.R(6)) > 9 &&
                    x.SK(kPluto) < -3 && x.NAF(x.R(8)) > 6) || (x.NAF(kSaturn) > 8 && x.SAF(kMars) > 2.5 && x.SA(x.R(6)) > 4 &&
                    x.SK(kPluto) < 0 && x.NAF(x.R(8)) > 7) || (x.SK(kSaturn) < -4 && x.TA(kMoon) > 8 && x.SA(kSaturn) > 7 &&
                    x.NAF(kMoon) > 9);
         },
         .to = sol_6, .text = "Общая болезненность, опасные ситуации, нервозность, депрессия, мнительность."},
        {.id = "5",
         .when = [](const Labels& x) { return solar_moon_sign(x) != 2 && solar_moon_sign(x) != 4; }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) { return x.SS(kJupiter) == "POR" && x.NS(kJupiter) == "POR"; },
         .to = sol_1, .text = forecast_lines::kBadYearToStartLawsuit},
        {.id = "6",
         .when = [](const Labels& x) {
             // SR(6) supplies the argument for two tests in the first alternative, SAF above 2.5
             // and SK below -3. The second leaves it out and relies on a stronger Pluto, TA above
             // 9 instead of 5, with NK below -4 and SS(kMoon) of "POR".
             return (x.SAF(x.SR(6)) > 2.5 && x.SAF(kMoon) > 6 && x.TA(kPluto) > 5 && x.SK(kMoon) < -3 &&
                    x.SAF(kPluto) > 1.5 && x.SK(x.SR(6)) < -3) || (x.TA(kPluto) > 9 && x.NK(kPluto) < -4 &&
                    x.SS(kMoon) == "POR");
         },
         .to = sol_6, .text = "Bероятность какой-то болезни в окружении."},
        {.id = "7",
         .when = [](const Labels& x) { return x.sex() == kMale; }},
        {.id = "7.1", .inside = "7",
         .when = [](const Labels& x) {
             return (x.SS(kMoon) == "POR" && x.SK(kMoon) < -8) || (x.NAF(kMoon) > 9 && x.age() < 65 && x.age() > 19);
         },
         .to = sol_1, .text = "Плохое состояние здоpовья жены или близкой женщины."},
        {.id = "8",
         .when = [](const Labels& x) { return x.SAP(kSun) > 75 && x.TU(kPluto) > 6; },
         .to = sol_1, .text = "Бурный период жизни."},
        {.id = "9",
         .when = [](const Labels& x) { return x.LSM() > x.life_score_marriage_troubles(); }},
        {.id = "9.1", .inside = "9",
         .when = [](const Labels& x) {
             // TS(kMoon) of "POR" needs only TA(kMoon) above 4, while SPS(kMoon) of "POR" needs
             // SK(kMoon) below -3. The row is silent; its children 9.1.1 and 9.1.2 split by sex
             // alone, so whenever this holds for a man he gets the line on the wife and a woman
             // gets the one on the husband.
             return (x.TS(kMoon) == "POR" && x.TA(kMoon) > 4) || (x.SK(kMoon) < -3 && x.SPS(kMoon) == "POR");
         }},
        {.id = "9.1.1", .inside = "9.1",
         .when = [](const Labels& x) { return x.sex() == kMale; },
         .to = sol_7, .text = "Oслабление жизненных сил супруги."},
        {.id = "9.1.2", .inside = "9.1",
         .when = [](const Labels& x) { return x.sex() == kFemale; },
         .to = sol_7, .text = "Oслабление жизненных сил супруга."},
        {.id = "10",
         .when = [](const Labels& x) { return d(x, kSun) < 4 && x.SPS(kMoon) == "POR" && x.SAF(kSun) > 0; }},
        {.id = "10.1", .inside = "10",
         .when = [](const Labels& x) { return x.NK(kSaturn) < -4 && x.TA(kSaturn) > 8; },
         .to = sol_6, .text = "Угроза для жизненных сил."},
        {.id = "11",
         .when = [](const Labels& x) {
             // Above 177, a second condition applies: SSM of the Sun and Mercury must be below 93.
             // Below 4, the Moon's SPS must be "POR" and SAF(kMercury) above 6. Here neither end
             // passes by number alone, and there is no window around 90.
             return (d(x, kMercury) > 177 && x.SSM(kSun, kMercury) < 93) || (d(x, kMercury) < 4 &&
                    x.SPS(kMoon) == "POR" && x.SAF(kMercury) > 6);
         }},
        {.id = "11.1", .inside = "11",
         .when = [](const Labels& x) {
             return x.TA(kMoon) > 8 && x.SPS(kMoon) == "POR" && x.TA(kSaturn) > x.TU(kJupiter) && x.SK(kJupiter) < 0;
         },
         .to = sol_2, .text = "Денежные заботы и разочарования, обусловленные семейными делами."},
        {.id = "12",
         .when = [](const Labels& x) { return ((d(x, kVenus) > 87 && d(x, kVenus) < 93)) || d(x, kVenus) > 177; }},
        {.id = "12.1", .inside = "12",
         .when = [](const Labels& x) { return x.TS(kMoon) == "POR" && x.TA(kVenus) > 15 && x.TA(x.R(7)) > 9; },
         .to = sol_7, .text = "Чувственнее разочарования. Утрата привязанности."},
        {.id = "13",
         .when = [](const Labels& x) {
             return ((d(x, kMars) > 117 && d(x, kMars) < 123)) || ((d(x, kMars) > 57 && d(x, kMars) < 63)) ||
                    (d(x, kMars) < 5 && x.SSU(kMars) > 4);
         }},
        {.id = "13.1", .inside = "13",
         .when = [](const Labels& x) {
             return x.TU(kJupiter) > 8 && x.TU(kPluto) > 8 && x.SAP(kPluto) > 65 && x.SK(kJupiter) > 65 &&
                    x.SSU(kPluto) + x.SAF(kPluto) > 8;
         },
         .to = sol_2, .text = "Увеличение состояния через завещанное имущество, через компаньонов или супруга."},
        {.id = "14",
         .when = [](const Labels& x) {
             // This row has no clause for values near 180, unlike row 17 for Saturn, so 178 is not
             // accepted here. It holds between 87 and 93, or below 5 if SAF(kMars) is above 5.
             // Three children depend on it: 14.1, 14.2 and 14.3.
             return ((d(x, kMars) > 87 && d(x, kMars) < 93)) || (d(x, kMars) < 5 && x.SAF(kMars) > 5);
         }},
        {.id = "14.1", .inside = "14",
         .when = [](const Labels& x) { return x.TT(kJupiter) > 4 && x.TA(kSaturn) > 9 && x.TA(kMars) > 13; },
         .to = sol_1, .text = "Преодоление трудностей, связанных с борьбой, тяжбами."},
        {.id = "14.2", .inside = "14",
         .when = [](const Labels& x) {
             return x.TA(kSaturn) > 18 && x.SK(kSaturn) < -4 && x.TA(kJupiter) > 8 && x.SK(kJupiter) < 0;
         },
         .to = sol_1, .text = "Oчень трудное время (страдают финансовые интересы)."},
        {.id = "14.3", .inside = "14",
         .when = [](const Labels& x) {
             return x.sex() == kMale && x.NK(kMoon) < 0 && x.TA(kMoon) > 13 && x.SK(kMoon) < -4 && x.SK(kMars) < 0;
         },
         .to = sol_1, .text = "Болезнь жены или матери."},
        {.id = "15",
         .when = [](const Labels& x) {
             // The two windows are not equally wide: the first runs from 117 to 123, the second
             // stops at 62. A d of 62.5 therefore fails here although it would pass in row 13,
             // whose window goes up to 63. There is no clause for small values.
             return ((d(x, kJupiter) > 117 && d(x, kJupiter) < 123)) || ((d(x, kJupiter) > 57 && d(x, kJupiter) < 62));
         }},
        {.id = "15.1", .inside = "15",
         .when = [](const Labels& x) { return x.TU(kJupiter) > 8 && x.TU(x.R(7)) > 8 && x.TS(kMercury) == "DOB"; },
         .to = sol_2, .text = "Год, благоприятный для денежных дел, связанных либо с супругом, либо с партнерами и судебным процессом."},
        {.id = "16",
         .when = [](const Labels& x) {
             return ((d(x, kJupiter) > 87 && d(x, kJupiter) < 93)) || (d(x, kJupiter) < 5 && x.SAF(kJupiter) > 5);
         }},
        {.id = "16.1", .inside = "16",
         .when = [](const Labels& x) {
             return x.TT(kJupiter) > 5 && x.TA(kJupiter) > 8 && x.SK(kJupiter) < -3 && x.TA(kSaturn) > x.TU(kJupiter) &&
                    x.SPS(kJupiter) == "POR";
         },
         .to = sol_2, .text = "Период, не благоприятствуюший осуществлению надежд, связанных с деньгами, судебными делами и обязательствами."},
        {.id = "17",
         .when = [](const Labels& x) {
             return ((d(x, kSaturn) > 87 && d(x, kSaturn) < 93)) || d(x, kSaturn) > 176 || (d(x, kSaturn) < 5 &&
                    x.SAF(kSaturn) > 7);
         }},
        {.id = "17.1", .inside = "17",
         .when = [](const Labels& x) {
             return x.LSM() > x.life_score_marriage_troubles() && x.TA(kSaturn) > 13 && x.TA(kVenus) > 5;
         },
         .to = sol_7, .text = "Денежные затруднения в семье, трудности для супруга."},
        {.id = "17.2", .inside = "17",
         .when = [](const Labels& x) {
             // This row and 17.1 overlap: both need LSM() above the troubles score and TA(kSaturn)
             // above 13. A woman over 19 with TA(kMoon) above 9 can thus receive both lines, this
             // one in sol_1 and the other in sol_7 if TA(kVenus) exceeds 5.
             return x.sex() == kFemale && x.age() > 19 && x.LSM() > x.life_score_marriage_troubles() && x.TA(kMoon) > 9 &&
                    x.TA(kSaturn) > 13;
         },
         .to = sol_1, .text = "Угроза жизненным силам супруга или матери."},
        {.id = "18",
         .when = [](const Labels& x) {
             return ((d(x, kUranus) > 87 && d(x, kUranus) < 93)) || d(x, kUranus) > 176 || (d(x, kUranus) < 5 &&
                    x.SAF(kUranus) > 4);
         }},
        {.id = "18.1", .inside = "18",
         .when = [](const Labels& x) {
             return x.TA(kSaturn) > 13 && x.TA(kMoon) > 13 && x.SAF(kUranus) > 6 && x.SK(kMoon) < 0 &&
                    x.SK(kSaturn) < 0;
         },
         .to = sol_6, .text = "Bнезапные неприятности материального и нравственного плана, заболевания."},
        {.id = "18.2", .inside = "18",
         .when = [](const Labels& x) { return x.sex() == kMale && x.TA(kMoon) > 13 && x.SK(kMoon) < 0; },
         .to = sol_1, .text = "Болезнь жены или матери."},
        {.id = "19",
         .when = [](const Labels& x) {
             return ((d(x, kNeptune) > 87 && d(x, kNeptune) < 93)) || d(x, kNeptune) > 176 || (d(x, kNeptune) < 5 &&
                    x.SAF(kNeptune) > 6);
         }},
        {.id = "19.1", .inside = "19",
         .when = [](const Labels& x) {
             // TT(kNeptune) is held against TU(kSaturn) and has no fixed limit, while TA(kNeptune)
             // must exceed 9. Chiron and Mercury add TT limits of 3 and 5. The text goes to sol_7,
             // although it speaks of business companions.
             return x.TA(kNeptune) > 9 && x.TT(kNeptune) > x.TU(kSaturn) && x.TT(kChiron) > 3 && x.TT(kMercury) > 5;
         },
         .to = sol_7, .text = "Мошенничество компаньонов."},
        {.id = "20",
         .when = [](const Labels& x) {
             return x.sex() == kFemale && (x.age() > 15 && x.age() < 50) && x.SK(kVenus) > 2 && x.TU(kVenus) > 8 &&
                    x.SAP(kMars) > x.SAP(kSaturn);
         },
         .to = sol_7, .text = "Bозрастание сексуальности или важная встреча с мужчиной."},
    }},
    {.point = 9, .heading = "   ЛУНА В IX ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The first alternative works with numbers, where SK need only exceed 1 for the Moon
             // and Jupiter. The second replaces them by four "DOB" tests but doubles the Jupiter
             // limit, TU above 7 instead of 3.5. A chart with TU(kJupiter) of 5 can pass by the
             // first only.
             return (x.SK(kMoon) > 1 && x.SK(kJupiter) > 1 && x.TU(kJupiter) > 3.5 && x.SU(kJupiter) > 4 &&
                    x.SU(kMoon) > 5) || (x.NS(kMoon) == "DOB" && x.TU(kJupiter) > 7 && x.NS(kJupiter) == "DOB" &&
                    x.SS(kJupiter) == "DOB" && x.SS(kMoon) == "DOB");
         },
         .to = sol_1, .text = "Семейные путешествия."},
        {.id = "2",
         .when = [](const Labels& x) {
             return (x.age() > 30 && x.age() < 58) && x.EDS(kJupiter) > 8 && x.TU(kSaturn) > 7 && x.SK(kJupiter) > 5;
         },
         .to = sol_1, .text = "Получение почетной должности."},
        {.id = "3",
         .when = [](const Labels& x) {
             return (x.age() > 18 && x.age() < 45) && x.LSM() > x.life_score_marriage_troubles() && x.EDS(kVenus) > 5 &&
                    x.SK(kMoon) > 0 && x.SK(kVenus) > 2 && x.TU(kVenus) > 8;
         },
         .to = sol_7, .text = "Если Вы еще не женаты - брак, заключенный за границей, или с иностранцем."},
        {.id = "4",
         .when = [](const Labels& x) { return x.TU(kUranus) > x.TA(kSaturn) && x.NA(kUranus) > 45; },
         .to = sol_1, .text = "Путешествия, связанные с непредвиденной необходимостью."},
        {.id = "4.1", .inside = "4",
         .when = [](const Labels& x) { return x.TU(kUranus) > 8 && x.SAP(kSaturn) > 75 && x.SAP(kNeptune) > 65; },
         .to = sol_9, .text = "Время, благоприятное для мистических занятий, для научной и исследовательской работы."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The windows around 120 and 60 pass unaided. Below 4, three more tests must hold:
             // "DOB" for the Moon in SPS and for Mars in SS, and SK(kMars) above 3. The child 5.1
             // then needs no more than TU(kJupiter) above TA(kSaturn).
             return ((d(x, kMars) > 117 && d(x, kMars) < 123)) || ((d(x, kMars) > 57 && d(x, kMars) < 63)) ||
                    (d(x, kMars) < 4 && x.SPS(kMoon) == "DOB" && x.SS(kMars) == "DOB" && x.SK(kMars) > 3);
         }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) { return x.TU(kJupiter) > x.TA(kSaturn); },
         .to = sol_1, .text = "Осуществление честолюбивых планов. Успешное преодоление препятствий."},
        {.id = "6",
         .when = [](const Labels& x) {
             return ((d(x, kUranus) > 117 && d(x, kUranus) < 123)) || ((d(x, kUranus) > 57 && d(x, kUranus) < 63)) ||
                    (d(x, kUranus) < 4 && x.SAP(kUranus) > 60);
         }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) { return std::abs(x.NK(kUranus)) > 5 && x.SAP(kUranus) > 65; },
         .to = sol_1, .text = "Bнезапное изменение положения, рода занятий."},
    }},
    {.point = 10, .heading = "   ЛУНА В X ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Any of three routes will do. AN() equal to 2 is sufficient alone, so such a chart
             // gets the line whatever the Moon or Saturn readings are. The third route pairs
             // TA(kSaturn) above 13 with a mutable weight strictly greater than the fixed one.
             return (x.NK(kMoon) < -1 && x.SAP(kMoon) > 65) || x.AN() == 2 || (x.TA(kSaturn) > 13 &&
                    x.cross_mutable_weight() > x.cross_fixed_weight());
         },
         .to = sol_2, .text = "Перемены и колебания в денежных делах."},
        {.id = "2",
         .when = [](const Labels& x) { return x.AN() != x.SR(10) && x.SAP(kMars) > 50 && x.SAP(kMoon) > 65; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             return (x.SK(x.SR(10)) > 6 && x.benefic_points(kMars) > 8 && x.SK(kMoon) > 5 && x.SU(x.SR(6)) > 7) ||
                    (x.SU(kPluto) > 5 && x.SS(kMars) == "DOB" && x.SS(kPluto) == "DOB");
         },
         .to = sol_1, .text = "Изменения в карьере, профессиональных задачах, которые окажутся важными вскоре или через несколько лет. Больше независимости, активности и желания перемен."},
        {.id = "3",
         .when = [](const Labels& x) {
             // SS must be "DOB" for both Saturn and Jupiter, while row 12 needs "POR" for both, so
             // the good time for a career and the career crisis cannot appear together. If one of
             // the two planets is "DOB" and the other "POR", neither row holds.
             return x.SK(kMoon) > 4 && x.SU(kSun) > 6 && x.SU(kMoon) > 7 && x.TU(kMoon) > 7 && x.SS(kSaturn) == "DOB" &&
                    x.SS(kJupiter) == "DOB" && x.NSU(kJupiter) > 9;
         },
         .to = sol_1, .text = "Хорошее время, чтобы сконцентрироваться на карьере и пользоваться профессиональными шансами. Ключевую роль играет репутация, а дела на работе становятся заметнее."},
        {.id = "4",
         .when = [](const Labels& x) { return x.TT(kJupiter) > 3 && x.SA(kMoon) > 9 && x.NAF(kJupiter) > 9; },
         .to = sol_1, .text = "В случае непопулярности или плохой репутации возможна даже потеря работы."},
        {.id = "5",
         .when = [](const Labels& x) { return x.age() > 20 && x.NA(kJupiter) > 65; },
         .to = sol_1, .text = "Смена начальства( если оно у Вас есть), значимых для Вас людей."},
        {.id = "6",
         .when = [](const Labels& x) { return x.AN() != 2 && x.SSU(kMoon) > 7; }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) {
             return (x.sex() == kMale && x.SAP(kMoon) > 70 && x.SS(kMoon) == "DOB") || (x.NS(kJupiter) == "DOB" &&
                    x.SS(kVenus) == "DOB");
         },
         .to = sol_1, .text = "Обретение покровителя в лице женщины."},
        {.id = "7",
         .when = [](const Labels& x) {
             // SK(kJupiter) goes through abs(), so -6 and 6 are equal here, but SK(kVenus) must be
             // above 1 with its sign. fame() above 0 is a lower bar than the 1 used in house 7,
             // row 2. Three SS tests, for the Moon, Venus and Jupiter, must read "DOB".
             return x.fame() > 0 && x.TU(kVenus) > 9.5 && std::abs(x.SK(kJupiter)) > 5 && x.SK(kVenus) > 1 &&
                    x.SS(kMoon) == "DOB" && x.SS(kVenus) == "DOB" && x.SS(kJupiter) == "DOB";
         },
         .to = sol_9, .text = "Хороший год для контакта с публикой, популярность, надежный покровитель."},
        {.id = "8",
         .when = [](const Labels& x) {
             return (x.NK(kPluto) > 2.5 && x.NK(kJupiter) > 5 && x.NA(kMoon) > 80 && x.SU(kJupiter) > 4 &&
                    x.TU(kJupiter) > 2 && x.TA(kSaturn) < 3 && x.SS(kPluto) == "DOB") || (x.SK(kVenus) > 3.5 &&
                    x.SS(kVenus) == "DOB" && x.SS(kJupiter) == "DOB");
         },
         .to = sol_9, .text = "Хорошее положение планет для политиков, артистов, всех, чья работа связана с публикой и широкими массами."},
        {.id = "9",
         .when = [](const Labels& x) {
             return x.NAF(kPluto) > x.SK(kVenus) && x.SAP(kPluto) > 60 && x.SK(kPluto) > 5 && x.NS(kMoon) == "DOB" &&
                    x.SAP(kJupiter) > 65 && x.NAF(kJupiter) > 9 && x.NAF(kSun) > 7;
         },
         .to = sol_1, .text = "Вы начинаете чувствовать себя более уверенно, в Вашем поведении появляются властные нотки, в облике - гордая независимость."},
        {.id = "10",
         .when = [](const Labels& x) {
             // This row wants NS(kMoon) of "DOB" and row 14 wants "POR", so a woman cannot be told
             // both of a longed-for marriage and of a postponed one. The two rows have no parent
             // and stand apart in the table, so a change to one calls for a look at the other.
             return x.sex() == kFemale && x.age() > 18 && x.NA(kJupiter) > 65 && x.NS(kMoon) == "DOB" && x.SS(kSun) == "DOB" &&
                    x.SS(kMars) == "DOB" && x.NS(kVenus) == "DOB";
         },
         .to = sol_7, .text = "Вступление в долгожданный брак или брак, благодаря которому Вы получаете более высокое и обеспеченное положение."},
        {.id = "11",
         .when = [](const Labels& x) {
             return x.age() > 18 && x.SSU(kMoon) > 6 && x.SAP(kSaturn) > 65 && x.TU(kSaturn) > 3;
         },
         .to = sol_1, .text = "Изменения в лучшую сторону в семейных отношениях и делах, в вопросах недвижимости и имущества."},
        {.id = "12",
         .when = [](const Labels& x) {
             return x.TT(kSaturn) > 6 && x.SK(kMoon) < -3 && x.NS(kJupiter) == "POR" && x.NS(kMoon) == "POR" &&
                    x.SS(kSaturn) == "POR" && x.SS(kJupiter) == "POR" && x.TA(kSaturn) > 13;
         },
         .to = sol_1, .text = "Kризис карьеры, застой в делах, ссоры с начальством, крах планов в профессиональных делах."},
        {.id = "13",
         .when = [](const Labels& x) { return x.sex() == kMale && x.TA(kMoon) > 5 && x.SK(kMoon) < -3 && x.SAF(kMoon) > 7; },
         .to = sol_1, .text = "Ухудшение здоровья родителя или жены."},
        {.id = "14",
         .when = [](const Labels& x) {
             return x.sex() == kFemale && x.TS(kSun) == "POR" && x.NS(kMoon) == "POR" && x.NAF(kMoon) > 9 &&
                    x.TA(kVenus) > 13 && x.SS(kMoon) == "POR";
         },
         .to = sol_7, .text = "Брак может быть отложен или оказаться несчастливым."},
        {.id = "15",
         .when = [](const Labels& x) { return x.R(7) == 2 || (x.R(7) == 5 && x.SSU(kVenus) > 7); }},
        {.id = "15.1", .inside = "15",
         .when = [](const Labels& x) {
             // Parent row 15 accepts R(7) equal to 2, or equal to 5 with SSU(kVenus) above 7. On
             // top of that NSU(kVenus) must beat NAF(kSaturn), so Saturn sets the bar, and the age
             // must be 20 to 56 in whole years.
             return x.NSU(kVenus) > x.NAF(kSaturn) && x.SS(kMoon) == "DOB" && x.age() < 57 && x.age() > 19;
         },
         .to = sol_7, .text = "Брак ( если Вы не в браке)."},
        {.id = "16",
         .when = [](const Labels& x) {
             // The two alternatives weigh the same planets differently. The first needs NK(kPluto)
             // and NK(kJupiter) above 6; the second has no Pluto test and caps TA(kSaturn) below
             // 5, but requires NA(kVenus) above 99 and TU(kJupiter) above 9. With TU(kJupiter) at
             // 8 only the first is still open.
             return (x.SK(kVenus) > 4 && x.NK(kVenus) > 3 && x.NK(kNeptune) > 0 && x.TU(kJupiter) > 6 &&
                    x.NK(kJupiter) > 6 && x.NK(kPluto) > 6) || (x.NA(kVenus) > 99 && x.NK(kVenus) > 4 && x.NK(kNeptune) > 3 &&
                    x.SK(kJupiter) > 5 && x.TU(kVenus) > 8 && x.TA(kSaturn) < 5 && x.TU(kJupiter) > 9);
         },
         .to = sol_9, .text = "Важный год для политического деятеля или артиста, имеющих дело с публикой: он приносит популярность."},
    }},
    {.point = 11, .heading = "   ЛУНА В XI ДОМЕ СОЛЯРА"},
    {.point = 12, .heading = "   ЛУНА В XII ДОМЕ СОЛЯРА"},
}};
// clang-format on

}  // namespace

// The routine holds no logic of its own: solar_house(s) supplies the house number and run() gets
// it together with the session. The table has points 1 to 5 only, so a caller that wants every
// house covered must also call the other two routines. Row ids restart at "1" in each point, so
// they are unique only within one house.
void moon_in_solar_houses_1_5_texts(Session& s) { kMoonInHouses1To5.run(s, solar_house(s)); }
// This works like the routine above but with a table of just two points, 6 and 7. The split of
// houses among the three tables has to stay without gaps or overlaps: a house moved from one table
// to another would change which of these entry points reports it.
void moon_in_solar_houses_6_7_texts(Session& s) { kMoonInHouses6To7.run(s, solar_house(s)); }
// Points 8 to 10 have rows, but 11 and 12 are entered with a heading and no rows, so for a Moon in
// those two houses the table has no sentence to offer. Texts for them would go into .rows of those
// points, with no change needed here.
void moon_in_solar_houses_8_12_texts(Session& s) { kMoonInHouses8To12.run(s, solar_house(s)); }
