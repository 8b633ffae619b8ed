// Supporting and afflicting sums of the planet status engine: the aspect scores of
// each body added up into its support and its affliction, the chart totals, the
// state word of each point ("DOB" well placed, "POR" afflicted), and the scores
// of close conjunctions by the state words of the two partners.
#pragma once

struct Session;

// A phase of the planet status engine: the sums and totals, the state words, then
// benefic_malefic_aspect_scores.
void supporting_and_afflicting_sums(Session& s);

// Close conjunctions of bodies 1..16 (folded separation below 6 and below 3
// degrees) scored into the everyday plus and minus columns by the state words of
// the two partners. The state words and sums stay as they are.
void benefic_malefic_aspect_scores(Session& s);
