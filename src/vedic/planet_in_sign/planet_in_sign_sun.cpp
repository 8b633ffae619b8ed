// The Vedic reading of the bodies in their sidereal signs: the Sun's block.
#include <cmath>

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


// A double, like the point parameter of the terms. Row S55 passes it to A and asks for more than
// 24, a much lower bar than the 70 it sets for the Sun.
constexpr double kProserpinaPoint = 16;

// Even and odd harmonic aspects of a body held in a number (none when it is no point).
double odd_aspects(C c, double p) {
    // The point check has to come before the cast: turning a negative double into an unsigned
    // index is undefined, and a number past the end would read outside the array. The conditional
    // operator evaluates just the chosen side, so the array is not touched for a number that is no
    // point.
    return Reading::is_point(p) ? c.s.natal.odd_harmonic_aspect_count[static_cast<std::size_t>(p)] : 0;
}
// Callers compare this with odd_aspects by a strict sign.
double even_aspects(C c, double p) {
    // A number that is no point gives 0 from both helpers, and 0 > 0 is false, so a comparison of
    // the two fails for it whichever way it is written.
    return Reading::is_point(p) ? c.s.natal.even_harmonic_aspect_count[static_cast<std::size_t>(p)] : 0;
}
// Reads slot 2 of the ranks as a double, which is why the caller casts kMars before comparing. The
// leading significator comes from c.profession_significator() instead.
double second_significator(C c) { return c.s.profession.significator_ranks[2]; }
// Shared by S27 and S29. S29 adds the Sun's A above 85, which matters on the Saturn and Mars
// route: 88 passes there, while a Sun significator with 88 has already failed the 90 asked for
// here.
bool significator_sa_ma_or_bright_sun(C c) {
    // The order of the pair matters: Saturn leads and Mars sits in slot 2. Mars leading with
    // Saturn second does not pass.
    return (c.profession_significator() == kSaturn && second_significator(c) == static_cast<double>(kMars)) ||
           (c.profession_significator() == kSun && A(c, kSun) > 90);
}

// Gives the table the number that its .value groups are matched with. There is no group for 6 or
// 7, so those signs have no rows in the Sun's table.
double sun_sign(C c) { return c.s.natal.sidereal_sign_sun; }

using namespace vedic_channels;

// Shared by S58 and S59 so that the two texts, bound for different channels, stand or fall
// together. S60 names S58 as its parent and so builds on this test as well.
bool s58(C c) { return c.anareta() != kUranus; }
// The single condition for S63 and S64. Both bodies must be above 65, so 80 for one does not make
// up for 65 in the other.
bool s63(C c) { return A(c, kUranus) > 65 && A(c, kNeptune) > 65; }

