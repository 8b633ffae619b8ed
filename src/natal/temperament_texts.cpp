/*
 * Holds the temperament paragraphs of the natal report as a table of rules and runs it over one
 * chart. natal_temperament_texts wraps the session in T, whose short accessors give the conditions
 * their karmic, aphetic and element figures, and hands it to the rule runner with the table. The
 * rows sit in blocks, most behind a gate on the chart; a row pairs a condition with a text and the
 * channel that takes it, and some rows name another row they sit inside. The conditions only read
 * the chart, and all comparisons of sums are strict, so equal sums fail.
 */
#include "natal/temperament_texts.h"

#include <cmath>

#include "core/session.h"
#include "profession/profession_emitter.h"
#include "report/report_channels.h"
#include "natal/reading_context.h"
#include "report/rule_runner.h"

namespace {

using namespace reading;

// The temperament's rules speak of K, A and S (karmic, aphetic status and state),
// PS (profession significance) and the element weights of the cosmogram.
struct T : Chart {
    // Signed: the rules test it against negative limits too, and take std::abs where a strong
    // value of either sign should count.
    double K(Body b) const { return karm(b); }
    double A(Body b) const { return aph(b); }
    const std::string& S(Body b) const { return state(b); }
    // Read by row 7a alone.
    double PS(Body b) const { return prof(b); }
    double fire() const { return n().element_fire_weight; }
    double earth() const { return n().element_earth_weight; }
    double air() const { return n().element_air_weight; }
    double water() const { return n().element_water_weight; }
};

// Gates two blocks, once as it is and once negated, so a chart enters exactly one of them. With
// fire 4, water 3, earth 2 and air 3 the element test holds, 7 against 5; the Moon's state and the
// three aphetic comparisons must hold as well.
bool emotional(const T& t) {
    return t.S(Moon) == "DOB" && t.A(Venus) > t.A(Saturn) && t.fire() + t.water() > t.earth() + t.air() &&
           t.A(Moon) > t.A(Mercury);
}

// Five blocks, each with its gate: hard-driving, emotional or rational,
// sympathetic, diligent, cautious.
const rules::Table<T> kTemperament{"natal_temperament_texts", {
    {.enter = [](const T& t) { return t.fire() + t.earth() > t.water() + t.air(); }, .rows = {
        {.id = "1", .when = [](const T& t) {
             // Pluto's karmic status counts by size, so -5 passes as 5 does, while Saturn's is
             // compared with its sign and may be negative if those of Venus and the Moon are lower
             // still.
             return t.n().harmonic_yang_total > t.n().harmonic_yin_total && std::abs(t.K(Pluto)) > 4 &&
                    t.aff(Pluto) > t.sup(Venus) && t.K(Saturn) > t.K(Venus) && t.K(Saturn) > t.K(Moon) &&
                    t.A(Saturn) > 90;
         },
         .to = report_append_doc_1,
         .text = "Вас можно сравнить с асфальтовым катком - очень жесткий, напористый, знающий свое дело."},
        {.id = "1a", .inside = "1", .when = [](const T& t) { return t.aff(Pluto) > 16; },
         .to = report_append_doc_1, .text = "Руководитель, диктатор."},
        {.id = "1b", .inside = "1", .when = [](const T& t) {
             // Together with row 1 this needs Venus and the Moon below a Saturn that is itself
             // negative, for example Saturn -3, Venus -5, Moon -4.
             return std::abs(t.K(Sun)) > 8 && t.K(Saturn) < 0 && t.S(Saturn) == "POR";
         },
         .to = report_append_doc_1, .text = "Oбщаться с Вами тяжело, доказать Вам что-то сложно, очень упрямы."},
    }},
    {.enter = emotional, .rows = {
        {.id = "2", .to = report_append_doc_4, .text = "Человек с преобладанием эмоционального начала."},
        {.id = "3", .when = [](const T& t) {
             // The comparison of Venus with Saturn repeats what the gate has already established;
             // the Moon, Mars and karmic limits are what narrow this row.
             return t.A(Moon) > t.A(Saturn) && t.aff(Mars) > 9 && t.K(Moon) < -5 && t.A(Venus) > t.A(Saturn);
         },
         .to = report_append_doc_4, .text = "Kомок эмоций. Все порывами, все на чувствах."},
        {.id = "4", .when = [](const T& t) { return t.A(Mars) > 80 && t.A(Venus) > t.A(Saturn); },
         .to = report_append_doc_1,
         .text = "Наверное, с такой конфигурацией планет, как у Вас, хорошо в постели с любимым человеком, если только не душит ревность, но для бухгалтерской работы Вы совсем не годитесь."},
    }},
    {.enter = [](const T& t) { return !emotional(t); }, .rows = {
        {.id = "5", .when = [](const T& t) {
             // Only Mercury loses its sign here: Mercury -6 beats Venus 2 and Moon 4, and a
             // negative Moon or Venus can't block the row.
             return t.water() < 2 && std::abs(t.K(Mercury)) > t.K(Moon) && t.A(Mercury) > t.A(Moon) &&
                    t.A(Mercury) > t.A(Venus) && std::abs(t.K(Mercury)) > t.K(Venus);
         },
         .to = report_append_doc_4,
         .text = "Bо всем трезвый расчет и минимум эмоций. Люди, живущие умом, а не сердцем."},
        {.id = "6", .when = [](const T& t) {
             // Unlike row 5, Mercury must exceed Venus with its sign kept, so Mercury -6 against
             // Venus 2 passes there and fails here. Against the Moon the size alone still counts.
             return t.A(Mercury) > t.A(Venus) && t.K(Mercury) > t.K(Venus) && t.A(Mercury) > t.A(Moon) &&
                    t.fire() < 4 && std::abs(t.K(Mercury)) > t.K(Moon);
         },
         .to = report_append_doc_1, .text = "Человек с преобладанием рационального начала."},
    }},
    {.enter = [](const T& t) { return t.air() + t.water() > t.earth() + t.fire(); }, .rows = {
        {.id = "7", .when = [](const T& t) {
             // This block's gate is the reverse of the first block's, so rows 1 and 7 can't both
             // hold for one chart, and equal sums open neither block.
             return t.sup(Neptune) > 6 && t.sup(Venus) > t.aff(Saturn) && t.A(Neptune) > 60 &&
                    t.A(Venus) > t.A(Saturn);
         },
         .to = report_append_doc_4,
         .text = "К Вам идут, если хотят, чтобы их пожалели, посочувствовали, хотя бы выслушали."},
        {.id = "7a", .inside = "7", .when = [](const T& t) {
             // Tightens row 7's limits (Neptune's aphetic status from 60 to 80, its sup from 6 to
             // 8). A person_sex other than 1 or 2 shuts the row out. The text goes to the
             // profession channel, not to a report document.
             return (t.s.person_sex == 1 || t.s.person_sex == 2) && t.PS(Sun) < 1.6 && t.PS(Mars) < 1 &&
                    t.PS(Saturn) < 1 && t.PS(Uranus) < 1 && t.PS(Pluto) < 1 && t.PS(Moon) > 0 &&
                    !t.anareta_is(Neptune) && !t.anareta_is(Moon) && t.A(Neptune) > 80 && t.sup(Saturn) > 5 &&
                    t.sup(Neptune) > 8 && t.A(Moon) > 90 && t.sup(Moon) > 6 && t.water() > 7;
         },
         .to = emit_profession_line, .text = "Могут работать с детьми, больными."},
        {.id = "7b", .inside = "7", .when = [](const T& t) {
             // Excludes row 7a, which needs Saturn's sup above 5 where this needs it below 4.
             return t.A(Pluto) < 45 && t.A(Uranus) < 45 && t.sup(Saturn) < 4 && t.A(Moon) > t.A(Mars);
         },
         .to = report_append_doc_8, .text = "Вы не выносите больших перегрузок, не любите риска."},
    }},
    {.rows = {
        {.id = "8", .when = [](const T& t) {
             // The block has no gate, so the element balance is tested in the row itself.
             return t.earth() + t.water() > t.air() + t.fire() &&
                    t.n().cross_fixed_weight > t.n().cross_mutable_weight && t.A(Saturn) > 75 &&
                    t.S(Saturn) == "DOB";
         },
         .to = report_append_doc_10, .text = "Трудолюбивы, хотя все делают не спеша."},
    }},
    {.enter = [](const T& t) { return t.fire() < 0.5; }, .rows = {
        {.id = "9", .when = [](const T& t) { return t.K(Pluto) < 1 && t.A(Sun) < 55 && t.A(Mars) < 50; },
         .to = report_append_doc_10, .text = "Учитывают обстановку и чужое мнение. Нерешительны. Не лидеры."},
        {.id = "9a", .inside = "9", .when = [](const T& t) { return t.sup(Saturn) < 4 && t.S(Mars) == "DOB"; },
         .to = report_append_doc_10,
         .text = "Чаще защищаются, почти никогда не нападают. Не подходят для спорта, физической работы, риска."},
    }},
}};

}  // namespace

void natal_temperament_texts(Session& s) {
    // The inner braces build the Chart base from the session; T adds methods but no data of its
    // own.
    T t{{s}};
    rules::run(kTemperament, s, t);
}
