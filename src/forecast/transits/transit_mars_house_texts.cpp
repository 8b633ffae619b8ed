/*
 * Takes the longitude of the transiting Mars, finds the natal houses whose band holds it and runs
 * the matching block of the rule table for each. A block has a heading and, for some houses, rows
 * that pair a test on Labels with a channel and a sentence. A row with inside depends on the row
 * it names, and a row without text serves only as a gate for others. The entry function stores the
 * house number in the session before it tests the band and runs the table, so that index is
 * session state the caller finds changed afterwards.
 */
#include "forecast/transits/transit_mars_house_texts.h"

#include <cmath>

#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kHouses{"transit_mars_house_texts", {
    {.point = 1, .heading = "  Tp МАРС в I-м ДОМЕ"},
    {.point = 2, .heading = "  Tp МАРС в II-м ДОМЕ"},
    {.point = 3, .heading = "  Tp МАРС в III-м ДОМЕ"},
    {.point = 4, .heading = "  Транзитный Марс в 4 Домe"},
    {.point = 5, .heading = "  Tp МАРС в V-м ДОМЕ"},
    {.point = 6, .heading = "  Tp МАРС в VI-м ДОМЕ", .rows = {
        {.id = "gate",
         .when = [](const Labels& x) {
             // Two ways through the gate, trading one value against the other: a TAF(kMars) of 3
             // needs the other value above 5.5, while 1.5 needs it above 6. So 1.5 with 5.8 fails
             // both halves, and MH1 cannot appear.
             return (x.TAF(kMars) > 2.5 && x.TAF(x.R(8)) > 5.5) || (x.TAF(kMars) > 1 && x.TAF(x.R(8)) > 6);
         }},
        {.id = "MH1", .inside = "gate",
         .when = [](const Labels& x) {
             // These limits come on top of the gate row, which tests only TAF values, so none of
             // them repeats what the gate has settled.
             return x.TT(kMercury) > 2 && x.SA(kMars) > 2 && x.TS(kMars) == "POR" && x.SPS(kSaturn) == "POR";
         },
         .to = channel_6, .text = "Возможны проблемы со здоровьем из-за лихорадочных состояний, травм или нервного перенапряжения."},
        {.id = "gate 2", .when = [](const Labels& x) { return x.SA(kPluto) > 8 && x.SS(kPluto) == "POR"; }},
        {.id = "MH2", .inside = "gate 2",
         .when = [](const Labels& x) {
             // The result of R(6) is itself the argument of the further lookups, so it is fetched
             // once and used for both alternatives.
             const double r6 = x.R(6);
             // Both halves need SS(r6) to be "POR". With SA(r6) at 9 and SA(kMars) at 3 the first
             // half fails on its limit of 4, but the second can still hold, since it asks only for
             // more than 2 there.
             return (x.SA(r6) > 1.5 && x.SA(kMars) > 4 && x.SS(r6) == "POR" && x.SA(x.SR(6)) > 4) ||
                    (x.SA(r6) > 8.5 && x.TS(kMars) == "POR" && x.SA(kMars) > 2 && x.SS(r6) == "POR" && x.SPM(r6) > 1);
         },
         .to = channel_6, .text = "Возможны проблемы со здоровьем, не исключено хирургическое вмешательство."},
    }},
    {.point = 7, .heading = "  Tp MАРС в VII-м ДОМЕ", .rows = {
        {.id = "MH3",
         .when = [](const Labels& x) {
             // Independent of MH4: the two share the conditions on R(7) and kPluto, so on one day
             // both sentences can appear in channel_7.
             return x.NK(kMars) < -1 && x.MAL(kMars) > 8 && x.TA(kMars) > 4 && x.TT(kMars) > 1.8 &&
                    x.TS(x.R(7)) == "POR" && x.SA(x.R(7)) > 5.5 && x.TT(kPluto) > 4;
         },
         .to = channel_7, .text = "Возможно агрессивное поведение как с Вашей стороны, так и по отношению к Вам."},
        {.id = "MH4",
         .when = [](const Labels& x) {
             // MH5 is nested in this rule because its sentence begins by referring back to the
             // conflict named here. It has to stay inside MH4 and after it to make sense.
             return x.TAF(kMars) > 2.5 && x.TT(kMars) > 1.5 && x.TS(x.R(7)) == "POR" && x.SA(x.R(7)) > 5.5 &&
                    x.TT(kPluto) > 4 && x.SAF(x.SR(8)) > 3;
         },
         .to = channel_7, .text = "Возможно вовлечение в конфликты, разлад в браке или партнерстве."},
        {.id = "MH5", .inside = "MH4", .when = [](const Labels& x) { return x.SPM(x.R(8)) > 0.5; },
         .to = channel_7, .text = "Это ведет к судебной тяжбе или разводу."},
        {.id = "MH6",
         .when = [](const Labels& x) {
             // The first half limits the sum of two values, so 3.5 and 2.6 pass together as 6.1
             // though neither exceeds 6. The second half asks for more than 6 from kPluto alone.
             // MH7 hangs on this rule but writes to channel_7, not channel_1.
             return (x.EDS(kMars) < 0 && x.TAF(kMars) > 2 && x.TT(kPluto) + x.TT(kMars) > 6 && x.SA(kMars) > 4 &&
                     x.SA(kSaturn) > 5 && x.SA(kNorthNode) > 3) ||
                    (x.EDS(kMars) < -6 && x.SK(kMars) < -5 && x.TT(kPluto) > 6 && x.SA(kLilith) > 9);
         },
         .to = channel_1, .text = "Возможна агрессия со стороны других людей: конфликты и скандалы, иногда доходящие до рукоприкладства."},
        {.id = "MH7", .inside = "MH6", .when = [](const Labels& x) { return x.TT(kUranus) > 4; },
         .to = channel_7, .text = "Разлад в браке или партнерстве может привести к судебному разбирательству или разводу."},
        {.id = "MH8",
         .when = [](const Labels& x) {
             // EDS(kMars) below 1 lets in zero and small positive values, which MH6 rejects with
             // its limit of 0; the other limits here keep the rule narrow.
             return x.EDS(kMars) < 1 && x.MAL(kMars) > 8 && x.SA(kMars) > 4 && x.TA(kPluto) > 7 && x.TA(kMars) > 4 &&
                    x.TT(kMars) > 3 && x.TT(kPluto) > 5 && x.SS(kMars) == "POR";
         },
         .to = channel_1, .text = "Возможны столкновения, в крайних случаях и физические."},
    }},
    {.point = 8, .heading = "  Tp МАРС в VIII-м ДОМЕ", .rows = {
        {.id = "MH9",
         .when = [](const Labels& x) {
             // When this holds, three of the five conditions of MH10 hold as well, because its
             // kMars limits are lower. MH10 then needs only its kPluto and R(8) conditions to add
             // its own sentence.
             return x.EDS(kMars) < 0 && x.NK(x.R(8)) < 1 && x.TA(x.SR(8)) > 9 && x.TT(kPluto) > 8 && x.TA(kMars) > 7 &&
                    x.TT(kLilith) > 1 && x.TT(kMars) > 4 && x.SA(kMars) > 4.5 && x.TT(x.SR(8)) > 3;
         },
         .to = channel_1, .text = "В конфликтных ситуациях существует опасность насильственной смерти."},
        {.id = "MH10",
         .when = [](const Labels& x) {
             return x.TA(kMars) > 4.5 && x.EDS(kMars) < 0 && x.SA(kMars) > 4 && x.SA(kPluto) > 0.7 && x.TT(x.R(8)) > 2;
         },
         .to = channel_1, .text = "Возможно вовлечение в конфликты или иные опасные ситуации."},
    }},
    {.point = 9, .heading = "  Транзитный Марс в IX-м ДОМЕ"},
    {.point = 10, .heading = "  МАРС в X-м ДОМЕ", .rows = {
        {.id = "MH11",
         .when = [](const Labels& x) {
             // Mixes both labels: kPluto must be "POR" while kJupiter must be "DOB". Swapping
             // either string would silence the rule without any compile error.
             return x.SK(kMars) < -3 && x.TAF(x.R(8)) > 5.8 && x.TT(kPluto) > 4 && x.TAF(kMars) > 2.9 &&
                    x.SK(kPluto) > 2.5 && x.SS(kPluto) == "POR" && x.SU(kMars) > 4 && x.SS(kJupiter) == "DOB" &&
                    x.SU(kJupiter) > 2 && x.SU(kPluto) > 1;
         },
         .to = channel_1, .text = "Дела будут касаться корпоративного бизнеса, страхования, налогов, наследства, ручного труда, политики или государственных учреждений."},
    }},
    {.point = 11, .heading = "  Tp МАРС в XI-м ДОМЕ", .rows = {
        {.id = "MH12",
         .when = [](const Labels& x) {
             // The first condition compares two points with each other, not with a constant: -2
             // against -5 passes, equal values do not.
             return x.SK(kUranus) > x.SK(kSaturn) && x.SU(kJupiter) > 7 && x.SS(kUranus) == "DOB" && x.SU(kMars) > 3 &&
                    x.SU(x.R(11)) > 7;
         },
         .to = channel_1, .text = "Благоприятны энергичные действия вместе с друзьями, группами и организациями."},
    }},
    {.point = 12, .heading = "  Tp МАРС в XII-м ДОМЕ", .rows = {
        {.id = "MH13",
         .when = [](const Labels& x) {
             // Each of these three indexes is used in several lookups below, so they are fetched
             // once before the long test.
             const double r8 = x.R(8), r12 = x.R(12), sr8 = x.SR(8);
             // The shape is age, then one of two alternatives, then shared conditions, then one of
             // two more alternatives. Ages 17 and 58 themselves fail. The pairs combine freely:
             // with TA(sr8) at 10 the first alternative of the first pair can hold, but the first
             // of the second pair needs more than 12, so only its kJupiter alternative remains.
             return x.age() > 17 && x.age() < 58 &&
                    ((x.TAF(kMars) > 5 && x.MAL(kSaturn) > 21 && x.SAF(sr8) > 2 && x.TA(sr8) > 9 && x.SK(r8) < -1 &&
                      x.SA(r12) > 0) ||
                     (std::abs(x.NK(kVenus)) > 1.5 && x.TMS(kVenus) > 1.8 && x.TSU(kMars) > 3.4)) &&
                    x.TA(kMoon) > 14 && std::abs(x.SK(sr8)) > 4 && x.SK(kMars) < -1 && x.TT(kSaturn) > 4 &&
                    ((x.SAP(kMars) > 42 && x.SK(r12) < 1 && x.TA(r8) > 8 && x.TA(sr8) > 12 && x.SA(kMars) > 2 &&
                      x.TT(kSaturn) > 2.4) ||
                     (x.SK(kJupiter) > 6 && x.SPM(r12) > 1 && x.SU(kPluto) > 3 && x.SA(r12) > 4));
         },
         .to = channel_7, .text = "В это время Вы так или иначе соприкоснетесь с сексуальными отношениями либо с больницами и приютами."},
        {.id = "MH14",
         .when = [](const Labels& x) {
             // Needs SK(kMoon) above 0 where MH16 needs it below 0, so the two never appear
             // together, and at exactly 0 neither does.
             return x.SK(kMoon) > 0 && x.SS(x.R(12)) == "DOB" && x.SU(kJupiter) > 7 && x.SS(kNeptune) == "DOB" &&
                    x.SU(kPluto) > 6 && x.SA(x.R(12)) > 7;
         },
         .to = channel_9, .text = "Пробуждаются подсознательные побуждения и экстрасенсорные способности."},
        {.id = "MH15",
         .when = [](const Labels& x) {
             const double r6 = x.R(6), r8 = x.R(8), sr8 = x.SR(8);
             // One conjunction of 18 limits with no alternative, so a single value at or beyond
             // its limit suppresses the sentence.
             return x.TA(kMoon) > 5 && x.TT(kUranus) > 3.5 && x.TT(kMars) > 3 && x.TT(sr8) > 1.4 && x.TT(r8) > 2.4 &&
                    x.TAF(sr8) > 2 && x.TAF(r8) > 1.7 && x.SK(r8) < -5 && x.SAF(kPluto) > 3.8 && x.SAF(sr8) > 3 &&
                    x.SAF(r6) > 3.5 && x.TA(sr8) > 9 && x.TA(r8) > 6.5 && x.TA(kPluto) > 1.8 && x.TA(kSaturn) > 6.5 &&
                    x.TT(kPluto) > 1.7 && x.NK(kSaturn) < 2 && x.TT(r6) > 1.4;
         },
         .to = channel_6, .text = "Госпитализация."},
        {.id = "MH16",
         .when = [](const Labels& x) {
             return x.SK(kMoon) < 0 && x.TA(x.R(12)) > 11 && x.TT(kSaturn) > 2.5 && x.TS(x.R(12)) == "POR" &&
                    x.SS(kJupiter) == "POR" && x.SS(kNeptune) == "POR" && x.SA(kPluto) > 2 && x.TT(x.R(12)) > 4;
         },
         .to = channel_9, .text = "Неверно направленные действия, вызванные неосознанными желаниями, могут привести к заключению или изоляции, к саморазрушению."},
        {.id = "MH17",
         .when = [](const Labels& x) {
             // Head of a chain: MH18 is inside this rule and MH19 inside MH18. With TT(kPluto) at
             // 5 the chain stops here, because MH18 wants more than 7.
             return x.TT(kPluto) > 1.9 && x.TT(kUranus) > 3 && x.TT(kSaturn) > 2.5 && x.TPS(x.SR(12)) == "POR" &&
                    x.SA(kJupiter) > 3.5 && x.SK(kSaturn) < -4.5;
         },
         .to = channel_1, .text = "Ограничения, связанные руки, изоляция. Тревога и подавленное состояние духа."},
        {.id = "MH18", .inside = "MH17", .when = [](const Labels& x) { return x.TT(kPluto) > 7 && x.SA(kSaturn) > 3; },
         .to = channel_6, .text = "Клевета, отказы и разрыв связей могут сказаться на самочувствии."},
        {.id = "MH19", .inside = "MH18", .when = [](const Labels& x) { return x.TT(kPluto) > 7; },
         .to = channel_1, .text = "Не исключены шантаж, вымогательство и террор."},
        {.id = "MH20",
         .when = [](const Labels& x) {
             return x.TA(x.SR(12)) > 12 && x.SAP(kPluto) > 65 && x.SA(kNeptune) > 9 && x.TT(kMars) > 4 &&
                    x.NAF(kNeptune) > 13;
         },
         .to = channel_9, .text = "Возможно неожиданное разоблачение Вашей тайной деятельности."},
        {.id = "MH21",
         .when = [](const Labels& x) {
             const double sr8 = x.SR(8);
             // Every limit is strict and joined by &&, so a value equal to its limit, such as
             // SA(kMars) at exactly 2, already rules the sentence out.
             return x.TAF(kSaturn) > 2.1 && x.TT(sr8) > 1.9 && x.TA(x.SR(6)) > 11 && x.SA(kMars) > 2 &&
                    x.TT(kSaturn) > 2.7 && x.SK(kSaturn) < -3 && x.TAF(sr8) > 2.2 && x.TA(sr8) > 10 && x.TA(kMoon) > 9 &&
                    x.TA(kPluto) > 2;
         },
         .to = channel_6, .text = "Возможны болезни или несчастные случаи."},
    }},
}};
// clang-format on

}  // namespace

bool mars_in_house_band(double cusp, double next, double mars) {
    // The ordinary case, with both ends excluded: for cusps 100 and 130 it accepts longitudes
    // above 97 and below 131.
    if (cusp - 3 < mars && mars < next + 1) return true;
    // For a house across 0 degrees the two ends are joined by ||, since no longitude is both above
    // 347 and below 20. With cusps 350 and 20, Mars at 348 or at 10 is accepted and at 25 is not.
    return cusp > next && (mars < next || mars > cusp - 3);
}

void transit_mars_house_texts(Session& s) {
    const double mars = s.transit_positions[kMars];
    // There is no break after a match, because neighbouring bands overlap: with a cusp at 100,
    // Mars at 98 belongs to the house that ends there and to the one that begins there, and both
    // blocks run.
    for (int house = 1; house <= 12; ++house) {
        s.current_point_index = house;
        // For house 12 this reads natal_cusps[13], so that element must exist and hold the closing
        // cusp before the call.
        if (mars_in_house_band(s.natal_cusps[house], s.natal_cusps[house + 1], mars)) kHouses.run(s, house);
    }
    // The loop variable ends with the loop, so the closing value is stored by hand; without this
    // line the index would stay at 12.
    s.current_point_index = 13;
}
