// Run state of the profession analysis.
#pragma once

#include <array>
#include <string>

#include "common/var.h"

// Quality columns of planet_qualities.
enum PlanetQuality { kHeat = 1,
                     kDryness = 2,
                     kMoisture = 3,
                     kCold = 4 };

// The category counters, in the order the ranking walks them; each named after
// the category's own word (category_counter_lawyer is the lawyer counter, written
// C.lawyer or n_lawyer in the rule notations).
enum CategoryCounter : int {
    category_counter_accountant,
    category_counter_agriculture,
    category_counter_architect,
    category_counter_astrologer,
    category_counter_astronomer,
    category_counter_banker,
    category_counter_biologist,
    category_counter_bookkeeping,
    category_counter_business,
    category_counter_chemist,
    category_counter_composer,
    category_counter_cook,
    category_counter_creative,
    category_counter_dancer,
    category_counter_design,
    category_counter_driver,
    category_counter_film_director,
    category_counter_guard,
    category_counter_intellectual,
    category_counter_jeweller,
    category_counter_journalist,
    category_counter_lawyer,
    category_counter_manager,
    category_counter_masseur,
    category_counter_mathematician,
    category_counter_medicine,
    category_counter_musician,
    category_counter_painter,
    category_counter_pharmacist,
    category_counter_philologist,
    category_counter_photographer,
    category_counter_physicist,
    category_counter_poet,
    category_counter_police,
    category_counter_psychic,
    category_counter_registrar,
    category_counter_sales,
    category_counter_scientist,
    category_counter_sculptor,
    category_counter_seamstress,
    category_counter_services,
    category_counter_singer,
    category_counter_spiritual_leader,
    category_counter_sport,
    category_counter_taxi_driver,
    category_counter_teacher,
    category_counter_technical,
    category_counter_trade,
    category_counter_worker,
    category_counter_writer,
    kCategoryCounterCount
};

// The category's own word ("lawyer", "film_director"), by counter.
inline constexpr std::array<const char*, kCategoryCounterCount> kCategoryCounterWords = {
    // clang-format off
    "accountant", "agriculture", "architect", "astrologer", "astronomer", "banker", "biologist",
    "bookkeeping", "business", "chemist", "composer", "cook", "creative", "dancer", "design",
    "driver", "film_director", "guard", "intellectual", "jeweller", "journalist", "lawyer",
    "manager", "masseur", "mathematician", "medicine", "musician", "painter", "pharmacist",
    "philologist", "photographer", "physicist", "poet", "police", "psychic", "registrar", "sales",
    "scientist", "sculptor", "seamstress", "services", "singer", "spiritual_leader", "sport",
    "taxi_driver", "teacher", "technical", "trade", "worker", "writer",
    // clang-format on
};

// The categories of the profession ranking by number: the index of
// category_weights, category_names and category_percentages. Where a category's
// weight is one counter alone it carries that counter's word (category_lawyer
// is weighed by category_counter_lawyer). Numbers missing here name no
// category, and no weight formula fills them.
enum ProfessionCategory : int {
    category_astrologer = 1,
    category_trade = 2,
    category_intellectual = 3,
    category_creative = 4,
    category_mixed = 5,  // "one of these professions": driver, business, manager, medicine, sport, police
    category_teacher = 6,
    category_agriculture = 7,
    category_astronomer = 8,
    category_writer = 9,
    category_politician = 10,  // manager, politician
    category_medicine = 11,
    category_psychic = 13,
    category_driver = 14,
    category_taxi_driver = 15,
    category_worker = 16,
    category_medical_staff = 17,
    category_poet = 19,
    category_sales = 22,
    category_seamstress = 24,
    category_cook = 25,
    category_psychologist = 29,
    category_banker = 30,
    category_technical = 31,
    category_scientist = 33,
    category_business = 35,
    category_accountant = 36,
    category_physicist = 37,
    category_computers = 38,
    category_chemist = 39,
    category_arts_unnamed = 40,  // no name: only the arts lines of the last-line bonuses add to it
    category_musician = 41,
    category_painter = 42,
    category_actor = 43,
    category_singer = 44,
    category_dancer = 45,
    category_jeweller = 46,
    category_pharmacist = 47,
    category_composer = 48,
    category_architect = 49,
    category_administrator = 51,
    category_sport = 53,
    category_services = 54,
    category_police = 55,
    category_masseur = 56,
    category_journalist = 62,
    category_lawyer = 63,
    category_film_director = 64,
    category_philologist = 66,
    category_mathematician = 67,
    category_guard = 70,
    category_biologist = 71,
    category_registrar = 73,
    category_sculptor = 74,
};
// The highest category number; slot 0 of the category arrays holds none.
inline constexpr int kLastProfessionCategory = category_sculptor;

