// The Vedic reading of the bodies in their sidereal signs: Mercury's block.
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
using std::abs;

// Shortens the lookups in Me2 and Me21. The key indexes the array directly, with no range check
// here, so it has to be a valid category.
double counter(C c, CategoryCounter k) { return c.counters().category_counters[k]; }

// Point number passed to K in Me23.
constexpr double kLilith = 15;

// Picks the group by Mercury's stored sign. Groups exist for 1 to 5 and 7 to 10; Mercury in 6, 11
// or 12 matches no row.
double mercury_sign(C c) { return c.s.natal.sidereal_sign_mercury; }

using namespace vedic_channels;

// Mercury in Sagittarius well placed, or lifted by the lord of house 9 or Jupiter with the ruler of cusp IX.
bool learned_mercury(C c) {
    // Any one of the three bracketed pairs is enough. The function does not test the sign itself;
    // it relies on being used only in group 9, by Me17, Me18 and Me19. As an example of the third
    // pair, K of Jupiter at 6.5 and K of the ninth cusp's ruler at 3.5 pass even when Mercury is
    // anareta. The cusp array is indexed by house number, so 9 is the ninth cusp.
    return (c.anareta() != kMercury && S(c, kMercury) == "DOB") || (K(c, kMercury) > 1 && B(c, L(c, 9)) > 11) ||
           (K(c, kJupiter) > 6 && K(c, n(c).natal_cusp_ruler[9]) > 3);
}

