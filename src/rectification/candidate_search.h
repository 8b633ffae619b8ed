// The candidate search of a rectification: a candidate birth time every 0.03 h
// across the search window, each scored against the life events entered.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "astro/astro_state.h"

struct Session;

// The step between two candidate birth times, hours.
inline constexpr double kCandidateStepHours = 0.03;
// The longest window searched, hours.
inline constexpr double kLongestWindowHours = 48;

// The window's boxes as the tab "Ректификация" labels them; the messages name
// the window by them.
inline constexpr const char* kRectWindowStartLabel = "Начало времени ректификации";
inline constexpr const char* kRectWindowEndLabel = "Конец времени ректификации";
// The window in the messages: "полями «Начало времени ректификации» и «Конец
// времени ректификации»".
std::string rect_window_fields();

// The message that refuses a window which gives no candidate (its end before its
// start), only one (shorter than a step) or is longer than two days; nothing when
// the window can be searched.
std::optional<std::string> rect_window_refusal(double start, double end);

// The candidate local times of a window: start + 0.03 k for k = 0, 1, ...,
// the end included when it lies on that grid.
std::vector<double> rect_candidate_times(double start, double end);

// The moment of a candidate: the typed local date at the candidate's local
// time, less the zone. The day moves back when the universal time falls below
// 0 h and forward when it passes 24 h.
struct CandidateMoment {
    double julian_day = 0;  // the moment itself
    double ut_hours = 0;    // its universal time of day, 0 <= ut < 24
};
// julian_day_0h is the Julian day of 0 h of the typed local date.
CandidateMoment rect_candidate_moment(double julian_day_0h, double local_hours, double zone_hours);

// The chart of a candidate moment into the session: the bodies, the Moon's
// latitude and the Placidus houses of that one moment, the Ascendant and MC,
// the Sun's house and the classical cusp rulers; chart_ut_hours set.
void rect_candidate_chart(Session& s, const CandidateMoment& m);

// The progressed chart of each event code that scores by one, computed once per
// search (the chart does not depend on the candidate); empty for the others.
using ProgressedCharts = std::array<std::optional<PointArray>, 33>;

// Scores the candidate chart in the session against every event code 1..32: the
// lots in both passes, the progressions of the codes with a chart in
// `progressed`, the directed arcs of the codes with an age. Adds to candidate_score.
void rect_score_event_codes(Session& s, const ProgressedCharts& progressed);

// The search itself, run by the natal driver in a rectification run: scores
// every candidate of the window into the candidate lists of the run state and
// appends the log lines of their points to variant.doc, candidate by candidate
// in the order of the window. Each event's progressed chart is computed once
// per run. The candidates are scored on threads of their own (as many as
// RectificationState::search_threads says) while the calling thread reports the
// progress through the platform. Leaves the birth chart of the driver as it
// found it (bodies, houses, working date). False when the user cancelled, or
// when every candidate scored alike above 0 (the events do not tell them apart,
// which a message says): the lists then stay empty and nothing is written.
bool rectification_candidate_search(Session& s);
