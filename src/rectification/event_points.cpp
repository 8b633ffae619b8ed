/*
 * Turns a near contact between a lot and a promissor into points for the candidate birth time
 * being tested. Each rect_points_ function hands its table to run_points, which wraps the session
 * in a PointsContext, drops lots outside the orb and passes the rest to the rule runner. The rows
 * read the lot label, the promissor index and the stored cusp rulers, so these must be set before
 * the call. The results stay in the session: candidate_score grows, and variant_log gains a line
 * with the candidate's time, Ascendant and score.
 */
#include "rectification/event_points.h"

#include <initializer_list>
#include <string_view>

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "report/rule_runner.h"

namespace {

// The points tables speak of the lot under test, not of the session's chart
// texts, so they run on a context of their own.
struct PointsContext {
    Session& s;
    // Must be the rectification_run of the same s, as run_points builds it: log_line passes on
    // only s, and the line has to show the score raised through r.
    RectificationRunState& r;
};
using Row = rules::Row<PointsContext>;
using Case = rules::Case<PointsContext>;
using Table = rules::Table<PointsContext>;

int prom(const PointsContext& c) { return c.r.promissor_index; }
// Labels are compared byte for byte, so a label here must match the lot's literal exactly, down to
// look-alike Latin and Cyrillic letters.
bool label_is(const PointsContext& c, std::string_view label) { return c.r.lot_label == label; }
bool label_in(const PointsContext& c, std::initializer_list<std::string_view> labels) {
    for (std::string_view l : labels)
        if (c.r.lot_label == l) return true;
    return false;
}
// Strict: with an orb of 1 a separation of 0.99 counts and one of exactly 1 does not.
bool within_orb(const PointsContext& c) { return c.r.lot_separation < c.r.current_orb; }
// Only the marriage table selects its case by this value: 92 opens the long list, 0 the single row
// for P3-P5. The travel and children tables test the pass in .enter instead, and the illness table
// does not look at it.
double pass_of(const PointsContext& c) { return c.r.rectification_pass; }

double& score_of(PointsContext& c) { return c.r.candidate_score; }
// All rows add to the same field, so rows that hold together sum up rather than replace one
// another.
constexpr rules::Score<PointsContext> points(double amount) { return {"candidate_score", &score_of, amount}; }
void log_line(PointsContext& c) { rect_log_variant_line(c.s); }

// clang-format off
const Table kMarriagePoints{"rect_points_marriage", &pass_of, {
    {.value = 92, .enter = within_orb, .rows = {
        {.id = "1", .when = [](const PointsContext& c) {
             // Overlaps with row 2 on purpose of the sum: "Cвидания" earns 2 here and, with
             // promissor 4, 1 more there, 3 in all.
             return label_in(c, {"Жлюбви", "P5-P9", "Cвидания", "P6-P10", "P9 - P10", "Любви+-", "P5-P10", "DЖрбр2"}) ||
                    (label_is(c, "N:Сол-A7") && prom(c) < 9);
         }, .score = points(2), .then = log_line},
        {.id = "2", .when = [](const PointsContext& c) { return label_is(c, "Cвидания") && prom(c) == 4; },
         .score = points(1), .then = log_line},
        {.id = "3", .when = [](const PointsContext& c) {
             // P2-P8 earns nothing with promissor 8, just as P2-P9 in row 4 earns nothing with
             // promissor 9.
             return label_is(c, "ЖбрI") || (label_is(c, "P2-P8") && prom(c) != 8);
         }, .score = points(1), .then = log_line},
        {.id = "4", .when = [](const PointsContext& c) {
             return label_is(c, "СвадьбыD") || (label_is(c, "P2-P9") && prom(c) != 9);
         }, .score = points(4), .then = log_line},
        {.id = "5", .when = [](const PointsContext& c) {
             // The base for rows 5a to 5d, which add to these 3 points. Their labels, P1-P9 and
             // ЖБрMn, must therefore stay in this list.
             return label_in(c, {"P2-P7", "-P1+P9", ".женит!", "Жрбрака2", "ЖБрMn", "P1-P9"}) ||
                    (label_is(c, "Жр Cвадьбы") && prom(c) != 9);
         }, .score = points(3), .then = log_line},
        {.id = "5a", .inside = "5", .when = [](const PointsContext& c) {
             // P1-P9 with the ruler of cusp VII as promissor gives 3 + 2 = 5; if that ruler is 4,
             // row 5d adds 1 more for 6.
             return label_is(c, "P1-P9") && prom(c) == c.r.natal_cusp7_ruler;
         }, .score = points(2), .then = log_line},
        {.id = "5b", .inside = "5", .when = [](const PointsContext& c) {
             // Tests the ruler of cusp V itself, not the promissor, so it can hold together with
             // row 5c: ЖБрMn with promissor 2 then gives 3 + 1 + 1 = 5.
             return label_is(c, "ЖБрMn") && c.r.natal_cusp5_ruler == 5;
         }, .score = points(1), .then = log_line},
        {.id = "5c", .inside = "5", .when = [](const PointsContext& c) { return label_is(c, "ЖБрMn") && prom(c) == 2; },
         .score = points(1), .then = log_line},
        {.id = "5d", .inside = "5", .when = [](const PointsContext& c) { return label_is(c, "P1-P9") && prom(c) == 4; },
         .score = points(1), .then = log_line},
        {.id = "6", .when = [](const PointsContext& c) { return label_is(c, "P5-P7") && prom(c) < 9; },
         .score = points(4), .then = log_line},
        {.id = "7", .when = [](const PointsContext& c) { return label_in(c, {".счN", "P1-P3", "P2-P6"}); },
         .score = points(1), .then = log_line},
    }},
    {.value = 0, .enter = within_orb, .rows = {
        {.id = "transits", .when = [](const PointsContext& c) { return label_is(c, "P3-P5"); },
         .score = points(2), .then = log_line},
    }},
}};
// clang-format on

// clang-format off
const Table kTravelPoints{"rect_points_travel", {
    {.enter = [](const PointsContext& c) { return c.r.rectification_pass == 92 && within_orb(c); }, .rows = {
        {.id = "1", .when = [](const PointsContext& c) {
             // P3-P6 with promissor 6 gives 1 here, 1 from row 1a and 0.36 from row 3, 2.36 in
             // all. Row 3 asks for no label, so it can also score a lot that is not listed here.
             return label_in(c, {"P3-P8", ".Путеш2", "N:Ю", "P4-P5", "-P3+P6", "P3-P6", "Жп", "P1-P6", "P3-P4"});
         }, .score = points(1), .then = log_line},
        {.id = "1a", .inside = "1", .when = [](const PointsContext& c) { return prom(c) == 6; },
         .score = points(1), .then = log_line},
        {.id = "2", .when = [](const PointsContext& c) { return label_is(c, "!путеш"); },
         .score = points(2), .then = log_line},
        {.id = "3", .when = [](const PointsContext& c) { return prom(c) == 6 || prom(c) == c.r.natal_cusp9_ruler; },
         .score = points(0.36), .then = log_line},
    }},
}};
// clang-format on

// clang-format off
const Table kIllnessPoints{"rect_points_illness", {
    {.enter = within_orb, .rows = {
        {.id = "1", .when = [](const PointsContext& c) { return prom(c) == c.r.natal_cusp8_ruler; },
         .score = points(1), .then = log_line},
        {.id = "2", .when = [](const PointsContext& c) { return label_is(c, "UR-MARS"); },
         .score = points(4), .then = log_line},
        {.id = "3", .when = [](const PointsContext& c) { return label_in(c, {"-P3+P6", "P2-P5", "P4-P9", "ЖРОПЕРАЦ"}); },
         .score = points(3), .then = log_line},
        {.id = "4", .when = [](const PointsContext& c) {
             // Rows 2, 3 and 4 share no label, so a lot earns at most one of 4, 3 or 2 points by
             // its label. Row 1 can add 1 for the ruler of cusp VIII, which makes 5 the most for
             // one call.
             return label_in(c, {"-P2+P9", "P5-P6", "-P2+P7", "-P1+P6", "P2-P6", "P2-P10", "P6-P10", "-P5+P8"});
         }, .score = points(2), .then = log_line},
    }},
}};
// clang-format on

// The ruler (Uranus, Neptune and Pluto counted) of the candidate's Sun sign.
int sun_sign_ruler(const PointsContext& c) {
    return dignity::kModernSignRuler[sign_number(c.s.natal_positions[kSun])];
}

// clang-format off
const Table kChildrenPoints{"rect_points_children", {
    {.enter = [](const PointsContext& c) {
         // Promissor 7 is shut out of the whole table, row 5 included, which would otherwise score
         // it under any label when it rules the Sun's sign.
         return c.r.rectification_pass == 92 && prom(c) != 7 && within_orb(c);
     }, .rows = {
        {.id = "1", .when = [](const PointsContext& c) { return label_is(c, "Ireb") && prom(c) < 9 && prom(c) != 2; },
         .score = points(5), .then = log_line},
        {.id = "2", .when = [](const PointsContext& c) { return label_is(c, "Ireb") && prom(c) == 2; },
         .score = points(1), .then = log_line},
        {.id = "3", .when = [](const PointsContext& c) { return label_in(c, {"Ждет", "ЖIребд"}); },
         .score = points(4), .then = log_line},
        {.id = "4", .when = [](const PointsContext& c) { return label_in(c, {"ЖрдN", "Ждетей", "ЖдN"}); },
         .score = points(3), .then = log_line},
        {.id = "5", .when = [](const PointsContext& c) { return prom(c) == sun_sign_ruler(c); },
         .score = points(1), .then = log_line},
        {.id = "6", .when = [](const PointsContext& c) { return label_is(c, "IREBN"); },
         .score = points(1), .then = log_line},
        {.id = "6a", .inside = "6", .when = [](const PointsContext& c) { return prom(c) == c.r.natal_cusp1_ruler; },
         .score = points(1), .then = log_line},
        {.id = "6b", .inside = "6", .when = [](const PointsContext& c) { return prom(c) == 2; },
         .score = points(2), .then = log_line},
        {.id = "7", .when = [](const PointsContext& c) { return label_is(c, "P6-P2"); },
         .score = points(0.8), .then = log_line},
    }},
}};
// clang-format on

void run_points(const Table& table, Session& s) {
    // Holds references, so points and log lines land in the session directly and nothing has to be
    // copied back.
    PointsContext c{s, s.rectification_run};
    // Every table is entered only within the orb; most lots miss, so they are
    // settled before the table is run.
    if (!within_orb(c)) return;
    rules::run(table, s, c);
}

}  // namespace

