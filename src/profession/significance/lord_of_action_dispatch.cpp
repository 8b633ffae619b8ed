#include "profession/significance/lord_of_action_dispatch.h"

#include "chart/points.h"
#include "core/session.h"
#include "profession/significance/action_lord_mars_professions.h"
#include "profession/significance/action_lord_mercury_professions.h"
#include "profession/significance/action_lord_venus_professions.h"
#include "profession/significance/profession_significator.h"
#include "profession/by_planet/professions_by_strong_planet.h"

void lord_of_action_dispatch(Session& s) {
    profession_significator_and_chains(s);
    auto& pr = s.profession;
    if (pr.profession_significator == double{kMoon} || pr.profession_significator == double{kNeptune}) pr.profession_rule_counter += 1;
    // Each planet with points opens its own list, whichever of them is the lord.
    if (pr.action_lord_score[kMercury] > 0) action_lord_mercury_professions(s);
    if (pr.action_lord_score[kVenus] > 0) action_lord_venus_professions(s);
    if (pr.action_lord_score[kMars] > 0) action_lord_mars_professions(s);
    // The professions of the strong planets close this stage.
    professions_by_strong_planet(s);
}
