// The lords of the houses in the whole-sign houses: for the lords of I, II, IX,
// IV and V in turn, the house the lord stands in picks its rows (the lord of N in
// house M); the later lords follow. The rows write lines and move the life-area
// scores, the mother's score and the trade and astrology counters.
#include <cmath>

#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "profession/profession_state.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;
using vedic_rows::find_lord_house;
using vedic_rows::lord_at;

int m(C c) { return c.value; }
// Reads the two scores as they stand when the row is tried, so rows above that raise one of them
// count. Level scores are not ahead: 5 against 5 gives false, 6 against 5 gives true.
bool wealth_ahead(C c) { return c.n().life_score_wealth > c.n().life_score_poverty; }
// Goes through vedic_rows::ruler_of, while other rows ask c.lord(n); putting one look-up in place
// of the other changes a row wherever the two differ.
int cusp2_ruler(C c) { return vedic_rows::ruler_of(c, 2); }
int cusp4_ruler(C c) { return vedic_rows::ruler_of(c, 4); }
// Returns a reference, so that += on the result changes the counter itself. It takes the writable
// reading, which is why a row's .when, given a const one, has to read the counter directly, as
// IV.19.1 does.
double& trade(Step c) { return c.counters().category_counters[category_counter_trade]; }

// clang-format off
const ReadingTable kHouseLords{"vedic_house_lord_placement_reading", {
    // The lord of I.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<1>, .rows = {
        {.id = "I.1", .when = lord_at<1>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "I.2", .when = lord_at<2>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "I.3", .when = [](C c) {
             // The bounds here and in the rows below are strict: a kVenus value of exactly 80
             // fails, as does kMars at 60.
             return m(c) == 2 && c.sex() == kMale && c.aph(kSun) > 90 && c.aph(kVenus) > 80 && c.aph(kMars) > 60; },
         .to = report_append_doc_7, .text = "У Вас будет много жен."},
        {.id = "I.4", .when = [](C c) {
             // kSaturn has to pass a fixed bound and also beat kVenus: 80 against 70 holds, 80
             // against 82 fails although 80 is above 75.
             return m(c) == 2 && c.aph(kSaturn) > 75 && c.sup(kVenus) < 3 && c.state(kJupiter) == "POR" &&
                    c.aph(kSaturn) > c.aph(kVenus); },
         .to = report_append_doc_2, .text = "Cклоны к экономии, бережливы и практичны."},
        {.id = "I.5", .when = [](C c) {
             // Independent of I.3 and I.4, though all three ask for house 2; a chart that meets
             // several of them gets several lines, each in its own report channel or one shared
             // with another row.
             return m(c) == 2 && c.karm(kJupiter) > 6 && c.aph(kUranus) > 55 && c.aph(kNeptune) > 60 &&
                    c.aph(kJupiter) > 55; },
         .to = report_append_doc_9, .text = "У Вас есть способность понимать законы, удивительное предвидение."},
        {.id = "I.6", .when = [](C c) {
             // Both karm values must be negative, but kJupiter by more: -6 passes and -5 does not,
             // while for kSaturn anything below 0 is enough.
             return m(c) == 3 && c.state(kSaturn) == "POR" && c.karm(kSaturn) < 0 && c.karm(kJupiter) < -5; },
         .to = report_append_doc_2, .text = "Cтанет зарабатывать меньше денег, начиная с возраста 40 или 46 лет."},
        {.id = "I.7", .when = lord_at<4>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "I.8", .when = lord_at<6>, .then = [](Step c) { c.n().illness_score += 1; }},
        {.id = "I.9", .when = [](C c) {
             return m(c) == 8 && c.aph(kUranus) > 55 && c.aph(kNeptune) > 55 && c.sup(kPluto) > 8; },
         .to = report_append_doc_8, .text = "Знание тайных (оккультных) сил."},
        {.id = "I.10", .when = lord_at<10>, .then = [](Step c) {
             // These raises stand before I.11 and I.12, which test the same scores for the same
             // house 10. Moving the row below them would make both rows harder to meet.
             c.n().fame_score += 1;
             c.n().life_score_wealth += 1; }},
        {.id = "I.11", .when = [](C c) {
             // wealth_ahead sees the point I.10 has just added: a chart that came in with 7 wealth
             // and 7 poverty stands at 8 to 7 here and passes that part. The line also needs all
             // the planet tests, and I.11.1 hangs on the whole set.
             return m(c) == 10 && c.karm(kSaturn) > 0 && c.sup(kJupiter) > 4 && c.vedic(kJupiter) == "BL" &&
                    wealth_ahead(c) && c.karm(kSun) > 1 && c.aph(kMercury) > 90 && c.aph(kVenus) > 99 &&
                    c.aph(kJupiter) > 55 && c.karm(kPluto) > 1; },
         .to = report_append_doc_10, .text = "Уважение или известность, богатство, хорошая карьера, прекрасная репутация, высокий статус."},
        {.id = "I.11.1", .inside = "I.11", .when = [](C c) {
             // Nested in I.11, so it adds its line on top of the parent's and repeats none of the
             // parent's tests.
             return c.state(kSaturn) == "DOB" && c.state(kMars) == "DOB"; },
         .to = report_append_doc_1, .text = "Здоровье, сила, длинная жизнь."},
        {.id = "I.12", .when = [](C c) {
             // Writes nothing itself; it gates I.12.1, which adds the fame test. With the point
             // from I.10, a fame score of 3 on entry has become 4 and passes the > 3 there, while
             // 2 has become 3 and fails.
             return m(c) == 10 && wealth_ahead(c) && c.state(kSaturn) == "DOB" && c.vedic(kJupiter) == "BL" &&
                    c.state(kJupiter) == "DOB" && c.state(kSun) == "DOB"; }},
        {.id = "I.12.1", .inside = "I.12", .when = [](C c) { return c.n().fame_score > 3 && wealth_ahead(c); },
         .to = report_append_doc_2, .text = "Будете обладать славой и богатством, которое Вы заработали сами."},
        {.id = "I.13", .when = lord_at<11>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "I.14", .when = [](C c) {
             // House 11 applies to all three ways in. kJupiter as alcocoden is enough alone; kSun
             // as alcocoden needs a male chart and sup of kJupiter above 8; any other alcocoden
             // needs the four tests of the last group. The outer brackets keep the house test from
             // binding to the first way alone.
             return m(c) == 11 &&
                    ((c.sex() == kMale && c.alcocoden() == kSun && c.sup(kJupiter) > 8) || c.alcocoden() == kJupiter ||
                     (c.vedic(kJupiter) == "BL" && c.sup(kJupiter) > 8 && c.state(kSaturn) == "DOB" &&
                      c.karm(kJupiter) > 5)); },
         .to = report_append_doc_2, .text = "Bсегда будут приобретения"},
        {.id = "I.15", .when = lord_at<12>, .then = [](Step c) { c.n().life_score_poverty += 1; }},
    }},
    // The lord of II.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<2>, .rows = {
        {.id = "II.1", .when = [](C c) { return m(c) == 2 || m(c) == 4 || m(c) == 5; },
         .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "II.2", .when = lord_at<6>, .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "II.3", .when = [](C c) {
             // The sizes of the two ess values are compared without their signs: kMars at -6 beats
             // kSaturn at 4, since 6 > 4. For kVenus the sign does count, and -9 passes where 9
             // fails.
             return m(c) == 7 && c.sex() == kMale && c.aph(kVenus) > c.aph(kSaturn) && c.ess(kVenus) < -8 &&
                    std::fabs(c.ess(kMars)) > std::fabs(c.ess(kSaturn)) && c.aph(kMars) > c.aph(kSaturn) &&
                    c.aff(kVenus) > 8; },
         .to = report_append_doc_7, .text = "Cклонность ходить к чужой жене."},
        {.id = "II.3.1", .inside = "II.3", .when = [](C c) {
             // The parent has already put kMars above kSaturn in aph; with kSaturn above kUranus
             // here the three must fall in that order, for instance 80, 60, 50.
             return c.aph(kMars) > 75 && c.sup(kSaturn) > 9 && c.aph(kSaturn) > c.aph(kUranus); },
         .to = report_append_doc_10, .text = "Будет врачом."},
        {.id = "II.4", .when = [](C c) {
             // Not nested in II.3, so both lines can appear. It asks less of kMars, above 65
             // instead of the 75 in II.3.1, and leaves out the ess and aff tests.
             return m(c) == 7 && c.sex() == kMale && c.aph(kVenus) > c.aph(kSaturn) && c.aph(kMars) > 65; },
         .to = report_append_doc_5, .text = "Из-за незаконных отношений может быть отцом внебрачного ребенка."},
        {.id = "II.5", .when = [](C c) {
             // With the two marriage scores level nothing is written; the first has to be the
             // larger.
             return m(c) == 7 && c.n().life_score_marriage > c.n().life_score_marriage_troubles; },
         .to = report_append_doc_2, .text = "Богатство возрастает после брака."},
        // The lord of III is Venus, Mars, Jupiter or Saturn.
        {.id = "II.6", .when = [](C c) {
             // lord(3) > 3 compares planet numbers, so the row rests on the order of the planet
             // constants: renumbering them would change which lords pass without any error.
             return m(c) == 8 && c.lord(3) > 3 && c.state(kMercury) == "POR" && c.karm(kMercury) < -2 &&
                    c.aph(kSaturn) < 50 && c.alcocoden() != kMercury; },
         .to = report_append_doc_1, .text = "Речевые дефекты."},
        {.id = "II.7", .when = lord_at<8>, .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "II.8", .when = lord_at<10>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "II.9", .when = [](C c) {
             // The wealth test includes the point II.8 has just added for house 10. The row writes
             // nothing and serves as the gate of II.9.1. The bound of 1.5 shows that karm values
             // need not be whole, so they should not be rounded before they get here.
             return m(c) == 10 && wealth_ahead(c) && c.sup(kSun) > 15 && c.sup(kSaturn) > 25 && c.aph(kVenus) > 99 &&
                    c.aph(kJupiter) > 55 && c.karm(kJupiter) > 6 && c.karm(kSun) > 3 && c.sup(kJupiter) > 6 &&
                    c.karm(kPluto) > 1.5; }},
        {.id = "II.9.1", .inside = "II.9", .when = [](C c) {
             // One match sends two separate texts to the same channel, through .to and .to2; both
             // depend on this one test.
             return c.state(kSaturn) == "DOB" && c.state(kMercury) == "DOB"; },
         .to = report_append_doc_2, .text = "Благоприятная позиция планет для заработков, богатство благодаря карьере, высокий статус и хорошая репутация.",
         .to2 = report_append_doc_2, .text2 = "Возможны заработки посредством карьеры или доходы от правительства либо вышестоящих персон."},
        {.id = "II.10", .when = lord_at<11>, .then = [](Step c) { c.n().life_score_wealth += 2; }},
        {.id = "II.11", .when = [](C c) {
             // II.10 has already added 2 to wealth for house 11, whether or not this line is
             // written: the score follows the house alone, the text the planets as well.
             return m(c) == 11 && c.aph(kJupiter) > 55 && c.sup(kVenus) > 2 && c.karm(kJupiter) > 5; },
         .to = report_append_doc_2, .text = "Заработки посредством широкого спектра средств"},
        {.id = "II.12", .when = lord_at<12>, .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "II.13", .when = [](C c) {
             // Poverty has just been raised by II.12 for the same house, so scores that were
             // level, 5 and 5, are 6 to 5 here and pass. The aff value of kSaturn is measured
             // against the sup value of kJupiter, not against a fixed bound.
             return m(c) == 12 && c.n().life_score_poverty > c.n().life_score_wealth && c.aff(kMoon) > 13 &&
                    c.aff(kSaturn) > c.sup(kJupiter) && c.state(kSaturn) == "POR" && c.state(kJupiter) == "POR" &&
                    c.karm(kSaturn) < -5; },
         .to = report_append_doc_2, .text = "Бедность."},
        {.id = "II.14", .when = [](C c) {
             // Two unrelated ways to the same line, both under house 12. The first needs kSaturn
             // as anareta and low karm values; the second asks nothing of the anareta and goes by
             // mal and aff values. The brackets round the pair keep the house test over both.
             return m(c) == 12 &&
                    ((c.karm(kJupiter) < -5 && c.karm(kMars) < 0 && c.anareta() == kSaturn && c.karm(kSaturn) < -3 &&
                      c.karm(kLilith) > c.karm(kSelena)) ||
                     (c.vedic(kMars) != "BL" && c.vedic(kJupiter) != "BL" && c.mal(kJupiter) > 9 && c.aff(kMars) > 9 &&
                      c.karm(kMoon) < 1 && c.mal(kSaturn) > 9 && c.aff(kJupiter) > 9)); },
         .to = report_append_doc_2, .text = "Oтсутствие контроля над тратами, большие долги, сквернословие, склонность ко лжи, несчастливая семейная жизнь, возможны заработки посредством нежелательных или нелегальных способов."},
        {.id = "II.15", .when = [](C c) {
             // c.lord(2) is the lord this section is about, so its own mal value is tested beside
             // those of kSaturn and kSun, which are named whatever the lord is.
             return m(c) == 12 && c.karm(kSun) < -6 && c.mal(kSaturn) > 18 && c.karm(kMoon) < 1 && c.mal(kSun) > 5 &&
                    c.mal(c.lord(2)) > 4 && c.aff(kMoon) > 8; },
         .to = report_append_doc_6, .text = "Oсложнения с правым глазом."},
    }},
    // The lord of IX: two chains on its house, one after the other.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<9>, .rows = {
        {.id = "IX.1", .when = lord_at<1>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "IX.2", .when = [](C c) { return m(c) == 3 && c.lord_sign(1) != 10; },
         .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "IX.3", .when = lord_at<11>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "IX.4", .when = lord_at<1>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "IX.5", .when = [](C c) {
             // For house 1 both IX.1 and IX.4 have added a point by now. A wealth score of 49 at
             // the start of this section is 51 here and passes > 50; 48 becomes 50 and fails.
             // Merging the two rows would shift that limit by one.
             return m(c) == 1 && c.n().life_score_wealth > 50 && c.vedic(kJupiter) == "BL" && c.sup(kJupiter) < 5 &&
                    c.ben(kMars) > 5 && c.state(kMars) == "DOB" && c.state(kJupiter) == "POR" &&
                    c.state(kMercury) == "DOB"; },
         .to = report_append_doc_1, .text = "Вы заработаете богатство сами, своими собственными усилиями, будете мужественным и умным."},
        {.id = "IX.6", .when = [](C c) {
             // Mixes an upper bound with lower ones: kJupiter must stay under 55 while kUranus and
             // kNeptune must exceed it. A value of exactly 55 for one of them fails the row.
             return m(c) == 8 && c.aph(kJupiter) < 55 && c.aph(kUranus) > 55 && c.aph(kNeptune) > 55 &&
                    c.aff(kSaturn) > 9 && c.karm(kSaturn) < 0; },
         .to = report_append_doc_9, .text = "Желания не исполняются; затрачивает большие усилия, а эффект их незначителен, интерес к оккультным или секретным делам."},
        {.id = "IX.7", .when = lord_at<10>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
    }},
    // The lord of IV.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<4>, .rows = {
        {.id = "IV.1", .when = lord_at<2>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "IV.2", .when = [](C c) {
             // The point for house 2 comes from IV.1 and does not depend on these tests.
             return m(c) == 2 && c.karm(kChiron) < -3 && c.aph(kMercury) > 65 && c.aff(kChiron) > 9 &&
                    c.aph(kUranus) > 50; },
         .to = report_append_doc_1, .text = "Вы предприимчивы или авантюрны. Хитрый и обманчивый характер."},
        {.id = "IV.3", .when = [](C c) { return m(c) == 2 && c.house_sign(1) == 9; }},
        {.id = "IV.3.1", .inside = "IV.3", .when = [](C c) {
             // The parent IV.3 has settled house 2 and house_sign(1) == 9 and writes nothing, so
             // without these tests the chart gets no line from the pair.
             return c.vedic(kJupiter) != "BL" && c.vedic(kMoon) != "BL" && c.karm(kJupiter) < 0 &&
                    c.aff(kJupiter) > c.sup(kSaturn) && c.state(kPluto) == "POR"; },
         .to = report_append_doc_2, .text = "Разногласия в семье, умственное напряжение, потеря богатства и отцовской собственности, утрата материнского счастья, крупные споры, связанные с собственностью."},
        {.id = "IV.4", .when = lord_at<4>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "IV.5", .when = [](C c) {
             // Either group is enough. The first takes the karm value of the ruler of cusp 4,
             // whichever planet that is; the second names its planets and wants all four states at
             // "DOB". When the row holds it also raises the mother's score, so loosening a test
             // moves that score as well as the text.
             return m(c) == 4 &&
                    ((c.ben(kJupiter) > 12 && c.ben(kVenus) > 24 && c.karm(kMoon) > 5 && c.anareta() != kSaturn &&
                      c.karm(cusp4_ruler(c)) > 5) ||
                     (c.vedic(kMoon) == "BL" && c.vedic(kJupiter) == "BL" && c.aph(kJupiter) > 65 &&
                      c.state(kSaturn) == "DOB" && c.state(kVenus) == "DOB" && c.state(kMoon) == "DOB" &&
                      c.state(kJupiter) == "DOB")); },
         .to = report_append_doc_4, .text = "Aвтомобили и другие средства передвижения, долголетие матери.", .then = [](Step c) { c.s.vedic.mother_welfare_score += 1; }},
        {.id = "IV.6", .when = lord_at<5>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "IV.7", .when = [](C c) {
             // The totals are compared with each other, so the first condition depends on the
             // balance of the chart and not on its size: 40 against 39 passes, 90 against 90
             // fails.
             return m(c) == 5 && c.sup_total() > c.aff_total() && c.ben(kJupiter) > 9 && c.sup(kJupiter) > 8; },
         .to = report_append_doc_4, .text = "Вы будете владеть домами, землей и средствами передвижения."},
        {.id = "IV.8", .when = [](C c) {
             // IV.7, IV.8 and IV.9 all ask for house 5 but stand side by side, so one chart can
             // get all three lines, each in a different channel.
             return m(c) == 5 && c.ben(kMercury) > 8 && c.state(kMercury) == "DOB" && c.state(kSaturn) == "DOB"; },
         .to = report_append_doc_3, .text = "Хороший интеллект."},
        {.id = "IV.9", .when = [](C c) {
             // Unlike I.11, it speaks of wealth without testing the wealth score; the planets
             // alone decide.
             return m(c) == 5 && c.state(kJupiter) == "DOB" && c.vedic(kJupiter) == "BL" && c.aph(kVenus) > 80 &&
                    c.karm(kJupiter) > 7; },
         .to = report_append_doc_2, .text = "Будет обладать богатством, заработанным им самим."},
        {.id = "IV.10", .when = lord_at<6>, .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "IV.11", .when = [](C c) {
             // c.lord(3) is the lord of another house than the one this section reads, so that
             // test varies with the chart while the others name fixed planets.
             return m(c) == 6 && c.state(kMars) == "POR" && c.vedic(c.lord(3)) != "BL" && c.state(kMercury) == "POR" &&
                    c.karm(kMars) < -5; },
         .to = report_append_doc_8, .text = "Вы вовлекаетесь в ссору с жильцом (арендатором), живущим в Вашем доме."},
        {.id = "IV.12", .when = [](C c) {
             // All three aff values must pass; kMars at 9 is enough, but kMercury and kUranus at 9
             // are not, their bound being one higher.
             return m(c) == 6 && c.aff(kMars) > 8 && c.aff(kMercury) > 9 && c.aff(kUranus) > 9; },
         .to = report_append_doc_8, .text = "Несчастный случай, связанный с транспортным средством."},
        {.id = "IV.13", .when = [](C c) {
             // Looked up once and compared with three planets. The row writes nothing; its line
             // comes from IV.13.1, which adds the test on house_sign(1).
             const int a = c.anareta();
             return m(c) == 6 && (a == kMars || a == kSaturn || a == kPluto); }},
        {.id = "IV.13.1", .inside = "IV.13", .when = [](C c) { return c.house_sign(1) == 2; },
         .to = report_append_doc_8, .text = "Большие неприятности и несчастные события."},
        {.id = "IV.14", .when = [](C c) {
             // kPluto has to beat the larger of the two sup values: aff 10 against 7 and 9 passes,
             // against 7 and 12 fails.
             return m(c) == 8 && c.karm(kPluto) < 0 && c.aff(kPluto) > c.sup(kJupiter) && c.aff(kPluto) > c.sup(kVenus); },
         .to = report_append_doc_8, .text = "Некоторое время Вам придется жить, скрываясь."},
        {.id = "IV.15", .when = [](C c) {
             // Besides its line the row adds half a point to the astrologer counter, so that
             // counter must keep fractions; two such halves make one point.
             return m(c) == 8 && c.aph(kPluto) > 45 && c.aph(kUranus) > 55 && c.aph(kNeptune) > 40; },
         .to = report_append_doc_9, .text = "Cпособность к оккультным и тому подобным наукам, интерес ко всему тайному.",
         .then = [](Step c) { c.counters().category_counters[category_counter_astrologer] += 0.5; }},
        {.id = "IV.16", .when = [](C c) {
             // Only a gate: the line hangs on the karm value of the cusp 2 ruler in IV.16.1, and a
             // value of 0 there writes nothing.
             return m(c) == 8 && c.state(kMercury) == "POR" && c.state(kMars) == "POR"; }},
        {.id = "IV.16.1", .inside = "IV.16", .when = [](C c) { return c.karm(cusp2_ruler(c)) < 0; },
         .to = report_append_doc_2, .text = "Ваше транспортное средство несомненно украдут или оно будет очень сильно повреждено в результате несчастного случая."},
        {.id = "IV.17", .when = [](C c) { return m(c) == 8 && (c.house_sign(1) == 1 || c.house_sign(1) == 11); }},
        {.id = "IV.17.1", .inside = "IV.17", .when = [](C c) {
             // The parent lets house_sign(1) be 1 or 11, and this row serves both. With 1 it is
             // the only line of the pair that can appear; with 11, IV.17.2 writes its own line
             // whether or not this one holds.
             return c.aff(kLilith) > c.sup(kSelena) && c.aff(kSaturn) > 9 && c.karm(kSaturn) < 0; },
         .to = report_append_doc_8, .text = "Вы ощущаете поток зловещих мыслей."},
        {.id = "IV.17.2", .inside = "IV.17", .when = [](C c) { return c.house_sign(1) == 11; },
         .to = report_append_doc_1, .text = "Hесколько подьемов и падений в своей жизни."},
        {.id = "IV.18", .when = lord_at<8>, .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "IV.19", .when = [](C c) {
             // The comparisons form a ladder: kSaturn above kMercury, kUranus and kPluto, and
             // kMercury above kVenus and kNeptune, so kSaturn tops all five. For instance 90 for
             // kSaturn, 80 for kMercury and 70 for the rest passes. The text goes through
             // emit_profession_line and not straight to a report channel.
             return m(c) == 10 && c.cross_mutable() > c.cross_cardinal() && c.sup(kSaturn) > 8 &&
                    c.aph(kSaturn) > c.aph(kMercury) && c.aph(kSaturn) > c.aph(kUranus) &&
                    c.aph(kSaturn) > c.aph(kPluto) && c.state(kJupiter) == "DOB" && c.state(kSaturn) == "DOB" &&
                    c.aph(kMercury) > c.aph(kVenus) && c.aph(kMercury) > c.aph(kNeptune); },
         .to = emit_profession_line, .text = "Вы будете заниматься торговлей (молочная ферма, автомобили, строительные материалы), строительством, земледелием и т.п."},
        // The trade counter as it stood before row IV.20 raises it.
        {.id = "IV.19.1", .inside = "IV.19", .when = [](C c) {
             // A counter at 1 fails here even though IV.20 then makes it 2; placing IV.20 first
             // would let that chart through. The counter may hold points from readings before this
             // section, as no row above in this table raises it.
             return c.counters().category_counters[category_counter_trade] > 1 && c.aph(kJupiter) > 60 &&
                    c.vedic(kJupiter) == "BL" && c.state(kMercury) == "DOB"; },
         .to = report_append_doc_10, .text = "Tорговля будет успешной."},
        {.id = "IV.20", .when = lord_at<10>, .then = [](Step c) {
             // Depends on the house alone, so trade gains its point even where IV.19 wrote no
             // line.
             c.n().life_score_wealth += 1;
             trade(c) += 1; }},
        {.id = "IV.21", .when = [](C c) { return m(c) == 10 && c.house_sign(1) == 3 && c.state(kSaturn) == "POR"; },
         .to = report_append_doc_10, .text = "Hекоторые трудности а своей профессии."},
        {.id = "IV.22", .when = lord_at<12>, .then = [](Step c) {
             // Stands before IV.23.1 and IV.24, which weigh poverty against wealth for the same
             // house 12 and so count this point.
             c.n().life_score_poverty += 1;
             c.s.vedic.mother_welfare_score -= 1; }},
        {.id = "IV.23", .when = [](C c) { return m(c) == 12 && c.aph(kJupiter) > 55; },
         .to = report_append_doc_4, .text = "Вы будете жить в каком-то другом городе или стране. Не будет счастья жить в родном доме на своей родине."},
        {.id = "IV.23.1", .inside = "IV.23", .when = [](C c) {
             // IV.22 has already added a point to poverty: wealth 6 and poverty 5 on entry are 6
             // to 6 here, and the line is left out; 7 to 5 is needed on entry if the scores are
             // whole numbers.
             return wealth_ahead(c) && c.sup(kJupiter) > c.aff(kSaturn); },
         .to = report_append_doc_4, .text = "Вы купите землю и дом не на своей родной земле, а в другом месте."},
        {.id = "IV.23.2", .inside = "IV.23", .when = [](C c) { return c.house_sign(1) == 5; }},
        {.id = "IV.23.2.1", .inside = "IV.23.2", .when = [](C c) {
             // Third level down: house 12 and kJupiter above 55 come from IV.23, house_sign(1) ==
             // 5 from IV.23.2. The sibling IV.23.2.2 sets no test of its own and rests on those
             // two parents.
             return c.karm(kSaturn) < -4 && c.sup(kJupiter) > 8 && c.state(kSaturn) == "POR"; },
         .to = report_append_doc_4, .text = "Вы не можете найти страну, которая Вам нравится, и живете вдали от места рождения в подавленном настроении."},
        {.id = "IV.23.2.2", .inside = "IV.23.2", .to = report_append_doc_4, .text = "Если Вы покидаете родную страну и живете в другой стране, то будете вынуждены уехать из нее в какой-то день."},
        {.id = "IV.24", .when = [](C c) {
             // The reverse of the wealth test in IV.23.1, with no score changed between them, so a
             // chart gets at most one of the two lines; with level scores it gets neither.
             return m(c) == 12 && c.n().life_score_poverty > c.n().life_score_wealth && c.state(kJupiter) == "POR" &&
                    c.state(kMercury) == "POR" && c.state(kMoon) == "POR"; },
         .to = report_append_doc_1, .text = "Oтсутствие земли или дома, мало недвижимого имущества, проблемы с автомобилями, несчастье, отсутствие ученой степени, перерывы в образовании, неудачное завершение дел."},
        {.id = "IV.25", .when = [](C c) {
             // The karm value counts by size: 5 and -5 both pass, 4 and -4 do not. Since kJupiter
             // must exceed 70 here, IV.23 with its bound of 55 holds whenever this row does, and
             // both lines appear.
             return m(c) == 12 && c.ben(kJupiter) > 5 && c.sup(kJupiter) > 4.5 && std::fabs(c.karm(kJupiter)) > 4 &&
                    c.aph(kJupiter) > 70; },
         .to = report_append_doc_9, .text = "Проживание в иностранных государствах."},
    }},
    // The lord of V.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<5>, .rows = {
        {.id = "V.1", .when = lord_at<2>, .then = [](Step c) {
             // One house moves two scores, and the wealth point is still in place when the later
             // lords are read.
             c.n().life_score_children += 1;
             c.n().life_score_wealth += 1; }},
        {.id = "V.2", .when = [](C c) {
             return m(c) == 4 &&
                    ((c.anareta() != kSaturn && c.karm(kSaturn) > 6 && c.karm(kMoon) > 5 && c.ben(kVenus) > 24 &&
                      c.mal(c.lord(10)) < 11 && c.ben(c.lord(1)) > 14 && c.sup(kJupiter) > 9) ||
                     (c.anareta() != kJupiter && c.karm(kJupiter) > 6 && c.aph(kJupiter) > 75)); }},
        {.id = "V.2.1", .inside = "V.2", .when = [](C c) {
             // These tests concern kPluto and kSun, which neither way into V.2 looks at, so
             // passing the parent says nothing about them.
             return c.karm(kPluto) > 5 && c.sup(kPluto) > 9 && c.aph(kSun) > 90; },
         .to = report_append_doc_10, .text = "Будет или президентом или министром, или наставником."},
        {.id = "V.3", .when = [](C c) { return m(c) == 4 && c.house_sign(1) == 3; }},
        {.id = "V.3.1", .inside = "V.3", .when = [](C c) {
             // kSaturn at "POR" is enough by itself; otherwise all four tests in the brackets must
             // hold. && binds more tightly than ||, and the brackets make that grouping visible.
             return c.state(kSaturn) == "POR" ||
                    (c.mal(c.lord(9)) > 12 && c.karm(kSaturn) < 1 && c.vedic(kMoon) != "BL" &&
                     c.vedic(kMercury) != "BL"); },
         .to = report_append_doc_4, .text = "Вы расстаетесь со своим отцом."},
        {.id = "V.3.2", .inside = "V.3", .when = [](C c) {
             // The count is looked up by planet number, so kJupiter serves as an index; 4 aspects
             // pass and 5 do not. V.3.1 beside it is decided separately.
             return c.state(kJupiter) == "POR" && c.n().major_aspect_count[kJupiter] < 5; }},
        {.id = "V.3.2.1", .inside = "V.3.2", .when = [](C c) {
             // Reached through V.3 and V.3.2, so it also needs house 4, house_sign(1) == 3 and the
             // low aspect count. The two mal bounds differ: 1 is too little for kMercury but
             // enough for kJupiter.
             return c.mal(kMercury) > 1 && c.mal(kJupiter) > 0 && c.karm(kMercury) < 0 && c.state(kJupiter) == "POR" &&
                    c.aph(kMercury) < 75; },
         .to = report_append_doc_9, .text = "Вы встречаете препятствия в получении образования."},
        {.id = "V.4", .when = lord_at<4>, .then = [](Step c) {
             // The mother's score can be raised here and in IV.5 and lowered in IV.22; these steps
             // add up over the lords, so a lord of IV in house 12 and a lord of V in house 4
             // cancel out.
             c.n().life_score_wealth += 1;
             c.s.vedic.mother_welfare_score += 1; }},
        {.id = "V.5", .when = [](C c) {
             // The score must exceed 35 from earlier readings: V.8, which raises it, stands below
             // and applies to house 8. The lord of V is then weighed against itself, its mal value
             // against its ben value.
             return m(c) == 6 && c.n().life_score_children_troubles > 35 && c.mal(c.lord(5)) > c.ben(c.lord(5)); },
         .to = report_append_doc_5, .text = "Вы столкнетесь с препятствиями в рождении потомства."},
        {.id = "V.5.1", .inside = "V.5", .when = [](C c) {
             // Four karm bounds with one exception to their pattern: kMars passes at -5, the other
             // three need to be below -5.
             return c.karm(kSaturn) < -5 && c.karm(kMars) < -4 && c.karm(kVenus) < -5 && c.karm(kJupiter) < -5 &&
                    c.mal(kMoon) > c.ben(kJupiter) && c.mal(kSaturn) > 8; },
         .to = report_append_doc_5, .text = "Эти препятствия будут вызваны болезнью."},
        {.id = "V.6", .when = [](C c) {
             // Each of the two planets has a fixed bound and must also beat kSaturn: with kSaturn
             // at 85, kVenus at 82 fails although it is above 80.
             return m(c) == 7 && c.aph(kVenus) > 80 && c.aph(kMars) > 75 && c.aph(kVenus) > c.aph(kSaturn) &&
                    c.aph(kMars) > c.aph(kSaturn); },
         .to = report_append_doc_7, .text = "Cклонность к противоположному полу, это проявляется в любовных интригах."},
        {.id = "V.7", .when = [](C c) { return m(c) == 7 && c.house_sign(1) != 1 && c.house_sign(1) != 7; }},
        {.id = "V.7.1", .inside = "V.7", .when = [](C c) {
             // The parent takes house 7 but shuts out house_sign(1) of 1 and 7, so for those two
             // signs the line stays away whatever the planets are.
             return c.aph(kJupiter) > 65 && c.sup(kMercury) > c.aff(kSaturn); },
         .to = report_append_doc_9, .text = "Вы прилагаете усилия, чтобы достичь в образовании степени бакалавра или магистра гуманитарных наук."},
        {.id = "V.8", .when = lord_at<8>, .then = [](Step c) { c.n().life_score_children_troubles += 1; }},
        {.id = "V.9", .when = [](C c) { return m(c) == 8 && c.vedic(kMercury) != "BL" && c.aff(kMoon) > 13; },
         .to = report_append_doc_2, .text = "Потери из-за неудачных инвестиций"},
        {.id = "V.10", .when = [](C c) {
             // V.8 has added its point for house 8 already; this row and V.9 decide on text alone
             // and change no score.
             return m(c) == 8 && c.vedic(kVenus) != "BL" && c.state(kVenus) == "POR" && c.state(kMoon) == "POR"; },
         .to = report_append_doc_5, .text = "Трудности в любовных делах"},
        {.id = "V.11", .when = [](C c) {
             return m(c) == 9 && c.n().fame_score > 0 && c.karm(kSaturn) > 5 && c.vedic(kJupiter) == "BL" &&
                    c.aph(kSun) > 90 && c.state(kMoon) == "DOB"; },
         .to = report_append_doc_10, .text = "Вы будете писателем (или автором научных трудов), станете известным и прославите свою семью."},
        {.id = "V.12", .when = lord_at<10>, .then = [](Step c) {
             // The same two raises as I.10 gives the lord of I, so with both lords in house 10 a
             // chart gains 2 fame and 2 wealth.
             c.n().fame_score += 1;
             c.n().life_score_wealth += 1; }},
        {.id = "V.13", .when = [](C c) {
             // Unlike V.11 it does not ask for a fame score, and house 11 keeps the two similar
             // lines from appearing together.
             return m(c) == 11 && c.ess(kMercury) > 4 && c.state(kSun) == "DOB" && c.aph(kSun) > 90 &&
                    c.vedic(kJupiter) == "BL"; },
         .to = report_append_doc_10, .text = "Вы будете известным писателем или автором научных трудов."},
        {.id = "V.14", .when = lord_at<11>, .then = [](Step c) {
             // Written apart from V.13 so that the scores rise for every lord of V in house 11,
             // not just where the line about writing applies.
             c.n().life_score_wealth += 1;
             c.n().life_score_children += 1; }},
        {.id = "V.15", .when = [](C c) { return m(c) == 12 && c.aff(kMoon) > 6 && c.aff(kJupiter) > 13; }},
        {.id = "V.15.1", .inside = "V.15", .when = [](C c) { return c.karm(kMoon) < -4; },
         .to = report_append_doc_5, .text = "Нет счастья от детей, мало детей, плохие отношения с ними."},
        {.id = "V.15.2", .inside = "V.15", .when = [](C c) {
             // V.15.1 and this row are siblings under V.15 and can both write to the same channel;
             // the aff tests on kMoon and kJupiter in the parent hold for both.
             return c.state(kVenus) == "POR" && c.state(kMoon) == "POR" && c.vedic(kMercury) != "BL" &&
                    c.vedic(kVenus) != "BL" && c.aph(kMars) < 45; },
         .to = report_append_doc_5, .text = "Несчастье в любовных делах"},
        {.id = "V.16", .when = [](C c) {
             // Stands outside V.15, so the aff bounds there do not apply; it shares just house 12
             // with that row.
             return m(c) == 12 && c.sup(kSaturn) > 14 && c.karm(kSaturn) > 6 && c.aph(kUranus) > 65 &&
                    c.aph(kNeptune) > 60; },
         .to = report_append_doc_9, .text = "Вы можете отойти от земных занятий и практиковать медитацию."},
        {.id = "V.17", .when = [](C c) {
             // Can hold together with V.15, as both want kJupiter's aff above 13; the lines then
             // go to different channels.
             return m(c) == 12 && c.karm(kMercury) < -5 && c.aff(kMercury) > 13 && c.aff(kJupiter) > 13; },
         .to = report_append_doc_3, .text = "Потери из-за спекуляций, неразумность, неустойчивый ум, трудности в сдаче экзаменов, аморальность, несправедливость к другим."},
    }},
}};
// clang-format on

}  // namespace

// Reads this table first and then hands the same session to the later lords, so the scores and
// counters moved here are in place when their rows are read.
void vedic_house_lord_placement_reading(Session& s) {
    read(kHouseLords, s);
    // Has to stay after the table: swapping the two calls would change the order of the lines and
    // what the score tests above find.
    vedic_later_house_lords_reading(s);
}
