// Mars in the whole-sign houses.
#include "profession/profession_state.h"
#include "vedic/houses/house_reading_fixture.h"

namespace {

// Runs vedic_mars_house_reading over a session with Aries rising and Mars moved from house to
// house, then compares the texts and counters it leaves. A test places Mars, sets the strengths
// that a row looks at, runs the reading and often runs it again after changing a few inputs. The
// session is not reset between runs, so documents, life scores and profession counters accumulate,
// and later expectations include what earlier runs wrote. Changing the order of runs inside a test
// therefore changes its expected values.
class MarsHouseTest : public HouseReadingTest {
protected:
    // Aries rising; Mars in house h.
    void mars_in(int h) {
        // The rising sign has to come first, because put() looks up vedic_house_sign. From Aries
        // the house number equals the sign number: house VII is sign 7, so Mars goes to 30 * 6 +
        // 15 = 195 degrees.
        rising(1);
        put(kMars, h);
    }
    // Returned by reference so that a test can preset a counter as well as read it.
    double& counter(int which) { return s.profession.category_counters[static_cast<std::size_t>(which)]; }
};

TEST_F(MarsHouseTest, HouseSixReadsNothingAndTheScoresAndAlwaysLinesOfTheOthers) {
    // High values throughout, so that the silence of house VI comes from the house and not from
    // strengths that fall short of a bound.
    s.aphetic_status.fill(200);
    s.karmic_status.fill(9);
    s.malefic_points.fill(30);
    mars_in(6);
    vedic_mars_house_reading(s);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(doc(n), "") << n;
    EXPECT_EQ(s.report.profession_accumulator, "");

    struct Case {
        int house;
        double marriage_troubles, wealth, intellectual;
    };
    // Running totals, not the effect of one house: VII adds the marriage trouble, X the
    // intellectual point and XI the wealth point, while the earlier points stay.
    const Case cases[] = {{7, 1, 0, 0}, {10, 1, 0, 1}, {11, 1, 1, 1}};
    for (const Case& k : cases) {
        mars_in(k.house);
        vedic_mars_house_reading(s);
        EXPECT_EQ(s.natal.life_score_marriage_troubles, k.marriage_troubles) << k.house;
        EXPECT_EQ(s.natal.life_score_wealth, k.wealth) << k.house;
        EXPECT_EQ(counter(category_counter_intellectual), k.intellectual) << k.house;
    }

    // Houses IX and XII write one sentence each on a bare chart.
    s.aphetic_status = {};
    s.karmic_status = {};
    s.malefic_points = {};
    for (int h : {9, 12}) {
        mars_in(h);
        vedic_mars_house_reading(s);
    }
    // Exact equality also proves that the runs in VII, X and XI left these two documents empty.
    // Some expected sentences hold Latin look-alike letters, such as the first M here, so retyping
    // them in Cyrillic breaks the comparison.
    EXPECT_EQ(doc(9), "Mожет не получить счастья от внуков.");
    // The document number is not the house of Mars: house XII writes its sentence to 6.doc.
    EXPECT_EQ(doc(6), "Вы будете любить жесткую постель.");
}

TEST_F(MarsHouseTest, HouseOneEverythingUnderTheGuard) {
    mars_in(1);
    s.benefic_points[kMars] = 17;
    s.karmic_status[kSaturn] = 4;
    s.karmic_status[kJupiter] = 7;  // I.9 would hold
    // Each pair fails on one side: 55 is too low for the first value, 4 for the second. The loop
    // leaves 56 in place, so raising the supporting sum to 5 afterwards completes the guard.
    for (auto [aph, sup] : {std::pair{55.0, 5.0}, std::pair{56.0, 4.0}}) {
        s.aphetic_status[kMars] = aph;
        s.natal.supporting_sum[kMars] = sup;
        vedic_mars_house_reading(s);
    }
    EXPECT_EQ(doc(10), "");
    s.natal.supporting_sum[kMars] = 5;
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(10), "Вы можете стремиться к лидерству или командованию и преуспеете в этом.");

