#include "place/typed_place_clock.h"

#include <algorithm>
#include <map>
#include <vector>

#include "common/failure_log.h"
#include "core/session.h"
#include "place/atlas.h"
#include "place/session_atlas.h"

namespace {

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
