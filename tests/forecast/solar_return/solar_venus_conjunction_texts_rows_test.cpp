// Who gets each line of solar_venus_conjunction_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_rules.h"

namespace {

// clang-format off
const rule_witness::Table kVenusWithSolarRows{"solar_venus_solar_conjunction_texts", rule_witness::partner_case<solar_venus_solar_conjunction_texts>, {
    {5, "1.1", "age>16 age<58 NA(Mars)>55"},
    {5, "1.2.1", "NK(Mars)=0.5 SK(Mars)=0.5 solar_cusps(4)=240 age>16 age<58 age<45 NK(Mars)>NK(Saturn) SK(Mars)>SK(Saturn) NA(Mars)>55"},
    {5, "1.2.1", "NK(Mars)=0.5 SK(Mars)=0.5 natal_cusps(4)=240 age>16 age<58 age<45 NK(Mars)>NK(Saturn) SK(Mars)>SK(Saturn) NA(Mars)>55"},
    {5, "1.2.2.1", "SAP(Venus)=0.5 age>16 age<58 age<45 SAP(Venus)>SAP(Saturn) NK(Venus)<0 SK(Venus)<0 NA(Mars)>55 NAF(Mars)>4"},
    {5, "1.2.2.2", "SAP(Venus)=0.5 age>16 age<58 age<45 SAP(Venus)>SAP(Saturn) NK(Venus)<0 SK(Venus)<0 NA(Mars)>55 NAF(Mars)>4 SS(Uranus)==POR TA(Venus)>9 SS(Moon)==POR"},
    {5, "1.2.2.2", "SAP(Venus)=0.5 age>16 age<58 age<45 SAP(Venus)>SAP(Saturn) NK(Venus)<0 SK(Venus)<0 NA(Mars)>55 NAF(Mars)>4 SK(Venus)<-6 SS(Pluto)==POR NAF(Moon)>9 NK(Venus)<-1"},
    {5, "1.2.3", "age>16 age<58 age<45 TA(Venus)>5 SAF(Mars)>6 NK(Venus)<-5"},
    {5, "1.2.3", "SAP(Mars)=0.5 age>16 age<58 age<45 NS(Venus)==POR SAP(Mars)>SAP(Saturn)"},
    {5, "1.2.4.1", "age>16 age<58 age<45 NA(Mars)>65 SAP(Mars)>65 SAP(Uranus)>85 NK(Venus)>5"},
    {5, "1.2.4.2", "TA(Venus)=0.5 age>16 age<58 age<45 NA(Mars)>65 SAP(Mars)>65 SAP(Uranus)>85 NK(Venus)>5 TA(Venus)>TU(Saturn) SS(Neptune)==POR SA(Venus)>9"},
    {5, "1.2.5", "SAP(Venus)=0.5 SK(Venus)=0.5 age>16 age<58 age<45 TA(Mercury)>2 SS(Mars)==POR NA(Mars)>55 SAP(Venus)>SAP(Saturn)"},
    {6, "1", "R(7)=Jupiter NSU(Moon)=0.5 SU(Venus)>7.5 SU(Jupiter)>3.8 age>17 SS(Mars)==DOB SS(Venus)==DOB SS(Moon)==DOB NSU(Moon)>NAF(Jupiter) age<51"},
    {6, "2", "R(2)=Mars age>18 NSU(Mars)>8 NS(Jupiter)==DOB SS(Mercury)==DOB SS(Jupiter)==DOB NAF(Saturn)<NSU(Mars) age<58"},
    {6, "3", "R(2)=Mars TNST=0.5 SS(Saturn)==DOB TNST>TNAT age>16 NSU(Mars)>6 NS(Mars)==DOB NS(Jupiter)==DOB SS(Venus)==DOB SS(Jupiter)==DOB SA(Venus)<NSU(Mars) age<60"},
    {6, "4", "R(2)=Mars SNST=0.5 SNST>SNAT age>15 NSU(Mars)>6 NS(Mars)==DOB NSU(Jupiter)>9 SS(Venus)==DOB NS(Venus)==DOB SA(Jupiter)<NSU(Mars) age<58"},
    {6, "5", "SST=0.5 age<40 age>16 SS(Saturn)==DOB SS(Pluto)==DOB NS(Jupiter)==DOB SST>SAT SK(Venus)>5 SK(Jupiter)>0 SU(Jupiter)>7 NSU(Venus)>8"},
    {6, "6", "SPS(Saturn)==DOB major_aspect_count(Venus)>5 TU(Jupiter)>9 SPS(Venus)==DOB SPS(Jupiter)==DOB TA(Saturn)<TU(Jupiter)"},
    {7, "1", "R(7)=Jupiter NAF(Moon)=0.5 TA(Venus)>11 age>16 NAF(Jupiter)>8 NS(Jupiter)==POR SS(Venus)==POR NS(Venus)==POR NAF(Moon)>SU(Venus) age<57"},
    {7, "2", "R(7)=Jupiter NAF(Moon)=0.5 age>13 NAF(Jupiter)>8 NS(Saturn)==POR NS(Venus)==POR NAF(Moon)>SU(Moon)"},
    {7, "3", "R(7)==3 NA(Uranus)>50 SA(Uranus)>7 SS(Venus)==POR age>19 SA(Venus)>7 SA(Mercury)>7 age<54"},
    {7, "4", "SK(Mars)=1 TA(Venus)>5 SK(Moon)<-5 SK(Saturn)<1 SK(Mars)>SK(Saturn) SAF(Venus)>13"},
    {7, "4", "TA(Venus)>7 SS(Saturn)==POR SS(Venus)==POR NS(Saturn)==POR"},
    {8, "1", "NK(Venus)>3 cosmic_status(Mars)>8 age>16 NA(Mars)>60 NA(Uranus)>48"},
    {8, "2", "R(7)=Jupiter NA(Jupiter)>90 age>15 SU(Mars)>3 NA(Venus)>90 NA(Mars)>65 NA(Uranus)>45 age<35"},
    {8, "4.1", "R(7)=Jupiter sign(solar_cusps(8))==2 age>20 NAF(Venus)>8 NS(Venus)==POR NA(Jupiter)>60 NAF(Pluto)>4 NA(Uranus)>45 NAF(Uranus)>2 age<58"},
    {8, "4.1", "R(7)=Jupiter solar_cusps(7)=300 age>20 NAF(Venus)>8 NS(Venus)==POR NA(Jupiter)>60 NAF(Pluto)>4 NA(Uranus)>45 NAF(Uranus)>2 age<58"},
    {8, "4.1", "R(7)=Jupiter sign(solar_cusps(8))==7 age>20 NAF(Venus)>8 NS(Venus)==POR NA(Jupiter)>60 NAF(Pluto)>4 NA(Uranus)>45 NAF(Uranus)>2 age<58"},
    {8, "4.2", "R(7)=Jupiter sign(solar_cusps(8))==2 TA(Jupiter)>13 age>18 NAF(Venus)>9 SA(Venus)>8 NS(Venus)==POR NS(Neptune)==POR NAF(Mars)>8 NAF(Uranus)>7 age<58"},
    {8, "4.2", "R(7)=Jupiter solar_cusps(7)=300 TA(Jupiter)>13 age>18 NAF(Venus)>9 SA(Venus)>8 NS(Venus)==POR NS(Neptune)==POR NAF(Mars)>8 NAF(Uranus)>7 age<58"},
    {8, "4.2", "R(7)=Jupiter sign(solar_cusps(8))==7 TA(Jupiter)>13 age>18 NAF(Venus)>9 SA(Venus)>8 NS(Venus)==POR NS(Neptune)==POR NAF(Mars)>8 NAF(Uranus)>7 age<58"},
    {9, "1", "TU(Venus)>5 sep(Venus,Neptune)>116 sep(Venus,Neptune)<123 SS(Venus)==DOB age>16 NSU(Venus)>7 NS(Venus)==DOB NS(Neptune)==DOB NSU(Moon)>5 age<45"},
    {9, "2.1", "R(7)=Jupiter age<57 age>15 TA(Venus)>1 TU(Neptune)>1 SPS(Venus)==POR NAF(Venus)>1"},
    {9, "2.1", "R(7)=Jupiter age<57 age>15 NS(Venus)==POR NAF(Neptune)>8 NAF(Jupiter)>9"},
    {9, "2.2.1", "R(7)=Jupiter age<57 age>15 NK(Venus)<-5 TA(Venus)>8 sep(Venus,Neptune)>86 sep(Venus,Neptune)<93 SA(Lilith)>7 SS(Venus)==POR age>16 NAF(Venus)>9 NAF(Neptune)>8 NAF(Jupiter)>8 age<50"},
    {9, "2.2.2", "R(7)=Jupiter TNAT=0.5 age<57 age>15 NK(Venus)<-5 TA(Venus)>8 sep(Venus,Neptune)>86 sep(Venus,Neptune)<93 SA(Lilith)>7 SS(Venus)==POR age>16 NAF(Venus)>9 NAF(Neptune)>8 NAF(Jupiter)>8 age<50 [TNAT>TNST] [SA(Lilith)>8] [TS(Saturn)==POR]"},
    {9, "2.2.2", "R(7)=Jupiter age<57 age>15 NK(Venus)<-5 TA(Venus)>8 sep(Venus,Neptune)>86 sep(Venus,Neptune)<93 SA(Lilith)>7 SS(Venus)==POR age>16 NAF(Venus)>9 NAF(Neptune)>8 NAF(Jupiter)>8 age<50 NAF(Venus)>7 NAF(Neptune)>7 NAF(Jupiter)>7"},
    {9, "2.2.2", "R(7)=Jupiter age<57 age>15 NK(Venus)<-5 TA(Venus)>8 sep(Venus,Neptune)>86 sep(Venus,Neptune)<93 SA(Lilith)>7 SS(Venus)==POR age>16 NAF(Venus)>9 NAF(Neptune)>8 NAF(Jupiter)>8 age<50 [SK(Saturn)<-6] [TA(Venus)>13]"},
    {9, "3", "TNAT=0.5 SK(Jupiter)<0 NAF(Lilith)>7 NA(Lilith)>15 TNAT>TNST sep(Venus,Neptune)>177 NS(Venus)==POR SA(Venus)>8 SA(Mercury)>9 STS(Uranus)>1 SA(Saturn)>7"},
    {10, "1.1.1", "SK(Mars)=0.5 age>16 age<58 NA(Mars)>55 SK(Mars)>SK(Saturn) NSU(Neptune)>4 NAF(Moon)>9 NSU(Venus)>9"},
    {10, "1.1.2", "SK(Mars)=0.5 SAP(Venus)=0.5 SAP(Mars)=0.5 age>16 age<58 NA(Mars)>55 SK(Mars)>SK(Saturn) NSU(Neptune)>4 SAP(Venus)>SAP(Saturn) SAP(Mars)>SAP(Saturn) NAF(Moon)>9 NSU(Venus)>9 NSU(Uranus)>12"},
    {10, "1.2.1", "age>16 age<58 NA(Mars)>55 SK(Mars)>0 SK(Saturn)<3 SU(Venus)>2 NSU(Venus)>7 NSU(Mars)>3"},
    {10, "1.2.2.1", "SAP(Venus)=0.5 age>16 age<58 NA(Mars)>55 SK(Mars)>0 SK(Saturn)<3 SU(Venus)>2 NSU(Venus)>7 NSU(Mars)>3 SAP(Venus)>SAP(Saturn)"},
    {10, "1.2.2.2", "SAP(Venus)=0.5 age>16 age<58 NA(Mars)>55 SK(Mars)>0 SK(Saturn)<3 SU(Venus)>2 NSU(Venus)>7 NSU(Mars)>3 SAP(Venus)>SAP(Saturn) SAP(Mars)>65 NA(Venus)>99 NA(Mars)>85"},
    {10, "1.3.1", "age>16 age<58 age<40 STS(Venus)<2 NA(Mars)>50 NSU(Venus)>7 NSU(Mars)>3"},
    {10, "1.3.2", "TU(Jupiter)=0.5 age>16 age<58 age<40 STS(Venus)<2 NA(Mars)>50 NSU(Venus)>7 NSU(Mars)>3 SPS(Pluto)==DOB TS(Pluto)==DOB SPS(Saturn)==DOB SK(Jupiter)>6 TU(Jupiter)>TA(Saturn)"},
    {10, "1.4", "age>16 age<58 SPM(Venus)>1 SU(Mercury)>7 NSU(Venus)>9 NSU(Mercury)>3"},
    {10, "1.5", "age>16 age<58 SPS(Venus)==POR SK(Venus)<0 NS(Pluto)==POR SA(Moon)>9 NAF(Venus)>1 STS(Mars)>0 NAF(Moon)>16"},
}};

// These rows drive a second routine through the same partner_case adapter. Deeper line numbers can
// repeat a shallower line's terms: 5/1.1.2 carries all of 5/1.1.1 and adds TU(Venus)>8,
// NA(Saturn)<NA(Mars) and NA(Mars)>65, so a changed shared term has to be edited in both rows.
// Rows with the same number and line are alternatives: 2/2 needs either NK(Moon)>5 or the NSU, SU
// and NS terms. In 8/1.2, SAP(Uranus)!=65 stands beside SAP(Uranus)>50; a value of 65 passes the
// second and fails only the first, so neither term covers for the other.
const rule_witness::Table kVenusWithNatalRows{"solar_venus_natal_conjunction_texts", rule_witness::partner_case<solar_venus_natal_conjunction_texts>, {
    {1, "1", "SAP(Venus)>80 SAP(Saturn)<SAP(Venus) SAP(Neptune)>50"},
    {2, "1", "[benefic_points(Venus)>22] [NK(Venus)>2] [TS(Pluto)==DOB] NSU(Jupiter)>8 [SU(Jupiter)>9] NS(Moon)==DOB"},
    {2, "2", "NK(Moon)>5"},
    {2, "2", "NSU(Jupiter)>8 SU(Jupiter)>8 NS(Moon)==DOB"},
    {2, "3", "TU(Venus)>8 NA(Saturn)<NA(Mars) NA(Mars)>65"},
    {2, "4a", "EDS(Venus)>5 EDS(Mercury)>3 SSU(Mercury)>7"},
    {5, "1.1.1", "SAP(Mars)=0.5 SAP(Venus)=0.5 SK(Venus)=0.5 NA(Venus)=0.5 age<57 age>16 SAP(Mars)>SAP(Saturn) SAP(Venus)>SAP(Saturn) SK(Venus)>SK(Saturn) NA(Venus)>NA(Saturn)"},
    {5, "1.1.2", "SAP(Mars)=0.5 SAP(Venus)=0.5 SK(Venus)=0.5 NA(Venus)=0.5 age<57 age>16 SAP(Mars)>SAP(Saturn) SAP(Venus)>SAP(Saturn) SK(Venus)>SK(Saturn) NA(Venus)>NA(Saturn) TU(Venus)>8 NA(Saturn)<NA(Mars) NA(Mars)>65"},
    {6, "1.1.1.1", "AN()=Asc AN()!=4 AN()!=6 age<50 age>17 btu==1 SAP(Uranus)>50 SU(Mars)>3.5 TU(Venus)>4 SK(Mars)>3 NA(Venus)>80 TU(Venus)>9 SSU(Venus)>3"},
    {6, "1.1.1.1", "AN()=Asc AN()!=4 AN()!=6 age<50 age>17 SS(Jupiter)==DOB NA(Saturn)<NA(Venus) NA(Mars)>65 NA(Venus)>55 NA(Venus)>80 TU(Venus)>9 SSU(Venus)>3"},
    {6, "1.1.1.1", "AN()=Asc age<50 age>17 btu==1 SAP(Uranus)>50 SU(Mars)>3.5 TU(Venus)>4 SK(Mars)>3 TU(Venus)>8 SAP(Venus)>65 SU(Jupiter)>5 NPM(Venus)>9"},
    {6, "1.2.1.1", "age<50 age>17 age<45 NA(Saturn)<NA(Venus) NA(Moon)>65 NA(Venus)>80 TU(Venus)>8 TU(Mars)>5 SSU(Venus)>3 SPS(Venus)==DOB"},
    {6, "1.2.1.1", "age<50 age>17 age<45 NA(Saturn)<NA(Venus) NA(Moon)>65 NA(Venus)>80 SAP(Venus)>87 NK(Mars)>2.9 NA(Jupiter)>55"},
    {6, "1.2.1.2", "age<50 age>17 age<45 NA(Saturn)<NA(Venus) NA(Moon)>65 NA(Venus)>80 TU(Venus)>8 TU(Mars)>5 SSU(Venus)>3 SPS(Venus)==DOB SAP(Mars)>60 SK(Venus)>4 TU(Venus)>9 SU(Venus)>5"},
    {6, "1.2.1.2", "age<50 age>17 age<45 NA(Saturn)<NA(Venus) NA(Moon)>65 NA(Venus)>80 SAP(Venus)>87 NK(Mars)>2.9 NA(Jupiter)>55 SAP(Mars)>60 SK(Venus)>4 TU(Venus)>9 SU(Venus)>5"},
    {7, "1", "age<58 age>17 TA(Venus)>7"},
    {8, "1.1", "SAP(Venus)=0.5 age<57 age>17 SAP(Venus)>SAP(Saturn) TU(Venus)>5 SAP(Uranus)!=65"},
    {8, "1.2", "SAP(Venus)=0.5 NA(Mars)=0.5 NA(Venus)=0.5 age<57 age>17 SAP(Venus)>SAP(Saturn) TU(Venus)>5 SAP(Uranus)!=65 TU(Venus)>8 NA(Mars)>NA(Saturn) NA(Venus)>NA(Saturn) SAP(Uranus)>50"},
    {8, "1.3", "SAP(Venus)=0.5 age<57 age>17 SAP(Venus)>SAP(Saturn) TU(Venus)>5 SAP(Uranus)!=65 category_counter_creative>1 NA(Venus)>99 TU(Neptune)>8 TU(Venus)>9 NSU(Venus)>8 SK(Venus)>5 SS(Neptune)==DOB"},
    {9, "1", "NA(Mars)=0.5 NA(Venus)=0.5 NA(Mars)>NA(Saturn) NA(Venus)>NA(Saturn) age<57 age>17 SAP(Mars)>75"},
    {10, "1", "age<57 age>17 SAP(Pluto)>70 TU(Mars)>3 SAP(Venus)>63"},
}};
// clang-format on

}  // namespace

// The list holds pointers because an initializer list cannot hold references and would copy whole
// tables. A further table runs only once it is added here. A fatal assertion inside expect_rows
// would leave only that call, so the second table would still be checked. Paired sep terms form an
// open window: 9/2.2.1 takes 90, between 86 and 93, but neither edge. That row also asks for both
// age>15 and age>16, so 16 passes one and fails the other. The three 8/4.1 rows differ only in
// their cusp term, as do the three for 8/4.2, so other edits belong in all three.
TEST(SolarVenusConjunctionTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    for (const rule_witness::Table* table : {&kVenusWithSolarRows, &kVenusWithNatalRows})
        rule_witness::expect_rows(*table);
}
