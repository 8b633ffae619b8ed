// The input form Natal without its widgets: loading the settings and the
// handed-over chart into the boxes, the picture options, and "Построить", which
// turns the boxes into the Julian days, steps and clock that the render windows
// read. The Qt form (natal_form.h) copies its widgets to and from v.natal.
#pragma once

#include <string>

#include "drawing/form_values.h"
#include "drawing/viewer_state.h"

// A moment of the computer's clock.
struct ViewerMoment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// Row w takes the current moment, zone 3 and the name "ТР"; the step boxes are
// enabled and the name box w10 disabled.
void Tranziti(ViewerState& v, const ViewerMoment& now);
// Enables every box of row w.
void def_fo(ViewerState& v);

// The picture options "Транзит", "Совместимость" and "Натал".
void Option1_Click(ViewerState& v, const ViewerMoment& now);
void Option2_Click(ViewerState& v);
void Option3_Click(ViewerState& v);

// The load handler: row w from the clock, the display size and depth from
// seting.txt, row f from d22.txt. A missing or damaged file leaves defaults in
// place (the settings' own, the current moment in Moscow for the chart). Both
// are read where the list of data files says (common/data_files.h), given the
// working folder and the program's data folder (shipped; none when empty).
// Returns the messages for the user, "" when both files were read.
std::string natal_form_load(ViewerState& v, const ViewerMoment& now, const std::string& work = ".",
                            const std::string& shipped = "");

// The check made before "Построить" computes: every box the chosen picture reads
// holds a number within its range (the date boxes a whole number and a date the
// calendar has; empty time, zone and place boxes count as 0). Returns the one
// message in Russian naming the first box that fails and its range, or "".
std::string natal_form_refusal(const ViewerState& v);

// "Построить": the universal times f9 and w9, jd1, jd2, the step tranz (days)
// and hms (hours), the transit clock (slots 15, 16, 17). Returns the picture to
// show.
RenderKind Command1_Click(ViewerState& v);

// The chosen picture.
RenderKind selected_render_kind(const ViewerState& v);
