// What Vortanel tells the chart viewer of its windows, written and read back.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include <vector>

#include "desktop/windows_handover.h"

namespace {

TEST(WindowHandOver, ReadsBackWhatWasWrittenAndSkipsWhatItCannotRead) {
    OtherProgramWindows w;
    w.main = QRect(12, 38, 1115, 640);
    w.tabs = QRect(12, 38, 561, 566);
    // A report with its text, which a viewer's window may lie over, and a
    // window told by its rectangle alone.
    w.windows = {{QRect(1127, 38, 473, 640), QRect(1131, 78, 465, 575)}, {QRect(-5, 700, 300, 200)}};
    w.frame = QSize(8, 28);
    w.keyboard_window = 2097158;
    const OtherProgramWindows back = windows_from_text(windows_text(w));
    EXPECT_EQ(back.main, w.main);
    EXPECT_EQ(back.tabs, w.tabs);
    EXPECT_EQ(back.windows, w.windows);
    EXPECT_EQ(back.frame, w.frame);
    EXPECT_EQ(back.keyboard_window, w.keyboard_window);

    const OtherProgramWindows garbled =
        windows_from_text(
            "main 1 2 x 4;tabs 0 0 -5 5;window 5 6 7 8;window 1 1 9 9 2 2 0 3;window 3 3 3 3 1 1 "
            "x;bogus 1 2 3 4;frame 9999 1;keyboard 99");
    EXPECT_TRUE(garbled.main.isEmpty());
    EXPECT_TRUE(garbled.tabs.isEmpty());
    EXPECT_EQ(garbled.windows,
              (std::vector<OpenWindow>{{QRect(5, 6, 7, 8)}, {QRect(1, 1, 9, 9)}, {QRect(3, 3, 3, 3)}}))
        << "a body that cannot be read leaves the window kept in sight whole";
    EXPECT_EQ(garbled.frame, QSize(0, 0)) << "no frame where none is told";
    EXPECT_EQ(garbled.keyboard_window, 99u);
    EXPECT_TRUE(windows_from_text("").windows.empty());
}

}  // namespace
