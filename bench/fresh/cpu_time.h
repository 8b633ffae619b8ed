// The processor time, user and system, that this process has used so far, in
// microseconds: what a program of bench/fresh reports of the work it times.
#pragma once

#include <sys/resource.h>

inline long long cpu_microseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}
