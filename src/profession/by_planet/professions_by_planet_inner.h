// The profession sentences of a strong Sun, Moon and Mercury, and the general
// lists keyed on the lord of the birth when the section is still empty.
//
// The walk over the strong planets calls the first three for each of the Sun,
// the Moon and Mercury whose profession significance exceeds 0.1, and the general
// lists once after its walk. Every sentence goes through emit_profession_line.
#pragma once

struct Session;

// Public office, administration and management.
void professions_signified_by_sun(Session& s);
// Housewife, sailor, postman, food trades, services, presenter, psychologist,
// catering, communal services, hospitals, trade; marks the Moon's list as given.
void professions_signified_by_moon(Session& s);
// The professions of the mind and of words, in four sections run in one pass;
// marks Mercury's list as given.
void professions_signified_by_mercury(Session& s);
// Broad lists chosen by the lord of the birth; speaks only while nothing was
// emitted after the section's header.
void professions_general_fallback(Session& s);
