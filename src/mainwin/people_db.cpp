#include "mainwin/people_db.h"

#include <array>
#include <climits>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "astro/city_minutes.h"
#include "common/box_check.h"
#include "common/failure_log.h"
#include "common/file_bytes.h"
#include "common/numbers.h"
#include "core/entry_values.h"
#include "core/session.h"
#include "form/entry_checks.h"
#include "form/zone_boxes.h"

namespace fs = std::filesystem;

namespace {

// The ids a save gives stay within 32 bits, as the ids of earlier versions.
constexpr long long kLargestPersonId = INT_MAX;

const char* const kCreatePeopleTable =
    "CREATE TABLE IF NOT EXISTS goroda ("
    " id INTEGER, da TEXT, mon TEXT, gorod TEXT, tm TEXT, \"min\" TEXT, sec TEXT,"
    " sg TEXT, sm TEXT, dg TEXT, dm TEXT, raznica TEXT, razmin TEXT,"
    " k TEXT, po TEXT, nazv TEXT, id_un INTEGER, tz TEXT)";
const char* const kAddZoneNameColumn = "ALTER TABLE goroda ADD COLUMN tz TEXT";
// The zone name of the city picked for a person, beside the columns every
// version stores.
const char* const kStoreZoneName = "UPDATE goroda SET tz = ?1 WHERE id_un = ?2";
const char* const kZoneNameOfPerson = "SELECT tz FROM goroda WHERE id_un = ?1";

const char* const kInsertPerson =
    "INSERT INTO goroda(id,da, mon, gorod,tm,min,sec,sg, sm, dg, dm, raznica,razmin, k,po,nazv,id_un) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)";

// One person by id; the columns in this order: 0 tm, 1 min, 2 sec, 3 sg, 4 sm,
// 5 dg, 6 dm, 7 raznica, 8 razmin, 9 k, 10 da, 11 mon, 12 gorod, 13 po, 14 nazv, 15 id_un.
const char* const kLoadPersonNatal =
    "SELECT tm, \"min\", sec, sg, sm, dg, dm, raznica, razmin, k, da, mon, gorod, po, nazv, id_un"
    " FROM goroda WHERE id_un = ?1 ORDER BY nazv COLLATE ru";
const char* const kLoadPersonSecond =
    "SELECT tm, \"min\", sec, sg, sm, dg, dm, raznica, razmin, k, da, mon, gorod, po, nazv, id_un"
    " FROM goroda WHERE id_un = ?1";

// Every person a list shows: a name, and the id a click loads the person by.
const char* const kNames =
    "SELECT k, id_un FROM goroda WHERE id = ?1 AND k IS NOT NULL AND id_un IS NOT NULL ORDER BY k COLLATE ru, id_un";

const char* const kIdInUse = "SELECT 1 FROM goroda WHERE id_un = ?1";
const char* const kLargestId = "SELECT max(id_un) FROM goroda WHERE typeof(id_un) = 'integer'";

constexpr const char* kTitle = "База людей";
// The last sentence of a «Сохранить» refused for what the boxes hold.
constexpr const char* kNotSaved = " Человек не сохранен в базе.";

// The user is told in Russian what failed, in which file and why; the
// statement and the database library's own words go to the log.
void report_failure(Session& s, const std::string& what, const std::exception& e, bool writing) {
    s.platform.message_box(database_failure_message(what, e, writing), kTitle);
}

// "«/home/anna/Vortanel/DB.sqlite»": the people database as a message names it.
std::string quoted_file(const DatabaseHandlers& h) { return quoted_database(h.people_path); }

// The open people database, opened at first use when the window's loading did
// not open it; nullptr (after a message) when it cannot be opened.
PeopleDb* people_db(Session& s, DatabaseHandlers& h) {
    if (!h.people_database) {
        try {
            h.people_database = std::make_unique<PeopleDb>(h.people_path);
            // A person stored shows in «Люди» where it is open.
            Platform* platform = &s.platform;
            h.people_database->db().on_rows_changed(
                [platform, path = h.people_path.string()] { platform->database_changed(path); });
        } catch (const std::exception& e) {
            report_failure(s, "Не удалось открыть базу людей " + quoted_file(h), e, true);
            return nullptr;
        }
    }
    return h.people_database.get();
}

void bind_var(SqliteStatement& st, int index, const Var& v) {
    if (v.is_number())
        st.bind(index, v.num());
    else
        st.bind(index, v.str());
}

// A box gets a column's text; a Null column (a person added in «Люди» with
// the name and date alone, a row edited elsewhere) empties it, as the empty
// text a save stores would: the boxes show the person loaded, never the place
// or time of the one before, and a calculation asks for what the row lacks.
// A stored text with a line break or another control character (a name
// edited in the database) comes in as a box takes it (TextBox::set_text).
void load_into(TextBox& box, const SqliteStatement& st, int column) {
    box.set_text(st.is_null(column) ? std::string() : st.text(column));
}

// Whether a stored person is a woman. «Сохранить» stores "2" for a woman and
// "1" for anyone else; a code left empty or unknown (an older database, one
// edited outside the program) reads as the "1" a save would have stored, never
// as the sex of whoever the options showed before.
bool stored_as_woman(const SqliteStatement& st, int column) { return !st.is_null(column) && st.text(column) == "2"; }

// Whether a value read from basa.txt can serve as a new person's id.
bool usable_id(const Var& v) {
    if (!v.is_number()) return false;
    double d = v.num();
    return d >= 1 && d <= static_cast<double>(kLargestPersonId) && d == static_cast<double>(static_cast<long long>(d));
}

// The id the next saved person gets: the number of basa.txt, unless the file had
// none or the number is already taken by a stored person (basa.txt lost or
// copied from elsewhere); then the number after the largest stored id, so that
// every person keeps an id of their own.
long long next_person_id(PeopleDb& db, const Var& from_file) {
    if (usable_id(from_file)) {
        auto& used = db.db().prepare_cached(kIdInUse);
        used.bind(1, static_cast<long long>(from_file.num()));
        bool taken = used.step();
        used.reset();
        if (!taken) return static_cast<long long>(from_file.num());
    }
    auto& st = db.db().prepare_cached(kLargestId);
    long long largest = st.step() && !st.is_null(0) ? st.integer(0) : 0;
    st.reset();
    if (largest >= kLargestPersonId) throw SqliteError("no free person id is left");
    return largest < 0 ? 1 : largest + 1;
}

// The id carried by the clicked entry of a list, or nothing.
std::optional<long long> clicked_id(const ListBox& list) {
    if (list.list_index < 0 || list.list_index >= static_cast<int>(list.items.size())) return std::nullopt;
    if (list.list_index >= static_cast<int>(list.item_data.size())) return std::nullopt;
    return list.item_data[list.list_index];
}

// The list shows the rows, each entry with the id of its person, and nothing
// else: an entry of an earlier fill never stays to load someone else. The
// entry chosen stays chosen while its person is listed.
void fill_list_from(SqliteStatement& st, ListBox& list) {
    const std::optional<long long> chosen = clicked_id(list);
    list.clear();
    while (st.step()) {
        const long long id = st.integer(1);
        const int at = static_cast<int>(list.items.size());
        list.set_item(at, st.text(0), id);
        if (chosen == id) list.list_index = at;
    }
    st.reset();
}

// While the zone boxes show what a pick of a city with a zone name wrote, the
// person's row keeps that name.
void store_zone_name(Session& s, PeopleDb& db, long long id) {
    const PlaceOrigin& birth = s.box_origins.birth;
    if (!db.has_zone_names() || !birth_zone_stands_for_city(s) ||
        birth.city->row.tz.empty())
        return;
    auto& st = db.db().prepare_cached(kStoreZoneName);
    st.bind(1, birth.city->row.tz).bind(2, id);
    st.execute();
}

// What a person loaded wrote into a place's boxes. A person whose row keeps a
// zone name stands for that city in the zone boxes, as right after the pick:
// the calculations take the city's clock at their own dates while the boxes
// show what was loaded.
void record_loaded_place(PeopleDb& db, long long id, const Formmain& f, PickPlace of, PlaceOrigin& place,
                         const TextBox& hours, const TextBox* minutes, const TextBox& place_name) {
    using Source = BoxOrigin::Source;
    const std::array<FormBox, 4> coordinates = place_coordinate_boxes(of);
    for (std::size_t k = 0; k < 4; ++k) place.coordinates[k].written(Source::Loaded, (f.*coordinates[k]).text);
    place.zone.written(Source::Loaded, hours.text);
    if (minutes) place.zone_minutes.written(Source::Loaded, minutes->text);
    place.city.reset();
    place.typed_birth.reset();
    if (!db.has_zone_names()) return;
    auto& st = db.db().prepare_cached(kZoneNameOfPerson);
    st.bind(1, id);
    CityRow row;
    if (st.step() && !st.is_null(0)) row.tz = st.text(0);
    st.reset();
    if (row.tz.empty()) return;
    row.gorod = place_name.text;
    place.city = PickedCity{0, row};
}

// A minutes box of the birth place as the person's row keeps it: in arc
// minutes, as every row of the people database. A city of the oldest rows of
// the city database writes hundredths of a degree into the box, which the
// chart reads as such while the box shows the pick; the row keeps the arc
// minutes the chart took, so that the person loads to the same place.
std::string stored_minutes(const Session& s, const TextBox& box, double (*arc_minutes)(double, const Var&)) {
    const Var city = birth_place_city(s);
    if (!coordinate_minutes_are_hundredths(city) || box_check::left_empty(box.text)) return box.text;
    const double minutes = num::lenient(box.text), arc = arc_minutes(minutes, city);
    return arc == minutes ? box.text : num::display(arc);
}

}  // namespace

