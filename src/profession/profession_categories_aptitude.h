// The astrology and astronomy aptitude rules that open the category driver.
#pragma once

struct Session;

// The first group of the rules: the score starts from 0, the rules weigh Uranus,
// Mercury and Neptune, the significators, the doryphories and the house of
// Uranus, and step the astrologer, astronomer and creative counters directly.
void astrology_aptitude_first_group(Session& s);
