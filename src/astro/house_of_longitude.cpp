#include "astro/house_of_longitude.h"

int house_spanning_aries(const CuspArray& cusps) {
    int house = 0;
    for (int k = 1; k <= 12; ++k) {
        if (cusps[k] > cusps[k + 1]) house = k;
    }
    return house;
}

int house_of_longitude(const CuspArray& cusps, double longitude) {
    // Both bounds are tested for every house (no early way out): the profession
    // rules ask for the houses of points thousands of times a horoscope, and the
    // tests then cost no branch the processor must guess.
    int house = 0;
    for (int h = 1; h <= 12; ++h) {
        const bool inside = (cusps[h] <= longitude) & (longitude < cusps[h + 1]);
        house = inside ? h : house;
    }
    return house != 0 ? house : house_spanning_aries(cusps);
}
