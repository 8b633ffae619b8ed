/*
 * Adds fixed increments to the karmic status for each cosmogram finding and, for some findings,
 * runs a block of conditional sentences. A natal member hands its increment table to natal(),
 * which changes s.karmic_status in place; members with texts then call sentences(), which builds a
 * Reading and runs the one shared rule table with the member's number. Increments come before
 * sentences, so conditions on karmic values meet the moved status. The shared steps take their
 * arrays as arguments and keep no state, so they work on another chart's status and positions too.
 * The stellium member differs: it moves the cosmic status.
 */
#include "natal/karmic/karmic_adjusters.h"

#include <array>
#include <limits>

#include "chart/signs.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "reading/reading_context.h"
#include "report/rule_runner.h"

namespace {

// Stands for the open end of a node band. Every finite longitude passes the comparison with it, so
// the outer bands can use the same two-sided test as the middle one.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The members that write sentences, as the sentence table selects them.
enum Member : int {
    // The numbers run from 1 to 10 and link a call of sentences() to the block with the same
    // .value in the table. Both sides use the names, so a new member needs a name here and a block
    // there.
    kWaterMember = 1,
    kEarthMember,
    kFixedCrossMember,
    kMutableCrossMember,
    kZoneOneMember,
    kZoneTwoMember,
    kSouthNorthYangMember,
    kSouthNorthYinMember,
    kOwnPathMember,
    kStelliumMember,
};

using C = Reading;

// clang-format off
const rules::Table<C> kNatalKarmicSentences{"natal_karmic_status_adjusters", selected, {
    {.value = kWaterMember, .rows = {
        {.id = "W", .to = report_append_doc_4, .text = "Самая сильная в Вашей Космограмме стихия - Вода. Типичный человек воды постоянно перестраивает свою психику."},
    }},
    {.value = kEarthMember, .rows = {
        {.id = "E", .to = report_append_doc_1, .text = "Самая активная в Вашей Космограмме стихия - Земля."},
    }},
    {.value = kFixedCrossMember, .rows = {
        {.id = "F1", .when = [](const C& c) { return c.harmonic_yang() > c.harmonic_yin() && c.aph(kMars) > c.aph(kMoon) && c.karm(kMars) > c.karm(kSaturn); },
         .to = report_append_doc_1, .text = "Ваш подход к жизни большей частью целенаправленный, решительный. Вас изнутри побуждает браться за одно дело и доводить его до конца."},
        {.id = "F1a", .inside = "F1", .when = [](const C& c) { return c.aph(kSaturn) > 80 && c.state(kSun) == "DOB" && c.aph(kPluto) > 70; },
         .to = report_append_doc_1, .text = "Характерны преданность, упрямство и один единственный интерес. Внешний мир для Вас почти не существует, Вы действуете только в том направлении, которое заложено внутри."},
        {.id = "F2", .when = [](const C& c) { return c.earth() > c.fire() && c.earth() > c.air() && c.aph(kPluto) > 70; },
         .to = report_append_doc_1, .text = "Жизненная стратегия связана с накоплением: долгая подготовка и собирание сил до критической массы, а затем перелом, когда события прорываются сами собой."},
        {.id = "F3", .when = [](const C& c) { return sign_number(c.lon(kSun)) == 2 && c.aph(kJupiter) > 80; },
         .to = report_append_doc_1, .text = "Вы сначала привлекаете внимание на себя, а затем события идут по Вашему плану мгновенно."},
    }},
    {.value = kMutableCrossMember, .rows = {
        {.id = "M1", .when = [](const C& c) { return c.karm(kMercury) > c.karm(kSaturn) && c.aph(kMars) > c.aph(kSaturn) && c.aph(kUranus) > c.aph(kSaturn); },
         .to = report_append_doc_1, .text = "Способ действия большей частью принимает форму прыжка и скачка: на время Вас захватывает одно занятие, затем другое."},
        {.id = "M2", .when = [](const C& c) {
             // The three sums are compared strictly, so a tie fails. With Neptune 40, Moon 50 and
             // Venus 60 against Sun 50, Mars 30 and Jupiter 60 it is 150 > 140, and Mars at 30
             // also meets the limit below 35.
             return c.aph(kNeptune) + c.aph(kMoon) + c.aph(kVenus) > c.aph(kSun) + c.aph(kMars) + c.aph(kJupiter) &&
                    c.yin_count() > c.yang_count() && c.water() + c.earth() > c.fire() + c.air() && c.aph(kMars) < 35;
         },
         .to = report_append_doc_1, .text = "Жизненная стратегия - сидитe и ждетe, когда подвернется нужная ситуация, и тогда в нее включаетеcь."},
    }},
    {.value = kZoneOneMember, .rows = {
        {.id = "Z1", .when = [](const C& c) { return c.earth() > c.fire() && c.aph(kSaturn) > 85 && c.cross_fixed() > c.cross_mutable() && c.earth() > c.air(); },
         .to = report_append_doc_4, .text = "Вы человек пpошлого: Вам нужны надежный тыл и обустроенный дом, Вас трудно сдвинуть с места, и Вы избегаете авантюр. Ваша задача - подобно фундаменту, сохранять равновесие и гармонизировать окружающее."},
        {.id = "Z2", .when = [](const C& c) { return c.aph(kUranus) > 55 && c.aph(kSun) > 90 && c.aph(kPluto) > 75; },
         .to = report_append_doc_1, .text = "Вы человек - творец, вносите в мир какие-то изменения."},
        {.id = "Z3", .when = [](const C& c) { return c.aph(kSun) > 90 && c.aph(kVenus) > 90; },
         .to = report_append_doc_5, .text = "Ваша первичная задача, исxодное предназначение - творчество, развитие, поиск новых путей."},
        {.id = "Z3a", .inside = "Z3", .when = [](const C& c) { return c.harmonic_yang() > c.harmonic_yin() && c.aph(kUranus) > 55; },
         .to = report_append_doc_11, .text = "Первопроходец в той или иной сфере, инициатор нововведений."},
        {.id = "Z4", .when = [](const C& c) { return c.state(kMoon) == "POR" && c.state(kMars) == "POR" && c.state(kNeptune) == "POR" && c.state(kPluto) == "POR" && c.aff(kMars) > 9; },
         .to = report_append_doc_8, .text = "Подверженность стихийным проявлениям, хаотическая активность приводит не к созиданию, а к разрушению."},
    }},
    {.value = kZoneTwoMember, .rows = {
        {.id = "H", .when = [](const C& c) { return c.earth() > c.fire() && c.cross_fixed() > c.cross_mutable() && c.earth() > c.air(); },
         .to = report_append_doc_12, .text = "Вы будете удерживать своими действиями гомеостаз, т.е. равновесие. Кармическая задача - сохранить то, что дано: порядок, стабильность, очищение."},
    }},
    {.value = kSouthNorthYangMember, .rows = {
        {.id = "N", .when = [](const C& c) {
             // All six parts must hold and the limits themselves are excluded: a karm of exactly 7
             // for Jupiter is not enough.
             return c.state(kSun) == "DOB" && c.aph(kJupiter) > 65 && c.aph(kMars) > 70 && c.harmonic_yang() > c.harmonic_yin() &&
                    c.aph(kPluto) > 70 && c.karm(kJupiter) > 7;
         },
         .to = report_append_doc_10, .text = "Вы будете стремиться максимально проявить свой потенциал, возглавить какое-либо движение и сделать в мире что-то заметное."},
    }},
    {.value = kSouthNorthYinMember, .rows = {
        {.id = "Y1", .when = [](const C& c) {
             // Saturn's karm has to beat both Jupiter's and Mars's. With Saturn 5, Jupiter 4 and
             // Mars 5 the row fails on the tie with Mars.
             return c.karm(kSaturn) > c.karm(kJupiter) && c.karm(kLilith) > c.karm(kSelena) && c.aph(kSaturn) > 99 &&
                    c.earth() > c.fire() && c.karm(kSaturn) > c.karm(kMars);
         },
         .to = report_append_doc_4, .text = "Стремление поменьше отдавать, побольше накапливать. После смерти такого человека нередко обнаруживаются припрятанные сбережения."},
        {.id = "Y2", .when = [](const C& c) { return c.karm(kJupiter) > 3 && c.karm(kMercury) > 3 && c.aph(kSaturn) > c.aph(kUranus) && c.aph(kSaturn) > 86; },
         .to = report_append_doc_4, .text = "Вы ориентированы на авторитет, учение, взгляд в прошлое, возврат к истокам и укрепление традиций. Отдавать другим Вы сможете лишь после долгого периода ученичества."},
    }},
    {.value = kOwnPathMember, .rows = {
        {.id = "P", .when = [](const C& c) { return c.yang_count() > 2 && c.aph(kChiron) > 25; },
         .to = report_append_doc_1, .text = "Ваше назначение - выделиться из общей массы, найти свой путь, развиваться независимо от господствующих взглядов и самому отвечать за свои решения."},
    }},
    {.value = kStelliumMember, .rows = {
        {.id = "S1", .when = [](const C& c) {
             // S2 below carries no .inside, so its condition does not depend on this one, unlike
             // F1a, which is tied to F1.
             return c.alcocoden() != kMars && c.state(kSun) == "POR" && c.aff(kSaturn) > 13 && c.aff(kMars) > 8 &&
                    c.aph(kPluto) > c.aph(kMoon) && c.aph(kChiron) > 30;
         },
         .to = report_append_doc_1, .text = "Hатура противоречивая, резкая, непредсказуемая."},
        {.id = "S2", .when = [](const C& c) { return c.aph(kSaturn) > 75 && c.aph(kPluto) > 75; },
         .to = report_append_doc_1, .text = "Сконцентpиpованная жизнь, подчиненная какой-то идее."},
    }},
}};
// clang-format on

void sentences(Session& s, Member member) {
    // The reading carries the member number by which the table selects its block. It is built anew
    // on each call, after the caller's increments.
    Reading c{s, member};
    rules::run(kNatalKarmicSentences, s, c);
}

// The one path by which the natal members apply an increment table to karmic_status; the node
// rules write to the array directly.
void natal(Session& s, StatusIncrements steps) { apply_status_increments(s.karmic_status, steps); }

// Cosmic status moves of a stellium, by the sign of the stellium: the rulers of
// the sign gain, the rulers of the opposite sign lose.
// clang-format off
const SignMoves kStelliumRulerMoves[] = {
    {{1, 8}, {{{{kMars, kPluto}, 4}, {{kVenus, kChiron}, -4}}}},
    {{2, 7}, {{{{kVenus, kChiron}, 4}, {{kMars, kPluto}, -4}}}},
    {{3, 6}, {{{{kMercury, kProserpina}, 4}, {{kJupiter}, -4}, {{kNeptune}, -3}}}},
    {{4}, {{{{kMoon}, 4}, {{kSaturn}, -4}, {{kUranus}, -3}}}},
    {{5}, {{{{kSun}, 4}, {{kUranus}, -4}}}},
    {{9, 12}, {{{{kJupiter, kNeptune}, 4}, {{kMercury, kProserpina}, -4}}}},
    {{10}, {{{{kSaturn}, 4}, {{kUranus}, 2}, {{kMoon, kJupiter}, -4}}}},
    {{11}, {{{{kUranus}, 4}, {{kSaturn}, 3}, {{kSun}, -4}}}},
};
// clang-format on

}  // namespace

