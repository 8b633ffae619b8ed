// The life-event buttons and the event-date form: which event a button chooses,
// what "Завести&" stores, what it refuses, and the event charts of the codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "rectification/event_form.h"
#include "support/typed_birth.h"

namespace {

class EventFormTest : public TypedBirthFixture {
protected:
    EventFormTest() {
        connect_event_form(s, [this] { ++cities_shown; });
    }

    Form2& form() { return s.rectification.form2; }

    // Types the date into the form's boxes and presses "Завести&".
    void enter(const std::string& year, const std::string& month, const std::string& day) {
        form().Text5.set_text(year);
        form().Text6.set_text(month);
        form().Text7.set_text(day);
        form().cmd9.click();
    }

    const std::array<double, 21>& record(int code) { return s.rectification.event_directed_positions[code]; }
    const std::array<double, 21>& chart(int code) { return s.rectification.event_charts[code]; }

    int cities_shown = 0;
};

struct ButtonCase {
    CommandButton Formmain::*button;
    int code;
};

const ButtonCase kButtons[] = {
    // clang-format off
    {&Formmain::Cmd1, 1},        {&Formmain::cmd2, 2},        {&Formmain::Cmd3, 3},
    {&Formmain::Cmd4, 4},        {&Formmain::Cmd8, 8},        {&Formmain::Cmd9, 9},
    {&Formmain::Cmd10, 10},      {&Formmain::Cmd11, 11},      {&Formmain::Cmd15, 15},
    {&Formmain::Cmd16, 16},      {&Formmain::Command10, 17},  {&Formmain::Command11, 18},
    {&Formmain::Command15, 22},  {&Formmain::Command16, 23},  {&Formmain::Command17, 24},
    {&Formmain::Command112, 25}, {&Formmain::Command22, 29},  {&Formmain::Command23, 30},
    {&Formmain::Command7, 31},   {&Formmain::Command9, 32},
    // clang-format on
};

TEST_F(EventFormTest, EachButtonChoosesItsEventAndShowsTheTimeRowOnlyForMarriageAndExchange) {
    std::set<int> codes;
    for (const ButtonCase& b : kButtons) {
        SCOPED_TRACE(b.code);
        form().visible = false;
        (s.form.*b.button).click();
        EXPECT_EQ(form().event_code, b.code);
        EXPECT_TRUE(form().visible);
        const bool time_row = b.code == 1 || b.code == 25;
        for (const Control* c : {static_cast<const Control*>(&form().vs), static_cast<const Control*>(&form().l_7),
                                 static_cast<const Control*>(&form().l_8), static_cast<const Control*>(&form().Label10),
                                 static_cast<const Control*>(&form().Label11),
                                 static_cast<const Control*>(&form().Label12),
                                 static_cast<const Control*>(&form().Command4)})
            EXPECT_EQ(c->visible, time_row) << c->name;
        codes.insert(b.code);
    }
    EXPECT_EQ(codes.size(), 20u);
    for (int gap : {5, 6, 7, 12, 13, 14, 19, 20, 21, 26, 27, 28}) EXPECT_FALSE(codes.count(gap));

    // The hints follow the event: the exchange's, then the marriage's again.
    s.form.Command112.click();
    EXPECT_EQ(form().Label11.caption,
              "Если не помните час постановки печати в договоре обмена, оставьте эти окошки пустыми");
    EXPECT_EQ(form().Label12.caption,
              "Если Вы производили обмен в том же городе,где Вы и родились,кнопку Города не нажимайте");
    s.form.Cmd1.click();
    EXPECT_EQ(form().Label11.caption, "Если не помните час регистрации брака, оставьте эти окошки пустыми");
    form().Command4.click();
    EXPECT_EQ(cities_shown, 1);
}

TEST_F(EventFormTest, StoringAnEventKeepsDateAgeDirectedAndConversePositionsAndItsOwnChart) {
    personal_horoscope(kMoscowKnown);  // 15 May 1985, 14:30 at +3
    const PointArray natal = s.natal_positions;
    const double birth_year = s.work_year, birth_month = s.work_month, birth_day = s.work_day;
    s.form.Cmd1.click();
    enter("2000", "7", "1");

    ASSERT_TRUE(platform.messages.empty());
    EXPECT_FALSE(form().visible);
    EXPECT_EQ(form().caption, "Введите дату и жмите 'Далее'");
    const auto& r = record(1);
    EXPECT_EQ(r[10], 2000);
    EXPECT_EQ(r[11], 7);
    EXPECT_EQ(r[12], 1);
    const double age = (2000 + 7.0 / 12 + 1.0 / 365) - (1985 + 5.0 / 12 + 15.0 / 365);
    EXPECT_NEAR(s.rectification.event_age_years[1], age, 1e-12);
    for (int i = 1; i <= 9; ++i) {
        double d = natal[i] + age, k = natal[i] - age;
        if (d > 360) d -= 360;
        if (k < 0) k += 360;
        EXPECT_NEAR(r[i], d, 1e-9) << i;
        EXPECT_NEAR(s.rectification.event_converse_positions[1][i], k, 1e-9) << i;
    }
    // The Sun on 1 July 2000 stands near 9°40' Cancer; Pluto near 11° Sagittarius.
    EXPECT_NEAR(chart(1)[1], 99.7, 0.3);
    EXPECT_NEAR(chart(1)[10], 251.0, 1.5);
    // The natal chart and the working date are as the horoscope left them.
    EXPECT_EQ(s.natal_positions, natal);
    EXPECT_EQ(s.work_year, birth_year);
    EXPECT_EQ(s.work_month, birth_month);
    EXPECT_EQ(s.work_day, birth_day);
}

// After "Завести" the form, and the tab it closes onto, say which event it
// stored and on what date, as far as the date is known; a refused entry stores
// nothing and leaves the tab's line as it was.
TEST_F(EventFormTest, TheFormSaysWhichEventAndDateItStored) {
    EXPECT_FALSE(form().stored_label.visible);
    personal_horoscope(kMoscowKnown);
    const struct {
        CommandButton Formmain::*button;
        const char *year, *month, *day, *says;
    } cases[] = {
        {&Formmain::Cmd1, "1990", "3", "12", "Сохранено: 1-й брак, 12.03.1990."},
        {&Formmain::Cmd10, "1995", "11", "", "Сохранено: 3-й ребенок, 11.1995."},
        {&Formmain::Command10, "2001", "", "", "Сохранено: болезнь или несчастный случай № 3, 2001 год."},
        {&Formmain::Command112, "2003", "10", "5", "Сохранено: обмен квартиры, 05.10.2003."},
        {&Formmain::Command7, "2009", "7", "", "Сохранено: смерть матери, 07.2009."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        (s.form.*c.button).click();
        enter(c.year, c.month, c.day);
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(form().stored_label.caption, c.says);
        EXPECT_TRUE(form().stored_label.visible);
        EXPECT_EQ(s.form.event_stored.caption, c.says);
    }
    s.form.Cmd8.click();
    enter("1900", "1", "1");  // before the birth
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(form().stored_label.visible);
    EXPECT_EQ(s.form.event_stored.caption, "Сохранено: смерть матери, 07.2009.");
    // Every button's event has a name of its own.
    std::set<std::string> names;
    for (const ButtonCase& b : kButtons) names.insert(life_event_name(b.code));
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(names.count(""), 0u);
    EXPECT_EQ(life_event_name(5), "");
}

// A button opens the form for its event: its name on top, the date stored for
// it in the boxes, or empty boxes while none is stored. What is typed stays
// while the same event's button is pressed again.
TEST_F(EventFormTest, EachButtonShowsItsEventsNameAndStoredDate) {
    personal_horoscope(kMoscowKnown);
    s.form.Cmd8.click();
    EXPECT_EQ(form().event_label.caption, "1-й ребенок");
    enter("1995", "3", "12");
    s.form.Command7.click();
    enter("2009", "7", "");

    const struct {
        CommandButton Formmain::*button;
        const char *heading, *year, *month, *day, *stored;
    } cases[] = {
        {&Formmain::Cmd1, "1-й брак", "", "", "", ""},
        {&Formmain::Cmd8, "1-й ребенок", "1995", "3", "12", "Сохранено: 1-й ребенок, 12.03.1995."},
        {&Formmain::Cmd15, "Болезнь или несчастный случай № 1", "", "", "", ""},
        {&Formmain::Command7, "Смерть матери", "2009", "7", "", "Сохранено: смерть матери, 07.2009."},
        {&Formmain::Command112, "Обмен квартиры", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        (s.form.*c.button).click();
        EXPECT_EQ(form().event_label.caption, c.heading);
        EXPECT_EQ(form().Text5.text, c.year);
        EXPECT_EQ(form().Text6.text, c.month);
        EXPECT_EQ(form().Text7.text, c.day);
        EXPECT_EQ(form().stored_label.visible, *c.stored != '\0');
        if (*c.stored) {
            EXPECT_EQ(form().stored_label.caption, c.stored);
        }
        // The city picker reads the event's date from the boxes' values.
        EXPECT_EQ(form().event_year_entered.num(), std::atof(c.year));
    }
    form().Text5.set_text("2011");
    s.form.Command112.click();
    EXPECT_EQ(form().Text5.text, "2011");
}

TEST_F(EventFormTest, EachCodeKeepsItsOwnChartAndACodeWithoutADayHasNone) {
    personal_horoscope(kMoscowKnown);
    s.form.Cmd8.click();
    enter("1990", "1", "10");
    s.form.Command7.click();  // the mother's death: no converse record
    enter("2010", "6", "20");
    EXPECT_NEAR(chart(8)[1], 289.5, 0.5);  // about 20° Capricorn
    EXPECT_NEAR(chart(31)[1], 88.8, 0.5);  // about 29° Gemini
    EXPECT_EQ(s.rectification.event_converse_positions[31], (std::array<double, 21>{}));

    // The child entered again without a day: no chart any more, the other stays.
    s.form.Cmd8.click();
    enter("1991", "3", "");
    EXPECT_EQ(record(8)[12], 0);
    EXPECT_EQ(chart(8), (std::array<double, 21>{}));
    EXPECT_NEAR(chart(31)[1], 88.8, 0.5);
}

// The event is charted at the universal time of the birth chart, also where
// that time is 0 h, whatever a rectification before tried last; a chart of 0 h
// universal time is no chart without a time.
TEST_F(EventFormTest, TheEventIsChartedAtTheUniversalTimeOfTheBirth) {
    BirthData midnight = kMoscowKnown;  // 3:00 at +3: 0 h universal time
    midnight.hour = "3";
    midnight.minute = "0";
    personal_horoscope(midnight);
    ASSERT_EQ(s.rectification.natal_base.chart_ut_hours, 0);
    s.form.Cmd15.click();
    enter("2000", "7", "1");
    const auto at_midnight = chart(15);
    personal_horoscope(kMoscowKnown);  // universal time 11.5
    s.form.Cmd15.click();
    enter("2000", "7", "1");
    // The Moon 11.5 hours further on, half a degree an hour and more (charted
    // at noon, the first event would be half an hour away).
    EXPECT_GT(chart(15)[2] - at_midnight[2], 5.5);
    EXPECT_LT(chart(15)[2] - at_midnight[2], 8.5);
}

TEST_F(EventFormTest, AMissingMonthCountsAsNoneInTheAgeButChartsTheEventInJuly) {
    personal_horoscope(kMoscowKnown);
    s.form.Cmd15.click();
    enter("2000", "7", "1");
    const auto july = chart(15);
    s.form.Cmd16.click();
    enter("2000", "", "1");
    EXPECT_EQ(record(16)[11], 0);
    EXPECT_NEAR(s.rectification.event_age_years[16],
                (2000 + 1.0 / 365) - (1985 + 5.0 / 12 + 15.0 / 365), 1e-12);
    EXPECT_EQ(chart(16), july);
}

TEST_F(EventFormTest, AMarriageStoresTheDayTheBoxShows) {
    personal_horoscope(kMoscowKnown);
    s.form.Cmd8.click();
    form().Text7.set_text("12");  // typed while a child was chosen
    EXPECT_TRUE(form().event_day_entered.is_unset());
    s.form.cmd2.click();
    enter("2005", "3", "12");
    EXPECT_EQ(record(2)[12], 12);
    EXPECT_NE(chart(2), (std::array<double, 21>{}));
    // The day typed while a marriage is chosen is also the city picker's.
    form().Text7.set_text("13");
    EXPECT_EQ(form().event_day_entered, Var(13));
}

TEST_F(EventFormTest, ADateThatCannotBeAnEventsIsRefusedAndNothingIsStored) {
    personal_horoscope(kMoscowKnown);
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* message;
    } cases[] = {
        {"", "5", "3", "Введите год события числом, например 1995."},
        {"19x5", "5", "3", "Введите год события числом, например 1995."},
        {"2001", "13", "3", "Месяц события вводится числом от 1 до 12."},
        {"2001", "весна", "", "Месяц события вводится числом от 1 до 12."},
        {"2001", "2", "29",
         "В этом месяце нет такого числа. Если число события неизвестно, оставьте окошко пустым."},
        {"2001", "4", "31",
         "В этом месяце нет такого числа. Если число события неизвестно, оставьте окошко пустым."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "-" + c.month + "-" + c.day);
        platform.messages.clear();
        s.form.Command11.click();
        enter(c.year, c.month, c.day);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0], c.message);
        EXPECT_TRUE(form().visible);
        EXPECT_EQ(record(18), (std::array<double, 21>{}));
        EXPECT_EQ(s.rectification.event_age_years[18], 0);
    }
    // A leap year has its 29 February.
    platform.messages.clear();
    enter("2000", "2", "29");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(record(18)[12], 29);
}

