// Karmic status of the nodes, Selena and Lilith in the natal chart.
#include <gtest/gtest.h>

#include "natal/cosmogram/cosmogram_fixture.h"
#include "natal/cosmogram/cosmogram.h"

namespace {

class LunarPoints : public CosmogramFixture {
public:
    // A chart in which no rule but the contacts fires: the bodies spread over
    // 60..90 degrees, the north node at 1 and the south node at 181, Selena at
    // 250 and Lilith at 130 (both fire), every total equal, no finding code.
    void neutral() {
        reset();
        for (int b = 1; b <= 16; ++b) s.natal_positions[b] = 58 + 2 * b;
        place({{12, 1}, {13, 181}, {14, 250}, {15, 130}});
        n.element_fire_weight = n.element_earth_weight = n.element_air_weight = n.element_water_weight = 1;
        n.hemisphere_weight_0_180 = n.hemisphere_weight_180_360 = 1;
        n.hemisphere_weight_270_90 = n.hemisphere_weight_90_270 = 1;
    }
    // The bodies of the neutral chart moved down to 32..55 degrees, clear of a
    // node at 90.
    void bodies_away_from_90() {
        for (int b = 1; b <= 11; ++b) s.natal_positions[b] = 30 + 2 * b;
        s.natal_positions[16] = 55;
    }
    const PointArray& k = s.karmic_status;
};

TEST_F(LunarPoints, ContactsAreCountedTheShortWayAndWithinThreeDegrees) {
    const struct {
        int body;
        double longitude;
        double north, south, selena, lilith;
        double aphetic;  // of the body
    } cases[] = {
        {5, 359, 2, 0, 0, 0, 0},     // across 0 Aries, in another sign: 2 degrees from the north node
        {5, 4, 0, 0, 0, 0, 0},       // exactly 3 degrees: no contact
        {5, 3.9, 4, 0, 0, 0, 0},     // within 3 degrees and in the node's sign
        {1, 2, 6, 0, 0, 0, 0},       // the Sun: 1 more for each
        {2, 358.5, 3, 0, 0, 0, 0},   // the Moon across 0 Aries
        {5, 182, 0, 4, 0, 0, -1},    // the south node: the body loses an aphetic point
        {5, 178.5, 0, 2, 0, 0, -1},  // ... also from the sign before
        {5, 251, 0, 0, 5, 0, 0},     // Selena: 3, and 2 in her sign
        {1, 248, 0, 0, 7, 0, 0},     // the Sun on Selena
        {5, 131, 0, 0, 0, 4, -1},    // Lilith: 3, and 1 in her sign
        {2, 128.5, 0, 0, 0, 6, -1},  // the Moon on Lilith in her sign: 3 + 1, and 1 + 1
    };
    for (const auto& c : cases) {
        neutral();
        s.natal_positions[c.body] = c.longitude;
        lunar_point_karmic_rules(s);
        const std::string label = std::to_string(c.body) + " at " + std::to_string(c.longitude);
        EXPECT_EQ(k[12], c.north) << label;
        EXPECT_EQ(k[13], c.south) << label;
        EXPECT_EQ(k[14], c.selena) << label;
        EXPECT_EQ(k[15], c.lilith) << label;
        EXPECT_EQ(s.aphetic_status[c.body], c.aphetic) << label;
    }
}

TEST_F(LunarPoints, ABodyOnSelenaAndLilithLosesOneAphesisForLilithOnly) {
    neutral();
    place({{14, 250}, {15, 251.5}, {5, 250.5}});
    lunar_point_karmic_rules(s);
    EXPECT_EQ(s.aphetic_status[5], -1);
    EXPECT_EQ(s.aphetic_status[14], -1) << "Selena stands on Lilith";
    EXPECT_EQ(s.aphetic_status[15], 0) << "Lilith on Selena costs nothing";
}

TEST_F(LunarPoints, ElementsHalvesCodesAndSigns) {
    struct Case {
        const char* what;
        void (*set)(LunarPoints&);
        double north, south, selena, lilith;
    };
    const Case cases[] = {
        {"north node's element outweighs", [](LunarPoints& t) { t.n.element_fire_weight = 1.6; }, 2, 0, 0, 0},
        {"exactly 1.5 against the south node's", [](LunarPoints& t) { t.n.element_air_weight = 1.5; }, 0, 0, 0, 0},
        {"Selena in fire, Lilith in water: codes 1 and 2", [](LunarPoints& t) { t.place({{15, 100}}); }, 0, 0, 0, 1},
        {"codes 2 and 3: no finding", [](LunarPoints& t) { t.place({{14, 220}, {15, 200}}); }, 0, 0, 0, 0},
        {"half from 180 outweighs", [](LunarPoints& t) { t.n.hemisphere_weight_180_360 = 1.6; }, 0, 1, 1, 0},
        {"eastern half outweighs", [](LunarPoints& t) { t.n.hemisphere_weight_270_90 = 1.6; }, 1, 0, 0, 0},
        {"western half outweighs", [](LunarPoints& t) { t.n.hemisphere_weight_90_270 = 1.6; }, 0, 1, 0, 0},
        {"dominant fire", [](LunarPoints& t) { t.n.dominant_element_code = 1; }, 0, 0, 1, 1},
        {"dominant water", [](LunarPoints& t) { t.n.dominant_element_code = 2; }, 0, 0, 0, 0},
        {"dominant mutable cross", [](LunarPoints& t) { t.n.dominant_cross_code = 3; }, 0, 0, 1, 0},
        {"dominant zone 2", [](LunarPoints& t) { t.n.dominant_zone_code = 2; }, 0, 0, 0, 1},
        {"Selena in Cancer, Lilith in Scorpio", [](LunarPoints& t) { t.place({{14, 100}, {15, 220}}); }, 0, 0, 1, 1},
        // The halves with their bounds: 180 belongs to the half from 180, 90 to the
        // west, 270 to the east.
        {"half from 180, the north node at 180",
         [](LunarPoints& t) {
             t.n.hemisphere_weight_180_360 = 1.6;
             t.place({{12, 180}, {13, 0}});
         },
         1, 0, 1, 0},
        {"half to 180, the south node at 180",
         [](LunarPoints& t) {
             t.n.hemisphere_weight_0_180 = 1.6;
             t.place({{12, 0}, {13, 180}});
         },
         1, 0, 0, 1},
        {"east, the north node at 270 and the south node at 90",
         [](LunarPoints& t) {
             t.n.hemisphere_weight_270_90 = 1.6;
             t.bodies_away_from_90();
             t.place({{12, 270}, {13, 90}});
         },
         1, 0, 0, 0},
        {"west, the north node at 90 and the south node at 270",
         [](LunarPoints& t) {
             t.n.hemisphere_weight_90_270 = 1.6;
             t.bodies_away_from_90();
             t.place({{12, 90}, {13, 270}});
         },
         1, 0, 0, 0},
        // The zones by sign, 1 to 4, 5 to 8, 9 to 12; the crosses.
        {"zone 1: Selena in Cancer, Lilith in Leo",
         [](LunarPoints& t) {
             t.n.dominant_zone_code = 1;
             t.place({{14, 100}, {15, 130}});
         },
         0, 0, 3, 0},
        {"zone 2: Selena in Leo, Lilith in Scorpio",
         [](LunarPoints& t) {
             t.n.dominant_zone_code = 2;
             t.place({{14, 130}, {15, 220}});
         },
         0, 0, 1, 3},
        {"zone 2: Selena in Cancer, Lilith in Sagittarius",
         [](LunarPoints& t) {
             t.n.dominant_zone_code = 2;
             t.place({{14, 100}, {15, 250}});
         },
         0, 0, 2, 0},
        {"zone 3: Selena in Sagittarius, Lilith in Pisces",
         [](LunarPoints& t) {
             t.n.dominant_zone_code = 3;
             t.place({{14, 250}, {15, 340}});
         },
         0, 0, 1, 3},
        {"cardinal cross: Selena in Aries",
         [](LunarPoints& t) {
             t.n.dominant_cross_code = 1;
             t.place({{14, 10}});
         },
         0, 0, 1, 0},
        {"fixed cross: Lilith in Leo", [](LunarPoints& t) { t.n.dominant_cross_code = 2; }, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        neutral();
        c.set(*this);
        lunar_point_karmic_rules(s);
        EXPECT_EQ(k[12], c.north) << c.what;
        EXPECT_EQ(k[13], c.south) << c.what;
        EXPECT_EQ(k[14], c.selena) << c.what;
        EXPECT_EQ(k[15], c.lilith) << c.what;
    }
}

TEST_F(LunarPoints, YouthSentence) {
    const std::string youth = "Вам пpисуща ювенальность, бесшабашность и максимализм, со";
    const struct {
        double lunar_day, aphetic_mars, karmic_mars, karmic_saturn;
        bool written;
    } cases[] = {
        {3, 76, -3, 2, true},
        {4, 76, -3, 2, false},
        {3, 75, -3, 2, false},
        {3, 76, -3, 3, false},
        {3, 76, 0, -1, false},
    };
    for (const auto& c : cases) {
        neutral();
        s.natal.lunar_day = c.lunar_day;
        n.quadrant_weight_0_90 = 2.9;
        n.quadrant_weight_90_180 = 5.1;
        s.aphetic_status[5] = c.aphetic_mars;
        s.karmic_status[5] = c.karmic_mars;
        s.karmic_status[7] = c.karmic_saturn;
        lunar_point_karmic_rules(s);
        EXPECT_EQ(!line_starting("1.doc", youth).empty(), c.written) << c.lunar_day << " " << c.aphetic_mars;
    }
}

}  // namespace
