// A condition that chooses who reads a row (the sex, a planet as significator,
// anareta or ruler, a state word), held on both sides: on a small chart where the
// row holds, one value of the condition keeps it on and another turns it off,
// everything else left as it was. A rule names what it gives (a sentence or a
// label), the chart that opens it and its conditions.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "natal/status/status_state.h"
#include "profession/category_scores/scorer_block_fixture.h"
#include "profession/planet_slot.h"
#include "profession/row_bounds_fixture.h"
#include "report/report_state.h"
#include "support/profession_sentences.h"
#include "support/session_fixture.h"

namespace reader_sides {

using Chart = std::function<void(Session&)>;

// One condition: the chart change that meets it and the one that does not.
struct Side {
    std::string condition;
    Chart meets, misses;
};

struct Rule {
    const char* name;
    Chart open;
    std::vector<Side> sides;
};

// The person's sex (1 male, 2 female): the row is for `sex`, not for the other.
inline Side sex_is(double sex) {
    return {"sex " + std::to_string(static_cast<int>(sex)), [sex](Session& x) { x.person_sex = sex; },
            [sex](Session& x) { x.person_sex = sex == 1 ? 2 : 1; }};
}

// A planet slot of the chart (significator, anareta, a ruler ...) by its name.
struct PlanetSlot {
    const char* name;
    std::function<void(Session&, int)> set;
};

// The slot holds p for the row, q turns it off; `is_not` is the other way round.
inline Side is(const PlanetSlot& slot, int p, int q) {
    return {std::string(slot.name) + " = " + std::to_string(p), [=](Session& x) { slot.set(x, p); },
            [=](Session& x) { slot.set(x, q); }};
}
inline Side is_not(const PlanetSlot& slot, int p, int q) {
    return {std::string(slot.name) + " <> " + std::to_string(p), [=](Session& x) { slot.set(x, q); },
            [=](Session& x) { slot.set(x, p); }};
}

inline const PlanetSlot anareta{"anareta", [](Session& x, int p) { x.natal.anareta_planet = Var(p); }};
inline const PlanetSlot alcocoden{"alcocoden", [](Session& x, int p) { x.natal.alcocoden_planet = Var(p); }};
inline const PlanetSlot lord_of_birth{"birth lord", [](Session& x, int p) { x.natal.birth_lord_planet = Var(p); }};
inline const PlanetSlot significator{"significator",
                                     [](Session& x, int p) { x.profession.profession_significator = p; }};
inline const PlanetSlot second_significator{"second significator",
                                            [](Session& x, int p) { x.profession.significator_ranks[2] = p; }};
inline const PlanetSlot lord_of_action{"lord of action", [](Session& x, int p) { x.profession.lord_of_action = p; }};
// The classical ruler of cusp n, the modern one, the Vedic lord of house n.
inline PlanetSlot classic_ruler(int n) {
    return {"classic ruler", [n](Session& x, int p) { x.natal.natal_cusp_classic_ruler[at(n)] = p; }};
}
inline PlanetSlot cusp_ruler(int n) {
    return {"cusp ruler", [n](Session& x, int p) { x.natal.natal_cusp_ruler[at(n)] = p; }};
}
inline PlanetSlot vedic_lord(int n) {
    return {"vedic lord", [n](Session& x, int p) { x.natal.vedic_house_lord[at(n)] = p; }};
}

// A state word of planet p: the row reads `word`, another word turns it off.
inline Side vedic_word(int p, const char* word, const char* other = "") {
    return {"vedic " + std::to_string(p) + " " + word, [=](Session& x) { x.vedic_status_code[at(p)] = word; },
            [=](Session& x) { x.vedic_status_code[at(p)] = other; }};
}
inline Side state_word(int p, const char* word, const char* other = "") {
    return {"state " + std::to_string(p) + " " + word, [=](Session& x) { x.planet_state[at(p)] = word; },
            [=](Session& x) { x.planet_state[at(p)] = other; }};
}

// Any other condition, by the two chart changes.
inline Side when(const char* condition, Chart meets, Chart misses) {
    return {condition, std::move(meets), std::move(misses)};
}

// A bound of a value the rule reads: the value just inside it meets it, the
// value on a strict bound or a step past an inclusive one misses it.
inline Side bound(const row_bounds::Slot& value, row_bounds::Op op, double b) {
    using row_bounds::Op;
    constexpr double step = 0.01;
    const bool strict = op == Op::Below || op == Op::Above;
    const double outward = op == Op::Below || op == Op::AtMost ? -step : step;
    const double meets = strict ? b + outward : b, misses = strict ? b : b - outward;
    const char* names[] = {" < ", " <= ", " > ", " >= "};
    return {value.name + names[static_cast<int>(op)] + std::to_string(b),
            [value, meets](Session& x) { value.of(x) = meets; }, [value, misses](Session& x) { value.of(x) = misses; }};
}

}  // namespace reader_sides

class ReaderSides : public SessionFixture {
protected:
    using Rule = reader_sides::Rule;
    // Runs what is tested on the chart and says whether the reading was given.
    using Gives = std::function<bool(Session&)>;

    // The rule's name is the sentence the routine emits.
    void expect_sentences(void (*routine)(Session&), const std::vector<Rule>& rules) {
        expect_sides(rules, [routine](const Rule& r) -> Gives {
            const std::string sentence = r.name;
            return [routine, sentence](Session& x) {
                routine(x);
                for (const std::string& line : profession_sentences(x))
                    if (line == sentence) return true;
                return false;
            };
        });
    }
    // The rule's name is a label that the routine writes into `cell`.
    void expect_labels(void (*routine)(Session&), int cell, const std::vector<Rule>& rules) {
        expect_sides(rules, [routine, cell](const Rule& r) -> Gives {
            const std::string label = r.name;
            return [routine, cell, label](Session& x) {
                routine(x);
                return x.profession.house_formula_labels[at(cell)] == label;
            };
        });
    }
    // The rule's name is a row of a block of a notation table, which held or not.
    void expect_rows(std::string_view routine, std::string_view block, const std::vector<Rule>& rules) {
        const notation::Table& table = scorer_block(routine, block);
        expect_sides(rules, [&table](const Rule& r) -> Gives {
            const std::string row = r.name;
            return [&table, row](Session& x) { return table.run(x).rows.held(row); };
        });
    }

    // Each condition of each rule on a fresh chart: the rule's chart with the
    // condition met gives the reading, with it missed does not.
    void expect_sides(const std::vector<Rule>& rules, const std::function<Gives(const Rule&)>& gives_of) {
        for (const Rule& r : rules) {
            const Gives gives = gives_of(r);
            for (const reader_sides::Side& side : r.sides) {
                fresh(r.open, side.meets);
                EXPECT_TRUE(gives(s)) << r.name << ": " << side.condition << " met";
                fresh(r.open, side.misses);
                EXPECT_FALSE(gives(s)) << r.name << ": " << side.condition << " missed";
            }
        }
    }

private:
    void fresh(const reader_sides::Chart& open, const reader_sides::Chart& side) {
        s.begin_personal_horoscope();
        s.person_sex = 0;  // a birth datum, which a new calculation keeps
        s.report.profession_text_length = kProfessionNothingEmitted;
        open(s);
        side(s);
    }
};
