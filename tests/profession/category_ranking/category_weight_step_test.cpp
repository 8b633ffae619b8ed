// The category weights from the counters: the divisors of the mixed weights and
// the bounds of their conditions, one counter set at a time on a fresh session.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "profession/category_ranking/profession_categories.h"
#include "support/scripted_platform.h"

namespace {

class CategoryWeightStep : public ::testing::Test {
public:
    ScriptedPlatform platform;
    Session s{platform};
    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    double w(ProfessionCategory k) const { return s.profession.category_weights[k]; }
};

struct WeightCase {
    const char* what;
    std::function<void(CategoryWeightStep&, Session&)> set;
    ProfessionCategory weight;
    double expected;
};

TEST_F(CategoryWeightStep, MixedWeightsAndTheirConditions) {
    using T = CategoryWeightStep;
    const std::vector<WeightCase> cases = {
        {"intellect and science", [](T& t, Session&) {
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_scientist) = 14;
         }, category_intellectual, 11},
        {"intellect, technique and a fifth of science", [](T& t, Session&) {
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_technical) = 4;
             t.counter(category_counter_scientist) = 14;
         }, category_technical, 12.8},
        {"philology and a seventh of science", [](T& t, Session&) {
             t.counter(category_counter_philologist) = 3;
             t.counter(category_counter_scientist) = 14;
         }, category_philologist, 5},
        {"psychic weight", [](T& t, Session&) {
             t.counter(category_counter_psychic) = 72;
             t.counter(category_counter_astrologer) = 10;
         }, category_psychic, 52},
        {"psychic weight when astronomy leads", [](T& t, Session&) {
             t.counter(category_counter_psychic) = 72;
             t.counter(category_counter_astrologer) = 10;
             t.counter(category_counter_astronomer) = 10.5;
         }, category_psychic, 22},
        {"astronomy equal to astrology does not lead", [](T& t, Session&) {
             t.counter(category_counter_psychic) = 72;
             t.counter(category_counter_astrologer) = 10;
             t.counter(category_counter_astronomer) = 10;
         }, category_psychic, 52},
        {"weight 29: the rule counter, an eighth of medicine, a ninth of the psychic", [](T& t, Session& s) {
             s.profession.profession_rule_counter = 1;
             t.counter(category_counter_medicine) = 16;
             t.counter(category_counter_psychic) = 72;
         }, category_psychologist, 11},
        {"a banker counter of 8 adds nothing to the accountants", [](T& t, Session&) {
             t.counter(category_counter_accountant) = 3;
             t.counter(category_counter_banker) = 8;
         }, category_accountant, 3},
        {"above 8 it adds 1", [](T& t, Session&) {
             t.counter(category_counter_accountant) = 3;
             t.counter(category_counter_banker) = 8.01;
         }, category_accountant, 4},
        {"the mixed weight of a man: a third of four counters", [](T& t, Session& s) {
             s.person_sex = 1;
             t.counter(category_counter_manager) = 3;
             t.counter(category_counter_medicine) = 16;
             t.counter(category_counter_sport) = 5;
             t.counter(category_counter_police) = 3;
             t.counter(category_counter_guard) = 5;
         }, category_mixed, 9},
        {"with Saturn the significator: a quarter of five", [](T& t, Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kSaturn;
             t.counter(category_counter_manager) = 3;
             t.counter(category_counter_medicine) = 16;
             t.counter(category_counter_sport) = 5;
             t.counter(category_counter_police) = 3;
             t.counter(category_counter_guard) = 5;
         }, category_mixed, 8},
        {"computers, a man without Uranus ranked", [](T& t, Session& s) {
             s.person_sex = 1;
             t.counter(category_counter_scientist) = 15;
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_technical) = 5;
             s.natal.supporting_sum[kUranus] = 18;
             s.karmic_status[kUranus] = -12;
         }, category_computers, 3 + 2 + 1 + 2 + 2},
        {"computers, a man with Uranus third above 48", [](T& t, Session& s) {
             s.person_sex = 1;
             s.profession.significator_ranks[3] = kUranus;
             s.aphetic_status[kUranus] = 48.5;
             t.counter(category_counter_scientist) = 15;
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_technical) = 8;
             s.natal.supporting_sum[kUranus] = 18;
             s.karmic_status[kUranus] = -10;
         }, category_computers, 5 + 3 + 2 + 3 + 2},
        {"the same at 48", [](T& t, Session& s) {
             s.person_sex = 1;
             s.profession.significator_ranks[3] = kUranus;
             s.aphetic_status[kUranus] = 48;
             t.counter(category_counter_scientist) = 15;
         }, category_computers, 3},
        {"computers, a woman with Uranus third above 60", [](T& t, Session& s) {
             s.person_sex = 2;
             s.profession.significator_ranks[3] = kUranus;
             s.aphetic_status[kUranus] = 60.5;
             t.counter(category_counter_scientist) = 16;
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_technical) = 5;
             s.natal.supporting_sum[kUranus] = 14;
             s.karmic_status[kUranus] = 9;
         }, category_computers, 4 + 2 + 1 + 2 + 1},
        {"the same at 60 keeps the weight", [](T& t, Session& s) {
             s.person_sex = 2;
             s.profession.significator_ranks[3] = kUranus;
             s.aphetic_status[kUranus] = 60;
             t.counter(category_counter_scientist) = 16;
         }, category_computers, 0},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        s.profession = ProfessionState{};
        s.natal = NatalState{};
        s.aphetic_status = {};
        s.karmic_status = {};
        s.person_sex = 0;
        c.set(*this, s);
        category_weight_step(s);
        EXPECT_NEAR(w(c.weight), c.expected, 1e-9);
    }
}

}  // namespace
