// Solar cusp V in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include <cmath>

#include "reading/forecast_lines.h"
#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kHouse5Texts{"solar_house5_in_radix_house_texts", {
    {.point = 1, .heading = "  V ДОМ СОЛЯРА В I ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The age and sex tests stand outside the parentheses because && binds tighter than
             // ||; without that grouping they would guard only the first of the three
             // alternatives. The first also narrows the age to under 40, so at 42 only the other
             // two can hold. NK(kJupiter) passes at 9 or -9.
             return x.age() < 45 && x.age() > 18 && x.sex() == kFemale && ((x.age() < 40 &&
                    x.life_score_children() > x.life_score_children_troubles() && x.age() > 18 && x.SU(x.R(5)) > 3 &&
                    x.STS(kJupiter) < 1 && x.NA(x.R(5)) > 65) || (x.NA(kJupiter) > 75 && x.NSU(kMoon) > 8 &&
                    x.SU(kMoon) > 6 && x.SU(kMars) > 9 && x.SU(kUranus) > 11 && x.STS(kJupiter) < 3 &&
                    x.NA(kMars) > 50) || (x.SU(kJupiter) > 3 && x.SPM(kMoon) > 2 && x.NSU(kMars) > 9 &&
                    std::abs(x.NK(kJupiter)) > 8));
         },
         .to = sol_1, .text = "Возможно рождение ребенка или творческого замысла."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The comparison of the two children scores is the reverse of the one in row 1's
             // first alternative, so equal scores satisfy neither. There is no test of sex here.
             return x.age() < 45 && x.age() > 18 && x.life_score_children_troubles() > x.life_score_children() &&
                    x.cosmic_status(x.R(5)) > 8 && x.TU(kVenus) > 5 && x.SU(x.R(5)) > 4.5 && x.NA(x.R(5)) > 65;
         },
         .to = sol_9, .text = "Возможно рождение творческого замысла или деятельность в области искусства."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Jupiter and Venus both need a positive SK, above 4 and above 2. SU is read for
             // whichever body R(5) returns, so that limit of 8 moves with the chart.
             return x.age() < 45 && x.age() > 18 && x.NA(kVenus) > 85 && x.SU(x.R(5)) > 8 && x.SK(kJupiter) > 4 &&
                    x.SK(kVenus) > 2;
         },
         .to = sol_7, .text = "Дела, связанные с любовной жизнью, развлечениями."},
        {.id = "4",
         .when = [](const Labels& x) {
             // NA(kVenus) above 99 also clears row 3's limit of 85. cosmic_status(R(5)) keeps its
             // sign here, so a large negative value fails, unlike the Venus test in row 5.
             return x.age() < 45 && x.age() > 18 && x.NA(kVenus) > 99 && x.SS(x.R(5)) == "DOB" && x.SU(kJupiter) > 9 &&
                    x.NS(kJupiter) == "DOB" && x.cosmic_status(x.R(5)) > 25 && x.NS(kVenus) == "DOB";
         },
         .to = sol_1, .text = "Вы проявляете повышенную активность в светской жизни, принимаете участие в увеселительных мероприятиях, приемах, а также азартных играх."},
        {.id = "5",
         .when = [](const Labels& x) {
             // std::abs accepts a cosmic_status for Venus of 6 or -6. NA(kVenus) must beat both 80
             // and NA(kSaturn): 90 against Saturn's 95 fails.
             return x.age() < 45 && x.age() > 18 && x.TU(kVenus) > 5 && x.NPM(kVenus) > 1.5 && x.SPM(kVenus) > 2 &&
                    x.NA(kVenus) > x.NA(kSaturn) && std::abs(x.cosmic_status(kVenus)) > 5 && x.NA(kVenus) > 80;
         },
         .to = sol_7, .text = "Усиливается чувственность, стремление к любовным переживаниям."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The limit of 40 is the one that counts at the upper end, so ages strictly between
             // 18 and 40 qualify. TU and NA for Venus are stricter than in row 5, but that row's
             // NPM and SPM tests are absent, so neither row implies the other.
             return x.age() < 45 && x.age() > 18 && x.age() < 40 && x.TU(kVenus) > 8 && x.NA(kVenus) > 85 &&
                    x.SAP(kMars) > 60 && std::abs(x.cosmic_status(kVenus)) > 5 && x.NA(kVenus) > x.NA(kSaturn);
         },
         .to = sol_7, .text = "Любовные похождения."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Sex, age under 41 and the children scores apply to all three alternatives through
             // the outer parentheses. In the last one the size of Mars's cosmic_status is compared
             // with Saturn's signed value: Mars at -7 beats Saturn at 6, and a negative Saturn
             // value is beaten by any Mars value.
             return x.age() < 45 && x.age() > 18 && x.sex() == kFemale &&
                    x.life_score_children() > x.life_score_children_troubles() && x.age() < 41 &&
                    ((x.SAP(kJupiter) > 75 && x.TU(kJupiter) > 0.9 && x.SSU(kVenus) > 2 && x.SU(kVenus) > 3 &&
                    std::abs(x.NK(kJupiter)) > 5 && x.SK(kJupiter) > 7 && x.SU(x.R(5)) > 3 && x.SSU(x.R(5)) > 2) ||
                    (x.NS(x.R(5)) == "DOB" && x.SAP(kMoon) > 60 && x.NS(kVenus) == "DOB" && x.SK(kJupiter) > 6 &&
                    x.NK(kMoon) > 5 && x.SAP(kJupiter) > 80 && x.NA(kJupiter) > 70 && x.SSU(x.R(5)) > 6) ||
                    (std::abs(x.cosmic_status(kMars)) > x.cosmic_status(kSaturn) &&
                    std::abs(x.cosmic_status(kVenus)) > 5 && x.SK(kVenus) > 0));
         },
         .to = sol_7, .text = "Зачатие, беременность и рождение ребенка."},
        {.id = "8",
         .when = [](const Labels& x) {
             // SPM(kVenus) must exceed 3 against 2 in row 5, while the NA limit of 80 is the same.
             // Mars has to be strong as well, in both NA and SA.
             return x.age() < 45 && x.age() > 18 && x.TU(kVenus) > 7 && x.NA(kMars) > 55 && x.NA(kVenus) > 80 &&
                    x.SPM(kVenus) > 3 && x.SA(kMars) > 6;
         },
         .to = sol_7, .text = "Любовные устремления, чувственность."},
    }},
    {.point = 2, .heading = "  V ДОМ СОЛЯРА ВО II ДОМЕ РАДИКСА"},
    {.point = 3, .heading = "  V ДОМ СОЛЯРА В III ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Venus's TU limit depends on the route, 8 or 11. At 10 only the first can hold, and
             // it then needs NA(kVenus) above 99 as well as the Mercury tests.
             return (x.SSU(kMercury) > 7 && x.NA(kVenus) > 99 && x.TMN(kMercury) > 2 && x.TU(kVenus) > 8) ||
                    (x.NS(kMercury) == "DOB" && x.TU(kVenus) > 11 && x.NA(kMercury) > 85);
         },
         .to = sol_7, .text = "Связь сердца и перемещений или сердца и писаний."},
    }},
    {.point = 4, .heading = "  V ДОМ СОЛЯРА В IV ДОМЕ РАДИКСА"},
    {.point = 5, .heading = "  V ДОМ СОЛЯРА В V ДОМЕ РАДИКСА"},
    {.point = 6, .heading = "  V ДОМ СОЛЯРА В VI ДОМЕ РАДИКСА"},
    {.point = 7, .heading = "  V ДОМ СОЛЯРА В VII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SS must be "POR" for R(5), Venus and the Sun, yet NK(kVenus) must still be above
             // 1.5. If R(5) is Venus or the Sun, one of the SS tests merely repeats another.
             return x.TU(kVenus) > 0 && x.age() < 57 && x.age() > 16 && x.SS(x.R(5)) == "POR" && x.SS(kVenus) == "POR" &&
                    x.SS(kSun) == "POR" && x.NK(kVenus) > 1.5;
         },
         .to = sol_7, .text = "Любовная страсть и связь, она может и не закончиться браком ( сожительство )."},
        {.id = "2",
         .when = [](const Labels& x) {
             // SK(kVenus) may be strong in either direction, since -5 and 5 both pass, whereas
             // R(5) and Neptune need a positive SK. Row 3 begins with these same seven tests, so
             // edits here should be weighed there too.
             return x.SK(x.R(5)) > 2 && x.SAP(kJupiter) > 55 && x.NS(kSun) == "DOB" && x.SK(kNeptune) > 2 &&
                    std::abs(x.SK(kVenus)) > 4 && x.SS(kVenus) == "DOB" && x.TU(kJupiter) > 5;
         },
         .to = sol_9, .text = "Популяризация деятельности. Творчество притягивает внимание окружающих, его обсуждают, свободная деятельность в обществе."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The first seven tests repeat row 2, so whenever this condition holds, row 2's holds
             // as well. The added group asks for SAP(kSun) above 90, or else the "DOB" Sun route,
             // where TU(kNeptune) must also outdo TA(kSaturn).
             return x.SK(x.R(5)) > 2 && x.SAP(kJupiter) > 55 && x.NS(kSun) == "DOB" && x.SK(kNeptune) > 2 &&
                    std::abs(x.SK(kVenus)) > 4 && x.SS(kVenus) == "DOB" && x.TU(kJupiter) > 5 && ((x.TU(kJupiter) > 5 &&
                    x.SAP(kSun) > 90) || (x.TS(kSun) == "DOB" && x.NA(kNeptune) > 65 && x.NA(kVenus) > 99 &&
                    x.TU(kVenus) > 8 && x.TU(kNeptune) > x.TA(kSaturn)));
         },
         .to = sol_7, .text = "Хорошее расположение планет для творческой популярности,особенно у актера,художника, заметной личности."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Age limits only the first alternative; the second can hold at any age. The lower
             // bound of 16.9 is not a whole number, so 17 passes, while the upper bound excludes
             // 57.
             return (x.LSM() > 46 && x.SK(x.SR(7)) > 2.5 && x.SAP(kVenus) > 85 && x.age() < 57 && x.age() > 16.9 &&
                    x.TU(kVenus) > 8 && x.NSU(kVenus) > 3) ||
                    (x.SK(kVenus) > 4 && x.TU(kVenus) > 7 && x.SS(kVenus) == "DOB" && x.SU(x.R(7)) > 3.5 &&
                    x.SS(kMercury) == "DOB");
         },
         .to = sol_7, .text = "Удача или радость, связанная со вступлением в брак, союз, с заключением договора."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The outer parentheses tie sex and age to all three patterns. SK must be negative
             // for both Moon and Venus throughout, but the limits trade off: a Moon SK of -1 fits
             // only the second pattern, which in return needs TA above 13 for Venus and 15 for
             // Mars.
             return ((x.SAF(kVenus) > 9 && x.TA(kVenus) > 9 && x.SK(kMoon) < -4 && x.SK(kVenus) < -5) ||
                    (x.TA(kVenus) > 13 && x.TA(kMars) > 15 && x.SK(kMoon) < 0 && x.SK(kVenus) < -5) ||
                    (x.TA(kVenus) > 8 && x.STS(kVenus) > 1 && x.SK(kVenus) < -4 && x.SK(kMoon) < -3)) && x.sex() == kMale &&
                    x.age() < 57 && x.age() > 18;
         },
         .to = sol_7, .text = "Oбидa на любимую женщину."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The three planetary patterns are the same as in row 5, so a change to one set must
             // be repeated in the other to keep them in step. The sex test makes the rows
             // exclusive, and the lower age limit is 17: at 18 this row can hold while row 5
             // cannot.
             return ((x.SAF(kVenus) > 9 && x.TA(kVenus) > 9 && x.SK(kMoon) < -4 && x.SK(kVenus) < -5) ||
                    (x.TA(kVenus) > 13 && x.TA(kMars) > 15 && x.SK(kMoon) < 0 && x.SK(kVenus) < -5) ||
                    (x.TA(kVenus) > 8 && x.STS(kVenus) > 1 && x.SK(kVenus) < -4 && x.SK(kMoon) < -3)) && x.sex() == kFemale &&
                    x.age() < 57 && x.age() > 17;
         },
         .to = sol_7, .text = "Oбидa на любимого мужчину."},
        {.id = "7",
         .when = [](const Labels& x) {
             // EDS(kVenus) may exceed 4 in either sign, but SK(kVenus) must be positive, above 3.
             // Saturn needs "DOB" in both TPS and SPS.
             return std::abs(x.EDS(kVenus)) > 4 && x.TPS(kSaturn) == "DOB" && x.SPS(kSaturn) == "DOB" &&
                    x.TU(kVenus) > 7 && x.SK(kVenus) > 3;
         },
         .to = sol_7, .text = "Cвязь, развивающеяся к браку."},
        {.id = "8",
         .when = [](const Labels& x) {
             // The first route rests on profession_significance for Venus, the second on fame().
             // Jupiter's NK limit is 6 or 5 accordingly, so 5.5 can pass only by the second route,
             // which also asks for a higher SAP(kSun).
             return (x.profession_significance(kVenus) > 0 && x.NK(kJupiter) > 6 && x.TU(kNeptune) > 1.9 &&
                    x.TU(kVenus) > 7 && x.NS(kSun) == "DOB") ||
                    (x.NS(kJupiter) == "DOB" && x.fame() > 0 && x.NK(kVenus) > 1 && x.NK(kJupiter) > 5 &&
                    x.NA(kNeptune) > 39 && x.TU(kJupiter) > 5 && x.SAP(kSun) > 90);
         },
         .to = sol_1, .text = "У артистов - творчество на глазах у всех, т.е. рост популярности, особенно среди партнеров или в консультационной деятельности (адвокатура, психология, астрология и пр.)."},
        {.id = "9",
         .when = [](const Labels& x) {
             // Each of the four alternatives fixes R(5) to a different body: Neptune, Venus, Mars
             // or Moon. At most one can hold, and any other R(5) gives false. In the Neptune
             // branch SR(5) is fixed to Uranus too, so TU(R(5)) there reads Neptune and TU(SR(5))
             // reads Uranus.
             return x.age() > 41 && x.age() < 65 && x.life_score_children() > x.life_score_children_troubles() &&
                    ((x.SR(5) == kUranus && x.R(5) == kNeptune && x.TU(x.R(5)) > 2 && x.TU(x.SR(5)) > 10 &&
                    x.SK(kJupiter) > 8 && x.SK(x.SR(5)) > 2 && x.SK(x.R(5)) > 0) || (x.NS(x.SR(5)) == "DOB" &&
                    x.R(5) == kVenus && x.NS(x.R(5)) == "DOB") || (x.NS(x.SR(5)) == "DOB" && x.R(5) == kMars &&
                    x.NS(x.R(5)) == "DOB") || (x.R(5) == kMoon && x.NS(x.SR(5)) == "DOB" && x.NSU(x.R(5)) > 9));
         },
         .to = sol_7, .text = forecast_lines::kMarriageOfYourChild},
        {.id = "10",
         .when = [](const Labels& x) {
             // TU(kJupiter) has no fixed limit; it must exceed TA(kSaturn), so a rising Saturn
             // value can switch the row off. If R(5) is Venus, both TU tests against 8 are one.
             return x.age() > 18 && x.age() < 45 && x.TU(x.R(5)) > 8 && x.SPS(kVenus) == "DOB" && x.NSU(kJupiter) > 5 &&
                    x.NSU(kVenus) > 4 && x.TU(kVenus) > 8 && x.TU(kJupiter) > x.TA(kSaturn);
         },
         .to = sol_7, .text = "Связь, любовные отношения могут привести к браку либо заключению соглашения, помочь в деловой сфере, в бизнесе."},
        {.id = "11",
         .when = [](const Labels& x) {
             // TA must exceed 7 for R(5) and 8 for Venus; if R(5) is Venus, the 8 decides. No age
             // or sex test applies.
             return x.TA(x.R(5)) > 7 && x.SS(x.R(7)) == "POR" && x.SK(x.R(7)) < 0 && x.TA(kVenus) > 8;
         },
         .to = sol_1, .text = "Потеря партнеров."},
    }},
    {.point = 8, .heading = "  V ДОМ СОЛЯРА В VIII ДОМЕ РАДИКСА"},
    {.point = 9, .heading = "  V ДОМ СОЛЯРА В IX ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // In the final group TU(kVenus) above 9 is enough alone; otherwise four tests must
             // all hold, among them benefic_points for the body CR(9) returns. NSU(kMoon) is
             // measured against NAF(kSaturn) rather than a constant.
             return x.age() < 58 && x.age() > 17 && x.sex() == kMale && x.SS(x.R(5)) == "DOB" && x.SK(kVenus) > 2 &&
                    x.NSU(kMoon) > x.NAF(kSaturn) && x.NA(kVenus) > 99 && ((x.SSU(x.SR(5)) > 3 && x.SAP(kVenus) > 65 &&
                    x.SU(kVenus) > 3.5 && x.benefic_points(x.CR(9)) > 17) || x.TU(kVenus) > 9);
         },
         .to = sol_7, .text = "Любовь с иностранкой или с человеком издалека, расширение активности, связанные с ней поездки."},
        {.id = "2",
         .when = [](const Labels& x) {
             // STS(R(5)) has a moving ceiling, NSU(kJupiter): with NSU at 5, an STS of 4 passes
             // and 5 does not. Age and sex play no part, unlike in row 1.
             return x.TU(kJupiter) > 7 && x.SK(kJupiter) > 5 && x.NSU(kVenus) > 4 && x.SU(x.R(5)) > 5 &&
                    x.STS(x.R(5)) < x.NSU(kJupiter);
         },
         .to = sol_7, .text = "Kакое-то чувственное удовлетворение в путешествии или вследствие путешествия."},
    }},
    {.point = 10, .heading = "  V ДОМ СОЛЯРА В X ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Three "DOB" labels are required, two from SS and one from NS. When R(5) is Venus
             // the SS tests coincide, leaving SK above 3 and TU above 9 to be met by the same
             // body.
             return x.SK(x.R(5)) > 3 && x.TU(kVenus) > 9 && x.SS(x.R(5)) == "DOB" && x.SS(kVenus) == "DOB" &&
                    x.NS(kNeptune) == "DOB";
         },
         .to = sol_9, .text = "Год благоприятствует экспансии, преподаванию, трудам и позволяет выделиться, особенно артистам, приобрести творческую профессию."},
    }},
    {.point = 11, .heading = "  V ДОМ СОЛЯРА В XI ДОМЕ РАДИКСА"},
    {.point = 12, .heading = "  V ДОМ СОЛЯРА В XII ДОМЕ РАДИКСА"},
}};
// clang-format on

}  // namespace

// Passes the file-local table to the shared runner with the caller's session. Points 1, 3, 7, 9
// and 10 have rows, the remaining seven a heading only, so a rule for another house means adding
// .rows to its entry; this function can stay as it is.
void solar_house5_in_radix_house_texts(Session& s) { run_for_radix_house(kHouse5Texts, s); }
