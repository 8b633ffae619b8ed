// Scores of the natal chart that many stages raise and read: the planet status
// engine's aspect census and dignities, the life scores, the reception partners.
#pragma once

#include <array>

#include "common/var.h"

// Cell of the pair of points i < j in the point-pair matrices: i + 20 * j.
inline constexpr int point_pair_cell(int i, int j) { return i + 20 * j; }

// The odd and even sector counts of the bodies with their totals, and the aspect
// totals of the chart by kind.
struct SectorAndAspectTotals {
    // By body 1..16: in how many divisions of the circle into 2..12 equal sectors
    // the body stands inside an odd (even) sector. Only bodies 1..11 are counted.
    std::array<double, 21> odd_harmonic_aspect_count{}, even_harmonic_aspect_count{};
    // Sums of the two counts over bodies 1..16.
    double harmonic_yang_total = 0, harmonic_yin_total = 0;

    // Aspects of the natal chart by kind, counted by the scoring rules of the
    // census; zero at the start of every run of the engine.
    double conjunction_total = 0, opposition_total = 0, trine_total = 0;
    double square_total = 0, sextile_total = 0, semisextile_total = 0;
};

// The verdict planets of the engine besides the anareta, and the peregrine
// planets.
struct StatusVerdicts {
    // Point indexes, empty until the engine has run. During its search the lord
    // of the birth holds the running best value; afterwards a body index 1..16.
    Var alcocoden_planet;
    Var birth_lord_planet;

    // Planets 1..7 without any dignity at their place: element p holds p once
    // planet p was found peregrine, empty otherwise.
    std::array<Var, 8> peregrine_flags{};
};

// Scores by chart point 0..20.
using PointScores = std::array<double, 21>;

// The aspect scores and counts of each point and their sums, which the status
// engine adds up from 0 (reset_natal_tallies, natal/birth/chart_passes.h).
struct AspectCensus {
    PointScores everyday_aspects_plus{}, everyday_aspects_minus{};
    PointScores phenomenal_aspects_plus{}, phenomenal_aspects_minus{};
    PointScores major_aspect_count{}, minor_aspect_count{};
    PointScores supporting_sum{}, afflicting_sum{};
    double supporting_total = 0, afflicting_total = 0;
};

// The dignity scores of each point 0..19.
struct DignityScores {
    PointScores accidental_dignity_score{}, essential_dignity_score{};
};

struct NatalStatusState : SectorAndAspectTotals, StatusVerdicts, AspectCensus, DignityScores {
    // Point-pair matrices, cells i + 20 * j for i < j (points 0..19 and 0..20).
    using PairMatrix = std::array<double, 20 * 21 + 1>;
    PairMatrix separation_matrix{}, same_degree_matrix{}, aspect_found_matrix{};
    PairMatrix aspect_kind_matrix{}, aspect_ahead_matrix{}, aspect_behind_matrix{};

    // The body each body is in mutual reception with.
    PointScores exaltation_reception_partner{}, domicile_reception_partner{};

    // Life scores: each favourable score is compared with its unfavourable twin.
    double life_score_wealth = 0, life_score_poverty = 0;
    double life_score_children = 0, life_score_children_troubles = 0;
    double life_score_marriage = 0, life_score_marriage_troubles = 0;
    double illness_score = 0, health_score = 0, fame_score = 0;
};
