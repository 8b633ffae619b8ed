#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vedic/nakshatra/moon_nakshatra_fixture.h"
#include "support/russian_text.h"

namespace {

TEST_F(MoonNakshatraReading, BlocksWithoutLinesForOneSex) {
    read_for(6, 1);  // Ardra has no block
    read_for(0, 2);
    read_for(28, 2);
    EXPECT_FALSE(any_doc());
    read_for(2, 1);  // a man in Bharani: only the medicine counter
    EXPECT_EQ(counter(category_counter_medicine), 1);
    read_for(7, 2);  // a woman in Punarvasu: only the illness score
    EXPECT_EQ(s.natal.illness_score, 1);
    read_for(13, 2);
    read_for(15, 1);
    read_for(18, 2);
    read_for(24, 2);
    EXPECT_FALSE(any_doc());
}

TEST_F(MoonNakshatraReading, UnconditionalLinesBySex) {
    read_for(1, 2);
    EXPECT_EQ(lines("1.doc"), std::vector<std::string>{"Притягательный взгляд, сияющие глаза."});
    read_for(13, 1);
    EXPECT_EQ(lines("1.doc").back(), "Родимое пятно на правой руке или около плеча.");
    // A man in Chitra: the golden period, then the hard years, in that order.
    read_for(14, 1);
    const auto l = lines("1.doc");
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[l.size() - 1], "22,27,30,36,39,43,48 – трудные во всех отношениях годы.");
    EXPECT_EQ(l[l.size() - 2], "С 33 до 54 лет золотой период жизни.");
}

TEST_F(MoonNakshatraReading, UnknownSexGetsTheNotMaleRulesButNoFemaleOnes) {
    s.natal.life_score_children = 5;
    read_for(10, 0);
    EXPECT_EQ(s.natal.life_score_children, 6);  // raised before the line
    EXPECT_EQ(lines("5.doc"), std::vector<std::string>{"Хорошие дети."});
    read_for(17, 0);
    EXPECT_EQ(counter(category_counter_dancer), 0);
    read_for(17, 2);
    EXPECT_EQ(counter(category_counter_dancer), 1);
    EXPECT_EQ(counter(category_counter_musician), 1);
    read_for(21, 0);
    EXPECT_EQ(counter(category_counter_banker), 1);
    read_for(23, 0);
    EXPECT_EQ(s.natal.illness_score, 1);
    read_for(22, 1);
    EXPECT_EQ(counter(category_counter_intellectual), 1);
}

TEST_F(MoonNakshatraReading, GatedRulesAtTheirBounds) {
    // Ashvini, man: a long nose counts once per line.
    s.aphetic_status[kMars] = 70;
    s.aphetic_status[kSaturn] = 76;
    read_for(1, 1);
    EXPECT_EQ(s.vedic.long_nose_count, 1);
    EXPECT_EQ(lines("1.doc"), std::vector<std::string>{"Большой нос."});
    s.aphetic_status[kMars] = 69;  // strict
    read_for(1, 1);
    EXPECT_EQ(s.vedic.long_nose_count, 1);

    // Magha: the two quarrel lines together, in 3.doc and 7.doc.
    s.aphetic_status[kMercury] = 100;
    s.planet_state[kVenus] = "POR";
    s.natal.afflicting_sum[kMercury] = 10;
    s.natal.afflicting_sum[kMars] = 17;
    s.natal.afflicting_sum[kSaturn] = 14;
    read_for(10, 2);
    EXPECT_EQ(lines("3.doc"), std::vector<std::string>{"Вы общительны, но любите спорить и сердиться."});
    EXPECT_EQ(lines("7.doc"), std::vector<std::string>{"Ссоры в семье с родственниками мужа."});

    // Chitra rule 4: sidereal Jupiter strictly inside nakshatra 14.
    nakshatra_table(s);
    s.benefic_points[kMoon] = 9;
    s.karmic_status[kMoon] = 1;
    s.aphetic_status[kMars] = 71;
    s.natal.vedic_house_lord[10] = kSun;
    s.benefic_points[kSun] = 17;
    s.benefic_points[kJupiter] = 12;
    s.sidereal_longitudes[kJupiter] = s.vedic.nakshatra_start_longitude[14];
    s.natal.sidereal_sign_sun = 1;  // Jupiter's sign (0) differs
    read_for(14, 1);
    EXPECT_TRUE(folder.exists("10.doc") == false || lines("10.doc").empty());
    s.sidereal_longitudes[kJupiter] += 1;
    read_for(14, 1);
    EXPECT_EQ(lines("10.doc"), std::vector<std::string>{"Успех в политике."});
}

}  // namespace
