// The session of a rule row from its terms, the row's line looked up in the rule
// listing, and the runs that hold it: see rule_witnesses.h.
#include "forecast/rule_witnesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

#include "chart/points.h"
#include "chart/signs.h"
#include "common/text.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"
#include "report/report_files.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace rule_witness {
namespace {

// --- The values a rule reads, by the names the rules give them ------------------------

// A value of the session as the rules read it: a number (held as a double, a Var or
// a flag) or a state word.
using Place = std::variant<double*, Var*, bool*, std::string*>;

// A flag reads as 1 or 0, and a state word has no numeric reading, so it yields 0.
double read(const Place& p) {
    if (auto d = std::get_if<double*>(&p)) return **d;
    if (auto v = std::get_if<Var*>(&p)) return (*v)->num();
    if (auto b = std::get_if<bool*>(&p)) return **b ? 1 : 0;
    return 0;
}
// A place that holds a word is left untouched, because words go through the string overload of
// set. A flag becomes true for any nonzero number, so 0.5 written to a flag reads back as 1.
void write(const Place& p, double x) {
    if (auto d = std::get_if<double*>(&p)) **d = x;
    else if (auto v = std::get_if<Var*>(&p)) **v = x;
    else if (auto b = std::get_if<bool*>(&p)) **b = x != 0;
}

using ByPoint = Place (*)(Session&, int);
using Whole = Place (*)(Session&);

// The lambda captures nothing, which is what lets it convert to the plain function pointer
// ByPoint. The expression is evaluated at each lookup against the session passed in, and the type
// of its address picks the alternative of Place, so a field of a type that Place does not list
// will not compile here.
#define BY_POINT(name, expr)                                     \
    {                                                            \
        name, [](Session& s, int p) -> Place { return &(expr); } \
    }
// The keys view string literals, so they stay valid as long as the static map. The accessors index
// without a check and rely on value_of to limit p to 0..20 first. Whether p is a point or a cusp
// number depends on the name: SP(Sun) takes a point, R(7) a cusp.
const std::unordered_map<std::string_view, ByPoint>& by_point() {
    // clang-format off
    static const std::unordered_map<std::string_view, ByPoint> m = {
        BY_POINT("SS", s.forecast.solar_to_natal_state[p]),
        BY_POINT("SA", s.forecast.solar_to_natal_affliction_sum[p]),
        BY_POINT("SU", s.forecast.solar_to_natal_support_sum[p]),
        BY_POINT("SPM", s.forecast.solar_phenomenal_aspects_minus[p]),
        BY_POINT("SPP", s.forecast.solar_phenomenal_aspects_plus[p]),
        BY_POINT("SEM", s.forecast.solar_everyday_aspects_minus[p]),
        BY_POINT("TS", s.forecast.transit_to_natal_state[p]),
        BY_POINT("TA", s.forecast.transit_to_natal_affliction_sum[p]),
        BY_POINT("TU", s.forecast.transit_to_natal_support_sum[p]),
        BY_POINT("TT", s.forecast.transit_tense_points[p]),
        BY_POINT("TH", s.forecast.transit_harmonious_points[p]),
        BY_POINT("TMN", s.forecast.transit_to_natal_minor_tense[p]),
        BY_POINT("TAF", s.forecast.transit_affliction_sum[p]),
        BY_POINT("TSU", s.forecast.transit_support_sum[p]),
        BY_POINT("TMS", s.forecast.transit_minor_tense_strength[p]),
        BY_POINT("TPS", s.forecast.transit_planet_state[p]),
        BY_POINT("SPS", s.forecast.solar_point_state[p]),
        BY_POINT("SAF", s.forecast.solar_affliction_sum[p]),
        BY_POINT("SSU", s.forecast.solar_support_sum[p]),
        BY_POINT("STS", s.forecast.solar_tense_strength_plain[p]),
        BY_POINT("SCS", s.forecast.solar_conjunction_strength[p]),
        BY_POINT("SMS", s.forecast.solar_minor_tense_strength[p]),
        BY_POINT("SMH", s.forecast.solar_minor_harmonious_strength[p]),
        BY_POINT("SK", s.forecast.solar_karmic_status[p]),
        BY_POINT("SAP", s.forecast.solar_aphetic_status[p]),
        BY_POINT("NS", s.planet_state[p]),
        BY_POINT("NK", s.karmic_status[p]),
        BY_POINT("NA", s.aphetic_status[p]),
        BY_POINT("NAF", s.natal.afflicting_sum[p]),
        BY_POINT("NSU", s.natal.supporting_sum[p]),
        BY_POINT("NEP", s.natal.everyday_aspects_plus[p]),
        BY_POINT("NPM", s.natal.phenomenal_aspects_minus[p]),
        BY_POINT("EDS", s.natal.essential_dignity_score[p]),
        BY_POINT("MAL", s.malefic_points[p]),
        BY_POINT("cosmic_status", s.cosmic_status[p]),
        BY_POINT("benefic_points", s.benefic_points[p]),
        BY_POINT("profession_significance", s.profession_significance[p]),
        BY_POINT("vedic_status_code", s.vedic_status_code[p]),
        BY_POINT("element_of_body", s.natal.element_of_body[p]),
        BY_POINT("everyday_aspects_minus", s.natal.everyday_aspects_minus[p]),
        BY_POINT("transit_to_natal_minor_harmonious", s.forecast.transit_to_natal_minor_harmonious[p]),
        BY_POINT("major_aspect_count", s.natal.major_aspect_count[p]),
        BY_POINT("accidental_dignity_score", s.natal.accidental_dignity_score[p]),
        BY_POINT("retrograde_flags", s.natal.retrograde_flags[p]),
        BY_POINT("SP", s.solar_positions[p]),
        BY_POINT("TP", s.transit_positions[p]),
        BY_POINT("natal_positions", s.natal_positions[p]),
        // By cusp number.
        BY_POINT("R", s.natal.natal_cusp_ruler[p]),
        BY_POINT("CR", s.natal.natal_cusp_classic_ruler[p]),
        BY_POINT("SR", s.forecast.solar_cusp_ruler[p]),
        BY_POINT("vedic_house_lord", s.natal.vedic_house_lord[p]),
        BY_POINT("natal_cusps", s.natal_cusps[p]),
        BY_POINT("solar_cusps", s.solar_cusps[p]),
    };
    // clang-format on
    return m;
}
#undef BY_POINT

// The counterpart of BY_POINT for names written without parentheses. The expression may still hold
// a fixed index, as cs85 does with chart_state[kForecastPass].
#define WHOLE(name, expr)                                 \
    {                                                     \
        name, [](Session& s) -> Place { return &(expr); } \
    }
// The entries that hold a point's number can be compared with a point name: in AN==Mars the right
// side is turned into kMars by parse_term, and the comparison is then an ordinary numeric one.
const std::unordered_map<std::string_view, Whole>& whole() {
    // clang-format off
    static const std::unordered_map<std::string_view, Whole> m = {
        WHOLE("SNAT", s.forecast.solar_to_natal_affliction_total),
        WHOLE("SNST", s.forecast.solar_to_natal_support_total),
        WHOLE("TNAT", s.forecast.transit_to_natal_affliction_total),
        WHOLE("TNST", s.forecast.transit_to_natal_support_total),
        WHOLE("TAT", s.forecast.transit_affliction_total),
        WHOLE("TST", s.forecast.transit_support_total),
        WHOLE("SAT", s.forecast.solar_affliction_total),
        WHOLE("SST", s.forecast.solar_support_total),
        WHOLE("NSUT", s.natal.supporting_total),
        WHOLE("NAFT", s.natal.afflicting_total),
        WHOLE("fame", s.natal.fame_score),
        WHOLE("LSM", s.natal.life_score_marriage),
        WHOLE("fire", s.natal.element_fire_weight),
        WHOLE("water", s.natal.element_water_weight),
        WHOLE("age", s.forecast.person_age_years),
        WHOLE("sex", s.person_sex),
        WHOLE("btu", s.birth_time_unknown),
        WHOLE("cs85", s.chart_state[kForecastPass]),
        WHOLE("fm", s.forecast_mode),
        WHOLE("birth_time_accuracy", s.chart_state[kBirthTimeAccuracy]),
        WHOLE("life_score_marriage_troubles", s.natal.life_score_marriage_troubles),
        WHOLE("life_score_children", s.natal.life_score_children),
        WHOLE("life_score_children_troubles", s.natal.life_score_children_troubles),
        WHOLE("life_score_wealth", s.natal.life_score_wealth),
        WHOLE("life_score_poverty", s.natal.life_score_poverty),
        WHOLE("element_earth_weight", s.natal.element_earth_weight),
        WHOLE("element_air_weight", s.natal.element_air_weight),
        WHOLE("cross_fixed_weight", s.natal.cross_fixed_weight),
        WHOLE("cross_mutable_weight", s.natal.cross_mutable_weight),
        WHOLE("cross_cardinal_weight", s.natal.cross_cardinal_weight),
        WHOLE("health_score", s.natal.health_score),
        WHOLE("illness_score", s.natal.illness_score),
        WHOLE("solar_fire_total", s.forecast.solar_fire_total),
        WHOLE("solar_earth_total", s.forecast.solar_earth_total),
        WHOLE("solar_water_total", s.forecast.solar_water_total),
        WHOLE("solar_yang_emphasis_count", s.forecast.solar_yang_emphasis_count),
        WHOLE("solar_yin_emphasis_count", s.forecast.solar_yin_emphasis_count),
        WHOLE("balanced_dominance_count", s.natal.balanced_dominance_count),
        WHOLE("yin_dominance_count", s.natal.yin_dominance_count),
        WHOLE("harmonic_yang_total", s.natal.harmonic_yang_total),
        WHOLE("harmonic_yin_total", s.natal.harmonic_yin_total),
        WHOLE("career_honour_score", s.profession.career_honour_score),
        WHOLE("profession_significator", s.profession.profession_significator),
        WHOLE("category_counter_creative", s.profession.category_counters[::category_counter_creative]),
        // Points held as numbers.
        WHOLE("AN", s.natal.anareta_planet),
        WHOLE("SAN", s.forecast.solar_anareta),
        WHOLE("anareta_ancient", s.natal.anareta_ancient),
        WHOLE("alcocoden_planet", s.natal.alcocoden_planet),
        WHOLE("solar_alcocoden", s.forecast.solar_alcocoden),
        WHOLE("birth_lord_planet", s.natal.birth_lord_planet),
    };
    // clang-format on
    return m;
}
#undef WHOLE

// These names serve in two positions: as arguments inside parentheses and as the right side of a
// term. The match is on the whole name and is case-sensitive.
const std::map<std::string_view, int>& point_names() {
    // clang-format off
    static const std::map<std::string_view, int> m = {
        {"Asc", kAscendant}, {"Sun", kSun}, {"Moon", kMoon}, {"Mercury", kMercury}, {"Venus", kVenus},
        {"Mars", kMars}, {"Jupiter", kJupiter}, {"Saturn", kSaturn}, {"Uranus", kUranus}, {"Neptune", kNeptune},
        {"Pluto", kPluto}, {"Chiron", kChiron}, {"NorthNode", kNorthNode}, {"SouthNode", kSouthNode},
        {"Selena", kSelena}, {"Lilith", kLilith}, {"Proserpina", kProserpina}, {"MC", kMC},
        {"Fortune", kPartOfFortune}, {"CrossOfFate", kCrossOfFate}};
    return m;
}

// A point name wins; any other text goes through atoi, which takes the leading integer and gives 0
// when there is none.
int point_or_number(std::string_view t) {
    const auto it = point_names().find(t);
    return it != point_names().end() ? it->second : std::atoi(std::string(t).c_str());
}

// A value a term names: its place, whether it is the sign of that place, and the
// slot 13 that repeats cusp I of a chart.
struct Value {
    // The null pointer marks a Value that has no place yet. It remains in Term::other when the
    // term is not a relation, so check Term::relation before reading that field.
    Place place = static_cast<double*>(nullptr);
    bool sign = false;
    // Null except for cusp 1 of the natal or solar chart. The two slots describe the same cusp, so
    // a write to one without the other would leave the chart inconsistent.
    double* twin = nullptr;
    bool word() const { return std::holds_alternative<std::string*>(place); }
};

// Resolves a name to an address inside the session and changes nothing there, so the session must
// outlive the result. The forms are tried in the order sign(), two-point tables, by_point, whole.
// SSM(Sun,Moon) splits into the name SSM and the arguments kSun and kMoon. An unknown name or a
// wrong number of arguments throws std::invalid_argument, which Bench::expect reports as a test
// failure.
Value value_of(Session& s, std::string_view text) {
    if (text.substr(0, 5) == "sign(") {
        // The 6 is the five characters of "sign(" plus the closing parenthesis. For sign(SP(Sun)),
        // 13 characters long, this takes 7 from offset 5 and leaves SP(Sun). The recursion keeps
        // the inner value's place and twin, so the sign of cusp 1 also updates slot 13.
        Value v = value_of(s, text.substr(5, text.size() - 6));
        v.sign = true;
        return v;
    }
    // clang-format on
    const std::size_t open = text.find('(');
    const std::string_view name = text.substr(0, open);
    std::vector<int> args;
    if (open != std::string_view::npos) {
        std::string_view inside = text.substr(open + 1, text.size() - open - 2);
        while (!inside.empty()) {
            const std::size_t comma = inside.find(',');
            args.push_back(point_or_number(inside.substr(0, comma)));
            inside = comma == std::string_view::npos ? std::string_view() : inside.substr(comma + 1);
        }
    }
    Value v;
    // SSM and SNS are indexed by the two points in the order written, while sep is a single-index
    // table whose cell comes from point_pair_cell.
    if (name == "SSM" || name == "SNS" || name == "sep") {
        if (args.size() != 2) throw std::invalid_argument("two points: " + std::string(text));
        if (name == "SSM") v.place = &s.forecast.solar_separation_matrix[args[0]][args[1]];
        else if (name == "SNS") v.place = &s.forecast.solar_natal_separation_table[args[0]][args[1]];
        else v.place = &s.natal.separation_matrix[point_pair_cell(args[0], args[1])];
        return v;
    }
    if (const auto it = by_point().find(name); it != by_point().end()) {
        // The range must be checked before the accessor runs, since the accessor forms an address
        // from the index straight away.
        if (args.size() != 1 || args[0] < 0 || args[0] > 20) throw std::invalid_argument("one point: " + std::string(text));
        v.place = it->second(s, args[0]);
        if (name == "natal_cusps" && args[0] == 1) v.twin = &s.natal_cusps[13];
        if (name == "solar_cusps" && args[0] == 1) v.twin = &s.solar_cusps[13];
        return v;
    }
    if (const auto it = whole().find(name); it != whole().end()) {
        v.place = it->second(s);
        return v;
    }
    throw std::invalid_argument("no such value: " + std::string(text));
}

// Gives the value in the units its term is written in: a sign number for sign(...), the stored
// number otherwise.
double number(const Value& v) {
    const double x = read(v.place);
    return v.sign ? sign_of(x) : x;
}
void set(const Value& v, double x) {
    // A sign number is stored as the longitude at the middle of that sign: sign 1 becomes 15
    // degrees and sign 4 becomes 105. This keeps a whole sign number well away from either
    // boundary when sign_of converts it back.
    const double stored = v.sign ? (x - 1) * 30 + 15 : x;
    write(v.place, stored);
    if (v.twin != nullptr) *v.twin = stored;
}
// std::get throws std::bad_variant_access if the place holds a number, so callers test
// Value::word() before choosing this overload.
void set(const Value& v, const std::string& w) { *std::get<std::string*>(v.place) = w; }

// --- Terms ----------------------------------------------------------------------------

enum class Op { Set,
                Gt,
                Lt,
                Ge,
                Le,
                Eq,
                Ne };

// One condition or assignment of a row. Which right-hand fields count depends on the term: other
// for a relation, word when the place holds a state word, bound and half for a plain number.
struct Term {
    std::string text;  // as written
    std::string left;  // the value's name
    Op op = Op::Set;
    // Whether the row is also run with this term failing. It is cleared for a term in square
    // brackets and for an assignment, which has no other side.
    bool turned = true;
    Value value;
    // The right side: another value (a relation), a state word, or a number with
    // half a unit of its last digit.
    bool relation = false;
    Value other;
    std::string word;
    double bound = 0, half = 0.5;

