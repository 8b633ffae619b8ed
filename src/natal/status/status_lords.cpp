#include "natal/status/status_lords.h"

#include <string>

#include "core/session.h"
#include "report/report_channels.h"
#include "natal/status/status_accidental.h"

namespace {

std::string name_of(const Session& s, double index) {
    const int i = static_cast<int>(index);
    return (i >= 0 && i <= 20) ? s.planet_names[i] : std::string();
}

// A rectification run that has scored slot 21 with 2 leaves out some verdict scores.
bool rectification_gate_open(const Session& s) {
    return s.rectification_run.rectification_candidate_scores[21] != 2;
}

struct Extremes {
    int anareta = 1, alcocoden = 0;
};

// Lowest and highest goodness of the Sun to Chiron, by the running comparison of
// each point with the next.
Extremes goodness_extremes(const Session& s) {
    const auto& g = s.goodness_status;
    Extremes e;
    double low = g[1], high = -99;
    for (int k = 1; k <= 10; ++k) {
        if (g[k] <= g[k + 1] && g[k] <= low) {
            low = g[k];
            e.anareta = k;
            if (g[k + 1] > high) {
                high = g[k + 1];
                e.alcocoden = k + 1;
            }
        }
        if (g[k] > high) {
            high = g[k];
            e.alcocoden = k;
        }
        if (g[k + 1] < low) {
            low = g[k + 1];
            e.anareta = k + 1;
        }
    }
    // Only goodness values of -99 and below leave the search without a maximum;
    // then the first point with the highest goodness is taken.
    if (e.alcocoden == 0) {
        e.alcocoden = 1;
        for (int k = 2; k <= 11; ++k)
            if (g[k] > g[e.alcocoden]) e.alcocoden = k;
    }
    return e;
}

// Highest aphetic status of the bodies; where a status is 0 or below, the
// goodness of the next body competes with the running best value.
int birth_lord_search(const Session& s, int alcocoden) {
    const auto& a = s.aphetic_status;
    LordSearch search{0, alcocoden};
    double low = 0;
    for (int c = 1; c <= 16; ++c) {
        if (a[c] <= a[c + 1] && a[c] <= low) {
            low = a[c];
            // Point 17 is no body: the lord of the birth is chosen among the bodies.
            if (c + 1 <= 16) goodness_status_max_step_1(s, c, search);
        }
        if (a[c] > search.best_value) {
            search.best_value = a[c];
            search.best_index = c;
            if (a[c + 1] < low) low = a[c + 1];
        }
        if (a[c + 1] < low) low = a[c + 1];
    }
    return search.best_index;
}

}  // namespace

void goodness_status_max_step_1(const Session& s, int c, LordSearch& search) {
    if (s.goodness_status[c + 1] >= search.best_value) {
        search.best_value = s.goodness_status[c + 1];
        search.best_index = c + 1;
    }
}

void anareta_alcocoden_and_birth_lord(Session& s) {
    NatalStatusState& ns = s.natal;
    NatalTablesState& nt = s.natal;
    const bool gate = rectification_gate_open(s);

    const Extremes e = goodness_extremes(s);
    nt.anareta_planet = e.anareta;
    ns.alcocoden_planet = e.alcocoden;

    if ((e.anareta == 5 || e.anareta > 6) && gate) {
        ns.life_score_poverty += 1;
        ns.life_score_marriage_troubles += 1;
        ns.life_score_children_troubles += 1;
        if (e.alcocoden == 3 || e.alcocoden == 7) ns.life_score_children_troubles += 2;
    }

    if (nt.anareta_ancient == Var())
        append_report_line(s, "statist.txt", "Анарета " + name_of(s, e.anareta));
    else
        append_report_line(s, "statist.txt",
                           "Анарета(совр) " + name_of(s, e.anareta) + "Анарета(по древним источникам) " +
                               name_of(s, nt.anareta_ancient.num()));

    if (e.alcocoden == 6 || (e.alcocoden == 4 && gate)) {
        ns.life_score_wealth += 2;
        ns.life_score_marriage += 1;
    }
    s.current_text = "Aлькокоден ";
    append_report_line(s, "statist.txt", s.current_text.str() + name_of(s, e.alcocoden));

    const int lord = birth_lord_search(s, e.alcocoden);
    ns.birth_lord_planet = lord;
    s.aphetic_status[lord] += 5;
    if (gate)
        append_report_line(s, "statist.txt", "Владыка рождения " + name_of(s, lord));

    vedic_house_balance(s);
}
