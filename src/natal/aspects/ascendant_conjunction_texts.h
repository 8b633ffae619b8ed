// The reading of the bodies that stand on the Ascendant: a heading for each body
// within 2.5 degrees of it, and for the south node one sentence. Only a chart with
// a known birth time has it.
#pragma once

struct Session;

void natal_ascendant_conjunction_texts(Session& s);
