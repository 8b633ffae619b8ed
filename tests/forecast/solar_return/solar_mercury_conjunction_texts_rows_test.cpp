// Who gets each line of solar_mercury_conjunction_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_rules.h"

namespace {

// clang-format off
const rule_witness::Table kMercuryWithSolarRows{"solar_mercury_solar_conjunction_texts", rule_witness::partner_case<solar_mercury_solar_conjunction_texts>, {
    {4, "1", "TNST=0.5 SS(Venus)==DOB NSU(Venus)>8 SU(Jupiter)>6 NS(Venus)==DOB TNST>TNAT NS(Mercury)==DOB SS(Mercury)==DOB SS(Jupiter)==DOB"},
    {4, "2", "age<58 NSU(Venus)>8 SS(Mars)==DOB NS(Mercury)==DOB SS(Venus)==DOB STS(Saturn)<2"},
    {5, "1", "SA(Mars)>8 age>9 NS(Mars)==POR NS(Pluto)==POR SS(Mercury)==POR SA(Jupiter)>8 SS(Pluto)==POR"},
    {5, "2", "SA(Pluto)=0.5 SA(Mars)>13 age>12 NS(Mars)==POR SA(Pluto)>SU(Venus) NS(Pluto)==POR SS(Mercury)==POR"},
    {5, "3", "solar_cusps(6)=270 NS(Mars)==POR NS(Mercury)==POR SPM(Pluto)>1 SPM(Mars)>0.9"},
    {5, "4", "R(8)=Jupiter SK(Mars)<0 NS(Mars)==POR SA(Mars)>9 SA(Pluto)>9 SA(Mercury)>9 SA(Jupiter)>9"},
    {6, "1", "NS(Mars)==DOB SS(Mercury)==DOB NS(Pluto)==DOB SU(Jupiter)>7 SU(Sun)>3"},
    {6, "2", "R(3)=Jupiter R(10)=Mars SS(Mars)==DOB SS(Jupiter)==DOB SS(Pluto)==DOB"},
    {7, "1.1", "NS(Saturn)==POR SAP(Pluto)<45 SA(Saturn)>6"},
    {7, "1.2", "SNAT=0.5 NS(Saturn)==POR SAP(Pluto)<45 SA(Saturn)>6 TU(Jupiter)<TA(Saturn) SNAT>SNST NAF(Saturn)>9 TA(Saturn)>9"},
    {8, "1", "SNST=0.5 SNST>SNAT NS(Mercury)==DOB NA(Mercury)>80"},
    {8, "2", "R(10)=Jupiter solar_cusps(10)=330"},
    {8, "2", "R(10)=Jupiter cross_cardinal_weight=0.5 NA(Jupiter)>55 NA(Pluto)>55 cross_cardinal_weight>cross_fixed_weight"},
    {8, "2", "R(10)=Jupiter NS(Mercury)==DOB NA(Mercury)>75"},
    {8, "2", "R(10)=Jupiter natal_cusps(10)=330"},
    {8, "2", "R(10)=Jupiter solar_cusps(10)=330"},
    {8, "2", "R(10)=Jupiter natal_cusps(10)=330"},
    {9, "1", "NAF(Neptune)=0.5 NAF(Saturn)=0.5 NS(Mercury)==POR NAF(Neptune)>NSU(Uranus) NAF(Saturn)>NSU(Venus) element_earth_weight<3 water<3"},
    {9, "2", "R(9)=Mars NS(Mars)==DOB SS(Mercury)==DOB NS(Jupiter)==DOB"},
    {9, "3", "solar_cusps(1)=195 TT(Jupiter)>3 TT(Saturn)>5"},
    {9, "4", "natal_cusps(3)=225"},
    {9, "4", "natal_cusps(9)=315"},
    {9, "5", "SK(Venus)<1 TA(Venus)>7 SAP(Venus)<SAP(Neptune) SAP(Moon)<SAP(Neptune) SAP(Neptune)>55"},
    {10, "1.1", "NS(Mercury)==DOB SS(Mercury)==DOB NSU(Pluto)>8 NSU(Saturn)>6 NS(Saturn)==DOB"},
    {10, "1.2", "NS(Mercury)==DOB SS(Mercury)==DOB NSU(Pluto)>8 NSU(Saturn)>6 NS(Saturn)==DOB"},
    {10, "1.3", "SNST=0.5 NS(Mercury)==DOB SS(Mercury)==DOB NSU(Pluto)>8 NSU(Saturn)>6 NS(Saturn)==DOB SNST>SNAT SS(Pluto)==DOB SU(Jupiter)>7"},
}};

// Several rows may carry the same number and label, each giving another set of terms for one line.
// The six {1, "3.1"} rows differ only in their bracketed terms, and the six {5, "3"} rows use
// those same brackets alone. The last of each set needs two terms to make a window: 90 meets both
// >86 and <93, 80 fails only the first and 95 only the second. Labels can also share terms: both
// {9, "2.1"} rows recur unchanged under "2.2", so a change to one condition has to be weighed
// against the other. {3, "1"} lists no terms, so it has none to turn.
const rule_witness::Table kMercuryWithNatalRows{"solar_mercury_natal_conjunction_texts", rule_witness::partner_case<solar_mercury_natal_conjunction_texts>, {
    {1, "1", "NSU(Mercury)>5 SMH(Mercury)>3 SU(Mercury)>2"},
    {1, "1", "TU(Mercury)>7"},
    {1, "2", "NSU(Mercury)>4 TU(Mercury)>6 SK(Mercury)>0"},
    {1, "3.1", "TT(Mercury)=0.5 [SSM(Mercury,Mars)<3] SK(Uranus)<0 SS(Saturn)==POR SK(Mercury)<-5 TT(Mercury)>TH(Jupiter) SS(Sun)==POR NAF(Uranus)>9 SA(Mercury)>7 NK(Mercury)<-5"},
    {1, "3.1", "TT(Mercury)=0.5 [SSM(Mercury,Pluto)<3] SK(Uranus)<0 SS(Saturn)==POR SK(Mercury)<-5 TT(Mercury)>TH(Jupiter) SS(Sun)==POR NAF(Uranus)>9 SA(Mercury)>7 NK(Mercury)<-5"},
    {1, "3.1", "TT(Mercury)=0.5 [SSM(Mercury,Uranus)<3] SK(Uranus)<0 SS(Saturn)==POR SK(Mercury)<-5 TT(Mercury)>TH(Jupiter) SS(Sun)==POR NAF(Uranus)>9 SA(Mercury)>7 NK(Mercury)<-5"},
    {1, "3.1", "TT(Mercury)=0.5 [SSM(Mercury,Saturn)<3] SK(Uranus)<0 SS(Saturn)==POR SK(Mercury)<-5 TT(Mercury)>TH(Jupiter) SS(Sun)==POR NAF(Uranus)>9 SA(Mercury)>7 NK(Mercury)<-5"},
    {1, "3.1", "TT(Mercury)=0.5 [SSM(Mercury,Mars)>176] SK(Uranus)<0 SS(Saturn)==POR SK(Mercury)<-5 TT(Mercury)>TH(Jupiter) SS(Sun)==POR NAF(Uranus)>9 SA(Mercury)>7 NK(Mercury)<-5"},
    {1, "3.1", "TT(Mercury)=0.5 [SSM(Mercury,Mars)>86] [SSM(Mercury,Mars)<93] SK(Uranus)<0 SS(Saturn)==POR SK(Mercury)<-5 TT(Mercury)>TH(Jupiter) SS(Sun)==POR NAF(Uranus)>9 SA(Mercury)>7 NK(Mercury)<-5"},
    {2, "1.1.1", "balanced_dominance_count=0.5 age<58 age>19 SK(Mercury)>6 SU(Mercury)>7 balanced_dominance_count>yin_dominance_count"},
    {2, "1.1.2", "balanced_dominance_count=0.5 age<58 age>19 SK(Mercury)>6 SU(Mercury)>7 balanced_dominance_count>yin_dominance_count NS(Venus)==DOB SU(Saturn)>4 SS(Saturn)==DOB NS(Jupiter)==DOB NA(Mercury)>80 NK(Jupiter)>1"},
    {3, "1", ""},
    {4, "1.1", "age<54 age>19"},
    {4, "1.2", "age<54 age>19 sex==2 TS(Pluto)==DOB NA(Venus)>99 NK(Venus)>2 SU(Venus)>7 NS(Venus)==DOB"},
    {5, "1", "R(3)=Jupiter SA(Jupiter)>8 STS(Jupiter)>7 NAF(Mars)>8 STS(Mars)>1 SS(Mercury)==POR SS(Mars)==POR SA(Mercury)>8 STS(Mercury)>1 NS(Mercury)==POR"},
    {5, "2", "NK(Jupiter)=0.5 NK(Mars)=0.5 harmonic_yang_total=0.5 SS(Pluto)==DOB SS(Mercury)==DOB NK(Jupiter)>NK(Saturn) NK(Mars)>NK(Saturn) harmonic_yang_total>harmonic_yin_total SU(Mars)>7 SU(Mercury)>7 SS(Jupiter)==POR"},
    {5, "3", "[SSM(Mercury,Mars)<3]"},
    {5, "3", "[SSM(Mercury,Pluto)<3]"},
    {5, "3", "[SSM(Mercury,Uranus)<3]"},
    {5, "3", "[SSM(Mercury,Saturn)<3]"},
    {5, "3", "[SSM(Mercury,Mars)>176]"},
    {5, "3", "[SSM(Mercury,Mars)>86] [SSM(Mercury,Mars)<93]"},
    {6, "1", "SK(Jupiter)>6 SS(Jupiter)==DOB SS(Mercury)==DOB NS(Mercury)==DOB"},
    {6, "2", "R(9)=Mars SS(Mars)==DOB NA(Mars)>65 SU(Jupiter)>8 SK(Mercury)>5 NA(Mercury)>99 SS(Mercury)==DOB"},
    {7, "1.1.1", "age<45 SK(Mercury)>5 SA(Jupiter)>8 SS(Mercury)==POR SA(Saturn)>8 STS(Saturn)>1 age>16"},
    {7, "1.1.2", "age<45 SK(Mercury)>5 SA(Jupiter)>8 SS(Mercury)==POR SA(Saturn)>8 STS(Saturn)>1 age>16 age<25"},
    {7, "2", "TA(Mercury)>9 SA(Mercury)>8 NS(Mercury)==POR"},
    {8, "1", "age<58 age>16 SU(Mercury)>7 SS(Neptune)==DOB"},
    {8, "2", "SK(Mercury)=0.5 SK(Jupiter)=0.5 NK(Mercury)=0.5 NA(Mercury)>99 SK(Mercury)>SK(Saturn) SU(Uranus)>7 NA(Uranus)>55 SK(Jupiter)>SK(Saturn) NK(Mercury)>NK(Saturn)"},
    {9, "1", "NK(Neptune)>2 SS(Venus)==DOB NA(Venus)>99 SS(Jupiter)==DOB SS(Moon)==DOB"},
    {9, "2.1", "TA(Saturn)=0.5 SK(Jupiter)<0 SK(Neptune)<0 TA(Neptune)>9 TA(Saturn)>TU(Jupiter)"},
    {9, "2.1", "TA(Neptune)>13 NK(Neptune)<1 TS(Mercury)==POR NAF(Neptune)>0 NAF(Chiron)>8 TS(Neptune)==POR"},
    {9, "2.2", "TA(Saturn)=0.5 SK(Jupiter)<0 SK(Neptune)<0 TA(Neptune)>9 TA(Saturn)>TU(Jupiter)"},
    {9, "2.2", "TA(Neptune)>13 NK(Neptune)<1 TS(Mercury)==POR NAF(Neptune)>0 NAF(Chiron)>8 TS(Neptune)==POR"},
    {10, "1", "age<60 age>19 NA(Pluto)>55 SU(Mercury)>2 NA(Uranus)>45 SU(Neptune)>3 SK(Uranus)>2 SK(Neptune)>2 SU(Uranus)>4"},
    {10, "2", "TU(Mars)>8 age<45 age>17 NA(Pluto)>65 SU(Mercury)>8 NA(Uranus)>45"},
    {10, "3.1", "R(5)=Jupiter age>16 age<58 SPM(Mars)>2 TT(Pluto)>6 SK(Mars)>1.5 TA(Venus)>11 TMN(Venus)>5 SK(Venus)>0 NK(Pluto)>6 TA(Venus)>5 STS(Jupiter)>2"},
    {10, "3.1", "R(5)=Jupiter age>16 age<58 SPM(Mars)>2 NK(Pluto)<-3 STS(Jupiter)>3 NAF(Mars)>4 age<54 age>17"},
}};
// clang-format on

}  // namespace

// The rows restate the conditions of the texts by hand, so a changed threshold, or a term added to
// or dropped from a condition, has to be carried into its row as well. Comparisons are strict,
// which puts the limits themselves on the failing side. {4, "1.1"} with "age<54 age>19" is met at
// 30, while 54 breaks only the first term and 19 only the second. Some rows extend another: {7,
// "1.1.2"} is {7, "1.1.1"} plus age<25, so with the other terms met, age 20 satisfies both and age
// 30 only the shorter one.
TEST(SolarMercuryConjunctionTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // A table is checked only if it is named in this list; defining it above is not enough, so a
    // new table has to be added here too. The list holds pointers, so the tables and their rows
    // are not copied to be looped over, and both are namespace-scope constants that outlive the
    // loop. The solar table goes first, then the natal one. Nothing between the two calls looks at
    // the test's failure state, and a failed GoogleTest assertion inside a helper by default ends
    // at most that helper, so mismatches in the first table do not keep the second from being run.
    for (const rule_witness::Table* table : {&kMercuryWithSolarRows, &kMercuryWithNatalRows})
        rule_witness::expect_rows(*table);
}
