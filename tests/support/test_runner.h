// How every test program runs its tests: GoogleTest's own run, under one limit.
// With VORTANEL_TEST_CPU_SECONDS set (ctest sets it for each case, the sanitized
// pass for each shard), the program stops once it has used that many seconds of
// processor time: a loop whose bound never comes fails at once, and a correct
// run never does, however loaded the machine is, as a limit on the clock could
// not promise.
#pragma once

int run_all_tests(int argc, char** argv);
