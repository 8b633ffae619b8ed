// Arcs between longitudes across 0 degrees Aries.
#pragma once

// A longitude reduced into 0 <= result < 360; a whole turn gives 0.
double reduce_longitude(double longitude);
// Separation of two longitudes the short way round, 0..180.
double short_separation(double a, double b);
// The arc from `from` forward in the order of the signs to `to`, 0 <= arc < 360.
double forward_arc(double from, double to);
// Whether x lies strictly inside the arc from `from` forward to `to` (the bounds
// themselves outside); an empty arc, from equal to to, holds nothing.
bool inside_forward_arc(double from, double to, double x);
// The difference later - earlier taken the short way round, -180 < d <= 180 (the
// motion of a body between two moments a day apart, also across 0 Aries).
double short_way_difference(double later, double earlier);
// Whether a longitude lies strictly between a house's cusp and the next cusp, in
// the order of the signs: for the house that spans 0 degrees Aries (its cusp above
// the next one) above its cusp or below the next. Equal cusps hold nothing.
bool strictly_inside_house(double cusp, double next, double longitude);
