// The professions of Mercury as lord of action.
#pragma once

struct Session;

// Runs the Mercury table of the lord of action: block M1 (a significator of
// Mercury or Uranus), its gates and sentences through emit_profession_line.
void action_lord_mercury_professions(Session& s);
