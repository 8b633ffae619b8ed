// The closing of the personal report: the profession section into 0.doc, the life
// scores turned into percentages (with the fame and health lines of 14.doc), the
// Arabic points of all planet pairs into jrebii.txt and the once-only flags of the
// configuration texts emptied.
#pragma once

struct Session;

// The profession buffer into 0.doc when it holds more than 188 characters.
void write_profession_section(Session& s);

// In a timed run that is not a rectification run, the life scores raised
// and compressed above their thresholds, fame and health lines into 14.doc.
void life_score_percentages(Session& s);

// Jrebii.txt anew: for each pair of Sun..Pluto a night point (Asc + P(i) -
// P(j)) and a day point (Asc - P(i) + P(j)), two decimals.
void write_arabic_points(Session& s);

// The once-only flags and the lunar day emptied.
void clear_once_only_flags(Session& s);

// The whole closing in its order.
void natal_report_closing(Session& s);
