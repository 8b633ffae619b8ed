// The conjunction scan of the solar-return chart and the dispatch of its planets
// into the solar houses.
#include "forecast/solar_return/solar_return_texts.h"

#include "forecast/solar_return/solar_return_rules.h"

namespace {

using namespace solar_return_rules;

// One loop of the scan: a solar point against a range of partners of the solar
// or of the birth chart. A partner is taken at d <= orb, or at d <= wide_orb
// when its natal aphetic status is at least wide_orb_aphetic (0: no wide orb).
struct ScanLoop {
    int mover;
    int first, last;
    bool natal_partners;
    double orb;
    void (*texts)(Session&);
    double wide_orb = 0, wide_orb_aphetic = 0;
};

void run_loop(Session& s, const ScanLoop& loop) {
    const auto longitude = [&s, &loop](int k) {
        return loop.natal_partners ? s.natal_positions[k] : s.solar_positions[k];
    };
    scan_partners(
        s, loop.mover, loop.first, loop.last, longitude,
        [&s, &loop](double d, int k) {
            return d <= loop.orb || (loop.wide_orb > 0 && d <= loop.wide_orb &&
                                     s.aphetic_status[k] >= loop.wide_orb_aphetic);
        },
        loop.texts);
}

const ScanLoop kSunLoop{kSun, 2, 16, false, 5, solar_sun_conjunction_texts};
const ScanLoop kMoonLoops[] = {
    {kMoon, 3, 19, false, 5, solar_moon_solar_conjunction_texts},
    {kMoon, 1, 10, true, 5, solar_moon_natal_conjunction_texts},
};
const ScanLoop kOtherLoops[] = {
    {kMercury, 4, 19, false, 4, solar_mercury_solar_conjunction_texts},
    {kMercury, 1, 10, true, 5, solar_mercury_natal_conjunction_texts},
    {kVenus, 5, 18, false, 5, solar_venus_solar_conjunction_texts},
    {kVenus, 1, 10, true, 4, solar_venus_natal_conjunction_texts, 5, 45},
    {kMars, 1, 10, true, 5, solar_mars_natal_conjunction_texts},
    // The solar Mars with the outer solar planets: the only way to their texts.
    {kMars, 6, 10, false, 5, solar_mars_conjunction_texts},
};

}  // namespace

void sl(Session& s) {
    run_loop(s, kSunLoop);
    solar_sun_closing_texts(s);
    if (s.time_known())
        for (const ScanLoop& loop : kMoonLoops) run_loop(s, loop);
    for (const ScanLoop& loop : kOtherLoops) run_loop(s, loop);
    solar_jupiter_saturn_to_radix_texts(s);
}

namespace {

// A planet's house pass: house j holds the planet when it lies strictly inside
// the arc from cusp j less `below` forward to cusp j + 1 plus `above`. The arcs
// are taken on the circle, so the house across 0 Aries holds a planet on either
// side of 0 and a margin reaches across 0; the margins of neighbouring houses
// overlap, so a planet near a cusp is written for both houses, the lower first.
struct HousePass {
    int planet;
    int first, last;
    double below, above;
    void (*texts)(Session&);
};

constexpr HousePass kHousePasses[] = {
    {kMoon, 1, 5, 1, 2, moon_in_solar_houses_1_5_texts},
    {kMoon, 6, 7, 1, 2, moon_in_solar_houses_6_7_texts},
    {kMoon, 8, 12, 1, 2, moon_in_solar_houses_8_12_texts},
    {kSun, 1, 12, 1, 1, sun_in_solar_house_texts},
    {kMars, 1, 12, 2, 2, mars_in_solar_house_texts},
};
constexpr HousePass kMercuryPass{kMercury, 1, 12, 0, 0, mercury_in_solar_house_texts};

void run_house_pass(Session& s, const HousePass& pass) {
    int& house = s.forecast.solar_return_texts.current_solar_house;
    for (house = pass.first; house <= pass.last; ++house)
        if (inside_forward_arc(s.solar_cusps[house] - pass.below, s.solar_cusps[house + 1] + pass.above,
                               s.solar_positions[pass.planet]))
            pass.texts(s);
}

}  // namespace

void solar_planets_in_solar_houses_dispatch(Session& s) {
    for (const HousePass& pass : kHousePasses) run_house_pass(s, pass);
    venus_in_solar_house_texts(s);
    run_house_pass(s, kMercuryPass);
}
