// Every calculation gives what it gives as the first calculation after start,
// whatever command the user gave before it.
//
// For each ordered pair (A, B) of the commands a user gives, B a command that
// computes or hands over a result, B is run after A on one desk, and run first
// after start on a fresh desk whose boxes are typed as the first desk's boxes
// stood before B. The files B wrote, the hand-over file it passes on, the boxes
// and labels it filled and what it showed must be the same on both desks. The
// only allowed differences are the purposeful hand-overs of kHandOvers below,
// each with its reason. What a user enters beyond the boxes' texts is entered on
// the fresh desk as well (Typed): the life events, which belong to the birth;
// the city a picked zone box stands for, since a pick fills its own tab; the
// unknown time that the noon in an untimed birth's hour box stands for; the
// birth that the boxes of «Прогноз по дням» stand for where a forecast by days
// filled them from the birth place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/session.h"
#include "form/city_picker.h"
#include "mainwin/people_db.h"
#include "rectification/event_form.h"
#include "runs/wiring.h"
#include "store/sqlite_db.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/typed_birth.h"

namespace fs = std::filesystem;

namespace {

// ---- The databases the desks share ---------------------------------------------

// A few cities with their zone names, so that the zones follow the time-zone
// database as with the shipped table; the atlas of a typed place reads them too.
void make_city_database(const fs::path& file) {
    SqliteDb db(file, SqliteDb::Mode::ReadWriteCreate);
    db.exec(
        "CREATE TABLE strani (id INTEGER PRIMARY KEY, strana TEXT);"
        "CREATE TABLE goroda (id INTEGER, id_un INTEGER PRIMARY KEY, gorod TEXT, sg INTEGER, sm INTEGER,"
        " dg INTEGER, dm INTEGER, raznica REAL, k INTEGER, tz TEXT);"
        "INSERT INTO strani VALUES (1, 'Россия'), (2, 'США');"
        "INSERT INTO goroda VALUES"
        " (1, 8000, 'Москва', 55, 45, 37, 37, 3, 6, 'Europe/Moscow'),"
        " (1, 8001, 'Санкт-Петербург', 59, 57, 30, 19, 3, 6, 'Europe/Moscow'),"
        " (1, 8002, 'Новосибирск', 55, 2, 82, 55, 7, 28, 'Asia/Novosibirsk'),"
        " (1, 8003, 'Екатеринбург', 56, 50, 60, 36, 5, 20, 'Asia/Yekaterinburg'),"
        " (2, 8010, 'Нью-Йорк', 40, 43, -74, 0, -5, 62, 'America/New_York'),"
        " (2, 8011, 'Чикаго', 41, 51, -87, 39, -6, 62, 'America/Chicago');");
}

// The people of "База": the person a user loads on "Личный" and the partner
// taken «Из Базы» on "Совместимость", born later in her month than the typed
// person in his.
const BirthData kLoadedPerson{"Мария Волкова", "1990", "8", "23", "7", "40", "3", "59", "57", "30", "19", true};
const BirthData kPartner{"Анна Смирнова", "1987", "2", "27", "21", "5", "3", "55", "45", "37", "37", true};

// Both databases, made once for the whole program: a desk only reads them.
struct SharedDatabases {
    TempFolder folder;
    fs::path cities = folder.path() / "NewDB.sqlite";
    fs::path people = folder.path() / "DB.sqlite";

    SharedDatabases() {
        make_city_database(cities);
        // The people are saved as a user saves them: typed on "Личный", then
        // «Сохранить».
        ScriptedPlatform platform;
        Session s(platform, folder.path());
        auto databases = connect_main_window(s, people, cities);
        for (const BirthData* person : {&kLoadedPerson, &kPartner}) {
            type_birth(s, *person);
            s.form.Command12.click();
        }
        if (!platform.messages.empty()) throw std::runtime_error(platform.messages.front());
    }
};

const SharedDatabases& shared_databases() {
    static const SharedDatabases databases;
    return databases;
}

// ---- A desk: one program run -------------------------------------------------------

struct Desk {
    TempFolder folder;
    ScriptedPlatform platform;
    std::unique_ptr<Session> session = std::make_unique<Session>(platform, folder.path());
    Session& s = *session;
    std::shared_ptr<DatabaseHandlers> databases;

