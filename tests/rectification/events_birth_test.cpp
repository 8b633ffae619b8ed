// Life events and a held rectification belong to the birth they were computed
// for: "Рассчитать" for the same birth keeps the events whole, "Ок" refuses
// events of another birth, and a held result is shown again only while the
// boxes state its birth.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/chart_state.h"
#include "mainwin/data_entry.h"
#include "runs/personal_horoscope.h"
#include "rectification/event_form.h"
#include "rectification/result_report.h"
#include "runs/rectification_run.h"
#include "core/typed_birth.h"
#include "support/city_database.h"
#include "support/desk.h"
#include "support/file_size_limit.h"
#include "support/golden_files.h"
#include "support/life_events.h"
#include "support/rectification_desk.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/typed_birth.h"

namespace {

const std::vector<TypedLifeEvent> kEvents = {
    {&Formmain::Cmd1, "2009", "7", "18"},
    {&Formmain::Cmd8, "2003", "9", "1"},
    {&Formmain::Cmd15, "2014", "11", "23"},
    {&Formmain::Command112, "2018", "10", "12"},
};

// A main window of its own, with the birth typed on "Личный".
struct Desk : RectificationDesk {
    void type(const BirthData& b) {
        s.form.SSTab1.select("Личный");
        type_birth(s, b);
    }

    void horoscope(const BirthData& b) {
        type(b);
        s.form.Command30.click();
    }

    void events() { enter_life_events(s, kEvents); }

