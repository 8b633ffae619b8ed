// Values, tokens, the condition grammar and its evaluation.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "common/numbers.h"
#include "profession/notation/notation_detail.h"
#include "measure/condition_probe.h"

namespace notation::detail {

// --- Values -------------------------------------------------------------------------

Value Value::of(const Var& v) {
    // The text is kept as a view, not a copy, so the Value must not outlive what it was read from.
    // A Var that is neither number nor text becomes Empty.
    if (v.is_number()) return number(v.num());
    if (v.is_text()) return text(v.text_or_empty());
    return {};
}

Var Value::to_var() const {
    if (kind == Number) return Var(n);
    // The view is copied into a string here, so a local filled by "where" does not depend on the
    // cell its text came from.
    if (kind == Text) return Var(std::string(t));
    return Var();
}

double num(const Value& v) {
    if (v.kind == Value::Number) return v.n;
    if (v.kind == Value::Text) return num::lenient(v.t);
    return 0;
}

bool equal(const Value& a, const Value& b) {
    if (a.kind == Value::Empty && b.kind == Value::Empty) return true;
    // Empty beside a number asks for 0, beside a text for "": Empty = 0 and Empty = "" hold, Empty
    // = 5 does not. Equality is therefore not transitive, since the number 0 and the text ""
    // differ in kind and fail below.
    if (a.kind == Value::Empty) return b.kind == Value::Number ? b.n == 0 : b.t.empty();
    if (b.kind == Value::Empty) return a.kind == Value::Number ? a.n == 0 : a.t.empty();
    if (a.kind != b.kind) return false;
    return a.kind == Value::Number ? a.n == b.n : a.t == b.t;
}

bool less(const Value& a, const Value& b) {
    // Empty takes the kind of the other side; two Empty values are two zeros.
    Value x = a, y = b;
    // x is settled first and y then looks at the settled x. Empty < "a" compares "" with "a" and
    // holds; Empty < Empty turns x into 0, then y into 0, and 0 < 0 fails.
    if (x.kind == Value::Empty) x = y.kind == Value::Text ? Value::text("") : Value::number(0);
    if (y.kind == Value::Empty) y = x.kind == Value::Text ? Value::text("") : Value::number(0);
    if (x.kind == Value::Number && y.kind == Value::Number) return x.n < y.n;
    if (x.kind == Value::Text && y.kind == Value::Text) return x.t < y.t;
    return x.kind == Value::Number;  // a number is below any text
}

namespace {

// A comparison of the notation: equal and less, but two numbers, by far the
// commonest case, compare as numbers do.
bool compare(Op op, const Value& x, const Value& y) {
    // Whatever is not a pair of numbers goes on to the second switch, where Empty and texts get
    // their rules. An op that is no comparison also falls through to it and throws there.
    if (x.kind == Value::Number && y.kind == Value::Number) {
        switch (op) {
            case Op::Eq: return x.n == y.n;
            case Op::Ne: return x.n != y.n;
            case Op::Lt: return x.n < y.n;
            case Op::Gt: return x.n > y.n;
            case Op::Le: return x.n <= y.n;
            case Op::Ge: return x.n >= y.n;
            default: break;
        }
    }
    switch (op) {
        case Op::Eq: return equal(x, y);
        case Op::Ne: return !equal(x, y);
        case Op::Lt: return less(x, y);
        // Greater is less with the sides exchanged, so the rules for Empty and mixed kinds live in
        // less alone. Empty <= 0 holds through equal, as less sees 0 < 0.
        case Op::Gt: return less(y, x);
        case Op::Le: return less(x, y) || equal(x, y);
        case Op::Ge: return less(y, x) || equal(x, y);
        default: throw std::logic_error("not a comparison");
    }
}

}  // namespace

// A text is tested for length and not read as a number, so the text "0" is true while the number 0
// and Empty are false.
bool truth(const Value& v) { return v.kind == Value::Text ? !v.t.empty() : num(v) != 0; }

// --- Tokens -------------------------------------------------------------------------

namespace {

// The parameter is an unsigned char because std::isalpha is undefined for the negative values that
// bytes of UTF-8 text can have as plain char.
bool is_name_start(unsigned char c) { return std::isalpha(c) || c == '_'; }
bool is_name_char(unsigned char c) { return std::isalnum(c) || c == '_'; }

// Length of the UTF-8 character starting at p.
std::size_t utf8_length(unsigned char c) { return c < 0x80 ? 1 : c >= 0xF0 ? 4
                                                             : c >= 0xE0   ? 3
                                                             : c >= 0xC0   ? 2
                                                                           : 1; }

}  // namespace

// Cuts the source in one pass from left to right. The result closes with an End token even for an
// empty source; the parser relies on it to stop without checking the length of the list.
std::vector<Token> tokens_of(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    // Remembers a blank until the next token takes it over. Parser::name needs it to tell the call
    // "f(x)" from a name followed by a remark, "f (x)".
    bool blank = false;
    auto push = [&](Token t, std::size_t at) {
        t.blank_before = blank;
        t.at = at;
        out.push_back(std::move(t));
        blank = false;
    };
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t at = i;
        if (c == ' ' || c == '\t') {
            blank = true;
            ++i;
        } else if (c == '\\' && i + 1 < s.size() && s[i + 1] == '|') {
            // Only the backslash is passed over; the next turn reads the "|" as an ordinary
            // symbol.
            ++i;  // "\|" as a table cell writes "|"
        } else if (std::isdigit(c)) {
            std::size_t j = i;
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            // The dot counts as decimal point only with a digit behind it: "2.5" is one number,
            // while in "2 ... 11" the dots become symbols of their own.
            if (j + 1 < s.size() && s[j] == '.' && std::isdigit(static_cast<unsigned char>(s[j + 1]))) {
                ++j;
                while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            }
            Token t{Token::Number, std::string(s.substr(i, j - i))};
            t.number = std::stod(t.text);
            push(std::move(t), at);
            i = j;
        } else if (c == '"') {
            // There is no escape, so a text cannot contain a double quote. Two quotes side by side
            // give a Text token with an empty string.
            const std::size_t end = s.find('"', i + 1);
            if (end == std::string_view::npos) throw std::logic_error("a text without its closing quote");
            push({Token::Text, std::string(s.substr(i + 1, end - i - 1))}, at);
            i = end + 1;
        } else if (c == '`') {
            // Anything up to the closing backtick belongs to the name, blanks included. The
            // separate kind lets the parser keep such a name apart from its keywords.
            const std::size_t end = s.find('`', i + 1);
            if (end == std::string_view::npos) throw std::logic_error("a name without its closing backtick");
            push({Token::Backticked, std::string(s.substr(i + 1, end - i - 1))}, at);
            i = end + 1;
        } else if (is_name_start(c)) {
            std::size_t j = i;
            while (j < s.size() && is_name_char(static_cast<unsigned char>(s[j]))) ++j;
            // C.lawyer, L6.1, R4.1: a dot between name characters belongs to the name.
            while (j + 1 < s.size() && s[j] == '.' && is_name_char(static_cast<unsigned char>(s[j + 1]))) {
                ++j;
                while (j < s.size() && is_name_char(static_cast<unsigned char>(s[j]))) ++j;
            }
            push({Token::Name, std::string(s.substr(i, j - i))}, at);
            i = j;
        } else if (s.substr(i, 3) == "−") {  // the Unicode minus
            // The token carries the ASCII spelling, so the parser knows one form of each operator,
            // but the source advances by the three bytes of the UTF-8 character.
            push({Token::Symbol, "-"}, at);
            i += 3;
        } else if (s.substr(i, 3) == "≠") {
            push({Token::Symbol, "<>"}, at);
            i += 3;
        } else if (s.substr(i, 3) == "≤") {
            push({Token::Symbol, "<="}, at);
            i += 3;
        } else if (s.substr(i, 3) == "≥") {
            push({Token::Symbol, ">="}, at);
            i += 3;
        } else {
            // The pairs are tried before single characters; otherwise "<=" would be cut into "<"
            // and "=".
            static const char* const kTwo[] = {"<=", ">=", "<>", ":=", "+=", "-="};
            std::string sym;
            for (const char* two : kTwo)
                if (s.substr(i, 2) == two) sym = two;
            // A whole UTF-8 character is taken, not a byte, so that "—" arrives as one token,
            // which parse_condition compares as such. The length is at least 1, so the loop moves
            // on.
            if (sym.empty()) sym = std::string(s.substr(i, utf8_length(c)));
            i += sym.size();
            push({Token::Symbol, sym}, at);
        }
    }
    push({Token::End, ""}, s.size());
    return out;
}

