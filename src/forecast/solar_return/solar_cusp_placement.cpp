/*
 * Works out which natal houses a solar house spans and hands them, one at a time, to the text
 * routines. A driver gets the span from radix_houses_of_solar_house, stores a house and the cusp
 * being read in the session's SolarCuspsState, then calls a routine that takes only the session.
 * Both fields must therefore be set before the call. The wrap routines bring a house counted past
 * 12 back into range, since the text tables have no case for it.
 */
#include "forecast/solar_return/solar_cusp_placement.h"

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "core/session.h"
#include "forecast/solar_return/solar_cusp_texts.h"

namespace {

// A house number counted past XII, read once round: 13 is I.
int reduced(int house) { return house > 12 ? house - 12 : house; }
// A house of 1..12 plus 6 is at most 18, so one subtraction is enough: 9 gives 15, then 3.
int opposite(int house) { return reduced(house + 6); }

SolarCuspsState& state(Session& s) { return s.forecast.solar_cusp_houses; }

}  // namespace

CoveredHouses radix_houses_of_solar_house(const CuspArray& natal_cusps, double cusp, double next_cusp) {
    CoveredHouses covered;
    const int first = house_of_longitude(natal_cusps, cusp);
    // An empty result keeps the drivers' loops from running, so no text routine is called.
    if (first == 0) return covered;
    covered.house[covered.count++] = first;
    // The solar house goes on past a natal cusp when its own next cusp lies
    // further forward from its cusp than that natal cusp does.
    const double reach = forward_arc(cusp, next_cusp);
    // Two further steps at most, which with the first house fill the three slots of the array.
    for (int step = 1; step <= 2; ++step) {
        const int house = reduced(first + step);
        // The test is strict: with cusp 10 and next cusp 40 the reach is 30, and a natal cusp at
        // 40 is not passed, so its house is left out.
        if (!(reach > forward_arc(cusp, natal_cusps[house]))) break;
        covered.house[covered.count++] = house;
    }
    return covered;
}

void solar_cusps_in_radix_houses_driver(Session& s) {
    SolarCuspsState& c = state(s);
    const CuspArray& natal = s.natal_cusps;
    const auto& solar = s.solar_cusps;

    c.placed_solar_cusp = 1;
    const CoveredHouses first = radix_houses_of_solar_house(natal, solar[1], solar[2]);
    for (int n = 0; n < first.count; ++n) {
        c.radix_house_of_cusp = first.house[n];
        solar_asc_in_radix_house_texts(s);
        c.placed_solar_cusp = 7;
        // Left unreduced here, up to 18; the wrap routine called next brings it back into 1..12.
        c.radix_house_of_cusp = first.house[n] + 6;
        solar_dsc_house_wrap_and_texts(s);
    }

    const CoveredHouses second = radix_houses_of_solar_house(natal, solar[2], solar[3]);
    for (int n = 0; n < second.count; ++n) {
        // Must be set before the call, as solar_house8_wrap_and_texts writes nothing for another
        // cusp.
        c.placed_solar_cusp = 8;
        c.radix_house_of_cusp = opposite(second.house[n]);
        solar_house8_wrap_and_texts(s);
    }
}

void solar_cusps_4_to_6_in_radix_driver(Session& s) {
    SolarCuspsState& c = state(s);
    for (int k = 4; k <= 6; ++k) {
        c.placed_solar_cusp = k;
        c.radix_house_of_cusp = 0;
        // At k = 6 this reads solar cusp 7, the end of the sixth solar house.
        const CoveredHouses covered = radix_houses_of_solar_house(s.natal_cusps, s.solar_cusps[k], s.solar_cusps[k + 1]);
        for (int n = 0; n < covered.count; ++n) {
            c.radix_house_of_cusp = covered.house[n];
            solar_cusp_4_5_6_dispatch(s);
            // Reads the field after the dispatch, so the first text must run before this line
            // turns the house round: 8 becomes 2.
            c.radix_house_of_cusp = opposite(c.radix_house_of_cusp);
            if (k == 4) {
                solar_mc_in_radix_house_texts(s);
            } else if (k == 5) {
                // The first house's XI texts directly, the others' through the wrap:
                // the same texts, the house being in 1..12 already.
                if (n == 0)
                    solar_house11_in_radix_house_texts(s);
                else
                    solar_house11_wrap_and_texts(s);
            } else {
                solar_house12_wrap_and_texts(s);
            }
        }
    }
}

void solar_dsc_house_wrap_and_texts(Session& s) {
    state(s).radix_house_of_cusp = reduced(state(s).radix_house_of_cusp);
    solar_dsc_in_radix_house_texts(s);
}

void solar_house8_wrap_and_texts(Session& s) {
    state(s).radix_house_of_cusp = reduced(state(s).radix_house_of_cusp);
    if (state(s).placed_solar_cusp == 8) solar_house8_in_radix_house_texts(s);
}

void solar_house11_wrap_and_texts(Session& s) {
    state(s).radix_house_of_cusp = reduced(state(s).radix_house_of_cusp);
    solar_house11_in_radix_house_texts(s);
}

void solar_house12_wrap_and_texts(Session& s) {
    state(s).radix_house_of_cusp = reduced(state(s).radix_house_of_cusp);
    solar_house12_in_radix_house_texts(s);
}

void solar_cusp_4_5_6_dispatch(Session& s) {
    SolarCuspsState& c = state(s);
    c.radix_house_of_cusp = reduced(c.radix_house_of_cusp);
    switch (c.placed_solar_cusp) {
        case 4: solar_ic_in_radix_house_texts(s); break;
        case 5: solar_house5_in_radix_house_texts(s); break;
        case 6: solar_house6_in_radix_house_texts(s); break;
        default: break;
    }
}
