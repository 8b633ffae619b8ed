// The clients, languages and finance scorer of the profession categories.
#pragma once

struct Session;

// Runs the seamstress, intellectual, scientist, banker, philologist and journalist,
// mathematician, chemist, taxi driver, services and physicist blocks, then the
// closing sentences chosen by the house of the Midheaven's classical ruler. A is
// left as the last block leaves it.
void category_scores_clients_languages_finance(Session& s);
