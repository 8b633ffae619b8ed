/*
 * Runs small rule tables through rules::run and checks the lines they write, the changes they make
 * and the outcome reported for their rows. The writers are fakes that append to one global vector,
 * so the order of lines across channels can be compared as a single string; the vector has to be
 * cleared between runs. Conditions and side effects work on a small context of switches and
 * counters, passed to the run by reference. Further tests build faulty tables, which must throw
 * from their constructor, and read the listing, which covers the tables alive at that moment,
 * those at namespace scope included.
 */
#include "report/rule_runner.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/session.h"
#include "support/session_fixture.h"

namespace {

using rules::Flow;
using rules::Heading;
using rules::Outcome;

// --- Fake channels: every line is recorded as "channel:text" ----------------------

std::vector<std::string> written;

// The text reaches a writer through s.current_text, not as an argument, so the runner has to set
// it before each call. A row with two writers leaves one entry for each.
void record(const char* channel, Session& s) { written.push_back(std::string(channel) + ":" + s.current_text.str()); }
void chan_a(Session& s) { record("a", s); }
void chan_b(Session& s) { record("b", s); }
void head(Session& s) { record("head", s); }
void statist(Session& s) { record("statist", s); }
void doc_3(Session& s) { record("3", s); }
void doc_7(Session& s) { record("7", s); }

// Shows the lines of all channels in the order they were written: {"a:one", "b:two"} becomes
// "a:one | b:two". No lines at all give an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : " | ") + l;
    return out;
}

// --- A tiny context: switches the conditions read, and what side effects change ----

struct Fake {
    // The index is the switch number given to on<N> and with(); the tables here count from 1. All
    // switches start off.
    std::array<bool, 10> on{};
    // Mutable because a condition receives a const Fake& and still has to count its own calls.
    mutable std::array<int, 10> evaluations{};
    int counter = 0;
    // Serves as a once-only flag, as a mark left by an entry action or as the value of a loop
    // pass, depending on the table.
    int k = 0;
    // Chooses the case in the switched tables, and takes the scores in kClosing.
    double sel = 0;
    // Actions push values here, so a test can check afterwards both their order and the state they
    // saw.
    std::vector<int> seen;
};

// Each N yields a plain function that fits .when and .enter. The call is counted before the switch
// is read, so a condition that fails is counted as well.
template <int N>
bool on(const Fake& f) {
    ++f.evaluations[N];
    return f.on[N];
}
void step(Fake& f) { ++f.counter; }

Fake with(std::initializer_list<int> switched_on) {
    Fake f;
    for (int n : switched_on) f.on[n] = true;
    return f;
}

// "H", "F" or "-" (not reached) for each id, in order.
std::string outcomes(const rules::Run& run, std::initializer_list<const char*> ids) {
    // Takes the ids from the caller because a Run is asked about one row at a time. An id the
    // table does not have makes outcome() throw; it does not turn into "-".
    std::string out;
    for (const char* id : ids) {
        const Outcome o = run.outcome(id);
        out += o == Outcome::Held ? 'H' : o == Outcome::Failed ? 'F'
                                                               : '-';
    }
    return out;
}

class RuleRunner : public SessionFixture {
protected:
    // The recorded lines are global and outlive a test, so each test starts by emptying them.
    // Tests with several runs also clear them in between.
    void SetUp() override { written.clear(); }
    std::string written_lines() const { return joined(written); }
};

// --- Order, outcomes, nesting and else rows ---------------------------------------

// clang-format off
const rules::Table<Fake> kNesting{"nesting", {{.rows = {
    {.id = "1", .when = on<1>, .to = chan_a, .text = "one"},
    {.id = "1a", .inside = "1", .when = on<2>, .to = chan_a, .text = "one-a"},
    {.id = "1b", .inside = "1a", .when = on<3>, .to = chan_b, .text = "one-b"},
    {.id = "1c", .inside = "1b", .to = chan_a, .text = "one-c"},
    {.id = "1x", .else_of = "1a", .to = chan_b, .text = "not one-a"},
    {.id = "2", .when = on<4>, .to = chan_b, .text = "two"},
    {.id = "3", .else_of = "2", .when = on<5>, .to = chan_a, .text = "three"},
    {.id = "4", .else_of = "2", .to = chan_a, .text = "four"},
}}}};
// clang-format on

TEST_F(RuleRunner, RowsRunInOrderAndSubRowsOnlyWhereTheirRowHeld) {
    // Traced for {1}: row 1 holds; 1a fails because switch 2 is off, so 1b and 1c below it are not
    // reached and its else row 1x writes; 2 and 3 fail, and 4 writes. Row 4 is the else of 2, not
    // of 3, so with {1, 2, 3, 5} rows 3 and 4 both write.
    const struct {
        Fake f;
        const char* outcomes;  // 1 1a 1b 1c 1x 2 3 4
        const char* lines;
    } cases[] = {
        // clang-format off
        {with({}), "F----FFH", "a:four"},
        {with({1}), "HF--HFFH", "a:one | b:not one-a | a:four"},
        {with({1, 2}), "HHF--FFH", "a:one | a:one-a | a:four"},
        {with({1, 2, 3, 5}), "HHHH-FHH", "a:one | a:one-a | b:one-b | a:one-c | a:three | a:four"},
        // Sub-rows whose own conditions hold stay unreached under a row that failed,
        // and so does the else of a row that was not reached.
        {with({2, 3}), "F----FFH", "a:four"},
        {with({4, 5}), "F----H--", "b:two"},
    };
    // clang-format on
    for (const auto& c : cases) {
        written.clear();
        // The cases are const while a run changes its context, so each run gets a copy whose
        // evaluation counts start at zero.
        Fake f = c.f;
        const rules::Run run = rules::run(kNesting, s, f);
        const std::string got = outcomes(run, {"1", "1a", "1b", "1c", "1x", "2", "3", "4"});
        EXPECT_EQ(got, c.outcomes) << c.lines;
        EXPECT_EQ(written_lines(), c.lines);
        EXPECT_EQ(run.lines_written(), static_cast<int>(written.size()));
        // A condition is evaluated once where its row is reached, never elsewhere.
        const int row_of_switch[] = {-1, 0, 1, 2, 5, 6};
        // Maps a switch to the position of its row in the outcome string. Switch 4, for example,
        // guards row "2", which is character 5; if that character is "-", the count must be 0,
        // otherwise exactly 1. Entry 0 is only a filler, since the loop starts at 1.
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(f.evaluations[n], got[row_of_switch[n]] == '-' ? 0 : 1) << "switch " << n << ", " << c.lines;
    }
}

