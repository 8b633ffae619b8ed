// Who gets which sentence: a row of a natal reading's rule table, a session in
// which every condition of the row holds, and each condition turned in turn to
// the other side of its bound, where the row must stay silent.
//
//   {natal_moon_in_sign_texts, "natal_moon_in_sign_texts", 1, "1",
//    {lon(kMoon, 10), sex(1, 2), aph(kMoon, 65.5, 65), aph(kMars, 60.5, 60)}},
//
// A condition with one value is a given (it chooses the case, or holds a parent
// row); one with two values is turned: the first value makes it hold, the second
// fails it. Choose the two on either side of the bound, as near as the bound
// allows (65.5 and 65 for "> 65"; 2.5 and 3 for "< 3"), so that a bound moved
// or a comparison turned shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/session.h"
#include "natal/status/status_state.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace row_conditions {

using Set = std::function<void(Session&)>;

struct Cond {
    std::string what;
    Set holds;
    Set turned;  // empty for a given
};

using Scores = std::array<double, 21>;
using ScoresOf = Scores& (*)(Session&);

inline Cond scores(const char* name, ScoresOf of, int p, double holds, std::optional<double> turned) {
    Cond c{std::string(name) + "(" + std::to_string(p) + ")", [=](Session& s) { of(s)[p] = holds; }, {}};
    if (turned) c.turned = [=, t = *turned](Session& s) { of(s)[p] = t; };
    return c;
}

// The status arrays and scores of a point, as the readings name them.
inline Cond aph(int p, double h, std::optional<double> t = {}) {
    return scores(
        "aph", [](Session& s) -> Scores& { return s.aphetic_status; }, p, h, t);
}
inline Cond karm(int p, double h, std::optional<double> t = {}) {
    return scores(
        "karm", [](Session& s) -> Scores& { return s.karmic_status; }, p, h, t);
}
inline Cond cosm(int p, double h, std::optional<double> t = {}) {
    return scores(
        "cosm", [](Session& s) -> Scores& { return s.cosmic_status; }, p, h, t);
}
inline Cond sup(int p, double h, std::optional<double> t = {}) {
    return scores(
        "sup", [](Session& s) -> Scores& { return s.natal.supporting_sum; }, p, h, t);
}
inline Cond aff(int p, double h, std::optional<double> t = {}) {
    return scores(
        "aff", [](Session& s) -> Scores& { return s.natal.afflicting_sum; }, p, h, t);
}
inline Cond ess(int p, double h, std::optional<double> t = {}) {
    return scores(
        "ess", [](Session& s) -> Scores& { return s.natal.essential_dignity_score; }, p, h, t);
}
inline Cond acc(int p, double h, std::optional<double> t = {}) {
    return scores(
        "acc", [](Session& s) -> Scores& { return s.natal.accidental_dignity_score; }, p, h, t);
}
inline Cond ben(int p, double h, std::optional<double> t = {}) {
    return scores(
        "ben", [](Session& s) -> Scores& { return s.benefic_points; }, p, h, t);
}
inline Cond mal(int p, double h, std::optional<double> t = {}) {
    return scores(
        "mal", [](Session& s) -> Scores& { return s.malefic_points; }, p, h, t);
}
inline Cond prof(int p, double h, std::optional<double> t = {}) {
    return scores(
        "prof", [](Session& s) -> Scores& { return s.profession_significance; }, p, h, t);
}
// A longitude; the natal run gives points 0..18 their sign with it.
inline Cond lon(int p, double h, std::optional<double> t = {}) {
    auto set = [p](Session& s, double x) {
        s.natal_positions[p] = x;
        if (p <= 18) s.natal.sign_of_point[p] = static_cast<int>(x / 30) + 1;
    };
    Cond c{"lon(" + std::to_string(p) + ")", [=](Session& s) { set(s, h); }, {}};
    if (t) c.turned = [=, x = *t](Session& s) { set(s, x); };
    return c;
}

// "DOB" or "POR", and the Vedic "BL", "PAG".
inline Cond word_of(const char* name, std::array<std::string, 21> Session::*of, int p, const char* h,
                    const char* t) {
    Cond c{std::string(name) + "(" + std::to_string(p) + ")", [=](Session& s) { (s.*of)[p] = h; }, {}};
    if (t) c.turned = [=](Session& s) { (s.*of)[p] = t; };
    return c;
}
inline Cond state(int p, const char* h, const char* t = nullptr) { return word_of("state", &Session::planet_state, p, h, t); }
inline Cond vedic(int p, const char* h, const char* t = nullptr) {
    return word_of("vedic", &Session::vedic_status_code, p, h, t);
}

