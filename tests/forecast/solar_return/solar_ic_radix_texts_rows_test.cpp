// Who gets each line of solar_ic_radix_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_cusp_texts.h"

namespace {

// clang-format off
const rule_witness::Table kImumCoeliTextsRows{"solar_ic_in_radix_house_texts", rule_witness::radix_house_case<solar_ic_in_radix_house_texts>, {
    {5, "1", "SR(4)=Jupiter SR(5)=Mercury age<45 age>17 SAP(Mercury)>60 SAP(Mars)>70 benefic_points(Venus)>17 TU(Venus)>5 TU(Venus)>14"},
    {5, "1", "SR(4)=Jupiter SR(5)=Mercury [age>17] [age<45] [SAP(Mercury)>60] [SAP(Mars)>70] [benefic_points(Venus)>17] [TU(Venus)>5] [TU(Venus)>14]"},
    {5, "1", "SR(4)=Jupiter SR(5)=Mercury age<45 age>17 SAP(Mercury)>60 SAP(Mars)>70 SK(Venus)>2 SK(Jupiter)>1 SS(Venus)==DOB"},
    {5, "1", "SR(4)=Jupiter SR(5)=Mercury [age>17] [age<45] [SAP(Mercury)>60] [SAP(Mars)>70] [SK(Venus)>2] [SK(Jupiter)>1] [SS(Venus)==DOB]"},
    {5, "2", "CR(5)=Mars SR(4)=Venus SR(5)=Mercury EDS(Mars)>5 SSU(Mercury)>3 TU(Venus)>9 TU(Venus)>5 SAP(Jupiter)>49 TU(Jupiter)>3 benefic_points(Jupiter)>11"},
    {5, "3", "CR(5)=Mars SR(5)=Mercury age<40 age>18 SPS(Jupiter)==DOB EDS(Mars)>5 NSU(Mercury)>5 SK(Mars)>5"},
    {5, "3", "CR(5)=Mars SR(5)=Mercury [age>18] [age<40] [SPS(Jupiter)==DOB] [EDS(Mars)>5] [NSU(Mercury)>5] [SK(Mars)>5]"},
    {5, "3", "CR(5)=Mars SR(5)=Mercury LSM=0.5 age<40 age>18 SPS(Jupiter)==DOB LSM>life_score_marriage_troubles TU(Venus)>15"},
    {5, "3", "CR(5)=Mars SR(5)=Mercury LSM=0.5 [age>18] [age<40] [SPS(Jupiter)==DOB] [LSM>life_score_marriage_troubles] [TU(Venus)>15]"},
    {8, "1", "R(4)=Jupiter R(8)=Venus SR(4)=Mercury SMS(Venus)>1 SA(Venus)>5 SA(Mars)>5 cosmic_status(Mercury)<0 SAF(Mercury)>5 NAF(Lilith)>7 NAF(Moon)>4 NAF(Jupiter)>4 SK(Mercury)<-2"},
    {8, "2", "R(4)=Mars SR(4)=Venus TA(Venus)>5 SK(Mars)>4 TU(Venus)>5 SK(Venus)>2 TU(Mars)>5 TU(Jupiter)>2"},
    {8, "3", "R(4)=Jupiter SR(4)=Mars TA(Mars)>8 SAF(Mars)>8 SAF(Jupiter)>7 TA(Pluto)>9 NAF(Pluto)>6 NAF(Moon)>4 NAF(Jupiter)>5 TS(Mars)==POR SK(Moon)<-5 NS(Mars)==POR SK(Mars)<-2"},
    {8, "4", "AN()=Asc R(4)=Jupiter SR(4)=Mars STS(Jupiter)>3 SA(Jupiter)>5 cosmic_status(Mercury)>6 SA(Pluto)>6 SA(Mars)>3 NK(Mercury)<-2"},
    {8, "4", "R(4)=Jupiter SR(4)=Mars AN()==Mercury NAF(Mercury)>19 STS(Pluto)>4"},
    {8, "5", "NA(Neptune)>40 SAP(Uranus)>70 TU(Uranus)>8 TU(Uranus)>2.5 NA(Uranus)>45"},
    {8, "6", "R(8)=Jupiter SAF(Jupiter)>4 SSU(Jupiter)>6 TU(Venus)>4 SA(Uranus)>5 age<57 age>17 NA(Pluto)>65 NA(Uranus)>50"},
    {8, "6", "R(8)=Jupiter [age>17] [SAF(Jupiter)>4] [SSU(Jupiter)>6] [TU(Venus)>4] [SA(Uranus)>5] [age<57] [NA(Pluto)>65] [NA(Uranus)>50]"},
    {9, "1", "R(4)=Mars SR(4)=Venus NK(Mars)>4 NA(Mars)>80 SAP(Mars)>60 TU(Jupiter)>7 NA(Jupiter)>55 SAP(Venus)>50 TU(Mars)>8"},
    {9, "1", "R(4)=Mars SR(4)=Venus NK(Mars)>0 STS(Jupiter)<2 NA(Mars)>65 SAP(Mars)>60 TU(Jupiter)>5 NA(Jupiter)>55 SAP(Venus)>50 TU(Mars)>9"},
    {9, "2", "R(4)=Mars NK(Mars)>4 NA(Mars)>80 SAP(Mars)>60 TU(Jupiter)>7 NA(Jupiter)>55 SAP(Jupiter)>58 SAP(Moon)>85 TU(Mars)>8"},
    {9, "2", "R(4)=Mars NK(Mars)>0 STS(Jupiter)<2 NA(Mars)>65 SAP(Mars)>60 TU(Jupiter)>5 NA(Jupiter)>55 SAP(Jupiter)>58 SAP(Moon)>85 TU(Mars)>9"},
    {9, "3", "SAP(Jupiter)>60 SK(Moon)>4"},
    {9, "3", "SK(Jupiter)>0 TU(Moon)>7 TMN(Jupiter)>1"},
    {10, "1", "age>18 age<57 SAF(Moon)>2.5 TA(Moon)>5 NS(Saturn)==POR TS(Mercury)==POR"},
    {10, "1", "[age<57] [age>18] [SAF(Moon)>2.5] [TA(Moon)>5] [NS(Saturn)==POR] [TS(Mercury)==POR]"},
    {10, "2", "SR(4)=Jupiter SAP(Moon)>60 SK(Jupiter)>1.9"},
    {12, "1", "SR(12)=Jupiter TT(Saturn)>3 TT(Jupiter)>2 SA(Jupiter)>3 TT(Pluto)>2 SPM(Moon)>1 TA(Moon)>8 TT(Mercury)>1"},
    {12, "2", "R(4)=Jupiter SR(12)=Venus SK(Venus)<-4 SA(Venus)>1.7 SK(Pluto)<-4 SK(Jupiter)<-5 SA(Venus)>1.5 NAF(Venus)>6 NAF(Mars)>6 TT(Saturn)>3.5"},
    {12, "3", "R(12)=Venus NK(Jupiter)<-2 NAF(Jupiter)>4.5 SK(Jupiter)<-4 SAF(Jupiter)>7.5 SK(Mars)<-6 MAL(Saturn)>13"},
    {12, "3", "R(12)=Venus SA(Venus)>3 TT(Pluto)>2 SMS(Pluto)>0.3 NAF(Venus)>5 NAF(Saturn)>3 NAF(Pluto)>6 NAF(Mars)>6 TT(Jupiter)>2"},
    {12, "4", "TA(Pluto)>3 SK(Saturn)<-3 SAF(Mars)>3.5 TA(Mars)>4.5 SK(Pluto)<-3 NAF(Pluto)>6"},
    {12, "5", "SAP(Uranus)>70 NA(Neptune)>60 TU(Neptune)>8 NSU(Pluto)>7 TU(Uranus)>4 NA(Pluto)>60 NK(Neptune)>4"},
    {12, "6", "R(4)=Venus SR(12)=Mercury NK(Venus)<-2 TT(Pluto)>2 SK(Saturn)<-5 SK(Moon)<-5 SK(Saturn)<-4 TA(Pluto)>3 TA(Mars)>4 TT(Mars)>3 TT(Saturn)>3.5 SK(Venus)<-4 SA(Jupiter)>1 NAF(Pluto)>6 SA(Mercury)>1.5"},
    {12, "7", "R(12)=Venus SR(12)=Mercury NK(Jupiter)<3 NAF(Mars)>7 SPM(Mercury)>0.4 NA(Pluto)>54 TA(Venus)>9 TT(Pluto)>4 TT(Mars)>1 TT(Jupiter)>1.5"},
    {12, "7", "R(12)=Venus SR(12)=Mercury NAF(Mars)>5 NPM(Jupiter)>0.9 NS(Jupiter)==POR TT(Saturn)>3"},
    {12, "7", "R(12)=Venus SR(12)=Mercury SK(Mercury)<-3 NAF(Mars)>4.5 NPM(Jupiter)>0.2 SA(Jupiter)>4 SA(SouthNode)>3.5"},
    {12, "8", "R(4)=Jupiter R(12)=Mars SK(Moon)<0 SA(Jupiter)>1 SK(Moon)<-2 NK(Moon)<0 TA(Moon)>8"},
    {12, "8", "R(4)=Jupiter R(12)=Mars SK(Saturn)<-3 SA(Mars)>3 SA(Jupiter)>6 STS(Mars)>3 SA(Moon)>7"},
}};
// clang-format on

}  // namespace

// The number and label at the head of a row name one text line, and rows that share them are
// separate ways to earn it: line "1" under 5 is reached through benefic_points(Venus) in one pair
// of rows and through SK(Venus), SK(Jupiter) and SS(Venus) in another. An entry with a single
// equals sign fixes a value, while the comparisons are the terms to be met. A row in brackets
// carries the same comparisons as the row above it with the age limits swapped. Limits on one
// value can nest: 15 meets both TU(Venus)>5 and TU(Venus)>14, 10 meets just the first, and 5 meets
// neither.
TEST(SolarIcRadixTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kImumCoeliTextsRows); }
