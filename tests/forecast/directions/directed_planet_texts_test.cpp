// The directed planets' texts against the natal points: which cases exist, the
// entry tests and early exits, the age windows, the repeats the channels drop,
// the alternatives, the opening rules, and the birth-minute check in rect.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/directed_planet_texts.h"
#include "forecast/directions/direction_frame.h"
#include "support/session_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Routine = void (*)(Session&);

// Helpers choose the point through the field the routine reads and then call it on the one session
// of the test. Files, caption and the channels' last lines carry over from call to call, so a
// later check sees what earlier calls wrote.
class DirectedPlanetTexts : public SessionFixture {
protected:
    DirectionsState& d = s.forecast.directions;

    // The separation of 0.5 is what appears as "0,5" behind the headings in the caption, and the
    // caption is emptied so that exact comparisons hold.
    DirectedPlanetTexts() {
        s.forecast_mode = 1;
        s.form.Label71.caption = "";
        d.current_separation = 0.5;
    }
    // A forecast-mode call of a directed-Moon routine for point k.
    void moon_forecast(Routine routine, int k) {
        // For the directed Moon this field selects the mode and direction_significator the point;
        // 0 gives the forecast, while the check helper uses 5.
        s.current_point_index = 0;
        d.direction_significator = k;
        routine(s);
    }
    // A check-mode call of a directed-Moon routine for point k, exact at that age.
    void moon_check(Routine routine, int k, double years, double months = 0) {
        // Any test that mixes the modes depends on both Moon helpers setting this field again,
        // since it keeps its value between calls.
        s.current_point_index = 5;
        d.direction_significator = k;
        d.direction_arc_years = years;
        d.direction_arc_months = months;
        routine(s);
    }
    // The other planets take their natal point from current_point_index, the same field that
    // selects the mode for the Moon.
    void planet(Routine routine, int k) {
        s.current_point_index = k;
        routine(s);
    }
    // The Sun's routine takes its point from loop_index_k1, so setting current_point_index would
    // not change the case it runs.
    void sun(int k) {
        d.loop_index_k1 = k;
        directed_sun_conjunction_texts(s);
    }
    // Looks at all four outputs since the test began, not since the last call. In a loop, one
    // stray line also fails every later check, so the first failure names the culprit.
    bool wrote_nothing() {
        return file("statist_solar.txt").empty() && file("0.sol").empty() && file("rect.txt").empty() &&
               s.form.Label71.caption.empty();
    }
    // The double spaces are part of the expected text, which is compared character by character.
    static std::string age_line(int years) {
        return "В возрасте  " + std::to_string(years) + " лет  у Вас произошли такие события:";
    }
};

TEST_F(DirectedPlanetTexts, PointsWithoutACaseWriteNothingNotEvenAHeading) {
    struct Case {
        const char* what;
        Routine routine;
        std::vector<int> points;
    };
    // Point 12 is listed for the conjunction but left out for the square and opposition.
    const std::vector<Case> moon = {
        {"Moon conjunction", directed_moon_conjunction_texts, {2, 10, 11, 12}},
        {"Moon square", directed_moon_square_texts, {0, 2, 10, 11, 13}},
        {"Moon opposition", directed_moon_opposition_texts, {0, 2, 10, 11, 13}},
    };
    for (const Case& c : moon)
        for (int k : c.points) {
            moon_forecast(c.routine, k);
            // Both modes run for each point, as a case might be absent from one and present in the
            // other.
            moon_check(c.routine, k, 30);
            EXPECT_TRUE(wrote_nothing()) << c.what << " k=" << k;
        }
    // Uranus and Neptune are left out because they have opening rules, which can write even for a
    // point that has no case.
    const std::vector<Case> planets = {
        {"Mercury", directed_mercury_conjunction_texts, {0, 3, 10}},
        {"Venus", directed_venus_conjunction_texts, {0, 4, 10}},
        {"Mars", directed_mars_conjunction_texts, {0, 5, 10}},
        {"Jupiter", directed_jupiter_conjunction_texts, {0, 6, 10}},
        {"Saturn", directed_saturn_conjunction_texts, {0, 7, 10}},
    };
    for (const Case& c : planets)
        for (int k : c.points) {
            planet(c.routine, k);
            EXPECT_TRUE(wrote_nothing()) << c.what << " k=" << k;
        }
    for (int k : {1, 10}) {
        sun(k);
        EXPECT_TRUE(wrote_nothing()) << "Sun k=" << k;
    }
}

