// Steps 3 to 5 of the Vedic reading: appearance and character by the rising
// sign, the lord of house V in house IV, and Venus in Virgo.
#include <cmath>

#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;

double rising_sign(C c) { return c.house_sign(1); }

// clang-format off
const ReadingTable kRisingSign{"vedic_rising_sign_reading", rising_sign, {
    {.value = 3, .heading_when = rules::Heading::None, .rows = {
        {.id = "3.1", .when = [](C c) { return c.aph(kMercury) > 90 && c.ben(kMercury) > 13; },
         .to = report_append_doc_1, .text = "Длинные руки."},
        // Every indication is counted; the line needs a second one, here or
        // from the Moon's nakshatra.
        {.id = "3.2", .when = [](C c) { return c.aph(kMars) > 65 && c.aph(kSaturn) > 49; },
         .then = [](Step c) { c.s.vedic.long_nose_count += 1; }},
        {.id = "3.2 line", .inside = "3.2", .when = [](C c) { return c.s.vedic.long_nose_count > 1; },
         .to = report_append_doc_1, .text = "Нос длинный."},
        {.id = "3.3", .when = [](C c) {
             // Prints its own line and also guards 3.4. Jupiter's karm must be strictly above
             // Saturn's, so 5 against 5 fails.
             return c.aph(kJupiter) > 55 && c.karm(kJupiter) > c.karm(kSaturn) && c.state(kMercury) == "DOB" &&
                    c.state(kSun) == "DOB"; },
         .to = report_append_doc_3, .text = "Вы беззаботны и радостны. Ум положителен и силен. Разносторонние."},
        {.id = "3.4", .inside = "3.3", .when = [](C c) {
             return c.aff(kMercury) > 13 && c.aph(kMercury) > c.aph(kSaturn) && c.cross_mutable() > c.cross_cardinal(); },
         .to = report_append_doc_1, .text = "Вы беспокойны, любите частые перемены."},
        {.id = "3.5", .when = [](C c) { return c.aph(kMercury) > 65 && c.state(kMercury) == "DOB" && c.karm(kJupiter) > 6; },
         .to = report_append_doc_3, .text = "Xорошие читатели и авторы."},
        {.id = "3.6", .when = [](C c) {
             // Jupiter's sup is weighed against Saturn's aff, not a fixed limit: sup 6 passes
             // against aff 5 and fails against aff 6.
             return c.aph(kJupiter) > 55 && c.aph(kMercury) > 65 && c.anareta() != kJupiter && c.sup(kJupiter) > c.aff(kSaturn); },
         .to = report_append_doc_9, .text = "Любят путешествовать."},
        {.id = "3.7", .when = [](C c) {
             // Mars has an upper limit here, while row 3.2 wants it above 65, so one chart can
             // never meet both conditions.
             return c.aph(kJupiter) > 55 && c.aph(kMercury) > 65 && c.karm(kSaturn) > 7 && c.cross_fixed() > 2.5 &&
                    c.alcocoden() != kMars && c.aph(kMars) < 60 && c.aff(kSaturn) > 9; },
         .to = report_append_doc_1, .text = "Hеспособны к принятию быстрых решений."},
        {.id = "3.8", .when = [](C c) { return c.state(kMars) == "DOB" && c.aph(kJupiter) > 55; },
         .to = report_append_doc_3, .text = "Cпособны делать больше чем одно занятие одновременно. Хотя непостоянны умом, обладаeтe интеллектуальными качествами."},
    }},
    {.value = 5, .heading_when = rules::Heading::None, .rows = {
        {.id = "5", .when = [](C c) {
             // Has no text and serves as the guard that 5.1 and 5.2 name. Tightening a limit here
             // also affects 5.3, which hangs on 5.2; row 5.4 stands outside.
             return c.aph(kVenus) > 75 && c.aph(kMercury) > 90 && c.ben(kJupiter) > 12 && c.vedic(kSun) == "BL" &&
                    c.karm(kSun) > 3 && c.karm(kJupiter) > 4 && c.aph(kJupiter) > 55; }},
        {.id = "5.1", .inside = "5", .when = [](C c) {
             // The guard has already put Jupiter's aph above 55 and the first route raises that to
             // 70. With Jupiter at 60 only the second route, on the Sun and Mars, is left.
             return (c.karm(kMars) > 5 && c.aph(kJupiter) > 70) ||
                    (c.state(kSun) == "DOB" && c.sup(kSun) > 11 && c.sup(kMars) > 5); },
         .to = report_append_doc_10, .text = "Полезны для человечества. Вы станете главными в организации, с которой Вы связаны."},
        {.id = "5.2", .inside = "5", .when = [](C c) {
             const int a = c.anareta();
             // The anareta exclusions belong to the first route only. Saturn's sup at 10 with the
             // Sun's at 9 passes by the second even if the Sun is anareta.
             return (a != kJupiter && a != kSun && a != kPluto && c.ben(kVenus) > 15 && c.aph(kSaturn) > 65 &&
                     c.sup(kJupiter) > 5.4 && c.sup(kSaturn) > 5.5) ||
                    (c.sup(kSaturn) > 9 && c.sup(kSun) > 8); },
         .to = report_append_doc_10, .text = "Вы любите власть, блестящие и честолюбивые."},
        {.id = "5.3", .inside = "5.2", .when = [](C c) { return c.ben(kJupiter) > c.mal(kJupiter) && c.karm(kJupiter) > 7; },
         .to = report_append_doc_10, .text = "Если Вы состоите в правительстве или любой коммерческой организации, то достигаете высоких положений в них. Способность устоять перед неблагоприятными обстоятельствами."},
        {.id = "5.4", .when = [](C c) {
             // point_held gives the point index that aff and karm take below.
             const int r7 = point_held(c.cusp_ruler(7));
             // lord(7) and r7 come from different lookups: mal is read for the lord, aff and karm
             // for the cusp ruler. With the Moon's aff at 8 only the first route in the last
             // bracket can pass, and it needs Venus's karm below -3.
             return c.karm(kMoon) < -4 && c.alcocoden() != kMoon && c.alcocoden() != kVenus && c.mal(c.lord(7)) > 16 &&
                    c.mal(kMoon) > 15 && c.aff(r7) > 9 &&
                    ((c.aff(kMoon) > 5 && c.karm(kVenus) < -3) ||
                     (c.karm(r7) < -2 && c.vedic(kVenus) != "BL" && c.aff(kMoon) > 13)); },
         .to = report_append_doc_7, .text = "Cупружеская жизнь несчастлива."},
    }},
    {.value = 8, .heading_when = rules::Heading::None, .rows = {
        {.id = "8.1", .when = [](C c) {
             // The absolute value lets a negative Jupiter count: karm -6 against Saturn's 4 gives
             // 6 > 4. Saturn keeps its sign, so a negative Saturn karm meets this test whatever
             // Jupiter has.
             return c.sex() == kMale && c.aph(kMercury) > 85 && c.aph(kJupiter) > 74 && c.aph(kJupiter) > c.aph(kSaturn) &&
                    std::fabs(c.karm(kJupiter)) > c.karm(kSaturn); },
         .to = report_append_doc_1, .text = "Рост выше среднего."},
        {.id = "8.2", .when = [](C c) {
             // Pluto's state picks the route. POR asks for Jupiter above 80 instead of 74 and
             // tests Mars in place of the comparison with Saturn, so Jupiter at 78 can pass only
             // with Pluto DOB.
             return (c.state(kPluto) == "DOB" && c.aph(kJupiter) > 74 && c.aph(kJupiter) > c.aph(kSaturn) &&
                     std::fabs(c.karm(kJupiter)) > 4) ||
                    (c.state(kPluto) == "POR" && c.aph(kJupiter) > 80 && std::fabs(c.karm(kJupiter)) > 4 &&
                     c.aph(kMars) > 65); },
         .to = report_append_doc_1, .text = "Лицо широкое, с повелевающей внешностью. Решительность."},
        {.id = "8.3", .inside = "8.2", .when = [](C c) { return c.aph(kPluto) > 65 && c.karm(kPluto) > 5; },
         .to = report_append_doc_1, .text = "Будет сокрушать препятствия перед собой и продвигаться вперед."},
        {.id = "8.4", .when = [](C c) {
             return c.anareta() != kJupiter && std::fabs(c.karm(kUranus)) > 3 && c.aph(kJupiter) > 65 &&
                    c.aph(kUranus) > 65 && c.aph(kNeptune) > 50; },
         .to = report_append_doc_9, .text = "Большой интерес к оккультным наукам и духовным экспериментам."},
        {.id = "8.5", .when = [](C c) {
             // The Mars tests apply to both routes, which is why the || needs its bracket. Mercury
             // at 95 with Pluto's aff at 5 fails both: the first wants Mercury above 99, the
             // second Pluto above 6.
             return c.mal(kMars) > 13 && c.karm(kMars) < -4 && c.aff(kMars) > 8 &&
                    ((c.aff(kPluto) > 3 && c.aph(kMercury) > 99 && c.karm(kPluto) < 0) ||
                     (c.aph(kMercury) > 90 && c.aff(kPluto) > 6)); },
         .to = report_append_doc_1, .text = "Oстрый язык. Mстительные и способные отстоять себя."},
        {.id = "8.6", .when = [](C c) {
             return (c.vedic(kMercury) != "BL" && c.state(kMercury) == "POR" && c.state(kSun) == "POR" &&
                     c.aph(kMercury) > 99 && c.aph(kJupiter) > 60 && c.state(kMoon) == "POR") ||
                    (c.karm(kMercury) < -5 && c.aff(kMars) > 16 && c.state(kPluto) == "POR"); },
         .to = report_append_doc_1, .text = "Любят критиковать других и устанавливать свое превосходство."},
        {.id = "8.7", .when = [](C c) {
             // Pluto's aff above 8 is enough alone. The other route repeats the karm and aff
             // limits for Mars from 8.5, but not its mal limit.
             return (c.karm(kMars) < -4 && c.aff(kPluto) > 3 && c.karm(kPluto) < 0 && c.aff(kMars) > 8) ||
                    c.aff(kPluto) > 8; },
         .to = report_append_doc_4, .text = "Внутренняя жизнь может быть счастлива только, если каждый член семейства покорен."},
    }},
    {.value = 10, .heading_when = rules::Heading::None,
     .on_entry = [](Step c) { c.n().life_score_wealth += 1; }, .rows = {
        {.id = "10", .when = [](C c) {
             // Silent guard for 10.1 to 10.4 and 10.8, and through them for 10.5 to 10.7 and 10.9.
             // Row 10.10 does not name it, so the wealth line can appear without it.
             return c.state(kJupiter) == "DOB" && c.karm(kJupiter) > 0 && c.vedic(kJupiter) == "BL"; }},
        {.id = "10.1", .inside = "10", .when = [](C c) {
             // Both scores are running totals, so earlier readings affect the result. Row V.1 of
             // the Saturn house table adds 9 to the troubles: 40 against 33 passes before that
             // step, while 40 against 42 fails after it.
             return c.n().life_score_children > c.n().life_score_children_troubles && c.vedic(kMoon) == "BL" &&
                    c.state(kMoon) == "DOB"; },
         .to = report_append_doc_5, .text = "Xорошие родители, имеют хороших детей."},
        {.id = "10.2", .inside = "10", .when = [](C c) { return c.sup(kSaturn) > 9 && c.ben(kSun) > 1; },
         .to = report_append_doc_10, .text = "Из Bac могут получиться хорошие государственные служащие, можетe занять государственный пост."},
        {.id = "10.3", .inside = "10", .when = [](C c) { return c.vedic(kSaturn) == "BL"; },
         .to = report_append_doc_10, .text = "Превосходное положение планет для профессиональных достижений и успеха во всех предприятиях."},
        {.id = "10.4", .inside = "10", .when = [](C c) {
             // Overlaps with 10.2 instead of excluding it: Saturn's sup at 8 can pass here only,
             // while at 10 both lines can print.
             return c.sup(kSaturn) > 7 && c.state(kSun) == "DOB" && c.ben(kSun) > 2; },
         .to = report_append_doc_10, .text = "Вы ориентированы на карьеру и легко достигнете авторитетного положения в своей профессии."},
        {.id = "10.5", .inside = "10.4", .when = [](C c) {
             // Third level of the chain 10, 10.4, 10.5. Rows 10.6 and 10.7 inherit these limits,
             // and 10.7 raises Jupiter's aph from 60 to 70.
             return c.aph(kJupiter) > 60 && c.aph(kMars) > 55 && c.karm(kPluto) > 1; },
         .to = report_append_doc_10, .text = "Вы уверены в себе, сильны и амбициозны, можете совершать хорошие поступки на благо общества, благодаря этому будетe иметь прекрасную репутацию."},
        {.id = "10.6", .inside = "10.5", .when = [](C c) { return c.sup(kSaturn) > 17; },
         .to = report_append_doc_10, .text = "Вы будетe популярны и смелы, будете обладать огромной властью."},
        {.id = "10.7", .inside = "10.5", .when = [](C c) { return c.n().fame_score > 0 && c.aph(kJupiter) > 70; },
         .to = report_append_doc_10, .text = "Можете стать знаменитым."},
        {.id = "10.8", .inside = "10", .when = [](C c) {
             return c.counters().career_honour_score > 2 && c.karm(kPluto) > 1 &&
                    c.counters().category_counters[category_counter_manager] > 1; },
         .to = report_append_doc_10, .text = "Вас будет привлекать карьера политика, где сможете управлять другими людьми."},
        {.id = "10.9", .inside = "10.8", .when = [](C c) {
             // A score of 3 is enough for guard 10.8 but stops here; 4 goes on.
             return c.counters().career_honour_score > 3 && c.sup(kSaturn) > 7 && c.aph(kJupiter) > 60; },
         .to = report_append_doc_10, .text = "Mожет занять государственный пост."},
        {.id = "10.10", .when = [](C c) {
             // The block's on_entry adds 1 to this same wealth score. With that step taken first,
             // a chart arriving at 20 against 20 stands at 21 and meets the comparison.
             return c.n().life_score_wealth > c.n().life_score_poverty && c.anareta() != kJupiter &&
                    c.aph(kJupiter) > 60 && c.sup(kJupiter) > 3.5; },
         .to = report_append_doc_2, .text = "Положение благоприятствует получению богатства."},
        {.id = "10.11", .inside = "10.10", .when = [](C c) {
             // Needed as a point index for the anareta and karm tests; the ben test uses lord(9)
             // instead.
             const int r9 = point_held(c.cusp_ruler(9));
             return c.anareta() != r9 && c.ben(c.lord(9)) > 7 && c.karm(r9) > 4 && c.ben(kJupiter) > 11; },
         .to = report_append_doc_9, .text = "Mожет совершить много паломничеств по святым местам."},
    }},
    {.value = 11, .heading_when = rules::Heading::None, .rows = {
        {.id = "11.1", .when = [](C c) {
             return c.aph(kJupiter) > c.aph(kSaturn) && c.aph(kVenus) > 85 && c.aph(kJupiter) > 80 && c.aph(kMars) > 75; },
         .to = report_append_doc_1, .text = "Bысокие, с полной фигурой, сильные."},
        {.id = "11.2", .when = [](C c) {
             // Equal ben and mal fail, as does a karm of exactly 0.
             return c.ben(kVenus) > c.mal(kVenus) && c.state(kVenus) == "DOB" && c.karm(kVenus) > 0; },
         .to = report_append_doc_1, .text = "Цвет лица ясный, внешность красивая."},
        {.id = "11.3", .when = [](C c) { return c.aph(kMercury) > 80 && c.aph(kMoon) > 80 && c.karm(kMercury) > 3; },
         .to = report_append_doc_1, .text = "Интеллектуальны. Xорошие читатели характеров. Действуют тщательно после рассмотрения 'за' и 'против' во всем."},
        {.id = "11.4", .when = [](C c) { return c.karm(kVenus) > 4 && c.sup(kVenus) > 9; },
         .to = report_append_doc_11, .text = "Bращаются в избранном обществе."},
        {.id = "11.5", .when = [](C c) { return c.karm(kMercury) > 4; },
         .to = report_append_doc_7, .text = "Супружеская жизнь счастлива только, если партнер столь же интеллектуален, как он(a)."},
    }},
}};

