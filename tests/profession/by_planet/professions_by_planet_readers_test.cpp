// The rows of the alcocoden's, the Sun's and Mercury's lists at their bounds,
// and who reads them: the sex, the significators, the anareta, the alcocoden and
// the lord of the birth on both sides. Each case runs the program's own block on
// a small chart where the row holds just inside every other bound.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/by_planet/professions_by_alcocoden.h"
#include "profession/reader_sides_fixture.h"
#include "profession/row_bounds_fixture.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace by_planet_readers {

// The four names are the first argument of expect_bounds and expect_rows below and choose the list
// a table is about. The first one is also spelled as a real function, which AlcocodenSunAndMercury
// passes to expect_sentences directly. The strong planets' list has no name here, because
// row_bounds::kStrongPlanet already holds it.
constexpr const char* kAlcocodenList = "professions_by_top_status_planet";
constexpr const char* kSunList = "professions_signified_by_sun";
constexpr const char* kMoonList = "professions_signified_by_moon";
constexpr const char* kMercuryList = "professions_signified_by_mercury";

// The alcocoden's charts, each opening its block and the row named.
void manager_of_the_sun(Session& x) {  // A1, R1.3
    // The alcocoden, the anareta and the lord of the birth are assigned through Var, while the
    // significators take the bare planet constant. Every chart below keeps to this split.
    x.natal.alcocoden_planet = Var(kSun), x.profession.profession_significator = kMercury;
    x.aphetic_status[kSun] = 56, x.benefic_points[kMars] = 10;
    // A house lord and that planet's points go in together, since points are stored by planet and
    // not by house. Jupiter becomes lord of the tenth with 6 benefic points, one above the limit
    // of 5 that the table sets for R1.3. Giving the house to another planet would mean moving the
    // 6 as well.
    x.natal.vedic_house_lord[10] = kJupiter, x.benefic_points[kJupiter] = 6;
    x.natal.vedic_house_lord[1] = kVenus, x.benefic_points[kVenus] = 10;
    x.aphetic_status[kSaturn] = 46, x.natal.essential_dignity_score[kMercury] = 6;
    x.natal.essential_dignity_score[kMars] = 6;
}
// One chart serves both R4.1 and R4.2. Signs count from 1 for Aries to 12 for Pisces, so Venus
// stands in Aries and Mercury in Taurus. Venus and Mars are 20 apart because R4.2 is limited on
// both sides, above 19 and below 21, and 20 is the only whole number that satisfies both.
void stylist(Session& x) {  // A4, R4.1 and R4.2 by Mercury in Taurus
    x.natal.alcocoden_planet = Var(kVenus), x.natal.sign_of_point[kVenus] = 1, x.benefic_points[kVenus] = 15;
    x.aphetic_status[kMars] = 66, x.natal.supporting_sum[kVenus] = 6, x.natal.essential_dignity_score[kVenus] = 2;
    x.karmic_status[kVenus] = 7, x.natal.supporting_sum[kMars] = 5;
    x.natal.sign_of_point[kMercury] = 2, x.natal.separation_matrix[point_pair_cell(kVenus, kMars)] = 20;
}
void electronics_of_mars(Session& x) {  // A5, R5.6
    x.natal.alcocoden_planet = Var(kMars), x.profession_significance[kUranus] = 0.1, x.person_sex = 1;
    // The index of a house pair is the lower house times 100 plus the higher one: 309 is the third
    // with the ninth, just as 310 carries the label III+X in the journalism chart. Uranus in sign
    // 6 is Uranus in Virgo, which the reader test later moves to sign 5 to make the row fail.
    x.profession.house_pair_contacts[309] = 1, x.natal.sign_of_point[kUranus] = 6;
    x.natal.supporting_sum[kMercury] = 5, x.karmic_status[kUranus] = 6, x.benefic_points[kMercury] = 6;
    x.aphetic_status[kMercury] = 61;
}
// R6.4 is limited at 65 and 4 in the bounds table. Jupiter's aphetic status of 66 and the Sun's
// supporting sum of 5 each sit one above, so a small change to either number takes the chart out
// of the row.
void judge(Session& x) {  // A6, R6.4 by its first alternative
    x.natal.alcocoden_planet = Var(kJupiter), x.person_sex = 1;
    x.profession.career_honour_score = 2.1, x.aphetic_status[kSun] = 86;
    x.natal.supporting_sum[kSun] = 5, x.aphetic_status[kJupiter] = 66;
    x.natal.essential_dignity_score[kJupiter] = 9, x.benefic_points[kJupiter] = 26;
}
void consultant(Session& x) {  // A8, R8.2 by its second alternative
    x.natal.alcocoden_planet = Var(kUranus);
    x.natal.supporting_sum[kMercury] = 7, x.aphetic_status[kMercury] = 71, x.benefic_points[kMercury] = 7;
    // 107 is the first house with the seventh. The number of contacts and the score of the pair
    // are separate arrays under the same index, and this chart fills both.
    x.profession.house_pair_contacts[107] = 4, x.profession.house_pair_score[107] = 3;
}
void repairer(Session& x) {  // A8, R8.8 after R8.7 counted the intellectual
    x.natal.alcocoden_planet = Var(kUranus), x.person_sex = 1, x.natal.aspects_mc_sign[kUranus] = 1;
    // The counter is preset, so the chart starts with one intellectual already counted and does
    // not have to satisfy the conditions of the earlier row too. In aspects_mc_sign on the line
    // above, 1 means that Uranus aspects the MC and 2 that it does not, as the reader test spells
    // out.
    x.profession.category_counters[category_counter_intellectual] = 1;
    x.natal.essential_dignity_score[kMercury] = 5, x.benefic_points[kMercury] = 10, x.karmic_status[kUranus] = 5;
    x.natal.supporting_sum[kMercury] = 10;
}
// This chart names no anareta. The reader test supplies one itself, Neptune to shut the row and
// the Sun to let it through.
void art_of_neptune(Session& x) {  // F, F.3.Ne
    x.profession.auxiliary_profession_score[kNeptune] = 1, x.aphetic_status[kVenus] = 100;
}

