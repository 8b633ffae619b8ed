// The database editors change only what the user meant to change: an edit
// starts with a double-click, or F2 or Enter on a cell the user chose, never
// with keys typed on the cell the window happened to make current; Esc drops
// an edit before it is stored; and the city editor refuses what the city
// picker cannot read. Each step is checked on the file read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/keyboard_order.h"
#include "support/city_database.h"
#include "support/temp_folder.h"
#include "ui/database_editor.h"
#include "ui/database_editor_fixture.h"
#include "ui/people_view.h"
#include "ui/ui_test_app.h"
#include "ui/sqlite_table_model.h"

namespace fs = std::filesystem;

namespace {

// Андорра-ла-Велья first, as in the shipped table, and a city of Камбоджа
// (code 77), which a search typed as "77" would reach.
fs::path cities_for_stray_keys(const fs::path& dir) {
    const fs::path file = dir / "NewDB.sqlite";
    make_city_database(file, {{9, "Андорра"}, {77, "Камбоджа"}},
                       {{9, 7113, "Андорра-ла-Велья", 42, 30, 1, 31, 1, 62, "Europe/Andorra"},
                        {77, 7114, "Пномпень", 11, 33, 104, 55, 7, 62, "Asia/Phnom_Penh"}});
    return file;
}

int heading_column(const QAbstractItemModel& m, const char* heading) {
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(heading)) return c;
    ADD_FAILURE() << "no column " << heading;
    return 0;
}

// How a user comes to a cell before typing: the window just opened, a click,
// a double-click, keys.
struct Approach {
    const char* what;
    std::function<void(const TableUser&, int row, int column)> act;
    bool edits;  // whether what is typed next (and Enter) is stored
};

std::function<void(const TableUser&, int, int)> click_then(Qt::Key key) {
    return [key](const TableUser& u, int row, int column) {
        u.click(row, column);
        u.key(key);
    };
}

const std::vector<Approach>& approaches() {
    static const std::vector<Approach> kApproaches = {
        {"nothing: the cell the window made current", [](const TableUser&, int, int) {}, false},
        {"F2 on the cell the window made current", [](const TableUser& u, int, int) { u.key(Qt::Key_F2); }, false},
        {"a click on the cell", [](const TableUser& u, int row, int column) { u.click(row, column); }, false},
        {"a double-click", [](const TableUser& u, int row, int column) { u.double_click(row, column); }, true},
        {"a click and F2", click_then(Qt::Key_F2), true},
        {"a click and Enter", click_then(Qt::Key_Return), true},
        {"a click on the row below, Up and F2",
         [](const TableUser& u, int row, int column) {
             u.click(row + 1, column);
             u.key(Qt::Key_Up);
             u.key(Qt::Key_F2);
         },
         true},
    };
    return kApproaches;
}

// Each approach on a window of its own over a fresh file, then the value typed
// and Enter: stored only where the approach opens an edit, and then only in
// the cell approached.
std::vector<Path> approach_paths(int row, const std::function<int(const QAbstractItemModel&)>& column_of,
                                 const char* typed, const FileRow& stored) {
    std::vector<Path> paths;
    for (const Approach& a : approaches())
        paths.push_back({a.what,
                         {{"the approach, the value and Enter",
                           [a, row, column_of, typed](DatabaseEditor& e, const TableUser& u) {
                               ASSERT_EQ(TableUser::keyboard(), e.view());
                               a.act(u, row, column_of(*e.model()));
                               u.type(QString::fromUtf8(typed));
                               u.key(Qt::Key_Return);
                           },
                           a.edits ? std::vector<FileChange>{{row, stored}} : std::vector<FileChange>{}}}});
    return paths;
}

TEST(DatabaseEditorIntent, KeysTypedOnAPersonStartNoEdit) {
    // The first person's name, as a user met it: 01.01.2000 and Enter.
    run_paths(approach_paths(
                  0, [](const QAbstractItemModel&) { return static_cast<int>(people_view::Name); }, "01.01.2000",
                  {{"k", "01.01.2000"}}),
              two_people);
}

TEST(DatabaseEditorIntent, KeysTypedOnACityStartNoEdit) {
    // Андорра-ла-Велья's country code: 77 and Enter would move it to Камбоджа.
    run_paths(approach_paths(
                  0, [](const QAbstractItemModel& m) { return heading_column(m, "Код страны"); }, "77",
                  {{"id", "77"}}),
              cities_for_stray_keys);
}

