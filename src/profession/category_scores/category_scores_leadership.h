// The leadership scorer of the profession categories: manager and police.
#pragma once

struct Session;

// Runs the manager block, then the police block; a woman's chart ends the routine inside the police block.
void category_scores_leadership(Session& s);
