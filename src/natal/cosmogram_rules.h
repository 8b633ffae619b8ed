// The words the cosmogram's text rules are written in.
//
// Every rule table of the cosmogram, of its later stages and of the karmic status
// adjusters runs on a CosmogramReading: the readings' view of the session
// (SignReading: c.aph(kMars), c.karmic(kSaturn), c.state(kVenus)) with the
// cosmogram's own totals and counters, so that a row's condition reads like the
// rule (c.aph(kMars) < 40 && c.yin_count() > c.yang_count()). `finding` tells a
// table with a switch which of its cases the caller is at.
#pragma once

#include "natal/reading_context.h"
#include "natal/sign_reading.h"

// A body held in a run variable (the anareta, the alcocoden, the lord of the
// birth) as an index of the point arrays: an empty value, or one outside the
// arrays, reads slot 0.
inline int point_slot(const Var& v) { return static_cast<int>(reading::slot(v.num())); }

class CosmogramReading : public SignReading {
public:
    explicit CosmogramReading(Session& session, int finding_at = 0) : SignReading(session), finding(finding_at) {}

    int finding;

    bool por(int b) const { return state(b) == "POR"; }
    bool dob(int b) const { return state(b) == "DOB"; }

    double fire() const { return s.natal.element_fire_weight; }
    double earth() const { return s.natal.element_earth_weight; }
    double air() const { return s.natal.element_air_weight; }
    double water() const { return s.natal.element_water_weight; }
    double fixed() const { return s.natal.cross_fixed_weight; }
    double mutable_cross() const { return s.natal.cross_mutable_weight; }
    double yang_count() const { return s.natal.yang_dominance_count; }
    double yin_count() const { return s.natal.yin_dominance_count; }
    double balanced_count() const { return s.natal.balanced_dominance_count; }
    double harmonic_yang() const { return s.natal.harmonic_yang_total; }
    double harmonic_yin() const { return s.natal.harmonic_yin_total; }

    // The verdict planets as slots of the point arrays.
    int anareta_point() const { return point_slot(s.natal.anareta_planet); }
    int alcocoden_point() const { return point_slot(s.natal.alcocoden_planet); }
    int birth_lord_point() const { return point_slot(s.natal.birth_lord_planet); }
};

// The rules' selector: the finding the caller is at.
inline double finding_of(const CosmogramReading& c) { return c.finding; }
