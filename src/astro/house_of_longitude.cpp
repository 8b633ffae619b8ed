#include "astro/house_of_longitude.h"

int house_spanning_aries(const CuspArray& cusps) {
    int house = 0;
    for (int k = 1; k <= 12; ++k) {
        if (cusps[k] > cusps[k + 1]) house = k;
    }
    return house;
}

int house_of_longitude(const CuspArray& cusps, double longitude) {
    int house = 0;
    for (int h = 1; h <= 12; ++h) {
        if (cusps[h] <= longitude && longitude < cusps[h + 1]) house = h;
    }
    return house != 0 ? house : house_spanning_aries(cusps);
}
