// The Moon's nakshatra: each term of a row on both sides of its bound
// (row_terms.h), the sex that opens the men's or the others' rows among them.
#include <gtest/gtest.h>

#include <functional>

#include "profession/profession_state.h"
#include "vedic/row_terms.h"
#include "vedic/nakshatra/nakshatra_table.h"

namespace {

using namespace row_terms;

// The Moon in nakshatra n.
std::function<void(Session&)> nakshatra(int n) {
    // The number is captured by value because the returned function runs after this call has
    // ended; a reference to n would dangle by then. It sets nothing but the nakshatra, so whatever
    // else a row needs must come from that row's terms or from a setup of its own.
    return [n](Session& s) { s.vedic.moon_nakshatra = n; };
}

// Adds no state or helpers to RowTermsTest; it gives the tests below a suite name of their own.
// GoogleTest builds a new fixture object for each TEST_F, so the three tests share no fixture
// state.
class MoonNakshatraTerms : public RowTermsTest {};

// Rows picked from several nakshatras. Row 3/6 appears three times because it opens by more than
// one marriage condition: a term can be seen to close the row only while the other way in is shut
// as well.
TEST_F(MoonNakshatraTerms, SampledRows) {
    // Nakshatra 3, row 6: the rulers of cusps VII and XII Mars and Saturn, the
    // lord of V the Sun.
    const auto third = [](Session& s) {
        s.vedic.moon_nakshatra = 3;
        // The rulers and the lord set here go together with the planets named in third_row6: Mars
        // and Saturn by their karma, Mars also by its affliction, the Sun by its malefic points.
        // Changing a planet here means changing those terms too, or they would move a planet the
        // row does not look at.
        s.natal.natal_cusp_ruler[7] = kMars;
        s.natal.natal_cusp_ruler[12] = kSaturn;
        s.natal.vedic_house_lord[5] = kSun;
    };
    // The part of row 6 common to its three cases, with the marriage condition left out so that
    // each case can append its own. The row is not for a man, yet neither this list nor the setup
    // touches the sex, so it rests on the sex the session starts with.
    const std::vector<Term> third_row6 = {below(karm(kMars), 0), above(aff(kMars), 3), above(mal(kSun), 8),
                                          above(mal(kVenus), 8), above(mal(kMoon), 4), below(karm(kSaturn), 0)};
    // The first list is taken by value, so appending to it leaves the caller's vector alone. That
    // matters here, as third_row6 is extended three times, and a marriage term from one case must
    // not leak into the next.
    const auto with = [](std::vector<Term> terms, std::initializer_list<Term> more) {
        for (const Term& t : more) terms.push_back(t);
        return terms;
    };
    // A case gives its label, the chapter file where the row's line is looked for, the setup, and
    // the terms the row needs. The label is nakshatra/row, so 3/6 is row 6 of nakshatra 3. A
    // condition fixed in a setup is not tried on both sides; to have it tested it must stand among
    // the terms, as the sex does in 1/4.
    expect_terms(moon_nakshatra_reading, {
                                             {"1/4", "3.doc", nakshatra(1), {sex(1), above(aph(kSaturn), 75), above(karm(kSaturn), 0), above(aph(kMercury), 65), above(karm(kMercury), 2), above(sup(kMercury), 8)}},
                                             {"1/14", "5.doc", nakshatra(1), {sex(2), greater(karm(kMoon), karm(kMars), 0), above(aph(kVenus), 90)}},
                                             {"3/2", "1.doc", nakshatra(3), {sex(1), anareta_not(kMars), above(ben(kMars), 2), above(aph(kMars), 45), above(ben(kVenus), 12), above(sup(kMars), 4)}},
                                             // Row 6 (not for a man) by each of its marriage alternatives.
                                             {"3/6", "7.doc", third, with(third_row6, {greater(ROW_VALUE(natal.life_score_marriage), ROW_VALUE(natal.life_score_marriage_troubles))})},
                                             {"3/6, the troubles above 37", "7.doc", [third](Session& s) {
                                                  // Runs the common setup first and then adds one
                                                  // marriage score, so this case differs from the
                                                  // plain 3/6 only in how the marriage condition is
                                                  // met.
                                                  third(s);
                                                  // 36 keeps the other way into the row shut: with the
                                                  // troubles at their bound of 37, the marriage score
                                                  // is not above them (36 > 37 is false), so only the
                                                  // troubles term can open the row. 36 also lies below
                                                  // the 38 that the next case tests. A score of 38
                                                  // here would exceed troubles of 37 and break the
                                                  // case.
                                                  s.natal.life_score_marriage = 36;
                                              },
                                              with(third_row6, {above(ROW_VALUE(natal.life_score_marriage_troubles), 37)})},
                                             {"3/6, the marriage score below 38", "7.doc", [third](Session& s) {
                                                  third(s);
                                                  // 38.5 serves two ends. It is above 37, so the
                                                  // troubles condition of the previous case holds, and
                                                  // it is above 38, so a marriage score at its bound
                                                  // of 38 is still not greater than the troubles. With
                                                  // 37.5 the score of 38 would be the greater one, and
                                                  // the row could open by that comparison instead.
                                                  s.natal.life_score_marriage_troubles = 38.5;
                                              },
                                              with(third_row6, {below(ROW_VALUE(natal.life_score_marriage), 38)})},
                                             // The rulers of cusps IX and IV Mars and Jupiter.
                                             {"8/2", "4.doc", [](Session& s) {
                                                  s.vedic.moon_nakshatra = 8;
                                                  // Only cusp IX is fixed here. The ruler of cusp IV
                                                  // is left to the either term, whose first function
                                                  // makes the condition hold with Jupiter and whose
                                                  // second breaks it with Saturn.
                                                  s.natal.natal_cusp_ruler[9] = kMars;
                                              },
                                              {sex(1), above(aph(kMars), 85), below(karm(kJupiter), 1), either([](Session& s) { s.natal.natal_cusp_ruler[4] = kJupiter; }, [](Session& s) { s.natal.natal_cusp_ruler[4] = kSaturn; }), above(karm(kMoon), 4), above(aff(kMoon), 7)}},
                                             // 12/3 through the gate's second alternative.
                                             {"12/3", "1.doc", nakshatra(12), {sex(1), anareta_not(kMercury), anareta_not(kJupiter), anareta_not(kSun), anareta_not(kMars), above(sup(kSaturn), 5), above(ben(kJupiter), 17), above(karm(kJupiter), 2.8), above(aph(kSun), 60), above(karm(kMoon), 3), above(ben(kVenus), 8), is(vedic(kVenus), "BL")}},
                                             {"19/4", "9.doc", nakshatra(19), {sex(1), is(state(kJupiter), "DOB"), is(vedic(kJupiter), "BL"), above(aph(kJupiter), 55)}},
                                             {"22/4", "1.doc", nakshatra(22), {sex(1), is(state(kMars), "DOB"), above(karm(kJupiter), 3.5), above(aph(kPluto), 70), above(sup(kPluto), 8), above(ben(kMars), 8), above(aph(kVenus), 70), above(karm(kVenus), 3)}},
                                             // 23/6 after 5.
                                             {"23/6", "10.doc", nakshatra(23), {sex(1), anareta_not(kMercury), anareta_not(kVenus), anareta_not(kSaturn), above(aph(kVenus), 70), above(karm(kMercury), 3), above(sup(kMercury), 2.5), above(aph(kSaturn), 60), above(karm(kSaturn), 0), above(aph(kMercury), 80)}},
                                             {"24/3", "9.doc", nakshatra(24), {sex(1), is(vedic(kJupiter), "BL"), is(state(kJupiter), "DOB"), above(sup(kJupiter), 7), is(state(kMercury), "DOB"), above(karm(kJupiter), 5)}},
                                         });
}

// The rows written for one sex only, with the sex on both sides.
TEST_F(MoonNakshatraTerms, RowsForOneSex) {
    // Row 17/1 needs two cases because no single karma is both above 4 and below -4, whereas the
    // dignity range of 12/8 fits in one: 7, for example, is above 6 and below 9. The chart of
    // 26/10 is that of gate X in the Uttarabhadrapada test, where an unset sex still gets the
    // lawyer's line in 10.doc; its sex term is therefore sex_not_unset and not sex.
    expect_terms(moon_nakshatra_reading, {
                                             {"10/2", "1.doc", nakshatra(10), {sex(2), above(aph(kJupiter), 60), is(state(kNeptune), "DOB"), is(state(kVenus), "DOB"), above(sup(kVenus), 13)}},
                                             // 12/1 by its first alternative.
                                             {"12/1", "1.doc", nakshatra(12), {sex(1), above(karm(kJupiter), 4), anareta_not(kJupiter), above(aph(kJupiter), 85)}},
                                             // 12/8: the classical ruler of cusp VIII Mars (Saturn fails), its dignity
                                             // between 6 and 9.
                                             {"12/8", "7.doc", [](Session& s) {
                                                  s.vedic.moon_nakshatra = 12;
                                                  // Mars is also what the holding side of the either
                                                  // term sets, so the setup and the term agree while
                                                  // the other terms are being tried.
                                                  s.natal.natal_cusp_classic_ruler[8] = kMars;
                                                  // Gives Saturn a dignity inside the range from 6 to
                                                  // 9. When the either term makes Saturn the ruler,
                                                  // the dignity condition would still be met, so the
                                                  // row closes because of which planet rules the cusp
                                                  // and not because of a missing dignity.
                                                  s.natal.essential_dignity_score[kSaturn] = 7;
                                              },
                                              {sex(2), above(ROW_VALUE(natal.life_score_wealth), 30), below(ROW_VALUE(natal.life_score_poverty), 48), either([](Session& s) { s.natal.natal_cusp_classic_ruler[8] = kMars; }, [](Session& s) { s.natal.natal_cusp_classic_ruler[8] = kSaturn; }), above(ess(kMars), 6), below(ess(kMars), 9)}},
                                             // 12/9 by its first alternative: the ruler of cusp III Mars, not the alcocoden.
                                             {"12/9", "3.doc", [](Session& s) {
                                                  s.vedic.moon_nakshatra = 12;
                                                  // The alcocoden, karma and affliction terms below
                                                  // are all about Mars because it is named as the
                                                  // ruler here; another ruler would need those three
                                                  // terms changed with it.
                                                  s.natal.natal_cusp_ruler[3] = kMars;
                                              },
                                              {sex(2), alcocoden_not(kMars), below(karm(kMars), -5), above(aff(kMars), 9)}},
                                             {"15/1", "10.doc", nakshatra(15), {sex(2), above(aph(kSun), 99), above(sup(kJupiter), 9), is(state(kJupiter), "DOB"), is(vedic(kJupiter), "BL"), above(sup(kSun), 8)}},
                                             {"17/1", "1.doc", nakshatra(17), {sex(1), above(karm(kVenus), 4), is(vedic(kVenus), "BL")}},
                                             {"17/1, Venus's karma below", "1.doc", nakshatra(17), {sex(1), below(karm(kVenus), -4), is(vedic(kVenus), "BL")}},
                                             {"26/10", "10.doc", nakshatra(26), {sex_not_unset(2), above(aph(kMars), 65), above(sup(kJupiter), 8), is(state(kJupiter), "DOB"), is(vedic(kJupiter), "BL"), is(state(kSaturn), "DOB"), is(state(kVenus), "DOB")}},
                                         });
}

// The named gates of the nakshatra blocks, each term on both sides through a
// row behind it.
TEST_F(MoonNakshatraTerms, BlockGates) {
    // The gates of the fourth nakshatra: p4 (neither Jupiter nor the Sun the
    // anareta), q4 on p4 with one of two groups.
    const std::vector<Term> p4 = {anareta_not(kJupiter), anareta_not(kSun)};
    // Copies its first argument, so p4 stays as two terms and can start the lists of both 4/2 and
    // 4/5.
    const auto with = [](std::vector<Term> terms, std::initializer_list<Term> more) {
        for (const Term& t : more) terms.push_back(t);
        return terms;
    };
    // A gate is tested through a row behind it, so a case lists the gate's terms together with the
    // row's own. Both 4/2 cases end with Jupiter's karma above 4 and benefic points above 12,
    // which belong to the row; what differs is the group that opens q4. The 27/1 cases likewise
    // swap Venus's word for Mars's benefic points and Venus's aphetic status. Jupiter's support in
    // 17/11 has two strict bounds, one to a case: 5 and 9 both fail, 7 passes.
    expect_terms(moon_nakshatra_reading, {
                                             // 4/2 through q4's first group, then through its second.
                                             {"4/2", "10.doc", nakshatra(4), with(p4, {sex(1), above(karm(kMoon), 1), above(aph(kMars), 50), below(mal(kSaturn), 12), above(aph(kVenus), 85), above(karm(kJupiter), 4), above(ben(kJupiter), 12)})},
                                             {"4/2, q4's second group", "10.doc", nakshatra(4), with(p4, {sex(1), above(ben(kMars), 20), above(sup(kJupiter), 5), above(aph(kJupiter), 70), above(karm(kJupiter), 4), above(ben(kJupiter), 12)})},
                                             // 4/5 through p4; the ruler of cusp II Mars.
                                             {"4/5", "1.doc", [](Session& s) {
                                                  s.vedic.moon_nakshatra = 4;
                                                  // Row 4/5 stands behind p4 alone, so no term of
                                                  // either q4 group is listed. The ruler set here is
                                                  // the planet whose karma the last term takes below
                                                  // 0.
                                                  s.natal.natal_cusp_ruler[2] = kMars;
                                              },
                                              with(p4, {sex(1), below(karm(kMars), 0)})},
                                             // 12/6 through m12, in a year after 1960.
                                             {"12/6", "10.doc", nakshatra(12), {above(ROW_VALUE(profession_significance[kMercury]), 1), anareta_not(kMercury), above(aph(kSaturn), 72), above(aph(kMercury), 75), above(sup(kMercury), 5), above(karm(kMercury), 3), above(ROW_VALUE(work_year), 1960)}},
                                             // 17/11 (for a woman) through n17, Jupiter's support between 5 and 9.
                                             {"17/11", "4.doc", nakshatra(17), {sex(2), above(ROW_VALUE(profession_significance[kSaturn]), 0), above(aph(kVenus), 80), is(state(kVenus), "DOB"), is(state(kMoon), "DOB"), above(sup(kJupiter), 5), above(karm(kVenus), 0), is(state(kSun), "DOB"), is(state(kChiron), "DOB"), is(state(kMercury), "DOB")}},
                                             {"17/11, Jupiter's support below 9", "4.doc", nakshatra(17), {sex(2), above(ROW_VALUE(profession_significance[kSaturn]), 0), above(aph(kVenus), 80), is(state(kVenus), "DOB"), is(state(kMoon), "DOB"), below(sup(kJupiter), 9), above(karm(kVenus), 0), is(state(kSun), "DOB"), is(state(kChiron), "DOB"), is(state(kMercury), "DOB")}},
                                             // 23/9 through s23.
                                             {"23/9", "10.doc", nakshatra(23), {above(ROW_VALUE(profession_significance[kMercury]), 1), above(ess(kMercury), 4), anareta_not(kJupiter), anareta_not(kMercury), anareta_not(kVenus), above(aph(kSaturn), 50), above(aph(kMercury), 85), above(karm(kVenus), 3), above(karm(kMercury), 3), above(sup(kMercury), 6)}},
                                             // 25/1 through t25.
                                             {"25/1", "3.doc", nakshatra(25), {above(karm(kMercury), 2), above(ROW_VALUE(profession_significance[kMercury]), 0.5), anareta_not(kMercury), above(aph(kSaturn), 70), is(vedic(kVenus), "BL"), above(ROW_VALUE(profession.category_counters[category_counter_intellectual]), 0)}},
                                             // 26/1 (for a man) through u26.
                                             {"26/1", "5.doc", nakshatra(26), {sex(1), above(sup(kJupiter), 7), is(state(kJupiter), "DOB"), is(vedic(kJupiter), "BL"), is(state(kSaturn), "DOB"), is(state(kVenus), "DOB"), above(aph(kMars), 55), above(aph(kVenus), 90)}},
                                             // 26/7 through w26.
                                             {"26/7", "1.doc", nakshatra(26), {above(sup(kJupiter), 6), is(state(kJupiter), "DOB"), is(vedic(kJupiter), "BL"), is(state(kSaturn), "DOB"), is(state(kMoon), "DOB"), is(vedic(kMoon), "BL")}},
                                             // 27/1 (for a man) through y27's first alternative, then its second.
                                             {"27/1", "1.doc", nakshatra(27), {sex(1), is(vedic(kVenus), "BL"), above(karm(kMercury), 2), above(ben(kVenus), 9), is(state(kMars), "DOB"), above(karm(kSun), 3)}},
                                             {"27/1, y27's second alternative", "1.doc", nakshatra(27), {sex(1), above(ben(kMars), 14), above(aph(kVenus), 90), above(karm(kMercury), 2), above(ben(kVenus), 9), is(state(kMars), "DOB"), above(karm(kSun), 3)}},
                                             // 27/3 (for a man) through z27.
                                             {"27/3", "9.doc", nakshatra(27), {sex(1), anareta_not(kSun), anareta_not(kSaturn), anareta_not(kJupiter), greater(ROW_VALUE(natal.cross_mutable_weight), ROW_VALUE(natal.cross_cardinal_weight))}},
                                         });
}

}  // namespace
