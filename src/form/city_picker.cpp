#include "form/city_picker.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <array>
#include <optional>

#include "astro/zones.h"
#include "common/failure_log.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "form/atlas.h"
#include "store/data_paths.h"

namespace {

const char* const kCountries = "SELECT id, strana FROM strani ORDER BY strana COLLATE ru";
const char* const kCitiesOfCountry = "SELECT gorod, id_un FROM goroda WHERE id = ?1 ORDER BY gorod COLLATE ru";

// The country whose cities are stored under another id.
constexpr long long kCountryAlias = 269, kCountryAliasTarget = 159;

// The user is told in Russian what failed; the statement and the database
// library's own words go to the log.
void report_failure(Session& s, const std::string& what, const std::exception& e) {
    failure_log::write(what, e.what());
    s.platform.message_box(what, "Города");
}

double num_of(const TextBox& box) { return num::lenient(box.text); }

// A number as a box shows it.
std::string box_text(double x) { return num::display(x); }

// Sets a box to a column's number; a Null column leaves the box as it was.
void set_box(TextBox& box, const std::optional<double>& v) {
    if (v) box.set_text(box_text(*v));
}

bool before_decree(const AstroState& s) {
    if (s.work_year != decree_time_start_year) return s.work_year < decree_time_start_year;
    if (s.work_month != decree_time_start_month) return s.work_month < decree_time_start_month;
    return s.work_day < decree_time_start_day;
}

// Whether a city's standard offset is an hour below the stored one: for a region
// code 0 (a Null code does not count as 0) or a date before the decree time.
bool decree_hour_less(const AstroState& s, const CityRow& row) {
    const bool code_empty = !row.k_is_null && row.k.value_or(0) == 0;
    return code_empty || before_decree(s);
}

// The zone of a city without a zone name from the historical tables of its
// region, as a pick on "Личный" runs them for that date: the stored offset (an
// hour less before the decree time), then the region's periods and summer-time
// rules. A clock offset that the rules did not set is the standard offset they
// set (a city with an id below 7113 keeps its stored offset).
CityZone zone_by_the_tables(const CityRow& row, long long city_id, double year, double month, double day,
                            double hour) {
    AstroState st;
    st.work_year = year;
    st.work_month = month;
    st.work_day = day;
    st.work_hour = hour;
    st.region_code = row.k.value_or(0);
    const double raznica = row.raznica.value_or(0);
    st.zone_offset_standard = decree_hour_less(st, row) ? raznica - 1 : raznica;
    st.chart_ut_hours = hour - st.zone_offset_standard;
    if (st.chart_ut_hours < 0) st.chart_ut_hours += 24;
    st.zone_offset_with_dst = std::numeric_limits<double>::quiet_NaN();
    historical_zone_offsets(st, static_cast<double>(city_id));
    if (std::isnan(st.zone_offset_with_dst))
        st.zone_offset_with_dst = city_id < city_id_first_minutes ? raznica : st.zone_offset_standard;
    return {st.zone_offset_standard, st.zone_offset_with_dst};
}

// The local date and hour whose zone a place takes, from the boxes of its tab.
struct PlaceMoment {
    double year = 0, month = 0, day = 0, hour = 12;
};

PlaceMoment moment_of(const Session& s, PickPlace place) {
    const Formmain& f = s.form;
    const double birth_hour = typed_clock_hour(f.l_6, f.l_7);
    switch (place) {
        case PickPlace::Birth: return {num_of(f.l_3), num_of(f.l_4), num_of(f.l_5), birth_hour};
        case PickPlace::Partner: return {num_of(f.v2), num_of(f.v3), num_of(f.v4), typed_clock_hour(f.v5, f.v6)};
        case PickPlace::YearForecast:
            // The birthday in the year of the solar return.
            return {f.so.text.empty() ? num_of(f.l_3) : num_of(f.so), num_of(f.l_4), num_of(f.l_5), birth_hour};
        case PickPlace::DayForecast: {
            const double day = num_of(f.Text66);
            return {num_of(f.TEXT68), num_of(f.Text62), day == 0 ? 1 : day, birth_hour};
        }
        case PickPlace::Event: {
            const Form2& e = s.rectification.form2;
            // A day left empty: the middle of the month.
            const double day = e.event_day_entered.num() == 0 ? 15 : e.event_day_entered.num();
            const double hour = e.vs.visible && !e.vs.text.empty() ? num_of(e.vs) + num_of(e.l_7) / 60 : 12;
            return {e.event_year_entered.num(), e.event_month.num(), day, hour};
        }
    }
    return {};
}

CityZone zone_at(const CityRow& row, long long city_id, const PlaceMoment& m) {
    return city_zone_on(row, city_id, m.year, m.month, m.day, m.hour);
}

// The zone box (and minutes box) of a place, and the record of the pick that
// filled it; the event form's zone box is shown, but no calculation reads it.
struct PlaceZoneBoxes {
    TextBox* hours = nullptr;
    TextBox* minutes = nullptr;
    PickedZone* pick = nullptr;
};

PlaceZoneBoxes zone_boxes_of(Session& s, PickPlace place) {
    Formmain& f = s.form;
    PickedZones& picked = s.mainwin.picked_zones;
    switch (place) {
        case PickPlace::Birth: return {&f.l_8, &f.Text6, &picked.natal};
        case PickPlace::Partner: return {&f.Text10, nullptr, &picked.partner};
        case PickPlace::YearForecast: return {&f.Text30, nullptr, &picked.year};
        case PickPlace::DayForecast: return {&f.Text69, nullptr, &picked.days};
        case PickPlace::Event: return {&s.rectification.form2.l_8, nullptr, nullptr};
    }
    return {};
}

// The clock offset into the zone box of a place other than the birth's; the
// year forecast's box also gives the forecast its zone at once.
void write_zone(Session& s, PickPlace place, double clock) {
    zone_boxes_of(s, place).hours->set_text(box_text(clock));
    if (place == PickPlace::YearForecast) {
        s.year_forecast_zone_offset = clock;
        s.mainwin.year_forecast_zone_offset_empty = false;
    }
}

// The zone of a birth pick into the natal zone boxes and into the other places'
// zone boxes, which start as the birth place's: the partner's, the forecast
// places' and the zone shown on "Ректификация". Where `only_shown`, a box that
// no longer shows what this pick wrote (a zone typed or picked since) keeps it.
void write_birth_zones(Session& s, long long city_id, const CityRow& row, const CityZone& zone, bool only_shown) {
    Formmain& f = s.form;
    PickedZones& picked = s.mainwin.picked_zones;
    auto ours = [&](const PickedZone& pick, const TextBox& box, const TextBox* minutes) {
        return !only_shown || (picked_zone_shown(pick, box, minutes) && pick.city_id == city_id);
    };
    if (ours(picked.partner, f.Text10, nullptr)) {
        f.Text10.set_text(box_text(zone.clock));
        remember_picked_zone(picked.partner, city_id, row, f.Text10, nullptr);
    }
    if (ours(picked.days, f.Text69, nullptr)) {
        f.Text69.set_text(box_text(zone.standard));
        remember_picked_zone(picked.days, city_id, row, f.Text69, nullptr);
    }
    if (ours(picked.year, f.Text30, nullptr)) {
        const std::string year_zone = box_text(zone.clock);
        f.Text30.set_text(zone.clock >= 0 ? " " + year_zone : year_zone);
        remember_picked_zone(picked.year, city_id, row, f.Text30, nullptr);
    }
    f.Text70.set_text(box_text(zone.clock));
    set_natal_zone_boxes(s, zone.clock);
    remember_picked_zone(picked.natal, city_id, row, f.l_8, &f.Text6);
}

// The coordinate boxes of a place (latitude degrees and minutes, longitude
// degrees and minutes); none for the life event, whose place the run record
// keeps.
std::array<TextBox*, 4> coordinate_boxes(Formmain& f, PickPlace place) {
    switch (place) {
        case PickPlace::Birth: return {&f.l_10, &f.l_11, &f.l_12, &f.l_13};
        case PickPlace::Partner: return {&f.Text1, &f.Text7, &f.Text8, &f.Text9};
        case PickPlace::YearForecast: return {&f.Text26, &f.Text27, &f.Text28, &f.Text29};
        case PickPlace::DayForecast: return {&f.Text80, &f.Text79, &f.Text78, &f.Text77};
        case PickPlace::Event: break;
    }
    return {};
}

void set_coordinates(Session& s, PickPlace place, const CityRow& row) {
    const std::array<TextBox*, 4> boxes = coordinate_boxes(s.form, place);
    if (!boxes[0]) return;
    set_box(*boxes[0], row.sg);
    set_box(*boxes[1], row.sm);
    set_box(*boxes[2], row.dg);
    set_box(*boxes[3], row.dm);
}

// The birth place: the natal boxes, the place name that "Сохранить" stores, and
// the other places, which start as the birth place.
void pick_birth_place(Session& s, long long city_id, const CityRow& row) {
    Formmain& f = s.form;
    s.chart_state[kLastCityId] = static_cast<double>(city_id);
    s.region_code = 0;
    for (PickPlace place : {PickPlace::Birth, PickPlace::Partner, PickPlace::YearForecast, PickPlace::DayForecast})
        set_coordinates(s, place, row);
    if (row.gorod) {
        f.l_2.set_text(*row.gorod);
        f.Text2.set_text(*row.gorod);
    }
    write_birth_zones(s, city_id, row, zone_at(row, city_id, moment_of(s, PickPlace::Birth)), false);
}

// Another place: only its own coordinates and zone. The life event's place has
// no coordinate boxes and no calculation reads it: its pick fills the zone box of
// the event-date form alone, and leaves the forecast place of the run record,
// which the year forecast reads, as the year tab's boxes set it.
void pick_other_place(Session& s, PickPlace place, long long city_id, const CityRow& row) {
    const CityZone zone = zone_at(row, city_id, moment_of(s, place));
    set_coordinates(s, place, row);
    write_zone(s, place, zone.clock);
    const PlaceZoneBoxes boxes = zone_boxes_of(s, place);
    if (boxes.pick) remember_picked_zone(*boxes.pick, city_id, row, *boxes.hours, boxes.minutes);
}

void apply_city(Session& s, long long city_id, const CityRow& row) {
    const PickPlace place = pick_place_of_tab(s.form.SSTab1.caption());
    if (place == PickPlace::Birth)
        pick_birth_place(s, city_id, row);
    else
        pick_other_place(s, place, city_id, row);
}

}  // namespace

