// Who gets each line of solar_venus_house_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_texts.h"

namespace {

// clang-format off
const rule_witness::Table kVenusInHouseRows{"venus_in_solar_house_texts", rule_witness::scanning_case<venus_in_solar_house_texts>, {
    {1, "1", "SP(Venus)=15 NS(Venus)==DOB NAF(Venus)<2"},
    {1, "2", "SP(Venus)=15 age>15 age<45 SK(Venus)>2 NA(Moon)>55 NA(Venus)>80 NS(Venus)==DOB NAF(Venus)<3"},
    {1, "2", "SP(Venus)=15 [age<45] [age>15] [SK(Venus)>2] [NA(Moon)>55] [NA(Venus)>80] [NS(Venus)==DOB] [NAF(Venus)<3]"},
    {2, "1", "SP(Venus)=45 SS(Venus)==DOB NS(Venus)==DOB NS(Jupiter)==DOB SU(Jupiter)>6"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 SSM(Venus,Mars)>87 SSM(Venus,Mars)<93 SK(Mars)>SK(Saturn) fire>element_earth_weight age<58 age>19 SA(Jupiter)>9 SA(Mars)>9 NAF(Venus)>8"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [SSM(Venus,Mars)<93] [SSM(Venus,Mars)>87] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [age>19] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [age>19] [SSM(Venus,Mars)>87] [SSM(Venus,Mars)<93] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 SSM(Venus,Uranus)>177 SK(Mars)>SK(Saturn) fire>element_earth_weight age<58 age>19 SA(Jupiter)>9 SA(Mars)>9 NAF(Venus)>8"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [age>19] [SSM(Venus,Uranus)>177] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 SSM(Venus,Jupiter)>176 SK(Mars)>SK(Saturn) fire>element_earth_weight age<58 age>19 SA(Jupiter)>9 SA(Mars)>9 NAF(Venus)>8"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [age>19] [SSM(Venus,Jupiter)>176] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 SSM(Venus,Mars)>176 SK(Mars)>SK(Saturn) fire>element_earth_weight age<58 age>19 SA(Jupiter)>9 SA(Mars)>9 NAF(Venus)>8"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [age>19] [SSM(Venus,Mars)>176] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 SSM(Venus,Uranus)>87 SSM(Venus,Uranus)<93 SK(Mars)>SK(Saturn) fire>element_earth_weight age<58 age>19 SA(Jupiter)>9 SA(Mars)>9 NAF(Venus)>8"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [SSM(Venus,Uranus)<93] [SSM(Venus,Uranus)>87] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [age>19] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [age>19] [SSM(Venus,Uranus)>87] [SSM(Venus,Uranus)<93] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 SSM(Venus,Jupiter)>87 SSM(Venus,Jupiter)<93 SK(Mars)>SK(Saturn) fire>element_earth_weight age<58 age>19 SA(Jupiter)>9 SA(Mars)>9 NAF(Venus)>8"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [SSM(Venus,Jupiter)<93] [SSM(Venus,Jupiter)>87] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [age>19] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {2, "2", "SP(Venus)=45 SK(Mars)=0.5 fire=0.5 [age>19] [SSM(Venus,Jupiter)>87] [SSM(Venus,Jupiter)<93] [SK(Mars)>SK(Saturn)] [fire>element_earth_weight] [age<58] [SA(Jupiter)>9] [SA(Mars)>9] [NAF(Venus)>8]"},
    {3, "1", "SP(Venus)=75 age<58 NS(Venus)==DOB NSU(Venus)>8 NSU(Jupiter)>5 SS(Mercury)==DOB"},
    {3, "2", "SP(Venus)=75 age<49 age>17 SAP(Venus)>85 SU(Venus)>4 SU(Mars)>4 TU(Venus)>4.5 SAP(Saturn)<SAP(Venus)"},
    {3, "2", "SP(Venus)=75 [age>17] [age<49] [SAP(Venus)>85] [SU(Venus)>4] [SU(Mars)>4] [TU(Venus)>4.5] [SAP(Saturn)<SAP(Venus)]"},
    {5, "1", "SP(Venus)=135 TA(Venus)>6 NS(Venus)==POR age<54 age>15 TT(Venus)>2 SAP(Mars)>60 SAP(Saturn)<75 SS(Venus)==POR"},
    {5, "1", "SP(Venus)=135 [age>15] [TA(Venus)>6] [NS(Venus)==POR] [age<54] [TT(Venus)>2] [SAP(Mars)>60] [SAP(Saturn)<75] [SS(Venus)==POR]"},
    {5, "2.1", "SP(Venus)=135 R(5)=Jupiter sex==2 SS(Mars)==DOB NK(Venus)>0 age<40 NS(Jupiter)==DOB age>20 NS(Venus)==DOB NS(Moon)==DOB"},
    {5, "2.1", "SP(Venus)=135 R(5)=Jupiter [age>20] [sex==2] [SS(Mars)==DOB] [NK(Venus)>0] [age<40] [NS(Jupiter)==DOB] [NS(Venus)==DOB] [NS(Moon)==DOB]"},
    {5, "2.2", "SP(Venus)=135 R(5)=Mars sex==2 SA(Mars)>13 age<45 age>18 SS(Venus)==POR SS(Saturn)==POR SS(Jupiter)==POR"},
    {5, "2.2", "SP(Venus)=135 R(5)=Mars [age>18] [sex==2] [SA(Mars)>13] [age<45] [SS(Venus)==POR] [SS(Saturn)==POR] [SS(Jupiter)==POR]"},
    {6, "1", "SP(Venus)=165 R(6)=Mars SU(Jupiter)=0.5 NS(Mars)==DOB NS(Jupiter)==DOB NS(Saturn)==DOB SU(Jupiter)>SA(Saturn)"},
    {7, "1", "SP(Venus)=195 R(5)=Jupiter NA(Venus)=0.5 NA(Mars)>70 SAP(Mars)>57 NA(Venus)>NA(Saturn) age<53 age>17 NK(Venus)>=1 NAF(Jupiter)<3"},
    {7, "1", "SP(Venus)=195 R(5)=Jupiter NA(Venus)=0.5 [age>17] [NA(Mars)>70] [SAP(Mars)>57] [NA(Venus)>NA(Saturn)] [age<53] [NK(Venus)>=1] [NAF(Jupiter)<3]"},
    {7, "2", "SP(Venus)=195 R(5)=Jupiter TU(Venus)>6 NA(Venus)>85 age<54 age>16 NK(Venus)>3 NSU(Jupiter)>5 NSU(Moon)>9"},
    {7, "2", "SP(Venus)=195 R(5)=Jupiter [age>16] [TU(Venus)>6] [NA(Venus)>85] [age<54] [NK(Venus)>3] [NSU(Jupiter)>5] [NSU(Moon)>9]"},
    {7, "3", "SP(Venus)=195 R(7)=Mars TU(Jupiter)>6 SK(Pluto)>0 SK(Jupiter)>3 NA(Venus)>80 age<60 age>25 NK(Jupiter)>5 NSU(Mars)>1.5 NS(Mercury)==DOB"},
    {7, "3", "SP(Venus)=195 R(7)=Mars [age>25] [TU(Jupiter)>6] [SK(Pluto)>0] [SK(Jupiter)>3] [NA(Venus)>80] [age<60] [NK(Jupiter)>5] [NSU(Mars)>1.5] [NS(Mercury)==DOB]"},
    {7, "4", "SP(Venus)=195 R(7)=Jupiter EDS(Venus)<0 TU(Venus)>7 SK(Venus)>1.5 NA(Venus)>95 age<45 age>19 NAF(Jupiter)>5 NS(Venus)==POR"},
    {7, "4", "SP(Venus)=195 R(7)=Jupiter [age>19] [EDS(Venus)<0] [TU(Venus)>7] [SK(Venus)>1.5] [NA(Venus)>95] [age<45] [NAF(Jupiter)>5] [NS(Venus)==POR]"},
    {7, "5", "SP(Venus)=195 R(7)=Jupiter SK(Venus)=0.5 age<50 age>18 TU(Venus)>7 SA(Saturn)<SU(Venus) SU(Venus)>7 SU(Jupiter)>6 TU(Venus)>11"},
    {7, "5", "SP(Venus)=195 R(7)=Jupiter SK(Venus)=0.5 [age>18] [age<50] [TU(Venus)>7] [SA(Saturn)<SU(Venus)] [SU(Venus)>7] [SU(Jupiter)>6] [TU(Venus)>11]"},
    {7, "6", "SP(Venus)=195 R(7)=Jupiter age<57 age>17 STS(Venus)>1 STS(Jupiter)>7 SS(Venus)==POR SU(Venus)<4"},
    {7, "6", "SP(Venus)=195 R(7)=Jupiter [age>17] [age<57] [STS(Venus)>1] [STS(Jupiter)>7] [SS(Venus)==POR] [SU(Venus)<4]"},
    {7, "6", "SP(Venus)=195 R(7)=Jupiter retrograde_flags(Venus)=1.5 SA(Venus)>13 SA(Moon)>19 SS(Saturn)==POR SK(Venus)<-5"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 SSM(Venus,Mars)>87 SSM(Venus,Mars)<93 TA(Venus)>TU(Moon) STS(Venus)>1 STS(Mars)>1 age<45 age>19 SS(Mars)==POR SS(Mercury)==POR SA(Pluto)>8 NS(Mars)==POR"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [SSM(Venus,Mars)<93] [SSM(Venus,Mars)>87] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [age>19] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [age>19] [SSM(Venus,Mars)>87] [SSM(Venus,Mars)<93] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 SSM(Venus,Mars)>177 TA(Venus)>TU(Moon) STS(Venus)>1 STS(Mars)>1 age<45 age>19 SS(Mars)==POR SS(Mercury)==POR SA(Pluto)>8 NS(Mars)==POR"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [age>19] [SSM(Venus,Mars)>177] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 SSM(Venus,Saturn)>177 TA(Venus)>TU(Moon) STS(Venus)>1 STS(Mars)>1 age<45 age>19 SS(Mars)==POR SS(Mercury)==POR SA(Pluto)>8 NS(Mars)==POR"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [age>19] [SSM(Venus,Saturn)>177] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 SSM(Venus,Uranus)>177 TA(Venus)>TU(Moon) STS(Venus)>1 STS(Mars)>1 age<45 age>19 SS(Mars)==POR SS(Mercury)==POR SA(Pluto)>8 NS(Mars)==POR"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [age>19] [SSM(Venus,Uranus)>177] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 SSM(Venus,Neptune)>177 TA(Venus)>TU(Moon) STS(Venus)>1 STS(Mars)>1 age<45 age>19 SS(Mars)==POR SS(Mercury)==POR SA(Pluto)>8 NS(Mars)==POR"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [age>19] [SSM(Venus,Neptune)>177] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 SSM(Venus,Neptune)>87 SSM(Venus,Neptune)<93 TA(Venus)>TU(Moon) STS(Venus)>1 STS(Mars)>1 age<45 age>19 SS(Mars)==POR SS(Mercury)==POR SA(Pluto)>8 NS(Mars)==POR"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [SSM(Venus,Neptune)<93] [SSM(Venus,Neptune)>87] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [age>19] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [age>19] [SSM(Venus,Neptune)>87] [SSM(Venus,Neptune)<93] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 SSM(Venus,Uranus)>87 SSM(Venus,Uranus)<93 TA(Venus)>TU(Moon) STS(Venus)>1 STS(Mars)>1 age<45 age>19 SS(Mars)==POR SS(Mercury)==POR SA(Pluto)>8 NS(Mars)==POR"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [SSM(Venus,Uranus)<93] [SSM(Venus,Uranus)>87] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [age>19] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [age>19] [SSM(Venus,Uranus)>87] [SSM(Venus,Uranus)<93] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 SSM(Venus,Saturn)>87 SSM(Venus,Saturn)<93 TA(Venus)>TU(Moon) STS(Venus)>1 STS(Mars)>1 age<45 age>19 SS(Mars)==POR SS(Mercury)==POR SA(Pluto)>8 NS(Mars)==POR"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [SSM(Venus,Saturn)<93] [SSM(Venus,Saturn)>87] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [age>19] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "7", "SP(Venus)=195 TA(Venus)=0.5 [age>19] [SSM(Venus,Saturn)>87] [SSM(Venus,Saturn)<93] [TA(Venus)>TU(Moon)] [STS(Venus)>1] [STS(Mars)>1] [age<45] [SS(Mars)==POR] [SS(Mercury)==POR] [SA(Pluto)>8] [NS(Mars)==POR]"},
    {7, "8.1", "SP(Venus)=195 R(7)=Jupiter retrograde_flags(Venus)=1.5 age<49 age>18 NS(Moon)==POR STS(Jupiter)>2.5 SS(Moon)==POR STS(Mars)>1 NA(Venus)>80 SA(Jupiter)>9 SU(Venus)>4 NS(Venus)==POR NK(Jupiter)<0"},
    {7, "8.1", "SP(Venus)=195 R(7)=Jupiter retrograde_flags(Venus)=1.5 [age>18] [age<49] [NS(Moon)==POR] [STS(Jupiter)>2.5] [SS(Moon)==POR] [STS(Mars)>1] [NA(Venus)>80] [SA(Jupiter)>9] [SU(Venus)>4] [NS(Venus)==POR] [NK(Jupiter)<0]"},
    {7, "8.2", "SP(Venus)=195 retrograde_flags(Venus)=1.5 age<49 age>18 TA(Venus)>7 SA(Saturn)>19 NSU(Venus)>8 NS(Venus)==DOB"},
    {7, "8.2", "SP(Venus)=195 retrograde_flags(Venus)=1.5 [age>18] [age<49] [TA(Venus)>7] [SA(Saturn)>19] [NSU(Venus)>8] [NS(Venus)==DOB]"},
    {8, "1", "SP(Venus)=225 TU(Venus)>5 SK(Mars)>3 TU(Mars)>6 SAP(Venus)>90"},
    {8, "1", "SP(Venus)=225 TU(Venus)>6 NS(Venus)==DOB age<54 NA(Mars)>65 age>17"},
    {8, "1", "SP(Venus)=225 [age>17] [TU(Venus)>6] [NS(Venus)==DOB] [age<54] [NA(Mars)>65]"},
    {8, "2", "SP(Venus)=225 TU(Venus)>4 TA(Venus)>25 TU(Venus)>1 SS(Venus)==DOB age<54 NA(Mars)>65 age>18"},
    {8, "2", "SP(Venus)=225 [age>18] [TU(Venus)>4] [TA(Venus)>25] [TU(Venus)>1] [SS(Venus)==DOB] [age<54] [NA(Mars)>65]"},
}};
// clang-format on

}  // namespace

// SP(Venus) follows the row's first number as 30*(n-1)+15, giving 15 for 1, 195 for 7 and 225 for
// 8, so a row copied to another number needs its position moved too. The SSM alternatives of 2/2
// and 7/7 repeat the other terms for each partner, and a change to a shared term must reach all of
// them. Their upper limits are not uniform: 2/2 uses 176 for Jupiter and Mars but 177 for Uranus.
// In 7/1, NK(Venus)>=1 accepts 1 itself, unlike the strict bounds around it. In 8/2, TU(Venus)>4
// already implies TU(Venus)>1, so a value of 1 fails both.
TEST(SolarVenusHouseTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kVenusInHouseRows); }
