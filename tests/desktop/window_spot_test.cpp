// Where a new window goes, on rectangles alone: beside the window it is opened
// from, clear of the main window and of each other while the screen has room,
// else over the other windows' text only, where it covers the least when even
// that room is short.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include <string>
#include <vector>

#include "desktop/window_spot.h"
#include "desktop/windows_handover.h"

namespace {

// On the screen the program was tried on (1600 × 1000), the main window where
// it opens: 1115 × 801, the tabs on its left; 473 pixels are left right of it
// and 161 under it.
const QRect kScreen(0, 0, 1600, 1000);
const QRect kMain(12, 38, 1115, 801);
const QRect kTabs(12, 38, 561, 566);
const QSize kReport(816, 640);
const QSize kReadable(400, 240);
const QRect kFirstReport(1127, 38, 473, 640);
const QRect kSecondReport(1127, 678, 473, 322);
// Their text, under a bar of buttons 40 pixels high and over a path line of 25.
const QRect kFirstText(1131, 78, 465, 575);
const QRect kSecondText(1131, 718, 465, 257);
// A third report over the text of the first, and its text.
const QRect kThirdReport = kFirstText;
const QRect kThirdText(1135, 118, 457, 510);

TEST(WindowSpot, BesideTheOpenerClearOfTheOthersElseCoveringTheLeast) {
    const struct {
        const char* what;
        WindowSurroundings around;
        QSize size, least;
        QRect spot;
    } cases[] = {
        {"a report beside the main window, narrowed to the room", {kScreen, kMain, kMain, kTabs, {}}, kReport, kReadable, kFirstReport},
        {"a second report under the first", {kScreen, kFirstReport, kMain, kTabs, {kFirstReport}}, kReport, kReadable, kSecondReport},
        {"the city picker right under the event form it is opened from",
         {kScreen, {1127, 38, 300, 200}, kMain, kTabs, {QRect(1127, 38, 300, 200)}},
         QSize(218, 566),
         QSize(218, 240),
         {1127, 238, 218, 566}},
        // No room clear of all: clear of the main window still, over the text
        // of the others only, as large as that lets it be; their bars of
        // buttons and path lines stay in sight.
        {"no room left beside the main window: over the text of the larger report",
         {kScreen, kMain, kMain, kTabs, {{kFirstReport, kFirstText}, {kSecondReport, kSecondText}}},
         kReport,
         kReadable,
         kFirstText},
        {"the next one over the text of the report that lies over the first",
         {kScreen, kMain, kMain, kTabs, {{kFirstReport, kFirstText}, {kSecondReport, kSecondText}, {kThirdReport, kThirdText}}},
         kReport,
         kReadable,
         kThirdText},
        // Texts lower than a window can be read at, or windows that show no
        // text: at the size it reads well at, over the corner of the main
        // window below its tabs, as little of it as can be, rather than over
        // a bar or a path line of the others.
        {"no room over their texts either: over as little of the main window as can be",
         {kScreen, kMain, kMain, kTabs, {{kFirstReport, QRect(1131, 78, 465, 200)}, kSecondReport}},
         QSize(904, 604),
         kReadable,
         {0, 760, 400, 240}},
        {"no room left beside the main window: the same",
         {kScreen, kMain, kMain, kTabs, {kFirstReport, kSecondReport}},
         QSize(904, 604),
         kReadable,
         {0, 760, 400, 240}},
        // The tabs fill the main window: clear of it, over a path line sooner
        // than over a title.
        {"the tabs leave no room: the least hidden, the title kept",
         {kScreen, {}, {0, 0, 1100, 1000}, {0, 0, 1100, 1000}, {{{1100, 0, 500, 1000}, {1100, 40, 500, 900}}}},
         QSize(500, 960),
         QSize(400, 960),
         {1100, 40, 500, 960}},
        {"room on the left only",
         {{0, 0, 1920, 1080}, {900, 100, 1020, 600}, {900, 100, 1020, 600}, {904, 130, 561, 566}, {}},
         kReport,
         kReadable,
         {84, 100, 816, 640}},
        // No room beside the main window at all: the report covers the chart
        // side, not the tabs, and as little of the main window as it can.
        {"a small screen: the least covered, the tabs counting most",
         {{0, 0, 1024, 768}, {0, 0, 1024, 700}, {0, 0, 1024, 700}, {4, 30, 561, 566}, {}},
         kReport,
         kReadable,
         {208, 128, 816, 640}},
        {"a maximised main window", {{0, 0, 1920, 1050}, {0, 0, 1920, 1050}, {0, 0, 1920, 1050}, {4, 30, 561, 566}, {}}, kReport, kReadable, {1104, 0, 816, 640}},
        {"taller than the screen", {{0, 0, 1366, 600}, {12, 38, 1020, 560}, {12, 38, 1020, 560}, {16, 68, 561, 500}, {}}, kReport, kReadable, {550, 0, 816, 600}},
        {"alone: the middle of the screen", {{0, 0, 800, 800}, {}, {}, {}, {}}, QSize(300, 200), QSize(300, 200), {250, 300, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect spot = window_spot(c.around, c.size, c.least);
        EXPECT_EQ(spot, c.spot);
        EXPECT_TRUE(c.around.screen.contains(spot));
    }
}

// A window in front hides another's title, bar or path line where it overlaps
// any of them; over the other's text alone it hides nothing that must stay in
// sight. A window told by its rectangle alone is kept in sight whole.
TEST(WindowSpot, WhatAWindowInFrontHides) {
    const WindowSurroundings around{kScreen, kMain, kMain, kTabs, {{kFirstReport, kFirstText}, {QRect(0, 850, 300, 150)}}};
    const struct {
        const char* what;
        QRect spot;
        bool hides;
    } cases[] = {
        {"over the text only", kThirdReport, false},
        {"the text exactly", kFirstText, false},
        {"one row into the bar above the text", kFirstText.adjusted(0, -1, 0, 0), true},
        {"one row into the path line below it", kFirstText.adjusted(0, 0, 0, 1), true},
        {"the whole report", kFirstReport, true},
        {"a corner of the window told without its text", QRect(290, 840, 20, 20), true},
        {"clear of both", QRect(300, 840, 100, 160), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hides_what_stays_in_sight(around, c.spot), c.hides);
    }
}

// The viewer's form, placed by what Vortanel hands over of its reports (their
// text with them), lies over a report's text, not over its bar, where the
// screen right of the main window is full.
TEST(WindowSpot, ASmallWindowBesideFullRoomLiesOverAReportsTextOnly) {
    const WindowSurroundings around{kScreen, kMain, kMain, kTabs, {{kFirstReport, kFirstText}, {kSecondReport, kSecondText}}};
    const QRect spot = window_spot(around, QSize(410, 346), QSize(400, 240));
    EXPECT_EQ(spot.size(), QSize(410, 346));
    EXPECT_FALSE(hides_what_stays_in_sight(around, spot)) << spot.x() << "," << spot.y();
    EXPECT_FALSE(spot.intersects(kMain));
}

// The chart viewer's form (410 × 346 inside) among the five reports Vortanel
// hands over after a personal horoscope, a year forecast, a forecast by days
// and a rectification, with no window manager and under openbox: no text of
// theirs is tall enough for it, and it lies over the corner of the main window
// below the tabs, hiding no report's title, bar or path line.
TEST(WindowSpot, TheViewersFormAmongManyReportsHidesNoBarOrPathLine) {
    const struct {
        const char* what;
        const char* handed_over;
    } cases[] = {
        {"no window manager",
         "main 12 38 1115 801;tabs 12 38 561 566;window 1127 638 473 362 1127 677 473 292;"
         "window 1127 77 473 530 1127 116 473 460;window 1127 155 473 390 1127 194 473 320;"
         "window 1127 194 473 320 1127 233 473 250;window 1127 116 473 460 1127 155 473 390;frame 0 0"},
        {"openbox",
         "main 12 38 1117 826;tabs 13 58 561 566;window 1129 274 471 245 1129 333 471 150;"
         "window 1129 663 471 337 1129 722 471 242;window 1129 215 471 340 1129 274 471 245;"
         "window 1129 156 471 435 1129 215 471 340;window 1129 97 471 530 1129 156 471 435;frame 2 25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OtherProgramWindows vortanel = windows_from_text(c.handed_over);
        const WindowSurroundings around{kScreen, vortanel.main, vortanel.main, vortanel.tabs, vortanel.windows};
        const QSize form = QSize(410, 346) + vortanel.frame;
        const QRect spot = window_spot(around, form, form, form);
        SCOPED_TRACE(std::to_string(spot.x()) + "," + std::to_string(spot.y()));
        EXPECT_EQ(spot.size(), form);
        EXPECT_TRUE(kScreen.contains(spot));
        EXPECT_FALSE(hides_what_stays_in_sight(around, spot));
        EXPECT_FALSE(spot.intersects(vortanel.tabs));
        EXPECT_EQ(spot.bottom(), kScreen.bottom()) << "as little of the main window as can be: under it in part";
    }
}

// With a window manager's frame (a title bar of 20 pixels, a border of 1): a
// report just shown, whose frame Qt does not know yet, counts with the frame it
// gets; the next report then stands under it clear of its lowest line (the
// path), its own title bar too. Once Qt knows a frame, it is taken as Qt tells.
TEST(WindowSpot, AWindowJustShownCountsWithTheFrameItGets) {
    const QSize frame(2, 21);
    const QRect first = window_spot({kScreen, kMain, kMain, kTabs, {}}, kReport + frame, kReadable + frame);
    // Qt's view of it right after showing: the frame put at the spot, the
    // window inside at its size, no frame known.
    const QRect shown(first.topLeft(), first.size() - frame);
    EXPECT_EQ(framed_rect(shown, shown, frame), first);
    const QRect second =
        window_spot({kScreen, first, kMain, kTabs, {framed_rect(shown, shown, frame)}}, kReport + frame, kReadable + frame);
    EXPECT_FALSE(second.intersects(first)) << "the path line of the first or the title bar of the second covered";
    EXPECT_EQ(second.top(), first.bottom() + 1);
    // Known frames: as Qt tells, wherever the manager put the window.
    const QRect inside(1128, 59, 471, 619);
    EXPECT_EQ(framed_rect(inside, QRect(1127, 38, 473, 641), frame), QRect(1127, 38, 473, 641));
    EXPECT_EQ(framed_rect(inside, inside, QSize(0, 0)), inside) << "no manager, no frame";
}

}  // namespace
