/*
 * Tests a man's chart for two trades, the loader and the sailor, and writes a line for each that
 * fits. Mercury's separations from Saturn and Neptune decide first whether anything is tested at
 * all. The loader rests on one conjunction of limits, the sailor on three tiers that must all
 * hold. Both leave their text in the session before emitting it, and the sailor also lowers a
 * counter.
 */
#include "profession/rules/profession_rules_male.h"

#include "astro/house_of_longitude.h"
#include "chart/points.h"
#include "chart/signs.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "report/rule_runner.h"

void profession_rules_loaders_and_sailor(Session& s) {
    const Reading r{s};
    auto& n = s.natal;
    const auto sep = [&](int i, int j) { return n.separation_matrix[point_pair_cell(i, j)]; };
    const double mercury_saturn = sep(kMercury, kSaturn), mercury_neptune = sep(kMercury, kNeptune);
    const bool gate = s.person_sex == kMale && ((0 < mercury_neptune && mercury_neptune < 5) ||
                                                (83 < mercury_saturn && mercury_saturn < 95) || mercury_saturn > 174 ||
                                                (0 < mercury_saturn && mercury_saturn < 8));
    if (!gate) return;
    const int sig = r.profession_significator();
    // There is no return after this block, so a loader's chart is still tested for the sailor.
    if (sig == kSaturn && r.prof(kVenus) < 1 && r.prof(kNeptune) < 1 && r.prof(kSun) < 1 && r.prof(kJupiter) < 1 &&
        s.profession.career_honour_score < 1 && r.aph(kNeptune) < 60 && r.cross_mutable() > r.cross_cardinal() &&
        r.cross_cardinal() < 4) {
        rules::record_rule(s, "profession_rules_loaders_and_sailor", "loader");
        // Must come before the call, since the emitter is handed nothing but the session.
        s.current_text = "Грузчик или перевозчик грузов, пастух, церковный сторож и т.д.";
        emit_profession_line(s);
    }
    // The sign of the fourth cusp: 310 / 30 is cut to 10, plus 1 gives 11, the value tier3 pairs
    // with the Moon.
    const int c4 = static_cast<int>(s.natal_cusps[4] / 30) + 1;
    const int u = house_of_longitude(s.natal_cusps, s.natal_positions[kUranus]);
    const double r9 = n.natal_cusp_classic_ruler[9];
    const bool tier1 = sig == kMoon || r.prof(kMoon) > 0.8 ||
                       (r.aph(kJupiter) > 99 && r.ess(r9) > 16 && r.alcocoden() == kMoon && r.aph(r9) > 68);
    const double mars_neptune = sep(kMars, kNeptune);
    const bool tier2 = (r.prof(kNeptune) > 1.5 && r.ben(r9) > 14 && r.aff(kMoon) > 17) ||
                       (r.anareta() != kMoon && r.aff(kMoon) > 9 && r.aph(kNeptune) > 65 && r.ben(kMoon) > 7) ||
                       mars_neptune < 5 || (55 < mars_neptune && mars_neptune < 64) ||
                       (115 < mars_neptune && mars_neptune < 124);
    const bool tier3 = (n.natal_cusp_ruler[10] == double{kMoon} && c4 == 11) ||
                       (c4 == 9 && r.karm(kNeptune) > 2.5 && n.sign_of_point[kMoon] == 3 && r.ben(kMoon) > 7) ||
                       (u == 4 && r.aph(kMars) > 68) || (n.sign_of_point[kSun] == 12 && r.ben(kMoon) > 17);
    if (tier1 && tier2 && tier3) {
        rules::record_rule(s, "profession_rules_loaders_and_sailor", "sailor");
        s.current_text = "Моряк.";
        emit_profession_line(s);
        // Only the sailor takes 1 off the astrologer counter.
        s.profession.category_counters[category_counter_astrologer] -= 1;
    }
}
