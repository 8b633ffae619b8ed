// The program's windows with no window manager (offscreen, where nobody but the
// program hands the keyboard on): each closes with Esc whatever it shows, opens
// beside the main window rather than over it, and the window that had the
// keyboard before takes it back when the one in front closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <functional>

#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "desktop/window_place.h"
#include "mainwin/people_db.h"
#include "rectification/event_form.h"
#include "runs/wiring.h"
#include "store/sqlite_db.h"
#include "support/russian_keys.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/typed_birth.h"
#include "support/window_events.h"
#include "ui/city_picker_window.h"
#include "ui/database_editor.h"
#include "ui/people_view.h"
#include "ui/event_form_window.h"
#include "ui/text_window.h"
#include "ui/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

// Sends a key to the widget that has the keyboard in the window, as a user
// pressing it there would.
void press_in(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

// A stand-in main window on the test screen with its tab control at the left.
struct StandInMainWindow {
    explicit StandInMainWindow(KeyboardOrder& keyboard) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        main.setGeometry(screen.x(), screen.y(), screen.width() / 2, screen.height() / 2);
        tabs->setGeometry(0, 0, screen.width() / 4, main.height());
        main.show();
        keyboard.track(&main);
    }
    MainWindowPlace place() const { return {&main, tabs}; }

    QWidget main;
    QWidget* tabs = new QWidget(&main);
};

struct WindowKeysTest : ::testing::Test {
    WindowKeysTest() { handlers = connect_main_window(s); }
    // The application comes before the windows below.
    const bool app = (ensure_ui_test_app(), true);
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};
    std::shared_ptr<DatabaseHandlers> handlers;
    KeyboardOrder keyboard;
    StandInMainWindow main_window{keyboard};
};

// Each window: opened as the program opens it, then Esc or Ctrl+W (in either
// layout) where the keyboard is.
TEST_F(WindowKeysTest, EveryWindowOpensBesideTheMainWindowAndClosesWithEscAndCtrlW) {
    CityPickerWindow picker(s, handlers->picker, keyboard);
    picker.set_main_window(main_window.place());
    EventFormWindow event_form(s, keyboard);
    event_form.set_main_window(main_window.place());
    const PeopleDb people(folder.path() / "DB.sqlite");  // the file "Люди" opens
    folder.write("0text.doc", "report\r\n");

    const struct {
        const char* what;
        std::function<QWidget*()> open;
    } windows[] = {
        {"city picker",
         [&]() -> QWidget* {
             s.form.Command4.click();
             return &picker;
         }},
        {"event form after a refused date",
         [&]() -> QWidget* {
             s.form.Cmd8.click();
             s.rectification.form2.Text5.set_text("19x5");
             s.rectification.form2.cmd9.click();  // refused: no horoscope yet
             EXPECT_FALSE(platform.messages.empty());
             return &event_form;
         }},
        {"people editor", [&]() -> QWidget* {
             return DatabaseEditor::open((folder.path() / "DB.sqlite").string(), keyboard, main_window.place());
         }},
        {"city database editor", [&]() -> QWidget* { return DatabaseEditor::open(DATA_DIR "/NewDB.sqlite", keyboard, main_window.place()); }},
        {"report window", [&]() -> QWidget* { return TextWindow::open((folder.path() / "0text.doc").string(), keyboard, main_window.place()); }},
    };
    const struct {
        const char* name;
        std::function<void(QWidget*)> press;
    } keys[] = {
        {"Esc", [](QWidget* window) { press_in(window, Qt::Key_Escape); }},
        {"Ctrl+W", [](QWidget* window) { press_in(window, Qt::Key_W, Qt::ControlModifier); }},
        {"Ctrl+W, Russian layout",
         [](QWidget* window) {
             press_russian(window->focusWidget() ? window->focusWidget() : window, 'W', Qt::ControlModifier);
         }},
    };
    for (const auto& w : windows)
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(w.what) + ", " + k.name);
            QPointer<QWidget> window = w.open();
            ASSERT_FALSE(window.isNull());
            ASSERT_TRUE(window_has_keyboard(window));
            EXPECT_FALSE(window->frameGeometry().intersects(main_window.main.frameGeometry()));
            EXPECT_TRUE(window->focusWidget() != nullptr) << "the keyboard is in the window just opened";
            k.press(window);
            EXPECT_TRUE(window.isNull() || !window->isVisible());
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    EXPECT_FALSE(s.rectification.form2.visible);
    EXPECT_FALSE(handlers->picker.form.loaded);
}

