/*
 * Holds two tables of forecast rules, one for transiting Saturn and one for transiting Jupiter in
 * opposition to a natal point, with an entry for each point from the Sun to Pluto, and runs each
 * table on a session through its own function. A row pairs a condition over Labels with a channel
 * and a Russian line of text. Rows without text, S1 and S2, serve only as conditions that later
 * rows name in .inside. A row named that way stands above the rows that name it, so keep that
 * order when adding or moving rules. The conditions take Labels as const, and the one writer here
 * is the entry hook of Saturn's Sun entry.
 */
#include "forecast/transits/transit_saturn_jupiter_opposition_texts.h"

#include "reading/forecast_lines.h"
#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;

// Hook for the Sun entry of the Saturn table. It adds to a running value instead of setting it, so
// each further call on the same session raises Saturn's figure by another 1.
void raise_saturn_tension(Labels& x) { x.s.forecast.solar_tense_strength_plain[kSaturn] += 1; }

// clang-format off
const PointTable kSaturnOppositionTexts{"transit_saturn_opposition_texts", {
    {.point = kSun, .heading = "    ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С СОЛНЦЕМ",
     .solar_heading = "    COЛЯРНЫЙ САТУРН В ОППОЗИЦИИ С СОЛНЦЕМ", .on_entry = raise_saturn_tension, .rows = {
        {.id = "S1", .when = [](const Labels& x) { return x.TNAT() > x.TNST() && x.SA(kMercury) > 3; }},
        {.id = "SO1", .inside = "S1", .when = [](const Labels& x) { return x.SA(kSaturn) > 5 && x.SA(kJupiter) > 4; },
         .to = channel_1, .text = "В этот период возможны неудачи в работе и финансовые потери."},
        {.id = "SO2", .inside = "SO1",
         .to = channel_1, .text = "Ожидаемая прибыль не приходит, клиенты не в состоянии платить, получить кредит трудно. Возможны крупные убытки при купле и продаже имущества, разочаруют и акции, и другие вложения."},
        {.id = "SO3",
         .when = [](const Labels& x) {
             // SO4 and SO6 name this rule in .inside, so a change to these bounds also affects
             // when they can apply. R(7) gives the index that STS is then asked about, so the
             // point tested can differ between sessions.
             return x.STS(x.R(7)) > 2 && x.NA(kUranus) > 45 && x.SPM(kPluto) > 1 && x.SPM(kSaturn) > 0.5;
         },
         .to = channel_7, .text = forecast_lines::kTroubleWithHusband},
        {.id = "SO4", .inside = "SO3",
         .when = [](const Labels& x) {
             // All comparisons are strict: SK(kMoon) of -3 fails and -4 passes, while SK(kVenus)
             // of 0 fails.
             return x.STS(kMoon) > 1 && x.STS(kVenus) > 1 && x.SK(kMoon) < -3 && x.SK(kVenus) < 0 && x.TA(kVenus) > 15 &&
                    x.TA(kMars) > 15 && x.SA(kSaturn) > 1 && x.TA(kUranus) > 8 && x.SA(kVenus) > 4;
         },
         // No full stop: the next rule's line ends the sentence.
         .to = channel_7, .text = "Напряженный период: подавленность, отчуждение в личных отношениях, обманутые надежды, новые семейные заботы"},
        {.id = "SO5", .inside = "SO4",
         .when = [](const Labels& x) {
             // Either bracketed group is enough. With TT(kSaturn) at 5 the first group fails, as
             // it needs more than 6, but the second can still hold, as it needs more than 4. The
             // text starts in lower case because it finishes the sentence begun by SO4, so the two
             // rows have to stay adjacent and in this order.
             return (x.SK(kPluto) < -3 && x.TT(kSaturn) > 6 && x.NK(kSaturn) < -6 && x.TNAT() > x.TNST() &&
                     x.SA(kMars) > 9 && x.SA(kSaturn) > 9 && x.SA(kUranus) > 7 && x.TT(kPluto) > 8 &&
                     x.SS(kMoon) == "POR") ||
                    (x.SK(kSaturn) < 2 && x.TT(kSaturn) > 4 && x.TA(kSaturn) > 1.5 && x.TT(kMars) > 1 &&
                     x.STS(kPluto) > 8);
         },
         .to = channel_7, .text = "или даже драмы и трагедии."},
        {.id = "SO6", .inside = "SO3",
         .when = [](const Labels& x) {
             // A sibling of SO4 under SO3, not a child of SO4, so both lines can appear for one
             // session. The SPM(kSaturn) test repeats the one in SO3; lowering the bound there
             // alone would not loosen this rule.
             return x.STS(kVenus) > 1 && x.SPM(kSaturn) > 0.5 && x.STS(kMoon) > 19 && x.SA(kVenus) > 3 &&
                    x.SA(kSun) > 3 && x.SA(kSaturn) > 1 && x.SA(kPluto) > 8 && x.SK(kSaturn) < 2;
         },
         .to = channel_7, .text = "Надежды на партнерство не сбудутся: возможны расставание или отчуждение."},
        {.id = "SO7",
         .when = [](const Labels& x) {
             // A tie between TNAT and TNST fails. SO8 has no condition of its own and rests
             // entirely on this rule, while SO9 adds a test of TA(kSun), so a looser bound here
             // lets through up to three lines.
             return x.TNAT() > x.TNST() && x.NK(kSaturn) < 0 && x.STS(kSaturn) > 1 && x.SA(kSaturn) > 4 &&
                    x.SA(kMercury) > 5 && x.SA(kMoon) > 7;
         },
         .to = channel_6, .text = "Апатия, могут пострадать кости, кожа, селезенка и колени. Подавленность, безотчетный страх и недоверие к врачам, а врачебные ошибки в этот период особенно вероятны."},
        {.id = "SO8", .inside = "SO7",
         .to = channel_6, .text = "Даже здоровые люди ощущают упадок сил, снижение сопротивляемости и жизненного тонуса."},
        {.id = "SO9", .inside = "SO7", .when = [](const Labels& x) { return x.TA(kSun) > 9; },
         .to = channel_6, .text = "Сейчас дают о себе знать малейшие признаки остеохондроза, могут беспокоить зубы."},
        {.id = "SO10",
         .when = [](const Labels& x) { return x.cs85() == 0 && x.SS(kSaturn) == "DOB" && x.NSU(kSaturn) > 5; },
         .to = channel_6, .text = "Эти дни подходят для удаления зубов, но не для их лечения или протезирования."},
        {.id = "SO11",
         .when = [](const Labels& x) {
             // Stands alone, outside SO7, so the injury warning does not need the low-vitality
             // line to have applied.
             return x.SA(kPluto) > 7 && x.NK(kSaturn) < -4 && x.SA(kUranus) > 13 && x.SA(x.R(6)) > 9;
         },
         .to = channel_6, .text = "Остерегайтесь травм, несчастных случаев и падений с высоты."},
    }},
    {.point = kMoon, .heading = "   ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С ЛУНОЙ",
     .solar_heading = " COЛЯРНЫЙ САТУРН В ОППОЗИЦИИ С ЛУНОЙ", .enter = birth_time_known, .rows = {
        {.id = "SO12",
         .when = [](const Labels& x) {
             // The Moon entries of both tables carry the birth_time_known condition, and no other
             // entry has one. Keep it on any Moon entry that is split or copied.
             return x.TA(kSaturn) > 11 && x.NA(kSaturn) > 65 && x.SA(kSaturn) > 5 && x.STS(kSaturn) > 1 &&
                    x.SS(kPluto) == "POR";
         },
         .to = channel_1, .text = forecast_lines::kLifeWithComplications},
        {.id = "SO13",
         .when = [](const Labels& x) {
             // Close to SO12 but not nested in it. SA(kSaturn) of 6 satisfies SO12's bound and
             // fails this one, and the POR test is on the Moon instead of Pluto, so either rule
             // can hold without the other.
             return x.NK(kSaturn) < -4 && x.NA(kSaturn) > 65 && x.SA(kSaturn) > 6 && x.STS(kSaturn) > 1 &&
                    x.SS(kMoon) == "POR";
         },
         .to = channel_6, .text = "Возможны перепады настроения и приступы депрессии."},
    }},
    {.point = kMercury, .heading = "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С МЕРКУРИЕМ", .rows = {
        {.id = "SO14",
         .when = [](const Labels& x) {
             // R(6) is resolved first and its result is used as the index for SA, the same as a
             // named point.
             return x.TNAT() > x.TNST() && x.SA(x.R(6)) > 5 && x.SA(kSaturn) > 5 && x.SA(kMercury) > 7 &&
                    x.STS(kMars) > 1;
         },
         .to = channel_6, .text = "Ослабленный иммунитет делает возможными инфекции и простуды."},
        {.id = "SO15",
         .when = [](const Labels& x) {
             // Neither this rule nor SO14 contains the other. SA(kSaturn) of 6 can pass SO14 but
             // not this, while SA(kMercury) of 6 can pass this but not SO14.
             return x.TT(kSaturn) > 2 && x.SA(x.R(6)) > 6 && x.SA(kSaturn) > 7 && x.SA(kMercury) > 5 && x.SA(kMoon) > 6;
         },
         .to = channel_6, .text = "Может проявиться подавленность, которая скажется на здоровье."},
        {.id = "SO16",
         .when = [](const Labels& x) {
             // The bound for TT(kSaturn) is looked up with TH instead of being written as a
             // number, so it cannot be judged from this line alone.
             return x.SA(kSaturn) > 9 && x.SA(kMercury) > 7 && x.SS(kMoon) == "POR" && x.TT(kMercury) > 2 &&
                    x.TT(kSaturn) > x.TH(kSaturn) && x.TT(x.R(6)) > 2;
         },
         .to = channel_6, .text = forecast_lines::kDepressiveStates},
        {.id = "SO17",
         .when = [](const Labels& x) {
             // Five rows, SO18 to SO22, name this rule in .inside and write to three different
             // channels. Tightening a bound here therefore affects work, travel and relationship
             // lines as well as the health line.
             return x.SS(kSaturn) == "POR" && x.SA(kMercury) > 7 && x.SS(kMoon) == "POR" && x.TT(kMercury) > 2 &&
                    x.TT(kSaturn) > 1 && x.TT(x.R(6)) > 1 && x.SA(kNeptune) > 2;
         },
         .to = channel_6, .text = forecast_lines::kBowelsAndBreathing},
        {.id = "SO18", .inside = "SO17", .when = [](const Labels& x) { return x.SA(x.R(6)) > 7; },
         .to = channel_6, .text = forecast_lines::kClumsyInjuries},
        {.id = "SO19", .inside = "SO17",
         .when = [](const Labels& x) {
             // SA(kMercury) above 6 is weaker than the bound of 7 in SO17, so it only begins to
             // matter if SO17's bound is lowered below 6.
             return x.SA(kJupiter) > 8 && x.SA(kMercury) > 6 && x.SS(x.R(6)) == "POR" && x.SA(x.R(10)) > 7 &&
                    x.STS(kMercury) > x.TH(kMercury) && x.STS(kJupiter) > 1 && x.STS(kMars) > 1;
         },
         .to = channel_1, .text = forecast_lines::kWorkAndLawTroubles},
        {.id = "SO20", .inside = "SO17",
         .when = [](const Labels& x) {
             // SPS is compared with a string here, unlike SPM, which the Sun rules compare with
             // numbers. The POR test on the Moon is already required by SO17.
             return x.SPS(x.R(9)) == "POR" && x.SA(kMercury) > 5 && x.SS(x.R(3)) == "POR" && x.SS(kMercury) == "POR" &&
                    x.SS(kMoon) == "POR" && x.STS(kMercury) > 1 && x.SA(kJupiter) > 3;
         },
         .to = channel_1, .text = forecast_lines::kTripsFallThrough},
        {.id = "SO21", .inside = "SO17",
         .when = [](const Labels& x) {
             // Independent of SO22 below: both write to channel_7 and share three POR tests, so
             // one session can receive both lines.
             return x.SA(kVenus) > 6 && x.SS(x.R(7)) == "POR" && x.SS(kMercury) == "POR" && x.SS(kMoon) == "POR" &&
                    x.TT(kVenus) > 1 && x.SA(kMars) > 2;
         },
         .to = channel_7, .text = "Могут возникнуть трудности в общении с партнером."},
        {.id = "SO22", .inside = "SO17",
         .when = [](const Labels& x) {
             // TT(kSaturn) must exceed 2 here but only 1 in SO17, so a value of 2 passes the outer
             // rule and stops at this one.
             return x.SA(x.R(12)) > 7 && x.SS(x.R(7)) == "POR" && x.SS(kMercury) == "POR" && x.SS(kMoon) == "POR" &&
                    x.TT(kPluto) > 2 && x.TT(kSaturn) > 2;
         },
         .to = channel_7, .text = "Вы можете оказаться в некоторой изоляции от близких и окружающих."},
    }},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С ВЕНЕРОЙ", .rows = {
        {.id = "S2", .when = [](const Labels& x) { return x.age() > 16 && x.age() < 57; }},
        {.id = "SO23", .inside = "S2",
         .when = [](const Labels& x) {
             // The surrounding S2 excludes both its limits, so whole ages 17 to 56 pass. This is
             // the only rule in either table that checks the forecast mode, which fits a text that
             // speaks of "this day".
             return x.fm() == kForecastByDays && x.SS(x.R(7)) == "POR" && x.SS(kLilith) == "POR" && x.SA(kVenus) > 6 &&
                    x.SS(kMoon) == "POR" && x.STS(kSaturn) > x.TH(kJupiter) && x.STS(kVenus) > x.TH(kVenus);
         },
         .to = channel_7, .text = "Этот день могут омрачить любовные огорчения, неудовлетворенность, ревность и сексуальные излишества."},
        {.id = "SO24", .inside = "S2",
         .when = [](const Labels& x) {
             // Shares the age limits of S2 with SO23 but has no mode check, so it is not confined
             // to the forecast by days. SU(kVenus) is the bound for two separate tests, on Saturn
             // and on Mercury.
             return x.SK(kMoon) < 0 && x.STS(kSaturn) > x.TH(kVenus) && x.SA(x.R(7)) > 6 &&
                    x.SA(kSaturn) > x.SU(kVenus) && x.SS(kMoon) == "POR" && x.SA(kMercury) > x.SU(kVenus) &&
                    x.STS(kMars) > x.TH(kMars);
         },
         .to = channel_7, .text = "Постоянные перемены настроения вызывают разлад с партнером, отдаляют семью и охлаждают чувства к Вам."},
    }},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С МАРСОМ", .rows = {
        {.id = "SO25", .when = [](const Labels& x) { return x.SA(kSaturn) > 9 && x.TA(kSaturn) > 15; },
         .to = channel_6, .text = "Вероятны проблемы с зубами и их удаление, но для лечения или имплантации период неподходящий."},
    }},
    {.point = kJupiter, .heading = " ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С ЮПИТЕРОМ",
     .solar_heading = "       Солярный САТУРН В оппозиции с ЮПИТЕРОМ", .rows = {
        {.id = "SO26",
         .when = [](const Labels& x) {
             // SU is itself tested against a number here, whereas in SO24 it supplies the bound.
             return x.SS(kMars) == "POR" && x.SK(kJupiter) < 0 && x.SU(kMars) > 4 && x.SS(kMercury) == "POR" &&
                    x.SA(x.R(7)) > 0;
         },
         .to = channel_1, .text = "Вы с особым напором добиваетесь своего и не боитесь нарушать договоренности."},
    }},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С САТУРНОМ", .rows = {
        {.id = "SO27",
         .when = [](const Labels& x) {
             // Fifteen tests must all hold, so a single failing one withholds this severe line.
             // Twelve passing strongly does not make up for one that misses, since nothing is
             // summed.
             return x.NK(kSaturn) < 0 && x.SS(kMercury) == "POR" && x.TNAT() > x.TNST() && x.TT(kSaturn) > 5 &&
                    x.SA(x.R(6)) > 5 && x.SA(kJupiter) > 4 && x.SA(kSaturn) > 6 && x.TA(kMoon) > 15 &&
                    x.TA(kSaturn) > 19 && x.TA(kMars) > 9 && x.TT(kMars) > 5 && x.TT(kPluto) > x.TH(kJupiter) &&
                    x.SA(kMars) > 8 && x.SA(kPluto) > 7 && x.SA(kMoon) > 5;
         },
         .to = channel_6, .text = "Значительно возрастает вероятность несчастных случаев, травм и серьезных болезней."},
    }},
    {.point = kUranus, .heading = "   ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С НАТАЛЬНЫМ УРАНОМ",
     .solar_heading = "   Солярный САТУРН В ОППОЗИЦИИ c натальным УРАНОМ"},
    {.point = kNeptune, .heading = "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С НЕПТУНОМ"},
    {.point = kPluto, .heading = "  ТРАНЗИТНЫЙ САТУРН В ОППОЗИЦИИ С ПЛУТОНОМ", .rows = {
        {.id = "SO28",
         .when = [](const Labels& x) {
             // TU(kJupiter) is the one reading with a numeric ceiling; raising that number loosens
             // the rule, while raising the other numbers tightens it.
             return x.TT(kMars) > 7 && x.TNAT() > x.TNST() && x.TU(kJupiter) < 5 && x.TA(kPluto) > 9 &&
                    x.TT(kPluto) > 5 && x.TT(kNeptune) > 3 && x.TT(kChiron) > 2 && x.SA(kSaturn) > 5 &&
                    x.SA(kPluto) > 7 && x.SA(x.R(8)) > 5;
         },
         .to = channel_1, .text = "Мрачная экономическая обстановка, шантаж, насилие или угрозы в профессиональных делах. Возможны конфликты из-за налогов, общего капитала, корпоративных интересов, страховки, алиментов и наследства."},
        {.id = "SO29",
         .when = [](const Labels& x) {
             // The separation is read once so that both groups below judge the same value.
             const double sep = x.sep(kSaturn, kPluto);
             // The two ranges do not overlap. At 90 only the first group can apply, at 178 only
             // the second, and at 100 neither. The second asks more of TA(R(8)), 9 against 6, and
             // adds a POR test on Mars, but accepts a lower SA(kPluto).
             return (sep > 86 && sep < 94 && x.TA(x.R(8)) > 6 && x.SS(kPluto) == "POR" && x.SA(kPluto) > 7 &&
                     x.NS(kPluto) == "POR" && x.NA(kPluto) > 65 && x.SA(kSaturn) > 7) ||
                    (sep > 175 && x.TA(x.R(8)) > 9 && x.SS(kPluto) == "POR" && x.SA(kPluto) > 6 &&
                     x.NS(kPluto) == "POR" && x.NA(kPluto) > 65 && x.SA(kSaturn) > 7 && x.SS(kMars) == "POR");
         },
         .to = channel_1, .text = "Период больших бедствий от внешних сил, которым трудно противостоять: политических кризисов, войн, переворотов, эпидемий, землетрясений и аварий."},
        {.id = "SO30",
         .when = [](const Labels& x) {
             // Three groups use this value, and their ranges are slightly wider than those in
             // SO29: 94.3 is outside that rule but inside this one.
             const double sep = x.sep(kSaturn, kPluto);
             // The first two ranges overlap. At 94.7 only the second group can apply; at 90 either
             // can. With SA(kPluto) at 6 the first fails, yet the second can still hold, provided
             // Mercury is POR instead of the Moon.
             return (sep > 86 && sep < 94.5 && x.TA(kSaturn) > 8 && x.SA(kPluto) > 6 && x.NS(kPluto) == "POR" &&
                     x.NA(kPluto) > 65 && x.SA(kSaturn) > 6 && x.SS(kMoon) == "POR") ||
                    (sep > 85 && sep < 95 && x.SA(kPluto) > 5 && x.NS(kPluto) == "POR" && x.NA(kPluto) > 60 &&
                     x.SA(kSaturn) > 4 && x.SS(kMercury) == "POR") ||
                    (sep > 174 && x.SS(kPluto) == "POR" && x.SA(kPluto) > 5 && x.NS(kPluto) == "POR" &&
                     x.NA(kPluto) > 60 && x.SA(kSaturn) > 4 && x.SS(kMars) == "POR" && x.STS(kPluto) > x.TH(kSaturn));
         },
         .to = channel_1, .text = "Трудности затронут не только Вас, но и многих Ваших сверстников."},
        {.id = "SO31",
         .when = [](const Labels& x) {
             // Covers only the wide separation, with no counterpart for the range near 90. At
             // 174.5 this rule and the last group of SO30 can apply while SO29 cannot. It tests
             // TA(kPluto) and not SA(kPluto), so it is not simply a stricter SO30.
             return x.sep(kSaturn, kPluto) > 174 && x.TA(kSaturn) > 13 && x.SS(kPluto) == "POR" && x.TA(kPluto) > 6 &&
                    x.NS(kPluto) == "POR" && x.NA(kPluto) > 65 && x.SA(kSaturn) > 6 && x.SS(kMars) == "POR" &&
                    x.STS(kPluto) > x.TH(kSaturn);
         },
         .to = channel_6, .text = "Довольно опасный для здоровья период: чувство угрозы, страх смерти, тяжелые мысли, поэтому следите за необычными психическими реакциями и симптомами. Психические болезни обостряются, приступы и припадки учащаются, а интерес к смерти или столкновение со смертью других может вызвать серьезные расстройства."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kJupiterOppositionTexts{"transit_jupiter_opposition_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С СОЛНЦЕМ"},
    {.point = kMoon, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С ЛУНОЙ", .enter = birth_time_known, .rows = {
        {.id = "J1",
         .when = [](const Labels& x) {
             // Two of the bounds come from lookups on Mercury, TH for Jupiter's STS and SU for
             // Neptune's SA; the other tests use fixed values.
             return x.SA(kSaturn) > 5 && x.SS(kMoon) == "POR" && x.SS(kMercury) == "POR" &&
                    x.STS(kJupiter) > x.TH(kMercury) && x.SS(kJupiter) == "POR" && x.SA(kNeptune) > x.SU(kMercury) &&
                    x.SS(x.R(4)) == "POR";
         },
         .to = channel_1, .text = forecast_lines::kHardTimeForRealEstate},
    }},
    {.point = kMercury, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С ВЕНЕРОЙ"},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С МАРСОМ", .rows = {
        {.id = "J2",
         .when = [](const Labels& x) {
             // Not linked to J3 through .inside, so the two Mars lines are decided separately.
             return x.SA(kJupiter) > 6 && x.SA(x.R(10)) > 2 && x.STS(x.R(7)) > 1 && x.SA(kMars) > 5 &&
                    x.SA(kMercury) > 3 && x.STS(kMercury) > 1;
         },
         .to = channel_1, .text = forecast_lines::kDisagreementsWithSuperiors},
        {.id = "J3",
         .when = [](const Labels& x) {
             // The groups need opposite ranges of SK(kMars), below 0 or above 4, so they can never
             // both hold, and a value from 0 to 4, such as 2, rules the line out whatever else is
             // true.
             return (x.SS(kMars) == "POR" && x.SK(kMars) < 0 && x.TA(kMars) > 16) ||
                    (x.SS(kMercury) == "POR" && x.SK(kMars) > 4 && x.STS(kMars) > 1 && x.SA(kMars) > 6);
         },
         .to = channel_1, .text = forecast_lines::kConflictsFromHaste},
    }},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С ЮПИТЕРОМ", .rows = {
        {.id = "J4",
         .when = [](const Labels& x) {
             // NK(kJupiter) must be negative; zero is not enough.
             return x.NK(kJupiter) < 0 && x.TA(kJupiter) > 9 && x.SS(kPluto) == "POR" && x.SA(kMars) > 9 &&
                    x.SS(kChiron) == "POR" && x.STS(kJupiter) > 1;
         },
         .to = channel_1, .text = "Возможны проблемы с законом."},
    }},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С САТУРНОМ", .rows = {
        {.id = "J5",
         .when = [](const Labels& x) {
             // The bound of 1.5 is strict as well, so a reading of exactly 1.5 gives no line.
             return x.SA(kVenus) > 8 && x.SS(x.R(7)) == "POR" && x.SS(kVenus) == "POR" && x.STS(kVenus) > 1.5 &&
                    x.SS(kMoon) == "POR";
         },
         .to = channel_7, .text = forecast_lines::kCoolingOfPartnership},
    }},
    {.point = kUranus, .heading = " ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С УРАНОМ"},
    {.point = kNeptune, .heading = "   ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С НЕПТУНОМ", .rows = {
        {.id = "J6",
         .when = [](const Labels& x) {
             // J6 and J7 are not exclusive. SA(kNeptune) of 6 and SA(kMercury) of 7 satisfy those
             // bounds in both rules, so both business warnings can appear together.
             return x.TA(kNeptune) > 8 && x.SA(kMercury) > 6 && x.SS(kVenus) == "POR" && x.SA(kNeptune) > 3 &&
                    x.STS(kPluto) > 1 && x.STS(kMars) > 1 && x.SA(x.R(7)) > 6 && x.SS(kMercury) == "POR" &&
                    x.SS(kPluto) == "POR";
         },
         .to = channel_1, .text = "Деловое сотрудничество неблагоприятно: оно чревато интригами и скандалами, способными пошатнуть достигнутое положение."},
        {.id = "J7",
         .when = [](const Labels& x) {
             // The first test sets one reading against another, so it can change when either side
             // moves, even if TA(kSaturn) stays the same.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.TA(kJupiter) > 7 && x.STS(kNeptune) > 1 && x.SA(kMercury) > 5 &&
                    x.SA(kNeptune) > 5 && x.TT(kMercury) > 1 && x.SA(x.R(2)) > 4 && x.SS(kMercury) == "POR" &&
                    x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Возможны потери из-за опрометчивых шагов ради умножения достатка. Вы склонны переоценивать свои средства и возможности и видеть положение в слишком радужном свете."},
    }},
    {.point = kPluto, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В ОППОЗИЦИИ С ПЛУТОНОМ"},
}};
// clang-format on

}  // namespace

// Returns nothing; the session is passed by non-const reference and the table's Sun hook changes
// it. Running this twice on one session can therefore raise Saturn's figure twice.
void transit_saturn_opposition_texts(Session& s) { kSaturnOppositionTexts.run(s); }
// This table has no entry hook, and its Sun, Mercury, Venus, Uranus and Pluto entries have a
// heading but no rules.
void transit_jupiter_opposition_texts(Session& s) { kJupiterOppositionTexts.run(s); }
