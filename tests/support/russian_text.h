// Checks of a line of report text as the code holds it (UTF-8): the tests of every
// text table ask the same three questions of each line they list.
#pragma once

#include <algorithm>
#include <string>

#include "common/text.h"

// Whether the line survives the way to a report file and back (Windows-1251).
inline bool fits_cp1251(const std::string& line) { return text::from_cp1251(text::to_cp1251(line)) == line; }

// Whether the line holds a Russian letter: А..я (D0 90 .. D1 8F in UTF-8), Ё or ё.
inline bool has_cyrillic_letter(const std::string& line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(line[i]), b = static_cast<unsigned char>(line[i + 1]);
        if ((a == 0xD0 && b >= 0x90 && b <= 0xBF) || (a == 0xD1 && b >= 0x80 && b <= 0x8F) ||
            (a == 0xD0 && b == 0x81) || (a == 0xD1 && b == 0x91))
            return true;
    }
    return false;
}

inline bool is_latin_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether the line holds a Latin letter (a look-alike in a Russian word, or a word).
inline bool has_latin_letter(const std::string& line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return is_latin_letter(static_cast<unsigned char>(c)); });
}
