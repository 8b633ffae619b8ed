// The Jaimini readings: each term of a row on both sides of its bound
// (row_terms.h), the padas and the signs that select the row set around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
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
                                                },
                                                {either(signs({{kVenus, 6}}), signs({{kVenus, 5}})), sex(1), above(mal(kVenus), 19), below(karm(kVenus), -6), below(karm(kMars), -5)}},
                                               // M6.5 after M6 (Venus and Jupiter apart): Saturn and Jupiter in the
                                               // sign after the marriage pada (Gemini).
                                               {"M6.5", "7.doc", signs({{kVenus, 2}, {kSaturn, 4}, {kJupiter, 4}}, 0, 3), {is_not(vedic(kMoon), "BL"), greater(marriage(), marriage_troubles()), sex(1)}},
                                               // M9: the arudha of house I is Leo, the Moon in the marriage pada;
                                               // Jupiter out of Aries, so that M7.1 raises no children first.
                                               {"M9", "5.doc", signs({{kMoon, 4}, {kJupiter, 2}}, 5, 4), {either(signs({{kMoon, 4}, {kJupiter, 2}}, 5, 4), signs({{kMoon, 4}, {kJupiter, 2}}, 6, 4)), either(signs({{kMoon, 4}, {kJupiter, 2}}, 5, 4), signs({{kMoon, 3}, {kJupiter, 2}}, 5, 4)), above(ROW_VALUE(natal.life_score_children), 0), below(ROW_VALUE(natal.life_score_children), 9)}},
                                               // M15: the third sign from the arudha of house I is Pisces and holds Venus.
                                               {"M15", "7.doc", signs({{kVenus, 12}}, 10), {either(signs({{kVenus, 12}}, 10), signs({{kVenus, 11}}, 10))}},
                                               // M23.1 after M23: the Moon in house VII.
                                               {"M23.1", "7.doc", signs({{kMoon, 7}}), {greater(marriage(), marriage_troubles()), is(vedic(kVenus), "BL"), greater(ben(kVenus), mal(kVenus))}},
                                               // M25.2.1 after M25 and M25.2: Mercury in house VII.
                                               {"M25.2.1", "7.doc", signs({{kMercury, 7}}), {greater(marriage(), marriage_troubles()), above(sup(kMercury), 7), is(state(kMercury), "DOB"), above(ben(kJupiter), 9), above(mal(kJupiter), 9), above(aph(kMercury), 90)}},
                                               // Rahu in house VII: M29.2.1 and M29.2.2 after M29.2.
                                               {"M29.2.1", "7.doc", signs({{kNorthNode, 7}}), {is(state(kMoon), "POR"), above(mal(kNorthNode), 8), greater(marriage(), marriage_troubles()), sex(1), above(aff(kVenus), 9)}},
                                               {"M29.2.2", "2.doc", signs({{kNorthNode, 7}}), {is(state(kMoon), "POR"), greater(marriage(), marriage_troubles()), is_not(vedic(kJupiter), "BL"), above(mal(kNorthNode), 9)}},
                                               // M30.1 after M30 (Ketu in house VII), by its second alternative.
                                               {"M30.1", "7.doc", signs({{kSouthNode, 7}}), {greater(marriage_troubles(), marriage()), below(karm(kVenus), -5), below(karm(kMoon), 0)}},
                                               // M31.2 after M31 (the lord of VII, Venus, in house I), by its second alternative.
                                               {"M31.2", "7.doc", signs({}), {either([](Session&) {}, [](Session& s) { s.vedic.vedic_lord_sign[7] = 2; }), above(aff(kMars), 9), is(state(kMercury), "POR"), is(state(kMoon), "POR"), is(state(kVenus), "POR")}},
                                           });
}

// The career rules of a man whose significator is the Sun, Aries rising, the
// lords of I, IV, V, IX and X (Mars, the Moon, the Sun, Jupiter, Saturn) each in
// a sign of its own and none in house IX, so that no gate raises the honour.
void apart(Session& s) {
    signs({{kSun, 2}, {kMoon, 3}, {kMars, 4}, {kJupiter, 6}, {kSaturn, 7}, {kVenus, 8}, {kMercury, 10}})(s);
    s.person_sex = 1;
    s.profession.profession_significator = kSun;
}

