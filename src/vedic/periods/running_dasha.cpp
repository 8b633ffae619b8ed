// The reading of the dasha in force in the year forecast: the sign values it
// compares, the general marriage texts, the houses the maha lord rules (block
// A) and the house found from the lord of the twelfth (block B); then the
// period block of the maha lord.
//
// Several rules compare values of different kinds (a sign with a planet or a
// house number, header_text_scratch with a sign, house K as a body index); they
// are kept exactly as the rules state them.
#include "vedic/periods/running_dasha.h"

#include <initializer_list>

#include "core/session.h"
#include "reading/forecast_labels.h"
#include "reading/forecast_rules.h"
#include "vedic/periods/running_dasha_terms.h"

namespace {

using namespace running_dasha;
using forecast_rules::channel_1;
using forecast_rules::channel_6;
using forecast_rules::channel_7;
using forecast_rules::channel_9;

// The forecast labels with the sign values of this call.
struct DashaLabels : ForecastLabels {
    // Keeps a reference to the signs, not a copy, so they must outlive the labels. dasa holds one
    // set for its whole run and shares it among all the labels it makes.
    DashaLabels(Session& session, int point, const RunningDashaSigns& signs)
        : ForecastLabels(session, point), d(signs) {}
    const RunningDashaSigns& d;
};
using X = const DashaLabels&;

// Compares doubles exactly, which works because signs, houses and planet numbers are whole.
bool one_of(double v, std::initializer_list<double> values) {
    for (double w : values)
        if (v == w) return true;
    return false;
}

// The first Vedic house whose sign is `sign`; 0 when none is.
double house_of_sign(const Session& s, double sign) {
    // The search runs upwards from house 1, so the lowest house wins if two share a sign.
    for (int h = 1; h <= 12; ++h)
        if (house_sign(s, h) == sign) return h;
    return 0;
}

// A house number plus n, less 12 when above 12.
double house_plus(double house, int n) {
    // A plain addition that does not count the starting house as the first: 1 plus 5 gives 6, and
    // 10 plus 5 gives 15, hence 3. One subtraction is enough, since the largest case here is 12 +
    // 11 = 23, which gives 11.
    const double r = house + n;
    return r > 12 ? r - 12 : r;
}

// The maha lord's planet number, used by the rows to look up that planet's own values.
double m(X x) { return maha(x.s); }

// Sentences that house blocks A and B both write.
constexpr const char* kProfessionalFall = "Профессиональное падение и унижения, возможны преследования.";
// Rows A2c and B2b share this sentence, though they reach it by different tests. Editing a shared
// constant changes what both blocks write.
constexpr const char* kFaceMouthTeethRightEye = "Возможны болезни лица, рта, зубов и правого глаза.";
constexpr const char* kArmsRightEar = "Возможны болезни рук или правого уха.";
constexpr const char* kChildrenInvestmentsCreativity = "Дела детей, капиталовложения, внезапное богатство. Удачное время для духовной практики, спорта, творчества и умственного труда.";
constexpr const char* kMarriedLifeAndPartnerships = "Супружеская жизнь, отношения и партнерства всех видов, возможна жизнь за границей.";
constexpr const char* kTroubledPeriod = "В основном тревожный период: расходы, долги, кражи, болезни, больницы, тюрьмы, поездки в дальние страны.";

// clang-format off
// The general marriage rules, whatever the period.
const rules::Table<DashaLabels> kGeneralRules{"dasa", {
    {.rows = {
        {.id = "M1", .when = [](X x) {
             const RunningDashaSigns& d = x.d;
             const Session& s = x.s;
             // The field also serves as a flag: sukshma_dasa_table sets it to 3 once a sukshma
             // passes the day being forecast. A 3 left there matches sign 3 in the comparisons
             // below.
             const double scratch = s.forecast.header_text_scratch;
             // Each bracketed group is a separate requirement, and one match inside a group is
             // enough. The age bounds are strict, so exactly 18 or 57 fails.
             return (one_of(d.P, {d.H5, d.H9, d.L5, d.L9, d.V5, d.V9}) || one_of(d.PD, {d.N5, d.N9, d.H5, d.H9})) &&
                    (d.S7 == navamsa_house_sign(s, 1) ||
                     navamsa_sign(s, house_lord(s, 7)) == navamsa_house_sign(s, 7) || d.S7 == scratch || d.S7 == d.D) &&
                    (d.NR == double{kVenus} || d.TS5 == 7 || d.TS9 == 7 || lord_sign(s, 7) == d.TS5 || lord_sign(s, 7) == d.TS9) &&
                    18 < x.age() && x.age() < 57 &&
                    (d.H5 == scratch || d.H9 == scratch || navamsa_house_sign(s, 1) == 7) &&
                    (lord_sign(s, 7) == d.D || d.D == house_sign(s, 7) || d.D == body_sign(s, kVenus)); },
         .to = channel_7, .text = "Брак или сожительство."},
        {.id = "M2", .when = [](X x) {
             const RunningDashaSigns& d = x.d;
             // RH is tested twice: the sign of that house must equal one of the AH numbers, and RH
             // itself must be 6, 8 or 12. In navamsa_sign the 6 is a body index, Jupiter, not a
             // house.
             return one_of(house_sign(x.s, d.RH), {d.AH5, d.AH7, d.AH11}) &&
                    (one_of(d.AH, {12, 8, 6}) || navamsa_sign(x.s, 6) == 10) && one_of(d.RH, {8, 12, 6}); },
         .to = channel_7, .text = "Cкорая разлука."},
        {.id = "M3", .when = [](X x) {
             const Session& s = x.s;
             const double lord7 = house_lord(s, 7);
             const double lord_of_t7 = house_lord(s, x.d.T7);  // X: T7 taken as a house
             // True when a sign is that of house 6, 8 or 12. The rule applies it to both the lord
             // of house 7 and Venus, and both must pass.
             const auto afflicted = [&](double sign) { return one_of(sign, {house_sign(s, 6), house_sign(s, 8), house_sign(s, 12)}); };
             // A status of "BL" for the lord taken from T7 does not end the rule. It can still
             // pass through the second alternative, where SK of the ruler of cusp 7 is negative
             // and the lord of house 7 is not "BL" itself. The lower age bound is 17 here, against
             // 18 in M1 and M4.
             return 17 < x.age() && x.age() < 57 && afflicted(lord_sign(s, 7)) &&
                    (x.vedic_status_code(lord_of_t7) != "BL" || (x.SK(x.R(7)) < 0 && x.vedic_status_code(lord7) != "BL")) &&
                    afflicted(body_sign(s, kVenus)); },
         .to = channel_7, .text = "Союз, заключенный в этом году, если Вы еще не в браке, может оказаться несчастливым."},
        {.id = "M4", .when = [](X x) {
             const Session& s = x.s;
             const double T7 = x.d.T7, lord7 = house_lord(s, 7);
             // Two lookups in a chain: T7 is taken as a house number, and the number of that
             // house's lord is then passed on as a house number in its turn.
             const double Y = lord_sign(s, house_lord(s, T7));
             // The later test T7 == 1 narrows the bracketed group: its first two alternatives can
             // match when the sign of house 7 or of its lord is 1. The Sun's comparison admits
             // equal points, unlike the strict comparisons in the house blocks.
             return x.MAL(kSun) >= x.benefic_points(kSun) && Y != at(s.natal.fall_sign, lord7) &&
                    (T7 == lord_sign(s, 7) || T7 == house_sign(s, 7) || navamsa_sign(s, lord7) == house_sign(s, 7)) &&
                    T7 == 1 && x.LSM() > x.life_score_marriage_troubles() && x.LSM() > 75 && 18 < x.age() && x.age() < 57 &&
                    x.TU(kVenus) > 9; },
         .to = channel_7, .text = "Если Вы не состоите в браке, возможна свадьба."},
        {.id = "M5", .when = [](X x) {
             return body_sign(x.s, kMoon) == x.d.AH11 && x.sex() == kMale && x.TA(x.SR(10)) > 9 && x.SK(x.R(10)) < -3; },
         .to = channel_7, .text = "Bраждебность со стороны тещи."},
    }},
}};

// House block A, rows A0a to A0c: run for every house the maha lord rules.
const rules::Table<DashaLabels> kHouseBlockAOpening{"dasa", {
    {.rows = {
        {.id = "A0a", .when = [](X x) {
             // A gate without text for A0b and A0c. The Sun must stand outside the signs of houses
             // 3, 6, 8 and 12 and have more benefic points than MAL; equal points close it. None
             // of the three rows reads the house in hand, so a maha lord with two houses meets the
             // same result twice.
             const Session& s = x.s;
             return !one_of(body_sign(s, kSun), {house_sign(s, 3), house_sign(s, 6), house_sign(s, 8), house_sign(s, 12)}) &&
                    x.benefic_points(kSun) > x.MAL(kSun); }},
        {.id = "A0b", .inside = "A0a", .when = [](X x) {
             return x.age() < 45 && x.TU(kJupiter) > x.TA(kSaturn) && x.SK(kJupiter) > 5; },
         .to = channel_1, .text = "Успех в Ваших начинаниях. Помощь может прийти от отца."},
        {.id = "A0c", .inside = "A0a", .when = [](X x) {
             // TA of the Moon and of Saturn have upper bounds here, 3 and 4, while the SK and NK
             // values of both must be positive.
             return x.NK(kSaturn) > 0 && x.NK(kMoon) > 0 && x.TA(kMoon) < 3 && x.TU(kSaturn) > x.TA(kMercury) &&
                    x.SK(kSaturn) > 0 && x.SK(kMoon) > 0 && x.TA(kSaturn) < 4; },
         .to = channel_6, .text = "Хорошее здоровье."},
    }},
}};

// The key of both house tables. In block A it is a house the maha lord rules, in block B the house
// K.
double house_in_hand(X x) { return x.k; }

// House block A, the rows of each house the maha lord (m) rules.
const rules::Table<DashaLabels> kHouseBlockA{"dasa", house_in_hand, {
    {.value = 1, .rows = {
        {.id = "A1", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.AN() == kPluto && x.TA(kJupiter) > 19; },
         .to = channel_1, .text = kProfessionalFall},
    }},
    {.value = 2, .rows = {
        {.id = "A2a", .when = [](X x) { return x.SK(kJupiter) > 5 && x.benefic_points(kJupiter) > 9 && x.TU(kJupiter) > 9; },
         .to = channel_1, .text = "Возможны контакты, связанные с финансами, образованием или обучением."},
        {.id = "A2b", .when = [](X x) {
             // A gate without text. A2b1 and A2b2 are tested separately, so one chart can get both
             // sentences, in different channels.
             return x.benefic_points(kVenus) > 8 && x.LSM() > x.life_score_marriage_troubles() && x.TS(kVenus) == "DOB"; }},
        {.id = "A2b1", .inside = "A2b", .when = [](X x) { return x.TU(kVenus) > x.TA(kSaturn) && x.NA(kMoon) > 70 && x.NSU(kMoon) > 5; },
         .to = channel_7, .text = "Семейная жизнь, время с близкими, домашние заботы."},
        {.id = "A2b2", .inside = "A2b", .when = [](X x) { return x.NS(kJupiter) == "DOB" && x.NK(kJupiter) > 8 && x.NS(kSun) == "DOB"; },
         .to = channel_9, .text = "Возможны участие в дискуссиях, чтение лекций или проведение занятий."},
        {.id = "A2c", .when = [](X x) {
             // The bound on MAL applies to the maha lord, whichever planet that is, while the
             // Moon, Mars, Jupiter and Saturn are tested by name. Equal illness and health scores
             // write nothing.
             return x.SK(kMoon) < -2 && x.MAL(m(x)) > 9 && x.MAL(kMars) > 13 && x.illness_score() > x.health_score() &&
                    x.MAL(kJupiter) > 5 && x.TA(kSaturn) > 18; },
         .to = channel_6, .text = kFaceMouthTeethRightEye},
    }},
    {.value = 3, .rows = {
        {.id = "A3", .when = [](X x) {
             return x.SK(kMercury) < -4 && x.TA(kSaturn) > 18 && x.TA(kMercury) > 19 && x.TS(kMoon) == "POR" &&
                    x.illness_score() > x.health_score(); },
         .to = channel_6, .text = kArmsRightEar},
    }},
    {.value = 4, .rows = {
        {.id = "A4", .when = [](X x) {
             return x.age() < 60 && x.TU(x.SR(4)) > 8 && x.SS(kMoon) == "DOB" && x.SPS(kJupiter) == "DOB"; },
         .to = channel_1, .text = "На первый план выходят дела матери, жилье, машины и имущество. Возможен переезд в другой дом или город."},
    }},
    {.value = 5, .rows = {
        {.id = "A5", .when = [](X x) { return x.SNST() > x.SNAT() && x.TNST() > x.TNAT() && x.MAL(m(x)) < x.benefic_points(m(x)); }},
        {.id = "A5a", .inside = "A5", .when = [](X x) {
             // The first comparison repeats one from gate A5, so what narrows the row is TU of
             // Jupiter above 9 and the status of Pluto.
             return x.benefic_points(m(x)) > x.MAL(m(x)) && x.TU(kJupiter) > 9 && x.TS(kPluto) == "DOB"; },
         .to = channel_1, .text = "Очень хорошие результаты во всем."},
        {.id = "A5b", .inside = "A5", .when = [](X x) {
             // Jupiter's bound is 8 here against 9 in A5a, so a TU of 8.5 can bring this sentence
             // without the other.
             return x.life_score_wealth() > x.life_score_poverty() && x.TU(kJupiter) > 8 && x.SNST() > x.SNAT(); },
         .to = channel_9, .text = kChildrenInvestmentsCreativity},
    }},
    {.value = 6, .rows = {
        {.id = "A6", .when = [](X x) {
             // Health must outweigh illness here, the reverse of A2c and A3, although the sentence
             // describes a hard period.
             return x.cross_mutable_weight() > x.cross_cardinal_weight() && x.TA(kSaturn) > 9 && x.SK(kSaturn) < 0 &&
                    x.health_score() > x.illness_score() && x.MAL(m(x)) > x.benefic_points(m(x)) && x.TA(kJupiter) > 8; },
         .to = channel_1, .text = "В основном трудный период: заботы о здоровье и питании, повседневная работа, недруги."},
    }},
    {.value = 7, .rows = {
        {.id = "A7", .when = [](X x) {
             return x.TU(kJupiter) > 8 && x.SAP(kVenus) > x.SAP(kSaturn) && x.benefic_points(kJupiter) > x.MAL(kJupiter) &&
                    x.LSM() > x.life_score_marriage_troubles(); },
         .to = channel_7, .text = kMarriedLifeAndPartnerships},
    }},
    {.value = 8, .rows = {
        {.id = "A8a", .when = [](X x) { return x.SPS(kSaturn) == "POR" && x.MAL(m(x)) > x.benefic_points(m(x)) && x.AN() == m(x); },
         .to = channel_1, .text = "Период приносит проблемы и трудности."},
        {.id = "A8b", .when = [](X x) {
             // Unlike A8a, this row does not look at the maha lord. Its last test sets two
             // different measures against each other, TT of Pluto and TH of Venus.
             return x.TA(kMercury) > 8 && x.TA(kSaturn) > 18 && x.SAP(kPluto) > 75 && x.TT(kPluto) > x.TH(kVenus); },
         .to = channel_1, .text = "Совместные финансы, страховые выплаты, тема смерти. Возможны болезни, кражи и несчастные случаи."},
    }},
    {.value = 9, .rows = {
        {.id = "A9", .when = [](X x) {
             // MAL of the maha lord must be below 4 and also below its benefic points: 3 against 5
             // passes, 3 against 2 does not.
             return x.MAL(m(x)) < 4 && x.benefic_points(m(x)) > x.MAL(m(x)) && x.TU(kJupiter) > x.TA(kSaturn) &&
                    x.SNST() > x.SNAT() && x.SPS(kSaturn) == "DOB" && x.TS(kSaturn) == "DOB" && x.NS(m(x)) == "DOB"; },
         .to = channel_1, .text = "Благоприятные результаты во многих делах."},
    }},
    {.value = 10, .rows = {
        {.id = "A10", .when = [](X x) {
             return x.SK(kMoon) > 0 && x.benefic_points(m(x)) > x.MAL(m(x)) && x.TU(kJupiter) > 8 && x.TS(kVenus) == "DOB" &&
                    x.TS(kPluto) == "DOB" && x.SNST() > x.SNAT() && x.benefic_points(kJupiter) > x.MAL(kJupiter); },
         .to = channel_9, .text = "В основном хороший период: события в карьере и в положении в обществе."},
    }},
    {.value = 11, .rows = {
        {.id = "A11a", .when = [](X x) {
             return x.benefic_points(m(x)) > x.MAL(m(x)) && x.TU(kJupiter) > 8 && x.TS(kVenus) == "DOB" && x.SPS(kJupiter) == "DOB"; },
         .to = channel_1, .text = "Деньги из новых источников, неожиданные возможности, новые предприятия, достижение высоких целей."},
        {.id = "A11b", .inside = "A11a", .when = [](X x) {
             // Block A runs house 11 when its lord is the maha lord, so house_lord(11) and m(x)
             // are the same planet here. TU of Jupiter has to rise from above 8 in A11a to above
             // 11.
             return x.benefic_points(house_lord(x.s, 11)) > 5 && x.NSU(kJupiter) > 7 && x.TU(kJupiter) > 11 &&
                    x.NS(kVenus) == "DOB" && x.NS(kJupiter) == "DOB"; },
         .to = channel_1, .text = "Bнезапное богатство,."},
    }},
    {.value = 12, .rows = {
        {.id = "A12", .when = [](X x) {
             // Any one of the four planet tests opens the row, so with Saturn as maha lord the
             // value of AN() does not matter. The remaining tests must all hold.
             return (x.AN() == m(x) || m(x) == double{kSaturn} || x.AN() == kSaturn || x.AN() == kPluto) && x.NK(kJupiter) < -4 &&
                    x.TA(kMoon) > x.TU(kJupiter) && x.MAL(m(x)) > x.benefic_points(m(x)) && x.TA(kSaturn) > 19; },
         .to = channel_1, .text = kTroubledPeriod},
    }},
}};

