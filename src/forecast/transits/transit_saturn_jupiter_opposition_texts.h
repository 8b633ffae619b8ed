// The readings of an opposition of the moving chart's Saturn or Jupiter to a natal
// point (the point in current_point_index), in every pass of the transit block.
#pragma once

struct Session;

// The Sun's case first raises the solar chart's Saturn tension
// (solar_tense_strength_plain of Saturn) by 1; every later reading of the same
// pass sees it, and in the year forecast the transit pass too, since the scores
// are computed once before the solar pass.
void transit_saturn_opposition_texts(Session& s);
void transit_jupiter_opposition_texts(Session& s);