    // I.3 after I.2.
    s.natal.afflicting_sum[kMercury] = 6;
    s.malefic_points[kMercury] = 5;
    s.natal.afflicting_sum[kMars] = 4;
    s.natal.afflicting_sum[kUranus] = 6;
    s.malefic_points[kMars] = 10;
    s.karmic_status[kPluto] = -4;
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(1), "Личность будет агрессивного, крайне независимого и безрассудного или раздражительного характера.");
    s.planet_state[kMars] = "POR";
    vedic_mars_house_reading(s);
    // The last line is taken because 1.doc already holds the sentence of the previous run.
    EXPECT_EQ(lines("1.doc").back(), "Либеральны, независимы и вспыльчивы.");
}

TEST_F(MarsHouseTest, HouseThreeYoungerRelativesWhenJupiterIsStrong) {
    mars_in(3);
    s.aphetic_status[kJupiter] = 60;
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(3), "");
    s.aphetic_status[kJupiter] = 66;
    s.natal.harmonic_yang_total = 2;
    s.benefic_points[kMars] = 21;  // Mars lords houses I and VIII from Aries: III.4 on the lord of X fails
    s.aphetic_status[kMars] = 71;
    s.malefic_points[kJupiter] = 14;  // the lord of VI is Mercury, not Jupiter
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(3), "Младшие родственники могут быть мужского пола, и натура их может быть агрессивна.");
    EXPECT_EQ(doc(6), "");
    // III.4 then III.5, before III.9.
    s.benefic_points[kSaturn] = 21;   // the lord of X
    s.malefic_points[kMercury] = 14;  // the lord of VI
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(6), "Способны бороться с болeзнью, имеют дух пионера, первопроходца.");
    // Checks just the first line, which leaves room for later rows to append to 1.doc.
    EXPECT_EQ(lines("1.doc").front(), "Вы будете инициативны, подвижны, будете обладать сильным жизненным энтузиазмом.");
}

TEST_F(MarsHouseTest, HouseSevenSeesItsOwnTroubleRaiseAndJupiterInHouseOneStopsPassion) {
    mars_in(7);
    // The run itself raises the troubles from 0 to 1, so the lead becomes a tie of 1 to 1 before
    // the rows compare them.
    s.natal.life_score_marriage = 1;  // one above the troubles before the stage
    s.natal.afflicting_sum[kMoon] = 9;
    s.planet_state[kMoon] = "POR";
    s.planet_state[kVenus] = "POR";
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(7), "Tрудности в партнерстве и бизнесе.");  // VII.14 on Venus alone
    // Starting from -1, the raise brings the troubles to 0 and marriage stays ahead by one.
    s.natal.life_score_marriage_troubles = -1;
    s.natal.life_score_marriage = 1;
    s.aphetic_status[kVenus] = 2;
    s.aphetic_status[kMars] = 81;
    put(kJupiter, 1);
    vedic_mars_house_reading(s);
    // The first sentence is left from the previous run; the other three come from this one, in row
    // order.
    EXPECT_EQ(doc(7),
              "Tрудности в партнерстве и бизнесе. | Cупружеская жизнь сильно портится, партнер по браку будет страстным "
              "и будет любить ссоры. | В партнерских отношениях ссоры и борьба. Hесколькo браков. | Tрудности в партнерстве и "
              "бизнесе.");
    EXPECT_EQ(doc(8), "");
    // The last run used up the lead by raising the troubles to 0. Without this reset the next
    // raise would give the tie again, and moving Jupiter would no longer be the change under test.
    s.natal.life_score_marriage_troubles = -1;
    put(kJupiter, 2);
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(8), "Kрайне сексуальная натура.");
}

