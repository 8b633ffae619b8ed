#include "natal/status/status_census.h"

#include <cmath>

#include "chart/points.h"
#include "core/session.h"
#include "natal/status/status_engine.h"
#include "natal/status/status_scoring.h"

namespace {


// Orb of a pair of planets, by lower point (rows Sun .. Saturn) and upper point
// (columns Moon .. Pluto). Every other pair of bodies has orb 3; the Ascendant
// takes its orbs from the aspect angle alone.
constexpr double kPairOrbs[8][11] = {
    //     -  -  Moon  Merc  Venus Mars  Jup   Sat   Ura   Nep   Plu
    /*-*/ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /*Sun*/ {0, 0, 13.5, 11, 11.5, 8, 12, 12, 7.5, 7.5, 10.75},
    /*Moon*/ {0, 0, 0, 9.5, 10, 9.5, 10.5, 10.5, 9, 9, 9},
    /*Mercury*/ {0, 0, 0, 0, 7.5, 7.25, 8, 8, 4.5, 4.5, 4.5},
    /*Venus*/ {0, 0, 0, 0, 0, 7.75, 8.5, 8.5, 5, 5, 5},
    /*Mars*/ {0, 0, 0, 0, 0, 0, 8.25, 8.25, 4.75, 4.75, 4.75},
    /*Jupiter*/ {0, 0, 0, 0, 0, 0, 0, 9, 4.5, 4.5, 4.5},
    /*Saturn*/ {0, 0, 0, 0, 0, 0, 0, 0, 4.5, 4.5, 4.5},
};

double pair_orb(int i, int j) {
    if (i >= 1 && i <= 7 && j > i && j <= 10) return kPairOrbs[i][j];
    return 3;
}

// Angles graded with the narrow orb of 3 degrees: the quintile family and the
// minor aspects of 8, 9, 10, 12 and 18 divisions.
bool narrow_orb_angle(double a) {
    for (double x : {72.0, 144.0, 45.0, 135.0, 30.0, 36.0, 108.0, 20.0, 40.0, 80.0, 160.0}) {
        if (a == x) return true;
    }
    return false;
}

void mark(NatalStatusState::PairMatrix& m, int i, int j) { m[point_pair_cell(i, j)] = 1; }

// Counts the aspect of harmonic n (multiple 1) by its own fixed orbs.
void count_aspect(Session& s, int i, int j, int n, double e) {
    auto& st = static_cast<NatalStatusState&>(s.natal);
    if (n == 2 || n == 3 || n == 4 || n == 6) {
        const bool close_enough = (i != 0 && e < 5) || (i == 0 && e < 1);
        const bool within_partner = (j <= 10 && e < 5) || (j >= 11 && e < 3);
        if (close_enough && within_partner) {
            st.major_aspect_count[i] += 1;
            st.major_aspect_count[j] += 1;
        }
    } else if (n == 5 || n >= 8) {
        if ((i != 0 && e < 2) || (i == 0 && e < 0.5)) {
            const double step = j <= 10 ? 1 : 0.5;
            st.minor_aspect_count[i] += step;
            st.minor_aspect_count[j] += step;
        }
    }
}

void harmonic_search(Session& s, CensusPass& pass, CensusPair& pair) {
    auto& st = static_cast<NatalStatusState&>(s.natal);
    const int i = pair.i, j = pair.j;
    const double d = pair.d;
    for (int k = 1; k <= 5; ++k) {
        // Nearest harmonic, an exact half going to the even number.
        const int n = static_cast<int>(std::nearbyint(360.0 * k / d));
        const double exact = 360.0 * k / n;

        double orb = pair_orb(i, j);
        if (j >= 11 && orb > 3) orb = 3;

        if (n == 7 || n == 11 || (i == kNorthNode && j == kSouthNode)) continue;

        if (narrow_orb_angle(exact) || (i == 0 && exact == 120)) orb = 3;
        if (exact == 150) orb = 4;
        if (i == 0) orb = exact == 120 ? 3 : 1;

        if (k == 1) count_aspect(s, i, j, n, std::fabs(d - exact));

        if (d <= exact) mark(st.aspect_found_matrix, i, j);

        const double w = 1 - std::fabs(d - exact) / orb;
        if (w > 0) score_harmonic_aspect(s, pass, pair, k, n, exact, w);
    }
}

}  // namespace

void census_visit_pair(Session& s, CensusPass& pass, int i, int j) {
    auto& st = static_cast<NatalStatusState&>(s.natal);
    const double li = s.natal_positions[i], lj = s.natal_positions[j];

    CensusPair pair;
    pair.i = i;
    pair.j = j;
    pair.d = std::fabs(li - lj);
    if (pair.d > 180) pair.d = 360 - pair.d;

    if (degree_number(li) == degree_number(lj)) {
        mark(st.same_degree_matrix, i, j);
        s.aphetic_status[i] += 1;
        s.aphetic_status[j] += 1;
    }

    // Every slot of the position array holds a position (0 when nothing set it),
    // so every pair goes on from here.
    pair.sign_distance = static_cast<int>(std::fabs(s.natal.sign_of_point[i] - s.natal.sign_of_point[j]));
    st.separation_matrix[point_pair_cell(i, j)] = pair.d;
    pair.aspect_flag = false;
    pair.house_j = status_house_of(s, lj);

    if (pair.d < 3 && j >= kNorthNode) {
        pass.node_contact_marker = true;
        add_node_karmic_half_point(s, pass, i, j);
    }

    if ((pair.d < 8 && j <= 9) || (pair.d < 3 && j >= 10)) {
        // A close conjunction across a sign boundary gets nothing at all.
        if (pair.sign_distance == 0) score_close_conjunction(s, pass, pair);
    } else if (pair.d >= 16) {
        harmonic_search(s, pass, pair);
    }

    if (pair.aspect_flag) {
        const double si = s.natal.sign_of_point[i], sj = s.natal.sign_of_point[j];
        const bool i_ahead = si > sj || (si == sj && li > lj);
        mark(i_ahead ? st.aspect_ahead_matrix : st.aspect_behind_matrix, i, j);
    }
}

int degree_number(double longitude) {
    int g = static_cast<int>(std::floor(longitude)) + 1;
    if (g > 30) g = (g - 1) % 30 + 1;  // the degree within its sign, in one step
    return g;
}

void add_node_karmic_half_point(Session& s, const CensusPass& pass, int i, int j) {
    if (j != kNorthNode && j != kSouthNode) return;
    if (!pass.node_contact_marker || (i == kNorthNode && j == kSouthNode)) return;
    s.karmic_status[j] += 0.5;
}

void aspect_census(Session& s) {
    CensusPass pass;
    // Without a known birth time the Ascendant takes part in no pair.
    const int first = s.time_known() ? 0 : 1;
    for (int i = first; i <= 16; ++i) {
        for (int j = i + 1; j <= 19; ++j) census_visit_pair(s, pass, i, j);
    }
}
