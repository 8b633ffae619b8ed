// Where a window (the grown print dialog) moves to stay on the screen, and the margins a
// printer starts with.
#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPoint>
#include <QRect>

#include "desktop/print_dialog.h"
#include "desktop/window_spot.h"

namespace {

// A dialog grown past the screen's edge comes back in by as much as it stands
// out, no further; one larger than the screen keeps its title bar on it.
TEST(PrintDialogPlace, MovesBackOnlyAsFarAsItStandsOut) {
    const QRect screen(0, 0, 1600, 1000);
    const struct {
        const char* what;
        QRect frame;
        QPoint to;
    } cases[] = {
        {"whole on the screen already", QRect(1064, 603, 536, 397), QPoint(1064, 603)},
        {"grown past the bottom and the right", QRect(1166, 708, 536, 397), QPoint(1064, 603)},
        {"grown past the bottom only", QRect(200, 900, 536, 397), QPoint(200, 603)},
        {"past the left and the top", QRect(-30, -8, 536, 397), QPoint(0, 0)},
        {"taller than the screen", QRect(100, 300, 536, 1200), QPoint(100, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(whole_on_screen(c.frame, screen), c.to);
    }
    // A second screen to the right of the first: its own edges count.
    EXPECT_EQ(whole_on_screen(QRect(3100, 900, 536, 397), QRect(1600, 0, 1920, 1080)), QPoint(2984, 683));
}

// A printer that cannot print near the top and bottom of the paper keeps its
// own margins there, and the report's margins on the sides where it can.
TEST(PrintMargins, ThePrintableAreaWidensOnlyTheSidesItNeeds) {
    EXPECT_EQ(margins_within_printable(kPrintMarginsMm, QMarginsF(0, 0, 0, 0)), QMarginsF(20, 15, 15, 15));
    EXPECT_EQ(margins_within_printable(kPrintMarginsMm, QMarginsF(4.2, 25, 4.2, 30)), QMarginsF(20, 25, 15, 30));
    EXPECT_EQ(margins_within_printable(kPrintMarginsMm, QMarginsF(22, 16, 18, 17)), QMarginsF(22, 16, 18, 17));
}

}  // namespace