// --- Parsing ------------------------------------------------------------------------

int Names::local(const std::string& name) {
    // A name declared twice gets the same slot. Names are only appended, so a slot already written
    // into a node stays right.
    for (std::size_t i = 0; i < locals.size(); ++i)
        if (locals[i] == name) return static_cast<int>(i);
    locals.push_back(name);
    return static_cast<int>(locals.size()) - 1;
}

const Token& Parser::peek(int ahead) const {
    // Looking past the end gives the last token, which is End, so callers may peek ahead without a
    // check of their own.
    const std::size_t k = std::min(i_ + static_cast<std::size_t>(ahead), t_.size() - 1);
    return t_[k];
}

void Parser::fail(const std::string& what) const {
    const Token& t = t_[i_];
    throw std::logic_error(what + (t.kind == Token::End ? " at the end" : " at \"" + t.text + "\""));
}

int Parser::add(Node n) {
    // Node stores indices in 16 bits, so the limit keeps the casts from cutting them off: the last
    // node gets index 32766. The texts are checked too, because their index goes into Node::slot.
    if (e_.nodes.size() >= Node::kMaxNodes || e_.texts.size() >= Node::kMaxNodes)
        fail("more parts than a condition may have");
    e_.nodes.push_back(n);
    return static_cast<int>(e_.nodes.size()) - 1;
}

