// The corpus of births: a fixed set of births that together reach every kind of
// chart, and what the program's rules did for each of them.
//
// Each birth is typed into "Личный" as a user types it (a typed zone, no city
// picked), its personal horoscope computed, then its year forecast for the
// birth's own forecast year and a forecast by days of three days from the first
// of the birth month of that year, on a fresh session with a fixed clock. What is
// kept of a birth, one line per report, each line starting with the birth's
// number:
//   birth       what was typed, as a developer types it into the program again
//   chart       the Ascendant's sign and the Lagna's, and for the Sun to Pluto
//               sign.house.whole-sign-house.state.Vedic-status (houses "-"
//               without a birth time)
//   natal, vedic, profession, forecast
//               the rules that acted (rules::Recorder, report/rule_runner.h),
//               in their order: a row that wrote a line, changed a value or
//               ended a branch, a heading a case wrote, and a rule written as an
//               algorithm that records itself. The personal horoscope's rules go
//               to the line of the folder their table was written in (natal,
//               vedic, profession); everything of the year forecast to its line.
//   days        likewise, the rules of the forecast by days, day after day: a
//               day's sentence rule acts on every day it holds, also where the
//               chapter omits the sentence as announced the day before
//   ranking     the profession ranking: each place's category and percentage
//   messages    what the runs told the user (none for a birth they accept)
//
// A line of rules holds tokens "routine:id,id", one token per stretch of rows of
// one table, "id*3" for a row that acted three times in a row; a row of a
// switched table whose id stands in several of its cases, and a case's heading
// ("^"), carry the case: "routine@case:id".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/typed_birth.h"

struct CorpusBirth {
    int number = 0;
    BirthData typed;              // the boxes of "Личный" as support/typed_birth.h types them
    std::string zone_minutes;     // the zone's minutes box
    std::string accuracy_option;  // "Option7", "Option8", "Option17" or "Option9"
    std::string forecast_year;
};

// The births in their fixed order, numbered from 1: the draws of a seed chosen
// for the rules they reach, then a few births picked by hand for rules no draw
// reaches.
const std::vector<CorpusBirth>& corpus_births();
// The first `count` draws of that seed, numbered by their draw (the pool the
// corpus was chosen from: tools/corpus_pick.py).
std::vector<CorpusBirth> corpus_draws(int count);

// The birth as the box texts a developer types, in Russian.
std::string typed_form(const CorpusBirth& b);

// The kept lines of one birth by their key ("17 natal"), computed anew.
using BirthLines = std::map<std::string, std::string>;
BirthLines record_birth(const CorpusBirth& b);

// The lines of one birth as the reference keeps them, computed anew.
std::string kept_text(const CorpusBirth& b);

// The reference file in the source tree, and its lines by key.
std::string reference_path();
BirthLines read_reference();
// Writes every birth's lines into the reference file; returns the file's name.
std::string rewrite_reference();

// What differs between a kept line and the line of this run, for a developer:
// for lines of rules the rows gained and lost (as "routine@case:id", with a count
// when more than once), for the others both lines; "" when they are equal.
std::string line_difference(const std::string& key, const std::string& kept, const std::string& now);
