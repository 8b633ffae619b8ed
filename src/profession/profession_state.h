// Run state of the profession analysis.
#pragma once

#include <array>

// Quality columns of planet_qualities.
enum PlanetQuality { kHeat = 1, kDryness = 2, kMoisture = 3, kCold = 4 };

struct ProfessionState {
    // Tallies of the category ranking. The profession stages add points to them;
    // the profession line emitter adds 1 per creative or police sentence; the
    // readings of the planets in the signs add to several of them and read a few.
    double category_counter_creative = 0;
    double category_counter_police = 0;
    double category_counter_intellectual = 0;
    double category_counter_astrologer = 0;
    double category_counter_musician = 0;
    double category_counter_painter = 0;
    double category_counter_poet = 0;
    double category_counter_jeweller = 0;
    double category_counter_dancer = 0;
    double category_counter_teacher = 0;
    double category_counter_medicine = 0;
    double category_counter_sport = 0;
    double category_counter_agriculture = 0;
    // Single profession rules that held (+1 each), read as a threshold.
    double profession_rule_counter = 0;

    // Significator planets of each house 1..12, slots 1..9 (0 an empty slot),
    // filled by the house formulas of the profession analysis.
    std::array<std::array<double, 10>, 13> house_significator_lists{};
    // The planet 1..10 that the profession analysis chose; 0 while none is chosen.
    double profession_significator = 0;
    // Quality counts of planets 1..13: [planet][1] heat, [2] dryness, [3] moisture,
    // [4] cold (the columns of the profession chapter's quality table).
    std::array<std::array<double, 5>, 14> planet_qualities{};
    double category_counter_scientist = 0;
    double category_counter_worker = 0;
    // Flags of the profession analysis by slot; slot 17 is 9 when the septenary
    // doryphory stands more than 107 degrees from the Sun (set by the cosmogram).
    std::array<double, 21> spare_flag_slots{};

    // Career indicators of the chart: the significance scoring and other profession
    // and Vedic stages raise it; the stages before the profession analysis see 0.
    double career_honour_score = 0;
};