double typed_clock_hour(const TextBox& hour, const TextBox& minute) {
    return hour.text.empty() ? 12 : num_of(hour) + num_of(minute) / 60;
}

PickPlace pick_place_of_tab(const std::string& caption) {
    if (caption == "Совместимость") return PickPlace::Partner;
    if (caption == "Годовой") return PickPlace::YearForecast;
    if (caption == "Прогноз по дням") return PickPlace::DayForecast;
    if (caption == "Ректификация") return PickPlace::Event;
    return PickPlace::Birth;
}

void picked_zone_follows_date(Session& s, PickPlace place) {
    if (s.mainwin.calculation_running) return;
    const PlaceZoneBoxes boxes = zone_boxes_of(s, place);
    if (!boxes.pick || !picked_zone_shown(*boxes.pick, *boxes.hours, boxes.minutes)) return;
    const PickedZone pick = *boxes.pick;
    const CityZone zone = zone_at(pick.row, pick.city_id, moment_of(s, place));
    if (place == PickPlace::Birth) {
        write_birth_zones(s, pick.city_id, pick.row, zone, true);
        return;
    }
    write_zone(s, place, zone.clock);
    remember_picked_zone(*boxes.pick, *boxes.hours, boxes.minutes);
}

CityZone city_zone_on(const CityRow& row, long long city_id, double year, double month, double day, double hour) {
    if (!row.tz.empty())
        if (auto offsets = tz_database_offsets(row.tz, year, month, day, hour))
            return {offsets->standard, offsets->clock, offsets->kind};
    // Without a zone name (or one the system's database does not know): a region
    // of the tables, a region code 0 and a Null code keep the rules they always
    // had; a city outside the tables its stored offset all year.
    const double code = row.k.value_or(0);
    const bool region_of_the_tables = !row.k_is_null && code >= 1 && code <= 61 && code == std::floor(code);
    if (region_of_the_tables || row.k_is_null || code == 0)
        return zone_by_the_tables(row, city_id, year, month, day, hour);
    const double stored = row.raznica.value_or(0);
    return {stored, stored};
}