    // The comparison is exact, with no tolerance. That works because number_on returns the bound
    // itself, or a value clearly off it.
    bool holds(double x) const {
        switch (op) {
            case Op::Gt: return x > bound;
            case Op::Lt: return x < bound;
            case Op::Ge: return x >= bound;
            case Op::Le: return x <= bound;
            case Op::Eq: return x == bound;
            case Op::Ne: return x != bound;
            case Op::Set: return true;
        }
        return true;
    }
    // For words, any operator but == acts as !=. The two booleans are compared, so with != the
    // result is true exactly when w differs from word.
    bool holds(const std::string& w) const { return (op == Op::Eq) == (w == word); }

    // The number or word just on the side where the term holds, or just on the other.
    double number_on(bool holding) const {
        // Strict comparisons have to step off the bound: >2.5 gives 2.55 and <3 gives 2.5. For !=
        // the value is 0, or 1 when the bound is itself 0. The operators >=, <= and == hold on the
        // bound.
        if (holding) {
            switch (op) {
                case Op::Gt: return bound + half;
                case Op::Lt: return bound - half;
                case Op::Ne: return bound != 0 ? 0 : 1;
                default: return bound;
            }
        }
        switch (op) {
            // Here the inclusive comparisons step off instead: >=2.5 gives 2.45 and <=3 gives 3.5.
            case Op::Ge: return bound - half;
            case Op::Le: return bound + half;
            // An equality moves to the neighbouring whole number, down from 1 upwards and up below
            // that, so 5 becomes 4 and 0 becomes 1 rather than -1. For sex, 3 - bound swaps 1 and
            // 2, so the other side is again one of those two codes.
            case Op::Eq: return left == "sex" ? 3 - bound : bound >= 1 ? bound - 1
                                                                       : bound + 1;
            // The operators >, < and != already fail on the bound itself, so no step is needed.
            default: return bound;
        }
    }
    // DOB and POR are each other's opposite: a term requiring one is turned by storing the other.
    std::string word_on(bool holding) const {
        if (op == Op::Eq) return holding ? word : word == "DOB" ? "POR"
                                              : word == "POR"   ? "DOB"
                                                                : "";
        return holding ? "" : word;
    }
};

// Splits a term into left side, operator and right side, and resolves the names against the
// session. TS(Sun)>=2.5 gives left TS(Sun), Op::Ge, bound 2.5 and half 0.05. The text must not be
// empty, which the whitespace splitting in plan ensures.
Term parse_term(Session& s, std::string t) {
    Term term;
    term.text = t;
    if (t.front() == '[' && t.back() == ']') {
        // The brackets mean the term takes part in setting up the session but is not tried on its
        // other side. Term::text keeps them, while the parsing below works without them.
        term.turned = false;
        t = t.substr(1, t.size() - 2);
    }
    // The two-character operators must stand before the one-character ones, because the first
    // match wins. With > ahead of >=, the term age>=20 would be split into > and a right side of
    // =20.
    static const std::pair<const char*, Op> ops[] = {{">=", Op::Ge}, {"<=", Op::Le}, {"==", Op::Eq}, {"!=", Op::Ne}, {">", Op::Gt}, {"<", Op::Lt}, {"=", Op::Set}};
    // The operator outside the parentheses of the names.
    int depth = 0;
    std::size_t at = std::string::npos, len = 0;
    for (std::size_t i = 0; i < t.size() && at == std::string::npos; ++i) {
        depth += t[i] == '(' ? 1 : t[i] == ')' ? -1
                                               : 0;
        if (depth != 0) continue;
        for (const auto& [sym, op] : ops)
            if (t.compare(i, std::char_traits<char>::length(sym), sym) == 0) {
                at = i;
                len = std::char_traits<char>::length(sym);
                term.op = op;
                break;
            }
    }
    if (at == std::string::npos) throw std::invalid_argument("no operator in " + t);
    term.left = t.substr(0, at);
    const std::string right = t.substr(at + len);
    term.value = value_of(s, term.left);
    if (term.op == Op::Set) term.turned = false;
    // The emptiness test has to come first, since the next branch calls right.front(), which is
    // undefined on an empty string. A state word missing from this list would be taken for the
    // name of another value, and value_of would throw on it.
    if (right.empty() || right == "DOB" || right == "POR" || right == "BL" || right == "PAG" || right == "PAG-") {
        term.word = right;
    } else if (point_names().count(right) || right.front() == '-' || std::isdigit(static_cast<unsigned char>(right.front()))) {
        term.bound = point_or_number(right);
        if (!point_names().count(right)) {
            // point_or_number stops at the decimal point, so a literal number is read again in
            // full: 2.5 would otherwise remain 2.
            term.bound = std::atof(right.c_str());
            // Half a unit of the last written digit: 2.5 has one decimal, so half becomes 0.05,
            // and 2.25 gives 0.005. Without a decimal point the default of 0.5 stays. Writing a
            // bound with more digits therefore makes the test probe closer to it.
            const std::size_t dot = right.find('.');
            if (dot != std::string::npos) term.half = 0.5 * std::pow(10.0, -static_cast<double>(right.size() - dot - 1));
        }
    } else {
        term.relation = true;
        term.other = value_of(s, right);
    }
    return term;
}

// A row's terms, and the values that put its session up: the values set, then
// for each value that terms bound the first of their values on which all of them
// hold.
struct Plan {
    std::vector<Term> terms;
    // Applied in order, so a later entry for the same place wins. plan relies on this: values kept
    // for relations come first, then assignments, then bounded values.
    std::vector<std::pair<Value, double>> numbers;
    std::vector<std::pair<Value, std::string>> words;
};

// Only reads the session; set_up does the writing. The values kept for relations are read here, so
// the session must already have been cleared of the previous row. Throws std::invalid_argument if
// a term cannot be parsed or no candidate fits.
Plan plan(Session& s, const std::string& text) {
    Plan p;
    std::istringstream in(text);
    std::string t;
    while (in >> t) p.terms.push_back(parse_term(s, t));
    // A value that only a comparison with another value names keeps what it holds
    // now, also after a run on which that comparison was turned.
    for (const Term& t : p.terms)
        if (t.relation && !t.value.word()) p.numbers.emplace_back(t.value, read(t.value.place));
    // Terms are grouped by the text on their left side, so several conditions on one value are
    // solved together. The pointers into p.terms stay valid because every term has been parsed by
    // now and the vector no longer grows.
    std::map<std::string, std::vector<const Term*>> bounded;
    for (const Term& t : p.terms) {
        if (t.op == Op::Set) {
            if (t.value.word()) p.words.emplace_back(t.value, t.word);
            else p.numbers.emplace_back(t.value, t.bound);
        } else if (!t.relation) {
            bounded[t.left].push_back(&t);
        }
    }
    for (const auto& [name, ts] : bounded) {
        bool found = false;
        // Each term offers one candidate, and the first that satisfies the whole group is taken.
        // For age>20 age<40 the first term offers 20.5, which passes both. Values other than these
        // candidates are not searched, so a group can be rejected although some other number would
        // satisfy it.
        for (const Term* t : ts) {
            if (t->value.word()) {
                const std::string w = t->word_on(true);
                if (std::all_of(ts.begin(), ts.end(), [&](const Term* u) { return u->holds(w); })) {
                    p.words.emplace_back(t->value, w);
                    found = true;
                }
            } else {
                const double x = t->number_on(true);
                if (std::all_of(ts.begin(), ts.end(), [&](const Term* u) { return u->holds(x); })) {
                    p.numbers.emplace_back(t->value, x);
                    found = true;
                }
            }
            if (found) break;
        }
        if (!found) throw std::invalid_argument("no value holds every term of " + name);
    }
    return p;
}

// Sets the row's session up, with term `turned` (an index, or -1 for none) on its
// other side.
void set_up(const Plan& p, int turned) {
    // The base values go in first, so that the turned term below overwrites its own value and the
    // remaining terms keep theirs.
    for (const auto& [v, x] : p.numbers) set(v, x);
    for (const auto& [v, w] : p.words) set(v, w);
    if (turned < 0) return;
    const Term& t = p.terms[turned];
    if (t.relation) {
        // Read after the base values are in place, because the right side may itself have been set
        // by this plan. With 2 on the right, >= is turned with 1.5, <= with 2.5 and == with 3; the
        // operators >, < and != fail once both sides are equal.
        const double other = number(t.other);
        set(t.value, t.op == Op::Ge ? other - 0.5 : t.op == Op::Le ? other + 0.5
                                                : t.op == Op::Eq   ? other + 1
                                                                   : other);
    } else if (t.value.word()) {
        set(t.value, t.word_on(false));
    } else {
        set(t.value, t.number_on(false));
    }
}

// Puts the values a plan set back to what a fresh calculation holds (the cusps of
// both charts 30 degrees apart from 0 Aries).
void clear(Session& s, const Plan& p) {
    // The right side of a relation needs no reset, since a plan only reads it through that term.
    for (const Term& t : p.terms) {
        if (t.value.word()) {
            set(t.value, std::string());
            continue;
        }
        // Writes to the place directly instead of through set, which would treat 0 as a sign
        // number for a sign(...) value and store -15 degrees.
        write(t.value.place, 0);
        if (t.value.twin != nullptr) *t.value.twin = 0;
    }
    // Must follow the loop above, which zeroes any cusp a term named. The cusps run from 0 for the
    // first to 330 for the twelfth, and slot 13 repeats the first. With an empty plan this is all
    // that clear does.
    for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = s.solar_cusps[h] = 30.0 * (h - 1);
    s.natal_cusps[13] = s.solar_cusps[13] = 0;
}

// --- The row's line -------------------------------------------------------------------

struct Line {
    std::string man, woman;
};

// The first call indexes the listing by routine, case value and row id; later calls only search
// it. If a key occurs twice, the later row replaces the earlier one. A row without a woman's text
// uses the same text for both. The pointer stays valid because the map is static and does not
// change afterwards; null means there is no such row.
const Line* line_of(const std::string& routine, double value, const std::string& id) {
    static const std::map<std::tuple<std::string, double, std::string>, Line> lines = [] {
        std::map<std::tuple<std::string, double, std::string>, Line> m;
        for (const rules::ListedRow& r : rules::listing())
            if (!r.id.empty() && r.to != nullptr)
                m[{r.routine, r.case_value, r.id}] = {r.text, r.text_woman.empty() ? r.text : r.text_woman};
        return m;
    }();
    const auto it = lines.find({routine, value, id});
    return it == lines.end() ? nullptr : &it->second;
}

// Binary mode keeps the CR LF pairs as they are on disk, which the search for a whole line depends
// on. A file that cannot be opened yields an empty string.
std::string bytes_from(const std::filesystem::path& path) {
    std::string out;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

// Holds one session that all rows of a table share. For each row, expect clears the values of the
// row before, plans the new ones, and calls writes once as planned and once more for each term
// that can be turned.
class Bench {
public:
    // The empty plan resets no terms but lays out the cusps, so the first row starts from the same
    // charts as the later ones.
    explicit Bench(const Table& t) : table_(t) { clear(s_, Plan{}); }

    // Whether one run on the row's session (term `turned` on its other side) wrote
    // the line `want` (CR LF before and after it). Each run is a calculation's run
    // of its own that is looked at and dropped, so the folder stays empty and a
    // run's staged files hold its own lines alone.
    bool writes(const Row& row, const Plan& p, int turned, const std::string& man, const std::string& woman) {
        // Every run of a row sets the same values; what a run leaves beside them (the
        // channels' last lines, a score raised on entry, a mark kept for later rows,
        // the house found) is put back.
        s_.report = ReportState{};
        // As after the lines of the stages before: a channel's first line, an empty
        // one too, differs from the line its channel remembers.
        for (Var* last : {&s_.report.last_line_channel_1, &s_.report.last_line_channel_2,
                          &s_.report.last_line_channel_6, &s_.report.last_line_channel_7,
                          &s_.report.last_line_channel_9})
            *last = "(a line of an earlier stage)";
        s_.current_text = Var();
        // These resets have to come before set_up. A row may name one of these fields itself, as
        // STS(Saturn) does, and its value would be lost if the reset came afterwards.
        s_.forecast.solar_tense_strength_plain[kSaturn] = 0;
        s_.forecast.solar_cusp_houses.solar_mc_goal_mark.clear();
        s_.forecast.solar_return_texts = SolarReturnTextsState{};
        s_.form.Label69.caption.clear();
        set_up(p, turned);
        // Chosen after set_up because a term may set the sex. When a row with sex==1 is turned,
        // the sex becomes 2 and the woman's line is the one searched for.
        const std::string& want = s_.person_sex == 2 ? woman : man;
        ReportRun run(s_);
        table_.run(s_, row.value);
        // The lines must reach the staged files before the folder is read below. The files are
        // also read while run is still in scope, since it ends with this method.
        flush_report_files(s_);
        bool found = false;
        std::error_code none;
        // With an error code, a staging folder that cannot be opened gives an end iterator instead
        // of an exception. The loop is then skipped and the line counts as not written.
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path() / kRunStagingFolder, none)) {
            if (!entry.is_regular_file() || entry.path().filename() == kRunCommitList) continue;
            // A line is looked for with CR LF on both sides: the first one too.
            found = found || ("\r\n" + bytes_from(entry.path())).find(want) != std::string::npos;
        }
        return found;
    }

