// The solar Sun in conjunction with the points of the solar chart, and the lines
// on transit Saturn that follow that scan whatever it found.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kSunConjunctions{"solar_sun_conjunction_texts", {
    {.point = 2, .heading = "  СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С ЛУНОЙ СОЛЯРА", .enter = birth_time_known, .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SAP(kPluto) > 65; }},
        {.id = "1.1", .inside = "1",
         .to = sol_1, .text = "Значительный год жизни, год частичного или полного изменения судьбы."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) { return x.SAP(kSun) > 65; }},
        {.id = "1.2.1", .inside = "1.2",
         .to = sol_1, .text = "Одно из событий года запомнится как выдающееся."},
        {.id = "1.2.2", .inside = "1.2",
         .when = [](const Labels& x) {
             // The parentheses join five alternatives, and one is enough: a square strictly
             // between 86 and 93, or more than 177, of the Sun with the Moon, Mars, Saturn, Uranus
             // or Pluto. The tests after them must then all hold. The Moon pair goes through SNS
             // because the scan enters this block with the solar Sun and solar Moon at most 5
             // apart, where SSM could not reach either window. A separation of 90 passes; exactly
             // 93 or 177 does not.
             return ((x.SNS(kSun, kMoon) > 86 && x.SNS(kSun, kMoon) < 93) || x.SNS(kSun, kMoon) > 177 ||
                    (x.SSM(kSun, kMars) > 86 && x.SSM(kSun, kMars) < 93) || x.SSM(kSun, kMars) > 177 ||
                    (x.SSM(kSun, kSaturn) > 86 && x.SSM(kSun, kSaturn) < 93) || x.SSM(kSun, kSaturn) > 177 ||
                    (x.SSM(kSun, kUranus) > 86 && x.SSM(kSun, kUranus) < 93) || x.SSM(kSun, kUranus) > 177 ||
                    (x.SSM(kSun, kPluto) > 86 && x.SSM(kSun, kPluto) < 93) || x.SSM(kSun, kPluto) > 177) &&
                    x.SA(kSaturn) > 15 && x.SA(kSaturn) > x.SU(kJupiter) && x.NS(kMoon) == "POR" && x.TNAT() > x.TNST() &&
                    x.NAF(kSaturn) > 8;
         },
         .to = sol_1, .text = "Cоздается неприятный фон этого события."},
        {.id = "1.2.3", .inside = "1.2",
         .when = [](const Labels& x) { return x.sep(kSun, kMoon) < 6 && x.SAP(kPluto) > 70; },
         .to = sol_1, .text = "Это событие полностью изменит Вашу судьбу."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The solar Sun is read against the birth houses here, not the solar ones, and
             // without the margins that the house passes use. The arc runs forward on the circle,
             // so with cusp 4 at 350 and cusp 5 at 20 a Sun at 5 is inside, which a plain
             // comparison of the two cusps would miss.
             return x.NA(x.R(4)) > 65 && inside_forward_arc(x.natal_cusps(4), x.natal_cusps(5), x.SP(kSun));
         },
         .to = sol_1, .text = "Дела с недвижимостью или родители оказываются очень важными в этом году."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The arc from natal cusp 7 forward to cusp 9 covers houses 7 and 8 together. This
             // row has no text and serves as the gate of the rows that name it in .inside: 3.1
             // adds no test, so it speaks for both houses, while 3.2 narrows the arc to house 8.
             // Moving a cusp here changes what those rows can see.
             return x.SA(kSaturn) > 9 && inside_forward_arc(x.natal_cusps(7), x.natal_cusps(9), x.SP(kSun)) &&
                    x.STS(kJupiter) > 1 && x.STS(kSaturn) > 1 && x.STS(kPluto) > 9;
         }},
        {.id = "3.1", .inside = "3",
         .to = sol_1, .text = "Незавершенный процесс, поиски компаньона( для коммерсанта) - вынужденная необходимость и вместе с тем единственный способ спасти свое дело."},
        {.id = "3.2", .inside = "3",
         .when = [](const Labels& x) { return inside_forward_arc(x.natal_cusps(8), x.natal_cusps(9), x.SP(kSun)); },
         .to = sol_1, .text = "Продажа собственности, которая была очень дорога Вам."},
        {.id = "3.3", .inside = "3",
         .when = [](const Labels& x) {
             return x.NA(x.R(9)) > 75 && x.SA(x.R(9)) > 9 && x.R(9) == 10 &&
                    inside_forward_arc(x.natal_cusps(9), x.natal_cusps(10), x.SP(kSun));
         },
         .to = sol_1, .text = "Вы вынуждены покинуть родину, оставляя родственников, которых Вы любите."},
    }},
    {.point = 3, .heading = "  СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С МЕРКУРИЕМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             return x.SPS(kPluto) == "POR" && x.NS(kMercury) == "POR" && x.SA(kPluto) > 13 && x.SS(kUranus) == "POR" &&
                    x.SS(kMercury) == "POR";
         },
         .to = sol_1, .text = "Hежелательное для Вас изменения, необходимо все тщательно обдумать."},
        {.id = "2",
         .when = [](const Labels& x) { return x.NK(kJupiter) > 6 && x.NA(kMercury) > 70 && x.NSU(kMercury) > 7; },
         .to = sol_9, .text = "Письменная деятельность, обучение и коммуникации во всех формах будут очень важны."},
    }},
    {.point = 4, .heading = "  СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С ВЕНЕРОЙ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             return x.SNST() > x.SNAT() && x.TT(kMars) > 4 && x.NS(kVenus) == "DOB" && x.NA(kPluto) > 55;
         },
         .to = sol_1, .text = "Hеобходимость борьбы за успешное решение, но исход удовлетворит Bac."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The two Venus values must pass one by one and as a sum: 5 with 7 gives 12 and
             // passes, 5 with 6 gives 11 and fails, and 4 with 20 fails on the first test. Both
             // age limits are strict, so 18 and 58 themselves are refused.
             return x.TU(kVenus) > 4 && x.TU(kVenus) + x.TA(kVenus) > 11 && x.age() > 18 && x.age() < 58;
         },
         .to = sol_7, .text = "Интрижка."},
    }},
    {.point = 5, .heading = "  СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С МАРСОМ СОЛЯРА", .rows = {
        {.id = "2",
         .to = sol_9, .text = "Взаимоотношения склонны быть соперничающими. Следует соизмерять свои эгоистические желания с нуждами других людей."},
        {.id = "3",
         .when = [](const Labels& x) {
             // One of three places is enough: the transit Sun in sign 8 (a longitude of 215, for
             // example), or the solar Sun in natal house 6 or in natal house 12. House 12 ends at
             // cusp 1, as there is no cusp 13 to ask for here, and the forward arc carries it
             // across 0 degrees when needed. The absolute values compare size without sign, so -7
             // for Mars outweighs 5 for Venus.
             return x.TA(kMars) > 8 && x.TT(kMars) > 3 && (transit_sun_sign(x) == 8 ||
                    (inside_forward_arc(x.natal_cusps(6), x.natal_cusps(7), x.SP(kSun))) ||
                    (inside_forward_arc(x.natal_cusps(12), x.natal_cusps(1), x.SP(kSun)))) &&
                    std::abs(x.SK(kMars)) > std::abs(x.SK(kVenus)) && x.NS(kMars) == "POR" && x.TNAT() > x.TNST() &&
                    x.NAF(kSaturn) > 9 && x.NS(kMoon) == "POR";
         },
         .to = sol_6, .text = "Сильные эмоции могут привести к дракам, травмам, несчастным случаям. Возможна хирургическая операция."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The two alternatives differ in their first test alone: the solar Sun within 3 of
             // solar cusp 1, or the transit Sun within 3 of natal cusp 10. The five tests that
             // follow are written out in both, so a threshold changed in one has to be changed in
             // the other to keep them equal. The separation goes the short way round: 359 and 1
             // are 2 apart and pass.
             return (short_separation(x.SP(kSun), x.solar_cusps(1)) < 3 && x.NA(kPluto) > 70 && x.SK(kPluto) > 5 &&
                    x.SK(kLilith) > x.SK(kSelena) && x.NAF(kPluto) > 8 && x.SK(kPluto) > x.SK(kMoon)) ||
                    (short_separation(x.TP(kSun), x.natal_cusps(10)) < 3 && x.NA(kPluto) > 70 && x.SK(kPluto) > 5 &&
                    x.SK(kLilith) > x.SK(kSelena) && x.NAF(kPluto) > 8 && x.SK(kPluto) > x.SK(kMoon));
         },
         .to = sol_1, .text = "Жестокость и насилие, которыe осуществляются."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Any one alternative opens this gate for rows 5.1 to 5.3: a square between 86 and
             // 93, more than 176, a narrow semi-square between 44.5 and 45.3, or solar cusp 1
             // falling in natal house 6 or 12. The last two place the ascendant of the solar
             // chart, not its Sun, in the birth houses, so the gate can open with no aspect
             // between the Sun and Mars.
             return (x.sep(kSun, kMars) > 86 && x.sep(kSun, kMars) < 93) || x.sep(kSun, kMars) > 176 ||
                    (x.sep(kSun, kMars) > 44.5 && x.sep(kSun, kMars) < 45.3) ||
                    (inside_forward_arc(x.natal_cusps(6), x.natal_cusps(7), x.solar_cusps(1))) ||
                    (inside_forward_arc(x.natal_cusps(12), x.natal_cusps(1), x.solar_cusps(1)));
         }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) { return x.NAF(kMars) > 9 && x.NK(kMars) < -4; },
         .to = sol_1, .text = "Склонность к жестокости и насилию."},
        {.id = "5.2", .inside = "5",
         .when = [](const Labels& x) {
             // A second gate inside row 5, again without text. Its first test weighs one value
             // against another instead of a fixed limit, so the Mars value needed rises and falls
             // with that of Venus. Row 5.2.1 is written on this gate alone, and 5.2.2 adds tests
             // of its own.
             return x.TA(kMars) > x.TU(kVenus) && x.SS(kSaturn) == "POR" && x.SA(kMars) > 8 && x.NA(kMars) > 70 &&
                    x.SS(kVenus) == "POR";
         }},
        {.id = "5.2.1", .inside = "5.2",
         .to = sol_1, .text = "Нарастание волны какого-то сильного чувства (ревность, ненависть, гнев и т.п.), которое переходит в действие."},
        {.id = "5.2.2", .inside = "5.2",
         .when = [](const Labels& x) {
             // These tests come on top of those of rows 5 and 5.2. The row is a sibling of 5.2.1,
             // not a replacement for it, so a chart that passes both gates and this test qualifies
             // for both sentences.
             return x.TA(kVenus) > 9 && x.SA(kSaturn) > 19 && x.STS(kPluto) > 18 && x.STS(kSaturn) > 1;
         },
         .to = sol_1, .text = "Год, предшествующий разрывам и разводам или попыткам самоубийства."},
        {.id = "5.3", .inside = "5",
         .when = [](const Labels& x) {
             // The condition is a chain with two choices in it. The transit Sun must stand within
             // 3 of solar cusp 1 or of solar cusp 10, and then one of four groups must hold; the
             // second of these is a single test, solar cusp 1 within 1 of natal cusp 6. Cusps at
             // 0.5 and 359.8 are 0.7 apart and pass it. The tests before the choices apply to all
             // four groups, and the absolute values let -6 count like 6 for Pluto.
             return x.STS(x.R(8)) > 4 && std::abs(x.cosmic_status(x.R(8))) > 15 && x.SA(kMars) > 9 && x.SA(kPluto) > 9 &&
                    x.SA(x.R(8)) > 8 && std::abs(x.SK(kPluto)) > 5 && (short_separation(x.TP(kSun), x.solar_cusps(1)) < 3 ||
                    short_separation(x.TP(kSun), x.solar_cusps(10)) < 3) && ((x.R(8) == 8 && x.SA(kMars) > 13 &&
                    x.NAF(kPluto) > 9) || short_separation(x.solar_cusps(1), x.natal_cusps(6)) < 1 ||
                    (short_separation(x.solar_cusps(1), x.natal_cusps(12)) < 2 && x.NAF(kPluto) > 7 && x.STS(kMars) > 1) ||
                    (x.NA(kPluto) > 70 && x.NAF(kPluto) > 7 && x.SA(kPluto) > 8 && x.SA(kMars) > 9 && x.NAF(kMars) > 9));
         }},
        {.id = "5.3.1", .inside = "5.3",
         .when = [](const Labels& x) { return x.TT(kPluto) > 8; },
         .to = sol_1, .text = "Вам приходится терпеть жестокость и насилие."},
        {.id = "5.3.2", .inside = "5.3",
         .when = [](const Labels& x) {
             // Mars and Saturn are compared with their signs kept, unlike Mars and Venus in row 3
             // of this block: -2 against -5 passes here. The row does not depend on 5.3.1, so both
             // siblings can qualify inside gate 5.3.
             return transit_sun_sign(x) == 8 && x.SK(kMars) > x.SK(kSaturn) && x.SA(kMars) > 8 && x.SA(kPluto) > 7 &&
                    x.sex() == kMale && x.STS(kMars) > 1 && x.NA(kMars) > 75 && x.SS(kUranus) == "POR";
         },
         .to = sol_1, .text = "Удары, драки, раны"},
        {.id = "6",
         .when = [](const Labels& x) { return x.TA(kMars) > 7 && x.STS(kMars) > 1 && x.SK(kMars) > x.SK(kVenus); },
         .to = sol_1, .text = "Драматические моменты жизни, 'психологический нарыв', быстро перерастающий в острый конфликт."},
        {.id = "7",
         .when = [](const Labels& x) {
             return x.TU(kJupiter) > x.TA(kSaturn) && x.SS(kPluto) == "DOB" && x.SS(kMars) == "DOB" &&
                    x.SS(kSaturn) == "DOB" && x.NA(kMars) > 70;
         },
         .to = sol_1, .text = "Xороший год для работы над проектом, который требует много сил. Успех может прийти как личное или профессиональное достижение."},
        {.id = "8",
         .when = [](const Labels& x) {
             // Both the Jupiter and the Saturn value must be strictly below zero, so a zero in
             // either one stops the row.
             return x.TA(kPluto) > x.TU(kVenus) && x.STS(kMars) > 1 && x.SS(kMars) == "POR" && x.SK(kJupiter) < 0 &&
                    x.SK(kSaturn) < 0 && x.SA(kPluto) > 8;
         },
         .to = sol_1, .text = "Pазрушительные или саморазрушительные программы."},
    }},
    {.point = 6, .heading = "    СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С ЮПИТЕРОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // These four tests are also the closing part of row 3 in the Mars block, where they
             // are joined to the place of the Sun and the strength of Mars. Here they stand alone,
             // because the conjunction with Jupiter has already been found by the scan.
             return x.NS(kMars) == "POR" && x.TNAT() > x.TNST() && x.NAF(kSaturn) > 9 && x.NS(kMoon) == "POR";
         },
         .to = sol_1, .text = "Тенденция бросаться в крайности при решении проблем."},
        {.id = "2",
         .when = [](const Labels& x) {
             return x.NAF(kPluto) > 5 && x.SA(kPluto) > 9 && x.SA(kSaturn) > 9 && x.SS(kJupiter) == "POR" &&
                    x.SS(kMars) == "POR" && x.NAF(kSaturn) > 6;
         },
         .to = sol_6, .text = "Oпасно для здоровья (нарывы, кисты, гипертония и тахикардия)."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The first two tests are needed in both cases. After them a separation above 178 is
             // enough by itself, while a square between 86 and 93 must also pass the six tests
             // grouped with it. With TA(kMoon) at 10 and TA(kSaturn) at 14, a separation of 179
             // passes at once, but 90 still needs TNAT() above TNST(), SA(kSaturn) above 9 and the
             // four statuses.
             return x.TA(kMoon) > 9 && x.TA(kSaturn) > 13 && (x.SSM(kSun, kMars) > 178 || (x.SSM(kSun, kMars) > 86 &&
                    x.SSM(kSun, kMars) < 93 && x.TNAT() > x.TNST() && x.SA(kSaturn) > 9 && x.SS(kPluto) == "POR" &&
                    x.SS(kVenus) == "POR" && x.SS(kLilith) == "POR" && x.SS(kMars) == "POR"));
         },
         .to = sol_6, .text = "Hарушения кровообращения, абсцессы, заражение крови, флегмоны и т.д."},
        {.id = "4",
         .when = [](const Labels& x) { return x.NA(kJupiter) > 55 && x.NA(kMars) > 55; }},
        {.id = "4.1", .inside = "4",
         .to = sol_9, .text = "Предрасположенность к крайностям."},
        {.id = "4.2", .inside = "4",
         .when = [](const Labels& x) { return x.age() < 58 && x.age() > 17 && x.NA(kMars) > 65 && x.SAP(kVenus) > 75; },
         .to = sol_7, .text = "Повышаютcя амбиции, желание получить прибыль, обостряетcя сексуальный инстинкт."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The Sun measured here is the transit Sun, not the solar Sun that brought the scan
             // into this block, so the same solar chart can pass on one forecast date and fail on
             // another. It must be less than 3 from solar cusp 1, on either side and across 0
             // degrees.
             return short_separation(x.TP(kSun), x.solar_cusps(1)) < 3 && x.SS(kJupiter) == "POR" &&
                    x.NA(kJupiter) > 75 && x.NA(kSun) > 90 && x.SS(kSun) == "POR";
         },
         .to = sol_9, .text = "Удовлетворенность собой соседствует с эйфорией - безрассудной и скоропреходящей."},
    }},
    {.point = 7, .heading = "   СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С САТУРНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two separate groups lead to the same sentence: nine tests that include AN() equal
             // to 6, or six tests centred on Saturn. They share no partial credit; a group with
             // one failed test counts for nothing. The limit of 5 for NK(kSun) is inclusive,
             // whereas SK(kSaturn) at exactly -1 fails.
             return (x.NK(kSun) <= 5 && x.AN() == 6 && x.MAL(kSaturn) > 13 && x.MAL(kMars) > 9 && x.SK(kMars) < 6 &&
                    x.TA(kMoon) > 8 && x.SAF(kMars) > 3 && x.SK(kSaturn) < -1 && x.TT(kJupiter) > 5) || (x.NK(kSaturn) < 0 &&
                    x.SNAT() > x.SNST() && x.SAF(kSaturn) > 9 && x.SA(kSaturn) > 7 && x.TT(kSaturn) > x.SCS(kJupiter) &&
                    x.STS(kSaturn) > 1);
         },
         .to = sol_1, .text = "Год морального, душевного и физического одиночества, постоянных забот."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Either group opens this gate, which has no text of its own. Row 2.1 is then written
             // without a further test and row 2.2 adds its own. SK(kSaturn) at 1 still passes the
             // first group, while SK(kSun) and SK(kMars) must be below -5, not equal to it.
             return (x.NAF(kSaturn) > 3.5 && x.SK(kSun) < -5 && x.SK(kMars) < -5 && x.SAF(kMoon) > 5.5 &&
                    x.MAL(kSun) > 7 && x.SK(kSaturn) <= 1 && x.MAL(kSaturn) > 13) || (x.TA(kSaturn) > 13 &&
                    x.SNAT() > x.SNST() && x.NS(kSaturn) == "POR" && x.NAF(kSaturn) > 9);
         }},
        {.id = "2.1", .inside = "2",
         .to = sol_1, .text = "Много обязательств. Год запоминается как несчастливый."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             // Within gate 2 this row adds a sentence to that of 2.1 and does not replace it. It
             // is limited to a woman, and both statuses are compared as exact strings, so any
             // value other than "POR" refuses the row.
             return x.sex() == kFemale && x.TA(kVenus) > 9 && x.TS(kSun) == "POR" && x.NS(kVenus) == "POR";
         },
         .to = sol_1, .text = "Причиной неприятностей может быть близкий мужчина или начальник."},
        {.id = "3",
         .when = [](const Labels& x) {
             return x.SNAT() > x.SNST() && x.sex() == kFemale && x.NA(kSaturn) > 70 && x.NAF(kSaturn) > 8 &&
                    x.SS(kSun) == "POR" && x.NS(kSun) == "POR" && x.NA(kSaturn) > x.NA(kJupiter);
         },
         .to = sol_1, .text = "Заботы и неприятности, причина которых - муж, отец или сын, нередко из-за разлуки с ними."},
        {.id = "4",
         .when = [](const Labels& x) {
             // NS(kSaturn) equal to "POR" stands in both groups, so it is required whichever one
             // applies. Saturn's value above Jupiter's matters to the second group alone.
             return (x.TT(kVenus) > 3 && x.TA(kVenus) > 6 && x.TA(kSaturn) > 9 && x.NS(kSaturn) == "POR") ||
                    (x.SS(kSaturn) == "POR" && x.TNAT() > x.TNST() && x.NA(kSaturn) > x.NA(kJupiter) &&
                    x.NS(kSaturn) == "POR");
         },
         .to = sol_1, .text = "Ограничения, помехи счастью, какие-то приятные события задерживаются."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The negation opens this gate when the separation lies in none of the three ranges:
             // the square, the semi-square and the opposition. A separation of 90 closes it and 60
             // opens it. As the ranges are strict, the limits themselves (87, 93, 44, 45.5 and
             // 177) fall outside them and leave the gate open.
             return !((x.sep(kSun, kSaturn) > 87 && x.sep(kSun, kSaturn) < 93) || (x.sep(kSun, kSaturn) > 44 &&
                    x.sep(kSun, kSaturn) < 45.5) || x.sep(kSun, kSaturn) > 177);
         }},
        {.id = "5.2", .inside = "5",
         .when = [](const Labels& x) {
             // Both ascendants have to be in Capricorn: the natal one through its sign number 10,
             // the solar one through the plain range of 270 to 300 with both ends excluded. A
             // natal cusp 1 at 285 and a solar cusp 1 at 275 pass; a solar cusp 1 at exactly 270
             // does not. No wrap over 0 degrees can occur in this range.
             return natal_asc_sign(x) == 10 && x.SS(kJupiter) == "DOB" && x.SS(kVenus) == "DOB" &&
                    x.SS(kSaturn) == "DOB" && x.solar_cusps(1) > 270 && x.solar_cusps(1) < 300;
         },
         .to = sol_1, .text = "Продвижение по службе, рост благосостояния, изменение в жизни или иное событие, отвечающее Вашим планам и надолго благоприятно влияющее на судьбу."},
        {.id = "6",
         .when = [](const Labels& x) {
             return x.SA(kSaturn) > 8 && x.STS(kSaturn) > 1 && x.SS(kPluto) == "POR" && x.NS(kPluto) == "POR";
         },
         .to = sol_9, .text = "Отказ принять ответственность за свою жизненную ситуацию или работать в явных рамках может привести к разочарованию, изоляции и одиночеству."},
    }},
    {.point = 8, .heading = "   СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С УРАНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SAP(kUranus) > 50; }},
        {.id = "1.1", .inside = "1",
         .to = sol_1, .text = "Глубокий и внезапный переворот в жизни."},
        {.id = "1.1a", .inside = "1",
         .when = [](const Labels& x) { return solar_asc_sign(x) == 5 && x.SAP(kPluto) > 65; },
         .to = sol_1, .text = "Этот переворот Вы вызовете сами, иногда без учета всех возможных последствий."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // A sextile between 56 and 64 or a trine between 115 and 124 is enough for the
             // aspect; the trine window reaches 5 below 120 but 4 above it. The other tests apply
             // to both aspects, and AN() of 1 or 8 rules the row out even when everything else
             // holds.
             return ((x.sep(kSun, kUranus) > 56 && x.sep(kSun, kUranus) < 64) || (x.sep(kSun, kUranus) > 115 &&
                    x.sep(kSun, kUranus) < 124)) && x.AN() != 1 && x.AN() != 8 && x.NS(kSun) == "DOB" &&
                    x.SS(kUranus) == "DOB" && x.SK(kUranus) > 0 && x.SS(kSun) == "DOB" && x.TNST() > x.TNAT();
         },
         .to = sol_1, .text = "Это изменение станет приятным сюрпризом, как, например, счастливая и неожиданная возможность, возникшая из удачного совпадения."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This gate stands beside row 1, not inside it, so its rows do not need SAP(kUranus)
             // above 50. Its ranges, between 86 and 94 or above 175, do not meet those of row 1.2,
             // so the pleasant surprise there and the unpleasant one in row 2.1 cannot both be
             // written for one separation. Row 2.3 repeats the sentence of row 1.1a under other
             // tests; a change of wording belongs in both.
             return (x.sep(kSun, kUranus) > 86 && x.sep(kSun, kUranus) < 94) || x.sep(kSun, kUranus) > 175;
         }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             return x.TA(kUranus) > x.TU(kJupiter) && x.SS(kMoon) == "POR" && x.SS(kSaturn) == "POR" &&
                    x.SS(kUranus) == "POR" && x.SS(kSun) == "POR" && x.NS(kSun) == "POR" && x.NS(kUranus) == "POR";
         },
         .to = sol_1, .text = "Это изменение станет неприятным сюрпризом."},
        {.id = "2.3", .inside = "2",
         .when = [](const Labels& x) { return solar_asc_sign(x) == 5 && x.SK(kUranus) < 0; },
         .to = sol_1, .text = "Этот переворот Вы вызовете сами, иногда без учета всех возможных последствий."},
        {.id = "3",
         .when = [](const Labels& x) {
             return x.sex() == kFemale && x.SAP(kPluto) > 55 && x.NA(kUranus) > 55 && x.NA(kPluto) > 65 &&
                    x.SA(kUranus) > 13;
         },
         .to = sol_7, .text = "Год связан с важными изменениями, как, например, перевод по службе, переезд, беременность или рождение ребенка, болезнь и т.п."},
    }},
    {.point = 9, .heading = "  COЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С НЕПТУНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             return x.TA(kNeptune) > 9 && x.NS(kNeptune) == "POR" && x.NS(kMoon) == "POR" && x.SK(kNeptune) > 4;
         },
         .to = sol_9, .text = "Попадание в запутанные ситуации, неясную мотивировку своих поступков, непонимание себя, иллюзии о важности событий."},
        {.id = "2",
         .when = [](const Labels& x) {
             return x.TA(kSaturn) > 9 && x.NS(kMercury) == "POR" && x.NS(kNeptune) == "POR" && x.NS(kMoon) == "POR" &&
                    x.NAF(kSaturn) > 8;
         },
         .to = sol_1, .text = "Беспокойство и озабоченность, несбыточные надежды."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The limit for TA(kSaturn) is higher than in row 2: a value of 10 can satisfy that
             // row but not this one, while 14 clears both limits and leaves the decision to the
             // statuses, which differ between the two rows.
             return x.TA(kSaturn) > 13 && x.SS(kNeptune) == "POR" && x.SS(kPluto) == "POR" && x.SS(kSaturn) == "POR" &&
                    x.SS(kMars) == "POR";
         },
         .to = sol_1, .text = "События, неприятные для Bac."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Row 11 of this block carries the same sentence under tests on Neptune instead of
             // Chiron. Either row can bring it, so its wording has to be kept the same in both.
             return x.SAP(kChiron) > 15 && x.NA(kChiron) > 15 && x.SS(kNeptune) == "POR" && x.SS(kChiron) == "POR";
         },
         .to = sol_1, .text = "Вы живете в двусмысленных условиях, что вызывает опасения."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The values of R(1) and R(11) serve as the point at which the other values are read,
             // so the planets tested change from chart to chart, unlike the named planets of the
             // neighbouring rows. The last test has a moving limit, the Jupiter value. Row 10
             // leads to the same sentence by another way.
             return x.SS(x.R(1)) == "POR" && x.NS(x.R(1)) == "POR" && x.TNST() > x.TNAT() && x.SS(x.R(11)) == "POR" &&
                    x.SA(x.R(11)) > x.SU(kJupiter);
         },
         .to = sol_1, .text = "Hадежды, которым не суждено сбыться."},
        {.id = "6",
         .to = sol_1, .text = "Вы становитесь более интуитивным или чувствительным в течение года. Уходит эгоизм, растет уязвимость."},
        {.id = "7",
         .when = [](const Labels& x) { return x.TA(kNeptune) > 9; },
         .to = sol_1, .text = "Возможно столкновение с собственной ( либо кого-то из близких) человеческой слабостью и смертностью. Следует быть сострадательнее к нуждающимся и глубже понимать отношения."},
        {.id = "8",
         .when = [](const Labels& x) {
             // This gate has no text; 8.1 follows from it directly and 8.2 adds three tests. Its
             // limit of 13 for TA(kNeptune) lies above the 9 of row 7, so a chart that passes here
             // also meets the test of row 7. NK must be strictly negative for both Neptune and the
             // Moon; zero fails.
             return x.TA(kNeptune) > 13 && x.NK(kNeptune) < 0 && x.NK(kMoon) < 0 && x.SS(kMoon) == "POR" &&
                    x.SA(kNeptune) > 8 && x.NS(kNeptune) == "POR" && x.SS(kMars) == "POR";
         }},
        {.id = "8.1", .inside = "8",
         .to = sol_6, .text = forecast_lines::kBewareOfAddictions},
        {.id = "8.2", .inside = "8",
         .when = [](const Labels& x) { return x.SK(kPluto) < 1 && x.SAP(kMars) < 50 && x.TA(kMars) > 9; },
         .to = sol_1, .text = "В то же время, для некоторых людей меньшая эгоистичность оборачивается потерей самоконтроля."},
        {.id = "9",
         .when = [](const Labels& x) { return x.SS(kNeptune) == "POR" && x.SS(kSaturn) == "POR"; },
         .to = sol_1, .text = "Подозрительное и беспокойное окружение, что вызывает опасения."},
        {.id = "10",
         .when = [](const Labels& x) {
             return x.TA(kSun) > 9 && x.SA(kNeptune) > 5 && x.SAP(kNeptune) > 65 && x.TA(kNeptune) > x.TU(kSaturn);
         },
         .to = sol_1, .text = "Hадежды, которым не суждено сбыться."},
        {.id = "11",
         .when = [](const Labels& x) { return x.TA(kNeptune) > 13 && x.SA(kNeptune) > 5 && x.NAF(kNeptune) > 6; },
         .to = sol_1, .text = "Вы живете в двусмысленных условиях, что вызывает опасения."},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NA(kPluto) > 55 && x.NA(kMars) > 50 && x.SK(kPluto) > 1; },
         .to = sol_9, .text = "Год потребует большой энергии, напора и прогресса, новых форм и методов."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The three statuses are needed together, for Pluto, Saturn and Mars. This block has
             // neither a heading nor an entry condition, so its rows depend on nothing but their
             // own tests once the scan finds Pluto as the partner.
             return x.SNAT() > x.SNST() && x.NS(kPluto) == "POR" && x.NS(kSaturn) == "POR" && x.NS(kMars) == "POR";
         },
         .to = sol_1, .text = "Успех достигается чрезвычайно трудно."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kAfterSunConjunctions{"solar_sun_closing_texts", {
    {.point = 0, .rows = {
        {.id = "2",
         .when = [](const Labels& x) {
             // Rows 2 to 7 share a scheme: the transit Saturn in one sign, or in the sign
             // opposite, with a wide SNS(kMars, kSaturn). The pairs run 1 and 7, 2 and 8, and so
             // on to 6 and 12. Saturn at 20 gives sign 1 and at 190 sign 7, both read here. Saturn
             // has one sign at a time, so the alternatives bound to a sign can hold in one of
             // these rows at most.
             return (x.TA(kVenus) > 8 && x.SS(kUranus) == "POR" && x.NS(kUranus) == "POR" &&
                    x.SNS(kMars, kSaturn) > 177 && transit_saturn_sign(x) == 1) || (x.SNS(kMars, kSaturn) > 177 &&
                    transit_saturn_sign(x) == 7 && x.SS(kUranus) == "POR" && x.NS(kUranus) == "POR");
         },
         .to = sol_7, .text = "Большие заботы, угроза распада семьи или разрыва связей."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The first alternative asks nothing of Saturn's sign, so this row can join another
             // of the series. The other two belong to signs 2 and 8 and differ in their statuses:
             // sign 8 also requires NS(kJupiter) to be "POR".
             return (x.SAF(kSaturn) > 16 && x.NS(kJupiter) == "POR" && x.SK(kSaturn) < -2) || (x.SS(kSaturn) == "POR" &&
                    x.SNS(kMars, kSaturn) > 177 && transit_saturn_sign(x) == 2) || (x.SNS(kMars, kSaturn) > 177 &&
                    transit_saturn_sign(x) == 8 && x.SS(kSaturn) == "POR" && x.NS(kJupiter) == "POR");
         },
         .to = sol_2, .text = "Финансовые заботы."},
        {.id = "4",
         .when = [](const Labels& x) {
             return (x.TS(kPluto) == "POR" && x.SNS(kMars, kSaturn) > 176 && transit_saturn_sign(x) == 3) ||
                    (x.SNS(kMars, kSaturn) > 177 && transit_saturn_sign(x) == 9 && x.SS(kMercury) == "POR" &&
                    x.NS(kPluto) == "POR");
         },
         .to = sol_7, .text = "Mоральный кризис и возможность осложнений с окружением"},
        {.id = "5",
         .when = [](const Labels& x) {
             // Four alternatives, of which the first two are free of Saturn's sign and rest on the
             // strength and weakness of the planets. The last two belong to signs 4 and 10 and
             // exchange the roles of Venus and the Moon: SS for Venus and NS for the Moon in sign
             // 4, the reverse in sign 10.
             return (x.TA(kSaturn) > 18 && x.SAF(kVenus) > 9 && x.SK(kPluto) < -3) || (x.TA(kMoon) > 9 &&
                    x.TA(kVenus) > 8 && x.SK(kVenus) < 0 && x.SK(kJupiter) < -3 && x.SK(kMercury) < 0 && x.TA(kPluto) > 9) ||
                    (x.SS(kVenus) == "POR" && x.NS(kMoon) == "POR" && x.SNS(kMars, kSaturn) > 177 &&
                    transit_saturn_sign(x) == 4) || (x.SNS(kMars, kSaturn) > 177 && transit_saturn_sign(x) == 10 &&
                    x.SS(kMoon) == "POR" && x.NS(kVenus) == "POR");
         },
         .to = sol_1, .text = "Oпасность резкого ухудшения положения и семейные заботы."},
        {.id = "6",
         .when = [](const Labels& x) {
             // SS(kMercury) must be "POR" for both signs. Uranus is read through SS when Saturn is
             // in sign 5 and through NS when it is in sign 11, so the two halves cannot be merged
             // into one test of the sign.
             return (x.SS(kMercury) == "POR" && x.SS(kUranus) == "POR" && x.SNS(kMars, kSaturn) > 177 &&
                    transit_saturn_sign(x) == 5) || (x.SNS(kMars, kSaturn) > 177 && transit_saturn_sign(x) == 11 &&
                    x.SS(kMercury) == "POR" && x.NS(kUranus) == "POR");
         },
         .to = sol_1, .text = "Hе связанные с семьей неприятности, разрыв с друзьями."},
        {.id = "7",
         .when = [](const Labels& x) {
             // The limit of 13 for TA(kSaturn) applies to sign 6 alone. In sign 12 the row depends
             // on the separation and on the statuses of Mars and Saturn.
             return (x.SS(kSaturn) == "POR" && x.SNS(kMars, kSaturn) > 177 && x.TA(kSaturn) > 13 &&
                    transit_saturn_sign(x) == 6) || (x.SNS(kMars, kSaturn) > 177 && transit_saturn_sign(x) == 12 &&
                    x.SS(kMars) == "POR" && x.NS(kSaturn) == "POR");
         },
         .to = sol_1, .text = "Kризис, связанный со здоровьем или работой."},
        {.id = "8",
         .when = [](const Labels& x) {
             // AN() has to be 5 in the first group and 11 in the second, so the two exclude each
             // other. The second also wants the solar Mars and solar Saturn less than 12 apart,
             // whereas the rows above ask for a wide SNS. Row 8.1 needs nothing beyond this gate.
             return (x.AN() == 5 && x.TT(kJupiter) > 1.7 && x.SNAT() > x.SNST() && x.SS(kSaturn) == "POR" &&
                    x.NS(kMars) == "POR") || (x.SAF(kSaturn) > 3 && x.SAF(kVenus) > 16 && x.AN() == 11 &&
                    x.SSM(kMars, kSaturn) < 12 && x.SS(kMars) == "POR" && x.NS(kSaturn) == "POR");
         }},
        {.id = "8.1", .inside = "8",
         .to = sol_7, .text = "Плохой год, домашние ссоры, обвинения."},
        {.id = "8.2", .inside = "8",
         .when = [](const Labels& x) {
             return x.TA(kSaturn) > 18 && x.TA(kJupiter) > 1 && x.TT(kJupiter) > 2 && x.TA(kSaturn) > 16 &&
                    x.SK(kMars) < 1;
         },
         .to = sol_6, .text = "Болезни, преследования, тревоги, враждебность лиц, обладающих властью."},
    }},
}};
// clang-format on

}  // namespace

// Runs the block whose .point equals conjunction_partner_index, which scan_partners sets before it
// calls this routine. The Sun loop offers partners 2 to 16, and the table has blocks for 2 to 10.
// Once the loop ends the index is 17, so the routine has meaning only while the scan is running or
// after the caller has set the index itself.
void solar_sun_conjunction_texts(Session& s) { kSunConjunctions.run(s, partner_index(s)); }
// Passes a fixed 0, the point of the single block in its table, because the partner index is
// already past the last partner when sl calls this after the Sun loop. The call is made once,
// whether or not a conjunction was found, and it does not wait for a known birth time as the Moon
// loops do.
void solar_sun_closing_texts(Session& s) { kAfterSunConjunctions.run(s, 0); }
