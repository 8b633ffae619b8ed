// Life scores, the aspect-list file www.txt and the character sentences of the
// planet status engine.
#pragma once

struct Session;

// A phase of the planet status engine: life_scores_by_state, write_aspect_list_file,
// character_sentences, in this order.
void life_scores_and_character_sentences(Session& s);

// Marriage, wealth and poverty scores raised by the state words of the planets.
void life_scores_by_state(Session& s);
// Recreates www.txt: one record "name i","name j",separation for each pair of
// bodies 1 <= i < j <= 16 (120 lines).
void write_aspect_list_file(Session& s);
// Up to four sentences into 1.doc, 3.doc, 10.doc and 5.doc, each chosen by which
// kind of aspect dominates the chart.
void character_sentences(Session& s);
