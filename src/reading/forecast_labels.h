// The short names by which the forecast text tables read the scores of a run.
//
// The forecast stages compute their scores before the texts run: the solar-return
// chart against the birth chart (SS, SA, SU ...), the transit chart against the
// birth chart (TS, TA, TU, TT, TH ...), each chart within itself (SAF, STS ...,
// TAF, TPS ...), and the natal run leaves its own (NS, NK, NA ...). A text table's
// condition reads them through ForecastLabels, one accessor per array, named as
// the rules name it, so that a row reads like its rule:
//
//   SS[Moon] = "POR" and SA[R7] > 5.5     x.SS(kMoon) == "POR" && x.SA(x.R(7)) > 5.5
//
// Every accessor takes its point as a number, because the cusp rulers and the
// anareta that index them are numbers. A point outside 0..20 reads as unset: 0,
// or the empty word, which equals neither "DOB" nor "POR". So does every value
// that no stage has set.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <type_traits>

#include "chart/arcs.h"
#include "chart/points.h"
#include "core/session.h"

class ForecastLabels {
public:
    ForecastLabels(Session& session, int point) : s(session), k(point) {}

    // The session, for entry actions, and the natal point (a house in the Mars
    // house step) that the driver handed over.
    Session& s;
    int k;

    // --- The solar-return chart against the birth chart, by natal point ---------------
    const std::string& SS(double p) const { return word(s.forecast.solar_to_natal_state, p); }
    double SA(double p) const { return number(s.forecast.solar_to_natal_affliction_sum, p); }
    double SU(double p) const { return number(s.forecast.solar_to_natal_support_sum, p); }
    double SNAT() const { return s.forecast.solar_to_natal_affliction_total; }
    double SNST() const { return s.forecast.solar_to_natal_support_total; }
    double SPM(double p) const { return number(s.forecast.solar_phenomenal_aspects_minus, p); }
    double SPP(double p) const { return number(s.forecast.solar_phenomenal_aspects_plus, p); }
    double SEM(double p) const { return number(s.forecast.solar_everyday_aspects_minus, p); }

    // --- The transit chart against the birth chart, by natal point -------------------
    const std::string& TS(double p) const { return word(s.forecast.transit_to_natal_state, p); }
    double TA(double p) const { return number(s.forecast.transit_to_natal_affliction_sum, p); }
    double TU(double p) const { return number(s.forecast.transit_to_natal_support_sum, p); }
    double TNAT() const { return s.forecast.transit_to_natal_affliction_total; }
    double TNST() const { return s.forecast.transit_to_natal_support_total; }
    double TT(double p) const { return number(s.forecast.transit_tense_points, p); }
    double TH(double p) const { return number(s.forecast.transit_harmonious_points, p); }
    // The tense minor part of TA (some tables write it TM).
    double TMN(double p) const { return number(s.forecast.transit_to_natal_minor_tense, p); }

    // --- The transit chart within itself, by transit point ---------------------------
    double TAF(double p) const { return number(s.forecast.transit_affliction_sum, p); }
    double TSU(double p) const { return number(s.forecast.transit_support_sum, p); }
    double TMS(double p) const { return number(s.forecast.transit_minor_tense_strength, p); }
    const std::string& TPS(double p) const { return word(s.forecast.transit_planet_state, p); }
    double TAT() const { return s.forecast.transit_affliction_total; }
    double TST() const { return s.forecast.transit_support_total; }

    // --- The solar-return chart within itself, by solar point ------------------------
    const std::string& SPS(double p) const { return word(s.forecast.solar_point_state, p); }
    double SAF(double p) const { return number(s.forecast.solar_affliction_sum, p); }
    double SSU(double p) const { return number(s.forecast.solar_support_sum, p); }
    double STS(double p) const { return number(s.forecast.solar_tense_strength_plain, p); }
    double SCS(double p) const { return number(s.forecast.solar_conjunction_strength, p); }
    double SMS(double p) const { return number(s.forecast.solar_minor_tense_strength, p); }
    double SAT() const { return s.forecast.solar_affliction_total; }
    double SST() const { return s.forecast.solar_support_total; }
    double SK(double p) const { return number(s.forecast.solar_karmic_status, p); }
    double SAP(double p) const { return number(s.forecast.solar_aphetic_status, p); }
    // The solar chart's anareta, a point.
    int SAN() const { return point(s.forecast.solar_anareta); }

