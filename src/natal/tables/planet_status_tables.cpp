/*
 * Finishes the planet statuses and prints them to statist.txt.
 * planet_status_tables_and_configurations fixes the order: the degree steps and the two lots are
 * worked out before longitude_list and status_table print them, while state_lines prints the
 * states and karmic statuses as they stand ahead of the configuration search. Results stay in the
 * session, so the tables are a view of values that later stages can still read.
 */
#include "natal/tables/planet_status_tables.h"

#include <cmath>

#include "chart/arcs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "natal/configurations/configuration_search.h"
#include "report/print_line.h"

namespace {

constexpr std::string_view kStatist = "statist.txt";

void append_statist(Session& s, const PrintLine& line) { append_report_line(s, kStatist, line.str()); }

// Both bounds are strict at the inner sign borders: 30.5 counts and exactly 30 does not, yet 0
// does through the first test.
bool in_first_degree_of_sign(double l) {
    if (l < 1) return true;
    for (int a = 30; a <= 330; a += 30)
        if (a < l && l < a + 1) return true;
    return false;
}

bool in_last_degree_of_sign(double l) {
    if (l > 359) return true;
    for (int b = 30; b <= 330; b += 30)
        if (b - 1 < l && l < b) return true;
    return false;
}

void state_lines(Session& s) {
    for (int p = 1; p <= 16; ++p)
        append_planet_state_lines(s, kStatist, p, s.planet_state[p], s.karmic_status[p], " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС");
}

// Every chart point 0..20 with its longitude. Slot 17 is no point: it has neither
// a name nor a value, and its line holds only the blanks.
void longitude_list(Session& s) {
    for (int p = 0; p <= 20; ++p) {
        PrintLine line(s.planet_names[p]);
        line.zone().text("  ");
        if (p != 17) line.number(s.natal_positions[p]);
        append_statist(s, line);
    }
}

void aspect_table(Session& s) {
    const NatalStatusState& n = s.natal;
    append_report_line(s, kStatist, "         Бытовые аспекты           Феноменальные");
    append_report_line(s, kStatist, "              +             -            +         -");
    for (int p = 1; p <= 16; ++p) {
        PrintLine line(s.planet_names[p]);
        line.number(num::round_half_even(n.everyday_aspects_plus[p], 4)).text("   ");
        line.number(num::round_half_even(n.everyday_aspects_minus[p], 4)).text("   ");
        line.number(num::round_half_even(n.phenomenal_aspects_plus[p], 4)).text("   ");
        line.number(num::round_half_even(n.phenomenal_aspects_minus[p], 4));
        append_statist(s, line);
    }
}

void status_table(Session& s) {
    append_report_line(s, kStatist, " Cтатусы планет: ");
    append_report_line(s, kStatist, "              КАРМИЧЕСКИЙ   КОСМИЧЕСКИЙ   АФЕТИЧЕСКИЙ   ДОБРОТА/ЗЛОБА");
    // Called from the printing code for its effect on the session: the table does not show the
    // life scores, and because they are added to, printing it twice would raise them twice.
    life_scores_from_aphetic_status(s);
    for (int p = 1; p <= 16; ++p) {
        PrintLine line(s.planet_names[p]);
        line.zone().text("    ").number(s.karmic_status[p]);
        line.zone().text("  ").number(s.cosmic_status[p]);
        line.zone().text("      ").number(s.aphetic_status[p]);
        line.zone().text("     ").number(s.goodness_status[p]);
        append_statist(s, line);
    }
}

// One row of the life scores: a body's aphetic status above (or below) a bound
// raises up to two scores.
struct LifeScoreRow {
    int body;
    bool above;
    double bound;
    // Pointers to members let one loop raise whichever score the row names; second is null, with
    // step 0, where a row raises just one.
    double NatalStatusState::*first;
    double first_step;
    double NatalStatusState::*second;
    double second_step;
};

using N = NatalStatusState;
// Rows are tested independently, so bounds on one body add up: body 5 at 30 is below both 50 and
// 35, giving children_troubles 1 + 4 = 5 and poverty 1. The bounds themselves do not count, so
// body 4 from 50 to 80 inclusive matches no row.
constexpr LifeScoreRow kLifeScoreRows[] = {
    {4, true, 80, &N::life_score_marriage, 2, nullptr, 0},
    {4, false, 50, &N::life_score_marriage_troubles, 2, &N::life_score_children_troubles, 2},
    {7, true, 85, &N::life_score_marriage_troubles, 2, &N::life_score_children_troubles, 1},
    {7, false, 45, &N::life_score_marriage_troubles, 1, &N::life_score_children_troubles, 2},
    {2, true, 70, &N::life_score_marriage, 1, &N::life_score_children, 1},
    {2, false, 50, &N::life_score_marriage_troubles, 2, &N::life_score_children_troubles, 1},
    {6, true, 60, &N::life_score_children, 2, &N::life_score_wealth, 2},
    {6, false, 50, &N::life_score_poverty, 1, &N::life_score_children_troubles, 2},
    {5, false, 50, &N::life_score_children_troubles, 1, &N::life_score_poverty, 1},
    {5, false, 35, &N::life_score_children_troubles, 4, nullptr, 0},
    {5, true, 75, &N::life_score_children, 1, &N::life_score_wealth, 1},
    {3, true, 85, &N::life_score_children_troubles, 2, nullptr, 0},
};

}  // namespace

