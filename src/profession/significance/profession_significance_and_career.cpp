#include "core/session.h"
#include "profession/significance/action_lord_points.h"
#include "profession/significance/career_standing.h"
#include "profession/significance/lord_of_action_dispatch.h"
#include "profession/rules/profession_rules.h"
#include "profession/rules/profession_rules_male.h"
#include "profession/significance/profession_significance.h"

void profession_significance_and_career(Session& s) {
    // The significance stages run before every rule that reads the significance;
    // the qualities come after the first steps, so Neptune's step sees Venus's
    // moisture as the status engine left it.
    significance_first_steps(s);
    planet_qualities_table(s);
    significance_from_houses_and_rulers(s);
    significance_from_vedic_houses(s);
    significance_bonuses_and_doryphory(s);
    career_standing_mc_ruler(s);
    career_standing_lights(s);
    profession_rules_land_and_sciences(s);

    MoonAspectCloseness moon_aspect_closeness{};
    action_lord_points_first_pass(s, moon_aspect_closeness);
    profession_rules_muses_and_stage(s);
    profession_rules_crafts_and_dance(s);
    profession_rules_trade_law_and_leader(s);
    profession_rules_under_mercury(s);
    action_lord_points_moon(s, moon_aspect_closeness);
    action_lord_points_houses_and_fallback(s);
    profession_rules_loaders_and_sailor(s);
    action_lord_points_almuten(s);
    profession_rules_esoterics_and_programmer(s);

    // The lord-of-action points are final before the dispatch chooses the lord.
    lord_of_action_dispatch(s);
}
