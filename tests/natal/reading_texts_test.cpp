// Every line the readings of the houses, the cusp signs, the bodies on the
// Ascendant and the temperament can write: present, Russian, writable in
// Windows-1251, and no line twice in one routine.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/text.h"
#include "report/rule_runner.h"

namespace {

const std::set<std::string> kRoutines = {
    "natal_sun_in_house_texts",        "natal_moon_in_house_texts",      "natal_mercury_in_house_texts",
    "natal_venus_in_house_texts",      "natal_jupiter_in_house_texts",   "natal_saturn_in_house_texts",
    "natal_ascendant_sign_texts",      "natal_second_cusp_sign_texts",   "natal_third_cusp_sign_texts",
    "natal_ascendant_conjunction_texts", "natal_temperament_texts",
};

// Words of the program's own texts that are spelt with Latin letters looking like
// Cyrillic ones.
const std::set<std::string> kLookAlikeWords = {
    "вo",      "MAРС",    "Mожет",  "Mедик(хирургические", "Bac.",  "Bac",    "Pешительный,", "Oпределённая",
    "Cвязи",   "Aнтипатия", "обладаетe", "Bечно",          "Oтпугивание", "Kомок", "Bо",    "Oбщаться",
};

bool is_latin_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// House numbers in Roman figures ("VIII", "III-го", "IV-M", "XI-м") and the
// Ascendant's "ASC".
bool roman_or_asc(const std::string& word) {
    std::size_t i = 0;
    while (i < word.size() && (word[i] == 'I' || word[i] == 'V' || word[i] == 'X')) ++i;
    if (i > 0) {
        const std::string rest = word.substr(i);
        return rest.empty() || rest == "-M" || rest == "-м" || rest == "-го";
    }
    return word.rfind("ASC", 0) == 0 && word.find_first_of("abcdefghijklmnopqrstuvwxyzBDEFGHIJKLMNOPQRTUVWXYZ", 3) ==
                                            std::string::npos;
}

// The words of a line that hold a Latin letter and are neither a look-alike of the
// program's texts nor a house number.
std::string stray_latin(const std::string& line) {
    std::string out;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(start, end - start);
        start = end + 1;
        bool latin = false;
        for (unsigned char c : word) latin = latin || is_latin_letter(c);
        if (latin && !kLookAlikeWords.count(word) && !roman_or_asc(word)) out += word + " ";
    }
    return out;
}

bool has_cyrillic(const std::string& line) {
    // Cyrillic letters are two-byte UTF-8 sequences starting with 0xD0 or 0xD1.
    for (unsigned char c : line)
        if (c == 0xD0 || c == 0xD1) return true;
    return false;
}

TEST(ReadingTexts, EveryLineIsRussianWritableAndOnceInItsRoutine) {
    std::map<std::string, std::set<std::string>> seen;
    for (const rules::ListedRow& r : rules::listing()) {
        if (!kRoutines.count(r.routine) || !r.to) continue;
        const std::string& t = r.text;
        SCOPED_TRACE(r.routine + " " + r.case_heading + " " + r.id);
        EXPECT_FALSE(t.empty());
        EXPECT_TRUE(has_cyrillic(t)) << t;
        EXPECT_EQ(text::from_cp1251(text::to_cp1251(t)), t);
        EXPECT_EQ(stray_latin(t), "") << t;
        EXPECT_TRUE(seen[r.routine].insert(t).second) << "twice: " << t;
    }
    // Every routine listed its lines.
    EXPECT_EQ(seen.size(), kRoutines.size());
}

}  // namespace
