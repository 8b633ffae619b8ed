// The input box: a prompt laid out with runs of blanks for a fixed-width box is
// shown one entry a line, each choice of a list ("Солнце=1") on a line of its
// own, and the dialog stays within the window it stands over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>

#include "profession/significance/profession_significator.h"
#include "support/window_events.h"
#include "ui/qt_platform.h"
#include "ui_test_app.h"

namespace {

// Both tests below compare against this text: the first with what prompt_as_shown returns, the
// second with the label of the real dialog. A change to the wording of significator_question has
// to be repeated here.
const char* const kQuestionLines =
    "Выберите сигнификатор профессии и нажмите ОК\n"
    "Солнце=1\n"
    "Луна=2\n"
    "Меркурий=3\n"
    "Венера=4\n"
    "Мар=5\n"
    "Юпитер=6\n"
    "Сатурн=7\n"
    "Если Вы не понимаете, о чем идет речь, нажмите `OK` или `Cansel`";

// The rows mark where a line may break. "Да=1" and "Нет=2" each start a line even after a single
// blank, because a word, an equals sign and a whole number stand together. "a=b" has no number,
// "x=1y" has a letter after its digit and "Ответ =1" has a blank before the sign, so these stay in
// line. Two blanks inside a sentence are kept, while blanks at either end are dropped.
TEST(InputBoxPrompt, RunsOfLayoutBlanksBecomeLineBreaks) {
    const struct {
        std::string prompt, shown;
    } cases[] = {
        {significator_question, kQuestionLines},
        {"На сколько дней прогноз?", "На сколько дней прогноз?"},
        {"Два  пробела внутри остаются", "Два  пробела внутри остаются"},
        {"Выберите: Да=1 Нет=2", "Выберите:\nДа=1\nНет=2"},
        {"Формула a=b и x=1y остаются в строке", "Формула a=b и x=1y остаются в строке"},
        {"Ответ =1", "Ответ =1"},
        {"  по краям   ", "по краям"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(prompt_as_shown(c.prompt), c.shown) << c.prompt;
}

TEST(InputBoxDialog, TheSignificatorQuestionFitsTheWindow) {
    ensure_ui_test_app();
    QWidget window;
    window.resize(900, 600);
    window.show();

    // Filled in while the dialog is open and checked after it has gone. Without a label the text
    // stays empty and wraps stays false, so the checks below fail.
    QString label_text;
    int dialog_width = 0, buttons_right = 0;
    bool wraps = false;
    QtPlatform platform;
    platform.set_parent_window(&window);
    // A rejected dialog gives nullopt, which keeps a cancelled question apart from an entered
    // answer.
    answer_dialog<QInputDialog>([&] { EXPECT_EQ(platform.input_box(significator_question), std::nullopt); },
                                [&](QInputDialog* dialog) {
                                    dialog_width = dialog->width();
                                    if (auto* label = dialog->findChild<QLabel*>()) {
                                        label_text = label->text();
                                        wraps = label->wordWrap();
                                    }
                                    // The right edge of the button row is converted to the
                                    // dialog's coordinates, so that it can be compared with the
                                    // dialog's width.
                                    if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                                        buttons_right = buttons->mapTo(dialog, QPoint(buttons->width(), 0)).x();
                                    dialog->reject();
                                });

    EXPECT_EQ(label_text.toStdString(), kQuestionLines);
    EXPECT_TRUE(wraps);
    // Rules out the starting 0, which would pass the upper bound below without any dialog having
    // been measured.
    EXPECT_GT(dialog_width, 0);
    EXPECT_LE(dialog_width, window.width());
    EXPECT_LE(buttons_right, dialog_width);  // OK and Cancel lie inside the dialog
}

// The question box answers «Да» or «Нет»; Enter, Esc and closing it answer «Нет».
TEST(YesNoBox, AnswersAndTheSafeDefault) {
    ensure_ui_test_app();
    QtPlatform platform;
    // The key rows press no button themselves, so they test which answer the box gives by default
    // and on escape.
    const struct {
        const char* what;
        std::function<void(QMessageBox*)> act;
        bool answer;
    } cases[] = {
        {"Да", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, true},
        {"Нет", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, false},
        {"Enter", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, false},
        {"Esc", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a text left from the row before cannot satisfy the check.
        QString text;
        answer_dialog<QMessageBox>(
            [&] { EXPECT_EQ(platform.ask_yes_no("Это действительно 75 год, а не 1975?"), c.answer) << c.what; },
            [&](QMessageBox* box) {
                // Read before act, which ends the box.
                text = box->text();
                c.act(box);
            });
        EXPECT_EQ(text, QStringLiteral("Это действительно 75 год, а не 1975?")) << c.what;
    }
}

}  // namespace
