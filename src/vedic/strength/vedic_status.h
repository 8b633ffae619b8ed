// The Vedic status of the bodies: benefic and malefic points of the Sun .. Saturn,
// Rahu and Ketu for sign, company, lordship, combustion and strength; the status
// words ("BL", "PAG", "PAG-") with their lines in statist.txt and their share of
// the life-area scores; then the Vedic aspects on the houses.
#pragma once

struct Session;

// Once per strength pass, after the strength components.
void vedic_planet_status_points(Session& s);

// The points a body gains for the house that holds `sign`: houses I and X +3
// benefic, IV, V, VII and IX +2 benefic, VI, VIII and XII +3 malefic, II, III and
// XI +1 malefic; a sign that no house holds adds nothing.
void vedic_house_position_points(Session& s, double sign, int body);

// One malefic point to a body.
void add_malefic_point(Session& s, int body);