    void expect(const Row& row) {
        const std::string where = std::string(table_.routine) + " case " + std::to_string(row.value) + " row " +
                                  row.id + " [" + row.terms + "]";
        const Line* line = line_of(table_.routine, row.value, row.id);
        // last_ is left as it was, so the next row still clears the values of the last row that
        // was planned.
        if (line == nullptr) {
            ADD_FAILURE() << where << ": no such text row";
            return;
        }
        // The search compares raw bytes, so the listing's text is first converted to Windows-1251.
        // The CR LF on both sides makes the match cover a complete line, not a fragment of a
        // longer one.
        const std::string man = "\r\n" + text::to_cp1251(line->man) + "\r\n";
        const std::string woman = "\r\n" + text::to_cp1251(line->woman) + "\r\n";
        // Comes before plan, which records the current values for relations; otherwise it would
        // pick up what the previous row left behind.
        clear(s_, last_);
        try {
            last_ = plan(s_, row.terms);
        } catch (const std::exception& e) {
            // The assignment did not happen, so last_ still describes the previous row, whose
            // values are already cleared. Emptying it leaves nothing for the next row to put back.
            last_ = Plan{};
            ADD_FAILURE() << where << ": " << e.what();
            return;
        }
        // The planned session must produce the line before any term is turned. If it did not, the
        // line's absence in the turned runs would say nothing about the terms.
        if (!writes(row, last_, -1, man, woman)) {
            ADD_FAILURE() << where << ": its line is not written";
            return;
        }
        // One term is turned per run while the others hold, so a line that still appears points to
        // that single term. A row with four conditions, one of them in brackets, takes four runs:
        // one as planned and three turned. A failure does not stop the loop.
        for (int i = 0; i < static_cast<int>(last_.terms.size()); ++i)
            if (last_.terms[i].turned && writes(row, last_, i, man, woman))
                ADD_FAILURE() << where << ": its line is still written with " << last_.terms[i].text << " turned";
    }

private:
    // Held by reference, so the table must outlive the bench.
    const Table& table_;
    TempFolder folder_;
    ScriptedPlatform platform_;
    // Declared after folder_ and platform_ because members are initialised in declaration order
    // and the session is built from both.
    Session s_{platform_, folder_.path()};
    // Its values are pointers into s_, so it must not be used with another session.
    Plan last_;  // the row before, whose values go back
};

}  // namespace

// The rows run in table order on one bench. A failure in one row is recorded and the remaining
// rows are still checked.
void expect_rows(const Table& table) {
    Bench bench(table);
    for (const Row& row : table.rows) bench.expect(row);
}

}  // namespace rule_witness
