#include "form/city_picker.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "astro/tz_database.h"
#include "astro/zones.h"
#include "common/failure_log.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"

namespace {

const char* const kCountries = "SELECT id, strana FROM strani ORDER BY strana COLLATE ru";
const char* const kCitiesOfCountry = "SELECT gorod, id_un FROM goroda WHERE id = ?1 ORDER BY gorod COLLATE ru";
const char* const kCity = "SELECT sg, sm, dg, dm, raznica, k, gorod, tz FROM goroda WHERE id_un = ?1";
// A city table of an earlier version has no zone names.
const char* const kCityWithoutZoneName = "SELECT sg, sm, dg, dm, raznica, k, gorod FROM goroda WHERE id_un = ?1";
const char* const kZoneNameColumn = "SELECT count(*) FROM pragma_table_info('goroda') WHERE name = 'tz'";

// The country whose cities are stored under another id.
constexpr long long kCountryAlias = 269, kCountryAliasTarget = 159;

const std::string kTabYear = "Годовой";
const std::string kTabRectification = "Ректификация";
const std::string kTabCompatibility = "Совместимость";
const std::string kTabDayForecast = "Прогноз по дням";

// The user is told in Russian what failed; the statement and the database
// library's own words go to the log.
void report_failure(Session& s, const std::string& what, const std::exception& e) {
    failure_log::write(what, e.what());
    s.platform.message_box(what, "Города");
}

double num_of(const TextBox& box) { return num::lenient(box.text); }

// A number as a box shows it.
std::string box_text(double x) { return num::display(x); }


std::optional<double> number_or_null(const SqliteStatement& st, int column) {
    if (st.is_null(column)) return std::nullopt;
    return st.type_name(column) == "text" ? num::lenient(st.text(column)) : st.real(column);
}

// Sets a box to a column's number; a Null column leaves the box as it was.
void set_box(TextBox& box, const std::optional<double>& v) {
    if (v) box.set_text(box_text(*v));
}

bool before_decree(const AstroState& s) {
    if (s.work_year != decree_time_start_year) return s.work_year < decree_time_start_year;
    if (s.work_month != decree_time_start_month) return s.work_month < decree_time_start_month;
    return s.work_day < decree_time_start_day;
}

// Whether a pick's standard offset is an hour below the stored one: for a region
// code 0 (a Null code does not count as 0) or a working date before the decree
// time.
bool decree_hour_less(const AstroState& s, const CityRow& row) {
    const bool code_empty = !row.k_is_null && row.k.value_or(0) == 0;
    return code_empty || before_decree(s);
}

// The offsets of a city on a date where the time-zone database gives them, or
// the stored offset of a city outside the tables without a zone name; nothing
// where the historical tables of its region give them.
std::optional<TzDatabaseOffsets> offsets_beyond_the_tables(const CityRow& row, double year, double month, double day,
                                                           double hour) {
    const double code = row.k.value_or(0);
    const bool region_of_the_tables = !row.k_is_null && code >= 1 && code <= 61 && code == std::floor(code);
    if (region_of_the_tables && zone_tables_cover(code, year, month, day)) return std::nullopt;
    if (!row.tz.empty())
        if (auto offsets = tz_database_offsets(row.tz, year, month, day, hour)) return offsets;
    // Without a zone name (or a whole date) a region of the tables, a region code
    // 0 and a Null code keep the rules they always had.
    if (region_of_the_tables || row.k_is_null || code == 0) return std::nullopt;
    // A city outside the tables, from a city table without zone names: its stored
    // offset, and no summer time of the former USSR.
    const double stored = row.raznica.value_or(0);
    return TzDatabaseOffsets{stored, stored};
}

// The historical zone rules on the zone variables for a pick. A clock offset that
// the rules did not set is the standard offset they set (a city with an id below
// 7113 keeps its stored offset, as the pick gave it before the rules).
template <class Rules>
ZoneBoxUpdate rules_of_the_pick(AstroState& st, long long city_id, Rules rules) {
    const double before = st.zone_offset_with_dst;
    st.zone_offset_with_dst = std::numeric_limits<double>::quiet_NaN();
    const ZoneBoxUpdate box = rules();
    if (std::isnan(st.zone_offset_with_dst))
        st.zone_offset_with_dst = city_id < city_id_first_minutes ? before : st.zone_offset_standard;
    return box;
}

// The historical zone rules for a picked city. The rules leave the standard
// offset and the clock offset (with summer time) of the date in the zone
// variables and write the standard offset into the zone box, whose change handler
// copies it into both. That copy would drop the summer hour, and when the box
// already showed that text the handler would not run at all, so that the clock
// offset kept the city's offset of today (Riga in 1970 would get 2 hours, not 3,
// whenever the box showed "3" before the pick). The pick must not depend on what
// the box showed: the zone variables end with what the rules gave.
// On "Ректификация" the rules keep the clock offset of the event form themselves,
// and the box's handler decides as it always did.
void zone_rules_of_the_pick(Session& s, long long city_id, const std::string& tab) {
    if (tab == kTabRectification) {
        run_historical_zone_offsets(s);
        return;
    }
    ZoneBoxUpdate box = rules_of_the_pick(s, city_id, [&] { return historical_zone_offsets(s, tab); });
    const double standard = s.zone_offset_standard, with_dst = s.zone_offset_with_dst;
    if (!box.set_zone_box) return;
    s.form.l_8.set_text(box_text(box.zone_box_value));
    s.zone_offset_standard = standard;
    s.zone_offset_with_dst = with_dst;
}

// The city's zone on the working date of the tab: from the time-zone database
// where it gives it (the region code is then used up as the tables use it up),
// else by the historical tables of the region.
void zone_of_the_pick(Session& s, long long city_id, const CityRow& row, const std::string& tab) {
    if (auto offsets = offsets_beyond_the_tables(row, s.work_year, s.work_month, s.work_day, s.work_hour)) {
        s.zone_offset_standard = offsets->standard;
        s.zone_offset_with_dst = offsets->clock;
        s.region_code = 0;
        return;
    }
    zone_rules_of_the_pick(s, city_id, tab);
}

// The zone part of a pick, for the date of the tab the pick was made on: the
// working date, the zone variables and every zone box.
void apply_city_zone(Session& s, CityPicker&, long long city_id, const CityRow& row, const std::string& tab) {
    Formmain& f = s.form;
    const double raznica = row.raznica.value_or(0);

    // The person, the working date and the birth date from the boxes.
    s.person_name = f.l_1.text;
    s.work_year = num_of(f.l_3);
    s.work_month = num_of(f.l_4);
    if (tab != kTabRectification) s.work_day = num_of(f.l_5);
    s.work_hour = num_of(f.l_6);
    s.natal.birth_minute = num_of(f.l_7);
    if (tab == kTabCompatibility) {
        s.work_year = num_of(f.v2);
        s.work_month = num_of(f.v3);
        s.work_day = num_of(f.v4);
    }
    if (tab != kTabRectification) s.chart_state[kBirthYear] = num_of(f.l_3);
    s.chart_state[kBirthDay] = num_of(f.l_5);
    if (!(s.chart_state[kDayBoxLock] == Var(1))) s.chart_state[kBirthMonth] = num_of(f.l_4);
    // The city's zone: its region and stored offset.
    s.region_code = row.k.value_or(0);
    if (tab == kTabYear && !(s.mainwin.year_box_text == Var(""))) s.work_year = s.mainwin.year_box_text.num();
    if (tab != kTabYear) s.zone_offset_standard = raznica;
    // The decree hour.
    if (decree_hour_less(s, row)) s.zone_offset_standard = raznica - 1;
    if (tab != kTabRectification) {
        f.Text69.set_text(box_text(raznica));
        s.zone_offset_with_dst = s.zone_offset_standard;
    }
    s.chart_state[kLastCityId] = static_cast<double>(city_id);
    if (city_id < city_id_first_minutes) s.zone_offset_with_dst = raznica;
    s.chart_ut_hours = num_of(f.l_6) - s.zone_offset_standard;
    if (s.chart_ut_hours < 0) s.chart_ut_hours += 24;
    // The zone is that of the date of the tab in front: the life event's date on
    // "Ректификация", whose working date is put back afterwards.
    double kept_year = s.work_year, kept_month = s.work_month, kept_day = s.work_day;
    if (tab == kTabRectification) {
        s.work_month = s.rectification.form2.event_month.num();
        s.work_year = s.rectification.form2.event_year_entered.num();
        s.work_day = s.rectification.form2.event_day_entered.num();
    }
    if (tab == kTabDayForecast) {
        s.work_year = num_of(f.TEXT68);
        s.work_month = num_of(f.Text62);
        s.work_day = num_of(f.Text66);
    }
    if (tab == kTabYear) s.work_year = num_of(f.so);
    zone_of_the_pick(s, city_id, row, tab);
    const double standard = s.zone_offset_standard, clock = s.zone_offset_with_dst;
    if (tab == kTabYear) {
        s.year_forecast_zone_offset = standard;
        s.mainwin.year_forecast_zone_offset_empty = false;
    }
    if (tab != kTabRectification) f.Text69.set_text(box_text(standard));
    if (tab == kTabRectification) {
        s.work_year = kept_year;
        s.work_month = kept_month;
        s.work_day = kept_day;
    }
    // The zone and the place into the boxes of every tab. The natal zone box,
    // once written, holds the clock offset in both zone variables.
    if (tab != kTabYear) set_natal_zone_boxes(s, clock);
    f.Text70.set_text(box_text(clock));
    {
        const double shown = tab != kTabYear ? clock : standard;
        std::string t = box_text(shown);
        f.Text30.set_text(shown >= 0 ? " " + t : t);
    }
    f.Text10.set_text(box_text(clock));
    if (tab == kTabYear || f.Text30.text.empty()) {
        f.Text30.set_text(box_text(raznica));
        s.year_forecast_zone_offset = raznica;
        s.mainwin.year_forecast_zone_offset_empty = false;
    }
    if (tab == kTabRectification) {
        s.rectification.form2.l_8.set_text(box_text(clock));
        if (s.rectification.form2.l_8.text.empty()) s.rectification.form2.l_8.set_text(box_text(standard));
    }
    // The zone boxes the calculations read, and the city they came from. On
    // "Ректификация" the natal zone box gets the zone of the life event's date and
    // place, which is no zone of the birth place.
    PickedZones& picked = s.mainwin.picked_zones;
    if (tab == kTabRectification)
        picked.natal.active = false;
    else if (tab != kTabYear)
        remember_picked_zone(picked.natal, city_id, row, f.l_8, &f.Text6);
    remember_picked_zone(picked.year, city_id, row, f.Text30, nullptr);
    if (tab != kTabRectification) remember_picked_zone(picked.days, city_id, row, f.Text69, nullptr);
}

// The box of the tab a pick was made on that shows the zone of that tab's date.
TextBox* zone_box_of_tab(Formmain& f, const std::string& tab) {
    if (tab == kTabRectification) return nullptr;
    if (tab == kTabYear) return &f.Text30;
    if (tab == kTabDayForecast) return &f.Text69;
    if (tab == kTabCompatibility) return &f.Text10;
    return &f.l_8;
}

void apply_city(Session& s, CityPicker& p, long long city_id, const CityRow& row) {
    Formmain& f = s.form;
    const std::string tab_name = f.SSTab1.caption();
    auto tab = [&] { return tab_name; };
    if (tab() != kTabYear && tab() != kTabRectification) set_box(f.l_10, row.sg);
    apply_city_zone(s, p, city_id, row, tab_name);
    set_box(f.Text26, row.sg);
    set_box(f.Text80, row.sg);
    set_box(f.Text1, row.sg);
    const bool natal_place = tab() != kTabYear && tab() != kTabRectification;
    if (natal_place) set_box(f.l_11, row.sm);
    set_box(f.Text27, row.sm);
    set_box(f.Text7, row.sm);
    set_box(f.Text79, row.sm);
    if (tab() != kTabYear && tab() != kTabRectification) set_box(f.l_12, row.dg);
    set_box(f.Text28, row.dg);
    set_box(f.Text29, row.dm);
    set_box(f.Text78, row.dg);
    set_box(f.Text8, row.dg);
    if (tab() != kTabYear && tab() != kTabRectification) set_box(f.l_13, row.dm);
    set_box(f.Text77, row.dm);
    set_box(f.Text9, row.dm);
    if (row.gorod) {
        f.l_2.set_text(*row.gorod);
        f.Text2.set_text(*row.gorod);
    }
    if (tab() == kTabRectification) {
        if (row.sg) s.chart_state[kForecastLatitudeDegrees] = *row.sg;
        if (row.sm) s.chart_state[kForecastLatitudeMinutes] = *row.sm;
        if (row.dg) s.chart_state[kForecastLongitudeDegrees] = *row.dg;
        if (row.dm) s.chart_state[kForecastLongitudeMinutes] = *row.dm;
    }
    // The zone boxes follow the date of this tab while they show what the pick
    // wrote (city_date_changed).
    TextBox* zone_box = zone_box_of_tab(f, tab_name);
    p.last_pick = LastCityPick{zone_box != nullptr, city_id, row, tab_name, zone_box ? zone_box->text : "",
                               f.Text6.text};
}

}  // namespace

