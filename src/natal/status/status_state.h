// Scores of the natal chart that many stages raise and read: the planet status
// engine's aspect census and dignities, the life scores, the reception partners.
#pragma once

#include <array>

#include "natal/status/status_engine_s1_state.h"
#include "natal/status/status_engine_s2_state.h"

// Cell of the pair of points i < j in the point-pair matrices: i + 20 * j.
inline constexpr int point_pair_cell(int i, int j) { return i + 20 * j; }

struct NatalStatusState : StatusEngineS1State, StatusEngineS2State {
    // Point-pair matrices, cells i + 20 * j for i < j (points 0..19 and 0..20).
    using PairMatrix = std::array<double, 20 * 21 + 1>;
    PairMatrix separation_matrix{}, same_degree_matrix{}, aspect_found_matrix{};
    PairMatrix aspect_kind_matrix{}, aspect_ahead_matrix{}, aspect_behind_matrix{};

    // Aspect scores and counts per point, and their sums.
    using PointScores = std::array<double, 21>;
    PointScores everyday_aspects_plus{}, everyday_aspects_minus{};
    PointScores phenomenal_aspects_plus{}, phenomenal_aspects_minus{};
    PointScores major_aspect_count{}, minor_aspect_count{};
    PointScores supporting_sum{}, afflicting_sum{};
    double supporting_total = 0, afflicting_total = 0;

    // Dignity scores per point 0..19.
    PointScores accidental_dignity_score{}, essential_dignity_score{};

    // The body each body is in mutual reception with.
    PointScores exaltation_reception_partner{}, domicile_reception_partner{};

    // Life scores: each favourable score is compared with its unfavourable twin.
    double life_score_wealth = 0, life_score_poverty = 0;
    double life_score_children = 0, life_score_children_troubles = 0;
    double life_score_marriage = 0, life_score_marriage_troubles = 0;
    double illness_score = 0, health_score = 0, fame_score = 0;
};
