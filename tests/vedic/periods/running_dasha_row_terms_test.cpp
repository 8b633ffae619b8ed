// The running dasha's rules: each term of a row on both sides of its bound
// (row_terms.h), the lords in force and the sign of the lord of XII, which
// choose the blocks, set around it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "vedic/row_terms.h"
#include "vedic/periods/running_dasha.h"

namespace {

using namespace row_terms;

Ref age() { return ROW_VALUE(forecast.person_age_years); }
Ref SAP(int p) {
    return [p](Session& s) -> double& { return s.forecast.solar_aphetic_status[p]; };
}

// A natal chart of a person aged 30, Aries rising, each body alone in a sign of
// its own (the Sun Aries, the Moon Taurus, Mercury Gemini, Venus Cancer, Mars
// Leo, Jupiter Virgo, Saturn Libra, Rahu Scorpio, Ketu Sagittarius) less the
// bodies moved ({body, sign}), and the maha and antar lords in force. The lord
// of XII, Jupiter, chooses block B by its house.
std::function<void(Session&)> dasha(int maha, int antar, std::initializer_list<std::pair<int, int>> moved = {}) {
    const std::vector<std::pair<int, int>> moves(moved);
    return [maha, antar, moves](Session& s) {
        static constexpr int kRulers[14] = {0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6, 0};
        for (int i = 0; i < 14; ++i) s.natal.classical_sign_ruler[i] = kRulers[i];
        s.forecast.person_age_years = 30;
        int signs[14] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 8, 9};
        for (auto [p, sign] : moves) signs[p] = sign;
        NatalState& n = s.natal;
        double* field[14] = {nullptr, &n.sidereal_sign_sun, &n.sidereal_sign_moon, &n.sidereal_sign_mercury,
                             &n.sidereal_sign_venus, &n.sidereal_sign_mars, &n.sidereal_sign_jupiter,
                             &n.sidereal_sign_saturn, nullptr, nullptr, nullptr, nullptr, &n.sidereal_sign_rahu,
                             &n.sidereal_sign_ketu};
        for (int p : {1, 2, 3, 4, 5, 6, 7, 12, 13}) {
            s.sidereal_longitudes[p] = (signs[p] - 1) * 30 + 15;
            *field[p] = signs[p];
        }
        s.sidereal_longitudes[0] = 5;
        for (int h = 1; h <= 12; ++h) {
            s.vedic.vedic_house_sign[h] = h;
            const double lord = kRulers[h];
            s.natal.vedic_house_lord[h] = lord;
            s.vedic.vedic_lord_sign[h] = static_cast<int>(s.sidereal_longitudes[static_cast<int>(lord)] / 30) + 1;
        }
        s.vedic.forecast_maha_lord = maha;
        s.vedic.forecast_antar_lord = antar;
    };
}
Ref illness() { return ROW_VALUE(natal.illness_score); }
Ref health() { return ROW_VALUE(natal.health_score); }

class RunningDashaTerms : public RowTermsTest {};

