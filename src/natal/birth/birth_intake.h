// The birth data of the frame "Натальный гороскоп": name, sex, date, local time
// and the coordinates of the birth place, read from the boxes of the tab
// "Личный" whichever tab is in front.
#pragma once

#include "astro/city_minutes.h"
#include "common/var.h"

struct Session;

// Copies the birth place into the year-forecast boxes Text26 .. Text29, and with
// the second copy, once the birth place is read, the birth's zone into Text30
// (birth_zone_to_year_box). A rectification ("Ректификация" in front) copies
// nothing: the year forecast's place and zone stay whole.
void copy_birth_place_to_forecast(Session& s, bool second_copy);

// Dignity scores 0..7 cleared; the element of each sign.
void clear_dignities_and_fill_elements(Session& s);

// Sex, name, date, hour and minute into the working variables.
void read_birth_boxes(Session& s);

// The typed date and time into chart_state 32..36 and house_work 32..36.
void record_typed_birth(Session& s);

// An empty hour box means the birth time is unknown: the chart is drawn for 12
// o'clock and the boxes show 12 and 0.
void decide_birth_time_known(Session& s);

// September 1616 is computed for its 29th whatever day was typed.
void september_1616_day(Session& s);

// birth_latitude, birth_longitude, the minutes as typed and chart_state 41, 42
// from the coordinate boxes. The latitude the chart is computed for is limited to
// 65 degrees north and south; the boxes keep what was typed, and so does
// typed_birth_latitude, which is what the other tabs and the viewer show.
void read_birth_coordinates(Session& s);
