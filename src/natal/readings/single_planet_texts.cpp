// Readings of single planets after the triangle search: a weakly aspected Sun,
// Mercury or Pluto, the Sun and the Moon below the horizon, the lord of the birth.
#include <cmath>

#include "report/report_channels.h"
#include "natal/configurations/configuration_texts.h"
#include "natal/configurations/configuration_vocabulary.h"
#include "report/rule_runner.h"

namespace {

using R = ConfigReading;

// --- Weakly aspected bodies ---------------------------------------------------------

// clang-format off
const rules::Table<R> kDominantPerson{"config_text_dominant_person", {{.rows = {
    {.id = "1", .when = [](const R& c) { return c.aph(kSun) > 85 && c.karm(kJupiter) > 5; },
     .to = report_append_doc_1, .text = "Доминирующая личность. Сильное стремление к известности."},
    {.id = "2",
     .when = [](const R& c) {
         // Row 1 asks for a Sun above 85 and the same Jupiter limit, so any chart that passes here
         // also meets row 1. The rows are not nested; a Sun at 88 meets row 1 alone.
         return c.aph(kSun) > 90 && c.karm(kJupiter) > 5 && c.state(kVenus) == "DOB" && c.aph(kUranus) > 50 &&
                c.aph(kNeptune) > 50 && c.karm(kNeptune) > 1;
     },
     .to = report_append_doc_1, .text = "Ярко одаренный талант."},
    {.id = "3", .when = [](const R& c) { return c.all_por({kSun, kMars, kPluto}); },
     .to = report_append_doc_1,
     .text = "С детства cтремится к проявлению своей воли, подавляет окружающих, но этот индивидуализм вспыхивает и затем бесследно исчезает."},
    {.id = "4",
     .when = [](const R& c) {
         // Shares the Sun and Jupiter limits with row 2 but asks more of Neptune's karmic status,
         // above 5 instead of above 1, and sends its sentence to another document channel.
         return c.aph(kSun) > 90 && c.karm(kJupiter) > 5 && c.aph(kPluto) > 65 && c.karm(kNeptune) > 5;
     },
     .to = report_append_doc_10, .text = "Вы можете достичь известности и сильного влияния на массы."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kIntellect{"config_text_intellect", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Mercury and Uranus must both be strong. A Mercury at aph 100, sup 10 and state DOB
         // meets the Mercury side of this row and the whole of row 2, so Uranus decides whether
         // this sentence joins the other.
         return c.aph(kMercury) > 70 && c.aph(kUranus) > 50 && c.sup(kMercury) > 6 && c.sup(kUranus) > 7 &&
                c.state(kMercury) == "DOB";
     },
     .to = report_append_doc_3,
     .text = "Неординарный интеллект. Обладание всевозможными знаниями и сведениями, которые как-бы сами приходят к Вам."},
    {.id = "2",
     .when = [](const R& c) { return c.state(kMercury) == "DOB" && c.sup(kMercury) > 9 && c.aph(kMercury) > 99; },
     .to = report_append_doc_3,
     .text = "Прочитанное Вы усваиваете лучше, чем услышаное. Свои мысли Вы предпочитаете излагать письменно."},
    {.id = "3",
     .when = [](const R& c) {
         // Earth and water must each outweigh air on their own; their sum is not used. Earth 3,
         // water 2 and air 2 fails because water only ties. No planet is consulted.
         return c.n().element_earth_weight > c.n().element_air_weight &&
                c.n().element_water_weight > c.n().element_air_weight;
     },
     .to = report_append_doc_3,
     .text = "Привычные связи Вы предпочитаете новым знакомствам.Но в иные периоды жизни можете сменить весь круг общения."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kHigherMind{"config_text_higher_mind", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Selena has to lead Lilith in both aph and karm, and a tie in either fails. The Neptune
         // and Uranus limits are absolute, so a clear lead cannot replace them.
         return c.aph(kSelena) > c.aph(kLilith) && c.karm(kSelena) > c.karm(kLilith) && c.karm(kNeptune) > 5 &&
                c.aph(kUranus) > 50 && c.aph(kNeptune) > 50;
     },
     .to = report_append_doc_12, .text = "Подключение к высшим областям сознания."},
}}}};
// clang-format on

// --- The Sun and the Moon below the horizon ---------------------------------------------

// clang-format off
const rules::Table<R> kHeredity{"config_text_heredity", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Mixes ceilings and floors: Mars's aph must stay below 50 and Saturn's affliction below
         // 5, while the karmic statuses of Saturn and Pluto must be above zero. A status of
         // exactly 0 fails.
         return c.aph(kMars) < 50 && c.aff(kSaturn) < 5 && c.karm(kSaturn) > 0 && c.karm(kPluto) > 0;
     },
     .to = report_append_doc_1,
     .text = "У Вас достаточно сильны влияния наследственности при поиске себя, поэтому развитие идет без внутренней борьбы."},
}}}};
// clang-format on