// The first half expects silence with the birth time unknown; the second clears the flag and
// expects the Sun's heading, which shows that the flag, not a lacking case, caused the silence.
TEST_F(DirectedPlanetTexts, TheMoonAsTargetNeedsTheBirthTime) {
    s.birth_time_unknown = 1;
    sun(kMoon);
    for (Routine r : {directed_mercury_conjunction_texts, directed_venus_conjunction_texts,
                      directed_mars_conjunction_texts, directed_jupiter_conjunction_texts,
                      directed_saturn_conjunction_texts, directed_uranus_conjunction_texts,
                      directed_neptune_conjunction_texts})
        planet(r, kMoon);
    EXPECT_EQ(file("statist_solar.txt"), "");
    EXPECT_EQ(s.form.Label71.caption, "");

    s.birth_time_unknown = 0;
    sun(kMoon);
    // The file gets the bare heading and the caption the same heading with the separation added,
    // written with a decimal comma.
    EXPECT_EQ(lines("statist_solar.txt"), (Lines{"   ДИРЕКЦИОННОЕ СОЛНЦЕ в СОЕДИНЕНИИ С РАДИКАЛЬНОЙ ЛУНОЙ "}));
    EXPECT_EQ(s.form.Label71.caption, "   ДИРЕКЦИОННОЕ СОЛНЦЕ в СОЕДИНЕНИИ С РАДИКАЛЬНОЙ ЛУНОЙ 0,5");
}

TEST_F(DirectedPlanetTexts, AHeadingAloneWhenNoRuleHoldsAndTheJupiterSunHeadingWithoutSeparation) {
    moon_forecast(directed_moon_conjunction_texts, kJupiter);  // a case without forecast rules
    planet(directed_jupiter_conjunction_texts, kSun);
    EXPECT_EQ(lines("statist_solar.txt"), (Lines{"  ДИРЕКЦИОННАЯ ЛУНА В СОЕДИНЕНИИ С ЮПИТЕРОМ ",
                                                 "   ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ "}));
    // The caption grows by each call without a break: the Moon's heading ends in 0,5 and the
    // Jupiter heading follows directly with no number.
    EXPECT_EQ(s.form.Label71.caption,
              "  ДИРЕКЦИОННАЯ ЛУНА В СОЕДИНЕНИИ С ЮПИТЕРОМ 0,5   ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ ");
    EXPECT_EQ(file("0.sol"), "");
    EXPECT_EQ(file("rect.txt"), "");
}

TEST_F(DirectedPlanetTexts, MoonOnMercuryEarlyExitHasStrictAgeBounds) {
    // Row 3 writes whenever the rows are reached at all.
    const std::string row3 =
        "Вы можете заставить себя почувствовать энергию,силу, свою правоту, а человек с большими комплексами в "
        "этом году может повысить самоценность, оценку своего восприятия в собственных глазах, но только в "
        "случае уединения.";
    // 15 and 57 are the limits themselves and 16 and 56.9 lie inside, so two of the four ages
    // reach the rows.
    for (double age : {15.0, 57.0, 16.0, 56.9}) {
        // The line at 56.9 equals the one written at 16, and the channel would drop it as a repeat
        // if its last line were not cleared.
        s.report.last_line_channel_9 = "";
        s.forecast.person_age_years = age;
        moon_forecast(directed_moon_conjunction_texts, kMercury);
    }
    // The heading comes before the early exit, so all four calls write it, and equal headings in a
    // row are kept.
    EXPECT_EQ(lines("statist_solar.txt").size(), 4u);
    EXPECT_EQ(lines("0.sol"), (Lines{row3, row3}));  // at 16 and 56.9 only
}

// Moon on Venus: rows 1.2 and 2.2 write the same line to channel 9.
class MoonOnVenusRepeat : public DirectedPlanetTexts {
protected:
    // These values make rows 1.2 and 2.2 both hold while nothing else writes to channel 9 between
    // them. The next test adds the values for a line in the middle.
    MoonOnVenusRepeat() {
        s.forecast.person_age_years = 30;
        s.karmic_status[kVenus] = 7;
        s.forecast.transit_to_natal_support_sum[kNeptune] = 5;
        s.forecast.transit_to_natal_support_sum[kVenus] = 10;
    }
};

TEST_F(MoonOnVenusRepeat, TheSecondOfTwoEqualLinesIsDropped) {
    moon_forecast(directed_moon_conjunction_texts, kVenus);
    // A count of one could also mean that one row failed; the next test, which finds both lines,
    // shows that both rows hold.
    EXPECT_EQ(lines("0.sol"), (Lines{"Успехи у людей искусства."}));
}

