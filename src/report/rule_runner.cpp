/*
 * Checks, runs and lists tables of report rules. TableBase::build turns the described cases and
 * rows into nodes linked by index, throws std::logic_error at the first fault and registers the
 * table last. run_on then walks the nodes with an Engine, which keeps one state byte per row in
 * the Run, calls the table's tests and actions with the context, and hands text to writers through
 * the session's current_text. The finished Run answers questions about single rows by id. One
 * registry, guarded by a mutex, holds the tables and the writer names for the listing.
 */
#include "report/rule_runner.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "common/numbers.h"
#include "core/session.h"
#include "measure/condition_probe.h"

namespace rules {

namespace {

// A row's state in a run: its Outcome in the low bits, and a mark that a row
// inside it ended its branch.
constexpr unsigned char kOutcomeBits = 3;
// The bit lies outside kOutcomeBits, so a row can be marked closed and still read as Held:
// outcome_of masks the mark away. Outcome values must therefore fit in 0..3.
constexpr unsigned char kBranchClosed = 4;

Outcome outcome_of(unsigned char state) { return static_cast<Outcome>(state & kOutcomeBits); }

// Everything listed lives as long as the program: the tables unregister
// themselves, and the registry itself is never destroyed, so that tables at
// namespace scope may be built and destroyed in any order around it.
struct Registry {
    // Guards both members below. It is not recursive, so nothing called while it is held may enter
    // another function that locks the registry.
    std::mutex mutex;
    // Not owned: a table adds its address at the end of build and its destructor takes it out.
    std::vector<const detail::TableBase*> tables;
    std::map<Writer, std::string> writer_names;
};

Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// Stream formatting keeps numbers short: 3 gives "3" and 0.2 gives "0.2", where std::to_string
// would add trailing zeros.
std::string number_text(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// A std::string must not be made from a null pointer, so optional texts pass through here first.
const char* or_empty(const char* text) { return text ? text : ""; }

}  // namespace

namespace detail {

// --- Building -----------------------------------------------------------------------

namespace {

// Names the place of a fault: routine, case and row.
class Blame {
public:
    // at_case must be called before either fail method, since both put its text into their
    // message.
    Blame(const std::string& routine, bool has_switch) : routine_(routine), has_switch_(has_switch) {}

