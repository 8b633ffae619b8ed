// Who gets each line of solar_moon_conjunction_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_rules.h"

namespace {

// clang-format off
const rule_witness::Table kMoonWithSolarRows{"solar_moon_solar_conjunction_texts", rule_witness::partner_case<solar_moon_solar_conjunction_texts>, {
    {3, "1", "TU(Jupiter)>2 SK(Mercury)>3 SK(Moon)>0 SAP(Mercury)>75 SK(Jupiter)>1 NS(Mercury)==DOB NS(Jupiter)==DOB"},
    {3, "1", "TU(Jupiter)>6 SS(Mercury)==DOB SS(Jupiter)==DOB"},
    {3, "2", "balanced_dominance_count=0.5 balanced_dominance_count>yin_dominance_count NS(Mercury)==DOB NS(Chiron)==DOB SS(Mercury)==DOB SS(Chiron)==DOB"},
    {3, "3", "R(3)=Jupiter NS(Jupiter)==DOB SK(Mercury)>5 NS(Mercury)==DOB NS(Chiron)==DOB SS(Mercury)==DOB SS(Chiron)==DOB"},
    {3, "4", "NA(Saturn)>75 NSU(Mercury)>7 SK(Mercury)>4"},
    {3, "5", "R(3)=Jupiter NS(Jupiter)==POR SK(Mercury)>2 NS(Mercury)==POR SS(Moon)==POR SS(Mercury)==POR"},
    {3, "6", "SK(Jupiter)=0.5 age<57 age>16 SK(Jupiter)>SK(Saturn) NA(Jupiter)>75 SU(Jupiter)>7 SS(Mercury)==DOB"},
    {3, "6", "SK(Jupiter)=0.5 [age>16] [age<57] [SK(Jupiter)>SK(Saturn)] [NA(Jupiter)>75] [SU(Jupiter)>7] [SS(Mercury)==DOB]"},
    {3, "7", "SNST=0.5 SU(Jupiter)=0.5 SNST>SNAT NK(Mercury)>3 NA(Pluto)>70 NS(Mercury)==DOB SK(Mercury)>6 SU(Mercury)>7 SU(Jupiter)>SA(Saturn)"},
    {4, "1", "NA(Moon)>70 NA(Uranus)>55 age<40 sex==2 SA(Moon)<2 age>17 NSU(Venus)>9"},
    {4, "1", "[age>17] [NA(Moon)>70] [NA(Uranus)>55] [age<40] [sex==2] [SA(Moon)<2] [NSU(Venus)>9]"},
    {4, "2", "sex==2 age>18 NSU(Moon)>17 NA(Mars)>45 NSU(Jupiter)>9 NSU(Mars)>9 NS(Sun)==DOB"},
    {4, "3.1", "age<57 age>17 age>16 age<58 NK(Moon)<-4 TA(Venus)>7 SA(Sun)>5 NAF(Moon)>5 NAF(Venus)>0"},
    {4, "3.1", "[age>17] [age<57] [age>16] [age<58] [NK(Moon)<-4] [TA(Venus)>7] [SA(Sun)>5] [NAF(Moon)>5] [NAF(Venus)>0]"},
    {4, "3.2", "R(2)=Jupiter solar_earth_total=0.5 age<57 age>17 NA(Jupiter)>55 solar_earth_total>solar_water_total"},
    {4, "3.2", "R(2)=Jupiter solar_earth_total=0.5 [age>17] [age<57] [NA(Jupiter)>55] [solar_earth_total>solar_water_total]"},
    {4, "3.3.1", "R(2)=Mars age<57 age>17 SS(Mars)==POR SS(Chiron)==POR SS(Jupiter)==POR NS(Mercury)==POR NS(Moon)==POR"},
    {4, "3.3.1", "R(2)=Mars [age>17] [age<57] [SS(Mars)==POR] [SS(Chiron)==POR] [SS(Jupiter)==POR] [NS(Mercury)==POR] [NS(Moon)==POR]"},
    {4, "3.3.2", "R(2)=Mars age<57 age>17 SS(Mars)==POR SS(Chiron)==POR SS(Jupiter)==POR NS(Mercury)==POR NS(Moon)==POR SA(Mars)>4"},
    {4, "3.3.2", "R(2)=Mars [age>17] [age<57] [SS(Mars)==POR] [SS(Chiron)==POR] [SS(Jupiter)==POR] [NS(Mercury)==POR] [NS(Moon)==POR] [SA(Mars)>4]"},
    {4, "3.3.2", "R(2)=Mars age<57 age>17 SS(Mars)==POR SS(Chiron)==POR SS(Jupiter)==POR NS(Mercury)==POR NS(Moon)==POR NS(Saturn)==POR"},
    {4, "3.3.2", "R(2)=Mars [age>17] [age<57] [SS(Mars)==POR] [SS(Chiron)==POR] [SS(Jupiter)==POR] [NS(Mercury)==POR] [NS(Moon)==POR] [NS(Saturn)==POR]"},
    {4, "3.4.1", "age<57 age>17 sex==2 age<45 NA(Moon)>75 STS(Uranus)<1 SU(Mercury)>7"},
    {4, "3.4.1", "[age<45] [age<57] [age>17] [sex==2] [NA(Moon)>75] [STS(Uranus)<1] [SU(Mercury)>7]"},
    {4, "3.4.2", "R(2)=Jupiter age<57 age>17 sex==2 age<45 NA(Moon)>75 STS(Uranus)<1 SU(Mercury)>7 SA(Jupiter)>9 SA(Neptune)>7"},
    {4, "3.4.2", "R(2)=Jupiter [age<45] [age<57] [age>17] [sex==2] [NA(Moon)>75] [STS(Uranus)<1] [SU(Mercury)>7] [SA(Jupiter)>9] [SA(Neptune)>7]"},
    {4, "3.5", "R(5)=Jupiter age<57 age>17 NA(Venus)>60 SU(Venus)>2 NK(Uranus)>2"},
    {4, "3.5", "R(5)=Jupiter [age>17] [age<57] [NA(Venus)>60] [SU(Venus)>2] [NK(Uranus)>2]"},
    {4, "3.6", "R(5)=Mars SK(Venus)=0.5 age<57 age>17 SK(Venus)>SK(Saturn) sex==2 NS(Moon)==DOB SU(Mars)>9 SU(Jupiter)>7 SS(Venus)==DOB SS(Moon)==DOB"},
    {4, "3.6", "R(5)=Mars SK(Venus)=0.5 [age>17] [age<57] [SK(Venus)>SK(Saturn)] [sex==2] [NS(Moon)==DOB] [SU(Mars)>9] [SU(Jupiter)>7] [SS(Venus)==DOB] [SS(Moon)==DOB]"},
    {5, "1", ""},
    {5, "2", "SR(11)=Jupiter NA(Jupiter)>75"},
    {6, "1", "R(2)=Mars NSU(Mars)>8 NSU(Sun)>7 NS(Moon)==DOB NS(Jupiter)==DOB NSU(Jupiter)>9 NS(Mars)==DOB"},
    {6, "2", "TU(Venus)=0.5 EDS(Moon)>5 NK(Jupiter)>6 NK(Venus)>0 TU(Jupiter)>9 TU(Venus)>TA(Saturn) TS(Moon)==DOB TS(Saturn)==DOB"},
    {7, "1", "R(1)=Mars SNAT=0.5 SNAT>SNST NAF(Mars)>8 NAF(Sun)>7 NS(Moon)==POR NS(Jupiter)==POR NAF(Saturn)>9 NS(Mars)==POR"},
    {7, "2", "R(5)=Jupiter R(7)=Mars TNAT=0.5 sex==1 SA(Mars)>9 SA(Moon)>8 SA(Venus)>8 NAF(Saturn)>9 TNAT>TNST NAF(Jupiter)>8"},
    {7, "3", "sex==2 STS(Jupiter)>1 SA(Moon)>9"},
    {7, "4", "SA(Moon)>5 SA(Saturn)>13 TT(Saturn)>5"},
    {7, "5", "NK(Saturn)=0.5 NK(Saturn)>NK(Jupiter) NS(Saturn)==POR SS(Saturn)==POR"},
    {7, "5", "STS(Saturn)>1 SA(Saturn)>4 TT(Neptune)>2"},
    {7, "6", "SST=0.5 SNST=-0.5 SK(Mars)<-5 TA(Uranus)>18 TA(Pluto)>10 SST>SAT SNST<SNAT TA(Saturn)>2"},
    {8, "1", "R(12)=Jupiter NAF(Lilith)>7 NAF(Jupiter)>8 NAF(Sun)>7 NS(Moon)==POR NS(Mars)==POR NAF(Saturn)>9 NS(Jupiter)==POR NS(Pluto)==POR"},
    {8, "2", "R(3)=Jupiter NAF(Jupiter)>8 NAF(Sun)>7 NS(Moon)==POR NS(Mars)==POR NAF(Saturn)>9 NS(Jupiter)==POR NS(Pluto)==POR"},
    {8, "3", "NA(Uranus)>55 SAP(Pluto)>70"},
    {8, "4", "R(9)=Venus TNAT=0.5 TA(Saturn)>9 TA(Pluto)>9 TA(Mars)>8 SK(Venus)<0 NS(Mars)==POR SS(Pluto)==POR SS(Venus)==POR SS(Moon)==POR TNAT>TNST SS(Uranus)==POR SS(Mars)==POR NA(Jupiter)>75"},
    {9, "1", "NA(Pluto)>55 SS(Neptune)==POR STS(Pluto)>1 NS(Neptune)==POR age>14 SS(Moon)==POR"},
    {9, "2", "age<50 NA(Mars)>65 SS(Neptune)==POR STS(Venus)>1 NS(Neptune)==POR age>19"},
    {9, "2", "[age>19] [age<50] [NA(Mars)>65] [SS(Neptune)==POR] [STS(Venus)>1] [NS(Neptune)==POR]"},
    {9, "3", "SNAT=0.5 SNAT>SNST SK(Neptune)>6 NA(Uranus)>45 NA(Pluto)>50 SK(Mars)<0 SK(Pluto)<0"},
    {9, "4", "SNAT=0.5 SNAT>SNST NK(Mars)<0 NK(Moon)<0 SA(Moon)>9 SK(Neptune)<0 SS(Neptune)==POR SA(Mars)>8 NS(Moon)==POR"},
    {9, "5", "sep(Moon,Neptune)<3 NK(Jupiter)>5 SK(Jupiter)>5 SU(Moon)>7 SK(Neptune)>5 SS(Neptune)==DOB NSU(Jupiter)>8 SU(Venus)>8 NS(Moon)==DOB SU(Neptune)>7"},
    {9, "5", "sep(Moon,Neptune)<63 sep(Moon,Neptune)>56 NK(Jupiter)>5 SK(Jupiter)>5 SU(Moon)>7 SK(Neptune)>5 SS(Neptune)==DOB NSU(Jupiter)>8 SU(Venus)>8 NS(Moon)==DOB SU(Neptune)>7"},
    {9, "5", "[sep(Moon,Neptune)>56] [sep(Moon,Neptune)<63] [NK(Jupiter)>5] [SK(Jupiter)>5] [SU(Moon)>7] [SK(Neptune)>5] [SS(Neptune)==DOB] [NSU(Jupiter)>8] [SU(Venus)>8] [NS(Moon)==DOB] [SU(Neptune)>7]"},
    {9, "5", "sep(Moon,Neptune)<123 sep(Moon,Neptune)>116 NK(Jupiter)>5 SK(Jupiter)>5 SU(Moon)>7 SK(Neptune)>5 SS(Neptune)==DOB NSU(Jupiter)>8 SU(Venus)>8 NS(Moon)==DOB SU(Neptune)>7"},
    {9, "5", "[sep(Moon,Neptune)>116] [sep(Moon,Neptune)<123] [NK(Jupiter)>5] [SK(Jupiter)>5] [SU(Moon)>7] [SK(Neptune)>5] [SS(Neptune)==DOB] [NSU(Jupiter)>8] [SU(Venus)>8] [NS(Moon)==DOB] [SU(Neptune)>7]"},
    {9, "6", "age>19 NK(Neptune)<0 SS(Mars)==POR SS(Venus)==POR SA(Neptune)>8 SS(Moon)==POR SS(Jupiter)==POR"},
    {10, "1", "R(9)=Mars NS(Mars)==DOB SS(Mars)==DOB NS(Jupiter)==DOB SS(Jupiter)==DOB"},
    {10, "2", "R(12)=Jupiter NS(Jupiter)==DOB NA(Pluto)>65 SS(Jupiter)==DOB NS(Mercury)==DOB SS(Mercury)==DOB"},
    {10, "3", ""},
    {10, "4", ""},
    {10, "5.1", "NK(Pluto)>5"},
    {10, "5.2", "NK(Pluto)>5 NA(Pluto)>75"},
    {10, "6", ""},
    {10, "7", "NK(Mars)=0.5 NA(Mars)=0.5 TU(Venus)>9 NK(Mars)>NK(Saturn) age<40 age>15 NA(Mars)>NA(Saturn) SS(Venus)==DOB SK(Venus)>0"},
    {10, "7", "NK(Mars)=0.5 NA(Mars)=0.5 [age>15] [TU(Venus)>9] [NK(Mars)>NK(Saturn)] [age<40] [NA(Mars)>NA(Saturn)] [SS(Venus)==DOB] [SK(Venus)>0]"},
    {10, "8", "SK(Pluto)=0.5 NA(Pluto)>70 SK(Pluto)>SK(Saturn)"},
    {10, "9", "R(9)=Mars SK(Jupiter)=0.5 age<58 age>16 SU(Mars)>9 SS(Neptune)==DOB SU(Jupiter)>9 SS(Mercury)==DOB NA(Jupiter)>75 SK(Jupiter)>SK(Saturn)"},
    {10, "9", "R(9)=Mars SK(Jupiter)=0.5 [age>16] [age<58] [SU(Mars)>9] [SS(Neptune)==DOB] [SU(Jupiter)>9] [SS(Mercury)==DOB] [NA(Jupiter)>75] [SK(Jupiter)>SK(Saturn)]"},
}};

// Each row names a house, a text label and the terms on which the text is written. A single =
// prepares a value first: SK(Mercury)=0.5 makes SK(Mercury)>SK(Saturn) hold while Saturn's value
// stays below 0.5. A row that bounds age from both sides comes twice, once plain and once with its
// terms in brackets, while settings such as R(5)=Mars stay outside the brackets; a new row with a
// two-sided age should keep this pairing. A label that returns with different terms, as house 7
// label 2 does here, is another way to the same text.
const rule_witness::Table kMoonWithNatalRows{"solar_moon_natal_conjunction_texts", rule_witness::partner_case<solar_moon_natal_conjunction_texts>, {
    {1, "1", "SK(Venus)>5 NS(Venus)==DOB SS(Venus)==DOB"},
    {1, "2", "SK(Uranus)>3 NA(Neptune)>55 NSU(Neptune)>5"},
    {3, "1.1", "SK(Mercury)=0.5 SK(Mercury)>SK(Saturn) NA(Mercury)>90 NA(Moon)>60 age<58 age>19"},
    {3, "1.1", "SK(Mercury)=0.5 [age>19] [SK(Mercury)>SK(Saturn)] [NA(Mercury)>90] [NA(Moon)>60] [age<58]"},
    {3, "1.2", "SK(Mercury)=0.5 SK(Mercury)>SK(Saturn) NA(Mercury)>90 NA(Moon)>60 age<58 age>19"},
    {3, "1.2", "SK(Mercury)=0.5 [age>19] [SK(Mercury)>SK(Saturn)] [NA(Mercury)>90] [NA(Moon)>60] [age<58]"},
    {3, "1.3", "SK(Mercury)=0.5 TU(Jupiter)=0.5 SK(Mercury)>SK(Saturn) NA(Mercury)>90 NA(Moon)>60 age<58 age>19 TU(Jupiter)>TA(Saturn)"},
    {3, "1.3", "SK(Mercury)=0.5 TU(Jupiter)=0.5 [age>19] [SK(Mercury)>SK(Saturn)] [NA(Mercury)>90] [NA(Moon)>60] [age<58] [TU(Jupiter)>TA(Saturn)]"},
    {3, "2", "R(2)=Mars TU(Jupiter)=0.5 TU(Jupiter)>TA(Saturn) NS(Mars)==DOB NS(Mercury)==DOB SS(Mercury)==DOB NS(Moon)==DOB NS(Jupiter)==DOB NA(Jupiter)>60 SS(Moon)==DOB"},
    {4, "1", "R(2)=Mars NS(Saturn)==DOB NS(Mars)==DOB NS(Venus)==DOB SS(Venus)==DOB NS(Moon)==DOB NS(Jupiter)==DOB SS(Moon)==DOB"},
    {4, "2", "R(5)=Jupiter age<58 age>19 NS(Jupiter)==DOB SS(Jupiter)==DOB NS(Moon)==DOB SS(Moon)==DOB NS(Venus)==DOB SS(Venus)==DOB"},
    {4, "2", "R(5)=Jupiter [age>19] [age<58] [NS(Jupiter)==DOB] [SS(Jupiter)==DOB] [NS(Moon)==DOB] [SS(Moon)==DOB] [NS(Venus)==DOB] [SS(Venus)==DOB]"},
    {5, "1", "NS(Pluto)==POR SS(Mars)==POR NS(Mars)==POR SS(Pluto)==POR SA(Mars)>8 STS(Pluto)>2"},
    {5, "2", "R(6)=Jupiter NS(Jupiter)==POR SA(Jupiter)>7 NAF(Jupiter)>3 NS(Pluto)==POR SS(Mars)==POR NS(Mars)==POR SS(Pluto)==POR"},
    {5, "3", "R(8)=Jupiter solar_fire_total=0.5 solar_fire_total>solar_water_total SA(Jupiter)>7 NAF(Jupiter)>8 NS(Pluto)==POR SS(Mars)==POR NS(Mars)==POR SS(Pluto)==POR"},
    {6, "1", "NS(Jupiter)==DOB SU(Jupiter)>8 NSU(Venus)>5 SS(Jupiter)==DOB NS(Moon)==DOB"},
    {6, "2", "R(5)=Mars age<40 age>20 sex==2 NS(Jupiter)==DOB NS(Mars)==DOB SS(Mars)==DOB"},
    {6, "2", "R(5)=Mars [age>20] [age<40] [sex==2] [NS(Jupiter)==DOB] [NS(Mars)==DOB] [SS(Mars)==DOB]"},
    {6, "3", "R(9)=Mars age<70 age>45 SU(Jupiter)>6 NA(Jupiter)>50 NSU(Jupiter)>15 NK(Mars)>4"},
    {6, "3", "R(9)=Mars [age>45] [age<70] [SU(Jupiter)>6] [NA(Jupiter)>50] [NSU(Jupiter)>15] [NK(Mars)>4]"},
    {7, "1", "NA(Saturn)>60 SAP(Mars)>65 NAF(Saturn)>8"},
    {7, "2", "SK(Moon)<-5 SAP(Saturn)>60 NS(Moon)==POR SA(Saturn)>1"},
    {7, "2", "NA(Saturn)<40 SA(Moon)>13 SK(Moon)<0"},
    {7, "3", "SAP(Mercury)>50 TU(Saturn)>7 NK(Pluto)>5"},
    {8, "1", "NA(Uranus)>50 SK(Uranus)>-1"},
    {8, "2", "NA(Uranus)>55 SK(Uranus)>3"},
    {8, "3", "R(7)=Jupiter NS(Jupiter)==POR SS(Jupiter)==POR NA(Uranus)>50 SA(Uranus)>7 SS(Venus)==POR NS(Moon)==POR NS(Venus)==POR"},
    {9, "1.1", "NA(Neptune)>55 NA(Uranus)>45 SS(Neptune)==DOB SK(Neptune)>0"},
    {9, "1.2", "NA(Neptune)>55 NA(Uranus)>45 SS(Neptune)==DOB SK(Neptune)>0 NA(Neptune)>45"},
    {9, "2", "SK(Uranus)>0 NA(Uranus)>55 SS(Neptune)==DOB SK(Neptune)>3"},
    {9, "3", "age>14 SS(Neptune)==POR NA(Uranus)>45 NS(Neptune)==POR NAF(Moon)>5 SA(Neptune)>7"},
    {10, "1", "R(8)=Jupiter SA(Uranus)>13 SA(Saturn)>29 TT(Pluto)>7 TT(Saturn)>6 SA(Moon)>19 TT(Jupiter)>4"},
}};
// clang-format on

}  // namespace

// Both tables run inside one test, so a test filter picks them together. They differ in the
// routine bound through partner_case: the first drives solar_moon_solar_conjunction_texts, the
// second solar_moon_natal_conjunction_texts, and equal house and label pairs in the two tables are
// unrelated texts. Terms within a row may overlap: house 9 label 1.2 of the natal table asks for
// NA(Neptune) above 55 and also above 45, so a value that fails the lower bound fails the higher
// one too.
TEST(SolarMoonConjunctionTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // The loop goes over addresses because a braced list of the tables themselves would copy each
    // one with all its rows. Both tables are constants of this source file and outlive the test,
    // so the pointers stay valid. A table added above is checked only once its address is put in
    // this list.
    for (const rule_witness::Table* table : {&kMoonWithSolarRows, &kMoonWithNatalRows})
        rule_witness::expect_rows(*table);
}
