// The chart bodies: the one entry into the planetary theory.
#pragma once

#include "astro/astro_state.h"
#include "astro/sun_moon.h"

// Computes the sixteen chart bodies for the Julian day jd (universal time):
// Sun, Moon, Mercury .. Neptune, Pluto, Chiron, the mean north and south nodes,
// Selena, Lilith (the mean lunar apogee) and Proserpina, into body_records 1..16.
//
// Vortanel publishes the Sun, Moon, Pluto, Chiron, the nodes, Selena, Lilith and
// Proserpina into natal_positions; Mercury .. Neptune into raw_planet_longitudes
// only (the caller copies them where it wants them); latitudes into
// natal_latitudes as the caller's mode and the forecast kind in `day` allow (the
// planets' unless the mode is 1 or a year forecast runs); chart_jd and
// ecliptic_obliquity for the day the Moon's date selection chooses by `day`.
//
// The viewer (variant Viewer) publishes nothing, has no date selection (`day` is
// not read) and keeps Lilith in slot 13 and the south node in slot 15.
void compute_chart_bodies(AstroState& s, double jd, const ChartDayInputs& day);

// The south node opposite a north node of 0..360: 180 gives 360, 0 gives 180.
double south_node_longitude(double north_node);
