// Every sentence the transit texts can write, as the rule listing shows them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "reading/forecast_lines.h"
#include "forecast/transits/transit_drivers.h"
#include "report/rule_runner.h"
#include "support/russian_text.h"

namespace {

// Gathers the sentences of the transit rules from the rule listing, without running a forecast,
// and checks them as texts. One helper turns each listed row into up to three entries, keyed by
// routine and rule, and both tests work from that list. The first test checks that the expected
// routines are present and that each sentence has the right alphabet and encoding. The second
// looks for sentences repeated within a routine. Two tables hold the permitted exceptions, one for
// Latin letters and one for shared lines, and their texts and rule names must match the listing
// exactly.
bool transit_routine(const std::string& routine) { return routine.rfind("transit_", 0) == 0 || routine == "qw1"; }

// The id is the rule's name, with " (woman)" or " (second line)" added for the other variants. The
// exception table uses the same spelling, as in "Q3 (woman)", so changing a suffix would detach
// its entries.
struct Line {
    std::string routine, id, text;
};

// The sentences of the transit tables: each row's line, its woman's line and its
// second line (headings are fixed texts and not checked here).
std::vector<Line> transit_lines() {
    std::vector<Line> out;
    for (const rules::ListedRow& r : rules::listing()) {
        // A row without an id has no rule to report or look up, so it is left out.
        if (!transit_routine(r.routine) || r.id.empty()) continue;
        if (r.to) out.push_back({r.routine, r.id, r.text});
        // The woman's wording is added whether or not the row has a first destination, so it is
        // checked even when the plain text is not listed.
        if (!r.text_woman.empty()) out.push_back({r.routine, r.id + " (woman)", r.text_woman});
        // A second line without wording of its own repeats the first text. If the row also has a
        // first destination, the same text is then listed twice, and the test for repeated lines
        // treats it like any other shared line.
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

TEST(TransitLines, EveryLineIsRussianAndWindows1251) {
    const std::vector<Line> lines = transit_lines();
    std::set<std::string> routines;
    for (const Line& l : lines) routines.insert(l.routine);
    // The listing reaches the tables (else every check below would pass on nothing);
    // the drivers bring every reading into the program.
    [[maybe_unused]] void (*const block)(Session&) = transit_drivers;
    // One sentence is enough for a routine to count as present. A routine missing from the listing
    // is named in the failure, where the loop over the sentences would simply have nothing of it
    // to check.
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
        EXPECT_TRUE(fits_cp1251(l.text)) << where;
        EXPECT_TRUE(has_cyrillic_letter(l.text)) << where;
        // A Latin "a" looks just like the Cyrillic one, and a line with one stray letter still
        // passes the Cyrillic check above, so Latin letters need a test of their own. The
        // exemption goes by the whole text, whichever routine writes it.
        if (!kQuotedWithLatin.count(l.text)) {
            EXPECT_FALSE(has_latin_letter(l.text)) << where;
        }
    }
}

TEST(TransitLines, LinesDifferWithinARoutineExceptWhereRulesShareOne) {
    std::map<std::pair<std::string, std::string>, std::string> text_of;
    // Keyed by routine and id together, because rule names are looked up per routine. If a key
    // occurs more than once, the last text stays.
    for (const Line& l : transit_lines()) text_of[{l.routine, l.id}] = l.text;
    std::set<std::pair<std::string, std::string>> in_a_pair;
    for (const auto& same : kSameLine) {
        std::set<std::string> texts;
        for (const auto& rule : same) {
            in_a_pair.insert(rule);
            // A rule that is not in the listing adds no text, so a group may end with none or one.
            // Q101 and Q103 with the same wording give a set of one; a change to either alone
            // makes it two and fails. Groups that span two routines, such as M20 and MO76, have
            // their wording compared only here.
            if (text_of.count(rule)) texts.insert(text_of[rule]);
        }
        EXPECT_LE(texts.size(), 1u) << same.front().second << " and " << same.back().second;
    }
    std::map<std::pair<std::string, std::string>, std::string> first_rule_of;  // (routine, text) -> rule
    for (const Line& l : transit_lines()) {
        // When the routine has already used this text, emplace leaves the stored entry alone and
        // returns it, so it->second is the rule that came first and the message can name both.
        const auto [it, added] = first_rule_of.emplace(std::pair{l.routine, l.text}, l.id);
        if (added) continue;
        // Of the listed groups, Q101 with Q103 and MO39 with MO44 lie within one routine. A new
        // repeat inside a routine fails until both its rules are entered in the table.
        EXPECT_TRUE(in_a_pair.count({l.routine, l.id}) && in_a_pair.count({l.routine, it->second}))
            << l.routine << ": " << it->second << " and " << l.id << " write the same line: " << l.text;
    }
}

}  // namespace
