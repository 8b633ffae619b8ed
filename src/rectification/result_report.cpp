#include "rectification/result_report.h"

#include <algorithm>
#include <cmath>

#include "chart/signs.h"
#include "common/numbers.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "mainwin/sign_display.h"
#include "rectification/candidate_search.h"
#include "report/print_line.h"
#include "report/report_channels.h"

namespace {

// Slot of chart_state that keeps the rectified minute.
constexpr int kRectifiedMinute = 97;
// Rows of the ranking the table looks at.
constexpr std::size_t kTableEntries = 20;

int local_hour_of(int ut_hour, double zone) {
    double h = ut_hour + zone;
    if (h >= 24) h -= 24;
    if (h < 0) h += 24;
    return static_cast<int>(std::floor(h));
}

}  // namespace

std::vector<RankedCandidate> rect_rank_candidates(const RectificationRunState& r) {
    std::vector<RankedCandidate> ranked;
    for (std::size_t k = 0; k < r.candidate_scores.size(); ++k) {
        if (!(r.candidate_scores[k] > 0)) continue;
        ranked.push_back({r.candidate_scores[k], r.candidate_asc[k], r.candidate_ut[k], r.candidate_jd[k]});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedCandidate& a, const RankedCandidate& b) { return a.score > b.score; });
    return ranked;
}

std::vector<std::size_t> rect_result_rows(const std::vector<RankedCandidate>& ranked) {
    std::vector<std::size_t> rows;
    if (ranked.empty()) return rows;
    rows.push_back(0);
    for (std::size_t i = 1; i < std::min(ranked.size(), kTableEntries); ++i) {
        if (std::abs(ranked[i - 1].ascendant - ranked[i].ascendant) > 0.1 && ranked[i].score >= ranked[i - 1].score)
            rows.push_back(i);
    }
    return rows;
}

ClockTime rect_clock_time(double ut_hours, double zone_hours) {
    if (ut_hours >= 24) ut_hours -= 24;
    if (ut_hours < 0) ut_hours += 24;
    ClockTime t;
    t.ut_hour = static_cast<int>(std::floor(ut_hours));
    // The candidate times lie on a grid of hundredths of an hour: a product a
    // hair below the whole minute is that minute.
    t.minute = static_cast<int>(std::floor(60 * (ut_hours - t.ut_hour) + 1e-7));
    if (t.minute == 60) {
        t.minute = 0;
        t.ut_hour = (t.ut_hour + 1) % 24;
    }
    t.local_hour = local_hour_of(t.ut_hour, zone_hours);
    return t;
}

bool rect_result_report(Session& s) {
    RectificationRunState& r = s.rectification_run;
    const std::vector<RankedCandidate> ranked = rect_rank_candidates(r);
    // The ranked scores are taken out of the lists.
    std::fill(r.candidate_scores.begin(), r.candidate_scores.end(), 0.0);
    r.rectification_candidate_scores.fill(0);
    if (ranked.empty()) {
        s.platform.message_box(
            "Ни одно время окна не набрало баллов: время рождения не уточнено. Проверьте даты событий и окно поиска.",
            "Vortanel");
        return false;
    }

    const auto& cs = s.chart_state;
    const double zone = s.zone_offset_with_dst;
    append_report_line(s, "resultat.doc", "Ректификация:");
    append_report_line(s, "resultat.doc",
                       PrintLine(s.person_name)
                           .text("   ")
                           .number(cs[kBirthDay].num())
                           .number(cs[kBirthMonth].num())
                           .number(cs[kBirthYear].num())
                           .str());
    append_report_line(s, "resultat.doc", " АСЦЕНДЕНТ       БАЛЛЫ   МЕСТНОЕ BPEMЯ   BPEMЯ по Гринвичу");
    for (std::size_t i : rect_result_rows(ranked)) {
        const RankedCandidate& c = ranked[i];
        const ClockTime t = rect_clock_time(c.ut_hours, zone);
        const int sign = sign_number(c.ascendant);
        PrintLine row;
        row.number(num::round_half_even(c.ascendant - 30 * (sign - 1), 2))
            .text("гр. ")
            .text(cusp_sign_names[static_cast<std::size_t>(std::clamp(sign, 1, 12))])
            .text(" ")
            .number(c.score)
            .text("       ")
            .number(t.local_hour)
            .text(" час")
            .number(t.minute)
            .text("мин.      ")
            .number(t.ut_hour)
            .text(" час")
            .number(t.minute)
            .text(" мин.");
        append_report_line(s, "resultat.doc", row.str());
    }
    s.platform.show_text_file("resultat.doc");

    // The best candidate gives the rectified time and the chart of the report.
    const RankedCandidate& best = ranked.front();
    const ClockTime t = rect_clock_time(best.ut_hours, zone);
    s.chart_state[kRectifiedMinute] = t.minute;
    append_report_line(s, "0.doc", "");
    append_report_line(s, "0.doc",
                       PrintLine("  Отректифицированное время  ")
                           .number(t.local_hour)
                           .text(" час ")
                           .number(t.minute)
                           .text(" мин.")
                           .str());
    rect_candidate_chart(s, CandidateMoment{best.julian_day, best.ut_hours});
    // The later stages of the natal run read the bodies from the kept birth
    // positions: they are those of the rectified moment now.
    for (int k = 1; k <= 16; ++k)
        if (k != 15) s.chart_state[saved_position_slot(k)] = s.natal_positions[k];
    s.birth_time_unknown = 0;
    return true;
}
