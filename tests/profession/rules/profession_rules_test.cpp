/*
 * Drives the profession rule routines one at a time and checks what they leave behind in the
 * session s. A test writes chart inputs such as longitudes, signs, separations and scores straight
 * into s, calls one routine, then reads back category counters, planet significance, wealth, the
 * tenth-house planet or the sentences in the report buffer. The routines add to what is already in
 * s, so the loops put counters, scores or the buffer back to a known value before the next row.
 * Inputs set ahead of a loop stay in force for all its rows, which lets a row change one or two
 * values and show that they decide the result.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "chart/points.h"
#include "natal/status/status_state.h"
#include "profession/planet_slot.h"
#include "profession/rules/profession_rules.h"
#include "support/session_fixture.h"

namespace {

// Gives the rule tests short access to the session. The accessors that return non-const references
// serve both for setting an input and for reading the result, so a value read after a call is the
// live one the routine worked on.
class SignificanceProfessionRules : public SessionFixture {
protected:
    double& ps(int p) { return s.profession_significance[at(p)]; }
    double& counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    // Fills one cell of the separation matrix, chosen by point_pair_cell from the two points in
    // the order given. The tests name a pair in the order the rule reads it, so keep that order
    // when adding cases.
    void separation(int i, int j, double d) { s.natal.separation_matrix[point_pair_cell(i, j)] = d; }
    const std::string& buffer() const { return s.report.profession_accumulator; }
    // Looks for the sentence with the space before it and the line break after it, so a sentence
    // cut short or run into the next does not match. It shows presence, not number: a sentence
    // written twice still passes. The text must agree byte for byte, and some sentences below
    // begin with a Latin capital that looks like a Cyrillic one.
    bool said(const std::string& sentence) const { return buffer().find(" " + sentence + "\r\n") != std::string::npos; }
    // Counts occurrences by searching again from one character past the last hit. Use it where a
    // duplicate would be an error, since said() cannot tell one copy from two.
    int times(const std::string& sentence) const {
        int n = 0;
        for (std::size_t i = buffer().find(sentence); i != std::string::npos; i = buffer().find(sentence, i + 1)) ++n;
        return n;
    }
};

// --- Land, the sea, astrology and the sciences ----------------------------------

TEST_F(SignificanceProfessionRules, MidheavenWindowsOfCancerRaiseTheirCounters) {
    // The first two fields are inputs, the classical ruler of cusp 10 and that cusp's longitude;
    // the other three are the counter values expected afterwards.
    struct Case {
        double ruler, mc;
        double trade, astrologer, medicine;
    };
    // Rows at 90, 100, 110 and 120 expect nothing, so the ten-degree windows exclude their ends,
    // while 95, 105 and 115 fall inside. The last two rows repeat 95 and 115 with another ruler
    // and expect zero: the degree alone is not enough.
    const Case cases[] = {
        // clang-format off
        {kMoon, 90, 0, 0, 0},      {kMoon, 95, 1, 0, 0},     {kMoon, 100, 0, 0, 0},
        {kMercury, 105, 0, 0.1, 0}, {kMoon, 110, 0, 0, 0},    {kMoon, 115, 0, 0, 1},
        {kMoon, 120, 0, 0, 0},     {kSun, 95, 0, 0, 0},      {kVenus, 115, 0, 0, 0},
        // clang-format on
    };
    for (const Case& c : cases) {
        // The routine adds to the counters. Without this reset the 1 earned at 95 degrees would
        // still be there for the row at 100, which expects 0.
        s.profession.category_counters = {};
        s.natal.natal_cusp_classic_ruler[10] = c.ruler;
        s.natal_cusps[10] = c.mc;
        profession_rules_land_and_sciences(s);
        EXPECT_EQ(counter(category_counter_trade), c.trade) << c.ruler << " " << c.mc;
        EXPECT_DOUBLE_EQ(counter(category_counter_astrologer), c.astrologer) << c.ruler << " " << c.mc;
        EXPECT_EQ(counter(category_counter_medicine), c.medicine) << c.ruler << " " << c.mc;
    }
}

TEST_F(SignificanceProfessionRules, AgricultureNeedsASignificatorButPublishingDoesNot) {
    s.natal.natal_cusp_classic_ruler[10] = kMoon;
    s.natal_cusps[10] = 80;
    // Block 1 by its second set: Saturn strong, the Moon at 285 degrees.
    s.aphetic_status[kSaturn] = 91;
    s.natal.supporting_sum[kSaturn] = 4;
    s.natal_positions[kMoon] = 285;
    // The publishing rule.
    ps(kJupiter) = 0.8;
    ps(kMercury) = 3.1;
    s.aphetic_status[kMercury] = 66;
    s.natal.supporting_sum[kJupiter] = 6;
    s.benefic_points[kJupiter] = 15;
    s.aphetic_status[kJupiter] = 46;
    s.benefic_points[kMercury] = 14;
    s.benefic_points[kAscendant] = 13;  // the lord of house IX is unset: the Ascendant's entry
    for (auto [significator, sun, ascendant, agriculture, publishing] :
         {std::tuple{0, 200.0, 5.0, false, true},      // no significator: the Ascendant in Aries
          std::tuple{0, 200.0, 35.0, false, false},    // the Ascendant in Taurus: not cardinal
          std::tuple{1, 95.0, 35.0, true, true},       // the Sun in Cancer
          std::tuple{1, 125.0, 5.0, false, false}}) {  // the Sun in Leo
        // The buffer collects text across calls, so a sentence from the previous row would make a
        // row that expects silence fail.
        s.report.profession_accumulator.clear();
        // With significator 0 the Ascendant's sign decides: 5 degrees (Aries) gives publishing, 35
        // (Taurus) does not. With significator 1 the Sun's sign takes over: 95 degrees passes
        // although the Ascendant is in Taurus, and 125 fails although it is in Aries.
        s.profession.profession_significator = significator;
        s.natal_positions[kSun] = sun;
        s.natal_positions[kAscendant] = ascendant;
        profession_rules_land_and_sciences(s);
        EXPECT_EQ(said("Сельское хозяйство: садоводство, цветоводство, огородничество, фермерство."), agriculture)
            << significator << " " << sun << " " << ascendant;
        EXPECT_EQ(said("Издательское дело."), publishing) << significator << " " << sun << " " << ascendant;
    }
}

TEST_F(SignificanceProfessionRules, FreeProfessionsByMarsInBothLaterWindows) {
    s.natal.natal_cusp_classic_ruler[10] = kMercury;
    s.aphetic_status[kVenus] = 10;  // above Saturn's 0
    // Mars has a different place to be for each Midheaven window: near 195 when the Midheaven is
    // at 105, near 30 when it is at 115. The last row keeps Mars at 30 but moves the Midheaven to
    // 125, past both windows, and expects nothing.
    for (auto [mc, mars, said_it] : {std::tuple{105.0, 195.0, true}, std::tuple{105.0, 200.0, false},
                                     std::tuple{115.0, 30.0, true}, std::tuple{115.0, 20.0, false},
                                     std::tuple{125.0, 30.0, false}}) {
        s.report.profession_accumulator.clear();
        s.natal_cusps[10] = mc;
        s.natal_positions[kMars] = mars;
        profession_rules_land_and_sciences(s);
        // Counting instead of searching also proves that a matching row writes the sentence once.
        EXPECT_EQ(times("Представители свободных профессий."), said_it ? 1 : 0) << mc << " " << mars;
    }
}

// --- The muses and the stage ----------------------------------------------------

TEST_F(SignificanceProfessionRules, MoonTrineToNeptuneRaisesVenus) {
    // Block A open: Venus significant, the Moon and Neptune four signs apart.
    s.natal.sign_of_point[kMoon] = 1;
    s.natal.sign_of_point[kNeptune] = 5;
    s.natal.supporting_sum[kVenus] = 3;
    for (auto [separation_degrees, mars, raised] :
         {std::tuple{119.5, 0.0, 0.2}, std::tuple{120.0, 0.0, 0.1}, std::tuple{120.5, 0.0, 0.1},
          std::tuple{121.0, 0.0, 0.0}, std::tuple{119.5, 2.0, 0.0}}) {
        // Venus is both input and output here, so it goes back to 0.6 for each row; otherwise the
        // raises would add up from row to row.
        ps(kVenus) = 0.6;
        ps(kMars) = mars;  // 2 closes the whole routine
        // The raise falls in two steps as the angle grows: 0.2 at 119.5, 0.1 at 120 and 120.5,
        // nothing at 121. An exact trine has therefore already lost the first step.
        separation(kMoon, kNeptune, separation_degrees);
        profession_rules_muses_and_stage(s);
        // A tolerance is needed because 0.6 and 0.1 have no exact binary form, so the sum may
        // differ in its last digits.
        EXPECT_NEAR(ps(kVenus), 0.6 + raised, 1e-12) << separation_degrees << " " << mars;
    }
}

TEST_F(SignificanceProfessionRules, MusicianAndPoetShareOnlyTheirGate) {
    s.natal.sign_of_point[kMoon] = 1;
    s.natal.sign_of_point[kNeptune] = 5;
    s.natal.supporting_sum[kVenus] = 3;
    separation(kMoon, kNeptune, 115);
    s.profession.profession_significator = kVenus;  // step 4 open whatever the counters
    s.karmic_status[kNeptune] = 4;
    s.aphetic_status[kVenus] = 100;
    // The creative counter decides the musician and the Moon's sign the poet. The third row meets
    // both conditions and expects both sentences, so neither outcome shuts out the other.
    for (auto [creative, moon_sign, musician, poet] :
         {std::tuple{0.0, 12.0, false, true}, std::tuple{1.0, 3.0, true, false}, std::tuple{1.0, 12.0, true, true}}) {
        s.report.profession_accumulator.clear();
        s.profession.category_counters = {};
        counter(category_counter_creative) = creative;
        ps(kVenus) = 0.6;
        s.natal.sign_of_point[kMoon] = moon_sign;
        s.natal.sign_of_point[kNeptune] = moon_sign - 4;  // block A stays open
        profession_rules_muses_and_stage(s);
        EXPECT_EQ(said("Mузыкант."), musician) << creative << " " << moon_sign;
        // The counters were cleared for this row, so exactly 1 means the musician rule raised its
        // own counter once, together with the sentence.
        EXPECT_EQ(counter(category_counter_musician), musician ? 1 : 0);
        EXPECT_EQ(said("Поэт."), poet) << creative << " " << moon_sign;
    }
}

// --- Crafts and dance -----------------------------------------------------------

TEST_F(SignificanceProfessionRules, DancerCounterSteps) {
    s.profession.profession_significator = kVenus;  // D1
    s.aphetic_status[kNeptune] = 41;
    s.aphetic_status[kVenus] = 100;
    s.natal.sign_of_point[kVenus] = 1;
    s.natal.supporting_sum[kSaturn] = 5;
    struct Case {
        double venus_mars, found, ps_pluto;
        double dancer;
    };
    // At 59.5 with the aspect found the total is 1 for the sextile window, 0.5 for the narrow
    // window and 0.5 for the found aspect, which makes 2. At 60.5 the aspect is still marked found
    // but the result is 1, so that last half counts only along with the narrow window.
    const Case cases[] = {
        {59.5, 1, 0, 2},    // sextile window, the 59..60 window and the aspect found
        {59.5, 0, 0, 1.5},  // not found by the status engine
        {60.5, 1, 0, 1},    // only the sextile window
        {68, 1, 0, 0},      // outside every window
        {0, 1, 0, 0},       // no exact conjunction
        {7.9, 1, 0, 1},     // a conjunction
        {59.5, 1, 1, 2},    // Pluto at exactly 1 still lets the routine run
        {59.5, 1, 1.01, 0},
    };
    for (const Case& c : cases) {
        s.profession.category_counters = {};
        separation(kVenus, kMars, c.venus_mars);
        s.natal.aspect_found_matrix[point_pair_cell(kVenus, kMars)] = c.found;
        ps(kPluto) = c.ps_pluto;
        profession_rules_crafts_and_dance(s);
        // Exact comparison is fine here, since whole numbers and halves are stored without
        // rounding.
        EXPECT_EQ(counter(category_counter_dancer), c.dancer) << c.venus_mars << " " << c.found << " " << c.ps_pluto;
    }
    // Step 3 reads the counter the steps above raised: above 3 opens the sentence.
    for (auto [sex, sentence] : {std::pair{2.0, "Tанцовщица."}, std::pair{1.0, "Танцор."}}) {
        s.report.profession_accumulator.clear();
        s.person_sex = sex;
        // Starting from 1.5, the 2 points from the 59.5 degree separation bring the counter to
        // 3.5, past the limit of 3. From zero it would stop at 2 and no sentence would appear. It
        // is set again for each sex because the call changes it.
        counter(category_counter_dancer) = 1.5;
        separation(kVenus, kMars, 59.5);
        ps(kPluto) = 0;
        s.benefic_points[kVenus] = 20;  // D5, first set
        s.karmic_status[kNeptune] = 8;
        s.natal.supporting_sum[kNeptune] = 14;
        s.natal.supporting_sum[kSaturn] = 14;
        s.natal.alcocoden_planet = Var(1.0);
        s.natal.sign_of_point[kVenus] = 1;
        profession_rules_crafts_and_dance(s);
        EXPECT_TRUE(said(sentence)) << buffer();
        // The starting 1.5, the 2 from the aspect steps and 1 more that comes with the sentence,
        // 4.5 in all.
        EXPECT_EQ(counter(category_counter_dancer), 1.5 + 2 + 1);
    }
}

TEST_F(SignificanceProfessionRules, SeamstressesInstrumentsAndChoirBySex) {
    s.natal.sign_of_point[kVenus] = 2;
    s.aphetic_status[kNeptune] = 66;  // steps 4 on, and N4 with Venus's dignity and karma
    s.natal.essential_dignity_score[kVenus] = 4;
    s.karmic_status[kVenus] = 3;
    s.natal.supporting_sum[kVenus] = 8;
    s.karmic_status[kNeptune] = 6;
    s.aphetic_status[kVenus] = 91;
    s.profession.profession_significator = kVenus;  // N1
    s.benefic_points[kMars] = 5;
    s.natal.even_harmonic_aspect_count[kVenus] = 3;
    s.natal.cross_mutable_weight = 9;
    separation(kVenus, kSaturn, 5);
    for (auto [sex, seamstress, instruments, choir] :
         {std::tuple{1.0, false, true, false}, std::tuple{2.0, true, false, true}}) {
        s.report.profession_accumulator.clear();
        // Sex is the one input that differs between the rows, so it alone switches between the
        // instrument maker for 1 and the seamstress and choir singer for 2.
        s.person_sex = sex;
        profession_rules_crafts_and_dance(s);
        EXPECT_EQ(said("Белошвейки."), seamstress) << sex;
        EXPECT_EQ(said("Создатель музыкальных инструментов,изготовитель струн"), instruments) << sex;
        EXPECT_EQ(said("Xоровой певец."), choir) << sex;
    }
    s.report.profession_accumulator.clear();
    s.aphetic_status[kNeptune] = 40;  // steps 4 to 6 skipped, the seamstresses still tested
    profession_rules_crafts_and_dance(s);
    // Comparing the whole buffer shows that nothing besides the seamstress sentence was written.
    // Sex is still 2 from the last row of the loop, which that sentence needs.
    EXPECT_EQ(buffer(), " Белошвейки.\r\n");
}

// --- Trade, law and office, the spiritual leader ---------------------------------

TEST_F(SignificanceProfessionRules, SignificatorContactsReadInWrittenOrder) {
    ps(kSaturn) = 0.3;  // step 1 of block 2
    // The significator, the pair of points whose separation is set, the angle between them, and
    // the wealth score expected from that single contact.
    struct Case {
        int significator;
        int i, j;
        double degrees;
        double wealth;
    };
    const Case cases[] = {
        {kMars, kMercury, kMars, 174, 1},       // after Mercury, in opposition: sep(3, sig)
        {kMoon, kMoon, kMercury, 174, 0},       // before Mercury: sep(sig, 3) has no opposition window
        {kMoon, kMoon, kMercury, 96, 1},        // its square window reaches 97
        {kMars, kMercury, kMars, 96, 0},        // sep(3, sig) only to 95
        {kJupiter, kMercury, kJupiter, 60, 1},  // Jupiter as significator: the Mercury windows still apply
        {kJupiter, kJupiter, kSaturn, 60, 0},   // its Jupiter windows read sep(6, 6), which holds nothing
        {kSaturn, kJupiter, kSaturn, 173, 1},   // sep(6, sig)
        {kSun, kSun, kJupiter, 9, 0},           // strict at 9
    };
    for (const Case& c : cases) {
        // Clearing the whole matrix leaves one contact per row. A cell left from an earlier row
        // could score by itself and hide a wrong window.
        s.natal.separation_matrix = {};
        s.natal.life_score_wealth = 0;
        s.profession.profession_significator = c.significator;
        separation(c.i, c.j, c.degrees);
        profession_rules_trade_law_and_leader(s);
        EXPECT_EQ(s.natal.life_score_wealth, c.wealth) << c.significator << " " << c.i << "," << c.j << " " << c.degrees;
    }
}

TEST_F(SignificanceProfessionRules, OfficeNamesJupiterInHouseXOnlyWhenNoneIsThere) {
    ps(kSaturn) = 0.3;
    s.profession.profession_significator = kMars;
    // The place is filled with 6, Jupiter's number, when it is empty and Mercury and Jupiter stand
    // more than 8 degrees apart; exactly 8 is still too close. A planet already there, 5 in the
    // second row, is kept.
    for (auto [mercury_jupiter, before, after] :
         {std::tuple{60.0, 0.0, 6.0}, std::tuple{60.0, 5.0, 5.0}, std::tuple{8.0, 0.0, 0.0},
          std::tuple{7.9, 0.0, 0.0}, std::tuple{30.0, 0.0, 6.0}}) {
        s.natal.separation_matrix = {};
        // Mars opposite Mercury is the same contact that scores wealth in the test above, and it
        // is set again because the matrix has just been cleared.
        separation(kMercury, kMars, 174);
        separation(kMercury, kJupiter, mercury_jupiter);
        s.profession.tenth_house_planet = before;
        profession_rules_trade_law_and_leader(s);
        EXPECT_EQ(s.profession.tenth_house_planet, after) << mercury_jupiter << " " << before;
    }
    s.vedic_status_code[kJupiter] = "BL";  // the close conjunction counts for a benefic Jupiter
    separation(kMercury, kJupiter, 7.9);
    // The last row of the loop left 6 here. Without this zero the check below would pass even if
    // the routine did nothing, as a filled place is not overwritten.
    s.profession.tenth_house_planet = 0;
    profession_rules_trade_law_and_leader(s);
    EXPECT_EQ(s.profession.tenth_house_planet, 6);
}

// --- Under Mercury's lord-of-action points ----------------------------------------

TEST_F(SignificanceProfessionRules, DoctorByTheMoonsDegreesOnlyWithMercuryPoints) {
    s.profession.profession_significator = kMars;
    s.profession.house_pair_contacts[1012] = 3;
    s.aphetic_status[kMars] = 61;
    s.natal.supporting_sum[kMars] = 8;
    s.natal.sign_of_point[kMercury] = 8;
    // The Moon's window runs from 210 to 220 degrees with both ends excluded. The second row keeps
    // the Moon at 215 but takes away Mercury's points, and both sentences disappear.
    for (auto [points, moon, doctor] : {std::tuple{0.5, 215.0, true}, std::tuple{0.0, 215.0, false},
                                        std::tuple{0.5, 210.0, false}, std::tuple{0.5, 220.0, false}}) {
        s.report.profession_accumulator.clear();
        s.profession.action_lord_score[kMercury] = points;
        s.natal_positions[kMoon] = moon;
        profession_rules_under_mercury(s);
        EXPECT_EQ(said("Bрач, фитотерапевт и т.п."), doctor) << points << " " << moon;
        EXPECT_EQ(said("Xирург."), doctor) << points << " " << moon;
    }
}

TEST_F(SignificanceProfessionRules, AstrologerByCounterAndHousePairs) {
    s.profession.action_lord_score[kMercury] = 1;
    // A reference, so the pair counts below are written into the session and not into a copy.
    auto& hpc = s.profession.house_pair_contacts;
    hpc[310] = 2, hpc[410] = 2, hpc[411] = 3, hpc[910] = 3, hpc[304] = 3;  // set (b)
    // The counter must be above 5: 5.1 passes and 5.0 does not. The third row has a higher counter
    // but Mercury in sign 3, and that is enough to block the sentence.
    for (auto [mercury_sign, astrologer, said_it] : {std::tuple{9.0, 5.1, true}, std::tuple{9.0, 5.0, false},
                                                     std::tuple{3.0, 6.0, false}}) {
        s.report.profession_accumulator.clear();
        s.natal.sign_of_point[kMercury] = mercury_sign;
        counter(category_counter_astrologer) = astrologer;
        profession_rules_under_mercury(s);
        EXPECT_EQ(said("Астролог."), said_it) << mercury_sign << " " << astrologer;
        // The routine reads this counter as a condition and must leave it as it was, including
        // when the sentence is written.
        EXPECT_EQ(counter(category_counter_astrologer), astrologer);
    }
}

// --- Astrology and esoterics, the programmer --------------------------------------

class Esoterics : public SignificanceProfessionRules {
protected:
    // Runs before each test of this class on a new fixture, so changes made by one test do not
    // reach the next. With these levels already met, a test has to supply just the remaining
    // condition, and its result depends on that alone.
    void SetUp() override {
        // Levels 2 to 5 by Uranus as significator and the house pairs.
        s.profession.profession_significator = kUranus;
        s.aphetic_status[kUranus] = 46;
        ps(kMoon) = 2.1;
        ps(kUranus) = 1.5;
        s.karmic_status[kUranus] = 3.1;
        s.profession.house_pair_contacts[310] = 4;
        s.profession.house_pair_contacts[411] = 2;
        s.natal.sign_of_point[kMercury] = 3;
    }
    void slot(int k, int planet) { s.profession.house_significator_lists[3][at(k)] = planet; }
    // Clears the report, runs the routine and tells whether the interest sentence came out. The
    // buffer keeps the routine's text afterwards, so a caller can look for other sentences in it.
    bool interest() {
        s.report.profession_accumulator.clear();
        profession_rules_esoterics_and_programmer(s);
        return said("Увлечение астрологией или эзотерикой.");
    }
};

TEST_F(Esoterics, FirstSlotThirtyDegreesFromUranus) {
    slot(1, kMars);
    // Half a degree to either side of 30 is enough to lose the sentence.
    for (auto [degrees, holds] : {std::pair{30.0, true}, std::pair{29.5, false}, std::pair{30.5, false}}) {
        separation(kMars, kUranus, degrees);
        EXPECT_EQ(interest(), holds) << degrees;
    }
    slot(1, kNeptune);  // after Uranus: its separation is never read with it first
    separation(kUranus, kNeptune, 30);
    EXPECT_FALSE(interest());
    // Slot and separation below are the ones that passed in the first row, so Mercury's sign is
    // what turns the result to false.
    s.natal.sign_of_point[kMercury] = 12;  // Mercury in Pisces: nothing at all
    slot(1, kMars);
    separation(kMars, kUranus, 30);
    EXPECT_FALSE(interest());
}

TEST_F(Esoterics, EmptySecondSlotReadsTheAscendant) {
    separation(kUranus, kNeptune, 60);
    s.benefic_points[kMercury] = 6;
    // No slot is filled in this test, so the empty second one leads to the Ascendant's separation
    // from Uranus. At 5 degrees it holds; at 0 it does not, and 0 is also what a cleared cell of
    // the matrix contains.
    separation(kAscendant, kUranus, 5);
    EXPECT_TRUE(interest());
    separation(kAscendant, kUranus, 0);
    EXPECT_FALSE(interest());
}

TEST_F(Esoterics, ProgrammerAtMostOnce) {
    s.person_sex = 1;
    s.work_year = 1941;
    s.benefic_points[kMercury] = 2;
    s.natal.essential_dignity_score[kMercury] = -3.5;  // B1
    ps(kUranus) = 3.3;                                 // B2
    s.aphetic_status[kUranus] = 86;
    s.natal.supporting_sum[kUranus] = 10;  // first test, term 7; second test's last set
    ps(kMoon) = 0;                         // the second test's male set
    // Two separate tests in the routine can name the programmer, and the title must still appear
    // once whichever moisture value is set. The year has to be later than 1940: 1941 passes, 1940
    // gives none.
    for (auto [year, moisture, count] : {std::tuple{1941.0, 3.0, 1}, std::tuple{1941.0, 4.0, 1},
                                         std::tuple{1940.0, 3.0, 0}}) {
        // interest() clears the report buffer but not this text, so it is reset here for each row.
        s.current_text = Var("");
        s.work_year = year;
        s.profession.planet_qualities[kMercury][kMoisture] = moisture;
        // Called to clear the buffer and run the routine; the returned answer about astrology does
        // not matter here.
        interest();
        EXPECT_EQ(times("Программист."), count) << year << " " << moisture;
    }
}

}  // namespace
