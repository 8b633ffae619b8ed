// The professions of the alcocoden, a step of the profession driver's fallbacks.
#pragma once

struct Session;

// The case table chosen by the alcocoden, then the mark that some planet's own
// list was given (chart_state kProfessionsGivenFlag), then the short fallback
// lines for the planets with an auxiliary profession score while no list was given.
void professions_by_top_status_planet(Session& s);
