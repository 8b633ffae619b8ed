// Who gets each line of transit_jupiter_venus_conjunction_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/transits/transit_jupiter_venus_conjunction_texts.h"

namespace {

// clang-format off
const rule_witness::Table kJupiterConjunctionRows{"transit_jupiter_conjunction_texts", rule_witness::natal_point_case<transit_jupiter_conjunction_texts>, {
    {kSun, "JC1", "AN()=Asc TU(Jupiter)=0.5 AN()!=Jupiter AN()!=Sun NSU(Jupiter)>8 TU(Jupiter)>TA(Saturn) SU(Sun)>6 NK(Jupiter)>6 SS(Jupiter)==DOB SS(Venus)==DOB SS(Sun)==DOB"},
    {kSun, "JC2", "SNST=0.5 SNST>SNAT EDS(Jupiter)>1 SS(Mercury)==DOB SU(Jupiter)>5 SK(Jupiter)>2 SK(Sun)>0 SA(Mercury)<1"},
    {kSun, "JC3", "NK(Pluto)>5 NA(Jupiter)>55 SS(Pluto)==DOB SK(Jupiter)>3 SS(Sun)==DOB NA(Pluto)>65 NS(Sun)==DOB"},
    {kSun, "JC4", "TU(Venus)>1 TA(Saturn)<3 SS(Saturn)==DOB NA(Jupiter)>55 SS(Sun)==DOB SS(Moon)==DOB"},
    {kSun, "JC5", "TH(Venus)=0.5 TH(Venus)>TT(Venus) TH(Jupiter)>1 SU(Jupiter)>4 SS(Venus)==DOB NA(Jupiter)>65 SK(Jupiter)>1 SS(Sun)==DOB SS(Jupiter)==DOB"},
    {kSun, "JC6", "TH(Mercury)=0.5 TH(Mercury)>TT(Mercury) TH(Jupiter)>1 SU(Jupiter)>5 SS(Mercury)==DOB SK(Jupiter)>2 SS(Sun)==DOB SS(Jupiter)==DOB"},
    {kSun, "JC7", "TNST=0.5 TH(Mercury)=0.5 TH(Jupiter)=0.5 TNST>TNAT TH(Mercury)>STS(Mercury) TH(Jupiter)>STS(Jupiter) SU(Jupiter)>4 SS(Mercury)==DOB NA(Jupiter)>65 SK(Jupiter)>1 SS(Sun)==DOB SS(Jupiter)==DOB"},
    {kSun, "JC8", "SAP(Venus)>85 TU(Neptune)>2 TU(Neptune)>12 SU(Jupiter)>4 age<50 SU(Venus)>0 TU(Venus)>1 SK(Venus)>0 SSU(Venus)>1 TU(Jupiter)>6"},
    {kSun, "JC9", "SAP(Venus)>85 TU(Neptune)>2 TU(Neptune)>12 SU(Jupiter)>4 age<50 SU(Venus)>0 TU(Venus)>1 SK(Venus)>0 SSU(Venus)>1 TU(Jupiter)>6 TU(Jupiter)>8 TU(Venus)>9 sex==2"},
    {kSun, "JC10", "NA(Uranus)>55 SU(Jupiter)>4 SS(Pluto)==DOB NA(Jupiter)>55 SS(Jupiter)==DOB SK(Jupiter)>5"},
    {kSun, "JC11", "TH(Sun)=0.5 TH(Jupiter)>1 SS(Saturn)==DOB SS(Jupiter)==DOB SS(Venus)==DOB SS(Sun)==DOB TH(Sun)>STS(Sun)"},
    {kMoon, "JC12", "SS(Moon)==DOB SK(Jupiter)>0 SK(Moon)>0 SU(Jupiter)>3 SS(Venus)==DOB"},
    {kMoon, "JC13", "cs85==0 NK(Jupiter)>0 NK(Moon)>0 SU(Jupiter)>3 SS(Mercury)==DOB SS(Saturn)==DOB"},
    {kMoon, "JC14", "SNST=0.5 cs85>0 SNST>SNAT NK(Jupiter)>0 NK(Moon)>0 SU(Jupiter)>3 SS(Mercury)==DOB SS(Saturn)==DOB"},
    {kMoon, "JC15", "SNST=0.5 TU(Jupiter)=0.5 cs85>0 SNST>SNAT TU(Jupiter)>TA(Saturn) NK(Jupiter)>3 NK(Moon)>1 SU(Jupiter)>6"},
    {kMoon, "JC16", "TNST=0.5 TNST>TNAT NK(Jupiter)>2 NK(Moon)>1 SU(Jupiter)>7"},
    {kMoon, "JC17", "TNST=0.5 TNST>TNAT NK(Jupiter)>0 NK(Moon)>0 SU(Jupiter)>5"},
    {kMoon, "JC18", "R(9)=Mars SS(Mars)==DOB SS(Jupiter)==DOB NS(Jupiter)==DOB SS(Moon)==DOB"},
    {kMoon, "JC19", "R(7)=Mars R(9)=Saturn TH(Jupiter)=0.5 SU(Mars)>6 SU(Mercury)>5 TH(Jupiter)>STS(Jupiter) SS(Venus)==DOB SS(Mercury)==DOB SS(Jupiter)==DOB SS(Uranus)==DOB TU(Jupiter)>8 TU(Saturn)>9"},
    {kMoon, "JC20", "SK(Venus)=0.5 SK(Venus)>SK(Mars) SS(Mars)==DOB SS(Neptune)==DOB SS(Moon)==DOB SS(Venus)==DOB NS(Moon)==DOB"},
    {kMoon, "JC21", "TNST=0.5 TNST>TNAT SS(Mars)==DOB SS(Saturn)==DOB SS(Moon)==DOB SS(Venus)==DOB NS(Moon)==DOB"},
    {kMoon, "JC22", "SS(Mercury)==DOB SS(Saturn)==DOB SS(Mars)==DOB"},
    {kMoon, "JC23", "R(2)=Moon SA(Saturn)=-0.5 TH(Jupiter)=0.5 SU(Moon)>6 SS(Sun)==DOB SA(Saturn)<SU(Venus) SU(Jupiter)>6 TH(Jupiter)>STS(Jupiter) SS(Venus)==DOB SS(Mercury)==DOB SS(Saturn)==DOB SS(Mars)==DOB"},
    {kMoon, "JC24", "TH(Jupiter)=0.5 SU(Mercury)>5 TH(Jupiter)>STS(Jupiter) SS(Saturn)==DOB SS(Mercury)==DOB SS(Jupiter)==DOB SS(Moon)==DOB"},
    {kMoon, "JC25", "SA(Mercury)>9 SA(Moon)>8 SA(Saturn)>8"},
    {kMoon, "JC26", "SS(Jupiter)==DOB SU(Jupiter)>8 SS(Moon)==DOB SS(Mercury)==DOB"},
    {kMoon, "JC27", "TU(Saturn)=0.5 TNST=0.5 TU(Jupiter)>7 TU(Saturn)>TA(Moon) TNST>TNAT SS(Saturn)==DOB SS(Moon)==DOB SK(Jupiter)>5 SU(Jupiter)>8"},
    {kVenus, "JC28", "TNST=0.5 TNST>TNAT NK(Jupiter)>3 NK(Venus)>3 SU(Jupiter)>7"},
    {kVenus, "JC29", "NA(Venus)>99 TU(Venus)>4 SS(Venus)==DOB TH(Venus)>0.9 SS(Moon)==DOB SPS(Venus)==DOB"},
    {kVenus, "JC30", "R(7)=Jupiter age<55 SS(Venus)==DOB TH(Venus)>0.9 STS(Venus)<1 STS(Jupiter)<TH(Venus) SS(Moon)==DOB"},
    {kVenus, "JC31", "R(7)=Mars sex==1 age>19 age<58 NK(Jupiter)>0 TU(Venus)>8 SK(Venus)>0 SS(Venus)==DOB TH(Venus)>1 STS(Mars)<TH(Venus) SS(Mars)==DOB SS(Mercury)==DOB"},
    {kVenus, "JC31", "R(7)=Mars [age<58] [sex==1] [age>19] [NK(Jupiter)>0] [TU(Venus)>8] [SK(Venus)>0] [SS(Venus)==DOB] [TH(Venus)>1] [STS(Mars)<TH(Venus)] [SS(Mars)==DOB] [SS(Mercury)==DOB]"},
    {kVenus, "JC32", "NA(Neptune)>60 SS(Venus)==DOB TH(Venus)>1 TH(Neptune)>1 SS(Neptune)==DOB SS(Mercury)==DOB"},
    {kVenus, "JC33", "TH(Mercury)=0.5 age<30 NA(Mercury)>80 SS(Uranus)==DOB SS(Venus)==DOB TH(Mercury)>STS(Mercury) SS(Mercury)==DOB"},
    {kVenus, "JC34", "TT(Mercury)<TH(Jupiter) NA(Venus)>75 NA(Jupiter)>70 SS(Saturn)==DOB SS(Venus)==DOB TH(Jupiter)>1 SS(Mercury)==DOB"},
    {kVenus, "JC35", "SK(Saturn)=-0.5 SA(Jupiter)>6 STS(Jupiter)>1 NA(Venus)>85 NA(Jupiter)>70 SK(Saturn)<SK(Venus) SS(Venus)==POR TH(Jupiter)>1"},
    {kVenus, "JC36", "age<49 age>16 NA(Venus)>99 SU(Venus)>4 SU(Moon)>7 SS(Venus)==DOB SS(Neptune)==DOB SPS(Venus)==DOB"},
    {kVenus, "JC36", "[age>16] [age<49] [NA(Venus)>99] [SU(Venus)>4] [SU(Moon)>7] [SS(Venus)==DOB] [SS(Neptune)==DOB] [SPS(Venus)==DOB]"},
    {kVenus, "JC37", "R(5)=Jupiter SR(5)=Mars age<49 age>16 NA(Venus)>99 SU(Venus)>4 SU(Moon)>7 SS(Venus)==DOB SS(Neptune)==DOB SPS(Venus)==DOB SK(Mars)>6"},
    {kVenus, "JC37", "R(5)=Jupiter SR(5)=Mars [age>16] [age<49] [NA(Venus)>99] [SU(Venus)>4] [SU(Moon)>7] [SS(Venus)==DOB] [SS(Neptune)==DOB] [SPS(Venus)==DOB] [SK(Mars)>6]"},
    {kVenus, "JC37", "R(5)=Jupiter SR(5)=Mars age<49 age>16 NA(Venus)>99 SU(Venus)>4 SU(Moon)>7 SS(Venus)==DOB SS(Neptune)==DOB SPS(Venus)==DOB SSU(Jupiter)>6"},
    {kVenus, "JC37", "R(5)=Jupiter SR(5)=Mars [age>16] [age<49] [NA(Venus)>99] [SU(Venus)>4] [SU(Moon)>7] [SS(Venus)==DOB] [SS(Neptune)==DOB] [SPS(Venus)==DOB] [SSU(Jupiter)>6]"},
    {kVenus, "JC38", "TH(Jupiter)=0.5 TH(Venus)=0.5 SS(Venus)==DOB SU(Jupiter)>8 TH(Jupiter)>TT(Saturn) TH(Venus)>TT(Saturn) SS(Moon)==DOB"},
    {kVenus, "JC39", "SK(Venus)=0.5 age>17 age<40 sex==2 SU(Venus)>8 SK(Venus)>SK(Saturn) TH(Venus)>1 SS(Neptune)==DOB"},
    {kVenus, "JC39", "SK(Venus)=0.5 [age<40] [age>17] [sex==2] [SU(Venus)>8] [SK(Venus)>SK(Saturn)] [TH(Venus)>1] [SS(Neptune)==DOB]"},
    {kVenus, "JC40", "SR(7)=Mars age>17 age<40 SK(Moon)>4 SK(Saturn)>3 SPS(Venus)==DOB TU(Jupiter)>2 NA(Jupiter)>75"},
    {kVenus, "JC40", "SR(7)=Mars [age<40] [age>17] [SK(Moon)>4] [SK(Saturn)>3] [SPS(Venus)==DOB] [TU(Jupiter)>2] [NA(Jupiter)>75]"},
    {kVenus, "JC40", "SR(7)=Mars TU(Jupiter)=0.5 age>17 age<40 NA(Jupiter)>65 SPS(Saturn)==DOB SSU(Mars)>6 TU(Jupiter)>TA(Saturn) SPS(Jupiter)==DOB"},
    {kVenus, "JC40", "SR(7)=Mars TU(Jupiter)=0.5 [age<40] [age>17] [NA(Jupiter)>65] [SPS(Saturn)==DOB] [SSU(Mars)>6] [TU(Jupiter)>TA(Saturn)] [SPS(Jupiter)==DOB]"},
    {kVenus, "JC41", "SR(7)=Mars SAP(Jupiter)=0.5 age>17 age<40 SK(Moon)>4 SK(Saturn)>3 SPS(Venus)==DOB TU(Jupiter)>2 NA(Jupiter)>75 SAP(Jupiter)>SAP(Pluto) TU(Venus)>8 TA(Saturn)<TU(Venus) TU(Moon)>9 SPS(Moon)==DOB"},
    {kVenus, "JC41", "SR(7)=Mars SAP(Jupiter)=0.5 [age<40] [age>17] [SK(Moon)>4] [SK(Saturn)>3] [SPS(Venus)==DOB] [TU(Jupiter)>2] [NA(Jupiter)>75] [SAP(Jupiter)>SAP(Pluto)] [TU(Venus)>8] [TA(Saturn)<TU(Venus)] [TU(Moon)>9] [SPS(Moon)==DOB]"},
    {kVenus, "JC41", "SR(7)=Mars TU(Jupiter)=0.5 SAP(Jupiter)=0.5 age>17 age<40 NA(Jupiter)>65 SPS(Saturn)==DOB SSU(Mars)>6 TU(Jupiter)>TA(Saturn) SPS(Jupiter)==DOB SAP(Jupiter)>SAP(Pluto) TU(Venus)>8 TA(Saturn)<TU(Venus) TU(Moon)>9 SPS(Moon)==DOB"},
    {kVenus, "JC41", "SR(7)=Mars TU(Jupiter)=0.5 SAP(Jupiter)=0.5 [age<40] [age>17] [NA(Jupiter)>65] [SPS(Saturn)==DOB] [SSU(Mars)>6] [TU(Jupiter)>TA(Saturn)] [SPS(Jupiter)==DOB] [SAP(Jupiter)>SAP(Pluto)] [TU(Venus)>8] [TA(Saturn)<TU(Venus)] [TU(Moon)>9] [SPS(Moon)==DOB]"},
    {kVenus, "JC42", "SSU(Jupiter)=0.5 NK(Venus)>2 TA(Saturn)<TU(Jupiter) SK(Jupiter)>0 TU(Jupiter)>9 SSU(Jupiter)>SAF(Saturn)"},
    {kVenus, "JC43", "TU(Jupiter)=0.5 NK(Venus)>2 TU(Jupiter)>TA(Saturn) SK(Jupiter)>0 fm==1 SPS(Venus)==DOB"},
    {kVenus, "JC44", "TU(Jupiter)=0.5 NK(Venus)>2 TU(Jupiter)>TA(Saturn) SK(Jupiter)>0 fm==1 SPS(Venus)==DOB TU(Neptune)>5 TU(Venus)>7 SK(Venus)>2 SK(Neptune)>3 TU(Neptune)>9"},
}};

// The Venus routine has one row, for the Sun. Entries with a single = give a score a starting
// value, and entries with a comparison are the terms of the condition. The 0.5 values serve terms
// that compare two scores: SU(Jupiter) at 0.5 already exceeds an STS(Jupiter) of 0, and Venus and
// Jupiter get the same start for their harmonious points. The string and the template argument
// must name the same routine, since one labels the rows and the other is what runs. When a limit
// in VC1 changes, change it here and in the hand-written Venus test, which sets scores just past
// the same limits.
const rule_witness::Table kVenusConjunctionRows{"transit_venus_conjunction_texts", rule_witness::natal_point_case<transit_venus_conjunction_texts>, {
    {kSun, "VC1", "SU(Jupiter)=0.5 TH(Jupiter)=0.5 TH(Venus)=0.5 TU(Venus)>8 NK(Venus)>0 SU(Jupiter)>STS(Jupiter) SS(Jupiter)==DOB SS(Sun)==DOB TH(Jupiter)>STS(Jupiter) SU(Venus)>7 TH(Venus)>STS(Venus)"},
}};
// clang-format on

}  // namespace

// A rule tried only after another repeats the earlier rule's terms in its row: JC9 carries those
// of JC8, JC37 those of JC36 and JC41 those of JC40, so a changed limit in the earlier rule must
// be changed in the later rows too. A rule with alternatives has a row for each: JC40 can pass on
// the Moon and Saturn scores or on Jupiter's with the ruler of the seventh solar house, and JC41
// repeats both ways. Two limits on one score are both kept, as in JC8, where Neptune's 2 and 12
// both stand; 12 fails the second and still passes the first.
TEST(TransitJupiterVenusConjunctionTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // A table is tested only if it is in this list, so a table for another routine has to be added
    // here as well as defined above. Pointers let the loop visit the tables without copying their
    // rows. Both are built before the test body runs, being objects at namespace scope in this
    // same file.
    for (const rule_witness::Table* table : {&kJupiterConjunctionRows, &kVenusConjunctionRows})
        rule_witness::expect_rows(*table);
}
