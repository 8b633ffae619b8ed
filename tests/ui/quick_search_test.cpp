// The city list's quick search: typed letters find the city the user means.
#include <gtest/gtest.h>

#include <QStringList>

#include "ui/search_fold.h"
#include "ui/ui_test_app.h"

namespace {

TEST(QuickSearchList, YoAndLookAlikesAndCapitalsFindTheCity) {
    ensure_ui_test_app();
    QuickSearchList list;
    list.addItems(QStringList{QString::fromUtf8("Кауфбойрен"), QString::fromUtf8("Кёльн"),
                              QString::fromUtf8("Киль"), QString::fromUtf8("Орёл"), QString::fromUtf8("Орск")});
    struct Case {
        const char* typed;
        int row;
    };
    for (const Case& c : {Case{"Кельн", 1}, Case{"кельн", 1}, Case{"Кёльн", 1}, Case{"Орел", 3}, Case{"ОРСК", 4},
                          Case{"Kиль", 2}}) {
        list.setCurrentRow(-1);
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
}

TEST(SearchFold, OneUnitForOneAndTheTextsTwins) {
    EXPECT_EQ(search_folded(QString::fromUtf8("HAKOПЛEHИЯ Ёж")), QString::fromUtf8("накопления еж"));
    EXPECT_EQ(search_folded(QString::fromUtf8("Quillmer 12")).size(), 11);
}

}  // namespace
