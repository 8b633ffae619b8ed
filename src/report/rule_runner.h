// The rule runner: every text table of the program is data on this one engine.
//
// A table is a list of cases, each a heading and rows. A row has an id (the
// number the rule has where it is written down), a condition, and what it does
// when the condition holds: one line on a channel writer, two lines, a side
// effect, or a combination. Write one table per routine, rows in their written
// order, so that a reader can hold the rules beside the table:
//
//   const rules::Table<> kMoonInSign{"natal_moon_in_sign_texts", moon_sign, {
//       {.value = 1, .heading = "   ЛУНА ...", .heading_to = report_append_statist, .rows = {
//           {.id = "1", .when = [](const Session& s) { return s.aphetic_status[5] > 70; },
//            .to = report_append_doc_1, .text = "..."},
//           {.id = "2", .inside = "1", .when = ..., .to = report_append_doc_5, .text = "..."},
//       }},
//       {.value = 2, .heading = "  ЛУНА ...", .heading_to = report_append_statist},
//   }};
//   void natal_moon_in_sign_texts(Session& s) { rules::run(kMoonInSign, s); }
//
// Put tables at namespace scope (in an anonymous namespace): they are checked and
// listed at start-up. A table that breaks a rule below throws std::logic_error
// naming its routine and row, so a wrong table stops every test program at once.
//
// How a run goes:
// - With a switch (select), the first case whose value equals select(ctx) runs,
//   and no other; no equal value, nothing runs. Without a switch every case runs,
//   in order.
// - A case first tests enter (when it fails the case writes nothing at all), then
//   runs on_entry, then writes its heading (heading_alt instead of heading when
//   heading_alt_when holds after on_entry): at once (Heading::OnEntry), or just
//   before the first line one of its rows writes (Heading::BeforeFirstLine: a case
//   whose rows write nothing, or only change values, writes no heading).
// - Rows are tested in table order, each on its own unless it names another row.
//   A row inside row N is tested only when N held in this run, so its own sub-rows
//   are skipped too when N failed. A row else_of N is tested only when N was
//   tested and failed; it stands at N's level (inside N's parent) unless it names a
//   parent of its own. A row's condition is evaluated once each time it is reached.
// - A row that holds writes text on `to` (text_woman instead when person_sex is 2
//   and the row has one), then text2 on `to2` (the first line's text when text2 is
//   null), then applies its score (a constant added to a named value), then runs
//   `then`, then its sub-rows, then follows its flow: EndBranch
//   skips the remaining rows inside its parent (for a row without a parent: the
//   rest of its case), EndTable ends the whole run.
// - A loop row that holds runs its sub-rows once for each value from..to, calling
//   set(ctx, value) before each pass. Every pass starts with fresh outcomes for the
//   sub-rows, and EndBranch inside a pass ends that pass.
// - The sub-rows of a loop row or of a row with a flow stand right after it.
// - A case that was entered runs on_exit after its rows, also when a row ended
//   the case or the table early (a block's closing formula).
//
// The context: conditions and side effects read a context, by default the Session
// itself. A subsystem whose rules speak of other things (the aspect pair being
// scored, the point of a transit) gives its tables a context struct of its own and
// calls run(table, s, ctx); the lines still go to the session's writers.
//
// Recording: while a Recorder is installed on the session (Session::rule_recorder,
// a test's), every rule that acts is told to it in the order it acts: a row that
// held and writes a line, changes a value (score or then) or ends a branch or the
// table, and each heading a case writes ("^", its second heading "^2"). A row that
// only tests (a gate whose rows do the work) and a loop row itself are not told;
// the rows inside them are, once for each pass. Without a recorder a run costs one
// test of a null pointer more.
#pragma once

#include <array>
#include <cstddef>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Session;

