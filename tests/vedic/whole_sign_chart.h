// A session with a sidereal chart laid out sign by sign, for the rule tables of
// the Vedic reading: bodies placed in signs, whole-sign houses from a rising
// sign with their lords, and the chapter files read back one line after another.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "support/session_fixture.h"
#include "vedic/strength/vedic_strength.h"

// Whole-sign houses from a rising sign, with their lords and the lords' signs
// from the bodies as they stand now.
inline void whole_sign_houses(Session& s, int sign) {
    for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[h] = sign_after(sign, h - 1);
    vedic_steps::house_start_degrees(s);
    for (int h = 1; h <= 12; ++h) {
        const int lord = dignity::kClassicalSignRuler[static_cast<int>(s.vedic.vedic_house_sign[h])];
        s.natal.vedic_house_lord[h] = lord;
        s.vedic.vedic_lord_sign[h] = sign_of(s.sidereal_longitudes[lord]);
    }
}

class WholeSignChart : public SessionFixture {
protected:
    // Puts each body in the middle of its sign (sign 0: out of the way at 0°).
    void place(std::initializer_list<std::pair<int, int>> bodies) {
        for (auto [p, sign] : bodies) s.sidereal_longitudes[p] = sign == 0 ? 0 : sign * 30.0 - 15;
    }
    // Every body 1..13 into one sign, before the bodies a case needs are placed.
    void park(int sign) {
        for (int p = 1; p <= 13; ++p) place({{p, sign}});
    }
    void rising(int sign) { whole_sign_houses(s, sign); }
    // A chapter file's lines joined by " | "; "" for none.
    std::string doc(int n) {
        std::string out;
        for (const std::string& l : lines(std::to_string(n) + ".doc")) out += (out.empty() ? "" : " | ") + l;
        return out;
    }
};
