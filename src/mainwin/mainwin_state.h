// Run variables of the main window, its handlers and the databases.
#pragma once

#include <array>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/var.h"
#include "form/sign_display.h"

class Atlas;

struct MainwinState {
    // Caption of the tab in front ("Годовой", "Совместимость", ...), copied here
    // by the drivers whose calculation depends on the tab.
    std::string front_tab_caption;

    // The birth latitude in degrees (north positive) and the minutes of the birth
    // latitude and longitude as typed. The natal chart driver sets them at every
    // natal run; the change handlers of the graphics tab's boxes may rewrite them.
    // birth_latitude is what the chart is computed for (held within 65 degrees
    // north and south); typed_birth_latitude is the latitude the boxes state,
    // which every box and file that shows the birth place shows.
    double birth_latitude = 0;
    double typed_birth_latitude = 0;
    double latitude_minutes_entered = 0;
    double longitude_minutes_entered = 0;

    // Latitude and longitude, in degrees, of the place of the year forecast or the
    // forecast by days. Kept current by the place boxes' change handlers, set again
    // by the forecast driver. Unset until something stores a value: the longitude
    // handler of the year forecast stores only while it is unset or empty text.
    Var forecast_latitude;
    Var forecast_longitude;

    // The text of the year box the last calculation used (natal year, forecast year
    // or the second person's year); the city picker reads its value on "Годовой".
    Var year_box_text;

    // true while year_forecast_zone_offset (a plain number in the time state) holds
    // no value: at start, and after the personal horoscope empties it. The zone box
    // of "Годовой" stores its value only then. Whoever stores a value into
    // year_forecast_zone_offset sets this to false; whoever empties it sets it to
    // true and the offset to 0.
    bool year_forecast_zone_offset_empty = true;

    // The city database the picker reads (the window's wiring sets it; empty: the
    // shipped one, found as a data file), and its atlas, read at the first need
    // of the cities around a typed place (place/atlas.h). The atlas stays null
    // when the database cannot be read.
    std::filesystem::path city_database;
    std::shared_ptr<Atlas> atlas;
    bool atlas_read = false;

    // The notices about a clock shown so far (a skipped or doubled birth hour, a
    // typed zone no city near kept, a forecast place whose side of a border the
    // atlas cannot tell): each is shown once.
    std::set<std::string> zone_notices_shown;

    // True while a calculation runs: the boxes it writes then are no typing.
    bool calculation_running = false;

    // What the last sign display left: the cusp's sign name and the degrees of
    // the point and the cusp within their signs (the point's name goes to
    // current_text). Kept until the next display overwrites it.
    SignDisplay sign_display;

    // Year boxes whose year below 100 the user confirmed as meant, by box name,
    // with the text confirmed: the question is not asked again while the box
    // holds that text.
    std::map<std::string, std::string> confirmed_short_years;

    // Set by the window layer: hides the city picker's window (a natal run does
    // so once the chart is computed). Unset without a window.
    std::function<void()> hide_city_picker;
};