void run_historical_zone_offsets(Session& s) {
    ZoneBoxUpdate box = historical_zone_offsets(s, s.form.SSTab1.caption());
    // Writing the box runs its change handler, which carries the zone on into
    // the zone variables.
    if (box.set_zone_box) s.form.l_8.set_text(box_text(box.zone_box_value));
}

void city_date_changed(Session& s, CityPicker& p, const std::string& tab) {
    LastCityPick& pick = p.last_pick;
    if (!pick.active || pick.tab != tab || s.mainwin.calculation_running) return;
    TextBox* zone_box = zone_box_of_tab(s.form, tab);
    // A zone typed over by hand stays, for this date and every later one.
    const bool natal_box = zone_box == &s.form.l_8;
    if (!zone_box || zone_box->text != pick.zone_box_text || (natal_box && s.form.Text6.text != pick.minutes_box_text)) {
        pick.active = false;
        return;
    }
    apply_city_zone(s, p, pick.city_id, pick.row, tab);
    pick.zone_box_text = zone_box->text;
    pick.minutes_box_text = s.form.Text6.text;
}

CityZone city_zone_on(const CityRow& row, long long city_id, double year, double month, double day, double hour) {
    if (auto offsets = offsets_beyond_the_tables(row, year, month, day, hour)) return {offsets->standard, offsets->clock};
    // The tables, as a pick on "Личный" runs them for that date.
    AstroState st;
    st.work_year = year;
    st.work_month = month;
    st.work_day = day;
    st.work_hour = hour;
    st.region_code = row.k.value_or(0);
    const double raznica = row.raznica.value_or(0);
    st.zone_offset_standard = decree_hour_less(st, row) ? raznica - 1 : raznica;
    st.zone_offset_with_dst = city_id < city_id_first_minutes ? raznica : st.zone_offset_standard;
    st.chart_ut_hours = hour - st.zone_offset_standard;
    if (st.chart_ut_hours < 0) st.chart_ut_hours += 24;
    rules_of_the_pick(st, city_id,
                      [&] { return historical_zone_offsets(st, ZoneRuleVariant::Chart, static_cast<double>(city_id)); });
    return {st.zone_offset_standard, st.zone_offset_with_dst};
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

bool city_picker_Form_Load(Session& s, CityPicker& p) {
    CityPickerForm& form = p.form;
    try {
        form.dbsCurrent = std::make_unique<SqliteDb>(p.database_path, SqliteDb::Mode::ReadOnly);
        form.strani.clear();
        form.goroda.clear();
        {
            auto& column = form.dbsCurrent->prepare_cached(kZoneNameColumn);
            form.has_zone_names = column.step() && column.integer(0) > 0;
            column.reset();
        }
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
        auto& st = form.dbsCurrent->prepare_cached(form.has_zone_names ? kCity : kCityWithoutZoneName);
        st.bind(1, city_id);
        while (st.step()) {
            CityRow r;
            r.sg = number_or_null(st, 0);
            r.sm = number_or_null(st, 1);
            r.dg = number_or_null(st, 2);
            r.dm = number_or_null(st, 3);
            r.raznica = number_or_null(st, 4);
            r.k_is_null = st.is_null(5);
            r.k = number_or_null(st, 5);
            if (!st.is_null(6)) r.gorod = st.text(6);
            if (form.has_zone_names && !st.is_null(7)) r.tz = st.text(7);
            rows.push_back(std::move(r));
        }
        st.reset();
    } catch (const std::exception& e) {
        report_failure(s, "Не удалось прочитать данные города.", e);
        return;
    }
    for (const CityRow& r : rows) apply_city(s, p, city_id, r);
    s.form.refresh();
}
