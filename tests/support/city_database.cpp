/*
 * Creates small SQLite city databases and inserts, updates or deletes single rows in them. Each
 * public function opens the file through an SqliteDb of its own, so calls share only what the file
 * holds. A change or a deletion first looks up the row by country and city name and then addresses
 * it by rowid. Values are bound, while column names, which SQL cannot bind, pass a fixed list
 * before they enter the statement's text.
 */
#include "support/city_database.h"

#include <stdexcept>
#include <system_error>

#include "store/sqlite_db.h"

namespace {

void bind_name(SqliteStatement& st, int at, const std::optional<std::string>& name) {
    if (name)
        st.bind(at, *name);
    else
        st.bind_null(at);
}

// A column of the city table, quoted as the editor quotes a name; a name the
// table does not have is a fault of the test, never pasted into the SQL.
std::string column_name(const std::string& column) {
    for (const char* c : {"id", "id_un", "gorod", "sg", "sm", "dg", "dm", "raznica", "k", "tz"})
        if (column == c) return "\"" + column + "\"";
    throw std::logic_error("the city table has no column " + column);
}

// The rowid of the city's row; none when the table holds no such city.
std::optional<long long> city_rowid(SqliteDb& db, long long country, const std::string& city) {
    auto& st = db.prepare_cached("SELECT rowid FROM \"goroda\" WHERE \"id\" = ?1 AND \"gorod\" = ?2");
    st.bind(1, country).bind(2, city);
    std::optional<long long> rowid;
    // Only the first row found is used, so of two cities with the same country and name just one
    // is changed or deleted.
    if (st.step()) rowid = st.integer(0);
    // The rowid is copied out before the reset, which ends the statement's current row. Without
    // the reset the cached statement would still be in the middle of its read when the caller goes
    // on to write.
    st.reset();
    return rowid;
}

}  // namespace

long long add_city_row(const std::filesystem::path& file, const std::vector<CityCell>& typed) {
    SqliteDb db(file);
    std::string names, places;
    // Cells for gorod and tz give the names "gorod", "tz" and the places ?1, ?2. Parameters count
    // from 1, hence the i + 1 here and in the binding below.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        names += (i ? ", " : "") + column_name(typed[i].column);
        places += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    auto insert = db.prepare("INSERT INTO \"goroda\" (" + names + ") VALUES (" + places + ")");
    for (std::size_t i = 0; i < typed.size(); ++i) insert->bind(static_cast<int>(i + 1), typed[i].text);
    insert->execute();
    // Since id_un is the table's INTEGER PRIMARY KEY, it is the rowid under another name, and the
    // number returned is the new city's id_un as well.
    return db.last_insert_rowid();
}

bool change_city_cell(const std::filesystem::path& file, long long country, const std::string& city,
                      const CityCell& typed) {
    SqliteDb db(file);
    const std::optional<long long> rowid = city_rowid(db, country, city);
    if (!rowid) return false;
    // An unknown column throws here, before the statement is prepared. The city is looked up
    // earlier, so a missing city returns false even when the column is wrong too.
    auto& st = db.prepare_cached("UPDATE \"goroda\" SET " + column_name(typed.column) + " = ?1 WHERE rowid = ?2");
    st.bind(1, typed.text).bind(2, *rowid);
    st.execute();
    return true;
}

bool delete_city_row(const std::filesystem::path& file, long long country, const std::string& city) {
    SqliteDb db(file);
    const std::optional<long long> rowid = city_rowid(db, country, city);
    if (!rowid) return false;
    auto& st = db.prepare_cached("DELETE FROM \"goroda\" WHERE rowid = ?1");
    st.bind(1, *rowid);
    st.execute();
    return true;
}

void make_city_database(const std::filesystem::path& file, const std::vector<TestCountry>& countries,
                        const std::vector<TestCity>& cities, CityTableLayout layout) {
    const bool zone_names = layout == CityTableLayout::WithZoneNames;
    std::error_code ec;
    std::filesystem::remove(file, ec);
    SqliteDb db(file, SqliteDb::Mode::ReadWriteCreate);
    db.exec(
        "CREATE TABLE strani (id INTEGER PRIMARY KEY, strana TEXT);"
        "CREATE TABLE goroda (id INTEGER, id_un INTEGER PRIMARY KEY, gorod TEXT, sg INTEGER, sm INTEGER,"
        " dg INTEGER, dm INTEGER, raznica REAL, k INTEGER);");
    // ADD COLUMN puts tz last, which makes it the tenth column, the one that ?10 fills below.
    if (zone_names) db.exec("ALTER TABLE goroda ADD COLUMN tz TEXT");
    for (const TestCountry& c : countries) {
        auto& st = db.prepare_cached("INSERT INTO strani VALUES (?1, ?2)");
        st.bind(1, c.id);
        bind_name(st, 2, c.name);
        st.execute();
    }
    for (const TestCity& c : cities) {
        // The INSERT names no columns, so the parameters must follow the order of CREATE TABLE:
        // the country's code first, then id_un. A column added or moved there has to be matched in
        // both statements and in the bindings.
        auto& st = db.prepare_cached(zone_names ? "INSERT INTO goroda VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"
                                                : "INSERT INTO goroda VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        st.bind(1, c.country).bind(2, c.id);
        bind_name(st, 3, c.name);
        st.bind(4, c.latitude_degrees).bind(5, c.latitude_minutes).bind(6, c.longitude_degrees);
        st.bind(7, c.longitude_minutes).bind(8, c.zone).bind(9, c.region);
        if (zone_names) st.bind(10, c.zone_name);
        st.execute();
    }
}
