// The city picker: the window "Города" over the city database NewDB.sqlite. A
// country chosen in the drop-down list lists its cities; a click on a city fills
// the place and the zone of the tab in front: the birth's on "Личный", "Карма"
// and "Графика" (with copies into the other places, which start as the birth
// place), the partner's on "Совместимость", the forecast place on "Годовой" and
// "Прогноз по дням", the life event's on "Ректификация". A pick on another tab
// never changes the birth.
//
// The zone is the clock of the city at the date of its place
// (place/city_clock.h), which the place's zone box then shows and follows
// (form/zone_boxes.h).
//
// City ids start at 7113: from that id on the minute columns hold true arc
// minutes (a city with a smaller id would hold hundredths of a degree and keep
// its stored offset with summer time, a convention the shipped database does not
// use). Choosing the country with id 269 lists the cities stored under 159.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/controls.h"
#include "store/sqlite_db.h"

struct Session;

// The form `goroda`: its caption, its two lists and the open city database.
struct CityPickerForm {
    std::string caption = "Города";
    Geometry geometry{0, 0, 3270, 8490};  // opens in the middle of the screen
    ComboBox strani;                      // countries; item data: country id
    ListBox goroda;                       // cities of the chosen country; item data: city id
    // What the country list shows while no country has been chosen.
    std::string strani_prompt = "Страны";

    bool loaded = false;
    bool visible = false;
    std::unique_ptr<SqliteDb> dbsCurrent;  // open from loading to unloading
    // Whether the city table has the column of the zone names (tz): a user's own
    // copy of an earlier version has not.
    bool has_zone_names = false;
    // The version of the database's contents the lists were read at.
    long long data_version = 0;
};

struct CityPicker {
    CityPickerForm form;
    std::filesystem::path database_path;  // NewDB.sqlite
    // Set by the window that shows the picker: makes it visible (Qt window).
    std::function<void()> on_show;
    // Set by the window: the lists changed, show them again.
    std::function<void()> on_refresh;
};

// "Города" / "База городов": shows the picker, loading it first when needed,
// its lists as the database holds them.
void show_city_picker(Session& s, CityPicker& p);
// Loading: opens the city database and fills the country list. False (with a
// message box) when the database cannot be opened.
bool city_picker_Form_Load(Session& s, CityPicker& p);
// The user closed the window: closes the database and forgets the lists.
void city_picker_Form_Unload(CityPicker& p);
// A country chosen (p.form.strani.list_index): lists its cities.
void strani_Click(Session& s, CityPicker& p);
// The lists as the database holds them now, where it changed since they were
// read (a city added, renamed or deleted in «База городов» while the picker is
// open): the countries, and the chosen country's cities, the chosen country
// and city still chosen where the database still holds them.
void city_picker_read_again(Session& s, CityPicker& p);
// A city clicked (p.form.goroda.list_index): fills the place and the zone of the
// tab in front. A city stored outside what those boxes take (place/city_rows.h)
// fills nothing: a message names the city and the value.
void goroda_Click(Session& s, CityPicker& p);