bool Parser::symbol(const char* s) {
    // The position moves only on a match, so callers can try one symbol after another.
    if (t_[i_].kind == Token::Symbol && t_[i_].text == s) {
        ++i_;
        return true;
    }
    return false;
}

bool Parser::word(const char* w) {
    // Only a plain Name matches: "and" in quotes or backticks is not taken for the connective.
    if (t_[i_].kind == Token::Name && t_[i_].text == w) {
        ++i_;
        return true;
    }
    return false;
}

void Parser::expect(const char* s) {
    if (!symbol(s)) fail(std::string("\"") + s + "\" expected");
}

void Parser::skip_remark() {
    // Called where an operand is complete, so that a "(" there can only open a remark; where an
    // operand is expected, primary takes it as grouping. Several remarks in a row are skipped
    // together. Nested ones are counted: "(a (b) c)" goes through depth 1, 2, 1, 0.
    while (t_[i_].kind == Token::Symbol && t_[i_].text == "(") {
        int depth = 0;
        do {
            if (t_[i_].kind == Token::End) fail("a remark without its closing parenthesis");
            if (t_[i_].kind == Token::Symbol && t_[i_].text == "(") ++depth;
            if (t_[i_].kind == Token::Symbol && t_[i_].text == ")") --depth;
            ++i_;
        } while (depth > 0);
    }
}

int Parser::expression() {
    const int e = disjunction();
    skip_remark();
    // ", where T = heat(Mercury) + ...": T is computed first.
    const std::size_t back = i_;
    // The comma is taken on trial, since only the word after it shows whether a where clause
    // follows.
    const bool comma = symbol(",");
    if (word("where")) {
        if (t_[i_].kind != Token::Name) fail("a name expected after where");
        const int slot = names_.local(t_[i_].text);
        ++i_;
        expect("=");
        const int value = sum();
        // The condition is operand a and the value operand b, although b is evaluated first.
        Node n(Op::Where, e, value);
        n.slot = static_cast<std::int16_t>(slot);
        return add(n);
    }
    // Without "where" the comma is not part of this expression, so it is given back for the caller
    // to judge.
    if (comma) i_ = back;
    return e;
}

int Parser::disjunction() {
    // "and" binds tighter than "or", as each side is a whole conjunction: "a or b and c" becomes
    // Or(a, And(b, c)). Chains lean left: "a or b or c" is Or(Or(a, b), c).
    int left = conjunction();
    while (word("or")) left = add(Node(Op::Or, left, conjunction()));
    return left;
}

int Parser::conjunction() {
    int left = negation();
    while (word("and")) left = add(Node(Op::And, left, negation()));
    return left;
}

int Parser::negation() {
    // "not" covers the whole comparison after it: "not a = b" is Not(Eq(a, b)). It may be
    // repeated.
    if (word("not")) return add(Node(Op::Not, negation()));
    return comparison();
}

namespace {

Op relation(const Token& t) {
    // Op::Number serves as the answer "no relation here", which ends the loop in comparison.
    if (t.kind != Token::Symbol) return Op::Number;
    if (t.text == "=") return Op::Eq;
    if (t.text == "<>") return Op::Ne;
    if (t.text == "<") return Op::Lt;
    if (t.text == ">") return Op::Gt;
    if (t.text == "<=") return Op::Le;
    if (t.text == ">=") return Op::Ge;
    return Op::Number;
}

}  // namespace

