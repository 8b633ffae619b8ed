// Variables of the natal chart tables: sign tables, houses, dignities, point table,
// report stages between the other subsystems' stages, and the closing.
//
// Arrays keep the program's own indexes: signs 1..12, chart points 0..20 (1 Sun ..
// 16 Proserpina, 18 MC), houses and cusps 1..12; index 0 stays unused where the
// index starts at 1. A value nothing has set compares as 0 or "".
#pragma once

#include <array>
#include <string>

#include "common/var.h"

// A table by sign (0..13) and body (0..16). Sign 0, sign 13 and body 0 are never
// filled and read as 0: a longitude of exactly 360 would land in sign 13.
using SignBodyTable = std::array<std::array<double, 17>, 14>;
// A table by sign 0..13 (sign 13 never filled).
using SignIndexed = std::array<double, 14>;
// A table by chart point 0..20.
using PointIndexed = std::array<double, 21>;

struct NatalTablesState {
    // --- Sign-by-body status tables -------------------------------------------------
    // af.txt, then (later in the run) ekz.txt: [sign][body]. After a natal run it
    // holds the ekz.txt values, which the solar cosmogram of the forecast reads.
    SignBodyTable aphetic_karmic_sign_table{};

    // --- Rulership and dignity tables (values in chart/dignity_tables.h) -----------
    // By sign 1..12: body index, 0 for none.
    SignIndexed classical_sign_ruler{}, modern_sign_ruler{}, outer_sign_ruler{};
    SignIndexed planet_in_detriment_by_sign{}, second_planet_in_detriment_by_sign{}, planet_in_fall_by_sign{};
    // By body 1..16: sign number, 0 for none. The almuten stage also writes slot 0
    // of the first three and slot 18 of exaltation_sign; the forecasts reuse
    // detriment_sign_or_directed_ra 1..9 for directed right ascensions.
    PointIndexed first_domicile_sign{}, second_domicile_sign{}, exaltation_sign{};
    PointIndexed detriment_sign_or_directed_ra{}, fall_sign{};
    // 1 yang, 2 yin, 3 neutral, 0 none.
    PointIndexed planet_principle_class{};
    // Element code of each body 1..16 (1 fire, 2 water, 3 air, 4 earth).
    PointIndexed element_of_body{};

    // 1..30; emptied at the end of every natal run.
    Var lunar_day;

    // Rulers of the signs on the natal cusps, by cusp 1..12: natal_cusp_ruler[N] is
    // natal_cusp<N>_ruler (modern ruler), natal_cusp_classic_ruler[N] is
    // natal_cusp<N>_classic_ruler. Set in timed runs only; 0 otherwise.
    std::array<double, 13> natal_cusp_ruler{};
    std::array<double, 13> natal_cusp_classic_ruler{};

    // --- Houses ------------------------------------------------------------------------
    // Regiomontanus cusps 1..12 and the poles of houses XI, XII, II, III.
    std::array<double, 13> regiomontanus_cusps{};
    std::array<double, 13> house_calc_work{};
    // Element 10: the right ascension of the MC (degrees 0..360), for the primary
    // directions and the rectification search.
    std::array<double, 13> mc_from_ramc{};

    // --- Point table ---------------------------------------------------------------------
    // 1 when body 1..16 stands 2, 3, 4 or 6 signs from the MC's sign; never cleared.
    std::array<double, 17> aspects_mc_sign{};
    // Sign numbers of the sidereal longitudes (Rahu the north node, Ketu the south).
    double sidereal_sign_sun = 0, sidereal_sign_moon = 0, sidereal_sign_mercury = 0, sidereal_sign_venus = 0;
    double sidereal_sign_mars = 0, sidereal_sign_jupiter = 0, sidereal_sign_saturn = 0;
    double sidereal_sign_rahu = 0, sidereal_sign_ketu = 0;
    // The place boxes l_12, l_13, l_10, l_11 as numbers.
    double longitude_degrees_box = 0, longitude_minutes_box = 0;
    double latitude_degrees_box = 0, latitude_minutes_box = 0;
    // 1 day chart (the Sun in houses VII..XII), 0 night chart.
    double day_birth_flag = 0;
    // Rulers of the last point tabulated.
    double current_triplicity_ruler = 0, term_ruler = 0, face_ruler = 0;
    // Display names (planet_names) of the rulers of each tabulated point.
    std::array<std::string, 21> triplicity_ruler_name{}, term_ruler_name{}, face_ruler_name{};
    // Entries 2..12: triplicity ruler of the sign on cusps 2..12; entries 0, 1 and 18
    // keep the night ruler of the Ascendant, the Sun and the MC in a night chart.
    PointIndexed triplicity_ruler_by_point{};
    // Dignity points that each planet 0..19 holds at one chart point, and summed.
    using AlmutenPoints = std::array<double, 20>;
    AlmutenPoints almuten_points_asc{}, almuten_points_sun{}, almuten_points_moon{}, almuten_points_mercury{};
    AlmutenPoints almuten_points_venus{}, almuten_points_mars{}, almuten_points_jupiter{}, almuten_points_saturn{};
    AlmutenPoints almuten_points_mc{};
    AlmutenPoints almuten_points{};
    // [r] = r for the triplicity ruler r of the MC; [20] that ruler; [21], [22] set
    // by the cusp triplicity and profession stages.
    std::array<double, 23> career_ruler_slots{};
    // Sign number of every chart point 0..18; element 19 is never computed.
    std::array<double, 20> sign_of_point{};

    // Almuten (body index) of each natal house 1..12.
    std::array<double, 13> house_almuten{};

    // --- Report stages -----------------------------------------------------------------
    // House of the dispositor (modern ruler of the sign) of body 1..12; timed runs.
    std::array<double, 13> natal_planet_house{};
    // House lords of the Vedic whole-sign houses 1..12 (filled by the Vedic strength
    // stage) and the condition score of each house from its lord's Vedic status.
    std::array<double, 13> vedic_house_lord{};
    std::array<double, 13> house_lord_condition_score{};
    // The anareta of the planet status engine, and the one by the ancient sources.
    Var anareta_planet;
    Var anareta_ancient;

    // --- Once-only flags (emptied by the closing of the personal report) -------------
    // Once-only flags of the configuration texts: a text is written while its flag
    // is below 1 and then sets it to 1; the closing empties them.
    Var stellium_text_done;
    Var config_text_done_discreteness, config_text_done_scattered, config_text_done_extremes;
    Var config_text_done_aggression, config_text_done_invulnerable, config_text_done_repeating_lessons;
    Var config_text_done_artistic, config_text_done_sudden_turns, config_text_done_calm_life;
    Var config_text_done_fate_blows, config_text_done_no_choice;
};
