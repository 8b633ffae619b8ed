#include "natal/status/status_engine.h"

#include "core/session.h"
#include "natal/status/status_accidental.h"
#include "natal/status/status_census.h"
#include "natal/status/status_dignity.h"
#include "natal/status/status_goodness.h"
#include "natal/status/status_life.h"
#include "natal/status/status_lords.h"
#include "natal/status/status_receptions.h"
#include "natal/status/status_sums.h"
#include "natal/status/status_table.h"

void natal_planet_status_and_outputs(Session& s) {
    // The aspect totals by kind count the aspects of this chart only; everything
    // else the phases add to was reset and started by the natal driver.
    SectorAndAspectTotals& totals = s.natal;
    totals.conjunction_total = totals.opposition_total = totals.trine_total = 0;
    totals.square_total = totals.sextile_total = totals.semisextile_total = 0;

    // Each phase sees what the earlier ones added.
    status_planetary_joys(s);
    status_harmonic_sectors(s);
    status_first_degree_ruler_pass(s);
    status_intercepted_sign_penalty(s);
    status_house_and_sign_rulers(s);
    status_distance_from_sun(s);
    status_band_ruler_bonuses(s);
    goodness_from_dispositors_and_bands(s);
    goodness_lost_to_malefic_dispositors(s);
    status_second_degree_ruler_pass(s);
    status_fixed_stars_and_receptions(s);
    aspect_census(s);
    supporting_and_afflicting_sums(s);
    receptions_falls_and_detriments(s);
    accidental_dignity_and_house_scores(s);
    life_scores_and_character_sentences(s);
    goodness_status_by_element(s);
    anareta_alcocoden_and_birth_lord(s);
    planet_table_and_almuten_points(s);
}