int Parser::comparison() {
    // Reads one sum, then either a postfix test or a chain of relations. With neither, the sum
    // itself is returned and holds judges it by its truth.
    int left = sum();
    skip_remark();
    // Postfix tests of a text cell.
    if (word("set")) return add(Node(Op::Set, left));
    if (word("empty")) return add(Node(Op::Unset, left));
    if (peek().kind == Token::Name && peek().text == "is") {
        ++i_;
        if (word("not")) {
            if (!word("empty")) fail("\"empty\" expected");
            return add(Node(Op::Set, left));
        }
        if (word("empty")) return add(Node(Op::Unset, left));
        if (word("one")) {
            if (!word("of")) fail("\"of\" expected");
            // "x is one of 1, 2, 3" becomes Or(Or(Eq(x, 1), Eq(x, 2)), Eq(x, 3)). The tests share
            // the single node of x. A comma in the list must bring another value.
            int any = add(Node(Op::Eq, left, sum()));
            while (symbol(",")) any = add(Node(Op::Or, any, add(Node(Op::Eq, left, sum()))));
            return any;
        }
        fail("\"empty\", \"not empty\" or \"one of\" expected after is");
    }
    // a < x < b: both tests, strict as written.
    int result = -1;
    // "1 < x < 5" gives Lt(1, x), then Lt(x, 5), joined by And. The right side of one test becomes
    // the left side of the next, so the node of x has two parents, which move_into has to allow
    // for.
    for (Op op = relation(peek()); op != Op::Number; op = relation(peek())) {
        ++i_;
        const int right = sum();
        skip_remark();
        const int test = add(Node(op, left, right));
        result = result < 0 ? test : add(Node(Op::And, result, test));
        left = right;
    }
    return result < 0 ? left : result;
}

int Parser::operand_sum() { return sum(); }

int Parser::sum() {
    // Operators of the same rank group from the left: 10 - 3 - 2 is (10 - 3) - 2 = 5. product does
    // the same one rank higher.
    int left = product();
    for (;;) {
        if (symbol("+"))
            left = add(Node(Op::Add, left, product()));
        else if (symbol("-"))
            left = add(Node(Op::Sub, left, product()));
        else
            return left;
    }
}

int Parser::product() {
    int left = unary();
    for (;;) {
        if (symbol("*"))
            left = add(Node(Op::Mul, left, unary()));
        else if (symbol("/"))
            left = add(Node(Op::Div, left, unary()));
        else
            return left;
    }
}

int Parser::unary() {
    // The sign binds tighter than "*": "-a * b" is Mul(Neg(a), b).
    if (symbol("-")) return add(Node(Op::Neg, unary()));
    return primary();
}

int Parser::primary() {
    const Token tok = t_[i_];
    switch (tok.kind) {
        case Token::Number: {
            ++i_;
            Node n(Op::Number);
            n.number = tok.number;
            return add(n);
        }
        case Token::Text: {
            ++i_;
            Node n(Op::Text);
            // The index is taken before the text is appended, so it names the new entry.
            n.slot = static_cast<std::int16_t>(e_.texts.size());
            e_.texts.push_back(tok.text);
            return add(n);
        }
        case Token::Name:
        case Token::Backticked:
            ++i_;
            return name(tok);
        case Token::Symbol:
            if (symbol("(")) {
                // A full or-expression may stand in parentheses, so a test can serve as an operand
                // and counts 1 or 0: "(a > 1) + (b > 1)" counts how many hold. A where clause is
                // not accepted here.
                const int inner = disjunction();
                expect(")");
                return inner;
            }
            if (symbol("|")) {
                // sum stops at a "|" that follows a complete operand, so that bar closes; a bar
                // after an operator opens an inner pair, as in "|a + |b||".
                const int inner = sum();
                expect("|");
                return add(Node(Op::Abs, inner));
            }
            break;
        case Token::End:
            break;
    }
    fail("a value expected");
}

