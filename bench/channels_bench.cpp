// Lines per second through the report channel writers, into a temporary folder.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "core/session.h"
#include "report/report_channels.h"

namespace {

// A typical interpretation sentence.
const char* const kSentence =
    "Транзитный Марс в соединении с натальным Солнцем: время активных действий, "
    "возможны конфликты с начальством.";

void BM_NatalWriters(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    s.current_text = kSentence;
    BenchRun run(s);
    for (auto _ : state) {
        report_append_doc_0(s);
        report_append_doc_3(s);
        report_append_doc_7(s);
        report_append_statist(s);
    }
    flush_report_files(s);
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_NatalWriters);

// A forecast by days: every line differs from the one before, so each call
// writes to "0.sol" and a chapter file, or to "6.doc".
void BM_ForecastByDaysWriters(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    s.forecast_mode = 0;
    const Var lines[2] = {Var(kSentence), Var(std::string(kSentence) + " День второй.")};
    std::size_t n = 0;
    BenchRun run(s);
    for (auto _ : state) {
        s.current_text = lines[n++ & 1];
        report_append_forecast_1(s);
        report_append_forecast_6(s);
        report_append_forecast_7(s);
        report_append_forecast_9(s);
    }
    flush_report_files(s);
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ForecastByDaysWriters);

// The year forecast's topic writers, with repeats dropped half of the time.
void BM_YearForecastTopicWriters(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    s.forecast_mode = 1;
    const Var lines[2] = {Var(kSentence), Var(123.456)};
    std::size_t n = 0;
    BenchRun run(s);
    for (auto _ : state) {
        s.current_text = lines[(n++ >> 1) & 1];
        report_append_sol_1(s);
        report_append_sol_2(s);
        report_append_sol_7(s);
    }
    flush_report_files(s);
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_YearForecastTopicWriters);

}  // namespace
