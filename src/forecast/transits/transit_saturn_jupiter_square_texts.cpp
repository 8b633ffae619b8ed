/*
 * Picks the Russian readings for a moving Saturn or Jupiter in square to a natal point, using one
 * constant rule table per moving planet. A table groups its rows by natal point; a row pairs a
 * test over Labels with a channel and a text, and a row without a text is a gate for the later
 * rows that name it in .inside. The two entry points at the end pass the session to the run of
 * their table. Chart positions, cusps and scores must therefore be filled in before either call,
 * because the tests read them straight from the session.
 */
#include "forecast/transits/transit_saturn_jupiter_square_texts.h"

#include <cmath>

#include "chart/arcs.h"
#include "reading/forecast_lines.h"
#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;

// The Sun in house VI, strictly between the cusps of VI and VII; the house may
// span 0 degrees Aries.
bool natal_sun_in_solar_sixth(const Labels& x) {
    // Cusp arrays are indexed by house number, so 6 and 7 are the two edges of house VI. This
    // pairs the natal Sun with the solar cusps; Q5 and Q7 depend on that mix of charts.
    return strictly_inside_house(x.s.solar_cusps[6], x.s.solar_cusps[7], x.s.natal_positions[kSun]);
}
// Same solar cusps, but with the solar chart's own Sun. Q5 uses this and the natal Sun test in
// separate alternatives, so the two helpers cannot be swapped.
bool solar_sun_in_solar_sixth(const Labels& x) {
    return strictly_inside_house(x.s.solar_cusps[6], x.s.solar_cusps[7], x.s.solar_positions[kSun]);
}
// Takes both cusps and Sun from the natal chart, so it can hold while natal_sun_in_solar_sixth
// fails for the same person. Q9 relies on it.
bool natal_sun_in_natal_sixth(const Labels& x) {
    return strictly_inside_house(x.s.natal_cusps[6], x.s.natal_cusps[7], x.s.natal_positions[kSun]);
}

// Used by Q45. The limit is strict: a separation of 2.9 degrees passes and exactly 3 does not.
bool natal_mercury_near_saturn(const Labels& x) {
    return short_separation(x.s.natal_positions[kMercury], x.s.natal_positions[kSaturn]) < 3;
}

