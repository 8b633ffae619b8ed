#!/usr/bin/env bash
# The test programs once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/: an index outside its array, a use
# of freed memory, a leak or an undefined operation (a signed overflow, a number
# too large for its type) fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizers="-fsanitize=address,undefined"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# -O1 and line tables only (-g1): the sanitizers' own advice for a test build,
# and the stack of a report still names file and line; at -O2 with full debug
# information the instrumented build cost most of the whole test run's time.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTANEL_BENCH=OFF -DVORTANEL_WERROR=ON \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
      "-DCMAKE_CXX_FLAGS=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
      "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" >/dev/null
# The test programs only (the "tests" target): not the programs, not the benchmarks.
cmake --build build-asan --target tests "$@"
cd build-asan && ctest --output-on-failure -j"$(nproc)"
