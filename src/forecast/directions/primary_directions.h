// Primary directions of the year forecast.
//
// primary_directions_engine (below 63 degrees of birth latitude) computes the
// equatorial coordinates of the natal points, writes the direction table
// statist_dir.txt, the directing arc and the directed right ascensions, the
// birth-minute check rect.txt (the directions of the years already lived, by
// age, shown when it holds more than its opening) and the directed planets on
// the natal cusps in the forecast year. The drivers then measure the directed
// planets against the natal points: direct (conjunctions), n90 (squares) and
// n180 (oppositions), in this order.
#pragma once

struct Session;

void primary_directions_engine(Session& s);
void direct(Session& s);
void n90(Session& s);
void n180(Session& s);

// The whole stage as the year forecast runs it.
void primary_directions(Session& s);

// Helpers the engine and its tests share.
namespace directions {
// The age the cusp scan gives a whole arc of 14 to 21 degrees; any other arc
// is its own age.
double age_of_cusp_arc(double arc);
// The separation of two right ascensions folded into 0..180.
double folded_separation(double a, double b);
// Rounded to two decimals (halves to even) above 1, as the drivers show it.
double shown_separation(double s);

// The arc windows of the birth-minute check, for a person of the given age:
// whether a direction of this arc was exact in the years already lived.
// The Moon list: 0 < arc < 87 (a direction exact at birth is no event).
bool moon_list_keeps(double arc, double age);
// The Moon, MC and Fortune list: arc < 87; an arc of 0 is kept.
bool moon_mc_fortune_list_keeps(double arc, double age);
// The Ascendant list: 15 < arc < 86.
bool ascendant_list_keeps(double arc, double age);
// The cusp scan: 14 < arc < 87, and an arc equal to the age is kept.
bool cusp_scan_keeps(double arc, double age);

// Which directions the lists take at all, before their arc windows.
// The Moon list's arc to the aspect point alpha + aspect of a natal point; an
// aspect point a turn past the Moon is taken a turn back (across 0 Aries).
double moon_list_arc(double moon_ra, double point_ra, int aspect);
// The Moon list leaves out the semisextile, the quincunx and the Moon itself.
bool moon_list_takes(int aspect, int significator);
// The Moon, MC and Fortune list skips a point directed to itself, Chiron for
// the MC and Fortune, and for the MC an aspect point between 360 - alpha(MC)
// and the RAMC when the natal point lies below 345 of right ascension.
bool moon_mc_fortune_list_skips(int promissor, int significator, double promissor_ra, double aspect_point,
                                double ramc, double significator_ra);
// The Ascendant list skips the semisextile and the quincunx, the points 8 to 11
// and an aspect point between 360 - OA(Ascendant) and OA(Ascendant).
bool ascendant_list_skips(int aspect, int significator, double aspect_point, double ascendant_oa);

// The arc of the cusp scan from natal point p to natal cusp c: the point's
// oblique ascension to the cusp's, its right ascension to the angles IV and X;
// the Moon moves a thirtieth of a degree for each degree of arc.
double cusp_scan_arc(int p, int c, double right_ascension, double oblique_ascension, double cusp_oblique_ascension);

// The forecast cusp pass: the distance of a directed planet from a cusp as the
// cusp texts show it (the Sun's unrounded, the others' rounded above 1), and
// whether that is a meeting (below 2 for the Sun, Moon and Venus, the Moon only
// with the birth time known; below 1 for the rest).
struct CuspPassMeeting {
    double separation;
    bool hit;
};
CuspPassMeeting cusp_pass_meeting(int planet, double distance, bool birth_time_known);
}  // namespace directions
