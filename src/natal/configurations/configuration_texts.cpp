/*
 * Turns chart values and the triangle stored in the Session into report sentences, with one rule
 * table per reading. Each config_text function hands its table to run_reading; the rows test the
 * chart through ConfigReading and append their sentences to the report documents, and a row with
 * an inside entry depends on the row it names. Repetition is controlled in different places: some
 * tables refuse entry while their flag is set, some test the flag in a row, and others leave the
 * test to the caller. Two readings also change the cosmic status of bodies in the triangle, so
 * running them twice would alter the chart state and not just repeat text.
 */
#include "natal/configurations/configuration_texts.h"

#include <cmath>

#include "chart/arcs.h"
#include "report/report_channels.h"
#include "natal/configurations/configuration_vocabulary.h"
#include "report/rule_runner.h"

namespace {

using R = ConfigReading;

// --- A grand trine -------------------------------------------------------------------

// clang-format off
const rules::Table<R> kCalmLife{"config_text_calm_life", {{
    .on_entry = raise_flag<&NatalState::config_text_done_calm_life>,
    .rows = {
    {.id = "1 once",
     .when = [](const R& c) {
         // The outer row only checks for three equal harmonics and a clear flag, then raises the
         // flag. The nested row holds the real condition for the sentence, so if Jupiter or
         // Mercury fails there, the flag is spent all the same and the sentence gets no second
         // chance.
         return c.H1() == c.H2() && c.H2() == c.H3() && !is_set(c.n().config_text_done_good_conditions);
     },
     .then = raise_flag<&NatalState::config_text_done_good_conditions>},
    {.id = "1", .inside = "1 once", .when = [](const R& c) { return c.karm(kJupiter) > 5 && c.state(kMercury) == "DOB"; },
     .to = report_append_doc_1,
     .text = "Хорошие внешние условия для реализации своих способностей складываются у Вас либо благодаря самим обстоятельствам, либо благодаря Вашим способностям."},
    {.id = "2",
     .when = [](const R& c) {
         // Saturn as anareta blocks this row even when all five bodies pass all_dob. Row 2a is
         // nested here because its sentence opens with a pronoun that takes its noun from this
         // row's sentence and would make no sense alone.
         return c.anareta() != kSaturn && c.all_dob({kMoon, kSun, kSaturn, kMars, kMercury});
     },
     .to = report_append_doc_1,
     .text = "Конфигурация планет в Вашем гороскопе делает Вашу жизнь спокойнее и уравновешеннее, а Вас самих - мягче и уступчивее."},
    {.id = "2a", .inside = "2", .when = [](const R& c) { return c.vedic(kSaturn) == "BL" && c.sup(kJupiter) > 5; },
     .to = report_append_doc_1,
     .text = "Она помогает Вам наслаждаться жизнью, принимать ее такой, какая она есть, не задумываясь о противоречиях."},
    {.id = "3",
     .when = [](const R& c) { return c.state(kMars) == "POR" && c.aff(kSun) > 9 && c.state(kJupiter) == "POR"; },
     .to = report_append_doc_5,
     .text = "В худшем случае - самодостаточность, бессмысленное прожигание жизни, похороненные таланты."},
}}}};
// clang-format on

// --- A T-square ----------------------------------------------------------------------

bool moon_mercury_uranus(const R& c) { return c.triangle_is(kMoon, kMercury, kUranus); }

// clang-format off
const rules::Table<R> kFateBlows{"config_text_fate_blows", {{
    .on_entry = [](R& c) {
        // Only one of the two bodies changes, and the third is left alone. With karm 3 and 3 the
        // tie goes to the first branch, and the second body's status drops by 4, say from 10 to 6.
        // With karm 1 and 3 the first body's status rises by 4, from 10 to 14. The table has no
        // enter condition, so the caller must test the flag first; otherwise each further call
        // would shift the status again.
        set_flag(c.n().config_text_done_fate_blows);
        // The cosmic status moves between the first two bodies.
        if (c.karm(c.first()) >= c.karm(c.second()))
            c.s.cosmic_status[c.second()] -= 4;
        else
            c.s.cosmic_status[c.first()] += 4;
    },
    .rows = {
    {.id = "1", .when = [](const R& c) { return c.aph(kMars) > 65; },
     .to = report_append_doc_8,
     .text = "Взрывчатость, ситуации возникают непредсказуемо, без всякого предупреждения."},
    {.id = "2",
     .when = [](const R& c) {
         // The Moon, Mercury and Uranus triangle has this row to itself: rows 3 and 4 exclude it
         // explicitly, so their sentences cannot appear beside this one. The rows from 5 on do not
         // look at that triangle and can still add theirs.
         return moon_mercury_uranus(c) && c.karm(kMercury) < -1 && c.aff(kMars) > 7 && c.karm(kMoon) < -1 &&
                c.aff(kNeptune) > 10 && c.karm(kUranus) < -3;
     },
     .to = report_append_doc_8, .text = "Возможны истеричность, перепады настроения."},
    {.id = "3",
     .when = [](const R& c) {
         // The position in the triangle matters, because the bodies are stored in ascending
         // number. The two nodes may stand first and second or second and third, or Saturn may
         // stand first with either node second. The forms differ in strictness: a Saturn aph of 82
         // is enough for the first and last, while the middle two need more than 85 and also a
         // North Node aph above 20.
         return !moon_mercury_uranus(c) &&
                ((c.first() == kNorthNode && c.second() == kSouthNode && c.aph(kSaturn) > 80) ||
                 (c.second() == kNorthNode && c.third() == kSouthNode && c.aph(kSaturn) > 85 && c.aph(kNorthNode) > 20) ||
                 (c.first() == kSaturn && c.second() == kNorthNode && c.aph(kSaturn) > 85 && c.aph(kNorthNode) > 20) ||
                 (c.first() == kSaturn && c.second() == kSouthNode && c.aph(kSaturn) > 80));
     },
     .to = report_append_doc_1,
     .text = "Судьба делается фатальной и pоковой, изменить ее последствия очень тpудно."},
    {.id = "4",
     .when = [](const R& c) {
         // Venus is judged by different limits in each position. With karm -2 and aff 10 it passes
         // as first body but not as second, where karm must be below -2. With karm -3 and aff 8 it
         // passes as second body but not as first, where aff must exceed 9.
         return !moon_mercury_uranus(c) &&
                ((c.first() == kVenus && c.karm(kVenus) < -1 && c.aff(kVenus) > 9) ||
                 (c.second() == kVenus && c.karm(kVenus) < -2 && c.aff(kVenus) > 7));
     },
     .to = report_append_doc_5, .text = "Удаpы судьбы будут пpиходиться по чувствам, по твоpчеству"},
    {.id = "5",
     .when = [](const R& c) {
         // The search admits three arrangements of this triangle, and the test on H1 keeps two of
         // them: 4-2-4 and 4-4-2 pass, 2-4-4 does not. Mars, as second body, is then always at one
         // end of a square with the first.
         return c.karm(kPluto) < -2 && c.H1() == 4 && c.second() == kMars && c.aff(kMars) > 5 && c.state(kPluto) == "POR";
     },
     .to = report_append_doc_1, .text = "Удаpы судьбы будут пpиходиться по воле, активности."},
    {.id = "6",
     .when = [](const R& c) {
         // Equal totals do not pass; the afflicting one must be strictly greater. Nothing here
         // depends on which bodies form the triangle, so the sentence is decided by the chart as a
         // whole.
         return c.n().afflicting_total > c.n().supporting_total && c.state(kUranus) == "POR" && c.aff(kMars) > 9 &&
                c.state(kPluto) == "POR" && c.state(kMoon) == "POR" && c.aff(kSaturn) > 13;
     },
     .to = report_append_doc_1,
     .text = "В характере планетные конфигурации проявляются как неустойчивость: удары судьбы сменяются периодами затишья."},
    {.id = "7",
     .when = [](const R& c) {
         // A favourable sentence in a reading that is otherwise about blows. It excludes no other
         // row, so it can stand in the report together with them.
         return c.all_dob({kMercury, kMoon}) && c.karm(kJupiter) > 5 && c.state(kSaturn) == "DOB" &&
                c.sup(kJupiter) > 9 && c.sup(kSun) > 9;
     },
     .to = report_append_doc_1,
     .text = "Конфигурация планет в Вашем Гороскопе являются толчком к успеху, многие знаменитые люди имеют ее."},
    {.id = "8",
     .when = [](const R& c) {
         // Besides the aff and all_por tests, the anareta must be one of Neptune, Saturn and
         // Pluto; any other body there closes the row.
         return c.aff(kPluto) > 9 && c.aff(kSaturn) > 9 && c.all_por({kMars, kMercury}) &&
                (c.anareta() == kNeptune || c.anareta() == kSaturn || c.anareta() == kPluto);
     },
     .to = report_append_doc_8,
     .text = "В худшем случае - неожиданные удары судьбы, потрясения, конфликты, изматывающее напряжение и срывы."},
}}}};
// clang-format on

// --- A square and two semi-squares -----------------------------------------------------

// clang-format off
const rules::Table<R> kRepeatingLessons{"config_text_repeating_lessons", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // The Moon must be the first body, and either node may be second or third. Bodies are
         // stored in ascending number, so a triangle where some lower-numbered body takes the
         // first place fails even if it contains the Moon and a node.
         const auto node = [](int x) { return x == kNorthNode || x == kSouthNode; };
         return c.karm(kMercury) > 0 && c.state(kSaturn) == "POR" && c.aff(kPluto) > 13 && c.first() == kMoon &&
                (node(c.second()) || node(c.third()));
     },
     .to = report_append_doc_12,
     .text = "Если из жизненных уpоков Вы не извлекаете ничего - ситуации повторяются: возвращаются почти необратимые удары судьбы, преследования, месть."},
    {.id = "2", .to = report_append_doc_8,
     .text = "Вы чувствуете, что в состоянии справиться с любой проблемой. Знания, опыт и умение служат Вам надежным оружием, и потому Вы спокойны и уверены в себе."},
    {.id = "3", .when = [](const R& c) { return c.anareta() == kSaturn && c.ess(kSaturn) < -5; },
     .to = report_append_doc_8,
     .text = "В худшем случае, если уходите от борьбы, не хотите ничего менять, в жизни возникает много неприятностей и острых ситуаций."},
    {.id = "leaving", .then = raise_flag<&NatalState::config_text_done_repeating_lessons>},
}}}};
// clang-format on

