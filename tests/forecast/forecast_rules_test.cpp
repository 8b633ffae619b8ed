// The layer of the forecast text tables: labels, point cases, headings by pass.
#include "reading/forecast_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/transits/transit_fixture.h"

namespace {

using namespace forecast_rules;

std::vector<std::string> recorded;
void caption(Session& s) { recorded.push_back("caption:" + s.current_text.str()); }
void topic(Session& s) { recorded.push_back("topic:" + s.current_text.str()); }

std::string joined() {
    std::string out;
    for (const std::string& l : recorded) out += (out.empty() ? "" : " | ") + l;
    return out;
}

// A table of another stage: its own heading writer and row writer, an entry
// action that the rows see, a heading by pass, a case without a heading.
// clang-format off
const PointTable kStage{"a_stage_of_the_year_forecast", {
    {.point = kSun, .heading = "  SUN", .solar_heading = "  SOLAR SUN",
     .on_entry = [](Labels& x) { x.s.forecast.solar_tense_strength_plain[kSaturn] += 1; },
     .rows = {
         {.id = "1", .when = [](const Labels& x) { return x.STS(kSaturn) > 1; }, .to = topic, .text = "raised"},
         {.id = "2", .inside = "1", .when = [](const Labels& x) { return x.sex() == 2; }, .to = topic, .text = "her"},
     }},
    {.point = kMoon, .heading = "  MOON", .enter = birth_time_known,
     .rows = {{.id = "1", .to = topic, .text = "moon"}}},
    {.point = kPluto, .rows = {{.id = "1", .to = topic, .text = "no heading"}}},
}, caption};
// clang-format on

TEST_F(TransitTextTest, APointTableRunsTheCaseOfTheHandedOverPoint) {
    const struct {
        int point;
        double pass, btu, sex, sts_saturn;
        const char* lines;
    } cases[] = {
        {kSun, 0, 0, 1, 0, "caption:  SUN"},
        {kSun, 2, 0, 2, 0.5, "caption:  SUN | topic:raised | topic:her"},  // the entry action comes first
        {kSun, 1, 0, 1, 1, "caption:  SOLAR SUN | topic:raised"},
        {kMoon, 0, 0, 1, 0, "caption:  MOON | topic:moon"},
        {kMoon, 1, 1, 1, 0, ""},  // birth time unknown: not even the heading
        {kPluto, 0, 0, 1, 0, "topic:no heading"},
        {kMercury, 0, 0, 1, 0, ""},  // no case
    };
    for (const auto& c : cases) {
        recorded.clear();
        s.chart_state[kForecastPass] = c.pass;
        s.birth_time_unknown = c.btu;
        s.person_sex = c.sex;
        STS(kSaturn, c.sts_saturn);
        s.current_point_index = c.point;
        kStage.run(s);
        EXPECT_EQ(joined(), c.lines) << "point " << c.point << ", pass " << c.pass;
    }
}

TEST_F(TransitTextTest, LabelsReadUnsetOutsideThePointsAndForUnsetValues) {
    const ForecastLabels x(s, 0);
    SA(kMars, 6);
    SS(kMars, "POR");
    s.natal.natal_cusp_ruler[8] = kMars;
    EXPECT_EQ(x.SA(x.R(8)), 6);
    EXPECT_EQ(x.SS(x.R(8)), "POR");
    // A ruler that no natal run set reads 0, the Ascendant's slot, whose word is unset.
    EXPECT_EQ(x.R(7), 0);
    EXPECT_EQ(x.SS(x.R(7)), "");
    EXPECT_EQ(x.R(13), 0);
    for (double p : {-1.0, 21.0, 400.0}) {
        EXPECT_EQ(x.SA(p), 0) << p;
        EXPECT_EQ(x.TA(p), 0) << p;
        EXPECT_EQ(x.SS(p), "") << p;
        EXPECT_EQ(x.NS(p), "") << p;
    }
    EXPECT_NE(x.SS(kVenus), "DOB");
    EXPECT_NE(x.SS(kVenus), "POR");
    // The natal separation of a pair is kept once, lower point first.
    s.natal.separation_matrix[point_pair_cell(kSaturn, kPluto)] = 91;
    EXPECT_EQ(x.sep(kSaturn, kPluto), 91);
    EXPECT_EQ(x.sep(kPluto, kSaturn), 91);
}

}  // namespace
