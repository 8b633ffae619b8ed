// Venus in the whole-sign houses: beauty, romance and an early marriage, literary
// gifts, the mother, home and jewels, art in daily work, foreign travel, great
// wealth, success and social life, sensual pleasures and expenses. Houses II, VII
// and VIII read nothing: the chain of houses passes over VII and VIII, and the
// block of house II is empty.
#include <cmath>

#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;

// The first house of the chain I, II, III, IV, V, VI, IX, X, XI, XII that holds
// Venus's sign; 0 for houses VII and VIII.
double venus_house(C c) { return vedic_rows::first_house_holding(c, kVenus, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}); }

using vedic_rows::none_of;
using vedic_rows::ruler_of;
// The index goes straight through the cast, so the caller must name a cell that exists; a negative
// int would become a huge std::size_t. IV.7 is the reader here, with cells 309 and 310.
double pair_contacts(C c, int cell) { return c.counters().house_pair_contacts[static_cast<std::size_t>(cell)]; }

// Adds to the score instead of setting it, so later comparisons of wealth see the higher value.
// IV.9 and XI.1 make the same raise in their own steps because each changes a second score with
// it.
void raise_wealth(Step c) { c.n().life_score_wealth += 1; }

// clang-format off
const ReadingTable kVenusInHouses{"vedic_venus_house_reading", venus_house, {
    {.value = 1, .heading_when = rules::Heading::None, .rows = {
        {.id = "I.1", .when = [](C c) {
             // BL for Venus is needed on both routes. The second accepts a lower aph for Venus but
             // asks for a favourable Moon: with aph 85 the first route fails, yet karm 4 and DOB
             // for the Moon still give the text.
             return (c.aph(kVenus) > 90 && c.vedic(kVenus) == "BL" && c.karm(kVenus) > 3 && c.ben(kVenus) > 14) ||
                    (c.vedic(kVenus) == "BL" && c.aph(kVenus) > 80 && c.karm(kMoon) > 3 && c.state(kMoon) == "DOB"); },
         .to = report_append_doc_1, .text = "Будет красив, очарователен и очень привлекателен для противоположного пола."},
        {.id = "I.2", .when = [](C c) {
             // Venus is measured against Saturn for karm but against fixed limits for aph, and
             // every bound is strict, so equal karm for Venus and Saturn fails.
             return c.karm(kVenus) > c.karm(kSaturn) && c.aph(kVenus) > 120 && c.aph(kMars) > 85; },
         .to = report_append_doc_5, .text = "Pомантичный и очень страстный, склонный к всевозможным чувственным удовольствиям."},
        {.id = "I.3", .when = [](C c) {
             const int r7 = ruler_of(c, 7);
             // r7 may itself be Venus or the Moon; the anareta list then just names it twice. The
             // karm limit does shift: if r7 is the Moon, its karm must pass 3, not just the 2
             // asked of the Moon further on. I.4 sits inside this row, so it inherits all these
             // limits.
             return none_of(c.anareta(), {kVenus, kMoon, r7}) && c.aph(kJupiter) > 75 && c.sup(kJupiter) > 8 &&
                    c.ben(kJupiter) > 19 && c.aph(kVenus) > 99 && c.karm(r7) > 3 && c.karm(kVenus) > 4 &&
                    c.karm(kMoon) > 2 && c.vedic(kVenus) == "BL" && c.vedic(kMoon) == "BL" && c.ben(kVenus) > 25; },
         .to = report_append_doc_7, .text = "Брак заключается рано и приносит много счастья. Жизнь проходит в комфорте и роскоши."},
        {.id = "I.4", .inside = "I.3", .when = [](C c) { return c.n().life_score_wealth > 80 && c.anareta() != kSaturn; },
         .to = report_append_doc_2, .text = "Вы обладаете множеством драгоценных украшений."},
        {.id = "I.5", .when = [](C c) {
             // Venus and Neptune must qualify together, and neither may be the anareta. Strength
             // in one does not make up for weakness in the other.
             return none_of(c.anareta(), {kVenus, kNeptune}) && c.sup(kVenus) > 5 && c.karm(kNeptune) > 5 &&
                    c.aph(kNeptune) > 70 && c.aph(kVenus) > 99 && c.karm(kVenus) > 5 && c.sup(kNeptune) > 5; },
         .to = report_append_doc_10, .text = "Возможна карьера в музыке, драме или других формах искусства или сильный интерес к ним."},
    }},
    // Venus in house II: the chain ends here and nothing is read.
    {.value = 2, .heading_when = rules::Heading::None},
    {.value = 3, .heading_when = rules::Heading::None, .rows = {
        {.id = "III.1", .when = [](C c) { return c.aph(kMercury) > 99 && c.karm(kMercury) > 2; },
         .to = report_append_doc_3, .text = "Литературные способности."},
    }},
    {.value = 4, .heading_when = rules::Heading::None, .rows = {
        {.id = "IV.1", .when = [](C c) {
             // Venus counts through its BL mark alone here; the numeric limit falls on the Moon,
             // whose karm must pass 4 while its state is DOB.
             return c.vedic(kVenus) == "BL" && c.karm(kMoon) > 4 && c.state(kMoon) == "DOB"; },
         .to = report_append_doc_4, .text = "Отношения с матерью будут близкие, и будет помощь от неё."},
        {.id = "IV.2", .when = [](C c) {
             // A gate with no text of its own: IV.3 and IV.4 depend on it. It compares wealth with
             // poverty before IV.9 raises wealth, so equal scores stop both rows even though IV.11
             // can pass a moment later.
             return c.n().life_score_wealth > c.n().life_score_poverty && none_of(c.anareta(), {kVenus, kSaturn}) &&
                    c.ben(kVenus) > 8 && c.vsign(kVenus) != 6 && c.state(kVenus) == "DOB" && c.vedic(kVenus) == "BL"; }},
        {.id = "IV.3", .inside = "IV.2", .when = [](C c) {
             // The gate has already put ben of Venus above 8, and this asks for more than 24 or a
             // strong Jupiter instead. With ben 12 the text therefore depends on Jupiter having
             // karm over 6 and aph over 80.
             return c.ben(kVenus) > 24 || (c.karm(kJupiter) > 6 && c.aph(kJupiter) > 80); },
         .to = report_append_doc_4, .text = "Будут собственный дом и средство передвижения."},
        {.id = "IV.4", .inside = "IV.2", .when = [](C c) {
             // The absolute value lets a strongly negative karm count as much as a positive one:
             // -4 passes, -2 does not.
             return std::abs(c.karm(kVenus)) > 3 && c.aph(kJupiter) > 75 && c.sup(kJupiter) > 8; },
         .to = report_append_doc_2, .text = "Вы будете обладать обилием драгоценностей и жить в комфорте."},
        {.id = "IV.5", .when = [](C c) {
             // Three points must be DOB at once, while Venus needs karm above 1 and aph above 80.
             // The anareta plays no part.
             return c.karm(kVenus) > 1 && c.state(kMars) == "DOB" && c.state(kMercury) == "DOB" && c.state(kPluto) == "DOB" &&
                    c.aph(kVenus) > 80; },
         .to = report_append_doc_1, .text = "Будет дипломатичен и по-дружески расположен ко всем."},
        {.id = "IV.6", .when = [](C c) {
             // The points of Venus are compared with each other and have no fixed minimum: ben 3
             // against mal 2 is enough, a tie is not.
             return c.karm(kSaturn) > 3 && c.state(kSaturn) == "DOB" && c.mal(kVenus) < c.ben(kVenus) && c.vsign(kVenus) != 6; },
         .to = report_append_doc_4, .text = "Завершение всех дел будет гладким и спокойным. Конец жизни будет счастливым."},
        {.id = "IV.7", .when = [](C c) {
             const int r9 = ruler_of(c, 9);
             // Both cells must exceed 2, as a high count in one cannot cover for the other. Where
             // a row weighs the ruler of a house, ben and mal are read through c.lord and karm,
             // aph or sup through ruler_of; here lord 4 gives ben and r9 gives karm. Keep that
             // split when adding a limit.
             return pair_contacts(c, 309) > 2 && pair_contacts(c, 310) > 2 && c.sup(kMercury) > 7 &&
                    none_of(c.anareta(), {kMercury, kJupiter, kSaturn}) && c.ben(c.lord(4)) > 9 && c.karm(r9) > 3 &&
                    c.anareta() != r9 && c.sup(kJupiter) > 4 && c.aph(kMercury) > 90 && c.ben(kMercury) > 17; },
         .to = report_append_doc_9, .text = "Вы получите хорошее образование и высокую ученую степень."},
        {.id = "IV.8", .when = [](C c) {
             // The same three states, Sun, Saturn and Mars in DOB, are what M26.3 of the Jaimini
             // marriage table asks for, there with a BL Jupiter instead of karm of Venus.
             return c.karm(kVenus) > 1 && c.state(kSun) == "DOB" && c.state(kSaturn) == "DOB" && c.state(kMars) == "DOB"; },
         .to = report_append_doc_4, .text = "Доброе и чуткое сердце, способен к всепрощению."},
        {.id = "IV.9", .then = [](Step c) {
             // This row has no condition. Its place matters: IV.2 has already compared wealth with
             // poverty, and IV.11 compares them afterwards. From 50 against 50, IV.2 fails, then
             // wealth becomes 51 and that part of IV.11 holds.
             c.n().life_score_wealth += 1;
             // Must run before IV.10, which tests this score. A score of 1 on arrival becomes 2
             // here and just meets the limit there; a score of 0 becomes 1 and fails.
             c.s.vedic.mother_welfare_score += 1; }},
        {.id = "IV.10", .when = [](C c) {
             // The bound is inclusive, unlike the strict ones around it, so exactly 2 is enough.
             return c.s.vedic.mother_welfare_score >= 2 && c.sup(kMoon) > 8 && c.aph(kVenus) > 80; },
         .to = report_append_doc_4, .text = "Мать красива и проживет долго."},
        {.id = "IV.11", .when = [](C c) {
             // Sees the wealth score after the raise in IV.9. Moving this row above IV.9 would
             // lose the text when the two scores start out equal.
             return c.karm(kJupiter) > 4 && c.aph(kJupiter) > 55 && c.n().life_score_wealth > c.n().life_score_poverty; },
         .to = report_append_doc_8, .text = "Получитe материнское или родовое богатство либо имущество."},
        {.id = "IV.12", .when = [](C c) {
             // Venus must beat Saturn in both karm and aph, but Mars only in aph. The text speaks
             // of women, so the row is limited to kMale and has no counterpart for other values.
             return c.vedic(kVenus) == "BL" && c.aph(kMars) > c.aph(kSaturn) && c.sex() == kMale &&
                    std::abs(c.karm(kVenus)) > c.karm(kSaturn) && c.aph(kVenus) > c.aph(kSaturn) && c.karm(kVenus) > 1.5; },
         .to = report_append_doc_5, .text = "Увлечение искусством, прекрасными вещами и хорошенькими женщинами."},
    }},
    {.value = 5, .heading_when = rules::Heading::None, .rows = {
        {.id = "V.1", .then = raise_wealth},
    }},
    {.value = 6, .heading_when = rules::Heading::None, .rows = {
        {.id = "VI.1", .when = [](C c) { return c.ben(kMoon) > 9 && c.karm(kVenus) > 3 && c.aph(kVenus) > 99; },
         .to = report_append_doc_10, .text = "Ежедневная работа связана с искусством, прекрасными предметами, женщинами или сладостями."},
        {.id = "VI.2", .when = [](C c) { return c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_4, .text = "Могут быть выгоды от кузенов или дяди."},
    }},
    {.value = 9, .heading_when = rules::Heading::None, .rows = {
        {.id = "IX.1", .when = [](C c) { return c.vedic(kVenus) == "BL" && c.anareta() != kJupiter; }},
        {.id = "IX.2", .inside = "IX.1", .when = [](C c) {
             // Two routes inside IX.1. With aph 65 for Jupiter the first route fails, but karm 9
             // for Jupiter and any positive karm for Venus open the second, which ignores Mercury
             // and the lord of XII.
             return (c.sup(kJupiter) > 3 && c.ben(c.lord(12)) > 1 && c.vedic(kMercury) == "BL" && c.aph(kJupiter) > 70 &&
                     c.ben(kJupiter) > 5 && c.aph(kMercury) > 75) ||
                    (c.karm(kVenus) > 0 && c.aph(kJupiter) > 60 && c.karm(kJupiter) > 8); },
         .to = report_append_doc_9, .text = "Будет много путешествовать в иностранные государства."},
    }},
    {.value = 10, .heading_when = rules::Heading::None, .rows = {
        {.id = "X.1", .when = [](C c) {
             // Jupiter and Venus must both be BL with ben above 17, so one strong benefic is not
             // enough. Wealth must also be strictly above poverty.
             return c.vedic(kJupiter) == "BL" && c.vedic(kVenus) == "BL" && c.n().life_score_wealth > c.n().life_score_poverty &&
                    c.ben(kJupiter) > 17 && c.karm(kJupiter) > 7 && c.aph(kJupiter) > 85 && c.ben(kVenus) > 17; },
         .to = report_append_doc_2, .text = "Вы получите огромное богатство и будете наслаждаться прекрасными средствами передвижения."},
    }},
    {.value = 11, .heading_when = rules::Heading::None, .rows = {
        {.id = "XI.1", .then = [](Step c) {
             // Runs without a condition and before XI.3, which compares wealth with poverty: 40
             // against 40 on arrival becomes 41 against 40 and passes that part.
             c.n().life_score_wealth += 1;
             c.n().life_score_children += 1; }},
        {.id = "XI.2", .when = [](C c) {
             // The absolute value means ess of -9 passes as 9 does. The second route drops the
             // Saturn and BL tests: ben 18 for Jupiter with aph 100 for Venus is enough even when
             // Saturn is the anareta.
             return (c.anareta() != kSaturn && std::abs(c.ess(kJupiter)) > 8 && c.aph(kJupiter) > 72 &&
                     c.vedic(kJupiter) == "BL" && c.sup(kJupiter) > 4) ||
                    (c.ben(kJupiter) > 17 && c.aph(kVenus) > 99); },
         .to = report_append_doc_10, .text = "Удача в реализации своих целей и амбиций."},
        {.id = "XI.3", .when = [](C c) {
             return c.n().life_score_wealth > c.n().life_score_poverty && none_of(c.anareta(), {kSaturn, kJupiter}) &&
                    c.aph(kJupiter) > 60 && c.sup(kJupiter) > 3.5 && c.ben(kJupiter) > 11; },
         .to = report_append_doc_2, .text = "Oчень успешен в любых финансовых спекуляциях."},
        {.id = "XI.4", .when = [](C c) {
             return none_of(c.anareta(), {kVenus, kJupiter}) && c.aph(kVenus) > 130 && c.alcocoden() == kSun &&
                    c.karm(kJupiter) > 5.5 && c.ben(c.lord(1)) > 12; },
         .to = report_append_doc_7, .text = "Захватывающая общественная жизнь."},
        {.id = "XI.5", .when = [](C c) { return none_of(c.anareta(), {kVenus, kNeptune}); }},
        {.id = "XI.6", .inside = "XI.5", .when = [](C c) {
             // The first two routes both need Venus as birth lord and differ in the second test,
             // aph of Venus or karm of Neptune. The third works for any birth lord, through aph of
             // Neptune and sup of Venus.
             return (c.birth_lord() == kVenus && c.aph(kVenus) > 120) || (c.birth_lord() == kVenus && c.karm(kNeptune) > 5) ||
                    (c.aph(kNeptune) > 85 && c.sup(kVenus) > 7); },
         .to = report_append_doc_10, .text = "Вы можете сильно любить музыку, танцы или драму, и Ваши высшие цели могут иметь отношение к одной из этих областей."},
        {.id = "XI.7", .when = [](C c) {
             // Poverty is held under a fixed limit and is not compared with wealth. Four points
             // are barred as anareta, twice as many as in XI.4.
             return c.n().life_score_poverty < 49 && none_of(c.anareta(), {kSaturn, kJupiter, kSun, kVenus}) &&
                    c.birth_lord() == kVenus && c.aph(kVenus) > 130 && c.ben(c.lord(1)) > 12; },
         .to = report_append_doc_1, .text = "Будет наслаждаться прекрасными украшениями,комфортом и роскошью."},
    }},
    {.value = 12, .heading_when = rules::Heading::None, .rows = {
        {.id = "XII.1", .when = [](C c) { return none_of(c.anareta(), {kMars, kVenus}); }},
        {.id = "XII.2", .inside = "XII.1", .when = [](C c) {
             return (c.birth_lord() == kVenus && c.aph(kVenus) > 120 && c.karm(kVenus) > 3 && c.sup(kMoon) > 2.5 &&
                     c.aph(kMars) > 50 && c.sup(kVenus) > 6) ||
                    (c.ben(c.lord(12)) > 25 && c.karm(kVenus) > 5); },
         .to = report_append_doc_5, .text = "Будет спать в прекрасных спальнях и наслаждаться обилием сексуальных удовольствий."},
        {.id = "XII.3", .when = [](C c) {
             return c.karm(kVenus) > 4 && c.mal(c.lord(2)) > 10 && c.mal(c.lord(12)) > 10 && c.aph(kVenus) > 120; },
         .to = report_append_doc_2, .text = "Будет много расходов,связанных с предметами роскоши и чувственными удовольствиями."},
        {.id = "XII.4", .when = [](C c) {
             // The limits on the Moon, Mars and Venus repeat the first route of XII.2, but this
             // row stands outside XII.1, so Mars or Venus as anareta does not stop it. Karm of
             // Venus may also be negative here: -4 passes.
             return c.aph(ruler_of(c, 5)) > 55 && c.aph(kVenus) > 120 && std::abs(c.karm(kVenus)) > 3 && c.sup(kMoon) > 2.5 &&
                    c.aph(kMars) > 50 && c.sup(kVenus) > 6; },
         .to = report_append_doc_5, .text = "Будет доставлять особое удовольствие устройство вечеринок и приемов гостей."},
        {.id = "XII.5", .when = [](C c) {
             // Wealth and poverty have separate limits and are never compared: 30 against 44
             // passes. The ruler of II is read both ways, karm through ruler_of and points through
             // c.lord.
             return c.n().life_score_wealth > 29 && c.n().life_score_poverty < 45 && c.karm(ruler_of(c, 2)) > 3 &&
                    c.ben(c.lord(2)) > 2.5 && c.mal(c.lord(2)) < 12 && c.ben(kJupiter) > 12 && c.mal(kJupiter) < 9; },
         .to = report_append_doc_2, .text = "Это превосходная позиция планет для богатства."},
        {.id = "XII.6", .when = [](C c) {
             // The only row of house XII that needs Venus weak: not BL, karm below -1 and mal
             // above 5, together with a lord of XII carrying mal above 13.
             return c.vedic(kVenus) != "BL" && c.mal(c.lord(12)) > 13 && c.karm(kVenus) < -1 && c.mal(kVenus) > 5; },
         .to = report_append_doc_6, .text = "Вероятны заболевания репродуктивной системы."},
        {.id = "XII.7", .when = [](C c) { return c.mal(kVenus) > 13 && c.mal(c.lord(7)) > 16; },
         .to = report_append_doc_7, .text = "Любовные дела и супружеская жизнь крайне портятся."},
    }},
}};
// clang-format on

}  // namespace

// The conditions capture nothing, so everything they read or change comes through the session. The
// raises add rather than set, so a second run over the same scores would count them twice.
void vedic_venus_house_reading(Session& s) { read(kVenusInHouses, s); }
