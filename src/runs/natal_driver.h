// The natal chart driver: from the birth data of the tab "Личный" to the whole
// personal report.
//
// One call is one natal run. The driver reads the birth boxes, computes the
// chart, writes the hand-over d22.txt, computes the houses, recreates the report
// files and then runs the stages of the personal horoscope in this fixed order
// (time known = birth_time_unknown 0; every condition only skips its step):
//
//   1  first copy of the birth place into the year-forecast boxes   birth_intake.h
//   2  dignity scores 0..7 cleared, element_of_sign filled           birth_intake.h
//   3  sex, name, date and time into the working variables           birth_intake.h
//   4  box checks: a refused box or date stops the run               entry_checks.h
//   5  typed date and time into chart_state 32..36, house_work 31..36 birth_intake.h
//   6  zone defaults and the historical zone rules                   birth_zone.h
//   7  empty hour box: hour 12, birth_time_unknown 1                 birth_intake.h
//   8  day 29 for September 1616                                     birth_intake.h
//   9  preliminary pass for the typed local date and clock hour      chart_passes.h
//  10  coordinates, point names, latitude limit                      birth_intake.h
//  11  summer-time rules and zone minutes                            birth_zone.h
//  12  universal time and the date steps around midnight             birth_zone.h
//  13  the natal bodies at universal time, birth positions saved     chart_passes.h
//  14  d22.txt, staged until the run is complete                      handover.h
//  15  next-day pass, daily motions, retrograde flags                chart_passes.h
//  16  positions 1..10 restored, status arrays reset                 chart_passes.h
//  17  second copy of the birth place                                birth_intake.h
//  18  forecast gates reset                                          chart_passes.h
//  19  af.txt into aphetic_status                                    sign_tables.h
//  20  place defaults                                                house_systems.h
//  21  time known: cusps (Placidus, Koch or Regiomontanus), doma.txt house_systems.h
//  22  above 62 degrees north: equal houses from the MC              house_systems.h
//  23  report files reset, headers, ayanamsa, saved birth date       report_reset.h
//  24  dignity tables, lunar day, Selena and Proserpina             dignity.h
//  25  time known: the rulers of the cusps                           dignity.h
//  26  antiscia
//  27  rectification run only: the candidate search
//  28  positions restored, pl.txt, sidereal positions                point_table.h
//  29  Vedic strength
//  30  place read again, day or night birth                          point_table.h
//  31  point table of Text82                                         point_table.h
//  32  cusp triplicity rulers                                        point_table.h
//  33  signs of all points, element_of_body, almutens               point_table.h
//  34  ekz.txt into karmic_status                                    report_stages.h
//  35  time known: cusp rulers again, houses of the dispositors      report_stages.h
//  36  planet status engine                                        status_engine.h
//  37  time unknown: aphetic status raised                           report_stages.h
//  38  cosmogram statistics and status tables
//  39  Moon phase bonus, counters, Vedic house lords                 report_stages.h
//  40  time known: the profession analysis
//  41  Vedic planets in signs
//  42  the anareta of the ancient sources                            report_stages.h
//  43  time known, accuracy not 3: Vedic reading, square chart, Moon texts
//  44  texts of Mercury and Venus in signs and of the aspects
//  45  time known: texts of planets in houses, Ascendant, first cusps
//  46  texts of the Sun's trines
//  47  closing: profession section, 14.doc, jrebii.txt               closing.h
#pragma once

#include <functional>

struct Session;
struct SquareChart;

// Runs one natal run. Returns false when the run stopped: a birth box was
// refused (form/entry_checks.h; the message has been shown, nothing was
// computed or written and every box keeps its text), or a shipped table
// (af.txt, ekz.txt) could not be read (the table step showed why). Only a run
// that returns true leaves a chart the forecasts can use (chart_complete).
// square_chart is the control drawn at step 43; without one only the sidereal
// nodes are written as its drawing would write them. finish_report runs after the
// last stage and before the hand-over files take their places: what throws there
// (a report that cannot be joined) stops the run with nothing handed over.
bool natal_report_driver(Session& s, SquareChart* square_chart = nullptr,
                         const std::function<void()>& finish_report = {});
