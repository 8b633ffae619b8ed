// The dialog helpers of the window tests (support/window_events.h): a modal
// window that a step shows and nobody awaits fails the step at once, named,
// and is closed, so that the step ends instead of waiting for a user.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <functional>
#include <string>
#include <vector>

#include "support/window_events.h"
#include "ui/ui_test_app.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands for a user who, in the end, closes a window left waiting: a modal
// window still open after kEventRounds rounds of the step's events is closed
// and noted, so that a helper that leaves one open fails this test instead of
// holding it until ctest's limit.
class LastResortUser : public QObject {
public:
    LastResortUser() { next_round(); }
    bool closed_one = false;

private:
    void next_round() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (++rounds_ < kEventRounds) return next_round();
                if (QWidget* window = QApplication::activeModalWidget()) {
                    closed_one = true;
                    if (auto* dialog = qobject_cast<QDialog*>(window))
                        dialog->done(QDialog::Rejected);
                    else
                        window->close();
                }
            },
            Qt::QueuedConnection);
    }
    int rounds_ = 0;
};

// What the step's failures said, kept from the test's own results: the step
// is to fail, and this test checks how.
struct FailingStepRun {
    std::vector<std::string> failures;
    bool left_waiting = false;  // a modal window outlived the helper's rounds
};

FailingStepRun run_failing_step(const std::function<void()>& step) {
    FailingStepRun run;
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        const LastResortUser user;
        step();
        run.left_waiting = user.closed_one;
    }
    for (int i = 0; i < results.size(); ++i) run.failures.push_back(results.GetTestPartResult(i).message());
    return run;
}

void show_printer_not_found() {
    QMessageBox::warning(nullptr, QStringLiteral("Vortanel"), QStringLiteral("Принтер не найден."));
}

void exec_print_dialog() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.exec();
}

// A modal progress bar, shown as the program shows one, while the print
// dialog waits over it.
void exec_print_dialog_over_progress() {
    QProgressDialog bar(QStringLiteral("Расчет 1 из 2"), QStringLiteral("Отмена"), 0, 2);
    bar.setWindowModality(Qt::ApplicationModal);
    bar.show();
    exec_print_dialog();
}

TEST(DialogHelpers, AModalWindowOfAnotherTypeFailsTheStepAtOnceAndIsClosed) {
    ensure_ui_test_app();
    const auto box_named = AllOf(HasSubstr("QMessageBox"), HasSubstr("\"Vortanel\""),
                                 HasSubstr("\"Принтер не найден.\""), HasSubstr("QPrintDialog"));
    const struct {
        const char* what;
        std::function<void()> step;
        DialogTypes passing;
        testing::Matcher<std::vector<std::string>> failures;
        bool answered;
    } cases[] = {
        {"a message box before the print dialog",
         [] {
             show_printer_not_found();
             exec_print_dialog();
         },
         {},
         ElementsAre(box_named),
         true},
        {"a message box in its place", show_printer_not_found, {}, ElementsAre(box_named, HasSubstr("no QPrintDialog")), false},
        {"a progress bar the step lets pass", exec_print_dialog_over_progress, dialog_types<QProgressDialog>(), IsEmpty(),
         true},
        {"a progress bar the step does not name",
         exec_print_dialog_over_progress,
         {},
         ElementsAre(AllOf(HasSubstr("QProgressDialog"), HasSubstr("\"Расчет 1 из 2\""))),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool answered = false;
        const FailingStepRun run = run_failing_step([&] {
            answer_dialog<QPrintDialog>(
                c.step,
                [&](QPrintDialog* dialog) {
                    answered = true;
                    dialog->reject();
                },
                c.passing);
        });
        EXPECT_FALSE(run.left_waiting) << "a window was left waiting for the user";
        EXPECT_THAT(run.failures, c.failures);
        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Outside any step that awaits one, a modal window fails the test at once,
// named, and is closed, whatever shows it: a message box waiting in an event
// loop of its own, a progress bar shown in passing.
TEST(DialogHelpers, AModalWindowOutsideAStepFailsTheTestAtOnceAndIsClosed) {
    ensure_ui_test_app();
    bool bar_closed = false;
    const struct {
        const char* what;
        std::function<void()> show;
        const char* type;
        const char* text;
    } cases[] = {
        {"a message box", show_printer_not_found, "QMessageBox", "\"Принтер не найден.\""},
        {"a progress bar",
         [&] {
             QProgressDialog bar(QStringLiteral("Расчет 1 из 2"), QStringLiteral("Отмена"), 0, 2);
             bar.setWindowModality(Qt::ApplicationModal);
             bar.show();
             bar_closed = after_events([&] { return !bar.isVisible(); });
         },
         "QProgressDialog", "\"Расчет 1 из 2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FailingStepRun run = run_failing_step(c.show);
        EXPECT_FALSE(run.left_waiting) << "a window was left waiting for the user";
        EXPECT_THAT(run.failures,
                    ElementsAre(AllOf(HasSubstr(c.type), HasSubstr(c.text), HasSubstr("no modal window was awaited"))));
    }
    EXPECT_TRUE(bar_closed);
}

// A modal window the test lets be shown stays, for the test to close.
TEST(DialogHelpers, AModalWindowLetBeShownIsTheTestsToClose) {
    ensure_ui_test_app();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vortanel"), QStringLiteral("Сообщение"));
    bool stayed = false;
    const FailingStepRun run = run_failing_step([&] {
        const ModalsShown shown(dialog_types<QMessageBox>());
        box.show();
        stayed = window_on_screen(&box) && box.isVisible();
        box.close();
    });
    EXPECT_TRUE(stayed);
    EXPECT_THAT(run.failures, IsEmpty());
}

// A test's message boxes answered all along, and a step's print dialog: each
// awaited, neither a stray.
TEST(DialogHelpers, WatchesNest) {
    ensure_ui_test_app();
    QStringList told;
    bool answered = false;
    const FailingStepRun run = run_failing_step([&] {
        const DialogAnswers<QMessageBox> boxes([&](QMessageBox* box) {
            told << box->text();
            box->accept();
        });
        answer_dialog<QPrintDialog>(
            [] {
                show_printer_not_found();
                exec_print_dialog();
            },
            [&](QPrintDialog* dialog) {
                answered = true;
                dialog->reject();
            });
    });
    EXPECT_FALSE(run.left_waiting);
    EXPECT_THAT(run.failures, IsEmpty());
    EXPECT_EQ(told, QStringList{QStringLiteral("Принтер не найден.")});
    EXPECT_TRUE(answered);
}

}  // namespace
