// The people as the editor shows them: each cell made of its stored columns,
// written as a person writes it, and an edited cell turned back into the texts
// the main window's boxes give those columns.
#include "ui/people_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using people_view::Stored;

// The rows fix how shown treats awkward values. Day, month and the minutes of a coordinate are
// padded to two digits, while the year stays as stored, so 75 is not widened to 1975. Seconds
// appear only when they are not 0, and an empty hour blanks the whole cell even though minutes and
// seconds hold 0.
TEST(PeopleView, CellsAreWrittenAsAPersonWritesThem) {
    const struct {
        int column;
        // The values are texts, not numbers, so "-0" stays distinct from "0". A minus may sit on
        // either part: raznica "0" with razmin "-30" and raznica "-0" with razmin "30" both show
        // as -0:30. With sg "-0" and sm "0" there is no distance from the equator, and the cell
        // falls back to с.ш.
        Stored stored;
        const char* shown;
    } cases[] = {
        {people_view::Name, {{"k", "Анна"}}, "Анна"},
        {people_view::Sex, {{"po", "1"}}, "муж."},
        {people_view::Sex, {{"po", "2"}}, "жен."},
        {people_view::Date, {{"da", "12"}, {"mon", "6"}, {"gorod", "1985"}}, "12.06.1985"},
        {people_view::Date, {{"da", "5"}, {"mon", "11"}, {"gorod", "75"}}, "05.11.75"},
        {people_view::Date, {}, ""},
        {people_view::Time, {{"tm", "14"}, {"min", "30"}, {"sec", "0"}}, "14:30"},
        {people_view::Time, {{"tm", "7"}, {"min", "5"}, {"sec", "9"}}, "07:05:09"},
        {people_view::Time, {{"tm", ""}, {"min", "0"}, {"sec", "0"}}, ""},  // the hour is not known
        {people_view::Zone, {{"raznica", "3"}, {"razmin", "0"}}, "+3"},
        {people_view::Zone, {{"raznica", "5"}, {"razmin", "30"}}, "+5:30"},
        {people_view::Zone, {{"raznica", "-3"}, {"razmin", "30"}}, "-3:30"},
        {people_view::Zone, {{"raznica", "0"}, {"razmin", "-30"}}, "-0:30"},
        {people_view::Zone, {{"raznica", "-0"}, {"razmin", "30"}}, "-0:30"},
        {people_view::Zone, {{"raznica", "5,5"}, {"razmin", "0"}}, "+5,5"},
        {people_view::Latitude, {{"sg", "55"}, {"sm", "45"}}, "55°45′ с.ш."},
        {people_view::Latitude, {{"sg", "-33"}, {"sm", "52"}}, "33°52′ ю.ш."},
        {people_view::Latitude, {{"sg", "0"}, {"sm", "-30"}}, "0°30′ ю.ш."},
        {people_view::Latitude, {{"sg", "55"}, {"sm", ""}}, "55° с.ш."},
        {people_view::Longitude, {{"dg", "37"}, {"dm", "5"}}, "37°05′ в.д."},
        {people_view::Longitude, {{"dg", "-73"}, {"dm", "59"}}, "73°59′ з.д."},
        // «Сохранить» keeps a minus typed before 0 degrees: the place's side.
        {people_view::Longitude, {{"dg", "-0"}, {"dm", "7"}}, "0°07′ з.д."},
        {people_view::Latitude, {{"sg", "-0"}, {"sm", "13"}}, "0°13′ ю.ш."},
        {people_view::Latitude, {{"sg", "-0"}, {"sm", "0"}}, "0° с.ш."},
        {people_view::Place, {{"nazv", "Дели"}}, "Дели"},
    };
    for (const auto& c : cases) {
        // The expected text labels a failing row. The empty date and the empty time share one
        // label, as do the two rows of -0:30.
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(people_view::shown(c.column, c.stored), c.shown);
    }
}

