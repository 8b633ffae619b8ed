#include "runs/replay.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "form/city_picker.h"
#include "rectification/event_form.h"
#include "runs/wiring.h"
#include "store/sqlite_db.h"
#include "support/city_database.h"
#include "support/typed_birth.h"

namespace fs = std::filesystem;

namespace replay_check {

namespace {

// ---- The births, places, cities and people -----------------------------------------------

// Births whose universal date lies before the local date and after it, an
// untimed birth and a 12:00 birth of the same day and place, a southern and two
// polar births, a birth on 29 February.
const BirthData kBirths[] = {
    {"Олег Зимин", "1999", "1", "1", "2", "40", "3", "55", "45", "37", "37"},
    {"Dana Wells", "1980", "6", "15", "22", "30", "-5", "40", "45", "-73", "58", true},
    {"Пётр", "1970", "1", "1", "", "", "3", "55", "45", "37", "37"},
    {"Пётр", "1970", "1", "1", "12", "0", "3", "55", "45", "37", "37"},
    {"Ana Souza", "1992", "11", "3", "8", "15", "-3", "-23", "33", "-46", "38", true},
    {"Свен Поляр", "1990", "12", "10", "9", "5", "1", "78", "10", "15", "40"},
    {"Мария Високосная", "1996", "2", "29", "6", "45", "3", "59", "56", "30", "20", true},
    {"Иван Петров", "1985", "5", "15", "14", "30", "3", "55", "44", "37", "36"},
    {"Lucía Sur", "1975", "7", "20", "23", "50", "-3", "-54", "49", "-68", "17", true},
    {"Ольга Северная", "1979", "2", "10", "6", "5", "3", "68", "58", "33", "5", true},
};

// Places typed on the forecast tabs: latitude degrees and minutes, longitude
// degrees and minutes, zone.
struct Place {
    const char *latitude, *latitude_minutes, *longitude, *longitude_minutes, *zone;
};
const Place kPlaces[] = {
    {"-33", "52", "151", "13", "10"},  // by Sydney
    {"70", "0", "30", "0", "3"},       // beyond the polar circle
    {"41", "52", "-87", "38", "-6"},   // by Chicago
    {"59", "57", "30", "19", "3"},     // Saint Petersburg
    {"-34", "36", "-58", "22", "-3"},  // by Buenos Aires
};

const std::vector<TestCountry> kCountries = {{1, "Россия"}, {2, "США"}, {3, "Аргентина"}, {4, "Бразилия"}, {5, "Норвегия"}, {6, "Австралия"}};
const std::vector<TestCity> kCities = {
    {1, 8000, "Москва", 55, 45, 37, 37, 3, 6, "Europe/Moscow"},
    {1, 8001, "Санкт-Петербург", 59, 57, 30, 19, 3, 6, "Europe/Moscow"},
    {1, 8002, "Новосибирск", 55, 2, 82, 55, 7, 28, "Asia/Novosibirsk"},
    {1, 8003, "Екатеринбург", 56, 50, 60, 36, 5, 20, "Asia/Yekaterinburg"},
    {1, 8004, "Норильск", 69, 21, 88, 12, 7, 43, "Asia/Krasnoyarsk"},
    {2, 8010, "Нью-Йорк", 40, 43, -74, 0, -5, 62, "America/New_York"},
    {2, 8011, "Чикаго", 41, 51, -87, 39, -6, 62, "America/Chicago"},
    {3, 8020, "Ушуая", -54, 48, -68, 18, -3, 62, "America/Argentina/Ushuaia"},
    {3, 8021, "Буэнос-Айрес", -34, 36, -58, 23, -3, 62, "America/Argentina/Buenos_Aires"},
    {4, 8030, "Сан-Паулу", -23, 32, -46, 37, -3, 62, "America/Sao_Paulo"},
    {5, 8040, "Лонгйир", 78, 13, 15, 38, 1, 62, "Arctic/Longyearbyen"},
    {6, 8050, "Сидней", -33, 52, 151, 12, 10, 62, "Australia/Sydney"},
};

// The cities the random sequences pick, with their countries. Москва is left
// out: it lies where two of the births are typed, and a pick of it could state
// the typed birth again.
const std::pair<const char*, const char*> kPickedCities[] = {
    {"Россия", "Санкт-Петербург"},
    {"Россия", "Новосибирск"},
    {"Россия", "Норильск"},
    {"США", "Нью-Йорк"},
    {"Аргентина", "Ушуая"},
    {"Бразилия", "Сан-Паулу"},
    {"Норвегия", "Лонгйир"},
    {"Австралия", "Сидней"},
};

// The people every desk's people database holds: saved as a user saves them,
// typed on «Личный» (one after a city pick, one without a birth time).
const BirthData kStored[] = {
    {"Мария Волкова", "1990", "8", "23", "7", "40", "3", "59", "57", "30", "19", true},
    {"Анна Смирнова", "1987", "2", "27", "21", "5", "3", "55", "45", "37", "37", true},
    {"Ким Пиков", "1983", "7", "4", "16", "20", "7", "55", "2", "82", "55"},
    {"Нил Безвременный", "1968", "3", "8", "", "", "4", "-33", "52", "151", "12"},
};

// People stored with odd fields, as an older database or one edited outside
// the program holds them: a sex code left empty or unknown, empty minutes,
// seconds and place name, no birth time. Every column holds a text.
struct OddPerson {
    const char *name, *day, *month, *year, *hour, *minute, *latitude, *latitude_minutes, *longitude,
        *longitude_minutes, *zone, *zone_minutes, *sex, *place;
};
const OddPerson kOdd[] = {
    {"Ева Старая", "7", "3", "1975", "9", "20", "48", "", "2", "21", "1", "", "", ""},
    {"Яков Правленый", "30", "6", "1968", "", "", "-34", "36", "-58", "22", "-3", "0", "0", "Буэнос-Айрес"},
};

const std::vector<std::string> kBirthBoxes = {"l_1", "l_3", "l_4", "l_5", "l_6", "l_7", "Text3", "l_8",
                                              "Text6", "l_10", "l_11", "l_12", "l_13", "sex"};

struct World {
    TempFolder folder;
    fs::path people = folder.path() / "people";
    fs::path cities = folder.path() / "NewDB.sqlite";

