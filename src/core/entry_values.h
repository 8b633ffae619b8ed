// The values a calculation starts with that the boxes and the record of where
// their texts came from state. They are worked out again at the start of every
// calculation (Session::begin_calculation) and kept from no command to the
// next, so that they follow what the boxes show, whatever order the boxes were
// typed in and whatever an earlier command left:
//   - the person's sex, from the options «М» and «Ж»;
//   - the city the birth place stands for (chart_state kLastCityId), while its
//     four boxes show what the pick wrote: its id says how the minutes count;
//   - the year forecast's place (chart_state 39 to 42, forecast_latitude and
//     forecast_longitude): the degrees of its boxes, the minutes a fraction of
//     a degree with the sign typed before the degrees ("-0" too);
//   - the working date and time, from the boxes of «Графика» (frame «Первый
//     человек»), where the year forecast starts.
#pragma once

#include "common/var.h"

struct Formmain;
struct Session;

void derive_entry_values(Session& s);
// The year forecast's place alone, as derive_entry_values works it out; for a
// forecast whose boxes were written anew after its start.
void derive_year_forecast_place(Session& s);

// The person's sex as the options «М» and «Ж» state it.
int sex_of_options(const Formmain& f);
// The id of the city the birth place boxes stand for while they show what its
// pick wrote; empty once any of them shows something else.
Var birth_place_city(const Session& s);
