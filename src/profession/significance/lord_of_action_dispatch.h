// The close of the profession significance: the significator and the lord of
// action are chosen, and the professions of each planet with lord-of-action points
// follow.
#pragma once

struct Session;

void lord_of_action_dispatch(Session& s);
