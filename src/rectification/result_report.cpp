#include "rectification/result_report.h"

#include <algorithm>
#include <cmath>

#include "astro/calendar.h"
#include "chart/arcs.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "form/sign_display.h"
#include "natal/birth/chart_passes.h"
#include "natal/tables/dignity.h"
#include "natal/report/handover.h"
#include "natal/birth/house_systems.h"
#include "natal/tables/sign_tables.h"
#include "rectification/directed_arcs.h"
#include "rectification/candidate_search.h"
#include "common/date_text.h"
#include "rectification/event_form.h"
#include "core/typed_birth.h"
#include "report/print_line.h"
#include "report/report_headers.h"
#include "report/report_channels.h"

namespace {

// Rows of the ranking the table looks at.
constexpr std::size_t kTableEntries = 20;

// The house list of the main window: each cusp's degree within its sign and
// the sign's name, one line a house.
void rectified_house_lines(Session& s) {
    std::string& caption = s.form.Label62.caption;
    caption.clear();
    for (int i = 1; i <= 12; ++i) {
        const double cusp = s.natal_cusps[i];
        caption += " " + std::to_string(i) + "-й дом    " + num::display(num::round_half_even(degrees_in_sign(cusp), 3)) +
                   " " + std::string(cusp_sign_names[static_cast<std::size_t>(std::clamp(sign_number(cusp), 1, 12))]) +
                   "\r\n";
    }
}

// The statuses the candidate passes may have raised are cleared before the
// report of the rectified chart, and its birth time counts as known. The Part
// of Fortune's dignity, which take_rectified_chart has just given the rectified
// chart, stays.
void reset_statuses(Session& s) {
    auto& n = s.natal;
    const double fortune_aphetic = s.aphetic_status[kPartOfFortune];
    const double fortune_accidental = n.accidental_dignity_score[kPartOfFortune];
    reset_natal_tallies(s);
    static_cast<DignityScores&>(n) = {};
    static_cast<ElementsAndPrinciples&>(n) = {};
    s.aphetic_status[kPartOfFortune] = fortune_aphetic;
    n.accidental_dignity_score[kPartOfFortune] = fortune_accidental;
    s.chart_state[kBirthTimeAccuracy] = kBirthTimeToTheMinute;
    s.birth_time_unknown = kBirthTimeKnown;
}

// The calendar date of a Julian day, by the calendar's own conversion on a
// scratch copy of the astronomy state.
struct CalendarDate {
    double day = 0, month = 0, year = 0;
};
CalendarDate date_of_julian_day(const Session& s, double julian_day) {
    AstroState scratch = static_cast<const AstroState&>(s);
    scratch.birth_year_or_jd = julian_day;
    julian_day_to_date(scratch, kRunKindRectification, s.forecast_mode);
    return {std::floor(scratch.work_day), scratch.work_month, scratch.work_year};
}

// Noon of the day of a candidate's universal time, away from either midnight:
// the rectified dates are taken from it (with the days its clock adds, as a
// time a rounding error short of 24 h is 0 h of the next day).
double noon_of_day(const RankedCandidate& c) { return c.julian_day - c.ut_hours / 24 + 0.5; }

// The local calendar date of a candidate's moment at its clock.
CalendarDate local_date_of(const Session& s, const RankedCandidate& c, const ClockTime& t) {
    return date_of_julian_day(s, noon_of_day(c) + t.local_day);
}

// The whole minutes of a time of day, cut from the exact time, into hour and
// minute; returns the days the time lies after its day 0. The candidate times
// lie on a grid of hundredths of an hour: a product a hair below the whole
// minute is that minute.
int cut_clock(double hours, int& hour, int& minute) {
    const double days = std::floor(hours / 24);
    long total = static_cast<long>(std::floor(60 * (hours - 24 * days) + 1e-7));
    int day = static_cast<int>(days);
    if (total >= 24 * 60) {
        total -= 24 * 60;
        ++day;
    }
    hour = static_cast<int>(total / 60);
    minute = static_cast<int>(total % 60);
    return day;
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
    ClockTime t;
    t.ut_day = cut_clock(ut_hours, t.ut_hour, t.minute);
    // The local clock from the exact time: a zone of 5 h 30 min moves the
    // minute as well as the hour.
    t.local_day = cut_clock(ut_hours + zone_hours, t.local_hour, t.local_minute);
    return t;
}

namespace {

// The chart of the rectified moment in place of the birth chart: its bodies,
// houses and angles, and what the natal run derives from that moment before
// the search (the universal-time date, Selena, Proserpina, the lunar day, the
// kept positions, the cusp rulers, the RAMC). Returns the aphetic base of its
// bodies' signs.
PointArray take_rectified_chart(Session& s, const RankedCandidate& best, const ClockTime& t) {
    // The call mode of the ephemeris stays the natal run's for its later stages.
    const double ephemeris_mode = s.ephemeris_call_mode[20];
    rect_candidate_chart(s, CandidateMoment{best.julian_day, best.ut_hours});
    s.ephemeris_call_mode[20] = ephemeris_mode;
    for (int h = 1; h <= 13; ++h) s.natal_cusps[h] = below_full_turn(s.natal_cusps[h]);
    s.natal_positions[0] = below_full_turn(s.natal_positions[0]);
    s.natal_positions[18] = below_full_turn(s.natal_positions[18]);
    // The aphetic base by the signs of the bodies, taken where the natal run
    // takes it, before Selena and Proserpina of its dignity step.
    aphetic_base_of_positions(s);
    const PointArray aphetic_base = s.aphetic_status;
    s.natal.birth_ut_julian_day = best.julian_day;
    s.natal.mc_from_ramc[10] = reduce_longitude(s.chart_state[kRamc].num());
    const CalendarDate ut_date = date_of_julian_day(s, noon_of_day(best) + t.ut_day);
    s.work_day = ut_date.day;
    s.work_month = ut_date.month;
    s.work_year = ut_date.year;
    s.birth_time_unknown = kBirthTimeKnown;
    natal_moment_points(s);
    natal_cusp_rulers(s);
    // The Part of Fortune's dignity, once, for the rectified chart (the arc
    // tests that use the Part of Fortune ran only for events with an age).
    const auto& ages = s.rectification.event_age_years;
    if (std::any_of(ages.begin() + 1, ages.begin() + 33, [](double age) { return age != 0; }))
        rect_part_of_fortune_dignity(s);
    return aphetic_base;
}

// doma.txt and d22.txt of the rectified chart; like the natal run's, they take
// the old files' places when the run is complete.
void hand_over_rectified_chart(Session& s, const CalendarDate& local_date, const ClockTime& t) {
    std::string doma;
    write_doma_cusps(doma, s.natal_cusps);
    stage_report_file(s, "doma.txt", doma);

    // The viewer's chart: the rectified bodies and clock; the local date moves
    // with a local time past midnight (the window's 24 h, say).
    for (int k = 1; k <= 20; ++k) s.house_work[k] = s.natal_positions[k];
    s.house_work[kHandoverMinute] = t.local_minute;
    s.house_work[kHandoverHour] = t.local_hour;
    s.house_work[37] = 0;
    s.house_work[34] = local_date.day;
    s.house_work[35] = local_date.month;
    s.house_work[36] = local_date.year;
    write_chart_handover(s);
}

}  // namespace

bool rect_result_report(Session& s) {
    RectificationRunState& r = s.rectification_run;
    const std::vector<RankedCandidate> ranked = rect_rank_candidates(r);
    // The ranked scores are taken out of the lists.
    std::fill(r.candidate_scores.begin(), r.candidate_scores.end(), 0.0);
    r.rectification_candidate_scores.fill(0);
    if (ranked.empty()) {
        s.platform.message_box("Время рождения не уточнено: ни одно время в пределах, заданных " +
                                   rect_window_fields() + ", не набрало баллов. Проверьте даты событий и эти поля.",
                               "Vortanel");
        return false;
    }

    auto& cs = s.chart_state;
    const double zone = s.zone_offset_with_dst;
    // In a window longer than a day the same clock time comes twice: each row
    // then shows its date.
    const bool rows_show_date = s.natal.rectification_window_end - s.natal.rectification_window_start > 24;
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
            .number(t.local_minute);
        if (rows_show_date) {
            const CalendarDate d = local_date_of(s, c, t);
            row.text("мин. " + short_date_text(d.day, d.month) + "      ");
        } else {
            row.text("мин.      ");
        }
        row.number(t.ut_hour)
            .text(" час")
            .number(t.minute)
            .text(" мин.");
        append_report_line(s, "resultat.doc", row.str());
    }
    s.platform.show_text_file("resultat.doc");

