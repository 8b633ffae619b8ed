// Change handlers of the main window's boxes and the wiring of the form model.
//
// The values a calculation takes from the boxes are worked out when it starts
// (core/entry_values.h), from what the boxes show and the record of where their
// texts came from, never kept in step by a handler: they cannot depend on the
// order the boxes were typed in. What the handlers here still do is what the
// boxes show: a zone-minutes box emptied shows "0", the forecast year is copied
// into the solar year, south and west degrees give the minutes beside them
// their sign, a latitude-minutes box typed on "Прогноз по дням" copies the
// year tab's longitude minutes into its empty longitude-minutes box (or one a
// forecast by days filled from a birth typed by hand), and the boxes of that
// tab filled from the birth follow a birth place or zone typed anew
// (form/zone_boxes.h, day_tab_follows_the_birth). They run whenever the user
// types, also the text the box shows (TextBox::type), and when a routine sets a
// box to another text from code (TextBox::set_text).
#pragma once

struct Session;

// Connects the boxes and options of the form model to their change handlers, and
// the boxes to the record of where their texts came from; part of
// connect_main_window (runs/wiring.cpp), and all that a test of the boxes without
// the databases and commands needs.
void connect_form_handlers(Session& s);

// Tab "Личный": the zone minutes.
void Text6_Change(Session& s);

// Tab "Годовой": the forecast year and the place of the birthday of that year.
void Solaryear_Change(Session& s);
void Text26_Change(Session& s);
void Text28_Change(Session& s);

// Whether the year tab's latitude and longitude minutes show the sign of their
// degrees that a change handler gave them since the program wrote them; and,
// after a calculation wrote the tab anew from the same birth, that sign given
// again: the minutes show what they show in a program run without that
// calculation.
struct YearMinutesSign {
    bool latitude = false, longitude = false;
};
YearMinutesSign year_minutes_sign(const Session& s);
void year_minutes_keep_degrees_sign(Session& s, const YearMinutesSign& before);

// Tab "Прогноз по дням": the place of the forecast by days.
void Text79_Change(Session& s);
void Text78_Change(Session& s);

// "Ок" on "Совместимость": checks the second person's date, time and zone, and
// an empty zone box then shows "0". Nothing is stored: no calculation reads the
// second person.
void Command2_Click(Session& s);
// "O.K." on "Графика": starts the chart viewer, which reads the chart that the last
// natal or rectification run left in d22.txt. Tells the user when it cannot start.
void Command1_Click(Session& s);
