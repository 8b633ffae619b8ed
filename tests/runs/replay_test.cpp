// Every calculation gives what it gives on a new desk that received only the
// user actions that can bear on it.
//
// A sequence is a list of actions. An input action types a text into a box,
// chooses an option, picks a city on a tab or on the event-date form, loads a
// person with «База» and a click, presses «Сохранить», «База» or «Из Базы»,
// takes the partner with «Из Базы» and «Ок» on «Совместимость», or enters a
// life event; each action brings its own tab to the front. A calculation is
// «Рассчитать» on «Личный», «Годовой» or «Прогноз по дням», «Ок» on
// «Ректификация», «Фирдары», «Жребии», or «O.K.» on «Графика» (the viewer's
// hand-over). An edit of the city database stores a change between commands
// as «База городов» stores it: a city added to a country, a cell of a city's
// row typed over (its coordinates, its zone name), a city deleted. A data file
// (a table, the glyphs) may be written over in the working folder between
// commands. Every desk has its own copy of the people and the city database.
//
// For the calculation c at step k, the reference is a new desk that replays
// those of the steps 1..k-1 that can bear on c, in their order, and then runs c:
//   (a) every calculation is left out but the base: the last natal calculation
//       that completed before k («Рассчитать», or «Ок» on «Ректификация»),
//       where c needs a natal chart or a rectification result is held (a
//       «Рассчитать» that showed a held result again brings the «Ок» it
//       showed); and, where life events are kept, the last natal calculation
//       before each of them, the chart the event is measured from;
//   (b) the life events are kept only where c or the base is a rectification:
//       they bear on nothing else;
//   (c) an input action is left out when everything it set was set again by
//       later kept input actions before any kept step that reads it: the same
//       boxes typed again, a tab's pick followed by another pick on the tab or
//       by typing every box it filled, a birth picked and then a whole birth
//       typed (what the pick filled on the other tabs follows the birth). An
//       input action that sets only what no calculation reads (the partner's
//       boxes, the event form's zone box, what «База» or «Из Базы» list) is
//       left out too, and so is a load of a person the people database does
//       not hold or a pick of a city the city database does not hold (not yet
//       added, or deleted): it finds nothing;
//   (d) «Сохранить» is kept only where a later kept load reads the person it
//       saved;
//   (e) an edit of the city database is kept only where a later kept pick
//       picks the city whose row it added, changed or deleted: a pick reads
//       the city's row from the database when it is made and keeps what it
//       read, and nothing else reads the database. So an edit after the last
//       kept pick of its city, or of a city no kept pick picks, is left out;
//   (f) a data file written over is kept in its place: the new desk is given
//       the changed file where the first one was, and reads it when the list
//       of data files says (common/data_files.h).
// And on the first desk, each pick's list of cities is the country's cities
// the database holds at that moment: the city picked is listed exactly where
// the database holds it.
// The harness keeps its own log of what it did: which calculations completed
// on the first desk (no message refused or stopped them), which birth each
// action typed, picked or loaded, which people and cities the databases hold.
// It copies nothing of the first desk's session.
//
// What c did on both desks is compared: every file it changed on either desk
// (what it added, for firdar.txt, to which each listing is added), the
// hand-over files it shows or passes on, every box, label, option and list it
// changed, and what it showed, asked and started. A notice about a clock is
// told once in a program run: the reference may tell again one that the first
// desk told before c.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/text.h"
#include "runs/replay.h"
#include "support/typed_birth.h"

