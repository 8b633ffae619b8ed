// The significator lists of the twelve houses, which the house formulas and the
// later profession stages read: which planets signify each house, and in which
// slot.
#pragma once

struct Session;

// The highest slot each house 1..12 can fill (index 0 unused).
inline constexpr int kHouseListLastSlot[13] = {0, 8, 7, 7, 9, 9, 9, 7, 7, 8, 9, 7, 7};

// Flags in aspects_mc_sign the points 1..16 whose sign stands 2, 3, 4 or 6 signs
// from the sign of the MC; never clears a flag.
void flag_points_aspecting_mc_sign(Session& s);

// Fills the lists: slot 1 the ruler of the house cusp, then the planets in one of
// their own signs, every planet by its house, and the rulers of further signs
// that fall inside each house; raises profession_significance on the way.
void fill_house_significator_lists(Session& s);

// Puts the planet into the first empty slot 2.. of the house's list; a full list
// takes nothing.
void house_list_add_sign_ruler(Session& s, int house, double planet);