    Desk() {
        databases = connect_main_window(s, shared_databases().people, shared_databases().cities);
        // One thread: the search gives the same on several (a test of its own),
        // and the check costs less.
        s.rectification.search_threads = 1;
    }
    ~Desk() {
        databases.reset();
        session.reset();
    }
    Formmain& f() { return s.form; }

    void tab(const char* caption) {
        if (!f().SSTab1.select(caption)) ADD_FAILURE() << "no tab " << caption;
    }
    // Chooses an entry of a list by its text and clicks it.
    static bool click_entry(ListBox& list, const std::string& entry, const std::function<void()>& click) {
        const auto at = std::find(list.items.begin(), list.items.end(), entry);
        if (at == list.items.end()) return false;
        list.list_index = static_cast<int>(at - list.items.begin());
        click();
        return true;
    }
    // A city picked in the picker that `button` showed.
    void pick(CommandButton& button, const char* country, const char* city) {
        button.click();
        CityPicker& p = databases->picker;
        if (!click_entry(p.form.strani, country, [&] { strani_Click(s, p); }) ||
            !click_entry(p.form.goroda, city, [&] { goroda_Click(s, p); }))
            ADD_FAILURE() << "no city " << country << " / " << city;
    }
};

// ---- The births -----------------------------------------------------------------------

struct Birth {
    const char* name;  // of the test case
    BirthData typed;
    // A city picked on "Личный" after typing (country, city), or none.
    const char *picked_country, *picked_city;
    // The search window of the rectification: start and end hour.
    const char *window_start, *window_end;
};

const Birth kBirths[] = {
    // The person of the report that found the leak of «Ок» on «Совместимость».
    {"TypedMoscow", kMoscowKnown, nullptr, nullptr, "14", "14"},
    // Born abroad, the place and the zone picked from the city table.
    {"PickedNewYork", {"Ana Souza", "1992", "11", "3", "8", "15", "", "", "", "", "", true}, "США", "Нью-Йорк", "8", "8"},
    // No birth time: the chart is computed for noon.
    {"UnknownTime", kMoscowUnknown, nullptr, nullptr, "11", "11"},
};

void type_birth(Desk& d, const Birth& b) {
    d.tab("Личный");
    type_birth(d.s, b.typed);
    if (b.picked_city) d.pick(d.f().Command4, b.picked_country, b.picked_city);
}

// ---- The commands ---------------------------------------------------------------------

enum class Command {
    Personal,       // «Рассчитать» on «Личный»
    Year,           // «Рассчитать» on «Годовой»
    Days,           // «Рассчитать» on «Прогноз по дням», one day
    Rectification,  // «Ок» on «Ректификация»
    Firdaria,       // «Фирдары»
    Lots,           // «Жребии»
    Picture,        // «O.K.» on «Графика»: the chart viewer with the hand-over file
    PartnerOk,      // on «Совместимость»: «Из Базы», a partner, «Ок»
    EventOk,        // a life event's button, its date, «Завести»
    PickBirth,      // a city picked on «Личный»
    PickPartner,    // a city picked on «Совместимость»
    PickYear,       // a city picked on «Годовой»
    PickDays,       // a city picked on «Прогноз по дням»
    PickEvent,      // a city picked from the event-date form on «Ректификация»
    LoadPerson,     // a person loaded from «База» on «Личный»
};

struct CommandInfo {
    Command command;
    const char* name;
    void (*run)(Desk&);
};

void choose_partner(Desk& d) {
    d.f().Command14.click();
    if (!Desk::click_entry(d.f().List1, kPartner.name, [&] { d.f().List1.on_click(); })) ADD_FAILURE() << "no partner";
}

const CommandInfo kCommands[] = {
    {Command::Personal, "Personal",
     [](Desk& d) {
         d.tab("Личный");
         d.f().Command30.click();
     }},
    {Command::Year, "Year",
     [](Desk& d) {
         d.tab("Годовой");
         d.f().Compute.click();
     }},
    {Command::Days, "Days",
     [](Desk& d) {
         d.tab("Прогноз по дням");
         d.platform.input_answers.push_back(std::string("0"));
         d.f().Command77.click();
         d.platform.input_answers.clear();
     }},
    {Command::Rectification, "Rectification",
     [](Desk& d) {
         d.tab("Ректификация");
         d.f().Command8.click();
     }},
    {Command::Firdaria, "Firdaria",
     [](Desk& d) {
         d.tab("Личный");
         d.f().Command18.click();
     }},
    {Command::Lots, "Lots",
     [](Desk& d) {
         d.tab("Личный");
         d.f().Command19.click();
     }},
    {Command::Picture, "Picture",
     [](Desk& d) {
         d.tab("Графика");
         d.f().Command1.click();
     }},
    {Command::PartnerOk, "PartnerOk",
     [](Desk& d) {
         d.tab("Совместимость");
         choose_partner(d);
         d.f().Command2.click();
     }},
    {Command::EventOk, "EventOk",
     [](Desk& d) {
         d.tab("Ректификация");
         d.f().Cmd3.click();
         Form2& form = d.s.rectification.form2;
         form.Text5.set_text("2015");
         form.Text6.set_text("9");
         form.Text7.set_text("12");
         form.cmd9.click();
     }},
    {Command::PickBirth, "PickBirth",
     [](Desk& d) {
         d.tab("Личный");
         d.pick(d.f().Command4, "Россия", "Екатеринбург");
     }},
    {Command::PickPartner, "PickPartner",
     [](Desk& d) {
         d.tab("Совместимость");
         d.pick(d.f().Command6, "США", "Чикаго");
     }},
    {Command::PickYear, "PickYear",
     [](Desk& d) {
         d.tab("Годовой");
         d.pick(d.f().Command5, "Россия", "Новосибирск");
     }},
    {Command::PickDays, "PickDays",
     [](Desk& d) {
         d.tab("Прогноз по дням");
         d.pick(d.f().Command3, "США", "Чикаго");
     }},
    {Command::PickEvent, "PickEvent",
     [](Desk& d) {
         d.tab("Ректификация");
         d.f().Cmd1.click();
         Form2& form = d.s.rectification.form2;
         form.Text5.set_text("2012");
         form.Text6.set_text("6");
         form.Text7.set_text("30");
         d.pick(form.Command4, "Россия", "Санкт-Петербург");
     }},
    {Command::LoadPerson, "LoadPerson",
     [](Desk& d) {
         d.tab("Личный");
         d.f().Command13.click();
         if (!Desk::click_entry(d.f().goro, kLoadedPerson.name, [&] { d.f().goro.on_click(); }))
             ADD_FAILURE() << "no stored person";
     }},
};

const CommandInfo& info(Command c) {
    for (const CommandInfo& i : kCommands)
        if (i.command == c) return i;
    throw std::logic_error("command without an entry");
}

// The commands whose results the check compares: the calculations, the two
// commands that write or show the files of the last chart, and the viewer's
// hand-over.
constexpr Command kResults[] = {Command::Personal, Command::Year, Command::Days, Command::Rectification,
                                Command::Firdaria, Command::Lots, Command::Picture};

// The file a command hands over without writing it: the viewer shows d22.txt,
// «Жребии» shows jrebii.txt.
std::vector<std::string> handed_over_files(Command b) {
    if (b == Command::Picture) return {"d22.txt"};
    if (b == Command::Lots) return {"jrebii.txt"};
    return {};
}

// Names with their values or bytes: the files of a folder, the boxes of a window.
using Values = std::map<std::string, std::string>;

// ---- Purposeful hand-overs ---------------------------------------------------------------

// A difference of B after A that is meant: the output that may differ ("*":
// every file, box and showing of B), the relation it still keeps to B first
// (none: any difference), and why.
struct HandOver {
    std::optional<Command> a;  // none: after every command
    Command b;
    const char* output;
    bool (*holds)(const std::string& after_a, const std::string& first);
    const char* reason;
};

// The file holds B's listing after the listing A added.
bool listed_again(const std::string& after_a, const std::string& first) { return after_a == first + first; }

const HandOver kHandOvers[] = {
    {Command::Rectification, Command::Personal, "*", nullptr,
     "a held rectification result is shown again for its birth instead of the chart of the typed time"},
    {Command::Rectification, Command::Year, "*", nullptr,
     "the forecasts start from the last natal chart: the rectified one"},
    {Command::Rectification, Command::Days, "*", nullptr,
     "the forecasts start from the last natal chart: the rectified one"},
    {Command::Rectification, Command::Firdaria, "*", nullptr,
     "the firdaria are listed for the last natal chart: the rectified one"},
    {Command::Rectification, Command::Lots, "*", nullptr,
     "«Жребии» shows the lots of the last natal chart: the rectified one"},
    {Command::Rectification, Command::Picture, "*", nullptr,
     "the viewer shows the last natal chart: the rectified one"},
    {std::nullopt, Command::Personal, "notices", nullptr,
     "a notice about the clock of a birth (a typed zone the city table disagrees with) is told once a program run, "
     "not again at each horoscope of the same birth"},
    {Command::Firdaria, Command::Firdaria, "firdar.txt", listed_again,
     "«Фирдары» adds the listing of the last chart to firdar.txt, which the next personal horoscope starts anew"},
};

const HandOver* hand_over(Command a, Command b) {
    for (const HandOver& h : kHandOvers)
        if ((!h.a || *h.a == a) && h.b == b) return &h;
    return nullptr;
}

// Whether the output of B after A may be x where B first gave y.
bool meant(const HandOver* h, const std::string& output, const std::string* x, const std::string* y) {
    if (!h || (std::strcmp(h->output, "*") != 0 && output != h->output)) return false;
    return !h->holds || (x && y && h->holds(*x, *y));
}

// ---- What the user typed, and what a command left --------------------------------------

// The boxes and options as the user sees them, the tab in front, the event-date
// form, the events entered and the cities the zone boxes stand for: everything a
// user enters, which the fresh desk is given before B.
struct Typed {
    std::vector<std::pair<std::string, std::string>> boxes;  // text boxes of the window, in its order
    std::vector<std::string> options;                        // the options selected
    std::string tab;
    std::vector<std::string> event_boxes;  // Text5, Text6, Text7, vs, l_7, l_8 of the event-date form
    double life_event_code = 0;
    bool event_form_visible = false;
    RectificationState events;  // only the event records are taken from it
    PickedZones picks;
    // The day tab's boxes that a forecast by days filled from the birth stand
    // for the birth, as a picked zone box stands for its city.
    std::array<std::string, 4> day_place_from_birth;
    bool day_zone_from_birth = false;
    // The noon an untimed horoscope wrote into the hour box stands for an unknown
    // time, with the minutes it replaced, until the user types into the box.
    bool untimed_noon = false;
    std::string minutes_before_noon;

