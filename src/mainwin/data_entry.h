// Change handlers of the main window's boxes and the wiring of the form model.
//
// Each handler keeps a run variable in step with the text of its box (or with an
// option) the moment it changes. They run when the user types and equally when a
// routine sets a box from code (TextBox::set_text), so the birth data and the
// forecast places travel from box to run variable without a button press.
#pragma once

struct Session;

// Connects the boxes and options of the form model to their change handlers (the
// rectification window's boxes aside: connect_rectification_window); part of
// connect_main_window (runs/wiring.cpp), and all that a test of the boxes without
// the databases and commands needs.
void connect_form_handlers(Session& s);

// Zone, sex and the copies of the tab "Личный".
void l_8_Change(Session& s);
void Text6_Change(Session& s);
void l_o_1_Click(Session& s);
void l_o_2_Click(Session& s);

// Tab "Годовой": the forecast year and the place of the birthday of that year.
void Solaryear_Change(Session& s);
void Text30_Change(Session& s);
void Text26_Change(Session& s);
void Text27_Change(Session& s);
void Text28_Change(Session& s);
void Text29_Change(Session& s);

// Tab "Графика", frame "Первый человек": the birth data of the chart just computed.
void Text45_Change(Session& s);
void Text44_Change(Session& s);
void Text43_Change(Session& s);
void Text42_Change(Session& s);
void Text41_Change(Session& s);
void Text50_Change(Session& s);
void Text46_Change(Session& s);
void Text47_Change(Session& s);
void Text49_Change(Session& s);

// Tab "Прогноз по дням": zone and place of the forecast by days.
void Text69_Change(Session& s);
void Text80_Change(Session& s);
void Text79_Change(Session& s);
void Text78_Change(Session& s);
void Text77_Change(Session& s);

// "Ок" on "Совместимость": stores the second person (name, date and time of
// birth) in the second person's slots of the run record; no calculation starts
// from it.
void Command2_Click(Session& s);
// "O.K." on "Графика": starts the chart viewer, which reads the chart that the last
// natal or rectification run left in d22.txt. Tells the user when it cannot start.
void Command1_Click(Session& s);
