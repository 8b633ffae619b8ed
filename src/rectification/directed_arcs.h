// The directed arcs of a candidate birth time, the equatorial points they are
// measured on and the Part of Fortune's dignity.
//
// The right ascensions of the chart points are directed by multiples of 30
// degrees, one degree for one year; an arc that falls close to the age at an
// event on the Moon, the MC or the Part of Fortune raises the candidate's score.
#pragma once

struct Session;

// Right ascension of the MC (degrees 0..360) from the sidereal time at 0 h
// universal time (hours), the chart's universal time (hours), the geographic
// longitude (degrees, east positive) and the MC's longitude: the sidereal angle
// brought into 0..360 first, then turned by 180 degrees when it lies more than 9
// degrees from the MC.
double rect_mc_right_ascension(double sidereal_time_0h, double ut_hours, double east_longitude, double mc);

// The Part of Fortune of the candidate's chart: Ascendant + Moon - Sun, 0..360.
double rect_part_of_fortune(const Session& s);

// Fills natal_declinations and natal_right_ascensions 1..19, mc_right_ascension
// and natal_positions 19 (the Part of Fortune) of the candidate's chart.
void rect_equatorial_points(Session& s);

// The directed arcs of the event life_event_code: adds 6 per direct and 5 per
// converse hit to candidate_score. Runs nothing when the event has no age.
// Calls rect_equatorial_points itself.
void rect_score_directed_arcs(Session& s);

// The Part of Fortune's accidental dignity and aphetic status by its sign,
// house and the bodies near it; applied once, to the rectified chart.
void rect_part_of_fortune_dignity(Session& s);
