#include "ui/people_view.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "astro/calendar.h"
#include "common/box_check.h"
#include "common/numbers.h"
#include "common/text.h"

namespace people_view {

namespace {

std::string trimmed(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return std::string(t);
}

bool all_digits(std::string_view t) {
    if (t.empty()) return false;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "06" as "6", as a box holds a number typed without its zeros; "0" stays.
std::string without_zeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// A whole number below 10 with its leading zero, as dates and times are written.
std::string two_digits(const std::string& t) { return all_digits(t) && t.size() == 1 ? "0" + t : t; }

std::string value(const Stored& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? std::string() : trimmed(it->second);
}

// A number as the boxes hold one: digits with a decimal comma ("5,5"), no
// sign; nothing when the text is no such number.
std::optional<std::string> unsigned_number(std::string_view t) {
    std::string out;
    bool separator = false;
    for (char c : t) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            out += c;
        } else if ((c == ',' || c == '.') && !separator && !out.empty()) {
            separator = true;
            out += ',';
        } else {
            return std::nullopt;
        }
    }
    if (out.empty() || out.back() == ',') return std::nullopt;
    return out;
}

// A whole part and its sixtieths as stored (a zone's hours and minutes, degrees
// and arc minutes), read as the calculations read them (num::typed_pair):
// the sixtieths take the sign of the whole part, or their own when it is 0,
// or the minus stored before a 0 ("-0" and 30, as an earlier version saved
// it). The magnitude's texts without signs, and whether it is negative;
// nothing when a part is no number, or when the pair is one a calculation
// refuses (a minus on the sixtieths beside a positive whole, "1" and "-7"),
// which the cell then shows as it is stored.
struct Sixtieths {
    std::string whole, sixtieths;
    bool negative = false;
};
std::optional<Sixtieths> stored_sixtieths(const std::string& whole, const std::string& sixtieths) {
    auto unsigned_part = [](std::string t) -> std::optional<std::string> {
        if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.erase(0, 1);
        return t.empty() ? std::optional<std::string>("0") : unsigned_number(t);
    };
    const std::optional<std::string> w = unsigned_part(whole), m = unsigned_part(sixtieths);
    if (!w || !m) return std::nullopt;
    const num::SixtiethsPair pair = num::typed_pair(whole, sixtieths);
    if (pair.refused) return std::nullopt;
    return Sixtieths{*w, *m, pair.negative};
}

// Takes a leading "+" or "-" off the text; true for "-".
bool take_sign(std::string& t) {
    if (t.empty() || (t[0] != '-' && t[0] != '+')) return false;
    const bool negative = t[0] == '-';
    t = trimmed(t.substr(1));
    return negative;
}

// A whole part and its sixtieths, unsigned, with their side as a stored row
// keeps them (num::stored_pair_texts): the sign on the whole part, or on the
// sixtieths where the whole part is 0.
Stored signed_pair(bool negative, const std::string& whole, const std::string& sixtieths, const char* whole_column,
                   const char* sixtieths_column) {
    const num::PairTexts stored = num::stored_pair_texts((negative ? "-" : "") + whole, sixtieths);
    return {{whole_column, stored.whole}, {sixtieths_column, stored.part}};
}

// The parts of a date or a time between its separators.
std::vector<std::string> parts_between(const std::string& t, std::string_view separators) {
    std::vector<std::string> parts(1);
    for (char c : t) {
        if (separators.find(c) == std::string_view::npos)
            parts.back() += c;
        else if (!parts.back().empty())
            parts.emplace_back();
    }
    return parts;
}

// Degrees and minutes with the side of the world: "55°45′ с.ш.", "33°52′ ю.ш.".
std::string shown_place(const std::string& degrees, const std::string& minutes, const char* plus, const char* minus) {
    if (degrees.empty() && minutes.empty()) return {};
    const std::optional<Sixtieths> v = stored_sixtieths(degrees, minutes);
    if (!v) return degrees + "° " + minutes + "′";
    std::string out = v->whole + "°";
    if (num::lenient(v->sixtieths) != 0) out += two_digits(v->sixtieths) + "′";
    return out + " " + (v->negative ? minus : plus);
}

// Words of a side of the world, folded ("с.ш.", "сш", "с", "n" ...).
bool side_is(const std::string& folded, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (folded == w) return true;
    return false;
}

// "55°45′ с.ш.", "55 45", "-33°52'", "33°52′ ю.ш.", "55,75": the degrees and
// minutes as the boxes hold them, the minutes signed where the degrees are 0.
Edit parse_place(const std::string& typed, int largest_degrees, std::initializer_list<const char*> plus_words,
                 std::initializer_list<const char*> minus_words, const char* example) {
    // The example ends with the abbreviation's full stop, which ends the sentence too.
    const std::string how = std::string("Запишите градусы и минуты так: ") + example;
    std::string t = trimmed(typed);
    if (t.empty()) return {{{"sg_or_dg", ""}, {"sm_or_dm", ""}}, {}};
    bool negative = take_sign(t);
    // The numbers first, then the side of the world.
    std::vector<std::string> numbers;
    std::string current;
    std::size_t i = 0;
    while (i < t.size()) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (std::isdigit(c) || c == ',' || c == '.') {
            current += t[i++];
            continue;
        }
        if (!current.empty()) {
            numbers.push_back(current);
            current.clear();
        }
        // Separators between degrees and minutes: blanks, the degree and minute signs.
        if (c == ' ' || c == '\'') {
            ++i;
            continue;
        }
        if (t.compare(i, 2, "°") == 0) {
            i += 2;
            continue;
        }
        if (t.compare(i, 3, "′") == 0) {
            i += 3;
            continue;
        }
        break;
    }
    if (!current.empty()) numbers.push_back(current);
    const std::string side = text::search_fold(trimmed(t.substr(i)));
    std::string no_points;
    for (char c : side)
        if (c != '.' && c != ' ') no_points += c;
    if (!no_points.empty()) {
        if (side_is(no_points, minus_words))
            negative = !negative;
        else if (!side_is(no_points, plus_words))
            return {{}, how};
    }
    if (numbers.empty() || numbers.size() > 2) return {{}, how};
    const std::optional<std::string> degrees = unsigned_number(numbers[0]);
    std::optional<std::string> minutes = numbers.size() == 2 ? unsigned_number(numbers[1]) : std::string("0");
    if (!degrees || !minutes) return {{}, how};
    const bool whole_degrees = degrees->find(',') == std::string::npos;
    if (numbers.size() == 2 && !whole_degrees) return {{}, how};
    const double d = num::lenient(*degrees), m = num::lenient(*minutes);
    if (m >= 60) return {{}, "Минут бывает не больше 59. " + how};
    if (d + m / 60 > largest_degrees)
        return {{}, "Градусов здесь бывает не больше " + std::to_string(largest_degrees) + ". " + how};
    const std::string stored_degrees = whole_degrees ? without_zeros(*degrees) : *degrees;
    const std::string stored_minutes = minutes->find(',') == std::string::npos ? without_zeros(*minutes) : *minutes;
    return {signed_pair(negative, stored_degrees, stored_minutes, "sg_or_dg", "sm_or_dm"), {}};
}

