// The six profession category scorers on small charts: empty charts, the gates that
// drop a block's points, the auxiliary test, the distances across 0 Aries, the
// closing sentences by the house of the Midheaven's ruler and the out-of-running
// formulas.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "profession/category_scores/category_scores_arts_creativity.h"
#include "profession/category_scores/category_scores_clients_languages_finance.h"
#include "profession/category_scores/category_scores_law_office_medicine.h"
#include "profession/category_scores/category_scores_leadership.h"
#include "profession/category_scores/category_scores_mental_work_inspiration.h"
#include "profession/category_scores/category_scores_sport_teaching.h"
#include "profession/category_scores/category_score_auxiliary_check.h"
#include "profession/notation/notation.h"
#include "natal/status/status_state.h"
#include "support/session_fixture.h"

namespace {

using notation::Notation;

class CategoryScorers : public SessionFixture {
protected:
    double& counter(CategoryCounter c) { return s.profession.category_counters[c]; }
    // Cusps 30 degrees apart from 0 Aries: house h spans (h - 1) * 30 .. h * 30.
    void even_cusps() {
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
        s.natal_cusps[13] = 0;
    }
    // What one run of a scorer adds to a counter.
    double gain(void (*scorer)(Session&), CategoryCounter c) {
        const double before = counter(c);
        scorer(s);
        return counter(c) - before;
    }
    std::string sentences() const { return s.report.profession_accumulator; }
};

TEST_F(CategoryScorers, EmptyChartMasseurPhotographerBiologist) {
    counter(category_counter_sport) = 3;
    counter(category_counter_medicine) = 2;
    counter(category_counter_scientist) = 1.5;
    counter(category_counter_chemist) = 0.25;
    const double masseur = counter(category_counter_masseur), photographer = counter(category_counter_photographer),
                 biologist = counter(category_counter_biologist);
    category_scores_law_office_medicine(s);
    // Masseur: rows 7 (-1) and 11 (+1) cancel; the closing adds C.sport / 3 and the
    // medicine counter as it stood before the medicine block.
    EXPECT_DOUBLE_EQ(counter(category_counter_masseur) - masseur, 1 + 2);
    EXPECT_DOUBLE_EQ(counter(category_counter_photographer) - photographer, 0);
    // Biologist: rows 6, 8, 15.1 and 18 hold for zeros (C.manager < 9).
    EXPECT_DOUBLE_EQ(counter(category_counter_biologist) - biologist, 3 + 1.5 + 0.25);
}

TEST_F(CategoryScorers, PhotographerSumsItsRows) {
    s.person_sex = 1;
    s.profession.significator_ranks[2] = 4;
    s.profession.career_honour_score = 2;
    s.karmic_status[9] = -4;
    s.aphetic_status[9] = 100;
    s.benefic_points[4] = 13;
    s.natal.essential_dignity_score[4] = 6;
    s.natal.natal_cusp_classic_ruler[5] = 7;
    s.natal.essential_dignity_score[7] = -10;
    s.aphetic_status[3] = 50;
    EXPECT_DOUBLE_EQ(gain(category_scores_law_office_medicine, category_counter_photographer), 13);
}

TEST_F(CategoryScorers, AuxiliaryCheck) {
    // The empty chart fails T1: false, A unchanged.
    s.profession.profession_points_accumulator = 5;
    EXPECT_FALSE(category_score_auxiliary_check(s));
    EXPECT_DOUBLE_EQ(s.profession.profession_points_accumulator, 5);

    // T1 by sig4 = Mars, T2 by list(III,1) = Mercury; row 1.2 by sig2 = Venus.
    auto& p = s.profession;
    p.profession_significator = 3;
    p.significator_ranks[2] = 4;
    p.significator_ranks[4] = 5;
    p.house_significator_lists[3][1] = 3;
    s.natal.even_harmonic_aspect_count[4] = 7;
    p.profession_points_accumulator = 0;
    EXPECT_TRUE(category_score_auxiliary_check(s));
    EXPECT_DOUBLE_EQ(p.profession_points_accumulator, -6);

    // With the Moon as significator the test fails, but A still loses 6.
    p.profession_significator = 2;
    p.profession_points_accumulator = 0;
    EXPECT_FALSE(category_score_auxiliary_check(s));
    EXPECT_DOUBLE_EQ(p.profession_points_accumulator, -6);
}

TEST_F(CategoryScorers, MedicineCountsOfTheVedicSixthSign) {
    // The Sun and the Moon in the sign of Vedic house VI set w6 to 1 together (rows
    // 12 and 13 add nothing); the Sun and Mercury make 2 and row 12 adds 0.5.
    auto medicine_with = [&](std::initializer_list<double*> in_sixth) {
        s.begin_personal_horoscope();
        s.vedic.vedic_house_sign[6] = 5;
        s.vedic.vedic_house_sign[12] = 9;  // no planet in the sign of house XII
        for (double* sid : in_sixth) *sid = 5;
        return gain(category_scores_law_office_medicine, category_counter_medicine);
    };
    auto& n = s.natal;
    const double none = medicine_with({});
    EXPECT_NEAR(medicine_with({&n.sidereal_sign_sun, &n.sidereal_sign_moon}) - none, 0, 1e-12);
    EXPECT_NEAR(medicine_with({&n.sidereal_sign_sun, &n.sidereal_sign_mercury}) - none, 0.5, 1e-12);
}

TEST_F(CategoryScorers, DentistAcrossZeroAries) {
    // Cusp X at 359.6 and Saturn at 0.3 are 0.7 degrees apart the short way round.
    auto dentist = [&](double saturn) {
        s.begin_personal_horoscope();
        s.natal_cusps[10] = 359.6;
        s.natal_positions[7] = saturn;
        s.profession_significance[5] = 0.5;
        s.profession_significance[3] = 3.5;
        s.natal.essential_dignity_score[3] = 10;
        s.natal.odd_harmonic_aspect_count[5] = 6;
        s.karmic_status[5] = 7;
        s.natal.supporting_sum[5] = 6;
        s.aphetic_status[5] = 71;
        s.benefic_points[5] = 22;
        category_scores_law_office_medicine(s);
        return sentences().find("Стоматолог") != std::string::npos;
    };
    EXPECT_TRUE(dentist(0.3));
    EXPECT_FALSE(dentist(1.0));
    EXPECT_TRUE(dentist(359.0));
}

TEST_F(CategoryScorers, PoliceMarsAgainstCuspNineAndTheWomansGate) {
    auto police = [&](double mars, double sex) {
        s.begin_personal_horoscope();
        s.person_sex = sex;
        s.natal_cusps[9] = 310;
        s.natal_positions[5] = mars;
        return gain(category_scores_leadership, category_counter_police);
    };
    // Mars 10 with cusp IX at 310: 60 degrees apart, not near the opposite point
    // (the plain difference 300 would have scored).
    EXPECT_NEAR(police(309.5, 1) - police(10, 1), 1, 1e-12);
    EXPECT_NEAR(police(128, 1) - police(10, 1), 1, 1e-12);  // 178 from cusp IX
    // A woman's chart leaves the counter unchanged, whatever rows 1 to 10 gathered.
    EXPECT_DOUBLE_EQ(police(309.5, 2), 0);
}

TEST_F(CategoryScorers, AccountantGateDropsThePointsOfItsFirstRows) {
    counter(category_counter_bookkeeping) = 2;
    s.person_sex = 1;
    EXPECT_DOUBLE_EQ(gain(category_scores_mental_work_inspiration, category_counter_accountant), 0);
    s.begin_personal_horoscope();
    counter(category_counter_bookkeeping) = 2;
    s.person_sex = 2;
    const double woman = gain(category_scores_mental_work_inspiration, category_counter_accountant);
    EXPECT_NE(woman, 0);
}

TEST_F(CategoryScorers, ClosingSentenceByTheHouseOfTheMidheavensRuler) {
    const char* kRealEstate =
        "Работа будет иметь отношение к недвижимости и домашнему хозяйству:строитель,дизайнер,торговец "
        "недвижимостью,фермер";
    auto sentence_with_jupiter_at = [&](double jupiter) {
        s.begin_personal_horoscope();
        even_cusps();
        s.natal.natal_cusp_classic_ruler[10] = 6;
        s.natal_positions[6] = jupiter;
        s.profession.house_pair_contacts[104] = 3;
        category_scores_clients_languages_finance(s);
        return sentences().find(kRealEstate) != std::string::npos;
    };
    EXPECT_TRUE(sentence_with_jupiter_at(100));   // house IV
    EXPECT_FALSE(sentence_with_jupiter_at(130));  // house V: its own case only
}

TEST_F(CategoryScorers, BlocksOfOneSexLeaveTheOtherSexsCounters) {
    // The physicist and taxi driver blocks (its closing steps are rows inside row
    // 10) score men only, the seamstress block women without strong arts counters.
    const struct {
        const char* name;
        double sex;
        std::function<void(Session&)> setup;
        CategoryCounter unchanged;
    } cases[] = {
        {"physicist", 2, [](Session& s) { s.profession.category_counters[category_counter_mathematician] = 6; },
         category_counter_physicist},
        {"taxi driver", 2, [](Session&) {}, category_counter_taxi_driver},
        {"driver", 2, [](Session& s) { s.profession.category_counters[category_counter_taxi_driver] = 3; },
         category_counter_driver},
        {"seamstress, man", 1, [](Session&) {}, category_counter_seamstress},
        {"seamstress, musician", 2, [](Session& s) { s.profession.category_counters[category_counter_musician] = 6; },
         category_counter_seamstress},
    };
    for (const auto& c : cases) {
        s.begin_personal_horoscope();
        s.person_sex = c.sex;
        c.setup(s);
        EXPECT_DOUBLE_EQ(gain(category_scores_clients_languages_finance, c.unchanged), 0) << c.name;
    }
}

TEST_F(CategoryScorers, ArtsOutOfRunningFormula) {
    // C.architect := C.architect - (C.architect + 1), computed as written: the
    // ranking compares the result with -1, so the last bits matter. (Venus's odd
    // aspects keep row 102 from adding 0.5 to the counter before.)
    for (const double architect : {7.2, 3.9, 2.5}) {
        s.begin_personal_horoscope();
        s.natal.odd_harmonic_aspect_count[4] = 7;
        counter(category_counter_architect) = architect;
        category_scores_arts_creativity(s);
        EXPECT_EQ(counter(category_counter_architect), architect - (architect + 1)) << architect;
    }
    EXPECT_EQ(7.2 - (7.2 + 1), -0.9999999999999991);
    EXPECT_EQ(3.9 - (3.9 + 1), -1.0000000000000004);
}

TEST_F(CategoryScorers, ASecondPersonalHoroscopeGivesTheSameCounters) {
    auto run_all = [&] {
        s.begin_personal_horoscope();
        even_cusps();
        s.person_sex = 1;
        s.profession.profession_significator = 3;
        s.profession.significator_ranks[2] = 6;
        s.natal_positions[3] = 75;
        s.natal_positions[6] = 100;
        s.aphetic_status[3] = 96;
        s.benefic_points[6] = 12;
        category_scores_leadership(s);
        category_scores_arts_creativity(s);
        category_scores_sport_teaching(s);
        category_scores_law_office_medicine(s);
        category_scores_mental_work_inspiration(s);
        category_scores_clients_languages_finance(s);
        return std::make_pair(s.profession.category_counters, sentences());
    };
    const auto first = run_all();
    const auto second = run_all();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

TEST_F(CategoryScorers, ArtsAspectWindowsAndLabelTests) {
    // The windows differ by pair: a trine-side bound of 112 for the Moon and
    // Neptune, 111 for the Moon and Venus; haslabel asks only for a label.
    const notation::Table table{{
        .notation = Notation::Scorer,
        .routine = "test",
        .block = "windows",
        .opening = "A := 0",
        .rows =
            {
                {"1", "aspwin(Moon,Neptune)", "A += 1"},
                {"2", "aspwin(Moon,Venus)", "A += 10"},
                {"3", "aspwin(Venus,Mars)", "A += 100"},
                {"4", "haslabel(III,IX)", "A += 1000"},
            },
    }};
    auto score = [&](double moon_neptune, double moon_venus, double venus_mars, const char* label) {
        s.natal.separation_matrix[point_pair_cell(2, 9)] = moon_neptune;
        s.natal.separation_matrix[point_pair_cell(2, 4)] = moon_venus;
        s.natal.separation_matrix[point_pair_cell(4, 5)] = venus_mars;
        s.profession.house_formula_labels[309] = label;
        table.run(s);
        return s.profession.profession_points_accumulator;
    };
    EXPECT_DOUBLE_EQ(score(0, 0, 0, ""), 0);  // an empty separation is no contact
    EXPECT_DOUBLE_EQ(score(111.5, 111.5, 171.95, "III+IX"), 1110);
    EXPECT_DOUBLE_EQ(score(7.9, 60, 172, ""), 111);
    EXPECT_DOUBLE_EQ(score(8, 68, 128, ""), 0);  // strict bounds
}

}  // namespace
