// The clock of a place typed by hand, decided from the zone areas, the place,
// the zone typed and the moment alone, without a session: the rows follow the
// rules of summer time (astro/tz_zone_lines.h) and of the decree hour
// (place/place_clock.h) clause by clause. What the decision finds to tell
// comes back as data; telling it is the session's (tests/core).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "place/place_clock.h"
#include "place/zone_areas.h"
#include "support/fixed_tz_database.h"
#include "support/temp_folder.h"
#include "support/zone_areas_file.h"

namespace {

const ZoneAreas& shipped_zone_areas() {
    static const std::shared_ptr<const ZoneAreas> areas = read_zone_areas(DATA_DIR "/zone_areas.bin");
    return *areas;
}

using Kind = PlaceClockFact::Kind;

double degrees(double whole, double minutes) { return whole + (whole < 0 ? -minutes : minutes) / 60; }

// Kyiv's main place in the time-zone database is 50°26′ 30°31′; a degree of
// latitude is 111.2 km.
const double kKyivLatitude = degrees(50, 26), kKyivLongitude = degrees(30, 31), kKmPerDegree = 111.195;

TEST(PlaceClock, WhatIsTrueOfTheClockOfATypedPlace) {
    const struct {
        const char* line;  // the rule, and the place
        double latitude, longitude, typed;
        ClockMoment at;
        Kind kind;
        double clock;
        bool other_than_typed, summer, belt;
    } cases[] = {
        // The clock of the time-zone area the place lies in.
        {"the area's clock, as typed: Москва", degrees(55, 45), degrees(37, 37), 3, {1990, 1, 15, 12}, Kind::AreaClock, 3, false, false, false},
        {"the area's clock, another than typed: Нью-Йорк", degrees(40, 43), -74, -4, {1990, 1, 15, 12}, Kind::AreaClock, -5, true, false, false},
        {"the clock to the minute: Мумбаи", degrees(19, 4), degrees(72, 53), 5.5, {2000, 1, 15, 12}, Kind::AreaClock, 5.5, false, false, false},
        // Summer time over the standard offset of the period.
        {"summer time: Москва", degrees(55, 45), degrees(37, 37), 3, {1990, 7, 1, 12}, Kind::AreaClock, 4, true, true, false},
        {"summer over a standard an hour below the winter's: Москва 1991", degrees(55, 45), degrees(37, 37), 2, {1991, 7, 1, 12}, Kind::AreaClock, 3, true, true, false},
        // A negative saving through whole winters: the lower clock is the standard.
        {"a negative saving, winter: Дублин", degrees(53, 20), degrees(-6, 15), 1, {2020, 1, 15, 12}, Kind::AreaClock, 0, true, false, false},
        {"a negative saving, summer: Дублин", degrees(53, 20), degrees(-6, 15), 0, {2020, 7, 15, 12}, Kind::AreaClock, 1, true, true, false},
        // Before a zone took standard time, a place kept its own mean time.
        {"own mean time: Санкт-Петербург 1875", degrees(59, 57), degrees(30, 19), 2, {1875, 6, 10, 12}, Kind::OwnMeanTime, 2 + 1 / 60.0, true, false, false},
        {"own mean time, as typed: Москва 1875", degrees(55, 45), degrees(37, 37), 2.5, {1875, 6, 10, 12}, Kind::OwnMeanTime, 2.5, false, false, false},
        // Before 1970, nothing is said more than 25 km from the main place.
        {"before 1970 at the main place: Киев 1955", kKyivLatitude, kKyivLongitude, 2, {1955, 7, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"before 1970, 24 km from the main place", kKyivLatitude + 24 / kKmPerDegree, kKyivLongitude, 2, {1955, 7, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"before 1970, 26 km from the main place", kKyivLatitude + 26 / kKmPerDegree, kKyivLongitude, 2, {1955, 7, 15, 12}, Kind::Unknown, 0, false, false, false},
        {"before 1970 in another city's mean time: Санкт-Петербург 1888", degrees(59, 57), degrees(30, 19), 2, {1888, 6, 10, 12}, Kind::Unknown, 0, false, false, false},
        {"from 1970 away from the main place: Львов", degrees(49, 50), degrees(24, 1), 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        // The decree hour over the belt typed: under a Soviet line, while the
        // decree time held, in a zone of Russia alone after 1991 (not in
        // Crimea).
        {"the belt: Москва 1985", degrees(55, 45), degrees(37, 37), 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"the belt in summer: Киев 1985", degrees(50, 27), degrees(30, 31), 2, {1985, 8, 15, 12}, Kind::AreaClock, 4, true, true, true},
        {"a day before the decree: Москва", degrees(55, 45), degrees(37, 37), 1, {1930, 6, 20, 12}, Kind::AreaClock, 2, true, false, false},
        {"an hour of summer time is no belt: Москва 1991", degrees(55, 45), degrees(37, 37), 2, {1991, 7, 1, 12}, Kind::AreaClock, 3, true, true, false},
        {"the belt in Russia after 1991: Москва 2005", degrees(55, 45), degrees(37, 37), 2, {2005, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"not in Crimea: Симферополь 1995", degrees(44, 57), degrees(34, 6), 2, {1995, 1, 15, 12}, Kind::AreaClock, 3, true, false, false},
        {"the belt of the main place, not of the longitude: Казань 1985", degrees(55, 47), degrees(49, 7), 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        // Only under a Soviet line, and over the zone's own belt: Калининград
        // kept Eastern European time on Poland's rules until 7 April 1946,
        // then Moscow's (belt 2), and from 1989 belt 1 and the decree hour;
        // Усть-Нера's zone moved from belt 8 to belt 10 in 1981
        {"Калининград, summer 1945", degrees(54, 43), degrees(20, 30), 1, {1945, 5, 15, 12}, Kind::AreaClock, 3, true, true, false},
        {"Калининград, August 1945", degrees(54, 43), degrees(20, 30), 1, {1945, 8, 15, 12}, Kind::AreaClock, 3, true, true, false},
        {"Калининград, winter 1945", degrees(54, 43), degrees(20, 30), 1, {1945, 12, 15, 12}, Kind::AreaClock, 2, true, false, false},
        {"Калининград, the day before Moscow time", degrees(54, 43), degrees(20, 30), 1, {1946, 4, 6, 12}, Kind::AreaClock, 2, true, false, false},
        {"Калининград, the day after", degrees(54, 43), degrees(20, 30), 1, {1946, 4, 8, 12}, Kind::AreaClock, 3, true, false, false},
        {"Калининград 1960: not the longitude's belt", degrees(54, 43), degrees(20, 30), 1, {1960, 1, 15, 12}, Kind::AreaClock, 3, true, false, false},
        {"Калининград 1960: belt 2, with Moscow's clock", degrees(54, 43), degrees(20, 30), 2, {1960, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"Калининград 1990: the decree hour ended in 1989", degrees(54, 43), degrees(20, 30), 1, {1990, 1, 15, 12}, Kind::AreaClock, 2, true, false, false},
        {"Калининград 2016: +2 is its belt", degrees(54, 43), degrees(20, 30), 1, {2016, 1, 15, 12}, Kind::AreaClock, 2, true, false, false},
        // The belt is the standard the zone kept without the decree hour:
        // Lithuania's 2 (Moscow time until 26 March 1989, EET after), Latvia's
        // and Estonia's 2 (summer time over it in 1989), Ukraine's 2 (its
        // standard lowered on 1 July 1990), whatever the place's longitude
        {"Клайпеда 1990: no decree after 26 March 1989", degrees(55, 43), degrees(21, 7), 1, {1990, 1, 15, 12}, Kind::AreaClock, 2, true, false, false},
        {"Клайпеда 1980: Lithuania's belt 2", degrees(55, 43), degrees(21, 7), 2, {1980, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"Лиепая, summer 1989: summer time over belt 2", degrees(56, 31), degrees(21, 1), 1, {1989, 7, 15, 12}, Kind::AreaClock, 3, true, true, false},
        {"Ужгород 1985: Ukraine's belt 2", degrees(48, 37), degrees(22, 18), 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"Ужгород, August 1990: no decree after 1 July", degrees(48, 37), degrees(22, 18), 1, {1990, 8, 15, 12}, Kind::AreaClock, 3, true, false, false},
        // A saving kept through a whole winter is no summer time.
        {"Ужгород, winter 1991", degrees(48, 37), degrees(22, 18), 2, {1991, 1, 15, 12}, Kind::AreaClock, 3, true, false, false},
        {"Львов, winter 1991", degrees(49, 50), degrees(24, 1), 2, {1991, 1, 15, 12}, Kind::AreaClock, 3, true, false, false},
        {"Кишинев, winter 1941: Moscow's clock as a saving, over belt 2", 47, degrees(28, 50), 2, {1941, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"Кишинев 15.08.1940 01:00: from its first hour", 47, degrees(28, 50), 2, {1940, 8, 15, 1}, Kind::AreaClock, 3, true, false, true},
        // To its last hour: the saving's whole stretch decides.
        {"Вильнюс 02.11.1942 00:30: the war's saving, kept since 1940", degrees(54, 41), degrees(25, 19), 1, {1942, 11, 2, 0.5}, Kind::AreaClock, 2, true, false, false},
        {"Киев 29.09.1991 00:30: its saving's last hours", degrees(50, 27), degrees(30, 31), 2, {1991, 9, 29, 0.5}, Kind::AreaClock, 3, true, false, false},
        // Under one line: Georgia's winter saving of 1996-1997 had a line
        // of its own, and the summers beside it were summer time
        {"Тбилиси, summer 1996", degrees(41, 43), degrees(44, 49), 4, {1996, 4, 15, 12}, Kind::AreaClock, 5, true, true, false},
        {"Тбилиси, winter 1997", degrees(41, 43), degrees(44, 49), 4, {1997, 1, 15, 12}, Kind::AreaClock, 5, true, false, false},
        {"Тбилиси, summer 1997", degrees(41, 43), degrees(44, 49), 4, {1997, 4, 15, 12}, Kind::AreaClock, 5, true, true, false},
        {"Кишинев 1960: belt 2", 47, degrees(28, 50), 2, {1960, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"Лондон, winter 1943: summer time all year", degrees(51, 30.5), -0.125, 0, {1943, 1, 15, 12}, Kind::AreaClock, 1, true, false, false},
        {"Лондон, summer 1942: an hour over that", degrees(51, 30.5), -0.125, 0, {1942, 7, 15, 12}, Kind::AreaClock, 2, true, true, false},
        {"Лондон, winter 1945: the war's hour all year", degrees(51, 30.5), -0.125, 0, {1945, 1, 15, 12}, Kind::AreaClock, 1, true, false, false},
        {"Лондон 15.08.1945: the hour after the last double summer", degrees(51, 30.5), -0.125, 0, {1945, 8, 15, 12}, Kind::AreaClock, 1, true, true, false},
        // A saving that began on 1 December held that winter, though the
        // clocks went forward at 0 h of that day.
        {"Стамбул 15.01.1941: a saving from 1 December", degrees(41, 1), degrees(28, 58), 2, {1941, 1, 15, 12}, Kind::AreaClock, 3, true, false, false},
        {"Боа-Виста 15.01.1966: a saving from 1 December", degrees(2, 49), degrees(-60, 40), -4, {1966, 1, 15, 12}, Kind::AreaClock, -3, true, false, false},
        {"Боа-Виста 15.01.1967: a saving from 1 November", degrees(2, 49), degrees(-60, 40), -4, {1967, 1, 15, 12}, Kind::AreaClock, -3, true, false, false},
        {"Фритаун 15.01.1933: a saving from 1 December", degrees(8, 29), degrees(-13, 14), -1, {1933, 1, 15, 12}, Kind::AreaClock, -2.0 / 3, true, false, false},
        {"Стамбул, summer 1940", degrees(41, 1), degrees(28, 58), 2, {1940, 8, 15, 12}, Kind::AreaClock, 3, true, true, false},
        {"Сидней, January: summer in the south", degrees(-33, 52), degrees(151, 13), 10, {1991, 1, 15, 12}, Kind::AreaClock, 11, true, true, false},
        // Beyond the switches the zone file lists, by its closing rule.
        {"Сидней, January 2045", degrees(-33, 52), degrees(151, 13), 10, {2045, 1, 15, 12}, Kind::AreaClock, 11, true, true, false},
        {"Сидней, July 2045", degrees(-33, 52), degrees(151, 13), 10, {2045, 7, 15, 12}, Kind::AreaClock, 10, false, false, false},
        {"Дублин, July 2045", degrees(53, 20), degrees(-6, 15), 0, {2045, 7, 15, 12}, Kind::AreaClock, 1, true, true, false},
        {"Дублин, January 2045", degrees(53, 20), degrees(-6, 15), 0, {2045, 1, 15, 12}, Kind::AreaClock, 0, false, false, false},
        // Morocco's standard is +1 from 28 October 2018, an hour back in Ramadan.
        {"Касабланка, summer 2018: summer time over 0", degrees(33, 39), degrees(-7, 35), 0, {2018, 7, 15, 12}, Kind::AreaClock, 1, true, true, false},
        {"Касабланка, January 2019", degrees(33, 39), degrees(-7, 35), 0, {2019, 1, 15, 12}, Kind::AreaClock, 1, true, false, false},
        {"Касабланка, January 2020", degrees(33, 39), degrees(-7, 35), 0, {2020, 1, 15, 12}, Kind::AreaClock, 1, true, false, false},
        {"Касабланка, Ramadan 2020", degrees(33, 39), degrees(-7, 35), 1, {2020, 5, 10, 12}, Kind::AreaClock, 0, true, false, false},
        // The hours of a change day: the line in force until 2 h
        {"Москва 26.10.2014 00:30: +4 until 2 h", degrees(55, 45), degrees(37, 37), 3, {2014, 10, 26, 0.5}, Kind::AreaClock, 4, true, false, false},
        {"Москва 26.10.2014 03:00", degrees(55, 45), degrees(37, 37), 2, {2014, 10, 26, 3}, Kind::AreaClock, 3, true, false, true},
        {"Сургут 26.10.2014 00:30", degrees(61, 15), degrees(73, 25), 5, {2014, 10, 26, 0.5}, Kind::AreaClock, 6, true, false, false},
        {"Якутск 26.10.2014 00:30", degrees(62, 2), degrees(129, 44), 9, {2014, 10, 26, 0.5}, Kind::AreaClock, 10, true, false, false},
        {"Волгоград 26.10.2014 00:30", degrees(48, 43), degrees(44, 30), 3, {2014, 10, 26, 0.5}, Kind::AreaClock, 4, true, false, false},
        {"Москва 31.03.1991 00:30: the decree until 2 h", degrees(55, 45), degrees(37, 37), 2, {1991, 3, 31, 0.5}, Kind::AreaClock, 3, true, false, true},
        {"Москва 31.03.1991 03:00: summer time over belt 2", degrees(55, 45), degrees(37, 37), 2, {1991, 3, 31, 3}, Kind::AreaClock, 3, true, true, false},
        {"Новосибирск 31.03.1991 00:30", degrees(55, 2), degrees(82, 55), 6, {1991, 3, 31, 0.5}, Kind::AreaClock, 7, true, false, true},
        {"Москва 27.03.2011 00:30: the decree until 2 h", degrees(55, 45), degrees(37, 37), 2, {2011, 3, 27, 0.5}, Kind::AreaClock, 3, true, false, true},
        // The decree hour ended where a line lowered the standard while it
        // held, as Samara's did when it took Moscow's clock in 2010.
        {"Самара 2005: belt 3", degrees(53, 12), degrees(50, 9), 3, {2005, 1, 15, 12}, Kind::AreaClock, 4, true, false, true},
        {"Самара 2011: +3 its belt, no decree over +2", degrees(53, 12), degrees(50, 9), 2, {2011, 1, 15, 12}, Kind::AreaClock, 3, true, false, false},
        {"Усть-Нера 1975: belt 8, not 10", degrees(64, 34), degrees(143, 14), 10, {1975, 1, 15, 12}, Kind::AreaClock, 9, true, false, false},
        {"Усть-Нера 1975: belt 8", degrees(64, 34), degrees(143, 14), 8, {1975, 1, 15, 12}, Kind::AreaClock, 9, true, false, true},
        {"Усть-Нера 1985: belt 10", degrees(64, 34), degrees(143, 14), 10, {1985, 1, 15, 12}, Kind::AreaClock, 11, true, false, true},
        {"Усть-Нера, summer 1985", degrees(64, 34), degrees(143, 14), 10, {1985, 7, 15, 12}, Kind::AreaClock, 12, true, true, true},
        {"Усть-Нера 1985: belt 8 no longer", degrees(64, 34), degrees(143, 14), 8, {1985, 1, 15, 12}, Kind::AreaClock, 11, true, false, false},
        {"an hour behind, outside the Soviet Union: Мадрид 1985", degrees(40, 25), degrees(-3, 42), 0, {1985, 1, 15, 12}, Kind::AreaClock, 1, true, false, false},
        // At sea the typed zone stands.
        {"open sea", -30, -130, -9, {1990, 1, 15, 12}, Kind::Unknown, 0, false, false, false},
    };
    for (const auto& c : cases) {
        const PlaceClockFact fact = place_clock_fact(system_tz_database(), &shipped_zone_areas(), c.latitude, c.longitude, c.typed, c.at);
        EXPECT_EQ(fact.kind, c.kind) << c.line;
        EXPECT_NEAR(fact.clock, c.clock, 1e-9) << c.line;
        EXPECT_EQ(fact.other_than_given, c.other_than_typed) << c.line;
        EXPECT_EQ(fact.summer, c.summer) << c.line;
        EXPECT_EQ(fact.decree_hour_belt, c.belt) << c.line;
        EXPECT_EQ(fact.time, LocalTimeKind::Regular) << c.line;
        // The system's database, read whole, leaves nothing to tell.
        EXPECT_FALSE(fact.to_tell.areas_unreadable) << c.line;
        EXPECT_TRUE(fact.to_tell.unknown_zones.empty()) << c.line;
        EXPECT_FALSE(fact.to_tell.standard_offsets_unread) << c.line;
    }
}

// A time the clocks skipped or showed twice, with the clock on the other side
// of the switch: Химки, beside Moscow, at midnight of 1 April 1981 (forward
// from +3 to +4) and at 2 h of 26 October 2014 (back from +4 to +3).
TEST(PlaceClock, ATimeTheClocksSkippedOrShowedTwice) {
    const double latitude = degrees(55, 53), longitude = degrees(37, 26);
    const PlaceClockFact skipped = place_clock_fact(system_tz_database(), &shipped_zone_areas(), latitude, longitude, 3, {1981, 4, 1, 0.5});
    EXPECT_EQ(skipped.time, LocalTimeKind::Skipped);
    EXPECT_DOUBLE_EQ(skipped.clock, 4);
    EXPECT_DOUBLE_EQ(skipped.other_clock, 3);
    const PlaceClockFact doubled = place_clock_fact(system_tz_database(), &shipped_zone_areas(), latitude, longitude, 3, {2014, 10, 26, 1.5});
    EXPECT_EQ(doubled.time, LocalTimeKind::Doubled);
    EXPECT_DOUBLE_EQ(doubled.clock, 4);
    EXPECT_DOUBLE_EQ(doubled.other_clock, 3);
    const PlaceClockFact before = place_clock_fact(system_tz_database(), &shipped_zone_areas(), latitude, longitude, 3, {2014, 10, 26, 0.5});
    EXPECT_EQ(before.time, LocalTimeKind::Regular);
}

// Where the boundary data gives a place two areas, the one whose clock or
// standard offset is the zone typed: Сухум, which the boundary data gives to Tbilisi's area first, then
// to Moscow's. In the summer of 2010 Tbilisi kept +4 all year, and Moscow +4
// as summer time over +3; in 2020 Tbilisi +4 and Moscow +3.
TEST(PlaceClock, OfTwoAreasTheOneOfTheZoneTyped) {
    const double latitude = 43.0, longitude = degrees(40, 59);
    const struct {
        const char* what;
        double typed;
        ClockMoment at;
        const char* zone;
        double clock;
    } cases[] = {
        {"the clock typed is Moscow's", 3, {2020, 1, 15, 12}, "Europe/Moscow", 3},
        {"the clock typed is Tbilisi's", 4, {2020, 1, 15, 12}, "Asia/Tbilisi", 4},
        {"neither: the first", 5, {2020, 1, 15, 12}, "Asia/Tbilisi", 4},
        {"the standard typed is Moscow's", 3, {2010, 7, 15, 12}, "Europe/Moscow", 4},
        {"both clocks are the one typed: the first", 4, {2010, 7, 15, 12}, "Asia/Tbilisi", 4},
    };
    for (const auto& c : cases) {
        const TypedPlaceClock clock = place_clock(system_tz_database(), &shipped_zone_areas(), latitude, longitude, c.typed, c.at);
        EXPECT_EQ(clock.zone_name, c.zone) << c.what;
        EXPECT_DOUBLE_EQ(clock.clock(), c.clock) << c.what;
    }
    EXPECT_EQ(place_zone_name(system_tz_database(), shipped_zone_areas(), latitude, longitude), "Asia/Tbilisi");
}

// At sea the typed zone stands, and so it does for every place while the
// areas cannot be read: that is to be told, as the decision says.
TEST(PlaceClock, WithoutAnAreaTheZoneTypedStands) {
    const ClockMoment at{1990, 7, 1, 12};
    const TypedPlaceClock sea = place_clock(system_tz_database(), &shipped_zone_areas(), -30, -130, -9, at);
    EXPECT_EQ(sea.zone_name, "");
    EXPECT_DOUBLE_EQ(sea.clock(), -9);
    EXPECT_DOUBLE_EQ(sea.at.standard, -9);
    EXPECT_FALSE(sea.to_tell.areas_unreadable);
    EXPECT_TRUE(sea.to_tell.unknown_zones.empty());

    const TypedPlaceClock unread = place_clock(system_tz_database(), nullptr, degrees(55, 45), degrees(37, 37), 3, at);
    EXPECT_EQ(unread.zone_name, "");
    EXPECT_DOUBLE_EQ(unread.clock(), 3) << "not Moscow's summer time";
    EXPECT_TRUE(unread.to_tell.areas_unreadable);
    EXPECT_TRUE(unread.to_tell.given_zone_kept);
    const PlaceClockFact fact = place_clock_fact(system_tz_database(), nullptr, degrees(55, 45), degrees(37, 37), 2, at);
    EXPECT_EQ(fact.kind, Kind::Unknown);
    EXPECT_FALSE(fact.other_than_given);
    EXPECT_TRUE(fact.to_tell.areas_unreadable);
}

// A zone area whose name the system's time-zone database does not know (a
// database older than the areas) is passed over, to be told: Moscow in a
// square of such a zone, alone, and over Moscow's own area.
TEST(PlaceClock, AZoneTheSystemDoesNotKnowIsPassedOverToBeTold) {
    TempFolder folder;
    const double latitude = degrees(55, 45), longitude = degrees(37, 37);
    const ClockMoment winter{2020, 1, 15, 12};
    for (const bool with_moscow : {false, true}) {
        std::vector<std::string> zones = {"Nowhere/Unknown"};
        if (with_moscow) zones.push_back("Europe/Moscow");
        const ZoneAreas areas(write_areas_file(folder.path() / (with_moscow ? "two.bin" : "one.bin"),
                                               with_checksum(square_areas(zones, 3000000, 3000000, 6000000, 6000000).bytes())));
        const TypedPlaceClock clock = place_clock(system_tz_database(), &areas, latitude, longitude, 2, winter);
        EXPECT_EQ(clock.zone_name, with_moscow ? "Europe/Moscow" : "");
        EXPECT_DOUBLE_EQ(clock.clock(), with_moscow ? 3 : 2);
        EXPECT_EQ(clock.to_tell.unknown_zones, std::vector<std::string>{"Nowhere/Unknown"});
        EXPECT_EQ(clock.to_tell.given_zone_kept, !with_moscow);
        EXPECT_FALSE(clock.to_tell.areas_unreadable);
        EXPECT_EQ(place_zone_name(system_tz_database(), areas, latitude, longitude), with_moscow ? "Europe/Moscow" : "");

        const PlaceClockFact fact = place_clock_fact(system_tz_database(), &areas, latitude, longitude, 2, winter);
        EXPECT_EQ(fact.kind, with_moscow ? Kind::AreaClock : Kind::Unknown);
        EXPECT_EQ(fact.other_than_given, with_moscow);
        EXPECT_EQ(fact.to_tell.unknown_zones, std::vector<std::string>{"Nowhere/Unknown"});
    }
}

// A history written here rather than the machine's: Moscow's zone, and zones
// shaped as Kaliningrad's (Poland's rules until 7 April 1946, then Moscow
// time, from 1989 an hour less), Ust-Nera's (belt 8, and from 1981 belt 10),
// Aqtobe's (summer time of 1981 as a saving of the line's own, and the winter
// after it an hour ahead of that), Latvia's (its own clock until 1940),
// Lithuania's (Moscow time from 1940, the war, Moscow time again, and from
// 26 March 1989 its belt 2), Ukraine's (Moscow time until 1 July 1990, then
// belt 2 with an hour of saving through the winter), Moldova's (Moscow's
// clock of 1940-1941 written as a saving), Britain's of the war (summer
// time all year, double in summer, and its hour of the summer of 1945 after
// the last double summer), Samara's (belt 3; Moscow's clock from
// 1989 and again from 28 March 2010, its winter after that under a line of
// its own with the same standard) and Georgia's of 1995-1997 (summers
// under one line, the winter between under a line with a saving of its
// own). Places at the main places unless named; years 1981 and 1985 with a
// summer.
void write_history(FixedTzDatabase& tz) {
    using W = FixedTzDatabase::When;
    tz.zone("Europe/Moscow", {"RU"}, TzMainPlace{55.75, 37.6})
        .local_mean_time(2 + 31.0 / 60)
        .line(W{1922, 10, 1}, 2, "-")
        .line(W{1930, 6, 21}, 3, "R")
        .clock(W{1981, 4, 1}, 4)
        .clock(W{1981, 10, 1, 3}, 3)
        .line(W{1991, 3, 31, 2}, 2, "R")
        .line(W{1992, 1, 19, 2}, 3, "R")
        .line(W{2011, 3, 27, 2}, 4, "-")
        .line(W{2014, 10, 26, 2}, 3, "-");
    tz.zone("Test/Kaliningrad", {"RU"}, TzMainPlace{54.72, 20.5})
        .line(W{}, 1, "c")
        .line(W{1945, 4, 10}, 2, "O")
        .clock(W{1945, 4, 29}, 3)
        .clock(W{1945, 11, 1}, 2)
        .line(W{1946, 4, 7}, 3, "R")
        .line(W{1989, 3, 26, 2}, 2, "R")
        .line(W{2011, 3, 27, 2}, 3, "-")
        .line(W{2014, 10, 26, 2}, 2, "-");
    tz.zone("Test/UstNera", {"RU"}, TzMainPlace{64.57, 143.23})
        .line(W{}, 8, "-")
        .line(W{1930, 6, 21}, 9, "R")
        .line(W{1981, 4, 1}, 11, "R")
        .clock(W{1985, 4, 1}, 12)
        .clock(W{1985, 9, 29, 3}, 11)
        .line(W{1991, 3, 31, 2}, 10, "R")
        .line(W{1992, 1, 19, 2}, 11, "R");
    tz.zone("Test/Aqtobe", {"KZ"}, TzMainPlace{50.28, 57.17})
        .line(W{}, 4, "-")
        .line(W{1930, 6, 21}, 5, "-")
        .line(W{1981, 4, 1}, 5, "1")
        .clock(W{1981, 4, 1, 1}, 6)
        .line(W{1981, 10, 1}, 6, "-")
        .line(W{1982, 4, 1}, 5, "R");
    tz.zone("Test/Latvia", {"LV"}, TzMainPlace{56.5, 21.0})
        .line(W{}, 2, "-")
        .line(W{1940, 8, 5}, 3, "-")
        .line(W{1941, 7, 1}, 1, "c")
        .line(W{1944, 10, 13}, 3, "R");
    tz.zone("Test/Vilnius", {"LT"}, TzMainPlace{54.68, 25.32})
        .line(W{}, 1, "-")
        .line(W{1940, 8, 3}, 3, "-")
        .line(W{1941, 6, 24}, 1, "c")
        .line(W{1944, 8, 1}, 3, "R")
        .line(W{1989, 3, 26, 2}, 2, "R")
        .clock(W{1989, 3, 26, 2}, 3)
        .clock(W{1989, 9, 24, 3}, 2)
        .line(W{1991, 9, 29, 2}, 2, "c");
    tz.zone("Test/Kyiv", {"UA"}, TzMainPlace{50.43, 30.52})
        .line(W{}, 2, "-")
        .line(W{1930, 6, 21}, 3, "-")
        .line(W{1941, 9, 20}, 1, "c")
        .line(W{1943, 11, 6}, 3, "R")
        .clock(W{1990, 3, 25, 2}, 4)
        .line(W{1990, 7, 1, 2}, 2, "1")
        .clock(W{1990, 7, 1, 2}, 3)
        .line(W{1991, 9, 29, 3}, 2, "c");
    tz.zone("Test/Chisinau", {"MD"}, TzMainPlace{47.0, 28.83})
        .line(W{}, 2, "z")
        .line(W{1940, 8, 15}, 2, "1")
        .clock(W{1940, 8, 15}, 3)
        .line(W{1941, 7, 17}, 1, "c")
        .line(W{1944, 8, 24}, 3, "R")
        .line(W{1990, 5, 6, 2}, 2, "R");
    tz.zone("Test/London", {"GB"}, TzMainPlace{51.5, 0.1})
        .line(W{}, 0, "G")
        .clock(W{1940, 2, 25, 2}, 1)
        .clock(W{1941, 5, 4, 2}, 2)
        .clock(W{1941, 8, 10, 3}, 1)
        .clock(W{1945, 4, 2, 2}, 2)
        .clock(W{1945, 7, 15, 3}, 1)
        .clock(W{1945, 10, 7, 3}, 0);
    tz.zone("Test/Samara", {"RU"}, TzMainPlace{53.2, 50.15})
        .line(W{}, 3, "-")
        .line(W{1930, 6, 21}, 4, "-")
        .line(W{1989, 3, 26, 2}, 3, "R")
        .line(W{1991, 3, 31, 2}, 2, "R")
        .clock(W{1991, 3, 31, 2}, 3)
        .line(W{1991, 9, 29, 2}, 3, "-")
        .line(W{1991, 10, 20, 3}, 4, "R")
        .line(W{2010, 3, 28, 2}, 3, "R")
        .line(W{2010, 10, 31, 3}, 3, "-")
        .line(W{2011, 3, 27, 2}, 4, "-");
    tz.zone("Test/Tbilisi", {"GE"}, TzMainPlace{41.72, 44.82})
        .line(W{}, 4, "e")
        .clock(W{1995, 3, 26}, 5)
        .clock(W{1995, 9, 24}, 4)
        .clock(W{1996, 3, 31}, 5)
        .line(W{1996, 10, 27}, 4, "1")
        .clock(W{1996, 10, 27}, 5)
        .line(W{1997, 3, 30}, 4, "e")
        .clock(W{1997, 3, 30}, 5)
        .clock(W{1997, 10, 26}, 4);
}

// The zone areas of one zone: a square over the north-east of the world.
const ZoneAreas& areas_of(const std::string& zone) {
    static TempFolder folder;
    static std::map<std::string, std::unique_ptr<ZoneAreas>> areas;
    auto& kept = areas[zone];
    if (!kept)
        kept = std::make_unique<ZoneAreas>(write_areas_file(
            folder.path() / (std::to_string(areas.size()) + ".bin"),
            with_checksum(square_areas({zone}, 0, 0, 17000000, 8000000).bytes())));
    return *kept;
}

const FixedTzDatabase& fixed_history() {
    static FixedTzDatabase tz;
    static const bool written = (write_history(tz), true);
    (void)written;
    return tz;
}

// The decision on the fixed history: summer time over the line's standard
// unless kept through a whole winter, and the decree sentence only under a
// Soviet line (one from 21 June 1930 on, without a rule or on Moscow's) in
// force while the decree held, for the belt the zone kept without the decree
// hour (before the decree, or the standard its Soviet lines came down to).
TEST(PlaceClock, TheDecisionOnAFixedHistory) {
    const struct {
        const char* what;
        const char* zone;
        double latitude, longitude, typed;
        ClockMoment at;
        Kind kind;
        double clock;
        bool summer, belt;
    } cases[] = {
        {"Moscow's belt of 1930, not its longitude's", "Europe/Moscow", 55.75, 37.6, 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, false, true},
        {"summer over the line's standard", "Europe/Moscow", 55.75, 37.6, 2, {1981, 7, 1, 12}, Kind::AreaClock, 4, true, true},
        {"before the decree", "Europe/Moscow", 55.75, 37.6, 1, {1930, 6, 20, 12}, Kind::AreaClock, 2, false, false},
        {"the decree abolished in 1991", "Europe/Moscow", 55.75, 37.6, 1, {1991, 6, 1, 12}, Kind::AreaClock, 2, false, false},
        {"restored in Russia in 1992", "Europe/Moscow", 55.75, 37.6, 2, {2005, 1, 15, 12}, Kind::AreaClock, 3, false, true},
        {"2011-2014: an hour more, no decree sentence", "Europe/Moscow", 55.75, 37.6, 3, {2012, 1, 15, 12}, Kind::AreaClock, 4, false, false},
        {"again from 26 October 2014", "Europe/Moscow", 55.75, 37.6, 2, {2016, 1, 15, 12}, Kind::AreaClock, 3, false, true},
        {"its own mean time before standard time", "Europe/Moscow", 55.75, 37.6, 3, {1900, 1, 15, 12}, Kind::OwnMeanTime, 2.5, false, false},
        {"before 1970, 30 km from the main place", "Europe/Moscow", 55.75 + 30 / kKmPerDegree, 37.6, 2, {1960, 1, 15, 12}, Kind::Unknown, 0, false, false},
        {"on Poland's rules: no Soviet line", "Test/Kaliningrad", 54.72, 20.5, 1, {1945, 8, 15, 12}, Kind::AreaClock, 3, true, false},
        {"Moscow time: belt 2, not the place's", "Test/Kaliningrad", 54.72, 20.5, 1, {1946, 5, 1, 12}, Kind::AreaClock, 3, false, false},
        {"from 1989 no decree", "Test/Kaliningrad", 54.72, 20.5, 1, {1990, 1, 15, 12}, Kind::AreaClock, 2, false, false},
        {"2011-2014 in Kaliningrad", "Test/Kaliningrad", 54.72, 20.5, 2, {2012, 1, 15, 12}, Kind::AreaClock, 3, false, false},
        {"belt 8 of 1930", "Test/UstNera", 64.57, 143.23, 8, {1975, 1, 15, 12}, Kind::AreaClock, 9, false, true},
        {"the longitude's belt 10 not yet", "Test/UstNera", 64.57, 143.23, 10, {1975, 1, 15, 12}, Kind::AreaClock, 9, false, false},
        {"belt 10 from 1981", "Test/UstNera", 64.57, 143.23, 10, {1985, 1, 15, 12}, Kind::AreaClock, 11, false, true},
        {"belt 10 in summer", "Test/UstNera", 64.57, 143.23, 10, {1985, 7, 15, 12}, Kind::AreaClock, 12, true, true},
        {"belt 8 no longer", "Test/UstNera", 64.57, 143.23, 8, {1985, 1, 15, 12}, Kind::AreaClock, 11, false, false},
        {"without the decree in 1991", "Test/UstNera", 64.57, 143.23, 9, {1991, 6, 1, 12}, Kind::AreaClock, 10, false, false},
        {"summer as a saving of the line's own", "Test/Aqtobe", 50.28, 57.17, 4, {1981, 7, 15, 12}, Kind::AreaClock, 6, true, true},
        {"a standard two hours above the belt", "Test/Aqtobe", 50.28, 57.17, 4, {1981, 12, 15, 12}, Kind::AreaClock, 6, false, false},
        {"nor is the hour below it a belt", "Test/Aqtobe", 50.28, 57.17, 5, {1981, 12, 15, 12}, Kind::AreaClock, 6, false, false},
        {"Latvia's own clock before 1940", "Test/Latvia", 56.5, 21.0, 1, {1935, 1, 15, 12}, Kind::AreaClock, 2, false, false},
        // Lithuania's belt is 2 wherever its place lies (Klaipeda at 21° E).
        {"Moscow time of 1940, the war passed over", "Test/Vilnius", 54.68, 25.32, 2, {1940, 12, 15, 12}, Kind::AreaClock, 3, false, true},
        {"belt 2 at 21° E", "Test/Vilnius", 55.72, 21.12, 2, {1980, 1, 15, 12}, Kind::AreaClock, 3, false, true},
        {"no decree after 26 March 1989", "Test/Vilnius", 55.72, 21.12, 1, {1990, 1, 15, 12}, Kind::AreaClock, 2, false, false},
        {"summer time over belt 2 in 1989", "Test/Vilnius", 55.72, 21.12, 1, {1989, 7, 15, 12}, Kind::AreaClock, 3, true, false},
        {"Kaliningrad's Moscow time: belt 2", "Test/Kaliningrad", 54.72, 20.5, 2, {1960, 1, 15, 12}, Kind::AreaClock, 3, false, true},
        {"Ukraine's belt 2 at 22° E", "Test/Kyiv", 48.62, 22.3, 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, false, true},
        {"no decree after 1 July 1990", "Test/Kyiv", 48.62, 22.3, 1, {1990, 8, 15, 12}, Kind::AreaClock, 3, false, false},
        {"a saving through the winter, no summer", "Test/Kyiv", 48.62, 22.3, 2, {1991, 1, 15, 12}, Kind::AreaClock, 3, false, false},
        {"Moldova's Moscow clock as a saving, over belt 2", "Test/Chisinau", 47.0, 28.83, 2, {1941, 1, 15, 12}, Kind::AreaClock, 3, false, true},
        {"nor an hour below that belt", "Test/Chisinau", 47.0, 28.83, 1, {1941, 1, 15, 12}, Kind::AreaClock, 3, false, false},
        {"the last hours of a saving kept all winter", "Test/Kyiv", 50.43, 30.52, 2, {1991, 9, 29, 0.5}, Kind::AreaClock, 3, false, false},
        {"summer under a line of summers", "Test/Tbilisi", 41.72, 44.82, 4, {1996, 4, 15, 12}, Kind::AreaClock, 5, true, false},
        {"the winter under a line of its own", "Test/Tbilisi", 41.72, 44.82, 4, {1997, 1, 15, 12}, Kind::AreaClock, 5, false, false},
        {"summer again under the next line", "Test/Tbilisi", 41.72, 44.82, 4, {1997, 4, 15, 12}, Kind::AreaClock, 5, true, false},
        {"belt 3 under Russia's decree", "Test/Samara", 53.2, 50.15, 3, {2005, 1, 15, 12}, Kind::AreaClock, 4, false, true},
        {"Moscow's clock from 2010: its belt, no decree over +2", "Test/Samara", 53.2, 50.15, 2, {2010, 11, 15, 12}, Kind::AreaClock, 3, false, false},
        {"Moldova's Moscow time from 1944", "Test/Chisinau", 47.0, 28.83, 2, {1960, 1, 15, 12}, Kind::AreaClock, 3, false, true},
        {"summer time all year is none", "Test/London", 51.5, 0.1, 0, {1941, 1, 15, 12}, Kind::AreaClock, 1, false, false},
        {"an hour over it in summer is", "Test/London", 51.5, 0.1, 0, {1941, 7, 15, 12}, Kind::AreaClock, 2, true, false},
        {"and the hour after the last such summer, until autumn", "Test/London", 51.5, 0.1, 0, {1945, 8, 15, 12}, Kind::AreaClock, 1, true, false},
        // The hours of a change day, under the line then in force.
        {"31.03.1991 00:30: the decree still", "Europe/Moscow", 55.75, 37.6, 2, {1991, 3, 31, 0.5}, Kind::AreaClock, 3, false, true},
        {"27.03.2011 00:30: the decree still", "Europe/Moscow", 55.75, 37.6, 2, {2011, 3, 27, 0.5}, Kind::AreaClock, 3, false, true},
        {"26.10.2014 00:30: +4 still", "Europe/Moscow", 55.75, 37.6, 3, {2014, 10, 26, 0.5}, Kind::AreaClock, 4, false, false},
        {"26.10.2014 02:00: the decree again", "Europe/Moscow", 55.75, 37.6, 2, {2014, 10, 26, 2}, Kind::AreaClock, 3, false, true},
        {"belt 10 again from 1992", "Test/UstNera", 64.57, 143.23, 10, {1995, 1, 15, 12}, Kind::AreaClock, 11, false, true},
    };
    for (const auto& c : cases) {
        const PlaceClockFact fact = place_clock_fact(fixed_history(), &areas_of(c.zone), c.latitude, c.longitude, c.typed, c.at);
        EXPECT_EQ(fact.kind, c.kind) << c.what;
        EXPECT_NEAR(fact.clock, c.clock, 1e-9) << c.what;
        EXPECT_EQ(fact.summer, c.summer) << c.what;
        EXPECT_EQ(fact.decree_hour_belt, c.belt) << c.what;
        EXPECT_FALSE(fact.to_tell.standard_offsets_unread) << c.what;
    }
    // The clocks skipped midnight of 1 April 1985 in Ust-Nera's zone, and
    // showed 2:30 of 29 September twice.
    const auto at_switch = [](ClockMoment at) {
        return place_clock_fact(fixed_history(), &areas_of("Test/UstNera"), 64.57, 143.23, 10, at);
    };
    const PlaceClockFact skipped = at_switch({1985, 4, 1, 0.5}), doubled = at_switch({1985, 9, 29, 2.5});
    EXPECT_EQ(skipped.time, LocalTimeKind::Skipped);
    EXPECT_DOUBLE_EQ(skipped.clock, 12);
    EXPECT_DOUBLE_EQ(skipped.other_clock, 11);
    EXPECT_EQ(doubled.time, LocalTimeKind::Doubled);
    EXPECT_DOUBLE_EQ(doubled.clock, 12);
    EXPECT_DOUBLE_EQ(doubled.other_clock, 11);
    EXPECT_EQ(at_switch({1985, 9, 29, 3.5}).time, LocalTimeKind::Regular);
}

// Where the standard offsets cannot be read, of the whole database or of the
// place's zone, the clock is still told, without summer time or the belt, and
// why is to be told; another zone keeps its words.
TEST(PlaceClock, StandardOffsetsThatCannotBeReadAreToBeTold) {
    const TzSourceFailure whole{"/fixed/tzdata.zi", 5, {}, {}};
    const TzSourceFailure zone{FixedTzDatabase::kFile, 0, "Test/UstNera", "строка 3: день «31» не читается"};
    FixedTzDatabase unreadable, refused;
    write_history(unreadable);
    write_history(refused);
    unreadable.source_unreadable(whole);
    refused.zone_refused("Test/UstNera", zone.why);
    const ClockMoment summer{1985, 7, 15, 12};
    for (const auto& [tz, told] : {std::pair<const FixedTzDatabase*, TzSourceFailure>{&unreadable, whole}, {&refused, zone}}) {
        const PlaceClockFact fact = place_clock_fact(*tz, &areas_of("Test/UstNera"), 64.57, 143.23, 10, summer);
        EXPECT_EQ(fact.kind, Kind::AreaClock);
        EXPECT_DOUBLE_EQ(fact.clock, 12);
        EXPECT_TRUE(fact.other_than_given);
        EXPECT_FALSE(fact.summer);
        EXPECT_FALSE(fact.decree_hour_belt);
        ASSERT_TRUE(fact.to_tell.standard_offsets_unread);
        EXPECT_EQ(fact.to_tell.standard_offsets_unread->file, told.file);
        EXPECT_EQ(fact.to_tell.standard_offsets_unread->error_number, told.error_number);
        EXPECT_EQ(fact.to_tell.standard_offsets_unread->zone, told.zone);
        EXPECT_EQ(fact.to_tell.standard_offsets_unread->why, told.why);
    }
    const PlaceClockFact moscow = place_clock_fact(refused, &areas_of("Europe/Moscow"), 55.75, 37.6, 2, {1985, 1, 15, 12});
    EXPECT_TRUE(moscow.decree_hour_belt);
    EXPECT_FALSE(moscow.to_tell.standard_offsets_unread);
}

}  // namespace
