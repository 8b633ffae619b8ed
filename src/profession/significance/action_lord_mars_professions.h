// The professions of Mars as lord of action.
#pragma once

struct Session;

// Runs the Mars table of the lord of action, its blocks in order: their gates and
// their sentences through emit_profession_line.
void action_lord_mars_professions(Session& s);
