// Run state of the profession analysis.
#pragma once

#include <array>

struct ProfessionState {
    // Tallies of the category ranking. The profession stages add points to them;
    // the profession line emitter adds 1 per creative or police sentence.
    double category_counter_creative = 0;
    double category_counter_police = 0;
    // Flags of the profession analysis by slot; slot 17 is 9 when the septenary
    // doryphory stands more than 107 degrees from the Sun (set by the cosmogram).
    std::array<double, 21> spare_flag_slots{};
};