// The Sun's charts.
void mayor(Session& x) {  // S.2 by its first alternative
    // Index 2 of significator_ranks is the second significator and index 3 the third, while the
    // first is set through profession_significator. Mars is put second here, and the reader test
    // replaces it with Venus to see S.2 fail.
    x.profession.profession_significator = kSun, x.profession.significator_ranks[2] = kMars;
    x.natal.vedic_house_lord[10] = kVenus, x.benefic_points[kVenus] = 18, x.benefic_points[kMars] = 18;
    x.aphetic_status[kJupiter] = 71, x.benefic_points[kJupiter] = 19, x.natal.essential_dignity_score[kJupiter] = 9;
    x.natal.supporting_sum[kJupiter] = 7;
}
// Two rows share this chart, with one limit tested for each. Mars has an essential dignity of 5
// against the 4.5 of S.3, and Jupiter an aphetic status of 71 against the 70 of S.4. A change made
// for one row has to leave the other standing.
void minister(Session& x) {  // S.3, and S.4 by its second alternative
    x.profession.profession_significator = kSun, x.natal.anareta_planet = Var(kMoon);
    x.natal.essential_dignity_score[kMars] = 5, x.natal.essential_dignity_score[kSun] = 6;
    x.profession_significance[kSaturn] = 0.4, x.natal.vedic_house_lord[1] = kVenus, x.benefic_points[kVenus] = 10;
    x.benefic_points[kJupiter] = 12;
    x.profession.significator_ranks[2] = kMars, x.aphetic_status[kJupiter] = 71, x.natal.supporting_sum[kJupiter] = 18;
}
void manager_by_the_sun(Session& x) {  // M.1 to M.4, M.4 by its third alternative
    // The Moon is the anareta because the reader test rules out Saturn, Jupiter and Pluto in that
    // role for M.4. Any of those three here would keep the row from appearing.
    x.natal.anareta_planet = Var(kMoon), x.profession.profession_significator = kJupiter;
    x.profession_significance[kMars] = 0.2;
    x.profession.auxiliary_profession_score[kMars] = 1, x.aphetic_status[kSaturn] = 60, x.benefic_points[kJupiter] = 17;
    // Three limits of M.4 meet on this line: the honour score of 4.2 passes 4.1, the Sun's
    // supporting sum of 7 passes 6.5 and its aphetic status of 61 passes 60.
    x.profession.career_honour_score = 4.2, x.natal.supporting_sum[kSun] = 7, x.aphetic_status[kSun] = 61;
}

