// The profession driver's own rules: the cascade and its progress mark, the first
// group with its gate, the fallback lists, the groups after the cascade and the
// last resort, each on a small chart of a few values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "natal/status/status_state.h"
#include "profession/profession_analysis.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_fallback.h"
#include "profession/rules/profession_first_group.h"
#include "profession/rules/profession_last_resort.h"
#include "profession/rules/profession_second_groups.h"
#include "profession/rules/rule_chart_fixture.h"
#include "support/profession_sentences.h"
#include "support/scripted_platform.h"

namespace {

using Lines = std::vector<std::string>;

// Holds one session for a whole test. A rule runs straight on that session after a chart helper
// has set a few of its values, and the outcome is read back through emitted(), the counters and
// the stored pass. The helpers write just the values they name, so a loop over cases must either
// call fresh() or rewrite and clear what the case before it left.
class ProfessionRules : public ::testing::Test {
protected:
    // Declared before the session, which is built with it: members are constructed in this order
    // and destroyed in reverse, so the platform is there for the session's whole life.
    ScriptedPlatform platform;
    Session s{platform};

    // A fresh calculation for the next case of a table.
    void fresh() {
        // GoogleTest calls SetUp once per test, so the empty-section mark and the equal cusps are
        // put back by hand after the new calculation. The person's sex survives a new calculation,
        // so a case that depends on it sets it itself.
        s.begin_personal_horoscope();
        SetUp();
    }
    void SetUp() override {
        // An empty section: the header's mark, nothing emitted.
        s.report.profession_text_length = 188;
        // Cusps at 0, 30, 60 and so on: house III runs from 60 to 90 and cusp VII stands at 180
        // unless a test moves them.
        cusps_from(0);
    }

    // The sentences emitted so far, in order.
    Lines emitted() const {
        // Reads the session without clearing it, so a second run in the same test adds to the
        // sentences of the first unless the accumulator is cleared between them.
        return profession_sentences(s);
    }
    // Takes the program's own way out, through the current text and the emitter, so a sentence
    // planted before a rule counts for the section as one given by a rule would. Writing the
    // accumulator directly would leave the length mark behind.
    void emit(const char* sentence) {
        s.current_text = sentence;
        emit_profession_line(s);
    }
    // A reference into the session, used both to set a counter before a run and to read it
    // afterwards.
    double& counter(CategoryCounter c) { return s.profession.category_counters[c]; }
    // The first significator has a field of its own, and the second and third stand in the ranks
    // at 2 and 3. Left-out arguments write 0, so a second or third significator from an earlier
    // case does not linger.
    void significators(int first, int second = 0, int third = 0) {
        s.profession.profession_significator = first;
        s.profession.significator_ranks[2] = second;
        s.profession.significator_ranks[3] = third;
    }
    void separation(int a, int b, double degrees) {
        // The cell is found with the smaller point number first, so callers may name the two
        // planets in either order. No other pair is touched.
        s.natal.separation_matrix[point_pair_cell(std::min(a, b), std::max(a, b))] = degrees;
    }
    // Equal houses from the Ascendant.
    void cusps_from(double ascendant) {
        // Cusp 13 comes out equal to cusp 1. From an Ascendant of 290, cusp III is 350, cusp IV is
        // 380 - 360 = 20, and cusp 13 is 650 - 360 = 290.
        for (int h = 1; h <= 13; ++h) {
            double c = ascendant + 30.0 * (h - 1);
            while (c >= 360) c -= 360;
            s.natal_cusps[h] = c;
        }
    }
    // Runs one pass of the list directly, without the cascade's loop and its stopping rule, so a
    // test can try passes in whatever order it likes. The pass number must be stored first, since
    // the list takes it from the session.
    void run_pass(int pass) {
        s.profession.profession_fallback_pass = pass;
        profession_fallback_for_planet_pass(s);
    }

