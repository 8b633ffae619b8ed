// A whole run of the primary directions engine on a chart where right and
// oblique ascensions are the longitudes themselves.
#pragma once

#include "astro/calendar.h"
#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/primary_directions.h"
#include "support/session_fixture.h"

// Obliquity 0 and a birth at the equator; the birth time unknown, so only the
// Ascendant list, the cusp III line and the forecast cusp pass run.
class DirectionEngine : public SessionFixture {
protected:
    DirectionEngine() {
        s.forecast_mode = 1;
        s.ecliptic_obliquity = 0;
        s.mainwin.birth_latitude = 0;
        s.birth_time_unknown = 1;
        s.forecast.person_age_years = 40;
        s.chart_state[kBirthDay] = 15;
        s.chart_state[kBirthMonth] = 5;
        s.chart_state[kBirthYear] = 1985;
        s.chart_state[kSolarYear] = 2026;
        s.today_month = 5;
        s.chart_state[kBirthTimeAccuracy] = 8;
        for (int p = 0; p <= 19; ++p) s.natal_positions[p] = 300;
        s.natal_positions[kAscendant] = 0;
        s.natal_positions[kSun] = 100;
        s.natal_positions[kVenus] = 200;
        for (int c = 1; c <= 12; ++c) s.natal_cusps[c] = 50;
        s.natal.mc_from_ramc[10] = 50;
    }
    double arc() const {
        return (julian_day_at_zero_hours(2026, 5, 0) - julian_day_at_zero_hours(1985, 5, 15)) / 365.2422;
    }
};