// --- Shared steps -------------------------------------------------------------------

void apply_status_increments(PointArray& status, StatusIncrements steps) {
    // Steps add up, so a body named in two groups moves twice: in kEvenQuadrants Proserpina gains
    // 0.5 + 0.5 = 1. An empty list changes nothing. Each body is used as an index without a range
    // check.
    for (const StatusIncrement& step : steps)
        for (int body : step.bodies) status[body] += step.amount;
}

// The class codes are stored as doubles but compared exactly, so they must be whole numbers to
// match a principle. Points from 13 up are left alone even if they have a class.
void move_principle_class(PointArray& status, const std::array<double, 21>& classes, int principle, double amount) {
    for (int b = 1; b <= 12; ++b)
        if (classes[b] == principle) status[b] += amount;
}

// A sign found in no row changes nothing. In the stellium table sign 3 finds the row {3, 6}:
// Mercury and Proserpina gain 4, Jupiter loses 4 and Neptune 3.
void apply_sign_moves(PointArray& status, std::span<const SignMoves> table, int sign) {
    for (const SignMoves& row : table)
        if (row.signs.contains(sign)) {
            // A row has room for four moves. Slots the table leaves unfilled are zero-initialised,
            // so their amount of 0 moves nothing.
            apply_status_increments(status, row.moves);
            // Stopping here keeps a sign listed in two rows from being moved twice; the order of
            // the rows decides.
            return;
        }
}

