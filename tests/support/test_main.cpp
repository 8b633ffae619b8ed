// The main of every test program that has none of its own (test_runner.h).
#include "support/test_runner.h"

int main(int argc, char** argv) { return run_all_tests(argc, argv); }
