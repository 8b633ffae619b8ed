// A minus typed before the degrees of a place is the user's sign for the whole
// coordinate, on 0 degrees too: «-0» and «7» is 0°07′ west (or south), as «0»
// and «-7» is, and not the 0°07′ east that the degrees read as a number give.
// Each tab's pair of boxes is typed as a user types it, on a desk with every
// handler bound, and each calculation that reads the pair is run: the chart
// handed to the viewer, the year forecast and the forecast by days (the place
// they compute with, the zone of its zone area, the place the year forecast
// prints), and the person «Сохранить» stores, loaded back to the same chart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "core/typed_birth.h"
#include "support/desk.h"
#include "support/typed_birth.h"

namespace {

// A pair typed into a degrees box and its minutes box, the place they stand
// for in signed arc minutes, and the degrees and minutes the year forecast
// prints for it (the minutes carry the sign beside 0 degrees).
struct Pair {
    const char *degrees, *minutes;
    double arc_minutes;
    double printed_degrees;
    const char* printed_minutes;
};
const Pair kPairs[] = {
    {"-0", "7", -7, 0, "-7"},
    {"0", "-7", -7, 0, "-7"},
    {"-0", "-7", -7, 0, "-7"},
    {"-00", "7", -7, 0, "-7"},
    {"-1", "7", -67, -1, "7"},
    {"0", "7", 7, 0, "7"},
};

// The coordinate the pair is typed for. The chart's birth place: London
// (51°30′ and the pair) or Quito (the pair and -78°30′). The forecasts' place
// lies where the pair's side of 0 decides the zone area: Mali west of 0°
// and Algeria east of it at 21°50′ north; Central Kalimantan south of the
// equator and East Kalimantan north of it at 115°15′ east.
struct Coordinate {
    const char* name;
    bool latitude;
    const char *other_degrees, *other_minutes;                    // of the birth place
    const char *forecast_other_degrees, *forecast_other_minutes;  // of the forecast place
    const char *zone_negative, *zone_positive;                    // the forecast place's zone
    int handover_line;                                            // of d22.txt, from 0
};
const Coordinate kLongitude{"долгота", false, "51", "30", "21", "50", "0", "1", 27};
const Coordinate kLatitude{"широта", true, "-78", "30", "115", "15", "7", "8", 28};

double expected_angle(const Pair& p) { return p.arc_minutes / 60; }

// The four boxes of a place, the pair on its coordinate: latitude degrees and
// minutes, longitude degrees and minutes.
std::vector<std::string> place_texts(const Coordinate& c, const Pair& p, const char* other_degrees,
                                     const char* other_minutes) {
    if (c.latitude) return {p.degrees, p.minutes, other_degrees, other_minutes};
    return {other_degrees, other_minutes, p.degrees, p.minutes};
}

// Types the place into the four boxes in their order on the form.
void type_place(const std::vector<TextBox*>& boxes, const std::vector<std::string>& texts) {
    for (std::size_t k = 0; k < 4; ++k) boxes[k]->type(texts[k]);
}

double handover_value(Desk& d, int line) {
    const std::vector<std::string> lines = d.folder.decoded_lines("d22.txt");
    return line < static_cast<int>(lines.size()) ? num::lenient(lines[static_cast<std::size_t>(line)]) : NAN;
}

// The line of the year forecast's place in 14.sol.
std::string printed_place(Desk& d) {
    for (const std::string& line : d.folder.decoded_lines("14.sol"))
        if (line.find("Широта в Соляре") != std::string::npos) return line;
    return {};
}

TEST(PlaceMinus, EveryTabReadsTheMinusBeforeTheDegreesAsTheSignOfThePlace) {
    const std::filesystem::path cities = DATA_DIR "/NewDB.sqlite";
    for (const Coordinate& c : {kLongitude, kLatitude})
        for (const Pair& p : kPairs) {
            SCOPED_TRACE(std::string(c.name) + " «" + p.degrees + "» «" + p.minutes + "»");
            TempFolder no_people;
            Desk d(no_people.path(), cities);
            Formmain& f = d.f();
            const double angle = expected_angle(p);

            // The chart: the birth place typed on «Личный».
            BirthData birth{"Минус", "1985", "5", "15", "14", "30", c.latitude ? "-5" : "0", "", "", "", ""};
            const std::vector<std::string> birth_place = place_texts(c, p, c.other_degrees, c.other_minutes);
            birth.latitude_degrees = birth_place[0];
            birth.latitude_minutes = birth_place[1];
            birth.longitude_degrees = birth_place[2];
            birth.longitude_minutes = birth_place[3];
            d.tab("Личный");
            type_birth(d.s, birth);
            f.Command30.click();
            ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
            EXPECT_NEAR(handover_value(d, c.handover_line), angle, 1e-12) << "the chart handed to the viewer";
            // The copy on «Совместимость» reads back as the same place.
            const double copied = c.latitude ? num::typed_angle(f.Text15.text, f.Text14.text)
                                             : num::typed_angle(f.Text13.text, f.Text12.text);
            EXPECT_NEAR(copied, angle, 1e-12) << "«Совместимость» shows " << f.Text15.text << " " << f.Text14.text
                                              << " / " << f.Text13.text << " " << f.Text12.text;
            const std::string chart = d.folder.bytes("d22.txt");
            // The minus typed away (or added) where that moves the place: the
            // chart is of another birth than the boxes state.
            TextBox& degrees_box = c.latitude ? f.l_10 : f.l_12;
            const std::string other_sign = p.degrees[0] == '-' ? p.degrees + 1 : std::string("-") + p.degrees;
            if (num::typed_angle(other_sign, p.minutes) != angle) {
                degrees_box.type(other_sign);
                EXPECT_NE(natal_chart_birth_refusal(d.s).find("изменено место рождения"), std::string::npos)
                    << "«" << other_sign << "» «" << p.minutes << "»";
                degrees_box.type(p.degrees);
                EXPECT_EQ(natal_chart_birth_refusal(d.s), "");
            }
            f.Command12.click();  // «Сохранить»

            // The forecasts of another birth, the pair typed on their tabs.
            type_birth(d.s, kMoscowKnown);
            f.Command30.click();
            ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
            const std::vector<std::string> forecast_place =
                place_texts(c, p, c.forecast_other_degrees, c.forecast_other_minutes);
            const std::string zone = angle < 0 ? c.zone_negative : c.zone_positive;

            d.tab("Годовой");
            type_place({&f.Text26, &f.Text27, &f.Text28, &f.Text29}, forecast_place);
            f.Solaryear.type("2026");
            f.Compute.click();
            ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
            const Var& year_place = c.latitude ? d.s.mainwin.forecast_latitude : d.s.mainwin.forecast_longitude;
            EXPECT_NEAR(year_place.num(), angle, 1e-12) << "the year forecast's place";
            EXPECT_EQ(f.Text30.text, zone) << "the year forecast's zone";
            const std::string shown = num::report_item(p.printed_degrees) + (c.latitude ? "" : " ") + p.printed_minutes;
            const std::string printed = printed_place(d);
            EXPECT_NE(printed.find((c.latitude ? "Широта в Соляре " : "Долгота в Соляре ") + shown + "мин."),
                      std::string::npos)
                << printed;

            d.tab("Прогноз по дням");
            f.TEXT68.type("2026");
            f.Text62.type("5");
            f.Text66.type("15");
            type_place({&f.Text80, &f.Text79, &f.Text78, &f.Text77}, forecast_place);
            d.platform.input_answers.push_back("1");
            f.Command77.click();
            ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
            const Var& day_place = c.latitude ? d.s.mainwin.forecast_latitude : d.s.mainwin.forecast_longitude;
            EXPECT_NEAR(day_place.num(), angle, 1e-12) << "the forecast by days' place";
            EXPECT_EQ(f.Text69.text, zone) << "the forecast by days' zone";

            // The person stored, loaded back: the boxes state the same place.
            d.tab("Личный");
            f.Command13.click();  // «База»
            ASSERT_TRUE(click_entry(f.goro, "Минус", [&] { f.goro.on_click(); }));
            f.Command30.click();
            ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
            EXPECT_EQ(d.folder.bytes("d22.txt"), chart) << "the person loaded: " << f.l_10.text << " " << f.l_11.text
                                                        << " / " << f.l_12.text << " " << f.l_13.text;

            // A forecast by days with its place left empty: its boxes show
            // the birth place, with its side, and the forecast takes it.
            d.tab("Прогноз по дням");
            for (TextBox* box : {&f.Text80, &f.Text79, &f.Text78, &f.Text77}) box->type("");
            d.platform.input_answers.push_back("1");
            f.Command77.click();
            ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
            EXPECT_NEAR(day_place.num(), angle, 1e-12)
                << "the birth place in the day tab: " << f.Text80.text << " " << f.Text79.text << " / " << f.Text78.text
                << " " << f.Text77.text;
        }
}

}  // namespace
