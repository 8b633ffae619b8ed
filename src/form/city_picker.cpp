#include "form/city_picker.h"

#include <array>
#include <optional>

#include "common/box_check.h"
#include "common/numbers.h"
#include "core/session.h"
#include "place/city_rows.h"
#include "core/typed_place_clock.h"
#include "form/zone_boxes.h"

namespace {

const char* const kCountries = "SELECT id, strana FROM strani ORDER BY strana COLLATE ru";
const char* const kCitiesOfCountry = "SELECT gorod, id_un FROM goroda WHERE id = ?1 ORDER BY gorod COLLATE ru";
const char* const kDataVersion = "PRAGMA data_version";

// The country whose cities are stored under another id.
constexpr long long kCountryAlias = 269, kCountryAliasTarget = 159;

// The user is told in Russian what failed, in which file and why; the
// statement and the database library's own words go to the log. The picker
// only reads the city database.
void report_failure(Session& s, const CityPicker& p, const std::string& what, const std::exception& e) {
    s.platform.message_box(database_failure_message(what + " " + quoted_database(p.database_path), e, false),
                           "Города");
}

// Sets a box to a column's number; a Null column leaves the box as it was.
void set_box(TextBox& box, const std::optional<double>& v) {
    if (v) box.set_text(num::display(*v));
}

// The coordinate boxes of a place; the life event has none, its place the run
// record keeps.
void set_coordinates(Session& s, PickPlace place, const CityRow& row) {
    const std::array<FormBox, 4> boxes = place_coordinate_boxes(place);
    if (!boxes[0]) return;
    set_box(s.form.*boxes[0], row.sg);
    set_box(s.form.*boxes[1], row.sm);
    set_box(s.form.*boxes[2], row.dg);
    set_box(s.form.*boxes[3], row.dm);
}

// The birth place: the natal boxes, the place name that "Сохранить" stores, and
// the other places, which start as the birth place (the partner's place name
// among them).
void pick_birth_place(Session& s, long long city_id, const CityRow& row) {
    Formmain& f = s.form;
    for (PickPlace place : {PickPlace::Birth, PickPlace::Partner, PickPlace::YearForecast, PickPlace::DayForecast})
        set_coordinates(s, place, row);
    if (row.gorod) {
        f.l_2.set_text(*row.gorod);
        f.Text2.set_text(*row.gorod);
    }
    show_picked_city(s, PickPlace::Birth, city_id, row);
}

// Another place: only its own coordinates and zone, and the partner's place
// name beside «База городов». The life event's place has no coordinate boxes and
// no calculation reads it: its pick fills the zone box of the event-date form
// alone, and leaves the forecast place of the run record, which the year
// forecast reads, as the year tab's boxes set it.
void pick_other_place(Session& s, PickPlace place, long long city_id, const CityRow& row) {
    set_coordinates(s, place, row);
    if (place == PickPlace::Partner && row.gorod) s.form.Text2.set_text(*row.gorod);
    show_picked_city(s, place, city_id, row);
}

// "… должна быть от -90° до 90°": a fault of a stored city in words, with
// what the row holds and what it should.
std::string fault_in_words(CityFault fault, const CityRow& r, long long city_id) {
    const CityBounds minutes = city_minutes_bounds(city_id);
    const auto angle = [](const std::optional<double>& degrees, const std::optional<double>& minute) {
        return box_check::angle_text(degrees.value_or(0), minute.value_or(0));
    };
    switch (fault) {
        case CityFault::LatitudeMissing: return "не записана широта";
        case CityFault::LongitudeMissing: return "не записана долгота";
        case CityFault::LatitudeDegrees:
        case CityFault::Latitude:
            return "записана широта " + angle(r.sg, r.sm) + ", а она должна быть " +
                   box_check::angle_range_text(kLatitudeLimit);
        case CityFault::LongitudeDegrees:
        case CityFault::Longitude:
            return "записана долгота " + angle(r.dg, r.dm) + ", а она должна быть " +
                   box_check::angle_range_text(kLongitudeLimit);
        case CityFault::LatitudeMinutes:
            return "записаны минуты широты " + num::display(r.sm.value_or(0)) + ", а они должны быть " +
                   box_check::range_text(minutes.min, minutes.max);
        case CityFault::LongitudeMinutes:
            return "записаны минуты долготы " + num::display(r.dm.value_or(0)) + ", а они должны быть " +
                   box_check::range_text(minutes.min, minutes.max);
        case CityFault::Zone:
            return "записана разница с Гринвичем " + num::display(r.raznica.value_or(0)) +
                   " ч, а она должна быть " + box_check::range_text(kCityZone.min, kCityZone.max) + " часов";
        case CityFault::RegionCode:
            return "записан код правил летнего времени " + num::display(r.k.value_or(0)) +
                   ", а он должен быть целым числом " + box_check::range_text(kCityRegionCode.min, kCityRegionCode.max);
    }
    return {};
}

// Why a city stored outside what the boxes take (by an earlier version, or
// edited elsewhere) is not picked: the boxes would show values that the
// calculation then refuses, as if the user had typed them.
std::optional<std::string> stored_out_of_bounds(const CityRow& r, long long city_id) {
    const std::vector<CityFault> faults = city_row_faults(r, city_id);
    if (faults.empty()) return std::nullopt;
    return "Город «" + r.gorod.value_or("") + "» не выбран: в базе городов у него " +
           fault_in_words(faults.front(), r, city_id) + ". Исправьте запись этого города в базе городов.";
}

void apply_city(Session& s, long long city_id, const CityRow& row) {
    const PickPlace place = pick_place_of_tab(s.form.SSTab1.caption());
    if (place == PickPlace::Birth)
        pick_birth_place(s, city_id, row);
    else
        pick_other_place(s, place, city_id, row);
}

// The version of the database's contents as the connection sees it: another
// connection's change (the city editor's, say) gives a new one.
long long data_version(SqliteDb& db) {
    auto& st = db.prepare_cached(kDataVersion);
    const long long version = st.step() ? st.integer(0) : 0;
    st.reset();
    return version;
}

void read_countries(CityPickerForm& form) {
    form.strani.clear();
    auto& st = form.dbsCurrent->prepare_cached(kCountries);
    while (st.step()) {
        // A country without a name or id cannot be chosen: it is left out.
        if (st.is_null(0) || st.is_null(1)) continue;
        form.strani.add_item(st.text(1), st.integer(0));
    }
    st.reset();
}

// The cities of the country of this id, in the list.
void read_cities(CityPickerForm& form, long long country) {
    if (country == kCountryAlias) country = kCountryAliasTarget;
    auto& st = form.dbsCurrent->prepare_cached(kCitiesOfCountry);
    st.bind(1, country);
    form.goroda.clear();
    while (st.step()) {
        // A city without a name or id cannot be picked: it is left out.
        if (st.is_null(0) || st.is_null(1)) continue;
        form.goroda.add_item(st.text(0), st.integer(1));
    }
    st.reset();
}

// The id of the chosen entry of a list, or nothing.
std::optional<long long> chosen_id(const ListBox& list) {
    if (list.list_index < 0 || list.list_index >= static_cast<int>(list.item_data.size())) return std::nullopt;
    return list.item_data[static_cast<std::size_t>(list.list_index)];
}

// Chooses the entry of this id again, or none where the list no longer has it.
void choose_id(ListBox& list, const std::optional<long long>& id) {
    list.list_index = -1;
    if (!id) return;
    for (std::size_t i = 0; i < list.item_data.size(); ++i)
        if (list.item_data[i] == *id) {
            list.list_index = static_cast<int>(i);
            return;
        }
}

}  // namespace

