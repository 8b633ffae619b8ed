// The houses of the solar-return chart read against the natal houses.
//
// For solar cusps I, II, IV, V and VI in turn, every natal house that the solar
// house opening at that cusp covers (up to three) gets the texts of that cusp
// (none for cusp II), each followed by the texts of the opposite solar cusp
// (Descendant, VIII, Midheaven, XI, XII) for the opposite natal house. The year
// forecast runs both drivers, when the birth time is known, after the progressions.
#pragma once

#include <array>

#include "astro/astro_state.h"

struct Session;

// The natal houses that a solar house covers, in the order of the signs.
struct CoveredHouses {
    std::array<int, 3> house{};
    int count = 0;
};

// The natal house that holds the solar cusp at `cusp` (the house whose cusp it
// lies on or beyond, up to the next natal cusp, 0 Aries no exception), then the
// next one when the solar house, reaching forward to `next_cusp`, reaches past
// that house's closing cusp, and the one after it when it also reaches past the
// following cusp. Houses come as 1..12. No house when the natal cusps are all
// equal (no chart computed).
CoveredHouses radix_houses_of_solar_house(const CuspArray& natal_cusps, double cusp, double next_cusp);

// Solar cusp I (Ascendant texts, each with the Descendant texts of the opposite
// house) and solar cusp II (the texts of cusp VIII in the houses opposite).
void solar_cusps_in_radix_houses_driver(Session& s);
// Solar cusps IV, V and VI: IC, V or VI texts, each with the Midheaven, XI or XII
// texts of the opposite house.
void solar_cusps_4_to_6_in_radix_driver(Session& s);

// radix_house_of_cusp brought back into 1..12 (one subtraction of 12 above 12),
// then the texts of the cusp:
void solar_dsc_house_wrap_and_texts(Session& s);
// only while cusp VIII is placed (placed_solar_cusp 8):
void solar_house8_wrap_and_texts(Session& s);
void solar_house11_wrap_and_texts(Session& s);
void solar_house12_wrap_and_texts(Session& s);
// of the cusp in placed_solar_cusp: 4 IC, 5 cusp V, 6 cusp VI; no other.
void solar_cusp_4_5_6_dispatch(Session& s);
