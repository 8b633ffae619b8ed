// What a wording fix can move. The corpus names a line of the reading code by
// its key, which leaves out the texts the line writes (corpus.h), and keeps
// which rules acted, not their texts: so a fix of a sentence needs no pick and
// moves no birth. That holds only while no rule decides by a sentence's
// wording. A rule that compares a text another rule writes (the line just
// written, the last profession sentence, a label of a house formula, a text of
// the notation tables) reads it through one named constant that the writer
// writes too, so that a fix changes both; the tests here fail where a text is
// written in one place and compared in another, where a named text is spelt out
// again, where a line that decides holds a Russian text in its key, where the
// notation rows (held as written) no longer spell a named text as its constant
// does, and where a fix changes which sentences a compared beginning catches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "corpus/corpus.h"
#include "natal/birth/chart_passes.h"
#include "chart/points.h"
#include "profession/category_ranking/profession_categories.h"
#include "profession/house_formulas/formula_labels.h"
#include "profession/notation/notation.h"
#include "profession/significance/profession_significator.h"
#include "reading/profession_emitter.h"
#include "reading/profession_lines.h"
#include "report/rule_runner.h"
#include "support/temp_folder.h"

namespace {

// The headers whose constants name the texts that rules compare.
const char* const kNamedTextHeaders[] = {
    "src/reading/profession_lines.h",
    "src/profession/house_formulas/formula_labels.h",
    "src/reading/forecast_lines.h",
    "src/core/tab_captions.h",
    "src/profession/significance/profession_significator.h",
};

// Values, not sentences: the status codes the natal and Vedic stages set and
// the rules test, and the empty text.
const std::set<std::string> kValues = {"", "BL", "DOB", "POR", "PAG", "PAG-", "combust"};

using Places = std::map<std::string, std::vector<std::string>>;

std::vector<std::string> file_lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string joined(const std::vector<std::string>& places) {
    std::string out;
    for (const std::string& p : places) out += (out.empty() ? "" : ", ") + p;
    return out;
}

// The texts of the reading code under root, by where they stand.
struct ReadingTexts {
    Places written;                     // a literal a line writes (left out of its key)
    Places compared;                    // a literal of a line that decides (kept in its key)
    Places anywhere;                    // every literal, written or not
    Places named;                       // a named text: its constant, "kName (header:line)"
    std::set<std::string> definitions;  // "header:line" of each named text
};

// The name of the constant a line defines with a text (`kName[] = "...` or
// `kName = "...`); empty where it defines none.
std::string defined_name(const std::string& line) {
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = line.find('k'); at != std::string::npos; at = line.find('k', at + 1)) {
        if ((at > 0 && word(line[at - 1])) || at + 1 >= line.size() ||
            !std::isupper(static_cast<unsigned char>(line[at + 1])))
            continue;
        std::size_t i = at + 1;
        while (i < line.size() && word(line[i])) ++i;
        const std::string name = line.substr(at, i - at);
        const auto blanks = [&] {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        };
        blanks();
        if (line.compare(i, 2, "[]") == 0) {
            i += 2;
            blanks();
        }
        if (i >= line.size() || line[i] != '=') continue;
        ++i;
        blanks();
        if (i < line.size() && line[i] == '"') return name;
    }
    return {};
}

ReadingTexts reading_texts(const std::string& root, const std::vector<std::string>& headers) {
    ReadingTexts t;
    for (const std::string& header : headers) {
        const std::vector<std::string> lines = file_lines(root + "/" + header);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string name = defined_name(lines[i]);
            const LineLiterals l = line_literals(lines[i]);
            if (name.empty() || l.kept.size() != 1) continue;
            const std::string where = header + ":" + std::to_string(i + 1);
            t.named[l.kept.front()].push_back(name + " (" + where + ")");
            t.definitions.insert(where);
        }
    }
    for (const std::string& file : reading_files(root)) {
        const std::vector<std::string> lines = file_lines(root + "/" + file);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string where = file + ":" + std::to_string(i + 1);
            const LineLiterals l = line_literals(lines[i]);
            for (const std::string& w : l.written) t.written[w].push_back(where);
            if (is_condition_line(lines[i]))
                for (const std::string& k : l.kept) t.compared[k].push_back(where);
            if (t.definitions.count(where)) continue;
            for (const auto* list : {&l.written, &l.kept})
                for (const std::string& x : *list) t.anywhere[x].push_back(where);
        }
    }
    return t;
}

