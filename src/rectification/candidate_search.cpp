#include "rectification/candidate_search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "astro/house_of_longitude.h"
#include "core/chart_calls.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "forecast/progressions/secondary_progression.h"
#include "rectification/candidate_bonus.h"
#include "rectification/candidate_lots.h"
#include "rectification/directed_arcs.h"
#include "report/report_channels.h"

namespace {

// Candidates closer than this to the window's end count as lying on it.
constexpr double kGridTolerance = 1e-7;

// The events whose progressed chart scores a candidate, and whether the record
// asks for a month (else a day) to be known.
struct ProgressedEvent {
    int code;
    bool needs_day;
};
constexpr ProgressedEvent kProgressedEvents[] = {{1, false}, {15, false}, {16, false}, {17, false}, {18, false}, {25, true}};

// What the search changes of the driver's birth chart, put back when it ends.
struct BirthChart {
    Session& s;
    AstroState kept;
    std::array<double, 21> ephemeris_call_mode;
    double life_event_code, forecast_mode, work_hour;
    explicit BirthChart(Session& session)
        : s(session),
          kept(static_cast<const AstroState&>(session)),
          ephemeris_call_mode(session.ephemeris_call_mode),
          life_event_code(session.life_event_code),
          forecast_mode(session.forecast_mode),
          work_hour(session.work_hour) {}
    ~BirthChart() {
        static_cast<AstroState&>(s) = kept;
        s.ephemeris_call_mode = ephemeris_call_mode;
        s.life_event_code = life_event_code;
        s.forecast_mode = forecast_mode;
        s.work_hour = work_hour;
    }
};

}  // namespace

std::string rect_window_fields() {
    return std::string("полями «") + kRectWindowStartLabel + "» и «" + kRectWindowEndLabel + "»";
}

std::optional<std::string> rect_window_refusal(double start, double end) {
    const std::string start_box = std::string("«") + kRectWindowStartLabel + "»";
    const std::string end_box = std::string("«") + kRectWindowEndLabel + "»";
    if (end < start)
        return "Время в поле " + end_box + " раньше времени в поле " + start_box +
               " (вкладка «Ректификация»). Исправьте время и нажмите «Ок» снова.";
    const std::string between = "Между временем в поле " + start_box + " и временем в поле " + end_box;
    if (end - start > kLongestWindowHours)
        return between + " больше 48 часов. Сократите этот промежуток и нажмите «Ок» снова.";
    // One candidate alone would be "rectified" to itself, whatever the events say.
    if (end - start < kCandidateStepHours - kGridTolerance)
        return between +
               " меньше одного шага поиска (0,03 часа, около двух минут): сравнивать нечего. "
               "Увеличьте промежуток между ними и нажмите «Ок» снова.";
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

void rect_score_event_codes(Session& s, const ProgressedCharts& progressed) {
    RectificationRunState& r = s.rectification_run;
    const RectificationState& rec = s.rectification;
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
        if (rec.event_age_years[code] != 0) rect_score_directed_arcs(s);
    }
}

namespace {

// What every candidate of one search shares: computed once before the candidates.
struct SearchPlan {
    ProgressedCharts progressed{};
    double julian_day_0h = 0, zone = 0, window_hours = 0, birth_year = 0;
};

// One scored candidate: its slot's values and the log lines its points wrote.
struct CandidateResult {
    double score = 0, ut = 0, asc = 0, jd = 0;
    std::string log;
};

// Scores the candidate at `local` hours on a session of its own. Everything it
// reads is set here or was set before the search began, so a candidate scores
// alike whichever candidates the session scored before it.
void score_candidate(Session& s, const SearchPlan& plan, double local, CandidateResult& out) {
    RectificationRunState& r = s.rectification_run;
    const CandidateMoment m = rect_candidate_moment(plan.julian_day_0h, local, plan.zone);
    rect_candidate_chart(s, m);
    r.candidate_score = 0;
    r.variant_log.clear();
    if (plan.birth_year > 1900)
        r.candidate_score += rect_saturn_bonus(plan.birth_year, r.person_age_years, s.natal_positions[7],
                                               s.natal_cusps[5], s.natal_cusps[6], plan.window_hours);
    rect_score_event_codes(s, plan.progressed);
    out.score = r.candidate_score;
    out.ut = m.ut_hours;
    out.asc = s.natal_cusps[1];
    out.jd = m.julian_day;
    out.log = std::move(r.variant_log);
    r.variant_log.clear();
}

// A session for one thread of the search: the calculation as the search found
// it (the person and the window's run variables included) and the life events.
std::unique_ptr<Session> worker_session(Session& s) {
    auto w = std::make_unique<Session>(s.platform, s.work_dir);
    static_cast<CalculationState&>(*w) = static_cast<const CalculationState&>(s);
    w->rectification = s.rectification;
    return w;
}

// Scores every candidate over `threads` threads while the calling thread reports
// the progress. False when the user cancelled; the results are then incomplete.
bool score_candidates(Session& s, const SearchPlan& plan, const std::vector<double>& times,
                      std::vector<CandidateResult>& results, unsigned threads) {
    const std::size_t n = times.size();
    threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(n)));
    std::vector<std::unique_ptr<Session>> sessions;
    for (unsigned k = 0; k < threads; ++k) sessions.push_back(worker_session(s));

    std::mutex m;
    std::condition_variable changed;
    std::size_t done = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    auto work = [&](Session& w) {
        try {
            while (!stop) {
                const std::size_t k = next++;
                if (k >= n) break;
                score_candidate(w, plan, times[k], results[k]);
                std::lock_guard<std::mutex> lock(m);
                ++done;
                changed.notify_one();
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(m);
            if (!failure) failure = std::current_exception();
            stop = true;
            changed.notify_one();
        }
    };
    std::vector<std::thread> pool;
    bool go_on = s.platform.progress(0, static_cast<int>(n));
    if (go_on)
        for (auto& w : sessions) pool.emplace_back(work, std::ref(*w));
    std::size_t reported = 0;
    while (go_on) {
        std::unique_lock<std::mutex> lock(m);
        changed.wait(lock, [&] { return done != reported || failure; });
        if (failure) break;
        reported = done;
        lock.unlock();
        // The last report is asked too: a cancel at the very end still cancels.
        go_on = s.platform.progress(static_cast<int>(reported), static_cast<int>(n));
        if (reported == n) break;
    }
    stop = true;
    for (std::thread& t : pool) t.join();
    if (failure) {
        s.platform.progress(static_cast<int>(n), static_cast<int>(n));
        std::rethrow_exception(failure);
    }
    return go_on;
}

}  // namespace

