// The first clock look-up of a program run: the time-zone database's zone
// found, its source text (tzdata.zi) read for the standard offsets, and one
// local time answered, in a process of its own each time as a program's first
// look-up meets them.
#include <benchmark/benchmark.h>

#include <string>

#include "fresh_process.h"

namespace {

// bench/fresh/tz_first_lookup.cpp, started anew each time, for the reference
// person's birth (15 May 1985, 14:30 in Moscow: standard +3, summer time +4):
// its time is the processor time, user and system, that the look-up took in
// that process; the counter process_cpu_ms is the whole process's, its start
// included.
void BM_TzFirstLookupFreshProcess(benchmark::State& state) {
    measure_fresh_runs(state, {TZ_FIRST_LOOKUP, "Europe/Moscow", "1985", "5", "15", "14.5"}, " 3 4\n",
                       "the first look-up");
}
BENCHMARK(BM_TzFirstLookupFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
