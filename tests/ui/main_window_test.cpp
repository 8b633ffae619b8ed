#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <filesystem>
#include <stdexcept>

#include "core/entry_values.h"
#include "common/failure_log.h"
#include "common/file_bytes.h"
#include "core/calculation_error.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "store/sqlite_db.h"
#include "support/scripted_platform.h"
#include "support/typed_birth.h"
#include "support/temp_folder.h"
#include "support/window_events.h"
#include "ui/command_failure.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/ui_test_app.h"

namespace {

void type(QWidget* w, const QString& text) { type_keys(w, text); }

void backspace(QWidget* w, int times) {
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
}

QRect place_of(const Control& c) {
    const Geometry& g = c.geometry;
    return QRect((g.left + 7) / 15, (g.top + 7) / 15, (g.width + 7) / 15, (g.height + 7) / 15);
}

// The scroll area a panel's label lies in, or nullptr.
QScrollArea* panel_of(QWidget* w) {
    QWidget* viewport = w->parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == w ? area : nullptr;
}

// Where a widget is drawn on the canvas: its panel's place for a panel's label.
QRect placed_rect(QWidget* w) {
    QScrollArea* panel = panel_of(w);
    return panel ? panel->geometry() : w->geometry();
}

struct MainWindowTest : ::testing::Test {
    MainWindowTest() {
        ensure_ui_test_app();
        connect_form_handlers(s);
    }
    ScriptedPlatform platform;
    Session s{platform};
    Formmain& f = s.form;
};

TEST_F(MainWindowTest, EveryControlOfTheFormIsDrawnWithItsCaptionAndPlace) {
    MainWindow w(s);
    EXPECT_EQ(w.windowTitle(), q("Vortanel"));

    ASSERT_NE(w.tabs(), nullptr);
    ASSERT_EQ(w.tabs()->count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.tabs()->tabText(i), q(f.SSTab1.captions[i]));
    EXPECT_EQ(w.tabs()->currentIndex(), 0);
    EXPECT_TRUE(w.tabs()->font().bold());

    for (Control* c : f.all()) {
        QWidget* widget = w.widget(c->name);
        ASSERT_NE(widget, nullptr) << c->name;
        EXPECT_EQ(widget->objectName(), q(c->name));
        EXPECT_EQ(widget->toolTip(), q(c->tool_tip).replace("\r\n", "\n")) << c->name;
        if (c->kind == ControlKind::TextBox) {
            // A box the user may not type into stays readable: read-only, no focus.
            const auto& box = static_cast<const TextBox&>(*c);
            EXPECT_TRUE(widget->isEnabled()) << c->name;
            const bool read_only = qobject_cast<QLineEdit*>(widget)
                                       ? static_cast<QLineEdit*>(widget)->isReadOnly()
                                       : static_cast<QPlainTextEdit*>(widget)->isReadOnly();
            EXPECT_EQ(read_only, box.locked || !box.enabled) << c->name;
            EXPECT_EQ(widget->focusPolicy() == Qt::NoFocus, !box.enabled) << c->name;
        } else {
            EXPECT_EQ(widget->isEnabled(), c->enabled) << c->name;
        }
        // A caption may grow to the right (or down, for one that grows with its
        // text) so that a wider font does not cut it; a panel of lines scrolls at
        // its place; everything else keeps its place.
        if (QScrollArea* panel = panel_of(widget)) {
            EXPECT_EQ(panel->geometry(), place_of(*c)) << c->name;
        } else if (c->kind == ControlKind::Label) {
            EXPECT_EQ(widget->pos(), place_of(*c).topLeft()) << c->name;
            EXPECT_GE(widget->width(), place_of(*c).width()) << c->name;
            EXPECT_GE(widget->height(), place_of(*c).height()) << c->name;
        } else {
            EXPECT_EQ(widget->geometry(), place_of(*c)) << c->name;
        }
        switch (c->kind) {
            case ControlKind::Button:
                EXPECT_EQ(static_cast<QPushButton*>(widget)->text(), q(static_cast<CommandButton*>(c)->caption)) << c->name;
                break;
            case ControlKind::Label:
                EXPECT_EQ(static_cast<QLabel*>(widget)->text(), q(static_cast<Label*>(c)->caption)) << c->name;
                break;
            case ControlKind::Frame:
                EXPECT_EQ(static_cast<QGroupBox*>(widget)->title(), q(static_cast<Frame*>(c)->caption)) << c->name;
                break;
            case ControlKind::Option: {
                auto* o = static_cast<OptionButton*>(c);
                EXPECT_EQ(static_cast<QRadioButton*>(widget)->text(), q(o->caption)) << c->name;
                EXPECT_EQ(static_cast<QRadioButton*>(widget)->isChecked(), o->value) << c->name;
                break;
            }
            case ControlKind::TextBox: {
                auto* b = static_cast<TextBox*>(c);
                const QString expected = q(b->text).replace("\r\n", "\n");
                if (b->multiline) {
                    EXPECT_EQ(static_cast<QPlainTextEdit*>(widget)->toPlainText(), expected) << c->name;
                } else {
                    EXPECT_EQ(static_cast<QLineEdit*>(widget)->text(), expected) << c->name;
                }
                break;
            }
            default:
                break;
        }
    }

    // Every control the other routines reach by name is on the window.
    const char* const names[] = {
        "Frame2", "l_1", "l_2", "l_5", "l_4", "l_3", "l_10", "l_11", "l_12", "l_13", "l_6", "l_7", "Text3", "l_8",
        "Text6", "Frame10", "l_o_1", "l_o_2", "Option1", "Option2", "Option10", "Label72", "Command4", "Command30",
        "Command12", "Command13", "goro", "Command20", "Command21", "Label59", "Command18", "Command19", "Label61",
        "Label73", "Label74", "Label67", "Label78", "Label64", "Label79", "Label24", "Label1", "Label81", "Text87",
        "Label56", "Text88", "Label75", "Label66", "Frame3", "Text73", "Text18", "Text17", "Text16", "Text15",
        "Text14", "Text13", "Text12", "Text19", "Text20", "Text11", "Frame1", "Text74", "v4", "v3", "v2", "Text1",
        "Text7", "Text8", "Text9", "v5", "v6", "Text10", "Option3", "Option4", "Command14", "List1", "Command2",
        "Command6", "Text2", "Frame4", "Solaryear", "so", "Solar37", "solday", "solmon", "Text22", "Text21",
        "Compute", "Text30", "Text26", "Text27", "Text28", "Text29", "Command5", "Text25", "Text24", "Text23", "T22",
        "solmin", "Text5", "Frame5", "Text35", "Text34", "Text33", "Text32", "Text31", "Text40", "Label60", "Frame6",
        "Text45", "Text44", "Text43", "Text42", "Text41", "Text50", "Text46", "Text47", "Text48", "Text49", "Frame7",
        "Text55", "Text54", "Text53", "Text52", "Text51", "Text60", "Text56", "Text57", "Text58", "Text59",
        "Command1", "Frame8", "Text63", "Text64", "Text65", "Text70", "Text81", "Text104", "Text106", "Text71",
        "Text72", "Command8", "Cmd1", "cmd2", "Cmd3", "Cmd4", "Cmd8", "Cmd9", "Cmd10", "Cmd11", "Cmd15", "Cmd16",
        "Command10", "Command15", "Command16", "Command17", "Command22", "Command23", "Command7", "Command9",
        "Command11", "Command112", "Label44", "Label45", "Label46", "Label57", "Frame9", "TEXT68", "Text62",
        "Text66", "Label37", "Text84", "Text85", "Command77", "Text69", "Text80", "Text79", "Text78", "Text77",
        "Command3", "Label52", "Text67", "UserControl1", "Label30", "Label62", "Label15", "Label68", "Label69",
        "Label70", "Label71", "Label63", "Option7", "Option8", "Option17", "Option9", "Label65", "Text83", "Text82",
        "Text75"};
    for (const char* name : names) EXPECT_NE(w.widget(name), nullptr) << name;

    struct Shown {
        const char* name;
        const char* caption;
    };
    const Shown captions[] = {
        // clang-format off
        {"Frame2", "Натальный гороскоп"}, {"Frame1", "Второй человек"},  {"Frame6", "Первый человек"},
        {"Frame8", "Ректификация"},       {"Frame10", "       Пол"},     {"Command4", "Города"},
        {"Command6", "База городов"},     {"Command14", "Из Базы"},      {"Command2", "Ок"},
        {"Command19", "Жребии"},          {"Command112", "Обмен квартиры"}, {"Label72", "Региомонтан"},
        {"Label30", "      Раши"},        {"Label62", "Дома Тропический Зодиак"}, {"Option9", "Неизвестно совсем"},
        // clang-format on
        {"Label60", "Ничего здесь не вводите, жмите ОК"},
    };
    for (const Shown& c : captions) {
        QWidget* widget = w.widget(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        QString text;
        if (auto* b = qobject_cast<QPushButton*>(widget)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(widget)) text = l->text();
        if (auto* g = qobject_cast<QGroupBox*>(widget)) text = g->title();
        if (auto* r = qobject_cast<QRadioButton*>(widget)) text = r->text();
        EXPECT_EQ(text, q(c.caption)) << c.name;
    }

    // Captions and limits of some controls, as the user sees them.
    EXPECT_EQ(static_cast<QPushButton*>(w.widget("Command30"))->text(), q("Рассчитать"));
    EXPECT_TRUE(w.widget("Command30")->font().bold());
    EXPECT_EQ(static_cast<QPushButton*>(w.widget("Command1"))->text(), q("O.K."));
    EXPECT_EQ(static_cast<QLineEdit*>(w.widget("l_8"))->text(), q("3"));
    EXPECT_EQ(static_cast<QLineEdit*>(w.widget("l_3"))->maxLength(), 5);
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(w.widget("Text82"))->isReadOnly());
    EXPECT_TRUE(w.widget("Text75")->font().bold());
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(w.widget("Text75"))->toPlainText().startsWith(q("         Личный гороскоп\n")));
}