TEST_F(RunningDashaTerms, GeneralRulesAndHouseBlocks) {
    expect_terms(dasa, {
                           // M3: the lord of VII (Venus) and Venus itself in Virgo, house VI.
                           {"M3", "7.doc", dasha(kNorthNode, kNorthNode, {{kVenus, 6}}), {above(age(), 17), below(age(), 57)}},
                           // M5: the marriage pada Leo (house V), so that house XI from it is IV,
                           // where the Moon stands; the solar ruler of X Uranus, the natal one Neptune.
                           {"M5", "7.doc", [](Session& s) {
                                dasha(kNorthNode, kNorthNode, {{kMoon, 4}})(s);
                                s.vedic.arudha_house12 = 5;
                                s.forecast.solar_cusp_ruler[10] = kUranus;
                                s.natal.natal_cusp_ruler[10] = kNeptune;
                            },
                            {sex(1), above(TA(kUranus), 9), below(SK(kNeptune), -3)}},
                           // Block A for Mars, the lord of I and VIII: A0c after A0a.
                           {"A0c", "6.doc", dasha(kMars, kMars), {greater(ben(kSun), mal(kSun)), above(karm(kSaturn), 0), above(karm(kMoon), 0), below(TA(kMoon), 3), greater(TU(kSaturn), TA(kMercury)), above(SK(kSaturn), 0), above(SK(kMoon), 0), below(TA(kSaturn), 4)}},
                           // Block A for Venus, the lord of II and VII.
                           {"A2c", "6.doc", dasha(kVenus, kVenus), {below(SK(kMoon), -2), above(mal(kVenus), 9), above(mal(kMars), 13), greater(illness(), health()), above(mal(kJupiter), 5), above(TA(kSaturn), 18)}},
                           // Block A for the Sun, the lord of V: A5a after the gate A5 (the support
                           // above the affliction in the solar and the transit charts, the Sun's
                           // points benefic).
                           {"A5a", "1.doc", dasha(kSun, kSun), {greater(ROW_VALUE(forecast.solar_to_natal_support_total), ROW_VALUE(forecast.solar_to_natal_affliction_total)), greater(ROW_VALUE(forecast.transit_to_natal_support_total), ROW_VALUE(forecast.transit_to_natal_affliction_total)), greater(ben(kSun), mal(kSun)), above(TU(kJupiter), 9), is(TS(kPluto), "DOB")}},
                           // A5b after A5: it does not weigh the Sun's points again, so the gate's
                           // own comparison decides.
                           {"A5b", "9.doc", dasha(kSun, kSun), {greater(ROW_VALUE(forecast.solar_to_natal_support_total), ROW_VALUE(forecast.solar_to_natal_affliction_total)), greater(ROW_VALUE(forecast.transit_to_natal_support_total), ROW_VALUE(forecast.transit_to_natal_affliction_total)), greater(ben(kSun), mal(kSun)), greater(ROW_VALUE(natal.life_score_wealth), ROW_VALUE(natal.life_score_poverty)), above(TU(kJupiter), 8)}},
                           // Block A for Jupiter, the lord of IX and XII, Jupiter the anareta.
                           {"A12", "1.doc", dasha(kJupiter, kJupiter), {either([](Session& s) { s.natal.anareta_planet = kJupiter; }, [](Session& s) { s.natal.anareta_planet = kMoon; }), below(karm(kJupiter), -4), greater(TA(kMoon), TU(kJupiter)), greater(mal(kJupiter), ben(kJupiter)), above(TA(kSaturn), 19)}},
                           // Block B of house IV: Jupiter, the lord of XII, in Cancer.
                           {"B4", "1.doc", dasha(kNorthNode, kNorthNode, {{kJupiter, 4}}), {above(TA(kSun), 25), above(TA(kSaturn), 9), greater(illness(), health()), above(TT(kSun), 5), above(aff(kSun), 9)}},
                           // Block B of house V: B5a after B5 (the points of Mars, house V's number).
                           {"B5a", "1.doc", dasha(kNorthNode, kNorthNode, {{kJupiter, 5}}), {above(ben(kJupiter), 9), greater(ROW_VALUE(forecast.solar_to_natal_support_total), ROW_VALUE(forecast.solar_to_natal_affliction_total)), greater(ROW_VALUE(forecast.transit_to_natal_support_total), ROW_VALUE(forecast.transit_to_natal_affliction_total)), greater(ben(kMars), mal(kMars)), greater(TU(kJupiter), TA(kSaturn))}},
                           {"B11", "6.doc", dasha(kNorthNode, kNorthNode, {{kJupiter, 11}}), {below(SK(kSaturn), 0), is(TS(kSaturn), "POR"), above(TA(kJupiter), 16), above(TT(kJupiter), 6)}},
                       });
}

