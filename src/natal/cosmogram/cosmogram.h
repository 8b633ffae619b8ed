// The natal cosmogram: the personal horoscope weighs the chart as a whole.
//
// natal_cosmogram_statistics runs once per personal horoscope, after the planet
// status engine and before the planet status tables. It weighs the sixteen bodies
// by element, cross, zone, quadrant and half of the zodiac (CosmogramState),
// writes its verdict lines into statist.txt, counts the findings of each
// principle, names the dominant nucleus and the weakest principle, and moves
// karmic_status finding by finding through the karmic status adjusters
// (natal/karmic/karmic_adjusters.h). Then, in this order, it runs its later stages:
// the lunar points' karmic rules, the cosmic status from datkos.txt with the
// stellium weights, the doryphory and charioteer with the creative-programme
// texts, and the closing texts.
#pragma once


struct Session;

// The whole cosmogram. Returns false, after the message naming the file, when
// datkos.txt is missing or unusable: the personal horoscope stops there.
bool natal_cosmogram_statistics(Session& s);

// Today's date from the platform's clock: today_day, today_month and
// today_fractional_year (2000 + the last two digits of the year + month / 13 +
// day / 365).
void take_today_from_clock(Session& s);

// The verdicts on the principle counters: a counter without a finding becomes
// 0.1; a dominant nucleus and a weakest principle each write their line and move
// the karmic status of the bodies of their class.
void cosmogram_nucleus_and_weakest_principle(Session& s);

// --- Later stages, in the order the cosmogram runs them ----------------------------
// Karmic status of the nodes, Selena and Lilith from their contacts, elements and
// halves and the cosmogram's findings; the youth sentence.
void lunar_point_karmic_rules(Session& s);
// Reads datkos.txt into cosmic_status_table and gives bodies 1..16 the cosmic
// status of their sign, moved by the Sun's and the Moon's signs. False, after the
// reader's message, when the table cannot be read.
bool cosmic_status_from_table(Session& s);
// Reads datkos.txt (where the list of data files says, as the calculation read
// it first) into cosmic_status_table: 192 numbers, body 1..16 the outer and sign
// 1..12 the inner order. A missing, unreadable or short file, or one with a
// field that is no number, shows a message naming it and gives false with the
// table unchanged.
bool read_cosmic_status_table(Session& s);
// Counts the bodies of each sign; the first sign reaching exactly 3 goes to
// natal_stellium_ruler_points.
void stellium_weights(Session& s);
// The doryphory, the charioteer and the septenary pair: statist.txt lines, status
// moves, the profession flag and change of a distant septenary doryphory.
void doryphory_and_charioteer(Session& s);
// Sentences on creative development by the septenary doryphory's distance from
// the Sun.
void creative_programme_texts(Session& s);
// Sentences on a strong personality, on luck and on the present.
void cosmogram_closing_texts(Session& s);
// Sentences on psychological maturity; run when the quadrant 180..270 dominates.
void natal_maturity_texts(Session& s);