// --- The lord of the birth -------------------------------------------------------------

// clang-format off
const rules::Table<R> kBrightEvents{"config_text_bright_events", {{.rows = {
    {.id = "1", .when = [](const R& c) { return c.aph(kSun) > 90 && std::fabs(c.cosm(kJupiter)) > 9; },
     .to = report_append_doc_1, .text = "Яркие в жизни события."},
    {.id = "2",
     .when = [](const R& c) {
         // Compares the chart's overall sums first, so equal support and affliction is not enough.
         // The tests on Jupiter, Mars and the Sun then apply on top of that balance.
         return c.n().supporting_total > c.n().afflicting_total && c.vedic(kJupiter) == "BL" &&
                c.all_dob({kMars, kSun}) && c.aph(kJupiter) > 55;
     },
     .to = report_append_doc_1,
     .text = "Жизнь будет насыщена добрыми событиями, наполнена интересами Вашего дела, Вы будете ощущать постоянный приток энергии."},
    {.id = "3",
     .when = [](const R& c) {
         // None of the values tested here appear in row 2, so the two rows do not exclude each
         // other: a chart can earn the favourable sentence and this one together.
         return c.anareta() == kSun && c.karm(kSaturn) < 0 && c.aff(kSaturn) > 19 && c.aff(kPluto) > 13;
     },
     .to = report_append_doc_1,
     .text = "Hежелательный эгоцентризм, насмешки окружающих, дурная репутация, проблемы со здоровьем и со своим местом в жизни."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kKaleidoscope{"config_text_kaleidoscope", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Only the left side of the Moon and Mercury comparisons drops its sign. Moon -4 against
         // Saturn 3 passes as 4 > 3, and a negative Saturn lets any Moon value pass. Mercury above
         // 85 and Saturn below 50 already put Mercury's aph ahead of Saturn's, so that comparison
         // matters only if those limits are moved.
         const NatalState& n = c.n();
         return c.aph(kSaturn) < 50 && c.aph(kMercury) > c.aph(kSaturn) && c.aph(kMercury) > 85 &&
                n.cross_mutable_weight > n.cross_fixed_weight && std::fabs(c.karm(kMoon)) > c.karm(kSaturn) &&
                n.element_air_weight > n.element_earth_weight && std::fabs(c.cosm(kMercury)) > c.cosm(kSaturn);
     },
     .to = report_append_doc_1,
     .text = "События Вашей жизни будут мелькать, как в калейдоскопе. Жизнь переменчива и полна множества мелких событий."},
    {.id = "2-4", .when = [](const R& c) { return c.n().cross_mutable_weight > c.n().cross_cardinal_weight; }},
    {.id = "2", .inside = "2-4",
     .when = [](const R& c) {
         // The parentheses give two separate routes. With the Moon in house 3, Jupiter must also
         // be strong and its support must exceed Saturn's affliction; with the Moon in house 9 no
         // test on Jupiter applies.
         return (c.aph(kJupiter) > 60 && c.sup(kJupiter) > c.aff(kSaturn) && c.in_house(kMoon, 3)) ||
                c.in_house(kMoon, 9);
     },
     .to = report_append_doc_9, .text = "Вы будете много ездить, путешествовать."},
    {.id = "3", .inside = "2-4",
     .when = [](const R& c) {
         // The ruler of cusp 4 is looked up twice and is the same body both times: it needs a
         // karmic status below -4 and an affliction above 18. The cosmic statuses are compared by
         // size on both sides, so Mercury -6 beats Saturn 5.
         return std::fabs(c.cosm(kMercury)) > std::fabs(c.cosm(kSaturn)) && c.karm(c.cusp_ruler(4)) < -4 &&
                std::fabs(c.karm(kMercury)) > c.karm(kSaturn) && c.aff(kMercury) > 13 && c.state(kMoon) == "POR" &&
                c.aff(c.cusp_ruler(4)) > 18 && c.all_por({kPluto, kSaturn});
     },
     .to = report_append_doc_9, .text = "Дурные скитания - 'блудный сын'."},
    {.id = "4", .inside = "2-4",
     .when = [](const R& c) {
         // Saturn's cosmic status keeps its sign here, unlike in row 3. Mercury 1 against Saturn
         // -7 passes this comparison, as 1 > -7, but fails the one in row 3, as 1 > 7 is false.
         return c.anareta() != kMercury && c.anareta() != kJupiter && std::fabs(c.cosm(kMercury)) > c.cosm(kSaturn) &&
                c.aph(kMercury) > c.aph(kSaturn) && c.state(kMercury) == "DOB";
     },
     .to = report_append_doc_10,
     .text = "Умелое использование изменчивых жизненных ситуаций может принести успех в делах, связанных с быстрыми разъездами."},
    {.id = "5", .when = [](const R& c) { return c.all_por({kMoon, kPluto, kMars, kSaturn}); },
     .to = report_append_doc_8, .text = "Ненужная зависимость, попадание в затруднительные ситуации."},
    {.id = "6",
     .when = [](const R& c) {
         // The list shares the Moon, Pluto and Saturn with row 5 and has Venus in place of Mars.
         // Jupiter's state and a Pluto below 50 are asked for as well, so neither row implies the
         // other.
         return c.state(kJupiter) == "POR" && c.aph(kPluto) < 50 && c.all_por({kVenus, kMoon, kPluto, kSaturn});
     },
     .to = report_append_doc_1, .text = "В жизни все меняется, вытекает сквозь пальцы."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kPopularity{"config_text_popularity", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Venus is tested by state, Mercury and Jupiter by number, and the Sun and Moon as a
         // pair. Mercury's own state is not asked for, in contrast to rows 2 and 3.
         return c.state(kVenus) == "DOB" && c.karm(kMercury) > 5 && c.karm(kJupiter) > 6 && c.sup(kMercury) > 9 &&
                c.all_dob({kSun, kMoon});
     },
     .to = report_append_doc_10, .text = "Если Вы писатель или артист - популярность Вам обеспечена."},
    {.id = "2",
     .when = [](const R& c) {
         // The karmic statuses of Mercury and Jupiter are measured against Saturn's instead of a
         // fixed limit. With Saturn at -1, a 0 for each is enough; with Saturn at 6, both must be
         // above 6.
         return c.aph(kMercury) > 90 && c.karm(kMercury) > c.karm(kSaturn) && c.state(kMercury) == "DOB" &&
                c.karm(kJupiter) > c.karm(kSaturn) && c.sup(kMercury) > 7 && c.state(kSaturn) == "DOB";
     },
     .to = report_append_doc_1,
     .text = "Вокруг Вас всегда будет масса людей, Вы никогда не будете в одиночестве."},
    {.id = "3",
     .when = [](const R& c) {
         // Fixed karmic limits replace the comparison of row 2. Mercury 8, Jupiter 7 and Saturn 6
         // meet the karmic tests of both rows, while Mercury 6 and Saturn 7 meet only the ones
         // here.
         return c.state(kMercury) == "DOB" && c.karm(kMercury) > 5 && c.karm(kSaturn) > 5 && c.sup(kMercury) > 7 &&
                c.state(kSaturn) == "DOB" && c.aph(kUranus) > 50;
     },
     .to = report_append_doc_10,
     .text = "Хороший гороскоп для ученого и для тех, кто пользуется услугами других людей."},
    {.id = "4",
     .when = [](const R& c) {
         // Cannot hold together with the rows above: Mercury in state POR rules out rows 2 and 3,
         // which need DOB, and its negative karmic status rules out row 1, which needs more than
         // 5. The Ascendant is passed to karm just like a planet.
         return c.aff(kPluto) > 7 && c.aff(kNeptune) > 13 && c.state(kMercury) == "POR" && c.karm(kMercury) < 0 &&
                c.karm(kAscendant) < -3 && c.state(kSaturn) == "POR" &&
                c.n().cross_mutable_weight > c.n().cross_fixed_weight;
     },
     .to = report_append_doc_1,
     .text = "Постоянные обманы, ненадежность окружающих Вас людей, дурные компрометирующие связи, непрочные организации."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kComfort{"config_text_comfort", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Affliction of Pluto and Saturn must stay below 4, and several supports are then weighed
         // against it. Venus's support above 8 already exceeds any such Pluto value, so that
         // comparison has an effect only if one of the two limits changes. The Moon and Jupiter
         // have no floor of their own for support: against a Saturn affliction of 3, a support of
         // 4 is enough.
         return c.aff(kPluto) < 4 && c.state(kSaturn) == "DOB" && c.aff(kSaturn) < 4 && c.karm(kJupiter) > 3 &&
                c.karm(kMoon) > c.karm(kPluto) && c.sup(kVenus) > c.aff(kPluto) && c.sup(kMoon) > c.aff(kSaturn) &&
                c.state(kVenus) == "DOB" && c.sup(kVenus) > 8 && c.state(kJupiter) == "DOB" &&
                c.sup(kJupiter) > c.aff(kSaturn);
     },
     .to = report_append_doc_1, .text = "Мягкое прохождение всех жизненных ситуаций, комфорт и уют."},
    {.id = "1a", .inside = "1",
     .when = [](const R& c) { return c.n().yin_dominance_count > c.n().yang_dominance_count; },
     .to = report_append_doc_1,
     .text = "Но - сковывание инициативы, ослабление способности к борьбе: легкая жизнь не дает опыта преодоления, отсюда вялость, вплоть до лени."},
    {.id = "2",
     .when = [](const R& c) {
         // Neptune's support is weighed against Saturn's affliction, so the bar rises with Saturn:
         // a support of 9 passes against 8 and fails against 9. Venus as the anareta rules the row
         // out, however high its other values.
         return c.anareta() != kVenus && c.aph(kVenus) > 99 && c.karm(kNeptune) > 4 && c.sup(kVenus) > 8 &&
                c.state(kNeptune) == "DOB" && c.sup(kNeptune) > c.aff(kSaturn);
     },
     .to = report_append_doc_5,
     .text = "Стимуляция всего, что связано с искусством. В жизни много красоты и эстетики."},
    {.id = "3",
     .when = [](const R& c) {
         // Venus in state POR makes this row and row 1 exclusive, since row 1 needs DOB. Row 2
         // does not look at Venus's state and can hold at the same time.
         return c.state(kVenus) == "POR" && c.aff(kMoon) > 18 && c.state(kMercury) == "POR" && c.aff(kSaturn) > 16 &&
                c.aff(kPluto) > 13;
     },
     .to = report_append_doc_1, .text = "Лень, неприязнь окружающих людей."},
    {.id = "4",
     .when = [](const R& c) {
         // Size counts for Mars's karmic status and Venus's cosmic status, so -9 for Venus passes
         // as 9 does, and -8 fails. Saturn's side keeps its sign, which means a negative Saturn is
         // always exceeded.
         return c.all_por({kMoon, kPluto}) && c.aff(kVenus) > 9 && std::fabs(c.karm(kMars)) > c.karm(kSaturn) &&
                c.state(kVenus) == "POR" && std::fabs(c.cosm(kVenus)) > 8 && c.aph(kMars) > 70;
     },
     .to = report_append_doc_5, .text = "Подверженность бурным страстям."},
    {.id = "5",
     .when = [](const R& c) {
         // Any Vedic code other than BL satisfies the first two tests. The ruler of cusp 7 varies
         // by chart; when it is Mars, the test of its state and the separate test of Mars are one
         // and the same.
         return c.vedic(kVenus) != "BL" && c.vedic(kMoon) != "BL" && c.state(c.cusp_ruler(7)) == "POR" &&
                std::fabs(c.cosm(kSaturn)) > c.cosm(kVenus) && c.state(kMars) == "POR" && c.aff(kVenus) > 7 &&
                c.karm(kVenus) < 0 && c.all_por({kVenus, kMoon});
     },
     .to = report_append_doc_5, .text = "Любовные страдания, сексуальные или эмоциональные трудности."},
    {.id = "6", .when = [](const R& c) { return c.state(kVenus) == "POR" && c.karm(kSaturn) < 0 && c.karm(kJupiter) < 0; },
     .to = report_append_doc_1,
     .text = "Развитие застоя и индиферентность по отношению к жизненным ситуациям и к самоутверждению."},
}}}};
// clang-format on