// The two known words bring their own leading blank because append_planet_state_lines joins the
// result directly to the point's name.
std::string planet_state_word(const std::string& state) {
    if (state == "DOB")
        return " ДОБPЫЙ";
    if (state == "POR")
        return " ПОPАЖЕHHЫЙ";
    return state;
}

void append_planet_state_lines(Session& s, std::string_view file, int point, const std::string& state, double karmic,
                               std::string_view royal_text) {
    append_report_line(s, file, s.planet_names[point] + planet_state_word(state));
    if (std::fabs(karmic) >= 7) append_report_line(s, file, PrintLine(royal_text).zone().number(karmic).str());
}

void cosmic_status_degree_steps(Session& s) {
    for (int p = 1; p <= 16; ++p) {
        const double whole_degree = std::floor(s.natal_positions[p]);
        // Parity of the whole longitude equals parity within the sign, since each sign begins at a
        // multiple of 30: 45.7 gives 45, and 15 within the sign, both odd, so -1.
        s.cosmic_status[p] += std::fmod(whole_degree, 2) == 0 ? 1 : -1;
    }
    // These steps come on top of the parity step: 30.5 gets +1 for the even 30 and +1 here, 29.5
    // gets -1 for the odd 29 and -1 here.
    for (int p = 1; p <= 16; ++p) {
        if (in_first_degree_of_sign(s.natal_positions[p])) s.cosmic_status[p] += 1;
        if (in_last_degree_of_sign(s.natal_positions[p])) s.cosmic_status[p] -= 1;
    }
}

void part_of_fortune_and_cross_of_fate(Session& s) {
    PointArray& L = s.natal_positions;
    const double asc = s.natal_cusps[1];
    // The sum may fall outside the circle: Ascendant 300, Moon 120 and Sun 50 give 370, reduced to
    // 10.
    L[19] = reduce_longitude(asc + L[2] - L[1]);
    // A Sun above the horizon, on the arc from the Descendant forward to the
    // Ascendant, turns the Cross of Fate round.
    const bool sun_above_horizon = inside_forward_arc(s.natal_cusps[7], asc, L[1]);
    // With the Ascendant at 100, Mars at 20 and Saturn at 50, a Sun above the horizon gives 70 and
    // one below it 130.
    L[20] = reduce_longitude(sun_above_horizon ? asc + L[5] - L[7] : asc + L[7] - L[5]);
}

void life_scores_from_aphetic_status(Session& s) {
    NatalStatusState& n = s.natal;
    for (const LifeScoreRow& r : kLifeScoreRows) {
        const double a = s.aphetic_status[r.body];
        if (r.above ? !(a > r.bound) : !(a < r.bound)) continue;
        n.*r.first += r.first_step;
        if (r.second) n.*r.second += r.second_step;
    }
}

void planet_status_tables_and_configurations(Session& s) {
    state_lines(s);
    configuration_search(s);
    cosmic_status_degree_steps(s);
    part_of_fortune_and_cross_of_fate(s);
    longitude_list(s);
    aspect_table(s);
    status_table(s);
}