// What the lines at root do with their texts that a wording fix could split:
// a text written as a literal that a condition compares (as a literal of a line
// that decides, as a named text, or in `also_compared`), and a named text spelt
// out again as a literal. Empty when every compared text is named and read
// through its name.
std::vector<std::string> split_texts(const std::string& root, const std::vector<std::string>& headers,
                                     const Places& also_compared) {
    const ReadingTexts t = reading_texts(root, headers);
    std::vector<std::string> out;
    for (const auto& [text, writers] : t.written) {
        if (kValues.count(text)) continue;
        std::vector<std::string> readers;
        for (const Places* p : {&t.compared, &t.named, &also_compared})
            if (const auto it = p->find(text); it != p->end())
                readers.insert(readers.end(), it->second.begin(), it->second.end());
        if (!readers.empty())
            out.push_back("«" + text + "» is written at " + joined(writers) + " and compared at " + joined(readers));
    }
    for (const auto& [text, names] : t.named)
        if (const auto it = t.anywhere.find(text); it != t.anywhere.end())
            out.push_back("«" + text + "», named " + joined(names) + ", is spelt out again at " + joined(it->second));
    return out;
}

const char* const kNameIt =
    "\ngive the text one named constant that the writer writes and the condition compares "
    "(reading/profession_lines.h, profession/house_formulas/formula_labels.h, ...), so that a "
    "wording fix changes both";

// The quoted texts of a notation condition or effect.
std::vector<std::string> quoted(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = s.find('"'); i != std::string::npos;) {
        const std::size_t j = s.find('"', i + 1);
        if (j == std::string::npos) break;
        out.push_back(s.substr(i + 1, j - i - 1));
        i = s.find('"', j + 1);
    }
    return out;
}

// The texts the notation rows write (in their effects) and compare (in their
// conditions), by row.
struct NotationTexts {
    Places written, compared;
};
NotationTexts notation_texts() {
    NotationTexts n;
    for (const notation::ListedRow& r : notation::listing()) {
        const std::string row = "notation " + r.routine + " " + r.id;
        for (const std::string& x : quoted(r.effect)) n.written[x].push_back(row);
        for (const std::string& x : quoted(r.condition)) n.compared[x].push_back(row);
    }
    return n;
}

// The exact sentences the last-line bonuses and the clerk names compare, and the
// beginnings they compare ("stems").
struct BonusKeys {
    Places exact;
    std::vector<std::string> stems;
};
BonusKeys bonus_keys() {
    BonusKeys b;
    int count = 0;
    for (const auto rules : {&last_line_rules, &naming_line_rules}) {
        const KeyedRule* r = rules(count);
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < r[i].count; ++k) {
                const LineKey& key = r[i].keys[k];
                if (key.stem)
                    b.stems.push_back(key.text);
                else
                    b.exact[key.text].push_back(std::string("last-line key ") + r[i].id);
            }
    }
    return b;
}

std::vector<std::string> headers() { return {std::begin(kNamedTextHeaders), std::end(kNamedTextHeaders)}; }

// --- The rule, on a small tree -----------------------------------------------------

