// The dignity step of the natal run: the rulership tables, the lunar day, the
// remaining chart points (Chiron, south node, Selena, Proserpina), the saved birth
// positions and the rulers of the cusp signs.
#pragma once

struct Session;

// Fills the session's rulership and dignity tables (NatalTablesState, and
// chart_state elements 1..12) from the constants of chart/dignity_tables.h.
void fill_dignity_tables(Session& s);
// The body exalted in a sign 1..12 as fill_dignity_tables records it in the run's
// record; 0 for any other sign, and before the dignity tables are filled.
int recorded_exaltation_ruler(const Session& s, int sign);

// Lunar day 1..30 of a Moon and a Sun longitude: 1 + integer part of the Moon's
// elongation (0..360) / 12.19075. 1..15 is the waxing Moon.
int lunar_day_of(double moon, double sun);

// The dignity step, after the report files are reset: fills the dignity tables,
// the lunar day, Chiron back from its parking slot, Selena and Proserpina, the
// Moon's phase step on its aphetic status, the south node, the saved positions in
// chart_state 101..110 and 112..116, 121, and in a timed run the cusp rulers.
// Reads natal_positions, natal_cusps, work_year, birth_time_unknown and
// sidereal_longitudes[11]. Does not show the antiscia; the driver does that next.
void natal_dignity_step(Session& s);

// The points of the chart's own moment, from its bodies in natal_positions and
// the working date (its universal-time date): the lunar day, Selena and
// Proserpina (for the tab in front), the south node, Chiron dropped before 1750,
// and the saved positions in chart_state 101..110, 112..116 and 121.
void natal_moment_points(Session& s);
// The Moon's phase on its aphetic status: +2 for lunar days 1..15, else -2.
void lunar_day_aphetic_status(Session& s);

// The modern and classical rulers of the sign on each natal cusp 1..12 into
// natal_cusp_ruler / natal_cusp_classic_ruler. A cusp of exactly 360 counts as
// 0 Aries. Only in a timed run; otherwise nothing changes.
void natal_cusp_rulers(Session& s);
