// Mars in the whole-sign houses: temper, body and blood, technical gifts and
// leadership, speech and family life, brothers and sisters and courage, career,
// military and sports work, marriage troubles and trade, hidden troubles, the
// father and long journeys, ambition, strength and friends, a hard bed and
// expenses. The chain of houses passes over house VI: Mars there reads nothing.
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

// The first house of the chain I, II, III, IV, V, VII, VIII, IX, X, XI, XII that
// holds Mars's sign; 0 for house VI.
double mars_house(C c) { return vedic_rows::first_house_holding(c, kMars, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}); }

using vedic_rows::none_of;
using vedic_rows::ruler_of;
// Returns a reference into category_counters, so a step can add to the stored value in place. The
// cast only changes the index type and nothing checks the range, so pass one of the
// category_counter_ constants. It takes a mutable Reading, which conditions do not have; they read
// the array directly, as XI.9 does.
double& counter(Step c, int which) { return c.counters().category_counters[static_cast<std::size_t>(which)]; }

// clang-format off
const ReadingTable kMarsInHouses{"vedic_mars_house_reading", mars_house, {
    {.value = 1, .heading_when = rules::Heading::None, .rows = {
        {.id = "I.1", .when = [](C c) { return c.aph(kMars) > 55 && c.sup(kMars) > 4; }},
        {.id = "I.2", .inside = "I.1", .when = [](C c) {
             // The test on kPluto uses the absolute value, so karm of 4 and of -4 both pass while
             // exactly 3 fails. Barring kMars as alcocoden here also bears on I.3, which is nested
             // in this row.
             return c.aff(kMercury) > 5 && c.mal(kMercury) > 4.5 && c.aff(kMars) > 3.5 && c.aff(kUranus) > 5.5 &&
                    c.alcocoden() != kMars && c.mal(kMars) > 9 && std::abs(c.karm(kPluto)) > 3; },
         .to = report_append_doc_1, .text = "Личность будет агрессивного, крайне независимого и безрассудного или раздражительного характера."},
        {.id = "I.3", .inside = "I.2", .when = [](C c) {
             // Two separate routes. The first depends on kMars alone and sets a floor on karm:
             // -3.9 passes, -4 does not. The second needs kUranus as alcocoden and raises the
             // parent's bound on mal(kMars) from 9 to 13, so a value of 11 satisfies I.2 but not
             // this route.
             return (c.state(kMars) == "POR" && c.karm(kMars) > -4) ||
                    (c.alcocoden() == kUranus && c.mal(kMars) > 13 && c.aff(kPluto) > 9); },
         .to = report_append_doc_1, .text = "Либеральны, независимы и вспыльчивы."},
        {.id = "I.4", .inside = "I.1", .when = [](C c) {
             // The ruler is fetched once because two tests need the same planet: it must not be
             // the alcocoden, and its own karm must be negative.
             const int r8 = ruler_of(c, 8);
             return c.alcocoden() != r8 && c.karm(kMars) < -5 && c.aff(kMars) > 13 && c.karm(r8) < 0; },
         .to = report_append_doc_6, .text = "Конституция сильная, но тело может быть подвержено ранам, ушибам, переломам костей или хроническим физическим заболеваниям."},
        {.id = "I.5", .inside = "I.1", .when = [](C c) {
             // Both karm limits have to hold together: kVenus must be below -2, while for the
             // ruler of house 6 any negative value will do and zero fails.
             return c.karm(kVenus) < -2 && c.karm(ruler_of(c, 6)) < 0 && c.aff(kMars) > 9 && c.aff(kSaturn) > 16; },
         .to = report_append_doc_6, .text = "Могут быть заболевания крови."},
        {.id = "I.6", .inside = "I.1", .when = [](C c) {
             // House 7 is consulted through two different calls, ruler_of for karm and lord for
             // mal. Keep each call where it stands, since a swap could put the threshold on
             // another planet.
             return c.aff(kPluto) > 4 && c.karm(ruler_of(c, 3)) < 0 && c.karm(ruler_of(c, 7)) < 0 && c.mal(c.lord(7)) > 18; },
         .to = report_append_doc_7, .text = "Портятся отношения с другими людьми."},
        {.id = "I.7", .inside = "I.1", .when = [](C c) {
             // Either half is enough. The first half ignores kMars altogether; the second holds
             // the same three bounds on kMars, kSaturn and kJupiter that make up I.9, plus one on
             // sup(kMercury).
             return (c.alcocoden() == kJupiter && c.aph(kMercury) > 90) ||
                    (c.sup(kMercury) > 5 && c.ben(kMars) > 16 && c.karm(kSaturn) > 3 && c.karm(kJupiter) > 6); },
         .to = report_append_doc_10, .text = "Будет обладать способностями ко всем видам технической деятельности (инженеры, механики; деятельность, связанная с законом, и т.д.)."},
        {.id = "I.8", .inside = "I.1", .when = [](C c) {
             // Contains every test of I.9 and adds two more, so a chart that meets this row meets
             // I.9 as well and the two texts go to different channels. If a shared bound is
             // changed here, check I.7 and I.9 too.
             return c.aph(kMars) > 75 && c.ben(kMars) > 16 && c.karm(kSaturn) > 3 && c.karm(kJupiter) > 6 && c.sup(kSaturn) > 3.5; },
         .to = report_append_doc_7, .text = "Вы получаете удовольствие от соперничества, конкуренции и спорта, легко побеждаете своих врагов и соперников."},
        {.id = "I.9", .inside = "I.1", .when = [](C c) {
             // The loosest of the rows built on these three bounds. With ben(kMars) at 17,
             // karm(kSaturn) at 4 and karm(kJupiter) at 7 it holds, whatever the sup values are.
             return c.ben(kMars) > 16 && c.karm(kSaturn) > 3 && c.karm(kJupiter) > 6; },
         .to = report_append_doc_10, .text = "Вы можете стремиться к лидерству или командованию и преуспеете в этом."},
        {.id = "I.10", .inside = "I.1", .when = [](C c) {
             // The karm limit for the ruler of house 7 is 1, not 0, so a slightly positive value
             // such as 0.5 still lets the row through. The kMars limit is stricter: -3 itself
             // fails.
             return c.alcocoden() != kMars && c.vsign(kMars) != 1 && c.aff(kMoon) > 9 && c.karm(kMars) < -3 &&
                    c.karm(ruler_of(c, 7)) < 1; },
         .to = report_append_doc_6, .text = "Cупружеская жизнь и домашняя гармония портятся."},
    }},
    {.value = 2, .heading_when = rules::Heading::None, .rows = {
        {.id = "II.1", .when = [](C c) { return c.aph(kMercury) > 95 && c.anareta() != kMercury; },
         .to = report_append_doc_1, .text = "Pазговорчивы."},
        {.id = "II.2", .when = [](C c) {
             // Narrower than II.1: aph(kMercury) above 99 also clears that row's 95, and kMercury
             // is barred as anareta in both. A chart that passes here therefore gets the II.1 text
             // too.
             return none_of(c.anareta(), {kMercury, kSaturn}) && c.aph(kSaturn) > 80 && c.aph(kMercury) > 99 &&
                    c.sup(kMercury) > 8 && c.vedic(kMercury) == "BL"; },
         .to = report_append_doc_3, .text = "Искусны в области математики."},
        {.id = "II.3", .when = [](C c) { return std::abs(c.karm(kMars)) > 4; },
         .to = report_append_doc_1, .text = "Говорят откровенно то, что думают."},
        {.id = "II.4", .when = [](C c) { return c.alcocoden() != kMoon && c.mal(c.lord(2)) > 9 && c.aff(kMoon) > 7; },
         .to = report_append_doc_4, .text = "Оставляют своих родителей еще в юности,или же родители расходятся."},
        {.id = "II.5", .when = [](C c) {
             // Compares two running scores, so the answer depends on what earlier readings have
             // added to them. The comparison is strict: equal wealth and poverty scores fail, even
             // with a strong kJupiter.
             return c.n().life_score_wealth > c.n().life_score_poverty && c.aph(kJupiter) > 75 && c.karm(kJupiter) > 6 &&
                    c.sup(kJupiter) > 9; },
         .to = report_append_doc_2, .text = "Mожет накопить достаточно большое богатство.Но только посредством упорного труда, тяжелых профессий или, может быть, нечестным путем."},
        {.id = "II.6", .when = [](C c) {
             // karm(kMars) below -6 has an absolute value above 6, so II.3, which asks for more
             // than 4 in either direction, holds whenever this row does.
             return c.aph(kMars) > 50 && c.aph(kPluto) > 55 && c.aff(kMars) > 1 && c.karm(kMars) < -6 && c.karm(kVenus) < -2 &&
                    c.karm(kMoon) < 2; },
         .to = report_append_doc_1, .text = "Будет задирист,речь груба."},
        {.id = "II.7", .when = [](C c) {
             // Shares the kMoon limit with II.6 but none of its other tests. A single "BL", on
             // kVenus or on the lord of house 7, is enough to block the text.
             return c.karm(kMoon) < 2 && c.vedic(kVenus) != "BL" && c.vedic(c.lord(7)) != "BL"; },
         .to = report_append_doc_7, .text = "Семейная жизнь нестабильная."},
    }},
    {.value = 3, .heading_when = rules::Heading::None, .rows = {
        {.id = "III.1", .when = [](C c) { return c.ben(kMars) > 8 && c.karm(kMercury) < 0 && c.aff(kMercury) > 9; },
         .to = report_append_doc_3, .text = "Будут плохие отношения с братьями и сестрами."},
        {.id = "III.2", .when = [](C c) {
             // Both rulers must lie below -6; one at -8 does not make up for the other at -5.
             return c.karm(ruler_of(c, 9)) < -6 && c.karm(ruler_of(c, 3)) < -6 && c.ben(kMars) > 17; },
         .to = report_append_doc_9, .text = "Будет храбрость,случайности или несчастные случаи в путешествиях."},
        {.id = "III.3", .when = [](C c) { return c.aph(kJupiter) > 60; }},
        {.id = "III.4", .inside = "III.3", .when = [](C c) {
             // III.5 is nested here and repeats the bound of 8 on the lord of house 1, so what it
             // really adds is aph(kJupiter) above 65. Lowering the bound here alone would leave
             // III.5 at its old limit.
             return c.harmonic_yang() > c.harmonic_yin() && c.ben(c.lord(10)) > 20 && c.ben(c.lord(1)) > 8 &&
                    c.mal(c.lord(6)) > 13 && c.aph(kMars) > 70; },
         .to = report_append_doc_6, .text = "Способны бороться с болeзнью, имеют дух пионера, первопроходца."},
        {.id = "III.5", .inside = "III.4", .when = [](C c) { return c.ben(c.lord(1)) > 8 && c.aph(kJupiter) > 65; },
         .to = report_append_doc_1, .text = "Вы будете инициативны, подвижны, будете обладать сильным жизненным энтузиазмом."},
        {.id = "III.6", .inside = "III.3", .when = [](C c) {
             // Not a stricter or looser copy of III.4, as the limits cross. A lord of house 10
             // with ben 18 and kMars with aph 80 fit here but miss the 20 needed there; 21 and 72
             // fit there but miss the 75 needed here.
             return c.anareta() != kMars && c.harmonic_yang() > c.harmonic_yin() && c.ben(c.lord(10)) > 17 &&
                    c.karm(ruler_of(c, 10)) > 3 && c.aph(kMars) > 75; },
         .to = report_append_doc_1, .text = "Желания сильны и усилия упорны и последовательны. Личность самоуверенная, храбрая, рисковая, стойкая и устойчивая в своих интересах."},
        {.id = "III.7", .inside = "III.3", .when = [](C c) { return c.ben(kMars) > 9 && c.aph(kUranus) > 65; },
         .to = report_append_doc_1, .text = "Может быть пионером в своей области."},
        {.id = "III.8", .inside = "III.3", .when = [](C c) {
             // Three planets need a high aph at once, on top of the kJupiter bound set by III.3.
             // Only the size of karm(kVenus) counts, so -3.5 passes as well as 3.5.
             return c.aph(kVenus) > 90 && c.aph(kMercury) > 85 && std::abs(c.karm(kVenus)) > 3 && c.aph(kNeptune) > 65; },
         .to = report_append_doc_5, .text = "Будет талант в литературной области или в искусствах музыки, танца, драмы либо пения."},
        {.id = "III.9", .inside = "III.3", .to = report_append_doc_3, .text = "Младшие родственники могут быть мужского пола, и натура их может быть агрессивна."},
        {.id = "III.10", .inside = "III.3", .when = [](C c) { return c.karm(kSun) < 0; },
         .to = report_append_doc_4, .text = "Жизнь с отцом в разладе."},
    }},
    {.value = 4, .heading_when = rules::Heading::None, .rows = {
        {.id = "IV.1", .when = [](C c) {
             // The only row for house IV, so a chart that misses one of these tests gets no text
             // from this block. House 10 is tested twice, by ben of its lord and by karm of its
             // ruler.
             return c.state(kSaturn) == "DOB" && c.vedic(kMars) == "BL" && c.ben(c.lord(10)) > 17 && c.karm(kSaturn) > 3 &&
                    none_of(c.anareta(), {kSaturn, kJupiter}) && c.aph(kJupiter) > 70 && c.karm(ruler_of(c, 10)) > 4; },
         .to = report_append_doc_10, .text = "Будет успешная карьера."},
    }},
    {.value = 5, .heading_when = rules::Heading::None, .rows = {
        {.id = "V.1", .when = [](C c) {
             // The profession significator picks the route. For kMars the planet's own aph and ben
             // decide; for kPluto the decision rests on the action_lord_score already recorded for
             // kMars. Any other significator fails. The text goes through emit_profession_line
             // instead of a chapter channel.
             return (c.profession_significator() == kMars && c.aph(kMars) > 75 && c.ben(kMars) > 17) ||
                    (c.profession_significator() == kPluto && c.counters().action_lord_score[kMars] > 0.5); },
         .to = emit_profession_line, .text = "Pабота в военной области или полиции или может сделать карьеру в спорте."},
    }},
    {.value = 7, .heading_when = rules::Heading::None, .rows = {
        {.id = "VII.1", .then = [](Step c) { c.n().life_score_marriage_troubles += 1; }},
        {.id = "VII.2", .when = [](C c) {
             // Reads the score that VII.1 raises, so the order of the two rows matters. With
             // marriage at 10 and troubles at 9 on entry, troubles becomes 10 and 10 > 10 fails.
             // The second route skips the scores and looks at kMars only.
             return (c.n().life_score_marriage > c.n().life_score_marriage_troubles && c.aff(kMoon) > 8 &&
                     c.state(kMoon) == "POR" && c.state(kVenus) == "POR") ||
                    (c.state(kMars) == "POR" && c.karm(kMars) < 0 && c.mal(kMars) > 7); },
         .to = report_append_doc_7, .text = "Cупружеская жизнь сильно портится, партнер по браку будет страстным и будет любить ссоры."},
        {.id = "VII.3", .inside = "VII.2", .when = [](C c) {
             // The "POR" test on kVenus matters when VII.2 was reached through its kMars route,
             // which does not look at kVenus. On the other route it is already settled.
             return c.state(kVenus) == "POR" && c.vedic(kVenus) != "BL" && c.aph(kMars) > 70 && c.aph(kVenus) > c.aph(kSaturn); },
         .to = report_append_doc_7, .text = "В партнерских отношениях ссоры и борьба. Hесколькo браков."},
        {.id = "VII.4", .inside = "VII.2", .when = [](C c) { return !c.in_house(kJupiter, 1); }},
        {.id = "VII.5", .inside = "VII.4", .when = [](C c) { return c.aph(kVenus) > c.aph(kSaturn) && c.aph(kMars) > 80; },
         .to = report_append_doc_8, .text = "Kрайне сексуальная натура."},
        {.id = "VII.6", .when = [](C c) { return c.state(kMars) == "POR" && c.aph(kMars) > 70 && c.state(kVenus) == "POR"; }},
        {.id = "VII.7", .inside = "VII.6", .when = [](C c) { return c.sex() == kFemale; },
         .to = report_append_doc_7, .text = "Супруг может быть агрессивным, скандальным, физически сильным, развращенным или грешным."},
        {.id = "VII.8", .inside = "VII.6", .when = [](C c) { return c.mal(kMars) > 13; }},
        {.id = "VII.9", .inside = "VII.8", .when = [](C c) {
             // The upper limit on troubles includes the point added by VII.1: 61 on entry becomes
             // 62 and fails. The bound of 65 on aph(kMars) is already covered by the 70 in VII.6,
             // so raising it changes nothing until it passes 70.
             return c.mal(kMars) > 18 && c.aph(kPluto) > 65 && c.n().life_score_marriage_troubles < 62 && c.aph(kMars) > 65; },
         .to = report_append_doc_7, .text = "Партнер по браку будет страстным и будет любить ссоры."},
        {.id = "VII.10", .inside = "VII.8", .when = [](C c) {
             // VII.6, the outer gate, already demands "POR" for kVenus, so the two karm limits do
             // the choosing here. They differ: kMoon must be negative, while kVenus may reach just
             // under 2.
             return c.state(kVenus) == "POR" && c.karm(kMoon) < 0 && c.karm(kVenus) < 2; },
         .to = report_append_doc_7, .text = "В партнерских отношениях могут быть ссоры, напряжение и борьба."},
        {.id = "VII.11", .inside = "VII.8", .when = [](C c) {
             // The gates above this row do not compare the marriage scores, so it has to do so
             // itself. Like VII.2 it sees troubles after the VII.1 increment, and a tie fails.
             return c.n().life_score_marriage > c.n().life_score_marriage_troubles && c.aph(kVenus) > c.aph(kSaturn); },
         .to = report_append_doc_7, .text = "Велика вероятность нескольких браков."},
        {.id = "VII.12", .when = [](C c) {
             // The bar on kSaturn as anareta belongs to the first route only. The second route
             // makes up for it with tighter kJupiter limits: aph 60 and ben 13 can pass the first,
             // but the second needs more than 75 and 17.
             return (c.anareta() != kSaturn && c.karm(kMoon) > 4 && c.ben(kJupiter) > 12 && c.ben(kVenus) > 20 &&
                     c.aph(kJupiter) > 55) ||
                    (c.aph(kJupiter) > 75 && c.karm(kJupiter) > 6 && c.karm(kSaturn) > 0 && c.ben(kJupiter) > 17); },
         .to = report_append_doc_2, .text = "Bы можете обладать собственностью или домами, много путешествуете, умеете продавать."},
        {.id = "VII.13", .when = [](C c) { return c.vedic(kMars) == "BL"; },
         .to = report_append_doc_3, .text = "Mогут быть преуспевающие младшие братья и сестры."},
        {.id = "VII.14", .when = [](C c) {
             // kVenus in state "POR" is enough alone, and the parentheses keep it apart from the
             // five tests before it. Without it, karm(kMars) must stay above -5 while
             // karm(kJupiter) is below -2.
             return (c.karm(kMars) > -5 && c.karm(kJupiter) < -2 && c.aff(kJupiter) > 4.5 && c.aff(ruler_of(c, 7)) > 4 &&
                     c.karm(kVenus) < 1) ||
                    c.state(kVenus) == "POR"; },
         .to = report_append_doc_7, .text = "Tрудности в партнерстве и бизнесе."},
    }},
    {.value = 8, .heading_when = rules::Heading::None, .rows = {
        {.id = "VIII.1", .when = [](C c) { return c.karm(kLilith) > 8; },
         .to = report_append_doc_2, .text = "Хитры или заняты в сомнительном бизнесе."},
        {.id = "VIII.2", .when = [](C c) {
             // Also the gate for VIII.3 and VIII.4. VIII.3 has no condition of its own, so its
             // softening sentence depends entirely on this row; loosening a limit here brings both
             // texts to more charts.
             return c.alcocoden() != kSaturn && c.aff(ruler_of(c, 6)) > 7 && c.mal(c.lord(8)) > 13 && c.karm(kVenus) < -1 &&
                    c.aff(kMars) > 5.5 && c.karm(kPluto) < -1 && c.aff(kSaturn) > 5 && c.aff(kVenus) > 5; },
         .to = report_append_doc_6, .text = "Могут быть заболевания репродуктивной системы, мочевого пузыря, яичников или предстательной железы."},
        {.id = "VIII.3", .inside = "VIII.2", .to = report_append_doc_6, .text = "Однако будет жизнерадостен и воодушевлен жизнью."},
        {.id = "VIII.4", .inside = "VIII.2", .when = [](C c) {
             // Tests "BL" and aph for kVenus, while the parent tests its karm and aff. A chart can
             // thus carry the parent's karm below -1 and still qualify here.
             return c.aph(kMoon) > 70 && c.vedic(kVenus) == "BL" && c.aph(kVenus) > 90; },
         .to = report_append_doc_5, .text = "Будет сексуально привлекателен."},
        {.id = "VIII.5", .when = [](C c) { return c.mal(c.lord(3)) > 13 && c.mal(kMercury) > 13 && c.mal(kMars) > 13; },
         .to = report_append_doc_3, .text = "У младших родственников может быть трудная жизнь."},
        {.id = "VIII.6", .when = [](C c) {
             // Three karm values must all be strictly negative, so a single zero among the ruler
             // of house 2, kMoon and kSaturn blocks the text.
             return c.karm(ruler_of(c, 2)) < 0 && c.aff(kMercury) > 6 && c.karm(kMoon) < 0 && c.karm(kSaturn) < 0; },
         .to = report_append_doc_6, .text = "Плохое зрение."},
        {.id = "VIII.7", .when = [](C c) { return c.mal(c.lord(8)) > 13 && c.mal(kJupiter) > 13 && c.mal(kMars) > 9; },
         .to = report_append_doc_1, .text = "Проблемы с деньгами,образованием и семейной жизнью."},
    }},
    {.value = 9, .heading_when = rules::Heading::None, .rows = {
        {.id = "IX.1", .when = [](C c) {
             // The two karm limits are uneven: any negative value serves for kMars, but kSun needs
             // to be below -3. With kSun at -2 the row fails however high the mal values are.
             return c.mal(kSaturn) > 14 && c.mal(kSun) > 5 && c.aff(kSun) > 7 && c.karm(kSun) < -3 && c.mal(kMars) > 15 &&
                    c.karm(kMars) < 0; },
         .to = report_append_doc_4, .text = "Страдания из-за своего отца. Ваши отношения будут наполнены борьбой и спорами."},
        {.id = "IX.2", .when = [](C c) {
             // Kept in a local because the same ruler is tested for karm and then listed among the
             // planets that may not be the anareta.
             const int r4 = ruler_of(c, 4);
             // The barred list depends on the chart through r4. If r4 happens to be kSaturn or
             // kJupiter, the duplicate does no harm and just two distinct planets are barred.
             return c.karm(kMoon) > 6 && c.karm(r4) > 5 && c.aph(kSaturn) > 60 && none_of(c.anareta(), {r4, kSaturn, kJupiter}) &&
                    c.ben(c.lord(4)) > 6; },
         .to = report_append_doc_4, .text = "Mожет обладать обилием недвижимости."},
        {.id = "IX.3", .when = [](C c) {
             // Absolute values let either sign of karm through, so kMars at -3.5 and kMercury at
             // 2.6 both count. The same condition guards the counter changes below, not just the
             // text.
             return c.sex() == kMale && std::abs(c.karm(kMars)) > 3 && c.sup(kMars) > 7 && c.aph(kMars) > 40 &&
                    std::abs(c.karm(kMercury)) > 2.5 && c.sup(kMercury) > 5; },
         .to = emit_profession_line, .text = "Возможна способность к механике.", .then = [](Step c) {
             // Feeds a shared counter that XI.9 also consults, so a change in this amount can
             // shift other readings that use the category.
             counter(c, category_counter_intellectual) += 1;
             // Nothing here stops the value at zero: a manager counter of 0 becomes -1. Code that
             // reads it has to accept negative values.
             counter(c, category_counter_manager) -= 1; }},
        {.id = "IX.4", .when = [](C c) {
             // Gate for IX.5. House 9 enters twice, with aff taken from its ruler and mal from its
             // lord, and each limit has to be met separately.
             return c.vedic(kSaturn) != "BL" && c.mal(kMars) > 8 && c.aff(ruler_of(c, 9)) > 4 && c.aff(kJupiter) > 7 &&
                    c.mal(c.lord(9)) > 8; },
         .to = report_append_doc_9, .text = "Будут проблемы и разногласия с духовным учителем и старшими."},
        {.id = "IX.5", .inside = "IX.4", .when = [](C c) { return c.anareta() == kMoon; },
         .to = report_append_doc_1, .text = "Иногда может быть строго порицаем."},
        {.id = "IX.6", .to = report_append_doc_9, .text = "Mожет не получить счастья от внуков."},
        {.id = "IX.7", .when = [](C c) {
             // One lookup serves three tests, so aff, karm and sup are sure to describe the same
             // planet. The mal test that follows goes through c.lord(9) instead.
             const int r9 = ruler_of(c, 9);
             // kJupiter needs karm below zero but aph above 50, so a weak planet does not qualify
             // merely by being negative. The bound of 14 on the lord of house 9 is tighter than
             // the 8 in IX.4.
             return c.karm(kJupiter) < 0 && c.aph(kJupiter) > 50 && c.aff(kJupiter) > 2.5 && c.aff(r9) > 6 && c.karm(r9) < -3 &&
                    c.sup(r9) > 2 && c.mal(c.lord(9)) > 14; },
         .to = report_append_doc_9, .text = "Будет много продолжительных путешествий, однако могут быть трудности или неприятности, связанные с ними."},
        {.id = "IX.8", .when = [](C c) {
             // Any one "BL" among kJupiter, kMars and the lord of house 2 blocks the text. The
             // karm limit of -5 is strict for both planets tested: -5 and -6 together fail.
             return c.karm(kJupiter) < -5 && c.vedic(kJupiter) != "BL" && c.vedic(kMars) != "BL" && c.karm(ruler_of(c, 2)) < -5 &&
                    c.vedic(c.lord(2)) != "BL"; },
         .to = report_append_doc_2, .text = "Hепродуктивно вкладывают деньги в имущество."},
    }},
    {.value = 10, .heading_when = rules::Heading::None, .rows = {
        {.id = "X.1", .then = [](Step c) { counter(c, category_counter_intellectual) += 1; }},
        {.id = "X.2", .when = [](C c) { return c.aph(kMars) > 75 && c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_10, .text = "Будет крайне амбициозен, будет стремиться стать руководителем."},
        {.id = "X.3", .when = [](C c) {
             // ess(kMars) counts by size, so -7 passes as well as 7. Both ben and aff of kMars
             // must be high; one does not offset the other.
             return c.sex() == kMale && c.alcocoden() != kVenus && c.ben(kMars) > 8 && c.anareta() != kMars && c.sup(kMars) > 4.5 &&
                    c.aff(kMars) > 6 && std::abs(c.ess(kMars)) > 6; },
         .to = report_append_doc_10, .text = "Будет привлекать правоохранительная деятельность,военная область,спорт."},
        {.id = "X.4", .when = [](C c) {
             // kMars needs only a moderate aph here, above 55, against 75 in X.2. The two rows are
             // independent, and a chart can receive both texts.
             return c.aph(kSaturn) > 65 && c.aph(kMars) > 55 && c.karm(kNeptune) > 4 && c.ben(kJupiter) > 12; },
         .to = report_append_doc_9, .text = "Mожет иметь интерес к  медитации и святым паломничествам."},
    }},
    {.value = 11, .heading_when = rules::Heading::None, .rows = {
        {.id = "XI.1", .when = [](C c) {
             // Carries no text and serves as the gate for XI.2 and XI.3. kMars has to pass two aph
             // tests: 55 fails against kMoon at 60, and 45 fails the floor of 50 even against
             // kMoon at 40.
             return none_of(c.anareta(), {kMars, kPluto}) && c.birth_lord() != kMoon && c.aph(kMars) > c.aph(kMoon) &&
                    c.aph(kMars) > 50 && c.harmonic_yang() > c.harmonic_yin() && c.ben(kMars) > 14; }},
        {.id = "XI.2", .inside = "XI.1", .when = [](C c) { return c.anareta() != kSaturn && c.aph(kSun) > 65; },
         .to = report_append_doc_1, .text = "Будет силен, храбр и очень амбициозен."},
        {.id = "XI.3", .inside = "XI.1", .when = [](C c) {
             // Sibling of XI.2, not its child, so this text does not depend on aph(kSun) or on
             // kSaturn not being the anareta.
             return c.vedic(kSaturn) == "BL" && c.yang_count() > 1 && c.karm(kSun) > 3 && c.state(kMars) == "DOB" &&
                    c.karm(kMercury) > 1; },
         .to = report_append_doc_1, .text = "Будет решительным,с добрым характером, контролирующий свои чувства, верящий во всеобщее благо."},
        {.id = "XI.4", .when = [](C c) {
             // The ruler of house 2 may be slightly negative, as -0.5 still passes. XI.5 hangs on
             // this row, so its text about land also needs all of these tests.
             return c.anareta() != kSaturn && c.sup(kJupiter) > 8 && c.ben(kJupiter) > 12 && c.karm(ruler_of(c, 2)) > -1 &&
                    c.ben(kVenus) > 17; },
         .to = report_append_doc_2, .text = "В жизни ожидает обилие благоприятных возможностей, и поэтому будет достаточно богат."},
        {.id = "XI.5", .inside = "XI.4", .when = [](C c) { return c.karm(ruler_of(c, 4)) > 5; },
         .to = report_append_doc_4, .text = "Достигнет своих высоких целей,исполнит свои желания и может обладать собственной землей или зданиями."},
        {.id = "XI.6", .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "XI.7", .when = [](C c) { return c.mal(kMars) > 13 && c.ben(c.lord(11)) > 5 && c.mal(c.lord(11)) < 4; },
         .to = report_append_doc_11, .text = "У Bac будут сильные и влиятельные друзья. Однако могут быть трудности в отношениях с ними."},
        {.id = "XI.8", .when = [](C c) { return c.aph(kMercury) < 60 && c.aff(kUranus) > 7 && c.mal(kMars) > 13; },
         .to = report_append_doc_11, .text = "Дружеские отношения будут крайне неуравновешенными. Малообщителен и имеет мало близких друзей."},
        {.id = "XI.9", .when = [](C c) {
             // Reads the counter as it stood when this table began: no row of house XI changes it,
             // and the increments in IX.3 and X.1 belong to other houses. Readings that fill it
             // must therefore run earlier. At 0 the row fails and XI.10 goes with it.
             return c.sex() == kMale && c.profession_significator() == kMercury &&
                    c.counters().category_counters[category_counter_intellectual] > 0; }},
        {.id = "XI.10", .inside = "XI.9", .when = [](C c) {
             // The first route rests on aph of three planets plus sup(kSaturn); the second wants
             // "DOB" for both kMercury and kMars and sets no aph limit.
             return (c.aph(kSaturn) > 70 && c.aph(kMars) > 70 && c.sup(kSaturn) > 7 && c.aph(kMercury) > 70) ||
                    (c.state(kMercury) == "DOB" && c.ben(kMars) > 9 && c.sup(kMercury) > 4 && c.state(kMars) == "DOB"); },
         .to = report_append_doc_10, .text = "Tалант в ручной работе, механике, технических областях и во всех видах ремонтных работ."},
        // Children and love affairs: the chapter of house V.
        {.id = "XI.10a", .when = [](C c) {
             // Both routes require that kJupiter is not "BL", so that value rules out the text
             // altogether. A "BL" on kMars closes the first route only; the second can still pass
             // through aff(kMars) and the state of kMoon.
             return (c.mal(c.lord(5)) > 5 && c.vedic(kMars) != "BL" && c.vedic(kJupiter) != "BL") ||
                    (c.aff(kMars) > 8 && c.vedic(kJupiter) != "BL" && c.state(kMoon) == "POR"); },
         .to = report_append_doc_5, .text = "Возможны трудности с детьми, расстройства в любовных делах, опрометчивые поступки или горячий темперамент. "},
        {.id = "XI.11", .when = [](C c) {
             // The limits on ben and mal meet at 8 and both are strict, so exactly 8 fails on
             // either side. ben 9 with mal 7 passes.
             return c.karm(kMars) > 3 && c.aph(kMars) > 80 && c.ben(kMars) > 8 && c.mal(kMars) < 8; },
         .to = report_append_doc_5, .text = "Oтважны, желания исполняются."},
        {.id = "XI.12", .when = [](C c) {
             // Direction is ignored for both ess and karm, so kJupiter with karm -3 qualifies as
             // readily as with 3.
             return c.vedic(kJupiter) == "BL" && std::abs(c.ess(kJupiter)) > 7 && c.aph(kJupiter) > 70 &&
                    std::abs(c.karm(kJupiter)) > 2; },
         .to = report_append_doc_10, .text = "Ваше влияние со временем увеличивается, Вы приобретаете имущество, появляются люди, которые Вам служат."},
    }},
    {.value = 12, .heading_when = rules::Heading::None, .rows = {
        {.id = "XII.1", .to = report_append_doc_6, .text = "Вы будете любить жесткую постель."},
        {.id = "XII.2", .when = [](C c) { return c.mal(c.lord(2)) > 13 && c.mal(kMars) > 15; },
         .to = report_append_doc_2, .text = "Будет много трат и расходов,деньги не будут долго задерживаться в руках."},
    }},
}};
// clang-format on

}  // namespace

// Besides sending texts, the table changes the session: its steps add to life scores and category
// counters. They add rather than set, so a second pass over the same session would count them
// again; with Mars in house VII, troubles would rise by 2. Run it after the readings whose scores
// it compares.
void vedic_mars_house_reading(Session& s) { read(kMarsInHouses, s); }
