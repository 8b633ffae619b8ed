// Keys as the keyboard gives them with the Russian layout on (X11, Wayland):
// the Cyrillic letter of the key as its Qt key and text (S gives «ы»), and
// the key's place, its native scan code: the kernel's key code plus 8. The
// Latin letter of the key is nowhere in the event.
#pragma once

#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <stdexcept>

struct RussianKey {
    char latin;               // the letter key, 'S'
    char16_t cyrillic;        // its letter in the Russian layout, capital: 'Ы'
    std::uint32_t scan_code;  // X11's number of the key
};

// The letter keys the programs use, with their places on a PC keyboard.
inline RussianKey russian_key(char latin) {
    static constexpr RussianKey kKeys[] = {
        {'S', u'Ы', 39},
        {'P', u'З', 33},
        {'W', u'Ц', 25},
        {'F', u'А', 41},
        {'G', u'П', 42},
    };
    for (const RussianKey& k : kKeys)
        if (k.latin == latin) return k;
    throw std::invalid_argument("no Russian key for this letter");
}

// The key event the Russian layout gives for the letter key, with the
// modifiers: the capital letter with Shift, the small one without.
inline QKeyEvent russian_key_event(QEvent::Type type, char latin, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                                   const QInputDevice* keyboard = QInputDevice::primaryKeyboard()) {
    const RussianKey k = russian_key(latin);
    const QChar capital(k.cyrillic);
    const QString text = modifiers & Qt::ShiftModifier ? QString(capital) : QString(capital.toLower());
    return QKeyEvent(type, capital.unicode(), modifiers, k.scan_code, 0, 0, text, false, 1, keyboard);
}

// Presses and releases the letter key in `w` (the widget with the keyboard)
// as the Russian layout gives it. Sent as Qt sends what the window system
// gives: Qt's shortcuts are tried with the event first, then the widget has it.
inline void press_russian(QWidget* w, char latin, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press = russian_key_event(QEvent::KeyPress, latin, modifiers);
    QApplication::sendEvent(w, &press);
    QKeyEvent release = russian_key_event(QEvent::KeyRelease, latin, modifiers);
    QApplication::sendEvent(w, &release);
}
