/*
 * Loads the cities of the database into memory once and then answers which of them is nearest to a
 * place. The constructor checks which columns the table has, turns each row into angles in degrees
 * and sorts the cities by latitude. The search relies on that order to look only at a narrow band
 * of latitudes, and measures the distance to each city in it. The row reader and the column check
 * are shared with the city picker.
 */
#include "form/atlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/city_minutes.h"
#include "common/numbers.h"
#include "store/sqlite_db.h"

namespace {

// The distance and the latitude band must use the same radius, or the band could cut off cities
// that are within reach.
constexpr double kEarthRadiusKm = 6371;

std::optional<double> number_or_null(const SqliteStatement& st, int column) {
    if (st.is_null(column)) return std::nullopt;
    // SQLite types each value, not the whole column, so a number stored as text is possible and is
    // checked row by row.
    return st.type_name(column) == "text" ? num::lenient(st.text(column)) : st.real(column);
}

// Degrees and minutes of a city row as one angle: the minutes take the sign of
// the degrees (a place between 0 and -1 degree keeps it in the minutes), and
// the oldest rows of a city table hold hundredths of a degree.
double angle(long long id, const std::optional<double>& degrees, const std::optional<double>& minutes) {
    const double d = degrees.value_or(0), m = minutes.value_or(0);
    // For 55 degrees, 45 minutes give 0.75. In the oldest rows the same place holds 75, and 75 /
    // 60 * 60 / 100 gives 0.75 too.
    const double fraction = coordinate_minutes_are_hundredths(Var(static_cast<double>(id)))
                                ? num::signed_sixtieths(d, m) * 60 / 100
                                : num::signed_sixtieths(d, m);
    return d + fraction;
}

}  // namespace

CityRow read_city_row(const SqliteStatement& st, int first, bool with_zone_name) {
    CityRow r;
    r.sg = number_or_null(st, first);
    r.sm = number_or_null(st, first + 1);
    r.dg = number_or_null(st, first + 2);
    r.dm = number_or_null(st, first + 3);
    r.raznica = number_or_null(st, first + 4);
    r.k_is_null = st.is_null(first + 5);
    r.k = number_or_null(st, first + 5);
    if (!st.is_null(first + 6)) r.gorod = st.text(first + 6);
    // The column is touched only when the query selected it. Otherwise tz stays empty, which the
    // picker takes as no zone name.
    if (with_zone_name && !st.is_null(first + 7)) r.tz = st.text(first + 7);
    return r;
}

bool city_table_has_zone_names(SqliteDb& db) {
    // The count gives 0 for a missing column, whereas a query naming tz would fail to prepare.
    auto& column = db.prepare_cached("SELECT count(*) FROM pragma_table_info('goroda') WHERE name = 'tz'");
    const bool has = column.step() && column.integer(0) > 0;
    column.reset();
    return has;
}

double distance_km(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double rad = std::numbers::pi / 180;
    const double a = std::pow(std::sin((latitude2 - latitude1) * rad / 2), 2) +
                     std::cos(latitude1 * rad) * std::cos(latitude2 * rad) *
                         std::pow(std::sin((longitude2 - longitude1) * rad / 2), 2);
    // Rounding can lift the haversine term just above 1 for opposite points, and asin would then
    // return NaN.
    return 2 * kEarthRadiusKm * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}

Atlas::Atlas(const std::filesystem::path& database) {
    SqliteDb db(database, SqliteDb::Mode::ReadOnly);
    const bool zone_names = city_table_has_zone_names(db);
    auto& st = db.prepare_cached(zone_names ? "SELECT id_un, sg, sm, dg, dm, raznica, k, gorod, tz FROM goroda"
                                            : "SELECT id_un, sg, sm, dg, dm, raznica, k, gorod FROM goroda");
    while (st.step()) {
        // A city without an id or coordinates is no place to measure from.
        if (st.is_null(0) || st.is_null(1) || st.is_null(3)) continue;
        AtlasCity c;
        c.id = st.integer(0);
        // Column 0 is the id, so the city columns start at 1.
        c.row = read_city_row(st, 1, zone_names);
        c.latitude = angle(c.id, c.row.sg, c.row.sm);
        c.longitude = angle(c.id, c.row.dg, c.row.dm);
        // A NaN latitude would also break the ordering that the sort below needs.
        if (std::isfinite(c.latitude) && std::isfinite(c.longitude)) cities_.push_back(std::move(c));
    }
    st.reset();
    std::sort(cities_.begin(), cities_.end(),
              [](const AtlasCity& a, const AtlasCity& b) { return a.latitude < b.latitude; });
}

std::optional<Atlas::Near> Atlas::nearest(double latitude, double longitude, double max_km) const {
    // Written as a negation so that a NaN max_km is refused too.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !(max_km >= 0)) return std::nullopt;
    // Only cities within max_km of the place's latitude can lie within max_km of it.
    const double band = max_km / (kEarthRadiusKm * std::numbers::pi / 180);
    auto by_latitude = [](const AtlasCity& c, double l) { return c.latitude < l; };
    auto first = std::lower_bound(cities_.begin(), cities_.end(), latitude - band, by_latitude);
    std::optional<Near> best;
    for (auto it = first; it != cities_.end() && it->latitude <= latitude + band; ++it) {
        const double km = distance_km(latitude, longitude, it->latitude, it->longitude);
        // A city exactly at max_km counts, and on a tie the first one met stays. The pointer is
        // valid only while this atlas keeps its cities.
        if (km <= max_km && (!best || km < best->km)) best = Near{&*it, km};
    }
    return best;
}
