/*
 * Prints the header of a direction and runs the case table that belongs to its target point. A
 * MemberTable finds the point through target_point, picks its forecast or check table by the mode,
 * and passes the point on. The caller must therefore have set the target variable, and
 * current_separation too for the header, before run is called.
 */
#include "forecast/directions/direction_frame.h"

#include <string>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"
#include "core/session.h"

void write_direction_header(Session& s) {
    report_append_statist_solar(s);
    // The separation rounded as the separations above 1 are, set apart from a
    // header that does not end in a blank.
    s.form.Label71.caption += s.current_text.str();
    text::append_apart(s.form.Label71.caption, num::display_rounded(s.forecast.directions.current_separation, 2));
}

void write_direction_header_without_separation(Session& s) {
    report_append_statist_solar(s);
    s.form.Label71.caption += s.current_text.str();
}

namespace direction_rules {

bool check_mode(const Session& s) { return s.current_point_index == 5; }

bool holds(double value) { return num::round_half_even(value) != 0; }

int target_point(const Session& s, Target target) {
    const DirectionsState& d = s.forecast.directions;
    switch (target) {
        case Target::LoopIndexK1: return static_cast<int>(d.loop_index_k1);
        case Target::DirectionSignificator: return static_cast<int>(d.direction_significator);
        case Target::CurrentPointIndex: return static_cast<int>(s.current_point_index);
    }
    return -1;
}

namespace {

std::string check_name(const char* routine) { return std::string(routine) + " (birth-minute check)"; }

}  // namespace

MemberTable::MemberTable(const char* routine, Target target, std::vector<PointCase> forecast_cases,
                         std::vector<PointCase> check_cases, rules::Writer heading_to)
    : target_(target) {
    // An empty list leaves its table unset, and run then writes nothing in that mode. This is how
    // a member exists for the check alone.
    if (!forecast_cases.empty()) forecast_.emplace(routine, std::move(forecast_cases), heading_to);
    if (!check_cases.empty()) check_.emplace(check_name(routine).c_str(), std::move(check_cases), heading_to);
}

void MemberTable::run(Session& s) const { run(s, target_point(s, target_)); }

void MemberTable::run(Session& s, int point) const {
    // Where current_point_index carries the target it cannot also mark the check.
    const bool check = target_ == Target::DirectionSignificator && check_mode(s);
    const auto& table = check ? check_ : forecast_;
    if (table) table->run(s, point);
}

}  // namespace direction_rules