TEST_F(MainWindowTest, OnlyTheControlsOfTheTabInFrontAreShown) {
    MainWindow w(s);
    w.show();
    EXPECT_TRUE(w.widget("l_1")->isVisible());
    EXPECT_FALSE(w.widget("Solaryear")->isVisible());
    EXPECT_TRUE(w.widget("Text75")->isVisible());

    w.tabs()->setCurrentIndex(2);
    EXPECT_EQ(f.SSTab1.caption(), "Годовой");
    EXPECT_FALSE(w.widget("l_1")->isVisible());
    EXPECT_TRUE(w.widget("Solaryear")->isVisible());
    EXPECT_TRUE(w.widget("Text75")->isVisible());
    EXPECT_TRUE(w.widget("Text82")->isVisible());

    // A routine that brings a tab to the front shows it after the next refresh.
    f.SSTab1.select("Ректификация");
    w.refresh();
    EXPECT_EQ(w.tabs()->currentIndex(), 5);
    EXPECT_TRUE(w.widget("Command8")->isVisible());
    EXPECT_FALSE(w.widget("Solaryear")->isVisible());
}

TEST_F(MainWindowTest, TypingRunsTheChangeHandlersAndShowsWhatTheyWrote) {
    MainWindow w(s);
    w.show();
    auto* zone = static_cast<QLineEdit*>(w.widget("l_8"));
    zone->selectAll();
    type(zone, "5");
    EXPECT_EQ(f.l_8.text, "5");

    // Clearing the zone-minutes box: its handler puts "0" back, and the box shows it.
    auto* minutes = static_cast<QLineEdit*>(w.widget("Text6"));
    minutes->end(false);
    backspace(minutes, 1);
    EXPECT_EQ(f.Text6.text, "0");
    EXPECT_EQ(minutes->text(), q("0"));

    // A chain: the forecast year goes into the solar-return year box.
    w.tabs()->setCurrentIndex(2);
    type(w.widget("Solaryear"), "2027");
    EXPECT_EQ(static_cast<QLineEdit*>(w.widget("so"))->text(), q("2027"));

    // Latitude degrees south turn the minutes negative, on screen too, and the
    // next calculation takes the place the boxes show.
    type(w.widget("Text27"), "30");
    type(w.widget("Text26"), "-33");
    EXPECT_EQ(static_cast<QLineEdit*>(w.widget("Text27"))->text(), q("-30"));
    derive_entry_values(s);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_latitude.num(), -33.5);

    // Typing reaches the record of the boxes' origins: a zone a city pick wrote
    // and typed again as it stands is the user's own.
    s.box_origins.birth.zone.written(BoxOrigin::Source::Picked, "5");
    zone->selectAll();
    type(zone, "5");
    EXPECT_EQ(s.box_origins.birth.zone.source, BoxOrigin::Source::Typed);
}