TEST_F(MoonOnVenusRepeat, BothStandWhenAnotherLineCameBetween) {
    // Row 1.4.1 writes to channel 9 between rows 1.2 and 2.2.
    s.natal.afflicting_sum[kVenus] = 10;
    s.natal.afflicting_sum[kMars] = 9;
    s.natal.essential_dignity_score[kVenus] = -6;
    s.karmic_status[kLilith] = 10;
    moon_forecast(directed_moon_conjunction_texts, kVenus);
    const Lines sol = lines("0.sol");
    // The channel compares a line with the last one written, not with all earlier ones, so a
    // different line in between lets the repeat through.
    EXPECT_EQ(std::count(sol.begin(), sol.end(), "Успехи у людей искусства."), 2);
}

TEST_F(DirectedPlanetTexts, SunOnVenusWritesExactlyOneOfTheTwoLoveAlternatives) {
    s.forecast.person_age_years = 30;
    // The chart stays the same for both calls and person_sex alone changes, so a difference in the
    // lines comes from that choice.
    s.aphetic_status[kVenus] = 90;
    s.forecast.transit_to_natal_support_sum[kVenus] = 18;  // the second way of row 1.1
    s.forecast.transit_to_natal_state[kSaturn] = "DOB";
    s.planet_state[kVenus] = "DOB";
    s.forecast.solar_to_natal_support_sum[kVenus] = 9;
    s.forecast.solar_to_natal_state[kJupiter] = "DOB";
    s.vedic_status_code[kMoon] = "BL";
    s.vedic_status_code[kVenus] = "BL";
    const std::string best = "Один из лучших годов жизни для любви.";
    const std::string good =
        "Благоприятный год, в любовных отношениях также все будет склоняться в положительную сторону.";
    s.person_sex = 1;
    sun(kVenus);
    const Lines man = lines("0.sol");
    // Clears the channel's memory so that the second call's first line is not dropped for being
    // equal to the last line of the first call.
    s.report.last_line_channel_7 = "";
    s.person_sex = 2;
    sun(kVenus);
    const Lines both = lines("0.sol");
    // The second call adds to the same file, so its lines start after as many as the first call
    // left.
    const Lines woman(both.begin() + static_cast<long>(man.size()), both.end());
    const auto count = [](const Lines& l, const std::string& line) { return std::count(l.begin(), l.end(), line); };
    EXPECT_EQ(count(man, best), 1);
    EXPECT_EQ(count(man, good), 0);
    EXPECT_EQ(count(woman, best), 0);
    EXPECT_EQ(count(woman, good), 1);
}

TEST_F(DirectedPlanetTexts, UranusOpeningRulesRunBeforeTheHeadingAndForAPointWithoutACase) {
    // P1: an unexpected profit.
    s.forecast.solar_to_natal_state[kSaturn] = "DOB";
    s.forecast.transit_to_natal_support_sum[kJupiter] = 9;
    s.natal.supporting_sum[kJupiter] = 9;
    // Uranus on its own point has no case, so the opening line is written and no heading follows.
    planet(directed_uranus_conjunction_texts, kUranus);
    EXPECT_EQ(lines("0.sol"), (Lines{"Неожиданная прибыль."}));
    EXPECT_EQ(file("statist_solar.txt"), "");

    // The Sun's case: the opening line stands before the case writes its heading; the
    // same line again is dropped by the channel.
    planet(directed_uranus_conjunction_texts, kSun);
    EXPECT_EQ(lines("0.sol"), (Lines{"Неожиданная прибыль."}));
    EXPECT_EQ(lines("statist_solar.txt"), (Lines{"   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С СОЛНЦЕМ "}));
}

TEST_F(DirectedPlanetTexts, SaturnOnMercuryWritesOnlyItsHeadingOutsideItsAgeWindow) {
    // 17 and 60 are the limits themselves and both count as outside; each call still writes the
    // heading, hence two lines.
    for (double age : {17.0, 60.0}) {
        s.forecast.person_age_years = age;
        planet(directed_saturn_conjunction_texts, kMercury);
    }
    EXPECT_EQ(lines("statist_solar.txt").size(), 2u);
    EXPECT_EQ(file("0.sol"), "");
}

