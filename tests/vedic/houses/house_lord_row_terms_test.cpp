// The house lords in the whole-sign houses: each term of a row on both sides of
// its bound (row_terms.h), with the lord that selects the row moved into its
// house and every other lord in a house that keeps its table quiet.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "vedic/row_terms.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

namespace {

using namespace row_terms;

// Whole-sign houses from a rising sign, every lord in its quiet house (as the
// house-lord fixture keeps them), then the lords named moved: {lord, house}.
std::function<void(Session&)> lords(int rising, std::initializer_list<std::pair<int, int>> moved) {
    const std::vector<std::pair<int, int>> moves(moved);
    return [rising, moves](Session& s) {
        whole_sign_houses(s, rising);
        const int quiet[13] = {0, 5, 3, 3, 3, 3, 3, 6, 2, 2, 7, 3, 1};
        for (int n = 1; n <= 12; ++n) s.vedic.vedic_lord_sign[n] = s.vedic.vedic_house_sign[quiet[n]];
        for (auto [n, m] : moves) s.vedic.vedic_lord_sign[n] = s.vedic.vedic_house_sign[m];
    };
}
// The lord of n in house m or, failing, in house `other`.
Term lord_in(int rising, int n, int m, int other) { return either(lords(rising, {{n, m}}), lords(rising, {{n, other}})); }
auto with_ruler(std::function<void(Session&)> chart, int n, int p) {
    return [chart, n, p](Session& s) {
        chart(s);
        s.natal.natal_cusp_ruler[n] = p;
    };
}

class HouseLordTerms : public RowTermsTest {};

TEST_F(HouseLordTerms, LordsOfTheFirstHouses) {
    // clang-format off
    expect_terms(vedic_house_lord_placement_reading, {
        {"I.11", "10.doc", lords(1, {{1, 10}}), {lord_in(1, 1, 10, 5), above(karm(kSaturn), 0), above(sup(kJupiter), 4),
                                                 is(vedic(kJupiter), "BL"),
                                                 // I.1 and I.10 raise wealth first.
                                                 greater(ROW_VALUE(natal.life_score_wealth),
                                                         ROW_VALUE(natal.life_score_poverty), 5, 1),
                                                 above(karm(kSun), 1), above(aph(kMercury), 90), above(aph(kVenus), 99),
                                                 above(aph(kJupiter), 55), above(karm(kPluto), 1)}},
        {"II.4", "5.doc", lords(1, {{2, 7}}), {lord_in(1, 2, 7, 3), sex(1), greater(aph(kVenus), aph(kSaturn), 60),
                                               above(aph(kMars), 65)}},
        // Aries rising: the lord of II is Venus.
        {"II.15", "6.doc", lords(1, {{2, 12}}), {lord_in(1, 2, 12, 3), below(karm(kSun), -6), above(mal(kSaturn), 18),
                                                 below(karm(kMoon), 1), above(mal(kSun), 5), above(mal(kVenus), 4),
                                                 above(aff(kMoon), 8)}},
        // IV.3.1 after IV.3: Sagittarius rising.
        {"IV.3.1", "2.doc", lords(9, {{4, 2}}), {either(lords(9, {{4, 2}}), lords(10, {{4, 2}})), lord_in(9, 4, 2, 3),
                                                 is_not(vedic(kJupiter), "BL"), is_not(vedic(kMoon), "BL"),
                                                 below(karm(kJupiter), 0), greater(aff(kJupiter), sup(kSaturn)),
                                                 is(state(kPluto), "POR")}},
        // V.3.1 after V.3: Gemini rising, the lord of IX Saturn.
        {"V.3.1", "4.doc", lords(3, {{5, 4}}), {either(lords(3, {{5, 4}}), lords(4, {{5, 4}})), lord_in(3, 5, 4, 3),
                                                above(mal(kSaturn), 12), below(karm(kSaturn), 1),
                                                is_not(vedic(kMoon), "BL"), is_not(vedic(kMercury), "BL")}},
        // V.5.1 after V.5: Aries rising, the lord of V the Sun.
        {"V.5.1", "5.doc", lords(1, {{5, 6}}), {lord_in(1, 5, 6, 3),
                                                above(ROW_VALUE(natal.life_score_children_troubles), 35),
                                                greater(mal(kSun), ben(kSun)), below(karm(kSaturn), -5),
                                                below(karm(kMars), -4), below(karm(kVenus), -5), below(karm(kJupiter), -5),
                                                greater(mal(kMoon), ben(kJupiter)), above(mal(kSaturn), 8)}},
        // V.7.1 after V.7: Taurus rising (neither Aries nor Libra), the lord of V Mercury.
        {"V.7.1", "9.doc", lords(2, {{5, 7}}), {either(lords(2, {{5, 7}}), lords(1, {{5, 7}})),
                                                either(lords(2, {{5, 7}}), lords(7, {{5, 7}})), lord_in(2, 5, 7, 3),
                                                above(aph(kJupiter), 65), greater(sup(kMercury), aff(kSaturn))}},
    });
    // clang-format on
}

TEST_F(HouseLordTerms, LaterLords) {
    // clang-format off
    expect_terms(vedic_later_house_lords_reading, {
        {"VI.10", "8.doc", lords(1, {{6, 8}}), {lord_in(1, 6, 8, 3), is(state(kSaturn), "POR"), below(karm(kJupiter), 0)}},
        {"VI.15", "2.doc", lords(1, {{6, 12}}), {lord_in(1, 6, 12, 3), below(ben(kSun), 2), above(mal(kVenus), 8)}},
        // The classical rulers of cusps VII and VIII are Venus and Mars.
        {"VII.3", "7.doc", [](Session& s) {
             lords(1, {{7, 2}})(s);
             s.natal.natal_cusp_classic_ruler[7] = kVenus;
             s.natal.natal_cusp_classic_ruler[8] = kMars;
         }, {sex(1), above(ROW_VALUE(natal.life_score_marriage), 70),
             above(ROW_VALUE(natal.life_score_marriage_troubles), 50), above(karm(kVenus), 4), above(sup(kVenus), 8),
             above(ess(kVenus), 8), above(ess(kMars), 4), greater(ben(kVenus), mal(kVenus)), greater(ben(kMoon), mal(kMoon))}},
        {"VII.5", "1.doc", lords(1, {{7, 4}}), {lord_in(1, 7, 4, 6), above(ben(kJupiter), 12), below(karm(kSaturn), -4),
                                                is(vedic(kJupiter), "BL"), is(state(kMoon), "DOB"), above(karm(kMercury), 0),
                                                above(karm(kSun), 0), above(karm(kNeptune), 0), above(sup(kNeptune), 4.5)}},
        {"VIII.6.1", "5.doc", lords(1, {{8, 5}}), {lord_in(1, 8, 5, 2),
                                                   // VIII.3 raises the troubles first.
                                                   greater(ROW_VALUE(natal.life_score_children_troubles),
                                                           ROW_VALUE(natal.life_score_children), 5, 1),
                                                   is_not(vedic(kJupiter), "BL")}},
        {"VIII.11", "9.doc", lords(1, {{8, 5}}), {lord_in(1, 8, 5, 2), above(aph(kNeptune), 65),
                                                  greater(karm(kSelena), karm(kLilith)), above(aph(kJupiter), 75),
                                                  above(karm(kJupiter), 7), above(aph(kSun), 90)}},
        {"X.16", "10.doc", lords(1, {{10, 9}}), {lord_in(1, 10, 9, 7), above(ben(kJupiter), 17), above(karm(kVenus), 6),
                                                 above(aph(kPluto), 85), above(karm(kSaturn), 6), above(karm(kJupiter), 2.5)}},
        // XII.1 by its second alternative, the ruler of cusp IV Mars.
        {"XII.1", "4.doc", with_ruler(lords(1, {{12, 4}}), 4, kMars), {lord_in(1, 12, 4, 1), below(karm(kMoon), -4),
                                                                      below(karm(kMars), 2)}},
        // XII.3.1 after XII.3 (the ruler of cusp X, Mars, below 0), by its first alternative.
        {"XII.3.1", "10.doc", with_ruler(lords(1, {{12, 4}}), 10, kMars), {lord_in(1, 12, 4, 1), below(karm(kMars), 0),
                                                                          below(karm(kSaturn), 0), above(aff(kPluto), 9)}},
        // The ruler of cusp V is Mars.
        {"XII.8", "5.doc", with_ruler(lords(1, {{12, 11}}), 5, kMars), {lord_in(1, 12, 11, 1), below(karm(kMercury), -3),
                                                                       is(state(kMercury), "POR"),
                                                                       is_not(vedic(kJupiter), "BL"),
                                                                       is(state(kMars), "POR"), below(karm(kMars), 0)}},
    });
    // clang-format on
}

// The house lords' rows for a man, with the sex on both sides.
TEST_F(HouseLordTerms, RowsForAMan) {
    // clang-format off
    expect_terms(vedic_house_lord_placement_reading, {
        {"I.3", "7.doc", lords(1, {{1, 2}}), {lord_in(1, 1, 2, 5), sex(1), above(aph(kSun), 90), above(aph(kVenus), 80),
                                              above(aph(kMars), 60)}},
        // I.14 by its first alternative.
        {"I.14", "2.doc", lords(1, {{1, 11}}), {lord_in(1, 1, 11, 5), sex(1),
                                                either([](Session& s) { s.natal.alcocoden_planet = kSun; },
                                                       [](Session& s) { s.natal.alcocoden_planet = kMoon; }),
                                                above(sup(kJupiter), 8)}},
        // II.3: Aries rising, the lord of II Venus.
        {"II.3", "7.doc", lords(1, {{2, 7}}), {lord_in(1, 2, 7, 3), sex(1), greater(aph(kVenus), aph(kSaturn), 50),
                                               below(ess(kVenus), -8), greater(ess(kMars), ess(kSaturn), 2),
                                               greater(aph(kMars), aph(kSaturn), 50), above(aff(kVenus), 8)}},
    });
    // clang-format on
}

TEST_F(HouseLordTerms, LaterLordsForAMan) {
    const auto marriage_ahead = greater(ROW_VALUE(natal.life_score_marriage), ROW_VALUE(natal.life_score_marriage_troubles));
    // clang-format off
    expect_terms(vedic_later_house_lords_reading, {
        // VI.8.1 after VI.8: the lord of VI in house VII.
        {"VI.8.1", "7.doc", lords(1, {{6, 7}}), {lord_in(1, 6, 7, 3), is(state(kVenus), "POR"), above(aff(kMoon), 12),
                                                 above(aph(kMars), 65), sex_not_unset(1)}},
        {"VII.8", "7.doc", lords(1, {{7, 8}}), {lord_in(1, 7, 8, 6), sex(1)}},
        // VII.9: the lord of VII (Venus) in house IX.
        {"VII.9", "7.doc", lords(1, {{7, 9}}), {lord_in(1, 7, 9, 6), sex(1), marriage_ahead, above(ben(kVenus), 1),
                                                below(mal(kVenus), 2)}},
        {"VII.11", "7.doc", lords(1, {{7, 10}}), {lord_in(1, 7, 10, 6), sex(1)}},
        {"VII.13", "7.doc", lords(1, {{7, 12}}), {lord_in(1, 7, 12, 6), sex(1)}},
        {"XI.3", "7.doc", lords(1, {{11, 7}}), {lord_in(1, 11, 7, 3), sex(1), below(aff(kMars), 2), above(aph(kUranus), 45),
                                                above(aph(kMars), 65), greater(aph(kVenus), aph(kSaturn), 50)}},
    });
    // clang-format on
}

}  // namespace
