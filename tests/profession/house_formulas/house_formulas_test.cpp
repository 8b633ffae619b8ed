#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/chart_state.h"
#include "natal/report/closing.h"
#include "profession/house_formulas/house_formula_context.h"
#include "reading/profession_emitter.h"
#include "profession/house_formulas/house_formulas.h"
#include "profession/house_formulas/house_significators.h"
#include "profession/profession_analysis.h"
#include "support/even_cusps.h"
#include "support/session_fixture.h"

namespace {

class HouseLists : public SessionFixture {
protected:
    void SetUp() override {
        static_cast<AstroState&>(s) = even_chart();                                          // cusp I at 10 Aries, 30 degrees apart
        for (int p = 1; p <= 10; ++p) s.natal_positions[static_cast<std::size_t>(p)] = 200;  // house VII
    }
    // Puts planet p at a longitude with its sign.
    void place(int p, double longitude) {
        s.natal_positions[static_cast<std::size_t>(p)] = longitude;
        s.natal.sign_of_point[static_cast<std::size_t>(p)] = static_cast<int>(longitude / 30) + 1;
    }
    const std::array<double, 16>& list(int h) { return s.profession.house_significator_lists[static_cast<std::size_t>(h)]; }
};

TEST_F(HouseLists, OwnSignPlanetsFillTheirHousesByEachHousesRule) {
    place(kMars, 15);  // Aries, house I, own sign only when retrograde
    s.natal.retrograde_flags[kMars] = true;
    place(kPluto, 20);  // Aries, house I, own sign when direct: finds slots 2 and 3 full
    fill_house_significator_lists(s);
    EXPECT_EQ(list(1)[2], kMars);
    EXPECT_EQ(list(1)[3], kMars);
    EXPECT_EQ(list(1)[4], kMars);   // again by its house
    EXPECT_EQ(list(1)[5], kPluto);  // by its house only
}

TEST_F(HouseLists, AThirdOwnSignPlanetReplacesTheSecondInHouseIVButNotInHouseVI) {
    // House IV spans 100..130 (Cancer 90..120, Leo 120..150).
    place(kMoon, 105);                    // Cancer
    place(kSun, 125);                     // Leo
    s.natal.sign_of_point[kMercury] = 3;  // Mercury in Gemini by its sign, placed in house IV
    s.natal_positions[kMercury] = 110;
    fill_house_significator_lists(s);
    EXPECT_EQ(list(4)[2], kSun);
    EXPECT_EQ(list(4)[3], kMercury);

    s.profession = ProfessionState{};
    // House VI spans 160..190: Mercury in Virgo, Venus in Libra, and the Sun by its sign.
    place(kMercury, 170);
    place(kVenus, 185);
    s.natal_positions[kSun] = 175;
    s.natal.sign_of_point[kSun] = 5;
    fill_house_significator_lists(s);
    EXPECT_EQ(list(6)[2], kSun);
    EXPECT_EQ(list(6)[3], kMercury);
    EXPECT_EQ(list(6)[4], kSun);  // by house: Sun, Mercury, Venus
    EXPECT_EQ(list(6)[5], kMercury);
    EXPECT_EQ(list(6)[6], kVenus);
}

TEST_F(HouseLists, ByHouseStopsAtTheLastSlotAndRaisesSignificanceInHousesIIAndX) {
    for (int p = 1; p <= 6; ++p) place(p, 72 + p);  // six planets in house III (70..100), Gemini
    s.natal.sign_of_point = {};                     // none in its own sign
    fill_house_significator_lists(s);
    EXPECT_EQ(list(3)[2], 1);
    EXPECT_EQ(list(3)[6], 5);
    EXPECT_EQ(list(3)[7], 0);

    s.profession = ProfessionState{};
    s.profession_significance = {};
    s.natal.natal_cusp_ruler[2] = kVenus;
    place(kVenus, 45);  // Taurus, house II: own sign
    place(kMoon, 50);
    fill_house_significator_lists(s);
    // Venus: 0.1 as ruler of cusp II, 0.01 own sign at slot 2, 0.05 by house at slot 3.
    EXPECT_NEAR(s.profession_significance[kVenus], 0.16, 1e-12);
    EXPECT_NEAR(s.profession_significance[kMoon], 0.05, 1e-12);

    // Five planets by house in house II (40..70) and five in house X (280..310),
    // none in its own sign: house II raises slots 2..5, house X slots 2 and 3.
    s.profession = ProfessionState{};
    s.profession_significance = {};
    s.natal.natal_cusp_ruler = {};
    for (int p = 1; p <= 5; ++p) place(p, 281 + p);  // Capricorn
    for (int p = 6; p <= 10; ++p) place(p, 36 + p);  // Taurus
    fill_house_significator_lists(s);
    const double raised[11] = {0, 0.1, 0.1, 0, 0, 0, 0.05, 0.05, 0.05, 0.05, 0};
    for (int p = 1; p <= 10; ++p) {
        EXPECT_NEAR(s.profession_significance[static_cast<std::size_t>(p)], raised[p], 1e-12) << p;
        EXPECT_EQ(list(p <= 5 ? 10 : 2)[static_cast<std::size_t>(p <= 5 ? p + 1 : p - 4)], p);
    }
}

TEST_F(HouseLists, TheSecondOwnSignPlanetOfHouseIIRaisesItsSignificanceMore) {
    s.natal.sign_of_point = {};
    place(kMercury, 65);  // Gemini, house II (40..70)
    place(kVenus, 45);    // Taurus, house II
    fill_house_significator_lists(s);
    EXPECT_EQ(list(2)[2], kMercury);
    EXPECT_EQ(list(2)[3], kVenus);
    // Mercury: 0.01 own sign at slot 2; Venus 0.05 own sign at slot 3; each 0.05 by house.
    EXPECT_NEAR(s.profession_significance[kMercury], 0.06, 1e-12);
    EXPECT_NEAR(s.profession_significance[kVenus], 0.10, 1e-12);
}

TEST_F(HouseLists, RulersOfFurtherSignsAndThePlanetInTheHouseAcrossAries) {
    // Cusp I at 10 Aries, II at 5 Gemini, III at 20 Gemini (a worked example of the rule).
    s.natal_cusps[2] = 65;
    s.natal_cusps[3] = 80;
    s.natal.modern_sign_ruler = {0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
    s.natal.sign_of_point = {};
    fill_house_significator_lists(s);
    EXPECT_EQ(list(1)[2], kVenus);
    EXPECT_EQ(list(1)[3], kMercury);

    // Cusps II and III in the same sign: house II adds nothing.
    EXPECT_EQ(list(2)[2], 0);

    s.profession = ProfessionState{};
    place(kJupiter, 5);  // before cusp I at 10: house XII, across 0 Aries
    s.natal.sign_of_point = {};
    fill_house_significator_lists(s);
    EXPECT_EQ(list(12)[2], kJupiter);
}

TEST_F(HouseLists, ACuspInAquariusAddsOnlyVenusOrMercuryAcrossAries) {
    s.natal.modern_sign_ruler = {0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
    s.natal.sign_of_point = {};
    for (auto [second_cusp, added] : {std::pair{40.0, kVenus}, std::pair{70.0, kMercury}}) {
        s.profession = ProfessionState{};
        s.natal_cusps[1] = s.natal_cusps[13] = 310;  // Aquarius
        s.natal_cusps[2] = second_cusp;              // Taurus, then Gemini
        fill_house_significator_lists(s);
        EXPECT_EQ(list(1)[2], added);
        EXPECT_EQ(list(1)[3], 0);
    }
}

TEST_F(HouseLists, PointsAspectingTheSignOfTheMc) {
    // MC (cusp X) at 280: Capricorn, sign 10.
    place(kSun, 130);     // Leo, 5 signs away: not flagged
    place(kMoon, 160);    // Virgo, distance 4 (8 signs on): flagged
    place(kMars, 100);    // Cancer, opposition: flagged
    place(kVenus, 190);   // Libra, square: flagged
    place(kMercury, 40);  // Taurus, trine... distance 2? Capricorn 10 - Taurus 2 = 8 -> 4
    place(kJupiter, 50);  // Taurus again
    place(kSaturn, 230);  // Scorpio, 10 - 8 = 2: sextile
    place(kUranus, 280);  // same sign: not flagged
    flag_points_aspecting_mc_sign(s);
    const auto& f = s.natal.aspects_mc_sign;
    EXPECT_EQ(f[kSun], 0);
    EXPECT_EQ(f[kMoon], 1);
    EXPECT_EQ(f[kMars], 1);
    EXPECT_EQ(f[kVenus], 1);
    EXPECT_EQ(f[kSaturn], 1);
    EXPECT_EQ(f[kUranus], 0);
}

// --- Labels of house I -------------------------------------------------------------

class HouseIFormulas : public SessionFixture {
protected:
    void link(int cell, double contacts, double score) {
        s.profession.house_pair_contacts[static_cast<std::size_t>(cell)] = contacts;
        s.profession.house_pair_score[static_cast<std::size_t>(cell)] = score;
    }
    const std::string& label(int cell) { return s.profession.house_formula_labels[static_cast<std::size_t>(cell)]; }
};

TEST_F(HouseIFormulas, PairsAtTwoAndThreeContactsAndAScoreOfZero) {
    link(102, 2, 5);  // two contacts: not linked
    link(103, 3, 0);  // S > 0 needed: minus label
    link(111, 3, 0);  // S >= 0 is enough
    link(105, 3, -1);
    house_formulas_of_house_i(s);
    EXPECT_EQ(label(102), "");
    EXPECT_EQ(label(103), "I-III");
    EXPECT_EQ(label(111), "I+XI");
    EXPECT_EQ(label(105), "I-V");

    link(111, 3, -1);
    house_formulas_of_house_i(s);
    EXPECT_EQ(label(111), "I-XI Невольное разрушение связей");
}

TEST_F(HouseIFormulas, HouseIVWithoutAMinusLabelAndTheRulersOfCuspsIAndIVInBothOrders) {
    link(104, 3, 0);
    s.vedic.vedic_house_sign[4] = 5;  // Ketu (sign 0 here) not in Vedic house 4
    house_formulas_of_house_i(s);
    EXPECT_EQ(label(104), "");

    // Rulers Mars (cusp I) and Moon (cusp IV) 20 degrees apart: the separation is
    // read with the Moon first whichever rules cusp I.
    s.natal.separation_matrix[point_pair_cell(kMoon, kMars)] = 20;
    for (auto [first, fourth] : {std::pair{kMars, kMoon}, std::pair{kMoon, kMars}}) {
        s.profession.house_formula_labels = {};
        s.natal.natal_cusp_classic_ruler[1] = first;
        s.natal.natal_cusp_classic_ruler[4] = fourth;
        house_formulas_of_house_i(s);
        EXPECT_EQ(label(104), "I-IV Жизнь отдельно от родителей (в зрелые годы)");
    }
}

TEST_F(HouseIFormulas, TriplesTheOpenPointsAndThePoliceCounter) {
    link(102, 3, 1);
    link(104, 3, 1);
    link(204, 3, 1);
    link(105, 3, 1);
    link(205, 3, 1);
    link(405, 3, 1);
    link(109, 3, -1);
    link(110, 3, 1);
    link(910, 3, 1);
    link(108, 3, 0);
    link(209, 2, 0);  // the plain label of I, II, IX needs a third contact
    house_formulas_of_house_i(s);
    EXPECT_EQ(label(124), "I&II&IV");
    EXPECT_EQ(label(1245), "I&II&IV&V");
    EXPECT_EQ(label(1234), "");
    EXPECT_EQ(label(129), "");
    EXPECT_EQ(label(1910), "I-IX&X");
    EXPECT_EQ(label(108), "I-VIII");
    EXPECT_EQ(s.profession.category_counters[category_counter_police], 1);

    s.natal.essential_dignity_score[kMars] = -1;
    house_formulas_of_house_i(s);
    EXPECT_EQ(label(108), "I-VIII формула опасности");
}

TEST_F(HouseIFormulas, TheTripleIIIIXIsEnteredAtTwoContactsOfIIIX) {
    // Inside the triple only the sportsman's label can tell that it was entered.
    struct Case {
        double c109, c209;
        bool sportsman;
        const char* label;
    };
    const Case cases[] = {
        {3, 2, true, "I&II&IX талант спортсмена"},
        {3, 1, true, ""},
        {2, 2, true, ""},
        {3, 3, false, "I&II&IX"},
        {3, 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.c109) + " " + std::to_string(c.c209) + (c.sportsman ? " sportsman" : ""));
        s.profession = ProfessionState{};
        link(102, 3, 1);
        link(109, c.c109, 1);
        link(209, c.c209, 1);
        s.aphetic_status[kMars] = c.sportsman ? 51 : 0;
        s.natal.supporting_sum[kSaturn] = 5;
        s.benefic_points[kMars] = 18;
        house_formulas_of_house_i(s);
        EXPECT_EQ(label(129), c.label);
    }
}

TEST_F(HouseIFormulas, MinusBranchOfIXCanEndWithALabelThatBeginsWithIPlusX) {
    link(110, 3, -2);
    s.natal.anareta_planet = Var(kMars);
    s.aphetic_status[kJupiter] = 70;
    s.natal.essential_dignity_score[kJupiter] = 7;
    s.benefic_points[kJupiter] = 18;
    house_formulas_of_house_i(s);
    EXPECT_EQ(label(110),
              "I+X Успех в профессии,популярность,авторитет,высокий рейтинг,хорошие отношения со старшими и начальством");
}

// --- The lawyer sentence ---------------------------------------------------------

class LawyerSentence : public SessionFixture {
protected:
    void SetUp() override {
        auto& list3 = s.profession.house_significator_lists[3];
        list3[1] = kSaturn;                               // 3
        list3[3] = kMercury;                              // 2
        list3[4] = kVenus;                                // 1
        list3[5] = kJupiter;                              // 4
        s.profession.profession_significator = kJupiter;  // 5
        s.natal.anareta_planet = Var(kMars);
        s.natal.essential_dignity_score[kJupiter] = 6;  // 6
        s.natal.sign_of_point[kSun] = 5;
        s.karmic_status[kJupiter] = 4;  // 7
        s.profession.house_pair_contacts[409] = 4;
        s.benefic_points[kJupiter] = 15;  // 8
        for (int cell : {410, 910, 311, 310, 810}) s.profession.house_pair_contacts[static_cast<std::size_t>(cell)] = 3;
        s.profession.house_pair_contacts[809] = 2;
    }
    bool emitted() {
        s.report.profession_accumulator.clear();
        house_formula_lawyer_sentence(s);
        return s.report.profession_accumulator == " Юрист.\r\n";
    }
};

TEST_F(LawyerSentence, AllEightConditionsAndEachFailingOnce) {
    EXPECT_TRUE(emitted());
    auto& list3 = s.profession.house_significator_lists[3];
    // Each list condition failing once.
    for (int slot : {4, 3, 1, 5}) {
        const double planet = list3[static_cast<std::size_t>(slot)];
        list3[static_cast<std::size_t>(slot)] = 0;
        EXPECT_FALSE(emitted()) << slot;
        list3[static_cast<std::size_t>(slot)] = planet;
    }
    s.profession.profession_significator = 0;  // 5: as at the first calculation
    EXPECT_FALSE(emitted());
    s.profession.profession_significator = kJupiter;
    s.natal.sign_of_point[kSun] = 1;  // 6
    EXPECT_FALSE(emitted());
    s.natal.sign_of_point[kSun] = 5;
    s.karmic_status[kJupiter] = 3;  // 7
    EXPECT_FALSE(emitted());
    s.karmic_status[kJupiter] = 4;
    s.benefic_points[kJupiter] = 14;  // 8
    EXPECT_FALSE(emitted());
    s.benefic_points[kJupiter] = 15;
    // Condition 1 by the separation of Mercury and Venus alone: 0 fails, 5 holds.
    list3[4] = 0;
    EXPECT_FALSE(emitted());
    s.natal.separation_matrix[point_pair_cell(kMercury, kVenus)] = 5;
    EXPECT_TRUE(emitted());
}

// Each further alternative of conditions 5 to 8 on its own, at its bounds and
// with the planet it excludes: a case changes the chart of the fixture, and the
// sentence comes or not.
TEST_F(LawyerSentence, FurtherAlternativesAtTheirBounds) {
    auto contacts = [this](int cell) -> double& { return s.profession.house_pair_contacts[static_cast<std::size_t>(cell)]; };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool emits;
    };
    const auto by_points_of_jupiter = [&](double points) {  // condition 5 without the significator
        return [&, points] {
            s.profession.profession_significator = kSun;
            s.profession.category_counters[category_counter_lawyer] = 1;
            s.benefic_points[kJupiter] = points;
        };
    };
    const auto by_contacts_with_vi = [&](double vi_viii, double ii_viii, double ii_vi) {  // condition 6 (a)
        return [&, vi_viii, ii_viii, ii_vi] {
            s.natal.sign_of_point[kSun] = 1;
            s.natal.supporting_sum[kJupiter] = 5;
            contacts(608) = vi_viii, contacts(208) = ii_viii, contacts(206) = ii_vi;
        };
    };
    const auto by_karma_of_jupiter = [&](double karma) {  // condition 7 (b)
        return [&, karma] {
            s.karmic_status[kJupiter] = karma, s.natal.supporting_sum[kJupiter] = 8, s.aphetic_status[kJupiter] = 76;
        };
    };
    const auto by_the_third_set = [&](double iii_xi, double ii_viii) {  // condition 8 (c)
        return [&, iii_xi, ii_viii] {
            s.benefic_points[kJupiter] = 14;
            contacts(311) = iii_xi, contacts(208) = ii_viii;
        };
    };
    const Case cases[] = {
        {"5: a Jupiter significator its own anareta", [&] { s.natal.anareta_planet = Var(kJupiter); }, false},
        {"5 (b): Jupiter's points above 17", by_points_of_jupiter(17.5), true},
        {"5 (b): Jupiter's points at 17", by_points_of_jupiter(17), false},
        {"6 (a)", by_contacts_with_vi(3, 3, 2), true},
        {"6 (a): VI and VIII at 2", by_contacts_with_vi(2, 3, 2), false},
        {"6 (a): II and VIII at 2", by_contacts_with_vi(3, 2, 2), false},
        {"6 (a): II and VI at 1", by_contacts_with_vi(3, 3, 1), false},
        {"6 (c): Jupiter strong, Mars the anareta",
         [&] { by_contacts_with_vi(0, 0, 0)(), s.aphetic_status[kJupiter] = 56; }, true},
        {"6 (c): Saturn the anareta",
         [&] { by_contacts_with_vi(0, 0, 0)(), s.aphetic_status[kJupiter] = 56, s.natal.anareta_planet = Var(kSaturn); },
         false},
        {"7 (b): Jupiter's karma above 2.5", by_karma_of_jupiter(2.6), true},
        {"7 (b): Jupiter's karma at 2.5", by_karma_of_jupiter(2.5), false},
        {"8 (a): IV and X at 2", [&] { contacts(410) = 2; }, true},
        {"8 (a): IV and X at 1", [&] { contacts(410) = 1; }, false},
        {"8 (c)", by_the_third_set(5, 2), true},
        {"8 (c): III and XI at 4", by_the_third_set(4, 2), false},
        {"8 (c): II and VIII at 1", by_the_third_set(5, 1), false},
    };
    for (const Case& c : cases) {
        s.begin_personal_horoscope();  // a fresh chart, then the fixture's
        SetUp();
        c.change();
        EXPECT_EQ(emitted(), c.emits) << c.name;
    }
}

// --- The formula file and the closing ---------------------------------------------

TEST_F(SessionFixture, FormulaFileListsCells12To1913AndIsShownAlsoWhenEmpty) {
    write_and_show_formula_file(s);
    EXPECT_EQ(folder.bytes("fo.txt"), "");
    ASSERT_EQ(platform.shown_files, std::vector<std::string>{"fo.txt"});

    auto& labels = s.profession.house_formula_labels;
    labels[11] = "below";
    labels[12] = "I+II";
    labels[1913] = "last";
    labels[1914] = "above";
    labels[2010] = "II&IX&X";
    write_and_show_formula_file(s);
    EXPECT_EQ(lines("fo.txt"), (std::vector<std::string>{"I+II", "last"}));
    EXPECT_EQ(platform.shown_files.size(), 2u);
}

TEST_F(SessionFixture, ClosingAdjustmentsByEventRange) {
    s.progressed_positions[kMoon] = 100.5;
    s.natal_cusps[5] = 100;
    s.natal_cusps[8] = 100;
    s.natal_cusps[1] = s.natal_cusps[10] = 200;  // far from the progressed Mars and Venus at 0
    const std::vector<std::pair<double, double>> cases = {
        {0, 0.33}, {7, 0.33}, {8, 0.35}, {11, 0.35}, {12, 0}, {15, 0.58}, {18, 0.58}, {19, 0}, {33, 0}};
    for (auto [event, added] : cases) {
        s.life_event_code = event;
        s.rectification_run.candidate_score = 1;
        s.chart_state[kProgressionStatus] = 0;
        house_formula_closing_adjustments(s);
        EXPECT_NEAR(s.rectification_run.candidate_score, 1 + added, 1e-12) << event;
        EXPECT_EQ(s.chart_state[kProgressionStatus], Var(99));
    }
    // The Moon on cusp I, before event 8 only.
    s.natal_cusps[5] = s.natal_cusps[8] = 300;
    s.progressed_positions[kMoon] = 200.5;
    for (auto [event, added] : {std::pair{0.0, 0.11}, std::pair{8.0, 0.0}}) {
        s.life_event_code = event;
        s.rectification_run.candidate_score = 1;
        house_formula_closing_adjustments(s);
        EXPECT_NEAR(s.rectification_run.candidate_score, 1 + added, 1e-12) << event;
    }
    // No folding at 360: 0.4 against 359.8 is far apart.
    s.progressed_positions[kMoon] = 0.4;
    s.natal_cusps[5] = 359.8;
    s.life_event_code = 0;
    s.rectification_run.candidate_score = 0;
    house_formula_closing_adjustments(s);
    EXPECT_EQ(s.rectification_run.candidate_score, 0);
}

// --- The frame -------------------------------------------------------------------

TEST_F(SessionFixture, ProfessionHeaderTheProgressMarkAndTheSectionOf0Doc) {
    EXPECT_EQ(text::char_count(profession_section_header), 186u);
    // The analysis puts the header in front of what the buffer held; on an empty
    // chart the percentage ranking still speaks, so the mark passes the header's.
    s.report.profession_accumulator = "earlier";
    profession_analysis_main(s);
    EXPECT_EQ(s.report.profession_accumulator.rfind(std::string(profession_section_header) + "earlier", 0), 0u);
    EXPECT_GT(s.report.profession_text_length, kProfessionNothingEmitted);

    // The section goes into 0.doc only once a sentence followed the header.
    s.report.profession_accumulator = std::string(profession_section_header) + "earlier";
    s.report.profession_text_length = kProfessionNothingEmitted;
    write_profession_section(s);
    EXPECT_EQ(file("0.doc"), "");
    // One sentence of 9 characters after the header.
    s.current_text = "Медицинa.";
    emit_profession_line(s);
    EXPECT_EQ(s.report.profession_text_length, 197);
    write_profession_section(s);
    EXPECT_EQ(file("0.doc"), std::string(profession_section_header) + "earlier Медицинa.\r\n\r\n");
}

}  // namespace

