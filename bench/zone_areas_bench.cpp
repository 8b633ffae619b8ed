// The time-zone areas of places typed by hand: reading the shipped file at the
// first need, in a process of its own as a program's first typed place meets
// it and again in this one, and the look-up of a place (half of the points all
// over the globe, half within 2 km of a border or a coast, where a cell holds
// pieces).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fresh_process.h"
#include "place/zone_areas.h"

namespace {

const std::filesystem::path kShipped = VIEWER_DATA_DIR "/zone_areas.bin";

struct Place {
    double latitude, longitude;
};

std::vector<Place> test_points() {
    std::vector<Place> places;
    std::ifstream in(SOURCE_DIR "/tests/place/data/zone_area_points.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Place p{};
        if (fields >> p.latitude >> p.longitude) places.push_back(p);
    }
    return places;
}

// The first place typed by hand in a fresh process (bench/fresh/
// zone_areas_first_place.cpp, started anew each time): its time is the
// processor time, user and system, that the read of the file and the answer
// took in that process, whatever else the machine does meanwhile; the counter
// process_cpu_ms is the whole process's, its start included.
void BM_ZoneAreasFreshProcess(benchmark::State& state) {
    // Ивангород, by the border on the Narva.
    measure_fresh_runs(state, {ZONE_AREAS_FIRST_PLACE, kShipped.string(), "59.3706", "28.2106"}, " Europe/Moscow",
                       "the first place");
}
BENCHMARK(BM_ZoneAreasFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// The read in this process, again and again, with the file's pages at hand
// (the memory for the bytes is asked of the system anew each time).
void BM_ZoneAreasRead(benchmark::State& state) {
    for (auto _ : state) {
        const ZoneAreas areas(kShipped);
        benchmark::DoNotOptimize(areas.point_count());
    }
}
BENCHMARK(BM_ZoneAreasRead)->Unit(benchmark::kMillisecond);

// The clock's look-up of a typed place: the area it lies in, or the nearest
// within a few kilometres. 0: every test point; 1: those outside every area
// (open sea, or off a coast), which search the cells around them.
void BM_ZoneOfPlace(benchmark::State& state) {
    const std::shared_ptr<const ZoneAreas> areas = read_zone_areas(kShipped);
    std::vector<Place> places = test_points();
    if (state.range(0) == 1)
        std::erase_if(places, [&](const Place& p) { return areas->area_at(p.latitude, p.longitude) != nullptr; });
    if (places.empty()) state.SkipWithError("no test points");
    std::size_t i = 0;
    for (auto _ : state) {
        const Place& p = places[i++ % places.size()];
        benchmark::DoNotOptimize(areas->zone_of_place(p.latitude, p.longitude));
    }
}
BENCHMARK(BM_ZoneOfPlace)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
