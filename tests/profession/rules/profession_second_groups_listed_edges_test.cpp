// The rule groups after the fallback cascade at the cases their readings turn on:
// the Venus birth-lord rule whose Neptune bound halves in the second pass, the
// creative counter that the lord-of-action sentence raises and the birth-lord
// sentence does not, the Mercury-Mars windows of the journalist, and the sport,
// business and trade rules that read their counter as earlier rules left it,
// before they raise it themselves. Each case runs the program's own group on a
// small chart with an empty section.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "profession/rules/profession_second_groups.h"
#include "report/report_state.h"
#include "support/profession_sentences.h"
#include "support/session_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class SecondGroupsEdges : public SessionFixture {
protected:
    void fresh() {
        s.begin_personal_horoscope();
        s.person_sex = 0;
        s.report.profession_text_length = kProfessionNothingEmitted;
    }
    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    void sep(int p, int q, double degrees) { s.natal.separation_matrix[point_pair_cell(p, q)] = degrees; }
};

TEST_F(SecondGroupsEdges, VenusBirthLordCreativeByNeptuneAbove8ThenAbove4) {
    const struct {
        double neptune;
        Lines lines;
        int last_pass;
    } cases[] = {
        {8.01, {"Творческая профессия."}, 1},
        {8, {"Творческая профессия."}, 2},
        {4.01, {"Творческая профессия."}, 2},
        {4, {}, 2},
    };
    for (const auto& c : cases) {
        fresh();
        s.profession.profession_significator = kVenus;
        s.natal.birth_lord_planet = double{kVenus};
        s.natal.alcocoden_planet = double{kVenus};
        s.karmic_status[kNeptune] = c.neptune;
        profession_rules_two_pass(s);
        EXPECT_EQ(profession_sentences(s), c.lines) << c.neptune;
        EXPECT_EQ(s.profession.profession_fallback_pass, c.last_pass) << c.neptune;
        EXPECT_EQ(counter(category_counter_creative), 0) << "the sentence with its full stop counts nothing";
    }
}

TEST_F(SecondGroupsEdges, LordOfActionCreativeSentenceRaisesTheCreativeCounter) {
    fresh();
    s.profession.profession_significator = kSun;
    s.profession.lord_of_action = kVenus;
    s.profession_significance[kVenus] = 2.5;
    s.benefic_points[kVenus] = 7;
    s.aphetic_status[kVenus] = 50;
    profession_rules_lord_of_action(s);
    EXPECT_EQ(profession_sentences(s), Lines{"Творческая профессия"});
    EXPECT_EQ(counter(category_counter_creative), 1);
}

TEST_F(SecondGroupsEdges, JournalistWindowsOfMercuryAndMarsAreOpen) {
    for (const double d : {82.0, 82.01, 97.99, 98.0, 112.0, 112.01, 127.99, 128.0, 172.0, 172.01}) {
        fresh();
        s.profession.profession_significator = kMercury;
        s.profession.action_lord_score[kMercury] = 0.5;
        s.natal.birth_lord_planet = double{kMercury};
        s.aphetic_status[kMars] = 60;
        s.aphetic_status[kJupiter] = 70;
        s.natal.supporting_sum[kJupiter] = 5;
        sep(kMercury, kMars, d);
        profession_rules_mercury_lord_of_action(s);
        const bool inside = (82 < d && d < 98) || (112 < d && d < 128) || d > 172;
        EXPECT_EQ(profession_sentences(s), inside ? Lines{"Журналистика. Связи с общественностью."} : Lines{}) << d;
    }
}

TEST_F(SecondGroupsEdges, CounterRulesReadTheCountAsLeftBeforeTheyRaiseIt) {
    // The sportsman among the lord-of-action rules, for a Mercury significator
    // with Mars strong and Saturn supported.
    const auto sportsman = [](Session& x) {
        x.profession.profession_significator = kMercury;
        x.profession.lord_of_action = kMars;
        x.profession_significance[kMars] = 1.31;
        x.natal.supporting_sum[kSaturn] = 6.01;
        x.aphetic_status[kSaturn] = 55.01;
        x.benefic_points[kMars] = 20.01;
    };
    // The businessman and the trader among the birth-lord rules of a Mercury
    // birth lord that is also the alcocoden.
    const auto mercury_lord = [](Session& x, int significator) {
        x.profession.profession_significator = significator;
        x.natal.birth_lord_planet = double{kMercury};
        x.natal.alcocoden_planet = double{kMercury};
    };
    const auto businessman = [=](int significator) {
        return [=](Session& x) {
            mercury_lord(x, significator);
            x.profession.house_pair_contacts[208] = 2.01;
        };
    };
    // Mercury in Gemini, earth above fire.
    const auto trader = [=](Session& x) {
        mercury_lord(x, kMercury);
        x.natal_positions[kMercury] = 65;
        x.natal.element_earth_weight = 1;
    };
    const struct {
        const char* name;
        std::function<void(Session&)> chart;
        void (*routine)(Session&);
        CategoryCounter counter;
        double before;
        Lines lines;
        double after;  // the rule adds its points once, after it held
    } cases[] = {
        {"sport at 0", sportsman, profession_rules_lord_of_action, category_counter_sport, 0, {}, 0},
        {"sport above 0", sportsman, profession_rules_lord_of_action, category_counter_sport, 0.01, {"Спортсмен"}, 1.01},
        {"Mercury, business at 1", businessman(kMercury), profession_rules_two_pass, category_counter_business, 1, {}, 1},
        {"Mercury, business above 1", businessman(kMercury), profession_rules_two_pass, category_counter_business, 1.01, {"Бизнесмен."}, 3.01},
        {"Mars, business at 2", businessman(kMars), profession_rules_two_pass, category_counter_business, 2, {}, 2},
        {"Mars, business above 2", businessman(kMars), profession_rules_two_pass, category_counter_business, 2.01, {"Бизнесмен."}, 4.01},
        {"trade at 2", trader, profession_rules_two_pass, category_counter_trade, 2, {}, 2},
        {"trade above 2", trader, profession_rules_two_pass, category_counter_trade, 2.01, {"Торговля."}, 2.01},
    };
    for (const auto& c : cases) {
        fresh();
        c.chart(s);
        counter(c.counter) = c.before;
        c.routine(s);
        EXPECT_EQ(profession_sentences(s), c.lines) << c.name;
        EXPECT_DOUBLE_EQ(counter(c.counter), c.after) << c.name;
    }
}

}  // namespace
