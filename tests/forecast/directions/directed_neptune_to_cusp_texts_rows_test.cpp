// Every row of directed_neptune_to_cusp_texts that writes a line: the values on which it
// writes, and each value turned to where the line is no longer written (direction_rows.h).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

// clang-format off
TEST_F(DirectionRows, DirectedNeptuneToCusp) {
    // R[4] and SR[4] have no turn in the cusp 4 rows; they name the points whose values are then
    // tried one by one. In row 3 those points change places, with Pluto in R[4] and Neptune in
    // SR[4]. Row 2 gives age!20 alone, so the starting age writes the line and 20 does not.
    check({"directed_neptune_to_cusp_texts", direction_rows::Mode::Significator, directed_neptune_to_cusp_texts, {
        {2, "1", "SK[Jupiter]=-0.5!0 SK[Neptune]=-0.5!0 TA[Saturn]=1!0"},
        {4, "1", "SR[4]=Pluto R[4]=Uranus SA[Neptune]=9.5!9 SK[Pluto]=-2.5!-2 SAF[Pluto]=4.5!4 SAF[Uranus]=7.5!7"},
        {4, "2", "SA[Moon]=13.5!13 SA[Uranus]=1!0 age!20"},
        {4, "3", "R[4]=Pluto SR[4]=Neptune SAP[Saturn]=60.5!60 SSU[Pluto]=1.55!1.5 SAP[Pluto]=55.5!55 SAP[Neptune]=80.5!80 TU[Saturn]=15.5!15 SU[Pluto]=1.5!1 SA[Pluto]=6.5!6 SSU[Neptune]=3.5!3 SK[Neptune]=2.5!2"},
        {9, "1", "TU[Jupiter]=5.5!5 SPS[Neptune]=DOB!POR NK[Neptune]=5.5!5 SS[Jupiter]=DOB!POR"},
        {9, "2", "SR[9]=Pluto SK[Pluto]=-0.5!0 SK[Neptune]=-3.5!-3 SAF[Jupiter]=5.5!5 TA[Neptune]=9.5!9 TT[Neptune]=4.5!4 TT[Mercury]=3.5!3 TT[Chiron]=3.5!3"},
    }});
}

// Cusps 1, 5, 7, 8 and 10 have rows in this mode and none in the forecast table, so both tests are
// needed to cover the routine.
TEST_F(DirectionRows, DirectedNeptuneToCuspBirthMinuteCheck) {
    // Cusp 5 depends on the arc alone: 15.5 writes, while 15 and 40 do not. Cusp 10 has no
    // settings, so its line is written from the starting values.
    check({"directed_neptune_to_cusp_texts", direction_rows::Mode::Check, directed_neptune_to_cusp_texts, {
        {1, "B1", "arc=4.5!4 EDS[Moon]=-5.5!-5 NK[Neptune]=-5.5!-5 NAF[Neptune]=13.5!13"},
        {2, "B1", "R[2]=Pluto arc=19.5!19 EDS[Jupiter]=-5.5!-5 NK[Neptune]=-3.5!-3 NK[Pluto]=-3.5!-3"},
        {2, "B2", "NAF[Moon]=9.5!9 NAF[Uranus]=9.5!9 NK[Uranus]=-0.5!0 arc!25"},
        {5, "B1", "arc=15.5!40!15"},
        {7, "B1", "arc=19.5!19 EDS[Mercury]=-0.5!0 NA[Neptune]=45.5!45 NAF[Chiron]=9.5!9"},
        {8, "B1", "NK[Neptune]=-0.5!0 NAF[Neptune]=9.5!9"},
        {10, "B1", ""},
    }});
}

// clang-format on
