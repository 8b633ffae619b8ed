/*
 * Builds a slot list of planets for each house, where 0 marks an empty slot. The steps run in a
 * fixed order because each takes the slots the former ones left: cusp rulers, planets in their own
 * signs, planets by house, then rulers of further signs. Slots from 2 up are not cleared first, so
 * the lists must be empty on entry. Nothing checks for duplicates, and a planet can stand in one
 * list several times.
 */
#include "profession/house_formulas/house_significators.h"

#include <cstddef>

#include "chart/signs.h"
#include "core/session.h"
#include "natal/tables/point_table.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The own signs of the planets 1..10: the first (by the retrograde flag for Mars
// and the planets beyond it) and, for Mercury and Venus, a second one.
struct OwnSigns {
    int first[11]{};
    // 0 means no second sign; the reader must test for it before comparing.
    int second[11]{};
};

OwnSigns own_sign_table(const Session& s) {
    const auto retro = [&](int p) { return s.natal.retrograde_flags[at(p)]; };
    OwnSigns t;
    t.first[1] = 5;
    t.first[2] = 4;
    t.first[3] = 3;
    t.second[3] = 6;
    t.first[4] = 7;
    t.second[4] = 2;
    // From Mars on only one sign counts at a time: Mars owns sign 8 when direct and sign 1 when
    // retrograde.
    t.first[5] = retro(5) ? 1 : 8;
    t.first[6] = retro(6) ? 12 : 9;
    t.first[7] = retro(7) ? 11 : 10;
    t.first[8] = retro(8) ? 10 : 11;
    t.first[9] = retro(9) ? 9 : 12;
    t.first[10] = retro(10) ? 8 : 1;
    return t;
}

void planets_in_own_signs(Session& s) {
    auto& lists = s.profession.house_significator_lists;
    const OwnSigns own = own_sign_table(s);
    for (int k = 1; k <= 10; ++k) {
        const int house = static_cast<int>(natal_house_of(s, s.natal_positions[at(k)]));
        const double sign = s.natal.sign_of_point[at(k)];
        if (!(sign == own.first[k] || (own.second[k] != 0 && sign == own.second[k]))) continue;
        if (house < 1 || house > 12) continue;
        auto& list = lists[at(house)];
        switch (house) {
            case 1:
                // The first planet found in house 1 takes both slots 2 and 3, so a later one finds
                // no room.
                if (list[2] == 0) list[2] = k;
                if (list[3] == 0) list[3] = k;
                break;
            case 2:
                if (list[2] == 0) {
                    list[2] = k;
                    s.profession_significance[at(k)] += 0.01;
                } else {
                    list[3] = k;
                    s.profession_significance[at(k)] += 0.05;
                }
                break;
            case 6:
            case 7:
                // Houses 6 and 7 keep the first two planets and drop the rest, whereas the default
                // case overwrites slot 3, leaving the planet with the highest index there.
                if (list[2] == 0)
                    list[2] = k;
                else if (list[3] == 0)
                    list[3] = k;
                break;
            default:
                if (list[2] == 0)
                    list[2] = k;
                else
                    list[3] = k;
        }
    }
}

// The last slot step 5 searches in each house.
constexpr int kByHouseLastSlot[13] = {0, 7, 6, 6, 6, 7, 6, 6, 6, 6, 7, 6, 6};

void planets_by_house(Session& s) {
    auto& lists = s.profession.house_significator_lists;
    for (int k = 1; k <= 10; ++k) {
        const int house = static_cast<int>(natal_house_of(s, s.natal_positions[at(k)]));
        if (house < 1 || house > 12) continue;
        auto& list = lists[at(house)];
        // The limit stays below kHouseListLastSlot in each house, so at least one slot remains for
        // the sign rulers. A planet already placed by its own sign is entered again.
        for (int slot = 2; slot <= kByHouseLastSlot[house]; ++slot) {
            if (list[at(slot)] != 0) continue;
            list[at(slot)] = k;
            if (house == 2 && slot <= 5) s.profession_significance[at(k)] += 0.05;
            if (house == 10 && slot <= 3) s.profession_significance[at(k)] += 0.1;
            break;
        }
    }
}

void rulers_of_further_signs(Session& s) {
    // Cusp 13 repeats cusp 1; position 14 holds nothing and reads 0 (Aries).
    const auto cusp_sign = [&](int position) {
        return position <= 13 ? sign_number(s.natal_cusps[at(position)]) : 1;
    };
    const auto& ruler = s.natal.modern_sign_ruler;
    for (int h = 1; h <= 12; ++h) {
        const int a = cusp_sign(h), b = cusp_sign(h + 1), s3 = cusp_sign(h + 2);
        const int c = a + 1, d = a + 2;
        // With cusps in signs 3 and 5, entry 4 is added here and entry 5 below, provided the cusp
        // after next lies beyond sign 3. As a is less than b, the index cannot pass 12.
        if (a < b) house_list_add_sign_ruler(s, h, ruler[at(c)]);
        if (c < 13) {
            // For house 12 the third sign reads 1, so this test cannot hold there.
            if (d <= b && a < s3)
                house_list_add_sign_ruler(s, h, ruler[at(d)]);
            else if (d == 13 && b != a) {
                if (b == 2) house_list_add_sign_ruler(s, h, 4);
                if (b == 3) house_list_add_sign_ruler(s, h, 3);
            }
        }
    }
}

}  // namespace

void flag_points_aspecting_mc_sign(Session& s) {
    const int mc_sign = sign_number(s.natal_cusps[10]);
    // Whole signs are compared, so the degrees within a sign make no difference.
    for (int p = 1; p <= 16; ++p) {
        const int d = sign_distance(mc_sign, sign_number(s.natal_positions[at(p)]));
        if (d == 2 || d == 3 || d == 4 || d == 6) s.natal.aspects_mc_sign[at(p)] = 1;
    }
}

void house_list_add_sign_ruler(Session& s, int house, double planet) {
    auto& list = s.profession.house_significator_lists[at(house)];
    // Starts at 2 because slot 1 belongs to the cusp ruler; house must be 1 to 12, as it is used
    // as an index unchecked.
    for (int slot = 2; slot <= kHouseListLastSlot[house]; ++slot) {
        if (list[at(slot)] == 0) {
            list[at(slot)] = planet;
            return;
        }
    }
}

void fill_house_significator_lists(Session& s) {
    auto& lists = s.profession.house_significator_lists;
    for (int h = 1; h <= 12; ++h) lists[at(h)][1] = s.natal.natal_cusp_ruler[at(h)];
    const double second_ruler = lists[2][1];
    // The ruler is used as an index, so a value outside the array is skipped.
    if (second_ruler >= 0 && second_ruler < static_cast<double>(s.profession_significance.size()))
        s.profession_significance[static_cast<std::size_t>(second_ruler)] += 0.1;
    planets_in_own_signs(s);
    planets_by_house(s);
    rulers_of_further_signs(s);
}
