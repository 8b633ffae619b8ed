// The clock of a place: what the clocks of a city showed at a local date and
// time, the zone a box filled by a pick stands for, the clock of a place typed
// by hand as the cities of the atlas around it tell it, and an offset in the
// words of a message. The city picker, the natal run and the forecasts all ask
// here, so that each rule has one home.
//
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
#include <vector>

#include "astro/tz_database.h"
#include "form/picked_zone.h"

struct Session;
class Atlas;
struct TextBox;

// From this city id on the minute columns hold arc minutes.
inline constexpr int city_id_first_minutes = 7113;
// 21 June 1930: before this date the standard zone is one hour below the stored one.
inline constexpr int decree_time_start_year = 1930, decree_time_start_month = 6, decree_time_start_day = 21;

// The zone of a city on a local date and hour. A city with a zone name takes the
// time-zone database at every date; one without takes the tables of its region
// as a pick on "Личный" runs them, or, outside every region of the tables, its
// stored offset.
struct CityZone {
    double standard = 0;  // hours east of Greenwich
    double clock = 0;     // summer time included
    // Whether the clocks of the city skipped the hour or showed it twice (known
    // only from the time-zone database).
    LocalTimeKind kind = LocalTimeKind::Regular;
};
CityZone city_zone_on(const CityRow& row, long long city_id, const ClockMoment& at);
// The zone the time-zone database gives for a zone name at a local date and
// hour; nothing for an empty name or one the system's database does not know.
std::optional<CityZone> named_zone_on(const std::string& zone, const ClockMoment& at);

// Whether two offsets are the same clock, to the minute.
bool same_clock(double a, double b);

// Whether the box (and its minutes box, where it has one) shows what a pick last
// wrote there.
bool picked_zone_shown(const PickedZone& pick, const TextBox& hours, const TextBox* minutes);
// Whether a forecast's box shows the zone the personal horoscope copied there
// from a typed birth (or what a forecast wrote there since).
bool typed_birth_zone_shown(const PickedZone& record, const TextBox& hours);

// Whether the box shows what the program last wrote there for a city or a typed
// birth; false for a zone typed by hand.
bool zone_box_follows_record(const PickedZone& record, const TextBox& hours, const TextBox* minutes);

// The zone a box filled by a pick stands for at a local date: that city's, while
// the box (and its minutes box, where it has one) shows what the pick last wrote
// there. Nothing for a zone typed by hand.
std::optional<CityZone> picked_zone_on(const PickedZone& pick, const TextBox& hours, const TextBox* minutes,
                                       const ClockMoment& at);

// Records that a pick of the city wrote the box (and its minutes box), or, for a
// box already recorded, that the program wrote it anew for the same city or birth.
void remember_picked_zone(PickedZone& pick, long long city_id, const CityRow& row, const TextBox& hours,
                          const TextBox* minutes);
void remember_picked_zone(PickedZone& pick, const TextBox& hours, const TextBox* minutes);
// Records that the box shows the zone typed for a birth.
void remember_typed_birth_zone(PickedZone& record, const TypedBirthZone& birth, const TextBox& hours);

// The city database's atlas of the session, read at its first use; null (the
// detail in the log) when the database cannot be read.
Atlas* session_atlas(Session& s);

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

// The zone a box stands for at a moment, for the place of its tab: the picked
// city's clock, or, for a zone copied from a typed birth, the clock of the place
// by the atlas around it (`by_atlas`: what the atlas told). Nothing for a zone
// typed by hand, which is the zone as typed.
struct RecordedClock {
    double clock = 0;
    std::optional<TypedPlaceClock> by_atlas;
};
std::optional<RecordedClock> recorded_clock(Session& s, const PickedZone& record, const TextBox& hours,
                                            const TextBox* minutes, double latitude, double longitude,
                                            const ClockMoment& at);

// An offset as a person reads it in a message: "+3", "-3:30", "0", "+5:45".
std::string zone_words(double offset);

// Shows a notice about a clock once: the same text is not shown again in the
// program's run.
void tell_once(Session& s, const std::string& text);