TEST_F(RuleRunner, RunTellsTheOutcomeOfEveryRowAndRejectsUnknownIds) {
    Fake f = with({1});
    const rules::Run run = rules::run(kNesting, s, f);
    EXPECT_TRUE(run.held("1"));
    EXPECT_FALSE(run.held("1a"));
    // Row 1a failed, so the condition of 1b was not tested. That is a state of its own, distinct
    // from Failed.
    EXPECT_EQ(run.outcome("1b"), Outcome::NotReached);
    // An unknown id throws instead of passing for a row that was not reached, so a misspelt id
    // cannot go unnoticed. A default-built Run knows no ids and throws for "1" too.
    EXPECT_THROW(run.outcome("9"), std::out_of_range);
    EXPECT_THROW(rules::Run().outcome("1"), std::out_of_range);
}

// --- What a row writes -------------------------------------------------------------

// clang-format off
const rules::Table<> kLines{"lines", {{.rows = {
    {.id = "pair", .to = chan_a, .text = "он рад", .text_woman = "она рада"},
    {.id = "two", .to = chan_a, .text = "first", .to2 = chan_b, .text2 = "second"},
    {.id = "twice", .to = chan_a, .text = "both", .to2 = chan_b},
    {.id = "pair twice", .to = chan_a, .text = "он", .text_woman = "она", .to2 = chan_b},
    {.id = "empty", .to = chan_b, .text = ""},
}}}};
// clang-format on

TEST_F(RuleRunner, PairsTwoLineRowsAndEmptyLines) {
    // Sex 2 takes the woman's text where a row has one; 1 and the unset 0 take the plain text. A
    // second writer without a text of its own repeats the first line, in the woman's form too, as
    // "pair twice" shows. An empty text with a writer is still a line, hence the closing "b:".
    const struct {
        double sex;
        const char* lines;
    } cases[] = {
        // clang-format off
        {1, "a:он рад | a:first | b:second | a:both | b:both | a:он | b:он | b:"},
        {2, "a:она рада | a:first | b:second | a:both | b:both | a:она | b:она | b:"},
        {0, "a:он рад | a:first | b:second | a:both | b:both | a:он | b:он | b:"},
    };
    // clang-format on
    for (const auto& c : cases) {
        written.clear();
        s.person_sex = c.sex;
        // A table without a context type works on the session itself, so no third argument is
        // passed.
        const rules::Run run = rules::run(kLines, s);
        EXPECT_EQ(written_lines(), c.lines) << "sex " << c.sex;
        // One line for "pair", two each for "two", "twice" and "pair twice", and one for "empty"
        // make 8. The count does not depend on the sex.
        EXPECT_EQ(run.lines_written(), 8);
    }
}

// A once-only flag and a counter: later rows see what earlier rows' side effects did.
// clang-format off
const rules::Table<Fake> kSideEffects{"side effects", {{.rows = {
    {.id = "flag", .when = [](const Fake& f) { return f.k == 0; }, .then = [](Fake& f) { f.k = 1; }},
    {.id = "again", .when = [](const Fake& f) { return f.k == 0; }, .to = chan_a, .text = "flag not set"},
    {.id = "step", .then = step},
    {.id = "step more", .when = on<1>, .then = step},
    {.id = "two steps", .when = [](const Fake& f) { return f.counter == 2; }, .to = chan_a, .text = "two",
     .then = [](Fake& f) { f.seen.push_back(f.counter); }},
}}}};
// clang-format on

TEST_F(RuleRunner, SideEffectsComeAfterTheLinesAndLaterRowsSeeThem) {
    Fake f = with({1});
    // "flag" sets k to 1, so "again" fails although its condition is the same. "step" and "step
    // more" then raise the counter to 2, which is just what "two steps" tests for.
    rules::Run run = rules::run(kSideEffects, s, f);
    EXPECT_EQ(outcomes(run, {"flag", "again", "step", "step more", "two steps"}), "HFHHH");
    EXPECT_EQ(written_lines(), "a:two");
    EXPECT_EQ(f.counter, 2);
    EXPECT_EQ(f.seen, std::vector<int>{2});

    written.clear();
    // With switch 1 off, only "step" counts. The counter stops at 1, so "two steps" fails, and
    // neither its line nor its push happens.
    f = with({});
    run = rules::run(kSideEffects, s, f);
    EXPECT_EQ(outcomes(run, {"step more", "two steps"}), "FF");
    EXPECT_EQ(written_lines(), "");
    EXPECT_EQ(f.counter, 1);
}

// --- Headings and entry ---------------------------------------------------------------

// A case with a step that writes nothing, then two lines, both on switch 1.
rules::Case<Fake> heading_case(Heading when) {
    // clang-format off
    return {.heading = "H", .heading_to = head, .heading_when = when, .rows = {
        {.id = "step", .then = step},
        {.id = "w", .when = on<1>, .to = chan_a, .text = "line"},
        {.id = "w2", .when = on<1>, .to = chan_b, .text = "line2"},
    }};
    // clang-format on
}