namespace {

class LaterHouseFormulas : public HouseIFormulas {};

TEST_F(LaterHouseFormulas, HouseIIEntriesScoresOfZeroAndTheLaterWriteOfSharedCells) {
    link(203, 3, 0);  // S >= 0: plus
    link(204, 2, 0);  // entered at 2, S > 0 needed: minus
    link(206, 3, 0);  // minus
    link(209, 3, 0);
    link(210, 3, 0);
    link(211, 3, -1);
    link(911, 3, 0);
    link(1011, 3, 0);
    house_formulas_of_house_ii(s);
    EXPECT_EQ(label(203), "II+III");
    EXPECT_EQ(label(204), "II-IV");
    EXPECT_EQ(label(206), "II-VI");
    EXPECT_EQ(label(2011), "II&X&XI");  // step 7 wrote II&IX&XI, step 8 replaced it
    EXPECT_EQ(s.profession.category_counters[category_counter_business], 1);
    EXPECT_EQ(s.profession.category_counters[category_counter_sport], 1);
}

TEST_F(LaterHouseFormulas, HouseIISingerByTheSexAndTheSilentRuleR46) {
    link(204, 3, 1);
    link(209, 3, 1);
    link(409, 3, 1);
    link(210, 3, 1);
    link(410, 3, 1);
    link(910, 3, 1);
    s.natal.separation_matrix[point_pair_cell(kMoon, kMars)] = 90;
    s.aphetic_status[kNeptune] = 60;
    for (auto [sex, singer] : {std::pair{1.0, "II+IV+IX+X Певец"}, std::pair{2.0, "II+IV+IX+X Певица"}}) {
        s.person_sex = sex;
        house_formulas_of_house_ii(s);
        EXPECT_EQ(label(249), singer);
    }
    EXPECT_EQ(s.profession.category_counters[category_counter_singer], 2);

    // R45 (b) and R46: the label changes, nothing is emitted.
    link(212, 4, -1);
    s.natal.anareta_planet = Var(kMars);
    s.natal.essential_dignity_score[kVenus] = 7;
    s.karmic_status[kNeptune] = 7;
    s.natal.supporting_sum[kVenus] = 7;
    s.natal.supporting_sum[kNeptune] = 8;
    s.aphetic_status[kVenus] = 100;
    s.natal.birth_lord_planet = Var(kVenus);
    s.benefic_points[kVenus] = 18;
    s.natal.aspects_mc_sign[kVenus] = 1;
    s.current_text = "before";
    house_formulas_of_house_ii(s);
    EXPECT_EQ(label(212), "II-XII Tалант,связанный с вдохновением(творческие люди,писатели,артисты,музыканты и т.п.)");
    EXPECT_EQ(s.report.profession_accumulator, "");
    EXPECT_EQ(s.current_text, Var("before"));
}

TEST_F(LaterHouseFormulas, HouseIIIPairXOnlyInsideIXAndTheManagerGate) {
    link(309, 2, 0);
    link(310, 5, 1);
    house_formulas_of_house_iii(s);
    EXPECT_EQ(label(310), "");

    link(309, 3, -1);
    link(310, 3, 1);
    link(311, 3, 0);
    link(911, 3, 0);
    link(1011, 3, 0);
    house_formulas_of_house_iii(s);
    EXPECT_EQ(label(309), "III-IX");
    EXPECT_EQ(label(310), "III+X успех в интеллектуальных занятиях");  // R6: no anareta, lords unset
    EXPECT_EQ(label(391), "III&X&XI");

    // The plain II-III label opens the manager block; a texted one closes it.
    link(304, 3, 4);
    link(308, 3, 0);
    s.natal.separation_matrix[point_pair_cell(kVenus, kSaturn)] = 60;   // gate V
    s.natal.separation_matrix[point_pair_cell(kMercury, kPluto)] = 60;  // gate W
    s.aphetic_status[0] = 60;                                           // the ruler of cusp III unset reads point 0
    for (auto [ii_iii, managers] : {std::pair{"II+III", 1.0}, std::pair{"II+III Способности в торговле", 1.0}}) {
        s.profession.house_formula_labels[203] = ii_iii;
        house_formulas_of_house_iii(s);
        EXPECT_EQ(s.profession.category_counters[category_counter_manager], managers) << ii_iii;
    }
}

TEST_F(LaterHouseFormulas, HouseIIITripleVWithoutIIIAndVI) {
    link(305, 3, 0);
    link(507, 3, 0);
    house_formulas_of_house_iii(s);
    EXPECT_EQ(label(356), "III&V&VI");
    EXPECT_EQ(s.profession.category_counters[category_counter_teacher], 1);
}

}  // namespace

