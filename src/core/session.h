// The one state object of a Vortanel run.
//
// Created once at start and passed by reference to every routine. It holds the
// shared chart arrays and run variables under their own names, each subsystem's
// own state in a struct of its own folder, the main window's model and the
// platform services.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "astro/astro_state.h"
#include "common/var.h"
#include "core/platform.h"
#include "forecast/forecast_state.h"
#include "mainwin/formmain.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/report_state.h"
#include "natal/natal_state.h"
#include "profession/profession_state.h"
#include "rectification/rectification_state.h"
#include "vedic/vedic_state.h"

struct Session : AstroState {
    explicit Session(Platform& platform, std::filesystem::path work_dir = std::filesystem::current_path());
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Position arrays by chart point; cusp arrays by house.
    PointArray solar_positions{}, transit_positions{}, progressed_positions{}, sidereal_longitudes{};
    CuspArray solar_cusps{};

    // Status arrays by chart point.
    PointArray karmic_status{}, cosmic_status{}, aphetic_status{}, goodness_status{};
    PointArray benefic_points{}, malefic_points{}, profession_significance{};
    std::array<std::string, 21> planet_state{};       // "DOB" or "POR"
    std::array<std::string, 21> vedic_status_code{};  // "BL", "PAG", "PAG-"

    // Mode flags and the person of the run.
    double birth_time_unknown = 0;
    double life_event_code = 0;
    double person_sex = 0;  // 1 male, 2 female
    std::string person_name, second_person_name;

    // The one line that every interpretation routine fills before it calls a writer.
    Var current_text;

    ReportState report;
    MainwinState mainwin;
    NatalState natal;
    ForecastState forecast;
    RectificationState rectification;
    VedicState vedic;
    ProfessionState profession;

    Formmain form;

    Platform& platform;
    // Folder of the report files and data hand-overs.
    std::filesystem::path work_dir;
};
