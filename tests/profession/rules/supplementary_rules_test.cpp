// The supplementary profession rules on small charts: the opening rules, the group
// of each Ascendant sign with its stop rows, the sentences that go to 1.doc and
// 10.doc without moving the chapter's mark, the once-only choreographer and the
// rules that stand where they can never hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/points.h"
#include "common/text.h"
#include "natal/status/status_state.h"
#include "profession/rules/profession_supplementary_rules.h"
#include "support/profession_sentences.h"
#include "support/session_fixture.h"

namespace {

// The rules append to the session and nothing here clears it between calls. A test that calls
// run() twice must therefore empty the accumulator itself, or deliberately read what both runs
// left. Category counters and once-only flags also carry over, and several tests depend on that.
class SupplementaryRules : public SessionFixture {
protected:
    SupplementaryRules() {
        // The chapter as the driver leaves it before the rules: nothing emitted.
        s.report.profession_text_length = 188;
        // Equal houses from 0 degrees of Aries: cusp 1 is 0, cusp 2 is 30 and cusp 12 is 330.
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
        s.natal_cusps[13] = 0;
    }
    // Moves cusp 1 alone; the other cusps stay where the constructor put them. The sign follows
    // from steps of 30 degrees, so 15 is Aries, 45 Taurus, 200 Libra and 345 Pisces.
    void ascendant(double longitude) { s.natal_cusps[1] = longitude; }
    void sig(int p) { s.profession.profession_significator = p; }
    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    // Fills the one cell for this pair. The longitudes are not touched, so a test can set a
    // separation that its positions do not bear out.
    void sep(int i, int j, double v) { s.natal.separation_matrix[point_pair_cell(i, j)] = v; }
    // The sentences of the chapter, in order.
    std::vector<std::string> sentences() const {
        return profession_sentences(s);
    }
    // Works out the expected length from the starting 188 plus the characters of each sentence. It
    // counts characters and not bytes, since a Cyrillic letter takes two bytes in UTF-8 and a byte
    // count would come out almost double.
    double mark_after(const std::vector<std::string>& lines) const {
        double n = 188;
        for (const auto& l : lines) n += static_cast<double>(text::char_count(l));
        return n;
    }
    void run() { profession_supplementary_rules(s); }
};

using Lines = std::vector<std::string>;

// One chart satisfies two rules with different destinations: the military sentence joins the
// chapter and moves its mark, while the leader line goes to 1.doc alone.
TEST_F(SupplementaryRules, AriesMilitaryRuleAndTheLeaderLineInFirstDocOnlyInTheMiddleOfAries) {
    sig(kMars);
    s.person_sex = 1;
    s.natal.supporting_sum[kSun] = 8;
    s.aphetic_status[kMars] = 61;
    s.natal.supporting_sum[kMars] = 7;
    s.benefic_points[kMars] = 16;
    // The born leader.
    s.natal.supporting_sum[kJupiter] = 4;
    s.aphetic_status[kSun] = 71;
    s.natal.afflicting_sum[kPluto] = 5;
    s.natal.supporting_sum[kPluto] = 5;
    s.aphetic_status[kPluto] = 41;
    s.benefic_points[kJupiter] = 16;
    // 15 lies strictly inside the band from 10 to 20 degrees; the next test shows that both ends
    // are outside it.
    ascendant(15);
    run();
    const Lines military{"Cильная тяга к военному делу и оружию."};
    EXPECT_EQ(sentences(), military);
    EXPECT_EQ(s.report.profession_text_length, mark_after(military));  // 1.doc's line adds nothing
    EXPECT_EQ(lines("1.doc"), Lines{"Bрожденный предводитель,вождь и рыцарь."});
    EXPECT_EQ(counter(category_counter_intellectual), 1);
}

TEST_F(SupplementaryRules, AriesEndsAfterTheSportRuleAtTenAndTwentyDegreesAndWhenTheMilitaryRuleFails) {
    sig(kMars);
    s.natal.supporting_sum[kSun] = 8;
    s.aphetic_status[kMars] = 61;
    s.natal.supporting_sum[kMars] = 7;
    s.benefic_points[kMars] = 16;
    s.natal.supporting_sum[kJupiter] = 4;
    s.aphetic_status[kSun] = 71;
    s.natal.supporting_sum[kPluto] = 10;
    s.aphetic_status[kPluto] = 41;
    s.benefic_points[kJupiter] = 16;
    counter(category_counter_sport) = 5;  // the sport sentence holds on the counter alone
    const Lines sport{"Cпорт и физкультура,любовь к спортивным занятиям."};
    // The first two pairs put the Ascendant on the ends of the band. The third returns to 15
    // degrees and changes the sex to 2, so there it is the failed military rule that ends the
    // group. The sport sentence comes before the stop and must survive in all three.
    for (const auto& [asc, sex] : std::vector<std::pair<double, double>>{{10, 1}, {20, 1}, {15, 2}}) {
        // Without this the second pass would find the sport sentence twice. The sport counter is
        // not set back between passes.
        s.report.profession_accumulator.clear();
        s.report.profession_text_length = 188;
        ascendant(asc);
        s.person_sex = sex;
        run();
        EXPECT_EQ(sentences(), sport) << asc << " " << sex;
    }
    // Read once after the three runs, so a leader line from any of them would show up here.
    EXPECT_EQ(file("1.doc"), "");
}

// The first run adds 3 to the dancer counter: 1 that comes on each call and 2 with the
// choreographer sentence. The second adds only the 1, which gives 4. The banker counter rises by 1
// on both runs.
TEST_F(SupplementaryRules, TaurusChoreographerComesOnceTheDancerCounterEveryTime) {
    ascendant(45);
    sig(kVenus);
    s.natal.alcocoden_planet = kNeptune;
    s.natal.supporting_sum[kNeptune] = 6;
    s.aphetic_status[kVenus] = 81;
    s.karmic_status[kNeptune] = 3;
    s.natal.supporting_sum[kVenus] = 3;
    s.aphetic_status[kNeptune] = 71;
    s.natal.supporting_sum[kSaturn] = 4;
    s.benefic_points[kVenus] = 21;
    run();
    EXPECT_EQ(sentences(), Lines{"Хореограф."});
    EXPECT_EQ(counter(category_counter_dancer), 3);
    EXPECT_EQ(counter(category_counter_banker), 1);
    run();  // the same chart again in the same calculation
    // The accumulator was not cleared, so a single sentence here means that the second run
    // appended nothing.
    EXPECT_EQ(sentences(), Lines{"Хореограф."});
    EXPECT_EQ(counter(category_counter_dancer), 4);
    EXPECT_EQ(counter(category_counter_banker), 2);
    EXPECT_EQ(s.profession.choreographer_once_flag, 1);
}

// The counter's step does not depend on the sentence: with Venus at 20 points no text comes, yet
// the dancer counter still goes to 1.
TEST_F(SupplementaryRules, TaurusDancerCounterRisesByOneWhenTheChoreographerRuleFails) {
    ascendant(45);
    sig(kVenus);
    s.natal.alcocoden_planet = kNeptune;
    s.benefic_points[kVenus] = 20;  // not above 20
    run();
    EXPECT_TRUE(sentences().empty());
    EXPECT_EQ(counter(category_counter_dancer), 1);
    s.profession_significance[kSun] = 1;  // the guard fails: no counter, no flag
    // Set to zero by hand so that a zero after the next run shows that this run left the flag
    // alone, whatever the first one did to it.
    s.profession.choreographer_once_flag = 0;
    run();
    EXPECT_EQ(counter(category_counter_dancer), 1);
    EXPECT_EQ(s.profession.choreographer_once_flag, 0);
}

// A stored separation of 0 is not taken as an exact conjunction here, so the rule fails on it,
// while 5 degrees holds and 8 is already too wide. The sextile of 60 also gives the sentence, so
// the rule accepts more than the conjunction.
TEST_F(SupplementaryRules, TeacherNeedsANonZeroConjunctionOfVenusAndJupiter) {
    ascendant(200);  // Libra: nothing of its group holds here
    sig(kMercury);
    s.profession_significance[kMoon] = 3;
    s.benefic_points[kMercury] = 12;
    s.aphetic_status[kMercury] = 81;
    s.aphetic_status[kJupiter] = 61;
    for (const auto& [vj, taught] : std::vector<std::pair<double, bool>>{{0, false}, {5, true}, {8, false}, {60, true}}) {
        // Needed between cases: the sentence from 5 degrees would otherwise still be there when 8
        // degrees expects none.
        s.report.profession_accumulator.clear();
        sep(kVenus, kJupiter, vj);
        run();
        EXPECT_EQ(sentences(), taught ? Lines{"Возможна работа (школьным) учителем, воспитателем."} : Lines{}) << vj;
    }
}

TEST_F(SupplementaryRules, FameSentenceComesOnceWhenMercuryVenusAndMarsAllQualify) {
    ascendant(200);
    // All three planets qualify at once, so the one-element list expected below also proves that
    // the sentence is not repeated for each planet.
    for (int p : {kMercury, kVenus, kMars}) s.profession.action_lord_score[p] = 1;
    // The anareta stays unset, so the two differ and the rule can hold; the second half of the
    // test makes them equal.
    s.natal.alcocoden_planet = kSun;
    s.natal.natal_cusp_classic_ruler[10] = kJupiter;
    s.natal.essential_dignity_score[kJupiter] = 4;
    s.karmic_status[kJupiter] = 3;
    s.natal.vedic_house_lord[10] = kJupiter;
    s.benefic_points[kJupiter] = 9;
    s.benefic_points[kVenus] = 10;
    s.aphetic_status[kJupiter] = 86;
    s.natal.supporting_sum[kJupiter] = 7;
    s.natal.fame_score = 1;
    run();
    EXPECT_EQ(sentences(), Lines{"Вы будете знаменитым, успешным в своей профессии, получите высокое положение через нее."});
    s.natal.alcocoden_planet = Var();  // alcocoden and anareta both unset: equal, no fame
    s.report.profession_accumulator.clear();
    run();
    EXPECT_TRUE(sentences().empty());
}

// The order of steps inside the rules is what is tested. If the business rule read the counter
// before the Gemini group raised it, the starting value of 2 would fail the test for above 2 and
// no sentence would come.
TEST_F(SupplementaryRules, GeminiRaisesTradeBeforeTheBusinessRuleReadsIt) {
    ascendant(75);
    sep(kJupiter, kPluto, 175);
    s.natal.natal_cusp_classic_ruler[2] = kVenus;
    s.natal.aspects_mc_sign[kVenus] = 1;
    // The index joins two house numbers, the first times 100 plus the second: 208 is houses II and
    // VIII, and 1011 would be X and XI.
    s.profession.house_pair_contacts[208] = 3;
    s.natal.sign_of_point[kMercury] = 2;
    s.aphetic_status[kSaturn] = 60;
    counter(category_counter_trade) = 2;  // 3 after the group's step: above 2
    run();
    EXPECT_EQ(sentences(), Lines{"Бизнес."});
    EXPECT_EQ(counter(category_counter_trade), 3);
    // Written afresh because the first run left 3, which would pass the bound again.
    counter(category_counter_trade) = 1;  // 2 after the step: not above 2
    s.report.profession_accumulator.clear();
    run();
    EXPECT_TRUE(sentences().empty());
}

TEST_F(SupplementaryRules, LibraDancerGoesToTheChapterAndItsSecondLineToTenthDoc) {
    ascendant(200);
    sig(kVenus);
    s.profession_significance[kVenus] = 1;
    s.karmic_status[kNeptune] = 4;
    s.aphetic_status[kVenus] = 91;
    s.natal.vedic_house_lord[5] = kJupiter;
    s.benefic_points[kJupiter] = 23;
    s.benefic_points[kVenus] = 16;
    run();
    EXPECT_EQ(sentences(), Lines{"Tанцор."});
    // The 7 is the six letters and the full stop of the chapter's sentence. The longer line in
    // 10.doc adds nothing to the mark.
    EXPECT_EQ(s.report.profession_text_length, 188 + 7);
    EXPECT_EQ(lines("10.doc"), Lines{"Bеликолепно разбираются и в форме, и в красках, и в пластике."});
}

TEST_F(SupplementaryRules, LibraMimeLineGoesToTenthDocOnlyWithTheMarsLordScoreExactlyOne) {
    ascendant(200);
    sig(kNeptune);
    s.natal.natal_cusp_classic_ruler[10] = kSaturn;
    s.natal.essential_dignity_score[kSaturn] = 8;
    s.natal.essential_dignity_score[kMercury] = 5;
    s.profession_significance[kMercury] = 1;
    s.profession_significance[kJupiter] = 1;
    // 1.5 is more than one and still fails, so the rule asks for equality and not for a minimum.
    s.profession.action_lord_score[kMars] = 1.5;
    run();
    EXPECT_EQ(file("10.doc"), "");
    s.profession.action_lord_score[kMars] = 1;
    run();
    EXPECT_TRUE(sentences().empty());
    EXPECT_EQ(s.report.profession_text_length, 188);
    // Exactly one line after two runs, and the file was empty after the first, so it came from the
    // run with a score of 1.
    EXPECT_EQ(lines("10.doc").size(), 1u);
}

// Silence is the expected behaviour of these rules. A sentence appearing here after a change means
// that a condition was moved or loosened.
TEST_F(SupplementaryRules, RulesPlacedWhereTheyCannotHoldNeverFire) {
    // Libra: the city-service and government rules of a Mercury significator ask
    // for a Sun, Mars, Jupiter or Saturn significator.
    ascendant(200);
    sig(kMercury);
    s.profession.career_honour_score = 5;
    s.benefic_points[kSaturn] = 15;
    s.benefic_points[kSun] = 10;
    s.natal.supporting_sum[kSaturn] = 4;
    s.aphetic_status[kMercury] = 62;
    s.natal.supporting_sum[kMercury] = 4;
    s.aphetic_status[kJupiter] = 81;
    s.natal.supporting_sum[kJupiter] = 9;
    run();
    EXPECT_TRUE(sentences().empty());
    // Leo: the souvenir trade asks for a woman among the men's rules.
    ascendant(135);
    // The accumulator needs no clearing before this half, since the Libra half has just shown it
    // to be empty.
    sig(kMoon);
    s.natal_positions[kMoon] = 5;  // Aries
    s.person_sex = 2;
    s.natal.cross_cardinal_weight = 3;
    s.aphetic_status[kSun] = 56;
    s.natal.essential_dignity_score[kVenus] = 6;
    counter(category_counter_trade) = 2;
    s.profession.career_honour_score = 3;
    s.natal.supporting_sum[kMercury] = 9;
    run();
    EXPECT_TRUE(sentences().empty());
}

TEST_F(SupplementaryRules, ScorpioArmyNeedsTheExactLabelAndTheGroupStopsWithoutHealingGifts) {
    ascendant(215);
    sig(kMars);
    s.person_sex = 1;
    s.benefic_points[kMars] = 15;
    s.profession.house_formula_labels[108] = "I+VIII";
    run();
    EXPECT_TRUE(sentences().empty());
    s.profession.house_formula_labels[108] = "I-VIII";
    s.aphetic_status[kPluto] = 60;  // the healer would hold, but the group stops first
    run();
    // The list has to match whole, so this also shows that the healer's sentence is absent.
    EXPECT_EQ(sentences(), Lines{"Cлужит в армии и полиции,в различных военизированных частях,в оперативных группах криминалистики и ГАИ,в детективных бюро."});
    EXPECT_EQ(counter(category_counter_intellectual), 2);  // every Scorpio call
}

TEST_F(SupplementaryRules, LeoStopsAtAnExactZeroBetweenVenusAndMars) {
    ascendant(135);
    s.natal.alcocoden_planet = kVenus;  // the choreographer
    // A stored 0 ends the Leo group before the choreographer is reached, whereas 5 degrees, set
    // below, lets it through with the rest of the chart unchanged.
    sep(kVenus, kMars, 0);
    s.profession.house_pair_contacts[910] = 3;
    s.profession.house_pair_contacts[209] = 3;
    s.profession.house_pair_contacts[210] = 3;
    run();
    EXPECT_TRUE(sentences().empty());
    sep(kVenus, kMars, 5);
    run();
    EXPECT_EQ(sentences(), Lines{"Хореограф."});
    // One after two runs: the run that stopped early did not raise the counter.
    EXPECT_EQ(counter(category_counter_dancer), 1);
}

TEST_F(SupplementaryRules, AquariusTakesTheBusinessTravelBranchFrom1917) {
    ascendant(305);
    sig(kMercury);
    s.profession_significance[kJupiter] = 1.5;
    s.profession.house_pair_contacts[208] = 3;
    s.natal.essential_dignity_score[kMercury] = 4;
    s.natal.natal_cusp_classic_ruler[9] = kJupiter;
    s.natal.essential_dignity_score[kJupiter] = 5;
    s.benefic_points[kMars] = 4;
    counter(category_counter_business) = 1;  // 2 after the branch's own step
    counter(category_counter_trade) = 2;
    // The first year that takes the business branch; 1916 below is the last that does not.
    s.work_year = 1917;
    run();
    EXPECT_EQ(sentences(), Lines{"Бизнес,поездки,командировки,путешествия."});
    EXPECT_EQ(counter(category_counter_business), 2);
    EXPECT_EQ(s.profession.profession_rule_counter, 1);  // past the Mercury-or-Uranus stop
    s.work_year = 1916;
    s.report.profession_accumulator.clear();
    run();
    // The business counter already stood at 2 before this run, so the missing first word comes
    // from the year and not from a low counter.
    EXPECT_EQ(sentences(), Lines{"Поездки,командировки,путешествия."});
}

// The steps of 0.2 for the astrologer and 0.5 for medicine are added on entry, before the stop, so
// a call that yields no sentence still counts.
TEST_F(SupplementaryRules, PiscesCountsOnEveryCallAndStopsUnlessMarsStandsAlone) {
    ascendant(345);
    sig(kMars);
    s.aphetic_status[kMercury] = 91;
    s.benefic_points[kMercury] = 8;
    s.aphetic_status[kMars] = 61;
    s.profession_significance[kSun] = 1;  // Mars not alone: the group stops before the doctors
    run();
    EXPECT_TRUE(sentences().empty());
    // Fractions such as 0.2 have no exact binary form, hence the comparison with a small
    // tolerance.
    EXPECT_DOUBLE_EQ(counter(category_counter_astrologer), 0.2);
    EXPECT_DOUBLE_EQ(counter(category_counter_medicine), 0.5);
    s.profession_significance[kSun] = 0;
    run();
    EXPECT_EQ(sentences().size(), 1u);
    // Two calls of 0.5 make 1, so the sentence gained in the second run brings no further medicine
    // points.
    EXPECT_DOUBLE_EQ(counter(category_counter_medicine), 1);
}

TEST_F(SupplementaryRules, GeminiCanGiveThreeSentencesInTheirOrder) {
    ascendant(75);
    sig(kMercury);
    s.natal_positions[kMercury] = 70;  // Gemini
    s.profession_significance[kMercury] = 1.5;
    s.profession_significance[kMars] = 0.3;
    s.natal.alcocoden_planet = kUranus;
    s.natal.birth_lord_planet = kVenus;
    s.natal.essential_dignity_score[kMercury] = 9;
    s.karmic_status[kUranus] = 6;
    // On the earlier Gemini chart this starting value gave no business sentence. Here the sentence
    // comes all the same, through the other conditions of this chart.
    counter(category_counter_trade) = 1;
    s.natal.natal_cusp_classic_ruler[7] = kMercury;
    s.natal.natal_cusp_classic_ruler[10] = kJupiter;
    s.natal.supporting_sum[kJupiter] = 7;
    s.benefic_points[kJupiter] = 13;
    s.natal.element_earth_weight = 1;
    sep(kJupiter, kPluto, 175);
    run();
    // Comparing whole lists fixes the order as well as the wording. The outer parentheses keep the
    // macro from splitting the braced list at its commas.
    EXPECT_EQ(sentences(), (Lines{"Интеллектуальный труд в мире науки или техники.", "Интеллектуальный труд, особенно в мире искусства и художеств.", "Бизнес."}));
    // Two of the sentences speak of intellectual work, yet the counter rises only once.
    EXPECT_EQ(counter(category_counter_intellectual), 1);
}

TEST_F(SupplementaryRules, SagittariusLawNeedsAJupiterSignificatorAndTradeRisesEveryCall) {
    ascendant(255);
    sig(kNeptune);
    s.profession_significance[kJupiter] = 1.5;
    s.profession.career_honour_score = 6;
    s.profession.house_pair_contacts[309] = 3;
    s.natal.essential_dignity_score[kJupiter] = 9;
    s.benefic_points[kJupiter] = 18;
    s.aphetic_status[kSaturn] = 86;
    s.natal.supporting_sum[kJupiter] = 9;
    run();
    EXPECT_EQ(sentences(), Lines{"Госучреждения и ведомства, органы власти и законодательства, министерства и управления, посольства и консульства, различные миссии и представительства за рубежом."});
    // The significator is the only chart value changed, and it adds the law sentence in front of
    // the government one.
    sig(kJupiter);
    s.report.profession_accumulator.clear();
    run();
    EXPECT_EQ(sentences(), (Lines{"Юриспруденция (адвокат, судья, поверенный, присяжный, следователь, юрисконсульт, работник судебных ведомств и нотариальных контор, юридических консультаций и прочее).", "Госучреждения и ведомства, органы власти и законодательства, министерства и управления, посольства и консульства, различные миссии и представительства за рубежом."}));
    // One step for each of the two runs, whichever planet is the significator.
    EXPECT_EQ(counter(category_counter_trade), 2);
}

// The contacts and separations are complete before the first run, which still gives nothing.
// Setting the label is the only change before the second, so the label alone decides.
TEST_F(SupplementaryRules, CancerConductorNeedsTheLabelOfCell391) {
    ascendant(100);
    sig(kVenus);
    s.aphetic_status[kNeptune] = 50;
    sep(kSaturn, kNeptune, 120);
    sep(kVenus, kNeptune, 120);
    auto& contacts = s.profession.house_pair_contacts;
    for (const auto& [cell, value] : std::vector<std::pair<int, double>>{
             {1011, 3}, {911, 5}, {411, 6}, {311, 3}, {912, 2}, {212, 1}, {210, 1}, {410, 4}, {409, 6}, {310, 2}, {309, 3}, {910, 2}, {1012, 4}, {209, 1}, {304, 1}})
        contacts[cell] = value;
    run();
    EXPECT_TRUE(sentences().empty());
    s.profession.house_formula_labels[391] = "III+IX&XI";
    run();
    EXPECT_EQ(sentences(), Lines{"Дирижер."});
    // The run without a sentence counted too: one trade point for each call.
    EXPECT_EQ(counter(category_counter_trade), 2);
}

}  // namespace
