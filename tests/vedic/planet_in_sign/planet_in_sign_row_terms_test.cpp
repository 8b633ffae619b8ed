// The bodies in their sidereal signs: each term of a row on both sides of its
// bound (row_terms.h), the sign that selects the row's case set around it.
#include <gtest/gtest.h>

#include "core/chart_state.h"
#include "profession/profession_state.h"
#include "vedic/row_terms.h"
#include "vedic/planet_in_sign/planet_in_sign.h"

namespace {

using namespace row_terms;

// The case of a body's sign, and a ruler of a natal cusp.
auto jupiter_in(int sign) {
    // The returned lambda keeps its own copy of the sign, because it is stored in a row and called
    // after jupiter_in has returned; a capture by reference would dangle by then. Signs count from
    // 1, Aries, so 4 is Cancer and 10 is Capricorn.
    return [sign](Session& s) { s.natal.sidereal_sign_jupiter = sign; };
}
// Besides placing Mars for his own rows, this serves Ke15, where two calls of it, for signs 6 and
// 7, are the two sides of one term.
auto mars_in(int sign) {
    return [sign](Session& s) { s.natal.sidereal_sign_mars = sign; };
}

auto mercury_in(int sign) {
    return [sign](Session& s) { s.natal.sidereal_sign_mercury = sign; };
}
// The Moon's rows only with a birth time that places the Moon for certain.
auto moon_in(int sign) {
    // Only the sign and the accuracy are set; the Moon's longitude stays as the session has it. A
    // row tested through this setup must therefore not depend on the degree.
    return [sign](Session& s) {
        s.natal.sidereal_sign_moon = sign;
        s.chart_state[kBirthTimeAccuracy] = 0;
    };
}

// One reading serves both nodes, but this setup and ketu_in each place one of them and leave the
// other's sign as it was in the session.
auto rahu_in(int sign) {
    return [sign](Session& s) { s.natal.sidereal_sign_rahu = sign; };
}
auto ketu_in(int sign) {
    return [sign](Session& s) { s.natal.sidereal_sign_ketu = sign; };
}
auto saturn_in(int sign) {
    return [sign](Session& s) { s.natal.sidereal_sign_saturn = sign; };
}

auto sun_in(int sign) {
    return [sign](Session& s) { s.natal.sidereal_sign_sun = sign; };
}
// No cusp ruler is set here. A Venus row that also reads the ruler of a cusp needs the setup
// venus_with_rulers of the Venus test, or the terms on that ruler would have no known body to act
// on.
auto venus_in(int sign) {
    return [sign](Session& s) { s.natal.sidereal_sign_venus = sign; };
}

// Adds nothing to RowTermsTest; it gives these tests a suite name of their own.
class PlanetInSignTerms : public RowTermsTest {};

TEST_F(PlanetInSignTerms, Jupiter) {
    // A row gives its label, the place where its sentence is looked for (a report file, or "prof"
    // for the profession text), the setup and the terms. The setup is what must hold around the
    // row without being tested; the terms are the gates that are tested. A gate added to a row in
    // the reading needs a term here, or a value in the setup, or the row can no longer be opened.
    expect_terms(vedic_jupiter_in_sign_reading, {
                                                    // Ju1 by its second alternative: Mercury strong, the mutable cross heavy.
                                                    {"Ju1", "prof", jupiter_in(1), {above(aph(kMercury), 85), above(ROW_VALUE(natal.cross_mutable_weight), 7), below(ROW_VALUE(natal.element_air_weight), 4), below(ROW_VALUE(natal.cross_fixed_weight), 4)}},
                                                    {"Ju2", "10.doc", jupiter_in(1), {anareta_not(kSaturn), anareta_not(kJupiter), above(aph(kJupiter), 80), above(ben(kJupiter), 17), is(vedic(kMars), "BL")}},
                                                    {"Ju8", "3.doc", jupiter_in(3), {above(aph(kUranus), 45), above(sup(kMercury), 6), above(aph(kMercury), 70), is(state(kMercury), "DOB"), above(aph(kJupiter), 55), above(karm(kUranus), 4)}},
                                                    {"Ju9", "4.doc", jupiter_in(4), {anareta_not(kSaturn), anareta_not(kJupiter), above(sup(kJupiter), 6), above(aph(kJupiter), 55), is(state(kVenus), "DOB"), above(aph(kSun), 80), above(sup(kSun), 5)}},
                                                    {"Ju13", "5.doc", jupiter_in(10), {above(ROW_VALUE(natal.life_score_children), 50), below(ROW_VALUE(natal.life_score_children_troubles), 70), above(mal(kJupiter), 18)}},
                                                    // The ruler of cusp VI is Mars.
                                                    {"Ju14", "6.doc", [](Session& s) {
                                                         s.natal.sidereal_sign_jupiter = 11;
                                                         // The reading finds this ruler through the field, so
                                                         // the terms on kMars stand for the ruler of VI. Mars
                                                         // is none of the bodies that Ju14 tests in their own
                                                         // right, the Moon, Jupiter and Saturn; naming one of
                                                         // those would make two terms move the same value.
                                                         s.natal.natal_cusp_ruler[6] = kMars;
                                                     },
                                                     {below(karm(kMoon), -4), below(karm(kMars), -5), above(mal(kJupiter), 19), above(mal(kSaturn), 18), below(karm(kJupiter), -4), above(aff(kMars), 13)}},
                                                });
}

TEST_F(PlanetInSignTerms, Mars) {
    // Jupiter in the sign of the first Vedic house (Aries) and the Sun "BL".
    const auto royal = [](Session& s) {
        s.natal.sidereal_sign_mars = 9;
        // Jupiter's sign and the sign of the first house are both 1, so they match. Ma15 tests the
        // match itself: its last term puts Jupiter in 1, where it holds, or in 2, where it is
        // broken while the house stays at 1.
        s.natal.sidereal_sign_jupiter = 1;
        s.vedic.vedic_house_sign[1] = 1;
        // Ma15 lists this code among its terms too and so tries it both ways. Ma17 does not list
        // it, and there the value comes from this setup alone.
        s.vedic_status_code[kSun] = "BL";
    };
    // Ma10, the gate of the rows of Libra.
    const std::vector<Term> ma10 = {above(aph(kMars), 50), above(sup(kJupiter), 6), above(aph(kVenus), 99),
                                    above(karm(kMars), 2.5)};
    // Ma13 is reached only through the gate of Ma10, so it takes a copy of those four terms and
    // adds five of its own. Each of the nine can then shut the row. A change to the gate of Libra
    // belongs in ma10, from where it reaches Ma13 as well.
    std::vector<Term> ma13 = ma10;
    // A loop over a braced list compiles only if the elements have one type, so a builder used
    // here has to return a Term like the others.
    for (Term t : {below(karm(kMoon), 2), above(aff(kMoon), 8), above(aff(kMars), 3.5), below(karm(kVenus), 1),
                   is(state(kMoon), "POR")})
        ma13.push_back(t);
    // Ma15 and Ma17 share the setup but differ in place and in strength: Ma15 goes to 1.doc with
    // aph(kJupiter) above 65, Ma17 to 0.doc with the same value above 75. At 70 the first bound is
    // passed and the second is not, so the two bounds cannot be merged into one.
    expect_terms(vedic_mars_in_sign_reading, {
                                                 {"Ma1", "3.doc", mars_in(2), {above(sup(kMercury), 7), above(aff(kMars), 6), above(aph(kSaturn), 75), above(aph(kPluto), 70)}},
                                                 {"Ma3", "2.doc", mars_in(2), {greater(ROW_VALUE(natal.life_score_wealth), ROW_VALUE(natal.life_score_poverty)), greater(karm(15), karm(14)), above(aph(kSaturn), 75), above(aff(kPluto), 8), above(aff(kJupiter), 8), above(aph(kJupiter), 65)}},
                                                 {"Ma7", "10.doc", mars_in(6), {anareta_not(kSaturn), anareta_not(kMercury), above(karm(kMercury), 4), above(sup(kMercury), 7), above(aph(kSaturn), 80)}},
                                                 {"Ma13", "7.doc", mars_in(7), ma13},
                                                 {"Ma15", "1.doc", royal, {is(state(kSaturn), "DOB"), is(state(kSun), "DOB"), is(state(kMoon), "DOB"), above(aph(kJupiter), 65), is(state(kJupiter), "DOB"), is(vedic(kSun), "BL"), either([](Session& s) { s.natal.sidereal_sign_jupiter = 1; }, [](Session& s) { s.natal.sidereal_sign_jupiter = 2; })}},
                                                 {"Ma17", "0.doc", royal, {above(karm(kJupiter), 9), is(vedic(kJupiter), "BL"), above(sup(kJupiter), 9), above(aph(kUranus), 70), above(karm(kNeptune), 5), above(aph(kJupiter), 75)}},
                                             });
}

TEST_F(PlanetInSignTerms, Mercury) {
    // anareta_planet names one body at a time, so the three anareta_not terms of Me7 share one
    // field: they hold together when it names none of Jupiter, Mercury and Saturn, and each is
    // broken by naming its own planet. Me22 and Me24 are both of sign 10 and overlap:
    // aph(kJupiter) below 71 and above 65 are both met from 66 to 70. They go to different files,
    // 1.doc and 9.doc, so the line of one is not taken for the line of the other.
    expect_terms(vedic_mercury_in_sign_reading, {
                                                    {"Me1", "9.doc", mercury_in(1), {below(karm(kMercury), 0), above(mal(kSaturn), 16), is_not(vedic(kJupiter), "BL"), greater(aph(kSaturn), aph(kJupiter)), greater(ROW_VALUE(natal.element_earth_weight), ROW_VALUE(natal.element_fire_weight))}},
                                                    {"Me3", "2.doc", mercury_in(2), {above(sup(kJupiter), 8), above(aph(kMars), 45), above(ben(kVenus), 20), above(ben(kJupiter), 12), above(karm(kSaturn), 5)}},
                                                    {"Me7", "10.doc", mercury_in(3), {anareta_not(kJupiter), anareta_not(kMercury), anareta_not(kSaturn), above(aph(kSaturn), 55), above(sup(kVenus), 8), above(aph(kJupiter), 55)}},
                                                    {"Me14", "9.doc", mercury_in(8), {above(aph(kNeptune), 50), above(aph(kUranus), 55), above(aph(kMercury), 99), above(karm(kChiron), 3)}},
                                                    {"Me16", "1.doc", mercury_in(8), {is(state(kSaturn), "POR"), above(aff(kMars), 9), above(aff(kPluto), 8), above(mal(kSaturn), 9), above(mal(kMars), 9)}},
                                                    {"Me22", "1.doc", mercury_in(10), {below(aph(kJupiter), 71), below(karm(kMercury), 0), above(mal(kMercury), 14), is_not(vedic(kMercury), "BL")}},
                                                    {"Me24", "9.doc", mercury_in(10), {anareta_not(kMercury), anareta_not(kJupiter), above(aph(kNeptune), 65), above(sup(kNeptune), 6), above(aph(kJupiter), 65), above(aph(kUranus), 50)}},
                                                });
}

TEST_F(PlanetInSignTerms, Moon) {
    // Rows of one sign can open in the same reading. Mo8 and Mo9 both belong to sign 1:
    // aph(kMercury) at 80 passes the bound of 75 in Mo8 but not the 90 in Mo9, while 91 passes
    // both. Mo66 and Mo67 even share 1.doc as well as sign 9, so there the file alone does not
    // tell which of them wrote. In Mo9 the lord of IX is the Moon on the side that holds and the
    // Sun on the side that fails.
    expect_terms(vedic_moon_in_sign_reading, {
                                                 {"Mo8", "3.doc", moon_in(1), {above(aph(kMercury), 75), above(sup(kMercury), 6)}},
                                                 // Mo9 by its first alternative: the lord of IX is the Moon.
                                                 {"Mo9", "9.doc", moon_in(1), {above(aph(kMercury), 90), above(aph(kJupiter), 70), above(karm(kMoon), 3), is(vedic(kJupiter), "BL"), either([](Session& s) { s.natal.vedic_house_lord[9] = kMoon; }, [](Session& s) { s.natal.vedic_house_lord[9] = kSun; })}},
                                                 // Mo21 after Mo20 by its second alternative.
                                                 {"Mo21", "10.doc", moon_in(2), {above(aph(kMercury), 85), is(state(kMercury), "DOB"), above(karm(kSun), 1), above(karm(kMoon), 3), is(state(kPluto), "DOB"), below(aff(kUranus), 7)}},
                                                 {"Mo44", "4.doc", moon_in(5), {above(aph(kSaturn), 75), above(aph(kJupiter), 75), is(state(kJupiter), "DOB"), above(aph(kMoon), 50), is(vedic(kMoon), "BL")}},
                                                 {"Mo52", "1.doc", moon_in(6), {above(karm(kJupiter), 5), above(aph(kJupiter), 65)}},
                                                 {"Mo66", "1.doc", moon_in(9), {below(karm(kVenus), -3), above(aph(kVenus), 90), above(aph(kSaturn), 84)}},
                                                 {"Mo67", "1.doc", moon_in(9), {above(karm(kMercury), 0), above(aph(kMars), 55), above(aph(kMercury), 99)}},
                                                 {"Mo70", "9.doc", moon_in(9), {above(aph(kNeptune), 50), is(state(kJupiter), "DOB"), above(aph(kUranus), 75)}},
                                                 {"Mo72", "9.doc", moon_in(11), {greater(aph(kSaturn), aph(kNeptune), 60), above(karm(kJupiter), 4), above(aph(kJupiter), 55), above(aph(kUranus), 55), above(aph(kMercury), 85)}},
                                             });
}

TEST_F(PlanetInSignTerms, RahuAndKetu) {
    // Two terms of Ke11 act on karm(kMars) and cannot be met together, as no number is both below
    // 4.5 and above 5.5. They are the two ways out of a closed range: 4 or 6 opens the row, while
    // 4.5, 5 and 5.5 shut it. In Ra11, greater compares two values of the session instead of one
    // value with a fixed bound, and a tie counts as failing: yang 4 against yin 4 is silent, 4.5
    // against 4 is not.
    expect_terms(vedic_node_in_sign_reading, {
                                                 {"Ra2", "1.doc", rahu_in(2), {is(state(kMercury), "DOB"), above(aph(kSaturn), 75), above(karm(kVenus), 1), above(karm(kSaturn), 2), above(ben(kMercury), 8)}},
                                                 {"Ra5", "4.doc", rahu_in(4), {above(aph(kMoon), 80), above(aph(kJupiter), 80), above(aff(kMoon), 8), above(karm(kNorthNode), 2)}},
                                                 // The lord of VIII is Mars.
                                                 {"Ra6", "10.doc", [](Session& s) {
                                                      s.natal.sidereal_sign_rahu = 7;
                                                      // The term ben(kMars) of Ra6 stands for the points
                                                      // of this lord. No other term of the row names Mars,
                                                      // so moving that value tests the lord's gate and
                                                      // nothing else.
                                                      s.natal.vedic_house_lord[8] = kMars;
                                                  },
                                                  {above(karm(kSaturn), 6), above(aph(kPluto), 48), above(karm(kMoon), 5), above(sup(kPluto), 6.5), above(karm(kJupiter), 0), is(state(kMoon), "DOB"), above(ben(kMars), 5)}},
                                                 {"Ra11", "1.doc", rahu_in(8), {greater(ROW_VALUE(natal.harmonic_yang_total), ROW_VALUE(natal.harmonic_yin_total)), sex(1), above(aff(kMars), 15), above(aff(kPluto), 13), alcocoden_not(kMars)}},
                                                 {"Ke4", "1.doc", ketu_in(2), {above(aff(kPluto), 6), above(aph(kVenus), 80), above(karm(kMoon), 1)}},
                                                 {"Ke9", "1.doc", ketu_in(3), {is(state(kVenus), "DOB"), above(karm(kMoon), 0), above(karm(kMercury), 0), is(vedic(kVenus), "BL")}},
                                                 // Ke11 with Mars's karma outside 4.5..5.5, and inside it at both ends.
                                                 {"Ke11", "1.doc", ketu_in(5), {above(aff(kMercury), 5.5), above(aph(kMercury), 99), above(aff(kMars), 5), above(aff(kMoon), 13), below(karm(kMars), 4.5), above(karm(kMars), 5.5)}},
                                                 {"Ke15", "5.doc", ketu_in(7), {either(mars_in(6), mars_in(7)), above(aph(kMercury), 85), above(aph(kMars), 70), above(aph(kVenus), 99), above(sup(kVenus), 6), above(sup(kUranus), 5), below(karm(kVenus), 1)}},
                                                 {"Ke21", "11.doc", ketu_in(10), {above(karm(kUranus), 3), anareta_not(kUranus), above(aph(kUranus), 65)}},
                                             });
}

// Sa1 and Sa17 can be opened in more than one way, and the terms cover only the alternative named
// beside the row. The other one must stay shut in the setup: if it were open, the sentence would
// still be written after a term was broken, and the failing side would prove nothing.
TEST_F(PlanetInSignTerms, Saturn) {
    // Sa12 has two rows because its wealth is bounded on both sides, above 60 and below 80: 70
    // passes, 60 and 80 do not. The first row tries the lower bound and the second the upper one,
    // so that a single row does not carry two terms that set the same score.
    expect_terms(vedic_saturn_in_sign_reading, {
                                                   // Sa1 by its second alternative.
                                                   {"Sa1", "3.doc", saturn_in(3), {above(karm(kMercury), 3), above(aph(kMercury), 70), is(vedic(kMercury), "BL"), is(vedic(kSaturn), "BL")}},
                                                   {"Sa2", "1.doc", saturn_in(3), {above(karm(kSaturn), 0), above(mal(kSaturn), 13), above(aff(kPluto), 9)}},
                                                   {"Sa4", "9.doc", saturn_in(5), {is(vedic(kJupiter), "BL"), above(karm(kSaturn), 7), above(aph(kJupiter), 60), above(aph(kNeptune), 50), above(ben(kJupiter), 20)}},
                                                   {"Sa11", "10.doc", saturn_in(9), {above(sup(kJupiter), 4.5), above(aph(kSaturn), 85), above(aph(kJupiter), 55), above(karm(kPluto), 3), above(ben(kJupiter), 11), above(karm(kJupiter), 6)}},
                                                   {"Sa12", "2.doc", saturn_in(9), {above(ROW_VALUE(natal.life_score_wealth), 60), is_not(vedic(kVenus), "BL"), is(state(kVenus), "POR"), above(aph(kJupiter), 60), above(karm(kSaturn), 0), anareta_not(kSaturn)}},
                                                   {"Sa12, wealth below 80", "2.doc", saturn_in(9), {below(ROW_VALUE(natal.life_score_wealth), 80), is(state(kVenus), "POR"), above(aph(kJupiter), 60), above(karm(kSaturn), 0)}},
                                                   {"Sa14", "5.doc", saturn_in(10), {above(aph(kVenus), 90), above(ROW_VALUE(natal.fame_score), 0), above(karm(kNeptune), 4), above(sup(kNeptune), 6), above(karm(kVenus), 4)}},
                                                   // Sa17 by its first alternative.
                                                   {"Sa17", "9.doc", saturn_in(11), {above(aph(kUranus), 54), above(aph(kNeptune), 55), above(karm(kChiron), 3), above(aph(kMercury), 90)}},
                                               });
}

TEST_F(PlanetInSignTerms, Sun) {
    // S55 is the gate in front of S57, as Ma10 is in front of Ma13: its three terms must hold
    // before the six added below are looked at, so S57 is tested on nine.
    const std::vector<Term> s55 = {above(aph(kSun), 70), below(karm(kSaturn), 3), above(aph(kProserpina), 24)};
    std::vector<Term> s57 = s55;
    for (Term t : {above(aff(kMars), 7.5), above(mal(kMercury), 13), above(aff(kChiron), 11), below(karm(kJupiter), -4),
                   above(mal(kSaturn), 5.5), above(mal(kJupiter), 9)})
        s57.push_back(t);
    // The bounds on negative karma work downwards: S18 asks karm(kMoon) below -4, so -4 itself
    // shuts the row and -5 opens it. S5, S8 and S34 also compare one body with another. In S34
    // aph(kSaturn) must exceed aph(kMoon), whatever their height, so raising the Moon can shut the
    // row with Saturn unchanged.
    expect_terms(vedic_sun_in_sign_reading, {
                                                {"S5", "9.doc", sun_in(2), {above(sup(kMercury), 6), above(aph(kMercury), 80), above(aph(kJupiter), 60), above(karm(kSaturn), 4), is(state(kMars), "DOB"), greater(aph(kMoon), aph(kMars)), above(karm(kNeptune), 2), above(karm(kMercury), 3)}},
                                                {"S8", "1.doc", sun_in(3), {anareta_not(kMercury), above(aph(kJupiter), 55), above(aph(kSun), 99), greater(karm(kJupiter), karm(kSaturn)), above(sup(kJupiter), 6)}},
                                                {"S18", "1.doc", sun_in(4), {above(aph(kMoon), 85), above(mal(kMoon), 20), below(karm(kMoon), -4), above(aff(kPluto), 5), below(karm(kPluto), -2), above(mal(kSun), 4)}},
                                                {"S34", "1.doc", sun_in(8), {above(aph(kPluto), 65), above(aph(kMars), 75), is(state(kSaturn), "DOB"), greater(aph(kSaturn), aph(kMoon)), above(karm(kMars), 0), above(ben(kMars), 9)}},
                                                {"S40", "11.doc", sun_in(8), {above(aph(kUranus), 60), above(karm(kChiron), 3), above(aph(kMercury), 90)}},
                                                {"S54", "10.doc", sun_in(10), {is(state(kMercury), "DOB"), above(aph(kJupiter), 65), above(sup(kJupiter), 7), is(state(kSaturn), "DOB")}},
                                                {"S57", "1.doc", sun_in(10), s57},
                                                {"S67", "6.doc", sun_in(12), {above(aff(kMercury), 9), greater(aph(kJupiter), aph(kSaturn))}},
                                            });
}

TEST_F(PlanetInSignTerms, Venus) {
    // The rulers of cusps V and XI are Mars.
    const auto venus_with_rulers = [](int sign) {
        return [sign](Session& s) {
            s.natal.sidereal_sign_venus = sign;
            // One setup serves Ve3 and Ve15, whose terms on kMars stand for a cusp ruler. Mars is
            // neither Venus, Neptune nor Jupiter, the other bodies of those rows, so his values
            // can be moved without touching theirs. Ve15 also tests natal_cusp_classic_ruler[11];
            // that is a separate field, and changing it leaves the ruler set here in place.
            s.natal.natal_cusp_ruler[5] = kMars;
            s.natal.natal_cusp_ruler[11] = kMars;
        };
    };
    // In either, the first function sets the state in which the term holds and the second the one
    // in which it fails. Here the alcocoden passes from the Sun to the Moon, and Ve9 must fall
    // silent.
    const auto alcocoden_sun = either([](Session& s) { s.natal.alcocoden_planet = kSun; },
                                      [](Session& s) { s.natal.alcocoden_planet = kMoon; });
    // Ve24, Ve26 and Ve27 share sign 10 but are looked for in 7.doc, 2.doc and 9.doc, so one of
    // them opening does not hide another that stays shut. Ve26 compares two values of the same
    // planet: Saturn's mal must exceed his ben, and equal values do not open it. Ve7 is written
    // only after Ve5, so the gates of Ve5 have to hold along with its own.
    expect_terms(vedic_venus_in_sign_reading, {
                                                  {"Ve3", "5.doc", venus_with_rulers(3), {above(aph(kNeptune), 50), above(sup(kMars), 3.5), above(karm(kMars), 3), above(aph(kVenus), 95), above(karm(kVenus), 3)}},
                                                  // Ve7 after Ve5.
                                                  {"Ve7", "5.doc", venus_in(4), {above(ROW_VALUE(natal.phenomenal_aspects_minus[kVenus]), 1), alcocoden_not(kVenus), alcocoden_not(kMoon), is_not(vedic(kMoon), "BL"), below(aph(kMars), 45), above(aph(kMoon), 75)}},
                                                  // Ve9 by its second alternative.
                                                  {"Ve9", "5.doc", venus_in(5), {anareta_not(kVenus), anareta_not(kSaturn), above(ben(kVenus), 12), above(aph(kVenus), 130), alcocoden_sun, above(aph(kSun), 80)}},
                                                  {"Ve15", "11.doc", venus_with_rulers(7), {either([](Session& s) { s.natal.natal_cusp_classic_ruler[11] = kJupiter; }, [](Session& s) { s.natal.natal_cusp_classic_ruler[11] = kSaturn; }), above(aph(kJupiter), 70), above(ben(kJupiter), 13), anareta_not(kJupiter), anareta_not(kSaturn), above(sup(kMars), 4), above(ess(kJupiter), 8)}},
                                                  {"Ve18", "5.doc", venus_in(8), {above(ROW_VALUE(profession.category_counters[category_counter_creative]), 0), anareta_not(kVenus), anareta_not(kNeptune), above(aph(kVenus), 99), above(karm(kVenus), 2), above(aph(kNeptune), 70), above(sup(kVenus), 8)}},
                                                  {"Ve24", "7.doc", venus_in(10), {sex(2), above(aph(kSaturn), 80), above(aff(kPluto), 2), above(aph(kVenus), 90)}},
                                                  {"Ve26", "2.doc", venus_in(10), {above(aff(kMars), 8), is(state(kMars), "POR"), above(mal(kMars), 9), greater(mal(kSaturn), ben(kSaturn))}},
                                                  {"Ve27", "9.doc", venus_in(10), {above(aph(kMercury), 99), is(state(kSun), "DOB"), above(karm(kJupiter), 7), above(aph(kJupiter), 80), above(aph(kNeptune), 45)}},
                                              });
}

// The rows written for one sex only, with the sex on both sides.
TEST_F(PlanetInSignTerms, RowsForOneSex) {
    // Both rows write to 1.doc. With the sex turned to 2 and aph(kNeptune) above 65, the bound of
    // 60 in Sa20 is passed as well, so the file would get a line from Sa20 just where Sa19 is
    // expected to be silent.
    expect_terms(vedic_saturn_in_sign_reading, {
                                                   // Sa19 and Sa20 after Sa18; the other sex opens the other row, so the
                                                   // failing side is an unset sex.
                                                   {"Sa19", "1.doc", saturn_in(11), {above(aph(kUranus), 65), sex_not_unset(1), above(sup(kVenus), 8), above(aph(kNeptune), 65)}},
                                                   {"Sa20", "1.doc", saturn_in(11), {above(aph(kUranus), 65), sex_not_unset(2), above(aph(kNeptune), 60)}},
                                               });
    // The holding side here is Mars and the failing side the Sun; Mercury, the other significator
    // that opens the row, is not tried by this table. When the significators of the row change,
    // both sides of this term have to be looked at again.
    expect_terms(vedic_mars_in_sign_reading, {
                                                 // Ma23 for a man whose significator is Mars, or Mercury.
                                                 {"Ma23", "prof", mars_in(10), {sex(1), either([](Session& s) { s.profession.profession_significator = kMars; }, [](Session& s) { s.profession.profession_significator = kSun; }), above(aph(kSaturn), 90), above(sup(kSaturn), 7), above(aph(kMars), 90), anareta_not(kSaturn), anareta_not(kMercury), above(aph(kMercury), 85), above(karm(kMercury), 2), above(sup(kMercury), 8)}},
                                             });
    // S34 and S40 are also rows of the Sun in sign 8, but they are looked for in 1.doc and 11.doc,
    // so neither stands in the way of S37 in 8.doc.
    expect_terms(vedic_sun_in_sign_reading, {
                                                {"S37", "8.doc", sun_in(8), {sex(1), anareta_not(kMars), above(ben(kMars), 11), above(aph(kMars), 85)}},
                                            });
}

}  // namespace
