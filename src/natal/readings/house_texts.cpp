/*
 * Each planet has a static table with one case for a house, and a reading selects the case whose
 * value equals the house number. The case's heading goes to the statist channel, and its rows send
 * sentences to numbered document channels when their tests on the session's natal scores hold.
 * Entry points either take the house from the caller or derive it from the planet's natal position
 * through read_in_house, and both kinds share the same tables. The statuses, sums, counters and
 * positions must therefore be in the session before any reading runs. One row writes back: Saturn
 * in house V raises a life score.
 */
#include "natal/readings/house_texts.h"

#include <cmath>

#include "core/session.h"
#include "report/report_channels.h"
#include "reading/reading_context.h"
#include "natal/status/status_engine.h"
#include "report/rule_runner.h"

namespace {

using C = Reading;
using rules::Table;

// Each table has a case a house: its heading names the planet and the house, its
// rows are the sentences of that house.
// clang-format off
const Table<C> kSunInHouse{"natal_sun_in_house_texts", selected, {
    {.value = 1, .heading = "  СОЛНЦЕ в I-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 2, .heading = "  СОЛНЦЕ вo II-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = "  СОЛНЦЕ в III-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 4, .heading = "  СОЛНЦЕ в IV-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 5, .heading = "  СОЛНЦЕ в V-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 6, .heading = "  СОЛНЦЕ в VI-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 7, .heading = "  СОЛНЦЕ в VII-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 8, .heading = "  СОЛНЦЕ в VIII-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 9, .heading = "  СОЛНЦЕ в IX-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 10, .heading = "  СОЛНЦЕ в X-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 11, .heading = "   СОЛНЦЕ в XI-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 12, .heading = "  СОЛНЦЕ в XII-м ДОМЕ", .heading_to = report_append_statist},
}};
// clang-format on

// clang-format off
const Table<C> kMoonInHouse{"natal_moon_in_house_texts", selected, {
    {.value = 1, .heading = "   ЛУНА в I ДОМЕ", .heading_to = report_append_statist},
    {.value = 2, .heading = "  ЛУНА вo II ДОМЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = "  ЛУНА в III ДОМЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .to = report_append_doc_1, .text = "Ключевое слово - выразительность."},
    }},
    {.value = 4, .heading = "  ЛУНА в IV ДОМЕ", .heading_to = report_append_statist},
    {.value = 5, .heading = "  ЛУНА в V ДОМЕ", .heading_to = report_append_statist},
    {.value = 6, .heading = "  ЛУНА в VI ДОМЕ", .heading_to = report_append_statist},
    {.value = 7, .heading = "  ЛУНА в VII ДОМЕ", .heading_to = report_append_statist},
}};
// clang-format on

// clang-format off
const Table<C> kMercuryInHouse{"natal_mercury_in_house_texts", selected, {
    {.value = 1, .heading = "   МЕРКУРИЙ В I-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 2, .heading = "  МЕРКУРИЙ во II-м ДОМЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = "   МЕРКУРИЙ В III-M ДОМЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // All seven tests must hold, and each is strict: an aph of exactly 80 for Mercury
             // fails, as does a mutable cross equal to the cardinal one. Jupiter and Uranus are
             // tested too, so a strong Mercury alone does not earn the list of professions.
             return c.prof(kMercury) > 0.5 && c.cross_mutable() > c.cross_cardinal() &&
                    c.state(kMercury) == "DOB" && c.aph(kJupiter) > 55 && c.aph(kMercury) > 80 &&
                    c.karm(kMercury) > 4 && c.aph(kUranus) > 45;
         },
         .to = report_append_doc_10,
         .text = "Может быть хорошим секретарем, телефонистом, оператором, журналистом, юристом, писателем, редактором, импресарио или работником другого дела, связанного с общением и письмом."},
        {.id = "2", .when = [](const C& c) {
             // The sign of the karmic status is dropped here, so -3 passes as well as 3, while -2
             // and 2 both fail. Row 1 asks for a positive value above 4, and a Mercury with aph
             // 85, karm 5 and sup 8 meets the Mercury limits the two rows share.
             return c.aph(kMercury) > 70 && std::abs(c.karm(kMercury)) > 2 && c.sup(kMercury) > 7;
         },
         .to = report_append_doc_3, .text = "Слишком длительное чтение и письмо истощают Bac."},
        {.id = "3", .when = [](const C& c) {
             // cusp_ruler(2) yields a body, which then serves as the index for karm, so the planet
             // tested here changes from chart to chart. The two life scores must already be
             // totalled, and equal scores fail. The Mercury and Jupiter comparison is signed:
             // Jupiter at -2 with Mercury at 0 passes, Jupiter at 3 with Mercury at 2 does not.
             return c.n().life_score_poverty > c.n().life_score_wealth && c.karm(c.cusp_ruler(2)) < 0 &&
                    c.aph(kJupiter) < 60 && c.karm(kJupiter) < 4 && c.karm(kMercury) > c.karm(kJupiter) &&
                    c.state(kJupiter) == "POR";
         },
         .to = report_append_doc_2, .text = "Обычно не богат."},
    }},
    {.value = 4, .heading = "  МЕРКУРИЙ В IV-M ДОМЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The counter is picked by a named category index and must exceed 7, so a count of 7
             // is not enough. Pluto, Saturn, Mercury and Uranus each have their own floor, and one
             // planet's surplus cannot make up for another's shortfall.
             return c.counters().category_counters[category_counter_scientist] > 7 && c.aph(kPluto) > 40 && c.aph(kSaturn) > 60 &&
                    c.aph(kMercury) > 70 && c.aph(kUranus) > 60;
         },
         .to = report_append_doc_3,
         .text = "Ум часто направлен в прошлое - хорошо для историков,археологов,геологов,исследователей генеалогии."},
    }},
    {.value = 5, .heading = "  МЕРКУРИЙ В V-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 6, .heading = "  МЕРКУРИЙ В VI-M ДОМЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) { return c.ben(kMercury) > 12 || c.state(kMercury) == "DOB"; },
         .to = report_append_doc_10, .text = "Хорошая работа, профессия."},
    }},
    {.value = 7, .heading = "  МЕРКУРИЙ в VII ДОМЕ", .heading_to = report_append_statist},
    {.value = 8, .heading = "  МЕРКУРИЙ в VIII ДОМЕ", .heading_to = report_append_statist},
    {.value = 9, .heading = "  МЕРКУРИЙ в IX ДОМЕ", .heading_to = report_append_statist},
    {.value = 10, .heading = "  МЕРКУРИЙ в X ДОМЕ", .heading_to = report_append_statist},
    {.value = 11, .heading = "  МЕРКУРИЙ в XI ДОМЕ", .heading_to = report_append_statist},
    {.value = 12, .heading = "  МЕРКУРИЙ в XII ДОМЕ", .heading_to = report_append_statist},
}};
// clang-format on

