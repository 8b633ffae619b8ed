#include "place/city_rows.h"

#include <cmath>

#include "astro/city_minutes.h"
#include "astro/tz_database.h"
#include "common/box_check.h"
#include "common/numbers.h"
#include "common/text.h"
#include "store/sqlite_db.h"

namespace {

std::optional<double> number_or_null(const SqliteStatement& st, int column) {
    if (st.is_null(column)) return std::nullopt;
    return st.is_text(column) ? num::lenient(st.text(column)) : st.real(column);
}

// Degrees and minutes as one angle: the minutes take the sign of the degrees (a
// place between 0 and -1 degree keeps it in the minutes), and the oldest rows of
// a city table hold hundredths of a degree.
double angle(long long id, double degrees, double minutes) {
    const double fraction = num::signed_sixtieths(degrees, minutes);
    return degrees + (coordinate_minutes_are_hundredths(Var(static_cast<double>(id))) ? fraction * 60 / 100 : fraction);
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
    if (with_zone_name && !st.is_null(first + 7)) r.tz = st.text(first + 7);
    return r;
}

bool city_table_has_zone_names(SqliteDb& db) { return db.has_column("goroda", "tz"); }

const char* city_row_sql(bool with_zone_name) {
    return with_zone_name ? "SELECT sg, sm, dg, dm, raznica, k, gorod, tz FROM goroda WHERE id_un = ?1"
                          : "SELECT sg, sm, dg, dm, raznica, k, gorod FROM goroda WHERE id_un = ?1";
}

std::optional<CityPlace> city_place(const CityRow& row, long long city_id) {
    if (!row.sg || !row.dg) return std::nullopt;
    const CityPlace place{angle(city_id, *row.sg, row.sm.value_or(0)), angle(city_id, *row.dg, row.dm.value_or(0))};
    if (!(std::fabs(place.latitude) <= kLatitudeLimit) || !(std::fabs(place.longitude) <= kLongitudeLimit))
        return std::nullopt;
    return place;
}

double city_minutes_per_degree(long long city_id) {
    return coordinate_minutes_are_hundredths(Var(static_cast<double>(city_id))) ? 100 : 60;
}

CityBounds city_minutes_bounds(long long city_id) {
    const double most = city_minutes_per_degree(city_id) - 1;
    return {-most, most};
}

std::vector<CityFault> city_row_faults(const CityRow& row, long long city_id) {
    std::vector<CityFault> faults;
    const CityBounds minutes = city_minutes_bounds(city_id);
    const double per_degree = city_minutes_per_degree(city_id);
    // Degrees and minutes, each and together; the minutes' sign is the
    // degrees' (or their own below one degree), so the angle's size is the
    // sum of theirs.
    const auto angle = [&](const std::optional<double>& degrees, const std::optional<double>& minute,
                           CityBounds bounds, CityFault missing, CityFault of_degrees, CityFault of_minutes,
                           CityFault together) {
        if (!degrees) faults.push_back(missing);
        if (degrees && !bounds.holds(*degrees)) faults.push_back(of_degrees);
        if (minute && !minutes.holds(*minute)) faults.push_back(of_minutes);
        if (!(std::fabs(degrees.value_or(0)) + std::fabs(minute.value_or(0)) / per_degree <= bounds.max))
            faults.push_back(together);
    };
    angle(row.sg, row.sm, kCityLatitude, CityFault::LatitudeMissing, CityFault::LatitudeDegrees,
          CityFault::LatitudeMinutes, CityFault::Latitude);
    angle(row.dg, row.dm, kCityLongitude, CityFault::LongitudeMissing, CityFault::LongitudeDegrees,
          CityFault::LongitudeMinutes, CityFault::Longitude);
    if (row.raznica && !kCityZone.holds(*row.raznica)) faults.push_back(CityFault::Zone);
    if (row.k && !(kCityRegionCode.holds(*row.k) && *row.k == std::floor(*row.k))) faults.push_back(CityFault::RegionCode);
    return faults;
}

std::optional<std::string> city_name_refusal(std::string_view name, const char* of_what) {
    if (text::has_letter(name)) return std::nullopt;
    return std::string("Название ") + of_what + " должно содержать хотя бы одну букву.";
}

std::optional<std::string> city_country_refusal(long long code, const std::set<long long>& known) {
    if (known.contains(code)) return std::nullopt;
    return "В таблице «Страны» нет страны с кодом " + std::to_string(code) + ". Введите код страны из этой таблицы.";
}

std::optional<std::string> city_zone_name_refusal(const std::string& name) {
    if (name.empty() || tz_database_knows(name)) return std::nullopt;
    return "Часового пояса " + box_check::quoted(name) +
           " нет в системной базе часовых поясов. Введите пояс из нее, например Europe/Moscow, или оставьте "
           "клетку пустой: тогда пояс определится по координатам города.";
}