// The Moon's charts.
void fisherman(Session& x) {  // M3 to M3.1.1.1, M3.1.1.1 by its second alternative
    x.profession.profession_significator = kMoon, x.profession_significance[kNeptune] = 0.5;
    x.profession_significance[kMoon] = 3.1, x.person_sex = 1, x.aphetic_status[kMoon] = 69;
    x.natal.essential_dignity_score[kMoon] = 7;
}
// M3.1 by a mutable chart with Neptune and the Moon strong, M3.1.1 by its second
// alternative.
void moon_in_a_mutable_chart(Session& x) {
    // This is the common base of food_trades and seaman. It leaves the sex unset, because the two
    // charts need different ones and add their own after the call.
    x.profession.profession_significator = kMoon, x.natal.cross_mutable_weight = 9;
    x.profession_significance[kNeptune] = 1.6, x.aphetic_status[kMoon] = 100;
}
// The base chart is laid first and the sex after it; the comma runs its operands from left to
// right, so whatever follows the call wins over the base. The value 2 stands for a woman.
void food_trades(Session& x) {  // M3.1.1.3 and M3.1.1.3.1, for a woman
    moon_in_a_mutable_chart(x), x.person_sex = 2;
}
void seaman(Session& x) {  // M3.1.1.4 to M3.1.1.4.3, M3.1.1.4.3 by its second alternative
    moon_in_a_mutable_chart(x), x.person_sex = 1;
    // Neptune's supporting sum of 7 clears the 6.5 of M3.1.1.4.3, and the earth weight of 5 two
    // lines down clears its 4. The Moon's aphetic status of 100 comes from the base chart and is
    // not repeated.
    x.natal.supporting_sum[kNeptune] = 7, x.karmic_status[kNeptune] = 3;
    x.profession.planet_qualities[kMars][kHeat] = 3, x.natal.aspects_mc_sign[kMoon] = 1;
    x.natal.element_earth_weight = 5;
}
void presenter(Session& x) {  // M4 by its first alternative
    x.profession.profession_significator = kMoon, x.profession.significator_ranks[2] = kVenus;
    // A position is a longitude in degrees with 30 to a sign, so 100 puts the Moon in Cancer,
    // which runs from 90 to 120. The cardinal weight of 9 and Uranus's karmic status of 6 are each
    // one above the limits of M4, 8 and 5.
    x.natal.cross_cardinal_weight = 9, x.karmic_status[kUranus] = 6, x.natal_positions[kMoon] = 100;
}
void psychologist(Session& x) {  // M6 and M6.1, M6.1.1 by a Neptune significator
    x.natal.birth_lord_planet = Var(kVenus), x.profession_significance[kNeptune] = 1.1;
    x.profession_significance[kMoon] = 1.1;
    // The rule counter starts at 4 instead of being built up by other rows, which keeps the chart
    // small. M6.1.1 itself is tested on the Moon's significance, 1.1 against a limit of 1.
    x.profession.profession_rule_counter = 4, x.natal.supporting_sum[kMoon] = 8;
    x.profession.profession_significator = kNeptune;
}
// The chart sets no sex. Both tests reuse it for M9.3.1 through a lambda that adds sex 2 after the
// call, so a new value here affects M9.2 and M9.3.1 alike.
void public_services(Session& x) {  // M9 by a Mercury second and a Moon lord of the birth
    x.profession.significator_ranks[2] = kMercury, x.natal.birth_lord_planet = Var(kMoon);
    x.profession.category_counters[category_counter_trade] = 2, x.aphetic_status[kSaturn] = 86;
    x.profession_significance[kMars] = 1.1, x.profession_significance[kSaturn] = 1.1;
    x.natal.element_earth_weight = 8;
}
void institutions(Session& x) {  // M9 as above, M9.4
    x.profession.significator_ranks[2] = kMercury, x.natal.birth_lord_planet = Var(kMoon);
    x.profession_significance[kSaturn] = 0.2, x.natal.anareta_planet = Var(kSun);
    x.profession_significance[kJupiter] = 1.1, x.aphetic_status[kSaturn] = 81, x.benefic_points[kJupiter] = 10;
    // The status code is compared as a word: the reader test expects M9.4 with "BL" on Saturn and
    // no longer with "PAG". Saturn also needs both its numbers from the lines above, 0.2 over the
    // limit of 0.1 and 81 over 80.
    x.vedic_status_code[kSaturn] = "BL", x.natal.essential_dignity_score[kJupiter] = 6;
}
void sales(Session& x) {  // M10, M10.1 by its fourth alternative
    x.profession.profession_significator = kMoon, x.profession.significator_ranks[2] = kJupiter;
    // The honour score is limited from above in M10.1, so 4 has to stay under 5. Raising it,
    // harmless in a row with a lower limit, would close this one.
    x.profession.career_honour_score = 4, x.natal.cross_mutable_weight = 7, x.natal.cross_cardinal_weight = 5;
    x.malefic_points[kMoon] = 10, x.aphetic_status[kMercury] = 56;
}

