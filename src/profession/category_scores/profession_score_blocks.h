// The six scoring blocks that end the profession analysis: points for pharmacy,
// business, trade, sales, agriculture and manual work, folded into their category
// counters for the ranking.
#pragma once

struct Session;

// Each block starts its point sums (profession_points_accumulator A and, where it
// uses one, profession_half_points_accumulator H) at 0, adds the points of its rules
// and folds them into its counter:
// pharmacist += A + H/2;
void pharmacy_score(Session& s);
// business = business + trade/2 + |benefic points of Mercury|/9 + H/2 + A, and
// "Предприниматель,работодатель" may be emitted;
void business_score(Session& s);
// trade = A + H/2 + business/5, replacing what earlier stages added; A and H end at 0;
void trade_score(Session& s);
// sales += trade/3 + business/6 + H/2 + A;
void sales_score(Session& s);
// the agriculture counter changes rule by rule; A is handed on to the workers;
void agriculture_score(Session& s);
// worker += A (the agriculture points and this block's).
void worker_score(Session& s);
// The six in their order.
void profession_score_blocks(Session& s);
