// The cusp scan of the birth-minute check, run whole with the birth time known:
// it reaches the directed Neptune (the last planet it measures), it needs the
// natal point numbered as the cusp to rise after the planet, and its age header
// takes the years from the arc table and the months from the arc itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chart_state.h"
#include "report/report_channels.h"
#include "forecast/directions/direction_engine_fixture.h"

namespace {

class DirectionEngineCuspScan : public DirectionEngine {
protected:
    DirectionEngineCuspScan() : chart(s.natal_positions) { s.birth_time_unknown = 0; }
    // The lines of rect.txt after one run on the fixture's chart with natal Pluto
    // and the right ascension of the MC given. The natal points are saved as they
    // stand (the engine gives them back after the birth-moment recomputation); the
    // latitudes and the obliquity that recomputation leaves are set back, so that each run starts
    // from the same chart.
    std::vector<std::string> run(double pluto, double ramc) {
        s.natal_positions = chart;
        s.natal_positions[kPluto] = pluto;
        s.natal_latitudes = {};
        s.ecliptic_obliquity = 0;
        s.natal.mc_from_ramc[10] = ramc;
        for (int p = 1; p <= 16; ++p) s.chart_state[saved_position_slot(p)] = s.natal_positions[p];
        delete_report_file(s, "rect.txt");
        primary_directions_engine(s);
        return lines("rect.txt");
    }
    const PointArray chart;
};

// The directed Neptune's one sentence on cusp X, written on every such meeting.
const std::string kFathersDeath = "смерть отца,деда,прадеда.";

TEST_F(DirectionEngineCuspScan, NeptuneOnCuspTenWithItsAgeHeader) {
    struct Case {
        const char* name;
        double pluto, ramc;
        const char* header;  // empty: no sentence
    };
    const Case cases[] = {
        // Pluto at 310 rises after every planet at 300.
        {"arc 30", 310, 270, "В возрасте  30 лет  у Вас произошли такие события:"},
        {"Pluto rising with Neptune", 300, 270, ""},
        {"arc 19.4: the years from the table", 310, 280.6,
         "В возрасте  22 лет и примерно  4 месяцев у Вас произошли такие события:"},
        {"arc 22.4: the arc itself", 310, 277.6,
         "В возрасте  22 лет и примерно  4 месяцев у Вас произошли такие события:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> rect = run(c.pluto, c.ramc);
        std::vector<std::string> headers;
        for (size_t i = 1; i < rect.size(); ++i)
            if (rect[i] == kFathersDeath) headers.push_back(rect[i - 1]);
        if (*c.header == '\0') {
            EXPECT_TRUE(headers.empty());
        } else {
            EXPECT_EQ(headers, std::vector<std::string>{c.header});
        }
    }
}

// From 63 degrees of latitude on, oblique ascensions lose their sense: the
// birth-minute check's Moon list is left out, and with it the person's name and
// the check's opening line.
TEST_F(DirectionEngineCuspScan, BirthMinuteCheckOnlyBelowSixtyThreeDegrees) {
    s.person_name = "Иван Петров";
    for (double latitude : {62.9, 63.0}) {
        s.mainwin.birth_latitude = latitude;
        const std::vector<std::string> rect = run(310, 270);
        const bool opened = rect.size() >= 2 && rect[0] == s.person_name &&
                            rect[1].rfind("Проверка правильности минуты рождения.", 0) == 0;
        EXPECT_EQ(opened, latitude < 63) << latitude;
    }
}

}  // namespace
