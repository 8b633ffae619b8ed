// The solar Jupiter and Saturn in conjunction with the birth chart, transit Uranus
// on natal Venus, and the solar Uranus with natal Venus and with the solar Neptune.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kJupiterWithNatal{"solar_jupiter_natal_conjunction_texts", {
    {.point = 1, .heading = "  СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С СОЛНЦЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Jupiter counts here through SU above 8, not through a label; the labels are asked
             // of the Sun and Venus. TNST has to be strictly greater than TNAT.
             return x.SS(kSun) == "DOB" && x.TNST() > x.TNAT() && x.SS(kVenus) == "DOB" && x.SU(kJupiter) > 8;
         },
         .to = sol_1, .text = "Возникновение богатых перспектив и возможности расширения своего влияния."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Both age limits are exclusive, so exactly 19 or 58 fails. The last test bounds a
             // sum, which lets one part make up for the other: an SU(kJupiter) of 6 with an
             // SA(kJupiter) of 4 gives 10 and passes, 5 with 4 gives 9 and fails.
             return x.TU(kJupiter) > 8 && x.SS(kNeptune) == "DOB" && x.NA(x.R(9)) > 70 && x.SU(x.R(9)) > 7 &&
                    x.age() < 58 && x.age() > 19 && x.SK(kJupiter) > 8 && x.SK(kPluto) > 5 &&
                    x.SU(kJupiter) + x.SA(kJupiter) > 9;
         },
         .to = sol_1, .text = "Интересы за рубежом."},
    }},
    {.point = 2, .heading = "   СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С ЛУНОЙ РАДИКСА", .enter = birth_time_known, .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SS(kVenus) == "DOB"; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // Row 1 has already settled the label of Venus, so this row adds number bounds for
             // the Moon and Jupiter. When it fails, row 1.2 still gives its text, having no
             // condition beyond its parent.
             return x.SU(kMoon) > 4 && x.NA(kJupiter) > 60 && x.NA(kMoon) > 65 && x.NK(kJupiter) > 5 &&
                    x.NK(kMoon) > 1;
         },
         .to = sol_1, .text = forecast_lines::kChildBirth},
        {.id = "1.2", .inside = "1",
         .to = sol_7, .text = "Повышаетcz значимость эмоциональных проявлений, инстинктивных проявлений."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) {
             // R(7) and R(4) give planet indexes, and they are tested differently: R(7) by its
             // label and a positive NK, R(4) by its NA alone. The Moon's NA bound is 55 here
             // against 65 in row 1.1, so a value of 60 closes 1.1 and can still open this row.
             return x.SS(x.R(7)) == "DOB" && x.NA(x.R(4)) > 65 && x.NK(x.R(7)) > 0 && x.SS(kSaturn) == "DOB" &&
                    x.SS(kVenus) == "DOB" && x.SS(kMoon) == "DOB" && x.NA(kMoon) > 55 && x.SS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Звезды способствуют удачным семейным отношениям, счастливым приобретениям и решению жилищного вопроса."},
        {.id = "2",
         .when = [](const Labels& x) { return x.TU(kMercury) > x.TA(kSaturn); }},
        {.id = "2.1", .inside = "2",
         .to = sol_1, .text = forecast_lines::kLoveOfCompany},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) { return x.SPS(kMercury) == "DOB"; },
         .to = sol_1, .text = "Это лучший период для поездки к далеко живущим друзьям и родственникам: радушный прием Вам обеспечен."},
    }},
    {.point = 3, .heading = "  СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С МЕРКУРИЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Mercury must be strong on both sides: NSU and SU above 8, and the label in NS and
             // SS. The age limits are exclusive and differ from those of row 2, so at 17 this row
             // can hold but not row 2, and at 45 it is the other way round.
             return x.SS(kMercury) == "DOB" && x.age() < 40 && x.age() > 15 && x.NSU(kMercury) > 8 &&
                    x.SU(kMercury) > 8 && x.NS(kMercury) == "DOB" && x.SK(kMercury) > 5;
         },
         .to = sol_9, .text = "Успехи благодаря умственной деятельности, на экзаменах или защите проекта."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The earth weight must be strictly greater than the water value, and a tie fails.
             // The text goes to sol_2, apart from the sol_9 text of row 1, so one year can fill
             // both sections.
             return x.SS(kMercury) == "DOB" && x.age() < 60 && x.age() > 19 && x.NS(kMercury) == "DOB" &&
                    x.element_earth_weight() > x.water() && x.SS(kJupiter) == "DOB";
         },
         .to = sol_2, .text = "Удачные торговые соглашения, выгода от посреднической деятельности."},
        {.id = "3",
         .when = [](const Labels& x) {
             // No age limit applies here, unlike in rows 1 and 2. Mercury enters through its TU
             // alone, so its labels may be anything, while Pluto needs its label in both SS and
             // NS.
             return x.TU(kMoon) > 8 && x.TU(kJupiter) > 8 && x.TU(kMercury) > 8 && x.SS(kVenus) == "DOB" &&
                    x.STS(kVenus) < 2 && x.SS(kPluto) == "DOB" && x.NS(kPluto) == "DOB";
         },
         .to = sol_7, .text = "Прибавление в семействе, любовь со стороны близкого окружения и приятелей."},
    }},
    {.point = 4, .heading = "  СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С ВЕНЕРОЙ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Venus has to pass in three ways: SAP above 75 and the label in both SS and NS.
             // Jupiter is held to an NA above 65 and an STS below 2, with no label asked of it
             // here, while row 2 does ask for its SS label.
             return x.SAP(kVenus) > 75 && x.SS(kSun) == "DOB" && x.SS(kVenus) == "DOB" && x.SS(kSaturn) == "DOB" &&
                    x.SS(kPluto) == "DOB" && x.NA(kJupiter) > 65 && x.NS(kVenus) == "DOB" && x.STS(kJupiter) < 2;
         },
         .to = sol_1, .text = "Bсяческие удачи и поддержкa во стороны влиятельных лиц."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row has no text and serves as the gate for 2.1 and 2.2. The STS bounds tighten
             // from Venus to the Moon to Mars: with whole numbers, the highest that pass are 2, 1
             // and 0.
             return x.SS(kVenus) == "DOB" && x.SS(kSaturn) == "DOB" && x.SS(kJupiter) == "DOB" && x.STS(kVenus) < 3 &&
                    x.STS(kMoon) < 2 && x.STS(kMars) < 1 && x.age() < 50 && x.age() > 15 && x.SS(kSaturn) == "DOB" &&
                    x.SS(kMoon) == "DOB" && x.NA(kVenus) > 60;
         }},
        {.id = "2.1", .inside = "2",
         .to = sol_1, .text = "Богатый покровитель. Удачный год, лишенный трудностей и забот."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             // Any one of three bracketed alternatives is enough. The first looks at Venus alone
             // and ignores the sign of SK: -6 with a TU of 15 passes. The second needs the SPS
             // label, and its deciding bound on TU(kVenus) is 6. The third uses neither SPS nor
             // TU. The brackets mark where each alternative ends, so a new test must go inside the
             // right one.
             return (std::abs(x.SK(kVenus)) > 5 && x.TU(kVenus) > 14) || (x.SU(kVenus) > 3 && x.SPS(kVenus) == "DOB" &&
                    x.TU(kVenus) > 6 && x.NK(kJupiter) > 4 && x.TU(kVenus) > 6 && x.TU(kVenus) > 4 && x.SK(kMoon) > -1 &&
                    x.TU(kMoon) > 7) || (x.NK(kJupiter) > 0 && x.NK(kVenus) > 0 && x.SU(kMoon) > 6 && x.SK(kMoon) > 4 &&
                    x.benefic_points(kVenus) > 7 && x.SU(kVenus) > 7 && x.SK(kVenus) > 4 && x.SAP(kMars) > 55 &&
                    x.SAP(kMoon) > 60);
         },
         .to = sol_7, .text = "Удачное решение любовных проблем, успех в личной жизни."},
    }},
    {.point = 5, .heading = "  СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С МАРСОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SS(kJupiter) == "DOB"; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // The deciding bound for SK(kSun) is 7: a value of 6 passes the first test and fails
             // the second. Jupiter's SU is measured against the SA of kLilith, so the same Jupiter
             // value can pass in one year and fail in another.
             return x.SS(kLilith) == "DOB" && x.SS(kSaturn) == "DOB" && x.SK(kSun) > 5 && x.SK(kSaturn) > 0 &&
                    x.SK(kSun) > 7 && x.TNST() > x.TNAT() && x.SS(kSun) == "DOB" && x.NS(kSun) == "DOB" &&
                    x.SU(kJupiter) > x.SA(kLilith);
         },
         .to = sol_1, .text = "Благородство в поступках. Успех в любых собственных начинаниях."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // Saturn is the yardstick twice: its NA for Mars and its SA for Jupiter's SU. Row 1.1
             // is a sibling and not a parent, so both texts can appear together.
             return x.NA(kMars) > x.NA(kSaturn) && x.SS(kMars) == "DOB" && x.SU(kJupiter) > x.SA(kSaturn);
         },
         .to = sol_1, .text = "Расширяется активность"},
    }},
    {.point = 6, .heading = "  СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С ЮПИТЕРОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Most of these tests fall on Mercury, although the block is about Jupiter. The TT
             // bounds are upper limits: with whole numbers, Jupiter may have at most 1 and Mercury
             // at most 0.
             return x.SU(kMercury) > 8 && x.TT(kJupiter) < 2 && x.TT(kMercury) < 1 && x.SS(kJupiter) == "DOB" &&
                    x.SS(kMercury) == "DOB" && x.NS(kMercury) == "DOB" && x.NA(kJupiter) > 65 && x.SK(kMercury) > 0;
         },
         .to = sol_9, .text = "Общественное продвижение, успехи в любого рода интеллектуальной деятельности. Увлекательные поездки и путешествия, расширение сферы влияния."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Jupiter needs the label in SPS and SS, and its TU must exceed Saturn's TA. Row 3
             // asks for nothing but SK(kJupiter) above 0, which is also a condition here, so when
             // this row holds row 3 holds too.
             return x.SPS(kJupiter) == "DOB" && x.TU(kJupiter) > x.TA(kSaturn) && x.SK(kJupiter) > 0 &&
                    x.SS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Удается общение с иностранцами и давно запланированные далекие путешествия."},
        {.id = "3",
         .when = [](const Labels& x) { return x.SK(kJupiter) > 0; },
         .to = sol_9, .text = "Этот период благоприятен для того, чтобы наметить жизненные перспективы."},
    }},
    {.point = 7, .heading = "  СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С САТУРНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.R(10) == 6 || x.R(10) == 7; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // Row 1 has let through an R(10) of 6 or 7, the numbers of the Jupiter and Saturn
             // blocks in this table. The age limits exclude 16 and 58 themselves.
             return x.TNST() > x.TNAT() && x.age() < 58 && x.age() > 16 && x.SS(kVenus) == "DOB" && x.SK(kMercury) > 0 &&
                    x.SS(kSaturn) == "DOB" && x.SS(kUranus) == "DOB";
         },
         .to = sol_1, .text = "Успех при реализации трудного и длительного проекта."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // Because of row 1, STS(x.R(10)) is here the STS of either Jupiter or Saturn, whose
             // labels are tested in the same condition.
             return x.SS(kPluto) == "DOB" && x.SS(kSaturn) == "DOB" && x.SS(kJupiter) == "DOB" &&
                    x.SS(kVenus) == "DOB" && x.STS(x.R(10)) < 2;
         },
         .to = sol_1, .text = "Конец черной полосы в жизни."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) { return x.TS(kSaturn) == "DOB" && x.SPS(kSaturn) == "DOB"; },
         .to = sol_1, .text = "Благоприятное упрочение ситуации."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Three pairs, Mars with Saturn, Saturn with Uranus and Saturn with Pluto, are each
             // tested for a square (87 to 93), an opposition (above 176) and a sesquiquadrate
             // (134.5 to 135.5). One hit among the nine is enough, and the edges are excluded:
             // 92.9 counts, 93 does not. The row has no text of its own, so a hit shows up only if
             // row 2.1 also finds the label of Mars in SS and NS.
             return (x.SNS(kMars, kSaturn) > 87 && x.SNS(kMars, kSaturn) < 93) || x.SNS(kMars, kSaturn) > 176 ||
                    (x.SNS(kMars, kSaturn) > 134.5 && x.SNS(kMars, kSaturn) < 135.5) || (x.SNS(kSaturn, kUranus) > 87 &&
                    x.SNS(kSaturn, kUranus) < 93) || x.SNS(kSaturn, kUranus) > 176 || (x.SNS(kSaturn, kUranus) > 134.5 &&
                    x.SNS(kSaturn, kUranus) < 135.5) || (x.SNS(kSaturn, kPluto) > 87 && x.SNS(kSaturn, kPluto) < 93) ||
                    x.SNS(kSaturn, kPluto) > 176 || (x.SNS(kSaturn, kPluto) > 134.5 && x.SNS(kSaturn, kPluto) < 135.5);
         }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) { return x.SS(kMars) == "POR" && x.NS(kMars) == "POR"; },
         .to = sol_1, .text = "Mного трудностей и препятствий, ограничений и разногласий."},
    }},
    {.point = 8, .heading = "   СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С УРАНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SS(kUranus) == "DOB"; }},
        {.id = "1.1", .inside = "1",
         .to = sol_9, .text = "Поддержка друзей и единомышленников."},
        {.id = "1.2", .inside = "1",
         .to = sol_1, .text = "Hовая ориентация в какой-то сфере, чаще всего в делах."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NA(kJupiter) > 55 && x.NA(kUranus) > 45; },
         .to = sol_1, .text = "Hовый импульс оказывает влияние на жизнь не только в течение этого года, но и в последующие годы: смена места жительства открывает новую эпоху жизни."},
        {.id = "3",
         .when = [](const Labels& x) { return x.SU(kSaturn) > x.SA(kSaturn) && x.SS(kUranus) == "DOB"; }},
        {.id = "3.1", .inside = "3",
         .to = sol_1, .text = "Улучшение условий жизни, вызванноe каким-то новым прибретением."},
        {.id = "3.2", .inside = "3",
         .when = [](const Labels& x) { return x.SAP(kUranus) > 45; },
         .to = sol_1, .text = "Например, покупка компьютера навсегда меняет привычки."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Uranus is tested with Jupiter, Pluto, Saturn and Mars, and one hit is enough. The
             // windows are not the same for each pair: the opposition starts above 177 for
             // Jupiter, 176 for Pluto and Saturn, and 178 for Mars. A value of 177.5 therefore
             // counts for Jupiter but not for Mars, and a shared helper would need the bounds of
             // each pair as arguments.
             return (x.SNS(kJupiter, kUranus) > 87 && x.SNS(kJupiter, kUranus) < 93) || x.SNS(kJupiter, kUranus) > 177 ||
                    (x.SNS(kJupiter, kUranus) > 134.5 && x.SNS(kJupiter, kUranus) < 135.5) || (x.SNS(kUranus, kPluto) > 87 &&
                    x.SNS(kUranus, kPluto) < 93) || x.SNS(kUranus, kPluto) > 176 || (x.SNS(kUranus, kPluto) > 134.5 &&
                    x.SNS(kUranus, kPluto) < 135.5) || (x.SNS(kSaturn, kUranus) > 87 && x.SNS(kSaturn, kUranus) < 93) ||
                    x.SNS(kSaturn, kUranus) > 176 || (x.SNS(kSaturn, kUranus) > 134.5 && x.SNS(kSaturn, kUranus) < 135.5) ||
                    (x.SNS(kMars, kUranus) > 134 && x.SNS(kMars, kUranus) < 135.5) || (x.SNS(kMars, kUranus) > 87 &&
                    x.SNS(kMars, kUranus) < 93) || x.SNS(kMars, kUranus) > 178;
         },
         .to = sol_1, .text = "Bнезапные события влияют на успех."},
        {.id = "5",
         .when = [](const Labels& x) { return x.sep(kJupiter, kUranus) < 8; },
         .to = sol_1, .text = "Большиe изменения и события очень большой важности."},
    }},
    {.point = 9, .heading = "   СОЕДИНЕНИЕ ЮПИТЕРА СОЛЯРА С НЕПТУНОМ РАДИКСА"},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Pluto must carry the label in SS and NS and also pass bounds on NA and SK. An
             // NA(kPluto) of exactly 75 fails. Jupiter needs no more than an SK above 0.
             return x.SS(kPluto) == "DOB" && x.SK(kJupiter) > 0 && x.NA(kPluto) > 75 && x.NS(kPluto) == "DOB" &&
                    x.SK(kPluto) > 5;
         },
         .to = sol_1, .text = "Удачные перемены в жизни, возможен полный переворот в профессиональной деятельности."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The squares here run from 88 to 92, a degree narrower on each side than in blocks 7
             // and 8: a value of 87.5 for Saturn and Pluto counts in row 2 of block 7 but not
             // here. The opposition bound is 178 for Mars and Uranus and 177 for Saturn; Neptune
             // has a square and a sesquiquadrate test but no opposition.
             return (x.age() < 57 && x.age() > 18 && x.SNS(kMars, kPluto) > 88 && x.SNS(kMars, kPluto) < 92) ||
                    x.SNS(kMars, kPluto) > 178 || (x.SNS(kUranus, kPluto) > 134.5 && x.SNS(kUranus, kPluto) < 135.5) ||
                    (x.SNS(kNeptune, kPluto) > 88 && x.SNS(kNeptune, kPluto) < 92) || (x.SNS(kNeptune, kPluto) > 134.5 &&
                    x.SNS(kNeptune, kPluto) < 135.5) || (x.SNS(kSaturn, kPluto) > 88 && x.SNS(kSaturn, kPluto) < 92) ||
                    x.SNS(kSaturn, kPluto) > 177 || (x.SNS(kSaturn, kPluto) > 134.5 && x.SNS(kSaturn, kPluto) < 135.5) ||
                    (x.SNS(kMars, kPluto) > 134.5 && x.SNS(kMars, kPluto) < 135.5) || (x.SNS(kUranus, kPluto) > 88 &&
                    x.SNS(kUranus, kPluto) < 92) || x.SNS(kUranus, kPluto) > 178;
         },
         .to = sol_1, .text = "Hеблагоприятные изменения в положении и карьере."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kTransitUranusOnVenus{"transit_uranus_natal_venus_texts", {
    {.point = 0, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The distance is tested within the row because this table is run directly, without a
             // scan that would check an orb first. The limit is strict: transit Uranus at 50 and
             // natal Venus at 52.5 are 2.5 apart and pass, Venus at 53 does not. Mars needs the
             // label in NS as well as SS.
             return x.SS(kPluto) == "POR" && x.NS(kMars) == "POR" && x.age() < 57 && x.age() > 17 &&
                    short_separation(x.TP(kUranus), x.natal_positions(kVenus)) < 3 && x.SS(kVenus) == "POR" &&
                    x.SS(kMars) == "POR";
         },
         .to = sol_7, .text = "Возможны какие-то потрясения в жизни чувств, опасность сексуальных осложнений."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kSaturnWithNatal{"solar_saturn_natal_conjunction_texts", {
    {.point = 1, .heading = "   СОЕДИНЕНИЕ САТУРНА СОЛЯРА С СОЛНЦЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two separate ways lead to this text: high TA and TT of Saturn with the Sun's SPS
             // label, or three labels with NAF(kSaturn) above 7. The first way asks nothing of
             // Venus.
             return (x.TA(kSaturn) > 8 && x.TT(kSaturn) > 5 && x.SPS(kSun) == "POR") || (x.NS(kSun) == "POR" &&
                    x.SS(kVenus) == "POR" && x.SS(kSun) == "POR" && x.NAF(kSaturn) > 7);
         },
         .to = sol_9, .text = "Ограничения в отношении личной активности и реализации творческих замыслов."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This is the second alternative of row 1 with SNAT above SNST added. Whenever this
             // row holds, row 1 holds as well, and the year gets a text in sol_1 next to the one
             // in sol_9.
             return x.SNAT() > x.SNST() && x.NS(kSun) == "POR" && x.SS(kVenus) == "POR" && x.SS(kSun) == "POR" &&
                    x.NAF(kSaturn) > 7;
         },
         .to = sol_1, .text = "Год может запомниться как серый и скучный, сопряженный с массой бытовых трудностей."},
    }},
    {.point = 2, .heading = "  СОЕДИНЕНИЕ САТУРНА СОЛЯРА С ЛУНОЙ РАДИКСА", .enter = birth_time_known, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Row 2 asks for the same two Moon labels with NAF(kSaturn) above 8, so this row
             // cannot hold without it. At an NAF of 9 row 2 opens alone; above 9 both can hold.
             return x.SNAT() > x.SNST() && x.NS(kMoon) == "POR" && x.SS(kVenus) == "POR" && x.SS(kMoon) == "POR" &&
                    x.NAF(kSaturn) > 9;
         },
         .to = sol_1, .text = "Год, опасный для Вашей матери или другой близкой женщины."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NS(kMoon) == "POR" && x.SS(kMoon) == "POR" && x.NAF(kSaturn) > 8; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) { return x.TU(kJupiter) < 3 && x.TA(kSaturn) > x.TU(kJupiter); },
         .to = sol_2, .text = "Ограничения в возможности имущественных приобретений."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) { return x.TA(kVenus) > 7 && x.SK(kMoon) < -3 && x.SS(kVenus) == "POR"; },
         .to = sol_7, .text = "Неудачи в семейных отношениях."},
        {.id = "2.3", .inside = "2",
         .when = [](const Labels& x) { return x.SNAT() > x.SNST() && x.NS(kJupiter) == "POR" && x.NS(x.R(4)) == "POR"; },
         .to = sol_1, .text = "Отторжение от родных корней, потеря родины."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Eleven number bounds must hold together, and no label is read. The row stands
             // outside row 2, so it does not need that gate. The negative bounds are strict:
             // SK(kMoon) at -5 fails, and so does SK(kMars) at -1.
             return x.TT(kMercury) > 2 && x.NAF(kMoon) > 9 && x.TT(kMars) > 1 && x.TMN(kSaturn) > 2 &&
                    x.SK(kMars) < -1 && x.NK(kSaturn) < 0 && x.SK(kMoon) < -5 && x.SK(kSaturn) < -2 && x.SAF(kSaturn) > 7 &&
                    x.TT(kSaturn) > 1 && x.TT(kPluto) > 1;
         },
         .to = sol_6, .text = "Хроническая болезнь."},
    }},
    {.point = 3, .heading = "   СОЕДИНЕНИЕ САТУРНА СОЛЯРА С МЕРКУРИЕМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // R(3) enters by its TA alone, with no label asked of it, while rows 2 and 3 require
             // its label in both NS and SS.
             return x.TA(x.R(3)) > 9 && x.NS(kMercury) == "POR" && x.SS(kMercury) == "POR" && x.SS(kSaturn) == "POR";
         },
         .to = sol_9, .text = "Ограничения в обучении (недостаток средств, отсутствие литературы или учебных пособий), в любой интеллектуальной деятельности. Жизнь прошлым, воспоминаниями."},
        {.id = "2",
         .when = [](const Labels& x) {
             // NS(kMercury) must be "DOB" here, where rows 1 and 3 want "POR". This row therefore
             // excludes both of them, while rows 1 and 3 can hold together.
             return x.NS(x.R(3)) == "POR" && x.SS(x.R(3)) == "POR" && x.NS(kMercury) == "DOB" &&
                    x.SS(kMercury) == "POR" && x.SS(kJupiter) == "POR" && x.SA(kSaturn) > 5;
         },
         .to = sol_1, .text = "Проблемы в контактах с близкими и приятелями. Потеря друзей. Утрата бумаг и документов, нарушенные договоренности, прекращение переписки."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The NAF of R(3) has to outweigh Mercury's NSU, so the bar moves with the chart:
             // against an NSU of 6, an NAF of 7 passes and 6 fails. R(3) must also have an NK
             // below 0, which row 2 does not ask.
             return x.NK(x.R(3)) < 0 && x.NAF(x.R(3)) > x.NSU(kMercury) && x.NS(x.R(3)) == "POR" &&
                    x.SS(x.R(3)) == "POR" && x.NS(kMercury) == "POR" && x.SS(kMercury) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.SA(kSaturn) > 5;
         },
         .to = sol_1, .text = "Tрудности и препятствия для братьев или сестер."},
    }},
    {.point = 4, .heading = "  СОЕДИНЕНИЕ САТУРНА СОЛЯРА С ВЕНЕРОЙ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two of the bounds are relative to Venus: R(7) must exceed her NSU with its NAF, and
             // Saturn must exceed her TU with its SA. A Venus with a high TU can thus block the
             // row even when all the labels fit.
             return x.TA(kVenus) > 9 && x.NAF(x.R(7)) > x.NSU(kVenus) && x.NS(x.R(7)) == "POR" &&
                    x.SS(x.R(7)) == "POR" && x.NS(kVenus) == "POR" && x.SS(kMoon) == "POR" && x.SA(kSaturn) > x.TU(kVenus);
         },
         .to = sol_7, .text = "Разрыв любовных отношений, растянутый во времени. Потеря любимого человека."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Mercury's NSU is the common bar for R(7) and for Venus: if it is 5, the NAF of each
             // must be above 5. Saturn needs just an SA above 0, a much weaker demand than in row
             // 1 when TU(kVenus) is high.
             return x.NAF(x.R(7)) > x.NSU(kMercury) && x.NS(x.R(7)) == "POR" && x.SS(x.R(7)) == "POR" &&
                    x.NAF(kVenus) > x.NSU(kMercury) && x.SS(kMercury) == "POR" && x.SA(kSaturn) > 0;
         },
         .to = sol_7, .text = "Потеря симпатий и привязанности со стороны других людей."},
        {.id = "3",
         .when = [](const Labels& x) {
             // R(2) carries four of the tests: NAF against Jupiter's NSU, the label in NS and SS,
             // and an SA above 8. Saturn itself is not read; its part is the conjunction that
             // selected this block. The text goes to sol_2, not to sol_7 like the two rows above.
             return x.NAF(x.R(2)) > x.NSU(kJupiter) && x.NS(x.R(2)) == "POR" && x.SS(x.R(2)) == "POR" &&
                    x.NS(kJupiter) == "POR" && x.SS(kMoon) == "POR" && x.SA(x.R(2)) > 8;
         },
         .to = sol_2, .text = "Имущественные и финансовые потери. Отсутствие возможности крупных трат, покупок."},
    }},
    {.point = 5, .heading = "  СОЕДИНЕНИЕ САТУРНА СОЛЯРА С МАРСОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Mars is not read here, and everything rests on R(3) and Mercury's NSU. Row 3 of the
             // Mercury block tests R(3) in a similar way, but adds labels for Mercury and Jupiter
             // that are not needed here.
             return x.NAF(x.R(3)) > x.NSU(kMercury) && x.NS(x.R(3)) == "POR" && x.SS(x.R(3)) == "POR" &&
                    x.SA(x.R(3)) > 7;
         },
         .to = sol_1, .text = "Возможны неприятности для братьев или сестер."},
        {.id = "2",
         .when = [](const Labels& x) {
             // R(11) needs the label in NS while Saturn needs it in SS, so neither is checked on
             // both sides. SNAT must be strictly greater than SNST.
             return x.SNAT() > x.SNST() && x.NAF(x.R(11)) > x.NSU(kMercury) && x.NS(x.R(11)) == "POR" &&
                    x.SS(kSaturn) == "POR" && x.SA(kSaturn) > 8;
         },
         .to = sol_1, .text = "Беспокойный год, полный трудностей и препятствий. Реализация планов и начинаний затягивается."},
        {.id = "3",
         .when = [](const Labels& x) {
             // A gate without a text of its own. Row 3.1 has no further condition, so once the
             // gate opens there is at least that text, and 3.2 and 3.3 add theirs separately. The
             // bounds are strict, so a TA(kSaturn) of 18 or an STS(kPluto) of 5 keeps the whole
             // group shut.
             return x.TA(kMoon) > 16 && x.TA(kSaturn) > 18 && x.SA(kSaturn) > 8 && x.STS(kSaturn) > 1 &&
                    x.TNAT() > x.TNST() && x.SA(kJupiter) > 6 && x.NS(kJupiter) == "POR" && x.SA(kMoon) > 7 &&
                    x.STS(kPluto) > 5 && x.SA(kMars) > 7;
         }},
        {.id = "3.1", .inside = "3",
         .to = sol_6, .text = "Болезни, преследования, тревоги"},
        {.id = "3.2", .inside = "3",
         .when = [](const Labels& x) { return x.TT(kJupiter) > 8; },
         .to = sol_7, .text = "Домашние ссоры, обвинения, враждебность лиц, обладающих властью."},
        {.id = "3.3", .inside = "3",
         .when = [](const Labels& x) { return x.NAF(x.R(3)) > 5 && x.STS(kMercury) > 1 && x.SA(kMercury) > 13; },
         .to = sol_9, .text = "Неприятности для братьев; будоражит и беспокоит жизнь. Общественные трудности."},
    }},
    {.point = 6, .heading = "  СОЕДИНЕНИЕ САТУРНА СОЛЯРА С ЮПИТЕРОМ РАДИКСА"},
    {.point = 7, .heading = "  СОЕДИНЕНИЕ САТУРНА СОЛЯРА С САТУРНОМ РАДИКСА"},
    {.point = 8, .heading = "  СОЕДИНЕНИЕ САТУРНА СОЛЯРА С УРАНОМ РАДИКСА"},
    {.point = 9, .heading = "  СОЕДИНЕНИЕ САТУРНА СОЛЯРА С НЕПТУНОМ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Labels alone decide this row: Neptune in SS and NS, Saturn in SS.
             return x.SS(kNeptune) == "POR" && x.NS(kNeptune) == "POR" && x.SS(kSaturn) == "POR";
         },
         .to = sol_1, .text = "Трудности и заблуждения, ограничения и иллюзии так тесно переплетаются, что год вряд ли можно назвать удачным."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row shares with row 1 the SS labels of Neptune and Saturn but leaves
             // NS(kNeptune) out, so it can hold when row 1 fails. R(10), the Sun and Jupiter are
             // tested through NS.
             return x.NS(x.R(10)) == "POR" && x.SS(kNeptune) == "POR" && x.NS(kSun) == "POR" &&
                    x.NS(kJupiter) == "POR" && x.SS(kSaturn) == "POR";
         },
         .to = sol_1, .text = "Ложные амбиции и цели, туманные проекты."},
        {.id = "3",
         .when = [](const Labels& x) { return x.NK(kPluto) > 6 && x.NK(kJupiter) > 5; }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) { return x.SAP(kPluto) > 75 || x.SAP(kNeptune) > 65; },
         .to = sol_9, .text = "Aмбиции мистического или политического характера."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kUranusOnNatalVenus{"solar_uranus_natal_venus_texts", {
    {.point = 0, .heading = "   Соединение Урана Соляра и натальной Венеры", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The outer bracket makes the age limits apply to all three alternatives. An
             // NA(kUranus) above 65 is enough without any label: at age 30 a value of 66 opens the
             // row and gives text 1.1. Row 1.2 then also wants the solar Venus or Uranus on the
             // arc from cusp 6 to cusp 7, in the solar or the natal chart; one of these four cases
             // suffices.
             return x.age() < 57 && x.age() > 18 && ((x.SS(kVenus) == "POR" && x.NS(kUranus) == "POR") ||
                    x.NA(kUranus) > 65 || (x.SS(kVenus) == "POR" && x.SS(kNeptune) == "POR" && x.SS(kMars) == "POR"));
         }},
        {.id = "1.1", .inside = "1",
         .to = sol_7, .text = "Возможны какие-то потрясения в жизни чувств и опасность сексуальных осложнений."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) { return x.TA(kSaturn) > 13 && x.TS(kVenus) == "POR" && x.SK(kMars) < 0 && x.SK(kVenus) < 0 && x.TA(kMars) > 9 && ((inside_forward_arc(x.solar_cusps(6), x.solar_cusps(7), x.SP(kVenus))) || (inside_forward_arc(x.natal_cusps(6), x.natal_cusps(7), x.SP(kVenus))) || inside_forward_arc(x.natal_cusps(6), x.natal_cusps(7), x.SP(kUranus)) || (inside_forward_arc(x.solar_cusps(6), x.solar_cusps(7), x.SP(kUranus)))); },
         .to = sol_6, .text = "Oпасность того, что потрясения в жизни чувств могут вызвать заболевания половых органов."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kUranusWithNeptune{"solar_uranus_neptune_conjunction_texts", {
    {.point = 9, .heading = "   УРАН СОЛЯРА В СОЕДИНЕНИИ С НЕПТУНОМ СОЛЯРА"},
}};
// clang-format on

}  // namespace

