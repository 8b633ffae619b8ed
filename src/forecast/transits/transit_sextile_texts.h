// The readings of a sextile of the moving Pluto, Saturn or Jupiter to a natal
// point (the point in current_point_index).
#pragma once

struct Session;

// The Pluto sextile is found and handed over like the others, but has no reading.
void transit_pluto_sextile_texts(Session& s);
void transit_saturn_sextile_texts(Session& s);
void transit_jupiter_sextile_texts(Session& s);
