// A session for the tests of the solar-chart statistics: dignity tables and point
// names as a natal run leaves them, a temporary working folder, and helpers to
// place points and read the lines of statist_solar.txt.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chart/dignity_tables.h"
#include "common/text.h"
#include "core/session.h"
#include "natal/birth/chart_passes.h"
#include "natal/tables/dignity.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"

class SolarStatsTest : public SessionFixture {
protected:
    ForecastState& f = s.forecast;

    SolarStatsTest() {
        fill_dignity_tables(s);
        fill_point_names(s);
    }

    std::vector<std::string> statist() { return lines("statist_solar.txt"); }
};