namespace {

using namespace replay_check;

// A failure names the sequence, its shortest form that still fails, and what
// differs there.
void expect_agrees(const Sequence& sequence, const std::string& heading) {
    const std::vector<Failure> failures = check(sequence);
    if (failures.empty()) return;
    const Sequence shortest = shortest_failing(sequence);
    ADD_FAILURE() << heading << "\n"
                  << describe(sequence, failures) << "shortest sequence that still fails:\n"
                  << describe(shortest, check(shortest));
}

// ---- The nine sequences found by a new user -----------------------------------------------------

struct Case {
    const char* name;
    Sequence sequence;
    // Where the fault is in the base of the replay too, what the sequence's
    // last calculation must show on a desk of its own.
    std::function<void(Desk&)> shows = nullptr;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> nine_cases() {
    const BirthData moscow_1999{"Олег Зимин", "1999", "1", "1", "2", "40", "3", "55", "45", "37", "37"};
    const BirthData untimed{"Пётр", "1970", "1", "1", "", "", "3", "55", "45", "37", "37"};
    const BirthData noon{"Пётр", "1970", "1", "1", "12", "0", "3", "55", "45", "37", "37"};
    const BirthData polar{"Свен Поляр", "1990", "12", "10", "9", "5", "1", "78", "10", "15", "40"};
    return {
        // The event's entry leaves the working date the year forecast starts from.
        {"EventBeforeTheYearForecast",
         {type_birth(moscow_1999), personal_horoscope(), enter_event(3, "2024", "3", "2"),
          type_box("Годовой", "Solaryear", "2025"), year_forecast()}},
        // The 12:00 typed over the noon an untimed horoscope wrote is a birth time.
        {"NoonTypedOverTheUntimedNoon",
         {type_birth(untimed), personal_horoscope(), type_birth(noon), personal_horoscope()}},
        // The day tab's place filled by a birth's pick follows the birth typed after it.
        {"PolarBirthTypedAfterAPickedOne",
         {type_birth(kMoscowKnown), pick("Личный", "Россия", "Норильск"), type_birth(polar), personal_horoscope(),
          day_forecast("0")}},
        // «Сохранить» leaves the untimed noon in the hour box.
        {"SaveAfterAnUntimedHoroscope",
         {type_birth(untimed), personal_horoscope(), save_person(), year_forecast()}},
        // A year forecast leaves the held rectification held.
        {"HeldRectificationAfterAYearForecast",
         {type_birth(kMoscowKnown), personal_horoscope(), enter_event(1, "2010", "6", "12"),
          enter_event(8, "2013", "3", "4"), rectification_window("13", "14"), rectification(), year_forecast(),
          personal_horoscope()}},
        // A rectification leaves the year tab's typed place whole: the year
        // forecast after it is computed for Saint Petersburg, as typed.
        {"TypedYearPlaceAcrossARectification",
         {type_birth(kMoscowKnown), personal_horoscope(), type_year_place(3), year_forecast(),
          enter_event(1, "2010", "6", "12"), enter_event(8, "2013", "3", "4"), rectification_window("13", "14"),
          rectification(), year_forecast()},
         [](Desk& d) {
             EXPECT_EQ(d.platform.messages, std::vector<std::string>{});
             EXPECT_NE(text::from_cp1251(d.folder.bytes("14.sol"))
                           .find(" Широта в Соляре  59 57мин.  Долгота в Соляре  30  19мин. "),
                       std::string::npos)
                 << text::from_cp1251(d.folder.bytes("14.sol"));
         }},
        // A northern city picked after a southern one on «Годовой».
        {"NorthernPickAfterASouthernOne",
         {type_birth(kMoscowKnown), personal_horoscope(), pick("Годовой", "Аргентина", "Ушуая"),
          pick("Годовой", "Россия", "Норильск"), year_forecast()}},
        // A forecast by days leaves the year tab's minutes of a southern birth.
        {"SouthernBirthDaysBeforeTheYear",
         {type_birth(kSaoPaulo), personal_horoscope(), day_forecast("0"), year_forecast()}},
        // «База» lists the names after «Из Базы».
        {"PeopleListAfterThePartnersList",
         {type_birth(kMoscowKnown), list_partners(), load_person("Мария Волкова"), personal_horoscope()}},
    };
}

// The case agrees with its replay, and its last calculation shows what it
// must on a desk of its own.
void expect_case(const Case& c) {
    expect_agrees(c.sequence, c.name);
    if (!c.shows) return;
    const std::unique_ptr<Desk> d = new_desk();
    for (const Action& a : c.sequence) a.run(*d);
    c.shows(*d);
}

std::string case_name(const ::testing::TestParamInfo<Case>& c) { return c.param.name; }

class NineSequences : public ::testing::TestWithParam<Case> {};

TEST_P(NineSequences, AgreeWithTheirReplay) { expect_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Issue, NineSequences, ::testing::ValuesIn(nine_cases()), case_name);

// ---- A held rectification result -----------------------------------------------------------------

TEST(HeldRectification, ShownUntilABoxOfTheBirthIsTypedAnew) {
    expect_case(
        // «Рассчитать» after a rectification shows the rectified chart, its
        // report box saying so; a box of the birth typed anew, with the text
        // it shows, computes the birth as typed.
        {"TypedAnewAfterAHeldResult",
         {type_birth(kMoscowKnown), personal_horoscope(), enter_event(1, "2010", "6", "12"),
          enter_event(8, "2013", "3", "4"), rectification_window("13", "14"), rectification(), personal_horoscope(),
          type_box("Личный", "l_7", "30"), personal_horoscope()},
         [](Desk& d) {
             EXPECT_FALSE(d.s.held_rectification);
             EXPECT_EQ(d.f().Text75.text.find("Показан гороскоп на уточненное"), std::string::npos);
             EXPECT_NE(d.f().Text75.text.find("Час  14  Минуты  30"), std::string::npos);
         }});
}

// ---- What the forecast tabs show after «Рассчитать», and a person stored oddly -----------------

// The day tab's place and zone boxes.
std::vector<std::string> day_boxes(Desk& d) {
    Formmain& f = d.f();
    return {f.Text80.text, f.Text79.text, f.Text78.text, f.Text77.text, f.Text69.text};
}

// The year tab's place and zone boxes.
std::vector<std::string> year_boxes(Desk& d) {
    Formmain& f = d.f();
    return {f.Text26.text, f.Text27.text, f.Text28.text, f.Text29.text, f.Text30.text};
}

// The year forecast's place lines.
std::string solar_report(Desk& d) { return text::from_cp1251(d.folder.bytes("14.sol")); }

std::vector<Case> forecast_tab_cases() {
    const BirthData new_york{"Ana Souza", "1992", "11", "3", "8", "15", "", "", "", "", "", true};
    // Born in winter at Oslo, in July at La Plata, each with the zone typed.
    const BirthData oslo{"Кнут Берг", "1990", "1", "10", "9", "5", "1", "59", "55", "10", "45"};
    const BirthData la_plata{"Juan Ríos", "1990", "7", "20", "10", "0", "-3", "-34", "55", "-57", "57"};
    return {
        // The boxes a pick of the birth's city filled on the day tab follow the
        // birth: a new birth typed and computed leaves them empty, as on a new
        // desk, not showing Сидней.
        {"DayTabEmptyAfterANewBirth",
         {type_birth(kMoscowKnown), pick("Личный", "Австралия", "Сидней"), personal_horoscope(), type_birth(kSaoPaulo),
          personal_horoscope()},
         [](Desk& d) { EXPECT_EQ(day_boxes(d), std::vector<std::string>(5, "")); }},
        // Then the zone alone typed there: the forecast by days is that of the
        // new birth's place, and its boxes show that place.
        {"DayZoneTypedAfterANewBirth",
         {type_birth(kMoscowKnown), pick("Личный", "Австралия", "Сидней"), personal_horoscope(), type_birth(kSaoPaulo),
          personal_horoscope(), type_box("Прогноз по дням", "Text69", "-3"), day_forecast("0")},
         [](Desk& d) { EXPECT_EQ(day_boxes(d), (std::vector<std::string>{"-23", "33", "-46", "38", "-3"})); }},
        // A box typed on the day tab stays the user's; the others follow the
        // birth.
        {"DayTabTypedBoxStays",
         {type_birth(kMoscowKnown), pick("Личный", "Австралия", "Сидней"), personal_horoscope(),
          type_box("Прогноз по дням", "Text80", "41"), type_birth(kSaoPaulo), personal_horoscope()},
         [](Desk& d) { EXPECT_EQ(day_boxes(d), (std::vector<std::string>{"41", "", "", "", ""})); }},
        // A city picked on the day tab stays, its zone at the tab's new date.
        {"DayTabPickStays",
         {type_birth(kMoscowKnown), personal_horoscope(), pick("Прогноз по дням", "США", "Чикаго"),
          type_birth(kSaoPaulo), personal_horoscope()},
         [](Desk& d) { EXPECT_EQ(day_boxes(d), (std::vector<std::string>{"41", "51", "-87", "39", "-6"})); }},
        // The day tab's zone box after «Рассчитать» is not the clock of the
        // last forecast date (summer time in New York) but, as after the first
        // horoscope, the picked city's at the tab's new date (27 December 2026).
        {"DayZoneAfterADayForecast",
         {type_birth(new_york), pick("Личный", "США", "Нью-Йорк"), personal_horoscope(),
          type_day_date("2027", "7", "27"), day_forecast("1"), personal_horoscope()},
         [](Desk& d) { EXPECT_EQ(day_boxes(d), (std::vector<std::string>{"40", "43", "-74", "0", "-5"})); }},
        // A pick on the day tab runs its longitude's change handler, which
        // gives the year tab's minutes of a western birth a minus: the year
        // report prints the place as it prints it without the pick.
        {"YearPlaceLinesAfterADayPick",
         {type_birth(kSaoPaulo), personal_horoscope(), pick("Прогноз по дням", "США", "Чикаго"), year_forecast()},
         [](Desk& d) {
             const std::string report = text::from_cp1251(d.folder.bytes("14.sol"));
             EXPECT_NE(report.find(" Широта в Соляре -23 33мин.  Долгота в Соляре -46  38мин. "), std::string::npos)
                 << report;
         }},
        // The year tab that a pick of the birth's city filled follows the birth:
        // the same person loaded again after the pick (no new chart needed),
        // the year forecast is hers at her place, not at Норильск.
        {"YearTabAfterAPickAndALoad",
         {load_person("Анна Смирнова"), personal_horoscope(), pick("Личный", "Россия", "Норильск"),
          load_person("Анна Смирнова"), year_forecast()},
         [](Desk& d) {
             const std::string report = text::from_cp1251(d.folder.bytes("14.sol"));
             EXPECT_NE(report.find(" Широта в Соляре  55 45мин.  Долгота в Соляре  37  37мин. "), std::string::npos)
                 << report;
         }},
        {"DayForecastAfterAPickAndALoad",
         {load_person("Анна Смирнова"), personal_horoscope(), pick("Личный", "Россия", "Норильск"),
          load_person("Анна Смирнова"), day_forecast("1")},
         [](Desk& d) { EXPECT_EQ(d.f().Text69.text, "3"); }},
        // The birth's place typed over a pick of Лонгйир, its zone left as the
        // pick wrote it (the same clock as the birth's): the forecast by days
        // computes at the birth, and the year tab, which the pick filled,
        // then shows the birth too, as «Рассчитать» of it leaves it, and the
        // year forecast is computed there.
        {"YearTabAfterThePlaceTypedOverAPick",
         {type_birth(oslo), personal_horoscope(), pick("Личный", "Норвегия", "Лонгйир"), type_box("Личный", "l_10", "59"),
          type_box("Личный", "l_11", "55"), type_box("Личный", "l_12", "10"), type_box("Личный", "l_13", "45"),
          day_forecast("1")},
         [](Desk& d) {
             EXPECT_EQ(year_boxes(d), (std::vector<std::string>{"59", "55", "10", "45", "1"}));
             EXPECT_EQ(day_boxes(d), (std::vector<std::string>{"59", "55", "10", "45", "1"}));
             d.tab("Годовой");
             d.f().Compute.click();
             EXPECT_NE(solar_report(d).find(" Широта в Соляре  59 55мин.  Долгота в Соляре  10  45мин. "),
                       std::string::npos)
                 << solar_report(d);
         }},
        // The same west of Greenwich: a pick on the day tab then gives the
        // year tab's minutes the sign of their degrees (the same place), and
        // the year forecast is computed at the birth, not at the city picked
        // for it, its tab showing the birth, the minutes with the sign the
        // pick gave them, as when the forecast by days had not filled it
        // first.
        {"YearTabAfterThePlaceTypedOverAPickAndADayPick",
         {type_birth(la_plata), personal_horoscope(), pick("Личный", "Бразилия", "Сан-Паулу"),
          type_box("Личный", "l_10", "-34"), type_box("Личный", "l_11", "55"), type_box("Личный", "l_12", "-57"),
          type_box("Личный", "l_13", "57"), day_forecast("1"), pick("Прогноз по дням", "США", "Чикаго"), year_forecast()},
         [](Desk& d) {
             EXPECT_EQ(year_boxes(d), (std::vector<std::string>{"-34", "55", "-57", "-57", "-3"}));
             EXPECT_NE(solar_report(d).find(" Широта в Соляре -34 55мин.  Долгота в Соляре -57  57мин. "),
                       std::string::npos)
                 << solar_report(d);
         }},
        // The year tab's minutes that the day tab's longitude gave a sign keep
        // it through a year forecast, as the same commands without the
        // forecast leave them; the next calculation finds them so.
        {"YearMinutesKeepTheirSignThroughAYearForecast",
         {type_birth(8), personal_horoscope(), type_day_place(4), year_forecast(), enter_event(1, "2010", "6", "12"),
          rectification_window("23", "23"), rectification()},
         [](Desk& d) { EXPECT_EQ(year_boxes(d), (std::vector<std::string>{"-54", "49", "-68", "-17", "-3"})); }},
        // The day tab's zone box, filled from the birth's city by a forecast
        // by days, shows that city's clock at the tab's new date, whatever
        // became of the forecast of that date (refused here for its day
        // count): New York kept -4 in July.
        {"DayZoneFollowsTheDateAfterADayForecast",
         {type_birth(new_york), pick("Личный", "США", "Нью-Йорк"), personal_horoscope(),
          type_day_date("2023", "1", "12"), day_forecast("1"), type_day_date("2023", "7", "23"), day_forecast("-1")},
         [](Desk& d) {
             EXPECT_EQ(d.platform.messages.size(), 1u);
             EXPECT_EQ(d.f().Text69.text, "-4");
         }},
        // A person stored with an empty sex code, loaded after a woman's chart:
        // a man, as on a new desk.
        {"EmptySexCodeAfterAWoman",
         {type_birth(kSaoPaulo), personal_horoscope(), load_person("Ева Старая"), personal_horoscope()},
         [](Desk& d) { EXPECT_TRUE(d.f().l_o_1.value); }},
        // One with an unknown code and no birth time, loaded after a woman.
        {"UnknownSexCodeAfterAWoman",
         {load_person("Мария Волкова"), personal_horoscope(), load_person("Яков Правленый"), personal_horoscope(),
          year_forecast()},
         [](Desk& d) { EXPECT_TRUE(d.f().l_o_1.value); }},
    };
}

class ForecastTabs : public ::testing::TestWithParam<Case> {};

TEST_P(ForecastTabs, AgreeWithTheirReplay) { expect_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(AfterANewBirth, ForecastTabs, ::testing::ValuesIn(forecast_tab_cases()), case_name);

// ---- What a forecast by days leaves on its tab ---------------------------------------------------

// The day tab after a forecast by days and the actions after it shows what
// it shows on a desk that never ran that forecast: the zone the forecast used
// at its first day goes once the date, the tab's place or the birth is typed
// anew, and the place filled from the birth once another birth is typed.
struct AfterADayForecast {
    const char* name;
    Sequence before, after;
    // Whether the place boxes are compared too; a date typed leaves the birth
    // place the forecast filled in, as the birth is still the one computed.
    bool place_too;
    // A birth stated anew: the tab shows none of the earlier one, as on a desk
    // that received only the actions after the forecast.
    bool new_birth = false;
};
void PrintTo(const AfterADayForecast& c, std::ostream* os) { *os << c.name; }

std::vector<AfterADayForecast> after_a_day_forecast_cases() {
    // Tweed Heads, on the border of New South Wales, keeps Sydney's summer time.
    const BirthData tweed_heads{"Tweed Heads", "2001", "1", "15", "12", "0", "10", "-28", "10", "153", "33"};
    const BirthData new_york{"Ana Souza", "1992", "11", "3", "8", "15", "", "", "", "", "", true};
    const Sequence typed{type_birth(tweed_heads), personal_horoscope(), type_day_date("2024", "2", "2")};
    const Sequence picked{type_birth(new_york), pick("Личный", "США", "Нью-Йорк"), personal_horoscope(),
                          type_day_date("2023", "1", "12")};
    return {
        {"TypedBirthNewDateRefused", typed, {type_day_date("2023", "4", "12"), day_forecast("-1")}, false},
        {"TypedBirthNewDayLatitude", typed, {type_box("Прогноз по дням", "Text80", "-33")}, false},
        // Each place box typed with the text the forecast filled in.
        {"TypedBirthDayLatitudeTypedAsShown", typed, {type_box("Прогноз по дням", "Text80", "-28")}, false},
        {"TypedBirthDayLatitudeMinutesTypedAsShown", typed, {type_box("Прогноз по дням", "Text79", "10")}, false},
        {"TypedBirthDayLongitudeTypedAsShown", typed, {type_box("Прогноз по дням", "Text78", "153")}, false},
        {"TypedBirthDayLongitudeMinutesTypedAsShown", typed, {type_box("Прогноз по дням", "Text77", "33")}, false},
        // The tab's date typed as the forecast left it.
        {"TypedBirthDateTypedAsShown", typed, {type_day_date("2024", "2", "2")}, false},
        {"TypedBirthThenAnotherTyped", typed, {type_birth(kMoscowKnown)}, true, true},
        {"TypedBirthThenItsZoneTyped", typed, {type_box("Личный", "l_8", "11")}, true},
        {"TypedBirthThenItsTimeTyped", typed, {type_time("13", "0")}, true},
        {"TypedBirthThenAPersonLoaded", typed, {load_person("Мария Волкова")}, true, true},
        {"PickedCityNewDateRefused", picked, {type_day_date("2023", "7", "23"), day_forecast("-1")}, true},
        {"PickedCityDateTypedAsShown", picked, {type_day_date("2023", "1", "12")}, true},
        {"PickedCityThenAnotherBirthTyped", picked, {type_birth(kSaoPaulo)}, true, true},
        {"PickedCityThenAnotherPicked", picked, {pick("Личный", "Австралия", "Сидней")}, true},
    };
}

class DayTabAfterADayForecast : public ::testing::TestWithParam<AfterADayForecast> {};

TEST_P(DayTabAfterADayForecast, ShowsWhatADeskWithoutItShows) {
    const AfterADayForecast& c = GetParam();
    const std::unique_ptr<Desk> with = new_desk(), without = new_desk();
    for (const Action& a : c.before) {
        a.run(*with);
        a.run(*without);
    }
    const Action days = day_forecast("1");
    days.run(*with);
    ASSERT_EQ(with->platform.messages, std::vector<std::string>{});
    ASSERT_FALSE(with->f().Text69.text.empty()) << "the forecast shows the zone it used";
    for (const Action& a : c.after) {
        a.run(*with);
        a.run(*without);
    }
    const std::vector<std::string> shown = day_boxes(*with), fresh = day_boxes(*without);
    if (c.place_too)
        EXPECT_EQ(shown, fresh);
    else
        EXPECT_EQ(shown.back(), fresh.back()) << "the zone box";
    if (c.new_birth) {
        const std::unique_ptr<Desk> alone = new_desk();
        for (const Action& a : c.after) a.run(*alone);
        EXPECT_EQ(shown, day_boxes(*alone)) << "the earlier birth's place is gone";
    }
    Sequence sequence = c.before;
    sequence.push_back(days);
    sequence.insert(sequence.end(), c.after.begin(), c.after.end());
    sequence.push_back(day_forecast("0"));
    expect_agrees(sequence, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayTabAfterADayForecast, ::testing::ValuesIn(after_a_day_forecast_cases()),
                         [](const ::testing::TestParamInfo<AfterADayForecast>& c) { return std::string(c.param.name); });

// ---- What typing on the forecast tabs shows on other boxes ---------------------------------------

// Typing the degrees of either tab's longitude gives the year tab's minutes
// the sign of their degrees, the year tab's latitude degrees do so for its
// minutes, and typing the day tab's latitude minutes copies the year tab's
// longitude minutes into its longitude minutes box where that is empty or
// shows what a forecast by days filled in from a birth typed by hand; the
// forecast year typed is copied into the solar year. This holds also where the
// box typed into already showed the text typed (the program wrote it, or it
// was typed before): both tabs show what they show on a new desk that received
// only the actions that bear on them.
struct TypedOnTheDayTab {
    const char* name;
    Sequence sequence, fresh;
    // The year tab's boxes (year_tab_boxes) and the day tab's after both.
    std::vector<std::string> year, day;
};
void PrintTo(const TypedOnTheDayTab& c, std::ostream* os) { *os << c.name; }

// The year tab's place and zone boxes, and the solar year its forecast takes.
std::vector<std::string> year_tab_boxes(Desk& d) {
    std::vector<std::string> boxes = year_boxes(d);
    boxes.push_back(d.f().so.text);
    return boxes;
}

std::vector<TypedOnTheDayTab> typed_on_the_day_tab_cases() {
    // Born west of Greenwich, the zone typed; and south and west of it.
    const BirthData west{"Анна Лоуэлл", "1980", "3", "10", "12", "0", "-7", "36", "44", "-110", "15"};
    const BirthData south_west{"Juan Ríos", "1990", "7", "20", "10", "0", "-3", "-34", "55", "-57", "57"};
    // And a birth picked in Chicago, whose day tab the pick fills.
    const Sequence born_west{type_birth(west), personal_horoscope()},
        born_south_west{type_birth(south_west), personal_horoscope()},
        picked{type_birth(kMoscowKnown), pick("Личный", "США", "Чикаго"), personal_horoscope()};
    const auto joined = [](Sequence out, const Sequence& after) {
        out.insert(out.end(), after.begin(), after.end());
        return out;
    };
    const auto then = [&](const Sequence& after) { return joined(born_west, after); };
    const Action longitude = type_box("Прогноз по дням", "Text78", "-110"),
                 latitude_minutes = type_box("Прогноз по дням", "Text79", "44"),
                 no_longitude_minutes = type_box("Прогноз по дням", "Text77", "");
    const Action chicago_longitude = type_box("Прогноз по дням", "Text78", "-87"),
                 chicago_latitude_minutes = type_box("Прогноз по дням", "Text79", "51");
    const auto solar_year = [](const char* year) { return type_box("Годовой", "Solaryear", year); };
    return {
        {"LongitudeTypedOverADayForecast",
         then({day_forecast("1"), year_forecast(), longitude, day_forecast("1")}),
         then({longitude, day_forecast("1")}),
         {"36", "44", "-110", "-15", "-6", "2026"},
         {"36", "44", "-110", "15", "-7"}},
        {"LatitudeMinutesTypedAgain",
         then({latitude_minutes, no_longitude_minutes, latitude_minutes}),
         then({no_longitude_minutes, latitude_minutes}),
         {"36", "44", "-110", "15", "-6", "2026"},
         {"", "44", "", "15", ""}},
        // The longitude minutes a forecast by days filled in from the birth
        // take the year tab's, with the sign the day tab's degrees gave them
        // and a year forecast kept.
        {"LatitudeMinutesTypedOverADayForecast",
         then({longitude, day_forecast("1"), year_forecast(), latitude_minutes, day_forecast("1")}),
         then({longitude, latitude_minutes, day_forecast("1")}),
         {"36", "44", "-110", "-15", "-6", "2026"},
         {"36", "44", "-110", "-15", "-7"}},
        // Copied, they are no longer the birth's, even where they read the
        // same: another birth typed leaves them.
        {"LatitudeMinutesTypedOverADayForecastThenAnotherBirth",
         then({day_forecast("1"), latitude_minutes, type_birth(kMoscowKnown)}),
         then({latitude_minutes, type_birth(kMoscowKnown)}),
         {"36", "44", "-110", "15", "-6", "2026"},
         {"", "44", "", "15", ""}},
        // Those a pick of the birth's city wrote there stay the city's.
        {"LatitudeMinutesTypedOverAPickedBirth",
         joined(picked, {day_forecast("1"), chicago_longitude, chicago_latitude_minutes}),
         joined(picked, {chicago_longitude, chicago_latitude_minutes}),
         {"41", "51", "-87", "-39", "-5", "2026"},
         {"41", "51", "-87", "39", "-6"}},
        // The year tab's degrees typed as a personal horoscope wrote them,
        // after another text.
        {"YearLongitudeTypedAgain",
         then({type_box("Годовой", "Text28", "110"), type_box("Годовой", "Text28", "-110")}),
         then({type_box("Годовой", "Text28", "-110")}),
         {"36", "44", "-110", "-15", "-6", "2026"},
         {"", "", "", "", ""}},
        {"YearLatitudeTypedAgain",
         joined(born_south_west, {type_box("Годовой", "Text26", "34"), type_box("Годовой", "Text26", "-34")}),
         joined(born_south_west, {type_box("Годовой", "Text26", "-34")}),
         {"-34", "-55", "-57", "57", "-3", "2026"},
         {"", "", "", "", ""}},
        // The forecast year typed as it shows, after the solar year was typed.
        {"ForecastYearTypedAgain",
         then({solar_year("2030"), type_box("Годовой", "so", "2031"), solar_year("2030")}),
         then({solar_year("2030")}),
         {"36", "44", "-110", "15", "-6", "2030"},
         {"", "", "", "", ""}},
    };
}

class DayTabTyping : public ::testing::TestWithParam<TypedOnTheDayTab> {};

TEST_P(DayTabTyping, ShowsOnOtherBoxesWhatANewDeskShows) {
    const TypedOnTheDayTab& c = GetParam();
    const std::unique_ptr<Desk> with = new_desk(), fresh = new_desk();
    for (const Action& a : c.sequence) a.run(*with);
    for (const Action& a : c.fresh) a.run(*fresh);
    EXPECT_EQ(with->platform.messages, std::vector<std::string>{});
    EXPECT_EQ(year_tab_boxes(*with), c.year);
    EXPECT_EQ(year_tab_boxes(*fresh), c.year);
    EXPECT_EQ(day_boxes(*with), c.day);
    EXPECT_EQ(day_boxes(*fresh), c.day);
    expect_agrees(c.sequence, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayTabTyping, ::testing::ValuesIn(typed_on_the_day_tab_cases()),
                         [](const ::testing::TestParamInfo<TypedOnTheDayTab>& c) { return std::string(c.param.name); });

// ---- The city editor's save between commands ---------------------------------------------------

// The birth boxes' zone, hours and minutes.
std::vector<std::string> birth_zone(Desk& d) { return {d.f().l_8.text, d.f().Text6.text}; }

std::vector<Case> city_edit_cases() {
    const BirthData new_york{"Ana Souza", "1992", "11", "3", "8", "15", "", "", "", "", "", true};
    const Action broken_hill = add_city("Австралия", "Брокен-Хилл", "-31", "57", "141", "28", "9.5", "62", "");
    return {
        // A city added without a zone name, between a pick on «Годовой» (the
        // picker is open on the database) and the year forecast, then picked
        // there: it keeps the clock of its area, half an hour behind Sydney's.
        {"AddedCityPickedForTheYear",
         {type_birth(kMoscowKnown), pick("Годовой", "Австралия", "Сидней"), personal_horoscope(), broken_hill,
          year_forecast(), pick("Годовой", "Австралия", "Брокен-Хилл"), year_forecast()},
         [](Desk& d) {
             const std::string report = text::from_cp1251(d.folder.bytes("14.sol"));
             EXPECT_NE(report.find(" Широта в Соляре -31 57мин.  Долгота в Соляре  141  28мин. "), std::string::npos)
                 << report;
             EXPECT_EQ(d.f().Text30.text, "9,5");
         }},
        // A city added without a zone name (the Moscow zone stored for it),
        // picked for the birth: the clock of Samara's area, summer time of
        // 1985 included, an hour ahead of Moscow's.
        {"AddedCityPickedForTheBirth",
         {type_birth(kMoscowKnown), pick("Личный", "Россия", "Санкт-Петербург"), personal_horoscope(),
          add_city("Россия", "Самара", "53", "12", "50", "9", "3", "6", ""), pick("Личный", "Россия", "Самара"),
          personal_horoscope()},
         [](Desk& d) { EXPECT_EQ(birth_zone(d), (std::vector<std::string>{"5", "0"})); }},
        // A picked city's zone name changed after the horoscope: picked again,
        // the birth takes the new zone's clock (Indianapolis kept no summer
        // time and standard time an hour ahead of Chicago's in 1992).
        {"ChangedZoneNamePickedAgain",
         {type_birth(new_york), pick("Личный", "США", "Чикаго"), personal_horoscope(),
          change_city("США", "Чикаго", {{"tz", "America/Indiana/Indianapolis"}}), personal_horoscope(),
          pick("Личный", "США", "Чикаго"), personal_horoscope()},
         [](Desk& d) { EXPECT_EQ(birth_zone(d), (std::vector<std::string>{"-5", "0"})); }},
        // Coordinates typed over between a pick and the horoscope: the pick
        // keeps what it read; the city picked again on «Годовой» is at its new
        // place.
        {"ChangedCoordinatesBetweenAPickAndAHoroscope",
         {type_birth(kMoscowKnown), pick("Личный", "Россия", "Норильск"),
          change_city("Россия", "Норильск", {{"sm", "20"}, {"dm", "13"}}), personal_horoscope(),
          pick("Годовой", "Россия", "Норильск"), year_forecast()},
         [](Desk& d) {
             EXPECT_EQ(d.f().l_11.text, "21");
             const std::string report = text::from_cp1251(d.folder.bytes("14.sol"));
             EXPECT_NE(report.find(" Широта в Соляре  69 20мин.  Долгота в Соляре  88  13мин. "), std::string::npos)
                 << report;
         }},
        // A city deleted after the birth's pick: the picker no longer lists
        // it, and the year forecast keeps the place the birth's pick filled.
        {"DeletedCityNotListed",
         {type_birth(new_york), pick("Личный", "Бразилия", "Сан-Паулу"), personal_horoscope(),
          delete_city("Бразилия", "Сан-Паулу"), pick("Годовой", "Бразилия", "Сан-Паулу"), year_forecast()},
         [](Desk& d) {
             EXPECT_EQ(d.platform.messages, std::vector<std::string>{});
             EXPECT_EQ(d.f().Text26.text, "-23");
         }},
    };
}

class CityEditorSave : public ::testing::TestWithParam<Case> {};

TEST_P(CityEditorSave, AgreesWithItsReplay) { expect_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(BetweenCommands, CityEditorSave, ::testing::ValuesIn(city_edit_cases()), case_name);

// A city picked on each tab, then a new birth typed and computed, before each
// calculation of the forecast tabs and the next horoscope; once with the
// picked birth's forecast by days between.
TEST(APickThenANewBirth, BeforeEveryCalculation) {
    const char* const tabs[] = {"Личный", "Годовой", "Прогноз по дням", "Совместимость", "Ректификация"};
    for (const char* tab : tabs)
        for (const bool days_between : {false, true})
            for (const Action& last : {personal_horoscope(), year_forecast(), day_forecast("0")}) {
                Sequence s{type_birth(kMoscowKnown), pick(tab, "Австралия", "Сидней"), personal_horoscope()};
                if (days_between) s.push_back(day_forecast("0"));
                s.insert(s.end(), {type_birth(kSaoPaulo), personal_horoscope(), last});
                expect_agrees(s, std::string("a pick on «") + tab + "», " + (days_between ? "its days, " : "") +
                                     "a new birth, then " + last.name);
            }
}

// ---- Every command before every calculation ------------------------------------------------------

// A desk's usual start: a birth typed (and its place picked), its horoscope,
// two life events, the rectification's window and the first day of the
// forecast by days.
Sequence start_with(const BirthData& birth, const char* picked_country = nullptr, const char* picked_city = nullptr,
                    const char* window_hour = "14") {
    Sequence s{type_birth(birth)};
    if (picked_city) s.push_back(pick("Личный", picked_country, picked_city));
    s.push_back(personal_horoscope());
    s.push_back(enter_event(1, "2010", "6", "12"));
    s.push_back(enter_event(8, "2013", "3", "4"));
    s.push_back(rectification_window(window_hour, window_hour));
    s.push_back(type_box("Прогноз по дням", "Text66", "5"));
    return s;
}

struct Command {
    const char* name;
    Sequence actions;
};

std::vector<Command> commands() {
    return {
        {"Personal", {personal_horoscope()}},
        {"Year", {year_forecast()}},
        {"Days", {day_forecast("0")}},
        {"Rectification", {rectification()}},
        {"Firdaria", {firdaria()}},
        {"Lots", {lots()}},
        {"Picture", {picture()}},
        {"PartnerOk", {partner_from_base("Анна Смирнова")}},
        {"EventOk", {enter_event(3, "2015", "9", "12")}},
        {"PickBirth", {pick("Личный", "Россия", "Екатеринбург")}},
        {"PickPartner", {pick("Совместимость", "США", "Чикаго")}},
        {"PickYear", {pick("Годовой", "Россия", "Новосибирск")}},
        {"PickDays", {pick("Прогноз по дням", "США", "Чикаго")}},
        {"PickEvent", {type_event_date(1, "2012", "6", "30"), pick("Ректификация", "Россия", "Санкт-Петербург")}},
        {"LoadPerson", {load_person("Мария Волкова")}},
    };
}

// The births the pairs take in turn: typed in Moscow, born abroad with the
// place picked, without a birth time.
struct PairBirth {
    const char* name;
    BirthData typed;
    const char *country, *city, *window_hour;
};
const PairBirth kPairBirths[] = {
    {"TypedMoscow", kMoscowKnown, nullptr, nullptr, "14"},
    {"PickedNewYork", {"Ana Souza", "1992", "11", "3", "8", "15", "", "", "", "", "", true}, "США", "Нью-Йорк", "8"},
    {"UnknownTime", kMoscowUnknown, nullptr, nullptr, "11"},
};

class CommandPairs : public ::testing::TestWithParam<Command> {};

// Each calculation after every command, each pair with the birth its turn gives.
TEST_P(CommandPairs, EveryCommandBefore) {
    const std::vector<Command> all = commands();
    const Command& b = GetParam();
    std::size_t b_index = 0;
    while (std::string(all[b_index].name) != b.name) ++b_index;
    for (std::size_t a = 0; a < all.size(); ++a) {
        // The births take turns, so that every command meets every birth both
        // before a calculation and as the calculation; «Ок» on «Совместимость»
        // before the year forecast runs with the typed person it was found with.
        const bool found_with = std::string(all[a].name) == "PartnerOk" && std::string(b.name) == "Year";
        const PairBirth& birth = kPairBirths[found_with ? 0 : (a + b_index + 1) % 3];
        Sequence s = start_with(birth.typed, birth.country, birth.city, birth.window_hour);
        s.insert(s.end(), all[a].actions.begin(), all[a].actions.end());
        s.insert(s.end(), b.actions.begin(), b.actions.end());
        expect_agrees(s, std::string(b.name) + " after " + all[a].name + " (" + birth.name + ")");
    }
}

std::vector<Command> results() {
    std::vector<Command> out;
    for (const Command& c : commands())
        if (c.actions.size() == 1 && c.actions.front().calculation()) out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Results, CommandPairs, ::testing::ValuesIn(results()),
                         [](const ::testing::TestParamInfo<Command>& c) { return std::string(c.param.name); });

// ---- Another birth after a command of the first --------------------------------------------------

// A forecast by days fills the empty place and zone boxes of its tab from the
// birth; a second birth's forecast by days is computed at its own place. The
// boxes of «Графика» take each horoscope's birth date, from which the year
// forecast starts, also where a box shows the same text already (two births in
// January), and a southern place's minutes take their own sign.
TEST(AnotherBirth, DaysAtItsOwnPlace) {
    Sequence s = start_with(kMoscowKnown);
    s.push_back(day_forecast("0"));
    const BirthData saint_petersburg{"Мария Волкова", "1990", "8", "23", "7", "40", "3", "59", "57", "30", "19", true};
    const Sequence second = start_with(saint_petersburg, nullptr, nullptr, "7");
    s.insert(s.end(), second.begin(), second.end());
    s.push_back(day_forecast("0"));
    expect_agrees(s, "the forecast by days of another birth");
}

TEST(AnotherBirth, YearFromItsOwnBirthday) {
    const BirthData north{"Январь", "1910", "1", "22", "", "", "-7", "63", "52", "-104", "30", true};
    const BirthData south{"Январь", "1902", "1", "1", "3", "55", "5", "-28", "25", "73", "42", true};
    Sequence s = start_with(north, nullptr, nullptr, "9");
    s.push_back(day_forecast("0"));
    const Sequence second = start_with(south, nullptr, nullptr, "3");
    s.insert(s.end(), second.begin(), second.end());
    s.push_back(year_forecast());
    expect_agrees(s, "the year forecast of another birth");
}

// ---- Random sequences ------------------------------------------------------------------------------

// A block of seeded random sequences. The everyday block's seeds are fixed, so
// that a failure shows again the same way; the long run's blocks follow them.
struct Seeds {
    std::uint64_t first;
    std::uint64_t count;
};
void PrintTo(const Seeds& s, std::ostream* os) { *os << s.first << ".." << s.first + s.count - 1; }

constexpr std::uint64_t kFirstSeed = 72000;
constexpr std::uint64_t kBlock = 25;
constexpr std::uint64_t kEverydayBlocks = 12;
constexpr std::uint64_t kLongBlocks = 100;

std::vector<Seeds> blocks(std::uint64_t from, std::uint64_t count) {
    std::vector<Seeds> out;
    for (std::uint64_t b = 0; b < count; ++b) out.push_back({kFirstSeed + (from + b) * kBlock, kBlock});
    return out;
}

std::string block_name(const ::testing::TestParamInfo<Seeds>& s) {
    return "Seeds" + std::to_string(s.param.first) + "To" + std::to_string(s.param.first + s.param.count - 1);
}

class RandomSequences : public ::testing::TestWithParam<Seeds> {};

TEST_P(RandomSequences, AgreeWithTheirReplay) {
    for (std::uint64_t seed = GetParam().first; seed < GetParam().first + GetParam().count; ++seed)
        expect_agrees(random_sequence(seed), "seed " + std::to_string(seed));
}

INSTANTIATE_TEST_SUITE_P(Everyday, RandomSequences, ::testing::ValuesIn(blocks(0, kEverydayBlocks)), block_name);
// The long run: `build/tests_runs --gtest_filter='Exhaustive/*'`.
INSTANTIATE_TEST_SUITE_P(Exhaustive, RandomSequences,
                         ::testing::ValuesIn(blocks(kEverydayBlocks, kLongBlocks)), block_name);

}  // namespace
