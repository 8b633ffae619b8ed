#include "rectification/candidate_search.h"

#include <array>
#include <cmath>

#include "astro/house_of_longitude.h"
#include "core/chart_calls.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "forecast/secondary_progression.h"
#include "rectification/arc_tests.h"
#include "rectification/candidate_bonus.h"
#include "rectification/candidate_lots.h"

namespace {

// Candidates closer than this to the window's end count as lying on it.
constexpr double kGridTolerance = 1e-7;

// The events whose progressed chart scores a candidate, and whether the record
// asks for a month (else a day) to be known.
struct ProgressedEvent {
    int code;
    bool needs_day;
};
constexpr ProgressedEvent kProgressedEvents[] = {{1, false},  {15, false}, {16, false},
                                                 {17, false}, {18, false}, {25, true}};

// What the search changes of the driver's birth chart, put back when it ends.
struct BirthChart {
    Session& s;
    AstroState kept;
    double life_event_code, forecast_mode, work_hour;
    Var progression_status;
    explicit BirthChart(Session& session)
        : s(session),
          kept(static_cast<const AstroState&>(session)),
          life_event_code(session.life_event_code),
          forecast_mode(session.forecast_mode),
          work_hour(session.work_hour),
          progression_status(session.chart_state[kProgressionStatus]) {}
    ~BirthChart() {
        static_cast<AstroState&>(s) = kept;
        s.life_event_code = life_event_code;
        s.forecast_mode = forecast_mode;
        s.work_hour = work_hour;
        s.chart_state[kProgressionStatus] = progression_status;
    }
};

}  // namespace

std::optional<std::string> rect_window_refusal(double start, double end) {
    if (end < start)
        return std::string("Окно поиска пусто: его конец раньше начала. Исправьте время в полях окна.");
    if (end - start > kLongestWindowHours)
        return std::string("Окно поиска длиннее 48 часов. Сократите его и нажмите \"Ок\" снова.");
    return std::nullopt;
}

std::vector<double> rect_candidate_times(double start, double end) {
    std::vector<double> times;
    if (end < start) return times;
    const long count = static_cast<long>(std::floor((end - start) / kCandidateStepHours + kGridTolerance)) + 1;
    times.reserve(static_cast<std::size_t>(count));
    for (long k = 0; k < count; ++k) times.push_back(start + kCandidateStepHours * static_cast<double>(k));
    return times;
}

CandidateMoment rect_candidate_moment(double julian_day_0h, double local_hours, double zone_hours) {
    const double ut = local_hours - zone_hours;
    CandidateMoment m;
    m.julian_day = julian_day_0h + ut / 24;
    m.ut_hours = ut - 24 * std::floor(ut / 24);
    return m;
}

void rect_candidate_chart(Session& s, const CandidateMoment& m) {
    s.chart_ut_hours = m.ut_hours;
    // The houses and every body of one and the same moment; the latitudes are
    // written for a chart of its own moment.
    s.ephemeris_call_mode[20] = 0;
    placidus_house_cusps(s, m.ut_hours, s.natal.birth_longitude, s.mainwin.birth_latitude, m.julian_day);
    for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = s.house_work[h];
    s.natal_cusps[13] = s.natal_cusps[1];
    compute_chart_bodies(s, m.julian_day);
    for (int k = 3; k <= 9; ++k) s.natal_positions[k] = s.raw_planet_longitudes[k];
    s.natal_positions[0] = s.natal_cusps[1];
    s.natal_positions[18] = s.natal_cusps[10];
    s.rectification_run.candidate_sun_house = house_of_longitude(s.natal_cusps, s.natal_positions[1]);
    rect_candidate_rulers(s);
}

void rectification_candidate_search(Session& s) {
    RectificationRunState& r = s.rectification_run;
    const RectificationState& rec = s.rectification;
    const double start = s.natal.rectification_window_start, end = s.natal.rectification_window_end;
    const std::vector<double> times = rect_candidate_times(start, end);
    r.candidate_scores.clear();
    r.candidate_ut.clear();
    r.candidate_asc.clear();
    r.candidate_jd.clear();
    if (times.empty()) return;

    BirthChart birth{s};
    const auto& cs = s.chart_state;
    const double birth_year = cs[kBirthYear].num(), birth_month = cs[kBirthMonth].num();
    const double birth_day = cs[kBirthDay].num();
    const DateTime today = s.platform.now();
    r.person_age_years = rect_person_age(today.year, today.month, birth_year, birth_month, birth_day);

    // The progressed chart of each event does not depend on the candidate: it is
    // computed once, for the birth at the window's middle.
    s.forecast_mode = 0;
    std::array<std::optional<PointArray>, 33> progressed{};
    const double middle = start + (end - start) / 2;
    for (const ProgressedEvent& e : kProgressedEvents) {
        const auto& record = rec.event_directed_positions[e.code];
        if (!((e.needs_day ? record[12] : record[11]) > 0)) continue;
        s.life_event_code = e.code;
        s.work_hour = middle;
        compute_progressed_chart(s, middle);
        progressed[e.code] = s.progressed_positions;
    }
    static_cast<AstroState&>(s) = birth.kept;

    const double julian_day_0h = julian_day_from_date(s, birth_year, birth_month, birth_day, Var(0.0));
    const double zone = s.zone_offset_with_dst;
    const double window_hours = end - start;
    for (double local : times) {
        const CandidateMoment m = rect_candidate_moment(julian_day_0h, local, zone);
        rect_candidate_chart(s, m);
        r.candidate_score = 0;
        if (birth_year > 1900)
            r.candidate_score += rect_saturn_bonus(birth_year, r.person_age_years, s.natal_positions[7],
                                                   s.natal_cusps[5], s.natal_cusps[6], window_hours);
        for (int code = 1; code <= 32; ++code) {
            s.life_event_code = code;
            r.rectification_pass = 92;
            rect_score_lots(s);
            r.rectification_pass = 0;
            rect_score_lots(s);
            if (progressed[code]) {
                s.progressed_positions = *progressed[code];
                score_rules(s, code);
            }
            if (rec.event_age_years[code] != 0) rect_arc_tests(s);
        }
        r.candidate_scores.push_back(r.candidate_score);
        r.candidate_ut.push_back(m.ut_hours);
        r.candidate_asc.push_back(s.natal_cusps[1]);
        r.candidate_jd.push_back(m.julian_day);
    }
}
