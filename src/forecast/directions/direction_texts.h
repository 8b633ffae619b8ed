// The direction texts of the primary directions: the directed Sun in square, the
// directed planets in opposition, the directed planets on the natal cusps, and
// the classic effect texts of the birth-minute check. Members of the direction
// text frame (direction_frame.h).
#pragma once

struct Session;

// Squares and oppositions (target point in current_point_index).
void directed_sun_square_texts(Session& s);
void directed_mercury_opposition_texts(Session& s);
void directed_venus_opposition_texts(Session& s);
void directed_mars_opposition_texts(Session& s);
void directed_jupiter_opposition_texts(Session& s);
void directed_saturn_opposition_texts(Session& s);
void directed_uranus_opposition_texts(Session& s);

// The directed planets on the natal cusps (cusp in direction_significator), in
// the birth-minute check or the forecast cusp pass.
void directed_sun_to_cusp_texts(Session& s);
void directed_moon_to_cusp_texts(Session& s);
void directed_mercury_to_cusp_texts(Session& s);
void directed_venus_to_cusp_texts(Session& s);
void directed_mars_to_cusp_texts(Session& s);
void directed_jupiter_to_cusp_texts(Session& s);
void directed_saturn_to_cusp_texts(Session& s);
void directed_uranus_to_cusp_texts(Session& s);
void directed_neptune_to_cusp_texts(Session& s);

// The effect texts of a listed direction of the Moon, the MC or the Part of
// Fortune: the Moon's conjunction, square and opposition go to the directed-Moon
// texts, the rest to the tables of the promissor.
void moon_mc_direction_effect_texts(Session& s);
// The effect texts of a listed direction of the Ascendant.
void asc_direction_effect_texts(Session& s);
