// The solar Moon in the solar houses: single thresholds of the house tables, each
// with its value at the bound (no line) and just past it (the line).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forecast/solar_return/solar_return_texts.h"
#include "support/session_fixture.h"
#include "support/solar_channels.h"

namespace {

class SolarMoonHouseBounds : public SessionFixture {
protected:
    SolarMoonHouseBounds() { s.forecast_mode = 1; }

    // Whether one run of the Moon's routine for the house wrote the line.
    bool writes(int house, const char* file, const std::string& line) {
        forget_solar_channels(s);
        s.forecast.solar_return_texts.current_solar_house = house;
        if (house <= 5) moon_in_solar_houses_1_5_texts(s);
        else if (house <= 7) moon_in_solar_houses_6_7_texts(s);
        else moon_in_solar_houses_8_12_texts(s);
        for (const std::string& l : lines(file))
            if (l == line) return true;
        return false;
    }
};

TEST_F(SolarMoonHouseBounds, SingleThresholds) {
    struct Case {
        const char* rule;
        int house;
        std::function<void()> chart;            // every other term of the gate holds
        std::function<void(double)> set_value;  // the value the rule turns on
        double at_bound, past_bound;
        const char* file;
        const char* line;
    };
    auto& f = s.forecast;
    const Case cases[] = {
        {"I 13", 1, [&] { f.transit_to_natal_support_sum[kJupiter] = 8; },
         [&](double v) { f.solar_aphetic_status[kMoon] = v; }, 75, 75.01, "1.sol", "Тяга к перемене места жительства."},
        {"I 13, Jupiter", 1, [&] { f.solar_aphetic_status[kMoon] = 76; },
         [&](double v) { f.transit_to_natal_support_sum[kJupiter] = v; }, 7, 7.01, "1.sol",
         "Тяга к перемене места жительства."},
        {"I 14.1", 1, [&] { s.person_sex = 1; }, [&](double v) { f.solar_aphetic_status[kMoon] = v; }, 75, 75.01,
         "7.sol", "Большое влияние женщин."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        s.person_sex = 0;
        f.solar_aphetic_status = {};
        f.transit_to_natal_support_sum = {};
        c.chart();
        c.set_value(c.at_bound);
        EXPECT_FALSE(writes(c.house, c.file, c.line));
        c.set_value(c.past_bound);
        EXPECT_TRUE(writes(c.house, c.file, c.line));
    }
    // The women's rule is not tested for a woman.
    s.person_sex = 2;
    f.solar_aphetic_status[kMoon] = 90;
    EXPECT_FALSE(writes(1, "7.sol", "Большое влияние женщин."));
}

}  // namespace
