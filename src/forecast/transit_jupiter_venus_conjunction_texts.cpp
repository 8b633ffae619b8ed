/*
 * Holds as data the rules that choose the texts for transiting Jupiter and transiting Venus in
 * conjunction with the points from the Sun to Saturn. Each table has one block per point with its
 * heading, and a text row pairs a condition over Labels with a channel and a text. A row without
 * text serves as a shared condition, which other rows of the block name in .inside; such a parent
 * stands above the rows that name it. The two functions at the end hand the session to their
 * table.
 */
#include "forecast/transit_jupiter_venus_conjunction_texts.h"

#include <cmath>

#include "forecast/forecast_rules.h"

namespace {

using namespace points;
using namespace forecast_rules;

// The Sun, Moon and Venus blocks carry rows; Mercury, Mars, Jupiter and Saturn have a heading
// alone. Fields are set by name, which C++ accepts only in the order the struct declares them, and
// a field left out keeps its default, so a new row must follow the same order.
const PointTable kJupiter{"transit_jupiter_conjunction_texts", {
    {.point = Sun, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ", .rows = {
        {.id = "JC1",
         .when = [](const Labels& x) {
             // The row fails when AN() is either body of this conjunction. Limits are strict, so
             // NSU(Jupiter) of exactly 8 fails. TU(Jupiter) is held against TA(Saturn) and not a
             // fixed number, so a change in either can switch the text.
             return x.AN() != Jupiter && x.AN() != Sun && x.NSU(Jupiter) > 8 && x.TU(Jupiter) > x.TA(Saturn) &&
                    x.SU(Sun) > 6 && x.NK(Jupiter) > 6 && x.SS(Jupiter) == "DOB" && x.SS(Venus) == "DOB" &&
                    x.SS(Sun) == "DOB";
         },
         .to = channel_1, .text = "Период взлета! Вся социальная среда будет способствовать этому."},
        {.id = "JC2",
         .when = [](const Labels& x) {
             // SA(Mercury) is the one value with a ceiling: SU(Jupiter) at 5.5 passes its part,
             // but SA(Mercury) at exactly 1 still stops the text.
             return x.SNST() > x.SNAT() && x.EDS(Jupiter) > 1 && x.SS(Mercury) == "DOB" && x.SU(Jupiter) > 5 &&
                    x.SK(Jupiter) > 2 && x.SK(Sun) > 0 && x.SA(Mercury) < 1;
         },
         .to = channel_1, .text = "Все переговоры пройдут удовлетворительно."},
        {.id = "JC3",
         .when = [](const Labels& x) {
             // NA has a separate floor for each body, 65 for Pluto and 55 for Jupiter. The Sun
             // must read "DOB" in both SS and NS, so one of the two is not enough.
             return x.NK(Pluto) > 5 && x.NA(Jupiter) > 55 && x.SS(Pluto) == "DOB" && x.SK(Jupiter) > 3 &&
                    x.SS(Sun) == "DOB" && x.NA(Pluto) > 65 && x.NS(Sun) == "DOB";
         },
         .to = channel_1, .text = "Может появиться стремление к более высокому положению и определенной власти."},
        {.id = "JC4",
         .when = [](const Labels& x) {
             // Saturn is tested twice: a TA(Saturn) below 3 does not help unless SS(Saturn) is
             // "DOB" as well.
             return x.TU(Venus) > 1 && x.TA(Saturn) < 3 && x.SS(Saturn) == "DOB" && x.NA(Jupiter) > 55 &&
                    x.SS(Sun) == "DOB" && x.SS(Moon) == "DOB";
         },
         .to = channel_7, .text = "Партнерские отношения становятся гармоничными."},
        {.id = "JC5",
         .when = [](const Labels& x) {
             // TH(Venus) only has to beat TT(Venus), whatever their size: 0.4 against 0.3 passes.
             // TH(Jupiter) has the fixed floor of 1 instead.
             return x.TH(Venus) > x.TT(Venus) && x.TH(Jupiter) > 1 && x.SU(Jupiter) > 4 && x.SS(Venus) == "DOB" &&
                    x.NA(Jupiter) > 65 && x.SK(Jupiter) > 1 && x.SS(Sun) == "DOB" && x.SS(Jupiter) == "DOB";
         },
         .to = channel_1, .text = "Период благоприятствует успеху в делах, профессиональная сфера может расшириться. Хорошее время для начала новой работы или общественной деятельности и для общения с высокопоставленными людьми."},
        {.id = "JC6",
         .when = [](const Labels& x) {
             // Close to JC5 with Mercury in place of Venus, but with higher floors for Jupiter (SU
             // above 5 and not 4, SK above 2 and not 1) and no test of NA. At SU(Jupiter) = 5 JC5
             // can still hold and this row cannot.
             return x.TH(Mercury) > x.TT(Mercury) && x.TH(Jupiter) > 1 && x.SU(Jupiter) > 5 &&
                    x.SS(Mercury) == "DOB" && x.SK(Jupiter) > 2 && x.SS(Sun) == "DOB" && x.SS(Jupiter) == "DOB";
         },
         .to = channel_1, .text = "Деловые переговоры и новые деловые связи готовят почву для успеха."},
        {.id = "JC7",
         .when = [](const Labels& x) {
             // TH is held against STS here, where JC5 and JC6 use TT, so passing those rows says
             // nothing about this comparison. Equal totals TNST() and TNAT() fail.
             return x.TNST() > x.TNAT() && x.TH(Mercury) > x.STS(Mercury) && x.TH(Jupiter) > x.STS(Jupiter) &&
                    x.SU(Jupiter) > 4 && x.SS(Mercury) == "DOB" && x.NA(Jupiter) > 65 && x.SK(Jupiter) > 1 &&
                    x.SS(Sun) == "DOB" && x.SS(Jupiter) == "DOB";
         },
         .to = channel_1, .text = "Материальное положение и все денежные дела улучшаются."},
        {.id = "JC8",
         .when = [](const Labels& x) {
             // JC9 names this row in .inside and raises two of its floors: TU(Jupiter) from 6 to 8
             // and TU(Venus) from 1 to 9. An age of exactly 50 fails.
             return x.SAP(Venus) > 85 && x.TU(Neptune) > 2 && x.TU(Neptune) > 12 && x.SU(Jupiter) > 4 &&
                    x.age() < 50 && x.SU(Venus) > 0 && x.TU(Venus) > 1 && x.SK(Venus) > 0 && x.SSU(Venus) > 1 &&
                    x.TU(Jupiter) > 6;
         },
         .to = channel_7, .text = "Возможно заключение брака, вплоть до венчания в церкви."},
        {.id = "JC9", .inside = "JC8",
         .when = [](const Labels& x) { return x.TU(Jupiter) > 8 && x.TU(Venus) > 9 && x.sex() == 2; },
         .to = channel_7, .text = "Возможна выгода от отношений с мужчинами, например подарки."},
        {.id = "JC10",
         .when = [](const Labels& x) {
             // SK(Jupiter) must exceed 5, well over the floors of 1 to 3 that the rows above set
             // for it, so this test is often the one to look at when the text does not appear
             // beside theirs.
             return x.NA(Uranus) > 55 && x.SU(Jupiter) > 4 && x.SS(Pluto) == "DOB" && x.NA(Jupiter) > 55 &&
                    x.SS(Jupiter) == "DOB" && x.SK(Jupiter) > 5;
         },
         .to = channel_7, .text = "Вас тянет к близким людям, и общение с ними складывается легче."},
        {.id = "JC11",
         .when = [](const Labels& x) {
             // Four states must be "DOB" together, so a single "POR" among Saturn, Jupiter, Venus
             // and the Sun drops the text. TH(Sun) is held against the Sun's own STS and has no
             // fixed floor.
             return x.TH(Jupiter) > 1 && x.SS(Saturn) == "DOB" && x.SS(Jupiter) == "DOB" && x.SS(Venus) == "DOB" &&
                    x.SS(Sun) == "DOB" && x.TH(Sun) > x.STS(Sun);
         },
         .to = channel_1, .text = "Важный период профессионального роста, от десяти дней до двух месяцев: используйте его полностью. Смело проводите финансовые операции, можно рассчитывать на прибыль."},
    }},
    {.point = Moon, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С ЛУНОЙ ", .enter = birth_time_known, .rows = {
        {.id = "JC12",
         .when = [](const Labels& x) {
             // The rows of this block do not check the birth time themselves; the condition stands
             // once, in .enter of the block. The Moon moves about 13 degrees a day, so its place
             // depends strongly on the hour of birth.
             return x.SS(Moon) == "DOB" && x.SK(Jupiter) > 0 && x.SK(Moon) > 0 && x.SU(Jupiter) > 3 &&
                    x.SS(Venus) == "DOB";
         },
         .to = channel_7, .text = "Приятные занятия в узком семейном кругу, взаимное внимание."},
        {.id = "JC13",
         .when = [](const Labels& x) {
             // cs85() == 0 here and cs85() > 0 in the "year" row exclude each other, so the
             // wording about a day and the one about a year in JC14 cannot both apply.
             return x.cs85() == 0 && x.NK(Jupiter) > 0 && x.NK(Moon) > 0 && x.SU(Jupiter) > 3 &&
                    x.SS(Mercury) == "DOB" && x.SS(Saturn) == "DOB";
         },
         .to = channel_1, .text = "День хорош для деловых связей и переговоров любого рода."},
        {.id = "year", .when = [](const Labels& x) { return x.cs85() > 0 && x.SNST() > x.SNAT(); }},
        {.id = "JC14", .inside = "year",
         .when = [](const Labels& x) {
             // The same tests as JC13 apart from cs85(), so a changed limit usually belongs in
             // both rows. The "year" parent also wants SNST() above SNAT(), which JC13 does not
             // ask.
             return x.NK(Jupiter) > 0 && x.NK(Moon) > 0 && x.SU(Jupiter) > 3 && x.SS(Mercury) == "DOB" &&
                    x.SS(Saturn) == "DOB";
         },
         .to = channel_1, .text = "Год хорош для деловых связей и переговоров любого рода."},
        {.id = "JC15", .inside = "year",
         .when = [](const Labels& x) {
             // Not an alternative to JC14: NK(Jupiter) 4, NK(Moon) 2 and SU(Jupiter) 7 satisfy the
             // numeric limits of both rows. This one asks for no states, but needs TU(Jupiter)
             // above TA(Saturn).
             return x.TU(Jupiter) > x.TA(Saturn) && x.NK(Jupiter) > 3 && x.NK(Moon) > 1 && x.SU(Jupiter) > 6;
         },
         .to = channel_1, .text = "Период материального благополучия."},
        {.id = "transits", .when = [](const Labels& x) { return x.TNST() > x.TNAT(); }},
        {.id = "JC16", .inside = "transits",
         .when = [](const Labels& x) { return x.NK(Jupiter) > 2 && x.NK(Moon) > 1 && x.SU(Jupiter) > 7; },
         .to = channel_7, .text = "Счастливый период воодушевления, который приносит новые знакомства и укрепляет связь между супругами."},
        {.id = "JC17", .inside = "transits",
         .when = [](const Labels& x) { return x.NK(Jupiter) > 0 && x.NK(Moon) > 0 && x.SU(Jupiter) > 5; },
         .to = channel_7, .text = "Хороший период для помолвки, свадьбы, семейных и жилищных дел (обмена, переезда)."},
        {.id = "JC18",
         .when = [](const Labels& x) {
             // R(9) supplies the point to look up, so the body tested first can differ from chart
             // to chart. If it is Jupiter or the Moon, that test merely repeats a later one.
             return x.SS(x.R(9)) == "DOB" && x.SS(Jupiter) == "DOB" && x.NS(Jupiter) == "DOB" && x.SS(Moon) == "DOB";
         },
         .to = channel_1, .text = "Удача в путешествиях."},
        {.id = "JC19",
         .when = [](const Labels& x) {
             // Points found through R() stand beside points fixed by name, and they may coincide.
             // If R(9) is Jupiter, the floors of 8 and 9 for TU fall on one body and the higher
             // one decides.
             return x.SU(x.R(7)) > 6 && x.SU(Mercury) > 5 && x.TH(Jupiter) > x.STS(Jupiter) && x.SS(Venus) == "DOB" &&
                    x.SS(Mercury) == "DOB" && x.SS(Jupiter) == "DOB" && x.SS(Uranus) == "DOB" && x.TU(Jupiter) > 8 &&
                    x.TU(x.R(9)) > 9;
         },
         .to = channel_1, .text = "Могут появиться деньги на путешествие или на получение высшего образования."},
        {.id = "JC20",
         .when = [](const Labels& x) {
             // SK(Venus) has no floor of its own and only has to exceed SK(Mars), so -1 against -3
             // passes. The Moon must be "DOB" in both SS and NS.
             return x.SK(Venus) > x.SK(Mars) && x.SS(Mars) == "DOB" && x.SS(Neptune) == "DOB" && x.SS(Moon) == "DOB" &&
                    x.SS(Venus) == "DOB" && x.NS(Moon) == "DOB";
         },
         .to = channel_7, .text = "Желание жить в согласии с близкими ведет к примирению. Эмоциональный подъем, оптимизм."},
        {.id = "JC21",
         .when = [](const Labels& x) {
             // Shares the states of Mars, the Moon and Venus with JC20, but takes Saturn in place
             // of Neptune and the TNST() comparison in place of the SK one, so either row can hold
             // without the other.
             return x.TNST() > x.TNAT() && x.SS(Mars) == "DOB" && x.SS(Saturn) == "DOB" && x.SS(Moon) == "DOB" &&
                    x.SS(Venus) == "DOB" && x.NS(Moon) == "DOB";
         },
         .to = channel_9, .text = "Хорошее время для семейных поездок, переезда в лучшее жилье, интеллектуальных игр, а также культурного, правового и религиозного воспитания детей."},
        {.id = "JC22",
         .when = [](const Labels& x) {
             // No numeric limit applies, the three states decide alone. Whenever JC23 holds this
             // condition holds too, because JC23 asks for the same three among its states.
             return x.SS(Mercury) == "DOB" && x.SS(Saturn) == "DOB" && x.SS(Mars) == "DOB";
         },
         .to = channel_1, .text = "Благоприятное влияние на учебу, работу и деловые связи."},
        {.id = "JC23",
         .when = [](const Labels& x) {
             // SA(Saturn) is held against SU(Venus), different readings of different bodies: 5
             // against 6 passes, 6 against 6 fails. R(2) picks the point for the first test, which
             // may turn out to be Jupiter and then repeats the later floor of 6.
             return x.SU(x.R(2)) > 6 && x.SS(Sun) == "DOB" && x.SA(Saturn) < x.SU(Venus) && x.SU(Jupiter) > 6 &&
                    x.TH(Jupiter) > x.STS(Jupiter) && x.SS(Venus) == "DOB" && x.SS(Mercury) == "DOB" &&
                    x.SS(Saturn) == "DOB" && x.SS(Mars) == "DOB";
         },
         .to = channel_1, .text = "Высока вероятность роста материального благополучия."},
        {.id = "JC24",
         .when = [](const Labels& x) {
             // Only SU(Mercury) has a fixed floor. TH(Jupiter) is relative to STS(Jupiter), so a
             // small value passes if the other is smaller still.
             return x.SU(Mercury) > 5 && x.TH(Jupiter) > x.STS(Jupiter) && x.SS(Saturn) == "DOB" &&
                    x.SS(Mercury) == "DOB" && x.SS(Jupiter) == "DOB" && x.SS(Moon) == "DOB";
         },
         .to = channel_1, .text = "Благоприятное время для покупки недвижимости: квартиры или земельного участка."},
        {.id = "JC25",
         .when = [](const Labels& x) {
             // Each body's two readings are added, so it does not matter which one supplies the
             // amount: for the Moon 8 + 1 and 1 + 8 both give 9 and pass the limit of 8. No state
             // is tested, so a body reading "POR" can still count.
             return x.SA(Mercury) + x.SU(Mercury) > 9 && x.SA(Moon) + x.SU(Moon) > 8 && x.SA(Saturn) + x.SU(Saturn) > 8;
         },
         .to = channel_7, .text = "Дом могут посетить многие старшие родственники."},
        {.id = "JC26",
         .when = [](const Labels& x) {
             return x.SS(Jupiter) == "DOB" && x.SU(Jupiter) > 8 && x.SS(Moon) == "DOB" && x.SS(Mercury) == "DOB";
         },
         .to = channel_1, .text = "Появляется возможность улучшить финансовое и имущественное положение."},
        {.id = "JC27",
         .when = [](const Labels& x) {
             // TNST() > TNAT() is written out because this row does not name the "transits" row as
             // its parent; a change to that shared condition does not reach it. TU(Saturn) is held
             // against TA of the Moon, not Saturn's own.
             return x.TU(Jupiter) > 7 && x.TU(Saturn) > x.TA(Moon) && x.TNST() > x.TNAT() && x.SS(Saturn) == "DOB" &&
                    x.SS(Moon) == "DOB" && x.SK(Jupiter) > 5 && x.SU(Jupiter) > 8;
         },
         .to = channel_1, .text = "Значительный успех в денежных делах, особенно в сделках с недвижимостью и в сфере услуг."},
    }},
    {.point = Mercury, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С МЕРКУРИЕМ "},
    {.point = Venus, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С ВЕНЕРОЙ ", .rows = {
        {.id = "JC28",
         .when = [](const Labels& x) {
             // Rests on numbers alone: a "POR" state of Venus or Jupiter does not stop this text.
             return x.TNST() > x.TNAT() && x.NK(Jupiter) > 3 && x.NK(Venus) > 3 && x.SU(Jupiter) > 7;
         },
         .to = channel_1, .text = "Возникает желание тратить деньги на роскошь."},
        {.id = "JC29",
         .when = [](const Labels& x) {
             // The floor of 0.9 lets a TH(Venus) of 0.95 or exactly 1 through, which the limit of
             // 1 in JC31 rejects. Venus must be "DOB" in SS and in SPS.
             return x.NA(Venus) > 99 && x.TU(Venus) > 4 && x.SS(Venus) == "DOB" && x.TH(Venus) > 0.9 &&
                    x.SS(Moon) == "DOB" && x.SPS(Venus) == "DOB";
         },
         .to = channel_7, .text = "Усиливается стремление к гармонии и нежности, которое сближает Вас с партнером."},
        {.id = "JC30",
         .when = [](const Labels& x) {
             // The two limits on Venus leave room for a near tie: TH 0.95 and STS 0.98 pass both.
             // The comparison with STS of R(7) comes on top, and if R(7) is Venus herself that
             // near tie fails.
             return x.age() < 55 && x.SS(Venus) == "DOB" && x.TH(Venus) > 0.9 && x.STS(Venus) < 1 &&
                    x.TH(Venus) > x.STS(x.R(7)) && x.SS(Moon) == "DOB";
         },
         .to = channel_7, .text = "Семейная жизнь становится гармоничной."},
        {.id = "JC31",
         .when = [](const Labels& x) {
             // Both age limits are strict, so in whole years 20 to 57 pass. The sex() code is 1
             // here and 2 in JC39, so the two rows never hold together.
             return x.sex() == 1 && x.age() > 19 && x.age() < 58 && x.NK(Jupiter) > 0 && x.TU(Venus) > 8 &&
                    x.SK(Venus) > 0 && x.SS(Venus) == "DOB" && x.TH(Venus) > 1 && x.TH(Venus) > x.STS(x.R(7)) &&
                    x.SS(x.R(7)) == "DOB" && x.SS(Mercury) == "DOB";
         },
         .to = channel_7, .text = "Связи с противоположным полом оказываются выгодными и в делах."},
        {.id = "JC32",
         .when = [](const Labels& x) {
             // Neptune has to pass on NA, on TH and by state. The tests are joined by "and", so a
             // strong Venus cannot make up for a weak Neptune.
             return x.NA(Neptune) > 60 && x.SS(Venus) == "DOB" && x.TH(Venus) > 1 && x.TH(Neptune) > 1 &&
                    x.SS(Neptune) == "DOB" && x.SS(Mercury) == "DOB";
         },
         .to = channel_9, .text = "Творческий период для людей искусства."},
        {.id = "JC33",
         .when = [](const Labels& x) {
             return x.age() < 30 && x.NA(Mercury) > 80 && x.SS(Uranus) == "DOB" && x.SS(Venus) == "DOB" &&
                    x.TH(Mercury) > x.STS(Mercury) && x.SS(Mercury) == "DOB";
         },
         .to = channel_9, .text = "Учеба идет легче, приятнее и с вдохновением."},
        {.id = "JC34",
         .when = [](const Labels& x) {
             // TH(Jupiter) has two floors and the higher one decides: with TT(Mercury) at 0.5 it
             // must exceed 1, with TT(Mercury) at 1.8 it must exceed 1.8.
             return x.TH(Jupiter) > x.TT(Mercury) && x.NA(Venus) > 75 && x.NA(Jupiter) > 70 && x.SS(Saturn) == "DOB" &&
                    x.SS(Venus) == "DOB" && x.TH(Jupiter) > 1 && x.SS(Mercury) == "DOB";
         },
         .to = channel_1, .text = "Растут шансы на увеличение доходов и прибыли благодаря помощи друзей и влиятельных людей."},
        {.id = "JC35",
         .when = [](const Labels& x) {
             // The only row in either table that asks for "POR". JC34 needs the same state of
             // Venus to be "DOB", so the promise of income and this warning about spending exclude
             // each other.
             return x.SA(Jupiter) > 6 && x.STS(Jupiter) > 1 && x.NA(Venus) > 85 && x.NA(Jupiter) > 70 &&
                    x.SK(Saturn) < x.SK(Venus) && x.SS(Venus) == "POR" && x.TH(Jupiter) > 1;
         },
         .to = channel_1, .text = "Склонность к чрезмерным тратам может позднее обернуться трудностями."},
        {.id = "JC36",
         .when = [](const Labels& x) {
             // In whole years the ages 17 to 48 pass. JC37 names this row as its parent and takes
             // SK(SR(5)) without its sign, so -7 counts there like 7; its other way in, SSU(R(5))
             // above 6, keeps the sign.
             return x.age() < 49 && x.age() > 16 && x.NA(Venus) > 99 && x.SU(Venus) > 4 && x.SU(Moon) > 7 &&
                    x.SS(Venus) == "DOB" && x.SS(Neptune) == "DOB" && x.SPS(Venus) == "DOB";
         },
         .to = channel_7, .text = "Любовная жизнь налаживается благодаря встрече или лучшему взаимопониманию."},
        {.id = "JC37", .inside = "JC36",
         .when = [](const Labels& x) { return std::abs(x.SK(x.SR(5))) > 6 || x.SSU(x.R(5)) > 6; },
         .to = channel_7, .text = "Успех в искусствах или любви. Расцвет чувств."},
        {.id = "JC38",
         .when = [](const Labels& x) {
             // Jupiter and Venus are both held against the same TT(Saturn), so the smaller TH
             // decides: 2 and 1.2 against 1.5 fails.
             return x.SS(Venus) == "DOB" && x.SU(Jupiter) > 8 && x.TH(Jupiter) > x.TT(Saturn) &&
                    x.TH(Venus) > x.TT(Saturn) && x.SS(Moon) == "DOB";
         },
         .to = channel_7, .text = "Вы проявляете к партнерам большую доброту и внимание."},
        {.id = "age", .when = [](const Labels& x) { return x.age() > 17 && x.age() < 40; }},
        {.id = "JC39", .inside = "age",
         .when = [](const Labels& x) {
             // The age limits come from the "age" parent, 18 to 39 in whole years, and are not
             // repeated here. SK(Venus) is relative to SK(Saturn), while SU and TH of Venus have
             // fixed floors.
             return x.sex() == 2 && x.SU(Venus) > 8 && x.SK(Venus) > x.SK(Saturn) && x.TH(Venus) > 1 &&
                    x.SS(Neptune) == "DOB";
         },
         .to = channel_7, .text = "Возможно знакомство или роман с иностранцем."},
        {.id = "JC40", .inside = "age",
         .when = [](const Labels& x) {
             // Two separate ways in. The first wants NA(Jupiter) above 75 but only TU(Jupiter)
             // above 2, so 76 and 3 can pass even when TA(Saturn) is larger. The second accepts
             // NA(Jupiter) from just above 65, but then TU(Jupiter) must beat TA(Saturn) and both
             // Saturn and Jupiter must be "DOB" in SPS. The brackets keep the two sets from
             // mixing.
             return (x.SK(Moon) > 4 && x.SK(Saturn) > 3 && x.SPS(Venus) == "DOB" && x.TU(Jupiter) > 2 &&
                     x.NA(Jupiter) > 75) ||
                    (x.NA(Jupiter) > 65 && x.SPS(Saturn) == "DOB" && x.SSU(x.SR(7)) > 6 &&
                     x.TU(Jupiter) > x.TA(Saturn) && x.SPS(Jupiter) == "DOB");
         },
         .to = channel_7, .text = "Используйте это время для объяснений, свадьбы, семейных торжеств."},
        {.id = "JC41", .inside = "JC40",
         .when = [](const Labels& x) {
             // TU(Venus) must clear 8 and TA(Saturn) alike: with TA(Saturn) at 3 the limit is 8,
             // with TA(Saturn) at 10 it is 10. The parent JC40 may have held by either of its two
             // ways, so nothing specific to one of them can be relied on here.
             return x.SAP(Jupiter) > x.SAP(Pluto) && x.TU(Venus) > 8 && x.TU(Venus) > x.TA(Saturn) &&
                    x.TU(Moon) > 9 && x.SPS(Moon) == "DOB";
         },
         .to = channel_1, .text = "Радостные события в доме и в домашнем хозяйстве."},
        {.id = "fortune",
         .when = [](const Labels& x) { return x.NK(Venus) > 2 && x.TU(Jupiter) > x.TA(Saturn) && x.SK(Jupiter) > 0; }},
        {.id = "JC42", .inside = "fortune",
         .when = [](const Labels& x) { return x.TU(Jupiter) > 9 && x.SSU(Jupiter) > x.SAF(Saturn); },
         .to = channel_1, .text = "Комфорт, материальные блага и твердая почва под ногами."},
        {.id = "JC43", .inside = "fortune", .when = [](const Labels& x) { return x.fm() == 1 && x.SPS(Venus) == "DOB"; },
         .to = channel_9, .text = "Все складывается благоприятно для творчества, интереса к искусству, чувства природы и образного мышления."},
        {.id = "JC44", .inside = "JC43",
         .when = [](const Labels& x) {
             // The deepest row of the block: its parent is JC43, whose parent is "fortune". The
             // tests of fm(), SPS(Venus), NK(Venus) and SK(Jupiter) stand in those rows and are
             // not repeated, so loosening either of them widens this row too.
             return x.TU(Neptune) > 5 && x.TU(Venus) > 7 && x.SK(Venus) > 2 && x.SK(Neptune) > 3 && x.TU(Neptune) > 9;
         },
         .to = channel_9, .text = "Возможны творческие успехи, превосходящие Ваш обычный уровень."},
    }},
    {.point = Mars, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С МАРСОМ"},
    {.point = Jupiter, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = Saturn, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С САТУРНОМ"},
}};

// Only the Sun block has a row. The Moon block keeps its birth_time_known condition although it
// has just a heading, so rows added there come under it.
const PointTable kVenus{"transit_venus_conjunction_texts", {
    {.point = Sun, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С СОЛНЦЕМ", .rows = {
        {.id = "VC1",
         .when = [](const Labels& x) {
             // STS(Jupiter) is the limit for two readings, SU and TH: with STS at 3, SU 5 passes
             // but TH 2 fails the row. Venus has fixed floors for TU, NK and SU, and her TH must
             // beat her own STS.
             return x.TU(Venus) > 8 && x.NK(Venus) > 0 && x.SU(Jupiter) > x.STS(Jupiter) && x.SS(Jupiter) == "DOB" &&
                    x.SS(Sun) == "DOB" && x.TH(Jupiter) > x.STS(Jupiter) && x.SU(Venus) > 7 &&
                    x.TH(Venus) > x.STS(Venus);
         },
         .to = channel_7, .text = "Возрастают Ваше обаяние и физическая привлекательность, помогая в контактах с противоположным полом, будь то начальство, подчиненные или деловые партнеры. Вы больше внимания уделяете одежде, имиджу и внешности, что может отвлекать от дел."},
    }},
    {.point = Moon, .heading = " ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known},
    {.point = Mercury, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {.point = Venus, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С ВЕНЕРОЙ"},
    {.point = Mars, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С МАРСОМ"},
    {.point = Jupiter, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {.point = Saturn, .heading = "  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С САТУРНОМ"},
}};

}  // namespace

// The tables are constant and their conditions capture nothing, so the values tested have to come
// through the session passed in, not from an earlier call.
void transit_jupiter_conjunction_texts(Session& s) { kJupiter.run(s); }
void transit_venus_conjunction_texts(Session& s) { kVenus.run(s); }
