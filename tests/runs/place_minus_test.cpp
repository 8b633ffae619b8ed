// A minus typed before the degrees of a place is the user's sign for the whole
// coordinate, on 0 degrees too: «-0» and «7» is 0°07′ west (or south), as «0»
// and «-7» is, and not the 0°07′ east that the degrees read as a number give.
// Each tab's pair of boxes is typed as a user types it, on a desk with every
// handler bound, and each calculation that reads the pair is run: the chart
// handed to the viewer, the year forecast and the forecast by days (the place
// they compute with, the zone of its zone area, the place the year forecast
// prints), and the person «Сохранить» stores, loaded back to the same chart.
// A minus typed before a zone's 0 hours is the sign of the whole zone too:
// «-0» and «30» is the zone -0:30, as «0» and «-30» is. The people base keeps
// such a pair as the city table keeps a city between 0 and -1 degree, 0 and
// a negative part, which loads back as the same place, also as the partner's,
// and the life event's zone box reads the birth's zone the same way. A minus
// on the minutes beside positive degrees or hours (below, «1» and «-7») is
// refused wherever the pair is read or stored, the boxes named by what they
// hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/data_files.h"
#include "common/numbers.h"
#include "core/typed_birth.h"
#include "store/sqlite_db.h"
#include "support/desk.h"
#include "support/typed_birth.h"

namespace {

// A pair typed into a degrees box and its minutes box, the place they stand
// for in signed arc minutes, the degrees and minutes the year forecast prints
// for it (the minutes carry the sign beside 0 degrees), and the columns the
// people base keeps for it.
struct Pair {
    const char *degrees, *minutes;
    double arc_minutes;
    double printed_degrees;
    const char* printed_minutes;
    const char *stored_degrees, *stored_minutes;
};
const Pair kPairs[] = {
    {"-0", "7", -7, 0, "-7", "0", "-7"},
    {"0", "-7", -7, 0, "-7", "0", "-7"},
    {"-0", "-7", -7, 0, "-7", "0", "-7"},
    {"-00", "7", -7, 0, "-7", "0", "-7"},
    {"-1", "7", -67, -1, "7", "-1", "7"},
    {"0", "7", 7, 0, "7", "0", "7"},
};

// The columns of the stored person of that name.
std::vector<std::string> stored_columns(Desk& d, const std::string& name, const std::vector<std::string>& columns) {
    SqliteDb db(d.folder.path() / kPeopleDatabaseName);
    std::string select;
    for (const std::string& c : columns) select += (select.empty() ? "" : ", ") + std::string("\"") + c + "\"";
    auto st = db.prepare("SELECT " + select + " FROM goroda WHERE k = ?1");
    st->bind(1, name);
    std::vector<std::string> out;
    if (!st->step()) return out;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) out.push_back(st->is_null(c) ? "<null>" : st->text(c));
    return out;
}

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
            const double copied = c.latitude ? num::typed_pair(f.Text15.text, f.Text14.text).value()
                                             : num::typed_pair(f.Text13.text, f.Text12.text).value();
            EXPECT_NEAR(copied, angle, 1e-12) << "«Совместимость» shows " << f.Text15.text << " " << f.Text14.text
                                              << " / " << f.Text13.text << " " << f.Text12.text;
            const std::string chart = d.folder.bytes("d22.txt");
            // Each pair typed over it: the same place typed another way is the
            // birth of the chart, which a forecast takes; any other place is
            // another birth.
            TextBox& degrees_box = c.latitude ? f.l_10 : f.l_12;
            TextBox& minutes_box = c.latitude ? f.l_11 : f.l_13;
            for (const Pair& q : kPairs) {
                degrees_box.type(q.degrees);
                minutes_box.type(q.minutes);
                EXPECT_EQ(natal_chart_birth_refusal(d.s).find("изменено место рождения") != std::string::npos,
                          q.arc_minutes != p.arc_minutes)
                    << "«" << q.degrees << "» «" << q.minutes << "» over the chart's place";
            }
            degrees_box.type(p.degrees);
            minutes_box.type(p.minutes);
            EXPECT_EQ(natal_chart_birth_refusal(d.s), "");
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

            // The person stored as the city table stores a place, loaded back:
            // the boxes state the same place, also the partner's.
            EXPECT_EQ(stored_columns(d, "Минус", c.latitude ? std::vector<std::string>{"sg", "sm"} : std::vector<std::string>{"dg", "dm"}),
                      (std::vector<std::string>{p.stored_degrees, p.stored_minutes}));
            d.tab("Личный");
            f.Command13.click();  // «База»
            ASSERT_TRUE(click_entry(f.goro, "Минус", [&] { f.goro.on_click(); }));
            f.Command30.click();
            ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
            EXPECT_EQ(d.folder.bytes("d22.txt"), chart) << "the person loaded: " << f.l_10.text << " " << f.l_11.text
                                                        << " / " << f.l_12.text << " " << f.l_13.text;
            d.tab("Совместимость");
            f.Command14.click();  // «Из Базы»
            ASSERT_TRUE(click_entry(f.List1, "Минус", [&] { f.List1.on_click(); }));
            const double partner = c.latitude ? num::typed_pair(f.Text1.text, f.Text7.text).value()
                                              : num::typed_pair(f.Text8.text, f.Text9.text).value();
            EXPECT_NEAR(partner, angle, 1e-12) << "the partner's place";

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

