// Life events of the rectification tests, entered without the event-date form.
#pragma once

#include <cmath>
#include <vector>

#include "core/formmain.h"
#include "core/session.h"

// An event of this code entered in May 2001, with its day when day > 0 (0: the
// day unknown), its directed, converse and event-chart positions all at one
// longitude.
inline void enter_event_at(Session& s, int code, double day, double longitude) {
    auto& rec = s.rectification.event_directed_positions[code];
    rec[10] = 2001;
    rec[11] = 5;
    rec[12] = day;
    for (int p = 1; p <= 9; ++p) {
        rec[p] = longitude;
        s.rectification.event_converse_positions[code][p] = longitude;
        s.rectification.event_charts[code][p] = longitude;
    }
}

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

// A life event as the user enters it: its button on "Ректификация" and the date
// typed into the event-date form.
struct TypedLifeEvent {
    CommandButton Formmain::*button;
    const char *year, *month, *day;
};

// Each event through its button, the form's boxes and "Завести&".
inline void enter_life_events(Session& s, const std::vector<TypedLifeEvent>& events) {
    Form2& form = s.rectification.form2;
    for (const TypedLifeEvent& e : events) {
        (s.form.*e.button).click();
        form.Text5.set_text(e.year);
        form.Text6.set_text(e.month);
        form.Text7.set_text(e.day);
        form.cmd9.click();
    }
}

// Types the search window into the boxes of "Ректификация" and presses "Ок".
inline void rectify_in_window(Session& s, const char* start_hour, const char* start_minute, const char* end_hour,
                              const char* end_minute) {
    s.form.SSTab1.select("Ректификация");
    s.form.Text104.set_text(start_hour);
    s.form.Text106.set_text(start_minute);
    s.form.Text71.set_text(end_hour);
    s.form.Text72.set_text(end_minute);
    s.form.Command8.click();
}