TEST(ComparedTexts, ASplitPairAndARespeltNameAreFound) {
    TempFolder root;
    const std::string src = root.path().string() + "/src/";
    std::filesystem::create_directories(src + "natal");
    std::filesystem::create_directories(src + "reading");
    std::ofstream(src + "reading/named.h") << "inline constexpr char kCook[] = \"Повар.\";\n"
                                              "inline constexpr char kBaker[] = \"Пекарь.\";\n";
    std::ofstream(src + "natal/a.cpp")
        // A pair split: the row writes the sailor, another line compares him.
        << "    {.id = \"1\", .when = [](C c) { return c.n > 1; }, .to = w, .text = \"Моряк.\"},\n"
           "    if (s.current_text == \"Моряк.\") n = 1;\n"
           // A pair through its name: neither is reported.
           "    {.id = \"2\", .when = [](C c) { return c.n > 2; }, .to = w, .text = kCook},\n"
           "    if (s.current_text == kCook) n = 2;\n"
           // A named text written as a literal, and compared as one.
           "    {.id = \"3\", .to = w, .text = \"Пекарь.\"},\n"
           "    return s.current_text != \"Пекарь.\";\n"
           // A text compared elsewhere, here by a key of a table.
           "    {.id = \"4\", .to = w, .text = \"Рыбак.\"},\n"
           // Written twice, compared nowhere: a wording fix of either is free.
           "    {.id = \"5\", .to = w, .text = \"Ткач.\"},\n"
           "    {.id = \"6\", .to = w, .text = \"Ткач.\"},\n";
    const std::vector<std::string> found =
        split_texts(root.path().string(), {"src/reading/named.h"}, {{"Рыбак.", {"a key"}}});
    const std::vector<std::string> expected = {
        "«Моряк.» is written at src/natal/a.cpp:1 and compared at src/natal/a.cpp:2",
        "«Пекарь.» is written at src/natal/a.cpp:5 and compared at src/natal/a.cpp:6, kBaker (src/reading/named.h:2)",
        "«Рыбак.» is written at src/natal/a.cpp:7 and compared at a key",
        "«Пекарь.», named kBaker (src/reading/named.h:2), is spelt out again at src/natal/a.cpp:5, "
        "src/natal/a.cpp:6",
    };
    EXPECT_EQ(found, expected);
}

// The literals a line's key keeps and leaves out: a label a formula puts is
// written, like a row's text; a compared string, an id and a put's cell are kept.
TEST(ComparedTexts, TheKeyLeavesOutTheTextsALineWrites) {
    const LineLiterals row = line_literals(
        "{.id = \"R1\", .inside = \"2+\", .when = [](F f) { return f.L(203) == \"II+III\"; }, .then = put<102, \"I+II\">},");
    EXPECT_EQ(row.written, std::vector<std::string>{"I+II"});
    EXPECT_EQ(row.kept, (std::vector<std::string>{"R1", "2+", "II+III"}));
    const LineLiterals text = line_literals("    if (x) s.current_text = \"Моряк.\";  // \"в комментарии\"");
    EXPECT_EQ(text.written, std::vector<std::string>{"Моряк."});
    EXPECT_TRUE(text.kept.empty());
    // "output<1, ...>" is not a put; the label of a put stays one however it is laid out.
    EXPECT_EQ(line_literals("    output<1, \"x\">(f);").kept, std::vector<std::string>{"x"});
    EXPECT_EQ(line_literals("             put< 137 ,\"I&III&VII\">(f);").written, std::vector<std::string>{"I&III&VII"});
    EXPECT_EQ(line_key("    put<137, \"I&III&VII Работа с клиентами\">(f);"), line_key("    put<137, \"I&III&VII\">(f);"));
    EXPECT_NE(line_key("    put<137, \"I&III&VII\">(f);"), line_key("    put<138, \"I&III&VII\">(f);"));
}

// --- The rule, on the reading code as it stands ---------------------------------------

// Every text a condition compares is named once and read through its name: the
// rows and routines that write it, the conditions and the keys of the last-line
// bonuses that compare it, and the notation rows' conditions.
TEST(ComparedTexts, NoTextIsWrittenInOnePlaceAndComparedInAnother) {
    Places also = bonus_keys().exact;
    for (const auto& [text, rows] : notation_texts().compared) also[text].insert(also[text].end(), rows.begin(), rows.end());
    std::string found;
    for (const std::string& f : split_texts(SOURCE_DIR, headers(), also)) found += "\n  " + f;
    EXPECT_TRUE(found.empty()) << found << kNameIt;
}

