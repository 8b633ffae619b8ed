// The scoring of one candidate birth time of a rectification: the lots of every
// event code in both passes and the directed arcs of every event with an age, for a
// person with all twenty events entered, each with its day. A 24-hour window
// scores 801 candidates.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "core/chart_state.h"
#include "mainwin/data_entry.h"
#include "runs/personal_horoscope.h"
#include "rectification/candidate_search.h"
#include "rectification/candidate_lots.h"

namespace {

constexpr int kEventCodes[] = {1, 2, 3, 4, 8, 9, 10, 11, 15, 16, 17, 18, 22, 23, 24, 25, 29, 30, 31, 32};

// All twenty events entered, each with its year, month and day, an age of 18 to
// 39 years, and directed, converse and event-chart positions made from the
// natal positions of the session.
void enter_twenty_events(Session& s) {
    RectificationState& rec = s.rectification;
    for (int i = 0; i < 20; ++i) {
        const int code = kEventCodes[i];
        const double age = 18 + 1.1 * i;
        rec.event_age_years[code] = age;
        rec.event_directed_positions[code][10] = 1985 + std::floor(age);
        rec.event_directed_positions[code][11] = 1 + i % 12;
        rec.event_directed_positions[code][12] = 1 + i;
        for (int p = 1; p <= 9; ++p) {
            rec.event_directed_positions[code][p] = std::fmod(s.natal_positions[p] + age, 360.0);
            rec.event_converse_positions[code][p] = std::fmod(s.natal_positions[p] - age + 360, 360.0);
            rec.event_charts[code][p] = std::fmod(s.natal_positions[p] * 7 + 13 * i, 360.0);
        }
    }
}

void BM_RectificationCandidateScoring(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s{platform, folder.path()};
    const double bodies[] = {0, 54.3, 211.8, 40.2, 73.9, 330.1, 232.6, 231.0, 253.4, 271.9, 211.5, 58.1, 232.0, 52.0};
    for (int p = 1; p <= 13; ++p) s.natal_positions[p] = bodies[p];
    for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = std::fmod(171.3 + 29.7 * (h - 1), 360.0);
    s.natal_cusps[13] = s.natal_cusps[1];
    s.ecliptic_obliquity = 23.44;
    s.person_sex = 1;
    RectificationRunState& r = s.rectification_run;
    r.candidate_sun_house = 9;
    r.person_age_years = 41.5;
    enter_twenty_events(s);
    const ProgressedCharts no_progressions{};
    for (auto _ : state) {
        r.candidate_score = 0;
        r.variant_log.clear();
        rect_candidate_rulers(s);
        rect_score_event_codes(s, no_progressions);
        benchmark::DoNotOptimize(r.candidate_score);
    }
}
BENCHMARK(BM_RectificationCandidateScoring)->Unit(benchmark::kMicrosecond);

// The whole candidate search of a 24-hour window (801 candidates) after a
// personal horoscope of the reference person, with all twenty events entered,
// each with its day.
void BM_Rectification(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s{platform, folder.path()};
    connect_form_handlers(s);
    type_reference_person(s);
    Command30_Click(s);
    s.chart_state[kRunKind] = kRunKindRectification;
    enter_twenty_events(s);
    s.natal.rectification_window_start = 0;
    s.natal.rectification_window_end = 24;
    // The argument is the number of threads: 1 for one core, 0 for one per processor.
    s.rectification.search_threads = static_cast<unsigned>(state.range(0));
    // Each search writes its variant file within a run, as the program's does.
    for (auto _ : state) {
        run_on_last_calculation(s, [&] {
            rectification_candidate_search(s);
            return true;
        });
        benchmark::DoNotOptimize(s.rectification_run.candidate_scores);
    }
}
BENCHMARK(BM_Rectification)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
