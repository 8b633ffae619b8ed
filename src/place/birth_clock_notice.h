// What the user is told of the clock at a birth: a picked city's birth time
// that the clocks skipped or showed twice, and what is true of the clock of a
// place typed by hand (place_clock_fact). The natal run tells them
// (natal/birth/birth_zone.cpp).
#pragma once

#include <string>

#include "place/place_clock.h"

// The city's birth time was skipped or shown twice (`kind`): "В городе Москва
// 25.03.1990 часы перевели вперед, и времени 02:30 в тот день не было.
// Гороскоп рассчитан по разнице с Гринвичем +4: так шли часы после перевода."
// `where` names the place ("В городе Москва "), `when` the date, `hour` the
// typed time, `clock` the city's clock the chart takes.
std::string city_switch_notice(const std::string& where, const std::string& when, LocalTimeKind kind, double hour,
                               double clock);

struct TypedPlaceNotice {
    std::string text;  // the notice; empty where nothing is to be said
    // The line the reports write under the birth data: a birth time the
    // clocks skipped or showed twice, as for a city; empty otherwise.
    std::string report_note;
};

// What the zone boxes take for a clock ("-5" and "0", "0" and "-30";
// form/zone_boxes.h).
struct ZoneAdvice {
    std::string hours, minutes;
};

// The notice of a place typed by hand whose clock at the birth was `fact`,
// decided for `typed`, the zone typed (hours); `when` is the birth date, `hour`
// the birth time where one was typed (`timed`); the chart keeps the typed zone.
// Where the clocks skipped the birth time or showed it twice, it says so in the
// city's words and which side of the switch the typed zone was; else, where
// the fact finds the place's clock another than the one typed, what it was,
// summer time and the hour belt named where they are known. `advised` is what
// the zone boxes take for the place's clock, `advised_other` for the clock of
// the second pass of a time the clocks showed twice.
TypedPlaceNotice typed_place_notice(const PlaceClockFact& fact, double typed, const std::string& when, bool timed,
                                    double hour, const ZoneAdvice& advised, const ZoneAdvice& advised_other);
