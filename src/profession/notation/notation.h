// The profession rule tables, held as data in the words they are written in.
//
// Two small formal notations write the profession rules: that of the category
// scorers (`# | Condition | Effect`, "A += 1", "C.lawyer", "label(III,VIII)") and
// that of the lord-of-action and strong-planet tables (`No. | Condition | Effect`,
// "S(3) ≤ 2", "n_chemist += 2", "gate for rows M1.2 to M1.4"). A table is one
// block: its rows exactly as written (id, condition, effect), read by one
// evaluator and run on the rule runner's engine, so that nesting, else rows and
// outcomes work as in every other table of the program:
//
//   const notation::Table kLawyer{{
//       .notation = notation::Notation::Scorer,
//       .routine = "category_scores_law_office_medicine", .block = "lawyer",
//       .opening = "A := 0; B := 0", .closing = "C.lawyer := C.lawyer + B / 2 + A",
//       .rows = {
//           {"1", "(sep(Venus,Jupiter) <> 0 and sep(Venus,Jupiter) < 6) or 83 < sep(Venus,Jupiter) < 96", "A += 1"},
//           {"1.1", "sid(Jupiter) = vsign(II) and sid(Venus) = vsign(II)", "A += 1"},
//           {"31 (else 30)", "—", "A += abs(ess(Jupiter)) / 30"},
//       },
//       .named = {{"L6", {"sig = Jupiter and ...", "..."}}},
//   }};
//   kLawyer.run(s);
//
// Whole tables: profession/category_scores/category_scores_law_office_medicine.cpp
// (scorer notation), profession/significance/action_lord_mercury_professions.cpp
// (lord-of-action notation). A routine runs its blocks in order and stops when a
// block's Result::returned is set. Beyond its rows a block has the pieces of
// TableDefinition below (gate, enter, opening, closing, locals, named, loops,
// stops, calls, befores, case_on), none of them listed as a row except the gate;
// a scratch value the block takes from inputs its rows do not change is computed
// in the opening.
//
// Rows. The id is kept as written. In the scorer notation a row k.m is tested only
// when row k held ("4.1.2" inside "4.1"); "31 (else 30)" and "(else 26.1)" are
// tested only when the row named was tested and failed, at its level. In the
// lord-of-action notation the rows a gate names ("gate for rows M1.2 to M1.4",
// "gate for row M1.15", "gate for all later rows", also after a sentence in the
// same effect) are tested only when the gate held, the innermost gate winning; a
// two-way gate ("when true, rows ... run ...; when false, ...") runs its false
// rows as else rows; a block gate (the block's label as id, effect "gate")
// encloses every row of the block. A row "run
// loop L1" runs the rows of loop table L1 once for each value of its variable,
// and the loop's rows stand inside that row.
//
// Conditions: numbers, texts in double quotes (compared byte for byte), point
// names (Sun .. Cross, by the point index) and houses in Roman numerals, the terms
// of the notation's term table (notation_terms.cpp: each term names the session
// value it reads; among them short_separation(x, y) and inside_forward_arc(from,
// to, x) for distances and arcs across 0 Aries, aspwin(P,Q), haslabel(H,K),
// combust(P)), backticked names of session values with an optional [k], the
// table's locals and named conditions (alternatives listed as L6/1 ..., a list
// test as M53); = <> ≠ < > <= ≤ >= ≥, and, or,
// not, abs(x), |x|, Fix(x), Int(x), + - * / and unary minus (− reads as -);
// a < x < b is both strict tests; and binds tighter than or; postfix "set",
// "is not empty", "empty"; true, false; "x is one of a, b, c"; "..., where T =
// expr" defines T for the condition; "for each point p = 1, 2, ... 11 in turn:
// ..." tests the row (and runs its own rows) once for each value of p. "—" and "always" always hold. A parenthesis
// that stands where an operator is expected is a remark in prose ("L6 (below)")
// and is skipped.
//
// Values (notation_detail.h): Empty, a number or a text. Empty equals 0 and "";
// a text cell holding "" reads Empty; a text compared with a number is the
// greater; arithmetic in doubles without rounding; equality is exact; a
// comparison reads 1 or 0, so a count is a sum of comparisons. An index that is
// not whole or leaves its array reads Empty, as do a significator that names no
// point 0..20 and an empty slot of a house's list (Empty as an index is point
// 0); a point pair with an Empty point reads Empty, and a pair reads the cell of
// its points in the order written. C.name (scorer) and n_name (lord of action) are the
// category counters (ProfessionState::category_counters) by the words of
// kCategoryCounterWords.
//
// Effects: steps joined by ";", ", then", "; then", "; also" or ",", run in the
// order written: a change "name := x", "+=", "-=" of a writable name (A, B,
// C.name, n_name, hon, rules, a local, a backticked session value with an
// optional [k]); "— computes" and "computes" lead-ins; a sentence in quotes or
// emit "text" (current_text, then emit_profession_line); a sentence written to a
// chapter file ("into 10.doc", "written to 11.doc", "as a line of 10.doc"); a
// conditional emission ("emits "A" when x, else "B""); a house lookup ("house
// lookup of pos(7)", "house lookup: `house_search_result` := house(pos(9))");
// gates; "run loop L1"; "the routine returns". A step of prose (a remark such as
// "the house of Neptune", "read in row M1.14") changes nothing and may hold no
// operator. "—", "no effect of its own" and an empty cell do nothing.
//
// Checked when the table is built (tables at namespace scope: at start-up, so a
// bad table stops every program): a syntax error, an unknown term, a change of a
// read-only name, a row naming a missing row or loop, or an id used twice throws
// std::logic_error naming the routine, the block and the row.
//
// Listed and held: `build/list_rules --notation` prints "routine TAB id TAB
// condition TAB effect" for every row as written (listing() below);
// `build/list_rules --check-notation < rows.tsv` parses rows in that format with
// the grammar alone and lists the names the term tables lack.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/rule_runner.h"

