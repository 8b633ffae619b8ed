// The rising sign, the children and the wealth readings: each term of a row on
// both sides of its bound (row_terms.h), the signs and lords that select it set
// around it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "profession/profession_state.h"
#include "vedic/row_terms.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

namespace {

using namespace row_terms;

// Bodies in the middle of their sidereal signs ({body, sign}; the others at 0
// degrees) and whole-sign houses from a rising sign.
std::function<void(Session&)> chart(int rising, std::initializer_list<std::pair<int, int>> bodies = {}) {
    const std::vector<std::pair<int, int>> placed(bodies);
    return [rising, placed](Session& s) {
        for (auto [p, sign] : placed) s.sidereal_longitudes[p] = 30.0 * sign - 15;
        whole_sign_houses(s, rising);
    };
}

class HouseTextsTerms : public RowTermsTest {};

TEST_F(HouseTextsTerms, RisingSign) {
    // The gates of Leo's and Capricorn's rows.
    const std::vector<Term> gate5 = {above(aph(kVenus), 75), above(aph(kMercury), 90), above(ben(kJupiter), 12),
                                     is(vedic(kSun), "BL"), above(karm(kSun), 3), above(karm(kJupiter), 4)};
    const std::vector<Term> gate10 = {is(state(kJupiter), "DOB"), above(karm(kJupiter), 0), is(vedic(kJupiter), "BL")};
    const auto with = [](std::vector<Term> terms, std::initializer_list<Term> more) {
        for (const Term& t : more) terms.push_back(t);
        return terms;
    };
    expect_terms(vedic_rising_sign_reading, {
                                                // 5.1 after 5, by its first alternative.
                                                {"5.1", "10.doc", chart(5), with(gate5, {above(karm(kMars), 5), above(aph(kJupiter), 70)})},
                                                {"8.1", "1.doc", chart(8), {sex(1), above(aph(kMercury), 85), above(aph(kJupiter), 74), over(aph(kJupiter), aph(kSaturn)), greater(karm(kJupiter), karm(kSaturn), 0)}},
                                                // 8.7 by its first alternative.
                                                {"8.7", "4.doc", chart(8), {below(karm(kMars), -4), above(aff(kPluto), 3), below(karm(kPluto), 0), above(aff(kMars), 8)}},
                                                // 10.5 after 10 and 10.4; 10.9 after 10 and 10.8.
                                                {"10.5", "10.doc", chart(10), with(gate10, {above(sup(kSaturn), 7), is(state(kSun), "DOB"), above(ben(kSun), 2), above(aph(kJupiter), 60), above(aph(kMars), 55), above(karm(kPluto), 1)})},
                                                {"10.9", "10.doc", chart(10), with(gate10, {above(karm(kPluto), 1), above(ROW_VALUE(profession.category_counters[category_counter_manager]), 1), above(honour(), 3), above(sup(kSaturn), 7), above(aph(kJupiter), 60)})},
                                            });
}

TEST_F(HouseTextsTerms, Children) {
    expect_terms(vedic_children_reading, {
                                             // 1.4 by its first set: Mercury, Venus and Jupiter in house XI (Aries
                                             // rising), the lord of V the Sun.
                                             {"1.4", "5.doc", chart(1, {{kMercury, 11}, {kVenus, 11}, {kJupiter, 11}}), {either(chart(1, {{kMercury, 11}, {kVenus, 11}, {kJupiter, 11}}), chart(1, {{kMercury, 10}, {kVenus, 11}, {kJupiter, 11}})), above(ben(kMercury), 5), below(mal(kMercury), 3), above(ben(kVenus), 5), above(ben(kJupiter), 5), above(ben(kSun), 1), above(aph(kJupiter), 70), greater(ROW_VALUE(natal.life_score_children), ROW_VALUE(natal.life_score_children_troubles))}},
                                             // 4.1: the lord of X (Saturn) in house IX, the lord of I (Mars) in house X,
                                             // the Moon in house V.
                                             {"4.1", "10.doc", chart(1, {{kSaturn, 9}, {kMars, 10}, {kMoon, 5}}), {either(chart(1, {{kSaturn, 9}, {kMars, 10}, {kMoon, 5}}), chart(1, {{kSaturn, 8}, {kMars, 10}, {kMoon, 5}})), either(chart(1, {{kSaturn, 9}, {kMars, 10}, {kMoon, 5}}), chart(1, {{kSaturn, 9}, {kMars, 11}, {kMoon, 5}})), either(chart(1, {{kSaturn, 9}, {kMars, 10}, {kMoon, 5}}), chart(1, {{kSaturn, 9}, {kMars, 10}, {kMoon, 6}})), above(ROW_VALUE(natal.fame_score), 0), above(aph(kSun), 90), is(state(kJupiter), "DOB"), is(vedic(kJupiter), "BL"), is(vedic(kMoon), "BL")}},
                                             // 6.3 by its second alternative: the lord of IV (the Moon) beside Venus in
                                             // Virgo, the Sun in Cancer.
                                             {"6.3", "0.doc", chart(1, {{kMoon, 6}, {kVenus, 6}, {kSun, 4}}), {either(chart(1, {{kMoon, 6}, {kVenus, 6}, {kSun, 4}}), chart(1, {{kMoon, 6}, {kVenus, 6}, {kSun, 5}})), above(aph(kVenus), 85), is(vedic(kJupiter), "BL"), above(ben(kVenus), 11), above(ben(kJupiter), 23)}},
                                             // 6.2 behind the gate 6 (nothing afflicting house X): the lord of XI
                                             // (Saturn) in house IV, the lord of IV (the Moon) in house XI, Mercury in
                                             // house X only when "BL", Mars kept out of it.
                                             {"6.2", "0.doc", chart(1, {{kSaturn, 4}, {kMoon, 11}, {kMercury, 10}}), {is(vedic(kMercury), "BL"), either(chart(1, {{kSaturn, 4}, {kMoon, 11}, {kMercury, 10}}), chart(1, {{kSaturn, 4}, {kMoon, 11}, {kMercury, 10}, {kMars, 10}})), either(chart(1, {{kSaturn, 4}, {kMoon, 11}, {kMercury, 10}}), chart(1, {{kSaturn, 4}, {kMoon, 10}, {kMercury, 10}}))}},
                                             // 8.4 after 8 (Venus in Taurus).
                                             {"8.4", "7.doc", chart(1, {{kVenus, 2}}), {either(chart(1, {{kVenus, 2}}), chart(1, {{kVenus, 3}})), is(vedic(kMoon), "BL"), above(karm(kVenus), 6), is(state(kMoon), "DOB"), above(sup(kSun), 6), above(sup(kVenus), 7), above(sup(kJupiter), 8)}},
                                         });
}

TEST_F(HouseTextsTerms, Wealth) {
    // Row 3's placement: the Sun in house XI, the lord of XI (Saturn) in house
    // II, the lord of II (Venus) inside house VI, Mars inside house XII.
    const auto poor = [](Session& s) {
        s.sidereal_longitudes[kSun] = 315;
        s.sidereal_longitudes[kSaturn] = 45;
        s.sidereal_longitudes[kVenus] = 165;
        s.sidereal_longitudes[kMars] = 345;
        whole_sign_houses(s, 1);
    };
    expect_terms(vedic_wealth_reading, {
                                           // 2.3 after 2; the lord of II (Venus) in an angle.
                                           {"2.3", "2.doc", [](Session& s) {
                                                chart(1)(s);
                                                s.vedic.vedic_kendra_flag[kVenus] = 1;
                                            },
                                            {above(karm(kJupiter), 8), is(vedic(kJupiter), "BL"), is(vedic(kVenus), "BL"), above(sup(kJupiter), 9), is(state(kSaturn), "DOB"), greater(karm(kLilith), karm(kSelena)), is(state(kSun), "POR")}},
                                           // 3.3 after 3, which raises poverty first.
                                           {"3.3", "2.doc", poor, {greater(ROW_VALUE(natal.life_score_poverty), ROW_VALUE(natal.life_score_wealth), 5, 1), below(karm(kJupiter), -5), greater(aff(kJupiter), sup(kSun)), is(combust(kVenus), "combust"), above(aff(kSaturn), 18), below(karm(kSaturn), -5)}},
                                           // 10: the lord of XI (Saturn) in house II, the lord of II (Venus) in house XI.
                                           {"10", "2.doc", chart(1, {{kSaturn, 2}, {kVenus, 11}}), {greater(ROW_VALUE(natal.life_score_marriage), ROW_VALUE(natal.life_score_marriage_troubles)), either(chart(1, {{kSaturn, 2}, {kVenus, 11}}), chart(1, {{kSaturn, 2}, {kVenus, 10}}))}},
                                       });
}

// The children reading's rows for a man, with the sex on both sides.
TEST_F(HouseTextsTerms, ChildrenForAMan) {
    const auto children_ahead = greater(ROW_VALUE(natal.life_score_children), ROW_VALUE(natal.life_score_children_troubles));
    expect_terms(vedic_children_reading, {
                                             // 1.7: Jupiter in Aries, Saturn four signs on in house V (Aries rising).
                                             {"1.7", "5.doc", chart(1, {{kSaturn, 5}}), {children_ahead, above(aph(kSaturn), 75), sex(1), either(chart(1, {{kSaturn, 5}}), chart(1, {{kSaturn, 6}}))}},
                                             // 1.8: the same, Saturn stronger and Jupiter well placed.
                                             {"1.8", "5.doc", chart(1, {{kSaturn, 5}}), {children_ahead, sex(1), above(aph(kSaturn), 80), is(state(kJupiter), "DOB")}},
                                             // 1.7 and 1.8 by the Moon in house V: Jupiter in Taurus, Saturn four
                                             // signs on in Virgo (house VI), no malefic in house V.
                                             {"1.7, the Moon", "5.doc", chart(1, {{kJupiter, 2}, {kSaturn, 6}, {kMoon, 5}}), {children_ahead, above(aph(kSaturn), 75), sex(1), is_not(vedic(kMoon), "BL")}},
                                             {"1.8, the Moon", "5.doc", chart(1, {{kJupiter, 2}, {kSaturn, 6}, {kMoon, 5}}), {children_ahead, sex(1), above(aph(kSaturn), 80), is(state(kJupiter), "DOB"), word(vedic(kMoon), "PAG", "PAG-")}},
                                             // 2.3 with Venus in Leo, its dispositor the Sun (point 1) exalted in Aries.
                                             {"2.3, the Sun", "7.doc", chart(1, {{kVenus, 5}, {kSun, 1}}), {sex(1), above(aph(kVenus), 55), is(vedic(kVenus), "BL"), either(chart(1, {{kVenus, 5}, {kSun, 1}}), chart(1, {{kVenus, 5}, {kSun, 2}})), above(ben(kVenus), 5)}},
                                             // 2.3: the lord of VII (Venus) in Aries, its dispositor Mars exalted in Capricorn.
                                             {"2.3", "7.doc", chart(1, {{kMars, 10}}), {sex(1), above(aph(kVenus), 55), is(vedic(kVenus), "BL"), either(chart(1, {{kMars, 10}}), chart(1, {{kMars, 11}})), above(ben(kVenus), 5)}},
                                         });
}

}  // namespace
