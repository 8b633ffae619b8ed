#include "forecast/progressions/progressed_conjunctions.h"

#include "chart/arcs.h"
#include "common/numbers.h"
#include "common/text.h"
#include "report/report_channels.h"

namespace {

bool day_forecast(const Session& s) { return s.forecast_mode == kForecastByDays; }
bool time_unknown(const Session& s) { return s.birth_time_unknown == kBirthTimeUnknown; }

// One pass: a progressed body against natal points first..last_point.
struct Pass {
    int body;
    int last_point;
    double start_orb;
    // The orb the pass changes to, and when it does.
    double changed_orb;
    bool (*orb_changes)(const Session&);
    // A natal point the pass steps over.
    bool (*skips)(const Session&, int k);
    const ConjunctionRows& (*rows)();
};

bool narrowed_in_day_forecast(const Session& s) { return day_forecast(s); }
bool sun_orb_narrowed(const Session& s) { return day_forecast(s) || time_unknown(s); }
// With the birth time unknown the natal Moon is no point to meet.
bool sun_skips(const Session& s, int k) { return k == kMoon && time_unknown(s); }
// Progressed Mars keeps the wide orb in the forecast by days while it is more than
// a degree away from natal Mars.
bool mars_orb_narrowed(const Session& s) {
    return day_forecast(s) && !(s.forecast.progression.progressed_mars_arc > 1);
}

constexpr Pass kSunPass{kSun, kPluto, 1, 0.2, sun_orb_narrowed, sun_skips, progressed_sun_rows};
constexpr Pass kMoonPass{kMoon, kNeptune, 0.5, 0.2, narrowed_in_day_forecast, nullptr, progressed_moon_rows};
constexpr Pass kMercuryPass{kMercury, kPluto, 1, 0.2, narrowed_in_day_forecast, nullptr, progressed_mercury_rows};
constexpr Pass kVenusPass{kVenus, kNeptune, 0.5, 0.3, narrowed_in_day_forecast, nullptr, progressed_venus_rows};
constexpr Pass kMarsPass{kMars, kMC, 1, 0.3, mars_orb_narrowed, nullptr, progressed_mars_rows};
constexpr Pass kJupiterPass{kJupiter, kPluto, 1, 0.1, narrowed_in_day_forecast, nullptr, progressed_jupiter_rows};
constexpr Pass kSaturnPass{kSaturn, kJupiter, 1, 0.1, narrowed_in_day_forecast, nullptr, progressed_saturn_rows};

void run_pass(Session& s, const Pass& pass) {
    ProgressionState& p = s.forecast.progression;
    p.pass_first_point = s.birth_time_accuracy() == kBirthTimeToTheMinute ? 0 : 1;
    // The orb of a pass is the same for every point it reaches.
    p.current_orb = pass.orb_changes(s) ? pass.changed_orb : pass.start_orb;
    const double body = s.progressed_positions[pass.body];
    ProgressedCtx ctx{s};
    for (int k = static_cast<int>(p.pass_first_point); k <= pass.last_point; ++k) {
        s.current_point_index = k;
        double separation = short_separation(s.natal_positions[k], body);
        if (pass.skips && pass.skips(s, k)) continue;
        // Two decimals above one degree: 1.003 counts as 1.00, a hit with the orb 1.
        if (separation > 1) separation = num::round_half_even(separation, 2);
        p.current_separation = separation;
        if (separation > p.current_orb) continue;
        rules::run(pass.rows(), s, ctx);
    }
}

}  // namespace

double natal_point_under_test(const ProgressedCtx& c) { return c.s.current_point_index; }

void report_progression_header(Session& s) {
    report_append_statist_solar(s);
    Label& label = s.form.Label69;
    // The separation rounded as the separations above 1 are, set apart from a
    // header that does not end in a blank.
    label.caption += s.current_text.str();
    text::append_apart(label.caption, num::display_rounded(s.forecast.progression.current_separation, 2));
}

void progressed_inner_planets_conjunction_texts(Session& s) {
    if (s.chart_state[kRunKind].num() != kRunKindRectification) {
        s.form.Label69.caption.clear();
        run_pass(s, kSunPass);
        if (!time_unknown(s) && day_forecast(s)) run_pass(s, kMoonPass);
        run_pass(s, kMercuryPass);
        progressed_outer_planets_conjunction_texts(s);
        run_pass(s, kVenusPass);
    }
    const auto& cs = s.chart_state;
    s.work_year = cs[kBirthYear].num();
    s.work_month = cs[kBirthMonth].num();
    s.work_day = cs[kBirthDay].num();
}

void progressed_outer_planets_conjunction_texts(Session& s) {
    s.forecast.progression.progressed_mars_arc = short_separation(s.progressed_positions[kMars], s.natal_positions[kMars]);
    run_pass(s, kMarsPass);
    run_pass(s, kJupiterPass);
    run_pass(s, kSaturnPass);
}
