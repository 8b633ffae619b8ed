// Whole forecasts on the form model: a personal horoscope, then a year forecast
// or a forecast by days, compared byte for byte with the kept files
// (support/golden_files.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "forecast/forecast_driver.h"
#include "support/golden_files.h"
#include "support/typed_birth.h"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(SOURCE_DIR) / "tests" / "forecast" / "reference";

class WholeRunFixture : public TypedBirthFixture {
protected:
    // Expects the named files of the working folder to be the kept ones of `set`.
    void compare(const std::string& set, std::initializer_list<const char*> names) {
        flush_report_files(s);
        std::map<std::string, std::string> produced;
        for (const char* name : names) produced[name] = folder.bytes(name);
        expect_kept_files(kReference / set, produced);
    }

    void SetUp() override { platform.clock = DateTime{2026, 12, 12, 10, 0, 0}; }
};

TEST_F(WholeRunFixture, YearForecastOfATimedBirth) {
    personal_horoscope(kMoscowKnown);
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
    personal_horoscope(kMoscowUnknown);
    s.form.SSTab1.select("Годовой");
    s.form.Solaryear.set_text("2026");
    Compute_Click(s);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    compare("year_untimed", {"0solar.doc", "statist_solar.txt", "tr.txt", "solar.txt"});
}

TEST_F(WholeRunFixture, ThreeDayForecast) {
    personal_horoscope(kMoscowKnown);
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
