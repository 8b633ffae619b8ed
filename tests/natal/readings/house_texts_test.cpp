// Planets in the natal houses and bodies on the Ascendant.
#include <gtest/gtest.h>

#include <string>

#include "natal/aspects/ascendant_conjunction_texts.h"
#include "natal/readings/house_texts.h"
#include "natal/reading_fixture.h"

namespace {

class HouseTexts : public ReadingTest {
protected:
    // Cusp I at 350: house I spans 0 Aries, from 350 to 20.
    HouseTexts() { set_cusps_from(350); }
};

TEST_F(HouseTexts, ThePlainLookupPlacesThePlanetAlsoAcrossAriesAndOnACusp) {
    // Headings are compared character by character. Their uneven leading spaces and the Latin "o"
    // in "вo" are part of the expected text and must not be tidied up.
    const struct {
        double sun;
        const char* heading;
    } cases[] = {
        {355, "  СОЛНЦЕ в I-м ДОМЕ"},   // before 0 Aries
        {5, "  СОЛНЦЕ в I-м ДОМЕ"},     // after it
        {20, "  СОЛНЦЕ вo II-м ДОМЕ"},  // on cusp II: the house that begins there
        {19.99, "  СОЛНЦЕ в I-м ДОМЕ"},
        {349.99, "  СОЛНЦЕ в XII-м ДОМЕ"},
        {319.99, "   СОЛНЦЕ в XI-м ДОМЕ"},
        {320, "  СОЛНЦЕ в XII-м ДОМЕ"},  // on cusp XII
    };
    // Report lines pile up in the session's files, so without clearing them each case would also
    // see the headings of the cases before it.
    for (const auto& c : cases) {
        clear_files();
        place(1, c.sun);
        place(2, 10);  // Moon in house I, Mercury in house II
        place(3, 40);
        natal_inner_planets_in_houses(s);
        EXPECT_EQ(statist(), std::string(c.heading) + " |    ЛУНА в I ДОМЕ |   МЕРКУРИЙ во II-м ДОМЕ") << c.sun;
    }
}

// An empty string means that statist.txt and all twelve .doc files stay empty, so a line sent to
// the wrong file is caught as well. The Moon in house VII shows a heading without a sentence, and
// houses 0 and 13 show that a number outside 1 to 12 is ignored.
TEST_F(HouseTexts, HousesWithoutARowWriteNothing) {
    const struct {
        void (*texts)(Session&, int);
        int house;
        const char* lines;
    } cases[] = {
        {natal_moon_in_house_texts, 3, "statist:   ЛУНА в III ДОМЕ || 1: Ключевое слово - выразительность."},
        {natal_moon_in_house_texts, 7, "statist:   ЛУНА в VII ДОМЕ"},
        {natal_moon_in_house_texts, 8, ""},
        {natal_moon_in_house_texts, 12, ""},
        {natal_jupiter_in_house_texts, 2, ""},
        {natal_jupiter_in_house_texts, 6, ""},
        {natal_jupiter_in_house_texts, 3, "statist: ЮПИТЕР В III"},
        {natal_sun_in_house_texts, 0, ""},
        {natal_sun_in_house_texts, 13, ""},
    };
    for (const auto& c : cases) {
        clear_files();
        c.texts(s, c.house);
        EXPECT_EQ(everything(), c.lines) << c.house;
    }
}

// The first case meets all conditions and the others lower one value each. Medicine at 9 loses the
// follow-up alone, while Venus at 99 or worker at 8 loses the main sentence and the follow-up with
// it.
TEST_F(HouseTexts, MarsInTheSixthWithItsFollowUp) {
    place(4, 190);  // Venus in house VII (from 170 to 200)
    place(5, 165);  // Mars in house VI (from 140 to 170)
    place(6, 120);  // Jupiter in house V
    const struct {
        double venus_aphetic, worker, medicine;
        const char* career;
    } cases[] = {
        {100, 9, 10, "Mожет быть машинистом, механиком, резчиком, гравером, поваром, закройщиком. | Mедик(хирургические способности)."},
        {100, 9, 9, "Mожет быть машинистом, механиком, резчиком, гравером, поваром, закройщиком."},
        {99, 9, 10, ""},  // aph(Venus) must exceed 99; then the follow-up is not tested
        {100, 8, 10, ""},
    };
    for (const auto& c : cases) {
        clear_files();
        s.profession.category_counters[category_counter_worker] = c.worker;
        s.profession.category_counters[category_counter_medicine] = c.medicine;
        // From here the values are the same in each case apart from Venus's aphetic status, so a
        // missing sentence can come only from the three numbers in the table.
        s.natal.cross_fixed_weight = 3;
        s.natal.cross_mutable_weight = 3;
        s.natal.cross_cardinal_weight = 5;
        s.aphetic_status[5] = 81;
        s.planet_state[5] = "DOB";
        ns.afflicting_sum[3] = 2.9;
        s.aphetic_status[4] = c.venus_aphetic;
        s.karmic_status[5] = 6;
        natal_venus_in_house_texts(s);
        // The headings do not depend on the career conditions and stay the same in all four cases.
        // This one call writes them for Venus, Mars and Jupiter.
        EXPECT_EQ(statist(), "  ВЕНЕРА В VII-M ДОМЕ |    MAРС в VI ДОМЕ |   ЮПИТЕР В V-м ДОМЕ");
        EXPECT_EQ(doc(10), c.career) << c.venus_aphetic << " " << c.worker << " " << c.medicine;
    }
}

// The three sentences go to three different files, so each can be checked by itself although one
// session meets the conditions of all of them.
TEST_F(HouseTexts, MercuryInTheThirdWritesEachSentenceThatHolds) {
    s.profession_significance[3] = 0.51;
    s.natal.cross_mutable_weight = 4;
    s.natal.cross_cardinal_weight = 3;
    s.planet_state[3] = "DOB";
    // Two sentences read this value from opposite sides: the row test has one hold at 55.5 but not
    // at 55, the other at 59.5 but not at 60. A replacement for 56 has to stay between those
    // limits.
    s.aphetic_status[6] = 56;
    s.aphetic_status[3] = 81;
    s.karmic_status[3] = 4.5;
    s.aphetic_status[8] = 46;
    ns.supporting_sum[3] = 8;
    ns.life_score_poverty = 2;
    // The poverty sentence looks at whichever planet rules cusp II, so the ruler set here decides
    // whose karmic status counts. With 4 it is Venus, given -1 below.
    nt.natal_cusp_ruler[2] = 4;
    s.karmic_status[4] = -1;  // the ruler of cusp II, Venus
    s.karmic_status[6] = 3;
    s.planet_state[6] = "POR";
    natal_mercury_in_house_texts(s, 3);
    // rfind with position 0 looks at the start of the string alone, so this checks how the long
    // sentence begins without repeating all of it.
    EXPECT_EQ(doc(10).rfind("Может быть хорошим секретарем, телефонистом, оператором,", 0), 0u);
    EXPECT_EQ(doc(3), "Слишком длительное чтение и письмо истощают Bac.");
    EXPECT_EQ(doc(2), "Обычно не богат.");

    // Clearing the files removes the lines but not the session's values. The two changes below
    // therefore drop the sentences in 10.doc and 2.doc, while the one in 3.doc still holds.
    clear_files();
    s.profession_significance[3] = 0.5;  // not above 0.5
    ns.life_score_poverty = 0;           // no more poverty than wealth
    natal_mercury_in_house_texts(s, 3);
    EXPECT_EQ(everything(), "statist:    МЕРКУРИЙ В III-M ДОМЕ || 3: Слишком длительное чтение и письмо истощают Bac.");
}

TEST_F(HouseTexts, SaturnInTheFifthRaisesTheTroublesOfTheChildren) {
    const struct {
        double saturn;
        const char* heading;
        double troubles;
    } cases[] = {
        {125, "  Сатурн в V доме", 9},
        {185, "", 0},  // house VII: nothing
        {245, "", 0},  // house IX: nothing
        {10, "  Сатурн в I доме", 0},
    };
    for (const auto& c : cases) {
        clear_files();
        // The score lives in the session and outlasts a case. Without the reset, the 9 from house
        // V would still be there when house VII is expected to leave 0.
        ns.life_score_children_troubles = 0;
        place(7, c.saturn);
        natal_saturn_in_house_texts(s);
        EXPECT_EQ(statist(), c.heading) << c.saturn;
        EXPECT_EQ(ns.life_score_children_troubles, c.troubles) << c.saturn;
    }
}

// Each value is just past its limit in the row test, such as 56 for Saturn's aphetic status, which
// holds at 55.5 and fails at 55. The planet 8 as alcocoden is Uranus.
TEST_F(HouseTexts, JupiterInTheFourthAndItsHomeland) {
    place(6, 95);  // house IV
    ns.alcocoden_planet = 8;
    s.profession.category_counters[category_counter_scientist] = 7;
    ns.afflicting_sum[6] = 2;
    s.aphetic_status[7] = 56;
    s.aphetic_status[12] = 10;
    s.planet_state[6] = "DOB";
    s.aphetic_status[6] = 66;
    s.cosmic_status[7] = 2;
    s.cosmic_status[8] = 1;
    s.aphetic_status[8] = 51;
    natal_jupiter_in_house_texts(s, 4);
    EXPECT_EQ(doc(4).rfind("Хорошо развитое, но плохо осознаваемое чувство родины,", 0), 0u);
    clear_files();
    // All other conditions still hold, so the lost sentence is due to the empty value alone. The
    // heading does not depend on it and is still written.
    ns.alcocoden_planet = Var();  // no alcocoden yet
    natal_jupiter_in_house_texts(s, 4);
    EXPECT_EQ(everything(), "statist:   ЮПИТЕР В IV");
}

// --- Bodies on the Ascendant ----------------------------------------------------------

class OnTheAscendant : public ReadingTest {
protected:
    // Every body far from the Ascendant unless a case moves it.
    OnTheAscendant() {
        set_cusps_from(100);
        for (int k = 1; k <= 16; ++k) place(k, 200);
    }
};

// The orb is inclusive and works on both sides: 102.5 and 97.5 count for an Ascendant at 100,
// 102.51 does not. Across 0 Aries the plain difference of 359 and 1 is 358, but the distance that
// matters is 2.
TEST_F(OnTheAscendant, BodiesWithinTwoAndAHalfDegrees) {
    const struct {
        double asc;
        int body;
        double longitude;
        const char* heading;
    } cases[] = {
        {100, 1, 102.5, "  СОЕДИНЕНИЕ ASC-Солнце"},
        {100, 1, 102.51, ""},
        {100, 2, 97.5, "  ASC-Луна"},
        {359, 1, 1, "  СОЕДИНЕНИЕ ASC-Солнце"},  // across 0 Aries
        {1, 7, 359, " ASC-Сатурн"},
        {100, 9, 100, "ASC-Нептун"},
        {100, 10, 100, ""},  // Pluto, Chiron and the north node write nothing
        {100, 11, 100, ""},
        {100, 12, 100, ""},
        {100, 15, 100, ""},              // Lilith is not looked at
        {100, 13, 102.5, "ASC - Кету"},  // the south node within the same orb
        {100, 13, 103, ""},
    };
    for (const auto& c : cases) {
        clear_files();
        set_cusps_from(c.asc);
        // Sends the body of the previous case away again and keeps all of them 100 degrees from
        // the Ascendant as it moves. The body under test has to be placed after this loop, or it
        // would be moved off as well.
        for (int k = 1; k <= 16; ++k) place(k, c.asc + 100);
        place(c.body, c.longitude);
        natal_ascendant_conjunction_texts(s);
        EXPECT_EQ(statist(), c.heading) << c.body << " at " << c.longitude;
    }
}

// The bodies are placed as Venus, Sun, south node, yet the lines come out as Sun, Venus, south
// node. The order follows the body numbers, not the calls or the distance, since Venus is the
// closest at half a degree.
TEST_F(OnTheAscendant, SeveralBodiesInTheirOrderAndTheSouthNodesSentence) {
    place(4, 100.5);
    place(1, 99);
    place(13, 101);
    s.karmic_status[4] = 2;
    s.planet_state[4] = "POR";
    s.cosmic_status[4] = -1;
    s.cosmic_status[6] = 4;
    s.planet_state[13] = "POR";
    s.aphetic_status[7] = 71;
    s.planet_state[5] = "DOB";
    // Uranus is tried on both sides of its limit: at 38 the sentence is missing, at 39 it opens
    // 1.doc. The headings are the same in both rounds.
    for (double uranus : {38.0, 39.0}) {
        clear_files();
        s.aphetic_status[8] = uranus;
        natal_ascendant_conjunction_texts(s);
        EXPECT_EQ(statist(), "  СОЕДИНЕНИЕ ASC-Солнце |   ВЕНЕРА В Соединении с Асцендентом | ASC - Кету");
        EXPECT_EQ(doc(1).rfind("Oтпугивание других своей серьёзностью и замкнутостью.", 0),
                  uranus > 38 ? 0u : std::string::npos);
    }
}

}  // namespace
