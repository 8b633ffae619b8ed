// State of the configuration search and its texts: the aspect triangle under test
// and the once-only flags that the configuration texts keep beyond those the
// closing of the personal report empties (NatalTablesState).
#pragma once

#include "common/var.h"

struct ConfigurationState {
    // The triangle under test: bodies first < second < third (1..16), and the
    // harmonic numbers of the sides first-second, second-third and third-first.
    // Set anew for every triangle of the search; no meaning outside it.
    int configuration_first_body = 0, configuration_second_body = 0, configuration_third_body = 0;
    int aspect_harmonic_first = 0, aspect_harmonic_second = 0, aspect_harmonic_third = 0;

    void set_triangle(int first, int second, int third, int h1, int h2, int h3) {
        configuration_first_body = first;
        configuration_second_body = second;
        configuration_third_body = third;
        aspect_harmonic_first = h1;
        aspect_harmonic_second = h2;
        aspect_harmonic_third = h3;
    }

    // Once-only flags: a text runs while its flag is not 1 (unset counts as not set).
    Var config_text_done_good_conditions;
    Var config_text_done_light_support;
    Var config_text_done_total_changes;
    Var config_text_done_no_crashes;
    // The search's own sentence on wasted chances and the reading on persistent
    // work, which the search would otherwise repeat for every triangle it finds.
    Var config_text_done_wasted_chances;
    Var config_text_done_persistent_work;
};