namespace rules {

// A channel writer: appends Session::current_text to its file or files.
using Writer = void (*)(Session&);

enum class Flow : unsigned char {
    Next,       // go on with the next row
    EndBranch,  // skip the rest of the parent's sub-rows (top level: the rest of the case)
    EndTable,   // stop the whole run
};

// When a case's heading is written; None keeps it for the reader and the listing only.
enum class Heading : unsigned char { OnEntry,
                                     BeforeFirstLine,
                                     None };

// A loop row's values, from..to with both ends. A row is a loop row when it has set.
template <class Ctx>
struct Loop {
    int from = 0, to = -1;
    void (*set)(Ctx&, int) = nullptr;
};

// A score effect as data: `amount` added to the value `of` names, listed as
// "target += amount" (a negative amount as "target -= ...").
template <class Ctx>
struct Score {
    const char* target = nullptr;  // the value's name as the rules write it: "category_counter_lawyer"
    double& (*of)(Ctx&) = nullptr;
    double amount = 0;
};

template <class Ctx = Session>
struct Row {
    const char* id = "";                 // unique in its case (in the whole table when there is no switch)
    const char* inside = nullptr;        // tested only when this earlier row held
    const char* else_of = nullptr;       // tested only when this earlier row was tested and failed
    bool (*when)(const Ctx&) = nullptr;  // null: always holds
    Writer to = nullptr;                 // the line's channel; null: the row writes nothing
    const char* text = nullptr;          // "" writes an empty line
    const char* text_woman = nullptr;    // the woman's text of a man/woman pair
    Writer to2 = nullptr;                // a second line
    const char* text2 = nullptr;         // its text, for man and woman; null: the first line's text again
    Score<Ctx> score{};                  // after the lines: a constant added to a named value
    void (*then)(Ctx&) = nullptr;        // after the score: counter steps, once-only flags
    Flow flow = Flow::Next;
    Loop<Ctx> loop{};
};

template <class Ctx = Session>
struct Case {
    double value = 0;                                 // the value the switch selects this case by
    const char* heading = nullptr;                    // a fixed heading, or
    const char* (*heading_of)(const Ctx&) = nullptr;  // one chosen on entry (null result: none)
    // A second fixed heading, written in place of heading when heading_alt_when
    // holds on entry; both are listed.
    const char* heading_alt = nullptr;
    bool (*heading_alt_when)(const Ctx&) = nullptr;
    Writer heading_to = nullptr;
    Heading heading_when = Heading::OnEntry;
    bool (*enter)(const Ctx&) = nullptr;  // entry test; null: always entered
    void (*on_entry)(Ctx&) = nullptr;     // after the entry test, before the heading
    void (*on_exit)(Ctx&) = nullptr;      // after the rows of an entered case, however they ended
    // Initialised so that a case without rows needs no "rows"; spelt with a size
    // because g++ 12 fails on "rows{}" here.
    std::vector<Row<Ctx>> rows = std::vector<Row<Ctx>>(0);
};

// What each row did in a run.
enum class Outcome : unsigned char { NotReached,
                                     Held,
                                     Failed };

namespace detail {
class TableBase;
struct Engine;
}  // namespace detail

// One rule that acted, as a Recorder is told of it.
struct Acted {
    std::string_view routine;  // the table's routine
    std::string_view source;   // the source file the table was written in (its folder names the subsystem)
    bool switched = false;     // a table with a switch, whose row ids are unique in their case only
    double case_value = 0;     // with a switch: the value of the case that ran
    const char* row = "";      // the row's id; "^" for the case's heading, "^2" for its second heading
};

// Told of every rule that acts while it is installed on a session.
class Recorder {
public:
    virtual ~Recorder() = default;
    virtual void acted(const Acted& rule) = 0;
};

// For a rule written as an algorithm, not as a row of a table: tells the
// session's recorder, if one is installed, that the rule `id` of `routine` acted.
void record_rule(Session& s, const char* routine, const char* id,
                 std::source_location where = std::source_location::current());

// The outcome of one run. It refers to its table, which must outlive it.
class Run {
public:
    // The outcome of the row with this id in the case that ran (with a switch, rows
    // of the cases that did not run are NotReached). For a loop's sub-rows: the
    // outcome of the last pass. Throws std::out_of_range for an id the table lacks.
    Outcome outcome(std::string_view id) const;
    bool held(std::string_view id) const { return outcome(id) == Outcome::Held; }
    // Whether any row held (in a table of effects: whether any rule fired).
    bool any_held() const { return held_ > 0; }
    // Writer calls of the run, headings included.
    int lines_written() const { return lines_; }

private:
    friend class detail::TableBase;
    friend struct detail::Engine;
    // By row of the table: Outcome, plus a closed-branch bit; held in the run itself
    // for a table of up to kInlineRows rows, so that running one allocates nothing.
    static constexpr std::size_t kInlineRows = 64;
    void reset(std::size_t rows);
    unsigned char* states() { return many_.empty() ? few_.data() : many_.data(); }
    const unsigned char* states() const { return many_.empty() ? few_.data() : many_.data(); }

