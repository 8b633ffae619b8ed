// A session with Aries rising and every house lord in a house its table has no
// row for, for the tables of the lords in the houses: a case moves one lord.
#pragma once

#include "profession/profession_state.h"
#include "vedic/whole_sign_chart.h"

class VedicHouseLordTest : public WholeSignChart {
protected:
    // Aries rising, every lord in a house its table has no row for, and Mars and
    // Jupiter three signs apart, so that nothing fires unless a case moves a lord.
    void SetUp() override {
        park(6);
        place({{kMars, 2}, {kJupiter, 5}});
        rising(1);
        const int quiet[13] = {0, 5, 3, 3, 3, 3, 3, 6, 2, 2, 7, 3, 1};
        for (int n = 1; n <= 12; ++n) s.vedic.vedic_lord_sign[n] = quiet[n];
    }
    // The lord of n into house m (house m holds sign m).
    void lord(int n, int m) { s.vedic.vedic_lord_sign[n] = m; }
    double trade() { return s.profession.category_counters[category_counter_trade]; }
};
