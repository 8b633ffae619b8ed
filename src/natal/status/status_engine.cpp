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
    status_planetary_joys(s);                    //  1
    status_harmonic_sectors(s);                  //  2
    status_first_degree_ruler_pass(s);           //  3
    status_intercepted_sign_penalty(s);          //  4
    status_house_and_sign_rulers(s);             //  5
    status_distance_from_sun(s);                 //  6
    status_band_ruler_bonuses(s);                //  7
    goodness_from_dispositors_and_bands(s);      //  8
    goodness_lost_to_malefic_dispositors(s);     //  9
    status_second_degree_ruler_pass(s);          // 10
    status_fixed_stars_and_receptions(s);        // 11
    aspect_census(s);                            // 12
    supporting_and_afflicting_sums(s);           // 13
    receptions_falls_and_detriments(s);          // 14
    accidental_dignity_and_house_scores(s);      // 15
    life_scores_and_character_sentences(s);      // 16
    goodness_status_by_element(s);               // 17
    anareta_alcocoden_and_birth_lord(s);         // 18
    planet_table_and_almuten_points(s);          // 19
}