bool yang_above_yin(const R& c) { return c.n().harmonic_yang_total > c.n().harmonic_yin_total; }

// clang-format off
const rules::Table<R> kStruggle{"config_text_struggle", {{.rows = {
    {.id = "1-4", .when = yang_above_yin},
    {.id = "1", .inside = "1-4",
     .when = [](const R& c) {
         // Pluto's karmic status counts by size: -5 against Saturn 3 passes. Mars needs more than
         // 8 in both ess and acc, so a high value in one does not offset the other.
         return std::fabs(c.karm(kPluto)) > c.karm(kSaturn) && c.ess(kMars) > 8 && c.acc(kMars) > 8;
     },
     .to = report_append_doc_1,
     .text = "Острое восприятие всех жизненных ситуаций, даже самых мелких и незначительных."},
    {.id = "2", .inside = "1-4",
     .when = [](const R& c) {
         // Here Pluto's karmic status keeps its sign, so the -5 against Saturn 3 that passes in
         // row 1 fails. Fire must also outweigh water, and equal weights are not enough.
         return c.aph(kMars) > 80 && c.karm(kPluto) > c.karm(kSaturn) &&
                c.n().element_fire_weight > c.n().element_water_weight;
     },
     .to = report_append_doc_1,
     .text = "Постоянная активность, переход от обороны в наступление, Вы всегда атакуете открыто и предпочитаете нападение защите."},
    {.id = "3", .inside = "1-4", .when = [](const R& c) { return c.state(kMars) == "DOB" && c.sup(kPluto) > 7; },
     .to = report_append_doc_1, .text = "Усиленное воздействие на окружающий мир."},
    {.id = "3a", .inside = "3",
     .when = [](const R& c) { return c.sup(kJupiter) > c.aff(kSaturn) && c.sup(kPluto) > c.aff(kSaturn); },
     .to = report_append_doc_1,
     .text = "Cпособность энергичного наступления на жизнь. При этом Вы встречаете поддержку и добиваетесь ощутимых результатов."},
    {.id = "4", .inside = "1-4",
     .when = [](const R& c) {
         // Differs from row 2 mainly through Mars: a negative karmic status and an affliction
         // above 13 replace the high aph. Both rows want fire above water, and a chart with a
         // strong but afflicted Mars may satisfy the two together.
         return c.karm(kMars) < 0 && c.n().element_fire_weight > c.n().element_water_weight &&
                c.alcocoden() != kSaturn && c.aff(kMars) > 13 && c.aff(kSaturn) > 13 && c.state(kPluto) == "POR";
     },
     .to = report_append_doc_8,
     .text = "На Вашу голову падают трудности и лишения. Вы будете жить в постоянной борьбе и обороне, Вас будут втягивать в схватки."},
    {.id = "5",
     .when = [](const R& c) {
         // Stands outside the group 1-4, so the balance of yang and yin plays no part. The anareta
         // and the lord of the birth must be the same body, and Saturn as the alcocoden rules the
         // row out.
         return c.alcocoden() != kSaturn && c.anareta() == c.birth_lord() && c.state(kUranus) == "POR" &&
                c.karm(kMars) < -4 && c.aph(kPluto) > 65 && c.aff(kMars) > 13 && c.aff(kPluto) > 15 &&
                c.aff(kSaturn) > 18;
     },
     .to = report_append_doc_1, .text = "Cтрашная жизнь с резкими переломами, с неожиданными переворотами."},
    {.id = "5a", .inside = "5",
     .when = [](const R& c) {
         // Row 5 already requires Pluto's aph above 65, so fabs changes nothing under it. The
         // comparison with the Moon still narrows the row: Pluto at 68 fails against a Moon at 70.
         return c.karm(kSaturn) < -6 && c.vedic(kJupiter) != "BL" && std::fabs(c.aph(kPluto)) > c.aph(kMoon);
     },
     .to = report_append_doc_1,
     .text = "Жизнь будет наполнена катастрофами, ужасающими трагедийными ситуациями."},
    {.id = "6",
     .when = [](const R& c) {
         // Repeats the match of anareta and birth lord from row 5 but is not nested in it. Its
         // Saturn limit is milder than that of row 5a: a karmic status of -5.5 passes here and
         // fails there, while -7 passes both.
         return c.anareta() == c.birth_lord() && c.karm(kSaturn) < -5 && c.aff(kMars) > 15 && c.aff(kMoon) > 9 &&
                c.state(kMercury) == "POR" && c.aff(kSaturn) > 13 && c.state(kUranus) == "POR" && c.karm(kMercury) < 0;
     },
     .to = report_append_doc_1,
     .text = "Отрицательное воздействие на формирование психики, злая разрушительная сила, воля и упрямство."},
    {.id = "6a", .inside = "6",
     .when = [](const R& c) { return c.ess(kVenus) < 0 && c.aff(kVenus) > 13 && c.aff(kPluto) > 13; },
     .to = report_append_doc_1, .text = "Hенависть, порочные страсти и злобность."},
    {.id = "7",
     .when = [](const R& c) {
         // Calls yang_above_yin itself because the row is not declared inside group 1-4, where
         // that test is made for the rows. Mars and Pluto are each compared with the Moon, and the
         // row is restricted to a male person.
         return yang_above_yin(c) && c.anareta() == c.birth_lord() && c.aff(kMars) > 18 &&
                c.aph(kMars) > c.aph(kMoon) && c.aph(kPluto) > c.aph(kMoon) && c.aff(kSaturn) > 8 && c.aff(kMercury) > 13 &&
                c.s.person_sex == kMale;
     },
     .to = report_append_doc_8,
     .text = "Вы будете вынуждены постоянно участвовать в драках, которые заканчиваются переломами и сотрясениями мозга."},
}}}};
// clang-format on