TEST_F(MarsHouseTest, HouseSevenPassionateSpouseBranches) {
    mars_in(7);
    s.planet_state[kMars] = "POR";
    s.aphetic_status[kMars] = 71;
    s.planet_state[kVenus] = "POR";  // VII.6
    s.person_sex = 1;
    s.malefic_points[kMars] = 13;  // VII.8 fails
    s.karmic_status[kMars] = 1;    // VII.2's second group fails
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(7), "Tрудности в партнерстве и бизнесе.");
    s.person_sex = 2;
    s.malefic_points[kMars] = 19;
    s.aphetic_status[kPluto] = 66;
    s.karmic_status[kMoon] = -1;
    vedic_mars_house_reading(s);
    // The first entry belongs to the run for a man, the remaining four to the run for a woman. The
    // repeated sentence at the end is thus a second writing of the same text, and its place fixes
    // the order of the rows.
    EXPECT_EQ(lines("7.doc"), (std::vector<std::string>{
                                  "Tрудности в партнерстве и бизнесе.",
                                  "Супруг может быть агрессивным, скандальным, физически сильным, развращенным или грешным.",
                                  "Партнер по браку будет страстным и будет любить ссоры.",
                                  "В партнерских отношениях могут быть ссоры, напряжение и борьба.",
                                  "Tрудности в партнерстве и бизнесе.",
                              }));
}

TEST_F(MarsHouseTest, HouseNineMechanicsMovesBothCountersAndHouseFiveTheProfessionList) {
    mars_in(9);
    s.person_sex = 1;
    s.karmic_status[kMars] = 4;
    s.natal.supporting_sum[kMars] = 8;
    s.aphetic_status[kMars] = 41;
    s.karmic_status[kMercury] = -3;
    s.natal.supporting_sum[kMercury] = 6;
    vedic_mars_house_reading(s);
    EXPECT_EQ(s.report.profession_accumulator, " Возможна способность к механике.\r\n");
    EXPECT_EQ(counter(category_counter_intellectual), 1);
    // The same reading that adds an intellectual point takes one from the manager counter, which
    // goes below zero.
    EXPECT_EQ(counter(category_counter_manager), -1);

    mars_in(5);
    s.profession.profession_significator = kPluto;
    // 0.5 must write nothing and 0.6 must write the line. The accumulator keeps the mechanics text
    // from house IX, so a line written at 0.5 as well would show up as a duplicate.
    s.profession.action_lord_score[kMars] = 0.5;
    vedic_mars_house_reading(s);
    s.profession.action_lord_score[kMars] = 0.6;
    vedic_mars_house_reading(s);
    EXPECT_EQ(s.report.profession_accumulator,
              " Возможна способность к механике.\r\n Pабота в военной области или полиции или "
              "может сделать карьеру в спорте.\r\n");
}

TEST_F(MarsHouseTest, HouseElevenTroublesWithChildrenGoToHouseFiveWithTheirBlank) {
    mars_in(11);
    s.malefic_points[kSun] = 6;  // the lord of V from Aries
    s.vedic_status_code[kJupiter] = "BL";
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(5), "");
    s.vedic_status_code[kJupiter] = "PAG";
    vedic_mars_house_reading(s);
    // Compares the raw file, since the blank before the line ending is part of the expected text.
    EXPECT_EQ(file("5.doc"),
              "Возможны трудности с детьми, расстройства в любовных делах, опрометчивые поступки или горячий "
              "темперамент. \r\n");

    // XI.10 under XI.9: a man whose significator is Mercury, with intellectual points.
    s.person_sex = 1;
    s.profession.profession_significator = kMercury;
    s.planet_state[kMercury] = "DOB";
    s.planet_state[kMars] = "DOB";
    s.benefic_points[kMars] = 10;
    s.natal.supporting_sum[kMercury] = 5;
    vedic_mars_house_reading(s);
    // All the other conditions of XI.10 are set by now; the intellectual counter alone holds it
    // back, and half a point is enough to release it.
    EXPECT_EQ(doc(10), "");
    counter(category_counter_intellectual) = 0.5;
    vedic_mars_house_reading(s);
    EXPECT_EQ(doc(10), "Tалант в ручной работе, механике, технических областях и во всех видах ремонтных работ.");
}

}  // namespace
