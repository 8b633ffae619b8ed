// A row of a lord-of-action or strong-planet table at each of its bounds: on a
// small chart where the row holds just inside every bound, one value is set at
// its bound and one step past it, on the program's own table. A case names the
// value, the comparison and the bound; the run says whether the row held.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "profession/category_scores/scorer_block_fixture.h"
#include "profession/planet_slot.h"
#include "report/report_state.h"

namespace row_bounds {

// A value of the session a row reads, by the name the tables give it.
struct Slot {
    std::string name;
    std::function<double&(Session&)> of;
};

inline std::string named(const char* term, int p) { return std::string(term) + "(" + std::to_string(p) + ")"; }

inline Slot S(int p) {
    return {named("S", p), [p](Session& x) -> double& { return x.profession_significance[at(p)]; }};
}
inline Slot A(int p) {
    return {named("A", p), [p](Session& x) -> double& { return x.aphetic_status[at(p)]; }};
}
inline Slot B(int p) {
    return {named("B", p), [p](Session& x) -> double& { return x.benefic_points[at(p)]; }};
}
inline Slot M(int p) {
    return {named("M", p), [p](Session& x) -> double& { return x.malefic_points[at(p)]; }};
}
inline Slot K(int p) {
    return {named("K", p), [p](Session& x) -> double& { return x.karmic_status[at(p)]; }};
}
inline Slot Sup(int p) {
    return {named("Sup", p), [p](Session& x) -> double& { return x.natal.supporting_sum[at(p)]; }};
}
inline Slot E(int p) {
    return {named("E", p), [p](Session& x) -> double& { return x.natal.essential_dignity_score[at(p)]; }};
}
inline Slot AL(int p) {
    return {named("AL", p), [p](Session& x) -> double& { return x.profession.action_lord_score[at(p)]; }};
}
inline Slot OddA(int p) {
    return {named("OddA", p), [p](Session& x) -> double& { return x.natal.odd_harmonic_aspect_count[at(p)]; }};
}
inline Slot EvenA(int p) {
    return {named("EvenA", p), [p](Session& x) -> double& { return x.natal.even_harmonic_aspect_count[at(p)]; }};
}
inline Slot aux(int p) {
    return {named("aux", p), [p](Session& x) -> double& { return x.profession.auxiliary_profession_score[at(p)]; }};
}
inline Slot C(int h, int k) {
    return {"C(" + std::to_string(h) + "," + std::to_string(k) + ")",
            [h, k](Session& x) -> double& { return x.profession.house_pair_contacts[at(100 * h + k)]; }};
}
inline Slot separation(int p, int q) {
    return {"sep(" + std::to_string(p) + "," + std::to_string(q) + ")",
            [p, q](Session& x) -> double& { return x.natal.separation_matrix[point_pair_cell(p, q)]; }};
}
inline Slot n(CategoryCounter k) {
    return {std::string("n_") + kCategoryCounterWords[k],
            [k](Session& x) -> double& { return x.profession.category_counters[k]; }};
}
inline const Slot hon{"hon", [](Session& x) -> double& { return x.profession.career_honour_score; }};
inline const Slot mut{"mut", [](Session& x) -> double& { return x.natal.cross_mutable_weight; }};
inline const Slot card{"card", [](Session& x) -> double& { return x.natal.cross_cardinal_weight; }};
inline const Slot earth{"earth", [](Session& x) -> double& { return x.natal.element_earth_weight; }};
inline const Slot fire{"fire", [](Session& x) -> double& { return x.natal.element_fire_weight; }};
inline const Slot year{"work_year", [](Session& x) -> double& { return x.work_year; }};
inline const Slot air{"air", [](Session& x) -> double& { return x.natal.element_air_weight; }};
inline const Slot water{"water", [](Session& x) -> double& { return x.natal.element_water_weight; }};
inline const Slot rule_counter{"profession_rule_counter", [](Session& x) -> double& { return x.profession.profession_rule_counter; }};
inline Slot Aff(int p) {
    return {named("Aff", p), [p](Session& x) -> double& { return x.natal.afflicting_sum[at(p)]; }};
}
inline Slot Moist(int p) {
    return {named("Moist", p),
            [p](Session& x) -> double& { return x.profession.planet_qualities[at(p)][at(kMoisture)]; }};
}

// x < b, x ≤ b, x > b, x ≥ b.
enum class Op { Below,
                AtMost,
                Above,
                AtLeast };
inline constexpr Op lt = Op::Below, le = Op::AtMost, gt = Op::Above, ge = Op::AtLeast;

// The strong-planet routine, whose blocks several tests read by name.
inline constexpr const char* kStrongPlanet = "professions_by_strong_planet";

// Makes p the chart's profession significator.
inline void sig(Session& x, int p) { x.profession.profession_significator = p; }

// This pass of the fallback cascade, with these first and second significators.
inline void fallback_pass(Session& x, double pass, int first, int second) {
    x.profession.profession_fallback_pass = pass;
    x.profession.profession_significator = first;
    x.profession.significator_ranks[2] = second;
}

// The general lists' routine, and the branch of a lord of the birth that its
// auxiliary score opens there.
inline constexpr const char* kGeneralFallback = "professions_general_fallback";
inline void birth_lord(Session& x, int p) {
    x.natal.birth_lord_planet = Var(static_cast<double>(p));
    x.profession.auxiliary_profession_score[static_cast<std::size_t>(p)] = 1;
}

// An empty profession section with this second significator: the last-resort
// lists' entry.
inline void empty_section_second(Session& x, int p) {
    x.report.profession_text_length = kProfessionNothingEmitted;
    x.profession.significator_ranks[2] = p;
}

// The weight of the planets gathered in sign k.
inline Slot stellium(int k) {
    return {named("stellium", k), [k](Session& x) -> double& { return x.natal.stellium_weight_by_sign[at(k)]; }};
}

struct Bound {
    const char* row;
    Slot value;
    Op op;
    double bound;
};

// The bounds of a block's rows, on a chart that `open` sets up.
struct BlockBounds {
    const char* block;
    std::function<void(Session&)> open;
    std::vector<Bound> bounds;
};

// The bounds of a routine's rule, read by the sentence it gives, on a chart that
// `open` sets up.
struct SentenceBounds {
    const char* sentence;
    std::function<void(Session&)> open;
    std::vector<Bound> bounds;
};

}  // namespace row_bounds