// Esc in an open edit drops what was typed, in both editors, and leaves the
// window open; the cell shows what the file holds.
TEST(DatabaseEditorIntent, EscDropsAnEditBeforeItIsStored) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    const struct {
        const char* what;
        std::function<fs::path(const fs::path&)> make_file;
        std::function<int(const QAbstractItemModel&)> column_of;
        const char* typed;
    } editors[] = {
        {"people", two_people, [](const QAbstractItemModel&) { return static_cast<int>(people_view::Name); },
         "01.01.2000"},
        {"cities", cities_for_stray_keys, [](const QAbstractItemModel& m) { return heading_column(m, "Код страны"); },
         "77"},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.what);
        TempFolder folder;
        const fs::path file = e.make_file(folder.path());
        const std::vector<FileRow> before = table_rows(file);
        MessageBoxAnswers boxes;
        QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
        ASSERT_FALSE(editor.isNull());
        const TableUser user{*editor->view()};
        const int column = e.column_of(*editor->model());
        const QString shown = editor->model()->index(0, column).data().toString();
        user.double_click(0, column);
        ASSERT_NE(open_cell_editor(*editor->view()), nullptr);
        user.type(QString::fromUtf8(e.typed));
        user.key(Qt::Key_Escape);
        EXPECT_EQ(open_cell_editor(*editor->view()), nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->model()->index(0, column).data().toString(), shown);
        EXPECT_EQ(table_rows(file), before);
        editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
        EXPECT_EQ(table_rows(file), before);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
    }
}

