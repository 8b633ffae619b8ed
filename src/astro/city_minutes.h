// How the minute boxes of a place are read: arc minutes, or hundredths of a
// degree for the rows of an old city database. The entry checks, the natal run
// and the forecasts decide by this one rule, so it sits below all of them.
#pragma once

#include <string_view>

#include "common/var.h"

// Whether the minute boxes of a place hold hundredths of a degree rather than arc
// minutes. Only the rows of an old city database below the first arc-minute id
// (7113) keep hundredths; coordinates typed by hand or loaded from the people
// database with no city picked (city id unset or 0) are always arc minutes.
bool coordinate_minutes_are_hundredths(const Var& city_id);

// The place minutes as a fraction of a degree, with the minutes' own sign; the
// side of the place is the pair's, degrees and minutes read together
// (num::typed_pair).
// Latitude minutes: hundredths when the city convention says so. Longitude
// minutes: under that convention hundredths from 60 on (arc minutes below).
double latitude_minutes_as_degrees(double minutes, const Var& city_id);
double longitude_minutes_as_degrees(double minutes, const Var& city_id);

// The same minutes as the arc minutes they stand for (50 hundredths of a degree
// are 30 arc minutes), the sign kept: what a place typed by hand needs to be
// the place the chart took.
double latitude_arc_minutes(double minutes, const Var& city_id);
double longitude_arc_minutes(double minutes, const Var& city_id);

// Minutes as a fraction of a degree that may be unset (not read in this run),
// with the sign of the pair they make with the degrees typed (num::typed_pair);
// unset minutes stay so.
Var pair_signed_fraction(std::string_view degrees_text, const Var& fraction);
