// The report windows of a run of calculations, placed one after another by the
// rule on rectangles (support/report_sequence.h), framed as no window manager,
// the offscreen platform and openbox frame them: no report hides the title,
// the bar of buttons or the path line of one behind it.
#include <gtest/gtest.h>

#include <QSize>

#include <string>
#include <vector>

#include "support/report_sequence.h"

// Named apart: the test files of a folder are compiled as one.
namespace window_sequence_test {

// A report's bar of buttons, and so its least width, as measured: 411.
TEST(WindowSequence, NoReportHidesTheTitleBarOrPathLineOfAnother) {
    const auto bar_wide = [](const std::string&) { return QSize(411, 0); };
    EXPECT_EQ(report_sequence::sequence_faults(bar_wide), std::vector<std::string>());
}

// The rule itself finds the faults: reports that ask to be 800 wide at least
// (as a path line not shortened made them with a long working folder) find no
// room beside the main window and cover it.
TEST(WindowSequence, ReportsTooWideForTheRoomBesideTheMainWindowCoverIt) {
    const auto too_wide = [](const std::string&) { return QSize(800, 0); };
    const std::vector<std::string> faults = report_sequence::sequence_faults(too_wide);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("covers the main window"), std::string::npos) << faults.front();
}

}  // namespace window_sequence_test
