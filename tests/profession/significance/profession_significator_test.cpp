/*
 * Tests how the scores in profession_significance become a ranked list of profession
 * significators, and how the career standing rules score the chart and write their sentences. Each
 * test writes points, cusps, separations and scores straight into the session state, runs one
 * stage and reads back the ranks, the text boxes with their tool tips, the counters or the report.
 * The ranking tests call rank_profession_significators alone or the wider
 * profession_significator_and_chains, which also covers the lord of action, the question to the
 * user and the chains. Separations and signs are set by hand next to the longitudes, so a test
 * must set every one its rule reads. Text written to 10.doc stays there from case to case, which
 * decides the order of cases in the tests that search it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>

#include "chart/points.h"
#include "core/chart_state.h"
#include "natal/status/status_state.h"
#include "profession/planet_slot.h"
#include "profession/significance/career_standing.h"
#include "profession/significance/profession_significator.h"
#include "report/report_state.h"
#include "support/even_cusps.h"
#include "support/session_fixture.h"

namespace {

// Indexed by point number, 0 for the Ascendant up to 10 for Pluto. The trailing blanks are part of
// the names and show up in the expected box texts; Mercury's name alone has none.
const char* const kNames[] = {"Асцендент", "Солнце   ", "Луна       ", "Меркурий", "Венера    ", "Марс       ",
                              "Юпитер   ", "Сатурн    ", "Уран       ", "Нептун     ", "Плутон     "};

// Base chart for both the ranking and the career tests: all scores start level and points 1 to 16
// share one longitude outside house X, so a test changes only what its rule needs.
class Significator : public SessionFixture {
protected:
    void SetUp() override {
        // Assigning through the base class replaces the whole AstroState part of the session, so
        // the names and positions must be written after it.
        static_cast<AstroState&>(s) = even_chart();  // house X spans 280..310
        for (int p = 0; p <= 10; ++p) s.planet_names[at(p)] = kNames[p];
        for (int p = 1; p <= 16; ++p) s.natal_positions[at(p)] = 200;  // house VII
    }
    double& S(int p) { return s.profession_significance[at(p)]; }
    // The cell belongs to a pair of points; the callers here pass the lower number first. Nothing
    // is recomputed from the longitudes.
    void separation(int i, int j, double d) { s.natal.separation_matrix[point_pair_cell(i, j)] = d; }
};

// Blanks and tabs around a single digit from 1 to 7 are accepted. Anything more is refused rather
// than cut short: "3abc" and "3 4" do not count as 3, and "10" does not count as 1. nullopt as the
// answer stands for a cancelled prompt.
TEST(SignificatorAnswer, OnlyADigitTheQuestionOffersNamesAPlanet) {
    const std::pair<std::optional<std::string>, std::optional<int>> cases[] = {
        // clang-format off
        {"1", 1},    {"3", 3},          {" 7 ", 7},        {"\t5", 5},       {std::nullopt, std::nullopt},
        {"", std::nullopt},  {"  ", std::nullopt},  {"abc", std::nullopt}, {"8", std::nullopt},
        {"10", std::nullopt}, {"0", std::nullopt},  {"-3", std::nullopt},  {"2.5", std::nullopt},
        {"3 4", std::nullopt}, {"3abc", std::nullopt},
        // clang-format on
    };
    for (const auto& [answer, planet] : cases)
        EXPECT_EQ(significator_named_by(answer), planet) << answer.value_or("<cancel>");
}

TEST(SignificatorAnswer, TheQuestionHas551Characters) {
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them counts characters instead of
    // bytes, since a Cyrillic letter takes two bytes.
    for (const char* p = significator_question; *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++characters;
    EXPECT_EQ(characters, 551u);
    const std::string q = significator_question;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(q.rfind("  Выберите сигнификатор профессии и нажмите ОК Солнце=1", 0), 0u);
    EXPECT_NE(q.find(std::string(68, ' ') + "Юпитер=6"), std::string::npos);
}

TEST_F(Significator, RankingFillsTheBoxInOrder) {
    S(kJupiter) = 3;
    S(kMercury) = 2;
    S(kSaturn) = 1.5;
    S(kMoon) = 1.0;
    S(kVenus) = 0.5;
    rank_profession_significators(s);
    EXPECT_EQ(s.profession.profession_significator, kJupiter);
    EXPECT_EQ(s.profession.significator_ranks[2], kMercury);
    EXPECT_EQ(s.profession.significator_ranks[3], kSaturn);
    EXPECT_EQ(s.profession.significator_ranks[4], kMoon);
    // Mercury's name fills its column: a blank sets it apart from the next.
    EXPECT_EQ(s.form.Text87.text, std::string("Юпитер   ") + "Меркурий " + "Сатурн    " + "Луна       " + "Венера    ");
    // Venus comes fifth with 0.5, behind the four ranks, yet it is named in the box and flagged as
    // taken.
    EXPECT_EQ(s.profession.significator_taken_flags[kVenus], 1);
}

TEST_F(Significator, PlutoCanRankFourth) {
    S(kJupiter) = 3, S(kMercury) = 2, S(kSaturn) = 1.5, S(kPluto) = 1;
    rank_profession_significators(s);
    EXPECT_EQ(s.profession.significator_ranks[4], kPluto);
}

// With Mars and Jupiter both at 2, the higher planet number wins. The loser is not moved down to
// second place: rank 2 stays 0 and Mars is missing from the box.
TEST_F(Significator, TwoPlanetsSharingTheHighestScore) {
    S(kMars) = 2;
    S(kJupiter) = 2;
    rank_profession_significators(s);
    EXPECT_EQ(s.profession.profession_significator, kJupiter);  // the later one
    EXPECT_EQ(s.profession.significator_ranks[2], 0);
    EXPECT_EQ(s.profession.significator_ranks[4], kJupiter);  // the tables see sig4 = sig
    EXPECT_EQ(s.form.Text87.text, "Юпитер   ");
}

// The Sun at 5 holds first place, so the near tie is for second. Venus leads by only 0.01: with
// dignities 0 and 2 she gets the place, but with 0 and 0 the Moon keeps it despite the lower
// score, and with 3 and 1 the Moon wins outright.
TEST_F(Significator, ANearTieGoesToTheBetterDignifiedPlanet) {
    struct Case {
        double moon_dignity, venus_dignity;
        int second;
    };
    for (const Case& c : {Case{0, 2, kVenus}, Case{0, 0, kMoon}, Case{3, 1, kMoon}}) {
        s.profession_significance = {};
        S(kSun) = 5;
        S(kMoon) = 1.0;
        S(kVenus) = 1.01;
        s.natal.essential_dignity_score[kMoon] = c.moon_dignity;
        s.natal.essential_dignity_score[kVenus] = c.venus_dignity;
        rank_profession_significators(s);
        EXPECT_EQ(s.profession.significator_ranks[2], c.second) << c.venus_dignity;
    }
}

// Partners fill the slots in order of planet number, not of closeness: the Moon (60), Mercury
// (174), Venus (120). The Sun at 30, Mars at 70 and Jupiter at 40 fall in no window, so slot 4
// stays unset.
TEST_F(Significator, AspectPartnersAreThePlanetsNumberedBelowTheSignificator) {
    S(kSaturn) = 3;
    separation(kMoon, kSaturn, 60);
    separation(kVenus, kSaturn, 120);
    separation(kMars, kSaturn, 70);
    separation(kSun, kSaturn, 30);
    separation(kJupiter, kSaturn, 40);
    separation(kSaturn, kUranus, 0);  // above the significator: never examined
    separation(kMercury, kSaturn, 174);
    rank_profession_significators(s);
    const auto& slots = s.profession.significator_aspect_partners;
    EXPECT_EQ(slots[1].num(), kMoon);
    EXPECT_EQ(slots[2].num(), kMercury);
    EXPECT_EQ(slots[3].num(), kVenus);
    EXPECT_TRUE(slots[4].is_unset());
}

// Mercury and Mars tie at 1.5 and the lower number becomes the lord, the reverse of the tie for
// the significator. The box then names the others with points, Venus before Mars although she has
// fewer.
TEST_F(Significator, TheLordOfActionAndTheOtherActionPlanetsInTheMagisteriumBox) {
    auto& al = s.profession.action_lord_score;
    al[kMercury] = 1.5;
    al[kVenus] = 0.5;
    al[kMars] = 1.5;
    profession_significator_and_chains(s);
    EXPECT_EQ(s.profession.lord_of_action, kMercury);
    EXPECT_EQ(s.form.Text88.text, std::string("Меркурий ") + "Венера    " + "Марс       ");
}

TEST_F(Significator, NoActionPointsNoLord) {
    profession_significator_and_chains(s);
    EXPECT_EQ(s.profession.lord_of_action, 0);
    EXPECT_EQ(s.form.Text88.text, "");
}

// The aspect windows that make a planet numbered below the significator its partner.
TEST_F(Significator, AnAspectPartnerByTheAspectWindows) {
    // Each edge is bracketed by a pair one degree apart. The windows are not all symmetric: the
    // square reaches past 82.5 on the low side but ends before 97.5, and the opposition starts
    // between 172.5 and 173.5.
    const std::pair<double, bool> cases[] = {{7.5, true}, {8.5, false}, {52.5, true}, {51.5, false}, {67.5, true}, {68.5, false}, {82.5, true}, {81.5, false}, {96.5, true}, {97.5, false}, {112.5, true}, {111.5, false}, {127.5, true}, {128.5, false}, {173.5, true}, {172.5, false}};
    for (auto [d, partner] : cases) {
        s.profession.significator_aspect_partners = {};
        s.profession_significance = {};
        S(kSaturn) = 3;
        // At 30 degrees the other planets are in no window, so slot 1 can hold only Jupiter or
        // nothing.
        for (int j = kSun; j < kSaturn; ++j) separation(j, kSaturn, j == kJupiter ? d : 30);
        rank_profession_significators(s);
        EXPECT_EQ(s.profession.significator_aspect_partners[1].num(), partner ? kJupiter : 0) << d;
    }
}

// Saturn is the septenary doryphory in house X with a score of 1 against Jupiter's 3, which brings
// up the question. Answering "3" puts Mercury first although it has no score, and the scores fill
// the places behind it: Jupiter, then Saturn.
TEST_F(Significator, TheUserIsAskedWhenTheSeptenaryDoryphoryInHouseXIsWeaker) {
    // A planet the user names stays the significator, with the strongest second;
    // anything else leaves the ranking to the scores.
    const struct {
        std::optional<std::string> answer;
        int sig, sig2;
        const char* box;
    } cases[] = {
        {"3", kMercury, kJupiter, "Меркурий Юпитер   Сатурн    "},
        {" 7 ", kSaturn, kJupiter, "Сатурн    Юпитер   "},
        {std::nullopt, kJupiter, kSaturn, "Юпитер   Сатурн    "},
        {"", kJupiter, kSaturn, "Юпитер   Сатурн    "},
        {"abc", kJupiter, kSaturn, "Юпитер   Сатурн    "},
        {"9", kJupiter, kSaturn, "Юпитер   Сатурн    "},
    };
    for (const auto& c : cases) {
        platform.prompts.clear();
        platform.input_answers = {c.answer};
        s.profession_significance = {};
        // Flags left by the previous case would mark planets as already placed, so they are
        // cleared along with the scores.
        s.profession.significator_taken_flags = {};
        s.natal.septenary_doryphory = kSaturn;
        s.natal_positions[kSaturn] = 290;  // house X
        S(kSaturn) = 1;
        S(kJupiter) = 3;
        profession_significator_and_chains(s);
        const std::string said = c.answer.value_or("<cancel>");
        // ASSERT rather than EXPECT, because the next lines index the first prompt.
        ASSERT_EQ(platform.prompts.size(), 1u);
        EXPECT_EQ(platform.prompts[0], significator_question);
        EXPECT_EQ(platform.prompt_defaults[0], "");
        EXPECT_EQ(s.profession.profession_significator, c.sig) << said;
        EXPECT_EQ(s.profession.significator_ranks[2], c.sig2) << said;
        EXPECT_EQ(s.form.Text87.text, c.box) << said;
    }
    // Outside house X the question never comes.
    platform.prompts.clear();
    s.natal_positions[kSaturn] = 200;
    profession_significator_and_chains(s);
    EXPECT_TRUE(platform.prompts.empty());
}

// Mars is tied to Mercury by the triplicity ruler, which is held as a name, not a number, and so
// must be spelled as in the name table. Mars is also second by score, and the second chain starts
// from it. The tool tips are checked by their beginning only.
TEST_F(Significator, TheMercuryMarsChainRaisesMedicine) {
    s.natal_positions[kMercury] = 75;  // Gemini, house III
    s.natal.sign_of_point[kMercury] = 3;
    s.natal.modern_sign_ruler[3] = kMercury;
    s.chart_state[exaltation_ruler_slot(3)] = 16;  // Proserpina: never named in a chain
    s.natal.triplicity_ruler_name[kMars] = "Меркурий";
    s.profession.house_significator_lists[10][1] = kMercury;
    S(kMercury) = 5;
    S(kMars) = 3;
    profession_significator_and_chains(s);
    EXPECT_EQ(s.profession.category_counters[category_counter_medicine], 1);
    EXPECT_EQ(s.form.Text87.tool_tip.rfind("Цепочка: МеркурийМарс       ", 0), 0u);
    EXPECT_EQ(s.form.Text88.tool_tip.rfind("Цепочка №2: Марс       ", 0), 0u);
}

// The Mercury-Pluto chain raises medicine only with a Mars of weight and good points.
TEST_F(Significator, TheMercuryPlutoChainRaisesMedicineWithAStrongMars) {
    // Mars needs more than 12 benefic points here: 13 raises the counter, 12 does not. The
    // counters are cleared first so that the earlier case cannot add to the later one.
    for (auto [mars_points, medicine] : {std::pair{13.0, 1.0}, std::pair{12.0, 0.0}}) {
        s.profession.category_counters = {};
        s.profession_significance = {};
        s.natal_positions[kMercury] = 215;  // Scorpio: Pluto disposes of Mercury
        s.natal.sign_of_point[kMercury] = 8;
        s.natal.modern_sign_ruler[8] = kPluto;
        s.chart_state[exaltation_ruler_slot(8)] = 16;  // Proserpina: never named in a chain
        s.profession.house_significator_lists[10][1] = kMercury;
        S(kMercury) = 5;
        S(kPluto) = 3;
        S(kMars) = 1.5;
        s.benefic_points[kMars] = mars_points;
        profession_significator_and_chains(s);
        // The chain must form in both cases; otherwise the silent case would pass for the wrong
        // reason.
        ASSERT_EQ(s.form.Text87.tool_tip.rfind("Цепочка: МеркурийПлутон     ", 0), 0u) << s.form.Text87.tool_tip;
        EXPECT_EQ(s.profession.category_counters[category_counter_medicine], medicine) << mars_points;
    }
}

// Mercury at 350 is 20 degrees behind a Sun at 10 on the circle, but 350 is not below 10, so it
// gets no point. At 5 it does, provided it is also the doryphory.
TEST_F(Significator, OrientalActionPlanetsByPlainLongitude) {
    struct Case {
        double mercury, sun, dor;
        double points;
    };
    for (const Case& c : {Case{5, 10, kMercury, 1}, Case{350, 10, kMercury, 0}, Case{5, 10, kMoon, 0}}) {
        s.profession.action_lord_score = {};
        s.natal_positions[kMercury] = c.mercury;
        s.natal_positions[kSun] = c.sun;
        s.natal.doryphory = c.dor;
        mark_oriental_action_planets(s);
        EXPECT_EQ(s.profession.action_lord_score[kMercury], c.points) << c.mercury;
    }
}

// --- Career standing ----------------------------------------------------------------

TEST_F(Significator, TheSunOnTheMcAcrossZeroAries) {
    s.natal_cusps[10] = 359.8;
    s.natal_cusps[11] = 20;
    s.natal_cusps[12] = 40;
    s.natal_cusps[1] = 70;
    s.natal_cusps[13] = 70;
    for (int h = 2; h <= 9; ++h) s.natal_cusps[at(h)] = 70 + 32 * (h - 1);
    s.natal_positions[kSun] = 0.3;   // house X, 0.5 from the MC
    separation(kSun, kMars, 119.5);  // trine window and the 119..120 window
    separation(kSun, kMoon, 100);
    // Mars is skipped to keep its 119.5; the rest stand at 100, outside the windows, so the single
    // contact counted is his.
    for (int k = kMercury; k <= kSaturn; ++k)
        if (k != kMars) separation(kSun, k, 100);
    career_standing_lights(s);
    EXPECT_EQ(s.profession.profession_points_accumulator, 1);
    EXPECT_DOUBLE_EQ(s.profession.career_honour_score, 2 + 0.5);
}

// The lights' rules at the houses and windows they turn on; cusps 30 degrees apart
// from 0 Aries, house h from (h - 1) * 30.
TEST_F(Significator, TheLightsAtTheirHousesAndWindows) {
    const auto even_cusps = [this] {
        // The remainder brings cusp 13 back to 0, equal to cusp I. The MC falls at 270.
        for (int h = 1; h <= 13; ++h) s.natal_cusps[at(h)] = ((h - 1) % 12) * 30.0;
    };
    // The Sun on the MC: a contact of the Moon at the trine window's lower edge.
    for (auto [moon, contacts] : {std::pair{113.0, 0.0}, std::pair{113.5, 1.0}}) {
        s.begin_personal_horoscope();
        even_cusps();
        s.natal_positions[kSun] = 270.5;
        // A square adds no contact here: with these planets at 90 and the Moon at 113 the count is
        // 0. The trine edge lies between 113 and 113.5, higher than the one for aspect partners,
        // where 112.5 already counts.
        for (int k = kMercury; k <= kSaturn; ++k) separation(kSun, k, 90);
        separation(kSun, kMoon, moon);
        career_standing_lights(s);
        EXPECT_EQ(s.profession.profession_points_accumulator, contacts) << moon;
    }
    // The Moon rising, Jupiter in IV and the Sun setting in VII: a point, or half
    // of one from the square on.
    for (auto [sun, moon_jupiter, career] : {std::tuple{195.0, 85.0, 1.0}, std::tuple{195.0, 90.0, 0.5},
                                             std::tuple{225.0, 85.0, 0.0}}) {
        s.begin_personal_horoscope();
        even_cusps();
        s.natal_positions[kMoon] = 15, s.natal_positions[kJupiter] = 100, s.natal_positions[kSun] = sun;
        separation(kSun, kMoon, 180), separation(kMoon, kJupiter, moon_jupiter);
        for (int k = kMercury; k <= kSaturn; ++k) separation(kMoon, k, k == kJupiter ? moon_jupiter : 100);
        career_standing_lights(s);
        EXPECT_DOUBLE_EQ(s.profession.career_honour_score, career) << sun << " " << moon_jupiter;
        EXPECT_EQ(s.natal.life_score_wealth, career > 0 ? 1 : 0) << sun;
    }
    // Jupiter in X with the Sun above the horizon: public activity, from house VII on.
    for (auto [sun, said] : {std::pair{190.0, true}, std::pair{170.0, false}}) {
        // The text is read from the accumulator, which begins again for each case, so here the
        // speaking case may come before the silent one.
        s.begin_personal_horoscope();
        even_cusps();
        s.report.profession_text_length = kProfessionNothingEmitted;
        s.natal_positions[kJupiter] = 280, s.natal_positions[kSun] = sun;
        s.natal.essential_dignity_score[kJupiter] = 6, s.aphetic_status[kMercury] = 81;
        career_standing_lights(s);
        EXPECT_EQ(s.report.profession_accumulator.find("Вы будете заняты в публичной деятельности.") != std::string::npos,
                  said)
            << sun;
    }
}

// The middling career needs the MC ruler's dignity strictly between -1 and 3
// (the report keeps what an earlier case wrote, so the silent case comes first).
TEST_F(Significator, TheMiddlingCareerByTheMcRulersDignity) {
    const std::string sentence = "Cреднее или неопределенное во всех вещах,которые касаются карьерного продвижения вверх.";
    for (auto [dignity, said] : {std::pair{-1.0, false}, std::pair{-0.5, true}}) {
        for (int p = 1; p <= 7; ++p) s.natal.peregrine_flags[at(p)] = p;
        s.aphetic_status[kJupiter] = 40;
        s.natal.supporting_sum[kJupiter] = 3;
        s.natal.natal_cusp_classic_ruler[10] = kSaturn;
        s.natal.essential_dignity_score[kSaturn] = dignity;
        s.profession.career_honour_score = 0;
        career_standing_mc_ruler(s);
        EXPECT_EQ(file("10.doc").find(sentence) != std::string::npos, said) << dignity;
    }
}

// The ruler of the Ascendant in house X: a good name for a strong, well supported
// Jupiter in "BL" that is not the anareta (the silent cases first: the report
// keeps what an earlier case wrote).
TEST_F(Significator, AGoodNameByTheAscendantRulerInHouseX) {
    const std::string sentence =
        "Хорошая известность и доброе имя, почести, уважение, если родился от родителей низкого сословия.";
    struct Case {
        double support;
        int anareta;
        bool said;
    };
    // Support must exceed 6, as 6 itself stays silent. Saturn as the anareta silences the sentence
    // as well as Jupiter does.
    for (const Case& c : {Case{6, kSun, false}, Case{6.5, kJupiter, false}, Case{6.5, kSaturn, false},
                          Case{6.5, kSun, true}}) {
        s.natal.natal_cusp_classic_ruler[1] = kMars;
        s.natal_positions[kMars] = 290;  // house X
        s.vedic_status_code[kJupiter] = "BL";
        s.natal.supporting_sum[kJupiter] = c.support;
        s.aphetic_status[kJupiter] = 71;
        s.natal.anareta_planet = Var(c.anareta);
        career_standing_mc_ruler(s);
        EXPECT_EQ(file("10.doc").find(sentence) != std::string::npos, c.said) << c.support << " " << c.anareta;
    }
}

TEST_F(Significator, TheMiddlingCareerIsToldOnce) {
    for (int p = 1; p <= 7; ++p) s.natal.peregrine_flags[at(p)] = p;
    s.aphetic_status[kJupiter] = 40;
    s.natal.supporting_sum[kJupiter] = 3;
    s.natal.natal_cusp_classic_ruler[10] = kSaturn;
    s.natal.essential_dignity_score[kSaturn] = 1;
    career_standing_mc_ruler(s);
    const std::string doc = file("10.doc");
    const std::string sentence = "Cреднее или неопределенное во всех вещах,которые касаются карьерного продвижения вверх.";
    ASSERT_NE(doc.find(sentence), std::string::npos);
    // Searching again from one character past the first match finds a second copy if there is one.
    EXPECT_EQ(doc.find(sentence, doc.find(sentence) + 1), std::string::npos);
}

// Great honours for the Moon rising with the Sun in Leo and the Moon in Taurus,
// above a career of 5 and unless Saturn is the anareta.
TEST_F(Significator, GreatHonoursUnlessSaturnIsTheAnareta) {
    for (auto [anareta, career, said] :
         {std::tuple{kSaturn, 5.0, false}, std::tuple{kSun, 4.0, false}, std::tuple{kSun, 5.0, true}}) {
        s.begin_personal_horoscope();
        // The even chart is put back after the session starts over, and the positions follow
        // because this assignment overwrites them. The Sun stays at 200 while its sign is set to
        // Leo: the rule goes by the sign table.
        static_cast<AstroState&>(s) = even_chart();
        for (int p = 1; p <= 16; ++p) s.natal_positions[at(p)] = 200;
        s.natal_positions[kMoon] = s.natal_cusps[1] + 2;
        s.natal.sign_of_point[kSun] = 5, s.natal.sign_of_point[kMoon] = 2;
        s.natal.anareta_planet = Var(anareta);
        // The rising Moon's point is added before the test against 5: 5 + 1 = 6 passes, while 4 +
        // 1 = 5 does not.
        s.profession.career_honour_score = career;  // one more for the rising Moon
        career_standing_lights(s);
        EXPECT_EQ(file("10.doc").find("Bеликие почести.") != std::string::npos, said) << anareta << " " << career;
    }
}

}  // namespace