    World() {
        fs::create_directory(people);
        make_city_database(cities, kCountries, kCities);
        Desk d(people, cities);
        for (const BirthData& person : kStored) {
            d.tab("Личный");
            type_birth(d.s, person);
            if (person.name == "Ким Пиков" && !d.pick(d.f().Command4, "Россия", "Новосибирск"))
                throw std::runtime_error("the city database lacks Новосибирск");
            d.f().Command12.click();
        }
        if (!d.platform.messages.empty()) throw std::runtime_error(d.platform.messages.front());
        for (const char* name : {"DB.sqlite", "basa.txt"}) fs::copy_file(d.folder.path() / name, people / name);
        SqliteDb db(people / "DB.sqlite");
        auto& insert = db.prepare_cached(
            "INSERT INTO goroda(id, da, mon, gorod, tm, \"min\", sec, sg, sm, dg, dm, raznica, razmin, k, po, nazv, "
            "id_un) VALUES (?1, ?2, ?3, ?4, ?5, ?6, '', ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)");
        long long id = 900;
        for (const OddPerson& p : kOdd) {
            insert.bind(1, static_cast<long long>(kPersonRowMark));
            int column = 2;
            for (const char* text : {p.day, p.month, p.year, p.hour, p.minute, p.latitude, p.latitude_minutes,
                                     p.longitude, p.longitude_minutes, p.zone, p.zone_minutes, p.name, p.sex, p.place})
                insert.bind(column++, std::string(text));
            insert.bind(16, id++);
            insert.execute();
            insert.reset();
        }
    }
};

const World& world() {
    static const World w;
    return w;
}

TextBox& box(Desk& d, const std::string& name) {
    if (name.rfind("Form2.", 0) == 0) {
        const std::string own = name.substr(6);
        for (TextBox* b : event_form_boxes(d.s.rectification.form2))
            if (b->name == own) return *b;
    } else if (Control* c = d.f().find(name); c && c->kind == ControlKind::TextBox) {
        return *static_cast<TextBox*>(c);
    }
    throw std::logic_error("no box " + name);
}

void select_tab(Desk& d, const std::string& caption) {
    if (!d.tab(caption)) throw std::logic_error("no tab " + caption);
}

// Types a whole birth on «Личный», the seconds and zone minutes boxes
// included, as a user does.
void type_whole_birth(Desk& d, const BirthData& b) {
    select_tab(d, "Личный");
    type_birth(d.s, b);
    d.f().Text3.type("");
    d.f().Text6.type("0");
}

Action input(std::string name, std::vector<std::string> sets, std::function<void(Desk&)> run) {
    Action a;
    a.name = std::move(name);
    a.sets = std::move(sets);
    a.run = std::move(run);
    return a;
}

Action idle(std::string name, std::function<void(Desk&)> run) {
    Action a = input(std::move(name), {}, std::move(run));
    a.bears = false;
    return a;
}

Action calculation(std::string name, Kind kind, std::function<void(Desk&)> run) {
    Action a;
    a.name = std::move(name);
    a.kind = kind;
    a.run = std::move(run);
    return a;
}

const BirthData& birth_at(std::size_t i) {
    if (i >= std::size(kBirths)) throw std::out_of_range("no such birth");
    return kBirths[i];
}

const Place& place_at(std::size_t i) {
    if (i >= std::size(kPlaces)) throw std::out_of_range("no such place");
    return kPlaces[i];
}

// The button that shows the life event's form.
CommandButton& event_button(Formmain& f, int code) {
    static const std::pair<int, CommandButton Formmain::*> kButtons[] = {
        {1, &Formmain::Cmd1},
        {2, &Formmain::cmd2},
        {3, &Formmain::Cmd3},
        {4, &Formmain::Cmd4},
        {8, &Formmain::Cmd8},
        {9, &Formmain::Cmd9},
        {10, &Formmain::Cmd10},
        {11, &Formmain::Cmd11},
        {15, &Formmain::Cmd15},
        {16, &Formmain::Cmd16},
        {17, &Formmain::Command10},
        {18, &Formmain::Command11},
        {22, &Formmain::Command15},
        {23, &Formmain::Command16},
        {24, &Formmain::Command17},
        {25, &Formmain::Command112},
        {29, &Formmain::Command22},
        {30, &Formmain::Command23},
        {31, &Formmain::Command7},
        {32, &Formmain::Command9},
    };
    for (const auto& [c, button] : kButtons)
        if (c == code) return f.*button;
    throw std::logic_error("no life event " + std::to_string(code));
}

bool is_birth_box(const std::string& name) {
    return std::find(kBirthBoxes.begin(), kBirthBoxes.end(), name) != kBirthBoxes.end();
}

}  // namespace

// ---- The actions ------------------------------------------------------------------------

std::size_t birth_count() { return std::size(kBirths); }
std::size_t place_count() { return std::size(kPlaces); }

std::vector<std::string> stored_people() {
    std::vector<std::string> names;
    for (const BirthData& p : kStored) names.push_back(p.name);
    for (const OddPerson& p : kOdd) names.push_back(p.name);
    return names;
}

Action type_birth(const BirthData& b) {
    const std::string when = b.day + "." + b.month + "." + b.year + (b.hour.empty() ? ", no time" : ", " + b.hour + ":" + b.minute);
    const std::string where = b.latitude_degrees + "°" + b.latitude_minutes + "′ " + b.longitude_degrees + "°" +
                              b.longitude_minutes + "′ zone " + b.zone;
    Action a = input("type the birth " + b.name + ", " + when + ", " + where, kBirthBoxes,
                     [b](Desk& d) { type_whole_birth(d, b); });
    a.birth = "=" + b.name + " " + when + " " + where + (b.female ? " Ж" : " М");
    a.person = b.name;
    a.types_birth = true;
    return a;
}

Action type_birth(std::size_t i) { return type_birth(birth_at(i)); }

Action type_time(const std::string& hour, const std::string& minute) {
    Action a = input("type the time " + hour + ":" + minute + " on «Личный»", {"l_6", "l_7"}, [hour, minute](Desk& d) {
        select_tab(d, "Личный");
        d.f().l_6.type(hour);
        d.f().l_7.type(minute);
    });
    a.birth = "+time " + hour + ":" + minute;
    a.types_birth = true;
    return a;
}

Action type_box(const std::string& tab, const std::string& name, const std::string& text) {
    Action a = input("type «" + text + "» into " + name + " on «" + tab + "»", {name}, [tab, name, text](Desk& d) {
        select_tab(d, tab);
        box(d, name).type(text);
    });
    if (is_birth_box(name)) {
        a.birth = "+" + name + "=" + text;
        a.types_birth = true;
    }
    if (name == "l_1") a.person = text;
    return a;
}

namespace {

// A place typed into a tab's boxes: latitude degrees and minutes, longitude
// degrees and minutes, zone.
Action type_place(std::size_t i, const std::string& tab, const std::vector<std::string>& boxes) {
    const Place p = place_at(i);
    const std::vector<std::string> texts = {p.latitude, p.latitude_minutes, p.longitude, p.longitude_minutes, p.zone};
    return input(std::string("type the place ") + p.latitude + "°" + p.latitude_minutes + "′ " + p.longitude + "°" +
                     p.longitude_minutes + "′ zone " + p.zone + " on «" + tab + "»",
                 boxes, [tab, boxes, texts](Desk& d) {
                     select_tab(d, tab);
                     for (std::size_t k = 0; k < boxes.size(); ++k) box(d, boxes[k]).type(texts[k]);
                 });
}

}  // namespace

Action type_year_place(std::size_t i) {
    return type_place(i, "Годовой", {"Text26", "Text27", "Text28", "Text29", "Text30"});
}

Action type_day_place(std::size_t i) {
    return type_place(i, "Прогноз по дням", {"Text80", "Text79", "Text78", "Text77", "Text69"});
}

Action type_partner_place(std::size_t i) {
    Action a = type_place(i, "Совместимость", {"Text1", "Text7", "Text8", "Text9", "Text10"});
    a.bears = false;
    return a;
}

Action type_day_date(const std::string& year, const std::string& month, const std::string& day) {
    return input("type the date " + day + "." + month + "." + year + " on «Прогноз по дням»",
                 {"TEXT68", "Text62", "Text66"}, [year, month, day](Desk& d) {
                     select_tab(d, "Прогноз по дням");
                     d.f().TEXT68.type(year);
                     d.f().Text62.type(month);
                     d.f().Text66.type(day);
                 });
}

Action choose_option(const std::string& option) {
    const bool houses = option == "Option1" || option == "Option2" || option == "Option10";
    return input("choose " + option, {houses ? "houses" : "accuracy"}, [option](Desk& d) {
        select_tab(d, "Личный");
        Control* c = d.f().find(option);
        if (!c || c->kind != ControlKind::Option) throw std::logic_error("no option " + option);
        d.f().select_option(*static_cast<OptionButton*>(c));
    });
}

Action pick(const std::string& tab, const std::string& country, const std::string& city) {
    const std::string name = "pick " + city + " on «" + tab + "»";
    auto run = [tab, country, city](Desk& d) {
        select_tab(d, tab);
        Formmain& f = d.f();
        CommandButton* button = nullptr;
        if (tab == "Личный") button = &f.Command4;
        if (tab == "Совместимость") button = &f.Command6;
        if (tab == "Годовой") button = &f.Command5;
        if (tab == "Прогноз по дням") button = &f.Command3;
        if (tab == "Ректификация") {
            // From the event-date form, opened for the first marriage.
            f.Cmd1.click();
            button = &d.s.rectification.form2.Command4;
        }
        if (!button) throw std::logic_error("no city button on " + tab);
        // A city the database does not hold (yet, or any more) is not listed:
        // the user finds nothing to pick. check() holds the picker's list to
        // the harness's log of the database.
        d.pick(*button, country, city);
    };
    Action a;
    if (tab == "Личный") {
        // What the pick fills on the other tabs starts as the birth place and
        // follows the birth.
        a = input(name, {"l_10", "l_11", "l_12", "l_13", "l_8", "Text6"}, run);
        a.birth = "+pick " + city;
    } else if (tab == "Годовой") {
        a = input(name, {"Text26", "Text27", "Text28", "Text29", "Text30"}, run);
    } else if (tab == "Прогноз по дням") {
        a = input(name, {"Text80", "Text79", "Text78", "Text77", "Text69"}, run);
    } else {
        a = idle(name, run);
    }
    a.country = country;
    a.city = city;
    return a;
}

Action load_person(const std::string& person) {
    Action a = input("«База», load " + person, kBirthBoxes, [person](Desk& d) {
        select_tab(d, "Личный");
        d.f().Command13.click();
        click_entry(d.f().goro, person, [&] { d.f().goro.on_click(); });
    });
    a.birth = "=person " + person;
    a.person = person;
    a.loads = person;
    return a;
}

namespace {

// A life event's button on «Ректификация», and its date typed on the form.
void type_event(Desk& d, int code, const std::string& year, const std::string& month, const std::string& day) {
    select_tab(d, "Ректификация");
    event_button(d.f(), code).click();
    Form2& form = d.s.rectification.form2;
    form.Text5.type(year);
    form.Text6.type(month);
    form.Text7.type(day);
}

}  // namespace

Action type_event_date(int code, const std::string& year, const std::string& month, const std::string& day) {
    return idle("open the form of " + life_event_name(code) + ", type " + day + "." + month + "." + year,
                [code, year, month, day](Desk& d) { type_event(d, code, year, month, day); });
}

Action list_people() {
    return idle("«База»", [](Desk& d) {
        select_tab(d, "Личный");
        d.f().Command13.click();
    });
}

Action save_person() {
    Action a;
    a.name = "«Сохранить»";
    a.kind = Kind::Save;
    a.run = [](Desk& d) {
        select_tab(d, "Личный");
        d.f().Command12.click();
    };
    return a;
}

Action partner_from_base(const std::string& person) {
    return idle("«Из Базы», " + person + ", «Ок» on «Совместимость»", [person](Desk& d) {
        select_tab(d, "Совместимость");
        d.f().Command14.click();
        click_entry(d.f().List1, person, [&] { d.f().List1.on_click(); });
        d.f().Command2.click();
    });
}

Action list_partners() {
    return idle("«Из Базы»", [](Desk& d) {
        select_tab(d, "Совместимость");
        d.f().Command14.click();
    });
}

namespace {

long long country_code(const std::string& country) {
    for (const TestCountry& c : kCountries)
        if (c.name == country) return c.id;
    throw std::logic_error("no country " + country);
}

// A change of a city's row that «База городов» stores in the desk's city
// database, while the program runs.
Action city_edit(std::string name, const std::string& country, const std::string& city, Action::Row row,
                 std::function<bool(const fs::path&, long long)> store) {
    Action a;
    a.name = "«База городов»: " + std::move(name);
    a.kind = Kind::CityEdit;
    a.country = country;
    a.city = city;
    a.city_row = row;
    a.run = [store, country, city](Desk& d) {
        if (!store(d.cities(), country_code(country)))
            throw std::logic_error("the city database holds no " + city + " in " + country);
    };
    return a;
}

}  // namespace

Action add_city(const std::string& country, const std::string& city, const std::string& latitude,
                const std::string& latitude_minutes, const std::string& longitude,
                const std::string& longitude_minutes, const std::string& zone, const std::string& region,
                const std::string& zone_name) {
    std::vector<CityCell> typed = {{"gorod", city}, {"sg", latitude}, {"sm", latitude_minutes}, {"dg", longitude}};
    typed.insert(typed.end(), {{"dm", longitude_minutes}, {"raznica", zone}, {"k", region}});
    // A zone name not typed stays Null, as the editor leaves a cell no one typed into.
    if (!zone_name.empty()) typed.push_back({"tz", zone_name});
    return city_edit("add " + city + " to " + country + " at " + latitude + "°" + latitude_minutes + "′ " + longitude +
                         "°" + longitude_minutes + "′, zone " + zone + ", " +
                         (zone_name.empty() ? "no zone name" : "zone name " + zone_name),
                     country, city, Action::Row::Added, [typed](const fs::path& file, long long code) {
                         std::vector<CityCell> row = typed;
                         row.insert(row.begin(), {"id", std::to_string(code)});
                         add_city_row(file, row);
                         return true;
                     });
}

Action change_city(const std::string& country, const std::string& city,
                   const std::vector<std::pair<std::string, std::string>>& cells) {
    std::string name = "type over " + city + "'s";
    for (const auto& [column, text] : cells) name += " " + column + " «" + text + "»";
    return city_edit(name, country, city, Action::Row::Changed, [city, cells](const fs::path& file, long long code) {
        for (const auto& [column, text] : cells)
            if (!change_city_cell(file, code, city, {column, text})) return false;
        return true;
    });
}

Action delete_city(const std::string& country, const std::string& city) {
    return city_edit("delete " + city + " of " + country, country, city, Action::Row::Deleted,
                     [city](const fs::path& file, long long code) { return delete_city_row(file, code, city); });
}

Action enter_event(int code, const std::string& year, const std::string& month, const std::string& day) {
    Action a;
    a.name = "enter " + life_event_name(code) + " " + day + "." + month + "." + year;
    a.kind = Kind::Event;
    a.run = [code, year, month, day](Desk& d) {
        type_event(d, code, year, month, day);
        d.s.rectification.form2.cmd9.click();
    };
    return a;
}

Action rectification_window(const std::string& start_hour, const std::string& end_hour) {
    return input("type the window " + start_hour + ":00 to " + end_hour + ":06",
                 {"Text104", "Text106", "Text71", "Text72"}, [start_hour, end_hour](Desk& d) {
                     select_tab(d, "Ректификация");
                     d.f().Text104.type(start_hour);
                     d.f().Text106.type("00");
                     d.f().Text71.type(end_hour);
                     d.f().Text72.type("06");
                 });
}

namespace {

// A calculation that a button of a tab starts.
Action pressed(std::string name, Kind kind, const char* tab, CommandButton Formmain::*button) {
    return calculation(std::move(name), kind, [tab, button](Desk& d) {
        select_tab(d, tab);
        (d.f().*button).click();
    });
}

}  // namespace

Action personal_horoscope() {
    return pressed("«Рассчитать» on «Личный»", Kind::Natal, "Личный", &Formmain::Command30);
}

Action year_forecast() { return pressed("«Рассчитать» on «Годовой»", Kind::Other, "Годовой", &Formmain::Compute); }

Action day_forecast(const std::string& days) {
    return calculation("«Рассчитать» on «Прогноз по дням», " + days + " days", Kind::Other, [days](Desk& d) {
        select_tab(d, "Прогноз по дням");
        d.platform.input_answers.push_back(days);
        d.f().Command77.click();
        d.platform.input_answers.clear();
    });
}

Action rectification() {
    return pressed("«Ок» on «Ректификация»", Kind::Rectification, "Ректификация", &Formmain::Command8);
}

Action firdaria() {
    Action a = pressed("«Фирдары»", Kind::Other, "Личный", &Formmain::Command18);
    // Each listing is added to the file.
    a.appended = {"firdar.txt"};
    return a;
}

Action lots() {
    Action a = pressed("«Жребии»", Kind::Other, "Личный", &Formmain::Command19);
    a.always = {"jrebii.txt"};
    return a;
}

Action picture() {
    Action a = pressed("«O.K.» on «Графика»", Kind::Other, "Графика", &Formmain::Command1);
    a.always = {"d22.txt"};
    return a;
}

Action change_data_file(const std::string& name, const std::string& what,
                        std::function<std::string(const std::string&)> change) {
    Action a;
    a.name = name + " " + what;
    a.kind = Kind::DataFileEdit;
    a.run = [name, change](Desk& d) {
        const std::string now = read_file_bytes(d.s.data_file(name));
        std::ofstream(d.folder.path() / name, std::ios::binary) << change(now);
    };
    return a;
}

// ---- The reference of a calculation ----------------------------------------------------------

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool natal(const Action& a) { return a.kind == Kind::Natal || a.kind == Kind::Rectification; }

// The harness's log of a sequence up to k: the birth the boxes of «Личный»
// state before each action (in its own terms) and the name they state, the
// rectification result held before each action, and whether a «Рассчитать»
// showed a held result again; and whether a load finds its person, stored in
// the people database from the start or saved before, and a pick its city,
// in the city database from the start or added before and not deleted.
struct Log {
    std::vector<std::string> birth, person;
    std::vector<std::size_t> held;
    std::vector<bool> shows_again, finds;
};

// The cities the city database holds after the actions, by the harness's own
// log of the edits, and whether an edit can be made on it.
std::string city_key(const std::string& country, const std::string& city) { return country + "/" + city; }

std::string country_name(long long code) {
    for (const TestCountry& c : kCountries)
        if (c.id == code) return *c.name;
    throw std::logic_error("no country " + std::to_string(code));
}

void apply_edit(const Action& a, std::set<std::string>& held) {
    if (a.kind != Kind::CityEdit) return;
    if (a.city_row == Action::Row::Deleted)
        held.erase(city_key(a.country, a.city));
    else
        held.insert(city_key(a.country, a.city));
}

std::set<std::string> cities_after(const Sequence& seq) {
    std::set<std::string> held;
    for (const TestCity& c : kCities) held.insert(city_key(country_name(c.country), *c.name));
    for (const Action& a : seq) apply_edit(a, held);
    return held;
}

bool edit_applies(const Action& a, const std::set<std::string>& held) {
    return a.kind != Kind::CityEdit ||
           (held.count(city_key(a.country, a.city)) > 0) == (a.city_row != Action::Row::Added);
}

// For each action, whether the city it picks is in the city database: every
// action but a pick counts as finding.
std::vector<bool> picks_find(const Sequence& seq) {
    std::set<std::string> held = cities_after({});
    std::vector<bool> out;
    for (const Action& a : seq) {
        out.push_back(a.kind == Kind::CityEdit || a.city.empty() || held.count(city_key(a.country, a.city)) > 0);
        apply_edit(a, held);
    }
    return out;
}

// The name a save stores: the one the name box states, "N" for none.
std::string saved_name(const std::string& person) { return person.empty() ? "N" : person; }

Log log_of(const Sequence& seq, std::size_t k, const std::vector<bool>& completed) {
    Log log;
    std::string birth, person;
    std::size_t held = kNone;
    const std::vector<std::string> stored = stored_people();
    std::set<std::string> people(stored.begin(), stored.end());
    const std::vector<bool> picked = picks_find(seq);
    for (std::size_t i = 0; i <= k; ++i) {
        const Action& a = seq[i];
        log.birth.push_back(birth);
        log.person.push_back(person);
        const bool shows_held = held != kNone && log.birth[held] == birth;
        log.held.push_back(shows_held ? held : kNone);
        log.shows_again.push_back(a.kind == Kind::Natal && completed[i] && shows_held);
        log.finds.push_back((a.loads.empty() || people.count(a.loads) > 0) && picked[i]);
        if (i == k) break;
        if (a.kind == Kind::Natal && completed[i] && !shows_held) held = kNone;
        if (a.kind == Kind::Rectification && completed[i]) held = i;
        if (a.kind == Kind::Save) people.insert(saved_name(person));
        if (a.types_birth) held = kNone;
        if (!log.finds.back()) continue;
        if (!a.birth.empty() && a.birth[0] == '=') birth = a.birth.substr(1);
        if (!a.birth.empty() && a.birth[0] == '+') birth += "|" + a.birth.substr(1);
        if (a.person) person = *a.person;
    }
    return log;
}

}  // namespace

