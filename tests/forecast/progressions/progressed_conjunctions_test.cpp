// The progressed-conjunction stage: the passes with their orbs, the separation
// and its rounding, the header step, and the rows of the passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "core/session.h"
#include "forecast/progressions/progressed_conjunctions.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"
#include "support/russian_text.h"
#include "support/session_fixture.h"

namespace {

// The caption tests append the separation straight to these strings, so the closing blank parts
// the header from its number, as in "… радикса 0,4". The same strings without a number are the
// lines expected in statist_solar.txt. Blanks at either end therefore count, and the Saturn header
// starts with one where the others have two.
const std::string kProgressedSunMercury = "  Прогрессивное Солнце в соединении с Меркурием радикса ";
const std::string kSunMoon = "  Прогрессивное Солнце в соединении с Луной радикса ";
const std::string kSunMars = "  Прогрессивное Солнце в соединении с Марсом радикса ";
const std::string kSunAsc = "  Прогрессивное Солнце в соединении с ASC ";
const std::string kSunSaturn = "  Прогрессивное Солнце в соединении с Сатурном радикса ";
const std::string kMoonSun = "  Прогрессивная Луна в соединении с Солнцем радикса ";
const std::string kMercurySun = "  Прогрессивный Меркурий в соединении с натальным Солнцем ";
const std::string kVenusSun = "  Прогрессивная Венера в соединении с Солнцем радикса ";
const std::string kMarsVenus = "  Конъюнкция Прогрессивный Марс Венера ";
const std::string kJupiterSun = "  Прогрессивный Юпитер В СОЕДИНЕНИИ С СОЛНЦЕМ радикса ";
const std::string kSaturnSun = " Прогрессивный Сатурн в соединении с Солнцем радикса ";

// Drives the stage on a hand-set chart in which nothing is in orb, so that a test moves only the
// points it is about and any caption or line can be traced to them. The starting state is a year
// forecast with the birth time known and the minute not known.
class ProgressedConjunctions : public SessionFixture {
protected:
    ProgressedConjunctions() {
        s.chart_state[kRunKind] = kRunKindForecast;
        // The birth date matters to the rectification test, which expects exactly this date in the
        // work fields after a run.
        s.chart_state[kBirthYear] = 1985;
        s.chart_state[kBirthMonth] = 5;
        s.chart_state[kBirthDay] = 15;
        s.forecast_mode = 1;
        apart();
    }

    // Every natal point far from every progressed body.
    void apart() {
        // The natal points lie from 200 to 340 degrees and the progressed bodies from 10 to 190 in
        // steps of 20. The closest pair is body 10 at 190 and point 0 at 200, ten degrees apart,
        // and across 0 Aries the gap is 30 degrees. Both exceed the widest orb tested, which is 1
        // degree. A change to either formula must keep that margin.
        for (int k = 0; k <= 20; ++k) s.natal_positions[k] = 200 + 7 * k;
        s.natal_positions[17] = 200;  // point 17 is never set; here it stays out of reach
        for (int b = 1; b <= 10; ++b) s.progressed_positions[b] = 20 * b - 10;
    }
    // A forecast_mode of 1 is the year forecast and 0 the forecast by days. An omitted accuracy
    // falls back to 0, which leaves the minute of birth unknown, so a test about the Ascendant or
    // the Midheaven has to pass 8.
    void mode(double forecast_mode, double time_unknown, double accuracy = 0) {
        s.forecast_mode = forecast_mode;
        s.birth_time_unknown = time_unknown;
        s.chart_state[kBirthTimeAccuracy] = accuracy;
    }
    // Natal point k `separation` degrees from progressed body b, which moves to 0
    // Aries so that the separation stays the exact number written.
    void place(int k, int b, double separation) {
        // Several natal points can be placed against one body, since each call puts that body back
        // at 0. Placing against two different bodies would bring both to 0 Aries, and every placed
        // natal point would then be near both of them. The unmoved bodies start at 10 degrees,
        // well away from a point placed within a degree or so of 0.
        s.progressed_positions[b] = 0;
        s.natal_positions[k] = separation;
    }

