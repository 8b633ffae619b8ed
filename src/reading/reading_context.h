// What the rule tables of the natal readings test, under the short names their
// rules give them: c.aph(kMars) > 70, c.karm(kSun) < 0, c.state(kVenus) == "POR".
//
// Every reading of the personal horoscope (planets in signs and houses, aspects,
// the Ascendant and the first cusps, the temperament) is a rule table on this
// context. Its rows read the status arrays and scores that the earlier stages of
// the natal run left, write one line to a report file, or add points to the
// profession category counters. A value no stage has set reads as 0, or as ""
// for a state word; an index that is no chart point reads 0 (or "").
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "chart/points.h"
#include "chart/signs.h"
#include "core/session.h"
#include "natal/status/status_state.h"
#include "report/rule_runner.h"

struct Reading {
    Session& s;
    // The case the table's switch selects: a sign, a house, a body on the
    // Ascendant, the partner of an aspect.
    int value = 0;

    // The person: kMale or kFemale.
    double sex() const { return s.person_sex; }

    // By chart point (a point held in a number, such as a cusp ruler, too):
    // aphetic, karmic and cosmic status, ...
    double aph(double p) const { return at(s.aphetic_status, p); }
    double karm(double p) const { return at(s.karmic_status, p); }
    double cosm(double p) const { return at(s.cosmic_status, p); }
    // ... "DOB" well placed, "POR" afflicted; the Vedic status, "BL" benefic ...
    const std::string& state(double p) const { return word(s.planet_state, p); }
    const std::string& vedic(double p) const { return word(s.vedic_status_code, p); }
    // ... the supporting and afflicting aspect sums and the essential and
    // accidental dignity of the planet status engine ...
    double sup(double p) const { return at(s.natal.supporting_sum, p); }
    double aff(double p) const { return at(s.natal.afflicting_sum, p); }
    double ess(double p) const { return at(s.natal.essential_dignity_score, p); }
    double acc(double p) const { return at(s.natal.accidental_dignity_score, p); }
    // ... the Vedic benefic and malefic points, the profession significance ...
    double ben(double p) const { return at(s.benefic_points, p); }
    double mal(double p) const { return at(s.malefic_points, p); }
    double prof(double p) const { return at(s.profession_significance, p); }
    // ... the heat, dryness and moisture counts ...
    double heat(double p) const { return quality(p, kHeat); }
    double dry(double p) const { return quality(p, kDryness); }
    double moist(double p) const { return quality(p, kMoisture); }
    // ... and the longitude in degrees.
    double lon(double p) const { return at(s.natal_positions, p); }
    // Separation of two points in degrees, 0..180, whichever is named first.
    double sep(int i, int j) const {
        return s.natal.separation_matrix[point_pair_cell(std::min(i, j), std::max(i, j))];
    }

    // The sums of the supporting and of the afflicting aspects over the planets.
    double sup_total() const { return s.natal.supporting_total; }
    double aff_total() const { return s.natal.afflicting_total; }
    // The cosmogram's weights of the bodies by element and by cross.
    double fire() const { return s.natal.element_fire_weight; }
    double earth() const { return s.natal.element_earth_weight; }
    double air() const { return s.natal.element_air_weight; }
    double water() const { return s.natal.element_water_weight; }
    double cross_cardinal() const { return s.natal.cross_cardinal_weight; }
    double cross_fixed() const { return s.natal.cross_fixed_weight; }
    double cross_mutable() const { return s.natal.cross_mutable_weight; }
    // The cosmogram's counts of findings for each principle, and the status
    // engine's harmonic totals of the odd and the even sectors.
    double yang_count() const { return s.natal.yang_dominance_count; }
    double yin_count() const { return s.natal.yin_dominance_count; }
    double balanced_count() const { return s.natal.balanced_dominance_count; }
    double harmonic_yang() const { return s.natal.harmonic_yang_total; }
    double harmonic_yin() const { return s.natal.harmonic_yin_total; }

    // The planets that the status engine and the profession analysis chose, by
    // point index (0 when none): anareta() == kSaturn, aff(anareta()).
    int anareta() const { return point_held(s.natal.anareta_planet.num()); }
    int anareta_ancient() const { return point_held(s.natal.anareta_ancient.num()); }
    int alcocoden() const { return point_held(s.natal.alcocoden_planet.num()); }
    int birth_lord() const { return point_held(s.natal.birth_lord_planet.num()); }
    int profession_significator() const { return point_held(s.profession.profession_significator); }

    // The modern ruler of the sign on cusp n (0 when no cusp rulers were set).
    double cusp_ruler(int n) const { return s.natal.natal_cusp_ruler[n]; }