// Makes three scans and two direct table runs. The scans pick a block by the partner's index, so
// the blocks of their tables are numbered by planet; the two tables for natal Venus concern a
// single pair and use point 0 instead.
void solar_jupiter_saturn_to_radix_texts(Session& s) {
    // Gives the partners of the Jupiter and Saturn scans their birth chart positions. Passing the
    // solar lookup there would turn those scans into aspects within the solar chart.
    const auto natal = [&s](int k) { return s.natal_positions[k]; };
    // Needed for the last scan, where Neptune is taken from the solar chart like Uranus itself.
    const auto solar = [&s](int k) { return s.solar_positions[k]; };
    // The orb is 3 degrees, edge included: solar Jupiter at 200 with the natal Sun at 203 selects
    // block 1, at 203.5 it does not. The table has blocks for 1 to 10, although the range goes
    // further.
    scan_partners(
        s, kJupiter, 1, 16, natal, [](double d, int) { return d <= 3; },
        [](Session& t) { kJupiterWithNatal.run(t, partner_index(t)); });
    // Runs in each call, whatever the scans find, because the row itself checks the distance from
    // transit Uranus to natal Venus. The table has no heading, so nothing outside that row depends
    // on the distance.
    kTransitUranusOnVenus.run(s, 0);
    // Saturn gets 4 degrees, one more than Jupiter: a natal planet 3.5 degrees away counts here
    // but not in the first scan. The table has blocks for 1 to 9, so there is no text for Pluto.
    scan_partners(
        s, kSaturn, 1, 19, natal, [](double d, int) { return d <= 4; },
        [](Session& t) { kSaturnWithNatal.run(t, partner_index(t)); });
    // The distance is checked before the table is run, so it guards the heading as well as the
    // rows; the conditions inside do not test it again. The limit is strict: exactly 3 degrees
    // fails here, while the scans for Jupiter and Neptune accept it.
    if (short_separation(s.natal_positions[kVenus], s.solar_positions[kUranus]) < 3) kUranusOnNatalVenus.run(s, 0);
    // The table has a single block, 9 for Neptune, which consists of a heading without rows. A
    // match within 3 degrees thus has no row conditions to pass.
    scan_partners(
        s, kUranus, 9, 10, solar, [](double d, int) { return d <= 3; },
        [](Session& t) { kUranusWithNeptune.run(t, partner_index(t)); });
}
