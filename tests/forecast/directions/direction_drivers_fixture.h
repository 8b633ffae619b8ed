// The drivers of the directed planets on a natal chart whose points 0 to 9
// stand 20 degrees apart in right ascension, from 100 (the Ascendant) to 280
// (Neptune); the directed positions are taken as computed.
#pragma once

#include "core/session.h"
#include "support/session_fixture.h"

class DirectionDrivers : public SessionFixture {
protected:
    void SetUp() override {
        s.forecast_mode = 1;
        s.mainwin.birth_latitude = 55;
        s.forecast.directed_right_ascensions_ready = true;
        for (int k = 0; k <= 9; ++k) s.natal_right_ascensions[k] = 100 + 20 * k;  // far apart
    }
};