// G of the social career: a strong Jupiter in a chart with little water, or
// Jupiter as the alcocoden while Saturn is not the anareta.
bool strong_jupiter(const R& c) {
    // The parentheses keep the two routes apart. Water 1, aph 80, sup 6 and karm 5 pass by the
    // first; water exactly 2 closes it. The second route ignores these values, so a Jupiter with
    // an aph of 10 still counts when it is the alcocoden and Saturn is not the anareta.
    return (c.n().element_water_weight < 2 && c.aph(kJupiter) > 75 && c.sup(kJupiter) > 5 && c.karm(kJupiter) > 4) ||
           (c.alcocoden() == kJupiter && c.anareta() != kSaturn);
}

// clang-format off
const rules::Table<R> kSocialCareer{"config_text_social_career", {{.rows = {
    {.id = "1-5", .when = [](const R& c) { return c.state(kJupiter) == "DOB" && yang_above_yin(c); }},
    {.id = "1", .inside = "1-5",
     .when = [](const R& c) {
         // Jupiter's support must exceed Saturn's affliction, whatever their level: 6 against 5 is
         // enough, 12 against 12 is not. The state of Jupiter and the yang balance are left to
         // group 1-5.
         return c.karm(kPluto) > 4 && c.sup(kJupiter) > c.aff(kSaturn) && c.karm(kJupiter) > 5;
     },
     .to = report_append_doc_10,
     .text = "Жизнь будет нацелена на социальную сферу, можете стать наставником, руководителем, идеологом, функционером."},
    {.id = "2", .inside = "1-5",
     .when = [](const R& c) {
         // Reads the honour score from the profession state, so the profession analysis has to
         // have filled it in before this table is run. House 10 alone is not enough: Jupiter must
         // not be the anareta and needs a karmic status above 5.
         return c.anareta() != kJupiter && c.s.profession.career_honour_score > 3 && c.karm(kJupiter) > 5 &&
                c.in_house(kJupiter, 10);
     },
     .to = report_append_doc_1, .text = "Вы становитесь начальником."},
    {.id = "3", .inside = "1-5", .when = [](const R& c) { return strong_jupiter(c) && c.aph(kSaturn) > 75; },
     .to = report_append_doc_10,
     .text = "Активная социальная жизнь, расширение возможностей, жажда построить карьеру."},
    {.id = "4", .inside = "1-5",
     .when = [](const R& c) {
         // Water above 2 rules out the first route of strong_jupiter, which needs water below 2.
         // The row is therefore reached only with Jupiter as the alcocoden and Saturn not the
         // anareta. Moving either water limit changes which route counts.
         return strong_jupiter(c) && c.aph(kNeptune) > 45 && c.n().element_water_weight > 2 && c.karm(kJupiter) > 6;
     },
     .to = report_append_doc_10,
     .text = "Судьба будет связана с социальной жизнью, с авторитетом, с начальством, с общественными учреждениями и с церковной иерархией."},
    {.id = "5", .inside = "1-5",
     .when = [](const R& c) {
         // Two full alternatives lead to one sentence. With Saturn at 75 only the first can hold,
         // through Pluto, Mercury and Mars. The second needs Saturn above 80 and in state DOB,
         // with a supported Jupiter in house 6.
         return (c.sup(kPluto) > 7 && c.sup(kMercury) > 5 && c.karm(kMars) > 4 && c.aph(kMars) > 60 &&
                 c.aph(kSaturn) > 70) ||
                (c.aph(kSaturn) > 80 && c.sup(kJupiter) > 5 && c.in_house(kJupiter, 6) && c.state(kSaturn) == "DOB");
     },
     .to = report_append_doc_10, .text = "Вы можете стать врачем или ученым."},
    {.id = "6-8", .when = [](const R& c) { return c.state(kVenus) == "POR"; }},
    {.id = "6", .inside = "6-8", .when = [](const R& c) { return c.aff(kJupiter) > 8 && c.aph(kSaturn) > 85; },
     .to = report_append_doc_10,
     .text = "Формируется службизм, карьеризм может дать недовольство начальников."},
    {.id = "7", .inside = "6-8",
     .when = [](const R& c) {
         // Group 6-8 depends on Venus's state and does not exclude group 1-5, but a Jupiter karmic
         // status below -2 cannot meet rows 1, 2 and 4, which need it above 5 or 6.
         return c.in_house(kJupiter, 10) && c.karm(kJupiter) < -2 && c.aff(kPluto) > 9 && c.aff(kSaturn) > 9;
     },
     .to = report_append_doc_1,
     .text = "Жизнь пройдет в негативных социальных условиях, они поселяют в душе неудовлетворенность жизнью."},
    {.id = "8", .inside = "6-8",
     .when = [](const R& c) {
         // Stricter than row 7 on Pluto, whose affliction must exceed 13 instead of 9, and on
         // Jupiter's karmic status, below -3 instead of -2. Saturn's essential score is tested as
         // well, so its affliction alone does not suffice.
         return c.karm(kJupiter) < -3 && c.ess(kSaturn) < -3 && c.in_house(kJupiter, 12) && c.aff(kPluto) > 13 &&
                c.state(kPluto) == "POR" && c.aff(kJupiter) > 13 && c.aff(kSaturn) > 9;
     },
     .to = report_append_doc_8, .text = "Вас могут шельмовать, могут развиться антисоциальные убеждения."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kIsolation{"config_text_isolation", {{.rows = {
    {.id = "1",
     .when = [](const R& c) { return c.alcocoden() != kSaturn && c.karm(kSaturn) < -4 && c.aff(kSaturn) > 13; },
     .to = report_append_doc_1, .text = "Замкнутость, ограничения, одиночество."},
    {.id = "2",
     .when = [](const R& c) {
         // Asks that the lord of the birth and the alcocoden be one body, whichever it is. That
         // body may be Saturn, which row 1 rules out as the alcocoden. Venus is limited twice: its
         // aph stays below 55 and its support below Saturn's.
         return c.birth_lord() == c.alcocoden() && c.aph(kVenus) < 55 && c.sup(kVenus) < c.sup(kSaturn) &&
                c.sup(kSaturn) > 7 && c.state(kSaturn) == "DOB";
     },
     .to = report_append_doc_1, .text = "Аскетизм и монашество."},
    {.id = "3",
     .when = [](const R& c) {
         // The anareta serves as the index for aff, so the last test follows whichever planet
         // holds that role. If it is Saturn, the test is already met by the limit of 19; for
         // another planet it is a further condition.
         return c.state(kPluto) == "POR" && c.aff(kSaturn) > 19 && c.karm(kPluto) < 0 && c.aff(c.anareta()) > 9;
     },
     .to = report_append_doc_1,
     .text = "Вас будут всячески ущемлять, на Вашу голову будут всю жизнь сыпаться лишения, ограничения и препятствия."},
    {.id = "4", .when = [](const R& c) { return c.state(kSaturn) == "POR"; },
     .to = report_append_doc_1, .text = "Избегайте ситуаций одиночества, угрюмости, нелюдимости."},
    {.id = "5",
     .when = [](const R& c) {
         // Row 4 needs only Saturn in state POR, so a chart that passes here meets row 4 too.
         // Saturn's cosmic status counts by size against a signed Venus: Saturn 0 passes against
         // Venus -1.
         return c.karm(kSaturn) < 0 && c.state(kSaturn) == "POR" && std::fabs(c.cosm(kSaturn)) > c.cosm(kVenus);
     },
     .to = report_append_doc_1,
     .text = "Контакты с людьми будут затруднены. Развиваются внутренние комплексы и тяга к отшельничеству."},
    {.id = "6",
     .when = [](const R& c) {
         // Combines heavy affliction of Pluto and Saturn with the anareta being the lord of the
         // birth. The Sun's karmic status must be below zero, so 0 is enough to block the
         // sentence.
         return c.aff(kPluto) > 19 && c.anareta() == c.birth_lord() && c.aff(kSaturn) > 18 && c.karm(kSun) < 0;
     },
     .to = report_append_doc_1, .text = "Тяжелая жизнь."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kAdventures{"config_text_adventures", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Uranus and Mars must each stand above Saturn in aph. No floor is set for them, so 20
         // and 21 pass against a Saturn of 15, while a tie with Saturn fails.
         return c.aff(kPluto) > 13 && c.aph(kUranus) > c.aph(kSaturn) && c.aph(kMars) > c.aph(kSaturn);
     },
     .to = report_append_doc_1,
     .text = "Жизнь будет насыщена невероятными стечениями обстоятельств, Вам придется балансировать среди приключений."},
    {.id = "2",
     .when = [](const R& c) {
         // A ceiling on the fixed cross, below 3, joins two afflictions above 18. Uranus as the
         // alcocoden blocks the row even when those limits are met.
         return c.alcocoden() != kUranus && c.n().cross_fixed_weight < 3 && c.state(kPluto) == "POR" &&
                c.aff(kUranus) > 18 && c.aff(kSaturn) > 18;
     },
     .to = report_append_doc_1,
     .text = "Жизнь будет потрясать непланируемыми событиями, неожиданными изменениями жизненных ситуаций к худшему."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kIllusions{"config_text_illusions", {{
    .enter = [](const R& c) { return c.alcocoden() != kNeptune; },
    .rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Neptune has to be the anareta, while the table's enter test asks that it not be the
         // alcocoden. The two roles are read separately, so both tests are needed.
         return c.anareta() == kNeptune && c.aff(kNeptune) > 10 && c.state(kMoon) == "POR" && c.aff(kSaturn) > 9;
     },
     .to = report_append_doc_8,
     .text = "Тягостные, хаотические,смутные ситуации.Много иллюзий в жизни, много туманного и фантастического."},
    {.id = "2",
     .when = [](const R& c) {
         // Neptune's affliction separates the two routes. At 15 only the first can hold, with its
         // tests on the Moon, Mars, Saturn and Mercury. At 20, a Chiron in state POR and a Saturn
         // affliction of 19 are enough, whatever the Moon shows.
         return (c.karm(kMoon) < -5 && c.state(kSaturn) == "POR" && c.state(kMercury) == "POR" && c.karm(kNeptune) < -4 &&
                 c.all_por({kMoon, kMars}) && c.aff(kNeptune) > 10) ||
                (c.aff(kNeptune) > 19 && c.state(kChiron) == "POR" && c.aff(kSaturn) > 18);
     },
     .to = report_append_doc_1,
     .text = "Могут возникнуть психические отклонения, меланхолия, Вас будут преследовать обманы и клевета, в худшем случае - безумие или пьянство."},
}}}};
// clang-format on

// clang-format off
const rules::Table<R> kLeader{"config_text_leader", {{.rows = {
    {.id = "1",
     .when = [](const R& c) {
         // Pluto's support is judged against Saturn's affliction, not a fixed number: 8 passes
         // against 7 and fails against 8. Jupiter contributes only its aph, which must exceed 65.
         return c.aph(kJupiter) > 65 && c.state(kPluto) == "DOB" && c.sup(kPluto) > c.aff(kSaturn) && c.karm(kPluto) > 5;
     },
     .to = report_append_doc_10,
     .text = "В определенный момент Вы можете выдвинуться как лидер, у Вас есть способность командовать и управлять."},
    {.id = "1a", .inside = "1",
     .when = [](const R& c) {
         // Row 1 already requires Pluto's karmic status above 5, so under it the fabs test always
         // holds and the other tests decide. Pluto can have the support row 1 wants and an
         // affliction above 13 at once, as the two sums are separate values.
         return c.alcocoden() != kMoon && c.alcocoden() != kVenus && c.aff(kPluto) > 13 &&
                std::fabs(c.karm(kPluto)) > 5 && c.state(kSaturn) == "POR";
     },
     .to = report_append_doc_8,
     .text = "Но Вы можете переоценить свои возможности и взять на себя больше, чем способны вынести, в жизни возможны жестокость и насилие."},
}}}};
// clang-format on

}  // namespace

// This and the functions below bind one table each to run_reading and keep nothing between calls.
// The sentences come from the session's scores at the time of the call, so the scores must be
// final by then.
void config_text_dominant_person(Session& s) { run_reading(kDominantPerson, s); }
void config_text_intellect(Session& s) { run_reading(kIntellect, s); }
void config_text_higher_mind(Session& s) { run_reading(kHigherMind, s); }
void config_text_heredity(Session& s) { run_reading(kHeredity, s); }
void config_text_bright_events(Session& s) { run_reading(kBrightEvents, s); }
// One call can feed several document channels, since the rows of this table send their sentences
// to channels 1, 8, 9 and 10.
void config_text_kaleidoscope(Session& s) { run_reading(kKaleidoscope, s); }
void config_text_popularity(Session& s) { run_reading(kPopularity, s); }
void config_text_comfort(Session& s) { run_reading(kComfort, s); }
void config_text_struggle(Session& s) { run_reading(kStruggle, s); }
// Needs the profession state as well as the natal scores, because row 2 reads the honour score
// from it.
void config_text_social_career(Session& s) { run_reading(kSocialCareer, s); }
void config_text_isolation(Session& s) { run_reading(kIsolation, s); }
void config_text_adventures(Session& s) { run_reading(kAdventures, s); }
// The only table here with an enter test on its case, which concerns the alcocoden; the others
// rely on the tests of their rows.
void config_text_illusions(Session& s) { run_reading(kIllusions, s); }
void config_text_leader(Session& s) { run_reading(kLeader, s); }