// clang-format off
const ReadingTable kSunInSign{"vedic_planet_in_sign_reading", sun_sign, {
    {.value = 1, .rows = {
        {.id = "S1", .when = [](C c) {
             // The yang and yin totals are compared with each other, so a tie fails; the three A
             // bounds are then checked one by one.
             return c.harmonic_yang() > c.harmonic_yin() && A(c, kMoon) > 90 && A(c, kMars) > 80 && A(c, kMercury) > 90; },
         .to = doc1, .text = "Говорят выразительно, энергично."},
        {.id = "S2", .when = [](C c) { return Aff(c, kMars) > 9 && K(c, kMars) < -5 && M(c, kMars) > 9; },
         .to = doc8, .text = "Вы склонны переоценивать свои силы, и порой это приводит к неприятностям."},
    }},
    {.value = 2, .rows = {
        {.id = "S3", .when = [](C c) {
             // Both bodies need a negative K as well as the state "POR"; a K of exactly 0 fails.
             return S(c, kMercury) == "POR" && K(c, kMercury) < 0 && K(c, kMars) < 0 && S(c, kMars) == "POR"; },
         .to = doc1, .text = "В раздражении с Вами трудно иметь дело."},
        {.id = "S4", .when = [](C c) { return A(c, kSaturn) > 80 && c.earth() > c.fire(); },
         .to = doc10, .text = "Вы упорны в работе, хотя несколько медлительны."},
        {.id = "S5", .when = [](C c) {
             // Mercury is tested three ways here. Its K counts by size, so -4 is as good as 4, but
             // Saturn's K must be above 4 and Neptune's above 2 as signed values.
             return Sup(c, kMercury) > 6 && A(c, kMercury) > 80 && A(c, kJupiter) > 60 && K(c, kSaturn) > 4 &&
                    S(c, kMars) == "DOB" && A(c, kMoon) > A(c, kMars) && K(c, kNeptune) > 2 && abs(K(c, kMercury)) > 3; },
         .to = doc9, .text = "Вы склонны к философии и умеете примирять людей."},
        {.id = "S6", .when = [](C c) {
             // Close to S5 but not a looser copy of it: Mercury's Sup and A and Neptune's K are
             // dropped, while Saturn's K must now exceed 5 instead of 4. With K at 4.5, S5 can
             // pass and S6 cannot.
             return A(c, kJupiter) > 60 && K(c, kSaturn) > 5 && S(c, kMars) == "DOB" && A(c, kMoon) > A(c, kMars) &&
                    abs(K(c, kMercury)) > 3; },
         .to = doc3, .text = "Вы осторожны и старомодны, у Вас хорошее чувство юмора и аналитический ум."},
        {.id = "S7", .when = [](C c) {
             // Held in a local because it is compared with four bodies below.
             const int sig = c.profession_significator();
             // The ruler is a point number that depends on the chart, and it is passed on to both
             // aspect helpers, which check that it is a point before using it as an index.
             const double ruler7 = n(c).natal_cusp_classic_ruler[7];
             // The four allowed significators are grouped in brackets because && binds tighter
             // than ||; without them the later clauses would apply to Pluto alone. Even aspects
             // must outnumber odd ones, so 3 against 3 fails, as does a ruler that is no point.
             return (sig == kSun || sig == kMars || sig == kSaturn || sig == kPluto) &&
                    even_aspects(c, ruler7) > odd_aspects(c, ruler7) && c.alcocoden() != kVenus && V(c, kVenus) == "BL" &&
                    S(c, kSaturn) == "DOB" && S(c, kJupiter) == "DOB" && V(c, kJupiter) == "BL"; },
         .to = prof, .text = "Вы можете преуспеть на административной службе и умеете приобретать собственность и управлять ею."},
    }},
    {.value = 3, .rows = {
        {.id = "S8", .when = [](C c) {
             // Jupiter's K is measured against Saturn's, so it may even be negative: -1 against -3
             // passes that clause.
             return c.anareta() != kMercury && A(c, kJupiter) > 55 && A(c, kSun) > 99 && K(c, kJupiter) > K(c, kSaturn) &&
                    Sup(c, kJupiter) > 6; },
         .to = doc1, .text = "Вы жизнерадостны, изобретательны, благоразумны и умеете любить."},
        {.id = "S9", .when = [](C c) {
             // Two clauses put K just above zero and two put B above 9, so here the sign of K
             // matters and not its size.
             return B(c, kMercury) > 9 && K(c, kSun) > 0 && K(c, kMercury) > 0 && B(c, kJupiter) > 9 && V(c, kMars) == "BL"; },
         .to = doc3, .text = "Вы общительны, дружелюбны и вежливы."},
        {.id = "S10", .when = [](C c) { return c.anareta() != kMercury && A(c, kMercury) > 99 && abs(K(c, kMercury)) > 2.5; },
         .to = doc10, .text = "Вы преуспеваете там, где работа связана с людьми."},
        {.id = "S11", .inside = "S10", .when = [](C c) {
             // A stricter test on Mercury than the parent's: S10 accepts a K size above 2.5 and
             // this row wants above 3, so -2.8 satisfies S10 but not S11. Pluto's K has an upper
             // bound alone, so negative values pass.
             return K(c, kPluto) < 2 && abs(K(c, kMercury)) > 3 && Sup(c, kVenus) > 6; },
         .to = doc3, .text = "Вы любите читать и писать, много знаете, но легко поддаетесь влиянию."},
        {.id = "S12", .inside = "S10", .when = [](C c) {
             // Adds Jupiter and Saturn to the bodies that may not be the anareta; the parent S10
             // has already ruled out Mercury.
             return c.anareta() != kJupiter && c.anareta() != kSaturn && A(c, kMercury) > 99 && A(c, kJupiter) > 55; },
         .to = doc2, .text = "Вы умеете зарабатывать деньги и хорошо ими распоряжаться."},
        {.id = "S13", .inside = "S10", .when = [](C c) {
             // Mars's K is compared with Saturn's, not with a fixed number, so a change to either
             // body's K can turn this row on or off.
             return A(c, kMars) > 70 && K(c, kMars) > K(c, kSaturn) && Sup(c, kVenus) > 9 && A(c, kVenus) > 99; },
         .to = doc8, .text = "Вы искушены в интимной жизни."},
        {.id = "S14", .inside = "S10", .when = [](C c) {
             // D must be above 3 for both Mercury and Saturn, as signed values, so a strongly
             // negative D fails.
             return D(c, kMercury) > 3 && D(c, kSaturn) > 3 && A(c, kSaturn) > 55 && c.anareta() != kMercury; },
         .to = doc10, .text = "Вы любите работу с цифрами и фактами."},
        {.id = "S15", .inside = "S10", .when = [](C c) {
             // Differs from S12 by asking for Jupiter's Sup above 6.5 in place of the anareta
             // checks, so both rows can hold for one chart.
             return A(c, kMercury) > 99 && A(c, kJupiter) > 55 && Sup(c, kJupiter) > 6.5; },
         .to = doc3, .text = "Вы ловки, хорошо образованы и скептичны. У Вас есть талант критика."},
        {.id = "S16", .inside = "S10", .when = [](C c) { return abs(K(c, kUranus)) > 3 && Sup(c, kUranus) > 7; },
         .to = doc9, .text = "Вы интересуетесь астрологией и другими науками."},
        {.id = "S17", .inside = "S10", .when = [](C c) {
             // The K of Uranus counts by size through std::abs, whose floating-point overload
             // keeps the fraction: -3.4 becomes 3.4 and passes, where an integer abs would cut it
             // to 3 and fail.
             return A(c, kJupiter) > 55 && abs(K(c, kUranus)) > 3 && c.anareta() != kSaturn && A(c, kSun) > 90; },
         .to = doc3, .text = "Вы многосторонне одарены, сообразительны, благоразумны и обладаете хорошей памятью."},
    }},
    {.value = 4, .rows = {
        {.id = "wealth", .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "S18", .when = [](C c) {
             // The Moon must be strong in A and yet burdened: A above 85 goes together with M
             // above 20 and K below -4. A high A alone does not bring the row.
             return A(c, kMoon) > 85 && M(c, kMoon) > 20 && K(c, kMoon) < -4 && Aff(c, kPluto) > 5 && K(c, kPluto) < -2 &&
                    M(c, kSun) > 4; },
         .to = doc1, .text = "Вы застенчивы и зависите от людей и обстоятельств."},
        {.id = "S19", .when = [](C c) {
             // The earth and fire totals are compared with each other, so equal totals fail even
             // when all the A bounds are met.
             return K(c, kVenus) > 0 && A(c, kVenus) > 95 && A(c, kSaturn) > 60 && A(c, kMoon) > 70 && c.earth() > c.fire(); },
         .to = doc4, .text = "Вы привязаны к дому и своему имуществу, любите природу или роскошь."},
        {.id = "S20", .when = [](C c) {
             // Either Saturn is the anareta with A below 50, or the longer group holds. In that
             // group the A of Pluto and Mars and Pluto's Sup have upper bounds, so weak values
             // pass: Pluto 40 and Mars 40 with the Moon at 50 meet the three A tests.
             return (A(c, kSaturn) < 50 && c.anareta() == kSaturn) ||
                    (A(c, kMoon) > A(c, kMars) && c.yin_count() > c.yang_count() && A(c, kPluto) < 46 && A(c, kMars) < 45 &&
                     Sup(c, kPluto) < 4); },
         .to = doc10, .text = "Вам не хватает силы воли и инициативы."},
        {.id = "S21", .when = [](C c) {
             // Neptune carries three of the four clauses; its K may have either sign, but its size
             // must be above 3.
             return abs(K(c, kNeptune)) > 3 && Sup(c, kNeptune) > 7 && A(c, kNeptune) > 65 && A(c, kUranus) > 55; },
         .to = doc9, .text = "Вас ждет успех в духовных делах, Вы способны к большому служению."},
        {.id = "S22", .when = [](C c) { return K(c, kNeptune) < 0 && Aff(c, kNeptune) > 9; },
         .to = doc12, .text = "Вам нужно учиться отрешенности и более трезвому взгляду на мир."},
        {.id = "S23", .when = [](C c) { return c.birth_lord() == kMoon && Aff(c, kMoon) > 9 && K(c, kMoon) > K(c, kMercury); },
         .to = doc1, .text = "Решения Вы принимаете большей частью по велению чувств."},
        {.id = "S24", .when = [](C c) { return abs(K(c, kUranus)) > 3; },
         .to = doc11, .text = "Вы восприимчивы к новым идеям и проницательны."},
        {.id = "S25", .when = [](C c) { return A(c, kMoon) > 75 && K(c, kJupiter) < 4 && S(c, kMercury) == "POR"; },
         .to = doc10, .text = "В карьере бывают взлеты и падения."},
        {.id = "S26", .when = [](C c) { return Aff(c, kMars) > 5.5 && Aff(c, kSaturn) > 9 && K(c, kMars) < -4; },
         .to = doc3, .text = "Порой Вы грубы в речи, но Ваш ясный ум знает, кого побудить к действию."},
    }},
    {.value = 5, .rows = {
        {.id = "S27", .when = [](C c) {
             // Kept in a local because four bodies are allowed as alcocoden, and the brackets
             // round those alternatives keep the later clauses binding on each of them.
             const int alc = c.alcocoden();
             // K is taken by size for Pluto and Jupiter, with fractional bounds: Pluto's -1.5
             // passes 1.4 and Jupiter's 4.5 fails its own bound. Odd aspects of Mars must
             // outnumber the even ones, the reverse of the comparison S7 makes for its ruler.
             return significator_sa_ma_or_bright_sun(c) &&
                    (alc == kSun || alc == kMercury || alc == kMars || alc == kJupiter) && c.anareta() != kSun &&
                    c.anareta() != kSaturn && odd_aspects(c, kMars) > even_aspects(c, kMars) && abs(K(c, kPluto)) > 1.4 &&
                    Sup(c, kPluto) > 4 && abs(K(c, kJupiter)) > 4.5 && B(c, kJupiter) > 9 && A(c, kVenus) > 95; },
         .to = prof, .text = "Вы деятельны, сведущи во многих делах и стремитесь к успеху и видному положению."},
        {.id = "S28", .inside = "S27", .when = [](C c) {
             // Built on S27, so this row adds conditions on Saturn, Mercury and Pluto and does not
             // repeat the parent's.
             return B(c, kSaturn) > 8 && B(c, kMercury) > 9 && K(c, kSaturn) > 2 && S(c, kPluto) == "DOB"; },
         .to = doc10, .text = "У Вас организаторский талант. Вы умеете вдохновлять других и хорошо руководите."},
        {.id = "S29", .when = [](C c) { return significator_sa_ma_or_bright_sun(c) && A(c, kSun) > 85; },
         .to = doc1, .text = "Порой Вы слишком высокого мнения о себе."},
        {.id = "S30", .when = [](C c) { return A(c, kSaturn) > 75 && B(c, kSaturn) > 14; },
         .to = doc4, .text = "Вы любите горы, леса и время наедине с собой."},
        {.id = "S31", .when = [](C c) {
             // The anareta check stands outside the inner brackets and so governs both routes.
             // Venus with B 13 and Sup 8 passes by the first; with B 10 it needs K above 3, A
             // above 90 and Mercury's B above 8.
             return c.anareta() != kVenus && ((B(c, kVenus) > 12 && Sup(c, kVenus) > 7) ||
                                              (K(c, kVenus) > 3 && B(c, kMercury) > 8 && A(c, kVenus) > 90)); },
         .to = doc1, .text = "Вы привлекательны и обаятельны, у Вас хорошие манеры, жизненная сила и мечтательный ум."},
        {.id = "S32", .when = [](C c) {
             // The last clause is an upper limit: the Sun's M must stay below 5, so raising that
             // number loosens the row while raising the others tightens it.
             return K(c, kPluto) > 2 && B(c, kJupiter) > 17 && S(c, kJupiter) == "DOB" && M(c, kSun) < 5; },
         .to = doc10, .text = "Помощь Вам приходит от отца, от власти и от Бога."},
        {.id = "S33", .when = [](C c) { return A(c, kJupiter) > 55 && K(c, kSun) > 0 && K(c, kJupiter) > 0; },
         .to = doc1, .text = "К Вам относятся с уважением, и Вы отвечаете великодушием."},
    }},
    {.value = 8, .rows = {
        {.id = "S34", .when = [](C c) {
             // Saturn's A is judged against the Moon's, without a floor of its own. Saturn 60 with
             // the Moon at 55 passes that clause, and 60 against 60 fails.
             return A(c, kPluto) > 65 && A(c, kMars) > 75 && S(c, kSaturn) == "DOB" && A(c, kSaturn) > A(c, kMoon) &&
                    K(c, kMars) > 0 && B(c, kMars) > 9; },
         .to = doc1, .text = "У Вас сильный характер. Вы умеете действовать тайно и идти против событий и мнений."},
        {.id = "S35", .when = [](C c) { return V(c, kMoon) == "BL" && A(c, kVenus) > 95 && S(c, kVenus) == "DOB"; },
         .to = doc1, .text = "Вы привлекательны, утонченны, обольстительны и волнуете окружающих."},
        {.id = "S36", .when = [](C c) { return K(c, kPluto) < -4 && Aff(c, kMars) > 6 && Aff(c, kPluto) > 3; },
         .to = doc1, .text = "Вы можете быть жестоки, работать бездумно или браться за дело, которое считаете пустой тратой времени."},
        {.id = "S37", .when = [](C c) {
             // This group has no matching row for the other sex, unlike the paired rows Sa19 and
             // Sa20 in Saturn's table.
             return c.sex() == kMale && c.anareta() != kMars && B(c, kMars) > 11 && A(c, kMars) > 85; },
         .to = doc8, .text = "Вы легко учитесь обращаться с оружием или сражаться."},
        {.id = "S38", .when = [](C c) {
             // Chiron's A needs just over 30, well below the bars for Saturn and Uranus, while its
             // K must be above 2.5.
             return K(c, kMars) > 0 && A(c, kSaturn) > 70 && K(c, kChiron) > 2.5 && A(c, kChiron) > 30 && A(c, kUranus) > 60; },
         .to = doc8, .text = "У Вас большая сила воли, Вы очень трудолюбивы. Вы решительны, любознательны и интересуетесь тайнами психики."},
        {.id = "S39", .when = [](C c) { return K(c, kMars) > 0 && A(c, kMoon) > 55 && A(c, kSaturn) > 75 && K(c, kSaturn) > 2; },
         .to = doc1, .text = "Вы настойчивы, но порой застенчивы и замкнуты."},
        {.id = "S40", .when = [](C c) { return A(c, kUranus) > 60 && K(c, kChiron) > 3 && A(c, kMercury) > 90; },
         .to = doc11, .text = "Вы склонны к революционным преобразованиям общества и будоражите окружающих."},
        {.id = "S41", .when = [](C c) {
             // Four bodies each have to clear their own bar; Pluto is the one tested by K, and its
             // sign counts, so -5 fails.
             return K(c, kPluto) > 4 && A(c, kNeptune) > 50 && A(c, kSaturn) > 65 && A(c, kMercury) > 99; },
         .to = doc12, .text = "Вам подходят критика, музыка и исследования, а возможно, разведка или другая тайная работа."},
    }},
    {.value = 9, .rows = {
        {.id = "S42", .when = [](C c) {
             // The second route lets Saturn's K drop from above 2 to above 0 but asks for more
             // elsewhere: Jupiter's B above 14, the Sun's A above 80, and "BL" for Saturn instead
             // of Jupiter.
             return (K(c, kSaturn) > 2 && B(c, kJupiter) > 12 && V(c, kJupiter) == "BL") ||
                    (K(c, kSaturn) > 0 && B(c, kJupiter) > 14 && A(c, kSun) > 80 && V(c, kSaturn) == "BL"); },
         .to = doc1, .text = "Вы искренни, правдивы, надежны и чисты помыслами."},
        {.id = "S43", .when = [](C c) {
             // The first route compares yang with yin and Mars with Saturn, so it has no fixed
             // bar. The second uses numbers alone: Mars 75, Jupiter's B 13 and the Sun 72 pass
             // even when yin leads.
             return (c.harmonic_yang() > c.harmonic_yin() && A(c, kMars) > A(c, kSaturn)) ||
                    (A(c, kMars) > 70 && B(c, kJupiter) > 12 && A(c, kSun) > 70); },
         .to = doc1, .text = "Прямая, открытая манера держаться."},
        {.id = "S44", .when = [](C c) {
             // Here Mars must be the anareta, where S37 requires that it is not. Mercury needs
             // both a high Aff and a negative K; one without the other fails.
             return c.anareta() == kMars && Aff(c, kMercury) > 8 && K(c, kMercury) < 0 && c.alcocoden() != kVenus &&
                    Aff(c, kMars) > 5; },
         .to = doc1, .text = "Вы вспыльчивы."},
        {.id = "S45", .when = [](C c) {
             // Venus has to clear three separate scores, and the bar for B is fractional: 6.5
             // itself fails.
             return c.anareta() != kVenus && A(c, kNeptune) > 50 && Sup(c, kVenus) > 12 && A(c, kVenus) > 99 && B(c, kVenus) > 6.5; },
         .to = doc5, .text = "Музыкальный дар."},
        {.id = "S46", .when = [](C c) {
             // Venus's A must pass 120, the highest bar set for it in this table, so lowering it
             // would widen the row more than a change to the yang and yin comparison.
             return A(c, kVenus) > 120 && A(c, kUranus) > 65 && Sup(c, kJupiter) > 6 && c.harmonic_yang() > c.harmonic_yin(); },
         .to = doc10, .text = "Вы уверены в себе, изобретательны, нешаблонны и творчески одарены. Вы не любите работать под чьим-то началом."},
        {.id = "S47", .when = [](C c) { return c.anareta() != kJupiter && Sup(c, kJupiter) < 6 && A(c, kJupiter) > 85; },
         .to = doc10, .text = "Вы любите путешествовать. Работу и место жительства Вы меняете, когда это помогает карьере."},
    }},
    {.value = 10, .rows = {
        {.id = "S48", .when = [](C c) { return A(c, kSaturn) > 85 && K(c, kSaturn) > 2 && abs(D(c, kMars)) < 1; },
         .to = doc10, .text = "Вы работаете медленно, порой ленитесь, но обладаете организаторскими способностями."},
        {.id = "S49", .inside = "S48", .when = [](C c) { return abs(D(c, kMars)) < 2 && c.earth() > 4.5 && K(c, kSaturn) > 4; },
         .to = doc10, .text = "По жизненной лестнице Вы поднимаетесь медленно."},
        {.id = "S50", .inside = "S48", .when = [](C c) {
             // The trade counter must already have been raised when this row is tested; a count
             // added afterwards has no effect on it. The same goes for other rows that read
             // counters or life scores.
             return c.counters().category_counters[category_counter_trade] > 0 && A(c, kSaturn) > 90 && A(c, kMercury) > 90 &&
                    V(c, kSaturn) == "BL"; },
         .to = doc2, .text = "Вы хорошо работаете в торговле и всюду, где важно считать и накапливать."},
        {.id = "S51", .inside = "S48", .when = [](C c) { return Aff(c, kSaturn) > 6 && K(c, kMercury) < 0 && A(c, kMars) < 50; },
         .to = doc1, .text = "Вы откладываете дела со дня на день."},
        {.id = "S52", .when = [](C c) { return K(c, kSaturn) > 2 && A(c, kSaturn) > 86; },
         .to = doc10, .text = "Вы способны трудиться много и упорно."},
        {.id = "S53", .when = [](C c) {
             // Saturn has a floor of 85 and Jupiter a ceiling of 45, so the row needs the two far
             // apart: 90 against 40 passes, 90 against 50 does not.
             return c.alcocoden() != kJupiter && S(c, kSaturn) == "POR" && A(c, kSaturn) > 85 && A(c, kJupiter) < 45; },
         .to = doc1, .text = "Вы пессимистично смотрите на мир и на людей."},
        {.id = "S54", .when = [](C c) {
             // Mercury and Saturn both need the state "DOB", while S53 asks for Saturn in "POR",
             // so these two rows cannot both hold for one chart.
             return S(c, kMercury) == "DOB" && A(c, kJupiter) > 65 && Sup(c, kJupiter) > 7 && S(c, kSaturn) == "DOB"; },
         .to = doc10, .text = "Вы предприимчивы и можете подняться до высокого положения или войти в высшее общество."},
        {.id = "S55", .when = [](C c) { return A(c, kSun) > 70 && K(c, kSaturn) < 3 && A(c, kProserpinaPoint) > 24; },
         .to = doc1, .text = "Вы очень сосредоточены на себе и не любите, когда Вас контролируют."},
        {.id = "S56", .inside = "S55", .when = [](C c) { return Aff(c, kMars) > 7.5 && M(c, kMercury) > 13 && Aff(c, kChiron) > 11; },
         .to = doc1, .text = "Вы можете быть докучливы и назойливы, порой хитры и подозрительны."},
        {.id = "S57", .inside = "S56", .when = [](C c) { return K(c, kJupiter) < -4 && M(c, kSaturn) > 5.5 && M(c, kJupiter) > 9; },
         .to = doc1, .text = "Вы можете быть нечестны, бессердечны, скупы и упрямы."},
    }},
    {.value = 11, .rows = {
        {.id = "S58", .when = s58,
         .to = doc11, .text = "Обстоятельства учат Вас высшему смыслу жизни, духовному росту или служению другим."},
        {.id = "S59", .when = s58, .to = doc9, .text = "Интерес к мистическому знанию."},
        {.id = "S60", .inside = "S58", .when = [](C c) {
             // Uranus must beat both Saturn and a fixed 70. With Saturn at 80, Uranus at 75 clears
             // the fixed bar but still fails.
             return A(c, kUranus) > A(c, kSaturn) && A(c, kUranus) > 70 && abs(K(c, kUranus)) > 4; },
         .to = doc11, .text = "Вы любите новые идеи, хотите общественных реформ и лучшей жизни для угнетенных."},
        {.id = "S61", .when = [](C c) {
             // The two life scores are compared as they stand when the row is tested, and equal
             // scores fail. Steps in these tables raise scores of both names, so the order in
             // which blocks run can tip a close pair: 50 against 50 fails, 51 against 50 passes.
             return n(c).life_score_poverty > n(c).life_score_wealth && Sup(c, kJupiter) < 4 && A(c, kJupiter) < 50; },
         .to = doc2, .text = "Достаток непостоянен."},
    }},
    {.value = 12, .rows = {
        {.id = "S62", .when = [](C c) {
             // K below 0 is asked of Mars alone; Pluto is judged by its state, and Mars and
             // Mercury each need Aff above 8.
             return K(c, kMars) < 0 && S(c, kPluto) == "POR" && Aff(c, kMars) > 8 && Aff(c, kMercury) > 8; },
         .to = doc1, .text = "У Вас беспокойный характер, Вы легко поддаетесь чужому влиянию."},
        {.id = "S63", .when = s63, .to = doc9, .text = "Вы интересуетесь духовными, религиозными и философскими вопросами."},
        {.id = "S64", .when = s63, .to = doc8, .text = "Вы верите в таинственные силы природы и любите все, что связано с водой."},
        {.id = "S65", .when = [](C c) { return c.yin_count() > c.yang_count(); },
         .to = doc1, .text = "В жизни бывают периоды, бедные событиями."},
        {.id = "S66", .when = [](C c) { return A(c, kVenus) > 99 && K(c, kVenus) > 0; },
         .to = doc5, .text = "Вы пользуетесь любовью противоположного пола."},
        {.id = "S67", .when = [](C c) { return Aff(c, kMercury) > 9 && A(c, kJupiter) > A(c, kSaturn); },
         .to = doc6, .text = "Склонность к полноте и нервному возбуждению."},
    }},
}};
// clang-format on

}  // namespace

// The Saturn and Venus tables carry the same reading name as this one, so a rename here has to be
// matched there if the blocks are to stay under one name. Call it once the counters and life
// scores that the rows test are in place.
void vedic_sun_in_sign_reading(Session& s) { read(kSunInSign, s); }
