// Karmic status of the four sensitive points of a chart: the mean north node
// (12), the south node (13), Selena (14) and Lilith (15), from the bodies that
// stand on them, from the weights of their elements and halves of the zodiac,
// and from the dominant element, cross and zone a cosmogram found.
//
// The natal chart and the transit chart of each day of the forecast by days go
// through the same rules in the same order; they differ only in the points a
// contact is worth and in the aphetic points a body loses on the south node or
// on Lilith.
#pragma once

#include "astro/astro_state.h"

struct CosmogramState;

// The totals a chart's rules compare: its element totals (after their empty
// values became 0.1) and its two pairs of halves.
struct LunarPointTotals {
    double fire = 0, earth = 0, air = 0, water = 0;
    double half_0_180 = 0, half_180_360 = 0;  // below 180, from 180
    double east = 0, west = 0;                // below 90 or from 270, from 90 below 270
};

// What a contact (a body within 3 degrees, the short way round) is worth.
struct LunarPointAmounts {
    double node_contact, selena_contact, lilith_contact;        // any body within 3 degrees
    double node_same_sign, selena_same_sign, lilith_same_sign;  // ... that also stands in the point's sign
    double aphetic_loss;                                        // of a body on the south node or on Lilith
};
// The Sun or the Moon adds 1 more to each of these.
inline constexpr LunarPointAmounts kNatalLunarPointAmounts{2, 3, 3, 2, 2, 1, 1};
inline constexpr LunarPointAmounts kTransitLunarPointAmounts{3, 3, 3, 2, 2, 1, 3};

// The rules on a chart: `status` is its karmic status array, `aphetic` the
// aphetic status its contacts lower, `positions` its longitudes; `codes` holds
// the dominant element, cross and zone codes the rules compare with.
void lunar_point_rules(PointArray& status, PointArray& aphetic, const PointArray& positions,
                       const LunarPointTotals& totals, const CosmogramState& codes, const LunarPointAmounts& amounts);
