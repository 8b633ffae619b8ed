/*
 * Adjusts statuses, scores and house data that the larger stages of the natal run leave in the
 * session. Several steps add to or multiply the stored values, so each of those may run only once
 * per calculation.
 */
#include "natal/report/report_stages.h"

#include <string>

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "core/session.h"
#include "natal/tables/dignity.h"
#include "natal/tables/point_table.h"
#include "natal/tables/sign_tables.h"

bool is_full_reading(const Session& s) {
    return s.time_known() && s.birth_time_accuracy() != kBirthTimeToHours;
}

bool karmic_base_step(Session& s) {
    if (!read_data_table(s, "ekz.txt")) return false;
    for (int i = 1; i <= 16; ++i)
        s.karmic_status[i] += s.natal.aphetic_karmic_sign_table[sign_of(s.natal_positions[i])][i];
    return true;
}

void dispositor_houses_step(Session& s) {
    if (!s.time_known()) return;
    natal_cusp_rulers(s);
    for (int i = 1; i <= 12; ++i) {
        // The ruler's number serves as an index into the positions, and the house found is stored
        // under the body i, not under its ruler.
        const auto d = static_cast<std::size_t>(s.natal.modern_sign_ruler[sign_of(s.natal_positions[i])]);
        s.natal.natal_planet_house[i] = natal_house_of(s, s.natal_positions[d]);
    }
}

// Scales what is stored so far: 50 becomes 65, and points added later, such as the Moon's 9, are
// not scaled.
void untimed_aphetic_step(Session& s) {
    if (s.birth_time_unknown != kBirthTimeUnknown) return;
    for (int i = 1; i <= 16; ++i) s.aphetic_status[i] *= 1.3;
}

void moon_phase_and_house_lords_step(Session& s) {
    auto& t = s.natal;
    if (t.lunar_day.num() < 16) {
        s.aphetic_status[2] += 9;
        t.accidental_dignity_score[2] += 2;
    } else {
        s.aphetic_status[2] -= 3;
        t.accidental_dignity_score[2] -= 2;
    }
    // The aspect counts and dignity scores are plain numbers that start at 0, so
    // none is left empty for the stages that follow.
    for (int h = 1; h <= 12; ++h) {
        const auto lord = static_cast<std::size_t>(t.vedic_house_lord[h]);
        // A lord number beyond the status table reads as an empty status and so costs one point,
        // like other codes that are not "BL".
        const std::string& status = lord < s.vedic_status_code.size() ? s.vedic_status_code[lord] : std::string();
        if (status == "BL") {
            t.house_lord_condition_score[h] += 1;
        } else {
            t.house_lord_condition_score[h] -= 1;
            if (status == "PAG-") t.house_lord_condition_score[h] -= 1;
        }
    }
}

void ancient_anareta_step(Session& s) {
    auto& t = s.natal;
    const double c = s.natal_cusps[8];
    // The lowest index that fits wins. With the cusp at 100, a body at 96 passes and one at 94
    // needs house 8; one at 120 passes unless it stands in house 10.
    for (int i = 1; i <= 7; ++i) {
        const double p = s.natal_positions[i];
        const double h = natal_house_of(s, p);
        // Plain comparisons of longitudes, as the old rule reads them.
        if (h == 8 || (c - 5 < p && p < c) || (c < p && p < c + 25 && h != 10)) {
            t.anareta_ancient = i;
            return;
        }
    }
    if (t.anareta_ancient == Var("")) {
        if (t.natal_cusp_classic_ruler[8] != 0)
            t.anareta_ancient = t.natal_cusp_classic_ruler[8];
        else
            t.anareta_ancient = t.anareta_planet;
    }
}
