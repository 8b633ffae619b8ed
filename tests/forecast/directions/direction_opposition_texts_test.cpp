// The texts of the directed planets in opposition: the bounds a block's rules
// turn on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_texts.h"
#include "support/session_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Runs one opposition routine over a table of small changes to a state in which its first rule
// holds. The fixture sets the forecast mode and a separation for the header; the test then
// rebuilds the state for each case, applies one change, runs the routine and compares two files
// whole. A case thus shows what its single change adds or stops.
class DirectionOppositionTexts : public SessionFixture {
protected:
    DirectionOppositionTexts() {
        s.forecast_mode = 1;
        s.forecast.directions.current_separation = 179.2;
    }
};

// The bounds are strict: the age must lie between 17 and 58, and Mars's tense points and Pluto's
// must be above 3.
TEST_F(DirectionOppositionTexts, VenusOppositeSaturnNeedsItsAgeWindowAndAStrongPluto) {
    const std::string heading = "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С САТУРНОМ ";
    const std::string unsuited = "Это неудобное время для любовных отношений.";
    const std::string quarrels =
        "Cсоры, отчуждение, враждебность, тяжелые утраты и скандалы. Надо быть сверхосторожным и внимательным, "
        "чтобы предотвратить враждебность, разногласия и обвинения в свой адрес.";
    struct Case {
        const char* what;
        std::function<void(Session&)> change;
        Lines written;
    };
    const std::vector<Case> cases = {
        {"rule 1 holds, Pluto 3: no quarrels", [](Session&) {}, {unsuited}},
        {"Pluto above 3", [](Session& s) { s.forecast.transit_tense_points[kPluto] = 3.5; }, {unsuited, quarrels}},
        {"age 58", [](Session& s) { s.forecast.person_age_years = 58; }, {}},
        {"age 57.9", [](Session& s) { s.forecast.person_age_years = 57.9; }, {unsuited}},
        {"age 17", [](Session& s) { s.forecast.person_age_years = 17; }, {}},
        {"age 17.5", [](Session& s) { s.forecast.person_age_years = 17.5; }, {unsuited}},
        {"natal Saturn well placed", [](Session& s) { s.planet_state[kSaturn] = "DOB"; }, {}},
        {"Mars tense 3", [](Session& s) { s.forecast.transit_tense_points[kMars] = 3; }, {}},
        {"Saturn's affliction no more than Jupiter's support",
         [](Session& s) { s.forecast.transit_to_natal_support_sum[kJupiter] = 5; },
         {}},
    };
    // All values a case may change are set again here, so no change carries over to the next.
    for (const Case& c : cases) {
        s.forecast.person_age_years = 30;
        s.forecast.transit_to_natal_affliction_sum[kSaturn] = 5;
        s.forecast.transit_to_natal_support_sum[kJupiter] = 0;
        s.forecast.transit_tense_points[kMars] = 4;
        s.forecast.transit_tense_points[kPluto] = 3;
        s.planet_state[kSaturn] = "POR";
        s.forecast.transit_to_natal_state[kVenus] = "POR";
        // The channels drop a line equal to the last one sent, so without this the second case
        // would lose its first line.
        s.report.last_line_channel_1 = s.report.last_line_channel_7 = "";
        delete_report_file(s, "0.sol");
        delete_report_file(s, "statist_solar.txt");
        c.change(s);
        s.current_point_index = kSaturn;
        directed_venus_opposition_texts(s);
        // The heading is expected in all the cases, including those where no rule holds.
        EXPECT_EQ(lines("statist_solar.txt"), Lines{heading}) << c.what;
        EXPECT_EQ(lines("0.sol"), c.written) << c.what;
    }
}

}  // namespace
