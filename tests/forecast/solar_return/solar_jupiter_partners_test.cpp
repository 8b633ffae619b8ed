// The partners of the solar Jupiter: a conjunction within 5 degrees and an
// opposition from 176 degrees, both inclusive and folded across 0 Aries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "forecast/solar_return/solar_return_texts.h"
#include "support/session_fixture.h"

namespace {

const char* const kWithSaturn = "  ЮПИТЕР СОЛЯРА В СОЕДИНЕНИИ С САТУРНОМ СОЛЯРА";
const char* const kWithUranus = "  ЮПИТЕР СОЛЯРА В СОЕДИНЕНИИ С УРАНОМ СОЛЯРА";
const char* const kAgainstSun = "  ЮПИТЕР СОЛЯРА В ОППОЗИЦИИ к СОЛНЦУ";
const char* const kAgainstMoon = "  ЮПИТЕР СОЛЯРА В ОППОЗИЦИИ к ЛУНЕ";

class SolarJupiterPartners : public SessionFixture {
protected:
    SolarJupiterPartners() { s.forecast_mode = 1; }

    // The headings of one run with the solar Jupiter and one partner placed,
    // every other solar point out of reach.
    std::vector<std::string> headings(double jupiter, int partner, double partner_at) {
        delete_report_file(s, "statist_solar.txt");
        s.solar_positions[kJupiter] = jupiter;
        s.solar_positions[partner] = partner_at;
        // The others kept 40 degrees or more from the Jupiter and from its opposite.
        for (int k = 1; k <= 19; ++k)
            if (k != kJupiter && k != partner) s.solar_positions[k] = std::fmod(jupiter + 90 + k, 360);
        solar_jupiter_conjunction_texts(s);
        return lines("statist_solar.txt");
    }
};

TEST_F(SolarJupiterPartners, OrbsInclusiveAndFolded) {
    using L = std::vector<std::string>;
    struct Case {
        double jupiter;
        int partner;
        double partner_at;
        L expected;
    };
    const Case cases[] = {
        {100, kSaturn, 105, L{kWithSaturn}},
        {100, kSaturn, 105.01, L{}},
        {100, kSaturn, 94.99, L{}},
        {358, kSaturn, 2, L{kWithSaturn}},  // 4 degrees across 0 Aries
        {100, kUranus, 95, L{kWithUranus}},
        {100, kSun, 276, L{kAgainstSun}},  // exactly 176
        {100, kSun, 275.99, L{}},
        {100, kSun, 280, L{kAgainstSun}},  // exactly opposite
        {100, kSun, 284, L{kAgainstSun}},  // 176 the other way
        {100, kSun, 284.01, L{}},
        {2, kSun, 178, L{kAgainstSun}},  // 176 across 0 Aries
        {358, kSun, 182, L{kAgainstSun}},
        {100, kMoon, 276, L{kAgainstMoon}},
        {100, kMoon, 275.99, L{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Jupiter " << c.jupiter << ", partner " << c.partner << " at " << c.partner_at);
        EXPECT_EQ(headings(c.jupiter, c.partner, c.partner_at), c.expected);
    }
}

}  // namespace
