// The aspect readings: which pairs each pass accepts, the orbs, the birth-time
// gates, and what an accepted pair writes.
#include "natal/aspects/aspect_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "natal/reading_fixture.h"
#include "support/typed_birth.h"

namespace {

using Routine = void (*)(Session&);

// The tests put bodies at chosen longitudes, let one routine run on the session s, and compare
// what it left in the report files. Longitudes and statuses live in s, so they carry over from one
// case to the next unless a test sets them again.
class AspectTexts : public ReadingTest {
protected:
    // How many times statist.txt holds this heading.
    int headings(const std::string& heading) {
        // Whole lines are compared, so the leading spaces and the choice between "В" and "в" are
        // part of what is checked. A line that merely contains the heading does not count.
        const std::vector<std::string> all = lines("statist.txt");
        return static_cast<int>(std::count(all.begin(), all.end(), heading));
    }
    // Runs a routine on a clean report.
    void run(Routine routine) {
        // The clearing has to come first: a heading left by the case before would be counted again
        // and turn an expected 0 into 1.
        clear_files();
        routine(s);
    }
};

// The cases stand on both sides of the band's ends. The two bodies named are the ones moved, and
// the rest stay where they were, so the test looks for the one heading and not at the whole
// report.
TEST_F(AspectTexts, EachPassAcceptsItsOwnBandWithBothEnds) {
    const struct {
        Routine routine;
        // Bodies go by number: 1 Sun, 2 Moon, 3 Mercury, 4 Venus, 5 Mars, 6 Jupiter, 7 Saturn, 8
        // Uranus, 9 Neptune, 10 Pluto. The same numbers index the status arrays used further down.
        int centre;
        // Longitudes in degrees. Whole degrees are exact in a double, so 100 and 198 differ by
        // exactly 98 and can prove that the end belongs to the band; 198.0001 proves that nothing
        // beyond it does.
        double centre_at;
        int partner;
        double partner_at;
        // Copy a heading from the text it has to match rather than retyping it: the indent is two
        // spaces for some pairs and three for others.
        const char* heading;
        bool written;
    } cases[] = {
        // The Sun square from 82, the Moon square from 88, both to 98.
        {natal_square_texts, 1, 100, 5, 182, "  СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ", true},
        {natal_square_texts, 1, 100, 5, 198, "  СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ", true},
        {natal_square_texts, 1, 100, 5, 198.0001, "  СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ", false},
        {natal_square_texts, 1, 100, 5, 181.9999, "  СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ", false},
        {natal_square_texts, 2, 100, 5, 185, "  ЛУНА В КВАДРАТУРЕ С МАРСОМ", false},
        {natal_square_texts, 2, 100, 5, 188, "  ЛУНА В КВАДРАТУРЕ С МАРСОМ", true},
        // Conjunctions across 0 Aries: 355 and 3 are 8 apart.
        {natal_sun_moon_conjunction_texts, 1, 355, 3, 3, "  СОЛНЦЕ в СОЕДИНЕНИИ с МЕРКУРИЕМ", true},
        {natal_sun_moon_conjunction_texts, 1, 355, 3, 4.0001, "  СОЛНЦЕ в СОЕДИНЕНИИ с МЕРКУРИЕМ", false},
        // The Moon's oppositions are folded: 0 and 188 are 172 apart.
        {natal_moon_opposition_texts, 2, 0, 7, 188, "  ЛУНА В ОППОЗИЦИИ С САТУРНОМ", true},
        {natal_moon_opposition_texts, 2, 0, 7, 188.1, "  ЛУНА В ОППОЗИЦИИ С САТУРНОМ", false},
        {natal_moon_opposition_texts, 2, 0, 7, 171.9, "  ЛУНА В ОППОЗИЦИИ С САТУРНОМ", false},
        // Those of Mercury, Venus and Mars are not: 5 and 191 are 186 apart.
        {natal_moon_opposition_texts, 3, 5, 5, 191, "  МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ", false},
        {natal_moon_opposition_texts, 3, 190, 5, 8, "  МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ", true},
        {natal_moon_opposition_texts, 3, 10, 5, 184, "  МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ", true},
        {natal_moon_opposition_texts, 3, 10, 5, 183.9, "  МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ", false},
        {natal_moon_opposition_texts, 3, 10, 5, 195, "  МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ", true},
        {natal_moon_opposition_texts, 3, 10, 5, 195.0001, "  МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ", false},
        {natal_moon_opposition_texts, 4, 100, 6, 274, "   ВЕНЕРА В ОППОЗИЦИИ С ЮПИТЕРОМ", true},
        {natal_moon_opposition_texts, 4, 100, 6, 273.9, "   ВЕНЕРА В ОППОЗИЦИИ С ЮПИТЕРОМ", false},
        {natal_mars_opposition_texts, 5, 0, 6, 188, "   МАРС В ОППОЗИЦИИ С ЮПИТЕРОМ", true},
        {natal_mars_opposition_texts, 5, 0, 6, 189, "   МАРС В ОППОЗИЦИИ С ЮПИТЕРОМ", false},
        {natal_mars_opposition_texts, 5, 0, 7, 171.9, "  МАРС В ОППОЗИЦИИ С САТУРНОМ", false},
        {natal_mars_opposition_texts, 5, 0, 7, 172, "  МАРС В ОППОЗИЦИИ С САТУРНОМ", true},
        // Jupiter's sextiles end at 67, the others at 68.
        {natal_sun_moon_sextile_texts, 6, 10, 8, 77.5, "  ЮПИТЕР в СЕКСТИЛЕ с УРAНОМ", false},
        {natal_sun_moon_sextile_texts, 6, 10, 8, 77, "  ЮПИТЕР в СЕКСТИЛЕ с УРAНОМ", true},
        {natal_sun_moon_sextile_texts, 3, 10, 5, 77.5, "  МЕРКУРИЙ В СЕКСТИЛЕ С МАРСОМ", true},
        {natal_sun_moon_sextile_texts, 3, 10, 5, 78.5, "  МЕРКУРИЙ В СЕКСТИЛЕ С МАРСОМ", false},
        {natal_sun_moon_sextile_texts, 1, 100, 7, 48, "  СОЛНЦЕ В СЕКСТИЛЕ С САТУРНОМ", true},
        // Jupiter's trines are 113..127, the others 112..128, the Sun's 112..125.
        {natal_trine_texts, 6, 0, 7, 112.5, "  ЮПИТЕР В ТРИГОНЕ С САТУРНОМ", false},
        {natal_trine_texts, 6, 0, 7, 113, "  ЮПИТЕР В ТРИГОНЕ С САТУРНОМ", true},
        {natal_trine_texts, 6, 0, 7, 127.5, "  ЮПИТЕР В ТРИГОНЕ С САТУРНОМ", false},
        {natal_trine_texts, 5, 0, 7, 112.5, "   МАРС В ТРИГОНЕ С САТУРНОМ", true},
        {natal_trine_texts, 5, 0, 7, 128, "   МАРС В ТРИГОНЕ С САТУРНОМ", true},
        {natal_trine_texts, 5, 0, 7, 128.5, "   МАРС В ТРИГОНЕ С САТУРНОМ", false},
        {natal_sun_trine_texts, 1, 0, 7, 125, "   СОЛНЦЕ В ТРИГОНЕ С САТУРНОМ", true},
        {natal_sun_trine_texts, 1, 0, 7, 126, "   СОЛНЦЕ В ТРИГОНЕ С САТУРНОМ", false},
    };
    // For the oppositions that are not folded, the plain difference must lie in the band,
    // whichever body has the larger longitude. Mercury at 190 and Mars at 8 are 182 apart and
    // accepted. Mercury at 5 and Mars at 191 are 186 apart and refused, although the short way
    // round is 174, a separation that the pair at 10 and 184 shows to be accepted.
    for (const auto& c : cases) {
        place(c.centre, c.centre_at);
        place(c.partner, c.partner_at);
        run(c.routine);
        // An expected 1 also catches a heading written twice. The longitudes go into the failure
        // message because several cases share a heading.
        EXPECT_EQ(headings(c.heading), c.written ? 1 : 0) << c.heading << " " << c.centre_at << "/" << c.partner_at;
    }
}

// Venus and Mars stand exactly 120 degrees apart, well inside the trine band, so the silence comes
// from the pair itself and not from the orb.
TEST_F(AspectTexts, APairWithoutAHeadingWritesNothing) {
    // Venus trine Mars, while Mercury, Jupiter and the slow planets stand together,
    // in no trine to anything.
    for (int k : {3, 6, 7, 8, 9}) place(k, 0);
    // 160 degrees from the group at 0, which is no trine. Mars at 320 is 40 from that group, the
    // short way round.
    place(4, 200);
    place(5, 320);
    run(natal_trine_texts);
    // The whole report is compared, so a sentence without a heading would fail here too.
    EXPECT_EQ(everything(), "");
}

TEST_F(AspectTexts, PartnersComeInTheirOrderEachWithItsSentences) {
    // By the partner's number, not by its place in the zodiac.
    place(2, 100);
    // Uranus stands first in the zodiac but has the highest number of the three. Sorted by
    // longitude the headings would run Uranus, Venus, Mars; by number they run Venus, Mars,
    // Uranus, so the expected text tells the two orders apart.
    place(8, 98);
    place(4, 102);
    place(5, 105);
    run(natal_sun_moon_conjunction_texts);
    // In this text " || " parts the report's sections, each opened by its name or number, and " |
    // " parts the lines within one. Venus and Mars are 3 degrees apart themselves, but this pass
    // writes no heading for them.
    EXPECT_EQ(everything(),
              "statist:   ЛУНА В СОЕДИНЕНИИ С ВЕНЕРОЙ |   ЛУНА В СОЕДИНЕНИИ С МАРСОМ |   ЛУНА В СОЕДИНЕНИИ С УРАНОМ"
              " || 3: Cильно притягивают неординарные, изобретательные и прогрессивные личности."
              " || 5: Сильная чувствительность, восприимчивость к красоте, сердечность, способности к искусству.");
}

// A strong pair: both high in aphetic status (above 70 the centre, above 60 the
// partner) or both above 6 in karmic status, either way round.
TEST_F(AspectTexts, TheMoonsOrbOnceWidenedStaysWideForTheRestOfThePass) {
    // Mercury is body 3 and Neptune body 9, so the pass reaches Mercury first. An orb widened at
    // Mercury therefore still holds at Neptune, while one widened at Neptune comes too late for
    // Mercury.
    const std::string mercury = "  ЛУНА В СОЕДИНЕНИИ С МЕРКУРИЕМ", neptune = "  ЛУНА В СОЕДИНЕНИИ С НЕПТУНОМ";
    const struct {
        const char* what;
        // The sign of a karmic status does not matter: 7 with -7 makes a strong pair just as 7
        // with 7 does. Neptune's karmic status is not set here, so in those cases its heading
        // comes from the orb that Mercury widened.
        double moon_karmic, mercury_karmic, moon_aphetic, neptune_aphetic;
        // 109.5 is 9.5 degrees from the Moon at 100: outside the orb of 8, inside the orb of 10.
        // The other two values stand at 10 and just past it.
        double neptune_at;
        bool mercury_written, neptune_written;
    } cases[] = {
        {"no strong pair: orb 8", 0, 0, 0, 0, 109.5, false, false},
        {"Moon and Mercury karmically strong", 7, -7, 0, 0, 109.5, true, true},
        {"up to 10 with both ends", 7, 7, 0, 0, 110, true, true},
        {"not beyond 10", 7, 7, 0, 0, 110.0001, true, false},
        {"Mercury only 6", 7, 6, 0, 0, 109.5, false, false},
        // Widened at Neptune itself, too late for Mercury.
        {"Moon and Neptune high in aphetic status", 0, 0, 71, 61, 109.5, false, true},
        {"the Moon at 70 is not high", 0, 0, 70, 61, 109.5, false, false},
    };
    for (const auto& c : cases) {
        // All four statuses are written for every case, zeros included, since a 7 left from the
        // case before would make a pair strong that is meant to be weak.
        s.karmic_status[2] = c.moon_karmic;
        s.karmic_status[3] = c.mercury_karmic;
        s.aphetic_status[2] = c.moon_aphetic;
        s.aphetic_status[9] = c.neptune_aphetic;
        place(2, 100);
        place(3, 109.5);
        place(9, c.neptune_at);
        // The wide orb lasts for one pass. The case with Mercury at 6 follows one that widened the
        // orb, and it finds 9.5 degrees too far again, so each run must start from 8.
        run(natal_sun_moon_conjunction_texts);
        EXPECT_EQ(headings(mercury), c.mercury_written ? 1 : 0) << c.what;
        EXPECT_EQ(headings(neptune), c.neptune_written ? 1 : 0) << c.what;
    }
}

// Here a strong pair narrows the orb from 9 to 8, where the Moon's is widened. One pass serves
// Mercury's partners first and Venus's afterwards, and Venus starts with the orb that Mercury's
// last partner, Pluto, left behind.
TEST_F(AspectTexts, VenusConjunctionsTakeTheOrbMercuryLeftWithPluto) {
    const std::string mercury_venus = "  МЕРКУРИЙ В СОЕДИНЕНИИ С ВЕНЕРОЙ", venus_mars = "  ВЕНЕРА В СОЕДИНЕНИИ С МАРСОМ";
    const struct {
        const char* what;
        // Venus and Mars at 90 are far above the limits of a strong pair. The second case gives
        // them these values to show that their own strength does not change the orb used for them.
        double mercury_karmic, pluto_karmic, mercury_aphetic, venus_aphetic, mars_aphetic;
        bool mercury_venus, venus_mars;
    } cases[] = {
        {"no strong pair: orb 9", 0, 0, 0, 0, 0, true, true},
        {"Mercury and Pluto strong: orb 8, whatever Venus and Mars", 7, 7, 0, 90, 90, true, false},
        // Set for Venus, then 9 again for each later partner.
        {"Mercury and Venus strong", 0, 0, 71, 61, 0, false, true},
    };
    // Traced for the second case: Mercury and Venus, 8.5 apart, are judged at 9 and written; Pluto
    // then sets 8; Venus and Mars, also 8.5 apart, are judged at 8 and refused. In the third case
    // Venus sets 8 for herself, the partners after her bring back 9, and the two results change
    // places.
    for (const auto& c : cases) {
        s.karmic_status[3] = c.mercury_karmic;
        s.karmic_status[10] = c.pluto_karmic;
        s.aphetic_status[3] = c.mercury_aphetic;
        s.aphetic_status[4] = c.venus_aphetic;
        s.aphetic_status[5] = c.mars_aphetic;
        place(3, 300);
        place(4, 308.5);  // Mercury and Venus 8.5 apart, and Venus and Mars
        // 17 degrees from Mercury, so Mars can be in conjunction with Venus but not with Mercury.
        place(5, 317);
        run(natal_mercury_venus_conjunction_texts);
        EXPECT_EQ(headings(mercury_venus), c.mercury_venus ? 1 : 0) << c.what;
        EXPECT_EQ(headings(venus_mars), c.venus_mars ? 1 : 0) << c.what;
    }
}

// For Uranus alone a strong Mars removes the conjunction. A karmic status of 6 or -6 is enough, 5
// is not. With Mars at 5 a separation of 6 is accepted and one of 7.5 is refused.
TEST_F(AspectTexts, UranusCloseToAStrongMarsIsPassedOver) {
    const struct {
        int partner;
        double separation, mars_karmic;
        const char* heading;
        bool written;
    } cases[] = {
        {8, 6, 6, "  МАРС В СОЕДИНЕНИИ С УРАНОМ", false},
        {8, 6, -6, "  МАРС В СОЕДИНЕНИИ С УРАНОМ", false},
        {8, 6, 5, "  МАРС В СОЕДИНЕНИИ С УРАНОМ", true},
        {8, 7.5, 5, "  МАРС В СОЕДИНЕНИИ С УРАНОМ", false},
        {6, 6, 6, "  МАРС В СОЕДИНЕНИИ С ЮПИТЕРОМ", true},  // only Uranus
    };
    for (const auto& c : cases) {
        // The same for all cases, so the outcomes differ by the partner, the separation and the
        // karmic status of Mars.
        s.karmic_status[8] = -7;
        s.aphetic_status[5] = 50;
        s.karmic_status[5] = c.mars_karmic;
        place(5, 50);
        place(c.partner, 50 + c.separation);
        run(natal_mars_jupiter_conjunction_texts);
        EXPECT_EQ(headings(c.heading), c.written ? 1 : 0) << c.heading << " " << c.mars_karmic;
        // The partner goes back to its place in the 20-degree spread, Uranus to 165 and Jupiter to
        // 125, far from Mars at 50. Otherwise Uranus would still be close to Mars when the Jupiter
        // case runs.
        place(c.partner, 20.0 * c.partner + 5);
    }
}

// Every chart holds a pair with the Moon and a pair without her, so one run shows both that the
// Moon's items go and that the pass goes on to write the rest.
TEST_F(AspectTexts, WithoutTheBirthTimeNoMoonItemIsWritten) {
    const struct {
        Routine routine;
        // Body and longitude, laid over the even spread. Some aspects are meant the short way
        // round: Mercury at 300 and Venus at 0 are in sextile, and the Sun at 100 and Mars at 340
        // are 240 apart by subtraction but 120 in the circle.
        std::vector<std::pair<int, double>> chart;
        // moon_items must vanish when the time is unknown; others must be written either way.
        std::vector<std::string> moon_items, others;
        double wealth;  // the points for wealth with the birth time
    } cases[] = {
        {natal_sun_moon_conjunction_texts, {{1, 100}, {2, 105}, {3, 103}}, {"  СОЛНЦЕ В СОЕДИНЕНИИ С ЛУНОЙ", "  ЛУНА В СОЕДИНЕНИИ С МЕРКУРИЕМ"}, {"  СОЛНЦЕ в СОЕДИНЕНИИ с МЕРКУРИЕМ"}, 0},
        {natal_square_texts, {{1, 100}, {2, 190}, {5, 10}, {6, 280}}, {"   СОЛНЦЕ В КВАДРАТУРЕ С ЛУНОЙ", "  ЛУНА В КВАДРАТУРЕ С ЮПИТЕРОМ"}, {"  СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ"}, 0},
        {natal_sun_moon_sextile_texts, {{1, 100}, {2, 160}, {5, 40}, {6, 220}, {3, 300}, {4, 0}}, {"   СОЛНЦЕ В СЕКСТИЛЕ С ЛУНОЙ", "   ЛУНА В СЕКСТИЛЕ С ЮПИТЕРОМ"}, {"  СОЛНЦЕ В СЕКСТИЛЕ С МАРСОМ", "  МЕРКУРИЙ В СЕКСТИЛЕ С ВЕНЕРОЙ"}, 1},
        {natal_sun_trine_texts, {{1, 100}, {2, 220}, {5, 340}}, {"   СОЛНЦЕ В ТРИГОНЕ С ЛУНОЙ"}, {"   СОЛНЦЕ В ТРИГОНЕ С МАРСОМ"}, 0},
    };
    // The session holds the flag as a number: 0 for a known birth time, 1 for an unknown one.
    for (double unknown : {0, 1}) {
        for (const auto& c : cases) {
            // All sixteen places are laid out afresh, from 25 to 325 in steps of 20, so that no
            // body keeps its longitude from the chart before.
            for (int k = 1; k <= 16; ++k) place(k, 20.0 * k + 5);
            for (const auto& [body, longitude] : c.chart) place(body, longitude);
            s.birth_time_unknown = unknown;
            // The routines add to this score, so it has to start from 0 for the comparison after
            // the run to show this run's points.
            s.natal.life_score_wealth = 0;
            s.natal.health_score = 1;  // the Sun-Moon sentence holds but for the time
            run(c.routine);
            for (const std::string& h : c.moon_items) EXPECT_EQ(headings(h), unknown ? 0 : 1) << h;
            for (const std::string& h : c.others) EXPECT_EQ(headings(h), 1) << h << " " << unknown;
            // The sextile chart earns its 1 point only with the birth time known, so the point has
            // to go together with the Moon's item.
            EXPECT_EQ(s.natal.life_score_wealth, unknown ? 0 : c.wealth);
            // Only this pass writes the sentence. Its chart has the Moon at 105 and the Sun at
            // 100, so the Moon is ahead as the sentence requires.
            if (c.routine == natal_sun_moon_conjunction_texts) {
                EXPECT_EQ(doc(6), unknown ? "" : "На вид слабый, но 'ДВУЖИЛЬНЫЙ'.");
            }
        }
    }
}

// The heading needs nearness alone, the sentence also needs the Moon ahead of the Sun by the short
// way round. With the Sun at 355 and the Moon at 3 she is 8 ahead, though her number is smaller;
// with the two exchanged she is 8 behind, though her number is larger. Equal longitudes do not
// count as ahead.
TEST_F(AspectTexts, TheSunMoonConjunctionSentenceWantsTheMoonAheadAlsoAcrossAries) {
    const struct {
        double sun, moon, health;
        bool sentence;
    } cases[] = {
        {355, 3, 1, true},    // the Moon 8 degrees ahead, past 0 Aries
        {100, 95, 1, false},  // behind
        {95, 100, 1, true},
        {3, 355, 1, false},
        {100, 100, 1, false},
        {355, 3, 0, false},  // health must exceed illness
    };
    for (const auto& c : cases) {
        place(1, c.sun);
        place(2, c.moon);
        s.natal.health_score = c.health;
        run(natal_sun_moon_conjunction_texts);
        // The heading is expected in every case, so a missing sentence cannot be explained by a
        // missed conjunction.
        EXPECT_EQ(headings("  СОЛНЦЕ В СОЕДИНЕНИИ С ЛУНОЙ"), 1);
        EXPECT_EQ(doc(6), c.sentence ? "На вид слабый, но 'ДВУЖИЛЬНЫЙ'." : "") << c.sun << "/" << c.moon;
    }
}

// --- The pairs' rules ----------------------------------------------------------------

struct RuleCase {
    // Names the case in the failure message; the expected texts alone would not tell two cases of
    // one pair apart.
    const char* what;
    Routine routine;
    // A std::function, because some cases are lambdas that capture a shared chart, apply it and
    // then change a value. They capture by reference, which holds because check() runs them before
    // the test that owns the chart returns.
    std::function<void(Session&)> setup;
    const char* lines;  // everything written, as ReadingTest::everything() gives it
};

// Compares the whole report of a pair against one string, so an unexpected heading or sentence
// from some other pair fails the case as well.
class PairRules : public AspectTexts {
protected:
    void check(const std::vector<RuleCase>& cases) {
        for (const RuleCase& c : cases) {
            // The order counts. The new reading is begun first, the spread is laid next, and the
            // case's own setup comes last, so its values stand over both.
            s.begin_personal_horoscope();
            // Neighbours are 20 degrees apart, beyond the widest conjunction orb of 10, and the
            // separations nearest to a square are 80 and 100, outside 82 to 98. The spread by
            // itself therefore gives these passes no conjunction and no square.
            for (int k = 1; k <= 16; ++k) place(k, 20.0 * k + 5);
            c.setup(s);
            run(c.routine);
            EXPECT_EQ(everything(), c.lines) << c.what;
        }
    }
};

// Five degrees apart, inside the Sun's conjunction orb. It is a function of its own because two
// tests use it.
void sun_uranus(Session& s) {
    s.natal_positions[1] = 300;
    s.natal_positions[8] = 305;
}

TEST_F(PairRules, Conjunctions) {
    // A chart in which both sentences hold: the wife under 7 and her faith under 9. The cases
    // built on it take away one condition at a time.
    auto moon_neptune = [](Session& s) {
        s.natal_positions[2] = 300;
        s.natal_positions[9] = 304;
        s.person_sex = 1;
        // One point above the troubles set on the next line.
        s.natal.life_score_marriage = 2;
        s.natal.life_score_marriage_troubles = 1;
        s.vedic_status_code[2] = "BL";
        s.vedic_status_code[4] = "BL";
        // One above the limit of 55 that the faith sentence has for Neptune.
        s.aphetic_status[9] = 56;
        s.karmic_status[6] = 6;
    };
    auto jupiter_uranus = [](Session& s) {
        s.natal_positions[6] = 200;
        s.natal_positions[8] = 203;
        s.aphetic_status[10] = 61;  // the third way of the strong pair
        s.aphetic_status[8] = 46;
        s.aphetic_status[9] = 41;
        s.karmic_status[8] = 7;
    };
    // Two cases use this chart unchanged but for the profession significator, so that field alone
    // decides whether the sentence appears.
    auto mercury_jupiter = [](Session& s) {
        s.natal_positions[3] = 240;
        s.natal_positions[6] = 245;
        s.aphetic_status[6] = 71;
        s.aphetic_status[11] = 31;
        s.natal.supporting_sum[6] = 10;
        s.karmic_status[6] = 9;
    };
    check({
        {"Sun-Uranus with Mars below 80", natal_sun_moon_conjunction_texts,
         [](Session& s) {
             sun_uranus(s);
             // Exactly at the limit. 80 is not enough for the sentence, while the heading is
             // written all the same.
             s.aphetic_status[5] = 80;
             s.aphetic_status[10] = 51;
             s.aphetic_status[8] = 56;
         },
         "statist:   СОЛНЦЕ В СОЕДИНЕНИИ С УРАНОМ"},
        {"Sun-Uranus", natal_sun_moon_conjunction_texts,
         [](Session& s) {
             sun_uranus(s);
             // One above the limit. The other statuses are those of the case before, so this value
             // alone brings the sentence.
             s.aphetic_status[5] = 81;
             s.aphetic_status[10] = 51;
             s.aphetic_status[8] = 56;
         },
         "statist:   СОЛНЦЕ В СОЕДИНЕНИИ С УРАНОМ || 1: Действует решительно и внезапно."},
        {"Moon-Neptune: the wife, then her faith", natal_sun_moon_conjunction_texts, moon_neptune,
         "statist:   ЛУНА В СОЕДИНЕНИИ С НЕПТУНОМ || 7: Жена добра, идеалистична, мечтательна, изыскана, артистична, "
         "наделена медиумическими способностями, склонна к пророчествам и чувствительна, но оторвана от реальности "
         "и не умеет вести хозяйство. || 9: Привержена вере."},
        {"Moon-Neptune: faith wants Neptune above 55", natal_sun_moon_conjunction_texts,
         [&](Session& s) {
             // The shared chart has to be applied before the change below, or it would put 56
             // back.
             moon_neptune(s);
             // At the limit the faith sentence goes and the sentence on the wife stays.
             s.aphetic_status[9] = 55;
         },
         "statist:   ЛУНА В СОЕДИНЕНИИ С НЕПТУНОМ || 7: Жена добра, идеалистична, мечтательна, изыскана, артистична, "
         "наделена медиумическими способностями, склонна к пророчествам и чувствительна, но оторвана от реальности "
         "и не умеет вести хозяйство."},
        {"Moon-Neptune: no faith without the wife", natal_sun_moon_conjunction_texts,
         [&](Session& s) {
             moon_neptune(s);
             // Neptune keeps its 56 here, yet the faith sentence goes too: it is considered only
             // where the one on the wife holds.
             s.vedic_status_code[4] = "";
         },
         "statist:   ЛУНА В СОЕДИНЕНИИ С НЕПТУНОМ"},
        {"Jupiter-Uranus strong: two lines, then the next rule", natal_mars_jupiter_conjunction_texts,
         [&](Session& s) {
             jupiter_uranus(s);
             s.aphetic_status[6] = 56;
             s.karmic_status[6] = 6;
         },
         "statist:   ЮПИТЕР В СОЕДИНЕНИИ С УРАНОМ || 3: Вы обладаете оригинальностью мысли, широтой ума и удивительной, "
         "уникальной логикой и манерой рассуждения. || 9: Интерес к новым или оккультным формам веры, йоге, "
         "астрологии. | Прогрессивные взгляды, объективность идей, стремление к новым формам общественного "
         "самовыражения, к просвещению и нетрадиционной морали, интерес к путешествиям, к другим культурам и научному "
         "взгляду на мир. || 11: Вы не любите традиционные формы ведения дел, действуете по своему усмотрению."},
        {"Jupiter-Uranus with Uranus the anareta", natal_mars_jupiter_conjunction_texts,
         [&](Session& s) {
             jupiter_uranus(s);
             s.natal.anareta_planet = 8;
         },
         "statist:   ЮПИТЕР В СОЕДИНЕНИИ С УРАНОМ"},
        {"Mercury-Jupiter without the profession analysis", natal_mercury_venus_conjunction_texts, mercury_jupiter,
         "statist:   МЕРКУРИЙ В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
        {"Mercury-Jupiter with Jupiter the profession significator", natal_mercury_venus_conjunction_texts,
         [&](Session& s) {
             mercury_jupiter(s);
             // 6 is Jupiter, the partner in this conjunction.
             s.profession.profession_significator = 6;
         },
         "statist:   МЕРКУРИЙ В СОЕДИНЕНИИ С ЮПИТЕРОМ || 10: Юристы и советники."},
        {"Mercury-Uranus with the Moon lord of the birth and a weak Mercury", natal_mercury_venus_conjunction_texts,
         [](Session& s) {
             s.natal_positions[3] = 240;
             s.natal_positions[8] = 245;
             // 2 is the Moon. The next case has the same chart with 3, Mercury, as lord of the
             // birth, and there the sentence is written.
             s.natal.birth_lord_planet = 2;
         },
         "statist:   МЕРКУРИЙ В СОЕДИНЕНИИ С УРАНОМ"},
        {"Mercury-Uranus with another lord of the birth", natal_mercury_venus_conjunction_texts,
         [](Session& s) {
             s.natal_positions[3] = 240;
             s.natal_positions[8] = 245;
             s.natal.birth_lord_planet = 3;
         },
         "statist:   МЕРКУРИЙ В СОЕДИНЕНИИ С УРАНОМ || 3: Острота ума, молниеносная реакция на возникшую ситуацию. "
         "Изобретательный склад ума, интуитивные озарения после долгих размышлений и нежелание следовать за толпой."},
    });
}

// The exact count of 1 relies on the counters standing at 0 once the reading has begun. The
// Jupiter pass that follows deals with other pairs, so the count must not grow although the Sun
// and Uranus are still together.
TEST_F(PairRules, SunUranusAddsToTheIntellectualCounterWithItsHeading) {
    s.begin_personal_horoscope();
    sun_uranus(s);
    natal_sun_moon_conjunction_texts(s);
    EXPECT_EQ(s.profession.category_counters[category_counter_intellectual], 1);
    natal_mars_jupiter_conjunction_texts(s);
    EXPECT_EQ(s.profession.category_counters[category_counter_intellectual], 1);
}

TEST_F(PairRules, OppositionsAndSquares) {
    // Exactly 180 degrees apart. The sentence about marriage depends on the planet that rules cusp
    // VII, so the chart names Saturn as that ruler and then gives Saturn its affliction.
    auto venus_mars = [](Session& s) {
        s.natal_positions[4] = 10;
        s.natal_positions[5] = 190;
        s.aphetic_status[4] = 50;
        s.natal.essential_dignity_score[4] = -5;
        s.natal.natal_cusp_ruler[7] = 7;  // Saturn rules cusp VII
        // One above the limit: the case that lowers it to 7 keeps the heading and loses the
        // sentence.
        s.natal.afflicting_sum[7] = 8;
        s.planet_state[2] = "POR";
        s.natal.afflicting_sum[8] = 9;
    };
    // An exact square, 100 to 190. Mars's dignity of -8 is the value under test; at -7 both
    // sentences go and the heading stays.
    auto sun_mars = [](Session& s) {
        s.natal_positions[1] = 100;
        s.natal_positions[5] = 190;
        s.natal.essential_dignity_score[5] = -8;
        s.aphetic_status[5] = 76;
        s.planet_state[10] = "POR";
    };
    check({
        {"Venus-Mars with the ruler of cusp VII afflicted", natal_moon_opposition_texts, venus_mars,
         "statist:    BЕНЕРА В ОППОЗИЦИИ С МАРСОМ || 7: В отношениях идут перепады от любви до ненависти, "
         "эмоциональная неуравновешенность и неудовлетворенность в любви приносят трудности в браке, возможны "
         "расставание с супругом и проблемы сексуального взаимопонимания."},
        {"Venus-Mars with the ruler of cusp VII at 7", natal_moon_opposition_texts,
         [&](Session& s) {
             venus_mars(s);
             s.natal.afflicting_sum[7] = 7;
         },
         "statist:    BЕНЕРА В ОППОЗИЦИИ С МАРСОМ"},
        {"Mars-Uranus always", natal_mars_opposition_texts,
         [](Session& s) {
             // Nothing but the two places is set, 180 degrees apart with Mars on the larger
             // longitude, so the sentence needs no status or score from the case.
             s.natal_positions[5] = 340;
             s.natal_positions[8] = 160;
         },
         "statist:   МАРС В ОППОЗИЦИИ С УРАНОМ || 8: Вам очень важно научиться устанавливать для себя себя "
         "ограничения."},
        {"Sun-Mars square, Mars dignity -8", natal_square_texts, sun_mars,
         "statist:   СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ || 1: Слишком импульсивное поведение, 'сам себе враг'. "
         "|| 11: Вспыльчивость заставляет порывать даже с наиболее испытанными друзьями."},
        {"Sun-Mars square, Mars dignity -7", natal_square_texts,
         [&](Session& s) {
             sun_mars(s);
             s.natal.essential_dignity_score[5] = -7;
         },
         "statist:   СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ"},
    });
}

// --- In the natal run ----------------------------------------------------------------

class NatalRunAspects : public TypedBirthFixture {
protected:
    // The line ends on both sides make this a match of the whole line, so the indent counts here
    // too. The heading must have a line before it to be found.
    bool wrote(const std::string& heading) {
        return file("statist.txt").find("\r\n" + heading + "\r\n") != std::string::npos;
    }
};

// A birth with the Moon opposite Mars, in sextile with Saturn and in trine with
// the Sun.
const BirthData kMoscowJanuary{"Иван Петров", "1985", "1", "11", "14", "30", "3", "55", "45", "37", "37"};

// Three things decide here: the reading must be a full one for the opposition, the birth time must
// be known for any Moon item, and an empty hour box outweighs the option, as the last case shows
// with Option8.
TEST_F(NatalRunAspects, TheMoonsOppositionsOnlyInAFullReading) {
    const struct {
        // A reference, which the last case binds to a temporary. Because the array is initialized
        // with braces, the temporary lives as long as the array; a constructor taking the birth
        // would not give it that life.
        const BirthData& birth;
        const char* accuracy_option;
        bool opposition, other_moon_items;
    } cases[] = {
        {kMoscowJanuary, "Option7", true, true},
        {kMoscowJanuary, "Option8", true, true},
        {kMoscowJanuary, "Option17", false, true},  // known only to two or three hours
        {BirthData{kMoscowJanuary.name, "1985", "1", "11", "", "", "3", "55", "45", "37", "37"}, "Option8", false,
         false},
    };
    for (const auto& c : cases) {
        calculate(c.birth, c.accuracy_option);
        // A refused birth would leave no report, and the expected absences would then pass for the
        // wrong reason. The text after << is evaluated only when the check fails, so front() is
        // not called on an empty list.
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(wrote("  ЛУНА В ОППОЗИЦИИ С МАРСОМ"), c.opposition) << c.accuracy_option;
        EXPECT_EQ(wrote("   ЛУНА В СЕКСТИЛЕ С САТУРНОМ"), c.other_moon_items) << c.accuracy_option;
        EXPECT_EQ(wrote("   СОЛНЦЕ В ТРИГОНЕ С ЛУНОЙ"), c.other_moon_items) << c.accuracy_option;
    }
}

}  // namespace
