// The last-line bonuses and the clerk names compare the last profession line
// with sentences. The line they read is the last one that reached the profession
// buffer before the ranking wrote anything, so a key can fire only when a sentence
// sent to the profession buffer by a table matches it. The category names do not
// count: the ranking writes their lines only after the bonuses have been read.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "profession/notation/notation.h"
#include "profession/category_ranking/profession_categories.h"
#include "reading/profession_emitter.h"
#include "report/rule_runner.h"

namespace {

// The sentences the built tables send to the profession buffer.
std::vector<std::string> profession_buffer_sentences() {
    std::vector<std::string> texts;
    for (const rules::ListedRow& r : rules::listing()) {
        if (r.to == &emit_profession_line)
            for (const std::string* t : {&r.text, &r.text_woman, &r.case_heading})
                if (!t->empty()) texts.push_back(*t);
        if (r.to2 == &emit_profession_line && !r.text2.empty()) texts.push_back(r.text2);
    }
    // The notation rows hold their sentences in quotes inside the effects; a
    // sentence followed by a chapter file ("into 10.doc") is written there instead.
    static const std::regex chapter_file(R"(\b\d+\.doc\b)");
    for (const notation::ListedRow& r : notation::listing()) {
        const std::string& e = r.effect;
        for (std::size_t i = e.find('"'); i != std::string::npos;) {
            const std::size_t j = e.find('"', i + 1);
            if (j == std::string::npos) break;
            const std::size_t next = e.find('"', j + 1);
            const std::string after = e.substr(j + 1, next == std::string::npos ? std::string::npos : next - j - 1);
            if (!std::regex_search(after, chapter_file)) texts.push_back(e.substr(i + 1, j - i - 1));
            i = next;
        }
    }
    return texts;
}

bool found(const std::vector<std::string>& texts, const LineKey& key) {
    for (const std::string& t : texts) {
        if (!key.stem && t == key.text) return true;
        if (key.stem && text::left_chars(t, text::char_count(key.text)) == key.text) return true;
    }
    return false;
}

// Keys that no sentence of the profession buffer matches, kept as the bonuses
// were written: they can never fire. "Биолог" and "Филогог,лин" only begin
// category names.
const std::set<std::string> kDeadKeys = {
    "L9: Биолог",
    "L19: Аптекарь.",
    "L20: Акушер или медсестрa",
    "L20: Гинеколог, cексолог, уролог, проктолог. Акушер.",
    "L20: Работа будет связана со сферой здравоохранения",
    "L21: Юрист",
    "L24: Генералы,офицеры или солдаты,обладающие правом командовать",
    "L27: Филогог,лин",
};

TEST(CategoryKeys, OnlyTheKnownDeadKeysMatchNoProfessionSentence) {
    const std::vector<std::string> texts = profession_buffer_sentences();
    ASSERT_FALSE(texts.empty());
    int count = 0;
    std::vector<const KeyedRule*> rules;
    const KeyedRule* last = last_line_rules(count);
    for (int i = 0; i < count; ++i) rules.push_back(&last[i]);
    const KeyedRule* naming = naming_line_rules(count);
    for (int i = 0; i < count; ++i) rules.push_back(&naming[i]);
    std::set<std::string> dead;
    for (const KeyedRule* r : rules)
        for (int k = 0; k < r->count; ++k)
            if (!found(texts, r->keys[k])) dead.insert(std::string(r->id) + ": " + r->keys[k].text);
    EXPECT_EQ(dead, kDeadKeys);
}

}  // namespace
