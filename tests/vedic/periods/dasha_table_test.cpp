#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/calendar.h"
#include "common/numbers.h"
#include "support/session_fixture.h"
#include "vedic/periods/dasha_tables.h"
#include "vedic/nakshatra/nakshatra_table.h"

namespace {

// Julian days at 0 h.
constexpr double kJd1990Mar5 = 2447955.5;
constexpr double kJd2000Jan1 = 2451544.5;
constexpr double kJd2000Mar5 = 2451608.5;
constexpr double kJd2001Jan1 = 2451910.5;

const char* const kNames[14] = {"", "Su", "Mo", "Me", "Ve", "Ma", "Ju", "Sa", "", "", "", "", "Ra", "Ke"};

class DashaTable : public SessionFixture {
protected:
    // A chart born on 5 March 1990 at 10 h, its sidereal Moon at `moon`; a year
    // forecast whose window lies far away (no lord passes the running gate).
    void born(double moon) {
        for (int i = 0; i <= 13; ++i) s.planet_names[i] = kNames[i];
        s.sidereal_longitudes[2] = moon;
        nakshatra_table(s);
        s.chart_state[kBirthDay] = 5;
        s.chart_state[kBirthMonth] = 3;
        s.chart_state[kBirthYear] = 1990;
        s.forecast.birth_julian_day = kJd1990Mar5 + 10.0 / 24;
        s.forecast_mode = 1;
        s.forecast.forecast_start_julian_day = 1e9;
        s.form.Solaryear.text = "2000";
    }

    std::vector<std::string> table() { return lines("statist_solar.txt"); }

