// Who gets each line of transit_trine_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/transits/transit_trine_texts.h"

namespace {

// clang-format off
const rule_witness::Table kPlutoTrineRows{"transit_pluto_trine_texts", rule_witness::natal_point_case<transit_pluto_trine_texts>, {
    {kMoon, "T1", "TH(Pluto)=0.5 NA(Jupiter)>55 NK(Jupiter)>7 TT(Jupiter)<1 SS(Moon)==DOB SS(Pluto)==DOB TH(Pluto)>TT(Pluto) SU(Pluto)>5 SS(Jupiter)==DOB"},
}};

// The six rows are three ways to T4, each given once with plain terms and once with the same terms
// in brackets, the two age bounds swapped. Eight terms, from the ages up to TU(Venus)>7, are
// common to all three; the terms after them tell the ways apart. Where SSU(Venus) is bounded
// twice, the higher bound decides: under >2 and >8 a value of 3.5 fails.
const rule_witness::Table kNeptuneTrineRows{"transit_neptune_trine_texts", rule_witness::natal_point_case<transit_neptune_trine_texts>, {
    {kVenus, "T4", "age>15 age<60 SSU(Venus)>2 SAF(Saturn)<2 SA(Saturn)<1 SPS(Saturn)==DOB TA(Saturn)<5 TU(Venus)>7 SK(Venus)>2.5 SAP(Venus)>80 NK(Venus)>1.5 SSU(Venus)>8"},
    {kVenus, "T4", "[age<60] [age>15] [SSU(Venus)>2] [SAF(Saturn)<2] [SA(Saturn)<1] [SPS(Saturn)==DOB] [TA(Saturn)<5] [TU(Venus)>7] [SK(Venus)>2.5] [SAP(Venus)>80] [NK(Venus)>1.5] [SSU(Venus)>8]"},
    {kVenus, "T4", "TNST=0.5 age>15 age<60 SSU(Venus)>2 SAF(Saturn)<2 SA(Saturn)<1 SPS(Saturn)==DOB TA(Saturn)<5 TU(Venus)>7 TNST>TNAT TS(Saturn)==DOB SU(Neptune)>6 SS(Venus)==DOB"},
    {kVenus, "T4", "TNST=0.5 [age<60] [age>15] [SSU(Venus)>2] [SAF(Saturn)<2] [SA(Saturn)<1] [SPS(Saturn)==DOB] [TA(Saturn)<5] [TU(Venus)>7] [TNST>TNAT] [TS(Saturn)==DOB] [SU(Neptune)>6] [SS(Venus)==DOB]"},
    {kVenus, "T4", "age>15 age<60 SSU(Venus)>2 SAF(Saturn)<2 SA(Saturn)<1 SPS(Saturn)==DOB TA(Saturn)<5 TU(Venus)>7 NA(Neptune)>40 SAP(Neptune)>60 SSU(Venus)>3"},
    {kVenus, "T4", "[age<60] [age>15] [SSU(Venus)>2] [SAF(Saturn)<2] [SA(Saturn)<1] [SPS(Saturn)==DOB] [TA(Saturn)<5] [TU(Venus)>7] [NA(Neptune)>40] [SAP(Neptune)>60] [SSU(Venus)>3]"},
}};

// The terms hold together and the bounds are strict, so NK(Saturn) of exactly 0 or NA(Venus) of
// exactly 80 keeps T5 out.
const rule_witness::Table kSaturnTrineRows{"transit_saturn_trine_texts", rule_witness::natal_point_case<transit_saturn_trine_texts>, {
    {kVenus, "T5", "NK(Saturn)>0 SK(Moon)>3 SK(Venus)>3 SK(Saturn)>3 NA(Venus)>80 SS(Moon)==DOB"},
}};

// R(n) names the natal ruler of cusp n and SR(n) the solar one, and later terms then speak of that
// planet: in the second T7 row SU(Mars)>5 is about the natal ruler of the tenth and TH(Venus)>2
// about the solar one. Change a ruler and its terms together. T7 has two rows because either set
// of terms is enough. The rows with cs85>0 are lines of the year forecast.
const rule_witness::Table kJupiterTrineRows{"transit_jupiter_trine_texts", rule_witness::natal_point_case<transit_jupiter_trine_texts>, {
    {kSun, "T6", "TU(Jupiter)=0.5 TU(Jupiter)>TA(Saturn) SS(Sun)==DOB SK(Sun)>0 SS(Mercury)==DOB SS(Jupiter)==DOB"},
    {kSun, "T7", "R(10)=Mars SR(10)=Venus TNST=0.5 TU(Jupiter)>13 TNST>TNAT SS(Sun)==DOB SU(Jupiter)>7 SK(Jupiter)>1 SS(Jupiter)==DOB"},
    {kSun, "T7", "R(10)=Mars SR(10)=Venus TNST=0.5 NSU(Jupiter)>6 TU(Jupiter)>9 age>24 SU(Mars)>5 TH(Venus)>2 SS(Jupiter)==DOB SS(Sun)==DOB SS(Mars)==DOB NA(Jupiter)>65 SS(Mercury)==DOB TNST>TNAT"},
    {kMoon, "T9", "TNST=0.5 TNST>TNAT SS(Venus)==DOB SS(Moon)==DOB SS(Mercury)==DOB SS(Jupiter)==DOB"},
    {kMoon, "T10", "TNST=0.5 TU(Jupiter)=0.5 TNST>TNAT SS(Venus)==DOB SS(Moon)==DOB SS(Mercury)==DOB fame>0 TU(Jupiter)>TA(Saturn) SS(Sun)==DOB TH(Sun)>1"},
    {kMoon, "T11", "cs85>0 SS(Moon)==DOB SU(Mercury)>2 SS(Jupiter)==DOB TH(Jupiter)>1"},
    {kMoon, "T12", "SS(Moon)==DOB SU(Mercury)>3 TH(Jupiter)>1 TH(Venus)>1 SU(Venus)>5"},
    {kMoon, "T13", "NSUT=0.5 TU(Saturn)>3.5 SU(Venus)>3 NSUT>NAFT NEP(Venus)>2 SAP(Venus)>70 SPP(Venus)>0.3"},
    {kMoon, "T14", "R(9)=Mars TNST=0.5 SU(Mars)>5 TNST>TNAT SS(Mercury)==DOB TH(Jupiter)>1 SK(Jupiter)>7 TH(Venus)>1 TT(Mercury)<1 SS(Jupiter)==DOB SS(Venus)==DOB"},
    {kMoon, "T16", "R(7)=Jupiter SR(7)=Mars cs85>0 LSM>63 TS(Mars)==DOB SSU(Mars)>1.5 SU(Venus)>4 TU(Jupiter)>8 SU(Moon)>7 TS(Moon)==DOB"},
    {kMoon, "T17", "cs85>0 SK(Moon)>2 TU(Moon)>9 NA(Jupiter)>55 TS(Moon)==DOB"},
    {kJupiter, "T18", "TNST=0.5 SS(NorthNode)==DOB TNST>TNAT SS(Jupiter)==DOB SU(Jupiter)>5 SS(Saturn)==DOB"},
}};
// clang-format on

}  // namespace

// Each table is bound to its own routine through the template argument of natal_point_case, so a
// row has to stand in the table of the routine that writes its line.
TEST(TransitTrineTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // The list holds addresses, so no table is copied. A new table is checked only once it is
    // added here.
    for (const rule_witness::Table* table : {&kPlutoTrineRows, &kNeptuneTrineRows, &kSaturnTrineRows,
                                             &kJupiterTrineRows})
        rule_witness::expect_rows(*table);
}
