#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "natal/status/status_life.h"
#include "natal/status/status_engine_fixture.h"

namespace {

using StatusLife = StatusEngineTest;

TEST_F(StatusLife, LifeScoresByTheStateWords) {
    const struct {
        const char* all;       // state of every body
        const char* nodes[2];  // states of the north and south node
        double marriage, troubles, wealth, poverty;
    } cases[] = {
        {"DOB", {"DOB", "DOB"}, 8, 0, 1, 0},
        {"POR", {"POR", "POR"}, 0, 19, 0, 1},
        // Both nodes afflicted count once; either one alone counts the same.
        {"DOB", {"POR", "POR"}, 8, 3, 1, 0},
        {"DOB", {"DOB", "POR"}, 8, 3, 1, 0},
        // A state that is neither word counts as "otherwise": not well placed and
        // not afflicted (Mars then helps the marriage).
        {"", {"", ""}, 1, 8, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.all << " " << c.nodes[0] << " " << c.nodes[1]);
        // A new session for each row keeps the scores of one row out of the next.
        Session fresh{platform, folder.path()};
        for (int k = 1; k <= 16; ++k) fresh.planet_state[k] = c.all;
        // Slots 12 and 13 are the nodes. They must be set after the loop, which has just given
        // them the common state.
        fresh.planet_state[12] = c.nodes[0];
        fresh.planet_state[13] = c.nodes[1];
        life_scores_by_state(fresh);
        const NatalStatusState& n = fresh.natal;
        EXPECT_DOUBLE_EQ(n.life_score_marriage, c.marriage);
        EXPECT_DOUBLE_EQ(n.life_score_marriage_troubles, c.troubles);
        EXPECT_DOUBLE_EQ(n.life_score_wealth, c.wealth);
        EXPECT_DOUBLE_EQ(n.life_score_poverty, c.poverty);
    }
}

TEST_F(StatusLife, AspectListFileHoldsEveryPairOfBodiesOfTheLastRun) {
    set_separation(1, 2, 123.5);
    set_separation(1, 3, 0.25);
    set_separation(15, 16, 180);
    // Leftover text shows that the file is replaced: if the run appended to it, the count below
    // would be 121 lines.
    folder.write("www.txt", "old content that must go\r\n");
    write_aspect_list_file(s);
    const std::string www = file("www.txt");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < www.size();) {
        const auto end = www.find("\r\n", at);
        // Stops at a line without its CRLF. Going on would wrap npos + 2 round to 1, and the loop
        // would never end.
        ASSERT_NE(end, std::string::npos);
        lines.push_back(www.substr(at, end - at));
        at = end + 2;
    }
    // 16 bodies make 16 * 15 / 2 = 120 pairs, lower body first: 1-2, 1-3 and so on up to 15-16 at
    // index 119. It is an ASSERT because the checks below index the vector.
    ASSERT_EQ(lines.size(), 120u);
    EXPECT_EQ(lines[0], "\"Солнце   \",\"Луна       \",123.5");
    EXPECT_EQ(lines[1], "\"Солнце   \",\"Меркурий\",0.25");
    // Pair 1-4 was given no separation and still has its line, with 0.
    EXPECT_EQ(lines[2], "\"Солнце   \",\"Венера    \",0");
    EXPECT_EQ(lines[119], "\"Лилит     \",\"Прозерпина \",180");
    // Written in Windows-1251.
    EXPECT_EQ(folder.bytes("www.txt").substr(0, 3), "\"\xD1\xEE");
}