// Prints the score as it stands, so the points must be added before the call: additions of 3 and
// then 2 to a score of 0 leave lines showing 3 and 5.
void rect_log_variant_line(Session& s) {
    RectificationRunState& r = s.rectification_run;
    r.variant_log += "Время ";
    r.variant_log += num::report_item(s.chart_ut_hours);
    r.variant_log += " Acцендент ";
    r.variant_log += num::report_item(s.natal_cusps[1]);
    r.variant_log += "  Баллы= ";
    r.variant_log += num::report_item(r.candidate_score);
    r.variant_log += "\r\n";
}

// Tests no orb; the caller must already have decided that the hit counts.
void rect_add_points(Session& s, double points) {
    s.rectification_run.candidate_score += points;
    rect_log_variant_line(s);
}

void rect_points_marriage(Session& s) { run_points(kMarriagePoints, s); }
void rect_points_travel(Session& s) { run_points(kTravelPoints, s); }
void rect_points_illness(Session& s) { run_points(kIllnessPoints, s); }
void rect_points_children(Session& s) {
    run_points(kChildrenPoints, s);
    // Runs after a miss too, because the early return leaves only run_points. When a directed and
    // a converse position are compared in turn, the second comparison therefore uses an orb of 1,
    // whatever the lot came with.
    s.rectification_run.current_orb = 1;
}