// The place edit under the table's column names of a latitude or a longitude.
Edit renamed(Edit e, const char* degrees, const char* minutes) {
    if (!e.refusal.empty()) return e;
    Stored out;
    out[degrees] = e.columns["sg_or_dg"];
    out[minutes] = e.columns["sm_or_dm"];
    return {out, {}};
}

// "12.06.1985" (also with "/", "-" or blanks between the parts).
Edit parse_date(const std::string& typed) {
    const std::string how = "Запишите дату так: 12.06.1985.";
    const std::vector<std::string> parts = parts_between(trimmed(typed), "./- ");
    if (parts.size() != 3) return {{}, how};
    for (const std::string& p : parts)
        if (!all_digits(p)) return {{}, how};
    const double day = num::lenient(parts[0]), month = num::lenient(parts[1]), year = num::lenient(parts[2]);
    if (month < 1 || month > 12) return {{}, "Месяц — число от 1 до 12. " + how};
    if (day < 1 || day > 31) return {{}, "Число месяца — от 1 до 31. " + how};
    if (year < 1 || year > 4000) return {{}, "Год — число от 1 до 4000. " + how};
    // A date the calendar does not have, refused as «Личный» refuses it.
    const int d = static_cast<int>(day), m = static_cast<int>(month), y = static_cast<int>(year);
    if (in_calendar_reform_gap(day, month, year)) return {{}, box_check::reform_gap_date_fact(d, m, y)};
    if (const int length = days_in_month(month, year); day > length)
        return {{}, box_check::impossible_date_fact(d, m, y, length)};
    return {{{"da", without_zeros(parts[0])}, {"mon", without_zeros(parts[1])}, {"gorod", without_zeros(parts[2])}},
            {}};
}

// "14:30", "14:30:15", "14.30"; empty: the hour is not known.
Edit parse_time(const std::string& typed) {
    const std::string how = "Запишите время так: 14:30. Если время рождения неизвестно, оставьте клетку пустой.";
    const std::string t = trimmed(typed);
    if (t.empty()) return {{{"tm", ""}, {"min", ""}, {"sec", ""}}, {}};
    const std::vector<std::string> parts = parts_between(t, ":. ");
    if (parts.size() < 2 || parts.size() > 3) return {{}, how};
    for (const std::string& p : parts)
        if (!all_digits(p)) return {{}, how};
    if (num::lenient(parts[0]) > 23) return {{}, "Часов бывает не больше 23. " + how};
    if (num::lenient(parts[1]) > 59 || (parts.size() == 3 && num::lenient(parts[2]) > 59))
        return {{}, "Минут и секунд бывает не больше 59. " + how};
    return {{{"tm", without_zeros(parts[0])},
             {"min", without_zeros(parts[1])},
             {"sec", parts.size() == 3 ? without_zeros(parts[2]) : "0"}},
            {}};
}

