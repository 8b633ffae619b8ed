#include <gtest/gtest.h>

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

// ---- Zone, sex and the forecast year -------------------------------------------

TEST_F(DataEntry, ZoneBoxCopiesIntoAllThreeZonesAndFallsBackToThreeWhenCleared) {
    f.l_8.set_text("5");
    EXPECT_EQ(s.zone_offset_standard, 5);
    EXPECT_EQ(s.zone_offset_with_dst, 5);
    EXPECT_EQ(s.year_forecast_zone_offset, 5);

    f.l_8.set_text("-4,5");
    EXPECT_EQ(s.zone_offset_standard, -4.5);
    EXPECT_EQ(s.year_forecast_zone_offset, -4.5);

    f.l_8.set_text("");
    EXPECT_EQ(s.zone_offset_standard, 3);
    EXPECT_EQ(s.zone_offset_with_dst, 0);
    EXPECT_EQ(s.year_forecast_zone_offset, 0);
}

TEST_F(DataEntry, ZoneMinutesBoxRefillsZeroWhenCleared) {
    f.Text6.set_text("30");
    EXPECT_EQ(s.zone_minutes, 30);
    f.Text6.set_text("");
    EXPECT_EQ(f.Text6.text, "0");
    EXPECT_EQ(s.zone_minutes, 0);
    f.Text6.set_text("x");  // non-numeric text counts as 0 and stays as typed
    EXPECT_EQ(f.Text6.text, "x");
    EXPECT_EQ(s.zone_minutes, 0);
}

TEST_F(DataEntry, SexOptionsSetThePersonsSexAndExcludeEachOther) {
    f.select_option(f.l_o_1);
    EXPECT_EQ(s.person_sex, 1);
    EXPECT_TRUE(f.l_o_1.value);
    EXPECT_FALSE(f.l_o_2.value);
    f.select_option(f.l_o_2);
    EXPECT_EQ(s.person_sex, 2);
    EXPECT_FALSE(f.l_o_1.value);
}

TEST_F(DataEntry, ForecastYearIsCopiedIntoSolarReturnYear) {
    f.Solaryear.set_text("2027");
    EXPECT_EQ(f.so.text, "2027");
    f.so.set_text("2030");  // the solar year may be changed on its own
    EXPECT_EQ(f.Solaryear.text, "2027");
    f.Solaryear.set_text("");
    EXPECT_EQ(f.so.text, "");
}

TEST_F(DataEntry, YearForecastZoneIsStoredOnlyWhileEmpty) {
    f.Text30.set_text("4");
    EXPECT_EQ(s.year_forecast_zone_offset, 4);
    f.Text30.set_text("7");
    EXPECT_EQ(s.year_forecast_zone_offset, 4);

    // The personal horoscope empties it: the next change stores once more.
    s.year_forecast_zone_offset = 0;
    s.mainwin.year_forecast_zone_offset_empty = true;
    f.Text30.set_text("2");
    EXPECT_EQ(s.year_forecast_zone_offset, 2);
    f.Text30.set_text("6");
    EXPECT_EQ(s.year_forecast_zone_offset, 2);
}

TEST_F(DataEntry, NatalZoneBoxFillsTheYearForecastZoneSoTheYearBoxStoresNothing) {
    f.l_8.set_text("2");
    f.Text30.set_text("9");
    EXPECT_EQ(s.year_forecast_zone_offset, 2);
}

// ---- Tab "Графика" -----------------------------------------------------------------

TEST_F(DataEntry, GraphicsBoxesCopyTheBirthDataIntoTheRunVariables) {
    struct Case {
        TextBox* box;
        double* variable;
    };
    const Case cases[] = {
        {&f.Text45, &s.work_year},
        {&f.Text44, &s.work_month},
        {&f.Text43, &s.work_day},
        {&f.Text42, &s.work_hour},
        {&f.Text41, &s.work_minute},
        {&f.Text50, &s.zone_offset_standard},
        {&f.Text47, &s.mainwin.latitude_minutes_entered},
        {&f.Text49, &s.mainwin.longitude_minutes_entered},
    };
    double v = 11;
    for (const Case& c : cases) {
        c.box->set_text(std::to_string(static_cast<int>(v)));
        EXPECT_EQ(*c.variable, v) << c.box->name;
        c.box->set_text("");
        EXPECT_EQ(*c.variable, 0) << c.box->name;
        v += 3;
    }
}