    // Charts of one rule each.
    // The Sun with Mercury second and a label of houses III and VIII: Su4 emits
    // "Менеджер по продажам." (21 characters) in whatever pass reaches it.
    void sales_manager_chart() {
        significators(kSun, kMercury);
        // The cell number is made of the two houses, 100 * 3 + 8.
        s.profession.house_formula_labels[308] = "III+VIII";
        s.profession.career_honour_score = 1;
        s.profession_significance[kJupiter] = 1;
        s.natal.cross_mutable_weight = 7;
        counter(category_counter_trade) = 1;
        s.aphetic_status[kMoon] = 90;
    }
    // The Moon: Mo1 emits its service sentence in pass 9 alone.
    void service_chart() {
        // With no second significator given, ranks 2 and 3 are zeroed, so a sentence that needs a
        // second planet cannot come from an earlier case's value.
        significators(kMoon);
        s.natal.cross_mutable_weight = 9;
        s.natal.cross_cardinal_weight = 3;
    }
    // Mercury and Uranus as significators, Mercury in house III, the Sun 5 degrees
    // from it; Uranus strong enough for the astrologer.
    void astrologer_chart(double mercury, double sun) {
        // Both positions are plain longitudes, so the houses they fall in depend on the cusps the
        // test has set. No separation cell is written: the outcome follows the two positions
        // themselves.
        significators(kMercury, kUranus);
        s.natal_positions[kMercury] = mercury;
        s.natal_positions[kSun] = sun;
        s.natal.supporting_sum[kUranus] = 3;
        s.aphetic_status[kUranus] = 50;
        s.karmic_status[kUranus] = -6;
    }
};

// Expected sentences are compared byte for byte. The first letter of this one and of the next is a
// Latin capital before Cyrillic text, so retyping it in Cyrillic would break the match.
const char* const kAstrologer = "Aстролог,предсказатель.";
const char* const kCreator =
    "Tворец и создатель весьма оригинальных трудов,часто потрясающих окружающий мир,страну,всю планету.";
const char* const kSalesManager = "Менеджер по продажам.";
const char* const kService =
    "Профессии сервиса(обслуживания) Продовольственные Профессии Социально-культурный сервис Туризм Гостиничный сервис";

// --- The cascade and the progress mark ----------------------------------------------

TEST_F(ProfessionRules, CascadeRunsPassesWhileTheSectionIsShortOrEmpty) {
    // The rows turn on the mark, which starts at 188. With 21 characters it is 209 and pass 1
    // still runs; with 22 it is 210 and no pass runs. In the fourth row 188 + 12 + 21 = 221 stops
    // the cascade after pass 0. Beyond pass 1 the cascade goes on just for an empty section, which
    // is how the service chart gets to pass 9.
    const struct {
        const char* name;
        // Null and the empty string differ: null skips the emitter, while the empty string goes
        // through it and leaves an empty line in the section without moving the mark.
        const char* before;  // a sentence emitted before the cascade, or null
        bool sales;          // the Sun's sales chart, else the Moon's service chart
        Lines lines;         // what the cascade adds
        double last_pass;
    } cases[] = {
        {"empty: every pass until pass 9 emits", nullptr, false, {kService}, 9},
        {"an empty sentence counts nothing", "", false, {"", kService}, 9},
        {"21 characters: passes 0 and 1 emit it twice", nullptr, true, {kSalesManager, kSalesManager}, 1},
        {"12 characters before: pass 0 only", "Медицина.123", true, {"Медицина.123", kSalesManager}, 0},
        {"21 characters before: passes 0 and 1, none later", "Медицина. Медицина. М", false, {"Медицина. Медицина. М"}, 1},
        {"22 characters before: no pass, pass 0 stored", "Медицина. Медицина. Ме", true, {"Медицина. Медицина. Ме"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // No row expects 7, so the 0 of the last row shows that the cascade stores pass 0 even
        // when it runs no list.
        s.profession.profession_fallback_pass = 7;  // overwritten by the cascade
        if (c.sales)
            sales_manager_chart();
        else
            service_chart();
        // Planted after the chart and right before the cascade, so the mark the cascade first sees
        // is exactly 188 plus the characters of this sentence.
        if (c.before) emit(c.before);
        profession_fallback_cascade(s);
        EXPECT_EQ(emitted(), c.lines);
        EXPECT_EQ(s.profession.profession_fallback_pass, c.last_pass);
    }
}

TEST_F(ProfessionRules, SignificatorUranusOrNeptuneRunsNoFallbackList) {
    // The braces need elements of one type for the loop, hence int{...} around the planet
    // constants beside the plain 0, which stands for no significator.
    for (const int p : {int{kUranus}, int{kNeptune}, 0}) {
        sales_manager_chart();
        // Must follow the chart helper, which makes the Sun the significator. The rest of the
        // sales chart stays, so the missing sentence is due to the first significator alone.
        significators(p, kMercury);
        profession_fallback_cascade(s);
        EXPECT_EQ(emitted(), Lines{}) << p;
        // The mark is checked as well as the lines, because an empty sentence would leave the mark
        // alone and a moved mark would count as a filled section for the stages that follow.
        EXPECT_EQ(s.report.profession_text_length, 188);
    }
}

// --- The last two fallbacks of the driver ---------------------------------------

class DriverLastFallbacks : public RuleCharts {
protected:
    // Whether a sentence stands in the section of a whole profession analysis (the
    // first line carries the header in front of its sentence).
    static bool section_holds(const Lines& section, const std::string& sentence) {
        // Searches inside the lines instead of comparing them whole, unlike the other tests, so a
        // sentence is found wherever it stands in a line.
        return std::any_of(section.begin(), section.end(),
                           [&](const std::string& line) { return line.find(sentence) != std::string::npos; });
    }
};

TEST_F(DriverLastFallbacks, TopStatusAndSupplementaryRulesRunOnlyOnAnEmptySection) {
    // Every planet in Gemini under a Virgo Ascendant, Saturn benefic and dignified,
    // Mercury's dignity above Venus's: no stage before the last two fallbacks emits
    // and the supplementary rules give the Virgo sentence.
    const Chart virgo = [](Session& x) {
        // The wrap starts at cusp 8, where 160 + 210 = 370 passes the circle and becomes 10. Cusp
        // 13 is 160 + 360 - 360 = 160 again.
        for (int h = 1; h <= 13; ++h) x.natal_cusps[h] = 160 + 30.0 * (h - 1) - (h >= 8 ? 360 : 0);
        // Relies on the planets from the Sun to Pluto having consecutive numbers. At 65 degrees
        // they stand between cusp 9 at 40 and cusp 10 at 70.
        for (int p = kSun; p <= kPluto; ++p) x.natal_positions[p] = 65;
        x.vedic_status_code[kSaturn] = "BL";
        x.natal.essential_dignity_score[kMercury] = 5;
        x.natal.essential_dignity_score[kSaturn] = 4;
        x.karmic_status[kSaturn] = 4;
    };
    // The alcocoden Mercury with Saturn high and Jupiter, lord of the fifth Vedic
    // house, rich in benefic points: the top-status rules name the scientist.
    const auto scientist = [](Session& x) {
        // Braces turn the planet constant into a double, which the compiler allows for a constant
        // that fits exactly.
        x.natal.alcocoden_planet = double{kMercury};
        x.aphetic_status[kSaturn] = 91;
        x.natal.vedic_house_lord[5] = double{kJupiter};
        x.benefic_points[kJupiter] = 21;
    };
    // A woman with the Moon, Neptune and Saturn strong in a watery chart: the
    // temperament texts emit their one profession sentence.
    const auto sympathetic = [](Session& x) {
        x.person_sex = 2;
        x.profession_significance[kMoon] = 0.5;
        x.aphetic_status[kNeptune] = 81;
        x.aphetic_status[kMoon] = 91;
        x.aphetic_status[kVenus] = 92;
        x.natal.supporting_sum[kSaturn] = 5.5;
        x.natal.supporting_sum[kNeptune] = 8.5;
        x.natal.supporting_sum[kMoon] = 6.5;
        x.natal.supporting_sum[kVenus] = 1;
        x.natal.element_water_weight = 7.5;
    };
    const char* const kTemperament = "Могут работать с детьми, больными.";
    const char* const kScientist = "Ученый.";
    const char* const kVirgo =
        "Склонность к интеллектуальному труду или торговле,к работе,где требуется организация и планирование, "
        "сообразительность и обдумывание, расчетливость.";
    // Exactly one flag is true in each row, because a stage that emits closes the ones after it.
    // The order is temperament, top status, supplementary rules; the last row sets up both of the
    // first two and still gets the temperament sentence alone.
    const struct {
        const char* name;
        Chart change;
        bool temperament, scientist, virgo;
    } cases[] = {
        {"nothing before: the supplementary rules", [](Session&) {}, false, false, true},
        {"the scientist: the section is tested again", scientist, false, true, false},
        {"a temperament sentence: neither", sympathetic, true, false, false},
        {"a temperament sentence and a scientist's chart: neither",
         [=](Session& x) { scientist(x), sympathetic(x); }, true, false, false},
    };
    for (const auto& c : cases) {
        // The whole analysis runs here, not a single rule, so a change in an earlier stage that
        // makes it speak on this base chart would fail the first row.
        const Lines section = sentences_of(profession_analysis_main, virgo, c.change);
        EXPECT_EQ(section_holds(section, kTemperament), c.temperament) << c.name;
        EXPECT_EQ(section_holds(section, kScientist), c.scientist) << c.name;
        EXPECT_EQ(section_holds(section, kVirgo), c.virgo) << c.name;
    }
}

// --- The first group: the astrologer, the creator and gate G --------------------

TEST_F(ProfessionRules, AstrologerAndCreatorReadHousesAndDistancesAcrossZeroAries) {
    // The accepted distances are 5, 3 + 360 - 359 = 4, and 278 - 270 = 8 degrees; 2.5 and 11.5
    // fall outside on either side. House III is 60 to 90, 350 to 20 and 260 to 290 for the three
    // Ascendants, and Mercury at 95 is past its end in the last row.
    const struct {
        const char* name;
        double ascendant, mercury, sun;
        Lines lines;
    } cases[] = {
        {"house III and the Sun in houses I to VI", 0, 70, 75, {kAstrologer, kCreator}},
        {"house III over 0 Aries, Mercury 359 and the Sun 3", 290, 359, 3, {kAstrologer, kCreator}},
        {"Ascendant 200 with the Sun in house III", 200, 270, 278, {kAstrologer, kCreator}},
        {"Mercury 2.5 degrees from the Sun", 0, 70, 72.5, {}},
        {"Mercury 11.5 degrees from the Sun", 0, 70, 81.5, {}},
        {"Mercury outside house III", 0, 95, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the text is enough here, since the two helpers below rewrite the cusps,
        // positions and Uranus values that the rule needs.
        s.report.profession_accumulator.clear();
        cusps_from(c.ascendant);
        astrologer_chart(c.mercury, c.sun);
        profession_rules_astrologer_creator(s);
        EXPECT_EQ(emitted(), c.lines);
    }
}

TEST_F(ProfessionRules, CreatorNeedsTheSunBeforeCuspSeven) {
    astrologer_chart(70, 75);
    // Cusp VII moves alone from 180 to 74, while cusps III and IV stay at 60 and 90 and still hold
    // Mercury at 70. The astrologer therefore stands and just the creator drops out.
    s.natal_cusps[7] = 74;  // the Sun past cusp VII
    profession_rules_astrologer_creator(s);
    EXPECT_EQ(emitted(), Lines{kAstrologer});
}

// Mercury significator in Gemini that passes D1 to D3: the intellectual sentence.
TEST_F(ProfessionRules, GateAfterBlockAStopsTheRestOfTheFirstGroup) {
    // With the Sun at 71, one degree from Mercury, block A is silent and block D can be reached.
    // The last row keeps that Sun and plants a sentence instead, so an earlier stage's sentence
    // closes the gate just as block A's does.
    const struct {
        const char* name;
        double sun;         // 75: the astrologer emits; 71: too close to Mercury
        const char* step4;  // a sentence of the significance stage, or null
        Lines lines;
    } cases[] = {
        {"nothing before: block D runs", 71, nullptr, {"Интеллектуальная профессия."}},
        {"block A emitted", 75, nullptr, {kAstrologer, kCreator}},
        {"a sentence at step 4", 71, "Юрист", {"Юрист"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        astrologer_chart(70, c.sun);
        // These three values let Mercury through block D and are set in all rows, so where the
        // intellectual sentence is missing the gate is the reason.
        s.profession_significance[kMercury] = 0.5;
        s.aphetic_status[kMercury] = 70;
        s.benefic_points[kMercury] = 2;
        if (c.step4) emit(c.step4);
        profession_first_rule_group(s);
        EXPECT_EQ(emitted(), c.lines);
        // Takes the last expected line, so a row added to this table needs at least one line:
        // back() on an empty list is undefined.
        const bool intellectual = c.lines.back() == "Интеллектуальная профессия.";
        // The intellectual sentence takes one off the creative counter, from 0 to -1; in the other
        // two rows block D must leave it untouched.
        EXPECT_EQ(counter(category_counter_creative), intellectual ? -1 : 0);  // may go below 0
    }
}

TEST_F(ProfessionRules, SecondCreativeRuleSkipsRightAfterTheFirst) {
    // Both blocks give the same sentence, so the text alone does not tell which one spoke. The
    // first run opens both and expects a single line; the second closes block E and must get the
    // line from block L.
    significators(kVenus);
    s.profession_significance[kVenus] = 3.5;
    s.profession_significance[kNeptune] = 5;
    s.profession.auxiliary_profession_score[kNeptune] = 1;
    s.profession.action_lord_score[kMercury] = 0.5;
    s.profession.action_lord_score[kVenus] = 1;
    profession_rules_first_group_rest(s);
    EXPECT_EQ(emitted(), Lines{"Творческая профессия."});  // block E; block L holds back

    s.report.profession_accumulator.clear();
    s.profession.action_lord_score[kVenus] = 0;  // block E fails at E5
    // Cleared together with the accumulator, so the second run finds no trace of the first
    // sentence in the current text, where block L could take it for one just given.
    s.current_text = "";
    profession_rules_first_group_rest(s);
    EXPECT_EQ(emitted(), Lines{"Творческая профессия."});  // block L
}

TEST_F(ProfessionRules, ElectronicsForMenBornAfter1948) {
    // The year bound is strict: 1948 gives nothing and 1949 does. The 1970 row is late enough but
    // has a woman's chart, so it fails on the sex.
    const struct {
        double year, sex;
        Lines lines;
        double intellectual;
    } cases[] = {
        {1948, 1, {}, 0},
        {1949, 1, {"Электроника,техника.", "Kомпьютерщик."}, 1},
        {1970, 2, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        s.report.profession_accumulator.clear();
        // The chart is reused without fresh(), so the counter goes back to 0 by hand. The expected
        // 1 is then what one run adds, although that run gives two sentences.
        counter(category_counter_intellectual) = 0;
        significators(kUranus);
        s.work_year = c.year;
        s.person_sex = c.sex;
        s.profession_significance[kUranus] = 2;
        s.profession.auxiliary_profession_score[kUranus] = 1;
        s.natal.supporting_sum[kUranus] = 2;
        s.aphetic_status[kUranus] = 90;
        profession_rules_first_group_rest(s);
        EXPECT_EQ(emitted(), c.lines);
        EXPECT_EQ(counter(category_counter_intellectual), c.intellectual);
    }
}

// --- The fallback lists -----------------------------------------------------------

TEST_F(ProfessionRules, SunWithMarsSecondNeedsTheLabelOfHousesThreeAndEightForTheBusinessman) {
    significators(kSun, kMars);
    s.profession.career_honour_score = 3;
    s.profession_significance[kMars] = 3;
    s.profession_significance[kJupiter] = 1;
    s.natal.essential_dignity_score[kJupiter] = 5;
    s.benefic_points[kMars] = 18;
    s.aphetic_status[kMars] = 70;
    // Pass 4 gives its own sentence without the label. The text is then kept, so the count of 1
    // after the first pass 9 means that pass added nothing.
    run_pass(4);
    EXPECT_EQ(emitted(), Lines{"Силовик политик администратор управленец"});
    run_pass(9);
    EXPECT_EQ(emitted().size(), 1u) << "no label of houses III and VIII";
    // The same cell as in the sales chart but with other text, "III-VIII" against "III+VIII".
    // Nothing else changes before the second pass 9, so the label is what opens the businessman.
    s.profession.house_formula_labels[308] = "III-VIII";
    run_pass(9);
    EXPECT_EQ(emitted().back(), "Бизнесмен Менеджер Управленец");
}

TEST_F(ProfessionRules, PlutoHealerNeedsSaturnSecond) {
    // The two rounds differ in the second significator alone; the karmic and aphetic values are
    // the same.
    for (const int second : {int{kSaturn}, int{kJupiter}}) {
        s.report.profession_accumulator.clear();
        significators(kPluto, second);
        s.karmic_status[kNeptune] = -6;
        s.aphetic_status[kPluto] = 90;
        s.aphetic_status[kUranus] = 60;
        s.karmic_status[kUranus] = 5;
        run_pass(0);
        EXPECT_EQ(emitted(), second == kSaturn ? Lines{"Целитель,маг,экстрасенс и т.п. или увлечение эзотерикой."}
                                               : Lines{})
            << second;
    }
}

TEST_F(ProfessionRules, MoonWithVenusSecondNeedsAWomanOrAManWhoCooks) {
    // A man gets the cook at a counter of 2 but not at 1, while for a woman 1 is enough. The
    // seamstress comes for both women and is independent of the counter, since it stands at 0 too.
    const struct {
        double sex, cook;
        Lines lines;
    } cases[] = {
        {1, 1, {}},
        {1, 2, {"Повар"}},
        {2, 0, {"Швея."}},
        {2, 1, {"Швея.", "Повар"}},
    };
    for (const auto& c : cases) {
        s.report.profession_accumulator.clear();
        significators(kMoon, kVenus);
        s.person_sex = c.sex;
        s.natal.cross_mutable_weight = 6;
        counter(category_counter_cook) = c.cook;
        // Seven of the other passes run first, without 2 and 7, and must leave the section empty.
        // The chart is not changed before pass 9, so the pass number is what opens the rules.
        for (const int pass : {0, 1, 3, 4, 5, 6, 8}) run_pass(pass);
        EXPECT_EQ(emitted(), Lines{}) << "only pass 9";
        run_pass(9);
        EXPECT_EQ(emitted(), c.lines) << c.sex << " " << c.cook;
    }
}

TEST_F(ProfessionRules, MoonWithSaturnSecondFarmsAndSailsAndNeverReachesTheGuardRule) {
    significators(kMoon, kSaturn);
    s.profession.career_honour_score = 0.5;
    s.natal.cross_mutable_weight = 9.5;
    s.person_sex = 1;
    s.natal.essential_dignity_score[kMoon] = -6;
    run_pass(9);
    // The service sentence comes first because the Moon with a mutable weight of 9.5 meets that
    // rule too, as in the service chart. The order of the three lines is part of the check.
    EXPECT_EQ(emitted(), (Lines{kService, "Cельское хозяйство", "Mореходство."}));
}

TEST_F(ProfessionRules, MercuryInHouseThreeOverZeroAriesIsAForecaster) {
    cusps_from(290);  // house III from 350 to 20
    significators(kMercury, kUranus);
    // Sun at 355 and Mercury at 5 both lie in house III, on different sides of 0 Aries, so a plain
    // comparison of longitudes with 350 and 20 would lose them.
    s.natal_positions[kSun] = 355;
    s.natal_positions[kMercury] = 5;
    s.benefic_points[kMercury] = 9;
    s.aphetic_status[kUranus] = 50;
    s.karmic_status[kUranus] = 6;
    run_pass(3);
    EXPECT_EQ(emitted(), Lines{"Предсказатели,ученые,астрологи,благодаря этим занятиям зарабатывают на жизнь."});
    s.natal_positions[kSun] = 21;  // past cusp IV
    run_pass(3);
    // The first sentence is still in the section, so a size of 1 means the second run added none.
    EXPECT_EQ(emitted().size(), 1u);
}

TEST_F(ProfessionRules, MercuryMedicineLowersThePoliceCounterBelowZero) {
    significators(kMercury, kSun);
    s.profession_significance[kMars] = 1;
    s.natal.cross_cardinal_weight = 6;
    s.natal.element_fire_weight = 6;
    s.natal.element_earth_weight = 4;
    s.natal.stellium_weight_by_sign[1] = 3;
    s.natal.essential_dignity_score[kJupiter] = -4;
    s.natal.essential_dignity_score[kMars] = -5;
    s.aphetic_status[kMars] = 60;
    s.aphetic_status[kChiron] = 30;
    s.aphetic_status[kNeptune] = 50;
    // Pass 1 runs first on the same chart and must change nothing. The counters are read after
    // both passes, so a change made in pass 1 would show in them as well.
    run_pass(1);
    EXPECT_EQ(emitted(), Lines{}) << "pass 0 only";
    run_pass(0);
    EXPECT_EQ(emitted(), Lines{"Медицина"});
    EXPECT_EQ(counter(category_counter_medicine), 1);
    // Starting from 0, the one medicine sentence takes two off the police counter and adds one to
    // medicine. The counter is not held at 0, so code that reads it has to expect negative values.
    EXPECT_EQ(counter(category_counter_police), -2);
}

TEST_F(ProfessionRules, VenusBlockRunsWhileBookkeepingStaysBelowTwo) {
    // The bound is strict: 1 lets the block run and 2, on the bound, stops it.
    for (const double bookkeeping : {1.0, 2.0}) {
        s.report.profession_accumulator.clear();
        significators(kVenus);
        counter(category_counter_bookkeeping) = bookkeeping;
        s.benefic_points[kVenus] = 9;
        s.karmic_status[kNeptune] = -2;
        run_pass(4);
        EXPECT_EQ(emitted(), bookkeeping < 2 ? Lines{"Творческие профессии"} : Lines{}) << bookkeeping;
    }
}

TEST_F(ProfessionRules, MarsPassFiveCustomsNeedsMercuryDignityBelowFour) {
    // Two values below the bound, one of each sign, and one on it. The expectation is written as
    // "not 4", which fits these three; a value above 4 added here would need "below 4" instead.
    for (const double dignity : {3.0, -3.0, 4.0}) {
        s.report.profession_accumulator.clear();
        significators(kMars);
        s.natal.house_almuten[3] = kMars;
        s.natal.supporting_sum[kSaturn] = 15;
        s.benefic_points[kMars] = 10;
        s.natal.essential_dignity_score[kMercury] = dignity;
        run_pass(5);
        EXPECT_EQ(emitted(), dignity != 4 ? Lines{"Силовик Таможня"} : Lines{}) << dignity;
    }
}

TEST_F(ProfessionRules, MarsInHouseNineOverZeroAriesStudiesMedicine) {
    cusps_from(110);  // house IX from 350 to 20
    significators(kMars);
    counter(category_counter_medicine) = 1;
    // Cusp IX is 110 + 240 = 350 and cusp X is 20, so Mars at 10 lies in house IX beyond 0 Aries.
    s.natal_positions[kMars] = 10;
    run_pass(9);
    EXPECT_EQ(emitted(), Lines{"Вы будете изучать Медицину либо посвятите себя Медицине"});
    s.report.profession_accumulator.clear();
    // Mars and the medicine counter are left as they were, so the trade counter alone silences the
    // second run.
    counter(category_counter_trade) = 2;  // the guard of pass 9
    run_pass(9);
    EXPECT_EQ(emitted(), Lines{});
}

TEST_F(ProfessionRules, SaturnFarmWorkComesInPairsInEveryPass) {
    significators(kSaturn, kMoon);
    s.profession.career_honour_score = 0.5;
    counter(category_counter_agriculture) = 2;
    s.natal.alcocoden_planet = 3.0;
    s.natal.cross_mutable_weight = 10;
    s.natal.cross_cardinal_weight = 2;
    run_pass(0);
    // One run gives both lines: the farm worker is followed by the labourer in the same pass, in
    // this order.
    EXPECT_EQ(emitted(), (Lines{"Работник сельского хозяйства", "Рабочий, строитель и т.п."}));
}

TEST_F(ProfessionRules, JupiterJournalismStaysInTheCurrentText) {
    significators(kJupiter);
    s.natal.supporting_sum[kJupiter] = 9;
    // Cell 310 stands for houses 3 and 10, by the same 100 * h + k numbering as the label cell
    // 308.
    s.profession.house_pair_contacts[310] = 3;
    s.natal.essential_dignity_score[kJupiter] = 6;
    s.aphetic_status[kMercury] = 100;
    s.benefic_points[kMercury] = 10;
    s.aphetic_status[kJupiter] = 80;
    run_pass(8);
    EXPECT_EQ(emitted(), Lines{});
    // The rule writes its text but does not pass it to the emitter, so the section stays empty and
    // the mark does not count it. The ending is fixed text: it reads p9 although pass 8 ran.
    EXPECT_EQ(s.current_text.str(),
              "Журналистика Связи с общественностью Международные отношения Востоковедение,Африканистика:p9");
}

// --- After the cascade ------------------------------------------------------------

TEST_F(ProfessionRules, LordOfActionRulesRunWhileTheSectionIsShort) {
    // The bound is strict at 224, that is 36 above the empty mark of 188. The mark is set by hand
    // with no text behind it, which shows that the rules go by the mark and not by the
    // accumulator.
    for (const double mark : {223.0, 224.0}) {
        s.report.profession_accumulator.clear();
        s.report.profession_text_length = mark;
        significators(kSun);
        s.profession.lord_of_action = kVenus;
        s.profession_significance[kVenus] = 2.5;
        s.benefic_points[kVenus] = 7;
        s.aphetic_status[kVenus] = 50;
        profession_rules_lord_of_action(s);
        EXPECT_EQ(emitted(), mark < 224 ? Lines{"Творческая профессия"} : Lines{}) << mark;
    }
}

TEST_F(ProfessionRules, MarsLordEngineerThenCameraman) {
    significators(kVenus, kMars);
    s.person_sex = 1;
    s.profession.lord_of_action = kMars;
    s.profession_significance[kMars] = 3;
    s.profession_significance[kSaturn] = 1;
    s.profession.house_pair_contacts[310] = 2;
    s.natal.essential_dignity_score[kSaturn] = 7;
    s.natal.essential_dignity_score[kMars] = -3;
    s.natal.odd_harmonic_aspect_count[kMercury] = 2;
    s.benefic_points[kVenus] = 8;
    profession_rules_lord_of_action(s);
    EXPECT_EQ(emitted(), (Lines{"Инженер", "Кинооператор"}));
    // The total after both sentences, from a counter that started at 0.
    EXPECT_EQ(counter(category_counter_intellectual), 2);
}

TEST_F(ProfessionRules, SecondPassLoosensTheCultureWorkerBound) {
    // 0.5 passes in the first pass, 1.5 fails there and passes in the second, and 2.0 fails in
    // both. The stored pass tells the first two apart, as their sentence is the same.
    for (const double honour : {0.5, 1.5, 2.0}) {
        s.report.profession_accumulator.clear();
        s.report.profession_text_length = 188;
        significators(kVenus, kMercury);
        s.natal.birth_lord_planet = double{kMercury};
        s.natal.alcocoden_planet = double{kMercury};
        s.profession.career_honour_score = honour;
        // Saturn's sidereal sign and the sign of Vedic house 5 are given the same number, so
        // changing one of them alone would break the match.
        s.natal.sidereal_sign_saturn = 5;
        s.vedic.vedic_house_sign[5] = 5;
        profession_rules_two_pass(s);
        EXPECT_EQ(emitted(), honour < 2 ? Lines{"Работник культуры,сфера развлечений,парки."} : Lines{}) << honour;
        EXPECT_EQ(s.profession.profession_fallback_pass, honour < 1 ? 1 : 2) << honour;
    }
}

TEST_F(ProfessionRules, HousewifeInTheFirstPassEndsTheTwoPassRules) {
    significators(kMoon);
    s.person_sex = 2;
    s.benefic_points[kMoon] = 8;
    s.aphetic_status[kMoon] = 90;
    s.profession.career_honour_score = 0;
    // The carpenter's conditions are already met in this first run, so its absence from the lines
    // below shows that the housewife ends the rules before it is reached.
    s.natal.birth_lord_planet = double{kSaturn};  // B11's Moon with Saturn above 1
    s.natal.alcocoden_planet = double{kSaturn};
    s.profession_significance[kSaturn] = 1.1;
    s.profession_significance[kMercury] = 0.5;
    profession_rules_two_pass(s);
    EXPECT_EQ(emitted(), Lines{"Домохозяйка"});
    EXPECT_EQ(s.profession.profession_fallback_pass, 1);

    s.report.profession_accumulator.clear();
    // The sentence just given has moved the mark, so it is put back together with the text.
    // fresh() would not do here, as the chart has to stay for the next two runs.
    s.report.profession_text_length = 188;
    s.aphetic_status[kMoon] = 0;  // no housewife: the carpenter in the first pass
    profession_rules_two_pass(s);
    EXPECT_EQ(emitted(), Lines{"Плотник.Ремесленник."});

    s.report.profession_accumulator.clear();
    s.report.profession_text_length = 188;
    // The rest still fits the carpenter, so the empty result comes from this one value.
    s.profession.action_lord_score[kVenus] = 1;  // lord-of-action points: B1 alone
    profession_rules_two_pass(s);
    EXPECT_EQ(emitted(), Lines{});
}

TEST_F(ProfessionRules, MasseurNeedsMarsJupiterStrictlyBetween143And145) {
    // Both ends of the range are left out: 143 and 145 give nothing and 144 does.
    for (const double sep : {143.0, 144.0, 145.0}) {
        s.report.profession_accumulator.clear();
        s.report.profession_text_length = 188;
        significators(kMars);
        s.natal.birth_lord_planet = double{kMars};
        s.natal.alcocoden_planet = double{kMars};
        s.chart_state[kProfessionsGivenFlag] = 1.0;  // keeps the worker rule out
        s.aphetic_status[kMars] = 80;
        s.natal.supporting_sum[kMercury] = 9;
        s.natal.supporting_sum[kMars] = 18;
        s.benefic_points[kVenus] = 13;
        s.benefic_points[kMercury] = 6;
        separation(kMars, kJupiter, sep);
        profession_rules_two_pass(s);
        EXPECT_EQ(emitted(), sep == 144 ? Lines{"Массажист."} : Lines{}) << sep;
    }
    // The counter is never cleared in the loop, so this is the total of the three runs. A run at
    // 143 or 145 that raised it without giving the sentence would be caught here.
    EXPECT_EQ(counter(category_counter_masseur), 2);
}

TEST_F(ProfessionRules, MercuryLordRulesByBirthLord) {
    // For Mercury, 90 degrees is an exact square, while 98 is 8 degrees past it and 172 is 8 short
    // of the opposition; neither is close enough. The 0 in the other rows is never written to the
    // chart. The trailing space in the physical culture sentence is part of the text and must
    // stay.
    const struct {
        const char* name;
        int birth_lord;
        double mercury_mars;
        Lines lines;
    } cases[] = {
        {"Mercury, 90 degrees", kMercury, 90, {"Журналистика. Связи с общественностью."}},
        {"Mercury, 98 degrees", kMercury, 98, {}},
        {"Mercury, 172 degrees", kMercury, 172, {}},
        {"Pluto takes the Mars branch", kPluto, 0, {"Физическая культура "}},
        {"Mars", kMars, 0, {"Физическая культура "}},
        {"Neptune", kNeptune, 0, {"Медицина"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The branches below fill different fields, so without a new calculation the Mercury rows
        // would leave their planets' values in the charts that follow.
        fresh();
        s.profession.action_lord_score[kMercury] = 0.5;
        // An explicit cast, because the lord comes from the table at run time and braces would
        // reject that conversion as narrowing.
        s.natal.birth_lord_planet = static_cast<double>(c.birth_lord);
        if (c.birth_lord == kMercury) {
            significators(kMercury);
            separation(kMercury, kMars, c.mercury_mars);
            s.aphetic_status[kMars] = 60;
            s.aphetic_status[kJupiter] = 70;
            s.natal.supporting_sum[kJupiter] = 5;
        } else if (c.birth_lord == kNeptune) {
            significators(kSun, kMars);
            s.profession.lord_of_action = kMars;
        } else {
            // Shared by the Pluto and Mars rows, which therefore differ in the birth lord alone
            // and must end with the same sentence.
            significators(kMars);
            s.aphetic_status[kMars] = 10;
            s.natal.supporting_sum[kMars] = 8;
            s.natal.supporting_sum[kSaturn] = 7;
        }
        profession_rules_mercury_lord_of_action(s);
        EXPECT_EQ(emitted(), c.lines);
        if (c.birth_lord == kNeptune) {
            EXPECT_EQ(counter(category_counter_police), -2);
        }
    }
}

TEST_F(ProfessionRules, MercuryLordRulesNeedAnEmptySectionAndMercuryPoints) {
    significators(kMars);
    s.natal.birth_lord_planet = double{kMars};
    s.aphetic_status[kMars] = 10;
    s.natal.supporting_sum[kMars] = 8;
    s.natal.supporting_sum[kSaturn] = 7;
    // The chart is that of the Mars row above except for Mercury's action points, so their absence
    // is what keeps the section empty.
    profession_rules_mercury_lord_of_action(s);  // no Mercury points
    emit("Юрист");
    s.profession.action_lord_score[kMercury] = 1;
    // Now the points are there and the planted sentence is the obstacle. The single line checked
    // below covers both runs at once.
    profession_rules_mercury_lord_of_action(s);  // a sentence before
    EXPECT_EQ(emitted(), Lines{"Юрист"});
}

// --- The last resort ----------------------------------------------------------------

TEST_F(ProfessionRules, LastResortBySecondSignificator) {
    // The rows share one chart that suits several professions, so the second significator picks
    // the sentences. For Jupiter the angle to Neptune decides too: 120 is an exact trine, and 8
    // degrees to either side is too far.
    const struct {
        const char* name;
        int second;
        double jupiter_neptune;
        Lines lines;
    } cases[] = {
        {"Jupiter, 112 degrees", kJupiter, 112, {}},
        {"Jupiter, 120 degrees", kJupiter, 120, {"Священник."}},
        {"Jupiter, 128 degrees", kJupiter, 128, {}},
        {"Uranus: astrologer and programmer", kUranus, 0, {"Астролог.", "Компьютерщик,программист"}},
        {"Mercury: chemist and technologist", kMercury, 0, {"Химик.", "Технолог."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        last_resort_chemist_in_aquarius(s);
        // Comes after the shared chemist setup, so the significators of the row are the ones that
        // stand when the rules run.
        significators(kSun, c.second);
        // Set in each round because a new calculation keeps the sex and does not choose one.
        s.person_sex = 1;
        separation(kJupiter, kNeptune, c.jupiter_neptune);
        s.aphetic_status[kSaturn] = 50;
        s.natal.essential_dignity_score[kSaturn] = 5;
        s.aphetic_status[kJupiter] = 80;
        s.benefic_points[kJupiter] = 21;
        s.natal.supporting_sum[kJupiter] = 7;
        // Uranus: gate H2, D6 and D7's second alternative.
        s.profession_significance[kUranus] = 2;
        s.aphetic_status[kUranus] = 60;
        s.benefic_points[kMercury] = 12;
        s.aphetic_status[kMercury] = 60;
        s.profession_significance[kMercury] = 0.5;
        s.natal.supporting_sum[kUranus] = 3;
        s.karmic_status[kNeptune] = 8;
        s.natal.supporting_sum[kMercury] = 4;
        s.natal.essential_dignity_score[kMercury] = 5;
        s.natal.odd_harmonic_aspect_count[kMercury] = 7;
        // Mercury: the chemist's second condition by Mars and Venus heading the
        // list of house X, and D3.
        s.profession_significance[kMars] = 1.5;
        s.natal.essential_dignity_score[kMars] = 5;
        // The list of a house is filled from index 1, so Mars is its first planet and Venus its
        // second.
        s.profession.house_significator_lists[10][1] = kMars;
        s.profession.house_significator_lists[10][2] = kVenus;
        profession_last_resort_rules(s);
        EXPECT_EQ(emitted(), c.lines);
    }
}

TEST_F(ProfessionRules, LastResortNeedsAnEmptySection) {
    // Repeats the Jupiter values of the 120-degree row above, which gives the priest on an empty
    // section, so the planted sentence is what holds the rules back.
    significators(kSun, kJupiter);
    separation(kJupiter, kNeptune, 120);
    s.aphetic_status[kSaturn] = 50;
    s.natal.essential_dignity_score[kSaturn] = 5;
    s.aphetic_status[kJupiter] = 80;
    s.benefic_points[kJupiter] = 21;
    s.natal.supporting_sum[kJupiter] = 7;
    emit("");  // an empty sentence: still nothing emitted
    emit("Юрист");
    profession_last_resort_rules(s);
    // The empty sentence keeps its place as a line of its own, although it does not count as
    // something given.
    EXPECT_EQ(emitted(), (Lines{"", "Юрист"}));
}

}  // namespace