TEST_F(MainWindowTest, ButtonsRunWhateverCommandIsSetAtClickTime) {
    MainWindow w(s);
    auto* calculate = static_cast<QPushButton*>(w.widget("Command30"));
    calculate->click();  // nothing wired yet: nothing happens
    EXPECT_TRUE(platform.messages.empty());

    f.Command30.on_click = [this] { f.Label61.caption = "Солнце"; };
    calculate->click();
    EXPECT_EQ(static_cast<QLabel*>(w.widget("Label61"))->text(), q("Солнце"));

    // "Ок" of the second person: the empty zone box is filled with "0".
    f.v2.set_text("1990");
    f.v3.set_text("3");
    f.v4.set_text("8");
    f.Text10.set_text("");
    w.refresh();
    static_cast<QPushButton*>(w.widget("Command2"))->click();
    EXPECT_EQ(static_cast<QLineEdit*>(w.widget("Text10"))->text(), q("0"));

    // "O.K." on "Графика" starts the viewer.
    static_cast<QPushButton*>(w.widget("Command1"))->click();
    EXPECT_EQ(platform.viewer_start_count, 1);
}

// A command that fails is told in Russian, never in the exception's English,
// which goes to the log; the window goes on.
TEST_F(MainWindowTest, FailingCommandIsReportedAndTheWindowGoesOn) {
    TempFolder folder;
    failure_log::set_file(folder.path() / "vortanel.log");
    MainWindow w(s);
    f.Command18.on_click = [] { throw std::out_of_range("vector::_M_range_check: __n (which is 7)"); };
    // The message box of the failure would wait for the user; close it at once.
    QString told;
    answer_dialog<QMessageBox>([&] { static_cast<QPushButton*>(w.widget("Command18"))->click(); },
                               [&told](QMessageBox* box) {
                                   told = box->text();
                                   box->close();
                               });
    EXPECT_EQ(told, q("Команда не выполнена из-за ошибки в программе. Подробности записаны в журнал программы."));
    const FileBytes log = read_whole_file(folder.path() / "vortanel.log");
    failure_log::set_file({});
    EXPECT_NE(log.bytes.find("vector::_M_range_check"), std::string::npos) << log.bytes;
    f.Command18.on_click = [this] { f.Label1.caption = "2 1 3 0"; };
    static_cast<QPushButton*>(w.widget("Command18"))->click();
    EXPECT_EQ(static_cast<QLabel*>(w.widget("Label1"))->text(), q("2 1 3 0"));
}

