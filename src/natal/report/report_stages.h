// The natal driver's own small stages between the report stages of the other
// subsystems: each is one numbered step of the natal run and tests its own
// condition (timed run: birth_time_unknown 0; full reading: a timed run whose
// birth_time_accuracy, chart_state[kBirthTimeAccuracy], is not 3).
#pragma once

struct Session;

// ekz.txt into the sign table, then karmic_status[1..16] += the value of each
// body's sign. False when the table could not be read (message shown, statuses
// untouched): the run stops there.
bool karmic_base_step(Session& s);

// Timed run only: the cusp rulers again and the house of each body's dispositor
// (modern ruler of its sign) into natal_planet_house[1..12].
void dispositor_houses_step(Session& s);

// Untimed run only: aphetic_status[1..16] raised by 30 per cent.
void untimed_aphetic_step(Session& s);

// The Moon's phase (+9 aphetic and +2 accidental dignity while waxing, lunar days
// 1..15; -3 and -2 while waning) and the condition of the Vedic house lords
// (+1 for a lord with status "BL", -1 otherwise, -2 for "PAG-").
void moon_phase_and_house_lords_step(Session& s);

// The anareta by the ancient sources: the first of Sun..Saturn in house VIII,
// within 5 degrees before the eighth cusp, or up to 25 degrees past it outside
// house X. Without one it keeps an earlier value, else takes the classical ruler
// of cusp VIII, else the planet status engine's anareta.
void ancient_anareta_step(Session& s);

// True for a run whose birth time is known and not marked as uncertain by two or
// three hours.
bool is_full_reading(const Session& s);
