// Life events of the rectification tests, entered on the chart of the last
// personal horoscope without the event-date form.
#pragma once

#include <cmath>

#include "core/session.h"

// A marriage (code 1) on 12 June 2010 and an illness (code 15) on 12 June 2015,
// both with their days, the illness with a progressed chart; their directed,
// converse and event-chart positions are made from the natal positions.
inline void enter_marriage_and_illness(Session& s) {
    auto& rec = s.rectification;
    for (int code : {1, 15}) {
        rec.event_directed_positions[code][10] = code == 1 ? 2010 : 2015;
        rec.event_directed_positions[code][11] = 6;
        rec.event_directed_positions[code][12] = 12;
        rec.event_age_years[code] = code == 1 ? 25.1 : 30.1;
        for (int p = 1; p <= 9; ++p) {
            rec.event_directed_positions[code][p] = std::fmod(s.natal_positions[p] + 25, 360.0);
            rec.event_converse_positions[code][p] = std::fmod(s.natal_positions[p] + 335, 360.0);
            rec.event_charts[code][p] = std::fmod(s.natal_positions[p] * 3, 360.0);
        }
    }
}