PeopleDb::PeopleDb(const fs::path& file) {
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    db_ = std::make_unique<SqliteDb>(file, SqliteDb::Mode::ReadWriteCreate);
    create_schema(*db_);
    has_zone_names_ = db_->has_column("goroda", "tz");
    if (!has_zone_names_) {
        try {
            db_->exec(kAddZoneNameColumn);
            has_zone_names_ = true;
        } catch (const SqliteError& e) {
            failure_log::write("Не удалось добавить в базу людей столбец часовых поясов.", e.what());
        }
    }
}

void PeopleDb::create_schema(SqliteDb& db) { db.exec(kCreatePeopleTable); }

Var read_person_id_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string line;
    std::getline(in, line);
    std::size_t a = line.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    std::size_t b = line.find_last_not_of(" \t\r");
    std::string number = line.substr(a, b - a + 1);
    std::istringstream is(number);
    long long v = 0;
    if (!(is >> v)) return {};
    return Var(static_cast<double>(v));
}

bool write_person_id_file(const fs::path& file, const Var& value) {
    const std::string why = write_whole_file(file, value.str() + "\r\n");
    if (why.empty()) return true;
    failure_log::write("Не удалось записать номер следующего человека в «" + file.string() + "».", why);
    return false;
}

void insert_person_record(Session& s, DatabaseHandlers& h, const Var& id, const Var& da, const Var& mon,
                          const Var& gorod, const Var& tm, const Var& min, const Var& sec, const Var& sg,
                          const Var& sm, const Var& dg, const Var& dm, const Var& raznica, const Var& razmin,
                          const Var& k, const Var& po, const Var& nazv, const Var& id_un) {
    PeopleDb* db = people_db(s, h);
    if (!db) throw SqliteError("the people database is not open");
    auto& st = db->db().prepare_cached(kInsertPerson);
    st.bind(1, static_cast<long long>(id.num()));
    const Var* texts[] = {&da, &mon, &gorod, &tm, &min, &sec, &sg, &sm, &dg, &dm, &raznica, &razmin, &k, &po, &nazv};
    int index = 2;
    for (const Var* v : texts) bind_var(st, index++, *v);
    st.bind(17, static_cast<long long>(id_un.num()));
    st.execute();
}

