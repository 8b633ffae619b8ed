// Whole forecasts on the form model: a personal horoscope, then a year forecast
// or a forecast by days, compared byte for byte with the kept files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "forecast/fc1_fixture.h"
#include "forecast/forecast_driver.h"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(SOURCE_DIR) / "tests" / "forecast" / "reference";

std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class WholeRunFixture : public ForecastFixture {
protected:
    // Compares the files of the working folder with the kept ones of `set`. With
    // VORTANEL_UPDATE_REFERENCE set, writes the kept files instead.
    void compare(const std::string& set, std::initializer_list<const char*> names) {
        flush_report_files(s);
        const fs::path dir = kReference / set;
        const bool update = std::getenv("VORTANEL_UPDATE_REFERENCE") != nullptr;
        if (update) fs::create_directories(dir);
        for (const char* name : names) {
            const std::string actual = folder.bytes(name);
            if (update) {
                std::ofstream(dir / name, std::ios::binary) << actual;
                continue;
            }
            ASSERT_TRUE(fs::exists(dir / name)) << (dir / name);
            EXPECT_TRUE(actual == read_bytes(dir / name)) << set << "/" << name << " differs";
        }
    }

    // Compares the caption of Label69 (UTF-8) with the kept file "Label69.txt" of `set`.
    void compare_caption(const std::string& set) {
        const fs::path kept = kReference / set / "Label69.txt";
        const std::string& actual = s.form.Label69.caption;
        if (std::getenv("VORTANEL_UPDATE_REFERENCE") != nullptr) {
            fs::create_directories(kept.parent_path());
            std::ofstream(kept, std::ios::binary) << actual;
            return;
        }
        ASSERT_TRUE(fs::exists(kept)) << kept;
        EXPECT_EQ(actual, read_bytes(kept)) << set << ": caption of Label69";
    }

    void SetUp() override { platform.clock = DateTime{2026, 12, 12, 10, 0, 0}; }

};

TEST_F(WholeRunFixture, YearForecastOfATimedBirth) {
    personal_horoscope(kMoscow);
    platform.shown_files.clear();
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_EQ(platform.shown_files, std::vector<std::string>{"0solar.doc"});
    EXPECT_TRUE(platform.prompts.empty());
    compare("year_moscow", {"0solar.doc", "statist_solar.txt", "tr.txt", "cus.txt", "solar.txt", "14.sol", "la.txt"});
    compare_caption("year_moscow");
}

TEST_F(WholeRunFixture, YearForecastOfAnUntimedBirth) {
    personal_horoscope(kUntimed);
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    compare("year_untimed", {"0solar.doc", "statist_solar.txt", "tr.txt", "solar.txt", "la.txt"});
    compare_caption("year_untimed");
}

// The year in which the progressed Sun of the timed birth meets natal Mars.
TEST_F(WholeRunFixture, YearForecastWithAProgressedConjunction) {
    personal_horoscope(kMoscow);
    year("2004");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_NE(s.form.Label69.caption, "");
    compare("year_moscow_2004", {"0solar.doc", "statist_solar.txt", "la.txt"});
    compare_caption("year_moscow_2004");
}

TEST_F(WholeRunFixture, DaysWithAProgressedConjunction) {
    personal_horoscope(kMoscow);
    days("2004", "9", "1", "2");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_NE(s.form.Label69.caption, "");
    compare("days_moscow_2004", {"0prognoz.doc", "statist_solar.txt", "la.txt"});
    compare_caption("days_moscow_2004");
}

TEST_F(WholeRunFixture, ThreeDayForecast) {
    personal_horoscope(kMoscow);
    platform.shown_files.clear();
    days("2024", "2", "28", "3");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_EQ(platform.prompts, std::vector<std::string>{"На сколько дней прогноз?"});
    ASSERT_EQ(platform.shown_files, std::vector<std::string>{"0prognoz.doc"});
    compare("days_moscow", {"0prognoz.doc", "0solar.doc", "statist_solar.txt", "tr.txt", "la.txt"});
    compare_caption("days_moscow");
    // The chart strength of each day added its four to six findings to counts
    // that no day resets.
    const ForecastState& f = s.forecast;
    const double findings = f.transit_yang_count + f.transit_yin_count + f.transit_balanced_count;
    EXPECT_GE(findings, 3 * 4);
    EXPECT_LE(findings, 3 * 6 + 0.2);
}

// A month in which the transiting Mars opposes natal points and passes from one
// natal house into the next.
TEST_F(WholeRunFixture, ThirtyDayForecastWithAMarsOpposition) {
    personal_horoscope(kMoscow);
    days("2025", "10", "1", "30");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const std::string hits = file("statist_solar.txt");
    EXPECT_NE(hits.find("  ТРАНЗИТНЫЙ МАРС В ОППОЗИЦИИ С СОЛНЦЕМ"), std::string::npos);
    EXPECT_NE(hits.find("  Tp МАРС в II-м ДОМЕ"), std::string::npos);
    EXPECT_NE(hits.find("  Tp МАРС в III-м ДОМЕ"), std::string::npos);
    compare("days_moscow_30", {"0prognoz.doc", "statist_solar.txt"});
}

}  // namespace
