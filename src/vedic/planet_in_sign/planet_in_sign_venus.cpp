// The Vedic reading of the bodies in their sidereal signs: Venus's block.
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

// Takes the ruler straight from the natal array, whereas R(c, 11) asks c.cusp_ruler. Ve15 uses
// both, so keep them apart when editing that row.
double classic_ruler11(C c) { return n(c).natal_cusp_classic_ruler[11]; }
// Gives the count for a body held as a double, for use in Ve5.
double phenomenal_minus(C c, double p) {
    // A number that is no point yields 0, which fails Ve5's "> 1", and the check keeps such a
    // number from being cast and used as an index.
    return Reading::is_point(p) ? n(c).phenomenal_aspects_minus[static_cast<std::size_t>(p)] : 0;
}

// The selector for the table below, whose groups run from 1 to 10. Signs 11 and 12 have no rows
// for Venus.
double venus_sign(C c) { return c.s.natal.sidereal_sign_venus; }

using namespace vedic_channels;

// clang-format off
const ReadingTable kVenusInSign{"vedic_planet_in_sign_reading", venus_sign, {
    {.value = 1, .rows = {
        {.id = "Ve1", .when = [](C c) { return M(c, kSaturn) > 16 && M(c, kJupiter) > B(c, kVenus) && M(c, kMoon) > 13; },
         .to = doc4, .text = "Некоторые Ваши дурные качества могут навлечь бесчестье на семью."},
    }},
    {.value = 2, .rows = {
        {.id = "Ve2", .when = [](C c) { return V(c, kVenus) == "BL" && B(c, kVenus) > 17 && V(c, kMoon) == "BL"; },
         .to = doc1, .text = "Привлекательная внешность, практичность."},
    }},
    {.value = 3, .rows = {
        {.id = "Ve3", .when = [](C c) {
             // R returns a point number, which is fed back into Sup and K, so the body tested
             // depends on the chart. If the fifth house's ruler is Venus, then K above 3 for the
             // ruler also settles the last clause on Venus's K.
             return A(c, kNeptune) > 50 && Sup(c, R(c, 5)) > 3.5 && K(c, R(c, 5)) > 3 && A(c, kVenus) > 95 &&
                    abs(K(c, kVenus)) > 3; },
         .to = doc5, .text = "Дар к искусствам или эстетические наклонности."},
        {.id = "Ve4", .when = [](C c) {
             // Mercury's Sup has no fixed floor here; it has to exceed Saturn's Aff, so the same
             // Mercury can pass in one chart and fail in another.
             return Sup(c, kMercury) > Aff(c, kSaturn) && V(c, kVenus) == "BL" && A(c, kVenus) > 99 && K(c, kMercury) > 2 &&
                    S(c, kMercury) == "DOB"; },
         .to = doc5, .text = "Хорошие дружеские отношения и склонность к флирту."},
    }},
    {.value = 4, .rows = {
        {.id = "Ve5", .when = [](C c) {
             // More than one minus aspect is needed, so a count of 1 fails. The Moon must not be
             // "BL", the opposite of what Ve2 asks.
             return phenomenal_minus(c, kVenus) > 1 && c.alcocoden() != kVenus && c.alcocoden() != kMoon && V(c, kMoon) != "BL"; },
         .to = doc5, .text = "Время от времени Вы сталкиваетесь с душевными тяготами."},
        {.id = "Ve6", .inside = "Ve5", .when = [](C c) { return K(c, kMars) < 0; },
         .to = doc5, .text = "Душевные тяготы сказываются на Вашей интимной жизни и могут вести к злоупотреблению чем-либо."},
        {.id = "Ve7", .inside = "Ve5", .when = [](C c) { return A(c, kMars) < 45 && A(c, kMoon) > 75; },
         .to = doc5, .text = "Причина душевных тягот - Ваш мягкий, слабый и робкий характер."},
    }},
    {.value = 5, .rows = {
        {.id = "Ve8", .when = [](C c) {
             // The first three clauses bind both routes. Venus with Sup 5 clears the common bar of
             // 2 but needs the Sun and Moon route, because the K route wants Sup above 8.
             return A(c, kVenus) > 99 && A(c, kMercury) > 90 && Sup(c, kVenus) > 2 &&
                    ((c.anareta() != kVenus && c.alcocoden() == kSun && Sup(c, kMoon) > 7 && A(c, kMoon) > 70) ||
                     (K(c, kVenus) > 3 && c.anareta() != kNeptune && Sup(c, kVenus) > 8)); },
         .to = doc5, .text = "Вы общительны, артистичны, любите компанию и развлечения."},
        {.id = "Ve9", .when = [](C c) {
             // Venus and Saturn are excluded as anareta for all three routes, Jupiter for the
             // first alone. A Venus with A 105 is too low for the first two routes, yet passes the
             // third if its K is above 4, its Sup above 9 and Neptune's A above 60.
             return c.anareta() != kVenus && c.anareta() != kSaturn &&
                    ((c.anareta() != kJupiter && n(c).fame_score > 1 && A(c, kVenus) > 110) ||
                     (B(c, kVenus) > 12 && A(c, kVenus) > 130 && c.alcocoden() == kSun && A(c, kSun) > 80) ||
                     (K(c, kVenus) > 4 && A(c, kVenus) > 99 && A(c, kNeptune) > 60 && Sup(c, kVenus) > 9)); },
         .to = doc5, .text = "Вы дружите с известными людьми."},
        {.id = "Ve10", .when = [](C c) {
             // Jupiter has to be weak here: K below 0 and A below 65, while Venus and the Moon
             // must do well.
             return c.anareta() != kVenus && Sup(c, kVenus) > 8 && K(c, kJupiter) < 0 && S(c, kVenus) == "DOB" &&
                    K(c, kMoon) > 1 && A(c, kJupiter) < 65; },
         .to = doc5, .text = "У Вас будет привлекательный спутник жизни. Доход может прийти благодаря людям противоположного пола. Детей будет немного."},
    }},
    {.value = 6, .rows = {
        {.id = "troubles", .then = [](Step c) {
             // This step has no condition of its own and prints no text. It raises two scores, and
             // the poverty score is one that Ve21 and the Sun's S61 test by name.
             c.n().life_score_marriage_troubles += 1;
             c.n().life_score_poverty += 1; }},
        {.id = "Ve11", .when = [](C c) {
             // The second route compares M with B for the same body, so it needs no fixed numbers:
             // the Moon with M 9 and B 7 passes, but Venus must lean the same way too.
             return (A(c, kMars) > 65 && K(c, kVenus) < 2 && S(c, kVenus) == "POR" && S(c, kMoon) == "POR") ||
                    (M(c, kMoon) > B(c, kMoon) && M(c, kVenus) > B(c, kVenus)); },
         .to = doc7, .text = "Возможны супружеские ссоры."},
        {.id = "Ve12", .when = [](C c) {
             // Venus, Jupiter and Saturn must all be in the state "POR", so a single one of them
             // in another state blocks the row.
             return S(c, kVenus) == "POR" && Aff(c, kMoon) > 9 && A(c, kUranus) > 45 && A(c, kPluto) > 70 &&
                    S(c, kJupiter) == "POR" && S(c, kSaturn) == "POR" && K(c, kSaturn) < 1; },
         .to = doc2, .text = "Внезапная потеря имущества."},
        {.id = "Ve13", .when = [](C c) { return K(c, kJupiter) > 5 && Sup(c, kMercury) > 8 && A(c, kSun) > 90; },
         .to = doc9, .text = "Вы образованны, религиозны и можете быть равнодушны к материальному."},
        {.id = "Ve14", .when = [](C c) {
             // S and V are separate states and both are checked for Venus: "POR" in the first and
             // anything but "BL" in the second.
             return K(c, kVenus) < 0 && S(c, kVenus) == "POR" && V(c, kVenus) != "BL" && M(c, kMars) > 9; },
         .to = doc6, .text = "Неполадки половых органов или выделительной системы."},
    }},
    {.value = 7, .rows = {
        {.id = "Ve15", .when = [](C c) {
             // Once the first clause holds, the ruler is Jupiter, so the closing D test reads
             // Jupiter's D, by size: -9 passes as well as 9. The cast is there because the ruler
             // is stored as a double.
             return classic_ruler11(c) == static_cast<double>(kJupiter) && A(c, kJupiter) > 70 && B(c, kJupiter) > 13 && c.anareta() != kJupiter &&
                    c.anareta() != kSaturn && Sup(c, R(c, 11)) > 4 && abs(D(c, classic_ruler11(c))) > 8; },
         .to = doc11, .text = "Вы дружите с богатыми и умело зарабатываете. Вас тянет к красивым вещам: машинам, дворцам, искусству, цветам."},
    }},
    {.value = 8, .rows = {
        {.id = "Ve16", .when = [](C c) {
             // Joins the rulers of the fifth and seventh houses. One point may rule both, and then
             // a single Aff above 8 meets both of those clauses.
             return K(c, R(c, 5)) < 0 && M(c, kVenus) > 16 && K(c, kMoon) < 0 && Aff(c, R(c, 7)) > 8 && Aff(c, R(c, 5)) > 8; },
         .to = doc5, .text = "Вы переживаете разочарования в любви."},
        {.id = "Ve17", .when = [](C c) { return M(c, kMercury) > 16 && M(c, kJupiter) > 18; },
         .to = doc2, .text = "Вы собираете имущество сомнительными путями."},
        {.id = "Ve18", .when = [](C c) {
             // Reads the creative counter, so whatever raises it has to run before this table is
             // read.
             return c.counters().category_counters[category_counter_creative] > 0 && c.anareta() != kVenus &&
                    c.anareta() != kNeptune && A(c, kVenus) > 99 && K(c, kVenus) > 2 && A(c, kNeptune) > 70 && Sup(c, kVenus) > 8; },
         .to = doc5, .text = "Вы поэтичны, артистичны и склонны к мистике."},
        {.id = "Ve19", .when = [](C c) {
             // Sup and Aff are separate scores, so Jupiter can be high in both at once, and this
             // row requires that it is.
             return Aff(c, kMercury) > 9 && A(c, kJupiter) > 65 && Sup(c, kJupiter) > 6 && Aff(c, kJupiter) > 9; },
         .to = doc8, .text = "Вы придирчивы или оказываетесь втянуты в судебные тяжбы."},
    }},
    {.value = 9, .rows = {
        {.id = "Ve20", .when = [](C c) {
             // R gives the classical ruler of the tenth house and L its Vedic lord. The two can be
             // different points, so K and B may be read from different bodies here.
             return c.anareta() != kSaturn && K(c, R(c, 10)) > 1 && B(c, L(c, 10)) > 16 && B(c, kVenus) > 6 && B(c, kJupiter) > 11 &&
                    A(c, kJupiter) > 55 && K(c, kJupiter) > 6 && V(c, kJupiter) == "BL"; },
         .to = doc1, .text = "Вы высокого роста, уважаемы, хорошо образованы и живете в достатке."},
        {.id = "Ve21", .inside = "Ve20", .when = [](C c) {
             // The scores are held to fixed limits and not compared with each other: wealth 45
             // with poverty 50 passes although poverty is higher. Ve22 names this row as its
             // parent, which makes a chain from Ve20 down.
             return n(c).life_score_wealth > 40 && n(c).life_score_poverty < 52 && K(c, kMoon) > 5 && Sup(c, kJupiter) > 4; },
         .to = doc1, .text = "Вы почтенны, богаты и влиятельны в обществе."},
        {.id = "Ve22", .inside = "Ve21", .when = [](C c) { return K(c, R(c, 7)) > 3 && B(c, kVenus) > 17; },
         .to = doc7, .text = "Вы счастливы в семейной жизни."},
    }},
    {.value = 10, .rows = {
        {.id = "Ve23", .when = [](C c) { return Sup(c, kVenus) > 6; }, .to = doc5, .text = "Вы внешне привлекательны."},
        {.id = "Ve24", .when = [](C c) {
             // Pluto's Aff bar of 2 is low, so the A bounds on Saturn and Venus do most of the
             // narrowing.
             return c.sex() == kFemale && A(c, kSaturn) > 80 && Aff(c, kPluto) > 2 && A(c, kVenus) > 90; },
         .to = doc7, .text = "Вы находитесь под влиянием супруга старше Вас."},
        {.id = "Ve25", .when = [](C c) { return A(c, kUranus) > 65 && A(c, kNeptune) > 60; },
         .to = doc9, .text = "Вы сведущи в высоких науках."},
        {.id = "Ve26", .when = [](C c) {
             // Mars is tested against fixed numbers, but Saturn's M just has to exceed its own B.
             return Aff(c, kMars) > 8 && S(c, kMars) == "POR" && M(c, kMars) > 9 && M(c, kSaturn) > B(c, kSaturn); },
         .to = doc2, .text = "Вы можете хвастаться или пускать пыль в глаза и ради выгоды идти на сомнительные поступки."},
        {.id = "Ve27", .when = [](C c) {
             // Jupiter needs both K above 7 and A above 80, while Neptune's A of 46 is enough.
             return A(c, kMercury) > 99 && S(c, kSun) == "DOB" && K(c, kJupiter) > 7 && A(c, kJupiter) > 80 && A(c, kNeptune) > 45; },
         .to = doc9, .text = "Вам доведется путешествовать в тропики и завоевать большую популярность."},
    }},
}};
// clang-format on

}  // namespace

// Steps in this table change life scores that rows of the other blocks test, so moving this call
// before or after theirs can change which of their texts appear.
void vedic_venus_in_sign_reading(Session& s) { read(kVenusInSign, s); }