// House block B: the rows of house K. K, a house number, also serves as a body
// index in B5 (K = 5: Mars) and B12a (K = 12: Rahu).
const rules::Table<DashaLabels> kHouseBlockB{"dasa", house_in_hand, {
    {.value = 1, .rows = {
        {.id = "B1a", .when = [](X x) { return x.AN() == kPluto && x.TA(kJupiter) > 19; },
         .to = channel_1, .text = kProfessionalFall},
        {.id = "B1b", .when = [](X x) { return x.TS(kSaturn) == "POR" && x.illness_score() > x.health_score() && x.TA(kMoon) > 19; },
         .to = channel_6, .text = "Возможны болезни головы."},
    }},
    {.value = 2, .rows = {
        {.id = "B2a", .when = [](X x) { return x.TU(kJupiter) > 5 && x.TU(kMercury) > 8; },
         .to = channel_1, .text = "На первом плане финансовые дела, образование или учеба."},
        {.id = "B2b", .when = [](X x) {
             // The sentence of A2c under other tests: the maha lord is not consulted, and Mars is
             // measured by TA instead of MAL.
             return x.TA(kSaturn) > 13 && x.TS(kMoon) == "POR" && x.TA(kMars) > 19 && x.illness_score() > x.health_score(); },
         .to = channel_6, .text = kFaceMouthTeethRightEye},
    }},
    {.value = 3, .rows = {
        {.id = "B3a", .when = [](X x) { return x.benefic_points(kMercury) > 9 && x.TU(kProserpina) > 8; },
         .to = channel_9, .text = "Литературные успехи, кропотливая работа, короткие поездки."},
        {.id = "B3b", .when = [](X x) { return x.TA(kSaturn) > 25 && x.illness_score() > x.health_score(); },
         .to = channel_6, .text = kArmsRightEar},
    }},
    {.value = 4, .rows = {
        {.id = "B4", .when = [](X x) {
             return x.TA(kSun) > 25 && x.TA(kSaturn) > 9 && x.illness_score() > x.health_score() && x.TT(kSun) > 5 &&
                    x.NAF(kSun) > 9; },
         .to = channel_1, .text = "Заболевания сердца."},
    }},
    {.value = 5, .rows = {
        {.id = "B5", .when = [](X x) {
             // The counterpart of gate A5, with body K in place of the maha lord and a further
             // demand of more than 9 benefic points for Jupiter. B5a and B5b hang on it.
             return x.benefic_points(kJupiter) > 9 && x.SNST() > x.SNAT() && x.TNST() > x.TNAT() &&
                    x.MAL(x.k) < x.benefic_points(x.k); }},
        {.id = "B5a", .inside = "B5", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn); },
         .to = channel_1, .text = "Очень хорошие результаты."},
        {.id = "B5b", .inside = "B5", .when = [](X x) {
             // This row weighs the scores for children, whereas A5b writes the same sentence from
             // the scores for wealth and poverty.
             return x.life_score_children() > x.life_score_children_troubles() && x.TU(kJupiter) > 9 && x.SAP(kSaturn) > 90 &&
                    x.NK(kJupiter) > 5; },
         .to = channel_9, .text = kChildrenInvestmentsCreativity},
    }},
    {.value = 7, .rows = {
        {.id = "B7", .when = [](X x) { return x.benefic_points(kJupiter) > x.MAL(kJupiter) && x.LSM() > x.life_score_marriage_troubles(); },
         .to = channel_7, .text = kMarriedLifeAndPartnerships},
    }},
    {.value = 8, .rows = {
        {.id = "B8", .to = channel_1, .text = "Общие финансы, страхование и тема смерти. Возможны кражи, несчастные случаи, хронические болезни и болезни половой системы."},
    }},
    {.value = 11, .rows = {
        {.id = "B11", .when = [](X x) { return x.SK(kSaturn) < 0 && x.TS(kSaturn) == "POR" && x.TA(kJupiter) > 16 && x.TT(kJupiter) > 6; },
         .to = channel_6, .text = "Болезни могут затронуть ноги, особенно лодыжки."},
    }},
    {.value = 12, .rows = {
        {.id = "B12a", .when = [](X x) {
             // The last points test reads body 12 because K is 12 in this group. A12 makes the
             // same comparison for the maha lord.
             return one_of(x.AN(), {kNorthNode, kSaturn, kPluto}) && x.TS(kMoon) == "POR" &&
                    x.MAL(x.k) > x.benefic_points(x.k) && x.TA(kSaturn) > 19; },
         .to = channel_1, .text = kTroubledPeriod},
        {.id = "B12b", .when = [](X x) {
             return x.NA(kSaturn) > 85 && x.age() > 29 && x.NA(kUranus) > 65 && x.NA(kNeptune) > 45; },
         .to = channel_9, .text = "Oпыт аскетизма, духовной жизни, самореализации и просветления."},
    }},
}};
// clang-format on

