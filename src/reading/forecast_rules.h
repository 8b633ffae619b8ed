// Forecast text tables on the rule runner (report/rule_runner.h).
//
// A forecast text routine is one PointTable: a case for each natal point the
// routine knows, each with its heading and its rules in their written order. The
// driver hands the point over in current_point_index; the routine runs that
// point's case, or does nothing at all for a point without one. The conditions
// read the scores through ForecastLabels (forecast_labels.h); a line that another
// stage writes too comes from forecast_lines.h. A transit text routine is written
// so:
//
//   namespace {
//   using namespace forecast_rules;
//
//   const PointTable kSaturnConjunction{"transit_saturn_conjunction_texts", {
//       {.point = kSun, .heading = "  ТРАНЗИТНЫЙ САТУРН ...", .solar_heading = "     САТУРН ..."},
//       {.point = kMoon, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С ЛУНОЙ", .enter = birth_time_known,
//        .rows = {
//           // A gate: a row without a line, whose rules stand inside it.
//           {.id = "GC1", .when = [](const Labels& x) { return x.SK(kSaturn) < 0 || x.TNAT() > x.TNST(); }},
//           {.id = "SC2", .inside = "GC1",
//            .when = [](const Labels& x) { return x.SA(kSaturn) > 5 && x.SS(kMoon) == "POR"; },
//            .to = channel_7, .text = "Возможны неприятности в любви ..."},
//           {.id = "SC7", .when = ..., .to = channel_7, .text = forecast_lines::kSadnessAndGloom},
//       }},
//       {.point = kMercury, .heading = "   ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
//   }};
//
//   }  // namespace
//
//   void transit_saturn_conjunction_texts(Session& s) { kSaturnConjunction.run(s); }
//
// How a case runs:
// - enter fails (the Moon's birth_time_known when the birth time is unknown):
//   nothing at all is written;
// - on_entry runs (a score raised before the heading);
// - the heading goes to the table's heading writer (statist_solar.txt unless the
//   table names another one): solar_heading in the solar pass (forecast_pass 1)
//   when the case has one, else heading; a case without a heading writes none;
// - the rows, in order. A row .inside another is tested only when that row held in
//   this call: a rule "after JC8", "as MO8" or under a gate stands inside it. Every
//   row that holds writes its text (its .text_woman instead for a woman) through
//   its writer.
// The heading writer and the rows' writers are the table's own, so that the year
// forecast's other text stages write their topic files, captions or files of their
// own through the same cases.
#pragma once

#include <vector>

#include "reading/forecast_labels.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"

namespace forecast_rules {

using Labels = ForecastLabels;
using Row = rules::Row<Labels>;

// The forecast channels by number: business and work, health, partnership,
// cultural life.
inline constexpr rules::Writer channel_1 = report_append_forecast_1;
inline constexpr rules::Writer channel_6 = report_append_forecast_6;
inline constexpr rules::Writer channel_7 = report_append_forecast_7;
inline constexpr rules::Writer channel_9 = report_append_forecast_9;

// One point's case.
struct PointCase {
    int point = 0;
    const char* heading = nullptr;
    // Written in place of heading in the solar pass of the year forecast.
    const char* solar_heading = nullptr;
    // The heading's own writer, for a case that shows its heading otherwise than
    // the rest of its table; null: the table's.
    rules::Writer heading_to = nullptr;
    // Entry test; null: always entered.
    bool (*enter)(const Labels&) = nullptr;
    // Runs after the entry test, before the heading.
    void (*on_entry)(Labels&) = nullptr;
    std::vector<Row> rows = std::vector<Row>(0);
};

// Entry test of the Moon's cases: the birth time is known.
bool birth_time_known(const Labels& x);
// The solar pass of the year forecast (forecast_pass 1).
bool solar_pass(const Labels& x);

class PointTable {
public:
    PointTable(const char* routine, std::vector<PointCase> cases,
               rules::Writer heading_to = report_append_statist_solar);

    // Runs the case of the point in current_point_index, read once.
    rules::Run run(Session& s) const;
    // Runs the case of this point.
    rules::Run run(Session& s, int point) const;

private:
    rules::Table<Labels> table_;
};

}  // namespace forecast_rules
