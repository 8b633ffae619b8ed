// The Vedic reading of the bodies in their sidereal signs: the blocks of the
// nodes, Rahu (the mean north node) and Ketu (the mean south node).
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

// The point arrives as a double because the point numbers here are passed around as doubles, so it
// is cast before it can index the array. The is_point test must come first: a value that is not a
// point yields 0 instead of reaching the array. A count of 0 also satisfies an upper limit such as
// the one in Ke8.
double major_aspects(C c, double p) {
    return Reading::is_point(p) ? c.s.natal.major_aspect_count[static_cast<std::size_t>(p)] : 0;
}
// Signs are counted from 1, which makes Libra 7. The five rows that call this sit in Ketu's block
// for sign 7, so Mars standing in the same sign as Ketu switches all of them off.
bool mars_not_in_libra(C c) { return n(c).sidereal_sign_mars != 7; }

// Only Ra12 uses these two, to compare one K value with the other. They are doubles so that they
// can stand where the other point numbers do.
constexpr double kSelena = 14, kLilith = 15;

// This selector is handed to kRahuInSign, and its result is what the .value of each block stands
// for. The table has no block for signs 3, 5 and 6.
double rahu_sign(C c) { return c.s.natal.sidereal_sign_rahu; }
double ketu_sign(C c) { return c.s.natal.sidereal_sign_ketu; }

using namespace vedic_channels;

// Sentences that two rows write.
constexpr const char* kProudAndCritical = "Вы горды, мстительны и склонны к критике.";
// Ra9 spells out both this sentence and the one above in its own literal, so a change of wording
// here does not reach that row.
constexpr const char* kOccultGifts = "У Вас могут проявиться способности к оккультным наукам, возможен успех в тайной работе.";

// Ra14 and Ra15 share this test, so they hold or fail together and differ only in text and
// channel. The brackets matter: with Aff of Saturn at 7 the first half fails, but "DOB" still lets
// the test go on to the three remaining terms. Equal wealth and poverty scores fail it.
bool ra14(C c) {
    return (Aff(c, kSaturn) < 3 || S(c, kSaturn) == "DOB") && n(c).life_score_wealth > n(c).life_score_poverty &&
           Sup(c, kJupiter) < 5 && A(c, kSaturn) > 75;
}
// One test serves Ra18 and Ra19, which send different sentences to different channels. Uranus
// counts in both directions, so -5 passes as well as 5, while Neptune must be positive.
bool ra18(C c) { return K(c, kNeptune) > 2 && A(c, kJupiter) > 60 && abs(K(c, kUranus)) > 4 && Sup(c, kNeptune) > 3; }

