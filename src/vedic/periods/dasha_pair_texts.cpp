// The result sentences of the dasha lords in force, and of transiting Saturn in
// its sidereal sign in the year of the forecast.
#include "chart/signs.h"
#include "core/session.h"
#include "reading/forecast_rules.h"
#include "vedic/periods/dasha_tables.h"

namespace {

using namespace forecast_rules;
using X = const Labels&;

// The pair as one number: 100 × the antar lord + the pratyantar lord.
constexpr double pair(int first, int second) { return 100.0 * first + second; }
// Multiplying by 100 keeps two-digit lords apart: Sun (1) with Rahu (12) gives 112, whereas a
// factor of 10 would give 22, the same as Moon with Moon. The first half is the antar lord kept
// for the forecast, the second the pratyantar lord that the period loop has just set, so callers
// copy antar_lord into forecast_antar_lord before they run the table.
double pair_in_force(X x) { return 100 * x.s.vedic.forecast_antar_lord + x.s.vedic.pratyantar_lord; }

// The natal cusp rulers, as the rules name them.
int r6(X x) { return x.R(6); }
int r8(X x) { return x.R(8); }

// clang-format off
const rules::Table<Labels> kLordPairTexts{"dasa_lord_pair_result_texts", pair_in_force, {
    {.value = pair(kSun, kMars), .rows = {
        {.id = "1", .when = [](X x) { return x.NAF(kMars) > 9 && x.TA(kMars) > 5.5 && x.SK(kJupiter) < -2 && x.TA(kSaturn) > 9; },
         .to = channel_1, .text = "Страх от власть предержащих, опасность от оружия, рабство (зависимость), серия беспокойств, страдания от врагов, огня и т. д."},
    }},
    {.value = pair(kSun, kNorthNode), .rows = {
        {.id = "2", .when = [](X x) { return x.MAL(kMars) > 9 && x.SAP(kMars) < 35 && x.TA(kMars) > 13 && x.TT(kMars) > 6; },
         .to = channel_1, .text = "Возможны болезнь, отнимающая силы, опасность от оружия и потеря состояния."},
    }},
    {.value = pair(kSun, kSouthNode), .rows = {
        {.id = "3", .when = [](X x) {
             // Row 3a names this row in its .inside, and in its first branch it raises the bound
             // on the ruler of cusp 8 from 2.6 to 3.
             return x.TT(r8(x)) > 2.6 && x.TA(kMars) > 3.6 && x.TT(kPluto) > 4 && x.NK(kMars) < 1 && x.MAL(kMars) > 8 &&
                    x.TA(kSaturn) > 2 && x.TU(kJupiter) < 3.5; },
         .to = channel_1, .text = "Возможны большие потери, споры и противостояние с врагами."},
        {.id = "3a", .inside = "3", .when = [](X x) {
             // Both branches test SAF of r8 but with different bounds. A value of 2.5 fails the
             // first, which needs more than 3, and can pass the second, which accepts more than 2
             // but also wants EDS of Mars below -4 and SAF of SR(8) above 2.
             return (x.TT(r8(x)) > 3 && x.SAF(r8(x)) > 3) ||
                    (x.EDS(kMars) < -4 && x.SAF(r8(x)) > 2 && x.SAF(x.SR(8)) > 2); },
         .to = channel_1, .text = "Опасность для жизни."},
    }},
    {.value = pair(kMoon, kNorthNode), .rows = {
        {.id = "4", .when = [](X x) {
             // The group value has already fixed the pair at 212, so the lord read from the
             // session is 12 here, the same as kNorthNode.
             const double rahu = x.s.vedic.pratyantar_lord;
             // The first test weighs two planets against each other instead of against a fixed
             // bound, so equal values fail it. The status code is compared as an exact string.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.MAL(rahu) < 4 && x.vedic_status_code(rahu) == "BL" &&
                    x.SU(kJupiter) > 8 && x.SK(kJupiter) > 5; },
         .to = channel_1, .text = "Приобретение имущества и рост достатка благодаря государству."},
    }},
    {.value = pair(kMars, kMars), .rows = {
        {.id = "5", .when = [](X x) {
             // SR(8) and R(8) are separate lookups and the rule tests both, so they must not be
             // merged. When they name the same planet, the stricter TAF bound of 2.1 is the one
             // that counts.
             const int sr8 = x.SR(8);
             // The tests up to MAL of Venus are common to both branches. The bracketed pair then
             // offers two ways through: a moderately low SK of Venus (below -2) backed by Mars and
             // Saturn, or a lower one (below -3) backed by SK of Neptune.
             return x.TAF(sr8) > 2.1 && x.TAF(r8(x)) > 2 && x.TT(sr8) > 1.7 && x.TA(sr8) > 7.5 && x.TA(kVenus) > 9 &&
                    x.SAF(x.SR(6)) > 0.4 && x.TA(kMoon) > 5 && x.MAL(kVenus) > 14 &&
                    ((x.SAF(sr8) > 3 && x.SK(kVenus) < -2 && x.SA(kNeptune) > 6 && x.SA(kMars) > 2 && x.TA(kSaturn) > 7) ||
                     (x.SK(kNeptune) < -2 && x.SK(kVenus) < -3 && x.TA(kNeptune) > 7 && x.SAF(kMars) > 4)); },
         .to = channel_6, .text = "Угроза заражения крови (инфекции), страх ранней смерти."},
    }},
    {.value = pair(kMars, kSouthNode), .rows = {
        {.id = "6", .when = [](X x) {
             // A chart whose alcocoden planet is Mars, the antar lord of this pair, is left out.
             // Of the two branches, the first rests on Moon and Mars both having the status "POR",
             // the second on Venus and Neptune without any status test.
             return x.TA(kVenus) > 15 && x.alcocoden_planet() != kMars && x.SK(kMoon) < 1 && x.TA(kMoon) > 3.5 &&
                    ((x.SPS(kMoon) == "POR" && x.SPS(kMars) == "POR" && x.TA(kSaturn) > 3.9 && x.SA(kNeptune) > 3.5 &&
                      x.SK(kSaturn) < -4 && x.SAF(kMoon) > 2.5) ||
                     (x.SK(kVenus) < -4 && x.TA(kNeptune) > 6 && x.MAL(kVenus) > 12 && x.SAF(kMars) > 4)); },
         .to = channel_6, .text = "Болезни."},
    }},
    {.value = pair(kNorthNode, kNorthNode), .rows = {
        {.id = "7", .when = [](X x) {
             // The pair is Rahu with Rahu, yet the row measures Pluto and Mars; the node serves
             // just to select the group.
             return x.TAF(kPluto) > 5 && x.TA(kPluto) > 4 && x.NK(kMars) < 0 && x.TA(kMars) > 18 && x.TT(kMars) > 5; },
         .to = channel_1, .text = "Возможны нападения разного рода, вплоть до вооруженного посягательства на жизнь и здоровье."},
    }},
    {.value = pair(kNorthNode, kSaturn), .rows = {
        {.id = "gate 8", .when = [](X x) {
             // This row has no text or channel of its own. It holds the condition that 8a and 8b
             // share, so a change here moves both sentences.
             return (x.TAF(kPluto) > 4 && x.SK(kMars) < -8 && x.TA(kMars) > 15 && x.NK(kMars) < -2 && x.TA(kPluto) > 15) ||
                    (x.TA(kMars) > 9 && x.TA(kPluto) > 18 && x.TA(kSaturn) > x.TU(kJupiter)); }},
        {.id = "8a", .inside = "gate 8", .when = [](X x) {
             // The TAF test on Pluto repeats a bound from the first branch of the gate. It matters
             // when the gate was opened by its second branch, which does not look at TAF.
             return x.SAF(kPluto) > 4.5 && x.SAF(kUranus) > 4 && x.alcocoden_planet() != kSaturn && x.TAF(kPluto) > 4; },
         .to = channel_1, .text = "Радости становится меньше, возможны сильные страхи."},
        {.id = "8b", .inside = "gate 8", .when = [](X x) {
             const int sr8 = x.SR(8);
             // Pluto's bound of 19 is above the 15 and 18 of the two gate branches. A value of
             // 18.5 can therefore open the gate and still leave this sentence out.
             return x.TA(kPluto) > 19 && x.TA(sr8) > 19 && x.SAF(sr8) > 4 && x.SK(x.SR(12)) < 0.5 && x.SK(sr8) < 1 &&
                    x.TA(kUranus) > 8 && x.TA(kSaturn) > 9 && x.SA(kMars) > 6; },
         .to = channel_6, .text = "Возможны травмы и болезни (ревматические)."},
    }},
    {.value = pair(kSaturn, kSaturn), .rows = {
        {.id = "9", .when = [](X x) { return x.TA(kSaturn) > 15 && x.TT(kMars) > 5 && x.TT(kPluto) > 4; },
         .to = channel_6, .text = "Телесные невзгоды, споры, опасность со стороны грубых людей."},
    }},
    {.value = pair(kSaturn, kSouthNode), .rows = {
        {.id = "10", .when = [](X x) { return x.SK(kMars) < -3 && x.TA(kPluto) > 18 && x.TA(kMars) > 13; },
         .to = channel_1, .text = "Тревоги, страхи и оскорбления."},
    }},
    {.value = pair(kSaturn, kMars), .rows = {
        {.id = "11", .when = [](X x) { return x.TA(kSaturn) > 18 && x.SK(kMoon) < 0; },
         .to = channel_6, .text = "Опасность от огня и врагов, возможны болезни желчного пузыря и желудка."},
    }},
    {.value = pair(kSouthNode, kSouthNode), .rows = {
        {.id = "12", .when = [](X x) {
             return x.TMN(kSaturn) > 2 && x.MAL(kSaturn) > 17 && x.MAL(kSouthNode) > 1.9 && x.NAF(kSaturn) > 6.5 &&
                    x.NK(kMars) < 1 && x.SAF(kMars) > 0 && x.TA(kPluto) > 5; },
         .to = channel_1, .text = "Внезапные бедствия."},
    }},
    {.value = pair(kSouthNode, kJupiter), .rows = {
        {.id = "13", .when = [](X x) {
             const int sr1 = x.SR(1);
             // Jupiter, the pratyantar lord of this pair, is not tested by name, and Ketu appears
             // in one test. Saturn, Mars, Mercury and the rulers of houses 1, 6 and 8 carry the
             // rest.
             return x.TAF(kSaturn) > 7 && x.SA(r8(x)) > 2 && x.TA(r6(x)) > 8 && x.SAF(sr1) > 3 && x.TA(sr1) > 3 &&
                    x.SK(kSouthNode) < 2 && x.SAF(kMars) > 5 && x.SK(kMars) < -3 && x.TA(kMercury) > 1.5 &&
                    x.NK(kMercury) < -4 && x.TA(kSaturn) > 3 && x.SAF(kMercury) > 1 && x.MAL(kSaturn) > 17; },
         .to = channel_1, .text = "Большие тревоги, недовольство всем вокруг."},
    }},
    {.value = pair(kSouthNode, kSaturn), .rows = {
        {.id = "14", .when = [](X x) {
             // The bounds on TA of Mars and Saturn are upper ones, in contrast to rows 9 and 11,
             // which need TA of Saturn above 15 and 18. The row thus picks low values for a mild
             // sentence.
             return x.TA(kMoon) > 2 && x.TA(kMars) < 3 && x.NK(kSaturn) < -3 && x.TA(kSaturn) < 4; },
         .to = channel_6, .text = "Небольшие боли в теле."},
    }},
}};

// Transiting Saturn's sidereal sign: the longitude less the birth year's ayanamsa.
double transit_saturn_sidereal_sign(X x) {
    // The difference can be negative: a transit at 10 degrees less an ayanamsa of 24 gives -14,
    // which is 346 on the circle and so sign 12. The result is the key that selects a group of the
    // table below.
    return sign_of(x.s.transit_positions[kSaturn] - x.s.natal.ayanamsa);
}

// There are no groups for signs 7 and 9, so no sentence is written while Saturn stands there. The
// rows do not name the dasha lords; the sign and the natal and forecast values decide.
const rules::Table<Labels> kTransitSaturnDashaTexts{"vimshottari_dasa_year_table", transit_saturn_sidereal_sign, {
    {.value = 1, .rows = {
        {.id = "1", .when = [](X x) {
             return x.TA(kSaturn) > 13 && x.SK(kJupiter) < 0 && x.NAF(kMoon) > 7 && x.TA(kMoon) > 9 &&
                    x.SAF(kMoon) > 7 && x.SK(kMoon) < -3; },
         .to = channel_1, .text = "Глубокий внутренний кризис, слабое здоровье, тяга к греховным поступкам, обременительные обязанности и препятствия в поездках."},
    }},
    {.value = 2, .rows = {
        {.id = "2", .when = [](X x) {
             // Saturn's TA must exceed Jupiter's TU, as in row 10a. Rows 3 and 11, which carry
             // favourable sentences, ask for the reverse, and equal values satisfy neither side.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.NAF(kMoon) > 13 && x.TA(kMoon) > 9 && x.SAF(kMoon) > 18 &&
                    x.SK(kMoon) < -4; },
         .to = channel_1, .text = "Финансовые расходы и потери, болезнь членов семьи."},
    }},
    {.value = 3, .rows = {
        {.id = "3", .when = [](X x) {
             return x.AN() != kJupiter && x.NK(kJupiter) > 7 && x.NSU(kJupiter) > 9 && x.SK(kJupiter) > 5 &&
                    x.TU(kJupiter) > x.TA(kSaturn); },
         .to = channel_1, .text = "Новый источник дохода, приобретение имущества, помощь подчиненных, улучшение здоровья и успех в борьбе с конкурентами."},
    }},
    {.value = 4, .rows = {
        {.id = "4", .when = [](X x) {
             return x.age() < 57 && x.NAF(kMoon) > 9 && x.TA(kMoon) > 5 && x.SAF(kMoon) > 25 && x.SAP(kMoon) > 55 &&
                    x.SK(kMoon) < -2; },
         .to = channel_1, .text = "Внутренняя неудовлетворенность, болезнь матери, возможна смена места жительства."},
    }},
    {.value = 5, .rows = {
        {.id = "5", .when = [](X x) {
             // The long branch accepts TA of Saturn from just above 1.5 but needs five further
             // values and a status. The short one asks for more than 18 and a negative SK of
             // Jupiter, and nothing else.
             return (x.SMS(kJupiter) > 0.4 && x.NS(kJupiter) == "POR" && x.MAL(kSaturn) > 12 && x.TA(kSaturn) > 1.5 &&
                     x.SK(kSaturn) < 3 && x.SAF(kSaturn) > 8 && x.SAF(kJupiter) > 4) ||
                    (x.TA(kSaturn) > 18 && x.SK(kJupiter) < 0); },
         .to = channel_1, .text = "Потеря капиталовложений."},
    }},
    {.value = 6, .rows = {
        {.id = "6", .when = [](X x) {
             // This is the one row of the table that writes to channel_7; the others go to
             // channel_1. An age of exactly 45 is already outside.
             return x.age() < 45 && x.TSU(kVenus) > 2 && x.SPS(kSaturn) == "DOB" && x.TU(kVenus) > 9 && x.SK(kVenus) > 0; },
         .to = channel_7, .text = "Hаслаждение обществом противоположного пола и хорошие шансы в работе."},
    }},
    {.value = 8, .rows = {
        {.id = "8", .when = [](X x) { return x.NAF(kMars) > 7 && x.TA(kMars) > 7 && x.TT(kMars) > 3; },
         .to = channel_1, .text = "Искушения к скандалам."},
    }},
    {.value = 10, .rows = {
        {.id = "10", .when = [](X x) { return x.TA(kSaturn) > 9; },
         .to = channel_1, .text = "Тяжелая или однообразная работа либо нoвое занятие, для которого придется осваивать навыки."},
        {.id = "10a", .inside = "10", .when = [](X x) {
             // Row 10 is met from TA of Saturn above 9 and this one from above 13, so a value of
             // 11 yields the first sentence alone.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.TT(kSaturn) > 2 && x.TT(kMars) > 2 && x.TA(kSaturn) > 13 &&
                    x.SK(kSaturn) < -3; },
         .to = channel_1, .text = "Неприятности от врагов и окружающих, болезни спины, всевозможные препятствия."},
    }},
    {.value = 11, .rows = {
        {.id = "11", .when = [](X x) { return x.TU(kPluto) > 6 && x.TU(kJupiter) > x.TA(kSaturn) && x.SK(kJupiter) > 4; },
         .to = channel_1, .text = "Неожиданные доходы, награды и подарки. Могут проявиться грубость и желание властвовать, но растет и Ваше влияние на окружающих."},
    }},
    {.value = 12, .rows = {
        {.id = "12", .when = [](X x) { return x.TA(kJupiter) > 9 && x.SAP(kJupiter) > 65 && x.TU(kJupiter) > 6; },
         .to = channel_1, .text = "Mного расходов."},
    }},
}};
// clang-format on

}  // namespace

// Both callers, running_gate and the second gate of sukshma_dasa_table, set forecast_antar_lord
// first, since the key is read when the table runs. The sukshma loop can call this several times
// within one pratyantar, with the same pair each time. Point 0 is passed because the rows use no
// house in hand. A pair that has no group writes nothing.
void dasa_lord_pair_result_texts(Session& s) {
    Labels x{s, 0};
    kLordPairTexts.run(s, x);
}

// Called once, after the period loops, and independent of the lords they leave behind. It needs
// the transit positions and the natal ayanamsa in place. When there is no nakshatra table,
// vimshottari_dasa_year_table returns earlier and these sentences are not written either.
void transit_saturn_dasa_texts(Session& s) {
    Labels x{s, 0};
    kTransitSaturnDashaTexts.run(s, x);
}
