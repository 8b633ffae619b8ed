// Who gets each line of solar_house11_radix_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/solar_return/solar_cusp_texts.h"

namespace {

// clang-format off
const rule_witness::Table kHouse11TextsRows{"solar_house11_in_radix_house_texts", rule_witness::radix_house_case<solar_house11_in_radix_house_texts>, {
    {4, "1", "R(7)=Jupiter SR(7)=Saturn SK(Venus)<0 NAF(Mercury)>10.5 SK(Jupiter)<0 TA(Venus)>5 TA(Mars)>1.5 NS(Uranus)==POR TA(Saturn)>8"},
    {11, "1.1", "SR(11)=Jupiter R(11)==Neptune NA(Uranus)>45 TU(Jupiter)>1.5 SK(Uranus)>4 SU(Neptune)>2"},
    {11, "1.1", "SR(11)=Jupiter R(11)==Uranus NA(Uranus)>45 TU(Uranus)>6 NS(Uranus)==DOB NA(Uranus)>65"},
    {11, "1.1.1", "SR(11)=Jupiter R(11)==Neptune NA(Uranus)>45 TU(Jupiter)>1.5 SK(Uranus)>4 SU(Neptune)>2 SSU(Uranus)>3 SU(Uranus)>3 TU(Pluto)>2"},
    {11, "1.1.1", "SR(11)=Jupiter R(11)==Uranus NA(Uranus)>45 TU(Uranus)>6 NS(Uranus)==DOB NA(Uranus)>65 SSU(Uranus)>3 SU(Uranus)>3 TU(Pluto)>2"},
    {11, "1.1.1", "SR(11)=Jupiter R(11)==Neptune NA(Uranus)>45 TU(Jupiter)>1.5 SK(Uranus)>4 SU(Neptune)>2 SK(Uranus)>5 NA(Uranus)>60 TU(Uranus)>5"},
    {12, "1", "R(11)=Jupiter age>17 TA(Venus)>8 SK(Venus)<-3 SK(Moon)<-3 SAP(Mars)>60 SAF(Venus)>2"},
    {12, "1", "R(11)=Jupiter NAFT=0.5 TA(Venus)>8 NPM(Uranus)>1 STS(Venus)>1 SPM(Venus)>1 STS(Moon)>1 SPM(Mercury)>0 SPM(Saturn)>1 STS(Uranus)>1 SK(Venus)>2 NAF(Jupiter)>7 SA(Venus)>7 NAFT>NSUT NS(Jupiter)==POR NPM(Mars)>1.5"},
    {12, "2.1", "R(11)==Neptune age>29 TU(Uranus)>7 NS(Uranus)==DOB NA(Uranus)>50 NSU(Neptune)>5 NA(Uranus)>55"},
    {12, "2.1", "SU(Neptune)=0.5 R(11)==Neptune age>29 TU(Uranus)>7 NS(Uranus)==DOB NA(Uranus)>50 SU(Neptune)>SA(Mercury)"},
    {12, "2.1", "R(11)==Uranus age>29 TU(Uranus)>7 NS(Uranus)==DOB NA(Uranus)>50 NSU(Uranus)>7 NS(Mercury)==DOB"},
    {12, "3", "R(1)=Venus R(8)=Mercury SR(10)=Moon SK(Moon)<-1.5 SK(Mars)>4 SAF(Moon)>0.6 SK(Venus)<-1.5 TA(Venus)>4.5 TA(Saturn)>1"},
    {12, "3", "R(1)=Venus R(8)=Mercury SR(10)=Moon TA(Moon)>4 SPS(Moon)==POR TA(Mercury)>4.5 SPS(Venus)==POR SPS(Jupiter)==POR SK(Saturn)<-4"},
    {12, "4", "TA(Mercury)>1 TA(Mercury)<2 SPS(Mercury)==POR SS(Mercury)==DOB SS(Mars)==DOB"},
    {12, "4", "SPS(Mercury)==POR TA(Mars)<3 TT(Mars)<1 TT(Mars)>0"},
}};
// clang-format on

}  // namespace

// One test runs the whole table, so a new row needs no new test. Rows with the same house and rule
// number are separate ways to the same line. Nested rules repeat their parent's terms: the first
// 1.1.1 row is the first 1.1 row plus three more, so a limit changed in 1.1 has to be changed
// there too. Where a row limits one quantity twice, the session must meet both: Uranus with SK
// above 4 and above 5 needs more than 5, and TA(Mercury) in rule 4 must lie strictly between 1 and
// 2.
TEST(SolarHouse11RadixTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) { rule_witness::expect_rows(kHouse11TextsRows); }
