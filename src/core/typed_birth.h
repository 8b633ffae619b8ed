// The birth that the boxes of "Личный" state, as one value: what a personal
// horoscope and a rectification read from them. The life events and a held
// rectification result belong to the birth they were computed for, and are
// used again only while the boxes still state that birth.
#pragma once

#include <string>

struct Session;

struct TypedBirth {
    std::string name;
    double sex = 0;  // 1 male, 2 female
    double year = 0, month = 0, day = 0;
    // Without a birth time the chart is computed for noon and the minute the
    // user left in the minute box.
    bool time_known = false;
    double hour = 0, minute = 0, seconds = 0;
    // The zone and the place as the chart reads its boxes (num::typed_pair):
    // "-0" and 30 min is the zone "0" and "-30" is, and "-0" "7" the place
    // "0" "-7" is; the minutes of a picked city of the old rows are hundredths
    // of a degree.
    double zone = 0;
    double latitude = 0, longitude = 0;

    bool operator==(const TypedBirth&) const = default;
};

// The birth the boxes state now. Boxes that read as the same number ("07" and
// "7", an empty minute box and "0") state the same birth, so do a zone's or a
// coordinate's boxes that read as the same value, and so do the noon and
// minute that a run without a birth time writes into the time boxes.
TypedBirth typed_birth(const Session& s);

// True while the hour and minute boxes hold the noon that a run without a
// birth time wrote there and the user has not typed over.
bool hour_box_holds_untimed_noon(const Session& s);

// The hour a birth without a birth time is charted at.
inline constexpr double kUntimedBirthHour = 12;

// Whether the boxes of «Личный» give a birth time: the hour box holds an hour
// typed or loaded. An empty hour box is the user's sign of an unknown time, and
// so is the noon an untimed horoscope wrote there, until either time box is
// typed into (a 12 typed over that noon is a birth time). Every calculation
// that reads the birth from the boxes decides by this, whatever order the
// boxes were typed in.
bool birth_time_given(const Session& s);

// The birth for a message: the name and the date as the boxes gave them.
std::string birth_description(const TypedBirth& b);

// What differs between two births, in words for a message: "изменено место
// рождения", "изменены дата рождения и время рождения"; empty when nothing does.
std::string birth_change_words(const TypedBirth& was, const TypedBirth& now);

// Why a forecast cannot start from the natal chart of the session's list: the
// chart is of another birth than the boxes of "Личный" state now. Empty when
// it can. It names what has changed since (the place, the date ...).
std::string natal_chart_birth_refusal(const Session& s);
