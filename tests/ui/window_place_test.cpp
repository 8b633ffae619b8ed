// Where the program's windows open: beside the window they are opened from,
// clear of the main window and of each other while the screen has room, where
// they cover the least when it has none; and what Vortanel tells the chart
// viewer of its windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include <filesystem>
#include <functional>
#include <vector>

#include "common/file_bytes.h"
#include "core/session.h"
#include "mainwin/people_db.h"
#include "runs/wiring.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/city_picker_window.h"
#include "ui/database_editor.h"
#include "ui/event_form_window.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/text_window.h"
#include "ui/ui_test_app.h"
#include "ui/window_place.h"

namespace fs = std::filesystem;

namespace {

// Two rectangles that share an edge without covering each other.
bool side_by_side(const QRect& a, const QRect& b) {
    return !a.intersects(b) && a.adjusted(-1, -1, 1, 1).intersects(b);
}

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
         {kScreen, {1127, 38, 300, 200}, kMain, kTabs, {{1127, 38, 300, 200}}},
         QSize(218, 566),
         QSize(218, 240),
         {1127, 238, 218, 566}},
        // No room clear of all: clear of the main window still, over the least
        // of the others (the first report, less the strip above it).
        {"no room left beside the main window: over the other windows, not over it",
         {kScreen, kMain, kMain, kTabs, {kFirstReport, kSecondReport}},
         QSize(904, 604),
         kReadable,
         {1127, 0, 473, 604}},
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

TEST(WindowHandOver, ReadsBackWhatWasWrittenAndSkipsWhatItCannotRead) {
    OtherProgramWindows w;
    w.main = QRect(12, 38, 1115, 640);
    w.tabs = QRect(12, 38, 561, 566);
    w.windows = {QRect(1127, 38, 473, 640), QRect(-5, 700, 300, 200)};
    w.frame = QSize(8, 28);
    w.keyboard_window = 2097158;
    const OtherProgramWindows back = windows_from_text(windows_text(w));
    EXPECT_EQ(back.main, w.main);
    EXPECT_EQ(back.tabs, w.tabs);
    EXPECT_EQ(back.windows, w.windows);
    EXPECT_EQ(back.frame, w.frame);
    EXPECT_EQ(back.keyboard_window, w.keyboard_window);

    const OtherProgramWindows garbled =
        windows_from_text("main 1 2 x 4;tabs 0 0 -5 5;window 5 6 7 8;bogus 1 2 3 4;frame 9999 1;keyboard 99");
    EXPECT_TRUE(garbled.main.isEmpty());
    EXPECT_TRUE(garbled.tabs.isEmpty());
    EXPECT_EQ(garbled.windows, std::vector<QRect>{QRect(5, 6, 7, 8)});
    EXPECT_EQ(garbled.frame, QSize(0, 0)) << "no frame where none is told";
    EXPECT_EQ(garbled.keyboard_window, 99u);
    EXPECT_TRUE(windows_from_text("").windows.empty());
}

struct WindowPlaceTest : ::testing::Test {
    WindowPlaceTest() {
        main.show();
        main.activateWindow();
    }
    const bool app = (ensure_ui_test_app(), true);
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};
    std::shared_ptr<DatabaseHandlers> handlers =
        connect_main_window(s, folder.path() / "DB.sqlite", DATA_DIR "/NewDB.sqlite");
    MainWindow main{s};
    MainWindowPlace place() const { return {&main, main.tabs()}; }
};

