// The sport and teaching scorer of the profession categories: sport, teacher, guard and cook.
#pragma once

struct Session;

// Runs the sport, teacher, guard and cook blocks in order.
void category_scores_sport_teaching(Session& s);