    // A text that two Typed equal exactly when they hold the same.
    std::string key() const {
        std::ostringstream out;
        out.precision(17);
        for (const auto& [name, text] : boxes) out << name << '=' << text << '\n';
        for (const std::string& o : options) out << o << '\n';
        out << tab << '\n'
            << life_event_code << ' ' << event_form_visible << '\n';
        for (const std::string& t : event_boxes) out << t << '\n';
        for (int c = 0; c <= 32; ++c) {
            for (double v : events.event_directed_positions[c]) out << v << ' ';
            for (double v : events.event_converse_positions[c]) out << v << ' ';
            for (double v : events.event_charts[c]) out << v << ' ';
            out << events.event_age_years[c] << '\n';
        }
        if (events.events_birth) out << birth_description(*events.events_birth);
        for (const PickedZone* p : {&picks.natal, &picks.partner, &picks.year, &picks.days})
            out << '\n'
                << p->active << ' ' << p->city_id << ' ' << p->hours_text << ' ' << p->minutes_text;
        out << '\n'
            << untimed_noon << ' ' << minutes_before_noon;
        for (const std::string& place : day_place_from_birth) out << '\n'
                                                                  << place;
        out << '\n'
            << day_zone_from_birth;
        return out.str();
    }
};

std::vector<TextBox*> event_boxes(Form2& form) {
    return {&form.Text5, &form.Text6, &form.Text7, &form.vs, &form.l_7, &form.l_8};
}

Typed typed_on(Desk& d) {
    Typed t;
    for (Control* c : d.f().all()) {
        if (c->kind == ControlKind::TextBox) t.boxes.emplace_back(c->name, static_cast<TextBox*>(c)->text);
        if (c->kind == ControlKind::Option && static_cast<OptionButton*>(c)->value) t.options.push_back(c->name);
    }
    t.tab = d.f().SSTab1.caption();
    Form2& form = d.s.rectification.form2;
    for (TextBox* box : event_boxes(form)) t.event_boxes.push_back(box->text);
    t.life_event_code = d.s.life_event_code;
    t.event_form_visible = form.visible;
    const RectificationState& r = d.s.rectification;
    t.events.event_directed_positions = r.event_directed_positions;
    t.events.event_converse_positions = r.event_converse_positions;
    t.events.event_age_years = r.event_age_years;
    t.events.event_charts = r.event_charts;
    t.events.events_birth = r.events_birth;
    t.picks = d.s.mainwin.picked_zones;
    t.day_place_from_birth = d.s.mainwin.day_place_from_birth;
    t.day_zone_from_birth = d.s.mainwin.day_zone_from_birth;
    t.untimed_noon = d.s.mainwin.hour_box_holds_untimed_noon;
    t.minutes_before_noon = d.s.mainwin.minutes_before_untimed_noon;
    return t;
}

// Types every box that shows another text (a box's handler may set another box:
// the pass is repeated until each shows its text), selects the options and the
// tab, and enters the events and picks as they were entered on the other desk.
void type_on(Desk& d, const Typed& t) {
    Formmain& f = d.f();
    d.tab(t.tab.c_str());
    for (int pass = 0; pass < 3; ++pass) {
        bool same = true;
        for (const auto& [name, text] : t.boxes) {
            auto* box = static_cast<TextBox*>(f.find(name));
            if (box->text == text) continue;
            same = false;
            box->set_text(text);
        }
        if (same) break;
    }
    for (const std::string& name : t.options) {
        auto* option = static_cast<OptionButton*>(f.find(name));
        if (!option->value) f.select_option(*option);
    }
    Form2& form = d.s.rectification.form2;
    d.s.life_event_code = t.life_event_code;
    std::size_t k = 0;
    for (TextBox* box : event_boxes(form)) box->set_text(t.event_boxes[k++]);
    form.visible = t.event_form_visible;
    RectificationState& r = d.s.rectification;
    r.event_directed_positions = t.events.event_directed_positions;
    r.event_converse_positions = t.events.event_converse_positions;
    r.event_age_years = t.events.event_age_years;
    r.event_charts = t.events.event_charts;
    r.events_birth = t.events.events_birth;
    d.s.mainwin.picked_zones = t.picks;
    d.s.mainwin.day_place_from_birth = t.day_place_from_birth;
    d.s.mainwin.day_zone_from_birth = t.day_zone_from_birth;
    d.s.mainwin.hour_box_holds_untimed_noon = t.untimed_noon;
    d.s.mainwin.minutes_before_untimed_noon = t.minutes_before_noon;
}

// What the window shows: every box, label, option and list by name (the event
// form's boxes with "Form2." before their names).
Values shown_on(Desk& d) {
    Values shown;
    for (Control* c : d.f().all()) {
        switch (c->kind) {
            case ControlKind::TextBox: shown[c->name] = static_cast<TextBox*>(c)->text; break;
            case ControlKind::Label: shown[c->name] = static_cast<Label*>(c)->caption; break;
            case ControlKind::Option: shown[c->name] = static_cast<OptionButton*>(c)->value ? "1" : "0"; break;
            case ControlKind::List: {
                std::string items;
                for (const std::string& i : static_cast<ListBox*>(c)->items) items += i + "\n";
                shown[c->name] = items;
                break;
            }
            default: break;
        }
    }
    Form2& form = d.s.rectification.form2;
    for (TextBox* box : event_boxes(form)) shown["Form2." + box->name] = box->text;
    shown["Form2.stored_label"] = form.stored_label.caption;
    return shown;
}

// What the platform did, as counts to take the new entries after.
struct Shown {
    std::size_t messages, notices, prompts, questions, files;
    int viewer_starts;
};

Shown marks(const ScriptedPlatform& p) {
    return {p.messages.size(), p.notices.size(), p.prompts.size(), p.questions.size(), p.shown_files.size(),
            p.viewer_start_count};
}

std::string entries_since(const std::vector<std::string>& list, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < list.size(); ++i) out += list[i] + "\n";
    return out;
}

