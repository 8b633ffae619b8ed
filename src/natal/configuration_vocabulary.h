// The words in which the configuration texts state their rules: the statuses of a
// body (K, C, A, S, V, sup, aff, ED, AD), the triangle under test (first, second,
// third, H1..H3), the planets that the status engine chose, the rulers of cusps IV
// and VII, and a body standing in a house.
#pragma once

#include <initializer_list>
#include <string>

#include "chart/points.h"
#include "common/var.h"
#include "core/session.h"
#include "report/rule_runner.h"

// A once-only flag is set when it holds 1; unset or empty text is not set.
inline bool is_set(const Var& flag) { return flag.num() == 1; }
inline void set_flag(Var& flag) { flag = 1; }

// The context of a configuration text's rules: the session, read through the
// words of the rules. A body slot outside the point arrays reads 0 or "", so that
// a planet held in a variable indexes only inside them (an empty one is slot 0).
struct ConfigReading {
    Session& s;

    static bool valid(int x) { return x >= 0 && x <= 20; }
    double K(int x) const { return valid(x) ? s.karmic_status[x] : 0; }
    double C(int x) const { return valid(x) ? s.cosmic_status[x] : 0; }
    double A(int x) const { return valid(x) ? s.aphetic_status[x] : 0; }
    std::string S(int x) const { return valid(x) ? s.planet_state[x] : std::string(); }
    std::string V(int x) const { return valid(x) ? s.vedic_status_code[x] : std::string(); }
    // The state of each of the bodies is "DOB" (or "POR").
    bool all_dob(std::initializer_list<int> bodies) const { return all_in_state(bodies, "DOB"); }
    bool all_por(std::initializer_list<int> bodies) const { return all_in_state(bodies, "POR"); }
    bool all_in_state(std::initializer_list<int> bodies, const char* state) const {
        for (int x : bodies)
            if (S(x) != state) return false;
        return true;
    }
    double sup(int x) const { return valid(x) ? s.natal.supporting_sum[x] : 0; }
    double aff(int x) const { return valid(x) ? s.natal.afflicting_sum[x] : 0; }
    double ED(int x) const { return valid(x) ? s.natal.essential_dignity_score[x] : 0; }
    double AD(int x) const { return valid(x) ? s.natal.accidental_dignity_score[x] : 0; }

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

    // Planets held in variables, as body slots (0 when empty).
    static int held(const Var& v) { return static_cast<int>(v.num()); }
    int anareta() const { return held(s.natal.anareta_planet); }
    int alcocoden() const { return held(s.natal.alcocoden_planet); }
    int birth_lord() const { return held(s.natal.birth_lord_planet); }
    // The rulers of the signs on cusps IV and VII.
    int R4() const { return static_cast<int>(s.natal.natal_cusp_ruler[4]); }
    int R7() const { return static_cast<int>(s.natal.natal_cusp_ruler[7]); }

    // Body x stands strictly between cusp n and the next cusp (cusp I after XII),
    // also in the house that spans 0 degrees Aries; equal cusps hold nothing.
    bool in_house(int x, int n) const;

    // The natal run state, for the cosmogram totals, the status engine's totals and
    // the once-only flags.
    NatalState& n() const { return s.natal; }
};

// Runs a reading's table on the session.
inline void run_reading(const rules::Table<ConfigReading>& table, Session& s) {
    ConfigReading c{s};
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
