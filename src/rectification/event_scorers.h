// Event scorers of a candidate birth time.
//
// The lots routine hands each lot (lot_longitude, lot_label, promissor_index,
// current_orb, rectification_pass) to the scorer of the event kind the lot
// signifies. A scorer finds the record of the current life_event_code, measures
// the distance from the lot to the promissor's directed and converse positions
// (directions pass) or to its place in the event's own chart (transits pass),
// and adds points through a points table or by a rule of its own, each addition
// logged. Distances are taken the short way round across 0 degrees Aries, and
// every comparison with an orb or bound is strict.
#pragma once

struct Session;

// The lot reduced fully into 0 <= lot < 360.
void normalize_lot_longitude(Session& s);

void rect_score_marriage_events(Session& s);  // codes 1..4
void rect_score_travel_events(Session& s);    // codes 22..24
void rect_score_divorce_events(Session& s);   // codes 29, 30
void rect_score_illness_events(Session& s);   // codes 15..18
void rect_score_children_events(Session& s);  // codes 8..11
void rect_score_parent_death(Session& s);     // codes 31, 32; the caller reduces the lot
// lot_separation holds the distance from the candidate's cusp VII to the
// promissor in the first marriage's chart.
void rect_score_trine_sextile(Session& s);
