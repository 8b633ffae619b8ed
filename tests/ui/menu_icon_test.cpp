// Vortanel's windows carry the icon that its menu entry names, as the
// installed icon theme holds it; where no theme holds it the program starts as
// it did, its windows without an icon of their own.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#include "core/session.h"
#include "desktop/program_start.h"
#include "support/icon_theme.h"
#include "support/scripted_platform.h"
#include "support/window_events.h"
#include "ui/main_window.h"
#include "ui/text_window.h"
#include "ui/ui_test_app.h"

namespace {

// The icon a window hands the window manager.
QIcon handed_icon(QWidget& window) {
    window.winId();
    return window.windowHandle() ? window.windowHandle()->icon() : QIcon();
}

TEST(MenuIcon, VortanelsWindowsTakeTheMenuEntrysIconFromTheTheme) {
    ensure_ui_test_app();
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "the theme holds the icon" : "the theme lacks the icon");
        TestIconTheme theme(installed);
        take_menu_icon();
        ScriptedPlatform platform;
        Session s{platform};
        MainWindow main(s);
        main.show();
        ASSERT_TRUE(after_events([&] { return main.windowHandle() && main.windowHandle()->isExposed(); }));
        // A report's window and a message box: the program's other top-level windows.
        TextWindow report(QStringLiteral("0text.doc"));
        QMessageBox message(QMessageBox::Information, QStringLiteral("Vortanel"), QStringLiteral("Расчет окончен."));
        for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&report),
                                static_cast<QWidget*>(&message)}) {
            const QIcon icon = handed_icon(*window);
            EXPECT_EQ(shows_theme_icon(icon), installed) << window->windowTitle().toStdString();
            EXPECT_EQ(icon.isNull(), !installed) << window->windowTitle().toStdString();
        }
    }
}

}  // namespace
