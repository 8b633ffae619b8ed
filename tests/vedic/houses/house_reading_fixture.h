// A session with whole-sign houses from a chosen rising sign, for the tables of
// the planets in the houses: bodies put into houses rather than signs.
#pragma once

#include "reading/reading_context.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

class HouseReadingTest : public WholeSignChart {
protected:
    // Point p in the middle of the sign of house h.
    void put(int p, int h) { s.sidereal_longitudes[p] = 30 * (s.vedic.vedic_house_sign[h] - 1) + 15; }
    // Mercury in Cancer, and the rising sign that puts Cancer on house h.
    void mercury_in(int h) {
        s.sidereal_longitudes[kMercury] = 100;
        rising((4 - h + 12) % 12 + 1);
    }
};
