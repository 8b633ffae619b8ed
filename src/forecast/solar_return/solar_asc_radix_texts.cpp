// The solar Ascendant in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include <cmath>

#include "chart/arcs.h"
#include "reading/forecast_lines.h"
#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kAscendantTexts{"solar_asc_in_radix_house_texts", {
    {.point = 1, .heading = "   АСЦЕНДЕНТ СОЛЯРА В I ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SK is taken without its sign, so -6 passes as 6 does, while 5 and -5 fail. Venus's
             // TU is measured against Saturn's TA and not a fixed limit: a TU of 4 is enough when
             // that TA is 3 but not when it is 4.
             return x.TU(kVenus) > x.TA(kSaturn) && x.SAP(x.SR(1)) > 80 && x.NK(kVenus) > 0 &&
                    std::abs(x.SK(x.SR(1))) > 5;
         },
         .to = sol_7, .text = "Яркие события в личной жизни, возможно, встреча с человеком, который повлияет на ход Вашей жизни в следующие годы."},
        {.id = "2", .when = [](const Labels& x) { return x.age() < 57 && x.age() > 19; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // Two ways in, since && binds tighter than ||: either the five tests on Venus,
             // Jupiter, Mercury and Pluto or the four that start with the Sun. Mercury's NK counts
             // with either sign, so -3 passes. The row has no text; 2.1.1, 2.1.2 and 2.1.3 name it
             // in .inside.
             return (x.SS(kVenus) == "DOB" && x.NK(kJupiter) > 5 && std::abs(x.NK(kMercury)) > 2 && x.NK(kPluto) > 4 &&
                    x.vedic_status_code(kJupiter) == "BL") ||
                    (x.SPM(kSun) > 0.5 && x.SK(kJupiter) > 8 && x.NA(kJupiter) > 80 && x.STS(kVenus) < 1);
         }},
        {.id = "2.1.1", .inside = "2.1", .to = sol_1, .text = "В течение этого индивидуального года произойдут события, определяющие следующие годы: создание общества или предприятия либо вступление в него, закладка основ нового дела, сильное влияние других людей."},
        {.id = "2.1.2", .inside = "2.1", .when = [](const Labels& x) { return x.sex() == kMale; }},
        {.id = "2.1.2.1", .inside = "2.1.2",
         .when = [](const Labels& x) {
             // The text is a bracketed example that continues the sentence of 2.1.1 and speaks of
             // a future wife, which is why the row sits under the test for a male person.
             // SK(kVenus) may be strong in either direction.
             return x.TU(kVenus) > 5 && x.SU(kVenus) > 3 && std::abs(x.SK(kVenus)) > 5;
         },
         .to = sol_1, .text = "(например, встреча будущей супруги или установление более близких отношений со знакомым человеком)."},
        {.id = "2.1.2.2", .inside = "2.1.2",
         .when = [](const Labels& x) {
             return x.age() > 30 && x.SK(kPluto) > 7 && x.SK(kJupiter) > 5;
         },
         .to = sol_1, .text = "первые выборы политического деятели и т.п."},
        {.id = "2.1.3", .inside = "2.1",
         .when = [](const Labels& x) {
             return x.LSM() > x.life_score_marriage_troubles() && x.TU(kVenus) > 5 && x.sex() == kFemale;
         },
         .to = sol_1, .text = "(например, встреча будущего мужа)."},
    }},
    {.point = 2, .heading = "   АСЦЕНДЕНТ СОЛЯРА ВО II ДОМЕ РАДИКСА"},
    {.point = 3, .heading = "   АСЦЕНДЕНТ СОЛЯРА В III ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Mercury and Jupiter change places between the two branches: the first wants \"DOB\"
             // in SS for Mercury, the second for Jupiter. Row 1 prints nothing and serves as the
             // parent of 1.1.
             return (x.NA(kPluto) > 55 && x.NK(kJupiter) > 3 && x.SS(kMercury) == "DOB") ||
                    (x.SAP(kMercury) > 90 && x.TU(kMercury) > 8 && x.SS(kJupiter) == "DOB");
         }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // If the parent held through its second branch, SAP(kMercury) is above 90 already;
             // the limit of 70 here only narrows the first branch, which does not look at it.
             return x.SAP(kMercury) > 70 && x.SPM(kMercury) > 2 && x.NA(kUranus) > 45;
         },
         .to = sol_9, .text = "Это год начала или продолжения обучения, которое является очень важным для Вас. Вы много пишете, интеллектуальная деятельность возобновляется и выходит на первый план."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Not nested in row 1, so the line on examinations can appear without the one on
             // studies. Ages 16 and 45 themselves are outside.
             return x.age() < 45 && x.age() > 16 && x.NA(kMercury) > 75 && x.NK(kMercury) > 2 &&
                    x.SS(kMercury) == "DOB" && x.NA(kUranus) > 35;
         },
         .to = sol_1, .text = "Экзамены и другие виды проверки знаний, получение соответствующих дипломов и сертификатов."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Mercury's SU has to beat Saturn's SA, so there is no fixed limit: 5 passes against
             // 4 and fails against 5.
             return x.NA(kMercury) > 65 && x.SU(kMercury) > x.SA(kSaturn) && x.SPM(kMercury) > 2;
         },
         .to = sol_1, .text = "Главное событие года будет касаться брата или сестры, или, быть может, тон году задаст переезд, умственная работа или какие-то документы, которые привлекут к себе внимание."},
    }},
    {.point = 4, .heading = "   АСЦЕНДЕНТ СОЛЯРА В IV ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // x.R(4) and x.SR(4) supply the body number, so these tests follow the chart instead
             // of naming a planet. The first branch needs Jupiter and R(3) as well; the second
             // uses only R(4) and SR(4), with higher limits.
             return (x.SAP(kJupiter) > 60 && x.TU(x.R(4)) > 6 && x.NA(x.R(4)) > 65 && x.SAP(x.R(3)) > 40) ||
                    (x.TU(x.SR(4)) > 8 && x.SAP(x.R(4)) > 75 && x.SAP(x.SR(4)) > 75);
         }},
        {.id = "1.1", .inside = "1", .to = sol_1, .text = "Главные события года будут касаться недвижимости, семьи, родителей, приобретения жилья, смены места жительства, различных сделок."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // The text starts in lower case because it carries on the sentence of 1.1, so this
             // row has to stay behind it in the table.
             return x.solar_earth_total() > 1.5 && x.solar_water_total() > 2 && x.NA(kMercury) > 60;
         },
         .to = sol_1, .text = "касающиеся родственников или имущества и т.п."},
        {.id = "1.3", .inside = "1", .when = [](const Labels& x) { return x.NSU(x.R(4)) + x.NAF(x.R(4)) > 6; },
         .to = sol_1, .text = "решается вопрос о Вашем местепребывания."},
        {.id = "2",
         .when = [](const Labels& x) {
             // All five tests must hold. R(4) is looked at twice, through its minus aspects and
             // its NAF, so Jupiter's values alone do not bring the warning about journeys.
             return x.TA(kJupiter) > 8 && x.NAF(kJupiter) > 5 && x.everyday_aspects_minus(x.R(4)) > 1 &&
                    x.NAF(x.R(4)) > 8 && x.SS(kJupiter) == "POR";
         },
         .to = sol_7, .text = "Поездки могут принести неприятности или хотя бы просто эмоциональные переживания."},
        {.id = "3", .when = [](const Labels& x) { return x.NA(kSaturn) > 55; }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // Above 120 the NA of R(4) is enough by itself. At 80 the earth weight must also
             // exceed fire(), and at 65 or below neither branch can hold.
             return (x.element_earth_weight() > x.fire() && x.NA(x.R(4)) > 65) || x.NA(x.R(4)) > 120;
         }},
        {.id = "3.1.1", .inside = "3.1",
         .when = [](const Labels& x) {
             // Three separate ways to the same text. The last is the shortest: a TU of 5 and a SAP
             // of 90 for Jupiter suffice. The second asks for the same SAP but accepts a TU from
             // just above 1.8, and makes up for it with tests on Mars, Venus and Saturn.
             return (x.SSU(x.R(4)) > 2.5 && x.SAP(x.SR(4)) > 55 && x.SK(x.SR(7)) > 2.5 && x.SSU(x.SR(7)) > 7 &&
                    x.SU(x.SR(4)) > 1.7 && x.SSU(kVenus) > 2.5) ||
                    (x.SU(kJupiter) > 8 && x.NA(kMars) > x.NA(kUranus) && x.TU(kJupiter) > 1.8 && x.TU(kSaturn) > 7 &&
                    x.SAP(kJupiter) > 85 && x.NA(kVenus) > 90 && x.NA(kMars) > 65) ||
                    (x.TU(kJupiter) > 4 && x.SAP(kJupiter) > 85);
         },
         .to = sol_1, .text = "Возможно приобретение недвижимости, другого крупного имущества, обзаведение хозяйством. Заметно желание создать семью."},
        {.id = "3.1.2", .inside = "3.1",
         .when = [](const Labels& x) {
             // A solar alcocoden of 7 rules the line out whatever the other values are. The two SK
             // limits point downwards: for SR(4) 1 still passes, while for R(12) -3 does not and
             // -3.5 does.
             return x.solar_alcocoden() != 7 && x.SA(kSaturn) > 1 && x.SAF(kSaturn) > 1 && x.TT(kSaturn) > 2 &&
                    x.MAL(kSaturn) > 13 && x.SK(x.SR(4)) < 2 && x.TA(kSaturn) > 4 && x.SK(x.R(12)) < -3;
         },
         .to = sol_1, .text = "Обстоятельства сложатся так, что Вы будете вынуждены вести уединенную жизнь, в стороне от дел общества."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The NK of R(4) counts by size alone, so -2.5 and 2.5 both pass; the other four
             // tests want high values.
             return std::abs(x.NK(x.R(4))) > 2 && x.NA(x.R(4)) > 60 && x.SAP(kMars) > 60 && x.SAP(kUranus) > 50 &&
                    x.SAP(x.R(4)) > 80;
         },
         .to = sol_7, .text = "Перемена места жительства, отрыв от семьи."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The number from R(4) is compared with plain body numbers here. It cannot be 7 and 3
             // at once, so only one branch can apply to a chart, each with tests of its own.
             return (x.R(4) == 7 && x.TU(kSaturn) > 7 && x.SAP(kJupiter) > 65 && x.NA(x.R(4)) > 65) ||
                    (x.R(4) == 3 && x.NA(kMoon) > 70 && std::abs(x.SK(kMercury)) > 5 && x.NSU(kMercury) > 5);
         },
         .to = sol_1, .text = "Перемена местожительства, претворение в жизнь замысла, событие, связанное с родным домом."},
    }},
    {.point = 5, .heading = "   АСЦЕНДЕНТ СОЛЯРА В V ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SNST must exceed SNAT; row 4 of point 8, on weakness and apathy, has a branch that
             // asks for the reverse. Both SS labels must read \"DOB\" as well.
             return x.SNST() > x.SNAT() && x.SU(kJupiter) > x.SA(kSaturn) && x.SS(x.R(5)) == "DOB" &&
                    x.SS(kVenus) == "DOB" && x.NSU(x.R(11)) > 1.5 && x.NSU(x.R(8)) > 6;
         },
         .to = sol_9, .text = "Год вдохновения и энтузиазма."},
        {.id = "2", .when = [](const Labels& x) { return x.age() < 60 && x.age() > 16; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // Each branch tests Jupiter, but with its own limit and measure. A Jupiter NA of 55
             // is enough beside a Saturn NA above 70; without Saturn the third branch wants it
             // above 60 and three more tests.
             return (x.NA(kJupiter) > 50 && x.NA(kSaturn) > 70) ||
                    (x.NSU(kJupiter) > 4 && x.TU(x.R(5)) > 8 && x.SS(x.R(1)) == "DOB") ||
                    (x.NA(kJupiter) > 60 && x.SPM(x.R(5)) > 2 && x.SU(kMoon) > 6 && x.NSU(kUranus) > 5);
         }},
        {.id = "2.1.1", .inside = "2.1", .to = sol_1, .text = "В этом году Вы выдаете на-гора результат своих усилий."},
        {.id = "2.1.2", .inside = "2.1",
         .when = [](const Labels& x) {
             return x.life_score_children() > x.life_score_children_troubles() && x.life_score_children() > 80;
         }},
        {.id = "2.1.2.1", .inside = "2.1.2", .to = sol_1, .text = "Проблемы, связанные с детьми, становятся более актуальными."},
        {.id = "2.1.2.2", .inside = "2.1.2",
         .when = [](const Labels& x) {
             // Row 2 allows ages up to 60; this lowers the upper end, so the line on a birth stays
             // between 16 and 41.
             return x.age() < 41 && x.NSU(kJupiter) > 8 && x.SK(kJupiter) > 5;
         },
         .to = sol_1, .text = "Возможно, это год рождения ребенка."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             // Of the two age limits only the upper one narrows what row 2 allows, from 60 to 50.
             // STS(kMars) has to stay low while the other values must be high.
             return x.NK(kVenus) > 1.5 && x.TU(kVenus) > 5 && x.SU(kVenus) > 4.5 && x.SU(kMars) > 4 && x.age() < 50 &&
                    x.age() > 16 && x.STS(kMars) < 1 && x.NA(kVenus) > 85;
         },
         .to = sol_7, .text = "Связь или несколько связей."},
        {.id = "2.3", .inside = "2",
         .when = [](const Labels& x) {
             // Two of the tests compare values of the chart with each other: SU(kSun) with
             // SA(kVenus), and TNST with TNAT. Equal values fail in both.
             return x.SK(kVenus) > 6 && x.SS(kVenus) == "DOB" && x.SU(kSun) > x.SA(kVenus) && x.TNST() > x.TNAT();
         },
         .to = sol_9, .text = "У людей творческих профессий - год начала или апофеоза карьеры."},
        {.id = "2.4", .inside = "2",
         .when = [](const Labels& x) {
             // Venus and Mars have to show together in each branch. Where Venus's TU exceeds 9 the
             // middle branch does without SU(kMars); with a TU between 5 and 9 the other two both
             // need it above 3.
             return (x.SU(kMars) > 3 && x.TU(kVenus) > 5 && x.NK(kVenus) > 1.5) ||
                    (x.SAP(kVenus) > 70 && x.TU(kVenus) > 9 && x.TU(kMars) > 4) ||
                    (x.TU(kVenus) > 5 && x.NA(kMars) > 65 && x.TU(kMars) > 5 && x.NA(kVenus) > x.NA(kSaturn) &&
                    x.SU(kMars) > 3);
         },
         .to = sol_7, .text = "Меняются установки в отношении интимных отношений. Эволюция в отношениях с близким окружением или перемены в нем."},
        {.id = "2.5", .inside = "2",
         .when = [](const Labels& x) {
             // Either branch rests on \"POR\" labels, the first for Saturn in both SS and NS, the
             // second for Venus, Jupiter and the Sun. SK(kSaturn) must be truly negative; 0 fails.
             return (x.SS(kSaturn) == "POR" && x.NS(kSaturn) == "POR" && x.TA(kSaturn) > 9 && x.SK(kSaturn) < 0) ||
                    (x.SS(kVenus) == "POR" && x.NSU(kVenus) < x.NAF(kSaturn) && x.NS(kJupiter) == "POR" &&
                    x.NS(kSun) == "POR");
         },
         .to = sol_2, .text = "Возможны потери."},
        {.id = "2.6", .inside = "2",
         .when = [](const Labels& x) {
             // Any of the three is enough. The limit on SSU(kVenus) depends on its partner: above
             // 8 beside the minor aspects, only above 2.5 beside a TU over 8. The text hangs on
             // 2.6.1 below.
             return x.LSM() > x.life_score_marriage_troubles() ||
                    (x.transit_to_natal_minor_harmonious(kVenus) > 0.8 && x.SSU(kVenus) > 8) ||
                    (x.TU(kVenus) > 8 && x.SSU(kVenus) > 2.5);
         }},
        {.id = "2.6.1", .inside = "2.6",
         .when = [](const Labels& x) {
             // The upper age of 52 belongs to the middle branch alone; elsewhere the limits of row
             // 2 apply. In the last branch the two values for Mars are summed, so 5 and 4 pass
             // although neither exceeds 8, and neither anareta_ancient() nor AN() may be 4.
             return (x.NA(kVenus) > 99 && x.TT(kVenus) < 1 && std::abs(x.SK(x.SR(5))) > 2.5 && x.SSU(kVenus) > 2.5 &&
                    x.SU(kVenus) > 4 && x.TU(x.SR(7)) > 4.5 && x.SK(x.SR(7)) > 2.5 && x.TH(kVenus) > 2) ||
                    (x.TU(kVenus) > 9 && x.NA(kVenus) > 80 && x.age() < 52 && x.NK(kVenus) > 1.5 &&
                    x.SSU(kVenus) > 2.5) ||
                    (x.anareta_ancient() != 4 && x.AN() != 4 && x.TU(kVenus) > 14 && x.SU(kMars) + x.SA(kMars) > 8);
         },
         .to = sol_7, .text = "Главные события года будут связаны с любовью или детьми (если они есть). Для тех, кто не в браке, возможно вступление в брак."},
        {.id = "2.7", .inside = "2", .when = [](const Labels& x) { return x.age() < 41 && x.age() > 19; }},
        {.id = "2.7.1", .inside = "2.7",
         .when = [](const Labels& x) {
             // The test for a female person belongs to the first branch only; the second holds for
             // either sex. The text comes from a shared constant, so a change of its wording
             // belongs in forecast_lines.
             return (x.sex() == kFemale && x.SK(kVenus) > 1 && x.NK(kVenus) > 0 && x.SS(kJupiter) == "DOB" &&
                    x.NS(kVenus) == "DOB" && x.SU(kVenus) > 5 && x.NSU(kMars) > 6) ||
                    (x.SU(kMoon) > 14 && x.SK(kMoon) > 5 && x.NA(kVenus) > 99 && x.TT(kJupiter) < 2);
         },
         .to = sol_7, .text = forecast_lines::kBirthOfChildren},
        {.id = "2.8", .inside = "2",
         .when = [](const Labels& x) {
             // Comes without age limits of its own and relies on row 2. Venus's NK is weighed
             // against Saturn's, so a low value can still pass if Saturn's is lower.
             return x.TU(kMars) > 7 && x.TU(kVenus) > 4.5 && x.NK(kVenus) > x.NK(kSaturn) && x.SU(kVenus) > 4 &&
                    x.SU(kMoon) > 5 && x.SU(kMars) > 2;
         },
         .to = sol_7, .text = "Возможна любовная связь."},
        {.id = "2.9", .inside = "2",
         .when = [](const Labels& x) {
             // The distance is taken on the short arc, so Uranus at 359 and a fifth cusp at 1 are
             // 2 degrees apart and pass; exactly 3 degrees fails. The row is held to women above
             // 18 and below 40, tighter than the 16 to 60 of row 2.
             return x.NAF(x.R(5)) > 9 && x.sex() == kFemale && x.age() < 40 && x.age() > 18 &&
                    short_separation(x.natal_positions(kUranus), x.natal_cusps(5)) < 3 && x.NAF(kMoon) > 7 &&
                    x.everyday_aspects_minus(kUranus) > 9;
         },
         .to = sol_6, .text = "Выкидыши, преждевременные разрушения /хирургическое или нет, спровоцированное или случайное/ будущего ребенка."},
    }},
    {.point = 6, .heading = "   АСЦЕНДЕНТ СОЛЯРА В VI ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Joins two \"POR\" and \"DOB\" labels with a comparison in which Saturn's NAF must
             // exceed Jupiter's NSU. It prints nothing; 1.1 and 1.2 sit inside it and may both
             // hold.
             return x.NS(kSaturn) == "POR" && x.NAF(kSaturn) > x.NSU(kJupiter) && x.NS(x.R(10)) == "DOB";
         }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // Ages 18 and 60 are outside. Saturn's SAP is set against Neptune's, so the same
             // Saturn value may pass in one chart and fail in another.
             return x.age() > 18 && x.SAP(kSaturn) > x.SAP(kNeptune) && x.age() < 60;
         },
         .to = sol_1, .text = "Решаются проблемы профориентации и положения на службе. Возможна смена работы."},
        {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return x.TA(kSaturn) > 15; },
         .to = sol_1, .text = "Тяжелые обязанности, моральные долги. Терпение должно стать девизом в этом году."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The first branch works through the Moon, Mercury and Saturn, the second through
             // SR(4), Venus, Jupiter and the Sun. A Moon SK of -1 is not low enough; -1.5 is.
             return (x.NS(kMoon) == "POR" && x.TA(kMoon) > 5 && x.SK(kMoon) < -1 && x.SK(kMercury) < 0 &&
                    x.TA(kSaturn) > 8) ||
                    (x.SK(x.SR(4)) < -4 && x.SS(kVenus) == "POR" && x.NAF(kSaturn) > 3 && x.NS(kJupiter) == "POR" &&
                    x.NS(kSun) == "POR");
         },
         .to = sol_7, .text = "Возможны домашние неурядицы."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Saturn's SAP leads here from both extremes: above 90 in the first branch, below 35
             // in the second. The branches therefore exclude each other, and a value of 60 meets
             // neither.
             return (x.SK(kSaturn) < 2.1 && x.SAP(kSaturn) > 90 && x.NA(x.R(6)) > 85) ||
                    (x.SAP(kSaturn) < 35 && x.SA(kSaturn) > 7 && x.NS(kJupiter) == "POR" && x.NS(kSun) == "POR");
         },
         .to = sol_1, .text = "Работа, обязанности и обязательства потребуют нудной, тяжелой и не вдохновляющей деятельности."},
        {.id = "4",
         .when = [](const Labels& x) {
             // All ten tests have to hold, without an alternative, so relaxing a single limit
             // widens the warning only for charts that already meet the other nine.
             return x.TA(x.SR(6)) > 8 && x.SAF(x.R(6)) > 3 && x.MAL(kMoon) > 8 && x.MAL(kSaturn) > 14 &&
                    x.SPS(x.SR(6)) == "POR" && x.NS(kMoon) == "POR" && x.SA(x.SR(6)) > 2.5 && x.NPM(kSaturn) > 0.7 &&
                    x.NS(kJupiter) == "POR" && x.NAF(kSun) > 3;
         },
         .to = sol_6, .text = "В этом году выделяются проблемы здоровья. Oрганизм будет ослаблен."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The parent of the whole group 5. Row 5.1 adds no condition, while 5.2 and the rows
             // under it also ask for \"POR\" in TS of Pluto.
             return x.SK(kSaturn) < 0 && x.NS(x.R(6)) == "POR" && x.NS(kSaturn) == "POR" && x.SS(kPluto) == "POR" &&
                    x.NAF(kSaturn) > 8 && x.NS(kJupiter) == "POR" && x.NS(kSun) == "POR";
         }},
        {.id = "5.1", .inside = "5", .to = sol_6, .text = "Неблагоприятный год, когда Вы задавлены обстоятельствами, неурядицами на работе."},
        {.id = "5.2", .inside = "5", .when = [](const Labels& x) { return x.TS(kPluto) == "POR"; }},
        {.id = "5.2.1", .inside = "5.2", .to = sol_1, .text = "Возможно попадание в зависимость, подчиненное положение. Ваш образ жизни проходит испытание."},
        {.id = "5.2.2", .inside = "5.2",
         .when = [](const Labels& x) {
             // Saturn's SK is already below 0 through row 5; here it must drop below -2, so -1
             // brings the lines of 5.1 and 5.2.1 but not this one.
             return x.SK(kMoon) < 0 && x.SK(kSaturn) < -2 && x.NS(kMoon) == "POR";
         },
         .to = sol_6, .text = "Усталость, ипохондрия, физическое изнурение."},
    }},
    {.point = 7, .heading = "   АСЦЕДЕНТ СОЛЯРА В VII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Row 1.2 repeats the NA test with 75 in place of 55. A value of 60 thus gives the
             // general line of 1.1 without the stronger one about other people's hold on one's
             // fate.
             return x.age() > 12 && x.NA(x.SR(7)) > 55 && x.SAP(kVenus) > x.SAP(kSaturn);
         }},
        {.id = "1.1", .inside = "1", .to = sol_7, .text = "В этом году наиболее важны вопросы отношений с другими людьми."},
        {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return x.NA(x.SR(7)) > 75; },
         .to = sol_7, .text = "Другие люди могут владеть частью Вашей собственной судьбы, так как главное событие года, скорее неблагоприятное, придет через другого человека."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) {
             // The exclusion of 4 for AN() and SAN() guards only the first branch. The second
             // drops it and looks instead at Venus, the Sun and whether the Moon's SAP exceeds
             // Saturn's.
             return (x.AN() != 4 && x.SAN() != 4 && x.SAP(kVenus) > 87 && x.SSU(kVenus) > 8 && x.SK(kVenus) > 5 &&
                    x.SSU(x.SR(7)) > 2 && x.TU(x.SR(7)) > 1.3 && x.SK(x.R(7)) > 5) ||
                    (x.TU(kVenus) > 8 && x.SU(kVenus) > 7 && x.SU(kSun) > 5 && x.SAP(kMoon) > x.SAP(kSaturn));
         },
         .to = sol_7, .text = "Это может быть брак, союз, завоевание публики, важный контакт."},
        {.id = "2", .when = [](const Labels& x) { return x.TA(kJupiter) > 13 && x.SA(kPluto) > 8; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // The negative limits are strict too: SK(kMars) of -5 fails and -5.5 passes. Age
             // plays a part only in the second branch, where it must exceed 16.
             return (x.SK(kMars) < -5 && x.SK(x.SR(7)) < -3 && x.SK(x.R(8)) < 0 && x.MAL(kSaturn) > 13 &&
                    x.NK(kJupiter) < -2 && x.SK(kJupiter) < -4 && x.SAF(kJupiter) > 7.5) ||
                    (x.SK(x.SR(8)) < -4 && x.SS(kSun) == "POR" && x.SA(kMercury) > 7 && x.NAF(kJupiter) > 8 &&
                    x.age() > 16 && x.NPM(x.SR(7)) > 1.5 && x.TA(kSaturn) > 7);
         },
         .to = sol_1, .text = "Возможны неприятности, исходящие от связанных с Вами людей, в судах. "},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             // Independent of 2.1, so under row 2 both lines can appear. Mercury's SA is compared
             // with Venus's SU, the rest with fixed limits.
             return x.TT(kPluto) > 4 && x.TA(kMars) > 9 && x.SA(kMercury) > x.SU(kVenus) && x.STS(kMars) > 1;
         },
         .to = sol_7, .text = "Может развиться чувство вражды, критики, оспариванья."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Stands outside row 2: there TA(kJupiter) must exceed 13, here 9 is the limit. A
             // value of 11 can bring this line on legal matters while the rows of group 2 stay
             // out.
             return x.NK(kJupiter) < 0 && x.TA(kJupiter) > 9 && x.TU(kJupiter) > 8 && x.SK(kJupiter) < -4;
         },
         .to = sol_1, .text = "Процесс и всякие юридические вопросы."},
        {.id = "4", .when = [](const Labels& x) { return x.age() > 19 && x.TT(kUranus) > 1 && x.TS(kPluto) == "POR"; }},
        {.id = "4.1", .inside = "4",
         .when = [](const Labels& x) {
             // Row 4 asks for a Uranus TT above 1; the first branch raises that to 8. The second
             // leaves it at the parent's level and needs a Uranus NAF above 9 with four further
             // tests instead.
             return (x.TA(x.SR(3)) > 2 && x.SAF(x.SR(7)) > 2.5 && x.SK(x.SR(7)) < -3 && x.SK(x.SR(3)) < -1 &&
                    x.TT(kUranus) > 8) ||
                    (x.NAF(kUranus) > 9 && x.NS(x.SR(7)) == "POR" && x.SPM(kMars) > 0.5 && x.TA(kVenus) > 0 &&
                    x.STS(kPluto) > 2);
         },
         .to = sol_7, .text = "В этом году возможны разрывы связей, или, по крайней мере, будут заложены основы для такого развития событий."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Jupiter is judged by its own low SK and NK in the first branch, and by labels
             // together with Saturn's and Pluto's values in the second. Only the first needs Mars.
             return (x.NK(kJupiter) < -2 && x.NAF(kJupiter) > 4.5 && x.SK(kJupiter) < -4 && x.SAF(kJupiter) > 7.5 &&
                    x.SK(kMars) < -4 && x.MAL(kSaturn) > 13) ||
                    (x.TT(kJupiter) > 6 && x.NS(kPluto) == "POR" && x.SS(kJupiter) == "POR" && x.NS(x.R(8)) == "POR" &&
                    x.NAF(kSaturn) > 8 && x.NAF(kJupiter) > 9);
         },
         .to = sol_1, .text = "Привлечение к ответственности в том или ином виде. Могут возникнуть юридические проблемы или просто понадобится консультация юриста."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Uranus must read \"POR\" in both NS and SS. The age has a lower limit only, so no
             // upper age switches the line off.
             return x.NS(kUranus) == "POR" && x.age() > 18 && x.SS(kPluto) == "POR" && x.SS(kUranus) == "POR" &&
                    x.NS(x.R(7)) == "POR" && x.SA(kVenus) > 5 && x.NAF(kMoon) > 1.5;
         },
         .to = sol_7, .text = "Pазвод, ссоры, разрыв отношений."},
        {.id = "7",
         .when = [](const Labels& x) {
             // The short arc is at most 180 degrees, so more than 175 means that the two
             // Ascendants stand nearly opposite. A natal cusp at 10 and a solar one at 187 are 177
             // apart and pass; at 184 they are 174 apart and fail.
             return short_separation(x.solar_cusps(1), x.natal_cusps(1)) > 175 && x.NS(kSaturn) == "POR" &&
                    x.NS(kPluto) == "POR" && x.NS(kMars) == "POR" && x.SA(kSaturn) > 9 && x.SA(kPluto) > 7;
         },
         .to = sol_6, .text = "Недомогания, болезни, несчастные случаи, операции и т.д."},
        {.id = "8",
         .when = [](const Labels& x) {
             // AN() and anareta_ancient() are checked against 4 in the first branch alone.
             // NSU(kMars) must exceed 9 there but only 7 in the second, which asks more of Venus
             // and the Moon in return.
             return (x.AN() != 4 && x.anareta_ancient() != 4 && x.NSU(kMars) > 9 && x.SK(kVenus) > 4 &&
                    x.SSU(x.R(7)) > 4 && x.SK(x.SR(7)) > 4 && x.TU(x.SR(7)) > 6) ||
                    (x.TU(kVenus) > 8 && x.TS(kVenus) == "DOB" && x.SU(kMoon) > 9 && x.SU(x.R(7)) > 7 &&
                    x.SU(kVenus) > 7 && x.NSU(kMars) > 7);
         },
         .to = sol_7, .text = "Женитьба или связь."},
        {.id = "9",
         .when = [](const Labels& x) {
             // Holds the limits that 9.1 and 9.2 share. Without a further test 9.1 gives the
             // milder text; 9.2 adds two conditions for separation.
             return x.STS(kSaturn) > 1 && x.SA(x.R(7)) > 9 && x.SA(kVenus) > 13;
         }},
        {.id = "9.1", .inside = "9", .to = sol_7, .text = "Kакие-то неприятности, исходящие от связанных с Вами людей, неудачи в общественной жизни."},
        {.id = "9.2", .inside = "9", .when = [](const Labels& x) { return x.TA(kVenus) > 8 && x.TS(x.R(7)) == "POR"; },
         .to = sol_7, .text = "Год разводов или разрывов связей."},
    }},
    {.point = 8, .heading = "   АСЦЕНДЕНТ СОЛЯРА В VIII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Uranus and Neptune have to qualify together, each with \"DOB\" in NS and its own NA
             // limit, 65 and 50. Uranus also needs an NK above 2.
             return x.NA(kNeptune) > 50 && x.NS(kUranus) == "DOB" && x.NS(kNeptune) == "DOB" && x.NA(kUranus) > 65 &&
                    x.NK(kUranus) > 2;
         },
         .to = sol_9, .text = "На первый план выходит познание мистических, скрытых сил и их влияния на Bac."},
        {.id = "2", .when = [](const Labels& x) { return x.TT(kSun) > 1 && x.SA(kPluto) > 5 && x.TT(kMars) > 0.5; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // The middle line is a complete branch: a negative SK(kMars) opens the row with
             // nothing else. The other two serve charts where that value is 0 or more.
             return (x.SS(kMars) == "POR" && x.SK(kPluto) < 1 && x.TMN(kMars) > 1) ||
                    x.SK(kMars) < 0 ||
                    (x.TA(kSaturn) > 3.5 && x.SA(kPluto) > 7 && x.SAF(x.SR(8)) > 2.5);
         }},
        {.id = "2.1.1", .inside = "2.1",
         .when = [](const Labels& x) {
             return (x.TA(kMars) > 4.5 && x.TA(x.R(8)) > 5 && x.TS(kMars) == "POR") ||
                    (x.TA(kPluto) > 9 && x.TS(kUranus) == "POR" && x.SA(kPluto) > 7 && x.SK(kMars) < 1) ||
                    (x.SA(x.SR(8)) > 3.5 && x.SAN() == 10);
         }},
        {.id = "2.1.1.1", .inside = "2.1.1",
         .when = [](const Labels& x) {
             // The two limits on MAL(kMars) trade against the rest: 10 is enough with the tests on
             // R(8) and Saturn's MAL, while the shorter branch wants more than 15.
             return (x.SAF(x.R(8)) > 3.5 && x.MAL(kSaturn) > 13 && x.MAL(kMars) > 9) ||
                    (x.TA(kSaturn) > 3.5 && x.MAL(kMars) > 15);
         },
         .to = sol_1, .text = "Возможно попадание в опасные, критические ситуации."},
        {.id = "2.1.1.2", .inside = "2.1.1",
         .when = [](const Labels& x) {
             return (x.TA(kUranus) > 19 && x.SK(x.SR(6)) < -2 && x.SAF(x.SR(6)) > 2.5 && x.TA(kSaturn) > 3.5) ||
                    (x.TT(kPluto) > 2 && x.SA(x.R(1)) > 2.5 && x.SK(kPluto) < 1 && x.SPS(kMars) == "POR" &&
                    x.SA(kMars) > 0.9 && x.SA(x.R(8)) > 0.8 && x.NAF(x.R(8)) > 8) ||
                    (x.SAF(kPluto) > 1.5 && x.SAF(kMars) > 2.5 && x.SAF(x.R(6)) > 1.8 && x.TT(kSouthNode) > 1.6 &&
                    x.TA(kPluto) > 7.5 && x.SA(x.R(8)) > 3 && x.SA(kSaturn) > 1);
         },
         .to = sol_6, .text = "Здоровью и жизни могут угрожать болезнь или несчастный случай."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Opens two unrelated themes: 3.1 leads to illness and accident, 3.2 to other
             // people's money. A change of these limits therefore affects both.
             return (x.NK(kMoon) < -2 && x.TA(x.R(8)) > 7 && x.TA(kSaturn) > 19 && x.NS(x.R(8)) == "POR") ||
                    (x.SA(kMars) > 0.9 && x.NA(kPluto) > 60 && x.NAF(kPluto) > 6 && x.SA(kPluto) > 2.5);
         }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // TA of R(6) above 9 is enough alone; the brackets keep the other three tests
             // together. AN() is compared by order here, so numbers from 7 up pass.
             return (x.TT(kSaturn) > 1 && x.AN() > 6 && x.STS(kMars) > 2) || x.TA(x.R(6)) > 9;
         }},
        {.id = "3.1.1", .inside = "3.1",
         .when = [](const Labels& x) {
             // NAF of R(8) appears in both branches, with 6 where Mars and Pluto support it and 16
             // where they do not.
             return (x.NAF(x.R(8)) > 6 && x.SPS(kMars) == "POR" && x.TA(kPluto) > 7 && x.TA(kMars) > 1 &&
                    x.SK(kMars) < 1) ||
                    (x.SK(x.R(8)) < -3 && x.TAF(x.R(8)) > 1.5 && x.NAF(x.R(8)) > 16 && x.TA(kUranus) > 3);
         },
         .to = sol_6, .text = "Могут угрожать болезни или несчастный случай."},
        {.id = "3.2", .inside = "3",
         .when = [](const Labels& x) {
             // Beside 3.1 and not under it, so the line on shared or borrowed money does not
             // depend on the health tests. Jupiter is asked for twice, with high TU and NK.
             return x.TU(kJupiter) > 6 && x.SAP(kPluto) > 60 && x.NK(kJupiter) > 3;
         },
         .to = sol_2, .text = "Большое значение в течение этого года имеют для Вас чужие деньги: полученные от участия в прибыли, взятые в долг, данные под проценты или безвозмездно."},
        {.id = "4",
         .when = [](const Labels& x) {
             // In the first branch SNAT must exceed SNST and the SK of the Moon and Saturn and
             // Saturn's NK must be low. The second uses neither total and needs a Moon TA above
             // 18.
             return (x.SK(kMoon) < 0 && x.SK(kSaturn) < -5 && x.NK(kSaturn) < -3 && x.SNAT() > x.SNST() &&
                    x.SS(kSaturn) == "POR") ||
                    (x.TA(kMoon) > 18 && x.SA(kPluto) > 3 && x.NS(kSaturn) == "POR" && x.TT(kSaturn) > 2 &&
                    x.STS(kPluto) > 2);
         },
         .to = sol_6, .text = "Hа протяжении всего года состояние общей слабости, апатии, необычной усталости. Воля ослаблена, к делам и обязанностям появляется безразличие."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Mars only has to be below 0, but Pluto below -4 and Saturn below -5, so a mildly
             // negative chart does not bring this line.
             return x.SK(kPluto) < -4 && x.SK(kMars) < 0 && x.NAF(kSaturn) > 3 && x.SA(kSaturn) > 7 &&
                    x.SK(kSaturn) < -5;
         },
         .to = sol_6, .text = "Внезапные депрессии, которые могут привести к обморокам."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The counterpart of row 5 for ages above 50. Pluto's SK may be as high as just under
             // 1 here, and the weight moves to Saturn, whose NAF, SA and TA must all be high.
             return x.age() > 50 && x.SK(kPluto) < 1 && x.SK(kMars) < 0 && x.NAF(kSaturn) > 9 && x.SA(kSaturn) > 6 &&
                    x.TA(kSaturn) > 13;
         },
         .to = sol_6, .text = "Старение и изнашиваемость организма настойчиво напоминают о себе в течение года."},
    }},
    {.point = 9, .heading = "   АСЦЕНДЕНТ СОЛЯРА В IX ДОМЕ РАДИКСА"},
    {.point = 10, .heading = "   АСЦЕНДЕНТ СОЛЯРА В Х ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Shares four tests with row 2 below and differs in SK(kJupiter), which must exceed
             // 4. At 5 both rows can hold; at 2 only the next one can.
             return x.SK(kJupiter) > 4 && x.NS(x.R(10)) == "DOB" && x.NSU(kJupiter) > 5 && x.NS(kJupiter) == "DOB" &&
                    x.SS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Год благоприятен для профессионального продвижения и возвышения."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Lowers the limit on SK(kJupiter) to 0 but requires \"DOB\" for Saturn as well, so
             // neither of the two rows contains the other.
             return x.NS(kSaturn) == "DOB" && x.SK(kJupiter) > 0 && x.NS(x.R(10)) == "DOB" && x.NSU(kJupiter) > 5 &&
                    x.NS(kJupiter) == "DOB" && x.SS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Может быть предложена новая, более высокая должность."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Uses no labels, only values of Jupiter and Pluto, so it can hold where rows 1 and 2
             // fail on a \"DOB\".
             return x.TU(kJupiter) > 8 && x.SK(kJupiter) > 3 && x.NK(kJupiter) > 6 && x.NK(kPluto) > 5 &&
                    x.NA(kJupiter) > 75;
         },
         .to = sol_1, .text = "Период, когда может приблизиться к правительственным кругам или получить повышение."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The body from R(10) must read \"DOB\" in both SS and NS, and so must Jupiter; the
             // Sun and Saturn are checked in SS only.
             return x.SS(x.R(10)) == "DOB" && x.SS(kSun) == "DOB" && x.SS(kSaturn) == "DOB" && x.NS(x.R(10)) == "DOB" &&
                    x.NSU(kJupiter) > 5 && x.NS(kJupiter) == "DOB" && x.SS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Дела руководства играют большую роль в жизни в этот период. Можно рассчитывать на помощь родителя противоположного пола и положение в обществе, нередко особый статус даже без должности."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The line in the middle is a branch of its own: a Venus TU above 14 needs no
             // support. In the last branch the cosmic status counts by size, so -13 passes, and
             // the values of Mars and of the Sun are summed in pairs.
             return (x.TU(kVenus) > 5.5 && x.SSU(kVenus) > 3 && x.SAP(kVenus) > 75 && x.SU(kVenus) > 3 &&
                    x.NA(kVenus) > 75) ||
                    x.TU(kVenus) > 14 ||
                    (x.TA(kVenus) > 5 && std::abs(x.cosmic_status(x.R(7))) > 12 && x.SU(kMars) + x.SA(kMars) > 9 &&
                    x.SU(kSun) + x.SA(kSun) > 8);
         },
         .to = sol_7, .text = "Год знаменуется крупными событиями в личной жизни, особенно для женщины."},
        {.id = "6", .when = [](const Labels& x) { return x.age() < 58 && x.age() > 17; }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) {
             // The forward arc asks whether the solar tenth cusp stands between the natal seventh
             // and eighth cusps. With those at 350 and 20 a solar cusp at 5 lies inside, which a
             // plain comparison of longitudes would miss.
             return (x.SSU(x.SR(7)) > 6 && x.TU(x.R(7)) > 8 && x.TU(kVenus) > 6 && x.SU(kVenus) > 4 &&
                    x.SAP(kVenus) > 75 && x.NA(kVenus) > 99) ||
                    (x.SS(kMoon) == "DOB" && x.SU(kVenus) > 8 &&
                    inside_forward_arc(x.natal_cusps(7), x.natal_cusps(8), x.solar_cusps(10)) && x.NSU(x.R(7)) > 8 &&
                    x.NSU(kVenus) > 8);
         },
         .to = sol_7, .text = "Может стать годом вступления в брак."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Uses the same arc between the natal seventh and eighth cusps as 6.1, but with
             // \"POR\" labels, and so turns the meaning towards divorce. It lies outside row 6 and
             // has only a lower age limit.
             return x.NS(x.R(7)) == "POR" && x.age() > 20 && x.NAF(kVenus) > x.NSU(kUranus) &&
                    inside_forward_arc(x.natal_cusps(7), x.natal_cusps(8), x.solar_cusps(10)) && x.SS(x.R(7)) == "POR" &&
                    x.NS(x.R(7)) == "POR" && x.NS(kUranus) == "POR" && x.NS(kMoon) == "POR";
         },
         .to = sol_7, .text = "Может стать годом развода или смены окружения."},
        {.id = "8",
         .when = [](const Labels& x) {
             // The second branch asks for less TU, 8 instead of 9, but wants an NA above 85. The
             // row is silent; the place of the solar tenth cusp decides in 8.1.
             return (x.SA(kVenus) > 0.7 && x.SAP(kVenus) > 65 && x.TU(kVenus) > 9 && x.SAP(kMars) > 60) ||
                    (x.TU(kVenus) > 8 && x.NA(kVenus) > 85);
         }},
        {.id = "8.1", .inside = "8",
         .when = [](const Labels& x) {
             // Accepts the solar tenth cusp in either of two natal arcs, from cusp 7 to 8 or from
             // 5 to 6. With cusps 5, 6, 7 and 8 at 100, 130, 170 and 200, a solar cusp at 115 or
             // 185 passes and one at 150 does not.
             return (inside_forward_arc(x.natal_cusps(7), x.natal_cusps(8), x.solar_cusps(10))) ||
                    (inside_forward_arc(x.natal_cusps(5), x.natal_cusps(6), x.solar_cusps(10)));
         },
         .to = sol_7, .text = "Cитуации будут сопровождаться сменой окружения, конфигурация планет в Вашем гороскопе характерна для лет брака, развода или заключения союза."},
    }},
    {.point = 11, .heading = "   АСЦЕНДЕНТ СОЛЯРА В XI ДОМЕ РАДИКСА"},
    {.point = 12, .heading = "   АСЦЕНДЕНТ СОЛЯРА В XII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Saturn has to be weak on every measure used here: NK below -5, SK below -3 and
             // \"POR\" in both SS and NS. That keeps the advice on chronic illness to marked
             // cases.
             return x.age() > 17 && x.STS(kSaturn) > 1.5 && x.SS(kMoon) == "POR" && x.NAF(x.R(6)) > 9 &&
                    x.NK(kSaturn) < -5 && x.SK(kSaturn) < -3 && x.SS(kSaturn) == "POR" && x.STS(kPluto) > 3 &&
                    x.NS(kSaturn) == "POR";
         },
         .to = sol_6, .text = "Следует уделить много внимания своему здоровью, так как в этот период обостряются хронические болезни, если они есть."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Pluto's NSU and NAF are added before the comparison, so 7 and 7 pass with 14
             // although neither is large alone. Only the second branch uses \"POR\" labels.
             return (x.TA(kMars) > 7 && x.SK(kNeptune) < 1 && x.TA(kPluto) > 3 && x.SAF(x.R(12)) > 4 &&
                    x.SMS(x.R(12)) > 2 && x.TA(kUranus) > 9) ||
                    (x.SS(x.R(12)) == "POR" && x.NAF(x.R(12)) > 8 && x.NSU(kPluto) + x.NAF(kPluto) > 13 &&
                    x.SA(kPluto) > 6 && x.NS(kSaturn) == "POR" && x.SAF(kMars) > 4 && x.TA(kMars) > 6);
         },
         .to = sol_1, .text = "Активизируются тайные враги (недоброжелатели под маской друзей). В этом году они имеют над Вами наибольшую власть и могут нанести серьезный вред."},
        {.id = "3", .when = [](const Labels& x) { return x.NK(kMoon) < -2 && x.NK(kNeptune) < -1; }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // Lilith's SK is taken by size but Selena's with its sign: -6 against 4 passes, and
             // with a negative Selena any Lilith value does. The row adds to the low NK of the
             // Moon and Neptune that row 3 asks for.
             return (x.TA(kNeptune) > 7 && x.TT(kNeptune) > 1.8 && x.SK(kNeptune) < 1 && x.SK(kMoon) < -2) ||
                    (x.NK(kNeptune) < -2 && std::abs(x.SK(kLilith)) > x.SK(kSelena) && x.NAF(x.R(12)) > 11 &&
                    x.NS(x.R(12)) == "POR" && x.TA(kNeptune) > 8 && x.TA(kNeptune) > 7 && x.NAF(kNeptune) > 12 &&
                    x.NS(kMoon) == "POR");
         },
         .to = sol_6, .text = "Год может стать годом морального падения, увлечения алкоголем, наркотиками, психоделическими практиками и т.п."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Venus's NA must exceed 95 in the first branch but only 85 in the second, where its
             // NK and SK have to be positive as well.
             return (x.SSU(kNeptune) > 4 && x.NSU(kNeptune) > 6 && x.SPS(x.SR(9)) == "DOB" && x.NS(x.R(5)) == "DOB" &&
                    x.NA(kVenus) > 95) ||
                    (x.NK(kVenus) > 4 && x.TS(kNeptune) == "DOB" && x.NA(kVenus) > 85 && x.SK(kVenus) > 2);
         },
         .to = sol_9, .text = "Шанс людям творчества проявить себя, взрастить в себе талант, чтобы показать свои работы и результаты в следующие годы."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Some limits leave room below zero: NK(kNeptune) of -0.5 still passes in the second
             // branch. NK(kUranus) and SK(kPluto) count by size, so strong negative values qualify
             // too.
             return (std::abs(x.SK(kPluto)) > 4 && x.SK(kUranus) > x.SK(kMoon) && x.TU(kNeptune) > 4 &&
                    x.TU(kUranus) > 3 && x.NA(kUranus) > 65) ||
                    (std::abs(x.NK(kUranus)) > 3 && x.NK(kNeptune) > -1 && x.SK(kNeptune) > 3 &&
                    x.SS(kNeptune) == "DOB" && x.NS(kNeptune) == "DOB" && x.SS(kUranus) == "DOB" &&
                    x.SS(kUranus) == "DOB");
         },
         .to = sol_9, .text = "В гороскопах мистиков предстоящий год благоприятен для духовной практики и обретения мистического опыта."},
        {.id = "6", .when = [](const Labels& x) { return x.age() < 58 && x.age() > 17; }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) {
             // The age comes from row 6, between 17 and 58. The last branch adds SA and SU of
             // Venus, and STS and SCS of Venus, so either part of a pair can make up for the
             // other; the first branch is the only one without Venus's TU.
             return (x.SU(kMars) > 3.7 && x.NA(kVenus) > 65 && x.SAP(kMars) > 57) ||
                    (x.SU(kMars) > 4 && x.NA(kMars) > 65 && x.NA(kVenus) > 85 && x.TU(kVenus) > 8 && x.SSU(kVenus) > 4 &&
                    x.SAF(kNeptune) > 4 && x.TU(kVenus) > 4 && x.SAP(kVenus) > 85 && x.SAP(kMars) > 65) ||
                    (x.TU(kVenus) > 9 && x.TU(kVenus) > 6 && x.SAP(kVenus) > 99 && x.SAP(kMars) > 70) ||
                    (x.TU(kVenus) > 5 && x.SU(kMars) > 7 && x.SA(kVenus) + x.SU(kVenus) > 4 && x.SU(kMoon) > 6 &&
                    x.STS(kVenus) + x.SCS(kVenus) > 1);
         },
         .to = sol_7, .text = "Возможна тайная любовная связь или связь, которую вы не афишируете."},
        {.id = "7",
         .when = [](const Labels& x) {
             // A single chain of ten tests, so one value out of range silences the line. The
             // bodies from SR(8) and SR(12) vary with the chart, the others are fixed.
             return x.SK(kMars) < 0 && x.TA(kMars) > 7 && x.TA(kMoon) > 8.5 && x.TT(x.SR(8)) > 2.5 && x.SAF(kMars) > 7 &&
                    x.SK(kMoon) < -1 && x.TA(kSaturn) > 6 && x.TA(kUranus) > 9 && x.NS(kUranus) == "POR" &&
                    x.TA(x.SR(12)) > 7;
         },
         .to = sol_6, .text = "С точки зрения здоровья возможна болезнь или госпитализация."},
        {.id = "8",
         .when = [](const Labels& x) {
             // The age above 13 belongs to the first branch; the other two hold at any age. Saturn
             // takes part in all three, through a different set of measures each time.
             return (x.SAF(kPluto) > 3 && x.NK(kMoon) < -3 && x.TT(x.R(12)) > 4 && x.NAF(kSaturn) > 3.5 &&
                    x.age() > 13 && x.TT(kSaturn) > 0.8) ||
                    (x.MAL(kSaturn) > 14 && x.MAL(kMars) > 15 && x.SAF(kSaturn) > 2.5 && x.TA(kSaturn) > 9 &&
                    x.TT(kJupiter) > 2 && x.SAF(x.R(8)) > 2) ||
                    (x.SNAT() > x.SNST() && x.NAF(kSaturn) > 6 && x.STS(kPluto) > 1.3 && x.SA(kJupiter) > 9);
         },
         .to = sol_1, .text = "Заботы и неприятные дела в течение всего года."},
        {.id = "9",
         .when = [](const Labels& x) {
             // Parent of 9.1, which adds nothing, and of 9.2, which wants a Saturn TA above 16.
             // The first branch needs only 3 and the second does not test it, so most of the added
             // strictness lies in 9.2.
             return (x.TA(kSaturn) > 3 && x.SK(kMoon) < -2 && x.TA(x.R(8)) > 6 && x.NK(kUranus) < -2 &&
                    x.TA(kUranus) > 8 && x.TT(kSaturn) > 2) ||
                    (x.alcocoden_planet() != 7 && x.TA(kPluto) > 18 && x.SNAT() > x.SNST() && x.SK(kSaturn) < -3 &&
                    x.SAF(kMars) > 7);
         }},
        {.id = "9.1", .inside = "9", .to = sol_1, .text = "Год испытаний."},
        {.id = "9.2", .inside = "9", .when = [](const Labels& x) { return x.TA(kSaturn) > 16 && x.NK(kSaturn) < -5; },
         .to = sol_6, .text = "Проявления или усугубление хронических болезней."},
        {.id = "10",
         .when = [](const Labels& x) {
             // Four ways to one text. Three of them depend on an exact number, 9 for SAN(), 5 for
             // anareta_ancient() or 5 for AN(); the first has no such test and relies on Neptune,
             // Mars, Mercury and Saturn.
             return (x.TA(kNeptune) > 5 && x.SK(kSaturn) < 3 && x.SAF(kMars) > 5 && x.SAF(kMercury) > 2) ||
                    (x.SAN() == 9 && x.SK(x.R(1)) < -2 && x.TT(kNeptune) > 1.8 && x.SAF(x.R(12)) > 3.5 &&
                    x.TA(kNeptune) > 7) ||
                    (x.TT(kMercury) > 3 && x.SAF(kNeptune) > 5 && x.anareta_ancient() == 5) ||
                    (x.AN() == 5 && x.TT(kPluto) > 3 && x.TT(kMars) > 6);
         },
         .to = sol_1, .text = "Активизация тайных врагов, оговоры, различные ловушки, сплетни."},
        {.id = "11",
         .when = [](const Labels& x) {
             // Of the five branches the third is the shortest: a Pluto TA of 10 and a Jupiter TT
             // of 4.5 suffice. With a Jupiter TT of 2 the second can still hold, if Mars's TT
             // exceeds 4 and Jupiter's SK is beyond 4 in size.
             return (x.SAF(kMars) > 7 && x.TT(kJupiter) > 2 && x.TA(kSaturn) > 5 && x.SAF(kJupiter) > 4.5 &&
                    x.NK(x.R(8)) < 1) ||
                    (x.TT(kMars) > 4 && x.TA(kPluto) > 9 && x.TT(kJupiter) > 1 && std::abs(x.SK(kJupiter)) > 4) ||
                    (x.TA(kPluto) > 9 && x.TT(kJupiter) > 4) ||
                    (x.TA(x.SR(8)) > 9 && x.TA(kJupiter) > 16 && x.NK(kMars) < -2.5) ||
                    (x.TA(kJupiter) > 13 && x.SA(x.R(12)) > 8 && x.NAF(kSaturn) > 9 && x.STS(kPluto) > 1 &&
                    x.STS(kMars) > 0.5);
         }},
        {.id = "11.1", .inside = "11",
         .when = [](const Labels& x) {
             // Middle link of the chain 11, 11.1, 11.1.1, and without text. Jupiter's NSU must
             // stay below 3 while its TA exceeds 10, so strong support for Jupiter keeps the line
             // on prosecution out.
             return x.TT(kPluto) > 2 && x.NSU(kJupiter) < 3 && x.TA(kJupiter) > 10 && x.TT(kMars) > 5 &&
                    x.SK(x.SR(12)) < -1;
         }},
        {.id = "11.1.1", .inside = "11.1",
         .when = [](const Labels& x) {
             // What 11.1 demands carries over: Mars's TT is above 5 there, so in the second branch
             // only Pluto's TT and Jupiter's SK still decide. The number 6 is ruled out for
             // alcocoden_planet() in the first branch and for solar_alcocoden() in the third, and
             // nowhere else.
             return (x.TA(x.R(8)) > 4.7 && x.TT(kJupiter) > 2.5 && x.SA(kJupiter) > 3 && x.SK(kMoon) < -2 &&
                    x.alcocoden_planet() != 6) ||
                    (x.TT(kMars) > 4 && x.TT(kPluto) > 5 && x.SK(kJupiter) < -5) ||
                    (x.solar_alcocoden() != 6 && x.TA(kJupiter) > 6 && x.TA(kSaturn) > 13 && x.SK(kJupiter) < -7 &&
                    x.TA(kMars) > 8 && x.TT(kPluto) > 1 && x.TT(kSaturn) > 0.5) ||
                    (x.TT(kPluto) > 1.5 && x.TA(kSaturn) > 15 && x.STS(kNeptune) > 1 && x.TT(kPluto) > 1 &&
                    x.TA(kJupiter) > 1) ||
                    (x.TA(kJupiter) > 2 && inside_forward_arc(x.natal_cusps(12), x.natal_cusps(1), x.solar_cusps(1)) &&
                    x.TT(kJupiter) > 5) ||
                    (x.SK(kJupiter) < 0 && x.TA(kJupiter) > 16 &&
                    inside_forward_arc(x.natal_cusps(10), x.natal_cusps(11), x.solar_cusps(1)) && x.STS(kSaturn) > 1);
         },
         .to = sol_1, .text = "Судебные преследования."},
        {.id = "12",
         .when = [](const Labels& x) {
             // AN() separates the branches, as it cannot be 10 and 6 at once. The first then needs
             // eight more tests, the second only three, among them that Lilith's NK exceeds
             // Selena's.
             return (x.AN() == 10 && x.TA(kMoon) > 14 && x.NAF(kMoon) > 9 && x.NS(kVenus) == "POR" &&
                    x.TA(x.SR(12)) > 11 && x.TA(x.R(8)) > 4.5 && x.SA(kJupiter) > 3 && x.SAF(kMars) > 7 &&
                    x.NAF(kNeptune) > 12) ||
                    (x.NK(kLilith) > x.NK(kSelena) && x.STS(kJupiter) > 1 && x.TT(kPluto) > 5 && x.AN() == 6);
         },
         .to = sol_6, .text = "Здоровье затронуто всегда - даже если главным событием года станут ложное обвинение, проблемы с законом или моральное падение."},
    }},
}};
// clang-format on

}  // namespace

// The table has internal linkage, so other files reach it through this function. It covers points
// 1 to 12; points 2, 9 and 11 hold a heading without rows.
void solar_asc_in_radix_house_texts(Session& s) { run_for_radix_house(kAscendantTexts, s); }
