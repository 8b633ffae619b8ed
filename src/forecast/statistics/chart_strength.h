// Chart strength of the forecast by days: each day's transit chart weighed by
// element, cross, zone, quadrant and half of the zodiac as the natal cosmogram
// weighs the birth chart, rebuilding the solar karmic and cosmic statuses that
// the day's later stages read. It writes no report line.
#pragma once

struct Session;

// Runs once in every day's pass, after the day's transit chart and before the
// day's progressions. Replaces solar_karmic_status and solar_cosmic_status of
// bodies 1..16, lowers solar_aphetic_status of bodies on the transit south node
// or on transit Lilith, and rewrites the dominant element, cross and zone codes
// it finds.
void chart_strength_and_element_emphasis(Session& s);