// "+3", "-5", "+3:30", "5,5"; a zone lies within 14 hours of Greenwich.
Edit parse_zone(const std::string& typed) {
    const std::string how = "Запишите разницу с Гринвичем в часах и минутах, например +3 или +5:30. Для мест западнее Гринвича разница пишется со знаком минус: -5.";
    std::string t = trimmed(typed);
    if (t.empty()) return {{{"raznica", ""}, {"razmin", "0"}}, {}};
    const bool negative = take_sign(t);
    const std::size_t colon = t.find(':');
    const std::optional<std::string> hours = unsigned_number(trimmed(t.substr(0, colon)));
    std::optional<std::string> minutes = std::string("0");
    if (colon != std::string::npos) {
        const std::string m = trimmed(t.substr(colon + 1));
        minutes = all_digits(m) ? std::optional<std::string>(without_zeros(m)) : std::nullopt;
    }
    if (!hours || !minutes) return {{}, how};
    const bool whole = hours->find(',') == std::string::npos;
    if (!whole && colon != std::string::npos)
        return {{}, "Часы с дробной частью записываются без минут. " + how};
    const double h = num::lenient(*hours), m = num::lenient(*minutes);
    if (m > 59) return {{}, "Минут бывает не больше 59. " + how};
    if (h + m / 60 > 14) return {{}, "Разница с Гринвичем не бывает больше 14 часов. " + how};
    const std::string stored_hours = whole ? without_zeros(*hours) : *hours;
    return {signed_pair(negative, stored_hours, *minutes, "raznica", "razmin"), {}};
}

}  // namespace

const char* heading(int column) {
    static const char* const kHeadings[kColumns] = {"Имя", "Пол", "Дата", "Время",
                                                    "Пояс", "Широта", "Долгота", "Место"};
    return column >= 0 && column < kColumns ? kHeadings[column] : "";
}

const char* widest_usual(int column) {
    static const char* const kWidest[kColumns] = {"Анна Ивановна", "жен.", "12.06.1985", "14:30:15",
                                                  "+10:30", "55°45′ с.ш.", "137°37′ в.д.", "Москва"};
    return column >= 0 && column < kColumns ? kWidest[column] : "";
}

std::string shown(int column, const Stored& row) {
    switch (column) {
        case Name:
            return value(row, "k");
        case Sex: {
            const std::string po = value(row, "po");
            return po == "1" ? "муж." : po == "2" ? "жен."
                                                  : po;
        }
        case Date: {
            const std::string d = value(row, "da"), m = value(row, "mon"), y = value(row, "gorod");
            if (d.empty() && m.empty() && y.empty()) return {};
            return two_digits(d) + "." + two_digits(m) + "." + y;
        }
        case Time: {
            const std::string h = value(row, "tm"), m = value(row, "min"), s = value(row, "sec");
            if (h.empty()) return {};
            std::string out = two_digits(h) + ":" + two_digits(m.empty() ? "0" : m);
            if (num::lenient(s) != 0) out += ":" + two_digits(s);
            return out;
        }
        case Zone: {
            const std::string h = value(row, "raznica"), m = value(row, "razmin");
            if (h.empty() && num::lenient(m) == 0) return {};
            const std::optional<Sixtieths> v = stored_sixtieths(h, m);
            if (!v) return num::lenient(m) == 0 ? h : h + ":" + m;
            std::string out = (v->negative ? "-" : "+") + v->whole;
            if (num::lenient(v->sixtieths) != 0) out += ":" + two_digits(v->sixtieths);
            return out;
        }
        case Latitude:
            return shown_place(value(row, "sg"), value(row, "sm"), "с.ш.", "ю.ш.");
        case Longitude:
            return shown_place(value(row, "dg"), value(row, "dm"), "в.д.", "з.д.");
        case Place:
            return value(row, "nazv");
        default:
            return {};
    }
}

Edit parse(int column, const std::string& typed) {
    switch (column) {
        case Name: {
            const std::string name = trimmed(typed);
            if (name.empty()) return {{}, "Введите имя."};
            return {{{"k", name}}, {}};
        }
        case Sex: {
            std::string folded;
            for (char c : text::search_fold(trimmed(typed)))
                if (c != '.') folded += c;
            if (side_is(folded, {"м", "муж", "мужской", "1"})) return {{{"po", "1"}}, {}};
            if (side_is(folded, {"ж", "жен", "женский", "2"})) return {{{"po", "2"}}, {}};
            return {{}, "Запишите пол так: муж. или жен."};
        }
        case Date:
            return parse_date(typed);
        case Time:
            return parse_time(typed);
        case Zone:
            return parse_zone(typed);
        case Latitude:
            return renamed(parse_place(typed, 90, {"с", "сш"}, {"ю", "юш"}, "55°45′ с.ш."),
                           "sg", "sm");
        case Longitude:
            return renamed(parse_place(typed, 180, {"в", "вд"}, {"з", "зд"}, "37°37′ в.д."), "dg", "dm");
        case Place:
            return {{{"nazv", trimmed(typed)}}, {}};
        default:
            return {{}, "Эту клетку изменить нельзя."};
    }
}

}  // namespace people_view
