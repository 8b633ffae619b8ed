/*
 * Selects Russian forecast texts for transiting Mars in or near a natal house. One constant table,
 * keyed by house number, holds rows that pair a test on Labels with a channel and a text; a row
 * may also name another row it sits inside. The public function compares one Mars position with
 * successive pairs of natal cusps and runs the table for houses whose band holds it. Neighbouring
 * bands overlap, so one call can run more than one house.
 */
#include "forecast/transit_mars_house_texts.h"

#include <cmath>

#include "forecast/forecast_rules.h"

namespace {

using namespace points;
using namespace forecast_rules;

// Here .point is a house number from 1 to 12, the same number the loop below passes to run, and
// not a planet. Houses without rows supply just a heading. Designated initializers must follow the
// declaration order of the struct's fields, so keep id, inside, when, to and text in that order
// when adding rows.
const PointTable kHouses{"transit_mars_house_texts", {
    {.point = 1, .heading = "  Tp МАРС в I-м ДОМЕ"},
    {.point = 2, .heading = "  Tp МАРС в II-м ДОМЕ"},
    {.point = 3, .heading = "  Tp МАРС в III-м ДОМЕ"},
    {.point = 4, .heading = "  Транзитный Марс в 4 Домe"},
    {.point = 5, .heading = "  Tp МАРС в V-м ДОМЕ"},
    {.point = 6, .heading = "  Tp МАРС в VI-м ДОМЕ", .rows = {
        {.id = "gate",
         .when = [](const Labels& x) {
             // A lower Mars value is accepted when the other value is higher: with TAF(Mars) at
             // 1.5, TAF(x.R(8)) must exceed 6, while at 5.8 Mars must exceed 2.5. The row has no
             // channel or text; MH1 refers to it by id.
             return (x.TAF(Mars) > 2.5 && x.TAF(x.R(8)) > 5.5) || (x.TAF(Mars) > 1 && x.TAF(x.R(8)) > 6);
         }},
        {.id = "MH1", .inside = "gate",
         .when = [](const Labels& x) {
             return x.TT(Mercury) > 2 && x.SA(Mars) > 2 && x.TS(Mars) == "POR" && x.SPS(Saturn) == "POR";
         },
         .to = channel_6, .text = "Возможны проблемы со здоровьем из-за лихорадочных состояний, травм или нервного перенапряжения."},
        {.id = "gate 2", .when = [](const Labels& x) { return x.SA(Pluto) > 8 && x.SS(Pluto) == "POR"; }},
        {.id = "MH2", .inside = "gate 2",
         .when = [](const Labels& x) {
             const double r6 = x.R(6);
             // Both routes need SS(r6) == "POR". With SA(r6) at 5, SA(Mars) and SA(x.SR(6)) must
             // each exceed 4. Above 8.5, SA(Mars) over 2 is enough, but TS(Mars) and SPM(r6) are
             // then tested too.
             return (x.SA(r6) > 1.5 && x.SA(Mars) > 4 && x.SS(r6) == "POR" && x.SA(x.SR(6)) > 4) ||
                    (x.SA(r6) > 8.5 && x.TS(Mars) == "POR" && x.SA(Mars) > 2 && x.SS(r6) == "POR" && x.SPM(r6) > 1);
         },
         .to = channel_6, .text = "Возможны проблемы со здоровьем, не исключено хирургическое вмешательство."},
    }},
    {.point = 7, .heading = "  Tp MАРС в VII-м ДОМЕ", .rows = {
        {.id = "MH3",
         .when = [](const Labels& x) {
             return x.NK(Mars) < -1 && x.MAL(Mars) > 8 && x.TA(Mars) > 4 && x.TT(Mars) > 1.8 &&
                    x.TS(x.R(7)) == "POR" && x.SA(x.R(7)) > 5.5 && x.TT(Pluto) > 4;
         },
         .to = channel_7, .text = "Возможно агрессивное поведение как с Вашей стороны, так и по отношению к Вам."},
        {.id = "MH4",
         .when = [](const Labels& x) {
             // MH5 sits inside this row and its text opens with "This leads to", so it makes sense
             // only after this sentence. Keep the order of the two rows and change the id in both
             // places.
             return x.TAF(Mars) > 2.5 && x.TT(Mars) > 1.5 && x.TS(x.R(7)) == "POR" && x.SA(x.R(7)) > 5.5 &&
                    x.TT(Pluto) > 4 && x.SAF(x.SR(8)) > 3;
         },
         .to = channel_7, .text = "Возможно вовлечение в конфликты, разлад в браке или партнерстве."},
        {.id = "MH5", .inside = "MH4", .when = [](const Labels& x) { return x.SPM(x.R(8)) > 0.5; },
         .to = channel_7, .text = "Это ведет к судебной тяжбе или разводу."},
        {.id = "MH6",
         .when = [](const Labels& x) {
             // The first route adds two values, so TT(Pluto) 3.5 and TT(Mars) 2.6 pass with 6.1.
             // The second needs TT(Pluto) above 6 by itself and far lower EDS and SK values for
             // Mars, but skips the Saturn and NorthNode tests.
             return (x.EDS(Mars) < 0 && x.TAF(Mars) > 2 && x.TT(Pluto) + x.TT(Mars) > 6 && x.SA(Mars) > 4 &&
                     x.SA(Saturn) > 5 && x.SA(NorthNode) > 3) ||
                    (x.EDS(Mars) < -6 && x.SK(Mars) < -5 && x.TT(Pluto) > 6 && x.SA(Lilith) > 9);
         },
         .to = channel_1, .text = "Возможна агрессия со стороны других людей: конфликты и скандалы, иногда доходящие до рукоприкладства."},
        {.id = "MH7", .inside = "MH6", .when = [](const Labels& x) { return x.TT(Uranus) > 4; },
         .to = channel_7, .text = "Разлад в браке или партнерстве может привести к судебному разбирательству или разводу."},
        {.id = "MH8",
         .when = [](const Labels& x) {
             return x.EDS(Mars) < 1 && x.MAL(Mars) > 8 && x.SA(Mars) > 4 && x.TA(Pluto) > 7 && x.TA(Mars) > 4 &&
                    x.TT(Mars) > 3 && x.TT(Pluto) > 5 && x.SS(Mars) == "POR";
         },
         .to = channel_1, .text = "Возможны столкновения, в крайних случаях и физические."},
    }},
    {.point = 8, .heading = "  Tp МАРС в VIII-м ДОМЕ", .rows = {
        {.id = "MH9",
         .when = [](const Labels& x) {
             return x.EDS(Mars) < 0 && x.NK(x.R(8)) < 1 && x.TA(x.SR(8)) > 9 && x.TT(Pluto) > 8 && x.TA(Mars) > 7 &&
                    x.TT(Lilith) > 1 && x.TT(Mars) > 4 && x.SA(Mars) > 4.5 && x.TT(x.SR(8)) > 3;
         },
         .to = channel_1, .text = "В конфликтных ситуациях существует опасность насильственной смерти."},
        {.id = "MH10",
         .when = [](const Labels& x) {
             return x.TA(Mars) > 4.5 && x.EDS(Mars) < 0 && x.SA(Mars) > 4 && x.SA(Pluto) > 0.7 && x.TT(x.R(8)) > 2;
         },
         .to = channel_1, .text = "Возможно вовлечение в конфликты или иные опасные ситуации."},
    }},
    {.point = 9, .heading = "  Транзитный Марс в IX-м ДОМЕ"},
    {.point = 10, .heading = "  МАРС в X-м ДОМЕ", .rows = {
        {.id = "MH11",
         .when = [](const Labels& x) {
             return x.SK(Mars) < -3 && x.TAF(x.R(8)) > 5.8 && x.TT(Pluto) > 4 && x.TAF(Mars) > 2.9 &&
                    x.SK(Pluto) > 2.5 && x.SS(Pluto) == "POR" && x.SU(Mars) > 4 && x.SS(Jupiter) == "DOB" &&
                    x.SU(Jupiter) > 2 && x.SU(Pluto) > 1;
         },
         .to = channel_1, .text = "Дела будут касаться корпоративного бизнеса, страхования, налогов, наследства, ручного труда, политики или государственных учреждений."},
    }},
    {.point = 11, .heading = "  Tp МАРС в XI-м ДОМЕ", .rows = {
        {.id = "MH12",
         .when = [](const Labels& x) {
             // The first test ranks two values instead of using a fixed limit: -2 for Uranus
             // against -4 for Saturn passes, and equal values fail.
             return x.SK(Uranus) > x.SK(Saturn) && x.SU(Jupiter) > 7 && x.SS(Uranus) == "DOB" && x.SU(Mars) > 3 &&
                    x.SU(x.R(11)) > 7;
         },
         .to = channel_1, .text = "Благоприятны энергичные действия вместе с друзьями, группами и организациями."},
    }},
    {.point = 12, .heading = "  Tp МАРС в XII-м ДОМЕ", .rows = {
        {.id = "MH13",
         .when = [](const Labels& x) {
             const double r8 = x.R(8), r12 = x.R(12), sr8 = x.SR(8);
             // Both age limits are exclusive, so exactly 17 and exactly 58 fail. Each bracketed
             // group needs one of its two alternatives, and the tests between the groups apply
             // whichever alternative holds. std::abs makes the sign irrelevant: SK(sr8) passes at
             // 5 and at -5, but not at 4.
             return x.age() > 17 && x.age() < 58 &&
                    ((x.TAF(Mars) > 5 && x.MAL(Saturn) > 21 && x.SAF(sr8) > 2 && x.TA(sr8) > 9 && x.SK(r8) < -1 &&
                      x.SA(r12) > 0) ||
                     (std::abs(x.NK(Venus)) > 1.5 && x.TMS(Venus) > 1.8 && x.TSU(Mars) > 3.4)) &&
                    x.TA(Moon) > 14 && std::abs(x.SK(sr8)) > 4 && x.SK(Mars) < -1 && x.TT(Saturn) > 4 &&
                    ((x.SAP(Mars) > 42 && x.SK(r12) < 1 && x.TA(r8) > 8 && x.TA(sr8) > 12 && x.SA(Mars) > 2 &&
                      x.TT(Saturn) > 2.4) ||
                     (x.SK(Jupiter) > 6 && x.SPM(r12) > 1 && x.SU(Pluto) > 3 && x.SA(r12) > 4));
         },
         .to = channel_7, .text = "В это время Вы так или иначе соприкоснетесь с сексуальными отношениями либо с больницами и приютами."},
        {.id = "MH14",
         .when = [](const Labels& x) {
             // SK(Moon) must be positive here and negative in MH16, so the two rows exclude each
             // other, and a value of 0 gives neither.
             return x.SK(Moon) > 0 && x.SS(x.R(12)) == "DOB" && x.SU(Jupiter) > 7 && x.SS(Neptune) == "DOB" &&
                    x.SU(Pluto) > 6 && x.SA(x.R(12)) > 7;
         },
         .to = channel_9, .text = "Пробуждаются подсознательные побуждения и экстрасенсорные способности."},
        {.id = "MH15",
         .when = [](const Labels& x) {
             const double r6 = x.R(6), r8 = x.R(8), sr8 = x.SR(8);
             return x.TA(Moon) > 5 && x.TT(Uranus) > 3.5 && x.TT(Mars) > 3 && x.TT(sr8) > 1.4 && x.TT(r8) > 2.4 &&
                    x.TAF(sr8) > 2 && x.TAF(r8) > 1.7 && x.SK(r8) < -5 && x.SAF(Pluto) > 3.8 && x.SAF(sr8) > 3 &&
                    x.SAF(r6) > 3.5 && x.TA(sr8) > 9 && x.TA(r8) > 6.5 && x.TA(Pluto) > 1.8 && x.TA(Saturn) > 6.5 &&
                    x.TT(Pluto) > 1.7 && x.NK(Saturn) < 2 && x.TT(r6) > 1.4;
         },
         .to = channel_6, .text = "Госпитализация."},
        {.id = "MH16",
         .when = [](const Labels& x) {
             return x.SK(Moon) < 0 && x.TA(x.R(12)) > 11 && x.TT(Saturn) > 2.5 && x.TS(x.R(12)) == "POR" &&
                    x.SS(Jupiter) == "POR" && x.SS(Neptune) == "POR" && x.SA(Pluto) > 2 && x.TT(x.R(12)) > 4;
         },
         .to = channel_9, .text = "Неверно направленные действия, вызванные неосознанными желаниями, могут привести к заключению или изоляции, к саморазрушению."},
        {.id = "MH17",
         .when = [](const Labels& x) {
             // This row starts a chain: MH18 sits inside it and MH19 inside MH18. A stricter limit
             // here therefore also affects both later rows, although they go to different
             // channels.
             return x.TT(Pluto) > 1.9 && x.TT(Uranus) > 3 && x.TT(Saturn) > 2.5 && x.TPS(x.SR(12)) == "POR" &&
                    x.SA(Jupiter) > 3.5 && x.SK(Saturn) < -4.5;
         },
         .to = channel_1, .text = "Ограничения, связанные руки, изоляция. Тревога и подавленное состояние духа."},
        {.id = "MH18", .inside = "MH17", .when = [](const Labels& x) { return x.TT(Pluto) > 7 && x.SA(Saturn) > 3; },
         .to = channel_6, .text = "Клевета, отказы и разрыв связей могут сказаться на самочувствии."},
        {.id = "MH19", .inside = "MH18", .when = [](const Labels& x) { return x.TT(Pluto) > 7; },
         .to = channel_1, .text = "Не исключены шантаж, вымогательство и террор."},
        {.id = "MH20",
         .when = [](const Labels& x) {
             return x.TA(x.SR(12)) > 12 && x.SAP(Pluto) > 65 && x.SA(Neptune) > 9 && x.TT(Mars) > 4 &&
                    x.NAF(Neptune) > 13;
         },
         .to = channel_9, .text = "Возможно неожиданное разоблачение Вашей тайной деятельности."},
        {.id = "MH21",
         .when = [](const Labels& x) {
             const double sr8 = x.SR(8);
             return x.TAF(Saturn) > 2.1 && x.TT(sr8) > 1.9 && x.TA(x.SR(6)) > 11 && x.SA(Mars) > 2 &&
                    x.TT(Saturn) > 2.7 && x.SK(Saturn) < -3 && x.TAF(sr8) > 2.2 && x.TA(sr8) > 10 && x.TA(Moon) > 9 &&
                    x.TA(Pluto) > 2;
         },
         .to = channel_6, .text = "Возможны болезни или несчастные случаи."},
    }},
}};

}  // namespace

// The band runs from 3 before the cusp to 1 past the next one, both ends excluded: cusps 100 and
// 130 accept 97 to 131. The second return serves a house that crosses 0 degrees, where cusp is
// larger than next. With cusps 350 and 20, Mars at 348 fails the first test but passes as above
// 347, and Mars at 10 passes as below 20.
bool mars_in_house_band(double cusp, double next, double mars) {
    if (cusp - 3 < mars && mars < next + 1) return true;
    return cusp > next && (mars < next || mars > cusp - 3);
}

// natal_cusps is read from index 1 to 13, so entry 13 must be filled before the call, or the end
// of house 12 is wrong. There is no break after a match: with a cusp at 130, Mars at 128 runs the
// houses on both sides. current_point_index is set even for houses that are skipped, and is left
// at 13.
void transit_mars_house_texts(Session& s) {
    const double mars = s.transit_positions[Mars];
    for (int house = 1; house <= 12; ++house) {
        s.current_point_index = house;
        if (mars_in_house_band(s.natal_cusps[house], s.natal_cusps[house + 1], mars)) kHouses.run(s, house);
    }
    s.current_point_index = 13;
}