TEST_F(RuleRunner, HeadingOnEntryBeforeTheFirstLineOrNone) {
    const rules::Table<Fake> on_entry{"on entry", {heading_case(Heading::OnEntry)}};
    const rules::Table<Fake> lazily{"before first line", {heading_case(Heading::BeforeFirstLine)}};
    const rules::Table<Fake> never{"no heading", {heading_case(Heading::None)}};
    // A heading still waiting when its case ends is not written before the next case's lines.
    // clang-format off
    const rules::Table<Fake> then_plain{"then a case without heading", {
        heading_case(Heading::BeforeFirstLine), {.rows = {{.id = "z", .to = chan_b, .text = "z"}}}}};
    // Each table runs once with its conditional lines off and once with them on. In the lazy form
    // the heading depends on a line being written, not on a row having held: "step" holds in both
    // runs, but the heading comes only in the second.
    const struct {
        const rules::Table<Fake>* table;
        bool rows_write;
        const char* lines;
    } cases[] = {
        // clang-format on
        {&on_entry, false, "head:H"},
        {&on_entry, true, "head:H | a:line | b:line2"},
        {&lazily, false, ""},  // the side effect alone does not bring the heading
        {&lazily, true, "head:H | a:line | b:line2"},
        {&never, false, ""},
        {&never, true, "a:line | b:line2"},
        {&then_plain, false, "b:z"},
        {&then_plain, true, "head:H | a:line | b:line2 | b:z"},
    };
    for (const auto& c : cases) {
        written.clear();
        Fake f;
        // One switch guards both lines, so the case either writes both of them or neither.
        f.on[1] = c.rows_write;
        const rules::Run run = rules::run(*c.table, s, f);
        EXPECT_EQ(written_lines(), c.lines) << c.table->routine();
        // Headings count as written lines too: the lazy table with its rows on reports 3.
        EXPECT_EQ(run.lines_written(), static_cast<int>(written.size()));
        // The step runs exactly once whatever happens to the heading and the lines.
        EXPECT_EQ(f.counter, 1) << c.table->routine();
    }
}

TEST_F(RuleRunner, EntryTestThenEntryActionThenAHeadingChosenOnEntry) {
    // clang-format off
    const rules::Table<Fake> table{"entry", {{
        .heading_of = [](const Fake& f) { return f.k == 7 ? "after entry" : f.k == 8 ? nullptr : "before entry"; },
        .heading_to = head,
        .enter = on<1>,
        .on_entry = [](Fake& f) { f.k = f.on[2] ? 8 : 7; },
        .rows = {{.id = "1", .to = chan_a, .text = "line"}, {.id = "2", .then = step}},
    }}};
    // clang-format on

    Fake f;
    // The entry test fails while switch 1 is off, and everything else in the case depends on it:
    // no heading, no action, and both rows stay unreached rather than failed.
    rules::Run run = rules::run(table, s, f);
    EXPECT_EQ(written_lines(), "");
    EXPECT_EQ(f.k, 0);  // no entry action either
    EXPECT_EQ(outcomes(run, {"1", "2"}), "--");

    // The entry action sets k to 7 before the heading is chosen. Were the heading chosen first, k
    // would still be 0 and the line would read "before entry".
    f = with({1});
    run = rules::run(table, s, f);
    EXPECT_EQ(written_lines(), "head:after entry | a:line");
    EXPECT_EQ(outcomes(run, {"1", "2"}), "HH");

    written.clear();
    // With switch 2 on, the entry action sets k to 8, for which heading_of returns null. A null
    // heading means no heading line, although the case has a heading writer.
    f = with({1, 2});  // no heading chosen: the rows still run
    rules::run(table, s, f);
    EXPECT_EQ(written_lines(), "a:line");
}

// Two fixed headings, the second chosen by a test after the entry action; both listed.
// clang-format off
const rules::Table<Fake> kTwoHeadings{"two_headings", {{
    .heading = "first",
    .heading_alt = "second",
    .heading_alt_when = [](const Fake& f) { return f.k == 2; },
    .heading_to = head,
    .on_entry = [](Fake& f) { f.k += 1; },
    .rows = {{.id = "1", .when = on<1>, .to = chan_a, .text = "line"}},
}}};
// clang-format on

TEST_F(RuleRunner, ASecondFixedHeadingChosenAfterTheEntryAction) {
    // The entry action adds 1 before the test looks for 2, so a starting k of 0, 1 or 2 is tested
    // as 1, 2 or 3, and only the middle one brings the second heading. With the row off the
    // heading is still written, since it comes on entry.
    const struct {
        int k;
        bool row;
        const char* lines;
    } cases[] = {{0, true, "head:first | a:line"}, {1, true, "head:second | a:line"}, {1, false, "head:second"}, {2, false, "head:first"}};
    for (const auto& c : cases) {
        written.clear();
        Fake f;
        f.k = c.k;
        f.on[1] = c.row;
        rules::run(kTwoHeadings, s, f);
        EXPECT_EQ(written_lines(), c.lines) << "k " << c.k;
    }
    std::vector<std::string> listed_texts;
    for (const rules::ListedRow& r : rules::listing())
        if (r.routine == "two_headings") listed_texts.push_back(r.id + ":" + r.case_heading + ":" + r.text);
    // A run writes one of the two headings, but the listing shows both. Heading entries have an
    // empty id and carry their own text as the case heading; row 1 is listed under the first
    // heading.
    EXPECT_EQ(joined(listed_texts), ":first:first | :second:second | 1:first:line");
}

// --- Switch -----------------------------------------------------------------------------