TEST_F(DataEntry, GraphicsZoneBoxSetsOnlyTheStandardZone) {
    s.zone_offset_with_dst = 4;
    s.year_forecast_zone_offset = 4;
    f.Text50.set_text("2");
    EXPECT_EQ(s.zone_offset_standard, 2);
    EXPECT_EQ(s.zone_offset_with_dst, 4);
    EXPECT_EQ(s.year_forecast_zone_offset, 4);
}

TEST_F(DataEntry, GraphicsLatitudeAddsMinutesOnlyWhenItMatchesTheBirthLatitude) {
    s.mainwin.birth_latitude = 55;
    s.mainwin.latitude_minutes_entered = 45;
    f.Text46.set_text("55");
    EXPECT_DOUBLE_EQ(s.mainwin.birth_latitude, 55.75);

    // 55 no longer equals 55.75: nothing changes.
    f.Text46.set_text("");
    f.Text46.set_text("55");
    EXPECT_DOUBLE_EQ(s.mainwin.birth_latitude, 55.75);
    f.Text46.set_text("60");
    EXPECT_DOUBLE_EQ(s.mainwin.birth_latitude, 55.75);
}

// ---- Place of the year forecast ---------------------------------------------------

TEST_F(DataEntry, SouthDegreesTypedAfterMinutesTurnTheMinutesNegative) {
    f.Text27.set_text("30");
    f.Text26.set_text("-33");
    EXPECT_EQ(f.Text27.text, "-30");
    EXPECT_EQ(s.chart_state[kForecastLatitudeMinutes].num(), -30);
    EXPECT_EQ(s.chart_state[kForecastLatitudeDegrees].num(), -33);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_latitude.num(), -33.5);
}

TEST_F(DataEntry, MinutesTypedAfterSouthDegreesStayAsTyped) {
    f.Text26.set_text("-33");
    f.Text27.set_text("30");
    EXPECT_EQ(f.Text27.text, "30");
    EXPECT_EQ(s.chart_state[kForecastLatitudeMinutes].num(), 30);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_latitude.num(), -32.5);
}

TEST_F(DataEntry, NewLatitudeMinutesStayNegativeWhileTheLastWereNegative) {
    s.chart_state[kForecastLatitudeMinutes] = -15;
    f.Text26.set_text("40");
    f.Text27.set_text("30");
    EXPECT_EQ(f.Text27.text, "-30");
    EXPECT_EQ(s.chart_state[kForecastLatitudeMinutes].num(), -30);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_latitude.num(), 39.5);
}

TEST_F(DataEntry, LatitudeDegreesSetTheForecastLatitudeOnlyDuringTheSolarPass) {
    f.Text27.set_text("30");
    f.Text26.set_text("50");
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_latitude.num(), 0.5);  // from the minutes handler only
    s.chart_state[kForecastPass] = 1;
    f.Text26.set_text("51");
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_latitude.num(), 51.5);
    EXPECT_EQ(s.chart_state[kForecastLatitudeDegrees].num(), 51);
}

TEST_F(DataEntry, WestDegreesTurnTheLongitudeMinutesNegative) {
    s.chart_state[kForecastLongitudeMinutes] = 15;
    f.Text29.set_text("15");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 15);
    f.Text28.set_text("-70");
    EXPECT_EQ(f.Text29.text, "-15");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), -15);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_longitude.num(), -70.25);
}

TEST_F(DataEntry, LongitudeDegreesStoreOnlyWhileTheForecastLongitudeIsEmpty) {
    f.Text28.set_text("37");
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_longitude.num(), 37);
    EXPECT_EQ(s.chart_state[kForecastLongitudeDegrees].num(), 37);
    f.Text28.set_text("40");
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_longitude.num(), 37);
    EXPECT_EQ(s.chart_state[kForecastLongitudeDegrees].num(), 37);

    // After a personal horoscope the longitude holds 0, a number: nothing is stored.
    s.mainwin.forecast_longitude = 0;
    f.Text28.set_text("50");
    EXPECT_TRUE(s.mainwin.forecast_longitude.is_number());
    EXPECT_EQ(s.mainwin.forecast_longitude.num(), 0);
}

