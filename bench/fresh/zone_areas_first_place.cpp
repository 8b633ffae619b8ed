// The first place typed by hand in a fresh process: reads the zone areas and
// answers one place, then prints the processor time (user and system) that
// took, in microseconds, and the zones of the place. Started anew for each
// measurement by BM_ZoneAreasFreshProcess (bench/zone_areas_bench.cpp), so that
// the read meets the memory and the file as a program's first read does.
//
//   zone_areas_first_place FILE LATITUDE LONGITUDE
#include <cstdio>
#include <cstdlib>

#include "place/zone_areas.h"
#include "cpu_time.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE LATITUDE LONGITUDE\n", argv[0]);
        return 2;
    }
    const double latitude = std::atof(argv[2]), longitude = std::atof(argv[3]);
    const long long before = cpu_microseconds();
    try {
        const auto zones = read_zone_areas(argv[1])->zones_of_place(latitude, longitude);
        const long long used = cpu_microseconds() - before;
        std::printf("%lld", used);
        for (const std::string* zone : zones) std::printf(" %s", zone->c_str());
        std::printf("\n");
    } catch (const ZoneAreasError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
