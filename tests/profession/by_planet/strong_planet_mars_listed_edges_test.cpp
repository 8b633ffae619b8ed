// The Mars reading of the strong planets at its listed edges: the
// law-enforcement row asks for a police counter strictly above 1.5 or a Mars
// dignity strictly above 6 either way, and the traffic-police row after it does
// not depend on it; the psychologist raises the rule counter only after the
// gate that reads it; a woman reaches the trades only as a crane operator; the
// sentences keep their trailing blanks; a repeated calculation reads alike.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/by_planet/professions_by_strong_planet.h"
#include "profession/by_planet/strong_planet_tables.h"
#include "profession/row_bounds_fixture.h"

namespace {

using namespace row_bounds;

// A man with a Mars significator past the gates of rows SM1.2 and SM1.3, the
// danger formula of I-VIII in its cell, and Mars above the traffic-police bound
// by the tenth planet's significance.
void police_open(Session& x) {
    x.profession.profession_significator = kMars;
    x.person_sex = 1;
    x.natal.supporting_sum[kMars] = 3;
    x.natal.essential_dignity_score[kJupiter] = 4;
    x.profession.house_pair_contacts[108] = 1;
    x.benefic_points[kMars] = 9;
    x.karmic_status[kPluto] = 3;
    x.aphetic_status[kMars] = 42;
    x.profession.house_formula_labels[108] = "I-VIII формула опасности";
    x.profession_significance[kPluto] = 0.2;
}

const Slot rules{"profession_rule_counter", [](Session& x) -> double& { return x.profession.profession_rule_counter; }};

// A Moon significator past the psychology gates by a Mars anareta, a Venus lord
// of the birth and houses III and IX in contact; row SM2.4 by the rule counter
// and the Moon's aspects, the psychologist by Neptune's and Mercury's even
// aspects, the psychiatrist by the Moon as almuten of the third, Mars strong and
// the Moon and Saturn in the window about 120 degrees.
void psychology_open(Session& x, double counter) {
    x.profession.profession_significator = kMoon;
    x.natal.anareta_planet = Var(5.0), x.natal.birth_lord_planet = Var(4.0);
    x.profession.house_pair_contacts[309] = 2;
    x.profession.profession_rule_counter = counter, x.natal.supporting_sum[kMoon] = 8;
    x.natal.supporting_sum[kNeptune] = 5.8, x.natal.even_harmonic_aspect_count[kMercury] = 1;
    x.natal.house_almuten[3] = kMoon, x.natal.supporting_sum[kMars] = 9.1, x.aphetic_status[kMars] = 61;
    x.natal.separation_matrix[point_pair_cell(kMoon, kSaturn)] = 120;
}

// A woman with a Mercury significator, Mars second, Saturn and Mars signified
// enough for the trades and Mars dignified, Saturn aphetic: the crane operator.
void crane_woman(Session& x) {
    x.person_sex = 2, x.profession.profession_significator = kMercury, x.profession.significator_ranks[2] = kMars;
    x.profession_significance[kSaturn] = 0.81, x.profession_significance[kMars] = 2.81;
    x.natal.essential_dignity_score[kMars] = 8.1, x.aphetic_status[kSaturn] = 70.1;
}

class StrongPlanetMarsListedEdges : public RowBounds {
protected:
    // What the Mars reading gave on a fresh chart.
    std::string given(const Setup& setup) {
        fresh(setup);
        strong_planet_mars_professions(s);
        return s.report.profession_accumulator;
    }
};

TEST_F(StrongPlanetMarsListedEdges, LawEnforcementAtItsBoundsAndTheTrafficPoliceApart) {
    expect_bounds(kStrongPlanet, {
                                     {"SM", police_open, {{"SM1.3", AL(kVenus), lt, 1}, {"SM1.3", A(kMars), gt, 40}, {"SM1.4", n(category_counter_police), gt, 1.5}}},
                                     {"SM", police_open, {{"SM1.4", E(kMars), gt, 6}, {"SM1.4", E(kMars), lt, -6}}},
                                 });
    // Police counter 1.5 exactly and a dignity of 6 either way: no law
    // enforcement, but the traffic police still.
    for (const double dignity : {6.0, -6.0}) {
        const auto r = run(scorer_block(kStrongPlanet, "SM"), [&](Session& x) {
            police_open(x);
            x.profession.category_counters[category_counter_police] = 1.5;
            x.natal.essential_dignity_score[kMars] = dignity;
        });
        EXPECT_TRUE(r.rows.held("SM1.3")) << dignity;
        EXPECT_FALSE(r.rows.held("SM1.4")) << dignity;
        EXPECT_TRUE(r.rows.held("SM1.5")) << dignity;
    }
}

TEST_F(StrongPlanetMarsListedEdges, LawEnforcementKeepsItsTrailingBlank) {
    const std::string text = given([](Session& x) {
        police_open(x);
        x.profession.category_counters[category_counter_police] = 2;
    });
    EXPECT_NE(text.find(" Правоохранительная деятельность. \r\n"), std::string::npos) << text;
}

TEST_F(StrongPlanetMarsListedEdges, PsychologistRaisesTheCounterAfterItsGate) {
    expect_bounds(kStrongPlanet, {
                                     {"SM", [](Session& x) { psychology_open(x, 3.01); }, {{"SM2.3", hon, Op::AtMost, 2}, {"SM2.3", C(3, 9), Op::AtLeast, 2}, {"SM2.4", rules, gt, 3}, {"SM2.4", Sup(kMoon), gt, 7}, {"SM2.5", Sup(kNeptune), gt, 5.7}}},
                                 });
    // Psychologist and psychiatrist in one run; the psychologist's 2 come after
    // row SM2.4 read the counter, so a counter of 1.5 stays shut however high
    // it would be afterwards.
    for (auto [counter, given_both, after] : {std::tuple{3.5, true, 5.5}, std::tuple{1.5, false, 1.5}}) {
        const std::string text = given([&](Session& x) { psychology_open(x, counter); });
        EXPECT_EQ(text.find("Психолог.") != std::string::npos, given_both) << counter << text;
        EXPECT_EQ(text.find("Психиатр.") != std::string::npos, given_both) << counter << text;
        EXPECT_EQ(s.profession.profession_rule_counter, after) << counter;
    }
}

TEST_F(StrongPlanetMarsListedEdges, AWomanReachesTheTradesOnlyAsCraneOperator) {
    expect_bounds(kStrongPlanet, {
                                     {"SM", crane_woman, {{"SM5.3", S(kSaturn), gt, 0.8}, {"SM5.3", S(kMars), gt, 2.8}, {"SM5.6", S(kSun), lt, 1}, {"SM5.6", S(kVenus), lt, 1.2}, {"SM5.6", E(kMars), gt, 8}, {"SM5.6", E(kMars), lt, -8}, {"SM5.6", A(kSaturn), gt, 70}}},
                                 });
    EXPECT_EQ(gain(scorer_block(kStrongPlanet, "SM"), category_counter_worker, crane_woman), 2);
    const std::string woman = given(crane_woman);
    EXPECT_NE(woman.find(" Крановщик\r\n"), std::string::npos) << woman;
    EXPECT_EQ(woman.find("Лекальщик"), std::string::npos) << woman;
    EXPECT_EQ(woman.find("Cтюардесса."), std::string::npos) << woman;
    // A man with a Saturn significator is given both trades, the list first.
    const std::string man = given([](Session& x) {
        x.person_sex = 1, x.profession.profession_significator = kSaturn;
        x.profession_significance[kMars] = 2.1, x.profession_significance[kMercury] = 1.1;
        x.profession_significance[kSaturn] = 0.9, x.benefic_points[kMars] = 21;
    });
    const auto trades = man.find("Лекальщик Литейщик Маляр Маркшейдер Машинист Металлург Монтажник Моторист.");
    ASSERT_NE(trades, std::string::npos) << man;
    EXPECT_LT(trades, man.find(" Крановщик\r\n")) << man;
}

// Each calculation reads as the first after start-up: a Mars reading given in
// one is given again in the next, and a calculation in which Mars was not
// strong enough leaves nothing that would keep it from a later one.
TEST_F(StrongPlanetMarsListedEdges, RepeatedCalculationReadsAlike) {
    const auto veterinarian = [](double mars) {
        return [=](Session& x) {
            x.person_sex = 1, x.profession.profession_significator = kMars, x.natal.alcocoden_planet = Var(5.0);
            x.aphetic_status[kMars] = 76, x.profession_significance[kMoon] = 0.05;
            x.profession_significance[kMars] = mars;
            auto& hpc = x.profession.house_pair_contacts;
            hpc[309] = 2, hpc[310] = 5, hpc[312] = 2;
        };
    };
    for (const double mars : {0.1, 0.5, 0.5}) {
        fresh(veterinarian(mars));
        professions_by_strong_planet(s);
        const bool read = mars > 0.1;
        EXPECT_EQ(s.report.profession_accumulator.find(" Ветеринар \r\n") != std::string::npos, read) << mars;
        EXPECT_EQ(s.profession.strong_planet_flags[kMars], read ? 1 : 0) << mars;
    }
}

}  // namespace