// A line that holds a condition keys no Russian text: a sentence it writes
// stands in a text field or on a line of its own, a text it compares is a named
// constant. So a wording fix never changes a key (and asks for no pick), and a
// compared text cannot be fixed on one side only.
TEST(ComparedTexts, NoConditionLineKeysARussianText) {
    std::string found;
    for (const ConditionLine& line : condition_lines()) {
        if (line.where == "notation") continue;
        for (const std::string& kept : line_literals(line.text).kept)
            if (std::any_of(kept.begin(), kept.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xd0 && static_cast<unsigned char>(c) <= 0xd3; }))
                found += "\n  " + line.where + ":" + std::to_string(line.line) + ": " + line.text;
    }
    EXPECT_TRUE(found.empty()) << "these lines that decide hold a Russian text in their key:" << found
                               << "\nput a sentence the line writes on a line of its own; name a text it compares"
                               << kNameIt;
}

// The notation rows are held as written, their sentences and labels included;
// a named text that they write or compare must stay as they spell it. These are
// the named texts the notation rows hold; a wording fix of one of them would
// part it from the rows, which go on writing and comparing the old text.
TEST(ComparedTexts, TheNotationRowsSpellTheirNamedTextsAsTheConstantsDo) {
    const std::vector<const char*> held = {
        // Sentences the notation rows write, which the last-line bonuses or the
        // programmer's second rule compare.
        profession_lines::kAccountant,
        profession_lines::kArmyOfficer,
        profession_lines::kArtistActor,
        profession_lines::kAstrologer,
        profession_lines::kAstrologyEsoterics,
        profession_lines::kBusinessman,
        profession_lines::kChemist,
        profession_lines::kCreativeProfessionSentence,
        profession_lines::kDancer,
        profession_lines::kDoctor,
        profession_lines::kEngineerMaster,
        profession_lines::kMedicineAndHealing,
        profession_lines::kMinister,
        profession_lines::kMinisterPresidentOrOfficial,
        profession_lines::kPathologist,
        profession_lines::kPharmacist,
        profession_lines::kProgrammer,
        profession_lines::kPsychologist,
        profession_lines::kScientist,
        profession_lines::kStylistHairdresser,
        profession_lines::kTalentedOrganiser,
        profession_lines::kTaxInspector,
        profession_lines::kTelevisionPresenter,
        profession_lines::kTrade,
        profession_lines::kTradeSales,
        profession_lines::kWelder,
        profession_lines::kWorkWithCreativityOrChildren,
        // Labels the notation rows compare.
        formula_labels::kIAndIIAndIX,
        formula_labels::kIAndIIAndIX_SportsTalent,
        formula_labels::kIAndIIIAndVII_WorkWithClients,
        formula_labels::kIAndXII,
        formula_labels::kIAndXII_Inspiration,
        formula_labels::kIIIPlusIV,
        formula_labels::kIIIPlusIVAndIXAndX_MentalWork,
        formula_labels::kIIIPlusIVPlusIXPlusXPlusXII_Doctor,
        formula_labels::kIIIPlusIX,
        formula_labels::kIIIPlusIX_CreativeSuccess,
        formula_labels::kIIIPlusVAndVII_Teacher,
        formula_labels::kIIIPlusVIII_BusinessQualities,
        formula_labels::kIIIPlusXII_FruitfulCreation,
        formula_labels::kIIIPlusXI_InventiveMind,
        formula_labels::kIIPlusIIIAndIX,
        formula_labels::kIIPlusIIIAndIX_Languages,
        formula_labels::kIIPlusXII_ArtTalent,
        formula_labels::kIMinusVIII,
        formula_labels::kIMinusVIII_Danger,
        formula_labels::kIPlusIX_TravelAndSuccess,
        formula_labels::kIPlusV,
        formula_labels::kIVMinusX,
        formula_labels::kVIIIPlusXII,
        formula_labels::kVIIIPlusXII_Healing,
        formula_labels::kVIPlusX,
        formula_labels::kVIPlusX_Leader,
    };
    const ReadingTexts t = reading_texts(SOURCE_DIR, headers());
    const NotationTexts n = notation_texts();
    std::set<std::string> found;
    for (const Places* p : {&n.written, &n.compared})
        for (const auto& [text, rows] : *p)
            if (t.named.count(text)) found.insert(text);
    std::set<std::string> expected(held.begin(), held.end());
    std::string missing, unlisted;
    for (const std::string& x : expected)
        if (!found.count(x)) missing += "\n  «" + x + "»";
    for (const std::string& x : found)
        if (!expected.count(x)) unlisted += "\n  " + t.named.at(x).front() + " «" + x + "»";
    EXPECT_TRUE(missing.empty()) << "no notation row holds these named texts any more; the rows keep their "
                                    "wording, so the constant must keep it too:"
                                 << missing;
    EXPECT_TRUE(unlisted.empty()) << "notation rows hold these named texts; list them here:" << unlisted;

    // And a text a notation row holds that a line of the reading code compares
    // as a literal must be named (the status codes are values).
    std::string literal;
    for (const Places* p : {&n.written, &n.compared})
        for (const auto& [text, rows] : *p)
            if (!kValues.count(text) && !t.named.count(text))
                if (const auto it = t.compared.find(text); it != t.compared.end())
                    literal += "\n  «" + text + "» held by " + rows.front() + ", compared at " + joined(it->second);
    EXPECT_TRUE(literal.empty()) << literal << kNameIt;
}

