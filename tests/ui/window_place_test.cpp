// Where Vortanel's windows open: beside the window they are opened from, clear
// of the main window and of each other, else over the others' text only (the
// rule itself, on rectangles, is tested with the shared window code); a
// database window where the last one on its file closed; and what Vortanel
// tells the chart viewer of its windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "desktop/path_line.h"
#include "desktop/window_place.h"
#include "desktop/windows_handover.h"
#include "mainwin/people_db.h"
#include "runs/wiring.h"
#include "support/life_events.h"
#include "support/pdf_reading.h"
#include "support/report_sequence.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/typed_birth.h"
#include "support/window_events.h"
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

// The scripted platform, but for the report and database windows, which open
// as the program opens them when a test asks.
struct WindowsPlatform : ScriptedPlatform {
    std::function<void(const std::string&path)> open_report, open_database;
    void show_text_file(const std::string& path) override {
        ScriptedPlatform::show_text_file(path);
        if (open_report) open_report(path);
    }
    void edit_database(const std::string& path, std::function<void()> stored) override {
        ScriptedPlatform::edit_database(path, std::move(stored));
        if (open_database) open_database(path);
    }
};

// What of a report window must stay in sight for the window to be told apart
// and used: its title bar (none without a window manager), its find box and
// buttons, and its path line; on the screen.
std::vector<QRect> kept_in_sight(const TextWindow* w) {
    auto on_screen = [](const QWidget* part) { return QRect(part->mapToGlobal(QPoint(0, 0)), part->size()); };
    const QRect frame = w->frameGeometry();
    std::vector<QRect> parts{QRect(frame.left(), frame.top(), frame.width(), w->geometry().top() - frame.top()),
                             on_screen(w->find_box())};
    for (const QPushButton* b : w->findChildren<QPushButton*>()) parts.push_back(on_screen(b));
    parts.push_back(on_screen(w->status_line()));
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const QRect& r) { return r.isEmpty(); }), parts.end());
    return parts;
}

// A working folder of `length` characters in `folder`, made.
fs::path working_folder_of_length(const fs::path& folder, std::size_t length) {
    const QString base = QString::fromStdString(folder.string()) + QStringLiteral("/Рабочая папка Vortanel ");
    const QString path = base + QString(static_cast<qsizetype>(length) - base.size(), QLatin1Char('x'));
    fs::create_directory(path.toStdString());
    return path.toStdString();
}

struct WindowPlaceTest : ::testing::Test {
    WindowPlaceTest() {
        keyboard.track(&main);
        main.show();
        main.activateWindow();
    }
    // With the working folder of `length` characters (0: the test's folder).
    explicit WindowPlaceTest(std::size_t length)
        : work(length > 0 ? working_folder_of_length(folder.path(), length) : folder.path()) {
        keyboard.track(&main);
        main.show();
        main.activateWindow();
    }
    const bool app = (ensure_ui_test_app(), true);
    TempFolder folder;
    fs::path work = folder.path();
    WindowsPlatform platform;
    Session s{platform, work};
    std::shared_ptr<DatabaseHandlers> handlers = connect_main_window(s);
    KeyboardOrder keyboard;
    WindowMemory closed_windows;
    MainWindow main{s};
    MainWindowPlace place() { return {&main, main.tabs(), &closed_windows}; }