    const detail::TableBase* table_ = nullptr;
    std::array<unsigned char, kInlineRows> few_{};
    std::vector<unsigned char> many_;
    int selected_case_ = -1;  // with a switch: the case that matched, or -1
    int lines_ = 0;
    int held_ = 0;  // rows that held
};

namespace detail {

// What the engine knows of a table, whatever its context type.
class TableBase {
public:
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    const std::string& routine() const { return routine_; }
    // The source file the table was written in.
    const char* source() const { return source_; }

protected:
    struct RowShape {
        const char *id, *inside, *else_of;
        bool has_when, has_then;
        const char* score_target;  // null: no score
        double score_amount;
        Writer to;
        const char* text;
        const char* text_woman;
        Writer to2;
        const char* text2;
        Flow flow;
        bool has_loop_values, is_loop;
        int from, to_value;
    };
    struct CaseShape {
        double value;
        const char* heading;
        bool has_heading_of;
        const char* heading_alt;
        bool has_heading_alt_when;
        Writer heading_to;
        Heading heading_when;
        bool has_enter, has_on_entry, has_on_exit;
        int row_count;
    };

    TableBase() = default;
    ~TableBase();

    // Checks the table, resolves the row references and lists the table.
    void build(const char* routine, bool has_switch, std::vector<CaseShape> cases, std::vector<RowShape> rows,
               const char* source);
    Run run_on(Session& s, void* ctx) const;

private:
    friend class rules::Run;
    friend struct Engine;  // runs a table
    friend struct Lister;  // lists a table

    // The context's hooks, by row and case index of the whole table.
    virtual bool test(int row, const void* ctx) const = 0;
    virtual void then(int row, void* ctx) const = 0;
    virtual void set(int row, void* ctx, int value) const = 0;
    virtual bool enter(int c, const void* ctx) const = 0;
    virtual void on_entry(int c, void* ctx) const = 0;
    virtual void on_exit(int c, void* ctx) const = 0;
    virtual void score(int row, void* ctx) const = 0;
    virtual const char* heading_of(int c, const void* ctx) const = 0;
    virtual bool heading_alt_when(int c, const void* ctx) const = 0;
    virtual double select(const void* ctx) const = 0;

    struct Node {
        const char* id;
        int inside = -1;   // must have held
        int else_of = -1;  // must have been tested and failed
        int parent = -1;   // the row whose branch this one is in; -1 at the top of its case
        int end = 0;       // one past the row's block: its sub-rows when it loops or has a flow
        bool has_when = false, has_then = false, is_loop = false;
        const char* score_target = nullptr;
        double score_amount = 0;
        Flow flow = Flow::Next;
        Writer to = nullptr, to2 = nullptr;
        const char *text = nullptr, *text_woman = nullptr, *text2 = nullptr;
        int from = 0, to_value = -1;
        int probe = -1;  // the row's site in the measuring build (measure/condition_probe.h)
    };
    struct CaseNode {
        double value;
        const char *heading, *heading_alt;
        bool has_heading_of, has_enter, has_on_entry, has_on_exit;
        Writer heading_to;
        Heading heading_when;
        int first, end;  // its rows
    };

    // What a run reads of every row it passes, also of one that is not reached or
    // does not hold: the same as in Node, kept side by side so that passing over
    // rows reads few cache lines.
    struct Pass {
        int inside, else_of, parent, end;
        bool has_when;
    };

    int find_row(std::string_view id, int first, int end) const;