// House K of block B: the sign of the lord of house 12, then, house by house,
// replaced by the number of each house whose sign equals the value in hand.
int house_block_b_house(const Session& s) {
    // The value starts as a sign and may turn into a house number during the loop, which is why
    // one variable holds both.
    double k = S(s, house_lord(s, 12));
    // The loop does not stop at a match, and a replaced value is compared again with the later
    // houses. With house signs 10, 11, 12, 1 and so on up to 9, and a starting sign of 1, house 4
    // gives 4, house 7 (sign 4) gives 7 and house 10 (sign 7) gives 10. The result is 10, so
    // house_of_sign, which would return 4, cannot replace it.
    for (int l = 1; l <= 12; ++l)
        if (house_sign(s, l) == k) k = l;
    // If no house sign matches, the sign number itself is returned and used as the house.
    return static_cast<int>(k);
}

}  // namespace

// Gathers in one pass the values the rules compare, without changing the session. The lords in
// force, the transit positions and arudha_house12 must be set beforehand, as later changes to them
// do not reach the returned copy.
RunningDashaSigns running_dasha_signs(const Session& s) {
    RunningDashaSigns d;
    const double ayanamsa = s.natal.ayanamsa;
    d.S7 = S(s, house_lord(s, 7));
    // The outer call turns the sign into its ruler, so D holds a planet number.
    d.D = classical_ruler(s, S(s, antar(s)));
    // N5 and N9 go from a navamsa sign to its ruler and then to that ruler's sign. H5 to V9 below
    // stop at the counted sign itself.
    d.N5 = S(s, classical_ruler(s, nth_sign(navamsa_house_sign(s, 7), 5)));
    d.N9 = S(s, classical_ruler(s, nth_sign(navamsa_house_sign(s, 7), 9)));
    d.H5 = nth_sign(house_sign(s, 7), 5);
    d.H9 = nth_sign(house_sign(s, 7), 9);
    d.L5 = nth_sign(lord_sign(s, 7), 5);
    d.L9 = nth_sign(lord_sign(s, 7), 9);
    d.V5 = nth_sign(body_sign(s, kVenus), 5);
    d.V9 = nth_sign(body_sign(s, kVenus), 9);
    // Uses the pratyantar lord kept for the forecast, not pratyantar_lord, which the period loop
    // overwrites at each step.
    d.P = S(s, s.vedic.forecast_pratyantar_lord.num());
    // Built from P, so it must follow the line above.
    d.PD = S(s, classical_ruler(s, d.P));
    // The transit Sun's and the transiting lord of house 7's sidereal signs, the
    // difference reduced into the circle first: a Sun early in tropical Aries
    // stands in sidereal Pisces.
    d.TS = sign_of(s.transit_positions[kSun] - ayanamsa);
    d.TS5 = nth_sign(d.TS, 5);
    d.TS9 = nth_sign(d.TS, 9);
    d.NR = classical_ruler(s, navamsa_house_sign(s, 1));
    // The lord is that of the natal house 7, but its position is the transiting one. M3 and M4
    // later use this sign number as a house number.
    d.T7 = sign_of(at(s.transit_positions, house_lord(s, 7)) - ayanamsa);
    d.AH = house_of_sign(s, s.vedic.arudha_house12);
    // R must be known before RH, which looks for the house that carries this sign.
    d.R = S(s, classical_ruler(s, s.vedic.arudha_house12));
    d.RH = house_of_sign(s, d.R);
    // With AH at 9 the three sums wrap to 2, 4 and 8.
    d.AH5 = house_plus(d.AH, 5);
    d.AH7 = house_plus(d.AH, 7);
    d.AH11 = house_plus(d.AH, 11);
    return d;
}

// Computes the signs once, then runs the general rules, block A, block B and the period block in
// that order. The lords in force must already be set, because maha(s) decides which houses block A
// visits.
void dasa(Session& s) {
    const RunningDashaSigns signs = running_dasha_signs(s);
    DashaLabels general(s, 0, signs);
    kGeneralRules.run(s, general);

    // Block A: each house the maha lord rules (a planet ruling two signs runs
    // twice; Rahu and Ketu rule none).
    for (int h = 1; h <= 12; ++h) {
        // Each matching house gets its own labels, since the number passed in is the key that
        // selects the rows of kHouseBlockA.
        if (house_lord(s, h) != maha(s)) continue;
        DashaLabels house(s, h, signs);
        kHouseBlockAOpening.run(s, house);
        kHouseBlockA.run(s, house);
    }

    // Block B runs once, whatever the maha lord is. A K of 6, 9 or 10 has no group and writes
    // nothing, while the row for 8 carries no condition.
    DashaLabels block_b(s, house_block_b_house(s), signs);
    kHouseBlockB.run(s, block_b);

    running_dasha_period_block(s);
}
