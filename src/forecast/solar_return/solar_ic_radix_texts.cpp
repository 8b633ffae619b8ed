// The solar IC in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include <cmath>

#include "reading/forecast_lines.h"
#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kImumCoeliTexts{"solar_ic_in_radix_house_texts", {
    {.point = 1, .heading = " IC СОЛЯРА В I ДОМЕ РАДИКСА"},
    {.point = 2, .heading = " IС СОЛЯРА ВО II ДОМЕ РАДИКСА"},
    {.point = 3, .heading = " IC СОЛЯРА В III ДОМЕ РАДИКСА"},
    {.point = 4, .heading = "  IC СОЛЯРА В IV ДОМЕ РАДИКСА"},
    {.point = 5, .heading = " IC СОЛЯРА В V ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The age and SAP tests are common, then one of two Venus routes must hold. The
             // second takes SK(kVenus) with either sign, so -3 will do, but SS(kVenus) must be
             // "DOB".
             return x.age() < 45 && x.age() > 17 && x.SAP(x.SR(5)) > 60 && x.SAP(kMars) > 70 &&
                    ((x.benefic_points(kVenus) > 17 && x.TU(kVenus) > 5 && x.TU(kVenus) > 14) ||
                    (std::abs(x.SK(kVenus)) > 2 && x.SK(x.SR(4)) > 1 && x.SS(kVenus) == "DOB"));
         },
         .to = sol_7, .text = "Любовная связь или проведение любовных свиданий в Вашем доме."},
        {.id = "2",
         .when = [](const Labels& x) {
             // EDS is taken for CR(5), while SSU is taken for SR(5). The absolute value lets EDS
             // at -6 pass like 6. Age is not tested here, unlike in rows 1 and 3.
             return std::abs(x.EDS(x.CR(5))) > 5 && x.SSU(x.SR(5)) > 3 && x.TU(x.SR(4)) > 9 && x.TU(x.SR(4)) > 5 &&
                    x.SAP(kJupiter) > 49 && x.TU(kJupiter) > 3 && x.benefic_points(kJupiter) > 11;
         },
         .to = sol_7, .text = "Может быть прибавление в семействе (рождение ребенка) или взятие в дом родственника для воспитания или присмотра."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Ages 19 to 39 in whole years and "DOB" for SPS(kJupiter) are needed on both routes.
             // In the first, EDS may have either sign but SK(CR(5)) must be positive, above 5. In
             // the second, LSM() has to exceed the troubles score, and a tie fails.
             return x.age() < 40 && x.age() > 18 && x.SPS(kJupiter) == "DOB" && ((std::abs(x.EDS(x.CR(5))) > 5 &&
                    x.NSU(x.SR(5)) > 5 && x.SK(x.CR(5)) > 5) || (x.LSM() > x.life_score_marriage_troubles() &&
                    x.TU(kVenus) > 15));
         },
         .to = channel_7, .text = "Возможно зачатие ребенка, семейное счастье."},
    }},
    {.point = 6, .heading = "  IC СОЛЯРА В VI ДОМЕ РАДИКСА"},
    {.point = 7, .heading = "  IC СОЛЯРА В VII ДОМЕ РАДИКСА"},
    {.point = 8, .heading = " IC СОЛЯРА В VIII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SR(4) must be negative under two labels: a cosmic_status of -1 is enough, but SK at
             // -1 is not, since it has to be below -2.
             return x.SMS(x.R(8)) > 1 && x.SA(x.R(8)) > 5 && x.SA(kMars) > 5 && x.cosmic_status(x.SR(4)) < 0 &&
                    x.SAF(x.SR(4)) > 5 && x.NAF(kLilith) > 7 && x.NAF(kMoon) > 4 && x.NAF(x.R(4)) > 4 &&
                    x.SK(x.SR(4)) < -2;
         },
         .to = sol_1, .text = "Возможно проживание в доме чужих людей, невозможность занять свою жилплощадь или непонятные проблемы с обитателями квартиры."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The signs of SK(R(4)) and SK(SR(4)) are dropped, so the text stands for a change in
             // either direction. Both TA and TU of SR(4) must pass 5; one high score does not
             // replace the other.
             return x.TA(x.SR(4)) > 5 && std::abs(x.SK(x.R(4))) > 4 && x.TU(x.SR(4)) > 5 &&
                    std::abs(x.SK(x.SR(4))) > 2 && x.TU(x.R(4)) > 5 && x.TU(kJupiter) > 2;
         },
         .to = sol_1, .text = "Изменение места жительства или условий проживания."},
        {.id = "3",
         .when = [](const Labels& x) {
             // SK(SR(4)) keeps its sign here: 3 satisfies that test in row 2 and fails this one.
             // SR(4) must also be "POR" under both TS and NS.
             return x.TA(x.SR(4)) > 8 && x.SAF(x.SR(4)) > 8 && x.SAF(x.R(4)) > 7 && x.TA(kPluto) > 9 &&
                    x.NAF(kPluto) > 6 && x.NAF(kMoon) > 4 && x.NAF(x.R(4)) > 5 && x.TS(x.SR(4)) == "POR" &&
                    x.SK(kMoon) < -5 && x.NS(x.SR(4)) == "POR" && x.SK(x.SR(4)) < -2;
         },
         .to = sol_1, .text = "Вашему жилищу угрожает определенная опасность."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The second route depends on AN() being 3 and then needs just two scores. In the
             // first, cosmic_status(kMercury) may have either sign, but NK(kMercury) must be below
             // -2.
             return (x.STS(x.R(4)) > 3 && x.SA(x.R(4)) > 5 && std::abs(x.cosmic_status(kMercury)) > 6 &&
                    x.SA(kPluto) > 6 && x.SA(x.SR(4)) > 3 && x.NK(kMercury) < -2) ||
                    (x.AN() == 3 && x.NAF(kMercury) > 19 && x.STS(kPluto) > 4);
         },
         .to = sol_1, .text = "Ваших родственников ожидают потрясения и критические ситуации."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Neptune and Uranus have separate NA floors: 42 is enough for Neptune and too low
             // for Uranus.
             return x.NA(kNeptune) > 40 && x.SAP(kUranus) > 70 && x.TU(kUranus) > 8 && x.TU(kUranus) > 2.5 &&
                    x.NA(kUranus) > 45;
         },
         .to = sol_9, .text = "Углубление в мистические процессы, изучение оккультных наук."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The text covers both an ending and a deepening, and accordingly all the scores are
             // plain floors with no test for a negative one. Ages 18 to 56 pass in whole years.
             return x.SAF(x.R(8)) > 4 && x.SSU(x.R(8)) > 6 && x.TU(kVenus) > 4 && x.SA(kUranus) > 5 && x.age() < 57 &&
                    x.age() > 17 && x.NA(kPluto) > 65 && x.NA(kUranus) > 50;
         },
         .to = sol_7, .text = "Окончание или, наоборот, углубление сексуальной связи."},
    }},
    {.point = 9, .heading = "  IC СОЛЯРА В IX ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two routes share the final SAP(SR(4)) test. A sum of 8.5 with NK(R(4)) at -5 fits
             // the first, which then needs NA(R(4)) above 80. A sum of 9.5 with NK at 1 and NA at
             // 70 fits the second, where STS(kJupiter) must also stay below 2. Row 2 repeats the
             // bracket, so change both.
             return (((x.TU(x.R(4)) + x.TA(x.R(4))) > 8 && std::abs(x.NK(x.R(4))) > 4 && x.NA(x.R(4)) > 80 &&
                    x.SAP(x.R(4)) > 60 && x.TU(kJupiter) > 7 && x.NA(kJupiter) > 55) ||
                    ((x.TU(x.R(4)) + x.TA(x.R(4))) > 9 && x.NK(x.R(4)) > 0 && x.STS(kJupiter) < 2 && x.NA(x.R(4)) > 65 &&
                    x.SAP(x.R(4)) > 60 && x.TU(kJupiter) > 5 && x.NA(kJupiter) > 55)) && x.SAP(x.SR(4)) > 50;
         },
         .to = sol_1, .text = "Изменение места жительства."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The bracket is the same as in row 1, but it is followed by Jupiter and Moon tests
             // in place of SAP(SR(4)). Neither row implies the other: with the bracket met,
             // SAP(SR(4)) at 40, Jupiter 60 and Moon 90 bring this text alone.
             return (((x.TU(x.R(4)) + x.TA(x.R(4))) > 8 && std::abs(x.NK(x.R(4))) > 4 && x.NA(x.R(4)) > 80 &&
                    x.SAP(x.R(4)) > 60 && x.TU(kJupiter) > 7 && x.NA(kJupiter) > 55) ||
                    ((x.TU(x.R(4)) + x.TA(x.R(4))) > 9 && x.NK(x.R(4)) > 0 && x.STS(kJupiter) < 2 && x.NA(x.R(4)) > 65 &&
                    x.SAP(x.R(4)) > 60 && x.TU(kJupiter) > 5 && x.NA(kJupiter) > 55)) && x.SAP(kJupiter) > 58 &&
                    x.SAP(kMoon) > 85;
         },
         .to = sol_1, .text = "Путешествие, отъезд за границу родителей или Вашей собственной семьи, отдельных ее членов."},
        {.id = "3",
         .when = [](const Labels& x) {
             // SK(kMoon) at 3 closes the first route. The second reads TU(kMoon) instead and is
             // content with SK(kJupiter) just above zero.
             return (x.SAP(kJupiter) > 60 && x.SK(kMoon) > 4) ||
                    (x.SK(kJupiter) > 0 && x.TU(kMoon) > 7 && x.TMN(kJupiter) > 1);
         },
         .to = sol_1, .text = "Перспективы, расширение горизонтов в этом году связано с семейными отношениями и традициями, имущественным положением и вопросами собственности, с родными местами."},
    }},
    {.point = 10, .heading = "  IC СОЛЯРА В Х ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Ages 19 to 56 pass in whole years. The two "POR" tests read different labels, NS
             // for Saturn and TS for Mercury.
             return x.age() > 18 && x.age() < 57 && x.SAF(kMoon) > 2.5 && x.TA(kMoon) > 5 && x.NS(kSaturn) == "POR" &&
                    x.TS(kMercury) == "POR";
         },
         .to = sol_1, .text = "Kарьерному, профессиональному продвижению мешают домашние заботы или семейные отношения, родственные связи."},
        {.id = "2", .when = [](const Labels& x) { return x.SAP(kMoon) > 60 && std::abs(x.SK(x.SR(4))) > 1.9; },
         .to = sol_1, .text = "Bажное событие, касающееся семьи или родителей."},
    }},
    {.point = 11, .heading = "   IC СОЛЯРА В XI ДОМЕ РАДИКСА"},
    {.point = 12, .heading = "   IC СОЛЯРА В XII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Seven floors, all required. SR(12) and the Moon are each tested under two labels,
             // so one high score for either does not carry the row.
             return x.TT(kSaturn) > 3 && x.TT(x.SR(12)) > 2 && x.SA(x.SR(12)) > 3 && x.TT(kPluto) > 2 &&
                    x.SPM(kMoon) > 1 && x.TA(kMoon) > 8 && x.TT(kMercury) > 1;
         },
         .to = sol_7, .text = "События года могут сопровождаться трудностями с родственниками, членами семьи, - как событийного, так и эмоционального характера. Положение в доме, в семье вызывает состояние неудовлетворенности, одиночества и опустошенности."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The SK tests are ceilings: SR(12) and Pluto must lie below -4 and R(4) below -5, so
             // -5 for R(4) fails. The wording comes from a shared constant, and editing it there
             // changes it for its other users too.
             return x.SK(x.SR(12)) < -4 && x.SA(x.SR(12)) > 1.7 && x.SK(kPluto) < -4 && x.SK(x.R(4)) < -5 &&
                    x.SA(x.SR(12)) > 1.5 && x.NAF(x.SR(12)) > 6 && x.NAF(kMars) > 6 && x.TT(kSaturn) > 3.5;
         },
         .to = sol_1, .text = forecast_lines::kForcedIntoHiding},
        {.id = "3",
         .when = [](const Labels& x) {
             // The first route rests on negative Jupiter and Mars scores. The second has no
             // ceiling at all and adds up R(12), Pluto, Saturn, Mars and Jupiter floors, so it can
             // hold while SK(kJupiter) is positive.
             return (x.NK(kJupiter) < -2 && x.NAF(kJupiter) > 4.5 && x.SK(kJupiter) < -4 && x.SAF(kJupiter) > 7.5 &&
                    x.SK(kMars) < -6 && x.MAL(kSaturn) > 13) ||
                    (x.SA(x.R(12)) > 3 && x.TT(kPluto) > 2 && x.SMS(kPluto) > 0.3 && x.NAF(x.R(12)) > 5 &&
                    x.NAF(kSaturn) > 3 && x.NAF(kPluto) > 6 && x.NAF(kMars) > 6 && x.TT(kJupiter) > 2);
         },
         .to = sol_1, .text = forecast_lines::kPersecutionAndExile},
        {.id = "4",
         .when = [](const Labels& x) {
             // Saturn and Pluto must both have SK below -3; a low value for one does not offset
             // the other.
             return x.TA(kPluto) > 3 && x.SK(kSaturn) < -3 && x.SAF(kMars) > 3.5 && x.TA(kMars) > 4.5 &&
                    x.SK(kPluto) < -3 && x.NAF(kPluto) > 6;
         },
         .to = sol_1, .text = "Активно действуют Ваши недоброжелатели, в этом году они имеют большую силу."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The text allows for the activity starting or stopping, and NK(kNeptune) is likewise
             // taken without its sign: -5 and 5 both pass.
             return x.SAP(kUranus) > 70 && x.NA(kNeptune) > 60 && x.TU(kNeptune) > 8 && x.NSU(kPluto) > 7 &&
                    x.TU(kUranus) > 4 && x.NA(kPluto) > 60 && std::abs(x.NK(kNeptune)) > 4;
         },
         .to = sol_1, .text = "Возможно предоставление своей жилплощади, владений и имущества для нужд тайных обществ или подпольной деятельности. Возможно также и прекращение такой деятельности и участия в работе этих организаций."},
        {.id = "6",
         .when = [](const Labels& x) {
             // There is one route and no alternative, so raising a single floor makes the text
             // rarer. R(4) is judged under two labels, NK below -2 and SK below -4, and both have
             // to be met.
             return x.NK(x.R(4)) < -2 && x.TT(kPluto) > 2 && x.SK(kSaturn) < -5 && x.SK(kMoon) < -5 &&
                    x.SK(kSaturn) < -4 && x.TA(kPluto) > 3 && x.TA(kMars) > 4 && x.TT(kMars) > 3 &&
                    x.TT(kSaturn) > 3.5 && x.SK(x.R(4)) < -4 && x.SA(kJupiter) > 1 && x.NAF(kPluto) > 6 &&
                    x.SA(x.SR(12)) > 1.5;
         },
         .to = sol_1, .text = forecast_lines::kThreatToHome},
        {.id = "7",
         .when = [](const Labels& x) {
             // Three routes, each with its own floor for NAF(kMars): 7, 4.5 and 5. At 6 the first
             // is closed and the others stay open; at 4.5 or less none can hold. Lowering one
             // floor therefore widens that route alone.
             return (x.NK(kJupiter) < 3 && x.NAF(kMars) > 7 && x.SPM(x.SR(12)) > 0.4 && x.NA(kPluto) > 54 &&
                    x.TA(x.R(12)) > 9 && x.TT(kPluto) > 4 && x.TT(kMars) > 1 && x.TT(kJupiter) > 1.5) ||
                    (x.SK(x.SR(12)) < -3 && x.NAF(kMars) > 4.5 && x.NPM(kJupiter) > 0.2 && x.SA(kJupiter) > 4 &&
                    x.SA(kSouthNode) > 3.5) ||
                    (x.NAF(kMars) > 5 && x.NPM(kJupiter) > 0.9 && x.NS(kJupiter) == "POR" && x.TT(kSaturn) > 3);
         },
         .to = sol_6, .text = forecast_lines::kHomeInConfinement},
        {.id = "8",
         .when = [](const Labels& x) {
             // The routes weigh SA(R(4)) differently: above 1 is enough beside a negative Moon,
             // while the Saturn route needs more than 6 along with R(12) and SA(kMoon) above 7.
             return (x.SK(kMoon) < 0 && x.SA(x.R(4)) > 1 && x.SK(kMoon) < -2 && x.NK(kMoon) < 0 && x.TA(kMoon) > 8) ||
                    (x.SK(kSaturn) < -3 && x.SA(x.R(12)) > 3 && x.SA(x.R(4)) > 6 && x.STS(x.R(12)) > 3 &&
                    x.SA(kMoon) > 7);
         },
         .to = sol_7, .text = "Домашние хлопоты и неприятности, недовольства семейными делами."},
    }},
}};
// clang-format on

}  // namespace

// Hands the table to the shared runner. No row here names a parent in .inside, so each condition
// is complete in itself, and the bracket shared by the two rows under point 9 exists twice.
void solar_ic_in_radix_house_texts(Session& s) { run_for_radix_house(kImumCoeliTexts, s); }
