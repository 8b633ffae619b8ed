// Control characters pasted or typed into Vortanel's boxes: every box leaves
// them out (the main window's, the input box, the event date form, the city
// list's search, the database editor's cells, the report window's find box),
// and a name pasted with them leaves none in the reports and the hand-over
// file of a whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextCursor>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/text.h"
#include "core/session.h"
#include "desktop/box_text.h"
#include "desktop/keyboard_order.h"
#include "mainwin/data_entry.h"
#include "runs/wiring.h"
#include "store/sqlite_db.h"
#include "support/pasted_text.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/typed_birth.h"
#include "support/window_events.h"
#include "ui/database_editor.h"
#include "ui/database_editor_fixture.h"
#include "ui/event_form_window.h"
#include "ui/main_window.h"
#include "ui/people_view.h"
#include "ui/qt_platform.h"
#include "ui/search_fold.h"
#include "ui/text_window.h"
#include "ui/ui_test_app.h"

namespace {

// The application as the program starts it: the rule in every box.
void ensure_app_with_box_rule() {
    ensure_ui_test_app();
    install_box_text_rule(*qApp);
}

struct VortanelBoxes : ::testing::Test {
    VortanelBoxes() {
        ensure_app_with_box_rule();
        connect_main_window(s);
    }
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};
    Formmain& f = s.form;
};

