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
// significators, fills the significator box and prepares the chain inputs. A
// planet the user chose (1..7; 0 for none) is the significator whatever it
// scores, and the others rank after it.
void rank_profession_significators(Session& s, int chosen = 0);

// Chooses the lord of action, adjusts the significance, ranks three times (asking
// the user between the second and third ranking when the septenary doryphory in
// house X scores below the significator) and writes the chains to the tool tips.
// A planet the user names stays the significator; Cancel, an empty or any other
// answer gives the strongest planet until the third ranking sets it from the
// scores.
void profession_significator_and_chains(Session& s);

// The planet an answer to the significator question names: one of the seven the
// question offers (1 the Sun .. 7 Saturn), typed as its digit, blanks around it
// allowed. Any other answer, Cancel and the empty answer included, names none.
std::optional<int> significator_named_by(const std::optional<std::string>& answer);

// The question asked when the septenary doryphory stands in house X but scores
// below the significator.
extern const char* const significator_question;

// The first significator chain's tool tip: this heading, then the names of the
// chain's planets as the natal point table spells them (padded as there). Three
// chains are compared whole; each must stay the heading and the table's names,
// or the rule that reads it would never hold.
inline constexpr char kChainHeading[] = "Цепочка: ";
inline constexpr char kChainMercuryMars[] = "Цепочка: МеркурийМарс       ";
inline constexpr char kChainMercuryPluto[] = "Цепочка: МеркурийПлутон     ";
inline constexpr char kChainMercuryUranus[] = "Цепочка: МеркурийУран       ";
