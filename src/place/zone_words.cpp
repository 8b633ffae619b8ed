#include "place/zone_words.h"

#include <cmath>
#include <cstdlib>

#include "common/numbers.h"

std::string zone_words(double offset) {
    if (!(std::fabs(offset) < 1000)) return num::display(offset);
    const long long total = std::llround(offset * 60);
    if (total == 0) return "0";
    const long long hours = std::llabs(total) / 60, minutes = std::llabs(total) % 60;
    std::string words = (total > 0 ? "+" : "-") + std::to_string(hours);
    if (minutes != 0) words += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    return words;
}