TEST_F(MainWindowTest, OptionsAndListsReportTheirClicks) {
    MainWindow w(s);
    w.show();
    static_cast<QRadioButton*>(w.widget("l_o_1"))->click();
    derive_entry_values(s);
    EXPECT_EQ(s.person_sex, 1);
    EXPECT_TRUE(f.l_o_1.value);
    EXPECT_FALSE(f.l_o_2.value);
    EXPECT_FALSE(static_cast<QRadioButton*>(w.widget("l_o_2"))->isChecked());
    // Another group keeps its choice.
    EXPECT_TRUE(static_cast<QRadioButton*>(w.widget("Option8"))->isChecked());

    int clicked_row = -1;
    f.goro.on_click = [&] { clicked_row = f.goro.list_index; };
    f.goro.add_item("Петров", 12);
    f.goro.add_item("Антонова", 7);
    w.refresh();
    auto* list = static_cast<QListWidget*>(w.widget("goro"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), q("Антонова"));
    emit list->itemClicked(list->item(1));
    EXPECT_EQ(clicked_row, 1);
    EXPECT_EQ(f.goro.selected_text(), "Петров");
}

// The position list holds fourteen lines; none is cut off at the bottom of its
// label, though the font here has taller lines than the one it was laid out for.
TEST_F(MainWindowTest, EveryLineOfAFullResultListFits) {
    MainWindow w(s);
    w.show();
    std::string lines;
    for (int i = 0; i < 14; ++i) lines += "Солнце  22,1054  ОВНА      10         2  \r\n";
    f.Label61.caption = lines;
    w.refresh();
    auto* label = static_cast<QLabel*>(w.widget("Label61"));
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_EQ(label->height(), place_of(f.Label61).height());

    // A short list keeps the font of the form.
    f.Label61.caption = "Солнце\r\nЛуна\r\n";
    w.refresh();
    EXPECT_EQ(label->font().pixelSize(), 11);
}

// A row as drawn: blanks at its end only pad it.
int row_width(const QFontMetrics& m, QString row) {
    while (row.endsWith(QLatin1Char(' '))) row.chop(1);
    return m.horizontalAdvance(row);
}

// After a personal horoscope every table of "Личный" is shown whole at the
// window's default size: each row on a line of its own within the width it has,
// every line within reach (a scroll bar where they cannot all be seen), and no
// table under another control.
struct MainWindowChart : TypedBirthFixture {};

