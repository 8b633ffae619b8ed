// Saturn in the whole-sign houses: ups and downs and high standing, education and
// leaving home, younger brothers and sisters, the mother, home and old age,
// children, love and money, health, partnership and marriage, the spouse's money,
// the father and travel, career and trades, wealth, expenses and private life.
// Every house has a block; Saturn in house XI only raises the wealth score.
#include <cmath>

#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;

// The first of the houses I to XII that holds Saturn's sign (0 when none does).
double saturn_house(C c) { return vedic_rows::first_house_holding(c, kSaturn, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}); }

using vedic_rows::ruler_of;
// p must be a valid, non-negative point index, because the cast would turn -1 into a huge
// subscript. The count comes back as a double, like the other values the rows compare.
double major_aspects(C c, int p) { return c.n().major_aspect_count[static_cast<std::size_t>(p)]; }

// clang-format off
const ReadingTable kSaturnInHouses{"vedic_saturn_house_reading", saturn_house, {
    {.value = 1, .heading_when = rules::Heading::None, .rows = {
        {.id = "I.1", .when = [](C c) { return c.harmonic_yang() > c.harmonic_yin(); }},
        {.id = "I.2", .inside = "I.1", .when = [](C c) {
             // Either route is enough once guard I.1 holds. The first rests on Jupiter and Mars,
             // the second on the aph of Mars, Pluto and Saturn; Saturn at exactly 80 fails the
             // second.
             return (c.aph(kJupiter) > 70 && c.ben(kJupiter) > 12 && c.ben(kMars) > 20) ||
                    (c.aph(kMars) > 75 && c.aph(kPluto) > 65 && c.aph(kSaturn) > 80); },
         .to = report_append_doc_1, .text = "Mного крутых подъемов и падений в жизни."},
        {.id = "I.3", .then = [](Step c) { c.n().illness_score += 1; }},
        {.id = "I.4", .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "I.5", .when = [](C c) {
             // Silent guard for I.6 with two routes. Saturn as anareta closes only the second; a
             // chart with the Moon DOB and Jupiter not anareta still gets through by the first.
             return (c.anareta() != kJupiter && c.state(kMoon) == "DOB") ||
                    (c.anareta() != kSaturn && c.vedic(kVenus) == "BL" && c.ben(c.lord(1)) > 13 && c.mal(c.lord(1)) < 9); }},
        {.id = "I.6", .inside = "I.5", .when = [](C c) {
             // Sex selects one of two separate sets of limits. The female set tests Saturn as
             // anareta again because I.5 may have been passed by its Moon route, which does not
             // look at Saturn. The male limits for Jupiter and Mars include those in the first
             // route of I.2, so with I.1 open both lines print.
             return (c.sex() == kMale && c.yang_count() > 3 && c.sup(kJupiter) > 5 && c.sup(kPluto) > 5.5 &&
                     c.aph(kMercury) > 99 && c.karm(kMercury) > 8 && c.aph(kVenus) > 75 && c.aph(kSun) > 60 &&
                     c.karm(kSun) > 3 && c.ben(kVenus) > 15 && c.ben(kJupiter) > 12 && c.aph(kJupiter) > 70 &&
                     c.ben(kMars) > 20) ||
                    (c.sex() == kFemale && c.counters().career_honour_score > 8 && c.anareta() != kSaturn && c.sup(kPluto) > 4 &&
                     c.aph(kJupiter) > 80 && c.ben(kJupiter) > 12 && c.aph(kPluto) > 79); },
         .to = report_append_doc_0, .text = "Cтанет лидером или политиком с очень высоким статусом."},
    }},
    {.value = 2, .heading_when = rules::Heading::None, .rows = {
        {.id = "II.1", .when = [](C c) {
             // Looked up once, since the condition uses the ruler of house IX for the alcocoden,
             // karm, sup and aff tests.
             const int r9 = ruler_of(c, 9);
             // The three karm values must all lie below -1, so a single -1 stops the row. When
             // Mercury itself rules house IX, two of those tests become the same one.
             return c.alcocoden() != r9 && c.karm(kSaturn) < -1 && c.karm(kMercury) < -1 && c.karm(r9) < -1 &&
                    c.sup(r9) < 5 && c.aff(r9) > 6 && c.mal(kMercury) > 12; },
         .to = report_append_doc_9, .text = "С образованием будут сложности,воображение будет очень ограничено."},
        {.id = "II.2", .to = report_append_doc_0, .text = "Покинет свой родной дом (родину) в зрелые годы."},
    }},
    {.value = 3, .heading_when = rules::Heading::None, .rows = {
        {.id = "III.1", .when = [](C c) { return c.aph(kSaturn) > 80 && c.karm(kSaturn) > 2; },
         .to = report_append_doc_3, .text = "Младшие братья и сестры могут быть зрелой, консервативной или аскетичной натуры."},
        {.id = "III.2", .when = [](C c) {
             // Mars has to be the anareta here, whereas most rows use the anareta to exclude a
             // point. The ruler of house III is checked against the alcocoden, while the last mal
             // test reads lord(3).
             return c.alcocoden() != ruler_of(c, 3) && c.anareta() == kMars && c.vedic(kMars) != "BL" &&
                    c.aff(kSaturn) > 8.5 && c.mal(kSaturn) > 16 && c.mal(c.lord(3)) > 3; },
         .to = report_append_doc_3, .text = "Жизнь младших братьев и сестер будет трудна."},
        {.id = "III.3", .when = [](C c) {
             return c.anareta() != kSaturn && c.karm(kSaturn) < -6 && c.ben(c.lord(1)) > 8 && c.ben(c.lord(10)) > 17; },
         .to = report_append_doc_1, .text = "Ваши усилия достигают цели и желания исполняются, но обязательно будут трудности и неудачи."},
        {.id = "III.4", .when = [](C c) { return c.aph(kSaturn) > 85 || std::abs(c.karm(kSaturn)) > 5; },
         .to = report_append_doc_1, .text = "Вы должны очень упорно работать и ни от кого не ожидать помощи. Успех приходит в основном в конце жизни."},
        {.id = "III.5", .when = [](C c) {
             // Prints its own line and opens III.6, which therefore inherits the high Venus limits
             // and does not repeat them.
             return c.anareta() != kMercury && c.aph(kVenus) > 90 && c.aph(kMercury) > 85 && c.ben(c.lord(5)) > 20 &&
                    c.ben(kVenus) > 20 && c.ben(kMercury) > 7 && c.karm(kMercury) > 2; },
         .to = report_append_doc_10, .text = "Будет талантлив в литературной области или средствах информации."},
        {.id = "III.6", .inside = "III.5", .when = [](C c) {
             // Venus's karm counts with either sign, so -5 passes as well as 5, and 4 fails.
             // Mercury as anareta was ruled out by the guard; this row rules out Venus.
             return c.anareta() != kVenus && std::abs(c.karm(kVenus)) > 4 && c.aph(kNeptune) > 85; },
         .to = report_append_doc_10, .text = "Тaкже может интересоваться или быть одаренным в какой-либо области искусства."},
    }},
    {.value = 4, .heading_when = rules::Heading::None, .rows = {
        {.id = "IV.1", .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "IV.2", .when = [](C c) {
             // The ruler of house IV needs only a negative karm, while the Moon has to be below
             // -4. The Moon as alcocoden or with vedic BL blocks the line.
             return c.alcocoden() != kMoon && c.karm(ruler_of(c, 4)) < 0 && c.aff(kMoon) > 13 && c.karm(kMoon) < -4 &&
                    c.vedic(kMoon) != "BL"; },
         .to = report_append_doc_4, .text = "Жизнь матери будет наполнена трудностями."},
        {.id = "IV.3", .when = [](C c) { return c.aph(kMars) > 75; }},
        {.id = "IV.4", .inside = "IV.3", .when = [](C c) {
             // A birth lord that is the anareta passes at once. One that is the alcocoden needs
             // Saturn's aff above 9 and a karm beyond 6 in either direction, such as -7.
             return c.birth_lord() == c.anareta() ||
                    (c.birth_lord() == c.alcocoden() && c.aff(kSaturn) > 9 && std::abs(c.karm(kSaturn)) > 6); },
         .to = report_append_doc_1, .text = "В жизни будет несколько крутых подъемов и падений."},
        // Tested on its own: under the guard of Mars above 75 it could never hold.
        {.id = "IV.4a", .when = [](C c) { return c.yang_count() > 3 && c.aph(kMars) < 75 && c.aph(kPluto) > 65; },
         .to = report_append_doc_1, .text = "Много крутых подъемов и падений в жизни."},
        {.id = "IV.5", .when = [](C c) {
             // Saturn must fail on state and karm yet keep an aph above 60, so a Saturn at 55
             // gives no line however bad its other values are.
             return c.state(kSaturn) == "POR" && c.karm(kSaturn) < -3 && c.aph(kSaturn) > 60 && c.aff(kMars) > 8 &&
                    c.aff(kMercury) > 8; },
         .to = report_append_doc_4, .text = "Будут проблемы с машинами."},
        {.id = "IV.6", .when = [](C c) {
             // Saturn's karm may be far from zero on either side, but the ruler of house IV has a
             // ceiling: karm 3 passes and 4 does not. If Saturn rules house IV, only karm below -6
             // can meet both tests.
             return c.mal(kSaturn) > 15 && std::abs(c.karm(kSaturn)) > 6 && c.aph(kSaturn) > 60 && c.aff(kSaturn) > 10 &&
                    c.karm(ruler_of(c, 4)) < 4; },
         .to = report_append_doc_4, .text = "Жизнь в старых и ветхих домах."},
        {.id = "IV.7", .when = [](C c) { return c.alcocoden() != kVenus && c.mal(kSaturn) > 13; }},
        {.id = "IV.8", .inside = "IV.7", .when = [](C c) {
             // Guard IV.7 has already put Saturn's mal above 13. With Saturn's aph at 50 the first
             // route is closed, but Saturn as anareta still passes if Venus has less than 50.
             return (c.aph(kSaturn) > 56 && std::abs(c.karm(kSaturn)) > 6) ||
                    (c.anareta() == kSaturn && c.aph(kSaturn) > c.aph(kVenus)); },
         .to = report_append_doc_4, .text = "Может жить уединенно, особенно в свои последние годы."},
        {.id = "IV.9", .inside = "IV.8", .when = [](C c) { return c.alcocoden() != kSaturn && c.karm(kSaturn) < 1; }},
        {.id = "IV.10", .inside = "IV.9", .when = [](C c) {
             // End of the chain IV.7 to IV.10. Guard IV.9 asks for Saturn's karm below 1, so a
             // chart with karm 8 can print the solitude line and then stop there. The first route
             // here raises Saturn's mal from the 13 of IV.7 to 17.
             return (c.mal(kSaturn) > 17 && c.mal(c.lord(4)) > 9 && c.mal(kMoon) > 10 && c.karm(ruler_of(c, 4)) < -1) ||
                    (c.aff(kSaturn) > 9 && c.aff(kPluto) > 4 && c.karm(kMercury) < 0) ||
                    (c.aph(kSaturn) > 85 && c.aff(kSaturn) > 19); },
         .to = report_append_doc_4, .text = "В конце жизни могут быть ограничения или депрессии."},
        {.id = "IV.11", .when = [](C c) { return c.house_sign(1) == 2 || c.house_sign(1) == 7; }},
        {.id = "IV.12", .inside = "IV.11", .when = [](C c) {
             // Two limits move with the chart: Venus's sup must beat Pluto's aff, and Jupiter's
             // sup must beat both 13 and Saturn's aff. A Jupiter sup of 14 passes against a Saturn
             // aff of 12 and fails against 15.
             return c.state(kSaturn) == "DOB" && c.sup(kVenus) > c.aff(kPluto) && c.vedic(kVenus) == "BL" &&
                    c.vedic(kJupiter) == "BL" && c.sup(kJupiter) > 13 && c.sup(kSaturn) > 8 && c.state(kPluto) == "DOB" &&
                    c.state(kVenus) == "DOB" && c.state(kJupiter) == "DOB" && c.sup(kJupiter) > c.aff(kSaturn); },
         .to = report_append_doc_8, .text = "Cчастье и обильное недвижимое имущество, особенно по наследству."},
    }},
    {.value = 5, .heading_when = rules::Heading::None, .rows = {
        {.id = "V.1", .then = [](Step c) { c.n().life_score_children_troubles += 9; }},
        {.id = "V.2", .when = [](C c) {
             // V.1 stands above this row and adds 9 to the troubles score. With the rows taken in
             // order, a chart arriving at 51 reaches 60 and clears the limit, while one arriving
             // at 50 stops at 59. The second route needs no scores, only Jupiter and Saturn both
             // POR.
             return (c.alcocoden() != kSaturn && c.n().life_score_children < 35 && c.n().life_score_children_troubles > 59 &&
                     major_aspects(c, kSaturn) < 1 && c.karm(kSaturn) < 1 && c.vedic(c.lord(5)) != "BL" &&
                     c.mal(kSaturn) > 14) ||
                    (c.alcocoden() != kSaturn && c.state(kJupiter) == "POR" && c.karm(kSaturn) < 1 &&
                     c.state(kSaturn) == "POR"); },
         .to = report_append_doc_5, .text = "Будет мало или совсем не будет детей. Если ребенок есть, то будут проблемы с ним или мало счастья от него."},
        {.id = "V.3", .when = [](C c) {
             // Venus fails the chart only when its mal is strictly above its ben. The Moon and
             // Venus must both be POR, so one of them in another state stops the line.
             return c.karm(kMoon) < 0 && c.vedic(kMoon) != "BL" && c.mal(kVenus) > c.ben(kVenus) && c.state(kVenus) == "POR" &&
                    c.state(kMoon) == "POR"; },
         .to = report_append_doc_5, .text = "У Bac будут большие трудности в любовных делах, Вы будете чувствовать себя одиноким или неправильно понятым."},
        {.id = "V.4", .when = [](C c) {
             // Reads the poverty score before V.10 adds 1 to it, while V.11 reads it afterwards.
             // At 40 against 40 this comparison fails, and the one in V.11 then passes with 41.
             // Moving V.10 would change the result for such ties.
             return c.karm(kSaturn) < 1 && c.state(kJupiter) == "POR" && c.aph(kJupiter) < 60 &&
                    c.n().life_score_poverty > c.n().life_score_wealth && c.state(kSaturn) == "POR"; },
         .to = report_append_doc_2, .text = "Позиция планет не благоприятствует богатству, она будет портить любые финансовые инвестиции, которые Вы будете делать."},
        {.id = "V.5", .when = [](C c) {
             // Saturn's karm only has to be below 1, so 0 is accepted, but the ruler of house IX
             // must be below -6.
             return c.karm(kSaturn) < 1 && c.state(kSaturn) == "POR" && c.karm(ruler_of(c, 9)) < -6; },
         .to = report_append_doc_9, .text = "Будет незаконченное образование или трудности в получении высшего образования."},
        {.id = "V.6", .when = [](C c) { return c.karm(kMercury) < 0; },
         .to = report_append_doc_3, .text = "Проблемы при сдаче экзаменов."},
        {.id = "V.7", .when = [](C c) { return c.aph(kSaturn) > 75 && major_aspects(c, kVenus) < 2; },
         .to = report_append_doc_1, .text = "Mожет быть очень серьезен"},
        {.id = "V.8", .inside = "V.7", .when = [](C c) {
             // The 9 points from V.1 count here too: children 30 against troubles 22 becomes 30
             // against 31 and passes. Nothing ties this row to V.2, so both lines can appear for
             // one chart.
             return c.n().life_score_children_troubles > c.n().life_score_children && c.karm(kMoon) < 0 &&
                    c.sup(kSaturn) < 6 && c.vedic(kJupiter) != "BL" && c.karm(kVenus) < 2; },
         .to = report_append_doc_5, .text = "Будет мало или совсем не будет детей."},
        {.id = "V.9", .when = [](C c) { return c.state(kSaturn) == "POR" && c.aph(kJupiter) > 55; },
         .to = report_append_doc_9, .text = "Будет постоянно скитаться в поисках счастья."},
        {.id = "V.10", .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "V.11", .when = [](C c) {
             // Uses the poverty score with the point from V.10 included. The wealth score has to
             // be below poverty and also below 65, so 70 against 80 gives no line.
             return c.karm(ruler_of(c, 2)) < 0 && c.alcocoden() != kJupiter && c.karm(kMoon) < 0 && c.karm(kSaturn) < 1 &&
                    c.n().life_score_poverty > c.n().life_score_wealth && major_aspects(c, kJupiter) < 3 &&
                    c.n().life_score_wealth < 65; },
         .to = report_append_doc_2, .text = "Позиция планет не благоприятствует богатству."},
    }},
    {.value = 6, .heading_when = rules::Heading::None, .rows = {
        {.id = "VI.1", .when = [](C c) {
             // Saturn's karm must lie strictly between 2 and 6; both ends fail. Equal health and
             // illness scores pass, unlike the strict score comparisons in house V.
             return c.n().health_score >= c.n().illness_score && c.karm(kSaturn) > 2 && c.karm(kSaturn) < 6; }},
        {.id = "VI.2", .inside = "VI.1", .when = [](C c) {
             // A Moon karm above 4 needs only Jupiter ahead of Saturn. With a Moon karm of 2,
             // Jupiter, Mercury and the ruler of house VI must make up for it.
             return (c.aph(kJupiter) > c.aph(kSaturn) && c.karm(kMoon) > 4) ||
                    (c.karm(kMoon) > 1 && c.aph(kJupiter) > 70 && c.karm(kMercury) > 3 && c.karm(ruler_of(c, 6)) > 5); },
         .to = report_append_doc_6, .text = "Xорошие жизненность и здоровье. Сильный аппетит,много ест."},
    }},
    {.value = 7, .heading_when = rules::Heading::None, .rows = {
        {.id = "VII.1", .when = [](C c) {
             // Reads house VII twice, by its lord for mal and by its ruler for karm. Venus or the
             // Moon as alcocoden cancels the line.
             return c.alcocoden() != kVenus && c.alcocoden() != kMoon && c.mal(c.lord(7)) > 16 && c.karm(ruler_of(c, 7)) < 0 &&
                    c.karm(kMoon) < 0 && c.karm(kVenus) < -5 && c.mal(kVenus) > 9 && c.mal(kSaturn) > 6; },
         .to = report_append_doc_7, .text = "Трудности в партнерстве и супружестве."},
        {.id = "VII.2", .when = [](C c) { return c.aph(kSaturn) > 75 && c.ben(kSaturn) > 8; }},
        {.id = "VII.3", .inside = "VII.2", .when = [](C c) { return c.anareta() != kSaturn; },
         .to = report_append_doc_1, .text = "Mного крутых подъемов в жизни."},
        {.id = "VII.4", .inside = "VII.3", .when = [](C c) {
             // Hangs on VII.3 and so on VII.2, which supply Saturn's aph above 75, ben above 8 and
             // the anareta exclusion. Its karm above 6 and ben above mal are the reverse of VII.5,
             // so the two lines never appear together.
             return c.state(kMars) == "DOB" && c.sup(kSaturn) > 8 && c.karm(kSaturn) > 6 && c.ben(kSaturn) > c.mal(kSaturn) &&
                    c.aph(kNeptune) > 50 && c.aph(kUranus) > 50 && c.state(kSaturn) == "DOB"; },
         .to = report_append_doc_1, .text = "Зрелая натура, дисциплинированный, духовный, проживет долго."},
        {.id = "VII.5", .inside = "VII.2", .when = [](C c) {
             // Guarded by VII.2, not VII.3, so Saturn as anareta does not stop it. The guard's ben
             // above 8 means that mal has to be above 8 as well to exceed it.
             return c.n().life_score_poverty > c.n().life_score_wealth && c.karm(kSaturn) < -3 &&
                    c.mal(kSaturn) > c.ben(kSaturn) && c.aff(kSaturn) > c.sup(kJupiter); },
         .to = report_append_doc_1, .text = "Однако может быть беден, незначителен, неуверен в себе, жизнь может быть трудна."},
        {.id = "VII.6", .when = [](C c) { return c.aph(kSaturn) > 90 || c.karm(kSaturn) > 3; }},
        {.id = "VII.7", .inside = "VII.6", .when = [](C c) {
             // The sum measures how much Saturn is involved, good or bad: mal 9 with ben 8 gives
             // 17 and passes, as does mal 17 with ben 0.
             return c.anareta() != kSaturn && (c.mal(kSaturn) + c.ben(kSaturn)) > 16; },
         .to = report_append_doc_7, .text = "Ваш партнер может быть (много) старше."},
        {.id = "VII.8", .when = [](C c) { return c.n().life_score_marriage > c.n().life_score_marriage_troubles; },
         .to = report_append_doc_7, .text = "Велика вероятность нескольких браков."},
        {.id = "VII.9", .when = [](C c) {
             // Shares the POR state and negative karm of Venus with VII.10. Here Venus must also
             // not be BL, but a Moon karm of -1 is enough.
             return c.vedic(kVenus) != "BL" && c.state(kVenus) == "POR" && c.karm(kVenus) < 0 && c.karm(kMoon) < 0; },
         .to = report_append_doc_7, .text = "Cупружеская жизнь достаточно трудна."},
        {.id = "VII.10", .when = [](C c) {
             // Asks more of the Moon than VII.9, with aff above 18 and karm below -3, and leaves
             // Venus's vedic value out. A Venus with BL can therefore still give this line.
             return c.aff(kMoon) > 18 && c.state(kVenus) == "POR" && c.karm(kVenus) < 0 && c.karm(kMoon) < -3; },
         .to = report_append_doc_1, .text = "Может быть равнодушен к домашним делам, и это будет причиной недовольства супруга(и)."},
        {.id = "VII.11", .when = [](C c) {
             // Silent guard for VII.12 to VII.14. The first route starts from Neptune, the second
             // from Jupiter and Saturn; the lord of house XII matters only in the second.
             return (c.karm(kNeptune) > 2 && c.ben(kSaturn) > 1.5 && c.aph(kJupiter) > 55) ||
                    (c.anareta() != kJupiter && c.anareta() != kSaturn && c.karm(kJupiter) > 5.5 && c.karm(kSaturn) > 3 &&
                     c.ben(c.lord(12)) > 6); }},
        {.id = "VII.12", .inside = "VII.11", .when = [](C c) { return c.karm(kSaturn) > 4 && c.aph(kSaturn) > 70; },
         .to = report_append_doc_10, .text = "Могут проявиться способности к сельскому хозяйству или любовь к пребыванию на открытом воздухе."},
        {.id = "VII.13", .inside = "VII.11", .when = [](C c) { return c.vedic(kSaturn) == "BL"; },
         .to = report_append_doc_9, .text = "Проживание в иностранных государствах."},
        {.id = "VII.14", .inside = "VII.11", .when = [](C c) {
             // Jupiter's karm above 5 is already certain when the guard opened by its second
             // route, which wants 5.5. After the first route it is a new demand, and Neptune must
             // rise from 2 to 5.
             return c.karm(kNeptune) > 5 && c.sup(kJupiter) > 8 && c.karm(kJupiter) > 5; },
         .to = report_append_doc_9, .text = "Там Вы легко достигнете высокого положения и почета."},
        {.id = "VII.15", .when = [](C c) { return c.state(kMercury) == "DOB" && c.sup(kMercury) > 6 && c.karm(kMercury) > 2; },
         .to = report_append_doc_3, .text = "Cпособности в учебе, позволяет добиться интеллектуальных успехов."},
        {.id = "VII.16", .when = [](C c) {
             // Saturn's mal only has to exceed its ben, with no fixed floor, so 3 against 2
             // passes. The other three tests carry the weight of the row.
             return c.mal(kSaturn) > c.ben(kSaturn) && c.aph(kMercury) > 75 && c.aff(kMars) > 8 && c.aph(kChiron) > 45; },
         .to = report_append_doc_1, .text = "Личность может иметь две стороны - одна из сторон может быть терпелива и смиренна, а другая - опрометчивой, подверженной криминальным инстинктам."},
        {.id = "VII.17", .when = [](C c) {
             return c.aff(kNeptune) > 9 && c.aff(kChiron) > 9 && c.karm(kMercury) < -2 && c.mal(kSaturn) > 8 &&
                    c.aph(kUranus) > 50; },
         .to = report_append_doc_1, .text = "Cклонны к риску и обману."},
        {.id = "VII.18", .when = [](C c) {
             // Mars must clear 70 and Neptune too: 80 passes against 75 and fails against 85.
             // Opens VII.19, which adds limits for Mars, Pluto and Jupiter.
             return c.harmonic_yang() > c.harmonic_yin() && c.aph(kMars) > 70 && c.aph(kMars) > c.aph(kNeptune) &&
                    c.sup(kSaturn) > 4; },
         .to = report_append_doc_10, .text = "Pешительны и способны брать на себя ответственность."},
        {.id = "VII.19", .inside = "VII.18", .when = [](C c) {
             return c.karm(kMars) > 2 && c.karm(kPluto) > 7 && c.aff(kPluto) > 3.5 && c.state(kJupiter) == "POR"; },
         .to = report_append_doc_1, .text = "Tребовательны или властны, повелительны."},
        {.id = "VII.20", .when = [](C c) { return c.vedic(kMoon) == "BL"; }},
        {.id = "VII.21", .inside = "VII.20", .when = [](C c) {
             // Venus with BL is enough once the Moon has it. Otherwise mal must stay below 11, and
             // a karm of -4 counts the same as 4 because of the absolute value.
             return c.vedic(kVenus) == "BL" || (c.aph(kVenus) > 75 && c.ben(kVenus) > 6 && c.mal(kVenus) < 11 &&
                                                std::abs(c.karm(kVenus)) > 3.5 && c.karm(kSaturn) > 1); },
         .to = report_append_doc_1, .text = "Красивы."},
        {.id = "VII.22", .when = [](C c) { return c.ben(kMars) > 8; },
         .to = report_append_doc_4, .text = "Достигают успеха вдали от того места, где родились."},
        {.id = "VII.23", .when = [](C c) {
             // The second route drops the fixed limits for Mars and Mercury. Mars with mal 9
             // against ben 4 and Mercury with 12 against 10 fail the first route, yet pass the
             // second if Jupiter's count in phenomenal_aspects_minus is above 1.5.
             return (c.mal(kMars) > 11 && c.mal(kMercury) > 17) ||
                    (c.n().phenomenal_aspects_minus[kJupiter] > 1.5 && c.mal(kMars) > c.ben(kMars) &&
                     c.mal(kMercury) > c.ben(kMercury)); },
         .to = report_append_doc_6, .text = "Могут быть трудности с работниками, подчиненными и арендаторами."},
    }},
    {.value = 8, .heading_when = rules::Heading::None, .rows = {
        {.id = "VIII.1", .when = [](C c) {
             // Jupiter has to be weak on both karm and sup: a sup of 5 stops the row even with a
             // strongly negative karm.
             return c.aff(kSaturn) > 4 && c.karm(kJupiter) < 0 && c.sup(kJupiter) < 5 && c.mal(kSaturn) > 14; },
         .to = report_append_doc_7, .text = "Проблемы с супругом, возникающие из-за совместных финансов."},
        {.id = "VIII.2", .when = [](C c) {
             // Only charts where Saturn rules house VII can pass. The karm limit for the ruler of
             // house II is a ceiling, so 2 is still accepted and 3 is not.
             return c.karm(ruler_of(c, 2)) < 3 && ruler_of(c, 7) == kSaturn && c.sup(kJupiter) < 5; },
         .to = report_append_doc_2, .text = "Hе будет иметь финансовых выгод от партнера по браку."},
    }},
    {.value = 9, .heading_when = rules::Heading::None, .rows = {
        {.id = "IX.1", .when = [](C c) {
             // Each route has its own alcocoden exclusion: Saturn for the first, the Sun for the
             // second. A Saturn mal of 15 is too low for the first and passes only if the Sun and
             // Jupiter tests hold as well.
             return (c.alcocoden() != kSaturn && c.mal(kSaturn) > 18) ||
                    (c.alcocoden() != kSun && c.mal(kSaturn) > 13 && c.aff(kSun) > 6.5 && c.karm(kSun) < 0 &&
                     c.aff(kSaturn) > 4 && c.karm(kJupiter) < 2 && c.mal(kSun) > 5 && c.vedic(kJupiter) != "BL"); },
         .to = report_append_doc_4, .text = "Жизнь отца может быть трудна. Отношения с отцом могут быть лишены сердечности или будут напряженными."},
        {.id = "IX.2", .when = [](C c) { return c.mal(kSaturn) > 13 && c.aff(kSaturn) > 8; },
         .to = report_append_doc_9, .text = "Будет мало поездок в иностранные государства."},
        {.id = "IX.3", .when = [](C c) {
             // Uranus may have karm of either sign beyond 3, but Neptune's must be positive and
             // above 5.
             return c.aph(kUranus) > 75 && c.sup(kNeptune) > 4.5 && std::abs(c.karm(kUranus)) > 3 && c.karm(kNeptune) > 5; },
         .to = report_append_doc_9, .text = "Будет сильный интерес к различным видам духовного знания."},
    }},
    {.value = 10, .heading_when = rules::Heading::None, .rows = {
        {.id = "X.1", .when = [](C c) {
             // Combines bad karm for Jupiter and Mars with high sup and ben values, so a chart
             // that is weak throughout does not get this line.
             return c.karm(kJupiter) < -2 && c.sup(kPluto) > 8 && c.karm(kMars) < -5 && c.sup(kJupiter) > 8 &&
                    c.ben(kJupiter) > 12 && c.ben(kVenus) > 17 && c.aph(kPluto) > 70; },
         .to = report_append_doc_1, .text = "Mного крутых подъемов и падений в жизни."},
        {.id = "X.2", .when = [](C c) {
             // Saturn's karm must be positive here, above 5, while Jupiter's is below -2. The
             // Jupiter limit is the same as in X.1, so both lines can print together.
             return c.karm(kJupiter) < -2 && c.aff(kSaturn) > 3.5 && c.mal(c.lord(10)) > 9 && c.karm(kSaturn) > 5 &&
                    c.aph(kSaturn) > 63; },
         .to = report_append_doc_10, .text = "Значительные жизненные подъемы и падения, поэтому успех в карьере может быть очень нестабилен."},
        {.id = "X.3", .when = [](C c) { return c.aph(kPluto) > 53 && c.karm(kSaturn) > 2 && c.sup(kSaturn) > 8; },
         .to = report_append_doc_10, .text = "Tенденция к лидерству и высокая дисциплинированность в профессиональной области."},
        {.id = "X.4", .when = [](C c) {
             // Prints its own line and guards X.5 and X.6. Saturn as anareta therefore removes all
             // three.
             return c.anareta() != kSaturn && c.karm(kMoon) > 2 && c.ben(c.lord(1)) > 14 && c.karm(kSaturn) > 6 &&
                    c.ben(kJupiter) > 12 && c.sup(kJupiter) > 8 && c.aph(kJupiter) > 55; },
         .to = report_append_doc_10, .text = "Будет поглощен своей карьерой и будет обладать выдающимися организаторскими способностями."},
        {.id = "X.5", .inside = "X.4", .when = [](C c) { return c.vedic(kJupiter) == "BL" && c.sup(kMoon) > 14; },
         .to = report_append_doc_10, .text = "Oчень привлекает администраторская деятельность,благотворно влияющая на огромное число людей."},
        {.id = "X.6", .inside = "X.4", .when = [](C c) {
             // The ruler of house IX is tested for sup and as anareta, while ben is read for the
             // lord of house XII. The guard has excluded Saturn as anareta, so that test is
             // already met when Saturn rules house IX.
             return c.sup(ruler_of(c, 9)) > 9 && c.anareta() != ruler_of(c, 9) && c.ben(c.lord(12)) > 14; },
         .to = report_append_doc_10, .text = "Вы получите помощь от правительства и достигнете огромного успеха за границей."},
        {.id = "X.7", .when = [](C c) { return c.yang_count() >= c.yin_count() && c.ben(kMars) > 8; }},
        {.id = "X.8", .inside = "X.7", .when = [](C c) {
             // The guard lets a tie of yang and yin counts through. The Sun as alcocoden helps
             // only with a strong lord of house X; the other route ignores both.
             return (c.ben(c.lord(10)) > 17 && c.alcocoden() == kSun) ||
                    (c.aph(kPluto) > 50 && c.sup(kMars) > 7 && c.aph(kMercury) > 90 && c.sup(kPluto) > 9); },
         .to = report_append_doc_10, .text = "Будет обладать огромным честолюбием, лидерской способностью и силой."},
        {.id = "X.9", .when = [](C c) {
             // Limits Saturn from both sides, mal below 11 and ben above 3.5, and asks for an aph
             // above 85 from Saturn and Mars alike. Also opens X.10 and X.11.
             return c.anareta() != kSaturn && c.mal(kSaturn) < 11 && c.sup(kMars) > 9 && c.aph(kSaturn) > 85 &&
                    c.sup(kSaturn) > 8 && c.karm(kSaturn) > 2.5 && c.ben(kSaturn) > 3.5 && c.aph(kMars) > 85; },
         .to = report_append_doc_10, .text = "Возможно, деятельность будет связана с плотничьим делом, строительством, горным делом, сталью, железом, углем, лесом или с ручным трудом либо человек может стать судьей, священником или законодателем."},
        {.id = "X.10", .inside = "X.9", .when = [](C c) {
             // X.9 has already put Saturn's aph above 85, so the result turns on Venus: vedic PAG-
             // and a ben below 8.
             return c.aph(kSaturn) > 80 && c.vedic(kVenus) == "PAG-" && c.ben(kVenus) < 8; },
         .to = report_append_doc_5, .text = "Mожет быть сильно аскетическая натура."},
        {.id = "X.11", .inside = "X.9", .when = [](C c) {
             // Jupiter needs a low mal as well as a high ben: 13 with a mal of 3 passes and 13
             // with 4 fails.
             return c.karm(kJupiter) > 5 && c.ben(kJupiter) > 12 && c.anareta() != kJupiter && c.mal(kJupiter) < 4; },
         .to = report_append_doc_9, .text = "Будет купаться в священных водах Ганга и совершит множество паломничеств в святые земли."},
    }},
    {.value = 11, .heading_when = rules::Heading::None, .rows = {
        {.id = "XI.1", .then = [](Step c) { c.n().life_score_wealth += 1; }},
    }},
    {.value = 12, .heading_when = rules::Heading::None, .rows = {
        {.id = "XII.1", .when = [](C c) {
             // Jupiter carries the fixed limits, while house II is read twice: mal for its lord
             // and karm for its ruler, where -1 is not low enough.
             return c.mal(kJupiter) > 13 && c.aff(kJupiter) > 6.5 && c.mal(c.lord(2)) > 5 && c.karm(ruler_of(c, 2)) < -1; },
         .to = report_append_doc_2, .text = "Oсаждаем тратами и не может сохранить то, что заработал."},
        {.id = "XII.2", .when = [](C c) { return c.karm(kSaturn) < 0 && c.mal(kVenus) > 9 && c.ben(kVenus) < 21; },
         .to = report_append_doc_8, .text = "Ваши спальни будут просты и непритязательны."},
        {.id = "XII.3", .when = [](C c) {
             // The lord of house XII must have exactly the vedic value PAG-; merely not being BL,
             // as other rows ask, is not enough.
             return c.karm(kMoon) < 0 && c.karm(kVenus) < -1 && c.karm(ruler_of(c, 5)) < -5 && c.vedic(c.lord(12)) == "PAG-" &&
                    c.mal(c.lord(12)) > 14; },
         .to = report_append_doc_5, .text = "Получит мало сексуальных удовольствий в жизни."},
    }},
}};
// clang-format on

}  // namespace

// Run once per session, since the illness, poverty, children's troubles and wealth scores are
// raised with +=. Its place among the readings matters too: the rising sign table compares three
// of these scores. A saturn_house result of 0 matches none of the blocks 1 to 12.
void vedic_saturn_house_reading(Session& s) { read(kSaturnInHouses, s); }
