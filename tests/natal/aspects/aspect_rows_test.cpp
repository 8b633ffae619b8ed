// The rows of the aspect readings and of the bodies on the Ascendant, each held on
// both sides of every condition that chooses its reader. Every body stands at 0
// degrees unless a case moves it, so that the pair under test is in its aspect.
#include <gtest/gtest.h>

#include "natal/aspects/ascendant_conjunction_texts.h"
#include "natal/aspects/aspect_passes.h"
#include "natal/aspects/aspect_texts.h"
#include "natal/row_conditions.h"

namespace {

using namespace row_conditions;

using AspectRows = RowConditions;

// A condition is a pair of settings: the first lets the row's text be read, the second must stop
// it. The stored flag is the inverse of the name, so 0 comes first. The Moon covers about 13
// degrees a day, more than the orb of 8 or 10 degrees it has here, so without a time of birth the
// date alone cannot settle its aspects.
Cond birth_time_known() {
    return other(
        "birth time known", [](Session& s) { s.birth_time_unknown = 0; },
        [](Session& s) { s.birth_time_unknown = 1; });
}

// Two values in a condition are the side that holds and the side that breaks it; a single value is
// set-up with no breaking side. The breaking value mostly sits on the threshold itself, which pins
// a strict comparison: aph(kMars, 80.5, 80) demands more than 80, and aff(kPluto, 4.5, 5) less
// than 5. Where the threshold belongs to the range, it stands first instead, as in lon(kJupiter,
// 7, 7.01). Swapping the two values therefore turns the meaning of a row around.
TEST_F(AspectRows, Conjunctions) {
    // A routine reads more pairs than its name tells: the second also takes Mars with Uranus and
    // Jupiter with Uranus, the third Venus with Saturn. A pair and number may come back in several
    // rows, as the Sun with Neptune "1" does three times, each time with another set of conditions
    // that leads to it. Such rows are alternatives, so a changed threshold has to be looked for in
    // all of them.
    const Routine sun_moon = natal_sun_moon_conjunction_texts, mars_jupiter = natal_mars_jupiter_conjunction_texts,
                  mercury_venus = natal_mercury_venus_conjunction_texts;
    // In the row for the Moon ahead of the Sun, 5 and 355 are both 5 degrees from the Sun at 0.
    // The distance is the same on the two sides, so the row turns on direction alone. In the rows
    // for the widened orb Neptune stands at 9, outside 8 but inside 10: with the Moon at 70.5 the
    // pair is strong and is read, at 70 the orb falls back to 8 and it is not. The karmic pair
    // -6.5 and 6.5 shows that the sign does not matter.
    const char* const sm = "natal_sun_moon_conjunction_texts";
    // The rows that pass Uranus over list the weaker value first, because there the text is read
    // when one part of the strength is lacking. With Mars at 40.5 and -5.5, Uranus at 6 is still
    // read and at 6.5 is not. The next two rows do the same for the two values of Mars. The row
    // with Neptune keeps all these strengths and is still read, so the exception does not spread
    // to Neptune.
    const char* const mj = "natal_mars_jupiter_conjunction_texts";
    // Venus stands at 8.5 in the orb rows, between the narrowed 8 and the usual 9. With Mercury at
    // 70 the pair is not strong, the orb stays 9 and the text is read; at 70.5 both are strong,
    // the orb is 8 and it is lost. Mercury and Venus are varied in turn, so a test of just one of
    // them would fail a row.
    const char* const mv = "natal_mercury_venus_conjunction_texts";
    // clang-format off
    check({
        // The Sun with the Moon only when the birth time is known; the Moon's own pass likewise.
        {sun_moon, sm, aspect_pair(kSun, kMoon), "", {birth_time_known()}},
        {sun_moon, sm, aspect_pair(kMoon, kMercury), "", {birth_time_known()}},
        {sun_moon, sm, aspect_pair(kSun, kMercury), "", {other("birth time unknown", [](Session& s) { s.birth_time_unknown = 1; })}},
        // The Moon ahead of the Sun, not behind it.
        {sun_moon, sm, aspect_pair(kSun, kMoon), "1",
         {natal(&NatalState::health_score, "health", 0.5, 0), lon(kMoon, 5, 355)}},
        {sun_moon, sm, aspect_pair(kSun, kUranus), "2", {aph(kMars, 80.5, 80), aph(kPluto, 50.5, 50), aph(kUranus, 55.5, 55)}},
        {sun_moon, sm, aspect_pair(kSun, kNeptune), "1",
         {karm(kVenus, 4.5, 4), aph(kVenus, 90.5, 90), sup(kNeptune, 3.5, 3), karm(kNeptune, -3.5, -3),
          sup(kVenus, 9.5, 9)}},
        {sun_moon, sm, aspect_pair(kSun, kNeptune), "1",
         {aph(kNeptune, 70.5, 70), state(kNeptune, "DOB", "POR"), state(kVenus, "DOB", "POR"), aph(kVenus, 99.5, 99)}},
        {sun_moon, sm, aspect_pair(kSun, kNeptune), "1",
         {aph(kVenus, 85.5, 85), karm(kNeptune, 5.5, 5), sup(kNeptune, 6.5, 6), state(kVenus, "DOB", "POR"),
          aph(kNeptune, 60.5, 60)}},
        {sun_moon, sm, aspect_pair(kSun, kPluto), "1",
         {karm(kPluto, 5.5, 5), karm(kJupiter, 8.5, 8), aph(kJupiter, 55.5, 55), sup(kPluto, 7.5, 7),
          aph(kUranus, 45.5, 45), aph(kNeptune, 40.5, 40), sup(kMercury, 4.6, 4.5), sup(kNeptune, 6.5, 6)}},
        {sun_moon, sm, aspect_pair(kSun, kPluto), "2",
         {anareta(0, kSaturn), sup(kNeptune, 6.5, 6), aff(kPluto, 4.5, 5), state(kSun, "DOB", "POR"),
          karm(kJupiter, 6.5, 6)}},
        {sun_moon, sm, aspect_pair(kMoon, kVenus), "2",
         {sex(2, 1), karm(kMoon, 0.5, 0), karm(kVenus, 4.5, 4), aph(kVenus, 85.5, 85)}},
        {sun_moon, sm, aspect_pair(kMoon, kMars), "1",
         {aff(kMoon, 7.5, 7), aff(kMars, 8.5, 8), aph(kPluto, 50.5, 50), aff(kPluto, 4.5, 4)}},
        {sun_moon, sm, aspect_pair(kMoon, kUranus), "1",
         {aph(kUranus, 45.5, 45), state(kMercury, "DOB", "POR"), aph(kNeptune, 45.5, 45), sup(kNeptune, 4.5, 4)}},
        {sun_moon, sm, aspect_pair(kMoon, kUranus), "3",
         {sex(1, 2), state(kMercury, "POR", "DOB"), aph(kUranus, 0.5, 0), state(kMoon, "POR", "DOB"),
          aph(kMercury, 99.5, 99), state(kUranus, "POR", "DOB"), state(kVenus, "POR", "DOB"), mutable_cross(0.5, 0)}},
        {sun_moon, sm, aspect_pair(kMoon, kNeptune), "1", {aph(kNeptune, 55.5, 55), aph(kMoon, 70.5, 70), aph(kUranus, 60.5, 60)}},
        {sun_moon, sm, aspect_pair(kMoon, kNeptune), "2",
         {state(kVenus, "DOB", "POR"), aph(kNeptune, 55.5, 55), aph(kMoon, 70.5, 70)}},
        {sun_moon, sm, aspect_pair(kMoon, kNeptune), "3",
         {sex(1, 2), natal(&NatalState::life_score_marriage, "marriage", 0.5, 0), vedic(kMoon, "BL", "PAG"),
          vedic(kVenus, "BL", "PAG")}},
        {sun_moon, sm, aspect_pair(kMoon, kNeptune), "4",
         {sex(1), natal(&NatalState::life_score_marriage, "marriage", 0.5), vedic(kMoon, "BL"), vedic(kVenus, "BL"),
          aph(kNeptune, 55.5, 55), karm(kJupiter, 5.5, 5)}},
        // A strong pair (both high in aphetic status, or both far from 0 in karmic
        // status) widens the Moon's orb from 8 to 10 ...
        {sun_moon, sm, aspect_pair(kMoon, kNeptune), "", {lon(kNeptune, 9), aph(kMoon, 70.5, 70), aph(kNeptune, 60.5, 60)}},
        {sun_moon, sm, aspect_pair(kMoon, kNeptune), "", {lon(kNeptune, 9), karm(kMoon, -6.5, -6), karm(kNeptune, 6.5, 6)}},
        // ... and narrows Mercury's from 9 to 8.
        {mercury_venus, mv, aspect_pair(kMercury, kVenus), "", {lon(kVenus, 8.5), aph(kMercury, 70, 70.5), aph(kVenus, 60.5)}},
        {mercury_venus, mv, aspect_pair(kMercury, kVenus), "", {lon(kVenus, 8.5), aph(kMercury, 70.5), aph(kVenus, 60, 60.5)}},
        {mercury_venus, mv, aspect_pair(kMercury, kVenus), "", {lon(kVenus, 8.5), karm(kMercury, 6, 6.5), karm(kVenus, -6.5)}},
        {mercury_venus, mv, aspect_pair(kMercury, kVenus), "", {lon(kVenus, 8.5), karm(kMercury, -6.5), karm(kVenus, 6, 6.5)}},
        // Mars with Jupiter up to 7 degrees, both ends included.
        {mars_jupiter, mj, aspect_pair(kMars, kJupiter), "", {lon(kJupiter, 7, 7.01)}},
        // Uranus close to a strong Mars, itself karmically strong, is passed over.
        {mars_jupiter, mj, aspect_pair(kMars, kUranus), "",
         {lon(kUranus, 6), aph(kMars, 40.5), karm(kMars, -5.5), karm(kUranus, 6, 6.5)}},
        {mars_jupiter, mj, aspect_pair(kMars, kUranus), "", {aph(kMars, 40, 40.5), karm(kMars, 5.5), karm(kUranus, -6.5)}},
        {mars_jupiter, mj, aspect_pair(kMars, kUranus), "", {aph(kMars, 40.5), karm(kMars, -5, -5.5), karm(kUranus, 6.5)}},
        {mars_jupiter, mj, aspect_pair(kMars, kNeptune), "", {aph(kMars, 40.5), karm(kMars, 5.5), karm(kUranus, 6.5), karm(kNeptune, 6.5)}},
        {mars_jupiter, mj, aspect_pair(kJupiter, kUranus), "1",
         {aph(kUranus, 55.5, 55), karm(kChiron, 5.5, 5), sup(kUranus, 4.5), aff(kUranus, 4.1, 4), karm(kNeptune, -5.5, -5),
          karm(kUranus, 3.5, 3), karm(kJupiter, 7.5, 7), aph(kJupiter, 75.5, 75), anareta(0, kUranus)}},
        {mars_jupiter, mj, aspect_pair(kJupiter, kUranus), "1",
         {sup(kUranus, 12.5, 12), aph(kChiron, 30.5, 30), aph(kPluto, 45.5, 45), aph(kNeptune, 45.5, 45),
          anareta(0, kUranus)}},
        {mars_jupiter, mj, aspect_pair(kJupiter, kUranus), "1",
         {aph(kPluto, 60.5, 60), aph(kUranus, 45.5, 45), aph(kNeptune, 40.5, 40), karm(kUranus, -6.5, -6),
          anareta(0, kUranus)}},
        {mars_jupiter, mj, aspect_pair(kJupiter, kUranus), "2",
         {karm(kUranus, 6.5, 6), aph(kUranus, 45.5, 45), aph(kJupiter, 55.5, 55), karm(kJupiter, 5.5, 5)}},
        {mars_jupiter, mj, aspect_pair(kJupiter, kUranus), "3",
         {aph(kNeptune, 40.5, 40), aph(kJupiter, 55.5, 55), karm(kUranus, -5.5, -5), aph(kUranus, 45.5, 45)}},
        {mars_jupiter, mj, aspect_pair(kJupiter, kUranus), "3", {aph(kJupiter, 65.5, 65), sup(kMercury, 9.5, 9), anareta(0, kUranus)}},
        {mercury_venus, mv, aspect_pair(kMercury, kJupiter), "1",
         {other("profession significator", [](Session& s) { s.profession.profession_significator = kJupiter; },
                [](Session& s) { s.profession.profession_significator = kMars; }),
          aph(kJupiter, 70.5, 70), aph(kChiron, 30.5, 30), sup(kJupiter, 9.5, 9), karm(kJupiter, 8.5, 8)}},
        {mercury_venus, mv, aspect_pair(kMercury, kUranus), "1", {birth_lord(kSun, kMoon), birth_lord(kSun, kSaturn)}},
        {mercury_venus, mv, aspect_pair(kMercury, kUranus), "1",
         {birth_lord(kSaturn), state(kMercury, "DOB", "POR"), aph(kMercury, 90.5, 90), aph(kUranus, 65.5, 65),
          karm(kMercury, 0.5, 0)}},
        {mercury_venus, mv, aspect_pair(kVenus, kSaturn), "1", {karm(kVenus, 4.5, 4), aph(kMercury, 99.5, 99), state(kVenus, "DOB", "POR")}},
        {mercury_venus, mv, aspect_pair(kVenus, kUranus), "1", {fixed(2.5, 3)}},
        {mercury_venus, mv, aspect_pair(kVenus, kNeptune), "1", {aph(kPluto, 45.5, 45), aph(kNeptune, 50.5, 50), state(kVenus, "DOB", "POR")}},
    });
    // clang-format on
}

// One body of the pair is moved to 180 or 90 while the other stays at 0, which makes the aspect
// exact. These longitudes have no breaking value, so the orbs of oppositions and squares are not
// held here, only the conditions that pick a text.
TEST_F(AspectRows, OppositionsAndSquares) {
    // The first routine also reads Venus with Mars. In that row the affliction of 7.5 is put on
    // Jupiter because cusp_ruler makes Jupiter the ruler of cusp 7 on the holding side; the two
    // entries must name the same planet.
    const Routine moon = natal_moon_opposition_texts, mars = natal_mars_opposition_texts, squares = natal_square_texts;
    const char* const mo = "natal_moon_opposition_texts";
    const char* const ma = "natal_mars_opposition_texts";
    const char* const sq = "natal_square_texts";
    // clang-format off
    check({
        {moon, mo, aspect_pair(kMoon, kSaturn), "1",
         {lon(kMoon, 180), karm(kMoon, -0.5, 0), aff(kSaturn, 13.5, 13), aff(kMercury, 5.5, 5), karm(kSaturn, -0.5, 0)}},
        {moon, mo, aspect_pair(kVenus, kMars), "1",
         {lon(kVenus, 180), aph(kVenus, 0.5, 0), ess(kVenus, -4.5, -4), cusp_ruler(7, kJupiter, kSaturn),
          aff(kJupiter, 7.5, 7), state(kMoon, "POR", "DOB"), aff(kUranus, 8.5, 8)}},
        {mars, ma, aspect_pair(kMars, kSaturn), "1", {lon(kMars, 180), aph(kMars, 40.5, 40), aff(kMars, 9.5, 9), aff(kPluto, 3.5, 3)}},
        {mars, ma, aspect_pair(kMars, kNeptune), "1",
         {lon(kMars, 180), aph(kNeptune, 13.5, 13), aff(kMars, 13.5, 13), karm(kNeptune, -0.5, 0)}},
        {squares, sq, aspect_pair(kSun, kMars), "1",
         {lon(kSun, 90), ess(kMars, -7.5, -7), aph(kMars, 75.5, 75), state(kPluto, "POR", "DOB")}},
        {squares, sq, aspect_pair(kMoon, kVenus), "1",
         {lon(kMoon, 90), state(kMercury, "POR", "DOB"), state(kJupiter, "POR", "DOB"), state(kMoon, "POR", "DOB"),
          aff(kVenus, 5.5, 5)}},
        {squares, sq, aspect_pair(kSun, kMoon), "", {lon(kSun, 90), birth_time_known()}},
        {squares, sq, aspect_pair(kMoon, kMercury), "", {lon(kMoon, 90), birth_time_known()}},
    });
    // clang-format on
}

// Besides the text, this row looks at what the routine leaves in the session. The score must equal
// 1 exactly, so a sextile counted twice would fail as well as one not counted.
TEST_F(AspectRows, TheSextileOfTheSunAndTheMoonCountsForWealthWhenTheTimeIsKnown) {
    // clang-format off
    check({{natal_sun_moon_sextile_texts, "natal_sun_moon_sextile_texts", aspect_pair(kSun, kMoon), "1",
            {lon(kMoon, 60), birth_time_known()},
            [](const Session& s) { return s.natal.life_score_wealth == 1; }}});
}

TEST_F(AspectRows, BodiesOnTheAscendant) {
    const Routine on_asc = natal_ascendant_conjunction_texts;
    const char* const t = "natal_ascendant_conjunction_texts";
    // The longitude is captured by value because the inner function runs after this one has
    // returned; a reference to x would dangle by then.
    auto cusp1 = [](double x) {
        // Entry 13 closes the circle by repeating cusp I. Setting just one of the two would leave
        // the chart with two different Ascendants.
        return other("cusp I", [x](Session& s) { s.natal_cusps[1] = s.natal_cusps[13] = x; });
    };
    // With the cusp at 10, Mars at 12.5 and at 7.5 is exactly 2.5 away and is read, while 12.55
    // and 7.45 are 2.55 away and are not. With the cusp at 359, a body at 1.5 is also 2.5 away,
    // though plain subtraction gives 357.5, so the distance has to be taken around the circle.
    // These limits are exact in binary, so rounding cannot tip the inclusive end.
    check({
        {on_asc, t, kSouthNode, "1",
         {karm(kVenus, 2.5, 3), state(kVenus, "POR", "DOB"), cosm(kVenus, -0.5, 0), cosm(kJupiter, 4.5, 5),
          state(kSouthNode, "POR", "DOB"), aph(kSaturn, 70.5, 70), aph(kUranus, 38.5, 38), state(kMars, "DOB", "POR")}},
        // Within 2.5 degrees on either side, also across 0 Aries.
        {on_asc, t, kMars, "", {cusp1(10), lon(kMars, 12.5, 12.55)}},
        {on_asc, t, kMars, "", {cusp1(10), lon(kMars, 7.5, 7.45)}},
        {on_asc, t, kSouthNode, "", {cusp1(359), lon(kSouthNode, 1.5, 1.55)}},
    });
    // clang-format on
}

}  // namespace
