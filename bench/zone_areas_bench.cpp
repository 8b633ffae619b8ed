// The time-zone areas of places typed by hand: reading the shipped file at the
// first need, and the look-up of a place (half of the points all over the
// globe, half within 2 km of a border or a coast, where a cell holds pieces).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
