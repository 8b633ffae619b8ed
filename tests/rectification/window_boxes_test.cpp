// The search window typed into the four boxes of "Ректификация".
#include <gtest/gtest.h>

#include "rectification/window_boxes.h"
#include "support/session_fixture.h"

namespace {

class WindowBoxes : public SessionFixture {
protected:
    void SetUp() override { connect_rectification_window(s); }
    double start() const { return s.natal.rectification_window_start; }
    double end() const { return s.natal.rectification_window_end; }
};

TEST_F(WindowBoxes, TheBoxesAsTypedGiveTheWindow) {
    Formmain& f = s.form;
    // The design texts "00", "00", "24", "00" give the whole day.
    EXPECT_EQ(rect_window_start_from_boxes(f), 0);
    EXPECT_EQ(rect_window_end_from_boxes(f), 24);
    f.Text104.set_text("6");
    EXPECT_EQ(start(), 6);
    EXPECT_EQ(end(), 24);
    f.Text106.set_text("30");
    EXPECT_EQ(start(), 6.5);
    f.Text71.set_text("18");
    f.Text72.set_text("45");
    EXPECT_EQ(end(), 18.75);
    EXPECT_EQ(rect_window_start_from_boxes(f), 6.5);
    EXPECT_EQ(rect_window_end_from_boxes(f), 18.75);
    // Non-numeric text counts as 0.
    f.Text106.set_text("пол");
    EXPECT_EQ(start(), 6);
}

TEST_F(WindowBoxes, TheEndMinuteBoxRenewsOnlyTheEnd) {
    Formmain& f = s.form;
    f.Text71.set_text("20");
    s.natal.rectification_window_start = 3;  // as a personal horoscope may have left it
    f.Text72.set_text("30");
    EXPECT_EQ(start(), 3);
    EXPECT_EQ(end(), 20.5);
}

}  // namespace