    // --- The Vedic values: whole-sign houses counted from the sidereal Lagna ---
    // The sign 1..12 held by house h, the lord of house h (a planet 1..7) and the
    // sign its lord stands in; the start degree of house h (h 1..13) and the
    // sign of house h counted from the navamsa Lagna.
    double house_sign(int h) const { return s.vedic.vedic_house_sign[h]; }
    int lord(int h) const { return point_held(s.natal.vedic_house_lord[h]); }
    double lord_sign(int h) const { return s.vedic.vedic_lord_sign[h]; }
    double cusp_degree(int h) const { return s.vedic.vedic_cusp_degrees[h]; }
    double navamsa_house_sign(int h) const { return s.vedic.vedic_navamsa_house_sign[h]; }
    // The sidereal longitude and sign of a point, and "combust" for a point too
    // near the Sun.
    double sid(double p) const { return at(s.sidereal_longitudes, p); }
    int vsign(double p) const { return is_point(p) ? sign_of(sid(p)) : 0; }
    const std::string& combust(double p) const { return word(s.vedic.combust_flags, p); }
    // p in house h; the lord of n in house m; the lord of n with point p.
    bool in_house(double p, int h) const { return vsign(p) == house_sign(h); }
    bool lord_in_house(int n, int m) const { return lord_sign(n) == house_sign(m); }
    bool lord_with(int n, double p) const { return lord_sign(n) == vsign(p); }
    // p strictly between the start of house h and the start of the next; for the
    // house that holds Pisces the next start (0) is read as 360.
    bool between_cusps(double p, int h) const {
        const double low = cusp_degree(h);
        double high = cusp_degree(h + 1);
        if (high == 0 && low == 330) high = 360;
        return low < sid(p) && sid(p) < high;
    }

    // Everything else of the run, and the profession counters that rows add to.
    NatalState& n() const { return s.natal; }
    ProfessionState& counters() const { return s.profession; }

    // A number that indexes the point arrays.
    static bool is_point(double p) { return point_of(p) >= 0; }

private:
    static std::size_t slot(double p) { return static_cast<std::size_t>(p); }
    template <class Array>
    static double at(const Array& a, double p) {
        return is_point(p) && slot(p) < a.size() ? a[slot(p)] : 0;
    }
    template <class Array>
    static const std::string& word(const Array& a, double p) {
        static const std::string none;
        return is_point(p) && slot(p) < a.size() ? a[slot(p)] : none;
    }
    double quality(double p, int column) const {
        return is_point(p) && slot(p) < s.profession.planet_qualities.size()
                   ? s.profession.planet_qualities[slot(p)][column]
                   : 0;
    }

public:
    // --- What the profession analysis's own rules read ---
    // The second to fourth significator (k 2..4), a planet number or 0.
    int rank(int k) const { return point_held(s.profession.significator_ranks[static_cast<std::size_t>(k)]); }
    // The lord of action (3, 4 or 5; 0 while none), the planet found in house X.
    int lord_of_action() const { return point_held(s.profession.lord_of_action); }
    int tenth() const { return point_held(s.profession.tenth_house_planet); }
    double honour() const { return s.profession.career_honour_score; }
    // Lord-of-action points and the auxiliary profession score by planet.
    double act(double p) const { return at(s.profession.action_lord_score, p); }
    double aux(double p) const { return at(s.profession.auxiliary_profession_score, p); }
    // The aspect counts by odd and by even harmonic, and the flag of a sign 2, 3,
    // 4 or 6 signs from the MC's.
    double odd(double p) const { return at(s.natal.odd_harmonic_aspect_count, p); }
    double even(double p) const { return at(s.natal.even_harmonic_aspect_count, p); }
    double mcasp(double p) const { return at(s.natal.aspects_mc_sign, p); }
    // The contact count and the label of the pair of houses i <= j at cell 100 i + j.
    double cnt(int cell) const { return s.profession.house_pair_contacts[static_cast<std::size_t>(cell)]; }
    const std::string& lbl(int cell) const { return s.profession.house_formula_labels[static_cast<std::size_t>(cell)]; }
    // The almuten of house h and the classical ruler of the sign on cusp h, planet numbers.
    int alm(int h) const { return point_held(s.natal.house_almuten[static_cast<std::size_t>(h)]); }
    int ruler(int h) const { return point_held(s.natal.natal_cusp_classic_ruler[static_cast<std::size_t>(h)]); }
    // The planet in a slot of a house's significator list (0 for an empty slot).
    int list(int h, int k) const {
        return point_held(s.profession.house_significator_lists[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)]);
    }
    // The weight of the bodies in sign k 1..12.
    double stellium(int k) const { return s.natal.stellium_weight_by_sign[static_cast<std::size_t>(k)]; }
    // A category counter of the ranking.
    double n(CategoryCounter c) const { return s.profession.category_counters[c]; }
    // The progress mark of the profession section and the sentence last put in current_text.
    double mark() const { return s.report.profession_text_length; }
    bool nothing_emitted() const { return mark() == kProfessionNothingEmitted; }
    const std::string& current() const { return s.current_text.text_or_empty(); }
    // The sign 1..12 of the profession significator's longitude.
    int significator_sign() const { return sign_number(lon(profession_significator())); }
    // The year of the birth date during the natal run.
    double year() const { return s.work_year; }
};

using ReadingTable = rules::Table<Reading>;

// Runs a reading's table on the session; value is the case its switch selects
// when the table does not find it itself.
inline void read(const ReadingTable& table, Session& s, int value = 0) {
    Reading c{s, value};
    rules::run(table, s, c);
}

// Switches of the tables.
// The case the caller chose.
inline double selected(const Reading& c) { return c.value; }
// The sign 1..12 of a planet's longitude (13 for exactly 360, which no case takes).
template <Point P>
double sign_of_planet(const Reading& c) {
    return sign_number(c.lon(P));
}

// The planet strictly inside a band of degrees of the zodiac.
template <Point P, int From, int To>
bool planet_between(const Reading& c) {
    return From < c.lon(P) && c.lon(P) < To;
}
