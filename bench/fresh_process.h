// A program of bench/fresh started anew for one measurement, so that what it
// measures meets the memory and the files as a program's first use does.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

// What the program printed, and the processor time, user and system, of the
// whole process, its start included; `finished` is false where it could not
// start or ended with an error.
struct FreshRun {
    bool finished = false;
    std::string printed;
    double cpu_seconds = 0;
};

inline FreshRun run_fresh(std::vector<std::string> args) {
    FreshRun run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) != 0;)
        if (n > 0) run.printed.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid) return run;
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

// Measures a program of bench/fresh that prints the microseconds of processor
// time its measured work took first, then its answer: each iteration starts
// it anew, the iteration's time is that work's, and the counter
// process_cpu_ms is the whole process's, its start included. An answer
// without `expected` stops the benchmark with `what` was not answered.
inline void measure_fresh_runs(benchmark::State& state, const std::vector<std::string>& args,
                               const std::string& expected, const std::string& what) {
    double process_cpu = 0;
    for (auto _ : state) {
        const FreshRun run = run_fresh(args);
        if (!run.finished || run.printed.find(expected) == std::string::npos) {
            state.SkipWithError((what + " was not answered: " + run.printed).c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(std::atoll(run.printed.c_str())) / 1e6);
        process_cpu += run.cpu_seconds;
    }
    state.counters["process_cpu_ms"] = benchmark::Counter(process_cpu * 1000, benchmark::Counter::kAvgIterations);
}
