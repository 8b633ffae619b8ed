// Sequences of user actions, each calculation of a sequence compared with the
// same calculation on a new desk that receives only the actions that can bear
// on it, replayed in their order (the definition is at the top of
// replay_test.cpp). The harness keeps its own log of what it did on the first
// desk: which calculations completed there, which birth each action stated; it
// never copies a value of the first desk's session into another desk.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/desk.h"
#include "support/typed_birth.h"

namespace replay_check {

enum class Kind {
    Input,          // typing, an option, a city pick, a load, a list, the partner's data
    Save,           // «Сохранить»
    Event,          // a life event entered with «Завести»
    Natal,          // «Рассчитать» on «Личный»
    Rectification,  // «Ок» on «Ректификация»
    Other,          // the forecasts, «Фирдары», «Жребии», «O.K.» on «Графика»
    CityEdit,       // a change «База городов» stores in the city database
    DataFileEdit,   // a data file of the working folder written over by the user
};

struct Action {
    std::string name;  // as the printout of a sequence shows it
    Kind kind = Kind::Input;
    // An input action: the entries of the kept list it sets (box names, and
    // "accuracy" or "houses" for the options). false for one that sets only
    // what no calculation reads (the partner's boxes, the event form's zone
    // box, the list «База» fills).
    std::vector<std::string> sets;
    bool bears = true;
    // How the action changes the birth the boxes of «Личный» state, in the
    // harness's own terms: "=..." states a birth anew (typing a whole birth,
    // loading a person), "+..." changes the one stated; empty: leaves it. And
    // the name it types into the name box, where it does.
    std::string birth;
    std::optional<std::string> person;
    // Whether it types into a box of the birth: a held rectification result
    // is then no longer shown, even where the text typed is the one shown.
    bool types_birth = false;
    // The person a load reads from the people database.
    std::string loads;
    // The city a pick picks, or whose row an edit of the city database adds,
    // changes or deletes, with its country; and what the edit does to it.
    std::string country, city;
    enum class Row { Added,
                     Changed,
                     Deleted } city_row = Row::Changed;
    // A calculation: the files it shows or hands over without writing them,
    // and the files it only adds to.
    std::vector<std::string> always;
    std::set<std::string> appended;
    std::function<void(Desk&)> run;

    bool calculation() const { return kind == Kind::Natal || kind == Kind::Rectification || kind == Kind::Other; }
};

using Sequence = std::vector<Action>;

// ---- The actions ---------------------------------------------------------------------

// The births a user types, the people of the people database and the places
// typed on the forecast tabs; each by its index.
std::size_t birth_count();
std::size_t place_count();
// The people stored in the people database every desk starts with: saved as
// a user saves them, and stored with odd fields as an older or edited
// database holds them.
std::vector<std::string> stored_people();

Action type_birth(std::size_t birth);
Action type_birth(const BirthData& birth);
// The hour and minute boxes of «Личный» typed (an hour of 12 over the noon an
// untimed horoscope wrote there, say).
Action type_time(const std::string& hour, const std::string& minute);
Action type_box(const std::string& tab, const std::string& box, const std::string& text);
Action type_year_place(std::size_t place);
Action type_day_place(std::size_t place);
// The partner's place on «Совместимость», which no calculation reads.
Action type_partner_place(std::size_t place);
Action type_day_date(const std::string& year, const std::string& month, const std::string& day);
Action choose_option(const std::string& option);
// A city picked on a tab (the birth's on «Личный»), or on the event-date form of
// «Ректификация», opened for the first marriage.
Action pick(const std::string& tab, const std::string& country, const std::string& city);
// A life event's button and its date typed on the form, without «Завести».
Action type_event_date(int code, const std::string& year, const std::string& month, const std::string& day);
// «База» and a click on the person.
Action load_person(const std::string& name);
// «База» alone.
Action list_people();
Action save_person();
// «Из Базы» on «Совместимость», a click on the partner, «Ок».
Action partner_from_base(const std::string& name);
// «Из Базы» alone.
Action list_partners();
// A change in the desk's city database, stored between commands as «База
// городов» stores it. A city added to a country: its coordinates, the stored
// zone (raznica, with a decimal point), the region code and the zone name
// (empty: none typed).
Action add_city(const std::string& country, const std::string& city, const std::string& latitude,
                const std::string& latitude_minutes, const std::string& longitude,
                const std::string& longitude_minutes, const std::string& zone, const std::string& region,
                const std::string& zone_name);
// Cells of a city's row typed over, one after another: column and text.
Action change_city(const std::string& country, const std::string& city,
                   const std::vector<std::pair<std::string, std::string>>& cells);
Action delete_city(const std::string& country, const std::string& city);
// A data file the user writes over in the desk's working folder between
// commands (af.txt, 123.txt ...): `change` makes the new bytes from those the
// desk reads now (its folder's copy, else the program's).
Action change_data_file(const std::string& name, const std::string& what,
                        std::function<std::string(const std::string&)> change);
// A life event's button, its date typed on the form, «Завести».
Action enter_event(int code, const std::string& year, const std::string& month, const std::string& day);
Action rectification_window(const std::string& start_hour, const std::string& end_hour);
Action personal_horoscope();
Action year_forecast();
// «Прогноз по дням», the question answered with `days`.
Action day_forecast(const std::string& days);
Action rectification();
Action firdaria();
Action lots();
Action picture();

// ---- The check -------------------------------------------------------------------------

// A new desk with the people and cities every desk of the check starts with.
std::unique_ptr<Desk> new_desk();

// The indexes of the actions the reference of the calculation at k replays, in
// their order, k last; completed says which calculations completed on the
// first desk.
std::vector<std::size_t> reference_of(const Sequence& sequence, std::size_t k, const std::vector<bool>& completed);

struct Failure {
    // The index in the sequence of the calculation that differs, or of the
    // pick whose list of cities is not the database's (with no reference).
    std::size_t calculation;
    std::vector<std::size_t> reference;
    std::vector<std::string> differences;
};

// Runs the sequence on a desk and every calculation of it on a desk of its
// own; the calculations that differ.
std::vector<Failure> check(const Sequence& sequence);

// The sequence as a list of its actions' names.
std::string describe(const Sequence& sequence);
// Every failure of the sequence for a message.
std::string describe(const Sequence& sequence, const std::vector<Failure>& failures);

// Whether every edit of the city database in the sequence can be made where
// it stands: a city added where the database does not hold it, changed or
// deleted where it does.
bool city_edits_apply(const Sequence& sequence);

// The sequence with actions dropped, one at a time, as long as it still fails.
Sequence shortest_failing(Sequence sequence);

// A seeded random sequence of 3 to 10 actions.
Sequence random_sequence(std::uint64_t seed);

}  // namespace replay_check
