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

// Members are public because the lambdas of the table call counter() through a CategoryWeightStep
// reference, and a test class derived from the fixture could not reach protected members that way.
// counter() hands out a reference for setting inputs, while w() only reads results.
class CategoryWeightStep : public ::testing::Test {
public:
    // Declared before the session, which is constructed from it: members are initialised in
    // declaration order.
    ScriptedPlatform platform;
    Session s{platform};
    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    double w(ProfessionCategory k) const { return s.profession.category_weights[k]; }
};

struct WeightCase {
    const char* what;
    // Fills in the inputs of one case; it runs after the loop has blanked the state, so it sets
    // just what differs from an empty chart.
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
         },
         category_intellectual, 11},
        {"intellect, technique and a fifth of science", [](T& t, Session&) {
             // 6 + 4 + 14 / 5 = 12.8: the first two counters count whole.
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_technical) = 4;
             t.counter(category_counter_scientist) = 14;
         },
         category_technical, 12.8},
        {"philology and a seventh of science", [](T& t, Session&) {
             // 3 + 14 / 7 = 5.
             t.counter(category_counter_philologist) = 3;
             t.counter(category_counter_scientist) = 14;
         },
         category_philologist, 5},
        {"psychic weight", [](T& t, Session&) {
             // 72 / 1.5 + 10 / 2.5 = 48 + 4 = 52; the astrologer's counter feeds this weight too.
             t.counter(category_counter_psychic) = 72;
             t.counter(category_counter_astrologer) = 10;
         },
         category_psychic, 52},
        {"psychic weight when astronomy leads", [](T& t, Session&) {
             // An astronomer counter just above the astrologer's lowers the result from 52 to 22,
             // which equals 72 / 4 + 10 / 2.5. The next case holds the two level and gets 52 back,
             // so the comparison is strict.
             t.counter(category_counter_psychic) = 72;
             t.counter(category_counter_astrologer) = 10;
             t.counter(category_counter_astronomer) = 10.5;
         },
         category_psychic, 22},
        {"astronomy equal to astrology does not lead", [](T& t, Session&) {
             t.counter(category_counter_psychic) = 72;
             t.counter(category_counter_astrologer) = 10;
             t.counter(category_counter_astronomer) = 10;
         },
         category_psychic, 52},
        {"weight 29: the rule counter, an eighth of medicine, a ninth of the psychic", [](T& t, Session& s) {
             // 1 + 16 / 8 + 72 / 9 = 1 + 2 + 8 = 11.
             s.profession.profession_rule_counter = 1;
             t.counter(category_counter_medicine) = 16;
             t.counter(category_counter_psychic) = 72;
         },
         category_psychologist, 11},
        {"a banker counter of 8 adds nothing to the accountants", [](T& t, Session&) {
             t.counter(category_counter_accountant) = 3;
             t.counter(category_counter_banker) = 8;
         },
         category_accountant, 3},
        {"above 8 it adds 1", [](T& t, Session&) {
             // The step is a flat 1 and not a share of the banker counter: 3 + 1 = 4 as soon as 8
             // is passed.
             t.counter(category_counter_accountant) = 3;
             t.counter(category_counter_banker) = 8.01;
         },
         category_accountant, 4},
        {"the mixed weight of a man: a third of four counters", [](T& t, Session& s) {
             // Four of the counters sum to 27, and 27 / 3 = 9. The Saturn case below keeps the
             // same values but takes all five: 32 / 4 = 8.
             s.person_sex = 1;
             t.counter(category_counter_manager) = 3;
             t.counter(category_counter_medicine) = 16;
             t.counter(category_counter_sport) = 5;
             t.counter(category_counter_police) = 3;
             t.counter(category_counter_guard) = 5;
         },
         category_mixed, 9},
        {"with Saturn the significator: a quarter of five", [](T& t, Session& s) {
             s.person_sex = 1;
             s.profession.profession_significator = kSaturn;
             t.counter(category_counter_manager) = 3;
             t.counter(category_counter_medicine) = 16;
             t.counter(category_counter_sport) = 5;
             t.counter(category_counter_police) = 3;
             t.counter(category_counter_guard) = 5;
         },
         category_mixed, 8},
        {"computers, a man without Uranus ranked", [](T& t, Session& s) {
             // The expected sum follows the order of the inputs: 15 / 5, 6 / 3, 5 / 5, 18 / 9, and
             // 2 for the karma of -12, whose negative value raises the weight.
             s.person_sex = 1;
             t.counter(category_counter_scientist) = 15;
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_technical) = 5;
             s.natal.supporting_sum[kUranus] = 18;
             s.karmic_status[kUranus] = -12;
         },
         category_computers, 3 + 2 + 1 + 2 + 2},
        {"computers, a man with Uranus third above 48", [](T& t, Session& s) {
             // A strong Uranus in third rank makes the divisors smaller: 15 / 3, 6 / 2, 8 / 4, 18
             // / 6, and 2 for the karma of -10.
             s.person_sex = 1;
             s.profession.significator_ranks[3] = kUranus;
             s.aphetic_status[kUranus] = 48.5;
             t.counter(category_counter_scientist) = 15;
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_technical) = 8;
             s.natal.supporting_sum[kUranus] = 18;
             s.karmic_status[kUranus] = -10;
         },
         category_computers, 5 + 3 + 2 + 3 + 2},
        {"the same at 48", [](T& t, Session& s) {
             // Exactly 48 falls back to the divisors of the unranked man: 15 / 5 = 3, where 15 / 3
             // would give 5.
             s.person_sex = 1;
             s.profession.significator_ranks[3] = kUranus;
             s.aphetic_status[kUranus] = 48;
             t.counter(category_counter_scientist) = 15;
         },
         category_computers, 3},
        {"computers, a woman with Uranus third above 60", [](T& t, Session& s) {
             s.person_sex = 2;
             s.profession.significator_ranks[3] = kUranus;
             s.aphetic_status[kUranus] = 60.5;
             t.counter(category_counter_scientist) = 16;
             t.counter(category_counter_intellectual) = 6;
             t.counter(category_counter_technical) = 5;
             s.natal.supporting_sum[kUranus] = 14;
             s.karmic_status[kUranus] = 9;
         },
         category_computers, 4 + 2 + 1 + 2 + 1},
        {"the same at 60 keeps the weight", [](T& t, Session& s) {
             // A woman has no fallback formula here: at the bound the weight is not written at
             // all, so it shows the 0 of the cleared state.
             s.person_sex = 2;
             s.profession.significator_ranks[3] = kUranus;
             s.aphetic_status[kUranus] = 60;
             t.counter(category_counter_scientist) = 16;
         },
         category_computers, 0},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one session, and a weight whose condition fails keeps its old value.
        // Without this clearing the last case would read the 10 left by an earlier one instead of
        // 0.
        s.profession = ProfessionState{};
        s.natal = NatalState{};
        s.aphetic_status = {};
        s.karmic_status = {};
        // Neither of the sexes the table uses (1 and 2), so a case that depends on the sex has to
        // set it.
        s.person_sex = 0;
        c.set(*this, s);
        category_weight_step(s);
        // Shares such as 14 / 5 have no exact binary form, hence the tolerance.
        EXPECT_NEAR(w(c.weight), c.expected, 1e-9);
    }
}


