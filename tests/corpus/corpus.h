// The corpus of births: a fixed set of births, picked by what they decide in the
// reading code (tools/corpus_pick.py), and what the program's rules did for
// each of them.
//
// Each birth is typed into "Личный" as a user types it (a typed zone, no city
// picked), its personal horoscope computed, then, as tests/corpus/chosen.txt
// says for the birth, its year forecast for the birth's own forecast year and a
// forecast by days of three days from the first of the birth month of that
// year; the births of a run follow one another on one session with a fixed
// clock. What is kept of a birth (tests/corpus/reference.txt.xz), one line per
// report, each line starting with the birth's draw number (a birth not checked
// at every run keeps a short hash of each line but its first):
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

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/typed_birth.h"

// The runs a birth makes after its personal horoscope.
enum BirthRuns : unsigned {
    kRunsPersonalOnly = 0,
    kRunsYear = 1,
    kRunsDays = 2,
    kRunsEvery = kRunsYear | kRunsDays,
};

struct CorpusBirth {
    int number = 0;
    BirthData typed;              // the boxes of "Личный" as support/typed_birth.h types them
    std::string zone_minutes;     // the zone's minutes box
    std::string accuracy_option;  // "Option7", "Option8", "Option17" or "Option9"
    std::string forecast_year;
    unsigned runs = kRunsEvery;
    // Checked at every run of the test, its lines kept whole; the other births'
    // lines are kept as a hash of each, checked where a change can move them
    // and by the whole corpus in the sanitized pass (corpus_test.cpp).
    bool always = false;
};

// The births in their fixed order (tests/corpus/chosen.txt), each named by its
// draw of the seed (a birth picked by hand by its number below 0), so that a
// pick anew names every birth it keeps as before; chosen by what they decide in
// the reading code (tools/corpus_pick.py).
const std::vector<CorpusBirth>& corpus_births();
// The corpus's birth of this number, or null.
const CorpusBirth* corpus_birth(int number);
// The first `count` draws of that seed, numbered by their draw (the pool the
// corpus is chosen from).
std::vector<CorpusBirth> corpus_draws(int count);
// The births picked by hand, numbered -1, -2, ... apart from the draws.
std::vector<CorpusBirth> hand_picked_births();
// The draws (above 0) and the births picked by hand (below 0) of these
// numbers, in this order; only the draws named are kept.
std::vector<CorpusBirth> births_by_number(const std::vector<int>& numbers);

// The folder under src/ of a source file: "natal", "vedic", "profession" ...
std::string area_of(std::string_view source);

// The birth as the box texts a developer types, in Russian.
std::string typed_form(const CorpusBirth& b);

// The kept lines of one birth by their key ("17 natal"), computed anew.
using BirthLines = std::map<std::string, std::string>;