    // With a switch the case is named by its value, otherwise by its position counted from 1.
    void at_case(int index, double value) {
        where_ = has_switch_ ? "case " + number_text(value) : "case #" + std::to_string(index + 1);
    }
    [[noreturn]] void fail_case(const std::string& what) const {
        throw std::logic_error("rules table " + routine_ + ", " + where_ + ": " + what);
    }
    // A row without an id is named by its position in the case, also from 1: position 0 reads "row
    // #1".
    [[noreturn]] void fail_row(const char* id, int position, const std::string& what) const {
        const std::string row = id && *id ? std::string("row ") + id : "row #" + std::to_string(position + 1);
        throw std::logic_error("rules table " + routine_ + ", " + where_ + ", " + row + ": " + what);
    }

private:
    std::string routine_;
    bool has_switch_;
    std::string where_;
};

}  // namespace

// Searches the half-open range first..end and returns -1 when nothing matches. During build the
// range may reach only as far as the nodes already appended.
int TableBase::find_row(std::string_view id, int first, int end) const {
    for (int i = first; i < end; ++i)
        if (id == nodes_[i].id) return i;
    return -1;
}

// Works through each case twice: the first pass checks rows and resolves references to earlier
// rows, the second finds where blocks end, which needs the later rows too. A fault throws before
// the table is registered, so the registry holds no half-built table.
void TableBase::build(const char* routine, bool has_switch, std::vector<CaseShape> cases, std::vector<RowShape> rows,
                      const char* source) {
    routine_ = or_empty(routine);
    source_ = or_empty(source);
    if (routine_.empty()) throw std::logic_error("rules table without the name of its routine");
    has_switch_ = has_switch;
    Blame blame(routine_, has_switch);
    if (cases.empty()) {
        blame.at_case(0, 0);
        blame.fail_case("the table has no case");
    }

    nodes_.reserve(rows.size());
    int first = 0;
    for (int c = 0; c < static_cast<int>(cases.size()); ++c) {
        const CaseShape& cs = cases[c];
        blame.at_case(c, cs.value);
        // A case may have no heading, a fixed one, a fixed one with an alternative and its test,
        // or one chosen at run time. A writer is required exactly when there is a heading.
        const bool has_heading = cs.heading || cs.has_heading_of;
        if (cs.heading && cs.has_heading_of) blame.fail_case("a fixed heading and a heading chosen at run time");
        if (cs.heading_alt && !cs.heading) blame.fail_case("a second heading without a first");
        if (cs.heading_alt && !cs.has_heading_alt_when) blame.fail_case("a second heading without its test");
        if (!cs.heading_alt && cs.has_heading_alt_when) blame.fail_case("a test of a second heading without one");
        if (has_heading && !cs.heading_to) blame.fail_case("a heading without a writer");
        if (!has_heading && cs.heading_to) blame.fail_case("a heading writer without a heading");
        // run_on stops at the first case with the selected value, so a repeated value would leave
        // the later case unreachable.
        if (has_switch)
            for (const CaseNode& earlier : cases_)
                if (earlier.value == cs.value) blame.fail_case("the value of an earlier case again");
        // The rows of all cases lie in one flat list, cut up by row_count: cases of 3 and 2 rows
        // get the ranges 0..3 and 3..5, the end excluded.
        const int end = first + cs.row_count;
        cases_.push_back({cs.value, cs.heading, cs.heading_alt, cs.has_heading_of, cs.has_enter, cs.has_on_entry,
                          cs.has_on_exit, cs.heading_to, cs.heading_when, first, end});

        // Ids are unique in their case; without a switch every case runs, so in the table.
        const int id_scope = has_switch ? first : 0;
        for (int i = first; i < end; ++i) {
            const RowShape& r = rows[i];
            // Must come before find_row, which needs a non-null id.
            if (!r.id || !*r.id) blame.fail_row(r.id, i - first, "a row without an id");
            if (find_row(r.id, id_scope, i) >= 0) blame.fail_row(r.id, i - first, "an id used before");
            Node n;
            n.id = r.id;
            // References resolve to earlier rows of the same case only. Each index is thus smaller
            // than the row's own, so chains of parents cannot form a circle and the outcome asked
            // for is already settled when the row is met.
            auto earlier_row = [&](const char* ref, const char* field) {
                if (!ref) return -1;
                const int k = find_row(ref, first, i);
                if (k < 0)
                    blame.fail_row(r.id, i - first,
                                   std::string(field) + " \"" + ref + "\", which is no earlier row of its case");
                return k;
            };
            n.inside = earlier_row(r.inside, "inside");
            // If B is inside A and C is the else of B, C gets A as its parent too: it belongs to
            // A's block and stops when A's branch is closed. When both references are given,
            // inside decides the parent.
            n.else_of = earlier_row(r.else_of, "else_of");
            // reached wants Held from the one and Failed from the other, which a single row cannot
            // give.
            if (n.inside >= 0 && n.inside == n.else_of)
                blame.fail_row(r.id, i - first, "inside and else of the same row");
            // An else row stands at the level of the row it answers.
            n.parent = n.inside >= 0 ? n.inside : n.else_of >= 0 ? nodes_[n.else_of].parent
                                                                 : -1;

            // The engine tests only the writer before it emits, so these checks guarantee that a
            // text stands behind it.
            if (r.text && !r.to) blame.fail_row(r.id, i - first, "a text without a writer");
            if (r.to && !r.text) blame.fail_row(r.id, i - first, "a writer without a text");
            if (r.text_woman && !r.text) blame.fail_row(r.id, i - first, "a woman's text without the man's");
            if (r.to2 && !r.to) blame.fail_row(r.id, i - first, "a second line without a first");
            if (r.text2 && !r.to2) blame.fail_row(r.id, i - first, "a second text without a writer");
            if (r.has_loop_values && !r.is_loop) blame.fail_row(r.id, i - first, "loop values without set");
            // Both bounds are included, so equal bounds make one pass.
            if (r.is_loop && r.from > r.to_value) blame.fail_row(r.id, i - first, "a loop over no value");
            n.has_when = r.has_when;
            n.has_then = r.has_then;
            n.score_target = r.score_target;
            n.score_amount = r.score_amount;
            n.is_loop = r.is_loop;
            n.flow = r.flow;
            n.to = r.to;
            n.to2 = r.to2;
            n.text = r.text;
            n.text_woman = r.text_woman;
            n.text2 = r.text2;
            n.from = r.from;
            n.to_value = r.to_value;
#ifdef VORTANEL_CONDITION_PROBE
            if (n.has_when) {
                const std::string row = routine_ + (has_switch ? " case " + num::display(cs.value) : "") + ", row " + r.id;
                n.probe = probe::add_site({source, 0, i - first + 1, probe::Op::Row, row.c_str(), nullptr, false, 0});
            }
#endif
            nodes_.push_back(n);
        }

        // True for a row anywhere below the ancestor, not for the ancestor itself.
        auto descends = [&](int row, int ancestor) {
            for (int p = nodes_[row].parent; p >= 0; p = nodes_[p].parent)
                if (p == ancestor) return true;
            return false;
        };
        // Looks only above the row: a loop row is not counted as being inside itself.
        auto innermost_loop = [&](int row) {
            for (int p = nodes_[row].parent; p >= 0; p = nodes_[p].parent)
                if (nodes_[p].is_loop) return p;
            return -1;
        };
        for (int i = first; i < end; ++i) {
            Node& n = nodes_[i];
            // A loop row runs its rows in passes, and a row that ends its branch or the
            // table does so after its own rows: either runs the rows right after it as a
            // block, so they must stand together.
            n.end = i + 1;
            // For a loop at index 4 with rows 5 and 6 inside it, end becomes 7. Other rows keep an
            // end just past themselves, and the walk visits their inner rows one by one.
            if (n.is_loop || n.flow != Flow::Next) {
                while (n.end < end && descends(n.end, i)) ++n.end;
                if (n.is_loop && n.end == i + 1) blame.fail_row(n.id, i - first, "a loop without rows inside it");
                for (int j = n.end; j < end; ++j)
                    if (descends(j, i))
                        blame.fail_row(nodes_[j].id, j - first,
                                       std::string("inside row ") + n.id + " but apart from its other rows");
            }
            // A row of a loop's pass has an outcome only within the pass.
            for (int ref : {n.inside, n.else_of}) {
                // A row after a loop may name the loop row itself, as long as no outer loop
                // encloses that one, but not a row within it, whose state is cleared for each
                // pass.
                const int loop = ref >= 0 ? innermost_loop(ref) : -1;
                if (loop >= 0 && !descends(i, loop))
                    blame.fail_row(n.id, i - first,
                                   std::string("names row ") + nodes_[ref].id + " inside a loop it is not part of");
            }
        }
        first = end;
    }

    // Holds what decides whether a row is reached, under the same index as nodes_. It has to be
    // filled after the block ends are known.
    passes_.reserve(nodes_.size());
    for (const Node& n : nodes_) passes_.push_back({n.inside, n.else_of, n.parent, n.end, n.has_when});

    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    reg.tables.push_back(this);
}

// Erasing finds nothing when build threw before registering, and that is harmless.
TableBase::~TableBase() {
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    std::erase(reg.tables, this);
}

// --- Running ------------------------------------------------------------------------

struct Engine {
    // The ids a recorder receives for a case's first and second heading, in place of a row id.
    static constexpr const char* kHeading = "^";
    static constexpr const char* kSecondHeading = "^2";

