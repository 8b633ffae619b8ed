#include "form/place_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "astro/zones.h"
#include "common/failure_log.h"
#include "common/numbers.h"
#include "core/session.h"
#include "form/atlas.h"
#include "form/controls.h"
#include "store/data_paths.h"

namespace {

// A forecast place this near the birth place is the birth place (the minutes of
// the boxes, read two ways, differ by far less).
constexpr double kSamePlaceKm = 1;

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
CityZone zone_by_the_tables(const CityRow& row, long long city_id, const ClockMoment& at) {
    AstroState st;
    st.work_year = at.year;
    st.work_month = at.month;
    st.work_day = at.day;
    st.work_hour = at.hour;
    st.region_code = row.k.value_or(0);
    const double raznica = row.raznica.value_or(0);
    st.zone_offset_standard = decree_hour_less(st, row) ? raznica - 1 : raznica;
    st.chart_ut_hours = at.hour - st.zone_offset_standard;
    if (st.chart_ut_hours < 0) st.chart_ut_hours += 24;
    st.zone_offset_with_dst = std::numeric_limits<double>::quiet_NaN();
    historical_zone_offsets(st, static_cast<double>(city_id));
    if (std::isnan(st.zone_offset_with_dst))
        st.zone_offset_with_dst = city_id < city_id_first_minutes ? raznica : st.zone_offset_standard;
    return {st.zone_offset_standard, st.zone_offset_with_dst};
}

// A city of the atlas around a typed place, with its clocks at the two moments
// the rule compares.
struct CityNear {
    long long city_id = 0;
    CityZone at_birth, at_moment;
};

// The cities within kSameClockKm of the place, the nearest first; none where the
// atlas cannot be read (the detail in the log). Cities with one zone name share
// one look-up of it; a city without one has its row read, as a pick reads it.
std::vector<CityNear> cities_near(Session& s, double latitude, double longitude, const ClockMoment& birth,
                                  const ClockMoment& at) {
    std::vector<CityNear> cities;
    Atlas* atlas = session_atlas(s);
    if (!atlas) return cities;
    struct Clocks {
        CityZone at_birth, at_moment;
    };
    std::map<std::string, std::optional<Clocks>> by_zone_name;
    try {
        for (const Atlas::Near& near : atlas->within(latitude, longitude, kSameClockKm)) {
            std::optional<Clocks> clocks;
            if (!near.zone_name->empty()) {
                const auto [it, fresh] = by_zone_name.try_emplace(*near.zone_name);
                if (fresh) {
                    const auto then = named_zone_on(it->first, birth), now = named_zone_on(it->first, at);
                    if (then && now) it->second = Clocks{*then, *now};
                }
                clocks = it->second;
            }
            if (!clocks) {
                const CityRow row = atlas->row(near.city_id);
                clocks = Clocks{city_zone_on(row, near.city_id, birth), city_zone_on(row, near.city_id, at)};
            }
            cities.push_back({near.city_id, clocks->at_birth, clocks->at_moment});
        }
    } catch (const std::exception& e) {
        failure_log::write("Не удалось прочитать данные города из базы городов.", e.what());
        cities.clear();
    }
    return cities;
}

// The name of a city of the atlas; empty where it cannot be read.
std::string city_name(Session& s, long long city_id) {
    try {
        return session_atlas(s)->row(city_id).gorod.value_or("");
    } catch (const std::exception& e) {
        failure_log::write("Не удалось прочитать данные города из базы городов.", e.what());
        return {};
    }
}

}  // namespace

std::optional<CityZone> named_zone_on(const std::string& zone, const ClockMoment& at) {
    if (zone.empty()) return std::nullopt;
    const auto offsets = tz_database_offsets(zone, at.year, at.month, at.day, at.hour);
    if (!offsets) return std::nullopt;
    return CityZone{offsets->standard, offsets->clock, offsets->kind};
}

CityZone city_zone_on(const CityRow& row, long long city_id, const ClockMoment& at) {
    if (auto zone = named_zone_on(row.tz, at)) return *zone;
    // Without a zone name (or one the system's database does not know): a region
    // of the tables, a region code 0 and a Null code keep the rules they always
    // had; a city outside the tables its stored offset all year.
    const double code = row.k.value_or(0);
    const bool region_of_the_tables = !row.k_is_null && code >= 1 && code <= 61 && code == std::floor(code);
    if (region_of_the_tables || row.k_is_null || code == 0) return zone_by_the_tables(row, city_id, at);
    const double stored = row.raznica.value_or(0);
    return {stored, stored};
}

bool same_clock(double a, double b) { return std::llround(a * 60) == std::llround(b * 60); }

bool picked_zone_shown(const PickedZone& pick, const TextBox& hours, const TextBox* minutes) {
    return pick.active && hours.text == pick.hours_text && (!minutes || minutes->text == pick.minutes_text);
}

