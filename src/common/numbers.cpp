#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

// Everything here is independent of the C locale: the Qt program sets the
// user's locale at start, and a Russian locale would make strtod and printf read
// and write a decimal comma. std::from_chars and std::to_chars never look at it.

namespace num {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The digits of x written out in full with the given decimal separator: up to 15
// significant digits, no exponent, no trailing zeros, a leading zero before the
// separator, a minus sign for a negative value, and plain "0" for either zero.
std::string plain_form(double x, char separator) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
    if (x == 0) return "0";

    // Scientific form with 15 significant digits: d.dddddddddddddde±x.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    digits += sci[0];
    digits.append(sci.substr(2, e - 2));
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // The decimal point sits after digit number exponent + 1.
    std::string out;
    if (x < 0) out += '-';
    const int point = exponent + 1;
    const int count = static_cast<int>(digits.size());
    if (point <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(point - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(point));
        out += separator;
        out.append(digits, static_cast<std::size_t>(point), std::string::npos);
    }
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

std::string report_item(double x) {
    std::string digits = display(x);
    if (!digits.empty() && digits[0] == '-') return digits + " ";
    return " " + digits + " ";
}

std::string data_form(double x) { return plain_form(x, '.'); }

double signed_sixtieths(double whole, double sixtieths) {
    const double fraction = std::fabs(sixtieths) / 60;
    return whole < 0 || (whole == 0 && sixtieths < 0) ? -fraction : fraction;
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