// The lord of house V between the start of house IV and the start of house V.
// (One more rule of this group has no sentence of its own and writes nothing.)
const ReadingTable kHouse5Lord{"vedic_house5_lord_reading", {
    {.heading_when = rules::Heading::None,
     .enter = [](C c) { return c.between_cusps(c.lord(5), 4); },
     .on_entry = [](Step c) { c.s.vedic.mother_welfare_score += 1; }, .rows = {
        {.id = "B.1", .when = [](C c) { return c.combust(kMoon) != "combust" && c.mal(kMoon) < 6; },
         .to = report_append_doc_4, .text = "Mать проживет долго."},
        {.id = "B.2", .when = [](C c) { return c.karm(kJupiter) > 5 && c.state(kSaturn) == "DOB" && c.aph(kSaturn) > 70; },
         .to = report_append_doc_4, .text = "Предопределение обладать собственной землей, домами или средствами передвижения."},
        {.id = "B.3", .when = [](C c) {
             // These limits contain those of B.2 (Jupiter's karm above 5, Saturn DOB with aph
             // above 70), so a chart that gets this line meets B.2 as well and receives both.
             return c.n().life_score_wealth > c.n().life_score_poverty && c.karm(kMoon) > 0 &&
                    c.state(kPluto) == "DOB" && c.state(kVenus) == "DOB" && c.vedic(kVenus) == "BL" &&
                    c.aph(kSaturn) > 85 && c.karm(kJupiter) > 9 && c.ben(kJupiter) > 17 &&
                    c.state(kSaturn) == "DOB" && c.vedic(kSaturn) == "BL"; },
         .to = report_append_doc_2, .text = "Много комфорта и роскоши в жизни, огромное счастье, благоприятное завершение дел, мирный конец жизни, разумность, достижение высокого положения."},
    }},
}};