TEST_F(MainWindowChart, EveryTableOfThePersonalTabIsShownWhole) {
    ensure_ui_test_app();
    MainWindow w(s);
    w.show();
    calculate(kMoscowKnown, "Option7");
    w.refresh();
    QApplication::processEvents();
    Formmain& f = s.form;

    // The result lists: the planets, their antiscia, heat to cold, the almutens.
    for (const char* name : {"Label61", "Label24", "Label1", "Label15"}) {
        auto* label = static_cast<QLabel*>(w.widget(name));
        QScrollArea* panel = panel_of(label);
        ASSERT_NE(panel, nullptr) << name;
        const QStringList rows = label->text().split(QLatin1Char('\n'));
        ASSERT_GE(rows.size(), 8) << name;
        EXPECT_FALSE(label->wordWrap()) << name;
        const QFontMetrics m(label->font());
        for (const QString& row : rows) EXPECT_LE(row_width(m, row), label->contentsRect().width()) << name;
        EXPECT_GE(label->height(), label->sizeHint().height()) << name;
        EXPECT_TRUE(label->height() <= panel->viewport()->height() || panel->verticalScrollBar()->isVisible())
            << name;
    }
    EXPECT_EQ(static_cast<QLabel*>(w.widget("Label1"))->text().count(QLatin1Char('\n')), 10);

    // The planet table: a row a line, none wider than the box; the rows below
    // its bottom scroll.
    auto* table = static_cast<QPlainTextEdit*>(w.widget("Text82"));
    const QStringList rows = table->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 19);
    EXPECT_TRUE(rows[0].startsWith(q("Асцендент")));
    EXPECT_TRUE(rows[18].startsWith(q("куспид 12д")));
    const QFontMetrics m(table->font());
    for (const QString& row : rows) EXPECT_LE(row_width(m, row), table->viewport()->width()) << row.toStdString();
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(table->verticalScrollBar()->isVisible());

    // The profession lists show every name from the first.
    for (const char* name : {"Text87", "Text88"}) {
        auto* box = static_cast<QPlainTextEdit*>(w.widget(name));
        EXPECT_FALSE(box->toPlainText().isEmpty()) << name;
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << name;
        EXPECT_EQ(box->verticalScrollBar()->value(), 0) << name;
    }
    EXPECT_EQ(static_cast<QPlainTextEdit*>(w.widget("Text87"))->toPlainText(), q(f.Text87.text));

    // No table lies under another control shown with it.
    const char* const tables[] = {"Label61", "Label24", "Label81", "Label1", "Label15", "Label56",
                                  "Text87", "Label75", "Text88", "Label66", "Text82"};
    for (const char* name : tables) {
        const QRect place = placed_rect(w.widget(name));
        for (Control* c : f.all()) {
            QWidget* other = w.widget(c->name);
            if (c == f.find(name) || c == &f.SSTab1 || c->kind == ControlKind::Frame || !other->isVisible()) continue;
            EXPECT_FALSE(place.intersects(placed_rect(other))) << name << " and " << c->name;
        }
    }
}

// A panel whose lines run past its bottom scrolls; a long text the program puts
// into a one-line box is shown from its start.
TEST_F(MainWindowTest, LongPanelsScrollAndLongBoxesShowTheirStart) {
    MainWindow w(s);
    w.show();
    std::string directions;
    for (int i = 0; i < 30; ++i) directions += "  ДИРЕКЦИОННОЕ СОЛНЦЕ В СОЕДИНЕНИИ С ЛУНОЙ 0,5";
    f.Label71.caption = directions;
    f.l_2.set_text("Санкт-Петербург (Ленинградская область), Россия, бывший Ленинград");
    w.refresh();
    QApplication::processEvents();

    auto* label = static_cast<QLabel*>(w.widget("Label71"));
    QScrollArea* panel = panel_of(label);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(panel->verticalScrollBar()->isVisible());
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));

    auto* place = static_cast<QLineEdit*>(w.widget("l_2"));
    EXPECT_EQ(place->cursorPosition(), 0);
}

TEST_F(MainWindowTest, SquareChartWidgetTakesTheControlsPlace) {
    QWidget* made = nullptr;
    MainWindow w(s, {{"UserControl1", [&made](QWidget* parent) { return made = new QWidget(parent); }}});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(w.widget("UserControl1"), made);
    EXPECT_EQ(made->geometry(), QRect(552, 16, 249, 209));
}

