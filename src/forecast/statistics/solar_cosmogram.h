// The solar cosmogram: the bodies of the solar-return chart weighed by element,
// cross, zone, quadrant and half of the zodiac, its verdict lines in
// statist_solar.txt, and the solar karmic, cosmic and aphetic statuses it moves,
// by the groups and by the rules on single bodies (besieged bodies, the cosmic
// status from datkos.txt, the rulers of the age, the nodes, Selena and Lilith, the
// Sun's sign, the doryphory and the charioteer).
#pragma once

#include <array>

struct Session;

// The whole cosmogram of one forecast pass. Returns false, after a message naming
// the file, when datkos.txt is missing or unusable: the forecast must stop then.
bool solar_cosmogram_statistics(Session& s);

// Weights of the two pairs of halves of the zodiac in the solar chart: longitudes
// below 180 and from 180; below 90 or from 270, and from 90 below 270.
struct SolarHalfWeights {
    double h0_180 = 0, h180_360 = 0, h270_90 = 0, h90_270 = 0;
};

// --- Rules on single bodies ---------------------------------------------------------
// A body enclosed within 5 degrees by Jupiter and Venus gains 3 aphetic points, one
// enclosed by Mars and Saturn loses 3.
void solar_besieged_planets(Session& s);
// Reads datkos.txt into cosmic_status_table (false, after a message, when it cannot)
// and gives each body the cosmic status of its solar sign (before 1750 only the
// bodies to the south node).
bool solar_cosmic_status_from_table(Session& s);
// The planet that rules the person's age gains 5 aphetic points.
void solar_age_rulers(Session& s);
// Karmic points of the nodes, Selena and Lilith by elements, halves and closeness.
void solar_node_selena_lilith_rules(Session& s, SolarHalfWeights& halves);
// Cosmic points by the Sun's sign (Taurus or Libra; Gemini or Virgo).
void solar_sun_sign_cosmic_rules(Session& s);
// The doryphory (the body rising last before the Sun) and the charioteer (the one
// rising next after it), their line and 3 aphetic points each.
void solar_doryphory_and_charioteer(Session& s);


// --- Solar members of the karmic status adjusters --------------------------------------
// Each moves solar_karmic_status by fixed steps for one finding of a cosmogram
// (natal/karmic/karmic_adjusters.h holds the steps). Their node rules read the nodes of
// solar_positions, also when the chart strength of a day calls them.
void solar_karmic_yang_elements(Session& s);
void solar_karmic_yin_elements(Session& s);
// +1 to the body when its solar sign is of the element (element_code); leaves the
// sign in current_point_index.
void solar_karmic_element_bonus(Session& s, int body, int element);
// The same by the body's sign in transit_positions.
void transit_karmic_element_bonus(Session& s, int body, int element);
void solar_karmic_fire(Session& s);
void solar_karmic_earth(Session& s);
void solar_karmic_air(Session& s);
void solar_karmic_water(Session& s);
void solar_karmic_cardinal_cross(Session& s);
void solar_karmic_fixed_cross(Session& s);
void solar_karmic_mutable_cross(Session& s);
void solar_karmic_minus_fire_planets(Session& s);
void solar_karmic_minus_yin_planets(Session& s);
void solar_karmic_minus_air_planets(Session& s);
void solar_karmic_zone_one(Session& s);
void solar_karmic_zone_two(Session& s);
void solar_karmic_nodes_below_120(Session& s);
void solar_karmic_nodes_120_240(Session& s);
void solar_karmic_nodes_above_240(Session& s);
void solar_karmic_south_north_yang(Session& s);
void solar_karmic_east_west(Session& s);
