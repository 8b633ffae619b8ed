/*
 * Runs the house-pair stage of a reading from start to finish on one shared Session. The
 * significator lists and the pair links come first, because the lawyer rule reads both; the house
 * stretches then fill the label cells. The cells go to fo.txt after the last stretch, and a
 * closing step adds to the rectification score. The lawyer rule is a chain of eight nested
 * conditions: its sentence needs them all, while each condition offers alternatives.
 */
#include "profession/house_formulas/house_formulas.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/chart_state.h"
#include "core/session.h"
#include "profession/house_formulas/house_formula_context.h"
#include "profession/house_formulas/house_pair_links.h"
#include "profession/house_formulas/house_significators.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"

namespace {

using namespace formulas;

// --- The lawyer sentence: eight conditions, each a choice of alternatives ------

int list3(F f, int slot) { return f.list(3, slot); }
bool in_list3(F f, int planet, int from, int to) {
    for (int slot = from; slot <= to; ++slot)
        if (list3(f, slot) == planet) return true;
    return false;
}

// The windows reach 8 either side of separations 0, 60 and 120, bounds excluded: 60 passes, 68
// does not. An exact 0 falls outside, so Venus in list 3 or Neptune in its slot 3 must then carry
// the condition.
bool lawyer_1(F f) {
    const double sep = f.sep_of(kMercury, kVenus);
    return (0 < sep && sep < 8) || (52 < sep && sep < 68) || (112 < sep && sep < 128) || in_list3(f, kVenus, 1, 6) ||
           list3(f, 3) == kNeptune;
}
bool lawyer_2(F f) {
    return in_list3(f, kMercury, 1, 6) || list3(f, 1) == kJupiter || in_list3(f, kVenus, 1, 3) ||
           list3(f, 1) == kNeptune || in_list3(f, kNeptune, 4, 6);
}
bool lawyer_3(F f) { return f.classic_ruler(1) == kSaturn || in_list3(f, kSaturn, 1, 6); }
bool lawyer_4(F f) { return in_list3(f, kJupiter, 1, 6) || list3(f, 2) == kVenus; }
// The second alternative reads the lawyer counter as it stands before the house stretches run, so
// a point added by them comes too late for it.
bool lawyer_5(F f) {
    return (f.profession_significator() == kJupiter && f.anareta() != kJupiter) ||
           (f.ben(kJupiter) > 17 && f.C(409) > 3 && f.counter(category_counter_lawyer) > 0);
}
bool lawyer_6(F f) {
    return (f.ben(kJupiter) > 9 && f.sup(kJupiter) > 4 && f.C(608) > 2 && f.C(208) > 2 && f.C(206) > 1) ||
           (f.ess(kJupiter) > 5 && f.s.natal.sign_of_point[kSun] != 1) ||
           (f.anareta() != kSaturn && f.aph(kJupiter) > 55 && f.ben(kJupiter) > 11);
}
bool lawyer_7(F f) {
    return (f.karm(kJupiter) > 3.5 && f.C(409) > 3 && f.ben(kJupiter) > 9) ||
           (f.sup(kJupiter) > 7 && f.karm(kJupiter) > 2.5 && f.aph(kJupiter) > 75) ||
           (f.ben(kJupiter) > 11 && f.aph(kJupiter) > 55 && std::abs(f.karm(kJupiter)) > 7);
}
// The first link profile relies on ben(kJupiter) above 14; the other two drop that test and ask
// more of pairs such as 311. With C(409) = 3 only the third can pass, as the others need more than
// 3 and more than 4.
bool lawyer_8(F f) {
    return (f.C(409) > 3 && f.C(410) > 1 && f.C(910) > 0 && f.C(311) > 0 && f.C(310) > 0 && f.C(809) > 1 &&
            f.C(810) > 0 && f.ben(kJupiter) > 14) ||
           (f.C(409) > 4 && f.C(410) > 3 && f.C(910) > 3 && f.C(311) > 6 && f.C(310) > 2 && f.C(809) > 5 &&
            f.C(810) > 2) ||
           (f.C(409) > 2 && f.C(410) > 2 && f.C(910) > 2 && f.C(311) > 4 && f.C(310) > 2 && f.C(208) >= 2);
}

// clang-format off
const FormulaTable kLawyer{"house_formula_lawyer_sentence", {
    {.rows = {
        {.id = "1", .when = lawyer_1},
        {.id = "2", .inside = "1", .when = lawyer_2},
        {.id = "3", .inside = "2", .when = lawyer_3},
        {.id = "4", .inside = "3", .when = lawyer_4},
        {.id = "5", .inside = "4", .when = lawyer_5},
        {.id = "6", .inside = "5", .when = lawyer_6},
        {.id = "7", .inside = "6", .when = lawyer_7},
        {.id = "8", .inside = "7", .when = lawyer_8, .to = emit_profession_line, .text = "Юрист."},
    }},
}};
// clang-format on

}  // namespace

void house_formula_lawyer_sentence(Session& s) {
    Formulas f{{s}};
    rules::run(kLawyer, s, f);
}

void write_and_show_formula_file(Session& s) {
    const auto& labels = s.profession.house_formula_labels;
    // Lines follow the cell number, not the order in which the rules ran: 102 comes before 123,
    // and 1111 before 1210.
    for (std::size_t cell = 12; cell <= 1913; ++cell)
        if (!labels[cell].empty()) append_report_line(s, "fo.txt", labels[cell]);
    // The file is complete and closed before the user sees it.
    s.report_files.close(report_path(s, "fo.txt").native());
    s.platform.show_text_file("fo.txt");
}

void house_formula_closing_adjustments(Session& s) {
    s.chart_state[kProgressionStatus] = 99;
    const double event = s.life_event_code;
    const auto on_cusp = [&](int point, int cusp) {
        return std::abs(s.progressed_positions[static_cast<std::size_t>(point)] -
                        s.natal_cusps[static_cast<std::size_t>(cusp)]) < 1;
    };
    double& score = s.rectification_run.candidate_score;
    // The bands have strict bounds: whole codes up to 7, 8 to 11 and 15 to 18 count, the rest add
    // nothing. Hits add up, so code 5 with Mars and Venus both within 1 of cusp 1 gives 0.13 +
    // 0.14 = 0.27.
    if (event < 8) {
        if (on_cusp(kMoon, 5)) score += 0.33;
        if (on_cusp(kMars, 1)) score += 0.13;
        if (on_cusp(kVenus, 1)) score += 0.14;
        if (on_cusp(kMoon, 1)) score += 0.11;
        if (on_cusp(kVenus, 10)) score += 0.22;
    }
    if (on_cusp(kMoon, 5) && 7 < event && event < 12) score += 0.35;
    if (14 < event && event < 19) {
        if (on_cusp(kMoon, 8)) score += 0.58;
        if (on_cusp(kMoon, 12)) score += 0.01;
        if (on_cusp(kMoon, 6)) score += 0.05;
    }
}

void house_formula_analysis(Session& s) {
    flag_points_aspecting_mc_sign(s);
    fill_house_significator_lists(s);
    s.house_search_mode = 0;
    house_pair_link_pass(s);
    house_formula_lawyer_sentence(s);
    house_formulas_of_house_i(s);
    house_formulas_of_house_ii(s);
    house_formulas_of_house_iii(s);
    house_formulas_of_houses_iv_v(s);
    house_formulas_of_houses_vi_vii(s);
    house_pair_labels_viii_to_xii(s);
    write_and_show_formula_file(s);
    house_formula_closing_adjustments(s);
}