void Form_Load(Session& s, DatabaseHandlers& h) { people_db(s, h); }

void Command12_Click(Session& s, DatabaseHandlers& h) {
    h.people.person_save_pending = 1;
    Command13_Click(s, h);
    // One "Сохранить", one row: a later "База" only lists, also after a save
    // that failed. Left pending, every look at the list would store the person
    // again.
    h.people.person_save_pending = 0;
}

void Command13_Click(Session& s, DatabaseHandlers& h) {
    Formmain& f = s.form;
    // Without the database there is nothing to store or list; the user has been
    // told why.
    PeopleDb* db = people_db(s, h);
    if (!db) return;
    if (h.people.person_save_pending == Var(1)) {
        // A pair of boxes the calculations refuse is not stored: loaded back,
        // the person could not be computed.
        if (const std::optional<std::string> why = birth_pair_refusal(f)) {
            s.platform.message_box(*why + kNotSaved, kTitle);
            return;
        }
        // Without basa.txt the id is the counter of this run (none in a fresh
        // run: then the one after the largest stored). basa.txt is written
        // only once the person is stored: a save that fails leaves it as it was.
        const fs::path id_file = s.data_file(kPersonIdFileName);
        std::error_code missing;
        if (fs::exists(id_file, missing)) h.people.person_id_counter = read_person_id_file(id_file);
        std::string sex = f.l_o_2.value ? "2" : "1";
        // The boxes stay as they are: a later calculation reads them. A person
        // without a name is stored as "N"; the noon an untimed horoscope wrote
        // into the hour box is stored as the unknown time it stands for.
        const std::string name = f.l_1.text.empty() ? "N" : f.l_1.text;
        const bool untimed = s.box_origins.untimed_noon(f.l_6.text, f.l_7.text);
        const std::string hour = untimed ? "" : f.l_6.text;
        const std::string minute = untimed ? s.box_origins.minutes_before_noon : f.l_7.text;
        // A place or zone between 0 and -1 keeps its side in the minutes, as
        // the city table keeps it.
        const num::PairTexts latitude =
            num::stored_pair_texts(f.l_10.text, stored_minutes(s, f.l_11, latitude_arc_minutes));
        const num::PairTexts longitude =
            num::stored_pair_texts(f.l_12.text, stored_minutes(s, f.l_13, longitude_arc_minutes));
        const num::PairTexts zone = num::stored_pair_texts(f.l_8.text, f.Text6.text);
        try {
            long long id = next_person_id(*db, h.people.person_id_counter);
            h.people.person_id_counter = static_cast<double>(id);
            insert_person_record(s, h, kPersonRowMark, f.l_5.text, f.l_4.text, f.l_3.text, hour, minute,
                                 f.Text3.text, latitude.whole, latitude.part, longitude.whole, longitude.part,
                                 zone.whole, zone.part, name, sex, f.l_2.text, h.people.person_id_counter);
            store_zone_name(s, *db, id);
            // The person is stored; a counter that cannot be written is found
            // again from the stored ids at the next save.
            h.people.person_id_counter = h.people.person_id_counter.num() + 1;
            write_person_id_file(id_file, h.people.person_id_counter);
        } catch (const std::exception& e) {
            // The list is as it was; one message says what failed.
            report_failure(s, "Не удалось сохранить человека в базе " + quoted_file(h), e, true);
            return;
        }
    }
    people_list_fill_names(s, h, f.goro);
}

