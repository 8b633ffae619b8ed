// The letter keys of the report window and the database editor act on the key
// pressed whatever the layout: with the Russian layout on, Ctrl+W gives Ctrl
// and «ц», which Qt alone matches with no shortcut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QTextCursor>

#include <filesystem>
#include <string>

#include "desktop/keyboard_order.h"
#include "common/text.h"
#include "mainwin/people_db.h"
#include "support/russian_keys.h"
#include "support/temp_folder.h"
#include "support/window_events.h"
#include "ui/database_editor.h"
#include "ui/text_window.h"
#include "ui/ui_test_app.h"

namespace {

class LetterKeysTest : public ::testing::Test {
protected:
    const bool app_ = (ensure_ui_test_app(), true);
    KeyboardOrder keyboard;
    TempFolder folder;
};

// How a key is pressed: as the Latin layout gives it, or as the Russian one does.
enum class Layout { Latin,
                    Russian };

void press(Layout layout, QWidget* target, char letter, Qt::KeyboardModifiers modifiers) {
    if (layout == Layout::Russian)
        press_russian(target, letter, modifiers);
    else
        QTest::keyClick(target, Qt::Key(Qt::Key_A + (letter - 'A')), modifiers);
}

const char* name_of(Layout layout) { return layout == Layout::Russian ? "Russian layout" : "Latin layout"; }

// In the report window, from the text and from the find box: Ctrl+F goes to
// the find box, Ctrl+S and Ctrl+Shift+S ask where to save a copy, Ctrl+P
// asks for the printer, Ctrl+W closes the window. A letter alone is typed
// into the find box, as it stands in the layout.
TEST_F(LetterKeysTest, TheReportWindowsKeysInEitherLayout) {
    folder.write("0text.doc", "report\r\n");
    const std::string path = (folder.path() / "0text.doc").string();
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        for (const bool from_find_box : {false, true}) {
            SCOPED_TRACE(std::string(name_of(layout)) + (from_find_box ? ", in the find box" : ", in the text"));
            QPointer<TextWindow> window = TextWindow::open(path, keyboard);
            ASSERT_TRUE(window_has_keyboard(window));
            int printers_asked = 0;
            window->printer().set_dialog([&](QPrinter&, QWidget*, int) {
                ++printers_asked;
                return false;
            });
            const auto target = [&]() -> QWidget* {
                return from_find_box ? static_cast<QWidget*>(window->find_box()) : window->view();
            };
            target()->setFocus();

            if (from_find_box) {
                press(layout, target(), 'S', Qt::NoModifier);
                EXPECT_EQ(window->find_box()->text(), layout == Layout::Russian ? QStringLiteral("ы") : QStringLiteral("s"));
            } else {
                press(layout, target(), 'F', Qt::ControlModifier);
                EXPECT_EQ(window->focusWidget(), window->find_box()) << "Ctrl+F";
                window->view()->setFocus();
            }
            for (const Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
                SCOPED_TRACE(keys & Qt::ShiftModifier ? "Ctrl+Shift+S" : "Ctrl+S");
                answer_dialog<QFileDialog>([&] { press(layout, target(), 'S', keys); },
                                           [](QFileDialog* dialog) { dialog->reject(); });
            }
            press(layout, target(), 'P', Qt::ControlModifier);
            EXPECT_EQ(printers_asked, 1) << "Ctrl+P";
            ASSERT_FALSE(window.isNull());
            EXPECT_TRUE(window->isVisible());
            press(layout, target(), 'W', Qt::ControlModifier);
            EXPECT_TRUE(window.isNull() || !window->isVisible()) << "Ctrl+W";
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// F3 and Shift+F3 find the next and the previous match of the find box:
// Qt's own key of «find next» is F3 too, and the window's keys act once.
TEST_F(LetterKeysTest, F3AndShiftF3FindTheNextAndThePreviousMatch) {
    folder.write("0text.doc", text::to_cp1251("дом\r\nсад\r\nдом\r\n"));
    QPointer<TextWindow> window = TextWindow::open((folder.path() / "0text.doc").string(), keyboard);
    ASSERT_TRUE(window_has_keyboard(window));
    window->find_box()->setText(QStringLiteral("дом"));
    window->view()->setFocus();
    QTest::keyClick(window->view(), Qt::Key_F3);
    EXPECT_EQ(window->view()->textCursor().selectedText(), QStringLiteral("дом"));
    EXPECT_EQ(window->view()->textCursor().blockNumber(), 0);
    QTest::keyClick(window->view(), Qt::Key_F3);
    EXPECT_EQ(window->view()->textCursor().blockNumber(), 2);
    QTest::keyClick(window->view(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(window->view()->textCursor().blockNumber(), 0);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Ctrl+W closes the database editor, from its table, in either layout.
TEST_F(LetterKeysTest, CtrlWClosesTheDatabaseEditorInEitherLayout) {
    const PeopleDb people(folder.path() / "DB.sqlite");
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        SCOPED_TRACE(name_of(layout));
        QPointer<DatabaseEditor> editor = DatabaseEditor::open((folder.path() / "DB.sqlite").string(), keyboard);
        ASSERT_TRUE(window_has_keyboard(editor));
        QWidget* target = editor->focusWidget() ? editor->focusWidget() : editor.data();
        press(layout, target, 'W', Qt::ControlModifier);
        EXPECT_TRUE(editor.isNull() || !editor->isVisible());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
