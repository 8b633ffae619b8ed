// The fallback profession rules of the driver's cascade.
#pragma once

struct Session;

// Runs the rule list of the profession significator (Sun, Moon, Mercury, Venus,
// Mars, Jupiter, Saturn or Pluto; any other significator runs nothing) for the
// pass number in profession_fallback_pass.
void profession_fallback_for_planet_pass(Session& s);
