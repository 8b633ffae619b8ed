// The window of the event-date form, offscreen: a life-event button shows it
// without blocking the main window, typing reaches the form's boxes, and
// "Завести&" stores the event and hides it; shown again, it says what it stored.
// A city picked for the event shows its zone in the form's box at once.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "form/city_picker.h"
#include "mainwin/people_db.h"
#include "runs/wiring.h"
#include "runs/personal_horoscope.h"
#include "rectification/event_form.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/event_form_window.h"
#include "ui/main_window.h"
#include "ui/ui_test_app.h"

namespace {

void press_keys(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
    }
}

struct EventFormWindowTest : ::testing::Test {
    EventFormWindowTest() {
        ensure_ui_test_app();
        connect_main_window(s);
    }
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};
    Formmain& f = s.form;

    QLineEdit* box(EventFormWindow& w, const char* name) { return qobject_cast<QLineEdit*>(w.widget(name)); }
};

// An event with the time row pressed while the form shows one without it: the
// window grows to the time row and its hints, every line of them whole.
TEST_F(EventFormWindowTest, TheTimeRowShownInAnOpenFormIsNotSqueezed) {
    MainWindow main_window(s);
    KeyboardOrder keyboard;
    EventFormWindow window(s, keyboard);
    f.Cmd10.click();  // a child: no time row
    ASSERT_TRUE(window.isVisible());
    const int without_time_row = window.height();
    f.Command112.click();  // the flat exchange: the time row and two hints
    ASSERT_TRUE(window.widget("vs")->isVisible());
    window.layout()->activate();
    EXPECT_GT(window.height(), without_time_row);
    for (const char* name : {"Label11", "Label12"}) {
        SCOPED_TRACE(name);
        auto* hint = qobject_cast<QLabel*>(window.widget(name));
        ASSERT_NE(hint, nullptr);
        EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << "a line of the hint cut off";
        EXPECT_TRUE(window.rect().contains(hint->geometry()));
    }
    window.hide();
}

TEST(EventFormHeadings, AHeadingSpacedOutForARowIsPartedAtItsWidestBlanks) {
    const struct {
        const char* caption;
        int columns;
        QStringList parts;
    } cases[] = {
        {"Час      Минуты    Разница  с Гринвичем", 3, {"Час", "Минуты", "Разница  с Гринвичем"}},
        {"  Год   Месяц ", 3, {"Год", "Месяц", ""}},
        {"Год Месяц Число", 2, {"Год", "Месяц Число"}},
        {"Час", 1, {"Час"}},
    };
    for (const auto& c : cases) EXPECT_EQ(heading_parts(QString::fromUtf8(c.caption), c.columns), c.parts) << c.caption;
}

// With the time row shown, each heading stands over its own box, whole: the
// year, month and day over theirs, the hour, the minutes and the zone over theirs.
TEST_F(EventFormWindowTest, EveryHeadingStandsOverItsBox) {
    MainWindow main_window(s);
    KeyboardOrder keyboard;
    EventFormWindow window(s, keyboard);
    f.Cmd1.click();  // the first marriage: with the time row
    ASSERT_TRUE(window.widget("vs")->isVisible());
    window.layout()->activate();
    const QList<QLabel*> time_row = window.findChildren<QLabel*>(QStringLiteral("Label10"));
    ASSERT_EQ(time_row.size(), 3);
    const struct {
        QLabel* heading;
        const char* box;
        QString text;
    } columns[] = {
        {qobject_cast<QLabel*>(window.widget("Label7")), "Text5", QStringLiteral("Год")},
        {qobject_cast<QLabel*>(window.widget("Label8")), "Text6", QStringLiteral("Mесяц")},
        {qobject_cast<QLabel*>(window.widget("Label9")), "Text7", QStringLiteral("Число")},
        {time_row[0], "vs", QStringLiteral("Час")},
        {time_row[1], "l_7", QStringLiteral("Минуты")},
        {time_row[2], "l_8", QStringLiteral("Разница  с Гринвичем")},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(c.box);
        ASSERT_NE(c.heading, nullptr);
        const QRect box = window.widget(c.box)->geometry();
        const QRect heading = c.heading->geometry();
        EXPECT_EQ(c.heading->text(), c.text);
        EXPECT_TRUE(c.heading->isVisible());
        EXPECT_LE(heading.bottom(), box.top()) << "the heading stands above its box";
        EXPECT_GE(heading.left(), box.left());
        EXPECT_LE(heading.left() + c.heading->sizeHint().width(), box.right() + 1) << "the heading is whole, over its box";
    }
    f.Cmd10.click();  // a child: no time row, and none of its headings
    for (QLabel* part : time_row) EXPECT_FALSE(part->isVisible());
    window.hide();
}

