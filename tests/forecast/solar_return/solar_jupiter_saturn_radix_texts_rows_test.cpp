// Who gets each line of solar_jupiter_saturn_radix_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_texts.h"

namespace {

// clang-format off
const rule_witness::Table kJupiterWithNatalRows{"solar_jupiter_natal_conjunction_texts", rule_witness::scanning_case<solar_jupiter_saturn_to_radix_texts>, {
    {1, "1", "SP(Jupiter)=200 natal_positions(Sun)=200 SP(Saturn)=100 SP(Uranus)=300 TNST=0.5 SS(Sun)==DOB TNST>TNAT SS(Venus)==DOB SU(Jupiter)>8"},
    {1, "2", "SP(Jupiter)=200 natal_positions(Sun)=200 SP(Saturn)=100 SP(Uranus)=300 R(9)=Mars TU(Jupiter)>8 SS(Neptune)==DOB NA(Mars)>70 SU(Mars)>7 age<58 age>19 SK(Jupiter)>8 SK(Pluto)>5 SU(Jupiter)>9"},
    {2, "1.1", "SP(Jupiter)=200 natal_positions(Moon)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Venus)==DOB SU(Moon)>4 NA(Jupiter)>60 NA(Moon)>65 NK(Jupiter)>5 NK(Moon)>1"},
    {2, "1.2", "SP(Jupiter)=200 natal_positions(Moon)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Venus)==DOB"},
    {2, "1.3", "SP(Jupiter)=200 natal_positions(Moon)=200 SP(Saturn)=100 SP(Uranus)=300 R(4)=Mars R(7)=Mercury SS(Venus)==DOB SS(Mercury)==DOB NA(Mars)>65 NK(Mercury)>0 SS(Saturn)==DOB SS(Moon)==DOB NA(Moon)>55 SS(Jupiter)==DOB"},
    {2, "2.1", "SP(Jupiter)=200 natal_positions(Moon)=200 SP(Saturn)=100 SP(Uranus)=300 TU(Mercury)=0.5 TU(Mercury)>TA(Saturn)"},
    {2, "2.2", "SP(Jupiter)=200 natal_positions(Moon)=200 SP(Saturn)=100 SP(Uranus)=300 TU(Mercury)=0.5 TU(Mercury)>TA(Saturn) SPS(Mercury)==DOB"},
    {3, "1", "SP(Jupiter)=200 natal_positions(Mercury)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Mercury)==DOB age<40 age>15 NSU(Mercury)>8 SU(Mercury)>8 NS(Mercury)==DOB SK(Mercury)>5"},
    {3, "2", "SP(Jupiter)=200 natal_positions(Mercury)=200 SP(Saturn)=100 SP(Uranus)=300 element_earth_weight=0.5 SS(Mercury)==DOB age<60 age>19 NS(Mercury)==DOB element_earth_weight>water SS(Jupiter)==DOB"},
    {3, "3", "SP(Jupiter)=200 natal_positions(Mercury)=200 SP(Saturn)=100 SP(Uranus)=300 TU(Moon)>8 TU(Jupiter)>8 TU(Mercury)>8 SS(Venus)==DOB STS(Venus)<2 SS(Pluto)==DOB NS(Pluto)==DOB"},
    {4, "1", "SP(Jupiter)=200 natal_positions(Venus)=200 SP(Saturn)=100 SP(Uranus)=300 SAP(Venus)>75 SS(Sun)==DOB SS(Venus)==DOB SS(Saturn)==DOB SS(Pluto)==DOB NA(Jupiter)>65 NS(Venus)==DOB STS(Jupiter)<2"},
    {4, "2.1", "SP(Jupiter)=200 natal_positions(Venus)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Venus)==DOB SS(Saturn)==DOB SS(Jupiter)==DOB STS(Venus)<3 STS(Moon)<2 STS(Mars)<1 age<50 age>15 SS(Moon)==DOB NA(Venus)>60"},
    {4, "2.2", "SP(Jupiter)=200 natal_positions(Venus)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Venus)==DOB SS(Saturn)==DOB SS(Jupiter)==DOB STS(Venus)<3 STS(Moon)<2 STS(Mars)<1 age<50 age>15 SS(Moon)==DOB NA(Venus)>60 SK(Venus)>5 TU(Venus)>14"},
    {4, "2.2", "SP(Jupiter)=200 natal_positions(Venus)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Venus)==DOB SS(Saturn)==DOB SS(Jupiter)==DOB STS(Venus)<3 STS(Moon)<2 STS(Mars)<1 age<50 age>15 SS(Moon)==DOB NA(Venus)>60 NK(Jupiter)>0 NK(Venus)>0 SU(Moon)>6 SK(Moon)>4 benefic_points(Venus)>7 SU(Venus)>7 SK(Venus)>4 SAP(Mars)>55 SAP(Moon)>60"},
    {4, "2.2", "SP(Jupiter)=200 natal_positions(Venus)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Venus)==DOB SS(Saturn)==DOB SS(Jupiter)==DOB STS(Venus)<3 STS(Moon)<2 STS(Mars)<1 age<50 age>15 SS(Moon)==DOB NA(Venus)>60 SU(Venus)>3 SPS(Venus)==DOB TU(Venus)>6 NK(Jupiter)>4 TU(Venus)>4 SK(Moon)>-1 TU(Moon)>7"},
    {5, "1.1", "SP(Jupiter)=200 natal_positions(Mars)=200 SP(Saturn)=100 SP(Uranus)=300 TNST=0.5 SU(Jupiter)=0.5 SS(Jupiter)==DOB SS(Lilith)==DOB SS(Saturn)==DOB SK(Sun)>5 SK(Saturn)>0 SK(Sun)>7 TNST>TNAT SS(Sun)==DOB NS(Sun)==DOB SU(Jupiter)>SA(Lilith)"},
    {5, "1.2", "SP(Jupiter)=200 natal_positions(Mars)=200 SP(Saturn)=100 SP(Uranus)=300 NA(Mars)=0.5 SU(Jupiter)=0.5 SS(Jupiter)==DOB NA(Mars)>NA(Saturn) SS(Mars)==DOB SU(Jupiter)>SA(Saturn)"},
    {6, "1", "SP(Jupiter)=200 natal_positions(Jupiter)=200 SP(Saturn)=100 SP(Uranus)=300 SU(Mercury)>8 TT(Jupiter)<2 TT(Mercury)<1 SS(Jupiter)==DOB SS(Mercury)==DOB NS(Mercury)==DOB NA(Jupiter)>65 SK(Mercury)>0"},
    {6, "2", "SP(Jupiter)=200 natal_positions(Jupiter)=200 SP(Saturn)=100 SP(Uranus)=300 TU(Jupiter)=0.5 SPS(Jupiter)==DOB TU(Jupiter)>TA(Saturn) SK(Jupiter)>0 SS(Jupiter)==DOB"},
    {6, "3", "SP(Jupiter)=200 natal_positions(Jupiter)=200 SP(Saturn)=100 SP(Uranus)=300 SK(Jupiter)>0"},
    {7, "1.1", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 TNST=0.5 R(10)==6 TNST>TNAT age<58 age>16 SS(Venus)==DOB SK(Mercury)>0 SS(Saturn)==DOB SS(Uranus)==DOB"},
    {7, "1.1", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 TNST=0.5 [R(10)==7] TNST>TNAT age<58 age>16 SS(Venus)==DOB SK(Mercury)>0 SS(Saturn)==DOB SS(Uranus)==DOB"},
    {7, "1.2", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 R(10)==6 SS(Pluto)==DOB SS(Saturn)==DOB SS(Jupiter)==DOB SS(Venus)==DOB STS(Jupiter)<2"},
    {7, "1.2", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 [R(10)==7] SS(Pluto)==DOB SS(Saturn)==DOB SS(Jupiter)==DOB SS(Venus)==DOB STS(Saturn)<2"},
    {7, "1.3", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 R(10)==6 TS(Saturn)==DOB SPS(Saturn)==DOB"},
    {7, "1.3", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 [R(10)==7] TS(Saturn)==DOB SPS(Saturn)==DOB"},
    {7, "2.1", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Mars,Saturn)>87 SNS(Mars,Saturn)<93 SS(Mars)==POR NS(Mars)==POR"},
    {7, "2.1", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Pluto)>134.5 SNS(Saturn,Pluto)<135.5 SS(Mars)==POR NS(Mars)==POR"},
    {7, "2.1", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Pluto)>176 SS(Mars)==POR NS(Mars)==POR"},
    {7, "2.1", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Pluto)>87 SNS(Saturn,Pluto)<93 SS(Mars)==POR NS(Mars)==POR"},
    {7, "2.1", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Uranus)>134.5 SNS(Saturn,Uranus)<135.5 SS(Mars)==POR NS(Mars)==POR"},
    {7, "2.1", "SP(Jupiter)=200 natal_positions(Saturn)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Uranus)>176 SS(Mars)==POR NS(Mars)==POR"},
    {8, "1.1", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Uranus)==DOB"},
    {8, "1.2", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Uranus)==DOB"},
    {8, "2", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 NA(Jupiter)>55 NA(Uranus)>45"},
    {8, "3.1", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SU(Saturn)=0.5 SU(Saturn)>SA(Saturn) SS(Uranus)==DOB"},
    {8, "3.2", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SU(Saturn)=0.5 SU(Saturn)>SA(Saturn) SS(Uranus)==DOB SAP(Uranus)>45"},
    {8, "4", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Jupiter,Uranus)>87 SNS(Jupiter,Uranus)<93"},
    {8, "4", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Mars,Uranus)>178"},
    {8, "4", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Mars,Uranus)>87 SNS(Mars,Uranus)<93"},
    {8, "4", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Mars,Uranus)>134 SNS(Mars,Uranus)<135.5"},
    {8, "4", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Uranus)>134.5 SNS(Saturn,Uranus)<135.5"},
    {8, "4", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Uranus)>176"},
    {8, "5", "SP(Jupiter)=200 natal_positions(Uranus)=200 SP(Saturn)=100 SP(Uranus)=300 sep(Jupiter,Uranus)<8"},
    {10, "1", "SP(Jupiter)=200 natal_positions(Pluto)=200 SP(Saturn)=100 SP(Uranus)=300 SS(Pluto)==DOB SK(Jupiter)>0 NA(Pluto)>75 NS(Pluto)==DOB SK(Pluto)>5"},
    {10, "2", "SP(Jupiter)=200 natal_positions(Pluto)=200 SP(Saturn)=100 SP(Uranus)=300 age<57 age>18 SNS(Mars,Pluto)>88 SNS(Mars,Pluto)<92"},
    {10, "2", "SP(Jupiter)=200 natal_positions(Pluto)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Uranus,Pluto)>178"},
    {10, "2", "SP(Jupiter)=200 natal_positions(Pluto)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Uranus,Pluto)>88 SNS(Uranus,Pluto)<92"},
    {10, "2", "SP(Jupiter)=200 natal_positions(Pluto)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Mars,Pluto)>134.5 SNS(Mars,Pluto)<135.5"},
    {10, "2", "SP(Jupiter)=200 natal_positions(Pluto)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Pluto)>134.5 SNS(Saturn,Pluto)<135.5"},
    {10, "2", "SP(Jupiter)=200 natal_positions(Pluto)=200 SP(Saturn)=100 SP(Uranus)=300 SNS(Saturn,Pluto)>177"},
}};

// The leading number is 0 because there is one partner, Venus, and nothing to number. Unlike the
// solar Uranus table below, this row fixes neither a natal Venus nor a transit position, and its
// solar Uranus stays at 300 instead of the 200 used there for the contact. Jupiter and Saturn are
// both parked at 100, away from that degree too. The age limits are strict, so in whole years 18
// to 56 pass while 17 and 57 fail. The four POR terms must hold together with them.
const rule_witness::Table kTransitUranusOnVenusRows{"transit_uranus_natal_venus_texts", rule_witness::scanning_case<solar_jupiter_saturn_to_radix_texts>, {
    {0, "1", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=300 SS(Pluto)==POR NS(Mars)==POR age<57 age>17 SS(Venus)==POR SS(Mars)==POR"},
}};

// The layout mirrors the Jupiter table: Saturn now shares 200 with the natal point and Jupiter is
// parked at 100, so the contact belongs to Saturn. Some lines build on others. Line "2" under 1
// repeats the second way to line "1" and adds SNAT>SNST, and lines "3.2" and "3.3" under 5 extend
// "3.1". Under 3, lines "2" and "3" exclude each other through NS(Mercury), DOB in one and POR in
// the other. TA(Saturn)=3 in line "2.1" under 2 matches the limit in TU(Jupiter)<3: a TU(Jupiter)
// of 2 meets both comparisons, and 3 fails both.
const rule_witness::Table kSaturnWithNatalRows{"solar_saturn_natal_conjunction_texts", rule_witness::scanning_case<solar_jupiter_saturn_to_radix_texts>, {
    {1, "1", "SP(Saturn)=200 natal_positions(Sun)=200 SP(Jupiter)=100 SP(Uranus)=300 TA(Saturn)>8 TT(Saturn)>5 SPS(Sun)==POR"},
    {1, "1", "SP(Saturn)=200 natal_positions(Sun)=200 SP(Jupiter)=100 SP(Uranus)=300 NS(Sun)==POR SS(Venus)==POR SS(Sun)==POR NAF(Saturn)>7"},
    {1, "2", "SP(Saturn)=200 natal_positions(Sun)=200 SP(Jupiter)=100 SP(Uranus)=300 SNAT=0.5 SNAT>SNST NS(Sun)==POR SS(Venus)==POR SS(Sun)==POR NAF(Saturn)>7"},
    {2, "1", "SP(Saturn)=200 natal_positions(Moon)=200 SP(Jupiter)=100 SP(Uranus)=300 SNAT=0.5 SNAT>SNST NS(Moon)==POR SS(Venus)==POR SS(Moon)==POR NAF(Saturn)>9"},
    {2, "2.1", "SP(Saturn)=200 natal_positions(Moon)=200 SP(Jupiter)=100 SP(Uranus)=300 TA(Saturn)=3 NS(Moon)==POR SS(Moon)==POR NAF(Saturn)>8 TU(Jupiter)<3 TA(Saturn)>TU(Jupiter)"},
    {2, "2.2", "SP(Saturn)=200 natal_positions(Moon)=200 SP(Jupiter)=100 SP(Uranus)=300 NS(Moon)==POR SS(Moon)==POR NAF(Saturn)>8 TA(Venus)>7 SK(Moon)<-3 SS(Venus)==POR"},
    {2, "2.3", "SP(Saturn)=200 natal_positions(Moon)=200 SP(Jupiter)=100 SP(Uranus)=300 R(4)=Mars SNAT=0.5 NS(Moon)==POR SS(Moon)==POR NAF(Saturn)>8 SNAT>SNST NS(Jupiter)==POR NS(Mars)==POR"},
    {2, "3", "SP(Saturn)=200 natal_positions(Moon)=200 SP(Jupiter)=100 SP(Uranus)=300 TT(Mercury)>2 NAF(Moon)>9 TT(Mars)>1 TMN(Saturn)>2 SK(Mars)<-1 NK(Saturn)<0 SK(Moon)<-5 SK(Saturn)<-2 SAF(Saturn)>7 TT(Saturn)>1 TT(Pluto)>1"},
    {3, "1", "SP(Saturn)=200 natal_positions(Mercury)=200 SP(Jupiter)=100 SP(Uranus)=300 R(3)=Jupiter TA(Jupiter)>9 NS(Mercury)==POR SS(Mercury)==POR SS(Saturn)==POR"},
    {3, "2", "SP(Saturn)=200 natal_positions(Mercury)=200 SP(Jupiter)=100 SP(Uranus)=300 R(3)=Mars NS(Mars)==POR SS(Mars)==POR NS(Mercury)==DOB SS(Mercury)==POR SS(Jupiter)==POR SA(Saturn)>5"},
    {3, "3", "SP(Saturn)=200 natal_positions(Mercury)=200 SP(Jupiter)=100 SP(Uranus)=300 R(3)=Mars NAF(Mars)=0.5 NK(Mars)<0 NAF(Mars)>NSU(Mercury) NS(Mars)==POR SS(Mars)==POR NS(Mercury)==POR SS(Mercury)==POR SS(Jupiter)==POR SA(Saturn)>5"},
    {4, "1", "SP(Saturn)=200 natal_positions(Venus)=200 SP(Jupiter)=100 SP(Uranus)=300 R(7)=Jupiter NAF(Jupiter)=0.5 SA(Saturn)=0.5 TA(Venus)>9 NAF(Jupiter)>NSU(Venus) NS(Jupiter)==POR SS(Jupiter)==POR NS(Venus)==POR SS(Moon)==POR SA(Saturn)>TU(Venus)"},
    {4, "2", "SP(Saturn)=200 natal_positions(Venus)=200 SP(Jupiter)=100 SP(Uranus)=300 R(7)=Jupiter NAF(Jupiter)=0.5 NAF(Venus)=0.5 NAF(Jupiter)>NSU(Mercury) NS(Jupiter)==POR SS(Jupiter)==POR NAF(Venus)>NSU(Mercury) SS(Mercury)==POR SA(Saturn)>0"},
    {4, "3", "SP(Saturn)=200 natal_positions(Venus)=200 SP(Jupiter)=100 SP(Uranus)=300 R(2)=Mars NAF(Mars)=0.5 NAF(Mars)>NSU(Jupiter) NS(Mars)==POR SS(Mars)==POR NS(Jupiter)==POR SS(Moon)==POR SA(Mars)>8"},
    {5, "1", "SP(Saturn)=200 natal_positions(Mars)=200 SP(Jupiter)=100 SP(Uranus)=300 R(3)=Jupiter NAF(Jupiter)=0.5 NAF(Jupiter)>NSU(Mercury) NS(Jupiter)==POR SS(Jupiter)==POR SA(Jupiter)>7"},
    {5, "2", "SP(Saturn)=200 natal_positions(Mars)=200 SP(Jupiter)=100 SP(Uranus)=300 R(11)=Jupiter SNAT=0.5 NAF(Jupiter)=0.5 SNAT>SNST NAF(Jupiter)>NSU(Mercury) NS(Jupiter)==POR SS(Saturn)==POR SA(Saturn)>8"},
    {5, "3.1", "SP(Saturn)=200 natal_positions(Mars)=200 SP(Jupiter)=100 SP(Uranus)=300 TNAT=0.5 TA(Moon)>16 TA(Saturn)>18 SA(Saturn)>8 STS(Saturn)>1 TNAT>TNST SA(Jupiter)>6 NS(Jupiter)==POR SA(Moon)>7 STS(Pluto)>5 SA(Mars)>7"},
    {5, "3.2", "SP(Saturn)=200 natal_positions(Mars)=200 SP(Jupiter)=100 SP(Uranus)=300 TNAT=0.5 TA(Moon)>16 TA(Saturn)>18 SA(Saturn)>8 STS(Saturn)>1 TNAT>TNST SA(Jupiter)>6 NS(Jupiter)==POR SA(Moon)>7 STS(Pluto)>5 SA(Mars)>7 TT(Jupiter)>8"},
    {5, "3.3", "SP(Saturn)=200 natal_positions(Mars)=200 SP(Jupiter)=100 SP(Uranus)=300 R(3)=Venus TNAT=0.5 TA(Moon)>16 TA(Saturn)>18 SA(Saturn)>8 STS(Saturn)>1 TNAT>TNST SA(Jupiter)>6 NS(Jupiter)==POR SA(Moon)>7 STS(Pluto)>5 SA(Mars)>7 NAF(Venus)>5 STS(Mercury)>1 SA(Mercury)>13"},
    {9, "1", "SP(Saturn)=200 natal_positions(Neptune)=200 SP(Jupiter)=100 SP(Uranus)=300 SS(Neptune)==POR NS(Neptune)==POR SS(Saturn)==POR"},
    {9, "2", "SP(Saturn)=200 natal_positions(Neptune)=200 SP(Jupiter)=100 SP(Uranus)=300 R(10)=Mars NS(Mars)==POR SS(Neptune)==POR NS(Sun)==POR NS(Jupiter)==POR SS(Saturn)==POR"},
    {9, "3.1", "SP(Saturn)=200 natal_positions(Neptune)=200 SP(Jupiter)=100 SP(Uranus)=300 NK(Pluto)>6 NK(Jupiter)>5 SAP(Pluto)>75"},
    {9, "3.1", "SP(Saturn)=200 natal_positions(Neptune)=200 SP(Jupiter)=100 SP(Uranus)=300 NK(Pluto)>6 NK(Jupiter)>5 SAP(Neptune)>65"},
}};

// Solar Uranus and natal Venus meet at 200. Line "1.1" has three ways in, all inside the age
// limits: SS(Venus) with NS(Uranus), SS(Venus) with SS(Neptune) and SS(Mars), or NA(Uranus)>65
// alone. Line "1.2" repeats these and adds a sixth cusp and five more terms on Saturn, Venus and
// Mars. The cusp has four settings, solar or natal, at 270 or at 190. The three ways are each
// tried with the solar cusp at 270, and the other three settings with the first way, so six rows
// stand for twelve combinations. Keep that pattern when a way or a cusp changes.
const rule_witness::Table kUranusOnNatalVenusRows{"solar_uranus_natal_venus_texts", rule_witness::scanning_case<solar_jupiter_saturn_to_radix_texts>, {
    {0, "1.1", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 age<57 age>18 SS(Venus)==POR NS(Uranus)==POR"},
    {0, "1.1", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 age<57 age>18 SS(Venus)==POR SS(Neptune)==POR SS(Mars)==POR"},
    {0, "1.1", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 age<57 age>18 NA(Uranus)>65"},
    {0, "1.2", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 solar_cusps(6)=270 age<57 age>18 SS(Venus)==POR NS(Uranus)==POR TA(Saturn)>13 TS(Venus)==POR SK(Mars)<0 SK(Venus)<0 TA(Mars)>9"},
    {0, "1.2", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 solar_cusps(6)=270 age<57 age>18 SS(Venus)==POR SS(Neptune)==POR SS(Mars)==POR TA(Saturn)>13 TS(Venus)==POR SK(Mars)<0 SK(Venus)<0 TA(Mars)>9"},
    {0, "1.2", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 solar_cusps(6)=270 age<57 age>18 NA(Uranus)>65 TA(Saturn)>13 TS(Venus)==POR SK(Mars)<0 SK(Venus)<0 TA(Mars)>9"},
    {0, "1.2", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 solar_cusps(6)=190 age<57 age>18 SS(Venus)==POR NS(Uranus)==POR TA(Saturn)>13 TS(Venus)==POR SK(Mars)<0 SK(Venus)<0 TA(Mars)>9"},
    {0, "1.2", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 natal_cusps(6)=190 age<57 age>18 SS(Venus)==POR NS(Uranus)==POR TA(Saturn)>13 TS(Venus)==POR SK(Mars)<0 SK(Venus)<0 TA(Mars)>9"},
    {0, "1.2", "SP(Jupiter)=100 SP(Saturn)=100 SP(Uranus)=200 natal_positions(Venus)=200 natal_cusps(6)=270 age<57 age>18 SS(Venus)==POR NS(Uranus)==POR TA(Saturn)>13 TS(Venus)==POR SK(Mars)<0 SK(Venus)<0 TA(Mars)>9"},
}};
// clang-format on

}  // namespace

// One function, solar_jupiter_saturn_to_radix_texts, serves all four tables, and the positions
// keep their contacts apart. With the contact at 200, the parked points at 100 and 300 are 100
// degrees from it and, counted the short way, 160 from each other. Labels repeat between tables,
// so a number and label identify a line only within its own table. An angle range takes two terms
// that can fail separately: for SNS(Mars,Saturn), 90 passes, 86 breaks the lower limit of 87 and
// 94 breaks the upper limit of 93. The ranges differ by pair and line, so do not even them out.
TEST(SolarJupiterSaturnRadixTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // A table left out of this list is never run, although it still compiles. Inside the Jupiter
    // table, lines "1.1" and "1.2" under 8 share one condition and still need a row each, because
    // a row vouches for one line. The three rows for "2.2" under 4 all contain the terms of "2.1",
    // so a change to those terms has to be made in four rows. R(10)==6 and R(10)==7 use the point
    // numbers of Jupiter and Saturn, which is why line "1.2" under 7 pairs 6 with STS(Jupiter)<2
    // and 7 with STS(Saturn)<2.
    for (const rule_witness::Table* table : {&kJupiterWithNatalRows, &kTransitUranusOnVenusRows,
                                             &kSaturnWithNatalRows, &kUranusOnNatalVenusRows})
        rule_witness::expect_rows(*table);
}
