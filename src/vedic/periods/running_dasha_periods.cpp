// The period blocks of the dasha in force: a case per maha lord, its heading,
// its own rules, then the sub-block of the antar lord (a heading row with the
// rules inside it). The blocks are the last step of dasa: when one ends, dasa
// returns.
#include <initializer_list>

#include "core/session.h"
#include "reading/forecast_lines.h"
#include "reading/forecast_rules.h"
#include "vedic/periods/running_dasha.h"
#include "vedic/periods/running_dasha_terms.h"

namespace {

using namespace forecast_rules;
using namespace running_dasha;
using X = const Labels&;

// Sub-period rows name this writer as their destination, while rule sentences go to the channel
// writers. Headings therefore land in the statist_solar report and stay out of the forecast
// sentences. Giving a heading row a channel would move it into the forecast text.
constexpr rules::Writer heading = report_append_statist_solar;

// Whether the antar lord in force is this lord.
bool sub(X x, int lord) { return antar(x.s) == lord; }

// Short forms of the sidereal terms for the rows below.
double sign(X x, int body) { return body_sign(x.s, body); }
// Takes house numbers, while sign_is below takes sign numbers, and both accept the same range
// 1..12, so the compiler cannot catch a swap. Rule R5 uses both for Jupiter: houses 1, 4, 7, 10,
// 5, 9, but signs 4, 9, 12.
bool in(X x, int body, std::initializer_list<int> houses) { return in_houses(x.s, body, houses); }
// Compares zodiac signs counted from Aries as 1, independent of the ascendant. The lists used with
// it mostly hold a planet's own or exaltation signs, such as 1, 8 and 10 for Mars, so they belong
// to that planet and cannot be reused for another one.
bool sign_is(X x, int body, std::initializer_list<int> signs) { return sign_in(x.s, body, signs); }
// Several rules offer this pairing as one alternative among placements. Keep it inside the
// parentheses of its group, because && binds tighter than || and a loose term would bypass the
// other conditions of the rule.
bool with(X x, int a, int b) { return together(x.s, a, b); }
// The result is a body number, not a sign. It can be compared with kMars or kVenus, or passed on
// as the body whose points are read, as MA3a does with the lord of house 4.
int lord_of(X x, int house) { return x.vedic_house_lord(house); }

// Rule J20's two signs of Mars: the sign of Jupiter less the sign of Mars
// brought into 1..12, and the eighth sign from Jupiter.
bool mars_in_j20_signs(X x) {
    // Signs are whole numbers from 1 to 12 kept as doubles, so the exact == comparisons at the end
    // are sound. Fractional zodiac positions would break them.
    const double jupiter = sign(x, kJupiter), mars = sign(x, kMars);
    double a = jupiter - mars;
    // A difference of zero or less wraps round the zodiac. With Jupiter in 10 and Mars in 11 the
    // difference is -1 and becomes 11, which equals the sign of Mars, so the rule's geometry is
    // met. With Mars in 5 it is 5 and matches directly.
    if (a < 1) a += 12;
    if (a > 12) a -= 12;
    // The eighth sign is seven steps on, because the count includes the starting sign. Jupiter in
    // 8 gives 15, which wraps to 3; Jupiter in 5 gives 12, which stays, since only values above 12
    // are reduced.
    double b = jupiter + 7;
    if (b > 12) b -= 12;
    // Either sign is enough. Mars is compared with a value derived from its own position and with
    // one that depends on Jupiter alone, so the two tests can succeed independently.
    return mars == a || mars == b;
}

// Mars in the 2nd or the 11th sign from Jupiter (rule J17).
bool mars_second_or_eleventh_from_jupiter(X x) {
    // As in the J20 helper, the signs are whole numbers, which keeps the equality tests at the end
    // exact. Only the distance between the two planets matters here; houses and the ascendant play
    // no part.
    const double jupiter = sign(x, kJupiter), mars = sign(x, kMars);
    // Counting is inclusive, so the second sign is one step on and the eleventh is ten steps on.
    // The eleventh is also two signs back: from Jupiter in 5 they are 6 and 15, the latter
    // wrapping to 3.
    double second = jupiter + 1, eleventh = jupiter + 10;
    // One subtraction is enough for both values, since the largest sums are 13 and 22. Jupiter in
    // 12 gives 1 and 10. Without the wrap, Mars in an early sign would not be recognised when
    // Jupiter stands late in the zodiac.
    if (second > 12) second -= 12;
    if (eleventh > 12) eleventh -= 12;
    return mars == second || mars == eleventh;
}

// Experience in the sciences of the stars and of numbers, in the Rahu and
// Mercury periods.
constexpr const char* kAstrologyAstronomyMathematics = "Познания в астрологии, астрономии и математике.";

// clang-format off
const PointTable kPeriodBlocks{"dasa", {
    // ----- Moon: headings only ---------------------------------------------------------
    {.point = kMoon, .heading = "  Даша Луны", .rows = {
        {.id = "antar 6", .when = [](X x) { return sub(x, kJupiter); }, .to = heading, .text = "   АнтарДаша Гуру - Юпитера"},
        {.id = "antar 7", .when = [](X x) { return sub(x, kSaturn); }, .to = heading, .text = "   АнтарДаша Шани"},
        {.id = "antar 5", .when = [](X x) { return sub(x, kMars); }, .to = heading, .text = "   АнтарДаша Марса"},
        {.id = "antar 3", .when = [](X x) { return sub(x, kMercury); }, .to = heading, .text = "   АнтарДаша Меркурия"},
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = "   АнтарДаша Венеры"},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = "   АнтарДаша Луны"},
        {.id = "antar 1", .when = [](X x) { return sub(x, kSun); }, .to = heading, .text = "   АнтарДаша Солнца"},
        {.id = "antar 13", .when = [](X x) { return sub(x, kSouthNode); }, .to = heading, .text = "   АнтарДаша Кету"},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "   АнтарДаша Раху"},
    }},

    // ----- Sun ---------------------------------------------------------------------------
    {.point = kSun, .heading = "   Даша Солнца", .rows = {
        {.id = "SU1", .when = [](X x) {
             // Every condition must hold, and the comparisons are strict, so SK(kSun) at exactly
             // -4 fails and -5 passes. R(6) supplies a body number that is fed back into TA, which
             // makes that term depend on the chart rather than on a fixed planet.
             return x.benefic_points(kSun) < 3 && x.vedic_status_code(kSun) != "BL" && x.SK(kSun) < -4 && x.NAF(kSun) > 6 &&
                    x.TA(kUranus) > 19 && x.TA(x.R(6)) > 7 && x.NAF(kSaturn) > 8 && x.NK(kSun) < -1; },
         .to = channel_6, .text = "Здоровье может быть слабым."},
        {.id = "SU2", .when = [](X x) { return x.vedic_status_code(kSun) == "BL" && sign(x, kSun) == house_sign(x.s, 1); }},
        {.id = "SU2a", .inside = "SU2", .when = [](X x) { return x.benefic_points(kSun) > 9; },
         .to = channel_1, .text = "Период затрагивает счастье, здоровье, привлекательность, известность и уважение, личные желания, жизненные цели, продвижение по службе."},
        {.id = "SU2b", .inside = "SU2", .when = [](X x) { return x.benefic_points(kJupiter) > 9 && x.vedic_status_code(kJupiter) == "BL"; },
         .to = channel_1, .text = "Профессиональные события: успехи, перемены в карьере, повышения или падения, известность, почести, высокие посты."},
        {.id = "SU3", .when = [](X x) {
             // The age limits are exclusive: 20 and 39 pass, 19 and 40 do not. The last group
             // offers two routes that both need NA(kJupiter) above 75: one adds a strong NK(kSun),
             // the other replaces it with Jupiter's NK and favourable Moon and Pluto terms.
             return x.benefic_points(kSun) > 8 && x.MAL(kSun) < 4 && !in(x, kSun, {6, 8, 12, 9}) && x.fame() > 0 &&
                    19 < x.age() && x.age() < 40 && x.life_score_children() > x.life_score_children_troubles() &&
                    ((x.NA(kJupiter) > 75 && x.NK(kSun) > 6) ||
                     (x.NK(kJupiter) > 7 && x.NA(kJupiter) > 75 && x.TS(kPluto) == "DOB" && x.TS(kMoon) == "DOB" &&
                      x.vedic_status_code(kMoon) == "BL")); },
         .to = channel_1, .text = "Рождение детей. Власть и авторитет, известность, покровительство старших или правительства."},
        {.id = "SU3a", .inside = "SU3", .when = [](X x) {
             // This row is considered only under SU3, so the age, children and fame conditions
             // already hold. The first route compares Jupiter's TU with Saturn's TA instead of a
             // constant: with TA(kSaturn) at 8, TU(kJupiter) must exceed 8.
             return (x.SK(kJupiter) > 5 && x.TU(kJupiter) > x.TA(kSaturn) && x.SPS(kSun) == "DOB") ||
                    (x.TA(kSaturn) < 2 && x.SAP(kSun) > 99 && x.SSU(kVenus) > 1 && x.SAP(kVenus) > 65 && x.NA(kSun) > 99); },
         .to = channel_1, .text = "Cобытия, приносящие популярность, профессиональное продвижение и авторитетное положение."},
        {.id = "SU4", .when = [](X x) {
             // The age limit covers both routes because it stands outside their group. The first
             // route leans on low SK and high SAF of the Sun; the second needs POR in both NS and
             // TS for the Sun and Saturn alike, and TA above 9 for each.
             return x.age() < 50 &&
                    ((x.SK(kSun) < 4 && x.SAF(kSun) > 16 && x.SPS(kSun) == "POR" && x.SPS(kSaturn) == "POR" && x.TA(kSun) > 19) ||
                     (x.TA(kSun) > 9 && x.TA(kSaturn) > 9 && x.NS(kSun) == "POR" && x.NS(kSaturn) == "POR" &&
                      x.TS(kSun) == "POR" && x.TS(kSaturn) == "POR")); },
         .to = channel_1, .text = "Плохоe здоровьe отца."},
        {.id = "antar 6", .when = [](X x) { return sub(x, kJupiter); }, .to = heading, .text = "   АнтарДаша Юпитера"},
        {.id = "SU-J", .inside = "antar 6", .when = [](X x) {
             // The sub-period test lives in the antar 6 row, so this rule does not repeat it.
             // Moved out of that row, it would fire in any sub-period of the Sun. R(5) and SR(7)
             // select the bodies to measure from the chart in hand.
             return 19 < x.age() && x.age() < 40 && x.NA(kJupiter) > 75 && x.NSU(kJupiter) > 3 && x.SK(kMoon) > 3 &&
                    x.SS(kVenus) == "DOB" && x.SPS(kVenus) == "DOB" && x.SAP(x.R(5)) > 60 && x.benefic_points(kJupiter) > 17 &&
                    x.TU(x.SR(7)) > 8.5; },
         .to = channel_7, .text = "Ваш брак или брак родственника."},
        {.id = "antar 7", .when = [](X x) { return sub(x, kSaturn); }, .to = heading, .text = "   АнтарДаша Шани"},
        {.id = "antar 5", .when = [](X x) { return sub(x, kMars); }, .to = heading, .text = "   АнтарДаша Марса"},
        {.id = "antar 3", .when = [](X x) { return sub(x, kMercury); }, .to = heading, .text = "   АнтарДаша Меркурия"},
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = "   АнтарДаша Венеры"},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = "   АнтарДаша Луны"},
        {.id = "antar 1", .when = [](X x) { return sub(x, kSun); }, .to = heading, .text = "   АнтарДаша Солнца"},
        {.id = "antar 13", .when = [](X x) { return sub(x, kSouthNode); }, .to = heading, .text = "   АнтарДаша Кету"},
        {.id = "SU-K", .inside = "antar 13", .when = [](X x) {
             // A single long conjunction: one term at or below its limit silences the sentence.
             // The limits are fractional in places, such as 0.8 for NPM(kMoon) and 1.9 for
             // TT(kSaturn), so these scores must not be rounded or cast to int before the
             // comparison.
             return x.NAF(kSun) > 4 && x.NS(kSouthNode) == "POR" && x.MAL(kMars) > 13 && x.MAL(kSaturn) > 15 &&
                    x.TS(kMoon) == "POR" && x.NPM(kSaturn) > 1 && x.NPM(kMoon) > 0.8 && x.SAF(kMars) > 2 && x.SA(x.R(5)) > 4 &&
                    x.TT(kSaturn) > 1.9 && x.TA(x.R(8)) > 1.8 && x.TT(kMars) > 0 && x.TA(kPluto) > 3; },
         .to = channel_6, .text = "Болезнь, несчастный случай"},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "   АнтарДаша Раху"},
    }},

    // ----- Mars --------------------------------------------------------------------------
    {.point = kMars, .heading = "   Даша Марса", .rows = {
        {.id = "MA1", .when = [](X x) {
             // The tests mix Mars and Jupiter: Mars must have the points and the BL status, while
             // Jupiter supplies the SPS, TU and SK strength. Strong Mars alone does not bring the
             // sentence.
             return x.SPS(kJupiter) == "DOB" && x.benefic_points(kMars) > 8 && x.vedic_status_code(kMars) == "BL" && x.fame() > 1 &&
                    x.TU(kJupiter) > 7 && x.SK(kJupiter) > 5; },
         .to = channel_1, .text = "Растет известность. Появляется шанс занять руководящий пост."},
        {.id = "MA2", .when = [](X x) {
             // The last term is relative, with no fixed limit: the NA of Venus must exceed the SAP
             // of Saturn. With 70 against 60 it passes, with 60 against 60 it fails. Ages 17 to 49
             // qualify.
             return 16 < x.age() && x.age() < 50 && x.SSU(kVenus) > 2.5 && x.TU(kMars) > 7 && x.TU(kVenus) > 4.5 &&
                    x.NA(kVenus) > x.SAP(kSaturn); },
         .to = channel_7, .text = "Сильные сексуальные страсти."},
        {.id = "MA3", .when = [](X x) {
             // This row both writes its sentence and opens MA3a and MA3b, so tightening it also
             // silences those two. Jupiter must read DOB in TS, SPS and NS together; a single
             // different reading closes the whole group.
             return x.TS(kMars) == "DOB" && x.benefic_points(kMars) > 5 && x.benefic_points(kJupiter) > 7 && x.TS(kJupiter) == "DOB" &&
                    x.SPS(kJupiter) == "DOB" && x.NS(kJupiter) == "DOB"; },
         .to = channel_1, .text = "Mожно ожидать успеха в судебных делах и спорах, победы над врагами"},
        {.id = "MA3a", .inside = "MA3", .when = [](X x) {
             // The body measured here is the lord of house 4, which changes with the ascendant.
             // The age test passes up to but not including 16. MA3b beside it has no age limit, so
             // either one can appear without the other.
             return x.benefic_points(lord_of(x, 4)) > 6 && x.age() < 16 && x.vedic_status_code(kMars) == "BL"; },
         .to = channel_1, .text = "Pождение или благополучие брата. Доход от земли, полезных ископаемых и т. п."},
        {.id = "MA3b", .inside = "MA3", .when = [](X x) { return x.SK(kJupiter) > 5 && x.TU(kPluto) > 7; },
         .to = channel_1, .text = "Вы можете получить командную или авторитетную должность."},
        {.id = "MA4", .when = [](X x) {
             // Each of the three alternatives in the second group itself asks for MAL(kMars) above
             // 13, 16 or 15. A chart with MAL(kMars) at 10 therefore gets no sentence, even when
             // it meets the first group through its second branch.
             return (x.MAL(kMars) > 13 ||
                     (x.TT(kMars) > 2 && x.vedic_status_code(kJupiter) != "BL" && x.MAL(kMars) > 6 && x.TS(kMars) == "POR" &&
                      x.NS(kMars) == "POR")) &&
                    ((x.SK(kMars) < -4 && x.TA(kMars) > 13 && x.MAL(kSaturn) > 9 && x.MAL(kMars) > 13 && x.TA(kSaturn) > 7) ||
                     (x.TT(kPluto) > 5 && x.TT(kSaturn) > 4 && x.TA(kSaturn) > 13 && x.MAL(kSaturn) > 9 && x.SK(kSaturn) < -5 &&
                      x.SK(kMoon) < -4 && x.SK(kMars) < 0 && x.TA(kMars) > 3 && x.MAL(kMars) > 16) ||
                     (x.AN() == kMars && x.SAF(kUranus) > 8 && x.TA(kLilith) > 7 && x.NAF(kMars) > 13 && x.MAL(kMars) > 15)); },
         .to = channel_1, .text = "Cтоит остерегаться несчастных случаев, насилия, порезов и пожаров."},
        {.id = "MA5", .when = [](X x) { return x.TS(kJupiter) == "POR"; }},
        {.id = "MA5a", .inside = "MA5", .when = [](X x) {
             // The MA5 gate requires TS(kJupiter) to be POR, while MA3 requires DOB, so the
             // lawsuit success of MA3 and the failures here cannot appear in the same reading.
             // Keep the two gates opposed if either one is changed.
             return x.TS(kMercury) == "POR" && x.NK(kJupiter) < 0 && x.vedic_status_code(kJupiter) != "BL"; },
         .to = channel_1, .text = "Hеудачи в судебных делах и т. п., ссоры в семье."},
        {.id = "MA5b", .inside = "MA5", .when = [](X x) {
             // Jupiter must exceed 13 in both SA and TA, and Saturn must be POR with SK below
             // zero. The row does not depend on MA5a beside it, so one reading may carry both
             // sentences.
             return x.SK(kSaturn) < 0 && x.SA(kJupiter) > 13 && x.TS(kSaturn) == "POR" && x.TA(kJupiter) > 13; },
         .to = channel_1, .text = "Потеря собственности."},
        {.id = "MA6", .when = [](X x) {
             // A silent gate with two separate routes. TT(kMars) 3 with Saturn POR at TA 21 opens
             // it without looking at Jupiter; TA(kMars) 16 with Jupiter's SA 9 and SK -1 opens it
             // without looking at Saturn.
             return (x.TT(kMars) > 2 && x.TS(kSaturn) == "POR" && x.TA(kSaturn) > 20) ||
                    (x.TA(kMars) > 15 && x.SA(kJupiter) > 8 && x.SK(kJupiter) < 0); }},
        {.id = "MA6a", .inside = "MA6", .when = [](X x) {
             // Once MA6 is open, AN equal to Mars or Pluto is enough by itself. The parentheses
             // tie the Pluto and Moon scores into one alternative, so a high TA(kPluto) without
             // the weak Moon does not pass.
             return (x.TA(kPluto) > 7 && x.SK(kMoon) < -3) || x.AN() == kMars || x.AN() == kPluto; },
         .to = channel_1, .text = "Oпасность несчастных случаев."},
        {.id = "MA6b", .inside = "MA6", .when = [](X x) { return x.age() > 19 && x.TT(kJupiter) > 8 && x.TA(kMars) > 18; },
         .to = channel_1, .text = "Hедовольство высокопоставленных лиц, потери от огня."},
        {.id = "MA6c", .inside = "MA6", .when = [](X x) {
             // The TA(kMars) term matters when MA6 was opened through its Saturn route, which does
             // not test it. When the gate was opened through the Jupiter route, Mars is already
             // above 15.
             return x.SK(kVenus) < -4 && x.TA(kJupiter) > 9 && x.TA(kVenus) > 9 && x.TA(kMars) > 15; },
         .to = channel_6, .text = "Возможны загрязнение крови, повышенное давление, лихорадка, аппендицит, проблемы с глазами и горлом."},
        {.id = "antar 5", .when = [](X x) { return sub(x, kMars); }, .to = heading, .text = "  АнтарДаша Марса"},
        {.id = "MA-M", .inside = "antar 5", .when = [](X x) {
             // Mars is compared with the signs of houses 2 and 7, known in Vedic astrology as the
             // maraka houses. The row has no sentence; it keeps MA-M1 to MA-M3 silent unless Mars
             // is in one of those signs, even during a Mars sub-period.
             return sign(x, kMars) == house_sign(x.s, 2) || sign(x, kMars) == house_sign(x.s, 7); }},
        {.id = "MA-M1", .inside = "MA-M", .when = [](X x) {
             // The weakness is read mainly from the Moon, whose SK and NK must both be below -4.
             // Mars must exceed 13 in MAL but only 6 in TA, so its limits are not interchangeable
             // between the two scores.
             return x.SK(kMoon) < -4 && x.NAF(kMoon) > 12 && x.NK(kMoon) < -4 && x.MAL(kMars) > 13 && x.TA(kSaturn) > 7 &&
                    x.TA(kMars) > 6 && x.TA(kMoon) > 2 && x.SK(kSaturn) < -3; },
         .to = channel_6, .text = "Возможны телесные недуги."},
        {.id = "MA-M2", .inside = "MA-M", .when = [](X x) {
             // The last term fixes the ascendant to sign 3, Gemini, so the sentence is limited to
             // that rising sign. Under Gemini the houses 2 and 7 of the MA-M gate correspond to
             // signs 4 and 9 when houses are counted by whole signs.
             return x.TA(kSaturn) > 7 && x.SAP(kPluto) > 70 && x.SMS(kMars) > 1.5 && x.NA(kPluto) > 65 && x.NA(kMars) > 55 &&
                    house_sign(x.s, 1) == 3; },
         .to = channel_6, .text = "Возможна операция."},
        {.id = "MA-M3", .inside = "MA-M", .when = [](X x) {
             // The only one of the three MA-M rules with an age limit, and it goes to channel 7
             // while its siblings go to channel 6. The reading turns on Venus and the Moon; Mars
             // was already dealt with by the gate.
             return x.age() > 15 && x.SK(kVenus) < 0 && x.TA(kVenus) > 9 && x.TS(kMoon) == "POR"; },
         .to = channel_7, .text = "Душевное страдание."},
        {.id = "antar 6", .when = [](X x) { return sub(x, kJupiter); }, .to = heading, .text = "   АнтарДаша Юпитера"},
        {.id = "antar 7", .when = [](X x) { return sub(x, kSaturn); }, .to = heading, .text = "   АнтарДаша Шани"},
        {.id = "antar 3", .when = [](X x) { return sub(x, kMercury); }, .to = heading, .text = "   АнтарДаша Меркурия"},
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = "   АнтарДаша Венеры"},
        {.id = "MA-V", .inside = "antar 4", .when = [](X x) {
             // Here AN equal to Venus blocks the sentence, whereas elsewhere an AN match tends to
             // open a rule. Saturn works as a ceiling, with SAP below 50, while the other scores
             // are floors. The ages allowed lie strictly between 15 and 57.
             return 15 < x.age() && x.age() < 57 && x.AN() != kVenus && x.TU(kVenus) > 9 && x.NA(kVenus) > 80 && x.NA(kMars) > 65 &&
                    x.SAP(kNeptune) > 55 && x.SAP(kSaturn) < 50; },
         .to = channel_7, .text = "Прилив чувств."},
        {.id = "antar 1", .when = [](X x) { return sub(x, kSun); }, .to = heading, .text = "   АнтарДаша Солнца"},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = "   АнтарДаша Луны"},
        {.id = "antar 13", .when = [](X x) { return sub(x, kSouthNode); }, .to = heading, .text = "   АнтарДаша Кету"},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "   АнтарДаша Раху"},
    }},

    // ----- Rahu --------------------------------------------------------------------------
    {.point = kNorthNode, .heading = "   Даша Раху", .rows = {
        {.id = "R1", .when = [](X x) {
             // Houses 3, 6 and 11 are among the houses of growth, the upachayas, where tradition
             // welcomes harsh bodies such as Rahu. House 10, the fourth of that group, is not in
             // the list, so Rahu there does not pass.
             return x.vedic_status_code(kNorthNode) == "BL" && x.benefic_points(kNorthNode) > 7 && x.TU(kJupiter) > 9 &&
                    in(x, kNorthNode, {3, 6, 11}); },
         .to = channel_1, .text = "Накопление богатства, доходы от бизнеса, продвижение в профессии."},
        {.id = "R2", .when = [](X x) {
             // The status of Jupiter must be exactly PAG-. Rule MA4 is wider in its first group,
             // where any status other than BL will do, so the two tests must not be merged into
             // one helper.
             return x.TA(kMars) > 15 && x.TS(kJupiter) == "POR" && x.MAL(kNorthNode) > 7 && x.SPS(kMars) == "POR" &&
                    x.vedic_status_code(kJupiter) == "PAG-"; },
         .to = channel_1, .text = "Денежные потери, скитания, ссоры и тяжбы."},
        {.id = "R3", .when = [](X x) {
             // The house test governs both routes. The first needs Rahu with less than one benefic
             // point and strain from Ketu and Saturn; the second ignores Rahu's points and asks
             // whether SNAT outweighs SNST while Saturn is weak. With the scores equal, the second
             // route fails.
             return in(x, kNorthNode, {8, 12}) &&
                    ((x.TT(kSouthNode) > 8 && x.SAF(x.SR(1)) > 2.5 && x.SA(kNorthNode) > 4 && x.MAL(kSaturn) > 8 &&
                      x.benefic_points(kNorthNode) < 1) ||
                     (x.SNAT() > x.SNST() && x.TA(kSaturn) > 9 && x.SK(kSaturn) < 0)); },
         .to = channel_1, .text = "Множество проблем."},
        {.id = "R4", .when = [](X x) {
             // Mercury may qualify by house, or by score with MAL above 9 and fewer than 4 benefic
             // points. Either way it must share the sign of the lord of house 1, which ties the
             // exhaustion to the ascendant.
             return (in(x, kMercury, {6, 8, 12}) || (x.MAL(kMercury) > 9 && x.benefic_points(kMercury) < 4)) &&
                    x.SK(kSaturn) < 0 && lord_sign(x.s, 1) == sign(x, kMercury); },
         .to = channel_1, .text = "Сильная физическая усталость и истощение."},
        {.id = "R5", .when = [](X x) {
             // The sub-period test is part of this gate, so R5a and R5b inherit it from here and
             // must stay inside R5. Jupiter qualifies by an angle or trine house, or by sign 4, 9
             // or 12, which are its exaltation and own signs.
             return sub(x, kJupiter) && (in(x, kJupiter, {1, 4, 7, 10, 5, 9}) || sign_is(x, kJupiter, {4, 9, 12})); }},
        {.id = "R5a", .inside = "R5", .when = [](X x) {
             // Saturn carries this rule although the sub-period is Jupiter's: five of the six
             // terms read Saturn and only TU(kJupiter), with the low limit of 1, reads Jupiter.
             // NK(kSaturn) may be 0 but not -1.
             return x.NK(kSaturn) > -1 && x.TU(kJupiter) > 1 && x.NA(kSaturn) > 75 && x.TU(kSaturn) > 8 && x.SK(kSaturn) > 1 &&
                    x.SSU(kSaturn) > 1; },
         .to = channel_1, .text = "Приобретение земли. Терпение и выдержка приносят плоды."},
        {.id = "R5b", .inside = "R5", .when = [](X x) { return x.TU(kMoon) > 4 && x.SK(kMoon) > 2 && x.TU(kSaturn) > 5; },
         .to = channel_1, .text = "В доме прибавится домашних животных."},
        {.id = "antar 7", .when = [](X x) { return sub(x, kSaturn); }, .to = heading, .text = "  АнтарДаша Шани"},
        {.id = "antar 5", .when = [](X x) { return sub(x, kMars); }, .to = heading, .text = "  АнтарДаша Марса"},
        {.id = "R6", .inside = "antar 5", .when = [](X x) {
             // Being inside antar 5, the row needs no test for the Mars sub-period. House 9 is
             // passed as a list of one because the helper takes lists. Jupiter's TU is weighed
             // against Saturn's TA, so a stronger Saturn raises the bar.
             return in(x, kMars, {9}) && x.EDS(kMars) > 3 && x.vedic_status_code(kNorthNode) == "BL" && x.NS(kMars) == "DOB" &&
                    x.TU(kVenus) > 5 && x.SK(kSaturn) > 2 && x.SK(kJupiter) > 3 && x.TU(kJupiter) > x.TA(kSaturn) &&
                    x.SPS(kMercury) == "DOB" && x.SAP(kVenus) > 95 && x.SAP(kJupiter) > 90; },
         .to = channel_1, .text = "Помощь друзей или братьев, здоровье и счастье."},
        {.id = "antar 3", .when = [](X x) { return sub(x, kMercury); }, .to = heading, .text = "   АнтарДаша Меркурия"},
        {.id = "R7", .inside = "antar 3", .when = [](X x) {
             // NK(kNeptune) counts by size whatever its sign: 2 and -2 both pass, while anything
             // from -1 to 1 fails. The sentence is the constant shared with M1a, so editing its
             // wording changes the Mercury period too.
             return x.NA(kUranus) > 85 && (x.NK(kNeptune) > 1 || x.NK(kNeptune) < -1) && x.SSU(kMercury) > 6 && x.SU(kUranus) > 4; },
         .to = channel_9, .text = kAstrologyAstronomyMathematics},
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = "   АнтарДаша Венеры"},
        {.id = "R8", .inside = "antar 4", .when = [](X x) {
             // Wealth must strictly outweigh poverty; equal scores fail. Two further terms set
             // Jupiter against Saturn, SSU against SAF and TU against TA, so a fixed Jupiter score
             // may pass in one chart and fail in another.
             return x.life_score_wealth() > x.life_score_poverty() && x.NSU(kJupiter) > 8 && x.NA(kJupiter) > 80 &&
                    x.SSU(kJupiter) > x.SAF(kSaturn) && x.TU(kJupiter) > x.TA(kSaturn); },
         .to = channel_1, .text = "Богатство."},
        {.id = "R9", .inside = "antar 4", .when = [](X x) {
             // Venus must stand in an angle: house 1, 4, 7 or 10. The trines 5 and 9, accepted by
             // many other placement rules here, are left out, so the list should not be replaced
             // with the wider one.
             return x.NK(kMoon) > 6 && x.NK(kVenus) > 2 && in(x, kVenus, {1, 4, 7, 10}); },
         .to = channel_1, .text = "Праздник в доме по случаю рождения ребенка, признание в обществе."},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = "   АнтарДаша Луны"},
        {.id = "antar 1", .when = [](X x) { return sub(x, kSun); }, .to = heading, .text = "   АнтарДаша Солнца"},
        {.id = "antar 13", .when = [](X x) { return sub(x, kSouthNode); }, .to = heading, .text = "   АнтарДаша Кету"},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "  АнтарДаша Раху"},
    }},

    // ----- Jupiter -----------------------------------------------------------------------
    {.point = kJupiter, .heading = "   Даша Гуру-Юпитера", .rows = {
        {.id = "J1", .when = [](X x) {
             // The gate for J2 to J7, which therefore depend on a strong Jupiter and need not test
             // it again. J8 to J10 stand outside it and can appear when Jupiter fails here.
             return x.vedic_status_code(kJupiter) == "BL" && x.TS(kJupiter) == "DOB" && x.NK(kJupiter) > 5 &&
                    x.benefic_points(kJupiter) > 5; }},
        {.id = "J2", .inside = "J1", .when = [](X x) {
             // Repeats NK(kJupiter) with the stricter limit 7, where the J1 gate asks for more
             // than 5. At 6 the gate is open and J3 to J7 may still speak, but J2 and everything
             // nested in it stay silent.
             return x.fame() > 0 && x.life_score_wealth() > x.life_score_poverty() && x.TU(kUranus) > 8 && x.NK(kJupiter) > 7 &&
                    x.NK(kSaturn) > 4 && x.SK(kJupiter) > 3; },
         .to = channel_1, .text = "Можно ожидать увеличение богатства, расширение Вашей деятельности, рост известности и славы, уважение от старших, покровительство от правительства, продвижение по службе."},
        {.id = "J2a", .inside = "J2", .when = [](X x) {
             // Third level of nesting: J1, then J2, then this row. Wealth and fame are already
             // established above, so only the children scores and a stronger Jupiter are added. A
             // TU(kJupiter) of 11 is not enough; the limit must be exceeded.
             return x.life_score_children() > x.life_score_children_troubles() && x.SPS(kJupiter) == "DOB" && x.TU(kJupiter) > 11; },
         .to = channel_1, .text = "Рождение детей, приобретение транспорта."},
        {.id = "J2b", .inside = "J2", .when = [](X x) {
             // The marriage score must beat the marriage troubles, and Venus must beat Saturn's
             // TA. The sentence goes to channel 7, although its parent J2 writes to channel 1,
             // because nesting decides only whether a row is considered, not its destination.
             return x.LSM() > x.life_score_marriage_troubles() && x.NSU(kVenus) > 8 && x.TU(kVenus) > x.TA(kSaturn) &&
                    x.SS(kJupiter) == "DOB"; },
         .to = channel_7, .text = "Свадьба - Ваша или кого-то из родственников."},
        {.id = "J2c", .inside = "J2", .when = [](X x) { return x.NK(kSaturn) > 0 && x.SU(kSaturn) > x.SA(kJupiter) && x.SAP(kJupiter) > 60; },
         .to = channel_1, .text = "Вероятна покупка хорошей машины: обстоятельства благоприятствуют приобретению имущества."},
        {.id = "J3", .inside = "J1", .when = [](X x) { return x.TS(kMoon) == "DOB" && x.TS(kVenus) == "DOB"; },
         .to = channel_1, .text = "Цели достигаются, заветные желания исполняются."},
        {.id = "J4", .inside = "J1", .when = [](X x) { return x.age() > 17 && x.age() < 26 && x.SAP(kUranus) > 55; },
         .to = channel_9, .text = "Время духовного роста и высшего образования."},
        {.id = "J5", .inside = "J1", .when = [](X x) {
             // Adds benefic points of Venus above 7 to the two TS tests that J3 makes. Whenever
             // this sentence is written, J3 has also been satisfied, so the pair appears together,
             // in channels 7 and 1.
             return x.benefic_points(kVenus) > 7 && x.TS(kVenus) == "DOB" && x.TS(kMoon) == "DOB"; },
         .to = channel_7, .text = "Брак в этот период удачен."},
        {.id = "J6", .inside = "J1", .when = [](X x) { return x.TS(kSaturn) == "DOB" && x.TU(kJupiter) > 8 && x.TS(kVenus) == "DOB"; },
         .to = channel_1, .text = "Уровень жизни может вырасти. Появляются комфорт и роскошь."},
        {.id = "J7", .inside = "J1", .when = [](X x) { return x.SPS(kJupiter) == "DOB" && x.vedic_status_code(kJupiter) == "BL"; },
         .to = channel_1, .text = "Дальние поездки будут успешными."},
        {.id = "J8", .when = [](X x) { return sign(x, kJupiter) == 2 && x.NA(kVenus) > 99 && x.NA(kNeptune) > 65; },
         .to = channel_9, .text = "Любовь к изящным искусствам и талант творца, но душевного покоя нет."},
        {.id = "J9", .when = [](X x) {
             // J8, J9 and J10 each name a different sign for Jupiter, namely 2, 3 and 5, so no
             // more than one of them can fire in a chart. This one also needs Venus DOB in both SS
             // and SPS.
             return sign(x, kJupiter) == 3 && x.NK(kJupiter) > 8 && x.SK(kJupiter) > 3 && x.TU(kJupiter) > 7 && x.TU(kNeptune) > 7 &&
                    x.SS(kVenus) == "DOB" && x.SPS(kVenus) == "DOB"; },
         .to = channel_9, .text = "Рост духовности (религиозности), ораторских или дипломатических способностей."},
        {.id = "J10", .when = [](X x) { return sign(x, kJupiter) == 5 && x.TH(kJupiter) > 1 && x.TU(kJupiter) > 7 && x.SK(kJupiter) > 6; },
         .to = channel_9, .text = "Дела с богатыми и влиятельными людьми."},
        {.id = "antar 6", .when = [](X x) { return sub(x, kJupiter); }, .to = heading, .text = "   Подпериод Юпитера в Главном периоде Юпитера"},
        {.id = "antar 1", .when = [](X x) { return sub(x, kSun); }, .to = heading, .text = "   Подпериод Солнца в Главном периоде Юпитера"},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = "   Подпериод Луны в Главном периоде Юпитера"},
        {.id = "antar 13", .when = [](X x) { return sub(x, kSouthNode); }, .to = heading, .text = "   Подпериод Кету в Главном периоде Юпитера"},
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = "   Подпериод Венеры в Главном периоде Юпитера"},
        {.id = "J11", .inside = "antar 4", .when = [](X x) {
             // Tests where Venus stands and writes nothing. House 11 is accepted here along with
             // angles and trines, and the signs 7 and 12 are one of Venus's own signs and its
             // exaltation. J12 and J13 hang on it; J14 does not.
             return in(x, kVenus, {1, 4, 7, 10, 5, 9, 11}) || sign_is(x, kVenus, {7, 12}); }},
        {.id = "J12", .inside = "J11", .when = [](X x) {
             // Both planets must have BL status, more than 8 benefic points and a sufficient NK.
             // J12a and J12b stand inside this row, so weakening one of these limits would also
             // let their sentences through in more charts.
             return x.TU(kJupiter) > x.TA(kSaturn) && x.vedic_status_code(kVenus) == "BL" && x.vedic_status_code(kJupiter) == "BL" &&
                    x.NK(kJupiter) > 4 && x.NK(kVenus) > 3 && x.benefic_points(kJupiter) > 8 && x.benefic_points(kVenus) > 8 &&
                    x.TS(kJupiter) == "DOB"; },
         .to = channel_1, .text = "Приобретение роскошного транспорта и одежды, большая выгода от благосклонности начальства."},
        {.id = "J12a", .inside = "J12", .when = [](X x) { return x.SPS(kJupiter) == "DOB"; },
         .to = channel_1, .text = "Изобилие роскоши, выгода от поездки на восток."},
        {.id = "J12b", .inside = "J12", .when = [](X x) { return x.SK(kSaturn) > 0 && x.SK(kSun) > 0 && x.NS(kJupiter) == "DOB"; },
         .to = channel_9, .text = "Благосклонность родных, большая радость для отца и матери, почитание богов и учителей."},
        {.id = "J13", .inside = "J11", .when = [](X x) {
             // A sibling of J12, not its child: it needs no BL status and reads low Jupiter
             // strain, with TT below 2, along with Saturn and Sun terms. A chart that fails J12
             // can still receive this sentence.
             return x.TT(kJupiter) < 2 && x.NK(kJupiter) > 5 && x.SPS(kSaturn) == "DOB" && x.SPS(kJupiter) == "DOB" &&
                    x.TU(kJupiter) > 8 && x.TS(kSun) == "DOB"; },
         .to = channel_1, .text = "Достойная прибыль. Начинается подъем в делах и в общественном положении."},
        {.id = "J14", .inside = "antar 4", .when = [](X x) {
             // Venus must rule house 2 or 7, the maraka houses, and both planets must have PAG-
             // status. J12 demands BL for the same two, so the ruin here and the gains of J12
             // exclude each other within one reading.
             return (lord_of(x, 2) == kVenus || lord_of(x, 7) == kVenus) && x.vedic_status_code(kJupiter) == "PAG-" &&
                    x.vedic_status_code(kVenus) == "PAG-"; },
         .to = channel_1, .text = "Угроза разорения."},
        {.id = "J15", .when = [](X x) {
             // The sub-period of Mercury is tested in the rule itself. Mercury with Venus or
             // Jupiter is enough, but Mercury with the Moon counts only with a BL Moon and the
             // further Mercury condition. Those extra tests are bracketed with the Moon so that
             // they do not burden the other pairs.
             return sub(x, kMercury) && x.benefic_points(kMercury) > x.MAL(kMercury) &&
                    (with(x, kMercury, kVenus) || with(x, kMercury, kJupiter) ||
                     (with(x, kMercury, kMoon) && x.vedic_status_code(kMoon) == "BL" && x.vedic_status_code(kMercury) != "combust")) &&
                    x.LSM() > x.life_score_marriage_troubles() && x.SPS(kVenus) == "DOB" && x.NS(kVenus) == "DOB" &&
                    x.vedic_status_code(kVenus) == "BL"; },
         .to = channel_7, .text = "Теплое, сердечное отношение со стороны супруга или супруги, приток богатства."},
        {.id = "J16", .when = [](X x) {
             // Three ways to satisfy the placement: Mars in its own signs 1 or 8, Mars in an angle
             // or house 5, or the Moon in house 9. The third does not look at Mars's position, so
             // do not read the group as a pure Mars test.
             return sub(x, kMars) && (sign_is(x, kMars, {1, 8}) || in(x, kMars, {1, 4, 7, 10, 5}) || in(x, kMoon, {9})) &&
                    x.LSM() > x.life_score_marriage_troubles() && x.benefic_points(kMars) > 8 && x.benefic_points(kJupiter) > 5 &&
                    x.vedic_status_code(kVenus) == "BL" && x.TS(kMars) == "DOB" && x.TS(kJupiter) == "DOB" && x.TU(kSaturn) > 8 &&
                    x.NS(kJupiter) == "DOB" && x.TS(kSaturn) == "DOB"; },
         .to = channel_1, .text = "Свадьба, приобретение земли, прилив сил, успех во всех делах."},
        {.id = "J17", .when = [](X x) {
             // Distance from Jupiter comes first, then house placement, then company with Jupiter
             // or Venus. The Moon in house 9 again stands in for the house of Mars, but here only
             // if its status is not PAG-, a condition J16 does not make.
             return sub(x, kMars) && mars_second_or_eleventh_from_jupiter(x) &&
                    (in(x, kMars, {1, 4, 7, 10, 5}) || (in(x, kMoon, {9}) && x.vedic_status_code(kMoon) != "PAG-")) &&
                    (with(x, kMars, kJupiter) || with(x, kMars, kVenus)) && x.benefic_points(kJupiter) > 7 &&
                    x.benefic_points(kJupiter) > x.MAL(kJupiter); },
         .to = channel_1, .text = "Рост богатства, достатка и имущества, вкусная еда, благополучие семьи."},
        {.id = "J18", .when = [](X x) {
             // Five kinds of affliction are alternatives: the harsh houses 6, 8 and 12, the
             // debilitation sign 4, or company with Rahu, Saturn, or the Sun and Ketu together.
             // The Sun without Ketu is not enough. The TA limits for Saturn and the Moon apply to
             // each of them.
             return sub(x, kMars) &&
                    (in(x, kMars, {6, 8, 12}) || sign(x, kMars) == 4 || with(x, kMars, kNorthNode) ||
                     (with(x, kMars, kSun) && with(x, kMars, kSouthNode)) || with(x, kMars, kSaturn)) &&
                    x.TA(kSaturn) > 8 && x.TA(kMoon) > 9; },
         .to = channel_6, .text = "Есть опасность разных болезней, возможны проблемы с глазами."},
        {.id = "J19", .when = [](X x) {
             // Mars must rule house 2 or 7, which depends on the ascendant: with Libra rising and
             // whole-sign houses it rules both, signs 8 and 1. AN must also be Pluto or Saturn;
             // Mars itself does not count here, unlike in S9.
             return sub(x, kMars) && (lord_of(x, 2) == kMars || lord_of(x, 7) == kMars) && (x.AN() == kPluto || x.AN() == kSaturn); },
         .to = channel_1, .text = "Физические и ментальные мучения."},
        {.id = "J20", .when = [](X x) {
             // A Moon with PAG- status completes the rule alone. Any other status except BL needs
             // further support: Saturn POR in TS and SPS with SK below zero, and the Moon POR in
             // SPS. A BL Moon blocks the sentence altogether.
             return sub(x, kMars) && mars_in_j20_signs(x) &&
                    (x.vedic_status_code(kMoon) == "PAG-" ||
                     (x.vedic_status_code(kMoon) != "BL" && x.TS(kSaturn) == "POR" && x.SK(kSaturn) < 0 && x.SPS(kSaturn) == "POR" &&
                      x.SPS(kMoon) == "POR")); },
         .to = channel_1, .text = "Трудности и тревоги."},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "  Подпериод Раху в Главном периоде Юпитера"},
    }},

    // ----- Saturn: the period rules with two exits, then the sub-periods ------------------
    {.point = kSaturn, .heading = "   Даша Шани", .rows = {
        {.id = "S1", .when = [](X x) {
             // S1 to S5 each name a different sign for Saturn, 1, 5, 7, 8 and 10, so at most one
             // of them fires. They stand before exit A and are considered whatever the transit of
             // Jupiter; moving them below it would narrow them.
             return sign(x, kSaturn) == 1 && x.NS(kSaturn) == "POR" && x.MAL(kSaturn) > x.benefic_points(kSaturn) &&
                    x.TA(kPluto) > 18 && x.TA(kSaturn) > 18 && x.TT(kMars) > 3; },
         .to = channel_1, .text = "Судебные тяжбы, оскорбления от грубых людей."},
        {.id = "S2", .when = [](X x) {
             // The strictest of the sign rules: all of Saturn, Jupiter and Pluto must read badly
             // at once. The negative limits work downwards, so SK(kJupiter) at -5 passes and -4
             // fails.
             return sign(x, kSaturn) == 5 && x.SPS(kSaturn) == "POR" && x.SK(kJupiter) < -4 && x.NAF(kSaturn) > 18 &&
                    x.NK(kSaturn) < -5 && x.TT(kPluto) > 9 && x.TT(kSaturn) > 8 && x.TT(kJupiter) > 6 && x.TA(kSaturn) > 18 &&
                    x.TA(kPluto) > 19; },
         .to = channel_1, .text = "Несчастья, плохие отношения, растраты, уголовное преследование."},
        {.id = "S3", .when = [](X x) { return sign(x, kSaturn) == 7 && x.age() > 25 && x.SU(kJupiter) > 5 && x.TU(kJupiter) > 9; },
         .to = channel_1, .text = "Поездки или торговля в местах, где живут иностранцы."},
        {.id = "S4", .when = [](X x) { return sign(x, kSaturn) == 8 && x.TA(kJupiter) > 16 && x.TT(kPluto) > 8; },
         .to = channel_1, .text = "Утомительные поездки, критика со стороны властей."},
        {.id = "S5", .when = [](X x) {
             // Sign 10 is ruled by Saturn, and the rule adds a calm Pluto, with TA below 3, and
             // more benefic points than MAL for Saturn. S5a, nested here, makes the same
             // comparison for the Sun.
             return sign(x, kSaturn) == 10 && x.TA(kPluto) < 3 && x.TU(kSun) > 9 && x.SPS(kMoon) == "DOB" && x.SPS(kJupiter) == "DOB" &&
                    x.SPS(kSaturn) == "DOB" && x.TU(kJupiter) > 9 && x.benefic_points(kSaturn) > x.MAL(kSaturn) && x.NK(kPluto) > 5 &&
                    x.NA(kSaturn) > 75 && x.NK(kSaturn) > 5 && x.NSU(kJupiter) > 6 && x.NS(kMercury) == "DOB"; },
         .to = channel_1, .text = "Покупка земли, украшений и одежды, успех в делах, дружба с выдающимися людьми, благосклонность властей."},
        {.id = "S5a", .inside = "S5", .when = [](X x) { return x.benefic_points(kSun) > x.MAL(kSun); },
         .to = channel_1, .text = "Большие доходы, особенно на юге или севере, рост власти и авторитета, золотые украшения."},
        // Exit A: only with transiting Jupiter well placed does the block go on.
        {.id = "exit A", .when = [](X x) { return x.TS(kJupiter) != "DOB"; }, .flow = rules::Flow::EndTable},
        {.id = "S6", .when = [](X x) {
             // Placement in house 3, 10 or 11 passes outright, while house 6 also needs more
             // benefic points than MAL. The first alternative ignores houses. Exit A has already
             // ended the block unless TS(kJupiter) is DOB, so that holds for this row and those
             // after it.
             return (x.NK(kSaturn) > 5 && x.TS(kSaturn) == "DOB") || in(x, kSaturn, {3}) ||
                    (in(x, kSaturn, {6}) && x.benefic_points(kSaturn) > x.MAL(kSaturn)) || in(x, kSaturn, {10}) ||
                    in(x, kSaturn, {11}); }},
        {.id = "S6a", .inside = "S6", .when = [](X x) { return x.TU(kSaturn) > x.TA(kJupiter); },
         .to = channel_1, .text = "Высокий пост, авторитет, влияние на массы."},
        {.id = "S6b", .inside = "S6", .when = [](X x) { return x.SPS(kPluto) == "DOB" && x.SPS(kJupiter) == "DOB"; },
         .to = channel_1, .text = "Деньги от наследства или недвижимости."},
        // Exit B: the rest only for an afflicted career ruler and Saturn.
        {.id = "exit B", .when = [](X x) {
             // The negation means the block goes on only when all three conditions hold. EDS -6,
             // MAL 8 and POR continue; MAL 7 with the rest unchanged ends the table. The
             // sub-period headings stand below, so they too are written only past both exits.
             return !(x.EDS(x.CR(10)) < -5 && x.MAL(kSaturn) > 7 && x.TS(kSaturn) == "POR"); },
         .flow = rules::Flow::EndTable},
        {.id = "S7", .when = [](X x) { return x.TA(kSaturn) > 15 && x.TA(kMoon) > 13; }},
        {.id = "S7a", .inside = "S7", .when = [](X x) { return x.SK(x.SR(2)) < -2 && x.life_score_poverty() > x.life_score_wealth(); },
         .to = channel_1, .text = "Период ограничений, задержек, бедности и тягот."},
        {.id = "S7b", .inside = "S7", .when = [](X x) {
             // CR(10) and SR(10) are two different lookups for the number 10 and may return
             // different bodies, so they are not interchangeable: SAF is read from the first, SK
             // and SA from the second.
             return x.SAF(x.CR(10)) > 7 && x.SK(x.SR(10)) < -5 && x.SA(x.SR(10)) > 7; },
         .to = channel_6, .text = "Профессиональные неудачи, потеря уважения, болезни и травмы, опасность ревматизма или паралича."},
        {.id = "S8", .when = [](X x) { return in(x, kSaturn, {6, 8, 12}) || sign(x, kSaturn) == 1; },
         .to = channel_1, .text = "Слабое здоровье (хронические болезни), неприятности из-за подчиненных, потеря земли, споры, утрата влияния."},
        {.id = "S8a", .inside = "S8", .when = [](X x) { return x.NK(kSaturn) < 0 && x.TA(kMars) > 13 && x.TA(kSaturn) > 19; },
         .to = channel_6, .text = "Ревматизм, колики, усталость, общая слабость, раны, плохое здоровье членов семьи."},
        {.id = "antar 7", .when = [](X x) { return sub(x, kSaturn); }, .to = heading, .text = "   Подпериод Сатурна в Главном периоде Сатурна"},
        {.id = "S9", .inside = "antar 7", .when = [](X x) {
             // Rests on Saturn's own MAL and TA, then on AN being one of three bodies. S9a and S9b
             // hang on this row and are independent of each other, so a reading may carry both,
             // one or neither of the illness sentences.
             return x.MAL(kSaturn) > 13 && x.TA(kSaturn) > 19 && (x.AN() == kMars || x.AN() == kSaturn || x.AN() == kPluto); },
         .to = channel_1, .text = "Глубокие страдания, болезни и унижения, зависть, ложь, сильное горе. Конфликты со всеми вокруг."},
        {.id = "S9a", .inside = "S9", .when = [](X x) { return x.TA(kMars) > 18; },
         .to = channel_6, .text = "Болезни с лихорадкой, гастрит."},
        {.id = "S9b", .inside = "S9", .when = [](X x) { return x.TA(kMoon) > 9 && x.TS(kMercury) == "POR"; },
         .to = channel_6, .text = "Острые боли в животе."},
        {.id = "S10", .inside = "antar 7", .when = [](X x) {
             return (in(x, kSaturn, {1}) || (in(x, kSaturn, {4}) && x.benefic_points(kSaturn) > x.MAL(kSaturn)) ||
                     in(x, kSaturn, {10}) || in(x, kSaturn, {7}) || sign_is(x, kSaturn, {10, 11, 7})) &&
                    x.TS(kJupiter) == "DOB" && x.TS(kVenus) == "DOB" && x.TS(kSaturn) == "DOB"; },
         .to = channel_1, .text = "Повышение по службе, большое счастье, радость в семье, удобный транспорт, приобретение животных, земли и одежды."},
        {.id = "S11", .inside = "antar 7", .when = [](X x) {
             // Any one affliction in the bracket is enough, from Saturn's debilitation sign 1 to a
             // node or Mars beside it. The last alternative, Mars with the Sun, does not involve
             // Saturn at all. TA(kMars) above 13 is required in every case.
             return (sign(x, kSaturn) == 1 || in(x, kSaturn, {8, 12}) || x.MAL(kSaturn) > 8 || with(x, kSaturn, kSouthNode) ||
                     with(x, kSaturn, kNorthNode) || with(x, kSaturn, kMars) || with(x, kMars, kSun)) &&
                    x.TA(kMars) > 13; },
         .to = channel_6, .text = "Опасность ранения отравленным оружием, сильные кровотечения, волдыри, дизентерия."},
        {.id = "S12", .when = [](X x) {
             return sub(x, kMercury) && in(x, kMercury, {1, 4, 7, 10, 5, 9}) && x.TS(kSaturn) == "DOB" && x.TS(kJupiter) == "DOB" &&
                    x.SPS(kJupiter) == "DOB" && x.vedic_status_code(kVenus) == "BL" && x.SPS(kVenus) == "DOB"; },
         .to = channel_1, .text = "Признание и хорошая репутация, рост знаний и богатства, новый транспорт, тяга к религиозным обрядам."},
        {.id = "S12a", .inside = "S12", .when = [](X x) {
             return x.SPS(kSaturn) == "DOB" && x.TS(kVenus) == "DOB" && x.TS(kMoon) == "DOB" && x.TS(kNeptune) == "DOB"; },
         .to = channel_9, .text = "Душевная радость, благополучие в семье, паломничество и омовения в святых водах."},
        {.id = "S12b", .inside = "S12a", .when = [](X x) {
             return x.SPS(kJupiter) == "DOB" && x.SPS(kSaturn) == "DOB" && x.TU(kJupiter) > 7 && x.TS(kSaturn) == "DOB"; },
         .to = channel_1, .text = "Прибыль в делах."},
        {.id = "antar 13", .when = [](X x) { return sub(x, kSouthNode); }, .to = heading, .text = "  Подпериод Кету в Главном периоде Сатурна"},
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = "    Подпериод Венеры в Главном периоде Сатурна"},
        {.id = "S13", .inside = "antar 4", .when = [](X x) {
             // The bracket lists ways for Venus to be well supported: company, sign or house. The
             // BL status after it applies to all of them, so good placement alone does not pass.
             // Signs 12, 2 and 7 are the exaltation and own signs of Venus.
             return ((with(x, kVenus, kJupiter) && x.benefic_points(kVenus) > 6) ||
                     (with(x, kVenus, kMercury) && x.vedic_status_code(kMercury) == "BL" && x.vedic_status_code(kVenus) == "BL") ||
                     sign_is(x, kVenus, {12, 2, 7}) || in(x, kVenus, {1, 11, 4, 7, 10, 5, 9})) &&
                    x.vedic_status_code(kVenus) == "BL" && x.TS(kJupiter) == "DOB" && x.TA(kSaturn) < 3 && x.TA(kPluto) < 5 &&
                    x.TS(kVenus) == "DOB" && x.SPS(kVenus) == "DOB" && x.SNST() > x.SNAT(); },
         .to = channel_1, .text = "Обретение спутника жизни, детей и богатства, хорошее здоровье, большие праздники, процветание дома."},
        {.id = "S13a", .inside = "S13", .when = [](X x) { return x.fame() > 1 && x.TS(kSun) == "DOB"; },
         .to = channel_1, .text = "Признание в обществе, покупка давно желанной одежды."},
        {.id = "S14", .inside = "antar 4", .when = [](X x) {
             // Venus is troubled by sign 6, its debilitation, by a status other than BL joined
             // with POR in NS, or by house 6, 8 or 12. One is enough, but the Mars, Mercury and
             // Moon terms outside the bracket must then agree.
             return (sign(x, kVenus) == 6 || (x.vedic_status_code(kVenus) != "BL" && x.NS(kVenus) == "POR") || in(x, kVenus, {6, 8, 12})) &&
                    x.TS(kMars) == "POR" && x.SA(kMercury) > 8 && x.TA(kMercury) > 13 && x.TS(kMoon) == "POR"; },
         .to = channel_1, .text = "Душевные муки, ссоры в браке и с близкими родственниками, страдания, враждебность общества."},
        {.id = "S15", .inside = "antar 4", .when = [](X x) {
             // A silent gate, independent of S13 and S14 beside it. SNST must strictly exceed
             // SNAT; R3 uses the opposite order of the same two scores for its troubles, so
             // swapping them here would reverse the meaning.
             return x.SNST() > x.SNAT() && x.TS(kSun) == "DOB" && x.NK(kVenus) > 0 && x.TS(kMercury) == "DOB" &&
                    x.benefic_points(kVenus) > 8 && x.TS(kVenus) == "DOB" && x.TS(kJupiter) == "DOB"; }},
        // Under S15 two more sentences (love and affection from relatives and the
        // public; comforts from the family) are prepared and never written.
        {.id = "S15a", .inside = "S15", .when = [](X x) {
             // TH(kJupiter) is compared with STS(kJupiter) and has no fixed limit, so only their
             // relation counts: 5 against 4 passes, 4 against 4 does not. TT below 3 keeps the
             // sentence for a little-strained Jupiter.
             return x.SPS(kJupiter) == "DOB" && x.TT(kJupiter) < 3 && x.TH(kJupiter) > x.STS(kJupiter); },
         .to = channel_1, .text = "Улучшение репутации."},
        {.id = "S16", .when = [](X x) {
             return sub(x, kSun) && sign_is(x, kSun, {1, 5}) && in(x, kSun, {1, 4, 7, 10, 5, 9, 11}) &&
                    x.benefic_points(kSaturn) > 7 && x.MAL(kSaturn) < 4 && x.age() > 20 && x.SNST() > x.SNAT() &&
                    x.NS(kSaturn) == "DOB" && x.SPS(kJupiter) == "DOB" && x.TT(kJupiter) < 2 && x.TS(kJupiter) == "DOB" &&
                    x.TS(kSaturn) == "DOB" && x.TS(kVenus) == "DOB"; },
         .to = channel_1, .text = "Сильная поддержка начальства, благополучие в доме, рост богатства, радость от детей, покупки транспорта и одежды."},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = "  Подпериод Луны в Главном периоде Сатурна"},
        {.id = "S17", .when = [](X x) {
             // Signs 1, 8 and 10 are the own and exaltation signs of Mars, and the houses are
             // angles and trines. S17a and S17b take the Mars sub-period from this gate, so they
             // must remain inside it.
             return sub(x, kMars) && (sign_is(x, kMars, {1, 8, 10}) || in(x, kMars, {1, 4, 7, 10, 5, 9})) &&
                    x.vedic_status_code(kJupiter) == "BL" && x.NK(kJupiter) > 0 && x.TU(kJupiter) > 9 && x.benefic_points(kMars) > 9; }},
        // Under S17 a sentence of congratulations from those in power, more
        // wealth and a new house is prepared and never written.
        {.id = "S17a", .inside = "S17", .when = [](X x) { return x.TT(kJupiter) < 2 && x.TS(kSun) == "DOB"; },
         .to = channel_1, .text = "Счастье и приток богатства, хорошие отношения с власть имущими."},
        {.id = "S17b", .inside = "S17", .when = [](X x) { return x.TS(kVenus) == "DOB"; },
         .to = channel_1, .text = "Приобретение транспорта, одежды и украшений."},
        {.id = "S18", .when = [](X x) { return sub(x, kMars) && (combust(x.s, kMars) == "combust" || in(x, kMars, {8, 6, 12})); }},
        {.id = "S18a", .inside = "S18", .when = [](X x) {
             // House 2 is not among the houses that open S18, so a Mars there reaches this row
             // only through the combustion test. The lordship alternatives work with either way
             // in. TA(kJupiter) above 13 is needed for all three.
             return x.TA(kJupiter) > 13 && (lord_of(x, 7) == kMars || lord_of(x, 8) == kMars || in(x, kMars, {2})); },
         .to = channel_1, .text = "Несчастья и потери разного рода."},
        {.id = "S18b", .inside = "S18", .when = [](X x) {
             return x.TA(kMars) > 15 && x.TS(kJupiter) == "POR" && x.MAL(kMars) > 13 && x.MAL(kSaturn) > 9; },
         .to = channel_1, .text = "Денежные потери, кражи, ранения оружием, ссоры с отцом, братьями и сонаследниками, поездки за границу, расходы."},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "  Подпериод Раху в Главном периоде Сатурна"},
        {.id = "S19", .inside = "antar 12", .when = [](X x) {
             // The first term measures Mars's TT against Saturn's TH, so it is a relation between
             // two planets with no fixed limit. Both must also exceed 13 in MAL. S20 and S21 are
             // siblings and do not depend on this outcome.
             return x.TT(kMars) > x.TH(kSaturn) && x.MAL(kMars) > 13 && x.TS(kMercury) == "POR" && x.MAL(kSaturn) > 13 &&
                    x.TS(kPluto) == "POR"; },
         .to = channel_1, .text = "Ссоры, душевные муки и телесные невзгоды, конфликты с детьми, опасность судорожных болезней, растрата денег."},
        {.id = "S20", .inside = "antar 12", .when = [](X x) { return x.TA(kMercury) > 13; },
         .to = channel_1, .text = "Противостояние с самыми близкими родственниками."},
        {.id = "S21", .inside = "antar 12", .when = [](X x) {
             // The numbers are signs, not houses: Rahu in sign 3, 7, 8, 10 or 11 fails. The order
             // within the list carries no rank. Saturn's and Jupiter's points must also be high,
             // so the sign alone brings nothing.
             return sign_is(x, kNorthNode, {1, 6, 4, 2, 12, 9, 5}) && x.benefic_points(kSaturn) > 9 && x.benefic_points(kJupiter) > 8 &&
                    x.TU(kJupiter) > 13 && x.TS(kVenus) == "DOB"; },
         .to = channel_1, .text = "Роскошь, признание правящих кругов, украшения, удобная и красивая одежда."},
        {.id = "antar 6", .when = [](X x) { return sub(x, kJupiter); }, .to = heading, .text = "  Подпериод Гуру в Главном периоде Сатурна"},
        {.id = "S22", .inside = "antar 6", .when = [](X x) {
             // The children scores may pass in two ways: by outweighing the troubles, or by
             // exceeding 65 on their own, so 70 against 80 still passes. Ages 20 to 39 qualify.
             // The text is a shared constant, and editing it reaches every rule that uses it.
             return x.age() > 19 && x.age() < 40 && x.sex() == kFemale && x.NK(kJupiter) > 0 && x.benefic_points(lord_of(x, 5)) > 8 &&
                    x.benefic_points(kJupiter) > 7 && x.MAL(kJupiter) < 11 && x.SK(x.R(5)) > 3 &&
                    (x.life_score_children() > x.life_score_children_troubles() || x.life_score_children() > 65); },
         .to = channel_1, .text = forecast_lines::kChildBirth},
        {.id = "S23", .inside = "antar 6", .when = [](X x) {
             return (sign(x, kJupiter) == 4 ||
                     (with(x, kJupiter, kMercury) && x.vedic_status_code(kMercury) == "BL" && x.vedic_status_code(kJupiter) == "BL") ||
                     sign_is(x, kJupiter, {12, 9}) || in(x, kJupiter, {1, 11, 4, 7, 10, 5, 9})) &&
                    x.TS(kSaturn) == "DOB" && x.TU(kJupiter) > 8; },
         .to = channel_1, .text = "Успех во всех начинаниях без препятствий, богатство и украшения благодаря щедрости власть имущих."},
        {.id = "S24", .inside = "antar 6", .when = [](X x) {
             // Jupiter may be in its debilitation sign 10, with a node, or in house 6, 8 or 12.
             // Saturn's TA must then exceed Jupiter's TU, the reverse of the comparison that the
             // favourable rules make.
             return (sign(x, kJupiter) == 10 || with(x, kJupiter, kSouthNode) || with(x, kJupiter, kNorthNode) ||
                     in(x, kJupiter, {6, 8, 12})) &&
                    x.TA(kSaturn) > x.TU(kJupiter) && x.TT(kJupiter) > 5 && x.NA(kJupiter) > 85; },
         .to = channel_1, .text = "Разорение, противостояние с властями, убытки в делах, поездки за границу."},
        {.id = "S25", .inside = "antar 6", .when = [](X x) {
             // The houses accepted here and the harsh houses 6, 8 and 12 of S24 do not overlap;
             // house 3 is in neither list. S24 can still be met through sign or company, so the
             // two rules are not strict opposites.
             return x.TS(kJupiter) == "DOB" && x.vedic_status_code(kJupiter) == "BL" && in(x, kJupiter, {2, 1, 11, 4, 7, 10, 5, 9}) &&
                    x.NA(kPluto) > 80; },
         .to = channel_9, .text = "Богатство и имущество, удача для спутника жизни, политическая власть, хорошая еда и одежда, чувство долга и религиозность."},
    }},

    // ----- Mercury -----------------------------------------------------------------------
    {.point = kMercury, .heading = "   Даша Буддхи", .rows = {
        {.id = "M1", .when = [](X x) {
             // Opens M1a and M1b as well as writing its own sentence. With more than 6 benefic
             // points required, it cannot coincide with M3, which asks for fewer than 4.
             return x.benefic_points(kMercury) > 6 && x.NS(kMercury) == "DOB" && x.vedic_status_code(kMercury) == "BL" &&
                    x.TS(kMercury) == "DOB"; },
         .to = channel_1, .text = "Успехи в учебе, новые знания, уважение образованных людей, почет в спорте, высокий пост, прибыль в делах."},
        {.id = "M1a", .inside = "M1", .when = [](X x) { return x.SAP(kUranus) > 55 && x.NSU(kUranus) > 6 && x.TS(kNeptune) == "DOB"; },
         .to = channel_9, .text = kAstrologyAstronomyMathematics},
        {.id = "M1b", .inside = "M1", .when = [](X x) {
             // Four Mercury scores on different scales must all pass, from NA above 85 down to SK
             // above 0. The limits cannot be swapped between scores. M1a beside it reads Uranus
             // and Neptune instead, so the two are independent.
             return x.NA(kMercury) > 85 && x.NSU(kMercury) > 8 && x.SK(kMercury) > 0 && x.NK(kMercury) > 5; },
         .to = channel_9, .text = "Сильная тяга к учебе, литературному труду, ораторскому искусству и всякой умственной работе."},
        // Here three health sentences stand under a gate that asks the Vedic status
        // of Mercury to be "POR", a word it never holds: they are never written.
        {.id = "M2", .when = [](X x) { return sign(x, kMercury) == 2 && x.SS(kMercury) == "DOB"; },
         .to = channel_9, .text = "Вы уверены в себе, сообразительны, логичны, начитанны и заметны в обществе."},
        // With Mercury in sign 3 a sentence on learning, manners and help from
        // cousins is prepared and never written.
        {.id = "M3", .when = [](X x) { return sign(x, kMercury) == 3 && x.MAL(kMercury) > 8 && x.benefic_points(kMercury) < 4; },
         .to = channel_1, .text = "Потери среди родственников по материнской линии."},
        {.id = "M4", .when = [](X x) {
             // NK(kUranus) counts by distance from zero: 5 and -5 both pass, 4 and -4 both fail.
             // The sign test sets this rule apart from M2 and M3, which need Mercury in 2 and 3,
             // so the three exclude one another.
             return sign(x, kMercury) == 5 && x.TU(kUranus) > 6 && x.TU(kMercury) > 8 && x.NA(kMercury) > 70 &&
                    (x.NK(kUranus) > 4 || x.NK(kUranus) < -4); },
         .to = channel_9, .text = "Возможность изучить новые языки."},
        {.id = "M5", .when = [](X x) {
             // Carries its own test for the Mercury sub-period, which M5a inherits by standing
             // inside it. The rule does not depend on M1, although both look for a well-supported
             // Mercury.
             return sub(x, kMercury) && x.TU(kJupiter) > 8 && x.SAP(kJupiter) > 5 && x.benefic_points(kMercury) > 13 &&
                    x.TS(kJupiter) == "DOB" && x.TS(kVenus) == "DOB"; },
         .to = channel_1, .text = "Приобретение жемчуга и кораллов, успехи в учебе, больше комфорта, высокая репутация."},
        {.id = "M5a", .inside = "M5", .when = [](X x) {
             // Raises TU(kJupiter) from the parent's limit of 8 to 15. A value of 12 therefore
             // writes the M5 sentence alone; at 16 this row may follow, provided Venus has its
             // points and Mercury is DOB.
             return x.TU(kJupiter) > 15 && x.benefic_points(kVenus) > 8 && x.TS(kMercury) == "DOB"; },
         .to = channel_1, .text = "Знакомство с новым руководителем высокого ранга, изобилие роскоши, теплые отношения в семье, с детьми и отцом."},
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = "  Подпериод Венеры в Главном периоде Меркурия"},
        {.id = "antar 1", .when = [](X x) { return sub(x, kSun); }, .to = heading, .text = "  Подпериод Солнца в Главном периоде Меркурия"},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = "   Подпериод Луны в Главном периоде Меркурия"},
        {.id = "antar 5", .when = [](X x) { return sub(x, kMars); }, .to = heading, .text = "   Подпериод Марса в Главном периоде Меркурия"},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "   Подпериода Раху в Главном периоде Меркурия"},
        {.id = "antar 6", .when = [](X x) { return sub(x, kJupiter); }, .to = heading, .text = "  Подпериод Юпитера в Главном периоде Меркурия"},
        {.id = "antar 7", .when = [](X x) { return sub(x, kSaturn); }, .to = heading, .text = "  Подпериод Сатурна в Главном периоде Меркурия"},
    }},

    // ----- Ketu: headings only -----------------------------------------------------------
    {.point = kSouthNode, .heading = " Даша Кету", .rows = {
        {.id = "antar 13", .when = [](X x) { return sub(x, kSouthNode); }, .to = heading, .text = " Подпериод Кету в Главном периоде Кету"},
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = " Подпериод Венеры в Главном периоде Кету"},
        {.id = "antar 1", .when = [](X x) { return sub(x, kSun); }, .to = heading, .text = " Подпериод Солнца в Главном периоде Кету"},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = " Подпериод Луны в Главном периоде Кету"},
        {.id = "antar 5", .when = [](X x) { return sub(x, kMars); }, .to = heading, .text = "  Подпериод Марса в Главном периоде Кету"},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "  Подпериод Раху в Главном периоде Кету"},
        {.id = "antar 6", .when = [](X x) { return sub(x, kJupiter); }, .to = heading, .text = "  Подпериод Юпитера в Главном периоде Кету"},
        {.id = "antar 7", .when = [](X x) { return sub(x, kSaturn); }, .to = heading, .text = "  Подпериод Сатурна в Главном периоде Кету"},
        {.id = "antar 3", .when = [](X x) { return sub(x, kMercury); }, .to = heading, .text = "   Подпериод Меркурия в Главном периоде Кету"},
    }},

    // ----- Venus -------------------------------------------------------------------------
    {.point = kVenus, .heading = "  Даша Шукры - Венеры", .rows = {
        {.id = "antar 4", .when = [](X x) { return sub(x, kVenus); }, .to = heading, .text = "  Подпериод Венеры в Главном периоде Венеры"},
        {.id = "V1", .inside = "antar 4", .when = [](X x) {
             // Jupiter must pass a fixed limit and also beat Saturn's TA. With TU(kJupiter) at 10
             // and TA(kSaturn) at 12 the first test passes and the second fails, so a heavy Saturn
             // withholds the sentence.
             return x.benefic_points(kVenus) > 9 && x.MAL(kVenus) < 4 && x.TU(kJupiter) > 9 && x.TU(kJupiter) > x.TA(kSaturn); },
         .to = channel_1, .text = "Будет прибыль богатства."},
        {.id = "V1a", .inside = "V1", .when = [](X x) {
             // Venus is compared with Saturn just as the parent row compares Jupiter, so both must
             // stand above Saturn's TA. The ages run strictly between 18 and 40, starting a year
             // earlier than the similar child rules SU3 and S22.
             return x.age() > 18 && x.age() < 40 && x.TU(kVenus) > x.TA(kSaturn) && x.SK(kJupiter) > 6; },
         .to = channel_1, .text = "Счастье от рождения ребенка, благополучие дома, уважение окружающих."},
        {.id = "V2", .inside = "antar 4", .when = [](X x) {
             // A sibling of V1 with a stricter limit for points but a looser one for MAL. With 13
             // points and MAL at 4 it can pass while V1 fails, so nesting it inside V1 would lose
             // such charts.
             return x.benefic_points(kVenus) > 12 && x.MAL(kVenus) < 5 && x.LSM() > x.life_score_marriage_troubles() &&
                    x.life_score_children() > x.life_score_children_troubles() && x.TU(kJupiter) > 9 && x.TA(kSaturn) < 4 &&
                    x.TU(kSaturn) > 7 && x.SK(kJupiter) > 4 && x.TU(kVenus) > 8; },
         .to = channel_1, .text = "Строительство нового дома, радость в семье, застолья с друзьями, новый транспорт и одежда, большие доходы."},
        {.id = "antar 1", .when = [](X x) { return sub(x, kSun); }, .to = heading, .text = " Подпериод Солнца в Главном периоде Венеры"},
        {.id = "antar 2", .when = [](X x) { return sub(x, kMoon); }, .to = heading, .text = "  Подпериод Луны в Главном периоде Венеры"},
        {.id = "antar 5", .when = [](X x) { return sub(x, kMars); }, .to = heading, .text = "  Подпериод Марса в Главном периоде Венеры"},
        {.id = "antar 12", .when = [](X x) { return sub(x, kNorthNode); }, .to = heading, .text = "  Подпериод Раху в Главном периоде Венеры."},
        {.id = "antar 6", .when = [](X x) { return sub(x, kJupiter); }, .to = heading, .text = "  Подпериод Юпитера в Главном периоде Венеры"},
        {.id = "antar 7", .when = [](X x) { return sub(x, kSaturn); }, .to = heading, .text = "  Подпериод Сатурна в Главном периоде Венеры"},
        {.id = "antar 3", .when = [](X x) { return sub(x, kMercury); }, .to = heading, .text = "  Подпериод Меркурия в Главном периоде Венеры"},
        {.id = "antar 13", .when = [](X x) { return sub(x, kSouthNode); }, .to = heading, .text = "  Подпериод Кету в Главном периоде Венеры"},
    }},
}};
// clang-format on

}  // namespace

// The table is chosen by the maha lord alone; the antar lord is read later, by the rows themselves
// through sub. The lords in the session must therefore be set before this call, and the whole
// block works from the same session.
void running_dasha_period_block(Session& s) {
    const double lord = maha(s);
    // The lord is held as a double, but the table's cases are whole body numbers. A value such as
    // 6.5 would be cut to 6 and pick Jupiter's block, so a fractional lord returns here with
    // nothing written.
    if (lord != static_cast<int>(lord)) return;
    // The cast loses nothing, since the line above has let through only whole values. The number
    // is matched against the .point of the cases, so a period gets its block by body number, and
    // the order of the cases in the table does not matter.
    kPeriodBlocks.run(s, static_cast<int>(lord));
}