// clang-format off
const rules::Table<Fake> kSwitch{"switch", [](const Fake& f) { return f.sel; }, {
    {.value = 1, .heading = "one", .heading_to = head, .rows = {{.id = "1", .when = on<1>, .to = chan_a, .text = "1.1"}}},
    {.value = 2, .heading = "two", .heading_to = head, .rows = {
        {.id = "1", .when = on<2>, .to = chan_a, .text = "2.1"},
        {.id = "2", .to = chan_b, .text = "2.2"},
    }},
    {.value = 2.5, .heading = "two and a half", .heading_to = head},
}};
// clang-format on

TEST_F(RuleRunner, SwitchRunsTheOneCaseOfTheValue) {
    // At most one case runs, the one whose value equals the selector; 3 and 0 match none, so
    // nothing is written and no row is reached. Values need not be whole: 2.5 picks a case that
    // has a heading and no rows.
    const struct {
        double sel;
        std::initializer_list<int> on;
        const char* lines;
        const char* outcomes;  // rows "1" and "2" as the run reports them
    } cases[] = {
        // clang-format off
        {1, {1, 2}, "head:one | a:1.1", "H-"},
        {1, {2}, "head:one", "F-"},
        {2, {1}, "head:two | b:2.2", "FH"},  // row "1" of the case that ran, not of case 1
        {2.5, {1, 2}, "head:two and a half", "--"},
        {3, {1, 2}, "", "--"},
        {0, {1, 2}, "", "--"},
    };
    // clang-format on
    for (const auto& c : cases) {
        written.clear();
        Fake f = with(c.on);
        f.sel = c.sel;
        // Rows "1" and "2" are known ids of the table even when the case that ran lacks them. For
        // 2.5 they are therefore reported as not reached, and the query does not throw.
        const rules::Run run = rules::run(kSwitch, s, f);
        EXPECT_EQ(written_lines(), c.lines) << "value " << c.sel;
        EXPECT_EQ(outcomes(run, {"1", "2"}), c.outcomes) << "value " << c.sel;
        // A failed row is no row that held.
        EXPECT_EQ(run.any_held(), std::string(c.outcomes).find('H') != std::string::npos) << "value " << c.sel;
    }
}

// --- Ending a branch or the table --------------------------------------------------------

// clang-format off
const rules::Table<Fake> kFlow{"flow", {
    {.rows = {
        {.id = "stop case", .when = on<1>, .to = chan_a, .text = "stop case", .flow = Flow::EndBranch},
        {.id = "p"},
        {.id = "c", .inside = "p", .to = chan_a, .text = "c"},
        {.id = "stop p", .inside = "p", .when = on<2>, .to = chan_a, .text = "stop p", .flow = Flow::EndBranch},
        {.id = "p2", .inside = "p", .to = chan_a, .text = "p2"},
        {.id = "c1", .inside = "c", .to = chan_a, .text = "c1"},
        {.id = "p2 else", .else_of = "stop p", .to = chan_a, .text = "p2 else"},
        {.id = "q", .to = chan_a, .text = "q"},
        {.id = "stop all", .when = on<3>, .flow = Flow::EndTable},
        {.id = "r", .to = chan_a, .text = "r"},
    }},
    {.rows = {{.id = "next case", .to = chan_b, .text = "next case"}}},
}};
// clang-format on

TEST_F(RuleRunner, EndBranchAndEndTable) {
    // With all switches off no stopping row holds, and "c1" still belongs to "c" although "p2"
    // stands between them. "stop all" writes nothing itself, yet with switch 3 it keeps both "r"
    // and the whole next case from running.
    const struct {
        std::initializer_list<int> on;
        const char* lines;
    } cases[] = {
        // clang-format off
        {{}, "a:c | a:p2 | a:c1 | a:p2 else | a:q | a:r | b:next case"},
        // A top-level row ends its case; the next case still runs.
        {{1}, "a:stop case | b:next case"},
        // Inside p: the rest of p's branch goes, sub-rows of its sub-rows included;
        // the rows after p run.
        {{2}, "a:c | a:stop p | a:q | a:r | b:next case"},
        {{3}, "a:c | a:p2 | a:c1 | a:p2 else | a:q"},
    };
    // clang-format on
    for (const auto& c : cases) {
        written.clear();
        Fake f = with(c.on);
        rules::run(kFlow, s, f);
        EXPECT_EQ(written_lines(), c.lines);
    }
    written.clear();
    Fake f = with({2});
    const rules::Run run = rules::run(kFlow, s, f);
    // "p" has neither condition nor text and still holds, which opens its branch. "c" was reached
    // before the stop and keeps its outcome, but its sub-row "c1" comes after the stop and is not
    // reached. "q" lies outside p and runs.
    EXPECT_EQ(outcomes(run, {"p", "c", "stop p", "p2", "c1", "p2 else", "q"}), "HHH---H");
}

// --- A case's closing step and scores as data ------------------------------------------

// clang-format off
const rules::Table<Fake> kClosing{"closing", {
    {.on_entry = [](Fake& f) { f.seen.push_back(1); },
     .on_exit = [](Fake& f) { f.seen.push_back(f.counter); },
     .rows = {
         {.id = "plus", .when = on<1>, .score = {"counter", [](Fake& f) -> double& { return f.sel; }, 2.5}},
         {.id = "minus", .score = {"counter", [](Fake& f) -> double& { return f.sel; }, -1}, .then = step},
         {.id = "stop", .when = on<2>, .flow = Flow::EndTable},
         {.id = "after", .then = step},
     }},
    {.enter = [](const Fake&) { return false; }, .on_exit = [](Fake& f) { f.seen.push_back(-1); }},
}};
// clang-format on

