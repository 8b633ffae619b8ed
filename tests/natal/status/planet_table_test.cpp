#include <gtest/gtest.h>

#include <string>

#include "natal/status/status_table.h"
#include "natal/status/status_engine_fixture.h"

namespace {

class StatusTable : public StatusEngineTest {
protected:
    StatusTable() {
        // Cusp I at 300: the Sun at 130 (10 Leo) stands in house VII, a day birth.
        set_cusps_from(300);
        place(0, 300);
        place(1, 130);
        place(2, 100);  // Moon 10 Cancer
        place(3, 6);    // Mercury 6 Aries
        place(4, 209.5);
        place(5, 340);
        place(6, 359.9);
        place(7, 15);  // Saturn 15 Aries
        place(18, 210);
    }
    std::string row(int p, int triplicity, int face, int term) {
        return s.planet_names[p] + "   " + s.planet_names[triplicity] + "       " + s.planet_names[face] + "   " +
               s.planet_names[term] + "      \r\n";
    }
    std::string cusp_row(int n, int ruler) {
        return "куспид " + std::to_string(n) + "д " + s.planet_names[ruler] + std::string(45, ' ') + "\r\n";
    }
};

TEST_F(StatusTable, RowsOfTheTimedChartByDayThenTheCuspRows) {
    s.form.Text82.text = "driver rows|";
    planet_table_and_almuten_points(s);
    EXPECT_EQ(nt.day_birth_flag, 1);
    // Rulers by day: fire Sun, earth Venus, air Saturn, water Venus.
    // row(point, triplicity, face, term); the Ascendant at 0 Aquarius has the face
    // of Venus and the term of Saturn.
    std::string expected = "driver rows|" + row(0, 7, 4, 7) + row(1, 1, 6, 3) + row(2, 4, 3, 6) + row(3, 1, 5, 4) +
                           row(4, 7, 6, 5) + row(5, 4, 6, 6) + row(6, 4, 5, 7) + row(7, 1, 1, 3) + row(18, 4, 5, 5);
    // Cusps II..XII from 330 by thirty degrees, cusp X (210) left out.
    const int day_rulers[13] = {0, 0, 4, 1, 4, 7, 4, 1, 4, 7, 0, 1, 4};
    for (int n = 2; n <= 12; ++n)
        if (n != 10) expected += cusp_row(n, day_rulers[n]);
    EXPECT_EQ(s.form.Text82.text, expected);
}

TEST_F(StatusTable, TermsAndFacesOfTheEvaluatedPoints) {
    planet_table_and_almuten_points(s);
    const struct {
        int point, term, face;
    } cases[] = {
        {3, 4, 5},  // 6.0: the term of Venus begins on its boundary
        {4, 5, 6},  // 29.5 Libra: the last term, Mars
        {6, 7, 5},  // 359.9: Saturn's term, Mars's face
        {5, 6, 6},  // 340 (10 Pisces): the face of Jupiter begins on its boundary
        {7, 3, 1},  // 15 Aries
        {1, 3, 6},  // 10 Leo
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(nt.term_ruler_name[c.point], s.planet_names[c.term]);
        EXPECT_EQ(nt.face_ruler_name[c.point], s.planet_names[c.face]);
    }
}

TEST_F(StatusTable, OwnPlaceBonusesAndPeregrinePlanets) {
    planet_table_and_almuten_points(s);
    // The Sun in 10 Leo by day is its own triplicity ruler.
    EXPECT_DOUBLE_EQ(s.aphetic_status[1], 3);
    EXPECT_DOUBLE_EQ(ns.essential_dignity_score[1], 3);
    // Mercury at 6 Aries: term Venus, face Mars, triplicity Sun: peregrine. Saturn at
    // 15 Aries (domicile Mars, exalted Sun, term Mercury, face Sun): peregrine. Mars
    // at 10 Pisces (Neptune, Jupiter, exalted Venus; Venus, Jupiter, Jupiter):
    // peregrine. Venus at 29.5 Libra is at home.
    EXPECT_DOUBLE_EQ(s.aphetic_status[7], -3);
    EXPECT_DOUBLE_EQ(ns.essential_dignity_score[7], -5);
    EXPECT_EQ(ns.peregrine_flags[7].num(), 7);
    EXPECT_EQ(ns.peregrine_flags[3].num(), 3);
    EXPECT_EQ(ns.peregrine_flags[5].num(), 5);
    EXPECT_TRUE(ns.peregrine_flags[1] == Var());
    EXPECT_TRUE(ns.peregrine_flags[4] == Var());
    // Mercury's name fills its column: a blank sets it apart from the next.
    EXPECT_EQ(s.form.Text83.text, s.planet_names[3] + " " + s.planet_names[5] + s.planet_names[7]);
}

// Aries, the first sign, has its ruler too: Mars at 27 Aries (term Saturn, face
// Venus, triplicity the Sun by day) is at home.
TEST_F(StatusTable, MarsInAriesIsNotPeregrine) {
    place(5, 27);
    planet_table_and_almuten_points(s);
    EXPECT_EQ(nt.term_ruler_name[5], s.planet_names[7]);
    EXPECT_EQ(nt.face_ruler_name[5], s.planet_names[4]);
    EXPECT_TRUE(ns.peregrine_flags[5] == Var());
    EXPECT_DOUBLE_EQ(ns.essential_dignity_score[5], 0);
}

TEST_F(StatusTable, PeregrineFlagSetEarlierIsListedAgain) {
    ns.peregrine_flags[1] = 1;  // the Sun, although dignified now
    planet_table_and_almuten_points(s);
    EXPECT_EQ(s.form.Text83.text.substr(0, s.planet_names[1].size()), s.planet_names[1]);
    EXPECT_DOUBLE_EQ(s.aphetic_status[1], 3);
}

TEST_F(StatusTable, AlmutenPointsOfEachPointAndInSum) {
    planet_table_and_almuten_points(s);
    // The Sun's place: triplicity Sun 3, term Mercury 1, face Jupiter 2; then the
    // almuten adds the Sun's 5 as ruler of Leo.
    EXPECT_DOUBLE_EQ(nt.almuten_points_sun[1], 3 + 5);
    EXPECT_DOUBLE_EQ(nt.almuten_points_sun[3], 1);
    EXPECT_DOUBLE_EQ(nt.almuten_points_sun[6], 2);
    // Saturn's place: triplicity Sun 3 and face Sun 2, term Mercury 1; the Sun's 4
    // for its exaltation in Aries, and a point off each for peregrine Saturn.
    EXPECT_DOUBLE_EQ(nt.almuten_points_saturn[1], 3 + 2 + 4 - 1);
    EXPECT_DOUBLE_EQ(nt.almuten_points_saturn[3], 1 - 1);
    double per_point = 0, sum = 0;
    for (int r = 0; r < 20; ++r) {
        per_point += nt.almuten_points_asc[r] + nt.almuten_points_mc[r];
        sum += nt.almuten_points[r];
    }
    // Six at each angle, and the domicile rulers of Aquarius (Saturn) and of
    // Scorpio (Mars) 5 each.
    EXPECT_DOUBLE_EQ(per_point, 2 * 6 + 5 + 5);
    EXPECT_DOUBLE_EQ(sum, 9 * 6);  // nine points, 3 + 2 + 1 each
    // In sum the term counts 2 and the face 1: Mercury holds the terms of the Sun
    // and of Saturn and the face of the Moon.
    EXPECT_DOUBLE_EQ(nt.almuten_points[3], 2 + 2 + 1);
}

TEST_F(StatusTable, MidheavenRulerAndCuspTwoCountForTheProfession) {
    planet_table_and_almuten_points(s);
    // MC at 0 Scorpio: triplicity ruler Venus by day; cusp II at 330 (Pisces): Venus.
    // Venus is also the almuten of Jupiter's place and of house II.
    EXPECT_DOUBLE_EQ(s.profession_significance[4], 0.1 + 0.05 + 0.01 + 0.01);
    EXPECT_DOUBLE_EQ(nt.career_ruler_slots[4], 4);
    EXPECT_DOUBLE_EQ(nt.career_ruler_slots[20], 4);
}

TEST_F(StatusTable, NightBirthTakesTheNightTriplicityRulers) {
    set_cusps_from(0);  // the Sun at 130 now stands in house V: a night birth
    planet_table_and_almuten_points(s);
    EXPECT_EQ(nt.day_birth_flag, 0);
    EXPECT_EQ(nt.triplicity_ruler_name[2], s.planet_names[5]);  // Moon in Cancer: Mars
    EXPECT_EQ(nt.triplicity_ruler_name[7], s.planet_names[6]);  // Saturn in Aries: Jupiter
    // Element 2 held the Moon's ruler until the cusps took it over: cusp II at 30
    // (Taurus) has the Moon by night.
    EXPECT_DOUBLE_EQ(nt.triplicity_ruler_by_point[2], 2);
    EXPECT_DOUBLE_EQ(nt.triplicity_ruler_by_point[1], 6);   // the Sun in Leo: Jupiter
    EXPECT_DOUBLE_EQ(nt.triplicity_ruler_by_point[12], 5);  // cusp XII at 330, Pisces: Mars
    EXPECT_DOUBLE_EQ(nt.current_triplicity_ruler, 5);
}

TEST_F(StatusTable, WithoutTheBirthTimeOnlyTheSunToSaturnAreTabulated) {
    s.birth_time_unknown = 1;
    planet_table_and_almuten_points(s);
    EXPECT_EQ(s.form.Text82.text.substr(0, s.planet_names[1].size()), s.planet_names[1]);
    EXPECT_EQ(s.form.Text82.text.find("куспид"), std::string::npos);
    EXPECT_TRUE(nt.triplicity_ruler_name[0].empty());
    EXPECT_TRUE(nt.triplicity_ruler_name[18].empty());
    // The angles hold only what the almuten adds: the domicile rulers of Aquarius
    // (Saturn) and Scorpio (Mars).
    for (int r = 0; r < 20; ++r) {
        EXPECT_DOUBLE_EQ(nt.almuten_points_asc[r], r == 7 ? 5 : 0) << r;
        EXPECT_DOUBLE_EQ(nt.almuten_points_mc[r], r == 5 ? 5 : 0) << r;
    }
    // No MC or cusp bonus; Venus as almuten of Jupiter's place only.
    EXPECT_DOUBLE_EQ(s.profession_significance[4], 0.01);
    // The cusp rulers, the peregrine planets and the signs are still done.
    EXPECT_DOUBLE_EQ(nt.triplicity_ruler_by_point[3], 1);
    EXPECT_EQ(ns.peregrine_flags[7].num(), 7);
    EXPECT_DOUBLE_EQ(nt.sign_of_point[18], 8);
    EXPECT_DOUBLE_EQ(nt.sign_of_point[0], 11);
}

TEST_F(StatusTable, PlaceBoxesAreReadLeniently) {
    s.form.l_12.text = "37";
    s.form.l_13.text = "37,5";
    s.form.l_10.text = "";
    s.form.l_11.text = "abc";
    planet_table_and_almuten_points(s);
    EXPECT_DOUBLE_EQ(nt.longitude_degrees_box, 37);
    EXPECT_DOUBLE_EQ(nt.longitude_minutes_box, 37.5);
    EXPECT_DOUBLE_EQ(nt.latitude_degrees_box, 0);
    EXPECT_DOUBLE_EQ(nt.latitude_minutes_box, 0);
}

}  // namespace