    // One call covers the passes of all the progressed bodies under test: the orb cases expect
    // captions for Jupiter and Saturn from it as well as for the Sun, the Moon, Mercury, Venus and
    // Mars.
    void run() { progressed_inner_planets_conjunction_texts(s); }
};

// Rounding comes before the comparison with the orb, but only above 1 degree. So 1.004 becomes 1
// and is a hit shown as "1", while 1.006 becomes 1.01 and misses. Below 1 the raw value is
// compared, which is why 0.2001 fails an orb of 0.2 instead of being rounded into it.
TEST_F(ProgressedConjunctions, OrbsByPassModeAndBirthTime) {
    const struct {
        double mode, time_unknown;
        int body, natal;
        double separation;
        std::string caption;  // "" for a miss
    } cases[] = {
        // Year forecast, time known: the Sun orb 1; above 1 degree two decimals.
        {1, 0, kSun, kMercury, 1, kProgressedSunMercury + "1"},
        {1, 0, kSun, kMercury, 1.003, kProgressedSunMercury + "1"},
        {1, 0, kSun, kMercury, 1.004, kProgressedSunMercury + "1"},
        {1, 0, kSun, kMercury, 1.006, ""},
        {1, 0, kSun, kMercury, 0.4, kProgressedSunMercury + "0,4"},
        // Forecast by days: 0.2, and 0.2001 is no hit (below 1 nothing is rounded).
        {0, 0, kSun, kMercury, 0.2, kProgressedSunMercury + "0,2"},
        {0, 0, kSun, kMercury, 0.2001, ""},
        // Year forecast without the birth time: the Sun orb narrows, Mercury's not.
        {1, 1, kSun, kMercury, 0.2, kProgressedSunMercury + "0,2"},
        {1, 1, kSun, kMercury, 0.3, ""},
        {1, 1, kMercury, kSun, 0.9, kMercurySun + "0,9"},
        {0, 0, kMercury, kSun, 0.25, ""},
        // Venus: 0.5 in the year, 0.3 by days.
        {1, 0, kVenus, kSun, 0.5, kVenusSun + "0,5"},
        {1, 0, kVenus, kSun, 0.51, ""},
        {0, 0, kVenus, kSun, 0.3, kVenusSun + "0,3"},
        {0, 0, kVenus, kSun, 0.31, ""},
        // The progressed Moon only by days with the time known, orb 0.2.
        {0, 0, kMoon, kSun, 0.2, kMoonSun + "0,2"},
        {0, 0, kMoon, kSun, 0.21, ""},
        {1, 0, kMoon, kSun, 0.1, ""},
        {0, 1, kMoon, kSun, 0.1, ""},
        // Jupiter and Saturn: 1 in the year, 0.1 by days.
        {1, 0, kJupiter, kSun, 1, kJupiterSun + "1"},
        {0, 0, kJupiter, kSun, 0.1, kJupiterSun + "0,1"},
        {0, 0, kJupiter, kSun, 0.11, ""},
        {1, 0, kSaturn, kSun, 0.99, kSaturnSun + "0,99"},
        {0, 0, kSaturn, kSun, 0.11, ""},
    };
    // The chart is spread out again for each case, because place() moves both a body and a natal
    // point and an earlier hit would otherwise stay in orb. The caption is not cleared here: a
    // miss that follows a hit expects "", so it also checks that a run drops the caption of the
    // run before.
    for (const auto& c : cases) {
        apart();
        mode(c.mode, c.time_unknown);
        place(c.natal, c.body, c.separation);
        run();
        EXPECT_EQ(s.form.Label69.caption, c.caption)
            << "body " << c.body << " natal " << c.natal << " separation " << c.separation << " mode " << c.mode;
    }
}

// By days the orb of Mars is 0.3, and it grows to 1 once progressed Mars stands more than one
// degree from natal Mars. With an arc of 1.5 a separation of 0.8 is a hit, with an arc of 0.5 it
// is not. In the year forecast the orb is 1 whatever the arc.
TEST_F(ProgressedConjunctions, TheMarsOrbWidensByDaysWhileMarsIsADegreeFromItsNatalPlace) {
    const struct {
        double mode, mars_arc, separation;
        bool hit;
    } cases[] = {
        {0, 1.5, 0.8, true},
        {0, 0.5, 0.8, false},
        {0, 0.5, 0.3, true},
        {1, 0.5, 1, true},
        {1, 0.5, 1.01, false},
        // An arc of exactly one degree keeps the narrow orb; just beyond it the orb is 1.
        {0, 1, 0.31, false},
        {0, 1.01, 1, true},
        {0, 1.01, 1.01, false},
    };
    for (const auto& c : cases) {
        apart();
        mode(c.mode, 0);
        // Both placements use progressed Mars at 0 Aries, so the arc from its natal place and the
        // separation from natal Venus can be chosen independently. In the year cases natal Mars is
        // itself within one degree, yet the expected caption names Venus alone: Mars on its own
        // natal place adds no header.
        place(kMars, kMars, c.mars_arc);
        place(kVenus, kMars, c.separation);
        run();
        // num::display writes the number as the stage does, with a decimal comma and no trailing
        // zeros: 0.8 gives "0,8" and 1 gives "1".
        EXPECT_EQ(s.form.Label69.caption, c.hit ? kMarsVenus + num::display(c.separation) : "")
            << "arc " << c.mars_arc << " separation " << c.separation;
    }
}

// The plain difference of 0.3 and 359.6 is 359.3 degrees. Only when it is folded to the shorter
// way round, 360 - 359.3 = 0.7, does it fall within the Sun's orb of 1.
TEST_F(ProgressedConjunctions, TheSeparationFoldsOverZeroAries) {
    s.progressed_positions[kSun] = 0.3;
    s.natal_positions[kMars] = 359.6;
    run();
    // 0.7 less a trace of rounding, shown rounded as the separations above 1 are.
    EXPECT_EQ(s.form.Label69.caption, kSunMars + "0,7");
}

// Mercury is placed before the Moon, but the Moon's header is expected first: the order follows
// the loop over the natal points, not the order of the calls or the size of the separation.
TEST_F(ProgressedConjunctions, HeadersGoToStatistSolarAndTheCaptionInLoopOrder) {
    s.form.Label69.caption = "a caption of an earlier run";
    place(kMercury, kSun, 0.25);
    place(kMoon, kSun, 0.5);
    run();
    // The earlier caption is replaced, while the hits of one run are joined without a separator.
    // The file gets the headers alone, since the separations go only into the caption.
    EXPECT_EQ(s.form.Label69.caption, kSunMoon + "0,5" + kProgressedSunMercury + "0,25");
    EXPECT_EQ(lines("statist_solar.txt"), (std::vector<std::string>{kSunMoon, kProgressedSunMercury}));
}

// An accuracy of 8 is what these cases use for a birth time known to the minute. The Ascendant
// needs it, the Moon needs only a known birth time. The Moon travels about 13 degrees in a day, so
// without a birth time its natal place is uncertain by far more than the orb of the Sun.
TEST_F(ProgressedConjunctions, WhichNatalPointsThePassesReach) {
    const struct {
        double time_unknown, accuracy;
        int natal;
        std::string caption;
    } cases[] = {
        {0, 8, kAscendant, kSunAsc + "0,5"},  // the Ascendant only with the minute known
        {0, 0, kAscendant, ""},
        {0, 8, kMoon, kSunMoon + "0,5"},
        {1, 8, kMoon, ""},  // without the birth time the Sun pass steps over the Moon
    };
    for (const auto& c : cases) {
        apart();
        mode(1, c.time_unknown, c.accuracy);
        place(c.natal, kSun, 0.5);
        run();
        EXPECT_EQ(s.form.Label69.caption, c.caption) << "natal " << c.natal << " accuracy " << c.accuracy;
    }
}

// A sentence can be written although no header is, so an empty caption does not mean that nothing
// was in orb. In the year forecast the sentence goes to 0.sol, and statist_solar.txt is not even
// created.
TEST_F(ProgressedConjunctions, NatalPlutoWritesItsSentenceWithoutAHeader) {
    place(kPluto, kSun, 0.5);
    run();
    EXPECT_EQ(s.form.Label69.caption, "");
    EXPECT_FALSE(folder.exists("statist_solar.txt"));
    EXPECT_EQ(lines("0.sol"), std::vector<std::string>{
                                  "Возникает огромная энергия, которую можно направить во благо, сдерживая ее "
                                  "отрицательные стороны."});
}

// Two hits well within the orb are set up, one with a header and one with only a sentence, so both
// kinds of output are shown to be held back. The caption stays as it was, whereas a forecast run
// would have replaced it.
TEST_F(ProgressedConjunctions, ARectificationRunWritesNothingAndSetsTheBirthDate) {
    s.chart_state[kRunKind] = kRunKindRectification;
    s.form.Label69.caption = "kept";
    place(kMercury, kSun, 0.1);
    place(kPluto, kSun, 0.1);
    // Work values unlike the birth date, so that the checks below can pass only if the run
    // overwrote all three of them with 1985, 5 and 15.
    s.work_year = 2001, s.work_month = 2, s.work_day = 3.5;
    run();
    EXPECT_EQ(s.form.Label69.caption, "kept");
    EXPECT_EQ(folder.listing(), "");
    EXPECT_EQ(s.work_year, 1985);
    EXPECT_EQ(s.work_month, 5);
    EXPECT_EQ(s.work_day, 15);
}

// Three kinds of output behave differently when the stage runs again. The header is appended to
// statist_solar.txt each time, the sentence is held back because its writer remembers the last
// line it wrote, and the caption is rebuilt, so it holds one header and not two.
TEST_F(ProgressedConjunctions, TwiceADayTheHeadersRepeatAndTheSentencesDoNot) {
    mode(0, 0);
    place(kPluto, kSun, 0.1);
    place(kMercury, kSun, 0.1);
    run();
    run();
    EXPECT_EQ(lines("statist_solar.txt"), (std::vector<std::string>{kProgressedSunMercury, kProgressedSunMercury}));
    EXPECT_EQ(lines("1.doc").size(), 1u);
    EXPECT_EQ(s.form.Label69.caption, kProgressedSunMercury + "0,1");
}

// --- Rows ---------------------------------------------------------------------------

class ProgressedRows : public ProgressedConjunctions {
protected:
    // The row tests run by days because each channel then has a file of its own, such as 1.doc,
    // 6.doc, 7.doc or 9.doc. In the year forecast the lines of different channels meet in 0.sol
    // and could not be told apart.
    ProgressedRows() { mode(0, 0); }
    // A hit of the progressed `body` on natal point k; the lines of `file`.
    std::vector<std::string> hit(int body, int k, const std::string& file) {
        // Returns everything the file holds, not just the lines of this hit. A test that goes
        // through several cases has to remove the earlier lines first.
        run_hit(body, k);
        return lines(file);
    }
    void run_hit(int body, int k) {
        // The separation of 0.05 is inside even the narrowest orb, the 0.1 of Jupiter and Saturn
        // by days. The rows are thus tested by their own conditions and do not depend on the orbs.
        place(k, body, 0.05);
        run();
    }
    // Forgets the lines of a previous case: files and the writers' memories.
    void clear_lines() {
        // Flushing comes before the deletion so that lines still pending cannot reach a file after
        // it was removed. The chart, the mode and the forecast values are left alone, so a case
        // inherits whatever the previous one set and must write every value it varies.
        flush_report_files(s);
        for (const char* name : {"0.sol", "1.doc", "6.doc", "7.doc", "9.doc", "statist_solar.txt"})
            delete_report_file(s, name);
        // Deleting the files is not enough: a writer that still remembers its last line would
        // leave out the same sentence in the next case, and the expected line would be missing.
        s.report = ReportState{};
        s.form.Label69.caption.clear();
    }
};

TEST_F(ProgressedRows, SunOnMarsGroupAndItsRows) {
    const std::string group = "Сильно возбужденные желания склоняют к невоздержанности и опрометчивым поступкам.";
    const std::string instincts = "Животные инстинкты могут сильно влиять на душевное состояние.";
    const struct {
        // Only the transit affliction of Mars differs between the cases. The other values stay the
        // same and satisfy the inner row, so 8 giving no line and 8.01 giving both shows that the
        // bound is strict and that the inner row depends on the group.
        double affliction_of_mars;
        std::vector<std::string> lines;
    } cases[] = {
        {8, {}},  // the group's bound itself: neither the group nor the row inside it
        {8.01, {group, instincts}},
    };
    for (const auto& c : cases) {
        s.report = ReportState{};
        for (const char* f : {"1.doc", "0.sol"}) delete_report_file(s, f);
        auto& f = s.forecast;
        f.transit_to_natal_affliction_sum[kMars] = c.affliction_of_mars;
        f.solar_aphetic_status[kMars] = 76;
        f.solar_earth_total = 5;
        f.solar_water_total = 4;
        s.natal.afflicting_sum[kJupiter] = 7.5;
        f.solar_karmic_status[kLilith] = 9;
        EXPECT_EQ(hit(kSun, kMars, "1.doc"), c.lines) << c.affliction_of_mars;
    }
    // The row inside the group, its own gate holding, waits for the group.
    EXPECT_EQ(s.form.Label69.caption, kSunMars + "0,05");
}

TEST_F(ProgressedRows, SunOnVenusAsThePreviousRow) {
    auto& f = s.forecast;
    // The group of the first row: its second form.
    f.solar_aphetic_status[kVenus] = 81;
    f.transit_to_natal_support_sum[kVenus] = 6.5;
    f.solar_karmic_status[kVenus] = -3.5;
    // The second row.
    f.solar_aphetic_status[kMars] = 41;
    f.solar_to_natal_support_sum[kVenus] = 4.8;
    s.natal.anareta_planet = 7;
    f.solar_anareta = 5;
    // With both scores at 3 the first run yields the group's line and the second row but no third.
    // The second run raises the children's score to 3.5 and shuts the second row instead, so the
    // third has to stay away although its score is now higher.
    s.natal.life_score_children = 3;
    s.natal.life_score_children_troubles = 3;
    EXPECT_EQ(hit(kSun, kVenus, "7.doc"),
              (std::vector<std::string>{"Пробуждается любовь: отношения завязываются легче и становятся ближе.",
                                        "Женитьба или романтические отношения."}));
    // A child only after the marriage: the third row is inside the second.
    delete_report_file(s, "7.doc");
    s.report = ReportState{};
    s.natal.life_score_children = 3.5;
    f.solar_anareta = kVenus;  // the second row fails
    EXPECT_EQ(hit(kSun, kVenus, "7.doc"),
              std::vector<std::string>{"Пробуждается любовь: отношения завязываются легче и становятся ближе."});
}

TEST_F(ProgressedRows, SunOnSaturnDangerousTravel) {
    auto& f = s.forecast;
    // C
    f.solar_karmic_status[kSaturn] = -1;
    f.transit_to_natal_affliction_sum[kSaturn] = 9.5;
    s.karmic_status[kSun] = -1;
    // E
    f.solar_karmic_status[kJupiter] = -4.5;
    f.transit_to_natal_affliction_sum[kUranus] = 8.5;
    f.transit_to_natal_affliction_sum[kJupiter] = 7.5;
    f.transit_tense_points[kJupiter] = 4.5;
    f.transit_to_natal_minor_tense[kPluto] = 1.5;
    EXPECT_EQ(hit(kSun, kSaturn, "1.doc"),
              (std::vector<std::string>{"Возможны многочисленные неприятности с землевладельцами, рабочими, торговцами "
                                        "товарами первой необходимости или пожилыми людьми.",
                                        "Это опасное время для путешествий."}));
    EXPECT_EQ(lines("9.doc").size(), 1u);
    // Without C nothing of the group is written.
    for (const char* name : {"1.doc", "9.doc"}) delete_report_file(s, name);
    s.report = ReportState{};
    // Only the Sun's karmic status changes, from -1 to 0. The values listed under E still hold, so
    // the missing travel warning shows that E is read inside C and not on its own.
    s.karmic_status[kSun] = 0;
    EXPECT_EQ(hit(kSun, kSaturn, "1.doc"), std::vector<std::string>{});
    EXPECT_FALSE(folder.exists("9.doc"));
}

TEST_F(ProgressedRows, MoonOnSunReadsTheRulerOfTheFifthCusp) {
    auto& f = s.forecast;
    f.solar_to_natal_support_total = 10;
    f.solar_to_natal_affliction_total = 9;
    s.natal.natal_cusp_ruler[5] = kSaturn;
    for (int p : {kMoon, kMercury}) f.solar_to_natal_state[p] = "DOB";
    f.solar_to_natal_support_sum[kMercury] = 5.5;
    f.solar_to_natal_support_sum[kJupiter] = 6.5;
    EXPECT_EQ(hit(kMoon, kSun, "1.doc"), std::vector<std::string>{});
    // The row looks up the planet that rules the fifth natal cusp and reads that planet's state.
    // Saturn holds the office here, so the line appears only once Saturn has "DOB" too, although
    // the Moon and Mercury had it before. The first hit wrote nothing to 1.doc, so no clearing is
    // needed in between.
    f.solar_to_natal_state[kSaturn] = "DOB";
    EXPECT_EQ(hit(kMoon, kSun, "1.doc").size(), 1u);
}

// --- Rows of progressed Mercury -------------------------------------------------------

TEST_F(ProgressedRows, MercuryOnTheMoonWithoutTheBirthTimeWritesOnlyItsLastRows) {
    const std::string deceit = "Вокруг Вас возможны обман, сплетни, слухи и разговоры за спиной.";
    const std::string theft = "Вы можете пострадать от хитрости, обмана или воровства со стороны других людей.";
    const std::string header = "  Конъюнкция Прогрессивного МЕРКУРИЯ с Луной радикса ";
    auto& f = s.forecast;
    f.solar_aphetic_status[kMercury] = 71;  // the first row
    f.solar_to_natal_affliction_sum[kMercury] = 4.5;
    f.solar_karmic_status[kNeptune] = -1;  // the last row
    f.transit_to_natal_affliction_sum[kNeptune] = 8.5;
    f.transit_tense_points[kMercury] = 4.5;
    f.transit_tense_points[kNeptune] = 4.5;
    // Unlike the Sun pass, the Mercury pass still visits the Moon when the birth time is unknown.
    // The header and the first row wait for the time, the last row does not. With time_unknown 1 a
    // sentence therefore stands in 1.doc with no caption and no line in statist_solar.txt.
    const struct {
        double time_unknown;
        std::vector<std::string> general;
        std::string caption;
    } cases[] = {
        {0, {deceit, theft}, header + "0,05"},
        {1, {theft}, ""},
    };
    for (const auto& c : cases) {
        clear_lines();
        mode(0, c.time_unknown);
        EXPECT_EQ(hit(kMercury, kMoon, "1.doc"), c.general) << c.time_unknown;
        EXPECT_EQ(s.form.Label69.caption, c.caption) << c.time_unknown;
        EXPECT_EQ(lines("statist_solar.txt").size(), c.caption.empty() ? 0u : 1u) << c.time_unknown;
    }
}

TEST_F(ProgressedRows, MercuryOnPlutoAtTheBoundsOfAgeAndTension) {
    const std::string credit =
        "Будьте осторожнее с кредитами и финансами, соблюдайте меру, распоряжаясь чужими деньгами и имея дело с "
        "крупными организациями.";
    // Two words here carry the Latin letter p in place of the Cyrillic one, as the table does.
    // Retyping them in Cyrillic would look the same and break the comparison; the text is also
    // named in latin_allowed below.
    const std::string crime = "Избегайте кpиминального pиска.";
    for (int p : {kPluto, kJupiter, kMercury}) s.planet_state[p] = "POR";
    // Both age bounds are exclusive: 19 and 60 give nothing, 19.5 and 59.9 do. Within them a
    // tension of 6 is enough for the sentence on credit, while the one on crime needs more and
    // appears at 6.5.
    const struct {
        double age, tension_of_pluto;
        std::vector<std::string> lines;
    } cases[] = {
        {19, 7, {}},
        {19.5, 6, {credit}},
        {19.5, 6.5, {credit, crime}},
        {59.9, 7, {credit, crime}},
        {60, 7, {}},
    };
    for (const auto& c : cases) {
        clear_lines();
        s.forecast.person_age_years = c.age;
        s.forecast.transit_tense_points[kPluto] = c.tension_of_pluto;
        EXPECT_EQ(hit(kMercury, kPluto, "1.doc"), c.lines) << c.age << " " << c.tension_of_pluto;
        EXPECT_EQ(s.form.Label69.caption, "");
    }
    EXPECT_FALSE(folder.exists("statist_solar.txt"));
}

TEST_F(ProgressedRows, MercuryOnMarsInjuriesOnlyForMen) {
    const std::string injury =
        "Повышается риск телесных повреждений в драках или при несчастных случаях на производстве.";
    const std::string relatives =
        "Возможны ссоры с родственниками, нередко из-за собственной неосторожности или агрессивности.";
    auto& f = s.forecast;
    // The second form of the group: the ruler of the eighth cusp afflicted.
    f.solar_karmic_status[kPluto] = -2.5;
    s.natal.natal_cusp_ruler[8] = kSaturn;
    f.solar_to_natal_affliction_sum[kSaturn] = 3.6;
    f.transit_tense_points[kPluto] = 3.6;
    f.solar_to_natal_affliction_sum[kPluto] = 4.6;
    f.solar_affliction_sum[kPluto] = 7.5;
    f.solar_anareta = kPluto;
    f.solar_affliction_sum[kMars] = 3.5;
    // One hit feeds two channels, health in 6.doc and general in 1.doc, so each case runs once and
    // then reads both files. For a woman, sex 2, neither line appears, although every chart value
    // is the same as for a man.
    const struct {
        double sex;
        std::vector<std::string> health, general;
    } cases[] = {
        {1, {injury}, {relatives}},
        {2, {}, {}},
    };
    for (const auto& c : cases) {
        clear_lines();
        s.person_sex = c.sex;
        EXPECT_EQ(hit(kMercury, kMars, "6.doc"), c.health) << c.sex;
        EXPECT_EQ(lines("1.doc"), c.general) << c.sex;
    }
}

// --- Rows of progressed Venus ---------------------------------------------------------

TEST_F(ProgressedRows, VenusOnMarsTheBrightYearAndTheFeelingsInsideIt) {
    const std::string bright =
        "Год запомнится яркими событиями в любви, романтическими и интимными встречами, которые проходят под знаком "
        "самообладания и осознанности.";
    const std::string feelings = "Пробуждаются сочувствие и сострадание, любовные и сексуальные влечения и чувства.";
    auto& f = s.forecast;
    f.solar_to_natal_state[kVenus] = "DOB";
    s.aphetic_status[kSaturn] = 50;
    f.solar_karmic_status[kSaturn] = 2;
    const struct {
        double age, aphetic_of_mars, solar_karmic_of_venus;
        std::vector<std::string> lines;
    } cases[] = {
        {30, 51, -2.5, {bright, feelings}},
        {30, 51, -2, {bright}},  // the inner row at its bound: |−2| is not above 2
        {30, 50, -2.5, {}},      // the outer row fails: the inner one is not tested
        {17, 51, -2.5, {}},      // the group of the age fails
        {57.9, 51, 2.5, {bright, feelings}},
    };
    for (const auto& c : cases) {
        clear_lines();
        s.forecast.person_age_years = c.age;
        s.aphetic_status[kMars] = c.aphetic_of_mars;
        // The inner row looks at the size of the value and not its sign: -2.5 and 2.5 both open
        // it, while -2 is exactly on the bound and does not.
        f.solar_karmic_status[kVenus] = c.solar_karmic_of_venus;
        EXPECT_EQ(hit(kVenus, kMars, "7.doc"), c.lines) << c.age << " " << c.aphetic_of_mars << " "
                                                        << c.solar_karmic_of_venus;
    }
}

TEST_F(ProgressedRows, VenusOnUranusThreeRowsEachInsideThePrevious) {
    const std::string surprises = "Будьте готовы к неожиданностям в любви и браке.";
    const std::string tact = "Проявляйте в этих делах осторожность и такт, сдерживайте импульсивность и возбудимость.";
    const std::string taste =
        "Экстравагантный и своеобразный вкус привлекает внимание, но сохраняйте чувство меры и сдерживайте фантазию "
        "и беспечность, чтобы не оттолкнуть окружающих и не оказаться в ложном положении.";
    auto& f = s.forecast;
    f.person_age_years = 30;
    for (int p : {kVenus, kUranus, kNeptune}) f.solar_to_natal_state[p] = "POR";
    f.solar_tense_strength_plain[kUranus] = 1.5;
    f.solar_conjunction_strength[kUranus] = 0.5;
    s.aphetic_status[kUranus] = 40;
    s.aphetic_status[kSaturn] = 30;
    f.solar_aphetic_status[kUranus] = 71;
    // Each row is tested only if the one before it was written. An affliction of 9 stops the
    // middle row and takes the last one with it; a tension of 2 stops the first and leaves the
    // file empty. Both bounds are strict.
    const struct {
        double tension_of_venus, affliction_of_mars;
        std::vector<std::string> lines;
    } cases[] = {
        {2.5, 9.5, {surprises, tact, taste}},
        {2.5, 9, {surprises}},  // the middle row at its bound; the last row's own gate still holds
        {2, 9.5, {}},           // the first row at its bound; the other two gates hold
    };
    for (const auto& c : cases) {
        clear_lines();
        f.transit_tense_points[kVenus] = c.tension_of_venus;
        f.transit_to_natal_affliction_sum[kMars] = c.affliction_of_mars;
        EXPECT_EQ(hit(kVenus, kUranus, "7.doc"), c.lines) << c.tension_of_venus << " " << c.affliction_of_mars;
    }
}

TEST_F(ProgressedRows, VenusOnMercuryOneSentenceOnTwoChannels) {
    const std::string peak =
        "Это год расцвета делового общения и общественной активности: приходят приятные новости, контакты с "
        "партнерами и коллегами складываются гладко, хотя болтовня и необязательность могут снизить продуктивность.";
    const std::string wit = "Остроумие, хороший вкус и манеры добавляют привлекательности и помогают Вашей репутации.";
    auto& f = s.forecast;
    f.person_age_years = 30;
    for (int p : {kChiron, kVenus, kMercury}) f.solar_to_natal_state[p] = "DOB";
    f.solar_karmic_status[kChiron] = 0.5;
    f.solar_karmic_status[kMercury] = 1.5;
    f.solar_karmic_status[kVenus] = 1.5;
    f.transit_harmonious_points[kMercury] = 2;
    f.transit_tense_points[kMercury] = 1;  // keeps the other group of natal Mercury closed
    f.solar_tense_strength_plain[kMercury] = 1.5;
    mode(1, 0);
    run_hit(kVenus, kMercury);
    // Each writer remembers only its own last line: in the year forecast both copies
    // stand one after the other in 0.sol.
    EXPECT_EQ(lines("0.sol"), (std::vector<std::string>{peak, wit, wit}));
    // By days each channel has its file.
    clear_lines();
    mode(0, 0);
    EXPECT_EQ(hit(kVenus, kMercury, "9.doc"), (std::vector<std::string>{peak, wit}));
    EXPECT_EQ(lines("7.doc"), std::vector<std::string>{wit});
    // The row on channel 7 has its own gate: transit harmony no longer above tension.
    clear_lines();
    // Harmony is 2 throughout. Against a tension of 1 the copy on channel 7 is written, against 2
    // it is not, because equality does not count as harmony prevailing. The copy on channel 9 is
    // unaffected.
    f.transit_tense_points[kMercury] = 2;
    EXPECT_EQ(hit(kVenus, kMercury, "9.doc"), (std::vector<std::string>{peak, wit}));
    EXPECT_EQ(lines("7.doc"), std::vector<std::string>{});
}

TEST_F(ProgressedRows, VenusOnTheSunAtTheAgeBoundsWritesOnlyTheHeader) {
    const std::string header = "  Прогрессивная Венера в соединении с Солнцем радикса ";
    const std::string comfort = "Появляется стремление к роскоши, музыке, театру, развлечениям и всем жизненным удобствам.";
    s.natal.supporting_sum[kVenus] = 5.5;
    s.natal.anareta_planet = kMars;
    // Each bound is tried together with a value just inside it: 16 and 58 give no sentence, 16.1
    // and 57.9 give one. The header is expected at all four ages, since it depends on the
    // conjunction and not on the age condition of the row.
    for (double age : {16.0, 16.1, 57.9, 58.0}) {
        clear_lines();
        s.forecast.person_age_years = age;
        const bool inside = age > 16 && age < 58;
        EXPECT_EQ(hit(kVenus, kSun, "1.doc"), inside ? std::vector<std::string>{comfort} : std::vector<std::string>{})
            << age;
        EXPECT_EQ(lines("statist_solar.txt"), std::vector<std::string>{header}) << age;
    }
    // The anareta on Venus closes the inner group.
    clear_lines();
    s.natal.anareta_planet = kVenus;
    EXPECT_EQ(hit(kVenus, kSun, "1.doc"), std::vector<std::string>{});
}

// --- Rows of progressed Mars and Jupiter ---------------------------------------------

TEST_F(ProgressedRows, MarsOnTheMoonWithoutTheBirthTimeWritesOnlyTheMarriage) {
    const std::string header = "  Конъюнкция Прогрессивный Марс Луна ";
    const std::string sleep =
        "Возможны бессонница, головные боли и перепады температуры, особенно плохо могут чувствовать себя женщины.";
    const std::string marriage = "Бракосочетание.";
    auto& f = s.forecast;
    f.person_age_years = 30;
    s.natal.essential_dignity_score[kMoon] = -7.5;
    f.solar_support_sum[kMoon] = 4.5;
    f.solar_cusp_ruler[7] = kSaturn;
    f.solar_karmic_status[kSaturn] = -5.5;
    s.benefic_points[kVenus] = 8.5;
    f.solar_support_sum[kVenus] = 7.5;
    // The sleep row and the header need the birth time, the marriage row does not. The last two
    // cases differ only in the marriage score, 52 against 51, which shows that this score decides
    // whether the line in 7.doc is written.
    const struct {
        double time_unknown, marriage_score;
        std::vector<std::string> health, partners;
        std::string caption;
    } cases[] = {
        {0, 52, {sleep}, {marriage}, header + "0,05"},
        {1, 52, {}, {marriage}, ""},
        {1, 51, {}, {}, ""},
    };
    for (const auto& c : cases) {
        clear_lines();
        mode(0, c.time_unknown);
        s.natal.life_score_marriage = c.marriage_score;
        EXPECT_EQ(hit(kMars, kMoon, "6.doc"), c.health) << c.time_unknown << " " << c.marriage_score;
        EXPECT_EQ(lines("7.doc"), c.partners) << c.time_unknown << " " << c.marriage_score;
        EXPECT_EQ(s.form.Label69.caption, c.caption);
    }
}

TEST_F(ProgressedRows, MarsOnTheMidheavenOnlyWithTheMinuteKnown) {
    const std::string header = "   Прогрессивный Марс в соед.с нат.MC ";
    const std::string energy = "Прибавляются жизненная энергия, сила воли и активность.";
    auto& f = s.forecast;
    s.aphetic_status[kMars] = 51;
    f.solar_point_state[kMars] = "DOB";
    f.solar_aphetic_status[kMars] = 66;
    s.natal.natal_cusp_ruler[10] = kSaturn;
    s.karmic_status[kSaturn] = 0.5;
    f.solar_to_natal_state[kPluto] = "DOB";
    // The Midheaven moves about one degree in four minutes of birth time, so a birth time that is
    // only roughly known can shift it by more than any orb used here. The fixture's mode leaves
    // the accuracy at 0, hence the explicit third argument in the loop.
    const struct {
        double accuracy;
        std::vector<std::string> lines;
        std::string caption;
    } cases[] = {
        {8, {energy}, header + "0,05"},
        {0, {}, ""},  // the loop reaches the point, every row waits for the minute
    };
    for (const auto& c : cases) {
        clear_lines();
        mode(0, 0, c.accuracy);
        EXPECT_EQ(hit(kMars, kMC, "1.doc"), c.lines) << c.accuracy;
        EXPECT_EQ(s.form.Label69.caption, c.caption) << c.accuracy;
    }
}

TEST_F(ProgressedRows, JupiterOnTheMoonTheBirthOfAChild) {
    const std::string child = "Рождение ребенка.";
    auto& f = s.forecast;
    s.natal.life_score_children = 2;
    s.natal.life_score_children_troubles = 1;
    s.natal.natal_cusp_classic_ruler[5] = kVenus;
    s.natal.essential_dignity_score[kVenus] = 6.5;
    f.solar_cusp_ruler[5] = kJupiter;
    f.solar_karmic_status[kJupiter] = 2.5;
    f.solar_support_sum[kJupiter] = 3.5;
    f.transit_to_natal_support_sum[kJupiter] = 7.6;
    const struct {
        double age, time_unknown;
        bool written;
    } cases[] = {{36.9, 0, true}, {37, 0, false}, {19, 0, false}, {30, 1, false}};
    // The age must be below 37, so 36.9 passes and 37 does not, and 19 is still too young. An age
    // of 30 lies within the range, so in the last case only the missing birth time keeps the line
    // away.
    for (const auto& c : cases) {
        clear_lines();
        mode(0, c.time_unknown);
        f.person_age_years = c.age;
        EXPECT_EQ(hit(kJupiter, kMoon, "1.doc"), c.written ? std::vector<std::string>{child} : std::vector<std::string>{})
            << c.age << " " << c.time_unknown;
    }
}

// Every line the progression tables can write: Cyrillic, Windows-1251, no Latin
// letter except in the quoted texts that carry look-alikes, sentences ending with
// a full stop, and distinct within a pass but for the one sentence that natal
// Mercury writes on two channels under progressed Venus.
TEST(ProgressedTexts, LinesOfEveryPass) {
    // The check against this set works both ways. A table text with a Latin letter that is not
    // listed fails, and so does a listed text whose Latin letters were replaced by Cyrillic ones.
    // Some entries hold look-alikes that cannot be seen, so copy them and do not retype them.
    const std::set<std::string> latin_allowed = {
        "  Прогрессивное Солнце в соединении с ASC ",
        "  Cоединениe Прогрессивного Солнца с Венерой радикса ",
        "Избегайте кpиминального pиска.",
        "   Прогрессивный Марс в соед.с натальным ASC ",
        "   Прогрессивный Марс в соед.с нат.MC ",
        " Прогр.Сатурн в соединении с ASC ",
        " Конъюнкция пр Сатурнa с Луной ",
    };
    const std::string venus = "progressed_inner_planets_conjunction_texts (Venus)";
    std::map<std::string, std::map<std::string, std::vector<std::string>>> ids_by_text;  // routine, text: ids
    std::set<std::string> routines;
    for (const rules::ListedRow& r : rules::listing()) {
        // rfind with position 0 matches only at the start of the name, so this keeps the routines
        // whose name continues with a pass in brackets, such as "(Venus)".
        if (r.routine.rfind("progressed_inner_planets_conjunction_texts (", 0) != 0 &&
            r.routine.rfind("progressed_outer_planets_conjunction_texts (", 0) != 0)
            continue;
        // Entries without an id or without a text write no line to check. Skipping them also
        // guarantees that front() and back() below are never called on an empty string.
        if (r.id.empty() || r.text.empty()) continue;
        routines.insert(r.routine);
        const std::string& t = r.text;
        EXPECT_TRUE(fits_cp1251(t)) << t;
        EXPECT_TRUE(has_cyrillic_letter(t)) << t;
        EXPECT_EQ(has_latin_letter(t), latin_allowed.count(t) == 1) << t;
        // Rows with the id "H" are the headers. They begin with blanks and have no full stop, so
        // the two sentence checks would wrongly fail on them.
        if (r.id != "H") {
            EXPECT_EQ(t.back(), '.') << t;
            EXPECT_NE(t.front(), ' ') << t;
        }
        // natal point/row id
        ids_by_text[r.routine][t].push_back(std::to_string(static_cast<int>(r.case_value)) + "/" + r.id);
    }
    // If a pass were renamed, the prefix test above would skip its rows without a word and the
    // other checks would still pass. The count of seven catches that.
    EXPECT_EQ(routines.size(), 7u) << "the seven passes are listed";
    for (const auto& [routine, texts] : ids_by_text) {
        for (const auto& [t, ids] : texts) {
            // Texts are grouped by routine, so two passes may share a sentence, but within one
            // pass it may stand only once. The exception matches the exact pair of ids in listing
            // order: a third copy, or the same sentence under another natal point, still fails.
            if (routine == venus && ids == std::vector<std::string>{"3/28", "3/36"}) continue;
            EXPECT_EQ(ids.size(), 1u) << "twice in " << routine << ": " << t;
        }
    }
    // Rows 28 and 36 of natal Mercury share their sentence.
    std::map<std::string, std::string> venus_on_mercury;
    for (const rules::ListedRow& r : rules::listing())
        if (r.routine == venus && r.case_value == static_cast<double>(kMercury)) venus_on_mercury[r.id] = r.text;
    // operator[] on a map creates an empty entry for an absent key, so the presence of row 28 is
    // asserted first and its text must not be empty. An absent row 36 would then read as "" and
    // fail the final comparison.
    ASSERT_EQ(venus_on_mercury.count("28"), 1u);
    EXPECT_FALSE(venus_on_mercury["28"].empty());
    EXPECT_EQ(venus_on_mercury["28"], venus_on_mercury["36"]);
}

}  // namespace
