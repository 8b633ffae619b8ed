// Who gets each line of transit_mars_house_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/transits/transit_mars_house_texts.h"

namespace {

// clang-format off
const rule_witness::Table kHousesRows{"transit_mars_house_texts", rule_witness::scanning_case<transit_mars_house_texts>, {
    {6, "MH1", "TP(Mars)=165 R(8)=Jupiter TAF(Mars)>2.5 TAF(Jupiter)>5.5 TT(Mercury)>2 SA(Mars)>2 TS(Mars)==POR SPS(Saturn)==POR"},
    {6, "MH1", "TP(Mars)=165 R(8)=Jupiter TAF(Mars)>1 TAF(Jupiter)>6 TT(Mercury)>2 SA(Mars)>2 TS(Mars)==POR SPS(Saturn)==POR"},
    {6, "MH2", "TP(Mars)=165 R(6)=Jupiter SR(6)=Venus SA(Pluto)>8 SS(Pluto)==POR SA(Jupiter)>1.5 SA(Mars)>4 SS(Jupiter)==POR SA(Venus)>4"},
    {6, "MH2", "TP(Mars)=165 R(6)=Jupiter SR(6)=Venus SA(Pluto)>8 SS(Pluto)==POR SA(Jupiter)>8.5 TS(Mars)==POR SA(Mars)>2 SS(Jupiter)==POR SPM(Jupiter)>1"},
    {7, "MH3", "TP(Mars)=195 R(7)=Jupiter NK(Mars)<-1 MAL(Mars)>8 TA(Mars)>4 TT(Mars)>1.8 TS(Jupiter)==POR SA(Jupiter)>5.5 TT(Pluto)>4"},
    {7, "MH4", "TP(Mars)=195 R(7)=Jupiter SR(8)=Venus TAF(Mars)>2.5 TT(Mars)>1.5 TS(Jupiter)==POR SA(Jupiter)>5.5 TT(Pluto)>4 SAF(Venus)>3"},
    {7, "MH5", "TP(Mars)=195 R(7)=Jupiter R(8)=Venus SR(8)=Mercury TAF(Mars)>2.5 TT(Mars)>1.5 TS(Jupiter)==POR SA(Jupiter)>5.5 TT(Pluto)>4 SAF(Mercury)>3 SPM(Venus)>0.5"},
    {7, "MH6", "TP(Mars)=195 EDS(Mars)<0 TAF(Mars)>2 SA(Mars)>4 SA(Saturn)>5 SA(NorthNode)>3 TT(Pluto)>6"},
    {7, "MH6", "TP(Mars)=195 EDS(Mars)<-6 SK(Mars)<-5 TT(Pluto)>6 SA(Lilith)>9"},
    {7, "MH7", "TP(Mars)=195 EDS(Mars)<0 TAF(Mars)>2 SA(Mars)>4 SA(Saturn)>5 SA(NorthNode)>3 TT(Uranus)>4 TT(Pluto)>6"},
    {7, "MH7", "TP(Mars)=195 EDS(Mars)<-6 SK(Mars)<-5 TT(Pluto)>6 SA(Lilith)>9 TT(Uranus)>4"},
    {7, "MH8", "TP(Mars)=195 EDS(Mars)<1 MAL(Mars)>8 SA(Mars)>4 TA(Pluto)>7 TA(Mars)>4 TT(Mars)>3 TT(Pluto)>5 SS(Mars)==POR"},
    {8, "MH9", "TP(Mars)=225 R(8)=Jupiter SR(8)=Venus EDS(Mars)<0 NK(Jupiter)<1 TA(Venus)>9 TT(Pluto)>8 TA(Mars)>7 TT(Lilith)>1 TT(Mars)>4 SA(Mars)>4.5 TT(Venus)>3"},
    {8, "MH10", "TP(Mars)=225 R(8)=Jupiter TA(Mars)>4.5 EDS(Mars)<0 SA(Mars)>4 SA(Pluto)>0.7 TT(Jupiter)>2"},
    {10, "MH11", "TP(Mars)=285 R(8)=Venus SK(Mars)<-3 TAF(Venus)>5.8 TT(Pluto)>4 TAF(Mars)>2.9 SK(Pluto)>2.5 SS(Pluto)==POR SU(Mars)>4 SS(Jupiter)==DOB SU(Jupiter)>2 SU(Pluto)>1"},
    {11, "MH12", "TP(Mars)=315 R(11)=Venus SK(Uranus)=0.5 SK(Uranus)>SK(Saturn) SU(Jupiter)>7 SS(Uranus)==DOB SU(Mars)>3 SU(Venus)>7"},
    {12, "MH13", "TP(Mars)=345 R(8)=Mercury R(12)=Sun SR(8)=Uranus age>17 age<58 TAF(Mars)>5 MAL(Saturn)>21 SAF(Uranus)>2 TA(Uranus)>9 SK(Mercury)<-1 SA(Sun)>0 TA(Moon)>14 SK(Uranus)>4 SK(Mars)<-1 TT(Saturn)>4 SAP(Mars)>42 SK(Sun)<1 TA(Mercury)>8 TA(Uranus)>12 SA(Mars)>2 TT(Saturn)>2.4"},
    {12, "MH13", "TP(Mars)=345 R(8)=Mercury R(12)=Sun SR(8)=Uranus [age<58] [age>17] [TAF(Mars)>5] [MAL(Saturn)>21] [SAF(Uranus)>2] [TA(Uranus)>9] [SK(Mercury)<-1] [SA(Sun)>0] [TA(Moon)>14] [SK(Uranus)>4] [SK(Mars)<-1] [TT(Saturn)>4] [SAP(Mars)>42] [SK(Sun)<1] [TA(Mercury)>8] [TA(Uranus)>12] [SA(Mars)>2] [TT(Saturn)>2.4]"},
    {12, "MH13", "TP(Mars)=345 R(8)=Mercury R(12)=Sun SR(8)=Uranus age>17 age<58 NK(Venus)>1.5 TMS(Venus)>1.8 TSU(Mars)>3.4 TA(Moon)>14 SK(Uranus)>4 SK(Mars)<-1 TT(Saturn)>4 SAP(Mars)>42 SK(Sun)<1 TA(Mercury)>8 TA(Uranus)>12 SA(Mars)>2 TT(Saturn)>2.4"},
    {12, "MH13", "TP(Mars)=345 R(8)=Mercury R(12)=Sun SR(8)=Uranus [age<58] [age>17] [NK(Venus)>1.5] [TMS(Venus)>1.8] [TSU(Mars)>3.4] [TA(Moon)>14] [SK(Uranus)>4] [SK(Mars)<-1] [TT(Saturn)>4] [SAP(Mars)>42] [SK(Sun)<1] [TA(Mercury)>8] [TA(Uranus)>12] [SA(Mars)>2] [TT(Saturn)>2.4]"},
    {12, "MH13", "TP(Mars)=345 R(8)=Mercury R(12)=Sun SR(8)=Uranus age>17 age<58 TAF(Mars)>5 MAL(Saturn)>21 SAF(Uranus)>2 TA(Uranus)>9 SK(Mercury)<-1 SA(Sun)>0 TA(Moon)>14 SK(Uranus)>4 SK(Mars)<-1 TT(Saturn)>4 SK(Jupiter)>6 SPM(Sun)>1 SU(Pluto)>3 SA(Sun)>4"},
    {12, "MH13", "TP(Mars)=345 R(8)=Mercury R(12)=Sun SR(8)=Uranus [age<58] [age>17] [TAF(Mars)>5] [MAL(Saturn)>21] [SAF(Uranus)>2] [TA(Uranus)>9] [SK(Mercury)<-1] [SA(Sun)>0] [TA(Moon)>14] [SK(Uranus)>4] [SK(Mars)<-1] [TT(Saturn)>4] [SK(Jupiter)>6] [SPM(Sun)>1] [SU(Pluto)>3] [SA(Sun)>4]"},
    {12, "MH14", "TP(Mars)=345 R(12)=Mars SK(Moon)>0 SS(Mars)==DOB SU(Jupiter)>7 SS(Neptune)==DOB SU(Pluto)>6 SA(Mars)>7"},
    {12, "MH15", "TP(Mars)=345 R(6)=Jupiter R(8)=Venus SR(8)=Mercury TA(Moon)>5 TT(Uranus)>3.5 TT(Mars)>3 TT(Mercury)>1.4 TT(Venus)>2.4 TAF(Mercury)>2 TAF(Venus)>1.7 SK(Venus)<-5 SAF(Pluto)>3.8 SAF(Mercury)>3 SAF(Jupiter)>3.5 TA(Mercury)>9 TA(Venus)>6.5 TA(Pluto)>1.8 TA(Saturn)>6.5 TT(Pluto)>1.7 NK(Saturn)<2 TT(Jupiter)>1.4"},
    {12, "MH16", "TP(Mars)=345 R(12)=Mars SK(Moon)<0 TA(Mars)>11 TT(Saturn)>2.5 TS(Mars)==POR SS(Jupiter)==POR SS(Neptune)==POR SA(Pluto)>2 TT(Mars)>4"},
    {12, "MH17", "TP(Mars)=345 SR(12)=Mars TT(Pluto)>1.9 TT(Uranus)>3 TT(Saturn)>2.5 TPS(Mars)==POR SA(Jupiter)>3.5 SK(Saturn)<-4.5"},
    {12, "MH18", "TP(Mars)=345 SR(12)=Mars TT(Pluto)>1.9 TT(Uranus)>3 TT(Saturn)>2.5 TPS(Mars)==POR SA(Jupiter)>3.5 SK(Saturn)<-4.5 TT(Pluto)>7 SA(Saturn)>3"},
    {12, "MH19", "TP(Mars)=345 SR(12)=Mars TT(Pluto)>1.9 TT(Uranus)>3 TT(Saturn)>2.5 TPS(Mars)==POR SA(Jupiter)>3.5 SK(Saturn)<-4.5 TT(Pluto)>7 SA(Saturn)>3"},
    {12, "MH20", "TP(Mars)=345 SR(12)=Jupiter TA(Jupiter)>12 SAP(Pluto)>65 SA(Neptune)>9 TT(Mars)>4 NAF(Neptune)>13"},
    {12, "MH21", "TP(Mars)=345 SR(6)=Jupiter SR(8)=Venus TAF(Saturn)>2.1 TT(Venus)>1.9 TA(Jupiter)>11 SA(Mars)>2 TT(Saturn)>2.7 SK(Saturn)<-3 TAF(Venus)>2.2 TA(Venus)>10 TA(Moon)>9 TA(Pluto)>2"},
}};
// clang-format on

}  // namespace

// Drives transit_mars_house_texts through a table whose rows give a house number, the name of a
// text rule and the terms under which that rule writes. The table carries the routine itself,
// wrapped in scanning_case, so expect_rows needs nothing else. TP(Mars) sits in the middle of a
// thirty-degree span, 30 * n - 15 for row number n: 165 for 6, 345 for 12. A rule that can be
// reached in several ways has several rows: MH1 takes TAF(Mars)>2.5 with TAF(Jupiter)>5.5, or
// TAF(Mars)>1 with TAF(Jupiter)>6. A bound changed in the routine must be changed in its rows too.
TEST(TransitMarsHouseTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kHousesRows); }
