// The astronomy library's chart routines as the viewer uses them: the bodies go
// into viewer_bodies records 1..16, the Placidus cusps into chart parameter slots
// 1..12 (1 the Ascendant, 10 the MC).
#pragma once

#include "drawing/viewer_state.h"

// Bodies at Julian day jd (universal time included). Record 0 is left alone.
void viewer_compute_chart_bodies(ViewerState& v, double jd);
// Cusps for universal time ut (hours), longitude east and latitude north
// (degrees) and Julian day jd of the moment.
void viewer_placidus_house_cusps(ViewerState& v, double ut, double longitude, double latitude, double jd);