void people_list_fill_names(Session& s, DatabaseHandlers& h, ListBox& target) {
    PeopleDb* db = people_db(s, h);
    if (!db) return;
    (&target == &s.form.List1 ? h.people.partners_listed : h.people.people_listed) = true;
    try {
        auto& st = db->db().prepare_cached(kNames);
        st.bind(1, static_cast<long long>(kPersonRowMark));
        fill_list_from(st, target);
    } catch (const std::exception& e) {
        report_failure(s, "Не удалось прочитать список людей из базы " + quoted_file(h), e, false);
    }
}

void people_base_changed(Session& s, DatabaseHandlers& h) {
    if (h.people.people_listed) people_list_fill_names(s, h, s.form.goro);
    if (h.people.partners_listed) people_list_fill_names(s, h, s.form.List1);
    s.form.refresh();
}

void Command14_Click(Session& s, DatabaseHandlers& h) { people_list_fill_names(s, h, s.form.List1); }

namespace {

// A click on an entry whose person the database no longer holds (deleted
// while the program ran, by another program or an earlier version's «Люди»):
// the user is told, the boxes keep what they show, and the list shows the
// people there are.
void no_longer_stored(Session& s, DatabaseHandlers& h, ListBox& list) {
    s.platform.message_box("Записи «" + list.selected_text() + "» больше нет в базе людей. Список обновлен.",
                           kTitle);
    people_list_fill_names(s, h, list);
}

}  // namespace

