// Who gets each line of solar_house12_radix_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_cusp_texts.h"

namespace {

// clang-format off
const rule_witness::Table kHouse12TextsRows{"solar_house12_in_radix_house_texts", rule_witness::radix_house_case<solar_house12_in_radix_house_texts>, {
    {1, "1.1", "R(12)=Jupiter SR(12)=Mars SAF(Saturn)>2.5 MAL(Saturn)>4 SK(Saturn)<-3 SPS(Saturn)==POR SAF(Mars)>4.5 SA(Jupiter)>9 TA(Saturn)>7.5 MAL(Saturn)>18 SK(Moon)<1"},
    {1, "1.1", "R(12)=Jupiter SR(12)=Mars SAF(Saturn)>2.5 MAL(Saturn)>4 SK(Saturn)<-3 SPS(Saturn)==POR SPS(Pluto)==POR NK(Saturn)<0 SNAT>55 TA(Venus)>8 TA(Saturn)>13"},
    {1, "2", "R(12)=Jupiter SR(1)=Mars SR(12)=Venus TT(Venus)>2 SA(Jupiter)>8 SA(Mars)>4 TT(Saturn)>5 SAF(Mars)>4 SK(Jupiter)<1"},
    {1, "2", "R(12)=Jupiter SR(1)=Mars SR(12)=Venus TA(Pluto)>19 TA(Moon)>4"},
    {4, "1", "R(4)=Venus NAF(Saturn)>3.5 NAF(Venus)>5 SPM(Venus)>1 SA(Moon)>7 STS(Neptune)>1"},
    {4, "1", "R(4)=Venus SA(Saturn)>6 SPM(Saturn)>1 SA(Jupiter)>9 SA(Mars)>0.5 STS(Mars)>1 STS(Pluto)>2"},
    {4, "2", "R(4)=Venus SR(4)=Mercury SR(12)=Moon SAF(Mercury)>9 NAF(Saturn)>5 NAF(Jupiter)>5 STS(Pluto)>3"},
    {4, "2", "R(4)=Venus SR(4)=Mercury SR(12)=Moon NK(Mercury)<-3 SA(Saturn)>5 SA(Jupiter)>13 STS(Pluto)>4 STS(Mars)>1 SPM(Saturn)>1"},
    {4, "2", "R(4)=Venus SR(4)=Mercury SR(12)=Moon SK(Mercury)<-4 NA(Pluto)>65 NS(Jupiter)==POR SA(Venus)>5 TT(Pluto)>7 TT(Moon)>7"},
    {4, "3", "R(4)=Jupiter R(12)=Mars SR(12)=Venus STS(Pluto)>4 NK(Jupiter)<0 NAF(Saturn)>7 NAF(Venus)>3 NAF(Mars)>11"},
    {4, "4", "R(12)=Jupiter SR(4)=Mars SR(7)=Venus NAF(Saturn)>3.5 NAF(Venus)>12 NS(Mars)==POR NS(Jupiter)==POR"},
    {4, "5", "R(4)=Venus STS(Mercury)>1 STS(Venus)>1 NAF(Saturn)>7 NAF(Jupiter)>7 SA(Moon)>6 STS(Neptune)>1 SA(Venus)>6 SA(Saturn)>3 SA(Mercury)>3 SA(Pluto)>0 NA(Pluto)>45"},
    {4, "5", "R(4)=Venus STS(Pluto)>9 SA(Saturn)>5 SPM(Saturn)>1.5 SPM(Mars)>1.5 STS(Mars)>1"},
    {4, "6", "R(4)=Jupiter R(12)=Mars NAF(Jupiter)>7 SS(Pluto)==POR SA(Saturn)>6.5 NA(Pluto)>65 NS(Mars)==POR NS(Saturn)==POR"},
    {4, "7", "R(4)=Venus SA(Venus)>9 SA(Saturn)>8 SA(Pluto)>5 SS(Moon)==POR SA(Moon)>8"},
    {4, "7", "R(4)=Venus NAF(Jupiter)>7 STS(Pluto)>17 SPM(Mars)>1 SA(Jupiter)>19 SPM(Saturn)>1.5"},
    {4, "8", "R(8)=Jupiter illness_score=0.5 illness_score>health_score NK(Sun)<0 SMS(Saturn)>0.9 SAF(Jupiter)>3.7 SAF(Mars)>3.9 SPS(Sun)==POR TT(Saturn)>2.2 TT(Uranus)>2.9 SA(Mercury)>0.9 SA(Moon)>1.8 STS(Mercury)>1.4 SS(Neptune)==POR"},
    {6, "1", "SR(12)=Jupiter MAL(Mars)>15 MAL(Saturn)>19 TA(Jupiter)>11 SK(Mars)<-5 SK(Jupiter)<-5 SS(Pluto)==POR SS(Neptune)==POR NS(Neptune)==POR NS(Pluto)==POR"},
    {7, "1.1", "R(7)==Neptune NS(Neptune)==POR NS(Moon)==POR"},
    {7, "1.1", "R(7)=Jupiter NAF(Jupiter)>15 STS(Mars)>1 STS(Uranus)>1 STS(Pluto)>0.8"},
    {7, "1.2", "R(7)==Neptune NS(Neptune)==POR NS(Moon)==POR TT(SouthNode)>7"},
    {7, "1.2", "R(7)=Jupiter NAF(Jupiter)>15 STS(Mars)>1 STS(Uranus)>1 STS(Pluto)>0.8 NS(Jupiter)==POR TT(SouthNode)>7"},
    {7, "2", "R(7)=Jupiter SAF(Venus)>5 NK(Moon)<-1 TA(Saturn)>7 TA(Venus)>9 NK(Venus)<0"},
    {7, "2", "R(7)=Jupiter SK(Moon)<1 NK(Jupiter)<0 SPM(Mars)>1.3 NAF(Jupiter)>3 STS(Mars)>1 TT(Venus)>6 STS(Pluto)>0.8"},
    {7, "3.1", "R(1)=Venus R(7)=Moon AN()==Mars NK(Moon)<-3 NK(Mars)<0 NK(Jupiter)<2 SK(Saturn)<-2 TA(Venus)>4.5 TA(Neptune)>0.9 SAF(Neptune)>2"},
    {7, "3.1", "R(1)=Venus R(7)=Moon AN()==Saturn NK(Moon)<-3 NK(Mars)<0 NK(Jupiter)<2 NAF(Saturn)>18 NAF(Pluto)>9 NS(Pluto)==POR NS(Mercury)==POR SA(Jupiter)>9 SA(Lilith)>7"},
    {7, "3.1", "R(1)=Venus R(7)=Moon AN()==Neptune NK(Moon)<-3 NK(Mars)<0 NK(Jupiter)<2 NAF(Neptune)>9 TA(Jupiter)>8 NK(Jupiter)<1 SAF(Neptune)>8"},
    {8, "1", "R(2)=Mars SAF(Mars)>9 TA(Saturn)>8 TU(Jupiter)<3 TT(Saturn)>3 SA(Jupiter)>1 SA(Chiron)>9 TT(Pluto)>1"},
    {8, "after 1", "TA(Saturn)>6 NS(Jupiter)==POR TU(Jupiter)<TA(Saturn) SK(Jupiter)<-4 TA(Jupiter)>8"},
    {8, "2.1", "R(8)=Jupiter R(12)=Venus SR(12)=Mercury solar_alcocoden()=Asc solar_alcocoden()!=Saturn TMN(Saturn)>2.5 NAF(Pluto)>8 NAF(Jupiter)>6 NAF(Mars)>9 SAF(Venus)>7 TT(Saturn)>1.7"},
    {8, "2.1", "R(8)=Jupiter R(12)=Venus SR(12)=Mercury solar_alcocoden()=Asc SK(Saturn)<-4 TA(Saturn)>6 SK(Mercury)<-3 NAF(Pluto)>8 NAF(Jupiter)>6 NAF(Mars)>9 SAF(Venus)>7 TT(Saturn)>1.7"},
    {8, "3", "SR(8)=Jupiter SR(12)=Venus TA(Saturn)>9 NK(Lilith)>3 TT(Saturn)>8"},
    {8, "3", "SR(8)=Jupiter SR(12)=Venus SPM(Lilith)>0.7 NAF(Saturn)>5 NK(Jupiter)<-1 NAF(Pluto)>9 NAF(Mars)>8 SA(Venus)>1 TT(Pluto)>4"},
    {8, "3", "SR(8)=Jupiter SR(12)=Venus NK(Lilith)>3.5 SAP(Lilith)>12 TA(Mars)>8 TT(Mars)>7 TT(Pluto)>2 STS(Pluto)>2 TA(Saturn)>9 TA(Lilith)>6 TA(Pluto)>5"},
    {8, "4.1", "AN()=Asc R(1)=Jupiter R(6)=Venus R(12)=Mercury SR(12)=Moon SK(Mercury)<-2 SAF(Mercury)>7 TA(Saturn)>4 TT(Mars)>1 SA(Lilith)>9 NS(Moon)==POR NAF(Venus)>8 NAF(Pluto)>9 NS(Jupiter)==POR SA(Venus)>9"},
    {8, "4.1", "AN()=Asc R(1)=Jupiter R(6)=Venus R(12)=Mercury SR(12)=Moon SAF(Saturn)>19 STS(Pluto)>9 TA(Saturn)>4 TT(Mars)>1 SA(Lilith)>9 NS(Moon)==POR NAF(Venus)>8 NAF(Pluto)>9 NS(Jupiter)==POR SA(Venus)>9"},
    {8, "4.1", "R(1)=Jupiter R(6)=Venus R(12)=Mercury SR(12)=Moon AN()==Pluto SK(Saturn)<-6 TA(Saturn)>4 TT(Mars)>1 SA(Lilith)>9 NS(Moon)==POR NAF(Venus)>8 NAF(Pluto)>9 NS(Jupiter)==POR SA(Venus)>9"},
    {8, "4.1", "AN()=Asc R(1)=Jupiter R(6)=Venus R(12)=Mercury SR(12)=Moon SK(Mercury)<-2 SAF(Mercury)>7 TA(Moon)>11 NS(Mars)==POR TA(Mars)>4 SA(Venus)>8 STS(Mars)>0.6 TT(Pluto)>2.5"},
    {11, "1", "age>19 age<45 EDS(Venus)<-7 MAL(Venus)>12 NS(Venus)==POR NAF(Venus)>9 TA(Venus)>16 SA(Neptune)>6 NAF(Neptune)>15"},
    {11, "1", "[age<45] [age>19] [EDS(Venus)<-7] [MAL(Venus)>12] [NS(Venus)==POR] [NAF(Venus)>9] [TA(Venus)>16] [SA(Neptune)>6] [NAF(Neptune)>15]"},
}};
// clang-format on

}  // namespace

// As the terms depend on each other, edit a row as a whole. In house VII both 1.2 rows repeat a
// 1.1 row and add TT(SouthNode)>7, so a changed 1.1 limit belongs in both places. Some terms
// compare two quantities: in "after 1" TU(Jupiter) has to stay below TA(Saturn), which itself must
// exceed 6, so a TU of 5 with a TA of 7 fits both. The last two rows hold the same nine terms, the
// second in brackets and with the age terms swapped; both need an age strictly between 19 and 45.
TEST(SolarHouse12RadixTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kHouse12TextsRows); }
