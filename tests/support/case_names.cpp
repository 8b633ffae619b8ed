#include "support/case_names.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "common/text.h"

namespace {

// The Latin spelling of each letter of the Russian alphabet, а to я.
const char* const kLatin[32] = {"a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
                                "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya"};

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_latin_or_digit(unsigned char c) { return c < 0x80 && std::isalnum(c); }

// A letter of the Russian alphabet in Windows-1251, Ё and ё included.
bool is_russian(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }
bool is_russian_capital(unsigned char c) { return (c >= 0xC0 && c < 0xE0) || c == 0xA8; }
std::string latin_of_russian(unsigned char c) {
    if (c == 0xA8 || c == 0xB8) return "yo";
    return kLatin[(c - 0xC0) % 32];
}

std::string capitalised(std::string piece) {
    if (!piece.empty()) piece.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(piece.front())));
    return piece;
}

}  // namespace

std::string text_name(std::string_view text) {
    // One byte a character: the Russian letters are all in Windows-1251, and any
    // other character turns into a sign that is left out.
    const std::string bytes = text::to_cp1251(text);
    std::string out;
    bool word_start = true;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const auto c = static_cast<unsigned char>(bytes[k]);
        const unsigned char before = k > 0 ? static_cast<unsigned char>(bytes[k - 1]) : 0;
        const unsigned char after = k + 1 < bytes.size() ? static_cast<unsigned char>(bytes[k + 1]) : 0;
        if (!is_latin_or_digit(c) && !is_russian(c)) {
            const bool sign = (c == '-' || c == '+') && is_digit(after) && !is_digit(before);
            if (sign) out += c == '-' ? "Minus" : "Plus";
            word_start = !sign;
            continue;
        }
        std::string piece = is_russian(c) ? latin_of_russian(c) : std::string(1, static_cast<char>(c));
        if (piece.empty()) continue;  // the hard and the soft sign
        if (word_start) {
            if (!out.empty() && is_digit(static_cast<unsigned char>(out.back())) && is_digit(c)) out += '_';
            piece = capitalised(piece);
        } else if (is_russian_capital(c)) {
            piece = capitalised(piece);  // a capital inside a word stays one ("ЖБр" is "ZhBr")
        }
        out += piece;
        word_start = false;
    }
    return out.empty() ? "Empty" : out;
}

std::string number_name(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "MinusInfinity" : "Infinity";
    char digits[64];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return text_name(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::string date_name(double year, double month, double day) {
    static const char* const kMonths[] = {"January", "February", "March", "April", "May", "June",
                                          "July", "August", "September", "October", "November", "December"};
    const bool named = month >= 1 && month <= 12 && month == std::floor(month);
    const std::string month_part = named ? kMonths[static_cast<int>(month) - 1] : "Month" + number_name(month) + "_";
    return month_part + number_name(day) + "Of" + number_name(year);
}
