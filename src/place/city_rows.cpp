#include "place/city_rows.h"

#include <algorithm>
#include <charconv>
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

// Degrees and minutes as one angle, read as every pair is: the minutes take the
// sign of the degrees (a place between 0 and -1 degree keeps it in the
// minutes), and the oldest rows of a city table hold hundredths of a degree.
double angle(long long id, double degrees, double minutes) {
    const double fraction = num::sixtieths_pair(degrees, minutes).signed_part() / 60;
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

namespace {

// The heading of a column of the city table.
std::string city_heading(const char* column) { return city_column("goroda", column)->heading; }

// Whether a value of the column takes part in the fault: its own range, the
// angle of degrees and minutes together, and the city's id, which says whether
// the minutes are arc minutes or hundredths of a degree.
bool takes_part(std::string_view column, CityFault fault) {
    switch (fault) {
        case CityFault::LatitudeMissing:
        case CityFault::LongitudeMissing: return false;  // an added row waits for them
        case CityFault::LatitudeDegrees: return column == "sg";
        case CityFault::LongitudeDegrees: return column == "dg";
        case CityFault::LatitudeMinutes: return column == "sm" || column == "id_un";
        case CityFault::LongitudeMinutes: return column == "dm" || column == "id_un";
        case CityFault::Latitude: return column == "sg" || column == "sm" || column == "id_un";
        case CityFault::Longitude: return column == "dg" || column == "dm" || column == "id_un";
        case CityFault::Zone: return column == "raznica";
        case CityFault::RegionCode: return column == "k";
    }
    return false;
}

// The refusal of a value that puts the city's row out of its bounds, the
// range named.
std::string bounds_refusal(CityFault fault, std::string_view edited, const CityRow& r, long long city_id) {
    const auto in_range = [](const char* column, CityBounds b, const char* numbers) {
        return "В столбце «" + city_heading(column) + "» хранятся " + numbers + " " +
               box_check::range_text(b.min, b.max) + ": введите число из этого диапазона.";
    };
    const CityBounds minutes = city_minutes_bounds(city_id);
    // A new city id that makes the stored minutes another unit.
    const auto minutes_of_the_id = [&](const char* column, double stored) {
        return "При коде города " + std::to_string(city_id) + " в столбце «" + city_heading(column) +
               "» допустимо " + box_check::range_text(minutes.min, minutes.max) + ", а у этого города там " +
               num::display(stored) + ". Сначала исправьте минуты.";
    };
    const auto angle = [](const char* what, double degrees, double minute, double limit) {
        return std::string("Вместе с минутами ") + what + " равна " + box_check::angle_text(degrees, minute) +
               ", а допустимо " + box_check::angle_range_text(limit) + ": исправьте градусы или минуты.";
    };
    switch (fault) {
        case CityFault::LatitudeDegrees: return in_range("sg", kCityLatitude, "целые числа");
        case CityFault::LongitudeDegrees: return in_range("dg", kCityLongitude, "целые числа");
        case CityFault::LatitudeMinutes:
            return edited == "id_un" ? minutes_of_the_id("sm", r.sm.value_or(0))
                                     : in_range("sm", minutes, "целые числа");
        case CityFault::LongitudeMinutes:
            return edited == "id_un" ? minutes_of_the_id("dm", r.dm.value_or(0))
                                     : in_range("dm", minutes, "целые числа");
        case CityFault::Latitude: return angle("широта", r.sg.value_or(0), r.sm.value_or(0), kLatitudeLimit);
        case CityFault::Longitude: return angle("долгота", r.dg.value_or(0), r.dm.value_or(0), kLongitudeLimit);
        case CityFault::Zone: return in_range("raznica", kCityZone, "числа");
        case CityFault::RegionCode: return in_range("k", kCityRegionCode, "целые числа");
        case CityFault::LatitudeMissing:
        case CityFault::LongitudeMissing: break;
    }
    return {};
}

// The city as a pick reads it from the numbers of its row, and its id.
struct NumberedCity {
    CityRow row;
    long long id = 0;
};

NumberedCity numbered_city(const CityNumbers& number) {
    NumberedCity c;
    c.row.sg = number("sg");
    c.row.sm = number("sm");
    c.row.dg = number("dg");
    c.row.dm = number("dm");
    c.row.raznica = number("raznica");
    c.row.k = number("k");
    // An added row without its id yet is numbered after the others, with arc
    // minutes in the shipped table; so is an id no whole number holds.
    const double id = number("id_un").value_or(0);
    if (std::fabs(id) < 1e18) c.id = static_cast<long long>(id);
    return c;
}

}  // namespace

std::optional<std::string> city_bounds_refusal(std::string_view edited_column, const CityNumbers& before,
                                               const CityNumbers& after) {
    const NumberedCity was = numbered_city(before), now = numbered_city(after);
    const std::vector<CityFault> faults_before = city_row_faults(was.row, was.id);
    for (CityFault fault : city_row_faults(now.row, now.id)) {
        if (!takes_part(edited_column, fault)) continue;
        if (edited_column == "id_un" &&
            std::find(faults_before.begin(), faults_before.end(), fault) != faults_before.end())
            continue;
        return bounds_refusal(fault, edited_column, now.row, now.id);
    }
    return std::nullopt;
}

const CityColumn* city_column(std::string_view table, std::string_view column) {
    static const CityColumn kColumns[] = {
        {"strani", "id", "Код страны", CityValue::Whole, nullptr, false},
        {"strani", "strana", "Страна", CityValue::Name, "страны", false},
        {"goroda", "id", "Код страны", CityValue::Country, nullptr, true},
        {"goroda", "id_un", "Код города", CityValue::Whole, nullptr, true},
        {"goroda", "gorod", "Город", CityValue::Name, "города", true},
        {"goroda", "sg", "Широта, градусы", CityValue::Degrees, "Широта, минуты", true},
        {"goroda", "sm", "Широта, минуты", CityValue::Whole, nullptr, false},
        {"goroda", "dg", "Долгота, градусы", CityValue::Degrees, "Долгота, минуты", true},
        {"goroda", "dm", "Долгота, минуты", CityValue::Whole, nullptr, false},
        {"goroda", "raznica", "Разница с Гринвичем, часы", CityValue::Number, nullptr, true},
        {"goroda", "k", "Код правил летнего времени", CityValue::Whole, nullptr, false},
        {"goroda", "tz", "Часовой пояс", CityValue::ZoneName, nullptr, false},
    };
    for (const auto& c : kColumns)
        if (table == c.table && column == c.column) return &c;
    return nullptr;
}

namespace {

// Digits with a sign or none, as the picker reads codes, degrees and minutes;
// nothing for a fraction, a word or a number too large for a code.
std::optional<long long> whole_number(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    const std::string_view digits = !plus && !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Why a text is not a whole number of the column: nothing or no number at
// all, digits too many to be stored, or a number written with a fractional
// part (a fraction of a degree belongs in the minutes).
std::string whole_number_refusal(const CityColumn& column, const std::string& trimmed) {
    const std::string stores = std::string("В столбце «") + column.heading + "» хранятся целые числа";
    switch (box_check::read(trimmed).kind) {
        case box_check::Reading::Kind::Empty: return stores + ": введите целое число.";
        case box_check::Reading::Kind::NotANumber:
            return box_check::quoted(trimmed) + " — это не число. " + stores + ": введите целое число.";
        case box_check::Reading::Kind::Number: break;
    }
    const std::string_view digits = std::string_view(trimmed).substr(trimmed[0] == '+' || trimmed[0] == '-' ? 1 : 0);
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "Число " + box_check::quoted(trimmed) + " слишком велико для столбца «" + column.heading + "».";
    std::string refusal = stores + ": введите число без дробной части.";
    if (column.value == CityValue::Degrees)
        refusal += std::string(" Доли градуса записываются в столбце «") + column.note + "».";
    return refusal;
}

}  // namespace

CityTypedValue city_typed_value(const CityColumn& column, const std::string& trimmed) {
    CityTypedValue cell;
    switch (column.value) {
        case CityValue::Name:
            cell.refusal = city_name_refusal(trimmed, column.note);
            cell.value = trimmed;
            break;
        case CityValue::ZoneName:
            cell.refusal = city_zone_name_refusal(trimmed);
            cell.value = trimmed;
            break;
        case CityValue::Whole:
        case CityValue::Degrees:
        case CityValue::Country:
            if (const std::optional<long long> number = whole_number(trimmed)) {
                cell.number = *number;
                cell.value = std::to_string(*number);
                break;
            }
            cell.refusal = whole_number_refusal(column, trimmed);
            break;
        case CityValue::Number: cell.value = trimmed; break;
    }
    return cell;
}
