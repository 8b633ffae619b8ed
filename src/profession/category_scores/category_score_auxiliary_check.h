// The auxiliary condition of the medicine block (auxtest): Mars marked out and
// house III linked with the houses of work. Its rows keep the routine name they
// are listed and recorded under, and that the medicine block's rows run:
// category_score_auxiliary_test.
#pragma once

struct Session;

// Runs the condition's rows and returns whether it holds; it may take 6 points from the
// caller's accumulator A. Each run starts from false.
bool category_score_auxiliary_check(Session& s);
