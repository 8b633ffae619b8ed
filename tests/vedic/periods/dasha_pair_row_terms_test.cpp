// The result sentences of the dasha lords and of transiting Saturn's sign: each
// term of a row on both sides of its bound (row_terms.h).
#include <gtest/gtest.h>

#include <functional>

#include "vedic/row_terms.h"
#include "vedic/periods/dasha_tables.h"

namespace {

using namespace row_terms;

// The solar chart's affliction of a natal point above a bound (a value held as a Var).
Term SA_above(int p, double bound) {
    return either([p, bound](Session& s) { s.forecast.solar_to_natal_affliction_sum[p] = bound + 0.005; },
                  [p, bound](Session& s) { s.forecast.solar_to_natal_affliction_sum[p] = bound; });
}

// The antar and pratyantar lords in force, with natal and solar cusp rulers:
// natal VIII Uranus, natal VI Neptune, solar I Chiron, solar VI Chiron, solar
// VIII Uranus.
std::function<void(Session&)> lords_in_force(int antar, int pratyantar) {
    return [antar, pratyantar](Session& s) {
        s.vedic.forecast_antar_lord = antar;
        s.vedic.pratyantar_lord = pratyantar;
        s.natal.natal_cusp_ruler[8] = kUranus;
        s.natal.natal_cusp_ruler[6] = kNeptune;
        s.forecast.solar_cusp_ruler[1] = kChiron;
        s.forecast.solar_cusp_ruler[6] = kChiron;
        s.forecast.solar_cusp_ruler[8] = kUranus;
    };
}
// Transiting Saturn in a sidereal sign (the ayanamsa 0).
std::function<void(Session&)> transit_saturn_in(int sign) {
    return [sign](Session& s) { s.transit_positions[kSaturn] = 30.0 * sign - 15; };
}

class DashaPairTerms : public RowTermsTest {};

TEST_F(DashaPairTerms, LordPairs) {
    expect_terms(dasa_lord_pair_result_texts, {
                                                  // 3a after 3 (Sun-Ketu); the ruler of natal cusp VIII is Uranus.
                                                  {"3a", "1.doc", lords_in_force(kSun, kSouthNode), {above(TA(kMars), 3.6), above(TT(kPluto), 4), below(karm(kMars), 1), above(mal(kMars), 8), above(TA(kSaturn), 2), below(TU(kJupiter), 3.5), above(TT(kUranus), 3), above(SAF(kUranus), 3)}},
                                                  // 5 (Mars-Mars) by its first alternative; natal VIII Pluto here.
                                                  {"5", "6.doc", [](Session& s) {
                                                       lords_in_force(kMars, kMars)(s);
                                                       s.natal.natal_cusp_ruler[8] = kPluto;
                                                   },
                                                   {above(TAF(kUranus), 2.1), above(TAF(kPluto), 2), above(TT(kUranus), 1.7), above(TA(kUranus), 7.5), above(TA(kVenus), 9), above(SAF(kChiron), 0.4), above(TA(kMoon), 5), above(mal(kVenus), 14), above(SAF(kUranus), 3), below(SK(kVenus), -2), SA_above(kNeptune, 6), SA_above(kMars, 2), above(TA(kSaturn), 7)}},
                                                  // 6 (Mars-Ketu) by its second alternative.
                                                  {"6", "6.doc", lords_in_force(kMars, kSouthNode), {above(TA(kVenus), 15), alcocoden_not(kMars), below(SK(kMoon), 1), above(TA(kMoon), 3.5), below(SK(kVenus), -4), above(TA(kNeptune), 6), above(mal(kVenus), 12), above(SAF(kMars), 4)}},
                                                  // 8a behind the gate of 8 (Rahu-Saturn), the gate by its second alternative.
                                                  {"8a", "1.doc", lords_in_force(kNorthNode, kSaturn), {above(TA(kMars), 9), above(TA(kPluto), 18), greater(TA(kSaturn), TU(kJupiter)), above(SAF(kPluto), 4.5), above(SAF(kUranus), 4), alcocoden_not(kSaturn), above(TAF(kPluto), 4)}},
                                                  // 13 (Ketu-Jupiter): natal VIII Uranus, natal VI Neptune, solar I Chiron.
                                                  {"13", "1.doc", lords_in_force(kSouthNode, kJupiter), {above(TAF(kSaturn), 7), SA_above(kUranus, 2), above(TA(kNeptune), 8), above(SAF(kChiron), 3), above(TA(kChiron), 3), below(SK(kSouthNode), 2), above(SAF(kMars), 5), below(SK(kMars), -3), above(TA(kMercury), 1.5), below(karm(kMercury), -4), above(TA(kSaturn), 3), above(SAF(kMercury), 1), above(mal(kSaturn), 17)}},
                                              });
}

TEST_F(DashaPairTerms, TransitingSaturn) {
    expect_terms(transit_saturn_dasa_texts, {
                                                {"1", "1.doc", transit_saturn_in(1), {above(TA(kSaturn), 13), below(SK(kJupiter), 0), above(aff(kMoon), 7), above(TA(kMoon), 9), above(SAF(kMoon), 7), below(SK(kMoon), -3)}},
                                                {"3", "1.doc", transit_saturn_in(3), {anareta_not(kJupiter), above(karm(kJupiter), 7), above(sup(kJupiter), 9), above(SK(kJupiter), 5), greater(TU(kJupiter), TA(kSaturn))}},
                                                {"4", "1.doc", transit_saturn_in(4), {below(ROW_VALUE(forecast.person_age_years), 57), above(aff(kMoon), 9), above(TA(kMoon), 5), above(SAF(kMoon), 25), either([](Session& s) { s.forecast.solar_aphetic_status[kMoon] = 55.005; }, [](Session& s) { s.forecast.solar_aphetic_status[kMoon] = 55; }), below(SK(kMoon), -2)}},
                                            });
}

}  // namespace