    // Reports and database windows open as in the program: a report in its
    // window (the reports in the order they came to the front, the latest
    // last), a database in its editor.
    std::vector<QPointer<TextWindow>> reports;
    // The reports a later run showed again in the window that showed them.
    std::vector<QPointer<TextWindow>> shown_again;
    void open_windows_as_the_program_does() {
        platform.open_report = [this](const std::string& path) {
            QPointer<TextWindow> w = TextWindow::open((work / path).string(), keyboard, place());
            const auto before = std::remove(reports.begin(), reports.end(), w);
            if (before != reports.end()) shown_again.push_back(w);
            reports.erase(before, reports.end());
            reports.push_back(w);
        };
        platform.open_database = [this](const std::string& path) { DatabaseEditor::open(path, keyboard, place()); };
    }
    void close_reports() {
        for (const QPointer<TextWindow>& w : reports)
            if (w) w->close();
        reports.clear();
        shown_again.clear();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every report in sight: on the screen, clear of the main window, no
    // smaller than a report shrinks to over the text of others, and none of
    // its title, find bar, buttons or path line under a report opened after
    // it (a report shown again stands where it stood, whatever it covers
    // there); the latest has the keyboard. One window for each report.
    void expect_every_report_in_sight() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(window_has_keyboard(reports.back())) << "the latest report has the keyboard";
        for (std::size_t i = 0; i < reports.size(); ++i) {
            const TextWindow* w = reports[i];
            ASSERT_NE(w, nullptr);
            SCOPED_TRACE(w->windowTitle().toStdString());
            EXPECT_TRUE(screen.contains(w->frameGeometry()));
            EXPECT_FALSE(w->frameGeometry().intersects(main.frameGeometry()));
            EXPECT_GE(w->width(), 400);
            EXPECT_GE(w->height(), 200);
            for (std::size_t j = i + 1; j < reports.size(); ++j) {
                if (std::find(shown_again.begin(), shown_again.end(), reports[j]) != shown_again.end()) continue;
                for (const QRect& part : kept_in_sight(w))
                    EXPECT_FALSE(part.intersects(reports[j]->frameGeometry()))
                        << reports[j]->windowTitle().toStdString() << " hides a part at " << part.x() << ","
                        << part.y() << " " << part.width() << "x" << part.height();
            }
        }
        int open = 0;
        for (const QWidget* w : QApplication::topLevelWidgets()) open += qobject_cast<const TextWindow*>(w) && w->isVisible();
        EXPECT_EQ(open, static_cast<int>(reports.size()));
    }

    // The commands a user gives on the main window's tabs, the main window
    // having the keyboard.
    void from_the_main_window() {
        main.activateWindow();
        ASSERT_TRUE(window_has_keyboard(&main));
    }
    void horoscope(const BirthData& birth) { horoscope_on_its_tab(s, birth); }
    void year_forecast() { year_forecast_on_its_tab(s); }
    void forecast_by_days() {
        platform.input_answers.push_back("3");
        forecast_by_days_on_its_tab(s);
    }
};

