// The karmic status adjusters: for each finding of a cosmogram (a dominant
// element, cross or zone, the principle of the elements, an emphasised half or
// pair of quadrants, a stellium) a fixed set of increments to a karmic status
// array, some with a rule for the two lunar nodes, and for the natal chart
// personality sentences.
//
// The natal members move karmic_status by natal_positions and are called by the
// natal cosmogram; the solar members (forecast/statistics/solar_cosmogram.h) move
// solar_karmic_status by solar_positions. Where the two apply the same
// increments they share the tables below. The callers decide which finding
// holds; a member never tests the finding itself. A member called twice applies
// its increments twice.
#pragma once

#include <array>
#include <span>

#include "astro/astro_state.h"
#include "chart/points.h"

struct Session;

// One step of a status move: every body of the group moves by the amount.
struct StatusIncrement {
    PointSet bodies;
    double amount;
};
using StatusIncrements = std::span<const StatusIncrement>;

namespace karmic {

// The increments of each finding, natal and solar alike unless named otherwise.
inline constexpr StatusIncrement kYangElements[] = {{kFireBodies, 1}, {kYinBodies, -1}, {{kPluto}, -0.5}};
inline constexpr StatusIncrement kSolarYangElements[] = {{kFireBodies, 1}, {{kMoon, kVenus, kNeptune}, -1}};
inline constexpr StatusIncrement kYinElements[] = {
    {kYinBodies, 1}, {{kPluto}, 0.5}, {kFireBodies, -1}, {kAirBodies, -1}};
inline constexpr StatusIncrement kFire[] = {{kFireBodies, 2}, {{kMoon, kNeptune}, -2}, {{kPluto}, -1}};
inline constexpr StatusIncrement kWater[] = {{{kMoon, kNeptune}, 2}, {{kPluto}, 1}, {kFireBodies, -2}};
inline constexpr StatusIncrement kAir[] = {{kAirBodies, 2}, {kEarthBodies, -2}};
inline constexpr StatusIncrement kEarth[] = {{kEarthBodies, 2}, {kAirBodies, -2}};
inline constexpr StatusIncrement kCardinalCross[] = {{kFireBodies, 2}};
inline constexpr StatusIncrement kFixedCross[] = {{kYinBodies, 2}, {{kPluto}, 1}};
inline constexpr StatusIncrement kMutableCross[] = {{kAirBodies, 2}};
inline constexpr StatusIncrement kMinusFirePlanets[] = {{kFireBodies, -1}};
inline constexpr StatusIncrement kMinusYinPlanets[] = {{kYinBodies, -1}};
inline constexpr StatusIncrement kMinusAirPlanets[] = {{kAirBodies, -1}};
inline constexpr StatusIncrement kZoneOne[] = {{kFireBodies, 1}};
inline constexpr StatusIncrement kZoneTwo[] = {{kYinBodies, 1}, {{kPluto}, 0.5}};
inline constexpr StatusIncrement kSouthNorthYang[] = {{kFireBodies + kAirBodies, 0.5}, {kYinBodies, -0.5}};
inline constexpr StatusIncrement kEastWest[] = {
    {kFireBodies, -1}, {kAirBodies, -0.5}, {{kMoon, kVenus, kNeptune}, 1}, {{kSaturn, kPluto, kProserpina}, 0.5}};
inline constexpr StatusIncrement kSolarEastWest[] = {{kFireBodies + kAirBodies, -0.5}, {kYinBodies + PointSet{kPluto}, 0.5}};
// Uranus and Proserpina move in two steps of 0.5 each.
inline constexpr StatusIncrement kOddQuadrants[] = {
    {kFireBodies, 0.5}, {kAirBodies, 0.5}, {{kUranus}, 0.5}, {{kMoon, kVenus, kSaturn, kProserpina}, -0.5}};
inline constexpr StatusIncrement kEvenQuadrants[] = {
    {{kMoon, kVenus, kSaturn, kPluto, kProserpina}, 0.5},
    {{kProserpina}, 0.5},
    {{kSun, kMercury, kMars, kJupiter, kUranus}, -0.5}};

// Moves the cosmograms make themselves: the weakest elements, the halves below
// and from 180 degrees (natal and solar), the air planets raised by a balance of
// those halves or by the zone from 240 degrees.
inline constexpr StatusIncrement kWeakestFire[] = {{kFireBodies, -2}};
inline constexpr StatusIncrement kWeakestWater[] = {{{kMoon, kNeptune}, -2}, {{kPluto}, -1}};
inline constexpr StatusIncrement kSolarWeakestWater[] = {{kWaterBodies, -2}};
inline constexpr StatusIncrement kWeakestAir[] = {{kAirBodies, -2}};
inline constexpr StatusIncrement kWeakestEarth[] = {{kEarthBodies, -2}};
inline constexpr StatusIncrement kSouthNorthYin[] = {
    {{kMoon, kSaturn, kNeptune}, 1}, {{kProserpina}, 0.5}, {kFireBodies + PointSet{kMercury}, -0.5}};
inline constexpr StatusIncrement kSolarSouthNorthYin[] = {
    {{kMoon, kNeptune}, 1}, {{kSaturn, kProserpina}, 0.5}, {kFireBodies + PointSet{kMercury}, -0.5}};
inline constexpr StatusIncrement kPlusAirPlanets[] = {{kAirBodies, 1}};

}  // namespace karmic