    static std::vector<std::string> containing(const std::vector<std::string>& all, const std::string& word) {
        std::vector<std::string> out;
        for (const auto& l : all)
            if (l.find(word) != std::string::npos) out.push_back(l);
        return out;
    }
    static std::string date_line(double day, double month, double year, const std::string& rest) {
        return num::report_item(day) + num::report_item(month) + num::report_item(year) + rest;
    }
};

TEST_F(DashaTable, LineDatesRoundToTheNearestMidnight) {
    const struct {
        double jd;
        double day, month, year;
    } cases[] = {
        {kJd2000Mar5, 5, 3, 2000},
        {kJd2000Mar5 + 0.49, 5, 3, 2000},
        {kJd2000Mar5 + 0.51, 6, 3, 2000},
        {2451574.5 + 0.75, 1, 2, 2000},    // 31 January 2000, 18 h
        {2451664.5 + 0.6, 1, 5, 2000},     // 30 April 2000, after noon
        {kJd2001Jan1 - 0.25, 1, 1, 2001},  // 31 December 2000, 18 h
    };
    for (const auto& c : cases) {
        const PeriodLineDate d = period_line_date(s, c.jd);
        EXPECT_EQ(d.day, c.day) << c.jd;
        EXPECT_EQ(d.month, c.month) << c.jd;
        EXPECT_EQ(d.year, c.year) << c.jd;
    }
}

TEST_F(DashaTable, MoonAtTheStartOfItsNakshatraRunsItsWholePeriod) {
    born(40);  // the start of Rohini, the Moon's 10 years
    vimshottari_dasa_year_table(s);
    const auto all = table();
    ASSERT_EQ(all.size(), 730u);
    EXPECT_EQ(all[0], "     Год       МахаДаша");
    EXPECT_EQ(all[1], " 5  3  1990  Mo");
    // Mars follows the Moon's 3652.5 days after the birth.
    EXPECT_EQ(all[2], " 5  3  2000  Ma");
    // The first antar and pratyantar of a maha period carry its lord and its date.
    EXPECT_EQ(all[3], " 5  3  2000  АнтарДаша Ma");
    EXPECT_EQ(all[4], " 5  3  2000  ПратьяантарДаша Ma");
    // The nine maha lords in Vimshottari order after the Moon.
    std::vector<std::string> maha;
    for (const auto& l : all)
        if (l.find("Даша") == std::string::npos && l != all[1]) maha.push_back(l.substr(l.size() - 2));
    EXPECT_EQ(maha, (std::vector<std::string>{"Ma", "Ra", "Ju", "Sa", "Me", "Ke", "Ve", "Su"}));
    EXPECT_EQ(containing(all, "АнтарДаша").size(), 72u);
    EXPECT_EQ(containing(all, "ПратьяантарДаша").size(), 648u);
}

TEST_F(DashaTable, AntarsAndPratyantarsTileTheirPeriods) {
    born(40);
    vimshottari_dasa_year_table(s);
    const VedicState& v = s.vedic;
    // The last maha listed is the Sun's: its antars make 6 × 360 days, its
    // pratyantars of the last antar that antar's length.
    double antars = 0;
    for (int j = 0; j <= 8; ++j) antars += v.antar_period_days[j];
    EXPECT_NEAR(antars, 6 * 360, 1e-9);
    double pratyantars = 0;
    for (int k = 1; k <= 9; ++k) pratyantars += v.pratyantar_period_days[k];
    EXPECT_NEAR(pratyantars, v.antar_period_days[8], 1e-9);
    EXPECT_EQ(v.maha_lord, 1);
    EXPECT_EQ(v.antar_lord, 4);  // the ninth antar of the Sun: Venus, the lord before it
    double sixths = 0;
    for (int p = 1; p <= 13; ++p) sixths += v.dasha_year_sixths[p];
    EXPECT_NEAR(sixths, 100, 1e-9);
}

TEST_F(DashaTable, AfterRevatiComesKetuFromTheWrapAroundSlot) {
    born(350);  // Revati, Mercury
    vimshottari_dasa_year_table(s);
    const auto all = table();
    EXPECT_EQ(all[1].substr(all[1].size() - 2), "Me");
    EXPECT_EQ(all[2].substr(all[2].size() - 2), "Ke");
    EXPECT_EQ(all[3].substr(all[3].size() - 2), "Ke");
    EXPECT_EQ(containing(all, "АнтарДаша")[1].substr(containing(all, "АнтарДаша")[1].size() - 2), "Ve");
    // The second maha line, 7 years of Ketu after the first.
    std::vector<std::string> maha;
    for (std::size_t i = 2; i < all.size(); ++i)
        if (all[i].find("Даша") == std::string::npos) maha.push_back(all[i].substr(all[i].size() - 2));
    EXPECT_EQ(maha[1], "Ve");
}

// The Sun lords Krittika, the third nakshatra: a Moon there starts the table
// with the Sun's period.
TEST_F(DashaTable, MoonInTheSunsNakshatraStartsWithTheSun) {
    born(30);
    vimshottari_dasa_year_table(s);
    const auto all = table();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[1].substr(all[1].size() - 2), "Su");
    EXPECT_EQ(all[2].substr(all[2].size() - 2), "Mo");
}

TEST_F(DashaTable, NoTableNoListing) {
    for (int i = 0; i <= 13; ++i) s.planet_names[i] = kNames[i];
    s.forecast_mode = 1;
    vimshottari_dasa_year_table(s);
    EXPECT_TRUE(table().empty());
}

TEST_F(DashaTable, RunningGateRecordsTheLordsOfTheForecastYear) {
    born(40);
    s.forecast.forecast_start_julian_day = kJd2000Jan1;
    s.forecast.forecast_start_jd = kJd2001Jan1;
    vimshottari_dasa_year_table(s);
    // Mars begins on 5 March 2000 (antar Mars for 147 days, then Rahu for 378):
    // the last pratyantar starting in 2000 lies in the antar of Rahu.
    EXPECT_EQ(s.vedic.forecast_maha_lord, 5);
    EXPECT_EQ(s.vedic.forecast_antar_lord, 12);
    EXPECT_EQ(s.vedic.dasha_search_done, 0);

    // A 3 left in header_text_scratch shuts the gate.
    s.vedic.forecast_maha_lord = 0;
    s.vedic.forecast_antar_lord = 0;
    s.forecast.header_text_scratch = 3;
    vimshottari_dasa_year_table(s);
    EXPECT_EQ(s.vedic.forecast_maha_lord, 0);
}