    // The best candidate gives the rectified time and the chart of the report.
    const RankedCandidate& best = ranked.front();
    const ClockTime t = rect_clock_time(best.ut_hours, zone);
    const CalendarDate typed{cs[kBirthDay].num(), cs[kBirthMonth].num(), cs[kBirthYear].num()};
    const CalendarDate local_date = local_date_of(s, best, t);
    s.chart_state[kRectifiedMinute] = t.local_minute;
    append_report_line(s, "0.doc", "");
    PrintLine rectified("  Отректифицированное время  ");
    rectified.number(t.local_hour).text(" час ").number(t.local_minute).text(" мин.");
    // A time past midnight (or before it) belongs to another day than the typed one.
    const bool another_day =
        local_date.day != typed.day || local_date.month != typed.month || local_date.year != typed.year;
    if (another_day) rectified.text(" " + short_date_text(local_date.day, local_date.month, local_date.year));
    append_report_line(s, "0.doc", rectified.str());

    const PointArray aphetic_base = take_rectified_chart(s, best, t);
    hand_over_rectified_chart(s, local_date, t);
    // The rectified moment is the chart's birth from here on: the report's
    // birth line and weekday, and what later calculations take from the birth.
    // The weekday's bonus to the profession significance, given for the typed
    // date, goes with the rectified one.
    if (const int from = birth_weekday_planet(typed.year, typed.month, typed.day),
        to = birth_weekday_planet(local_date.year, local_date.month, local_date.day);
        from != to) {
        if (from) s.profession_significance[from] -= 0.2;
        if (to) s.profession_significance[to] += 0.2;
    }
    cs[kBirthDay] = local_date.day;
    cs[kBirthMonth] = local_date.month;
    cs[kBirthYear] = local_date.year;
    cs[kBirthHour] = t.local_hour;
    cs[kBirthMinute] = t.local_minute;

