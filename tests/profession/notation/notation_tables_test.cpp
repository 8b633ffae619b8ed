// The lawyer and registrar blocks and Mercury's block M1 on the notation evaluator.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "profession/significance/action_lord_mercury_professions.h"
#include "profession/category_scores/category_scores_law_office_medicine.h"
#include "support/session_fixture.h"

namespace {

constexpr const char* kHumanities =
    "Гуманитарий - у Вас будет занятие, которое осуществляется работой ума, а не силой тела (писания, обучение и т.п.)";

class NotationTables : public SessionFixture {
protected:
    double& counter(CategoryCounter c) { return s.profession.category_counters[c]; }
    // Cusps 30 degrees apart from 0 Aries: house h spans (h - 1) * 30 .. h * 30.
    void even_cusps() {
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
        s.natal_cusps[13] = 0;
    }
    // The lawyer counter's gain and the registrar counter's gain of one run.
    std::pair<double, double> scores() {
        const double lawyer = counter(category_counter_lawyer), registrar = counter(category_counter_registrar);
        category_scores_law_office_medicine(s);
        return {counter(category_counter_lawyer) - lawyer, counter(category_counter_registrar) - registrar};
    }
    std::string sentences() const { return s.report.profession_accumulator; }
};

TEST_F(NotationTables, AnEmptyChartScoresTheRowsThatHoldForZeros) {
    counter(category_counter_manager) = 9;
    const auto [lawyer, registrar] = scores();
    EXPECT_DOUBLE_EQ(lawyer, -6.3);                                   // rows 2, 5, 27, 35 and 36.1; row 30 adds 0
    EXPECT_DOUBLE_EQ(registrar, 1);                                   // only C.manager / 9
    EXPECT_DOUBLE_EQ(s.profession.profession_points_accumulator, 0);  // the registrar block's A
}

TEST_F(NotationTables, LawyerBlockBByTheSignificatorsHouse) {
    // Mercury significator: house III gives B = 1 whatever its aspects, II gives
    // -0.1, I and XII leave B at 0; the counter gains half of B.
    auto lawyer_with_mercury_at = [&](double longitude) {
        s.begin_personal_horoscope();
        even_cusps();
        s.profession.profession_significator = 3;
        s.natal_positions[3] = longitude;
        return scores().first;
    };
    const double in_house_1 = lawyer_with_mercury_at(15);
    EXPECT_NEAR(lawyer_with_mercury_at(75) - in_house_1, 0.5, 1e-12);
    EXPECT_NEAR(lawyer_with_mercury_at(45) - in_house_1, -0.05, 1e-12);
    EXPECT_NEAR(lawyer_with_mercury_at(345) - in_house_1, 0, 1e-12);
}

TEST_F(NotationTables, LawyerBlockElseRows) {
    const double empty_chart = scores().first;
    const struct {
        const char* name;
        std::function<void(Session&)> setup;
        double gain;
    } cases[] = {
        // Row 31 answers row 30: ess(Jupiter) 9 adds 9 / 30; -18 adds 18 / 16 by row 30.
        {"ess 9", [](Session& s) { s.natal.essential_dignity_score[6] = 9; }, 0.3},
        {"ess -18", [](Session& s) { s.natal.essential_dignity_score[6] = -18; }, 1.125},
        // Row 37 only where row 36 failed (label(IX,X) set): row 36.1's -1 goes, row 37's +1 comes.
        {"row 37", [](Session& s) {
             s.profession.house_formula_labels[910] = "IX+X";
             s.profession.house_pair_contacts[310] = 2;
             s.benefic_points[3] = 2;
             s.natal.odd_harmonic_aspect_count[3] = 1;
         },
         2},
    };
    for (const auto& c : cases) {
        s.begin_personal_horoscope();
        c.setup(s);
        EXPECT_NEAR(scores().first - empty_chart, c.gain, 1e-12) << c.name;
    }
}

TEST_F(NotationTables, RegistrarBlockLabelsAndTheWomansRows) {
    s.profession.house_formula_labels[308] = "III+VIII Прекрасные деловые качества";
    EXPECT_DOUBLE_EQ(scores().second, 1);
    s.begin_personal_horoscope();
    s.profession.house_formula_labels[308] = "III+VIII умение быстро ориентироваться в различных сложных ситуациях";
    EXPECT_DOUBLE_EQ(scores().second, 0.5);

    // Row 4.2 adds its shares for a woman only.
    for (const double sex : {1.0, 2.0, 0.0}) {
        s.begin_personal_horoscope();
        s.person_sex = sex;
        s.aphetic_status[7] = 50;
        s.aphetic_status[3] = 25;
        s.benefic_points[3] = 4.5;
        EXPECT_DOUBLE_EQ(scores().second, sex == 2 ? 1 + 0.5 + 0.5 : 0) << sex;
    }
}

TEST_F(NotationTables, BlockM1IsGatedBySignificatorMercuryOrUranus) {
    s.profession.profession_significator = 5;
    s.person_sex = 1;
    counter(category_counter_intellectual) = 2;
    s.profession_significance[8] = 0.5;
    s.karmic_status[8] = 5;
    s.natal.cross_mutable_weight = 6;
    s.natal.sidereal_sign_moon = 1;  // the Moon's sign apart from VS(6): no medical assistant (M6.3)
    action_lord_mercury_professions(s);
    EXPECT_EQ(sentences(), "");
}

TEST_F(NotationTables, BoundariesOfRowM1Point1) {
    const char* const radio = " Монтажник радиоэлектронной аппаратуры Радиомеханик.\r\n";
    const struct {
        int planet;
        double value;
        bool passes;
    } cases[] = {{2, 2, true}, {9, 1, true}, {1, 1, false}, {4, 1, false}, {6, 1, false}, {7, 1, false}, {10, 1, false}};
    for (const auto& c : cases) {
        s.begin_personal_horoscope();
        s.profession.profession_significator = 3;
        s.person_sex = 1;
        counter(category_counter_intellectual) = 2;
        s.profession_significance[8] = 0.5;
        s.karmic_status[8] = 5;
        s.natal.cross_mutable_weight = 6;
        s.natal.sidereal_sign_moon = 1;  // the Moon's sign apart from VS(6): no medical assistant (M6.3)
        s.profession_significance[c.planet] = c.value;
        action_lord_mercury_professions(s);
        EXPECT_EQ(sentences(), c.passes ? radio : "") << "S(" << c.planet << ") = " << c.value;
    }
}

TEST_F(NotationTables, HumanitiesBySignAndChemistryByNeptunesHouse) {
    auto chart = [&](double mercury, double neptune) {
        s.begin_personal_horoscope();
        even_cusps();
        s.profession.profession_significator = 3;
        s.benefic_points[3] = 2;   // M1.6
        s.aphetic_status[3] = 61;  // M1.8
        s.natal.essential_dignity_score[3] = 5;
        s.natal.supporting_sum[3] = 14;  // M1.10
        s.natal_positions[3] = mercury;
        s.natal_positions[9] = neptune;
    };
    for (int sign = 1; sign <= 12; ++sign) {
        chart((sign - 1) * 30 + 15, 15);
        action_lord_mercury_professions(s);
        const bool humanities = sign == 3 || sign == 6 || sign == 7 || sign == 9 || sign == 11;
        EXPECT_EQ(sentences(), humanities ? " " + std::string(kHumanities) + "\r\n" : "") << "sign " << sign;
    }
    // Chemistry: after the humanities sentence, with Neptune in house III or X.
    for (const double neptune : {75.0, 285.0, 15.0}) {
        chart(75, neptune);
        s.profession_significance[7] = 1.5;
        s.profession_significance[9] = 1.5;
        s.natal.supporting_sum[2] = 6;
        s.profession.house_pair_contacts[310] = 2;
        action_lord_mercury_professions(s);
        const bool chemistry = neptune != 15.0;
        EXPECT_EQ(sentences(), " " + std::string(kHumanities) + "\r\n" +
                                   (chemistry ? " Образование - химик или физик.\r\n" : ""))
            << neptune;
        EXPECT_EQ(counter(category_counter_chemist), chemistry ? 2 : 0);
    }
}

}  // namespace
