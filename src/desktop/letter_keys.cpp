#include "desktop/letter_keys.h"

#include <QChar>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <array>
#include <cstdint>

namespace {

// The kernel's key codes of the letter keys (linux/input-event-codes.h), by
// row: Q .. P are 16 .. 25, A .. L 30 .. 38, Z .. M 44 .. 50.
struct KeyRow {
    std::uint32_t first_code;
    const char* letters;
};
constexpr std::array<KeyRow, 3> kLetterRows{{{16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}}};
// X11 and Wayland number a key by its kernel code plus 8.
constexpr std::uint32_t kKeycodeOffset = 8;

int letter_at(std::uint32_t scan_code) {
    if (scan_code < kKeycodeOffset) return 0;
    const std::uint32_t code = scan_code - kKeycodeOffset;
    for (const KeyRow& row : kLetterRows)
        for (std::uint32_t i = 0; row.letters[i] != '\0'; ++i)
            if (code == row.first_code + i) return Qt::Key_A + (row.letters[i] - 'A');
    return 0;
}

bool in_context(const QShortcut& shortcut, const QWidget& target) {
    const auto* owner = qobject_cast<const QWidget*>(shortcut.parent());
    if (!owner || !owner->isVisible() || !owner->isEnabled()) return false;
    switch (shortcut.context()) {
        case Qt::WidgetShortcut: return owner == &target;
        case Qt::WidgetWithChildrenShortcut: return owner == &target || owner->isAncestorOf(&target);
        case Qt::WindowShortcut:
        case Qt::ApplicationShortcut: return owner->window() == target.window();
    }
    return false;
}

// Hears, for the window shortcuts, the keys that reach a widget because Qt
// found no shortcut of the layout's letter: a letter of another script with
// Ctrl, Alt or Meta, whose key's place is that of the shortcut's Latin letter.
class LetterShortcuts : public QObject {
public:
    explicit LetterShortcuts(QObject* parent) : QObject(parent) { setObjectName(kName); }
    static constexpr const char* kName = "letter_shortcuts";

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
        const int letter = latin_letter_key(*key);
        // A Latin letter went through Qt's own shortcuts already.
        if (letter == 0 || letter == key->key()) return false;
        const QKeySequence typed(QKeyCombination(modifiers, Qt::Key(letter)));
        auto* target = static_cast<QWidget*>(watched);
        for (QShortcut* shortcut : target->window()->findChildren<QShortcut*>()) {
            if (!shortcut->isEnabled() || !shortcut->keys().contains(typed) || !in_context(*shortcut, *target))
                continue;
            key->accept();
            if (!key->isAutoRepeat() || shortcut->autoRepeat()) Q_EMIT shortcut->activated();
            return true;
        }
        return false;
    }
};

}  // namespace

int latin_letter_key(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    // Only a letter of another script stands for the letter of its key's
    // place: a Latin layout's own signs and letters (a comma, «ü») are what
    // they are, and so are the keys that are no characters (Esc, F1, the
    // arrows), the same in every layout.
    if (key <= 0 || key >= Qt::Key_Escape) return 0;
    const auto character = static_cast<char32_t>(key);
    if (!QChar::isLetter(character) || QChar::script(character) == QChar::Script_Latin) return 0;
    return letter_at(event.nativeScanCode());
}

QShortcut* window_shortcut(QWidget* w, const QList<QKeySequence>& keys) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && !app->findChild<QObject*>(QString::fromLatin1(LetterShortcuts::kName), Qt::FindDirectChildrenOnly))
        app->installEventFilter(new LetterShortcuts(app));
    QList<QKeySequence> once;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty() && !once.contains(key)) once += key;
    auto* shortcut = new QShortcut(w);
    shortcut->setKeys(once);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}