int Parser::name(const Token& tok) {
    const std::string& w = tok.text;
    // The caller has already stepped past the name, so peek shows the token behind it.
    const bool call = peek().kind == Token::Symbol && peek().text == "(" && !peek().blank_before;
    // A plain name is tried as keyword, function, named condition, local, constant and last as
    // term; the earlier meaning hides the later. A name in backticks goes straight to the terms,
    // which is the way to reach a term hidden by one of the others.
    if (tok.kind == Token::Name) {
        if (w == "true") return add(Node(Op::True));
        if (w == "false") return add(Node(Op::False));
        if (call && (w == "abs" || w == "Fix" || w == "Int")) {
            ++i_;
            const int inner = sum();
            expect(")");
            return add(Node(w == "abs" ? Op::Abs : w == "Fix" ? Op::Fix
                                                              : Op::Int,
                            inner));
        }
        for (std::size_t k = 0; k < names_.named.size(); ++k)
            if (names_.named[k] == w) {
                Node n(Op::Named);
                n.slot = static_cast<std::int16_t>(k);
                return add(n);
            }
        for (std::size_t k = 0; k < names_.locals.size(); ++k)
            if (names_.locals[k] == w && !call) {
                Node n(Op::Local);
                n.slot = static_cast<std::int16_t>(k);
                return add(n);
            }
        if (!call) {
            // A constant becomes a Number node, so nothing is looked up at run time, and a term
            // with such arguments qualifies for constant_arguments below.
            const double c = constant_of(names_.notation, w);
            if (c >= 0) {
                Node n(Op::Number);
                n.number = c;
                return add(n);
            }
        }
    }
    // A term: name(args), name[k], `name` [k] or a bare name.
    std::vector<int> args;
    std::string key = w;
    if (call) {
        ++i_;
        args.push_back(sum());
        while (symbol(",")) args.push_back(sum());
        expect(")");
    } else if (peek().kind == Token::Symbol && peek().text == "[" &&
               (!peek().blank_before || tok.kind == Token::Backticked)) {
        ++i_;
        args.push_back(sum());
        expect("]");
        // A plain name with an index is looked up as "label[]", apart from a bare "label"; a name
        // in backticks is looked up unchanged.
        if (tok.kind == Token::Name) key += "[]";  // label[123]
    }
    if (args.size() > 3) fail("a term with more than three arguments");
    const Term* term = find_term(names_.notation, key);
    // When only the grammar is checked the node is still built, with a null term, so parsing goes
    // on and further unknown names are gathered.
    if (!term && names_.syntax_only) names_.unknown.push_back(key);
    if (!term && !names_.syntax_only) {
        // One step back, so that the message quotes the last token read instead of the one after
        // it.
        i_ -= 1;
        fail("unknown term " + key + (args.empty() ? "" : "(" + std::to_string(args.size()) + ")"));
    }
    if (term && term->arity != static_cast<int>(args.size()))
        fail("the term " + key + " takes " + std::to_string(term->arity) + " argument(s)");
    Node n(Op::Term);
    n.term = term;
    // The flag demands a term, because Expr::term calls read without testing for null when it is
    // set. A term without arguments gets the flag as well, since all_of holds for an empty list,
    // and is read with three zeros.
    n.constant_arguments = term && std::all_of(args.begin(), args.end(), [&](int k) {
                               return e_.nodes[static_cast<std::size_t>(k)].op == Op::Number;
                           });
    if (!args.empty()) n.a = static_cast<std::int16_t>(args[0]);
    if (args.size() > 1) n.b = static_cast<std::int16_t>(args[1]);
    if (args.size() > 2) n.c = static_cast<std::int16_t>(args[2]);
    return add(n);
}

int Parser::place() {
    const Token tok = t_[i_];
    if (tok.kind != Token::Name && tok.kind != Token::Backticked) fail("a name to change expected");
    ++i_;
    const std::size_t at = e_.nodes.size();
    const int node = name(tok);
    const Node& n = e_.nodes[static_cast<std::size_t>(node)];
    // Constants, named conditions, true and false come back from name as other kinds of node and
    // are refused here. A term must also have a ref; a null term from a grammar check passes.
    if (static_cast<std::size_t>(node) < at || (n.op != Op::Local && n.op != Op::Term))
        throw std::logic_error("\"" + tok.text + "\" cannot be changed");
    if (n.op == Op::Term && n.term && !n.term->ref) throw std::logic_error("\"" + tok.text + "\" cannot be changed");
    return node;
}