// Everything one run of B produced on a desk.
struct Result {
    Values files_before, files_after;
    Values shown_before, shown_after;
    Values platform;  // what B showed, asked and started
};

// Every file of the desk's folder with its bytes.
Values folder_files(Desk& d) {
    Values files;
    for (const auto& e : fs::directory_iterator(d.folder.path())) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes(static_cast<std::size_t>(e.file_size()), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        files[e.path().filename().string()] = std::move(bytes);
    }
    return files;
}

Result run_result(Desk& d, Command b) {
    Result r;
    r.files_before = folder_files(d);
    r.shown_before = shown_on(d);
    const Shown before = marks(d.platform);
    info(b).run(d);
    r.files_after = folder_files(d);
    r.shown_after = shown_on(d);
    const ScriptedPlatform& p = d.platform;
    r.platform["messages"] = entries_since(p.messages, before.messages);
    r.platform["notices"] = entries_since(p.notices, before.notices);
    r.platform["prompts"] = entries_since(p.prompts, before.prompts);
    r.platform["questions"] = entries_since(p.questions, before.questions);
    r.platform["shown files"] = entries_since(p.shown_files, before.files);
    r.platform["viewer starts"] = std::to_string(p.viewer_start_count - before.viewer_starts);
    return r;
}

// ---- Comparing ----------------------------------------------------------------------------