bool picked_zone_shown(const PickedZone& pick, const TextBox& hours, const TextBox* minutes) {
    return pick.active && hours.text == pick.hours_text && (!minutes || minutes->text == pick.minutes_text);
}

std::optional<CityZone> picked_zone_on(const PickedZone& pick, const TextBox& hours, const TextBox* minutes,
                                       double year, double month, double day, double hour) {
    if (!picked_zone_shown(pick, hours, minutes)) return std::nullopt;
    return city_zone_on(pick.row, pick.city_id, year, month, day, hour);
}

void remember_picked_zone(PickedZone& pick, long long city_id, const CityRow& row, const TextBox& hours,
                          const TextBox* minutes) {
    pick.active = true;
    pick.city_id = city_id;
    pick.row = row;
    remember_picked_zone(pick, hours, minutes);
}

void remember_picked_zone(PickedZone& pick, const TextBox& hours, const TextBox* minutes) {
    pick.hours_text = hours.text;
    pick.minutes_text = minutes ? minutes->text : "";
}

Atlas* session_atlas(Session& s) {
    MainwinState& m = s.mainwin;
    if (!m.atlas_read) {
        m.atlas_read = true;
        const std::filesystem::path path =
            m.city_database.empty() ? find_data_file(kCityDatabaseName) : m.city_database;
        try {
            m.atlas = std::make_shared<Atlas>(path);
        } catch (const std::exception& e) {
            // Without the atlas a typed zone is taken as it is; the calculations go on.
            failure_log::write("Не удалось прочитать базу городов «" + path.string() + "».", e.what());
        }
    }
    return m.atlas.get();
}

