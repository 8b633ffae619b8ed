// Inside the notation evaluator: values, compiled expressions, term tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/var.h"
#include "profession/notation/notation.h"

struct Session;

namespace notation::detail {

// --- Values -------------------------------------------------------------------------
// A value while a condition is evaluated: Empty, a number, or a text that points
// into the session or the table (valid while the row runs).
struct Value {
    enum Kind : unsigned char { Empty,
                                Number,
                                Text } kind = Empty;
    double n = 0;
    std::string_view t;

    static Value number(double x) { return {Number, x, {}}; }
    static Value text(std::string_view s) { return {Text, 0, s}; }
    // A text cell of the session: the empty string reads as Empty, since the
    // program's text arrays cannot tell a stored "" from one never stored.
    static Value cell(const std::string& s) { return s.empty() ? Value{} : text(s); }
    static Value of(const Var& v);
    Var to_var() const;
};

// The number a value stands for in arithmetic: Empty 0, a text by the lenient reading.
double num(const Value& v);
// Equality as both notations define it: Empty equals 0 and ""; a number never
// equals a text; exact otherwise.
bool equal(const Value& a, const Value& b);
// a < b: Empty reads as 0 beside a number and as "" beside a text; a text is
// greater than any number; texts by their bytes.
bool less(const Value& a, const Value& b);
bool truth(const Value& v);

// --- The frame a block runs in --------------------------------------------------------
struct Frame {
    Session& s;
    double B = 0;             // the scorer block's second accumulator
    std::vector<Var> locals;  // the table's locals, by slot
    // The inputs of a lookup step, which the lord-of-action tables set by name.
    double house_search_longitude = 0, planet_under_test = 0;
    bool returned = false;  // a row ended the routine
    bool dropped = false;   // a stop gate ended the block: no closing
};

// --- Terms ----------------------------------------------------------------------------
// What an argument of a term is: anything numeric (a point, a house, a cell, a sign).
// Arguments reach the term as numbers; an index that is not whole or lies outside
// the array reads Empty and writes nothing.
struct Term {
    const char* name;   // as the notation writes it: "sep", "S", "C.lawyer", "house_search_result"
    int arity;          // 0 to 3 arguments
    const char* names;  // the session value it reads, for the documentation and errors
    Value (*read)(const Frame&, const double* args);
    double* (*ref)(Frame&, const double* args) = nullptr;  // writable terms
    // A cell of a point pair: an argument that reads Empty (a list slot no planet
    // took) names no point, so the pair reads Empty instead of point 0's cell.
    bool point_pair = false;
};

// The term of a notation with this name, or null. Counter names (C.x, n_x) are
// looked up among the category counters.
const Term* find_term(Notation n, std::string_view name);
// The value of a point name (Sun = 1 ... Cross = 20) or a Roman house numeral
// (I..XII), or -1.
double constant_of(Notation n, std::string_view name);
// A whole index within 0..size-1, or -1.
int index_in(double x, int size);

// --- Expressions ------------------------------------------------------------------------
enum class Op : unsigned char {
    // clang-format off
    Number, Text, True, False,
    Term, Local, Named,
    Neg, Not, Abs, Fix, Int, Set, Unset,
    Add, Sub, Mul, Div,
    Eq, Ne, Lt, Gt, Le, Ge,
    And, Or,
    // clang-format on
    Where,  // evaluate b into local slot `slot`, then a
};

// Small (24 bytes) and free of owned memory, so that the nodes of a condition
// take few cache lines: a personal horoscope evaluates some twenty thousand of
// them. Indices are those of the expression's nodes, which the parser keeps
// below kMaxNodes.
struct Node {
    static constexpr int kMaxNodes = 32767;
    Node() = default;
    explicit Node(Op o, int x = -1, int y = -1)
        : op(o), a(static_cast<std::int16_t>(x)), b(static_cast<std::int16_t>(y)) {}
    Op op = Op::Number;
    // A term whose arguments are all numbers written in the condition ("prof(Jupiter)"):
    // they are read from their nodes as they stand.
    bool constant_arguments = false;
    std::int16_t a = -1, b = -1, c = -1;  // operands; for a term its arguments
    std::int16_t slot = -1;               // local slot, named condition index, or a text's index in Expr::texts
    int probe = -1;                       // a comparison's site in the measuring build (measure/condition_probe.h)
    union {
        double number = 0;  // Op::Number
        const Term* term;   // Op::Term (null while only the grammar is checked)
    };
};

// What a name in a condition or effect may stand for, besides the notation's terms.
struct Names {
    Notation notation = Notation::Scorer;
    std::vector<std::string> locals;
    std::vector<std::string> named;
    const std::vector<Call>* calls = nullptr;  // the routines a row may run
    bool syntax_only = false;                  // accept every name (checking the grammar alone)
    std::vector<std::string> unknown;          // with syntax_only: the names no term table knows
    // Declares a local, returning its slot.
    int local(const std::string& name);
};

struct NamedConditions;

// A compiled expression: nodes, the root last.
struct Expr {
    std::vector<Node> nodes;  // as parsed; moved into the table's pool once the table is complete
    // Where evaluation reads the nodes: the pool of the table, which holds the
    // nodes of all its expressions side by side in the order a run meets them,
    // so that a run reads them as one stretch of memory (Expr::move_into).
    const Node* pooled = nullptr;
    std::vector<std::string> texts;  // the texts in double quotes, by Node::slot
    int root = -1;
    bool always = false;  // "—" or "always"
    // "for each point p = 1, 2, ... 11 in turn: ...": the condition is tested once
    // for each value of the local in this slot, from..to.
    int loop_slot = -1, loop_from = 0, loop_to = -1;

