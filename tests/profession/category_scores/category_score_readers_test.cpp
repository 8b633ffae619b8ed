// The medicine block's auxiliary test at its bounds: Mars marked out (T1) and
// house III with the almuten of house X (T2), each alternative on its own.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/category_scores/category_score_auxiliary_check.h"
#include "profession/reader_sides_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace category_score_readers {

using namespace reader_sides;
namespace rb = row_bounds;

// Fixture for the medicine block's auxiliary test. It hands ReaderSides one function to ask, so
// the rules below need to bring just a chart and the conditions to try on it.
class AuxiliaryCheckReaders : public ReaderSides {
protected:
    void expect_test(const std::vector<Rule>& rules) {
        // The outer lambda ignores its Rule, so a label such as "T1 (a)" selects nothing: each
        // rule asks the whole of category_score_auxiliary_check. Which alternative answers depends
        // on the chart alone. A chart that happened to meet a second alternative would still pass
        // on the side of a bound where it should fail, so a new chart must hold the others shut.
        expect_sides(rules, [](const Rule&) -> Gives { return [](Session& x) { return category_score_auxiliary_check(x); }; });
    }
};

// T2 by the unset rulers of cusps III and IX, which read the same.
void mars_fourth(Session& x) { x.profession.significator_ranks[4] = kMars; }
// T1 by a Mars fourth significator; T2 with the rulers of III and IX apart.
void house_iii_apart(Session& x) {
    // Starting from mars_fourth keeps T1 met. The two rulers must differ, here the Sun for III and
    // the Moon for IX: left unset they read the same and meet T2 by themselves, which would hide
    // the alternative a chart is built to try.
    mars_fourth(x), x.natal.natal_cusp_classic_ruler[3] = kSun, x.natal.natal_cusp_classic_ruler[9] = kMoon;
}

// None of these charts sets the rulers of cusps III and IX, so T2 is met throughout and the answer
// turns on T1. Charts (a), (b) and (h) also leave the fourth rank unset, so that alternative (d)
// does not answer for them.
TEST_F(AuxiliaryCheckReaders, MarsMarkedOut) {
    // clang-format off
    expect_test({
        {"T1 (a)",
         [](Session& x) {
             x.profession.profession_significator = kMars, x.profession_significance[kMercury] = 0.4;
             // Points of 18 and a dignity of 8 stand just over the bounds 17 and 7, so while one
             // bound is tried the other still holds.
             x.benefic_points[kMars] = 18, x.natal.supporting_sum[kMars] = 10, x.natal.essential_dignity_score[kMars] = 8;
         },
         {bound(rb::E(kMars), rb::gt, 7), bound(rb::B(kMars), rb::gt, 17), is(significator, kMars, kSun)}},
        {"T1 (b)",
         [](Session& x) {
             // Mars fills two roles here, lord of action and second significator. Each is swapped
             // for the Sun in turn, and either swap must shut (b) although the other role stays
             // with Mars.
             x.profession.lord_of_action = kMars, x.aphetic_status[kMars] = 91, x.profession.significator_ranks[2] = kMars;
             x.natal.essential_dignity_score[kMars] = 11;
         },
         {bound(rb::E(kMars), rb::gt, 10), bound(rb::A(kMars), rb::gt, 90), is(lord_of_action, kMars, kSun),
          is(second_significator, kMars, kSun)}},
        {"T1 (h)",
         [](Session& x) {
             // The alcocoden is set to the Sun because the rule bars Venus, and the Sun is its
             // permitted side. Mars's karma of 0.7 and supporting sum of 4 belong to the chart but
             // have no bound tried here.
             x.natal.alcocoden_planet = Var(kSun), x.natal.essential_dignity_score[kMars] = 2, x.karmic_status[kMars] = 0.7;
             x.profession_significance[kMars] = 1.5, x.natal.supporting_sum[kMars] = 4;
         },
         {bound(rb::E(kMars), rb::gt, 1), bound(rb::S(kMars), rb::gt, 1.4), is_not(alcocoden, kVenus, kSun)}},
        {"T1 (d)", mars_fourth, {is(PlanetSlot{"fourth significator", [](Session& x, int p) {
                                        // Writes rank 4 directly. mars_fourth sets nothing else,
                                        // so putting the Sun there takes away the one thing that
                                        // meets T1 on this chart.
                                        x.profession.significator_ranks[4] = p;
                                    }},
                                    kMars, kSun)}},
        {"not for a Moon significator", mars_fourth, {is_not(significator, kMoon, kSun)}},
    });
    // clang-format on
}