// Mercury's charts.
void natural_sciences(Session& x) {                                                     // Me1.1.3.3 by its third alternative
    x.profession.profession_significator = kMercury, x.natal_positions[kMercury] = 70;  // Gemini
    x.profession.action_lord_score[kMercury] = 1, x.natal.essential_dignity_score[kMercury] = 8;
    x.profession.house_pair_contacts[310] = 3;
}
void books_and_languages(Session& x) {  // Me1.1.5 to Me1.1.5.4, Me1.1.5.4 by its first alternative
    x.profession.profession_significator = kMercury, x.natal.natal_cusp_classic_ruler[9] = kJupiter;
    x.natal.supporting_sum[kJupiter] = 5, x.profession_significance[kMercury] = 2.1;
    x.natal.essential_dignity_score[kMercury] = 6, x.karmic_status[kJupiter] = 2;
    // Mercury and Uranus are 45 apart, the middle of a window open only between 44 and 46. The
    // anareta is the Sun because the reader test shows that Mercury in that role shuts the row.
    x.natal.anareta_planet = Var(kSun), x.natal.separation_matrix[point_pair_cell(kMercury, kUranus)] = 45;
    // Saturn is made ruler of the third cusp and given the supporting sum of 15 that passes the
    // limit of 14, so ruler and sum belong together. Uranus needs only 3 against 2.5.
    x.natal.supporting_sum[kUranus] = 3, x.natal.natal_cusp_ruler[3] = kSaturn, x.natal.supporting_sum[kSaturn] = 15;
    x.natal.vedic_house_lord[9] = kVenus, x.benefic_points[kVenus] = 15;
}
void humanist(Session& x) {                                                             // Me1.1.6.1 by its second alternative
    x.profession.profession_significator = kMercury, x.natal_positions[kMercury] = 70;  // Gemini
    // The Sun fills the roles of anareta, alcocoden and, on the next line, lord of the birth. It
    // is a neutral choice: the reader test excludes Venus and Neptune as alcocoden, Mercury as
    // anareta and Venus as lord of the birth, and returns to the Sun for the passing side.
    x.karmic_status[kMercury] = 1, x.natal.anareta_planet = Var(kSun), x.natal.alcocoden_planet = Var(kSun);
    x.natal.birth_lord_planet = Var(kSun), x.benefic_points[kMercury] = 3, x.natal.supporting_sum[kMercury] = 4;
}
void chemist(Session& x) {  // D1, D10 to D12, D12 by its first alternative
    x.profession.profession_significator = kMercury, x.aphetic_status[kMoon] = 86;
    x.profession.house_pair_contacts[310] = 2, x.profession.house_pair_contacts[311] = 1;
    x.natal.natal_cusp_classic_ruler[3] = kMars, x.benefic_points[kMars] = 9, x.aphetic_status[kNeptune] = 61;
    x.profession_significance[kNeptune] = 0.8, x.profession_significance[kMoon] = 1.1;
    x.profession.significator_ranks[2] = kMoon, x.natal.supporting_sum[kNeptune] = 4;
    // The third significator matters as well: the reader test swaps Venus for the Sun in this
    // place and expects D12 to go.
    x.profession.significator_ranks[3] = kVenus;
}
void philologist(Session& x) {                                                          // F1 to F4, F4 by the Moon with Jupiter
    x.profession.profession_significator = kMercury, x.natal_positions[kMercury] = 70;  // Gemini
    x.natal.birth_lord_planet = Var(kSun), x.natal.alcocoden_planet = Var(kSun);
    x.natal.separation_matrix[point_pair_cell(kMercury, kUranus)] = 120;
    // The Moon and Jupiter are 5 apart, well within the upper limit of 9, the only limit tested
    // for F4. The 120 between Mercury and Uranus above it is not tested at its edges here.
    x.natal.separation_matrix[point_pair_cell(kMoon, kJupiter)] = 5;
}
void journalism(Session& x) {  // E4 by its third alternative
    x.profession.profession_significator = kMercury, x.profession_significance[kMercury] = 0.6;
    x.benefic_points[kMercury] = 9, x.natal.anareta_planet = Var(kSun);
    // The label is text stored under the same index as the contacts, and "III+X" under 310 shows
    // how the number is made: 3 times 100 plus 10.
    x.profession.house_formula_labels[310] = "III+X", x.natal.essential_dignity_score[kMercury] = 4;
    x.benefic_points[kJupiter] = 8, x.natal.supporting_sum[kMercury] = 9;
    // A separation of 120 is an exact trine, and the table's limits of 112 and 128 leave less than
    // 8 degrees on either side. Mercury's aphetic status of 100 is one above its limit of 99.
    x.aphetic_status[kMercury] = 100, x.natal.separation_matrix[point_pair_cell(kMercury, kMars)] = 120;
}
// Mercury has three roles at once: significator, lord of the birth and classic ruler of the tenth
// cusp. The reader test takes them away one by one, so the row must depend on each of them. The
// anareta is left unset and may not be Mercury.
void librarian(Session& x) {  // I1 to I4
    x.person_sex = 2, x.profession.profession_significator = kMercury;
    x.natal.birth_lord_planet = Var(kMercury), x.natal.cross_mutable_weight = 9;
    x.natal.natal_cusp_classic_ruler[10] = kMercury, x.aphetic_status[kMercury] = 100;
    x.natal.supporting_sum[kMercury] = 4, x.natal.natal_cusp_classic_ruler[3] = kMars;
    x.natal.essential_dignity_score[kMars] = 5;
}
void teacher_of_a_mercury_significator(Session& x) {  // B3 by its fourth alternative
    x.profession.category_counters[category_counter_teacher] = 1, x.profession.profession_significator = kMercury;
    x.profession.significator_ranks[2] = kJupiter, x.natal.anareta_planet = Var(kSun);
    x.natal.supporting_sum[kMercury] = 3, x.benefic_points[kJupiter] = 7;
    // Mars rules the third cusp and has an essential dignity of 2, one above the limit of B3. The
    // same ruler with a dignity of 5 appears in the librarian chart, where I4 asks for more than
    // 4.
    x.natal.essential_dignity_score[kMercury] = 2, x.natal.natal_cusp_classic_ruler[3] = kMars;
    x.natal.essential_dignity_score[kMars] = 2;
}
void teacher_of_a_mercury_second(Session& x) {  // trades B1 to B3, B3 by its last alternative
    x.profession.category_counters[category_counter_teacher] = 2, x.profession.significator_ranks[2] = kMercury;
    x.profession_significance[kJupiter] = 1.1;
}

