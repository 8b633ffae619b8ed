// The progress bar of a long calculation: shown modal with "Отмена" while the
// calculation reports, gone when it reports its end, and a press on "Отмена"
// answers the next report with "stop".
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>

#include "support/window_events.h"
#include "ui/qt_platform.h"
#include "ui_test_app.h"

namespace {

QProgressDialog* shown_bar() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* bar = qobject_cast<QProgressDialog*>(w); bar && bar->isVisible()) return bar;
    return nullptr;
}

TEST(ProgressBar, ShownWhileReportingAndGoneAtTheEnd) {
    ensure_ui_test_app();
    const ModalsShown bars(dialog_types<QProgressDialog>());
    QtPlatform platform;
    EXPECT_TRUE(platform.progress(0, 801));
    EXPECT_TRUE(platform.progress(400, 801));
    QProgressDialog* bar = shown_bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isModal());
    EXPECT_EQ(bar->value(), 400);
    EXPECT_EQ(bar->maximum(), 801);
    EXPECT_TRUE(bar->labelText().contains(QString::fromUtf8("400 из 801")));
    const auto buttons = bar->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QString::fromUtf8("Отмена"));
    EXPECT_TRUE(platform.progress(801, 801));
    EXPECT_EQ(shown_bar(), nullptr);
}

TEST(ProgressBar, CancelStopsAtTheNextReport) {
    ensure_ui_test_app();
    const ModalsShown bars(dialog_types<QProgressDialog>());
    QtPlatform platform;
    EXPECT_TRUE(platform.progress(100, 801));
    QProgressDialog* bar = shown_bar();
    ASSERT_NE(bar, nullptr);
    bar->findChildren<QPushButton*>().at(0)->click();
    EXPECT_FALSE(platform.progress(101, 801));
    EXPECT_EQ(shown_bar(), nullptr);
    // A new calculation gets a new bar.
    EXPECT_TRUE(platform.progress(0, 10));
    EXPECT_NE(shown_bar(), nullptr);
    EXPECT_TRUE(platform.progress(10, 10));
}

}  // namespace