    std::string routine_;
    const char* source_ = "";
    bool has_switch_ = false;
    std::vector<Node> nodes_;
    std::vector<Pass> passes_;  // by row, as nodes_
    std::vector<CaseNode> cases_;
};

}  // namespace detail

template <class Ctx = Session>
class Table final : public detail::TableBase {
public:
    // A switch: the first case whose value equals select(ctx) runs.
    Table(const char* routine, double (*select)(const Ctx&), std::vector<Case<Ctx>> cases,
          std::source_location where = std::source_location::current())
        : select_(select) {
        std::vector<CaseShape> case_shapes;
        std::vector<RowShape> row_shapes;
        for (const Case<Ctx>& c : cases) {
            case_shapes.push_back({c.value, c.heading, c.heading_of != nullptr, c.heading_alt,
                                   c.heading_alt_when != nullptr, c.heading_to, c.heading_when, c.enter != nullptr,
                                   c.on_entry != nullptr, c.on_exit != nullptr, static_cast<int>(c.rows.size())});
            case_hooks_.push_back({c.heading_of, c.heading_alt_when, c.enter, c.on_entry, c.on_exit});
            for (const Row<Ctx>& r : c.rows) {
                const bool loop_values = r.loop.from != 0 || r.loop.to != -1;
                if ((r.score.target != nullptr) != (r.score.of != nullptr))
                    throw std::logic_error(std::string("rules table ") + routine + ", row " + r.id +
                                           ": a score needs both its target's name and its place");
                row_shapes.push_back({r.id, r.inside, r.else_of, r.when != nullptr, r.then != nullptr, r.score.target,
                                      r.score.amount, r.to, r.text, r.text_woman, r.to2, r.text2, r.flow, loop_values,
                                      r.loop.set != nullptr, r.loop.from, r.loop.to});
                row_hooks_.push_back({r.when, r.then, r.loop.set, r.score.of, r.score.amount});
            }
        }
        build(routine, select != nullptr, std::move(case_shapes), std::move(row_shapes), where.file_name());
    }
    // No switch: every case runs, in order.
    Table(const char* routine, std::vector<Case<Ctx>> cases,
          std::source_location where = std::source_location::current())
        : Table(routine, nullptr, std::move(cases), where) {}

    Run run(Session& s, Ctx& ctx) const { return run_on(s, &ctx); }

private:
    struct RowHooks {
        bool (*when)(const Ctx&);
        void (*then)(Ctx&);
        void (*set)(Ctx&, int);
        double& (*score_of)(Ctx&);
        double score_amount;
    };
    struct CaseHooks {
        const char* (*heading_of)(const Ctx&);
        bool (*heading_alt_when)(const Ctx&);
        bool (*enter)(const Ctx&);
        void (*on_entry)(Ctx&);
        void (*on_exit)(Ctx&);
    };

    static const Ctx& of(const void* ctx) { return *static_cast<const Ctx*>(ctx); }
    static Ctx& of(void* ctx) { return *static_cast<Ctx*>(ctx); }

    bool test(int row, const void* ctx) const override { return row_hooks_[row].when(of(ctx)); }
    void then(int row, void* ctx) const override { row_hooks_[row].then(of(ctx)); }
    void set(int row, void* ctx, int value) const override { row_hooks_[row].set(of(ctx), value); }
    bool enter(int c, const void* ctx) const override { return case_hooks_[c].enter(of(ctx)); }
    void on_entry(int c, void* ctx) const override { case_hooks_[c].on_entry(of(ctx)); }
    void on_exit(int c, void* ctx) const override { case_hooks_[c].on_exit(of(ctx)); }
    void score(int row, void* ctx) const override {
        row_hooks_[row].score_of(of(ctx)) += row_hooks_[row].score_amount;
    }
    const char* heading_of(int c, const void* ctx) const override { return case_hooks_[c].heading_of(of(ctx)); }
    bool heading_alt_when(int c, const void* ctx) const override { return case_hooks_[c].heading_alt_when(of(ctx)); }
    double select(const void* ctx) const override { return select_(of(ctx)); }

    double (*select_)(const Ctx&);
    std::vector<RowHooks> row_hooks_;
    std::vector<CaseHooks> case_hooks_;
};

template <class Ctx>
Run run(const Table<Ctx>& table, Session& s, Ctx& ctx) {
    return table.run(s, ctx);
}
Run run(const Table<Session>& table, Session& s);

// --- Listing ------------------------------------------------------------------------
// Every table registers itself while it exists, so that tools can print each row
// beside its rule and check every line the program can write. Tables at namespace
// scope are listed from start-up; a function's static table only once the function
// has run.

// One entry of the listing: each case's fixed heading (an entry with an empty id
// and the heading in text), its second heading likewise when it has one, then
// each of its rows.
struct ListedRow {
    std::string routine;
    std::string case_heading;  // the fixed heading; "" when none or chosen at run time
    double case_value = 0;
    std::string id;
    std::string inside, else_of;
    Writer to = nullptr;
    std::string text, text_woman, text2;
    Writer to2 = nullptr;
    std::string effect;  // a score as "target += amount"; "" for none
};
// Every listed table, in the order they were built.
std::vector<ListedRow> listing();

// Names writers for the listing. Naming one writer twice with different names is
// an error (std::logic_error).
void name_writer(Writer w, const char* name);
// The writer's name; "" for a writer nobody named, and for null.
const char* writer_name(Writer w);

}  // namespace rules
