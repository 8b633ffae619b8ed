// Work values of the progressed-conjunction passes: the natal point under test,
// the first point of a pass, the separation of the progressed body from the natal
// point and the orb it is measured against. Every pass (Sun, Moon, Mercury,
// Mars, Jupiter, Saturn, Venus) shares them; the header lines of the passes read
// the separation from here.
#pragma once

struct ProgressionState {
    // 0 when the birth time is known to the minute (the Ascendant takes part), else 1.
    double pass_first_point = 0;
    // Degrees, 0..180, rounded to two decimals when above 1.
    double current_separation = 0;
    double current_orb = 0;
    // Progressed Mars from natal Mars, 0..180; widens the Mars orb of the forecast by days.
    double progressed_mars_arc = 0;
};