TEST_F(MainWindowTest, WindowRunsTheLoadHookAndCodeOutsideHandlersCanAskForARefresh) {
    int loads = 0;
    f.on_load = [&] { ++loads; };
    MainWindow w(s);
    EXPECT_EQ(loads, 1);
    f.l_2.set_text("Москва");
    f.refresh();
    EXPECT_EQ(static_cast<QLineEdit*>(w.widget("l_2"))->text(), q("Москва"));
}

TEST_F(MainWindowTest, MultiLineBoxesKeepWindowsLineEndsInTheModel) {
    MainWindow w(s);
    auto* report = static_cast<QPlainTextEdit*>(w.widget("Text75"));
    f.Text75.set_text("Глава 1\r\nСтрока 2\r\n");
    w.refresh();
    EXPECT_EQ(report->toPlainText(), q("Глава 1\nСтрока 2\n"));

    auto* peregrine = static_cast<QPlainTextEdit*>(w.widget("Text83"));
    peregrine->setFocus();
    type(peregrine, "Марс");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(peregrine, &enter);
    type(peregrine, "Луна");
    EXPECT_EQ(f.Text83.text, "Марс\r\nЛуна");
    // The box keeps what was typed, cursor and all.
    EXPECT_EQ(peregrine->toPlainText(), q("Марс\nЛуна"));
    EXPECT_EQ(peregrine->textCursor().position(), 9);
}

// What a failure of each kind tells the user: a message already written for
// the user as it is, anything else in general words with its detail logged.
TEST(CommandFailure, TheUserReadsRussianAndTheLogGetsTheDetail) {
    TempFolder folder;
    failure_log::set_file(folder.path() / "vortanel.log");
    const auto told = [](auto exception) { return command_failure_message(std::make_exception_ptr(exception)); };
    EXPECT_EQ(told(CalculationError("Расчет остановлен.")), "Расчет остановлен.");
    EXPECT_EQ(told(SqliteError("no such table: goroda")),
              "Команда не выполнена: ошибка базы данных. Подробности записаны в журнал программы.");
    EXPECT_EQ(told(std::logic_error("rules table x")),
              "Команда не выполнена из-за ошибки в программе. Подробности записаны в журнал программы.");
    EXPECT_EQ(told(42), "Команда не выполнена из-за ошибки в программе. Подробности записаны в журнал программы.");
    const std::string log = read_whole_file(folder.path() / "vortanel.log").bytes;
    failure_log::set_file({});
    for (const char* detail : {"no such table: goroda", "rules table x"})
        EXPECT_NE(log.find(detail), std::string::npos) << detail;
}

TEST(QtPlatformTest, ViewerStartsOnlyWhenItsProgramCanRun) {
    ensure_ui_test_app();
    TempFolder folder;
    QtPlatform platform;
    platform.set_work_dir(folder.path());
    platform.set_viewer_program("/nonexistent/quillmer");
    EXPECT_FALSE(platform.start_viewer());
    platform.set_viewer_program("/bin/true");
    EXPECT_TRUE(platform.start_viewer());
    // By default the viewer is looked for beside this program.
    platform.set_viewer_program("");
    EXPECT_EQ(std::filesystem::path(platform.viewer_program()).filename(), "quillmer");
    EXPECT_EQ(std::filesystem::path(platform.viewer_program()).parent_path(),
              std::filesystem::path(QApplication::applicationDirPath().toStdString()));
}

TEST(QtPlatformTest, ReportFilesAreFoundInTheWorkingFolderAndDatabasesGoToTheEditor) {
    ensure_ui_test_app();
    QtPlatform platform;
    platform.set_work_dir("/tmp/reports");
    std::vector<std::string> opened, edited;
    platform.open_text_window = [&](const std::string& p) { opened.push_back(p); };
    std::function<void()> editor_stored;
    platform.open_database_editor = [&](const std::string& p, std::function<void()> stored) {
        edited.push_back(p);
        editor_stored = std::move(stored);
    };
    platform.show_text_file("0text.doc");
    platform.show_text_file("/var/other/resultat.doc");
    int changes = 0;
    platform.edit_database("/opt/vortanel/DB.sqlite", [&changes] { ++changes; });
    EXPECT_EQ(opened, (std::vector<std::string>{"/tmp/reports/0text.doc", "/var/other/resultat.doc"}));
    EXPECT_EQ(edited, (std::vector<std::string>{"/opt/vortanel/DB.sqlite"}));
    // What runs after a change the editor stores reaches the editor.
    ASSERT_TRUE(editor_stored);
    editor_stored();
    EXPECT_EQ(changes, 1);
}

}  // namespace