bool typed_birth_zone_shown(const PickedZone& record, const TextBox& hours) {
    return record.typed_birth && hours.text == record.hours_text;
}

bool zone_box_follows_record(const PickedZone& record, const TextBox& hours, const TextBox* minutes) {
    return picked_zone_shown(record, hours, minutes) || typed_birth_zone_shown(record, hours);
}

std::optional<RecordedClock> recorded_clock(Session& s, const PickedZone& record, const TextBox& hours,
                                            const TextBox* minutes, double latitude, double longitude,
                                            const ClockMoment& at) {
    if (auto zone = picked_zone_on(record, hours, minutes, at)) return RecordedClock{zone->clock, std::nullopt};
    if (!typed_birth_zone_shown(record, hours)) return std::nullopt;
    const TypedBirthZone& birth = *record.typed_birth;
    // The zone typed for the birth was the clock of the birth place; a forecast
    // place elsewhere knows no clock of its own, and every city near it counts.
    std::optional<KeptClock> kept;
    if (distance_km(latitude, longitude, birth.latitude, birth.longitude) < kSamePlaceKm)
        kept = KeptClock{birth.zone, birth.at};
    const TypedPlaceClock by_atlas = typed_place_clock(s, latitude, longitude, birth.zone, kept, at);
    return RecordedClock{by_atlas.clock, by_atlas};
}

std::optional<CityZone> picked_zone_on(const PickedZone& pick, const TextBox& hours, const TextBox* minutes,
                                       const ClockMoment& at) {
    if (!picked_zone_shown(pick, hours, minutes)) return std::nullopt;
    return city_zone_on(pick.row, pick.city_id, at);
}

void remember_picked_zone(PickedZone& pick, long long city_id, const CityRow& row, const TextBox& hours,
                          const TextBox* minutes) {
    pick.active = true;
    pick.typed_birth.reset();
    pick.city_id = city_id;
    pick.row = row;
    remember_picked_zone(pick, hours, minutes);
}

void remember_picked_zone(PickedZone& pick, const TextBox& hours, const TextBox* minutes) {
    pick.hours_text = hours.text;
    pick.minutes_text = minutes ? minutes->text : "";
}

void remember_typed_birth_zone(PickedZone& record, const TypedBirthZone& birth, const TextBox& hours) {
    record.active = false;
    record.typed_birth = birth;
    remember_picked_zone(record, hours, nullptr);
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

TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given,
                                  const std::optional<KeptClock>& kept, const ClockMoment& at) {
    using Verdict = TypedPlaceClock::Verdict;
    TypedPlaceClock result;
    result.clock = given;
    const std::vector<CityNear> cities = cities_near(s, latitude, longitude, kept ? kept->at : at, at);
    if (cities.empty()) return result;
    result.nearest_city = city_name(s, cities.front().city_id);
    result.nearest_zone = cities.front().at_birth;
    // The place's side of a border, the nearest city first: the cities whose
    // clocks showed the zone typed for the birth then, or, where none did,
    // those whose standard zone it was (as many type the zone of their birth
    // without its summer hour). Without a clock kept at the birth every city
    // near is on the place's side.
    auto on_side = [&](auto&& showed) {
        std::vector<const CityNear*> side;
        for (const CityNear& c : cities)
            if (!kept || showed(c.at_birth)) side.push_back(&c);
        return side;
    };
    std::vector<const CityNear*> side = on_side([&](const CityZone& z) { return same_clock(z.clock, kept->zone); });
    result.clock_shown_at_birth = !side.empty();
    if (side.empty()) side = on_side([&](const CityZone& z) { return same_clock(z.standard, kept->zone); });
    if (side.empty()) {
        // No side: the nearest city's clock (that of every city near, where
        // they agree).
        result.verdict = Verdict::NoneKept;
        result.clock = cities.front().at_moment.clock;
        result.clock_city = result.nearest_city;
        return result;
    }
    // Where the cities near agree, so does the side; where the side disagrees,
    // its nearest city's clock.
    const double first = side.front()->at_moment.clock;
    const bool agree = std::all_of(side.begin(), side.end(),
                                   [&](const CityNear* c) { return same_clock(c->at_moment.clock, first); });
    result.verdict = agree ? Verdict::Shared : Verdict::Border;
    result.clock = first;
    if (!agree) result.clock_city = city_name(s, side.front()->city_id);
    return result;
}

std::string zone_words(double offset) {
    if (!(std::fabs(offset) < 1000)) return num::display(offset);
    const long long total = std::llround(offset * 60);
    if (total == 0) return "0";
    const long long hours = std::llabs(total) / 60, minutes = std::llabs(total) % 60;
    std::string words = (total > 0 ? "+" : "-") + std::to_string(hours);
    if (minutes != 0) words += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    return words;
}

void tell_once(Session& s, const std::string& text) {
    if (s.mainwin.zone_notices_shown.insert(text).second) s.platform.notice(text, "Часовой пояс");
}
