// Who gets each line of solar_house6_radix_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_cusp_texts.h"

namespace {

// clang-format off
const rule_witness::Table kHouse6TextsRows{"solar_house6_in_radix_house_texts", rule_witness::radix_house_case<solar_house6_in_radix_house_texts>, {
    {1, "1", "SAP(Mars)>65 NA(Pluto)>60 SK(Saturn)>4 age<58 age>20 NA(Pluto)>75 cross_mutable_weight>2 cross_fixed_weight>3 TU(Mars)>8"},
    {1, "1", "[age>20] [SAP(Mars)>65] [NA(Pluto)>60] [SK(Saturn)>4] [age<58] [NA(Pluto)>75] [cross_mutable_weight>2] [cross_fixed_weight>3] [TU(Mars)>8]"},
    {1, "2", "R(6)=Mars TU(Jupiter)=0.5 solar_earth_total=0.5 age>19 SK(Mars)>3 TU(Mars)>8 TU(Jupiter)>TA(Saturn) solar_earth_total>solar_fire_total SK(Mercury)>3"},
    {1, "3", "SNAT=0.5 water=0.5 TA(Saturn)>8 STS(Sun)>0.5 STS(Jupiter)>0 age<57 age>19 SNAT>SNST water>element_earth_weight"},
    {1, "3", "SNAT=0.5 water=0.5 [age>19] [TA(Saturn)>8] [STS(Sun)>0.5] [STS(Jupiter)>0] [age<57] [SNAT>SNST] [water>element_earth_weight]"},
    {1, "4", "SNAT=0.5 SA(Saturn)=0.5 TA(Saturn)>13 SNAT>SNST age>20 SA(Saturn)>SU(Jupiter) NS(Saturn)==POR"},
    {1, "5", "AN()=Asc SR(6)=Mars SR(12)=Venus MAL(Saturn)>19 TT(Saturn)>4 NS(Moon)==POR TA(Venus)>9 NAF(Mars)>3.5"},
    {1, "5", "SR(6)=Mars SR(12)=Venus SA(Saturn)=0.5 AN()==Saturn TA(Moon)>18 SS(Moon)==POR SA(Saturn)>SU(Jupiter) NS(Saturn)==POR"},
    {1, "5", "AN()=Asc SR(6)=Mars SR(12)=Venus TT(Saturn)>5 NS(Moon)==POR SK(Mars)<-1 TA(Mars)>5 NS(Mars)==POR"},
    {1, "6", "AN()=Asc SR(6)=Mars SR(12)=Venus SA(Saturn)=0.5 MAL(Saturn)>19 TT(Saturn)>4 NS(Moon)==POR TA(Venus)>9 NAF(Mars)>3.5 SS(Mars)==POR SS(Moon)==POR SA(Saturn)>SU(Jupiter) NS(Saturn)==POR"},
    {1, "6", "SR(6)=Mars SR(12)=Venus SA(Saturn)=0.5 AN()==Saturn TA(Moon)>18 SS(Moon)==POR SA(Saturn)>SU(Jupiter) NS(Saturn)==POR SS(Mars)==POR NS(Moon)==POR"},
    {1, "6", "AN()=Asc SR(6)=Mars SR(12)=Venus SA(Saturn)=0.5 TT(Saturn)>5 NS(Moon)==POR SK(Mars)<-1 TA(Mars)>5 NS(Mars)==POR SS(Mars)==POR SS(Moon)==POR SA(Saturn)>SU(Jupiter) NS(Saturn)==POR"},
    {1, "7", "AN()=Asc SR(6)=Venus SR(8)=Mercury SR(12)=Sun SNAT=0.5 MAL(Saturn)>19 TT(Saturn)>4 NS(Moon)==POR TA(Sun)>9 NAF(Venus)>3.5 SNAT>SNST NK(Venus)<-2 SK(Mars)<-5 NK(Saturn)>0 SAF(Mercury)>5 TA(Saturn)<7 NAF(Mercury)>3.5"},
    {1, "7", "SR(6)=Venus SR(8)=Mercury SR(12)=Sun SA(Saturn)=0.5 SNAT=0.5 AN()==Saturn TA(Moon)>18 SS(Moon)==POR SA(Saturn)>SU(Jupiter) NS(Saturn)==POR SNAT>SNST NK(Venus)<-2 SK(Mars)<-5 NK(Saturn)>0 SAF(Mercury)>5 NS(Moon)==POR TA(Saturn)<7 NAF(Mercury)>3.5"},
    {1, "7", "AN()=Asc SR(6)=Venus SR(8)=Mercury SR(12)=Sun SNAT=0.5 TT(Saturn)>5 NS(Moon)==POR SK(Venus)<-1 TA(Venus)>5 NS(Venus)==POR SNAT>SNST NK(Venus)<-2 SK(Mars)<-5 NK(Saturn)>0 SAF(Mercury)>5 TA(Saturn)<7 NAF(Mercury)>3.5"},
    {1, "8", "SR(6)=Jupiter alcocoden_planet()=Asc SK(Moon)<-2 SK(Saturn)<-3"},
    {4, "1", "SA(Pluto)=0.5 SK(Saturn)>5 NS(Saturn)==POR SA(Pluto)>SU(Venus)"},
    {4, "2", "SA(Pluto)=0.5 SK(Saturn)>5 NS(Saturn)==POR SA(Pluto)>SU(Venus) SK(Mercury)<-4"},
    {4, "3", "SPM(Moon)>2"},
    {4, "4", "TA(Moon)>13 SPM(Moon)>6 SA(Moon)>7 SA(Saturn)>0 SA(Jupiter)>8"},
    {4, "4", "TA(Saturn)>18 SK(Moon)<-5 TA(Jupiter)>18"},
    {4, "5", "TA(Moon)>13 SPM(Moon)>6 SA(Moon)>7 SA(Saturn)>0 SA(Jupiter)>8 TA(Saturn)>13"},
    {4, "5", "TA(Saturn)>18 SK(Moon)<-5 TA(Jupiter)>18 TA(Saturn)>13"},
    {4, "6", "NAF(Saturn)=0.5 SA(Saturn)>8 SS(Moon)==POR NS(Moon)==POR NAF(Saturn)>NSU(Jupiter)"},
    {4, "7", "SAP(Saturn)=0.5 SAP(Mars)=0.5 age>17 SAP(Saturn)>SAP(Venus) SAP(Mars)>SAP(Venus) SAP(Moon)>75"},
    {7, "1", "NA(Moon)>80 TU(Jupiter)>5 TU(Venus)>2 SS(Venus)==DOB age>25 SK(Venus)>4 SAP(Sun)>85"},
    {7, "1", "NA(Moon)>80 TU(Jupiter)>5 TU(Venus)>2 SK(Jupiter)>1 NK(Jupiter)>7 NK(Venus)>0"},
    {12, "1", "SR(6)==Neptune NS(Neptune)==POR SS(Neptune)==POR NS(Mercury)==POR SS(Pluto)==POR SS(Mercury)==POR NAF(Neptune)>7"},
}};
// clang-format on

}  // namespace

// A nested rule repeats the terms of the rule it sits under, so changing a shared bound means
// editing several rows. In house 4, rule 2 is rule 1 plus SK(Mercury)<-4, and rule 5 adds
// TA(Saturn)>13 to both alternatives of rule 4. In the second of those, TA(Saturn)>18 already
// implies the added bound: 15 passes >13 but fails >18, so only a value above 18 fits the row.
// Rows with one age bound, such as age>19 in rule 2 of house 1, appear once, while the two-sided
// windows of rules 1 and 3 there have a bracketed twin.
TEST(SolarHouse6RadixTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kHouse6TextsRows); }
