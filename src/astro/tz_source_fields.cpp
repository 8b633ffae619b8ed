#include "astro/tz_source_fields.h"

#include <bit>

namespace tz_fields {

namespace {

using std::chrono::seconds;

constexpr std::string_view kMonthNames[] = {"january", "february", "march", "april", "may", "june",
                                            "july", "august", "september", "october", "november", "december"};
constexpr std::string_view kWeekdayNames[] = {"sunday", "monday", "tuesday", "wednesday",
                                              "thursday", "friday", "saturday"};
constexpr std::string_view kBeginYearNames[] = {"minimum", "maximum"};
constexpr std::string_view kEndYearNames[] = {"minimum", "maximum", "only"};
constexpr Names kMonths(kMonthNames), kWeekdays(kWeekdayNames), kBeginYears(kBeginYearNames),
    kEndYears(kEndYearNames);

// Where a month is named in a sentence: "в апреле".
constexpr const char* kInMonth[] = {"январе", "феврале", "марте", "апреле", "мае", "июне",
                                    "июле", "августе", "сентябре", "октябре", "ноябре", "декабре"};

// The days of each month in a leap year: a rule holds in many years, and
// zic takes any day one of them has.
constexpr unsigned kLeapMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// What each byte is to the split of a line: 1 a blank, 2 a byte a word stops
// at for another reason (a comment's "#", a quote, a zero byte, which zic
// refuses anywhere), 0 any other.
constexpr std::array<unsigned char, 256> kBytes = [] {
    std::array<unsigned char, 256> kinds{};
    for (const char c : {' ', '\t', '\n', '\r', '\f', '\v'}) kinds[static_cast<unsigned char>(c)] = 1;
    for (const char c : {'#', '"', '\0'}) kinds[static_cast<unsigned char>(c)] = 2;
    return kinds;
}();
unsigned char byte_kind(char c) { return kBytes[static_cast<unsigned char>(c)]; }
bool is_blank(char c) { return byte_kind(c) == 1; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// A field of "-" alone, which stands for an empty one.
bool is_dash(std::string_view field) { return field.size() == 1 && field[0] == '-'; }

// Reads the numbers of a time in turn, as zic scans them: each may have
// blanks and a sign before its digits.
class Scan {
public:
    explicit Scan(std::string_view text) : s_(text) {}
    bool done() const { return at_ == s_.size(); }
    char peek() const { return done() ? '\0' : s_[at_]; }
    bool skip(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    // A signed number; nothing where there are no digits or it passes `limit`.
    std::optional<long long> number(long long limit) {
        while (!done() && is_blank(s_[at_])) ++at_;
        const bool negative = peek() == '-';
        if (negative || peek() == '+') ++at_;
        if (!is_digit(peek())) return std::nullopt;
        long long value = 0;
        for (; !done() && is_digit(s_[at_]); ++at_) {
            value = value * 10 + (s_[at_] - '0');
            if (value > limit) return std::nullopt;
        }
        return negative ? -value : value;
    }
    // One digit, after blanks.
    std::optional<int> digit() {
        while (!done() && is_blank(s_[at_])) ++at_;
        if (!is_digit(peek())) return std::nullopt;
        return s_[at_++] - '0';
    }
    bool skip_digit() {
        if (!is_digit(peek())) return false;
        ++at_;
        return true;
    }
    void skip_all(char c) {
        while (peek() == c) ++at_;
    }
    void skip_digits() {
        while (is_digit(peek())) ++at_;
    }

private:
    std::string_view s_;
    std::size_t at_ = 0;
};

// Far beyond any time of the source, short of overflowing when counted in
// seconds: greater hours are refused.
constexpr long long kMaxHours = 1'000'000'000'000;

// The fraction after a time's seconds, as zic scans it: the tenths digit;
// then, where zeros follow, a digit (the first other than 0), and after it
// digits that run to the end. Anything but a zero right after the tenths, or
// anything but a digit right after that first other digit, ends the scan and
// is passed over; zeros then no digit, or digits then anything else, are
// refused. `beyond_half`: a digit other than 0 follows the zeros, which rounds
// a 5 up whatever the seconds (zic looks for no such digit right after the 5).
struct Fraction {
    int tenths = 0;
    bool beyond_half = false;
};
std::optional<Fraction> fraction(Scan& scan) {
    const auto tenths = scan.digit();
    if (!tenths) return std::nullopt;
    Fraction f{*tenths, false};
    if (scan.peek() != '0') return f;
    scan.skip_all('0');
    if (scan.done()) return f;
    if (!scan.skip_digit()) return std::nullopt;
    f.beyond_half = true;
    if (!is_digit(scan.peek())) return f;
    scan.skip_digits();
    if (!scan.done()) return std::nullopt;
    return f;
}

}  // namespace

std::string in_quotes(std::string_view text) { return "«" + std::string(text) + "»"; }

void Fields::split(std::string_view line, bool ends_file) {
    static constexpr const char* kZeroByte = "в ней нулевой байт";
    static const std::string too_long = "она длиннее " + std::to_string(kLongestLine) + " байт";
    count_ = 0;
    broken = ends_file ? "в конце нет перевода строки" : nullptr;
    if (line.size() > kLongestLine) broken = too_long.c_str();
    unquoted_.clear();
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && is_blank(line[at])) ++at;
        if (at == line.size() || (line[at] == '#' && line.find('\0', at) == std::string_view::npos)) return;
        if (line[at] == '#' || line[at] == '\0') break;
        const std::size_t from = at;
        while (at < line.size() && byte_kind(line[at]) == 0) ++at;
        std::string_view field = line.substr(from, at - from);
        if (at < line.size() && line[at] == '"') {
            // The quoted fields' text goes where no later field moves it.
            if (unquoted_.capacity() < line.size()) unquoted_.reserve(line.size());
            const std::size_t start = unquoted_.size();
            unquoted_.append(field);
            while (at < line.size() && (byte_kind(line[at]) == 0 || line[at] == '"')) {
                if (line[at] != '"') {
                    unquoted_ += line[at++];
                    continue;
                }
                const std::size_t close = line.find('"', at + 1);
                if (close == std::string_view::npos) {
                    broken = "непарные кавычки";
                    return;
                }
                // zic refuses a zero byte inside quotes as well.
                if (line.substr(at + 1, close - at - 1).find('\0') != std::string_view::npos) {
                    broken = kZeroByte;
                    return;
                }
                unquoted_.append(line.substr(at + 1, close - at - 1));
                at = close + 1;
            }
            field = std::string_view(unquoted_).substr(start);
        }
        if (count_ < kStored) field_[count_] = is_dash(field) ? std::string_view() : field;
        ++count_;
    }
    broken = kZeroByte;
}

std::optional<std::string_view> plain_first_field(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && is_blank(line[at])) ++at;
    const std::size_t from = at;
    while (at < line.size() && byte_kind(line[at]) == 0) ++at;
    if (at < line.size() && line[at] == '"') return std::nullopt;
    const std::string_view field = line.substr(from, at - from);
    return is_dash(field) ? std::string_view() : field;
}

