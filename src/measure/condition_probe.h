// What a set of births decides in the reading code: the measuring build's probe.
//
// In the measuring build (the CMake option VORTANEL_CONDITION_PROBE, made by
// scripts/cover-build.sh into build-cover/) every comparison and every `if`,
// `while` and `do` condition of the reading folders, their headers included, is
// compiled through tools/probe_compile.py, which reads the code with libclang
// and turns `a < b` into `a < Mark < b` and `if (c)` into `if (branch(c))`; the
// rule runner and the notation evaluator tell the probe of each row they test
// and each comparison they evaluate. The probe records, for the unit of work
// that runs (a birth's personal horoscope, its year forecast, its forecast by
// days), which goals it met:
//   Held, Failed      a condition or branch came out true, false;
//   OnBound           the comparison with its operator turned (< and <=, > and
//                     >=) would have come out otherwise: its two sides were equal;
//   StepAbove,        with a number written as a whole operand: the comparison
//   StepBelow         against that number moved by one unit of its last digit
//                     (moved() below), up or down, would have come out otherwise:
//                     the value met the bound from that side within its step.
// Everywhere else this header declares nothing, and the rule runner's and the
// evaluator's calls compile to nothing.
#pragma once

#ifdef VORTANEL_CONDITION_PROBE

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace probe {

enum Goal : unsigned {
    Held = 0,
    Failed = 1,
    OnBound = 2,
    StepAbove = 3,
    StepBelow = 4,
};
constexpr unsigned kGoalsPerSite = 5;

enum class Op : unsigned char { Lt,
                                Le,
                                Gt,
                                Ge,
                                Eq,
                                Ne,
                                Branch,
                                Row };

// A place in the code that decides something. The sites of a compiled file
// are a static array the compile step writes at the file's top; the rule
// runner's and the evaluator's sites are made as their tables are built.
struct Site {
    const char* file;  // the source file
    int line, column;  // of the operator or the `if`; 0 for a row of a table
    Op op;
    const char* text;     // the source line, or the row as its table writes it
    const char* literal;  // the number written as a whole operand of the comparison, or null
    bool literal_left;    // the number stands left of the operator
    int literal_line;     // the line the number stands on, where it is not the operator's; else 0
    // Given at registration: the number moved by one unit of its last digit, and the site's id.
    double up = 0, down = 0;
    int id = -1;
};

// A number as written ("130", "-2.5") moved by `step` units of its last
// digit, as the number that text would be: 131, -2.4. The one place the
// measure moves a bound.
double moved(const char* number, int step);

// Registers a compiled file's sites (in the order the files' static
// initialisation runs, the same in every run of one program).
struct Registrar {
    Registrar(Site* sites, int count);
};
// Registers one site made at run time (its texts copied); returns its id.
// Registering gives a site its moved bounds.
int add_site(const Site& site);

// Tells the probe what a site did once: the goals met (a mask of 1 << Goal)
// and, for a comparison of numbers, the value measured against its bound (the
// number side's other side, or the difference of the two sides).
void met(int id, unsigned goals, bool has_value = false, double value = 0);

// The outcome of `x op y` on numbers.
constexpr bool compare(Op op, double x, double y) {
    switch (op) {
        case Op::Lt: return x < y;
        case Op::Le: return x <= y;
        case Op::Gt: return x > y;
        case Op::Ge: return x >= y;
        case Op::Eq: return x == y;
        case Op::Ne: return x != y;
        default: return false;
    }
}
constexpr Op turned(Op op) {
    switch (op) {
        case Op::Lt: return Op::Le;
        case Op::Le: return Op::Lt;
        case Op::Gt: return Op::Ge;
        case Op::Ge: return Op::Gt;
        case Op::Eq: return Op::Ne;
        case Op::Ne: return Op::Eq;
        default: return op;
    }
}

// One evaluation of a comparison of numbers with outcome `outcome`.
void compared(const Site& site, bool outcome, double x, double y);
// One evaluation of a comparison of other things (texts, pointers).
void compared_other(const Site& site, bool outcome);

// --- What the measuring run reads --------------------------------------------------
// Every site registered so far, by id.
const std::vector<const Site*>& sites();
// The goals met since the last call, as ids site * kGoalsPerSite + goal, sorted;
// the record starts empty again.
std::vector<std::uint32_t> take_goals();
// Per site, over the whole process: the nearest value met below its bound, on
// it, and above it (for a number written beside the operator the compared
// value, else the difference of the two sides).
struct Nearest {
    double below = 0, above = 0;
    bool any_below = false, any_above = false;
    std::uint64_t on = 0;
};
const std::vector<Nearest>& nearest();

// --- What the compiled code calls --------------------------------------------------

template <class T>
constexpr bool is_number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
constexpr double number_of(const T& x) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<double>(static_cast<std::underlying_type_t<T>>(x));
    else
        return static_cast<double>(x);
}

// The value a number-like class holds, when it holds a number (the program's
// variant of the run variables).
template <class T>
bool holds_number(const T& x, double& value) {
    if constexpr (is_number<T>) {
        value = number_of(x);
        return true;
    } else if constexpr (requires {
                             { x.is_number() } -> std::convertible_to<bool>;
                             { x.num() } -> std::convertible_to<double>;
                         }) {
        if (!x.is_number()) return false;
        value = x.num();
        return true;
    } else {
        return false;
    }
}

template <class A, class B>
void seen(const Site& site, const A& a, const B& b, bool outcome) {
    double x = 0, y = 0;
    if (holds_number(a, x) && holds_number(b, y))
        compared(site, outcome, x, y);
    else
        compared_other(site, outcome);
}

// The marker the compile step puts between a comparison's operands: `a < M < b`
// parses as `(a < M) < b`, with the operator's own precedence and grouping.
template <class Tu, int N>
struct Mark {};
template <class T, class Tu, int N, Op O>
struct Left {
    const T& a;
};

#define VORTANEL_PROBE_COMPARISON(OPERATOR, OP)                                                                 \
    template <class T, class Tu, int N>                                                                         \
    constexpr Left<T, Tu, N, OP> operator OPERATOR(const T& a, Mark<Tu, N>) {                                   \
        return {a};                                                                                             \
    }                                                                                                           \
    template <class T, class Tu, int N, class U>                                                                \
    constexpr auto operator OPERATOR(const Left<T, Tu, N, OP>& left, const U& b)->decltype(left.a OPERATOR b) { \
        auto outcome = left.a OPERATOR b;                                                                       \
        if (!std::is_constant_evaluated()) seen(Tu::sites[N], left.a, b, static_cast<bool>(outcome));           \
        return outcome;                                                                                         \
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wfloat-equal"
VORTANEL_PROBE_COMPARISON(<, Op::Lt)
VORTANEL_PROBE_COMPARISON(<=, Op::Le)
VORTANEL_PROBE_COMPARISON(>, Op::Gt)
VORTANEL_PROBE_COMPARISON(>=, Op::Ge)
VORTANEL_PROBE_COMPARISON(==, Op::Eq)
VORTANEL_PROBE_COMPARISON(!=, Op::Ne)
#pragma GCC diagnostic pop
#undef VORTANEL_PROBE_COMPARISON

// An `if` or `while` condition.
template <class Tu, int N>
constexpr bool branch(bool condition) {
    if (!std::is_constant_evaluated()) met(Tu::sites[N].id, 1u << (condition ? Held : Failed));
    return condition;
}

}  // namespace probe

#endif
