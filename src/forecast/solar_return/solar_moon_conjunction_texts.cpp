// The solar Moon in conjunction with the points of the solar and of the birth chart.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kMoonWithSolar{"solar_moon_solar_conjunction_texts", {
    {.point = 3, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА И МЕРКУРИЯ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two independent ways to qualify. The first combines moderate limits with NS labels;
             // the second asks for a higher TU of Jupiter and SS labels instead. With TU at 7 and
             // both SS labels "DOB", the row holds whatever SK and SAP are; with TU at 5 only the
             // first way remains.
             return (x.TU(kJupiter) > 2 && x.SK(kMercury) > 3 && x.SK(kMoon) > 0 && x.SAP(kMercury) > 75 &&
                    x.SK(kJupiter) > 1 && x.NS(kMercury) == "DOB" && x.NS(kJupiter) == "DOB") || (x.TU(kJupiter) > 6 &&
                    x.SS(kMercury) == "DOB" && x.SS(kJupiter) == "DOB");
         },
         .to = sol_1, .text = "Значимость перемещений и поездок, возможность путешествий."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Equal dominance counts fail. Mercury and Chiron must each carry "DOB" under both NS
             // and SS, so a single differing label among the four rejects the row.
             return x.balanced_dominance_count() > x.yin_dominance_count() && x.NS(kMercury) == "DOB" &&
                    x.NS(kChiron) == "DOB" && x.SS(kMercury) == "DOB" && x.SS(kChiron) == "DOB";
         },
         .to = sol_1, .text = "Успехи в умственной или посреднической деятельности."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Repeats the four Mercury and Chiron labels of row 2 but replaces the dominance
             // comparison with R(3) and SK. Rows 2 and 3 can therefore hold together, and a change
             // to the shared labels concerns both.
             return x.NS(x.R(3)) == "DOB" && x.SK(kMercury) > 5 && x.NS(kMercury) == "DOB" && x.NS(kChiron) == "DOB" &&
                    x.SS(kMercury) == "DOB" && x.SS(kChiron) == "DOB";
         },
         .to = sol_1, .text = "Удачные новые контакты и связи."},
        {.id = "4",
         .when = [](const Labels& x) { return x.NA(kSaturn) > 75 && x.NSU(kMercury) > 7 && x.SK(kMercury) > 4; },
         .to = sol_9, .text = "Плодотворный литературный труд."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Mercury has to be "POR" under NS and SS alike. Rows 1, 2, 3, 6 and 7 each need
             // "DOB" from at least one of these, so of the other rows here only row 4 can
             // accompany this one.
             return x.NS(x.R(3)) == "POR" && x.SK(kMercury) > 2 && x.NS(kMercury) == "POR" && x.SS(kMoon) == "POR" &&
                    x.SS(kMercury) == "POR";
         },
         .to = sol_7, .text = "Столкновение между чувствами и мыслями, эмоциональной и ментальной сферами."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Jupiter is tested three ways: SK relative to Saturn, then NA and SU against fixed
             // limits. SK values of 4 and 4 fail even when the other two are high, because the
             // comparison is strict.
             return x.age() < 57 && x.age() > 16 && x.SK(kJupiter) > x.SK(kSaturn) && x.NA(kJupiter) > 75 &&
                    x.SU(kJupiter) > 7 && x.SS(kMercury) == "DOB";
         },
         .to = sol_9, .text = "Путешествия и перемещения."},
        {.id = "7",
         .when = [](const Labels& x) {
             // The last test sets two different measures against each other, SU of Jupiter and SA
             // of Saturn. With SU at 8, SA at 7 passes and SA at 8 does not. SNST must likewise
             // exceed SNAT, not just equal it.
             return x.SNST() > x.SNAT() && x.NK(kMercury) > 3 && x.NA(kPluto) > 70 && x.NS(kMercury) == "DOB" &&
                    x.SK(kMercury) > 6 && x.SU(kMercury) > 7 && x.SU(kJupiter) > x.SA(kSaturn);
         },
         .to = sol_1, .text = "Год роста политического деятеля, успехов коммерсанта, плодотворной работы журналиста или писателя."},
    }},
    {.point = 4, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА И ВЕНЕРЫ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // NSU and NAF of Venus are added before the comparison, so 5 and 5 pass while 5 and 4
             // do not; neither has to be high alone. SA of the Moon works the other way, as an
             // upper limit, and 2 already fails.
             return x.NA(kMoon) > 70 && x.NA(kUranus) > 55 && x.age() < 40 && x.NSU(kVenus) + x.NAF(kVenus) > 9 &&
                    x.sex() == kFemale && x.SA(kMoon) < 2 && x.age() > 17;
         },
         .to = sol_7, .text = "Важные события в личной жизни, удачное обретение в одном человеке и любимого, и защитника в жизни."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row stands outside the row 3 group and so carries its own sex and age tests.
             // The NSU limit is much higher for the Moon than for Jupiter and Mars: 17 fails for
             // the Moon, while 10 is enough for the other two.
             return x.sex() == kFemale && x.age() > 18 && x.NSU(kMoon) > 17 && x.NA(kMars) > 45 && x.NSU(kJupiter) > 9 &&
                    x.NSU(kMars) > 9 && x.NS(kSun) == "DOB";
         },
         .to = sol_7, .text = "Счастливая беременность и удачные роды."},
        {.id = "3",
         .when = [](const Labels& x) { return x.age() < 57 && x.age() > 17; }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // Row 3, named in .inside, has the narrower age limits of 17 and 57, so these wider
             // ones do not extend the range where both apply. NK must lie below -4: -5 passes, -4
             // does not.
             return x.age() > 16 && x.age() < 58 && x.NK(kMoon) < -4 && x.TA(kVenus) > 7 && x.SA(kSun) > 5 &&
                    x.NAF(kMoon) > 5 && x.NAF(kVenus) > 0;
         },
         .to = sol_7, .text = "Трудности в восприятии любимого человека."},
        {.id = "3.2", .inside = "3",
         .when = [](const Labels& x) { return x.NA(x.R(2)) > 55 && x.solar_earth_total() > x.solar_water_total(); },
         .to = sol_7, .text = "Эмоциональное состояние и домашние дела будут связаны с денежными вопросами."},
        {.id = "3.3", .inside = "3",
         .when = [](const Labels& x) {
             // A condition without text of its own: rows 3.3.1 and 3.3.2 refer to it through
             // .inside. Since it already requires "POR" from SS(kJupiter), that part of 3.3.2 is
             // met whenever this row holds, leaving SA of R(2) or Saturn's NS label to decide.
             return x.SS(x.R(2)) == "POR" && x.SS(kChiron) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.NS(kMercury) == "POR" && x.NS(kMoon) == "POR";
         }},
        {.id = "3.3.1", .inside = "3.3",
         .to = sol_2, .text = "Следует внимательно рассматривать возможные финансовые последствия, прежде чем что-либо менять в жизни."},
        {.id = "3.3.2", .inside = "3.3",
         .when = [](const Labels& x) { return (x.SS(kJupiter) == "POR" && x.SA(x.R(2)) > 4) || x.NS(kSaturn) == "POR"; },
         .to = sol_2, .text = "Возможно, следует пойти на некоторые текущие жертвы, чтобы обеспечить благополучие в будущем."},
        {.id = "3.4", .inside = "3",
         .when = [](const Labels& x) {
             // Another condition without text, shared by 3.4.1 and 3.4.2. Only an upper age limit
             // is given here; the lower one comes from row 3, which this row names in .inside. Row
             // 3.4.1 adds no test, while 3.4.2 adds two SA limits.
             return x.sex() == kFemale && x.age() < 45 && x.NA(kMoon) > 75 && x.STS(kUranus) < 1 && x.SU(kMercury) > 7;
         }},
        {.id = "3.4.1", .inside = "3.4",
         .to = sol_7, .text = "Домашние условия могут влиять на финансовую стабильность, например при переезде, беременности, родах и т.п."},
        {.id = "3.4.2", .inside = "3.4",
         .when = [](const Labels& x) { return x.SA(x.R(2)) > 9 && x.SA(kNeptune) > 7; },
         .to = sol_2, .text = "Период финансовой зависимости от сторонней финансовой поддержки."},
        {.id = "3.5", .inside = "3",
         .when = [](const Labels& x) {
             // The sums are formed before the comparison, four terms a side: for example 4+3+2+1 =
             // 10 beats 3+2+2+2 = 9, while 9 against 9 fails. If R(5) is Venus, its SU and SA
             // stand on both sides and cancel, leaving the Moon against Saturn. If R(5) is Saturn,
             // Saturn counts twice.
             return x.SU(kVenus) + x.SU(kMoon) + x.SA(kMoon) + x.SA(kVenus) > x.SU(kSaturn) + x.SA(kSaturn) + x.SU(x.R(5)) + x.SA(x.R(5)) &&
                    x.NA(kVenus) > 60 && x.SU(kVenus) > 2 && x.NK(kUranus) > 2;
         },
         .to = sol_7, .text = "Удача и сладострастие, преддверие какого-то события в личной, а не в профессиональной жизни."},
        {.id = "3.6", .inside = "3",
         .when = [](const Labels& x) {
             // There is no age test here because row 3, named in .inside, sets it; moving this row
             // out of the group would drop that limit. The Moon needs "DOB" under both NS and SS,
             // Venus under SS only.
             return x.SK(kVenus) > x.SK(kSaturn) && x.sex() == kFemale && x.NS(kMoon) == "DOB" && x.SU(x.R(5)) > 9 &&
                    x.SU(kJupiter) > 7 && x.SS(kVenus) == "DOB" && x.SS(kMoon) == "DOB";
         },
         .to = sol_7, .text = "Плодовитость, возможны беременность и рождение ребенка."},
    }},
    {.point = 5, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА И МАРСА СОЛЯРА", .rows = {
        {.id = "1",
         .to = sol_7, .text = "Этот год может быть связан с эмоциональным напряжением и противоречивыми чувствами, с ситуациями, которые разрывают Вас эмоционально."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NA(x.SR(11)) > 75; },
         .to = sol_7, .text = "Так, можно радоваться за друга, получившего новую должность в другом месте, и в то же время огорчаться, что он уезжает."},
    }},
    {.point = 6, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА И ЮПИТЕРА СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The point from R(2) must meet both an NSU limit and a label. Should R(2) be the
             // Sun, the limit of 8 covers the Sun's own limit of 7, and a single value satisfies
             // both tests.
             return x.NSU(x.R(2)) > 8 && x.NSU(kSun) > 7 && x.NS(kMoon) == "DOB" && x.NS(kJupiter) == "DOB" &&
                    x.NSU(kJupiter) > 9 && x.NS(x.R(2)) == "DOB";
         },
         .to = sol_1, .text = "Благоприятные условия жизни, прибыль, большие заработки, другие доходы. Крупные покупки, приобретение имущества."},
        {.id = "2",
         .when = [](const Labels& x) {
             // TU of Venus is measured against TA of Saturn, so the bar moves with the chart: with
             // TA at 6, TU must be above 6. NK of Venus only has to be positive, and zero fails.
             return x.EDS(kMoon) > 5 && x.NK(kJupiter) > 6 && x.NK(kVenus) > 0 && x.TU(kJupiter) > 9 &&
                    x.TU(kVenus) > x.TA(kSaturn) && x.TS(kMoon) == "DOB" && x.TS(kSaturn) == "DOB";
         },
         .to = sol_2, .text = "Улучшение состояния, денежные поступления, дорогие подарки."},
    }},
    {.point = 7, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА И САТУРНА СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Built like row 1 of point 6, but with NAF in place of NSU and "POR" in place of
             // "DOB". The Moon's and Jupiter's NS labels are opposite in the two, so the same
             // labels cannot satisfy both.
             return x.SNAT() > x.SNST() && x.NAF(x.R(1)) > 8 && x.NAF(kSun) > 7 && x.NS(kMoon) == "POR" &&
                    x.NS(kJupiter) == "POR" && x.NAF(kSaturn) > 9 && x.NS(x.R(1)) == "POR";
         },
         .to = sol_1, .text = "Вообще неблагоприятный год."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Compares TNAT with TNST, whereas row 1 compares SNAT with SNST; the pairs are
             // separate calls and should not be swapped. Row 3 requires kFemale, so it cannot hold
             // together with this row.
             return x.sex() == kMale && x.SA(x.R(7)) > 9 && x.SA(kMoon) > 8 && x.SA(kVenus) > 8 && x.NAF(kSaturn) > 9 &&
                    x.TNAT() > x.TNST() && x.NAF(x.R(5)) > 8;
         },
         .to = sol_1, .text = "Потеря любимой женщины."},
        {.id = "3",
         .when = [](const Labels& x) { return x.sex() == kFemale && x.STS(kJupiter) > 1 && x.SA(kMoon) > 9; },
         .to = sol_1, .text = "Hеприятность из-за близкой женщины или из-за начальника."},
        {.id = "4",
         .when = [](const Labels& x) { return x.SA(kMoon) > 5 && x.SA(kSaturn) > 13 && x.TT(kSaturn) > 5; },
         .to = sol_9, .text = "Этот год может быть связан с ограничениями в проявлении чувств ради нынешних или будущих целей. Трудные решения, возможно, придется принимать в одиночку."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Either bracket is enough. If NK is 3 for both Saturn and Jupiter, the first fails
             // on the tie, yet the row still holds when Saturn has STS 2 and SA 5 and Neptune has
             // TT 3.
             return (x.NK(kSaturn) > x.NK(kJupiter) && x.NS(kSaturn) == "POR" && x.SS(kSaturn) == "POR") ||
                    (x.STS(kSaturn) > 1 && x.SA(kSaturn) > 4 && x.TT(kNeptune) > 2);
         },
         .to = sol_1, .text = "Возможно чувство одиночества или же Вам придется от чего-то отказаться, чтобы что-то получить."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The two pairs of totals must lean in opposite directions. SST 12 over SAT 10
             // together with SNST 8 under SNAT 9 passes; a tie in either pair fails. SK of Mars
             // has to be -6 or lower if values are whole, since -5 is excluded.
             return x.SK(kMars) < -5 && x.TA(kUranus) > 18 && x.TA(kPluto) > 10 && x.SST() > x.SAT() &&
                    x.SNST() < x.SNAT() && x.TA(kSaturn) > 2;
         },
         .to = sol_1, .text = "Сложное и несчастливое стечение обстоятельств."},
    }},
    {.point = 8, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА И УРАНА СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Shares five tests with row 2: NAF of the Sun and Saturn, and the NS labels of the
             // Moon, Mars and Pluto. This row looks at R(12) and also needs Lilith; a change to
             // the shared tests should be considered for both.
             return x.NAF(kLilith) > 7 && x.NAF(x.R(12)) > 8 && x.NAF(kSun) > 7 && x.NS(kMoon) == "POR" &&
                    x.NS(kMars) == "POR" && x.NAF(kSaturn) > 9 && x.NS(x.R(12)) == "POR" && x.NS(kPluto) == "POR";
         },
         .to = sol_6, .text = "Год несчастных случаев, столкновений с криминальными элементами, хирургических операций и опасности для здоровья."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Swaps R(12) for R(3) and drops the Lilith test of row 1. Both rows can hold at
             // once, as neither contains a test that contradicts the other.
             return x.NAF(x.R(3)) > 8 && x.NAF(kSun) > 7 && x.NS(kMoon) == "POR" && x.NS(kMars) == "POR" &&
                    x.NAF(kSaturn) > 9 && x.NS(x.R(3)) == "POR" && x.NS(kPluto) == "POR";
         },
         .to = sol_1, .text = "Неожиданные неприятности в поездках и путешествиях."},
        {.id = "3",
         .when = [](const Labels& x) { return x.NA(kUranus) > 55 && x.SAP(kPluto) > 70; },
         .to = sol_1, .text = "Hеожиданное для Bac развитие событий, которые изменят всю жизнь."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Twelve tests must all pass, which makes this a narrow row. Mars needs "POR" under
             // both NS and SS, while Pluto, Uranus, the Moon and R(9) are checked under SS only.
             // SK of R(9) must be below zero, so zero itself fails.
             return x.TA(kSaturn) > 9 && x.TA(kPluto) > 9 && x.TA(kMars) > 8 && x.SK(x.R(9)) < 0 &&
                    x.NS(kMars) == "POR" && x.SS(kPluto) == "POR" && x.SS(x.R(9)) == "POR" && x.SS(kMoon) == "POR" &&
                    x.TNAT() > x.TNST() && x.SS(kUranus) == "POR" && x.SS(kMars) == "POR" && x.NA(kJupiter) > 75;
         },
         .to = sol_6, .text = "Год несчастных случаев и операций, приводит к путешествиям, в которых есть 'элемент неожиданности'."},
    }},
    {.point = 9, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА И НЕПТУНА СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Neptune must be "POR" under both NS and SS, which row 2 also requires. Row 5 asks
             // for "DOB" under SS and so excludes both.
             return x.NA(kPluto) > 55 && x.SS(kNeptune) == "POR" && x.STS(kPluto) > 1 && x.NS(kNeptune) == "POR" &&
                    x.age() > 14 && x.SS(kMoon) == "POR";
         },
         .to = sol_1, .text = "Попадание в запутанную ситуацию, когда Baм потребуется помощь и поддержка других. Вы растеряны и больше полагаетесь на других, чем на себя."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The two age limits stand at opposite ends of the expression; together they admit
             // ages above 19 and below 50. Row 1 uses STS of Pluto, this one STS of Venus.
             return x.age() < 50 && x.NA(kMars) > 65 && x.SS(kNeptune) == "POR" && x.STS(kVenus) > 1 &&
                    x.NS(kNeptune) == "POR" && x.age() > 19;
         },
         .to = sol_7, .text = "Новая чувственная связь, иллюзия влюбленности."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The absolute value lets Neptune qualify on either side of zero: -7 and 7 pass, -6
             // and 6 fail. Mars and Pluto get no such treatment and must both be negative.
             return x.SNAT() > x.SNST() && std::abs(x.SK(kNeptune)) > 6 && x.NA(kUranus) > 45 && x.NA(kPluto) > 50 &&
                    x.SK(kMars) < 0 && x.SK(kPluto) < 0;
         },
         .to = sol_1, .text = "В этом году Вы можете растеряться, рассчитывать больше на других, чем на себя."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Unlike row 3, the sign of SK for Neptune matters here: it has to be negative. NK of
             // Mars and of the Moon must be negative too, so a zero in any of the three rejects
             // the row.
             return x.SNAT() > x.SNST() && x.NK(kMars) < 0 && x.NK(kMoon) < 0 && x.SA(kMoon) > 9 && x.SK(kNeptune) < 0 &&
                    x.SS(kNeptune) == "POR" && x.SA(kMars) > 8 && x.NS(kMoon) == "POR";
         },
         .to = sol_1, .text = "Склонность к действиям, о которых Вы пожалеете."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The separation has to fall in one of three windows: below 3, between 56 and 63, or
             // between 116 and 123, ends excluded. Thus 2, 60 and 120 pass, while 3, 56 and 90
             // fail. The outer parentheses matter: without them the tests that follow would bind
             // to the last window alone, and the first two would pass unchecked.
             return (x.sep(kMoon, kNeptune) < 3 || (x.sep(kMoon, kNeptune) < 123 && x.sep(kMoon, kNeptune) > 116) ||
                    (x.sep(kMoon, kNeptune) < 63 && x.sep(kMoon, kNeptune) > 56)) && x.NK(kJupiter) > 5 && x.SK(kJupiter) > 5 &&
                    x.SU(kMoon) > 7 && x.SK(kNeptune) > 5 && x.SS(kNeptune) == "DOB" && x.NSU(kJupiter) > 8 &&
                    x.SU(kVenus) > 8 && x.NS(kMoon) == "DOB" && x.SU(kNeptune) > 7;
         },
         .to = sol_1, .text = "Водные путешествия или что-то новое в чувственной жизни."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Four SS labels must all be "POR": Mars, Venus, the Moon and Jupiter. The text is
             // the named constant kBewareOfAddictions from forecast_lines rather than a literal,
             // so its wording is not edited in this table.
             return x.age() > 19 && x.NK(kNeptune) < 0 && x.SS(kMars) == "POR" && x.SS(kVenus) == "POR" &&
                    x.SA(kNeptune) > 8 && x.SS(kMoon) == "POR" && x.SS(kJupiter) == "POR";
         },
         .to = sol_6, .text = forecast_lines::kBewareOfAddictions},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two points need "DOB" under both NS and SS. When R(9) is Jupiter itself, the four
             // tests come down to two, and the row is easier to meet.
             return x.NS(x.R(9)) == "DOB" && x.SS(x.R(9)) == "DOB" && x.NS(kJupiter) == "DOB" &&
                    x.SS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Путешествия, приносящие пользу и удовольствие."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The same double label check as in row 1, applied to R(12) and Mercury, with a limit
             // on Pluto added. Rows 3, 4 and 6 further down have no condition, so they do not
             // depend on this outcome.
             return x.NS(x.R(12)) == "DOB" && x.NA(kPluto) > 65 && x.SS(x.R(12)) == "DOB" && x.NS(kMercury) == "DOB" &&
                    x.SS(kMercury) == "DOB";
         },
         .to = sol_7, .text = "Новые знакомства и связи."},
        {.id = "3",
         .to = sol_9, .text = "Эмоции в этом году могут приобретать налет событий или комплексов прошлого и осложняться подсознательными влияниями."},
        {.id = "4",
         .to = sol_9, .text = "Возможны контакты с кем-то, кто не очень рационален, и Вам придется полагаться на интуицию. Хорошее время, чтобы узнать о психологических играх и манипуляциях."},
        {.id = "5",
         .when = [](const Labels& x) { return std::abs(x.NK(kPluto)) > 5; }},
        {.id = "5.1", .inside = "5",
         .to = sol_1, .text = "В худшем случае возможна эмоциональная силовая борьба за руководство."},
        {.id = "5.2", .inside = "5",
         .when = [](const Labels& x) { return x.NA(kPluto) > 75; },
         .to = sol_1, .text = "При этом Вы можете полагать, что сражаетесь с другим человеком, хотя на деле боретесь с собой. Шантаж и манипуляции действуют, только если Вы позволяете другому распоряжаться частью Вашей жизни."},
        {.id = "6",
         .to = sol_9, .text = "Это важный год для писателей, консультантов, студентов-психологов и всех, чья работа требует понимания человеческой природы. Знание подсознательных побуждений дает силу и власть."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Mars must exceed Saturn in NK and in NA separately; a large lead in one does not
             // make up for a tie in the other. NK 5 over 3 with NA 60 against 60 fails.
             return x.TU(kVenus) > 9 && x.NK(kMars) > x.NK(kSaturn) && x.age() < 40 && x.age() > 15 &&
                    x.NA(kMars) > x.NA(kSaturn) && x.SS(kVenus) == "DOB" && x.SK(kVenus) > 0;
         },
         .to = sol_7, .text = "Возможно вовлечение в новые и волнующие романтические отношения. Все связи, даже прежние, изменятся и будут поняты по-новому."},
        {.id = "8",
         .when = [](const Labels& x) { return x.NA(kPluto) > 70 && x.SK(kPluto) > x.SK(kSaturn); },
         .to = sol_1, .text = "Домашние ситуации также находятся в процессе изменений, возможен переезд или его планирование."},
        {.id = "9",
         .when = [](const Labels& x) {
             // Close to row 6 of point 3, but stricter on Jupiter: SU must be above 9 here and
             // above 7 there. It also looks at R(9) and Neptune, which the other row does not.
             return x.age() < 58 && x.age() > 16 && x.SU(x.R(9)) > 9 && x.SS(kNeptune) == "DOB" && x.SU(kJupiter) > 9 &&
                    x.SS(kMercury) == "DOB" && x.NA(kJupiter) > 75 && x.SK(kJupiter) > x.SK(kSaturn);
         },
         .to = sol_7, .text = "Путешествия, приносящие удовлетворение, приводящие к новым знакомствам."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kMoonWithNatal{"solar_moon_natal_conjunction_texts", {
    {.point = 1, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С СОЛНЦЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SK(kVenus) > 5 && x.NS(kVenus) == "DOB" && x.SS(kVenus) == "DOB"; },
         .to = sol_1, .text = "Успехи в общении с высшим обществом. Обретение влиятельных покровителей благодаря собственным успехам. Достоинство и блеск."},
        {.id = "2",
         .when = [](const Labels& x) { return x.SK(kUranus) > 3 && x.NA(kNeptune) > 55 && x.NSU(kNeptune) > 5; },
         .to = sol_9, .text = "Очень важный год. Повышается интерес к тайным вещам, оккультным наукам, возможны успехи в их освоении."},
    }},
    {.point = 2, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С ЛУНОЙ РАДИКСА"},
    {.point = 3, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С МЕРКУРИЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Holds no text; rows 1.1, 1.2 and 1.3 name it in .inside. The first two add no test,
             // the third also needs TU of Jupiter above TA of Saturn. Changing a limit here
             // therefore affects three texts.
             return x.SK(kMercury) > x.SK(kSaturn) && x.NA(kMercury) > 90 && x.NA(kMoon) > 60 && x.age() < 58 &&
                    x.age() > 19;
         }},
        {.id = "1.1", .inside = "1",
         .to = sol_1, .text = "Mногочисленные поездки и перемещения. Усиливаются связанные с ними заботы и тревоги."},
        {.id = "1.2", .inside = "1",
         .to = sol_9, .text = "Усиливается эмоциональный отклик от любого рода интеллектуальной деятельности."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) { return x.TU(kJupiter) > x.TA(kSaturn); },
         .to = sol_2, .text = "Mножественное поступление денег, озарение деловым духом."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Begins with the same comparison as row 1.3 but is not placed inside row 1, so the
             // age and NA limits of that row do not apply. The Moon and Mercury need "DOB" under
             // both NS and SS, Jupiter and R(2) under NS.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.NS(x.R(2)) == "DOB" && x.NS(kMercury) == "DOB" &&
                    x.SS(kMercury) == "DOB" && x.NS(kMoon) == "DOB" && x.NS(kJupiter) == "DOB" && x.NA(kJupiter) > 60 &&
                    x.SS(kMoon) == "DOB";
         },
         .to = sol_1, .text = "Денежный достаток, успехи в коммерческих и деловых предприятиях."},
    }},
    {.point = 4, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С ВЕНЕРОЙ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Only labels are tested, no amounts. Venus and the Moon are checked under NS and SS,
             // Saturn, Jupiter and R(2) under NS alone. If R(2) is one of those four points, its
             // test adds nothing new.
             return x.NS(kSaturn) == "DOB" && x.NS(x.R(2)) == "DOB" && x.NS(kVenus) == "DOB" && x.SS(kVenus) == "DOB" &&
                    x.NS(kMoon) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kMoon) == "DOB";
         },
         .to = sol_1, .text = "Xорошие заработки, возможность удачных имущественных приобретений."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Three points, R(5), the Moon and Venus, must each be "DOB" under both NS and SS.
             // The Venus and Moon labels are also part of row 1, so the two rows can easily hold
             // together.
             return x.age() < 58 && x.age() > 19 && x.NS(x.R(5)) == "DOB" && x.SS(x.R(5)) == "DOB" &&
                    x.NS(kMoon) == "DOB" && x.SS(kMoon) == "DOB" && x.NS(kVenus) == "DOB" && x.SS(kVenus) == "DOB";
         },
         .to = sol_7, .text = "Cчастливые предзнаменования для любви и положительные эмоции."},
    }},
    {.point = 5, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С МАРСОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The four "POR" labels of Mars and Pluto recur in rows 2 and 3, so all three rows
             // fail if any one of them differs. What sets this row apart is SA of Mars and STS of
             // Pluto.
             return x.NS(kPluto) == "POR" && x.SS(kMars) == "POR" && x.NS(kMars) == "POR" && x.SS(kPluto) == "POR" &&
                    x.SA(kMars) > 8 && x.STS(kPluto) > 2;
         },
         .to = sol_1, .text = "Усиливается стремление к авантюрам, Вы делаетесь ненадежны, склонны к рискованным и неразумным поступкам. Возможны ссоры, споры, разногласия."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Adds three tests on the point from R(6) to the shared Mars and Pluto labels. That
             // point may itself be Mars or Pluto; its NS label is then already covered, but the SA
             // and NAF limits still have to be met.
             return x.NS(x.R(6)) == "POR" && x.SA(x.R(6)) > 7 && x.NAF(x.R(6)) > 3 && x.NS(kPluto) == "POR" &&
                    x.SS(kMars) == "POR" && x.NS(kMars) == "POR" && x.SS(kPluto) == "POR";
         },
         .to = sol_6, .text = "Неблагоприятное воздействие на здоровье, могут быть операции."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The fire total must be strictly above the water total, so 8 against 8 fails. R(8)
             // is tested by amounts only, not by label, unlike R(6) in row 2.
             return x.solar_fire_total() > x.solar_water_total() && x.SA(x.R(8)) > 7 && x.NAF(x.R(8)) > 8 &&
                    x.NS(kPluto) == "POR" && x.SS(kMars) == "POR" && x.NS(kMars) == "POR" && x.SS(kPluto) == "POR";
         },
         .to = sol_1, .text = "Возможность пожара."},
    }},
    {.point = 6, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С ЮПИТЕРОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Jupiter needs "DOB" under NS and SS, the Moon only under NS. The limits on SU of
             // Jupiter and NSU of Venus are separate, so neither can offset the other.
             return x.NS(kJupiter) == "DOB" && x.SU(kJupiter) > 8 && x.NSU(kVenus) > 5 && x.SS(kJupiter) == "DOB" &&
                    x.NS(kMoon) == "DOB";
         },
         .to = sol_1, .text = "Процветание, богатство и почести."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Ages strictly between 20 and 40 qualify. Row 3 starts above 45, so at most one of
             // the two rows can hold for a given age.
             return x.age() < 40 && x.age() > 20 && x.sex() == kFemale && x.NS(kJupiter) == "DOB" && x.NS(x.R(5)) == "DOB" &&
                    x.SS(x.R(5)) == "DOB";
         },
         .to = sol_7, .text = "Возможность зачатия и рождения ребенка."},
        {.id = "3",
         .when = [](const Labels& x) {
             // There is no sex test here, in contrast to row 2. Jupiter must pass three separate
             // limits, and an NSU of exactly 15 is still too low.
             return x.age() < 70 && x.age() > 45 && x.SU(kJupiter) > 6 && x.NA(kJupiter) > 50 && x.NSU(kJupiter) > 15 &&
                    x.NK(x.R(9)) > 4;
         },
         .to = sol_7, .text = "Возможность рождения внука."},
    }},
    {.point = 7, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С САТУРНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NA(kSaturn) > 60 && x.SAP(kMars) > 65 && x.NAF(kSaturn) > 8; },
         .to = sol_1, .text = "Усиливается пессимизм, но и стремление пробиваться к цели всеми возможными средствами."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Either bracket is enough, and they treat Saturn and the Moon differently. With SK
             // of the Moon at -1 the first fails, since it needs a value below -5, but the second
             // passes if SA of the Moon is 14 and NA of Saturn is 39.
             return (x.SK(kMoon) < -5 && x.SAP(kSaturn) > 60 && x.NS(kMoon) == "POR" && x.SA(kSaturn) > 1) ||
                    (x.NA(kSaturn) < 40 && x.SA(kMoon) > 13 && x.SK(kMoon) < 0);
         },
         .to = sol_1, .text = "Может произойти ослабление здоровья женского окружения, особенно матери."},
        {.id = "3",
         .when = [](const Labels& x) { return x.SAP(kMercury) > 50 && x.TU(kSaturn) > 7 && x.NK(kPluto) > 5; },
         .to = sol_1, .text = "Тенденция возводить, строить, приближаться к власти или какому-то знанию."},
    }},
    {.point = 8, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С УРАНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NA(kUranus) > 50 && x.SK(kUranus) > -1; },
         .to = sol_1, .text = "Усиливается стремление к независимости."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NA(kUranus) > 55 && x.SK(kUranus) > 3; },
         .to = sol_9, .text = "Усиливается интерес к оккультизму."},
        {.id = "3",
         .when = [](const Labels& x) {
             // R(7) and Venus must be "POR" under both NS and SS, the Moon under NS only. The NA
             // limit for Uranus is the one used in row 1, but SK of Uranus plays no part here.
             return x.NS(x.R(7)) == "POR" && x.SS(x.R(7)) == "POR" && x.NA(kUranus) > 50 && x.SA(kUranus) > 7 &&
                    x.SS(kVenus) == "POR" && x.NS(kMoon) == "POR" && x.NS(kVenus) == "POR";
         },
         .to = sol_7, .text = "Год распада супружеского союза."},
    }},
    {.point = 9, .heading = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С НЕПТУНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // A condition without text that rows 1.1 and 1.2 name in .inside. SK of Neptune must
             // be positive, so zero keeps the whole group from qualifying.
             return x.NA(kNeptune) > 55 && x.NA(kUranus) > 45 && x.SS(kNeptune) == "DOB" && x.SK(kNeptune) > 0;
         }},
        {.id = "1.1", .inside = "1",
         .to = sol_9, .text = "Раскрываются медиумические и некоторые магнетические, оккультные способности."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) { return x.NA(kNeptune) > 45; },
         .to = sol_9, .text = "Увеличивается способность к внушению, вдохновение"},
        {.id = "2",
         .when = [](const Labels& x) {
             // Not nested in row 1: it sets no limit on NA of Neptune, so it can hold when row 1
             // does not. For Uranus it is stricter, needing NA above 55 where row 1 accepts
             // anything above 45.
             return x.SK(kUranus) > 0 && x.NA(kUranus) > 55 && x.SS(kNeptune) == "DOB" && x.SK(kNeptune) > 3;
         },
         .to = sol_9, .text = "Год благоприятен для экстрасенсов. Творческое или любовное вдохновение."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Requires "POR" from SS(kNeptune), while rows 1 and 2 require "DOB" from the same
             // call. This row therefore cannot appear alongside either of them.
             return x.age() > 14 && x.SS(kNeptune) == "POR" && x.NA(kUranus) > 45 && x.NS(kNeptune) == "POR" &&
                    x.NAF(kMoon) > 5 && x.SA(kNeptune) > 7;
         },
         .to = sol_6, .text = "Oпасные пристрастия (алкоголизм, наркомания и пр.)."},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The SA limits differ by point: above 13 for Uranus, 19 for the Moon and 29 for
             // Saturn. TT is then checked for Pluto, Saturn and the point from R(8). This is the
             // only row of point 10, and the entry has no heading.
             return x.SA(kUranus) > 13 && x.SA(kSaturn) > 29 && x.TT(kPluto) > 7 && x.TT(kSaturn) > 6 &&
                    x.SA(kMoon) > 19 && x.TT(x.R(8)) > 4;
         },
         .to = sol_1, .text = "Новое направление деятельности, большие изменения в жизни. Их причиной может стать чья-то роковая смерть."},
    }},
}};
// clang-format on

}  // namespace

// The table covers points 3 to 10, with no entry for 1 or 2. Point 10 has rows but no heading.
void solar_moon_solar_conjunction_texts(Session& s) { kMoonWithSolar.run(s, partner_index(s)); }
// Passes the same partner_index(s) as the function above, so only the choice of function decides
// which table is used. Unlike that table, this one also has entries for 1 and 2; the entry for 2
// is a heading without rows.
void solar_moon_natal_conjunction_texts(Session& s) { kMoonWithNatal.run(s, partner_index(s)); }
