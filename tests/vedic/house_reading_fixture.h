// A session with whole-sign houses from a chosen rising sign, for the tables of
// the planets in the houses.
#pragma once

#include <string>

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "natal/reading_context.h"
#include "support/session_fixture.h"
#include "vedic/vedic_reading.h"
#include "vedic/vedic_strength.h"

class HouseReadingTest : public SessionFixture {
protected:
    // Houses from the rising sign, with their lords.
    void rising(int sign) {
        for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[h] = sign_after(sign, h - 1);
        vedic_steps::house_start_degrees(s);
        for (int h = 1; h <= 12; ++h)
            s.natal.vedic_house_lord[h] = dignity::kClassicalSignRuler[static_cast<int>(s.vedic.vedic_house_sign[h])];
    }
    // Point p in the middle of the sign of house h.
    void put(int p, int h) { s.sidereal_longitudes[p] = 30 * (s.vedic.vedic_house_sign[h] - 1) + 15; }
    // A chapter file's lines joined by " | ".
    std::string doc(int n) {
        std::string out;
        for (const std::string& l : lines(std::to_string(n) + ".doc")) out += (out.empty() ? "" : " | ") + l;
        return out;
    }
};