// A zone's hours and minutes typed into the boxes of «Личный», the zone they
// stand for in signed minutes, the hours as «Графика» shows them, and the
// columns the people base keeps.
struct ZonePair {
    const char *hours, *minutes;
    double minutes_east;
    const char* shown_hours;
    const char *stored_hours, *stored_minutes;
};
const ZonePair kZones[] = {
    {"-0", "30", -30, "-0", "0", "-30"},
    {"0", "-30", -30, "0", "0", "-30"},
    {"-0", "-30", -30, "-0", "0", "-30"},
    {"-00", "30", -30, "-0", "0", "-30"},
    {"0", "30", 30, "0", "0", "30"},
    {"-1", "30", -90, "-1", "-1", "30"},
};

// The line of the chart's zone in d22.txt, from 0.
constexpr int kZoneHandoverLine = 30;

TEST(PlaceMinus, AMinusBeforeZeroZoneHoursIsTheSignOfTheZone) {
    const std::filesystem::path cities = DATA_DIR "/NewDB.sqlite";
    for (const ZonePair& z : kZones) {
        SCOPED_TRACE(std::string("«") + z.hours + "» «" + z.minutes + "»");
        TempFolder no_people;
        Desk d(no_people.path(), cities);
        Formmain& f = d.f();
        const double zone = z.minutes_east / 60;
        // Born at sea, far from any zone area: the chart and the forecasts
        // keep the zone typed.
        BirthData birth{"Пояс", "1985", "5", "15", "14", "30", num::display(zone), "-20", "0", "-20", "0"};
        d.tab("Личный");
        type_birth(d.s, birth);
        f.Text6.type("0");
        f.Command30.click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        const std::string decimal_chart = d.folder.bytes("d22.txt");

        // The same zone in hours and minutes.
        f.l_8.type(z.hours);
        f.Text6.type(z.minutes);
        f.Command30.click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        EXPECT_NEAR(handover_value(d, kZoneHandoverLine), zone, 1e-12) << "the chart handed to the viewer";
        EXPECT_EQ(d.folder.bytes("d22.txt"), decimal_chart) << "the chart of the zone " << num::display(zone);
        EXPECT_EQ(f.Text11.text, num::display(zone)) << "«Совместимость»";
        EXPECT_EQ(f.Text50.text, z.shown_hours) << "«Графика»";
        EXPECT_EQ(f.Text70.text, z.hours) << "«Ректификация»";
        EXPECT_EQ(f.Text81.text, z.minutes) << "«Ректификация»";
        // Each zone typed over it: the same zone typed another way is the birth
        // of the chart; any other zone is another birth.
        for (const ZonePair& other : kZones) {
            f.l_8.type(other.hours);
            f.Text6.type(other.minutes);
            EXPECT_EQ(natal_chart_birth_refusal(d.s).find("изменена разница с Гринвичем") != std::string::npos,
                      other.minutes_east != z.minutes_east)
                << "«" << other.hours << "» «" << other.minutes << "» over the chart's zone";
        }
        f.l_8.type(z.hours);
        f.Text6.type(z.minutes);
        ASSERT_EQ(natal_chart_birth_refusal(d.s), "");
        // The life event's zone box, which reads the birth's, at an event's date.
        Form2& event = d.s.rectification.form2;
        d.tab("Ректификация");
        event.Text5.type("2000");
        event.Text6.type("6");
        event.Text7.type("15");
        EXPECT_EQ(event.l_8.text, num::display(zone)) << "the life event's zone";
        d.tab("Личный");
        f.Command12.click();  // «Сохранить»
        EXPECT_EQ(stored_columns(d, "Пояс", {"raznica", "razmin"}),
                  (std::vector<std::string>{z.stored_hours, z.stored_minutes}));

        // The forecasts start from the zone of the birth.
        d.tab("Годовой");
        EXPECT_EQ(f.Text30.text, num::display(zone)) << "the year forecast's zone from the birth";
        f.Solaryear.type("2026");
        f.Compute.click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        EXPECT_EQ(d.s.year_forecast_zone_offset, zone) << "the year forecast's zone";
        d.tab("Прогноз по дням");
        f.TEXT68.type("2026");
        f.Text62.type("5");
        f.Text66.type("15");
        d.platform.input_answers.push_back("1");
        f.Command77.click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        EXPECT_EQ(f.Text69.text, num::display(zone)) << "the forecast by days' zone";
        EXPECT_EQ(d.s.forecast_zone_offset, zone);

        // The person stored, loaded back: the same chart; loaded as the
        // partner, whose zone box has no minutes: the zone in hours.
        d.tab("Личный");
        f.Command13.click();  // «База»
        ASSERT_TRUE(click_entry(f.goro, "Пояс", [&] { f.goro.on_click(); }));
        EXPECT_EQ(f.l_8.text + " " + f.Text6.text, std::string(z.stored_hours) + " " + z.stored_minutes);
        f.Command30.click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        EXPECT_EQ(d.folder.bytes("d22.txt"), decimal_chart) << "the person loaded";
        d.tab("Совместимость");
        f.Command14.click();  // «Из Базы»
        ASSERT_TRUE(click_entry(f.List1, "Пояс", [&] { f.List1.on_click(); }));
        EXPECT_EQ(f.Text10.text, num::display(zone)) << "the partner's zone";
    }
}

}  // namespace