Expr parse_condition(std::string_view text, Names& names) {
    Expr e;
    std::vector<Token> tokens = tokens_of(text);
    if (tokens.size() >= 2 && ((tokens[0].kind == Token::Symbol && tokens[0].text == "—") ||
                               (tokens[0].kind == Token::Name && tokens[0].text == "always"))) {
        Parser p(std::move(tokens), names, e);
        // Starts behind the marker. After it only remarks may stand.
        p.seek(1);
        p.skip_remark();
        if (!p.at_end()) p.fail("nothing may follow \"always\"");
        // No node was made and root stays -1, so eval and holds must look at this flag before they
        // touch the nodes.
        e.always = true;
        return e;
    }
    // "for each point p = 1, 2, ... 11 in turn: condition"
    std::size_t start = 0;
    if (tokens.size() > 2 && tokens[0].kind == Token::Name && tokens[0].text == "for" &&
        tokens[1].kind == Token::Name && tokens[1].text == "each") {
        std::size_t k = 2;
        if (tokens[k].kind == Token::Name && tokens[k].text == "point") ++k;
        // Looking at k + 1 is within the list: if the token at k is a Name, at least End comes
        // after it.
        if (tokens[k].kind != Token::Name || tokens[k + 1].text != "=")
            throw std::logic_error("for each <name> = <values> in turn: expected");
        e.loop_slot = names.local(tokens[k].text);
        bool first = true;
        // Only the first and the last number matter; commas, dots and numbers between them are
        // passed over. "1, 2, ... 11" sets from to 1, and to to 1, 2 and finally 11. Stepping the
        // local through the range is left to the caller: eval and holds use whatever the slot
        // contains.
        for (k += 2; k < tokens.size() && !(tokens[k].kind == Token::Name && tokens[k].text == "in"); ++k)
            if (tokens[k].kind == Token::Number) {
                if (first) e.loop_from = static_cast<int>(tokens[k].number);
                e.loop_to = static_cast<int>(tokens[k].number);
                first = false;
            }
        if (first || k + 2 >= tokens.size() || tokens[k + 1].text != "turn" || tokens[k + 2].text != ":")
            throw std::logic_error("for each <name> = <values> in turn: expected");
        // Skips "in", "turn" and ":", so the parser starts at the condition proper.
        start = k + 3;
    }
    Parser p(std::move(tokens), names, e);
    p.seek(start);
    e.root = p.expression();
    // expression does not skip a remark that stands after the value of a where clause, so it is
    // done here.
    p.skip_remark();
    if (!p.at_end()) p.fail("an operator expected");
    return e;
}

// --- Evaluation ---------------------------------------------------------------------

Value Expr::eval(Frame& f, const NamedConditions* named) const {
    return always ? Value::number(1) : eval(root, f, named);
}


namespace {

Value boolean(bool b) { return Value::number(b ? 1 : 0); }

#ifdef VORTANEL_CONDITION_PROBE
probe::Op probe_op(Op op) {
    switch (op) {
        case Op::Lt: return probe::Op::Lt;
        case Op::Le: return probe::Op::Le;
        case Op::Gt: return probe::Op::Gt;
        case Op::Ge: return probe::Op::Ge;
        case Op::Eq: return probe::Op::Eq;
        default: return probe::Op::Ne;
    }
}

// A number as the tables write it: 130, 2.5.
std::string written(double x) {
    char text[32];
    // to_chars writes the shortest digits that read back as the same number, whatever the locale,
    // and adds no terminator; hence the string is built from two pointers.
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}
#endif

// A comparison's outcome, told to the probe of the measuring build.
bool probed([[maybe_unused]] const Node& n, [[maybe_unused]] const Value& x, [[maybe_unused]] const Value& y,
            bool outcome) {
#ifdef VORTANEL_CONDITION_PROBE
    if (n.probe < 0) return outcome;
    const probe::Site& site = *probe::sites()[static_cast<std::size_t>(n.probe)];
    // Empty counts as a number unless a text stands beside it, as in the comparison itself; two
    // Empty values are reported as 0 and 0. With a text involved only the outcome is reported.
    const auto numeric = [](const Value& v, const Value& other) {
        return v.kind == Value::Number || (v.kind == Value::Empty && other.kind != Value::Text);
    };
    if (numeric(x, y) && numeric(y, x))
        probe::compared(site, outcome, num(x), num(y));
    else
        probe::compared_other(site, outcome);
#endif
    return outcome;
}

}  // namespace