TEST_F(JaiminiTerms, Career) {
    // C5: the lords of IV and V (the Moon and the Sun) together, which raises
    // the honour by a half.
    const auto moon_with_sun = [](Session& s) {
        apart(s);
        s.sidereal_longitudes[kMoon] = s.sidereal_longitudes[kSun];
        whole_sign_houses(s, 1);
    };
    const std::vector<Term> c5_1 = {greater(ROW_VALUE(natal.life_score_wealth), ROW_VALUE(natal.life_score_poverty)),
                                    above(ben(kJupiter), 6), above(sup(kJupiter), 5.2), above(aph(kJupiter), 70),
                                    above(karm(kJupiter), 4.3)};
    std::vector<Term> c5_1_1 = c5_1;
    for (Term t : {is(state(kMercury), "DOB"), above(ben(kSaturn), 15)}) c5_1_1.push_back(t);
    // C8.2.1 after C8 (the lord of I, Mars, in house IX) and C8.2.
    const auto mars_in_ninth = [](Session& s) {
        apart(s);
        s.sidereal_longitudes[kMars] = 255;
        whole_sign_houses(s, 1);
    };
    expect_terms(jaimini_career_reading, {
                                             // C4.2.1.2 by its first alternative; the lords of X and I are Saturn and Mars.
                                             {"C4.2.1.2", "prof", apart, {sex(1), above(honour(), 3.5), above(sup(kJupiter), 18), above(karm(kJupiter), 3.5), above(ben(kSaturn), 17), either([](Session& s) { s.natal.alcocoden_planet = kMars; }, [](Session& s) { s.natal.alcocoden_planet = kMoon; }), either([](Session& s) { s.profession.significator_ranks[2] = 1; }, [](Session& s) { s.profession.significator_ranks[2] = 2; }), above(ben(kMars), 9)}},
                                             // By its third alternative.
                                             {"C4.2.1.2, third", "prof", apart, {above(sup(kJupiter), 4.5), above(ess(kSaturn), 8), anareta_not(kJupiter), above(ben(kSaturn), 17), above(karm(kSaturn), 6), above(aph(kVenus), 80), above(karm(kJupiter), 6), above(ben(kJupiter), 11), above(aph(kSun), 60)}},
                                             // By its eighth alternative.
                                             {"C4.2.1.2, eighth", "prof", apart, {below(ROW_VALUE(profession.category_counters[category_counter_scientist]), 8), above(ROW_VALUE(profession_significance[kJupiter]), 1.9), above(honour(), 2), greater(ROW_VALUE(natal.odd_harmonic_aspect_count[kMars]), ROW_VALUE(natal.even_harmonic_aspect_count[kMars])), either([](Session& s) { s.natal.aspects_mc_sign[kSun] = 1; }, [](Session& s) { s.natal.aspects_mc_sign[kSun] = 0; }), above(aph(kJupiter), 51), anareta_not(kJupiter), anareta_not(kPluto), at_least(karm(kJupiter), 4), above(karm(kPluto), 3), above(ben(kJupiter), 5), above(aph(kVenus), 96)}},
                                             // C5.1.1 after C5 and C5.1, by its first alternative.
                                             {"C5.1.1", "1.doc", moon_with_sun, [c5_1_1] {
                                                  std::vector<Term> terms = c5_1_1;
                                                  terms.push_back(above(karm(kMoon), 5));
                                                  return terms;
                                              }()},
                                             {"C8.2.1", "10.doc", mars_in_ninth, {above(sup(kJupiter), 8), above(aph(kMercury), 75), above(karm(kMercury), 0), above(karm(kJupiter), 6), above(aph(kJupiter), 85), is(state(kSaturn), "DOB")}},
                                         });
}

