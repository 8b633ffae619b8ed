// Who gets each line of solar_house5_radix_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_cusp_texts.h"

namespace {

// clang-format off
const rule_witness::Table kHouse5TextsRows{"solar_house5_in_radix_house_texts", rule_witness::radix_house_case<solar_house5_in_radix_house_texts>, {
    {1, "1", "R(5)=Venus life_score_children=0.5 age<45 age>18 sex==2 age<40 life_score_children>life_score_children_troubles SU(Venus)>3 STS(Jupiter)<1 NA(Venus)>65"},
    {1, "1", "R(5)=Venus life_score_children=0.5 [age<40] [age<45] [age>18] [sex==2] [life_score_children>life_score_children_troubles] [SU(Venus)>3] [STS(Jupiter)<1] [NA(Venus)>65]"},
    {1, "1", "R(5)=Venus age<45 age>18 sex==2 SU(Jupiter)>3 SPM(Moon)>2 NSU(Mars)>9 NK(Jupiter)>8"},
    {1, "1", "R(5)=Venus [age>18] [age<45] [sex==2] [SU(Jupiter)>3] [SPM(Moon)>2] [NSU(Mars)>9] [NK(Jupiter)>8]"},
    {1, "1", "R(5)=Venus age<45 age>18 sex==2 NA(Jupiter)>75 NSU(Moon)>8 SU(Moon)>6 SU(Mars)>9 SU(Uranus)>11 STS(Jupiter)<3 NA(Mars)>50"},
    {1, "1", "R(5)=Venus [age>18] [age<45] [sex==2] [NA(Jupiter)>75] [NSU(Moon)>8] [SU(Moon)>6] [SU(Mars)>9] [SU(Uranus)>11] [STS(Jupiter)<3] [NA(Mars)>50]"},
    {1, "2", "R(5)=Jupiter life_score_children_troubles=0.5 age<45 age>18 life_score_children_troubles>life_score_children cosmic_status(Jupiter)>8 TU(Venus)>5 SU(Jupiter)>4.5 NA(Jupiter)>65"},
    {1, "2", "R(5)=Jupiter life_score_children_troubles=0.5 [age>18] [age<45] [life_score_children_troubles>life_score_children] [cosmic_status(Jupiter)>8] [TU(Venus)>5] [SU(Jupiter)>4.5] [NA(Jupiter)>65]"},
    {1, "3", "R(5)=Mars age<45 age>18 NA(Venus)>85 SU(Mars)>8 SK(Jupiter)>4 SK(Venus)>2"},
    {1, "3", "R(5)=Mars [age>18] [age<45] [NA(Venus)>85] [SU(Mars)>8] [SK(Jupiter)>4] [SK(Venus)>2]"},
    {1, "4", "R(5)=Mars age<45 age>18 NA(Venus)>99 SS(Mars)==DOB SU(Jupiter)>9 NS(Jupiter)==DOB cosmic_status(Mars)>25 NS(Venus)==DOB"},
    {1, "4", "R(5)=Mars [age>18] [age<45] [NA(Venus)>99] [SS(Mars)==DOB] [SU(Jupiter)>9] [NS(Jupiter)==DOB] [cosmic_status(Mars)>25] [NS(Venus)==DOB]"},
    {1, "5", "age<45 age>18 TU(Venus)>5 NPM(Venus)>1.5 SPM(Venus)>2 NA(Saturn)<NA(Venus) cosmic_status(Venus)>5 NA(Venus)>80"},
    {1, "5", "[age>18] [age<45] [TU(Venus)>5] [NPM(Venus)>1.5] [SPM(Venus)>2] [NA(Saturn)<NA(Venus)] [cosmic_status(Venus)>5] [NA(Venus)>80]"},
    {1, "6", "age<45 age>18 age<40 TU(Venus)>8 NA(Venus)>85 SAP(Mars)>60 cosmic_status(Venus)>5 NA(Saturn)<NA(Venus)"},
    {1, "6", "[age<40] [age<45] [age>18] [TU(Venus)>8] [NA(Venus)>85] [SAP(Mars)>60] [cosmic_status(Venus)>5] [NA(Saturn)<NA(Venus)]"},
    {1, "7", "R(5)=Mercury life_score_children=0.5 age<45 age>18 sex==2 life_score_children>life_score_children_troubles age<41 SAP(Jupiter)>75 TU(Jupiter)>0.9 SSU(Venus)>2 SU(Venus)>3 NK(Jupiter)>5 SK(Jupiter)>7 SU(Mercury)>3 SSU(Mercury)>2"},
    {1, "7", "R(5)=Mercury life_score_children=0.5 [age<41] [age<45] [age>18] [sex==2] [life_score_children>life_score_children_troubles] [SAP(Jupiter)>75] [TU(Jupiter)>0.9] [SSU(Venus)>2] [SU(Venus)>3] [NK(Jupiter)>5] [SK(Jupiter)>7] [SU(Mercury)>3] [SSU(Mercury)>2]"},
    {1, "7", "R(5)=Mercury life_score_children=0.5 cosmic_status(Mars)=0.5 age<45 age>18 sex==2 life_score_children>life_score_children_troubles age<41 cosmic_status(Venus)>5 SK(Venus)>0"},
    {1, "7", "R(5)=Mercury life_score_children=0.5 cosmic_status(Mars)=0.5 [age<41] [age<45] [age>18] [sex==2] [life_score_children>life_score_children_troubles] [cosmic_status(Venus)>5] [SK(Venus)>0]"},
    {1, "7", "R(5)=Mercury life_score_children=0.5 age<45 age>18 sex==2 life_score_children>life_score_children_troubles age<41 NS(Mercury)==DOB SAP(Moon)>60 NS(Venus)==DOB SK(Jupiter)>6 NK(Moon)>5 SAP(Jupiter)>80 NA(Jupiter)>70 SSU(Mercury)>6"},
    {1, "7", "R(5)=Mercury life_score_children=0.5 [age<41] [age<45] [age>18] [sex==2] [life_score_children>life_score_children_troubles] [NS(Mercury)==DOB] [SAP(Moon)>60] [NS(Venus)==DOB] [SK(Jupiter)>6] [NK(Moon)>5] [SAP(Jupiter)>80] [NA(Jupiter)>70] [SSU(Mercury)>6]"},
    {1, "8", "age<45 age>18 TU(Venus)>7 NA(Mars)>55 NA(Venus)>80 SPM(Venus)>3 SA(Mars)>6"},
    {1, "8", "[age>18] [age<45] [TU(Venus)>7] [NA(Mars)>55] [NA(Venus)>80] [SPM(Venus)>3] [SA(Mars)>6]"},
    {3, "1", "SSU(Mercury)>7 NA(Venus)>99 TMN(Mercury)>2 TU(Venus)>8"},
    {3, "1", "NS(Mercury)==DOB TU(Venus)>11 NA(Mercury)>85"},
    {7, "1", "R(5)=Jupiter TU(Venus)>0 age<57 age>16 SS(Jupiter)==POR SS(Venus)==POR SS(Sun)==POR NK(Venus)>1.5"},
    {7, "1", "R(5)=Jupiter [age>16] [TU(Venus)>0] [age<57] [SS(Jupiter)==POR] [SS(Venus)==POR] [SS(Sun)==POR] [NK(Venus)>1.5]"},
    {7, "2", "R(5)=Mars SK(Mars)>2 SAP(Jupiter)>55 NS(Sun)==DOB SK(Neptune)>2 SK(Venus)>4 SS(Venus)==DOB TU(Jupiter)>5"},
    {7, "3", "R(5)=Mars SK(Mars)>2 SAP(Jupiter)>55 NS(Sun)==DOB SK(Neptune)>2 SK(Venus)>4 SS(Venus)==DOB TU(Jupiter)>5 SAP(Sun)>90"},
    {7, "3", "R(5)=Mars TU(Neptune)=0.5 SK(Mars)>2 SAP(Jupiter)>55 NS(Sun)==DOB SK(Neptune)>2 SK(Venus)>4 SS(Venus)==DOB TU(Jupiter)>5 TS(Sun)==DOB NA(Neptune)>65 NA(Venus)>99 TU(Venus)>8 TU(Neptune)>TA(Saturn)"},
    {7, "4", "R(7)=Jupiter SR(7)=Mars LSM>46 SK(Mars)>2.5 SAP(Venus)>85 age<57 age>16.9 TU(Venus)>8 NSU(Venus)>3"},
    {7, "4", "R(7)=Jupiter SR(7)=Mars [age>16.9] [LSM>46] [SK(Mars)>2.5] [SAP(Venus)>85] [age<57] [TU(Venus)>8] [NSU(Venus)>3]"},
    {7, "4", "R(7)=Jupiter SR(7)=Mars SK(Venus)>4 TU(Venus)>7 SS(Venus)==DOB SU(Jupiter)>3.5 SS(Mercury)==DOB"},
    {7, "5", "SAF(Venus)>9 TA(Venus)>9 SK(Moon)<-4 SK(Venus)<-5 sex==1 age<57 age>18"},
    {7, "5", "[age>18] [SAF(Venus)>9] [TA(Venus)>9] [SK(Moon)<-4] [SK(Venus)<-5] [sex==1] [age<57]"},
    {7, "5", "TA(Venus)>8 STS(Venus)>1 SK(Venus)<-4 SK(Moon)<-3 sex==1 age<57 age>18"},
    {7, "5", "[age>18] [TA(Venus)>8] [STS(Venus)>1] [SK(Venus)<-4] [SK(Moon)<-3] [sex==1] [age<57]"},
    {7, "5", "TA(Venus)>13 TA(Mars)>15 SK(Moon)<0 SK(Venus)<-5 sex==1 age<57 age>18"},
    {7, "5", "[age>18] [TA(Venus)>13] [TA(Mars)>15] [SK(Moon)<0] [SK(Venus)<-5] [sex==1] [age<57]"},
    {7, "6", "SAF(Venus)>9 TA(Venus)>9 SK(Moon)<-4 SK(Venus)<-5 sex==2 age<57 age>17"},
    {7, "6", "[age>17] [SAF(Venus)>9] [TA(Venus)>9] [SK(Moon)<-4] [SK(Venus)<-5] [sex==2] [age<57]"},
    {7, "6", "TA(Venus)>8 STS(Venus)>1 SK(Venus)<-4 SK(Moon)<-3 sex==2 age<57 age>17"},
    {7, "6", "[age>17] [TA(Venus)>8] [STS(Venus)>1] [SK(Venus)<-4] [SK(Moon)<-3] [sex==2] [age<57]"},
    {7, "6", "TA(Venus)>13 TA(Mars)>15 SK(Moon)<0 SK(Venus)<-5 sex==2 age<57 age>17"},
    {7, "6", "[age>17] [TA(Venus)>13] [TA(Mars)>15] [SK(Moon)<0] [SK(Venus)<-5] [sex==2] [age<57]"},
    {7, "7", "EDS(Venus)>4 TPS(Saturn)==DOB SPS(Saturn)==DOB TU(Venus)>7 SK(Venus)>3"},
    {7, "8", "profession_significance(Venus)>0 NK(Jupiter)>6 TU(Neptune)>1.9 TU(Venus)>7 NS(Sun)==DOB"},
    {7, "8", "NS(Jupiter)==DOB fame>0 NK(Venus)>1 NK(Jupiter)>5 NA(Neptune)>39 TU(Jupiter)>5 SAP(Sun)>90"},
    {7, "9", "life_score_children=0.5 SR(5)==Uranus R(5)==Neptune age>41 age<65 life_score_children>life_score_children_troubles TU(Neptune)>2 TU(Uranus)>10 SK(Jupiter)>8 SK(Uranus)>2 SK(Neptune)>0"},
    {7, "9", "life_score_children=0.5 [age<65] [SR(5)==Uranus] [R(5)==Neptune] [age>41] [life_score_children>life_score_children_troubles] [TU(Neptune)>2] [TU(Uranus)>10] [SK(Jupiter)>8] [SK(Uranus)>2] [SK(Neptune)>0]"},
    {7, "9", "SR(5)=Mercury life_score_children=0.5 R(5)==Moon age>41 age<65 life_score_children>life_score_children_troubles NS(Mercury)==DOB NSU(Moon)>9"},
    {7, "9", "SR(5)=Mercury life_score_children=0.5 [age<65] [R(5)==Moon] [age>41] [life_score_children>life_score_children_troubles] [NS(Mercury)==DOB] [NSU(Moon)>9]"},
    {7, "9", "SR(5)=Mercury life_score_children=0.5 R(5)==Mars age>41 age<65 life_score_children>life_score_children_troubles NS(Mercury)==DOB NS(Mars)==DOB"},
    {7, "9", "SR(5)=Mercury life_score_children=0.5 [age<65] [R(5)==Mars] [age>41] [life_score_children>life_score_children_troubles] [NS(Mercury)==DOB] [NS(Mars)==DOB]"},
    {7, "9", "SR(5)=Mercury life_score_children=0.5 R(5)==Venus age>41 age<65 life_score_children>life_score_children_troubles NS(Mercury)==DOB NS(Venus)==DOB"},
    {7, "9", "SR(5)=Mercury life_score_children=0.5 [age<65] [R(5)==Venus] [age>41] [life_score_children>life_score_children_troubles] [NS(Mercury)==DOB] [NS(Venus)==DOB]"},
    {7, "10", "R(5)=Mars TU(Jupiter)=0.5 age>18 age<45 TU(Mars)>8 SPS(Venus)==DOB NSU(Jupiter)>5 NSU(Venus)>4 TU(Venus)>8 TU(Jupiter)>TA(Saturn)"},
    {7, "10", "R(5)=Mars TU(Jupiter)=0.5 [age<45] [age>18] [TU(Mars)>8] [SPS(Venus)==DOB] [NSU(Jupiter)>5] [NSU(Venus)>4] [TU(Venus)>8] [TU(Jupiter)>TA(Saturn)]"},
    {7, "11", "R(5)=Jupiter R(7)=Mars TA(Jupiter)>7 SS(Mars)==POR SK(Mars)<0 TA(Venus)>8"},
    {9, "1", "CR(9)=Jupiter R(5)=Mars SR(5)=Mercury NSU(Moon)=0.5 age<58 age>17 sex==1 SS(Mars)==DOB SK(Venus)>2 NSU(Moon)>NAF(Saturn) NA(Venus)>99 SSU(Mercury)>3 SAP(Venus)>65 SU(Venus)>3.5 benefic_points(Jupiter)>17"},
    {9, "1", "CR(9)=Jupiter R(5)=Mars SR(5)=Mercury NSU(Moon)=0.5 [age>17] [age<58] [sex==1] [SS(Mars)==DOB] [SK(Venus)>2] [NSU(Moon)>NAF(Saturn)] [NA(Venus)>99] [SSU(Mercury)>3] [SAP(Venus)>65] [SU(Venus)>3.5] [benefic_points(Jupiter)>17]"},
    {9, "1", "CR(9)=Jupiter R(5)=Mars SR(5)=Mercury NSU(Moon)=0.5 age<58 age>17 sex==1 SS(Mars)==DOB SK(Venus)>2 NSU(Moon)>NAF(Saturn) NA(Venus)>99 TU(Venus)>9"},
    {9, "1", "CR(9)=Jupiter R(5)=Mars SR(5)=Mercury NSU(Moon)=0.5 [age>17] [age<58] [sex==1] [SS(Mars)==DOB] [SK(Venus)>2] [NSU(Moon)>NAF(Saturn)] [NA(Venus)>99] [TU(Venus)>9]"},
    {9, "2", "R(5)=Mars STS(Mars)=-0.5 TU(Jupiter)>7 SK(Jupiter)>5 NSU(Venus)>4 SU(Mars)>5 STS(Mars)<NSU(Jupiter)"},
    {10, "1", "R(5)=Jupiter SK(Jupiter)>3 TU(Venus)>9 SS(Jupiter)==DOB SS(Venus)==DOB NS(Neptune)==DOB"},
}};
// clang-format on

}  // namespace

// The table pairs rows wherever a rule bounds age on both sides: first the plain terms, then the
// same terms in brackets with the last-listed age bound moved to the front. The first rule, with
// age<45, age>18 and age<40, therefore has a twin that starts with [age<40], and an edited bound
// has to change in both rows. A line that can be reached several ways has a row for each way, as
// rule 5 of house 7 does with three pairs. Single = entries, such as life_score_children=0.5, stay
// outside the brackets because they are values given to the session, not terms compared with ==, <
// or >.
TEST(SolarHouse5RadixTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kHouse5TextsRows); }
