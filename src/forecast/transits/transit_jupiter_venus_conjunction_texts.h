// The readings of a conjunction of the moving Jupiter (every pass) and of the
// transiting Venus (forecast by days) with a natal point (the point in
// current_point_index).
#pragma once

struct Session;

void transit_jupiter_conjunction_texts(Session& s);
void transit_venus_conjunction_texts(Session& s);