// Applies a list of increments to a status array.
void apply_status_increments(PointArray& status, StatusIncrements steps);

// Moves every body 1..12 whose principle class (classes, by body: 1 yang, 2 yin,
// 3 balanced) is the principle by the amount.
void move_principle_class(PointArray& status, const std::array<double, 21>& classes, int principle, double amount);

// A row of a table of moves by sign: the signs it holds for, and its moves.
struct SignMoves {
    PointSet signs;
    std::array<StatusIncrement, 4> moves;
};
// Applies the moves of the first row that holds for the sign.
void apply_sign_moves(PointArray& status, std::span<const SignMoves> table, int sign);
// Node rule by sign: each node (12, 13) whose sign in `positions` is one of the
// signs gains 1.
void karmic_nodes_by_sign(PointArray& status, const PointArray& positions, const PointSet& signs);
// Node rule by band: each node whose longitude lies strictly between the bounds
// gains 1.
void karmic_nodes_in_band(PointArray& status, const PointArray& positions, double above, double below);
// Element bonus: the body gains 1 when the element of its sign in `positions` is
// the element (element_code).
void karmic_element_bonus(PointArray& status, const PointArray& positions, int body, int element);

// --- Natal members: karmic_status by natal_positions, with their sentences --------
void natal_karmic_yang_elements(Session& s);
void natal_karmic_yin_elements(Session& s);
void natal_karmic_fire(Session& s);
void natal_karmic_water(Session& s);
void natal_karmic_air(Session& s);
void natal_karmic_earth(Session& s);
void natal_karmic_cardinal_cross(Session& s);
void natal_karmic_fixed_cross(Session& s);
void natal_karmic_mutable_cross(Session& s);
void natal_karmic_minus_fire_planets(Session& s);
void natal_karmic_minus_yin_planets(Session& s);
void natal_karmic_minus_air_planets(Session& s);
void natal_karmic_zone_one(Session& s);
void natal_karmic_nodes_below_120(Session& s);
void natal_karmic_zone_two(Session& s);
void natal_karmic_nodes_120_240(Session& s);
void natal_karmic_nodes_above_240(Session& s);
void natal_karmic_south_north_yang(Session& s);
void natal_south_north_yin_texts(Session& s);
void natal_own_path_text(Session& s);
void natal_karmic_east_west(Session& s);
void natal_karmic_odd_quadrants(Session& s);
void natal_karmic_even_quadrants(Session& s);
void natal_karmic_element_bonus(Session& s, int body, int element);
// The stellium of three in `sign`: cosmic status moves between the rulers of the
// sign and of the opposite sign, stellium_text_done set, sentences S1 and S2.
void natal_stellium_ruler_points(Session& s, int sign);
