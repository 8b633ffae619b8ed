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
// Such a message names each box by what it holds («в поле … стоит «-8»»): a
// pick, a loaded person or a change handler may have filled it.
//
// Once every box passed, a year below 100 (a birth year, the second person's,
// a forecast year) is taken only when the user confirms it: a question with
// «Да» and «Нет» names the year as typed and the likely one (1975 for «75»).
// «Нет» stops the command as a refusal does; a confirmed year is not asked
// about again while its box holds the same text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Formmain;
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

// The side a minus before a pair's whole part stands for, which the refusal
// tells the user how to type.
enum class PairSide { South,
                      West,
                      WestOfGreenwich };
// Why a whole part and its sixtieths, as their two texts give them, cannot be
// read (num::typed_pair: a minus on the sixtieths beside a positive whole);
// nothing where they can. `whole_place` and `part_place` name the boxes or
// columns as the message names them ("поле «Широта, градусы» (вкладка
// «Личный»)", "столбце «Широта, минуты»"). The message has no last sentence:
// the caller says what was not done.
std::optional<std::string> pair_sign_refusal(PairSide side, std::string_view whole_place, std::string_view whole_text,
                                             std::string_view part_place, std::string_view part_text);
// The first pair of the birth's boxes that the calculations refuse, whatever
// else they hold: the zone's hours and minutes (hours with a fraction beside
// minutes, a minus on the minutes beside positive hours), then the latitude
// and the longitude (a minus on the minutes beside positive degrees). The
// message as the calculation gives it, without its last sentence.
std::optional<std::string> birth_pair_refusal(const Formmain& f);
