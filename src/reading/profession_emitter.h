// The channel of the profession chapter.
#pragma once

struct Session;

// Gathers current_text as one line of the profession chapter: appends a blank,
// the sentence and CR LF to profession_accumulator, keeps a copy of the sentence
// in chart_state element 96, adds its length in characters to
// profession_text_length and counts creative and police sentences for the
// category ranking. current_text is left as it is.
void emit_profession_line(Session& s);