// The first significator chain is compared whole with three chains: each must
// stay the chain's heading and the natal point table's names, or its rule would
// never hold.
TEST(ComparedTexts, TheComparedChainsAreTheHeadingAndThePointNames) {
    const auto chain = [](int a, int b) {
        return std::string(kChainHeading) + std::string(chart_point_names[static_cast<std::size_t>(a)]) +
               std::string(chart_point_names[static_cast<std::size_t>(b)]);
    };
    EXPECT_EQ(kChainMercuryMars, chain(kMercury, kMars));
    EXPECT_EQ(kChainMercuryPluto, chain(kMercury, kPluto));
    EXPECT_EQ(kChainMercuryUranus, chain(kMercury, kUranus));
}

// --- The beginnings the profession rules compare ------------------------------------------

// The sentences of the program's own rows and routines that can be the last
// profession sentence, by the rule that writes them ("routine id").
Places profession_sentences() {
    Places out;
    for (const rules::ListedRow& r : rules::listing()) {
        const std::string row = r.routine + " " + r.id;
        if (r.to == &emit_profession_line)
            for (const std::string* t : {&r.text, &r.text_woman})
                if (!t->empty()) out[*t].push_back(row);
        if (r.to2 == &emit_profession_line) out[r.text2.empty() ? r.text : r.text2].push_back(row);
    }
    // The routines that write a sentence a beginning catches, outside any table.
    out[profession_lines::kOwnRise].push_back("career_standing lights.own_rise");
    out[profession_lines::kChainAstrologer].push_back("significator_chains astrologer");
    return out;
}

