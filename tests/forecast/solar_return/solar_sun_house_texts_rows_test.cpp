// Who gets each line of solar_sun_house_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_texts.h"

namespace {

// clang-format off
const rule_witness::Table kSunInHouseRows{"sun_in_solar_house_texts", rule_witness::solar_house_case<sun_in_solar_house_texts>, {
    {1, "1", "SSU(Sun)>7 SAP(Mercury)>70 TA(Sun)>8 NA(Sun)>80 SAP(Sun)>80"},
    {2, "1", "SAP(Sun)>60"},
    {3, "1", "NA(Sun)>75 NS(Venus)==DOB NK(Pluto)>3"},
    {4, "1", "R(4)=Jupiter solar_earth_total=0.5 age>19 TU(Saturn)>5 SK(Saturn)>5 NA(Jupiter)>65 solar_earth_total>solar_fire_total"},
    {6, "1", "NK(Sun)<-1 TS(Saturn)==POR NAF(Saturn)>8 NS(Sun)==POR NS(Saturn)==POR"},
    {7, "1", "R(7)=Mars NA(Venus)=0.5 cosmic_status(Mars)>6 NA(Venus)>NA(Saturn) NA(Jupiter)>55 TU(Venus)>6"},
    {7, "2.1", "R(7)=Jupiter LSM=0.5 LSM>life_score_marriage_troubles age>17 cosmic_status(Jupiter)>7 NA(Venus)>70 NA(Sun)>60"},
    {7, "2.2", "R(7)=Jupiter LSM=0.5 LSM>life_score_marriage_troubles age>17 age<57 NK(Jupiter)>4 TA(Moon)>1 cosmic_status(Jupiter)>9 NA(Venus)>70 NA(Sun)>60 TA(Venus)>8"},
    {7, "2.2", "R(7)=Jupiter LSM=0.5 [age<57] [LSM>life_score_marriage_troubles] [age>17] [NK(Jupiter)>4] [TA(Moon)>1] [cosmic_status(Jupiter)>9] [NA(Venus)>70] [NA(Sun)>60] [TA(Venus)>8]"},
    {7, "2.3", "R(7)=Jupiter LSM=0.5 LSM>life_score_marriage_troubles age>17 age<57 TA(Venus)>9 cosmic_status(Jupiter)>0 NAF(Uranus)>7 NA(Sun)>50 NAF(Venus)>8 SS(Moon)==POR"},
    {7, "2.3", "R(7)=Jupiter LSM=0.5 [age<57] [LSM>life_score_marriage_troubles] [age>17] [TA(Venus)>9] [cosmic_status(Jupiter)>0] [NAF(Uranus)>7] [NA(Sun)>50] [NAF(Venus)>8] [SS(Moon)==POR]"},
    {7, "2.4", "R(7)=Jupiter LSM=0.5 LSM>life_score_marriage_troubles age>17 age<45 age>19 SS(Venus)==DOB TU(Venus)>3 NSU(Venus)>7 SAP(Venus)>65 TA(Venus)<2"},
    {7, "2.4", "R(7)=Jupiter LSM=0.5 [age>19] [LSM>life_score_marriage_troubles] [age>17] [age<45] [SS(Venus)==DOB] [TU(Venus)>3] [NSU(Venus)>7] [SAP(Venus)>65] [TA(Venus)<2]"},
    {7, "2.4", "R(7)=Jupiter LSM=0.5 NA(Mars)=0.5 LSM>life_score_marriage_troubles age>17 age<45 age>19 TU(Venus)>8 SAP(Jupiter)>65 NSU(Venus)>8 NA(Sun)>70 NAF(Venus)<4 SS(Moon)==DOB NA(Mars)>NA(Saturn)"},
    {7, "2.4", "R(7)=Jupiter LSM=0.5 NA(Mars)=0.5 [age>19] [LSM>life_score_marriage_troubles] [age>17] [age<45] [TU(Venus)>8] [SAP(Jupiter)>65] [NSU(Venus)>8] [NA(Sun)>70] [NAF(Venus)<4] [SS(Moon)==DOB] [NA(Mars)>NA(Saturn)]"},
    {7, "3", "R(7)=Jupiter NA(Mars)=0.5 age<60 cosmic_status(Jupiter)>5 NA(Sun)>70 NA(Mars)>NA(Saturn)"},
    {7, "4", "TU(Jupiter)>8 SU(Jupiter)>2 SPS(Jupiter)==DOB NA(Venus)>85 NA(Sun)>99"},
    {7, "5", "R(7)=Jupiter SK(Mars)>3 SK(Pluto)>4 age<60 SAP(Jupiter)>65 NA(Sun)>70 SS(Pluto)==DOB"},
    {7, "6", "R(7)=Jupiter SPS(Sun)==POR TT(Pluto)>4 TA(Mars)>16 SS(Mars)==POR"},
    {7, "6", "R(7)=Jupiter age<58 NAF(Jupiter)>5 NAF(Sun)>4.5 NS(Mars)==POR SS(Pluto)==POR"},
    {7, "7", "R(7)=Jupiter SK(Venus)>3 age<58 age>17 SAP(Venus)>65 SAP(Jupiter)>75 SU(Uranus)>8"},
    {7, "7", "R(7)=Jupiter [age>17] [SK(Venus)>3] [age<58] [SAP(Venus)>65] [SAP(Jupiter)>75] [SU(Uranus)>8]"},
    {7, "8.1", "age<57 NSU(Venus)>8"},
    {7, "8.2", "age<57 NSU(Venus)>8 TU(Venus)>8"},
    {9, "1", "R(9)=Mars TU(Jupiter)=0.5 TU(Jupiter)>TA(Saturn) SK(Jupiter)>5 NK(Mars)>0 NA(Mars)>55 NS(Jupiter)==DOB cosmic_status(Mars)>8 NK(Jupiter)>5"},
    {10, "1", "SK(Jupiter)>3 SAP(Sun)>65"},
    {10, "1", "NS(Jupiter)==DOB"},
    {11, "1", "R(11)=Mars NSU(Jupiter)=0.5 TST>140 STS(Jupiter)<2 NK(Mars)>0 TS(Jupiter)==DOB NK(Jupiter)>2 NSU(Jupiter)>NAF(Mars) SS(Sun)==DOB"},
    {12, "1", "TT(Saturn)>2 SAP(Venus)<SAP(Saturn) SAP(Saturn)>90"},
    {12, "1", "TU(Uranus)>6 SK(Saturn)<0 TA(Saturn)>0"},
}};
// clang-format on

}  // namespace

TEST(SolarSunHouseTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kSunInHouseRows); }