// No selector and no enter condition: the sign test sits in row C.1, and C.2 gets it only through
// .inside. Taking C.2 out of that guard would print its line for Venus in other signs.
const ReadingTable kVenusInVirgo{"vedic_venus_sign6_reading", {
    {.heading_when = rules::Heading::None, .rows = {
        {.id = "C.1", .when = [](C c) { return c.vsign(kVenus) == 6 && c.vedic(kVenus) != "BL"; },
         .to = report_append_doc_5, .text = "Из страха быть брошенным Вы не желаете показывать свои истинные чувства."},
        {.id = "C.2", .inside = "C.1", .when = [](C c) { return c.aph(kMoon) > c.aph(kMars); },
         .to = report_append_doc_5, .text = "Но суетность в этой области может привести к сильной закомплексованности."},
    }},
}};
// clang-format on

}  // namespace

// Run once per session: the long nose count and the wealth score are raised with +=, so a second
// call would count the same indications again.
void vedic_rising_sign_reading(Session& s) { read(kRisingSign, s); }
// The mother's welfare score rises on entry, even when none of the three rows prints, and again on
// a repeated call.
void vedic_house5_lord_reading(Session& s) { read(kHouse5Lord, s); }
void vedic_venus_sign6_reading(Session& s) { read(kVenusInVirgo, s); }