// The strong planets' charts.
void leader_of_masses(Session& x) {  // J3 by a Jupiter significator with Mars significant, J3.4
    x.profession.profession_significator = kJupiter, x.profession_significance[kMars] = 1.1;
    x.aphetic_status[kSun] = 100, x.natal.essential_dignity_score[kJupiter] = 10;
    x.natal.vedic_house_lord[9] = kVenus, x.benefic_points[kVenus] = 18;
    x.aphetic_status[kNeptune] = 56, x.natal.supporting_sum[kNeptune] = 9, x.benefic_points[kJupiter] = 19;
}
// Mercury is both significator and alcocoden, and the reader test replaces each with Venus in
// turn, expecting Sa3 to fail both times. The two values of 10, for Jupiter's supporting sum and
// Mercury's essential dignity, are one above their limits of 9.
void saturn_of_a_mercury_alcocoden(Session& x) {  // Sa3's gate by its first alternative
    x.profession.profession_significator = kMercury, x.benefic_points[kJupiter] = 21;
    x.natal.alcocoden_planet = Var(kMercury), x.natal.supporting_sum[kJupiter] = 10;
    x.natal.essential_dignity_score[kMercury] = 10;
}
// SV3 to SV3.5 by a Venus second significator and a Venus lord of the birth.
void venus_second(Session& x) {
    // The model and film charts build on this one, so a change here reaches SV3.5, SV3.6 and SV3.8
    // together. Venus is in sign 7, Libra, and the reader test expects SV3.5 to fail once she is
    // moved to Virgo.
    x.natal.anareta_planet = Var(kSun), x.natal.separation_matrix[point_pair_cell(kMoon, kSaturn)] = 5;
    x.natal.sign_of_point[kVenus] = 7, x.natal.birth_lord_planet = Var(kVenus);
    x.profession.profession_significator = kSun, x.profession.significator_ranks[2] = kVenus;
}
void model(Session& x) {  // SV3.7 and SV3.8 by its third alternative
    venus_second(x), x.person_sex = 2;
    x.natal.supporting_sum[kNeptune] = 6, x.aphetic_status[kNeptune] = 66, x.natal.supporting_sum[kVenus] = 2;
    x.karmic_status[kNeptune] = 8, x.aphetic_status[kVenus] = 100, x.benefic_points[kVenus] = 15;
}
void film(Session& x) {  // SV3.6 by its second alternative
    // The order matters: venus_second makes the Sun significator, and the assignment after it puts
    // the Moon there. Turned round, the Sun would remain, and the reader test shows that SV3.6
    // does not allow it.
    venus_second(x), x.profession.profession_significator = kMoon;
    x.natal.supporting_sum[kVenus] = 6, x.aphetic_status[kNeptune] = 66, x.benefic_points[kVenus] = 8;
    x.natal.essential_dignity_score[kVenus] = 4, x.natal.supporting_sum[kNeptune] = 6;
}

// An empty subclass gives the cases a suite name of their own, since TEST_F takes the suite name
// from the fixture class. The work is inherited from RowBounds.
class ByPlanetBounds : public RowBounds {};

void astrologer_of_a_strong_uranus(Session& x) {  // A1 to A3, A4 by its sixth alternative
    x.profession.profession_significator = kMercury, x.natal.anareta_planet = Var(kSun);
    x.natal.supporting_sum[kUranus] = 13, x.karmic_status[kNeptune] = 3, x.aphetic_status[kUranus] = 60;
    x.profession_significance[kUranus] = 0.2, x.karmic_status[kUranus] = 3, x.benefic_points[kSaturn] = 10;
    x.aphetic_status[kMercury] = 91, x.natal.supporting_sum[kMercury] = 4;
}

