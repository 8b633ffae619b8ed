// The search window typed into the four boxes of "Ректификация".
#include <gtest/gtest.h>

#include "core/formmain.h"
#include "rectification/window_boxes.h"

namespace {

TEST(WindowBoxes, TheBoxesAsTypedGiveTheWindow) {
    Formmain f;
    // The design texts "00", "00", "24", "00" give the whole day.
    EXPECT_EQ(rect_window_start_from_boxes(f), 0);
    EXPECT_EQ(rect_window_end_from_boxes(f), 24);
    f.Text104.set_text("6");
    f.Text106.set_text("30");
    f.Text71.set_text("18");
    f.Text72.set_text("45");
    EXPECT_EQ(rect_window_start_from_boxes(f), 6.5);
    EXPECT_EQ(rect_window_end_from_boxes(f), 18.75);
    // Non-numeric text counts as 0.
    f.Text106.set_text("пол");
    EXPECT_EQ(rect_window_start_from_boxes(f), 6);
}

}  // namespace