// Here T1 is held by Mars as fourth significator in each chart, and the answer turns on T2. All
// entries but the first build on house_iii_apart, since the first is the one that tries the equal
// rulers themselves.
TEST_F(AuxiliaryCheckReaders, HouseIIIAndTheAlmutenOfX) {
    const Chart almuten_of_iii_mars = [](Session& x) {  // T2 (c), with (a) and (i) held off
        house_iii_apart(x), x.natal.house_almuten[3] = kMars, x.profession_significance[kMars] = 3;
        // Karma of 3.01 is a hair over the bound of 3. The Sun as anareta satisfies both bans
        // tried below, on Mars and on Pluto, with a single value.
        x.karmic_status[kMars] = 3.01, x.natal.anareta_planet = Var(kSun), x.natal.supporting_sum[kMars] = 6;
        x.benefic_points[kMars] = 9, x.natal.essential_dignity_score[kVenus] = -4;
        x.natal.alcocoden_planet = Var(kVenus), x.natal.birth_lord_planet = Var(kVenus);
    };
    const Chart almuten_of_x_saturn = [](Session& x) {  // T2 (e)
        house_iii_apart(x), x.profession_significance[kMars] = 0.8, x.natal.house_almuten[10] = kSaturn;
        // Mercury and Mars have separate dignity bounds of 4. With both at 5, lowering one to its
        // bound must shut (e) while the other still holds.
        x.natal.essential_dignity_score[kMercury] = 5, x.benefic_points[kMars] = 10;
        x.natal.essential_dignity_score[kMars] = 5;
    };
    const Chart moon_first_in_iii = [](Session& x) {  // T2 by the Moon first in house III's list
        house_iii_apart(x), x.profession.house_significator_lists[3][1] = kMoon;
        // The comparison is strict: 2 odd against 1 even passes, and the rule then drops odd to 1,
        // where 1 against 1 must fail. The even count therefore has to be exactly 1 for the
        // failing side to be a tie.
        x.natal.odd_harmonic_aspect_count[kMoon] = 2, x.natal.even_harmonic_aspect_count[kMoon] = 1;
    };
    const Chart saturn_second_in_iii = [](Session& x) {
        // The house lists are read from index 1, so [3][2] is the second place of house III.
        // Mars's 51 is just over the bound of 50.
        house_iii_apart(x), x.profession.house_significator_lists[3][2] = kSaturn, x.aphetic_status[kMars] = 51;
        // Replaces the Moon that house_iii_apart put on cusp IX, so it has to come after that
        // call. Mercury still differs from the Sun on cusp III, which keeps the equal-rulers
        // alternative shut. Cell 310 is the pair of houses III and X, tried below as C(3, 10): 4
        // is over its bound of 3.
        x.natal.natal_cusp_classic_ruler[9] = kMercury, x.profession.house_pair_contacts[310] = 4;
    };
    // clang-format off
    expect_test({
        {"T2 by the unset rulers", mars_fourth,
         {when("the rulers of III and IX the same", [](Session&) {},
               [](Session& x) { x.natal.natal_cusp_classic_ruler[3] = kSun; })}},
        {"T2 (c)", almuten_of_iii_mars,
         {bound(rb::K(kMars), rb::gt, 3), is_not(anareta, kMars, kSun), is_not(anareta, kPluto, kSun)}},
        {"T2 (e)", almuten_of_x_saturn, {bound(rb::E(kMercury), rb::gt, 4), bound(rb::E(kMars), rb::gt, 4)}},
        {"T2 (n)", moon_first_in_iii,
         {when("the Moon more odd than even", [](Session&) {},
               [](Session& x) { x.natal.odd_harmonic_aspect_count[kMoon] = 1; })}},
        {"T2 (m) by the unset almutens of III and IX",
         [](Session& x) { house_iii_apart(x), x.aphetic_status[kMars] = 57, x.profession.house_pair_contacts[310] = 1; },
         {bound(rb::A(kMars), rb::gt, 56), bound(rb::n(category_counter_creative), rb::lt, 15)}},
        {"T2 (w)", saturn_second_in_iii, {bound(rb::A(kMars), rb::gt, 50), bound(rb::C(3, 10), rb::gt, 3)}},
    });
    // clang-format on
}


