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
// into two parts.
//
// - CalculationState (below) is everything a calculation computes: the chart
//   arrays and status arrays, chart_state, the mode values, current_text, the
//   report channel memories and the profession buffer (ReportState), and the
//   run state of the natal, forecast, Vedic, profession and rectification stages
//   (NatalState, ForecastState, VedicState, ProfessionState,
//   RectificationRunState). Counters, once-only flags and
//   additive arrays belong here, so they start from zero in every calculation.
//   These structs must stay plain copyable values.
//
// - What is handed over on purpose is kept:
//   * the form model (the boxes' contents) and MainwinState (the run variables
//     that the data-entry handlers keep in step with the boxes, the caption of
//     the tab in front, the databases);
//   * the values inside CalculationState that the data-entry handlers and the
//     city picker set as the user types: the struct WorkingDateAndZone (the
//     working date and time, the zone offsets and region code), which the
//     astronomy library reads and which a calculation begins with as the user
//     left it, and the entry slots of chart_state (is_entry_slot in
//     core/chart_state.h). A new value the user types goes into one of these
//     structs, or is named an entry slot where its slot is named;
//   * the person: person_name, second_person_name, person_sex, and the code of
//     the life event the user chose (life_event_code);
//   * RectificationState: the life events the user entered and a held result;
//   * for the forecasts, the natal chart: the first forecast after a personal
//     horoscope or rectification keeps a copy of the calculation state as that
//     run left it, and every forecast starts from this copy, so that one
//     forecast cannot change the next;
//   * the report files on disk (each driver deletes its own at its start).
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
// A command handler runs its calculation through run_calculation, which calls
// begin_personal_horoscope, begin_rectification or begin_forecast first, before
// the handler sets anything of the run (forecast_mode, birth_time_accuracy ...).
// Showing a held rectification result again is no new calculation: the personal
// horoscope command then joins and shows the files in a run that begins none
// (run_on_last_calculation); so does the firdaria list. No report file is
// written, deleted or joined outside a run.
//
// A command that calculates nothing (taking a partner's data, a city pick, the
// firdaria list) changes no later result but through the boxes it fills and the
// kept values that stand for them: it writes no value a calculation starts from
// that the user did not type. tests/runs/command_pairs_test.cpp runs every
// command before every calculation to hold this.
//
// Within one calculation the stages' own order and carry-overs hold: a channel
// memory, a once-only flag or a counter works across the stages and days of
// that calculation exactly as the stages expect.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astro/astro_state.h"
#include "common/var.h"
#include "common/work_folder.h"
#include "core/chart_state.h"
#include "core/platform.h"
#include "forecast/forecast_state.h"
#include "mainwin/formmain.h"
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

// Everything a calculation computes; fresh at the start of each calculation.
struct CalculationState : AstroState {
    // The record of the current run, indexed by the slot names of core/chart_state.h.
    ChartStateRecord chart_state{};

    // Position arrays by chart point; cusp arrays by house.
    PointArray solar_positions{}, transit_positions{}, progressed_positions{}, sidereal_longitudes{};
    CuspArray solar_cusps{};

    // Status arrays by chart point.
    PointArray karmic_status{}, cosmic_status{}, aphetic_status{}, goodness_status{};
    PointArray benefic_points{}, malefic_points{}, profession_significance{};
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

    ReportState report;
    NatalState natal;
    ForecastState forecast;
    VedicState vedic;
    ProfessionState profession;
    RectificationRunState rectification_run;
};

enum class CalculationKind { PersonalHoroscope,
                             Rectification,
                             Forecast };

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
    void edit_database(const std::string& path) override { desktop_.edit_database(path); }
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

struct Session : CalculationState {
    explicit Session(Platform& platform, std::filesystem::path work_dir = std::filesystem::current_path());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Start of a calculation (see the top of this file). Each writes out the
    // report files still open and may throw ReportFileError.
    void begin_personal_horoscope();
    void begin_rectification();
    void begin_forecast();
    void begin_calculation(CalculationKind kind);

    // Kept across calculations: the person and the chosen life event.
    double life_event_code = 0;
    double person_sex = 0;  // a sex_code: kMale or kFemale (core/chart_state.h)
    std::string person_name, second_person_name;

    MainwinState mainwin;
    RectificationState rectification;
    Formmain form;
    // Where each place and zone box's text came from.
    BoxOrigins box_origins;

private:
    CalculationPlatform calculation_platform_;

public:
    // The program's platform, through which a calculation's shown files wait for
    // its end (CalculationPlatform).
    CalculationPlatform& platform;
    // Folder of the report files and data hand-overs.
    std::filesystem::path work_dir;
    // The writer through which every line of a report file goes.
    ReportFiles report_files;
    // Told of every rule that acts (report/rule_runner.h); none in the program,
    // a test's that records which rules wrote. Not handed to the sessions that
    // copy a calculation (the rectification's workers).
    rules::Recorder* rule_recorder = nullptr;

private:
    // Replaces the calculation state by base, keeping the entry values.
    void reset_calculation_state(const CalculationState& base);

    // The natal chart the forecasts start from; empty until the first forecast
    // after a personal horoscope or rectification.
    std::unique_ptr<CalculationState> natal_handover_;
};

// Runs one calculation: begins it, runs body on the staged view of the working
// folder, and when body returns true (the calculation completed) puts its files
// in place and shows the files it showed. When body returns false (a refusal, a
// cancel, no result) the working folder stays as the last complete calculation
// left it. A report file that cannot be written or a CalculationError stops the
// calculation in the same way; its message is shown once through the platform. Returns whether the
// calculation completed with its files in place.
bool run_calculation(Session& s, CalculationKind kind, const std::function<bool()>& body);
// Runs body in the same way, all or nothing on the working folder, but begins no
// calculation: body works on what the last calculation left. For a command that
// writes report files from that calculation without computing it again (the
// firdaria list, a held rectification result shown again).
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