void Expr::probe_sites([[maybe_unused]] const std::string& where, [[maybe_unused]] const char* text) {
#ifdef VORTANEL_CONDITION_PROBE
    // Numbers the comparisons of this expression from 1 in parse order. It walks nodes, so it has
    // to run before move_into empties them; the site then travels with the copied node.
    int ordinal = 0;
    for (Node& n : nodes) {
        // Relies on Eq to Ge standing side by side in Op.
        if (n.op < Op::Eq || n.op > Op::Ge) continue;
        ++ordinal;
        const Node& left = nodes[static_cast<std::size_t>(n.a)];
        const Node& right = nodes[static_cast<std::size_t>(n.b)];
        // A number on the right is preferred; one on the left, as in "5 < x", is reported with the
        // flag that says so.
        const Node* number = right.op == Op::Number ? &right : left.op == Op::Number ? &left
                                                                                     : nullptr;
        const std::string literal = number ? written(number->number) : "";
        n.probe = probe::add_site({("notation:" + where).c_str(), 0, ordinal, probe_op(n.op), text,
                                   number ? literal.c_str() : nullptr, number == &left, 0});
    }
#endif
}

Value Expr::eval(int node, Frame& f, const NamedConditions* named) const {
    // Reads from the pool, so move_into must have run first.
    const Node& n = node_at(node);
    auto arg = [&](int k) { return value(k, f, named); };
    switch (n.op) {
        case Op::Number: return Value::number(n.number);
        // The value points into texts of this expression and is good only as long as that is
        // unchanged.
        case Op::Text: return Value::text(texts[static_cast<std::size_t>(n.slot)]);
        case Op::Term: return term(n, f, named);
        case Op::Local: return Value::of(f.locals[static_cast<std::size_t>(n.slot)]);
        case Op::Neg: return Value::number(-num(arg(n.a)));
        case Op::Abs: return Value::number(std::fabs(num(arg(n.a))));
        // Fix cuts toward zero and Int goes down: -2.5 gives -2 and -3. For positive numbers they
        // agree.
        case Op::Fix: return Value::number(std::trunc(num(arg(n.a))));
        case Op::Int: return Value::number(std::floor(num(arg(n.a))));
        case Op::Add: return Value::number(num(arg(n.a)) + num(arg(n.b)));
        case Op::Sub: return Value::number(num(arg(n.a)) - num(arg(n.b)));
        case Op::Mul: return Value::number(num(arg(n.a)) * num(arg(n.b)));
        case Op::Div: return Value::number(num(arg(n.a)) / num(arg(n.b)));
        case Op::Where:
            // The local is stored before the condition is read, and it keeps this value
            // afterwards.
            f.locals[static_cast<std::size_t>(n.slot)] = arg(n.b).to_var();
            return arg(n.a);
        // A test or a connective reads 1 or 0.
        case Op::True:
        case Op::False:
        case Op::Named:
        case Op::Not:
        case Op::Set:
        case Op::Unset:
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge:
        case Op::And:
        case Op::Or: return boolean(holds(node, f, named));
    }
    return {};
}

Value Expr::term(const Node& n, Frame& f, const NamedConditions* named) const {
    if (!n.constant_arguments) return term_of_operands(n, f, named);
    // An absent operand is -1 and reads 0. The others are known to be Number nodes, so the number
    // member of the union is the one in use.
    auto at = [&](int k) { return k >= 0 ? node_at(k).number : 0; };
    const double args[3] = {at(n.a), at(n.b), at(n.c)};
    return n.term->read(f, args);
}

Value Expr::term_of_operands(const Node& n, Frame& f, const NamedConditions* named) const {
    if (!n.term) return {};
    double args[3] = {0, 0, 0};
    const int operands[3] = {n.a, n.b, n.c};
    // Operands are filled from a onward, so the first -1 ends the list.
    for (int k = 0; k < 3 && operands[k] >= 0; ++k) {
        const Value v = value(operands[k], f, named);
        // This has to come before num, which would turn Empty into 0 and so into a valid looking
        // index.
        if (n.term->point_pair && v.kind == Value::Empty) return {};
        args[k] = num(v);
    }
    return n.term->read(f, args);
}

bool Expr::holds(int node, Frame& f, const NamedConditions* named) const {
    const Node& n = node_at(node);
    auto arg = [&](int k) { return value(k, f, named); };
    auto test = [&](int k) { return holds(k, f, named); };
    switch (n.op) {
        case Op::True: return true;
        case Op::False: return false;
        // Without a table of named conditions a named condition counts as false.
        case Op::Named: return named && named->holds(n.slot, f);
        case Op::Not: return !test(n.a);
        case Op::Set: {
            const Value v = arg(n.a);
            // Only a non-empty text is set. Unset is the exact opposite, so a number counts as
            // empty there, even 5.
            return v.kind == Value::Text && !v.t.empty();
        }
        case Op::Unset: {
            const Value v = arg(n.a);
            return !(v.kind == Value::Text && !v.t.empty());
        }
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge: {
            const Value x = arg(n.a), y = arg(n.b);
            return probed(n, x, y, compare(n.op, x, y));
        }
        // Every part of a condition is evaluated; none has side effects, so the
        // shortcut changes no result.
        case Op::And: return test(n.a) && test(n.b);
        case Op::Or: return test(n.a) || test(n.b);
        case Op::Where:
            f.locals[static_cast<std::size_t>(n.slot)] = arg(n.b).to_var();
            return test(n.a);
        // The value nodes go to eval, which sends the tests and connectives back here. A new Op
        // must be worked out in one of the two; if each only passed it to the other, they would
        // call each other without end.
        default: return truth(eval(node, f, named));
    }
}

