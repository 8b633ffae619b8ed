// The lord of action and the profession significators: the choice among Mercury,
// Venus and Mars, the three rankings of the significators, the user's choice and
// the significator chains.
#pragma once

#include <optional>
#include <string>

struct Session;

// A doryphory among Mercury, Venus and Mars standing before the Sun in plain
// longitude gets one lord-of-action point.
void mark_oriental_action_planets(Session& s);

// Ranks the significance into the significator and the second to fourth
// significators, fills the significator box and prepares the chain inputs.
void rank_profession_significators(Session& s);

// Chooses the lord of action, adjusts the significance, ranks three times (asking
// the user between the second and third ranking when the septenary doryphory in
// house X scores below the significator) and writes the chains to the tool tips.
void profession_significator_and_chains(Session& s);

// The significator the user's answer names: a whole number 1..10, read leniently
// (" 7 " is 7); any other answer, Cancel and the empty answer included, gives the
// strongest planet.
double significator_from_answer(const std::optional<std::string>& answer, double strongest);

// The question asked when the septenary doryphory stands in house X but scores
// below the significator.
extern const char* const significator_question;