// Each node is tested by its own sign. Signs opposite each other belong to the same cross, as 1
// and 7 do, so nodes standing in opposite signs gain together.
void karmic_nodes_by_sign(PointArray& status, const PointArray& positions, const PointSet& signs) {
    for (int node : kLunarNodes)
        if (signs.contains(sign_number(positions[node]))) status[node] += 1;
}

// Both bounds are excluded: a node at 119.9 counts for the band below 120, a node at exactly 120
// for neither that band nor the one from 120 to 240.
void karmic_nodes_in_band(PointArray& status, const PointArray& positions, double above, double below) {
    for (int node : kLunarNodes)
        if (positions[node] > above && positions[node] < below) status[node] += 1;
}

// The element is the code 1 fire, 2 water, 3 air, 4 earth. A body at longitude 10 stands in sign
// 1, so it gains its point only when the element passed is 1.
void karmic_element_bonus(PointArray& status, const PointArray& positions, int body, int element) {
    if (element_of_sign(sign_number(positions[body])) == element) status[body] += 1;
}

// --- Natal members --------------------------------------------------------------------

void natal_karmic_yang_elements(Session& s) { natal(s, karmic::kYangElements); }
// Besides raising the yin bodies this lowers both the fire and the air bodies; there is no
// sentence block for it.
void natal_karmic_yin_elements(Session& s) { natal(s, karmic::kYinElements); }
// kFire is the exact reverse of kWater, so applying both to one array cancels out.
void natal_karmic_fire(Session& s) { natal(s, karmic::kFire); }