// Typed forms are looser than shown ones: dots or slashes in a date, spaces or signs in a
// coordinate, a side letter or a leading minus. Leading zeros are dropped, so 06 becomes "6", and
// 5.5 is stored with a comma.
TEST(PeopleView, AnEditBecomesTheTextsTheBoxesWouldHold) {
    const struct {
        int column;
        const char* typed;
        // The full set of columns the cell owns, including those not typed: 14:30 also sets sec to
        // "0", so an old value cannot linger there. An emptied time gives three empty texts
        // instead of zeros.
        Stored stored;
    } cases[] = {
        {people_view::Name, "  Анна Ивановна ", {{"k", "Анна Ивановна"}}},
        {people_view::Sex, "Жен.", {{"po", "2"}}},
        {people_view::Sex, "м", {{"po", "1"}}},
        {people_view::Date, "12.06.1985", {{"da", "12"}, {"mon", "6"}, {"gorod", "1985"}}},
        {people_view::Date, "1/2/1901", {{"da", "1"}, {"mon", "2"}, {"gorod", "1901"}}},
        {people_view::Time, "14:30", {{"tm", "14"}, {"min", "30"}, {"sec", "0"}}},
        {people_view::Time, "07:05:09", {{"tm", "7"}, {"min", "5"}, {"sec", "9"}}},
        {people_view::Time, "", {{"tm", ""}, {"min", ""}, {"sec", ""}}},
        {people_view::Zone, "+3", {{"raznica", "3"}, {"razmin", "0"}}},
        {people_view::Zone, "-3:30", {{"raznica", "-3"}, {"razmin", "30"}}},
        {people_view::Zone, "-0:30", {{"raznica", "0"}, {"razmin", "-30"}}},
        {people_view::Zone, "5.5", {{"raznica", "5,5"}, {"razmin", "0"}}},
        {people_view::Latitude, "55°45′ с.ш.", {{"sg", "55"}, {"sm", "45"}}},
        {people_view::Latitude, "33 52 ю", {{"sg", "-33"}, {"sm", "52"}}},
        {people_view::Latitude, "-33°52'", {{"sg", "-33"}, {"sm", "52"}}},
        {people_view::Latitude, "0°30′ ю.ш.", {{"sg", "0"}, {"sm", "-30"}}},
        {people_view::Latitude, "55,75", {{"sg", "55,75"}, {"sm", "0"}}},
        {people_view::Longitude, "73°59′ З.Д.", {{"dg", "-73"}, {"dm", "59"}}},
        {people_view::Place, "Дели", {{"nazv", "Дели"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const people_view::Edit e = people_view::parse(c.column, c.typed);
        EXPECT_EQ(e.refusal, "");
        // A southern or western side becomes a minus on the degrees, or on the minutes when the
        // degrees are 0: 0°30′ ю.ш. gives sg "0" and sm "-30".
        EXPECT_EQ(e.columns, c.stored);
        // What is stored shows as a person writes it, and reads back the same.
        if (e.refusal.empty()) {
            const std::string shown = people_view::shown(c.column, e.columns);
            // Columns are compared, not texts, because the typed form may differ from the shown
            // one: -33°52' is shown as 33°52′ ю.ш., and both must give sg "-33" and sm "52".
            EXPECT_EQ(people_view::parse(c.column, shown).columns, e.columns) << shown;
        }
    }
}

// Both kinds of date error are covered: 31.13.1985 fails on the range of the month, while
// 31.4.1985 has each part in range and fails only against the length of April.
TEST(PeopleView, WhatCannotBeADateTimeZoneOrPlaceIsRefusedSayingHowToWriteIt) {
    const struct {
        int column;
        const char* typed;
        // A fragment the refusal must contain, not the whole message.
        const char* says;
    } cases[] = {
        {people_view::Name, "  ", "Введите имя."},
        {people_view::Sex, "x", "муж. или жен."},
        {people_view::Date, "12.1985", "12.06.1985"},
        {people_view::Date, "31.13.1985", "от 1 до 12"},
        {people_view::Date, "32.1.1985", "от 1 до 31"},
        {people_view::Date, "1.1.5000", "от 1 до 4000"},
        // A date the calendar has not, refused as «Личный» refuses it.
        {people_view::Date, "29.02.2023", "Даты 29.02.2023 нет в календаре: в феврале 2023 года 28 дней."},
        {people_view::Date, "31.4.1985", "Даты 31.04.1985 нет в календаре: в апреле 1985 года 30 дней."},
        {people_view::Date, "10.10.1582", "дней с 5 по 14 октября 1582 года не было"},
        {people_view::Time, "25:00", "не больше 23"},
        {people_view::Time, "14:60", "не больше 59"},
        {people_view::Time, "полдень", "14:30"},
        {people_view::Zone, "3,5:30", "без минут"},
        {people_view::Zone, "+15", "не бывает больше 14 часов"},
        {people_view::Zone, "три", "+5:30"},
        {people_view::Zone, "+", "Для мест западнее Гринвича разница пишется со знаком минус: -5."},
        {people_view::Latitude, "91", "не больше 90"},
        {people_view::Latitude, "55 61", "не больше 59"},
        {people_view::Latitude, "55 45 в.д.", "55°45′ с.ш."},
        {people_view::Longitude, "181", "не больше 180"},
        {people_view::Longitude, "37 37 с.ш.", "37°37′ в.д."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const people_view::Edit e = people_view::parse(c.column, c.typed);
        // A refused edit carries no columns, not even the parts that were readable, so a cell is
        // never half changed.
        EXPECT_TRUE(e.columns.empty());
        EXPECT_NE(e.refusal.find(c.says), std::string::npos) << e.refusal;
        // The example's last abbreviation ends the sentence with one full stop;
        // a dash, not a hyphen, stands between words.
        EXPECT_EQ(e.refusal.find(".."), std::string::npos) << e.refusal;
        // The spaces matter: the minus in an example such as -5 is allowed.
        EXPECT_EQ(e.refusal.find(" - "), std::string::npos) << e.refusal;
    }
}

}  // namespace
