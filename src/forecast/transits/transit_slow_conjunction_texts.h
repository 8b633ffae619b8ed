// The readings of a conjunction of the moving chart's Neptune, Uranus or Saturn
// with a natal point (the point in current_point_index).
#pragma once

struct Session;

void transit_neptune_conjunction_texts(Session& s);
void transit_uranus_conjunction_texts(Session& s);
void transit_saturn_conjunction_texts(Session& s);
