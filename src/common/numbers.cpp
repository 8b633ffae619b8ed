#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <cstring>

// Everything here is independent of the C locale: the Qt program sets the
// user's locale at start, and a Russian locale would make strtod and printf read
// and write a decimal comma. std::from_chars and std::to_chars never look at it.

namespace num {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Appends the digits of x written out in full with the given decimal separator:
// up to 15 significant digits, no exponent, no trailing zeros, a leading zero
// before the separator, a minus sign for a negative value, and plain "0" for
// either zero. Every report line's numbers pass through here, so it builds no
// string of its own.
void append_plain(std::string& out, double x, char separator) {
    if (std::isnan(x)) {
        out += "NaN";
        return;
    }
    if (std::isinf(x)) {
        out += x < 0 ? "-Inf" : "Inf";
        return;
    }
    if (x == 0) {
        out += '0';
        return;
    }

    // A whole number below 1e15 has at most 15 digits, so rounding to 15
    // significant digits leaves it as it is: its integer digits are the form.
    if (std::fabs(x) < 1e15 && std::trunc(x) == x) {
        char buf[24];
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(x));
        out.append(buf, res.ptr);
        return;
    }

    // A number of few decimals (a degree rounded to four places, a percentage):
    // where N / 10^k, N a whole number below 10^15, reads back as x, that
    // decimal is x rounded to 15 significant digits (a normal x lies within
    // 2^-53 of it, far less than half a step of the 15th digit), and N's digits
    // are the form. Much quicker than the general way below.
    if (std::fabs(x) >= std::numeric_limits<double>::min()) {
        static constexpr double kTens[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
        for (int k = 1; k <= 6; ++k) {
            const double tens = kTens[k - 1];
            const double scaled = std::fabs(x) * tens;
            if (!(scaled < 1e15)) break;
            const auto whole = static_cast<long long>(scaled + 0.5);
            if (static_cast<double>(whole) / tens != std::fabs(x)) continue;
            char buf[24];
            const auto res = std::to_chars(buf, buf + sizeof buf, whole);
            auto length = static_cast<std::size_t>(res.ptr - buf);
            auto decimals = static_cast<std::size_t>(k);
            while (decimals > 0 && buf[length - 1] == '0') --length, --decimals;
            if (x < 0) out += '-';
            if (length <= decimals) {
                out += '0';
                out += separator;
                out.append(decimals - length, '0');
                out.append(buf, length);
            } else {
                out.append(buf, length - decimals);
                if (decimals > 0) {
                    out += separator;
                    out.append(buf + length - decimals, decimals);
                }
            }
            return;
        }
    }

    // Scientific form with 15 significant digits: d.dddddddddddddde±x.
    constexpr int kDigits = 15;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, kDigits - 1);
    char digits[kDigits];
    digits[0] = buf[0];
    std::memcpy(digits + 1, buf + 2, kDigits - 1);
    const char* p = buf + kDigits + 2;  // past the 'e' and at the exponent's sign
    const bool negative_exponent = *p == '-';
    int exponent = 0;
    for (++p; p < res.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    if (negative_exponent) exponent = -exponent;
    int count = kDigits;
    while (count > 1 && digits[count - 1] == '0') --count;

    // The decimal point sits after digit number exponent + 1.
    const int point = exponent + 1;
    const auto n = static_cast<std::size_t>(count);
    std::size_t length = (x < 0) + n;
    if (point <= 0)
        length += 2 + static_cast<std::size_t>(-point);  // "0," and the zeros after it
    else if (point >= count)
        length += static_cast<std::size_t>(point - count);  // the zeros before the point
    else
        length += 1;  // the separator
    out.reserve(out.size() + length);
    if (x < 0) out += '-';
    if (point <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-point), '0');
        out.append(digits, n);
    } else if (point >= count) {
        out.append(digits, n);
        out.append(static_cast<std::size_t>(point - count), '0');
    } else {
        out.append(digits, static_cast<std::size_t>(point));
        out += separator;
        out.append(digits + point, n - static_cast<std::size_t>(point));
    }
}