// An entry gives the block, the chart and then the limits, each with its row, the value, the
// comparison and the number. The first string is the block and not the row, the reverse of the
// entries in the reader tests. Some charts are a lambda that sets little or nothing, for rows
// whose limit needs no more preparation. The fallback loop goes through expect_sentences, which
// finds the row by its text.
TEST_F(ByPlanetBounds, AlcocodenSunAndMercury) {
    using namespace row_bounds;
    // clang-format off
    expect_bounds(kAlcocodenList, {
        {"A1", manager_of_the_sun, {{"R1.3", B(kJupiter), gt, 5}}},
        {"A4", stylist, {{"R4.2", separation(kVenus, kMars), gt, 19}, {"R4.2", separation(kVenus, kMars), lt, 21}}},
        {"A5", electronics_of_mars, {{"R5.6", A(kMercury), gt, 60}, {"R5.6", Sup(kMercury), gt, 4}}},
        {"A6", judge, {{"R6.4", A(kJupiter), gt, 65}, {"R6.4", Sup(kSun), gt, 4}}},
        {"A8", [](Session& x) { x.natal.alcocoden_planet = Var(kUranus); }, {{"R8.1", S(kPluto), lt, 1}}},
        {"A8", consultant, {{"R8.2", A(kMercury), gt, 70}, {"R8.2", Sup(kMercury), gt, 6}}},
        {"A8", repairer, {{"R8.8", E(kMercury), gt, 4}, {"R8.8", Sup(kMercury), gt, 9}}},
    });
    // clang-format on
    // The fallback loop, read by the line that closes each pass.
    expect_sentences(professions_by_top_status_planet,
                     {{"Cлучайность занятий", [](Session& x) { x.profession.auxiliary_profession_score[kSun] = 1; }, {{"F.2", S(kNeptune), lt, 1}, {"F.2", S(kUranus), lt, 1}}}});
    // clang-format off
    expect_bounds(kSunList, {
        {"S M X", mayor, {{"S.2", E(kJupiter), gt, 8}, {"S.2", A(kJupiter), gt, 70}}},
        {"S M X", minister, {{"S.3", E(kMars), gt, 4.5}, {"S.4", A(kJupiter), gt, 70}}},
        {"S M X", manager_by_the_sun,
         {{"M.4", A(kSun), gt, 60}, {"M.4", K(kSaturn), gt, -1}, {"M.4", Sup(kSun), gt, 6.5}, {"M.4", hon, gt, 4.1}}},
    });
    // clang-format on
    // clang-format off
    expect_bounds(kMoonList, {
        {"M1 to M10", [](Session&) {}, {{"M3", A(kMoon), gt, 99}}},
        {"M1 to M10", fisherman, {{"M3.1.1.1", S(kNeptune), gt, 0}, {"M3.1.1.1", A(kMoon), gt, 68}}},
        {"M1 to M10", food_trades, {{"M3.1.1.3.1", AL(kVenus), lt, 1}, {"M3.1.1.3.1", S(kJupiter), lt, 1}}},
        {"M1 to M10", seaman, {{"M3.1.1.4.3", earth, gt, 4}, {"M3.1.1.4.3", Sup(kNeptune), gt, 6.5}}},
        {"M1 to M10", presenter, {{"M4", K(kUranus), gt, 5}, {"M4", card, gt, 8}}},
        {"M1 to M10", psychologist, {{"M6.1.1", S(kMoon), gt, 1}}},
        {"M1 to M10", public_services, {{"M9.2", n(category_counter_trade), gt, 1}, {"M9.2", earth, gt, 7}}},
        {"M1 to M10", [](Session& x) { public_services(x), x.person_sex = 2; }, {{"M9.3.1", S(kUranus), lt, 1}}},
        {"M1 to M10", institutions, {{"M9.4", A(kSaturn), gt, 80}, {"M9.4", S(kSaturn), gt, 0.1}}},
        {"M1 to M10", sales, {{"M10.1", hon, lt, 5}, {"M10.1", A(kMercury), gt, 55}}},
    });
    // clang-format on
    // clang-format off
    expect_bounds(kMercuryList, {
        {"entry, 1, 2", natural_sciences, {{"Me1.1.3.3", C(3, 10), gt, 2}}},
        {"entry, 1, 2", books_and_languages,
         {{"Me1.1.5.4", Sup(kUranus), gt, 2.5}, {"Me1.1.5.4", separation(kMercury, kUranus), gt, 44},
          {"Me1.1.5.4", separation(kMercury, kUranus), lt, 46}, {"Me1.1.5.4", Sup(kSaturn), gt, 14}}},
        {"entry, 1, 2", humanist, {{"Me1.1.6.1", S(kMoon), lt, 1}, {"Me1.1.6.1", Sup(kMercury), gt, 3.5},
                               {"Me1.1.6.1", n(category_counter_painter), lt, 2}}},
        {"A B C D", chemist, {{"D12", S(kNeptune), gt, 0.7}, {"D12", S(kMoon), gt, 1}, {"D12", C(3, 10), ge, 2}}},
        {"A B C D", astrologer_of_a_strong_uranus,
         {{"A4", S(kUranus), gt, 0.1}, {"A4", A(kUranus), gt, 59}, {"A4", A(kMercury), gt, 90}}},
        {"E F G H I J K L M", philologist, {{"F4", separation(kMoon, kJupiter), lt, 9}}},
        {"E F G H I J K L M", journalism,
         {{"E4", A(kMercury), gt, 99}, {"E4", separation(kMercury, kMars), gt, 112},
          {"E4", separation(kMercury, kMars), lt, 128}}},
        {"E F G H I J K L M", librarian, {{"I4", Sup(kMercury), gt, 3}, {"I4", A(kMercury), gt, 99}, {"I4", E(kMars), gt, 4}}},
        {"trades A B C", teacher_of_a_mercury_significator, {{"B3", E(kMars), gt, 1}, {"B3", B(kJupiter), gt, 6}}},
        {"trades A B C", teacher_of_a_mercury_second, {{"B3", S(kJupiter), gt, 1}}},
        {"trades A B C", [](Session& x) { sig(x, kMercury); }, {{"C1", AL(kVenus), le, 1}}},
    });
    // clang-format on
}