// clang-format off
const Table<C> kVenusInHouse{"natal_venus_in_house_texts", selected, {
    {.value = 1, .heading = "  ВЕНЕРА В I-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 2, .heading = " ВЕНЕРА В II-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = "  ВЕНЕРА В III-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 4, .heading = "  ВЕНЕРА В IV-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 5, .heading = "  ВЕНЕРА В V-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 6, .heading = "  ВЕНЕРА В VI-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 7, .heading = "  ВЕНЕРА В VII-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 8, .heading = "  ВЕНЕРА В VIII-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 9, .heading = "  ВЕНЕРА В IX-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 10, .heading = "  ВЕНЕРА В X-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 11, .heading = "  ВЕНЕРА В XI-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 12, .heading = "  ВЕНЕРА В XII-M ДОМЕ", .heading_to = report_append_statist},
}};
// clang-format on

// The headings of houses IV to XII spell the planet with the Latin M and A.
// clang-format off
const Table<C> kMarsInHouse{"natal_venus_in_house_texts", selected, {
    {.value = 1, .heading = "  МАРС В I-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 2, .heading = "  МАРС В II-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = "  МАРС В III-M ДОМЕ", .heading_to = report_append_statist},
    {.value = 4, .heading = "   MAРС в IV ДОМЕ", .heading_to = report_append_statist},
    {.value = 5, .heading = "   MAРС в V ДОМЕ", .heading_to = report_append_statist},
    {.value = 6, .heading = "   MAРС в VI ДОМЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The fixed and mutable crosses are added before the comparison, so the cardinal
             // cross may be the largest single one and the row still passes: fixed 3, mutable 3
             // and cardinal 5 give 6 > 5. Without the sum, that chart would be rejected.
             return c.counters().category_counters[category_counter_worker] > 8 &&
                    (c.cross_fixed() + c.cross_mutable()) > c.cross_cardinal() &&
                    c.aph(kMars) > 80 && c.state(kMars) == "DOB" && c.aff(kMercury) < 3 && c.aph(kVenus) > 99;
         },
         .to = report_append_doc_10,
         .text = "Mожет быть машинистом, механиком, резчиком, гравером, поваром, закройщиком."},
        {.id = "2", .inside = "1", .when = [](const C& c) {
             // Being declared inside row 1, this row names only what it adds: the medicine counter
             // and a karmic status of Mars above 5. The limits on Mars's aph and state stay in row
             // 1, so loosening them there also widens the charts that can reach this sentence.
             return c.counters().category_counters[category_counter_medicine] > 9 && c.karm(kMars) > 5;
         },
         .to = report_append_doc_10, .text = "Mедик(хирургические способности)."},
    }},
    {.value = 7, .heading = "   MAРС в VII ДОМЕ", .heading_to = report_append_statist},
    {.value = 8, .heading = "   MAРС в VIII ДОМЕ", .heading_to = report_append_statist},
    {.value = 9, .heading = "   MAРС в IX ДОМЕ", .heading_to = report_append_statist},
    {.value = 10, .heading = "    MAРС в X ДОМЕ", .heading_to = report_append_statist},
    {.value = 11, .heading = "   MAРС в XI ДОМЕ", .heading_to = report_append_statist},
    {.value = 12, .heading = "   MAРС в XII ДОМЕ", .heading_to = report_append_statist},
}};
// clang-format on

