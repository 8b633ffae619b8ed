/*
 * Reads finished chart results through two rule tables and writes a list of pairwise separations.
 * The first table turns the state words of planets into marriage, trouble, wealth and poverty
 * scores, which it adds to the values already in the natal state. The second compares the aspect
 * totals with one another and sends a fixed sentence to a report channel for each rule that holds.
 * State words, aphetic statuses, aspect totals and the separation matrix must therefore be filled
 * before these functions run.
 */
#include "natal/status/status_life.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"

namespace {

using C = Reading;

// Exact match on one word. A different state, an empty one included, fails, and then the
// "otherwise" row of the table fires: Venus in a state other than DOB adds 2 to the marriage
// troubles.
template <Point P>
bool well_placed(const C& c) {
    return c.state(P) == "DOB";
}
// Not the opposite of well_placed: a state that is neither DOB nor POR fails both tests. Mars in
// such a state therefore still gives the marriage point of its "otherwise" row.
template <Point P>
bool afflicted(const C& c) {
    return c.state(P) == "POR";
}
// The amount is a template argument so that marriage<2> is a plain function a table row can name
// directly.
template <int N>
void marriage(C& c) {
    c.n().life_score_marriage += N;
}
template <int N>
void marriage_troubles(C& c) {
    c.n().life_score_marriage_troubles += N;
}

// Each rule by itself, in this order; an "otherwise" row is the else of the row
// above it.
// clang-format off
const rules::Table<C> kLifeScores{"life_scores_by_state", {{.rows = {
    {.id = "Venus", .when = well_placed<kVenus>, .then = marriage<2>},
    {.id = "Venus otherwise", .else_of = "Venus", .then = marriage_troubles<2>},
    {.id = "Jupiter", .when = well_placed<kJupiter>, .then = [](C& c) {
         c.n().life_score_marriage += 2;
         c.n().life_score_wealth += 1;
     }},
    {.id = "Jupiter otherwise", .else_of = "Jupiter", .then = [](C& c) {
         c.n().life_score_marriage_troubles += 2;
         c.n().life_score_poverty += 1;
     }},
    {.id = "Sun", .when = well_placed<kSun>, .then = marriage<1>},
    {.id = "Sun otherwise", .else_of = "Sun", .then = marriage_troubles<2>},
    {.id = "Moon", .when = well_placed<kMoon>, .then = marriage<2>},
    {.id = "Moon otherwise", .else_of = "Moon", .then = marriage_troubles<2>},
    {.id = "Saturn", .when = afflicted<kSaturn>, .then = marriage_troubles<3>},
    {.id = "Uranus", .when = afflicted<kUranus>, .then = marriage_troubles<2>},
    {.id = "Pluto", .when = afflicted<kPluto>, .then = marriage_troubles<1>},
    {.id = "Mars", .when = afflicted<kMars>, .then = marriage_troubles<2>},
    {.id = "Mars otherwise", .else_of = "Mars", .then = marriage<1>},
    // Either node afflicted counts once.
    {.id = "nodes", .when = [](const C& c) { return afflicted<kNorthNode>(c) || afflicted<kSouthNode>(c); },
     .then = marriage_troubles<3>},
}}}};
// clang-format on

// Strictly greater than every one of the others.
bool above_all(double x, std::initializer_list<double> others) {
    // A tie fails: 5 against 5 and 3 gives false. A chart with all totals at zero thus has no
    // leading kind.
    return std::all_of(others.begin(), others.end(), [x](double o) { return x > o; });
}

// Four independent rules, each on the kind of aspect that leads the chart.
// clang-format off
const rules::Table<C> kCharacterSentences{"character_sentences", {{.rows = {
    {.id = "1",
     .when = [](const C& c) {
         const NatalState& n = c.n();
         return c.sup_total() > c.aff_total() &&
                above_all(n.conjunction_total, {n.opposition_total, n.trine_total, n.square_total, n.sextile_total,
                                                n.semisextile_total});
     },
     .to = report_append_doc_1, .text = "Сильная, деятельная, знающая себя личность."},
    {.id = "2",
     .when = [](const C& c) {
         const NatalState& n = c.n();
         return well_placed<kMars>(c) && c.aph(kJupiter) > c.aph(kSaturn) &&
                n.opposition_total + n.square_total < n.trine_total + n.sextile_total &&
                above_all(n.sextile_total, {n.opposition_total, n.trine_total, n.square_total, n.conjunction_total,
                                            n.semisextile_total});
     },
     .to = report_append_doc_3, .text = "Вы дружелюбный, общительный, хорошие интеллектуальные способности."},
    {.id = "3",
     .when = [](const C& c) {
         const NatalState& n = c.n();
         // With 3 oppositions, 6 squares, 4 trines and 4 sextiles the sums are 9 and 8, so the
         // first test on the totals holds. The squares lead if conjunctions and semisextiles also
         // stay below 6.
         return c.karm(kSun) < -4 && c.earth() > c.fire() && c.aph(kJupiter) > 80 &&
                n.opposition_total + n.square_total > n.trine_total + n.sextile_total &&
                above_all(n.square_total, {n.opposition_total, n.trine_total, n.sextile_total, n.conjunction_total,
                                           n.semisextile_total});
     },
     .to = report_append_doc_10,
     .text = "Вы честолюбивы и стремитесь сделать карьеру, но в профессиональных, политических и семейных делах у Вас будут повторяться кризисы, и на пути к цели придется преодолеть целый ряд препятствий."},
    // The trines are not compared with the sextiles or the conjunctions.
    {.id = "4",
     .when = [](const C& c) {
         const NatalState& n = c.n();
         // Rules 1, 2 and 3 each need a strict lead of a different kind, so at most one of them
         // holds. This rule can hold beside 1 or 2, but not beside 3, whose comparison of the two
         // sums is the reverse.
         return well_placed<kVenus>(c) && c.aph(kNeptune) > 65 &&
                n.opposition_total + n.square_total < n.trine_total + n.sextile_total &&
                above_all(n.trine_total, {n.opposition_total, n.square_total, n.semisextile_total});
     },
     .to = report_append_doc_5,
     .text = "Вы гармонично выражаете себя в творчестве, искусстве, образовании, религии и философии и без труда воплощаете свои желания и идеи, особенно в культурной среде."},
}}}};
// clang-format on

}  // namespace

void life_scores_by_state(Session& s) { read(kLifeScores, s); }

void write_aspect_list_file(Session& s) {
    const NatalStatusState& n = s.natal;
    // Without this the records would be appended to those of an earlier run.
    delete_report_file(s, "www.txt");
    append_report_text(s, "www.txt", "");
    for (int i = 1; i <= 15; ++i)
        for (int j = i + 1; j <= 16; ++j)
            append_report_line(s, "www.txt",
                               "\"" + s.planet_names[i] + "\",\"" + s.planet_names[j] + "\"," +
                                   num::data_form(n.separation_matrix[point_pair_cell(i, j)]));
}

void character_sentences(Session& s) { read(kCharacterSentences, s); }

void life_scores_and_character_sentences(Session& s) {
    life_scores_by_state(s);
    write_aspect_list_file(s);
    character_sentences(s);
}
