// Who gets each line of transit_sextile_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/transits/transit_sextile_texts.h"

namespace {

// clang-format off
const rule_witness::Table kSaturnSextileRows{"transit_saturn_sextile_texts", rule_witness::natal_point_case<transit_saturn_sextile_texts>, {
    {kMercury, "SX1", "SNST=0.5 fm==0 SNST>SNAT SS(Mercury)==DOB SK(Mercury)>3"},
}};

const rule_witness::Table kJupiterSextileRows{"transit_jupiter_sextile_texts", rule_witness::natal_point_case<transit_jupiter_sextile_texts>, {
    {kVenus, "JX1", "SNST=0.5 NA(Jupiter)>80 SNST>SNAT TU(Jupiter)>8 SU(Venus)>6 TT(Venus)>2 SA(Jupiter)>5 SS(Venus)==DOB"},
    {kVenus, "JX2", "SNST=0.5 SNST>SNAT TU(Venus)>7 SU(Venus)>3 SU(Jupiter)>1 SS(Venus)==DOB"},
    {kVenus, "JX3", "SNST=0.5 SNST>SNAT TU(Venus)>7 SU(Venus)>3 SU(Jupiter)>1 SS(Venus)==DOB TU(Venus)>8"},
    {kVenus, "JX4", "TNST=0.5 TNST>TNAT TU(Jupiter)>7 SK(Jupiter)>6"},
    {kJupiter, "JX5", "R(2)=Mars TNST=0.5 TNST>TNAT SS(Jupiter)==DOB SCS(Mars)>5 TH(Jupiter)>1 SS(Mercury)==DOB TH(Saturn)>1"},
    {kJupiter, "JX6", "TNST=0.5 TH(Saturn)=0.5 TNST>TNAT SS(Jupiter)==DOB SCS(Jupiter)>1 TH(Jupiter)>1 TH(Saturn)>TT(Saturn) SS(Mercury)==DOB"},
    {kJupiter, "JX7", "cs85>0 TU(Venus)>8 NSU(Jupiter)>9"},
}};
// clang-format on

}  // namespace

TEST(TransitSextileTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    for (const rule_witness::Table* table : {&kSaturnSextileRows, &kJupiterSextileRows})
        rule_witness::expect_rows(*table);
}
