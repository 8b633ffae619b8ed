// Who gets each line of solar_mars_house_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_texts.h"

namespace {

// clang-format off
const rule_witness::Table kMarsInHouseRows{"mars_in_solar_house_texts", rule_witness::solar_house_case<mars_in_solar_house_texts>, {
    {1, "1", "age<20 age>15 NA(Mars)>70 NK(Venus)>3"},
    {1, "2.1", "age>9 SAP(Mars)>60 SK(Mars)>4"},
    {1, "2.2", "NAF(Pluto)=0.5 age>9 SAP(Mars)>60 SK(Mars)>4 TA(Uranus)>3 SK(Pluto)<0 NAF(Mars)>7 NAF(Pluto)>NSU(Venus) age>11 NA(Mars)>45 TA(Pluto)>2"},
    {1, "3", "NS(Mars)==POR"},
    {1, "3", "NAFT=0.5 NS(Mars)==POR [NAFT>NSUT]"},
    {1, "3", "NS(Mars)==POR"},
    {1, "3", "NS(Mars)==POR"},
    {1, "4", "R(6)=Jupiter NS(Mars)==POR SA(Mars)>7 SS(Jupiter)==POR NAF(Jupiter)>9"},
    {1, "5", "R(8)=Jupiter SK(Jupiter)<-1.5 NS(Mars)==POR SS(Jupiter)==POR NAF(Jupiter)>3.5 SS(Pluto)==POR"},
    {1, "5", "R(8)=Jupiter SA(Mars)>6 TA(Mars)>9"},
    {1, "6.1", "NAF(Mars)>8 SA(Pluto)>7"},
    {1, "6.2", "NAF(Mars)>8 [SSM(Mars,Neptune)<4] [SAF(Neptune)>8]"},
    {1, "6.2", "NAF(Mars)>8 [SSM(Mars,Neptune)>57] [SAF(Neptune)>8]"},
    {1, "6.2", "NAF(Mars)>8 SSM(Mars,Neptune)<63"},
    {1, "6.2", "NAF(Mars)>8 [SSM(Mars,Neptune)>117] [SSM(Mars,Neptune)<123] SAF(Neptune)>8"},
    {1, "6.2", "NAF(Mars)>8 SSM(Mars,Neptune)>87 SSM(Mars,Neptune)>176"},
    {2, "1", "SK(Jupiter)<0 NAF(Jupiter)>8 NA(Mars)>60 SS(Jupiter)==POR NS(Mars)==POR"},
    {2, "2", "MAL(Mars)>10 SS(Pluto)==POR SA(Pluto)>1.8 SK(Mars)>3 NAF(Mars)>9 NS(Mars)==POR"},
    {2, "3", "NAF(Saturn)>8 SS(Pluto)==POR NS(Pluto)==POR SK(Mars)>2 NAF(Mars)>9 NA(Mars)>60 SS(Jupiter)==POR NS(Mars)==POR"},
    {2, "4", "R(2)=Venus NS(Jupiter)==POR SA(Jupiter)>8 SA(Venus)>6 SS(Mars)==POR NAF(Mars)>8 NS(Saturn)==POR SA(Saturn)>9 SA(Venus)>13"},
    {3, "1", "R(8)=Jupiter SK(Mars)<-5 NAF(Mars)>9 TA(Mars)>6 STS(Uranus)>0.6 NS(Jupiter)==POR NAF(Mercury)>5 NAF(Jupiter)>8"},
    {4, "1", "R(4)=Jupiter R(8)=Venus SK(Venus)>5 SAP(Venus)>75 SA(Mars)>4 NA(Jupiter)>85 TA(Venus)>2 SK(Jupiter)<3"},
    {4, "2", "age>11 NS(Mars)==POR everyday_aspects_minus(Mars)>7 NS(Pluto)==POR NA(Mars)>55"},
    {4, "3", "R(4)=Jupiter NS(Jupiter)==POR age>15 NAF(Mars)>9 NA(Mars)>55 NAF(Pluto)>9"},
    {4, "4", "R(1)=Jupiter R(6)=Venus NAF(Venus)>13 NS(Venus)==POR NAF(Mars)>9 NAF(Jupiter)>9 NS(Moon)==POR NAF(Mercury)>9 NAF(Moon)>9"},
    {4, "5", "R(8)=Jupiter NS(Jupiter)==POR NAF(Mars)>18 NAF(Jupiter)>13 NS(Uranus)==POR NAF(Mercury)>9 NAF(Pluto)>18 NK(Jupiter)<0"},
    {4, "6", "R(3)=Jupiter R(4)=Venus R(7)=Mercury TA(Venus)>8 SAF(Pluto)>4 SK(Mars)<-5 SK(Pluto)>5 NK(Jupiter)>5 TA(Mars)>3 TT(Pluto)>4 TA(Pluto)>7 TA(Pluto)>3 TA(Mercury)>4"},
    {5, "1", "age<45 age>17 TU(Venus)>7 NS(Mars)==DOB"},
    {5, "2.1", "NK(Venus)=0.5 NK(Lilith)=0.5 TA(Venus)>7 SK(Venus)<-3 age<57 age>16 SS(Venus)==POR NS(Mars)==POR NAF(Venus)>9 NK(Venus)>NK(Saturn) NK(Lilith)>NK(Selena)"},
    {5, "2.2", "NK(Venus)=0.5 NK(Lilith)=0.5 TA(Venus)>7 SK(Venus)<-3 age<57 age>16 SS(Venus)==POR NS(Mars)==POR NAF(Venus)>9 NK(Venus)>NK(Saturn) NK(Lilith)>NK(Selena) age<45 sex==2"},
    {5, "3", "NK(Venus)=0.5 NK(Lilith)=0.5 TU(Venus)>7 age<45 age>16 NA(Venus)>80 NA(Mars)>65 NAF(Venus)>6 NK(Venus)>NK(Saturn) NK(Lilith)>NK(Selena) NAF(Mars)>8"},
    {5, "4.1", "SK(Venus)>5 SK(Jupiter)>3 age<57 NA(Jupiter)>70 NSU(Venus)>6 NSU(Jupiter)>8"},
    {5, "4.2", "life_score_children=0.5 SK(Venus)>5 SK(Jupiter)>3 age<57 NA(Jupiter)>70 NSU(Venus)>6 NSU(Jupiter)>8 life_score_children>life_score_children_troubles age>25"},
    {5, "5", "R(5)=Venus life_score_children=0.5 life_score_children>life_score_children_troubles NS(Venus)==POR age>28 NAF(Jupiter)>7 NAF(Mars)>9 NAF(Venus)>8"},
    {5, "6", "R(5)=Venus SA(Moon)>16 NK(Venus)<0 STS(Venus)>1 age>30 NAF(Jupiter)>3 SA(Mars)>3 NPM(Venus)>4"},
    {5, "7", "natal_positions(Mars)=180 age<40 age>18 SS(Venus)==DOB sex==2 NS(Venus)==DOB NS(Mars)==DOB"},
    {5, "8", "R(5)=Venus SA(Mars)=0.5 NS(Venus)==POR age>20 NAF(Jupiter)>7 NAF(Mars)>7 NAF(Venus)>7 SA(Mars)>SU(Jupiter) SS(Mercury)==POR"},
    {5, "9", "TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) SK(Venus)<-5 TA(Venus)>8 TA(Mercury)>8 TA(Jupiter)>9"},
    {5, "10.1", "age>15 age<58 TA(Venus)>9 SAF(Mars)>9 SK(Mars)<-5"},
    {5, "10.2", "age>15 age<58 TA(Venus)>9 SAF(Mars)>9 SK(Mars)<-5 sex==2 age<57 SAP(Mars)>50 TA(Mars)>8 SMS(Mars)>1"},
    {6, "1", "solar_yang_emphasis_count=0.5 solar_yang_emphasis_count>solar_yin_emphasis_count TU(Jupiter)>12 SAP(Pluto)>65 TU(Mars)>3 SSU(Mars)>4"},
    {6, "1", "harmonic_yang_total=0.5 harmonic_yang_total>harmonic_yin_total STS(Mars)>1 NSU(Mars)>8 NA(Mars)>70"},
    {6, "2", "R(6)=Jupiter TA(Saturn)>1 TA(Jupiter)>9 SS(Pluto)==POR NPM(Jupiter)>1 TA(Mars)>8"},
    {6, "2", "R(6)=Jupiter SK(Mars)<1 SA(Mercury)>5 age<57 TS(Mars)==POR TT(Mars)>3 NAF(Mars)>6"},
    {6, "3", "R(6)=Jupiter NAF(Mercury)=0.5 TA(Mars)>0 SAF(Mars)>1 NAF(Mars)>6 NAF(Mercury)>SU(Venus) SPS(Jupiter)==POR SA(Mercury)>5 TT(Mars)>3"},
    {6, "4", "R(6)=Jupiter R(8)=Venus SR(8)=Mercury MAL(Mars)>15 SK(Mars)<-1 TA(Uranus)>11 TA(Saturn)>16 SAF(Mars)>7 SAF(Jupiter)>4.5 SA(Mercury)>3 NAF(Moon)>9 NAF(Venus)>9 SS(Mercury)==POR TMN(Uranus)>1 NAF(Uranus)>9 SK(Moon)<-2"},
    {6, "5", "R(6)=Jupiter SA(Mercury)=0.5 NAF(Mercury)>8 SA(Mercury)>SU(Mars) NS(Jupiter)==POR NAF(Pluto)>8 NAF(Mars)>9"},
    {6, "6", "TA(Neptune)=0.5 sign(SP(Mars))!=10 EDS(Mars)<-4 SPS(Moon)==POR TA(Neptune)>TU(Moon) TA(Saturn)>13 TA(Moon)>13 NAF(Saturn)>9 SA(Saturn)>8"},
    {7, "1", "TU(Venus)>8 SK(Mars)>4 age>18 NA(Mars)>55 NA(Pluto)>40"},
    {7, "2", "SR(7)=Jupiter TA(Jupiter)>8 age>17 SK(Mars)<0 TS(Mars)==POR NA(Mars)>55 SAF(Mars)>3"},
    {7, "2", "SR(7)=Jupiter TT(Pluto)>3 age>17 SK(Mars)<0 TS(Mars)==POR NA(Mars)>55 SAF(Mars)>3"},
    {7, "3", "age>20 SPS(Mars)==DOB SK(Mars)>3 SSU(Mars)>5 NS(Mars)==DOB NA(Mars)>60 NA(Pluto)>55 TU(Jupiter)>9"},
    {7, "4", "age>20 NAF(Mars)>18 NPM(Mercury)>1.5 STS(Mars)>13 SPM(Jupiter)>2 NK(Jupiter)<-3"},
    {7, "5", "SU(Mars)=0.5 TU(Jupiter)>7 age>15 SS(Pluto)==DOB SU(Mars)>SA(Saturn)"},
    {7, "6", "SA(Venus)=0.5 SA(Jupiter)=0.5 TA(Venus)>8 SK(Mars)<0 SK(Venus)<0 SA(Venus)>SU(Moon) NAF(Mars)>13 age>20 NS(Uranus)==POR SS(Pluto)==POR SA(Jupiter)>SU(Pluto) NS(Jupiter)==POR"},
    {7, "7", "SA(Saturn)=0.5 NS(Saturn)==POR SA(Venus)>13 NAF(Mars)>9 age>15 NS(Mars)==POR SS(Venus)==POR SA(Saturn)>SU(Venus) NS(Venus)==POR"},
    {7, "8", "age>20 SA(Mars)>3 SPM(Mercury)>1 STS(Mars)>1 SPM(Jupiter)>0.5"},
    {7, "8", "TT(Mars)>5 NK(Jupiter)<-4"},
    {8, "1", "age<50 age>16 SU(Mars)>8 NSU(Mars)>4 SS(Venus)==DOB"},
    {10, "1", "NS(Mars)==DOB NA(Mars)>65 SK(Jupiter)>0 SS(Jupiter)==DOB"},
    {10, "2", "NAF(Mars)>9 NS(Pluto)==POR NS(Mars)==POR NA(Mars)>65 SK(Mars)>3"},
    {10, "3", "NS(Venus)==DOB sex==2 age<45 age>17 NA(Mars)>60 NK(Mars)>3"},
    {10, "4", "R(10)=Venus age>19 NS(Jupiter)==POR age<60 NAF(Mars)>7 NAF(Venus)>9 SS(Saturn)==POR SS(Jupiter)==POR SS(Venus)==POR"},
    {10, "5", "R(10)=Venus age>15 sex==1 NS(Jupiter)==POR NAF(Venus)>13 SS(Jupiter)==POR SK(Mars)>5 NS(Mars)==POR NS(Pluto)==POR"},
    {10, "6", "SK(Saturn)<0 TA(Saturn)>9"},
    {11, "1", "R(11)==10 age>9 NAF(Pluto)>4"},
    {11, "1", "R(11)==5 NK(Mars)>2 NS(Mars)==POR"},
    {12, "1", "R(12)=Mercury SR(12)=Moon SA(Mercury)=0.5 SS(Moon)==POR SS(Mars)==POR SS(Saturn)==POR NS(Saturn)==POR SA(Pluto)>9 SU(Jupiter)<SA(Pluto) SA(Mercury)>SU(Venus)"},
}};
// clang-format on

}  // namespace

TEST(SolarMarsHouseTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kMarsInHouseRows); }
