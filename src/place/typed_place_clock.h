// The clock of a place typed by hand (typed_place_clock). A forecast takes a
// clock that a city of the atlas within kSameClockKm of the place shows at the
// forecast's moment, wherever there is such a city. Where the cities near agree
// then, their clock, whatever zone was typed for the birth. Where they
// disagree (the place lies near a border), the clock of the place's side: the
// cities whose clocks showed the zone typed for the birth at the birth, or,
// where none did, those whose standard zone it was (a zone typed without the
// summer hour then in force). A side that disagrees in its turn (both sides
// kept one clock at the birth and parted later) gives its nearest city's
// clock, and the user is told once which city's clock the forecast took and
// that a city picked settles it. A typed zone that no city near showed or had
// as its standard zone at the birth has no side: the nearest city's clock, of
// which the user is told as such (never as a border). A forecast place other
// than the birth place has no typed clock of its own: every city near it
// counts. Where no city lies that near, the zone as typed stands without a
// word.
#pragma once

#include <optional>
#include <string>

#include "place/city_clock.h"

struct Session;

// A clock the place is known to have kept: the zone typed for it at the birth.
struct KeptClock {
    double zone = 0;
    ClockMoment at;
};

// What the cities of the atlas around a place typed by hand tell of its clock at
// a moment (the rule at the top of this file).
struct TypedPlaceClock {
    enum class Verdict {
        NoCityNear,  // no city within kSameClockKm: the zone as given
        Shared,      // the cities near, or those of the place's side, agree: their clock
        NoneKept,    // no city near showed the given zone (or had it as its standard zone) at the birth: the
                     // nearest city's clock
        Border,      // the place's side disagrees at the moment: its nearest city's clock
    };
    Verdict verdict = Verdict::NoCityNear;
    double clock = 0;  // the zone to take
    // Whether the clocks of a city near showed the given zone at the birth (always
    // true without a kept clock); false where only their standard zone was the
    // one given.
    bool clock_shown_at_birth = false;
    // The nearest city within the distance and its clock at the birth (the moment
    // of `kept`, or the moment asked for without one); empty with NoCityNear.
    std::string nearest_city;
    CityZone nearest_zone;
    // With NoneKept and Border, the city whose clock `clock` is.
    std::string clock_city;
};
// `given` is the zone to take where no city lies near; `kept`, where the zone
// was typed for this very place, the clock it kept then (without it every city
// near counts, as for a forecast place other than the birth place).
TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given,
                                  const std::optional<KeptClock>& kept, const ClockMoment& at);
