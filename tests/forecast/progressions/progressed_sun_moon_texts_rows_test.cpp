// Who gets each line of progressed_sun_moon_texts.cpp: every text row on a session on which it
// writes its line, and on that session with each term of its condition turned
// (rule_witnesses.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/rule_witnesses.h"
#include "forecast/progressions/progressed_conjunctions.h"

namespace {

// clang-format off
const rule_witness::Table kSunRowsRows{"progressed_inner_planets_conjunction_texts (Sun)", rule_witness::progressed_case<progressed_sun_rows>, {
    {kAscendant, "H", "birth_time_accuracy==8"},
    {kMoon, "H", "btu==0"},
    {kMercury, "H", ""},
    {kMercury, "1", "NA(Mercury)<50 NAF(Mercury)>9 NK(Mercury)<-2 EDS(Mercury)<-5 NK(Neptune)<0 TA(Neptune)>9 TT(Neptune)>4 TT(Mercury)>4"},
    {kVenus, "H", ""},
    {kVenus, "1", "NSU(Neptune)>8 NA(Venus)>90 SSU(Venus)>2.5 benefic_points(Venus)>12 SU(Venus)>4.5"},
    {kVenus, "1", "SAP(Venus)>80 TU(Venus)>6 SK(Venus)>3"},
    {kVenus, "2", "AN()=Asc SAN()=Jupiter AN()!=Neptune SAN()!=Venus NSU(Neptune)>8 NA(Venus)>90 SSU(Venus)>2.5 benefic_points(Venus)>12 SU(Venus)>4.5 SSU(Venus)>5 SAP(Mars)>50"},
    {kVenus, "2", "AN()=Asc SAN()=Jupiter AN()!=Neptune SAN()!=Venus SAP(Venus)>80 TU(Venus)>6 SK(Venus)>3 SSU(Venus)>5 SAP(Mars)>50"},
    {kVenus, "2", "AN()=Asc SAN()=Jupiter AN()!=Neptune SAN()!=Venus NSU(Neptune)>8 NA(Venus)>90 SSU(Venus)>2.5 benefic_points(Venus)>12 SU(Venus)>4.5 SAP(Mars)>40 SU(Venus)>4.7"},
    {kVenus, "3", "AN()=Asc SAN()=Jupiter life_score_children=0.5 AN()!=Neptune SAN()!=Venus NSU(Neptune)>8 NA(Venus)>90 SSU(Venus)>2.5 benefic_points(Venus)>12 SU(Venus)>4.5 SSU(Venus)>5 SAP(Mars)>50 life_score_children>life_score_children_troubles"},
    {kVenus, "3", "AN()=Asc SAN()=Jupiter life_score_children=0.5 AN()!=Neptune SAN()!=Venus SAP(Venus)>80 TU(Venus)>6 SK(Venus)>3 SSU(Venus)>5 SAP(Mars)>50 life_score_children>life_score_children_troubles"},
    {kVenus, "3", "AN()=Asc SAN()=Jupiter life_score_children=0.5 AN()!=Neptune SAN()!=Venus NSU(Neptune)>8 NA(Venus)>90 SSU(Venus)>2.5 benefic_points(Venus)>12 SU(Venus)>4.5 SAP(Mars)>40 SU(Venus)>4.7 life_score_children>life_score_children_troubles"},
    {kVenus, "4", "NSU(Neptune)>8 NA(Venus)>90 SSU(Venus)>2.5 benefic_points(Venus)>12 SU(Venus)>4.5 SAP(Venus)>99 TU(Jupiter)>9 TA(Saturn)<TU(Jupiter) SSU(Venus)>4 TU(Neptune)>6"},
    {kVenus, "4", "SAP(Venus)>80 TU(Venus)>6 SK(Venus)>3 SAP(Venus)>99 TU(Jupiter)>9 TA(Saturn)<TU(Jupiter) SSU(Venus)>4 TU(Neptune)>6"},
    {kMars, "H", ""},
    {kMars, "1", "solar_earth_total=0.5 TA(Mars)>8 SAP(Mars)>75 solar_earth_total>solar_water_total"},
    {kMars, "2", "solar_earth_total=0.5 TA(Mars)>8 SAP(Mars)>75 solar_earth_total>solar_water_total NAF(Jupiter)>7 SK(Lilith)>8"},
    {kMars, "3", "solar_earth_total=0.5 TA(Mars)>8 SAP(Mars)>75 solar_earth_total>solar_water_total NA(Mars)<50 TT(Mars)>5 TA(Uranus)>9 TA(Neptune)>8 SAF(Mars)>8 SK(Mars)<-4"},
    {kMars, "4", "AN()=Asc solar_earth_total=0.5 alcocoden_planet()==Mars AN()!=Jupiter TA(Mars)>8 SAP(Mars)>75 solar_earth_total>solar_water_total age>25 TU(Jupiter)>8 SK(Jupiter)>5"},
    {kMars, "5", "solar_earth_total=0.5 TA(Mars)>8 SAP(Mars)>75 solar_earth_total>solar_water_total NA(Mars)<50 SK(Mercury)<0 SAF(Mars)>7"},
    {kMars, "6", "solar_earth_total=0.5 TA(Mars)>8 SAP(Mars)>75 solar_earth_total>solar_water_total SK(Jupiter)<-5 TT(Jupiter)>4 TA(Jupiter)>7"},
    {kMars, "7", "NK(Mars)<-4 TA(Saturn)>8"},
    {kMars, "8", "SK(Mars)<0 NAF(Mars)>8 SAP(Jupiter)>65"},
    {kMars, "9", "solar_yang_emphasis_count=0.5 solar_yang_emphasis_count>solar_yin_emphasis_count"},
    {kJupiter, "H", ""},
    {kSaturn, "H", ""},
    {kSaturn, "1", "SK(Saturn)<2 TA(Saturn)>3 TA(Moon)>6 SK(Moon)<0"},
    {kSaturn, "2", "SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0"},
    {kSaturn, "3", "SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 SAF(Pluto)>9 SK(Pluto)<0 TT(Pluto)>4 TT(Saturn)>4 SAF(Saturn)>7 SA(Saturn)>6"},
    {kSaturn, "4", "SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 SAF(Pluto)>9 SK(Pluto)<0 TT(Pluto)>4 TT(Saturn)>4 SAF(Saturn)>7 SA(Saturn)>6 TT(Pluto)>5 TT(Mars)>5"},
    {kSaturn, "5", "SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 age>40 illness_score>30 SK(Moon)<-2.5 SAF(Moon)>5 SAF(Saturn)>2.5 TA(Moon)>1 TA(Saturn)>2 SK(Saturn)<2 SS(Saturn)==POR"},
    {kSaturn, "6", "SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 SK(Jupiter)<-4 TA(Uranus)>8 TA(Jupiter)>7 TT(Jupiter)>4 TMN(Pluto)>1"},
    {kSaturn, "7", "SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 SK(Jupiter)<-4 TA(Uranus)>8 TA(Jupiter)>7 TT(Jupiter)>4 TMN(Pluto)>1 age<30 TA(Moon)>9"},
    {kSaturn, "8", "SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 SK(Jupiter)<-4 TA(Uranus)>8 TA(Jupiter)>7 TT(Jupiter)>4 TMN(Pluto)>1 TT(Jupiter)>6 SAF(Jupiter)>7"},
    {kSaturn, "9", "AN()==Saturn SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 SK(Jupiter)<-4 TA(Uranus)>8 TA(Jupiter)>7 TT(Jupiter)>4 TMN(Pluto)>1 NK(SouthNode)<0"},
    {kSaturn, "9", "AN()=Asc SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 SK(Jupiter)<-4 TA(Uranus)>8 TA(Jupiter)>7 TT(Jupiter)>4 TMN(Pluto)>1 NK(Saturn)<-5 NAF(Saturn)>9 NA(Saturn)<45 TA(Saturn)>13 SK(Uranus)<0"},
    {kSaturn, "10", "SK(Saturn)<0 TA(Saturn)>9 NK(Sun)<0 SK(Jupiter)<-4 TA(Uranus)>8 TA(Jupiter)>7 TT(Jupiter)>4 TMN(Pluto)>1"},
    {kUranus, "H", ""},
    {kUranus, "1", "TU(Uranus)>6 SAP(Pluto)>65 NA(Uranus)>55 SS(Venus)==DOB SS(Uranus)==DOB SAP(Uranus)>75 TU(Uranus)>8"},
    {kUranus, "2", "TA(Uranus)>8 SAF(Uranus)>5 SK(Mars)<-4"},
    {kNeptune, "H", ""},
    {kPluto, "1", ""},
    {kPluto, "2", "SAP(Venus)=0.5 age>16 age<45 SAP(Mars)>75 SU(Pluto)>6 SAP(Uranus)>65 SAP(Venus)>SAP(Saturn)"},
    {kPluto, "2", "SAP(Venus)=0.5 [age<45] [age>16] [SAP(Mars)>75] [SU(Pluto)>6] [SAP(Uranus)>65] [SAP(Venus)>SAP(Saturn)]"},
}};

const rule_witness::Table kMoonRowsRows{"progressed_inner_planets_conjunction_texts (Moon)", rule_witness::progressed_case<progressed_moon_rows>, {
    {kSun, "H", ""},
    {kSun, "1", "R(5)=Mars SNST=0.5 SNST>SNAT SS(Mars)==DOB SS(Moon)==DOB SS(Mercury)==DOB SU(Mercury)>5 SU(Jupiter)>6"},
    {kMercury, "H", ""},
    {kVenus, "H", ""},
    {kVenus, "1", "NAF(Venus)>9 NAF(Mars)>8"},
    {kVenus, "2", "NA(Mars)=0.5 NSU(Venus)>8 NS(Moon)==DOB NA(Mars)>NA(Saturn)"},
    {kMars, "H", ""},
    {kJupiter, "H", ""},
    {kSaturn, "H", ""},
    {kUranus, "H", ""},
    {kNeptune, "H", ""},
}};
// clang-format on

}  // namespace

TEST(ProgressedSunMoonTextsRows, EveryRowOnItsTermsAndWithEachTermTurned) {
    // The Sun table is passed first, then the Moon table, both by address, so neither is copied
    // and both keep the const they were defined with. They live in the unnamed namespace above,
    // which this test can reach because it is in the same source file; code in another source file
    // cannot name them, so this loop is where they have to be passed on. A further table needs its
    // address added here as well as its definition above. The elements of the braced list must
    // share one type, which holds as long as each is a pointer to a const rule_witness::Table.
    for (const rule_witness::Table* table : {&kSunRowsRows, &kMoonRowsRows})
        rule_witness::expect_rows(*table);
}
