// A bound of one solar-return text rule as a case of a parameterised test: the
// chart on which every other term of the rule holds, the value the rule turns on,
// that value at the bound (the line is not written) and just past it (it is).
// Each case runs on a fresh session of its own.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/session.h"
#include "support/case_names.h"
#include "support/session_fixture.h"
#include "support/solar_channels.h"

struct SolarTextBound {
    const char* rule;
    void (*run)(Session&);                // the routine, with the house it reads placed
    void (*chart)(Session&);              // every other term of the rule holds
    void (*set_value)(Session&, double);  // the value the rule turns on
    double at_bound, past_bound;
    const char* file;
    const char* line;
};

inline std::ostream& operator<<(std::ostream& out, const SolarTextBound& c) { return out << c.rule; }
// Each case named by its rule.
inline std::string bound_name(const ::testing::TestParamInfo<SolarTextBound>& info) {
    return text_name(info.param.rule);
}

inline void set_age(Session& s, double years) { s.forecast.person_age_years = years; }
// The value most of the year's rules turn on, as the case tables name it.
inline constexpr auto age = set_age;

// The routine of a solar cusp's texts for natal house H.
template <void (*Routine)(Session&), int H>
void in_radix_house(Session& s) {
    s.forecast.solar_cusp_houses.radix_house_of_cusp = H;
    Routine(s);
}

// The routine of a solar planet's texts for solar house H.
template <void (*Routine)(Session&), int H>
void in_solar_house(Session& s) {
    s.forecast.solar_return_texts.current_solar_house = H;
    Routine(s);
}

class SolarTextBoundsFixture : public SessionFixture, public ::testing::WithParamInterface<SolarTextBound> {
protected:
    SolarTextBoundsFixture() { s.forecast_mode = 1; }

    // Whether one run of the case's routine wrote its line.
    bool writes(const SolarTextBound& c) {
        forget_solar_channels(s);
        c.run(s);
        for (const std::string& l : lines(c.file))
            if (l == c.line) return true;
        return false;
    }

    void expect_bound() {
        const SolarTextBound& c = GetParam();
        c.chart(s);
        c.set_value(s, c.at_bound);
        EXPECT_FALSE(writes(c)) << "at the bound";
        c.set_value(s, c.past_bound);
        EXPECT_TRUE(writes(c)) << "just past the bound";
    }
};
