// Every sentence the transit texts can write, as the rule listing shows them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "forecast/forecast_lines.h"
#include "forecast/transit_drivers.h"
#include "report/rule_runner.h"

namespace {

// rfind with position 0 can match only at the start, so it serves as a prefix test. qw1 lacks the
// prefix and has to be named.
bool transit_routine(const std::string& routine) { return routine.rfind("transit_", 0) == 0 || routine == "qw1"; }

// One entry per sentence, not per table row. The suffix added to id keeps a row's variants apart
// when routine and id together serve as a key.
struct Line {
    std::string routine, id, text;
};

// The sentences of the transit tables: each row's line, its woman's line and its
// second line (headings are fixed texts and not checked here).
std::vector<Line> transit_lines() {
    std::vector<Line> out;
    for (const rules::ListedRow& r : rules::listing()) {
        // A row without an id has no rule to report against and is left out.
        if (!transit_routine(r.routine) || r.id.empty()) continue;
        // The first text counts only if the row has a destination for it; the woman's text is
        // taken whenever it is present.
        if (r.to) out.push_back({r.routine, r.id, r.text});
        if (!r.text_woman.empty()) out.push_back({r.routine, r.id + " (woman)", r.text_woman});
        // An empty second text means that the row sends its first text to the second destination
        // too. If both destinations are set, the two entries carry the same wording, which the
        // last test accepts only for rules listed in kSameLine.
        if (r.to2) out.push_back({r.routine, r.id + " (second line)", r.text2.empty() ? r.text : r.text2});
    }
    return out;
}

// Lines of the program's own wording that keep their Latin look-alike letters.
const std::set<std::string> kQuotedWithLatin = {
    forecast_lines::kHardTimeForRealEstate,
    forecast_lines::kDisagreementsWithSuperiors,
    forecast_lines::kConflictsFromHaste,
    forecast_lines::kCoolingOfPartnership,
};

// Rules that write one line between them, by routine and rule.
const std::vector<std::vector<std::pair<std::string, std::string>>> kSameLine = {
    {{"transit_saturn_square_texts", "Q101"}, {"transit_saturn_square_texts", "Q103"}},
    {{"transit_mars_opposition_texts", "MO39"}, {"transit_mars_opposition_texts", "MO44"}},
    {{"transit_mars_square_texts", "M20"}, {"transit_mars_opposition_texts", "MO76"}},
    {{"transit_mars_square_texts", "M2"}, {"transit_mars_opposition_texts", "MO27"}},
    {{"transit_mars_square_texts", "M15"}, {"transit_mars_opposition_texts", "MO72"}},
    {{"transit_mars_square_texts", "M24"}, {"transit_mars_opposition_texts", "MO82"}},
    {{"transit_saturn_square_texts", "Q3 (woman)"}, {"transit_saturn_opposition_texts", "SO3"}},
    {{"transit_saturn_square_texts", "Q38"}, {"transit_saturn_opposition_texts", "SO12"}},
    {{"transit_saturn_square_texts", "Q50"}, {"transit_saturn_opposition_texts", "SO16"}},
    {{"transit_saturn_square_texts", "Q51"}, {"transit_saturn_opposition_texts", "SO17"}},
    {{"transit_saturn_square_texts", "Q55"}, {"transit_saturn_opposition_texts", "SO18"}},
    {{"transit_saturn_square_texts", "Q49"}, {"transit_saturn_opposition_texts", "SO19"}},
    {{"transit_saturn_square_texts", "Q48"}, {"transit_saturn_opposition_texts", "SO20"}},
};

// The range from А to я is unbroken in Unicode, but Ё and ё lie outside it and need their own
// tests.
bool cyrillic_letter(char32_t c) { return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё'; }

// Decodes UTF-8 so that letters are counted, not bytes. The input has to be valid: the lead byte
// alone sets the length n, and continuation bytes are not checked.
std::u32string code_points(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask strips the length bits of the lead byte. For я, bytes D1 8F, n is 2: D1 & 1F =
        // 11, shifted by six bits 440, and with the low six bits of 8F, 0F, this makes 44F.
        char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        // The second condition stops at the end of the string if the last character is cut short.
        for (int k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

TEST(TransitLines, EveryLineIsRussianAndWindows1251) {
    const std::vector<Line> lines = transit_lines();
    std::set<std::string> routines;
    for (const Line& l : lines) routines.insert(l.routine);
    // The listing reaches the tables (else every check below would pass on nothing);
    // the drivers bring every reading into the program.
    [[maybe_unused]] void (*const block)(Session&) = transit_drivers;
    // A new routine's sentences are checked below without being named here, but only the names in
    // this list are guaranteed to be present.
    for (const char* r : {"transit_neptune_conjunction_texts", "transit_uranus_conjunction_texts",
                          "transit_saturn_conjunction_texts", "transit_jupiter_conjunction_texts",
                          "transit_venus_conjunction_texts", "transit_saturn_sextile_texts",
                          "transit_jupiter_sextile_texts", "transit_mars_house_texts", "transit_saturn_square_texts",
                          "transit_jupiter_square_texts", "transit_venus_square_texts", "transit_pluto_trine_texts",
                          "transit_neptune_trine_texts", "transit_saturn_trine_texts", "transit_jupiter_trine_texts",
                          "transit_mars_opposition_texts", "transit_saturn_opposition_texts",
                          "transit_jupiter_opposition_texts", "qw1", "transit_mars_square_texts"})
        EXPECT_TRUE(routines.count(r)) << r;

    for (const Line& l : lines) {
        const std::string where = l.routine + " " + l.id + ": " + l.text;
        EXPECT_FALSE(l.text.empty()) << where;
        // The text has to come back from Windows-1251 unchanged, so a character that the
        // conversion cannot carry shows up as a difference.
        EXPECT_EQ(text::from_cp1251(text::to_cp1251(l.text)), l.text) << where;
        int cyrillic = 0, latin = 0;
        for (char32_t c : code_points(l.text)) {
            // Each comparison adds 0 or 1. Counting code points exposes a Latin c inside a Russian
            // word, which looks the same on screen.
            cyrillic += cyrillic_letter(c);
            latin += (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        }
        EXPECT_GT(cyrillic, 0) << where;
        // The exemption goes by the exact text, whichever routine writes it. Such a line still
        // needs at least one Cyrillic letter.
        if (!kQuotedWithLatin.count(l.text)) {
            EXPECT_EQ(latin, 0) << where;
        }
    }
}

TEST(TransitLines, LinesDifferWithinARoutineExceptWhereRulesShareOne) {
    std::map<std::pair<std::string, std::string>, std::string> text_of;
    for (const Line& l : transit_lines()) text_of[{l.routine, l.id}] = l.text;
    std::set<std::pair<std::string, std::string>> in_a_pair;
    // The first pass checks that the rules of a group still share one wording. A rule absent from
    // the listing adds no text, so a group may yield none at all, but it is still recorded in
    // in_a_pair.
    for (const auto& same : kSameLine) {
        std::set<std::string> texts;
        for (const auto& rule : same) {
            in_a_pair.insert(rule);
            if (text_of.count(rule)) texts.insert(text_of[rule]);
        }
        EXPECT_LE(texts.size(), 1u) << same.front().second << " and " << same.back().second;
    }
    // The routine is part of the key, so this pass finds repeats within one routine only. Wording
    // shared between two routines is checked by the groups above.
    std::map<std::pair<std::string, std::string>, std::string> first_rule_of;  // (routine, text) -> rule
    for (const Line& l : transit_lines()) {
        // emplace keeps the existing entry, so on a repeat the iterator points to the rule that
        // wrote the line first.
        const auto [it, added] = first_rule_of.emplace(std::pair{l.routine, l.text}, l.id);
        if (added) continue;
        // Both rules have to be listed, though the test does not ask whether they stand in the
        // same group. When Q103 repeats the line of Q101, both are found and the repeat is
        // accepted.
        EXPECT_TRUE(in_a_pair.count({l.routine, l.id}) && in_a_pair.count({l.routine, it->second}))
            << l.routine << ": " << it->second << " and " << l.id << " write the same line: " << l.text;
    }
}

}  // namespace
