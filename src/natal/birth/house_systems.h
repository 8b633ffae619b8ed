// The house step of the natal run: place defaults, Placidus cusps, Koch or
// Regiomontanus on request, equal houses from the MC above 62 degrees north, and
// the house file doma.txt.
#pragma once

#include <array>
#include <string>

struct Session;

// Cusp list by house: slots 1..12 the cusps I..XII, slot 13 repeats cusp I.
using HouseCusps = std::array<double, 14>;

// Above this northern latitude equal houses from the MC replace every system.
inline constexpr double kEqualHousesLatitude = 62.0;

// Appends the twelve cusps 1..12 of one house system to the text of doma.txt:
// each rounded to 4 decimals, in the data form, one a line.
void write_doma_cusps(std::string& doma, const HouseCusps& cusps);

// Wraps an angle once: below 0 adds 360, then above 360 subtracts 360 (360 stays).
double wrap_work_angle_360(double angle);

// Koch cusps from the RAMC, the geographic latitude (north positive) and the
// obliquity (all degrees), with the MC of the Placidus step taken as it is. The
// latitude is held within 65 degrees north or south, where the Koch construction
// exists, as for the Placidus cusps.
HouseCusps koch_house_cusps(double ramc, double latitude, double obliquity, double mc);

// Regiomontanus cusps from the RAMC, latitude and obliquity, with the Ascendant,
// IC, Descendant and MC of the Placidus step (cusps I, IV, VII, X). The latitude
// is held within 65 degrees north or south, as for those angles. poles, when
// given, receives the poles of houses XI, XII, II and III.
HouseCusps regiomontanus_house_cusps(double ramc, double latitude, double obliquity, const HouseCusps& placidus,
                                     std::array<double, 13>* poles = nullptr);

// Equal houses of 30 degrees from the MC: cusp I = MC + 90 .. cusp IX = MC + 330.
HouseCusps equal_mc_house_cusps(double mc);

// Place defaults: a birth longitude or latitude of exactly 0 becomes 0.1, and the
// zone box l_8 becomes zone_offset_with_dst for every later reader.
void house_place_defaults(Session& s);

// The cusps of the natal run. firdar.txt and jrebii.txt are deleted in every run.
// In a timed run: Placidus for the birth moment (birth_ut_julian_day,
// chart_ut_hours), then Koch (Option2) or Regiomontanus (Option10) when chosen,
// each system's cusps a block of doma.txt; natal_cusps, the Ascendant (point 0)
// and the MC (point 18) set; the RAMC into mc_from_ramc[10]. Whatever the birth
// time, above 62 degrees north the equal houses from the MC replace the cusps and
// follow as another block. The new doma.txt is staged to replace the old one when
// the run is complete; a run with no block (no birth time, below 62 degrees)
// stages its deletion.
void natal_house_cusps(Session& s);

// A chart with a birth time above kEqualHousesLatitude has equal houses whatever
// house system the form has selected: the line the reports write under the birth
// data (house_system_note) says so and names the system that was not used, and
// the year forecast's (radix_house_system_note) says it of the birth chart.
// Nothing below that latitude or without a birth time.
void note_replaced_house_system(Session& s);