std::optional<unsigned> Names::operator()(std::string_view word) const {
    const char first = word.empty() ? '\0' : lower(word[0]);
    if (first < 'a' || first > 'z') return std::nullopt;
    std::optional<unsigned> found;
    unsigned starts = 0;
    for (std::uint32_t left = by_initial_[static_cast<unsigned>(first - 'a')]; left != 0; left &= left - 1) {
        const unsigned k = static_cast<unsigned>(std::countr_zero(left));
        const std::string_view name = names_[k];
        if (word.size() > name.size()) continue;
        std::size_t i = 1;
        while (i < word.size() && lower(word[i]) == name[i]) ++i;
        if (i < word.size()) continue;
        if (word.size() == name.size()) return k;
        found = k;
        ++starts;
    }
    return starts == 1 ? found : std::nullopt;
}

std::optional<long long> whole(std::string_view text, long long limit) {
    Scan scan(text);
    const auto n = scan.number(limit);
    return n && scan.done() ? n : std::nullopt;
}

std::optional<seconds> hms(std::string_view text) {
    if (text.empty()) return seconds{0};
    const bool negative = text[0] == '-';
    Scan scan(negative ? text.substr(1) : text);
    const auto hours = scan.number(kMaxHours);
    if (!hours || *hours < 0) return std::nullopt;
    long long minutes = 0, secs = 0;
    Fraction f;
    if (!scan.done()) {
        const auto m = scan.skip(':') ? scan.number(INT_MAX) : std::nullopt;
        if (!m || *m < 0 || *m >= 60) return std::nullopt;
        minutes = *m;
    }
    if (!scan.done()) {
        // Up to 60: a leap second's time.
        const auto s = scan.skip(':') ? scan.number(INT_MAX) : std::nullopt;
        if (!s || *s < 0 || *s > 60) return std::nullopt;
        secs = *s;
    }
    if (!scan.done()) {
        const auto fr = scan.skip('.') ? fraction(scan) : std::nullopt;
        if (!fr) return std::nullopt;
        f = *fr;
    }
    // To the nearest second, a half to the even one.
    const int half = 5 + (secs % 2 == 0 && !f.beyond_half ? 1 : 0);
    if (f.tenths >= half) ++secs;
    const long long total = *hours * 3600 + minutes * 60 + secs;
    return seconds{negative ? -total : total};
}

