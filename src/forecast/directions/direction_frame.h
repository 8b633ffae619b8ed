// The frame every direction text routine is built on.
//
// A direction text routine (a "member") is called by the directions engine or by
// the drivers direct, n90 and n180 for one meeting of a directed point with a
// natal point or cusp. It reads its target point from the variable the caller
// set, runs that point's case and writes nothing for a point without one.
//
// Two modes, chosen by current_point_index, for the members that take their
// target from direction_significator (the directed Moon, the cusp texts and the
// effect texts, the only ones the birth-minute check calls):
// - forecast mode (any value but 5): the case's header goes through the header
//   step (statist_solar.txt and the directions panel Label71, followed by the
//   separation), then its rows write to the forecast channels;
// - check mode (5, only while the engine writes the birth-minute check): no
//   header at all; the rows write rect.txt, a row marked rect+age under an age
//   line of its own (each such row writes the age line again), a row marked age
//   only the age line (the rows inside it then write under it).
// Every other member is always in forecast mode: for directed Mercury to Neptune
// and the squares and oppositions current_point_index is the target itself, and
// 5 there is natal Mars, not the check.
//
// A member is one MemberTable: its forecast cases and, for the members the
// check calls, its check cases, both PointCase lists of forecast_rules.h; the
// gates read ForecastLabels (x.k is the target point). So a member reads:
//
//   const direction_rules::MemberTable kMoonSquare{"directed_moon_square_texts",
//       direction_rules::Target::DirectionSignificator,
//       {{.point = kSun, .heading = "  ДИРЕКЦИОННАЯ ЛУНА В КВАДРАТЕ С СОЛНЦЕМ ", .rows = {
//            {.id = "1", .when = [](const Labels& x) { return x.SK(kSun) < -3; },
//             .to = channel_6, .text = "..."}}}},
//       {{.point = kSun, .rows = {
//            {.id = "1", .when = [](const Labels& x) { return x.arc() > 18; },
//             .to = rect_age, .text = "..."}}}}};
//   void directed_moon_square_texts(Session& s) { kMoonSquare.run(s); }
#pragma once

#include <optional>
#include <vector>

#include "reading/forecast_rules.h"
#include "report/report_channels.h"

struct Session;

// The header step: current_text (the header) becomes a line of
// statist_solar.txt, and the caption of Label71 gets the header and then the
// separation of the direction (current_separation) rounded to two decimals, as
// the separations above 1 are, a blank between them where the header does not
// end in one. current_text keeps the header.
void write_direction_header(Session& s);
// The same without the separation on the panel.
void write_direction_header_without_separation(Session& s);

namespace direction_rules {

using forecast_rules::Labels;
using forecast_rules::PointCase;
using forecast_rules::Row;
using forecast_rules::channel_1;
using forecast_rules::channel_6;
using forecast_rules::channel_7;
using forecast_rules::channel_9;

// The writers of the direction tables besides the forecast channels.
inline constexpr rules::Writer statist = report_append_statist_solar;
inline constexpr rules::Writer header = write_direction_header;
inline constexpr rules::Writer header_without_separation = write_direction_header_without_separation;
inline constexpr rules::Writer rect = report_append_rect;
inline constexpr rules::Writer rect_age = report_append_rect_after_age_header;
// On a row without a sentence ("" as its text): the age line alone.
inline constexpr rules::Writer age = rect_report_age_header;

// current_point_index = 5: the birth-minute check. Only a member whose target
// is direction_significator reads it so.
bool check_mode(const Session& s);

// A number used as a gate by itself: it holds when, rounded to a whole number
// (halves to the even one), it is not 0.
bool holds(double value);

// Where a member finds its target point.
enum class Target {
    LoopIndexK1,            // the directed Sun's conjunctions
    DirectionSignificator,  // the directed Moon, the cusp texts, the effect texts
    CurrentPointIndex,      // the directed Mercury to Neptune, the squares and oppositions
};
int target_point(const Session& s, Target target);

class MemberTable {
public:
    // forecast_cases write their headings with heading_to (the header step unless
    // the member shows its headers otherwise); check_cases have no headings.
    MemberTable(const char* routine, Target target, std::vector<PointCase> forecast_cases,
                std::vector<PointCase> check_cases = {}, rules::Writer heading_to = write_direction_header);

    // Runs the target point's case of the table the mode chooses.
    void run(Session& s) const;
    // The same for a target given by the caller.
    void run(Session& s, int point) const;

private:
    Target target_;
    std::optional<forecast_rules::PointTable> forecast_, check_;
};

}  // namespace direction_rules
