// A place's degrees and minutes (and a zone's hours and minutes) in the cells
// of the two database editors, «Люди» and «База городов», read as the boxes
// of the main window read them: a minus before 0 degrees is the place's side,
// kept in the minutes as the city table keeps a city between 0 and -1 degree;
// a minus on the minutes beside positive degrees is refused. What «Сохранить»
// stores, what each editor shows and stores, and what a person loaded or a
// city picked gives the boxes again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/data_files.h"
#include "common/numbers.h"
#include "place/city_rows.h"
#include "store/sqlite_db.h"
#include "support/city_database.h"
#include "support/desk.h"
#include "support/temp_folder.h"
#include "ui/people_table_model.h"
#include "ui/sqlite_table_model.h"
#include "ui/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

// A pair typed into a whole box and its sixtieths' box, what it stands for in
// signed sixtieths, what «Люди» shows of it as a longitude and as a zone, and
// the columns kept for it.
struct Pair {
    const char *whole, *part;
    double sixtieths;
    const char *shown_longitude, *shown_zone;
    const char *stored_whole, *stored_part;
    bool refused = false;
};
const Pair kPairs[] = {
    {"-0", "7", -7, "0°07′ з.д.", "-0:07", "0", "-7"},
    {"0", "-7", -7, "0°07′ з.д.", "-0:07", "0", "-7"},
    {"-0", "-7", -7, "0°07′ з.д.", "-0:07", "0", "-7"},
    {"-00", "7", -7, "0°07′ з.д.", "-0:07", "0", "-7"},
    {"-1", "7", -67, "1°07′ з.д.", "-1:07", "-1", "7"},
    {"1", "-7", NAN, "1° -7′", "1:-7", "1", "-7", true},
    {"0", "7", 7, "0°07′ в.д.", "+0:07", "0", "7"},
};

std::string trace(const Pair& p) { return std::string("«") + p.whole + "» «" + p.part + "»"; }

// The columns of the one stored person.
std::vector<std::string> person_columns(const fs::path& file, const std::vector<std::string>& columns) {
    SqliteDb db(file);
    std::string select;
    for (const std::string& c : columns) select += (select.empty() ? "\"" : ", \"") + c + "\"";
    auto st = db.prepare("SELECT " + select + " FROM goroda WHERE k = 'Пара'");
    std::vector<std::string> out;
    if (!st->step()) return out;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) out.push_back(st->is_null(c) ? "<null>" : st->text(c));
    return out;
}

// The pair as a person writes it in a cell: "-0°07′", "-1:07".
std::string written(double sixtieths, const char* between, const char* after) {
    const long long size = std::llround(std::fabs(sixtieths));
    const std::string minutes = std::to_string(size % 60);
    return (sixtieths < 0 ? "-" : "") + std::to_string(size / 60) + between + (minutes.size() < 2 ? "0" : "") +
           minutes + after;
}

TEST(TypedPairCells, PeopleStoreShowAndLoadAPairAsTheBoxesReadIt) {
    ensure_ui_test_app();
    const fs::path cities = DATA_DIR "/NewDB.sqlite";
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(trace(p));
        TempFolder no_people;
        Desk d(no_people.path(), cities);
        Formmain& f = d.f();
        const fs::path people = d.folder.path() / kPeopleDatabaseName;
        d.tab("Личный");
        for (auto [box, text] : std::vector<std::pair<TextBox*, std::string>>{
                 {&f.l_1, "Пара"}, {&f.l_3, "1985"}, {&f.l_4, "5"}, {&f.l_5, "15"}, {&f.l_6, "14"}, {&f.l_7, "30"}, {&f.l_8, p.whole}, {&f.Text6, p.part}, {&f.l_10, "-20"}, {&f.l_11, "0"}, {&f.l_12, p.whole}, {&f.l_13, p.part}})
            box->type(text);
        f.Command12.click();  // «Сохранить»
        if (p.refused) {
            // Refused, the zone first, and nothing stored.
            ASSERT_EQ(d.platform.messages.size(), 1u);
            EXPECT_NE(d.platform.messages[0].find("«Разница с Гринвичем, минуты» (вкладка «Личный») стоит «-7»"),
                      std::string::npos)
                << d.platform.messages[0];
            EXPECT_EQ(person_columns(people, {"k"}), std::vector<std::string>{});
            // Such a row of an earlier version shows as it is stored, not as
            // a place or zone east of Greenwich.
            SqliteDb(people).exec(
                "INSERT INTO goroda(id, k, dg, dm, raznica, razmin, id_un) VALUES (270, 'Пара', '1', '-7', '1', '-7', 1)");
        } else {
            ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
            EXPECT_EQ(person_columns(people, {"dg", "dm", "raznica", "razmin"}),
                      (std::vector<std::string>{p.stored_whole, p.stored_part, p.stored_whole, p.stored_part}));
        }
        {
            SqliteDb db(people);
            PeopleTableModel m(db, false);
            ASSERT_TRUE(m.load());
            ASSERT_EQ(m.rowCount(), 1);
            EXPECT_EQ(m.index(0, people_view::Longitude).data().toString().toStdString(), p.shown_longitude);
            EXPECT_EQ(m.index(0, people_view::Zone).data().toString().toStdString(), p.shown_zone);
            if (p.refused) continue;
            // Written again in the cells as a person writes it: the same columns.
            ASSERT_TRUE(m.setData(m.index(0, people_view::Longitude), QString::fromStdString(written(p.sixtieths, "°", "′"))));
            ASSERT_TRUE(m.setData(m.index(0, people_view::Zone), QString::fromStdString(written(p.sixtieths, ":", ""))));
            EXPECT_EQ(person_columns(people, {"dg", "dm", "raznica", "razmin"}),
                      (std::vector<std::string>{p.stored_whole, p.stored_part, p.stored_whole, p.stored_part}));
        }
        // Loaded into the boxes: the same place and zone.
        f.Command13.click();  // «База»
        ASSERT_TRUE(click_entry(f.goro, "Пара", [&] { f.goro.on_click(); }));
        EXPECT_DOUBLE_EQ(num::typed_pair(f.l_12.text, f.l_13.text).value(), p.sixtieths / 60);
        EXPECT_DOUBLE_EQ(num::typed_pair(f.l_8.text, f.Text6.text).value(), p.sixtieths / 60);
    }
}

