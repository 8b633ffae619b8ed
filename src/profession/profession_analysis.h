// The profession chapter of a personal horoscope with a known birth time.
#pragma once

struct Session;

// The header sentence of the profession section, 186 characters ending in a blank.
extern const char* const profession_section_header;

// Puts the header in front of the profession buffer, sets the progress mark to
// 188 (nothing emitted yet) and runs the profession stages in order.
void profession_analysis_main(Session& s);

// The fallback cascade: passes 0 and 1 while the section holds fewer than 22
// characters of sentences, then passes 3, 4, 5, 6, 8 and 9 while it is still
// empty, so that the first of these that emits is the last to run. Pass 0's
// number is stored even when the pass is not run.
void profession_fallback_cascade(Session& s);
