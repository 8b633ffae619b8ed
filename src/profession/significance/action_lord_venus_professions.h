// The professions of Venus as lord of action.
#pragma once

struct Session;

// Runs the Venus table of the lord of action, its blocks in order: their gates and
// their sentences through emit_profession_line.
void action_lord_venus_professions(Session& s);
