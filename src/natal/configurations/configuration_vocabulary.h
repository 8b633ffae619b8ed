// The words in which the configuration texts state their rules: those of every
// natal reading (reading/reading_context.h), the triangle under test (first,
// second, third, H1..H3) and a body standing in a house.
#pragma once

#include <initializer_list>
#include <string>

#include "chart/points.h"
#include "common/var.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "report/rule_runner.h"

// A once-only flag is set when it holds 1; unset or empty text is not set.
inline bool is_set(const Var& flag) { return flag.num() == 1; }
inline void set_flag(Var& flag) { flag = 1; }

// The context of a configuration text's rules: the readings' view of the session
// (c.aph(kMars), c.karm(kSaturn), c.state(kVenus)) with the triangle under test
// and the bodies in houses.
struct ConfigReading : Reading {
    // The state of each of the bodies is "DOB" (or "POR").
    bool all_dob(std::initializer_list<int> bodies) const { return all_in_state(bodies, "DOB"); }
    bool all_por(std::initializer_list<int> bodies) const { return all_in_state(bodies, "POR"); }
    bool all_in_state(std::initializer_list<int> bodies, const char* word) const {
        for (int x : bodies)
            if (state(x) != word) return false;
        return true;
    }

    // The triangle under test.
    int first() const { return s.natal.configuration_first_body; }
    int second() const { return s.natal.configuration_second_body; }
    int third() const { return s.natal.configuration_third_body; }
    int H1() const { return s.natal.aspect_harmonic_first; }
    int H2() const { return s.natal.aspect_harmonic_second; }
    int H3() const { return s.natal.aspect_harmonic_third; }
    bool triangle_is(int a, int b, int c) const { return first() == a && second() == b && third() == c; }
    bool in_triangle(int x) const { return first() == x || second() == x || third() == x; }
    bool harmonics_are(int h1, int h2, int h3) const { return H1() == h1 && H2() == h2 && H3() == h3; }

    // Body x stands strictly between cusp n and the next cusp (cusp I after XII),
    // also in the house that spans 0 degrees Aries; equal cusps hold nothing.
    bool in_house(int x, int n) const;
};

// Runs a reading's table on the session.
inline void run_reading(const rules::Table<ConfigReading>& table, Session& s) {
    ConfigReading c{{s}};
    rules::run(table, s, c);
}

// A reading's once-only flag (a member of the natal state) in its table: the case
// is entered while the flag is clear, and the flag is set on entry or after a row.
template <auto Flag>
bool flag_clear(const ConfigReading& c) {
    return !is_set(c.n().*Flag);
}
template <auto Flag>
void raise_flag(ConfigReading& c) {
    set_flag(c.n().*Flag);
}
