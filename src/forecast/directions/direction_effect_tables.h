// The tables of the classic effect texts of the birth-minute check, by
// promissor; moon_mc_direction_effect_texts chooses among them. Each runs the
// block of direction_significator and writes rect.txt only.
#pragma once

struct Session;

void moon_sextile_trine_effect_texts(Session& s);
void fortune_sextile_trine_effect_texts(Session& s);
void fortune_square_effect_texts(Session& s);
void mc_sextile_trine_effect_texts(Session& s);
void mc_square_effect_texts(Session& s);
