// The people database: saving the person of the natal boxes, listing the saved
// people, and loading one back into the natal boxes or the second-person boxes.
//
// The people live in the SQLite file DB.sqlite, table `goroda` (the column names
// are those of the city table; for a person `gorod` is the birth year, `k` the
// name and `nazv` the place); the column `tz`, added to a file of an earlier
// version when it is opened, keeps the zone name of the city picked for the
// person, so that a loaded person has the city's clock at every date, as right
// after the pick. The next free person id is the first number of
// basa.txt. Both files are where the list of data files says
// (common/data_files.h). Every value reaches the database as a bound
// parameter, so a name with quotes, semicolons or any other character is stored
// and loaded back as typed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "common/var.h"
#include "form/city_picker.h"
#include "store/sqlite_db.h"

struct Session;

// Marks a row of `goroda` in DB.sqlite as a person.
inline constexpr int kPersonRowMark = 270;

// Run variables of the people database.
struct PeopleDbState {
    // The number last read from or written to basa.txt; unset at start.
    Var person_id_counter;
    // 1 while "Сохранить" stores the person (through "База"'s store pass).
    Var person_save_pending;
    // Whether goro («База», «Сохранить», a load from it) and List1 («Из Базы»)
    // have listed the people: they then follow every change «Люди» stores.
    bool people_listed = false, partners_listed = false;
};

// The open people database with its statements.
class PeopleDb {
public:
    // Opens the file, creating it with its table when it does not exist yet.
    explicit PeopleDb(const std::filesystem::path& file);

    SqliteDb& db() { return *db_; }
    // Creates table `goroda` with the people's columns in a database that lacks it.
    static void create_schema(SqliteDb& db);
    // Whether the table keeps the zone names of picked cities: false only for a
    // file of an earlier version that could not take the column (a read-only
    // file), whose people then load and save as before.
    bool has_zone_names() const { return has_zone_names_; }

private:
    std::unique_ptr<SqliteDb> db_;
    bool has_zone_names_ = false;
};

// Everything the database handlers keep for a run: the people database (opened
// when the main window loads, or at first use), its run variables, and the city
// picker. It lives as long as the handlers bound to the main window's controls.
struct DatabaseHandlers : std::enable_shared_from_this<DatabaseHandlers> {
    std::filesystem::path people_path;  // DB.sqlite
    std::filesystem::path city_path;    // NewDB.sqlite
    std::unique_ptr<PeopleDb> people_database;
    PeopleDbState people;
    CityPicker picker;
};

// Binds the handlers of the people database and of the city picker to the main
// window's controls (Command12, Command13, Command14, Command20, Command21, goro,
// List1; Command3, Command4, Command5, Command6) and the opening of the people
// database to the window's loading. Both databases are where the list of data
// files says for the session (common/data_files.h), looked up once here: the
// people database in the working folder, the city database the working
// folder's copy, else the program's. Returns the handlers' state, which the
// bound controls keep alive.
std::shared_ptr<DatabaseHandlers> connect_database_handlers(Session& s);

// The main window's loading: opens (or creates) the people database. A database
// that cannot be opened is reported in a message box; the handlers then report
// it again when used.
void Form_Load(Session& s, DatabaseHandlers& h);

// A list of people (goro, List1) shows exactly the people the database holds,
// in the order of their names, each entry carrying the id of its person: a
// click loads the person the entry names, whatever was deleted or added since,
// or says that the database no longer holds that person.
//
// "Сохранить": saves the natal person as the boxes state it (the noon an
// untimed horoscope wrote into the hour box stays an unknown time, an empty
// name is stored as "N", the place under the name l_2 shows: none for a place
// typed by hand; the minutes of a city of the oldest rows, which the chart
// reads as hundredths of a degree, as the arc minutes they are), and lists the
// names in goro. No box changes. basa.txt is written only once the person is
// stored.
void Command12_Click(Session& s, DatabaseHandlers& h);
// "База": stores the person while "Сохранить" asks for it; lists every person
// in goro.
void Command13_Click(Session& s, DatabaseHandlers& h);
// "Из Базы": lists every person in List1.
void Command14_Click(Session& s, DatabaseHandlers& h);
// A click on the list goro: loads the person into the natal boxes; a box
// whose column the row leaves Null is emptied. A person the database no
// longer holds is told of, the boxes left as they are.
void goro_Click(Session& s, DatabaseHandlers& h);
// A click on the list List1: loads the person into the second-person boxes,
// as goro_Click does.
void List1_Click(Session& s, DatabaseHandlers& h);
// "Люди": opens the people database for editing; each change the editor
// stores runs people_base_changed.
void Command20_Click(Session& s, DatabaseHandlers& h);
// The people database changed under the lists: those that list the people
// show them as the database now holds them.
void people_base_changed(Session& s, DatabaseHandlers& h);
// "Города": opens the city database for editing.
void Command21_Click(Session& s, DatabaseHandlers& h);

// Stores one person row; the values in the order of the table's columns.
void insert_person_record(Session& s, DatabaseHandlers& h, const Var& id, const Var& da, const Var& mon,
                          const Var& gorod, const Var& tm, const Var& min, const Var& sec, const Var& sg,
                          const Var& sm, const Var& dg, const Var& dm, const Var& raznica, const Var& razmin,
                          const Var& k, const Var& po, const Var& nazv, const Var& id_un);
// The names pass into a list: goro for "База" and a person loaded from it,
// List1 for "Из Базы" and a partner loaded from it. It fills the whole list,
// so no other pass is needed before it.
void people_list_fill_names(Session& s, DatabaseHandlers& h, ListBox& list);

// basa.txt (file): the next free person id, the first number of the file (unset
// when the file is missing or its first line holds no number).
Var read_person_id_file(const std::filesystem::path& file);
// Replaces basa.txt (file) by one line holding the value; false (the cause in
// the failure log) when it cannot be written, the file then as it was.
bool write_person_id_file(const std::filesystem::path& file, const Var& value);