inline Cond sex(double h, std::optional<double> t = {}) {
    Cond c{"sex", [=](Session& s) { s.person_sex = h; }, {}};
    if (t) c.turned = [x = *t](Session& s) { s.person_sex = x; };
    return c;
}

// A value of the natal state by its member: natal(&NatalState::fire_weight, "fire", 5, 4).
template <class M, class Part>
Cond natal(M Part::*member, const char* name, double h, std::optional<double> t = {}) {
    Cond c{name, [=](Session& s) { s.natal.*member = h; }, {}};
    if (t) c.turned = [=, x = *t](Session& s) { s.natal.*member = x; };
    return c;
}
inline Cond alcocoden(double h, std::optional<double> t = {}) {
    return natal(&NatalState::alcocoden_planet, "alcocoden", h, t);
}
inline Cond anareta(double h, std::optional<double> t = {}) { return natal(&NatalState::anareta_planet, "anareta", h, t); }
inline Cond birth_lord(double h, std::optional<double> t = {}) {
    return natal(&NatalState::birth_lord_planet, "birth lord", h, t);
}

// The cosmogram's weights by element and by cross, and its counts by principle.
inline Cond fire(double h, std::optional<double> t = {}) { return natal(&NatalState::element_fire_weight, "fire", h, t); }
inline Cond earth(double h, std::optional<double> t = {}) { return natal(&NatalState::element_earth_weight, "earth", h, t); }
inline Cond air(double h, std::optional<double> t = {}) { return natal(&NatalState::element_air_weight, "air", h, t); }
inline Cond water(double h, std::optional<double> t = {}) { return natal(&NatalState::element_water_weight, "water", h, t); }
inline Cond cardinal(double h, std::optional<double> t = {}) {
    return natal(&NatalState::cross_cardinal_weight, "cardinal", h, t);
}
inline Cond fixed(double h, std::optional<double> t = {}) { return natal(&NatalState::cross_fixed_weight, "fixed", h, t); }
inline Cond mutable_cross(double h, std::optional<double> t = {}) {
    return natal(&NatalState::cross_mutable_weight, "mutable", h, t);
}
inline Cond yang(double h, std::optional<double> t = {}) { return natal(&NatalState::yang_dominance_count, "yang", h, t); }
inline Cond harmonic_yang(double h, std::optional<double> t = {}) {
    return natal(&NatalState::harmonic_yang_total, "harmonic yang", h, t);
}
inline Cond yin(double h, std::optional<double> t = {}) { return natal(&NatalState::yin_dominance_count, "yin", h, t); }

// The triangle of a configuration text, its aspect harmonics, and a once-only flag.
inline Cond first(double h, std::optional<double> t = {}) {
    return natal(&NatalState::configuration_first_body, "first", h, t);
}
inline Cond second(double h, std::optional<double> t = {}) {
    return natal(&NatalState::configuration_second_body, "second", h, t);
}
inline Cond third(double h, std::optional<double> t = {}) {
    return natal(&NatalState::configuration_third_body, "third", h, t);
}
inline std::vector<Cond> harmonics(double h1, double h2, double h3) {
    return {natal(&NatalState::aspect_harmonic_first, "H1", h1), natal(&NatalState::aspect_harmonic_second, "H2", h2),
            natal(&NatalState::aspect_harmonic_third, "H3", h3)};
}
// A flag that must be clear: set, the row is silent.
template <class Part>
Cond flag_clear(Var Part::*member) {
    return natal(member, "once-only flag", 0, 1);
}

