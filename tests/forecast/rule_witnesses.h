// Who gets which sentence, row by row: each text row of a forecast rule table held
// on a small session on which it writes its line, and on that session with each
// term of its condition turned, on which it does not. A turned state word, sex,
// ruler, sign or house, a bound moved by one unit or a comparison that takes in
// its bound fails one of these runs.
//
// A row's case is written in the words of its condition, the terms separated by
// blanks:
//
//   "R(8)=Jupiter TNAT=0.5 SAP(Pluto)>65 NS(Moon)==POR sex==2 TNAT>TNST [SA(Mars)>8]"
//
// - NAME(ARGS)=VALUE sets a value and is not turned: the ruler a rule reads through,
//   a longitude, one side of a comparison between two values.
// - NAME(ARGS) OP BOUND, OP one of > < >= <= == !=, is a term the row turns on. On
//   the row's session the value stands just on the side where the term holds: half
//   a unit of the bound's last digit past a strict bound (65.5 for > 65, 0.35 for
//   > 0.3), on the bound itself for >= and <= and ==, the word itself for == DOB,
//   no word for != DOB, 0 for != a number (1 for != 0). Turned, it stands just on
//   the other side: on a strict bound or the number of !=, half a unit past >= and
//   <=, the other state word (DOB for POR, none for BL), the word of !=, the other
//   sex, the number below for == (a planet, a sign, a flag). Where several terms
//   bound the same value, it takes the first of their values on which all of them
//   hold.
// - NAME(ARGS) OP NAME(ARGS) compares two values; turned, the first one takes the
//   second's value (half a unit past it for >= and <=, one more for ==).
// - A term in brackets holds on the row's session but is not turned: another
//   alternative of the condition, or another row with the same line, would hold in
//   its place. A case with every term in brackets puts a value that several terms
//   bound at the edge of another of them (an age just above its lower bound where
//   the row's first case stands just below its upper one).
// - sign(NAME(ARGS)) is the sign of a longitude or cusp, 1 Aries .. 12 Pisces; set,
//   the longitude stands in the middle of the sign.
//
// Values that alternatives of the condition read are set so that those alternatives
// fail where the row's other values allow it (a longitude moved off a cusp), so
// that each alternative is held on its own.
//
// Names are those of forecast_labels.h, also for the progressed-conjunction gates
// (NK is karmic_status, SS solar_to_natal_state ...); points are named Asc, Sun ..
// Proserpina, MC; cusps by number. Everything not named stays as a fresh
// calculation leaves it, except the cusps of both charts, which stand 30 degrees
// apart from 0 Aries (cusp I at 0, II at 30 ..), so that a longitude left at 0 is
// in no house.
#pragma once

#include <vector>

#include "core/session.h"
#include "forecast/progressions/progressed_conjunctions.h"
#include "report/rule_runner.h"

namespace rule_witness {

struct Row {
    double value;       // the case: a natal point, a solar partner, a house
    const char* id;     // the row
    const char* terms;  // its session and the terms it turns on
};

// Runs the table's case `value` on the session as the forecast reaches it.
using Runner = void (*)(Session&, double value);

struct Table {
    const char* routine;  // as the rule listing names the table
    Runner run;
    std::vector<Row> rows;
};

// For every row: its line is written on its session, and is not with any one of
// its terms turned. Each failure names the table, the case, the row and the term.
void expect_rows(const Table& table);

// --- How the forecast reaches a case ---------------------------------------------------

// A routine that reads its case where the driver leaves it.
template <void (*Routine)(Session&)>
void natal_point_case(Session& s, double point) {  // a transit routine
    s.current_point_index = static_cast<int>(point);
    Routine(s);
}
template <void (*Routine)(Session&)>
void partner_case(Session& s, double partner) {  // the solar conjunction scan
    s.forecast.solar_return_texts.conjunction_partner_index = static_cast<int>(partner);
    Routine(s);
}
template <void (*Routine)(Session&)>
void solar_house_case(Session& s, double house) {
    s.forecast.solar_return_texts.current_solar_house = static_cast<int>(house);
    Routine(s);
}
template <void (*Routine)(Session&)>
void radix_house_case(Session& s, double house) {
    s.forecast.solar_cusp_houses.radix_house_of_cusp = static_cast<int>(house);
    Routine(s);
}
// A routine that finds its cases itself, from the longitudes a row's terms set.
template <void (*Routine)(Session&)>
void scanning_case(Session& s, double) {
    Routine(s);
}
// A pass of the progressed conjunctions, on the natal point hit.
template <const ConjunctionRows& (*Rows)()>
void progressed_case(Session& s, double point) {
    s.current_point_index = static_cast<int>(point);
    ProgressedCtx ctx{s};
    rules::run(Rows(), s, ctx);
}

}  // namespace rule_witness
