// The house formulas of the profession analysis: the significator lists, the
// house-pair links, the formula labels with their sentences and counters, the
// formula file fo.txt and the closing adjustments.
#pragma once

struct Session;

// The whole analysis, once per natal run with a known birth time.
void house_formula_analysis(Session& s);

// The lawyer sentence, the first rule on the finished link tables.
void house_formula_lawyer_sentence(Session& s);

// Every non-empty label of cells 12..1913 into fo.txt, one a line, then fo.txt
// shown to the user (also when no line was written).
void write_and_show_formula_file(Session& s);

// Marks the run for the progression stage and adds the rectification points of
// progressed points standing on cusps.
void house_formula_closing_adjustments(Session& s);