TEST_F(ByPlanetBounds, StrongPlanets) {
    using namespace row_bounds;
    // clang-format off
    expect_bounds(kStrongPlanet, {
        {"J3", leader_of_masses, {{"J3.4", A(kSun), gt, 99}, {"J3.4", Sup(kNeptune), gt, 8}}},
        {"Sa3", saturn_of_a_mercury_alcocoden, {{"Sa3", Sup(kJupiter), gt, 9}, {"Sa3", E(kMercury), gt, 9}}},
        {"SV3", model, {{"SV3.8", B(kVenus), gt, 14}, {"SV3.8", K(kNeptune), gt, 7}}},
    });
    // clang-format on
}

// The reader tests need the other fixture, and with it another suite name, because googletest does
// not let one suite mix two fixture classes.
class ByPlanetReaders : public ReaderSides {};

TEST_F(ByPlanetReaders, StrongPlanets) {
    using namespace reader_sides;
    // Only reader_sides is opened in this test, so the list name has to be qualified. A side names
    // a role, the planet it is about and another planet to compare with: J3.4 is expected with a
    // Jupiter significator and not with the Sun.
    expect_rows(row_bounds::kStrongPlanet, "J3", {{"J3.4", leader_of_masses, {is(significator, kJupiter, kSun)}}});
    expect_rows(row_bounds::kStrongPlanet, "Sa3", {{"Sa3", saturn_of_a_mercury_alcocoden, {is(significator, kMercury, kVenus), is(alcocoden, kMercury, kVenus)}}});
    // clang-format off
    expect_rows(row_bounds::kStrongPlanet, "SV3", {
        {"SV3.5", venus_second,
         {is_not(anareta, kVenus, kSun), is(lord_of_birth, kVenus, kSun), is(second_significator, kVenus, kSun),
          is_not(significator, kMars, kSun), is_not(significator, kUranus, kSun), is_not(significator, kPluto, kSun),
          when("Venus in Libra", [](Session& x) { x.natal.sign_of_point[kVenus] = 7; },
               [](Session& x) { x.natal.sign_of_point[kVenus] = 6; })}},
        {"SV3.5", [](Session& x) { venus_second(x), x.profession.significator_ranks[2] = kSun; },
         {is(significator, kNeptune, kSun)}},
        {"SV3.6", film, {is_not(significator, kSun, kMoon)}},
        {"SV3.8", model, {sex_is(2)}},
    });
    // clang-format on
}

