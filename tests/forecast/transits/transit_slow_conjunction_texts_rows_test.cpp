// Who gets each line of transit_slow_conjunction_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/transits/transit_slow_conjunction_texts.h"

namespace {

// clang-format off
const rule_witness::Table kNeptuneConjunctionRows{"transit_neptune_conjunction_texts", rule_witness::natal_point_case<transit_neptune_conjunction_texts>, {
    {kMars, "NC1", "TT(Neptune)>4 SA(Mars)>9 SA(Neptune)>9 SA(Uranus)>7"},
}};

// A row gives the natal point, the id of a line and the terms under which that line is written. An
// entry with a single = gives a score its value for the comparisons: TNST=0.5 lets TNST>TNAT hold
// as long as TNAT is below 0.5, and UC4 takes the mirror case, TST=-0.5 under TAT. UC1 bounds the
// age on both sides, so 30 satisfies it while 17 and 58 do not; its two rows carry the same terms
// in a different order. When a threshold moves in the routine, the number in the row has to move
// with it.
const rule_witness::Table kUranusConjunctionRows{"transit_uranus_conjunction_texts", rule_witness::natal_point_case<transit_uranus_conjunction_texts>, {
    {kVenus, "UC1", "TNST=0.5 TNST>TNAT age>17 SU(Uranus)>5 SS(Jupiter)==DOB SU(Venus)>4 SS(Venus)==DOB age<58"},
    {kVenus, "UC1", "TNST=0.5 [age<58] [TNST>TNAT] [age>17] [SU(Uranus)>5] [SS(Jupiter)==DOB] [SU(Venus)>4] [SS(Venus)==DOB]"},
    {kVenus, "UC2", "TNST=0.5 TNST>TNAT SU(Uranus)>4 SU(Venus)>3 TH(Mercury)>1"},
    {kVenus, "UC3", "TNST=0.5 TNST>TNAT SS(Moon)==POR SA(Venus)>7 STS(Venus)>1 STS(Uranus)>1"},
    {kMars, "UC4", "TST=-0.5 TST<TAT SA(Uranus)>4 SA(Mercury)>3 SS(Mars)==POR"},
}};

// Rows that share an id mostly differ in how one gate is opened. For SC1 the ways are
// TU(Jupiter)<TA(Saturn), SNAT>SNST, SAT>SST, TNAT>TNST and SK(Saturn)<0. TU(Jupiter)=100 keeps
// the first way shut in rows that test another one but also need TA(Saturn)>8: a TA of 8.5 stays
// far below 100. Brackets mark the opening in rows whose condition also asks for SK(Saturn)<0, as
// in SC2. That term opens the gate by itself, so turning the bracketed term alone cannot close it,
// and the line does not depend on it there.
const rule_witness::Table kSaturnConjunctionRows{"transit_saturn_conjunction_texts", rule_witness::natal_point_case<transit_saturn_conjunction_texts>, {
    {kMoon, "SC1", "AN()==Uranus TU(Jupiter)<TA(Saturn) TT(Saturn)>3 TT(Pluto)>5 SS(Moon)==POR SK(Saturn)<1 TA(Saturn)>8 SMS(Saturn)>0.5 TA(Saturn)>5"},
    {kMoon, "SC1", "SNAT=0.5 TU(Jupiter)=100 AN()==Uranus SNAT>SNST TT(Saturn)>3 TT(Pluto)>5 SS(Moon)==POR SK(Saturn)<1 TA(Saturn)>8 SMS(Saturn)>0.5 TA(Saturn)>5"},
    {kMoon, "SC1", "SAT=0.5 TU(Jupiter)=100 AN()==Uranus SAT>SST TT(Saturn)>3 TT(Pluto)>5 SS(Moon)==POR SK(Saturn)<1 TA(Saturn)>8 SMS(Saturn)>0.5 TA(Saturn)>5"},
    {kMoon, "SC1", "TNAT=0.5 TU(Jupiter)=100 AN()==Uranus TNAT>TNST TT(Saturn)>3 TT(Pluto)>5 SS(Moon)==POR SK(Saturn)<1 TA(Saturn)>8 SMS(Saturn)>0.5 TA(Saturn)>5"},
    {kMoon, "SC1", "TU(Jupiter)=100 AN()==Uranus SK(Saturn)<0 TT(Saturn)>3 TT(Pluto)>5 SS(Moon)==POR SK(Saturn)<1 TA(Saturn)>8 SMS(Saturn)>0.5 TA(Saturn)>5"},
    {kMoon, "SC1", "AN()=Asc TU(Jupiter)<TA(Saturn) TA(Moon)>8 SK(Moon)<0 SS(Saturn)==POR SS(Mercury)==POR SA(Saturn)>3 TA(Saturn)>16"},
    {kMoon, "SC2", "R(7)=Mars TA(Saturn)=0.5 [TA(Saturn)>TU(Jupiter)] SK(Saturn)<0 SS(Venus)==POR SS(Moon)==POR SA(Saturn)>4 SS(Mars)==POR"},
    {kMoon, "SC2", "R(7)=Mars SNAT=0.5 [SNAT>SNST] SK(Saturn)<0 SS(Venus)==POR SS(Moon)==POR SA(Saturn)>4 SS(Mars)==POR"},
    {kMoon, "SC2", "R(7)=Mars SAT=0.5 [SAT>SST] SK(Saturn)<0 SS(Venus)==POR SS(Moon)==POR SA(Saturn)>4 SS(Mars)==POR"},
    {kMoon, "SC2", "R(7)=Mars TNAT=0.5 [TNAT>TNST] SK(Saturn)<0 SS(Venus)==POR SS(Moon)==POR SA(Saturn)>4 SS(Mars)==POR"},
    {kMoon, "SC2", "R(7)=Mars SK(Saturn)<0 SS(Venus)==POR SS(Moon)==POR SA(Saturn)>4 SS(Mars)==POR"},
    {kMoon, "SC2", "R(7)=Mars TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) SA(Saturn)>5 SS(Moon)==POR"},
    {kMoon, "SC3", "[TU(Jupiter)<TA(Saturn)] SAF(Moon)>7 TA(Saturn)>9 TA(Moon)>9 SK(Saturn)<0 SK(Venus)<0 SS(Moon)==POR NK(Moon)<0 SK(Moon)<0"},
    {kMoon, "SC3", "SNAT=0.5 [SNAT>SNST] SAF(Moon)>7 TA(Saturn)>9 TA(Moon)>9 SK(Saturn)<0 SK(Venus)<0 SS(Moon)==POR NK(Moon)<0 SK(Moon)<0"},
    {kMoon, "SC3", "SAT=0.5 [SAT>SST] SAF(Moon)>7 TA(Saturn)>9 TA(Moon)>9 SK(Saturn)<0 SK(Venus)<0 SS(Moon)==POR NK(Moon)<0 SK(Moon)<0"},
    {kMoon, "SC3", "TNAT=0.5 [TNAT>TNST] SAF(Moon)>7 TA(Saturn)>9 TA(Moon)>9 SK(Saturn)<0 SK(Venus)<0 SS(Moon)==POR NK(Moon)<0 SK(Moon)<0"},
    {kMoon, "SC3", "TU(Jupiter)=100 SK(Saturn)<0 SAF(Moon)>7 TA(Saturn)>9 TA(Moon)>9 SK(Venus)<0 SS(Moon)==POR NK(Moon)<0 SK(Moon)<0"},
    {kMoon, "SC3", "TU(Jupiter)<TA(Saturn) SK(Moon)<0 TA(Saturn)>19 SA(Saturn)>5"},
    {kMoon, "SC4", "TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) SA(Mars)>6 SS(Moon)==POR SK(Moon)<0 SU(Saturn)>3 SS(Mercury)==POR"},
    {kMoon, "SC4", "SNAT=0.5 SNAT>SNST SA(Mars)>6 SS(Moon)==POR SK(Moon)<0 SU(Saturn)>3 SS(Mercury)==POR"},
    {kMoon, "SC4", "SAT=0.5 SAT>SST SA(Mars)>6 SS(Moon)==POR SK(Moon)<0 SU(Saturn)>3 SS(Mercury)==POR"},
    {kMoon, "SC4", "TNAT=0.5 TNAT>TNST SA(Mars)>6 SS(Moon)==POR SK(Moon)<0 SU(Saturn)>3 SS(Mercury)==POR"},
    {kMoon, "SC4", "SK(Saturn)<0 SA(Mars)>6 SS(Moon)==POR SK(Moon)<0 SU(Saturn)>3 SS(Mercury)==POR"},
    {kMoon, "SC5", "TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) SPM(Saturn)>1 SA(Moon)>5 SS(Saturn)==POR SS(Moon)==POR NAF(Saturn)>8"},
    {kMoon, "SC5", "SNAT=0.5 SNAT>SNST SPM(Saturn)>1 SA(Moon)>5 SS(Saturn)==POR SS(Moon)==POR NAF(Saturn)>8"},
    {kMoon, "SC5", "SAT=0.5 SAT>SST SPM(Saturn)>1 SA(Moon)>5 SS(Saturn)==POR SS(Moon)==POR NAF(Saturn)>8"},
    {kMoon, "SC5", "TNAT=0.5 TNAT>TNST SPM(Saturn)>1 SA(Moon)>5 SS(Saturn)==POR SS(Moon)==POR NAF(Saturn)>8"},
    {kMoon, "SC5", "SK(Saturn)<0 SPM(Saturn)>1 SA(Moon)>5 SS(Saturn)==POR SS(Moon)==POR NAF(Saturn)>8"},
    {kMoon, "SC6", "TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) SS(Pluto)==POR SS(Saturn)==POR SS(Mercury)==POR SPM(Saturn)>1 SA(Saturn)>4 SA(Jupiter)>3"},
    {kMoon, "SC6", "SNAT=0.5 SNAT>SNST SS(Pluto)==POR SS(Saturn)==POR SS(Mercury)==POR SPM(Saturn)>1 SA(Saturn)>4 SA(Jupiter)>3"},
    {kMoon, "SC6", "SAT=0.5 SAT>SST SS(Pluto)==POR SS(Saturn)==POR SS(Mercury)==POR SPM(Saturn)>1 SA(Saturn)>4 SA(Jupiter)>3"},
    {kMoon, "SC6", "TNAT=0.5 TNAT>TNST SS(Pluto)==POR SS(Saturn)==POR SS(Mercury)==POR SPM(Saturn)>1 SA(Saturn)>4 SA(Jupiter)>3"},
    {kMoon, "SC6", "SK(Saturn)<0 SS(Pluto)==POR SS(Saturn)==POR SS(Mercury)==POR SPM(Saturn)>1 SA(Saturn)>4 SA(Jupiter)>3"},
    {kMoon, "SC7", "R(6)=Mars R(7)=Mercury TA(Saturn)=0.5 TA(Venus)=0.5 [TA(Saturn)>TU(Jupiter)] TA(Venus)>TU(Moon) SA(Mars)>1.5 TT(Mercury)>6.5 SK(Saturn)<0 SS(Moon)==POR TT(Saturn)>1.5"},
    {kMoon, "SC7", "R(6)=Mars R(7)=Mercury SNAT=0.5 TA(Venus)=0.5 [SNAT>SNST] TA(Venus)>TU(Moon) SA(Mars)>1.5 TT(Mercury)>6.5 SK(Saturn)<0 SS(Moon)==POR TT(Saturn)>1.5"},
    {kMoon, "SC7", "R(6)=Mars R(7)=Mercury SAT=0.5 TA(Venus)=0.5 [SAT>SST] TA(Venus)>TU(Moon) SA(Mars)>1.5 TT(Mercury)>6.5 SK(Saturn)<0 SS(Moon)==POR TT(Saturn)>1.5"},
    {kMoon, "SC7", "R(6)=Mars R(7)=Mercury TNAT=0.5 TA(Venus)=0.5 [TNAT>TNST] TA(Venus)>TU(Moon) SA(Mars)>1.5 TT(Mercury)>6.5 SK(Saturn)<0 SS(Moon)==POR TT(Saturn)>1.5"},
    {kMoon, "SC7", "R(6)=Mars R(7)=Mercury TA(Venus)=0.5 SK(Saturn)<0 TA(Venus)>TU(Moon) SA(Mars)>1.5 TT(Mercury)>6.5 SS(Moon)==POR TT(Saturn)>1.5"},
    {kMoon, "SC8", "R(6)=Mars TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) SS(Mars)==POR SS(Saturn)==POR SS(Moon)==POR SU(Saturn)>4 SA(Mars)>2"},
    {kMoon, "SC8", "R(6)=Mars SNAT=0.5 SNAT>SNST SS(Mars)==POR SS(Saturn)==POR SS(Moon)==POR SU(Saturn)>4 SA(Mars)>2"},
    {kMoon, "SC8", "R(6)=Mars SAT=0.5 SAT>SST SS(Mars)==POR SS(Saturn)==POR SS(Moon)==POR SU(Saturn)>4 SA(Mars)>2"},
    {kMoon, "SC8", "R(6)=Mars TNAT=0.5 TNAT>TNST SS(Mars)==POR SS(Saturn)==POR SS(Moon)==POR SU(Saturn)>4 SA(Mars)>2"},
    {kMoon, "SC8", "R(6)=Mars SK(Saturn)<0 SS(Mars)==POR SS(Saturn)==POR SS(Moon)==POR SU(Saturn)>4 SA(Mars)>2"},
    {kMoon, "SC9", "AN()=Asc TT(Uranus)>4.5 SK(Saturn)<1 TA(Saturn)>7.5 TT(Saturn)>3 TT(Mercury)>0.4 NS(Moon)==POR NK(Mars)<-6 SK(Moon)<1.5 TMN(Pluto)>1.5 SMS(Saturn)>0.5 TT(Pluto)>2 TA(Pluto)>9.5"},
    {kMoon, "SC9", "AN()==Saturn TA(Saturn)>19 TA(Mars)>4 SK(Moon)<-2 TT(Saturn)>3 SK(Moon)<1.5 TMN(Pluto)>1.5 SMS(Saturn)>0.5 TT(Pluto)>2 TA(Pluto)>9.5"},
    {kMoon, "SC10", "SR(4)=Jupiter TU(Saturn)=0.5 NK(Moon)>0 NK(Saturn)>5 TU(Saturn)>TA(Jupiter) SS(Moon)==DOB NSU(Saturn)>2"},
    {kMoon, "SC10", "SR(4)=Jupiter SU(Mars)=0.5 NK(Moon)>0 NK(Saturn)>5 SU(Saturn)>3 SS(Saturn)==DOB TH(Saturn)>1 SU(Mars)>SA(Saturn)"},
    {kMoon, "SC11", "sex==1 SA(Moon)>13 SA(Venus)>7 NAF(Moon)>9 NK(Moon)<0"},
    {kMoon, "SC12", "SAF(Saturn)>1 TA(Saturn)>4 SA(Saturn)>1 SA(Venus)>6 TT(Saturn)>2 SS(Moon)==POR SA(Moon)>4 NK(Saturn)<0 TA(Moon)>8"},
    {kMoon, "SC12", "SAF(Saturn)>1 TA(Saturn)>4 SA(Saturn)>1 SA(Venus)>6 TT(Saturn)>2 SS(Moon)==POR SA(Moon)>4 SA(Moon)>5 TA(Venus)>5.5"},
}};
// clang-format on

}  // namespace

// The two halves of the check complete each other. The run with all terms met shows that the
// listed terms are enough for the line; the runs with one term turned show that each of them is
// needed. For SC11 that means the line appears for sex 1 with its four scores beyond their bounds,
// and is gone once, say, SA(Moon) is no longer above 13. A term missing from a row would therefore
// go untested, and a term the routine does not read would fail when turned. New alternatives in a
// routine need rows of their own.
TEST(TransitSlowConjunctionTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // The list is written out by hand, so a table added above must also be entered here; otherwise
    // its rows are never run. The loop goes over pointers, which avoids copying the tables, and
    // these stay valid because the tables live at namespace scope for the whole program. Each
    // table brings its own routine as a template argument of natal_point_case, so the body needs
    // no knowledge of which one is tested. The routine's name stands in the table a second time as
    // a string, and the two have to be renamed together.
    for (const rule_witness::Table* table : {&kNeptuneConjunctionRows, &kUranusConjunctionRows,
                                             &kSaturnConjunctionRows})
        rule_witness::expect_rows(*table);
}