TEST_F(DataEntry, LongitudeMinutesAreTakenOnlyOnce) {
    f.Text28.set_text("37");
    f.Text29.set_text("30");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 30);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_longitude.num(), 37.5);
    f.Text29.set_text("45");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 30);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_longitude.num(), 37.5);
}

TEST_F(DataEntry, LoneMinusSignInADegreeBoxCountsAsZero) {
    f.Text27.set_text("30");
    f.Text26.set_text("-");
    EXPECT_EQ(f.Text27.text, "30");
    EXPECT_EQ(s.chart_state[kForecastLatitudeDegrees].num(), 0);
    f.Text29.set_text("15");
    f.Text28.set_text("-");
    EXPECT_EQ(f.Text29.text, "15");
}

// ---- Place of the forecast by days --------------------------------------------------

TEST_F(DataEntry, ForecastByDaysZone) {
    f.Text69.set_text("5");
    EXPECT_EQ(s.forecast_zone_offset, 5);
    EXPECT_EQ(s.zone_offset_standard, 0);
}

TEST_F(DataEntry, DaysLatitudeBoxWorksOnTheRunRecord) {
    s.chart_state[kForecastLatitudeDegrees] = -20;
    s.chart_state[kForecastLatitudeMinutes] = 30;
    s.mainwin.forecast_longitude = 44.5;
    f.Text80.set_text("99");  // its own text is not read
    EXPECT_EQ(s.chart_state[kForecastLatitudeMinutes].num(), -30);
    EXPECT_EQ(s.chart_state[kForecastLongitudeDegrees].num(), 44.5);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_latitude.num(), -20.5);

    // Not while the solar-return pass runs.
    s.chart_state[kForecastPass] = 1;
    s.mainwin.forecast_latitude = 7;
    f.Text80.set_text("98");
    EXPECT_EQ(s.mainwin.forecast_latitude.num(), 7);
}

TEST_F(DataEntry, DaysLatitudeMinutesCopyTheYearMinutesIntoAnEmptyLongitudeMinutesBox) {
    f.Text29.set_text("40");  // element 41 takes 40
    s.chart_state[kForecastLongitudeMinutes].clear();
    f.Text79.set_text("12");
    EXPECT_EQ(f.Text77.text, "40");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 40);

    // With the box filled, the minutes box only updates element 41.
    f.Text77.set_text("");
    f.Text77.set_text("25");
    s.chart_state[kForecastLongitudeMinutes] = 5;
    f.Text79.set_text("13");
    EXPECT_EQ(f.Text77.text, "25");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 25);
}

TEST_F(DataEntry, DaysLongitudeBoxesFollowTheYearBoxesAndTheTabInFront) {
    f.Text28.set_text("-70");
    f.Text29.set_text("15");
    s.chart_state[kForecastLongitudeMinutes] = 15;
    f.Text78.set_text("1");
    EXPECT_EQ(f.Text29.text, "-15");
    EXPECT_EQ(s.chart_state[kForecastLongitudeDegrees].num(), -70);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_longitude.num(), -70.25);

    f.Text77.set_text("20");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 20);
}

TEST_F(DataEntry, RectificationInFrontLeavesTheLongitudeElementsAlone) {
    ASSERT_TRUE(f.SSTab1.select("Ректификация"));
    f.Text28.set_text("50");
    f.Text29.set_text("30");
    s.chart_state[kForecastLongitudeDegrees] = 10;
    s.chart_state[kForecastLongitudeMinutes] = 6;
    f.Text78.set_text("1");
    EXPECT_EQ(s.chart_state[kForecastLongitudeDegrees].num(), 10);
    EXPECT_DOUBLE_EQ(s.mainwin.forecast_longitude.num(), 10.5);  // recomputed from element 39
    f.Text77.set_text("45");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 6);

    // The same changes with another tab in front do store.
    ASSERT_TRUE(f.SSTab1.select("Прогноз по дням"));
    f.Text78.set_text("2");
    EXPECT_EQ(s.chart_state[kForecastLongitudeDegrees].num(), 50);
    f.Text77.set_text("46");
    EXPECT_EQ(s.chart_state[kForecastLongitudeMinutes].num(), 46);
}

