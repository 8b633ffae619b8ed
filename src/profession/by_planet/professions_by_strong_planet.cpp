#include "profession/by_planet/professions_by_strong_planet.h"

#include "chart/points.h"
#include "core/session.h"
#include "profession/by_planet/professions_by_planet_inner.h"
#include "profession/by_planet/strong_planet_tables.h"

void professions_by_strong_planet(Session& s) {
    // Every planet is tested and nothing leaves the walk early; Pluto shares the
    // Mars reading but the walk stops at Neptune, so it is never read here.
    for (int k = kSun; k <= kNeptune; ++k) {
        if (!(s.profession_significance[static_cast<std::size_t>(k)] > 0.1)) continue;
        switch (k) {
            case kSun: professions_signified_by_sun(s); break;
            case kMoon: professions_signified_by_moon(s); break;
            case kMercury: professions_signified_by_mercury(s); break;
            case kVenus: strong_planet_venus_professions(s); break;
            case kMars: strong_planet_mars_professions(s); break;
            case kJupiter: strong_planet_jupiter_professions(s); break;
            case kSaturn: strong_planet_saturn_professions(s); break;
            case kUranus: strong_planet_uranus_professions(s); break;
            case kNeptune: strong_planet_neptune_professions(s); break;
            default: break;
        }
    }
    professions_general_fallback(s);
}