// clang-format off
const PointTable kSaturnSquare{"transit_saturn_square_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С СОЛНЦЕМ", .rows = {
        {.id = "Q1",
         .when = [](const Labels& x) {
             // Wants Jupiter low on one scale and high on another at once: NK 1 with SK 8 passes,
             // NK 2 or SK 7 fails. The limits are strict, as they are throughout both tables.
             return x.TNAT() > x.TNST() && x.SA(kSun) > 7 && x.SA(kSaturn) > 6 && x.SA(kJupiter) > 7 &&
                    x.NK(kJupiter) < 2 && x.TT(kJupiter) > 3 && x.SK(kJupiter) > 7;
         },
         .to = channel_1, .text = "Неудачи в работе и денежные потери: ожидаемая прибыль не приходит, клиенты не могут расплатиться, кредит получить трудно. Покупка или продажа недвижимости приносит крупные убытки, а акции и другие вложения не оправдывают ожиданий."},
        {.id = "Q2", .when = [](const Labels& x) { return x.TA(kVenus) > 18; }},
        {.id = "Q3", .inside = "Q2",
         .when = [](const Labels& x) {
             // Q2 has no text and just opens Q3 and Q4 once TA(kVenus) passes 18. This row carries
             // a second wording in text_woman, so a change of meaning has to be made in both
             // texts.
             return x.SA(kSun) > 3 && x.SA(kSaturn) > 1 && x.SA(kUranus) > 4 && x.SA(kPluto) > 8 && x.SA(kMoon) > 1;
         },
         .to = channel_7, .text = "Проблемы с супругой.", .text_woman = forecast_lines::kTroubleWithHusband},
        {.id = "Q4", .inside = "Q2",
         .when = [](const Labels& x) {
             // A sibling of Q3, not its child, so it can hold when Q3 fails. SK runs below zero,
             // and the limit of -5 is strict: -5 fails, -6 passes.
             return x.SA(kVenus) > 5 && x.SA(kSun) > 4 && x.SA(kSaturn) > 7 && x.SK(kVenus) < -5 && x.SA(kMoon) > 7;
         },
         .to = channel_7, .text = "Очень неблагоприятный период для вступления в брак."},
        {.id = "Q5",
         .when = [](const Labels& x) {
             // Both alternatives need TNAT above TNST. The first places the natal Sun in solar
             // house VI and asks more of Saturn (SA above 8); the second uses the solar Sun,
             // accepts Saturn above 4, but also wants SA(R(6)) above 5. With Saturn at 6, the
             // second alone can succeed.
             return (x.TNAT() > x.TNST() && x.SA(kSaturn) > 8 && natal_sun_in_solar_sixth(x) && x.NK(kSun) < 1 &&
                     x.NS(kSaturn) == "POR") ||
                    (x.TNAT() > x.TNST() && x.SA(kSaturn) > 4 && x.SA(x.R(6)) > 5 && solar_sun_in_solar_sixth(x));
         },
         .to = channel_6, .text = "Период неблагоприятен для здоровья."},
        {.id = "Q6",
         .when = [](const Labels& x) {
             // A gate without a text for Q7 and Q9. Either branch requires SK(kSaturn) below zero,
             // so its children can count on that without testing it again. With SK at -2 the first
             // branch is closed and the SA limits of the second decide.
             return (x.STS(x.R(6)) > 1 && x.STS(kSaturn) > 1 && x.SK(kSaturn) < -4) ||
                    (x.SK(kSaturn) < 0 && x.SA(kSaturn) > 4 && x.SA(x.R(6)) > 5);
         }},
        {.id = "Q7", .inside = "Q6",
         .when = [](const Labels& x) {
             // These SA limits for Saturn and R(6) already exceed those in the second branch of
             // Q6, so what the gate adds here is SK(kSaturn) below zero. Q8 hangs from this row,
             // so tightening this test also narrows Q8.
             return x.SA(kSaturn) > 7 && x.SA(kNeptune) > 5 && natal_sun_in_solar_sixth(x) && x.NK(kSun) < 2 &&
                    x.SA(x.R(6)) > 7;
         },
         .to = channel_6, .text = "Функции организма замедляются, физические силы и сопротивляемость болезням, прежде всего инфекциям, снижаются."},
        {.id = "Q8", .inside = "Q7", .when = [](const Labels& x) { return x.TA(kSaturn) > 16; },
         .to = channel_6, .text = "Хронически больным грозит серьезное ухудшение, прежде всего при болезнях опорно-двигательного аппарата и кожи."},
        {.id = "Q9", .inside = "Q6",
         .when = [](const Labels& x) {
             // Here the Sun is tested against the natal cusps, unlike in Q7, so the two siblings
             // can hold separately. SA of Saturn and of R(6) must both pass 9, which meets the SA
             // limits of Q6 and leaves its SK sign as the extra demand. Q10 is nested below this
             // row.
             return x.TT(kSaturn) > 3 && x.SA(kMercury) > 7 && x.SA(kSaturn) > 9 && natal_sun_in_natal_sixth(x) &&
                    x.NS(kVenus) == "POR" && x.SA(x.R(6)) > 9;
         },
         .to = channel_6, .text = "Возможны апатия и депрессия. Уязвимы кости, позвоночник, кожа, селезенка и колени."},
        {.id = "Q10", .inside = "Q9",
         .when = [](const Labels& x) { return x.SA(kPluto) > 9 && x.SA(x.R(6)) > 9 && x.TT(x.R(8)) > 5; },
         .to = channel_6, .text = "Избегайте перегрузок и остерегайтесь падений с высоты, травм (прежде всего переломов), несчастных случаев и ранений. Можно пострадать в аварии или при стихийном бедствии."},
        {.id = "Q11",
         .when = [](const Labels& x) {
             // The states are compared as exact strings: any value other than "POR" fails. Four of
             // them are read through SS and one, Saturn's, through NS as well, so Saturn must be
             // "POR" in both.
             return x.TT(kMercury) > 1 && x.TNAT() > x.TNST() && x.STS(kVenus) > 1 && x.TT(kSaturn) > 2 &&
                    x.SS(kSaturn) == "POR" && x.SS(kLilith) == "POR" && x.SS(kPluto) == "POR" && x.SS(kSun) == "POR" &&
                    x.NS(kSaturn) == "POR";
         },
         .to = channel_1, .text = "Период испытаний, когда дела словно ходят по замкнутому кругу."},
        {.id = "Q12",
         .when = [](const Labels& x) {
             // Close to Q11, but Mercury takes Lilith's place among the states and the numeric
             // limits differ, so neither row implies the other.
             return x.TA(kVenus) > 13 && x.TNAT() > x.TNST() && x.TT(kPluto) > 4 && x.TT(kSaturn) > 3 &&
                    x.SS(kSaturn) == "POR" && x.SS(kMercury) == "POR" && x.SS(kPluto) == "POR" && x.SS(kSun) == "POR" &&
                    x.NS(kSaturn) == "POR";
         },
         .to = channel_7, .text = "Сложившиеся контакты и связи обрываются. Одиночество, чувство безысходности."},
        {.id = "Q13",
         .when = [](const Labels& x) {
             // The weakest TT(kSaturn) limit among the Sun rows that test it: a value of 1.5 is
             // enough here, while Q12 needs more than 3.
             return x.NA(kSaturn) > 75 && x.SS(kSun) == "POR" && x.TNAT() > x.TNST() && x.SS(kPluto) == "POR" &&
                    x.TT(kSaturn) > 1;
         },
         .to = channel_9, .text = "Напряженный период, в том числе для поездок и учебы."},
        {.id = "Q14",
         .when = [](const Labels& x) {
             // TT(kSun) is measured against the TH value of Saturn, not of the Sun. If TH(kSaturn)
             // is 4, a TT(kSun) of 4 fails and 5 passes.
             return x.SA(x.R(6)) > 6 && x.NA(kSaturn) > 75 && x.SK(kSaturn) < 2 && x.SA(kSaturn) > 8 &&
                    x.SS(kVenus) == "POR" && x.SA(kVenus) > 5 && x.TT(kSun) > x.TH(kSaturn) && x.TT(kSaturn) > 2;
         },
         .to = channel_6, .text = "Возможны боли в спине (позвоночнике)."},
        {.id = "Q15",
         .when = [](const Labels& x) {
             // R(7) is looked up twice, for its state and for its TT value, so both tests concern
             // the same point. SK(kMoon) at zero fails.
             return x.SK(kMoon) < 0 && x.TA(kVenus) > 9 && x.SS(x.R(7)) == "POR" && x.SS(kSun) == "POR" &&
                    x.SS(kVenus) == "POR" && x.TT(x.R(7)) > 2 && x.SA(kMoon) > 4;
         },
         .to = channel_7, .text = "Отношения партнеров или семейная жизнь складываются неблагоприятно."},
        {.id = "Q16",
         .when = [](const Labels& x) {
             // Has no fixed limit on TT(kJupiter): it must exceed Jupiter's own TH, so the value
             // needed moves with TH. NK(kJupiter) at zero fails.
             return x.SS(x.R(1)) == "POR" && x.NK(kJupiter) < 0 && x.SS(kSun) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kSaturn) == "POR";
         },
         .to = channel_1, .text = "Сейчас не время работать над своим общественным престижем."},
        {.id = "Q17",
         .when = [](const Labels& x) {
             // Both age bounds are strict, so 18 and 58 are outside and 19 and 57 inside.
             // SA(kSaturn) is compared with the SU value of Venus, which makes the level Saturn
             // must reach depend on another point.
             return x.age() > 18 && x.age() < 58 && x.SA(x.R(1)) > 2 && x.SA(kSaturn) > x.SU(kVenus) &&
                    x.SS(kVenus) == "POR" && x.SS(kMoon) == "POR" && x.TT(kSaturn) > 3 && x.TH(kVenus) < 1 &&
                    x.SS(kMars) == "POR";
         },
         .to = channel_7, .text = "Большая нагрузка, семейные и иные обязанности не оставляют ни сил, ни времени для любви."},
        {.id = "Q18",
         .when = [](const Labels& x) {
             // Saturn's SA must exceed Jupiter's SU. With SU(kJupiter) at 6, an SA(kSaturn) of 6
             // fails and 7 passes.
             return x.NA(kSaturn) > 60 && x.SA(kMercury) > 9 && x.SS(x.R(1)) == "POR" && x.SA(kSaturn) > x.SU(kJupiter) &&
                    x.SS(kMars) == "POR" && x.TT(kJupiter) > 4 && x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Вероятны неудачи в работе: трудности с выполнением обязанностей, нерешительность в рабочих вопросах, неприятности из-за недовольства начальства."},
        {.id = "Q19",
         .when = [](const Labels& x) {
             // Leaves the SS state of Saturn untested on purpose of nesting: Q20 below asks for
             // "DOB" there. Q20 also needs TU(kSaturn) above TA(kSaturn), and since TA is already
             // above 9 here, TU has to be above 9 too: TA 10 with TU 12 passes.
             return x.TA(kSaturn) > 9 && x.SA(kMars) > x.SU(kSaturn) && x.SA(kSaturn) > 9 && x.SS(kJupiter) == "POR" &&
                    x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kPluto) == "POR";
         },
         .to = channel_1, .text = "Много работы и обязанностей, но положительных результатов пока нет."},
        {.id = "Q20", .inside = "Q19",
         .when = [](const Labels& x) { return x.SS(kSaturn) == "DOB" && x.TU(kSaturn) > x.TA(kSaturn); },
         .to = channel_1, .text = "Усилия могут окупиться позднее."},
        {.id = "Q21", .when = [](const Labels& x) { return x.SS(x.R(6)) == "POR" && x.SS(kUranus) == "POR"; }},
        {.id = "Q22", .inside = "Q21",
         .when = [](const Labels& x) { return x.SS(kSaturn) == "POR" && x.SA(kMercury) > 7; },
         .to = channel_6, .text = "Общее подавленное настроение может нарушить обмен веществ и вызвать психосоматические расстройства."},
        {.id = "Q23", .inside = "Q21", .when = [](const Labels& x) { return x.NK(kSaturn) < 0; },
         .to = channel_6, .text = "Снижаются жизненные силы, сопротивляемость и выносливость. Усталость чувствуют даже здоровые люди."},
        {.id = "Q24", .inside = "Q21",
         .when = [](const Labels& x) {
             // NK(kSaturn) below -2 also meets the test of its sibling Q23 (below 0), so whenever
             // this row's test holds, Q23's does too, and their texts must read well together in
             // channel_6. With NK at -1, Q23 can hold but this row cannot. Q25 is nested here and
             // adds Mercury tests.
             return x.NK(kSaturn) < -2 && x.TA(kSaturn) > 18 && x.TT(kSaturn) > 5 && x.TT(kJupiter) > 8 &&
                    x.SA(kSaturn) > 13 && x.SS(kMoon) == "POR";
         },
         .to = channel_6, .text = "Состояние хронически больных ухудшается."},
        {.id = "Q25", .inside = "Q24", .when = [](const Labels& x) { return x.TA(kMercury) > 9 && x.NK(kMercury) < 0; },
         .to = channel_6, .text = "Обострения болезней, прежде всего кожи и опорно-двигательного аппарата."},
        {.id = "Q26",
         .when = [](const Labels& x) {
             // Stands outside the Q21 gate, so it does not need the "POR" state of Uranus that Q22
             // to Q24 inherit. It tests the state of R(6) itself.
             return x.TA(kSaturn) > 13 && x.SA(kSaturn) > 9 && x.SS(x.R(6)) == "POR" && x.SA(x.R(6)) > 7 &&
                    x.SA(kMercury) > 6 && x.SS(kSun) == "POR" && x.TT(kSaturn) > 3;
         },
         .to = channel_6, .text = "Особенно уязвимы кости, позвоночник и селезенка."},
        {.id = "Q27",
         .when = [](const Labels& x) {
             // Also independent of Q21. It does not look at R(6) at all; the state it requires is
             // that of Mars.
             return x.NK(kSaturn) < 0 && x.TA(kSaturn) > 11 && x.SA(kSaturn) > 9 && x.SS(kMars) == "POR" &&
                    x.TT(kSaturn) > 4;
         },
         .to = channel_6, .text = "Могут дать о себе знать зубы."},
    }},
    {.point = kMoon, .heading = "  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С ЛУНОЙ", .enter = birth_time_known, .rows = {
        {.id = "Q28",
         .when = [](const Labels& x) {
             // The Moon block has an entry test, birth_time_known, set beside its heading, so the
             // rows below do not check for a known birth time themselves.
             return x.TNAT() > x.TNST() && x.SA(kSaturn) > 3 && x.TT(kSaturn) > 1 && x.SS(kMoon) == "POR" &&
                    x.SA(kVenus) > 7 && x.TT(kPluto) > 4;
         },
         .to = channel_6, .text = "Эмоциональная подавленность, вялое пищеварение, давление деспотичной семьи."},
        {.id = "Q29",
         .when = [](const Labels& x) {
             // Shares with Q28 the "POR" Moon, TNAT above TNST and TT(kSaturn) above 1, but goes
             // to a different channel. When both tests hold, the two texts describe the same
             // period from two sides.
             return x.TA(kVenus) > 7 && x.SA(kMars) > 9 && x.NS(kSaturn) == "POR" && x.TNAT() > x.TNST() &&
                    x.TT(kSaturn) > 1 && x.SS(kMoon) == "POR" && x.SA(kVenus) > 6 && x.TT(kMercury) > 2;
         },
         .to = channel_7, .text = "Трудности в отношениях с родителями, пожилыми людьми или женщинами. Жизненный тонус снижен."},
        {.id = "Q30",
         .when = [](const Labels& x) {
             // Sets a very high bar for one score, SA(kSaturn) above 16, against a low one for the
             // Moon and Mars (above 3). Saturn's score is what makes this row rare compared with
             // its neighbours in the block.
             return x.TT(kPluto) > 2 && x.SA(kMars) > 3 && x.SA(kSaturn) > 16 && x.TT(kSaturn) > 5 && x.SA(kMoon) > 3 &&
                    x.SPM(kVenus) > 1;
         },
         .to = channel_1, .text = "Семейные и профессиональные дела могут вступить в противоречие."},
        {.id = "Q31",
         .when = [](const Labels& x) {
             // The limits of 0 mean that any positive value passes and zero fails: STS(kSaturn) of
             // 0.5 is enough. This is a presence test rather than a strength test.
             return x.TNAT() > x.TNST() && x.SS(kJupiter) == "POR" && x.SA(kJupiter) > 3 && x.STS(kSaturn) > 0 &&
                    x.SS(kMercury) == "POR" && x.SA(kVenus) > 0 && x.TT(kJupiter) > 0;
         },
         .to = channel_1, .text = "Замедление в делах и финансовые трудности."},
        {.id = "Q32",
         .when = [](const Labels& x) {
             // Three states have to agree, for Moon, Jupiter and Mercury, together with two TT
             // limits. There is no SA test, so SA scores have no effect on this text.
             return x.SS(kMoon) == "POR" && x.SS(kJupiter) == "POR" && x.TT(kSaturn) > 3 && x.SS(kMercury) == "POR" &&
                    x.TT(kJupiter) > 4;
         },
         .to = channel_1, .text = "Финансовые, деловые, профессиональные и домашние проблемы вызывают беспокойство и тревогу."},
        {.id = "Q33",
         .when = [](const Labels& x) { return x.TT(kJupiter) > 3 && x.SA(kSaturn) > 8 && x.TT(kPluto) > 2; },
         .to = channel_1, .text = "Лучше сохранять существующее положение, а крупные перемены отложить до лучших времен."},
        {.id = "Q34",
         .when = [](const Labels& x) {
             // Some limits are fractional, so the scores must not be rounded before they get here:
             // SA(kMoon) of 4.6 passes, 4.5 fails, and rounding 4.4 down or 4.6 up would blur that
             // edge.
             return x.SA(kMoon) > 4.5 && x.TT(kNeptune) > 2 && x.TT(kSaturn) > 3 && x.SA(kSaturn) > 4 &&
                    x.TT(kPluto) > 1 && x.TT(kVenus) > 2.5;
         },
         .to = channel_7, .text = "Негативные эмоциональные состояния вредят делам и отношениям в семье."},
        {.id = "Q35",
         .when = [](const Labels& x) {
             // Not a stricter Q34, despite the higher TT(kSaturn) limit. SA(kMoon) of 4.2 passes
             // here and fails in Q34, while TT(kSaturn) of 4 does the reverse.
             return x.TT(kNeptune) > 2 && x.NS(kSaturn) == "POR" && x.TT(kSaturn) > 5 && x.SA(kMoon) > 4 &&
                    x.SA(kVenus) > 3 && x.TT(kVenus) > 2 && x.TT(kUranus) > 1 && x.TT(kMars) > 1;
         },
         .to = channel_7, .text = "Разочарования и эмоциональные спады, уныние, замкнутость, меланхолия, ипохондрия, болезни."},
        {.id = "Q36",
         .when = [](const Labels& x) {
             // Lowers the TT(kSaturn) limit to 2 compared with Q34 and Q35, but adds TA(kVenus)
             // above 9, so Venus carries this row.
             return x.TA(kVenus) > 9 && x.SA(kVenus) > 4 && x.SA(kMoon) > 4 && x.TT(kNeptune) > 2 && x.TT(kVenus) > 2 &&
                    x.TT(kSaturn) > 2;
         },
         .to = channel_7, .text = "Ревность, недоверие, разочарование в своих чувствах или отчуждение приводят к неприятным событиям в любви, браке и семье."},
        {.id = "Q37",
         .when = [](const Labels& x) {
             // Written with the smaller side first: TT(kSaturn) must exceed Saturn's TH. SA(kMars)
             // is compared with the SU value of Pluto, so a change in Pluto's SU moves the limit
             // for Mars.
             return x.SA(kSaturn) > 8 && x.TH(kSaturn) < x.TT(kSaturn) && x.SA(kMars) > x.SU(kPluto) &&
                    x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Недостаток инициативы мешает расширить свое дело или начать что-то новое."},
        {.id = "Q38",
         .when = [](const Labels& x) {
             // The test of TA(kSaturn) against TU(kJupiter) returns in Q77, Q80 and Q82. The
             // wording comes from forecast_lines, so it is edited there and not in this table.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.SAP(kSaturn) > 60 && x.SS(kSaturn) == "POR" &&
                    x.TT(kSaturn) > 2 && x.SA(kSaturn) > x.SU(kJupiter);
         },
         .to = channel_1, .text = forecast_lines::kLifeWithComplications},
        {.id = "Q39",
         .when = [](const Labels& x) {
             // Here SU(kVenus) is itself capped, below 5, instead of serving as a limit for
             // another score as in Q17. NAF(kSaturn) is measured against NSU(kMoon), again a
             // moving limit.
             return x.SA(kSaturn) > 3 && x.SU(kVenus) < 5 && x.SA(x.R(4)) > 8 && x.TT(kSaturn) > 4 &&
                    x.NAF(kSaturn) > x.NSU(kMoon) && x.SA(kMoon) > 7;
         },
         .to = channel_7, .text = "Подавленное настроение и приступы депрессии. Всевозможные трудности дома и в семье."},
        {.id = "Q40", .inside = "Q39",
         .when = [](const Labels& x) {
             // Runs under Q39, so TT(kSaturn) is already above 4 and the second branch's own limit
             // of 2 is met. The first branch is short because it asks SA(kSaturn) above 9, well
             // beyond the 3 that Q39 needs.
             return (x.SPM(x.R(4)) > 2 && x.SA(kSaturn) > 9) ||
                    (x.TA(kSaturn) > 8 && x.SA(kJupiter) > 9 && x.SPM(kSaturn) > 1 && x.SA(kNeptune) > 9 &&
                     x.TT(kSaturn) > 2 && x.STS(kSaturn) > 0.5 && x.TT(kPluto) > 1);
         },
         .to = channel_6, .text = "Возможны болезни у старших членов семьи или у детей."},
        {.id = "Q41", .when = [](const Labels& x) { return x.TA(kSaturn) > 9; }},
        {.id = "Q42", .inside = "Q41",
         .when = [](const Labels& x) {
             // Q41 has already required TA(kSaturn) above 9. Both branches need TT(kMercury) above
             // 2, so Mercury below that level rules the text out whichever branch is tried.
             return (x.SA(kSaturn) > 7 && x.TT(kSaturn) > 4 && x.SS(kMercury) == "POR" && x.TT(kMercury) > 2) ||
                    (x.SPM(x.R(4)) > 1 && x.SPM(kSaturn) > 0.5 && x.TT(kPluto) > 2 && x.TT(kMercury) > 2 &&
                     x.SA(kMercury) > 7);
         },
         .to = channel_6, .text = "Склонность преувеличивать неприятные ощущения. Приступы ипохондрии."},
        {.id = "Q43",
         .when = [](const Labels& x) {
             // Needs the Moon's SS state to be "DOB", while Q28, Q29 and Q32 need "POR". This
             // reading therefore cannot meet those three in one evaluation of the same scores.
             return x.TT(kSaturn) > 3 && x.NA(kSaturn) > x.NA(kJupiter) && x.SS(kMoon) == "DOB";
         },
         .to = channel_6, .text = "Хорошее время для лечебного голодания и очищения организма. Желудку нужна щадящая диета."},
    }},
    {.point = kMercury, .heading = " ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С МЕРКУРИЕМ", .rows = {
        {.id = "Q44",
         .when = [](const Labels& x) {
             // Opens the Mercury block, which has no entry test, unlike the Moon block. SA(kSun)
             // is part of the condition although the point being read is Mercury.
             return x.TA(kSaturn) > 9 && x.TNAT() > x.TNST() && x.SS(kJupiter) == "POR" && x.TT(kSaturn) > 5 &&
                    x.SS(kMercury) == "POR" && x.SA(kSun) > 7;
         },
         .to = channel_1, .text = "Период внутреннего конфликта и разочарования в себе."},
        {.id = "Q45",
         .when = [](const Labels& x) {
             // The short test works because closeness of natal Mercury and Saturn is a fixed trait
             // of the natal chart; the state and TT(kSaturn) above 6 then decide when the trait is
             // worth mentioning.
             return natal_mercury_near_saturn(x) && x.SS(kMercury) == "POR" && x.TT(kSaturn) > 6;
         },
         .to = channel_1, .text = "Склонность зацикливаться на одной-единственной теме."},
        {.id = "Q46",
         .when = [](const Labels& x) {
             // The two NK limits treat zero differently: NK(kMercury) of 0 fails, NK(kSaturn) of 0
             // passes.
             return x.TNAT() > x.TNST() && x.SA(kMercury) > 7 && x.SA(kSaturn) > 5 && x.NK(kMercury) < 0 &&
                    x.NK(kSaturn) < 1;
         },
         .to = channel_7, .text = "С партнером трудно говорить открыто и без предубеждений."},
        {.id = "Q47",
         .when = [](const Labels& x) {
             // Reads SK where Q46 reads NK, and allows both planets anything below 1, so zero
             // passes for Mercury too. Its SA limits are higher (9 and 7 against 7 and 5), and it
             // adds the Moon's state.
             return x.TNAT() > x.TNST() && x.SA(kMercury) > 9 && x.SA(kSaturn) > 7 && x.SK(kMercury) < 1 &&
                    x.SK(kSaturn) < 1 && x.SS(kMoon) == "POR";
         },
         .to = channel_6, .text = "Иммунитет ослаблен, возможны инфекции и простуды. Дает о себе знать депрессия."},
        {.id = "Q48",
         .when = [](const Labels& x) {
             // SA(kNeptune) and NAF(kSaturn) just have to be positive, while Jupiter's TT must
             // beat its own TH. With TT and TH equal the row fails.
             return x.SS(kJupiter) == "POR" && x.SA(kMercury) > 7 && x.SA(kNeptune) > 0 && x.NAF(kSaturn) > 0 &&
                    x.TT(kMercury) > 2 && x.TT(kJupiter) > x.TH(kJupiter);
         },
         .to = channel_1, .text = forecast_lines::kTripsFallThrough},
        {.id = "Q49",
         .when = [](const Labels& x) {
             // Mixes a fixed limit for TT(kJupiter) with a moving one for TT(kMercury), which must
             // exceed Mercury's TH. The text is a forecast_lines entry.
             return x.SA(kSaturn) > 8 && x.SA(kMercury) > 6 && x.TT(kJupiter) > 3 && x.TT(kMercury) > x.TH(kMercury) &&
                    x.SA(kMars) > 6 && x.SA(kJupiter) > 7;
         },
         .to = channel_1, .text = forecast_lines::kWorkAndLawTroubles},
        {.id = "Q50",
         .when = [](const Labels& x) {
             // Same moving Mercury limit as Q49, but no Jupiter or Mars test, so this row can hold
             // when Q49 does not.
             return x.SA(kSaturn) > 7 && x.TT(kSaturn) > 2 && x.TT(kMercury) > x.TH(kMercury) && x.SA(kMoon) > 5;
         },
         .to = channel_6, .text = forecast_lines::kDepressiveStates},
        {.id = "Q51",
         .when = [](const Labels& x) {
             // Uses the fixed limit TT(kMercury) above 2 instead of Mercury's TH. With TH at 3 and
             // TT at 2.5, this test can pass while the ones in Q49 and Q50 fail.
             return x.NAF(kSaturn) > 2 && x.TT(kSaturn) > 1 && x.TT(kMercury) > 2 && x.SA(kMoon) > 5 &&
                    x.SA(kMercury) > 6 && x.SS(kMercury) == "POR";
         },
         .to = channel_6, .text = forecast_lines::kBowelsAndBreathing},
        {.id = "Q52",
         .when = [](const Labels& x) {
             // Three kinds of state are read here: TS for Saturn and Mars, NS for the Moon. The
             // numeric limits are low, so the states and TNAT above TNST do most of the selecting.
             // Q53 builds on this row.
             return x.TS(kSaturn) == "POR" && x.SA(kMars) > 1.5 && x.NS(kMoon) == "POR" && x.TS(kMars) == "POR" &&
                    x.SA(kSaturn) > 0 && x.SA(kMercury) > 4 && x.STS(kMercury) > 1 && x.TT(kSaturn) > 1 &&
                    x.TNAT() > x.TNST();
         },
         .to = channel_6, .text = "Трудный период: беспокойство и умственное напряжение сопровождаются головными или зубными болями и расстройством пищеварения."},
        {.id = "Q53", .inside = "Q52",
         .when = [](const Labels& x) {
             // Q52 already ensures TT(kSaturn) above 1 and SA(kMars) above 1.5, so the new demands
             // are Pluto's TT and TA, TA(kSaturn) above 11 and the NS state of Uranus.
             return x.TT(kPluto) > 3 && x.TT(kSaturn) > 1 && x.TA(kPluto) > 1 && x.TA(kSaturn) > 11 &&
                    x.NS(kUranus) == "POR" && x.SA(kMars) > 1;
         },
         .to = channel_6, .text = "Возможны растяжения сухожилий, вывихи суставов, переломы."},
        {.id = "Q54",
         .when = [](const Labels& x) {
             // A gate without a text for Q55, which raises the Pluto limit from 2 to 3. TT(kPluto)
             // of 2.5 opens the gate but yields no reading.
             return x.TT(kPluto) > 2 && x.TT(kMars) > 2 && x.SA(kMercury) > 4 && x.SPM(kMars) > 0.5 &&
                    x.TT(kUranus) > 1 && x.TT(kMercury) > 2;
         }},
        {.id = "Q55", .inside = "Q54",
         .when = [](const Labels& x) { return x.SPM(kUranus) > 1 && x.TT(kPluto) > 3 && x.SPM(kLilith) > 0; },
         .to = channel_6, .text = forecast_lines::kClumsyInjuries},
    }},
    {.point = kVenus, .heading = " ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С ВЕНЕРОЙ", .rows = {
        {.id = "Q56",
         .when = [](const Labels& x) {
             // Q57 is nested here and raises SA(kVenus) from 5 to 7, so a Venus score of 6 gives
             // the work reading without the love one.
             return x.TNAT() > x.TNST() && x.TA(kSaturn) > 9 && x.TT(kSaturn) > 3 && x.SA(kVenus) > 5 &&
                    x.SA(kSaturn) > 6 && x.NS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Работа воспринимается как бремя, поэтому перспективы в делах и на службе складываются неблагоприятно."},
        {.id = "Q57", .inside = "Q56",
         .when = [](const Labels& x) { return x.SA(kVenus) > 7 && x.SK(kVenus) < 0 && x.TA(kVenus) > 9; },
         .to = channel_7, .text = "Огорчения в любви, неудовлетворенность, ревность."},
        {.id = "Q58",
         .when = [](const Labels& x) {
             // SK(kVenus) has to be below -3, a stronger demand than the plain negative sign in
             // Q57. This row does not depend on Q56.
             return x.TNAT() > x.TNST() && x.SA(kVenus) > 5 && x.SA(kSaturn) > 7 && x.SK(kVenus) < -3 &&
                    x.TT(kSaturn) > 4;
         },
         .to = channel_7, .text = "Переменчивое настроение провоцирует разрыв с партнером, отдаляет от семьи и охлаждает чувства."},
        {.id = "Q59", .inside = "Q58",
         .when = [](const Labels& x) {
             // SA(kSaturn) above 7 is inherited from Q58, and its repetition here changes nothing.
             // What narrows the row is the negative SK and NK of Saturn, the Moon's SA and the SPS
             // state.
             return x.SK(kSaturn) < 0 && x.NK(kSaturn) < 0 && x.SA(kSaturn) > 7 && x.SA(kMoon) > 5 &&
                    x.SPS(kSaturn) == "POR";
         },
         .to = channel_7, .text = "Одиночество, эмоциональная подавленность, сдержанность и замкнутость."},
        {.id = "Q60",
         .when = [](const Labels& x) {
             // Shares the "POR" states of R(7) and Saturn and the STS and TT limits of Saturn with
             // Q61. What sets it apart is the negative NK of both Saturn and Venus.
             return x.TA(kVenus) > 9 && x.SS(x.R(7)) == "POR" && x.NK(kSaturn) < 0 && x.NK(kVenus) < 0 &&
                    x.STS(kSaturn) > 1 && x.TT(kSaturn) > 3 && x.SS(kSaturn) == "POR" && x.SA(kVenus) > 7;
         },
         .to = channel_7, .text = "Любовь и отношения могут остыть."},
        {.id = "Q61",
         .when = [](const Labels& x) {
             // Replaces the NK signs of Q60 with the states of Venus and Jupiter, so it can hold
             // when NK is zero or positive. If both tests hold, both texts go to channel_7.
             return x.SS(x.R(7)) == "POR" && x.SS(kVenus) == "POR" && x.STS(kSaturn) > 1 && x.TT(kSaturn) > 3 &&
                    x.SS(kSaturn) == "POR" && x.SA(kSaturn) > 6 && x.SS(kJupiter) == "POR";
         },
         .to = channel_7, .text = "Период строгости и аскетизма, когда кажется, что никто Вас не любит."},
        {.id = "Q62",
         .when = [](const Labels& x) {
             // R(6) enters through its TT value rather than its SA, unlike in the health rows of
             // the Sun block. TT(kSaturn) must pass 6.
             return x.SA(kVenus) > 7 && x.SA(kSaturn) > 3 && x.TT(kSaturn) > 6 && x.SPM(kMars) > 2 && x.TT(x.R(6)) > 2;
         },
         .to = channel_6, .text = "В этот период легко простудиться."},
    }},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С МАРСОМ", .rows = {
        {.id = "Q63",
         .when = [](const Labels& x) {
             // R(10) is tested by its NS state, the other states by SS, so the row joins two
             // different sources of state.
             return x.TNAT() > x.TNST() && x.NS(x.R(10)) == "POR" && x.SS(kSaturn) == "POR" && x.TT(kPluto) > 3 &&
                    x.SS(kMars) == "POR" && x.TT(kSaturn) > 2;
         },
         .to = channel_1, .text = "Удар по престижу, стабильности и прочности положения."},
        {.id = "Q64",
         .when = [](const Labels& x) {
             // The lightest test of the Mars block that requires TNAT above TNST: apart from that,
             // one negative NK and two modest SA limits suffice.
             return x.TNAT() > x.TNST() && x.NK(kMars) < 0 && x.SA(kSaturn) > 4 && x.SA(kMars) > 3;
         },
         .to = channel_7, .text = "Своеволие, упрямство и вспыльчивость мешают владеть собой. Могут вспыхнуть ссоры и скандалы."},
        {.id = "Q65",
         .when = [](const Labels& x) {
             // The sign test is on Mercury's SK, so a strong Mars alone does not bring up this
             // nervous strain reading.
             return x.TNAT() > x.TNST() && x.SK(kMercury) < 0 && x.TT(kSaturn) > 5 && x.SA(kMercury) > 3 &&
                    x.SA(kMars) > 7;
         },
         .to = channel_6, .text = "Сильные нервные перегрузки приводят к типичным стрессовым состояниям."},
        {.id = "Q66",
         .when = [](const Labels& x) {
             // Two deep negative limits must be met together: NK(kMars) of -6 with SK(kMoon) of -5
             // passes, and raising either by 1 fails.
             return x.NK(kMars) < -5 && x.SK(kMoon) < -4 && x.TT(kSaturn) > 5 && x.TA(kMercury) > 6.5 &&
                    x.TNAT() > x.TNST() && x.NS(kMars) == "POR" && x.SA(kUranus) > 7;
         },
         .to = channel_6, .text = "Опасный период: есть угроза несчастного случая и травм, не исключена и серьезная болезнь."},
        {.id = "Q67",
         .when = [](const Labels& x) {
             // A gate without a text. Q68 and Q69 are siblings beneath it and do not exclude each
             // other, so one period can satisfy both. Q69 needs just one of its two tests:
             // TT(kPluto) above 3 or TA(kMars) above 19.
             return x.SA(kSaturn) > 3 && x.SA(kPluto) > 5 && x.SK(kSaturn) < -4 && x.SA(kMars) > 1.8 &&
                    x.NS(kMercury) == "POR" && x.TT(kMars) > 4;
         }},
        {.id = "Q68", .inside = "Q67", .when = [](const Labels& x) { return x.NK(kSaturn) < 0; },
         .to = channel_7, .text = "Раздражительность, беспокойство, недовольство и подавленность могут повредить партнерству."},
        {.id = "Q69", .inside = "Q67", .when = [](const Labels& x) { return x.TT(kPluto) > 3 || x.TA(kMars) > 19; },
         .to = channel_6, .text = "Переломы, ранения, падения, несчастный случай, встреча с чужой смертью или бедой. Восстановление может затянуться."},
        {.id = "Q70", .when = [](const Labels& x) { return x.TT(kPluto) > 2; }},
        {.id = "Q71", .inside = "Q70",
         .when = [](const Labels& x) {
             // The first branch finds its point through SR(8), the second through R(8). These are
             // separate lookups, so do not unify them. Q70 has already required TT(kPluto) above 2
             // for both branches.
             return (x.TA(kMars) > 9 && x.SAF(kPluto) > 9 && x.SK(x.SR(8)) < -2 && x.TT(kSaturn) > 1 &&
                     x.SAF(x.SR(8)) > 2 && x.SK(kMars) < 0) ||
                    (x.SS(x.R(8)) == "POR" && x.SA(kPluto) > 5 && x.SA(kJupiter) > 5 && x.SS(kMercury) == "POR" &&
                     x.SA(kMars) > 7);
         },
         .to = channel_1, .text = "На материальный успех рассчитывать трудно. Возможны проблемы с налогами."},
        {.id = "Q72", .when = [](const Labels& x) { return x.TT(x.SR(6)) > 4; }},
        {.id = "Q73", .inside = "Q72",
         .when = [](const Labels& x) {
             // Under Q72, which tests TT(SR(6)), SAF(kMars) above 4 is enough alone. Otherwise
             // four tests must agree, one of them comparing Mercury's STS with Jupiter's TH.
             return x.SAF(kMars) > 4 ||
                    (x.STS(kMercury) > x.TH(kJupiter) && x.NS(kMars) == "POR" && x.TT(kPluto) > 2 && x.SA(kMars) > 1);
         },
         .to = channel_6, .text = "Нервные перегрузки ведут к стрессу. Следите за своим здоровьем."},
        {.id = "Q74", .inside = "Q72", .when = [](const Labels& x) { return x.TT(kSaturn) > 4 && x.TS(x.R(8)) == "POR"; }},
        {.id = "Q75", .inside = "Q74",
         .when = [](const Labels& x) {
             // The branches trade strength between scores. TA(R(8)) of 20 passes with a strongly
             // negative NK(kMars); at 5 the first branch is closed and SA(kPluto) above 6 is
             // needed instead. Both sit under Q74, which requires TT(kSaturn) above 4 and the TS
             // state of R(8).
             return (x.NK(kMars) < -4 && x.TA(x.R(8)) > 19) || (x.SA(kPluto) > 6 && x.TA(x.R(8)) > 2);
         },
         .to = channel_6, .text = "Повышена опасность несчастных случаев и травм, трудное время для хронически больных. Даже легкое на вид заболевание может перейти в хроническое."},
        {.id = "Q76",
         .when = [](const Labels& x) {
             // Stands outside the Q72 and Q74 gates, so the state of house rulers or R(8) plays no
             // part in the dental reading.
             return x.SA(kSaturn) > 3 && x.TT(kSaturn) > 4 && x.SS(kSaturn) == "POR" && x.TNAT() > x.TNST();
         },
         .to = channel_6, .text = "Проблемы с зубами, возможно удаление зуба. Неудачное время для лечения зубов или имплантации."},
    }},
    {.point = kJupiter, .heading = "  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С ЮПИТЕРОМ", .rows = {
        {.id = "Q77",
         .when = [](const Labels& x) {
             // Saturn's TA must exceed Jupiter's TU, so a rise in Jupiter's TU can silence this
             // row with Saturn unchanged: TA 6 passes against TU 5 and fails against TU 6.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.SK(kJupiter) < 0 && x.SS(kJupiter) == "POR" &&
                    x.TT(kJupiter) > 3 && x.SA(kSaturn) > 3;
         },
         .to = channel_1, .text = "Почти любое начинание этого периода заканчивается убытком."},
        {.id = "Q78",
         .when = [](const Labels& x) {
             // The two branches share no condition on a single score with the same limit; even
             // TT(kPluto) appears in the first alone, Pluto's state and SA in the second. A change
             // to one branch therefore leaves the other's cases as they were.
             return (x.SAF(kMercury) > 5 && x.SA(kMoon) > 3 && x.SK(kSaturn) < 1 && x.TA(kMercury) > 5 &&
                     x.SK(kMars) < -7 && x.TT(kPluto) > 5) ||
                    (x.SS(kPluto) == "POR" && x.SS(kJupiter) == "POR" && x.TT(kSaturn) > 2 && x.TT(kJupiter) > 1 &&
                     x.SPM(kSaturn) > 2 && x.SA(kMercury) > 3 && x.TT(kMars) > 2 && x.SA(kPluto) > 8);
         },
         .to = channel_1, .text = "Все судебные дела и переговоры заканчиваются неудачно."},
        {.id = "Q79",
         .when = [](const Labels& x) {
             // Has an upper age bound and no lower one, unlike Q81. At 60 the row is already
             // closed.
             return x.age() < 60 && x.TT(kJupiter) > 2 && x.SA(kJupiter) > 8 && x.NA(kPluto) > 65 && x.TT(kPluto) > 2;
         },
         .to = channel_1, .text = "Стремление расширить сферу своего влияния не находит поддержки. Личные и деловые партнерские отношения могут пострадать."},
        {.id = "Q80", .when = [](const Labels& x) { return x.TA(kSaturn) > x.TU(kJupiter); }},
        {.id = "Q81", .inside = "Q80",
         .when = [](const Labels& x) {
             // Q80 supplies the comparison of Saturn's TA with Jupiter's TU. The age must lie
             // strictly between 19 and 60, and SA(kJupiter) has to pass 6 rather than the 8 of
             // Q79, so a score of 7 can satisfy this row but not that one.
             return x.TA(kMercury) > 7 && x.NA(kPluto) > 65 && x.age() < 60 && x.TT(kJupiter) > 2 &&
                    x.SA(kJupiter) > 6 && x.age() > 19 && x.SA(kMercury) > 5;
         },
         .to = channel_1, .text = "Начатое сейчас деловое предприятие может принести убыток, а переговоры могут закончиться неудачно."},
    }},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С САТУРНОМ", .rows = {
        {.id = "Q82",
         .when = [](const Labels& x) {
             // Combines the comparison used by Q80 with a negative NK(kSaturn). Nothing is nested
             // here, so the row can be changed without affecting others.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.TT(kSaturn) > 2 && x.NK(kSaturn) < 0 && x.SA(kJupiter) > 3 &&
                    x.SA(kSaturn) > 3;
         },
         .to = channel_1, .text = "Проявляются ошибки в планировании дел или в деловых отношениях. Из-за потерь может снизиться уровень жизни."},
        {.id = "Q83",
         .when = [](const Labels& x) {
             // Three independent ways to the same text. The first rests on a strongly negative
             // SK(kVenus), the second on a high TA(kUranus) above 13 with any positive
             // TT(kSaturn), the third on several moderate scores and no state at all.
             return (x.SK(kVenus) < -5 && x.SS(kVenus) == "POR" && x.TMN(kUranus) > 1.5 && x.TA(kUranus) > 2 &&
                     x.TA(kVenus) > 7) ||
                    (x.NS(kMoon) == "POR" && x.SA(kSaturn) > 1.5 && x.SAF(kVenus) > 5 && x.TT(kSaturn) > 0 &&
                     x.TA(kUranus) > 13) ||
                    (x.TT(kSaturn) > 2 && x.TT(kVenus) > 2 && x.SA(kUranus) > 1 && x.SA(kVenus) > 5 && x.SA(kMoon) > 6 &&
                     x.SA(kSaturn) > 1);
         },
         .to = channel_7, .text = "Возможно расставание."},
        {.id = "Q84",
         .when = [](const Labels& x) {
             // Tests R(7) by TT and the Moon by both SA and SPM, so a high SA(kMoon) alone is not
             // enough.
             return x.TT(x.R(7)) > 1 && x.SA(kMoon) > 6 && x.SA(kPluto) > 1 && x.SPM(kMoon) > 3 && x.SS(kMercury) == "POR";
         },
         .to = channel_7, .text = "Обстоятельства потребуют заботы о близких."},
        {.id = "Q85",
         .when = [](const Labels& x) {
             // Words the parting more firmly than Q83 but is not nested under it, so either text
             // can appear alone or both together. Again three alternatives: the first and third
             // look at R(7), the second at Venus and the Moon without it.
             return (x.TA(x.R(7)) > 9 && x.TS(kSaturn) == "POR" && x.TA(kVenus) > 7 && x.STS(x.R(7)) > 2) ||
                    (x.SK(kVenus) < -4 && x.TA(kMoon) > 5 && x.STS(kVenus) > 0.9 && x.TA(kVenus) > 2) ||
                    (x.TT(kSaturn) > 3 && x.TT(kVenus) > 3 && x.TT(x.R(7)) > 5 && x.SA(kPluto) > 7 && x.NAF(x.R(7)) > 8);
         },
         .to = channel_7, .text = "Расставание вероятно."},
        {.id = "Q86",
         .when = [](const Labels& x) {
             // R(4) is read through NAF here, while the Moon block reads it through SA and SPM.
             return x.SA(kSaturn) > 5 && x.SS(kMercury) == "POR" && x.TT(kSaturn) > 3 && x.NAF(x.R(4)) > 4 &&
                    x.TT(kMercury) > 2;
         },
         .to = channel_6, .text = "Умственное перенапряжение и депрессия отражаются на физическом состоянии."},
        {.id = "Q87",
         .when = [](const Labels& x) {
             // TT(kSaturn) has to beat both 3 and Saturn's TH, in effect the larger of the two.
             // With TH at 5, a TT of 4 fails; with TH at 2, it passes.
             return x.SS(kNeptune) == "POR" && x.TT(kSaturn) > 3 && x.SA(kSaturn) > 7 && x.SS(kMercury) == "POR" &&
                    x.TT(kSaturn) > x.TH(kSaturn) && x.TT(kMercury) > 2;
         },
         .to = channel_6, .text = "Повышена склонность к простудным заболеваниям."},
        {.id = "Q88", .when = [](const Labels& x) { return x.cs85() > 0; }},
        {.id = "Q89", .inside = "Q88",
         .when = [](const Labels& x) { return x.NS(kSaturn) == "POR" || x.SK(kSaturn) < -2; }},
        {.id = "Q90", .inside = "Q89",
         .when = [](const Labels& x) {
             // The absolute value lets Pluto lean either way: -5 and 5 both pass, -4 and 4 do not.
             // Taking std::abs from cmath keeps fractions, so 4.5 would still count as above 4.
             // The row is a gate for Q91 and itself sits under Q88 and Q89.
             return x.SK(kSaturn) < 0 && x.TT(kSaturn) > 3 && x.SS(kJupiter) == "POR" && x.TS(kPluto) == "POR" &&
                    std::abs(x.SK(kPluto)) > 4 && x.SS(kSaturn) == "POR";
         }},
        {.id = "Q91", .inside = "Q90",
         .when = [](const Labels& x) {
             // The deepest point of the chain Q88, Q89, Q90, Q91: cs85() must be positive and each
             // gate on the way must hold. Loosening any of those gates widens this reading as
             // well.
             return x.SPS(kSaturn) == "POR" && x.SPS(kJupiter) == "POR" && x.SA(kNeptune) > 3 && x.SK(kJupiter) < -3 &&
                    x.TA(kSaturn) > 7 && x.SAF(kSaturn) > 1.5;
         },
         .to = channel_1, .text = "Возможны безработица и финансовые трудности."},
        {.id = "Q92", .inside = "Q89",
         .when = [](const Labels& x) {
             // Hangs from Q89, beside Q90 and not below it, so Pluto's absolute SK has no say
             // here. STS(kSaturn) is compared with the TH of Jupiter.
             return x.SK(x.R(4)) < -4 && x.STS(kSaturn) > x.TH(kJupiter) && x.SAF(kPluto) > 2 && x.TT(kJupiter) > 2 &&
                    x.NS(kJupiter) == "POR" && x.TT(kMars) > 0;
         },
         .to = channel_1, .text = "Вероятны конфликты с государством или людьми, наделенными властью. Время неблагоприятно для сделок с недвижимостью или землей."},
        {.id = "Q93", .inside = "Q92",
         .when = [](const Labels& x) {
             // SK(kSaturn) below -6 already satisfies the SK alternative of Q89, so the NS state
             // of Saturn does not matter for this row. At age 40 it no longer applies.
             return x.age() < 40 && x.TT(kSaturn) > 1.3 && x.SK(kSaturn) < -6 && x.TA(kJupiter) > 2.5 &&
                    x.TA(x.R(4)) > 1.7;
         },
         .to = channel_1, .text = "Возможны ограничения со стороны родителей или иных авторитетов."},
        {.id = "Q94", .when = [](const Labels& x) { return x.TT(kSaturn) > 4 && x.TT(kMercury) > 2; }},
        {.id = "Q95", .inside = "Q94", .when = [](const Labels& x) { return x.SA(kSaturn) > 2 || x.SPM(kSaturn) > 1; },
         .to = channel_6, .text = "Могут проявиться проблемы с костями, зубами или кожей."},
        {.id = "Q96", .inside = "Q95", .when = [](const Labels& x) { return x.SA(kMars) > 7 && x.SPM(kSaturn) > 2; },
         .to = channel_6, .text = "Возможен флюс."},
    }},
    {.point = kUranus, .heading = "  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С УРАНОМ", .rows = {
        {.id = "Q97",
         .when = [](const Labels& x) {
             // The second branch needs just the states of the Moon and Mercury, with no score and
             // no TNAT comparison, so it is the easy way into this reading.
             return (x.TNAT() > x.TNST() && x.SA(kMars) > 6 && x.SS(kPluto) == "POR" && x.SAF(kVenus) > 13) ||
                    (x.SS(kMoon) == "POR" && x.SS(kMercury) == "POR");
         },
         .to = channel_7, .text = "Внезапные конфликты, эмоциональные кризисы, препятствия и противоречия."},
        {.id = "Q98",
         .when = [](const Labels& x) {
             // Lilith's SA is compared with the SU of Venus, and TT(kVenus) with Venus's own TH,
             // so two of the limits move with Venus.
             return x.SS(kMoon) == "POR" && x.SS(kVenus) == "POR" && x.SS(kMars) == "POR" && x.SA(x.R(7)) > 5 &&
                    x.SA(kLilith) > x.SU(kVenus) && x.SA(kMars) > 7 && x.SA(kMercury) > 6 && x.TT(kVenus) > x.TH(kVenus);
         },
         .to = channel_7, .text = "Если подвергать отношения суровой проверке, кризис может углубиться."},
        {.id = "Q99",
         .when = [](const Labels& x) {
             // The second branch resembles Q98 with higher limits for R(7) and Mercury, but it
             // compares Uranus, not Lilith, with SU(kVenus). It therefore does not imply Q98. The
             // first branch needs no more than Uranus's state and two Venus scores.
             return (x.SS(kUranus) == "POR" && x.SAF(kVenus) > 13 && x.SK(kVenus) < -4) ||
                    (x.SS(kMoon) == "POR" && x.SS(kVenus) == "POR" && x.SS(kMars) == "POR" && x.SA(x.R(7)) > 7 &&
                     x.SA(kUranus) > x.SU(kVenus) && x.SA(kMars) > 7 && x.SA(kMercury) > 7 && x.TT(kVenus) > x.TH(kVenus));
         },
         .to = channel_7, .text = "Внезапный разрыв отношений, вызывающий сильные переживания."},
        {.id = "Q100",
         .when = [](const Labels& x) {
             // Consists of one comparison and three SA limits, with no state test, so the "POR" or
             // "DOB" values have no influence on the risk warning.
             return x.SA(kSaturn) > 4 && x.TNAT() > x.TNST() && x.SA(kJupiter) > 5 && x.SA(kMercury) > 6;
         },
         .to = channel_1, .text = "Избегайте любого риска. Опасность потерь велика."},
        {.id = "Q101",
         .when = [](const Labels& x) {
             // Sends the same forecast_lines text as Q103, but to channel_1 instead of channel_6.
             // The tests are independent, so both channels can receive it in one run.
             return x.TA(kMars) > 9 && x.TA(kUranus) > 8 && x.TT(kMercury) > 2 && x.SA(kUranus) > 7 && x.SA(kMars) > 8 &&
                    x.SA(kMercury) > 7 && x.TT(kUranus) > 3;
         },
         .to = channel_1, .text = forecast_lines::kCareWithElectricity},
        {.id = "Q102",
         .when = [](const Labels& x) {
             // The TH limits are crossed: Jupiter's TT must beat Saturn's TH and Saturn's TT
             // Jupiter's TH. With TH of 2 for Jupiter and 5 for Saturn, Jupiter needs more than 5
             // and Saturn more than 2. The row has no text and opens Q103.
             return x.cs85() > 0 && x.TH(kSun) < x.STS(kSun) && x.SA(kSun) > 13 && x.SA(kJupiter) > 9 &&
                    x.SA(kSaturn) > 8 && x.SA(kUranus) > 13 && x.SA(kMars) > 8 && x.TT(kJupiter) > x.TH(kSaturn) &&
                    x.TT(kSaturn) > x.TH(kJupiter);
         }},
        {.id = "Q103", .inside = "Q102", .when = [](const Labels& x) { return x.TA(kUranus) > 7; },
         .to = channel_6, .text = forecast_lines::kCareWithElectricity},
    }},
    {.point = kNeptune, .heading = "  ТРАНЗИТНЫЙ САТУРН В КВАДРАТУРЕ С НЕПТУНОМ", .rows = {
        {.id = "Q104",
         .when = [](const Labels& x) {
             // The sole row for Neptune, so when it fails this point has no reading text in the
             // Saturn table.
             return x.TA(kNeptune) > 13 && x.SA(kSaturn) > 8 && x.TT(kSaturn) > 6 && x.SS(kMoon) == "POR";
         },
         .to = channel_6, .text = "Иррациональные страхи, фобии и тревоги."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kJupiterSquare{"transit_jupiter_square_texts", {
    {.point = kSun, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В КВАДРАТУРЕ С СОЛНЦЕМ", .rows = {
        {.id = "J1",
         .when = [](const Labels& x) { return x.TNAT() > x.TNST() && x.SA(kMercury) > 5 && x.TT(kJupiter) > 4; },
         .to = channel_1, .text = "Плохое время, чтобы начинать дело, вкладывать или занимать деньги: возможны потери на налогах, счетах, вложениях, спекуляциях и торговых сделках. Трудности с юристами и властями, переговоры затруднены."},
    }},
    {.point = kMoon, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В КВАДРАТУРЕ С ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В КВАДРАТУРЕ С МЕРКУРИЕМ"},
    {.point = kVenus, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В КВАДРАТУРЕ С ВЕНЕРОЙ"},
    {.point = kMars, .heading = "  ТРАНЗИТНЫЙ ЮПИТЕР В КВАДРАТУРЕ С МАРСОМ", .rows = {
        {.id = "J2",
         .when = [](const Labels& x) {
             // The first branch uses SS states with TT and SA; the second uses TAF, TPS and EDS
             // and finds its house point through SR(8). In the Jupiter table just the Sun and Mars
             // have rows; the Moon, Mercury and Venus entries hold a heading without any.
             return (x.SS(kMars) == "POR" && x.TT(kMars) > 6 && x.SA(kPluto) > 8 && x.SS(kMercury) == "POR") ||
                    (x.TAF(x.SR(8)) > 3.5 && x.TPS(kMars) == "POR" && x.TAF(kMars) > 4.5 && x.EDS(kMars) < -6);
         },
         .to = channel_1, .text = "Возможны кражи, ограбления и иные потери."},
    }},
}};
// clang-format on

}  // namespace

// The table is shared, constant data, so what varies between calls comes from the session passed
// in.
void transit_saturn_square_texts(Session& s) { kSaturnSquare.run(s); }
// Runs independently of the Saturn table: no Jupiter row names a Saturn row as its gate, and the
// ids use the prefix J instead of Q.
void transit_jupiter_square_texts(Session& s) { kJupiterSquare.run(s); }
