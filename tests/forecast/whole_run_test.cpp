// Whole forecasts on the form model: a personal horoscope, then a year forecast
// or a forecast by days, compared byte for byte with the kept files
// (support/golden_files.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "runs/forecast_driver.h"
#include "support/golden_files.h"
#include "support/typed_birth.h"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(SOURCE_DIR) / "tests" / "forecast" / "reference";

class WholeRunFixture : public TypedBirthFixture {
protected:
    // Expects the named files of the working folder, and with `caption` the caption
    // of Label69 (UTF-8) as "Label69.txt", to be the kept ones of `set`.
    void compare(const std::string& set, std::initializer_list<const char*> names, bool caption = true) {
        flush_report_files(s);
        std::map<std::string, std::string> produced;
        for (const char* name : names) produced[name] = folder.bytes(name);
        if (caption) produced["Label69.txt"] = s.form.Label69.caption;
        expect_kept_files(kReference / set, produced);
    }

    void SetUp() override { platform.clock = DateTime{2026, 12, 12, 10, 0, 0}; }
};

TEST_F(WholeRunFixture, YearForecastOfATimedBirth) {
    personal_horoscope(kMoscowKnown);
    platform.shown_files.clear();
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_EQ(platform.shown_files, std::vector<std::string>{"0solar.doc"});
    EXPECT_TRUE(platform.prompts.empty());
    compare("year_moscow", {"0solar.doc", "statist_solar.txt", "tr.txt", "cus.txt", "solar.txt", "14.sol", "la.txt",
                            "statist_dir.txt", "rect.txt"});
    // Separations under 1 degree, which the drivers hand over unrounded, are
    // shown rounded as the others are.
    EXPECT_EQ(s.form.Label71.caption,
              "   ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С МАРСОМ 0,18"
              "   ДИРЕКЦИОННАЯ BEHEPА В СОЕДИНЕНИИ С СОЛНЦЕМ 0,8"
              "   ДИРЕКЦИОННЫЙ САТУРН В СОЕДИНЕНИИ С НЕПТУНОМ 0,63"
              "  ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С Юпитером 89,33"
              "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С САТУРНОМ 179,91");
}

TEST_F(WholeRunFixture, YearForecastOfAnUntimedBirth) {
    personal_horoscope(kMoscowUnknown);
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    compare("year_untimed", {"0solar.doc", "statist_solar.txt", "tr.txt", "solar.txt", "la.txt"});
}

// The year in which the progressed Sun of the timed birth meets natal Mars; its
// solar Moon, Sun and Mercury stand in solar house XII, the house across 0 Aries.
TEST_F(WholeRunFixture, YearForecastWithAProgressedConjunction) {
    personal_horoscope(kMoscowKnown);
    year("2004");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_NE(s.form.Label69.caption, "");
    compare("year_moscow_2004", {"0solar.doc", "statist_solar.txt", "la.txt"});
}

// The year in which the solar IC of the timed birth falls in natal house VII, the
// house that holds 0 Aries: the IC texts there and in house VIII, each followed by
// the Midheaven texts of the opposite house.
TEST_F(WholeRunFixture, YearForecastWithASolarCuspInTheAriesHouse) {
    personal_horoscope(kMoscowKnown);
    year("2011");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    compare("year_moscow_2011", {"0solar.doc", "statist_solar.txt"}, false);
}

TEST_F(WholeRunFixture, DaysWithAProgressedConjunction) {
    personal_horoscope(kMoscowKnown);
    days("2004", "9", "1", "2");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_NE(s.form.Label69.caption, "");
    compare("days_moscow_2004", {"0prognoz.doc", "statist_solar.txt", "la.txt"});
}

TEST_F(WholeRunFixture, ThreeDayForecast) {
    personal_horoscope(kMoscowKnown);
    platform.shown_files.clear();
    days("2024", "2", "28", "3");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_EQ(platform.prompts, std::vector<std::string>{"На сколько дней прогноз?"});
    ASSERT_EQ(platform.shown_files, std::vector<std::string>{"0prognoz.doc"});
    compare("days_moscow", {"0prognoz.doc", "0solar.doc", "statist_solar.txt", "tr.txt", "la.txt"});
    // The chart strength weighs each day's findings alone: the counts the last
    // day left hold its four to six findings, not those of the days before it.
    const ForecastState& f = s.forecast;
    const double findings = f.transit_yang_count + f.transit_yin_count + f.transit_balanced_count;
    EXPECT_GE(findings, 4);
    EXPECT_LE(findings, 6 + 0.2);
}

// A month in which the transiting Mars opposes natal points and passes from one
// natal house into the next.
TEST_F(WholeRunFixture, ThirtyDayForecastWithAMarsOpposition) {
    personal_horoscope(kMoscowKnown);
    days("2025", "10", "1", "30");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const std::string hits = file("statist_solar.txt");
    EXPECT_NE(hits.find("  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С СОЛНЦЕМ"), std::string::npos);
    EXPECT_NE(hits.find("  Tp МАРС в II-м ДОМЕ"), std::string::npos);
    EXPECT_NE(hits.find("  Tp МАРС в III-м ДОМЕ"), std::string::npos);
    compare("days_moscow_30", {"0prognoz.doc", "statist_solar.txt"}, false);
}

// Five days across the new year: each day lists the dasha periods with the
// sukshma periods of the pratyantars near it, January ones included.
TEST_F(WholeRunFixture, FiveDaysAcrossTheNewYear) {
    personal_horoscope(kMoscowKnown);
    days("2025", "12", "29", "5");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const std::string table = file("statist_solar.txt");
    EXPECT_NE(table.find("     Год       МахаДаша"), std::string::npos);
    EXPECT_NE(table.find(" Сукшмадаша "), std::string::npos);
    compare("days_moscow_new_year", {"0prognoz.doc", "statist_solar.txt"}, false);
}

}  // namespace
