// The astrology and astronomy aptitude rules that open the category driver.
#pragma once

struct Session;

// How strongly the chart points to astrology and to astronomy: the score starts
// from 0; three groups of rules weigh Uranus, Mercury and Neptune, the
// significators, the doryphories, the houses, the stellium signs, the dominant
// element and cross and the aspects, stepping the astrologer, astronomer and
// creative counters on the way; the score then settles into the astrologer and
// astronomer counters, and the one behind loses points.
void astrology_aptitude_rules(Session& s);