std::vector<std::size_t> reference_of(const Sequence& seq, std::size_t k, const std::vector<bool>& completed) {
    const Log log = log_of(seq, k, completed);
    std::vector<bool> keep(k + 1, false);
    keep[k] = true;
    // The last natal calculation that completed before p.
    auto last_natal = [&](std::size_t p) {
        for (std::size_t j = p; j-- > 0;)
            if (natal(seq[j]) && completed[j]) return j;
        return kNone;
    };
    bool rectification_kept = seq[k].kind == Kind::Rectification;
    // A natal calculation kept, with the rectification it showed again.
    std::function<void(std::size_t)> keep_natal = [&](std::size_t j) {
        if (j == kNone || keep[j]) return;
        keep[j] = true;
        if (seq[j].kind == Kind::Rectification) rectification_kept = true;
        if (log.shows_again[j]) keep_natal(log.held[j]);
    };
    // (a) The base: the last natal calculation, where the calculation needs a
    // chart or a rectification result is held.
    if (seq[k].kind != Kind::Natal || log.held[k] != kNone) keep_natal(last_natal(k));
    // (b) The events, where a rectification is kept, each with the chart it
    // is measured from.
    for (bool more = rectification_kept; more;) {
        more = false;
        for (std::size_t e = 0; e < k; ++e) {
            if (seq[e].kind != Kind::Event || keep[e]) continue;
            keep[e] = true;
            const bool had = rectification_kept;
            keep_natal(last_natal(e));
            more = more || rectification_kept != had;
        }
    }
    // (c), (d), (e) The input actions, the saves and the edits of the city
    // database, from the last back: an input action whose entries were all set
    // again by later kept input actions, with no kept calculation, event or
    // save between that reads them, is left out; a save is kept where a later
    // kept load reads the person it stored, an edit where a later kept pick
    // reads the city it changed.
    std::set<std::string> covered, loaded, picked;
    for (std::size_t i = k; i-- > 0;) {
        const Action& a = seq[i];
        if (a.calculation() || a.kind == Kind::Event) {
            if (keep[i]) covered.clear();
            continue;
        }
        if (a.kind == Kind::CityEdit) {
            if (picked.count(city_key(a.country, a.city))) keep[i] = true;
            continue;
        }
        // (f) A changed data file is where it was changed on every desk.
        if (a.kind == Kind::DataFileEdit) {
            keep[i] = true;
            continue;
        }
        if (a.kind == Kind::Save) {
            if (loaded.count(saved_name(log.person[i]))) {
                keep[i] = true;
                covered.clear();
            }
            continue;
        }
        // One that sets nothing: a load of a person never stored, a pick of a
        // city the database does not hold, or one that sets only what no
        // calculation reads.
        if (!a.bears || !log.finds[i]) continue;
        if (std::all_of(a.sets.begin(), a.sets.end(), [&](const std::string& e) { return covered.count(e) > 0; }))
            continue;
        keep[i] = true;
        covered.insert(a.sets.begin(), a.sets.end());
        if (!a.loads.empty()) loaded.insert(a.loads);
        if (!a.city.empty()) picked.insert(city_key(a.country, a.city));
    }
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i <= k; ++i)
        if (keep[i]) out.push_back(i);
    return out;
}