TEST_F(EventFormWindowTest, AButtonShowsTheFormAndItsTimeRowAndTheFormStoresWhatIsTyped) {
    MainWindow main_window(s);
    KeyboardOrder keyboard;
    EventFormWindow window(s, keyboard);
    EXPECT_FALSE(window.isVisible());

    f.Command112.click();  // the flat exchange: time row with the exchange hints
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Введите дату события и нажмите 'Завести'"));
    EXPECT_TRUE(window.widget("vs")->isVisible());
    EXPECT_EQ(box(window, "l_8")->text(), QStringLiteral("3"));
    EXPECT_EQ(qobject_cast<QLabel*>(window.widget("Label12"))->text(),
              QStringLiteral("Если Вы производили обмен в том же городе,где Вы и родились,кнопку Города не нажимайте"));

    f.Cmd10.click();  // a child: the time row goes, the form stays open
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.widget("vs")->isVisible());
    EXPECT_EQ(s.rectification.form2.event_code, 10);

    // Before any horoscope the entry is refused and the form stays open.
    press_keys(box(window, "Text5"), QStringLiteral("2004"));
    press_keys(box(window, "Text6"), QStringLiteral("8"));
    press_keys(box(window, "Text7"), QStringLiteral("123"));
    EXPECT_EQ(s.rectification.form2.Text5.text, "2004");
    EXPECT_EQ(s.rectification.form2.Text7.text, "12");  // two characters at most
    qobject_cast<QPushButton*>(window.widget("cmd9"))->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.widget("stored_label")->isVisible()) << "nothing stored yet";

    // After a horoscope the same entry is stored and the form hides.
    f.l_3.set_text("1985");
    f.l_4.set_text("5");
    f.l_5.set_text("15");
    f.l_6.set_text("14");
    f.l_7.set_text("30");
    f.l_8.set_text("3");
    f.l_10.set_text("55");
    f.l_12.set_text("37");
    f.Command30.click();
    ASSERT_TRUE(s.rectification.natal_base.present);
    qobject_cast<QPushButton*>(window.widget("cmd9"))->click();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(s.rectification.event_directed_positions[10][10], 2004);
    EXPECT_EQ(s.rectification.event_directed_positions[10][12], 12);

    // The tab the form closed onto says what was stored.
    auto* on_tab = qobject_cast<QLabel*>(main_window.widget("event_stored"));
    ASSERT_NE(on_tab, nullptr);
    EXPECT_EQ(on_tab->text(), QStringLiteral("Сохранено: 3-й ребенок, 12.08.2004."));

    // Shown again by another event's button: that event's name, the new
    // caption, and empty boxes, since nothing is stored for it.
    f.Command9.click();
    EXPECT_TRUE(window.isVisible());
    auto* heading = qobject_cast<QLabel*>(window.widget("event_label"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Смерть отца"));
    EXPECT_EQ(box(window, "Text5")->text(), QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Введите дату и жмите 'Далее'"));
    auto* stored = qobject_cast<QLabel*>(window.widget("stored_label"));
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->isVisible());
    // The stored event's own button shows its date and says it is stored.
    f.Cmd10.click();
    EXPECT_EQ(heading->text(), QStringLiteral("3-й ребенок"));
    EXPECT_EQ(box(window, "Text5")->text(), QStringLiteral("2004"));
    EXPECT_EQ(box(window, "Text7")->text(), QStringLiteral("12"));
    EXPECT_TRUE(stored->isVisible());
    EXPECT_EQ(stored->text(), QStringLiteral("Сохранено: 3-й ребенок, 12.08.2004."));
    window.close();
}

// A city picked in the picker's window for the event: the form's zone box shows
// the city's clock at the date typed in the form, as soon as the pick is made
// and again as the date is typed; before any date it stays empty.
TEST(EventFormWindowZone, ShowsThePickedCitysClockAtTheEventsDate) {
    ensure_ui_test_app();
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};
    const auto handlers = connect_main_window(s);
    MainWindow main_window(s);
    KeyboardOrder keyboard;
    EventFormWindow window(s, keyboard);
    auto* zone = qobject_cast<QLineEdit*>(window.widget("l_8"));
    ASSERT_NE(zone, nullptr);
    auto pick = [&](const char* country, const char* city) {
        s.rectification.form2.Command4.click();  // "Города" of the form
        CityPickerForm& picker = handlers->picker.form;
        auto index_of = [](const ListBox& l, const char* text) {
            const auto it = std::find(l.items.begin(), l.items.end(), text);
            return it == l.items.end() ? -1 : static_cast<int>(it - l.items.begin());
        };
        picker.strani.list_index = index_of(picker.strani, country);
        strani_Click(s, handlers->picker);
        picker.goroda.list_index = index_of(picker.goroda, city);
        ASSERT_GE(picker.goroda.list_index, 0) << city;
        goroda_Click(s, handlers->picker);
    };

    s.form.SSTab1.select("Ректификация");
    s.form.Command112.click();  // the flat exchange: the form with its "Города"
    ASSERT_TRUE(window.isVisible());
    pick("Россия", "Москва");
    EXPECT_EQ(zone->text(), QString()) << "no date typed yet";
    press_keys(qobject_cast<QLineEdit*>(window.widget("Text5")), QStringLiteral("2010"));
    press_keys(qobject_cast<QLineEdit*>(window.widget("Text6")), QStringLiteral("6"));
    press_keys(qobject_cast<QLineEdit*>(window.widget("Text7")), QStringLiteral("12"));
    EXPECT_EQ(zone->text(), QStringLiteral("4"));
    pick("США", "Нью-Йорк");
    EXPECT_EQ(zone->text(), QStringLiteral("-4"));
    window.close();
}

}  // namespace
