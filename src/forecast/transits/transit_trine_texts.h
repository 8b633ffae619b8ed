// The readings of a trine of the moving Pluto, Neptune, Saturn or Jupiter to a
// natal point (the point in current_point_index).
#pragma once

struct Session;

// The Pluto trine has no heading; only its trine to the Moon has a reading.
void transit_pluto_trine_texts(Session& s);
void transit_neptune_trine_texts(Session& s);
void transit_saturn_trine_texts(Session& s);
void transit_jupiter_trine_texts(Session& s);