// The block for water has a single row without a condition.
void natal_karmic_water(Session& s) {
    natal(s, karmic::kWater);
    sentences(s, kWaterMember);
}

// kAir and kEarth are exact opposites in the same way as fire and water.
void natal_karmic_air(Session& s) { natal(s, karmic::kAir); }

void natal_karmic_earth(Session& s) {
    natal(s, karmic::kEarth);
    sentences(s, kEarthMember);
}

// Has no sentences, only the increments and the node rule.
void natal_karmic_cardinal_cross(Session& s) {
    natal(s, karmic::kCardinalCross);
    karmic_nodes_by_sign(s.karmic_status, s.natal_positions, kCardinalSigns);
}

void natal_karmic_fixed_cross(Session& s) {
    natal(s, karmic::kFixedCross);
    // Must follow the increments, because F1 compares the karm of Mars with that of Saturn. The
    // node rule can wait: no condition in this block names a lunar node.
    sentences(s, kFixedCrossMember);
    karmic_nodes_by_sign(s.karmic_status, s.natal_positions, kFixedSigns);
}

void natal_karmic_mutable_cross(Session& s) {
    natal(s, karmic::kMutableCross);
    // M1 compares the karm of Mercury and Saturn, so it has to see the 2 points the air bodies
    // have just gained.
    sentences(s, kMutableCrossMember);
    karmic_nodes_by_sign(s.karmic_status, s.natal_positions, kMutableSigns);
}

void natal_karmic_minus_fire_planets(Session& s) { natal(s, karmic::kMinusFirePlanets); }
// Touches the yin bodies alone; unlike kYinElements and kZoneTwo, this table has no separate step
// for Pluto.
void natal_karmic_minus_yin_planets(Session& s) { natal(s, karmic::kMinusYinPlanets); }
void natal_karmic_minus_air_planets(Session& s) { natal(s, karmic::kMinusAirPlanets); }

// No row of this block looks at karm, so here the sentences do not depend on the increments above
// them.
void natal_karmic_zone_one(Session& s) {
    natal(s, karmic::kZoneOne);
    sentences(s, kZoneOneMember);
}

void natal_karmic_nodes_below_120(Session& s) { karmic_nodes_in_band(s.karmic_status, s.natal_positions, -kInfinity, 120); }

// The node gain for this zone is a separate member, natal_karmic_nodes_120_240, which the caller
// has to call itself.
void natal_karmic_zone_two(Session& s) {
    natal(s, karmic::kZoneTwo);
    sentences(s, kZoneTwoMember);
}

void natal_karmic_nodes_120_240(Session& s) { karmic_nodes_in_band(s.karmic_status, s.natal_positions, 120, 240); }
void natal_karmic_nodes_above_240(Session& s) { karmic_nodes_in_band(s.karmic_status, s.natal_positions, 240, kInfinity); }

void natal_karmic_south_north_yang(Session& s) {
    // Row N wants Jupiter's karm above 7 and is judged after this step: a fire or air body at 6.8
    // then stands at 7.3.
    natal(s, karmic::kSouthNorthYang);
    sentences(s, kSouthNorthYangMember);
}

// Moves no status itself. Y1 and Y2 compare karmic values, so the caller's own moves for this
// finding must already be in the array.
void natal_south_north_yin_texts(Session& s) { sentences(s, kSouthNorthYinMember); }
void natal_own_path_text(Session& s) { sentences(s, kOwnPathMember); }
void natal_karmic_east_west(Session& s) { natal(s, karmic::kEastWest); }
void natal_karmic_odd_quadrants(Session& s) { natal(s, karmic::kOddQuadrants); }
void natal_karmic_even_quadrants(Session& s) { natal(s, karmic::kEvenQuadrants); }

// The body indexes both the positions and the status, so it must be valid in each.
void natal_karmic_element_bonus(Session& s, int body, int element) {
    karmic_element_bonus(s.karmic_status, s.natal_positions, body, element);
}

void natal_stellium_ruler_points(Session& s, int sign) {
    apply_sign_moves(s.cosmic_status, kStelliumRulerMoves, sign);
    // Set whether or not S1 or S2 holds: it records that this step has run, not that a sentence
    // was written.
    s.natal.stellium_text_done = 1;
    sentences(s, kStelliumMember);
}
