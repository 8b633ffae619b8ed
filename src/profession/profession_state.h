// Run state of the profession analysis.
#pragma once

struct ProfessionState {
    // Tallies of the category ranking. The profession stages add points to them;
    // the profession line emitter adds 1 per creative or police sentence.
    double category_counter_creative = 0;
    double category_counter_police = 0;
    // Career indicators of the chart: the significance scoring and other profession
    // and Vedic stages raise it; the stages before the profession analysis see 0.
    double career_honour_score = 0;
};