double* Expr::place(int node, Frame& f) const {
    const Node& n = node_at(node);
    // A local node gives null as well, since only terms have a ref.
    if (n.op != Op::Term || !n.term || !n.term->ref) return nullptr;
    double args[3] = {0, 0, 0};
    // The indices are evaluated without named conditions, so one used inside an index would count
    // as false.
    if (n.a >= 0) args[0] = num(eval(n.a, f, nullptr));
    if (n.b >= 0) args[1] = num(eval(n.b, f, nullptr));
    if (n.c >= 0) args[2] = num(eval(n.c, f, nullptr));
    return n.term->ref(f, args);
}

void Expr::move_into(std::vector<Node>& pool, int* place) {
    // Expressions moved earlier hold plain pointers into the pool. If it grew beyond its capacity
    // the nodes would change address and those pointers would dangle.
    if (pool.capacity() - pool.size() < nodes.size()) throw std::logic_error("no room reserved for the nodes");
    // Parents before their operands, the first operand first (the parser leaves
    // a node after its operands): a test that stops at the first part of an
    // "and" reads the nodes from the start and no further. A node two tests
    // share ("a < x < b") keeps its first place; the nodes of a changed name
    // follow those of the value.
    const std::size_t count = nodes.size();
    // moved maps an old index to the new one, -1 while unplaced; order lists the old indices in
    // their new sequence.
    std::vector<int> moved(count, -1);
    std::vector<int> order, pending;
    order.reserve(count);
    auto visit = [&](int from) {
        if (from < 0) return;
        pending.push_back(from);
        while (!pending.empty()) {
            const int k = pending.back();
            pending.pop_back();
            // A shared node can be pending twice; the second time it already has its place.
            if (moved[static_cast<std::size_t>(k)] >= 0) continue;
            moved[static_cast<std::size_t>(k)] = static_cast<int>(order.size());
            order.push_back(k);
            const Node& n = nodes[static_cast<std::size_t>(k)];
            // Pushed last to first, so that operand a is popped first. For "a < x < b", parsed as
            // 0 a, 1 x, 2 Lt, 3 b, 4 Lt, 5 And, the order becomes 5, 2, 0, 1, 4, 3, and the root
            // gets index 0.
            for (int operand : {n.c, n.b, n.a})
                if (operand >= 0) pending.push_back(operand);
        }
    };
    visit(root);
    if (place) visit(*place);
    // Picks up nodes that neither root nor place leads to, so that each node has a new index and
    // none is lost.
    for (std::size_t k = 0; k < count; ++k) visit(static_cast<int>(k));
    auto renumbered = [&](int k) { return k < 0 ? k : moved[static_cast<std::size_t>(k)]; };
    // Taken before the first push, this is the address the first node will get. The indices in the
    // nodes count from here, not from the start of the pool.
    pooled = pool.data() + pool.size();
    for (const int k : order) {
        Node n = nodes[static_cast<std::size_t>(k)];
        // Only the operands are renumbered; slot refers to locals, named conditions or texts,
        // which do not move.
        n.a = static_cast<std::int16_t>(renumbered(n.a));
        n.b = static_cast<std::int16_t>(renumbered(n.b));
        n.c = static_cast<std::int16_t>(renumbered(n.c));
        pool.push_back(n);
    }
    root = renumbered(root);
    if (place) *place = renumbered(*place);
    // Assigning a new vector gives the memory back, which clear() need not do.
    nodes = std::vector<Node>();
}

bool NamedConditions::holds(int index, Frame& f) const {
    // The alternatives are joined by "or", and an empty list is false. Passing this along lets an
    // alternative use other named conditions of the same table.
    for (const Expr& alt : alternatives[static_cast<std::size_t>(index)])
        if (alt.holds(f, this)) return true;
    return false;
}

}  // namespace notation::detail