TEST_F(RuleRunner, TheClosingStepRunsAfterTheRowsHoweverTheyEndedAndScoresAreData) {
    // "plus" adds 2.5 and "minus" takes off 1, leaving 1.5. The counter is raised by "minus" and
    // by "after", so the closing step sees 2.
    Fake f = with({1});
    rules::run(kClosing, s, f);
    EXPECT_EQ(f.sel, 1.5);                        // the scores, before then
    EXPECT_EQ(f.seen, (std::vector<int>{1, 2}));  // a case not entered closes nothing
    // With switch 2 on and 1 off, only "minus" scores, giving -1. "stop" ends the table before
    // "after", so the closing step still runs but sees a counter of 1.
    Fake stopped = with({2});
    rules::run(kClosing, s, stopped);
    EXPECT_EQ(stopped.seen, (std::vector<int>{1, 1}));  // closed after the row that ended the table
    EXPECT_EQ(stopped.sel, -1);

    std::vector<std::string> scores;
    for (const rules::ListedRow& r : rules::listing())
        if (r.routine == "closing") scores.push_back(r.effect);
    // The listing builds the text from the score's name and amount, turning a negative amount into
    // "-=". The name is only a label: here it says "counter" while the function returns sel. Rows
    // without a score list an empty effect, and a .then action, such as that of "minus", does not
    // appear.
    EXPECT_EQ(scores, (std::vector<std::string>{"counter += 2.5", "counter -= 1", "", ""}));
}

// --- Loops ------------------------------------------------------------------------------

// clang-format off
const rules::Table<Fake> kLoop{"loop", {{.rows = {
    {.id = "L", .when = on<1>, .to = chan_b, .text = "loop", .loop = {.from = 1, .to = 3, .set = [](Fake& f, int k) {
         // Called with the value of the pass, which puts it where the conditions of the rows
         // inside the loop can read it.
         f.k = k;
     }}},
    {.id = "odd", .inside = "L", .when = [](const Fake& f) { return f.k % 2 == 1; }, .to = chan_a, .text = "odd"},
    {.id = "even", .else_of = "odd", .to = chan_a, .text = "even"},
    {.id = "end pass", .inside = "L", .when = [](const Fake& f) { return f.k == 2; }, .flow = Flow::EndBranch},
    {.id = "end all", .inside = "end pass", .when = on<2>, .flow = Flow::EndTable},
    {.id = "tail", .inside = "L", .to = chan_a, .text = "tail", .then = [](Fake& f) { f.seen.push_back(f.k); }},
    {.id = "after", .to = chan_b, .text = "after"},
}}}};
// clang-format on

TEST_F(RuleRunner, LoopRowRunsItsRowsOncePerValueWithFreshOutcomes) {
    // The loop row writes its own line once, before the passes. Pass 1 writes "odd" and "tail"; in
    // pass 2 "odd" fails, so "even" writes and "end pass" cuts off the rest; pass 3 repeats the
    // first. Ending the branch ended only that pass, not the loop.
    Fake f = with({1});
    rules::Run run = rules::run(kLoop, s, f);
    EXPECT_EQ(written_lines(), "b:loop | a:odd | a:tail | a:even | a:odd | a:tail | b:after");
    EXPECT_EQ(f.seen, (std::vector<int>{1, 3}));  // the pass of 2 ended before its tail
    // The last pass: "even", which held in the pass of 2, is not reached in the pass of 3.
    EXPECT_EQ(outcomes(run, {"L", "odd", "even", "end pass", "end all", "tail", "after"}), "HH-F-HH");

    written.clear();
    f = with({});
    run = rules::run(kLoop, s, f);
    EXPECT_EQ(written_lines(), "b:after");
    // A loop row whose condition fails skips its passes altogether, so set is not called even
    // once.
    EXPECT_EQ(f.k, 0);  // no pass, no value set
    EXPECT_EQ(outcomes(run, {"L", "odd", "tail"}), "F--");

    written.clear();
    // "end all" stands inside "end pass", the row that ends the pass, and is still reached: the
    // rows inside such a row run before the branch is left. It then ends the table, so pass 3 and
    // "after" do not happen.
    f = with({1, 2});  // ending the table inside a pass ends everything
    run = rules::run(kLoop, s, f);
    EXPECT_EQ(written_lines(), "b:loop | a:odd | a:tail | a:even");
    EXPECT_EQ(f.k, 2);
    // "tail" held in pass 1 but reads as not reached, because the outcomes are those of pass 2,
    // the last one started.
    EXPECT_EQ(outcomes(run, {"end all", "tail", "after"}), "H--");
}

// --- Recording the rules that act ------------------------------------------------------

// Each rule the recorder hears of as "routine[@case]:row".
class Heard : public rules::Recorder {
public:
    std::vector<std::string> rules;
    // The case value is added only for tables with a selector, and the stream prints it without
    // trailing zeros, so case 2 of "switch" gives "switch@2:1". Headings arrive with "^" or "^2"
    // in place of a row id.
    void acted(const rules::Acted& a) override {
        std::ostringstream rule;
        rule << a.routine;
        if (a.switched) rule << "@" << a.case_value;
        rules.push_back(rule.str() + ":" + a.row);
    }
};

