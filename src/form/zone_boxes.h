// The place and zone boxes of the places a city can be picked for, what each
// shows, and the record of where their texts came from (place/box_origin.h):
// the birth's (l_8 with its minutes Text6, and the copy Text70 on
// "Ректификация"), the partner's (Text10), the year forecast's (Text30), the
// forecast by days' (Text69) and the life event's (l_8 of the event-date form).
//
// A box that a pick filled (or the personal horoscope, in a forecast's box, from
// a typed birth) shows the zone the next calculation takes at the date of its
// own tab, and follows that date as it is typed; a pick made before the date is
// typed leaves it empty until then. The event form's box shows the clock of the
// birth place at the event's date until a city is picked for the event. A box
// the user typed into keeps what was typed.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "place/box_origin.h"

struct Formmain;
struct Session;
struct TextBox;

// The places a pick fills, by the tab in front.
enum class PickPlace { Birth,
                       Partner,
                       YearForecast,
                       DayForecast,
                       Event };
PickPlace pick_place_of_tab(const std::string& caption);

// A box of the main window's form, as a member of it.
using FormBox = TextBox Formmain::*;
// The coordinate boxes of a place: latitude degrees and minutes, longitude
// degrees and minutes. None (null) for the life event: the event-date form has
// no place boxes.
std::array<FormBox, 4> place_coordinate_boxes(PickPlace place);

// Whether the birth's zone boxes (hours and minutes) still show what the
// program wrote there for a city: a pick, a load with the city's zone name.
bool birth_zone_stands_for_city(const Session& s);

// The local time typed into an hour and a minute box, in decimal hours; noon
// while the hour box is empty (an unknown birth time is charted at noon).
double typed_clock_hour(const TextBox& hour, const TextBox& minute);

// The local date and hour of a place whose zone its box shows: the birth's, the
// partner's birth, the birthday in the year of the solar return (the birth
// itself until that year and the birthday are on the tab: the forecasts by days
// need the box), the first day
// of the forecast by days (the 1st when its day is empty), the life event (the
// 15th when its day is empty), each at the hour typed for it. Nothing while the
// tab's year or month (or the day of a birth) is not typed.
std::optional<ClockMoment> place_moment(const Session& s, PickPlace place);

// The zone boxes of a city picked for a place: each shows the city's clock at its
// own tab's date and stands for the city. A pick for the birth fills the other
// places too, which start as the birth place.
void show_picked_city(Session& s, PickPlace place, long long city_id, const CityRow& row);

// A date, time or place box of the place changed (typing, or loading a person).
// While the place's zone box stands for a city or a typed birth, it shows that
// zone at the new date, once the date is a date again. Nothing happens while a
// calculation runs (its own writes into the boxes).
void picked_zone_follows_date(Session& s, PickPlace place);

// The forecast tabs' dates were written by the program (a personal horoscope
// starts them from this year and the birthday): their zone boxes show the zones
// of the new dates, as when the user types them.
void forecast_zones_follow_dates(Session& s);

// Whether a box of "Прогноз по дням" counts as empty for a forecast by days: it
// is empty, or it shows what was filled there from the birth (by a forecast by
// days, or by a pick of the birth place), which follows the birth.
bool day_box_follows_birth(const Session& s, const TextBox& box);

// Whether a box of "Прогноз по дням" shows what a program run that ran no
// forecast by days leaves empty: it is empty, or shows what was filled there
// from a birth whose boxes no pick of its city stands for
// (day_place_shows_the_birth).
bool day_box_empty_without_day_forecast(const Session& s, const TextBox& box);

// Records that the program filled a box of "Прогноз по дням" from the birth:
// the place boxes from the birth place, the zone box with the zone the forecast
// by days used at its first day.
void record_day_box_from_birth(Session& s, const TextBox& box);

// A personal horoscope shows the birth in the boxes of "Прогноз по дням" that
// follow it (filled by a forecast by days, or by a pick of the birth's city) as
// the first horoscope of a program run leaves them: the place and zone of the
// city the birth's boxes stand for as its pick left them, else nothing (the
// next forecast by days fills them from the birth it computes). A box typed
// into or filled by a pick on that tab stays. The zone is shown at the tab's
// date by forecast_zones_follow_dates.
void day_boxes_show_the_birth(Session& s);

// The same once a box of the birth is typed or loaded anew, outside a
// calculation, the zone shown at the tab's date: the day tab never shows the
// place of a birth the boxes no longer state, nor what a forecast by days of
// it left there, but what a program run shows that ran none. The zone box does
// so too once the tab's date or place is typed anew (picked_zone_follows_date).
void day_tab_follows_the_birth(Session& s);

// Whether the year tab's place and zone boxes all still show what was filled
// there from the birth: by a personal horoscope, or by a pick of the birth's
// city. They follow the birth: a forecast shows in them the birth the boxes of
// "Личный" state, which may since be another than the pick's city (a person
// loaded, a birth typed, or only its place typed over the pick).
bool year_tab_follows_the_birth(const Session& s);

// Binds the typing of every place, zone, hour and minute box to the record:
// a box typed into holds the user's text (TextBox::on_typed). A latitude or
// longitude typed also empties the box that names the place (l_2 of the
// birth, Text2 of the partner): a typed place is no city's.
void connect_box_origins(Session& s);

// The zone typed for the birth (l_8 with its minutes), or the picked city the
// natal boxes stand for, into the year forecast's box, shown at that tab's date:
// what the personal horoscope hands on to the forecasts.
void birth_zone_to_year_box(Session& s);

// An offset as the natal zone boxes hold it: whole hours in l_8 and the minutes
// in Text6, which carry the sign only when the hours are 0 (-3:30 is "-3" and
// "30", -0:25 is "0" and "-25"), as the calculations read the two boxes.
struct ZoneBoxTexts {
    std::string hours, minutes;
};
ZoneBoxTexts zone_box_texts(double offset);

// Writes an offset into l_8 and Text6; the zone variables then hold what the two
// boxes state (the hours in both offsets, the minutes in zone_minutes), whether
// or not a text changed.
void set_natal_zone_boxes(Session& s, double offset);
