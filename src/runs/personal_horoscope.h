// "Рассчитать" on the tab "Личный": the personal horoscope, from clearing the
// results of any earlier calculation through the natal run to the joined report
// in the text window and in the report box Text75.
#pragma once

#include <string>

struct Session;
struct SquareChart;

// The degrees of a point within its sign as the position lines show them: four
// decimals at most, lengthened with zeros so that the degrees keep their place
// ("12,5000", "12,340", a whole number as "12,0000").
std::string position_degree_text(double degrees_in_sign);

// Joins the chapters 0.doc to 14.doc into 0text.doc ("13.doc", which no stage
// writes, is created empty when missing) and returns the joined text.
std::string join_personal_report(Session& s);

// The click on Command30. square_chart is the main window's square chart control
// (none in a test without a window). While a rectification result is held for
// the birth the boxes state (Session::held_rectification) nothing is computed:
// the rectified report is shown again from the rectified chart
// (run_on_last_calculation), the report box beginning with a line that names
// the rectified moment and how to compute the time typed.
void Command30_Click(Session& s, SquareChart* square_chart = nullptr);

// Binds the command to Command30, and to the typing of the birth's boxes: a
// box typed anew ends the held rectification result, so that the next
// «Рассчитать» computes the birth as typed.
void connect_personal_horoscope(Session& s, SquareChart* square_chart = nullptr);
