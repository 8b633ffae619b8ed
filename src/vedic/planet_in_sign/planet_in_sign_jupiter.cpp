// The Vedic reading of the bodies in their sidereal signs: Jupiter's block.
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


// The selector of the table below: the sign number it returns picks the group whose .value equals
// it, and the rows of that group are the ones tested. Groups stand for 1, 3, 4, 8, 10 and 11, so
// Jupiter in sign 2 or 5 has no row here. The natal run must have stored the sign beforehand.
double jupiter_sign(C c) { return c.s.natal.sidereal_sign_jupiter; }

using namespace vedic_channels;

// clang-format off
const ReadingTable kJupiterInSign{"vedic_planet_in_sign_reading", jupiter_sign, {
    {.value = 1, .rows = {
        {.id = "Ju1", .when = [](C c) {
             // Both branches need a high mutable count, at different heights. A count of 6 passes
             // only with K of Mercury below -2. A count of 8 can also pass with K positive, if A
             // of Mercury is above 85 and both air and fixed stay below 4.
             return (c.cross_mutable() > 5 && K(c, kMercury) < -2) ||
                    (A(c, kMercury) > 85 && c.cross_mutable() > 7 && c.air() < 4 && c.cross_fixed() < 4); },
         .to = prof, .text = "Вы часто меняете род деятельности."},
        {.id = "Ju2", .when = [](C c) {
             return c.anareta() != kSaturn && c.anareta() != kJupiter && A(c, kJupiter) > 80 && B(c, kJupiter) > 17 &&
                    V(c, kMars) == "BL"; },
         .to = doc10, .text = "Есть возможность стать хорошим учителем."},
    }},
    {.value = 3, .rows = {
        {.id = "Ju3", .when = [](C c) {
             return S(c, kJupiter) == "POR" && A(c, kMercury) > 70 && A(c, kUranus) > 45 && abs(K(c, kUranus)) > 5; },
         .to = doc3, .text = "Вы много читаете, знаете языки, хорошо учитесь."},
        {.id = "Ju4", .when = [](C c) {
             // Ju5 and Ju6 are set inside this row, so moving a bound here also moves the cases in
             // which their texts can follow.
             return c.anareta() != kMercury && A(c, kJupiter) > 55 && A(c, kUranus) > 45 && A(c, kSun) > 50 && Sup(c, kMercury) > 5; },
         .to = doc3, .text = "Вы много читаете, хорошо учитесь."},
        {.id = "Ju5", .inside = "Ju4", .when = [](C c) { return A(c, kNeptune) > 65; },
         .to = doc3, .text = "Дар поэта или оратора."},
        {.id = "Ju6", .inside = "Ju4", .when = [](C c) { return V(c, kVenus) == "BL" && A(c, kVenus) > 95; },
         .to = doc1, .text = "Xорошо одеваются."},
        {.id = "Ju7", .when = [](C c) {
             return A(c, kJupiter) > 55 && Sup(c, kJupiter) > 4 && A(c, kMercury) > 70 && B(c, kJupiter) > 11 &&
                    V(c, kJupiter) == "BL" && A(c, kSaturn) > 85; },
         .to = doc1, .text = "Вы можете быть высокого роста."},
        {.id = "Ju8", .when = [](C c) {
             // K of Uranus counts by size alone: -4.5 passes as 4.5 does, and exactly 4 fails
             // either way.
             return A(c, kUranus) > 45 && Sup(c, kMercury) > 6 && A(c, kMercury) > 70 && S(c, kMercury) == "DOB" &&
                    A(c, kJupiter) > 55 && abs(K(c, kUranus)) > 4; },
         .to = doc3, .text = "Знание языков."},
    }},
    {.value = 4, .rows = {
        {.id = "Ju9", .when = [](C c) {
             return c.anareta() != kSaturn && c.anareta() != kJupiter && Sup(c, kJupiter) > 6 && A(c, kJupiter) > 55 &&
                    S(c, kVenus) == "DOB" && A(c, kSun) > 80 && Sup(c, kSun) > 5; },
         .to = doc4, .text = "Вы удачливы, умеете воспитывать детей и учить других."},
    }},
    {.value = 8, .rows = {
        {.id = "Ju10", .when = [](C c) { return M(c, kSaturn) > 9 && M(c, kMercury) > 15 && M(c, kJupiter) > 9; },
         .to = doc2, .text = "Порой Вы мстительны и можете зарабатывать деньги безнравственными путями."},
    }},
    {.value = 10, .rows = {
        {.id = "Ju11", .when = [](C c) {
             // Ju12 hangs on this row. K of Jupiter has to be strictly negative, so 0 fails.
             return Aff(c, kPluto) > 9 && M(c, kJupiter) > 18 && M(c, kSaturn) > 15 && K(c, kJupiter) < 0 && A(c, kJupiter) < 60; },
         .to = doc2, .text = "Остерегайтесь лицемерия, незаконных финансовых дел, безнравственных связей и небрежения долгом."},
        {.id = "Ju12", .inside = "Ju11", .when = [](C c) { return K(c, R(c, 10)) < 0 && Aff(c, R(c, 2)) > 8; },
         .to = doc2, .text = "Планы могут остаться неосуществленными, или Вас могут втянуть в непродуктивное дело."},
        {.id = "Ju13", .when = [](C c) {
             // The two scores are held to fixed bounds and not compared: children 51 with troubles
             // 69 passes, children 50 fails whatever the troubles are.
             return n(c).life_score_children > 50 && n(c).life_score_children_troubles < 70 && M(c, kJupiter) > 18; },
         .to = doc5, .text = "Следует ожидать некоторого беспокойства о детях."},
    }},
    {.value = 11, .rows = {
        {.id = "Ju14", .when = [](C c) {
             // The bounds on K are negative and strict, so -4 for the Moon fails and -4.5 passes.
             // R(c, 6) is looked up for both K and Aff, so one body must meet both tests.
             return K(c, kMoon) < -4 && K(c, R(c, 6)) < -5 && M(c, kJupiter) > 19 && M(c, kSaturn) > 18 && K(c, kJupiter) < -4 &&
                    Aff(c, R(c, 6)) > 13; },
         .to = doc6, .text = "Вас может сопровождать хроническая болезнь."},
    }},
}};
// clang-format on

}  // namespace

// No gate on the birth time stands here, unlike the Moon's block.
void vedic_jupiter_in_sign_reading(Session& s) { read(kJupiterInSign, s); }
