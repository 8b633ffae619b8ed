/*
 * Hands one Session through the reading stages in a fixed order, from the Moon's nakshatra to Rahu
 * and Ketu; nothing is returned or checked between the calls.
 */
#include "vedic/vedic_reading.h"

#include "core/session.h"
#include "vedic/nakshatra/nakshatra_table.h"

void vedic_lagna_reading(Session& s) {
    moon_nakshatra_reading(s);
    vedic_children_reading(s);
    vedic_rising_sign_reading(s);
    vedic_house5_lord_reading(s);
    vedic_venus_sign6_reading(s);
    vedic_sun_house_reading(s);
    vedic_mercury_house_reading(s);
    vedic_saturn_house_reading(s);
    vedic_venus_house_reading(s);
    vedic_mars_house_reading(s);
    vedic_wealth_reading(s);
    vedic_house_lord_placement_reading(s);
    vedic_rahu_ketu_reading(s);
}
