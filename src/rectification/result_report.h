// The result of a rectification: the candidates ranked, the table of the best
// ones in resultat.doc and the rectified birth time.
#pragma once

#include <string>
#include <vector>

struct Session;
struct RectificationRunState;

// A candidate of the search in the ranking.
struct RankedCandidate {
    double score = 0, ascendant = 0, ut_hours = 0, julian_day = 0;
};

// Every candidate with a score above 0, the highest first; of equal scores the
// earlier candidate of the window comes first.
std::vector<RankedCandidate> rect_rank_candidates(const RectificationRunState& r);

// The indexes into the ranking of the rows of the table: the best candidate,
// and after it every entry of the first 20 whose score is not below the entry
// before it and whose Ascendant lies more than 0.1 degree from that entry's.
std::vector<std::size_t> rect_result_rows(const std::vector<RankedCandidate>& ranked);

// The clock of a universal time (hours; the minute cut from the exact time)
// and of the local time at the zone (hours, fractions of an hour included):
// hour 0..23 and minute, and the days each lies after the day of the universal
// time's 0 h (a time that is 24 h to a rounding error is 0 h of the next day).
struct ClockTime {
    int ut_hour = 0, minute = 0, local_hour = 0, local_minute = 0;
    int ut_day = 0, local_day = 0;
};
ClockTime rect_clock_time(double ut_hours, double zone_hours);

// Ranks the candidates of the search, appends the table to resultat.doc and the
// rectified time to 0.doc, puts the rectified local minute into chart_state 97
// and the chart of the best candidate in place of the birth chart: its bodies
// and Placidus houses of its one moment, that moment's universal-time date,
// Selena, Proserpina, lunar day, kept positions (chart_state 101..121), cusp
// rulers and RAMC, and the Part of Fortune's dignity once. Stages doma.txt and
// d22.txt of that chart, writes its house list into Label62, clears the
// statuses for its report (the aphetic base and the retrograde dignity steps
// taken again, as a natal run takes them) and counts the birth time as known to
// the minute. The rectified local moment becomes the chart's birth
// (chart_state's birth date and time slots): the report's birth line and
// weekday state its date, and 0.doc's rectified time names the date when it is
// not the typed one; in a window longer than a day each row of the table shows
// its date. The candidate scores are zeroed. When no candidate scored, says so
// and returns false: no time is taken.
bool rect_result_report(Session& s);

// Puts the rectified moment (the chart's birth date and time) into the boxes
// that take the birth moment over: the birthday and time of "Годовой" and the
// first person of "Графика".
void show_rectified_moment(Session& s);

// The line over the rectified report shown again by «Рассчитать»: the rectified
// moment the report is of, the time the boxes of "Личный" state, and how that
// one is computed (a box of the birth typed anew).
std::string held_result_note(const Session& s);

// After a complete rectification: its chart becomes the base of the events
// entered next, and the entered events belong to the birth the boxes of
// "Личный" state now (the rectification command holds the result for it).
void hold_rectified_result(Session& s);
