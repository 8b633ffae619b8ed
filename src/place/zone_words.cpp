/*
 * Turns a time-zone offset in hours into Russian message text. The offset is rounded to whole
 * minutes before the sign, hours and minutes are taken from it, and the sentence about Greenwich
 * repeats the short form in its brackets.
 */
#include "place/zone_words.h"

#include <cmath>
#include <cstdlib>

#include "common/numbers.h"

namespace {

// A count with its noun in the accusative, as after "на": "1 час", "2 часа",
// "5 часов", "21 минуту".
std::string count_words(long long n, const char* one, const char* few, const char* many) {
    const long long last_two = n % 100, last = n % 10;
    // 11 to 14 are tested before the last digit because they take the plural: 21 gives one and 22
    // few, but 12 and 112 many.
    const char* noun = (last_two >= 11 && last_two <= 14) ? many : last == 1              ? one
                                                               : (last >= 2 && last <= 4) ? few
                                                                                          : many;
    return std::to_string(n) + " " + noun;
}

}  // namespace

std::string zone_words(double offset) {
    // The test is negated so that NaN fails it too and leaves before llround, as sizes of 1000 and
    // up do.
    if (!(std::fabs(offset) < 1000)) return num::display(offset);
    const long long total = std::llround(offset * 60);
    if (total == 0) return "0";
    const long long hours = std::llabs(total) / 60, minutes = std::llabs(total) % 60;
    // The sign comes from the total, since the hours can be 0: -0.5 is -30 minutes and reads
    // "-0:30".
    std::string words = (total > 0 ? "+" : "-") + std::to_string(hours);
    if (minutes != 0) words += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    return words;
}

std::string clock_against_greenwich(double offset, const std::string& note) {
    const std::string brackets = " (" + zone_words(offset) + (note.empty() ? "" : ", " + note) + ")";
    const long long total = std::llround(offset * 60);
    if (total == 0) return "совпадало с гринвичским" + brackets;
    const long long hours = std::llabs(total) / 60, minutes = std::llabs(total) % 60;
    std::string span;
    if (hours != 0) span = count_words(hours, "час", "часа", "часов");
    // A zero part is left out; the total is not zero here, so at least one part remains.
    if (minutes != 0) span += (span.empty() ? "" : " ") + count_words(minutes, "минуту", "минуты", "минут");
    return (total > 0 ? "опережало гринвичское на " : "отставало от гринвичского на ") + span + brackets;
}