// The men's rows of the career rules, each with its gate, the sex on both sides.
TEST_F(JaiminiTerms, CareerForAMan) {
    // `apart` with some bodies moved ({body, sign}).
    const auto moved = [](std::initializer_list<std::pair<int, int>> bodies) {
        const std::vector<std::pair<int, int>> placed(bodies);
        return [placed](Session& s) {
            apart(s);
            for (auto [p, sign] : placed) s.sidereal_longitudes[p] = 30.0 * sign - 15;
            whole_sign_houses(s, 1);
        };
    };
    expect_terms(jaimini_career_reading, {
                                             // C1.1.1 after C1 (Venus and Jupiter in house I) and the men's C1.1, by
                                             // its first alternative.
                                             {"C1.1.1", "0.doc", moved({{kVenus, 1}, {kJupiter, 1}}), {sex(1), above(karm(kJupiter), 5), above(aph(kPluto), 55), above(karm(kPluto), 6), above(aph(kVenus), 129), above(aph(kSaturn), 65), above(sup(kJupiter), 4.9)}},
                                             {"C1.1.1, second", "0.doc", moved({{kVenus, 1}, {kJupiter, 1}}), {sex(1), above(karm(kJupiter), 5), above(aph(kPluto), 65), above(karm(kPluto), 4), above(aph(kVenus), 90), above(aph(kSaturn), 60), above(sup(kJupiter), 9)}},
                                             // C7.1 after C7: the lord of IV (the Moon) in house IX.
                                             {"C7.1", "10.doc", moved({{kMoon, 9}}), {above(karm(kJupiter), 7), above(karm(kVenus), 4), above(sup(kJupiter), 9), sex(1), greater(ben(kJupiter), mal(kJupiter)), above(sup(kVenus), 9)}},
                                             {"C7.2", "2.doc", moved({{kMoon, 9}}), {above(karm(kJupiter), 7), above(karm(kVenus), 4), above(sup(kJupiter), 9), above(aph(kSun), 99), above(ROW_VALUE(natal.fame_score), 1)}},
                                             // C8.1 after C8: the lord of I (Mars) in house IX.
                                             {"C8.1", "0.doc", moved({{kMars, 9}}), {above(sup(kJupiter), 8), sex(1), above(aph(kPluto), 70), above(karm(kJupiter), 8), above(ben(kMercury), 9), above(sup(kMercury), 8), is(state(kMercury), "DOB")}},
                                             // C9.1 after C9: the lord of IX (Jupiter) in house IV.
                                             {"C9.1", "0.doc", moved({{kJupiter, 4}}), {sex(1), above(aph(kVenus), 99), above(sup(kJupiter), 5.5), above(karm(kJupiter), 3.5), above(sup(kPluto), 4.8), above(ben(kJupiter), 6.5), above(aph(kPluto), 53), above(karm(kSun), 3)}},
                                             // C10.1.1.1 after C10, C10.1 and C10.1.1: Jupiter beside Venus in house IX.
                                             {"C10.1.1.1", "10.doc", moved({{kJupiter, 9}, {kVenus, 9}}), {sex(1), above(karm(kJupiter), 7), above(sup(kJupiter), 8), above(aph(kJupiter), 75)}},
                                         });
}

