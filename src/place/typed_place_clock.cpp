#include "place/typed_place_clock.h"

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
    // The clock the cities that kept the place's clock show at the moment, while
    // they agree on it. A zone typed without the summer hour (as many type the
    // zone of their birth) is the standard zone the cities of its side kept: they
    // count where no city's clocks showed the zone as typed.
    auto kept_by = [&](auto&& shows_zone) {
        std::optional<double> shared;
        bool any_kept = false, agree = true;
        for (const CityNear& c : cities) {
            if (kept && !shows_zone(c.at_birth)) continue;
            any_kept = true;
            if (!shared)
                shared = c.at_moment.clock;
            else if (!same_clock(*shared, c.at_moment.clock))
                agree = false;
        }
        if (!any_kept) return false;
        result.verdict = agree ? Verdict::Shared : Verdict::Border;
        if (agree) result.clock = *shared;
        return true;
    };
    result.clock_shown_at_birth = kept_by([&](const CityZone& z) { return same_clock(z.clock, kept->zone); });
    if (!result.clock_shown_at_birth && !kept_by([&](const CityZone& z) { return same_clock(z.standard, kept->zone); }))
        result.verdict = Verdict::NoneKept;
    return result;
}
