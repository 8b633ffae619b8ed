/*
 * Converts the point cases of a forecast text routine into a rule table and runs it on a session.
 * The conversion happens once, when a PointTable is constructed. Each run then wraps the session
 * and the point in a fresh Labels, from which point_of reads the value that selects the case.
 */
#include "reading/forecast_rules.h"

#include <utility>

namespace forecast_rules {

namespace {

double point_of(const Labels& x) { return x.k; }

// The cases arrive by value, so their rows can be moved out. A case's own heading writer goes
// before the table's.
std::vector<rules::Case<Labels>> runner_cases(std::vector<PointCase> cases, rules::Writer heading_to) {
    std::vector<rules::Case<Labels>> out;
    out.reserve(cases.size());
    for (PointCase& c : cases)
        out.push_back({.value = static_cast<double>(c.point),
                       .heading = c.heading,
                       .heading_alt = c.solar_heading,
                       .heading_alt_when = c.solar_heading ? solar_pass : nullptr,
                       .heading_to = c.heading ? (c.heading_to ? c.heading_to : heading_to) : nullptr,
                       .enter = c.enter,
                       .on_entry = c.on_entry,
                       .rows = std::move(c.rows)});
    return out;
}

}  // namespace

bool birth_time_known(const Labels& x) { return x.s.time_known(); }
bool solar_pass(const Labels& x) { return x.cs85() == 1; }

PointTable::PointTable(const char* routine, std::vector<PointCase> cases, rules::Writer heading_to)
    : table_(routine, point_of, runner_cases(std::move(cases), heading_to)) {}

rules::Run PointTable::run(Session& s) const { return run(s, static_cast<int>(s.current_point_index)); }

rules::Run PointTable::run(Session& s, int point) const {
    Labels x(s, point);
    return table_.run(s, x);
}

}  // namespace forecast_rules
