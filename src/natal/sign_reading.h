// What the readings of the planets in the signs test, under short names that read
// like their rules: c.aph(kMoon) > 65, c.state(kVenus) == "POR".
//
// Each planet's reading is one rule table switched by the planet's sign; its rows
// test the status arrays and scores that the earlier stages of the natal run left,
// write one sentence to a chapter file, or add points to the profession category
// counters. A value no stage has set reads as 0, or as "" for a state word.
#pragma once

#include <algorithm>
#include <string>

#include "chart/points.h"
#include "core/session.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "report/rule_runner.h"

class SignReading {
public:
    explicit SignReading(Session& session) : s(session) {}

    Session& s;

    // The person: 1 male, 2 female.
    double sex() const { return s.person_sex; }

    // Status arrays by chart point.
    double aph(int p) const { return point(s.aphetic_status, p); }
    double karmic(int p) const { return point(s.karmic_status, p); }
    double cosmic(int p) const { return point(s.cosmic_status, p); }
    // "DOB" well placed, "POR" afflicted, "" not set.
    const std::string& state(int p) const { return word(s.planet_state, p); }
    // "BL" benefic; never "DOB" or "POR".
    const std::string& vedic(int p) const { return word(s.vedic_status_code, p); }
    double benefic(int p) const { return point(s.benefic_points, p); }
    double malefic(int p) const { return point(s.malefic_points, p); }
    double significance(int p) const { return point(s.profession_significance, p); }

    // Aspect sums and dignities of the planet status engine.
    double supporting(int p) const { return point(s.natal.supporting_sum, p); }
    double afflicting(int p) const { return point(s.natal.afflicting_sum, p); }
    double dignity(int p) const { return point(s.natal.essential_dignity_score, p); }
    // Separation of two points in degrees, 0..180, whichever is named first.
    double separation(int i, int j) const {
        return s.natal.separation_matrix[point_pair_cell(std::min(i, j), std::max(i, j))];
    }

    // A planet that a variable names by its point index (0 when none).
    struct Named {
        double index;
        friend bool operator==(Named n, Point p) { return n.index == static_cast<int>(p); }
    };
    // The verdict planets and the profession significator.
    Named anareta() const { return {s.natal.anareta_planet.num()}; }
    Named anareta_ancient() const { return {s.natal.anareta_ancient.num()}; }
    Named alcocoden() const { return {s.natal.alcocoden_planet.num()}; }
    Named profession_significator() const { return {s.profession.profession_significator}; }

    // The planet that rules the sign on cusp n (0 when no cusp rulers were set).
    int cusp_ruler(int n) const { return static_cast<int>(s.natal.natal_cusp_ruler[n]); }

    // The planet's longitude in degrees.
    double longitude(int p) const { return s.natal_positions[p]; }

    NatalState& natal() const { return s.natal; }
    ProfessionState& counters() const { return s.profession; }

private:
    template <class Array>
    static double point(const Array& a, int p) {
        return p >= 0 && p < static_cast<int>(a.size()) ? a[p] : 0;
    }
    template <class Array>
    static const std::string& word(const Array& a, int p) {
        static const std::string none;
        return p >= 0 && p < static_cast<int>(a.size()) ? a[p] : none;
    }
};

using SignTable = rules::Table<SignReading>;

// The sign 1..12 of a planet's longitude (13 for exactly 360, which no case takes).
template <Point P>
double sign_of_planet(const SignReading& c) {
    return sign_number(c.longitude(P));
}

// The planet strictly inside a band of degrees of the zodiac.
template <Point P, int From, int To>
bool planet_between(const SignReading& c) {
    return From < c.longitude(P) && c.longitude(P) < To;
}

// Runs a sign table on the session.
inline void read_sign(const SignTable& table, Session& s) {
    SignReading c(s);
    rules::run(table, s, c);
}
