/*
 * Picks temperament sentences by running a declarative table against the chart's reading. Each
 * block may carry an entry gate over the whole chart, each row adds its own condition, and a row
 * with .inside names the row it depends on, so 1a and 1b refine row 1. The conditions are lambdas
 * without captures that decide from the reading alone, while .to names the function that receives
 * the text. The single entry point hands the table and the session to the rule runner.
 */
#include "natal/readings/temperament_texts.h"

#include <cmath>

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "reading/reading_context.h"
#include "report/rule_runner.h"

namespace {

using T = const Reading&;

// Serves as the gate of one block and, negated, of the next, so a chart enters exactly one of the
// two. Every comparison is strict: a tie, such as fire plus water 6 against earth plus air 6,
// already sends the chart to the rational block.
bool emotional(T t) {
    return t.state(kMoon) == "DOB" && t.aph(kVenus) > t.aph(kSaturn) && t.fire() + t.water() > t.earth() + t.air() &&
           t.aph(kMoon) > t.aph(kMercury);
}

// Five blocks, each with its gate: hard-driving, emotional or rational,
// sympathetic, diligent, cautious.
// clang-format off
const ReadingTable kTemperament{"natal_temperament_texts", {
    {.enter = [](T t) { return t.fire() + t.earth() > t.water() + t.air(); }, .rows = {
        {.id = "1", .when = [](T t) {
             // Pluto's karm counts by size here, so -5 and 5 both pass and 4 does not, whereas
             // Saturn's is compared with its sign against Venus and the Moon.
             return t.harmonic_yang() > t.harmonic_yin() && std::abs(t.karm(kPluto)) > 4 &&
                    t.aff(kPluto) > t.sup(kVenus) && t.karm(kSaturn) > t.karm(kVenus) && t.karm(kSaturn) > t.karm(kMoon) &&
                    t.aph(kSaturn) > 90;
         },
         .to = report_append_doc_1,
         .text = "Вас можно сравнить с асфальтовым катком - очень жесткий, напористый, знающий свое дело."},
        {.id = "1a", .inside = "1", .when = [](T t) { return t.aff(kPluto) > 16; },
         .to = report_append_doc_1, .text = "Руководитель, диктатор."},
        {.id = "1b", .inside = "1", .when = [](T t) {
             // Row 1 already requires Saturn's karm to exceed that of Venus and the Moon, so a
             // negative Saturn here means both of them are lower still, for example Saturn -1,
             // Venus -2, Moon -3.
             return std::abs(t.karm(kSun)) > 8 && t.karm(kSaturn) < 0 && t.state(kSaturn) == "POR";
         },
         .to = report_append_doc_1, .text = "Oбщаться с Вами тяжело, доказать Вам что-то сложно, очень упрямы."},
    }},
    {.enter = emotional, .rows = {
        {.id = "2", .to = report_append_doc_4, .text = "Человек с преобладанием эмоционального начала."},
        {.id = "3", .when = [](T t) {
             // The gate has already established Venus above Saturn in aph, so the Moon and Mars
             // values decide this row.
             return t.aph(kMoon) > t.aph(kSaturn) && t.aff(kMars) > 9 && t.karm(kMoon) < -5 && t.aph(kVenus) > t.aph(kSaturn);
         },
         .to = report_append_doc_4, .text = "Kомок эмоций. Все порывами, все на чувствах."},
        {.id = "4", .when = [](T t) { return t.aph(kMars) > 80 && t.aph(kVenus) > t.aph(kSaturn); },
         .to = report_append_doc_1,
         .text = "Наверное, с такой конфигурацией планет, как у Вас, хорошо в постели с любимым человеком, если только не душит ревность, но для бухгалтерской работы Вы совсем не годитесь."},
    }},
    {.enter = [](T t) { return !emotional(t); }, .rows = {
        {.id = "5", .when = [](T t) {
             // Mercury's karm enters by absolute value but the Moon's and Venus's with their sign,
             // so a Mercury of -6 beats a Venus of 2.
             return t.water() < 2 && std::abs(t.karm(kMercury)) > t.karm(kMoon) && t.aph(kMercury) > t.aph(kMoon) &&
                    t.aph(kMercury) > t.aph(kVenus) && std::abs(t.karm(kMercury)) > t.karm(kVenus);
         },
         .to = report_append_doc_4,
         .text = "Bо всем трезвый расчет и минимум эмоций. Люди, живущие умом, а не сердцем."},
        {.id = "6", .when = [](T t) {
             // Unlike row 5, Venus is compared with Mercury's signed karm, so Mercury -6 against
             // Venus 2 fails here. The two rows do not exclude each other, as one limits water and
             // the other fire.
             return t.aph(kMercury) > t.aph(kVenus) && t.karm(kMercury) > t.karm(kVenus) && t.aph(kMercury) > t.aph(kMoon) &&
                    t.fire() < 4 && std::abs(t.karm(kMercury)) > t.karm(kMoon);
         },
         .to = report_append_doc_1, .text = "Человек с преобладанием рационального начала."},
    }},
    {.enter = [](T t) { return t.air() + t.water() > t.earth() + t.fire(); }, .rows = {
        {.id = "7", .when = [](T t) {
             return t.sup(kNeptune) > 6 && t.sup(kVenus) > t.aff(kSaturn) && t.aph(kNeptune) > 60 &&
                    t.aph(kVenus) > t.aph(kSaturn);
         },
         .to = report_append_doc_4,
         .text = "К Вам идут, если хотят, чтобы их пожалели, посочувствовали, хотя бы выслушали."},
        {.id = "7a", .inside = "7", .when = [](T t) {
             // Tightens row 7: Neptune's aph must pass 80 instead of 60 and its sup 8 instead of
             // 6. The text goes to the profession emitter, not to a numbered report document like
             // its neighbours.
             return (t.sex() == kMale || t.sex() == kFemale) && t.prof(kSun) < 1.6 && t.prof(kMars) < 1 &&
                    t.prof(kSaturn) < 1 && t.prof(kUranus) < 1 && t.prof(kPluto) < 1 && t.prof(kMoon) > 0 &&
                    t.anareta() != kNeptune && t.anareta() != kMoon && t.aph(kNeptune) > 80 && t.sup(kSaturn) > 5 &&
                    t.sup(kNeptune) > 8 && t.aph(kMoon) > 90 && t.sup(kMoon) > 6 && t.water() > 7;
         },
         .to = emit_profession_line, .text = "Могут работать с детьми, больными."},
        {.id = "7b", .inside = "7", .when = [](T t) {
             // Saturn's sup must be below 4 here and above 5 in row 7a, so the two rows can never
             // both hold, and a value from 4 to 5 gives neither.
             return t.aph(kPluto) < 45 && t.aph(kUranus) < 45 && t.sup(kSaturn) < 4 && t.aph(kMoon) > t.aph(kMars);
         },
         .to = report_append_doc_8, .text = "Вы не выносите больших перегрузок, не любите риска."},
    }},
    {.rows = {
        {.id = "8", .when = [](T t) {
             // This block has no gate, so the element balance is tested in the row itself, with
             // earth and water paired against air and fire.
             return t.earth() + t.water() > t.air() + t.fire() &&
                    t.cross_fixed() > t.cross_mutable() && t.aph(kSaturn) > 75 &&
                    t.state(kSaturn) == "DOB";
         },
         .to = report_append_doc_10, .text = "Трудолюбивы, хотя все делают не спеша."},
    }},
    {.enter = [](T t) { return t.fire() < 0.5; }, .rows = {
        {.id = "9", .when = [](T t) { return t.karm(kPluto) < 1 && t.aph(kSun) < 55 && t.aph(kMars) < 50; },
         .to = report_append_doc_10, .text = "Учитывают обстановку и чужое мнение. Нерешительны. Не лидеры."},
        {.id = "9a", .inside = "9", .when = [](T t) { return t.sup(kSaturn) < 4 && t.state(kMars) == "DOB"; },
         .to = report_append_doc_10,
         .text = "Чаще защищаются, почти никогда не нападают. Не подходят для спорта, физической работы, риска."},
    }},
}};
// clang-format on

}  // namespace

void natal_temperament_texts(Session& s) {
    read(kTemperament, s);
}
