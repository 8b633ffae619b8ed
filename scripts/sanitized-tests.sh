#!/usr/bin/env bash
# The test programs once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/: an index outside its array, a use
# of freed memory, a leak or an undefined operation (a signed overflow, a number
# too large for its type) fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-folder.sh
own_build_folder build-asan
sanitizers="-fsanitize=address,undefined"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1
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
cd build-asan
# Each test program runs in a few shards, not one process per test case as ctest
# runs them: a sanitized program's start (every rule table built under the
# sanitizers) and its leak check at exit cost more than most of its tests.
jobs=$(nproc)
shards=$jobs
mkdir -p sanitized-logs
rm -f sanitized-logs/*.log
./list_rules --notation >/dev/null
# The typed-values matrix forks one child per box and text (each of which
# copies the parent's pages as it writes them): it runs without the fake stacks
# that catch a use of a returned function's locals, which cost it about a
# quarter of its time; every other test keeps them, and the matrix keeps every
# other check.
matrix='EveryBox/TypedValues.*'
# The start refusal's tests open windows on an X server of their own, and Qt's
# X11 connection reads the server's keyboard names through libxkbcommon-x11,
# which copies each name with strndup from a reply that has no ending zero:
# the strict string checks, which read such a string to its zero, call that
# an overflow. Those tests run without the strict checks; every other check
# holds for them.
on_x_server='StartRefusal.*'
# A shard that loops (a bound that never comes) is stopped once it has used this
# many seconds of processor time, which no load of the machine makes a correct
# shard reach: the longest shard outside the matrix takes about 30 seconds on
# the clock, and a shard of the matrix spends most of its time waiting for its
# children, each of which has a limit of its own. A shard that waits for what
# never comes is stopped by the clock, after far longer than any correct shard
# takes on a machine loaded many times over (a shard of the matrix took 400
# seconds at a load of 20 on 8 cores).
cpu_limit=${VORTANEL_SHARD_CPU_SECONDS:-600}
wall_limit=${VORTANEL_SHARD_WALL_SECONDS:-3600}
for program in tests_*; do
    [ -x "$program" ] || continue
    for ((shard = 0; shard < shards; shard++)); do
        echo "$program $shard -$matrix:$on_x_server detect_stack_use_after_return=1"
        if [ "$program" = tests_mainwin ]; then echo "$program $shard $matrix detect_stack_use_after_return=0"; fi
        if [ "$program" = tests_desktop ]; then
            echo "$program $shard $on_x_server detect_stack_use_after_return=1:strict_string_checks=0"
        fi
    done
done | xargs -P "$jobs" -n 4 sh -c '
    log="sanitized-logs/$1.$2.$(echo "$3" | tr -c "A-Za-z0-9\n" _).log"
    ASAN_OPTIONS="$ASAN_OPTIONS:$4" GTEST_FILTER="$3" \
    GTEST_TOTAL_SHARDS='"$shards"' GTEST_SHARD_INDEX=$2 VORTANEL_TEST_CPU_SECONDS='"$cpu_limit"' \
    timeout --kill-after=10 '"$wall_limit"' "./$1" --gtest_brief=1 >"$log" 2>&1 || {
        status=$?
        [ "$status" -eq 124 ] && echo "STOPPED after '"$wall_limit"' seconds of waiting: $1, shard $2"
        [ "$status" -eq 152 ] && echo "STOPPED after '"$cpu_limit"' seconds of processor time: $1, shard $2"
        echo "FAILED: $1, shard $2 of '"$shards"' ($3)"; cat "$log"; exit 1; }' sh ||
    { echo "Sanitized tests failed." >&2; exit 1; }
echo "Sanitized tests passed: $(grep -h "^\[==========\] .* ran\." sanitized-logs/*.log |
    awk '{n += $2} END {print n}') tests in $(ls sanitized-logs | wc -l) shards."
