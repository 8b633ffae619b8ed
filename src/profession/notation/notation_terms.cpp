// The two term tables: what each name of a notation reads in the session.
//
// One table per notation, since the same names mean other things in each: A is
// the scorer's accumulator but the aphetic status of the lord-of-action tables,
// B the second accumulator or the benefic points, C.name a category counter or
// C(i,j) the contacts of two houses, lord the birth lord or the lord of action,
// house(P) takes a point or house(x) a longitude.
//
// Every index is checked: a point, house, sign or cell outside its array (or not
// a whole number) reads Empty and writes nothing. Pair terms read the cell of the
// pair in the order written; the separations and the other point-pair matrices
// hold only pairs with the lower point first, so the other order reads Empty, and
// so does a pair one of whose points is itself Empty (an empty list slot).
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "core/session.h"
#include "profession/notation/notation_detail.h"

namespace notation::detail {

// Turns a formula's double into an array index, or -1 when it names no cell of an array of that
// size. The terms lean on this one check: 3 in an array of 21 gives 3, while 3.5, -1, 21 and NaN
// all give -1. Callers must test for a negative result before using it as a subscript.
int index_in(double x, int size) {
    // The negated comparison matters: NaN fails x >= 0 and so is turned away here, where x < 0
    // would let it through. The range test also has to come before the cast, since converting a
    // double that does not fit an int is undefined.
    if (!(x >= 0) || x >= size) return -1;
    // Within 0..size the conversion is exact for a whole x (and no call of floor).
    const int i = static_cast<int>(x);
    // The cast drops the fraction, so comparing back finds values that were not whole: 4.5 becomes
    // 4, differs from 4.5 and gives -1 instead of quietly reading cell 4.
    return i == x ? i : -1;
}

namespace {

using Args = const double*;

// Common reader for the one-index terms. The element type of the array picks how the cell becomes
// a Value, so one term body serves text, Var and numeric arrays. It takes the index as a double,
// straight from the arguments, and needs no check by the caller.
template <class Array>
Value at(const Array& a, double x) {
    const int i = index_in(x, static_cast<int>(a.size()));
    // A default Value is the Empty reading. This is also where the -1 of house_pair ends up, so a
    // bad house pair reads Empty without a test of its own.
    if (i < 0) return {};
    // The decay strips const and reference from the type of a[0]; without it a const array would
    // never match std::string or Var. Being if constexpr, the branches not chosen are not
    // instantiated, so a string array never has to compile against Value::number. Numeric
    // elements, flags among them, fall to the last branch.
    if constexpr (std::is_same_v<std::decay_t<decltype(a[0])>, std::string>)
        return Value::cell(a[static_cast<std::size_t>(i)]);
    else if constexpr (std::is_same_v<std::decay_t<decltype(a[0])>, Var>)
        return Value::of(a[static_cast<std::size_t>(i)]);
    else
        return Value::number(a[static_cast<std::size_t>(i)]);
}
// The writing counterpart of at: it gives the address of the cell, so an assignment changes the
// session array itself. It works just for arrays of double, because the address is returned as
// double*.
template <class Array>
double* ref_at(Array& a, double x) {
    // A bad index gives a null pointer, which the code that writes through it has to test; that is
    // how an assignment outside the array writes nothing.
    const int i = index_in(x, static_cast<int>(a.size()));
    return i < 0 ? nullptr : &a[static_cast<std::size_t>(i)];
}

// A cell of a point-pair matrix, only for the lower point first.
template <class Matrix>
Value pair_cell(const Matrix& m, Args a) {
    // The limits differ on purpose: the lower point can be at most 19, since it needs a higher
    // partner, and the higher one at most 20.
    const int i = index_in(a[0], 20), j = index_in(a[1], 21);
    // Equal points are refused together with the reversed order. (2, 9) goes on to its cell, while
    // (9, 2) and (5, 5) read Empty.
    if (i < 0 || j < 0 || i >= j) return {};
    // The cell number comes from point_pair_cell, so the matrix layout is not repeated here. Its
    // arguments are already known to be in order and in range.
    return Value::number(m[static_cast<std::size_t>(point_pair_cell(i, j))]);
}

// A cell 100 H + K of the house-pair arrays.
int house_pair(Args a) {
    // Size 13 lets 0 through as well as 1..12, so the next line has to refuse 0 along with the -1
    // of a bad value.
    const int h = index_in(a[0], 13), k = index_in(a[1], 13);
    // Houses 10 and 2 give cell 1002, houses 2 and 10 give cell 210: the order counts, and as K
    // stays below 100 no two pairs share a cell. A pair with no such house gives -1, which at
    // turns into Empty.
    return h < 1 || k < 1 ? -1 : 100 * h + k;
}

// Passes the number on unchecked. That is the difference between two terms on the same field: with
// -1 stored there, profession_significator reads -1, while sig goes through point_read and reads
// Empty.
Value number(double x) { return Value::number(x); }

// A planet-valued input: anything but a whole point 0..20 names no planet and
// reads Empty, which a term indexed by it takes as point 0 and a pair as no pair.
Value point_read(double x) { return index_in(x, 21) < 0 ? Value{} : Value::number(x); }

// A slot of a house's significator list; 0 is a slot no planet took.
Value list_slot(const Frame& f, Args a) {
    // House 0 is accepted here, unlike in house_pair, because the lists are indexed directly and
    // the test below refuses just negative results.
    const int h = index_in(a[0], 13);
    if (h < 0) return {};
    // The slot number is checked against the length of that house's own list, so a slot past its
    // end is Empty too.
    const Value v = at(f.s.profession.house_significator_lists[static_cast<std::size_t>(h)], a[1]);
    // A stored 0 must not leave here as a number, or a formula would take the unused slot for
    // point 0, the Ascendant. Values that are not numbers pass through as they are.
    return v.kind == Value::Number && v.n == 0 ? Value{} : v;
}

// Finds the house from the point's longitude and the natal cusps at each read, rather than taking
// the stored natal_planet_house. This is the scorer's house(P); the lord-of-action table has its
// own house term, which takes a longitude.
Value house_of_point(const Frame& f, double p) {
    const int i = index_in(p, 21);
    if (i < 0) return {};
    const int h = house_of_longitude(f.s.natal_cusps, f.s.natal_positions[static_cast<std::size_t>(i)]);
    // 0 from the lookup means no house was found and becomes Empty, so a comparison with a house
    // number cannot meet a false house 0.
    return h == 0 ? Value{} : number(h);
}

// Reads one column of a point's row of qualities. The point is checked against the number of rows,
// but the column is not, so callers must pass a valid one; the readers below pass the constants
// kHeat, kDryness, kMoisture and kCold.
Value quality(const Frame& f, double p, int column) {
    const int i = index_in(p, static_cast<int>(f.s.profession.planet_qualities.size()));
    return i < 0 ? Value{} : number(f.s.profession.planet_qualities[static_cast<std::size_t>(i)][column]);
}

// The sidereal signs are separate fields, not an array, so the point number is mapped to its field
// by hand. Points 1..7, Sun to Saturn, have one.
Value sidereal_sign(const Frame& f, double p) {
    const auto& n = f.s.natal;
    // Point 0 and the -1 of a bad index both land in the default branch and read Empty, as do the
    // points from 8 up, which index_in refuses.
    switch (index_in(p, 8)) {
        case 1: return number(n.sidereal_sign_sun);
        case 2: return number(n.sidereal_sign_moon);
        case 3: return number(n.sidereal_sign_mercury);
        case 4: return number(n.sidereal_sign_venus);
        case 5: return number(n.sidereal_sign_mars);
        case 6: return number(n.sidereal_sign_jupiter);
        case 7: return number(n.sidereal_sign_saturn);
        default: return {};
    }
}

// The karmic status of a point; 21 and 22 are the element and the cross that
// stand out in the cosmogram.
Value karmic(const Frame& f, double p) {
    // 21 and 22 are answered before the array is touched, so they never serve as subscripts of
    // karmic_status. The term K of the lord-of-action table reads the array directly and does not
    // have these two extra meanings.
    if (p == 21) return number(f.s.natal.dominant_element_code);
    if (p == 22) return number(f.s.natal.dominant_cross_code);
    return at(f.s.karmic_status, p);
}

// Turns the stored flag into -1 for set and 0 for clear. A formula must therefore compare with -1
// or with 0, not with 1, although other yes-or-no terms such as haslabel and inside_forward_arc
// give 1.
Value retrograde(const Frame& f, double p) {
    const int i = index_in(p, static_cast<int>(f.s.natal.retrograde_flags.size()));
    if (i < 0) return {};
    return number(f.s.natal.retrograde_flags[static_cast<std::size_t>(i)] ? -1 : 0);
}

// Keeps whatever the Var holds, with no check that it is a point from 0 to 20; point_read is the
// reader that makes that check.
Value planet(const Var& v) { return Value::of(v); }

// The aspect windows of the four arts pairs: a close contact, the sextile, the
// square, the trine and the opposition, with bounds that differ a little by pair.
Value aspect_window(const Frame& f, Args a) {
    // p and q are the pair, s1 and s2 the bounds of the square, t1 the lower bound of the trine
    // and o that of the opposition. The remaining bounds are the same for the four pairs and stand
    // in the test itself: 8 for the close contact, 52 and 68 for the sextile, 128 for the end of
    // the trine.
    struct Window {
        int p, q;
        double s1, s2, t1, o;
    };
    // Each row has the lower point first, as pair_cell requires; a row written the other way round
    // would find no separation in the matrix.
    static constexpr Window kWindows[] = {
        {2, 9, 82, 98, 112, 172}, {4, 9, 83, 97, 112, 172}, {2, 4, 82, 98, 111, 172}, {4, 5, 82, 98, 112, 171.9}};
    // The pair has to match in this order, so (9, 2) matches no row. At most one row fits, and its
    // answer is final.
    for (const Window& w : kWindows)
        if (a[0] == w.p && a[1] == w.q) {
            // The row has matched, so both points are whole, in range and in order, and pair_cell
            // gives a real cell here, not Empty.
            const double sep = num(pair_cell(f.s.natal.separation_matrix, a));
            // The bounds are strict, so a separation of exactly 8 or 52 is outside. A separation
            // of 97.5 gives 1 for the pair 2 and 9, whose square runs from 82 to 98, but 0 for 4
            // and 9, whose square ends at 97. A separation of 0 does not count as a close contact.
            return number((sep < 8 && sep != 0) || (52 < sep && sep < 68) || (w.s1 < sep && sep < w.s2) ||
                                  (w.t1 < sep && sep < 128) || sep > w.o
                              ? 1
                              : 0);
        }
    // A pair that is not in the table reads the number 0, not Empty, so it looks the same as a
    // listed pair without an aspect.
    return number(0);
}

// Readers that both notations have, under their own names.
Value read_profession_significance(const Frame& f, Args a) { return at(f.s.profession_significance, a[0]); }
// One function stands behind two names: aph in the scorer's table and A in the lord-of-action
// table. A change to any reader of this group therefore changes both notations.
Value read_aphetic_status(const Frame& f, Args a) { return at(f.s.aphetic_status, a[0]); }
Value read_benefic_points(const Frame& f, Args a) { return at(f.s.benefic_points, a[0]); }
Value read_malefic_points(const Frame& f, Args a) { return at(f.s.malefic_points, a[0]); }
Value read_supporting_sum(const Frame& f, Args a) { return at(f.s.natal.supporting_sum, a[0]); }
Value read_afflicting_sum(const Frame& f, Args a) { return at(f.s.natal.afflicting_sum, a[0]); }
Value read_essential_dignity_score(const Frame& f, Args a) { return at(f.s.natal.essential_dignity_score, a[0]); }
Value read_action_lord_score(const Frame& f, Args a) { return at(f.s.profession.action_lord_score, a[0]); }
Value read_major_aspect_count(const Frame& f, Args a) { return at(f.s.natal.major_aspect_count, a[0]); }
Value read_odd_harmonic_aspect_count(const Frame& f, Args a) { return at(f.s.natal.odd_harmonic_aspect_count, a[0]); }
Value read_even_harmonic_aspect_count(const Frame& f, Args a) { return at(f.s.natal.even_harmonic_aspect_count, a[0]); }
Value read_aspects_mc_sign(const Frame& f, Args a) { return at(f.s.natal.aspects_mc_sign, a[0]); }
Value read_retrograde_flags(const Frame& f, Args a) { return retrograde(f, a[0]); }
Value read_vedic_status_code(const Frame& f, Args a) { return at(f.s.vedic_status_code, a[0]); }
Value read_sign_of_point(const Frame& f, Args a) { return at(f.s.natal.sign_of_point, a[0]); }
Value read_planet_qualities_heat(const Frame& f, Args a) { return quality(f, a[0], kHeat); }
Value read_planet_qualities_dryness(const Frame& f, Args a) { return quality(f, a[0], kDryness); }
Value read_planet_qualities_moisture(const Frame& f, Args a) { return quality(f, a[0], kMoisture); }
Value read_planet_qualities_cold(const Frame& f, Args a) { return quality(f, a[0], kCold); }
Value read_natal_cusp_h_classic_ruler(const Frame& f, Args a) { return at(f.s.natal.natal_cusp_classic_ruler, a[0]); }
Value read_natal_cusp_h_ruler(const Frame& f, Args a) { return at(f.s.natal.natal_cusp_ruler, a[0]); }
Value read_vedic_house_lord(const Frame& f, Args a) { return at(f.s.natal.vedic_house_lord, a[0]); }
Value read_vedic_house_sign(const Frame& f, Args a) { return at(f.s.vedic.vedic_house_sign, a[0]); }
// The two houses are folded into one cell number first; a house outside 1..12 yields -1 and the
// read ends as Empty.
Value read_house_pair_contacts(const Frame& f, Args a) { return at(f.s.profession.house_pair_contacts, house_pair(a)); }
Value read_house_pair_score(const Frame& f, Args a) { return at(f.s.profession.house_pair_score, house_pair(a)); }
// Takes the cell number itself, not two houses: cell 1002 here is the cell that the scorer's label
// reaches with houses 10 and 2.
Value read_house_formula_labels(const Frame& f, Args a) { return at(f.s.profession.house_formula_labels, a[0]); }
Value read_career_honour_score(const Frame& f, Args) { return number(f.s.profession.career_honour_score); }
// The address of the session field, so the names career, hon and career_honour_score all write the
// same total, and a write through one shows at once in the others.
double* career_honour_score(Frame& f, Args) { return &f.s.profession.career_honour_score; }
Value read_anareta_planet(const Frame& f, Args) { return planet(f.s.natal.anareta_planet); }
Value read_birth_lord_planet(const Frame& f, Args) { return planet(f.s.natal.birth_lord_planet); }
// lord_of_action is read as a plain number, while the anareta and the birth lord are Var fields
// and go through planet, which keeps their own kind of value.
Value read_lord_of_action(const Frame& f, Args) { return number(f.s.profession.lord_of_action); }
Value read_cross_mutable_weight(const Frame& f, Args) { return number(f.s.natal.cross_mutable_weight); }
Value read_cross_cardinal_weight(const Frame& f, Args) { return number(f.s.natal.cross_cardinal_weight); }

// Makes a reader out of one expression over f and a. The lambda captures nothing, so it converts
// to a plain function pointer and the tables need no state; the void casts silence warnings where
// an expression uses just one of the two. A comma in the expression must stand inside round
// brackets, since square or curly ones do not stop the preprocessor from splitting the argument.
#define READ(expr) [](const Frame& f, Args a) -> Value { (void)f; (void)a; return expr; }
// Same scheme for writers, but the frame is not const and the expression must be an address of a
// double or null. The address has to point into the frame or the session, not at a temporary,
// because it is used after the lambda has returned.
#define REF(expr) [](Frame& f, Args a) -> double* { (void)f; (void)a; return expr; }

// Terms both notations write alike.
const Term kShared[] = {
    {"sig", 0, "profession_significator", READ(point_read(f.s.profession.profession_significator))},
    {"sig2", 0, "significator_ranks[2]", READ(point_read(f.s.profession.significator_ranks[2]))},
    {"sig3", 0, "significator_ranks[3]", READ(point_read(f.s.profession.significator_ranks[3]))},
    {"sig4", 0, "significator_ranks[4]", READ(point_read(f.s.profession.significator_ranks[4]))},
    {"alc", 0, "alcocoden_planet", READ(planet(f.s.natal.alcocoden_planet))},
    {"sep", 2, "separation_matrix", READ(pair_cell(f.s.natal.separation_matrix, a)), nullptr, true},
    {"aux", 1, "auxiliary_profession_score", READ(at(f.s.profession.auxiliary_profession_score, a[0]))},
    {"pos", 1, "natal_positions", READ(at(f.s.natal_positions, a[0]))},
    {"cusp", 1, "natal_cusps", READ(at(f.s.natal_cusps, a[0]))},
    {"alm", 1, "house_almuten", READ(at(f.s.natal.house_almuten, a[0]))},
    {"fire", 0, "element_fire_weight", READ(number(f.s.natal.element_fire_weight))},
    {"earth", 0, "element_earth_weight", READ(number(f.s.natal.element_earth_weight))},
    {"air", 0, "element_air_weight", READ(number(f.s.natal.element_air_weight))},
    {"water", 0, "element_water_weight", READ(number(f.s.natal.element_water_weight))},
    {"sex", 0, "person_sex", READ(number(f.s.person_sex))},
    // Session values written under their own names.
    {"house_search_result", 0, "house_search_result", READ(number(f.s.house_search_result)),
     REF(&f.s.house_search_result)},
    {"house_search_mode", 0, "house_search_mode", READ(number(f.s.house_search_mode)), REF(&f.s.house_search_mode)},
    {"current_point_index", 0, "current_point_index", READ(number(f.s.current_point_index)),
     REF(&f.s.current_point_index)},
    {"profession_rule_counter", 0, "profession_rule_counter", READ(number(f.s.profession.profession_rule_counter)),
     REF(&f.s.profession.profession_rule_counter)},
    {"career_honour_score", 0, "career_honour_score", READ(number(f.s.profession.career_honour_score)),
     REF(&f.s.profession.career_honour_score)},
    {"profession_significator", 0, "profession_significator", READ(number(f.s.profession.profession_significator))},
    {"natal_planet_house", 1, "natal_planet_house", READ(at(f.s.natal.natal_planet_house, a[0]))},
    {"exaltation_reception_partner", 1, "exaltation_reception_partner",
     READ(at(f.s.natal.exaltation_reception_partner, a[0]))},
    {"domicile_reception_partner", 1, "domicile_reception_partner",
     READ(at(f.s.natal.domicile_reception_partner, a[0]))},
    {"work_year", 0, "work_year", READ(number(f.s.work_year))},
    {"current_text", 0, "current_text", READ(Value::of(f.s.current_text))},
    {"modern_sign_ruler", 1, "modern_sign_ruler", READ(at(f.s.natal.modern_sign_ruler, a[0]))},
    {"life_score_wealth", 0, "life_score_wealth", READ(number(f.s.natal.life_score_wealth))},
    {"strong_planet_flags", 1, "strong_planet_flags", READ(at(f.s.profession.strong_planet_flags, a[0])),
     REF(ref_at(f.s.profession.strong_planet_flags, a[0]))},
    {"atmakaraka", 0, "atmakaraka", READ(number(f.s.vedic.atmakaraka))},
    {"fame_score", 0, "fame_score", READ(number(f.s.natal.fame_score))},
    {"anareta_ancient", 0, "anareta_ancient", READ(planet(f.s.natal.anareta_ancient))},
    {"sidereal_sign_sun", 0, "sidereal_sign_sun", READ(number(f.s.natal.sidereal_sign_sun))},
    {"sidereal_sign_moon", 0, "sidereal_sign_moon", READ(number(f.s.natal.sidereal_sign_moon))},
    {"sidereal_sign_mercury", 0, "sidereal_sign_mercury", READ(number(f.s.natal.sidereal_sign_mercury))},
    {"sidereal_sign_venus", 0, "sidereal_sign_venus", READ(number(f.s.natal.sidereal_sign_venus))},
    {"sidereal_sign_mars", 0, "sidereal_sign_mars", READ(number(f.s.natal.sidereal_sign_mars))},
    {"sidereal_sign_jupiter", 0, "sidereal_sign_jupiter", READ(number(f.s.natal.sidereal_sign_jupiter))},
    {"sidereal_sign_saturn", 0, "sidereal_sign_saturn", READ(number(f.s.natal.sidereal_sign_saturn))},
};

// The category scorers' terms.
const Term kScorer[] = {
    {"A", 0, "profession_points_accumulator", READ(number(f.s.profession.profession_points_accumulator)),
     REF(&f.s.profession.profession_points_accumulator)},
    {"B", 0, "the block's second accumulator", READ(number(f.B)), REF(&f.B)},
    {"act", 0, "lord_of_action", read_lord_of_action},
    {"ana", 0, "anareta_planet", read_anareta_planet},
    {"lord", 0, "birth_lord_planet", read_birth_lord_planet},
    {"asp", 2, "aspect_found_matrix", READ(pair_cell(f.s.natal.aspect_found_matrix, a)), nullptr, true},
    {"same", 2, "same_degree_matrix", READ(pair_cell(f.s.natal.same_degree_matrix, a)), nullptr, true},
    {"pairflag", 2, "aspect_kind_matrix", READ(pair_cell(f.s.natal.aspect_kind_matrix, a)), nullptr, true},
    {"label", 2, "house_formula_labels", READ(at(f.s.profession.house_formula_labels, house_pair(a)))},
    {"label[]", 1, "house_formula_labels", read_house_formula_labels},
    {"contacts", 2, "house_pair_contacts", read_house_pair_contacts},
    {"pairscore", 2, "house_pair_score", read_house_pair_score},
    {"list", 2, "house_significator_lists", list_slot},
    {"prof", 1, "profession_significance", read_profession_significance},
    {"aph", 1, "aphetic_status", read_aphetic_status},
    {"karm", 1, "karmic_status", READ(karmic(f, a[0]))},
    {"cosm", 1, "cosmic_status", READ(at(f.s.cosmic_status, a[0]))},
    {"ben", 1, "benefic_points", read_benefic_points},
    {"mal", 1, "malefic_points", read_malefic_points},
    {"ess", 1, "essential_dignity_score", read_essential_dignity_score},
    {"accd", 1, "accidental_dignity_score", READ(at(f.s.natal.accidental_dignity_score, a[0]))},
    {"sup", 1, "supporting_sum", read_supporting_sum},
    {"aff", 1, "afflicting_sum", read_afflicting_sum},
    {"odd", 1, "odd_harmonic_aspect_count", read_odd_harmonic_aspect_count},
    {"even", 1, "even_harmonic_aspect_count", read_even_harmonic_aspect_count},
    {"major", 1, "major_aspect_count", read_major_aspect_count},
    {"sign", 1, "sign_of_point", read_sign_of_point},
    {"house", 1, "house_of_longitude of pos(P)", READ(house_of_point(f, a[0]))},
    {"sid", 1, "sidereal_sign_sun ..", READ(sidereal_sign(f, a[0]))},
    {"vsign", 1, "vedic_house_sign", read_vedic_house_sign},
    {"vlord", 1, "vedic_house_lord", read_vedic_house_lord},
    {"hlc", 1, "house_lord_condition_score", READ(at(f.s.natal.house_lord_condition_score, a[0]))},
    {"almpt", 1, "almuten_of_point", READ(at(f.s.natal.almuten_of_point, a[0]))},
    {"ruler", 1, "natal_cusp<H>_ruler", read_natal_cusp_h_ruler},
    {"cruler", 1, "natal_cusp<H>_classic_ruler", read_natal_cusp_h_classic_ruler},
    {"state", 1, "planet_state", READ(at(f.s.planet_state, a[0]))},
    {"vstat", 1, "vedic_status_code", read_vedic_status_code},
    {"retro", 1, "retrograde_flags", read_retrograde_flags},
    {"peregrine", 1, "peregrine_flags", READ(at(f.s.natal.peregrine_flags, a[0]))},
    {"exrec", 1, "exaltation_reception_partner", READ(at(f.s.natal.exaltation_reception_partner, a[0]))},
    {"domrec", 1, "domicile_reception_partner", READ(at(f.s.natal.domicile_reception_partner, a[0]))},
    {"mcasp", 1, "aspects_mc_sign", read_aspects_mc_sign},
    {"stellium", 1, "stellium_weight_by_sign", READ(at(f.s.natal.stellium_weight_by_sign, a[0]))},
    {"heat", 1, "planet_qualities heat", read_planet_qualities_heat},
    {"dry", 1, "planet_qualities dryness", read_planet_qualities_dryness},
    {"moist", 1, "planet_qualities moisture", read_planet_qualities_moisture},
    {"cold", 1, "planet_qualities cold", read_planet_qualities_cold},
    {"cardinal", 0, "cross_cardinal_weight", read_cross_cardinal_weight},
    {"fixed", 0, "cross_fixed_weight", READ(number(f.s.natal.cross_fixed_weight))},
    {"mutable", 0, "cross_mutable_weight", read_cross_mutable_weight},
    {"yang", 0, "yang_dominance_count", READ(number(f.s.natal.yang_dominance_count))},
    {"yin", 0, "yin_dominance_count", READ(number(f.s.natal.yin_dominance_count))},
    {"balanced", 0, "balanced_dominance_count", READ(number(f.s.natal.balanced_dominance_count))},
    {"hemi_low", 0, "hemisphere_weight_0_180", READ(number(f.s.natal.hemisphere_weight_0_180))},
    {"hemi_high", 0, "hemisphere_weight_180_360", READ(number(f.s.natal.hemisphere_weight_180_360))},
    {"career", 0, "career_honour_score", read_career_honour_score, career_honour_score},
    {"action", 1, "action_lord_score", read_action_lord_score},
    {"rules", 0, "profession_rule_counter", READ(number(f.s.profession.profession_rule_counter)),
     REF(&f.s.profession.profession_rule_counter)},
    {"vbenasp", 1, "vedic_benefic_aspect_count", READ(at(f.s.vedic.vedic_benefic_aspect_count, a[0]))},
    {"wealth", 0, "life_score_wealth", READ(number(f.s.natal.life_score_wealth))},
    {"poverty", 0, "life_score_poverty", READ(number(f.s.natal.life_score_poverty))},
    {"year", 0, "work_year", READ(number(f.s.work_year))},
    {"aspwin", 2, "separation_matrix in the arts aspect windows", aspect_window, nullptr, true},
    {"haslabel", 2, "house_formula_labels not empty",
     READ(number(at(f.s.profession.house_formula_labels, house_pair(a)).kind == Value::Text ? 1 : 0))},
    {"combust", 1, "combust_flags", READ(at(f.s.vedic.combust_flags, a[0]))},
    // Two longitudes apart the short way round, 0..180, also across 0 Aries.
    {"short_separation", 2, "short_separation", READ(number(short_separation(a[0], a[1])))},
    // Whether a longitude lies strictly inside the forward arc between two others
    // (a house that spans 0 Aries included): 1 or 0.
    {"inside_forward_arc", 3, "inside_forward_arc", READ(number(inside_forward_arc(a[0], a[1], a[2]) ? 1 : 0))},
};

// The lord-of-action and strong-planet tables' terms.
const Term kActionLord[] = {
    {"S", 1, "profession_significance", read_profession_significance},
    {"A", 1, "aphetic_status", read_aphetic_status},
    {"K", 1, "karmic_status", READ(at(f.s.karmic_status, a[0]))},
    {"B", 1, "benefic_points", read_benefic_points},
    {"M", 1, "malefic_points", read_malefic_points},
    {"Sup", 1, "supporting_sum", read_supporting_sum},
    {"Aff", 1, "afflicting_sum", read_afflicting_sum},
    {"E", 1, "essential_dignity_score", read_essential_dignity_score},
    {"AL", 1, "action_lord_score", read_action_lord_score},
    {"MAC", 1, "major_aspect_count", read_major_aspect_count},
    {"OddA", 1, "odd_harmonic_aspect_count", read_odd_harmonic_aspect_count},
    {"EvenA", 1, "even_harmonic_aspect_count", read_even_harmonic_aspect_count},
    {"msa", 1, "aspects_mc_sign", read_aspects_mc_sign},
    {"ret", 1, "retrograde_flags", read_retrograde_flags},
    {"vst", 1, "vedic_status_code", read_vedic_status_code},
    {"sg", 1, "sign_of_point", read_sign_of_point},
    {"Heat", 1, "planet_qualities heat", read_planet_qualities_heat},
    {"Dry", 1, "planet_qualities dryness", read_planet_qualities_dryness},
    {"Moist", 1, "planet_qualities moisture", read_planet_qualities_moisture},
    {"Cold", 1, "planet_qualities cold", read_planet_qualities_cold},
    {"R", 1, "natal_cusp<h>_classic_ruler", read_natal_cusp_h_classic_ruler},
    {"Rm", 1, "natal_cusp<h>_ruler", read_natal_cusp_h_ruler},
    {"VL", 1, "vedic_house_lord", read_vedic_house_lord},
    {"VS", 1, "vedic_house_sign", read_vedic_house_sign},
    {"hs", 2, "house_significator_lists", list_slot},
    {"C", 2, "house_pair_contacts", read_house_pair_contacts},
    {"Sc", 2, "house_pair_score", read_house_pair_score},
    {"L", 1, "house_formula_labels", read_house_formula_labels},
    {"hon", 0, "career_honour_score", read_career_honour_score, career_honour_score},
    {"anar", 0, "anareta_planet", read_anareta_planet},
    {"blord", 0, "birth_lord_planet", read_birth_lord_planet},
    {"lord", 0, "lord_of_action", read_lord_of_action},
    {"dor", 0, "doryphory", READ(number(f.s.natal.doryphory))},
    {"sdor", 0, "septenary_doryphory", READ(number(f.s.natal.septenary_doryphory))},
    {"mut", 0, "cross_mutable_weight", read_cross_mutable_weight},
    {"card", 0, "cross_cardinal_weight", read_cross_cardinal_weight},
    {"house_search_longitude", 0, "the longitude of the next lookup", READ(number(f.house_search_longitude)),
     REF(&f.house_search_longitude)},
    {"planet_under_test", 0, "the planet of the next lookup (0: a plain lookup)", READ(number(f.planet_under_test)),
     REF(&f.planet_under_test)},
    {"house", 1, "house_of_longitude of a longitude",
     READ([&] {
         // The lookup result is needed twice, for the test and for the value, so a small lambda
         // called on the spot holds it inside the single expression READ accepts. The argument is
         // a longitude used as given, not a point number.
         const int h = house_of_longitude(f.s.natal_cusps, a[0]);
         // As in house_of_point, 0 stands for no house and is turned into Empty.
         return h == 0 ? Value{} : number(h);
     }())},
    // The Moon's nakshatra is stored by the nakshatra stage, which runs after the
    // profession tables: within a calculation they read it as 0.
    {"moon_nakshatra", 0, "moon_nakshatra", READ(number(f.s.vedic.moon_nakshatra))},
    {"tenth_house_planet", 0, "tenth_house_planet", READ(number(f.s.profession.tenth_house_planet))},
    // Two longitudes apart the short way round, 0..180, also across 0 Aries.
    {"short_separation", 2, "short_separation", READ(number(short_separation(a[0], a[1])))},
    // Whether a longitude lies strictly between a house's cusp and the next one,
    // also in the house that spans 0 Aries: 1 or 0.
    {"strictly_inside_house", 3, "strictly_inside_house",
     READ(number(strictly_inside_house(a[0], a[1], a[2]) ? 1 : 0))},
    // The professions by planet.
    {"Acc", 1, "accidental_dignity_score", READ(at(f.s.natal.accidental_dignity_score, a[0]))},
    // Whether a longitude lies strictly inside the forward arc between two others: 1 or 0.
    {"inside_forward_arc", 3, "inside_forward_arc", READ(number(inside_forward_arc(a[0], a[1], a[2]) ? 1 : 0))},
    {"planet_professions_given", 1, "strong_planet_flags", READ(at(f.s.profession.strong_planet_flags, a[0])),
     REF(ref_at(f.s.profession.strong_planet_flags, a[0]))},
    {"professions_given_flag", 0, "chart_state[kProfessionsGivenFlag]",
     READ(Value::of(f.s.chart_state[kProfessionsGivenFlag]))},
    // The Jaimini reading runs after the profession analysis: within a calculation
    // the profession tables read it as 0.
    {"atmakaraka", 0, "atmakaraka", READ(number(f.s.vedic.atmakaraka))},
    // Set only by a forecast or a rectification: 0 in a personal horoscope.
    {"person_age_years", 0, "person_age_years", READ(number(f.s.forecast.person_age_years))},
};

#undef READ
#undef REF

// The category counters under both spellings: C.lawyer and n_lawyer.
template <int K>
Value read_counter(const Frame& f, Args) {
    // K is a template argument, so each counter gets its own function and the table can hold a
    // plain pointer without storing an index. There is no check at run time; K comes from the
    // integer sequence in make_index, which stays below kCategoryCounterCount.
    return number(f.s.profession.category_counters[K]);
}
// Gives the same cell that read_counter reads, so adding to a counter under one spelling is seen
// under the other.
template <int K>
double* ref_counter(Frame& f, Args) {
    // The address lies inside the session's counter array and holds as long as that session does.
    return &f.s.profession.category_counters[K];
}

// Owns the spelled-out names together with the terms that use them. The terms keep pointers to the
// characters of these strings, so an object of this type must not be copied or moved after it is
// built: the new terms would still point into the old strings.
struct CounterTerms {
    std::array<std::string, kCategoryCounterCount> scorer_names, action_names;
    std::array<Term, kCategoryCounterCount> scorer, action;

