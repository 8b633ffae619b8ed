// Who gets each line of solar_house8_radix_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_cusp_texts.h"

namespace {

// clang-format off
const rule_witness::Table kHouse8TextsRows{"solar_house8_in_radix_house_texts", rule_witness::radix_house_case<solar_house8_in_radix_house_texts>, {
    {3, "1", "SR(8)=Jupiter NSU(Venus)=0.5 NA(Uranus)=0.5 NK(Venus)=0.5 age>17 age<53 NSU(Venus)>NAF(Saturn) element_of_body(Jupiter)==3 NS(Jupiter)==POR NAF(Pluto)>8 NA(Uranus)>NA(Saturn) NK(Venus)>NK(Saturn) NAF(Jupiter)>5"},
    {3, "1", "SR(8)=Jupiter NSU(Venus)=0.5 NA(Uranus)=0.5 NK(Venus)=0.5 [age<53] [age>17] [NSU(Venus)>NAF(Saturn)] [element_of_body(Jupiter)==3] [NS(Jupiter)==POR] [NAF(Pluto)>8] [NA(Uranus)>NA(Saturn)] [NK(Venus)>NK(Saturn)] [NAF(Jupiter)>5]"},
    {4, "1", "R(4)=Mars age>25 SK(Mars)>5 TU(Jupiter)>2 TT(Saturn)>1 NAF(Pluto)>4"},
    {4, "2", "R(4)=Venus SR(4)=Mercury SK(Saturn)<-5 TA(Mars)>4.5 SAF(Saturn)>0 TA(Jupiter)>2 TA(Saturn)>8 TT(Saturn)>3.5 NK(Venus)<-2 NAF(Mars)>6 TT(Pluto)>2 SA(Jupiter)>1 SAF(Mercury)>2.5"},
    {6, "1.1.1", "R(8)=Jupiter [R(12)==Venus] R(6)==Venus SU(Mars)>4.5 age<57 age>17 NA(Pluto)>70"},
    {6, "1.1.1", "R(8)=Jupiter [age>17] [R(12)==Venus] [R(6)==Venus] [SU(Mars)>4.5] [age<57] [NA(Pluto)>70]"},
    {6, "1.1.1", "R(8)=Jupiter R(12)==Mercury R(6)==Venus SU(Mars)>4.5 age<57 age>17 NA(Pluto)>70"},
    {6, "1.1.1", "R(8)=Jupiter [age>17] [R(12)==Mercury] [R(6)==Venus] [SU(Mars)>4.5] [age<57] [NA(Pluto)>70]"},
    {6, "1.1.1", "[R(12)==Venus] R(6)==Jupiter R(8)==Saturn SU(Mars)>4.5 age<57 age>17 NA(Pluto)>70 TU(Venus)>14 SA(Saturn)>0.5 NA(Mars)>60 SU(Moon)>5"},
    {6, "1.1.1", "[age>17] [R(12)==Venus] [R(6)==Jupiter] [R(8)==Saturn] [SU(Mars)>4.5] [age<57] [NA(Pluto)>70] [TU(Venus)>14] [SA(Saturn)>0.5] [NA(Mars)>60] [SU(Moon)>5]"},
    {6, "2.1", "AN()=Asc R(6)=Jupiter R(8)=Venus R(12)=Mercury SR(12)=Moon SK(Moon)<-4 TT(Pluto)>2 NAF(Uranus)>5 NAF(Venus)>6 SAF(Mercury)>2 TT(Saturn)>1 NAF(Uranus)>8 SK(Moon)<0 NPM(Mars)>1 SK(Mars)<-1 TA(Saturn)>6 TA(Mars)>7"},
    {6, "2.1", "AN()=Asc R(6)=Jupiter R(8)=Venus R(12)=Mercury SR(12)=Moon SA(Venus)>0.8 SAF(Mercury)>4 TT(Saturn)>0.8 NAF(Uranus)>8 SK(Moon)<0 NPM(Mars)>1 SK(Mars)<-1 TA(Saturn)>6 TA(Mars)>7"},
    {6, "2.1", "AN()=Asc R(6)=Jupiter R(8)=Venus R(12)=Mercury SR(12)=Moon SK(Moon)<-4 TT(Pluto)>2 NAF(Uranus)>5 NAF(Venus)>6 SAF(Mercury)>2 TT(Saturn)>1 TT(Saturn)>1.7 TA(Venus)>2.3 SA(Jupiter)>9 TT(Pluto)>3"},
    {6, "2.1", "AN()=Asc R(6)=Jupiter R(8)=Venus R(12)=Mercury SR(12)=Moon SK(Moon)<-4 TT(Pluto)>2 NAF(Uranus)>5 NAF(Venus)>6 SAF(Mercury)>2 TT(Saturn)>1 TA(Venus)>15 TA(Saturn)>16 SK(Saturn)<2 TA(Pluto)>9 SK(Pluto)>4 SAF(Venus)>6 NK(Venus)<1"},
    {6, "2.1", "R(6)=Jupiter R(8)=Venus R(12)=Mercury SR(12)=Moon AN()==Neptune SK(Moon)<-4 TT(Pluto)>2 NAF(Uranus)>5 NAF(Venus)>6 SAF(Mercury)>2 TT(Saturn)>1 NS(Saturn)==POR TA(Saturn)>19"},
    {6, "3", "R(6)=Jupiter SR(1)=Mars SR(6)=Venus SK(Venus)>3 SK(Saturn)>2 SU(Mars)>3 SSU(Jupiter)>6 NS(Sun)==DOB SPS(Saturn)==DOB"},
    {7, "1", "R(2)=Jupiter R(8)=Venus TT(Jupiter)>3 SA(Venus)>3 TA(Pluto)>13 NK(Mars)<0 TT(Pluto)>2.5"},
    {7, "1", "R(2)=Jupiter R(8)=Venus NAF(Venus)>13 SA(Pluto)>6 NAF(Mercury)>6 NK(Pluto)<-3"},
    {7, "2.1.1", "R(8)=Jupiter age<58 age>16 SMS(Uranus)>1.5 NA(Pluto)>55 SA(Jupiter)>0.8 SK(Jupiter)<3 TT(Mars)>0.7 TA(Mars)>11 TA(Jupiter)>4.7 SU(Mars)>7"},
    {7, "2.1.1", "R(8)=Jupiter [age>16] [age<58] [SMS(Uranus)>1.5] [NA(Pluto)>55] [SA(Jupiter)>0.8] [SK(Jupiter)<3] [TT(Mars)>0.7] [TA(Mars)>11] [TA(Jupiter)>4.7] [SU(Mars)>7]"},
    {7, "2.1.1", "R(8)=Jupiter age<58 age>16 SMS(Uranus)>1.5 NA(Pluto)>55 SA(Jupiter)>0.8 MAL(Mars)>15 TA(Mars)>9 TT(Mars)>2 SU(Mars)>7"},
    {7, "2.1.1", "R(8)=Jupiter [age>16] [age<58] [SMS(Uranus)>1.5] [NA(Pluto)>55] [SA(Jupiter)>0.8] [MAL(Mars)>15] [TA(Mars)>9] [TT(Mars)>2] [SU(Mars)>7]"},
    {7, "2.1.2.1", "R(8)=Jupiter age<58 age>16 SMS(Uranus)>1.5 NA(Pluto)>55 SA(Jupiter)>0.8 age>17 age<51 TU(Mars)>8 SU(Venus)>6 NA(Venus)>80 NK(Venus)>1 SSU(Venus)>3.5 TU(Venus)>5 SU(Mars)>7"},
    {7, "2.1.2.1", "R(8)=Jupiter [age<51] [age<58] [age>16] [SMS(Uranus)>1.5] [NA(Pluto)>55] [SA(Jupiter)>0.8] [age>17] [TU(Mars)>8] [SU(Venus)>6] [NA(Venus)>80] [NK(Venus)>1] [SSU(Venus)>3.5] [TU(Venus)>5] [SU(Mars)>7]"},
    {7, "2.1.2.1", "R(8)=Jupiter age<58 age>16 SMS(Uranus)>1.5 NA(Pluto)>55 SA(Jupiter)>0.8 age>17 age<51 NSU(Mars)>4 TU(Venus)>8 TU(Mars)>8 SSU(Venus)>4 SAP(Venus)>65 SU(Mars)>7"},
    {7, "2.1.2.1", "R(8)=Jupiter [age<51] [age<58] [age>16] [SMS(Uranus)>1.5] [NA(Pluto)>55] [SA(Jupiter)>0.8] [age>17] [NSU(Mars)>4] [TU(Venus)>8] [TU(Mars)>8] [SSU(Venus)>4] [SAP(Venus)>65] [SU(Mars)>7]"},
    {7, "3.1", "age>17 TA(Venus)>4 TA(Venus)>18 TA(Venus)>15 TA(Moon)>13 SK(Moon)<-2"},
    {7, "3.1", "age>17 TA(Venus)>4 TA(Mars)>13 SA(Uranus)>2 NAF(Pluto)>5 NPM(Pluto)>0.9 SPM(Uranus)>1.3 SS(Venus)==POR SA(Moon)>1"},
    {7, "3.1", "age>17 TA(Venus)>4 TT(Uranus)>5 SK(Mars)>3 TA(Venus)>3 SK(Venus)<2"},
    {7, "3.1", "age>17 TA(Venus)>4 TA(Mars)>13 TT(Uranus)>3 SK(Venus)<-4 TMN(Venus)>2"},
    {7, "3.1", "age>17 TA(Venus)>4 TA(Venus)>7 TT(Uranus)>2.5 SK(Venus)<-4 TT(Mars)>2.5 SAF(Venus)>6 SK(Moon)<-2"},
    {8, "1.1.1", "SR(8)=Jupiter age<58 age>16 age<51 age>18 SK(Venus)<-3 SAF(Venus)>7 TA(Venus)>9 TA(Mars)>9 SK(Mars)>3"},
    {8, "1.1.1", "SR(8)=Jupiter [age>18] [age<58] [age>16] [age<51] [SK(Venus)<-3] [SAF(Venus)>7] [TA(Venus)>9] [TA(Mars)>9] [SK(Mars)>3]"},
    {8, "1.1.1", "SR(8)=Jupiter age<58 age>16 age<51 age>18 SAF(Jupiter)>8 TU(Venus)>6 TT(Uranus)>1.9 SA(Uranus)>7"},
    {8, "1.1.1", "SR(8)=Jupiter [age>18] [age<58] [age>16] [age<51] [SAF(Jupiter)>8] [TU(Venus)>6] [TT(Uranus)>1.9] [SA(Uranus)>7]"},
    {8, "1.1.1", "SR(8)=Jupiter age<58 age>16 age<51 age>18 TU(Venus)>5 TT(Uranus)>4 SAF(Venus)>8 SA(Uranus)>5 cosmic_status(Venus)>12"},
    {8, "1.1.1", "SR(8)=Jupiter [age>18] [age<58] [age>16] [age<51] [TU(Venus)>5] [TT(Uranus)>4] [SAF(Venus)>8] [SA(Uranus)>5] [cosmic_status(Venus)>12]"},
    {8, "1.2.1", "R(7)=Jupiter age<58 age>16 age>30 NA(Venus)>69 age<50 SK(Venus)>3 SAP(Mars)>60 SSU(Venus)>4"},
    {8, "1.2.1", "R(7)=Jupiter [age<50] [age<58] [age>16] [age>30] [NA(Venus)>69] [SK(Venus)>3] [SAP(Mars)>60] [SSU(Venus)>4]"},
    {8, "1.2.1", "R(7)=Jupiter age<58 age>16 age>30 NA(Venus)>69 age<50 TU(Venus)>5.5 SPM(Mars)>0.8 NSU(Jupiter)>4 NSU(Uranus)>9 cosmic_status(Venus)>7 SSU(Venus)>4.9"},
    {8, "1.2.1", "R(7)=Jupiter [age<50] [age<58] [age>16] [age>30] [NA(Venus)>69] [TU(Venus)>5.5] [SPM(Mars)>0.8] [NSU(Jupiter)>4] [NSU(Uranus)>9] [cosmic_status(Venus)>7] [SSU(Venus)>4.9]"},
    {8, "1.2.1", "R(7)=Jupiter age<58 age>16 age>30 NA(Venus)>69 age<50 SSU(Venus)>3.5 TU(Venus)>9"},
    {8, "1.2.1", "R(7)=Jupiter [age<50] [age<58] [age>16] [age>30] [NA(Venus)>69] [SSU(Venus)>3.5] [TU(Venus)>9]"},
    {8, "1.2.1", "R(7)=Jupiter age<58 age>16 age>30 NA(Venus)>69 age<50 SPM(Mars)>1 NSU(Moon)>3 NSU(Jupiter)>5 NSU(Uranus)>8 cosmic_status(Venus)>12 NA(Pluto)>51"},
    {8, "1.2.1", "R(7)=Jupiter [age<50] [age<58] [age>16] [age>30] [NA(Venus)>69] [SPM(Mars)>1] [NSU(Moon)>3] [NSU(Jupiter)>5] [NSU(Uranus)>8] [cosmic_status(Venus)>12] [NA(Pluto)>51]"},
    {8, "1.3", "age<58 age>16 SPM(Venus)>3 STS(Pluto)>1 STS(Mars)>1 STS(Venus)>1 SS(Moon)==POR age<50 age>17 NA(Pluto)>35 SU(Mars)>9 SU(Venus)>9 SU(Uranus)>15"},
    {8, "1.3", "[age>17] [age<58] [age>16] [SPM(Venus)>3] [STS(Pluto)>1] [STS(Mars)>1] [STS(Venus)>1] [SS(Moon)==POR] [age<50] [NA(Pluto)>35] [SU(Mars)>9] [SU(Venus)>9] [SU(Uranus)>15]"},
    {8, "1.4", "R(7)=Jupiter R(8)=Venus age<58 age>16 age<41 sex==2 NAF(Pluto)>25 NAF(Venus)>9 SS(Jupiter)==POR NAF(Mars)>15"},
    {8, "1.4", "R(7)=Jupiter R(8)=Venus [age<41] [age<58] [age>16] [sex==2] [NAF(Pluto)>25] [NAF(Venus)>9] [SS(Jupiter)==POR] [NAF(Mars)>15]"},
    {8, "1.5", "R(8)=Jupiter age<58 age>16 TU(Mars)>4 SAP(Mars)>70 SSU(Venus)>4 SAP(Venus)>70"},
    {8, "1.5", "R(8)=Jupiter [age>16] [age<58] [TU(Mars)>4] [SAP(Mars)>70] [SSU(Venus)>4] [SAP(Venus)>70]"},
    {8, "1.5", "R(8)=Jupiter age<58 age>16 SPM(Mars)>0.4 NA(Venus)>75 NSU(Jupiter)>2 TU(Venus)>2"},
    {8, "1.5", "R(8)=Jupiter [age>16] [age<58] [SPM(Mars)>0.4] [NA(Venus)>75] [NSU(Jupiter)>2] [TU(Venus)>2]"},
    {10, "1", "SR(8)=Jupiter SK(Venus)=0.5 age<45 age>17 cosmic_status(Pluto)>5 NK(Venus)>3.5 SAP(Mars)>80 SSU(Jupiter)>5.5 SAP(Venus)>80 SK(Venus)>SK(Saturn)"},
    {10, "1", "SR(8)=Jupiter SK(Venus)=0.5 [age>17] [age<45] [cosmic_status(Pluto)>5] [NK(Venus)>3.5] [SAP(Mars)>80] [SSU(Jupiter)>5.5] [SAP(Venus)>80] [SK(Venus)>SK(Saturn)]"},
    {11, "1", "NA(Venus)>85 SAP(Mars)>40 TU(Venus)>8 age<53 age>17 NAF(Uranus)>11 SSU(Venus)>2"},
    {11, "1", "[age>17] [NA(Venus)>85] [SAP(Mars)>40] [TU(Venus)>8] [age<53] [NAF(Uranus)>11] [SSU(Venus)>2]"},
    {11, "2", "R(11)=Jupiter SK(Uranus)<-5 TA(Jupiter)>16"},
    {11, "2", "R(11)=Jupiter SAF(Uranus)>5 TA(Venus)>5 SK(Saturn)<-2 NK(Uranus)<-6"},
    {11, "3.1", "R(11)==Moon age<45 age>18 [sex==2] TU(Mars)>7 TU(Venus)>9"},
    {11, "3.1", "[age>18] [R(11)==Moon] [age<45] [sex==2] [TU(Mars)>7] [TU(Venus)>9]"},
    {11, "3.1", "R(11)==Moon age<50 age>18 sex==1 TU(Mars)>7 TU(Venus)>9"},
    {11, "3.1", "[age>18] [R(11)==Moon] [age<50] [sex==1] [TU(Mars)>7] [TU(Venus)>9]"},
    {11, "3.1", "R(11)==Venus age<45 age>18 [sex==2] NS(Jupiter)==DOB NSU(Venus)>7 SS(Jupiter)==DOB NS(Pluto)==DOB"},
    {11, "3.1", "[age>18] [R(11)==Venus] [age<45] [sex==2] [NS(Jupiter)==DOB] [NSU(Venus)>7] [SS(Jupiter)==DOB] [NS(Pluto)==DOB]"},
    {11, "3.1", "R(11)==Pluto age<45 age>18 [sex==2] TU(Venus)>9 benefic_points(Venus)>17"},
    {11, "3.1", "[age>18] [R(11)==Pluto] [age<45] [sex==2] [TU(Venus)>9] [benefic_points(Venus)>17]"},
    {12, "1.1.1", "R(8)=Mars SR(8)=Mercury age>17 SK(Saturn)<-3 TA(Moon)>5 TA(Mercury)>8 SAF(Mars)>4 TA(Venus)>8"},
    {12, "1.1.1", "R(8)=Mars SR(8)=Mercury age>17 SK(Venus)<-2 SK(Saturn)<-2 NS(Uranus)==POR NAF(Jupiter)>4 TA(Moon)>11 TA(Venus)>8"},
    {12, "1.1.2.1", "R(8)=Mercury SR(8)=Sun age>17 SK(Saturn)<-3 TA(Moon)>5 TA(Sun)>8 SAF(Mercury)>4 TU(Venus)>4.5 SU(Venus)>4.5 NS(Mars)==POR age<53"},
    {12, "1.1.2.1", "R(8)=Mercury SR(8)=Sun [age<53] [age>17] [SK(Saturn)<-3] [TA(Moon)>5] [TA(Sun)>8] [SAF(Mercury)>4] [TU(Venus)>4.5] [SU(Venus)>4.5] [NS(Mars)==POR]"},
    {12, "1.1.2.1", "R(8)=Mercury SR(8)=Sun age>17 SK(Venus)<-2 SK(Saturn)<-2 NS(Uranus)==POR NAF(Jupiter)>4 TA(Moon)>11 TU(Venus)>4.5 SU(Venus)>4.5 NS(Mars)==POR age<53"},
    {12, "1.1.2.1", "R(8)=Mercury SR(8)=Sun [age<53] [age>17] [SK(Venus)<-2] [SK(Saturn)<-2] [NS(Uranus)==POR] [NAF(Jupiter)>4] [TA(Moon)>11] [TU(Venus)>4.5] [SU(Venus)>4.5] [NS(Mars)==POR]"},
    {12, "1.1.2.1", "R(8)=Mercury SR(8)=Sun age>17 SK(Saturn)<-3 TA(Moon)>5 TA(Sun)>8 SAF(Mercury)>4 SK(Venus)>1 TU(Moon)>6 SSU(Venus)>3 NAF(Venus)>9 age<53"},
    {12, "1.1.2.1", "R(8)=Mercury SR(8)=Sun [age<53] [age>17] [SK(Saturn)<-3] [TA(Moon)>5] [TA(Sun)>8] [SAF(Mercury)>4] [SK(Venus)>1] [TU(Moon)>6] [SSU(Venus)>3] [NAF(Venus)>9]"},
    {12, "2", "R(1)=Mars SR(8)=Venus SR(12)=Mercury AN()==Saturn SK(Moon)<-3 TA(Moon)>13 STS(Saturn)>1 SS(Saturn)==POR NS(Moon)==POR"},
    {12, "2", "R(1)=Mars SR(8)=Venus SR(12)=Mercury AN()==Sun NK(Mars)<0 SK(Mercury)<-1 TT(Neptune)>1.6 SK(Saturn)<2 TMN(Saturn)>3 NAF(Venus)>16 NAF(Jupiter)>7 NS(Neptune)==POR"},
    {12, "3", "SR(8)=Venus TT(Mars)>2 SA(Venus)>1.5 NAF(Mars)>5 SK(Saturn)<-3 NPM(Jupiter)>1"},
    {12, "4", "SR(8)=Jupiter TT(Venus)>5 SK(Venus)<1 TA(Venus)>8 TU(Venus)>4.5 TA(Jupiter)>8 age>17 SK(Jupiter)<1 NS(Uranus)==POR NS(Venus)==POR SS(Uranus)==POR NS(Moon)==POR"},
}};
// clang-format on

}  // namespace

TEST(SolarHouse8RadixTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kHouse8TextsRows); }
