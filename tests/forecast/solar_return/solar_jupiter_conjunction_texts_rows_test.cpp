// Who gets each line of solar_jupiter_conjunction_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_texts.h"

namespace {

// clang-format off
const rule_witness::Table kTopicsOfTheYearRows{"solar_jupiter_conjunction_texts: topics of the year", rule_witness::scanning_case<solar_jupiter_conjunction_texts>, {
    {1, "1.1", "SP(Jupiter)=15 SP(Saturn)=15"},
    {2, "2.1", "SP(Jupiter)=45 SP(Saturn)=45"},
    {3, "3.1", "SP(Jupiter)=75 SP(Saturn)=75"},
    {4, "4.1", "SP(Jupiter)=105 SP(Saturn)=105"},
    {5, "5.1", "SP(Jupiter)=135 SP(Saturn)=135"},
    {6, "6.1", "SP(Jupiter)=165 SP(Saturn)=165"},
    {7, "7.1", "SP(Jupiter)=195 SP(Saturn)=195"},
    {8, "8.1", "SP(Jupiter)=225 SP(Saturn)=225"},
    {9, "9.1", "SP(Jupiter)=255 SP(Saturn)=255"},
    {9, "9.2", "SP(Jupiter)=255 SP(Saturn)=255 NK(Jupiter)>4"},
    {9, "9.3", "SP(Jupiter)=255 SP(Saturn)=255 SK(Jupiter)>5"},
    {10, "10.1", "SP(Jupiter)=285 SP(Saturn)=285"},
    {11, "11.1", "SP(Jupiter)=315 SP(Saturn)=315"},
    {12, "12.1", "SP(Jupiter)=345 SP(Saturn)=345"},
}};

// Jupiter and its partner both stand at 200, a separation of 0, so the 5 degree orb is met and the
// remaining terms decide the line. The leading number follows the partner: 7 Saturn, 8 Uranus, 9
// Neptune, 10 Pluto. Line "5" under 8 and line "1" under 9 list nothing but the two positions, so
// the conjunction alone earns them. Where two computed values are compared, the left one is set
// first: with SNST=0.5, SNST>SNAT holds for a SNAT of 0.4 and fails at 0.5.
const rule_witness::Table kJupiterConjunctionsRows{"solar_jupiter_conjunction_texts", rule_witness::scanning_case<solar_jupiter_conjunction_texts>, {
    {7, "1", "SP(Jupiter)=200 SP(Saturn)=200 SS(Jupiter)==DOB SK(Saturn)>0 SS(Saturn)==DOB NK(Saturn)>0"},
    {7, "2.1", "SP(Jupiter)=200 SP(Saturn)=200 btu==0"},
    {8, "1", "SP(Jupiter)=200 SP(Uranus)=200 SS(Uranus)==DOB SK(Uranus)>0 NK(Uranus)>0 NS(Jupiter)==DOB SS(Jupiter)==DOB"},
    {8, "2", "SP(Jupiter)=200 SP(Uranus)=200 NA(Pluto)>45"},
    {8, "3", "SP(Jupiter)=200 SP(Uranus)=200 NS(Uranus)==DOB NS(Pluto)==DOB SS(Pluto)==DOB"},
    {8, "4", "SP(Jupiter)=200 SP(Uranus)=200 SS(Saturn)==DOB SU(Jupiter)>8 NS(Uranus)==DOB NS(Jupiter)==DOB SS(Pluto)==DOB"},
    {8, "5", "SP(Jupiter)=200 SP(Uranus)=200"},
    {8, "6", "SP(Jupiter)=200 SP(Uranus)=200 SNST=0.5 SNST>SNAT NA(Uranus)>65 SS(Jupiter)==DOB SS(Venus)==DOB"},
    {9, "1", "SP(Jupiter)=200 SP(Neptune)=200"},
    {9, "2", "SP(Jupiter)=200 SP(Neptune)=200 SU(Jupiter)>5 NS(Uranus)==DOB NS(Jupiter)==DOB SS(Venus)==DOB"},
    {9, "3", "SP(Jupiter)=200 SP(Neptune)=200 SK(Neptune)<0 SAF(Jupiter)>4"},
    {10, "1", "SP(Jupiter)=200 SP(Pluto)=200 SK(Pluto)>6 SS(Jupiter)==DOB NS(Jupiter)==DOB SS(Pluto)==DOB"},
    {10, "2", "SP(Jupiter)=200 SP(Pluto)=200 NA(Neptune)>40 SK(Jupiter)>4 SU(Jupiter)>5 NS(Uranus)==DOB NS(Jupiter)==DOB SS(Neptune)==DOB"},
    {10, "3", "SP(Jupiter)=200 SP(Pluto)=200 SST=0.5 SPS(Saturn)==DOB SST>SAT SPS(Jupiter)==DOB SK(Jupiter)>0 SK(Pluto)>0 SU(Jupiter)>6 SPS(Pluto)==DOB"},
}};

// These rows go through the same function as the conjunctions, and the positions alone select the
// opposition: 200 against 20 is 180 degrees, past the 176 where an opposition begins. The leading
// number is 1 for the Sun and 2 for the Moon. An R(...) entry chooses which point the later terms
// speak of, so R(10)=Mars in line "1.2" goes with SS(Mars) and SA(Mars). Changing one without the
// other would leave the terms testing the wrong point.
const rule_witness::Table kJupiterOppositionsRows{"solar_jupiter_opposition_texts", rule_witness::scanning_case<solar_jupiter_conjunction_texts>, {
    {1, "1", "SP(Jupiter)=200 SP(Sun)=20 TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) NK(Sun)<0 NK(Jupiter)<0 TA(Jupiter)>8 SK(Jupiter)<0"},
    {2, "1.1", "SP(Jupiter)=200 SP(Moon)=20 R(10)=Jupiter SS(Moon)==POR SS(Jupiter)==POR"},
    {2, "1.2", "SP(Jupiter)=200 SP(Moon)=20 R(10)=Mars SS(Moon)==POR SS(Mars)==POR SS(Saturn)==POR SS(Jupiter)==POR SA(Mars)>2 TA(Saturn)>15"},
    {2, "2", "SP(Jupiter)=200 SP(Moon)=20 R(9)=Mars SS(Jupiter)==POR TA(Mercury)>3 SK(Jupiter)<0 SA(Mars)>3 STS(Jupiter)>1 SS(Mercury)==POR SS(Neptune)==POR"},
    {2, "3", "SP(Jupiter)=200 SP(Moon)=20 SS(Neptune)==POR SS(Mercury)==POR SS(Chiron)==POR SS(Moon)==POR"},
    {2, "4", "SP(Jupiter)=200 SP(Moon)=20 SPS(Saturn)==POR SAF(Moon)>4 TA(Saturn)>5 SS(Saturn)==POR SS(Moon)==POR"},
    {2, "5", "SP(Jupiter)=200 SP(Moon)=20 SK(Moon)<-3 SA(Mercury)>5 SS(Moon)==POR SK(Saturn)<0 TA(Moon)>8"},
    {2, "6", "SP(Jupiter)=200 SP(Moon)=20 NA(Jupiter)=0.5 NA(Venus)=0.5 SK(Moon)=0.5 NA(Jupiter)>NA(Saturn) NA(Venus)>NA(Saturn) SK(Jupiter)>5 SK(Venus)>4 SS(Moon)==POR"},
}};
// clang-format on

}  // namespace

// All three tables drive solar_jupiter_conjunction_texts, so a change to that function can break
// rows in more than one of them. The topics rows place Jupiter and Saturn together in the middle
// of successive 30 degree signs: number 10 gives 9 * 30 + 15 = 285.
TEST(SolarJupiterConjunctionTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // The list holds addresses, so the tables are not copied. A new table has to be added here,
    // since defining it above does not run its rows.
    for (const rule_witness::Table* table : {&kTopicsOfTheYearRows, &kJupiterConjunctionsRows,
                                             &kJupiterOppositionsRows})
        rule_witness::expect_rows(*table);
}