// clang-format off
const Table<C> kJupiterInHouse{"natal_jupiter_in_house_texts", selected, {
    {.value = 1, .heading = "  ЮПИТЕР В I-м доме", .heading_to = report_append_statist},
    {.value = 3, .heading = "ЮПИТЕР В III", .heading_to = report_append_statist},
    {.value = 4, .heading = "  ЮПИТЕР В IV", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Nine tests are joined, beginning with Uranus as the alcocoden. The cosmic statuses
             // are compared with their signs: Saturn at -2 against Uranus at -5 passes, while
             // Saturn at 3 against Uranus at 4 fails. Jupiter needs both little affliction, below
             // 3, and an aph above 65.
             return c.alcocoden() == kUranus && c.counters().category_counters[category_counter_scientist] > 6 &&
                    c.aff(kJupiter) < 3 && c.aph(kSaturn) > 55 && c.aph(kNorthNode) > 9 &&
                    c.state(kJupiter) == "DOB" && c.aph(kJupiter) > 65 && c.cosm(kSaturn) > c.cosm(kUranus) &&
                    c.aph(kUranus) > 50;
         },
         .to = report_append_doc_4,
         .text = "Хорошо развитое, но плохо осознаваемое чувство родины, любовь к старине и археологии, приверженность устоявшимся традициям."},
    }},
    {.value = 5, .heading = "  ЮПИТЕР В V-м ДОМЕ", .heading_to = report_append_statist},
}};
// clang-format on

// clang-format off
const Table<C> kSaturnInHouse{"natal_saturn_in_house_texts", selected, {
    {.value = 1, .heading = "  Сатурн в I доме", .heading_to = report_append_statist},
    {.value = 2, .heading = "  Сатурн в II доме", .heading_to = report_append_statist},
    {.value = 3, .heading = "   Сатурн в III доме", .heading_to = report_append_statist},
    {.value = 4, .heading = "   Сатурн в IV доме", .heading_to = report_append_statist},
    {.value = 5, .heading = "  Сатурн в V доме", .heading_to = report_append_statist, .rows = {
        {.id = "1", .then = [](C& c) { c.s.natal.life_score_children_troubles += 9; }},
    }},
    {.value = 6, .heading = " Сатурн в VI доме", .heading_to = report_append_statist},
    {.value = 8, .heading = "   Сатурн в VIII доме", .heading_to = report_append_statist},
    {.value = 10, .heading = "   Сатурн в X доме", .heading_to = report_append_statist},
    {.value = 11, .heading = "   Сатурн в XI доме", .heading_to = report_append_statist},
    {.value = 12, .heading = "  Сатурн в XII доме", .heading_to = report_append_statist},
}};
// clang-format on

// The reading of a planet in the house that the plain house lookup finds for it.
void read_in_house(Session& s, const Table<C>& table, Point planet) {
    // The planet indexes natal_positions, status_house_of turns that position into a house number,
    // and read uses the number to select the table's case. The table and the planet are separate
    // arguments with no check that they match, so each call must pair them correctly.
    read(table, s, status_house_of(s, s.natal_positions[planet]));
}

}  // namespace

// Takes the house as given and does not look at the Sun's own position, so the caller answers for
// the number. The headings are all this table holds, so the result depends on the house alone.
void natal_sun_in_house_texts(Session& s, int house) { read(kSunInHouse, s, house); }
// The Moon's table stops at house VII, so 8 to 12 select no case. Only house III has a sentence
// besides its heading, and that row has no test.
void natal_moon_in_house_texts(Session& s, int house) { read(kMoonInHouse, s, house); }
// Houses III, IV and VI have rows with tests. Those tests read the session's natal scores whatever
// house is passed in, so the number chooses the rows but not the chart they are judged by.
void natal_mercury_in_house_texts(Session& s, int house) { read(kMercuryInHouse, s, house); }
// The table has cases for 1, 3, 4 and 5 only. House 4 selects a heading and one tested sentence,
// whereas house 2 finds no case.
void natal_jupiter_in_house_texts(Session& s, int house) { read(kJupiterInHouse, s, house); }

// Positions must be filled in first, since all three houses are derived from them. The channels
// append, so the order of these calls is the order of the headings in the report.
void natal_inner_planets_in_houses(Session& s) {
    read_in_house(s, kSunInHouse, kSun);
    read_in_house(s, kMoonInHouse, kMoon);
    read_in_house(s, kMercuryInHouse, kMercury);
}

// Mars and Jupiter are read here as well as Venus. A caller that also runs
// natal_jupiter_in_house_texts for the same house reads Jupiter's table twice and so appends its
// heading again.
void natal_venus_in_house_texts(Session& s) {
    read_in_house(s, kVenusInHouse, kVenus);
    read_in_house(s, kMarsInHouse, kMars);
    read_in_house(s, kJupiterInHouse, kJupiter);
}

// The row for house V has no test and adds to a running score: a troubles score of 4 becomes 13,
// and a second call in the same run makes it 22. Call this once for each chart, before anything
// that weighs that score.
void natal_saturn_in_house_texts(Session& s) { read_in_house(s, kSaturnInHouse, kSaturn); }