// Several lists of conditions as one.
inline std::vector<Cond> all(std::initializer_list<std::vector<Cond>> lists) {
    std::vector<Cond> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

// The separation of two points in the status engine's matrix.
inline Cond sep(int i, int j, double h, std::optional<double> t = {}) {
    const int cell = point_pair_cell(std::min(i, j), std::max(i, j));
    Cond c{"sep(" + std::to_string(i) + "," + std::to_string(j) + ")",
           [=](Session& s) { s.natal.separation_matrix[cell] = h; },
           {}};
    if (t) c.turned = [=, x = *t](Session& s) { s.natal.separation_matrix[cell] = x; };
    return c;
}
// The modern ruler of the sign on cusp n.
inline Cond cusp_ruler(int n, double h, std::optional<double> t = {}) {
    Cond c{"cusp ruler " + std::to_string(n), [=](Session& s) { s.natal.natal_cusp_ruler[n] = h; }, {}};
    if (t) c.turned = [=, x = *t](Session& s) { s.natal.natal_cusp_ruler[n] = x; };
    return c;
}
// The classical ruler of the sign on cusp n.
inline Cond classic_ruler(int n, double h, std::optional<double> t = {}) {
    Cond c{"classic ruler " + std::to_string(n), [=](Session& s) { s.natal.natal_cusp_classic_ruler[n] = h; }, {}};
    if (t) c.turned = [=, x = *t](Session& s) { s.natal.natal_cusp_classic_ruler[n] = x; };
    return c;
}
// The profession significator.
inline Cond significator(double h, std::optional<double> t = {}) {
    Cond c{"profession significator", [=](Session& s) { s.profession.profession_significator = h; }, {}};
    if (t) c.turned = [x = *t](Session& s) { s.profession.profession_significator = x; };
    return c;
}
// A profession category counter.
inline Cond counter(CategoryCounter k, double h, std::optional<double> t = {}) {
    Cond c{"counter " + std::to_string(k), [=](Session& s) { s.profession.category_counters[k] = h; }, {}};
    if (t) c.turned = [=, x = *t](Session& s) { s.profession.category_counters[k] = x; };
    return c;
}

// A heat, dryness or moisture count of a planet.
inline Cond quality(int p, PlanetQuality q, double h, std::optional<double> t = {}) {
    Cond c{"quality " + std::to_string(q) + "(" + std::to_string(p) + ")",
           [=](Session& s) { s.profession.planet_qualities[p][q] = h; },
           {}};
    if (t) c.turned = [=, x = *t](Session& s) { s.profession.planet_qualities[p][q] = x; };
    return c;
}

// Equal houses of 30 degrees from cusp I at `asc`.
inline Cond equal_houses(double asc) {
    return {"equal houses", [asc](Session& s) {
                for (int h = 1; h <= 13; ++h) s.natal_cusps[h] = std::fmod(asc + 30.0 * (h - 1), 360.0);
            },
            {}};
}

// Anything else: what sets it holding and what fails it.
inline Cond other(std::string what, Set holds, Set turned = {}) { return {std::move(what), std::move(holds), std::move(turned)}; }

using Routine = std::function<void(Session&)>;

struct RowCase {
    Routine routine;
    const char* table;  // the routine's name in the table listing
    double case_value;  // the case the row stands in; 0 in a table without a switch
    const char* id;
    std::vector<Cond> conds;
    // For a row that writes no line: whether it did its work.
    bool (*fired)(const Session&) = nullptr;
};

// The line or lines the row writes, from the table listing.
inline std::vector<std::string> row_texts(const RowCase& c) {
    static const std::vector<rules::ListedRow> listed = rules::listing();
    std::vector<std::string> out;
    for (const rules::ListedRow& r : listed)
        if (r.routine == c.table && r.case_value == c.case_value && r.id == c.id) {
            if (r.to) out.push_back(r.text);
            if (!r.text_woman.empty()) out.push_back(r.text_woman);
        }
    return out;
}

class RowConditions : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPlatform platform;

    // Runs the case's routine on a fresh session with every condition holding but
    // the one turned (-1: none); whether one of the row's lines was written.
    bool written(const RowCase& c, const std::vector<std::string>& texts, int turned) {
        bool found = false;
        {
            auto s = std::make_unique<Session>(platform, folder.path());
            // The turned condition last, where another one sets the same value.
            for (const Cond& cond : c.conds) cond.holds(*s);
            if (turned >= 0) c.conds[static_cast<std::size_t>(turned)].turned(*s);
            committed_run(*s, [&] {
                c.routine(*s);
                if (c.fired) found = c.fired(*s);
                // A profession sentence goes to the profession buffer.
                for (const std::string& text : texts)
                    found = found || s->report.profession_accumulator.find(" " + text + "\r\n") != std::string::npos;
                flush_report_files(*s);
            });
            for (const auto& [name, bytes] : folder.files())
                for (const std::string& line : folder.decoded_lines(name))
                    for (const std::string& t : texts) found = found || line == t;
        }
        for (const auto& [name, bytes] : folder.files()) std::filesystem::remove(folder.path() / name);
        return found;
    }

    // Each row is written with all its conditions holding, and not with any one turned.
    void check(const std::vector<RowCase>& cases) {
        for (const RowCase& c : cases) {
            SCOPED_TRACE(std::string(c.table) + " case " + std::to_string(c.case_value) + " row " + c.id + " (entry " + std::to_string(&c - cases.data()) + ")");
            const std::vector<std::string> texts = c.fired ? std::vector<std::string>{} : row_texts(c);
            ASSERT_TRUE(c.fired || !texts.empty()) << "no such row, or it writes nothing";
            EXPECT_TRUE(written(c, texts, -1)) << "all conditions hold";
            for (int i = 0; i < static_cast<int>(c.conds.size()); ++i) {
                if (!c.conds[i].turned) continue;
                EXPECT_FALSE(written(c, texts, i)) << c.conds[i].what << " turned";
            }
        }
    }
};

}  // namespace row_conditions
