#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/entry_values.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "support/scripted_platform.h"

namespace {

struct DataEntry : ::testing::Test {
    DataEntry() { connect_form_handlers(s); }
    ScriptedPlatform platform;
    Session s{platform};
    Formmain& f = s.form;
};

// ---- What the boxes show -----------------------------------------------------------

TEST_F(DataEntry, ZoneMinutesBoxRefillsZeroWhenCleared) {
    f.Text6.set_text("30");
    f.Text6.set_text("");
    EXPECT_EQ(f.Text6.text, "0");
    f.Text6.set_text("x");  // non-numeric text stays as typed
    EXPECT_EQ(f.Text6.text, "x");
}

TEST_F(DataEntry, ForecastYearIsCopiedIntoSolarReturnYear) {
    f.Solaryear.set_text("2027");
    EXPECT_EQ(f.so.text, "2027");
    f.so.set_text("2030");  // the solar year may be changed on its own
    EXPECT_EQ(f.Solaryear.text, "2027");
    f.Solaryear.set_text("");
    EXPECT_EQ(f.so.text, "");
}

// South and west degrees give the minutes box beside them their sign; the
// degree boxes of "Прогноз по дням" do so for the longitude of "Годовой", and
// its latitude minutes fill its empty longitude minutes from "Годовой". A lone
// minus sign, typed as the first character of a negative value, is no south.
TEST_F(DataEntry, DegreesGiveTheMinutesBesideThemTheirSign) {
    f.Text27.type("30");
    f.Text26.type("-33");
    EXPECT_EQ(f.Text27.text, "-30");
    f.Text29.type("15");
    f.Text28.type("-70");
    EXPECT_EQ(f.Text29.text, "-15");

    f.Text29.type("15");
    f.Text78.type("1");
    EXPECT_EQ(f.Text29.text, "-15");
    f.Text79.type("12");
    EXPECT_EQ(f.Text77.text, "-15");
    f.Text77.type("25");
    f.Text79.type("13");
    EXPECT_EQ(f.Text77.text, "25") << "a box with minutes keeps them";

    f.Text27.type("30");
    f.Text26.type("-");
    EXPECT_EQ(f.Text27.text, "30");
    // The minus before 0 degrees is the place's sign too.
    f.Text26.type("-0");
    EXPECT_EQ(f.Text27.text, "-30");
    f.Text29.type("7");
    f.Text28.type("-00");
    EXPECT_EQ(f.Text29.text, "-7");
}

// ---- What a calculation works out from the boxes -------------------------------------

// The year forecast's place is what its boxes show, whatever order they were
// typed in: the minutes take the sign typed before the degrees, also before 0.
TEST_F(DataEntry, YearPlaceFollowsTheBoxesInEveryOrder) {
    struct Typing {
        const char* degrees;
        const char* minutes;
        double place;
    };
    const Typing places[] = {{"-33", "30", -33.5}, {"33", "30", 33.5}, {"-33", "-30", -33.5}, {"0", "-30", -0.5}, {"-0", "30", -0.5}, {"-00", "30", -0.5}};
    for (const Typing& t : places)
        for (bool minutes_first : {true, false}) {
            Session fresh{platform};
            connect_form_handlers(fresh);
            Formmain& g = fresh.form;
            for (TextBox* box : minutes_first ? std::vector<TextBox*>{&g.Text27, &g.Text26, &g.Text29, &g.Text28}
                                              : std::vector<TextBox*>{&g.Text26, &g.Text27, &g.Text28, &g.Text29})
                box->type(box == &g.Text26 || box == &g.Text28 ? t.degrees : t.minutes);
            derive_entry_values(fresh);
            const std::string order = std::string(minutes_first ? "minutes first: " : "degrees first: ") +
                                      t.degrees + "° " + t.minutes + "′";
            EXPECT_DOUBLE_EQ(fresh.mainwin.forecast_latitude.num(), t.place) << order;
            EXPECT_DOUBLE_EQ(fresh.mainwin.forecast_longitude.num(), t.place) << order;
            EXPECT_EQ(fresh.chart_state[kForecastLatitudeDegrees].num(), std::stod(t.degrees)) << order;
            EXPECT_DOUBLE_EQ(fresh.chart_state[kForecastLatitudeMinutes].num(), t.place - std::stod(t.degrees))
                << order;
        }
}

// The person's sex is the option chosen; the working date the year forecast
// starts from is the birth moment «Графика» shows.
TEST_F(DataEntry, SexAndWorkingDateFollowTheirControls) {
    f.select_option(f.l_o_1);
    derive_entry_values(s);
    EXPECT_EQ(s.person_sex, kMale);
    f.select_option(f.l_o_2);
    derive_entry_values(s);
    EXPECT_EQ(s.person_sex, kFemale);

    const std::pair<TextBox*, double TimeState::*> boxes[] = {
        {&f.Text45, &TimeState::work_year}, {&f.Text44, &TimeState::work_month}, {&f.Text43, &TimeState::work_day}, {&f.Text42, &TimeState::work_hour}, {&f.Text41, &TimeState::work_minute}};
    double v = 11;
    for (const auto& [box, field] : boxes) box->set_text(std::to_string(static_cast<int>(v++)));
    s.work_year = s.work_month = s.work_day = s.work_hour = s.work_minute = -1;  // what a command left
    derive_entry_values(s);
    v = 11;
    for (const auto& [box, field] : boxes) EXPECT_EQ(s.*field, v++) << box->name;
}

// ---- "Ок" on "Совместимость" ----------------------------------------------------

// The second person's boxes are checked and stay as typed; nothing of them
// reaches the calculation state: the run record, the working date and time,
// the universal time, the forecasts' month and the solar return's search day
// stay as they were.
TEST_F(DataEntry, SecondPersonIsCheckedAndStoredNowhere) {
    s.zone_offset_standard = 3;
    s.work_year = 1961;
    s.work_month = 4;
    s.work_day = 12;
    s.chart_ut_hours = 6.12;
    s.today_month = 12;
    s.solar_search_day = 12;
    s.mainwin.year_box_text = "2026";
    s.chart_state[kLastCityId] = 7200;
    const TimeState before = s;
    const ChartStateRecord record_before = s.chart_state;
    f.Text74.set_text("Анна");
    f.v2.set_text("1985");
    f.v3.set_text("7");
    f.v4.set_text("21");
    f.v5.set_text("14");
    f.v6.set_text("30");
    f.Text10.set_text("");
    f.Command2.click();

    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_EQ(f.Text10.text, "0");
    EXPECT_EQ(s.person_name, "");
    EXPECT_TRUE(s.chart_state == record_before);
    const TimeState& after = s;
    using Field = double TimeState::*;
    for (Field field : {Field{&TimeState::work_year}, Field{&TimeState::work_month}, Field{&TimeState::work_day},
                        Field{&TimeState::chart_ut_hours}, Field{&TimeState::today_month},
                        Field{&TimeState::solar_search_day}, Field{&TimeState::zone_offset_standard}})
        EXPECT_EQ(after.*field, before.*field);
    EXPECT_EQ(s.mainwin.year_box_text, Var("2026"));
}
TEST_F(DataEntry, SecondPersonWithoutTimeIsAccepted) {
    f.v2.set_text("1990");
    f.v3.set_text("3");
    f.v4.set_text("8");
    f.Text10.set_text("4");
    f.Command2.click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_EQ(f.Text10.text, "4");
}

TEST_F(DataEntry, SecondPersonOutsideTheRangesIsRefused) {
    f.v2.set_text("1990");
    f.v3.set_text("2");
    f.v4.set_text("8");
    f.Text10.set_text("");
    struct Case {
        TextBox* box;
        const char* text;
        const char* named;
    } cases[] = {{&f.v4, "30", "Даты 30.02.1990 нет в календаре"},
                 {&f.v3, "13", "«Месяц» (вкладка «Совместимость»)"},
                 {&f.v2, "", "«Год» (вкладка «Совместимость»)"},
                 {&f.v5, "24", "«Час» (вкладка «Совместимость»)"},
                 {&f.Text10, "abc", "«Разница с Гринвичем» (вкладка «Совместимость»)"}};
    for (const Case& c : cases) {
        const std::string kept = c.box->text;
        c.box->set_text(c.text);
        platform.messages.clear();
        f.Command2.click();
        ASSERT_EQ(platform.messages.size(), 1u) << c.text;
        EXPECT_NE(platform.messages[0].find(c.named), std::string::npos) << platform.messages[0];
        EXPECT_NE(f.Text10.text, "0") << "the zone box is filled only once the boxes are accepted";
        c.box->set_text(kept);
    }
    // A day the Gregorian reform left out.
    f.v2.set_text("1582");
    f.v3.set_text("10");
    f.v4.set_text("10");
    platform.messages.clear();
    f.Command2.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].rfind("Даты 10.10.1582 нет в календаре: дней с 5 по 14 октября 1582 года не было", 0),
              0u)
        << platform.messages[0];
    EXPECT_EQ(f.Text10.text, "");
}

// ---- "O.K." on "Графика" -------------------------------------------------------

TEST_F(DataEntry, OkOnGraphicsStartsTheViewerEvenBeforeAnyCalculation) {
    f.Command1.click();
    EXPECT_EQ(platform.viewer_start_count, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DataEntry, ViewerThatCannotStartIsReported) {
    platform.viewer_starts = false;
    f.Command1.click();
    EXPECT_EQ(platform.viewer_start_count, 1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("Quillmer"), std::string::npos);
}

}  // namespace
