// The mental-work scorer of the profession categories: accountant, poet and writer.
#pragma once

struct Session;

// Runs the accountant, poet and writer blocks in order.
void category_scores_mental_work_inspiration(Session& s);
