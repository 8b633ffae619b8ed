// Who gets each line of transit_venus_square_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/transits/transit_venus_square_texts.h"

namespace {

// clang-format off
const rule_witness::Table kVenusSquareRows{"transit_venus_square_texts", rule_witness::natal_point_case<transit_venus_square_texts>, {
    {kSun, "V1", "SA(Sun)=0.5 SA(Saturn)=0.5 SA(Sun)>SU(Saturn) SS(Sun)==POR SS(Jupiter)==POR SS(Venus)==POR SA(Saturn)>SU(Mars)"},
    {kSun, "V2", "SA(Jupiter)=0.5 TT(Jupiter)=0.5 SA(Jupiter)>SU(Saturn) SS(Sun)==POR SS(Jupiter)==POR TT(Jupiter)>SCS(Jupiter)"},
    {kSun, "V3", "SA(Venus)=0.5 TT(Mars)>3 SA(Venus)>SU(Moon) SS(Sun)==POR SS(Venus)==POR SCS(Mars)<TT(Mars)"},
    {kSun, "V4", "TA(Saturn)=0.5 SA(Venus)=0.5 TT(Jupiter)=0.5 TA(Saturn)>TU(Jupiter) SK(Jupiter)<0 SA(Venus)>SU(Moon) SS(Sun)==POR SS(Venus)==POR TT(Jupiter)>SCS(Jupiter) SS(Mercury)==POR"},
    {kSun, "V5", "TNAT=0.5 TNAT>TNST SEM(Venus)>7 SA(Saturn)>4 SS(Jupiter)==POR"},
    {kSun, "V6", "TNAT=0.5 TNAT>TNST SEM(Venus)>7 SA(Saturn)>4 SS(Jupiter)==POR TT(Uranus)>3"},
    {kMoon, "V7", "SR(7)=Mars TAF(Jupiter)>5 TT(Jupiter)>4 SA(Jupiter)>0.7 TT(Venus)>0.4 TT(Mars)>1"},
    {kMoon, "V8", "SR(2)=Mars TNAT=0.5 TNAT>TNST TAF(Mars)>5.8 TAF(Jupiter)>5 SA(Venus)>5.7 SA(Mercury)>1.9 SS(Venus)==POR"},
    {kJupiter, "V9", "TA(Jupiter)>8 TA(Saturn)>8 SA(Venus)>6 SA(Jupiter)>6 SA(Mars)>6 SS(Venus)==POR"},
    {kJupiter, "V10", "TNAT=0.5 TNAT>TNST TA(Venus)>9 SA(Venus)>6 SA(Jupiter)>7 SK(Venus)<0 SS(Venus)==POR"},
    {kJupiter, "V11", "sex==1 SAP(Venus)>80 SK(Saturn)<SK(Venus) TT(Venus)>4 SS(Jupiter)==POR SS(Mars)==POR SA(Jupiter)>6 SK(Venus)>3 TT(Mars)>1"},
}};
// clang-format on

}  // namespace

// One table serves the whole routine, so it is passed directly. A single = gives a value and the
// comparisons are the terms: in V1, SA(Sun)=0.5 puts the left side of SA(Sun)>SU(Saturn) above
// zero. V3 needs no such start for TT(Mars), because TT(Mars)>3 already lifts it for
// SCS(Mars)<TT(Mars). V6 repeats the terms of V5 and adds TT(Uranus)>3, so a change to the shared
// terms has to be made in both rows. V7 and V8 name Mars as solar ruler of the seventh and second
// cusps, and their terms on Mars depend on that choice.
TEST(TransitVenusSquareTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kVenusSquareRows); }
