// The one state object of a Vortanel run.
//
// Created once at start and passed by reference to every routine. It holds the
// shared chart arrays and run variables under their own names, each subsystem's
// own state in a struct of its own folder, the main window's model and the
// platform services.
//
// Lifetime of the state. Each personal horoscope, rectification and forecast
// gives exactly what it would give as the first calculation after start-up; the
// user never has to restart the program. This is structural: the state splits
// into what a calculation computes and one short list of what survives a
// command.
//
// - CalculationState (below) is everything a calculation computes or works
//   out: the chart arrays and status arrays, chart_state, the working date and
//   zones, the mode values, current_text, the person of the chart, the report
//   channel memories and the profession buffer (ReportState), and the run
//   state of the natal, forecast, Vedic, profession and rectification stages
//   and of the main window (MainwinState). Counters, once-only flags, additive
//   arrays and values derived from the boxes belong here, so they start from
//   zero in every calculation. These structs must stay plain copyable values.
//
// - KeptAcrossCommands (below) is the list of what a command leaves for a
//   later calculation, each entry with its reason. Every command that
//   calculates begins from a fresh CalculationState (a personal horoscope, a
//   rectification) or from the natal chart of the list (a forecast, the
//   firdaria, a held rectification result shown again), and works out from the
//   list what the boxes state (derive_entry_values, core/entry_values.h), so
//   that no value depends on the order the boxes were typed in, on a handler
//   that did not run, or on what an earlier command wrote. What else outlives
//   a command carries no result from one calculation to the next: caches of
//   shipped or system data (the zone areas, the time-zone database's rules)
//   and the session's plumbing of windows and files, which no calculation
//   reads.
//
// A calculation writes where a stop cannot harm: run_calculation runs it on a
// staged view of the working folder (report/report_files.h) and puts its files in
// place only once it has completed; a report file the calculation shows is shown
// then, and the report box (Text75) keeps what it showed when the calculation
// stops, which is what stays on disk.
//
// The session binds no handler of the main window: whoever makes the window (the
// program, a test) binds them, all in one place (runs/wiring.h).
//
// A command handler runs its calculation through run_calculation, which begins
// it (begin_calculation) before the handler sets anything of the run
// (forecast_mode, birth_time_accuracy ...), and keeps the natal chart of a
// personal horoscope or rectification that completed. Showing a held
// rectification result again and the firdaria list are no new calculations:
// they run on the natal chart of the list (run_on_last_calculation). No report
// file is written, deleted or joined outside a run.
//
// A command that calculates nothing (taking a partner's data, a city pick, a
// life event entered) changes no later result but through the boxes it fills and
// the entries of the list. tests/runs/replay_test.cpp holds this: each
// calculation of a sequence of user actions against a new session that
// receives only the actions that can bear on it.
//
// Within one calculation the stages' own order and carry-overs hold: a channel
// memory, a once-only flag or a counter works across the stages and days of
// that calculation exactly as the stages expect.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "astro/astro_state.h"
#include "common/data_files.h"
#include "common/var.h"
#include "common/work_folder.h"
#include "core/chart_state.h"
#include "core/formmain.h"
#include "core/platform.h"
#include "core/typed_birth.h"
#include "forecast/forecast_state.h"
#include "mainwin/mainwin_state.h"
#include "natal/natal_state.h"
#include "place/box_origin.h"
#include "profession/profession_state.h"
#include "rectification/rectification_state.h"
#include "report/report_files.h"
#include "report/report_state.h"
#include "vedic/vedic_state.h"

namespace rules {
class Recorder;
}

// The statuses of each chart point that the natal stages add to, from 0 at the
// start of a chart (reset_natal_tallies, natal/birth/chart_passes.h).
struct PointStatuses {
    PointArray karmic_status{}, cosmic_status{}, aphetic_status{}, goodness_status{};
    PointArray benefic_points{}, malefic_points{};
};

// Everything a calculation computes; fresh at the start of each calculation.
struct CalculationState : AstroState, PointStatuses {
    // The record of the current run, indexed by the slot names of core/chart_state.h.
    ChartStateRecord chart_state{};

    // Position arrays by chart point; cusp arrays by house.
    PointArray solar_positions{}, transit_positions{}, progressed_positions{}, sidereal_longitudes{};
    CuspArray solar_cusps{};

    // By chart point, besides the statuses (PointStatuses).
    PointArray profession_significance{};
    std::array<std::string, 21> planet_state{};       // "DOB" or "POR"
    std::array<std::string, 21> vedic_status_code{};  // "BL", "PAG", "PAG-"

    // Display names of the chart points, with their padding blanks; filled by the
    // natal run (element 17 stays empty).
    std::array<std::string, 21> planet_names{};

    // The mode values the chart computations take from the run as arguments:
    // ephemeris_call_mode[20], the caller's mode of the chart computations that
    // follow (which date and which latitudes they take: astro/sun_moon.h), and
    // forecast_mode, the kind of forecast running (kYearForecast,
    // kForecastByDays: astro/astro_state.h).
    std::array<double, 21> ephemeris_call_mode{};
    double forecast_mode = kForecastByDays;

