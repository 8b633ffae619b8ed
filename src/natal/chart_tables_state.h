// Results of the classical chart tables: the dignity points that each planet holds
// at the house cusps, the almuten of each chart point, the win counts of the
// almuten choice and the antiscia of the seven planets.
#pragma once

#include <array>

struct ChartTablesState {
    // Dignity points of each body 0..19 at cusps II..IX, XI and XII (the Ascendant
    // and the MC keep theirs in almuten_points_asc and almuten_points_mc). Every run
    // of the chart tables adds to them.
    using CuspPoints = std::array<double, 20>;
    CuspPoints almuten_points_cusp2{}, almuten_points_cusp3{}, almuten_points_cusp4{}, almuten_points_cusp5{};
    CuspPoints almuten_points_cusp6{}, almuten_points_cusp7{}, almuten_points_cusp8{}, almuten_points_cusp9{};
    CuspPoints almuten_points_cusp11{}, almuten_points_cusp12{};

    // The almuten (planet 1..7) of the Ascendant (0), the places of the Sun to
    // Saturn (1..7) and the MC (18).
    std::array<double, 30> almuten_of_point{};
    // How often each planet won an almuten choice, by planet 0..20.
    std::array<double, 21> dignity_win_count{};

    // The antiscion of the Sun to Saturn (slots 1..7), degrees 0..360.
    std::array<double, 17> antiscia_longitudes{};
};
