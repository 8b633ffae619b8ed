// What the user is told of the clock at a birth: a picked city's birth time
// that the clocks skipped or showed twice, and what is true of the clock of a
// place typed by hand (place_clock_fact). The natal run tells them
// (natal/birth/birth_zone.cpp).
#pragma once

#include <string>

#include "place/place_clock.h"

// The city's birth time was skipped or shown twice (`kind`): "В городе Москва
// 25.03.1990 часы переводили вперед, и времени 02:30 в тот день не было.
// Гороскоп рассчитан по поясу +4, действовавшему после перевода часов."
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

// The notice of a place typed by hand whose clock at the birth was `fact`,
// decided for `typed`, the zone typed (hours); `when` is the birth date, `hour`
// the birth time where one was typed (`timed`); the chart keeps the typed zone.
// Where the clocks skipped the birth time or showed it twice, it says so in the
// city's words and which side of the switch the typed zone was; else, where
// the fact finds the place's clock another than the one typed, what it was,
// summer time and the hour belt named where they are known. `advised_hours` and
// `advised_minutes` are what the zone boxes take for the place's clock
// (form/zone_boxes.h).
TypedPlaceNotice typed_place_notice(const PlaceClockFact& fact, double typed, const std::string& when, bool timed,
                                    double hour, const std::string& advised_hours, const std::string& advised_minutes);
