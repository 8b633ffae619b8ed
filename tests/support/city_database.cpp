#include "support/city_database.h"

#include <system_error>

#include "store/sqlite_db.h"

void make_city_database(const std::filesystem::path& file, const std::vector<TestCountry>& countries,
                        const std::vector<TestCity>& cities) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    SqliteDb db(file, SqliteDb::Mode::ReadWriteCreate);
    db.exec(
        "CREATE TABLE strani (id INTEGER PRIMARY KEY, strana TEXT);"
        "CREATE TABLE goroda (id INTEGER, id_un INTEGER PRIMARY KEY, gorod TEXT, sg INTEGER, sm INTEGER,"
        " dg INTEGER, dm INTEGER, raznica REAL, k INTEGER, tz TEXT);");
    for (const TestCountry& c : countries) {
        auto& st = db.prepare_cached("INSERT INTO strani VALUES (?1, ?2)");
        st.bind(1, c.id).bind(2, c.name);
        st.execute();
    }
    for (const TestCity& c : cities) {
        auto& st = db.prepare_cached("INSERT INTO goroda VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        st.bind(1, c.country).bind(2, c.id).bind(3, c.name);
        st.bind(4, c.latitude_degrees).bind(5, c.latitude_minutes).bind(6, c.longitude_degrees);
        st.bind(7, c.longitude_minutes).bind(8, c.zone).bind(9, c.region).bind(10, c.zone_name);
        st.execute();
    }
}
