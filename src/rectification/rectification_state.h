// State of rectification: what the user entered, kept across calculations, and
// what one calculation computes. A held result is an entry of the session's
// list (Session::held_rectification).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/typed_birth.h"
#include "rectification/event_form.h"

// Kept across calculations.
struct RectificationState {
    // One record per life_event_code 1..32, elements 0..20: element 10 the year,
    // 11 the month, 12 the day of the event (a month of 0 means not entered).
    std::array<std::array<double, 21>, 33> event_directed_positions{};

    // Scoring of the candidates: what the event-date form keeps besides the dates.
    // Converse longitudes of the Sun .. Neptune at each event (elements 1..9; the
    // codes 1-4, 8-11, 15-18 and 22-24 have them).
    std::array<std::array<double, 21>, 33> event_converse_positions{};
    // The age at each event in decimal years, by code 0..33; 0 when not entered.
    std::array<double, 34> event_age_years{};
    // The event chart of each code with a known day: the Sun .. Pluto on the
    // event's date (elements 1..10), one chart per code.
    std::array<std::array<double, 21>, 33> event_charts{};
    // The planet states of the last personal horoscope, which some lots test.
    std::array<std::string, 21> base_planet_state{};

    // The birth the entered events belong to: that of the natal chart they were
    // measured from. Empty until an event is entered.
    std::optional<TypedBirth> events_birth;

    // The event-date form and the natal chart its records start from.
    EventNatalBase natal_base;
    Form2 form2;

    // Threads the candidate search scores on; 0 for one per processor.
    unsigned search_threads = 0;
};

// Part of the calculation state: fresh at the start of each calculation.
struct RectificationRunState {
    // Score of each candidate birth time of a rectification, by slot 0..1500; all
    // 0 in a run without rectification.
    std::array<double, 1501> rectification_candidate_scores{};
    // Score of the candidate birth time being tested; the candidate loop sets it to
    // 0 for each candidate, the event scorers and the progressions raise it.
    double candidate_score = 0;

    // Scoring of one candidate (the lots, the event scorers, their points
    // tables and the directed arcs): the lot under test and what it is compared with.
    double lot_longitude = 0;
    std::string_view lot_label;  // always one of the scoring tables' literals
    double current_orb = 1;
    int promissor_index = 0;
    int rectification_pass = 0;  // 92 the directions pass, 0 the transits pass
    double lot_separation = 0;
    // Rulers of the candidate's cusps as the lots and the points tables read them.
    int natal_cusp1_ruler = 0, natal_cusp5_ruler = 0, natal_cusp7_ruler = 0;
    int natal_cusp8_ruler = 0, natal_cusp9_ruler = 0;
    // House of the candidate's Sun (the lots' day and night test).
    int candidate_sun_house = 0;
    // The person's current age in years, months counted as 1/13 of a year.
    double person_age_years = 0;
    // Right ascension of the candidate's MC, degrees 0..360.
    double mc_right_ascension = 0;
    // The log lines of the current candidate, each ending in CR LF, in the order
    // the points were added; the run writes them out to variant.doc.
    std::string variant_log;

    // The candidates of the search in their order (the earliest first), every
    // one kept: its score, universal time (hours 0..24), Ascendant and moment
    // (Julian day).
    std::vector<double> candidate_scores, candidate_ut, candidate_asc, candidate_jd;
    // 1 in a rectification run ("Ок"): the natal driver runs the search.
    double rectification_run_flag = 0;
};
