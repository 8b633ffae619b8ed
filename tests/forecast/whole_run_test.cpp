// Whole forecasts on the form model: a personal horoscope, then a year forecast
// or a forecast by days, compared byte for byte with the kept files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "forecast/forecast_fixture.h"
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

    void SetUp() override { platform.clock = DateTime{2026, 12, 12, 10, 0, 0}; }
};

TEST_F(WholeRunFixture, YearForecastOfATimedBirth) {
    personal_horoscope(kMoscow);
    platform.shown_files.clear();
    s.form.SSTab1.select("Годовой");
    s.form.Solaryear.set_text("2026");
    Compute_Click(s);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_EQ(platform.shown_files, std::vector<std::string>{"0solar.doc"});
    EXPECT_TRUE(platform.prompts.empty());
    compare("year_moscow", {"0solar.doc", "statist_solar.txt", "tr.txt", "cus.txt", "solar.txt", "14.sol"});
}

TEST_F(WholeRunFixture, YearForecastOfAnUntimedBirth) {
    personal_horoscope(kUntimed);
    s.form.SSTab1.select("Годовой");
    s.form.Solaryear.set_text("2026");
    Compute_Click(s);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    compare("year_untimed", {"0solar.doc", "statist_solar.txt", "tr.txt", "solar.txt"});
}

TEST_F(WholeRunFixture, ThreeDayForecast) {
    personal_horoscope(kMoscow);
    platform.shown_files.clear();
    s.form.SSTab1.select("Прогноз по дням");
    s.form.TEXT68.set_text("2024");
    s.form.Text62.set_text("2");
    s.form.Text66.set_text("28");
    platform.input_answers.push_back("3");
    Command77_Click(s);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_EQ(platform.prompts, std::vector<std::string>{"На сколько дней прогноз?"});
    ASSERT_EQ(platform.shown_files, std::vector<std::string>{"0prognoz.doc"});
    compare("days_moscow", {"0prognoz.doc", "0solar.doc", "statist_solar.txt", "tr.txt"});
}

}  // namespace
