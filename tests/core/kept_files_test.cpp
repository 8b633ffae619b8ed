// Whole-run files kept for the tests: a file larger than the tree holds
// plainly is written compressed and compared as the bytes it holds.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/child_run.h"
#include "support/compressed_files.h"
#include "support/golden_files.h"
#include "support/temp_folder.h"

namespace {

TEST(KeptFiles, ALargeFileIsKeptCompressedAndComparedWhole) {
    TempFolder folder;
    const std::filesystem::path kept = folder.path() / "kept";
    std::string large;
    for (int i = 0; large.size() <= kLargestPlainKeptFile; ++i) large += "line " + std::to_string(i) + "\r\n";
    const std::map<std::string, std::string> produced = {{"small.doc", "a few bytes"}, {"large.txt", large}};

    // Written anew, as VORTANEL_UPDATE_REFERENCE has it (in a child: the
    // writing skips the test it runs in).
    const ChildResult written = run_in_child(
        [&](std::string&) {
            setenv("VORTANEL_UPDATE_REFERENCE", "1", 1);
            expect_kept_files(kept, produced);
        },
        60, 1 << 26);
    ASSERT_EQ(written.end, ChildResult::End::Finished) << written.detail;
    EXPECT_EQ(read_file_bytes(kept / "small.doc"), "a few bytes");
    EXPECT_FALSE(std::filesystem::exists(kept / "large.txt"));
    EXPECT_LT(std::filesystem::file_size(kept / "large.txt.xz"), kLargestPlainKeptFile);
    EXPECT_EQ(read_compressed(kept / "large.txt.xz"), large);

    expect_kept_files(kept, produced);
    std::map<std::string, std::string> changed = produced;
    changed["large.txt"].back() = '!';
    EXPECT_NONFATAL_FAILURE(expect_kept_files(kept, changed), "large.txt.xz\" differs");
}

}  // namespace