    // kBirthTimeUnknown when no birth time was typed (the chart is then computed
    // for 12:00), else kBirthTimeKnown.
    double birth_time_unknown = kBirthTimeKnown;

    // The modes by name; birth_time_accuracy is chart_state's slot
    // (core/chart_state.h names its values).
    bool time_known() const { return birth_time_unknown == kBirthTimeKnown; }
    bool year_forecast() const { return forecast_mode == kYearForecast; }
    double birth_time_accuracy() const { return chart_state[kBirthTimeAccuracy].num(); }

    // The one line that every interpretation routine fills before it calls a writer.
    Var current_text;

    // The house the last lookup on the natal cusps found (a lookup that finds none
    // leaves it as it was), and the mode of the house lookups: 99 while the
    // profession analysis runs its bonus pass, any other value a plain lookup.
    double house_search_result = 0;
    double house_search_mode = 0;

    // The person of the chart: name (from the name box) and sex (a sex_code:
    // kMale or kFemale, core/chart_state.h, from the options «М» and «Ж»).
    std::string person_name;
    double person_sex = 0;
    // The life event a stage of the rectification is scoring (its candidate
    // search goes through every code), 0 outside the search.
    double life_event_code = 0;

    ReportState report;
    NatalState natal;
    ForecastState forecast;
    VedicState vedic;
    ProfessionState profession;
    RectificationRunState rectification_run;
    MainwinState mainwin;
};

// A natal chart as its calculation left it (a personal horoscope, or a
// rectification's chart of the rectified time), with the birth the boxes of
// «Личный» stated for it.
struct NatalChart {
    // A constructor of its own, so that the state is copied into place without
    // the whole quarter megabyte being cleared first.
    explicit NatalChart(const CalculationState& s, std::optional<TypedBirth> b = std::nullopt)
        : state(s), birth(std::move(b)) {}
    CalculationState state;
    std::optional<TypedBirth> birth;
};

// What a command leaves for a later calculation, each entry with its reason.
// Every other value a calculation reads is worked out again when it starts, or
// is a cache of shipped or system data.
struct KeptAcrossCommands {
    KeptAcrossCommands() = default;
    KeptAcrossCommands(const KeptAcrossCommands&) = delete;
    KeptAcrossCommands& operator=(const KeptAcrossCommands&) = delete;

    // The texts of the boxes and options as they stand, the lists as they show
    // them (what «База» lists in goro, what «Из Базы» lists in List1) and the tab
    // in front: what the user typed, chose and sees.
    Formmain form;
    // Where each place and zone box's text came from (typed, a city picked, a
    // person loaded, filled from the birth): a calculation takes a picked
    // city's clock at its own date, and a box filled from the birth follows it.
    BoxOrigins box_origins;
    // The life events entered, with the natal chart they are measured from and
    // the birth they belong to, and the event-date form with what was typed on
    // it: they are the rectification's evidence.
    RectificationState rectification;
    // The natal chart the forecasts start from, with the birth it belongs to: a
    // forecast is of the chart the user computed, never of boxes that state
    // another birth. Also what «Фирдары» lists and what a held rectification
    // result shows again. Empty until a natal calculation completes.
    std::shared_ptr<NatalChart> natal_chart;
    // The birth of the rectification result held: «Рассчитать» shows the
    // rectified report again, instead of computing the typed time, while the
    // boxes state this birth. Empty without a result.
    std::optional<TypedBirth> held_rectification;
    // The notices about a clock told so far: each is told once a program run.
    std::set<std::string> notices_told;
    // The years below 100 the user confirmed as meant, by box name, with the text
    // confirmed: the question is not asked again while the box holds that text.
    std::map<std::string, std::string> confirmed_short_years;
    // The last answer to «На сколько дней прогноз?», which the question offers.
    std::string last_day_count_answer;
    // And outside the session, in the working folder: the people database
    // (DB.sqlite and basa.txt, mainwin/people_db.h) and the report files of the
    // last complete calculation.
};

enum class CalculationKind {
    PersonalHoroscope,
    Rectification,
    Forecast,
    // Works on the natal chart of the list without computing it again: the
    // firdaria, a held rectification result shown again.
    LastChart,
};

// The platform as a calculation sees it: a report file shown while the
// calculation runs is shown once the calculation's files are in place, and not
// at all when it stops (its files never reach the disk). Everything else goes
// straight to the program's platform.
class CalculationPlatform : public Platform {
public:
    explicit CalculationPlatform(Platform& desktop) : desktop_(desktop) {}

