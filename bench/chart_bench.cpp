// One full chart: the sixteen bodies and the twelve Placidus cusps, as the natal
// driver computes them for a birth moment.
#include <benchmark/benchmark.h>

#include "astro/astro_state.h"
#include "astro/bodies.h"
#include "astro/houses.h"

namespace {

// A personal horoscope's first chart: 17 May 1983, 14:20 local time at UTC+3,
// 55.75 N 37.62 E; consecutive iterations step a minute on so that no result
// is reused.
void BM_FullChart(benchmark::State& state) {
    AstroState s;
    s.work_year = 1983;
    s.work_month = 5;
    s.work_day = 17;
    ChartDayInputs day;
    day.birth_day = 17;
    day.birth_hour = Var(14);
    const double ut_hours = 11.0 + 20.0 / 60.0;
    double jd = 2445471.5 + ut_hours / 24.0;
    for (auto _ : state) {
        compute_chart_bodies(s, jd, day);
        placidus_house_cusps(s, ut_hours, 37.62, 55.75, jd);
        benchmark::DoNotOptimize(s.body_records);
        benchmark::DoNotOptimize(s.house_work);
        jd += 1.0 / 1440.0;
    }
}
BENCHMARK(BM_FullChart);

// The bodies alone.
void BM_ChartBodies(benchmark::State& state) {
    AstroState s;
    ChartDayInputs day;
    day.caller_mode = 5;
    double jd = 2451545.0;
    for (auto _ : state) {
        compute_chart_bodies(s, jd, day);
        benchmark::DoNotOptimize(s.body_records);
        jd += 1.0 / 1440.0;
    }
}
BENCHMARK(BM_ChartBodies);

}  // namespace