// clang-format off
const ReadingTable kMercuryInSign{"vedic_planet_in_sign_reading", mercury_sign, {
    {.value = 1, .rows = {
        {.id = "Me1", .when = [](C c) {
             // Both comparisons are strict: equal A values for Saturn and Jupiter, or equal earth
             // and fire, leave the row silent.
             return K(c, kMercury) < 0 && M(c, kSaturn) > 16 && V(c, kJupiter) != "BL" && A(c, kSaturn) > A(c, kJupiter) &&
                    c.earth() > c.fire(); },
         .to = doc9, .text = "Обычно Вы склонны к атеизму."},
        {.id = "Me2", .when = [](C c) {
             // Agriculture needs only 2 points, but the other scores must stay low: creative,
             // medicine and sport at 8 at most if counted in whole points, and career honour below
             // 5. A single 9 in any of the three blocks the row, however high agriculture is. The
             // counters have to be filled before this reading for the test to mean anything.
             return counter(c, category_counter_agriculture) > 1 && counter(c, category_counter_creative) < 9 &&
                    c.counters().career_honour_score < 5 && counter(c, category_counter_medicine) < 9 &&
                    counter(c, category_counter_sport) < 9; },
         .to = doc10, .text = "Вам может подойти сельскохозяйственное дело."},
    }},
    {.value = 2, .rows = {
        {.id = "Me3", .when = [](C c) {
             // No anareta is excluded here; the five strict bounds alone decide.
             return Sup(c, kJupiter) > 8 && A(c, kMars) > 45 && B(c, kVenus) > 20 && B(c, kJupiter) > 12 && K(c, kSaturn) > 5; },
         .to = doc2, .text = "Вы настойчивы и очень увлечены зарабатыванием денег."},
    }},
    {.value = 3, .rows = {
        {.id = "Me4", .when = [](C c) { return A(c, kMercury) > 90; }, .to = prof, .text = "Mного профессий."},
        {.id = "Me5", .when = [](C c) {
             // The two K tests treat sign differently: Venus may be exactly 0 but not negative,
             // while Mercury counts by size, so -3 passes.
             return B(c, kVenus) > 7 && K(c, kVenus) >= 0 && abs(K(c, kMercury)) > 2.5 && B(c, kMercury) > 5.5 && K(c, kPluto) > 4; },
         .to = doc5, .text = "Способности к искусствам и наукам."},
        {.id = "Me6", .when = [](C c) {
             // Two separate routes. In the first, Venus and Mars are taken by the size of K but
             // Saturn with its sign, so with Saturn at -2 both comparisons hold for any values.
             // The second needs Venus as birth lord and a Saturn below 60, and ignores Mars and
             // Mercury.
             return (A(c, kVenus) > 99 && A(c, kMercury) > A(c, kSaturn) && abs(K(c, kVenus)) > K(c, kSaturn) &&
                     abs(K(c, kMars)) > K(c, kSaturn)) ||
                    (S(c, kVenus) == "DOB" && c.birth_lord() == kVenus && c.anareta() != kSaturn && Sup(c, kVenus) > 7 &&
                     A(c, kSaturn) < 60); },
         .to = doc5, .text = "Вы любите развлечения и удовольствия."},
        {.id = "Me7", .when = [](C c) {
             // Three bodies are ruled out as anareta, Saturn being tested last; the order of these
             // tests does not change the result.
             return c.anareta() != kJupiter && c.anareta() != kMercury && A(c, kSaturn) > 55 && Sup(c, kVenus) > 8 &&
                    A(c, kJupiter) > 55 && c.anareta() != kSaturn; },
         .to = doc10, .text = "Вы деятельны и продуктивны в работе."},
        {.id = "Me8", .when = [](C c) {
             // The bound on Mercury equals that of Me4, so a chart that passes here also meets
             // Me4. Equal marriage and trouble scores fail.
             return n(c).life_score_marriage > n(c).life_score_marriage_troubles && A(c, kMercury) > 90; },
         .to = doc7, .text = "Вы можете вступать в брак несколько раз."},
    }},
    {.value = 4, .rows = {
        {.id = "Me9", .when = [](C c) {
             // Only the Uranus side of the Cos comparison is taken by size: -6 for Uranus beats 4
             // for Saturn, and a negative value for Saturn is beaten by any Uranus. Me10 is set
             // inside this row.
             return Aff(c, kChiron) > 10 && Aff(c, kUranus) > 5.5 && A(c, kSun) > 85 && S(c, kJupiter) == "POR" &&
                    abs(Cos(c, kUranus)) > Cos(c, kSaturn) && A(c, kChiron) > 25; },
         .to = doc7, .text = "С Вами трудно жить и работать."},
        {.id = "Me10", .inside = "Me9", .when = [](C c) {
             // Two choices joined by &&: one of the first two brackets and one of the last two
             // must hold. Day 14 itself counts in the first. Me9 already asks Aff of Uranus above
             // 5.5, so inside it the third bracket turns on Mars alone: 5 passes and 4.5 does not.
             return ((n(c).lunar_day.num() >= 14 && B(c, kMercury) < 13 && A(c, kMercury) > 70 && K(c, kMars) < -3) ||
                     (M(c, kMercury) > 6 && S(c, kVenus) == "POR")) &&
                    ((Aff(c, kMars) > 4.5 && Aff(c, kUranus) > 5.5) || (A(c, kPluto) > 55 && S(c, kUranus) == "POR")); },
         .to = doc4, .text = "Ссоры с друзьями и родственниками, частые перемены места жительства."},
    }},
    {.value = 5, .rows = {
        {.id = "Me11", .when = [](C c) { return A(c, kJupiter) > 70 && Sup(c, kJupiter) > 3.5 && A(c, kJupiter) > A(c, kSaturn); },
         .to = doc9, .text = "Вы любите путешествовать."},
        {.id = "Me12", .when = [](C c) {
             // K of Jupiter is bounded here at 5 and A at 75, higher than the 70 of Me11, but Me11
             // also compares Jupiter with Saturn, so one does not imply the other.
             return c.anareta() != kJupiter && c.anareta() != kSaturn && Sup(c, kSaturn) > 6 && A(c, kJupiter) > 75 &&
                    K(c, kJupiter) > 5; },
         .to = doc10, .text = "Вы умеете руководить торговым делом и творчески одарены."},
    }},
    {.value = 7, .rows = {
        {.id = "Me13", .when = [](C c) {
             // Jupiter must clear three numeric bounds and be "BL"; Saturn is asked only for "BL".
             return A(c, kJupiter) > 65 && K(c, kJupiter) > 7 && B(c, kJupiter) > 17 && V(c, kJupiter) == "BL" &&
                    V(c, kSaturn) == "BL"; },
         .to = doc9, .text = "Вы преданы своим учителям, но чрезмерно поглощены каким-нибудь одним делом."},
    }},
    {.value = 8, .rows = {
        {.id = "Me14", .when = [](C c) {
             // Mercury carries the strictest bound, above 99, against 50 and 55 for Neptune and
             // Uranus.
             return A(c, kNeptune) > 50 && A(c, kUranus) > 55 && A(c, kMercury) > 99 && K(c, kChiron) > 3; },
         .to = doc9, .text = "Склонность к изучению духовного."},
        {.id = "Me15", .when = [](C c) {
             // Here every bound is an upper one, so low and negative values pass: K of Jupiter at
             // 0.5 is accepted, K of Mercury at 0 is not.
             return K(c, kJupiter) < 1 && Sup(c, kJupiter) < 1 && K(c, kMercury) < 0 && A(c, kVenus) < 55; },
         .to = doc1, .text = "Возможно, Вы невысокого роста."},
        {.id = "Me16", .when = [](C c) {
             // Saturn is judged twice, by S and by M, and a high M of 12 does not help when S is
             // not "POR".
             return S(c, kSaturn) == "POR" && Aff(c, kMars) > 9 && Aff(c, kPluto) > 8 && M(c, kSaturn) > 9 && M(c, kMars) > 9; },
         .to = doc1, .text = "Вы можете быть подозрительны, поступать эгоистично или со злым умыслом по отношению к другим."},
    }},
    {.value = 9, .rows = {
        {.id = "Me17", .when = [](C c) { return learned_mercury(c) && K(c, kJupiter) > 5 && Sup(c, kJupiter) > 4.5; },
         .to = doc3, .text = "Вы образованны."},
        {.id = "Me18", .when = [](C c) {
             // Shares learned_mercury with its neighbours but does not bound K of Jupiter, so it
             // can pass where Me17 fails, for example with K of Jupiter at 4 and Mercury "DOB" and
             // not anareta.
             return learned_mercury(c) && A(c, kMercury) > 70 && S(c, kJupiter) == "DOB" && A(c, kUranus) > 65; },
         .to = doc3, .text = "Вы интересуетесь всеми видами знания, и за это Вас уважают влиятельные люди."},
        {.id = "Me19", .when = [](C c) {
             // K of Jupiter above 7 and Sup above 8 exceed the bounds of Me17, so a chart that
             // passes here meets Me17 as well. That K also satisfies half of the third pair in
             // learned_mercury, leaving only the cusp ruler to check there.
             return learned_mercury(c) && A(c, kJupiter) > 70 && A(c, kUranus) > 55 && A(c, kNeptune) > 50 &&
                    Sup(c, kJupiter) > 8 && S(c, kJupiter) == "DOB" && Sup(c, kMercury) > 7 && K(c, kJupiter) > 7; },
         .to = doc10, .text = "Успешная карьера в сфере образования."},
        {.id = "Me20", .when = [](C c) {
             // Does not use learned_mercury, so it can pass when Me17 to Me19 are all silent. B of
             // Jupiter is weighed against M of Saturn instead of a fixed number.
             return B(c, kJupiter) > M(c, kSaturn) && A(c, kJupiter) > 75 && K(c, kJupiter) > 5 && A(c, kUranus) > 65; },
         .to = doc11, .text = "Вы дружите с религиозными людьми, путешествуете на Восток, цените свободу и прогрессивную мысль."},
        {.id = "Me21", .when = [](C c) {
             // The yang and yin comparison belongs to the second route only, and a tie passes it.
             // An intellectual count of 1 is enough to open the first route, which then keeps M of
             // Mercury below 16.
             return (counter(c, category_counter_intellectual) > 0 && B(c, kMercury) > 6 && M(c, kMercury) < 16 &&
                     Sup(c, kMars) > 7 && Sup(c, kMercury) > 5) ||
                    (K(c, kMercury) > 2 && B(c, kMercury) > 14 && A(c, kMars) > 75 && c.yang_count() >= c.yin_count()); },
         .to = doc3, .text = "Вы действуете быстро и хорошо управляетесь с техникой."},
    }},
    {.value = 10, .rows = {
        {.id = "Me22", .when = [](C c) {
             // A value of 70.5 for Jupiter still passes. Any V other than "BL" is accepted for
             // Mercury.
             return A(c, kJupiter) < 71 && K(c, kMercury) < 0 && M(c, kMercury) > 14 && V(c, kMercury) != "BL"; },
         .to = doc1, .text = "Вы невысокого роста и поглощены своими делами. Характер у Вас беспокойный и непостоянный."},
        {.id = "Me23", .when = [](C c) {
             // The text must match exactly, with its trailing dash. The Mercury bounds here are
             // stricter than those of Me22, so when this row passes, Me22 is decided by A of
             // Jupiter alone.
             return V(c, kMercury) == "PAG-" && K(c, kMercury) < -4 && K(c, kLilith) > 9 && M(c, kMercury) > 19; },
         .to = doc2, .text = "Добывая деньги, Вы можете хитрить и действовать тайком, влезать в долги и водить дурную компанию."},
        {.id = "Me24", .when = [](C c) {
             // Mercury matters only as a possible anareta; its own strength is not tested.
             return c.anareta() != kMercury && c.anareta() != kJupiter && A(c, kNeptune) > 65 && Sup(c, kNeptune) > 6 &&
                    A(c, kJupiter) > 65 && A(c, kUranus) > 50; },
         .to = doc9, .text = "Вы можете обратиться к духовной жизни, слушая просветленных людей или читая их труды."},
    }},
}};
// clang-format on

}  // namespace

// This table only selects texts and has no .then step, so running it raises no count or score by
// its own rows.
void vedic_mercury_in_sign_reading(Session& s) { read(kMercuryInSign, s); }