TEST_F(DirectedPlanetTexts, CheckModeWritesRectOnlyWithAnAgeLineForEachRule) {
    // Moon on Sun: rules 1 and 2 both fire, each under its own copy of the age line.
    s.natal.life_score_marriage = 60;
    s.vedic_status_code[kVenus] = "BL";
    s.natal.supporting_sum[kSun] = 5;
    s.natal.afflicting_sum[kMoon] = 3;
    s.natal.essential_dignity_score[kMoon] = -1;
    // The arc of 25 years given here is the age that both expected age lines show.
    moon_check(directed_moon_conjunction_texts, kSun, 25);
    EXPECT_EQ(lines("rect.txt"),
              (Lines{age_line(25), "Брак.", age_line(25),
                     "Возможно негативное влияние домашних проблем на Ваши дела, ссоры с женщинами."}));
    EXPECT_EQ(file("statist_solar.txt"), "");
    EXPECT_EQ(file("0.sol"), "");
    EXPECT_EQ(s.form.Label71.caption, "");
}

TEST_F(DirectedPlanetTexts, CheckModeAgeLineAloneAndARowUnderTheLineBefore) {
    // Moon on Jupiter: an arc between 19 and 40 writes row 2's age line even when
    // nothing under it holds.
    moon_check(directed_moon_conjunction_texts, kJupiter, 30);
    // The age line is written before the conditions under it are tested, so it can stand with no
    // event below.
    EXPECT_EQ(lines("rect.txt"), (Lines{age_line(30)}));

    // Moon on Venus: row 3 has no age line of its own and stands under row 2's.
    s.natal.life_score_marriage = 60;
    s.karmic_status[kMoon] = 3;
    s.natal.essential_dignity_score[kMoon] = 6;
    s.vedic_status_code[kVenus] = "BL";
    s.natal.natal_cusp_classic_ruler[4] = kSaturn;
    s.natal.vedic_house_lord[4] = kJupiter;
    s.benefic_points[kJupiter] = 21;
    s.natal.supporting_sum[kSaturn] = 7;
    s.natal.essential_dignity_score[kSaturn] = 5;
    moon_check(directed_moon_conjunction_texts, kVenus, 30);
    // The first age line is left from the Jupiter call above and the second belongs to Venus. They
    // are equal and adjacent, yet both stand, so rect.txt does not drop this repeat.
    EXPECT_EQ(lines("rect.txt"),
              (Lines{age_line(30), age_line(30), "Брак.",
                     "Успешное решение многих текущих проблем и деловых вопросов, особенно касающихся недвижимости."}));

    // Neptune has no events.
    const std::string before = file("rect.txt");
    // The file already holds lines from the calls above, so silence is shown by comparing it
    // before and after instead of expecting it empty.
    moon_check(directed_moon_conjunction_texts, kNeptune, 30);
    EXPECT_EQ(file("rect.txt"), before);
}

TEST_F(DirectedPlanetTexts, OppositionNorthNodeRunsItsRuleInEitherModeWithoutAHeading) {
    s.karmic_status[kSouthNode] = 0;
    s.natal.essential_dignity_score[kJupiter] = -1;
    s.natal.afflicting_sum[kMoon] = 4;
    s.natal.essential_dignity_score[kMoon] = 0;
    s.karmic_status[kMars] = -7;
    s.malefic_points[kSaturn] = 14;
    s.malefic_points[kMoon] = 14;
    // -2 lies beyond -1, the value at which this rule's row in the opposition tables loses its
    // line.
    s.natal.accidental_dignity_score[kMoon] = -2;
    s.natal.accidental_dignity_score[kSaturn] = 0;
    s.natal.essential_dignity_score[kSaturn] = -1;
    // Set by hand because the forecast helper does not set the arc, and this rule needs it for its
    // age line even in forecast mode.
    d.direction_arc_years = 40;
    d.direction_arc_months = 0;
    const std::string bad = "Очень плохой период - трудности, несчастья, удары судьбы.";
    moon_forecast(directed_moon_opposition_texts, kNorthNode);
    EXPECT_EQ(lines("rect.txt"), (Lines{age_line(40), bad}));
    moon_check(directed_moon_opposition_texts, kNorthNode, 40);
    // The second run adds the same pair again, so four lines show that each mode wrote the rule
    // once.
    EXPECT_EQ(lines("rect.txt"), (Lines{age_line(40), bad, age_line(40), bad}));
    EXPECT_EQ(file("statist_solar.txt"), "");
    EXPECT_EQ(s.form.Label71.caption, "");
}

}  // namespace
