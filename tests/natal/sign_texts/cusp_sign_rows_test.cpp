// The rows of the readings of the Ascendant's sign and of the signs on cusps II
// and III, each held on both sides of every condition that chooses its reader.
#include <gtest/gtest.h>

#include "natal/row_conditions.h"
#include "natal/sign_texts/cusp_sign_texts.h"

namespace {

using namespace row_conditions;

using CuspSignRows = RowConditions;

// Wraps the reading as the one-argument routine that a RowCase runs. The sign is passed in
// directly, so no cusp has to be placed for it. It must equal the case value of the same entry:
// the routine runs with this sign, while row_texts looks up the expected lines by the case value,
// and with two different numbers the check would wait for a sentence of another sign.
Routine ascendant_in(int sign) {
    return [sign](Session& s) { natal_ascendant_sign_texts(s, sign); };
}
// The sign is captured by value because the routine is called long after this function has
// returned, and several times over: once with all conditions holding and once for each condition
// that can be turned. Row 1 of Aries has three such conditions and so takes four runs, each on a
// new session.
Routine second_cusp_in(int sign) {
    return [sign](Session& s) { natal_second_cusp_sign_texts(s, sign); };
}
// Passing a sign does not set the ruler of cusp III. The Virgo entry therefore writes that ruler
// itself through classic_ruler, and can name Mars there although Virgo is the sign handed in. The
// conditions need not add up to a chart that could exist.
Routine third_cusp_in(int sign) {
    return [sign](Session& s) { natal_third_cusp_sign_texts(s, sign); };
}

// A row that can be reached in two ways has two entries, each holding one way only. Cancer row 8
// holds either with Venus as significator and Uranus's karma at -3.5, or with Uranus as alcocoden.
// Were both ways held at once, turning one would leave the other open, the sentence would still be
// written and the check would fail. The same goes for Leo row 1. Where the first number is the
// smaller one, as in ess(kMars, -4.5, -4), the row asks for a value below the bound.
TEST_F(CuspSignRows, TheAscendant) {
    // Must match the routine's name in the rule listing to the letter, because row_texts finds the
    // sentences by it. With a wrong name no text is found, and the assertion in check ends the run
    // there, leaving the later entries untried. Entries with the same name, case and row id, such
    // as the two for Cancer row 8, are told apart in a failure message by their entry number.
    const char* const t = "natal_ascendant_sign_texts";
    // clang-format off
    check({
        {ascendant_in(1), t, 1, "1",
         {sex(1, 2), yang(0.5, 0), aph(kSaturn, 0, 65.5), aph(kMars, 65.5, 65), aph(kPluto, 62.5, 62),
          aph(kMercury, 85.5, 85)}},
        {ascendant_in(1), t, 1, "2",
         {aph(kMars, 40.5, 40), aph(kPluto, 50.5, 50), aph(kSaturn, 50.5, 50), state(kMars, "DOB", "POR")}},
        {ascendant_in(1), t, 1, "3",
         {ess(kMars, -4.5, -4), aff(kVenus, 8.5, 8), aff(kMars, 9.5, 9), state(kMars, "POR", "DOB"), aff(kPluto, 0.5, 0),
          aph(kVenus, 69.5, 70)}},
        {ascendant_in(1), t, 1, "4",
         {vedic(kMars, "BL", "PAG"), aph(kMars, 55.5, 55), aph(kMoon, 60.5, 60), state(kPluto, "DOB", "POR")}},
        {ascendant_in(1), t, 1, "5",
         {sex(1, 2), state(kMars, "DOB", "POR"), aph(kMars, 65.5, 65), aph(kSun, 99.5, 99), state(kSun, "DOB", "POR")}},
        {ascendant_in(1), t, 1, "6", {sex(2, 1), aph(kMars, 40.5, 40), aph(kPluto, 44.5, 45), cosm(kSaturn, 0.5, 1)}},
        {ascendant_in(1), t, 1, "7",
         {sex(2, 1), state(kPluto, "DOB", "POR"), cosm(kMars, 4.5, 4), aph(kPluto, 55.5, 56), aff(kSaturn, 3.5, 4),
          aff(kPluto, 5.5, 6)}},
        {ascendant_in(2), t, 2, "1",
         {vedic(kMars, "BL", "PAG"), aph(kVenus, 80.5, 80), karm(kVenus, -4.5, -4), aph(kMars, 44.5, 45),
          aph(kPluto, 44.5, 45)}},
        {ascendant_in(2), t, 2, "2",
         {ess(kVenus, 0.5, 0), aph(kVenus, 80.5, 80), aph(kMars, 39.5, 40), aph(kSaturn, 79.5, 80), earth(0.5, 0),
          vedic(kSaturn, "BL", "PAG"), sup(kSaturn, 0.5, 0)}},
        {ascendant_in(2), t, 2, "3",
         {sup(kJupiter, 6.5, 6), aph(kJupiter, 60.5, 60), aph(kMars, 70.5, 70), aph(kSaturn, 65.5, 65), fixed(0.5, 0),
          earth(0.5, 0)}},
        {ascendant_in(2), t, 2, "4",
         {vedic(kSaturn, "BL", "PAG"), aph(kSaturn, 60.5, 60), aph(kJupiter, 45.5, 45), karm(kSaturn, 3.5, 3),
          earth(2.5, 2), state(kMercury, "DOB", "POR"), state(kSaturn, "DOB", "POR")}},
        {ascendant_in(2), t, 2, "5",
         {vedic(kMercury, "BL", "PAG"), vedic(kSaturn, "BL", "PAG"), state(kMercury, "DOB", "POR"),
          state(kSaturn, "DOB", "POR"), aph(kMercury, 70.5, 70), aph(kVenus, 80.5, 80), aph(kJupiter, 60.5, 60),
          aph(kMars, 50.5, 50), earth(2.5, 2)}},
        {ascendant_in(3), t, 3, "1",
         {anareta(0, kSaturn), aph(kMercury, 70.5, 70), aph(kMoon, 65.5, 65), aph(kVenus, 80.5, 80), ess(kVenus, 3.5, 3)}},
        {ascendant_in(4), t, 4, "1", {aph(kMoon, 65.5, 65), aff(kMoon, 7.5, 7)}},
        {ascendant_in(4), t, 4, "2", {water(1.5, 1), aph(kMoon, 80.5, 80), aph(kSaturn, 79.5, 80), ess(kMercury, -4.5, -4)}},
        {ascendant_in(4), t, 4, "3",
         {aph(kUranus, 40.5, 40), sup(kMars, 0.5, 0), state(kMercury, "DOB", "POR"), aph(kMercury, 70.5, 70),
          aph(kChiron, 25.5, 25), karm(kUranus, -5.5, -5), karm(kJupiter, 6.5, 6)}},
        {ascendant_in(4), t, 4, "4",
         {vedic(kMars, "BL", "PAG"), state(kMars, "DOB", "POR"), aph(kNeptune, 60.5, 60), aph(kMoon, 80.5, 80),
          aph(kSaturn, 50.5, 50), karm(kVenus, -3.5, -3), aph(kMars, 39.5, 40), aff(kMars, 1.5, 2)}},
        {ascendant_in(4), t, 4, "5", {aff(kMoon, 9.5, 9), state(kSaturn, "POR", "DOB"), karm(kSaturn, 0.5, 1), sup(kSaturn, 2.5, 3)}},
        {ascendant_in(4), t, 4, "6",
         {aff(kMoon, 9.5, 9), aph(kMoon, 99.5, 99), aph(kVenus, 70.5, 70), karm(kVenus, 0.5, 0), aff(kUranus, 9.5, 9),
          aff(kNeptune, 9.5, 9)}},
        {ascendant_in(4), t, 4, "7",
         {karm(kNeptune, 2.5, 2), aph(kMoon, 90.5, 90), aph(kUranus, 55.5, 55), sup(kNeptune, 6.5, 6),
          karm(kJupiter, -4.6, -4.5)}},
        {ascendant_in(4), t, 4, "8",
         {significator(kVenus, kMercury), karm(kUranus, -3.5, -3), aph(kUranus, 55.5, 55), karm(kJupiter, 5.5, 5),
          aph(kSaturn, 65.5, 65), state(kNeptune, "DOB", "POR"), karm(kNeptune, 3.5, 3)}},
        {ascendant_in(4), t, 4, "8",
         {alcocoden(kUranus, kSaturn), aph(kUranus, 55.5, 55), karm(kJupiter, 5.5, 5), aph(kSaturn, 65.5, 65),
          state(kNeptune, "DOB", "POR"), karm(kNeptune, 3.5, 3)}},
        {ascendant_in(4), t, 4, "9",
         {aph(kPluto, 65.5, 65), karm(kMercury, 0.5, 0), karm(kJupiter, 0.5, 0), aph(kJupiter, 0.5, 0),
          cosm(kMercury, 0.5, 0)}},
        {ascendant_in(4), t, 4, "10", {aph(kMoon, 99.5, 99), aff(kMoon, 9.5, 9)}},
        {ascendant_in(5), t, 5, "1",
         {aph(kVenus, 99.5, 99), ess(kVenus, 17.5, 17), vedic(kVenus, "BL", "PAG"), alcocoden(kMoon, kSun),
          sup(kNeptune, 7.5, 7), karm(kVenus, 1.5, 1), sup(kPluto, 11.5, 11)}},
        {ascendant_in(5), t, 5, "1",
         {aph(kVenus, 99.5, 99), ess(kVenus, 17.5, 17), vedic(kVenus, "BL", "PAG"), karm(kVenus, 5.5, 5),
          karm(kNeptune, 3.5, 3), state(kSun, "DOB", "POR"), state(kVenus, "DOB", "POR")}},
        {ascendant_in(7), t, 7, "1",
         {vedic(kVenus, "BL", "PAG"), aph(kVenus, 80.5, 80), karm(kVenus, 2.5, 2), state(kVenus, "DOB", "POR")}},
        {ascendant_in(9), t, 9, "1",
         {vedic(kVenus, "BL", "PAG"), aph(kJupiter, 60.5, 60), karm(kVenus, 3.5, 3), aph(kMoon, 60.5, 60),
          aph(kMars, 50.5, 50), aph(kVenus, 85.5, 85)}},
        {ascendant_in(10), t, 10, "1",
         {quality(kVenus, kDryness, 0.5, 0), quality(kVenus, kHeat, 0.5, 0), ess(kMercury, -0.5, 0), earth(2.5, 2),
          aph(kSaturn, 85.5, 85), karm(kSaturn, -4.5, -4), aph(kMercury, 74.5, 75)}},
        {ascendant_in(11), t, 11, "1",
         {aph(kUranus, 55.5, 55), karm(kUranus, -3.5, -3), ess(kSaturn, -2, -3.5), aph(kChiron, 25.5, 25)}},
        {ascendant_in(11), t, 11, "2",
         {aph(kChiron, 15.5, 15), karm(kChiron, 1.5, 1), aph(kMoon, 80.5, 80), aph(kNeptune, 55.5, 55),
          karm(kNeptune, 4.5, 4)}},
        {ascendant_in(12), t, 12, "1",
         {vedic(kVenus, "BL", "PAG"), karm(kNeptune, 4.5, 4), aph(kNeptune, 65.5, 65), aph(kMoon, 60.5, 60),
          aph(kMercury, 74.5, 75)}},
    });
    // clang-format on
}

TEST_F(CuspSignRows, TheSecondAndTheThirdCusps) {
    // Both tables have a row 1 for sign 9, so sign and row id are not enough to find a sentence;
    // the table name is what separates the two in the listing.
    const char* const second = "natal_second_cusp_sign_texts";
    // Has to be paired with third_cusp_in. Next to second_cusp_in the check would look for cusp
    // III sentences in the output of the cusp II reading, and fail already in the run where all
    // conditions hold.
    const char* const third = "natal_third_cusp_sign_texts";
    // clang-format off
    check({
        {second_cusp_in(1), second, 1, "1", {aph(kMars, 55.5, 55), aph(kJupiter, 55.5, 55), aff(kMoon, 7.5, 7)}},
        {second_cusp_in(1), second, 1, "2",
         {aph(kPluto, 70.5, 70), aff(kPluto, 7.5, 7), ess(kMars, -4.5, -4), aff(kMars, 9.5, 9), aph(kMars, 75.5, 75),
          aph(kChiron, 139.5, 139), aff(kMercury, 7.5, 7), aph(kLilith, 13.5, 13)}},
        {second_cusp_in(1), second, 1, "3",
         {aph(kMars, 50.5, 50), aph(kPluto, 40.5, 40), aph(kVenus, 80.5, 80), aph(kJupiter, 40.5, 40), aff(kPluto, 5.5, 5),
          aff(kMars, 5.5, 5)}},
        {second_cusp_in(4), second, 4, "1",
         {natal(&NatalState::life_score_wealth, "wealth", 65.5, 65),
          natal(&NatalState::life_score_poverty, "poverty", 49.5, 50), aph(kMercury, 65.5, 65), sup(kMoon, 8.5, 8),
          aph(kMoon, 70.5, 70)}},
        {second_cusp_in(4), second, 4, "2", {aff(kMercury, 1.5, 1), karm(kMercury, -0.5, 0)}},
        {second_cusp_in(4), second, 4, "3",
         {aph(kSaturn, 75.5, 75), aph(kMoon, 85.5, 85), aph(kJupiter, 0.5, 0), sup(kVenus, 2.5, 3)}},
        {second_cusp_in(8), second, 8, "1", {aph(kChiron, 20.5, 20), state(kMercury, "POR", "DOB"), aph(kUranus, 40.5, 40)}},
        {second_cusp_in(9), second, 9, "1",
         {state(kMercury, "POR", "DOB"), state(kVenus, "POR", "DOB"), state(kSaturn, "DOB", "POR"),
          aph(kJupiter, 45.5, 45), cosm(kSaturn, 0.5), cosm(kMars, 0, 0.5), cosm(kVenus, 0, 0.5)}},
        {third_cusp_in(3), third, 3, "1", {aph(kMercury, 70.5, 70)}},
        {third_cusp_in(5), third, 5, "1",
         {aph(kSun, 85.5, 85), aph(kMars, 65.5, 65), aph(kVenus, 80.5, 80), sup(kSun, 7.5, 7), state(kMars, "DOB", "POR")}},
        {third_cusp_in(5), third, 5, "2", {aph(kMercury, 99.5, 99), state(kMercury, "DOB", "POR"), karm(kMercury, 5.5, 5)}},
        {third_cusp_in(5), third, 5, "3",
         {karm(kJupiter, 7.5, 7), aph(kMercury, 70.5, 70), karm(kUranus, -4.5, -4), sup(kMercury, 7.5, 7),
          aph(kUranus, 45.5, 45)}},
        {third_cusp_in(5), third, 5, "4",
         {sup(kMercury, 4.5), aff(kMercury, 3.6, 3.5), fire(0.5, 0), aph(kMercury, 70.5, 70), state(kMercury, "DOB", "POR")}},
        {third_cusp_in(5), third, 5, "5", {aph(kSun, 80.5, 80), ben(kMercury, 4.5, 4), sup(kMercury, 7.5, 7)}},
        // The ruler of cusp III must be weak as well as Mercury.
        {third_cusp_in(6), third, 6, "1",
         {ess(kMercury, -4.5, -4), classic_ruler(3, kMars, kSun), ess(kMars, -3.5, -3), state(kMercury, "POR", "DOB"),
          aff(kMars, 8.5, 8)}},
        {third_cusp_in(9), third, 9, "1",
         {ess(kJupiter, -6.5, -6), sup(kJupiter, 7.5, 7), aph(kJupiter, 65.5, 65), aph(kSaturn, 60, 65.5),
          aph(kSun, 90.5, 90)}},
    });
    // clang-format on
}

}  // namespace
