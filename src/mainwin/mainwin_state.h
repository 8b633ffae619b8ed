// Run variables of the main window's calculations: what a calculation works
// out from the boxes or leaves for the boxes it fills. Part of the calculation
// state (core/session.h): fresh at the start of every calculation, or taken
// with the natal chart a forecast starts from.
#pragma once

#include <string>

#include "common/var.h"
#include "form/sign_display.h"

struct MainwinState {
    // Caption of the tab in front ("Годовой", "Совместимость", ...), copied here
    // by the drivers whose calculation depends on the tab.
    std::string front_tab_caption;

    // The birth latitude in degrees (north positive) and the minutes of the birth
    // latitude and longitude as typed. The natal chart driver sets them at every
    // natal run. birth_latitude is what the chart is computed for (held within
    // 65 degrees north and south); typed_birth_latitude is the latitude the boxes
    // state, which every box and file that shows the birth place shows.
    double birth_latitude = 0;
    double typed_birth_latitude = 0;
    double latitude_minutes_entered = 0;
    double longitude_minutes_entered = 0;

    // Latitude and longitude, in degrees, of the place of the year forecast or the
    // forecast by days: worked out from the year tab's boxes when a calculation
    // starts (core/entry_values.h), set again by the forecast driver.
    Var forecast_latitude;
    Var forecast_longitude;

    // The text of the year box the last calculation used (natal year, forecast year
    // or the second person's year).
    Var year_box_text;

    // What the last sign display left: the cusp's sign name and the degrees of
    // the point and the cusp within their signs (the point's name goes to
    // current_text). Kept until the next display overwrites it.
    SignDisplay sign_display;
};
