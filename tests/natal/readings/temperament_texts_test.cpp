// The temperament: its five blocks under their gates.
#include <gtest/gtest.h>

#include <string>

#include "natal/readings/temperament_texts.h"
#include "natal/reading_fixture.h"

namespace {

class Temperament : public ReadingTest {
protected:
    void elements(double fire, double earth, double air, double water) {
        s.natal.element_fire_weight = fire;
        s.natal.element_earth_weight = earth;
        s.natal.element_air_weight = air;
        s.natal.element_water_weight = water;
    }
    // The hard driver of block 1: Saturn strong, Pluto afflicting.
    void hard_driver() {
        ns.harmonic_yang_total = 2;
        s.karmic_status[10] = -5;
        ns.afflicting_sum[10] = 17;
        s.karmic_status[7] = 1;
        s.aphetic_status[7] = 91;
    }
};

TEST_F(Temperament, TheHardDriverNeedsMoreFireAndEarthThanWaterAndAir) {
    hard_driver();
    const struct {
        double fire, earth, air, water;
        const char* lines;
    } cases[] = {
        {4, 4, 4, 4, ""},  // equal sums: no gate holds
        {4.1, 4, 4, 4,
         "Вас можно сравнить с асфальтовым катком - очень жесткий, напористый, знающий свое дело. | "
         "Руководитель, диктатор."},
    };
    for (const auto& c : cases) {
        clear_files();
        elements(c.fire, c.earth, c.air, c.water);
        natal_temperament_texts(s);
        EXPECT_EQ(doc(1), c.lines) << c.fire;
    }
    // Row 1b follows row 1 whether or not 1a wrote.
    clear_files();
    ns.afflicting_sum[10] = 16;
    s.karmic_status[1] = -9;
    s.karmic_status[7] = -0.5;
    s.karmic_status[4] = s.karmic_status[2] = -1;
    s.planet_state[7] = "POR";
    elements(4.1, 4, 4, 4);
    natal_temperament_texts(s);
    EXPECT_EQ(doc(1).find("Руководитель"), std::string::npos);
    EXPECT_NE(doc(1).find("Oбщаться с Вами тяжело"), std::string::npos);
}

TEST_F(Temperament, EitherTheEmotionalOrTheRationalType) {
    elements(1, 1, 1, 1);  // no other block's gate
    // The Moon afflicted: always rational, and its sentences need their own
    // conditions.
    s.planet_state[2] = "POR";
    natal_temperament_texts(s);
    EXPECT_EQ(doc(4), "");
    EXPECT_EQ(doc(1), "");

    clear_files();
    s.planet_state[2] = "DOB";
    s.aphetic_status[4] = 50;
    s.aphetic_status[7] = 40;
    s.aphetic_status[2] = 60;
    s.aphetic_status[3] = 55;
    elements(2, 1, 1, 1.5);  // fire and water ahead of earth and air, fire above 0.5
    natal_temperament_texts(s);
    EXPECT_EQ(doc(4), "Человек с преобладанием эмоционального начала.");

    clear_files();
    s.aphetic_status[2] = 50;  // the Moon no more than Mercury: rational
    s.aphetic_status[3] = 70;
    s.karmic_status[3] = 3;
    natal_temperament_texts(s);
    EXPECT_EQ(doc(4), "Bо всем трезвый расчет и минимум эмоций. Люди, живущие умом, а не сердцем.");
    EXPECT_EQ(doc(1), "Человек с преобладанием рационального начала.");
}

TEST_F(Temperament, TheSympatheticTypeAndItsProfessionLine) {
    elements(1, 1, 3, 8);
    s.person_sex = 1;
    ns.supporting_sum[9] = 9;
    ns.supporting_sum[4] = 2;
    s.aphetic_status[9] = 81;
    s.aphetic_status[4] = 50;
    s.aphetic_status[7] = 40;
    s.aphetic_status[2] = 91;
    ns.supporting_sum[7] = 6;
    ns.supporting_sum[2] = 7;
    s.profession_significance[2] = 0.1;
    s.profession_significance[1] = 1.5;
    natal_temperament_texts(s);
    EXPECT_EQ(doc(4).find("К Вам идут, если хотят"), 0u);
    EXPECT_EQ(s.report.profession_accumulator, " Могут работать с детьми, больными.\r\n");
    EXPECT_EQ(everything().find("Могут работать с детьми"), std::string::npos);  // in no chapter file
    // Saturn supports too much for row 7b.
    EXPECT_EQ(doc(8), "");

    // The Moon as the anareta keeps the profession line away; 7b follows row 7
    // all the same.
    clear_files();
    s.report.profession_accumulator.clear();
    nt.anareta_planet = 2;
    ns.supporting_sum[7] = 3;
    ns.supporting_sum[4] = 4;
    natal_temperament_texts(s);
    EXPECT_EQ(s.report.profession_accumulator, "");
    EXPECT_EQ(doc(8), "Вы не выносите больших перегрузок, не любите риска.");
}

TEST_F(Temperament, TheCautiousTypeNeedsLittleFire) {
    s.planet_state[5] = "DOB";
    for (double fire : {0.4, 0.5}) {
        clear_files();
        elements(fire, 1, 1, 1);
        natal_temperament_texts(s);
        EXPECT_EQ(doc(10), fire < 0.5 ? "Учитывают обстановку и чужое мнение. Нерешительны. Не лидеры. | "
                                        "Чаще защищаются, почти никогда не нападают. Не подходят для спорта, "
                                        "физической работы, риска."
                                      : "")
            << fire;
    }
}

TEST_F(Temperament, TheDiligentType) {
    elements(1, 3, 1, 1);
    s.natal.cross_fixed_weight = 2;
    s.natal.cross_mutable_weight = 1;
    s.aphetic_status[7] = 76;
    s.planet_state[7] = "DOB";
    natal_temperament_texts(s);
    EXPECT_EQ(doc(10), "Трудолюбивы, хотя все делают не спеша.");
}

}  // namespace