    void ok() { rectify_in_window(s, "10", "00", "13", "30"); }
};

TEST(EventsBirth, AHoroscopeOfTheSameBirthKeepsTheEventsWhole) {
    Desk direct, again;
    direct.horoscope(kMoscowKnown);
    direct.events();
    direct.ok();
    ASSERT_TRUE(direct.platform.messages.empty()) << direct.platform.messages.front();

    again.horoscope(kMoscowKnown);
    again.events();
    const auto ages = again.s.rectification.event_age_years;
    again.horoscope(kMoscowKnown);
    EXPECT_EQ(again.s.rectification.event_age_years, ages);
    again.ok();
    ASSERT_TRUE(again.platform.messages.empty()) << again.platform.messages.front();

    EXPECT_EQ(again.s.form.Text42.text, direct.s.form.Text42.text);
    EXPECT_EQ(again.s.form.Text41.text, direct.s.form.Text41.text);
    const auto expected = direct.files();
    const auto got = again.files();
    ASSERT_EQ(got.size(), expected.size());
    for (const auto& [name, bytes] : expected) EXPECT_TRUE(got.at(name) == bytes) << name;
}

TEST(EventsBirth, OkRefusesEventsOfAnotherBirthAndChangesNothing) {
    Desk d;
    d.horoscope(kMoscowKnown);
    d.events();
    const auto events = d.s.rectification.event_directed_positions;
    const auto ages = d.s.rectification.event_age_years;
    d.horoscope(kSaoPaulo);
    ASSERT_TRUE(d.s.natal.chart_complete);
    const auto before = d.files();
    const std::string hour = d.s.form.Text42.text, minute = d.s.form.Text41.text;

    d.ok();
    ASSERT_EQ(d.platform.messages.size(), 1u);
    EXPECT_NE(d.platform.messages[0].find("События были введены для других данных рождения (Иван Петров, 15.05.1985)"),
              std::string::npos)
        << d.platform.messages[0];
    EXPECT_EQ(d.files(), before);
    EXPECT_EQ(d.s.form.Text42.text, hour);
    EXPECT_EQ(d.s.form.Text41.text, minute);
    EXPECT_FALSE(d.s.held_rectification);
    EXPECT_EQ(d.s.rectification.event_directed_positions, events);
    EXPECT_EQ(d.s.rectification.event_age_years, ages);

    // The boxes back at the events' birth: the last horoscope, whose planets'
    // states the scoring reads, is still the other one.
    d.platform.messages.clear();
    d.type(kMoscowKnown);
    d.ok();
    ASSERT_EQ(d.platform.messages.size(), 1u);
    EXPECT_NE(d.platform.messages[0].find("Последний личный гороскоп рассчитан для других данных рождения"),
              std::string::npos)
        << d.platform.messages[0];
    EXPECT_EQ(d.files(), before);
    // Its horoscope computed again, the events count.
    d.platform.messages.clear();
    d.horoscope(kMoscowKnown);
    d.ok();
    EXPECT_TRUE(d.platform.messages.empty()) << d.platform.messages.front();
    EXPECT_TRUE(d.s.held_rectification);
}

TEST(EventsBirth, AnEventOfAnotherBirthStartsTheEventsOfThatBirth) {
    Desk d;
    d.horoscope(kMoscowKnown);
    d.events();
    d.horoscope(kSaoPaulo);
    d.s.form.Cmd3.click();
    Form2& form = d.s.rectification.form2;
    form.Text5.set_text("2019");
    form.Text6.set_text("2");
    form.Text7.set_text("21");
    form.cmd9.click();
    const auto& r = d.s.rectification;
    for (int code : {1, 8, 15, 25}) {
        EXPECT_EQ(r.event_directed_positions[code][10], 0) << code;
        EXPECT_EQ(r.event_age_years[code], 0) << code;
        EXPECT_EQ(r.event_charts[code][1], 0) << code;
    }
    EXPECT_EQ(r.event_directed_positions[3][10], 2019);
    EXPECT_EQ(r.events_birth, typed_birth(d.s));
    EXPECT_TRUE(events_birth_refusal(d.s).empty());
}

TEST(EventsBirth, AHeldResultIsShownOnlyForItsBirth) {
    Desk d;
    d.horoscope(kMoscowKnown);
    d.events();
    d.ok();
    ASSERT_TRUE(d.s.held_rectification);
    const std::string held = d.s.form.Text75.text;

    // Unchanged boxes: the held result as it stands.
    const auto files = d.files();
    d.s.form.SSTab1.select("Личный");
    d.s.form.Command30.click();
    EXPECT_EQ(d.files(), files);
    EXPECT_EQ(d.s.form.Text75.text, held_result_note(d.s) + "\r\n" + held);
    EXPECT_TRUE(d.s.held_rectification);

    // Another birth typed: its own horoscope.
    d.horoscope(kSaoPaulo);
    EXPECT_TRUE(d.s.natal.chart_complete);
    EXPECT_FALSE(d.s.held_rectification);
    EXPECT_NE(d.s.form.Text75.text.find("Ana Souza Год  1992  Месяц  11  Число  3  Час  8  Минуты  15 "),
              std::string::npos);
    EXPECT_EQ(d.s.form.Text75.text.find("Отректифицированное время"), std::string::npos);
}

// A city of the city database's earliest rows stores its minutes as hundredths of a
// degree. Typed over, even with the text it shows, its minutes box counts as
// arc minutes, so the boxes state another birth place: «Рассчитать» computes it
// instead of showing the held result again.
TEST(EventsBirth, AHeldResultIsNotShownOnceAPickedCitysMinutesAreTyped) {
    TempFolder data;
    const auto cities = data.path() / "NewDB.sqlite";
    make_city_database(cities, {{1, "Россия"}}, {{1, 100, "Москва", 55, 45, 37, 37, 3, 6, "Europe/Moscow"}});
    ::Desk d(data.path(), cities);
    Formmain& f = d.f();
    f.SSTab1.select("Личный");
    type_birth(d.s, kMoscowKnown);
    ASSERT_TRUE(d.pick(f.Command4, "Россия", "Москва"));
    f.Command30.click();
    enter_life_events(d.s, kEvents);
    rectify_in_window(d.s, "10", "00", "13", "30");
    ASSERT_TRUE(d.platform.messages.empty()) << d.platform.messages.front();
    ASSERT_TRUE(d.s.held_rectification);
    ASSERT_NE(f.Text75.text.find("Отректифицированное время"), std::string::npos);

    f.SSTab1.select("Личный");
    f.l_11.type(f.l_11.text);
    f.Command30.click();
    EXPECT_FALSE(d.s.held_rectification);
    EXPECT_EQ(f.Text75.text.find("Отректифицированное время"), std::string::npos);
    EXPECT_NE(f.Text75.text.find("Иван Петров"), std::string::npos);
}

// Shown again, the held result is the report the rectification joined: a
// forecast by days since, which writes its days into the chapter files 0.doc
// to 9.doc, leaves it whole. Shown again, it writes no file: a full disk takes
// nothing from it.
TEST(EventsBirth, AHeldResultIsShownAsTheRectificationJoinedIt) {
    Desk d;
    d.horoscope(kMoscowKnown);
    d.events();
    d.ok();
    ASSERT_TRUE(d.s.held_rectification);
    const std::string held = d.s.form.Text75.text;
    const std::string report = d.files().at("0text.doc");
    d.s.form.SSTab1.select("Прогноз по дням");
    d.platform.input_answers.push_back(std::string("0"));
    d.s.form.Command77.click();
    ASSERT_TRUE(d.platform.messages.empty()) << d.platform.messages.front();
    const auto files = d.files();
    ASSERT_EQ(files.at("0text.doc"), report);
    d.platform.shown_files.clear();

    d.s.form.SSTab1.select("Личный");
    {
        const FileSizeLimit full_disk(1);
        d.s.form.Command30.click();
    }
    EXPECT_TRUE(d.platform.messages.empty()) << d.platform.messages.front();
    EXPECT_EQ(d.platform.shown_files, std::vector<std::string>{"0text.doc"});
    EXPECT_EQ(d.s.form.Text75.text, held_result_note(d.s) + "\r\n" + held);
    EXPECT_TRUE(d.files() == files);
    EXPECT_TRUE(d.s.held_rectification);
}

TEST(TypedBirthOfTheBoxes, EveryBoxOfTheBirthCountsAndItsNumberNotItsSpelling) {
    Desk d;
    d.horoscope(kMoscowKnown);
    const TypedBirth computed = typed_birth(d.s);
    Formmain& f = d.s.form;
    // Spellings of the same numbers.
    for (auto [box, text] : std::vector<std::pair<TextBox*, const char*>>{
             {&f.l_7, "30.0"}, {&f.l_5, "015"}, {&f.l_11, "45.0"}}) {
        const std::string kept = box->text;
        box->set_text(text);
        EXPECT_EQ(typed_birth(d.s), computed) << box->name;
        box->set_text(kept);
    }
    // Any other value is another birth.
    for (auto [box, text] : std::vector<std::pair<TextBox*, const char*>>{
             {&f.l_1, "Иван Петрова"}, {&f.l_3, "1986"}, {&f.l_4, "6"}, {&f.l_5, "16"}, {&f.l_6, "15"}, {&f.l_6, ""}, {&f.l_7, "31"}, {&f.l_8, "4"}, {&f.Text6, "30"}, {&f.l_10, "56"}, {&f.l_11, "46"}, {&f.l_12, "38"}, {&f.l_13, "38"}, {&f.Text3, "20"}}) {
        const std::string kept = box->text;
        box->set_text(text);
        EXPECT_NE(typed_birth(d.s), computed) << box->name << " " << text;
        box->set_text(kept);
    }
    f.select_option(f.l_o_2);
    EXPECT_NE(typed_birth(d.s), computed);
}

// A forecast of the last chart, refused while the boxes state another birth,
// names what has changed since: a city picked with the date unchanged is the
// place.
TEST(TypedBirthOfTheBoxes, AForecastRefusedForAnotherBirthNamesWhatChanged) {
    Desk d;
    d.horoscope(kMoscowKnown);
    Formmain& f = d.s.form;
    const struct {
        std::vector<std::pair<TextBox*, const char*>> typed;
        bool woman;
        const char* changed;
    } cases[] = {
        {{{&f.l_10, "56"}}, false, "изменено место рождения"},
        {{{&f.l_13, "38"}}, false, "изменено место рождения"},
        {{{&f.l_5, "16"}}, false, "изменена дата рождения"},
        {{{&f.l_6, ""}}, false, "изменено время рождения"},
        {{{&f.Text6, "30"}}, false, "изменена разница с Гринвичем"},
        {{{&f.l_1, "Пётр"}}, false, "изменено имя"},
        {{}, true, "изменён пол"},
        {{{&f.l_5, "16"}, {&f.l_10, "56"}}, false, "изменены дата рождения и место рождения"},
        {{{&f.l_1, "Пётр"}, {&f.l_6, "15"}, {&f.l_12, "30"}}, true, "изменены имя, пол, время рождения и место рождения"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changed);
        d.type(kMoscowKnown);
        f.Text6.type("0");
        for (auto [box, text] : c.typed) box->type(text);
        if (c.woman) f.select_option(f.l_o_2);
        EXPECT_EQ(natal_chart_birth_refusal(d.s),
                  std::string("Последний личный гороскоп рассчитан для других данных рождения (Иван Петров, "
                              "15.05.1985): с тех пор на вкладке «Личный» ") +
                      c.changed +
                      ". Чтобы рассчитать прогноз по данным вкладки «Личный», нажмите там «Рассчитать». Расчет не "
                      "выполнен.");
    }
    d.type(kMoscowKnown);
    f.Text6.type("0");
    EXPECT_EQ(natal_chart_birth_refusal(d.s), "");
}

TEST(TypedBirthOfTheBoxes, TheNoonOfAnUntimedRunIsTheBirthWithoutATime) {
    Desk d;
    BirthData untimed = kMoscowUnknown;
    untimed.minute = "20";
    d.type(untimed);
    const TypedBirth typed = typed_birth(d.s);
    d.s.form.Command30.click();
    ASSERT_EQ(d.s.form.l_6.text, "12");
    // The hour box shows the noon the run computed for; the birth is the one typed.
    EXPECT_EQ(typed_birth(d.s), typed);
    // Typed over, the noon is a birth time.
    d.s.form.l_7.set_text("20");
    EXPECT_NE(typed_birth(d.s), typed);
}

}  // namespace
