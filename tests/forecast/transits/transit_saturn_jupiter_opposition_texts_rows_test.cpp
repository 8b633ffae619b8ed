// Who gets each line of transit_saturn_jupiter_opposition_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/transits/transit_saturn_jupiter_opposition_texts.h"

namespace {

// clang-format off
const rule_witness::Table kSaturnOppositionTextsRows{"transit_saturn_opposition_texts", rule_witness::natal_point_case<transit_saturn_opposition_texts>, {
    {kSun, "SO1", "TNAT=0.5 TNAT>TNST SA(Mercury)>3 SA(Saturn)>5 SA(Jupiter)>4"},
    {kSun, "SO2", "TNAT=0.5 TNAT>TNST SA(Mercury)>3 SA(Saturn)>5 SA(Jupiter)>4"},
    {kSun, "SO3", "R(7)=Jupiter STS(Jupiter)>2 NA(Uranus)>45 SPM(Pluto)>1 SPM(Saturn)>0.5"},
    {kSun, "SO4", "R(7)=Jupiter STS(Jupiter)>2 NA(Uranus)>45 SPM(Pluto)>1 SPM(Saturn)>0.5 STS(Moon)>1 STS(Venus)>1 SK(Moon)<-3 SK(Venus)<0 TA(Venus)>15 TA(Mars)>15 SA(Saturn)>1 TA(Uranus)>8 SA(Venus)>4"},
    {kSun, "SO5", "R(7)=Jupiter TNAT=0.5 STS(Jupiter)>2 NA(Uranus)>45 SPM(Pluto)>1 SPM(Saturn)>0.5 STS(Moon)>1 STS(Venus)>1 SK(Moon)<-3 SK(Venus)<0 TA(Venus)>15 TA(Mars)>15 SA(Saturn)>1 TA(Uranus)>8 SA(Venus)>4 SK(Pluto)<-3 TT(Saturn)>6 NK(Saturn)<-6 TNAT>TNST SA(Mars)>9 SA(Saturn)>9 SA(Uranus)>7 TT(Pluto)>8 SS(Moon)==POR"},
    {kSun, "SO5", "R(7)=Jupiter STS(Jupiter)>2 NA(Uranus)>45 SPM(Pluto)>1 SPM(Saturn)>0.5 STS(Moon)>1 STS(Venus)>1 SK(Moon)<-3 SK(Venus)<0 TA(Venus)>15 TA(Mars)>15 SA(Saturn)>1 TA(Uranus)>8 SA(Venus)>4 SK(Saturn)<2 TT(Saturn)>4 TA(Saturn)>1.5 TT(Mars)>1 STS(Pluto)>8"},
    {kSun, "SO6", "R(7)=Jupiter STS(Jupiter)>2 NA(Uranus)>45 SPM(Pluto)>1 SPM(Saturn)>0.5 STS(Venus)>1 STS(Moon)>19 SA(Venus)>3 SA(Sun)>3 SA(Saturn)>1 SA(Pluto)>8 SK(Saturn)<2"},
    {kSun, "SO7", "TNAT=0.5 TNAT>TNST NK(Saturn)<0 [STS(Saturn)>1] SA(Saturn)>4 SA(Mercury)>5 SA(Moon)>7"},
    {kSun, "SO8", "TNAT=0.5 TNAT>TNST NK(Saturn)<0 [STS(Saturn)>1] SA(Saturn)>4 SA(Mercury)>5 SA(Moon)>7"},
    {kSun, "SO9", "TNAT=0.5 TNAT>TNST NK(Saturn)<0 [STS(Saturn)>1] SA(Saturn)>4 SA(Mercury)>5 SA(Moon)>7 TA(Sun)>9"},
    {kSun, "SO10", "cs85==0 SS(Saturn)==DOB NSU(Saturn)>5"},
    {kSun, "SO11", "R(6)=Jupiter SA(Pluto)>7 NK(Saturn)<-4 SA(Uranus)>13 SA(Jupiter)>9"},
    {kMoon, "SO12", "TA(Saturn)>11 NA(Saturn)>65 SA(Saturn)>5 STS(Saturn)>1 SS(Pluto)==POR"},
    {kMoon, "SO13", "NK(Saturn)<-4 NA(Saturn)>65 SA(Saturn)>6 STS(Saturn)>1 SS(Moon)==POR"},
    {kMercury, "SO14", "R(6)=Jupiter TNAT=0.5 TNAT>TNST SA(Jupiter)>5 SA(Saturn)>5 SA(Mercury)>7 STS(Mars)>1"},
    {kMercury, "SO15", "R(6)=Jupiter TT(Saturn)>2 SA(Jupiter)>6 SA(Saturn)>7 SA(Mercury)>5 SA(Moon)>6"},
    {kMercury, "SO16", "R(6)=Jupiter TT(Saturn)=0.5 SA(Saturn)>9 SA(Mercury)>7 SS(Moon)==POR TT(Mercury)>2 TT(Saturn)>TH(Saturn) TT(Jupiter)>2"},
    {kMercury, "SO17", "R(6)=Jupiter SS(Saturn)==POR SA(Mercury)>7 SS(Moon)==POR TT(Mercury)>2 TT(Saturn)>1 TT(Jupiter)>1 SA(Neptune)>2"},
    {kMercury, "SO18", "R(6)=Jupiter SS(Saturn)==POR SA(Mercury)>7 SS(Moon)==POR TT(Mercury)>2 TT(Saturn)>1 TT(Jupiter)>1 SA(Neptune)>2 SA(Jupiter)>7"},
    {kMercury, "SO19", "R(6)=Venus R(10)=Sun STS(Mercury)=0.5 SS(Saturn)==POR SA(Mercury)>7 SS(Moon)==POR TT(Mercury)>2 TT(Saturn)>1 TT(Venus)>1 SA(Neptune)>2 SA(Jupiter)>8 SA(Mercury)>6 SS(Venus)==POR SA(Sun)>7 STS(Mercury)>TH(Mercury) STS(Jupiter)>1 STS(Mars)>1"},
    {kMercury, "SO20", "R(3)=Mars R(6)=Venus R(9)=Sun SS(Saturn)==POR SA(Mercury)>7 SS(Moon)==POR TT(Mercury)>2 TT(Saturn)>1 TT(Venus)>1 SA(Neptune)>2 SPS(Sun)==POR SA(Mercury)>5 SS(Mars)==POR SS(Mercury)==POR STS(Mercury)>1 SA(Jupiter)>3"},
    {kMercury, "SO21", "R(6)=Jupiter R(7)=Sun SS(Saturn)==POR SA(Mercury)>7 SS(Moon)==POR TT(Mercury)>2 TT(Saturn)>1 TT(Jupiter)>1 SA(Neptune)>2 SA(Venus)>6 SS(Sun)==POR SS(Mercury)==POR TT(Venus)>1 SA(Mars)>2"},
    {kMercury, "SO22", "R(6)=Jupiter R(7)=Mars R(12)=Venus SS(Saturn)==POR SA(Mercury)>7 SS(Moon)==POR TT(Mercury)>2 TT(Saturn)>1 TT(Jupiter)>1 SA(Neptune)>2 SA(Venus)>7 SS(Mars)==POR SS(Mercury)==POR TT(Pluto)>2 TT(Saturn)>2"},
    {kVenus, "SO23", "R(7)=Mars STS(Saturn)=0.5 STS(Venus)=0.5 age>16 age<57 fm==0 SS(Mars)==POR SS(Lilith)==POR SA(Venus)>6 SS(Moon)==POR STS(Saturn)>TH(Jupiter) STS(Venus)>TH(Venus)"},
    {kVenus, "SO23", "R(7)=Mars STS(Saturn)=0.5 STS(Venus)=0.5 [age<57] [age>16] [fm==0] [SS(Mars)==POR] [SS(Lilith)==POR] [SA(Venus)>6] [SS(Moon)==POR] [STS(Saturn)>TH(Jupiter)] [STS(Venus)>TH(Venus)]"},
    {kVenus, "SO24", "R(7)=Jupiter STS(Saturn)=0.5 SA(Saturn)=0.5 SA(Mercury)=0.5 STS(Mars)=0.5 age>16 age<57 SK(Moon)<0 STS(Saturn)>TH(Venus) SA(Jupiter)>6 SA(Saturn)>SU(Venus) SS(Moon)==POR SA(Mercury)>SU(Venus) STS(Mars)>TH(Mars)"},
    {kVenus, "SO24", "R(7)=Jupiter STS(Saturn)=0.5 SA(Saturn)=0.5 SA(Mercury)=0.5 STS(Mars)=0.5 [age<57] [age>16] [SK(Moon)<0] [STS(Saturn)>TH(Venus)] [SA(Jupiter)>6] [SA(Saturn)>SU(Venus)] [SS(Moon)==POR] [SA(Mercury)>SU(Venus)] [STS(Mars)>TH(Mars)]"},
    {kMars, "SO25", "SA(Saturn)>9 TA(Saturn)>15"},
    {kJupiter, "SO26", "R(7)=Venus SS(Mars)==POR SK(Jupiter)<0 SU(Mars)>4 SS(Mercury)==POR SA(Venus)>0"},
    {kSaturn, "SO27", "R(6)=Venus TNAT=0.5 TT(Pluto)=0.5 NK(Saturn)<0 SS(Mercury)==POR TNAT>TNST TT(Saturn)>5 SA(Venus)>5 SA(Jupiter)>4 SA(Saturn)>6 TA(Moon)>15 TA(Saturn)>19 TA(Mars)>9 TT(Mars)>5 TT(Pluto)>TH(Jupiter) SA(Mars)>8 SA(Pluto)>7 SA(Moon)>5"},
    {kPluto, "SO28", "R(8)=Venus TNAT=0.5 TT(Mars)>7 TNAT>TNST TU(Jupiter)<5 TA(Pluto)>9 TT(Pluto)>5 TT(Neptune)>3 TT(Chiron)>2 SA(Saturn)>5 SA(Pluto)>7 SA(Venus)>5"},
    {kPluto, "SO29", "R(8)=Jupiter sep(Saturn,Pluto)>86 sep(Saturn,Pluto)<94 TA(Jupiter)>6 SS(Pluto)==POR SA(Pluto)>7 NS(Pluto)==POR NA(Pluto)>65 SA(Saturn)>7"},
    {kPluto, "SO29", "R(8)=Jupiter [sep(Saturn,Pluto)<94] [sep(Saturn,Pluto)>86] [TA(Jupiter)>6] [SS(Pluto)==POR] [SA(Pluto)>7] [NS(Pluto)==POR] [NA(Pluto)>65] [SA(Saturn)>7]"},
    {kPluto, "SO29", "R(8)=Jupiter sep(Saturn,Pluto)>175 TA(Jupiter)>9 SS(Pluto)==POR SA(Pluto)>6 NS(Pluto)==POR NA(Pluto)>65 SA(Saturn)>7 SS(Mars)==POR"},
    {kPluto, "SO30", "sep(Saturn,Pluto)>86 sep(Saturn,Pluto)<94.5 TA(Saturn)>8 SA(Pluto)>6 NS(Pluto)==POR NA(Pluto)>65 SA(Saturn)>6 SS(Moon)==POR"},
    {kPluto, "SO30", "[sep(Saturn,Pluto)<94.5] [sep(Saturn,Pluto)>86] [TA(Saturn)>8] [SA(Pluto)>6] [NS(Pluto)==POR] [NA(Pluto)>65] [SA(Saturn)>6] [SS(Moon)==POR]"},
    {kPluto, "SO30", "STS(Pluto)=0.5 sep(Saturn,Pluto)>174 SS(Pluto)==POR SA(Pluto)>5 NS(Pluto)==POR NA(Pluto)>60 SA(Saturn)>4 SS(Mars)==POR STS(Pluto)>TH(Saturn)"},
    {kPluto, "SO30", "sep(Saturn,Pluto)>85 sep(Saturn,Pluto)<95 SA(Pluto)>5 NS(Pluto)==POR NA(Pluto)>60 SA(Saturn)>4 SS(Mercury)==POR"},
    {kPluto, "SO30", "[sep(Saturn,Pluto)<95] [sep(Saturn,Pluto)>85] [SA(Pluto)>5] [NS(Pluto)==POR] [NA(Pluto)>60] [SA(Saturn)>4] [SS(Mercury)==POR]"},
    {kPluto, "SO31", "STS(Pluto)=0.5 sep(Saturn,Pluto)>174 TA(Saturn)>13 SS(Pluto)==POR TA(Pluto)>6 NS(Pluto)==POR NA(Pluto)>65 SA(Saturn)>6 SS(Mars)==POR STS(Pluto)>TH(Saturn)"},
}};

// Each row names a natal point, the line it should get and the terms that get it. Where a row has
// R(n)=planet, that planet also stands in later terms: J1 sets R(4)=Mars and asks SS(Mars)==POR. A
// term with =0.5 goes with a comparison of the same quantity to another one, as in J7,
// TA(Saturn)=0.5 and TA(Saturn)>TU(Jupiter). J3 has two rows because two separate conditions lead
// to it; SK(Mars)<0 and SK(Mars)>4 cannot both hold. The name string and the template argument are
// not tied by the compiler, so a copied table needs both changed.
const rule_witness::Table kJupiterOppositionTextsRows{"transit_jupiter_opposition_texts", rule_witness::natal_point_case<transit_jupiter_opposition_texts>, {
    {kMoon, "J1", "R(4)=Mars STS(Jupiter)=0.5 SA(Neptune)=0.5 SA(Saturn)>5 SS(Moon)==POR SS(Mercury)==POR STS(Jupiter)>TH(Mercury) SS(Jupiter)==POR SA(Neptune)>SU(Mercury) SS(Mars)==POR"},
    {kMars, "J2", "R(7)=Venus R(10)=Saturn SA(Jupiter)>6 SA(Saturn)>2 STS(Venus)>1 SA(Mars)>5 SA(Mercury)>3 STS(Mercury)>1"},
    {kMars, "J3", "SS(Mars)==POR SK(Mars)<0 TA(Mars)>16"},
    {kMars, "J3", "SS(Mercury)==POR SK(Mars)>4 STS(Mars)>1 SA(Mars)>6"},
    {kJupiter, "J4", "NK(Jupiter)<0 TA(Jupiter)>9 SS(Pluto)==POR SA(Mars)>9 SS(Chiron)==POR STS(Jupiter)>1"},
    {kSaturn, "J5", "R(7)=Jupiter SA(Venus)>8 SS(Jupiter)==POR SS(Venus)==POR STS(Venus)>1.5 SS(Moon)==POR"},
    {kNeptune, "J6", "R(7)=Jupiter TA(Neptune)>8 SA(Mercury)>6 SS(Venus)==POR SA(Neptune)>3 STS(Pluto)>1 STS(Mars)>1 SA(Jupiter)>6 SS(Mercury)==POR SS(Pluto)==POR"},
    {kNeptune, "J7", "R(2)=Mars TA(Saturn)=0.5 TA(Saturn)>TU(Jupiter) TA(Jupiter)>7 STS(Neptune)>1 SA(Mercury)>5 SA(Neptune)>5 TT(Mercury)>1 SA(Mars)>4 SS(Mercury)==POR SS(Jupiter)==POR"},
}};
// clang-format on

}  // namespace

// A row spells out its condition in full, including the terms it shares with other rows. The four
// bounds of SO3, from STS(Jupiter)>2 to SPM(Saturn)>0.5, stand again in SO4, in both rows of SO5
// and in SO6, so a bound changed in the shared part has to be followed in all of them.
// Alternatives of one line get rows of their own: SO29 has one for a Saturn to Pluto separation
// between 86 and 94 and another for one above 175, and dropping either would leave that branch
// without a witness.
TEST(TransitSaturnJupiterOppositionTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // The list holds pointers, so the tables are not copied and the loop variable has one plain
    // type for both. A table is checked only if it is listed here: a new one defined above but not
    // added would compile and its rows would never run. Both tables share one test name, so a
    // gtest filter cannot select one without the other.
    for (const rule_witness::Table* table : {&kSaturnOppositionTextsRows, &kJupiterOppositionTextsRows})
        rule_witness::expect_rows(*table);
}
