// The corpus of births held against its reference (corpus.h says what is kept):
// which rules acted for each birth, its chart and its profession ranking.
//
// The corpus is picked by what its births decide in the reading code
// (tools/corpus_pick.py): every condition the pool of draws takes both ways,
// taken both ways, every bound it meets from both sides, met so. That takes
// thousands of births, more than a test run can afford on every run; so
//   * the births marked so in chosen.txt are checked at every run, their lines
//     kept whole (Kept/...);
//   * the births whose runs decide the conditions of a source line or a
//     profession table's row are checked when that line or row no longer stands
//     as it was (ChangedLines/..., in shards): what a change can move;
//   * every birth is checked by the whole corpus (Exhaustive/..., labelled
//     "exhaustive" for ctest), which runs once, in the sanitized pass
//     (scripts/sanitized-tests.sh), as the typed values of tests_mainwin do;
//     the everyday `ctest -LE exhaustive` leaves it out.
// CorpusFresh fails when the corpus no longer fits the code: a pick anew is due.
//
// A birth whose lines differ fails with the birth as it is typed into the
// program and, for each line of rules kept whole, the rows gained and lost. When
// the change is meant, rewrite the reference with
//     build/tests_corpus --rewrite
// (never done by the tests themselves), read what moved with
// tools/corpus_review.py and name it in the closing note of the change.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "corpus/corpus.h"
#include "support/temp_folder.h"