// The computers' bonus of a man with a Uranus alcocoden, and the arts block's
// second entry and its counters put out of the running.
TEST_F(CategoryWeightStep, ComputersBonusAndTheArtsBlock) {
    // Returns the computers' weight for a given odd aspect count of Mercury, with the even count
    // held at 1.
    const auto computers = [&](double odd_mercury) {
        s.begin_personal_horoscope();
        s.person_sex = 1, s.natal.alcocoden_planet = Var(kUranus);
        s.natal.odd_harmonic_aspect_count[kMercury] = odd_mercury, s.natal.even_harmonic_aspect_count[kMercury] = 1;
        category_weight_step(s);
        return w(category_computers);
    };
    // The odd count goes from level with the even one to above it. Taking the difference cancels
    // whatever else feeds the weight and leaves the bonus of 2.
    EXPECT_EQ(computers(2) - computers(1), 2);
    // The creative counter of 7 is above the 6.5 the arts block asks for, so the outcome hangs on
    // the Venus points and the architect counter.
    const auto creative = [&](double venus_points, double architect) {
        s.begin_personal_horoscope();
        counter(category_counter_creative) = 7, counter(category_counter_design) = 1;
        counter(category_counter_architect) = architect;
        s.natal.odd_harmonic_aspect_count[kVenus] = 9;  // the first entry closed
        s.natal.essential_dignity_score[kVenus] = 5, s.benefic_points[kVenus] = venus_points;
        category_weight_step(s);
        return w(category_creative);
    };
    // The second entry opens above 16 points of Venus and not at 16.
    EXPECT_GT(creative(16.5, 0), creative(16, 0));
    EXPECT_EQ(creative(16.5, -1), creative(16.5, 0));  // out of the running: not added
    // A counter above -1 is still in the running and is added with its sign, so -0.5 lowers the
    // sum.
    EXPECT_EQ(creative(16.5, -0.5), creative(16.5, 0) - 0.5);
}


// Astrology and the psychic category merge into the psychic one for a Saturn
// significator with Neptune second, however the two stand.
TEST_F(CategoryWeightStep, AstrologyJoinsThePsychicForSaturnWithNeptuneSecond) {
    // Returns what is left of the astrologer's weight: 0 means that it was moved away.
    const auto astrologer = [&](int second) {
        s.begin_personal_horoscope();
        counter(category_counter_astrologer) = 3;  // psychic 3 / 2.5 = 1.2, below the astrologer's 3
        s.profession.profession_significator = kSaturn, s.profession.significator_ranks[2] = second;
        category_weight_step(s);
        return w(category_astrologer);
    };
    EXPECT_EQ(astrologer(kNeptune), 0);
    // With Uranus second the larger astrologer's weight is not handed over, so the 0 above comes
    // from Neptune's rank.
    EXPECT_GT(astrologer(kUranus), 0);
}

}  // namespace