TEST_F(EventFormTest, AnEntryBeforeAnyHoroscopeIsRefused) {
    s.form.Cmd1.click();
    enter("2000", "7", "1");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("Рассчитать"), std::string::npos);
    EXPECT_EQ(record(1), (std::array<double, 21>{}));
    EXPECT_TRUE(form().visible);
}

TEST_F(EventFormTest, AHoroscopeOfTheSameBirthKeepsTheAgesAndTheRecords) {
    personal_horoscope(kMoscowKnown);
    s.form.Command15.click();
    enter("2003", "9", "");
    const double age = s.rectification.event_age_years[22];
    ASSERT_NE(age, 0);
    personal_horoscope(kMoscowKnown);
    EXPECT_EQ(s.rectification.event_age_years[22], age);
    EXPECT_EQ(record(22)[10], 2003);
    EXPECT_EQ(record(22)[11], 9);
}

TEST_F(EventFormTest, TheBoxesKeepTheirValuesAndTheHourBoxShowsItsNumber) {
    s.form.Cmd1.click();
    form().vs.set_text("14ч");
    EXPECT_EQ(form().vs.text, "14");
    form().vs.set_text("");
    EXPECT_EQ(form().vs.text, "0");
    form().Text5.set_text("1999");
    form().Text6.set_text("4");
    EXPECT_EQ(form().event_year_entered, Var(1999));
    EXPECT_EQ(form().event_month, Var(4));
    // A code no button sets stores nothing and hides the form.
    form().event_code = 33;
    form().cmd9.click();
    EXPECT_FALSE(form().visible);
    EXPECT_EQ(form().Text5.text, "1999");
}

}  // namespace
