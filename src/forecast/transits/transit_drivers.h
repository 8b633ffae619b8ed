// The transit pass: five aspect drivers compare the moving chart with the birth
// chart and hand every contact to the reading of its planet and aspect.
//
// The moving chart is the solar-return chart in the solar pass of the year
// forecast (forecast_pass, chart_state 85, = 1) and the transit chart otherwise
// (pass 2 of the year forecast, 0 each day of the forecast by days). The drivers
// run as one block, con9, tr_2, tr907, tr60, tr120; together they are twenty
// loops, each over a range of natal points with an orb of its own, all in one
// table (transit_loops). The loop variable is current_point_index: a reading
// takes its natal point from there, and a loop leaves it one past its last point.
#pragma once

#include <array>

#include "reading/forecast_labels.h"

struct Session;

enum class TransitDriver { con9,
                           tr_2,
                           tr907,
                           tr60,
                           tr120 };

// How a loop finds a contact in the separation d, 0..180.
enum class TransitAspect {
    Conjunction,        // d < orb
    ConjunctionUnder3,  // d < 3, whatever the orb
    Opposition,         // d > 180 - orb
    Square,             // 90 - orb < d < 90 + orb
    SquareWithBounds,   // 90 - orb <= d <= 90 + orb
    VenusSquareBand,    // 87.9 < d < 91.5
    Sextile,            // 60 - orb < d < 60 + orb
    Trine,              // 120 - orb < d < 120 + orb
};

// Where a slow planet's motion over the forecast period narrows its orb: when
// that motion is below 1 degree it becomes the orb, in both passes of the year
// forecast or in its transit pass only; never in the forecast by days.
enum class TransitMotionRule { None,
                               Year,
                               TransitPass };

// Which passes a loop runs in: all, or only the days of the forecast by days.
enum class TransitPasses { Every,
                           DayOnly };

// A change of the orb: to orb, where when holds (x.k is the natal point).
struct OrbChange {
    double orb = 0;
    bool (*when)(const ForecastLabels& x) = nullptr;
};

struct TransitLoop {
    TransitDriver driver;
    int planet;                        // the moving planet
    int first, last;                   // the natal points, in increasing order
    double orb;                        // the base orb ...
    std::array<OrbChange, 3> changes;  // ... and its changes, a later one overriding an earlier
    TransitMotionRule motion;
    TransitPasses passes;
    TransitAspect aspect;
    // The reading of a contact; null while a loop has none.
    void (*texts)(Session& s);
};

// The twenty loops in the order the block runs them.
const std::array<TransitLoop, 20>& transit_loops();

// The motion of the moving planet over the forecast period: the arc between its
// solar-return and its transit longitude, the short way round (0..180).
double period_motion(const Session& s, int planet);
// The orb of a loop for natal point k in the current pass: its base orb, its
// changes in order, then its motion rule.
double transit_orb(Session& s, const TransitLoop& loop, int k);
bool transit_contact(TransitAspect aspect, double d, double orb);
// Whether a loop runs in the current pass.
bool transit_loop_runs(const Session& s, const TransitLoop& loop);
// One loop over its natal points: each contact found is handed to its reading.
void run_transit_loop(Session& s, const TransitLoop& loop);

void con9(Session& s);
void tr_2(Session& s);
void tr907(Session& s);
// The sextiles, then in the forecast by days the transiting Mars through the houses.
void tr60(Session& s);
void tr120(Session& s);
// The block: the five drivers in their order.
void transit_drivers(Session& s);
