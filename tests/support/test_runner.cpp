#include "support/test_runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "support/child_run.h"

namespace {

void stopped_for_time(int) {
    static const char message[] =
        "\nStopped: this test program used up its processor time (VORTANEL_TEST_CPU_SECONDS): one of its "
        "cases loops or runs far too long.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(128 + SIGXCPU);
}

}  // namespace

int run_all_tests(int argc, char** argv) {
    if (const char* seconds = std::getenv("VORTANEL_TEST_CPU_SECONDS"); seconds != nullptr && *seconds != '\0') {
        limit_processor_time(static_cast<unsigned>(std::stoul(seconds)));
        std::signal(SIGXCPU, stopped_for_time);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