void goro_Click(Session& s, DatabaseHandlers& h) {
    auto id = clicked_id(s.form.goro);
    if (!id) return;
    PeopleDb* db = people_db(s, h);
    if (!db) return;
    Formmain& f = s.form;
    try {
        auto& st = db->db().prepare_cached(kLoadPersonNatal);
        st.bind(1, *id);
        if (!st.step()) {
            st.reset();
            no_longer_stored(s, h, f.goro);
            return;
        }
        do {
            load_into(f.l_5, st, 10);
            load_into(f.l_4, st, 11);
            load_into(f.l_3, st, 12);
            load_into(f.l_1, st, 9);
            load_into(f.l_8, st, 7);
            load_into(f.l_6, st, 0);
            load_into(f.l_7, st, 1);
            load_into(f.Text3, st, 2);
            load_into(f.Text6, st, 8);
            load_into(f.l_10, st, 3);
            load_into(f.l_11, st, 4);
            load_into(f.l_12, st, 5);
            load_into(f.l_13, st, 6);
            f.select_option(stored_as_woman(st, 13) ? f.l_o_2 : f.l_o_1);
            load_into(f.l_2, st, 14);
        } while (st.step());
        st.reset();
        // The loaded person's own place, zone and time: no noon written by an
        // untimed run, no zone of an earlier city pick to follow the loaded date.
        record_loaded_place(*db, *id, f, PickPlace::Birth, s.box_origins.birth, f.l_8, &f.Text6, f.l_2);
        s.box_origins.hour.written(BoxOrigin::Source::Loaded, f.l_6.text);
        s.box_origins.minute.written(BoxOrigin::Source::Loaded, f.l_7.text);
    } catch (const std::exception& e) {
        report_failure(s, "Не удалось загрузить человека из базы " + quoted_file(h), e, false);
        return;
    }
    people_list_fill_names(s, h, f.goro);
}

void List1_Click(Session& s, DatabaseHandlers& h) {
    auto id = clicked_id(s.form.List1);
    if (!id) return;
    PeopleDb* db = people_db(s, h);
    if (!db) return;
    Formmain& f = s.form;
    try {
        auto& st = db->db().prepare_cached(kLoadPersonSecond);
        st.bind(1, *id);
        if (!st.step()) {
            st.reset();
            no_longer_stored(s, h, f.List1);
            return;
        }
        do {
            load_into(f.v4, st, 10);
            load_into(f.v3, st, 11);
            load_into(f.v2, st, 12);
            load_into(f.Text74, st, 9);
            load_into(f.Text10, st, 7);
            // The partner's zone box has no minutes box: 5 h 30 min shows as 5,5.
            if (!st.is_null(7) && !st.is_null(8)) {
                // "-0" with 30 min is -0,5, west of Greenwich.
                if (num::lenient(st.text(8)) != 0)
                    f.Text10.set_text(num::display(num::typed_pair(st.text(7), st.text(8)).value()));
            }
            load_into(f.v5, st, 0);
            load_into(f.v6, st, 1);
            load_into(f.Text1, st, 3);
            load_into(f.Text7, st, 4);
            load_into(f.Text8, st, 5);
            load_into(f.Text9, st, 6);
            load_into(f.Text2, st, 14);
            f.select_option(stored_as_woman(st, 13) ? f.Option4 : f.Option3);
        } while (st.step());
        st.reset();
        record_loaded_place(*db, *id, f, PickPlace::Partner, s.box_origins.partner, f.Text10, nullptr, f.Text2);
    } catch (const std::exception& e) {
        report_failure(s, "Не удалось загрузить человека из базы " + quoted_file(h), e, false);
        return;
    }
    people_list_fill_names(s, h, f.List1);
}