// Row tests name a table, a block and a row. A row may be listed more than once, as biologist 22
// or teacher 47 is, when its alternatives need charts that cannot be shared.
class ScorerRowReaders : public ReaderSides {};

// Rows of the category scorers at their bounds and readers, each on an empty chart
// with the row's own values set.
TEST_F(ScorerRowReaders, AspectWindowsAndReaders) {
    // Makes a chart step that sets one separation, so steps can be chained as apart(...)(x). The
    // arguments are captured by value because the step runs after apart has returned. Intellectual
    // row 48, for example, puts Mars and Uranus at 60 degrees, the middle of a window open from 53
    // to 67.
    const auto apart = [](int p, int q, double degrees) {
        return [p, q, degrees](Session& x) { x.natal.separation_matrix[point_pair_cell(p, q)] = degrees; };
    };
    // Relies on the chart having set the planet's even count to 1: 2 odd against 1 passes, 1
    // against 1 is a tie and must fail. With no even aspects, 1 odd would still be more and the
    // failing side would pass.
    const auto more_odd = [](int p) {
        return when(
            "more odd than even aspects", [p](Session& x) { x.natal.odd_harmonic_aspect_count[at(p)] = 2; },
            [p](Session& x) { x.natal.odd_harmonic_aspect_count[at(p)] = 1; });
    };
    const Chart one_even_mercury = [](Session& x) { x.natal.even_harmonic_aspect_count[kMercury] = 1; };
    // The return type is spelled out as double& so that a bound can write the value into the
    // chart. A lambda left to deduce its type would return a copy.
    const rb::Slot dry_venus{"dry(Venus)",
                             [](Session& x) -> double& { return x.profession.planet_qualities[kVenus][kDryness]; }};
    // clang-format off
    expect_rows("category_scores_arts_creativity", "arts", {
        {"50",
         [](Session& x) {
             x.benefic_points[kVenus] = 24, x.aphetic_status[kVenus] = 75;
             // Venus and house X share sign 12 here. The failing side moves both to 11, so they
             // still agree with each other: the row must ask for Pisces itself, not merely for
             // Venus in the sign of house X.
             x.natal.sidereal_sign_venus = 12, x.vedic.vedic_house_sign[10] = 12;
         },
         {bound(rb::B(kVenus), rb::gt, 23), bound(rb::A(kVenus), rb::gt, 74),
          when("Venus in Pisces in house X", [](Session&) {},
               [](Session& x) { x.natal.sidereal_sign_venus = 11, x.vedic.vedic_house_sign[10] = 11; })}},
        {"108",
         [](Session& x) {
             x.aphetic_status[kSun] = 41, x.karmic_status[kUranus] = 1, x.natal.essential_dignity_score[kSun] = 5;
         },
         {bound(rb::A(kSun), rb::gt, 40)}},
        {"39",
         [](Session& x) {
             x.profession.category_counters[category_counter_trade] = 11.6;
             // The business counter takes fractions, so 9.9 is just over the bound of 9.8. Venus's
             // significance is bounded from above instead: 2 stays under 2.2.
             x.profession.category_counters[category_counter_business] = 9.9;
             x.profession.category_counters[category_counter_sales] = 12.1, x.profession_significance[kVenus] = 2;
         },
         {bound(rb::S(kVenus), rb::lt, 2.2), bound(rb::n(category_counter_business), rb::gt, 9.8)}},
        {"10.1.1",
         [](Session& x) {
             // It has to be a reference: with a plain auto the qualities would be set on a copy
             // and the chart would stay empty.
             auto& q = x.profession.planet_qualities;
             q[kNeptune][kHeat] = 4, q[kNeptune][kDryness] = 4, q[kMercury][kHeat] = 3, q[kMercury][kDryness] = 3;
             q[kVenus][kDryness] = 4, x.natal.alcocoden_planet = Var(kUranus);
         },
         {bound(dry_venus, rb::gt, 3), is(alcocoden, kUranus, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_clients_languages_finance", "intellectual", {
        {"48", apart(kMars, kUranus, 60),
         {bound(rb::separation(kMars, kUranus), rb::gt, 53), bound(rb::separation(kMars, kUranus), rb::lt, 67)}},
        {"35.2",  // a man with a Mars significator, Mercury's points without more odd aspects
         [](Session& x) {
             x.profession.profession_significator = kMars, x.person_sex = 1;
             // The bound on Mercury's significance is a ceiling, so 1 is chosen to lie under 2.
             x.profession_significance[kMercury] = 1, x.benefic_points[kMercury] = 6;
         },
         {is_not(alcocoden, kSun, kMoon), bound(rb::S(kMercury), rb::lt, 2)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_clients_languages_finance", "philologist and journalist", {
        {"41",
         [&](Session& x) {
             // The even count of 1 is what more_odd(kMercury) measures against when it moves the
             // odd count between 2 and 1.
             one_even_mercury(x), x.profession.significator_ranks[2] = kMercury;
             x.natal.odd_harmonic_aspect_count[kMercury] = 2;
         },
         {more_odd(kMercury), is(second_significator, kMercury, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_law_office_medicine", "biologist", {
        {"22", [](Session& x) { x.profession.house_significator_lists[3][1] = kMoon; },
         {bound(rb::OddA(kMoon), rb::gt, 6)}},
        {"22", [](Session&) {},
         {when("Neptune first in house III's list", [](Session& x) { x.profession.house_significator_lists[3][1] = kNeptune; },
               [](Session& x) { x.profession.house_significator_lists[3][1] = kSaturn; })}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_law_office_medicine", "medicine", {
        {"57", [&](Session& x) { apart(kMercury, kNeptune, 90)(x), apart(kMercury, kChiron, 90)(x); },
         {bound(rb::separation(kMercury, kNeptune), rb::lt, 96), bound(rb::separation(kMercury, kNeptune), rb::gt, 84.2)}},
        {"66",
         [](Session& x) { x.natal.odd_harmonic_aspect_count[kMercury] = 1, x.profession.significator_ranks[2] = kMoon; },
         {bound(rb::K(kMars), rb::lt, 0.6), is_not(second_significator, kSun, kMoon)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_mental_work_inspiration", "poet", {
        {"21",
         [](Session& x) { x.natal.even_harmonic_aspect_count[kSaturn] = 5, x.natal.essential_dignity_score[kSaturn] = 7; },
         {bound(rb::E(kSaturn), rb::lt, 8), bound(rb::A(kSaturn), rb::lt, 78), bound(rb::EvenA(kSaturn), rb::gt, 4)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_mental_work_inspiration", "writer", {
        {"12",
         [](Session& x) {
             x.profession.profession_significator = kMercury, x.natal.even_harmonic_aspect_count[kMercury] = 4;
             // Malefic points of 7 are just over the bound of 6. The dignity of 13 and the 4 even
             // aspects are not tried by this rule.
             x.natal.essential_dignity_score[kMercury] = 13, x.malefic_points[kMercury] = 7;
         },
         {bound(rb::M(kMercury), rb::gt, 6), is(significator, kMercury, kSun)}},
        {"41", apart(kVenus, kSaturn, 90), {bound(rb::separation(kVenus, kSaturn), rb::gt, 82)}},
        {"45", apart(kSun, kJupiter, 120), {bound(rb::separation(kSun, kJupiter), rb::gt, 113)}},
        {"45.1",
         [&](Session& x) { apart(kSun, kJupiter, 120)(x), apart(kSun, kChiron, 120)(x); },
         {bound(rb::separation(kSun, kChiron), rb::gt, 116)}},
        {"63",
         [](Session& x) {
             // Aspect counts are doubles, and 3.5 uses that: it is over the bound of 3 yet below
             // the even count of 4, so Mercury has no more odd aspects than even. No whole number
             // would do both.
             x.natal.birth_lord_planet = Var(kSun), x.natal.odd_harmonic_aspect_count[kMercury] = 3.5;
             x.natal.even_harmonic_aspect_count[kMercury] = 4;
         },
         {bound(rb::OddA(kMercury), rb::gt, 3), is(lord_of_birth, kSun, kMoon)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_sport_teaching", "sport", {
        {"38", apart(kMars, kUranus, 90), {bound(rb::separation(kMars, kUranus), rb::gt, 82)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_sport_teaching", "teacher", {
        {"61", [](Session& x) { x.natal.even_harmonic_aspect_count[kJupiter] = 1; }, {more_odd(kJupiter)}},
        {"47",
         [&](Session& x) {
             // Both charts of row 47 place the Moon 5 degrees from Jupiter. This one adds Mercury,
             // 60 degrees from Neptune, over the lower bound of 53.
             apart(kMercury, kNeptune, 60)(x), apart(kMoon, kMercury, 5)(x), apart(kMoon, kJupiter, 5)(x);
         },
         {bound(rb::separation(kMercury, kNeptune), rb::gt, 53)}},
        {"47",
         [&](Session& x) {
             // Row 47 again by another pair: Neptune and Chiron at 120 degrees, over a much
             // tighter lower bound of 117. The Moon as alcocoden is the permitted side of the ban
             // on the Sun.
             apart(kNeptune, kChiron, 120)(x), apart(kMoon, kJupiter, 5)(x), x.natal.alcocoden_planet = Var(kMoon);
         },
         {bound(rb::separation(kNeptune, kChiron), rb::gt, 117), is_not(alcocoden, kSun, kMoon)}},
        {"48",
         [&](Session& x) {
             // Three separations are set but one is tried, the Moon and Mercury at 120 over a
             // bound of 112. The other two stay fixed, so a failure points to that pair.
             apart(kMoon, kMercury, 120)(x), apart(kNeptune, kChiron, 108)(x), apart(kMercury, kNeptune, 120)(x);
         },
         {bound(rb::separation(kMoon, kMercury), rb::gt, 112)}},
    });
    // clang-format on
}


// Rows below a row of their own block, and rows after a block's stop, each with
// what opens it.
TEST_F(ScorerRowReaders, NestedRowsAndStops) {
    // Repeated from the test above because a lambda local to one test cannot be seen from another.
    const auto apart = [](int p, int q, double degrees) {
        return [p, q, degrees](Session& x) { x.natal.separation_matrix[point_pair_cell(p, q)] = degrees; };
    };
    const rb::Slot career = rb::hon;
    // clang-format off
    expect_rows("category_scores_leadership", "manager", {
        {"6.1",
         [](Session& x) {
             // A career score of 7 is over the bound of 6. Mercury as significator is tried
             // separately, by putting the Sun in its place.
             x.profession.profession_significator = kMercury, x.profession.career_honour_score = 7;
             x.natal.odd_harmonic_aspect_count[kMars] = 1;
         },
         {bound(career, rb::gt, 6), is(significator, kMercury, kSun)}},
        {"12.1",
         [](Session& x) {
             // The way into row 12.1 with sex 2, where Pluto's karma of 5 must exceed 4. The entry
             // after it sets nothing but the Sun as second significator and tries sex 1.
             x.profession.significator_ranks[2] = kSun, x.person_sex = 2, x.karmic_status[kPluto] = 5;
             x.benefic_points[kMars] = 10, x.natal.odd_harmonic_aspect_count[kMars] = 1;
         },
         {bound(rb::K(kPluto), rb::gt, 4), is(second_significator, kSun, kMoon)}},
        {"12.1", [](Session& x) { x.profession.significator_ranks[2] = kSun; }, {sex_is(1)}},
    });
    // clang-format on
    // The police block ends before row 11 for a woman.
    // clang-format off
    expect_rows("category_scores_leadership", "police", {
        {"14.1",
         [](Session& x) {
             // Sex 1 is needed in all three police rows here, since 14.1, 19.1 and 42 come after
             // the point where the block ends for a woman. The Sun as alcocoden keeps clear of the
             // barred Moon, and the third rank is left unset because Mercury there must shut the
             // row.
             x.person_sex = 1, x.profession.significator_ranks[2] = kMars, x.natal.alcocoden_planet = Var(kSun);
             x.malefic_points[kMars] = 12, x.aphetic_status[kPluto] = 66, x.karmic_status[kPluto] = 7;
             x.natal.essential_dignity_score[kMars] = 4;
         },
         {bound(rb::M(kMars), rb::gt, 11), sex_is(1), is(second_significator, kMars, kSun),
          is_not(alcocoden, kMoon, kSun),
          when("Mercury not the third significator", [](Session&) {},
               [](Session& x) { x.profession.significator_ranks[3] = kMercury; })}},
        {"19.1",
         [](Session& x) {
             // Mars's dignity of 6 is just over the bound of 5.
             x.person_sex = 1, x.profession.significator_ranks[3] = kPluto, x.natal.essential_dignity_score[kMars] = 6;
         },
         {bound(rb::E(kMars), rb::gt, 5)}},
        {"42", [&](Session& x) { x.person_sex = 1, apart(kSun, kPluto, 90)(x); },
         {bound(rb::separation(kSun, kPluto), rb::gt, 83), bound(rb::separation(kSun, kPluto), rb::lt, 95), sex_is(1)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_mental_work_inspiration", "accountant", {
        {"17.1.3",
         [](Session& x) {
             x.person_sex = 2, x.natal.odd_harmonic_aspect_count[kJupiter] = 1;
             // Both Jupiter bounds are ceilings: 44 lies just under 45, and the supporting sum is
             // left unset rather than raised towards its limit of 7.
             x.natal.stellium_weight_by_sign[6] = 2, x.aphetic_status[kJupiter] = 44;
         },
         {bound(rb::A(kJupiter), rb::lt, 45), bound(rb::Sup(kJupiter), rb::lt, 7), sex_is(2)}},
        {"18.1",
         [](Session& x) {
             // Opens row 18.1 by values: Mercury's points of 14 over 13 and Saturn's dignity of 7
             // over 6. The next entry drops both and opens the same row through Mercury as
             // alcocoden instead.
             x.person_sex = 2, x.natal.odd_harmonic_aspect_count[kMercury] = 1, x.benefic_points[kMercury] = 14;
             x.natal.essential_dignity_score[kSaturn] = 7, x.natal.supporting_sum[kJupiter] = 2;
         },
         {bound(rb::B(kMercury), rb::gt, 13), bound(rb::E(kSaturn), rb::gt, 6)}},
        {"18.1", [](Session& x) { x.person_sex = 2, x.natal.odd_harmonic_aspect_count[kMercury] = 1; },
         {is(alcocoden, kMercury, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_mental_work_inspiration", "writer", {
        {"46.1", [&](Session& x) { apart(kMercury, kVenus, 60)(x), apart(kMercury, kChiron, 90)(x), apart(kVenus, kChiron, 7)(x); },
         {bound(rb::separation(kVenus, kChiron), rb::lt, 8)}},
    });
    // clang-format on
    // clang-format off
    expect_rows("category_scores_sport_teaching", "teacher", {
        {"24.1.1",
         [](Session& x) {
             x.profession.profession_significator = kMercury, x.person_sex = 2, x.benefic_points[kJupiter] = 18;
             // Jupiter's 81 is just over the bound of 80. Its two scores of 18 are held fixed
             // while that bound, the sex and the significator are tried.
             x.aphetic_status[kJupiter] = 81, x.natal.accidental_dignity_score[kJupiter] = 18;
         },
         {bound(rb::A(kJupiter), rb::gt, 80), sex_is(2), is(significator, kMercury, kSun)}},
        {"42.1", [&](Session& x) { x.person_sex = 2, apart(kMercury, kJupiter, 5)(x), apart(kMercury, kPluto, 60)(x); },
         {bound(rb::separation(kMercury, kPluto), rb::lt, 65), bound(rb::separation(kMercury, kPluto), rb::gt, 53)}},
    });
    // clang-format on
}

}  // namespace category_score_readers