const std::string* value_of(const Values& m, const std::string& name) {
    const auto at = m.find(name);
    return at == m.end() ? nullptr : &at->second;
}

bool same(const std::string* x, const std::string* y) { return x == y || (x && y && *x == *y); }

// The first line where two texts part, for the message.
std::string first_difference(const std::string* after, const std::string* first) {
    if (!after) return "absent after A, present when first";
    if (!first) return "present after A, absent when first";
    const std::string a = text::from_cp1251(*after), f = text::from_cp1251(*first);
    std::istringstream as(a), fs(f);
    std::string la, lf;
    for (int line = 1;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(as, la));
        const bool more_f = static_cast<bool>(std::getline(fs, lf));
        if (!more_a && !more_f) return "the same lines, other bytes";
        if (!more_a || !more_f || la != lf)
            return "line " + std::to_string(line) + ": «" + (more_a ? la : "(end)") + "» after A, «" +
                   (more_f ? lf : "(end)") + "» when first";
    }
}

// The names whose value B changed on either desk, and the always compared ones.
std::set<std::string> changed(const Values& before1, const Values& after1, const Values& before2,
                              const Values& after2, const std::vector<std::string>& always) {
    std::set<std::string> names(always.begin(), always.end());
    for (const Values* values : {&before1, &after1, &before2, &after2})
        for (const auto& entry : *values) {
            const std::string& name = entry.first;
            if (!same(value_of(before1, name), value_of(after1, name)) ||
                !same(value_of(before2, name), value_of(after2, name)))
                names.insert(name);
        }
    return names;
}

