// The Vedic reading of the bodies in their sidereal signs: the Moon's block, read
// only when the birth time places the Moon in its sidereal sign with certainty.
#include <cmath>

#include "core/chart_state.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "vedic/planet_in_sign/planet_in_sign.h"
#include "vedic/planet_in_sign/planet_in_sign_terms.h"
#include "vedic/reading_channels.h"

namespace {

using C = const Reading&;
using namespace planet_in_sign_terms;
using Step = Reading&;
using std::abs;

// Sign numbers start at 1, so Leo is 5. Used by mo14 and again by Mo15.
bool sun_in_leo(C c) { return n(c).sidereal_sign_sun == 5; }
// The action of the rows named "trade" in groups 3, 7 and 12, which carry no condition. It adds to
// the present count and does not set it, so a second run of the reading adds another point. It
// takes a non-const Reading, while the tests take a const one.
void raise_trade(Step c) { c.counters().category_counters[category_counter_trade] += 1; }
// Used without a condition in groups 2 and 4. Later tests that weigh wealth against poverty see
// the raised score; with 50 against 50, the added point tips the comparison to wealth.
void raise_wealth(Step c) { c.n().life_score_wealth += 1; }

// Point numbers for the comparisons in Mo56 and Mo64. In both, a tie between their K values fails.
constexpr double kSelena = 14, kLilith = 15;

// Picks the group by the Moon's stored sign. There is a group for each sign except 10, where the
// Moon gives no text and no count. This is the same stored value that moon_sign_is_certain checks
// before the table is read.
double moon_sign(C c) { return c.s.natal.sidereal_sign_moon; }

using namespace vedic_channels;

// Shared by Mo5 and Mo7, which send two texts to different channels, and by Mo6 set inside Mo5; a
// change here moves all three. Jupiter must be "POR" on both routes. The first adds Saturn "POR"
// and poverty strictly above wealth. The second ignores the scores: M of Saturn at 14, Jupiter not
// "BL", Sup of Jupiter and Venus both at 2 and the Moon "POR" pass even for a wealthy chart.
bool mo5(C c) {
    return (n(c).life_score_poverty > n(c).life_score_wealth && S(c, kSaturn) == "POR" && S(c, kJupiter) == "POR") ||
           (M(c, kSaturn) > 13 && V(c, kJupiter) != "BL" && S(c, kJupiter) == "POR" && Sup(c, kJupiter) < 3 &&
            Sup(c, kVenus) < 3 && S(c, kMoon) == "POR");
}
// Shared by Mo14 and Mo16 so that the two texts, bound for different channels, appear together.
// The Sun's bound is strict at 99, while Mars needs only to exceed 55.
bool mo14(C c) {
    return sun_in_leo(c) && A(c, kSun) > 99 && A(c, kMars) > 55 && A(c, kMoon) > 90 && K(c, kJupiter) > 6;
}
// Shared by Mo36 and Mo39, and the parent of Mo37 and Mo38 through Mo36. S and V of Jupiter are
// independent checks here, and both must match.
bool mo36(C c) { return S(c, kJupiter) == "DOB" && V(c, kJupiter) == "BL" && A(c, kUranus) > 55 && A(c, kJupiter) > 75; }
// Shared by Mo81 and Mo83, with Mo82 and Mo84 set inside Mo81. Venus must clear a fixed bound and
// also beat Saturn: K of 4 passes against 2 and fails against 4.
bool mo81(C c) { return A(c, kVenus) > 99 && K(c, kVenus) > 3 && K(c, kVenus) > K(c, kSaturn); }
// The common part of Mo22 and Mo23. Earth is compared with fire and air but not with water, so
// earth 5, fire 4, air 3 and water 8 still qualifies if fixed exceeds mutable. A tie in any of the
// three comparisons fails.
bool earthy_fixed(C c) {
    return c.earth() > c.fire() && c.earth() > c.air() && c.cross_fixed() > c.cross_mutable();
}

// clang-format off
const ReadingTable kMoonInSign{"vedic_planet_in_sign_reading", moon_sign, {
    {.value = 1, .rows = {
        {.id = "Mo1", .when = [](C c) {
             // A Moon that is "BL" passes alone; otherwise all three tests in the bracket are
             // needed. Mo2 is set inside this row and asks for S of the Moon as "DOB", which the
             // row itself does not require.
             return (S(c, kSaturn) == "DOB" && Sup(c, kMoon) > 9 && S(c, kMercury) == "DOB") || V(c, kMoon) == "BL"; },
         .to = doc1, .text = "Обычно Вы физически здоровы."},
        {.id = "Mo2", .inside = "Mo1", .when = [](C c) { return S(c, kMoon) == "DOB" && Sup(c, kJupiter) > 6; },
         .to = doc6, .text = "У Вас крепкое, выносливое тело. Вы деятельны и любите физические упражнения."},
        {.id = "Mo3", .when = [](C c) {
             // The Pluto bound is the same as the whole test of Mo4, so whenever this text is
             // chosen, Mo4 is met too and its words follow.
             return A(c, kPluto) > 70 && K(c, kMercury) < 0 && A(c, kUranus) > 45 && A(c, kMars) > 65; },
         .to = doc1, .text = "Вы резки в речи и производите впечатление силой характера."},
        {.id = "Mo4", .when = [](C c) { return A(c, kPluto) > 70; }, .to = doc1, .text = "Отчасти деспотичны."},
        {.id = "Mo5", .when = mo5, .to = doc2, .text = "Нет постоянного дохода."},
        {.id = "Mo6", .inside = "Mo5", .when = [](C c) {
             // Weighs Aff of Mars against Sup of Venus, not against a constant: 4 passes when
             // Venus has 2.5. On the second route of mo5 Venus is below 3, so a modest Mars is
             // enough there.
             return Aff(c, kMars) > Sup(c, kVenus) && M(c, kMercury) > 5 && M(c, kSun) > 3; },
         .to = doc1, .text = "Порой Вы бываете слишком эгоистичны и требовательны."},
        {.id = "Mo7", .when = mo5, .to = doc7, .text = "Чтобы жить с Вами, партнер должен быть добродушным."},
        {.id = "Mo8", .when = [](C c) { return A(c, kMercury) > 75 && Sup(c, kMercury) > 6; },
         .to = doc3, .text = "Вы любите жить в городах или в оживленных местах, ум у Вас беспокойный."},
        {.id = "Mo9", .when = [](C c) {
             // Two routes. The first needs the ninth lord to be the Moon itself, and the cast lets
             // the enumerator be compared with the number L gives. The second drops the Moon and
             // Mercury altogether and asks only for Mars and Jupiter, so Mars 75, Jupiter 60 and K
             // of Jupiter 5 pass.
             return (A(c, kMercury) > 90 && A(c, kJupiter) > 70 && K(c, kMoon) > 3 && V(c, kJupiter) == "BL" && L(c, 9) == static_cast<double>(kMoon)) ||
                    (A(c, kMars) > 70 && A(c, kJupiter) > 55 && K(c, kJupiter) > 4); },
         .to = doc9, .text = "Вы любите острую пищу, много путешествуете, обычно по суше, и можете бояться воды."},
        {.id = "Mo10", .when = [](C c) {
             // Five strict lower bounds, with Venus the tightest: 99 fails.
             return A(c, kVenus) > 99 && K(c, kMoon) > 4 && A(c, kMercury) > 90 && A(c, kPluto) > 50 && A(c, kJupiter) > 65; },
         .to = doc5, .text = "Вы разговорчивы, несколько эгоистичны, самоуверенны и любите общество противоположного пола."},
        {.id = "Mo11", .when = [](C c) { return S(c, kMars) == "DOB" && A(c, kMoon) > 99 && A(c, kMoon) > A(c, kMars); },
         .to = doc8, .text = "Вы бываете сварливы, но быстро отходите."},
        {.id = "Mo12", .when = [](C c) { return V(c, kVenus) == "BL" && S(c, kSun) == "DOB" && S(c, kMars) == "DOB"; },
         .to = doc1, .text = "Округлые глаза, хороший цвет лица."},
        {.id = "Mo13", .inside = "Mo12", .when = [](C c) {
             // Set inside Mo12, which asks nothing of the Moon or Jupiter; both are checked here.
             // Equal cardinal and fixed counts fail.
             return c.cross_cardinal() > c.cross_fixed() && K(c, kJupiter) > 7 && A(c, kMoon) > A(c, kSaturn); },
         .to = doc1, .text = "Вы популярны, склонны к странствиям и несколько непостоянны."},
        {.id = "Mo14", .when = mo14, .to = doc10, .text = "Вы стремитесь к успеху и видному положению, но слишком высокого мнения о себе."},
        {.id = "Mo15", .inside = "Mo14", .when = [](C c) {
             // Set inside Mo14, whose condition already asks for the Sun in Leo. What this row
             // adds is "DOB" for the Sun and Mercury and A of Jupiter above 55.
             return sun_in_leo(c) && S(c, kSun) == "DOB" && A(c, kJupiter) > 55 && S(c, kMercury) == "DOB"; },
         .to = doc1, .text = "У Вас искреннее сердце, Вы любите гуманитарную и благотворительную работу."},
        {.id = "Mo16", .when = mo14, .to = doc12, .text = "Вы любите горы, леса и уединение, искренне духовны и обаятельны."},
        {.id = "Mo17", .when = [](C c) {
             // Equal yang and yin counts pass, unlike the comparison of Saturn with Neptune, where
             // a tie fails.
             return c.yang_count() >= c.yin_count() && A(c, kMars) > 70 && A(c, kPluto) > 55 && A(c, kSun) > 85 &&
                    A(c, kSaturn) > A(c, kNeptune); },
         .to = doc11, .text = "Независимость, напор, инициатива, жизнь ради будущего."},
        {.id = "Mo18", .when = [](C c) { return K(c, kPluto) > 4.5; },
         .to = doc1, .text = "У Вас много талантов, а характер своевольный и импульсивный."},
    }},
    {.value = 2, .rows = {
        {.id = "wealth", .then = raise_wealth},
        {.id = "Mo19", .when = [](C c) {
             // Saturn must beat Mars as well as the fixed bound: K of 4 passes against 2 but fails
             // against 4. Earth is weighed against water here, the one element earthy_fixed leaves
             // out.
             return K(c, kSaturn) > K(c, kMars) && A(c, kSaturn) > 50 && K(c, kSaturn) > 3 && c.earth() > c.water() &&
                    c.cross_fixed() > c.cross_mutable(); },
         .to = doc1, .text = "Сдержанный, умеренный, устойчивый, практичный характер."},
        {.id = "Mo20", .when = [](C c) {
             // Either route is enough. Mercury at 82 can pass only by the first, with Sup above 6
             // and K of Saturn above 3; at 86 with "DOB" it passes by the second whatever Saturn
             // is.
             return (K(c, kSaturn) > 3 && A(c, kMercury) > 80 && Sup(c, kMercury) > 6) ||
                    (A(c, kMercury) > 85 && S(c, kMercury) == "DOB"); },
         .to = doc10, .text = "Сильный интеллект, хорошая сосредоточенность, упорное стремление к цели."},
        {.id = "Mo21", .inside = "Mo20", .when = [](C c) {
             // Aff of Uranus is the one upper bound: 6.5 passes and 7 does not. The row can follow
             // Mo20 by either of its routes.
             return K(c, kSun) > 1 && K(c, kMoon) > 3 && S(c, kPluto) == "DOB" && Aff(c, kUranus) < 7; },
         .to = doc10, .text = "Вы порядочны, добросовестно исполняете гражданский долг или верно служите своему делу."},
        {.id = "Mo22", .when = [](C c) { return earthy_fixed(c) && K(c, kSaturn) > 4 && K(c, kMoon) > 4 && A(c, kJupiter) < 60; },
         .to = doc2, .text = "Hадежны, экономны."},
        {.id = "Mo23", .when = [](C c) {
             // The outer brackets hold the two routes under earthy_fixed. The first needs A of
             // Jupiter above 60 while Mo22 needs it below 60, so those two exclude each other, and
             // exactly 60 meets neither. The second ignores Jupiter, so a Saturn at 85 with "DOB"
             // can give this text beside Mo22.
             return earthy_fixed(c) &&
                    ((A(c, kJupiter) > 60 && c.anareta() != kSaturn && K(c, kSaturn) > 5 && c.cross_fixed() > 6 &&
                      K(c, kMoon) > 2 && c.anareta() != kMars) ||
                     (K(c, kSaturn) > 2 && S(c, kSaturn) == "DOB" && A(c, kSaturn) > 80)); },
         .to = doc1, .text = "Медленный путь к успеху, благополучие во второй половине жизни."},
        {.id = "Mo24", .when = [](C c) { return abs(A(c, kSaturn) - A(c, kJupiter)) < 9 && A(c, kJupiter) > 70; },
         .to = doc1, .text = "Обычно у Вас умеренный вес, приятная внешность и крупные черты лица."},
        {.id = "Mo25", .when = [](C c) { return B(c, kVenus) > 11 && A(c, kJupiter) > 80 && Sup(c, kVenus) > 14; },
         .to = doc5, .text = "Вы щедры к любимым и стойко переносите неудачи. Вы влиятельны, любите противоположный пол и привязаны к друзьям."},
        {.id = "Mo26", .when = [](C c) { return K(c, kSaturn) > 2 && S(c, kSaturn) == "DOB" && K(c, kMoon) > 0; },
         .to = doc2, .text = "Вы можете преуспеть в делах, связанных с землей и ее плодами."},
    }},
    {.value = 3, .rows = {
        {.id = "Mo27", .when = [](C c) { return c.cross_mutable() > c.cross_fixed() && K(c, kMoon) < 0; },
         .to = doc3, .text = "Ваш ум быстро перескакивает с одного предмета на другой."},
        {.id = "trade", .then = raise_trade},
        {.id = "Mo28", .when = [](C c) { return A(c, kMercury) > 99 && A(c, kVenus) > 99; },
         .to = doc1, .text = "Вы хорошо подражаете другим."},
        {.id = "Mo29", .when = [](C c) { return V(c, kMoon) == "BL" && V(c, kVenus) == "BL" && A(c, kVenus) > 99; },
         .to = doc1, .text = "Привлекательная внешность."},
        {.id = "Mo30", .when = [](C c) { return A(c, kMoon) > 55 && A(c, kMercury) > 99; },
         .to = doc1, .text = "У Вас хороший аппетит, Вы любите разнообразие."},
        {.id = "Mo31", .when = [](C c) {
             // A low honour score is required, below 1, so a chart with one point of honour is
             // passed over. Mercury must exceed Venus in both D and B; a lead in only one is not
             // enough.
             return c.counters().career_honour_score < 1 && c.cross_mutable() > 7 && D(c, kMercury) > D(c, kVenus) &&
                    B(c, kMercury) > B(c, kVenus) && A(c, kMercury) > 85; },
         .to = prof, .text = "Конторские служащие,лекторы и люди,занятые интеллектуальным трудом."},
    }},
    {.value = 4, .rows = {
        {.id = "wealth", .then = raise_wealth},
        {.id = "Mo32", .when = [](C c) { return B(c, kMoon) > 6; }, .to = doc11, .text = "У Вас будут прекрасные друзья."},
        {.id = "Mo33", .when = [](C c) {
             // The Sun and Mercury must both be strong: Sun 91 and Mercury 81 pass, Sun 90 fails.
             return A(c, kUranus) > 65 && A(c, kSun) > 90 && S(c, kMercury) == "DOB" && A(c, kMercury) > 80; },
         .to = doc3, .text = "Вы знаете языки и вращаетесь среди влиятельных людей. Вы горды, разговорчивы и физически сильны."},
    }},
    {.value = 5, .rows = {
        {.id = "Mo34", .when = [](C c) {
             // Both routes need A of Uranus above 55. Jupiter at 78 can pass only by the second,
             // with the Sun "DOB"; above 80 the first also opens if Saturn is "DOB" and Jupiter is
             // not anareta.
             return (c.anareta() != kJupiter && A(c, kJupiter) > 80 && A(c, kUranus) > 55 && S(c, kSaturn) == "DOB") ||
                    (S(c, kSun) == "DOB" && A(c, kUranus) > 55 && A(c, kJupiter) > 75); },
         .to = doc1, .text = "Вы щедры и справедливы к подчиненным. Вы высокого мнения о себе и чувствуете, что рождены для высокой роли."},
        {.id = "Mo35", .when = [](C c) {
             // Jupiter needs only 55 here, less than the 75 of mo36, so this text can appear when
             // Mo36 and Mo39 do not.
             return A(c, kMoon) > 75 && S(c, kJupiter) == "DOB" && A(c, kJupiter) > 55 && A(c, kVenus) > 99; },
         .to = doc1, .text = "Вы любите быть в центре внимания."},
        {.id = "Mo36", .when = mo36, .to = doc10, .text = "Вы преуспеваете в союзе с богатыми или влиятельными людьми."},
        {.id = "Mo37", .inside = "Mo36", .when = [](C c) {
             // Mars must clear both 60 and the Moon's own value: 70 passes against a Moon of 65
             // and fails against 75.
             return A(c, kMars) > A(c, kMoon) && A(c, kSun) > 80 && c.harmonic_yang() > c.harmonic_yin() && A(c, kMars) > 60; },
         .to = doc1, .text = "Властная манера держаться."},
        {.id = "Mo38", .inside = "Mo36", .when = [](C c) { return A(c, kPluto) > 40 && A(c, kJupiter) > 70; },
         .to = doc1, .text = "Вы умеете влиять на других и формировать их мнения."},
        {.id = "Mo39", .when = mo36, .to = doc1, .text = "Вы уверены в будущем и тверды, когда приняли решение."},
        {.id = "Mo40", .when = [](C c) {
             // S of the Moon must be "POR" while Mo42 wants "DOB", so a chart cannot meet both
             // rows.
             return A(c, kJupiter) > 75 && V(c, kMoon) == "BL" && V(c, kJupiter) == "BL" && S(c, kMoon) == "POR"; },
         .to = doc1, .text = "Широкое лицо, полные щеки, карие глаза."},
        {.id = "Mo41", .when = [](C c) {
             // Read into names because the test below compares them and also takes their
             // difference.
             const double children = n(c).life_score_children, troubles = n(c).life_score_children_troubles;
             // Children must lead, but by less than 15: 60 against 50 passes with a difference of
             // 10, 70 against 50 fails with 20, and equal scores fail the comparison before it.
             return A(c, kMoon) < 45 && S(c, kMoon) == "POR" && children > troubles && children - troubles < 15; },
         .to = doc1, .text = "Детей немного."},
        {.id = "Mo42", .when = [](C c) {
             // The counterpart of Mo40 on S of the Moon. Jupiter needs "BL" in both rows, but here
             // 65 is enough in place of 75.
             return S(c, kMoon) == "DOB" && V(c, kJupiter) == "BL" && A(c, kJupiter) > 65 && A(c, kMars) > 60; },
         .to = doc1, .text = "Вы щедры на подарки."},
        {.id = "Mo43", .when = [](C c) { return A(c, kSaturn) > 75 && A(c, kJupiter) > 75 && S(c, kJupiter) == "DOB"; },
         .to = doc9, .text = "Вы тверды в своих принципах."},
        {.id = "Mo44", .inside = "Mo43", .when = [](C c) { return A(c, kMoon) > 50 && V(c, kMoon) == "BL"; },
         .to = doc4, .text = "Вы привязаны к матери."},
    }},
    {.value = 6, .rows = {
        {.id = "Mo45", .when = [](C c) { return A(c, kMars) > 65 && A(c, kMercury) > 99; },
         .to = doc10, .text = "Вы искусны в торговле."},
        {.id = "Mo46", .when = [](C c) {
             // Jupiter must stay below Saturn in A, the opposite of what Mo48 asks, so the two
             // texts cannot both be chosen; with equal values neither is.
             return c.anareta() != kMercury && K(c, kJupiter) > 5 && A(c, kMercury) > 99 && A(c, kJupiter) < A(c, kSaturn); },
         .to = doc3, .text = "У Вас сдержанный, благопристойный ум. Вы добры, благоразумны и приятны в разговоре."},
        {.id = "Mo47", .inside = "Mo46", .when = [](C c) {
             // Set inside Mo46, where Mercury is already excluded as anareta; this adds Jupiter to
             // the exclusion and asks Saturn to exceed 75.
             return c.anareta() != kJupiter && c.earth() > c.fire() && Sup(c, kMercury) > 7 && A(c, kSaturn) > 75; },
         .to = doc3, .text = "Вы любите литературный труд, дружелюбны и помогаете нуждающимся, но думаете и о своей выгоде."},
        {.id = "Mo48", .when = [](C c) {
             // Jupiter must lead Saturn in both K and A. A lead in K with equal A values fails.
             return K(c, kJupiter) > K(c, kSaturn) && A(c, kJupiter) > A(c, kSaturn) && B(c, kVenus) > 9 && Sup(c, kNeptune) > 6; },
         .to = doc1, .text = "Вы привлекательны, у Вас тонкие черты и красивые глаза. На вид Вы безобидны, но можете быть нервны, рассеянны и слишком требовательны."},
        {.id = "Mo49", .when = [](C c) { return K(c, kJupiter) > 5; },
         .to = doc4, .text = "Вы пользуетесь чужими домами и имуществом."},
        {.id = "Mo50", .when = [](C c) { return B(c, kMoon) > B(c, kMars) && B(c, kSun) > B(c, kVenus); },
         .to = doc5, .text = "Дочерей обычно больше, чем сыновей."},
        {.id = "Mo51", .when = [](C c) {
             // Mars is held below 50 while the Moon must exceed 65. Any birth lord but Venus is
             // accepted.
             return A(c, kMars) < 50 && c.birth_lord() != kVenus && K(c, kSun) > 0 && A(c, kMoon) > 65; },
         .to = doc1, .text = "Вы застенчивы."},
        {.id = "Mo52", .when = [](C c) { return K(c, kJupiter) > 5 && A(c, kJupiter) > 65; },
         .to = doc1, .text = "Вы держитесь с достоинством, умелы и скептичны."},
        {.id = "Mo53", .when = [](C c) {
             // The first two tests cross the bodies: M of Saturn against B of Venus, then M of
             // Mercury against B of Mars. Mercury must be "POR", which rules out Mo54 with its
             // "DOB".
             return M(c, kSaturn) > B(c, kVenus) && M(c, kMercury) > B(c, kMars) && S(c, kMercury) == "POR" &&
                    A(c, kMercury) > A(c, kVenus) && A(c, kMoon) < 50; },
         .to = doc7, .text = "Вы можете быть нервны и холодны к другому полу."},
        {.id = "Mo54", .when = [](C c) { return S(c, kMercury) == "DOB" && A(c, kSaturn) > 65; },
         .to = doc3, .text = "Вы любите факты, цифры и философию. Вы помогаете знаниями менее способным и хорошо обмениваетесь идеями."},
        {.id = "Mo55", .inside = "Mo54", .when = [](C c) {
             // Two routes for Uranus: above 75 it needs K above 1, while between 65 and 75 it can
             // pass only together with Neptune above 65. Uranus at 70 and Neptune at 66 pass by
             // the second.
             return (A(c, kUranus) > 75 && K(c, kUranus) > 1) || (A(c, kNeptune) > 65 && A(c, kUranus) > 65); },
         .to = doc9, .text = "Вы можете интересоваться оккультным."},
    }},
    {.value = 7, .rows = {
        {.id = "Mo56", .when = [](C c) {
             // Every test on the first two lines must hold, and then one of the last pair: Mars
             // "DOB", or Sup of the Sun above 6 with the Sun not anareta. K of Jupiter may be
             // slightly negative, -1.5 being accepted, while Aff of Mars has an upper bound of 5.
             return c.anareta() != kSaturn && c.anareta() != kMercury && K(c, kJupiter) > -2 && Aff(c, kMars) < 5 &&
                    A(c, kMercury) > 90 && K(c, kSelena) > K(c, kLilith) && A(c, kSun) > 90 &&
                    (S(c, kMars) == "DOB" || (Sup(c, kSun) > 6 && c.anareta() != kSun)); },
         .to = doc2, .text = "Вы никогда не позаритесь на чужое."},
        {.id = "Mo57", .when = [](C c) {
             // Venus has to exceed Saturn in K with no floor on either, so -1 against -3 passes
             // this part of the test.
             return A(c, kVenus) > 90 && A(c, kNeptune) > 60 && Sup(c, kVenus) > 9 && K(c, kVenus) > K(c, kSaturn) &&
                    A(c, kMercury) > 90; },
         .to = doc5, .text = "Вы общительны, несколько романтичны, любите развлечения и общество другого пола."},
        {.id = "trade", .then = raise_trade},
        {.id = "Mo58", .when = [](C c) { return S(c, kVenus) == "DOB" && c.anareta() != kVenus; },
         .to = doc7, .text = "Партнерство оказывается выгодным, но остерегайтесь слишком доверять другим."},
        {.id = "Mo59", .when = [](C c) {
             // All four bounds on K are upper ones. The Moon may be a little positive, 1.5 for
             // example, but Venus and Mars at 0 fail.
             return K(c, kVenus) < 0 && K(c, kSaturn) < -2 && K(c, kMoon) < 2 && K(c, kMars) < 0; },
         .to = doc1, .text = "Вам свойственна беспечность, Вы склонны откладывать дела."},
        {.id = "Mo60", .when = [](C c) {
             // Shares the bound of -2 on K of Saturn with Mo59 but limits A of Saturn as well,
             // below 60. Venus is judged by V here and by K there.
             return V(c, kVenus) == "BL" && K(c, kMercury) < -2 && K(c, kSaturn) < -2 && A(c, kSaturn) < 60 && Aff(c, kSaturn) > 5; },
         .to = doc1, .text = "Натура переменчивая и ненадежная, но те, кто Вас знает, ценят Ваше обаяние."},
        {.id = "Mo61", .when = [](C c) {
             // Accepts K of Saturn down to -3.5, so a value of -3 fits this row as well as Mo59
             // and Mo60; the texts of the group do not exclude one another on Saturn alone.
             return A(c, kSun) > 90 && K(c, kSaturn) > -3.5 && S(c, kVenus) == "DOB" && K(c, kMoon) > 0; },
         .to = doc1, .text = "Вы не думаете о других дурно и не любите, когда Вас критикуют."},
        {.id = "Mo62", .when = [](C c) { return abs(K(c, kUranus)) > 4 && A(c, kUranus) > 65; },
         .to = doc4, .text = "Вы расточительны. Внешне Вы откровенны, но в душе скрытны."},
    }},
    {.value = 8, .rows = {
        {.id = "Mo63", .when = [](C c) { return A(c, kNeptune) > 65 && A(c, kUranus) > 55 && abs(K(c, kNeptune)) > 3; },
         .to = doc9, .text = "Вы восприимчивы к трансцендентной, мистической философии."},
    }},
    {.value = 9, .rows = {
        {.id = "Mo64", .when = [](C c) {
             // The stored points are compared only with each other, so Selena at -1 and Lilith at
             // -2 pass. The Sun is checked by both A and S.
             return c.anareta() != kSaturn && K(c, kSelena) > K(c, kLilith) && A(c, kSaturn) > 80 && A(c, kSun) > 80 &&
                    S(c, kSun) == "DOB"; },
         .to = doc10, .text = "Вы полны энтузиазма и честолюбивы, у Вас чистые побуждения и стремление к большим свершениям."},
        {.id = "Mo65", .when = [](C c) { return M(c, kMoon) > 7 && A(c, kVenus) > 80 && A(c, kSaturn) > 80; },
         .to = doc1, .text = "Продолговатое лицо."},
        {.id = "Mo66", .when = [](C c) { return K(c, kVenus) < -3 && A(c, kVenus) > 90 && A(c, kSaturn) > 84; },
         .to = doc1, .text = "Крупные уши, зубы, губы и нос."},
        {.id = "Mo67", .when = [](C c) { return K(c, kMercury) > 0 && A(c, kMars) > 55 && A(c, kMercury) > 99; },
         .to = doc1, .text = "Сильные руки, средний рост, хорошо развитые плечи."},
        {.id = "Mo68", .when = [](C c) {
             // Aff of Mars needs more than 13, far above the 3.5 that Mo71 asks, but the two rows
             // stay independent because Mo71 also limits K of Mars.
             return Aff(c, kMars) > 13 && K(c, kMercury) < 0 && S(c, kMars) == "POR" && A(c, kMercury) > 99; },
         .to = doc4, .text = "Вы ссоритесь с родственниками и уходите из семьи."},
        {.id = "Mo69", .inside = "Mo68", .when = [](C c) {
             // Set inside Mo68, which needs K of Mercury negative; S of Mercury is a separate
             // test, so "DOB" is still checked here. All three of Mercury, Saturn and the Sun must
             // match.
             return S(c, kMercury) == "DOB" && S(c, kSaturn) == "DOB" && S(c, kSun) == "DOB" && A(c, kMars) > 60; },
         .to = doc1, .text = "Вы щедры, верны, усердны и умелы, любите спорт и обладаете развитым умом."},
        {.id = "Mo70", .when = [](C c) {
             // A of Uranus above 75 is common to both routes. Beyond that, either Neptune and
             // Jupiter support it, or Uranus itself is "DOB" with Sup above 5.
             return (A(c, kNeptune) > 50 && S(c, kJupiter) == "DOB" && A(c, kUranus) > 75) ||
                    (Sup(c, kUranus) > 5 && S(c, kUranus) == "DOB" && A(c, kUranus) > 75); },
         .to = doc9, .text = "Вы любите астрологию и другие духовные науки."},
        {.id = "Mo71", .when = [](C c) {
             // Each body needs a negative K and a raised Aff together: Mars at -3.5 and 4 passes,
             // but a strong Aff with K at -3 does not.
             return K(c, kMercury) < 0 && Aff(c, kMercury) > 8 && K(c, kMars) < -3 && Aff(c, kMars) > 3.5; },
         .to = doc1, .text = "Вы вспыльчивы, и Вам следует избегать решений в гневе."},
    }},
    {.value = 11, .rows = {
        {.id = "Mo72", .when = [](C c) {
             // K of Jupiter is taken by size, so -5 qualifies as 5 does, while Saturn and Neptune
             // are compared by plain A.
             return A(c, kSaturn) > A(c, kNeptune) && abs(K(c, kJupiter)) > 4 && A(c, kJupiter) > 55 && A(c, kUranus) > 55 &&
                    A(c, kMercury) > 85; },
         .to = doc9, .text = "Интерес к науке и философии."},
        {.id = "Mo73", .when = [](C c) {
             // Neptune's K must be positive, above 2. Unlike Mo72, a negative value of any size
             // fails.
             return Sup(c, kNeptune) > 6 && K(c, kNeptune) > 2 && A(c, kNeptune) > 45 && Sup(c, kJupiter) > 6; },
         .to = doc9, .text = "Вы с убеждением проповедуете какое-либо учение."},
        {.id = "Mo74", .when = [](C c) { return A(c, kSun) > 80; },
         .to = doc1, .text = "В жизни бывают внезапные взлеты и падения."},
        {.id = "Mo75", .when = [](C c) {
             // M of Jupiter has to pass 8 and also exceed its B: 10 against 9 passes, 10 against
             // 12 fails. Pluto's K counts by size.
             return M(c, kJupiter) > 8 && M(c, kJupiter) > B(c, kJupiter) && abs(K(c, kPluto)) > 5 && A(c, kPluto) > 50; },
         .to = doc7, .text = "Враги среди влиятельных людей."},
        {.id = "Mo76", .when = [](C c) { return S(c, kJupiter) == "POR" && K(c, kJupiter) < -3 && M(c, L(c, 2)) > 9; },
         .to = doc2, .text = "Бывают периоды денежных затруднений и зависимости от других."},
        {.id = "Mo77", .when = [](C c) { return S(c, kJupiter) == "POR" && A(c, kSaturn) > 85 && A(c, kMercury) > 99; },
         .to = doc10, .text = "В последние годы жизни Вы откажетесь от чувственных удовольствий. У Вас дар посредника, Вы служите влиятельным людям."},
    }},
    {.value = 12, .rows = {
        {.id = "Mo78", .when = [](C c) { return A(c, kVenus) > 95 && K(c, kVenus) > 4; },
         .to = doc1, .text = "Вы романтичны, мечтательны и легки в общении. Внешне Вы неустойчивы, но тверды, когда решились."},
        {.id = "Mo79", .when = [](C c) {
             // Pluto and the Moon need K below 0, and exactly 0 fails. The row bounds A of Venus
             // but not its K, so Mo78 can hold in the same chart.
             return A(c, kMoon) > 70 && S(c, kVenus) == "POR" && K(c, kPluto) < 0 && K(c, kMoon) < 0 && A(c, kVenus) > 90; },
         .to = doc1, .text = "Вы легко поддаетесь влиянию. Вам стоит научиться говорить «нет», чтобы не брать противоречивых обязательств."},
        {.id = "Mo80", .when = [](C c) { return A(c, kVenus) > 99 && K(c, kVenus) > 3 && Sup(c, kNeptune) > 9; },
         .to = doc10, .text = "Вас часто можно встретить среди добровольцев благотворительных обществ."},
        {.id = "trade", .then = raise_trade},
        {.id = "Mo81", .when = mo81, .to = doc5, .text = "Вы сильно подвержены влиянию противоположного пола."},
        {.id = "Mo82", .inside = "Mo81", .when = [](C c) { return B(c, kVenus) > 6; },
         .to = doc1, .text = "Очень красивые глаза и светлая кожа."},
        {.id = "Mo83", .when = mo81, .to = doc9, .text = "Вы будете обладать скрытым сокровищем или знанием, которое мало ценят обычные люди."},
        {.id = "Mo84", .inside = "Mo81", .when = [](C c) {
             // The brackets make two ways through. If neither Venus nor the Moon is anareta the
             // row passes at once. If one of them is, it can still pass with B of the Moon above 6
             // and the Moon "BL".
             return (c.anareta() != kVenus && c.anareta() != kMoon) || (B(c, kMoon) > 6 && V(c, kMoon) == "BL"); },
         .to = doc1, .text = "Вы красивы, держитесь с достоинством и внушаете доверие."},
    }},
}};
// clang-format on

// Fix(x): truncation toward zero, as the signs around the Moon are counted.
int fix(double x) { return static_cast<int>(std::trunc(x)); }

}  // namespace

