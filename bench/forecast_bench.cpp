// The forecasts as the user waits for them: a personal horoscope first (outside
// the timing), then a year forecast, or a forecast by days of 365 days, from the
// click to the joined document, report files written in a temporary folder.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "core/session.h"
#include "runs/forecast_driver.h"
#include "forecast/forecast_period.h"
#include "forecast/progressions/progressed_conjunctions.h"
#include "forecast/progressions/secondary_progression.h"
#include "forecast/solar_return/solar_return_texts.h"
#include "forecast/transits/transit_drivers.h"
#include "forecast/solar_return/two_chart_aspect_table.h"
#include "report/report_channels.h"
#include "mainwin/data_entry.h"
#include "runs/personal_horoscope.h"
#include "vedic/periods/running_dasha.h"

namespace {

void personal_horoscope(Session& s) {
    connect_form_handlers(s);
    type_reference_person(s);
    s.form.select_option(s.form.l_o_1);
    Command30_Click(s);
}

// The state a year forecast leaves: the natal chart, the solar chart and its scores.
void year_forecast_made(Session& s) {
    personal_horoscope(s);
    s.form.SSTab1.select("Годовой");
    s.form.Solaryear.set_text("2026");
    Compute_Click(s);
}

void BM_YearForecast(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    year_forecast_made(s);
    for (auto _ : state) Compute_Click(s);
}
BENCHMARK(BM_YearForecast)->Unit(benchmark::kMillisecond);

// The year forecast's reading of the solar-return chart itself: the conjunction
// scan, the solar Jupiter and the planets in the solar houses, on the state a year
// forecast left.
void BM_SolarReturnTexts(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    year_forecast_made(s);
    BenchRun run(s);
    for (auto _ : state) {
        sl(s);
        solar_jupiter_conjunction_texts(s);
        solar_planets_in_solar_houses_dispatch(s);
    }
}
BENCHMARK(BM_SolarReturnTexts)->Unit(benchmark::kMicrosecond);

// The reading of the dasha in force, on the lords and scores a year forecast left.
void BM_RunningDasha(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    year_forecast_made(s);
    BenchRun run(s);
    for (auto _ : state) dasa(s);
}
BENCHMARK(BM_RunningDasha)->Unit(benchmark::kMicrosecond);

// The forecast by days; the argument is the number of days. Each iteration runs
// in a fresh session, since the day count is asked once per program run.
void BM_ForecastByDays(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    platform.day_count = std::to_string(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>(platform, folder.path());
        personal_horoscope(*s);
        s->form.SSTab1.select("Прогноз по дням");
        s->form.TEXT68.set_text("2026");
        s->form.Text62.set_text("1");
        s->form.Text66.set_text("1");
        state.ResumeTiming();
        Command77_Click(*s);
    }
    // items_per_second: days forecast per second.
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(BM_ForecastByDays)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

// What a day of the forecast by days spends on the progressions: the progressed
// chart of the day, the progression stage, which reads it, and the conjunctions
// on the day's date.
void BM_ProgressionsOfADay(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    year_forecast_made(s);
    s.forecast_mode = 0;
    s.chart_state[kRunKind] = kRunKindForecast;
    s.forecast_option_slots[1] = 12;
    s.forecast_option_slots[2] = 12;
    s.forecast_option_slots[3] = 2026;
    for (auto _ : state) {
        day_progressed_chart(s);
        secondary_progression_driver(s);
        progressed_inner_planets_conjunction_texts(s);
    }
    flush_report_files(s);
}
BENCHMARK(BM_ProgressionsOfADay)->Unit(benchmark::kMicrosecond);

// What a day of the forecast by days spends on the transits: the five drivers with
// the Mars house step and every reading they call, on the transit chart of the
// year forecast's end.
void BM_TransitBlockOfADay(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    year_forecast_made(s);
    s.forecast_mode = 0;
    s.chart_state[kForecastPass] = 0;
    BenchRun run(s);
    for (auto _ : state) transit_drivers(s);
    flush_report_files(s);
}
BENCHMARK(BM_TransitBlockOfADay)->Unit(benchmark::kMicrosecond);

// The forecast aspect table of the solar chart against the birth chart, lA.txt included.
void BM_TwoChartAspectTable(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    year_forecast_made(s);
    BenchRun run(s);
    for (auto _ : state) two_chart_aspect_table(s);
    flush_report_files(s);
}
BENCHMARK(BM_TwoChartAspectTable)->Unit(benchmark::kMicrosecond);

}  // namespace