// ---- Running and comparing --------------------------------------------------------------------

std::unique_ptr<Desk> new_desk() { return std::make_unique<Desk>(world().people, world().cities); }

bool city_edits_apply(const Sequence& seq) {
    std::set<std::string> held = cities_after({});
    for (const Action& a : seq) {
        if (!edit_applies(a, held)) return false;
        apply_edit(a, held);
    }
    return true;
}

std::vector<Failure> check(const Sequence& seq) {
    if (!city_edits_apply(seq))
        throw std::logic_error("an edit of the city database that cannot be made:\n" + describe(seq));
    const std::size_t n = seq.size();
    std::vector<bool> completed(n, false);
    std::vector<Result> results(n);
    std::vector<std::set<std::string>> told(n);
    std::vector<Failure> failures;
    const std::vector<bool> found = picks_find(seq);
    {
        const std::unique_ptr<Desk> desk = new_desk();
        Desk& first = *desk;
        for (std::size_t i = 0; i < n; ++i) {
            if (!seq[i].calculation()) {
                seq[i].run(first);
                // A pick: the picker lists the country's cities the database
                // holds at the moment, no other.
                if (seq[i].kind != Kind::CityEdit && !seq[i].city.empty()) {
                    const std::vector<std::string>& listed = first.databases->picker.form.goroda.items;
                    const bool lists = std::find(listed.begin(), listed.end(), seq[i].city) != listed.end();
                    const std::string what = std::string(lists ? "lists " : "does not list ") + seq[i].city +
                                             ", which the city database " + (found[i] ? "holds" : "does not hold");
                    if (lists != found[i]) failures.push_back({i, {}, {"the picker " + what}});
                }
                continue;
            }
            told[i] = std::set<std::string>(first.platform.notices.begin(), first.platform.notices.end());
            const std::size_t messages = first.platform.messages.size();
            results[i] = run_result(first, [&] { seq[i].run(first); });
            completed[i] = first.platform.messages.size() == messages;
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (!seq[k].calculation()) continue;
        const std::vector<std::size_t> reference = reference_of(seq, k, completed);
        const std::unique_ptr<Desk> desk = new_desk();
        Desk& second = *desk;
        for (std::size_t j = 0; j + 1 < reference.size(); ++j) seq[reference[j]].run(second);
        const Result again = run_result(second, [&] { seq[k].run(second); });
        std::vector<std::string> diffs =
            differences(results[k], again, Comparison{seq[k].always, seq[k].appended, told[k]});
        if (!diffs.empty()) failures.push_back({k, reference, std::move(diffs)});
    }
    return failures;
}

std::string describe(const Sequence& seq) {
    std::ostringstream out;
    for (std::size_t i = 0; i < seq.size(); ++i) out << "  " << i + 1 << ". " << seq[i].name << "\n";
    return out.str();
}

std::string describe(const Sequence& seq, const std::vector<Failure>& failures) {
    std::ostringstream out;
    out << describe(seq);
    for (const Failure& f : failures) {
        out << "step " << f.calculation + 1 << " (" << seq[f.calculation].name << ")";
        // A failure without a replay is the first desk's own.
        if (!f.reference.empty()) out << " differs from its replay of steps";
        for (std::size_t i : f.reference) out << " " << i + 1;
        out << ":\n";
        for (const std::string& d : f.differences) out << "    " << d << "\n";
    }
    return out.str();
}

Sequence shortest_failing(Sequence seq) {
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (std::size_t i = 0; i < seq.size() && !shorter; ++i) {
            Sequence fewer = seq;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            if (std::none_of(fewer.begin(), fewer.end(), [](const Action& a) { return a.calculation(); })) continue;
            if (!city_edits_apply(fewer)) continue;
            if (!check(fewer).empty()) {
                seq = std::move(fewer);
                shorter = true;
            }
        }
    }
    return seq;
}

