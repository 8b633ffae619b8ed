// The fields of a time-zone source text's lines, read as zic reads them
// (man 8 zic; zic itself, run on each form, decides where the manual is
// silent): the split of a line into fields, and the readers of times, savings,
// years, months and days. The line readers of astro/tz_source.cpp use them.
#pragma once

#include <date/date.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tz_fields {

// What a field could not be read as, in words for the failure log; thrown by
// the readers below.
struct Unreadable {
    std::string why;
};

// "«X»" for a reason.
std::string in_quotes(std::string_view text);

// The fields of one line: apart by white space; an unquoted "#" ends the line,
// inside a word too; double quotes keep white space and "#" within a field and
// are dropped; a field that is "-" alone reads as empty, as an empty quoted
// one does. Only the first kStored fields are kept, since no line kind has
// more; `size()` counts them all. A line zic refuses whatever its kind (quotes
// that do not pair, a zero byte, no line feed at the end of the file, more
// than kLongestLine bytes) has `broken` say why; its fields stop at a quote or
// a zero byte.
class Fields {
public:
    static constexpr std::size_t kStored = 10;
    // zic reads a line into 8192 bytes, its line feed and a closing zero
    // included.
    static constexpr std::size_t kLongestLine = 8190;

    // Splits `line`, which `ends_file` tells has no line feed after it.
    void split(std::string_view line, bool ends_file);
    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t k) const { return field_[k]; }
    const char* broken = nullptr;

private:
    std::array<std::string_view, kStored> field_{};
    std::size_t count_ = 0;
    std::string unquoted_;  // the quoted fields' text, without the quotes
};

// The first field of a line where it has no quote (empty for a blank line),
// as Fields would split it; nothing where it has one.
std::optional<std::string_view> plain_first_field(std::string_view line);

// Names looked up as zic looks them up (month and weekday names, keywords):
// lower case, each starting with a letter; with the names each letter starts.
class Names {
public:
    template <std::size_t N>
    constexpr explicit Names(const std::string_view (&names)[N]) : names_(names) {
        static_assert(N <= 32);
        for (unsigned k = 0; k < N; ++k) by_initial_[static_cast<unsigned>(names[k][0] - 'a')] |= 1u << k;
    }
    // The index of the name `word` is, letters of either case, or else of the
    // one name it starts ("Au" for "august"); nothing where none or several do.
    std::optional<unsigned> operator()(std::string_view word) const;

private:
    std::span<const std::string_view> names_;
    std::array<std::uint32_t, 26> by_initial_{};
};

// A signed whole number as zic scans one: blanks before it, a sign, digits,
// nothing after; nothing for other text or beyond `limit` either way.
std::optional<long long> whole(std::string_view text, long long limit);

// A time of zic's forms ("2", "-0:25:21", "1:8:24", "260:00", "0:00:60",
// "00:19:32.13"; empty for 0), in seconds, a fraction rounded as zic rounds
// it; nothing for other text.
std::optional<std::chrono::seconds> hms(std::string_view text);

// A time of day with its clock (AT, and the time of an UNTIL): 'w' the wall
// clock, 's' standard time, 'u' universal time ("g" and "z" too), by a last
// letter of either case; 'w' without one.
struct ClockTime {
    std::chrono::seconds time{0};
    char clock = 'w';
};
std::optional<ClockTime> clock_time(std::string_view text);

// A saving (SAVE, or a RULES field that names no rule): the amount, and
// whether it is daylight saving time ("d") rather than standard time ("s");
// without the letter, any amount but 0 is daylight saving time.
struct Saving {
    std::chrono::seconds amount{0};
    bool daylight = false;
};
std::optional<Saving> saving(std::string_view text);

// A year (FROM, TO, or that of an UNTIL): a number, or "minimum" and
// "maximum" (the indefinite past and future, as kMinYear and kMaxYear), and
// where `only_year` is given "only", which stands for it (TO). Throws where it
// is none of them.
inline constexpr long long kMinYear = LLONG_MIN, kMaxYear = LLONG_MAX;
long long year(std::string_view text, std::optional<long long> only_year = std::nullopt);

// A month by its name, 1 to 12; throws where it is none.
unsigned month(std::string_view text);

// A day of the forms "21", "lastSun", "Sun>=8", "Sun<=25" in a month of any
// year: a day its month never has is refused as zic refuses it ("Ap 31"),
// naming `year` where the day is for that year alone.
struct DayRule {
    enum Kind { Date,
                AtOrAfter,
                AtOrBefore };
    Kind kind = Date;
    unsigned day = 1;
    unsigned weekday = 0;  // 0: Sunday
    // Whether it counts from 29 February, which a common year lacks: such a
    // year has no such day (a weekday on or before it counts from the 28th).
    bool needs_leap_day(unsigned month) const { return month == 2 && day == 29 && kind != AtOrBefore; }
    // Whether it is the last such weekday of the month ("lastSun", "Sun<=31"
    // in March): one on or before the last day any year of the month has.
    bool is_last_of(unsigned month) const;
};
DayRule day_rule(std::string_view text, unsigned month, std::optional<long long> year = std::nullopt);

// The date a day rule names in a month of a year, which may fall in the
// month before or after; throws for 29 February of a common year.
date::local_days day_in(const DayRule& rule, int year, unsigned month);

// "в феврале 1990 года нет 29-го числа" (with a year), "в апреле нет 31-го числа".
std::string no_such_day(unsigned day, unsigned month, std::optional<long long> year = std::nullopt);

}  // namespace tz_fields
