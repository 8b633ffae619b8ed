// The verdict planets of the natal chart: the anareta (lowest goodness of the Sun
// to Chiron), the alcocoden (highest goodness) and the lord of the birth (highest
// aphetic status of the bodies), with their life scores and statist.txt lines.
#pragma once

struct Session;

// A phase of the planet status engine: both searches, the life scores, the lines, the +5 to the
// lord of the birth and the second application of the Vedic house balance.
void anareta_alcocoden_and_birth_lord(Session& s);

// Running best value and index of the lord-of-the-birth search.
struct LordSearch {
    double best_value = 0;
    int best_index = 0;
};
// One step of the running maximum over goodness_status at loop position c: when
// the goodness of body c + 1 is not below the best value, it becomes the best
// value and c + 1 the best index.
void goodness_status_max_step_1(const Session& s, int c, LordSearch& search);
