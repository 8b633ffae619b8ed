/*
 * Checks the category ranking from counters to printed text: counters give weights, the last
 * profession line adds bonuses, the categories get their names, and the ranking turns weights into
 * places, percentages and chapter lines. A final step may rank again after moving weights and then
 * lists strong categories beyond the places. Most tests enter midway by writing weights or
 * counters straight into the session, and the last one runs the whole driver. Since the chapter
 * text is appended to, tests that rank twice clear it or search from a saved position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "profession/category_ranking/profession_categories.h"
#include "support/scripted_platform.h"

namespace {

// Gives short access to the state that the steps pass to each other through the session. The
// accessors return references, so a test can replace the result of one step before it runs the
// next.
class CategoryRanking : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session s{platform};

    double& w(int k) { return s.profession.category_weights[static_cast<std::size_t>(k)]; }
    double& pct(int k) { return s.profession.category_percentages[static_cast<std::size_t>(k)]; }
    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    int place(int n) { return s.profession.place_category[static_cast<std::size_t>(n)]; }
    void last_line(const char* line) { s.chart_state[kLastProfessionLine] = Var(line); }
    // A reference to the growing text: it shows whatever later steps append, with no need to fetch
    // it again.
    const std::string& chapter() { return s.report.profession_accumulator; }
    // Names come first because the ranking prints them in its lines. Naming is not free of side
    // effects: for some last lines it also raises a weight.
    void rank() {
        name_profession_categories(s);
        rank_profession_categories(s);
    }
    // A line as the emitter gathers it: a blank before, CR LF after.
    static std::string line(const std::string& text) { return " " + text + "\r\n"; }
    // The place text carries its own line break inside the gathered line, so a blank line follows
    // each place.
    static std::string place_line(const std::string& text) { return line(text + "\r\n"); }
};

TEST(PercentageText, TwoDecimalsHalvesToEvenNoTrailingZerosDecimalComma) {
    EXPECT_EQ(percentage_text(89), "89");
    EXPECT_EQ(percentage_text(74.5), "74,5");
    EXPECT_EQ(percentage_text(12.345678), "12,35");
    EXPECT_EQ(percentage_text(0.125), "0,12");  // 0.125 is exact: the half goes to the even digit
    // Also exact in binary, but here the digit before the half is 7, so it goes up to 8. Together
    // with 0.125 this excludes both plain rounding up and plain cutting off.
    EXPECT_EQ(percentage_text(0.375), "0,38");
    EXPECT_EQ(percentage_text(71.1), "71,1");
    EXPECT_EQ(percentage_text(0), "0");
}

// Two weights of 9 tie, and the category with the lower number wins whatever the order of
// assignment. The trade weight of 4 still gets a place, since a place needs just a weight above 0.
TEST_F(CategoryRanking, EqualWeightsGoToTheLowerCategory) {
    w(category_technical) = 9;
    w(category_intellectual) = 9;
    w(category_trade) = 4;
    rank();
    EXPECT_EQ(place(1), category_intellectual);
    EXPECT_EQ(place(2), category_technical);
    EXPECT_EQ(place(3), category_trade);
    EXPECT_EQ(place(4), 0);  // no weight above 0 left: the place stays empty
}

TEST_F(CategoryRanking, PlaceBonusesCapsAndLinesByteForByte) {
    // The other three weights total 100, so each share equals its weight and the sums below can be
    // read directly: share plus the bonus of the place (50, 49, 47, 44), then the cap.
    w(category_taxi_driver) = 60;  // the taxi driver takes place 1 but counts in no total
    w(category_trade) = 45;
    w(category_intellectual) = 40;
    w(category_creative) = 15;
    rank();
    EXPECT_EQ(pct(category_taxi_driver), 89);     // 60 + 50 = 110 > 99
    EXPECT_EQ(pct(category_trade), 74.5);         // 45 + 49 = 94 > 89
    EXPECT_EQ(pct(category_intellectual), 71.1);  // 40 + 47 = 87 > 74.5
    EXPECT_EQ(pct(category_creative), 59);        // 15 + 44, below place 3
    // clang-format off
    EXPECT_EQ(chapter(), line("Профессии в процентном отношении:\r\n") +
                             place_line(" На первом месте - Таксист 89%") +
                             place_line(" На 2-м месте - Торговля 74,5%") +
                             place_line(" На 3-м месте - Интеллектуальное занятие 71,1%") +
                             place_line(" На 4-м месте - Творческая профессия - реклама,дизайнер,модельер,человек "
                                        "искусства и т.п. 59%"));
    // clang-format on
    EXPECT_EQ(s.profession.extra_category_limit, 3);
    EXPECT_EQ(s.profession.extra_category_threshold, 8.5);  // total 100, above 90
}

// The musician is left out of the total on both runs, which therefore stays 100. At 5.7 the second
// line is withheld; the bound itself does not print.
TEST_F(CategoryRanking, SecondPlaceAtExactly5Point7PrintsOnlyTheFirst) {
    w(category_intellectual) = 100;
    w(category_musician) = 5.7;  // left out of the total
    rank();
    EXPECT_EQ(chapter(), line("Профессии в процентном отношении:\r\n") +
                             place_line(" На первом месте - Интеллектуальное занятие 89%"));
    s.report.profession_accumulator.clear();
    w(category_musician) = 5.8;
    rank();
    // 5.8 / 100 gives 5.8%, plus 49 for second place makes 54.8. Had the musician counted in the
    // total, the share would be 5.8 / 105.8, about 5.48%.
    EXPECT_NE(chapter().find(" На 2-м месте - Музыкант 54,8%"), std::string::npos);
}

// The year changes the caption and nothing else: the sole category has 100%, and 100 + 50 is
// capped to 89 in both years.
TEST_F(CategoryRanking, ComputersFirstForBirthsUpTo1945AreAnIntellectualProfession) {
    w(category_computers) = 40;
    s.work_year = 1945;
    rank();
    EXPECT_EQ(chapter(), line("Профессии в процентном отношении:\r\n") +
                             place_line(" На первом месте - Интеллектуальная профессия.89%"));
    s.report.profession_accumulator.clear();
    s.work_year = 1946;
    rank();
    EXPECT_EQ(chapter(), line("Профессии в процентном отношении:\r\n") +
                             place_line(" На первом месте - Компьютерщик,программист 89%"));
}

// The category keeps its place and just its line is dropped; the places after it are not
// renumbered, so the list goes from third to fifth.
TEST_F(CategoryRanking, ComputersAtAMiddlePlaceBefore1946LoseOnlyTheirLine) {
    s.work_year = 1930;
    w(category_intellectual) = 40;
    w(category_trade) = 30;
    w(category_teacher) = 20;
    w(category_computers) = 10;
    w(category_agriculture) = 8;
    rank();
    EXPECT_EQ(place(4), category_computers);
    EXPECT_NE(chapter().find(" На 3-м месте - "), std::string::npos);
    EXPECT_EQ(chapter().find(" На 4-м месте - "), std::string::npos);
    EXPECT_NE(chapter().find(" На 5-м месте - Сельское хозяйство"), std::string::npos);
}

// Weights of 5 or less do not enter the total. With a total of 0 no share is computed, all
// percentages stay 0, and the extra listing adds no text either.
TEST_F(CategoryRanking, NothingToDivideByPrintsTheHeaderAlone) {
    w(category_intellectual) = 4;  // no weight above 5: the total stays 0
    w(category_trade) = 2;
    rank();
    for (int k = 1; k <= kLastProfessionCategory; ++k) EXPECT_EQ(pct(k), 0) << k;
    EXPECT_EQ(chapter(), line("Профессии в процентном отношении:\r\n"));
    ranking_reruns_and_extra_listing(s);
    EXPECT_EQ(chapter(), line("Профессии в процентном отношении:\r\n"));
}

TEST_F(CategoryRanking, ARerunPrintsTheBlankLineAndItsHeaderThenTheFlagIs2) {
    // 1 asks for the text of a rerun; the ranking itself moves the flag on to 2 once it has
    // printed it.
    s.profession.ranking_recalculation_flag = 1;
    w(category_intellectual) = 20;
    rank();
    // The blank line is 84 bytes: the leading blank, 81 blanks of text and CR LF.
    EXPECT_EQ(chapter().substr(0, 84), line(std::string(81, ' ')));
    // 54 is a count of bytes, not letters. In UTF-8 the 23 Cyrillic letters take 46, and the
    // blanks, the colon and the two line breaks take the other 8, so the whole header line is
    // compared.
    EXPECT_EQ(chapter().substr(84, 54), line("Уточнение после пересчета:\r\n").substr(0, 54));
    EXPECT_EQ(s.profession.ranking_recalculation_flag, 2);
}

TEST_F(CategoryRanking, EccentricActorLineOnceWithTheActorAtPlaceSix) {
    w(category_trade) = 28;
    w(category_intellectual) = 27;
    w(category_teacher) = 24;
    w(category_agriculture) = 23;
    w(category_astronomer) = 22;
    w(category_actor) = 10;  // place 6
    auto& sep = s.natal.separation_matrix;
    // The comedian's line needs more than the actor's place: these two separations and the three
    // Chiron values below are set to meet its conditions.
    sep[point_pair_cell(0, 8)] = 1.5;  // Ascendant-Uranus
    sep[point_pair_cell(0, 5)] = 80;   // Ascendant-Mars inside 79..81.2
    s.aphetic_status[kChiron] = 36;
    s.natal.supporting_sum[kChiron] = 4;
    s.karmic_status[kChiron] = -6;
    rank();
    EXPECT_EQ(place(6), category_actor);
    EXPECT_EQ(chapter().find(" На 6-м месте - "), std::string::npos);
    EXPECT_NE(chapter().find(line("Kомик или актер эксцентрик")), std::string::npos);
    EXPECT_EQ(s.profession.eccentric_actor_emitted, 1);
    // The second ranking appends a full list again, so the search starts at the old end of the
    // text and sees just what the second run wrote.
    const std::size_t size = chapter().size();
    rank();
    EXPECT_EQ(chapter().find("Kомик", size), std::string::npos);
}

// --- The weights ---------------------------------------------------------------------

TEST_F(CategoryRanking, AstrologyAndPsychicMergeWhileBothAreSmall) {
    // The inputs are counters, while the comment below gives the weights they lead to. The psychic
    // weight is its counter / 1.5 plus the astrologer's / 2.5: 3.84 / 1.5 + 4.6 / 2.5 = 2.56 +
    // 1.84 = 4.4.
    struct Case {
        double astrologer, psychic;
        double w1, w13;
    };
    // Astrology 4.6 and psychic 4.4; 3 and 4; 4.6 and 2.
    const Case cases[] = {{4.6, 3.84, 9.0, 0}, {3, 4.2, 0, 7}, {4.6, 0.24, 6.6, 2}};
    // The larger weight takes the other: 4.6 + 4.4 = 9 goes to astrology, 3 + 4 = 7 to the
    // psychic. In the third case astrology gains the 2 but the psychic keeps it as well. No
    // clearing is needed between cases because both weights are computed anew from the counters.
    for (const Case& c : cases) {
        counter(category_counter_astrologer) = c.astrologer;
        counter(category_counter_psychic) = c.psychic;
        category_weight_step(s);
        EXPECT_NEAR(w(category_astrologer), c.w1, 1e-9) << c.astrologer;
        EXPECT_NEAR(w(category_psychic), c.w13, 1e-9) << c.astrologer;
    }
}

TEST_F(CategoryRanking, WeightsUnderFailedConditionsStayAndWomenGetNoMixedWeight) {
    s.person_sex = 2;
    counter(category_counter_manager) = 9;
    counter(category_counter_scientist) = 9;
    counter(category_counter_bookkeeping) = 50;  // feeds no weight
    counter(category_counter_accountant) = 3;
    counter(category_counter_banker) = 9;
    category_weight_step(s);
    EXPECT_EQ(w(category_mixed), 0);
    EXPECT_EQ(w(category_computers), 0);
    // 3 plus the flat 1 for a banker counter above 8; the 50 of bookkeeping leaves no trace.
    EXPECT_EQ(w(category_accountant), 4);
    EXPECT_DOUBLE_EQ(w(category_philologist), 9.0 / 7);
    // Just the sex changes, and both weights that stayed at 0 now appear: 9 / 3 for the mixed one
    // and 9 / 5 for computers.
    s.person_sex = 1;
    category_weight_step(s);
    EXPECT_EQ(w(category_mixed), 3);
    EXPECT_DOUBLE_EQ(w(category_computers), 9.0 / 5);
}

TEST_F(CategoryRanking, ArtsBlockGatesAndTheNearMinusOneCounters) {
    counter(category_counter_creative) = 6.5;
    counter(category_counter_design) = 2;
    category_weight_step(s);
    EXPECT_EQ(w(category_creative), 0);  // 6.5 is not above 6.5
    counter(category_counter_creative) = 7;
    // The creative counter now passes its gate, but a journalist counter of 14.6 keeps the block
    // shut, so the weight is still untouched.
    counter(category_counter_journalist) = 14.6;
    category_weight_step(s);
    EXPECT_EQ(w(category_creative), 0);
    counter(category_counter_journalist) = 0;
    counter(category_counter_painter) = -0.9999999999999991;  // passes "> -1"
    counter(category_counter_dancer) = -1;                    // does not
    category_weight_step(s);
    // Design 2, the painter's near -1 and creative 7 are added, while the dancer's exact -1 is
    // skipped. The actor's weight is a whole 9, so the painter's fraction does not enter it.
    EXPECT_DOUBLE_EQ(w(category_creative), 2 - 0.9999999999999991 + 7);
    EXPECT_EQ(w(category_actor), 9);
    EXPECT_EQ(w(category_painter), 0);
}

// --- The last-line bonuses -------------------------------------------------------------

TEST_F(CategoryRanking, LastLineBonusesAddUpOverTheRulesThatMatch) {
    // Gains are the sums over all rules that match a line, and they may be negative. The full stop
    // matters: the lawyer line gains 1 without it and nothing with it.
    struct Case {
        const char* line;
        std::vector<std::pair<ProfessionCategory, double>> gains;
    };
    // clang-format off
    const Case cases[] = {
        {"Торговля.", {{category_trade, 3}}},
        {"Работа в магазине.", {{category_trade, 4}, {category_business, 2}, {category_sales, 1}}},
        {"Астролог.", {{category_astrologer, 2}, {category_psychic, 1}}},
        {"Продавец", {{category_trade, 1}}},
        {"Юрист.", {}},
        {"Юрист", {{category_lawyer, 1}}},
        {"Ученый,исследователь", {}},  // the stem is written with ё
        {"Учёный-физик", {{category_intellectual, 1}, {category_scientist, 2}}},
        {"Ученый.", {{category_intellectual, 1}, {category_scientist, 2}}},
        {"Врач-акушер.", {{category_medicine, 2}, {category_police, -2}}},
        {"Полицеский, военный, работник спецслужб, должностное лицо.",
         {{category_police, 2}, {category_politician, 2}, {category_medicine, -2}, {category_sport, -2}}},
        {"", {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Bonuses are added to what is there, so each line must start from zero weights for the
        // result to equal its gains.
        s.profession.category_weights = {};
        last_line(c.line);
        last_line_bonuses(s);
        // One element more than the last category because categories are numbered from 1.
        // Comparing the whole array also proves that no other category moved.
        std::array<double, kLastProfessionCategory + 1> expected{};
        for (const auto& [k, gain] : c.gains) expected[static_cast<std::size_t>(k)] = gain;
        EXPECT_EQ(s.profession.category_weights, expected) << c.line;
    }
}

// The merge needs astrology above 10 and the psychic above 9, then takes off 1 while the sum is
// above 18. 12 + 10 = 22 comes down to 18, but 15.4 + 10 = 25.4 ends at 17.4, so this is not a
// clamp to 18. A psychic weight of exactly 9 leaves both alone.
TEST_F(CategoryRanking, AstrologerMergeCapsInWholeSteps) {
    const double cases[][4] = {{12, 10, 18, 0}, {12, 9, 12, 9}, {15.4, 10, 17.4, 0}};
    for (const auto& c : cases) {
        w(category_astrologer) = c[0];
        w(category_psychic) = c[1];
        last_line_bonuses(s);
        EXPECT_NEAR(w(category_astrologer), c[2], 1e-9);
        EXPECT_EQ(w(category_psychic), c[3]);
    }
}

TEST_F(CategoryRanking, WriterStepOnAPhilologistListingLine) {
    // The line ends with a percentage, as a listing prints it, so the step must recognise it
    // without comparing the whole line to the category name.
    last_line("Филогог,лингвист,переводчик,редактор,востоковед,писатель,издатель,историк и т.п. 12%");
    w(category_writer) = 7;
    w(category_philologist) = 5;
    last_line_bonuses(s);
    EXPECT_EQ(w(category_writer), 14);  // 7 + 2 = 9 above 5: 9 + 5
    w(category_writer) = 6.5;           // not above 6.5
    last_line_bonuses(s);
    EXPECT_EQ(w(category_writer), 6.5);
}

// --- The names -------------------------------------------------------------------------

TEST_F(CategoryRanking, NamesByYearSexAndLastLine) {
    s.person_sex = 1;
    s.work_year = 1950;
    counter(category_counter_photographer) = 7;
    counter(category_counter_creative) = 7;
    s.natal.supporting_sum[kNeptune] = 1.3;
    last_line("Налоговый инспектор.");
    name_profession_categories(s);
    // Bound to the session's own names, so the same reference shows the new captions after each
    // later naming call.
    const auto& name = s.profession.category_names;
    EXPECT_EQ(name[category_technical],
              "Фотограф,мобильная связь,теле/радио,компьютеры,инженер,техник,мастер,технолог,оператор и т.п.");
    // The last line, without its full stop, opens the registrar caption. This line brings no
    // weight, unlike the one used for the second call.
    EXPECT_EQ(name[category_registrar],
              "Налоговый инспектор,служащий в пенсионном фонде,регистратор,секретарь,страховой агент,работник сбербанка,бюро и контор,бухгалтер,экономист");
    EXPECT_EQ(w(category_registrar), 0);
    EXPECT_EQ(name[category_philologist],
              "Филогог,лингвист,переводчик,редактор,востоковед,писатель,издатель,историк и т.п.");
    EXPECT_EQ(name[category_arts_unnamed], "");
    s.person_sex = 2;
    s.profession.profession_significator = kVenus;
    s.profession.significator_ranks[2] = kNeptune;
    s.profession.significator_ranks[3] = kMoon;
    last_line("Служащий(инспекция,пенсионный фонд,страхование и т.п.).");
    name_profession_categories(s);
    EXPECT_EQ(name[category_technical],
              "Мобильная связь,теле/радио,компьютеры,инженер,техник,мастер,механик,технолог,оператор и т.п.");
    EXPECT_EQ(name[category_actor], "(Фото)модель Артистка");
    // Naming itself adds this 1, triggered by the last line, which is why it has to run before the
    // ranking reads the weights.
    EXPECT_EQ(w(category_registrar), 1);
    EXPECT_EQ(name[category_registrar],
              "Служащий(инспекция,пенсионный фонд,страхование и т.п.),регистратор,работник сбербанка,бюро и контор,бухгалтер,экономист");
    // Same session with an earlier year: the technical caption loses its communication and
    // computer trades, and the actor's goes back to the plain form for a man.
    s.work_year = 1948;
    s.person_sex = 1;
    name_profession_categories(s);
    EXPECT_EQ(name[category_technical], "Инженер,техник,мастер,механик,технолог и т.п.");
    EXPECT_EQ(name[category_actor], "Артист");
}

TEST_F(CategoryRanking, HotelSuffixJoinsWithoutBlanks) {
    // The ascending sign and the three Moon values together bring the suffix, which follows the
    // colon directly.
    s.vedic.vedic_house_sign[1] = 4;
    s.benefic_points[kMoon] = 18;
    s.aphetic_status[kMoon] = 51;
    s.natal.essential_dignity_score[kMoon] = -7;
    name_profession_categories(s);
    EXPECT_EQ(s.profession.category_names[category_administrator],
              "Администратор,управленец,менеджер,предприниматель.Служащий:Гостиничное дело или общественное "
              "питание-рестораны,столовые,кафе и ночные бары");
}

// The director's caption for a strong, supported Jupiter and an honour above 5.
TEST_F(CategoryRanking, TheDirectorsCaptionNeedsAnHonourAbove5) {
    s.aphetic_status[kJupiter] = 81;
    s.natal.supporting_sum[kJupiter] = 7;
    // Both honours run on one session, so the second pass also shows that the caption is built
    // afresh and the director's words do not linger. 5 itself is not enough.
    for (auto [honour, director] : {std::pair{5.5, true}, std::pair{5.0, false}}) {
        s.profession.career_honour_score = honour;
        name_profession_categories(s);
        // rfind with position 0 can match at the very start alone, which makes this a test of how
        // the caption begins.
        EXPECT_EQ(s.profession.category_names[category_administrator].rfind("Директор предприятия", 0) == 0, director)
            << honour;
    }
}

// --- Reruns and the extra listing ---------------------------------------------------------

TEST_F(CategoryRanking, AstrologyAtPlaceTwoTakesThePsychicWeightFromPlaceFiveOnce) {
    w(category_intellectual) = 30;
    w(category_astrologer) = 20;
    w(category_teacher) = 15;
    w(category_agriculture) = 12;
    w(category_psychic) = 10;
    rank();
    ranking_reruns_and_extra_listing(s);
    // 20 + 10 = 30: the psychic weight is moved whole, and the places are then ranked again under
    // the rerun header.
    EXPECT_EQ(w(category_astrologer), 30);
    EXPECT_EQ(w(category_psychic), 0);
    EXPECT_NE(chapter().find(line("Уточнение после пересчета:\r\n")), std::string::npos);
    EXPECT_EQ(s.profession.ranking_recalculation_flag, 2);
}

TEST_F(CategoryRanking, ExtraLimitAndThresholdByTotal) {
    struct Case {
        double weight, threshold, limit;
    };
    const Case cases[] = {{60, 9, 3}, {30, 15, 3}, {6, 15, 4}, {251, 5.3, 4}, {200, 6, 3}, {250, 8.5, 2}};  // exactly 250 is in neither range: the values in force stay
    // The case of 250 comes right after 200, so its 8.5 and 2 also show that the 6 and 3 of the
    // previous case do not carry over.
    for (const Case& c : cases) {
        s.profession.category_weights = {};
        w(category_intellectual) = c.weight;
        rank();
        ranking_reruns_and_extra_listing(s);
        EXPECT_EQ(s.profession.extra_category_threshold, c.threshold) << c.weight;
        EXPECT_EQ(s.profession.extra_category_limit, c.limit) << c.weight;
    }
}

TEST_F(CategoryRanking, SportRerunHandsItsLimitToATotalNoRangeCovers) {
    w(category_mixed) = 50;
    w(category_sport) = 30;
    w(category_intellectual) = 20;
    rank();
    ranking_reruns_and_extra_listing(s);
    // Sport gains 2 and the places are ranked again. The new total of 102 is above 90 but below
    // the range that starts over 125, so no range replaces the limit.
    EXPECT_EQ(w(category_sport), 32);
    EXPECT_EQ(s.profession.ranking_recalculation_flag, 2);
    EXPECT_EQ(s.profession.extra_category_threshold, 8.5);
    EXPECT_EQ(s.profession.extra_category_limit, 3);  // the rerun's, not 2
}

TEST_F(CategoryRanking, SeventhPlaceUsesUpAnExtraLineUnprinted) {
    for (ProfessionCategory k : {category_trade, category_intellectual, category_teacher, category_agriculture,
                                 category_astronomer, category_writer, category_politician, category_medicine})
        w(k) = 12.5;
    // Eight equal weights total 100, so each share is 12.5% and the threshold is 8.5 with two
    // extra lines. The politician at place 7 spends the first without being printed, and medicine
    // gets the second.
    rank();
    EXPECT_EQ(place(7), category_politician);
    s.report.profession_accumulator.clear();
    ranking_reruns_and_extra_listing(s);
    EXPECT_EQ(chapter(), place_line("Медицина 12,5%"));
}

TEST_F(CategoryRanking, AnUnplacedStrongCategoryIsLiftedAndCut) {
    for (ProfessionCategory k : {category_trade, category_intellectual, category_teacher, category_agriculture,
                                 category_astronomer, category_writer})
        w(k) = 20;
    w(category_politician) = 19;  // place 7
    w(category_medicine) = 19;    // no place
    rank();
    // Overwritten after rank(), which would otherwise compute them itself. The listing works from
    // the stored percentages, so the lift and the cut can be followed with round numbers.
    pct(category_astronomer) = 30;  // place 5
    pct(category_writer) = 30;      // place 6
    pct(category_medicine) = 20;
    s.report.profession_accumulator.clear();
    ranking_reruns_and_extra_listing(s);
    // 20 + 20 = 40, above places 5 and 6: 40 - 14.
    EXPECT_EQ(pct(category_medicine), 26);
    EXPECT_EQ(chapter(), place_line("Медицина 26%"));
}

}  // namespace

namespace {

TEST_F(CategoryRanking, TheDriverEndsTheChapterWithThePercentages) {
    // Starts from counters alone, so the weights, names and places all have to come from the
    // driver's own steps.
    counter(category_counter_trade) = 40;
    counter(category_counter_sales) = 12;
    profession_categories_driver(s);
    const std::size_t header = chapter().find(line("Профессии в процентном отношении:\r\n"));
    ASSERT_NE(header, std::string::npos);
    // The first place must follow the header at once. The extra 1 skips the blank that line() puts
    // in front, because the searched text begins with a blank of its own.
    const std::size_t first_place = header + line("Профессии в процентном отношении:\r\n").size() + 1;
    EXPECT_EQ(chapter().find(" На первом месте - Торговля ", header), first_place);
    EXPECT_EQ(place(1), category_trade);
}

}  // namespace
