// Who gets each line of solar_mars_conjunction_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_return_rules.h"
#include "forecast/solar_return/solar_return_texts.h"

namespace {

// clang-format off
const rule_witness::Table kMarsWithNatalRows{"solar_mars_natal_conjunction_texts", rule_witness::partner_case<solar_mars_natal_conjunction_texts>, {
    {1, "1", "harmonic_yang_total=0.5 NA(Mars)=0.5 harmonic_yang_total>harmonic_yin_total NA(Mars)>NA(Saturn)"},
    {1, "2.1", "SK(Mars)=0.5 STS(Sun)>1 NAF(Mars)>9 age<49 age>19 SS(Mars)==POR SA(Sun)>9"},
    {1, "2.1", "SK(Mars)=0.5 [age>19] [STS(Sun)>1] [NAF(Mars)>9] [age<49] [SS(Mars)==POR] [SA(Sun)>9]"},
    {1, "2.2", "SK(Mars)=0.5 STS(Sun)>1 NAF(Mars)>9 age<49 age>19 SS(Mars)==POR SA(Sun)>9"},
    {1, "2.2", "SK(Mars)=0.5 [age>19] [STS(Sun)>1] [NAF(Mars)>9] [age<49] [SS(Mars)==POR] [SA(Sun)>9]"},
    {1, "3", "TA(Mars)>8 TT(Mars)>4 TT(Pluto)>6 SAP(Pluto)>65"},
    {2, "1", "age<58 age>19 SA(Uranus)>9 NA(Mars)>65 SS(Mars)==POR NS(Mars)==POR"},
    {2, "1", "[age>19] [age<58] [SA(Uranus)>9] [NA(Mars)>65] [SS(Mars)==POR] [NS(Mars)==POR]"},
    {2, "2", "R(8)=Jupiter SK(Moon)<-2 SK(Mars)<0 SS(Jupiter)==POR SAF(Moon)>3.5 NAF(Mars)>1 SS(Saturn)==DOB SA(Mars)>1.5 SS(Moon)==POR SAF(Mars)>7"},
    {3, "1.1", "R(3)=Jupiter NK(Mercury)<0 STS(Mercury)>1 STS(Jupiter)>4 SS(Mercury)==POR NS(Mercury)==POR"},
    {3, "1.2", "R(3)=Mars NK(Mercury)<0 STS(Mercury)>1 STS(Mars)>4 SS(Mercury)==POR NS(Mercury)==POR TT(Jupiter)>3"},
    {3, "1.3", "R(3)=Jupiter NK(Mercury)<0 STS(Mercury)>1 STS(Jupiter)>4 SS(Mercury)==POR NS(Mercury)==POR age<30 SK(Mercury)>4 TA(Mercury)>13"},
    {3, "1.4", "R(3)=Jupiter NK(Mercury)<0 STS(Mercury)>1 STS(Jupiter)>4 SS(Mercury)==POR NS(Mercury)==POR TT(Mars)>3 TT(Mercury)>2"},
    {3, "2.1", "R(3)=Mars TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) SA(Mars)>13 SS(Mercury)==POR TA(Jupiter)>9 TA(Mercury)>13"},
    {3, "2.2", "R(3)=Mars TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) SA(Mars)>13 SS(Mercury)==POR TA(Jupiter)>9 TA(Mercury)>13 TA(Mercury)>7 TT(Mercury)>3"},
    {4, "1", "R(6)=Jupiter SA(Jupiter)>9 TA(Moon)>8 TA(Saturn)>13 SS(Mars)==POR NK(Venus)<-5 NAF(Venus)>9 SS(Venus)==POR"},
    {4, "2", "SU(Venus)=0.5 NA(Mars)=0.5 TU(Venus)>13 SU(Venus)>SA(Saturn) age<54 age>17 NA(Venus)>85 NA(Mars)>NA(Saturn) sex==2"},
    {4, "2", "SU(Venus)=0.5 NA(Mars)=0.5 [age>17] [TU(Venus)>13] [SU(Venus)>SA(Saturn)] [age<54] [NA(Venus)>85] [NA(Mars)>NA(Saturn)] [sex==2]"},
    {4, "3", "R(6)=Jupiter SA(Jupiter)>8 SA(Venus)>9 SS(Saturn)==POR SS(Moon)==POR NK(Venus)<0"},
    {5, "1", "TNST=0.5 NA(Mars)>75 SS(Mars)==DOB TNST>TNAT NS(Mars)==DOB STS(Mars)<2"},
    {5, "2", "R(6)=Jupiter TNST=0.5 NS(Mars)==DOB SS(Saturn)==DOB STS(Saturn)<3 TNST>TNAT SS(Jupiter)==DOB STS(Jupiter)<2"},
    {5, "3", "R(6)=Jupiter NK(Mars)<0 TA(Mars)>15 NAF(Mars)>9 SA(Jupiter)>8 SS(Pluto)==POR STS(Jupiter)>7"},
    {5, "4", "NK(Mars)=0.5 NK(Mars)>NK(Saturn) NA(Mars)>5 SS(Mars)==POR NS(Mars)==POR"},
    {6, "1", "R(9)=Mars SU(Mars)>5 SU(Jupiter)>5 NS(Jupiter)==DOB NA(Mars)>55"},
    {6, "2.1", "age<58 age>19"},
    {6, "2.1", "[age>19] [age<58]"},
    {6, "2.2.1", "age<58 age>19 NS(Jupiter)==DOB NA(Mars)>50 NA(Mercury)>99 SU(Jupiter)>5 NA(Jupiter)>75"},
    {6, "2.2.1", "[age>19] [age<58] [NS(Jupiter)==DOB] [NA(Mars)>50] [NA(Mercury)>99] [SU(Jupiter)>5] [NA(Jupiter)>75]"},
    {6, "2.2.2", "R(9)=Venus SNST=0.5 age<58 age>19 NS(Jupiter)==DOB NA(Mars)>50 NA(Mercury)>99 SU(Jupiter)>5 NA(Jupiter)>75 SU(Jupiter)>9 SNST>SNAT SS(Venus)==DOB"},
    {6, "2.2.2", "R(9)=Venus SNST=0.5 [age>19] [age<58] [NS(Jupiter)==DOB] [NA(Mars)>50] [NA(Mercury)>99] [SU(Jupiter)>5] [NA(Jupiter)>75] [SU(Jupiter)>9] [SNST>SNAT] [SS(Venus)==DOB]"},
    {6, "2.2.3", "R(10)=Venus age<58 age>19 NS(Jupiter)==DOB NA(Mars)>50 NA(Mercury)>99 SU(Jupiter)>5 NA(Jupiter)>75 SA(Jupiter)>8 TS(Jupiter)==POR SS(Venus)==POR NS(Proserpina)==POR STS(Jupiter)>1 STS(Venus)>3"},
    {6, "2.2.3", "R(10)=Venus [age>19] [age<58] [NS(Jupiter)==DOB] [NA(Mars)>50] [NA(Mercury)>99] [SU(Jupiter)>5] [NA(Jupiter)>75] [SA(Jupiter)>8] [TS(Jupiter)==POR] [SS(Venus)==POR] [NS(Proserpina)==POR] [STS(Jupiter)>1] [STS(Venus)>3]"},
    {6, "2.3", "age<58 age>19"},
    {6, "2.3", "[age>19] [age<58]"},
    {7, "1", "SK(Mars)>0 SK(Saturn)>0"},
    {8, "1", "NA(Uranus)>55 TU(Uranus)>7"},
    {8, "2", "TU(Pluto)>9 NK(Pluto)>8 SK(Pluto)>6 NA(Saturn)>90"},
    {9, "1.1", "SS(Neptune)==POR NS(Neptune)==POR"},
    {9, "1.2", "SS(Neptune)==POR NS(Neptune)==POR TA(Neptune)>6"},
    {9, "2", "NA(Neptune)>65 SU(Jupiter)>7 TU(Neptune)>6"},
    {10, "1.1", "NK(Pluto)>5 NA(Lilith)>20 NAF(Mars)>8 SA(Pluto)>9 SA(Lilith)>7"},
    {10, "1.2", "NK(Pluto)>5 NA(Lilith)>20 NAF(Mars)>8 SA(Pluto)>9 SA(Lilith)>7"},
}};

// A row gives the partner index handed to the routine, the rule, and the terms under which that
// rule writes its line. Row 6, rule 3 is Jupiter: NA(Mars)>70 is met by an aphetic_status of 71,
// SU(Mars)>9 by a solar_to_natal_support_sum of 10. A single = supplies a starting value so that a
// later comparison can hold: TNST=0.5 lifts TNST over a TNAT of 0, while SNST=-0.5 puts SNST under
// an SNAT of 0. Rules that repeat are alternatives, as the three rows of 8.1 differ only in the
// cusp they place. A nested rule restates its block's terms, so a changed block condition must be
// edited in each of its rows.
const rule_witness::Table kMarsWithOuterRows{"solar_mars_conjunction_texts", rule_witness::partner_case<solar_mars_conjunction_texts>, {
    {6, "1", "NS(Jupiter)==DOB SS(Mars)==DOB SS(Mercury)==DOB"},
    {6, "2", "NS(Jupiter)==POR SS(Mars)==POR SA(Mercury)>7"},
    {6, "3", "NS(Jupiter)==DOB SS(Mars)==DOB SS(Pluto)==DOB NA(Mars)>70 NA(Pluto)>65 SU(Mars)>9"},
    {6, "4", "NS(Jupiter)==POR SS(Mars)==POR SA(Mercury)>6 NS(Uranus)==POR SK(Mars)>4"},
    {6, "5", "R(10)=Mars NS(Mars)==DOB NS(Jupiter)==DOB SS(Saturn)==DOB SU(Mercury)>5 NSU(Mars)>8 SK(Saturn)>4"},
    {6, "6", "R(10)=Venus NS(Venus)==POR NS(Jupiter)==POR SS(Pluto)==POR SA(Mars)>8 NAF(Pluto)>8 SK(Mars)>3"},
    {6, "7.1", "TNST=0.5 SU(Saturn)>5 SS(Mars)==DOB SS(Jupiter)==DOB NA(Mars)>55 TNST>TNAT"},
    {6, "7.2", "TNST=0.5 SU(Saturn)>5 SS(Mars)==DOB SS(Jupiter)==DOB NA(Mars)>55 TNST>TNAT TU(Jupiter)>7 SK(Mars)>4"},
    {6, "8.1", "NSU(Venus)=0.5 TNST=0.5 SU(Jupiter)=0.5 natal_cusps(1)=195 NS(Sun)==DOB NSU(Venus)>SA(Saturn) TNST>TNAT SS(Saturn)==DOB SS(Pluto)==DOB NS(Jupiter)==DOB SS(Jupiter)==DOB SU(Jupiter)>SA(Saturn)"},
    {6, "8.1", "NSU(Venus)=0.5 TNST=0.5 SU(Jupiter)=0.5 solar_cusps(10)=330 NS(Sun)==DOB NSU(Venus)>SA(Saturn) TNST>TNAT SS(Saturn)==DOB SS(Pluto)==DOB NS(Jupiter)==DOB SS(Jupiter)==DOB SU(Jupiter)>SA(Saturn)"},
    {6, "8.1", "NSU(Venus)=0.5 TNST=0.5 SU(Jupiter)=0.5 solar_cusps(7)=285 NS(Sun)==DOB NSU(Venus)>SA(Saturn) TNST>TNAT SS(Saturn)==DOB SS(Pluto)==DOB NS(Jupiter)==DOB SS(Jupiter)==DOB SU(Jupiter)>SA(Saturn)"},
    {6, "9", "TNAT=0.5 NA(Saturn)>80 TNAT>TNST NAF(Pluto)>8 NAF(Saturn)>8 SS(Mars)==POR SS(Jupiter)==POR NS(Mars)==POR NS(Jupiter)==POR"},
    {6, "10", "SAP(Mars)>60"},
    {7, "1", "SNAT=0.5 SNAT>SNST NS(Saturn)==POR NS(Mercury)==POR SS(Neptune)==POR SS(Moon)==POR"},
    {7, "2", "R(6)=Jupiter TNAT=0.5 TA(Saturn)>16 SK(Saturn)<0 TNAT>TNST NS(Saturn)==POR NS(Mercury)==POR NAF(Saturn)>13 SA(Saturn)>9"},
    {7, "2", "R(6)=Jupiter TA(Jupiter)>9 SA(Saturn)>8 SK(Saturn)<-5"},
    {7, "3", "NAF(Saturn)>8 NA(Mars)>75 NA(Saturn)>75 SS(Saturn)==POR"},
    {7, "4", "R(6)=Venus NS(Venus)==POR NS(Jupiter)==POR SA(Mars)>5 SA(Pluto)>5"},
    {7, "5.1", "R(1)==Mars SS(Saturn)==POR SS(Mars)==POR"},
    {7, "5.1", "R(1)==Saturn SS(Saturn)==POR SS(Mars)==POR"},
    {7, "6.1", "R(1)=Jupiter natal_cusps(6)=270 TA(Jupiter)>9 SA(Saturn)>9"},
    {7, "6.1", "R(1)=Jupiter natal_cusps(1)=165 TA(Jupiter)>9 SA(Saturn)>9"},
    {7, "7.1", "SNAT=0.5 SNAT>SNST NK(Saturn)<-3 SS(Moon)==POR SS(Saturn)==POR"},
    {7, "7.2", "SNAT=0.5 R(1)==Mars SNAT>SNST NK(Saturn)<-3 SS(Moon)==POR SS(Saturn)==POR"},
    {7, "7.2", "SNAT=0.5 R(1)==Saturn SNAT>SNST NK(Saturn)<-3 SS(Moon)==POR SS(Saturn)==POR"},
    {8, "1", "R(8)=Jupiter NS(Jupiter)==POR SA(Jupiter)>9 NAF(Jupiter)>9 NS(Pluto)==POR NS(Mars)==POR SS(Pluto)==POR SS(Mars)==POR"},
    {8, "2", "R(8)=Jupiter SK(Mars)>4 NS(Jupiter)==POR SA(Jupiter)>9 NAF(Jupiter)>9 NS(Pluto)==POR NS(Mars)==POR SS(Pluto)==POR SA(Mars)>9"},
    {8, "3", "R(8)=Jupiter SK(Mercury)=0.5 SK(Mars)>2 NS(Jupiter)==POR SA(Jupiter)>7 NAF(Jupiter)>8 NS(Mars)==POR SK(Mercury)>SK(Saturn)"},
    {8, "4", "TNAT=0.5 STS(Mars)>1 STS(Pluto)>5 SS(Uranus)==POR SA(Mars)>9 NAF(Uranus)>9 SS(Pluto)==POR TNAT>TNST"},
    {8, "5", ""},
    {9, "1", "TNAT=0.5 SS(Neptune)==POR TNAT>TNST SS(Mars)==POR NS(Mars)==POR"},
    {9, "2", "SNAT=0.5 SNAT>SNST SS(Mercury)==POR SS(Pluto)==POR NK(Pluto)<0 SS(Saturn)==POR SS(Neptune)==POR SK(Neptune)<0"},
    {9, "3", "SNAT=0.5 EDS(Mars)<-3 NS(Neptune)==POR SA(Neptune)>9 SS(Mars)==POR SNAT>SNST"},
    {10, "1", "NA(Mars)>60 NA(Pluto)>55 SK(Pluto)>4"},
    {10, "2", "TU(Jupiter)=0.5 SNST=0.5 TU(Jupiter)>TA(Saturn) SNST>SNAT NS(Jupiter)==DOB NS(Pluto)==DOB NS(Saturn)==DOB"},
    {10, "3", "SNST=-0.5 SNST<SNAT NS(Saturn)==POR NS(Pluto)==POR NS(Jupiter)==POR"},
    {10, "4", "R(2)=Venus SU(Venus)=0.5 SS(Venus)==DOB NA(Mars)>55 SK(Venus)>0 SU(Venus)>SA(Saturn) SU(Jupiter)>8"},
    {10, "5", "SU(Pluto)=0.5 sex==2 SS(Uranus)==DOB SU(Pluto)>SA(Uranus)"},
}};
// clang-format on

}  // namespace

// A row is checked from both sides: its line has to appear when the whole condition holds, and the
// session is then tried again with the terms turned one by one, which ties the line to each term
// rather than to the partner alone. For partner 6, rule 10 the one term is SAP(Mars)>60, so the
// line hangs on the solar aphetic status of Mars. The test has no fixture and prepares no session
// itself; the starting values a row needs have to stand in its own text. When a threshold or a
// state in either routine changes, the matching row has to change with it.
TEST(SolarMarsConjunctionTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // The tables are listed by address, so the loop reads the constants themselves; a braced list
    // of Table values would copy each one with its rows. Each table carries its own partner_case,
    // which is how one call serves both routines: partner 6 means natal Jupiter in the first table
    // and solar Jupiter in the second, and the two sets of rules are unrelated although their
    // numbers overlap. A further table in this file has to be added to this list, since defining
    // it does not run its rows.
    for (const rule_witness::Table* table : {&kMarsWithNatalRows, &kMarsWithOuterRows})
        rule_witness::expect_rows(*table);
}
