/*
 * Progresses a birth chart to a target date, then adds points to a candidate birth time for
 * progressed bodies close to natal cusps. The driver settles the hour and the middle of the birth
 * window, computes the chart or reuses the one in hand, may run the conjunction texts, and scores
 * last. Everything passes through Session: the body computation borrows natal slots, so its
 * results are copied to progressed_positions before the saved natal values return.
 */
#include "forecast/progressions/secondary_progression.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/arcs.h"
#include "chart/points.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "forecast/progressions/progressed_conjunctions.h"

namespace {

// The events whose date the rectification progresses to.
constexpr std::array<int, 14> kDatedEvents{1, 2, 3, 8, 9, 10, 15, 16, 17, 18, 25, 29, 31, 32};

// Compares without rounding, so a fractional code matches nothing and the cast to an array index
// in compute_progressed_chart loses nothing.
bool is_dated_event(double code) {
    return std::any_of(kDatedEvents.begin(), kDatedEvents.end(), [code](int c) { return c == code; });
}

// A progressed point within a degree of a cusp scores for the candidate birth
// time, when the event being scored is of the rule's kind.
struct ScoreRule {
    // Both bounds are excluded: 7 and 12 admit the whole codes 8 to 11, and -1e9 leaves the lower
    // side open.
    double event_above, event_below;  // life_event_code strictly between
    int point;                        // progressed point
    int cusp;                         // cusp of natal_cusps
    double points;
};

constexpr ScoreRule kRulesBeforeRegionReset[] = {
    {-1e9, 8, kMoon, 5, 0.52},
    {-1e9, 8, kMars, 1, 0.15},
    {-1e9, 8, kVenus, 1, 0.14},
    {-1e9, 8, kMoon, 1, 0.12},
    {-1e9, 8, kVenus, 10, 0.104},
};
constexpr ScoreRule kRulesAfterRegionReset[] = {
    {7, 12, kMoon, 5, 0.25},
    {14, 19, kMoon, 8, 0.28},
    {14, 19, kMoon, 12, 0.012},
    {14, 19, kMoon, 6, 0.06},
};

template <std::size_t N>
void apply(Session& s, const ScoreRule (&rules)[N], double code) {
    // Rules add up independently: for event 3, a Moon within a degree of both cusps 5 and 1 would
    // earn 0.52 + 0.12 = 0.64.
    for (const ScoreRule& r : rules) {
        if (!(code > r.event_above && code < r.event_below)) continue;
        // Measured the short way round: a Moon at 359.5 is 0.7 from a cusp at 0.2.
        if (short_separation(s.progressed_positions[r.point], s.natal_cusps[r.cusp]) < 1)
            s.rectification_run.candidate_score += r.points;
    }
}

void natal_slots_back(Session& s) {
    const auto& cs = s.chart_state;
    for (int k : {kSun, kMoon, kPluto}) s.natal_positions[k] = cs[saved_position_slot(k)].num();
    s.natal_positions[kChiron] = cs[saved_position_slot(kChiron)].num();
    for (int k = kNorthNode; k <= kProserpina; ++k) s.natal_positions[k] = cs[saved_position_slot(k)].num();
}

}  // namespace

void score_rules(Session& s, double event_code) {
    apply(s, kRulesBeforeRegionReset, event_code);
    s.region_code = 0;
    apply(s, kRulesAfterRegionReset, event_code);
}

void compute_progressed_chart(Session& s, double window_middle) {
    auto& cs = s.chart_state;
    // Only the rectification progresses to the date of the life event it scores;
    // a forecast keeps its own target whatever event was chosen last.
    if (s.forecast_mode == kForecastByDays && cs[kRunKind].num() == kRunKindRectification && is_dated_event(s.life_event_code)) {
        const auto& event = s.rectification.event_directed_positions[static_cast<int>(s.life_event_code)];
        // The event's date replaces the target in chart_state and stays there after return.
        cs[kTargetYear] = event[10];
        cs[kTargetMonth] = event[11];
        cs[kTargetDay] = event[12];
    }
    const double target = julian_day_from_date(s, cs[kTargetYear].num(), cs[kTargetMonth].num(), cs[kTargetDay].num(),
                                               s.forecast.forecast_hour);
    const double birth =
        julian_day_from_date(s, cs[kBirthYear].num(), cs[kBirthMonth].num(), cs[kBirthDay].num(), Var(window_middle));
    // A day for a year of 365 days.
    s.birth_year_or_jd = birth + (target - birth) / 365;
    // Takes the Julian day just stored in the session and leaves the date in work_year, work_month
    // and work_day, the last with a fraction.
    julian_day_to_date(s);
    s.ephemeris_call_mode[20] = 1954;
    // For a target in the birth month itself, a work_day of 13.98 against birth day 14 becomes
    // 14.98.
    if (cs[kTargetYear].num() == cs[kBirthYear].num() && cs[kTargetMonth].num() == cs[kBirthMonth].num() &&
        s.work_day < cs[kBirthDay].num())
        s.work_day += 1;

    // The fraction of the day becomes hours: 14.75 gives day 14 and hour 18.
    const double day = std::floor(s.work_day);
    const double hour = 24 * (s.work_day - day);
    compute_chart_bodies(s, julian_day_from_date(s, s.work_year, s.work_month, day, Var(hour)));

    // Sun, Moon and Pluto are read from the natal slots, so this copy must come before
    // natal_slots_back overwrites them.
    for (int k : {kSun, kMoon, kPluto}) s.progressed_positions[k] = s.natal_positions[k];
    for (int k = kMercury; k <= kNeptune; ++k) s.progressed_positions[k] = s.raw_planet_longitudes[k];
    natal_slots_back(s);
}

bool secondary_progression_driver(Session& s) {
    auto& cs = s.chart_state;
    Var& hour = s.forecast.forecast_hour;
    // The reference makes this default persist in the session, where compute_progressed_chart
    // reads it.
    if (hour == Var("")) hour = 12;
    const double window_start = s.natal.rectification_window_start, window_end = s.natal.rectification_window_end;
    // A window from 6 to 8 gives 7.
    const double window_middle = window_start + (window_end - window_start) / 2;
    if (!s.year_forecast()) s.work_hour = window_middle;

    bool texts = false;
    if (s.life_event_code == 25 || s.year_forecast() || cs[kProgressionStatus].num() != 99) {
        compute_progressed_chart(s, window_middle);
        texts = s.year_forecast() || (s.forecast_mode == kForecastByDays && s.time_known() &&
                                      cs[kRunKind].num() != kRunKindRectification);
        if (texts)
            progressed_inner_planets_conjunction_texts(s);
        else
            cs[kProgressionStatus] = 99;
    }
    score_rules(s, s.life_event_code);
    s.ephemeris_call_mode[17] = 1;
    // Covers Mercury to Neptune too, which natal_slots_back leaves out.
    for (int k = kSun; k <= kNeptune; ++k) s.natal_positions[k] = cs[saved_position_slot(k)].num();
    return texts;
}