std::optional<ClockTime> clock_time(std::string_view text) {
    ClockTime t;
    if (!text.empty()) {
        const char last = lower(text.back());
        if (last == 'w' || last == 's' || last == 'u' || last == 'g' || last == 'z') {
            t.clock = last == 'w' || last == 's' ? last : 'u';
            text.remove_suffix(1);
        }
    }
    const auto time = hms(text);
    if (!time) return std::nullopt;
    t.time = *time;
    return t;
}

std::optional<Saving> saving(std::string_view text) {
    std::optional<bool> daylight;
    if (!text.empty() && (text.back() == 'd' || text.back() == 's')) {
        daylight = text.back() == 'd';
        text.remove_suffix(1);
    }
    const auto amount = hms(text);
    if (!amount) return std::nullopt;
    return Saving{*amount, daylight.value_or(*amount != seconds{0})};
}

long long year(std::string_view text, std::optional<long long> only_year) {
    // No name of a year is a number.
    if (const auto number = whole(text, 1'000'000'000'000'000)) return *number;
    const auto named = only_year ? kEndYears(text) : kBeginYears(text);
    if (!named) throw Unreadable{"год " + in_quotes(text) + " не читается"};
    return *named == 0 ? kMinYear : *named == 1 ? kMaxYear
                                                : *only_year;
}

unsigned month(std::string_view text) {
    const auto k = kMonths(text);
    if (!k) throw Unreadable{"месяц " + in_quotes(text) + " не читается"};
    return *k + 1;
}

DayRule day_rule(std::string_view text, unsigned month, std::optional<long long> year) {
    const unsigned month_days = kLeapMonthDays[month - 1];
    // "lastSun", "lastsunday", "last-Sun": the last such weekday.
    if (text.size() > 4 && lower(text[0]) == 'l' && lower(text[1]) == 'a' && lower(text[2]) == 's' &&
        lower(text[3]) == 't') {
        std::string_view name = text.substr(4);
        if (name[0] == '-') name.remove_prefix(1);
        if (const auto wd = kWeekdays(name)) return {DayRule::AtOrBefore, month_days, *wd};
    }
    DayRule rule;
    std::string_view number = text;
    std::size_t op = text.find('<');
    if (op == std::string_view::npos) op = text.find('>');
    if (op != std::string_view::npos) {
        if (op + 1 == text.size() || text[op + 1] != '=')
            throw Unreadable{"день " + in_quotes(text) + " не читается"};
        const auto wd = kWeekdays(text.substr(0, op));
        if (!wd) throw Unreadable{"день недели " + in_quotes(text.substr(0, op)) + " не читается"};
        rule.kind = text[op] == '<' ? DayRule::AtOrBefore : DayRule::AtOrAfter;
        rule.weekday = *wd;
        number = text.substr(op + 2);
    }
    const auto n = whole(number, 1000);
    if (!n || *n < 1 || *n > 31) throw Unreadable{"день " + in_quotes(text) + " не читается"};
    if (*n > month_days) throw Unreadable{no_such_day(static_cast<unsigned>(*n), month, year)};
    rule.day = static_cast<unsigned>(*n);
    return rule;
}

bool DayRule::is_last_of(unsigned month) const { return kind == AtOrBefore && day == kLeapMonthDays[month - 1]; }

date::local_days day_in(const DayRule& rule, int year, unsigned month) {
    const date::year y{year};
    unsigned day = rule.day;
    if (month == 2 && day == 29 && !y.is_leap()) {
        if (rule.kind != DayRule::AtOrBefore) throw Unreadable{no_such_day(29, 2, year)};
        day = 28;
    }
    const date::local_days base{y / date::month{month} / date::day{day}};
    const date::weekday wd{rule.weekday}, at_base{base};
    switch (rule.kind) {
        case DayRule::AtOrAfter:
            return base + (wd - at_base);
        case DayRule::AtOrBefore:
            return base - (at_base - wd);
        default:
            return base;
    }
}

std::string no_such_day(unsigned day, unsigned month, std::optional<long long> year) {
    std::string when = std::string("в ") + kInMonth[month - 1];
    if (year) when += " " + std::to_string(*year) + " года";
    return when + " нет " + std::to_string(day) + "-го числа";
}

}  // namespace tz_fields
