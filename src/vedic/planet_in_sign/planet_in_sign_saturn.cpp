// The Vedic reading of the bodies in their sidereal signs: Saturn's block.
#include <cmath>

#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/planet_in_sign/planet_in_sign.h"
#include "vedic/planet_in_sign/planet_in_sign_terms.h"
#include "vedic/reading_channels.h"

namespace {

using C = const Reading&;
using namespace planet_in_sign_terms;
using Step = Reading&;
using std::abs;


// These point numbers are doubles because the terms A, K, S and the rest take the point as a
// double. Both serve row Sa13, which wants Lilith's K above 5 and Selena's below 4.
constexpr double kSelena = 14, kLilith = 15;

double saturn_sign(C c) { return c.s.natal.sidereal_sign_saturn; }

using namespace vedic_channels;

// Shared by Sa6 and Sa8, which send different texts to different channels under one condition, so
// an edit here moves both. Sa7, Sa9, Sa10 and the wealth step also hang on it, since they name Sa6
// as their parent.
bool sa6(C c) {
    // The last test weighs two bodies against each other: Pluto's Sup must beat Saturn's Aff, so
    // Sup 6 against Aff 5 passes and a tie fails. The other bounds are fixed numbers.
    return c.anareta() != kJupiter && c.anareta() != kPluto && c.anareta() != kMoon && A(c, kJupiter) > 55 &&
           K(c, kJupiter) > 8 && A(c, kPluto) > 65 && Sup(c, kPluto) > Aff(c, kSaturn);
}

// clang-format off
const ReadingTable kSaturnInSign{"vedic_planet_in_sign_reading", saturn_sign, {
    {.value = 3, .rows = {
        {.id = "Sa1", .when = [](C c) {
             // Two separate routes. With Mercury's A at 80 the first route is closed, but the
             // second can still pass if Mercury's K is above 3 and both Mercury and Saturn are
             // "BL".
             return (A(c, kMercury) > 99 && K(c, kSaturn) > 0 && B(c, kMercury) > 1.5) ||
                    (K(c, kMercury) > 3 && A(c, kMercury) > 70 && V(c, kMercury) == "BL" && V(c, kSaturn) == "BL"); },
         .to = doc3, .text = "Вы способны к учебе и добьетесь интеллектуального успеха."},
        {.id = "Sa2", .when = [](C c) { return K(c, kSaturn) > 0 && M(c, kSaturn) > 13 && Aff(c, kPluto) > 9; },
         .to = doc1, .text = "В Вашей натуре могут уживаться две стороны. Одна терпелива и смиренна, другая опрометчива, с преступными наклонностями."},
    }},
    {.value = 4, .rows = {
        {.id = "Sa3", .when = [](C c) { return A(c, kMercury) > A(c, kSaturn) && A(c, kJupiter) > A(c, kSaturn); },
         .to = doc4, .text = "Частые смены места жительства."},
    }},
    {.value = 5, .rows = {
        {.id = "Sa4", .when = [](C c) {
             // Saturn gives one condition here, K above 7; the Vedic state and the B score are
             // both read from Jupiter.
             return V(c, kJupiter) == "BL" && K(c, kSaturn) > 7 && A(c, kJupiter) > 60 && A(c, kNeptune) > 50 && B(c, kJupiter) > 20; },
         .to = doc9, .text = "Вам присущи смирение, сила воли и другие духовные качества. Вы можете служить своей стране или религиозной общине."},
    }},
    {.value = 6, .rows = {
        {.id = "Sa5", .when = [](C c) {
             // Both Venus and the Moon must be "BL", and the comparison is by string content,
             // since V returns a std::string reference.
             return V(c, kVenus) == "BL" && V(c, kMoon) == "BL" && B(c, kVenus) > 9 && A(c, kVenus) > 99; },
         .to = doc1, .text = "Вы внешне красивы, у Вас тонкие волосы и выступающие вены."},
    }},
    {.value = 7, .rows = {
        {.id = "Sa6", .when = sa6, .to = doc9, .text = "Успех через интерес к чужим краям и обычаям."},
        {.id = "Sa7", .inside = "Sa6", .when = [](C c) { return K(c, kJupiter) > 7 && A(c, kPluto) > 75; },
         .to = doc10, .text = "Вы способны вести за собой массы."},
        {.id = "wealth", .inside = "Sa6", .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "Sa8", .when = sa6, .to = doc2, .text = "Вы можете зарабатывать какими-то закулисными способами."},
        {.id = "Sa9", .inside = "Sa6", .when = [](C c) { return Sup(c, kJupiter) > 9; },
         .to = doc10, .text = "Вы можете занимать влиятельные должности."},
        {.id = "Sa10", .inside = "Sa6", .when = [](C c) { return A(c, kVenus) > A(c, kSaturn) && V(c, kVenus) != "BL"; },
         .to = doc5, .text = "Вы легко поддаетесь соблазнам противоположного пола."},
    }},
    {.value = 9, .rows = {
        {.id = "Sa11", .when = [](C c) {
             // Every clause must hold, so one low value blocks the row: Jupiter with A 60, B 12
             // and K 6 still fails, because K has to be above 6.
             return Sup(c, kJupiter) > 4.5 && A(c, kSaturn) > 85 && A(c, kJupiter) > 55 && K(c, kPluto) > 3 && B(c, kJupiter) > 11 &&
                    K(c, kJupiter) > 6; },
         .to = doc10, .text = "Вы способны организовать дело в большом масштабе."},
        {.id = "Sa12", .when = [](C c) {
             // The wealth score has to lie strictly between 60 and 80, so both 60 and 80 fail.
             // Table steps add to the score of this name, as under value 7 here and value 4 in the
             // Sun's table, so a step run before this test can carry 60 to 61 and let the row
             // through.
             return n(c).life_score_wealth > 60 && n(c).life_score_wealth < 80 && V(c, kVenus) != "BL" && S(c, kVenus) == "POR" &&
                    A(c, kJupiter) > 60 && K(c, kSaturn) > 0 && c.anareta() != kSaturn; },
         .to = doc2, .text = "Вы можете нажить состояние, но большая его часть придет в последние годы жизни."},
    }},
    {.value = 10, .rows = {
        {.id = "Sa13", .when = [](C c) {
             // K is signed, so the bounds below zero ask for clearly negative values: Saturn's K
             // of -6 passes, while -5 does not.
             return K(c, kLilith) > 5 && K(c, kSelena) < 4 && Aff(c, kVenus) > 9 && Aff(c, kSaturn) > 9 && K(c, kSaturn) < -5 &&
                    K(c, kJupiter) < -2 && Aff(c, kJupiter) > 4.5; },
         .to = doc1, .text = "Вы можете легко поддаться соблазну безнравственных поступков."},
        {.id = "Sa14", .when = [](C c) {
             // Neptune's K counts by size, so -5 and 5 both pass, whereas Venus's K must be
             // positive and above 4.
             return A(c, kVenus) > 90 && n(c).fame_score > 0 && abs(K(c, kNeptune)) > 4 && Sup(c, kNeptune) > 6 && K(c, kVenus) > 4; },
         .to = doc5, .text = "Вы талантливы в искусстве и можете стать широко известны."},
        {.id = "Sa15", .when = [](C c) { return B(c, kSaturn) > 8 && B(c, kJupiter) > 12; },
         .to = doc4, .text = "Обычно Вы живете вдали от места рождения."},
    }},
    {.value = 11, .rows = {
        {.id = "Sa16", .when = [](C c) {
             // The bar for Mercury is far higher than the one for Saturn: A 75 is enough for
             // Saturn, while Mercury needs more than 99.
             return A(c, kSaturn) > 70 && K(c, kSaturn) > 1 && A(c, kMercury) > 99 && K(c, kChiron) > 3 && Sup(c, kVenus) > 9; },
         .to = doc1, .text = "Долгая жизнь, творческие способности, щедрость и дружелюбие."},
        {.id = "Sa17", .when = [](C c) {
             // A stronger Neptune makes up for the other bodies. Uranus 60 with Neptune 70 passes
             // by the second route alone; with Neptune 60 the row also needs Chiron's K above 3
             // and Mercury's A above 90.
             return (A(c, kUranus) > 54 && A(c, kNeptune) > 55 && K(c, kChiron) > 3 && A(c, kMercury) > 90) ||
                    (A(c, kUranus) > 55 && A(c, kNeptune) > 65); },
         .to = doc9, .text = "Вы хорошо разбираетесь в философии и мистике."},
        {.id = "Sa18", .when = [](C c) { return A(c, kUranus) > 65; },
         .to = doc1, .text = "Вы несколько необычны и эксцентричны."},
        {.id = "Sa19", .inside = "Sa18", .when = [](C c) { return c.sex() == kMale && Sup(c, kVenus) > 8 && A(c, kNeptune) > 65; },
         .to = doc1, .text = "Вы подвержены влиянию вина и женщин. Род занятий у Вас может меняться."},
        {.id = "Sa20", .inside = "Sa18", .when = [](C c) { return c.sex() == kFemale && A(c, kNeptune) > 60; },
         .to = doc1, .text = "Вы подвержены влиянию вина и мужчин. Занятия у Вас могут быть самыми разными."},
    }},
    {.value = 12, .rows = {
        {.id = "Sa21", .when = [](C c) { return abs(K(c, kSaturn)) > 4 && A(c, kSaturn) > 80; },
         .to = doc4, .text = "К старости Вы склонны к уединению и отказу от материалистического образа жизни."},
    }},
}};
// clang-format on

}  // namespace

// The table sits in the unnamed namespace, so this function is the way in from other files. The
// table is also a namespace-scope object, so a call made from another file's static initialiser
// could come before it is built.
void vedic_saturn_in_sign_reading(Session& s) { read(kSaturnInSign, s); }
