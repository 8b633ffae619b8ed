// The professions of Mercury as lord of action.
#pragma once

struct Session;

// Runs the Mercury table of the lord of action, blocks M1 to M13 in order: their
// gates, their sentences through emit_profession_line (a few into 9.doc, 10.doc
// and 11.doc), the category counters they raise and lower.
void action_lord_mercury_professions(Session& s);