// With two report windows stacked, closing the one in front hands the keyboard
// to the other, whose Esc then works without a click; so does a message box.
TEST_F(WindowKeysTest, TheKeyboardGoesBackToTheWindowOpenedBefore) {
    folder.write("0text.doc", "report\r\n");
    folder.write("fo.txt", "forecast\r\n");
    QPointer<TextWindow> first = TextWindow::open((folder.path() / "fo.txt").string(), keyboard, main_window.place());
    QPointer<TextWindow> second = TextWindow::open((folder.path() / "0text.doc").string(), keyboard, main_window.place());
    ASSERT_TRUE(window_has_keyboard(second));
    // A message box over it gives the keyboard back when it closes.
    const ModalsShown box_shown(dialog_types<QMessageBox>());
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vortanel"), QStringLiteral("Сообщение"),
                    QMessageBox::Ok, &main_window.main);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(window_has_keyboard(&box));
    box.close();
    ASSERT_TRUE(window_has_keyboard(second));
    press_in(second, Qt::Key_W, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(second.isNull());
    ASSERT_TRUE(window_has_keyboard(first));
    press_in(first, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // And then the main window has it.
    EXPECT_TRUE(window_has_keyboard(&main_window.main));
}

// fo.txt and 0text.doc shown by a run, 0text.doc in front with the keyboard; a
// click on fo.txt's «Сохранить как…» asks the keyboard for fo.txt, and the
// dialog it opens takes it before that is answered. Esc in the dialog gives
// the keyboard to fo.txt, where the user clicked, not to 0text.doc.
TEST_F(WindowKeysTest, EscInTheSaveDialogGivesTheKeyboardBackToItsReport) {
    folder.write("fo.txt", "forecast\r\n");
    folder.write("0text.doc", "report\r\n");
    QPointer<TextWindow> fo = TextWindow::open((folder.path() / "fo.txt").string(), keyboard, main_window.place());
    QPointer<TextWindow> report =
        TextWindow::open((folder.path() / "0text.doc").string(), keyboard, main_window.place());
    ASSERT_TRUE(window_has_keyboard(report));
    QPushButton* save = nullptr;
    for (QPushButton* b : fo->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Сохранить как...")) save = b;
    ASSERT_NE(save, nullptr);

    bool dialog_had_keyboard = false;
    answer_dialog<QFileDialog>([&] { QTest::mouseClick(save, Qt::LeftButton); },
                               [&](QFileDialog* dialog) {
                                   dialog_had_keyboard = window_has_keyboard(dialog);
                                   press_in(dialog, Qt::Key_Escape);
                               });
    EXPECT_TRUE(dialog_had_keyboard);
    EXPECT_TRUE(window_has_keyboard(fo));
    EXPECT_EQ(QApplication::activeWindow(), fo.data());
    press_in(fo, Qt::Key_Escape);
    EXPECT_TRUE(fo.isNull() || !fo->isVisible()) << "fo.txt hears its Esc";
    EXPECT_TRUE(window_has_keyboard(report));
    report->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The event form and its city picker open, the picker with the keyboard; a
// click on «Завести» asks the keyboard for the form, as a click in a window does,
// and the form hides before that is answered. The keyboard must not end in the
// hidden form (where Esc is heard by nothing): the picker, which had it before,
// takes it back, and its Esc closes it.
TEST_F(WindowKeysTest, AWindowHiddenBeforeItTakesTheKeyboardLeavesItToTheOneBefore) {
    CityPickerWindow picker(s, handlers->picker, keyboard);
    picker.set_main_window(main_window.place());
    EventFormWindow event_form(s, keyboard);
    event_form.set_main_window(main_window.place());
    Formmain& f = s.form;
    type_birth(s, kMoscowKnown);
    f.Command30.click();
    ASSERT_TRUE(s.rectification.natal_base.present);

    f.Cmd1.click();  // the first marriage: the form with its time row and «Города»
    ASSERT_TRUE(window_has_keyboard(&event_form));
    Form2& form2 = s.rectification.form2;
    form2.Text5.set_text("2004");
    form2.Command4.click();
    ASSERT_TRUE(window_has_keyboard(&picker));

    event_form.activateWindow();  // the click in the form, answered later
    qobject_cast<QPushButton*>(event_form.widget("cmd9"))->click();
    ASSERT_FALSE(event_form.isVisible()) << "the event is stored and the form hides";
    ASSERT_TRUE(window_has_keyboard(&picker));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &picker);
    press_in(&picker, Qt::Key_Escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(window_has_keyboard(&main_window.main));
}

// A window manager that maps a window in its own time, putting it in front
// with the keyboard once it reaches the screen.
struct LateMapping : QObject {
    QWindow* window = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == window && window->isExposed()) {
            window = nullptr;
            auto* mapped = static_cast<QWindow*>(watched);
            mapped->raise();
            mapped->requestActivate();
        }
        return false;
    }
};

// A run shows a new report, then one shown again; the manager maps the new
// one only after that. The one shown last stays in front with the keyboard,
// unless the user clicked in between.
TEST_F(WindowKeysTest, TheWindowShownLastStaysInFrontOfOneMappedLater) {
    folder.write("resultat.doc", "result\r\n");
    folder.write("fo.txt", "forecast\r\n");
    for (const bool clicked : {false, true}) {
        SCOPED_TRACE(clicked ? "a click in between" : "no click");
        QPointer<TextWindow> again = TextWindow::open((folder.path() / "fo.txt").string(), keyboard, main_window.place());
        ASSERT_TRUE(window_has_keyboard(again));
        LateMapping manager;
        QApplication::instance()->installEventFilter(&manager);
        auto* fresh = new TextWindow(QString::fromStdString((folder.path() / "resultat.doc").string()));
        fresh->setAttribute(Qt::WA_DeleteOnClose);
        fresh->winId();
        manager.window = fresh->windowHandle();
        keyboard.show_in_front(fresh);
        ASSERT_FALSE(fresh->windowHandle()->isExposed()) << "not yet on the screen";
        ASSERT_EQ(TextWindow::open((folder.path() / "fo.txt").string(), keyboard, main_window.place()), again);
        if (clicked) QTest::mouseClick(main_window.main.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(after_events([&] { return manager.window == nullptr; }));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), clicked ? static_cast<QWidget*>(fresh) : again.data());
        QApplication::instance()->removeEventFilter(&manager);
        fresh->close();
        again->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Esc in a cell being edited ends the edit without keeping it; the next Esc
// closes the editor.
TEST_F(WindowKeysTest, EscEndsAnEditBeforeItClosesTheEditor) {
    const fs::path file = folder.path() / "DB.sqlite";
    {
        PeopleDb db(file);
        db.db().exec("INSERT INTO goroda(id, k, po, id_un) VALUES (270, 'Анна', '2', 1)");
    }
    QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard, main_window.place());
    ASSERT_TRUE(window_has_keyboard(editor));
    QTableView* view = editor->view();
    const QModelIndex name = view->model()->index(0, people_view::Name);
    view->setCurrentIndex(name);
    view->edit(name);
    QApplication::processEvents();
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    cell->setText(QStringLiteral("Борис"));
    press_in(editor, Qt::Key_Escape);
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(name.data().toString(), QString::fromUtf8("Анна"));
    press_in(editor, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    SqliteDb db(file);
    auto st = db.prepare("SELECT k FROM goroda");
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->text(0), "Анна");
}

}  // namespace
