// The Jaimini readings: each term of a row on both sides of its bound
// (row_terms.h), the padas and the signs that select the row set around it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "row_terms.h"
#include "vedic/vedic_reading.h"
#include "whole_sign_chart.h"

namespace {

using namespace row_terms;

// Bodies in the middle of their sidereal signs ({body, sign}; the others at 0
// degrees), Aries rising, and the arudha of house I and the marriage pada.
std::function<void(Session&)> signs(std::initializer_list<std::pair<int, int>> bodies, int a1 = 0, int ul = 0) {
    const std::vector<std::pair<int, int>> placed(bodies);
    return [placed, a1, ul](Session& s) {
        for (auto [p, sign] : placed) s.sidereal_longitudes[p] = 30.0 * sign - 15;
        whole_sign_houses(s, 1);
        s.vedic.arudha_house1 = a1;
        s.vedic.arudha_house12 = ul;
    };
}
Ref marriage() { return ROW_VALUE(natal.life_score_marriage); }
Ref marriage_troubles() { return ROW_VALUE(natal.life_score_marriage_troubles); }

class JaiminiTerms : public RowTermsTest {};

TEST_F(JaiminiTerms, Marriage) {
    expect_terms(jaimini_marriage_reading, {
        // The ruler of cusp VII is Mars.
        {"M4", "7.doc", [](Session& s) {
             signs({{kVenus, 6}})(s);
             s.natal.natal_cusp_ruler[7] = kMars;
         }, {either(signs({{kVenus, 6}}), signs({{kVenus, 5}})), sex(1), above(mal(kVenus), 19), below(karm(kVenus), -6),
             below(karm(kMars), -5)}},
        // M6.5 after M6 (Venus and Jupiter apart): Saturn and Jupiter in the
        // sign after the marriage pada (Gemini).
        {"M6.5", "7.doc", signs({{kVenus, 2}, {kSaturn, 4}, {kJupiter, 4}}, 0, 3),
         {is_not(vedic(kMoon), "BL"), greater(marriage(), marriage_troubles()), sex(1)}},
        // M9: the arudha of house I is Leo, the Moon in the marriage pada;
        // Jupiter out of Aries, so that M7.1 raises no children first.
        {"M9", "5.doc", signs({{kMoon, 4}, {kJupiter, 2}}, 5, 4), {
             either(signs({{kMoon, 4}, {kJupiter, 2}}, 5, 4), signs({{kMoon, 4}, {kJupiter, 2}}, 6, 4)),
             either(signs({{kMoon, 4}, {kJupiter, 2}}, 5, 4), signs({{kMoon, 3}, {kJupiter, 2}}, 5, 4)),
             above(ROW_VALUE(natal.life_score_children), 0), below(ROW_VALUE(natal.life_score_children), 9)}},
        // M15: the third sign from the arudha of house I is Pisces and holds Venus.
        {"M15", "7.doc", signs({{kVenus, 12}}, 10), {either(signs({{kVenus, 12}}, 10), signs({{kVenus, 11}}, 10))}},
        // M23.1 after M23: the Moon in house VII.
        {"M23.1", "7.doc", signs({{kMoon, 7}}), {greater(marriage(), marriage_troubles()), is(vedic(kVenus), "BL"),
                                                 greater(ben(kVenus), mal(kVenus))}},
        // M25.2.1 after M25 and M25.2: Mercury in house VII.
        {"M25.2.1", "7.doc", signs({{kMercury, 7}}), {greater(marriage(), marriage_troubles()), above(sup(kMercury), 7),
                                                      is(state(kMercury), "DOB"), above(ben(kJupiter), 9),
                                                      above(mal(kJupiter), 9), above(aph(kMercury), 90)}},
        // Rahu in house VII: M29.2.1 and M29.2.2 after M29.2.
        {"M29.2.1", "7.doc", signs({{kNorthNode, 7}}), {is(state(kMoon), "POR"), above(mal(kNorthNode), 8),
                                                        greater(marriage(), marriage_troubles()), sex(1),
                                                        above(aff(kVenus), 9)}},
        {"M29.2.2", "2.doc", signs({{kNorthNode, 7}}), {is(state(kMoon), "POR"), greater(marriage(), marriage_troubles()),
                                                        is_not(vedic(kJupiter), "BL"), above(mal(kNorthNode), 9)}},
        // M30.1 after M30 (Ketu in house VII), by its second alternative.
        {"M30.1", "7.doc", signs({{kSouthNode, 7}}), {greater(marriage_troubles(), marriage()), below(karm(kVenus), -5),
                                                      below(karm(kMoon), 0)}},
        // M31.2 after M31 (the lord of VII, Venus, in house I), by its second alternative.
        {"M31.2", "7.doc", signs({}), {either([](Session&) {}, [](Session& s) { s.vedic.vedic_lord_sign[7] = 2; }),
                                       above(aff(kMars), 9),
                                       is(state(kMercury), "POR"), is(state(kMoon), "POR"), is(state(kVenus), "POR")}},
    });
}

}  // namespace
