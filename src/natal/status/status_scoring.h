// Scoring rules of the aspect census: a close conjunction inside one sign, and a
// harmonic aspect graded with a positive weight. They fill the everyday and
// phenomenal aspect scores, the aspect kind of the pair, the aspect totals by kind
// and the dignity, aphetic and profession adjustments tied to aspects.
#pragma once

#include "natal/status/status_census.h"

struct Session;

void score_close_conjunction(Session& s, CensusPass& pass, CensusPair& pair);
// k: harmonic multiple 1..5; n: harmonic number; exact: the exact angle 360 k / n;
// w: the weight 1 - |d - exact| / orb, above 0.
void score_harmonic_aspect(Session& s, CensusPass& pass, CensusPair& pair, int k, int n, double exact, double w);
