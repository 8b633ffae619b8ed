// The readings of the signs on the Ascendant and on the cusps of houses II and III:
// character and conduct, money, contacts and learning. Only a chart with a known
// birth time has them.
#pragma once

struct Session;

// The sign on each of the three cusps and the signs it hands on after it, each
// read by the cusp's sign texts.
void natal_first_houses_sign_texts(Session& s);

// A heading naming the cusp and the sign (1..12) in statist.txt, then the
// sentences of that sign; any other number writes nothing.
void natal_ascendant_sign_texts(Session& s, int sign);
void natal_second_cusp_sign_texts(Session& s, int sign);
void natal_third_cusp_sign_texts(Session& s, int sign);
