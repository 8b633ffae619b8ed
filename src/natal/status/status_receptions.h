// Receptions, falls and detriments of the planet status engine: bodies that
// receive each other by triplicity, exaltation, face, term or domicile, bodies in
// their fall or detriment and pairs in each other's fall or detriment. They raise
// or lower the aphetic status and the essential dignity, record the reception
// partners and reward a few receptions in the profession significance.
#pragma once

struct Session;

// A phase of the planet status engine.
void receptions_falls_and_detriments(Session& s);
