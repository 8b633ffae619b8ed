// The arts scorer of the profession categories.
#pragma once

struct Session;

// Runs the one arts block: design, painter, sculptor, architect, musician, singer,
// composer, dancer, film director, seamstress and jeweller counters, the house
// placement loop, the lead-widening run, and A into the creative counter.
void category_scores_arts_creativity(Session& s);