namespace {

class HousesIVAndV : public HouseIFormulas {};

TEST_F(HousesIVAndV, LaterStepReplacesSharedCellsAndPairsWithoutAPlainMinusLabel) {
    link(408, 3, 3);
    link(409, 3, 0);
    link(410, 3, 0);
    link(810, 3, 0);
    link(910, 3, 0);
    s.natal.life_score_wealth = 30;  // R7's texted label of cell 480
    s.natal.supporting_sum[kJupiter] = 8;
    s.natal.essential_dignity_score[0] = 4;  // the unset ruler of cusp IV reads point 0
    link(407, 3, -2);
    link(512, 3, -1);
    link(509, 3, -1);
    house_formulas_of_houses_iv_v(s);
    EXPECT_EQ(label(480), "IV&IX&X");
    EXPECT_EQ(label(409), "IV+IX перемена места жительства");
    EXPECT_EQ(label(407), "");
    EXPECT_EQ(label(512), "");
    EXPECT_EQ(label(509), "V-IX Проблема с обучением.");

    s.natal.life_score_children = 2;
    link(409, 3, -6);
    s.natal.anareta_planet = Var(kSaturn);
    s.natal.essential_dignity_score[kMoon] = -1;
    house_formulas_of_houses_iv_v(s);
    EXPECT_EQ(label(409), "IV-IX Вынужденный переезд.");
    EXPECT_EQ(label(509), "V-IX Проблема с обучением. Ребёнок уедет далеко от родителей");
}

TEST_F(HousesIVAndV, SecretHobbiesReadTheAstrologerCounterAfterItsOwnHalf) {
    link(512, 3, 0);
    s.karmic_status[kUranus] = 4;
    house_formulas_of_houses_iv_v(s);
    EXPECT_EQ(label(512), "V&XII Tайныe увлечения (астрология,эзотерика и т.п.) или у детей будут такие занятия");
    EXPECT_EQ(s.profession.category_counters[category_counter_astrologer], 0.5);
}

}  // namespace