std::string plain_form(double x, char separator) {
    std::string out;
    append_plain(out, x, separator);
    return out;
}

}  // namespace

double lenient(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;

    // The longest leading part that forms a number; "," reads as the decimal
    // separator as well as ".", since the boxes show numbers with the comma.
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    bool any_digit = false;
    while (i < text.size() && is_digit(text[i])) number += text[i++], any_digit = true;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        number += '.';
        while (i < text.size() && is_digit(text[i])) number += text[i++], any_digit = true;
    }
    if (!any_digit) return 0.0;

    // An exponent counts only when at least one digit follows the letter.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        if (j < text.size() && is_digit(text[j])) {
            while (j < text.size() && is_digit(text[j])) exponent += text[j++];
            number += exponent;
        }
    }

    // from_chars takes no leading '+' and wants a digit before a lone point.
    const char* first = number.data();
    const char* last = number.data() + number.size();
    double value = 0.0;
    auto res = std::from_chars(first, last, value, std::chars_format::general);
    // A value outside the range of a double is no usable number.
    if (res.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

std::string display(double x) { return plain_form(x, ','); }

std::string display_whole(double x, bool whole_minus) { return x == 0 && whole_minus ? "-0" : display(x); }

std::string display_rounded(double x, int decimals) { return display(round_half_even(x, decimals)); }

std::string report_item(double x) {
    std::string out;
    append_report_item(out, x);
    return out;
}

void append_report_item(std::string& out, double x) {
    // The minus sign of a negative value stands in the place of the blank;
    // negative zero shows as "0" and takes the blank.
    if (!(x < 0)) out += ' ';
    append_plain(out, x, ',');
    out += ' ';
}

std::string data_form(double x) { return plain_form(x, '.'); }

bool minus_typed(std::string_view text) {
    // The number a box's text reads as keeps its typed minus also on 0 (-0.0);
    // a lone minus, the first key of a number being typed, reads as no number.
    return std::signbit(lenient(text));
}

SixtiethsPair sixtieths_pair(double whole, double part, bool whole_minus) {
    SixtiethsPair p;
    p.whole = whole;
    p.part = std::fabs(part);
    p.whole_minus = whole_minus || whole < 0;
    // A pair of 0 and 0 has no side, whatever minus it was typed with.
    p.negative = (p.whole_minus || (whole == 0 && part < 0)) && (whole != 0 || p.part != 0);
    p.refused = whole > 0 && part < 0;
    return p;
}

SixtiethsPair typed_pair(std::string_view whole_text, double part) {
    return sixtieths_pair(lenient(whole_text), part, minus_typed(whole_text));
}

SixtiethsPair typed_pair(std::string_view whole_text, std::string_view part_text) {
    return typed_pair(whole_text, lenient(part_text));
}

std::string SixtiethsPair::part_shown() const { return display(whole != 0 ? part : signed_part()); }

PairTexts stored_pair_texts(std::string_view whole_text, std::string_view part_text) {
    const SixtiethsPair p = typed_pair(whole_text, part_text);
    if (!(p.whole == 0 && p.whole_minus)) return {std::string(whole_text), std::string(part_text)};
    if (p.part == 0) return {display(p.whole), std::string(part_text)};
    return {display(p.whole), display(p.signed_part())};
}

double round_half_even(double x) {
    if (!std::isfinite(x)) return x;
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double round_half_even(double x, int decimals) {
    const double factor = std::pow(10.0, decimals);
    const double scaled = x * factor;
    if (!std::isfinite(scaled)) return x;
    return round_half_even(scaled) / factor;
}

double trunc_toward_zero(double x) { return std::trunc(x); }

double floor_int(double x) { return std::floor(x); }

}  // namespace num
