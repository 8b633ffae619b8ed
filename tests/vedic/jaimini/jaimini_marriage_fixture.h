// A session for the Jaimini marriage rules: Aries rising, the bodies in
// Capricorn (house X) unless a case moves them, Jupiter apart from Venus in
// Aquarius, and no pada set.
#pragma once

#include "reading/reading_context.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

class JaiminiMarriageTest : public WholeSignChart {
protected:
    void SetUp() override {
        park(10);
        place({{kJupiter, 11}});
        rising(1);
    }
    void padas(double a1, double a7, double ul) {
        s.vedic.arudha_house1 = a1;
        s.vedic.arudha_house7 = a7;
        s.vedic.arudha_house12 = ul;
    }
};
