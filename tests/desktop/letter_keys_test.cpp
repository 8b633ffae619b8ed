// Which letter key a key event came from, in whichever layout it was pressed.
#include <gtest/gtest.h>

#include <QInputDevice>
#include <QKeyEvent>
#include <QString>

#include "desktop/letter_keys.h"
#include "support/russian_keys.h"

namespace {

// The Latin layout names the key by its letter; the Russian one by its
// Cyrillic letter, whose key's place tells the Latin letter (QWERTY). A
// Latin layout's own signs and letters, keys that are no letters and a
// letter without its key's place are no Latin letter key.
TEST(LatinLetterKey, TheKeyPressedInEitherLayout) {
    // The events name a keyboard of the test's own: with no application
    // object, Qt's default keyboard would be made and never freed.
    const QInputDevice keyboard(QStringLiteral("keyboard"), 1, QInputDevice::DeviceType::Keyboard);
    const struct {
        const char* what;
        int key;
        const char16_t* text;
        quint32 scan_code;
        int letter;
    } cases[] = {
        {"S, Latin layout", Qt::Key_S, u"s", 39, Qt::Key_S},
        {"A of AZERTY, on the key of Q: the layout's letter", Qt::Key_A, u"a", 24, Qt::Key_A},
        {"S with the Russian layout on: «ы»", 0x42B, u"ы", 39, Qt::Key_S},
        {"P: «з»", 0x417, u"з", 33, Qt::Key_P},
        {"W with Ctrl: «ц»", 0x426, u"ц", 25, Qt::Key_W},
        {"Q, the first of the top row: «й»", 0x419, u"й", 24, Qt::Key_Q},
        {"M, the last of the bottom row: «ь»", 0x42C, u"ь", 58, Qt::Key_M},
        {"«х», on the key of [, no letter key", 0x425, u"х", 34, 0},
        {"«б», on the key of the comma", 0x411, u"б", 59, 0},
        {"a comma on the key of M (AZERTY)", Qt::Key_Comma, u",", 58, 0},
        {"«ü» on the key of [ (German)", 0xDC, u"ü", 34, 0},
        {"«ы» without its key's place", 0x42B, u"ы", 0, 0},
        {"Esc", Qt::Key_Escape, u"\x1b", 9, 0},
        {"a digit", Qt::Key_1, u"1", 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.scan_code, 0, 0, QString::fromUtf16(c.text),
                              false, 1, &keyboard);
        EXPECT_EQ(latin_letter_key(event), c.letter);
    }
    // The keys of the tests' Russian layout are those places.
    for (const char latin : {'S', 'P', 'W', 'F', 'G'}) {
        SCOPED_TRACE(latin);
        EXPECT_EQ(latin_letter_key(russian_key_event(QEvent::KeyPress, latin, Qt::ControlModifier, &keyboard)),
                  Qt::Key_A + (latin - 'A'));
    }
}

}  // namespace
