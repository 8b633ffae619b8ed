// The clock of a place typed by hand, decided from the zone areas, the place,
// the zone typed and the moment alone, without a session: the rows follow the
// time-zone paragraph of README.md line by line. What the decision finds to
// tell comes back as data; telling it is the session's (tests/mainwin).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "place/place_clock.h"
#include "place/zone_areas.h"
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
        const char* line;  // what the README says, and the place
        double latitude, longitude, typed;
        ClockMoment at;
        Kind kind;
        double clock;
        bool other_than_typed, summer, belt;
    } cases[] = {
        // "takes the clock of the time-zone area it lies in"
        {"the area's clock, as typed: Москва", degrees(55, 45), degrees(37, 37), 3, {1990, 1, 15, 12}, Kind::AreaClock, 3, false, false, false},
        {"the area's clock, another than typed: Нью-Йорк", degrees(40, 43), -74, -4, {1990, 1, 15, 12}, Kind::AreaClock, -5, true, false, false},
        {"the clock to the minute: Мумбаи", degrees(19, 4), degrees(72, 53), 5.5, {2000, 1, 15, 12}, Kind::AreaClock, 5.5, false, false, false},
        // "Summer time is told over the standard offset ... for the period"
        {"summer time: Москва", degrees(55, 45), degrees(37, 37), 3, {1990, 7, 1, 12}, Kind::AreaClock, 4, true, true, false},
        {"summer over a standard an hour below the winter's: Москва 1991", degrees(55, 45), degrees(37, 37), 2, {1991, 7, 1, 12}, Kind::AreaClock, 3, true, true, false},
        // "where the saving is negative (Ireland ...), the lower clock is the standard"
        {"a negative saving, winter: Дублин", degrees(53, 20), degrees(-6, 15), 1, {2020, 1, 15, 12}, Kind::AreaClock, 0, true, false, false},
        {"a negative saving, summer: Дублин", degrees(53, 20), degrees(-6, 15), 0, {2020, 7, 15, 12}, Kind::AreaClock, 1, true, true, false},
        // "before a zone took standard time, a place kept its own mean time"
        {"own mean time: Санкт-Петербург 1875", degrees(59, 57), degrees(30, 19), 2, {1875, 6, 10, 12}, Kind::OwnMeanTime, 2 + 1 / 60.0, true, false, false},
        {"own mean time, as typed: Москва 1875", degrees(55, 45), degrees(37, 37), 2.5, {1875, 6, 10, 12}, Kind::OwnMeanTime, 2.5, false, false, false},
        // "of a birth before 1970 more than 25 km from it Vortanel says nothing"
        {"before 1970 at the main place: Киев 1955", kKyivLatitude, kKyivLongitude, 2, {1955, 7, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"before 1970, 24 km from the main place", kKyivLatitude + 24 / kKmPerDegree, kKyivLongitude, 2, {1955, 7, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"before 1970, 26 km from the main place", kKyivLatitude + 26 / kKmPerDegree, kKyivLongitude, 2, {1955, 7, 15, 12}, Kind::Unknown, 0, false, false, false},
        {"before 1970 in another city's mean time: Санкт-Петербург 1888", degrees(59, 57), degrees(30, 19), 2, {1888, 6, 10, 12}, Kind::Unknown, 0, false, false, false},
        {"from 1970 away from the main place: Львов", degrees(49, 50), degrees(24, 1), 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        // "A zone typed as the hour belt is named as such only where the
        // standard time was that belt plus an hour: in the Soviet Union from
        // 21 June 1930, and in Russia from 1992 (not in Crimea)"
        {"the belt: Москва 1985", degrees(55, 45), degrees(37, 37), 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"the belt in summer: Киев 1985", degrees(50, 27), degrees(30, 31), 2, {1985, 8, 15, 12}, Kind::AreaClock, 4, true, true, true},
        {"a day before the decree: Москва", degrees(55, 45), degrees(37, 37), 1, {1930, 6, 20, 12}, Kind::AreaClock, 2, true, false, false},
        {"an hour of summer time is no belt: Москва 1991", degrees(55, 45), degrees(37, 37), 2, {1991, 7, 1, 12}, Kind::AreaClock, 3, true, true, false},
        {"the belt in Russia after 1991: Москва 2005", degrees(55, 45), degrees(37, 37), 2, {2005, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"not in Crimea: Симферополь 1995", degrees(44, 57), degrees(34, 6), 2, {1995, 1, 15, 12}, Kind::AreaClock, 3, true, false, false},
        {"the belt of the main place, not of the longitude: Казань 1985", degrees(55, 47), degrees(49, 7), 2, {1985, 1, 15, 12}, Kind::AreaClock, 3, true, false, true},
        {"an hour behind, outside the Soviet Union: Мадрид 1985", degrees(40, 25), degrees(-3, 42), 0, {1985, 1, 15, 12}, Kind::AreaClock, 1, true, false, false},
        // "at sea the typed zone stands"
        {"open sea", -30, -130, -9, {1990, 1, 15, 12}, Kind::Unknown, 0, false, false, false},
    };
    for (const auto& c : cases) {
        const PlaceClockFact fact = place_clock_fact(&shipped_zone_areas(), c.latitude, c.longitude, c.typed, c.at);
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
    const PlaceClockFact skipped = place_clock_fact(&shipped_zone_areas(), latitude, longitude, 3, {1981, 4, 1, 0.5});
    EXPECT_EQ(skipped.time, LocalTimeKind::Skipped);
    EXPECT_DOUBLE_EQ(skipped.clock, 4);
    EXPECT_DOUBLE_EQ(skipped.other_clock, 3);
    const PlaceClockFact doubled = place_clock_fact(&shipped_zone_areas(), latitude, longitude, 3, {2014, 10, 26, 1.5});
    EXPECT_EQ(doubled.time, LocalTimeKind::Doubled);
    EXPECT_DOUBLE_EQ(doubled.clock, 4);
    EXPECT_DOUBLE_EQ(doubled.other_clock, 3);
    const PlaceClockFact before = place_clock_fact(&shipped_zone_areas(), latitude, longitude, 3, {2014, 10, 26, 0.5});
    EXPECT_EQ(before.time, LocalTimeKind::Regular);
}

// "where they give it two, the one whose clock or standard offset is the zone
// typed": Сухум, which the boundary data gives to Tbilisi's area first, then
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
        const TypedPlaceClock clock = place_clock(&shipped_zone_areas(), latitude, longitude, c.typed, c.at);
        EXPECT_EQ(clock.zone_name, c.zone) << c.what;
        EXPECT_DOUBLE_EQ(clock.clock(), c.clock) << c.what;
    }
    EXPECT_EQ(place_zone_name(shipped_zone_areas(), latitude, longitude), "Asia/Tbilisi");
}

// "at sea the typed zone stands", and so it does for every place while the
// areas cannot be read: that is to be told, as the decision says.
TEST(PlaceClock, WithoutAnAreaTheZoneTypedStands) {
    const ClockMoment at{1990, 7, 1, 12};
    const TypedPlaceClock sea = place_clock(&shipped_zone_areas(), -30, -130, -9, at);
    EXPECT_EQ(sea.zone_name, "");
    EXPECT_DOUBLE_EQ(sea.clock(), -9);
    EXPECT_DOUBLE_EQ(sea.at.standard, -9);
    EXPECT_FALSE(sea.to_tell.areas_unreadable);
    EXPECT_TRUE(sea.to_tell.unknown_zones.empty());

    const TypedPlaceClock unread = place_clock(nullptr, degrees(55, 45), degrees(37, 37), 3, at);
    EXPECT_EQ(unread.zone_name, "");
    EXPECT_DOUBLE_EQ(unread.clock(), 3) << "not Moscow's summer time";
    EXPECT_TRUE(unread.to_tell.areas_unreadable);
    EXPECT_TRUE(unread.to_tell.given_zone_kept);
    const PlaceClockFact fact = place_clock_fact(nullptr, degrees(55, 45), degrees(37, 37), 2, at);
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
        const TypedPlaceClock clock = place_clock(&areas, latitude, longitude, 2, winter);
        EXPECT_EQ(clock.zone_name, with_moscow ? "Europe/Moscow" : "");
        EXPECT_DOUBLE_EQ(clock.clock(), with_moscow ? 3 : 2);
        EXPECT_EQ(clock.to_tell.unknown_zones, std::vector<std::string>{"Nowhere/Unknown"});
        EXPECT_EQ(clock.to_tell.given_zone_kept, !with_moscow);
        EXPECT_FALSE(clock.to_tell.areas_unreadable);
        EXPECT_EQ(place_zone_name(areas, latitude, longitude), with_moscow ? "Europe/Moscow" : "");

        const PlaceClockFact fact = place_clock_fact(&areas, latitude, longitude, 2, winter);
        EXPECT_EQ(fact.kind, with_moscow ? Kind::AreaClock : Kind::Unknown);
        EXPECT_EQ(fact.other_than_given, with_moscow);
        EXPECT_EQ(fact.to_tell.unknown_zones, std::vector<std::string>{"Nowhere/Unknown"});
    }
}

}  // namespace