// The marriage rules written for one sex only, with the sex on both sides.
TEST_F(JaiminiTerms, MarriageForOneSex) {
    const auto favoured = greater(marriage(), marriage_troubles());
    expect_terms(jaimini_marriage_reading, {
                                               {"M2", "7.doc", signs({{kVenus, 12}}), {is(vedic(kMoon), "BL"), is(vedic(kJupiter), "BL"), above(ben(kVenus), 9), either(signs({{kVenus, 12}}), signs({{kVenus, 11}})), sex(1)}},
                                               // M3, Saturn out of the sign after the marriage pada (so that M6.1.1
                                               // does not read Venus's word too).
                                               {"M3", "7.doc", signs({{kJupiter, 4}, {kSaturn, 2}}), {is(vedic(kMoon), "BL"), is(vedic(kVenus), "BL"), greater(ben(kJupiter), mal(kJupiter)), either(signs({{kJupiter, 4}, {kSaturn, 2}}), signs({{kJupiter, 5}, {kSaturn, 2}})), sex(2)}},
                                               // M5: the ruler of cusp VII Mars.
                                               {"M5", "7.doc", [](Session& s) {
                                                    signs({{kJupiter, 10}})(s);
                                                    s.natal.natal_cusp_ruler[7] = kMars;
                                                },
                                                {either(signs({{kJupiter, 10}}), signs({{kJupiter, 11}})), sex(2), below(karm(kMars), -6), above(mal(kJupiter), 13)}},
                                               // Behind M6 (Venus and Jupiter apart), the marriage pada Leo.
                                               {"M6.2.1", "7.doc", signs({{kVenus, 5}, {kSouthNode, 5}}, 0, 5), {favoured, sex(1)}},
                                               {"M6.3", "7.doc", signs({{kVenus, 2}, {kMercury, 6}, {kSouthNode, 6}}, 0, 5), {sex(1), favoured}},
                                               {"M6.4.1", "7.doc", signs({{kVenus, 2}, {kSun, 3}, {kMars, 3}}), {either(signs({{kVenus, 2}, {kSun, 3}, {kMars, 3}}), signs({{kVenus, 2}, {kSun, 3}, {kMars, 4}})), favoured, sex(1), is_not(vedic(kMoon), "BL")}},
                                               {"M12", "7.doc", signs({{kVenus, 5}, {kJupiter, 5}}, 0, 5), {sex(1), is(vedic(kMoon), "BL"), is(vedic(kVenus), "BL")}},
                                               {"M16 man", "7.doc", signs({{kVenus, 2}}), {sex(1), either(signs({{kVenus, 2}}), signs({{kVenus, 3}}))}},
                                               {"M16 woman", "7.doc", signs({{kJupiter, 9}}), {sex(2), either(signs({{kJupiter, 9}}), signs({{kJupiter, 10}}))}},
                                               // M17.1.1 after M17 and M17.1: Venus "BL" in the third sign from the
                                               // arudha of house I (Aries).
                                               {"M17.1.1", "5.doc", signs({{kVenus, 3}}, 1), {favoured, is(state(kMoon), "DOB"), is(state(kVenus), "DOB"), is(vedic(kVenus), "BL"), sex(1), above(sup(kVenus), 7), above(karm(kVenus), 0), above(sup(kNeptune), 7)}},
                                               // M14.1.1.1 after M14, M14.1 (the marriage pada Gemini) and M14.1.1
                                               // (Venus in Gemini); the pair M14.1 swaps its own sentence by sex.
                                               {"M14.1.1.1", "7.doc", signs({{kVenus, 3}}, 0, 3), {is(state(kMoon), "DOB"), above(sup(kVenus), 8), above(karm(kVenus), 3), sex(1), favoured, greater(ben(kMercury), mal(kMercury))}, nullptr, true},
                                               // M19.1.1 after the men's M19 and M19.1 (by its first alternative), by
                                               // Saturn in the marriage pada.
                                               {"M19.1.1", "7.doc", signs({{kSaturn, 7}}, 0, 7), {sex(1), greater(ROW_VALUE(natal.life_score_poverty), ROW_VALUE(natal.life_score_wealth)), is(state(kVenus), "POR"), below(karm(kMoon), 0), is_not(vedic(kSaturn), "BL"), above(mal(kSaturn), 13)}},
                                               // M19.1 by its second alternative, M19.1.1 by each of its others: the
                                               // Sun (out of Aries), Mars, Rahu or Ketu in the marriage pada (Libra).
                                               {"M19.1.1, the Sun", "7.doc", signs({{kSun, 7}}, 0, 7), {sex(1), greater(ROW_VALUE(natal.life_score_poverty), ROW_VALUE(natal.life_score_wealth)), above(mal(kVenus), 5), is(state(kMoon), "POR"), is_not(vedic(kSun), "BL"), above(mal(kSun), 15)}},
                                               {"M19.1.1, the Sun in Aries", "7.doc", signs({{kSun, 7}}, 0, 7), {sex(1), greater(ROW_VALUE(natal.life_score_poverty), ROW_VALUE(natal.life_score_wealth)), is(state(kVenus), "POR"), below(karm(kMoon), 0), either(signs({{kSun, 7}}, 0, 7), signs({{kSun, 1}}, 0, 1)), above(mal(kSun), 15)}},
                                               {"M19.1.1, Mars", "7.doc", signs({{kMars, 7}}, 0, 7), {sex(1), greater(ROW_VALUE(natal.life_score_poverty), ROW_VALUE(natal.life_score_wealth)), is(state(kVenus), "POR"), below(karm(kMoon), 0), is_not(vedic(kMars), "BL"), above(mal(kMars), 13), below(ess(kMars), 0)}},
                                               {"M19.1.1, Rahu", "7.doc", signs({{kNorthNode, 7}}, 0, 7), {sex(1), greater(ROW_VALUE(natal.life_score_poverty), ROW_VALUE(natal.life_score_wealth)), is(state(kVenus), "POR"), below(karm(kMoon), 0), is_not(vedic(kNorthNode), "BL"), above(mal(kSaturn), 12)}},
                                               {"M19.1.1, Ketu", "7.doc", signs({{kSouthNode, 7}}, 0, 7), {sex(1), greater(ROW_VALUE(natal.life_score_poverty), ROW_VALUE(natal.life_score_wealth)), is(state(kVenus), "POR"), below(karm(kMoon), 0), above(mal(kSouthNode), 13)}},
                                               // M29.1 after M29: Rahu in house VII.
                                               {"M29.1", "7.doc", signs({{kNorthNode, 7}}), {sex(1), greater(marriage_troubles(), marriage()), is(state(kVenus), "DOB"), is_not(vedic(kMoon), "BL"), greater(mal(kVenus), ben(kVenus))}},
                                           });
}

