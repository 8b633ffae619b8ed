// The forecast (solar-return) chart against the birth chart.
#pragma once

struct Session;

// For each natal point i 0..15 and solar point j above it (i < j <= 16): the
// separation into solar_natal_separation_table and as one line into lA.txt; close
// conjunctions and aspects score into the four solar everyday / phenomenal score
// arrays, by point number (element p gathers natal p and solar p alike), and move
// solar_aphetic_status. Then, for points 1..20, the support and affliction sums,
// their totals and the state word "DOB" (support at least affliction) or "POR".
// The score arrays, solar_aphetic_status and the totals add to what they hold.
void two_chart_aspect_table(Session& s);
