// The child processes the tests run risky pieces in: a loop is stopped by the
// processor time it uses, and a crash and a flood of output are told apart.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "support/child_run.h"
#include "support/temp_folder.h"

namespace {

TEST(ChildRun, EachEndIsToldApart) {
    const ChildResult finished = run_in_child([](std::string& out) { out = "done"; }, 10, 1 << 20);
    EXPECT_EQ(finished.end, ChildResult::End::Finished) << finished.detail;
    EXPECT_EQ(finished.output, "done");

    // A loop whose bound never comes: stopped after its second of processor
    // time, however long the clock says that took.
    const ChildResult looped = run_in_child(
        [](std::string&) {
            volatile unsigned long n = 0;
            for (;;) n = n + 1;
        },
        1, 1 << 20);
    EXPECT_EQ(looped.end, ChildResult::End::TimedOut) << looped.detail;
    EXPECT_NE(looped.detail.find("after 1 seconds of processor time"), std::string::npos) << looped.detail;

    const ChildResult crashed = run_in_child([](std::string&) { std::raise(SIGSEGV); }, 10, 1 << 20);
    EXPECT_EQ(crashed.end, ChildResult::End::Crashed) << crashed.detail;

    TempFolder folder;
    const ChildResult flooded = run_in_child(
        [&](std::string&) {
            std::ofstream file(folder.path() / "flood.txt", std::ios::binary);
            const std::string block(4096, 'x');
            for (int k = 0; k < 1024; ++k) file << block << std::flush;
        },
        10, 1 << 16);
    EXPECT_EQ(flooded.end, ChildResult::End::WroteTooMuch) << flooded.detail;
}

}  // namespace