    Value eval(Frame& f, const NamedConditions* named) const;
    // Whether the condition holds: the truth of its value, found without making
    // the values of its tests and connectives.
    bool holds(Frame& f, const NamedConditions* named) const { return always || holds(root, f, named); }
    Value eval(int node, Frame& f, const NamedConditions* named) const;
    bool holds(int node, Frame& f, const NamedConditions* named) const;
    const Node& node_at(int k) const { return pooled[k]; }
    // Moves the nodes to the end of pool, which has room reserved for them, in
    // the order a test reads them; place, when given, is the index of another
    // node (a step's changed name), renumbered with them.
    void move_into(std::vector<Node>& pool, int* place = nullptr);
    // The value of an operand: eval with the two commonest nodes taken first, a
    // number written in the condition and a term.
    Value value(int node, Frame& f, const NamedConditions* named) const {
        const Node& m = node_at(node);
        if (m.op == Op::Number) return Value::number(m.number);
        if (m.op == Op::Term) return term(m, f, named);
        return eval(node, f, named);
    }
    Value term(const Node& n, Frame& f, const NamedConditions* named) const;
    Value term_of_operands(const Node& n, Frame& f, const NamedConditions* named) const;
    // The writable place of a term or local node (null when the index is out of range).
    double* place(int node, Frame& f) const;
    // In the measuring build: gives each comparison a site named by its table,
    // row and text; elsewhere nothing.
    void probe_sites(const std::string& where, const char* text);
};

struct NamedConditions {
    std::vector<std::vector<Expr>> alternatives;
    bool holds(int index, Frame& f) const;
};

// Parses a whole condition; throws std::logic_error with what is wrong.
Expr parse_condition(std::string_view text, Names& names);

// Token stream shared by the condition and effect parsers.
struct Token {
    enum Kind : unsigned char { End,
                                Number,
                                Text,
                                Name,
                                Backticked,
                                Symbol };
    Token() = default;
    Token(Kind k, std::string t = "") : kind(k), text(std::move(t)) {}
    Kind kind = End;
    std::string text;  // the name, the text's bytes, or the symbol ("<=", "(", "|")
    double number = 0;
    bool blank_before = false;
    std::size_t at = 0;  // offset in the source
};
std::vector<Token> tokens_of(std::string_view text);

class Parser {
public:
    Parser(std::vector<Token> tokens, Names& names, Expr& out) : t_(std::move(tokens)), names_(names), e_(out) {}
    int expression();   // or-expression, with "where"
    int operand_sum();  // an arithmetic expression (for effects)
    int place();        // a writable name
    bool at_end() const { return t_[i_].kind == Token::End; }
    const Token& peek(int ahead = 0) const;
    void skip_remark();  // a parenthesised remark at this point, if any
    [[noreturn]] void fail(const std::string& what) const;
    std::size_t position() const { return i_; }
    void seek(std::size_t i) { i_ = i; }

private:
    int disjunction();
    int conjunction();
    int negation();
    int comparison();
    int sum();
    int product();
    int unary();
    int primary();
    int name(const Token& tok);
    int add(Node n);
    bool symbol(const char* s);
    bool word(const char* w);
    void expect(const char* s);

    std::vector<Token> t_;
    std::size_t i_ = 0;
    Names& names_;
    Expr& e_;
};

}  // namespace notation::detail
