// The time-zone areas of places typed by hand: reading the shipped file at the
// first need, in a process of its own as a program's first typed place meets
// it and again in this one, and the look-up of a place (half of the points all
// over the globe, half within 2 km of a border or a coast, where a cell holds
// pieces).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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

double cpu_seconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The first place typed by hand in a fresh process (bench/fresh/
// zone_areas_first_place.cpp, started anew each time): its time is the
// processor time, user and system, that the read of the file and the answer
// took in that process, whatever else the machine does meanwhile; the counter
// process_cpu_ms is the whole process's, its start included.
void BM_ZoneAreasFreshProcess(benchmark::State& state) {
    double process_cpu = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::string program = ZONE_AREAS_FIRST_PLACE, file = kShipped.string(), latitude = "59.3706",
                    longitude = "28.2106";  // Ивангород, by the border on the Narva
        char* argv[] = {program.data(), file.data(), latitude.data(), longitude.data(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::string text;
        char buffer[256];
        for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) != 0;)
            if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
        close(out[0]);
        int status = 0;
        rusage usage{};
        if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0 || text.find(" Europe/Moscow") == std::string::npos) {
            state.SkipWithError(("the first place was not answered: " + text).c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(std::atoll(text.c_str())) / 1e6);
        process_cpu += cpu_seconds(usage);
    }
    state.counters["process_cpu_ms"] = benchmark::Counter(process_cpu * 1000, benchmark::Counter::kAvgIterations);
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