// The city table: the minutes typed first, beside 0 degrees, then the
// degrees; the row as the table keeps it, the place a pick takes from it,
// and the boxes the pick fills.
TEST(TypedPairCells, TheCityEditorStoresAPairAsThePickReadsIt) {
    ensure_ui_test_app();
    for (const bool latitude : {true, false}) {
        for (const Pair& p : kPairs) {
            SCOPED_TRACE(std::string(latitude ? "широта " : "долгота ") + trace(p));
            TempFolder no_people, folder;
            const fs::path cities = folder.path() / "NewDB.sqlite";
            make_city_database(cities, {{44, "Страна"}}, {{44, 20000, "Город", 0, 0, 0, 0, 0, 62, "Etc/GMT"}});
            Desk d(no_people.path(), cities);
            const char* degrees_column = latitude ? "sg" : "dg";
            const char* minutes_column = latitude ? "sm" : "dm";
            std::string refusal;
            {
                SqliteDb db(d.cities());
                SqliteTableModel m(db, false);
                m.set_city_database(true);
                ASSERT_TRUE(m.load("goroda"));
                QObject::connect(&m, &EditableRows::failed, [&](const QString& why) { refusal = why.toStdString(); });
                int degrees = -1, minutes = -1;
                for (int c = 0; c < m.columnCount(); ++c) {
                    const std::string name = m.headerData(c, Qt::Horizontal).toString().toStdString();
                    if (name == (latitude ? "Широта, градусы" : "Долгота, градусы")) degrees = c;
                    if (name == (latitude ? "Широта, минуты" : "Долгота, минуты")) minutes = c;
                }
                ASSERT_GE(degrees, 0);
                ASSERT_GE(minutes, 0);
                ASSERT_TRUE(m.setData(m.index(0, minutes), QString::fromUtf8(p.part)));
                EXPECT_EQ(m.setData(m.index(0, degrees), QString::fromUtf8(p.whole)), !p.refused);
            }
            SqliteDb db(d.cities());
            auto st = db.prepare(std::string("SELECT ") + degrees_column + ", " + minutes_column +
                                 " FROM goroda WHERE id_un = 20000");
            ASSERT_TRUE(st->step());
            const std::vector<std::string> row{st->text(0), st->text(1)};
            if (p.refused) {
                EXPECT_EQ(refusal, std::string("В столбце «") + (latitude ? "Широта" : "Долгота") +
                                       ", минуты» стоит «-7», а в столбце «" + (latitude ? "Широта" : "Долгота") +
                                       ", градусы» — «1», без минуса. " +
                                       (latitude ? "Южная широта" : "Западная долгота") +
                                       " вводится с минусом перед градусами, даже если градусов 0: «-0». Поставьте "
                                       "минус перед градусами или уберите его у минут.");
                EXPECT_EQ(row, (std::vector<std::string>{"0", "-7"})) << "the row as it was";
                continue;
            }
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(row, (std::vector<std::string>{p.stored_whole, p.stored_part}));
            // The place a pick computes with, and the boxes it fills.
            d.tab("Личный");
            ASSERT_TRUE(d.pick(d.f().Command4, "Страна", "Город"));
            const TextBox& whole = latitude ? d.f().l_10 : d.f().l_12;
            const TextBox& part = latitude ? d.f().l_11 : d.f().l_13;
            EXPECT_DOUBLE_EQ(num::typed_pair(whole.text, part.text).value(), p.sixtieths / 60)
                << whole.text << " " << part.text;
            CityRow city;
            auto read = db.prepare(std::string(city_row_sql(true)));
            read->bind(1, 20000LL);
            ASSERT_TRUE(read->step());
            city = read_city_row(*read, 0, true);
            const std::optional<CityPlace> at = city_place(city, 20000);
            ASSERT_TRUE(at);
            EXPECT_DOUBLE_EQ(latitude ? at->latitude : at->longitude, p.sixtieths / 60);
        }
    }
}

}  // namespace