bool city_picker_Form_Load(Session& s, CityPicker& p) {
    CityPickerForm& form = p.form;
    try {
        form.dbsCurrent = std::make_unique<SqliteDb>(p.database_path, SqliteDb::Mode::ReadOnly);
        form.goroda.clear();
        form.has_zone_names = city_table_has_zone_names(*form.dbsCurrent);
        form.data_version = data_version(*form.dbsCurrent);
        read_countries(form);
    } catch (const std::exception& e) {
        form.dbsCurrent.reset();
        form.loaded = false;
        report_failure(s, p, "Не удалось открыть базу городов", e);
        return false;
    }
    form.loaded = true;
    return true;
}

void city_picker_Form_Unload(CityPicker& p) {
    p.form.dbsCurrent.reset();
    p.form.strani.clear();
    p.form.goroda.clear();
    p.form.loaded = false;
    p.form.visible = false;
}

void show_city_picker(Session& s, CityPicker& p) {
    if (!p.form.loaded && !city_picker_Form_Load(s, p)) return;
    city_picker_read_again(s, p);
    p.form.visible = true;
    if (p.on_show) p.on_show();
}

void strani_Click(Session& s, CityPicker& p) {
    CityPickerForm& form = p.form;
    const std::optional<long long> country = chosen_id(form.strani);
    if (!form.dbsCurrent || !country) return;
    try {
        read_cities(form, *country);
    } catch (const std::exception& e) {
        report_failure(s, p, "Не удалось прочитать города страны из базы городов", e);
    }
    if (p.on_refresh) p.on_refresh();
}

void city_picker_read_again(Session& s, CityPicker& p) {
    CityPickerForm& form = p.form;
    if (!form.dbsCurrent) return;
    try {
        const long long version = data_version(*form.dbsCurrent);
        if (version == form.data_version) return;
        const std::optional<long long> country = chosen_id(form.strani), city = chosen_id(form.goroda);
        form.has_zone_names = city_table_has_zone_names(*form.dbsCurrent);
        read_countries(form);
        choose_id(form.strani, country);
        if (const std::optional<long long> still = chosen_id(form.strani))
            read_cities(form, *still);
        else
            form.goroda.clear();
        choose_id(form.goroda, city);
        form.data_version = version;
    } catch (const std::exception& e) {
        report_failure(s, p, "Не удалось прочитать базу городов", e);
    }
    if (p.on_refresh) p.on_refresh();
}

void goroda_Click(Session& s, CityPicker& p) {
    CityPickerForm& form = p.form;
    const ListBox& list = form.goroda;
    if (!form.dbsCurrent || list.list_index < 0 || list.list_index >= static_cast<int>(list.item_data.size())) return;
    const long long city_id = list.item_data[list.list_index];
    std::vector<CityRow> rows;
    try {
        auto& st = form.dbsCurrent->prepare_cached(city_row_sql(form.has_zone_names));
        st.bind(1, city_id);
        while (st.step()) rows.push_back(read_city_row(st, 0, form.has_zone_names));
        st.reset();
    } catch (const std::exception& e) {
        report_failure(s, p, "Не удалось прочитать данные города из базы городов", e);
        return;
    }
    for (const CityRow& r : rows)
        if (const std::optional<std::string> why = stored_out_of_bounds(r, city_id)) {
            s.platform.message_box(*why, "Города");
            return;
        }
    for (CityRow& r : rows) {
        // A city the user added to the table without a zone name keeps the clock
        // of its zone area. A table of an earlier version, which has no zone
        // names at all, keeps the rules of its region codes.
        if (form.has_zone_names && r.tz.empty())
            if (const auto at = city_place(r, city_id)) r.tz = zone_area_name(s, at->latitude, at->longitude);
        apply_city(s, city_id, r);
    }
    s.form.refresh();
}
