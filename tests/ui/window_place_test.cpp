// Where Vortanel's windows open: beside the window they are opened from, clear
// of the main window and of each other (the rule itself, on rectangles, is
// tested with the shared window code); and what Vortanel tells the chart viewer
// of its windows.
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
#include "desktop/keyboard_order.h"
#include "desktop/window_place.h"
#include "desktop/windows_handover.h"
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

namespace fs = std::filesystem;

namespace {

// Two rectangles that share an edge without covering each other.
bool side_by_side(const QRect& a, const QRect& b) {
    return !a.intersects(b) && a.adjusted(-1, -1, 1, 1).intersects(b);
}

struct WindowPlaceTest : ::testing::Test {
    WindowPlaceTest() {
        keyboard.track(&main);
        main.show();
        main.activateWindow();
    }
    const bool app = (ensure_ui_test_app(), true);
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};
    std::shared_ptr<DatabaseHandlers> handlers =
        connect_main_window(s, folder.path() / "DB.sqlite", DATA_DIR "/NewDB.sqlite");
    KeyboardOrder keyboard;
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
    CityPickerWindow picker(s, handlers->picker, keyboard);
    picker.set_main_window(place());
    EventFormWindow event_form(s, keyboard);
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
        opened(TextWindow::open((folder.path() / "0text.doc").string(), keyboard, place()));
    }
    {
        SCOPED_TRACE("people editor");
        from_main_window();
        opened(DatabaseEditor::open((folder.path() / "DB.sqlite").string(), keyboard, place()));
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
    QPointer<TextWindow> first = TextWindow::open((folder.path() / "resultat.doc").string(), keyboard, place());
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    QPointer<TextWindow> second = TextWindow::open((folder.path() / "fo.txt").string(), keyboard, place());
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    EXPECT_TRUE(side_by_side(second->frameGeometry(), first->frameGeometry()));
    EXPECT_FALSE(second->frameGeometry().intersects(main.frameGeometry()));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(second->frameGeometry()));
    EXPECT_GE(second->width(), 400) << "narrowed no further than a report is read at";
    second->close();
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// «Рассчитать» pressed twice, the first run's reports left open: the second
// run shows fo.txt and 0text.doc as the first did, each read anew in the window
// that shows it, where it stands, and no window more; the city picker opened
// after each run finds the same room.
TEST_F(WindowPlaceTest, ASecondRunPlacesItsWindowsAsTheFirst) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    CityPickerWindow picker(s, handlers->picker, keyboard);
    picker.set_main_window(place());
    struct Placed {
        std::vector<QRect> reports;
        QRect picker;
    };
    std::vector<QPointer<TextWindow>> shown;
    auto run = [&](const std::string& text) {
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        folder.write("fo.txt", "fo " + text + "\r\n");
        folder.write("0text.doc", "report " + text + "\r\n");
        shown.clear();
        for (const char* name : {"fo.txt", "0text.doc"})
            shown.emplace_back(TextWindow::open((folder.path() / name).string(), keyboard, place()));
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown.back())) << "the last report has the keyboard";
        Placed placed;
        for (const QPointer<TextWindow>& w : shown) {
            EXPECT_EQ(w->text().toStdString(), (w == shown.front() ? "fo " : "report ") + text + "\n");
            placed.reports.push_back(w->frameGeometry());
        }
        int reports_open = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            reports_open += qobject_cast<const TextWindow*>(w) && w->isVisible();
        EXPECT_EQ(reports_open, 2);
        s.form.Command4.click();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&picker));
        placed.picker = picker.frameGeometry();
        picker.close();
        return placed;
    };
    const Placed first = run("first");
    const std::vector<QPointer<TextWindow>> first_windows = shown;
    const Placed second = run("second");
    EXPECT_EQ(shown, first_windows) << "the same windows show the reports";
    EXPECT_EQ(second.reports, first.reports);
    EXPECT_FALSE(first.reports[0].intersects(first.reports[1])) << "fo.txt's lines stay uncovered";
    EXPECT_EQ(second.picker, first.picker);
    for (const QPointer<TextWindow>& w : shown)
        if (w) w->close();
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
