// The law, office and medicine scorer of the profession categories.
#pragma once

struct Session;

// Runs the scorer's blocks in order: lawyer, registrar, masseur, photographer,
// biologist, medicine, psychology and psychic. Each block sets A
// (and B) to 0, runs its rows and adds its points to its category counter.
void category_scores_law_office_medicine(Session& s);
