// The profession chapter of a personal horoscope with a known birth time.
#pragma once

struct Session;

// The header sentence of the profession section, 186 characters ending in a blank.
extern const char* const profession_section_header;

// Puts the header in front of the profession buffer, sets the progress mark to
// 188 (nothing emitted yet) and runs the profession stages in order.
void profession_analysis_main(Session& s);
