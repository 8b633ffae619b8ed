// The firdaria listing ("Фирдары") and the table of lots ("Жребии") of the main
// window.
#pragma once

struct Session;

// Keeps the person of a chart that has just been completed (name, birth date and
// hour, day or night birth and the birth moment, beside the chart itself), so that
// the firdaria list that person whatever the boxes, a city pick or a forecast
// changed since.
void keep_chart_person(Session& s);

// "Фирдары": appends the firdaria of the person of the last completed personal
// horoscope or rectification to firdar.txt and shows the file, all or nothing
// like a calculation (run_on_last_calculation): a list that cannot be written
// whole leaves the file as it was. Without such a chart it says so and lists
// nothing.
void Command18_Click(Session& s);
// "Жребии": shows jrebii.txt, the lots the personal horoscope wrote.
void Command19_Click(Session& s);

// Binds both buttons.
void connect_firdaria_handlers(Session& s);