// ---- Random sequences ---------------------------------------------------------------------------

namespace {

// The seeded numbers, the same on every machine (splitmix64).
class Numbers {
public:
    explicit Numbers(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    template <typename T, std::size_t N>
    const T& of(const T (&items)[N]) {
        return items[below(N)];
    }

private:
    std::uint64_t state_;
};

const char* const kTabs[] = {"Личный", "Годовой", "Прогноз по дням", "Совместимость", "Ректификация"};
const char* const kCalculatedTabs[] = {"Личный", "Годовой", "Прогноз по дням"};
const char* const kOptions[] = {"Option7", "Option8", "Option17", "Option9", "Option1", "Option2", "Option10"};
const char* const kYears[] = {"2025", "2010", "2000", "2026"};
struct Date {
    const char *year, *month, *day;
};
const Date kDayDates[] = {{"2020", "2", "29"}, {"2025", "12", "31"}, {"2026", "1", "1"}, {"2004", "6", "15"}};
const Date kEventDates[] = {{"2010", "7", "15"}, {"2024", "3", "2"}, {"2005", "", ""}, {"2016", "2", "29"}};
const int kEventCodes[] = {1, 3, 8, 15, 22, 31};
// Windows of an hour and six minutes around the births' hours.
const std::pair<const char*, const char*> kWindows[] = {{"2", "3"}, {"8", "9"}, {"14", "15"}, {"22", "23"}};

// The edits of the city database the sequences draw: cities added where the
// clock of their zone area differs from the neighbours' (Samara an hour ahead
// of Moscow and Broken Hill half an hour behind Sydney, neither with a zone
// name; Phoenix, which keeps no summer time, with one), a city's coordinates
// typed over, a zone name changed (Chicago's to Indianapolis's, an hour ahead
// in winter before 2006) or emptied, a city deleted.
std::vector<Action> drawn_city_edits() {
    return {
        add_city("Россия", "Самара", "53", "12", "50", "9", "4", "6", ""),
        add_city("Австралия", "Брокен-Хилл", "-31", "57", "141", "28", "9.5", "62", ""),
        add_city("США", "Финикс", "33", "27", "-112", "4", "-7", "62", "America/Phoenix"),
        change_city("Россия", "Норильск", {{"sm", "20"}, {"dm", "13"}}),
        change_city("США", "Чикаго", {{"tz", "America/Indiana/Indianapolis"}}),
        change_city("Австралия", "Сидней", {{"tz", ""}}),
        delete_city("Бразилия", "Сан-Паулу"),
    };
}

// One action drawn by its weight; a rectification comes with its window.
void draw(Numbers& r, Sequence& seq) {
    const std::size_t roll = r.below(108);
    std::size_t edge = 0;
    auto next = [&](std::size_t weight) { return roll < (edge += weight); };
    if (next(10)) return seq.push_back(personal_horoscope());
    if (next(12)) return seq.push_back(year_forecast());
    if (next(9)) return seq.push_back(day_forecast(r.below(4) == 0 ? "1" : "0"));
    if (next(6)) {
        // A rectification needs a life event: one is entered first where
        // none was.
        if (std::none_of(seq.begin(), seq.end(), [](const Action& a) { return a.kind == Kind::Event; })) {
            const Date& d = r.of(kEventDates);
            seq.push_back(enter_event(r.of(kEventCodes), d.year, d.month, d.day));
        }
        const auto& [start, end] = r.of(kWindows);
        seq.push_back(rectification_window(start, end));
        return seq.push_back(rectification());
    }
    if (next(2)) return seq.push_back(firdaria());
    if (next(2)) return seq.push_back(lots());
    if (next(2)) return seq.push_back(picture());
    if (next(10)) {
        const Date& d = r.of(kEventDates);
        return seq.push_back(enter_event(r.of(kEventCodes), d.year, d.month, d.day));
    }
    if (next(6)) return seq.push_back(type_birth(r.below(birth_count())));
    if (next(2)) return seq.push_back(type_time("12", "0"));
    // The hour box emptied: after an untimed horoscope, still the birth without
    // a time.
    if (next(2)) return seq.push_back(type_box("Личный", "l_6", ""));
    if (next(12)) {
        // After an edit of the city database, half the picks pick a city it
        // touched.
        std::vector<const Action*> edits;
        for (const Action& a : seq)
            if (a.kind == Kind::CityEdit) edits.push_back(&a);
        if (!edits.empty() && r.below(2) == 0) {
            const Action edit = *edits[r.below(edits.size())];
            return seq.push_back(pick(r.of(kTabs), edit.country, edit.city));
        }
        const auto& [country, city] = r.of(kPickedCities);
        return seq.push_back(pick(r.of(kTabs), country, city));
    }
    if (next(5)) {
        // An edit that can be made on the database as the sequence left it;
        // half of them with a pick of the city at once, on a tab whose
        // calculations read it.
        const std::set<std::string> held = cities_after(seq);
        std::vector<Action> edits = drawn_city_edits();
        edits.erase(std::remove_if(edits.begin(), edits.end(),
                                   [&](const Action& a) { return !edit_applies(a, held); }),
                    edits.end());
        const Action edit = edits[r.below(edits.size())];
        seq.push_back(edit);
        if (r.below(2) == 0) seq.push_back(pick(r.of(kCalculatedTabs), edit.country, edit.city));
        return;
    }
    if (next(4)) return seq.push_back(type_year_place(r.below(place_count())));
    if (next(3)) return seq.push_back(type_box("Годовой", "Solaryear", r.of(kYears)));
    if (next(3)) return seq.push_back(type_day_place(r.below(place_count())));
    if (next(3)) {
        const Date& d = r.of(kDayDates);
        return seq.push_back(type_day_date(d.year, d.month, d.day));
    }
    if (next(4)) return seq.push_back(choose_option(r.of(kOptions)));
    if (next(3)) return seq.push_back(save_person());
    if (next(3)) {
        const std::vector<std::string> people = stored_people();
        // A stored person, or one of the births, found where it was saved.
        return seq.push_back(load_person(r.below(3) == 0 ? kBirths[r.below(birth_count())].name
                                                         : people[r.below(people.size())]));
    }
    if (next(2)) return seq.push_back(partner_from_base(stored_people()[1]));
    if (next(1)) return seq.push_back(type_partner_place(r.below(place_count())));
    if (next(1)) return seq.push_back(list_partners());
    if (next(1)) return seq.push_back(list_people());
    throw std::logic_error("the weights do not add up to the roll");
}

}  // namespace

Sequence random_sequence(std::uint64_t seed) {
    Numbers r(seed);
    const std::size_t length = 3 + r.below(8);
    Sequence seq;
    // Most users begin with a birth, typed or loaded, and its horoscope.
    const std::size_t start = r.below(10);
    if (start < 7)
        seq.push_back(type_birth(r.below(birth_count())));
    else if (start < 9)
        seq.push_back(load_person(stored_people()[r.below(stored_people().size())]));
    if (r.below(10) < 7) seq.push_back(personal_horoscope());
    while (seq.size() < length) draw(r, seq);
    seq.resize(length);
    if (std::none_of(seq.begin(), seq.end(), [](const Action& a) { return a.calculation(); }))
        seq.back() = r.below(2) ? year_forecast() : personal_horoscope();
    return seq;
}

}  // namespace replay_check