TEST_F(RunningDashaTerms, PeriodBlocks) {
    expect_terms(running_dasha_period_block, {
                                                 // SU3a after SU3 (the Sun's period) by its first alternative.
                                                 {"SU3a", "1.doc", dasha(kSun, kNorthNode), {above(ben(kSun), 8), below(mal(kSun), 4), above(ROW_VALUE(natal.fame_score), 0), above(age(), 19), below(age(), 40), greater(ROW_VALUE(natal.life_score_children), ROW_VALUE(natal.life_score_children_troubles)), above(aph(kJupiter), 75), above(karm(kSun), 6), above(SK(kJupiter), 5), greater(TU(kJupiter), TA(kSaturn)), is(SPS(kSun), "DOB")}},
                                                 // SU3a by its second alternative.
                                                 {"SU3a, second", "1.doc", dasha(kSun, kNorthNode), {above(ben(kSun), 8), below(mal(kSun), 4), above(ROW_VALUE(natal.fame_score), 0), above(age(), 19), below(age(), 40), greater(ROW_VALUE(natal.life_score_children), ROW_VALUE(natal.life_score_children_troubles)), above(aph(kJupiter), 75), above(karm(kSun), 6), below(TA(kSaturn), 2), above(SAP(kSun), 99), above(ROW_VALUE(forecast.solar_support_sum[kVenus]), 1), above(SAP(kVenus), 65), above(aph(kSun), 99)}},
                                                 // SU-K in Ketu's antar of the Sun's period: the rulers of natal cusps V
                                                 // and VIII Neptune and Uranus.
                                                 {"SU-K", "6.doc", [](Session& s) {
                                                      dasha(kSun, kSouthNode)(s);
                                                      s.natal.natal_cusp_ruler[5] = kNeptune;
                                                      s.natal.natal_cusp_ruler[8] = kUranus;
                                                  },
                                                  {above(aff(kSun), 4), is(state(kSouthNode), "POR"), above(mal(kMars), 13), above(mal(kSaturn), 15), is(TS(kMoon), "POR"), above(ROW_VALUE(natal.phenomenal_aspects_minus[kSaturn]), 1), above(ROW_VALUE(natal.phenomenal_aspects_minus[kMoon]), 0.8), above(SAF(kMars), 2), either([](Session& s) { s.forecast.solar_to_natal_affliction_sum[kNeptune] = 4.005; }, [](Session& s) { s.forecast.solar_to_natal_affliction_sum[kNeptune] = 4; }), above(TT(kSaturn), 1.9), above(TA(kUranus), 1.8), above(TT(kMars), 0), above(TA(kPluto), 3)}},
                                                 // MA-M3 in Mars's own antar, with Mars in house VII (Aries rising).
                                                 {"MA-M3", "7.doc", dasha(kMars, kMars, {{kMars, 7}}), {either(dasha(kMars, kMars, {{kMars, 7}}), dasha(kMars, kMars, {{kMars, 8}})), above(age(), 15), below(SK(kVenus), 0), above(TA(kVenus), 9), is(TS(kMoon), "POR")}},
                                                 // J15 in Mercury's antar of Jupiter's period, Mercury beside Venus.
                                                 {"J15", "7.doc", dasha(kJupiter, kMercury, {{kMercury, 4}}), {greater(ben(kMercury), mal(kMercury)), either(dasha(kJupiter, kMercury, {{kMercury, 4}}), dasha(kJupiter, kMercury, {{kMercury, 3}})), greater(ROW_VALUE(natal.life_score_marriage), ROW_VALUE(natal.life_score_marriage_troubles)), is(SPS(kVenus), "DOB"), is(state(kVenus), "DOB"), is(vedic(kVenus), "BL")}},
                                                 {"MA1", "1.doc", dasha(kMars, kNorthNode), {is(SPS(kJupiter), "DOB"), above(ben(kMars), 8), is(vedic(kMars), "BL"), above(ROW_VALUE(natal.fame_score), 1), above(TU(kJupiter), 7), above(SK(kJupiter), 5)}},
                                                 // S22 in Jupiter's antar of Saturn's period, for a woman; the lord of V
                                                 // (Aries rising) the Sun, the ruler of natal cusp V Neptune, the
                                                 // classical ruler of cusp X Saturn. The block's two exits let it through
                                                 // only with transiting Jupiter "DOB", and then only with Saturn
                                                 // afflicted: its dignity below -5, its malefic points above 7 and
                                                 // transiting Saturn "POR".
                                                 {"S22", "1.doc", [](Session& s) {
                                                      dasha(kSaturn, kJupiter)(s);
                                                      s.natal.natal_cusp_ruler[5] = kNeptune;
                                                      s.natal.natal_cusp_classic_ruler[10] = kSaturn;
                                                      // The children by their own score alone, the troubles above it.
                                                      s.natal.life_score_children_troubles = 70;
                                                  },
                                                  {is(TS(kJupiter), "DOB"), below(ess(kSaturn), -5), above(mal(kSaturn), 7), is(TS(kSaturn), "POR"), above(age(), 19), below(age(), 40), sex(2), above(karm(kJupiter), 0), above(ben(kSun), 8), above(ben(kJupiter), 7), below(mal(kJupiter), 11), above(SK(kNeptune), 3), above(ROW_VALUE(natal.life_score_children), 65)}},
                                                 // M1b after M1 (Mercury's period).
                                                 {"M1b", "9.doc", dasha(kMercury, kNorthNode), {above(ben(kMercury), 6), is(state(kMercury), "DOB"), is(vedic(kMercury), "BL"), is(TS(kMercury), "DOB"), above(aph(kMercury), 85), above(sup(kMercury), 8), above(SK(kMercury), 0), above(karm(kMercury), 5)}},
                                             });
}

}  // namespace
