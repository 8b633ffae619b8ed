// The rows of the readings of planets in houses, of the temperament and of the
// maturity texts, each held on both sides of every condition that chooses its
// reader.
#include <gtest/gtest.h>

#include "natal/readings/house_texts.h"
#include "natal/cosmogram/cosmogram.h"
#include "natal/row_conditions.h"
#include "natal/readings/temperament_texts.h"

namespace {

using namespace row_conditions;

using HouseRows = RowConditions;

// Fixes the house in advance. The Mercury routine takes a session and a house, while a Routine in
// the table is called with the session alone.
Routine mercury_in(int house) {
    // The house is captured by value because the lambda runs after this function has returned,
    // when a reference to the parameter would dangle.
    return [house](Session& s) { natal_mercury_in_house_texts(s, house); };
}

// Where a condition has two values, the first holds and the second fails, and their order shows
// the direction of the limit: aph(kMercury, 80.5, 80) holds on the higher side, aph(kJupiter,
// 59.5, 60) on the lower. A single value is just set to hold, as in the second Mars row, whose
// first conditions are already tried on both sides in the row before it. Rows that share a house
// and an id are alternative ways to one reader: for Mercury in house VI either ben(kMercury, 12.5)
// or the state "DOB" is enough.
TEST_F(HouseRows, PlanetsInHouses) {
    // The name is the one the row is listed under, which can differ from the routine called: the
    // Venus routine also reaches Mars and Jupiter. Mercury's house is an argument, but the
    // routines called with a session alone find it from longitudes. With equal houses from 0, Mars
    // at 165 is in house VI (150 to 180) and at 195 in house VII, where the row must not be
    // chosen. The Saturn row ends with a check of the session, because its result is a score of 9.
    const char* const mercury = "natal_mercury_in_house_texts";
    // Mars and Venus share their routine's name.
    const char* const mars = "natal_venus_in_house_texts";
    // clang-format off
    check({
        {mercury_in(3), mercury, 3, "1",
         {prof(kMercury, 0.6, 0.5), mutable_cross(0.5, 0), state(kMercury, "DOB", "POR"), aph(kJupiter, 55.5, 55),
          aph(kMercury, 80.5, 80), karm(kMercury, 4.5, 4), aph(kUranus, 45.5, 45)}},
        {mercury_in(3), mercury, 3, "2", {aph(kMercury, 70.5, 70), karm(kMercury, -2.5, -2), sup(kMercury, 7.5, 7)}},
        {mercury_in(3), mercury, 3, "3",
         {natal(&NatalState::life_score_poverty, "poverty", 0.5, 0), cusp_ruler(2, kSaturn, kSun),
          karm(kSaturn, -0.5, 0), aph(kJupiter, 59.5, 60), karm(kJupiter, 3.5, 4), karm(kMercury, 5, 3.5),
          state(kJupiter, "POR", "DOB")}},
        {mercury_in(4), mercury, 4, "1",
         {counter(category_counter_scientist, 7.5, 7), aph(kPluto, 40.5, 40), aph(kSaturn, 60.5, 60),
          aph(kMercury, 70.5, 70), aph(kUranus, 60.5, 60)}},
        {mercury_in(6), mercury, 6, "1", {ben(kMercury, 12.5, 12)}},
        {mercury_in(6), mercury, 6, "1", {state(kMercury, "DOB", "POR")}},
        {natal_venus_in_house_texts, mars, 6, "1",
         {equal_houses(0), lon(kMars, 165, 195), counter(category_counter_worker, 8.5, 8), fixed(0.5, 0),
          aph(kMars, 80.5, 80), state(kMars, "DOB", "POR"), aff(kMercury, 2.5, 3), aph(kVenus, 99.5, 99)}},
        {natal_venus_in_house_texts, mars, 6, "2",
         {equal_houses(0), lon(kMars, 165), counter(category_counter_worker, 8.5), fixed(0.5), aph(kMars, 80.5),
          state(kMars, "DOB"), aph(kVenus, 99.5), counter(category_counter_medicine, 9.5, 9), karm(kMars, 5.5, 5)}},
        {natal_venus_in_house_texts, "natal_jupiter_in_house_texts", 4, "1",
         {equal_houses(0), lon(kJupiter, 105, 125), alcocoden(kUranus, kSaturn),
          counter(category_counter_scientist, 6.5, 6), aff(kJupiter, 2.5, 3), aph(kSaturn, 55.5, 55),
          aph(kNorthNode, 9.5, 9), state(kJupiter, "DOB", "POR"), aph(kJupiter, 65.5, 65), cosm(kSaturn, 0.5, 0),
          aph(kUranus, 50.5, 50)}},
        {natal_saturn_in_house_texts, "natal_saturn_in_house_texts", 5, "1", {equal_houses(0), lon(kSaturn, 135, 165)},
         [](const Session& s) { return s.natal.life_score_children_troubles == 9; }},
    });
    // clang-format on
}

// The third column is 0 because this routine takes no house. A failing value in a follow-up row
// has to keep the shared gates open, or the row would fail for the wrong reason: in 7a Neptune's
// aphetic status fails at 80, still above the 60.5 that opens the gate. In the same way 9a uses
// fire 0.4, below the 0.5 at which row 9 fails. Row 7a stands twice because sex 1 and sex 2 reach
// it under different conditions.
TEST_F(HouseRows, Temperament) {
    const Routine r = natal_temperament_texts;
    const char* const t = "natal_temperament_texts";
    // Gates: fire and earth above water and air; the emotional type; air and
    // water above earth and fire; little fire.
    const std::vector<Cond> driving = {natal(&NatalState::harmonic_yang_total, "harmonic yang", 0.5),
                                       karm(kPluto, 4.5), aff(kPluto, 0.5), karm(kVenus, -2), karm(kMoon, -2),
                                       karm(kSaturn, -0.5), aph(kSaturn, 90.5)};
    // Takes the gates by value, so appending to them leaves the shared vector unchanged for the
    // next row. The additions come after the gates, which lets a row restate one with another
    // value: row 3 adds aph(kMoon, 1) behind the gate's aph(kMoon, 0.5).
    auto with = [](std::vector<Cond> given, std::initializer_list<Cond> more) {
        given.insert(given.end(), more);
        return given;
    };
    // The holding values of row 2, shared by rows 3 and 4. They have no failing side here because
    // row 2 itself tries it.
    const std::vector<Cond> emotional = {state(kMoon, "DOB"), aph(kVenus, 0.5), water(0.5), aph(kMoon, 0.5)};
    // The holding values of row 7, which the 7a and 7b rows build on. A limit changed in row 7 has
    // to be followed here too, or those rows no longer get past their gates.
    const std::vector<Cond> sympathetic = {air(0.5), sup(kNeptune, 6.5), sup(kVenus, 0.5), aph(kNeptune, 60.5),
                                           aph(kVenus, 0.5)};
    // clang-format off
    check({
        {r, t, 0, "1",
         {fire(0.5, 0), natal(&NatalState::harmonic_yang_total, "harmonic yang", 0.5, 0), karm(kPluto, -4.5, -4),
          aff(kPluto, 0.5, 0), karm(kSaturn, 0.5), karm(kVenus, 0, 0.5), karm(kMoon, 0, 0.5), aph(kSaturn, 90.5, 90)}},
        {r, t, 0, "1a", with(driving, {fire(0.5), aff(kPluto, 16.5, 16)})},
        {r, t, 0, "1b",
         with(driving, {fire(0.5), karm(kSun, -8.5, -8), karm(kSaturn, -0.5, 0), state(kSaturn, "POR", "DOB")})},
        {r, t, 0, "2", {state(kMoon, "DOB", "POR"), aph(kVenus, 0.5, 0), water(0.5, 0), aph(kMoon, 0.5, 0)}},
        {r, t, 0, "3",
         with(emotional, {aph(kMoon, 1), aph(kVenus, 2), aff(kMars, 9.5, 9), karm(kMoon, -5.5, -5), aph(kSaturn, 0, 1)})},
        {r, t, 0, "4", with(emotional, {aph(kMars, 80.5, 80)})},
        {r, t, 0, "5",
         {water(1.5, 2), karm(kMercury, -0.5), karm(kMoon, 0, 0.5), aph(kMercury, 0.5), aph(kMoon, 0, 0.5), aph(kVenus, 0, 0.5),
          karm(kVenus, 0, 0.5)}},
        {r, t, 0, "6",
         {aph(kMercury, 0.5), aph(kVenus, 0, 0.5), karm(kMercury, 0.5), karm(kVenus, 0, 0.5), aph(kMoon, 0, 0.5), fire(3.5, 4),
          karm(kMoon, 0, 0.5)}},
        {r, t, 0, "7",
         {air(0.5, 0), sup(kNeptune, 6.5, 6), sup(kVenus, 0.5, 0), aph(kNeptune, 60.5, 60), aph(kVenus, 0.5, 0)}},
        {r, t, 0, "7a",
         with(sympathetic,
              {sex(1, 0), prof(kSun, 1.5, 1.6), prof(kMars, 0.5, 1), prof(kSaturn, 0.5, 1), prof(kUranus, 0.5, 1),
               prof(kPluto, 0.5, 1), prof(kMoon, 0.5, 0), anareta(0, kNeptune), anareta(0, kMoon), aph(kNeptune, 80.5, 80),
               sup(kSaturn, 5.5, 5), sup(kNeptune, 8.5, 8), aph(kMoon, 90.5, 90), sup(kMoon, 6.5, 6), water(7.5, 7)})},
        {r, t, 0, "7a",
         with(sympathetic, {sex(2, 3), prof(kMoon, 0.5), aph(kNeptune, 80.5), sup(kSaturn, 5.5), sup(kNeptune, 8.5),
                            aph(kMoon, 90.5), sup(kMoon, 6.5), water(7.5)})},
        {r, t, 0, "7b",
         with(sympathetic, {aph(kPluto, 44.5, 45), aph(kUranus, 44.5, 45), sup(kSaturn, 3.5, 4), aph(kMoon, 0.5, 0)})},
        {r, t, 0, "8", {earth(0.5, 0), fixed(0.5, 0), aph(kSaturn, 75.5, 75), state(kSaturn, "DOB", "POR")}},
        {r, t, 0, "9", {fire(0, 0.5), karm(kPluto, 0.5, 1), aph(kSun, 54.5, 55), aph(kMars, 49.5, 50)}},
        {r, t, 0, "9a", {fire(0.4), sup(kSaturn, 3.5, 4), state(kMars, "DOB", "POR")}},
    });
    // clang-format on
}

// Row 3 repeats the conditions of row 2 with holding values alone and adds its own about the Moon
// and the age. The age has no ready-made condition, so it is given as two functions, one setting
// 15.5 years, which holds, and one setting 16, which fails.
TEST_F(HouseRows, Maturity) {
    const Routine r = natal_maturity_texts;
    const char* const t = "natal_maturity_texts";
    // clang-format off
    check({
        {r, t, 0, "1", {sup(kSaturn, 7.5, 7)}},
        {r, t, 0, "2",
         {aff(kNorthNode, 9.5, 9), aff(kSun, 0.5, 0), state(kSun, "POR", "DOB"), state(kJupiter, "POR", "DOB"),
          aff(kMars, 9.5, 9)}},
        {r, t, 0, "3",
         {aff(kNorthNode, 9.5), aff(kSun, 0.5), state(kSun, "POR"), state(kJupiter, "POR"), aff(kMars, 9.5),
          karm(kMoon, 3.5, 4), state(kMoon, "POR", "DOB"),
          other("age 15", [](Session& s) { s.forecast.person_age_years = 15.5; },
                [](Session& s) { s.forecast.person_age_years = 16; })}},
    });
    // clang-format on
}

}  // namespace