// A rule that compares the first characters of the last profession sentence
// (a stem of the last-line bonuses, the police count, the rise by one's own
// strength) decides by the wording of every sentence it catches: these are the
// rules whose sentences each one catches. A wording fix that changes one of
// these lists moves the ranking of the births whose last sentence it is: look
// at them (tools/corpus_review.py), then bring the list up to date. (The
// notation rows are held as written; the stems catch their sentences too.)
TEST(ComparedTexts, EachComparedBeginningCatchesTheSentencesItIsKnownToCatch) {
    // clang-format off
    const std::map<std::string, std::vector<std::string>> known = {
        {"Bозвысится до вел", {"career_standing lights.own_rise"}},
        {"Mир искусства", {"profession_rules_muses_and_stage A4.1", "profession_supplementary_rules Aq6"}},
        {"Mодельер", {"profession_rules_crafts_and_dance 5.3"}},
        {"Mузыкa", {"profession_rules_muses_and_stage A4.2"}},
        {"Астролог", {"profession_last_resort_rules D6", "profession_rules_land_and_sciences A5", "profession_rules_under_mercury B1", "significator_chains astrologer"}},
        {"Бизнес", {"house_formulas_of_house_ii R29", "house_formulas_of_houses_iv_v R9", "profession_fallback_for_planet_pass Me8", "profession_fallback_for_planet_pass Su3", "profession_rules_two_pass B5", "profession_supplementary_rules Aq1b.1", "profession_supplementary_rules Aq2", "profession_supplementary_rules Aq2b", "profession_supplementary_rules Aq2c", "profession_supplementary_rules G3", "profession_supplementary_rules P3"}},
        {"Будучи пр", {"profession_supplementary_rules Sc3"}},
        {"Естественные науки", {"profession_rules_land_and_sciences A7"}},
        {"Компь", {"profession_last_resort_rules D7"}},
        {"Меди", {"house_pair_labels_viii_to_xii R9", "profession_fallback_for_planet_pass J4", "profession_fallback_for_planet_pass Ma7", "profession_fallback_for_planet_pass Ma8", "profession_fallback_for_planet_pass Me1", "profession_fallback_for_planet_pass Me3", "profession_fallback_for_planet_pass Sa6", "profession_rules_arts_mars_office_technique F16", "profession_rules_management_trade_intellect D11", "profession_rules_mercury_lord_of_action C12"}},
        {"Налог", {"house_pair_labels_viii_to_xii R1"}},
        {"Налоговый", {"house_pair_labels_viii_to_xii R1"}},
        {"Парик", {"profession_fallback_for_planet_pass V5", "profession_supplementary_rules Lb3"}},
        {"Писатель", {"house_formulas_of_house_ii R43"}},
        {"Президент", {"profession_fallback_for_planet_pass P1"}},
        {"Программ", {"profession_rules_esoterics_and_programmer B1", "profession_rules_esoterics_and_programmer B2.1"}},
        {"Продавец", {"house_formulas_of_houses_iv_v R2", "profession_rules_management_trade_intellect C14", "profession_rules_management_trade_intellect C16", "profession_rules_management_trade_intellect C4"}},
        {"Силовик", {"profession_fallback_for_planet_pass Ma6", "profession_fallback_for_planet_pass Ma9", "profession_fallback_for_planet_pass Su1", "profession_fallback_for_planet_pass Su2", "profession_rules_two_pass B8"}},
        {"Служащий", {"profession_rules_trade_law_and_leader 2.4.6"}},
        {"Фарм", {"profession_supplementary_rules T1"}},
        {"Филол", {"profession_supplementary_rules V3"}},
        {"Целитель", {"profession_fallback_for_planet_pass P2"}},
    };
    // clang-format on
    std::vector<std::string> stems = bonus_keys().stems;
    stems.push_back(profession_lines::kOwnRiseStem);
    std::map<std::string, std::vector<std::string>> caught;
    const Places sentences = profession_sentences();
    for (const std::string& stem : stems) {
        std::vector<std::string>& rows = caught[stem];
        for (const auto& [text, writers] : sentences)
            if (text::left_chars(text, text::char_count(stem)) == stem) rows.insert(rows.end(), writers.begin(), writers.end());
        std::sort(rows.begin(), rows.end());
    }
    std::string differ;
    for (const auto& [stem, rows] : caught) {
        const auto it = known.find(stem);
        const std::vector<std::string> was = it == known.end() ? std::vector<std::string>{} : it->second;
        if (rows == was) continue;
        differ += "\n  {\"" + stem + "\", {";
        for (const std::string& r : rows) differ += "\"" + r + "\", ";
        differ += "}},";
    }
    for (const auto& [stem, rows] : known)
        if (!caught.count(stem)) differ += "\n  {\"" + stem + "\", ...}: no rule compares this beginning any more";
    EXPECT_TRUE(differ.empty()) << "these beginnings now catch other sentences than they did:" << differ;
}

}  // namespace
