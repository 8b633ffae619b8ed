// An icon theme of a test's own, laid out as the package installs the
// programs' icon: the theme hicolor, with or without the icon that the menu
// entry names. While it lives Qt looks for icons there alone; the program's
// window icon and Qt's search are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

// The icon that the menu entry names: its Icon= line, as a desktop's menu reads it.
inline std::string menu_entry_icon() {
    std::ifstream entry(SOURCE_DIR "/packaging/vortanel.desktop");
    for (std::string line; std::getline(entry, line);)
        if (line.rfind("Icon=", 0) == 0) return line.substr(5);
    ADD_FAILURE() << "the menu entry names no icon";
    return {};
}

class TestIconTheme {
public:
    // The colour the theme's icon is filled with, which tells it from any other.
    static QColor colour() { return QColor(0x12, 0x9a, 0x4c); }

    explicit TestIconTheme(bool holds_menu_icon) {
        const std::filesystem::path theme = folder_.path() / "hicolor";
        std::filesystem::create_directories(theme / "48x48/apps");
        std::ofstream(theme / "index.theme") << "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                                                "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n";
        if (holds_menu_icon) {
            QImage icon(48, 48, QImage::Format_ARGB32);
            icon.fill(colour());
            const std::filesystem::path file = theme / "48x48/apps" / (menu_entry_icon() + ".png");
            EXPECT_TRUE(icon.save(QString::fromStdString(file.string()), "PNG")) << file;
        }
        QIcon::setThemeSearchPaths({QString::fromStdString(folder_.path().string())});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    }
    ~TestIconTheme() {
        QGuiApplication::setWindowIcon(window_icon_);
        QIcon::setThemeSearchPaths(search_paths_);
        QIcon::setFallbackSearchPaths(fallback_paths_);
        QIcon::setThemeName(theme_name_);
        QIcon::setFallbackThemeName(fallback_theme_);
    }
    TestIconTheme(const TestIconTheme&) = delete;
    TestIconTheme& operator=(const TestIconTheme&) = delete;

private:
    const QIcon window_icon_ = QGuiApplication::windowIcon();
    const QStringList search_paths_ = QIcon::themeSearchPaths();
    const QStringList fallback_paths_ = QIcon::fallbackSearchPaths();
    const QString theme_name_ = QIcon::themeName();
    const QString fallback_theme_ = QIcon::fallbackThemeName();
    TempFolder folder_;
};

// Whether a window's icon, as it goes to the window manager, is the theme's.
inline bool shows_theme_icon(const QIcon& icon) {
    return !icon.isNull() && icon.pixmap(48, 48).toImage().pixelColor(24, 24) == TestIconTheme::colour();
}