// --- Nearly empty stretches of the zodiac ------------------------------------------------

// clang-format off
const rules::Table<R> kInvulnerable{"config_text_invulnerable", {{
    .on_entry = raise_flag<&NatalState::config_text_done_invulnerable>,
    .rows = {
    {.id = "1",
     .when = [](const R& c) {
         // The flag goes up on entry, before this condition is tried. A chart that fails here has
         // therefore used up its one attempt, and the search does not call the reading again for
         // later triangles.
         return c.aph(kPluto) > c.aph(kMoon) && c.aph(kSaturn) > c.aph(kMoon) && c.sup(kSaturn) > 8 && c.aph(kSun) > 80 &&
                c.aph(kMars) > c.aph(kVenus);
     },
     .to = report_append_doc_1,
     .text = "Самые неуязвимые люди, идет по жизни, как трактор, добивается поставленной цели."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kAggression{"config_text_aggression", {{
    .enter = flag_clear<&NatalState::config_text_done_aggression>,
    .on_entry = raise_flag<&NatalState::config_text_done_aggression>,
    .rows = {
    {.id = "1", .when = [](const R& c) { return c.aff(kMars) > 8; },
     .to = report_append_doc_8,
     .text = "Агрессивность - это попытка уравновесить чувство вечной угнетенности и неполноценности, которое идет из детства."},
    {.id = "2", .to = report_append_doc_8,
     .text = "Всю жизнь Вы будете ощущать нехватку чего-то, Вам необходимо найти партнера, который уравновесит Вашу односторонность, или занятие, которое восполнит недостающее."},
    {.id = "3", .when = [](const R& c) { return c.aph(kUranus) > 60 && std::fabs(c.karm(kNeptune)) > 3; },
     .to = report_append_doc_10, .text = "Вы можете стать прекрасным психологом, оккультистом."},
}}}};
// clang-format on

// Written once: the search finds the same empty stretch on every triangle.
// clang-format off
const rules::Table<R> kPersistentWork{"config_text_persistent_work", {{
    .enter = flag_clear<&NatalState::config_text_done_persistent_work>,
    .on_entry = raise_flag<&NatalState::config_text_done_persistent_work>,
    .rows = {
    {.id = "1", .when = [](const R& c) { return c.aph(kPluto) > 70 && c.aph(kSaturn) > 75; },
     .to = report_append_doc_1,
     .text = "Вы можете долго и упорно работать в одном направлении, очень склонны к изобретательству и исследованиям и уверены, что единственно верен только Ваш собственный подход."},
}}}};
// clang-format on

// --- Two semi-sextiles and a sextile ----------------------------------------------------

// clang-format off
const rules::Table<R> kArtistic{"config_text_artistic", {{
    .enter = flag_clear<&NatalState::config_text_done_artistic>,
    .on_entry = raise_flag<&NatalState::config_text_done_artistic>,
    .rows = {
    {.id = "1",
     .when = [](const R& c) {
         // The last comparison sets two different measures against each other: Neptune's sup must
         // exceed Saturn's aff, so sup 7 passes against aff 6 but not against aff 7.
         return c.vedic(kVenus) == "BL" && c.aph(kNeptune) > 55 && c.all_dob({kMercury, kVenus}) &&
                c.sup(kNeptune) > c.aff(kSaturn);
     },
     .to = report_append_doc_3,
     .text = "Вы обладаете необычным артистическим талантом, деловой способностью и светской утончённостью в общении."},
    {.id = "2", .when = [](const R& c) { return c.aph(kNeptune) > 55 && c.aph(kUranus) > 60; },
     .to = report_append_doc_9,
     .text = "Если Вы упускаете в жизни уникальные возможности, то в немалой мере лишаетесь космической защиты: в прошлых воплощениях Вы уже достигли космического уровня, и останавливаться на достигнутом Вам нельзя."},
    {.id = "2a", .inside = "2",
     .when = [](const R& c) {
         // Nested in row 2 because the sentence begins with "for example" and illustrates the one
         // before it. Mercury's aph must be below 55 here, while the outer row has already
         // required more than 55 from Neptune and more than 60 from Uranus.
         return c.n().phenomenal_aspects_minus[kMercury] > 5 && c.n().cross_mutable_weight > c.n().cross_cardinal_weight &&
                c.aph(kMercury) < 55;
     },
     .to = report_append_doc_9, .text = "Hапpимеp, не идете дальше чтения научно-технической литеpатуpы."},
}}}};
// clang-format on

// --- Sextile, sextile and trine ------------------------------------------------------------

// clang-format off
const rules::Table<R> kLightSupport{"config_text_light_support", {{
    .enter = [](const R& c) {
        // When the Neptune conditions fail, nothing happens at all: the statuses stay as they are
        // and the flag stays clear, because it is raised only by the last row. The search may then
        // call the reading again for the next triangle of this shape, which meets the same gate.
        return !is_set(c.n().config_text_done_light_support) && c.aph(kNeptune) > 55 && c.state(kNeptune) == "DOB" &&
               c.karm(kNeptune) > 4;
    },
    .on_entry = [](R& c) {
        // The second and third bodies gain 1 each and the first gains nothing: statuses of 3 and
        // -2 become 4 and -1. This happens on every entry, even if no sentence follows, so the
        // flag test in enter is what limits it to one triangle.
        c.s.cosmic_status[c.third()] += 1;
        c.s.cosmic_status[c.second()] += 1;
    },
    .rows = {
    {.id = "1", .when = [](const R& c) { return c.in_triangle(kNeptune); },
     .to = report_append_doc_9,
     .text = "Светлая поддеpжка индивидуальной выделенности, поддеpжка возвышению в сфеpе новой моpали и pелигии."},
    {.id = "2",
     .when = [](const R& c) {
         // The last two forms both have Jupiter second but ask for different support. With Venus
         // and Saturn both passing all_dob, a Venus sup of 7 and a Jupiter sup of 9, the third
         // form fails on its limit of 7 and the fourth still lets the sentence through.
         return (c.first() == kJupiter && c.aph(kJupiter) > 80) ||
                (c.second() == kVenus && c.state(kVenus) == "DOB" && c.sup(kJupiter) > 8) ||
                (c.second() == kJupiter && c.sup(kVenus) > 7 && c.state(kSaturn) == "DOB") ||
                (c.second() == kJupiter && c.all_dob({kVenus, kSaturn}) && c.sup(kJupiter) > 8);
     },
     .to = report_append_doc_1,
     .text = "У Вас есть амоpтизатоp жизненных затpуднений - носитель легкости, pадости, оптимизации жизненных пpоцессов."},
    {.id = "3",
     .when = [](const R& c) {
         // Venus must have negative karm in each form, and that shapes the comparisons with
         // Saturn. In second place the signed values are compared, so Saturn must be lower still:
         // -2 passes against -3 but not against 1. In third place the absolute value is used, so
         // -4 counts as 4 and passes against 3, and any Saturn value of zero or less passes as
         // well.
         return c.karm(kVenus) < 0 &&
                ((c.first() == kVenus && c.state(kVenus) == "POR" && c.aff(kMoon) > 8 && c.all_por({kJupiter, kMars})) ||
                 (c.second() == kVenus && c.karm(kVenus) > c.karm(kSaturn) && c.aff(kVenus) > 9 && c.aff(kMoon) > 7 &&
                  c.all_por({kJupiter, kMars})) ||
                 (c.third() == kVenus && c.aff(kVenus) > 9 && c.aff(kMoon) > 8 && c.state(kJupiter) == "POR" &&
                  std::fabs(c.karm(kVenus)) > c.karm(kSaturn)));
     },
     .to = report_append_doc_5, .text = "Лень, испоpченность, избалованность, поиски легких наслаждений."},
    {.id = "4",
     .when = [](const R& c) {
         // Both Venus and Mars must be in the triangle, in the first two places in that order. The
         // third body is free.
         return c.first() == kVenus && c.second() == kMars && c.all_por({kMoon, kMars}) && c.aph(kMars) > c.aph(kSaturn);
     },
     .to = report_append_doc_5, .text = "Потворство своим слабостям, инстинктивным проявлениям."},
    {.id = "end", .then = raise_flag<&NatalState::config_text_done_light_support>},
}}}};
// clang-format on

// --- The first qualifying triangle ----------------------------------------------------------

// clang-format off
const rules::Table<R> kScattered{"config_text_scattered", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // The flag is tested in this row and raised by the next one, which has no condition. The
         // first call therefore uses up the reading whether or not the sentence was written, which
         // is why only the first qualifying triangle matters.
         return !is_set(c.n().config_text_done_scattered) && c.state(kSaturn) == "POR" && c.sup(kJupiter) < 3 &&
                c.n().cross_mutable_weight > c.n().cross_cardinal_weight;
     },
     .to = report_append_doc_1,
     .text = "В жизни всего понемногу. У Вас не будет заметного успеха в какой-то одной области, потому что Ваши интересы разбросаны."},
    {.id = "after", .then = raise_flag<&NatalState::config_text_done_scattered>},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kTotalChanges{"config_text_total_changes", {{
    .enter = flag_clear<&NatalState::config_text_done_total_changes>,
    .rows = {
    {.id = "1",
     .when = [](const R& c) {
         // The mutable weight is compared here with the fixed one, while the scattered reading
         // compares it with the cardinal one. With mutable 4, cardinal 3 and fixed 6, the weight
         // test passes there and fails here. The flag is raised by the row after this one in
         // either case.
         return c.aph(kPluto) > 45 && c.n().cross_mutable_weight > c.n().cross_fixed_weight;
     },
     .to = report_append_doc_1,
     .text = "Вы всем интересуетесь.Несколько раз в жизни у Вас происходят полные перемены, которые сплавляют Ваши интересы в новое мировоззрение, например, Вы меняете профессию."},
    {.id = "after", .then = raise_flag<&NatalState::config_text_done_total_changes>},
}}}};
// clang-format on

// --- Patterns that the search cannot find ------------------------------------------------------

// clang-format off
const rules::Table<R> kDiscreteness{"config_text_discreteness", {{
    .enter = flag_clear<&NatalState::config_text_done_discreteness>,
    .on_entry = raise_flag<&NatalState::config_text_done_discreteness>,
    .rows = {
    {.id = "1", .when = [](const R& c) { return c.aff(kSaturn) > 9; },
     .to = report_append_doc_1,
     .text = "Дискретность и в характере, и в событиях. Проявляется это как неосознанное ограничение со стороны окружения, которое действует через других людей."},
    {.id = "2", .when = [](const R& c) { return std::fabs(c.karm(kNeptune)) > c.karm(kSaturn) && c.aph(kMars) < 35; },
     .to = report_append_doc_1, .text = "Вы можете лишиться самостоятельности, попасть под опеку."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kNoChoice{"config_text_no_choice", {{
    .enter = flag_clear<&NatalState::config_text_done_no_choice>,
    .rows = {
    {.id = "1", .to = report_append_doc_12,
     .text = "Иногда жизнь ставит Вас в ситуации, когда Вы лишены выбора, хотя сами этого не замечаете: это долгие скрытые кармические испытания, которые повторяются, пока не будут пройдены, а затем приходит прочная поддержка."},
    {.id = "2", .when = [](const R& c) { return c.aff(kSaturn) > 9; },
     .to = report_append_doc_4,
     .text = "При неуплате долгов чаще всего грозит тюрьма или какое-то иное ограничение, пробуждаются скрытые комплексы.",
     .then = raise_flag<&NatalState::config_text_done_no_choice>},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kNoCrashes{"config_text_no_crashes", {{
    .enter = flag_clear<&NatalState::config_text_done_no_crashes>,
    .on_entry = raise_flag<&NatalState::config_text_done_no_crashes>,
    .rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Any one of Saturn, Pluto or Mars as anareta is enough to close the row, whatever the
         // other values are.
         return c.anareta() != kSaturn && c.anareta() != kPluto && c.anareta() != kMars && c.vedic(kSaturn) == "BL" &&
                c.vedic(kMars) == "BL" && c.state(kPluto) == "DOB" && c.aff(kSaturn) < 6;
     },
     .to = report_append_doc_1,
     .text = "Вы избавлены от тяжелых крушений в жизни. У Вас могут быть неудачи, но всегда найдется много точек опоры."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kExtremes{"config_text_extremes", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // The flag is raised together with the sentence and not on entry, so a call that fails
         // this condition leaves the flag clear and the reading can be tried again.
         return !is_set(c.n().config_text_done_extremes) && c.n().cross_mutable_weight > c.n().cross_fixed_weight &&
                c.aph(kSaturn) < 50 && c.aph(kMercury) > 90;
     },
     .to = report_append_doc_1,
     .text = "Бросается из крайности в крайность, и так всю жизнь. Никак не может выбрать в жизни что-то одно.",
     .then = raise_flag<&NatalState::config_text_done_extremes>},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kSuddenTurns{"config_text_sudden_turns", {{
    .on_entry = raise_flag<&NatalState::config_text_done_sudden_turns>,
    .rows = {
    {.id = "1",
     .when = [](const R& c) {
         return c.aph(kUranus) > 45 && c.aff(kPluto) > 9 && c.aff(kUranus) > 6 && c.aph(kPluto) > 65;
     },
     .to = report_append_doc_1,
     .text = "Происходят внезапные драматические, бесповоротные перемены в жизни, которые приходят извне и требуют от Вас ума и решительных действий."},
    {.id = "2",
     .when = [](const R& c) {
         return c.first() == kVenus && c.second() == kUranus && (c.third() == kNeptune || c.third() == kPluto);
     },
     .to = report_append_doc_1,
     .text = "Возврат к уже пройденным ситуациям происходит через людей противоположного пола, пока Вы не поймете их смысла."},
}}}};
// clang-format on

}  // namespace

bool ConfigReading::in_house(int x, int n) const {
    // The range check on n protects the cusp lookup below, which reads element n + 1: for house 12
    // that is element 13, so the cusp array must hold one entry beyond the twelve houses.
    if (!is_point(x) || n < 1 || n > 12) return false;
    return inside_forward_arc(s.natal_cusps[n], s.natal_cusps[n + 1], s.natal_positions[x]);
}

void config_text_calm_life(Session& s) {
    run_reading(kCalmLife, s);
    // Bound to the Session, so it sees the harmonics that set_triangle stored for the current
    // triangle.
    const R c{{s}};
    const bool two_semi_sextiles_and_a_sextile =
        c.harmonics_are(12, 12, 6) || c.harmonics_are(12, 6, 12) || c.harmonics_are(6, 12, 12);
    // The flag is tested here because the sudden-turns table raises it on entry but has no enter
    // condition of its own to refuse a second run.
    if (!is_set(s.natal.config_text_done_sudden_turns) && two_semi_sextiles_and_a_sextile) config_text_sudden_turns(s);
}
void config_text_fate_blows(Session& s) { run_reading(kFateBlows, s); }
// Row 2 of this table has no condition, so a run always writes at least that sentence. The flag is
// raised by the last row and not tested inside, which leaves the once-only rule to the caller; the
// search's wasted-chances rule reads the same flag.
void config_text_repeating_lessons(Session& s) { run_reading(kRepeatingLessons, s); }
void config_text_invulnerable(Session& s) { run_reading(kInvulnerable, s); }
// The table tests its flag in enter and raises it in on_entry, an order that matters: raised
// first, it would shut the reading out before its first run. Row 2 is unconditional, so the first
// run always leaves a sentence.
void config_text_aggression(Session& s) { run_reading(kAggression, s); }
// Entry alone raises the flag, so a chart whose Pluto or Saturn falls short is not tried again on
// later triangles.
void config_text_persistent_work(Session& s) { run_reading(kPersistentWork, s); }
// The one reading among the search's numbered rules whose row does not look at the flag; the enter
// condition alone keeps it from repeating.
void config_text_artistic(Session& s) { run_reading(kArtistic, s); }
void config_text_light_support(Session& s) { run_reading(kLightSupport, s); }
void config_text_scattered(Session& s) { run_reading(kScattered, s); }
void config_text_total_changes(Session& s) { run_reading(kTotalChanges, s); }
void config_text_discreteness(Session& s) { run_reading(kDiscreteness, s); }
void config_text_no_choice(Session& s) { run_reading(kNoChoice, s); }
void config_text_no_crashes(Session& s) { run_reading(kNoCrashes, s); }
void config_text_extremes(Session& s) { run_reading(kExtremes, s); }
void config_text_sudden_turns(Session& s) { run_reading(kSuddenTurns, s); }
