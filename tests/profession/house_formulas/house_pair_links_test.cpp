/*
 * Pins down the orb lookup and the house-pair link scorers, which turn the separation of two
 * planets into a score and a contact count. The tests work at three levels: the orb table alone,
 * one scorer called by name, and the whole pass over the significator lists. Scorers read
 * separations, planet states and receptions from the session and write to two arrays indexed by
 * 100 times the first house plus the second, so IV-XII lands in cell 412. Several meetings of one
 * house pair add up in its cell, so the state is replaced before a new measurement.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "natal/status/status_state.h"
#include "profession/house_formulas/house_pair_links.h"
#include "support/scripted_platform.h"

namespace {

// Planet 1 picks the row and the partner the column, and the table is not symmetric: planet 1 with
// partner 8 gets 7.5, while planet 8 with partner 1 falls in the last row and gets 3. Swapping the
// arguments can therefore change whether an aspect counts.
TEST(AspectOrb, WholeTableOfThePartnersByPlanetOne) {
    // Columns: partner 0..20 (11..14 and 16..20 share their column).
    const double kRows[8][21] = {
        {15, 15, 13.5, 11, 11.5, 11.25, 12, 12, 7.5, 7.5, 10.75, 15, 15, 15, 15, 3, 15, 15, 15, 15, 15},
        {12, 12, 12, 9.5, 9, 9.75, 10.5, 10.5, 6, 6, 6, 6, 6, 6, 6, 3, 6, 6, 6, 6, 6},
        {7, 7, 7, 7, 7.5, 7.25, 8, 8, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5},
        {8, 8, 8, 8, 8, 7.75, 8.5, 8.5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
        {7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 8.25, 8.25, 4.75, 4.75, 4.75, 7.5, 7.5, 7.5, 7.5, 4.75, 7.5, 7.5, 7.5, 7.5, 7.5},
        {9, 9, 9, 9, 9, 9, 9, 9, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5},
        {9, 9, 9, 9, 9, 9, 9, 9, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5},
        {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    };
    for (int row = 0; row < 8; ++row) {
        for (int partner = 0; partner <= 20; ++partner) {
            // Rows 0 to 6 stand for planets 1 to 7. Row 7 is shared by the values above 7 and is
            // sampled here with 8 + 7 = 15.
            const double planet1 = row < 7 ? row + 1 : 8 + row;  // above 7: 15
            SCOPED_TRACE("planet 1 " + std::to_string(planet1) + ", partner " + std::to_string(partner));
            EXPECT_EQ(aspect_orb_for_planet_pair(planet1, partner), kRows[row][partner]);
        }
    }
    EXPECT_EQ(aspect_orb_for_planet_pair(7.5, 1), 3);  // a fraction above 7 is "above 7"
}

// Below 7 the first planet has to match a row number exactly: 2.5 is not rounded to a neighbour
// and 6.9 is not taken as 7. The result is then nullopt, which a caller can tell apart from an orb
// of 0.
TEST(AspectOrb, NoRowGivesNoOrb) {
    for (double planet1 : {0.0, 2.5, -1.0, 6.9}) EXPECT_EQ(aspect_orb_for_planet_pair(planet1, 2), std::nullopt);
}

// A session with a few planets, their separations and states.
class LinkScorers : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};

    // Fills the cell for this order of the points and no other, so callers pass the lower planet
    // first.
    void sep(int a, int b, double degrees) { s.natal.separation_matrix[point_pair_cell(a, b)] = degrees; }
    double score(int cell) const { return s.profession.house_pair_score[static_cast<std::size_t>(cell)]; }
    double contacts(int cell) const { return s.profession.house_pair_contacts[static_cast<std::size_t>(cell)]; }
    // One call of a scorer with planet 2 in slot 1 of house j's list.
    void call(const char* scorer, int j, double planet1, double planet2) {
        // Planet 2 reaches the scorer through the list, while planet 1 is handed over directly, so
        // the first house's list need not be filled. The final argument names the slot to read.
        s.profession.house_significator_lists[static_cast<std::size_t>(j)][1] = planet2;
        ASSERT_TRUE(house_pair_links(s, scorer, planet1, 1));
    }
};

// The cell encodes both houses: 1112 is where XI-XII writes, and 1112 % 100 = 12 is the list that
// receives planet 2.
struct ScorerCase {
    const char* what;
    const char* scorer;
    int cell;
    int planet1, planet2;
    double separation;
    bool both_afflicted;
    bool reception;
    double score, contacts;
};

// Sun-Moon has orb 13.5, so 76.5, 166.5 and 73.5 lie exactly on window ends and count nothing. At
// 177 degrees Sun-Uranus, orb 7.5, is past 172.5 and scores -1, but Uranus-Sun, orb 3, would need
// more than 177.
TEST_F(LinkScorers, EdgeCasesOfTheRuleAndItsMembers) {
    const std::vector<ScorerCase> cases = {
        {"Sun-Moon conjunction", "house_pair_links_i_ii", 102, 1, 2, 5, false, false, 1, 1},
        {"Sun-Moon conjunction of two afflicted", "house_pair_links_i_ii", 102, 1, 2, 5, true, false, -1, 1},
        {"Moon-Sun: no conjunction from the higher planet", "house_pair_links_i_ii", 102, 2, 1, 5, false, false, 0, 0},
        {"exactly 90 - orb", "house_pair_links_i_ii", 102, 1, 2, 90 - 13.5, false, false, 0, 0},
        {"exactly 180 - orb", "house_pair_links_i_ii", 102, 1, 2, 180 - 13.5, false, false, 0, 0},
        {"exactly 60 + orb", "house_pair_links_i_ii", 102, 1, 2, 60 + 13.5, false, false, 0, 0},
        {"reception and trine", "house_pair_links_i_ii", 102, 1, 2, 120, false, true, 2, 1},
        {"Sun-Uranus 177, orb 7.5", "house_pair_links_i_ii", 102, 1, 8, 177, false, false, -1, 1},
        {"Uranus-Sun 177, orb 3", "house_pair_links_i_ii", 102, 8, 1, 177, false, false, 0, 0},
        {"same planet, the rule", "house_pair_links_i_ii", 102, 3, 3, 0, false, false, 0, 0},
        {"same planet in III-IX", "house_pair_links_iii_ix", 309, 3, 3, 0, false, false, 1, 1},
        {"same planet in VIII-XII", "house_pair_links_viii_xii", 812, 3, 3, 0, false, false, 1, 1},
        {"same afflicted planet in VIII-XII", "house_pair_links_viii_xii", 812, 3, 3, 0, true, false, -1, 1},
        {"III-V Mars-Venus 4, both afflicted", "house_pair_links_iii_v", 305, 5, 4, 4, true, false, 1, 1},
        {"IV-V Mars-Venus 4: tense", "house_pair_links_iv_v", 405, 5, 4, 4, false, false, -1, 1},
        {"VIII-IX higher first at 30", "house_pair_links_viii_ix", 809, 5, 4, 30, false, false, 0, 0.5},
        {"VIII-X higher first at 150", "house_pair_links_viii_x", 810, 5, 4, 150, false, false, 0, 0.5},
        {"VIII-IX lower first at 30", "house_pair_links_viii_ix", 809, 4, 5, 30, false, false, 0, 0},
        {"VIII-IX exactly 31", "house_pair_links_viii_ix", 809, 5, 4, 31, false, false, 0, 0},
        {"VIII-IX exactly 149", "house_pair_links_viii_ix", 809, 5, 4, 149, false, false, 0, 0},
        {"IV-XII higher first at 30", "house_pair_links_iv_xii", 412, 5, 4, 30, false, false, 0, 1},
        {"XI-XII higher, reception and sextile", "house_pair_links_xi_xii", 1112, 5, 4, 60, false, true, 3, 1},
        {"XI-XII lower, sextile", "house_pair_links_xi_xii", 1112, 4, 5, 60, false, false, 1, 1},
        {"II-IX higher, square", "house_pair_links_ii_ix", 209, 5, 4, 90, false, false, -2, 1},
        {"II-IX lower, square", "house_pair_links_ii_ix", 209, 4, 5, 90, false, false, -1, 1},
        {"II-IX trine", "house_pair_links_ii_ix", 209, 4, 5, 120, false, false, 2, 1},
        {"I-III lower partner, reception and sextile", "house_pair_links_i_iii", 103, 4, 3, 60, false, true, 0, 0},
        {"I-IV lower, orb 11, 62", "house_pair_links_i_iv", 104, 1, 3, 62, false, false, 1, 1},
        {"I-IV lower, orb 11, 64", "house_pair_links_i_iv", 104, 1, 3, 64, false, false, 0, 0},
        {"I-IV lower, orb 11, 50", "house_pair_links_i_iv", 104, 1, 3, 50, false, false, 1, 1},
        {"II-III separation read as 0", "house_pair_links_ii_iii", 203, 1, 2, 0, false, false, 0, 0},
        {"II-III lower, 175: not above 177", "house_pair_links_ii_iii", 203, 1, 2, 175, false, false, 0, 0},
        {"II-III lower, 178", "house_pair_links_ii_iii", 203, 1, 2, 178, false, false, -1, 1},
        {"II-V separation 0", "house_pair_links_ii_v", 205, 1, 2, 0, false, false, 0, 0},
        {"V-VII lower: trine counts nothing", "house_pair_links_v_vii", 507, 4, 5, 120, false, false, 0, 0},
        {"V-VII higher: trine", "house_pair_links_v_vii", 507, 5, 4, 120, false, false, 1, 1},
        {"empty slot", "house_pair_links_i_ii", 102, 1, 0, 5, false, false, 0, 0},
        {"planet 1 of 0", "house_pair_links_i_ii", 102, 0, 2, 5, false, false, 0, 0},
    };
    for (const ScorerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Scores and contacts are compared as absolute values, so anything left from the previous
        // case would shift them. The planet states sit directly on the session and need their own
        // reset.
        s.profession = ProfessionState{};
        s.natal = NatalState{};
        s.planet_state = {};
        const int low = std::min(c.planet1, c.planet2), high = std::max(c.planet1, c.planet2);
        // A planet paired with itself, or with an empty slot 0, gets no stored separation and
        // leaves the matrix at zero.
        if (low != high && low > 0) sep(low, high, c.separation);
        if (c.both_afflicted) {
            // Both planets have to be afflicted for the sign to turn: Sun-Moon in I-II goes from 1
            // to -1, yet Mars-Venus in III-V stays at 1.
            s.planet_state[static_cast<std::size_t>(c.planet1)] = "POR";
            s.planet_state[static_cast<std::size_t>(c.planet2)] = "POR";
        }
        if (c.reception) {
            // Reception is mutual, so each planet names the other. In I-II it adds a point to the
            // trine's one, giving 2, but no second contact.
            s.natal.domicile_reception_partner[static_cast<std::size_t>(c.planet1)] = c.planet2;
            s.natal.domicile_reception_partner[static_cast<std::size_t>(c.planet2)] = c.planet1;
        }
        call(c.scorer, c.cell % 100, c.planet1, c.planet2);
        EXPECT_EQ(score(c.cell), c.score);
        EXPECT_EQ(contacts(c.cell), c.contacts);
    }
}

// Tries the 78 names with i <= j and lets the return value tell which ones exist. A scorer that
// wrote to a neighbouring cell would be caught by the scan over both arrays.
TEST_F(LinkScorers, EachScorerWritesOnlyItsOwnCell) {
    const char* kRoman[] = {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x", "xi", "xii"};
    int scorers = 0;
    for (int i = 1; i <= 12; ++i) {
        for (int j = i; j <= 12; ++j) {
            const std::string name = std::string("house_pair_links_") + kRoman[i] + "_" + kRoman[j];
            s.profession = ProfessionState{};
            // Sun and Moon in every list, 5 degrees apart: a conjunction for each scorer.
            for (auto& list : s.profession.house_significator_lists) list[1] = 2;
            sep(1, 2, 5);
            // False means that no scorer has this name, as for II-II or V-IX.
            if (!house_pair_links(s, name, 1, 1)) continue;
            ++scorers;
            SCOPED_TRACE(name);
            const std::size_t own = static_cast<std::size_t>(100 * i + j);
            // The score of the own cell is left out because its sign depends on the scorer: a
            // conjunction can be tense, as in IV-V.
            EXPECT_EQ(s.profession.house_pair_contacts[own], 1);
            for (std::size_t cell = 0; cell < s.profession.house_pair_contacts.size(); ++cell) {
                if (cell == own) continue;
                ASSERT_EQ(s.profession.house_pair_contacts[cell], 0) << cell;
                ASSERT_EQ(s.profession.house_pair_score[cell], 0) << cell;
            }
        }
    }
    EXPECT_EQ(scorers, 12 + 11 * 10 / 2 - 1);  // I-I, every pair of different houses but V-IX
    EXPECT_FALSE(house_pair_links(s, "house_pair_links_v_ix", 1, 1));
}

// Slots differ on purpose, 1 against 4 for Venus, so a shared planet has to be found wherever it
// stands in the two lists.
TEST_F(LinkScorers, PassCountsSharedSignificatorsAndBothOrdersOfHouseI) {
    auto& lists = s.profession.house_significator_lists;
    lists[1][1] = 4;   // Venus in list I ...
    lists[8][4] = 4;   // ... and in list VIII
    lists[11][2] = 6;  // Jupiter twice in list XI, once in XII
    lists[11][3] = 6;
    lists[12][5] = 6;
    lists[5][1] = 9;  // Neptune in V and IX: only shared contacts in 509
    lists[9][1] = 9;
    house_pair_link_pass(s);
    EXPECT_EQ(s.profession.house_pair_contacts[108], 1);
    // Each of the two Jupiter slots in XI meets the one in XII, so duplicates are counted and not
    // merged.
    EXPECT_EQ(s.profession.house_pair_contacts[1112], 2);
    EXPECT_EQ(s.profession.house_pair_contacts[509], 1);
    EXPECT_EQ(s.profession.house_pair_score[509], 0);
    // Cells 202, 303 up to 1212 pair a house with itself. Jupiter stands twice in list XI, yet
    // 1111 stays 0.
    for (int h = 2; h <= 12; ++h) EXPECT_EQ(s.profession.house_pair_contacts[static_cast<std::size_t>(101 * h)], 0);

    // Venus and Saturn in list I in exact square: I-I meets them in both orders.
    s.profession = ProfessionState{};
    // The reference still names the same member, because the assignment above replaced the content
    // of s.profession and not the object.
    lists[1][1] = 4;
    lists[1][2] = 7;
    sep(4, 7, 90);
    house_pair_link_pass(s);
    // Venus-Saturn and Saturn-Venus each give one contact and -1. Neither planet adds anything by
    // meeting itself.
    EXPECT_EQ(s.profession.house_pair_contacts[101], 2);
    EXPECT_EQ(s.profession.house_pair_score[101], -2);
}

}  // namespace