    void message_box(const std::string& text, const std::string& title = std::string()) override {
        desktop_.message_box(text, title);
    }
    void notice(const std::string& text, const std::string& title = std::string()) override {
        desktop_.notice(text, title);
    }
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title = std::string(),
                                         const std::string& default_text = std::string()) override {
        return desktop_.input_box(prompt, title, default_text);
    }
    bool ask_yes_no(const std::string& question, const std::string& title = std::string()) override {
        return desktop_.ask_yes_no(question, title);
    }
    DateTime now() override { return desktop_.now(); }
    void show_text_file(const std::string& path) override;
    void report_files_changed() override { desktop_.report_files_changed(); }
    void edit_database(const std::string& path, std::function<void()> stored) override {
        desktop_.edit_database(path, std::move(stored));
    }
    void database_changed(const std::string& path) override { desktop_.database_changed(path); }
    bool start_viewer() override { return desktop_.start_viewer(); }
    void beep() override { desktop_.beep(); }
    bool progress(int done, int total) override { return desktop_.progress(done, total); }

    // From hold_shows() on, shown files wait; release_shows() shows them in their
    // order, drop_shows() forgets them.
    void hold_shows() {
        holding_ = true;
        held_.clear();
    }
    void release_shows();
    void drop_shows() {
        holding_ = false;
        held_.clear();
    }

private:
    Platform& desktop_;
    bool holding_ = false;
    std::vector<std::string> held_;
};

struct Session : CalculationState, KeptAcrossCommands {
    explicit Session(Platform& platform, std::filesystem::path work_dir = std::filesystem::current_path());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Start of a calculation (see the top of this file): the calculation state
    // fresh, or the natal chart's for a forecast and the last chart's commands;
    // then what the list states (derive_entry_values). Each writes out the
    // report files still open and may throw ReportFileError.
    void begin_calculation(CalculationKind kind);
    void begin_personal_horoscope() { begin_calculation(CalculationKind::PersonalHoroscope); }
    // Keeps the calculation state as the natal chart the forecasts start from;
    // run_calculation does so when a personal horoscope or a rectification has
    // completed, and the command then names the birth it belongs to.
    void keep_natal_chart();

    // Where this session reads a data file, as the list of data files says
    // (common/data_files.h): in work_dir or in shipped_dir.
    std::filesystem::path data_file(std::string_view name) const;
    // A data file that each calculation reads (DataWhen::EachCalculation), as it stood
    // when the calculation began: every such file is read then and held until
    // the next calculation begins, so that a file changed while a calculation
    // runs changes nothing in it. A stage run outside a calculation reads it at
    // its first use.
    const DataFileRead& read_data_file(std::string_view name);

    // Services of the program, which no calculation reads: what hides the city
    // picker's window (a natal run does so once the chart is computed; unset
    // without a window); and whether a calculation runs (the boxes it writes
    // then are no typing).
    std::function<void()> hide_city_picker;
    bool calculation_running = false;

private:
    CalculationPlatform calculation_platform_;
    // The data files this calculation has read, by name.
    std::map<std::string, DataFileRead, std::less<>> data_read_;

public:
    // The program's platform, through which a calculation's shown files wait for
    // its end (CalculationPlatform).
    CalculationPlatform& platform;
    // Folder of the report files and data hand-overs.
    std::filesystem::path work_dir;
    // The program's data folder, with the files shipped with the program: the
    // program's own; a test's where it checks a damaged or changed one.
    std::filesystem::path shipped_dir = shipped_folder();
    // The writer through which every line of a report file goes.
    ReportFiles report_files;
    // Told of every rule that acts (report/rule_runner.h); none in the program,
    // a test's that records which rules wrote. Not handed to the sessions that
    // copy a calculation (the rectification's workers).
    rules::Recorder* rule_recorder = nullptr;
};

// Runs one calculation: begins it, runs body on the staged view of the working
// folder, and when body returns true (the calculation completed) puts its files
// in place, shows the files it showed and tells the platform that the report
// files changed (what shows one shows it anew); a personal horoscope or a
// rectification that completed leaves its chart as the natal chart of the list. When body returns false (a refusal, a
// cancel, no result) the working folder stays as the last complete calculation
// left it. A report file that cannot be written or a CalculationError stops the
// calculation in the same way; its message is shown once through the platform. Returns whether the
// calculation completed with its files in place.
bool run_calculation(Session& s, CalculationKind kind, const std::function<bool()>& body);
// Runs body in the same way, all or nothing on the working folder, on the natal
// chart of the list (CalculationKind::LastChart): for a command that writes
// report files from that chart without computing it again (the firdaria list,
// a held rectification result shown again).
bool run_on_last_calculation(Session& s, const std::function<bool()>& body);

// Takes the working folder for this process (lock_work_folder,
// common/work_folder.h): when another Vortanel holds it, or it cannot be locked,
// the user is told so through the platform and false is returned, with nothing in
// the folder touched. Once the folder is held, what a killed run left there is
// cleared (recover_interrupted_run, report/report_files.h).
bool take_work_folder(Platform& platform, const std::filesystem::path& folder, WorkFolderLock& lock);
// What take_work_folder tells the user when the lock's error number is
// error_number: the folder, the cause in words (another Vortanel for
// EWOULDBLOCK; the system's own text of an error without words goes to the
// failure log), that this copy closes, and what the user can do.
std::string work_folder_refusal(const std::filesystem::path& folder, int error_number);
