// The static zodiac wheel that every render window draws once onto its wheel
// square and copies under each frame.
//
// Angle convention of all wheel drawing: degrees become radians by the factor
// wheel_radians_per_degree, the point at angle t and radius r around (cx, cy) is
// (cx + r sin t, cy + r cos t) with y growing downwards, and a longitude L is
// drawn at t = L - 90 degrees: 0 Aries left of the centre, 0 Cancer below it, the
// zodiac running counter-clockwise. The wheel is not turned to the Ascendant.
#pragma once

#include "drawing/display.h"
#include "drawing/viewer_state.h"

// The rounded factor the pictures were laid out with (not the exact pi / 180).
inline constexpr double wheel_radians_per_degree = 0.0174533;

// The colour of the wheel's circles, sign boundaries and degree ticks.
inline constexpr Colour wheel_line_colour_value = 0x88FF88;
// The middle circle between the two rings of the two-chart wheel.
inline constexpr Colour wheel_middle_circle_colour = 0x505050;

// The one-ring wheel of the natal window on a size x size square with the
// settings background t1. Sets v.wheel_outer_radius = (size - 25) / 2,
// v.wheel_inner_radius = 0.67 of it and v.wheel_line_colour.
void build_wheel_surface_single(ViewerState& v, Surface& wheel_surface, int size);

// The two-ring wheel of the compatibility and transit windows: as the one-ring
// wheel on a black square, with the middle circle halfway between the two.
void build_wheel_surface_double(ViewerState& v, Surface& wheel_surface, int size);

// The pixel of the point at radius r and drawing angle theta (radians) around
// (cx, cy), each coordinate rounded half to even.
int wheel_point_x(double cx, double r, double theta);
int wheel_point_y(double cy, double r, double theta);
// The drawing angle in radians of a longitude in degrees.
double wheel_angle_of_longitude(double longitude);
