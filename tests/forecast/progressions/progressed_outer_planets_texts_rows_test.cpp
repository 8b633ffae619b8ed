// Who gets each line of progressed_outer_planets_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/progressions/progressed_conjunctions.h"

namespace {

// clang-format off
const rule_witness::Table kMarsRowsRows{"progressed_outer_planets_conjunction_texts (Mars)", rule_witness::progressed_case<progressed_mars_rows>, {
    {kAscendant, "H", ""},
    {kAscendant, "1", "NSU(Mars)>5 TSU(Mars)>4"},
    {kAscendant, "2", "CR(1)=Jupiter NSU(Mars)>5 TSU(Mars)>4 TAF(Mars)>1 SA(Mars)>2 MAL(Mars)>15 SAF(Mars)>2 NK(Jupiter)<-3"},
    {kSun, "H", ""},
    {kSun, "1", "SAP(Mars)=0.5 NK(Mars)<0 SAP(Mars)>SAP(Saturn)"},
    {kSun, "2", "SAP(Mars)=0.5 NK(Mars)<0 SAP(Mars)>SAP(Saturn) SK(Mars)<0 TA(Pluto)>8 SAF(Mars)>9 SS(Mars)==POR"},
    {kSun, "3", "NA(Mars)<50 SK(Mars)<0"},
    {kSun, "4", "TT(Jupiter)>5 TA(Mars)>8 TA(Jupiter)>8"},
    {kSun, "5", "SK(Moon)<0 SK(Saturn)<0 SK(Jupiter)<0 SPS(Mars)==POR SK(Mars)<-4"},
    {kSun, "6", "NAF(Mars)>8 SAP(Mars)>65 SA(Jupiter)>5 SK(Mars)<0"},
    {kSun, "7", "NA(Sun)>80 SAP(Mars)>80"},
    {kSun, "8", "SK(Mars)<0 TA(Mars)>9 SAF(Mars)>8"},
    {kMoon, "H", "btu==0"},
    {kMoon, "1", "btu==0 NAF(Mars)<6 SPS(Saturn)==DOB SK(Pluto)>4 SK(Moon)>0"},
    {kMoon, "2", "SR(6)=Jupiter btu==0 SAP(Neptune)>75 TU(Jupiter)>8"},
    {kMoon, "3", "btu==0"},
    {kMoon, "4", "btu==0 age>15 SAF(Uranus)>7 SK(Moon)<-4"},
    {kMoon, "5", "SR(7)=Jupiter LSM>51 age>19 age<40 EDS(Moon)>7 SSU(Moon)>4 SK(Jupiter)>5 benefic_points(Venus)>8 SSU(Venus)>7"},
    {kMoon, "5", "SR(7)=Jupiter [age<40] [LSM>51] [age>19] [EDS(Moon)>7] [SSU(Moon)>4] [SK(Jupiter)>5] [benefic_points(Venus)>8] [SSU(Venus)>7]"},
    {kMercury, "H", ""},
    {kMercury, "1", "TU(Mercury)>7 SK(Mercury)>0"},
    {kMercury, "2", "SK(Mercury)<0 TA(Neptune)>9 TT(Mars)>2 TT(Neptune)>3 TT(Mercury)>2"},
    {kMercury, "3", "SK(Mercury)<0 TA(Neptune)>9 TT(Mars)>2 TT(Neptune)>3 TT(Mercury)>2 SK(Saturn)<0"},
    {kMercury, "4", "SK(Mercury)<0 TA(Neptune)>9 TT(Mars)>2 TT(Neptune)>3 TT(Mercury)>2 SK(Saturn)<0"},
    {kMercury, "5", "SK(Mercury)<0 TA(Neptune)>9 TT(Mars)>2 TT(Neptune)>3 TT(Mercury)>2 SK(Saturn)<0 TA(Mercury)>9"},
    {kVenus, "H", ""},
    {kVenus, "1", "SAP(Saturn)<SAP(Venus) SAP(Venus)>90 TU(Venus)>4 NK(Venus)>1"},
    {kVenus, "2", "TT(Mars)>4 TT(Pluto)>3"},
    {kJupiter, "H", ""},
    {kJupiter, "1", "TA(Mars)>8 TU(Saturn)>7"},
    {kJupiter, "2", "NA(Jupiter)>65 NK(Jupiter)>5 NA(Neptune)>65 TU(Neptune)>7 SAP(Neptune)>75"},
    {kJupiter, "3", "NA(Jupiter)>65 NK(Jupiter)>5 NA(Neptune)>65 TU(Neptune)>7 SAP(Neptune)>75 SSU(Neptune)>6"},
    {kJupiter, "4", "AN()=Asc SAN()=Venus TU(Jupiter)=0.5 SSU(Jupiter)=0.5 SU(Jupiter)=0.5 AN()!=Mars AN()!=Jupiter SAN()!=Jupiter SAN()!=Mars SK(Jupiter)>6 TU(Jupiter)>TA(Saturn) SSU(Jupiter)>SAF(Saturn) NK(Mars)>0 SU(Jupiter)>SA(Saturn) SSU(Mars)>7"},
    {kJupiter, "5", "R(10)=Mars SR(1)=Venus SR(10)=Mercury NK(Jupiter)>3.5 TH(Jupiter)>3 TU(Jupiter)>8 benefic_points(Jupiter)>11 SK(Mercury)>2 TU(Mars)>6.5 TU(Venus)>5.5"},
    {kSaturn, "H", ""},
    {kSaturn, "1", "NK(Mars)>0 NK(Saturn)>3"},
    {kSaturn, "2", "sex==1"},
    {kSaturn, "3", "sex==1 SPS(Saturn)==POR SAF(Uranus)>8 SAF(Pluto)>7 TT(Mars)>5 TA(Mars)>8"},
    {kUranus, "H", ""},
    {kUranus, "1", ""},
    {kUranus, "2", "NA(Uranus)>45 TU(Uranus)>7 NA(Neptune)>55 SPS(Saturn)==DOB TS(Saturn)==DOB"},
    {kUranus, "3", "NA(Uranus)>45 TU(Uranus)>7 NA(Neptune)>55 SPS(Saturn)==DOB TS(Saturn)==DOB TU(Neptune)>7 NA(Neptune)>60"},
    {kUranus, "4", "NA(Uranus)>75"},
    {kUranus, "5", "NK(Uranus)<-4"},
    {kUranus, "6", "NK(Uranus)<-4 NA(Uranus)>80 SK(Uranus)<-6 SAP(Uranus)>95 SAP(Pluto)>75 SAF(Uranus)>9"},
    {kUranus, "7", "AN()=Asc AN()!=Uranus SK(Uranus)>3 SMH(Uranus)>3"},
    {kNeptune, "H", ""},
    {kNorthNode, "H", ""},
    {kSouthNode, "H", ""},
    {kSouthNode, "1", "solar_alcocoden()=Asc solar_alcocoden()!=Mars NAF(Mars)>13 TT(Mars)>4 SAF(Mars)>8 SK(Mars)<-5"},
    {kSouthNode, "2", "solar_alcocoden()=Asc solar_alcocoden()!=Mars NAF(Mars)>13 TT(Mars)>4 SAF(Mars)>8 SK(Mars)<-5 NK(SouthNode)<0 TT(Mars)>5 TT(Saturn)>6 TT(Pluto)>5 SK(Saturn)<0 TA(Pluto)>13"},
    {kMC, "H", "birth_time_accuracy==8"},
    {kMC, "1", "R(10)=Jupiter birth_time_accuracy==8 NA(Mars)>50 SPS(Mars)==DOB SAP(Mars)>65 NK(Jupiter)>0 SS(Pluto)==DOB"},
    {kMC, "2", "R(10)=Jupiter birth_time_accuracy==8 NA(Mars)>50 SPS(Mars)==DOB SAP(Mars)>65 NK(Jupiter)>0 SS(Pluto)==DOB NAF(Mars)>7 SS(Mercury)==POR SK(Mars)<0 SA(Mars)>7 TT(Pluto)>6 TT(Mars)>7 TA(Mars)>13"},
}};

// An entry is a point, a line label and its terms, and point plus label is not a unique key:
// {kMoon, "1"} stands here twice, once with plain terms and once with the same terms in square
// brackets, where age<37 leads. A changed bound therefore has to be carried into both entries.
// Terms with a single = come ahead of the comparisons that read the same value: after
// life_score_children=0.5, the term life_score_children>life_score_children_troubles holds only
// while the troubles score is below 0.5.
const rule_witness::Table kJupiterRowsRows{"progressed_outer_planets_conjunction_texts (Jupiter)", rule_witness::progressed_case<progressed_jupiter_rows>, {
    {kAscendant, "H", ""},
    {kSun, "H", ""},
    {kMoon, "H", "btu==0"},
    {kMoon, "1", "CR(5)=Jupiter SR(5)=Mars life_score_children=0.5 btu==0 age>19 age<37 life_score_children>life_score_children_troubles EDS(Jupiter)>6 SK(Mars)>2 SSU(Mars)>3 TU(Mars)>7.5"},
    {kMoon, "1", "CR(5)=Jupiter SR(5)=Mars life_score_children=0.5 [age<37] [btu==0] [age>19] [life_score_children>life_score_children_troubles] [EDS(Jupiter)>6] [SK(Mars)>2] [SSU(Mars)>3] [TU(Mars)>7.5]"},
    {kMercury, "H", ""},
    {kVenus, "H", ""},
    {kMars, "H", ""},
    {kSaturn, "H", ""},
    {kUranus, "H", ""},
    {kNeptune, "H", ""},
}};

// All entries here have the label H, and just two carry a term: birth_time_accuracy==8 for the
// Ascendant and btu==0 for the Moon. The Jupiter table lists its Ascendant H row with an empty
// string, so entries cannot be copied between tables by point alone. The rows under test are a
// template argument, fixed at compile time, while the title is a separate string that must be kept
// in step by hand.
const rule_witness::Table kSaturnRowsRows{"progressed_outer_planets_conjunction_texts (Saturn)", rule_witness::progressed_case<progressed_saturn_rows>, {
    {kAscendant, "H", "birth_time_accuracy==8"},
    {kSun, "H", ""},
    {kMoon, "H", "btu==0"},
    {kMercury, "H", ""},
    {kVenus, "H", ""},
    {kMars, "H", ""},
    {kJupiter, "H", ""},
}};
// clang-format on

}  // namespace

TEST(ProgressedOuterPlanetsTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // The list holds addresses, so the loop reads the tables in place; a braced list of Table
    // values would copy each one. The tables are namespace-scope constants, so the pointers stay
    // valid for the whole run and are never null, and the dereference needs no check. A table is
    // checked only if its address stands in this list: defining another one above is not enough.
    for (const rule_witness::Table* table : {&kMarsRowsRows, &kJupiterRowsRows, &kSaturnRowsRows})
        rule_witness::expect_rows(*table);
}
