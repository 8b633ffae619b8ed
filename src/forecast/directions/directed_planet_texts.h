// The texts of the directed planets in conjunction with the natal points, and of
// the directed Moon also in square and in opposition. Each is a member of the
// direction text frame (direction_frame.h), one source file each.
//
// Target point: directed Sun in loop_index_k1; directed Moon in
// direction_significator (these three also write the birth-minute check when
// current_point_index is 5); directed Mercury to Neptune in current_point_index.
#pragma once

struct Session;

void directed_moon_conjunction_texts(Session& s);
void directed_moon_square_texts(Session& s);
void directed_moon_opposition_texts(Session& s);
void directed_sun_conjunction_texts(Session& s);
void directed_mercury_conjunction_texts(Session& s);
void directed_venus_conjunction_texts(Session& s);
void directed_mars_conjunction_texts(Session& s);
void directed_jupiter_conjunction_texts(Session& s);
void directed_saturn_conjunction_texts(Session& s);
void directed_uranus_conjunction_texts(Session& s);
void directed_neptune_conjunction_texts(Session& s);