// The windows as the program opens them, each while the others stay open, on
// the screen the program was tried on: the event form from the main window, the
// city picker from the event form, a report and "Люди" from the main window.
// Each takes the keyboard and stays clear of the main window; the first two,
// which find room, stand beside their opener and cover no other window.
TEST_F(WindowPlaceTest, WindowsOpenBesideTheirOpenerAndNeverOverTheMainWindow) {
    ASSERT_TRUE(window_has_keyboard(&main));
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
        ASSERT_TRUE(window_has_keyboard(w)) << "the keyboard is in the window just opened";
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
        ASSERT_TRUE(window_has_keyboard(&main));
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
    ASSERT_TRUE(window_has_keyboard(&main));
    folder.write("resultat.doc", "result\r\n");
    folder.write("fo.txt", "forecast\r\n");
    QPointer<TextWindow> first = TextWindow::open((folder.path() / "resultat.doc").string(), keyboard, place());
    ASSERT_TRUE(window_has_keyboard(first));
    QPointer<TextWindow> second = TextWindow::open((folder.path() / "fo.txt").string(), keyboard, place());
    ASSERT_TRUE(window_has_keyboard(second));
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
    ASSERT_TRUE(window_has_keyboard(&main));
    CityPickerWindow picker(s, handlers->picker, keyboard);
    picker.set_main_window(place());
    struct Placed {
        std::vector<QRect> reports;
        QRect picker;
    };
    std::vector<QPointer<TextWindow>> shown;
    auto run = [&](const std::string& text) {
        main.activateWindow();
        EXPECT_TRUE(window_has_keyboard(&main));
        folder.write("fo.txt", "fo " + text + "\r\n");
        folder.write("0text.doc", "report " + text + "\r\n");
        shown.clear();
        for (const char* name : {"fo.txt", "0text.doc"})
            shown.emplace_back(TextWindow::open((folder.path() / name).string(), keyboard, place()));
        EXPECT_TRUE(window_has_keyboard(shown.back())) << "the last report has the keyboard";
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
        EXPECT_TRUE(window_has_keyboard(&picker));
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

// After a personal horoscope, whose reports (fo.txt and 0text.doc) fill the
// room right of the main window, the year forecast and the forecast by days
// show theirs (rect.txt and 0solar.doc; 0prognoz.doc): each new window stays
// clear of the main window, readable, and over no title, find bar, button or
// path line of the reports before it, only over their text.
TEST_F(WindowPlaceTest, ForecastReportsKeepTheEarlierReportsTitlesButtonsAndPathsInSight) {
    ASSERT_TRUE(window_has_keyboard(&main));
    open_windows_as_the_program_does();
    platform.clock = DateTime{2026, 12, 12, 10, 0, 0};
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1600, 1000));
    const struct {
        const char* what;
        std::vector<void (WindowPlaceTest::*)()> forecasts;
        std::vector<std::string> shown;
    } cases[] = {
        {"the year forecast, then the forecast by days",
         {&WindowPlaceTest::year_forecast, &WindowPlaceTest::forecast_by_days},
         {"fo.txt", "0text.doc", "rect.txt", "0solar.doc", "0prognoz.doc"}},
        {"the forecast by days", {&WindowPlaceTest::forecast_by_days}, {"fo.txt", "0text.doc", "0prognoz.doc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.shown_files.clear();
        horoscope(kMoscowGrandTrine);
        expect_every_report_in_sight();
        for (void (WindowPlaceTest::*forecast)() : c.forecasts) {
            from_the_main_window();
            (this->*forecast)();
            expect_every_report_in_sight();
        }
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(platform.shown_files, c.shown);
        close_reports();
    }
}

// A report shown again by a later run, in the window that shows it, keeps
// the place and the size it had, whatever reports the runs between opened
// over its text (fo.txt went from 469 × 600 to 469 × 315, then 411 × 240);
// every report a run opens anew still hides nothing of those before it. On
// the screen the program was tried on, with no window manager.
TEST_F(WindowPlaceTest, AReportShownAgainStaysWhereItStood) {
    ASSERT_TRUE(window_has_keyboard(&main));
    open_windows_as_the_program_does();
    platform.clock = DateTime{2026, 12, 12, 10, 0, 0};
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1600, 1000));
    const BirthData ivan{"Иван", "1990", "7", "15", "12", "0", "4", "55", "45", "37", "37"};
    BirthData five_past = ivan;
    five_past.minute = "5";
    const auto first = [&] { horoscope(ivan); };
    const auto again = [&] { horoscope(five_past); };
    const auto year = [&] { year_forecast(); };
    const auto days = [&] { forecast_by_days(); };
    const auto rectification = [&] {
        enter_life_events(s, {{&Formmain::Cmd1, "2015", "6", "20"},
                              {&Formmain::Cmd8, "2017", "3", "5"},
                              {&Formmain::Cmd15, "2021", "6", "3"}});
        rectify_in_window(s, "11", "00", "13", "00");
    };
    const struct {
        const char* what;
        std::vector<std::function<void()>> runs;
        std::vector<std::string> shown;
    } cases[] = {
        {"a horoscope, the year forecast, the horoscope again with other minutes",
         {first, year, again},
         {"fo.txt", "0text.doc", "0solar.doc", "fo.txt", "0text.doc"}},
        {"a horoscope, the year forecast, the forecast by days, a rectification, the horoscope again",
         {first, year, days, rectification, again},
         {"fo.txt", "0text.doc", "0solar.doc", "0prognoz.doc", "resultat.doc", "fo.txt", "fo.txt",
          "0text.doc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.shown_files.clear();
        for (std::size_t n = 0; n < c.runs.size(); ++n) {
            SCOPED_TRACE("run " + std::to_string(n + 1));
            std::vector<QRect> stood;
            for (const QPointer<TextWindow>& w : reports) stood.push_back(w->frameGeometry());
            const std::vector<QPointer<TextWindow>> open_before = reports;
            from_the_main_window();
            c.runs[n]();
            for (std::size_t i = 0; i < open_before.size(); ++i) {
                ASSERT_FALSE(open_before[i].isNull());
                EXPECT_EQ(open_before[i]->frameGeometry(), stood[i]) << open_before[i]->windowTitle().toStdString();
            }
            expect_every_report_in_sight();
        }
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(platform.shown_files, c.shown);
        close_reports();
    }
}

// A report shown again that no longer fits the screen where it stands (moved
// partly past its edge) comes back whole onto it, as little moved as can be;
// one that fits is left where it stands.
TEST_F(WindowPlaceTest, AReportShownAgainComesBackOntoTheScreen) {
    ASSERT_TRUE(window_has_keyboard(&main));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    folder.write("fo.txt", "report\r\n");
    QPointer<TextWindow> report = TextWindow::open((folder.path() / "fo.txt").string(), keyboard, place());
    ASSERT_TRUE(window_has_keyboard(report));
    const QSize size = report->frameGeometry().size();
    const struct {
        const char* what;
        QRect to;  // frame included
        QRect back;
    } cases[] = {
        {"where it fits", QRect(QPoint(screen.right() - size.width() - 9, 40), size),
         QRect(QPoint(screen.right() - size.width() - 9, 40), size)},
        {"past the right edge", QRect(QPoint(screen.right() - size.width() + 101, 40), size),
         QRect(QPoint(screen.right() - size.width() + 1, 40), size)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        report->move(c.to.topLeft());
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(report->frameGeometry(), c.to);
        main.activateWindow();
        EXPECT_EQ(TextWindow::open((folder.path() / "fo.txt").string(), keyboard, place()), report.data());
        EXPECT_EQ(report->frameGeometry(), c.back);
    }
    report->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// «База городов» opened after a horoscope and both forecasts, their reports
// filling the room beside the main window: it shows a page of rows to read
// and choose from, not the four of a window shrunk to the least a report is
// read at.
TEST_F(WindowPlaceTest, TheCityBaseOpensAtAPageOfRowsAmongReports) {
    ASSERT_TRUE(window_has_keyboard(&main));
    open_windows_as_the_program_does();
    platform.clock = DateTime{2026, 12, 12, 10, 0, 0};
    horoscope(kMoscowGrandTrine);
    for (void (WindowPlaceTest::*run)() : {&WindowPlaceTest::year_forecast, &WindowPlaceTest::forecast_by_days}) {
        from_the_main_window();
        (this->*run)();
    }
    ASSERT_EQ(reports.size(), 5u);
    from_the_main_window();
    s.form.Command21.click();
    DatabaseEditor* cities = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<DatabaseEditor*>(w); editor && editor->isVisible()) cities = editor;
    ASSERT_NE(cities, nullptr);
    ASSERT_TRUE(window_has_keyboard(cities));
    EXPECT_EQ(cities->windowTitle(), q("База городов"));
    const QTableView* table = cities->view();
    const int top = table->rowAt(0), bottom = table->rowAt(table->viewport()->height() - 1);
    ASSERT_GE(top, 0);
    EXPECT_GE(bottom - top + 1, 12) << cities->width() << "x" << cities->height();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(cities->frameGeometry()));
    cities->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    close_reports();
}

// A window placed by the rule that its contents widen past the screen's edge
// (a line of text that grows, as a report's path line once did) comes back
// whole onto the screen, as wide as its contents ask.
TEST_F(WindowPlaceTest, AWindowItsContentsWidenStaysWholeOnTheScreen) {
    ASSERT_TRUE(window_has_keyboard(&main));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window(nullptr, Qt::Window);
    auto* line = new QLabel(QStringLiteral("Отчет"), &window);
    (new QVBoxLayout(&window))->addWidget(line);
    place_window(&window, place());
    window.show();
    ASSERT_TRUE(window_on_screen(&window));
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(screen.contains(window.frameGeometry()));
    ASSERT_GT(window.frameGeometry().left(), main.frameGeometry().right()) << "right of the main window";

    line->setText(QString(120, QChar(0x0416)));
    // The layout's request, then the look that follows the window's growth.
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
    EXPECT_GE(window.width(), line->fontMetrics().horizontalAdvance(line->text())) << "as wide as its contents ask";
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width();
}

// A working folder of 103 characters, as a user may well have one.
struct LongWorkingFolderTest : WindowPlaceTest {
    LongWorkingFolderTest() : WindowPlaceTest(103) {}
};

// In a long working folder, a horoscope, the year forecast and the horoscope
// again show their reports as in any other folder: each in sight, beside the
// main window and clear of it. After each run «Печать…» in the report in
// front, into the file it offers beside the report, moves and widens no
// window. Replayed on rectangles, with the least sizes these windows then ask
// for, with no frame, the offscreen platform's and openbox's, every sequence
// of runs keeps every report in sight too.
TEST_F(LongWorkingFolderTest, ReportsStandAsElsewhereAndAPrintMovesNone) {
    ASSERT_TRUE(window_has_keyboard(&main));
    ASSERT_EQ(QString::fromStdString(work.string()).size(), 103);
    open_windows_as_the_program_does();
    platform.clock = DateTime{2026, 12, 12, 10, 0, 0};
    const BirthData ivan{"Иван", "1990", "7", "15", "12", "0", "4", "55", "45", "37", "37"};
    BirthData five_past = ivan;
    five_past.minute = "5";
    const std::vector<std::function<void()>> runs{
        [&] { horoscope(ivan); }, [&] { year_forecast(); }, [&] { horoscope(five_past); }};
    for (std::size_t run = 0; run < runs.size(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        from_the_main_window();
        runs[run]();
        expect_every_report_in_sight();
        std::vector<QRect> before;
        for (const QPointer<TextWindow>& w : reports) before.push_back(w->frameGeometry());
        TextWindow* front = reports.back();
        QString offered;
        front->printer().set_dialog(pdf_reading::print_to_the_offered_pdf(offered));
        front->print();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(front->status(), QStringLiteral("Сохранено в файл «%1».").arg(offered));
        EXPECT_GT(offered.size(), 105);
        std::vector<QRect> after;
        for (const QPointer<TextWindow>& w : reports) after.push_back(w->frameGeometry());
        EXPECT_EQ(after, before);
        expect_every_report_in_sight();
    }
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();

    // A report that these runs do not show asks for as much as the widest.
    std::map<std::string, QSize> least;
    QSize widest;
    for (const QPointer<TextWindow>& w : reports) {
        least[w->windowTitle().toStdString()] = w->minimumSizeHint();
        widest = widest.expandedTo(w->minimumSizeHint());
    }
    const auto least_of = [&](const std::string& name) { return least.count(name) ? least.at(name) : widest; };
    EXPECT_EQ(report_sequence::sequence_faults(least_of), std::vector<std::string>());
    close_reports();
}

// «Люди» opens again where it was closed: where it first opened, though a
// report now stands there, and where the user then moved it.
TEST_F(WindowPlaceTest, PeopleOpenAgainWhereTheyWereClosed) {
    ASSERT_TRUE(window_has_keyboard(&main));
    open_windows_as_the_program_does();
    auto open_people = [&] {
        s.form.Command20.click();
        DatabaseEditor* people = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<DatabaseEditor*>(w); editor && editor->isVisible()) people = editor;
        EXPECT_NE(people, nullptr);
        if (people) {
            EXPECT_TRUE(window_has_keyboard(people));
        }
        return QPointer<DatabaseEditor>(people);
    };
    auto close = [](QPointer<DatabaseEditor>& w) {
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    };

    QPointer<DatabaseEditor> people = open_people();
    ASSERT_TRUE(people);
    EXPECT_EQ(people->windowTitle(), q("Люди"));
    const QRect first = people->frameGeometry();
    close(people);
    folder.write("0text.doc", "report\r\n");
    platform.show_text_file("0text.doc");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports.front()->frameGeometry().intersects(first)) << "the report stands where «Люди» stood";

    people = open_people();
    ASSERT_TRUE(people);
    EXPECT_EQ(people->frameGeometry(), first);
    // Moved and made smaller by the user.
    people->resize(people->size() - QSize(40, 60));
    people->move(300, 120);
    const QRect left = people->frameGeometry();
    EXPECT_EQ(left, QRect(QPoint(300, 120), first.size() - QSize(40, 60)));
    close(people);

    people = open_people();
    ASSERT_TRUE(people);
    EXPECT_EQ(people->frameGeometry(), left);
    close(people);
    close_reports();
}

// The viewer is told where Vortanel's windows stand, with a report's text
// (which the viewer's form may lie over) apart from its bar and path line, and
// which one has the keyboard, in its environment.
TEST_F(WindowPlaceTest, TheViewerIsToldWhereTheWindowsStand) {
    ASSERT_TRUE(window_has_keyboard(&main));
    folder.write("fo.txt", "report\r\n");
    QPointer<TextWindow> report = TextWindow::open((folder.path() / "fo.txt").string(), keyboard, place());
    ASSERT_TRUE(window_has_keyboard(report));
    main.activateWindow();
    ASSERT_TRUE(window_has_keyboard(&main));
    // The viewer's stand-in writes what it was told, then marks its end, told or not.
    folder.write("viewer.sh", "#!/bin/sh\nprintf '%s' \"$VORTANEL_WINDOWS\" > told.txt\n: > ended\n");
    const fs::path script = folder.path() / "viewer.sh";
    fs::permissions(script, fs::perms::owner_exec, fs::perm_options::add);
    QtPlatform qt;
    qt.set_parent_window(&main);
    qt.set_work_dir(folder.path());
    qt.set_viewer_program(script.string());
    FolderChanges changes(QString::fromStdString(folder.path().string()));
    ASSERT_TRUE(changes.start([&] { return qt.start_viewer(); }));
    ASSERT_TRUE(changes.until([&] { return fs::exists(folder.path() / "ended"); }));
    ASSERT_TRUE(fs::exists(folder.path() / "told.txt"));
    const OtherProgramWindows told = windows_from_text(read_whole_file(folder.path() / "told.txt").bytes);
    EXPECT_EQ(told.main, main.frameGeometry());
    EXPECT_EQ(told.tabs, QRect(main.tabs()->mapToGlobal(QPoint(0, 0)), main.tabs()->size()));
    EXPECT_EQ(told.keyboard_window, static_cast<unsigned long long>(main.winId()));
    EXPECT_EQ(told.frame, main.frameGeometry().size() - main.size());
    ASSERT_EQ(told.windows.size(), 1u);
    EXPECT_EQ(told.windows[0].rect, report->frameGeometry());
    EXPECT_TRUE(told.windows[0].rect.contains(told.windows[0].body));
    EXPECT_EQ(told.windows[0].body.top(), report->view()->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(told.windows[0].body.height(), report->view()->height());
    for (const QRect& part : kept_in_sight(report)) EXPECT_FALSE(part.intersects(told.windows[0].body));
    report->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
