#include "natal/status/status_table.h"

#include <string>

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "common/text.h"
#include "core/session.h"
#include "natal/tables/almuten.h"
#include "natal/tables/dignity.h"
#include "natal/tables/point_table.h"
#include "natal/status/status_engine.h"
#include "natal/tables/triplicity_rulers.h"

namespace {

// The planet whose display name a ruler name is; an empty name is no planet's.
bool names_planet(const Session& s, const std::string& name, int p) {
    return !name.empty() && name == s.planet_names[p];
}

// The sect of the chart: a day birth when the Sun stands in houses VII to XII.
void read_place_and_sect(Session& s) {
    read_place_boxes(s);
    s.natal.day_birth_flag = is_day_birth(s);
}

void evaluate_point(Session& s, int p) {
    const int sign = sign_number(s.natal_positions[p]);
    tabulate_point_rulers(s, p, triplicity_ruler_by_sect(s, sign, p));
}

// A planet with none of the dignities of its place: not the domicile ruler of
// its sign (modern or classical), not exalted there, and neither triplicity, term
// nor face ruler of its place.
void peregrine_planets(Session& s) {
    NatalTablesState& t = s.natal;
    NatalStatusState& ns = s.natal;
    for (int p = 1; p <= 7; ++p) {
        const int sign = sign_number(s.natal_positions[p]);
        const bool ruler_or_exalted = sign >= 1 && sign <= 12 &&
                                      (t.modern_sign_ruler[sign] == p || t.classical_sign_ruler[sign] == p ||
                                       recorded_exaltation_ruler(s, sign) == p);
        if (!ruler_or_exalted && !names_planet(s, t.term_ruler_name[p], p) &&
            !names_planet(s, t.face_ruler_name[p], p) && !names_planet(s, t.triplicity_ruler_name[p], p)) {
            ns.peregrine_flags[p] = p;
            s.aphetic_status[p] -= 3;
            ns.essential_dignity_score[p] -= 5;
        }
        if (!(ns.peregrine_flags[p] == Var())) {
            const int flagged = static_cast<int>(ns.peregrine_flags[p].num());
            if (flagged >= 0 && flagged <= 20) text::append_apart(s.form.Text83.text, s.planet_names[flagged]);
        }
    }
}

void cusp_rows(Session& s) {
    NatalTablesState& t = s.natal;
    s.profession_significance[static_cast<int>(t.triplicity_ruler_by_point[2])] += 0.05;
    append_cusp_rows(s);
}

}  // namespace

void planet_table_and_almuten_points(Session& s) {
    read_place_and_sect(s);
    const bool timed = s.time_known();
    if (timed) evaluate_point(s, 0);
    for (int p = 1; p <= 7; ++p) evaluate_point(s, p);
    if (timed) evaluate_point(s, 18);
    cusp_triplicity_rulers(s);
    peregrine_planets(s);
    if (timed) cusp_rows(s);
    NatalTablesState& t = s.natal;
    for (int p = 0; p <= 18; ++p) t.sign_of_point[p] = sign_number(s.natal_positions[p]);
    almuten_of_chart_points(s);
}
