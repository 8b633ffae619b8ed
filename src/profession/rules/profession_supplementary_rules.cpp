/*
 * Adds supplementary profession sentences in two stages that share one Reading: an opening table
 * for each chart, then the single group belonging to the sign on cusp 1. The functions above each
 * table are its row tests. Some of them guard nested rows, and some, phrased as negations, end the
 * table when they hold. Rows run from top to bottom, and a few steps change session counters, a
 * flag or the last house lookup that later tests read. Moving a row past a stop or past such a
 * step therefore changes which charts get a sentence.
 */
#include "profession/rules/profession_supplementary_rules.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "chart/points.h"
#include "chart/signs.h"
#include "core/session.h"
#include "profession/house_formulas/formula_labels.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_rule_terms.h"
#include "report/report_channels.h"

using namespace profession_terms;

namespace {

using rules::Flow;

// The light planets of many rules: all of them below their bounds.
bool weak(C c, std::initializer_list<std::pair<int, double>> bounds) {
    // Each pair is a planet and its own limit. A value equal to the limit already fails, the first
    // failure ends the test, and an empty list passes.
    for (auto [p, bound] : bounds)
        if (!(c.prof(p) < bound)) return false;
    return true;
}
double E(C c, double p) { return c.ess(p); }
// For rules that ask for a strong planet regardless of direction: -6 and 6 both give 6. Where the
// direction matters the rules call E instead.
double absE(C c, double p) { return std::abs(c.ess(p)); }
double absK(C c, double p) { return std::abs(c.karm(p)); }
// Open at both ends and without wrap-around, so separations near 0 or near 180 need their own
// comparisons, as in teacher and venus_mars_unaspected.
bool within(double x, double low, double high) { return low < x && x < high; }

// --- The opening rules, for every chart ----------------------------------------------

bool teacher(C c) {
    const int s = sig(c);
    // The cheap test goes first, so other significators leave before a ruler or house is looked
    // up.
    if (s != kMercury && s != kJupiter) return false;
    // The Moon is the one planet here that has to be strong. Mercury, Venus and Jupiter are not
    // bounded, the first and last because one of them is the significator.
    if (!(c.prof(kSun) < 1 && c.prof(kMoon) > 2 && c.prof(kMars) < 1 && c.prof(kSaturn) < 1 && c.prof(kUranus) < 1 &&
          c.prof(kNeptune) < 1 && c.prof(kPluto) < 1))
        return false;
    const double vj = c.sep(kVenus, kJupiter);
    // Three accepted distances between Venus and Jupiter: 60 passes outright, 120 needs Jupiter
    // aph above 45, and 5 passes as a close meeting. Exactly 0 is refused, and so is 68, because
    // the windows are open.
    if (!(within(vj, 52, 68) || (within(vj, 114, 125) && c.aph(kJupiter) > 45) || (vj < 8 && vj != 0))) return false;
    // The house of the ruler of the sign on cusp VI.
    const double ruler6 = c.n().modern_sign_ruler[slot(sign_number(cusp(c, 6)))];
    // This lookup also leaves its result in the session's house_search_result. O2a is not misled
    // by it, since O2 looks up Mercury again before O2a is tried.
    const int h6 = house_of_point(c, ruler6);
    const int a = c.anareta();
    // The two arms suit different honour levels. At honour 3 the first is closed, and the second
    // then wants positive Mercury and Jupiter values, but is content with a lower Mercury aph,
    // above 64 instead of 80.
    if (!((honour(c) < 2 && a != kMercury && a != kJupiter && c.ben(kMercury) > 11 && c.aph(kMercury) > 80 &&
           c.aph(kJupiter) > 60) ||
          (honour(c) < 4.5 && c.ben(kMercury) > 5 && c.aph(kMercury) > 64 && a != kMercury && E(c, kMercury) > 2 &&
           c.sup(kJupiter) > 3 && c.ben(kJupiter) > 11 && c.karm(kJupiter) > 0)))
        return false;
    // Mercury after cusp V and before Saturn: plain longitudes, as the rule reads.
    return (c.lon(kMercury) > cusp(c, 5) && c.lon(kMercury) < c.lon(kSaturn)) ||
           c.house_sign(5) == c.n().sidereal_sign_sun ||
           (c.house_sign(5) == c.n().sidereal_sign_mercury && absE(c, kJupiter) > 5) || h6 == 3;
}

// Mars may hold up to 1.5 lord-of-action points where Mercury and Venus must stay below 1. A
// Saturn of 1 or more is tolerated if Mercury is above 0.9.
bool small_errands_guard(C c) {
    return action_lord(c, kMercury) < 1 && action_lord(c, kVenus) < 1 && action_lord(c, kMars) < 1.5 &&
           c.prof(kSun) < 1 && c.prof(kUranus) < 1 && c.prof(kNeptune) < 1.7 && c.prof(kPluto) < 1 &&
           (c.prof(kSaturn) < 1 || c.prof(kMercury) > 0.9);
}
// The guard's one lookup, kept in house_search_result for O2a.
void look_up_mercury(Step c) { house_of_point(c, kMercury); }

bool small_errands(C c) {
    const int s = sig(c);
    // Saturn counts as significator only with a benefic value above 9. The comparison with 6 means
    // Mercury in house 6, and that reading holds just after O2's lookup.
    return (one_of(s, {kMars, kMoon, kMercury}) || (s == kSaturn && c.ben(kSaturn) > 9)) && c.sex() == kFemale &&
           c.s.house_search_result == 6 && honour(c) < 2 && contacts(c, 309) < 3 && E(c, kJupiter) < 2 &&
           c.cross_mutable() > 2.5 && c.cross_cardinal() < 7 && c.aph(kJupiter) < 48;
}

bool secretary(C c) {
    const int s6 = sign_number(cusp(c, 6));
    // Honour below 1.5 appears twice. It can stand in for a low cardinal cross, and it is required
    // again for the third placement, Saturn in sign 4. At honour 2 the cardinal cross must be
    // below 3, and the Moon or Mercury must be in sign 6.
    return c.sex() == kFemale && contacts(c, 309) <= 3 && c.cross_mutable() > 4 &&
           (honour(c) < 1.5 || c.cross_cardinal() < 3) && one_of(s6, {3, 6, 11}) &&
           (sign_of_point(c, kMoon) == 6 || sign_of_point(c, kMercury) == 6 ||
            (honour(c) < 1.5 && c.anareta() != kMercury && sign_of_point(c, kSaturn) == 4 &&
             c.ben(c.lord(6)) > 3));
}

// The planet is a template parameter, so each of the three O3 rows can name a ready predicate
// without passing an argument.
template <Point P>
bool fame(C c) {
    const int a = c.anareta();
    const int r10 = classic_ruler(c, 10);
    // This route does not depend on P: it judges the tenth house, Venus and Jupiter. Its result is
    // therefore the same in all three rows, which then differ by the points of P.
    const bool x = E(c, r10) > 2 && absK(c, kJupiter) >= 3 && c.aff(kSaturn) < 9 && absE(c, kJupiter) > 3 &&
                   c.ben(c.lord(10)) > 8 && c.ben(kVenus) > 9 && c.aph(kJupiter) > 85 && c.sup(kJupiter) > 5;
    // The route through P itself. The longitude test compares plain numbers, so P at 350 is not
    // before a Sun at 10.
    const bool y = E(c, kSaturn) > 0 && c.vedic(P) == "BL" && c.state(P) == "DOB" && c.lon(P) < c.lon(kSun) &&
                   E(c, P) > 5 && c.aff(P) < 3 && E(c, kJupiter) > 8;
    // These bounds apply to both routes and partly tighten them. Jupiter's sup must exceed 6,
    // although the first route asks for just 5, while the aph bound of 61 adds something only for
    // the second, as the first already wants 85.
    return action_lord(c, P) > 0 && a != kJupiter && (x || y) && c.alcocoden() != a && c.aph(kJupiter) > 61 &&
           absK(c, kJupiter) > 1 && c.n().fame_score > 0 && c.sup(kJupiter) > 6;
}

// clang-format off
const ReadingTable kOpenings{"profession_supplementary_rules", {
    {.rows = {
        {.id = "O1", .when = teacher,
         .to = emit_profession_line, .text = "Возможна работа (школьным) учителем, воспитателем."},
        {.id = "O2", .when = small_errands_guard, .then = look_up_mercury},
        {.id = "O2a", .inside = "O2", .when = small_errands,
         .to = emit_profession_line, .text = "Работа там, где есть постоянный поток мелких дел и заданий - продавец, почтальон, связист, курьер, медсестра, работник общественного транспорта(кондуктор) и т.п."},
        {.id = "O2b", .inside = "O2", .when = secretary,
         .to = emit_profession_line, .text = "Секретарь."},
        // The fame loop over Mercury, Venus and Mars stops at its first sentence.
        {.id = "O3.Mercury", .when = fame<kMercury>,
         .to = emit_profession_line, .text = "Вы будете знаменитым, успешным в своей профессии, получите высокое положение через нее."},
        {.id = "O3.Venus", .else_of = "O3.Mercury", .when = fame<kVenus>,
         .to = emit_profession_line, .text = "Вы будете знаменитым, успешным в своей профессии, получите высокое положение через нее."},
        {.id = "O3.Mars", .else_of = "O3.Venus", .when = fame<kMars>,
         .to = emit_profession_line, .text = "Вы будете знаменитым, успешным в своей профессии, получите высокое положение через нее."},
    }},
}};
// clang-format on

// --- Aries, Taurus, Gemini -----------------------------------------------------------

bool sport_aries(C c) {
    // A sport counter above 4 replaces the whole list of Mars and Saturn bounds, but not the light
    // planets or the Mars significator.
    return sig(c) == kMars &&
           weak(c, {{kSun, 1}, {kMoon, 1}, {kVenus, 1}, {kJupiter, 1}, {kNeptune, 1}}) &&
           (counter(c, category_counter_sport) > 4 ||
            (absE(c, kMars) > 3.5 && mc_aspect(c, kMars) == 1 && c.anareta() != kMars && c.sup(kSaturn) > 3.5 &&
             c.aph(kMars) > 45 && c.ben(kMars) > 8));
}
// Used as a stop: the military rows are reached only with cusp 1 strictly between 10 and 20. At 10
// or 20 exactly the table ends.
bool ascendant_outside_middle_of_aries(C c) { return !within(cusp(c, 1), 10, 20); }
// When this fails, row A4.stop ends the table. When it holds, the leader row nested in it is tried
// as well.
bool military(C c) {
    return sig(c) == kMars && c.prof(kNeptune) < 1 && c.prof(kVenus) < 1 && c.sex() == kMale && c.sup(kSun) > 7 &&
           c.anareta() != kMars && c.aph(kMars) > 60 && c.sup(kMars) > 6.5 && c.ben(kMars) > 15;
}
// Pluto's aff and sup are added before the comparison, so 5 and 4.5 pass together although neither
// comes near 9 alone.
bool born_leader(C c) {
    return c.sup(kJupiter) > 3 && c.aph(kSun) > 70 && c.aff(kPluto) + c.sup(kPluto) > 9 && c.aph(kPluto) > 40 &&
           c.ben(kJupiter) > 15;
}

// Does not look at other planets' strength, so it can hold beside strong ones. The Moon enters
// just through its auxiliary points, where anything above 0 will do.
bool pharmacy(C c) {
    return sig(c) == kMars && c.ben(kMars) > 9 && mc_aspect(c, kNeptune) == 1 && auxiliary(c, kMoon) > 0 &&
           c.aph(kNeptune) > 70 && c.karm(kNeptune) > 3;
}
// Mercury and Neptune are left out of the list and may be strong. The test guards both the
// choreographer's sentence and the step that marks it as told.
bool venus_alone(C c) {
    return sig(c) == kVenus && weak(c, {{kSun, 1}, {kMoon, 1}, {kMars, 1}, {kJupiter, 1}, {kSaturn, 1}, {kUranus, 1}, {kPluto, 1}});
}
bool choreographer_taurus(C c) {
    // The flag is tested first, so a session that already carries it gets no second sentence from
    // this row, however well the chart fits.
    return c.counters().choreographer_once_flag != 1 && c.alcocoden() == kNeptune && c.anareta() != kVenus &&
           c.sup(kNeptune) > 5 && c.aph(kVenus) > 80 && c.karm(kNeptune) > 2 && c.sup(kVenus) > 2.5 &&
           c.aph(kNeptune) > 70 && c.sup(kSaturn) > 3 && c.ben(kVenus) > 20;
}
// The choreographer's sentence comes once: the flag is never cleared.
void choreographer_told(Step c) {
    // Row T2b hangs from T2 and has no test of its own, so this runs for each chart that passes
    // venus_alone. It must stay below T2a, which would otherwise find the flag already set.
    c.counters().category_counters[category_counter_dancer] += 1;
    c.counters().choreographer_once_flag = 1;
}

bool intellect_gemini(C c) {
    const int alc = c.alcocoden(), bl = c.birth_lord();
    // Venus gets the wider limit of 1.5. Mercury, Saturn, Uranus and Neptune are not limited here.
    const bool light = weak(c, {{kSun, 1}, {kMoon, 1}, {kVenus, 1.5}, {kMars, 1}, {kJupiter, 1}, {kPluto, 1}});
    // Five independent ways to qualify. Uranus as alcocoden is enough alone; the others add bounds
    // on Mercury, and the Mars route adds the most.
    const bool lords =
        (alc == kMars && c.aph(kMercury) > 75 && c.ben(kMercury) > 10 && c.sup(kMercury) > 9 && c.sup(kUranus) > 2) ||
        (bl == kMercury && c.aph(kMercury) > 75) || (bl == kUranus && c.ben(kMercury) > 8 && E(c, kMercury) > 2) ||
        (alc == kMercury && E(c, kMercury) > 4) || alc == kUranus;
    // Honour below 3 needs Mercury sup above 3. From 3 up to 4 the chart needs Mars as alcocoden
    // together with Mercury as birth lord. With Uranus as alcocoden and Mercury ess above 8,
    // honour is not asked about.
    const bool standing = (honour(c) < 3 && c.sup(kMercury) > 3) ||
                          (honour(c) < 4 && alc == kMars && c.sup(kMercury) > 8 && bl == kMercury) ||
                          (alc == kUranus && E(c, kMercury) > 8);
    return light && lords && standing && one_of(significator_sign(c), {3, 6, 7, 11});
}
// Uranus karm beyond 5 in either direction is enough without the contact, Neptune and Mercury
// bounds.
bool science_gemini(C c) {
    return (c.prof(kNeptune) < 1 && contacts(c, 309) > 2 && E(c, kMercury) > 2) || absK(c, kUranus) > 5;
}
// Nested in G1 beside the science row and not exclusive with it, so a chart can get both
// intellectual sentences.
bool art_gemini(C c) { return c.birth_lord() == kVenus; }
bool business_gemini(C c) {
    // Lilith's house is looked up first, whatever the rest gives.
    const int hl = house_of_point(c, kLilith);
    // Read after row G2, which scores the same counter; shifting G2 below G3 would change what
    // this rule compares.
    const double trade = counter(c, category_counter_trade);
    const int s = sig(c);
    // First come conditions shared by both arms: light planets, a hint of trade, and either Lilith
    // in house 2, 6, 8 or 10 or Jupiter and Pluto more than 172 apart. The first arm then builds
    // on strong Mercury and the seventh and tenth rulers. The second wants trade above 2 and
    // Mercury in sign 2.
    return c.prof(kSun) < 1 && c.prof(kMoon) < 1 && c.prof(kSaturn) < 1.7 && c.prof(kJupiter) < 1 &&
           (trade > 1 || c.prof(kVenus) < 1.5 || c.prof(kMars) > 1.5) &&
           (one_of(hl, {2, 6, 8, 10}) || c.sep(kJupiter, kPluto) > 172) &&
           ((s != kVenus && s != kNeptune && c.prof(kMercury) > 1 && trade > 1 && E(c, classic_ruler(c, 7)) > 2 &&
             c.sup(classic_ruler(c, 10)) > 6 && c.ben(kJupiter) > 12 && c.earth() > c.fire() &&
             E(c, kMercury) > 8 && c.prof(kMars) > 0.2) ||
            (trade > 2 && mc_aspect(c, classic_ruler(c, 2)) == 1 && contacts(c, 208) > 2 &&
             sign_of_point(c, kMercury) == 2 && c.aph(kSaturn) > 59));
}
// A guard shared by Gemini's G4 and Virgo's V2, so changing it affects both groups.
bool mercury_significator(C c) { return sig(c) == kMercury; }
bool errands_gemini(C c) {
    // Mars, Saturn, Uranus and Neptune may be strong. A chart with some honour still passes if its
    // mutable cross is above 9.
    return weak(c, {{kSun, 1}, {kMoon, 1.5}, {kVenus, 1.5}, {kJupiter, 1.5}, {kPluto, 1}}) &&
           (honour(c) < 1 || c.cross_mutable() > 9);
}
// The first arm is about a weak Jupiter and a mutable chart with a good Mercury. The second needs
// a stronger mutable cross but compares Mercury with Venus by magnitude, so the signs of the two
// do not matter.
bool trades_gemini(C c) {
    return (c.aph(kJupiter) < 50 && c.cross_mutable() > 4.5 && c.cross_cardinal() < 6 && c.ben(kMercury) > 9 &&
            absK(c, kMercury) > 1) ||
           (c.alcocoden() != kVenus && c.cross_mutable() > 9 && absE(c, kMercury) > absE(c, kVenus) &&
            c.sup(kJupiter) < 2);
}
// A chart that passes this also passes agents, which has the same honour and contact bounds and a
// lower Mercury bar. Both sentences then appear.
bool telegraph(C c) { return honour(c) < 1 && contacts(c, 309) < 3 && c.aph(kMercury) > 99; }
bool secretary_gemini(C c) {
    // The first arm is for women. The second has no sex test and takes honour up to 3, paid for
    // with mutable cross above 9 and Mercury aph above 90.
    return (c.sex() == kFemale && honour(c) < 1 && contacts(c, 309) < 3) ||
           (honour(c) < 3 && c.cross_mutable() > 9 && c.aph(kMercury) > 90);
}
bool agents(C c) { return honour(c) < 1 && c.aph(kMercury) > 90 && contacts(c, 309) < 3; }
// Honour is not tested directly here. Earth above 6 and fire below 2 set this apart from the
// agents' rule, which shares its contact and Mercury bounds.
bool brokers(C c) {
    return c.fire() < 2 && contacts(c, 309) < 3 && c.aph(kChiron) > 34 && c.earth() > 6 && c.aph(kMercury) > 90;
}
// Wants the 309 contacts above 2, while telegraph, agents and brokers want them below 3, so a
// whole count cannot satisfy both sides. The row needs G4a but not the trades test.
bool teacher_gemini(C c) {
    const int a = c.anareta();
    return a != kJupiter && a != kMercury && contacts(c, 309) > 2 && c.aph(kJupiter) > 75;
}
// Mercury must beat Venus in karm, by magnitude, and Saturn in aph; a tie in either comparison
// fails.
bool travels_gemini(C c) {
    const int a = c.anareta();
    return contacts(c, 309) > 2 && a != kMercury && a != kJupiter && absK(c, kMercury) > absK(c, kVenus) &&
           c.aph(kMercury) > c.aph(kSaturn);
}
// A writer counter above 2 or a poet counter above 3 decides alone. The row hangs directly from
// G4, so it does not need the light planets of errands_gemini.
bool words_gemini(C c) {
    return counter(c, category_counter_writer) > 2 || counter(c, category_counter_poet) > 3 ||
           (c.anareta() != kMercury && c.sup(kMercury) > 3.5 && absK(c, kUranus) > 5 && c.sup(kUranus) > 5 &&
            c.aph(kUranus) > 60 && c.aph(kMercury) > 60 && absK(c, kMercury) > 3);
}
// Stands outside G4 because Mars may be the significator too. Mercury needs Mars ben above 15 in
// support; Mars as significator does not.
bool magistrate(C c) {
    const int s = sig(c), a = c.anareta();
    return ((s == kMercury && c.ben(kMars) > 15) || s == kMars) && a != kSaturn && a != kJupiter &&
           c.sup(kJupiter) > 9 && E(c, kJupiter) > 6 && c.karm(kSaturn) > 7;
}

// clang-format off
const ReadingTable kAriesToGemini{"profession_supplementary_rules", selected, {
    {.value = 1, .rows = {
        {.id = "A1", .score = {"category_counter_intellectual", counter_of<category_counter_intellectual>, 1}},
        {.id = "A2", .when = sport_aries,
         .to = emit_profession_line, .text = "Cпорт и физкультура,любовь к спортивным занятиям."},
        {.id = "A3", .when = ascendant_outside_middle_of_aries, .flow = Flow::EndTable},
        {.id = "A4", .when = military,
         .to = emit_profession_line, .text = "Cильная тяга к военному делу и оружию."},
        {.id = "A5", .inside = "A4", .when = born_leader,
         .to = report_append_doc_1, .text = "Bрожденный предводитель,вождь и рыцарь."},
        {.id = "A4.stop", .else_of = "A4", .flow = Flow::EndTable},
    }},
    {.value = 2, .rows = {
        {.id = "T1", .when = pharmacy,
         .to = emit_profession_line, .text = "Фармацевтика."},
        {.id = "T2", .when = venus_alone},
        {.id = "T2a", .inside = "T2", .when = choreographer_taurus,
         .to = emit_profession_line, .text = "Хореограф.",
         .score = {"category_counter_dancer", counter_of<category_counter_dancer>, 2}},
        {.id = "T2b", .inside = "T2", .then = choreographer_told},
        {.id = "T3", .score = {"category_counter_banker", counter_of<category_counter_banker>, 1}},
    }},
    {.value = 3, .rows = {
        {.id = "G1", .when = intellect_gemini,
         .score = {"category_counter_intellectual", counter_of<category_counter_intellectual>, 1}},
        {.id = "G1a", .inside = "G1", .when = science_gemini,
         .to = emit_profession_line, .text = "Интеллектуальный труд в мире науки или техники."},
        {.id = "G1b", .inside = "G1", .when = art_gemini,
         .to = emit_profession_line, .text = "Интеллектуальный труд, особенно в мире искусства и художеств."},
        {.id = "G2", .score = {"category_counter_trade", counter_of<category_counter_trade>, 1}},
        {.id = "G3", .when = business_gemini,
         .to = emit_profession_line, .text = "Бизнес."},
        {.id = "G4", .when = mercury_significator},
        {.id = "G4a", .inside = "G4", .when = errands_gemini},
        {.id = "G4b", .inside = "G4a", .when = trades_gemini},
        {.id = "G4b1", .inside = "G4b", .when = telegraph,
         .to = emit_profession_line, .text = "Cлужбa на телеграфе и телефонных узлах."},
        {.id = "G4b2", .inside = "G4b", .when = secretary_gemini,
         .to = emit_profession_line, .text = "Cекретарь и посыльный, стенографистка и стенотипистка, телеграфистка и радистка, буфетчица и продавщица."},
        {.id = "G4b3", .inside = "G4b", .when = agents,
         .to = emit_profession_line, .text = "Представители различных торговых фирм, контор, бюро, уполномоченнe."},
        {.id = "G4b4", .inside = "G4b", .when = brokers,
         .to = emit_profession_line, .text = "Kупля-продажа, маклерство, посредничество."},
        {.id = "G4c", .inside = "G4a", .when = teacher_gemini,
         .to = emit_profession_line, .text = "Преподаватель, учитель."},
        {.id = "G4d", .inside = "G4a", .when = travels_gemini,
         .to = emit_profession_line, .text = "Вы любите все работы, связанные с командировками, перемещениями, путешествиями."},
        {.id = "G4e", .inside = "G4", .when = words_gemini,
         .to = emit_profession_line, .text = "Гид, переводчик, писатель, поэт, критик, юморист или сатирик.",
         .score = {"category_counter_creative", counter_of<category_counter_creative>, 1}},
        {.id = "G5", .when = magistrate,
         .to = emit_profession_line, .text = "Глава магистрата в любом городе,замке или деревне-в переводе на современный язык мэр города,староста,руководитель предприятия."},
    }},
}};
// clang-format on

// --- Cancer, Leo, Virgo --------------------------------------------------------------

bool music_guard(C c) {
    // Saturn and Venus must both be within 8 of 120 from Neptune. Mars is not limited here because
    // just the music row cares about it.
    return one_of(sig(c), {kVenus, kNeptune}) &&
           weak(c, {{kSun, 1}, {kMoon, 2.5}, {kJupiter, 1}, {kUranus, 1}, {kPluto, 1}}) && c.aph(kNeptune) > 45 &&
           within(c.sep(kSaturn, kNeptune), 112, 128) && within(c.sep(kVenus, kNeptune), 112, 128);
}
// Adds the Moon to the two trines already required by the guard, so that three planets stand near
// 120 from Neptune.
bool music(C c) { return c.prof(kMars) < 1 && within(c.sep(kMoon, kNeptune), 112, 128); }
bool conductor(C c) {
    // Long, but flat: one missed bound is enough to fail. It shares the guard with the music row
    // but not its tests, so a chart can get either sentence, both or none.
    return contacts(c, 1011) > 2 && contacts(c, 911) > 4 && contacts(c, 411) > 5 && contacts(c, 311) > 2 &&
           contacts(c, 912) > 1 && contacts(c, 212) > 0 && contacts(c, 210) > 0 && contacts(c, 410) > 3 &&
           contacts(c, 409) > 5 && contacts(c, 310) > 1 && contacts(c, 309) > 2 && contacts(c, 910) > 1 &&
           contacts(c, 1012) > 3 && contacts(c, 209) > 0 && !label(c, 391).empty() && contacts(c, 304) > 0;
}

// Guards the leadership, souvenir and army rows. The businessmen row and the dance rules further
// down are outside it and open to women.
bool leo_man(C c) { return c.cross_cardinal() > 2.7 && c.sex() == kMale; }
bool leader_guard(C c) {
    const int s = sig(c), bl = c.birth_lord();
    const int r10 = modern_ruler(c, 10);
    // First of three tests that must all hold. Honour above 3.5 with a weak Neptune, or the Sun as
    // significator with Jupiter above 1.
    const bool one = (c.prof(kNeptune) < 1 && honour(c) > 3.5) || (s == kSun && c.prof(kJupiter) > 1);
    // Four separate signs of authority. The last one needs Mars as modern ruler of the tenth
    // without being the anareta, besides its bounds on the tenth lord, the Sun and Jupiter.
    const bool two = (action_lord(c, kMars) > 0 && c.prof(kUranus) < 1 && c.prof(kVenus) < 1 && absE(c, kMars) > 4 &&
                      c.ben(kMars) > 17) ||
                     (honour(c) >= 2 && c.aph(kJupiter) > 80) ||
                     (c.sup(kJupiter) > 6 && c.alcocoden() == kSun && E(c, kSun) > 4) ||
                     (r10 == kMars && r10 != c.anareta() && c.ben(c.lord(10)) > 17 && absE(c, kSun) > 8 &&
                      c.ben(kJupiter) > 11);
    // A Sun significator with Jupiter at 1.2 meets this test and the first one at once, which
    // leaves the second to decide.
    const bool three = bl == kMars || bl == kPluto || (bl == kMercury && c.cross_mutable() < 6.5) ||
                       (s == kSun && c.prof(kJupiter) > 0.5);
    return one && two && three && one_of(s, {kSun, kMars, kJupiter, kSaturn});
}
// The first arm accepts honour from just above 1.5 but asks for Pluto, Jupiter, the Sun and the
// first ruler. The second starts at honour 3, inclusive, and needs Mars to have lord-of-action
// points.
bool management(C c) {
    return (c.prof(kMars) > 0 && c.aph(kPluto) > 65 && honour(c) > 1.5 && c.ben(kJupiter) > 11 && c.aph(kSun) > 56 &&
            c.aph(modern_ruler(c, 1)) > 56 && absE(c, classic_ruler(c, 1)) > 7) ||
           (honour(c) >= 3 && action_lord(c, kMars) > 0 && c.cross_cardinal() > 5 && c.karm(kPluto) > 3 &&
            absE(c, kJupiter) > 4);
}
bool management_fashion(C c) {
    // Venus as birth lord leaves one way through leader_guard: a Sun significator with Jupiter
    // above 0.5. Together with the limit here, Jupiter has to lie between 0.5 and 2.
    return weak(c, {{kVenus, 1.5}, {kJupiter, 2}, {kUranus, 1}, {kNeptune, 1}, {kPluto, 1}}) &&
           c.birth_lord() == kVenus && c.cross_cardinal() > 5 && c.aph(kMars) > 75 && contacts(c, 309) < 3 &&
           contacts(c, 110) > 2 && honour(c) > 4 && c.aph(kJupiter) > 80;
}
// It stands among the men's rules and asks for a woman, so it never holds.
bool souvenir_trade(C c) {
    return one_of(significator_sign(c), {1, 2, 5, 9, 10}) && one_of(sig(c), {kMoon, kMercury}) && c.sex() == kFemale &&
           c.aph(kSun) > 55 && absE(c, kVenus) > 5 && counter(c, category_counter_trade) > 1 && honour(c) < 4 &&
           c.sup(kMercury) > 8;
}
// Shared by the officers and police rows. Venus must be weak both in profession strength and in
// lord-of-action points.
bool army_guard(C c) {
    return c.prof(kVenus) < 1 && action_lord(c, kVenus) < 1 && c.prof(kNeptune) < 1 && mc_aspect(c, kMars) == 1 &&
           contacts(c, 310) > 2;
}
// Mars may not be the anareta in either arm. The first arm sets the higher benefic bar, above 19,
// and relies on the Sun and Pluto; the second stays with Mars alone.
bool officers(C c) {
    return (c.anareta() != kMars && c.ben(kMars) > 19 && classic_ruler(c, 1) == kSun && c.sup(kPluto) > 7) ||
           (c.aph(kMars) > 70 && c.ben(kMars) > 18 && c.anareta() != kMars && c.sup(kMars) > 6);
}
// First a pair with contacts but a negative score, 110 or 107, backed by its companion 810 or 708.
// Then Mars: the aspect in the first clause is already ensured by army_guard, so aph above 80 is
// what that clause adds.
bool police(C c) {
    return ((contacts(c, 110) > 0 && pair_score(c, 110) < 0 && contacts(c, 810) > 2) ||
            (contacts(c, 107) > 2 && pair_score(c, 107) < 0 && contacts(c, 708) > 2)) &&
           ((c.aph(kMars) > 80 && mc_aspect(c, kMars) == 1) || E(c, kMars) > 2 ||
            (c.sup(kMars) > 3 && absK(c, kMars) > 5));
}
// Being the significator does not exempt a planet from the limits: the Sun or Saturn may lead and
// must still stand below 1. Mercury is compared with Venus twice, by aph and by the magnitude of
// ess.
bool businessmen(C c) {
    return one_of(sig(c), {kSun, kMars, kJupiter, kSaturn}) &&
           weak(c, {{kSun, 1}, {kMoon, 1.5}, {kVenus, 1}, {kSaturn, 1}, {kUranus, 1}}) && c.s.work_year > 1944 &&
           c.birth_lord() != kVenus && c.alcocoden() != kVenus && c.ben(kMercury) > 1 &&
           c.aph(kMercury) > c.aph(kVenus) && absE(c, kMercury) > absE(c, kVenus) && c.aph(kMars) > 50;
}
// True means the table ends before the dance rules. Uranus at exactly 1 is still light, while the
// Moon or Pluto at 1 is not.
bool leo_not_light(C c) { return !(c.prof(kMoon) < 1 && c.prof(kUranus) <= 1 && c.prof(kPluto) < 1); }
// Lists the accepted separations and returns the opposite: within 8 of 60, 90 or 120, below 8 but
// not 0, or above 172. At 60 the table goes on; at 75 it ends.
bool venus_mars_unaspected(C c) {
    const double v = c.sep(kVenus, kMars);
    return !(within(v, 82, 98) || within(v, 52, 68) || within(v, 112, 128) || (v < 8 && v != 0) || v > 172);
}
bool dance_houses_missing(C c) {
    const int a = c.anareta();
    // The strictest set, combining house contacts with Neptune as alcocoden and high Venus and
    // Neptune values.
    const bool first = contacts(c, 1011) > 2 && contacts(c, 209) > 0 && contacts(c, 210) > 2 &&
                       contacts(c, 211) > 0 && contacts(c, 910) > 1 && c.alcocoden() == kNeptune && a != kVenus &&
                       c.sup(kNeptune) > 5 && c.aph(kVenus) > 80 && c.karm(kNeptune) > 2 && c.sup(kVenus) > 2.5 &&
                       c.aph(kNeptune) > 70 && c.sup(kSaturn) > 3 && c.ben(kVenus) > 20;
    // Contacts alone can satisfy the rule, without a look at a planet, when these three counts are
    // above 2.
    const bool second = contacts(c, 910) > 2 && contacts(c, 209) > 2 && contacts(c, 210) > 2;
    // A looser copy of the first set: it drops the alcocoden, the Saturn bound and three of the
    // contact counts, and lowers most of the planet bars.
    const bool third = contacts(c, 211) > 0 && contacts(c, 1011) > 1 && a != kVenus && c.sup(kNeptune) > 4 &&
                       c.aph(kVenus) > 75 && c.karm(kNeptune) > 2 && c.sup(kVenus) > 2 && c.aph(kNeptune) > 65 &&
                       c.ben(kVenus) > 17;
    // The table goes on when one of the three sets holds; the negation fits the row's role as a
    // stop.
    return !(first || second || third);
}
bool choreographer_leo(C c) {
    // A chart that came through the first set above has Neptune as alcocoden and so passes here at
    // once. One that came through the second or third still has to show a Moon, Neptune or Venus
    // alcocoden.
    const int alc = c.alcocoden();
    return (alc == kMoon && c.ben(kSaturn) > 3 && c.anareta() != kNeptune) || alc == kNeptune || alc == kVenus;
}

bool intellect_virgo(C c) {
    // Compares Mercury's magnitude with Venus's signed value, so Mercury at -5 outweighs Venus at
    // 4. The row precedes the Mercury guard and takes other significators.
    return c.vedic(kSaturn) == "BL" && absE(c, kMercury) > E(c, kVenus) && c.karm(kSaturn) > 3 &&
           E(c, kSaturn) > 3 && one_of(significator_sign(c), {3, 6, 7, 11});
}
// Mercury has to fill several roles at once: significator through the guard, birth lord and
// alcocoden. The intellectual count must already be above 0, since no earlier Virgo row scores it.
bool physicist(C c) {
    return c.prof(kMoon) < 1 && mc_aspect(c, kMercury) == 1 && c.birth_lord() == kMercury &&
           c.alcocoden() == kMercury && counter(c, category_counter_intellectual) > 0 && c.prof(kNeptune) < 1 &&
           absE(c, kSaturn) > 4 && action_lord(c, kMercury) > 0.5 && c.prof(kMercury) > 1 && c.aph(kMercury) > 99;
}
// Rests on Saturn as second in rank behind the Mercury required by the guard. Neptune's karm bound
// includes 2 itself.
bool chemist(C c) {
    return rank(c, 2) == kSaturn && c.ben(kMercury) > 12 && c.karm(kNeptune) >= 2 && c.aph(kNeptune) > 90 &&
           contacts(c, 310) > 2 && c.aph(kMercury) > 5;
}
bool philologist(C c) {
    // Mercury as significator must show more odd than even; Jupiter is taken as it is. Jupiter's
    // sup also has a ceiling here, so 9 or more fails.
    const int s = sig(c);
    return ((s == kMercury && odd(c, kMercury) > even(c, kMercury)) || s == kJupiter) && c.sex() == kFemale &&
           contacts(c, 310) > 0 && contacts(c, 309) >= 2 && c.sup(kMercury) > 2.8 && c.sup(kUranus) > 2 &&
           c.aph(kJupiter) > 75 && c.sup(kJupiter) < 9 && c.ben(kJupiter) > 12;
}
bool virgo_not_light(C c) {
    // Ends the table as soon as one of the five reaches its limit. Mars has more room, up to 1.6;
    // the theatre row below is the one affected.
    return !weak(c, {{kSun, 1}, {kMars, 1.6}, {kJupiter, 1}, {kUranus, 1}, {kPluto, 1}});
}
// Depends on an exact order, the Moon first and Venus second, before the strength bounds. Neptune
// has to score on three measures and may not be the anareta.
bool theatre(C c) {
    return sig(c) == kMoon && rank(c, 2) == kVenus && list(c, 5, 1) == kSaturn && c.prof(kVenus) > 2 &&
           c.prof(kMercury) > 1.8 && c.ben(kVenus) > 8 && c.karm(kNeptune) > 4 && c.anareta() != kNeptune &&
           c.sup(kNeptune) > 2.8 && c.aph(kNeptune) > 85 && absE(c, kMercury) > 5 && c.aph(kMercury) > 90;
}

// clang-format off
const ReadingTable kCancerToVirgo{"profession_supplementary_rules", selected, {
    {.value = 4, .rows = {
        {.id = "C1", .when = music_guard},
        {.id = "C1a", .inside = "C1", .when = music,
         .to = emit_profession_line, .text = "Музыка."},
        {.id = "C1b", .inside = "C1", .when = conductor,
         .to = emit_profession_line, .text = "Дирижер."},
        {.id = "C2", .score = {"category_counter_trade", counter_of<category_counter_trade>, 1}},
    }},
    {.value = 5, .rows = {
        {.id = "L", .when = leo_man},
        {.id = "L1", .inside = "L", .when = leader_guard},
        {.id = "L1a", .inside = "L1", .when = management,
         .to = emit_profession_line, .text = "Работа связана с организацией, управлением, руководством, где Вы занимаете соответствующие посты в промышленности и всем народном хозяйстве, на государственной службе, в войсковых частях или в коммерческом секторе."},
        {.id = "L1b", .inside = "L1", .when = management_fashion,
         .to = emit_profession_line, .text = "Работа связана с организацией, управлением, руководством, где Вы занимаете соответствующие посты в промышленности и всем народном хозяйстве, на государственной службе, в текстильной промышленности и в отраслях, производящих модные товары."},
        {.id = "L1c", .inside = "L", .when = souvenir_trade,
         .to = emit_profession_line, .text = "Торговля (сувенирами,парфюмерией и ювелирными изделиями)."},
        {.id = "L2", .inside = "L", .when = army_guard},
        {.id = "L2a", .inside = "L2", .when = officers,
         .to = emit_profession_line, .text = "В армии служат в чинах среднего и высшего офицерского состава."},
        {.id = "L2b", .inside = "L2", .when = police,
         .to = emit_profession_line, .text = "Служба в полиции, МЧС и т.д."},
        {.id = "L3", .when = businessmen,
         .to = emit_profession_line, .text = "Pазличного ранга и калибра бизнесмены, предприниматели."},
        {.id = "L4", .when = leo_not_light, .flow = Flow::EndTable},
        {.id = "L5", .when = venus_mars_unaspected, .flow = Flow::EndTable},
        {.id = "L6", .when = dance_houses_missing, .flow = Flow::EndTable},
        {.id = "L7", .when = choreographer_leo,
         .to = emit_profession_line, .text = "Хореограф.",
         .score = {"category_counter_dancer", counter_of<category_counter_dancer>, 1}},
    }},
    {.value = 6, .rows = {
        {.id = "V1", .when = intellect_virgo,
         .to = emit_profession_line, .text = "Склонность к интеллектуальному труду или торговле,к работе,где требуется организация и планирование, сообразительность и обдумывание, расчетливость."},
        {.id = "V2", .when = mercury_significator},
        {.id = "V2a", .inside = "V2", .when = physicist,
         .to = emit_profession_line, .text = "Физик."},
        {.id = "V2b", .inside = "V2", .when = chemist,
         .to = emit_profession_line, .text = "Xимик и естествоиспытател,геолог и минералог,бактериолог и лаборант."},
        {.id = "V3", .when = philologist,
         .to = emit_profession_line, .text = "Филолог,педагог.",
         .score = {"category_counter_philologist", counter_of<category_counter_philologist>, 1}},
        {.id = "V4", .when = virgo_not_light, .flow = Flow::EndTable},
        {.id = "V5", .when = theatre,
         .to = emit_profession_line, .text = "Театроведение."},
    }},
}};
// clang-format on

// --- Libra, Scorpio ------------------------------------------------------------------

bool law_libra(C c) {
    // Neptune is accepted as significator and also has to stay below 1, so it qualifies only while
    // weak. Mercury needs Jupiter above 2 in support, and Venus needs it above 1.
    const int s = sig(c);
    return ((s == kMercury && c.prof(kJupiter) > 2) || (s == kVenus && c.prof(kJupiter) > 1) || s == kJupiter ||
            s == kNeptune) &&
           c.prof(kNeptune) < 1 && honour(c) > 4 && c.anareta() != kSaturn && c.ben(kVenus) > 12 &&
           c.aph(kJupiter) > 60 && c.aph(kSaturn) > 55 && E(c, kSaturn) > 4 && c.ben(kJupiter) > 11 &&
           E(c, kJupiter) > 3 && c.sup(kJupiter) > 2.5;
}
// Guards four rows that do not exclude each other. Mercury is let in only with Venus directly
// behind it in rank.
bool art_guard(C c) {
    const int s = sig(c);
    return (s == kMercury && rank(c, 2) == kVenus) || s == kVenus || s == kNeptune;
}
// Venus has to be the birth lord, must not be the anareta, and needs aph above 117, the highest
// aph bar in these rules.
bool bohemia(C c) {
    return c.prof(kMars) < 1 && c.prof(kSaturn) < 1 && absE(c, classic_ruler(c, 10)) > 4.5 && c.sup(kJupiter) > 7 &&
           c.aph(kNeptune) > 40 && c.ben(kVenus) > 11 && c.anareta() != kVenus && c.birth_lord() == kVenus &&
           c.aph(kVenus) > 117 && c.sup(kVenus) > 3 && c.sup(kNeptune) > 7;
}
// After the shared Venus and Neptune bounds there are two ways: a very good fifth lord, above 22,
// or three house contacts with moderate Mars and Venus and a Saturn that is not negative.
bool dancer(C c) {
    return c.prof(kVenus) > 0.5 && c.prof(kMars) < 1 && c.anareta() != kVenus && absK(c, kNeptune) > 3 &&
           c.aph(kVenus) > 90 &&
           ((c.ben(c.lord(5)) > 22 && c.ben(kVenus) > 15) ||
            (contacts(c, 205) > 1 && contacts(c, 209) > 0 && contacts(c, 910) > 1 && c.ben(kMars) > 9 &&
             c.ben(kVenus) > 13 && c.aph(kSaturn) > 50 && E(c, kSaturn) >= 0));
}
// The creative count has to be above 0 before this analysis begins, because no row that a Libra
// chart meets on the way here scores it. Mercury and Neptune must be within 8 of 90.
bool photographer(C c) {
    const int a = c.anareta();
    return within(c.sep(kMercury, kNeptune), 82, 98) && mc_aspect(c, kVenus) == 1 && a != kMercury && a != kVenus &&
           a != kNeptune && counter(c, category_counter_intellectual) < 2 &&
           counter(c, category_counter_creative) > 0 && absK(c, kNeptune) > 3 && c.aph(kVenus) > 90 &&
           c.ben(kVenus) > 12 && c.sup(kVenus) > 3;
}
bool mime(C c) {
    // The tenth ruler counts by magnitude, so a strongly negative one also passes, provided it is
    // not the anareta.
    const int r10 = classic_ruler(c, 10);
    return absE(c, r10) > 7 && r10 != c.anareta() && absE(c, kMercury) > 4 && action_lord(c, kMars) == 1 &&
           c.prof(kMercury) > 0 && c.prof(kJupiter) > 0;
}
bool hairdresser(C c) {
    const int s = sig(c), a = c.anareta();
    const int r5 = classic_ruler(c, 5);
    // Venus may come in as significator, as a strong second to Mars, or as lord of action. Any one
    // of these satisfies the first of the three named parts.
    const bool who = s == kVenus || (s == kMars && c.prof(kVenus) > 1) || lord_of_action(c) == kVenus;
    // The last two arms use the same ruler of the fifth at two levels. With ess beyond 9 and Venus
    // sup above 9 no planet limits apply; at 5 and 5 Saturn must be below 1 and Mars below 1.5.
    const bool gift = (c.prof(kMars) < 1 && c.prof(kSaturn) < 1 && c.ben(kVenus) > 17 && c.aph(kMars) > 70) ||
                      (c.aph(kNeptune) > 65 && c.ben(kMercury) > 13 && c.ben(kVenus) > 14 && c.aph(kVenus) > 99) ||
                      (absE(c, r5) > 9 && c.sup(kVenus) > 9 && c.aph(kNeptune) > 50) ||
                      (c.prof(kSaturn) < 1 && c.prof(kMars) < 1.5 && absE(c, r5) > 5 && c.sup(kVenus) > 5 &&
                       c.aph(kNeptune) > 50);
    // Honour is limited in the first and third arms, below 5 and below 4. The second ignores it in
    // return for Venus aph above 110 and Neptune karm above 7.
    const bool craft = (honour(c) < 5 && c.cross_mutable() > 8 && c.cross_cardinal() < 6 && c.aph(kMars) > 66 &&
                        c.karm(kNeptune) > 3 && c.ben(kMercury) > 13) ||
                       (c.aph(kVenus) > 110 && c.aph(kMars) > 65 && c.karm(kNeptune) > 7) ||
                       (honour(c) < 4 && c.cross_mutable() > 4.6 && a != kVenus && a != kNeptune &&
                        c.ben(kVenus) > 11 && c.aph(kVenus) > 50 && c.sup(kMars) > 5 && c.aph(kMars) > 60);
    // The anareta and Venus ben tests hold for all arms, so their copies in the third arm above
    // take effect just as part of the whole. Loosening them there alone changes nothing.
    return c.sex() == kFemale && who && gift && a != kVenus && a != kNeptune && c.ben(kVenus) > 11 && craft;
}
// The block asks for Mercury or Uranus and its rules for a Sun, Mars, Jupiter or
// Saturn significator: its two sentences never come.
bool mercury_or_uranus(C c) { return one_of(sig(c), {kMercury, kUranus}); }
bool sun_mars_jupiter_saturn(C c) { return one_of(sig(c), {kSun, kMars, kJupiter, kSaturn}); }
bool city_service(C c) {
    const int a = c.anareta();
    return c.prof(kVenus) < 1 && honour(c) > 1.5 && a != kSaturn && a != kJupiter && c.ben(kSaturn) > 14 &&
           c.ben(kSun) > 9 && c.sup(kSaturn) > 3 && c.aph(kMercury) > 61 && c.sup(kMercury) > 3.5 &&
           c.aph(kJupiter) > 60;
}
bool government(C c) {
    return c.prof(kMoon) < 1 && c.prof(kUranus) < 1 && c.prof(kNeptune) < 1 &&
           ((honour(c) > 4.5 && c.aph(kJupiter) > 80 && c.sup(kJupiter) > 8) ||
            (c.karm(kSaturn) > 4 && c.sup(modern_ruler(c, 10)) > 5.5 && c.ben(kJupiter) > 11));
}
// Ends the table unless one of two patterns holds. Both need Uranus; the first adds Chiron and
// Pluto, the second Uranus karm and Neptune. The unconditional astrologer score at the end of the
// group sits behind this stop too.
bool no_depth(C c) {
    return !((c.aph(kChiron) > 28 && c.sup(kUranus) > 4 && c.sup(kPluto) > 6) ||
             (c.karm(kUranus) > 5 && c.aph(kNeptune) > 45 && c.sup(kUranus) > 6));
}
// Uranus karm counts in either direction, while the Saturn and Pluto karm in the two arms must be
// positive.
bool psychoanalysis(C c) {
    return absK(c, kUranus) > 5 && one_of(sig(c), {kMoon, kNeptune}) &&
           ((c.aph(kPluto) > 40 && c.karm(kSaturn) > 7) || (c.aph(kSun) > 75 && c.karm(kPluto) > 6));
}
// Uranus as significator gets past this stop if Mercury is above 0.5. The psychoanalysis row
// stands before it because its Moon or Neptune significator would end the table here.
bool not_mercury_libra(C c) {
    const int s = sig(c);
    return !(s == kMercury || (s == kUranus && c.prof(kMercury) > 0.5));
}
bool metaphysics(C c) {
    return c.anareta() != kUranus && c.aph(kMercury) > 99 && absK(c, kUranus) > 2 && c.karm(kPluto) > 2.5;
}

bool army_scorpio(C c) {
    // The alcocoden is compared as a planet number, so the rule takes numbers below 4, an unset 0
    // included. The 108 label must equal the named constant exactly.
    return sig(c) == kMars && c.sex() == kMale &&
           weak(c, {{kMoon, 1}, {kVenus, 1}, {kUranus, 1}, {kNeptune, 1}}) && c.ben(kMars) > 14 &&
           label(c, 108) == formula_labels::kIMinusVIII && c.alcocoden() < 4 && c.birth_lord() != kVenus;
}
// Saturn needs to be strong on three measures and not the anareta, while honour just has to exceed
// 1. The Moon and Neptune are the only planets limited in strength.
bool politics(C c) {
    return one_of(sig(c), {kSun, kMars, kSaturn}) && c.prof(kMoon) < 1 && c.prof(kNeptune) < 1 && honour(c) > 1 &&
           c.anareta() != kSaturn && c.karm(kPluto) > 5 && c.sup(kPluto) > 4 && c.aph(kSaturn) > 50 &&
           E(c, kSaturn) > 4 && c.ben(kJupiter) > 5 && c.ben(kSaturn) > 15 && c.karm(kJupiter) > 5;
}
// Two patterns keep the table going. The first belongs to charts with Venus as birth lord; the
// second limits honour to 2, inclusive, and wants a Jupiter aph below 50.
bool no_healing(C c) {
    return !((c.sup(kMars) > 4 && c.aph(kMars) > 54 && c.birth_lord() == kVenus && c.ben(kVenus) > 12 &&
              c.aph(kVenus) > 87 && c.sup(kMercury) > 4) ||
             (honour(c) <= 2 && contacts(c, 309) > 1 && contacts(c, 510) > 1 && contacts(c, 105) > 6 &&
              c.aph(kSaturn) > 50 && c.aph(kJupiter) < 50 && c.anareta() != kMars && c.mal(kMars) < 12 &&
              c.aph(kMars) > 65 && c.sup(kMars) > 9));
}
// The Moon and Pluto standing more than 172 apart open the rows without regard to Venus or the
// medicine counter.
bool healing_guard(C c) {
    return (c.prof(kVenus) < 1 && counter(c, category_counter_medicine) > 0) || c.sep(kMoon, kPluto) > 172;
}
// Passing this does not close the next row: with Mars as significator the healer test depends on
// Pluto alone, so both sentences can come.
bool midwife(C c) {
    return sig(c) == kMars && c.sex() == kFemale && c.prof(kUranus) < 1 && c.prof(kJupiter) < 1.5 && c.sup(kMars) > 9;
}
bool healer(C c) { return sig(c) != kSun && c.aph(kPluto) > 55; }
// Not nested in healing_guard, so a chart with a strong medicine count and one without are treated
// alike.
bool laboratories(C c) {
    return weak(c, {{kSun, 1}, {kMoon, 1}, {kVenus, 1}, {kJupiter, 1}, {kUranus, 1}}) && contacts(c, 309) > 1 &&
           contacts(c, 510) > 1 && contacts(c, 106) > 5;
}
void laboratory_counts(Step c) {
    // Runs after the Sc5 rows, so this half point does not help a chart through healing_guard in
    // the same run.
    c.counters().category_counters[category_counter_medicine] += 0.5;
    c.counters().category_counters[category_counter_biologist] += 1;
}
// Mars has to be both birth lord and significator for the table to continue; one of the two roles
// is not enough.
bool not_mars_lord(C c) { return !(c.birth_lord() == kMars && sig(c) == kMars); }
bool obstetrics(C c) {
    // A chart that gets here has Mars as birth lord, so it came through the second pattern of
    // no_healing, which already holds the Mars bounds. What remains to decide is Saturn: aph 52
    // was enough there and fails here.
    return c.aph(kSaturn) > 54 && c.anareta() != kMars && c.mal(kMars) < 12 && c.aph(kMars) > 65 && c.sup(kMars) > 9;
}

// clang-format off
const ReadingTable kLibraScorpio{"profession_supplementary_rules", selected, {
    {.value = 7, .rows = {
        {.id = "Lb1", .when = law_libra,
         .to = emit_profession_line, .text = "Область юриспруденции (адвокат, судья, прокурор, следователь, поверенный, юрисконсульт)."},
        {.id = "Lb2", .when = art_guard},
        {.id = "Lb2a", .inside = "Lb2", .when = bohemia,
         .to = emit_profession_line, .text = "Успех в мире искусства,богемы(актеры театральной сцены и кино,артисты эстрады,музыканты и певцы)."},
        {.id = "Lb2b", .inside = "Lb2", .when = dancer,
         .to = emit_profession_line, .text = "Tанцор.",
         .to2 = report_append_doc_10, .text2 = "Bеликолепно разбираются и в форме, и в красках, и в пластике."},
        {.id = "Lb2c", .inside = "Lb2", .when = photographer,
         .to = emit_profession_line, .text = "Фотограф.",
         .score = {"category_counter_photographer", counter_of<category_counter_photographer>, 1}},
        {.id = "Lb2d", .inside = "Lb2", .when = mime,
         .to = report_append_doc_10, .text = "Успех объясняется исключительной наблюдательностью и талантом подражания,изысканной речью и ораторским даром,искусностью и выразительностью,неповторимой пантомимой."},
        {.id = "Lb3", .when = hairdresser,
         .to = emit_profession_line, .text = "Парикмахер и косметолог,парфюмер,специалист художественного ремесла и промышленности."},
        {.id = "Lb3x", .when = mercury_or_uranus},
        {.id = "Lb3y", .inside = "Lb3x", .when = sun_mars_jupiter_saturn},
        {.id = "Lb3a", .inside = "Lb3y", .when = city_service,
         .to = emit_profession_line, .text = "Официальная служба в городском аппарате."},
        {.id = "Lb3b", .inside = "Lb3a", .when = government,
         .to = emit_profession_line, .text = "Правительственные посты."},
        {.id = "Lb4", .when = no_depth, .flow = Flow::EndTable},
        {.id = "Lb5", .when = psychoanalysis,
         .to = emit_profession_line, .text = "Есть данные к психоанализу, суггестивной терапии."},
        {.id = "Lb6", .when = not_mercury_libra, .flow = Flow::EndTable},
        {.id = "Lb7", .when = metaphysics,
         .to = emit_profession_line, .text = "Есть данные к метафизике, астрологии.",
         .score = {"category_counter_astrologer", counter_of<category_counter_astrologer>, 0.5}},
        {.id = "Lb8", .score = {"category_counter_astrologer", counter_of<category_counter_astrologer>, 0.5}},
    }},
    {.value = 8, .rows = {
        {.id = "Sc1", .when = army_scorpio,
         .to = emit_profession_line, .text = "Cлужит в армии и полиции,в различных военизированных частях,в оперативных группах криминалистики и ГАИ,в детективных бюро."},
        {.id = "Sc2", .score = {"category_counter_intellectual", counter_of<category_counter_intellectual>, 1}},
        {.id = "Sc3", .when = politics,
         .to = emit_profession_line, .text = "Будучи превосходными ораторами,занимается политической деятельностью,выступая в роли партийных лидеров,или руководителей различных профессиональных объединений или представителей государственного аппарата."},
        {.id = "Sc4", .when = no_healing, .flow = Flow::EndTable},
        {.id = "Sc5", .when = healing_guard},
        {.id = "Sc5a", .inside = "Sc5", .when = midwife,
         .to = emit_profession_line, .text = "Акушер или медсестрa.",
         .score = {"category_counter_medicine", counter_of<category_counter_medicine>, 1}},
        {.id = "Sc5b", .inside = "Sc5", .when = healer,
         .to = emit_profession_line, .text = "Mассажист,травник,целитель."},
        {.id = "Sc6", .when = laboratories,
         .to = emit_profession_line, .text = "Cотрудник самых различных медицинских и биологических лабораторий.", .then = laboratory_counts},
        {.id = "Sc7", .when = not_mars_lord, .flow = Flow::EndTable},
        {.id = "Sc7a", .when = obstetrics,
         .to = emit_profession_line, .text = "Акушерское дело."},
    }},
}};
// clang-format on

// --- Sagittarius to Pisces ---------------------------------------------------------

bool administration(C c) {
    // Honour is bounded on both sides: 1 passes and 3 does not. Jupiter's sup is compared with
    // Saturn's aff, so the required level moves with the chart.
    return one_of(sig(c), {kSun, kMars, kJupiter, kSaturn}) &&
           weak(c, {{kMoon, 1}, {kUranus, 1}, {kNeptune, 1}}) && 1 <= honour(c) && honour(c) < 3 &&
           c.aph(kSaturn) > 70 && c.anareta() != kSaturn && c.sup(kJupiter) > c.aff(kSaturn) &&
           c.karm(kSaturn) > 4 && absE(c, kMars) > 4 && c.aph(kJupiter) > 60;
}
// Lets Neptune in when Jupiter stands above 1. Two of the three nested rows accept that;
// law_sagittarius asks again for Jupiter itself.
bool jupiter_guard(C c) { return sig(c) == kJupiter || (sig(c) == kNeptune && c.prof(kJupiter) > 1); }
bool philosophy(C c) {
    // The last bound overrides those inside the arms: Jupiter must be above 9 and positive. A
    // value of -8 meets the magnitude test in the first arm and still fails the rule.
    return ((honour(c) >= 1 && c.sup(kJupiter) > 4 && absE(c, kJupiter) > 7 && c.aph(kJupiter) > 70 &&
             c.ben(kJupiter) > 13 && contacts(c, 310) > 5) ||
            (honour(c) > 2 && c.aph(kJupiter) > 70 && c.anareta() != kSaturn && E(c, kJupiter) > 5)) &&
           weak(c, {{kSun, 1}, {kMoon, 1}, {kMars, 1}, {kUranus, 1}, {kPluto, 1}}) && c.aph(kMercury) > 99 &&
           c.aph(kNeptune) > 90 && E(c, kJupiter) > 9;
}
bool law_sagittarius(C c) {
    const int a = c.anareta();
    // Honour from 1 upward goes with detailed Jupiter bounds and 310 contacts above 5. Honour
    // above 4 needs just 309 contacts above 2 and Jupiter sup above 8, and does not ask about the
    // anareta.
    return sig(c) == kJupiter && c.prof(kSun) < 1 && c.prof(kMoon) < 1 && c.prof(kVenus) < 1.5 &&
           c.prof(kJupiter) > 0 && c.prof(kUranus) < 1 && c.prof(kNeptune) < 1 &&
           ((honour(c) >= 1 && c.sup(kJupiter) > 4 && c.aph(kJupiter) > 70 && a != kJupiter && a != kSaturn &&
             c.ben(kJupiter) > 13 && contacts(c, 310) > 5) ||
            (honour(c) > 4 && contacts(c, 309) > 2 && c.sup(kJupiter) > 8));
}
bool institutions(C c) {
    const int a = c.anareta();
    // Any strength above 0 in one of the four planets opens the rule. The first arm then leans on
    // Mars and the tenth ruler; the second replaces them with honour above 5 and higher Jupiter
    // and Saturn bars.
    return (c.prof(kSun) > 0 || c.prof(kJupiter) > 0 || c.prof(kSaturn) > 0 || c.prof(kPluto) > 0) &&
           ((contacts(c, 309) > 4 && c.prof(kMars) > 2 && c.ben(kJupiter) > 13 && a != kSaturn &&
             c.aph(kJupiter) > 70 && classic_ruler(c, 10) != a) ||
            (honour(c) > 5 && contacts(c, 309) > 2 && a != kSaturn && absE(c, kJupiter) > 8 &&
             c.ben(kJupiter) > 17 && c.aph(kSaturn) > 85 && c.sup(kJupiter) > 8));
}
bool sport_sagittarius(C c) {
    const int s = sig(c), a = c.anareta();
    // Saturn may lead if Mars is second. Jupiter and Mercury must both be present in the
    // profession strengths, so a chart of Mars alone does not qualify.
    return (s == kMars || (s == kSaturn && rank(c, 2) == kMars)) &&
           weak(c, {{kSun, 1.5}, {kMoon, 1}, {kVenus, 1}, {kUranus, 1}, {kNeptune, 1}}) && c.ben(kMars) > 9 &&
           c.aph(kMars) > 67 && c.prof(kJupiter) > 0 && c.prof(kMercury) > 0.5 && a != kMars && a != kJupiter &&
           c.ben(kJupiter) > 12;
}

bool sport_capricorn(C c) {
    const int s = sig(c);
    // Stricter than the Sagittarius rule for a leading Saturn: Mars must be second and also above
    // 1. Jupiter has to stand in sign 10.
    return (s == kMars || (s == kSaturn && rank(c, 2) == kMars && c.prof(kMars) > 1)) && c.prof(kVenus) < 1 &&
           honour(c) < 4 && c.anareta() != kSaturn && c.aph(kSaturn) > 60 && sign_of_point(c, kJupiter) == 10 &&
           c.sup(kSaturn) > 2 && c.aph(kMars) > 55 && c.sup(kMars) > 3.5 && c.ben(kMars) > 8 && c.karm(kPluto) > 2.5;
}
bool not_mercury_capricorn(C c) {
    const int s = sig(c);
    // Three ways past the stop. Uranus needs Mercury second in rank; Saturn needs that and Mercury
    // as alcocoden as well.
    return !(s == kMercury || (s == kUranus && rank(c, 2) == kMercury) ||
             (s == kSaturn && rank(c, 2) == kMercury && c.alcocoden() == kMercury));
}
// The third house speaks through its classic ruler. Uranus karm counts in either direction, but
// Mercury and Saturn must have positive ess.
bool science(C c) {
    return c.anareta() != kMercury && c.sup(classic_ruler(c, 3)) > 3.5 && E(c, kMercury) > 2 &&
           c.aph(kMercury) > 60 && E(c, kSaturn) > 4 && c.aph(kUranus) > 50 && absK(c, kUranus) > 4;
}

bool travel_guard(C c) {
    const int s = sig(c);
    const int r9 = classic_ruler(c, 9);
    // Two parts that must both hold. Jupiter or Neptune may lead just with Mercury second. The
    // ninth ruler in the last clause has to be the planet that list(c, 2, 1) returns.
    return ((s == kMercury && c.prof(kJupiter) > 1) || (one_of(s, {kJupiter, kNeptune}) && rank(c, 2) == kMercury)) &&
           ((contacts(c, 208) > 2 && absE(c, kMercury) > 3) || (absE(c, r9) > 4 && r9 == list(c, 2, 1)));
}
// Splits the travel sentences by work year together with the next guard: 1916 belongs here and
// 1917 there, so a chart cannot get both.
bool before_1917(C c) { return c.s.work_year < 1917; }
bool business_travel_guard(C c) {
    // Jupiter may reach almost 2, where Venus, Neptune and Uranus must stay below 1, because
    // travel_guard itself can require Jupiter above 1.
    return c.s.work_year >= 1917 && c.prof(kNeptune) < 1 && c.prof(kVenus) < 1 && c.prof(kJupiter) < 2 &&
           c.prof(kUranus) < 1;
}
bool business_travel(C c) {
    const int r9 = classic_ruler(c, 9);
    // The counter arm reads the business count after row Aq1b, which scores it. It also takes the
    // ninth ruler by magnitude, whereas the first arm needs it positive.
    return (c.aph(kMars) > 45 && E(c, r9) > 2 && c.birth_lord() != kVenus && c.alcocoden() != kVenus) ||
           (counter(c, category_counter_business) > 1 && counter(c, category_counter_trade) > 1 && c.ben(kMars) > 3 &&
            absE(c, r9) > 4);
}
bool business_guard(C c) {
    const int a = c.anareta(), bl = c.birth_lord();
    // Guards four trade rows and has a sentence of its own, so their texts come in addition to the
    // general one. Mars aph must be strictly above that of Venus.
    return one_of(sig(c), {kMercury, kMars}) && a != kSaturn && a != kJupiter && bl != kVenus && bl != kNeptune &&
           c.aph(kMercury) > 60 && c.aph(kMars) > c.aph(kVenus) && !label(c, 208).empty();
}
double navamsa(C c, double p) {
    const auto& n = c.s.vedic.vedic_navamsa_sign;
    // The point check comes before the conversion to a slot, and the size check before the
    // indexing. A number that fails either one gives 0 instead of reading outside the array.
    return Reading::is_point(p) && slot(p) < n.size() ? n[slot(p)] : 0;
}
bool transport_trade(C c) {
    const int a = c.anareta();
    // The atmakaraka comes from the Vedic reading, which runs after this analysis.
    return one_of(significator_sign(c), {1, 2, 5, 9, 10}) && a != kSaturn && a != kJupiter && a != kMercury &&
           c.aph(kJupiter) > 75 && c.sup(kJupiter) > 8 &&
           navamsa(c, c.s.vedic.atmakaraka) == navamsa(c, kSouthNode);
}
bool coal_and_timber(C c) {
    // Ties the second house to Saturn by comparing the sign of the house with Saturn's sidereal
    // sign, then sets four high Jupiter bounds.
    return one_of(significator_sign(c), {1, 2, 5, 9, 10}) && c.sex() == kMale &&
           c.house_sign(2) == c.n().sidereal_sign_saturn && c.sup(kJupiter) > 8 && absE(c, kJupiter) > 7 &&
           c.ben(kJupiter) > 17 && c.aph(kJupiter) > 80;
}
bool books(C c) {
    const double me = c.n().sidereal_sign_mercury;
    // Jupiter must be high in both benefic and malefic value here. The marriage score has to
    // exceed the troubles score strictly, so equal scores fail.
    return (c.house_sign(7) == me || c.s.vedic.arudha_house12 == me) && c.state(kMercury) == "DOB" &&
           c.sup(kMercury) > 7 && c.ben(kJupiter) > 9 && c.mal(kJupiter) > 9 &&
           c.n().life_score_marriage > c.n().life_score_marriage_troubles && c.aph(kMercury) > 99;
}
bool industry(C c) {
    // The sign of house 7 must be the sign where the lord of house 2 is placed. The bounds on
    // Jupiter that follow are all above those in business_guard, which asks nothing of its
    // strength.
    return c.sex() == kMale && c.house_sign(7) == c.lord_sign(2) && c.sup(kJupiter) > 9 && c.aph(kJupiter) > 80 &&
           c.karm(kJupiter) > 6 && c.ben(kJupiter) > 17;
}
// Placed after the trade rows, because a Mars significator is welcome there and would end the
// table here.
bool not_mercury_uranus(C c) { return !mercury_or_uranus(c); }
// Three planets are barred as anareta, and Uranus must be active with karm beyond 4 in either
// direction.
bool technique(C c) {
    const int a = c.anareta();
    return c.sex() == kMale && honour(c) < 4 && a != kMercury && a != kSaturn && a != kUranus && c.aph(kUranus) > 55 &&
           absK(c, kUranus) > 4;
}
void technique_counts(Step c) {
    // Runs before the nested electronics row is tried. That row asks for an intellectual count
    // above 0, so a count that stood at 0 is 1 by then.
    c.counters().category_counters[category_counter_intellectual] += 1;
    c.counters().category_counters[category_counter_technical] += 1;
}
bool electronics(C c) {
    // The first arm leans on the count just raised by technique_counts and so comes down to Uranus
    // sup above 6 for a count that was not negative. The second needs less of Uranus and more of
    // Mercury.
    return (c.sup(kUranus) > 6 && counter(c, category_counter_intellectual) > 0) ||
           (c.sup(kUranus) > 4 && c.karm(kMercury) > 8 && E(c, kMercury) > 4);
}
// Its row has no test, so the counter rises by 1 for each Aquarius chart that gets past the
// Mercury or Uranus stop, with or without a sentence.
void one_more_rule(Step c) { c.counters().profession_rule_counter += 1; }
// Reached just by Mercury or Uranus significators because of the earlier stop, which is why the
// artistic side rests on Venus as alcocoden.
bool world_of_art(C c) {
    return c.birth_lord() != kMars && c.alcocoden() == kVenus && c.aph(kVenus) > 99 && c.sup(kVenus) > 8;
}

void pisces_counts(Step c) {
    // Comes first in the group and without a condition. The mysteries row reads the astrologer
    // count afterwards, so a chart arriving with 1.9 has 2.1 by then and meets its bound of 2.
    c.counters().category_counters[category_counter_astrologer] += 0.2;
    c.counters().category_counters[category_counter_medicine] += 0.5;
}
bool science_guard(C c) {
    // Nine bounds that the natural and the occult sciences share. Neptune below 1 also applies
    // when Neptune is the significator, which occult_guard accepts.
    return c.prof(kNeptune) < 1 && c.anareta() != kMercury && c.aph(kMercury) > 60 && c.sup(kUranus) > 6 &&
           c.sup(kMercury) > 2 && c.ben(kMercury) > 8 && c.aph(kJupiter) > 65 && c.sup(kJupiter) > 4 &&
           c.ben(kSaturn) > 8 && c.karm(kPluto) > 4;
}
bool natural_sciences(C c) {
    // Venus at 1 or more is forgiven if Mercury's ess goes beyond 8 in either direction.
    return one_of(sig(c), {kMercury, kUranus}) && (absE(c, kMercury) > 8 || c.prof(kVenus) < 1);
}
bool occult_guard(C c) {
    const int s = sig(c);
    // The two planets may stand in either order: Mercury first with Neptune second in rank, or
    // Neptune first with Mercury above 1.
    return (s == kMercury && rank(c, 2) == kNeptune) || (s == kNeptune && c.prof(kMercury) > 1);
}
// Separate from the mysteries row under the same guard; neither blocks the other, so both texts
// can appear.
bool occult_sciences(C c) { return c.sup(kJupiter) > 7 && c.aph(kSaturn) > 85; }
bool mysteries(C c) {
    // The Sun and Mars have limits of 2 where the others have 1. The astrologer bound includes 2
    // itself.
    return weak(c, {{kSun, 2}, {kMoon, 1}, {kVenus, 1}, {kMars, 2}, {kSaturn, 1}, {kPluto, 1}}) &&
           counter(c, category_counter_astrologer) >= 2 && c.sup(kUranus) > 4.5 && c.sup(kNeptune) > 9;
}
bool liquids_business(C c) {
    const int s = sig(c);
    // Jupiter may replace Mercury as significator only with support from Mercury and Mars and a
    // sup above 9. Wealth has to pass two tests: 55 against a poverty score of 60 fails, and so
    // does 45 against 10.
    return (s == kMercury ||
            (s == kJupiter && c.prof(kMercury) > 1 && c.prof(kMars) > 0.8 && c.sup(kJupiter) > 9)) &&
           honour(c) > 5 && contacts(c, 208) > 1 && c.anareta() != kSaturn &&
           c.n().life_score_wealth > c.n().life_score_poverty && c.n().life_score_wealth > 49 &&
           counter(c, category_counter_trade) > 0 && c.ben(kMercury) > 10 && c.sup(modern_ruler(c, 2)) > 7 &&
           c.sup(kJupiter) > 8 && c.aph(kJupiter) > 55 && c.ben(kJupiter) > 12 && c.aph(kNeptune) > 45;
}
bool humble_guard(C c) {
    // Opens the rows on subordinate work. Its honour and mutable cross bounds carry over to the
    // nested rows, so loosening them here widens several rules at once.
    return c.prof(kVenus) < 1 && action_lord(c, kVenus) < 1 && c.cross_mutable() > 8 && honour(c) < 1;
}
// The cardinal cross limit of below 2 comes on top of the guard's mutable cross above 8.
bool nurse(C c) { return one_of(sig(c), {kMoon, kMars}) && c.sex() == kFemale && c.cross_cardinal() < 2; }
bool service_guard(C c) { return c.prof(kNeptune) < 1 && c.prof(kMars) < 2; }
bool hotels(C c) {
    const int s = sig(c);
    // The honour and mutable cross tests are looser than those in humble_guard and decide nothing
    // while the row stays nested there. Mercury qualifies only with a low benefic value, below 4;
    // the Moon has no such limit.
    return ((s == kMercury && c.ben(kMercury) < 4) || s == kMoon) && honour(c) < 2 && c.sup(kJupiter) < 3 &&
           c.cross_mutable() > 5;
}
bool shops(C c) {
    const int s = sig(c);
    // Close to the hotels rule but not the same: the mutable cross must be above 9, Mercury may go
    // up to 5, and a Moon significator must not have Mars as alcocoden. A chart can meet both.
    return ((s == kMoon && c.alcocoden() != kMars) || (s == kMercury && c.ben(kMercury) < 5)) && honour(c) < 1 &&
           c.cross_mutable() > 9 && c.sup(kJupiter) < 3;
}
bool not_lone_mars(C c) {
    // The table goes on only for a Mars significator with five light planets. Mercury, Saturn,
    // Neptune and Pluto may be strong.
    return !(weak(c, {{kSun, 1}, {kMoon, 1}, {kVenus, 1}, {kJupiter, 1}, {kUranus, 1}}) && sig(c) == kMars);
}
bool psychiatrist(C c) {
    // Jupiter has ceilings instead of floors here, below 5 in karm and below 55 in aph, while
    // Mercury and Mars need to be high.
    return honour(c) < 3 && c.karm(kJupiter) < 5 && c.aph(kJupiter) < 55 && c.aph(kMercury) > 90 &&
           c.ben(kMercury) > 7 && c.aph(kMars) > 60;
}

// clang-format off
const ReadingTable kSagittariusToPisces{"profession_supplementary_rules", selected, {
    {.value = 9, .rows = {
        {.id = "Sg1", .when = administration,
         .to = emit_profession_line, .text = "Административный работник."},
        {.id = "Sg2", .when = jupiter_guard},
        {.id = "Sg2a", .inside = "Sg2", .when = philosophy,
         .to = emit_profession_line, .text = "Сфера деятельности - философия, религия."},
        {.id = "Sg2b", .inside = "Sg2", .when = law_sagittarius,
         .to = emit_profession_line, .text = "Юриспруденция (адвокат, судья, поверенный, присяжный, следователь, юрисконсульт, работник судебных ведомств и нотариальных контор, юридических консультаций и прочее)."},
        {.id = "Sg2c", .inside = "Sg2", .when = institutions,
         .to = emit_profession_line, .text = "Госучреждения и ведомства, органы власти и законодательства, министерства и управления, посольства и консульства, различные миссии и представительства за рубежом."},
        {.id = "Sg3", .when = sport_sagittarius,
         .to = emit_profession_line, .text = "Cпортсмен,тренер."},
        {.id = "Sg4", .score = {"category_counter_trade", counter_of<category_counter_trade>, 1}},
    }},
    {.value = 10, .rows = {
        {.id = "Cp1", .when = sport_capricorn,
         .to = emit_profession_line, .text = "Спортсмен."},
        {.id = "Cp2", .when = not_mercury_capricorn, .flow = Flow::EndTable},
        {.id = "Cp3", .when = science,
         .to = emit_profession_line, .text = "Путь науки и техники."},
    }},
    {.value = 11, .rows = {
        {.id = "Aq1", .when = travel_guard},
        {.id = "Aq1a", .inside = "Aq1", .when = before_1917,
         .to = emit_profession_line, .text = "Поездки,командировки,путешествия."},
        {.id = "Aq1b", .inside = "Aq1", .when = business_travel_guard,
         .score = {"category_counter_business", counter_of<category_counter_business>, 1}},
        {.id = "Aq1b.1", .inside = "Aq1b", .when = business_travel,
         .to = emit_profession_line, .text = "Бизнес,поездки,командировки,путешествия."},
        {.id = "Aq2", .when = business_guard,
         .to = emit_profession_line, .text = "Бизнес.",
         .score = {"category_counter_trade", counter_of<category_counter_trade>, 1}},
        {.id = "Aq2a", .inside = "Aq2", .when = transport_trade,
         .to = emit_profession_line, .text = "Торговля(связанная с транcпортом)."},
        {.id = "Aq2b", .inside = "Aq2", .when = coal_and_timber,
         .to = emit_profession_line, .text = "Бизнес связан с углем, лесом, металлом, горным делом."},
        {.id = "Aq2c", .inside = "Aq2", .when = books,
         .to = emit_profession_line, .text = "Бизнес, связанный с книгами и книгоизданием."},
        {.id = "Aq2d", .inside = "Aq2", .when = industry,
         .to = emit_profession_line, .text = "Крупный бизнес в промышленности."},
        {.id = "Aq3", .when = not_mercury_uranus, .flow = Flow::EndTable},
        {.id = "Aq4", .when = technique,
         .to = emit_profession_line, .text = "Основное направление деятельности-техника,изобретения,рационализация.", .then = technique_counts},
        {.id = "Aq4a", .inside = "Aq4", .when = electronics,
         .to = emit_profession_line, .text = "Pадиотелевизионная, электронная, электро-техника и приборы."},
        {.id = "Aq5", .then = one_more_rule},
        {.id = "Aq6", .when = world_of_art,
         .to = emit_profession_line, .text = "Mир искусства - литератур,поэзия,музыка,балет,танцы,ритмика и художественная гимнастика, область иллюстрирования книг, график."},
    }},
    {.value = 12, .rows = {
        {.id = "P1", .then = pisces_counts},
        {.id = "P2", .when = science_guard},
        {.id = "P2a", .inside = "P2", .when = natural_sciences,
         .to = emit_profession_line, .text = "В науке расположены к естественным дисциплинам-медицине,гипнологии,биологии,к астрономии.",
         .score = {"category_counter_biologist", counter_of<category_counter_biologist>, 1}},
        {.id = "P2b", .inside = "P2", .when = occult_guard},
        {.id = "P2b1", .inside = "P2b", .when = occult_sciences,
         .to = emit_profession_line, .text = "В науке расположены к естественным дисциплинам-философии,религии, также к сокровенным наукам,к астрологии."},
        {.id = "P2b2", .inside = "P2b", .when = mysteries,
         .to = emit_profession_line, .text = "Особые пристрастия имеют ко всему тайному и неизвестному, неисследованному и неведомому, в том числе и к 'потустороннему миру', к медитации и медиумизму."},
        {.id = "P3", .when = liquids_business,
         .to = emit_profession_line, .text = "Бизнес. Табачные изделия,спиртные напитки,минеральны веоды и вина,молочные продукты и яйца,рыба и консервы,нефть и нефтепродукты,другие различные жидкости."},
        {.id = "P4", .when = humble_guard},
        {.id = "P4a", .inside = "P4", .when = nurse,
         .to = emit_profession_line, .text = "Заняты в медицинских учреждениях-больницах и поликлиниках,в диспансерах,санаториях, особенно в качестве среднего и младшего медперсонала"},
        {.id = "P4b", .inside = "P4", .when = service_guard},
        {.id = "P4b1", .inside = "P4b", .when = hotels,
         .to = emit_profession_line, .text = "Работа в гостинницах и ресторанах,барах."},
        {.id = "P4b2", .inside = "P4b", .when = shops,
         .to = emit_profession_line, .text = "Заняты в лавочках, где продаются молочные продукты и самые различные жидкости - от вин до нефти и нефтепродуктов."},
        {.id = "P5", .when = not_lone_mars, .flow = Flow::EndTable},
        {.id = "P6", .when = psychiatrist,
         .to = emit_profession_line, .text = "Заняты в медицинских учреждениях в качестве врача-психиатра, невропатолога, гипнолога, психотерапевта, педиатра."},
    }},
}};
// clang-format on

}  // namespace

void profession_supplementary_rules(Session& s) {
    // One Reading serves both stages. It is not const because the group number is written into it
    // after the openings.
    Reading c{s};
    // Runs before the sign groups, so whatever the openings print comes ahead of the group's
    // sentences.
    rules::run(kOpenings, s, c);
    // Exactly one group runs: the one of the Ascendant's sign.
    c.value = sign_number(s.natal_cusps[1]);
    // The number picks the table here and the branch within it by its value. A cusp at 215 gives
    // sign 8, so the Libra and Scorpio table runs and just its Scorpio branch is used. A sign
    // moved to another table needs these limits changed too.
    if (c.value <= 3)
        rules::run(kAriesToGemini, s, c);
    else if (c.value <= 6)
        rules::run(kCancerToVirgo, s, c);
    else if (c.value <= 8)
        rules::run(kLibraScorpio, s, c);
    else
        rules::run(kSagittariusToPisces, s, c);
}
