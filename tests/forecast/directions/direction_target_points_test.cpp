// The directed planets that receive their natal point in current_point_index
// (directed Mercury to Neptune in conjunction, the Sun's squares, the
// oppositions): natal Mars is point 5, the same number that marks the
// birth-minute check for the directed Moon, and it must still be met.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/directed_planet_texts.h"
#include "forecast/directions/direction_texts.h"
#include "forecast/directions/primary_directions.h"
#include "support/session_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Routine = void (*)(Session&);

// Checks that the direction routines still write about natal Venus, Mars and Jupiter when the
// point comes in through current_point_index, and that the drivers find natal Mars by themselves.
// Input and output both go through the session: a routine reads the point and the separation
// there, then leaves a line in statist_solar.txt and a caption in Label71. The first test sets the
// point by hand and reads both results; the second sets only right ascensions and reads the file.
// Both start from the constructor's settings, reached through d, a reference into the fixture's
// own session.
class DirectionTargetPoints : public SessionFixture {
protected:
    DirectionsState& d = s.forecast.directions;
    DirectionTargetPoints() {
        s.forecast_mode = 1;
        s.mainwin.birth_latitude = 55;
        d.current_separation = 0.5;
    }
};

// Of the 36 calls (12 routines, 3 points) 32 must write and 4 must stay silent: Venus to Venus and
// Jupiter to Jupiter, each in conjunction and in opposition.
TEST_F(DirectionTargetPoints, VenusMarsAndJupiterAsTargetEachWriteTheirHeading) {
    // The heading each routine writes for natal Venus, Mars and Jupiter ("" where
    // the routine has no case for that point); the caption shows the heading and
    // the separation, except for directed Uranus opposite Venus, which shows the
    // heading alone.
    struct Case {
        const char* what;
        Routine routine;
        std::string heading[3];
    };
    // The match is exact: letter case, the two or three leading spaces, the trailing space and any
    // Latin letter standing among Cyrillic ones all count, so copy a heading rather than retype
    // it.
    const std::vector<Case> cases = {
        {"Sun square", directed_sun_square_texts, {"  ДИРЕКЦИОННОЕ СОЛНЦЕ в КВАДРАТЕ с Венерой ", "  ДИРЕКЦИОННОЕ СОЛНЦЕ в КВАДРАТЕ с Мaрсом ", "  ДИРЕКЦИОННОЕ СОЛНЦЕ В КВАДРАТЕ С Юпитером "}},
        {"Mercury opposition", directed_mercury_opposition_texts, {"  ДИРЕКЦИОННЫЙ МЕРКУРИЙ в ОППОЗИЦИИ c Венерой ", "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В ОППОЗИЦИИ С Марсом ", "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В ОППОЗИЦИИ С ЮПИТЕРОМ "}},
        {"Venus opposition", directed_venus_opposition_texts, {"", "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С МАРСОМ ", "  ДИРЕКЦИОННАЯ ВЕНЕРА В ОППОЗИЦИИ С ЮПИТЕРОМ "}},
        {"Jupiter opposition", directed_jupiter_opposition_texts, {"   ДИРЕКЦИОННЫЙ ЮПИТЕР В ОППОЗИЦИИ С ВЕНЕРОЙ ", "  ДИРЕКЦИОННЫЙ ЮПИТЕР В ОППОЗИЦИИ С МАРСОМ ", ""}},
        {"Saturn opposition", directed_saturn_opposition_texts, {"  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С ВЕНЕРОЙ ", "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С Марсом ", "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С Юпитером "}},
        {"Uranus opposition", directed_uranus_opposition_texts, {"  ДИРЕКЦИОННЫЙ УРАН в ОППОЗИЦИИ с Венерой ", "  ДИРЕКЦИОННЫЙ УРАН в ОППОЗИЦИИ С Марсом ", "  ДИРЕКЦИОННЫЙ УРАН В ОППОЗИЦИИ С Юпитером "}},
        {"Mercury conjunction", directed_mercury_conjunction_texts, {"   ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С ВЕНЕРОЙ ", "   ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С МАРСОМ ", "   ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С ЮПИТЕРОМ "}},
        {"Venus conjunction", directed_venus_conjunction_texts, {"", "   ДИРЕКЦИОННАЯ BEHEPА В СОЕДИНЕНИИ С MAPCOM ", "   ДИРЕКЦИОННАЯ BEHEPА В СОЕДИНЕНИИ С ЮПИТЕРОМ "}},
        {"Jupiter conjunction", directed_jupiter_conjunction_texts, {"   ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С ВЕНЕРОЙ ", "  ДИРЕКЦИОННЫЙ ЮПИТЕР В СОЕДИНЕНИИ С МАРСОМ ", ""}},
        {"Saturn conjunction", directed_saturn_conjunction_texts, {"   ДИРЕКЦИОННЫЙ САТУРН В СОЕДИНЕНИИ С ВЕНЕРОЙ ", "   ДИРЕКЦИОННЫЙ САТУРН В СОЕДИНЕНИИ С МАРСОМ ", "   ДИРЕКЦИОННЫЙ САТУРН В СОЕДИНЕНИИ С ЮПИТЕРОМ "}},
        {"Uranus conjunction", directed_uranus_conjunction_texts, {"   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С ВЕНЕРОЙ ", "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С МАРСОМ ", "   ДИРЕКЦИОННЫЙ УРАН В СОЕДИНЕНИИ С ЮПИТЕРОМ "}},
        {"Neptune conjunction", directed_neptune_conjunction_texts, {"   ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С Венерой ", "  ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С МАРСОМ ", "   ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С ЮПИТЕРОМ "}},
    };
    for (const Case& c : cases)
        for (int k : {kVenus, kMars, kJupiter}) {
            // One session serves all the calls, so both outputs are emptied first. Otherwise the
            // silent Venus opposition to Venus would still show the line and caption of the call
            // before it, Mercury opposite Jupiter.
            delete_report_file(s, "statist_solar.txt");
            s.form.Label71.caption = "";
            s.current_point_index = k;
            c.routine(s);
            // Needs the three point numbers to be consecutive: Mars, 5, gives index 1.
            const std::string& heading = c.heading[k - kVenus];
            const std::string where = std::string(c.what) + " k=" + std::to_string(k);
            if (heading.empty()) {
                EXPECT_EQ(file("statist_solar.txt"), "") << where;
                EXPECT_EQ(s.form.Label71.caption, "") << where;
                continue;
            }
            EXPECT_EQ(lines("statist_solar.txt"), Lines{heading}) << where;
            const bool alone = c.routine == directed_uranus_opposition_texts && k == kVenus;
            EXPECT_EQ(s.form.Label71.caption, heading + (alone ? "" : "0,5")) << where;
        }
}

