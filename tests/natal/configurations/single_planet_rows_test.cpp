// The rows of the readings of single planets after the triangle search, each
// held on both sides of every condition that chooses its reader: a planet's state
// word, the anareta, alcocoden and lord of the birth, a planet in a house, the
// person's sex, and the bounds beside them.
#include <gtest/gtest.h>

#include "natal/configurations/configuration_texts.h"
#include "natal/row_conditions.h"

namespace {

using namespace row_conditions;

using SinglePlanetRows = RowConditions;


// Where a condition has two values, the first lets the row hold and the second breaks it:
// aph(kSun, 85.5, 85) writes at 85.5 and must be silent at 85. Upper limits run the other way, as
// in aph(kMars, 49.5, 50). Pairs of 0.5 and 0 often test a comparison with a weight or status left
// at zero, so the failing side is a tie. In houses counted from 0 Aries, house III runs from 60 to
// 90 and IX from 240 to 270: the Moon holds at 75 or 255 and fails on the cusps 60 and 240.
TEST_F(SinglePlanetRows, FromTheDominantPersonToTheKaleidoscope) {
    // clang-format off
    check({
        {config_text_dominant_person, "config_text_dominant_person", 0, "1", {aph(kSun, 85.5, 85), karm(kJupiter, 5.5, 5)}},
        {config_text_dominant_person, "config_text_dominant_person", 0, "2",
         {aph(kSun, 90.5, 90), karm(kJupiter, 5.5, 5), state(kVenus, "DOB", "POR"), aph(kUranus, 50.5, 50),
          aph(kNeptune, 50.5, 50), karm(kNeptune, 1.5, 1)}},
        {config_text_dominant_person, "config_text_dominant_person", 0, "3",
         {state(kSun, "POR", "DOB"), state(kMars, "POR", "DOB"), state(kPluto, "POR", "DOB")}},
        {config_text_dominant_person, "config_text_dominant_person", 0, "4",
         {aph(kSun, 90.5, 90), karm(kJupiter, 5.5, 5), aph(kPluto, 65.5, 65), karm(kNeptune, 5.5, 5)}},
        {config_text_intellect, "config_text_intellect", 0, "1",
         {aph(kMercury, 70.5, 70), aph(kUranus, 50.5, 50), sup(kMercury, 6.5, 6), sup(kUranus, 7.5, 7),
          state(kMercury, "DOB", "POR")}},
        {config_text_intellect, "config_text_intellect", 0, "2",
         {state(kMercury, "DOB", "POR"), sup(kMercury, 9.5, 9), aph(kMercury, 99.5, 99)}},
        {config_text_intellect, "config_text_intellect", 0, "3", {earth(0.5, 0), water(0.5, 0)}},
        {config_text_higher_mind, "config_text_higher_mind", 0, "1",
         {aph(kSelena, 0.5, 0), karm(kSelena, 0.5, 0), karm(kNeptune, 5.5, 5), aph(kUranus, 50.5, 50),
          aph(kNeptune, 50.5, 50)}},
        {config_text_heredity, "config_text_heredity", 0, "1",
         {aph(kMars, 49.5, 50), aff(kSaturn, 4.5, 5), karm(kSaturn, 0.5, 0), karm(kPluto, 0.5, 0)}},
        {config_text_bright_events, "config_text_bright_events", 0, "1", {aph(kSun, 90.5, 90), cosm(kJupiter, -9.5, -9)}},
        {config_text_bright_events, "config_text_bright_events", 0, "2",
         {natal(&NatalState::supporting_total, "supporting total", 0.5, 0), vedic(kJupiter, "BL", "PAG"),
          state(kMars, "DOB", "POR"), state(kSun, "DOB", "POR"), aph(kJupiter, 55.5, 55)}},
        {config_text_bright_events, "config_text_bright_events", 0, "3",
         {anareta(kSun, kMoon), karm(kSaturn, -0.5, 0), aff(kSaturn, 19.5, 19), aff(kPluto, 13.5, 13)}},
        {config_text_kaleidoscope, "config_text_kaleidoscope", 0, "1",
         {aph(kSaturn, 49.5, 50), aph(kMercury, 85.5, 85), mutable_cross(0.5, 0), karm(kMoon, -0.5, 0), air(0.5, 0),
          cosm(kMercury, -0.5, 0)}},
        // Rows 2 to 4 need more mutable than cardinal weight.
        {config_text_kaleidoscope, "config_text_kaleidoscope", 0, "2",
         {mutable_cross(0.5, 0), aph(kJupiter, 60.5, 60), sup(kJupiter, 0.5, 0), equal_houses(0), lon(kMoon, 75, 60)}},
        {config_text_kaleidoscope, "config_text_kaleidoscope", 0, "2",
         {mutable_cross(0.5, 0), equal_houses(0), lon(kMoon, 255, 240)}},
        {config_text_kaleidoscope, "config_text_kaleidoscope", 0, "3",
         {mutable_cross(0.5, 0), cosm(kMercury, 0.5, 0), cusp_ruler(4, kVenus, kSun), karm(kVenus, -4.5, -4),
          karm(kMercury, 0.5, 0), aff(kMercury, 13.5, 13), state(kMoon, "POR", "DOB"), aff(kVenus, 18.5, 18),
          state(kPluto, "POR", "DOB"), state(kSaturn, "POR", "DOB")}},
        {config_text_kaleidoscope, "config_text_kaleidoscope", 0, "4",
         {mutable_cross(0.5, 0), anareta(0, kMercury), anareta(0, kJupiter), cosm(kMercury, 0.5, 0), aph(kMercury, 0.5, 0),
          state(kMercury, "DOB", "POR")}},
        {config_text_kaleidoscope, "config_text_kaleidoscope", 0, "5",
         {state(kMoon, "POR", "DOB"), state(kPluto, "POR", "DOB"), state(kMars, "POR", "DOB"), state(kSaturn, "POR", "DOB")}},
        {config_text_kaleidoscope, "config_text_kaleidoscope", 0, "6",
         {state(kJupiter, "POR", "DOB"), aph(kPluto, 49.5, 50), state(kVenus, "POR", "DOB"), state(kMoon, "POR", "DOB"),
          state(kPluto, "POR", "DOB"), state(kSaturn, "POR", "DOB")}},
    });
    // clang-format on
}

// Anareta conditions such as anareta(0, kVenus) hold with no anareta and fail once the named
// planet becomes it. Row 5 of the comfort makes Saturn the ruler of cusp VII and puts POR and a
// positive cosmic status on Saturn; handing the cusp to the Sun breaks the row, because the Sun
// has neither. In row 4 of the popularity the condition on kAscendant is a karmic status below -3.
TEST_F(SinglePlanetRows, PopularityAndComfort) {
    const char* const p = "config_text_popularity";
    const char* const c = "config_text_comfort";
    // The ten conditions of comfort row 1 with holding values only. Row 1 varies them one by one,
    // so row 1a takes them as a fixed base and varies just the yin count; a change to row 1 has to
    // be repeated here. The support of 5 for the Moon and Jupiter is chosen with care. It stays
    // above 4, the failing affliction of Pluto and Saturn, so that failure is due to the
    // affliction limit alone, whereas the failing support of 3.5 equals their holding affliction
    // and tests a tie.
    const std::vector<Cond> comfort = {aff(kPluto, 3.5), state(kSaturn, "DOB"), aff(kSaturn, 3.5), karm(kJupiter, 3.5),
                                       karm(kMoon, 0.5), state(kVenus, "DOB"), sup(kVenus, 8.5), state(kJupiter, "DOB"),
                                       sup(kMoon, 5), sup(kJupiter, 5)};
    // clang-format off
    check({
        {config_text_popularity, p, 0, "1",
         {state(kVenus, "DOB", "POR"), karm(kMercury, 5.5, 5), karm(kJupiter, 6.5, 6), sup(kMercury, 9.5, 9),
          state(kSun, "DOB", "POR"), state(kMoon, "DOB", "POR")}},
        {config_text_popularity, p, 0, "2",
         {aph(kMercury, 90.5, 90), karm(kMercury, 0.5, 0), state(kMercury, "DOB", "POR"), karm(kJupiter, 0.5, 0),
          sup(kMercury, 7.5, 7), state(kSaturn, "DOB", "POR")}},
        {config_text_popularity, p, 0, "3",
         {state(kMercury, "DOB", "POR"), karm(kMercury, 5.5, 5), karm(kSaturn, 5.5, 5), sup(kMercury, 7.5, 7),
          state(kSaturn, "DOB", "POR"), aph(kUranus, 50.5, 50)}},
        {config_text_popularity, p, 0, "4",
         {aff(kPluto, 7.5, 7), aff(kNeptune, 13.5, 13), state(kMercury, "POR", "DOB"), karm(kMercury, -0.5, 0),
          karm(kAscendant, -3.5, -3), state(kSaturn, "POR", "DOB"), mutable_cross(0.5, 0)}},
        {config_text_comfort, c, 0, "1",
         {aff(kPluto, 3.5, 4), state(kSaturn, "DOB", "POR"), aff(kSaturn, 3.5, 4), karm(kJupiter, 3.5, 3),
          karm(kMoon, 0.5, 0), state(kVenus, "DOB", "POR"), sup(kVenus, 8.5, 8), state(kJupiter, "DOB", "POR"),
          sup(kMoon, 5, 3.5), sup(kJupiter, 5, 3.5)}},
        {config_text_comfort, c, 0, "1a",
         all({comfort, {natal(&NatalState::yin_dominance_count, "yin", 0.5, 0)}})},
        {config_text_comfort, c, 0, "2",
         {anareta(0, kVenus), aph(kVenus, 99.5, 99), karm(kNeptune, 4.5, 4), sup(kVenus, 8.5, 8),
          state(kNeptune, "DOB", "POR"), sup(kNeptune, 0.5, 0)}},
        {config_text_comfort, c, 0, "3",
         {state(kVenus, "POR", "DOB"), aff(kMoon, 18.5, 18), state(kMercury, "POR", "DOB"), aff(kSaturn, 16.5, 16),
          aff(kPluto, 13.5, 13)}},
        {config_text_comfort, c, 0, "4",
         {state(kMoon, "POR", "DOB"), state(kPluto, "POR", "DOB"), aff(kVenus, 9.5, 9), karm(kMars, 0.5, 0),
          state(kVenus, "POR", "DOB"), cosm(kVenus, 8.5, 8), aph(kMars, 70.5, 70)}},
        {config_text_comfort, c, 0, "5",
         {vedic(kVenus, "PAG", "BL"), vedic(kMoon, "PAG", "BL"), cusp_ruler(7, kSaturn, kSun),
          state(kSaturn, "POR", "DOB"), cosm(kSaturn, 0.5, 0), state(kMars, "POR", "DOB"), aff(kVenus, 7.5, 7),
          karm(kVenus, -0.5, 0), state(kVenus, "POR", "DOB"), state(kMoon, "POR", "DOB")}},
        {config_text_comfort, c, 0, "6", {state(kVenus, "POR", "DOB"), karm(kSaturn, -0.5, 0), karm(kJupiter, -0.5, 0)}},
    });
    // clang-format on
}

// Rows 1 to 4 and row 7 need yang above yin, written as 0.5 against 0; rows 5 to 6a list no such
// condition. Rows 5, 6 and 7 need one planet to be both anareta and lord of the birth, and the
// shared conditions break this by giving the lordship to the Sun. In row 3a the failing support of
// 7.2 is still above the limit of 7 from row 3, so Pluto fails only by equalling Saturn's
// affliction of 7.2, and Jupiter's support is tested against the same figure.
TEST_F(SinglePlanetRows, Struggle) {
    const Routine r = config_text_struggle;
    const char* const t = "config_text_struggle";
    // The anareta is the lord of the birth.
    const std::vector<Cond> fateful = {anareta(kMars), birth_lord(kMars, kSun)};
    // The holding values of row 5, fixed as the base of row 5a, which adds three conditions of its
    // own. They must match the first values in row 5, or 5a would fail for a reason its own
    // conditions do not show. Pluto's 65.5 serves twice: it clears the limit of 65, and it is the
    // figure the Moon is measured against in 5a, where 65 is below it and holds while 65.5 ties
    // and fails.
    const std::vector<Cond> row5 = {alcocoden(0), anareta(kMars), birth_lord(kMars), state(kUranus, "POR"),
                                    karm(kMars, -4.5), aph(kPluto, 65.5), aff(kMars, 13.5), aff(kPluto, 15.5),
                                    aff(kSaturn, 18.5)};
    // The same kind of base for row 6a, taken from row 6. Compared with row 5, it asks for more
    // affliction of Mars, above 15 and not 13, but for less of Saturn, above 13 and not 18. With
    // Saturn at 13.5 the base therefore does not meet row 5 as well.
    const std::vector<Cond> row6 = {anareta(kMars), birth_lord(kMars), karm(kSaturn, -5.5), aff(kMars, 15.5),
                                    aff(kMoon, 9.5), state(kMercury, "POR"), aff(kSaturn, 13.5), state(kUranus, "POR"),
                                    karm(kMercury, -0.5)};
    // clang-format off
    check({
        {r, t, 0, "1", {harmonic_yang(0.5, 0), karm(kPluto, -0.5, 0), ess(kMars, 8.5, 8), acc(kMars, 8.5, 8)}},
        {r, t, 0, "2", {harmonic_yang(0.5, 0), aph(kMars, 80.5, 80), karm(kPluto, 0.5, 0), fire(0.5, 0)}},
        {r, t, 0, "3", {harmonic_yang(0.5, 0), state(kMars, "DOB", "POR"), sup(kPluto, 7.5, 7)}},
        {r, t, 0, "3a", {harmonic_yang(0.5), state(kMars, "DOB"), sup(kPluto, 7.5, 7.2), sup(kJupiter, 7.5, 7.2), aff(kSaturn, 7.2)}},
        {r, t, 0, "4",
         {harmonic_yang(0.5, 0), karm(kMars, -0.5, 0), fire(0.5, 0), alcocoden(0, kSaturn), aff(kMars, 13.5, 13),
          aff(kSaturn, 13.5, 13), state(kPluto, "POR", "DOB")}},
        {r, t, 0, "5",
         all({fateful, {alcocoden(0, kSaturn), state(kUranus, "POR", "DOB"), karm(kMars, -4.5, -4), aph(kPluto, 65.5, 65),
                        aff(kMars, 13.5, 13), aff(kPluto, 15.5, 15), aff(kSaturn, 18.5, 18)}})},
        {r, t, 0, "5a", all({row5, {karm(kSaturn, -6.5, -6), vedic(kJupiter, "PAG", "BL"), aph(kMoon, 65, 65.5)}})},
        {r, t, 0, "6",
         all({fateful, {karm(kSaturn, -5.5, -5), aff(kMars, 15.5, 15), aff(kMoon, 9.5, 9), state(kMercury, "POR", "DOB"),
                        aff(kSaturn, 13.5, 13), state(kUranus, "POR", "DOB"), karm(kMercury, -0.5, 0)}})},
        {r, t, 0, "6a", all({row6, {ess(kVenus, -0.5, 0), aff(kVenus, 13.5, 13), aff(kPluto, 13.5, 13)}})},
        {r, t, 0, "7",
         all({fateful, {harmonic_yang(0.5, 0), aff(kMars, 18.5, 18), aph(kMars, 0.5, 0), aph(kPluto, 0.5, 0),
                        aff(kSaturn, 8.5, 8), aff(kMercury, 13.5, 13), sex(1, 2)}})},
    });
    // clang-format on
}

// A label that appears twice marks two separate sets of conditions for the same row. Row 5, for
// example, holds through the support of Pluto and Mercury with a strong Mars, or through Jupiter
// in house VI. The houses are again equal and counted from 0 Aries, and Jupiter is tried against
// either end of a house: in X, from 270 to 300, it fails at 270 in row 2 and at 300 in row 7; in
// VI it fails at 180 and in XII at 330. The honour score has its two values set by a pair of
// functions.
TEST_F(SinglePlanetRows, SocialCareer) {
    const Routine r = config_text_social_career;
    const char* const t = "config_text_social_career";
    // Rows 1 to 5: a well placed Jupiter in a chart stronger in the odd sectors.
    const std::vector<Cond> jupiter = {state(kJupiter, "DOB", "POR"), harmonic_yang(0.5, 0)};
    // clang-format off
    check({
        {r, t, 0, "1", all({jupiter, {karm(kPluto, 4.5, 4), sup(kJupiter, 0.5, 0), karm(kJupiter, 5.5, 5)}})},
        {r, t, 0, "2",
         all({jupiter, {anareta(0, kJupiter),
                        other("honour", [](Session& s) { s.profession.career_honour_score = 3.5; },
                              [](Session& s) { s.profession.career_honour_score = 3; }),
                        karm(kJupiter, 5.5, 5), equal_houses(0), lon(kJupiter, 285, 270)}})},
        {r, t, 0, "3",
         all({jupiter, {water(1.5, 2), aph(kJupiter, 75.5, 75), sup(kJupiter, 5.5, 5), karm(kJupiter, 4.5, 4),
                        aph(kSaturn, 75.5, 75)}})},
        {r, t, 0, "3", all({jupiter, {alcocoden(kJupiter, kMars), anareta(0, kSaturn), aph(kSaturn, 75.5, 75)}})},
        {r, t, 0, "4",
         all({jupiter, {alcocoden(kJupiter, kMars), anareta(0, kSaturn), aph(kNeptune, 45.5, 45), water(2.5, 2),
                        karm(kJupiter, 6.5, 6)}})},
        {r, t, 0, "5",
         all({jupiter, {sup(kPluto, 7.5, 7), sup(kMercury, 5.5, 5), karm(kMars, 4.5, 4), aph(kMars, 60.5, 60),
                        aph(kSaturn, 70.5, 70)}})},
        {r, t, 0, "5",
         all({jupiter, {aph(kSaturn, 80.5, 80), sup(kJupiter, 5.5, 5), equal_houses(0), lon(kJupiter, 165, 180),
                        state(kSaturn, "DOB", "POR")}})},
        // Rows 6 to 8: an afflicted Venus.
        {r, t, 0, "6", {state(kVenus, "POR", "DOB"), aff(kJupiter, 8.5, 8), aph(kSaturn, 85.5, 85)}},
        {r, t, 0, "7",
         {state(kVenus, "POR", "DOB"), equal_houses(0), lon(kJupiter, 285, 300), karm(kJupiter, -2.5, -2),
          aff(kPluto, 9.5, 9), aff(kSaturn, 9.5, 9)}},
        {r, t, 0, "8",
         {state(kVenus, "POR", "DOB"), karm(kJupiter, -3.5, -3), ess(kSaturn, -3.5, -3), equal_houses(0),
          lon(kJupiter, 345, 330), aff(kPluto, 13.5, 13), state(kPluto, "POR", "DOB"), aff(kJupiter, 13.5, 13),
          aff(kSaturn, 9.5, 9)}},
    });
    // clang-format on
}

// Row 2 of the isolation compares two supports: Venus at 5 lies below Saturn's 7.5 and fails when
// it reaches 7.5, while Saturn's own failing value of 7 is still above 5 and so tests only its
// limit. The second form of illusions row 2 lists no alcocoden, but it does depend on one: with
// the same three values, the table in configuration_texts_test.cpp shows it silent once Neptune is
// the alcocoden. Leader row 1a repeats the values of row 1 without failing sides and names two
// planets, the Moon and Venus, that break it as alcocoden.
TEST_F(SinglePlanetRows, IsolationAdventuresIllusionsAndTheLeader) {
    const char* const is = "config_text_isolation";
    const char* const il = "config_text_illusions";
    // clang-format off
    check({
        {config_text_isolation, is, 0, "1", {alcocoden(0, kSaturn), karm(kSaturn, -4.5, -4), aff(kSaturn, 13.5, 13)}},
        {config_text_isolation, is, 0, "2",
         {birth_lord(kSaturn), alcocoden(kSaturn, kSun), aph(kVenus, 54.5, 55), sup(kVenus, 5, 7.5), sup(kSaturn, 7.5, 7),
          state(kSaturn, "DOB", "POR")}},
        {config_text_isolation, is, 0, "3",
         {state(kPluto, "POR", "DOB"), aff(kSaturn, 19.5, 19), karm(kPluto, -0.5, 0), anareta(kMars, kSun),
          aff(kMars, 9.5, 9)}},
        {config_text_isolation, is, 0, "4", {state(kSaturn, "POR", "DOB")}},
        {config_text_isolation, is, 0, "5", {karm(kSaturn, -0.5, 0), state(kSaturn, "POR", "DOB"), cosm(kSaturn, 0.5, 0)}},
        {config_text_isolation, is, 0, "6",
         {aff(kPluto, 19.5, 19), anareta(kMars), birth_lord(kMars, kSun), aff(kSaturn, 18.5, 18), karm(kSun, -0.5, 0)}},
        {config_text_adventures, "config_text_adventures", 0, "1",
         {aff(kPluto, 13.5, 13), aph(kUranus, 0.5, 0), aph(kMars, 0.5, 0)}},
        {config_text_adventures, "config_text_adventures", 0, "2",
         {alcocoden(0, kUranus), fixed(2.5, 3), state(kPluto, "POR", "DOB"), aff(kUranus, 18.5, 18),
          aff(kSaturn, 18.5, 18)}},
        {config_text_illusions, il, 0, "1",
         {alcocoden(0, kNeptune), anareta(kNeptune, kPluto), aff(kNeptune, 10.5, 10), state(kMoon, "POR", "DOB"),
          aff(kSaturn, 9.5, 9)}},
        {config_text_illusions, il, 0, "2",
         {alcocoden(0, kNeptune), karm(kMoon, -5.5, -5), state(kSaturn, "POR", "DOB"), state(kMercury, "POR", "DOB"),
          karm(kNeptune, -4.5, -4), state(kMoon, "POR", "DOB"), state(kMars, "POR", "DOB"), aff(kNeptune, 10.5, 10)}},
        {config_text_illusions, il, 0, "2", {aff(kNeptune, 19.5, 19), state(kChiron, "POR", "DOB"), aff(kSaturn, 18.5, 18)}},
        {config_text_leader, "config_text_leader", 0, "1",
         {aph(kJupiter, 65.5, 65), state(kPluto, "DOB", "POR"), sup(kPluto, 0.5, 0), karm(kPluto, 5.5, 5)}},
        {config_text_leader, "config_text_leader", 0, "1a",
         {aph(kJupiter, 65.5), state(kPluto, "DOB"), sup(kPluto, 0.5), karm(kPluto, 5.5), alcocoden(0, kMoon),
          alcocoden(0, kVenus), aff(kPluto, 13.5, 13), state(kSaturn, "POR", "DOB")}},
    });
    // clang-format on
}

}  // namespace
