/*
 * Holds the rules for four moving planets in trine as constant tables, one table per planet, and
 * runs the matching table on the session. A table is divided into entries by natal point. An entry
 * may carry a heading, an entry condition and rows, and a row pairs a test on the labels with a
 * text and the channel it goes to. Some rows have no text: they hold a condition that later rows
 * name in their inside field, so those ids must stay in step. The tests capture nothing and read
 * the labels through a const reference.
 */
#include "forecast/transits/transit_trine_texts.h"

#include <cmath>

#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kPlutoTrine{"transit_pluto_trine_texts", {
    {.point = kMoon, .enter = birth_time_known, .rows = {
        {.id = "T1",
         .when = [](const Labels& x) {
             // TT(kJupiter) is the one value here with a ceiling: 0.9 passes and 1 does not. The
             // other numbers are strict floors, so an NA(kJupiter) of exactly 55 fails. TH(kPluto)
             // has no fixed limit and is measured against Pluto's own TT.
             return x.NA(kJupiter) > 55 && x.NK(kJupiter) > 7 && x.TT(kJupiter) < 1 && x.SS(kMoon) == "DOB" &&
                    x.SS(kPluto) == "DOB" && x.TH(kPluto) > x.TT(kPluto) && x.SU(kPluto) > 5 && x.SS(kJupiter) == "DOB";
         },
         .to = channel_9, .text = "Открывается возможность влиять на умы и общественное мнение: хорошее время для общественной деятельности и борьбы за популярность."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kNeptuneTrine{"transit_neptune_trine_texts", {
    {.point = kSun, .heading = "    ТРАНЗИТНЫЙ НЕПТУН В ТРИГОНЕ С СОЛНЦЕМ"},
    {.point = kMoon, .heading = "   ТРАНЗИТНЫЙ НЕПТУН В ТРИГОНЕ С ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = "   ТРАНЗИТНЫЙ НЕПТУН В ТРИГОНЕ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "   ТРАНЗИТНЫЙ НЕПТУН В ТРИГОНЕ С ВЕНЕРОЙ", .rows = {
        {.id = "T2", .when = [](const Labels& x) { return x.age() > 15 && x.age() < 60; }},
        {.id = "T3", .inside = "T2",
         .when = [](const Labels& x) {
             // Saturn is held down while Venus must be strong: SAF, SA and TA of Saturn have
             // ceilings, SSU and TU of Venus have floors. T3 has no text of its own, and T4 names
             // it, so a change here also moves the ground under T4.
             return x.SSU(kVenus) > 2 && x.SAF(kSaturn) < 2 && x.SA(kSaturn) < 1 && x.SPS(kSaturn) == "DOB" &&
                    x.TA(kSaturn) < 5 && x.TU(kVenus) > 7;
         }},
        {.id = "T4", .inside = "T3",
         .when = [](const Labels& x) {
             // Any one of the three groups is enough. The first takes the size of SK(kVenus)
             // without its sign, so -3 passes the 2.5 limit just as 3 does. SSU(kVenus) must
             // exceed 8 in the first group but only 3 in the second, and the third does not ask
             // for it.
             return (std::abs(x.SK(kVenus)) > 2.5 && x.SAP(kVenus) > 80 && x.NK(kVenus) > 1.5 && x.SSU(kVenus) > 8) ||
                    (x.TU(kVenus) > 7 && x.NA(kNeptune) > 40 && x.SAP(kNeptune) > 60 && x.SSU(kVenus) > 3) ||
                    (x.TNST() > x.TNAT() && x.TS(kSaturn) == "DOB" && x.SU(kNeptune) > 6 && x.SS(kVenus) == "DOB");
         },
         .to = channel_7, .text = "Душевный покой и бодрость вытесняют психосоматические расстройства, чему помогает любовь, которая может прийти в этот период."},
    }},
    {.point = kMars, .heading = "   ТРАНЗИТНЫЙ НЕПТУН В ТРИГОНЕ С МАРСОМ"},
}};
// clang-format on

// clang-format off
const PointTable kSaturnTrine{"transit_saturn_trine_texts", {
    {.point = kSun, .heading = "   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С СОЛНЦЕМ"},
    {.point = kMoon, .heading = "   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = "   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С ВЕНЕРОЙ", .rows = {
        {.id = "T5",
         .when = [](const Labels& x) {
             // SK must exceed 3 for the Moon, Venus and Saturn separately, so a high value of one
             // does not make up for a low value of another. With 5, 5 and 3 the row fails.
             return x.NK(kSaturn) > 0 && x.SK(kMoon) > 3 && x.SK(kVenus) > 3 && x.SK(kSaturn) > 3 &&
                    x.NA(kVenus) > 80 && x.SS(kMoon) == "DOB";
         },
         .to = channel_7, .text = "Из личных отношений могут уйти напряжение и непонимание. Люди становятся ближе друг другу и находят новые общие интересы."},
    }},
    {.point = kMars, .heading = "   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С МАРСОМ"},
    {.point = kJupiter, .heading = "   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С ЮПИТЕРОМ"},
    {.point = kSaturn, .heading = "   ТРАНЗИТНЫЙ САТУРН В ТРИГОНЕ С САТУРНОМ"},
}};
// clang-format on

// clang-format off
const PointTable kJupiterTrine{"transit_jupiter_trine_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С СОЛНЦЕМ", .rows = {
        {.id = "T6",
         .when = [](const Labels& x) {
             // The first test weighs Jupiter against Saturn instead of a fixed number: a
             // TU(kJupiter) of 6 passes when TA(kSaturn) is 5 and fails when it is 6. SK(kSun)
             // must be positive, so zero fails.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.SS(kSun) == "DOB" && x.SK(kSun) > 0 && x.SS(kMercury) == "DOB" &&
                    x.SS(kJupiter) == "DOB";
         },
         .to = channel_1, .text = "Пробуждаются творческие силы: признание и вознаграждение, заметно более широкая сфера влияния. Новые начинания набирают ход, а профессиональное и деловое продвижение дается легче, чем в другое время."},
        {.id = "T7",
         .when = [](const Labels& x) {
             // There are two ways to the same text. Both need TNST above TNAT and the "DOB" label
             // in SS for the Sun and Jupiter. The first wants TU(kJupiter) above 13; the second
             // accepts it above 9, but adds an age over 24 and tests on the points given by R(10)
             // and SR(10). A value of 11 can therefore pass only through the second. SU and SS
             // take the point from R(10) while TH takes it from SR(10), so keep the two calls
             // apart.
             return (x.TU(kJupiter) > 13 && x.TNST() > x.TNAT() && x.SS(kSun) == "DOB" && x.SU(kJupiter) > 7 &&
                     x.SK(kJupiter) > 1 && x.SS(kJupiter) == "DOB") ||
                    (x.NSU(kJupiter) > 6 && x.TU(kJupiter) > 9 && x.age() > 24 && x.SU(x.R(10)) > 5 &&
                     x.TH(x.SR(10)) > 2 && x.SS(kJupiter) == "DOB" && x.SS(kSun) == "DOB" && x.SS(x.R(10)) == "DOB" &&
                     x.NA(kJupiter) > 65 && x.SS(kMercury) == "DOB" && x.TNST() > x.TNAT());
         },
         .to = channel_1, .text = "Возможно новое назначение или новая должность."},
    }},
    {.point = kMoon, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ЛУНОЙ", .enter = birth_time_known, .rows = {
        {.id = "T8",
         .when = [](const Labels& x) {
             // T8 writes no text and holds what T9 and T10 have in common, as both name it in
             // their inside field. Loosening it widens both of them. The rows from T11 on do not
             // refer to it and repeat the tests they need.
             return x.TNST() > x.TNAT() && x.SS(kVenus) == "DOB" && x.SS(kMoon) == "DOB" && x.SS(kMercury) == "DOB";
         }},
        {.id = "T9", .inside = "T8", .when = [](const Labels& x) { return x.SS(kJupiter) == "DOB"; },
         .to = channel_6, .text = "Здоровье улучшается, особенно у женщин. Выгода и польза в делах, все дается легче."},
        {.id = "T10", .inside = "T8",
         .when = [](const Labels& x) {
             // This row adds its own demands to those of T8, which already covers the balance of
             // TNST over TNAT and the labels of Venus, the Moon and Mercury. Only the Sun's label
             // is new here.
             return x.fame() > 0 && x.TU(kJupiter) > x.TA(kSaturn) && x.SS(kSun) == "DOB" && x.TH(kSun) > 1;
         },
         .to = channel_9, .text = "Период благоприятен для многих дел, связанных с продвижением и бизнесом, для популярности людей искусства и для смягчения отношений. Советуем проявлять активность, принимать водные процедуры и носить светлую (белую) одежду."},
        {.id = "T11",
         .when = [](const Labels& x) {
             // The cs85() test stands in the row itself, since T15, which holds the same test for
             // T16 and T17, comes later and is not named here.
             return x.cs85() > 0 && x.SS(kMoon) == "DOB" && x.SU(kMercury) > 2 && x.SS(kJupiter) == "DOB" &&
                    x.TH(kJupiter) > 1;
         },
         .to = channel_1, .text = "Благоприятный год для деловых контактов и всевозможных переговоров."},
        {.id = "T12",
         .when = [](const Labels& x) {
             // This overlaps with T11 but is not contained in it: SU(kMercury) must exceed 3 here
             // and 2 there, so 2.5 can satisfy T11 alone, while cs85() and Jupiter's SS label are
             // not asked for here.
             return x.SS(kMoon) == "DOB" && x.SU(kMercury) > 3 && x.TH(kJupiter) > 1 && x.TH(kVenus) > 1 &&
                    x.SU(kVenus) > 5;
         },
         .to = channel_1, .text = "Перемена привычных обстоятельств и условий жизни может принести материальное благополучие. Подарки, выигрыши, удачные спекуляции."},
        {.id = "T13",
         .when = [](const Labels& x) {
             // Only numbers decide this row; no "DOB" label is read. NSUT() is compared with
             // NAFT(), so equal totals fail. Like the other rows of the Moon, it has no birth time
             // test of its own, because the entry names birth_time_known as its condition.
             return x.TU(kSaturn) > 3.5 && x.SU(kVenus) > 3 && x.NSUT() > x.NAFT() && x.NEP(kVenus) > 2 &&
                    x.SAP(kVenus) > 70 && x.SPP(kVenus) > 0.3;
         },
         .to = channel_7, .text = "Хорошее время для помолвки, свадьбы, семейных и жилищных дел, например обмена квартиры или переезда."},
        {.id = "T14",
         .when = [](const Labels& x) {
             // TT(kMercury) must stay below 1 while the other numeric limits are floors. R(9)
             // supplies the point for SU, so the first test may concern a different planet from
             // one chart to the next.
             return x.SU(x.R(9)) > 5 && x.TNST() > x.TNAT() && x.SS(kMercury) == "DOB" && x.TH(kJupiter) > 1 &&
                    x.SK(kJupiter) > 7 && x.TH(kVenus) > 1 && x.TT(kMercury) < 1 && x.SS(kJupiter) == "DOB" &&
                    x.SS(kVenus) == "DOB";
         },
         .to = channel_1, .text = "Могут появиться деньги на путешествие или на учебу в университете."},
        {.id = "T15", .when = [](const Labels& x) { return x.cs85() > 0; }},
        {.id = "T16", .inside = "T15",
         .when = [](const Labels& x) {
             // The seventh-house lookups come from two calls: SR(7) supplies the point for TS and
             // SSU, R(7) the one for TU. They are not interchangeable. The labels are read through
             // TS here, not through SS as in the rows above.
             return x.LSM() > 63 && x.TS(x.SR(7)) == "DOB" && x.SSU(x.SR(7)) > 1.5 && x.SU(kVenus) > 4 &&
                    x.TU(x.R(7)) > 8 && x.SU(kMoon) > 7 && x.TS(kMoon) == "DOB";
         },
         .to = channel_7, .text = "Отношения в семье становятся гармоничными. Удача в личной жизни."},
        {.id = "T17", .inside = "T15",
         .when = [](const Labels& x) {
             // Shares the condition of T15 with T16 and also needs TS(kMoon) to be "DOB", but the
             // floors differ: this row asks for SK and TU of the Moon and NA of Jupiter, so either
             // text can qualify without the other.
             return x.SK(kMoon) > 2 && x.TU(kMoon) > 9 && x.NA(kJupiter) > 55 && x.TS(kMoon) == "DOB";
         },
         .to = channel_9, .text = "Возможен приезд дальних родственников или гостей."},
    }},
    {.point = kMercury, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ВЕНЕРОЙ"},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С МАРСОМ"},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С ЮПИТЕРОМ", .rows = {
        {.id = "T18",
         .when = [](const Labels& x) {
             // Three points must carry the "DOB" label at once, the north node among them, and
             // SU(kJupiter) must be above 5.
             return x.SS(kNorthNode) == "DOB" && x.TNST() > x.TNAT() && x.SS(kJupiter) == "DOB" && x.SU(kJupiter) > 5 &&
                    x.SS(kSaturn) == "DOB";
         },
         .to = channel_1, .text = "Проблемы решаются через закон или с помощью других общественных институтов."},
    }},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ТРИГОНЕ С САТУРНОМ"},
}};
// clang-format on

}  // namespace

// The natal point is not a parameter: the caller has to set current_point_index in the session
// first. This table has an entry for the Moon alone.
void transit_pluto_trine_texts(Session& s) { kPlutoTrine.run(s); }
// Venus is the only entry here with rows; the others give just a heading, and the entries end at
// Mars.
void transit_neptune_trine_texts(Session& s) { kNeptuneTrine.run(s); }
// The entries go on to Jupiter and Saturn, and again only Venus has a row.
void transit_saturn_trine_texts(Session& s) { kSaturnTrine.run(s); }
// Rows exist for the Sun, the Moon and Jupiter; the remaining entries consist of a heading.
void transit_jupiter_trine_texts(Session& s) { kJupiterTrine.run(s); }