bool rectification_candidate_search(Session& s) {
    RectificationRunState& r = s.rectification_run;
    const RectificationState& rec = s.rectification;
    const double start = s.natal.rectification_window_start, end = s.natal.rectification_window_end;
    const std::vector<double> times = rect_candidate_times(start, end);
    r.candidate_scores.clear();
    r.candidate_ut.clear();
    r.candidate_asc.clear();
    r.candidate_jd.clear();
    if (times.empty()) return true;

    BirthChart birth{s};
    const auto& cs = s.chart_state;
    const double birth_year = cs[kBirthYear].num(), birth_month = cs[kBirthMonth].num();
    const double birth_day = cs[kBirthDay].num();
    const DateTime today = s.platform.now();
    r.person_age_years = rect_person_age(today.year, today.month, birth_year, birth_month, birth_day);

    // The progressed chart of each event does not depend on the candidate: it is
    // computed once, for the birth at the window's middle.
    SearchPlan plan;
    s.forecast_mode = kForecastByDays;
    const double middle = start + (end - start) / 2;
    for (const ProgressedEvent& e : kProgressedEvents) {
        const auto& record = rec.event_directed_positions[e.code];
        if (!((e.needs_day ? record[12] : record[11]) > 0)) continue;
        s.life_event_code = e.code;
        s.work_hour = middle;
        compute_progressed_chart(s, middle);
        plan.progressed[e.code] = s.progressed_positions;
    }
    static_cast<AstroState&>(s) = birth.kept;

    plan.julian_day_0h = julian_day_from_date(s, birth_year, birth_month, birth_day, Var(0.0));
    plan.zone = s.zone_offset_with_dst;
    plan.window_hours = end - start;
    plan.birth_year = birth_year;

    std::vector<CandidateResult> results(times.size());
    const unsigned threads = rec.search_threads ? rec.search_threads : std::max(1u, std::thread::hardware_concurrency());
    if (!score_candidates(s, plan, times, results, threads)) return false;
    // A best time among equals would be the window's first candidate, chosen by
    // nothing the events say.
    const double first = results.front().score;
    if (first > 0 && std::all_of(results.begin(), results.end(),
                                 [first](const CandidateResult& c) { return c.score == first; })) {
        s.platform.message_box("Время рождения не уточнено: все времена в пределах, заданных " + rect_window_fields() +
                                   ", набрали одинаковые баллы. Введенные события не отличают одно время рождения "
                                   "от другого. Добавьте события с точными датами или измените эти поля.",
                               "Vortanel");
        return false;
    }

    // Joined in the order of the window, whichever thread scored a candidate.
    std::string log;
    for (CandidateResult& c : results) {
        r.candidate_scores.push_back(c.score);
        r.candidate_ut.push_back(c.ut);
        r.candidate_asc.push_back(c.asc);
        r.candidate_jd.push_back(c.jd);
        log += c.log;
    }
    append_report_text(s, "variant.doc", log);
    // As after a search on one thread, the running score is the last candidate's.
    r.candidate_score = results.back().score;
    return true;
}