// What the city picker cannot read is refused with a message,
// typed over a stored city or a country as a user types it, and the file
// stays as it was; what they can read is stored.
TEST(DatabaseEditorIntent, TheCityEditorRefusesWhatTheAtlasCannotRead) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path file = cities_for_stray_keys(folder.path());
    const std::string whole = "хранятся целые числа: введите число без дробной части.";
    const struct {
        const char* table;
        const char* heading;
        const char* typed;
        std::string message;  // after «Изменение не сохранено.»
    } refused[] = {
        {"goroda", "Город", "", "Название города должно содержать хотя бы одну букву."},
        {"goroda", "Город", "   ", "Название города должно содержать хотя бы одну букву."},
        {"goroda", "Город", "12 - 3", "Название города должно содержать хотя бы одну букву."},
        {"goroda", "Широта, градусы", "5,5",
         "В столбце «Широта, градусы» " + whole + " Доли градуса записываются в столбце «Широта, минуты»."},
        {"goroda", "Долгота, градусы", "1.5",
         "В столбце «Долгота, градусы» " + whole + " Доли градуса записываются в столбце «Долгота, минуты»."},
        {"goroda", "Широта, минуты", "30,5", "В столбце «Широта, минуты» " + whole},
        {"goroda", "Долгота, минуты", "десять",
         "«десять» — это не число. В столбце «Долгота, минуты» хранятся целые числа: введите целое число."},
        {"goroda", "Широта, градусы", "abc",
         "«abc» — это не число. В столбце «Широта, градусы» хранятся целые числа: введите целое число."},
        {"goroda", "Код правил летнего времени", "62,5", "В столбце «Код правил летнего времени» " + whole},
        {"goroda", "Код города", "7113,5", "В столбце «Код города» " + whole},
        {"goroda", "Код страны", "1,5", "В столбце «Код страны» " + whole},
        {"goroda", "Код страны", "", "В столбце «Код страны» хранятся целые числа: введите целое число."},
        {"goroda", "Код страны", "999",
         "В таблице «Страны» нет страны с кодом 999. Введите код страны из этой таблицы."},
        {"goroda", "Код страны", "99999999999999999999",
         "Число «99999999999999999999» слишком велико для столбца «Код страны»."},
        {"strani", "Страна", " ", "Название страны должно содержать хотя бы одну букву."},
        {"strani", "Код страны", "9,5", "В столбце «Код страны» " + whole},
    };
    const std::vector<FileRow> cities = table_rows(file), countries = table_rows(file, "strani");
    MessageBoxAnswers boxes;
    QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_FALSE(editor.isNull());
    const TableUser user{*editor->view()};
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.heading) + " «" + r.typed + "»");
        ASSERT_TRUE(editor->select_table(r.table));
        const int column = heading_column(*editor->model(), r.heading);
        const QString shown = editor->model()->index(0, column).data().toString();
        boxes.texts.clear();
        user.double_click(0, column);
        ASSERT_NE(open_cell_editor(*editor->view()), nullptr);
        user.key(Qt::Key_Delete);  // what the cell held, selected as it opens
        user.type(QString::fromUtf8(r.typed));
        user.key(Qt::Key_Return);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.texts[0].toStdString(), "Изменение не сохранено.\n" + r.message);
        // Degrees are never shown a fraction to copy.
        EXPECT_FALSE(boxes.texts[0].contains(QStringLiteral("5,5")));
        EXPECT_EQ(editor->model()->index(0, column).data().toString(), shown);
        EXPECT_EQ(table_rows(file), cities);
        EXPECT_EQ(table_rows(file, "strani"), countries);
    }

    // What the picker reads is stored: a country that «Страны» holds, whole
    // degrees with a sign, a name without the blanks around it.
    boxes.texts.clear();
    ASSERT_TRUE(editor->select_table("goroda"));
    for (auto [heading, typed] : {std::pair{"Код страны", " 77 "}, {"Широта, градусы", "+43"}, {"Город", " Ла-Велья "}}) {
        user.double_click(0, heading_column(*editor->model(), heading));
        user.type(QString::fromUtf8(typed));
        user.key(Qt::Key_Return);
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
    std::vector<FileRow> expected = cities;
    expected[0]["id"] = "77";
    expected[0]["sg"] = "43";
    expected[0]["gorod"] = "Ла-Велья";
    EXPECT_EQ(table_rows(file), expected);
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int row_of_city(const QAbstractItemModel& m, const char* name) {
    const int column = heading_column(m, "Город");
    for (int row = 0; row < m.rowCount(); ++row)
        if (m.index(row, column).data().toString() == QString::fromUtf8(name)) return row;
    ADD_FAILURE() << "no city " << name;
    return 0;
}

// A value that would put a city out of what the boxes of a pick take is
// refused with its range named, typed as a user types it, and the file stays
// as it was; the bounds themselves, and a zone name the system knows, are
// stored.
TEST(DatabaseEditorIntent, TheCityEditorKeepsTheRangesAPickTakes) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const fs::path file = cities_with_an_old_row(folder.path());
    const auto in_range = [](const char* heading, const char* numbers, const char* range) {
        return std::string("В столбце «") + heading + "» хранятся " + numbers + " " + range +
               ": введите число из этого диапазона.";
    };
    const struct {
        const char* city;
        const char* heading;
        const char* typed;
        std::string message;  // after «Изменение не сохранено.»
    } refused[] = {
        {"Андорра-ла-Велья", "Широта, градусы", "999", in_range("Широта, градусы", "целые числа", "от -90 до 90")},
        {"Андорра-ла-Велья", "Широта, градусы", "-91", in_range("Широта, градусы", "целые числа", "от -90 до 90")},
        // 90° with the city's 30′ passes the pole.
        {"Андорра-ла-Велья", "Широта, градусы", "90",
         "Вместе с минутами широта равна 90° 30′, а допустимо от -90° до 90°: исправьте градусы или минуты."},
        {"Андорра-ла-Велья", "Широта, минуты", "60", in_range("Широта, минуты", "целые числа", "от -59 до 59")},
        {"Андорра-ла-Велья", "Широта, минуты", "-60", in_range("Широта, минуты", "целые числа", "от -59 до 59")},
        {"Андорра-ла-Велья", "Долгота, градусы", "181", in_range("Долгота, градусы", "целые числа", "от -180 до 180")},
        {"Андорра-ла-Велья", "Долгота, градусы", "-180",
         "Вместе с минутами долгота равна -180° 31′, а допустимо от -180° до 180°: исправьте градусы или минуты."},
        {"Андорра-ла-Велья", "Долгота, минуты", "100", in_range("Долгота, минуты", "целые числа", "от -59 до 59")},
        {"Андорра-ла-Велья", "Разница с Гринвичем, часы", "14,5",
         in_range("Разница с Гринвичем, часы", "числа", "от -14 до 14")},
        {"Андорра-ла-Велья", "Разница с Гринвичем, часы", "-15",
         in_range("Разница с Гринвичем, часы", "числа", "от -14 до 14")},
        {"Андорра-ла-Велья", "Код правил летнего времени", "63",
         in_range("Код правил летнего времени", "целые числа", "от 0 до 62")},
        {"Андорра-ла-Велья", "Код правил летнего времени", "-1",
         in_range("Код правил летнего времени", "целые числа", "от 0 до 62")},
        {"Андорра-ла-Велья", "Часовой пояс", "Europe/Andora",
         "Часового пояса «Europe/Andora» нет в системной базе часовых поясов. Введите пояс из нее, например "
         "Europe/Moscow, или оставьте клетку пустой: тогда пояс определится по координатам города."},
        // The old row's minutes are hundredths: up to 99, and its 75 are no
        // arc minutes under an id from 7113 on.
        {"Старый город", "Широта, минуты", "100", in_range("Широта, минуты", "целые числа", "от -99 до 99")},
        {"Старый город", "Код города", "8000",
         "При коде города 8000 в столбце «Широта, минуты» допустимо от -59 до 59, а у этого города там 75. "
         "Сначала исправьте минуты."},
    };
    const std::vector<FileRow> before = table_rows(file);
    MessageBoxAnswers boxes;
    QPointer<DatabaseEditor> editor = DatabaseEditor::open(file.string(), keyboard);
    ASSERT_FALSE(editor.isNull());
    const TableUser user{*editor->view()};
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.city) + ": " + r.heading + " «" + r.typed + "»");
        const int row = row_of_city(*editor->model(), r.city), column = heading_column(*editor->model(), r.heading);
        const QString shown = editor->model()->index(row, column).data().toString();
        boxes.texts.clear();
        user.retype(row, column, QString::fromUtf8(r.typed));
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.texts[0].toStdString(), "Изменение не сохранено.\n" + r.message);
        ASSERT_NE(cell_edited_again(*editor->view()), nullptr);
        user.key(Qt::Key_Escape);  // the cell left as it is
        EXPECT_EQ(editor->model()->index(row, column).data().toString(), shown);
        EXPECT_EQ(table_rows(file), before);
    }

    // The bounds themselves are stored, in an order that keeps the row within
    // them at each step; the zone name without the blanks around it, or none.
    boxes.texts.clear();
    const std::pair<const char*, const char*> andorra[] = {
        {"Широта, минуты", "0"},
        {"Широта, градусы", "-90"},
        {"Долгота, минуты", "0"},
        {"Долгота, градусы", "180"},
        {"Разница с Гринвичем, часы", "-14"},
        {"Код правил летнего времени", "0"},
        {"Часовой пояс", " Asia/Kolkata "},
    };
    const int andorra_row = row_of_city(*editor->model(), "Андорра-ла-Велья");
    for (const auto& [heading, typed] : andorra)
        user.retype(andorra_row, heading_column(*editor->model(), heading), QString::fromUtf8(typed));
    user.retype(row_of_city(*editor->model(), "Старый город"), heading_column(*editor->model(), "Широта, минуты"),
                QStringLiteral("99"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
    std::vector<FileRow> expected = before;
    // Rows in rowid (city id) order: the old city first.
    expected[0]["sm"] = "99";
    expected[1]["sm"] = "0";
    expected[1]["sg"] = "-90";
    expected[1]["dm"] = "0";
    expected[1]["dg"] = "180";
    expected[1]["raznica"] = "-14.0";
    expected[1]["k"] = "0";
    expected[1]["tz"] = "Asia/Kolkata";
    EXPECT_EQ(table_rows(file), expected);
    // An emptied zone name: the city takes the zone of its place.
    user.retype(andorra_row, heading_column(*editor->model(), "Часовой пояс"), QString());
    expected[1]["tz"] = "";
    EXPECT_EQ(table_rows(file), expected);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A new city waits for values the picker reads: a refused value leaves its cell
// empty and the row waiting, and nothing reaches the file until every value
// is one the picker reads.
TEST(DatabaseEditorIntent, ANewCityTakesOnlyWhatTheAtlasReads) {
    ensure_ui_test_app();
    TempFolder folder;
    const fs::path file = cities_for_stray_keys(folder.path());
    SqliteDb db(file);
    SqliteTableModel m(db, false);
    m.set_city_database(true);
    ASSERT_TRUE(m.load("goroda"));
    QStringList failures;
    QObject::connect(&m, &EditableRows::failed, [&](const QString& message) { failures << message; });
    const std::vector<FileRow> before = table_rows(file);
    const int row = m.add_row();
    ASSERT_EQ(row, 2);
    const std::pair<const char*, const char*> refused[] = {
        {"Город", "  "},
        {"Код страны", "1,5"},
        {"Код страны", "999"},
        {"Широта, градусы", "5,5"},
        {"Долгота, минуты", "0,5"},
        {"Код правил летнего времени", "6,2"},
    };
    for (const auto& [heading, typed] : refused) {
        SCOPED_TRACE(heading);
        const int column = heading_column(m, heading);
        EXPECT_FALSE(m.setData(m.index(row, column), QString::fromUtf8(typed)));
        EXPECT_EQ(m.index(row, column).data().toString(), QString());
        EXPECT_FALSE(m.unsaved_row_typed());
    }
    EXPECT_EQ(failures.size(), static_cast<qsizetype>(std::size(refused)));
    EXPECT_EQ(table_rows(file), before);

    // The zone last: it makes the city whole.
    const std::pair<const char*, const char*> values[] = {
        {"Код страны", "9"},
        {"Город", " Сант-Жулиа-де-Лория "},
        {"Широта, градусы", "42"},
        {"Широта, минуты", "28"},
        {"Долгота, градусы", "1"},
        {"Долгота, минуты", "29"},
        {"Код правил летнего времени", "62"},
        {"Разница с Гринвичем, часы", "1"},
    };
    for (const auto& [heading, typed] : values) {
        EXPECT_EQ(table_rows(file), before) << "before " << heading;
        ASSERT_TRUE(m.setData(m.index(row, heading_column(m, heading)), QString::fromUtf8(typed)));
    }
    EXPECT_EQ(m.unsaved_row(), -1);
    const std::vector<FileRow> after = table_rows(file);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), (FileRow{{"id", "9"}, {"id_un", "7115"}, {"gorod", "Сант-Жулиа-де-Лория"}, {"sg", "42"}, {"sm", "28"}, {"dg", "1"}, {"dm", "29"}, {"raznica", "1.0"}, {"k", "62"}, {"tz", "<null>"}}));
}