// clang-format off
const ReadingTable kRahuInSign{"vedic_planet_in_sign_reading", rahu_sign, {
    {.value = 1, .rows = {
        {.id = "Ra1", .when = [](C c) {
             return K(c, kVenus) < 1 && Aff(c, kMars) > 5 && S(c, kMoon) == "POR" && A(c, kUranus) < 40 &&
                    Sup(c, kUranus) < 5 && A(c, kMars) > 70; },
         .to = doc11, .text = "Возможны импульсивность, трудности в браке, друзей немного."},
    }},
    {.value = 2, .rows = {
        {.id = "Ra2", .when = [](C c) {
             // Ra2 and Ra3 want A of Saturn above 75 and 85, while Ra4 wants it below 55. Ra4 can
             // therefore never hold together with either of them.
             return S(c, kMercury) == "DOB" && A(c, kSaturn) > 75 && K(c, kVenus) > 1 && K(c, kSaturn) > 2 && B(c, kMercury) > 8; },
         .to = doc1, .text = "У Вас твердый, сдержанный характер, Вы работаете продуктивно. Даже в трудные времена Вы аккуратны и бережливы."},
        {.id = "Ra3", .when = [](C c) {
             return V(c, kVenus) != "BL" && K(c, kMoon) < 0 && S(c, kSaturn) == "POR" && A(c, kSaturn) > 85 &&
                    M(c, kJupiter) > 9 && M(c, kMoon) > 7; },
         .to = doc1, .text = "Вы будете одиноки или полюбите уединение."},
        {.id = "Ra4", .when = [](C c) { return K(c, kMoon) < -5 && Aff(c, kJupiter) > 13 && A(c, kJupiter) > 65 && A(c, kSaturn) < 55; },
         .to = doc2, .text = "Hенасытны в еде."},
    }},
    {.value = 4, .rows = {
        {.id = "Ra5", .when = [](C c) { return A(c, kMoon) > 80 && A(c, kJupiter) > 80 && Aff(c, kMoon) > 8 && K(c, kNorthNode) > 2; },
         .to = doc4, .text = "Частые смены места жительства."},
    }},
    {.value = 7, .rows = {
        {.id = "wealth", .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "Ra6", .when = [](C c) {
             // Ra6 and Ra7 overlap, but neither contains the other. With K of Saturn at 8 and K of
             // the Moon at 4.5, Ra7 can still hold while Ra6 fails on the Moon; with 6.5 and 6 it
             // is the other way round. The point given to B is looked up through L, so it depends
             // on the chart.
             return K(c, kSaturn) > 6 && A(c, kPluto) > 48 && K(c, kMoon) > 5 && Sup(c, kPluto) > 6.5 && K(c, kJupiter) > 0 &&
                    S(c, kMoon) == "DOB" && B(c, L(c, 8)) > 5; },
         .to = doc10, .text = "Долгая жизнь и способность вести за собой массы."},
        {.id = "Ra7", .when = [](C c) {
             // Both the point tested first and the one tested last are looked up from the chart,
             // through R and L. The row is dropped when the anareta is Saturn or Jupiter, however
             // strong the other values are.
             return K(c, R(c, 10)) > 1 && c.anareta() != kSaturn && c.anareta() != kJupiter && A(c, kJupiter) > 60 &&
                    Sup(c, kJupiter) > 4 && K(c, kSaturn) > 7 && A(c, kPluto) > 48 && K(c, kMoon) > 4 &&
                    Sup(c, kPluto) > 6.5 && S(c, kMoon) == "DOB" && B(c, L(c, 10)) > 20; },
         .to = doc10, .text = "Вы можете занимать влиятельные должности."},
    }},
    {.value = 8, .rows = {
        {.id = "Ra8", .when = [](C c) { return abs(K(c, kNeptune)) > 2 && A(c, kUranus) > 65 && A(c, kNeptune) > 60; },
         .to = doc8, .text = "Интерес к оккультному."},
        {.id = "Ra9", .when = [](C c) {
             // The two alternatives exclude each other, since Pluto's S value cannot be "DOB" and
             // "POR" at once. A of Uranus above 65 is needed in both; Neptune, Saturn and Mars are
             // looked at only in the second.
             return (A(c, kUranus) > 65 && S(c, kPluto) == "DOB" && A(c, kPluto) > 75 && Sup(c, kPluto) > 8 && M(c, kMercury) > 12) ||
                    (S(c, kPluto) == "POR" && A(c, kSaturn) > 75 && A(c, kUranus) > 65 && A(c, kNeptune) > 50 &&
                     A(c, kMercury) > 99 && Aff(c, kPluto) > 3 && Aff(c, kMars) > 6); },
         .to = doc8, .text = "Вы горды, мстительны и склонны к критике. У Вас могут проявиться способности к оккультным наукам, возможен успех в тайной работе."},
        {.id = "Ra10", .when = [](C c) { return c.harmonic_yang() > c.harmonic_yin() && A(c, kMars) > 65; },
         .to = doc1, .text = "Вы энергичны и уверены в себе, но тяжело переживаете причиненные Вам обиды."},
        {.id = "Ra11", .when = [](C c) {
             // This repeats the yang and yin comparison of Ra10 because the row is not placed
             // inside it. Both can hold for one chart, but Ra10 has no condition on sex. Equal
             // yang and yin fail both rows.
             return c.harmonic_yang() > c.harmonic_yin() && c.sex() == kMale && Aff(c, kMars) > 15 && Aff(c, kPluto) > 13 &&
                    c.alcocoden() != kMars; },
         .to = doc1, .text = "Опасность от огня и в сражениях."},
    }},
    {.value = 9, .rows = {
        {.id = "Ra12", .when = [](C c) {
             // Any one of the three groups is enough. With B of Jupiter at 10 and K of Jupiter at
             // 8 the last group holds, whatever the values of Neptune, Uranus and the Sun.
             return (A(c, kNeptune) > 40 && A(c, kUranus) > 45 && Sup(c, kNeptune) > 8) ||
                    (V(c, kJupiter) == "BL" && K(c, kJupiter) > 5 && abs(K(c, kSun)) > 4 && K(c, kSelena) > K(c, kLilith)) ||
                    (B(c, kJupiter) > 9 && K(c, kJupiter) > 7); },
         .to = doc9, .text = "Вы очень образованны и религиозны, способны служить другим, милосердны и просты с людьми."},
        {.id = "Ra13", .inside = "Ra12", .when = [](C c) {
             // The comparison is strict, so equal scores, including 0 against 0, do not give the
             // row. Ra20 uses the same comparison.
             return n(c).life_score_children > n(c).life_score_children_troubles && A(c, kJupiter) > 65 && K(c, kMoon) > 3 &&
                    Sup(c, kJupiter) > 4; },
         .to = doc0, .text = "У Вас будут хорошие дети."},
        {.id = "Ra14", .when = ra14, .to = doc2, .text = "Вы можете нажить состояние, большей частью в последние годы жизни."},
        {.id = "Ra15", .when = ra14, .to = doc10, .text = "Дар организовать дело в большом масштабе."},
        {.id = "Ra16", .when = [](C c) { return S(c, kVenus) == "POR" && K(c, kMoon) < 0 && K(c, kVenus) < 1; },
         .to = doc7, .text = "Семейная жизнь со временем ухудшается."},
    }},
    {.value = 10, .rows = {
        {.id = "Ra17", .when = [](C c) { return abs(K(c, kSaturn)) > 4 && K(c, kNorthNode) > 0; },
         .to = doc4, .text = "Обычно Вы живете далеко от места рождения."},
    }},
    {.value = 11, .rows = {
        {.id = "Ra18", .when = ra18, .to = doc9, .text = "Вы хорошо разбираетесь в философии и мистике."},
        {.id = "Ra19", .when = ra18, .to = doc1, .text = "Вы несколько необычны и эксцентричны."},
    }},
    {.value = 12, .rows = {
        {.id = "Ra20", .when = [](C c) {
             return n(c).life_score_children > n(c).life_score_children_troubles && K(c, kSaturn) > 6 && K(c, kMoon) > 5 &&
                    A(c, kSaturn) > 85 && K(c, kJupiter) > 6; },
         .to = doc10, .text = "Удача ждет Вас либо в семье (счастливый брак, хорошие дети), либо в карьере (ответственная должность)."},
    }},
}};

