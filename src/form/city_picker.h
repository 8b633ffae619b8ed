// The city picker: the window "Города" over the city database NewDB.sqlite. A
// country chosen in the drop-down list lists its cities; a click on a city fills
// the place and the zone of the tab in front: the birth's on "Личный", "Карма"
// and "Графика" (with copies into the other places, which start as the birth
// place), the partner's on "Совместимость", the forecast place on "Годовой" and
// "Прогноз по дням", the life event's on "Ректификация". A pick on another tab
// never changes the birth.
//
// The zone is the clock of the city at the date of its place: from the
// time-zone database by the city's zone name, at every date; a city without a
// zone name (a user's own copy of an earlier city table) takes the historical
// tables of its region, or its stored offset.
//
// City ids start at 7113: from that id on the minute columns hold true arc
// minutes (a city with a smaller id would hold hundredths of a degree and keep
// its stored offset with summer time, a convention the shipped database does not
// use). Choosing the country with id 269 lists the cities stored under 159.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "astro/tz_database.h"
#include "common/var.h"
#include "form/controls.h"
#include "form/picked_zone.h"
#include "store/sqlite_db.h"

struct Session;
class Atlas;

// From this city id on the minute columns hold arc minutes.
inline constexpr int city_id_first_minutes = 7113;
// 21 June 1930: before this date the standard zone is one hour below the stored one.
inline constexpr int decree_time_start_year = 1930, decree_time_start_month = 6, decree_time_start_day = 21;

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
};

struct CityPicker {
    CityPickerForm form;
    std::filesystem::path database_path;  // NewDB.sqlite
    // Set by the window that shows the picker: makes it visible (Qt window).
    std::function<void()> on_show;
    // Set by the window: the lists changed, show them again.
    std::function<void()> on_refresh;
};

// "Города" / "База городов": shows the picker, loading it first when needed.
void show_city_picker(Session& s, CityPicker& p);
// Loading: opens the city database and fills the country list. False (with a
// message box) when the database cannot be opened.
bool city_picker_Form_Load(Session& s, CityPicker& p);
// The user closed the window: closes the database and forgets the lists.
void city_picker_Form_Unload(CityPicker& p);
// A country chosen (p.form.strani.list_index): lists its cities.
void strani_Click(Session& s, CityPicker& p);
// A city clicked (p.form.goroda.list_index): fills the place and the zone of the
// tab in front.
void goroda_Click(Session& s, CityPicker& p);

// The places a pick fills, by the tab in front.
enum class PickPlace { Birth,
                       Partner,
                       YearForecast,
                       DayForecast,
                       Event };
PickPlace pick_place_of_tab(const std::string& caption);

// The local time typed into an hour and a minute box, in decimal hours; noon
// while the hour box is empty (an unknown birth time is charted at noon).
double typed_clock_hour(const TextBox& hour, const TextBox& minute);

// A date or time box of the place changed (typing, or loading a person). While
// the place's zone box shows what a pick wrote, it becomes the zone of that
// city on the new date. Nothing happens while a calculation runs (its own
// writes into the boxes).
void picked_zone_follows_date(Session& s, PickPlace place);

// The zone of a city on a local date and hour (decimal hours, minutes
// included). A city with a zone name takes the time-zone database at every
// date; one without takes the tables of its region as a pick on "Личный" runs
// them, or, outside every region of the tables, its stored offset.
struct CityZone {
    double standard = 0;  // hours east of Greenwich
    double clock = 0;     // summer time included
    // Whether the clocks of the city skipped the hour or showed it twice (known
    // only from the time-zone database).
    LocalTimeKind kind = LocalTimeKind::Regular;
};
CityZone city_zone_on(const CityRow& row, long long city_id, double year, double month, double day, double hour);

// Whether the box (and its minutes box, where it has one) shows what the pick
// last wrote there.
bool picked_zone_shown(const PickedZone& pick, const TextBox& hours, const TextBox* minutes);

// The zone a box filled by a pick stands for on a local date: that city's, while
// the box (and its minutes box, where it has one) shows what the pick last wrote
// there. Nothing for a zone typed by hand.
std::optional<CityZone> picked_zone_on(const PickedZone& pick, const TextBox& hours, const TextBox* minutes,
                                       double year, double month, double day, double hour);

// Records that a pick of the city wrote the box (and its minutes box), or, for a
// box already recorded, that the program wrote it anew from the same city.
void remember_picked_zone(PickedZone& pick, long long city_id, const CityRow& row, const TextBox& hours,
                          const TextBox* minutes);
void remember_picked_zone(PickedZone& pick, const TextBox& hours, const TextBox* minutes);

// The city database's atlas of the session, read at its first use; null (the
// detail in the log) when the database cannot be read.
Atlas* session_atlas(Session& s);

// The nearest city of the atlas within kSameClockKm of a place typed by hand,
// with its zone on the local date and hour; nothing where no city lies that
// near (or no atlas can be read).
struct NearbyCityZone {
    std::string city;  // its name
    CityZone zone;
};
std::optional<NearbyCityZone> nearby_city_zone(Session& s, double latitude, double longitude, double year,
                                               double month, double day, double hour);

// An offset as the natal zone boxes hold it: whole hours in l_8 and the minutes
// in Text6, which carry the sign only when the hours are 0 (-3:30 is "-3" and
// "30", -0:25 is "0" and "-25"), as the calculations read the two boxes.
struct ZoneBoxTexts {
    std::string hours, minutes;
};
ZoneBoxTexts zone_box_texts(double offset);

// Writes an offset into l_8 and Text6; the zone variables then hold what the two
// boxes' change handlers give them (the hours in both offsets, the minutes in
// zone_minutes), whether or not a text changed.
void set_natal_zone_boxes(Session& s, double offset);

// An offset as a person reads it in a message: "+3", "-3:30", "0", "+5:45".
std::string zone_words(double offset);
