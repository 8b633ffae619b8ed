// Every zone of the city atlas against the system's own zdump, read at run
// time: the 15th of each month and the hours around each switch (the day before,
// the switch itself, the day after), 1945–2100: up to 2037 from the switches the
// zone files list, after 2037 from the rule each file states for later years.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "astro/tz_database.h"
#include "store/sqlite_db.h"
#include "support/zdump_table.h"

namespace {

std::vector<std::string> atlas_zones() {
    SqliteDb atlas(DATA_DIR "/NewDB.sqlite", SqliteDb::Mode::ReadOnly);
    auto query = atlas.prepare("SELECT DISTINCT tz FROM goroda WHERE tz <> '' ORDER BY tz");
    std::vector<std::string> zones;
    while (query->step()) zones.push_back(query->text(0));
    return zones;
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

// Compares every zone of the atlas in the years from..to.
void sweep(int from, int to) {
    const std::vector<std::string> zones = atlas_zones();
    ASSERT_FALSE(zones.empty());
    const ZdumpTable zdump = ZdumpTable::run(zones, from, to + 1);
    int faults = 0;
    constexpr int kShown = 30;
    const auto check = [&](const std::string& zone, EpochSeconds local) {
        const CivilTime t = civil_time(local);
        if (t.year < from || t.year > to) return;
        const ZdumpLocalTime expected = zdump.at_local(zone, local);
        const auto got = tz_database_offsets(zone, t.year, t.month, t.day, t.second_of_day / 3600.0);
        // The program gives offsets to the whole minute.
        const auto near = [](double hours, int seconds) { return std::fabs(hours * 3600 - seconds) <= 30.5; };
        const bool ok = got && near(got->clock, expected.offset) && got->kind == expected.kind &&
                        (expected.summer || near(got->standard, expected.offset));
        if (ok) return;
        if (++faults > kShown) return;
        std::ostringstream what;
        what << zone << " " << t.year << "-" << t.month << "-" << t.day << " " << t.second_of_day << " s: zdump "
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
class TzDatabaseSweep : public testing::TestWithParam<Years> {};

TEST_P(TzDatabaseSweep, EveryAtlasZoneAsZdumpGivesIt) { sweep(GetParam().from, GetParam().to); }

INSTANTIATE_TEST_SUITE_P(Years, TzDatabaseSweep,
                         testing::Values(Years{1945, 1990}, Years{1991, 2037}, Years{2038, 2069}, Years{2070, 2100}),
                         [](const testing::TestParamInfo<Years>& info) {
                             return std::to_string(info.param.from) + "to" + std::to_string(info.param.to);
                         });

}  // namespace
