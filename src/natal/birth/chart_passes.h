// The bodies of the natal chart: a preliminary pass for the typed local date and
// clock hour, the chart itself at the universal time of the birth, and a next-day
// pass from which the daily motions, retrograde flags and speed bonuses follow.
#pragma once

#include <array>
#include <string_view>

#include "astro/angles.h"

struct Session;

// Display names of the chart points 0..20 (17 unused), with the blanks that
// reach the reports and labels.
extern const std::array<std::string_view, 21> chart_point_names;
void fill_point_names(Session& s);

// A longitude of a full turn or more, as the opposite of a point at 180 degrees
// can give, taken back into 0..360 so that every sign lookup finds signs 1..12.
double below_full_turn(double longitude);


// The bodies for the typed date and the clock hour of the hour box.
void preliminary_pass(Session& s);

// The chart at universal time: house_work slots 27..29 and 1..20 (the preliminary
// positions), the bodies for the universal-time moment (birth_ut_julian_day),
// the birth positions saved in chart_state 101..129, Chiron's birth longitude
// parked in sidereal_longitudes[11], and house_work slot 37.
void universal_time_pass(Session& s);

// The bodies one day later, the daily motions, the speed bonuses to the
// profession significance, the retrograde flags and their dignity steps. The
// chart itself (positions, latitudes, equatorial places, obliquity) is left at
// the birth moment; only the working date stays on the next day.
void next_day_pass(Session& s);
// The dignity steps of the retrograde flags: Mercury to Saturn lose 5 points of
// accidental dignity when retrograde and gain 4 when direct.
void retrograde_dignity_steps(Session& s);

// The statuses of the chart points (PointStatuses, core/session.h) and the
// aspect census (AspectCensus, natal/status/status_state.h), which the later
// stages add up, start from 0.
void reset_natal_tallies(Session& s);

// The gates of the year forecast opened again.
void reset_forecast_gates(Session& s);
