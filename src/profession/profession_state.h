// Run state of the profession analysis.
#pragma once

struct ProfessionState {
    // Tallies of the category ranking. The profession stages add points to them;
    // the profession line emitter adds 1 per creative or police sentence.
    double category_counter_creative = 0;
    double category_counter_police = 0;
    double category_counter_scientist = 0;
    double category_counter_worker = 0;
    double category_counter_medicine = 0;
};
