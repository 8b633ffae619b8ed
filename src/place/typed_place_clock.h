// The clock of a place typed by hand (typed_place_clock). The zone typed for
// the birth is the clock the place kept at the birth. A city of the atlas within
// kSameClockKm shares the place's clock only when its clocks showed that zone at
// the birth too: at a border, a city of the other side that showed another time
// then says nothing of the place, however near it lies. A zone typed without the
// summer hour that was in force is the standard zone of the place: where no
// city's clocks showed the zone as typed, the cities whose standard zone it was
// share the place's clock. When the cities that share the birth's clock also
// agree at the forecast's moment, the forecast takes their clock there (summer
// time, and the rules the country took since). When
// they disagree then (both sides kept one clock at the birth and parted later),
// or no city near kept the birth's clock (the only cities near lie across the
// border), nothing in the atlas tells the place's side: the forecast keeps the
// zone as typed, and the user is told once which zone it used and that a city
// picked settles it. Cities of the other side alone that kept the birth's clock
// and parted from it later cannot be told apart from the place's own. A forecast
// place other than the birth place has no typed clock of its own: every city
// near it counts. Where no city lies that near, the zone as typed stands
// without a word.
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
        Shared,      // the cities that kept the place's clock agree: their clock
        NoneKept,    // no city near kept the place's clock (or its standard zone) at the birth: the zone as given
        Border,      // those that kept it disagree at the moment: the zone as given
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
};
// `given` is the zone to take where the atlas cannot tell; `kept`, where the
// zone was typed for this very place, the clock it kept then (without it every
// city near counts, as for a forecast place other than the birth place).
TypedPlaceClock typed_place_clock(Session& s, double latitude, double longitude, double given,
                                  const std::optional<KeptClock>& kept, const ClockMoment& at);
