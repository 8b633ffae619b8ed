// The career standing of a timed chart: the Midheaven ruler, the lights, power
// and public life. Raises career_honour_score and writes its sentences.
#pragma once

struct Session;

// Planets linked to the sign of the Midheaven ruler, the houses of the MC and
// Ascendant rulers, with their sentences to the profession line and 10.doc.
void career_standing_mc_ruler(Session& s);
// The light of the sect's dispositor, the Sun on the MC and its contacts, the
// Moon's contacts at night, honours, public activity and a rise by own strength.
// Leaves the lights' contact count in profession_points_accumulator.
void career_standing_lights(Session& s);