TEST_F(StatusLife, CharacterSentencesByTheDominantAspectKind) {
    struct Totals {
        double conj, opp, trine, square, sextile, semi;
    };
    // Rows that write a file are followed by near misses that change one input. A leading total
    // must be strictly greater, so 3 conjunctions against 3 trines write nothing. The side
    // conditions are strict too: Jupiter passes at 81 and fails at 80, the karmic Sun passes at -5
    // and fails at -4, Neptune passes at 66 and fails at 65. The first row meets the side
    // conditions of sextiles, squares and trines, but its totals are all 0, so none leads.
    const struct {
        const char* name;
        Totals t;
        double supporting, afflicting;
        const char *mars, *venus;
        double jupiter, saturn, neptune, karmic_sun, earth, fire;
        // Chapter files the row must produce; the others in all_files must be absent.
        std::vector<std::string> files;
    } cases[] = {
        {"no aspects", {0, 0, 0, 0, 0, 0}, 0, 0, "DOB", "DOB", 90, 0, 90, -9, 2, 1, {}},
        {"conjunctions lead", {3, 1, 1, 1, 1, 1}, 10, 5, "", "", 0, 0, 0, 0, 0, 0, {"1.doc"}},
        {"conjunctions tie", {3, 1, 3, 1, 1, 1}, 10, 5, "", "", 0, 0, 0, 0, 0, 0, {}},
        {"support not above", {3, 1, 1, 1, 1, 1}, 5, 5, "", "", 0, 0, 0, 0, 0, 0, {}},
        {"sextiles lead", {1, 0, 1, 1, 4, 0}, 0, 0, "DOB", "", 5, 4, 0, 0, 0, 0, {"3.doc"}},
        {"sextiles, Mars afflicted", {1, 0, 1, 1, 4, 0}, 0, 0, "POR", "", 5, 4, 0, 0, 0, 0, {}},
        {"sextiles, Jupiter not above Saturn", {1, 0, 1, 1, 4, 0}, 0, 0, "DOB", "", 4, 4, 0, 0, 0, 0, {}},
        {"squares lead", {0, 1, 1, 4, 0, 0}, 0, 0, "", "", 81, 0, 0, -5, 2, 1, {"10.doc"}},
        {"squares, Jupiter at 80", {0, 1, 1, 4, 0, 0}, 0, 0, "", "", 80, 0, 0, -5, 2, 1, {}},
        {"squares, karmic Sun at -4", {0, 1, 1, 4, 0, 0}, 0, 0, "", "", 81, 0, 0, -4, 2, 1, {}},
        {"squares, earth equals fire", {0, 1, 1, 4, 0, 0}, 0, 0, "", "", 81, 0, 0, -5, 1, 1, {}},
        // Trines need not lead the sextiles or the conjunctions.
        {"trines", {4, 1, 3, 0, 5, 2}, 0, 0, "", "DOB", 0, 0, 66, 0, 0, 0, {"5.doc"}},
        {"trines, Neptune at 65", {4, 1, 3, 0, 5, 2}, 0, 0, "", "DOB", 0, 0, 65, 0, 0, 0, {}},
        {"trines tie the semi-sextiles", {4, 1, 3, 0, 5, 3}, 0, 0, "", "DOB", 0, 0, 66, 0, 0, 0, {}},
        {"conjunctions and trines", {5, 0, 3, 0, 1, 0}, 9, 1, "", "DOB", 0, 0, 66, 0, 0, 0, {"1.doc", "5.doc"}},
    };
    const std::string all_files[] = {"1.doc", "3.doc", "5.doc", "10.doc"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each row, since a file left by an earlier row would pass for this row's
        // output.
        TempFolder own;
        Session fresh{platform, own.path()};
        StandingRun fresh_run{fresh, own};
        NatalStatusState& n = fresh.natal;
        n.conjunction_total = c.t.conj;
        n.opposition_total = c.t.opp;
        n.trine_total = c.t.trine;
        n.square_total = c.t.square;
        n.sextile_total = c.t.sextile;
        n.semisextile_total = c.t.semi;
        n.supporting_total = c.supporting;
        n.afflicting_total = c.afflicting;
        fresh.planet_state[5] = c.mars;
        fresh.planet_state[4] = c.venus;
        fresh.aphetic_status[6] = c.jupiter;
        fresh.aphetic_status[7] = c.saturn;
        fresh.aphetic_status[9] = c.neptune;
        fresh.karmic_status[1] = c.karmic_sun;
        fresh.natal.element_earth_weight = c.earth;
        fresh.natal.element_fire_weight = c.fire;
        character_sentences(fresh);
        // The checks below look at the folder itself, so the report lines have to be flushed to
        // disk first.
        flush_report_files(fresh);
        for (const std::string& f : all_files) {
            const bool expected = std::find(c.files.begin(), c.files.end(), f) != c.files.end();
            EXPECT_EQ(own.exists(f), expected) << f;
            if (expected) {
                const std::string text = text::from_cp1251(own.bytes(f));
                // The first CRLF must also be the last two characters, which rules out a second
                // line, a missing line end and an empty file.
                EXPECT_EQ(text.find("\r\n"), text.size() - 2) << f << ": one line";
            }
        }
    }
}

TEST_F(StatusLife, ConjunctionSentenceGoesToTheFirstHouseChapter) {
    // With the other totals at 0, 2 conjunctions lead, and support of 1 exceeds affliction of 0.
    ns.conjunction_total = 2;
    ns.supporting_total = 1;
    character_sentences(s);
    EXPECT_EQ(file("1.doc"), "Сильная, деятельная, знающая себя личность.\r\n");
    // The session keeps the sentence without the line end that the file gets.
    EXPECT_EQ(s.current_text.str(), "Сильная, деятельная, знающая себя личность.");
}

}  // namespace