    const TableBase& t;
    Session& s;
    void* ctx;
    Run& run;
    // Points into the run's own storage, so Run::reset must have sized it before the engine is
    // made. It also relies on run being declared above it, since members are initialised in that
    // order.
    unsigned char* state = run.states();
    // Lets reached skip the walk up the parents until some branch has been closed. Once set it
    // stays set for the rest of the run, which costs only time.
    bool any_branch_closed = false;
    bool end_case = false;
    bool end_table = false;
    // A heading waiting for the first line of its case; null when there is none or it has been
    // written.
    const char* pending_heading = nullptr;
    Writer pending_heading_to = nullptr;
    int case_index = -1;
    const char* heading_id = kHeading;  // what the recorder is told of the case's heading

    Outcome outcome(int row) const { return outcome_of(state[row]); }

    // Tells the session's recorder, if any, that this row of case c acted.
    void record(int c, const char* row) const {
        if (!s.rule_recorder) return;
        s.rule_recorder->acted({t.routine_, t.source_, t.has_switch_, t.cases_[c].value, row});
    }

    // A writer receives only the session, so the text must be in current_text before the call.
    // Headings count as lines too.
    void emit(Writer to, const char* text) {
        s.current_text = text;
        to(s);
        ++run.lines_;
    }
    // A heading kept for the first line is written before it.
    void heading_before_line() {
        if (!pending_heading) return;
        const char* heading = pending_heading;
        // Cleared so that later lines of the case do not repeat the heading.
        pending_heading = nullptr;
        record(case_index, heading_id);
        emit(pending_heading_to, heading);
    }
    void line(Writer to, const char* text) {
        heading_before_line();
        emit(to, text);
    }