TEST_F(DashaTable, ForecastByDaysListsSukshmasNearTheDayAcrossTheNewYear) {
    born(40);
    s.forecast_mode = 0;
    s.chart_state[kBirthTimeAccuracy] = 8;
    // The forecast by days from 29 December 2000, in the antar of Rahu of the
    // maha period of Mars; a pratyantar of Mercury begins on 13 January 2001.
    s.form.TEXT68.text = "2000";
    s.form.Text62.text = "12";
    s.forecast.forecast_start_julian_day = kJd2001Jan1 - 3;
    s.forecast.forecast_day_jd = kJd2001Jan1 - 3 + 0.5;
    s.forecast.forecast_start_jd = kJd2001Jan1 + 365;
    vimshottari_dasa_year_table(s);
    const auto all = table();
    const auto sukshmas = containing(all, "Сукшмадаша");
    ASSERT_FALSE(sukshmas.empty());
    EXPECT_EQ(sukshmas.size() % 9, 0u);
    bool november = false, january = false;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i].find("ПратьяантарДаша") == std::string::npos || all[i + 1].find("Сукшмадаша") == std::string::npos)
            continue;
        // The first sukshma has the pratyantar's date and lord.
        const std::size_t date_end = all[i].find("  П");
        EXPECT_EQ(all[i].substr(0, date_end), all[i + 1].substr(0, date_end));
        EXPECT_EQ(all[i].substr(all[i].size() - 2), all[i + 1].substr(all[i + 1].size() - 2));
        if (all[i].find(" 11  2000 ") != std::string::npos) november = true;
        if (all[i].find("  1  2001 ") != std::string::npos) january = true;
    }
    // Two months before the first forecast month, and after the new year.
    EXPECT_TRUE(november);
    EXPECT_TRUE(january);
    // The lords in force were set from the sukshmas, and the day was passed.
    EXPECT_EQ(s.vedic.forecast_maha_lord, 5);
    EXPECT_EQ(s.vedic.forecast_antar_lord, 12);
    EXPECT_FALSE(s.vedic.forecast_pratyantar_lord.is_unset());
    EXPECT_EQ(s.forecast.header_text_scratch, 3);
}

TEST_F(DashaTable, SukshmasTileTheirPratyantar) {
    born(40);
    s.vedic.pratyantar_nakshatra_index = 27;  // Revati: Mercury, then Ketu
    s.vedic.pratyantar_position = 2;
    s.vedic.pratyantar_lord = 3;
    s.vedic.pratyantar_period_days[2] = 120;
    for (int p = 1; p <= 13; ++p) s.vedic.dasha_year_sixths[p] = 0;
    const double years[14] = {0, 6, 10, 17, 20, 7, 16, 19, 0, 0, 0, 0, 18, 7};
    for (int p = 1; p <= 13; ++p) s.vedic.dasha_year_sixths[p] = years[p] * 5 / 6;
    s.forecast_option_slots[7] = kJd2000Mar5;
    s.forecast.forecast_start_julian_day = 1e9;
    sukshma_dasa_table(s);
    const auto all = table();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0], " 5  3  2000  Сукшмадаша Me");
    EXPECT_EQ(all[1].substr(all[1].size() - 2), "Ke");
    EXPECT_EQ(all[2].substr(all[2].size() - 2), "Ve");
    // The start after the ninth is the pratyantar's end.
    EXPECT_NEAR(s.forecast_option_slots[7] + s.vedic.sukshma_period_days[9], kJd2000Mar5 + 120, 1e-6);
    EXPECT_EQ(s.forecast_option_slots[9], 1);
    // Far from the forecast: no lords.
    EXPECT_EQ(s.vedic.forecast_maha_lord, 0);
}

}  // namespace
