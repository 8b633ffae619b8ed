/*
 * Checks typed text strictly and words the Russian messages for what is turned down. refusal()
 * runs read(), which scans the text by hand into a normalized copy for std::from_chars, then holds
 * the value against the rule's bounds and wholeness. The date functions only put sentences
 * together and do not test the date themselves. Messages that end with kNotComputed speak of a
 * calculation that did not start; the _fact variants leave that ending off.
 */
#include "common/box_check.h"

#include <array>
#include <charconv>
#include <cmath>

#include "common/message_endings.h"
#include "common/numbers.h"
#include "common/text.h"

namespace box_check {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string wanted(const Rule& rule) {
    return std::string(rule.whole ? "Введите целое число " : "Введите число ") + range_text(rule.min, rule.max) + ".";
}

}  // namespace

Reading read(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && is_blank(text[first])) ++first;
    while (last > first && is_blank(text[last - 1])) --last;
    text = text.substr(first, last - first);
    if (text.empty()) return {};

    // Every early exit below returns this, so a text that breaks off halfway never yields a
    // partial number.
    Reading bad{Reading::Kind::NotANumber, 0};
    std::string number;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') {
        // A leading plus is accepted but not copied, because std::from_chars refuses one there.
        if (text[i] == '-') number += '-';
        ++i;
    }
    // Set by digits on either side of the separator: "5." and ".5" pass, while "." or a lone sign
    // does not.
    bool any_digit = false;
    while (i < text.size() && is_digit(text[i])) number += text[i++], any_digit = true;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        // std::from_chars knows only the point, so a typed comma becomes one: "12,5" is read as
        // 12.5.
        number += '.';
        ++i;
        while (i < text.size() && is_digit(text[i])) number += text[i++], any_digit = true;
    }
    if (!any_digit) return bad;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        // Unlike the leading sign, a plus in the exponent is allowed by std::from_chars and can be
        // copied as it is.
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
        bool exponent_digit = false;
        while (i < text.size() && is_digit(text[i])) number += text[i++], exponent_digit = true;
        if (!exponent_digit) return bad;
    }
    // Anything left after the number refuses the whole text: "12abc" stops at "a", and "1 000" at
    // the inner blank.
    if (i != text.size()) return bad;

    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    // Too large for a double: far outside every box's range, but a number.
    if (res.ec == std::errc::result_out_of_range) {
        // std::from_chars reports out of range for tiny numbers too and leaves value untouched, so
        // it is set here: "1e-400" becomes 0, "-1e400" becomes -HUGE_VAL, which then fails any
        // finite lower bound.
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : (number[0] == '-' ? -HUGE_VAL : HUGE_VAL);
        return {Reading::Kind::Number, value};
    }
    if (res.ec != std::errc() || std::isnan(value)) return bad;
    return {Reading::Kind::Number, value};
}

std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 24;
    // The limit counts characters as text::char_count does, not bytes; 24 are still quoted whole,
    // and the ellipsis starts with the 25th.
    if (text::char_count(text) <= kShown) return "«" + std::string(text) + "»";
    return "«" + text::left_chars(text, kShown) + "…»";
}

std::string range_text(double min, double max) { return "от " + num::display(min) + " до " + num::display(max); }

std::string angle_text(double degrees, double minutes) {
    return num::display(degrees) + "° " + num::sixtieths_pair(degrees, minutes).part_shown() + "′";
}

std::string angle_range_text(double limit) {
    return "от " + num::display(-limit) + "° до " + num::display(limit) + "°";
}

std::optional<std::string> refusal(const Rule& rule, std::string_view text) {
    const Reading r = read(text);
    switch (r.kind) {
        case Reading::Kind::Empty:
            // An allowed empty box passes before the range is looked at, so its default is not
            // checked here.
            if (rule.empty_ok) return std::nullopt;
            return "Поле " + rule.caption + " не заполнено. " + wanted(rule) + kNotComputed;
        case Reading::Kind::NotANumber:
            return "В поле " + rule.caption + " введено " + quoted(text) + " — это не число. " + wanted(rule) +
                   kNotComputed;
        case Reading::Kind::Number: break;
    }
    // Both bounds are included. A whole-number rule looks at the value, not the spelling: "12.0"
    // and "1e1" pass, "12.5" does not.
    const bool fits = r.value >= rule.min && r.value <= rule.max && (!rule.whole || r.value == std::floor(r.value));
    if (fits) return std::nullopt;
    return "В поле " + rule.caption + " введено " + quoted(text) + ". " + wanted(rule) + kNotComputed;
}

// Does no checking of its own: the caller has already found the combined value outside the range
// and supplies both texts.
std::string combined_refusal(std::string_view what, std::string_view value_text, std::string_view range) {
    return std::string(what) + " " + std::string(value_text) + " вне допустимых пределов: " + std::string(range) +
           "." + kNotComputed;
}

namespace {

std::string typed_date(int day, int month, int year) {
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(day) + "." + two(month) + "." + std::to_string(year);
}

// The length of a month with its word: "31 день", "30 дней".
std::string days_text(int days) {
    // Two word forms are enough for the lengths of months: 21 and 31 take "день", 28 to 30 take
    // "дней".
    const char* word = days % 10 == 1 && days % 100 != 11 ? "день" : "дней";
    return std::to_string(days) + " " + word;
}

}  // namespace

std::string impossible_date_fact(int day, int month, int year, int days_in_that_month) {
    static constexpr std::array<const char*, 12> kIn = {"январе", "феврале", "марте", "апреле", "мае", "июне",
                                                        "июле", "августе", "сентябре", "октябре", "ноябре", "декабре"};
    const std::string date = typed_date(day, month, year);
    // A month outside 1..12 gets neutral wording instead of an index beyond the table.
    const std::string in_month = month >= 1 && month <= 12 ? kIn[static_cast<std::size_t>(month - 1)] : "этом месяце";
    return "Даты " + date + " нет в календаре: в " + in_month + " " + std::to_string(year) + " года " +
           days_text(days_in_that_month) + ".";
}

std::string reform_gap_date_fact(int day, int month, int year) {
    return "Даты " + typed_date(day, month, year) +
           " нет в календаре: дней с 5 по 14 октября 1582 года не было, при переходе на григорианский "
           "календарь за 4 октября сразу наступило 15 октября.";
}

std::string impossible_date(int day, int month, int year, int days_in_that_month) {
    return impossible_date_fact(day, month, year, days_in_that_month) + kNotComputed;
}

std::string reform_gap_date(int day, int month, int year) { return reform_gap_date_fact(day, month, year) + kNotComputed; }

}  // namespace box_check