// Designated initializers must follow the order in which the members are declared, so a new row
// has to keep .id, .inside, .when, .to, .text, .then in that order, leaving out what it does not
// need. This table has no block for signs 4, 6, 9 and 12.
const ReadingTable kKetuInSign{"vedic_planet_in_sign_reading", ketu_sign, {
    {.value = 1, .rows = {
        {.id = "Ke1", .when = [](C c) {
             // The first term fixes R(c, 8) as Pluto, so the Aff term after it is in effect a
             // limit on Pluto. The cast puts the constant in the same type as the looked-up point.
             return R(c, 8) == static_cast<double>(kPluto) && c.alcocoden() != kMars && Aff(c, R(c, 8)) > 4.5 && M(c, L(c, 8)) > 12 &&
                    K(c, kMars) < 1 && Aff(c, kSouthNode) > 6 && M(c, kMars) > 8 && V(c, kMars) != "BL"; },
         .to = doc8, .text = "Вы можете пострадать от несчастных случаев, несправедливости, огня."},
    }},
    {.value = 2, .rows = {
        {.id = "Ke2", .when = [](C c) { return A(c, kVenus) > A(c, kSaturn); },
         .to = doc5, .text = "Вы легко поддаетесь влиянию противоположного пола."},
        {.id = "Ke3", .when = [](C c) { return S(c, kVenus) == "DOB"; }, .to = doc1, .text = "Xорошо одеваются."},
        {.id = "Ke4", .when = [](C c) { return Aff(c, kPluto) > 6 && A(c, kVenus) > 80 && K(c, kMoon) > 1; },
         .to = doc1, .text = "Вы разговорчивы, эмоциональны и чувствительны, но поглощены собой и можете быть жестоки."},
    }},
    {.value = 3, .rows = {
        {.id = "Ke5", .when = [](C c) { return A(c, kSaturn) > 75 && K(c, kUranus) < -4 && A(c, kMercury) > 65 && K(c, kMercury) < -1.5; },
         .to = doc11, .text = "Вы говорите с сарказмом, близких друзей у Вас мало."},
        {.id = "Ke6", .inside = "Ke5", .when = [](C c) {
             return K(c, kSaturn) < 0 && K(c, kMoon) < -2 && A(c, kSaturn) < 55 && K(c, kPluto) < 1; },
         .to = doc10, .text = "Вам не хватает сосредоточенности, и работа может остаться незаконченной."},
        {.id = "Ke7", .inside = "Ke5", .when = [](C c) {
             // Ke5 already asks for K of Mercury below -1.5 and this row narrows it to below -2:
             // at -1.8 the outer row can hold while this one fails.
             return K(c, kSaturn) < 0 && K(c, kMoon) < -2 && Sup(c, kJupiter) < 3 && K(c, kMercury) < -2; },
         .to = doc9, .text = "Образование может остаться незаконченным."},
        {.id = "Ke8", .inside = "Ke5", .when = [](C c) {
             // Venus passes with no major aspect or with one; a second one drops the row.
             return c.alcocoden() != kJupiter && c.alcocoden() != kMars && major_aspects(c, kVenus) < 2 && Sup(c, kVenus) < 4 &&
                    A(c, kSaturn) > A(c, kJupiter); },
         .to = doc2, .text = "Вы можете быть скупы."},
        {.id = "Ke9", .when = [](C c) { return S(c, kVenus) == "DOB" && K(c, kMoon) > 0 && K(c, kMercury) > 0 && V(c, kVenus) == "BL"; },
         .to = doc1, .text = "Привлекательная внешность, умелые руки."},
    }},
    {.value = 5, .rows = {
        {.id = "Ke10", .when = [](C c) { return A(c, kUranus) > 40 && A(c, kNeptune) > 45 && A(c, kSaturn) > 60 && Sup(c, kUranus) > 5; },
         .to = doc11, .text = "Вы можете полюбить математику, астрологию или оккультные науки.",
         .then = [](Step c) { c.counters().category_counters[category_counter_astrologer] += 0.5; }},
        // Its fifth term holds unless K(Ma) lies from 4.5 to 5.5, which is kept.
        {.id = "Ke11", .when = [](C c) {
             // Both ends belong to the excluded band: 4.5 and 5.5 stop the row, while 4.4 and 5.6
             // let the other four terms decide.
             const double k = K(c, kMars);
             return Aff(c, kMercury) > 5.5 && A(c, kMercury) > 99 && Aff(c, kMars) > 5 && Aff(c, kMoon) > 13 && !(k >= 4.5 && k <= 5.5); },
         .to = doc1, .text = "Вы можете впадать в тревогу и гнев."},
    }},
    {.value = 7, .rows = {
        {.id = "Ke12", .when = [](C c) { return mars_not_in_libra(c) && Sup(c, kJupiter) > 6 && A(c, kMars) > 70 && A(c, kVenus) > 99; },
         .to = doc1, .text = "Привлекательная внешность, крепкое тело."},
        {.id = "Ke13", .when = [](C c) {
             // K of Mercury counts in both directions here, so -3 passes as well as 3. At -3 it
             // also meets the Mercury term of Ke16, and both rows can appear.
             return mars_not_in_libra(c) && A(c, kMars) > 65 && A(c, kMercury) > 90 && abs(K(c, kMercury)) > 2.5 &&
                    c.anareta() != kMercury && A(c, kJupiter) > 55 && c.anareta() != kJupiter; },
         .to = doc2, .text = "Способности к коммерции."},
        {.id = "Ke14", .when = [](C c) {
             return mars_not_in_libra(c) && A(c, kMercury) > 85 && A(c, kMars) > 70 && A(c, kVenus) > 99 && A(c, kNeptune) > 60 &&
                    Sup(c, kVenus) > 9; },
         .to = doc5, .text = "Вы искусны в споре и обладаете утонченным вкусом."},
        {.id = "Ke15", .when = [](C c) {
             // Ke14 and Ke15 share their Mercury and Mars limits and A of Venus, but Sup of Venus
             // must exceed 9 there and only 6 here. A value of 7 leaves only this row possible;
             // 9.5 leaves room for both.
             return mars_not_in_libra(c) && A(c, kMercury) > 85 && A(c, kMars) > 70 && A(c, kVenus) > 99 && Sup(c, kVenus) > 6 &&
                    Sup(c, kUranus) > 5 && K(c, kVenus) < 1; },
         .to = doc5, .text = "Вы дружите с образованными людьми, но в отношениях с противоположным полом у Вас беспорядок."},
        {.id = "Ke16", .when = [](C c) {
             return mars_not_in_libra(c) && K(c, kMercury) < -2 && Aff(c, kMars) > 5 && K(c, kSaturn) < -2 && S(c, kMars) == "POR" &&
                    c.alcocoden() != kMars; },
         .to = doc8, .text = "У Вас хороший дар предвидения, но Вы легко впадаете в гнев."},
    }},
    {.value = 8, .rows = {
        {.id = "Ke17", .when = [](C c) {
             // Either bracket is enough: K of Jupiter at 7 with Sup at 9 gives the row without any
             // look at Ketu or Saturn.
             return (V(c, kSouthNode) == "BL" && B(c, kJupiter) > 16 && B(c, kSaturn) > 9) || (K(c, kJupiter) > 6 && Sup(c, kJupiter) > 8); },
         .to = doc2, .text = "Большая решимость, уважаемое положение, возможно владение собственностью."},
        {.id = "Ke18", .when = [](C c) { return K(c, kMercury) > 2 && Sup(c, kMercury) > 5; }, .to = doc3, .text = "Cильный ум."},
        {.id = "Ke19", .when = [](C c) { return K(c, kMars) < 0 && Aff(c, kJupiter) > 8 && Aff(c, kMercury) > 9; },
         .to = doc1, .text = kProudAndCritical},
        {.id = "Ke20", .when = [](C c) {
             // The second alternative weighs Neptune's Sup against Saturn's Aff instead of a fixed
             // limit, so 4 against 3 passes and 4 against 4 does not.
             return (A(c, kPluto) > 55 && Sup(c, kUranus) > 8 && A(c, kNeptune) > 45) || (A(c, kUranus) > 65 && Sup(c, kNeptune) > Aff(c, kSaturn)); },
         .to = doc8, .text = kOccultGifts},
    }},
    {.value = 10, .rows = {
        {.id = "Ke21", .when = [](C c) { return K(c, kUranus) > 3 && c.anareta() != kUranus && A(c, kUranus) > 65; },
         .to = doc11, .text = "Имеют хороших друзей."},
        {.id = "Ke22", .when = [](C c) {
             return c.anareta() != kVenus && c.anareta() != kJupiter && abs(K(c, kJupiter)) > 7 && A(c, kVenus) > 99 &&
                    A(c, kJupiter) > 85 && Sup(c, kVenus) > 8; },
         .to = doc9, .text = "Вы полюбите роскошь, получите образование и известность. За любое дело Вы беретесь с большим пылом."},
    }},
    {.value = 11, .rows = {
        {.id = "Ke23", .when = [](C c) {
             // Poverty must outweigh wealth and wealth must also stay under 65. Scores of 70 and
             // 60 pass these two terms; 80 and 70 fail on the second, although poverty is still
             // the larger.
             return n(c).life_score_poverty > n(c).life_score_wealth && n(c).life_score_wealth < 65 && A(c, kJupiter) < 45 &&
                    Aff(c, R(c, 2)) > 8 && Aff(c, kSouthNode) > 4; },
         .to = doc2, .text = "В разные периоды жизни Вы можете впадать в бедность."},
    }},
}};
// clang-format on

}  // namespace

void vedic_node_in_sign_reading(Session& s) {
    read(kRahuInSign, s);
    // The mean nodes stand opposite each other, so Ketu's sign is six away from Rahu's: Rahu in 9
    // goes with Ketu in 3. Rahu in 3 or 6 puts Ketu in 9 or 12, and neither table has a block for
    // those positions.
    read(kKetuInSign, s);
}

// All the readings work on one session, and the order of the calls is the order in which they run.
// The .then steps of the node tables add to a score and a counter, so they are meant to be applied
// once per session.
void vedic_planet_in_sign_reading(Session& s) {
    vedic_sun_in_sign_reading(s);
    vedic_moon_in_sign_reading(s);
    vedic_mercury_in_sign_reading(s);
    vedic_venus_in_sign_reading(s);
    vedic_mars_in_sign_reading(s);
    vedic_jupiter_in_sign_reading(s);
    vedic_saturn_in_sign_reading(s);
    // The nodes come last, so their tests on the life scores follow any change the planets'
    // readings make, and the point Rahu adds to wealth in sign 7 comes too late for those earlier
    // readings.
    vedic_node_in_sign_reading(s);
}