namespace {

// The part of a refusal before its last sentence, which says what was not done.
std::string without_last_sentence(const std::string& message, const std::string& last) {
    const std::size_t at = message.rfind(last);
    return at != std::string::npos && at + last.size() == message.size() ? message.substr(0, at) : "<" + message + ">";
}

constexpr const char* kNotComputed = " Расчет не выполнен.";
constexpr const char* kNotSaved = " Человек не сохранен в базе.";

// A minus on the minutes beside positive degrees or hours, on every tab that
// reads the pair, and at «Сохранить»: refused with one message naming both
// boxes, nothing computed or stored.
struct RefusedPair {
    const char* what;
    std::vector<TextBox Formmain::*> boxes;  // whole, part
    const char* tab;
    const char *whole_named, *part_named;
};

}  // namespace

TEST(PlaceMinus, APairNoReadingIsSureOfIsRefusedWhereverItIsReadOrStored) {
    const std::filesystem::path cities = DATA_DIR "/NewDB.sqlite";
    const RefusedPair pairs[] = {
        {"широта", {&Formmain::l_10, &Formmain::l_11}, "Личный", "«Широта, градусы» (вкладка «Личный»)", "«Широта, минуты» (вкладка «Личный»)"},
        {"долгота", {&Formmain::l_12, &Formmain::l_13}, "Личный", "«Долгота, градусы» (вкладка «Личный»)", "«Долгота, минуты» (вкладка «Личный»)"},
        {"пояс", {&Formmain::l_8, &Formmain::Text6}, "Личный", "«Разница с Гринвичем» (вкладка «Личный»)", "«Разница с Гринвичем, минуты» (вкладка «Личный»)"},
        {"широта, год", {&Formmain::Text26, &Formmain::Text27}, "Годовой", "«Широта, градусы» (вкладка «Годовой»)", "«Широта, минуты» (вкладка «Годовой»)"},
        {"долгота, год", {&Formmain::Text28, &Formmain::Text29}, "Годовой", "«Долгота, градусы» (вкладка «Годовой»)", "«Долгота, минуты» (вкладка «Годовой»)"},
        {"широта, дни", {&Formmain::Text80, &Formmain::Text79}, "Прогноз по дням", "«Широта, градусы» (вкладка «Прогноз по дням»)", "«Широта, минуты» (вкладка «Прогноз по дням»)"},
        {"долгота, дни", {&Formmain::Text78, &Formmain::Text77}, "Прогноз по дням", "«Долгота, градусы» (вкладка «Прогноз по дням»)", "«Долгота, минуты» (вкладка «Прогноз по дням»)"},
    };
    for (const RefusedPair& p : pairs) {
        SCOPED_TRACE(p.what);
        TempFolder no_people;
        Desk d(no_people.path(), cities);
        Formmain& f = d.f();
        const std::string tab = p.tab;
        d.tab("Личный");
        type_birth(d.s, kMoscowKnown);
        f.Command30.click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        d.tab(tab);
        if (tab == "Годовой") f.Solaryear.type("2026");
        if (tab == "Прогноз по дням") {
            f.TEXT68.type("2026");
            f.Text62.type("5");
            f.Text66.type("15");
        }
        (f.*p.boxes[0]).type("1");
        (f.*p.boxes[1]).type("-7");
        const std::string before = d.folder.bytes(tab == "Личный" ? "d22.txt" : "0text.doc");
        d.platform.input_answers.push_back("1");
        (tab == "Личный" ? f.Command30 : tab == "Годовой" ? f.Compute
                                                          : f.Command77)
            .click();
        ASSERT_EQ(d.platform.messages.size(), 1u);
        const std::string refusal = d.platform.messages[0];
        const std::string expected_start = std::string("В поле ") + p.part_named + " стоит «-7», а в поле " +
                                           p.whole_named + " — «1», без минуса. ";
        EXPECT_EQ(refusal.substr(0, expected_start.size()), expected_start) << refusal;
        EXPECT_NE(without_last_sentence(refusal, kNotComputed)[0], '<') << refusal;
        EXPECT_EQ(d.folder.bytes(tab == "Личный" ? "d22.txt" : "0text.doc"), before) << "nothing computed";
        if (tab != "Личный") continue;

        // «Сохранить» refuses the pair with the same words and stores nothing.
        d.platform.messages.clear();
        f.Command12.click();
        ASSERT_EQ(d.platform.messages.size(), 1u);
        EXPECT_EQ(without_last_sentence(d.platform.messages[0], kNotSaved),
                  without_last_sentence(refusal, kNotComputed));
        EXPECT_EQ(stored_columns(d, kMoscowKnown.name, {"k"}), std::vector<std::string>{});
        f.Command13.click();  // «База»
        EXPECT_EQ(f.goro.items, std::vector<std::string>{});
    }
}

