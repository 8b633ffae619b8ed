// The event-date form and the twenty life-event buttons of "Ректификация".
//
// A button chooses the life event (Form2::event_code) and shows the form, whose
// "Завести&" stores the typed date in that event's records: the age at the event,
// the directed and converse positions of the Sun .. Neptune and, when the day is
// known, the event's own chart. The records start from the natal chart that the
// last personal horoscope or rectification left (RectificationState::natal_base).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/var.h"
#include "core/controls.h"
#include "core/typed_birth.h"

struct Session;

// The form `Form2`: one instance for the life of the program, only hidden between
// entries, so its boxes keep what was typed last.
struct Form2 {
    Form2();

    std::string caption;
    bool visible = false;
    // The code of the life event the form is open for, which its button chose.
    int event_code = 0;

    // The event the form is open for, in the words of its button («1-й ребенок»,
    // «Смерть матери»): the form's heading.
    Label event_label;

    TextBox Text5, Text6, Text7;  // year, month and day of the event
    Label Label7, Label8, Label9;
    // The time row, shown for the first marriage and the flat exchange only; the
    // hour and minute typed here are kept in the boxes and read by nothing.
    TextBox vs, l_7, l_8;
    Label Label10, Label11, Label12;
    CommandButton Command4;  // "Города"
    CommandButton cmd9;      // "Завести&"
    // What is stored for the event the form is open for, in words: «Сохранено:
    // 1-й брак, 12.03.1990.»; hidden while nothing is stored for it.
    Label stored_label;

    // What the date boxes hold as numbers, empty until a box first changes.
    Var event_year_entered, event_month, event_day;
    // The day last typed while a marriage button was chosen.
    Var event_day_entered;

    // Set by the window that shows the form. `refresh_view` shows the form's
    // values again after code outside the window changed them (a city picked for
    // the event writes its zone box).
    std::function<void()> on_show, on_hide, refresh_view;
};

// The natal chart the events are measured from, kept from the last personal
// horoscope so that later calculations leave it alone.
struct EventNatalBase {
    bool present = false;  // false until a personal horoscope has been computed
    double birth_year = 0, birth_month = 0, birth_day = 0;
    std::array<double, 21> natal_positions{};
    double chart_ut_hours = 0;
    // The birth the boxes stated for that chart.
    TypedBirth birth;
};

// True for the twenty codes a button sets: 1-4, 8-11, 15-18, 22-25, 29-32.
bool is_life_event_code(int code);
// The event of a code as the user knows it from its button: "1-й брак",
// "смерть матери", ...; empty for a code no button sets.
std::string life_event_name(int code);
// True for the codes that keep converse positions: 1-4, 8-11, 15-18, 22-24.
bool has_converse_record(int code);

struct RectificationState;
// True when a life event is stored: a record with its year.
bool any_life_event_entered(const RectificationState& r);

// The date stored for an event, as the confirmation says it: "12.03.1990",
// without its day "03.1990", without its month "1990 год".
std::string stored_date_text(double year, double month, double day);

// The life-event buttons, one handler each, named after their controls. Each
// opens the form for its event (Form2::event_code): its name as the heading and
// its stored date in the boxes, or empty boxes while none is stored.
void Cmd1_Click(Session& s);
void cmd2_Click(Session& s);
void Cmd3_Click(Session& s);
void Cmd4_Click(Session& s);
void Cmd8_Click(Session& s);
void Cmd9_Click(Session& s);  // "2-й ребенок" (cmd9_Click is the form's "Завести&")
void Cmd10_Click(Session& s);
void Cmd11_Click(Session& s);
void Cmd15_Click(Session& s);
void Cmd16_Click(Session& s);
void Command10_Click(Session& s);
void Command11_Click(Session& s);
void Command15_Click(Session& s);
void Command16_Click(Session& s);
void Command17_Click(Session& s);
void Command112_Click(Session& s);
void Command22_Click(Session& s);
void Command23_Click(Session& s);
void Command7_Click(Session& s);
void Command9_Click(Session& s);

// "Завести&" of the form: stores the event the form is open for. A date that
// cannot be an event's (not in the calendar, before the birth, more than 123
// years after it), an entry before any personal horoscope or an event chart
// that cannot be computed is refused with a message and nothing is stored; the
// form then stays open. The events belong to the birth of the chart they are
// measured from: the first event measured from the chart of another birth
// replaces the events entered before.
void cmd9_Click(Session& s);
// The event chart of a life event on its date (a month of 0 is not known) at
// the universal time of the natal chart the events are measured from, computed
// apart from the session's chart. Throws CalculationError where the chart
// cannot be computed.
void rect_event_chart(Session& s, int code, double year, double month, double day);

// Keeps the natal chart of a personal horoscope just computed as the events' base.
void keep_event_natal_base(Session& s);

// True once an event has been entered (a record with a year).
bool any_life_event_entered(const Session& s);

// Why "Ок" cannot score the entered events, or empty when it can: they were
// entered for another birth than the boxes of "Личный" state now, or the last
// personal horoscope, whose planets' states the scoring reads, is of another.
std::string events_birth_refusal(const Session& s);

// Binds the twenty buttons of the main window and the form's handlers. `show_cities`
// is what "Города" of the form does.
void connect_event_form(Session& s, std::function<void()> show_cities);
