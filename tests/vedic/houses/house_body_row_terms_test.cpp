// The bodies in the whole-sign houses: each term of a row on both sides of its
// bound (row_terms.h), with the body that selects the row's case in its house.
#include <gtest/gtest.h>

#include <functional>

#include "profession/profession_state.h"
#include "vedic/row_terms.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

namespace {

using namespace row_terms;

// Aries rising (house h holds sign h, the lords as the signs give them), body p
// in the middle of house h and the other bodies at 0 degrees.
std::function<void(Session&)> in_house(int p, int h) {
    return [p, h](Session& s) {
        s.sidereal_longitudes[p] = 30.0 * h - 15;
        whole_sign_houses(s, 1);
    };
}
// The same, with the natal cusp n ruled by Mars.
std::function<void(Session&)> in_house_ruler(int p, int h, int n) {
    return [p, h, n](Session& s) {
        in_house(p, h)(s);
        s.natal.natal_cusp_ruler[n] = kMars;
    };
}
class HouseBodyTerms : public RowTermsTest {};

TEST_F(HouseBodyTerms, Saturn) {
    // clang-format off
    expect_terms(vedic_saturn_house_reading, {
        // The ruler of cusp IX is Mars.
        {"II.1", "9.doc", in_house_ruler(kSaturn, 2, 9), {alcocoden_not(kMars), below(karm(kSaturn), -1),
                                                          below(karm(kMercury), -1), below(karm(kMars), -1),
                                                          below(sup(kMars), 5), above(aff(kMars), 6),
                                                          above(mal(kMercury), 12)}},
        {"III.4", "1.doc", in_house(kSaturn, 3), {above(aph(kSaturn), 85)}},
        {"III.4, karma", "1.doc", in_house(kSaturn, 3), {above(karm(kSaturn), 5)}},
        {"III.4, karma below", "1.doc", in_house(kSaturn, 3), {below(karm(kSaturn), -5)}},
        // The ruler of cusp IV is Mars.
        {"IV.2", "4.doc", in_house_ruler(kSaturn, 4, 4), {alcocoden_not(kMoon), below(karm(kMars), 0), above(aff(kMoon), 13),
                                                          below(karm(kMoon), -4), is_not(vedic(kMoon), "BL")}},
        {"IV.5", "4.doc", in_house(kSaturn, 4), {is(state(kSaturn), "POR"), below(karm(kSaturn), -3),
                                                 above(aph(kSaturn), 60), above(aff(kMars), 8), above(aff(kMercury), 8)}},
        // V.2 by its second alternative.
        {"V.2", "5.doc", in_house(kSaturn, 5), {alcocoden_not(kSaturn), is(state(kJupiter), "POR"), below(karm(kSaturn), 1),
                                                is(state(kSaturn), "POR")}},
        // The ruler of cusp II is Mars.
        {"V.11", "2.doc", in_house_ruler(kSaturn, 5, 2), {below(karm(kMars), 0), alcocoden_not(kJupiter),
                                                          below(karm(kMoon), 0), below(karm(kSaturn), 1),
                                                          below(ROW_VALUE(natal.major_aspect_count[kJupiter]), 3),
                                                          below(ROW_VALUE(natal.life_score_wealth), 65),
                                                          // V.10 raises poverty first.
                                                          beyond(ROW_VALUE(natal.life_score_poverty),
                                                                 ROW_VALUE(natal.life_score_wealth), 1)}},
        {"VII.18", "10.doc", in_house(kSaturn, 7), {greater(ROW_VALUE(natal.harmonic_yang_total),
                                                            ROW_VALUE(natal.harmonic_yin_total)),
                                                    above(aph(kMars), 70), over(aph(kMars), aph(kNeptune)),
                                                    above(sup(kSaturn), 4)}},
        {"IX.3", "9.doc", in_house(kSaturn, 9), {above(aph(kUranus), 75), above(sup(kNeptune), 4.5), above(karm(kUranus), 3),
                                                 above(karm(kNeptune), 5)}},
        // The lord of X (Aries rising) is Saturn.
        {"X.2", "10.doc", in_house(kSaturn, 10), {below(karm(kJupiter), -2), above(aff(kSaturn), 3.5), above(mal(kSaturn), 9),
                                                  above(karm(kSaturn), 5), above(aph(kSaturn), 63)}},
        // X.5 after X.4; the lord of I (Aries rising) is Mars.
        {"X.5", "10.doc", in_house(kSaturn, 10), {anareta_not(kSaturn), above(karm(kMoon), 2), above(ben(kMars), 14),
                                                  above(karm(kSaturn), 6), above(ben(kJupiter), 12), above(sup(kJupiter), 8),
                                                  above(aph(kJupiter), 55), is(vedic(kJupiter), "BL"), above(sup(kMoon), 14)}},
    });
    // clang-format on
}

TEST_F(HouseBodyTerms, Mars) {
    const std::vector<Term> i1 = {above(aph(kMars), 55), above(sup(kMars), 4)};
    std::vector<Term> i5 = i1, i8 = i1;
    for (Term t : {below(karm(kVenus), -2), below(karm(kJupiter), 0), above(aff(kMars), 9), above(aff(kSaturn), 16)})
        i5.push_back(t);
    // I.8's own bound on Mars's status stands above I.1's.
    i8.erase(i8.begin());
    for (Term t : {above(aph(kMars), 75), above(ben(kMars), 16), above(karm(kSaturn), 3), above(karm(kJupiter), 6),
                   above(sup(kSaturn), 3.5)})
        i8.push_back(t);
    // A cusp ruled by Venus (so that Mars's own karma stays free).
    const auto venus_rules = [](int h, int n) {
        return [h, n](Session& s) {
            in_house(kMars, h)(s);
            s.natal.natal_cusp_ruler[n] = kVenus;
        };
    };
    // clang-format off
    expect_terms(vedic_mars_house_reading, {
        // The ruler of cusp VI is Jupiter.
        {"I.5", "6.doc", [](Session& s) {
             in_house(kMars, 1)(s);
             s.natal.natal_cusp_ruler[6] = kJupiter;
         }, i5},
        {"I.8", "7.doc", in_house(kMars, 1), i8},
        // III.2: the rulers of cusps IX and III, Venus and Jupiter.
        {"III.2", "9.doc", [](Session& s) {
             in_house(kMars, 3)(s);
             s.natal.natal_cusp_ruler[9] = kVenus;
             s.natal.natal_cusp_ruler[3] = kJupiter;
         }, {below(karm(kVenus), -6), below(karm(kJupiter), -6), above(ben(kMars), 17)}},
        // VII.14 by its first alternative.
        {"VII.14", "7.doc", [](Session& s) {
             in_house(kMars, 7)(s);
             s.natal.natal_cusp_ruler[7] = kSaturn;
         }, {above(karm(kMars), -5), below(karm(kJupiter), -2), above(aff(kJupiter), 4.5), above(aff(kSaturn), 4),
             below(karm(kVenus), 1)}},
        {"VIII.6", "6.doc", venus_rules(8, 2), {below(karm(kVenus), 0), above(aff(kMercury), 6), below(karm(kMoon), 0),
                                                below(karm(kSaturn), 0)}},
        // XI.2 after XI.1.
        {"XI.2", "1.doc", in_house(kMars, 11), {anareta_not(kMars), anareta_not(kPluto),
                                                either([](Session& s) { s.natal.birth_lord_planet = 0; },
                                                       [](Session& s) { s.natal.birth_lord_planet = kMoon; }),
                                                above(aph(kMars), 50), over(aph(kMars), aph(kMoon)),
                                                greater(ROW_VALUE(natal.harmonic_yang_total),
                                                        ROW_VALUE(natal.harmonic_yin_total)),
                                                above(ben(kMars), 14), anareta_not(kSaturn), above(aph(kSun), 65)}},
        {"XI.4", "2.doc", venus_rules(11, 2), {anareta_not(kSaturn), above(sup(kJupiter), 8), above(ben(kJupiter), 12),
                                               above(karm(kVenus), -1), above(ben(kVenus), 17)}},
    });
    // clang-format on
}

TEST_F(HouseBodyTerms, Venus) {
    // Venus in house IV well placed and "BL", wealth ahead: the gate IV.2.
    const auto venus_in_iv = [](Session& s) {
        in_house(kVenus, 4)(s);
        s.natal.life_score_wealth = 6;
        s.natal.life_score_poverty = 5;
        s.planet_state[kVenus] = "DOB";
        s.vedic_status_code[kVenus] = "BL";
    };
    // Gemini rising puts Virgo (sign 6) on house IV.
    const auto venus_in_virgo_iv = [venus_in_iv](Session& s) {
        venus_in_iv(s);
        s.sidereal_longitudes[kVenus] = 165;
        whole_sign_houses(s, 3);
    };
    // clang-format off
    expect_terms(vedic_venus_house_reading, {
        {"I.5", "10.doc", in_house(kVenus, 1), {anareta_not(kVenus), anareta_not(kNeptune), above(sup(kVenus), 5),
                                                above(karm(kNeptune), 5), above(aph(kNeptune), 70), above(aph(kVenus), 99),
                                                above(karm(kVenus), 5), above(sup(kNeptune), 5)}},
        // IV.3 after IV.2, by its second alternative and by its first.
        {"IV.3", "4.doc", venus_in_iv, {greater(ROW_VALUE(natal.life_score_wealth), ROW_VALUE(natal.life_score_poverty)),
                                        anareta_not(kVenus), anareta_not(kSaturn), above(ben(kVenus), 8),
                                        either(venus_in_iv, venus_in_virgo_iv), is(state(kVenus), "DOB"),
                                        is(vedic(kVenus), "BL"), above(karm(kJupiter), 6), above(aph(kJupiter), 80)}},
        {"IV.3, Venus's benefic points", "4.doc", venus_in_iv, {above(ben(kVenus), 24)}},
        // The ruler of cusp IX is Mars; the lord of IV (Aries rising) the Moon.
        {"IV.7", "9.doc", in_house_ruler(kVenus, 4, 9), {above(ROW_VALUE(profession.house_pair_contacts[309]), 2),
                                                         above(ROW_VALUE(profession.house_pair_contacts[310]), 2),
                                                         above(sup(kMercury), 7), anareta_not(kMercury), anareta_not(kJupiter),
                                                         anareta_not(kSaturn), above(ben(kMoon), 9), above(karm(kMars), 3),
                                                         anareta_not(kMars), above(sup(kJupiter), 4), above(aph(kMercury), 90),
                                                         above(ben(kMercury), 17)}},
        {"IV.12", "5.doc", in_house(kVenus, 4), {is(vedic(kVenus), "BL"), greater(aph(kMars), aph(kSaturn), 50), sex(1),
                                                 above(karm(kVenus), 1.5), over(karm(kVenus), karm(kSaturn)),
                                                 greater(aph(kVenus), aph(kSaturn), 50)}},
        // The lord of I (Aries rising) is Mars.
        {"XI.4", "7.doc", in_house(kVenus, 11), {anareta_not(kVenus), anareta_not(kJupiter), above(aph(kVenus), 130),
                                                 either([](Session& s) { s.natal.alcocoden_planet = kSun; },
                                                        [](Session& s) { s.natal.alcocoden_planet = kMoon; }),
                                                 above(karm(kJupiter), 5.5), above(ben(kMars), 12)}},
        // The lords of II and XII are Venus and Jupiter.
        {"XII.3", "2.doc", in_house(kVenus, 12), {above(karm(kVenus), 4), above(mal(kVenus), 10), above(mal(kJupiter), 10),
                                                  above(aph(kVenus), 120)}},
        // The ruler of cusp V is Saturn.
        {"XII.4", "5.doc", [](Session& s) {
             in_house(kVenus, 12)(s);
             s.natal.natal_cusp_ruler[5] = kSaturn;
         }, {above(aph(kSaturn), 55), above(aph(kVenus), 120), above(karm(kVenus), 3), above(sup(kMoon), 2.5),
             above(aph(kMars), 50), above(sup(kVenus), 6)}},
        // The ruler of cusp II is Mars, the lord of II Venus.
        {"XII.5", "2.doc", in_house_ruler(kVenus, 12, 2), {above(ROW_VALUE(natal.life_score_wealth), 29),
                                                           below(ROW_VALUE(natal.life_score_poverty), 45),
                                                           above(karm(kMars), 3), above(ben(kVenus), 2.5),
                                                           below(mal(kVenus), 12), above(ben(kJupiter), 12),
                                                           below(mal(kJupiter), 9)}},
    });
    // clang-format on
}

TEST_F(HouseBodyTerms, Mercury) {
    const auto saturn_with_mercury = [](Session& s) { s.sidereal_longitudes[kSaturn] = s.sidereal_longitudes[kMercury]; };
    // clang-format off
    expect_terms(vedic_mercury_house_reading, {
        // I.9 by its first alternative; the lord of X (Aries rising) is Saturn.
        {"I.9", "5.doc", in_house(kMercury, 1), {anareta_not(kSaturn), anareta_not(kVenus), anareta_not(kMercury),
                                                 anareta_not(kUranus), above(aph(kNeptune), 80), above(ben(kSaturn), 15),
                                                 above(aph(kUranus), 50), above(sup(kUranus), 6), above(karm(kUranus), 1)}},
        // I.10 by its second alternative.
        {"I.10", "11.doc", in_house(kMercury, 1), {above(aph(kNeptune), 50), above(aph(kUranus), 60),
                                                   above(aph(kMercury), 99), above(karm(kChiron), 3)}},
        {"I.10, Chiron's karma below", "11.doc", in_house(kMercury, 1), {above(aph(kNeptune), 50), above(aph(kUranus), 60),
                                                                         above(aph(kMercury), 99), below(karm(kChiron), -3)}},
        // II.1 by its second alternative.
        {"II.1", "3.doc", in_house(kMercury, 2), {above(sup(kMercury), 8), above(karm(kMercury), 3), above(aph(kJupiter), 65),
                                                  above(karm(kJupiter), 5), is(state(kSaturn), "DOB"), above(aph(kUranus), 45)}},
        // II.5 after II.2 and II.3.
        {"II.5", "2.doc", in_house(kMercury, 2), {anareta_not(kMercury), above(ben(kSaturn), 12), above(aph(kMercury), 70),
                                                  is(state(kMercury), "DOB"), above(aph(kSaturn), 75), is(state(kSun), "DOB"),
                                                  above(aph(kUranus), 45), above(ben(kMercury), 9), above(sup(kMercury), 5)}},
        // III.8 after III.7, by its second alternative.
        {"III.8", "3.doc", in_house(kMercury, 3), {is(state(kMercury), "DOB"), above(karm(kMercury), 2.5),
                                                   below(mal(kMercury), 9)}},
        // The ruler of cusp III is Mars; the lord of IV (Aries rising) the Moon.
        {"IV.2", "3.doc", in_house_ruler(kMercury, 4, 3), {anareta_not(kMercury), anareta_not(kJupiter), above(karm(kMars), 2),
                                                           above(ben(kMoon), 7), above(aph(kMercury), 75),
                                                           above(sup(kMars), 3.5), above(sup(kMercury), 2)}},
        // IX.5 after IX.2: no malefic with Mercury.
        {"IX.5", "3.doc", in_house(kMercury, 9), {either([](Session&) {}, saturn_with_mercury), above(ben(kMercury), 3),
                                                  below(mal(kJupiter), 6), anareta_not(kMercury), above(karm(kJupiter), 1),
                                                  above(karm(kMercury), 4), above(aph(kMercury), 110)}},
        // XI.2 raises the intellectual counter only.
        {"XI.2", "", in_house(kMercury, 11), {anareta_not(kMercury), anareta_not(kJupiter),
                                              // XI.1 raises wealth first.
                                              above(ROW_VALUE(natal.life_score_wealth), 33, 1),
                                              below(ROW_VALUE(natal.life_score_poverty), 48), is(vedic(kMercury), "BL"),
                                              is(state(kMercury), "DOB"), above(karm(kMercury), 0), above(aph(kMercury), 85),
                                              above(aph(kJupiter), 85), above(karm(kJupiter), 7), above(ben(kMercury), 7)},
         ROW_VALUE(profession.category_counters[category_counter_intellectual])},
    });
    // clang-format on
}

TEST_F(HouseBodyTerms, Sun) {
    // Cancer rising puts the Sun (in Leo) in house II, lord of none of the
    // houses I, IV, V, VII, IX and X; the lords of II and VII are the Sun and Saturn.
    const auto sun_in_second = [](Session& s) {
        s.sidereal_longitudes[kSun] = 135;
        whole_sign_houses(s, 4);
    };
    // clang-format off
    expect_terms(vedic_sun_house_reading, {
        // 1.3 by its third alternative; the ruler of cusp VII is Mars, the lord
        // of X (Aries rising) Saturn.
        {"1.3", "10.doc", in_house_ruler(kSun, 1, 7), {anareta_not(kSaturn), anareta_not(kJupiter), anareta_not(kMercury),
                                                       above(karm(kJupiter), 1.5), above(aph(kJupiter), 55),
                                                       above(sup(kSun), 5), above(sup(kMars), 6), above(karm(kMars), 1),
                                                       is(vedic(kMoon), "BL"), above(ben(kJupiter), 17),
                                                       above(ben(kSaturn), 16)}},
        // 2.2 after the gate 2.
        {"2.2", "7.doc", sun_in_second, {is_not(vedic(kSun), "BL"), below(karm(kMoon), 0), is_not(vedic(kSaturn), "BL"),
                                         is_not(vedic(kVenus), "BL"), is_not(vedic(kMoon), "BL")}},
        {"2.5", "1.doc", sun_in_second, {above(sup(kJupiter), 5), above(mal(kMars), 5), is(state(kMars), "POR"),
                                         is(state(kJupiter), "DOB"), above(aph(kSun), 55), below(karm(kJupiter), -3)}},
        // The ruler of cusp V is Mars; entering house V raises the troubles by 1.
        {"5.1", "5.doc", in_house_ruler(kSun, 5, 5), {greater(ROW_VALUE(natal.life_score_children),
                                                              ROW_VALUE(natal.life_score_children_troubles), 5, -1),
                                                      below(karm(kJupiter), 0), below(ben(kJupiter), 8),
                                                      below(karm(kMars), 0)}},
        // 12.4 by its first alternative: the ruler of cusp IV Mars, the lord of
        // IV (Aries rising) the Moon.
        {"12.4, first", "4.doc", in_house_ruler(kSun, 12, 4), {below(karm(kMars), 1), below(karm(kSaturn), 0),
                                                               above(aph(kSaturn), 65), above(mal(kMoon), 9),
                                                               above(ROW_VALUE(natal.cross_mutable_weight), 5)}},
        // 12.4 by its second alternative, Jupiter's karma on either side.
        {"12.4", "4.doc", in_house(kSun, 12), {above(aph(kUranus), 60), above(sup(kJupiter), 5.5), above(karm(kJupiter), 6)}},
        {"12.4, Jupiter's karma below", "4.doc", in_house(kSun, 12), {above(aph(kUranus), 60), above(sup(kJupiter), 5.5),
                                                                      below(karm(kJupiter), -6)}},
    });
    // clang-format on
}

TEST_F(HouseBodyTerms, RahuAndKetu) {
    const auto ruled = [](int p, int h, int n, int ruler) {
        return [p, h, n, ruler](Session& s) {
            in_house(p, h)(s);
            s.natal.natal_cusp_ruler[n] = ruler;
        };
    };
    const auto birth_lord_uranus = either([](Session& s) { s.natal.birth_lord_planet = kUranus; },
                                          [](Session& s) { s.natal.birth_lord_planet = kMoon; });
    const auto moon_out_of_third = either([](Session&) {}, [](Session& s) { s.sidereal_longitudes[kMoon] = 80; });
    // clang-format off
    expect_terms(vedic_rahu_ketu_reading, {
        // A I.4 after A I.3; the ruler of cusp VI is Mars.
        {"A I.4", "6.doc", ruled(kNorthNode, 1, 6, kMars), {alcocoden_not(kSaturn), alcocoden_not(kMars),
                                                            greater(ROW_VALUE(natal.illness_score),
                                                                    ROW_VALUE(natal.health_score)),
                                                            above(aff(kMars), 4), below(karm(kMars), 0),
                                                            below(karm(kMercury), -1), below(karm(kVenus), 0),
                                                            below(karm(kMoon), -2), above(aff(kMoon), 4),
                                                            above(aff(kNeptune), 8), below(karm(kUranus), -3)}},
        {"A III.2", "1.doc", in_house(kNorthNode, 3), {above(aph(kUranus), 65), above(ROW_VALUE(natal.yang_dominance_count), 0.9),
                                                       below(ROW_VALUE(natal.yin_dominance_count), 2.5),
                                                       above(aff(kUranus), 6.5), above(aph(kMars), 45)}},
        // A VI.1 raises wealth first.
        {"A VI.3", "2.doc", in_house(kNorthNode, 6), {anareta_not(kSaturn), above(ROW_VALUE(natal.life_score_wealth), 70, 1),
                                                      over(ROW_VALUE(natal.life_score_wealth),
                                                           ROW_VALUE(natal.life_score_poverty), 1),
                                                      above(karm(kMoon), 0), above(karm(kSaturn), 0), above(aph(kVenus), 99),
                                                      above(aph(kJupiter), 80), above(karm(kJupiter), 7),
                                                      above(ben(kJupiter), 17), is(vedic(kMars), "BL")}},
        // B I.8 by each alternative.
        {"B I.8", "1.doc", in_house(kSouthNode, 1), {alcocoden_not(kSaturn), above(karm(kJupiter), 6),
                                                     above(aph(kJupiter), 55), below(karm(kMercury), 0),
                                                     above(karm(kUranus), 5)}},
        {"B I.8, the second alternative", "1.doc", in_house(kSouthNode, 1), {above(aph(kJupiter), 65),
                                                                             above(karm(kJupiter), 5),
                                                                             above(aph(kMoon), 85)}},
        // B III.4 by its second alternative.
        {"B III.4", "1.doc", in_house(kSouthNode, 3), {anareta_not(kUranus), above(aph(kSun), 99), birth_lord_uranus}},
        {"B XII.2", "8.doc", in_house(kSouthNode, 12), {alcocoden_not(kVenus), below(aph(kMars), 65), below(aph(kVenus), 65),
                                                        above(aph(kSaturn), 90)}},
        // The ruler of cusp V is Mars; the lords of XII and V (Aries rising) Jupiter and the Sun.
        {"B XII.3", "2.doc", ruled(kSouthNode, 12, 5, kMars), {above(karm(kLilith), 5.5), below(karm(kSelena), 0),
                                                               above(mal(kJupiter), 9), above(aff(kVenus), 6),
                                                               below(karm(kMars), 0), alcocoden_not(kVenus),
                                                               above(mal(kSun), 7), above(aff(kMars), 2.5)}},
        // C.2: the Sun in house III, more male bodies there than female ones.
        {"C.2", "3.doc", in_house(kSun, 3), {moon_out_of_third, above(ben(kMercury), 9), below(mal(kMercury), 5),
                                             above(sup(kMercury), 6)}},
    });
    // clang-format on
}

// The rows of the bodies in the houses written for one sex only, with the sex
// on both sides (against an unset sex where the other sex opens a row of its own).
TEST_F(HouseBodyTerms, RowsForOneSex) {
    // clang-format off
    expect_terms(vedic_mars_house_reading, {
        // VII.7 after VII.6.
        {"VII.7", "7.doc", in_house(kMars, 7), {is(state(kMars), "POR"), above(aph(kMars), 70), is(state(kVenus), "POR"),
                                                sex_not_unset(2)}},
        {"IX.3", "prof", in_house(kMars, 9), {sex(1), above(karm(kMars), 3), above(sup(kMars), 7), above(aph(kMars), 40),
                                              above(karm(kMercury), 2.5), above(sup(kMercury), 5)}},
        {"X.3", "10.doc", in_house(kMars, 10), {sex(1), alcocoden_not(kVenus), above(ben(kMars), 8), anareta_not(kMars),
                                                above(sup(kMars), 4.5), above(aff(kMars), 6), above(ess(kMars), 6)}},
        // XI.10 after the men's gate XI.9 (Mercury the significator, the
        // intellectual counter raised), by its second alternative.
        {"XI.10", "10.doc", in_house(kMars, 11), {
             sex(1),
             either([](Session& s) { s.profession.profession_significator = kMercury; },
                    [](Session& s) { s.profession.profession_significator = kVenus; }),
             above(ROW_VALUE(profession.category_counters[category_counter_intellectual]), 0), is(state(kMercury), "DOB"),
             above(ben(kMars), 9), above(sup(kMercury), 4), is(state(kMars), "DOB")}},
    });
    // clang-format on
    // clang-format off
    expect_terms(vedic_rahu_ketu_reading, {
        // B IV.2 after B IV.1: Ketu in house IV.
        {"B IV.2", "4.doc", in_house(kSouthNode, 4), {below(karm(kMoon), 0), sex(1), is_not(vedic(kMars), "BL"),
                                                      below(karm(kMercury), 0)}},
    });
    // clang-format on
    // clang-format off
    expect_terms(vedic_saturn_house_reading, {
        // I.6 after I.5 (its first alternative), by each of its alternatives.
        {"I.6, a man", "0.doc", in_house(kSaturn, 1), {
             is(state(kMoon), "DOB"), sex_not_unset(1), above(ROW_VALUE(natal.yang_dominance_count), 3),
             above(sup(kJupiter), 5), above(sup(kPluto), 5.5), above(aph(kMercury), 99), above(karm(kMercury), 8),
             above(aph(kVenus), 75), above(aph(kSun), 60), above(karm(kSun), 3), above(ben(kVenus), 15),
             above(ben(kJupiter), 12), above(aph(kJupiter), 70), above(ben(kMars), 20)}},
        {"I.6", "0.doc", in_house(kSaturn, 1), {
             is(state(kMoon), "DOB"),
             sex_not_unset(2), above(honour(), 8), anareta_not(kSaturn), above(sup(kPluto), 4), above(aph(kJupiter), 80),
             above(ben(kJupiter), 12), above(aph(kPluto), 79)}},
    });
    // clang-format on
    // clang-format off
    expect_terms(vedic_sun_house_reading, {
        {"7.4", "7.doc", in_house(kSun, 7), {sex_not_unset(2),
                                             greater(ROW_VALUE(natal.life_score_marriage),
                                                     ROW_VALUE(natal.life_score_marriage_troubles))}},
    });
    // clang-format on
}

}  // namespace