    // A row is reached when the row it is inside held, the row it answers failed, and no ancestor
    // has closed its branch. A row that was not reached counts as neither held nor failed, so its
    // else row is not reached either.
    bool reached(const TableBase::Pass& n) const {
        if (n.inside >= 0 && outcome(n.inside) != Outcome::Held) return false;
        if (n.else_of >= 0 && outcome(n.else_of) != Outcome::Failed) return false;
        if (any_branch_closed)
            for (int p = n.parent; p >= 0; p = t.passes_[p].parent)
                if (state[p] & kBranchClosed) return false;
        return true;
    }

    void rows(int first, int end) {
        for (int i = first; i < end && !end_case && !end_table;) {
            const TableBase::Pass& pass = t.passes_[i];
            // Past the row's block, if it has one: its rows stay not reached when it does not hold.
            const int next = pass.end;
            if (!reached(pass)) {
                i = next;
                continue;
            }
            // A row without a condition holds whenever it is reached.
            const bool holds = !pass.has_when || t.test(i, ctx);
#ifdef VORTANEL_CONDITION_PROBE
            probe::met(t.nodes_[i].probe, 1u << (holds ? probe::Held : probe::Failed));
#endif
            if (!holds) {
                state[i] = static_cast<unsigned char>(Outcome::Failed);
                i = next;
                continue;
            }
            const TableBase::Node& n = t.nodes_[i];
            // Set before the inner rows run, because they ask for this outcome.
            state[i] = static_cast<unsigned char>(Outcome::Held);
            // A row inside a loop counts once for each pass in which it holds.
            ++run.held_;
            // line would write the heading as well, but doing it here lets the recorder hear of
            // the heading before the row.
            if (n.to) heading_before_line();
            // Rows that only group others or only loop are not reported.
            if (n.to || n.score_target || n.has_then || n.flow != Flow::Next) record(case_index, n.id);
            if (n.to) {
                const char* text = n.text_woman && s.person_sex == kFemale ? n.text_woman : n.text;
                line(n.to, text);
                // Without a text of its own, the second writer repeats the text just chosen, the
                // woman's version included.
                if (n.to2) line(n.to2, n.text2 ? n.text2 : text);
            }
            // The order within a row is fixed: lines, score, action, inner rows, and its flow
            // last.
            if (n.score_target) t.score(i, ctx);
            if (n.has_then) t.then(i, ctx);
            if (n.is_loop)
                passes(i, n);
            else if (n.end > i + 1)
                rows(i + 1, n.end);
            if (n.flow == Flow::EndTable) end_table = true;
            // Closing applies to the level the row stands on. If B and C are inside A and B ends
            // its branch, C is skipped while a later row outside A still runs. With no parent the
            // level is the case itself, so the whole case ends.
            if (n.flow == Flow::EndBranch) {
                if (n.parent < 0) {
                    end_case = true;
                } else {
                    state[n.parent] |= kBranchClosed;
                    any_branch_closed = true;
                }
            }
            i = next;
        }
    }

