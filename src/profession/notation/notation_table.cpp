// Notation tables: effects, row structure, checks, running and listing.
#include <algorithm>
#include <mutex>
#include <source_location>
#include <utility>
#include <stdexcept>

#include "astro/house_of_longitude.h"
#include "core/session.h"
#include "profession/notation/notation_detail.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"

namespace notation {

using namespace detail;

namespace {

// --- Effects ------------------------------------------------------------------------

struct Step {
    // The kind decides which of the fields below count. Return and Drop carry no data; they set
    // flags in the frame, and the remaining steps of the same row still run.
    enum Kind : unsigned char { Change,
                                Emit,
                                Write,
                                EmitWhen,
                                Return,
                                Lookup,
                                Call,
                                Drop };
    explicit Step(Kind k) : kind(k) {}
    Kind kind = Change;
    Expr expr;       // Change: place and value; EmitWhen: the condition
    // An index into the nodes of expr, -1 when the step changes no name. Table::Impl::pool_nodes
    // hands its address to move_into together with expr, so the two must stay a pair.
    int place = -1;  // Change: the node of the name changed
    char op = ':';   // Change: ':' replaces, '+' adds, '-' subtracts
    std::string text, text_else;
    // Set for Write alone. parse_piece throws when doc_writer gives null, which is why run_steps
    // calls it without a test.
    rules::Writer writer = nullptr;
    double (*routine)(Session&) = nullptr;  // Call: the routine, its result into `place`
};

// A gate an effect names: the rows that run only when the row held, and the rows
// of a two-way choice that run only when it failed.
struct GateDefinition {
    std::string loop;  // "run loop L1": the loop table this row runs
    // The Table constructor passes over rows where this is false, so the lists below count for
    // nothing without it.
    bool present = false;
    // The gate encloses the rows after it down to the table's end. parse_gate returns early in
    // this case and leaves both lists empty.
    bool all_later = false;
    std::vector<std::vector<std::string>> on_true, on_false;  // each a single id or a range {from, to}
};

// Kind and text must both match, so a word or sign inside a quoted sentence, which is a Text
// token, is not taken for syntax.
bool is_symbol(const Token& t, const char* s) { return t.kind == Token::Symbol && t.text == s; }
bool is_word(const Token& t, const char* w) { return t.kind == Token::Name && t.text == w; }

// The chapter file writer of "N.doc".
rules::Writer doc_writer(int n) {
    // The position in the array is the chapter number, so the writers must stay in numeric order.
    static const rules::Writer kDocs[] = {report_append_doc_0, report_append_doc_1, report_append_doc_2,
                                          report_append_doc_3, report_append_doc_4, report_append_doc_5,
                                          report_append_doc_6, report_append_doc_7, report_append_doc_8,
                                          report_append_doc_9, report_append_doc_10, report_append_doc_11,
                                          report_append_doc_12};
    // Null stands for a number without a chapter file; parse_piece turns it into an error that
    // names the file.
    return n >= 0 && n <= 12 ? kDocs[n] : nullptr;
}

// Splits an effect cell into its pieces at the top level: at ";" and ",", outside
// quotes, backticks, parentheses and brackets.
std::vector<std::string> pieces_of(const std::string& s) {
    std::vector<std::string> out;
    // Separators count at depth 0 alone, so a comma between the arguments of a call such as "f(a,
    // b)" does not split it.
    int depth = 0;
    char quote = 0;
    std::string cur;
    for (char c : s) {
        // Inside a quotation the other quote sign, parentheses and separators are plain text; the
        // same sign that opened it must close it.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '`') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            --depth;
        } else if ((c == ';' || c == ',') && depth == 0) {
            out.push_back(cur);
            cur.clear();
            continue;
        }
        // Quotes, backticks and parentheses stay in the piece, since the tokens are read from it
        // later. For example, "x := 1; y += 2" gives "x := 1" and "y += 2".
        cur += c;
    }
    // The last piece has no separator after it. An empty cell therefore yields one empty piece,
    // which parse_piece leaves without adding a step.
    out.push_back(cur);
    for (std::string& p : out) {
        const auto b = p.find_first_not_of(' ');
        const auto e = p.find_last_not_of(' ');
        // A piece of blanks alone has no first character to cut from and becomes empty.
        p = b == std::string::npos ? "" : p.substr(b, e - b + 1);
    }
    return out;
}

// Row ids named in a gate's text, as written: "M1.2 to M1.4" gives one range,
// "M1.3 and M1.4" two single rows.
std::vector<std::vector<std::string>> row_ids(const std::vector<Token>& t, std::size_t from, std::size_t to) {
    std::vector<std::vector<std::string>> out;
    for (std::size_t i = from; i < to; ++i) {
        const Token& k = t[i];
        if (k.kind != Token::Name && k.kind != Token::Number) continue;
        // Row ids hold a digit, so words such as "rows", "to" and "and" drop out here.
        if (k.kind == Token::Name && std::none_of(k.text.begin(), k.text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;  // a word of the prose
        // In "M1.2 to M1.4" the second id follows "to" and joins the first as {M1.2, M1.4}. With
        // "and" before it, it starts a list of its own. A "to" with no id before it starts a new
        // list too.
        if (i >= 1 && is_word(t[i - 1], "to") && !out.empty())
            out.back().push_back(k.text);
        else
            out.push_back({k.text});
    }
    return out;
}

// Reads a gate's text from token `from` on. The ids are kept as written; whether such rows exist,
// and come after the gate, is settled in the Table constructor once the rows are compiled.
GateDefinition parse_gate(const std::vector<Token>& t, std::size_t from) {
    GateDefinition g;
    g.present = true;
    // "gate for all later rows"
    for (std::size_t i = from; i < t.size(); ++i)
        if (is_word(t[i], "later")) g.all_later = true;
    if (g.all_later) return g;
    // A two-way choice: "when true, rows ... run ...; when false, ..." or "true: ... false: ...".
    std::size_t false_at = t.size();
    // The first "false" parts the two halves. Without one, false_at stays at the end and the whole
    // text describes the rows for true.
    for (std::size_t i = from; i < t.size(); ++i)
        if (is_word(t[i], "false")) {
            false_at = i;
            break;
        }
    auto runs = [&](std::size_t a, std::size_t b) {
        // The rows that run in this half: those before "run", "runs" or after "only";
        // rows "skipped" are the other half's.
        std::vector<std::vector<std::string>> out;
        // start marks where the ids not yet assigned begin. In "rows M1.2 to M1.4 run, row M1.5 is
        // skipped" the range is taken at "run"; "is" and "skipped" then move start past M1.5,
        // which is left out.
        std::size_t start = a;
        for (std::size_t i = a; i < b; ++i) {
            if (is_word(t[i], "run") || is_word(t[i], "runs")) {
                for (auto& r : row_ids(t, start, i)) out.push_back(r);
                start = i + 1;
            }
            if (is_word(t[i], "skipped") || is_word(t[i], "is") || is_word(t[i], "are")) start = i + 1;
        }
        // With no id standing before a "run", as in "run only rows M1.3 to M1.5", the ids of the
        // whole half are taken.
        if (out.empty()) out = row_ids(t, a, b);
        return out;
    };
    g.on_true = runs(from, false_at);
    // Starts after the word "false" itself, so the half for true never reads the ids named here.
    if (false_at < t.size()) g.on_false = runs(false_at + 1, t.size());
    return g;
}

// Parses one piece of an effect into steps (none for prose).
void parse_piece(const std::string& piece, Names& names, std::vector<Step>& steps, GateDefinition& gate) {
    // The list closes with an End token. The loop below stops on it, and the looks ahead to t[i +
    // 1] further down rely on it. The order of the tests matters too: gates come first, prose
    // last.
    std::vector<Token> t = tokens_of(piece);
    std::size_t i = 0;
    while (is_word(t[i], "then") || is_word(t[i], "also") || is_symbol(t[i], "—") || is_word(t[i], "computes"))
        ++i;
    // Nothing but lead-in words, or an empty piece.
    if (t[i].kind == Token::End) return;
    // Gates.
    for (std::size_t k = i; k < t.size(); ++k)
        if (is_word(t[k], "gate") || (k == i && (is_word(t[k], "when") || is_word(t[k], "true")) &&
                                      std::any_of(t.begin(), t.end(), [](const Token& x) { return is_word(x, "false"); }))) {
            if (k + 1 < t.size() && is_word(t[k + 1], "for") && k + 2 < t.size() && is_word(t[k + 2], "all")) {
                gate.present = true;
                gate.all_later = true;
                return;
            }
            gate = parse_gate(t, k + 1);
            // A bare "gate" names no rows. Left present, it would be a gate with two empty lists.
            if (k == i && t[k + 1].kind == Token::End) gate.present = false;  // the block's own "gate" row
            return;
        }
    if (is_word(t[i], "no") || is_word(t[i], "none")) return;  // "no effect of its own", "none (...)"
    if (is_word(t[i], "the") && i + 2 < t.size() && is_word(t[i + 1], "routine") && is_word(t[i + 2], "returns")) {
        // The step sets Frame::returned. Ending the table is a matter of CompiledRow::returns,
        // which the constructor derives from this step.
        steps.push_back(Step(Step::Return));
        return;
    }
    // A conditional emission: emits "A" when x, else "B".
    if (is_word(t[i], "emits")) {
        Step s(Step::EmitWhen);
        // The text must follow "emits" at once and "when" must follow the text; other wordings are
        // refused rather than passed over as prose.
        if (t[i + 1].kind != Token::Text || !is_word(t[i + 2], "when"))
            throw std::logic_error("emits \"text\" when ..., else \"text\" expected");
        s.text = t[i + 1].text;
        std::size_t k = i + 3;
        std::size_t else_at = t.size();
        // The loop runs on to the end, so the last "else" parts condition and second text. An
        // "else" inside a quoted text is no word token and does not count.
        for (std::size_t j = k; j < t.size(); ++j)
            if (is_word(t[j], "else")) else_at = j;
        if (else_at == t.size() || t[else_at + 1].kind != Token::Text) throw std::logic_error("else \"text\" expected");
        s.text_else = t[else_at + 1].text;
        std::vector<Token> cond(t.begin() + static_cast<long>(k), t.begin() + static_cast<long>(else_at));
        // The comma before "else" is left at the end of the condition. The parser would stop on it
        // and the at_end test below would fail.
        if (!cond.empty() && is_symbol(cond.back(), ",")) cond.pop_back();
        // A cut-out token range lacks the closing End token, so one is added before it goes to a
        // parser. The places cut out below get one for the same reason.
        cond.push_back({Token::End});
        Parser p(std::move(cond), names, s.expr);
        s.expr.root = p.expression();
        if (!p.at_end()) p.fail("an operator expected");
        steps.push_back(std::move(s));
        return;
    }
    // A change: the name right before :=, += or -= (any lead-in before it is prose;
    // a change inside a parenthesis is a remark).
    int depth = 0;
    // Looks for the first change sign outside parentheses. One piece gives one change at the most,
    // since the function returns after building it.
    for (std::size_t k = i; k < t.size(); ++k) {
        if (is_symbol(t[k], "(")) ++depth;
        if (is_symbol(t[k], ")")) --depth;
        if (depth > 0) continue;
        if (!(is_symbol(t[k], ":=") || is_symbol(t[k], "+=") || is_symbol(t[k], "-=") ||
              (is_symbol(t[k], "-") && is_symbol(t[k + 1], "="))))
            continue;
        std::size_t name_at = k - 1;
        if (k == 0) throw std::logic_error("a change without a name");
        // For an indexed name such as "x[3] := 1" the sign follows "]". The walk goes back to "["
        // and one token further, to the name.
        if (is_symbol(t[name_at], "]")) {
            while (name_at > 0 && !is_symbol(t[name_at], "[")) --name_at;
            --name_at;
        }
        Step s(Step::Change);
        // The first character is enough: ":=" gives ':', "+=" gives '+', and "-=" gives '-',
        // whether it came as one token or as two.
        s.op = t[k].text[0] == ':' ? ':' : t[k].text[0];
        std::vector<Token> place(t.begin() + static_cast<long>(name_at), t.begin() + static_cast<long>(k));
        place.push_back({Token::End});
        // The place and the value are parsed into the same expression, so that s.place and
        // s.expr.root index one list of nodes.
        Parser pp(std::move(place), names, s.expr);
        s.place = pp.place();
        if (!pp.at_end()) pp.fail("an operator expected");
        // A "-" and "=" that came as separate tokens take up two positions, so the value starts
        // one token later.
        const std::size_t value_at = is_symbol(t[k], "-") ? k + 2 : k + 1;
        // "`house_search_result` := its house" restates the lookup before it.
        if (is_word(t[value_at], "its")) return;
        // Runs to the end of the piece and so takes the closing End token along.
        std::vector<Token> value(t.begin() + static_cast<long>(value_at), t.end());
        Parser pv(std::move(value), names, s.expr);
        s.expr.root = pv.operand_sum();
        pv.skip_remark();
        // "the house of Neptune" after a house lookup is prose.
        if (!pv.at_end() && pv.peek().kind != Token::Name) pv.fail("an operator expected");
        steps.push_back(std::move(s));
        return;
    }
    // "lookup": the house of `house_search_longitude`, as the lookup routine finds it.
    if (is_word(t[i], "lookup") && t[i + 1].kind == Token::End) {
        // The word must stand alone. run_steps does the search with the session's natal cusps and
        // the frame's search longitude.
        steps.push_back(Step(Step::Lookup));
        return;
    }
    // A house lookup: house_search_result := house(x).
    if (is_word(t[i], "house") && (is_word(t[i + 1], "lookup") || is_word(t[i + 1], "lookups")) &&
        is_word(t[i + 2], "of")) {
        // Rewrites "house lookup of x" as the change house_search_result := house(x), so that it
        // runs like any other change.
        Step s(Step::Change);
        std::vector<Token> place{{Token::Name, "house_search_result"}, {Token::End}};
        Parser pp(std::move(place), names, s.expr);
        s.place = pp.place();
        std::vector<Token> value{{Token::Name, "house"}, {Token::Symbol, "("}};
        std::size_t k = i + 3;
        // A first parse finds how many tokens the operand takes. Just those are put between the
        // parentheses, and prose after them is left out.
        std::vector<Token> rest(t.begin() + static_cast<long>(k), t.end());
        Parser pr(rest, names, s.expr);
        pr.operand_sum();
        for (std::size_t j = k; j < k + pr.position(); ++j) value.push_back(t[j]);
        value.push_back({Token::Symbol, ")"});
        value.push_back({Token::End});
        Expr scratch;
        Parser pv(std::move(value), names, s.expr);
        // This second parse, over the built "house ( x )", sets the root that is evaluated.
        s.expr.root = pv.operand_sum();
        steps.push_back(std::move(s));
        return;
    }
    // Sentences: "text", emit "text", "text" into N.doc, writes "text" as a line of N.doc.
    for (std::size_t k = i; k < t.size(); ++k) {
        // The first quoted text of the piece decides; words around it are prose, apart from a
        // chapter file named after it.
        if (t[k].kind != Token::Text) continue;
        Step s(Step::Emit);
        s.text = t[k].text;
        // Looks after the text for a number, a point and "doc". '"text" into 3.doc' thus becomes a
        // Write with the writer at index 3, while 13 has no writer and throws.
        for (std::size_t j = k + 1; j + 2 < t.size(); ++j)
            if (t[j].kind == Token::Number && is_symbol(t[j + 1], ".") && is_word(t[j + 2], "doc")) {
                s.kind = Step::Write;
                s.writer = doc_writer(static_cast<int>(t[j].number));
                if (!s.writer) throw std::logic_error("no chapter file " + t[j].text + ".doc");
                break;
            }
        steps.push_back(std::move(s));
        return;
    }
    // Anything else is prose ("the house of Neptune", "read in row M1.14", "not
    // emitted"), kept in the written effect and changing nothing; but a piece with
    // an operator of a change cannot be prose.
    for (const Token& k : t)
        if (is_symbol(k, "=") || is_symbol(k, "+") || is_symbol(k, "*") || is_symbol(k, "/"))
            throw std::logic_error("\"" + piece + "\" is neither a step nor a remark");
    // Just the loop's name is noted. The Table constructor finds the loop, places its rows after
    // this row and gives the row its range.
    if (is_word(t[i], "run") && is_word(t[i + 1], "loop") && t[i + 2].kind == Token::Name) {
        gate.loop = t[i + 2].text;
        return;
    }
    if (is_word(t[i], "run") && t[i + 1].kind == Token::Name && names.calls)
        for (const Call& c : *names.calls)
            if (t[i + 1].text == c.name) {
                Step s(Step::Call);
                // The routine is bound while parsing. Its result goes to the name that the call's
                // definition gives, not to one written in the effect.
                s.routine = c.routine;
                std::vector<Token> place{{Token::Name, c.result}, {Token::End}};
                Parser pp(std::move(place), names, s.expr);
                s.place = pp.place();
                steps.push_back(std::move(s));
                return;
            }
    // An unknown routine is an error when a table is built. check_effect parses with syntax_only
    // set, has no table to look routines up in, and lets the name pass.
    if (is_word(t[i], "run") && !names.syntax_only)
        throw std::logic_error("\"" + piece + "\": no routine of that name to run");
}

// Turns a whole effect cell into steps in written order and fills `gate` when the cell names one.
// Most pieces are parsed alone; a gate, a two-way choice or a conditional emission takes the rest
// of the cell with it.
std::vector<Step> parse_effect(const std::string& effect, Names& names, GateDefinition& gate) {
    std::vector<Step> steps;
    std::vector<std::string> pieces = pieces_of(effect);
    // A gate runs to the end of the cell, commas and semicolons included; so does
    // a conditional emission's ", else".
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        std::vector<Token> t = tokens_of(pieces[k]);
        std::size_t i = 0;
        while (is_word(t[i], "then") || is_word(t[i], "also")) ++i;
        // "when true" and "true" alone open a two-way choice, as in "true: rows ... run; false:
        // ...", whose second half the split has cut off.
        const bool two_way = (is_word(t[i], "when") && is_word(t[i + 1], "true")) || is_word(t[i], "true");
        const bool gate_rest = is_word(t[i], "gate") || two_way ||
                               (is_word(t[i], "emits") && k + 1 < pieces.size());
        if (gate_rest) {
            std::string rest = pieces[k];
            // The pieces are joined again with ", ", so a semicolon between them comes back as a
            // comma. parse_gate and the "emits" branch accept that form.
            for (std::size_t j = k + 1; j < pieces.size(); ++j) rest += ", " + pieces[j];
            parse_piece(rest, names, steps, gate);
            return steps;
        }
        parse_piece(pieces[k], names, steps, gate);
    }
    return steps;
}

// Runs the steps in order on one frame. A later step sees what an earlier one changed, so the
// order in the effect cell matters.
void run_steps(const std::vector<Step>& steps, Frame& f) {
    for (const Step& st : steps) {
        switch (st.kind) {
            case Step::Change: {
                // The value is worked out before the place is touched, so in "x += x" the old x is
                // used twice. The null argument means that effects get no named conditions, unlike
                // the row conditions in Engine::test.
                const double value = num(st.expr.eval(f, nullptr));
                const Node& n = st.expr.node_at(st.place);
                if (n.op == Op::Local) {
                    // Locals live in the frame by slot; other names are reached through the
                    // pointer that place() gives, and a null pointer leaves the change undone.
                    // With 5 in the place and a value of 2, '+' leaves 7, '-' leaves 3 and ':'
                    // leaves 2.
                    Var& v = f.locals[static_cast<std::size_t>(n.slot)];
                    v = st.op == ':' ? value : st.op == '+' ? v.num() + value
                                                            : v.num() - value;
                } else if (double* p = st.expr.place(st.place, f)) {
                    *p = st.op == ':' ? value : st.op == '+' ? *p + value
                                                             : *p - value;
                }
                break;
            }
            case Step::Emit:
                // The emitter receives just the session, so the text must be in current_text
                // before the call. The writers and the conditional emission work the same way.
                f.s.current_text = st.text;
                emit_profession_line(f.s);
                break;
            case Step::Write:
                f.s.current_text = st.text;
                st.writer(f.s);
                break;
            case Step::EmitWhen:
                f.s.current_text = st.expr.holds(f, nullptr) ? st.text : st.text_else;
                emit_profession_line(f.s);
                break;
            // A flag for the caller, copied into Table::Result::returned after the run.
            case Step::Return: f.returned = true; break;
            // Makes Engine::on_exit leave out the closing steps.
            case Step::Drop: f.dropped = true; break;
            case Step::Call: {
                const double value = st.routine(f.s);
                const Node& n = st.expr.node_at(st.place);
                if (n.op == Op::Local) f.locals[static_cast<std::size_t>(n.slot)] = value;
                break;
            }
            case Step::Lookup:
                // A lookup that finds no house leaves the last result, as the lookup routine does.
                if (const int h = house_of_longitude(f.s.natal_cusps, f.house_search_longitude)) f.s.house_search_result = h;
                break;
        }
    }
}

// --- Row ids ------------------------------------------------------------------------

struct RowId {
    std::string own;      // "31", "4.1.2"; "" for "(else 26.1)"
    std::string else_of;  // "30"; "" for none
};

// For "31 (else 30)" the mark is found at 3 and the parenthesis closes at 11. else_of takes the 11
// - 3 - 6 = 2 characters after "(else ", which are "30", and own becomes "31" once its trailing
// blank is cut.
RowId split_id(const std::string& id) {
    RowId r;
    const auto open = id.find("(else ");
    if (open == std::string::npos) {
        r.own = id;
        return r;
    }
    const auto close = id.find(')', open);
    if (close == std::string::npos) throw std::logic_error("an else mark without its closing parenthesis");
    r.else_of = id.substr(open + 6, close - open - 6);
    r.own = id.substr(0, open);
    while (!r.own.empty() && r.own.back() == ' ') r.own.pop_back();
    return r;
}

// The list of live tables, shared by the Table constructor and destructor, listing and tables;
// each of them holds the mutex while it uses the list.
struct Registry {
    std::mutex mutex;
    // Pointers without ownership, in the order the tables were built, which is also the order of
    // the listing.
    std::vector<const Table::Impl*> tables;
};
Registry& registry() {
    // Allocated once and not deleted, so it still exists when tables with static storage are
    // destroyed at program end and take themselves off the list.
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

// --- The table ----------------------------------------------------------------------

struct CompiledRow {
    std::string id;         // as written
    std::string loop_name;  // for a row that runs a loop: the loop's name, which its rows nest under
    // The slot of the loop variable among the frame's locals, -1 for a row that does not loop, and
    // the range of its values. The engine is told of a loop by the slot being 0 or more.
    int loop_slot = -1, loop_from = 0, loop_to = -1;
    int in_loop = -1;  // for a row of a loop table: the row that runs the loop
    Expr when;
    std::vector<Step> steps;
    GateDefinition gate;
    // Both are -1 for none. They point to earlier rows, so the constructor can settle them in a
    // single pass from first to last.
    int parent = -1, else_of = -1;  // by row index
    // The ids of those two rows, kept as text because build_from passes structure to the engine by
    // id.
    std::string inside_id, else_id;
    // Ends the table once the row has held. It is set for rows with a Return step and for stop
    // gates, even those without such a step.
    bool returns = false;
};

// Links the compiled rows to the table engine in TableBase. build_from describes the rows'
// structure to the base, which then calls back with a row index; the hooks look up the compiled
// row in Impl and evaluate it on the Frame passed as ctx.
class Engine final : public rules::detail::TableBase {
public:
    // Takes the reference alone. Impl is still being built at this point, so none of its members
    // may be read here.
    explicit Engine(const Table::Impl& impl) : impl_(impl) {}
    void build_from(const std::string& routine, const std::vector<CompiledRow>& rows);
    rules::Run run_frame(Frame& f) const { return run_on(f.s, &f); }

private:
    bool test(int row, const void* ctx) const override;
    void then(int row, void* ctx) const override;
    void set(int row, void* ctx, int value) const override;
    bool enter(int c, const void* ctx) const override;
    void on_entry(int c, void* ctx) const override;
    void on_exit(int c, void* ctx) const override;
    // build_from describes a single case with no heading, so the hooks for scores, headings and
    // selection give fixed answers.
    void score(int, void*) const override {}
    const char* heading_of(int, const void*) const override { return nullptr; }
    bool heading_alt_when(int, const void*) const override { return false; }
    double select(const void*) const override { return 0; }

    const Table::Impl& impl_;
};

// Holds what a table consists of after compiling. The engine keeps a reference to it and the
// registry its address, so it lives on the heap behind the Table's unique_ptr and must not move.
struct Table::Impl {
    const Table* owner = nullptr;
    TableDefinition definition;
    std::string routine_label;  // "routine (block)" for messages
    // Hands out the slots of the locals. A frame needs one Var for each of its locals before a
    // run.
    Names names;
    // Filled in the order of definition.named, the same order as the names in names.named.
    NamedConditions named;
    std::vector<CompiledRow> rows;
    std::vector<Step> opening, closing;
    Expr enter;
    std::vector<Node> pool;  // the nodes of every expression above (Expr::pooled)
    Engine engine{*this};

    // Moves the nodes of every expression into the pool in the order a run
    // meets them: the entry test and the opening, each row's condition and
    // effect, the closing, the named conditions. A step's changed name is a
    // node of its expression too.
    void pool_nodes() {
        // Each expression is paired with the index of its step's changed name, so that move_into
        // can deal with both at once. The pointers lead into the rows, so no row may be added
        // while this list is in use.
        std::vector<std::pair<Expr*, int*>> all{{&enter, nullptr}};
        auto steps = [&](std::vector<Step>& list) {
            for (Step& st : list) all.emplace_back(&st.expr, st.place >= 0 ? &st.place : nullptr);
        };
        steps(opening);
        for (CompiledRow& r : rows) {
            all.emplace_back(&r.when, nullptr);
            steps(r.steps);
        }
        steps(closing);
        for (std::vector<Expr>& alternatives : named.alternatives)
            for (Expr& e : alternatives) all.emplace_back(&e, nullptr);
        std::size_t total = 0;
        for (const auto& [e, place] : all) total += e->nodes.size();
        // The total is counted first so that the pool has its full room before the expressions
        // move in.
        pool.reserve(total);
        for (const auto& [e, place] : all) e->move_into(pool, place);
    }

    // Being noreturn, it lets the lambdas in the constructor end in a catch block without
    // returning a value. With an empty row the message names the table alone.
    [[noreturn]] void fail(const std::string& row, const std::string& what) const {
        throw std::logic_error("notation table " + routine_label + (row.empty() ? "" : ", row " + row) + ": " + what);
    }
};

bool Engine::test(int row, const void* ctx) const {
    // The base passes the context as const, while evaluating a condition takes a Frame that is not
    // const.
    Frame& f = *static_cast<Frame*>(const_cast<void*>(ctx));
    return impl_.rows[static_cast<std::size_t>(row)].when.holds(f, &impl_.named);
}

void Engine::then(int row, void* ctx) const {
    run_steps(impl_.rows[static_cast<std::size_t>(row)].steps, *static_cast<Frame*>(ctx));
}

// Stores the value of the current pass in the row's loop variable. It may be called just for rows
// with a loop slot, as a slot of -1 would index outside the locals; build_from marks which rows
// those are.
void Engine::set(int row, void* ctx, int value) const {
    Frame& f = *static_cast<Frame*>(ctx);
    f.locals[static_cast<std::size_t>(impl_.rows[static_cast<std::size_t>(row)].loop_slot)] = value;
}

bool Engine::enter(int, const void* ctx) const {
    Frame& f = *static_cast<Frame*>(const_cast<void*>(ctx));
    return impl_.enter.holds(f, &impl_.named);
}

void Engine::on_entry(int, void* ctx) const { run_steps(impl_.opening, *static_cast<Frame*>(ctx)); }
void Engine::on_exit(int, void* ctx) const {
    Frame& f = *static_cast<Frame*>(ctx);
    // A run ended by a stop gate has its dropped flag set by the Drop step and skips the closing.
    if (!f.dropped) run_steps(impl_.closing, f);
}

void Engine::build_from(const std::string& routine, const std::vector<CompiledRow>& rows) {
    // One case holds the whole table. Its flags say whether there is an entry test, an opening and
    // a closing, and its last number is the count of rows.
    std::vector<CaseShape> cases{{0, nullptr, false, nullptr, false, nullptr, rules::Heading::None, impl_.definition.enter != nullptr,
                                  impl_.opening.size() > 0, impl_.closing.size() > 0, static_cast<int>(rows.size())}};
    // A null id stands for "in no row" or "answers no row". The shapes point into the strings of
    // `rows`, which must stay unchanged while the shapes are in use.
    std::vector<RowShape> shapes;
    for (const CompiledRow& r : rows)
        shapes.push_back({r.id.c_str(), r.inside_id.empty() ? nullptr : r.inside_id.c_str(),
                          r.else_id.empty() ? nullptr : r.else_id.c_str(), !r.when.always, !r.steps.empty(), nullptr, 0,
                          nullptr, nullptr, nullptr, nullptr, nullptr,
                          r.returns ? rules::Flow::EndTable : rules::Flow::Next, r.loop_slot >= 0, r.loop_slot >= 0,
                          r.loop_from, r.loop_to});
    build(routine.c_str(), false, std::move(cases), std::move(shapes), std::source_location::current().file_name());
}

// Compiles the definition in a fixed order: names, conditions and effects, the flat row list, the
// structure between rows, the node pool, the engine. Later stages rely on row indexes, so no row
// may be added once the structure is being worked out. A fault at any stage throws
// std::logic_error.
Table::Table(TableDefinition definition) : impl_(std::make_unique<Impl>()) {
    Impl& t = *impl_;
    t.owner = this;
    // The definition is moved first; everything below must read it from t, as the parameter is
    // left moved-from.
    t.definition = std::move(definition);
    t.routine_label = std::string(t.definition.routine) + " (" + t.definition.block + ")";
    t.names.notation = t.definition.notation;
    // Locals and loop variables need their slots before any text is parsed, since the conditions
    // and effects refer to them by name.
    for (const char* l : t.definition.locals) t.names.local(l);
    for (const LoopDefinition& l : t.definition.loops) t.names.local(l.variable);
    for (const NamedCondition& n : t.definition.named) t.names.named.push_back(n.name);
    // Points into the stored definition, which lives as long as the names do.
    t.names.calls = &t.definition.calls;

    // Adds the table and row to a parser's message, which by itself would not say where the text
    // stands.
    auto condition = [&](const std::string& row, const char* text) {
        try {
            Expr e = parse_condition(text, t.names);
            e.probe_sites(t.routine_label + ", row " + row, text);
            return e;
        } catch (const std::logic_error& e) {
            t.fail(row, std::string("condition: ") + e.what());
        }
    };
    // A null effect is parsed as an empty one and gives no steps.
    auto effect = [&](const std::string& row, const char* text, GateDefinition& gate) {
        try {
            return parse_effect(text ? text : "", t.names, gate);
        } catch (const std::logic_error& e) {
            t.fail(row, std::string("effect: ") + e.what());
        }
    };

    for (const NamedCondition& n : t.definition.named) {
        std::vector<Expr> alternatives;
        int k = 0;
        for (const char* a : n.alternatives)
            alternatives.push_back(condition(std::string(n.name) + "/" + std::to_string(++k), a));
        // The alternatives are numbered from 1 in messages, as in "name/1"; a condition with no
        // alternative at all is refused.
        if (alternatives.empty()) t.fail(n.name, "a named condition without alternatives");
        t.named.alternatives.push_back(std::move(alternatives));
    }
    // Takes any gate named in an opening, a closing or a "before" effect; those belong to no
    // written row, and it is not read again.
    GateDefinition none;
    if (t.definition.enter) t.enter = condition("entry", t.definition.enter);
    if (t.definition.opening) t.opening = effect("opening", t.definition.opening, none);
    if (t.definition.closing) t.closing = effect("closing", t.definition.closing, none);

    // The block's own gate encloses every row.
    if (t.definition.gate) {
        // Pushed before all other rows, so it has index 0 and all_later reaches the rest. A gate
        // inside the block replaces it as the nearest one for the rows it covers.
        CompiledRow g;
        g.id = t.definition.block;
        g.when = condition(g.id, t.definition.gate);
        g.gate.present = true;
        g.gate.all_later = true;
        t.rows.push_back(std::move(g));
    }
    auto compile = [&](const Row& r) {
        CompiledRow c;
        c.id = r.id;
        c.when = condition(c.id, r.condition);
        c.steps = effect(c.id, r.effect, c.gate);
        c.returns = std::any_of(c.steps.begin(), c.steps.end(), [](const Step& s) { return s.kind == Step::Return; });
        return c;
    };
    // Marks the loops and stops met while the rows are laid out, so that a misspelt name shows up
    // as an error afterwards instead of dropping rows silently.
    std::vector<bool> loop_used(t.definition.loops.size());
    std::vector<bool> stop_used(t.definition.stops.size());
    // Lays out the flat list. What stands before a written row is pushed first: its stop gates,
    // its "before" steps, then the case row it opens. The order of pushing is the order of
    // running.
    for (const Row& r : t.definition.rows) {
        for (std::size_t k = 0; k < t.definition.stops.size(); ++k) {
            const Stop& stop = t.definition.stops[k];
            // Compares the texts; two char pointers would compare addresses.
            if (std::string_view(stop.before) != r.id) continue;
            // The stop gate stands at the top level right before its row.
            CompiledRow g;
            g.id = "stop gate " + std::to_string(k + 1);
            // The definition says when the run goes on, the row needs when it stops: "a = 1"
            // becomes "not (a = 1)".
            g.when = condition(g.id, ("not (" + std::string(stop.unless) + ")").c_str());
            g.steps.push_back(Step(Step::Drop));
            if (stop.ends_routine) g.steps.push_back(Step(Step::Return));
            // Ends the table with or without ends_routine; that setting decides just whether the
            // result also reports the routine as returned.
            g.returns = true;
            t.rows.push_back(std::move(g));
            stop_used[k] = true;
        }
        for (const Before& b : t.definition.befores) {
            if (std::string_view(b.row) != r.id) continue;
            CompiledRow g;
            g.id = "before " + std::string(r.id);
            // A point in an id means nesting in the scorer notation. "before 4.1" would be looked
            // for inside a row "before 4", so it becomes "before 4_1".
            std::replace(g.id.begin(), g.id.end(), '.', '_');
            g.when.always = true;
            g.steps = effect(g.id, b.steps, none);
            t.rows.push_back(std::move(g));
        }
        if (t.definition.case_on) {
            // The case a row "VII.2" stands in, made when its first row comes.
            const std::string own = split_id(r.id).own;
            // For "VII.2" this is "VII". An id without a point is passed over by the test below,
            // as is a prefix that is no constant of 1 or more.
            const std::string house = own.substr(0, own.find('.'));
            if (own.find('.') != std::string::npos && constant_of(t.definition.notation, house) >= 1 &&
                std::none_of(t.rows.begin(), t.rows.end(), [&](const CompiledRow& x) { return x.id == house; })) {
                // Compares the case_on expression with the prefix. A later "VII.3" finds this row
                // by its id and makes no second one.
                CompiledRow g;
                g.id = house;
                g.when = condition(house, (std::string(t.definition.case_on) + " = " + house).c_str());
                t.rows.push_back(std::move(g));
            }
        }
        CompiledRow c = compile(r);
        // A loop may be tied to its row in the definition by run_by, not just by "run loop" in the
        // effect; run_by has the last word.
        for (const LoopDefinition& l : t.definition.loops)
            if (l.run_by && std::string_view(l.run_by) == r.id) c.gate.loop = l.name;
        if (c.when.loop_slot >= 0) {
            // A condition tested for each value of its variable: a loop row that runs
            // the row itself in each pass, the row's own rows nested in it as written.
            CompiledRow loop;
            loop.id = c.id + " (each pass)";
            loop.when.always = true;
            loop.loop_slot = c.when.loop_slot;
            loop.loop_from = c.when.loop_from;
            loop.loop_to = c.when.loop_to;
            // The index the loop row is about to get, read before the push that puts it there.
            c.in_loop = static_cast<int>(t.rows.size());
            t.rows.push_back(std::move(loop));
            t.rows.push_back(std::move(c));
            continue;
        }
        if (c.gate.loop.empty()) {
            t.rows.push_back(std::move(c));
            continue;
        }
        // A loop row, its loop's rows right after it.
        std::size_t k = 0;
        while (k < t.definition.loops.size() && c.gate.loop != t.definition.loops[k].name) ++k;
        if (k == t.definition.loops.size()) t.fail(c.id, "runs loop " + c.gate.loop + ", which the table lacks");
        // The rows of a loop are compiled into the list at one place, right after the row that
        // runs it, so one loop cannot serve two rows.
        if (loop_used[k]) t.fail(c.id, "runs loop " + c.gate.loop + " a second time");
        loop_used[k] = true;
        const LoopDefinition& loop = t.definition.loops[k];
        if (loop.rows.empty()) t.fail(c.id, "loop " + c.gate.loop + " has no rows");
        c.loop_name = loop.name;
        // Gives the slot for a variable whose name was entered at the start, so the loop and its
        // rows' conditions share one local.
        c.loop_slot = t.names.local(loop.variable);
        c.loop_from = loop.from;
        c.loop_to = loop.to;
        const int loop_row = static_cast<int>(t.rows.size());
        t.rows.push_back(std::move(c));
        for (const Row& lr : loop.rows) {
            t.rows.push_back(compile(lr));
            t.rows.back().in_loop = loop_row;
        }
    }
    for (std::size_t k = 0; k < loop_used.size(); ++k)
        if (!loop_used[k]) t.fail(t.definition.loops[k].name, "a loop that no row runs");
    for (std::size_t k = 0; k < stop_used.size(); ++k)
        if (!stop_used[k]) t.fail(t.definition.stops[k].before, "a stop gate before a row the table lacks");

    // Structure: the row each row stands in, and the row it answers.
    auto find = [&](const std::string& id, std::size_t before) {
        // Searches the first `before` rows and returns the first match by own id, full id or loop
        // name, or -1. Row "31 (else 30)" is thus found as "31", and a loop's name leads to the
        // row that runs it.
        for (std::size_t k = 0; k < before; ++k)
            if (split_id(t.rows[k].id).own == id || t.rows[k].id == id || t.rows[k].loop_name == id)
                return static_cast<int>(k);
        return -1;
    };
    auto find_anywhere = [&](const std::string& id) { return find(id, t.rows.size()); };
    const int n = static_cast<int>(t.rows.size());
    // Collected by row index for the whole table first, since a gate speaks of rows that come
    // after it.
    std::vector<int> gate_parent(static_cast<std::size_t>(n), -1), gate_else(static_cast<std::size_t>(n), -1);
    for (int g = 0; g < n; ++g) {
        const GateDefinition& definition = t.rows[static_cast<std::size_t>(g)].gate;
        if (!definition.present) continue;
        auto cover = [&](const std::vector<std::vector<std::string>>& lists, std::vector<int>& into) {
            for (const auto& ids : lists) {
                // A single id is its own first and last, so it covers one row.
                const int from = find_anywhere(ids.front());
                const int to = find_anywhere(ids.back());
                if (from < 0 || to < 0)
                    t.fail(t.rows[static_cast<std::size_t>(g)].id,
                           "names row " + (from < 0 ? ids.front() : ids.back()) + ", which the table lacks");
                // The range must lie after the gate and run forwards. The pass below relies on
                // this: a gate's own parent is settled before the rows that it covers.
                if (from <= g || to < from)
                    t.fail(t.rows[static_cast<std::size_t>(g)].id, "a gate may name only later rows, in order");
                for (int k = from; k <= to; ++k) into[static_cast<std::size_t>(k)] = g;  // the innermost gate last
            }
        };
        // Written before the gate's lists. Gates are taken from first to last, so a later and
        // therefore inner gate overwrites this one.
        if (definition.all_later)
            for (int k = g + 1; k < n; ++k) gate_parent[static_cast<std::size_t>(k)] = g;
        cover(definition.on_true, gate_parent);
        cover(definition.on_false, gate_else);
    }
    for (int k = 0; k < n; ++k) {
        CompiledRow& r = t.rows[static_cast<std::size_t>(k)];
        const RowId id = split_id(r.id);
        int parent = gate_parent[static_cast<std::size_t>(k)];
        // In the scorer notation row k.m stands inside row k.
        if (t.definition.notation == Notation::Scorer && !id.own.empty()) {
            const auto dot = id.own.rfind('.');
            if (dot != std::string::npos) {
                // For "4.1.2" the row "4.1" is looked for, among earlier rows alone; a missing one
                // is an error, not a row at the top level.
                const int p = find(id.own.substr(0, dot), static_cast<std::size_t>(k));
                if (p < 0) t.fail(r.id, "row " + id.own.substr(0, dot) + " it nests in is no earlier row");
                // Of several enclosing rows the one with the highest index stands innermost, so
                // the larger index is kept. The loop row below is weighed in the same way.
                parent = std::max(parent, p);
            }
        }
        // A loop table's rows stand in the row that runs the loop.
        if (r.in_loop >= 0) parent = std::max(parent, r.in_loop);
        if (!id.else_of.empty()) {
            r.else_of = find(id.else_of, static_cast<std::size_t>(k));
            if (r.else_of < 0) t.fail(r.id, "row " + id.else_of + " it answers is no earlier row");
        }
        // A row of the false half answers the gate and does not stand in it, so it takes the
        // gate's own parent. A gate at the top level with parent -1 gives its false rows -1 as
        // well.
        if (gate_else[static_cast<std::size_t>(k)] >= 0) {
            r.else_of = gate_else[static_cast<std::size_t>(k)];
            parent = t.rows[static_cast<std::size_t>(r.else_of)].parent;
        }
        r.parent = parent;
        // The row answered is passed on as else_id alone and not a second time as the enclosing
        // row.
        if (parent >= 0 && parent != r.else_of) r.inside_id = t.rows[static_cast<std::size_t>(parent)].id;
        if (r.else_of >= 0) r.else_id = t.rows[static_cast<std::size_t>(r.else_of)].id;
    }
    // Comes after the last text is parsed, as the pool takes in the nodes of all expressions, and
    // before the table can be run.
    t.pool_nodes();
    try {
        t.engine.build_from(t.routine_label, t.rows);
    } catch (const std::logic_error& e) {
        throw std::logic_error(std::string("notation ") + e.what());
    }

    // Registered as the last act. If anything above throws, no destructor of Table runs, and an
    // earlier entry would stay in the list pointing to a freed Impl.
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    reg.tables.push_back(impl_.get());
}

// Taken off the list before the members are destroyed, under the lock, so that a listing in
// another thread does not meet a half-destroyed table.
Table::~Table() {
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    std::erase(reg.tables, impl_.get());
}

const TableDefinition& Table::definition() const { return impl_->definition; }

// Runs the table on a new frame, so locals keep nothing from one run to the next; the other
// overload is for carrying them over.
Table::Result Table::run(Session& s) const {
    Frame f{s, 0, {}, 0, 0, false};
    // run_steps and Engine::set index the locals without a range check, so the frame needs its
    // slots before the run.
    f.locals.resize(impl_->names.locals.size());
    Result r{impl_->engine.run_frame(f), false, false, {}};
    // The flags are read after the engine has finished; the values in the braces above are
    // placeholders.
    r.returned = f.returned;
    r.dropped = f.dropped;
    for (std::size_t k = 0; k < f.locals.size(); ++k)
        r.locals.emplace_back(impl_->names.locals[k], f.locals[k].num());
    return r;
}

// Runs like the one above, but takes starting values of locals from `carried` by name and writes
// the final ones back. With 3 carried for a local that the table raises by 1, `carried` holds 4
// afterwards.
Table::Result Table::run(Session& s, Carried& carried) const {
    Frame f{s, 0, {}, 0, 0, false};
    f.locals.resize(impl_->names.locals.size());
    // Locals without a carried value keep their start value; carried names that this table lacks
    // are left as they are.
    for (std::size_t k = 0; k < f.locals.size(); ++k)
        for (const auto& [n, v] : carried)
            if (n == impl_->names.locals[k]) f.locals[k] = v;
    Result r{impl_->engine.run_frame(f), false, false, {}};
    r.returned = f.returned;
    r.dropped = f.dropped;
    for (std::size_t k = 0; k < f.locals.size(); ++k) {
        const std::string& name = impl_->names.locals[k];
        const double v = f.locals[k].num();
        r.locals.emplace_back(name, v);
        // Names new to the list are appended, so tables with different locals can share one list
        // in turn.
        auto at = std::find_if(carried.begin(), carried.end(), [&](const auto& c) { return c.first == name; });
        if (at == carried.end())
            carried.emplace_back(name, v);
        else
            at->second = v;
    }
    return r;
}

// An unknown name gives 0, the same as a local that holds 0.
double Table::Result::local(std::string_view name) const {
    for (const auto& [n, v] : locals)
        if (n == name) return v;
    return 0;
}

// Lists the definitions as written, not the compiled rows, so stop gates, "before" steps and made
// case rows do not appear. The lock is held throughout, which keeps the tables from being
// destroyed meanwhile.
std::vector<ListedRow> listing() {
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    std::vector<ListedRow> out;
    for (const Table::Impl* t : reg.tables) {
        const TableDefinition& s = t->definition;
        if (s.gate) out.push_back({s.routine, s.block, s.gate, "gate"});
        for (const Row& r : s.rows) out.push_back({s.routine, r.id, r.condition, r.effect ? r.effect : ""});
        // Loop rows follow after all plain rows here, although they run right after the row that
        // starts their loop.
        for (const LoopDefinition& l : s.loops)
            for (const Row& r : l.rows) out.push_back({s.routine, r.id, r.condition, r.effect ? r.effect : ""});
        for (const NamedCondition& n : s.named) {
            // Counts from 1 for ids such as "name/1" and "name/2". With list_test set, the
            // alternatives are listed under the plain name and the count stays unused.
            int k = 0;
            for (const char* a : n.alternatives)
                out.push_back({s.routine, n.list_test ? std::string(n.name) : n.name + ("/" + std::to_string(++k)),
                               a, ""});
        }
    }
    return out;
}

// The lock ends with the call, so a pointer from the result is good for just as long as its Table
// lives.
std::vector<const Table*> tables() {
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    std::vector<const Table*> out;
    for (const Table::Impl* t : reg.tables) out.push_back(t->owner);
    return out;
}

namespace {

// Shared by the two checks below: runs a parser without a table and turns its std::logic_error
// into the returned text. An empty result means that nothing was thrown; exceptions of other types
// pass through.
template <class Parse>
std::string check(Notation n, std::vector<std::string>* unknown, Parse parse) {
    Names names;
    names.notation = n;
    names.syntax_only = true;
    std::string fault;
    try {
        parse(names);
    } catch (const std::logic_error& e) {
        fault = e.what();
    }
    // Appended to what the caller already has, also after a fault, so one list can gather the
    // names from many checks. A null pointer means they are not wanted.
    if (unknown) unknown->insert(unknown->end(), names.unknown.begin(), names.unknown.end());
    return fault;
}

}  // namespace

std::string check_condition(Notation n, const std::string& condition, std::vector<std::string>* unknown) {
    return check(n, unknown, [&](Names& names) { parse_condition(condition, names); });
}

// The steps and the gate are thrown away. Whether the rows or loops a gate names exist is not
// tested here, since that takes a whole table.
std::string check_effect(Notation n, const std::string& effect, std::vector<std::string>* unknown) {
    return check(n, unknown, [&](Names& names) {
        GateDefinition gate;
        parse_effect(effect, names, gate);
    });
}

}  // namespace notation