TEST_F(RuleRunner, TheRecorderHearsEveryRuleThatActsInItsOrder) {
    Heard heard;
    // The session keeps a pointer to a local object, so the recorder has to stay alive while it is
    // attached; the test sets the pointer to null again before it ends.
    s.rule_recorder = &heard;
    // Takes the context by value, so temporaries can be passed although a run needs an object it
    // can change, and no change leaks into the next call.
    const auto heard_in = [&](const auto& table, Fake f) {
        heard.rules.clear();
        rules::run(table, s, f);
        return joined(heard.rules);
    };
    // A gate that only tests ("p") is not heard of, its sub-rows are; an else row is.
    EXPECT_EQ(heard_in(kFlow, with({})), "flow:c | flow:p2 | flow:c1 | flow:p2 else | flow:q | flow:r | flow:next case");
    // Rows 2 and 3 fail and are not reported; row 4 is, as the else of 2. Row 1x is missing
    // because 1a held.
    EXPECT_EQ(heard_in(kNesting, with({1, 2, 3})), "nesting:1 | nesting:1a | nesting:1b | nesting:1c | nesting:4");
    // Scores, side effects and a row that ends the table are heard of, in order.
    EXPECT_EQ(heard_in(kClosing, with({1, 2})), "closing:plus | closing:minus | closing:stop");
    // A loop's rows once a pass; a row that ends a branch; a heading written on
    // entry, its second heading, and one kept for the first line.
    EXPECT_EQ(heard_in(kLoop, with({1})),
              "loop:L | loop:odd | loop:tail | loop:even | loop:end pass | loop:odd | loop:tail | loop:after");
    Fake second;
    // The entry action raises k from 1 to 2, which selects the second heading. The row stays
    // silent because switch 1 is off.
    second.k = 1;
    EXPECT_EQ(heard_in(kTwoHeadings, second), "two_headings:^2");
    EXPECT_EQ(heard_in(kTwoHeadings, with({1})), "two_headings:^ | two_headings:1");
    const rules::Table<Fake> lazily{"lazily", {heading_case(Heading::BeforeFirstLine)}};
    // A heading that was never written is not reported; only the side effect is.
    EXPECT_EQ(heard_in(lazily, with({})), "lazily:step");
    // The waiting heading is reported just before the row that brought it out, so it comes after
    // "step".
    EXPECT_EQ(heard_in(lazily, with({1})), "lazily:step | lazily:^ | lazily:w | lazily:w2");
    // A switched table names the case that ran.
    Fake two = with({2});
    // The row conditions and the selector are set apart: switch 2 lets row "1" of case 2 hold,
    // while sel picks that case.
    two.sel = 2;
    EXPECT_EQ(heard_in(kSwitch, two), "switch@2:^ | switch@2:1 | switch@2:2");

    // A rule written as an algorithm records itself with its source file.
    heard.rules.clear();
    // A rule recorded by hand has no switched case, so no "@" part appears.
    rules::record_rule(s, "by_hand", "7");
    EXPECT_EQ(joined(heard.rules), "by_hand:7");
    std::string source;
    // Keeps the source of the latest rule only. The result goes out through a pointer, which has
    // to be set before the recorder is attached.
    class Source : public rules::Recorder {
    public:
        std::string* out;
        void acted(const rules::Acted& a) override { *out = a.source; }
    } where;
    where.out = &source;
    s.rule_recorder = &where;
    Fake f = with({1});
    rules::run(kNesting, s, f);
    // Only the end of the path is compared, since what stands before it depends on where the
    // sources lie.
    EXPECT_TRUE(source.ends_with("tests/report/rule_runner_test.cpp")) << source;
    rules::record_rule(s, "by_hand", "7");
    EXPECT_TRUE(source.ends_with("tests/report/rule_runner_test.cpp")) << source;

    // Without a recorder the same runs write the same lines.
    s.rule_recorder = nullptr;
    // Clears what the recorded runs wrote, so the comparison below covers a single run without a
    // recorder. record_rule is called as well, to show that it does nothing visible then.
    written.clear();
    f = with({1});
    rules::run(kLoop, s, f);
    rules::record_rule(s, "by_hand", "7");
    EXPECT_EQ(written_lines(), "b:loop | a:odd | a:tail | a:even | a:odd | a:tail | b:after");
}

// --- Checks when a table is built --------------------------------------------------------

