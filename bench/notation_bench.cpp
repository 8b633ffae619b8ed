// The profession rule tables on the notation evaluator: running their rows on the
// reference chart, and building (parsing and checking) every table.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_support.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "natal/personal_horoscope.h"
#include "profession/action_lord_mercury_professions.h"
#include "profession/category_scores_arts_creativity.h"
#include "profession/category_scores_clients_languages_finance.h"
#include "profession/category_scores_law_office_medicine.h"
#include "profession/category_scores_leadership.h"
#include "profession/category_scores_mental_work_inspiration.h"
#include "profession/category_scores_sport_teaching.h"
#include "profession/notation/notation.h"
#include "profession/profession_emitter.h"
#include "profession/professions_by_alcocoden.h"
#include "profession/professions_by_planet_inner.h"

namespace {

// Rows (with block gates and named-condition alternatives) of every table built.
double rows_held() { return static_cast<double>(notation::listing().size()); }

// The lawyer, registrar and M1 blocks on the reference person's chart, with
// Mercury for significator so that block M1's gate opens; reported per row.
void BM_NotationRowsOnReferenceChart(benchmark::State& state) {
    BenchPlatform platform;
    BenchFolder folder;
    auto s = std::make_unique<Session>(platform, folder.path());
    reference_horoscope(*s);
    s->profession.profession_significator = 3;
    for (auto _ : state) {
        category_scores_law_office_medicine(*s);
        action_lord_mercury_professions(*s);
        s->report.profession_accumulator.clear();
        benchmark::DoNotOptimize(s->profession.category_counters.data());
    }
    state.counters["per_row"] =
        benchmark::Counter(rows_held(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NotationRowsOnReferenceChart)->Unit(benchmark::kMicrosecond);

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
    state.counters["per_row"] =
        benchmark::Counter(rows_held(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NotationLoadEveryTable)->Unit(benchmark::kMicrosecond);

}  // namespace