// Every difference of B after A from B first, apart from the allowed ones.
std::vector<std::string> differences(const Result& after_a, const Result& first, Command b, const HandOver* allowed) {
    std::vector<std::string> out;
    for (const std::string& name : changed(after_a.files_before, after_a.files_after, first.files_before,
                                           first.files_after, handed_over_files(b))) {
        const std::string *x = value_of(after_a.files_after, name), *y = value_of(first.files_after, name);
        if (!same(x, y) && !meant(allowed, name, x, y)) out.push_back("file " + name + ": " + first_difference(x, y));
    }
    for (const std::string& name :
         changed(after_a.shown_before, after_a.shown_after, first.shown_before, first.shown_after, {})) {
        const std::string *x = value_of(after_a.shown_after, name), *y = value_of(first.shown_after, name);
        if (!same(x, y) && !meant(allowed, name, x, y))
            out.push_back("box " + name + ": «" + (x ? *x : "") + "» after A, «" + (y ? *y : "") + "» when first");
    }
    for (const auto& [what, x] : after_a.platform) {
        const std::string& y = first.platform.at(what);
        if (x != y && !meant(allowed, what, &x, &y))
            out.push_back(what + ": «" + x + "» after A, «" + y + "» when first");
    }
    return out;
}

// ---- The desks of a pair ------------------------------------------------------------------

