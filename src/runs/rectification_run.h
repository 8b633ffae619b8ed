// "Ок" on "Ректификация": the rectification run, from the window typed in the
// boxes through the natal run with the candidate search to the rectified time on
// "Графика" and the joined report in Text75.
#pragma once

struct Session;
struct SquareChart;

// The click on Command8. A window that gives no candidate or is longer than two
// days is refused with a message before anything is deleted. The candidates are
// clock times of the zone typed on "Личный", minutes included, and the run
// writes neither zone box. A run that stops (cancelled, no candidate scored, a
// file that cannot be written) leaves no result and holds none, and every box
// shows what it showed before: the personal horoscope command then computes
// anew.
void Command8_Click(Session& s, SquareChart* square_chart = nullptr);

// Binds the command to Command8.
void connect_rectification_run(Session& s, SquareChart* square_chart = nullptr);
