#include "natal/tables/almuten.h"

#include <string>

#include "core/session.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "natal/tables/point_table.h"
#include "natal/tables/triplicity_rulers.h"

namespace {

// The chart points that take part: the Ascendant, the Sun to Saturn and the MC.
constexpr int kChartPoints[] = {0, 1, 2, 3, 4, 5, 6, 7, 18};
// The cusps with points of their own, in the order their almutens are chosen.
constexpr int kCusps[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12};

// A body held in a double as an index of a table by chart point; anything that is
// no chart point reads slot 0.
std::size_t body_slot(double body) {
    return body >= 0 && body <= 20 ? static_cast<std::size_t>(body) : 0;
}

void add_significance(Session& s, double planet, double amount) {
    s.profession_significance[body_slot(planet)] += amount;
}

void show_winner(Session& s, Control& control, const char* text, double winner) {
    control.tool_tip = std::string(text) + s.planet_names[body_slot(winner)];
}

// Whether a planet 1..7 stands in the second house of the sidereal chart (sign
// for sign); in none while the sidereal houses are not known.
bool in_second_sidereal_house(const Session& s, double planet) {
    const NatalState& n = s.natal;
    const double house_sign = s.vedic.vedic_house_sign[2];
    if (house_sign < 1) return false;
    switch (body_slot(planet)) {
        case 1: return n.sidereal_sign_sun == house_sign;
        case 2: return n.sidereal_sign_moon == house_sign;
        case 3: return n.sidereal_sign_mercury == house_sign;
        case 4: return n.sidereal_sign_venus == house_sign;
        case 5: return n.sidereal_sign_mars == house_sign;
        case 6: return n.sidereal_sign_jupiter == house_sign;
        case 7: return n.sidereal_sign_saturn == house_sign;
        default: return false;
    }
}

// The domicile rulers of the signs on the angles stand in as bodies 0 (the
// Ascendant) and 18 (the MC) of the sign tables.
void angles_as_bodies(Session& s) {
    NatalState& n = s.natal;
    const std::size_t asc_ruler = body_slot(n.natal_cusp_classic_ruler[1]);
    n.first_domicile_sign[0] = n.first_domicile_sign[asc_ruler];
    n.second_domicile_sign[0] = n.second_domicile_sign[asc_ruler];
    n.exaltation_sign[0] = n.exaltation_sign[asc_ruler];
    n.exaltation_sign[18] = n.exaltation_sign[body_slot(n.natal_cusp_classic_ruler[10])];
    n.sign_of_point[18] = sign_of(s.natal_cusps[10]);
}

void domicile_and_exaltation_points(NatalState& n) {
    for (int p : kChartPoints) {
        auto& tally = almuten_points_of_point(n, p);
        const double sign = n.sign_of_point[p];
        for (int b : kChartPoints) {
            if (n.first_domicile_sign[b] == sign || n.second_domicile_sign[b] == sign) tally[b] += 5;
            if (n.exaltation_sign[b] == sign) tally[b] += 4;
        }
    }
}

void choose_all(Session& s) {
    NatalState& n = s.natal;
    choose_almuten(s, n.almuten_points_asc, 0, n.almuten_of_point[0]);
    n.house_almuten[1] = n.almuten_of_point[0];
    for (int p = 1; p <= 7; ++p) choose_almuten(s, almuten_points_of_point(n, p), p, n.almuten_of_point[p]);
    choose_almuten(s, n.almuten_points_mc, 0, n.almuten_of_point[18]);
    n.house_almuten[10] = n.almuten_of_point[18];
    for (int c : kCusps) {
        choose_almuten(s, *cusp_almuten_points(n, c), 0, n.house_almuten[c]);
        if (c == 2) n.career_ruler_slots[22] = n.house_almuten[2];
    }
}

// Planets in the second house of the sidereal chart count for the profession.
void second_sidereal_house_bonus(Session& s) {
    constexpr double kBonus[8] = {0, 0.05, 0.05, 0.06, 0.06, 0.08, 0.05, 0.1};
    for (int q = 1; q <= 7; ++q)
        if (in_second_sidereal_house(s, q)) s.profession_significance[q] += kBonus[q];
}

void tool_tips_and_bonuses(Session& s) {
    NatalState& n = s.natal;
    Formmain& f = s.form;
    const bool timed = s.time_known();
    const auto& place = n.almuten_of_point;
    if (timed) {
        show_winner(s, f.Label62, "Наибольшими достоинствами в Асценденте обладает ", n.house_almuten[1]);
        add_significance(s, n.house_almuten[1], 0.02);
    }
    show_winner(s, f.Label67, "Наибольшими достоинствами в месте Солнца обладает ", place[1]);
    show_winner(s, f.Label78, "Наибольшими достоинствами в месте Луны обладает ", place[2]);
    show_winner(s, f.Label64, "Наибольшими достоинствами в месте Меркурия обладает ", place[3]);
    show_winner(s, f.Label79, "Наибольшими достоинствами в месте Венеры обладает ", place[4]);
    show_winner(s, f.Label74, "Наибольшими достоинствами в месте Марса обладает ", place[5]);
    show_winner(s, f.Label73, "Наибольшими достоинствами в месте Юпитера обладает ", place[6]);
    add_significance(s, place[6], 0.01);
    show_winner(s, f.Label61, "Наибольшими достоинствами в месте Сатурна обладает ", place[7]);
    add_significance(s, place[7], 0.02);
    if (!timed) return;
    show_winner(s, f.Label75, "Наибольшими достоинствами в месте 10-го дома обладает ", n.house_almuten[10]);
    second_sidereal_house_bonus(s);
    const double second = n.house_almuten[2];
    show_winner(s, f.Text82, "Наибольшими достоинствами в месте 2-го дома обладает ", second);
    add_significance(s, second, 0.01);
    // The almuten of house II standing in the second house of the sidereal chart.
    if (in_second_sidereal_house(s, second)) add_significance(s, second, 0.02);
}

// The planet 1..last with the most wins (the first of equal ones); 0 when none
// has more than slot 0, which never counts.
int most_wins(const NatalState& n, int first, int last) {
    int best = 0;
    for (int k = first; k <= last; ++k)
        if (n.dignity_win_count[k] > n.dignity_win_count[best]) best = k;
    return best;
}

void win_counts(Session& s) {
    NatalState& n = s.natal;
    // Mercury, Venus and Mars winning at one another's places.
    for (int i = 3; i <= 5; ++i) {
        const double winner = n.almuten_of_point[i];
        if (winner >= 3 && winner <= 5) n.dignity_win_count[static_cast<std::size_t>(winner)] += 1;
    }
    s.profession_significance[most_wins(n, 3, 5)] += 0.05;
    for (int k = 1; k <= 7; ++k)
        for (int i = 1; i <= 7; ++i)
            if (n.almuten_of_point[i] == k) n.dignity_win_count[k] += 1;
    s.profession_significance[most_wins(n, 1, 7)] += 0.02;
}

}  // namespace

void choose_almuten(Session& s, std::array<double, 20>& tally, int place_of, double& result) {
    const NatalState& n = s.natal;
    const bool at_place = place_of >= 1 && place_of <= 7;
    const bool peregrine = at_place && n.peregrine_flags[place_of] == Var(place_of);
    const bool retrograde = at_place && place_of >= 3 && n.retrograde_flags[place_of];

    double best = 0;
    for (int k = 1; k <= 7; ++k) {
        if (peregrine) tally[k] -= 1;
        if (retrograde) tally[k] -= 1;
        if (tally[k] > best) {
            best = tally[k];
            result = k;
        }
    }
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 7; ++j)
            if (tally[i] == tally[j] && tally[i] != 0 && (result == i || result == j))
                result = n.essential_dignity_score[i] > n.essential_dignity_score[j] ? i : j;
}

void almuten_of_chart_points(Session& s) {
    angles_as_bodies(s);
    domicile_and_exaltation_points(s.natal);
    choose_all(s);
    tool_tips_and_bonuses(s);
    win_counts(s);
}

void clear_time_known_almuten_tips(Session& s) {
    s.form.Label62.tool_tip.clear();
    s.form.Label75.tool_tip.clear();
    s.form.Text82.tool_tip.clear();
}