    void passes(int row, const TableBase::Node& n) {
        // Only end_table needs testing: every row in the block has a parent, so none of them can
        // set end_case.
        for (int v = n.from; v <= n.to_value && !end_table; ++v) {
            // Each pass starts with its rows not reached, so 0 must be the value of
            // Outcome::NotReached. After the run these states show the last pass alone.
            std::fill(state + row + 1, state + n.end, 0);
            // A row directly inside the loop that ends its branch skips only the rest of its pass;
            // the next pass starts open again.
            state[row] &= ~kBranchClosed;
            t.set(row, ctx, v);
            rows(row + 1, n.end);
        }
        state[row] &= ~kBranchClosed;
    }

    void run_case(int c) {
        const TableBase::CaseNode& cn = t.cases_[c];
        // A refused case does nothing at all: no entry or exit action and no heading.
        if (cn.has_enter && !t.enter(c, ctx)) return;
        if (cn.has_on_entry) t.on_entry(c, ctx);
        // A heading chosen at run time may come back null, and the case then runs without one.
        const char* heading = cn.has_heading_of                              ? t.heading_of(c, ctx)
                              : cn.heading_alt && t.heading_alt_when(c, ctx) ? cn.heading_alt
                                                                             : cn.heading;
        case_index = c;
        // The second test matters when both pointers are null, which would otherwise compare
        // equal.
        heading_id = heading == cn.heading_alt && cn.heading_alt ? kSecondHeading : kHeading;
        // A heading on entry is written even if no line follows it; one kept for the first line is
        // dropped at the end of a case that wrote none.
        if (heading && cn.heading_when == Heading::OnEntry) {
            record(c, heading_id);
            emit(cn.heading_to, heading);
        }
        if (heading && cn.heading_when == Heading::BeforeFirstLine) {
            pending_heading = heading;
            pending_heading_to = cn.heading_to;
        }
        // One engine runs all cases of a table without a switch, so an ended case must not stop
        // the next one.
        end_case = false;
        rows(cn.first, cn.end);
        pending_heading = nullptr;
        // Runs also when a row ended the case or the table early.
        if (cn.has_on_exit) t.on_exit(c, ctx);
    }
};

Run TableBase::run_on(Session& s, void* ctx) const {
    Run run;
    run.table_ = this;
    // Sizes the states before the engine takes its pointer to them.
    run.reset(nodes_.size());
    Engine engine{*this, s, ctx, run};
    if (has_switch_) {
        const double value = select(ctx);
        // The comparison is exact. A value that matches no case runs nothing and leaves the rows
        // not reached.
        for (int c = 0; c < static_cast<int>(cases_.size()); ++c)
            if (cases_[c].value == value) {
                run.selected_case_ = c;
                engine.run_case(c);
                break;
            }
    } else {
        for (int c = 0; c < static_cast<int>(cases_.size()) && !engine.end_table; ++c) engine.run_case(c);
    }
    return run;
}

// --- Listing ------------------------------------------------------------------------

struct Lister {
    // A negative amount is shown as a subtraction: -0.5 reads " -= 0.5" after the target's name.
    static std::string score_text(const TableBase::Node& n) {
        if (!n.score_target) return "";
        return std::string(n.score_target) + (n.score_amount < 0 ? " -= " : " += ") +
               number_text(n.score_amount < 0 ? -n.score_amount : n.score_amount);
    }
    // Fixed headings become entries of their own with an empty row id, ahead of the case's rows. A
    // heading chosen at run time has no text here, so its rows are listed under an empty heading.
    static void list(const TableBase& t, std::vector<ListedRow>& out) {
        for (const TableBase::CaseNode& c : t.cases_) {
            const std::string heading = or_empty(c.heading);
            if (c.heading)
                out.push_back({t.routine_, heading, c.value, "", "", "", c.heading_to, heading, "", "", nullptr, ""});
            if (c.heading_alt)
                out.push_back({t.routine_, c.heading_alt, c.value, "", "", "", c.heading_to, c.heading_alt, "", "",
                               nullptr, ""});
            for (int i = c.first; i < c.end; ++i) {
                const TableBase::Node& n = t.nodes_[i];
                out.push_back({t.routine_, heading, c.value, n.id, n.inside >= 0 ? t.nodes_[n.inside].id : "",
                               n.else_of >= 0 ? t.nodes_[n.else_of].id : "", n.to, or_empty(n.text),
                               or_empty(n.text_woman), or_empty(n.text2), n.to2, score_text(n)});
            }
        }
    }
};

}  // namespace detail

Outcome Run::outcome(std::string_view id) const {
    if (!table_) throw std::out_of_range("a run that never ran has no rows");
    // With a switch, an id may recur in several cases, so the case that ran is searched first. An
    // id found only in another case gives NotReached, and an id the table lacks throws.
    if (selected_case_ >= 0) {
        const auto& c = table_->cases_[selected_case_];
        const int i = table_->find_row(id, c.first, c.end);
        if (i >= 0) return outcome_of(states()[i]);
    }
    const int i = table_->find_row(id, 0, static_cast<int>(table_->nodes_.size()));
    if (i < 0) throw std::out_of_range("rules table " + table_->routine() + " has no row " + std::string(id));
    return outcome_of(states()[i]);
}

// Small tables keep their states inside the Run and need no allocation; larger ones use the
// vector.
void Run::reset(std::size_t rows) {
    constexpr auto not_reached = static_cast<unsigned char>(Outcome::NotReached);
    if (rows <= kInlineRows)
        std::fill(few_.begin(), few_.begin() + rows, not_reached);
    else
        many_.assign(rows, not_reached);
}

// The session serves both as the target of the output and as the context of the tests.
Run run(const Table<Session>& table, Session& s) { return table.run(s, s); }

// Reports a rule in the shape of a table row, as if from a table without a switch, with case value
// 0.
void record_rule(Session& s, const char* routine, const char* id, std::source_location where) {
    if (s.rule_recorder) s.rule_recorder->acted({routine, where.file_name(), false, 0, id});
}

// The lock is held for the whole walk, so no table can unregister itself while its rows are read.
// Rows come in order of registration.
std::vector<ListedRow> listing() {
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    std::vector<ListedRow> out;
    for (const detail::TableBase* t : reg.tables) detail::Lister::list(*t, out);
    return out;
}

void name_writer(Writer w, const char* name) {
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    const auto [it, added] = reg.writer_names.emplace(w, or_empty(name));
    // emplace leaves an existing entry alone, so repeating the same name passes and only a
    // different one throws.
    if (!added && it->second != or_empty(name))
        throw std::logic_error("writer named " + it->second + " cannot be named " + or_empty(name) + " too");
}

const char* writer_name(Writer w) {
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    const auto it = reg.writer_names.find(w);
    // The pointer stays valid after the lock is released, because entries are neither changed nor
    // removed and the registry is never destroyed.
    return it == reg.writer_names.end() ? "" : it->second.c_str();
}

}  // namespace rules
