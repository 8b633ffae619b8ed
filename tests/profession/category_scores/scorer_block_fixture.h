// Runs one block of a category scorer alone: the program's own table, found by its
// routine and block name, on a fresh small chart. A case sets a few inputs and asks
// which rows held or what the block added to its counter.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "chart/points.h"
#include "natal/status/status_state.h"
#include "profession/notation/notation.h"
#include "support/session_fixture.h"

inline const notation::Table& scorer_block(std::string_view routine, std::string_view block) {
    for (const notation::Table* t : notation::tables())
        if (t->definition().routine == routine && t->definition().block == block) return *t;
    throw std::out_of_range("no scorer block " + std::string(routine) + " / " + std::string(block));
}

// Rows `first` to `last` of a block run on their own, with the block's locals,
// named conditions and the steps before those rows: the rows tested are the
// ones the block runs, without the rows around them.
inline std::unique_ptr<notation::Table> rows_alone(const notation::Table& block, std::string_view first,
                                                   std::string_view last) {
    const notation::TableDefinition& d = block.definition();
    notation::TableDefinition part{
        .notation = d.notation,
        .routine = "rows alone",
        .block = "rows",
        .locals = d.locals,
        .named = d.named,
    };
    bool in = false;
    for (const notation::Row& r : d.rows) {
        in = in || r.id == first;
        if (in) part.rows.push_back(r);
        if (r.id == last) break;
    }
    for (const notation::Before& b : d.befores)
        for (const notation::Row& r : part.rows)
            if (std::string_view(b.row) == r.id) part.befores.push_back(b);
    return std::make_unique<notation::Table>(std::move(part));
}

class ScorerBlock : public SessionFixture {
protected:
    using Setup = std::function<void(Session&)>;

    double& counter(CategoryCounter c) { return s.profession.category_counters[c]; }
    // Cusps 30 degrees apart from 0 Aries: house h spans (h - 1) * 30 .. h * 30.
    void even_cusps() {
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
        s.natal_cusps[13] = 0;
    }
    static void sep(Session& s, int p, int q, double degrees) {
        s.natal.separation_matrix[point_pair_cell(std::min(p, q), std::max(p, q))] = degrees;
    }
    // A fresh chart (the sex is a birth datum, which a new calculation keeps, so it
    // is cleared too) with the setup applied.
    void fresh(const Setup& setup) {
        s.begin_personal_horoscope();
        s.person_sex = 0;
        setup(s);
    }
    // A fresh chart with the setup applied, then the block run once.
    notation::Table::Result run(const notation::Table& block, const Setup& setup) {
        fresh(setup);
        return block.run(s);
    }
    // Whether a row held, case by case, each on a fresh chart.
    struct RowCase {
        const char* name;
        Setup setup;
        const char* row;
        bool held;
    };
    void expect_rows(const notation::Table& block, const std::vector<RowCase>& cases) {
        for (const auto& c : cases) EXPECT_EQ(run(block, c.setup).rows.held(c.row), c.held) << c.name;
    }
    // What the block adds to a counter on a fresh chart with the setup applied.
    double gain(const notation::Table& block, CategoryCounter c, const Setup& setup) {
        fresh(setup);
        const double before = counter(c);
        block.run(s);
        return counter(c) - before;
    }
};
