/*
 * Holds the rules for the transiting Mars in opposition to a natal point, one block for each point
 * from the Sun to Neptune, and hands the session to that table in a single call. A rule pairs a
 * test on Labels with a channel and a sentence. Rules named by another rule's inside refine it or
 * continue its sentence, and rows without text act as gates over several rules. Rules that are not
 * nested are independent, so one day can bring several sentences, in the same or in different
 * channels. The table is constant and the file keeps no changing state of its own.
 */
#include "forecast/transits/transit_mars_opposition_texts.h"

#include <cmath>

#include "chart/signs.h"
#include "reading/forecast_lines.h"
#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;
using std::abs;

// The natal Mars in a water sign: Cancer, Scorpio or Pisces.
bool natal_mars_in_water(const Labels& x) {
    // Reads the natal position, not the transiting one. The signs are counted from 1 for Aries,
    // which makes the water signs 4, 8 and 12. With a count from 0 the same numbers would pick Leo
    // and Sagittarius and never match 12.
    const int sign = sign_number(x.s.natal_positions[kMars]);
    return sign == 4 || sign == 8 || sign == 12;
}

// clang-format off
const PointTable kMarsOppositionTexts{"transit_mars_opposition_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С СОЛНЦЕМ", .rows = {
        {.id = "MO1",
         .when = [](const Labels& x) {
             // Also the condition for MO2, whose sentence about physical force only makes sense
             // after the clash described here.
             return x.TA(kSaturn) > 18 && x.TAF(kUranus) > 2 && x.SS(kPluto) == "POR" && x.TT(kMercury) > 3 &&
                    x.TT(kPluto) > 5 && x.TT(kMars) > 4 && x.SA(kMercury) > 1.5 && x.NA(kMars) > 65;
         },
         .to = channel_1, .text = "Повседневные, деловые и рабочие вопросы наталкиваются на личное противодействие, столкновения мнений и интересов."},
        {.id = "MO2", .inside = "MO1",
         .when = [](const Labels& x) {
             // Adds four limits to those of MO1 and repeats none of them, so loosening MO1 also
             // widens the days on which this sentence can appear.
             return x.NAF(kMars) > 7 && x.SS(kSun) == "POR" && x.STS(kPluto) > 1 && x.SAP(kMars) > 60;
         },
         .to = channel_1, .text = "В ход может пойти даже физическая сила."},
        {.id = "MO3",
         .when = [](const Labels& x) {
             // When this holds, MO5 is missing only TT(kUranus) above 2 and the "POR" label of
             // kPluto. Both can therefore appear on one day, this one in channel_1 and MO5 in
             // channel_6.
             return x.MAL(kMars) > 15 && x.SK(kMars) < 1 && x.SA(kMars) > 3 && x.TT(kMercury) > 4.5 &&
                    x.TT(kMars) > 5.5 && x.SA(kPluto) > 7 && x.TT(kPluto) > 9;
         },
         .to = channel_1, .text = "Избыток энергии, вспыльчивость, спешка и опрометчивость толкают на рискованные поступки, ведут к конфликтам, клевете и потерям."},
        {.id = "MO4",
         .when = [](const Labels& x) {
             // fire() is compared directly with water(), so a tie fails: 3 against 3 gives no
             // warning, 4 against 3 may.
             return x.SS(kMars) == "POR" && x.SA(x.R(8)) > 7 && x.TT(kMars) > 2 && x.fire() > x.water() &&
                    x.SA(kPluto) > 5 && x.SS(kMercury) == "POR";
         },
         .to = channel_1, .text = "Беспечность или любовь к риску: будьте осторожны за рулем, с техникой и с огнем."},
        {.id = "MO5",
         .when = [](const Labels& x) {
             // SK(kMars) below 1 admits zero, small positive and all negative values. TT(kMars) is
             // the tight limit here: 5.5 itself is not enough.
             return x.SA(kPluto) > 7 && x.TT(kUranus) > 2 && x.SA(kMars) > 3 && x.SS(kPluto) == "POR" &&
                    x.SK(kMars) < 1 && x.TT(kMars) > 5.5;
         },
         .to = channel_6, .text = "Избыток сил уходит на обострение обстановки, что ведет к конфликтам и рискованным для здоровья поступкам."},
        {.id = "MO6",
         .when = [](const Labels& x) {
             // TT(kMars) is measured against TH(kMars), so this limit comes from Labels and not
             // from a number written in the rule. With the two equal the rule fails.
             return x.TAF(kMars) > 1.5 && x.MAL(kMars) > 15 && x.TT(kMars) > x.TH(kMars) && x.SS(kMercury) == "POR" &&
                    x.SA(kMars) > 3 && x.TT(kPluto) > 7;
         },
         .to = channel_1, .text = "Недостаток самообладания может вызвать импульсивные, резкие, агрессивные и грубые реакции."},
    }},
    {.point = kMoon, .heading = "  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С ЛУНОЙ", .enter = birth_time_known, .rows = {
        {.id = "MO7",
         .when = [](const Labels& x) {
             // The block is entered through birth_time_known. The Moon covers about 13 degrees a
             // day, so without a birth time its natal place, and with it the opposition, is too
             // uncertain for a reading.
             return x.SA(kMercury) > 3 && x.SS(kSaturn) == "POR" && x.STS(kUranus) > x.TH(kUranus) &&
                    x.SS(kMoon) == "POR";
         },
         .to = channel_1, .text = "Самодисциплина поможет ослабить неблагоприятные влияния этого дня на дела."},
    }},
    {.point = kMercury, .heading = "  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С МЕРКУРИЕМ", .rows = {
        {.id = "MO8",
         .when = [](const Labels& x) {
             // Two independent sets of conditions lead to the same sentence. The rule also carries
             // MO9 and MO11 directly and MO10 through MO9, so a change here affects four
             // sentences.
             return (x.SK(kMoon) < 1 && x.NK(x.AN()) < -4 && x.TA(kPluto) > 9 && x.NK(kMars) < 0 &&
                     x.SAF(kMercury) > 3.5 && x.TT(kPluto) > 1.5) ||
                    (x.SS(kMercury) == "POR" && x.TT(kMercury) > 3 && x.TA(kMars) > 3.5 && x.SA(kMars) > 1 &&
                     x.TT(kMars) > 5);
         },
         .to = channel_1, .text = "Раздражительность, агрессивность и разногласия мешают делам."},
        {.id = "MO9", .inside = "MO8",
         .when = [](const Labels& x) { return x.TT(kJupiter) > 3 && x.TA(kMercury) > 9; },
         .to = channel_1, .text = "Неудачное время для деловых бесед, переговоров, сделок, торговли, принятия решений и обращений к начальству."},
        {.id = "MO10", .inside = "MO9",
         .when = [](const Labels& x) {
             // Third level of the chain from MO8 through MO9. TA(kSaturn) has to exceed both 9 and
             // TU(kJupiter), in effect the larger of the two: 10 passes against 4 but fails
             // against 12.
             return x.TA(x.SR(2)) > 9.5 && x.TA(kSaturn) > x.TU(kJupiter) && x.TT(kMercury) > 5 && x.TA(kSaturn) > 9;
         },
         .to = channel_1, .text = "Возможны денежные затруднения и неприятные известия."},
        {.id = "MO11", .inside = "MO8",
         .when = [](const Labels& x) { return x.EDS(x.CR(3)) < 0 && x.TA(kMars) > 13 && x.TT(kUranus) > 2.5; },
         .to = channel_1, .text = "Всевозможные задержки и препятствия, не исключены несчастные случаи."},
        {.id = "MO12",
         .when = [](const Labels& x) {
             // Either half is enough, and they share no condition outright: the first leans on
             // kPluto and kMars, the second on SR(3) and kMercury. TAF(kMercury) at 2 closes the
             // first half and leaves the second open.
             return (x.SPS(kPluto) == "POR" && x.TT(kPluto) > 7 && x.TAF(kMercury) > 2.7 && x.TMS(kMars) > 1.8 &&
                     x.SAF(kPluto) > 7 && x.SA(kPluto) > 6 && x.SAF(kMercury) > 5) ||
                    (x.TT(x.SR(3)) > 1 && x.TA(kMercury) > 13 && x.TT(kMercury) > 5 && x.SA(kMercury) > 1.5 &&
                     x.STS(kMercury) > 1.5);
         },
         .to = channel_1, .text = "Серьезные конфликты с партнерами, коллегами и соседями. Агрессия окружающих может быть направлена на Ваших родственников."},
        {.id = "MO13",
         .when = [](const Labels& x) {
             // The second half ignores all the limits of the first. With TA(kMercury) at 4 the
             // first half is out, yet SK(kSaturn) at -7 can still bring the sentence if the other
             // three conditions hold.
             return (x.SMS(kUranus) > 0.7 && x.TA(kMercury) > 5 && x.TT(kJupiter) > 5 && x.STS(kMercury) > 0.9 &&
                     x.SA(kJupiter) > 3.5) ||
                    (x.SK(kSaturn) < -6 && x.TAF(kSaturn) > 9 && x.TA(kJupiter) > 7 && x.TS(kMercury) == "POR");
         },
         .to = channel_1, .text = "Поспешные решения могут привести к ошибочным поступкам, а в итоге и к финансовым потерям."},
        {.id = "MO14",
         .when = [](const Labels& x) {
             // The index from SR(7) is used for two different lookups, and both must pass, as must
             // every other limit, because there is no alternative path.
             return x.TAF(x.SR(7)) > 1 && x.TT(x.SR(7)) > 5 && x.TAF(kChiron) > 3 && x.TAF(kMercury) > 1 &&
                    x.SA(kMars) > 3 && x.SA(kMercury) > 1.9 && x.NAF(kNeptune) > 9 && x.TT(kMercury) > 5 &&
                    x.SS(kMercury) == "POR";
         },
         .to = channel_1, .text = "Собственная доверчивость грозит обманом со стороны делового партнера или других людей."},
        {.id = "MO15",
         .when = [](const Labels& x) {
             // Not nested in MO8 although the subjects are close, so it can appear when MO8 fails,
             // and both can appear on the same day.
             return x.TAF(kMercury) > 2 && x.TAF(kPluto) > 4 && x.SK(kMars) < 1 && x.TAF(kMars) > 2 &&
                    x.TT(kPluto) > 4 && x.TT(kMercury) > 4 && x.SA(kPluto) > 6;
         },
         .to = channel_1, .text = "Нервозность и воинственный настрой ведут к конфликтам, ссорам и опрометчивым поступкам."},
        {.id = "MO16",
         .when = [](const Labels& x) {
             // The halves overlap in what they look at but not in how strictly. With SA(kPluto) at
             // 5 and SA(x.R(3)) at 3 only the first can hold, since the second wants more than 7
             // and more than 4.
             return (x.TAF(x.SR(3)) > 5 && x.TAF(kMars) > 1 && x.TAF(x.SR(8)) > 3.5 && x.SK(kMercury) < 2 &&
                     x.TA(x.R(8)) > 7 && x.SA(kPluto) > 4 && x.SA(x.R(3)) > 2 && x.SAF(kMercury) > 1) ||
                    (x.SA(kMars) > 5 && x.SA(kMercury) > 6 && x.NK(x.R(3)) < -2 && x.TT(kMercury) > 4 &&
                     x.SA(kPluto) > 7 && x.TT(x.R(3)) > 2 && x.SA(x.R(3)) > 4);
         },
         .to = channel_6, .text = "Возможен несчастный случай в поездке."},
    }},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С ВЕНЕРОЙ", .rows = {
        {.id = "MO17", .when = [](const Labels& x) { return x.SS(kMars) == "POR" && x.SS(kMoon) == "POR"; },
         .to = channel_7, .text = "Склонность пренебрегать чувствами и интересами других, в том числе партнеров и коллег, может обернуться против Вас."},
        {.id = "MO18",
         .when = [](const Labels& x) {
             // Both bounds on age are strict, so 16 and 42 fail. The two "POR" conditions are the
             // whole test of MO17, so whenever this sentence appears the general one of MO17
             // applies as well.
             return x.sex() == kMale && x.age() < 42 && x.age() > 16 && x.SA(kMars) > 9 && x.SS(kMars) == "POR" &&
                    x.SS(kMoon) == "POR" && x.SK(kMars) > 2;
         },
         .to = channel_7, .text = "Настойчивые сексуальные притязания могут стать источником проблем и скандала."},
        {.id = "MO19",
         .when = [](const Labels& x) {
             // Three points are each compared with their own TH value, so all three must pass
             // separately; a large excess for kSaturn does not make up for a tie at kMercury.
             return x.SA(kVenus) > 8 && x.STS(kSaturn) > x.TH(kSaturn) && x.STS(kJupiter) > x.TH(kJupiter) &&
                    x.STS(kMercury) > x.TH(kMercury) && x.SS(kJupiter) == "POR" && x.SS(kVenus) == "POR" &&
                    x.SK(kMars) > 1;
         },
         .to = channel_1, .text = "Расточительность и опрометчивые поступки грозят расходами, потерями и упущенной выгодой."},
        {.id = "MO20",
         .when = [](const Labels& x) {
             // SA(kVenus) has no fixed limit here but must exceed SU(kMars): 6 passes against 5
             // and fails against 6, whatever the other values are.
             return x.SA(kPluto) > 7 && x.SA(kJupiter) > 6 && x.SA(x.R(2)) > 7 && x.SA(kVenus) > x.SU(kMars) &&
                    x.SA(x.R(8)) > 8;
         },
         .to = channel_1, .text = "Возможны финансовые конфликты."},
        {.id = "MO21",
         .when = [](const Labels& x) {
             // MO22 sits inside this rule without a test of its own, so it depends on these
             // conditions alone. It is a separate row because its advice goes to channel_1 and
             // this sentence to channel_7.
             return x.SA(kJupiter) > 5 && x.SS(kMoon) == "POR" && x.SA(kVenus) > 8 && x.STS(kVenus) > 1;
         },
         .to = channel_7, .text = "Появляется тяга к развлечениям и удовольствиям. Если сдерживать дурные наклонности, период может пройти довольно ровно."},
        {.id = "MO22", .inside = "MO21",
         .to = channel_1, .text = "Отложите важные визиты, деловые контакты и общественную активность."},
        {.id = "MO23",
         .when = [](const Labels& x) {
             // SK must be above 3 for both kVenus and kMars, so a strongly negative value does not
             // count here, unlike in the rules that use abs.
             return x.SA(kMars) > 7 && x.SA(kVenus) > 7 && x.SK(kVenus) > 3 && x.SK(kMars) > 3 && x.TT(kMars) > 3 &&
                    x.SS(kMercury) == "POR" && x.SA(x.R(7)) > 5 && x.SA(kUranus) > 5 && x.SA(kPluto) > 4 &&
                    x.TT(x.R(7)) > 3;
         },
         .to = channel_7, .text = "Поиски сексуального удовлетворения на стороне могут привести к скандалу и даже к разводу."},
    }},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С МАРСОМ", .rows = {
        {.id = "MO24",
         .when = [](const Labels& x) {
             // When this holds, MO25 lacks only TT(kMars) above 3 and the "POR" label of kPluto,
             // because its SA limits are all lower. The severe and the milder sentence can then
             // stand together.
             return x.SK(kMars) > x.SK(kVenus) && x.SA(kMars) > 8 && x.SA(kJupiter) > 9 && x.SA(kPluto) > 9 &&
                    x.SS(x.R(8)) == "POR" && x.SA(x.R(8)) > 9 && x.SPM(kPluto) > 4 && x.SS(x.R(12)) == "POR";
         },
         .to = channel_1, .text = "Возможны столкновения с преступниками или с властями и полицией, драки и даже арест."},
        {.id = "MO25",
         .when = [](const Labels& x) {
             // Works without MO24 too: SA(kMars) at 7 is enough here and not there, so the milder
             // conflict can be reported alone.
             return x.SA(kMars) > 6 && x.TT(kMars) > 3 && x.SA(kJupiter) > 5 && x.SS(kPluto) == "POR" &&
                    x.SS(x.R(8)) == "POR" && x.SA(x.R(8)) > 3 && x.SA(kPluto) > 5;
         },
         .to = channel_1, .text = "На работе растут честолюбие и эгоизм, интересами партнеров пренебрегают, соперничество любой ценой переходит в открытый конфликт. Возможны столкновения с начальством, искать его покровительства не стоит."},
        {.id = "MO26",
         .when = [](const Labels& x) {
             // The lowest limits on SA(x.R(8)) and SA(kPluto) among the three neighbouring money
             // rules MO26, MO27 and MO30, so this one is the easiest to meet on those two values.
             return x.SS(kJupiter) == "POR" && x.SA(x.R(8)) > 3 && x.SA(kPluto) > 3 && x.SA(kMercury) > 4;
         },
         .to = channel_1, .text = "Неосмотрительность в денежных делах ведет к ошибкам, потерям и ущербу."},
        {.id = "MO27",
         .when = [](const Labels& x) {
             // Its SA limits of 8 cover those of MO26, which then needs only the "POR" label of
             // kJupiter. The sentence is a named constant from forecast_lines, so its wording is
             // edited there and not in this row.
             return x.TT(kMars) > 5 && x.TT(kPluto) > x.TH(kPluto) && x.SS(kSaturn) == "POR" && x.SA(x.R(8)) > 8 &&
                    x.SA(kPluto) > 8 && x.SA(kMercury) > 8;
         },
         .to = channel_1, .text = forecast_lines::kThefts},
        {.id = "MO28",
         .when = [](const Labels& x) {
             // Ages 18 and 57 are excluded by the strict bounds. The sex check makes this rule and
             // MO59 mutually exclusive.
             return x.age() < 57 && x.age() > 18 && x.TT(kMars) > x.TH(kMars) && x.SS(kLilith) == "POR" &&
                    x.SS(kMars) == "POR" && x.SA(x.R(8)) > 7 && x.sex() == kMale;
         },
         .to = channel_7, .text = "Необузданные сексуальные желания могут принести лишние неприятности и скандал."},
        {.id = "MO29",
         .when = [](const Labels& x) {
             // Two conditions are relative: TNAT() must exceed TNST(), and kJupiter must exceed
             // its own TH value. Equality in either one drops the sentence.
             return x.TNAT() > x.TNST() && x.SS(kJupiter) == "POR" && x.SA(x.R(8)) > 6 &&
                    x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kMercury) == "POR";
         },
         .to = channel_1, .text = "Неподходящий период для деловой активности, особенно для новых начинаний."},
        {.id = "MO30",
         .when = [](const Labels& x) { return x.SS(kJupiter) == "POR" && x.SA(x.R(8)) > 5 && x.SA(kPluto) > 6; },
         .to = channel_7, .text = "Разногласия с партнерами из-за общих финансов, раздела прибыли, акций, налогов, пошлин и долгов."},
        {.id = "MO31",
         .when = [](const Labels& x) {
             // All 11 limits must hold. TA(x.SR(8)) and TA(x.R(8)) are separate lookups with
             // separate limits, so 9.5 for both satisfies the second and fails the first.
             return x.TAF(kMercury) > 5 && x.TAF(x.SR(8)) > 2.1 && x.TAF(x.R(8)) > 2 && x.TA(x.SR(8)) > 10 &&
                    x.MAL(kMars) > 15 && x.TA(kSaturn) > 9 && x.SK(x.SR(8)) < -4 && x.TA(kUranus) > 13 &&
                    x.TA(x.R(8)) > 9 && x.TT(x.SR(8)) > 2.7 && x.TT(kUranus) > 3.5;
         },
         .to = channel_1, .text = "Остерегайтесь несчастных случаев и травм."},
        {.id = "MO32",
         .when = [](const Labels& x) {
             // Also carries MO33, which reports the effect on close relationships in channel_7,
             // while this warning goes to channel_1.
             return x.SA(kMars) > 9 && x.SS(kPluto) == "POR" && x.SS(x.R(8)) == "POR" && x.SA(x.R(8)) > 8 &&
                    x.SA(kPluto) > 7;
         },
         .to = channel_1, .text = "Крайне импульсивное, даже агрессивное поведение. Держитесь подальше от оружия, острых предметов и механизмов: эти дни опасны и для Вас, и для окружающих."},
        {.id = "MO33", .inside = "MO32",
         .when = [](const Labels& x) {
             // The absolute values compare strength regardless of sign: -6 against 4 passes, where
             // a plain comparison would fail. The using declaration for std::abs matters here,
             // because the integer abs of C would cut 4.6 and 4.2 both to 4 and lose the
             // difference.
             return x.STS(kMars) > 1 && x.SA(x.R(7)) > 2 && abs(x.SK(kMars)) > abs(x.SK(kVenus)) &&
                    x.STS(kPluto) > x.TH(kPluto) && x.SPM(kMoon) > 1;
         },
         .to = channel_7, .text = "Бестактность, чрезмерные претензии, предубеждения и поспешные суждения сильно осложняют отношения с близкими."},
        {.id = "MO34",
         .when = [](const Labels& x) {
             // SK(kMoon) is limited only from above, so any negative value passes; the narrowing
             // comes from kSaturn, kUranus and the values for house 6.
             return x.SK(kMoon) < 3 && x.TAF(kSaturn) > 2.1 && x.TA(kSaturn) > 10 && x.SK(x.SR(8)) < -3 &&
                    x.TT(x.R(8)) > 2.7 && x.TA(kUranus) > 13 && x.SA(x.R(6)) > 2.5 && x.TMN(x.R(6)) > 0.5;
         },
         .to = channel_6, .text = "Возможны острые приступы болезни, укусы, воспаления и лихорадка."},
        {.id = "MO35",
         .when = [](const Labels& x) {
             // This comparison of SK values keeps the sign, in contrast to MO33: -1 against -4
             // passes although its absolute value is smaller.
             return x.SK(kMars) > x.SK(kSaturn) && x.SA(kPluto) > 9 && x.TT(x.R(8)) > 3 && x.SA(kMars) > 6 &&
                    x.SS(kMercury) == "POR" && x.STS(kMars) > 1 && x.TT(kMercury) > x.TH(kMercury);
         },
         .to = channel_7, .text = "Возбуждение, нервозность, повышенная агрессивность, склонность к насилию."},
        {.id = "MO36",
         .when = [](const Labels& x) {
             // A broad rule with low limits, such as 1.6 for TT(kMars), so it often accompanies
             // stricter ones. MO40 in particular cannot hold without it.
             return x.SA(kPluto) > 3 && x.SS(kMercury) == "POR" && x.TT(kMars) > 1.6 && x.SA(kMars) > 2 &&
                    x.SS(kMars) == "POR";
         },
         .to = channel_1, .text = "Напряженный период, требующий постоянного самоконтроля, чтобы избежать импульсивных, необдуманных поступков."},
        {.id = "MO37",
         .when = [](const Labels& x) {
             // The outer parentheses make the last line of limits apply to both alternatives.
             // Since && binds tighter than ||, without them those limits would belong to the
             // second alternative only, and the first would pass without its kMars and SR(3)
             // conditions.
             return ((x.TT(kPluto) > 3 && x.SK(kSaturn) < -6 && x.TA(kPluto) > 4) ||
                     (x.TA(kMercury) > 8 && x.SA(kMars) > 5 && x.TT(kSaturn) > 3 && x.TT(kUranus) > 4.5)) &&
                    x.TAF(x.SR(3)) > 3 && x.TAF(kMars) > 3 && x.TA(kMars) > 7 && x.TT(kMercury) > 2 && x.TT(kMars) > 3;
         },
         .to = channel_1, .text = "Возможны ошибки и конфликты."},
        {.id = "MO38",
         .when = [](const Labels& x) {
             // Two separate profiles of danger. TT(kUranus) at 3.2 rules out the first, which
             // wants more than 3.5, but not the second, which wants more than 3 and in return a
             // TT(kMars) above 5.
             return (x.TAF(kUranus) > 8.2 && x.MAL(kMars) > 15 && x.TA(x.SR(8)) > 10 && x.TT(kUranus) > 3.5 &&
                     x.TT(x.R(8)) > 2.7 && x.SA(x.R(8)) > 3 && x.TT(kPluto) > 1.9 && x.TT(kSaturn) > 2.7) ||
                    (x.TT(kMars) > 5 && x.TA(x.SR(8)) > 7 && x.TT(x.SR(8)) > 0.5 && x.TA(kUranus) > 8 &&
                     x.TT(kUranus) > 3 && x.SA(kUranus) > 3 && x.TA(kMars) > 5.5 && x.TT(kPluto) > 4 &&
                     x.STS(kSaturn) > 0.5);
         },
         .to = channel_1, .text = "Повышена опасность несчастных случаев, травм, насилия и пожаров."},
        {.id = "MO39",
         .when = [](const Labels& x) {
             // Uses the same constant as MO44, so an edit of that line changes both rows. This one
             // does not stand behind the M1 gate.
             return x.TAF(x.R(3)) > 4.9 && x.TT(kPluto) > 1.9 && x.TA(kSaturn) > 10 && x.SPM(kMercury) > 1 &&
                    x.TA(kUranus) > 13 && x.TT(kUranus) > 3.8 && x.SA(kUranus) > 3;
         },
         .to = channel_1, .text = forecast_lines::kCautionOnTheRoad},
        {.id = "MO40",
         .when = [](const Labels& x) {
             // Contains every condition of MO36 with equal or higher limits, so the self-control
             // sentence of MO36 applies whenever this one does.
             return x.SK(kMars) > 2 && x.SA(kPluto) > 3 && x.SS(kMercury) == "POR" && x.TT(kMars) > 4 &&
                    x.TT(kMercury) > 4 && x.SA(kMars) > 5 && x.SS(kMars) == "POR" && x.STS(kJupiter) > 1;
         },
         .to = channel_1, .text = "Возможны конфликты с окружающими, с начальством или с подчиненными."},
        {.id = "MO41",
         .when = [](const Labels& x) {
             return x.SA(kSaturn) > 5 && x.SA(kJupiter) > 4 && x.TT(kMercury) > x.TH(kJupiter) &&
                    x.TT(kJupiter) > x.TH(kSun);
         },
         .to = channel_1, .text = "Период неблагоприятен для принятия важных решений."},
        {.id = "MO42",
         .when = [](const Labels& x) {
             // Each point is held against its own TH value. With kMercury at 5 over 4 and kJupiter
             // at 3 over 3 the rule fails, because the tie at kJupiter is not an excess.
             return x.SA(kMars) > 5 && x.SA(kJupiter) > 4 && x.SS(kMercury) == "POR" &&
                    x.TT(kMercury) > x.TH(kMercury) && x.TT(kJupiter) > x.TH(kJupiter);
         },
         .to = channel_1, .text = "Начатое может по воле обстоятельств быстро закончиться, да еще с потерями."},
        {.id = "MO43",
         .when = [](const Labels& x) {
             // Needs the "POR" label on three points at once, kMoon, kMercury and kVenus, so one
             // differing label is enough to withhold it.
             return x.SS(kMoon) == "POR" && x.TT(kVenus) > 3 && x.SA(kMars) > 6 && x.SS(kMercury) == "POR" &&
                    x.SS(kVenus) == "POR";
         },
         .to = channel_7, .text = "Очень неподходящий период для любви и брака."},
        // The rules from MO44 to MO51 stand behind one gate.
        {.id = "M1", .when = [](const Labels& x) { return x.TS(x.R(8)) == "POR" || x.TA(x.SR(8)) > 16; }},
        {.id = "MO44", .inside = "M1",
         .when = [](const Labels& x) {
             // The M1 gate opens on either of two signs, the label for R(8) or a TA(x.SR(8)) above
             // 16, so this rule cannot assume that the label is "POR" and must test what it needs
             // itself.
             return x.SA(kMercury) > 1 && x.SPM(kMercury) > 1 && x.TT(kNorthNode) > 3 && x.TA(kUranus) > 9 &&
                    x.TT(x.R(8)) > 2.7 && x.SA(x.R(8)) > 3 && x.TT(kJupiter) > 1.9;
         },
         .to = channel_1, .text = forecast_lines::kCautionOnTheRoad},
        {.id = "MO45", .inside = "M1",
         .when = [](const Labels& x) {
             // Checks kMars through NS and kPluto through SS; the two labels are read by different
             // lookups and one cannot replace the other.
             return x.SK(kMars) > x.SK(kVenus) && x.NS(kMars) == "POR" && x.SS(kPluto) == "POR" &&
                    x.SA(x.R(8)) > 8 && x.TT(x.R(8)) > 4;
         },
         .to = channel_1, .text = "Опасность насилия или ограбления, склонность к дракам."},
        {.id = "MO46", .inside = "M1",
         .when = [](const Labels& x) {
             // Here TA(x.SR(8)) needs to exceed only 12, but the gate still applies: at 14 the M1
             // row passes only through its label condition, while at 17 it passes on this value
             // alone.
             return x.NPM(kMars) > 1.1 && x.fire() > x.water() && x.SK(x.SR(8)) < -3 && x.TA(kUranus) > 9.5 &&
                    x.TA(x.R(8)) > 16 && x.TT(x.SR(8)) > 4 && x.MAL(kMars) > 15 && x.TA(kSaturn) > 16 &&
                    x.TA(x.SR(8)) > 12 && x.TT(kMars) > 0.3 && x.TT(kPluto) > x.TH(kPluto) && x.TS(kUranus) == "POR";
         },
         .to = channel_1, .text = "Требуется повышенная осторожность с машинами, механизмами и огнем."},
        {.id = "MO47", .inside = "M1",
         .when = [](const Labels& x) {
             // TA(kSaturn) is limited only by TU(kJupiter), so the bar moves with kJupiter: 10
             // passes against 8 and fails against 11.
             return x.SK(kMars) < 0 && x.TA(kMars) > 9 && x.TA(kSaturn) > x.TU(kJupiter) && x.SS(kMars) == "POR" &&
                    x.SA(kPluto) > 5 && x.SA(kMars) > 4 && x.TT(x.R(8)) > 3;
         },
         .to = channel_1, .text = "Преступники могут попытаться силой отнять у Вас что-либо."},
        {.id = "MO48", .inside = "M1",
         .when = [](const Labels& x) {
             // In the first half any TT(kLilith) above 0 will do, zero excluded; the second wants
             // more than 0.8. A value of 0.5 therefore leaves only the first half open.
             return (x.SA(x.SR(8)) > 3.9 && x.TA(x.SR(8)) > 10 && x.TT(x.SR(8)) > 2.7 && x.TT(kLilith) > 0 &&
                     x.NPM(kMars) > 1 && x.TAF(x.R(8)) > 2 && x.TAF(kUranus) > 8 && x.TT(x.R(8)) > 2.7 &&
                     x.NK(x.R(8)) < 1 && x.SPS(kUranus) == "POR") ||
                    (x.TMS(kMars) > 0.9 && x.TA(kSaturn) > 13 && x.TT(kUranus) > 4 && x.TA(kNorthNode) > 21 &&
                     x.SA(x.R(8)) > 1 && x.TA(x.R(8)) > 13 && x.TT(kLilith) > 0.8);
         },
         .to = channel_6, .text = "Опасность травм, кровотечений и острых воспалений."},
        {.id = "MO49", .inside = "M1",
         .when = [](const Labels& x) {
             // The one rule that uses the natal sign of Mars. The sign test is joined with the
             // others by &&, so a water sign by itself brings nothing.
             return natal_mars_in_water(x) && x.SS(kMars) == "POR" && x.SS(kPluto) == "POR" && x.SA(x.R(8)) > 5 &&
                    x.TT(x.R(8)) > 3;
         },
         .to = channel_1, .text = "Склонность к пьянству и другим излишествам."},
        {.id = "MO50", .inside = "M1",
         .when = [](const Labels& x) {
             // Five shared limits come first, then one of two alternatives, grouped by the inner
             // parentheses. TA(kMars) matters only in the second alternative, so at 10 the rule
             // can still hold through the kUranus one.
             return x.TA(kSaturn) > 10 && x.SK(x.SR(8)) < -3 && x.TA(x.SR(8)) > 12 && x.SK(x.R(8)) < -5 &&
                    x.TA(x.SR(6)) > 11 &&
                    ((x.TAF(kUranus) > 8 && x.TA(x.R(8)) > 10 && x.TA(kUranus) > 13 && x.TA(kPluto) > 3 &&
                      x.TT(x.R(6)) > 1.9 && x.NK(kSaturn) < 1 && x.TA(x.R(6)) > 3) ||
                     (x.TT(x.R(8)) > 4 && x.SS(x.R(8)) == "POR" && x.STS(kNeptune) > 1.5 && x.SS(kSaturn) == "POR" &&
                      x.TA(kMars) > 13));
         },
         .to = channel_6, .text = "Склонность к лихорадочным состояниям и инфекциям."},
        {.id = "MO51", .inside = "M1",
         .when = [](const Labels& x) {
             // Last rule behind M1. The rows from MO52 on have no inside and are tested whether or
             // not that gate opens, so a new rule for the gate must name it explicitly.
             return (x.TA(kMercury) > 3 && x.SA(kNorthNode) > 1.5 && x.TA(kNorthNode) > 2 && x.SS(kMercury) == "POR") ||
                    (x.TT(kMercury) > 1 && x.SS(kMars) == "POR" && x.STS(kMercury) > 1.6);
         },
         .to = channel_1, .text = "Избегайте перемен и переездов."},
        {.id = "MO52",
         .when = [](const Labels& x) {
             // Applies to ages strictly between 17 and 57; both bounds fail.
             return x.age() < 57 && x.age() > 17 && x.SS(kVenus) == "POR" && x.SS(kMars) == "POR" &&
                    x.STS(kMercury) > 1;
         },
         .to = channel_7, .text = "В этот день будьте умеренны в любви, не заводите новых знакомств и остерегайтесь ссор с друзьями."},
        {.id = "MO53",
         .when = [](const Labels& x) { return x.TT(kMars) > 5 && x.SS(kMars) == "POR" && x.STS(kMercury) > 1; },
         .to = channel_1, .text = "Избегайте споров, пререканий, острых предметов и огня."},
        {.id = "MO54",
         .when = [](const Labels& x) {
             // Shares TT(kMars) above 5 and the "POR" label with MO53 but replaces its
             // STS(kMercury) limit with two others, so either can appear without the other.
             return x.TT(kMars) > 5 && x.TAF(kMars) > 5 && x.SS(kMars) == "POR" && x.TT(kMercury) > 2;
         },
         .to = channel_1, .text = "Остерегайтесь дел с железом и машинами, а также связанных с ними людей."},
        {.id = "MO55",
         .when = [](const Labels& x) {
             // kMercury and kMars must both carry "POR" and both pass a TA limit; a high value for
             // one does not offset the other.
             return x.TA(kMercury) > 7 && x.TA(kMars) > 6 && x.SS(kMercury) == "POR" && x.SS(kMars) == "POR" &&
                    x.TT(kMercury) > 2;
         },
         .to = channel_1, .text = "Время располагает к неосторожным поступкам, повышена раздражительность."},
        {.id = "MO56",
         .when = [](const Labels& x) {
             // The SA(kMars) limit of 13 is the highest for that value in this table, which makes
             // it the condition most likely to decide this rule.
             return x.TT(kPluto) > 3 && x.TT(kMars) > 4 && x.SA(kMars) > 13 && x.SS(kPluto) == "POR" &&
                    x.TT(kMercury) > 3;
         },
         .to = channel_1, .text = "Вы рискуете навлечь на себя критику и противодействие."},
        {.id = "MO57",
         .when = [](const Labels& x) {
             return x.TT(kMars) > x.TH(kMars) && x.SA(kMars) > 7 && x.SA(kSaturn) > 6 && x.TT(kPluto) > x.TH(kVenus) &&
                    x.SS(kVenus) == "POR";
         },
         .to = channel_1, .text = "Характер ожесточается, а самоконтроль слабеет, так что на первый план выходят все отрицательные черты."},
        {.id = "MO58",
         .when = [](const Labels& x) {
             // kPluto has to pass two different measures, a fixed limit on SA and its own TH value
             // on TT, so a high SA alone is not enough.
             return x.SA(kPluto) > 6 && x.TT(kPluto) > x.TH(kPluto) && x.STS(kMercury) > 1 && x.SPM(kMars) > 0.5;
         },
         .to = channel_1, .text = "Страсти могут толкнуть на поступки, о которых потом придется пожалеть."},
        {.id = "MO59",
         .when = [](const Labels& x) {
             // Limited to kFemale and without an age bound, unlike MO18 and MO28, which limit both
             // sex and age.
             return x.sex() == kFemale && x.TA(kPluto) > 4 && x.TT(kPluto) > 4 && x.TA(kMars) > 8 && x.STS(kMars) > 1 &&
                    x.SA(kMars) > 5 && x.SA(kPluto) > 4 && x.SS(kVenus) == "POR";
         },
         .to = channel_7, .text = "Возможно сексуальное насилие."},
        {.id = "MO60",
         .when = [](const Labels& x) {
             // The last two limits are relative: SA(kMars) is held against SU(kVenus) and
             // SA(kPluto) against SU(kMars). An SA(kMars) of 6 passes against 5 and fails against
             // 7.
             return x.SS(kJupiter) == "POR" && x.STS(kMars) > 1 && x.TT(kJupiter) > 5 && x.SS(kMercury) == "POR" &&
                    x.SA(kMars) > x.SU(kVenus) && x.SA(kPluto) > x.SU(kMars);
         },
         .to = channel_7, .text = "Неумение приспособиться и бестактность ведут к конфликтам с окружающими, начальниками или подчиненными."},
        {.id = "MO61",
         .when = [](const Labels& x) {
             // SAP runs to larger numbers than the SA value beside it, with limits of 85 and 7
             // here, so the two must not be exchanged when limits are adjusted.
             return x.SAP(kMars) > 85 && x.SS(kMercury) == "POR" && x.SA(kMars) > 7 && x.STS(kMercury) > x.TH(kMercury);
         },
         .to = channel_6, .text = "Стресс и перерасход сил способствуют психосоматическим расстройствам."},
    }},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ c ЮПИТЕРОМ"},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С САТУРНОМ", .rows = {
        {.id = "MO62",
         .when = [](const Labels& x) {
             // These limits include those of MO63 with higher or equal numbers, so MO63 holds
             // whenever this rule does. With TT(kSaturn) at 4 only MO63 remains possible.
             return x.TT(kSaturn) > 5 && x.SPM(kMercury) > 3 && x.SPM(kJupiter) > 2.5 && x.SA(kMars) > 7;
         },
         .to = channel_1, .text = "Разочарования и неудачи в делах: спешка лишь создает новые препятствия, но и попытки упрочить положение не помогают."},
        {.id = "MO63",
         .when = [](const Labels& x) { return x.SA(kMars) > 7 && x.SPM(kJupiter) > 2 && x.TT(kSaturn) > 3; },
         .to = channel_1, .text = "Ограничьте активность и деловые контакты: Вы вспыльчивы и давите на окружающих, возможны конфликты с руководителями, влиятельными лицами и чиновниками, а визиты к ним безуспешны. Велик груз работы и ответственности."},
        {.id = "MO64",
         .when = [](const Labels& x) {
             // The two limits of 0 only demand a positive value. At exactly 0 the rule fails, so a
             // point without any SA value above zero never brings the career sentence.
             return x.SA(x.R(10)) > 0 && x.TT(kJupiter) > x.TH(kJupiter) && x.TT(x.R(10)) > 5 && x.SA(kSaturn) > 0 &&
                    x.TT(kSaturn) > 4;
         },
         .to = channel_1, .text = "Много профессиональных проблем, возможен кризис карьеры."},
        {.id = "MO65",
         .when = [](const Labels& x) {
             // SK must be clearly positive for both kJupiter and kPluto, since negative values
             // fail here, and both kJupiter and kMercury must be "POR".
             return x.SK(kJupiter) > 5 && x.SK(kPluto) > 4 && x.SA(kPluto) > 8 && x.STS(kJupiter) > 1 &&
                    x.SS(kJupiter) == "POR" && x.SS(kMercury) == "POR";
         },
         .to = channel_1, .text = "Неудачный период для военных, руководителей высшего звена, политиков, производственников и ремесленников. Возможна нежеланная, часто вынужденная смена места, стиля работы или должности."},
        {.id = "MO66",
         .when = [](const Labels& x) {
             // The house enters only through SPM(x.R(12)); the other conditions concern kMars,
             // kPluto and kJupiter, and all of them are required.
             return x.STS(kMars) > 1 && x.SPM(x.R(12)) > 2 && x.SA(kMars) > 2 && x.SA(kPluto) > 2 &&
                    x.STS(kJupiter) > 1 && x.SS(kJupiter) == "POR" && x.SS(kMars) == "POR";
         },
         .to = channel_1, .text = "Неприятности с законом (вплоть до ареста), бюрократия, ненужные формальности."},
        {.id = "MO67",
         .when = [](const Labels& x) {
             // STS has a fixed limit of 1 for kJupiter and kUranus but for kMars is compared with
             // TH(kMars), so the same number can pass for one point and fail for another.
             return x.TT(kJupiter) > 5 && x.SA(kMercury) > 9 && x.SA(kMars) > 7 && x.SPM(kMars) > 2 &&
                    x.TT(kSaturn) > 5 && x.STS(kJupiter) > 1 && x.STS(kUranus) > 1 && x.STS(kMars) > x.TH(kMars);
         },
         .to = channel_1, .text = "Упорство и своенравие осложняют отношения с коллегами или начальством."},
        {.id = "MO68",
         .when = [](const Labels& x) {
             // Requires TNAT() to exceed TNST(), so an even balance blocks the sentence however
             // high the limits for single points are passed.
             return x.TT(kMars) > 4 && x.SS(kSaturn) == "POR" && x.TNAT() > x.TNST() && x.STS(kSaturn) > 0.5 &&
                    x.SA(kJupiter) > 2 && x.SA(kSaturn) > 1 && x.SA(kPluto) > 2 && x.STS(kMercury) > 1;
         },
         .to = channel_7, .text = "Этот период очень неблагоприятен для отношений с близкими."},
        {.id = "MO69",
         .when = [](const Labels& x) {
             // The limit of 5 on STS applies to the points from R(8) and R(7), against 1 for
             // kUranus. If R(7) gives a value of 4 the rule fails.
             return x.SS(kMars) == "POR" && x.SA(kMars) > 3 && x.SA(kMercury) > 2 && x.STS(x.R(8)) > 5 &&
                    x.STS(kUranus) > 1 && x.STS(x.R(7)) > 5;
         },
         .to = channel_7, .text = "Порывистость, вспыльчивость, упрямство и раздражительность приводят к ссорам и раздорам, которые могут закончиться разрывом."},
        {.id = "MO70",
         .when = [](const Labels& x) {
             // Looks at kMars mainly through TT, above 6, and asks only for more than 2 in SA.
             // MO71 does the reverse, wanting SA above 7 and no TT for kMars at all.
             return x.TT(kMars) > 6 && x.STS(kPluto) > 1.5 && x.SA(kMars) > 2 && x.SA(kPluto) > 3 &&
                    x.SPM(x.R(8)) > 1 && x.TT(x.R(8)) > 4;
         },
         .to = channel_7, .text = "Возможна опасность насилия."},
        {.id = "MO71",
         .when = [](const Labels& x) {
             return x.SA(kMars) > 7 && x.SA(kSaturn) > 5 && x.SA(kPluto) > 6 && x.SA(x.R(8)) > 5 && x.TT(x.R(8)) > 4;
         },
         .to = channel_6, .text = "Возможны болезнь, повреждение или травма."},
        {.id = "MO72",
         .when = [](const Labels& x) {
             // Lower SA limits than MO71, 2 against 7 for kMars, made up for by the demand for
             // TT(kLilith) above 5. It can therefore hold when MO71 does not. The wording comes
             // from a shared constant.
             return x.TT(kLilith) > 5 && x.TT(kPluto) > 1.5 && x.SA(kMars) > 2 && x.STS(kSaturn) > 1 &&
                    x.SA(kPluto) > 2 && x.SPM(x.R(8)) > 1 && x.TT(x.R(8)) > 3;
         },
         .to = channel_6, .text = forecast_lines::kDangerToLife},
    }},
    {.point = kUranus, .heading = "  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С УРАНОМ", .rows = {
        {.id = "MO73",
         .when = [](const Labels& x) {
             // The SA(kPluto) limit of 9 is the demanding one; kMars needs only more than 2, so
             // this rule can hold on days when kMars itself is weak by that measure.
             return x.SA(kPluto) > 9 && x.SA(kMars) > 2 && x.SS(kMercury) == "POR" && x.TT(kSaturn) > 3 &&
                    x.TT(kMercury) > 2;
         },
         .to = channel_1, .text = "Критический период для предпринимателей и политиков: импульсивность, вспышки гнева, стремление к независимости любой ценой, крайний эгоцентризм."},
        {.id = "MO74",
         .when = [](const Labels& x) {
             // MO75 is nested here, so its sentence about failed plans appears only as a
             // continuation of this conflict.
             return x.SS(kJupiter) == "POR" && x.SS(kPluto) == "POR" && x.TT(kMars) > 3 && x.TT(kMercury) > 3 &&
                    x.SA(kMercury) > 5;
         },
         .to = channel_1, .text = "Разногласия с друзьями и потеря их поддержки, группы и организации после конфликта отказывают в помощи. Возможны конфликты с руководителями, коллегами или партнерами из-за управления, общих финансов, акций, страховки, налогов и долгов."},
        {.id = "MO75", .inside = "MO74",
         .when = [](const Labels& x) { return x.TA(kSaturn) > 8 && x.SK(kJupiter) < -5; },
         .to = channel_1, .text = "Неудачный период для осуществления планов и замыслов: провалы и потери, шаткое финансовое положение."},
        // Two gates, each over two rules.
        {.id = "U1",
         .when = [](const Labels& x) {
             // A gate without text: its result is used only by MO76 and MO77. MO77 adds nothing
             // but an age below 60, so for younger people this test alone decides it, and
             // loosening a limit here directly brings that sentence more often.
             return (x.SA(kNeptune) > 8 && x.STS(kPluto) > 0.3 && x.SS(kMars) == "POR" && x.STS(kMars) > 0.5 &&
                     x.SS(kChiron) == "POR" && x.SA(kMercury) > 6 && x.TT(kChiron) > 3) ||
                    (x.TT(kMercury) > 1 && x.NA(kMars) > 59 && x.TT(kMars) > 5 && x.TT(kNorthNode) > 2 &&
                     x.TT(kJupiter) > 3 && x.SPM(kMars) > 0.5 && x.STS(kPluto) > 1);
         }},
        {.id = "MO76", .inside = "U1",
         .when = [](const Labels& x) { return x.TT(kUranus) > 4 && x.TA(kMercury) > 5 && x.TA(kUranus) > 6; },
         .to = channel_1, .text = forecast_lines::kTheftAndHiddenFacts},
        {.id = "MO77", .inside = "U1", .when = [](const Labels& x) { return x.age() < 60; },
         .to = channel_1, .text = "Поломки оборудования и средств связи. Не экспериментируйте сейчас с компьютером, иначе он может выйти из строя."},
        {.id = "U2",
         .when = [](const Labels& x) {
             // A gate for MO78 and MO79. The first half rests on three limits; the second does not
             // look at SK(kMars), so the gate can open when that value is positive.
             return (x.SK(kMars) < -3 && x.TA(x.R(8)) > 6 && x.TA(kUranus) > 11) ||
                    (x.TMS(x.R(8)) > 2 && x.TT(x.R(8)) > 3 && x.SPM(kMars) > 0.6 && x.NAF(x.R(8)) > 8 &&
                     x.SA(kMars) > 0.6 && x.SA(kUranus) > 5);
         }},
        {.id = "MO78", .inside = "U2",
         .when = [](const Labels& x) {
             // Both alternatives are open whichever half of U2 let the rule through. With
             // TA(kMars) at 12 the first is excluded by its limit of 16, and the second then needs
             // TAF(kMars) above 7.
             return (x.TAF(kMars) > 2 && x.TA(x.SR(8)) > 15 && x.TA(kSaturn) > 8 && x.TA(x.R(8)) > 6 &&
                     x.SK(kPluto) < 1 && x.TA(kMars) > 16 && x.SA(kMoon) > 1.8) ||
                    (x.TAF(kMars) > 7 && x.TA(kMars) > 9 && x.TA(x.SR(8)) > 7 && x.TA(x.R(8)) > 8 && x.TT(kMars) > 4 &&
                     x.SPM(x.R(8)) > 0.5 && x.SA(kMoon) > 6);
         },
         .to = channel_6, .text = "Будьте особенно осторожны на транспорте, с огнем, бытовыми приборами, механизмами и электричеством."},
        {.id = "MO79", .inside = "U2",
         .when = [](const Labels& x) {
             // TA(kUranus) above 11 and SK(kMars) below -3 are also in the first half of U2. Where
             // they hold, that half needs only TA(x.R(8)) above 6, so the gate is nearly met by
             // this rule's own conditions.
             return x.TA(kUranus) > 11 && x.TA(kMars) > 11.5 && x.SK(kMars) < -3 && x.SA(kUranus) > 5 &&
                    x.TAF(x.SR(8)) > 1 && x.TT(x.SR(8)) > 2;
         },
         .to = channel_1, .text = "Разрушительное давление обстоятельств, возможен крах, пусть и небольшой."},
        {.id = "MO80",
         .when = [](const Labels& x) {
             // abs lets a strong value of either sign count: 4 and -4 both pass, while 2 and -2 do
             // not.
             return x.SA(kMars) > 7 && abs(x.SK(kMercury)) > 3 && x.SA(kPluto) > 3 && x.SA(x.R(8)) > 3 &&
                    x.TT(x.R(8)) > 3 && x.SS(kUranus) == "POR";
         },
         .to = channel_1, .text = "Не продвигайте в эти дни новые идеи и рационализаторские предложения: это ведет к конфликтам и натянутым отношениям с коллегами."},
        {.id = "MO81",
         .when = [](const Labels& x) {
             // Stands outside the U2 gate, so sudden losses can be reported when neither the first
             // nor the second half of that gate holds.
             return x.TT(kMars) > 1.8 && x.SA(kMars) > 4 && x.SA(kPluto) > 6 && x.SA(kMercury) > 4 && x.TT(x.R(8)) > 3;
         },
         .to = channel_1, .text = "Недоразумение или случайно возникшая напряженная ситуация срывают планы и приносят внезапные потери."},
        {.id = "MO82",
         .when = [](const Labels& x) { return x.SK(kMars) < -3 && x.SS(kUranus) == "POR" && x.TT(kMars) > 3; },
         .to = channel_1, .text = forecast_lines::kAvoidExcessActivity},
        {.id = "MO83",
         .when = [](const Labels& x) {
             // Also the condition for MO84, whose sentence says what following this advice helps
             // to avoid. It must stay nested and in second place, or it would refer to nothing.
             return (x.TMN(kMercury) > 0.6 && x.NK(kMars) < 0 && abs(x.SK(kUranus)) > 4 && x.TA(x.R(8)) > 6) ||
                    (x.STS(kMars) > 1 && abs(x.SK(kMars)) > x.SK(kVenus) && x.TT(kMercury) > 3 && x.TT(kPluto) > 3 &&
                     x.SA(kUranus) > 3);
         },
         .to = channel_1, .text = "Не действуйте из раздражения или любви к риску, переоценивая свои возможности."},
        {.id = "MO84", .inside = "MO83",
         .when = [](const Labels& x) { return x.SK(kMercury) < -2 && x.TAF(kUranus) > 3 && x.TT(x.R(6)) > 3; },
         .to = channel_1, .text = "Так Вы избежите крайностей в общественной жизни, потерь и травм."},
        {.id = "MO85",
         .when = [](const Labels& x) {
             // The house 8 limit is low, above 1, so the kUranus conditions, its label and an SA
             // above 6, are what mainly restrict this rule.
             return x.TA(kSaturn) > 5 && x.SS(kUranus) == "POR" && x.SA(kUranus) > 6 && x.STS(kMercury) > 0.6 &&
                    x.TT(kMars) > 2.8 && x.SA(x.R(8)) > 1;
         },
         .to = channel_7, .text = "Противоречивое поведение вызывает стычки и конфликты, способные закончиться расставанием."},
        {.id = "MO86",
         .when = [](const Labels& x) {
             // Accepts ages strictly between 18 and 58. This is narrower at the lower end than
             // MO52, which already admits an age of 18.
             return x.age() > 18 && x.age() < 58 && x.TA(kVenus) > 9 && x.SA(kMars) > 6 && x.SA(kUranus) > 5 &&
                    x.SA(kPluto) > 5 && x.STS(kMars) > 1 && x.SA(x.R(8)) > 7;
         },
         .to = channel_7, .text = "Очень неблагоприятный период для любви и брака, хотя возможны внезапные романы, иногда с применением насилия."},
        {.id = "MO87",
         .when = [](const Labels& x) {
             // The first alternative demands nine limits, the second five quite different ones,
             // among them TNAT() above TNST(). A TA(kMars) of 10 therefore closes only the first.
             return (x.TAF(x.R(8)) > 6 && x.TAF(kPluto) > 3 && x.TAF(kSaturn) > 6 && x.TT(kMars) > 4 &&
                     x.TA(kUranus) > 12 && x.SK(kPluto) < 0 && x.TA(kPluto) > 5 && x.TA(kMars) > 12 &&
                     x.TA(kSaturn) > 6.5) ||
                    (x.TA(x.SR(8)) > 8 && x.SK(kMars) < -2 && x.NS(kSaturn) == "POR" && x.TNAT() > x.TNST() &&
                     x.SA(x.R(8)) > 1);
         },
         .to = channel_6, .text = "Внимание снижено, что создает почву для неприятных ситуаций с самыми разными травмами."},
        {.id = "MO88",
         .when = [](const Labels& x) {
             // Every limit must be passed, including one for the point from R(6); strong kMars and
             // kUranus values without it do not bring the health warning.
             return x.SA(kMars) > 9 && x.SA(kUranus) > 7 && x.SA(kSun) > 3 && x.STS(kMars) > 1 && x.STS(kJupiter) > 1 &&
                    x.SA(kPluto) > 7 && x.SA(x.R(6)) > 7;
         },
         .to = channel_6, .text = "Раздражительность и нервная перегрузка, отсюда возможны нарушения в работе желудка, сердца и сосудов, спазмы, боли в ногах."},
        {.id = "MO89",
         .when = [](const Labels& x) {
             // The limits outside the inner parentheses apply to both alternatives. With
             // TAF(x.R(8)) at 6.5 only the first can hold, because the second wants more than 7
             // along with its extra kMars limits.
             return x.TT(kMars) > 4 && x.SAF(kMars) > 1 && x.TA(kPluto) > 5 && x.SPM(kMars) > 1 && x.SA(kMars) > 2 &&
                    x.SA(kPluto) > 8 &&
                    ((x.TAF(x.R(8)) > 6 && x.TT(kMercury) > 2 && x.TA(kPluto) > 5) ||
                     (x.MAL(kMars) > 15 && x.TAF(x.R(8)) > 7 && x.TAF(kMars) > 2.9 && x.SK(kMars) < -3));
         },
         .to = channel_6, .text = "Неблагоприятный период: опасность несчастного случая, пожара, катастрофы или стихийного бедствия, аварий с техникой, на транспорте и с электричеством."},
        {.id = "MO90",
         .when = [](const Labels& x) {
             // Needs negative SK values for both kMars and kPluto: -5 and -1 pass, but a kPluto
             // value of 0 fails, since the bound is strict.
             return x.SK(kMars) < -4 && x.SK(kPluto) < 0 && x.NAF(kMars) > 9 && x.SAF(kMars) > 6 && x.SPM(kMars) > 2 &&
                    x.SA(kUranus) > 6 && x.SA(kPluto) > 7;
         },
         .to = channel_6, .text = "Очень неблагоприятное время для хирургических операций."},
        {.id = "MO91",
         .when = [](const Labels& x) {
             // One of two rules in this table that write to channel_9; the other is MO93 in the
             // block for Neptune.
             return x.SA(kJupiter) > 7 && x.SA(kUranus) > 8 && x.SA(kPluto) > 5 && x.SK(kNeptune) < 0;
         },
         .to = channel_9, .text = "Период неблагоприятен для духовной работы и для изучения метафизики или парапсихологии."},
        {.id = "MO92",
         .when = [](const Labels& x) { return x.SA(kMars) > 3 && x.SA(kPluto) > 3 && x.STS(kSaturn) > 1; },
         .to = channel_1, .text = "В эти дни не стоит затевать дела, рассчитанные на долгий срок."},
    }},
    {.point = kNeptune, .heading = "  ТРАНЗИТНЫЙ MАРС В ОППОЗИЦИИ С НЕПТУНОМ", .rows = {
        {.id = "MO93",
         .when = [](const Labels& x) {
             // MO94 has no test of its own and rests wholly on this one. The two are separate rows
             // so that the inner side goes to channel_9 and the practical one to channel_1.
             return x.SS(kPluto) == "POR" && x.NS(kMars) == "POR" && x.SS(kLilith) == "POR" && x.NAF(kNeptune) > 9 &&
                    x.STS(kNeptune) > x.TH(kNeptune) && x.SS(kMercury) == "POR" && x.SA(kChiron) > 4;
         },
         .to = channel_9, .text = "Кризисный период: интриги, потери, обман и неразумные шаги. Утрата бдительности, алкоголь и другие дурманящие средства, секс или псевдодуховные практики грозят тяжелыми последствиями."},
        {.id = "MO94", .inside = "MO93",
         .to = channel_1, .text = "Придется бороться с махинациями, мошенничеством, подделками, а возможно, и с шантажом и угрозами. Противники хорошо вооружены, не исключено, что и компрометирующими сведениями."},
    }},
}};
// clang-format on

}  // namespace

// Passes only the session, without a point number, and does not touch current_point_index itself.
// The function for the houses, by contrast, sets that index and names the house in its call.
void transit_mars_opposition_texts(Session& s) { kMarsOppositionTexts.run(s); }
