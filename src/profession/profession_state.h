// Run state of the profession analysis.
#pragma once

struct ProfessionState {
    // Tallies of the category ranking. The profession stages add points to them;
    // the profession line emitter adds 1 per creative or police sentence; the
    // readings of the planets in the signs add to several of them and read a few.
    double category_counter_creative = 0;
    double category_counter_police = 0;
    double category_counter_intellectual = 0;
    double category_counter_astrologer = 0;
    double category_counter_musician = 0;
    double category_counter_painter = 0;
    double category_counter_poet = 0;
    double category_counter_jeweller = 0;
    double category_counter_dancer = 0;
    double category_counter_teacher = 0;
    double category_counter_medicine = 0;
    double category_counter_sport = 0;
    double category_counter_agriculture = 0;
    // Single profession rules that held (+1 each), read as a threshold.
    double profession_rule_counter = 0;
};
