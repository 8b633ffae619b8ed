/*
 * Reads a variable by whichever alternative it holds, converting between number and text through
 * num, while comparison converts neither side.
 */
#include "common/var.h"

#include "common/numbers.h"

double Var::num() const {
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto s = std::get_if<std::string>(&v_)) return num::lenient(*s);
    return 0.0;
}

std::string Var::str() const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    if (auto d = std::get_if<double>(&v_)) return num::display(*d);
    return std::string();
}

const std::string& Var::text_or_empty() const {
    // Static, so that the reference returned for a number or unset variable outlives the call.
    static const std::string empty;
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    return empty;
}

bool operator==(const Var& a, const Var& b) {
    if (a.is_unset() && b.is_unset()) return true;
    if (a.is_unset()) return b.is_text() ? b.text_or_empty().empty() : std::get<double>(b.v_) == 0.0;
    // Swapping puts the unset side first, so the check above decides and the recursion ends after
    // one step.
    if (b.is_unset()) return b == a;
    if (a.is_number() != b.is_number()) return false;
    return a.v_ == b.v_;
}