// London as the city table holds it, 0 degrees and -8 minutes of longitude:
// picked for the birth, its minutes show on the forecasts' tabs; degrees
// typed over them make a pair the forecasts refuse, and the message names the
// minutes box by what it holds, which the user did not type.
TEST(PlaceMinus, APickedCitysOwnMinutesAreNamedByWhatTheBoxHolds) {
    const std::filesystem::path cities = DATA_DIR "/NewDB.sqlite";
    const struct {
        const char* tab;
        TextBox Formmain::*degrees;
        TextBox Formmain::*minutes;
        CommandButton Formmain::*compute;
    } tabs[] = {{"Годовой", &Formmain::Text28, &Formmain::Text29, &Formmain::Compute},
                {"Прогноз по дням", &Formmain::Text78, &Formmain::Text77, &Formmain::Command77}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        TempFolder no_people;
        Desk d(no_people.path(), cities);
        Formmain& f = d.f();
        d.tab("Личный");
        type_birth(d.s, kMoscowKnown);
        ASSERT_TRUE(d.pick(f.Command4, "Великобритания", "Лондон"));
        ASSERT_EQ(f.l_12.text + " " + f.l_13.text, "0 -8");
        f.Command30.click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        d.tab(t.tab);
        f.Solaryear.type("2026");
        f.TEXT68.type("2026");
        f.Text62.type("5");
        f.Text66.type("15");
        d.platform.input_answers.push_back("1");
        d.platform.messages.clear();
        (f.*t.compute).click();
        ASSERT_EQ(d.platform.messages, std::vector<std::string>{});
        EXPECT_EQ((f.*t.degrees).text + " " + (f.*t.minutes).text, "0 -8");
        (f.*t.degrees).type("2");
        d.platform.input_answers.push_back("1");
        (f.*t.compute).click();
        ASSERT_EQ(d.platform.messages.size(), 1u);
        const std::string& m = d.platform.messages[0];
        EXPECT_NE(m.find(std::string("В поле «Долгота, минуты» (вкладка «") + t.tab + "») стоит «-8», а в поле "),
                  std::string::npos)
            << m;
        EXPECT_EQ(m.find("введено"), std::string::npos) << m;
    }
}
