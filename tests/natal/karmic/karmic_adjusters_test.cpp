// The karmic status adjusters: natal and solar members, node rules, element
// bonus, sentences, stellium ruler points.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "forecast/statistics/solar_cosmogram.h"
#include "natal/cosmogram/cosmogram_fixture.h"
#include "natal/cosmogram/cosmogram.h"
#include "natal/karmic/karmic_adjusters.h"

namespace {

using KarmicAdjusters = CosmogramFixture;

// Status by body as "body:move" for every moved body 1..16.
std::string moves(const PointArray& status) {
    std::string out;
    // A body whose moves cancel out to exactly 0 is left out, like one never touched. Every item
    // ends in a space, which is why the expected strings do too.
    for (int b = 1; b <= 16; ++b)
        if (status[b] != 0) {
            std::ostringstream item;
            item << b << ":" << status[b] << " ";
            out += item.str();
        }
    return out;
}

// Comparing the whole list, not single bodies, also fails the test when a member moves a body it
// should leave alone.
TEST_F(KarmicAdjusters, NatalAndSolarMembersOfOneFinding) {
    using Member = void (*)(Session&);
    // One row per finding: the natal and the solar member, then the moves each must produce from a
    // fresh session.
    const struct {
        const char* finding;
        Member natal, solar;
        const char* natal_moves;
        const char* solar_moves;  // nullptr: the same as the natal member's
    } cases[] = {
        {"yang elements", natal_karmic_yang_elements, solar_karmic_yang_elements,
         "1:1 2:-1 4:-1 5:1 6:1 7:-1 9:-1 10:-0.5 16:-1 ", "1:1 2:-1 4:-1 5:1 6:1 9:-1 "},
        {"yin elements", natal_karmic_yin_elements, solar_karmic_yin_elements,
         "1:-1 2:1 3:-1 4:1 5:-1 6:-1 7:1 8:-1 9:1 10:0.5 11:-1 16:1 ", nullptr},
        {"fire", natal_karmic_fire, solar_karmic_fire, "1:2 2:-2 5:2 6:2 9:-2 10:-1 ", nullptr},
        {"water", natal_karmic_water, solar_karmic_water, "1:-2 2:2 5:-2 6:-2 9:2 10:1 ", nullptr},
        {"air", natal_karmic_air, solar_karmic_air, "3:2 4:-2 7:-2 8:2 11:2 16:-2 ", nullptr},
        {"earth", natal_karmic_earth, solar_karmic_earth, "3:-2 4:2 7:2 8:-2 11:-2 16:2 ", nullptr},
        {"cardinal cross", natal_karmic_cardinal_cross, solar_karmic_cardinal_cross, "1:2 5:2 6:2 12:1 13:1 ",
         nullptr},
        {"fixed cross", natal_karmic_fixed_cross, solar_karmic_fixed_cross, "2:2 4:2 7:2 9:2 10:1 16:2 ", nullptr},
        {"mutable cross", natal_karmic_mutable_cross, solar_karmic_mutable_cross, "3:2 8:2 11:2 ", nullptr},
        {"weakest cardinal", natal_karmic_minus_fire_planets, solar_karmic_minus_fire_planets, "1:-1 5:-1 6:-1 ",
         nullptr},
        {"weakest fixed", natal_karmic_minus_yin_planets, solar_karmic_minus_yin_planets,
         "2:-1 4:-1 7:-1 9:-1 16:-1 ", nullptr},
        {"weakest mutable", natal_karmic_minus_air_planets, solar_karmic_minus_air_planets, "3:-1 8:-1 11:-1 ",
         nullptr},
        {"zone one", natal_karmic_zone_one, solar_karmic_zone_one, "1:1 5:1 6:1 ", nullptr},
        {"nodes below 120", natal_karmic_nodes_below_120, solar_karmic_nodes_below_120, "12:1 ", nullptr},
        {"zone two", natal_karmic_zone_two, solar_karmic_zone_two, "2:1 4:1 7:1 9:1 10:0.5 16:1 ", nullptr},
        {"nodes 120..240", natal_karmic_nodes_120_240, solar_karmic_nodes_120_240, "13:1 ", nullptr},
        {"nodes above 240", natal_karmic_nodes_above_240, solar_karmic_nodes_above_240, "", nullptr},
        {"south-north yang", natal_karmic_south_north_yang, solar_karmic_south_north_yang,
         "1:0.5 2:-0.5 3:0.5 4:-0.5 5:0.5 6:0.5 7:-0.5 8:0.5 9:-0.5 11:0.5 16:-0.5 ", nullptr},
        {"east-west", natal_karmic_east_west, solar_karmic_east_west,
         "1:-1 2:1 3:-0.5 4:1 5:-1 6:-1 7:0.5 8:-0.5 9:1 10:0.5 11:-0.5 16:0.5 ",
         "1:-0.5 2:0.5 3:-0.5 4:0.5 5:-0.5 6:-0.5 7:0.5 8:-0.5 9:0.5 10:0.5 11:-0.5 16:0.5 "},
    };
    for (const auto& c : cases) {
        // The members add to the statuses, so every row has to start from a fresh session or it
        // would show the sums of the rows before it.
        reset();
        // Both charts alike: the north node in Aries at 10, the south node in Libra.
        for (PointArray* chart : {&s.natal_positions, &s.solar_positions}) {
            (*chart)[12] = 10;
            (*chart)[13] = 190;
        }
        // With the nodes at 10 and 190, both stand in cardinal signs, so the cardinal cross raises
        // 12 and 13. Of the band members, the one below 120 raises only 12, the one for 120..240
        // only 13, and the one above 240 finds neither, hence its empty string.
        c.natal(s);
        c.solar(s);
        EXPECT_EQ(moves(s.karmic_status), c.natal_moves) << c.finding;
        // A null solar_moves falls back to the natal string. Two rows have their own: yang
        // elements, where the solar member leaves bodies 7, 10 and 16 alone, and east-west, where
        // bodies 1, 2, 4, 5, 6 and 9 move by 0.5 instead of 1.
        EXPECT_EQ(moves(s.forecast.solar_karmic_status), c.solar_moves ? c.solar_moves : c.natal_moves) << c.finding;
    }
}

// Most bodies move by 0.5, but body 8 gains 1 from the odd quadrants and body 16 gains 1 from the
// even ones. Body 9 is moved by neither member.
TEST_F(KarmicAdjusters, QuadrantMembersOfTheNatalChart) {
    natal_karmic_odd_quadrants(s);
    EXPECT_EQ(moves(s.karmic_status), "1:0.5 2:-0.5 3:0.5 4:-0.5 5:0.5 6:0.5 7:-0.5 8:1 11:0.5 16:-0.5 ");
    // Without this the second list would show sums: body 1 would go from 0.5 back to 0 and vanish
    // from it, and body 8 would read 0.5.
    s.karmic_status = {};
    natal_karmic_even_quadrants(s);
    EXPECT_EQ(moves(s.karmic_status), "1:-0.5 2:0.5 3:-0.5 4:0.5 5:-0.5 6:-0.5 7:0.5 8:-0.5 10:0.5 16:1 ");
}

TEST_F(KarmicAdjusters, NodeRules) {
    using Member = void (*)(Session&);
    // Each row gives the longitudes of both nodes in degrees and the status each must end with. A
    // sign covers 30 degrees: 100 lies in 90..120, the fourth sign, and 280 in 270..300, the
    // tenth, both cardinal. The rows near 120 and 240 pin the bounds of the bands as exclusive,
    // while 360 counts for the band above 240 but for no cross.
    const struct {
        const char* what;
        Member member;
        double north, south;
        double north_moves, south_moves;
    } cases[] = {
        // Opposite nodes stand in signs of one cross: both or neither.
        {"cardinal, Cancer and Capricorn", natal_karmic_cardinal_cross, 100, 280, 1, 1},
        {"cardinal, Leo and Aquarius", natal_karmic_cardinal_cross, 130, 310, 0, 0},
        {"fixed, Leo and Aquarius", natal_karmic_fixed_cross, 130, 310, 1, 1},
        {"mutable, Virgo and Pisces", natal_karmic_mutable_cross, 160, 340, 1, 1},
        {"mutable, at exactly 360", natal_karmic_mutable_cross, 180, 360, 0, 0},
        // A band member raises at most one node, and none on a bound.
        {"below 120 at 119.9", natal_karmic_nodes_below_120, 119.9, 299.9, 1, 0},
        {"below 120 at 120", natal_karmic_nodes_below_120, 120, 300, 0, 0},
        {"120..240 at 120", natal_karmic_nodes_120_240, 120, 300, 0, 0},
        {"120..240 at 239.9", natal_karmic_nodes_120_240, 239.9, 59.9, 1, 0},
        {"above 240 at 240", natal_karmic_nodes_above_240, 60, 240, 0, 0},
        {"above 240 at 360", natal_karmic_nodes_above_240, 180, 360, 0, 1},
    };
    for (const auto& c : cases) {
        // A status left over from the row before would be added to the expected 0 or 1.
        reset();
        place({{12, c.north}, {13, c.south}});
        c.member(s);
        EXPECT_EQ(s.karmic_status[12], c.north_moves) << c.what;
        EXPECT_EQ(s.karmic_status[13], c.south_moves) << c.what;
    }
    // The solar members read the solar chart's nodes.
    reset();
    // The natal nodes are put in Leo and Aquarius, which are fixed signs and give the cardinal
    // member nothing. The 1 expected for each node can therefore only come from the solar nodes at
    // 100 and 280.
    place({{12, 130}, {13, 310}});
    s.solar_positions[12] = 100;
    s.solar_positions[13] = 280;
    solar_karmic_cardinal_cross(s);
    EXPECT_EQ(s.forecast.solar_karmic_status[12], 1);
    EXPECT_EQ(s.forecast.solar_karmic_status[13], 1);
    solar_karmic_fixed_cross(s);
    solar_karmic_mutable_cross(s);
    EXPECT_EQ(s.forecast.solar_karmic_status[12], 1) << "the solar fixed and mutable members have no node rule";
}

TEST_F(KarmicAdjusters, ElementBonusByTheSignInEachChart) {
    place({{14, 100}, {15, 360}});
    s.solar_positions[14] = 10;
    s.transit_positions[14] = 40;
    // The last argument is an element code: 1 for fire, 2 for water, 4 for earth. A point is added
    // only when the body's sign has that element, so this call gives 1 and the next one, asking
    // for fire in Cancer, gives nothing.
    natal_karmic_element_bonus(s, 14, 2);  // Cancer: water
    natal_karmic_element_bonus(s, 14, 1);
    // If 360 were folded to 0 it would be Aries, a fire sign, and body 15 would gain a point.
    natal_karmic_element_bonus(s, 15, 1);    // 360 is no sign of an element
    solar_karmic_element_bonus(s, 14, 1);    // Aries: fire
    transit_karmic_element_bonus(s, 14, 4);  // Taurus: earth
    transit_karmic_element_bonus(s, 14, 1);
    EXPECT_EQ(s.karmic_status[14], 1);
    EXPECT_EQ(s.karmic_status[15], 0);
    // The solar and transit members add to the same array: one point for Aries with code 1, one
    // for Taurus with code 4, and none for Taurus with code 1.
    EXPECT_EQ(s.forecast.solar_karmic_status[14], 2);
    // 1 is Aries, the solar sign. The transit calls that ran later read Taurus and did not
    // overwrite it.
    EXPECT_EQ(s.current_point_index, 1) << "the solar member leaves the sign it read";
}

// The member itself adds 0.5 to body 6 before it tests the status. 6.6 becomes 7.1 and the
// sentence is written; 6.5 becomes exactly 7 and it is not. Testing before the increment would
// refuse 6.6 as well, so the pair of cases pins both the order and the strict bound.
TEST_F(KarmicAdjusters, SentencesReadTheStatusesAfterTheMembersIncrements) {
    const char* potential = "Вы будете стремиться максимально проявить свой потенциал";
    const struct {
        double jupiter;
        bool written;
    } cases[] = {{6.6, true}, {6.5, false}};
    for (const auto& c : cases) {
        reset();
        // These values are the same in both cases, which leaves the Jupiter status as the only
        // thing that can decide.
        s.planet_state[1] = "DOB";
        s.aphetic_status[6] = 66;
        s.aphetic_status[5] = 71;
        s.aphetic_status[10] = 71;
        s.natal.harmonic_yang_total = 2;
        s.karmic_status[6] = c.jupiter;
        natal_karmic_south_north_yang(s);
        EXPECT_EQ(!line_starting("10.doc", potential).empty(), c.written) << c.jupiter;
    }
}

TEST_F(KarmicAdjusters, FixedCrossSentencesWithTheFollowUpInsideTheFirst) {
    const char* purposeful = "Ваш подход к жизни большей частью целенаправленный, решительный.";
    const char* devoted = "Характерны преданность, упрямство и один единственный интерес.";
    const char* attention = "Вы сначала привлекаете внимание на себя, а затем события идут по Вашему плану мгновенно.";
    const struct {
        bool first;
        std::vector<const char*> sentences;
    } cases[] = {{true, {purposeful, devoted, attention}}, {false, {attention}}};
    for (const auto& c : cases) {
        reset();
        // The only difference between the two cases. At 0 the first sentence is gone and the
        // second goes with it, although its own conditions still hold; the third does not depend
        // on it.
        s.natal.harmonic_yang_total = c.first ? 1 : 0;
        s.aphetic_status[5] = 2;  // Mars above the Moon
        s.karmic_status[5] = 3;   // and above Saturn once it has gained 2
        s.aphetic_status[7] = 81;
        s.planet_state[1] = "DOB";
        s.aphetic_status[10] = 71;
        s.aphetic_status[6] = 81;
        place({{1, 45}});  // the Sun in Taurus
        natal_karmic_fixed_cross(s);
        const auto got = lines("1.doc");
        // ASSERT, because the loop below indexes the expected sentences by the number of lines
        // found.
        ASSERT_EQ(got.size(), c.sentences.size()) << c.first;
        // rfind with position 0 is a test for a prefix, so a line may go on after the expected
        // words. The order of the lines is checked as well.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].rfind(c.sentences[i], 0), 0u) << got[i];
    }
}

TEST_F(KarmicAdjusters, StelliumRulerPoints) {
    // Signs 1 and 8 share one list and sign 7 is their exact reverse. The other opposite signs are
    // not exact mirrors: body 9 loses 3 for sign 6 but gains 4 for sign 12. That is why each list
    // is written out in full.
    const struct {
        int sign;
        const char* cosmic_moves;
    } cases[] = {
        // clang-format off
        {1, "4:-4 5:4 10:4 11:-4 "},  {8, "4:-4 5:4 10:4 11:-4 "},  {7, "4:4 5:-4 10:-4 11:4 "},
        {6, "3:4 6:-4 9:-3 16:4 "},   {4, "2:4 7:-4 8:-3 "},         {5, "1:4 8:-4 "},
        {12, "3:-4 6:4 9:4 16:-4 "},  {10, "2:-4 6:-4 7:4 8:2 "},   {11, "1:-4 7:3 8:4 "},
        // clang-format on
    };
    for (const auto& c : cases) {
        reset();
        natal_stellium_ruler_points(s, c.sign);
        EXPECT_EQ(moves(s.cosmic_status), c.cosmic_moves) << c.sign;
        EXPECT_EQ(s.natal.stellium_text_done.num(), 1) << c.sign;
    }
    // Its sentences whatever the sign.
    reset();
    s.aphetic_status[7] = s.aphetic_status[10] = 76;
    // 13 is outside the signs 1..12, so no ruler gains or loses a point, yet the sentence that
    // depends on the two statuses of 76 is still written.
    natal_stellium_ruler_points(s, 13);
    EXPECT_EQ(moves(s.cosmic_status), "");
    // The whole file is compared, so a second sentence in it would fail the test.
    EXPECT_EQ(lines("1.doc"), std::vector<std::string>{"Сконцентpиpованная жизнь, подчиненная какой-то идее."});
}

}  // namespace
