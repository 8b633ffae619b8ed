// The rows of the planets-in-signs readings, each held on both sides of every
// condition that chooses its reader: the person's sex, a planet's state word, a
// cusp ruler or verdict planet, a band of degrees, and the bounds beside them.
#include <gtest/gtest.h>

#include "natal/row_conditions.h"
#include "natal/sign_texts/planet_sign_texts.h"

namespace {

using namespace row_conditions;

using SignRows = RowConditions;

// The counter is a double because rows add fractions to it: Mars in sign 4 collects 0.2 from row 6
// and 0.1 from row 7. Its callers therefore compare it with a threshold, 0 or 0.25, and not with
// an exact sum, which binary rounding could miss.
double astrologer(const Session& s) { return s.profession.category_counters[category_counter_astrologer]; }

// An entry gives the routine, its table, a sign number, a row and the conditions that row needs.
// In a condition the first value holds and the second lies on the failing side, so their order
// shows the direction: aph(kMars, 60.5, 60) needs more than 60, while aph(kSaturn, 70, 75.5) in
// sign 5 needs a low value. The sign number must agree with lon(): 340 / 30 gives 11 whole signs,
// hence 12. A condition with one value is only held: karm(kMoon, -2.5) in sign 1 row 4 has no
// failing side, but row 3 tries -2 for the same bound.
TEST_F(SignRows, TheMoon) {
    // Capricorn has a routine of its own, so its entries use sign number 0 and set no longitude,
    // whereas the entries for the other signs place the Moon first. Capricorn row 9 covers ties:
    // Saturn stays at 10 while Jupiter, the Sun and Mars go from 9.5 to 10, so a planet that draws
    // level with Saturn is already on the failing side.
    const Routine moon = natal_moon_in_sign_texts, capricorn = natal_moon_in_capricorn_texts;
    // A routine held in a variable does not carry its source name, so the name travels beside it
    // as a string. The compiler does not compare the two; a renamed routine needs this text
    // changed by hand.
    const char* const table = "natal_moon_in_sign_texts";
    // Row numbers start again in this table: row "2" here and row "2" of sign 1 are different
    // readings. An entry that paired the Capricorn routine with the other name would point at the
    // wrong one.
    const char* const capricorn_table = "natal_moon_in_capricorn_texts";
    // clang-format off
    check({
        {moon, table, 1, "1", {lon(kMoon, 10), sex(1, 2), aph(kMoon, 65.5, 65), aph(kMars, 60.5, 60)}},
        {moon, table, 1, "2", {lon(kMoon, 10), aph(kMars, 70.5, 70)}},
        {moon, table, 1, "3", {lon(kMoon, 10), karm(kMoon, -2.5, -2), state(kVenus, "POR", "DOB"), aff(kMoon, 9.5, 9)}},
        {moon, table, 1, "4",
         {lon(kMoon, 10), karm(kMoon, -2.5), state(kVenus, "POR"), aff(kMoon, 9.5), aph(kMars, 75.5, 75)}},
        {moon, table, 1, "5",
         {lon(kMoon, 10), aph(kMars, 60.5, 60), sup(kMars, 8.5, 8), karm(kSaturn, 0.5, 0), aph(kMoon, 65.5, 65),
          karm(kSun, 0.5, 0)}},
        {moon, table, 1, "6",
         {lon(kMoon, 10), ess(kJupiter, 6.5, 6), aph(kMoon, 99.5, 99), aph(kSaturn, 75.5, 75), aph(kSun, 95.5, 95)}},
        {moon, table, 1, "7",
         {lon(kMoon, 10), aff(kUranus, 9.5, 9), aff(kMoon, 9.5, 9), karm(kMoon, -0.5, 0), karm(kMercury, -2.5, -2)}},
        {moon, table, 1, "8",
         {lon(kMoon, 10), aph(kMoon, 75.5, 75), aph(kUranus, 45.5, 45), aph(kSun, 90.5, 90), aff(kMoon, 12.5, 12)}},
        {moon, table, 4, "1", {lon(kMoon, 100), aff(kMoon, 9.5, 9)}},
        {moon, table, 4, "2",
         {lon(kMoon, 100), state(kJupiter, "POR", "DOB"), aph(kJupiter, 50.5, 50), aff(kSaturn, 5.5, 5),
          aff(kJupiter, 9.5, 9), aph(kLilith, 0.5, 0)}},
        {moon, table, 5, "1",
         {lon(kMoon, 130), aph(kMars, 50.5, 50), aph(kSun, 80.5, 80), fire(0.5, 0), aph(kSaturn, 70, 75.5),
          aph(kVenus, 75.5, 75), aph(kMercury, 80.5, 80), aph(kJupiter, 45.5, 45)}},
        {moon, table, 5, "2",
         {lon(kMoon, 130), aph(kMars, 50.5), aph(kSun, 80.5), fire(0.5), aph(kMercury, 80.5), aph(kJupiter, 45.5),
          aph(kVenus, 99.5, 99), aff(kMars, 9.5, 9), karm(kVenus, 0.5, 0)}},
        {moon, table, 12, "1", {lon(kMoon, 340), karm(kNeptune, 5.5, 5), karm(kVenus, 5.5, 5), aph(kMoon, 80.5, 80)}},
        {capricorn, capricorn_table, 0, "2",
         {karm(kLilith, 0.5, 0), karm(kSun, -0.5, 0), karm(kJupiter, -0.5, 0), state(kMoon, "POR", "DOB"),
          aff(kJupiter, 9.5, 9), aff(kMars, 9.5, 9), aff(kPluto, 8.5, 8)}},
        {capricorn, capricorn_table, 0, "3",
         {aff(kSaturn, 8.5, 8), karm(kMoon, -2.5, -2), aff(kMercury, 9.5, 9), karm(kMercury, -0.5, 0),
          aff(kMoon, 5.5, 5), aff(kMars, 5.5, 5)}},
        {capricorn, capricorn_table, 0, "4",
         {alcocoden(0, kSaturn), state(kMars, "POR", "DOB"), aff(kJupiter, 13.5, 13), aff(kSaturn, 16.5, 16),
          karm(kLilith, 9.5, 9), state(kMoon, "POR", "DOB"), aph(kPluto, 55.5, 55), aph(kSaturn, 80.5, 80),
          aph(kLilith, 0.5, 0)}},
        {capricorn, capricorn_table, 0, "5",
         {sex(1, 2), karm(kNeptune, -3.5, -3), state(kMoon, "POR", "DOB"), aph(kNeptune, 45.5, 45),
          aff(kVenus, 9.5, 9), aff(kNeptune, 18.5, 18), karm(kMoon, -3.5, -3)}},
        {capricorn, capricorn_table, 0, "6",
         {state(kVenus, "POR", "DOB"), state(kMoon, "POR", "DOB"), aff(kMoon, 13.5, 13), aph(kVenus, 54.5, 55),
          karm(kVenus, -0.5, 0)}},
        {capricorn, capricorn_table, 0, "7",
         {aff(kSaturn, 15.5, 15), state(kPluto, "POR", "DOB"), state(kMoon, "POR", "DOB"),
          state(kMercury, "POR", "DOB")}},
        {capricorn, capricorn_table, 0, "8",
         {alcocoden(0, kSaturn), alcocoden(0, kMoon), karm(kMoon, -5.5, -5), aff(kSaturn, 9.5, 9),
          state(kSun, "POR", "DOB"), state(kMoon, "POR", "DOB"), state(kMercury, "POR", "DOB")}},
        {capricorn, capricorn_table, 0, "9",
         {sex(2, 1), aph(kSaturn, 10), aph(kJupiter, 9.5, 10), aph(kSun, 9.5, 10), aph(kMars, 9.5, 10)}},
        {capricorn, capricorn_table, 0, "10",
         {karm(kPluto, -3.5, -3), mal(kMoon, 4.5, 4), mal(kSun, 11.5, 11), karm(kSaturn, 0.5, 1),
          mal(kSaturn, 11.5, 11), karm(kMoon, -6.5, -6), mal(kMars, 16.5, 16), aff(kPluto, 9.5, 9)}},
    });
    // clang-format on
}

// Two Venus entries for sign 7 row 1 differ only in cosm, once 7.5 against 7 and once -7.5 against
// -7, so a value beyond 7 in either direction must choose the row. Where the verdict is anareta(0,
// kVenus), 0 is the holding side: the row needs the verdict planet not to be Venus. In sign 2,
// fire goes from 4 to 5.5, which makes it equal to earth. Bounds need not be whole numbers; in
// sign 11, aff(kVenus, 1.6, 1.5) holds one at 1.5, so a step of 0.5 from a whole number would not
// fit there.
TEST_F(SignRows, MercuryAndVenus) {
    // The sign number follows the planet whose routine is called: Mercury at 160 is in sign 6 and
    // Venus at 190 in sign 7. An entry copied from one routine to the other needs the planet in
    // lon() changed too, or the tested planet stays unplaced.
    const Routine mercury = natal_mercury_in_sign_texts, venus = natal_venus_in_sign_texts;
    // Sign 9 row "1" is listed under this name and under the Venus one, so a row is identified by
    // table, sign and number together.
    const char* const m = "natal_mercury_in_sign_texts";
    // For sign 11 the entries go from row 13 to row 15, and row 14 shows only through the 0.1 it
    // adds. The counter values 1.95 and 1.8 in row 15 become 2.05 and 1.9 by the time that row
    // reads them, so the pair lies on both sides of 2. Changing what row 14 adds would mean
    // choosing this pair again.
    const char* const v = "natal_venus_in_sign_texts";
    // clang-format off
    check({
        {mercury, m, 6, "1", {lon(kMercury, 160), sup(kMercury, 0.5, 0), aph(kSaturn, 57.5, 57), aph(kMercury, 80.5, 80), earth(0.5, 0)}},
        {mercury, m, 9, "1",
         {lon(kMercury, 250), vedic(kMercury, "BL", "PAG"), state(kJupiter, "DOB", "POR"), aph(kSaturn, 80.5, 80),
          aph(kJupiter, 70.5, 70), aph(kNeptune, 60.5, 60), karm(kNeptune, 4.5, 4), karm(kJupiter, 3.5, 3)}},
        {venus, v, 2, "1",
         {lon(kVenus, 40), earth(5.5, 5), fire(4, 5.5), state(kSaturn, "DOB", "POR"), aph(kMoon, 70.5, 70),
          aph(kMercury, 85.5, 85), aph(kSaturn, 90.5, 90)}},
        {venus, v, 3, "1",
         {lon(kVenus, 70), sep(kMercury, kVenus, 7.5, 8), state(kVenus, "DOB", "POR")},
         [](const Session& s) { return s.profession.category_counters[category_counter_musician] == 1; }},
        {venus, v, 7, "1", {lon(kVenus, 190), aph(kVenus, 75.5, 75), aph(kMars, 50.5, 50), cosm(kVenus, 7.5, 7)}},
        {venus, v, 7, "1", {lon(kVenus, 190), aph(kVenus, 75.5), aph(kMars, 50.5), cosm(kVenus, -7.5, -7)}},
        {venus, v, 7, "2",
         {lon(kVenus, 190), ess(kVenus, 17.5, 17), anareta(0, kVenus), karm(kNeptune, -4.5, -4), karm(kVenus, 1.5, 1),
          aph(kVenus, 85.5, 85), aph(kSun, 90.5, 90)}},
        {venus, v, 7, "3",
         {lon(kVenus, 190), aph(kVenus, 75.5, 75), state(kMars, "DOB", "POR"), state(kSun, "DOB", "POR"),
          karm(kVenus, 1.5, 1)}},
        {venus, v, 7, "4", {lon(kVenus, 190), vedic(kMars, "BL", "PAG"), aph(kMoon, 0.5, 0), state(kMars, "DOB", "POR")}},
        {venus, v, 9, "1", {lon(kVenus, 250), aph(kVenus, 70.5, 70), aph(kPluto, 45.5, 45)}},
        {venus, v, 9, "2", {lon(kVenus, 250), aph(kJupiter, 80.5, 80), aph(kVenus, 80.5, 80)}},
        {venus, v, 9, "3",
         {lon(kVenus, 250), state(kVenus, "DOB", "POR"), aph(kNeptune, 45.5, 45), aph(kJupiter, 60.5, 60),
          aph(kMercury, 90.5, 90), ess(kVenus, 0.5, 1), ben(kVenus, 1.5, 2)}},
        {venus, v, 11, "1", {lon(kVenus, 310), aph(kVenus, 80.5, 80), aph(kMoon, 50.5, 50), karm(kVenus, 4.5, 4), sex(1, 2)}},
        {venus, v, 11, "2", {lon(kVenus, 310), ess(kVenus, 0.5, 0), aph(kVenus, 85.5, 85), aph(kUranus, 65.5, 65)}},
        {venus, v, 11, "3",
         {lon(kVenus, 310), aph(kUranus, 60.5, 60), aff(kVenus, 1.6, 1.5), state(kMoon, "POR", "DOB"),
          karm(kVenus, -0.5, 0), aph(kVenus, 90.5, 90)}},
        {venus, v, 11, "4",
         {lon(kVenus, 310), aff(kVenus, 1.6), state(kMoon, "POR"), karm(kVenus, -0.5), aph(kVenus, 90.5),
          aph(kUranus, 65.5, 65)}},
        {venus, v, 11, "5",
         {lon(kVenus, 310), aph(kUranus, 55.5, 55), state(kVenus, "DOB", "POR"), vedic(kVenus, "BL", "PAG")}},
        {venus, v, 11, "6", {lon(kVenus, 310), aph(kJupiter, 0.5, 0), aph(kUranus, 50.5, 50)}},
        {venus, v, 11, "7", {lon(kVenus, 310), aph(kVenus, 90.5, 90)}},
        {venus, v, 11, "8", {lon(kVenus, 310), aph(kUranus, 60.5, 60), sup(kMars, 5.5, 5)}},
        {venus, v, 11, "9", {lon(kVenus, 310), sup(kMercury, 4.6, 4.5), aph(kMercury, 0.5, 0)}},
        {venus, v, 11, "10", {lon(kVenus, 310), aph(kUranus, 65.5, 65), karm(kUranus, 2.6, 2.5)}},
        {venus, v, 11, "11", {lon(kVenus, 310), aff(kUranus, 7.5, 7), aff(kMoon, 9.5, 9), state(kVenus, "POR", "DOB")}},
        {venus, v, 11, "12",
         {lon(kVenus, 310), aph(kUranus, 55.5, 55),
          other("profession significator", [](Session& s) { s.profession.profession_significator = kSun; },
                [](Session& s) { s.profession.profession_significator = kMoon; })}},
        {venus, v, 11, "13", {lon(kVenus, 310), aph(kUranus, 55.5, 55)}},
        {venus, v, 11, "15",
         {lon(kVenus, 310), prof(kSun, 0.5, 1), prof(kMars, 0.5, 1), prof(kSaturn, 0.5, 1), prof(kPluto, 0.5, 1),
          anareta(0, kUranus), anareta(0, kVenus), anareta(0, kNeptune), karm(kUranus, 3.5, 3), ess(kVenus, -8.5, -8),
          // row 14 adds 0.1 first
          counter(category_counter_astrologer, 1.95, 1.8), aph(kUranus, 60.5, 60), sup(kVenus, 9.5, 9),
          ben(kVenus, 13.5, 13)}},
        {venus, v, 12, "1",
         {lon(kVenus, 350), natal(&NatalState::life_score_children, "children", 0.5, 0),
          natal(&NatalState::anareta_ancient, "ancient anareta", 0, kVenus),
          natal(&NatalState::supporting_total, "supporting total", 0.5, 0), vedic(kVenus, "BL", "PAG"),
          sup(kJupiter, 8.5, 8), state(kVenus, "DOB", "POR"), sup(kVenus, 8.5, 8), sup(kMoon, 7.5, 7),
          aph(kMars, 0.5, 0), karm(kVenus, 0.5, 0), aph(kVenus, 90.5, 90)}},
        {venus, v, 12, "2",
         {lon(kVenus, 350), counter(category_counter_intellectual, 0.5, 1), counter(category_counter_sport, 0.5, 1),
          counter(category_counter_creative, 1.5, 1), aph(kNeptune, 55.5, 55), aph(kVenus, 99.5, 99),
          karm(kVenus, 5.5, 5), karm(kNeptune, 4.5, 4)}},
    });
    // clang-format on
}

// Separation bands are open, and each end has its own entry because one pair of values can cross
// only one bound. For the trine, 112.5 against 112 tests the lower end and 127.5 against 128 the
// upper, which is 120 with 8 degrees on either side; the sextile runs likewise from 52 to 68. In
// sign 9 the band around 140 is only 1 degree wide each way, so its entries use 139.5 and 140.5.
// The conjunction has just an upper bound, with 7.5 inside and 8 outside.
TEST_F(SignRows, Mars) {
    // Some row numbers occur twice with different conditions, such as sign 9 rows 4 and 5 and sign
    // 10 row 4. Each list is a separate way to reach the same row, so neither entry replaces the
    // other and both are needed to cover it.
    const Routine mars = natal_mars_in_sign_texts;
    // Several Mars conditions are upper bounds, with the smaller value first: aph(kMars, 59.5, 60)
    // in sign 4 row 3 must stay below 60, and karm(kSaturn, 0.5, 1) in row 4 below 1. Swapping
    // such a pair to look like its neighbours would reverse the test.
    const char* const t = "natal_mars_in_sign_texts";
    // This suits rows that are the sole source of astrologer points in their setup, since the
    // count must still be 0 on the failing side. Sign 4 row 7 cannot use it: row 6 has already
    // added 0.2 there, so that entry asks for more than 0.25, which 0.2 misses and 0.3 passes.
    auto astrologer_points = [](const Session& s) { return astrologer(s) > 0; };
    // clang-format off
    check({
        {mars, t, 1, "1",
         {lon(kMars, 10), aph(kMars, 55.5, 55), aph(kPluto, 45.5, 45), aff(kMars, 7.5, 7), aff(kMercury, 0.5, 0)}},
        {mars, t, 4, "1",
         {lon(kMars, 100), prof(kVenus, 1.5, 1), aph(kVenus, 70.5, 70), mutable_cross(0.5, 0), fixed(4.6, 4.5),
          sex(1, 2), sup(kMars, 2.5, 2), aph(kPluto, 45.5, 45), state(kSaturn, "DOB", "POR"), cosm(kMars, -5.5, -5)}},
        {mars, t, 4, "2",
         {lon(kMars, 100), state(kMars, "DOB", "POR"), aph(kPluto, 45.5, 45), aff(kPluto, 3.5, 4),
          state(kSaturn, "DOB", "POR")}},
        {mars, t, 4, "3", {lon(kMars, 100), aph(kMars, 59.5, 60), aff(kMoon, 15.5, 15), karm(kMars, -6.5, -6)}},
        {mars, t, 4, "4",
         {lon(kMars, 100), alcocoden(0, kSaturn), karm(kSaturn, 0.5, 1), state(kVenus, "POR", "DOB"),
          state(kMars, "POR", "DOB"), aff(kMoon, 9.5, 9), aff(kMars, 8.5, 8)}},
        {mars, t, 4, "5", {lon(kMars, 100), aph(kMoon, 65.5, 65), aph(kSaturn, 75.5, 75)}},
        // Row 7 adds 0.1 to the 0.2 of row 6 for Mars strictly between 100 and 120.
        {mars, t, 4, "7", {lon(kMars, 100.5, 100)}, [](const Session& s) { return astrologer(s) > 0.25; }},
        {mars, t, 5, "1",
         {lon(kMars, 130), aph(kPluto, 65.5, 65), aph(kJupiter, 55.5, 55), state(kMars, "DOB", "POR"),
          sup(kPluto, 3.5, 3), sup(kMars, 5.5, 5)}},
        {mars, t, 6, "1",
         {lon(kMars, 160), aph(kMercury, 80.5, 80), aph(kMars, 55.5, 55), state(kSaturn, "DOB", "POR"),
          state(kMars, "DOB", "POR"), sup(kMars, 7.5, 7), sup(kSaturn, 5.5, 5), state(kMercury, "DOB", "POR")}},
        // Mars trine or sextile Uranus, each band without its ends.
        {mars, t, 8, "1", {lon(kMars, 220), sep(kMars, kUranus, 112.5, 112)}, astrologer_points},
        {mars, t, 8, "1", {lon(kMars, 220), sep(kMars, kUranus, 127.5, 128)}, astrologer_points},
        {mars, t, 8, "1", {lon(kMars, 220), sep(kMars, kUranus, 52.5, 52)}, astrologer_points},
        {mars, t, 8, "1", {lon(kMars, 220), sep(kMars, kUranus, 67.5, 68)}, astrologer_points},
        // Sagittarius: the trioctile, the square, the opposition and the conjunction.
        {mars, t, 9, "1", {lon(kMars, 250), sep(kMars, kUranus, 139.5, 139)}, astrologer_points},
        {mars, t, 9, "1", {lon(kMars, 250), sep(kMars, kUranus, 140.5, 141)}, astrologer_points},
        {mars, t, 9, "1", {lon(kMars, 250), sep(kMars, kUranus, 82.5, 82)}, astrologer_points},
        {mars, t, 9, "1", {lon(kMars, 250), sep(kMars, kUranus, 97.5, 98)}, astrologer_points},
        {mars, t, 9, "1", {lon(kMars, 250), sep(kMars, kUranus, 172.5, 172)}, astrologer_points},
        {mars, t, 9, "1", {lon(kMars, 250), sep(kMars, kUranus, 7.5, 8)}, astrologer_points},
        {mars, t, 9, "2", {lon(kMars, 250), sep(kMars, kUranus, 5, 30), aph(kUranus, 45.5, 45), karm(kUranus, -5.5, -5)}},
        {mars, t, 9, "3", {lon(kMars, 250), karm(kMars, 3.5, 3), aph(kMars, 75.5, 75)}},
        {mars, t, 9, "4",
         {lon(kMars, 250), cusp_ruler(9, kSaturn, kSun), karm(kSaturn, -5.5, -5), karm(kJupiter, 8.5, 8),
          aph(kJupiter, 55.5, 55)}},
        {mars, t, 9, "4", {lon(kMars, 250), yang(0.5, 0), ess(kMars, -0.5, 0), sup(kJupiter, 6.5, 6)}},
        {mars, t, 9, "5",
         {lon(kMars, 250), aph(kNeptune, 40.5, 40), aph(kUranus, 45.5, 45), fire(4.5, 4), alcocoden(kUranus, kSaturn),
          sup(kNeptune, 7.5, 7), aph(kJupiter, 55.5, 55)}},
        {mars, t, 9, "5",
         {lon(kMars, 250), sup(kSun, 0.5, 0), aph(kNeptune, 60.5, 60), karm(kUranus, 3.5, 3), aph(kChiron, 30.5, 30),
          karm(kJupiter, 0.5, 0), aph(kJupiter, 70.5, 70)}},
        {mars, t, 10, "1",
         {lon(kMars, 280), sex(1, 2),
          other("Mars aspects the MC's sign", [](Session& s) { s.natal.aspects_mc_sign[kMars] = 1; },
                [](Session& s) { s.natal.aspects_mc_sign[kMars] = 0; }),
          sup(kMars, 9.5, 9), state(kMercury, "DOB", "POR"), sup(kSaturn, 7.5, 7)}},
        {mars, t, 10, "2",
         {lon(kMars, 280), karm(kSaturn, -0.5, 0), cusp_ruler(7, kVenus, kMercury), state(kVenus, "POR", "DOB"),
          aph(kSaturn, 75.5, 75)}},
        {mars, t, 10, "3", {lon(kMars, 280), aph(kMars, 55.5, 55), aph(kSaturn, 80.5, 80), sup(kVenus, 9.5, 9)}},
        {mars, t, 10, "4", {lon(kMars, 280), aph(kMars, 55.5, 55), aph(kSaturn, 75.5, 75), sup(kPluto, 9.5, 9)}},
        {mars, t, 10, "4",
         {lon(kMars, 280), sup(kSaturn, 4.5, 4), state(kSaturn, "DOB", "POR"), aph(kPluto, 70.5, 70),
          karm(kPluto, 6.5, 6)}},
    });
    // clang-format on
}

// The degree bands lie inside one sign, so both sides of a bound keep the same sign number.
// Jupiter at 100 and at 110 is still in sign 4, and at 220 and 230 still in sign 8; what changes
// is only whether the row's band contains it. Both ends are excluded: 100.5 and 109.5 are in, 100
// and 110 are out.
TEST_F(SignRows, JupiterAndSaturn) {
    // In sign 4, Jupiter's rows 1 and 2 both need its aph above 55, but row 1 wants karm above 7
    // and row 2 wants it below -7, so the two cannot hold at once.
    const Routine jupiter = natal_jupiter_in_sign_texts, saturn = natal_saturn_in_sign_texts;
    // Rows of this table are checked in two ways: the band rows, sign 4 row 3 and sign 8 row 1,
    // end with a lambda that looks at a profession counter, and the others give conditions alone.
    const char* const j = "natal_jupiter_in_sign_texts";
    // Saturn's sign 8 row takes Venus the other way round from the Mercury and Venus lists: "PAG"
    // holds and "BL" fails, and sup(kVenus, 3.5, 4) is an upper bound.
    const char* const st = "natal_saturn_in_sign_texts";
    // Used for Jupiter in sign 4 row 3, once at each end of its band. At 100 or 110 the count has
    // to stay at 0, so another row giving astrologer points at those degrees would break the
    // check.
    auto astrologer_points = [](const Session& s) { return astrologer(s) > 0; };
    // Used for Jupiter in sign 8 row 1, where 220.5 and 229.5 must add points and 220 and 230 must
    // not. It asks only for a positive count, so the size of the addition can change without
    // touching the test.
    auto medicine_points = [](const Session& s) { return s.profession.category_counters[category_counter_medicine] > 0; };
    // clang-format off
    check({
        {jupiter, j, 4, "1",
         {lon(kJupiter, 100), karm(kSun, 5.5, 5), anareta(0, kJupiter), karm(kJupiter, 7.5, 7), aph(kJupiter, 55.5, 55),
          aph(kMoon, 90.5, 90), aph(kSun, 90.5, 90), state(kSun, "DOB", "POR"), sup(kJupiter, 5.5, 5)}},
        {jupiter, j, 4, "2",
         {lon(kJupiter, 100), aph(kJupiter, 55.5, 55), aph(kMoon, 85.5, 85), aff(kJupiter, 5.5, 5),
          karm(kJupiter, -7.5, -7)}},
        {jupiter, j, 4, "3", {lon(kJupiter, 100.5, 100)}, astrologer_points},
        {jupiter, j, 4, "3", {lon(kJupiter, 109.5, 110)}, astrologer_points},
        {jupiter, j, 5, "1",
         {lon(kJupiter, 130), aph(kJupiter, 45.5, 45), aff(kPluto, 5.5, 5), karm(kNeptune, -5.5, -5),
          aff(kMercury, 7.5, 7), karm(kLilith, -0.5, 0), aff(kJupiter, 9.5, 9), state(kNeptune, "POR", "DOB"),
          earth(4.5, 4)}},
        {jupiter, j, 8, "1", {lon(kJupiter, 220.5, 220)}, medicine_points},
        {jupiter, j, 8, "1", {lon(kJupiter, 229.5, 230)}, medicine_points},
        {saturn, st, 8, "1",
         {lon(kSaturn, 220), vedic(kVenus, "PAG", "BL"), aph(kMoon, 99.5, 99), aph(kSaturn, 75.5, 75),
          aff(kMoon, 9.5, 9), state(kVenus, "POR", "DOB"), sup(kVenus, 3.5, 4)}},
        {saturn, st, 10, "1", {lon(kSaturn, 280), aff(kJupiter, 9.5, 9), aff(kSun, 7.5, 7)}},
    });
    // clang-format on
}

}  // namespace
