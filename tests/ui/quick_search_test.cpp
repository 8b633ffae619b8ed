// The city list's quick search: typed letters find the city the user means.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QStringList>
#include <QThread>

#include "ui/search_fold.h"
#include "ui/ui_test_app.h"

namespace {

TEST(QuickSearchList, YoAndLookAlikesAndCapitalsFindTheCity) {
    ensure_ui_test_app();
    QuickSearchList list;
    list.addItems(QStringList{QString::fromUtf8("Кауфбойрен"), QString::fromUtf8("Кёльн"),
                              QString::fromUtf8("Киль"), QString::fromUtf8("Орёл"), QString::fromUtf8("Орск")});
    // What was typed, from which item (-1: none current), and the item found: a
    // first letter moves on from the current item, past the last to the first.
    struct Case {
        const char* typed;
        int from;
        int row;
    };
    for (const Case& c : {Case{"Кельн", -1, 1}, Case{"кельн", -1, 1}, Case{"Кёльн", -1, 1}, Case{"Орел", -1, 3},
                          Case{"ОРСК", -1, 4}, Case{"Kиль", -1, 2}, Case{"Кауф", -1, 0}, Case{"к", 0, 1},
                          Case{"к", 2, 0}}) {
        list.setCurrentRow(c.from);
        list.keyboardSearch(QString());  // forgets what was typed before
        list.keyboardSearch(QString::fromUtf8(c.typed));
        EXPECT_EQ(list.currentRow(), c.row) << c.typed;
    }
    // Nothing starts so: no city is current, none chosen, so that Enter picks
    // none rather than the city chosen before.
    list.setCurrentRow(2);
    list.keyboardSearch(QString());
    list.keyboardSearch(QString::fromUtf8("Пермь"));
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());

    // A country of one city: its name finds it.
    QuickSearchList one;
    one.addItem(QString::fromUtf8("Андорра-ла-Велья"));
    one.keyboardSearch(QString::fromUtf8("андорра"));
    EXPECT_EQ(one.currentRow(), 0);
}

// One key handled slower than the keyboard's interval, as on a busy machine or
// while the list is read again: the pause that starts a new name is the user's,
// between the times the keys were pressed, so the name typed still finds its
// city; a pause of the user's does start a new name.
TEST(QuickSearchList, OnlyTheUsersPauseStartsANewName) {
    ensure_ui_test_app();
    QuickSearchList list;
    list.addItems(QStringList{QString::fromUtf8("Новосибирск"), QString::fromUtf8("Новый Калачинск"),
                              QString::fromUtf8("Новый Уренгой")});
    struct SlowKey : QObject {
        QString key;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == key)
                QThread::msleep(static_cast<unsigned long>(QApplication::keyboardInputInterval()) + 100);
            return false;
        }
    } slow;
    slow.key = QString::fromUtf8("ы");
    list.installEventFilter(&slow);
    pause_typing();
    type_keys(&list, QString::fromUtf8("Новый У"));
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(), QString::fromUtf8("Новый Уренгой"));

    pause_typing();
    type_keys(&list, QString::fromUtf8("новос"));
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(), QString::fromUtf8("Новосибирск"));

    // A name changed in the list is found by its new text.
    list.item(2)->setText(QString::fromUtf8("Норильск"));
    pause_typing();
    type_keys(&list, QString::fromUtf8("нор"));
    EXPECT_EQ(list.currentRow(), 2);

    // Text from an input method carries no time: a pause counts from the end
    // of handling the text before.
    QThread::msleep(static_cast<unsigned long>(QApplication::keyboardInputInterval()) + 100);
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8("Новый К"));
    QApplication::sendEvent(&list, &committed);
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(), QString::fromUtf8("Новый Калачинск"));
}

// Keys pressed up to the keyboard's interval apart, at the same moment even,
// make one name; a longer pause starts a new one.
TEST(QuickSearchList, KeysWithinTheIntervalMakeOneName) {
    ensure_ui_test_app();
    QuickSearchList list;
    list.addItems(QStringList{QString::fromUtf8("Новосибирск"), QString::fromUtf8("Новый Уренгой"),
                              QString::fromUtf8("Уфа")});
    const auto interval = static_cast<quint64>(QApplication::keyboardInputInterval());
    struct Case {
        quint64 pause;
        const char* found;
    };
    for (const Case& c : {Case{0, "Новый Уренгой"}, Case{interval, "Новый Уренгой"}, Case{interval + 1, "Уфа"}}) {
        SCOPED_TRACE(c.pause);
        list.setCurrentRow(-1);
        pause_typing();
        type_keys(&list, QString::fromUtf8("Новый "), 0);
        pause_typing(c.pause);
        type_keys(&list, QString::fromUtf8("У"), 0);
        ASSERT_NE(list.currentItem(), nullptr);
        EXPECT_EQ(list.currentItem()->text(), QString::fromUtf8(c.found));
    }
}

TEST(SearchFold, OneUnitForOneAndTheTextsTwins) {
    EXPECT_EQ(search_folded(QString::fromUtf8("HAKOПЛEHИЯ Ёж")), QString::fromUtf8("накопления еж"));
    EXPECT_EQ(search_folded(QString::fromUtf8("Quillmer 12")).size(), 11);
}

}  // namespace