namespace {

class HousesVIAndVII : public HouseIFormulas {};

TEST_F(HousesVIAndVII, MinusSidesTheBankerCounterAndTheLeaderFormula) {
    link(612, 3, -1);
    link(608, 3, -1);
    link(609, 3, -2);
    link(610, 3, 0);
    link(910, 3, 0);
    link(810, 3, 0);
    house_formulas_of_houses_vi_vii(s);
    EXPECT_EQ(label(612), "VI+XII Переход на другую работу");
    EXPECT_EQ(s.profession.category_counters[category_counter_banker], 1);
    EXPECT_EQ(label(609), "VI-IX");
    EXPECT_EQ(label(690), "VI-IX&X");
    EXPECT_EQ(label(680), "VI-VIII&X");
    EXPECT_EQ(label(610), "VI+X Формула руководителя");
}

}  // namespace

namespace {

class HousesVIIIToXII : public HouseIFormulas {};

TEST_F(HousesVIIIToXII, WiderEntryOfVIIIXIAndCellsLeftAlone) {
    link(811, 2, -1);
    link(812, 3, -1);
    link(1112, 3, -1);
    link(912, 3, -1);
    s.profession.house_formula_labels[281] = "II+VIII&X";
    house_pair_labels_viii_to_xii(s);
    EXPECT_EQ(label(811), "");  // two contacts without Jupiter's points
    EXPECT_EQ(label(912), "");  // no minus label
    EXPECT_EQ(label(281), "II+VIII&X");

    s.benefic_points[kJupiter] = 16;
    s.natal.essential_dignity_score[0] = -5;  // the unset ruler of cusp IV
    house_pair_labels_viii_to_xii(s);
    EXPECT_EQ(label(811), "VIII-XI");
    EXPECT_EQ(label(896), "VIII&XI&XII");
    EXPECT_EQ(label(821), "VIII-Xi-XII Обворовывание квартиры");
}

}  // namespace
