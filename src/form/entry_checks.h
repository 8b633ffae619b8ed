// The checks of the main window's boxes, made before a calculation starts.
//
// Each calculation checks every box it reads, in the order of the boxes on the
// form: a box must hold a number within its range (a whole number for a year,
// month or day), and the boxes taken together a latitude within ±90°, a
// longitude within ±180°, a zone within ±14 hours (±15 in the forecast tabs,
// whose boxes show the zone with summer time) and a date the calendar has (not
// 31 April, nor a day of 5 to 14 October 1582, which the Gregorian reform left out).
// The first box that fails gets one message box, in Russian, naming the box and
// its range (of a date with boxes left empty, the first empty one on the form:
// «Число» before «Месяц»); the calculation then does not start, and nothing of the last
// calculation (report files, boxes, labels) has been touched.
//
// The program's own warnings keep their texts for the cases they name: a birth
// month above 12 "Illegal month>12", a birth year above 4000 "year>4000", a
// birth day below 1 or above 31 "Day>31" (an empty day box is told as an empty
// month box is); in the
// forecast by days a month above 12 "Illegal month" and a day above 31 "Illegal
// Day". Every other failure has a message of its own. Zone hours with a
// fraction beside zone minutes («3,5» and «30») are refused: which zone was
// meant cannot be told. So are minutes with a minus beside degrees or zone
// hours without one («1» and «-7»): the side of a place or zone is the minus
// before its degrees or hours ("-0" below one), and whether this minus was
// meant for the side, for minutes taken off, or for nothing cannot be told.
//
// Once every box passed, a year below 100 (a birth year, the second person's,
// a forecast year) is taken only when the user confirms it: a question with
// «Да» and «Нет» names the year as typed and the likely one (1975 for «75»).
// «Нет» stops the command as a refusal does; a confirmed year is not asked
// about again while its box holds the same text.
#pragma once

struct Session;

// The birth data of the tab "Личный": what the personal horoscope reads.
bool birth_entries_accepted(Session& s);
// The year forecast: its year and place boxes, and the birth boxes it reads.
bool year_forecast_entries_accepted(Session& s);
// The forecast by days: its date, time and place boxes, those of the year
// forecast's place, and the birth boxes it reads.
bool day_forecast_entries_accepted(Session& s);
// "Ок" on "Совместимость": the second person's date, time and zone.
bool second_person_entries_accepted(Session& s);