// ---- "Ок" on "Совместимость" ----------------------------------------------------

// The second person goes into its own slots only: the working date and time,
// the universal time, the forecasts' month and the solar return's search day,
// where the next calculation starts, stay as the personal horoscope left them.
TEST_F(DataEntry, SecondPersonIsStoredInItsOwnSlotsOnly) {
    s.zone_offset_standard = 3;
    s.work_year = 1961;
    s.work_month = 4;
    s.work_day = 12;
    s.chart_ut_hours = 6.12;
    s.today_month = 12;
    s.solar_search_day = 12;
    s.mainwin.year_box_text = "2026";
    const TimeState before = s;
    f.Text74.set_text("Анна");
    f.v2.set_text("1985");
    f.v3.set_text("7");
    f.v4.set_text("21");
    f.v5.set_text("14");
    f.v6.set_text("30");
    f.Text10.set_text("");
    f.Command2.click();

    EXPECT_EQ(s.second_person_name, "Анна");
    EXPECT_EQ(f.Text10.text, "0");
    EXPECT_EQ(s.chart_state[kSecondPersonYear].num(), 1985);
    EXPECT_EQ(s.chart_state[kSecondPersonMonth].num(), 7);
    EXPECT_EQ(s.chart_state[kSecondPersonDay].num(), 21);
    EXPECT_EQ(s.chart_state[kSecondPersonHour].num(), 14);
    EXPECT_EQ(s.chart_state[kSecondPersonMinute].num(), 30);
    const TimeState& after = s;
    using Field = double TimeState::*;
    for (Field field : {Field{&TimeState::work_year}, Field{&TimeState::work_month}, Field{&TimeState::work_day},
                        Field{&TimeState::chart_ut_hours}, Field{&TimeState::today_month},
                        Field{&TimeState::solar_search_day}, Field{&TimeState::zone_offset_standard}})
        EXPECT_EQ(after.*field, before.*field);
    EXPECT_EQ(s.mainwin.year_box_text, Var("2026"));
}

TEST_F(DataEntry, SecondPersonWithoutTimeIsStoredAtZeroHours) {
    f.v2.set_text("1990");
    f.v3.set_text("3");
    f.v4.set_text("8");
    f.Text10.set_text("4");
    f.Command2.click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_EQ(f.Text10.text, "4");
    EXPECT_TRUE(s.chart_state[kSecondPersonHour].is_number());
    EXPECT_EQ(s.chart_state[kSecondPersonHour].num(), 0);
    EXPECT_TRUE(s.chart_state[kSecondPersonMinute].is_number());
    EXPECT_EQ(s.chart_state[kSecondPersonMinute].num(), 0);
    EXPECT_EQ(s.second_person_name, "");
}

TEST_F(DataEntry, SecondPersonOutsideTheRangesIsNotStored) {
    f.v2.set_text("1990");
    f.v3.set_text("2");
    f.v4.set_text("8");
    s.chart_state[kSecondPersonYear] = 1985;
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
        EXPECT_EQ(s.chart_state[kSecondPersonYear].num(), 1985) << "nothing stored";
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
    EXPECT_EQ(s.chart_state[kSecondPersonYear].num(), 1985) << "nothing stored";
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

// ---- The tab in front changes no value by itself -----------------------------------

TEST_F(DataEntry, ChangingTheTabInFrontChangesNoValue) {
    f.Text28.set_text("37");
    const Var longitude = s.mainwin.forecast_longitude;
    for (const std::string& caption : f.SSTab1.captions) ASSERT_TRUE(f.SSTab1.select(caption));
    EXPECT_EQ(s.mainwin.forecast_longitude, longitude);
    EXPECT_EQ(s.chart_state[kForecastLongitudeDegrees].num(), 37);
    EXPECT_EQ(f.Text28.text, "37");
}

}  // namespace
