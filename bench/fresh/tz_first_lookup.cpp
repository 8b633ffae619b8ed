// The first clock look-up of a program run: finds the zone in the system's
// time-zone database, reads its source text (tzdata.zi) for the standard
// offsets, and answers one local time; then prints the processor time (user
// and system) that took, in microseconds, the standard offset and the clock.
// Started anew for each measurement by BM_TzFirstLookupFreshProcess
// (bench/tz_first_lookup_bench.cpp), so that the read meets the memory and the
// file as a program's first look-up does.
//
//   tz_first_lookup ZONE YEAR MONTH DAY HOUR
#include <cstdio>
#include <cstdlib>

#include "astro/tz_database.h"
#include "cpu_time.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s ZONE YEAR MONTH DAY HOUR\n", argv[0]);
        return 2;
    }
    const long long before = cpu_microseconds();
    const auto offsets =
        tz_database_offsets(argv[1], std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5]));
    const long long used = cpu_microseconds() - before;
    // An answer without the standard the source states has not read it.
    if (!offsets || !offsets->standard_known) {
        std::fprintf(stderr, "no standard offset for %s\n", argv[1]);
        return 1;
    }
    std::printf("%lld %g %g\n", used, offsets->standard, offsets->clock);
    return 0;
}
