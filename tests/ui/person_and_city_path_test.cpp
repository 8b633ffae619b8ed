// The path a user takes through the main window on the real widgets: type a
// person, pick the birth place from the shipped city database, save the person,
// list the people database and load the person back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <memory>

#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "mainwin/people_db.h"
#include "store/sqlite_db.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/city_picker_window.h"
#include "ui/main_window.h"
#include "ui/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

// Replaces the text of a box key by key, as the user does.
void retype(QWidget* w, const QString& text) {
    auto* edit = static_cast<QLineEdit*>(w);
    edit->setFocus();
    edit->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit, &del);
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
}

QString shown(MainWindow& w, const char* box) { return static_cast<QLineEdit*>(w.widget(box))->text(); }

void click(MainWindow& w, const char* button) { static_cast<QPushButton*>(w.widget(button))->click(); }

QListWidgetItem* item_named(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

struct PersonAndCityPathTest : ::testing::Test {
    PersonAndCityPathTest() {
        ensure_ui_test_app();
        session = std::make_unique<Session>(platform, dir);
        databases = connect_database_handlers(*session);
    }
    ~PersonAndCityPathTest() override {
        databases.reset();
        session.reset();
    }

    TempFolder folder;
    const fs::path& dir = folder.path();
    ScriptedPlatform platform;
    std::unique_ptr<Session> session;
    std::shared_ptr<DatabaseHandlers> databases;
};

TEST_F(PersonAndCityPathTest, TypeAPersonPickACitySaveListAndLoadBack) {
    Formmain& f = session->form;
    KeyboardOrder keyboard;
    CityPickerWindow picker(*session, databases->picker, keyboard);
    MainWindow w(*session);
    w.show();

    retype(w.widget("l_1"), "Иван Петров");
    retype(w.widget("l_5"), "12");
    retype(w.widget("l_4"), "4");
    retype(w.widget("l_3"), "1961");
    retype(w.widget("l_6"), "9");
    retype(w.widget("l_7"), "7");
    EXPECT_EQ(f.l_1.text, "Иван Петров");
    EXPECT_EQ(f.l_3.text, "1961");

    // "Города": the picker's window opens with the countries of the database.
    click(w, "Command4");
    ASSERT_TRUE(picker.isVisible());
    const int russia = picker.countries()->findText("Россия");
    ASSERT_GE(russia, 0);
    picker.countries()->setCurrentIndex(russia);
    emit picker.countries()->activated(russia);
    QListWidgetItem* minsk = item_named(picker.cities(), "Минск");
    ASSERT_NE(minsk, nullptr);
    emit picker.cities()->itemClicked(minsk);

    // The city fills the boxes of the tab in front, in the model and on screen.
    EXPECT_EQ(f.l_2.text, "Минск");
    EXPECT_EQ(f.l_10.text, "53");
    EXPECT_EQ(f.l_11.text, "54");
    EXPECT_EQ(f.l_12.text, "27");
    EXPECT_EQ(f.l_13.text, "34");
    EXPECT_EQ(f.l_8.text, "3");  // Moscow time in Minsk in 1961
    EXPECT_EQ(shown(w, "l_2"), q("Минск"));
    EXPECT_EQ(shown(w, "l_10"), q("53"));
    EXPECT_EQ(shown(w, "l_13"), q("34"));
    EXPECT_EQ(session->zone_offset_standard, 3);
    EXPECT_TRUE(picker.isVisible());  // stays open after a pick

    // "Сохранить" stores the person and lists the people.
    click(w, "Command12");
    auto* goro = static_cast<QListWidget*>(w.widget("goro"));
    ASSERT_EQ(goro->count(), 1);
    EXPECT_EQ(goro->item(0)->text(), q("Иван Петров"));
    {
        SqliteDb db(dir / "DB.sqlite");
        // The table keeps the columns of its cities' origin: the name is in k, the
        // year in gorod, the place in nazv.
        auto st = db.prepare("SELECT k, gorod, sg, sm, dg, dm, nazv FROM goroda");
        ASSERT_TRUE(st->step());
        EXPECT_EQ(st->text(0), "Иван Петров");
        EXPECT_EQ(st->text(1), "1961");
        EXPECT_EQ(st->text(2), "53");
        EXPECT_EQ(st->text(5), "34");
        EXPECT_EQ(st->text(6), "Минск");
        EXPECT_FALSE(st->step());
    }

    // Another person is typed over it; "База" lists the saved one, once.
    retype(w.widget("l_1"), "Другой");
    retype(w.widget("l_3"), "1990");
    retype(w.widget("l_10"), "10");
    click(w, "Command13");
    ASSERT_EQ(goro->count(), 1);

    // A click on the name loads the person back into the natal boxes.
    emit goro->itemClicked(goro->item(0));
    EXPECT_EQ(f.l_1.text, "Иван Петров");
    EXPECT_EQ(f.l_3.text, "1961");
    EXPECT_EQ(f.l_10.text, "53");
    EXPECT_EQ(shown(w, "l_1"), q("Иван Петров"));
    EXPECT_EQ(shown(w, "l_3"), q("1961"));
    EXPECT_EQ(shown(w, "l_5"), q("12"));
    EXPECT_EQ(shown(w, "l_10"), q("53"));
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
