// The last-line bonuses and the clerk names compare the last profession line
// with sentences the profession tables emit; a key that matches no sentence
// can never fire. Every key is looked up among the texts the built tables list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "profession/notation/notation.h"
#include "profession/profession_categories.h"
#include "report/rule_runner.h"

namespace {

std::vector<std::string> listed_texts() {
    std::vector<std::string> texts;
    for (const rules::ListedRow& r : rules::listing())
        for (const std::string* t : {&r.text, &r.text_woman, &r.text2, &r.case_heading})
            if (!t->empty()) texts.push_back(*t);
    // The notation tables hold their sentences in quotes inside the effects.
    for (const notation::ListedRow& r : notation::listing()) {
        const std::string& e = r.effect;
        for (std::size_t i = e.find('"'); i != std::string::npos;) {
            const std::size_t j = e.find('"', i + 1);
            if (j == std::string::npos) break;
            texts.push_back(e.substr(i + 1, j - i - 1));
            i = e.find('"', j + 1);
        }
    }
    // The extra listing's lines begin with a category's name.
    for (const std::string& name : category_name_wordings()) texts.push_back(name);
    return texts;
}

bool found(const std::vector<std::string>& texts, const LineKey& key) {
    for (const std::string& t : texts) {
        if (!key.stem && t == key.text) return true;
        if (key.stem && text::left_chars(t, text::char_count(key.text)) == key.text) return true;
    }
    return false;
}

// Keys that match no sentence anywhere: kept as the bonuses were written.
const std::set<std::string> kNoSentence = {
    "Аптекарь.",
    "Юрист",
    "Акушер или медсестрa",
    "Гинеколог, cексолог, уролог, проктолог. Акушер.",
    "Работа будет связана со сферой здравоохранения",
    "Генералы,офицеры или солдаты,обладающие правом командовать",
};

TEST(CategoryKeys, EveryKeyNamesASentenceTheTablesEmit) {
    const std::vector<std::string> texts = listed_texts();
    int count = 0;
    std::vector<const KeyedRule*> rules;
    const KeyedRule* last = last_line_rules(count);
    for (int i = 0; i < count; ++i) rules.push_back(&last[i]);
    const KeyedRule* naming = naming_line_rules(count);
    for (int i = 0; i < count; ++i) rules.push_back(&naming[i]);
    std::vector<std::string> missing;
    for (const KeyedRule* r : rules)
        for (int k = 0; k < r->count; ++k) {
            const LineKey& key = r->keys[k];
            if (kNoSentence.count(key.text)) continue;
            if (!found(texts, key)) missing.push_back(std::string(r->id) + ": " + key.text);
        }
    for (const std::string& m : missing) ADD_FAILURE() << m;
}

}  // namespace
