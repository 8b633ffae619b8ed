// Outputs of the planet status engine's verdict and table phases that later stages
// read (the alcocoden, the lord of the birth, the peregrine planets), and the
// values of other stages that those phases read.
#pragma once

#include <array>

#include "common/var.h"

struct StatusEngineS2State {
    // The verdict planets besides the anareta: point indexes, empty until the
    // engine has run. During its search the lord of the birth holds the running
    // best value; afterwards a body index 1..16.
    Var alcocoden_planet;
    Var birth_lord_planet;

    // Planets 1..7 without any dignity at their place: element p holds p once
    // planet p was found peregrine, empty otherwise.
    std::array<Var, 8> peregrine_flags{};

    // --- Values of other stages that the engine reads -------------------------------
    // Counts of benefic and malefic Vedic aspects to houses 1..12 (Vedic strength).
    std::array<double, 13> vedic_benefic_aspect_count{}, vedic_malefic_aspect_count{};
    // Significator planets of each house 1..12, slots 1..9 (0 an empty slot),
    // filled by the house formulas of the profession analysis.
    std::array<std::array<double, 10>, 13> house_significator_lists{};
    // The planet 1..10 that the profession analysis chose; 0 while none is chosen.
    double profession_significator = 0;
    // Quality counts of planets 1..13: [planet][1] heat, [2] dryness, [3] moisture,
    // [4] cold (the columns of the profession chapter's quality table).
    std::array<std::array<double, 5>, 14> planet_qualities{};
    // Almuten (body index) of each natal house 1..12.
    std::array<double, 13> house_almuten{};
    // Score of each candidate birth time of a rectification, by slot 0..1500; all
    // 0 in a run without rectification.
    std::array<double, 1501> rectification_candidate_scores{};
};

// Quality columns of planet_qualities.
enum PlanetQuality { kHeat = 1, kDryness = 2, kMoisture = 3, kCold = 4 };