// The added row is told of as a record, in the line under the table and in
// the question asked before it is dropped: a person's while it waits for the
// name, a city's whole one that the file refused (its code taken).
TEST(DatabaseEditorIntent, TheWaitingRowIsToldOfAsARecord) {
    ensure_ui_test_app();
    KeyboardOrder keyboard;
    TempFolder folder;
    const struct {
        const char* what;
        fs::path file;
        std::vector<std::pair<const char*, const char*>> typed;  // heading, value
        const char* waiting;
    } rows[] = {
        {"a person", two_people(folder.path()), {{"Дата", "01.01.2000"}}, "Запись будет сохранена, как только будет введено имя."},
        {"a city",
         cities_for_stray_keys(folder.path()),
         {{"Код города", "7114"}, {"Код страны", "9"}, {"Город", "Энкамп"}, {"Широта, градусы", "42"}, {"Широта, минуты", "32"}, {"Долгота, градусы", "1"}, {"Долгота, минуты", "35"}, {"Разница с Гринвичем, часы", "1"}, {"Код правил летнего времени", "62"}},
         "Новая запись еще не сохранена."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<FileRow> before = table_rows(r.file);
        MessageBoxAnswers boxes;
        QPointer<DatabaseEditor> editor = DatabaseEditor::open(r.file.string(), keyboard);
        ASSERT_FALSE(editor.isNull());
        editor->add_row();
        editor->commit_open_edit();
        const int row = editor->model()->unsaved_row();
        ASSERT_GE(row, 0);
        for (const auto& [heading, value] : r.typed)
            editor->model()->setData(editor->model()->index(row, heading_column(*editor->model(), heading)),
                                     QString::fromUtf8(value));
        EXPECT_EQ(editor->model()->unsaved_row(), row);
        EXPECT_EQ(editor->status()->text().toStdString(), std::string(r.waiting) + " Esc отменяет добавление.");
        boxes.texts.clear();
        boxes.answers = {QMessageBox::No, QMessageBox::Yes};
        editor->close();
        QApplication::processEvents();
        ASSERT_FALSE(editor.isNull());
        editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
        ASSERT_EQ(boxes.texts.size(), 2);
        EXPECT_EQ(boxes.texts.back().toStdString(), std::string(r.waiting) + " Отменить добавление?");
        EXPECT_EQ(table_rows(r.file), before);
    }
}

}  // namespace
