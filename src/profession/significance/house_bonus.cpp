/*
 * Finds the house of a longitude with 5 degrees of tolerance around the cusps and, on the way,
 * adds bonuses to a planet's profession significance when house 2 or house 10 matches. The inputs
 * for the bonuses are first gathered from the session into one struct, so the search itself reads
 * only the chart state and that struct. The longitude picks the house, but the closeness tests use
 * the planet's own natal position. Bonuses accumulate, so repeating a call for the same planet
 * adds them again.
 */
#include "profession/significance/house_bonus.h"

#include <algorithm>
#include <cmath>

#include "astro/house_of_longitude.h"
#include "core/session.h"

namespace {

bool in_list(double x, const std::array<double, 6>& list) {
    return std::find(list.begin(), list.end(), x) != list.end();
}

// A chart point index that names a slot of a point array, or -1.
int point_slot(double p) {
    // The comparison is negated so that NaN fails it too. A fractional number such as 2.5 is
    // turned away rather than truncated onto slot 2.
    if (!(p >= 0 && p < static_cast<double>(PointArray{}.size())) || p != std::floor(p)) return -1;
    return static_cast<int>(p);
}

void house_2_bonus(const AstroState& st, double cusp_2, int p, const HouseBonusInputs& in, PointArray& sig) {
    const double pd = p;
    if (pd == in.profession_significator || pd == in.almuten_house_10 || pd == in.almuten_house_2 ||
        in_list(pd, in.house_2_significators)) {
        // Closeness to the cusp counts only for a point that passed the significator test, which
        // makes 0.6 for both together.
        sig[p] += 0.1;
        if (std::fabs(st.natal_positions[p] - cusp_2) < 1) sig[p] += 0.5;
    }
}

void house_10_bonus(const AstroState& st, double cusp_10, double cusp_11, int p, const HouseBonusInputs& in,
                    PointArray& sig) {
    // Paid before and apart from the career test, which governs only what follows.
    if (std::fabs(cusp_10 - st.natal_positions[p]) < 2) sig[p] += 0.3;

    const double pd = p;
    const bool career = in_list(in.exaltation_partner, in.house_2_significators) ||
                        in_list(in.domicile_partner, in.house_2_significators) ||
                        in_list(pd, in.house_2_significators) ||
                        in_list(in.career_ruler_21, in.house_10_significators) ||
                        in_list(in.career_ruler_22, in.house_10_significators) || pd == in.career_ruler_21 ||
                        pd == in.career_ruler_22 || in_list(in.career_ruler_20, in.house_2_significators);
    if (!career) return;

    if (p == 2) {  // the Moon
        // The Moon takes a flat amount and leaves, since the later tests compare a planet with the
        // Moon itself.
        sig[2] += in.person_sex == kFemale ? 1.0 : 0.9;
        return;
    }
    // A point other than the Moon can collect 0.3 + 0.7 + 0.5 + 0.1 = 1.6 in one call. A latitude
    // of exactly 0 in either body earns no 0.1.
    sig[p] += 0.7;
    const double moon = st.natal_positions[2];
    if (cusp_10 - 5 < moon && moon < cusp_11 + 5 && moon > st.natal_positions[p]) sig[p] += 0.5;
    const double lat_moon = st.natal_latitudes[2], lat_p = st.natal_latitudes[p];
    if ((lat_moon > 0 && lat_p > 0) || (lat_moon < 0 && lat_p < 0)) sig[p] += 0.1;
}

}  // namespace

int house_of_longitude_bonus_pass(const AstroState& st, double lambda, double p, const HouseBonusInputs& bonus,
                                  PointArray& profession_significance) {
    // Cusp h, with the slot past cusp 13 holding 0.
    auto c = [&](int h) { return h < static_cast<int>(st.natal_cusps.size()) ? st.natal_cusps[h] : 0.0; };
    const int slot = point_slot(p);

    // The house last matched; it stands when no wider match follows it and no house
    // spans 0 degrees Aries.
    int house = 0;
    bool found = false;
    for (int h = 1; h <= 12; ++h) {
        if (found) break;
        // Take cusps 2, 3 and 4 at 30, 60 and 90 and lambda 62. House 2 matches because 62 is
        // under 65 and pays its bonuses, then gives way because 62 is over 55, and house 3 is
        // returned. A p of 0 or less matches no house.
        if (!(c(h) - 5 < lambda && lambda < c(h + 1) + 5 && p > 0)) continue;
        house = h;
        found = true;
        if (slot > 0) {
            if (h == 2) house_2_bonus(st, c(2), slot, bonus, profession_significance);
            if (h == 10) house_10_bonus(st, c(10), c(11), slot, bonus, profession_significance);
        }
        // Within 5 degrees before the next cusp: the next house matches too and
        // takes the result; this house's bonuses stay added.
        if (c(h + 1) - 5 < lambda && lambda < c(h + 2) + 5) found = false;
    }
    if (found) return house;
    // A house running from 350 to 20 cannot pass the plain test, as nothing is both above 345 and
    // below 25, so it is picked here, without bonuses. If no house spans 0 Aries, the last match
    // stands, or 0 if there was none.
    const int spanning = house_spanning_aries(st.natal_cusps);
    return spanning != 0 ? spanning : house;
}

HouseBonusInputs house_bonus_inputs(const Session& s, double p) {
    const auto& n = s.natal;
    HouseBonusInputs in;
    in.person_sex = s.person_sex;
    in.profession_significator = s.profession.profession_significator;
    in.almuten_house_2 = n.house_almuten[2];
    in.almuten_house_10 = n.house_almuten[10];
    in.career_ruler_20 = n.career_ruler_slots[20];
    in.career_ruler_21 = n.career_ruler_slots[21];
    in.career_ruler_22 = n.career_ruler_slots[22];
    // For a p outside the table both partners keep the defaults of HouseBonusInputs.
    if (p >= 0 && p < static_cast<double>(n.exaltation_reception_partner.size())) {
        in.exaltation_partner = n.exaltation_reception_partner[static_cast<std::size_t>(p)];
        in.domicile_partner = n.domicile_reception_partner[static_cast<std::size_t>(p)];
    }
    for (std::size_t slot = 1; slot <= 6; ++slot) {
        // The session lists are read from slot 1, while the copies start at index 0.
        in.house_2_significators[slot - 1] = s.profession.house_significator_lists[2][slot];
        in.house_10_significators[slot - 1] = s.profession.house_significator_lists[10][slot];
    }
    return in;
}

double profession_bonus_house(Session& s, double longitude, double planet) {
    const int house =
        house_of_longitude_bonus_pass(s, longitude, planet, house_bonus_inputs(s, planet), s.profession_significance);
    // A result of 0 leaves the house stored earlier in place, and that one is returned.
    if (house != 0) s.house_search_result = house;
    return s.house_search_result;
}