TEST_F(VortanelBoxes, TheMainWindowsBoxesTakeNoControlCharacter) {
    MainWindow w(s);
    w.show();
    put_control_name_every_way(static_cast<QLineEdit*>(w.widget("l_1")), [&] { return q(f.l_1.text); });

    // A multi-line box keeps the line ends of a paste, and Tab moves on from
    // it; what comes after the text in front, with a control character first,
    // is a word of its own.
    auto* peregrine = static_cast<QPlainTextEdit*>(w.widget("Text83"));
    peregrine->setFocus();
    peregrine->selectAll();
    QGuiApplication::clipboard()->setText(kControlName + QStringLiteral("\nЛуна\a"));
    QTest::keyClick(peregrine, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(peregrine->toPlainText(), kKeptName + QStringLiteral("\nЛуна"));
    EXPECT_EQ(f.Text83.text, kKeptName.toStdString() + "\r\nЛуна");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\tСолнце\x1b"));
    QApplication::sendEvent(peregrine, &commit);
    EXPECT_EQ(f.Text83.text, kKeptName.toStdString() + "\r\nЛуна Солнце");
    // A key whose text holds several characters is taken whole.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\tМарс\x1b"));
    QApplication::sendEvent(peregrine, &key);
    EXPECT_EQ(peregrine->toPlainText(), kKeptName + QStringLiteral("\nЛуна Солнце Марс"));
    EXPECT_EQ(f.Text83.text, kKeptName.toStdString() + "\r\nЛуна Солнце Марс");
    QTest::keyClick(peregrine, Qt::Key_Tab);
    EXPECT_FALSE(peregrine->toPlainText().contains(QLatin1Char('\t')));
    EXPECT_EQ(f.Text83.text, kKeptName.toStdString() + "\r\nЛуна Солнце Марс");
}

// A multi-line box puts under the rule what the program sets in it too,
// before it is ever shown; a paste the rule changed is one step of undo.
TEST_F(VortanelBoxes, AMultiLineBoxKeepsTheRuleHoweverATextComes) {
    BoxTextEdit box;
    box.setPlainText(QStringLiteral("\x01Иван\tПетров\x1b\nЛуна\t\nСолнце"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Иван Петров\nЛуна\nСолнце"));
    box.show();
    ASSERT_TRUE(window_on_screen(&box));
    box.appendPlainText(QStringLiteral("Марс\x1b\x1bЮпитер"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Иван Петров\nЛуна\nСолнце\nМарс Юпитер"));

    box.setPlainText(QStringLiteral("Луна"));
    box.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("\tСолнце\a"));
    box.paste();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Луна Солнце"));
    box.undo();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Луна"));
    box.redo();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Луна Солнце"));
}

// A one-line box takes a text the program sets, before it is first shown or
// after, and one a key carries, by the rule as it takes a typed one.
TEST(OneLineBoxes, ATextSetByTheProgramKeepsTheRule) {
    ensure_app_with_box_rule();
    QWidget window;
    auto* set_before = new QLineEdit(&window);
    set_before->setText(kControlName);
    auto* set_after = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(window_on_screen(&window));
    EXPECT_EQ(set_before->text(), kKeptName);
    set_after->setText(kControlName);
    EXPECT_EQ(set_after->text(), kKeptName);
    set_after->setText(QStringLiteral("Иван\tПетров\nвторая строка"));
    EXPECT_EQ(set_after->text(), QStringLiteral("Иван Петров"));

    // The cursor stays after what was put in: a paste that ends in a TAB before
    // a word ends after the blank the TAB became.
    set_after->setText(QStringLiteral("Петров"));
    set_after->setFocus();
    set_after->setCursorPosition(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("Иван\t"));
    set_after->paste();
    EXPECT_EQ(set_after->text(), QStringLiteral("Иван Петров"));
    EXPECT_EQ(set_after->cursorPosition(), 5);
    set_after->setText(QStringLiteral(" Петров"));
    set_after->setCursorPosition(0);
    set_after->paste();
    EXPECT_EQ(set_after->text(), QStringLiteral("Иван Петров"));
    EXPECT_EQ(set_after->cursorPosition(), 4);
}

TEST_F(VortanelBoxes, TheInputBoxTakesNoControlCharacter) {
    QtPlatform qt_platform;
    std::optional<std::string> answer;
    answer_dialog<QInputDialog>([&] { answer = qt_platform.input_box("На сколько дней прогноз?", "Прогноз"); },
                                [](QInputDialog* dialog) {
                                    auto* box = dialog->findChild<QLineEdit*>();
                                    ASSERT_NE(box, nullptr);
                                    put_control_name_every_way(box, [dialog] { return dialog->textValue(); });
                                    dialog->accept();
                                });
    EXPECT_EQ(answer, kKeptName.toStdString());
}

TEST_F(VortanelBoxes, TheEventFormsBoxesTakeNoControlCharacter) {
    MainWindow main_window(s);
    KeyboardOrder keyboard;
    EventFormWindow window(s, keyboard);
    f.Cmd10.click();
    ASSERT_TRUE(window.isVisible());
    put_control_name_every_way(qobject_cast<QLineEdit*>(window.widget("Text5")),
                               [&] { return q(s.rectification.form2.Text5.text); });
}

// The city list's quick search goes on past a control character typed; one
// between two words of a text that comes whole parts them, as in a box.
TEST(CityListSearch, AControlCharacterTypedIsNoPartOfTheName) {
    ensure_ui_test_app();
    QuickSearchList list;
    list.addItems(QStringList{QStringLiteral("Минск"), QStringLiteral("Москва"), QStringLiteral("Мурманск"),
                              QStringLiteral("Нижний Новгород")});
    pause_typing();
    type_keys(&list, QStringLiteral("Мо\aс\x01к\x1b"));
    EXPECT_EQ(list.currentRow(), 1);
    list.keyboardSearch(QString());  // forgets what was typed
    list.keyboardSearch(QStringLiteral("Нижний\tН"));
    EXPECT_EQ(list.currentRow(), 3);
}

// A cell's editor takes no control character, put in every way; a stored
// name with them (an older version's, a file edited by hand) opens in it by
// the rule too.
TEST(DatabaseCells, ACellTakesNoControlCharacter) {
    ensure_app_with_box_rule();
    KeyboardOrder keyboard;
    TempFolder folder;
    const std::filesystem::path file = two_people(folder.path());
    SqliteDb(file).prepare("UPDATE goroda SET k = ?1 WHERE rowid = 1")->bind(1, kControlNameUtf8).execute();
    DatabaseEditor* editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_NE(editor, nullptr);
    QTableView* view = editor->view();
    const QModelIndex cell = view->model()->index(0, people_view::Name);
    view->setCurrentIndex(cell);
    view->edit(cell);
    QApplication::processEvents();
    QLineEdit* line = open_cell_editor(*view);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), kKeptName);
    put_control_name_every_way(line, [line] { return line->text(); });
    editor->commit_open_edit();
    EXPECT_EQ(table_rows(file).front().at("k"), kKeptName.toStdString());
    editor->close();
    QApplication::processEvents();
}

TEST(ReportFindBox, TheFindBoxTakesNoControlCharacter) {
    ensure_app_with_box_rule();
    TempFolder folder;
    const std::filesystem::path report = folder.path() / "0text.doc";
    std::ofstream(report, std::ios::binary) << text::to_cp1251("ИванПетров\r\n");
    TextWindow window(QString::fromStdString(report.string()));
    window.show();
    put_control_name_every_way(window.find_box(), [&] { return window.find_box()->text(); });
}

// A name pasted with control characters into the name box of a window, the
// birth computed: the reports and the hand-over file name the person without
// them.
struct WholeRunFromTheWindow : TypedBirthFixture {};

TEST_F(WholeRunFromTheWindow, NoControlCharacterReachesTheReportsOrTheHandover) {
    ensure_app_with_box_rule();
    MainWindow w(s);
    w.show();
    BirthData birth = kMoscowKnown;
    birth.name.clear();
    type(birth);
    auto* name = static_cast<QLineEdit*>(w.widget("l_1"));
    name->setFocus();
    QGuiApplication::clipboard()->setText(kControlName);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    s.form.select_option(s.form.Option7);
    s.form.Command30.click();
    standing_run.settle();
    ASSERT_EQ(platform.messages, std::vector<std::string>{});
    for (const char* file : {"0.doc", "0text.doc", "d22.txt", "variant.doc"}) {
        SCOPED_TRACE(file);
        const std::string bytes = folder.bytes(file);
        EXPECT_FALSE(holds_control_character(bytes));
        EXPECT_NE(bytes.find(text::to_cp1251(kKeptName.toStdString())), std::string::npos);
    }
}

}  // namespace
