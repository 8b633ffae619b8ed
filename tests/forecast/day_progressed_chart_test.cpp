// The progressions of the forecast by days read the progressed chart of the day,
// taken at the zone of the day tab: the zone moves its moment, and with it the
// days on which a progressed body stands within its orb of a natal point.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chart/arcs.h"
#include "chart/points.h"
#include "forecast/forecast_period.h"
#include "rectification/event_form.h"
#include "runs/rectification_run.h"
#include "support/life_events.h"
#include "support/typed_birth.h"

namespace {

constexpr const char* kMoonOnSun = "  Прогрессивная Луна в соединении с Солнцем радикса ";

struct DayReports {
    std::string statist, prognoz;
    bool operator==(const DayReports&) const = default;
};

// Each line of statist_solar.txt with the date of the day that wrote it: a day's
// lines follow the tables that the day before closed with, headed by this day's
// date ("АСПЕКТЫ на  22  9  2016 "); the first day's come before any.
std::vector<std::pair<std::string, std::string>> dated_lines(const std::string& statist, const std::string& first_day) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string day = first_day;
    const std::string heading = "АСПЕКТЫ на";
    for (std::size_t at = 0, end; (end = statist.find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string line = statist.substr(at, end - at);
        if (const std::size_t h = line.find(heading); h != std::string::npos) {
            int d = 0, m = 0;
            std::istringstream(line.substr(h + heading.size())) >> d >> m;
            day = std::to_string(d) + "." + std::to_string(m);
        }
        out.emplace_back(day, line);
    }
    return out;
}

// The days of sixty from 1.9.2016 on which statist_solar.txt holds the
// progressed Moon's conjunction with the natal Sun, and its other lines.
struct MoonOnSun {
    std::vector<std::string> days;
    std::string other_lines;
};
MoonOnSun moon_on_sun(const std::string& statist) {
    MoonOnSun out;
    for (const auto& [day, line] : dated_lines(statist, "1.9")) {
        if (line == kMoonOnSun)
            out.days.push_back(day);
        else
            out.other_lines += line + "\r\n";
    }
    return out;
}

// At the birth's own zone the progressed Moon comes within 0.2 degrees of the
// natal Sun on 22.9 and leaves it after 3.10.
const std::vector<std::string> kMoonOnSunDays{"22.9", "23.9", "24.9", "25.9", "26.9", "27.9",
                                              "28.9", "29.9", "30.9", "1.10", "2.10", "3.10"};

class DayProgressedChart : public TypedBirthFixture {
protected:
    DayProgressedChart() {
        connect_event_form(s, [] {});
        connect_rectification_run(s);
    }
    void SetUp() override { platform.clock = DateTime{2026, 12, 12, 10, 0, 0}; }

    // Sixty days from 1.9.2016 at 55°45′ 37°37′, the zone typed on the day tab.
    DayReports sixty_days(const char* zone) {
        s.form.Text80.type("55");
        s.form.Text79.type("45");
        s.form.Text78.type("37");
        s.form.Text77.type("37");
        s.form.Text69.type(zone);
        days("2016", "9", "1", "60");
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        return {file("statist_solar.txt"), file("0prognoz.doc")};
    }
};

TEST_F(DayProgressedChart, TheZoneOfTheDayTabMovesTheProgressedConjunctions) {
    personal_horoscope(kMoscowKnown);
    const DayReports at_birth_zone = sixty_days("3");
    const DayReports far_west = sixty_days("-10");
    // Ten hours west of Greenwich the progressed chart's moment lies thirteen
    // hours of the ephemeris later, the progressed Moon some seven degrees on.
    // Nothing else of the days moves.
    const MoonOnSun hits = moon_on_sun(at_birth_zone.statist);
    EXPECT_EQ(hits.days, kMoonOnSunDays);
    EXPECT_TRUE(hits.other_lines == far_west.statist);
    // The conjunction's sentence does not hold its gates for this chart.
    EXPECT_TRUE(at_birth_zone.prognoz == far_west.prognoz);

    // Twelve hours east or west of Greenwich: a day of the ephemeris apart,
    // and the Moon within its orb of the Sun at neither.
    for (const char* zone : {"12", "-12"}) {
        SCOPED_TRACE(zone);
        const DayReports far = sixty_days(zone);
        EXPECT_EQ(far.statist.find(kMoonOnSun), std::string::npos);
        EXPECT_TRUE(hits.other_lines == far.statist);
    }
}

// Day after day the progressed chart moves on by a day's share of a year of
// progression (the Moon some 0.04 degrees), also on the days where taking the
// zone off the progressed moment carries it past a midnight at Greenwich: the
// date moves with the hour there, for a whole day of the ephemeris is a year
// of progression (the Moon some 13 degrees).
TEST_F(DayProgressedChart, MovesOnSmoothlyWhereTheZoneCarriesItPastMidnight) {
    using namespace std::chrono;
    personal_horoscope(kMoscowKnown);
    for (const double zone : {3.0, -10.0, 12.0, -12.0}) {
        SCOPED_TRACE(zone);
        s.forecast_zone_offset = zone;
        double moon_before = 0, sun_before = 0;
        const sys_days first = 2016y / January / 1;
        for (sys_days day = first; day < first + std::chrono::days(366); day += std::chrono::days(1)) {
            const year_month_day date(day);
            s.forecast_option_slots[1] = static_cast<unsigned>(date.day());
            s.forecast_option_slots[2] = static_cast<unsigned>(date.month());
            s.forecast_option_slots[3] = static_cast<int>(date.year());
            day_progressed_chart(s);
            const double moon = s.progressed_positions[kMoon], sun = s.progressed_positions[kSun];
            if (day != first) {
                const auto when = std::to_string(static_cast<unsigned>(date.day())) + "." +
                                  std::to_string(static_cast<unsigned>(date.month()));
                EXPECT_LT(short_separation(moon, moon_before), 0.1) << when;
                EXPECT_LT(short_separation(sun, sun_before), 0.01) << when;
            }
            moon_before = moon;
            sun_before = sun;
        }
    }
}

// The natal chart the forecasts start from is the one the last horoscope or
// rectification left; nothing another calculation does in between changes a
// forecast by days of it.
TEST_F(DayProgressedChart, AForecastByDaysIsTheSameWhateverRanBefore) {
    personal_horoscope(kMoscowKnown);
    const DayReports first = sixty_days("3");
    ASSERT_EQ(moon_on_sun(first.statist).days, kMoonOnSunDays);
    EXPECT_TRUE(sixty_days("3") == first) << "the same forecast again";
    year("2016");
    EXPECT_TRUE(sixty_days("3") == first) << "after a year forecast";

    // The rectified chart, forecast after the rectification, after a year
    // forecast and after the held result shown again.
    enter_life_events(s, {{&Formmain::Cmd1, "2015", "6", "20"}, {&Formmain::Cmd15, "2012", "3", "5"}});
    rectify_in_window(s, "13", "00", "16", "00");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_TRUE(s.held_rectification);
    const DayReports rectified = sixty_days("3");
    year("2016");
    s.form.SSTab1.select("Личный");
    s.form.Command30.click();
    ASSERT_TRUE(s.held_rectification);
    EXPECT_TRUE(sixty_days("3") == rectified) << "the rectified chart again";

    // The birth typed anew: its own chart again.
    personal_horoscope(kMoscowKnown);
    EXPECT_TRUE(sixty_days("3") == first) << "after a rectification";
}

}  // namespace
