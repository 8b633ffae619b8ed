// Sidereal time, the MC, the Ascendant and the Placidus house cusps.
#pragma once

#include <array>

#include "astro/astro_state.h"

// First-step tolerances of the semi-arc iteration, degrees: a first step no larger
// than this ends the iteration on the start value. Vortanel's cusps use the tight
// pair; the chart viewer's copy settles for 0.005 on both kinds of cusp.
struct PlacidusTolerance {
    double upper;  // cusps XI and XII
    double lower;  // the Ascendant and cusps II and III
};
inline constexpr PlacidusTolerance kVortanelPlacidusTolerance{0.00007, 0.0007};
inline constexpr PlacidusTolerance kViewerPlacidusTolerance{0.005, 0.005};

// The house cusps are computed for latitudes between -65 and 65 degrees: beyond
// them the semi-arcs of part of the ecliptic do not exist (circumpolar signs), so a
// latitude further north or south is taken as 65 degrees north or south.
inline constexpr double kHouseLatitudeLimit = 65.0;

// Everything one house computation finds.
struct PlacidusFrame {
    double obliquity = 0;      // of the ecliptic, degrees
    double sidereal_base = 0;  // sidereal time at 0 h UT of the moment, hours 0..24
    double ramc = 0;           // right ascension of the midheaven, degrees 0..360
    // Cusp longitudes of houses I..XII in slots 1..12 (slot 1 the Ascendant, slot
    // 10 the MC), degrees 0..360; an opposite cusp of exactly 360 stays 360.
    std::array<double, 13> cusps{};
};

// The ecliptic longitude (0..360) of the ecliptic point with right ascension
// `ra` (degrees), for an obliquity whose cosine is `cos_obliquity`. The longitude
// lies in the quadrant of the right ascension.
double ecliptic_longitude_of_right_ascension(double ra, double cos_obliquity);

// The house computation itself, without side effects: ut_hours universal time,
// longitude east positive, latitude north positive (limited to +-65), julian_day
// the Julian day of the moment itself (date and the same universal time).
PlacidusFrame placidus_cusps(double ut_hours, double longitude, double latitude, double julian_day,
                             PlacidusTolerance tolerance);

// The house computation of a chart: writes the cusps into house_work slots 1..12
// and returns the whole computation (the caller keeps the sidereal-time base and
// the RAMC, which the natal driver's Koch and Regiomontanus cusps read). Vortanel's
// variant also sets ecliptic_obliquity; the viewer's variant (st.variant == Viewer)
// uses its own tolerance and writes nothing but the cusps.
PlacidusFrame placidus_house_cusps(AstroState& st, double ut_hours, double longitude, double latitude,
                                   double julian_day);
