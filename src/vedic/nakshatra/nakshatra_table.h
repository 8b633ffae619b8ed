// The 27 nakshatras of the sidereal zodiac and the Moon's nakshatra.
#pragma once

struct Session;

// Writes the nakshatra table (start, name, lord, Vimshottari days of slots 1..27
// and the wrap-around slot 28), the nakshatra of each Vedic body 1..13 and
// moon_nakshatra, from the sidereal longitudes of the natal run. Prints nothing.
// Every personal horoscope builds it, so that a later forecast with its dasha
// always finds the table of the chart it forecasts.
void nakshatra_table(Session& s);

// The nakshatra 1..27 of a sidereal longitude 0 <= l < 360: the whole part of
// l divided by 360 / 27, plus one (the start table is not consulted).
int nakshatra_of_longitude(double sidereal_longitude);

// The reading of the Moon's nakshatra (blocks of nakshatras 1 to 5 and 7 to 27):
// lines in the chapter files and the profession buffer, and the counters its
// rules raise. The first step of the Vedic reading of a timed chart.
void moon_nakshatra_reading(Session& s);

// The table, then the Moon's reading.
void nakshatra_table_and_moon_reading(Session& s);