TEST_F(DirectionTargetPoints, TheDriversMeetNatalMars) {
    s.forecast.directed_right_ascensions_ready = true;
    for (int k = 0; k <= 9; ++k) s.natal_right_ascensions[k] = 100 + 20 * k;
    auto& directed = d.directed_right_ascensions;
    // From 5 the natal points at 100 to 280 lie 95 to 275 away, at least 5 degrees off any square
    // or opposition. This must come before the three lines that overwrite single planets.
    for (int p = 1; p <= 9; ++p) directed[p] = 5;                  // meets nothing
    directed[kMercury] = s.natal_right_ascensions[kMars] + 0.18;   // conjunction
    // Natal Mars stands at 200, so Saturn lands on 20.58, which is 0.58 short of exact opposition;
    // every other natal point misses it by about 20 degrees or more.
    directed[kSaturn] = s.natal_right_ascensions[kMars] - 179.42;  // opposition
    directed[kSun] = s.natal_right_ascensions[kMars] + 90.2;       // square
    direct(s);
    n90(s);
    n180(s);
    // The order follows the calls: conjunction, square, opposition. Comparing the whole file also
    // catches a line for any unwanted meeting.
    EXPECT_EQ(lines("statist_solar.txt"), (Lines{"   ДИРЕКЦИОННЫЙ МЕРКУРИЙ В СОЕДИНЕНИИ С МАРСОМ ",
                                                 "  ДИРЕКЦИОННОЕ СОЛНЦЕ в КВАДРАТЕ с Мaрсом ",
                                                 "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С Марсом "}));
}

}  // namespace
