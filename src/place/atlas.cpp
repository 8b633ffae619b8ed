/*
 * Finds the cities near a point on the globe and reads single city rows from the database. The
 * constructor reads every usable city once into a list sorted by latitude, with zone names kept
 * apart and referred to by index. The search then works on that list alone: a latitude band found
 * by binary search, a rough longitude test, and the exact distance last. Reading a full row goes
 * back to the database through a cached statement, which is reset after use.
 */
#include "place/atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "astro/city_minutes.h"
#include "common/numbers.h"
#include "store/sqlite_db.h"

namespace {

// Used for both the search band and the distance, so the two agree: one degree of latitude is
// about 111.19 km.
constexpr double kEarthRadiusKm = 6371;

// Keeps a null column apart from a zero, and accepts numbers stored as text.
std::optional<double> number_or_null(const SqliteStatement& st, int column) {
    if (st.is_null(column)) return std::nullopt;
    return st.is_text(column) ? num::lenient(st.text(column)) : st.real(column);
}

// Degrees and minutes as one angle: the minutes take the sign of the degrees (a
// place between 0 and -1 degree keeps it in the minutes), and the oldest rows of
// a city table hold hundredths of a degree.
double angle(long long id, double degrees, double minutes) {
    // With 55 degrees and 45 in the minutes the fraction is 0.75; for a row in hundredths, 0.75 *
    // 60 / 100 gives back 0.45.
    const double fraction = num::signed_sixtieths(degrees, minutes);
    return degrees + (coordinate_minutes_are_hundredths(Var(static_cast<double>(id))) ? fraction * 60 / 100 : fraction);
}

// The tz column is named only where it exists, since SQLite refuses to prepare a statement with an
// unknown column. The constructor reads these columns by position.
const char* places_sql(bool with_zone_name) {
    return with_zone_name ? "SELECT id_un, sg, sm, dg, dm, tz FROM goroda"
                            " WHERE id_un IS NOT NULL AND sg IS NOT NULL AND dg IS NOT NULL"
                          : "SELECT id_un, sg, sm, dg, dm FROM goroda"
                            " WHERE id_un IS NOT NULL AND sg IS NOT NULL AND dg IS NOT NULL";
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
    // Without zone names the statement ends at first + 6, so this column must not be touched.
    if (with_zone_name && !st.is_null(first + 7)) r.tz = st.text(first + 7);
    return r;
}

bool city_table_has_zone_names(SqliteDb& db) { return db.has_column("goroda", "tz"); }

const char* city_row_sql(bool with_zone_name) {
    return with_zone_name ? "SELECT sg, sm, dg, dm, raznica, k, gorod, tz FROM goroda WHERE id_un = ?1"
                          : "SELECT sg, sm, dg, dm, raznica, k, gorod FROM goroda WHERE id_un = ?1";
}

// Haversine formula. The squared sine repeats every 360 degrees, so longitudes 179 and -179 count
// as 2 degrees apart without any folding.
double distance_km(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double rad = std::numbers::pi / 180;
    const double a = std::pow(std::sin((latitude2 - latitude1) * rad / 2), 2) +
                     std::cos(latitude1 * rad) * std::cos(latitude2 * rad) *
                         std::pow(std::sin((longitude2 - longitude1) * rad / 2), 2);
    // Rounding can push a just past 1 for opposite points, where asin would give NaN.
    return 2 * kEarthRadiusKm * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}

Atlas::Atlas(const std::filesystem::path& database)
    : db_(std::make_unique<SqliteDb>(database, SqliteDb::Mode::ReadOnly)), zone_names_(city_table_has_zone_names(*db_)) {
    // Index 0 is the empty name, which cities without a zone keep.
    zones_.emplace_back();
    std::map<std::string, std::size_t> zone_index;
    auto& st = db_->prepare_cached(places_sql(zone_names_));
    while (st.step()) {
        const long long id = st.integer(0);
        const double latitude = angle(id, st.real(1), st.real(2)), longitude = angle(id, st.real(3), st.real(4));
        // A NaN latitude would break the ordering that the sort and the binary search rely on.
        if (!std::isfinite(latitude) || !std::isfinite(longitude)) continue;
        std::size_t zone = 0;
        if (zone_names_ && !st.is_null(5)) {
            // The size of zones_ is taken before the name is added, so a new name gets the index
            // it is about to occupy: the first gets 1, the next 2, and a repeated one its old
            // index.
            const auto [it, fresh] = zone_index.try_emplace(st.text(5), zones_.size());
            if (fresh) zones_.push_back(it->first);
            zone = it->second;
        }
        by_latitude_.push_back({latitude, longitude, id, zone});
    }
    st.reset();
    // within() searches by lower_bound and needs this order.
    std::sort(by_latitude_.begin(), by_latitude_.end(),
              [](const Place& a, const Place& b) { return a.latitude < b.latitude; });
}

// Defined here because the header only declares SqliteDb, and unique_ptr needs the complete type
// to delete it.
Atlas::~Atlas() = default;

// An unknown id gives a default CityRow, not an error.
CityRow Atlas::row(long long city_id) {
    auto& st = db_->prepare_cached(city_row_sql(zone_names_));
    st.bind(1, city_id);
    CityRow r;
    if (st.step()) r = read_city_row(st, 0, zone_names_);
    // Comes after the columns are read, as a reset ends access to the current row; it also leaves
    // the cached statement ready for the next bind.
    st.reset();
    return r;
}

std::vector<Atlas::Near> Atlas::within(double latitude, double longitude, double max_km) const {
    std::vector<Near> found;
    // Written as a negated comparison so that a NaN radius is refused along with a negative one.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !(max_km >= 0)) return found;
    // Only cities within max_km of the place's latitude can lie within max_km of
    // it; of those, a city whose longitude lies further off than max_km at the
    // band's latitude nearest the pole cannot either.
    const double band = max_km / (kEarthRadiusKm * std::numbers::pi / 180);
    const double widest = std::min(90.0, std::fabs(latitude) + band);
    const double cosine = std::cos(widest * std::numbers::pi / 180);
    // At latitude 55 and 100 km the band is 0.90 degrees and this about 1.60. Where the band
    // reaches a pole the cosine is near zero, and 360 lets every longitude through.
    const double longitude_band = cosine > 1e-6 ? band / cosine : 360;
    auto by_latitude = [](const Place& p, double l) { return p.latitude < l; };
    auto first = std::lower_bound(by_latitude_.begin(), by_latitude_.end(), latitude - band, by_latitude);
    for (auto it = first; it != by_latitude_.end() && it->latitude <= latitude + band; ++it) {
        // Folds the difference into -180..180, so a search near the date line finds cities on its
        // other side.
        const double apart = std::fabs(std::remainder(it->longitude - longitude, 360.0));
        if (apart > longitude_band) continue;
        const double km = distance_km(latitude, longitude, it->latitude, it->longitude);
        // The pointer leads into zones_, which doesn't grow after construction, so it holds as
        // long as the Atlas does.
        if (km <= max_km) found.push_back(Near{it->city_id, km, &zones_[it->zone]});
    }
    std::sort(found.begin(), found.end(), [](const Near& a, const Near& b) {
        // The id settles equal distances, which keeps the order the same from run to run.
        return a.km != b.km ? a.km < b.km : a.city_id < b.city_id;
    });
    return found;
}