TEST(RuleTableChecks, FaultsNameTheRoutineAndTheRow) {
    using R = rules::Row<Fake>;
    // A correct loop that most of the loop cases reuse, so each of them has just the one fault it
    // names.
    const auto loop = rules::Loop<Fake>{.from = 1, .to = 2, .set = [](Fake& f, int k) { f.k = k; }};
    const struct {
        std::vector<R> rows;
        const char* message;
    } cases[] = {
        // clang-format off
        {{{.id = "1"}, {.id = "1"}}, "row 1: an id used before"},
        {{{.id = "1", .inside = "2"}, {.id = "2"}}, "row 1: inside \"2\", which is no earlier row"},
        {{{.id = "1", .inside = "1"}}, "row 1: inside \"1\", which is no earlier row"},
        {{{.id = "1"}, {.id = "2", .else_of = "7"}}, "row 2: else_of \"7\", which is no earlier row"},
        {{{.id = "1"}, {.id = "2", .inside = "1", .else_of = "1"}}, "row 2: inside and else of the same row"},
        {{{.id = "1", .text = "x"}}, "row 1: a text without a writer"},
        {{{.id = "1", .to = chan_a}}, "row 1: a writer without a text"},
        {{{.id = "1", .to = chan_a, .text = "x", .text2 = "y"}}, "row 1: a second text without a writer"},
        {{{.id = "1", .to2 = chan_b}}, "row 1: a second line without a first"},
        {{{.id = "1", .text_woman = "x"}}, "row 1: a woman's text without the man's"},
        {{{}}, "row #1: a row without an id"},
        {{{.id = "L", .loop = loop}}, "row L: a loop without rows inside it"},
        {{{.id = "L", .loop = {.from = 1, .to = 0, .set = loop.set}}, {.id = "1", .inside = "L"}},
         "row L: a loop over no value"},
        {{{.id = "L", .loop = {.from = 1, .to = 3}}, {.id = "1", .inside = "L"}}, "row L: loop values without set"},
        {{{.id = "L", .loop = loop}, {.id = "1", .inside = "L"}, {.id = "2"}, {.id = "3", .inside = "L"}},
         "row 3: inside row L but apart from its other rows"},
        {{{.id = "L", .loop = loop}, {.id = "1", .inside = "L"}, {.id = "2", .inside = "L"}, {.id = "3", .else_of = "2"},
          {.id = "4"}, {.id = "5", .inside = "4", .else_of = "1"}},
         "row 5: names row 1 inside a loop it is not part of"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The checks happen in the constructor, so building the table is the whole test. The next
        // statement is reached only if nothing was thrown, and that counts as a failure.
        try {
            const rules::Table<Fake> table{"faulty_routine", {{.rows = c.rows}}};
            ADD_FAILURE() << "no fault found: " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // A case without a selector has no value to be named by, so the message gives its
            // position, counted from 1, with "#". A row without an id is named the same way, as
            // "row #1".
            EXPECT_NE(std::string(e.what()).find("faulty_routine, case #1"), std::string::npos) << e.what();
        }
    }
}

TEST(RuleTableChecks, CaseFaults) {
    // clang-format off
    const std::vector<rules::Case<Fake>> faulty[] = {
        {{.value = 1}, {.value = 1}},
        {{.value = 1, .heading = "H"}},
        {{.value = 1, .heading_to = head}},
        {{.value = 1, .heading = "H", .heading_of = [](const Fake&) { return "H"; }, .heading_to = head}},
        {{.value = 1, .heading_alt = "A", .heading_alt_when = on<1>, .heading_to = head}},
        {{.value = 1, .heading = "H", .heading_alt = "A", .heading_to = head}},
        {{.value = 1, .heading = "H", .heading_alt_when = on<1>, .heading_to = head}},
    };
    // clang-format on
    const char* messages[] = {"case 1: the value of an earlier case again", "case 1: a heading without a writer",
                              "case 1: a heading writer without a heading",
                              "case 1: a fixed heading and a heading chosen at run time",
                              "case 1: a second heading without a first", "case 1: a second heading without its test",
                              "case 1: a test of a second heading without one"};
    // The faulty cases and the messages are matched by index, so a new fault needs an entry at the
    // same place in both arrays and a higher bound here.
    for (int i = 0; i < 7; ++i) {
        try {
            const rules::Table<Fake> table{"switched", [](const Fake& f) { return f.sel; }, faulty[i]};
            ADD_FAILURE() << "no fault found: " << messages[i];
        } catch (const std::logic_error& e) {
            // In a switched table the message names the case by its value, "case 1" without "#".
            EXPECT_NE(std::string(e.what()).find(std::string("switched, ") + messages[i]), std::string::npos)
                << e.what();
        }
    }
    // A table needs at least one case, and a routine name that is not empty, even when its rows
    // are in order.
    EXPECT_THROW((rules::Table<Fake>{"empty", {}}), std::logic_error);
    EXPECT_THROW((rules::Table<Fake>{"", {{.rows = {{.id = "1"}}}}}), std::logic_error);
}

TEST(RuleTableChecks, IdsRepeatAcrossTheCasesOfASwitchButNotAcrossCasesThatAllRun) {
    // Both cases have a row "1". With a selector only one of them runs, so the id stays
    // unambiguous; without one both run, and a question about row "1" would have two answers. The
    // same cases are therefore accepted in the first table and refused in the second.
    const std::vector<rules::Case<Fake>> cases = {{.value = 1, .rows = {{.id = "1"}}}, {.value = 2, .rows = {{.id = "1"}}}};
    EXPECT_NO_THROW((rules::Table<Fake>{"by sign", [](const Fake& f) { return f.sel; }, cases}));
    EXPECT_THROW((rules::Table<Fake>{"in turn", cases}), std::logic_error);
    // An else row of a pass belongs to the pass; a row may name the loop row itself from outside.
    const auto loop = rules::Loop<Fake>{.from = 1, .to = 2, .set = [](Fake& f, int k) { f.k = k; }};
    // clang-format off
    EXPECT_NO_THROW((rules::Table<Fake>{"loop", {{.rows = {
        {.id = "L", .loop = loop}, {.id = "1", .inside = "L"}, {.id = "2", .else_of = "1"}, {.id = "3", .else_of = "L"},
    }}}}));
    // clang-format on
}

// --- Listing ----------------------------------------------------------------------------

// clang-format off
const rules::Table<Fake> kListed{"listed_routine", [](const Fake& f) { return f.sel; }, {
    {.value = 4, .heading = "  Heading four", .heading_to = head, .rows = {
        {.id = "1", .when = on<1>, .to = chan_a, .text = "man", .text_woman = "woman"},
        {.id = "1a", .inside = "1", .to = chan_a, .text = "a", .to2 = chan_b, .text2 = "b"},
        {.id = "2", .else_of = "1", .then = step},
    }},
    {.value = 5, .heading_of = [](const Fake&) { return "chosen"; }, .heading_to = head},
}};
// clang-format on

std::vector<rules::ListedRow> listed(const std::string& routine) {
    // Copies the matching entries out of the listing as it stands now, so the result depends on
    // which tables exist at the time of the call.
    std::vector<rules::ListedRow> out;
    for (const rules::ListedRow& r : rules::listing())
        if (r.routine == routine) out.push_back(r);
    return out;
}

TEST(RuleListing, ListsEveryHeadingAndRowOfTheTablesThatExist) {
    rules::name_writer(chan_a, "chan_a");
    rules::name_writer(chan_a, "chan_a");  // the same name again is no fault
    rules::name_writer(head, "head");
    // A writer keeps its first name: repeating that name is accepted, but a different one throws.
    EXPECT_THROW(rules::name_writer(chan_a, "other"), std::logic_error);
    EXPECT_STREQ(rules::writer_name(chan_a), "chan_a");
    // A writer that was given no name, or a null writer, yields an empty string and not null, so
    // the result can be put into text directly.
    EXPECT_STREQ(rules::writer_name(doc_7), "");
    EXPECT_STREQ(rules::writer_name(nullptr), "");

    const std::vector<rules::ListedRow> rows = listed("listed_routine");
    // The fixed heading of case 4 and its three rows make 4. Case 5 adds nothing: it has no rows,
    // and its heading is chosen at run time, so there is no fixed text to list.
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> described;
    // The order is case heading, case value, row id, inside, else_of, then the first writer with
    // both texts and the second writer with its text. In the heading entry the id is empty and the
    // heading itself stands as the text.
    for (const rules::ListedRow& r : rows)
        described.push_back(r.case_heading + "|" + std::to_string(static_cast<int>(r.case_value)) + "|" + r.id + "|" +
                            r.inside + "|" + r.else_of + "|" + rules::writer_name(r.to) + ":" + r.text + "/" +
                            r.text_woman + "|" + (r.to2 == chan_b ? "b" : "") + ":" + r.text2);
    EXPECT_EQ(joined(described),
              "  Heading four|4||||head:  Heading four/|: | "
              "  Heading four|4|1|||chan_a:man/woman|: | "
              "  Heading four|4|1a|1||chan_a:a/|b:b | "
              "  Heading four|4|2||1|:/|:");

    {
        // The block limits the table's life: it is listed from its construction to its
        // destruction, so the same query finds one row inside the block and none after it.
        const rules::Table<Fake> local{"local_routine", {{.rows = {{.id = "1", .to = chan_a, .text = "x"}}}}};
        EXPECT_EQ(listed("local_routine").size(), 1u);
    }
    EXPECT_TRUE(listed("local_routine").empty());  // a table that is gone is not listed
}

// --- How a table reads ------------------------------------------------------------------

// The idiom for the text tables: a sign switch on the session, a heading per case,
// rows in their written order, a row inside another, a counter step.
double sun_sign(const Session& s) { return std::floor(s.natal_positions[1] / 30) + 1; }

// clang-format off
const rules::Table<> kSunInSign{"sun_in_sign_texts", sun_sign, {
    {.value = 1, .heading = "   СОЛНЦЕ в ОВНЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](const Session& s) { return s.person_sex == 1 && s.aphetic_status[1] > 65; },
         .to = doc_7, .text = "Вас привлекают сильные и решительные люди."},
        {.id = "2", .inside = "1", .when = [](const Session& s) { return s.aphetic_status[5] > 75; },
         .to = doc_7, .text = "Вы сами ищете соперничества."},
        {.id = "3", .when = [](const Session& s) { return s.karmic_status[1] < -2; },
         .to = doc_3, .text = "Вы вспыльчивы, но отходчивы.", .text_woman = "Вы вспыльчива, но отходчива."},
    }},
    {.value = 2, .heading = "  СОЛНЦЕ в ТЕЛЬЦЕ", .heading_to = statist},
    {.value = 3, .heading = "  СОЛНЦЕ в БЛИЗНЕЦАХ ", .heading_to = statist, .rows = {
        {.id = "1", .to = doc_3, .text = " Ум быстрый и подвижный."},
        {.id = "2", .then = [](Session& s) { s.profession.category_counters[category_counter_creative] += 1; }},
    }},
}};
// clang-format on

