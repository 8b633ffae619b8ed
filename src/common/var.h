// A run variable: unset, a number or a text.
//
// The program's run variables are dynamically typed. An unset variable equals the
// empty text and counts as 0 in arithmetic; a number never equals a text.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

class Var {
public:
    Var() = default;
    Var(double d) : v_(d) {}
    Var(int i) : v_(static_cast<double>(i)) {}
    Var(long i) : v_(static_cast<double>(i)) {}
    Var(long long i) : v_(static_cast<double>(i)) {}
    // Any other number type (unsigned counts, sizes, float) is a number too.
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        Var(T x) : v_(static_cast<double>(x)) {}
    Var(std::string s) : v_(std::move(s)) {}
    Var(std::string_view s) : v_(std::string(s)) {}
    Var(const char* s) : v_(std::string(s)) {}

    bool is_unset() const { return std::holds_alternative<std::monostate>(v_); }
    bool is_number() const { return std::holds_alternative<double>(v_); }
    bool is_text() const { return std::holds_alternative<std::string>(v_); }

    // Numeric value: a number as it is, unset as 0, a text by the lenient conversion.
    double num() const;
    // Text value: a text as it is, unset as "", a number in its display form.
    std::string str() const;
    // The text when this holds one, else an empty string (no conversion).
    const std::string& text_or_empty() const;

    void clear() { v_ = std::monostate{}; }

    // Equality as the run variables compare: unset equals "" and 0 (but "" never
    // equals 0); a number never equals a text; texts compare exactly.
    friend bool operator==(const Var& a, const Var& b);

    Var& operator=(double d) {
        v_ = d;
        return *this;
    }
    Var& operator=(int i) {
        v_ = static_cast<double>(i);
        return *this;
    }
    Var& operator=(std::string s) {
        v_ = std::move(s);
        return *this;
    }
    Var& operator=(const char* s) {
        v_ = std::string(s);
        return *this;
    }
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        Var&
        operator=(T x) {
        v_ = static_cast<double>(x);
        return *this;
    }

private:
    std::variant<std::monostate, double, std::string> v_;
};
