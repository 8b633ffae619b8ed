// The profession rule tables on the notation evaluator: running their rows on the
// reference chart, and building (parsing and checking) every table.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "runs/personal_horoscope.h"
#include "profession/significance/action_lord_mercury_professions.h"
#include "profession/category_scores/category_scores_arts_creativity.h"
#include "profession/category_scores/category_scores_clients_languages_finance.h"
#include "profession/category_scores/category_scores_law_office_medicine.h"
#include "profession/category_scores/category_scores_leadership.h"
#include "profession/category_scores/category_scores_mental_work_inspiration.h"
#include "profession/category_scores/category_scores_sport_teaching.h"
#include "profession/notation/notation.h"
#include "reading/profession_emitter.h"
#include "profession/by_planet/professions_by_alcocoden.h"
#include "profession/by_planet/professions_by_planet_inner.h"

namespace {

// Rows (with block gates and named-condition alternatives) of every table built.
double rows_held() { return static_cast<double>(notation::listing().size()); }

// The rows, counted as rows_held counts them, of the tables of these routines.
double rows_of(std::initializer_list<std::string_view> routines) {
    double rows = 0;
    for (const notation::ListedRow& r : notation::listing())
        for (std::string_view routine : routines)
            if (r.routine == routine) ++rows;
    return rows;
}

// The time of one pass over `rows` rows, also as the time of one row.
void per_row(benchmark::State& state, double rows) {
    state.counters["rows"] = rows;
    state.counters["per_row"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The reference person's chart, with Mercury for significator so that block M1's
// gate opens.
std::unique_ptr<Session> reference_with_mercury_significator(BenchPlatform& platform, BenchFolder& folder) {
    auto s = std::make_unique<Session>(platform, folder.path());
    reference_horoscope(*s);
    s->profession.profession_significator = 3;
    return s;
}

// The blocks of the law, office and medicine scorer and of Mercury as lord of
// action; reported per row of the tables these two routines run.
void BM_NotationRowsOnReferenceChart(benchmark::State& state) {
    BenchPlatform platform;
    BenchFolder folder;
    const auto s = reference_with_mercury_significator(platform, folder);
    BenchRun run(*s);
    for (auto _ : state) {
        category_scores_law_office_medicine(*s);
        action_lord_mercury_professions(*s);
        s->report.profession_accumulator.clear();
        benchmark::DoNotOptimize(s->profession.category_counters.data());
    }
    per_row(state, rows_of({"category_scores_law_office_medicine", "action_lord_mercury_professions"}));
}
BENCHMARK(BM_NotationRowsOnReferenceChart)->Unit(benchmark::kMicrosecond);

// One pass over every notation table, kept a function of its own so that tools/bench_figures.py can
// count the instructions of a pass under callgrind.
[[gnu::noinline]] void every_notation_row(Session& s, const std::vector<const notation::Table*>& tables) {
    for (const notation::Table* t : tables) benchmark::DoNotOptimize(t->run(s));
}

// Every notation table once, in the order they were built, on the reference
// person's chart: all the notation rows a personal horoscope can run, whichever
// lord of action and strong planets its chart has (goal: 0.3 ms for all).
void BM_EveryNotationRowOnReferenceChart(benchmark::State& state) {
    BenchPlatform platform;
    BenchFolder folder;
    const auto s = reference_with_mercury_significator(platform, folder);
    const auto counters = s->profession.category_counters;
    const std::vector<const notation::Table*> tables = notation::tables();
    BenchRun run(*s);
    for (auto _ : state) {
        s->profession.category_counters = counters;
        every_notation_row(*s, tables);
        s->report.profession_accumulator.clear();
    }
    per_row(state, rows_held());
}
BENCHMARK(BM_EveryNotationRowOnReferenceChart)->Unit(benchmark::kMicrosecond);

// The six category scorers in the order of a personal horoscope on the reference
// person's chart, each pass from the counters the horoscope left.
void BM_CategoryScorersOnReferenceChart(benchmark::State& state) {
    BenchPlatform platform;
    BenchFolder folder;
    auto s = std::make_unique<Session>(platform, folder.path());
    reference_horoscope(*s);
    const auto counters = s->profession.category_counters;
    for (auto _ : state) {
        s->profession.category_counters = counters;
        category_scores_leadership(*s);
        category_scores_arts_creativity(*s);
        category_scores_sport_teaching(*s);
        category_scores_law_office_medicine(*s);
        category_scores_mental_work_inspiration(*s);
        category_scores_clients_languages_finance(*s);
        s->report.profession_accumulator.clear();
        benchmark::DoNotOptimize(s->profession.category_counters.data());
    }
}
BENCHMARK(BM_CategoryScorersOnReferenceChart)->Unit(benchmark::kMicrosecond);

// The professions of the Sun, the Moon and Mercury, the general lists and the
// professions of the alcocoden on the reference person's chart, with the section
// empty after its header so that the general lists run too.
void BM_ProfessionsByPlanetOnReferenceChart(benchmark::State& state) {
    BenchPlatform platform;
    BenchFolder folder;
    auto s = std::make_unique<Session>(platform, folder.path());
    reference_horoscope(*s);
    const auto counters = s->profession.category_counters;
    for (auto _ : state) {
        s->profession.category_counters = counters;
        s->report.profession_accumulator.clear();
        s->report.profession_text_length = kProfessionNothingEmitted;
        professions_signified_by_sun(*s);
        professions_signified_by_moon(*s);
        professions_signified_by_mercury(*s);
        s->report.profession_text_length = kProfessionNothingEmitted;
        professions_general_fallback(*s);
        professions_by_top_status_planet(*s);
        benchmark::DoNotOptimize(s->profession.category_counters.data());
    }
}
BENCHMARK(BM_ProfessionsByPlanetOnReferenceChart)->Unit(benchmark::kMicrosecond);

// Building every notation table again from its rows as written.
void BM_NotationLoadEveryTable(benchmark::State& state) {
    std::vector<notation::TableDefinition> definitions;
    for (const notation::Table* t : notation::tables()) definitions.push_back(t->definition());
    for (auto _ : state)
        for (const notation::TableDefinition& definition : definitions) {
            notation::Table t{definition};
            benchmark::DoNotOptimize(&t);
        }
    per_row(state, rows_held());
}
BENCHMARK(BM_NotationLoadEveryTable)->Unit(benchmark::kMicrosecond);

}  // namespace
