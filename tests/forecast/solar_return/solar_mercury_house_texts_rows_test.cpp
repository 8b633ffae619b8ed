// Who gets each line of solar_mercury_house_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_texts.h"

namespace {

// clang-format off
const rule_witness::Table kMercuryInHouseRows{"mercury_in_solar_house_texts", rule_witness::solar_house_case<mercury_in_solar_house_texts>, {
    {2, "1", "cross_mutable_weight=0.5 cross_mutable_weight>cross_fixed_weight SS(Mercury)==POR NS(Mercury)==POR"},
    {4, "1", "cross_mutable_weight=0.5 cross_mutable_weight>cross_fixed_weight NA(Mercury)>90"},
    {6, "1", "R(6)=Jupiter age>25 NA(Jupiter)>50 cosmic_status(Jupiter)>6 NK(Mercury)>2"},
    {7, "1", "R(7)=Jupiter SK(Jupiter)>4 NS(Mercury)==DOB SAP(Jupiter)>65 NA(Jupiter)>60 NA(Mercury)>70"},
    {7, "2", "R(3)=Jupiter NS(Mercury)==POR NS(Jupiter)==POR NAF(Jupiter)>8 NS(Venus)==POR"},
    {7, "3", "NSU(Venus)=0.5 TU(Venus)>9 vedic_status_code(Venus)==BL sex==2 age>17 age<35 NK(Venus)>4 NSU(Venus)>NAF(Saturn) NS(Moon)==DOB SK(Venus)>0"},
    {7, "3", "NSU(Venus)=0.5 [age<35] [TU(Venus)>9] [vedic_status_code(Venus)==BL] [sex==2] [age>17] [NK(Venus)>4] [NSU(Venus)>NAF(Saturn)] [NS(Moon)==DOB] [SK(Venus)>0]"},
    {9, "1", "NSU(Mercury)>7 NSU(Jupiter)>1 SS(Jupiter)==DOB"},
    {10, "1", "R(6)=Jupiter R(10)=Mars age<60 age>20 NA(Jupiter)>50 cosmic_status(Mars)>9"},
    {10, "1", "R(6)=Jupiter R(10)=Mars [age>20] [age<60] [NA(Jupiter)>50] [cosmic_status(Mars)>9]"},
    {12, "1", "R(12)==Pluto age<58 NAF(Pluto)>9"},
    {12, "1", "R(12)==Mercury age<58 NS(Mercury)==POR"},
}};
// clang-format on

}  // namespace

TEST(SolarMercuryHouseTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kMercuryInHouseRows); }