std::optional<NearbyCityZone> nearby_city_zone(Session& s, double latitude, double longitude, double year,
                                               double month, double day, double hour) {
    Atlas* atlas = session_atlas(s);
    if (!atlas) return std::nullopt;
    const auto near = atlas->nearest(latitude, longitude, kSameClockKm);
    if (!near) return std::nullopt;
    try {
        const CityRow row = atlas->row(near->city_id);
        return NearbyCityZone{row.gorod.value_or(""), city_zone_on(row, near->city_id, year, month, day, hour)};
    } catch (const std::exception& e) {
        failure_log::write("Не удалось прочитать данные города из базы городов.", e.what());
        return std::nullopt;
    }
}

ZoneBoxTexts zone_box_texts(double offset) {
    // An offset no clock has (from a damaged city table) goes into the hours box
    // as it is, where the entry checks refuse it.
    if (!(std::fabs(offset) < 1000)) return {box_text(offset), "0"};
    const long long total = std::llround(offset * 60);
    const long long hours = total / 60, minutes = total % 60;
    return {std::to_string(hours), std::to_string(hours != 0 ? std::llabs(minutes) : minutes)};
}

void set_natal_zone_boxes(Session& s, double offset) {
    const ZoneBoxTexts texts = zone_box_texts(offset);
    s.form.l_8.set_text(texts.hours);
    s.form.Text6.set_text(texts.minutes);
    s.zone_offset_standard = s.zone_offset_with_dst = num::lenient(texts.hours);
    s.zone_minutes = num::lenient(texts.minutes);
}

std::string zone_words(double offset) {
    if (!(std::fabs(offset) < 1000)) return box_text(offset);
    const long long total = std::llround(offset * 60);
    if (total == 0) return "0";
    const long long hours = std::llabs(total) / 60, minutes = std::llabs(total) % 60;
    std::string words = (total > 0 ? "+" : "-") + std::to_string(hours);
    if (minutes != 0) words += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    return words;
}

bool city_picker_Form_Load(Session& s, CityPicker& p) {
    CityPickerForm& form = p.form;
    try {
        form.dbsCurrent = std::make_unique<SqliteDb>(p.database_path, SqliteDb::Mode::ReadOnly);
        form.strani.clear();
        form.goroda.clear();
        form.has_zone_names = city_table_has_zone_names(*form.dbsCurrent);
        auto& st = form.dbsCurrent->prepare_cached(kCountries);
        while (st.step()) {
            // A country without a name or id cannot be chosen: it is left out.
            if (st.is_null(0) || st.is_null(1)) continue;
            form.strani.add_item(st.text(1), static_cast<int>(st.integer(0)));
        }
        st.reset();
    } catch (const std::exception& e) {
        form.dbsCurrent.reset();
        form.loaded = false;
        report_failure(s, "Не удалось открыть базу городов «" + p.database_path.string() + "».", e);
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
    p.form.visible = true;
    if (p.on_show) p.on_show();
}

void strani_Click(Session& s, CityPicker& p) {
    CityPickerForm& form = p.form;
    const ListBox& list = form.strani;
    if (!form.dbsCurrent || list.list_index < 0 || list.list_index >= static_cast<int>(list.item_data.size())) return;
    long long country = static_cast<int>(list.item_data[list.list_index]);
    if (country == kCountryAlias) country = kCountryAliasTarget;
    try {
        auto& st = form.dbsCurrent->prepare_cached(kCitiesOfCountry);
        st.bind(1, country);
        form.goroda.clear();
        while (st.step()) {
            // A city without a name or id cannot be picked: it is left out.
            if (st.is_null(0) || st.is_null(1)) continue;
            form.goroda.add_item(st.text(0), static_cast<int>(st.integer(1)));
        }
        st.reset();
    } catch (const std::exception& e) {
        report_failure(s, "Не удалось прочитать города страны.", e);
    }
    if (p.on_refresh) p.on_refresh();
}

void goroda_Click(Session& s, CityPicker& p) {
    CityPickerForm& form = p.form;
    const ListBox& list = form.goroda;
    if (!form.dbsCurrent || list.list_index < 0 || list.list_index >= static_cast<int>(list.item_data.size())) return;
    long long city_id = static_cast<int>(list.item_data[list.list_index]);
    std::vector<CityRow> rows;
    try {
        auto& st = form.dbsCurrent->prepare_cached(city_row_sql(form.has_zone_names));
        st.bind(1, city_id);
        while (st.step()) rows.push_back(read_city_row(st, 0, form.has_zone_names));
        st.reset();
    } catch (const std::exception& e) {
        report_failure(s, "Не удалось прочитать данные города.", e);
        return;
    }
    for (const CityRow& r : rows) apply_city(s, city_id, r);
    s.form.refresh();
}