// Decides whether the stored Moon sign may be read at all. An unknown time fails first; a time
// exact to the minute or to an hour passes with no look at the Moon; an accuracy of hours goes to
// the margin test below; and any other accuracy fails.
bool moon_sign_is_certain(const Session& s) {
    if (!s.time_known()) return false;
    const double accuracy = s.birth_time_accuracy();
    if (accuracy == kBirthTimeToAnHour || accuracy == kBirthTimeToTheMinute) return true;
    if (accuracy != kBirthTimeToHours) return false;
    // Element 2 holds the Moon's longitude in degrees, element 0 being the ascendant.
    const double moon = s.sidereal_longitudes[2];
    // The sign found 6.5 degrees earlier. With the Moon at 40 it is 1 + 33.5 / 30 = 2.12, cut to
    // 2; at 35 it is 1.95, cut to 1, which shows the sign could be the previous one. Near the
    // start of the circle there is no wrap: at 3 degrees the result is 0, which matches no sign,
    // so the test fails as it should at a border.
    const int before = fix(1 + (moon - 6.5) / 30);
    // The sign found 6.5 degrees later. At 40 it is 2.55, cut to 2; at 55 it is 3.05, cut to 3.
    // Past the end of the circle it gives 13, for example from 357 degrees, and that matches no
    // sign either.
    const int after = fix((moon + 6.5) / 30 + 1);
    const double sign = s.natal.sidereal_sign_moon;
    // Both ends must agree with the stored sign. Within a sign this accepts from 6.5 degrees
    // inclusive up to 23.5 exclusive: 36.5 gives 2 and 2, while 53.5 gives 2 and 3.
    return before == sign && after == sign;
}

// The gate covers the whole table, so an uncertain Moon gives no text and also leaves the trade
// count and the wealth score unraised. Other tests that weigh wealth against poverty then see the
// lower score.
void vedic_moon_in_sign_reading(Session& s) {
    if (moon_sign_is_certain(s)) read(kMoonInSign, s);
}