TEST_F(RuleRunner, ASignTableWrittenWithDesignatedInitialisers) {
    // The sign is floor(position / 30) + 1: 29.99 still gives 1, 30 gives 2, 89.5 gives 3, and 120
    // gives 5, for which the table has no case. The limits are strict, so 65 and -2 fail and leave
    // only the heading. For sex 2 row 1 fails, and row 2 inside it is not reached although its own
    // value, 80, is above 75.
    const struct {
        double sun, sex, aphetic_sun, aphetic_mars, karmic_sun;
        const char* lines;
        double creative;
    } cases[] = {
        // clang-format off
        {15, 1, 70, 80, -3,
         "statist:   СОЛНЦЕ в ОВНЕ | 7:Вас привлекают сильные и решительные люди. | 7:Вы сами ищете соперничества. | "
         "3:Вы вспыльчивы, но отходчивы.",
         0},
        {0, 2, 70, 80, -3, "statist:   СОЛНЦЕ в ОВНЕ | 3:Вы вспыльчива, но отходчива.", 0},
        {29.99, 1, 65, 80, -2, "statist:   СОЛНЦЕ в ОВНЕ", 0},
        {30, 1, 70, 80, -3, "statist:  СОЛНЦЕ в ТЕЛЬЦЕ", 0},
        {89.5, 1, 0, 0, 0, "statist:  СОЛНЦЕ в БЛИЗНЕЦАХ  | 3: Ум быстрый и подвижный.", 1},
        {120, 1, 70, 80, -3, "", 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        written.clear();
        // Every value the table reads is set anew for each case, because all cases share one
        // session.
        s.natal_positions[1] = c.sun;
        s.person_sex = c.sex;
        s.aphetic_status[1] = c.aphetic_sun;
        s.aphetic_status[5] = c.aphetic_mars;
        s.karmic_status[1] = c.karmic_sun;
        // The last row adds to this counter and does not set it, so it has to start at 0 for the
        // expected 0 or 1 to be right.
        s.profession.category_counters[category_counter_creative] = 0;
        rules::run(kSunInSign, s);
        EXPECT_EQ(written_lines(), c.lines) << "Sun at " << c.sun;
        // Only the third sign has the counting row. The row writes no line, so its effect can be
        // seen only in this counter.
        EXPECT_EQ(s.profession.category_counters[category_counter_creative], c.creative) << "Sun at " << c.sun;
    }
}

}  // namespace