TEST_F(ByPlanetReaders, AlcocodenSunAndMercury) {
    using namespace reader_sides;
    // A side written out by hand has a label, a change that makes the condition true and one that
    // makes it false. The false case uses the neighbouring sign, 5 for 6, so a row that is one
    // sign off is caught.
    const Side sign_of_uranus_6{"Uranus in Virgo", [](Session& x) { x.natal.sign_of_point[kUranus] = 6; },
                                [](Session& x) { x.natal.sign_of_point[kUranus] = 5; }};
    // The other planet is the Moon for the alcocoden, because the Sun is the one being tested
    // there. The chart sets no anareta, so the two exclusions bring their own.
    expect_rows(kAlcocodenList, "A1", {{"R1.3", manager_of_the_sun, {is(alcocoden, kSun, kMoon), is(significator, kMercury, kVenus), is_not(anareta, kMercury, kSun), is_not(anareta, kSaturn, kSun)}}});
    // clang-format off
    expect_rows(kAlcocodenList, "A4", {
        {"R4.1", stylist,
         {is_not(anareta, kNeptune, kSun), is_not(anareta, kVenus, kSun),
          when("Venus in Aries", [](Session& x) { x.natal.sign_of_point[kVenus] = 1; },
               [](Session& x) { x.natal.sign_of_point[kVenus] = 2; })}},
        {"R4.2", stylist,
         {when("Mercury in Taurus", [](Session& x) { x.natal.sign_of_point[kMercury] = 2; },
               [](Session& x) { x.natal.sign_of_point[kMercury] = 3; }),
          when("Mercury in Pisces", [](Session& x) { x.natal.sign_of_point[kMercury] = 12; },
               [](Session& x) { x.natal.sign_of_point[kMercury] = 11; })}},
    });
    // clang-format on
    // clang-format off
    expect_rows(kAlcocodenList, "A5", {{"R5.6", electronics_of_mars,
                                    {sex_is(1), is_not(anareta, kMercury, kSun), is_not(anareta, kUranus, kSun),
                                     sign_of_uranus_6}}});
    // Jupiter is the alcocoden of this chart but may not be its anareta as well, so the two roles
    // have to be read from their own fields.
    expect_rows(kAlcocodenList, "A6", {{"R6.4", judge, {sex_is(1), is_not(anareta, kJupiter, kSun)}}});
    expect_rows(kAlcocodenList, "A8", {{"R8.8", repairer,
                                    {sex_is(1), is_not(anareta, kMercury, kSun), is_not(anareta, kSaturn, kSun),
                                     when("Uranus aspects the MC", [](Session& x) { x.natal.aspects_mc_sign[kUranus] = 1; },
                                          [](Session& x) { x.natal.aspects_mc_sign[kUranus] = 2; })}}});
    // clang-format on
    expect_rows(kAlcocodenList, "F", {{"F.3.Ne", art_of_neptune, {is_not(anareta, kNeptune, kSun)}}});

    // clang-format off
    expect_rows(kSunList, "S M X", {
        {"S.2", mayor, {is(significator, kSun, kMoon), is(second_significator, kMars, kVenus)}},
        {"S.3", minister, {is_not(anareta, kSaturn, kMoon)}},
        {"S.4", minister, {is(second_significator, kMars, kVenus)}},
        {"M.4", manager_by_the_sun,
         {is_not(anareta, kSaturn, kMoon), is_not(anareta, kJupiter, kMoon), is_not(anareta, kPluto, kMoon),
          is(significator, kJupiter, kMoon)}},
    });
    // clang-format on

    // clang-format off
    expect_rows(kMoonList, "M1 to M10", {
        {"M3", [](Session&) {}, {is(significator, kMoon, kSun)}},
        {"M3", [](Session&) {}, {is(second_significator, kMoon, kSun)}},
        {"M3", [](Session&) {}, {is(significator, kNeptune, kSun)}},
        {"M3.1.1.1", fisherman, {sex_is(1)}},
        {"M3.1.1.3.1", food_trades,
         {sex_is(2), when("the Moon not in Scorpio", [](Session& x) { x.natal.sign_of_point[kMoon] = 7; },
                          [](Session& x) { x.natal.sign_of_point[kMoon] = 8; })}},
        {"M3.1.1.4.3", seaman, {sex_is(1)}},
        {"M4", presenter, {is(significator, kMoon, kSun), is(second_significator, kVenus, kSun)}},
        {"M6.1.1", psychologist, {is(significator, kNeptune, kSun), is(lord_of_birth, kVenus, kSun)}},
        {"M9.2", public_services, {is(second_significator, kMercury, kSun), is(lord_of_birth, kMoon, kSun)}},
        {"M9.3.1", [](Session& x) { public_services(x), x.person_sex = 2; }, {sex_is(2)}},
        {"M9.4", institutions,
         {is_not(anareta, kSaturn, kSun), is_not(anareta, kJupiter, kSun), vedic_word(kSaturn, "BL", "PAG")}},
        {"M10.1", sales, {is(second_significator, kJupiter, kSun), is(significator, kMoon, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_rows(kMercuryList, "entry, 1, 2", {
        {"Me1.1.5.4", books_and_languages,
         {is_not(anareta, kMercury, kSun), is_not(lord_of_birth, kPluto, kSun), is_not(lord_of_birth, kSaturn, kSun),
          is_not(alcocoden, kVenus, kSun)}},
        {"Me1.1.6.1", humanist,
         {is_not(alcocoden, kVenus, kSun), is_not(alcocoden, kNeptune, kSun), is_not(anareta, kMercury, kSun),
          is_not(lord_of_birth, kVenus, kSun)}},
    });
    // clang-format on
    // clang-format off
    expect_rows(kMercuryList, "A B C D", {
        {"D12", chemist,
         {is(significator, kMercury, kSun), is(second_significator, kMoon, kSun),
          when("Venus third significator", [](Session& x) { x.profession.significator_ranks[3] = kVenus; },
               [](Session& x) { x.profession.significator_ranks[3] = kSun; })}},
    });
    // clang-format on
    // clang-format off
    expect_rows(kMercuryList, "E F G H I J K L M", {
        {"F4", philologist,
         {is(significator, kMercury, kSun), is_not(lord_of_birth, kVenus, kSun), is_not(alcocoden, kVenus, kSun)}},
        {"E4", journalism, {is(significator, kMercury, kMoon), is_not(anareta, kSaturn, kSun)}},
        {"I4", librarian,
         {sex_is(2), is(significator, kMercury, kMoon), is(lord_of_birth, kMercury, kSun),
          is(classic_ruler(10), kMercury, kSun),
          when("Mercury's anareta", [](Session& x) { x.natal.anareta_planet = Var(kSun); },
               [](Session& x) { x.natal.anareta_planet = Var(kMercury); })}},
    });
    // clang-format on
    // clang-format off
    expect_rows(kMercuryList, "trades A B C", {
        {"B3", teacher_of_a_mercury_second, {is(second_significator, kMercury, kVenus)}},
        {"B3", teacher_of_a_mercury_significator,
         {is(significator, kMercury, kSun), is(second_significator, kJupiter, kSun), is_not(anareta, kMercury, kSun),
          when("Pluto no third significator", [](Session& x) { x.profession.significator_ranks[3] = kSun; },
               [](Session& x) { x.profession.significator_ranks[3] = kPluto; })}},
        {"C1", [](Session& x) { x.profession.profession_significator = kMercury; },
         {is(significator, kMercury, kSun)}},
    });
    // clang-format on
}

}  // namespace by_planet_readers