// The start of every desk: the birth typed (and picked), its personal horoscope,
// two life events, the rectification's window and the forecasts' dates.
void start(Desk& d, const Birth& b) {
    type_birth(d, b);
    d.f().Command30.click();
    Form2& form = d.s.rectification.form2;
    for (const auto& [button, year, month, day] :
         {std::tuple{&Formmain::Cmd1, "2010", "6", "12"}, std::tuple{&Formmain::Cmd8, "2013", "3", "4"}}) {
        (d.f().*button).click();
        form.Text5.set_text(year);
        form.Text6.set_text(month);
        form.Text7.set_text(day);
        form.cmd9.click();
    }
    d.tab("Ректификация");
    d.f().Text104.set_text(b.window_start);
    d.f().Text106.set_text("00");
    d.f().Text71.set_text(b.window_end);
    d.f().Text72.set_text("06");
    d.tab("Прогноз по дням");
    d.f().Text66.set_text("5");
    d.tab("Личный");
}

// B first after start: a fresh desk typed as `typed`. Every command but the
// personal horoscope needs a natal chart, computed as a user computes it before
// typing the rest.
Result first_after_start(const Birth& birth, Command b, const Typed& typed) {
    Desk d;
    if (b != Command::Personal) start(d, birth);
    type_on(d, typed);
    return run_result(d, b);
}

std::size_t index_of(Command c) {
    for (std::size_t i = 0; i < std::size(kCommands); ++i)
        if (kCommands[i].command == c) return i;
    throw std::logic_error("command without an entry");
}

// The birth a pair runs with. Each pair runs once, the births taking turns, so
// that every command meets every birth both before a result and as the result;
// a run of every pair with every birth would cost three times as much. «Ок» on
// «Совместимость» before the year forecast runs with the typed person it was
// found with.
const Birth& birth_of(Command a, Command b) {
    if (a == Command::PartnerOk && b == Command::Year) return kBirths[0];
    return kBirths[(index_of(a) + index_of(b) + 1) % std::size(kBirths)];
}

void PrintTo(Command b, std::ostream* os) { *os << info(b).name; }

class CommandPairs : public ::testing::TestWithParam<Command> {};

// B after every command A, each pair with its birth. The results of B first
// are kept by the birth and what was typed: some commands leave the boxes as
// they were.
TEST_P(CommandPairs, EveryCommandBefore) {
    const Command b = GetParam();
    std::map<std::string, Result> first_results;
    for (const CommandInfo& a : kCommands) {
        const Birth& birth = birth_of(a.command, b);
        Desk d;
        start(d, birth);
        ASSERT_TRUE(d.s.natal.chart_complete) << birth.name << ": " << entries_since(d.platform.messages, 0);
        ASSERT_TRUE(d.platform.messages.empty()) << birth.name << ": " << d.platform.messages.front();
        a.run(d);
        const Typed typed = typed_on(d);
        const Result after_a = run_result(d, b);
        const std::string key = std::string(birth.name) + "\n" + typed.key();
        auto at = first_results.find(key);
        if (at == first_results.end()) {
            at = first_results.emplace(key, first_after_start(birth, b, typed)).first;
            // A result that is no result would make every comparison pass: B
            // first shows what it computed (or starts the viewer), or says why not.
            const Values& shown = at->second.platform;
            EXPECT_TRUE(shown.at("shown files") != "" || shown.at("viewer starts") == "1" || shown.at("messages") != "")
                << info(b).name << " first, typed as after " << a.name << " (" << birth.name << "), did nothing";
        }
        for (const std::string& difference : differences(after_a, at->second, b, hand_over(a.command, b)))
            ADD_FAILURE() << info(b).name << " after " << a.name << " (" << birth.name << "): " << difference;
    }
}