    // --- The birth chart, by natal point ----------------------------------------------
    const std::string& NS(double p) const { return word(s.planet_state, p); }
    double NK(double p) const { return number(s.karmic_status, p); }
    double NA(double p) const { return number(s.aphetic_status, p); }
    double NAF(double p) const { return number(s.natal.afflicting_sum, p); }
    double NSU(double p) const { return number(s.natal.supporting_sum, p); }
    double NEP(double p) const { return number(s.natal.everyday_aspects_plus, p); }
    double NPM(double p) const { return number(s.natal.phenomenal_aspects_minus, p); }
    double NSUT() const { return s.natal.supporting_total; }
    double NAFT() const { return s.natal.afflicting_total; }
    double EDS(double p) const { return number(s.natal.essential_dignity_score, p); }
    double MAL(double p) const { return number(s.malefic_points, p); }
    // The natal anareta, a point (unset: 0).
    int AN() const { return point(s.natal.anareta_planet.num()); }
    // The natal separation of two points, 0..180 (the status engine keeps each
    // pair once, lower point first).
    double sep(int p, int q) const {
        const int lo = p < q ? p : q, hi = p < q ? q : p;
        return lo >= 0 && hi <= 20 && lo != hi ? s.natal.separation_matrix[point_pair_cell(lo, hi)] : 0;
    }
    double fame() const { return s.natal.fame_score; }
    double LSM() const { return s.natal.life_score_marriage; }
    double fire() const { return s.natal.element_fire_weight; }
    double water() const { return s.natal.element_water_weight; }

    // --- Cusp rulers, used as points --------------------------------------------------
    // R(n): the modern ruler of the sign on natal cusp n; CR(n) its classical ruler;
    // SR(n): the modern ruler of the sign on solar cusp n. Cusps 1..12; 0 otherwise.
    int R(int n) const { return cusp(s.natal.natal_cusp_ruler, n); }
    int CR(int n) const { return cusp(s.natal.natal_cusp_classic_ruler, n); }
    int SR(int n) const { return cusp(s.forecast.solar_cusp_ruler, n); }

    // --- The person and the run -------------------------------------------------------
    double age() const { return s.forecast.person_age_years; }
    double sex() const { return s.person_sex; }  // kMale, kFemale
    double btu() const { return s.birth_time_unknown; }
    double cs85() const { return s.chart_state[kForecastPass].num(); }  // the pass: 1 solar, 2 transit, 0 a day
    double fm() const { return s.forecast_mode; }                       // kYearForecast, kForecastByDays

    // --- Under the plain names the solar-cusp texts use ---------------------------------
    // Longitudes of the natal points; cusps 1..12 of both charts (13 repeats cusp 1;
    // any other number reads 0).
    double natal_positions(double p) const { return number(s.natal_positions, p); }
    double natal_cusps(int n) const { return n >= 1 && n <= 13 ? s.natal_cusps[n] : 0; }
    // Whether natal point p stands strictly inside natal house n (1..11), its far bound
    // moved `widen` degrees on, also for a house that spans 0 degrees Aries.
    bool in_natal_house(double p, int n, double widen = 0) const {
        return n >= 1 && n <= 11 &&
               strictly_inside_house(natal_cusps(n), reduce_longitude(natal_cusps(n + 1) + widen), natal_positions(p));
    }
    double solar_cusps(int n) const { return n >= 1 && n <= 13 ? s.solar_cusps[n] : 0; }
    double cosmic_status(double p) const { return number(s.cosmic_status, p); }
    double benefic_points(double p) const { return number(s.benefic_points, p); }
    double profession_significance(double p) const { return number(s.profession_significance, p); }
    const std::string& vedic_status_code(double p) const { return word(s.vedic_status_code, p); }
    double element_of_body(double p) const { return number(s.natal.element_of_body, p); }
    double everyday_aspects_minus(double p) const { return number(s.natal.everyday_aspects_minus, p); }
    double transit_to_natal_minor_harmonious(double p) const {
        return number(s.forecast.transit_to_natal_minor_harmonious, p);
    }
    int anareta_ancient() const { return point(s.natal.anareta_ancient.num()); }
    int alcocoden_planet() const { return point(s.natal.alcocoden_planet.num()); }
    int solar_alcocoden() const { return point(s.forecast.solar_alcocoden); }
    double life_score_marriage_troubles() const { return s.natal.life_score_marriage_troubles; }
    double life_score_children() const { return s.natal.life_score_children; }
    double life_score_children_troubles() const { return s.natal.life_score_children_troubles; }
    double element_earth_weight() const { return s.natal.element_earth_weight; }
    double element_air_weight() const { return s.natal.element_air_weight; }
    double cross_fixed_weight() const { return s.natal.cross_fixed_weight; }
    double cross_mutable_weight() const { return s.natal.cross_mutable_weight; }
    double health_score() const { return s.natal.health_score; }
    double illness_score() const { return s.natal.illness_score; }
    double solar_fire_total() const { return s.forecast.solar_fire_total; }
    double solar_earth_total() const { return s.forecast.solar_earth_total; }
    double solar_water_total() const { return s.forecast.solar_water_total; }
    double solar_yang_emphasis_count() const { return s.forecast.solar_yang_emphasis_count; }
    double solar_yin_emphasis_count() const { return s.forecast.solar_yin_emphasis_count; }
    double balanced_dominance_count() const { return s.natal.balanced_dominance_count; }
    double yin_dominance_count() const { return s.natal.yin_dominance_count; }
    double cross_cardinal_weight() const { return s.natal.cross_cardinal_weight; }
    double harmonic_yang_total() const { return s.natal.harmonic_yang_total; }
    double harmonic_yin_total() const { return s.natal.harmonic_yin_total; }
    double major_aspect_count(double p) const { return number(s.natal.major_aspect_count, p); }
    // -1 for a body moving backwards, else 0.
    double retrograde_flags(double p) const {
        const int i = slot(p);
        return i >= 0 && s.natal.retrograde_flags[i] ? -1 : 0;
    }
    // The body ruling Vedic house n (1..12), used as a point; 0 for another n.
    int vedic_house_lord(int n) const { return n >= 1 && n <= 12 ? point(s.natal.vedic_house_lord[n]) : 0; }
    double category_counter_creative() const {
        return s.profession.category_counters[::category_counter_creative];
    }

