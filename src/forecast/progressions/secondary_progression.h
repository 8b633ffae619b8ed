// The secondary-progressed chart: one day of life after the birth for each year
// of life up to the target date.
#pragma once

struct Session;

// Computes progressed_positions 1..10 for the target date in chart_state 70, 71,
// 69 (year, month, day), or, in a rectification run, for the date of the life
// event being scored. In the forecasts it goes on into the progressed
// conjunctions; in every call it ends with the score rules of the progressed Moon,
// Venus and Mars on the cusps, which raise candidate_score.
//
// chart_state 62 marks a progressed chart in hand: when it is 99 the chart is
// not computed again and the progressed_positions in hand are read, except in
// the year forecast and for the flat exchange (life event 25). In the forecast
// by days that is the chart of the day, which the day's pass computes at the
// zone of the day tab and marks (day_progressed_chart). A call that computes the
// chart without going on into the texts sets it to 99, and so do the house
// formulas of a natal report; the natal chart the forecasts start from keeps it.
//
// The progressed computation borrows the natal slots of natal_positions; at
// return they hold the natal chart again (points 1..16), and the working date
// holds the progressed date, or the birth date when the texts ran. Returns
// whether the progressed conjunctions ran.
bool secondary_progression_driver(Session& s);

// The two halves of the driver, callable apart (the rectification computes the
// progressed chart of each event once and scores every candidate against it).
// The progressed chart of a date: progressed_positions 1..10 for the birth at
// window_middle (local hours), as the driver computes it; the natal slots of
// natal_positions 1, 2 and 10..16 hold the natal chart again at return.
void compute_progressed_chart(Session& s, double window_middle);
// The score rules of the progressed Moon, Venus and Mars on natal_cusps for the
// life event event_code: each rule of the event's kind with its point within a
// degree of its cusp raises candidate_score. Sets region_code to 0.
void score_rules(Session& s, double event_code);