struct ProfessionState {
    // Tallies of the category ranking, one per category, indexed by CategoryCounter:
    // category_counters[category_counter_lawyer]. The profession stages add points
    // to them; the profession line emitter adds 1 per creative or police sentence;
    // the readings of the planets in the signs add to several of them and read a few.
    std::array<double, kCategoryCounterCount> category_counters{};
    // Single profession rules that held (+1 each), read as a threshold.
    double profession_rule_counter = 0;

    // Significator planets of each house 1..12, slots 1..15 (0 an empty slot; no
    // house fills a slot above 9), filled by the house formulas of the profession
    // analysis.
    std::array<std::array<double, 16>, 13> house_significator_lists{};
    // The planet 1..10 that the profession analysis chose; 0 while none is chosen.
    double profession_significator = 0;
    // Quality counts of planets 1..13: [planet][1] heat, [2] dryness, [3] moisture,
    // [4] cold (the columns of the profession chapter's quality table).
    std::array<std::array<double, 5>, 14> planet_qualities{};
    // Flags of the profession analysis by slot; slot 17 is 9 when the septenary
    // doryphory stands more than 107 degrees from the Sun (set by the cosmogram).
    std::array<double, 21> spare_flag_slots{};

    // Career indicators of the chart: the significance scoring and other profession
    // and Vedic stages raise it; the stages before the profession analysis see 0.
    double career_honour_score = 0;

    // --- Inputs of the profession rule tables -------------------------------------
    // The second to fourth significators (elements 2..4; 0 while none is ranked).
    std::array<double, 5> significator_ranks{};
    // The lord of action, a planet 3, 4 or 5; 0 while none is chosen.
    double lord_of_action = 0;
    // Lord-of-action points by planet 0..18 (Mercury, Venus and Mars are raised).
    std::array<double, 19> action_lord_score{};
    // The planet that the lord-of-action points found in house X (0 for none).
    double tenth_house_planet = 0;
    // Career points by planet 0..11 that the significance scoring gives.
    std::array<double, 12> auxiliary_profession_score{};
    // Planets 1..9 already listed in the significator box as further significators;
    // kept across the three rankings of a calculation.
    std::array<double, 10> significator_taken_flags{};
    // What the ranking hands to the significator chains: the ruler of the
    // significator's sign, the name of a triplicity ruler ("" for none) and the
    // planets in aspect with the significator (slot 1 a number, 0 free; slots 2..6
    // unset while free; slot 6 later the sign of cusp II).
    double significator_dispositor = 0;
    std::string chain_triplicity_name;
    std::array<Var, 7> significator_aspect_partners{};
    // The running points of a category scorer's block (A of the scorer tables); it
    // keeps what the last block left in it.
    double profession_points_accumulator = 0;
    // The house formulas: the label of each pair of linked houses H <= K at cell
    // 100 H + K (spare cells hold triples and quadruples), the balance of links
    // and the number of contacts of each pair at the same cell.
    std::array<std::string, 2914> house_formula_labels{};
    std::array<double, 1913> house_pair_score{}, house_pair_contacts{};

    // --- The driver's cascade and second groups ---
    // The pass number of the fallback rules: the cascade stores 0, 1, 3, 4, 5, 6,
    // 8, 9 in turn; the two-pass birth-lord rules after it set 1 and 2.
    double profession_fallback_pass = 0;

    // --- The professions of the strong planets ------------------------------------
    // By planet 0..10: 1 once the planet's own profession reading has been given
    // in this calculation (the Moon, Mercury, Venus, Mars, and Jupiter for a man).
    std::array<double, 11> strong_planet_flags{};

    // --- The supplementary rules and the scoring blocks --------------------------------
    // A second point sum of the scoring blocks (house positions), entering their
    // final formulas halved.
    double profession_half_points_accumulator = 0;
    // 1 once the Taurus group has seen a lone Venus significator: the choreographer
    // sentence comes at most once.
    double choreographer_once_flag = 0;

    // --- The category ranking: 74 categories, slot 0 unused ----------------------
    // The weight, the display name and the percentage of each category, indexed by
    // ProfessionCategory: category_weights[category_lawyer].
    std::array<double, kLastProfessionCategory + 1> category_weights{};
    std::array<std::string, kLastProfessionCategory + 1> category_names{};
    std::array<double, kLastProfessionCategory + 1> category_percentages{};
    // The category of each place 1..7 (0 while no category took the place).
    std::array<int, 8> place_category{};
    // 0 no rerun printed yet, 1 a rerun requested, 2 a rerun printed.
    double ranking_recalculation_flag = 0;
    // 1 once the eccentric-actor line is printed.
    double eccentric_actor_emitted = 0;
    // What the ranking hands to the extra listing: how many extra categories may
    // be listed and the percentage they need.
    double extra_category_limit = 0;
    double extra_category_threshold = 0;
};
