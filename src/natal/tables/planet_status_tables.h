// The planet status tables of the personal horoscope: the state of each body, the
// configuration search, the degree steps of the cosmic status, the Part of
// Fortune and the Cross of Fate, and the tables of longitudes, aspect sums and
// statuses in statist.txt, with the life scores that the aphetic statuses raise.
#pragma once

#include <string>
#include <string_view>

struct Session;

// The stage that follows the cosmogram statistics: state lines, the configuration
// search (natal/configurations/configuration_search.h), the degree steps, the two lots into
// natal_positions 19 and 20, and the three tables.
void planet_status_tables_and_configurations(Session& s);

// The display word of a planet state: " ДОБPЫЙ" for "DOB", " ПОPАЖЕHHЫЙ" for
// "POR", any other value as it stands.
std::string planet_state_word(const std::string& state);
// The state line of a point (its name, then the display word of its state) into a
// statist file and, when the karmic status reaches 7 either way, the royal line:
// royal_text, then the value from the next print zone.
void append_planet_state_lines(Session& s, std::string_view file, int point, const std::string& state, double karmic,
                               std::string_view royal_text);

// The cosmic status of bodies 1..16 by the degree within the sign: +1 on an even
// whole degree, -1 on an odd one; +1 in the first degree of a sign, -1 in the last.
void cosmic_status_degree_steps(Session& s);
// natal_positions 19 (Part of Fortune) and 20 (Cross of Fate) from the Ascendant,
// both brought into 0 <= L < 360.
void part_of_fortune_and_cross_of_fate(Session& s);
// The six life scores that the aphetic statuses of the Moon to Saturn raise.
void life_scores_from_aphetic_status(Session& s);