// A calculation of another birth after a command of the first gives what it
// gives first after start, as a user who types one person after another
// expects. Each case is a way the first birth's run showed through:
//   * a forecast by days fills the empty place and zone boxes of its tab from
//     the birth; they stand for that birth, and the second birth's forecast by
//     days is computed at its own place, not at the first birth's;
//   * the boxes of «Графика» take each horoscope's birth date, and their
//     handlers the working date the year forecast starts from; a box showing
//     the same month already (two births in January) hears no change, yet the
//     working date is the second birth's, not what the first one's forecast by
//     days left;
//   * the year forecast's place takes each birth's place, and the minutes of
//     a southern latitude are negative: the minutes of the birth before, still
//     in their box, give the new birth's minutes no sign of their own.
struct AnotherBirthCase {
    const char* name;
    Birth first;
    Command first_command;
    Birth second;
    Command compared;
};
void PrintTo(const AnotherBirthCase& c, std::ostream* os) { *os << c.name; }

const AnotherBirthCase kAnotherBirth[] = {
    {"DaysAtItsOwnPlace", kBirths[0], Command::Days, {"TypedSaintPetersburg", kLoadedPerson, nullptr, nullptr, "7", "7"}, Command::Days},
    {"YearFromItsOwnBirthday",
     {"JanuaryNorth", {"Январь", "1910", "1", "22", "", "", "-7", "63", "52", "-104", "30", true}, nullptr, nullptr, "9", "9"},
     Command::Days,
     {"JanuarySouth", {"Январь", "1902", "1", "1", "3", "55", "5", "-28", "25", "73", "42", true}, nullptr, nullptr, "3", "3"},
     Command::Year},
};

class AnotherBirth : public ::testing::TestWithParam<AnotherBirthCase> {};

// The working date, time and zones a calculation begins with (the year
// forecast starts from them).
std::string working_date(const Session& s) {
    const WorkingDateAndZone& w = s;
    std::ostringstream out;
    out.precision(17);
    out << w.work_day << '.' << w.work_month << '.' << w.work_year << ' ' << w.work_hour << ':' << w.work_minute << " ut "
        << w.chart_ut_hours << " zones " << w.zone_offset_standard << ' ' << w.zone_offset_with_dst << ' '
        << w.year_forecast_zone_offset << ' ' << w.forecast_zone_offset << ' ' << w.zone_minutes << ' ' << w.region_code;
    return out.str();
}

TEST_P(AnotherBirth, ComputedAsFirstAfterStart) {
    const AnotherBirthCase& c = GetParam();
    Desk d;
    start(d, c.first);
    info(c.first_command).run(d);
    start(d, c.second);
    Desk fresh;
    start(fresh, c.second);
    EXPECT_EQ(working_date(d.s), working_date(fresh.s)) << "the working date after the second birth's horoscope";
    const Result after_another = run_result(d, c.compared);
    const Result first = run_result(fresh, c.compared);
    // The day tab's place is the second birth's own (filled from it, not kept).
    if (c.compared == Command::Days) {
        EXPECT_EQ(after_another.shown_after.at("Text80"), c.second.typed.latitude_degrees);
    }
    for (const std::string& difference : differences(after_another, first, c.compared, nullptr))
        ADD_FAILURE() << info(c.compared).name << " of another birth: " << difference;
}

// The horoscope of a birth leaves its birth date in the working date, where the
// year forecast starts: also after a forecast by days of a birth in the same
// month, whose «Графика» month box shows the same text already.
TEST(AnotherBirthsHoroscope, LeavesTheWorkingDateAsFirstAfterStart) {
    Desk d;
    type_birth(d, kAnotherBirth[1].first);
    info(Command::Personal).run(d);
    info(Command::Days).run(d);
    type_birth(d, kAnotherBirth[1].second);
    info(Command::Personal).run(d);
    Desk fresh;
    type_birth(fresh, kAnotherBirth[1].second);
    info(Command::Personal).run(fresh);
    EXPECT_EQ(working_date(d.s), working_date(fresh.s));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnotherBirth, ::testing::ValuesIn(kAnotherBirth),
                         [](const ::testing::TestParamInfo<AnotherBirthCase>& c) { return std::string(c.param.name); });

std::string case_name(const ::testing::TestParamInfo<Command>& c) { return info(c.param).name; }

INSTANTIATE_TEST_SUITE_P(Results, CommandPairs, ::testing::ValuesIn(kResults), case_name);

}  // namespace