    // Runs over all counters at compile time through the integer sequence. The names are filled in
    // completely before the terms are made, because c_str() must be taken from the finished
    // string; assigning to it later could leave the term with a dead pointer. For the word lawyer
    // this gives C.lawyer and n_lawyer, both on the same counter K.
    template <int... K>
    explicit CounterTerms(std::integer_sequence<int, K...>) {
        ((scorer_names[K] = std::string("C.") + kCategoryCounterWords[K],
          action_names[K] = std::string("n_") + kCategoryCounterWords[K]),
         ...);
        ((scorer[K] = Term{scorer_names[K].c_str(), 0, "category_counters", &read_counter<K>, &ref_counter<K>}), ...);
        ((action[K] = Term{action_names[K].c_str(), 0, "category_counters", &read_counter<K>, &ref_counter<K>}), ...);
    }
};

using Index = std::unordered_map<std::string_view, const Term*>;

// Builds the lookup for one notation: the shared terms first, then the notation's own table, then
// the counters. The map copies neither names nor terms, its keys are views and its values are
// pointers, so what goes in must live as long as the index.
Index make_index(Notation n) {
    // Static because both indexes point into it, and built once for the two of them. A local
    // object here would leave the counter names and terms dangling as soon as the function
    // returned.
    static const CounterTerms counters{std::make_integer_sequence<int, kCategoryCounterCount>{}};
    Index index;
    // The loop variable has to be a reference: &t must be the address of the table's own entry,
    // not of a copy that is gone after the pass. The same holds for the loops below.
    for (const Term& t : kShared) index.emplace(t.name, &t);
    if (n == Notation::Scorer) {
        // Assigning through the brackets replaces an entry of the same name, where emplace would
        // keep the old one. A notation's own term thus wins over a shared one.
        for (const Term& t : kScorer) index[t.name] = &t;
        for (const Term& t : counters.scorer) index[t.name] = &t;
    } else {
        // atmakaraka is in the shared table as well as in this one, and after this loop the name
        // leads to the entry here. The order of the loops decides that.
        for (const Term& t : kActionLord) index[t.name] = &t;
        for (const Term& t : counters.action) index[t.name] = &t;
    }
    return index;
}

}  // namespace

// Looks a name up in the table of its notation and gives null for an unknown one, which the caller
// must test. Names are matched exactly, capitals included: sup belongs to the scorer and Sup to
// the lord-of-action tables. The pointer stays valid, since the terms have static storage.
const Term* find_term(Notation n, std::string_view name) {
    // Both indexes are built on the first call, whichever notation it asks for; later calls just
    // search. The language guarantees that static locals are initialised once even when several
    // threads arrive together.
    static const Index scorer = make_index(Notation::Scorer);
    static const Index action = make_index(Notation::ActionLord);
    // Binding to a reference avoids copying a whole map on each lookup.
    const Index& index = n == Notation::Scorer ? scorer : action;
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

// Gives the number behind a point or house name, the same in both notations, so the first
// parameter is not used. Points and houses share one range of numbers: Pluto and X are both 10,
// and only the term that takes the value decides which is meant. No name stands for 17.
double constant_of(Notation, std::string_view name) {
    // Points by chart_point_index, houses by their Roman numerals.
    static const std::unordered_map<std::string_view, double> kConstants = {
        // clang-format off
        {"Asc", 0},       {"Sun", 1},     {"Moon", 2},    {"Mercury", 3}, {"Venus", 4},      {"Mars", 5},
        {"Jupiter", 6},   {"Saturn", 7},  {"Uranus", 8},  {"Neptune", 9}, {"Pluto", 10},     {"Chiron", 11},
        {"Node", 12},     {"SNode", 13},  {"Selena", 14}, {"Lilith", 15}, {"Proserpina", 16}, {"MC", 18},
        {"Fortune", 19},  {"Cross", 20},  {"I", 1},       {"II", 2},      {"III", 3},        {"IV", 4},
        {"V", 5},         {"VI", 6},      {"VII", 7},     {"VIII", 8},    {"IX", 9},         {"X", 10},
        {"XI", 11},       {"XII", 12},
        // clang-format on
    };
    const auto it = kConstants.find(name);
    // An unknown name gives -1, since 0 is already taken by Asc; a caller has to test for a
    // negative value, not for zero. Used as an index by mistake, -1 is refused by index_in.
    return it == kConstants.end() ? -1 : it->second;
}

}  // namespace notation::detail
