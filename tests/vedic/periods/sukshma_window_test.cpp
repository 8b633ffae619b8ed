// Which pratyantar periods of the forecast by days get their sukshma periods
// listed: those that start from two months before the month being forecast on,
// and no later than twenty days after the day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/calendar.h"
#include "support/session_fixture.h"
#include "vedic/periods/dasha_tables.h"
#include "vedic/nakshatra/nakshatra_table.h"

namespace {

constexpr double kSukshmaJd1990Mar5 = 2447955.5;
constexpr double kJd2000Sep15 = 2451802.5;

class SukshmaWindow : public SessionFixture {
protected:
    // Born on 5 March 1990 at 10 h with the sidereal Moon at the start of Rohini:
    // the Mars period from 5 March 2000, its Rahu sub-period from the end of July.
    SukshmaWindow() {
        const char* names[14] = {"", "Su", "Mo", "Me", "Ve", "Ma", "Ju", "Sa", "", "", "", "", "Ra", "Ke"};
        for (int i = 0; i <= 13; ++i) s.planet_names[i] = names[i];
        s.sidereal_longitudes[2] = 40;
        nakshatra_table(s);
        s.chart_state[kBirthDay] = 5;
        s.chart_state[kBirthMonth] = 3;
        s.chart_state[kBirthYear] = 1990;
        s.forecast.birth_julian_day = kSukshmaJd1990Mar5 + 10.0 / 24;
        s.forecast_mode = 0;
    }

    // Whether the pratyantar line of the date (as " d  m  yyyy ") is followed by
    // sukshma lines; fails the test when there is no such pratyantar.
    static bool has_sukshmas(const std::vector<std::string>& all, const std::string& date) {
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i].rfind(date + " ПратьяантарДаша", 0) == 0)
                return all[i + 1].find("Сукшмадаша") != std::string::npos;
        ADD_FAILURE() << "no pratyantar starts on" << date;
        return false;
    }
};

TEST_F(SukshmaWindow, TwoMonthsBeforeTheForecastMonthUntilTwentyDaysAfterTheDay) {
    // The forecast by days of 15 September 2000.
    s.form.TEXT68.text = "2000";
    s.form.Text62.text = "9";
    s.forecast.forecast_start_julian_day = kJd2000Sep15;
    s.forecast.forecast_day_jd = kJd2000Sep15 + 0.5;
    s.forecast.forecast_start_jd = kJd2000Sep15 + 365;
    vimshottari_dasa_year_table(s);
    const std::vector<std::string> all = lines("statist_solar.txt");
    struct Case {
        const char* date;
        bool listed;
    };
    const Case cases[] = {
        {" 16  6  2000 ", false},  // three months before September
        {" 10  7  2000 ", true},   // two months before
        {" 30  7  2000 ", true},
        {" 25  9  2000 ", true},    // ten days after the day
        {" 14  11  2000 ", false},  // two months after the day
    };
    for (const Case& c : cases) EXPECT_EQ(has_sukshmas(all, c.date), c.listed) << c.date;
}

}  // namespace