    rectified_house_lines(s);
    reset_statuses(s);
    // The statuses of the rectified chart start where those of any natal run
    // start: the aphetic ones from the sign table and the Moon's phase, the
    // accidental dignities from the retrograde flags.
    for (int k = 1; k <= 16; ++k) s.aphetic_status[k] = aphetic_base[k];
    lunar_day_aphetic_status(s);
    retrograde_dignity_steps(s);
    return true;
}

void show_rectified_moment(Session& s) {
    Formmain& f = s.form;
    const auto& cs = s.chart_state;
    // The birthday and time of the year forecast.
    f.solday.set_text(cs[kBirthDay].str());
    f.solmon.set_text(cs[kBirthMonth].str());
    f.Text22.set_text(cs[kBirthHour].str());
    f.Text21.set_text(cs[kBirthMinute].str());
    // The first person of "Графика": the next calculation takes the moment as
    // its working date and time (core/entry_values.h).
    f.Text45.set_text(cs[kBirthYear].str());
    f.Text44.set_text(cs[kBirthMonth].str());
    f.Text43.set_text(cs[kBirthDay].str());
    f.Text42.set_text(cs[kBirthHour].str());
    f.Text41.set_text(cs[kBirthMinute].str());
}

namespace {

// "08:25", "16:03": a time of day as the other messages write it.
std::string clock_time(double hour, double minute) {
    const auto two_digits = [](double part) { return (part >= 0 && part < 10 ? "0" : "") + num::display(part); };
    return two_digits(hour) + ":" + two_digits(minute);
}

}  // namespace

std::string held_result_note(const Session& s) {
    const auto& cs = s.chart_state;
    const TypedBirth typed = typed_birth(s);
    const double day = cs[kBirthDay].num(), month = cs[kBirthMonth].num(), year = cs[kBirthYear].num();
    const std::string time = clock_time(cs[kBirthHour].num(), cs[kBirthMinute].num());
    // The date too where the rectified moment lies on another day than the one typed.
    const std::string shown = day != typed.day || month != typed.month || year != typed.year
                                  ? "на уточненные дату и время рождения " + short_date_text(day, month, year) + ", " + time
                                  : "на уточненное время рождения " + time;
    const std::string typed_time = typed.time_known
                                       ? "на время " + clock_time(typed.hour, typed.minute) + ", указанное"
                                       : "без времени рождения, как указано";
    return "Показан гороскоп " + shown + ". Чтобы рассчитать гороскоп " + typed_time +
           " на вкладке «Личный», введите заново значение любого поля с данными рождения и нажмите «Рассчитать».";
}

void hold_rectified_result(Session& s) {
    // The events entered from now on start from the rectified chart.
    keep_event_natal_base(s);
    // The run took the events for the birth the boxes stated at its start; a
    // box the natal run filled in itself (an empty minute box given "0", say)
    // states the same birth now.
    if (s.rectification.events_birth) s.rectification.events_birth = typed_birth(s);
}