// Records births one after another on one session and working folder, as a
// user types one birth after another: every calculation gives what it gives
// first after start (tests/runs/replay_test.cpp holds that), and the
// session's first calculation reads the city database once for them all.
class BirthRecorder {
public:
    BirthRecorder();
    ~BirthRecorder();
    BirthRecorder(const BirthRecorder&) = delete;
    BirthRecorder& operator=(const BirthRecorder&) = delete;
    // The birth's lines, of the runs it makes; after_run, when given, is called
    // after each run ("personal", "year", "days").
    BirthLines record(const CorpusBirth& b, const std::function<void(const char* run)>& after_run = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
// The same on a session of its own.
BirthLines record_birth(const CorpusBirth& b);

// The lines of one birth as the reference keeps them, computed anew: whole
// for a birth checked at every run (and with `whole`), else a short hash of
// each line but the typed birth.
std::string kept_text(const CorpusBirth& b, BirthRecorder& recorder, bool whole = false);

// A file of the corpus in the source tree (tests/corpus/NAME); the large ones
// are kept compressed (support/compressed_files.h).
std::string corpus_file(const char* name);

// The hash a line is named by (64-bit FNV-1a, 16 hexadecimal digits); the
// picking tool computes the same.
std::string text_hash(std::string_view text);
// A line the reference keeps as its hash: "#" and the hash's first 8 digits.
std::string kept_hash(std::string_view line);
bool is_kept_hash(std::string_view kept);

// --- What a change of the reading code reaches ----------------------------------
// tests/corpus/deciders.txt.xz, written by the pick, names each line of the
// reading folders that holds a comparison or a branch, and each condition of
// the profession tables, by its key, with the births whose runs decide its
// conditions ("-" where no birth of the pool does). A line holds a comparison
// or a branch as the layout writes them: an operator between blanks, an `if (`
// or `while (`, outside strings and comments.
bool is_condition_line(std::string_view line);
// The key of a line of the reading code: the hash of its code with blanks and
// comments taken out and each text it writes (the literal of a row's .text,
// .text_woman or .text2, of a case's .heading, .heading_alt or .solar_heading,
// put into current_text, or the label a house formula puts with put<CELL, ...>)
// as "". A change of a sentence or a comment keeps the key; a change of
// anything the line decides, a compared string included, does not. The pick
// asks this program for the keys it writes (--line-keys).
std::string line_key(std::string_view line);
// The string literals of a line, each without its quotes (escapes as written),
// as its key takes them: the texts it writes, which the key leaves out, and the
// others, which it keeps (a compared string, a row's id, a file's name ...).
struct LineLiterals {
    std::vector<std::string> written, kept;
};
LineLiterals line_literals(std::string_view line);
// The key of a condition of the profession tables: the hash of the condition
// with its blanks taken out (the pick computes the same).
std::string notation_key(std::string_view condition);
// The files of the reading folders under the source tree at root
// ("src/natal/x.cpp" ...), in their order.
std::vector<std::string> reading_files(const std::string& root);
// Every such line of the reading folders, and every condition of the
// profession tables ("notation"), as the sources stand.
struct ConditionLine {
    std::string where;  // "src/natal/x.cpp", or "notation"
    int line = 0;       // 0 for a notation condition
    std::string text;
    std::string key;
};
std::vector<ConditionLine> condition_lines();
// How the sources stand to deciders.txt: the births of the lines that no
// longer stand as it knew them (what a change can move), how many such lines
// in each file, and, when asked, the lines that hold a condition it does not
// know (a line changed or added since the pick), which no birth decides.
struct CorpusChanges {
    std::vector<int> births;
    std::map<std::string, int> gone;
    int gone_lines = 0;
    std::vector<ConditionLine> unknown;
};
CorpusChanges corpus_changes(bool unknown);
// The same for the deciders' text, the source tree at root and the conditions
// of the profession tables given.
CorpusChanges corpus_changes_in(const std::string& deciders, const std::string& root,
                                const std::vector<std::string>& notation, bool unknown);

// The reference file in the source tree, and its lines by key.
std::string reference_path();
// The reference's lines of these births by their numbers (all births when
// none is named).
BirthLines read_reference(const std::set<int>& births = {});
// Writes every birth's lines into the reference file; returns the file's name.
std::string rewrite_reference();
// For each of these births (whole lines as kept_text writes them, as the code
// before a change gave them), what the code as it stands gives otherwise, in
// words; "" when nothing differs.
std::string review_births(const std::string& before);

// What differs between a kept line and the line of this run, for a developer:
// for lines of rules the rows gained and lost (as "routine@case:id", with a count
// when more than once), for the others both lines; "" when they are equal.
std::string line_difference(const std::string& key, const std::string& kept, const std::string& now);
// The lines of one birth among the lines of several, by its number.
BirthLines lines_of_birth(const BirthLines& all, int number);
// What differs between a birth's kept lines and its lines of this run, line
// by line as line_difference says it, a line one side lacks taken as empty;
// "" when nothing does.
std::string lines_difference(const BirthLines& kept, const BirthLines& now);
