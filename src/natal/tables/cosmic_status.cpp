/*
 * Sets the cosmic status of bodies 1..16 from a table by sign and body, then shifts it by the
 * signs of the Sun and the Moon. A separate pass weighs the bodies gathered in each sign and
 * passes a crowded sign on to the stellium rules. Neither pass calls the other.
 */
#include <algorithm>

#include "chart/signs.h"
#include "core/session.h"
#include "natal/cosmogram/cosmogram.h"
#include "natal/karmic/karmic_adjusters.h"
#include "natal/tables/sign_tables.h"

namespace {

// The sign of the Sun's and the Moon's rules: every range holds its lower bound
// and not its upper one, and Pisces takes every longitude from 330 up.
int luminary_sign(double longitude) { return std::min(sign_number(longitude), 12); }

// Cosmic status moves by the Sun's sign.
const SignMoves kSunSignMoves[] = {
    {{1}, {{{{kMars}, 7}, {{kPluto}, 5}, {{kVenus}, -7}, {{kChiron}, -6}}}},
    {{2, 7}, {{{{kVenus}, 7}, {{kChiron}, 6}, {{kMars}, -7}, {{kPluto}, -5}}}},
    {{3, 6}, {{{{kMercury, kProserpina}, 7}, {{kJupiter}, -7}, {{kNeptune}, -6}}}},
    {{4}, {{{{kMoon}, 7}, {{kSaturn}, -7}}}},
    {{5}, {{{{kSun}, 7}, {{kUranus}, -7}}}},
    {{9, 12}, {{{{kJupiter, kNeptune}, 7}, {{kMercury, kProserpina}, -7}}}},
    {{10}, {{{{kSaturn}, 7}, {{kMoon}, -7}}}},
    {{11}, {{{{kUranus}, 7}, {{kSun}, -7}}}},
};

// Cosmic status moves by the Moon's sign, applied after the Sun's.
const SignMoves kMoonSignMoves[] = {
    {{1, 8}, {{{{kMars, kPluto}, 7}, {{kVenus}, -7}, {{kChiron}, -6}}}},
    {{2}, {{{{kVenus}, 7}, {{kProserpina}, 6}, {{kMars, kPluto}, -7}}}},
    {{3}, {{{{kMercury}, 7}, {{kJupiter}, -7}, {{kNeptune}, -6}}}},
    {{4}, {{{{kSun}, 7}, {{kJupiter}, -7}}}},
    {{5}, {{{{kSun}, 7}, {{kUranus}, -7}}}},
    {{6}, {{{{kMercury, kProserpina}, 7}, {{kJupiter, kNeptune}, -7}}}},
    {{7}, {{{{kVenus}, 7}, {{kMars, kPluto}, -7}}}},
    {{9, 12}, {{{{kJupiter, kNeptune}, 7}, {{kMercury, kProserpina}, -7}}}},
    {{10}, {{{{kSaturn}, 7}, {{kUranus}, 6}, {{kMoon}, -7}}}},
    {{11}, {{{{kUranus}, 7}, {{kSaturn}, 6}, {{kSun}, -7}}}},
};

}  // namespace

bool read_cosmic_status_table(Session& s) {
    return read_data_table(s, "datkos.txt", s.natal.cosmic_status_table);
}

bool cosmic_status_from_table(Session& s) {
    // A failed read leaves before any cosmic status is touched.
    if (!read_cosmic_status_table(s)) return false;
    // Plain assignment drops earlier values, so the luminary moves have to come after this loop.
    for (int k = 1; k <= 16; ++k)
        s.cosmic_status[k] = s.natal.cosmic_status_table[sign_number(s.natal_positions[k])][k];
    apply_sign_moves(s.cosmic_status, kSunSignMoves, luminary_sign(s.natal_positions[kSun]));
    apply_sign_moves(s.cosmic_status, kMoonSignMoves, luminary_sign(s.natal_positions[kMoon]));
    return true;
}

void stellium_weights(Session& s) {
    auto& weight = s.natal.stellium_weight_by_sign;
    for (int k = 1; k <= 16; ++k) {
        const int sign = sign_number(s.natal_positions[k]);
        weight[sign] += k <= 10 ? 1 : 0.5;
        // The equality test fires once per sign, as the weight reaches 3, provided the weights
        // start at 0. Bodies 1..10 come first in whole steps and the rest add halves, so 3 is
        // never jumped over: two of each give 1, 2, 2.5, 3. With halves first, 2.5 could step to
        // 3.5 and miss it.
        if (weight[sign] == 3 && s.natal.stellium_text_done.num() != 1) natal_stellium_ruler_points(s, sign);
    }
}