namespace {

// The births run in groups: one test case a group, so that ctest and the
// sanitized shards spread them over the cores without starting the program
// (and reading the reference) once a birth. The births of every run go in
// two groups, the whole corpus in groups of 64.
constexpr std::size_t kKeptGroups = 2;
constexpr std::size_t kGroupSize = 64;

struct Group {
    std::vector<int> births;  // indexes into corpus_births()
};

// A birth as a test's name holds it: "Draw185", "Picked2".
std::string birth_name(int number) {
    return number > 0 ? "Draw" + std::to_string(number) : "Picked" + std::to_string(-number);
}

void PrintTo(const Group& g, std::ostream* os) {
    const std::vector<CorpusBirth>& births = corpus_births();
    *os << "births " << births[static_cast<std::size_t>(g.births.front())].number << " to "
        << births[static_cast<std::size_t>(g.births.back())].number;
}

std::vector<Group> groups(bool always_only) {
    const std::vector<CorpusBirth>& births = corpus_births();
    std::vector<int> chosen;
    for (int i = 0; i < static_cast<int>(births.size()); ++i)
        if (!always_only || births[static_cast<std::size_t>(i)].always) chosen.push_back(i);
    const std::size_t size = always_only ? (chosen.size() + kKeptGroups - 1) / kKeptGroups : kGroupSize;
    std::vector<Group> out;
    for (const int i : chosen) {
        if (out.empty() || out.back().births.size() == size) out.emplace_back();
        out.back().births.push_back(i);
    }
    return out;
}

std::string group_name(const ::testing::TestParamInfo<Group>& info) {
    const std::vector<CorpusBirth>& births = corpus_births();
    return birth_name(births[static_cast<std::size_t>(info.param.births.front())].number) + "To" +
           birth_name(births[static_cast<std::size_t>(info.param.births.back())].number);
}

// Records the births on one session and holds each against its kept lines.
void check_births(const std::vector<int>& indexes) {
    std::set<int> numbers;
    for (const int i : indexes) numbers.insert(corpus_births()[static_cast<std::size_t>(i)].number);
    const BirthLines kept = read_reference(numbers);
    BirthRecorder recorder;
    for (const int i : indexes) {
        const CorpusBirth& b = corpus_births()[static_cast<std::size_t>(i)];
        const BirthLines was = lines_of_birth(kept, b.number), now = recorder.record(b);
        ASSERT_FALSE(was.empty()) << "birth " << b.number << " has no lines in the reference: rewrite it";
        const std::string difference = lines_difference(was, now);
        if (!difference.empty()) ADD_FAILURE() << typed_form(b) << "\n"
                                               << difference;
    }
}

// The kept lines and the lines of deciders.txt are named by this hash, which
// the picking tool computes as well (tools/corpus_pick_test.py holds its side):
// 64-bit FNV-1a; the reference keeps a line as its first 32 bits.
TEST(CorpusHash, IsFnv1aOfTheBytes) {
    EXPECT_EQ(text_hash(""), "cbf29ce484222325");
    EXPECT_EQ(text_hash("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(kept_hash("a"), "#af63dc4c");
    EXPECT_TRUE(is_kept_hash("#af63dc4c"));
    for (const char* whole : {"#af63dc4", "#af63dc4c8", "#AF63DC4C", "natal_square_texts:^"})
        EXPECT_FALSE(is_kept_hash(whole)) << whole;
}

class Corpus : public ::testing::TestWithParam<Group> {};

TEST_P(Corpus, EveryBirthGetsTheKeptRulesChartAndRanking) { check_births(GetParam().births); }

INSTANTIATE_TEST_SUITE_P(Kept, Corpus, ::testing::ValuesIn(groups(true)), group_name);
INSTANTIATE_TEST_SUITE_P(Exhaustive, Corpus, ::testing::ValuesIn(groups(false)), group_name);

// --- What a change reaches ----------------------------------------------------------

// The births of the lines a change reaches run in this many shards, each a
// ctest case far inside the processor-time limit; a change that reaches more
// births than this, or leaves more lines that deciders.txt no longer finds,
// asks for a pick anew instead (CorpusFresh).
constexpr int kChangedLinesShards = 2;
constexpr std::size_t kMostChangedBirths = 1500;
constexpr int kMostGoneLines = 40;


const char* const kPickAnew =
    "pick the corpus anew: tools/corpus_pick.py --write, then build/tests_corpus --rewrite and "
    "tools/corpus_review.py (tests/corpus/README.md, step 5)";

// How the corpus stands to the code: a change that leaves it behind fails here
// with the lines and the command that picks it anew.
TEST(CorpusFresh, TheDecidersFitTheCode) {
    const CorpusChanges c = corpus_changes(true);
    std::string unknown;
    for (const ConditionLine& line : c.unknown)
        unknown += "\n  " + line.where + (line.line ? ":" + std::to_string(line.line) : "") + ": " + line.text;
    EXPECT_TRUE(c.unknown.empty()) << c.unknown.size()
                                   << " lines hold a comparison or a branch that no birth of the corpus is known to "
                                      "decide (changed or added since the pick):"
                                   << unknown << "\n"
                                   << kPickAnew;
    std::string gone;
    for (const auto& [where, count] : c.gone) gone += "\n  " + where + ": " + std::to_string(count);
    EXPECT_LE(c.gone_lines, kMostGoneLines)
        << "deciders.txt.xz keeps births for " << c.gone_lines << " lines that no longer stand:" << gone << "\n"
        << kPickAnew;
    EXPECT_LE(c.births.size(), kMostChangedBirths)
        << "the lines that no longer stand reach " << c.births.size() << " births, more than a run checks\n"
        << kPickAnew;
}

class ChangedLines : public ::testing::TestWithParam<int> {};

// A line of the reading code (or a condition of a profession table) that no
// longer stands as the reference knew it: the births that decide its
// conditions get their kept lines, so that a changed bound or comparison is
// caught where a birth meets it.
TEST_P(ChangedLines, TheirBirthsGetTheirKeptLines) {
    const std::vector<int> numbers = corpus_changes(false).births;
    if (numbers.size() > kMostChangedBirths) GTEST_SKIP() << "too many births: CorpusFresh asks for a pick anew";
    const std::size_t shard = static_cast<std::size_t>(GetParam());
    const std::size_t first = numbers.size() * shard / kChangedLinesShards,
                      last = numbers.size() * (shard + 1) / kChangedLinesShards;
    if (first == last) GTEST_SKIP() << "no birth in this shard";
    std::vector<int> indexes;
    for (std::size_t k = first; k < last; ++k) {
        const CorpusBirth* b = corpus_birth(numbers[k]);
        ASSERT_NE(b, nullptr) << "deciders.txt.xz names birth " << numbers[k] << ", which the corpus lacks";
        indexes.push_back(static_cast<int>(b - corpus_births().data()));
    }
    check_births(indexes);
}

INSTANTIATE_TEST_SUITE_P(Shards, ChangedLines, ::testing::Range(0, kChangedLinesShards),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Shard" + std::to_string(info.param + 1) + "Of" +
                                    std::to_string(kChangedLinesShards);
                         });

// A line holds a condition as the layout writes one: the tests above find the
// lines a change reaches by it.
TEST(ConditionLines, AreTheLinesWithAComparisonOrABranch) {
    const std::pair<const char*, bool> cases[] = {
        {"    if (x) return;", true},
        {"    } else if (a) {", true},
        {"    while (n) --n;", true},
        {"    return a < b;", true},
        {"    return lo >= 0 && hi <= 20;", true},
        {"    const bool t = s.x == 4 ||", true},
        {"        signweight(c, 3) >", true},  // an operator that ends its line
        {"               != kNone;", true},    // and one that starts it
        {"    std::vector<int> v;", false},
        {"    std::cout << x >> y;", false},
        {"    p->next = nullptr;", false},
        {"    auto c = a <=> b;", false},
        {"    notify(\"x < y\");", false},  // in a string
        {"    f(); // when a < b", false},  // in a comment
        {"    // if (x) return;", false},
        {"#if VERSION > 2", false},
        {"    verify (x);", false},
    };
    for (const auto& [line, holds] : cases) EXPECT_EQ(is_condition_line(line), holds) << line;
}

// A line of the reading code is known by its key: what it decides. A change
// of a sentence it writes, a comment or the layout keeps the key, so that a
// wording fix needs no pick; a change of a bound, a compared string or a row's
// place among the rows gives another.
TEST(LineKey, KeepsWhatTheLineDecidesAndNotWhatItWrites) {
    const char* const row =
        "        {.id = \"2\", .inside = \"1\", .when = [](X x) { return x.NK(kMercury) < 0 && x.SS(kSun) == \"POR\"; }, "
        ".to = rect, .text = \"кашель, лихорадка.\"},";
    const std::string key = line_key(row);
    const std::pair<const char*, bool> cases[] = {
        // the same key
        {"        {.id = \"2\", .inside = \"1\", .when = [](X x) { return x.NK(kMercury) < 0 && x.SS(kSun) == \"POR\"; }, "
         ".to = rect, .text = \"кашель, перемежающаяся лихорадка.\"},",
         true},
        {"    {.id = \"2\",.inside = \"1\", .when = [](X x) { return x.NK(kMercury) < 0 && x.SS(kSun) == \"POR\"; }, "
         ".to = rect, .text = \"\"},  // once a longer text",
         true},
        {"        {.id = \"2\", .inside = \"1\", .when = [](X x) { return x.NK(kMercury) < 0 && x.SS(kSun) == \"POR\"; }, "
         ".to = rect, .text = \"кашель, \" \"лихорадка.\"},",
         true},
        // another key
        {"        {.id = \"2\", .inside = \"1\", .when = [](X x) { return x.NK(kMercury) < 1 && x.SS(kSun) == \"POR\"; }, "
         ".to = rect, .text = \"кашель, лихорадка.\"},",
         false},
        {"        {.id = \"2\", .inside = \"1\", .when = [](X x) { return x.NK(kMercury) < 0 && x.SS(kSun) == \"DOB\"; }, "
         ".to = rect, .text = \"кашель, лихорадка.\"},",
         false},
        {"        {.id = \"2\", .inside = \"3\", .when = [](X x) { return x.NK(kMercury) < 0 && x.SS(kSun) == \"POR\"; }, "
         ".to = rect, .text = \"кашель, лихорадка.\"},",
         false},
        {"        {.id = \"2\", .inside = \"1\", .when = [](X x) { return x.NK(kMercury) < 0 && x.SS(kSun) == \"POR\"; }, "
         ".to = rect_a, .text = \"кашель, лихорадка.\"},",
         false},
    };
    for (const auto& [line, same] : cases) EXPECT_EQ(line_key(line) == key, same) << line;

    // Every text field; a string compared with a text field's value is no text.
    const std::pair<const char*, const char*> texts[] = {
        {"    {.value = 2, .heading = \"  ЛУНА\", .heading_alt = \"ЛУНА\", .enter = [](C c) { return c.n > 2; }},",
         "    {.value = 2, .heading = \"  СОЛНЦЕ\", .heading_alt = \"\", .enter = [](C c) { return c.n > 2; }},"},
        {"    {.point = kSun, .solar_heading = \"А\", .when = [](C c) { return c.n > 2; }},",
         "    {.point = kSun, .solar_heading = \"Б\", .when = [](C c) { return c.n > 2; }},"},
        {"    .to = d, .text = \"Он.\", .text_woman = \"Она.\", .text2 = \"Они.\", .when = [](C c) { return c.n > 2; }},",
         "    .to = d, .text = \"Он!\", .text_woman = \"Она!\", .text2 = \"Они!\", .when = [](C c) { return c.n > 2; }},"},
        {"    if (x > 2) s.current_text = \"Моряк.\";", "    if (x > 2) s.current_text = \"Моряк или рыбак.\";"},
    };
    for (const auto& [before, after] : texts) EXPECT_EQ(line_key(before), line_key(after)) << after;
    EXPECT_NE(line_key("    if (s.current_text == \"Моряк.\") n = 1;"), line_key("    if (s.current_text == \"Рыбак.\") n = 1;"));
    EXPECT_NE(line_key("    return c.text() != \"а\";"), line_key("    return c.text() != \"б\";"));
}

// What the sources say to a small deciders.txt: the lines it keeps that are
// gone, with their births, and the condition lines it does not know; a row
// whose text alone changed is neither.
TEST(ConditionLines, ChangesAreFoundAgainstTheDeciders) {
    TempFolder root;
    const std::string folder = root.path().string() + "/src/natal";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/a.cpp") << "int f(int x) {\n"
                                        "    if (x > 8) return 1;\n"  // changed: was x > 7
                                        "    return x == 2;\n"        // kept
                                        "}\n"
                                        // its text changed
                                        "{.id = \"4\", .when = [](X x) { return x < 3; }, .text = \"Новый текст.\"},\n";
    const auto hash = [](const char* line) { return text_hash(line); };
    const std::string deciders =
        "# a comment\n"
        "src/natal/a.cpp\t" +
        hash("if(x>7)return1;") +
        "\t5,-2\n"
        "src/natal/a.cpp\t" +
        hash("returnx==2;") +
        "\t9\n"
        "src/natal/gone.cpp\t" +
        hash("returny<3;") +
        "\t-\n"
        "src/natal/a.cpp\t" +
        line_key("{.id = \"4\", .when = [](X x) { return x < 3; }, .text = \"Старый текст.\"},") +
        "\t7\n"
        "notation\t" +
        hash("P(3)<2") +
        "\t11,5\n"
        "notation\t" +
        hash("P(4)<1") + "\t12\n";
    const CorpusChanges c = corpus_changes_in(deciders, root.path().string(), {"P(3) < 2", "P(4) > 1"}, true);
    EXPECT_EQ(c.births, (std::vector<int>{-2, 5, 12}));
    EXPECT_EQ(c.gone, (std::map<std::string, int>{{"notation", 1}, {"src/natal/a.cpp", 1}, {"src/natal/gone.cpp", 1}}));
    EXPECT_EQ(c.gone_lines, 3);
    std::vector<std::string> unknown;
    for (const ConditionLine& line : c.unknown) unknown.push_back(line.where + ":" + std::to_string(line.line));
    EXPECT_EQ(unknown, (std::vector<std::string>{"src/natal/a.cpp:2", "notation:0"}));
}

// What tools/corpus_review.py prints for a birth: nothing where its lines are
// as they were; else the birth as typed and what moved, in words.
TEST(CorpusReview, SaysInWordsWhatABirthsLinesGainedAndLost) {
    const CorpusBirth& b = corpus_births().front();
    BirthRecorder recorder;
    const std::string lines = kept_text(b, recorder, true);
    EXPECT_EQ(review_births(lines), "");

    // Before the change the natal line had a row more and the chart another sign.
    const std::string n = std::to_string(b.number);
    std::string before;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(n + " natal: ")) line += " gone_table:x1";
        if (line.starts_with(n + " chart: ")) line = n + " chart: asc=13";
        before += line + "\n";
    }
    const std::string review = review_births(before);
    EXPECT_TRUE(review.starts_with(typed_form(b) + "\n")) << review;
    EXPECT_NE(review.find("  " + n + " natal:\n    lost   gone_table:x1\n"), std::string::npos) << review;
    EXPECT_NE(review.find("  " + n + " chart\n    kept: asc=13\n    now:  asc="), std::string::npos) << review;
    EXPECT_EQ(review.find(" vedic"), std::string::npos) << review;
}

// What the births checked at every run claim to reach, read from their kept
// lines (which the tests above hold to the runs): a corpus whose births no
// longer reach every kind of chart fails here, before its gaps hide faults.
TEST(CorpusReach, TheBirthsReachEveryKindOfChart) {
    std::set<int> always;
    for (const CorpusBirth& c : corpus_births())
        if (c.always) always.insert(c.number);
    const BirthLines kept = read_reference(always);
    std::set<std::string> sexes, accuracies, ascendants, lagnas, houses, signs, states;
    int earliest = 9999, latest = 0, southernmost = 0, northernmost = 0, nearest_equator = 90;
    for (const CorpusBirth& c : corpus_births()) {
        if (!c.always) continue;  // the others keep their chart as a hash
        const BirthData& b = c.typed;
        sexes.insert(b.female ? "female" : "male");
        accuracies.insert(c.accuracy_option + (b.hour.empty() ? " empty" : ""));
        earliest = std::min(earliest, std::stoi(b.year));
        latest = std::max(latest, std::stoi(b.year));
        const int latitude = std::stoi(b.latitude_degrees);
        southernmost = std::min(southernmost, latitude);
        northernmost = std::max(northernmost, latitude);
        nearest_equator = std::min(nearest_equator, std::abs(latitude));

        std::istringstream chart(kept.at(std::to_string(c.number) + " chart"));
        for (std::string item; chart >> item;) {
            const std::string name = item.substr(0, item.find('=')), value = item.substr(item.find('=') + 1);
            if (name == "asc") {
                if (value != "-") ascendants.insert(value);
            } else if (name == "lagna") {
                lagnas.insert(value);
            } else {
                // sign.house.whole-sign-house.state.status
                std::array<std::string, 5> f;
                std::istringstream fields(value);
                for (std::string& x : f) std::getline(fields, x, '.');
                signs.insert(name + " in sign " + f[0]);
                if (f[1] != "-") houses.insert(name + " in house " + f[1]);
                houses.insert(name + " in whole-sign house " + f[2]);
                states.insert(name + " " + f[3]);
                states.insert(name + " " + f[4]);
            }
        }
    }
    EXPECT_EQ(sexes.size(), 2u);
    EXPECT_EQ(accuracies, (std::set<std::string>{"Option7", "Option8", "Option17", "Option9", "Option9 empty"}));
    EXPECT_LE(earliest, 1905);
    EXPECT_GE(latest, 2025);
    EXPECT_LE(southernmost, -62);
    EXPECT_GE(northernmost, 63);  // the equal houses above 62 degrees north
    EXPECT_EQ(nearest_equator, 0);
    EXPECT_EQ(ascendants.size(), 12u);
    EXPECT_EQ(lagnas.size(), 12u);
    // Every planet in every house, by the cusps and by whole signs; the Sun to
    // Saturn in every sign, each with either state and as benefic and malefic in
    // the Vedic status; the Moon to Saturn also combust and malefic ("PAG-",
    // which the Sun, never combust, cannot take).
    const char* const planets[] = {"Su", "Mo", "Me", "Ve", "Ma", "Ju", "Sa", "Ur", "Ne", "Pl"};
    for (const char* p : planets)
        for (int h = 1; h <= 12; ++h) {
            EXPECT_TRUE(houses.count(std::string(p) + " in house " + std::to_string(h))) << p << " in house " << h;
            EXPECT_TRUE(houses.count(std::string(p) + " in whole-sign house " + std::to_string(h)))
                << p << " in whole-sign house " << h;
        }
    for (int k = 0; k < 7; ++k) {
        const std::string p = planets[k];
        for (int sign = 1; sign <= 12; ++sign)
            EXPECT_TRUE(signs.count(p + " in sign " + std::to_string(sign))) << p << " in sign " << sign;
        for (const char* word : {"DOB", "POR", "BL"}) EXPECT_TRUE(states.count(p + " " + word)) << p << " " << word;
        EXPECT_TRUE(states.count(p + " PAG") || states.count(p + " PAG-")) << p << " PAG";
    }
    for (const char* p : {"Mo", "Me", "Ve", "Ma", "Ju", "Sa"}) EXPECT_TRUE(states.count(std::string(p) + " PAG-")) << p;
}

}  // namespace