void Command20_Click(Session& s, DatabaseHandlers& h) {
    // The people database is created on first start, so there is always a file
    // to edit.
    people_db(s, h);
    // Every change the editor stores (a person deleted, added, renamed) shows
    // in the lists at once.
    Session* sp = &s;
    std::shared_ptr<DatabaseHandlers> handlers = h.shared_from_this();
    s.platform.edit_database(h.people_path.string(), [sp, handlers] { people_base_changed(*sp, *handlers); });
}

void Command21_Click(Session& s, DatabaseHandlers& h) {
    std::error_code ec;
    if (!fs::is_regular_file(h.city_path, ec)) {
        s.platform.message_box("Не найдена база городов «" + h.city_path.string() + "».", "Города");
        return;
    }
    s.platform.edit_database(h.city_path.string(), {});
}

std::shared_ptr<DatabaseHandlers> connect_database_handlers(Session& s) {
    auto h = std::make_shared<DatabaseHandlers>();
    h->people_path = s.data_file(kPeopleDatabaseName);
    h->city_path = s.data_file(kCityDatabaseName);
    h->picker.database_path = h->city_path;

    Session* sp = &s;
    Formmain& f = s.form;
    f.Command12.on_click = [sp, h] { Command12_Click(*sp, *h); };
    f.Command13.on_click = [sp, h] { Command13_Click(*sp, *h); };
    f.Command14.on_click = [sp, h] { Command14_Click(*sp, *h); };
    f.Command20.on_click = [sp, h] { Command20_Click(*sp, *h); };
    f.Command21.on_click = [sp, h] { Command21_Click(*sp, *h); };
    f.goro.on_click = [sp, h] { goro_Click(*sp, *h); };
    f.List1.on_click = [sp, h] { List1_Click(*sp, *h); };
    for (CommandButton* b : {&f.Command4, &f.Command6, &f.Command5, &f.Command3})
        b->on_click = [sp, h] { show_city_picker(*sp, h->picker); };
    // The date and time boxes of each place a city can be picked for: the zone of
    // a city picked before the date follows the date typed afterwards. The zone
    // of a typed birth's place in a forecast's box follows that tab's place too.
    struct DateBoxes {
        PickPlace place;
        std::vector<TextBox*> boxes;
    };
    for (const DateBoxes& d :
         {DateBoxes{PickPlace::Birth, {&f.l_3, &f.l_4, &f.l_5, &f.l_6, &f.l_7}},
          DateBoxes{PickPlace::Partner, {&f.v2, &f.v3, &f.v4, &f.v5, &f.v6}},
          DateBoxes{PickPlace::YearForecast, {&f.so, &f.Solaryear, &f.Text26, &f.Text27, &f.Text28, &f.Text29}},
          DateBoxes{PickPlace::DayForecast, {&f.TEXT68, &f.Text62, &f.Text66, &f.Text80, &f.Text79, &f.Text78, &f.Text77}}}) {
        const PickPlace place = d.place;
        for (TextBox* box : d.boxes) {
            auto earlier_change = box->on_change;
            box->on_change = [sp, place, earlier_change] {
                if (earlier_change) earlier_change();
                picked_zone_follows_date(*sp, place);
            };
        }
    }
    auto earlier = f.on_load;
    f.on_load = [sp, h, earlier] {
        if (earlier) earlier();
        Form_Load(*sp, *h);
    };
    return h;
}
