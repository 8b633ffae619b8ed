// The one application object of a window test program.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QString>

#include <string>

// Makes the application object unless another test of the program made it first.
// It is never destroyed: tearing Qt down from the exit handlers crashes in its
// input devices.
inline void ensure_ui_test_app() {
    if (QApplication::instance()) return;
    // Offscreen, the windows stand on a screen of 1600 × 1000, the size the
    // program is tried on, where the main window leaves room on its right only.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOURCE_DIR "/tests/ui/offscreen_screen.json");
    static int argc = 1;
    static char name[] = "tests_ui";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // A test closes the windows it opened; the next test still has the application.
    QApplication::setQuitOnLastWindowClosed(false);
}

// A text of the program as the widgets hold it.
inline QString q(const std::string& s) { return QString::fromStdString(s); }

// The time, in milliseconds, that the keys the tests type carry, as a
// keyboard's keys carry the time they were pressed: a clock of the tests' own,
// which moves only as they type, so that how fast the machine handles the keys
// never makes a pause between two of them.
inline quint64& typing_clock() {
    static quint64 ms = 1;
    return ms;
}

// Types text into a widget key by key, as the user does, a key every
// `ms_between` milliseconds.
inline void type_keys(QWidget* w, const QString& text, quint64 ms_between = 50) {
    for (QChar ch : text) {
        typing_clock() += ms_between;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        press.setTimestamp(typing_clock());
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        release.setTimestamp(typing_clock());
        QApplication::sendEvent(w, &release);
    }
}

// The user stops typing for `ms` milliseconds, by default for longer than the
// keyboard's interval.
inline void pause_typing(quint64 ms = static_cast<quint64>(QApplication::keyboardInputInterval()) + 1) {
    typing_clock() += ms;
}
