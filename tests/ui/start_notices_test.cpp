// What the move into the working folder has to tell at a start (a table of the
// user's that a new version did not replace) comes over the program's first
// window once that is on the screen, under a title of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

#include "desktop/program_start.h"
#include "support/window_events.h"
#include "ui/ui_test_app.h"

namespace {

TEST(StartNotices, ComeOverTheFirstWindowOnceItIsOnTheScreen) {
    ensure_ui_test_app();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vortanel"));
    window.resize(900, 600);
    struct Told {
        std::string title, text;
        bool over_the_window, window_on_screen;
    };
    std::vector<Told> told;
    // The user reads each notice and closes it; a notice out of the user's
    // reach, or one left open, is closed and fails the test (DialogAnswers).
    const DialogAnswers<QMessageBox> user([&](QMessageBox* box) {
        const QWindow* handle = window.windowHandle();
        told.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                        box->parentWidget() == &window && window.frameGeometry().contains(box->geometry().center()),
                        window.isVisible() && handle && handle->isExposed()});
        box->accept();
    });

    show_start_notices(window, {"Файл «af.txt» оставлен как есть.", "Файл «ekz.txt» оставлен как есть."});
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_TRUE(told.empty()) << "told before the window is there";

    window.show();
    ASSERT_TRUE(after_events([&] { return told.size() >= 2; })) << told.size() << " notices told";
    const char* const texts[] = {"Файл «af.txt» оставлен как есть.", "Файл «ekz.txt» оставлен как есть."};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(told[k].title, "Таблицы программы");
        EXPECT_EQ(told[k].text, texts[k]);
        EXPECT_TRUE(told[k].over_the_window) << k;
        EXPECT_TRUE(told[k].window_on_screen) << k;
    }
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_EQ(told.size(), 2u) << "each notice told once";
}

}  // namespace