class RowBounds : public ScorerBlock {
protected:
    // One step past a bound: finer than the last digit of every bound the tables write.
    static constexpr double kStep = 0.01;

    // A bound on both sides, each on a fresh chart that `open` sets up: the value
    // that passes (just inside a strict bound, on an inclusive one) turns the
    // reading on, the value that fails (on a strict bound, just past an inclusive
    // one) leaves it off.
    void expect_bound(const std::string& where, const Setup& open, const row_bounds::Bound& b,
                      const std::function<bool(Session&)>& reads) {
        using row_bounds::Op;
        const bool strict = b.op == Op::Below || b.op == Op::Above;
        const double outward = b.op == Op::Below || b.op == Op::AtMost ? -kStep : kStep;
        const double passes = strict ? b.bound + outward : b.bound;
        const double fails = strict ? b.bound : b.bound - outward;
        for (auto [value, on] : {std::pair{passes, true}, std::pair{fails, false}}) {
            fresh([&](Session& x) {
                open(x);
                b.value.of(x) = value;
            });
            EXPECT_EQ(reads(s), on) << where << " " << b.row << ": " << b.value.name << " = " << value;
        }
    }

    // Each bound of each block: whether its row held in a run of the block.
    void expect_bounds(std::string_view routine, const std::vector<row_bounds::BlockBounds>& blocks) {
        for (const auto& g : blocks) {
            const notation::Table& table = scorer_block(routine, g.block);
            for (const auto& b : g.bounds)
                expect_bound(g.block, g.open, b, [&](Session& x) { return table.run(x).rows.held(b.row); });
        }
    }

    // Each bound of each rule whose table is not at hand: whether a run of the
    // routine gave the rule's sentence.
    void expect_sentences(void (*routine)(Session&), const std::vector<row_bounds::SentenceBounds>& rules) {
        for (const auto& r : rules)
            for (const auto& b : r.bounds)
                expect_bound(r.sentence, r.open, b, [&](Session& x) {
                    routine(x);
                    return x.report.profession_accumulator.find(r.sentence) != std::string::npos;
                });
    }
};
