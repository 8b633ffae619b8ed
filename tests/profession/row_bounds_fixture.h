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

#include "scorer_block_fixture.h"

namespace row_bounds {

// A value of the session a row reads, by the name the tables give it.
struct Slot {
    std::string name;
    std::function<double&(Session&)> of;
};

inline std::size_t at(int p) { return static_cast<std::size_t>(p); }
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

// x < b, x ≤ b, x > b, x ≥ b.
enum class Op { Below, AtMost, Above, AtLeast };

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

}  // namespace row_bounds

class RowBounds : public ScorerBlock {
protected:
    // One step past a bound: finer than the last digit of every bound the tables write.
    static constexpr double kStep = 0.01;

    // Each bound on both sides, each run on a fresh chart: the value that passes
    // (just inside a strict bound, on an inclusive one) holds the row; the value
    // that fails (on a strict bound, just past an inclusive one) does not.
    void expect_bounds(std::string_view routine, const std::vector<row_bounds::BlockBounds>& blocks) {
        using row_bounds::Op;
        for (const auto& g : blocks) {
            const notation::Table& table = scorer_block(routine, g.block);
            for (const auto& b : g.bounds) {
                const bool strict = b.op == Op::Below || b.op == Op::Above;
                const double outward = b.op == Op::Below || b.op == Op::AtMost ? -kStep : kStep;
                const double passes = strict ? b.bound + outward : b.bound;
                const double fails = strict ? b.bound : b.bound - outward;
                for (auto [value, held] : {std::pair{passes, true}, std::pair{fails, false}}) {
                    const auto result = run(table, [&](Session& x) {
                        g.open(x);
                        b.value.of(x) = value;
                    });
                    EXPECT_EQ(result.rows.held(b.row), held) << g.block << " " << b.row << ": " << b.value.name << " = " << value;
                }
            }
        }
    }
};
