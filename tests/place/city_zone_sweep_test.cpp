// The clock a pick gives, for a city of every zone of the city database, against
// the system's own zdump, read at run time: the 15th of each month and the hours
// around each switch (the day before, the switch itself, the day after),
// 1945–2100: up to 2037 from the switches the zone files list, after 2037 from
// the rule each file states for later years. The cities of the former USSR take
// the same path as every other: no table of the program's own goes on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "astro/tz_database.h"
#include "place/city_rows.h"
#include "place/city_clock.h"
#include "store/sqlite_db.h"
#include "support/zdump_table.h"

namespace {

// One city of each zone of the city database (the first by id), as the picker reads it.
struct ZoneCity {
    long long id = 0;
    CityRow row;
};
std::map<std::string, ZoneCity> atlas_zone_cities() {
    SqliteDb atlas(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    auto query = atlas.prepare(
        "SELECT id_un, sg, sm, dg, dm, raznica, k, gorod, tz FROM goroda WHERE id_un IN"
        " (SELECT min(id_un) FROM goroda WHERE tz <> '' GROUP BY tz)");
    std::map<std::string, ZoneCity> cities;
    while (query->step()) {
        ZoneCity c{query->integer(0), read_city_row(*query, 1, true)};
        cities.emplace(c.row.tz, std::move(c));
    }
    return cities;
}

const char* kind_name(LocalTimeKind kind) {
    switch (kind) {
        case LocalTimeKind::Skipped:
            return "skipped";
        case LocalTimeKind::Doubled:
            return "doubled";
        default:
            return "regular";
    }
}

// Compares every zone of the city database in the years from..to.
void sweep(int from, int to) {
    const std::map<std::string, ZoneCity> cities = atlas_zone_cities();
    ASSERT_FALSE(cities.empty());
    std::vector<std::string> zones;
    for (const auto& [zone, city] : cities) zones.push_back(zone);
    const ZdumpTable zdump = ZdumpTable::run(zones, from, to + 1);
    int faults = 0;
    constexpr int kShown = 30;
    const auto check = [&](const std::string& zone, EpochSeconds local) {
        const CivilTime t = civil_time(local);
        if (t.year < from || t.year > to) return;
        const ZdumpLocalTime expected = zdump.at_local(zone, local);
        const ZoneCity& city = cities.at(zone);
        const std::optional<CityZone> got =
            city_zone_on(city.row, city.id, ClockMoment{double(t.year), double(t.month), double(t.day), t.second_of_day / 3600.0});
        // The program gives offsets to the whole minute.
        const auto near = [](double hours, int seconds) { return std::fabs(hours * 3600 - seconds) <= 30.5; };
        // Where the zone files mark no summer time, the standard is the clock,
        // or an hour below it between two winters of negative saving (Ireland,
        // Namibia, Morocco); the standard each period states is checked against
        // the Zone lines in tests/astro.
        const bool ok = got && near(got->clock, expected.offset) && got->kind == expected.kind &&
                        (expected.summer || near(got->standard, expected.offset) ||
                         near(got->standard, expected.offset - 3600));
        if (ok) return;
        if (++faults > kShown) return;
        std::ostringstream what;
        what << cities.at(zone).row.gorod.value_or("") << " (" << zone << ") " << t.year << "-" << t.month << "-" << t.day << " " << t.second_of_day << " s: zdump "
             << expected.offset << " s" << (expected.summer ? " summer " : " standard ") << kind_name(expected.kind);
        if (got)
            what << ", program clock " << got->clock << " h standard " << got->standard << " h "
                 << kind_name(got->kind);
        else
            what << ", program: nothing";
        ADD_FAILURE() << what.str();
    };
    for (const std::string& zone : zones) {
        for (int year = from; year <= to; ++year)
            for (int month = 1; month <= 12; ++month) check(zone, epoch_seconds(year, month, 15, 12 * 3600));
        // Around a switch: the hour before the clocks' earlier reading of it, both
        // readings, the middle (skipped or shown twice), the hour after the later
        // reading, and the middle's time of day on the days before and after.
        constexpr int kHour = 3600, kDay = 86400;
        for (const ZdumpSwitch& s : zdump.switches(zone)) {
            const EpochSeconds lo = s.ut + std::min(s.offset_before, s.offset_after);
            const EpochSeconds hi = s.ut + std::max(s.offset_before, s.offset_after);
            const EpochSeconds mid = lo + (hi - lo) / 2;
            for (const EpochSeconds local : {lo - kHour, lo, mid, hi, hi + kHour, mid - kDay, mid + kDay})
                check(zone, local);
        }
    }
    EXPECT_EQ(faults, 0) << "local times that differ from zdump (the first " << kShown << " are listed above)";
}

// In spans of years, each with its own zdump call, so that the spans run side by
// side: zdump takes most of the time, in proportion to the years it covers.
struct Years {
    int from, to;
};
class CityZoneSweep : public testing::TestWithParam<Years> {};

TEST_P(CityZoneSweep, EveryAtlasZoneAsZdumpGivesIt) { sweep(GetParam().from, GetParam().to); }

INSTANTIATE_TEST_SUITE_P(Years, CityZoneSweep,
                         testing::Values(Years{1945, 1990}, Years{1991, 2037}, Years{2038, 2069}, Years{2070, 2100}),
                         [](const testing::TestParamInfo<Years>& info) {
                             return std::to_string(info.param.from) + "to" + std::to_string(info.param.to);
                         });

}  // namespace