    // --- Longitudes and separations of the solar-return texts -----------------------------
    // SP, TP: longitudes of the solar-return and of the transit chart by point.
    double SP(double p) const { return number(s.solar_positions, p); }
    double TP(double p) const { return number(s.transit_positions, p); }
    double SMH(double p) const { return number(s.forecast.solar_minor_harmonious_strength, p); }
    // SSM[i, j]: solar point i from solar point j, held for i < j only (0..184);
    // SNS[i, j]: natal point i from solar point j, held for i < j only (0..180).
    // Both read the cell of the pair in the order written; an unheld cell reads 0.
    double SSM(double i, double j) const { return pair(s.forecast.solar_separation_matrix, i, j); }
    double SNS(double i, double j) const { return pair(s.forecast.solar_natal_separation_table, i, j); }

    // --- Life scores, Vedic values and the lords of the natal run ---------------------
    double life_score_wealth() const { return s.natal.life_score_wealth; }
    double life_score_poverty() const { return s.natal.life_score_poverty; }
    double accidental_dignity_score(double p) const { return number(s.natal.accidental_dignity_score, p); }
    int birth_lord_planet() const { return point(s.natal.birth_lord_planet.num()); }
    double career_honour_score() const { return s.profession.career_honour_score; }
    double profession_significator() const { return s.profession.profession_significator; }
    // The mode marker of the direction texts (5: the birth-minute check).
    double current_point_index() const { return s.current_point_index; }

    // --- The direction under test (primary directions) --------------------------------
    // The age in years at which the direction was exact; only the birth-minute check
    // sets it, the forecast passes leave the check's last value.
    double arc() const { return s.forecast.directions.direction_arc_years; }
    double promissor() const { return s.forecast.directions.direction_promissor; }
    double aspect() const { return s.forecast.directions.direction_aspect_angle; }

    // --- Further values the direction texts read ----------------------------------------
    double chart_state(int slot) const { return slot >= 0 && slot < 133 ? s.chart_state[slot].num() : 0; }
    // The element code of sign 1..12 as the natal run filled it (0 otherwise).
    double element_of_sign(double sign) const {
        const int n = static_cast<int>(sign);
        return n >= 1 && n <= 12 ? s.natal.element_of_sign[n] : 0;
    }
    // The sign of natal Saturn, 1..12.
    double saturn_sign() const { return std::floor(s.natal_positions[kSaturn] / 30) + 1; }
    double sidereal_sign_saturn() const { return s.natal.sidereal_sign_saturn; }
    // The sidereal sign of Vedic house n (1..12; 0 otherwise).
    double vedic_house_sign(int n) const { return n >= 1 && n <= 12 ? s.vedic.vedic_house_sign[n] : 0; }
    // The separation of natal point i and solar point j (0 for a pair not measured).
    double solar_natal_separation(double i, double j) const {
        const int a = slot(i), b = slot(j);
        return a < 0 || b < 0 ? 0 : s.forecast.solar_natal_separation_table[a][b];
    }

private:
    static int slot(double p) { return point_of(p); }
    template <class Array>
    static double number(const Array& a, double p) {
        const int i = slot(p);
        if (i < 0) return 0;
        if constexpr (std::is_same_v<typename Array::value_type, Var>)
            return a[i].num();
        else
            return a[i];
    }
    static const std::string& word(const std::array<std::string, 21>& a, double p) {
        static const std::string none;
        const int i = slot(p);
        return i < 0 ? none : a[i];
    }
    // A point kept as a number, as its whole part; one outside 0..20 as -1, which
    // every accessor reads as unset.
    static int point(double p) { return slot(p); }
    template <class Table>
    static double pair(const Table& t, double i, double j) {
        const int a = slot(i), b = slot(j);
        return a < 0 || b < 0 ? 0 : t[a][b];
    }
    static int cusp(const std::array<double, 13>& rulers, int n) { return n >= 1 && n <= 12 ? point(rulers[n]) : 0; }
};