struct Session;

namespace notation {

// The two notations. Their term tables differ: lord, A, B, C and house() mean
// other things in each.
enum class Notation : unsigned char {
    Scorer,      // the category scorers: A, B, C.name, sig2, prof(P), label(H,K) ...
    ActionLord,  // the lord-of-action and strong-planet tables: S(p), A(p), B(p), n_name, L(n) ...
};

struct Row {
    const char* id;         // as written: "4.1.2", "31 (else 30)", "M1.15"
    const char* condition;  // as written; "—" or "always" for none
    const char* effect;     // as written
};

// A condition a table names and defines by its alternatives (L6: "at least one of
// these 9 alternatives holds"); a list test (M53) has one alternative.
struct NamedCondition {
    const char* name;
    std::vector<const char*> alternatives;
    bool list_test = false;  // listed as "M53" instead of "M53/1"
};

// A loop table: its rows run once for each value of the variable, from..to in
// increasing order, where a row's effect reads "run loop L1". Its rows nest by
// id under the loop's name (L1.1 directly in the loop, L1.1.1 in L1.1).
struct LoopDefinition {
    const char* name;      // "L1"
    const char* variable;  // "p", a local of the table
    int from, to;
    std::vector<Row> rows;
    // The row that runs the loop, when its effect names the loop in prose
    // ("house placement loop (below)") rather than as "run loop L1".
    const char* run_by = nullptr;
};

// A routine a row runs ("run category_score_auxiliary_test"): its result goes into
// the table's local `result`.
struct Call {
    const char* name;
    double (*routine)(Session&);
    const char* result;
};

// A gate that ends the block before row `before` unless its condition holds: the
// rows' points are dropped and the closing does not run; with ends_routine the
// routine returns as well.
struct Stop {
    const char* before;
    const char* unless;
    bool ends_routine = false;
};

// Steps run right before a row is reached (a scratch value taken at that point,
// the gap of a step of a run).
struct Before {
    const char* row;
    const char* steps;
};

struct TableDefinition {
    Notation notation = Notation::Scorer;
    const char* routine = "";  // the routine the block belongs to
    const char* block = "";    // its name within the routine ("lawyer", "M1")
    // The block's own gate (lord-of-action notation), a condition; listed as the
    // row with the block's name as id and effect "gate".
    const char* gate = nullptr;
    // A scorer block's own entry test: when it fails, the block does nothing at
    // all (neither its opening nor its closing runs).
    const char* enter = nullptr;
    const char* opening = nullptr;  // effect steps run before the rows ("A := 0; B := 0")
    const char* closing = nullptr;  // effect steps run after them, whatever the rows did
    // Spelt with a size so that a table may leave them out (g++ 12 warns on "{}").
    std::vector<const char*> locals = std::vector<const char*>(0);  // values of the block alone ("sgn", "T")
    std::vector<Row> rows = std::vector<Row>(0);
    std::vector<NamedCondition> named = std::vector<NamedCondition>(0);
    std::vector<LoopDefinition> loops = std::vector<LoopDefinition>(0);
    std::vector<Stop> stops = std::vector<Stop>(0);
    std::vector<Call> calls = std::vector<Call>(0);
    // A case choice on a house: rows "I.1" .. "XII.2" stand in the case of their
    // house and run only when this local (or term) equals it ("H").
    const char* case_on = nullptr;
    std::vector<Before> befores = std::vector<Before>(0);
};

class Table {
public:
    explicit Table(TableDefinition definition);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Runs the block: the opening, the rows, the closing.
    struct Result {
        rules::Run rows;        // what each row did
        bool returned = false;  // a row ended the routine ("the routine returns")
        bool dropped = false;   // a stop gate ended the block without its closing
        // The block's locals as the run left them, by name.
        std::vector<std::pair<std::string, double>> locals;
        double local(std::string_view name) const;
    };
    Result run(Session& s) const;
    // Runs the block with values that one call of a routine carries from block to
    // block (a house found in one block and read in a later one): each local of
    // this block that `carried` names starts from its value there, and every local
    // of the block is written back into `carried` when the block ends.
    using Carried = std::vector<std::pair<std::string, double>>;
    Result run(Session& s, Carried& carried) const;

    const TableDefinition& definition() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// One line of `list_rules --notation`: every row as written, the block gate as a
// row "gate", each named condition's alternatives as rows "L6/1" with no effect.
struct ListedRow {
    std::string routine, id, condition, effect;
};
// Every notation table built so far, in the order they were built.
std::vector<ListedRow> listing();
std::vector<const Table*> tables();

// Parses a condition or an effect of a notation without a table: every name is
// taken for a term, so only the grammar is checked. Returns "" when it parses,
// else what is wrong; the names that the notation's term table does not know
// (a table's locals and named conditions among them) are added to unknown.
// For checking rows written elsewhere against the grammar.
std::string check_condition(Notation n, const std::string& condition, std::vector<std::string>* unknown = nullptr);
std::string check_effect(Notation n, const std::string& effect, std::vector<std::string>* unknown = nullptr);

}  // namespace notation
