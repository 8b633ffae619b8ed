// Every line the cosmogram's rule tables can write: Cyrillic, in Windows-1251,
// no Latin letter outside the program's own beginnings that carry look-alikes,
// distinct within its table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/text.h"
#include "report/rule_runner.h"

namespace {

// Checks the texts of the rows that rules::listing() returns for these six routines. The set
// serves twice: it filters the rows, and at the end it is compared with the routines actually met.
// The texts are UTF-8, so the checks work on bytes, with a round trip for the code page.
const std::set<std::string> kRoutines = {
    "natal_cosmogram_statistics", "lunar_point_karmic_rules", "natal_karmic_status_adjusters",
    "creative_programme_texts",   "cosmogram_closing_texts",  "natal_maturity_texts",
};

// Beginnings of the program's own texts that carry Latin look-alike letters.
const char* const kLookAlikeBeginnings[] = {
    "Вам может недоставать активности. B большинстве своих",
    "У Вас есть возможности как pефоpматоpа, так и пpодолжателя",
    "Вам пpисуща ювенальность, бесшабашность и максимализм, со",
    "Жизненная стратегия - сидитe и ждетe, когда подвернется нужная ситуация, и тогда в нее включаетеcь.",
    "Вы человек пpошлого",
    "Ваша первичная задача, исxодное предназначение - творчество, развитие, поиск новых путей.",
    "Hатура противоречивая, резкая, непредсказуемая.",
    "Сконцентpиpованная жизнь, подчиненная какой-то идее.",
};

bool has_latin_letter(const std::string& s) {
    // Every byte of a UTF-8 Cyrillic letter is 0x80 or above, so only ASCII letters fall in these
    // ranges, whether char is signed or not.
    for (char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

TEST(CosmogramTexts, EveryLineIsCyrillicWindows1251AndDistinctInItsTable) {
    std::map<std::string, std::set<std::string>> seen;
    std::set<std::string> routines_listed;
    for (const rules::ListedRow& r : rules::listing()) {
        if (!kRoutines.count(r.routine) || r.to == nullptr) continue;
        // Recorded only after the filter, so a routine counts once it has a row with a non-null
        // target.
        routines_listed.insert(r.routine);
        const std::string& t = r.text;
        const std::string where = r.routine + " " + r.id;
        EXPECT_FALSE(t.empty()) << where;
        // 0xD0 leads the UTF-8 capitals and the small letters а to п; р to я start with 0xD1.
        EXPECT_NE(t.find("\xD0"), std::string::npos) << where << ": no Cyrillic";
        EXPECT_EQ(text::from_cp1251(text::to_cp1251(t)), t) << where << ": not in Windows-1251";
        EXPECT_EQ(t.find('?'), std::string::npos) << where;
        std::string rest = t;
        // Only a match at position 0 is cut off, so a Latin letter after the known beginning still
        // fails.
        for (const char* beginning : kLookAlikeBeginnings)
            if (t.rfind(beginning, 0) == 0) rest = t.substr(std::string(beginning).size());
        EXPECT_FALSE(has_latin_letter(rest)) << where << ": " << t;
        EXPECT_TRUE(seen[r.routine].insert(t).second) << where << " repeats a line of its table";
    }
    // Without this, a renamed routine would be skipped by the filter and its table would pass
    // unchecked.
    EXPECT_EQ(routines_listed, kRoutines);
}

}  // namespace