// The text pairs: the man's sentence for person_sex 1, the woman's for any
// other value, the unset sex too; M21.1 alone gives its second sentence to
// person_sex 2 only.
TEST_F(JaiminiTerms, TextPairsBySex) {
    struct Pair {
        const char* row;
        const char* file;
        std::function<void(Session&)> chart;
        const char* man;
        const char* woman;
        bool unset_as_man = false;
    };
    const auto with = [](std::function<void(Session&)> chart, std::function<void(Session&)> more) {
        return [chart, more](Session& s) {
            chart(s);
            more(s);
        };
    };
    const Pair pairs[] = {
        // M1.1 after M1: the arudha of house VII six signs on from that of house I.
        {"M1.1", "8.doc", with(signs({}, 1), [](Session& s) {
             s.vedic.arudha_house7 = 6;
             s.natal.life_score_marriage = 1;
             s.aphetic_status[kSaturn] = 1;
             s.karmic_status[kSaturn] = 1;
         }),
         "Физических отношений с женой не будет вовсе или они будут незначительными.", "Физических отношений с мужем не будет вовсе или они будут незначительными."},
        {"M6.2.2", "7.doc", with(signs({{kVenus, 5}, {kSouthNode, 5}}, 0, 5), [](Session& s) {
             s.planet_state[kMoon] = "POR";
             s.planet_state[kVenus] = "POR";
         }),
         "Жена будет болеть из-за слабости крови.", "Муж будет болеть из-за слабости крови."},
        {"M11.1", "7.doc", with(signs({{kVenus, 3}}, 1), [](Session& s) {
             s.planet_state[kVenus] = "DOB";
             s.planet_state[kMoon] = "DOB";
             s.vedic_status_code[kVenus] = "BL";
         }),
         "Вы будете счастливы в обществе своей супруги.", "Вы будет счастливой в обществе своего супруга."},
        {"M13.1", "7.doc", with(signs({{kVenus, 12}}, 10), [](Session& s) {
             s.planet_state[kMoon] = "DOB";
             s.natal.supporting_sum[kVenus] = 7.5;
         }),
         "Очаровательная и добродетельная жена или много очаровательных и добродетельных жен.", "Очаровательный и добродетельный супруг."},
        {"M14.1", "7.doc", with(signs({}, 0, 3), [](Session& s) {
             s.planet_state[kMoon] = "DOB";
             s.natal.supporting_sum[kVenus] = 9;
             s.karmic_status[kVenus] = 4;
         }),
         "Будет получать сексуальное удовольствие от многих женщин (будет осчастливлен многими женами).", "Более чем один супруг."},
        {"M15", "7.doc", signs({{kVenus, 12}}, 10), "Много жён или жена, которая будет долгожителем.", " Много мужей или муж, который будет долгожителем."},
        {"M16", "7.doc", signs({{kVenus, 2}, {kJupiter, 9}}), "Будет лишен жены <только> в преклонном возрасте (в последнем периоде жизни).", "Будет лишена супруга в преклонном возрасте."},
        {"M17.1", "7.doc", with(signs({{kVenus, 3}}, 1), [](Session& s) {
             s.natal.life_score_marriage = 1;
             s.planet_state[kMoon] = "DOB";
             s.planet_state[kVenus] = "DOB";
             s.vedic_status_code[kVenus] = "BL";
         }),
         "Жена будет очаровательной, привлекательной и добродетельной.", "Муж будет красивым и добродетельным."},
        // M21.1 after M21: the Sun in house VII.
        {"M21.1", "7.doc", with(signs({{kSun, 7}}), [](Session& s) {
             s.benefic_points[kSun] = 1;
             s.benefic_points[kVenus] = 1;
         }),
         "Cупруга будет из высокопоставленной семьи, может быть гордой.", "Cупруг будет из очень высокопоставленной семьи, может быть гордым.", true},
    };
    for (const Pair& p : pairs) {
        for (int sex : {1, 2, 0}) {
            SCOPED_TRACE(std::string(p.row) + ", sex " + std::to_string(sex));
            const Row r{p.row, p.file, p.chart, {{[sex](Session& s, bool) { s.person_sex = sex; }}}};
            const std::vector<std::string> got = written(jaimini_marriage_reading, r, 0, true);
            const bool as_man = sex == 1 || (sex == 0 && p.unset_as_man);
            EXPECT_EQ(std::count(got.begin(), got.end(), p.man), as_man ? 1 : 0);
            EXPECT_EQ(std::count(got.begin(), got.end(), p.woman), as_man ? 0 : 1);
        }
    }
}

}  // namespace