// The windows as the program opens them, each while the others stay open, on
// the screen the program was tried on: the event form from the main window, the
// city picker from the event form, a report and "Люди" from the main window.
// Each takes the keyboard and stays clear of the main window; the first two,
// which find room, stand beside their opener and cover no other window.
TEST_F(WindowPlaceTest, WindowsOpenBesideTheirOpenerAndNeverOverTheMainWindow) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    CityPickerWindow picker(s, handlers->picker);
    picker.set_main_window(place());
    EventFormWindow event_form(s);
    event_form.set_main_window(place());
    folder.write("0text.doc", "report\r\n");
    const PeopleDb people(folder.path() / "DB.sqlite");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    std::vector<QPointer<QWidget>> open;
    auto opened = [&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << "the keyboard is in the window just opened";
        EXPECT_TRUE(screen.contains(w->frameGeometry()));
        EXPECT_FALSE(w->frameGeometry().intersects(main.frameGeometry()));
        open.push_back(w);
    };
    auto clear_of_the_others = [&](const QWidget* w, const QWidget* opener) {
        for (const QPointer<QWidget>& other : open) {
            if (other == w) continue;
            EXPECT_FALSE(w->frameGeometry().intersects(other->frameGeometry()));
        }
        EXPECT_TRUE(side_by_side(w->frameGeometry(), opener->frameGeometry()));
    };
    auto from_main_window = [&] {
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    };
    {
        SCOPED_TRACE("event form");
        s.form.Cmd8.click();
        opened(&event_form);
        clear_of_the_others(&event_form, &main);
    }
    {
        SCOPED_TRACE("city picker from the event form");
        s.rectification.form2.Command4.click();
        opened(&picker);
        clear_of_the_others(&picker, &event_form);
    }
    {
        SCOPED_TRACE("report");
        from_main_window();
        opened(TextWindow::open((folder.path() / "0text.doc").string(), place()));
    }
    {
        SCOPED_TRACE("people editor");
        from_main_window();
        opened(DatabaseEditor::open((folder.path() / "DB.sqlite").string(), place()));
    }
    for (const QPointer<QWidget>& w : open)
        if (w) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two reports shown one after the other (after a rectification, the result
// table and then the forecast): the second stands beside the first, not on it.
TEST_F(WindowPlaceTest, ASecondReportStandsBesideTheFirst) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    folder.write("resultat.doc", "result\r\n");
    folder.write("fo.txt", "forecast\r\n");
    QPointer<TextWindow> first = TextWindow::open((folder.path() / "resultat.doc").string(), place());
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    QPointer<TextWindow> second = TextWindow::open((folder.path() / "fo.txt").string(), place());
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    EXPECT_TRUE(side_by_side(second->frameGeometry(), first->frameGeometry()));
    EXPECT_FALSE(second->frameGeometry().intersects(main.frameGeometry()));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(second->frameGeometry()));
    EXPECT_GE(second->width(), 400) << "narrowed no further than a report is read at";
    second->close();
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The viewer is told where Vortanel's windows stand and which one has the
// keyboard, in its environment.
TEST_F(WindowPlaceTest, TheViewerIsToldWhereTheWindowsStand) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    folder.write("viewer.sh", "#!/bin/sh\nprintf '%s' \"$VORTANEL_WINDOWS\" > told.part && mv told.part told.txt\n");
    const fs::path script = folder.path() / "viewer.sh";
    fs::permissions(script, fs::perms::owner_exec, fs::perm_options::add);
    QtPlatform qt;
    qt.set_parent_window(&main);
    qt.set_work_dir(folder.path());
    qt.set_viewer_program(script.string());
    ASSERT_TRUE(qt.start_viewer());
    // A viewer that never writes is stopped by the test's own limits.
    while (!fs::exists(folder.path() / "told.txt")) QThread::msleep(10);
    const OtherProgramWindows told = windows_from_text(read_whole_file(folder.path() / "told.txt").bytes);
    EXPECT_EQ(told.main, main.frameGeometry());
    EXPECT_EQ(told.tabs, QRect(main.tabs()->mapToGlobal(QPoint(0, 0)), main.tabs()->size()));
    EXPECT_EQ(told.keyboard_window, static_cast<unsigned long long>(main.winId()));
    EXPECT_EQ(told.frame, main.frameGeometry().size() - main.size());
}

}  // namespace
