// The solar Descendant in the natal houses: a case per natal house.
#include "forecast/solar_return/solar_cusp_texts.h"

#include <cmath>

#include "reading/forecast_lines.h"
#include "forecast/solar_return/solar_cusp_rules.h"

namespace {

using namespace forecast_rules;

// clang-format off
const PointTable kDescendantTexts{"solar_dsc_in_radix_house_texts", {
    {.point = 1, .heading = "   DSC СОЛЯРА В I ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.age() < 51 && x.age() > 15 && x.AN() != 4; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // Either branch is enough. The first sets fixed floors, LSM above 73 among them; the
             // second measures LSM against life_score_marriage_troubles(), so an LSM of 60 can
             // still pass when that score is 55 and the Moon, Venus and Mars tests hold. The row
             // has no text of its own and serves the rows nested under it.
             return (x.SAN() != 4 && x.LSM() > 73 && x.TU(kVenus) > 4 && x.SSU(x.SR(7)) > 2 && x.SK(x.SR(7)) > 4 &&
                    x.TU(x.R(7)) > 5.5 && x.SSU(x.R(5)) > 2) ||
                    (x.LSM() > x.life_score_marriage_troubles() && x.SU(kMoon) > 6 && x.STS(kMars) < 0.5 &&
                    (x.NSU(kVenus) + x.NAF(kVenus)) > 7 && x.NSU(kMars) > 8 && x.NA(kVenus) > x.NA(kSaturn));
         }},
        {.id = "1.1.1", .inside = "1.1",
         .when = [](const Labels& x) {
             // Stricter than the row around it: a Venus TU of 6 can satisfy the first branch of
             // 1.1, which asks for more than 4, yet fails here.
             return x.TU(kVenus) > 8 && x.TS(kVenus) == "DOB";
         },
         .to = sol_7, .text = "Год отмечен встречей будущего супруга."},
        {.id = "1.1.1.1", .inside = "1.1.1", .when = [](const Labels& x) { return x.SAP(kVenus) > 90; },
         .to = sol_7, .text = "В этом году возможен также и брак."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Stands at the top level, so the limits of row 1 do not apply: someone aged 55 is
             // past row 1's limit of 51 but can still get this sentence. The bounds are strict, so
             // 19 and 58 are both outside.
             return x.NA(kJupiter) > 70 && x.age() < 58 && x.age() > 19 && x.NS(kVenus) == "DOB" && x.SK(kJupiter) > 6 &&
                    x.NA(kJupiter) > x.NA(kSaturn) && x.SU(kJupiter) > 7;
         },
         .to = sol_7, .text = "Для семейного человека отмечает год, важный для супруга, чья роль в общественной жизни и популярность растут. Растет и Ваша общественная активность: выход к широкой публике, новые партнеры и связи, влияние событий в обществе на Ваши дела."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Venus must read "POR" in NS here, while row 2 asks for "DOB" in the same place, so
             // one run cannot write both sentences.
             return x.NA(kVenus) > 90 && x.NS(kNorthNode) == "POR" && x.age() < 57 && x.age() > 19 &&
                    x.NS(kVenus) == "POR" && x.SK(kJupiter) > 5;
         },
         .to = sol_1, .text = "Kолебания относительно своей жизненной позиции, а также необходимости участвовать в общественных процессах."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The Sun and Jupiter must both read "POR". Age has only a lower bound, so nobody is
             // too old for this sentence.
             return x.NS(kSun) == "POR" && x.age() > 13 && x.NS(kJupiter) == "POR" && x.NK(kJupiter) > 2;
         },
         .to = sol_1, .text = "Большие амбиции."},
        {.id = "5", .when = [](const Labels& x) { return x.age() < 60 && x.age() > 15; }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) {
             // Narrower in age than row 5 around it: at 55 row 5 holds and this one does not. The
             // two Venus values are tested as a sum, so 4 and 4 pass together though neither
             // exceeds 7 alone.
             return x.age() < 50 && x.age() > 17 && x.TU(kVenus) > 7 && x.STS(kMars) < 0.8 && x.SA(kVenus) > 6 &&
                    x.SPM(kMoon) > 1.8 && (x.NSU(kVenus) + x.NAF(kVenus)) > 7 && x.NAF(x.R(7)) > 5;
         },
         .to = sol_7, .text = "В течение года возможна встреча будущего супруга или партнера, осложненная некоторыми трудностями."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Two tests are relative, LSM against the troubles score and Venus against Saturn in
             // SK. A tie fails either one, however high the values are.
             return x.LSM() > x.life_score_marriage_troubles() && x.NA(x.R(7)) > 75 && x.SK(kVenus) > x.SK(kSaturn) &&
                    x.NK(x.R(7)) > 5 && x.age() > 20;
         },
         .to = sol_7, .text = "Важное предприятие супруга или значимого для Вас партнера."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Overlaps row 1.1.1, which also wants a Venus TU above 8. This row does not ask for
             // TS to be "DOB", and nothing makes the two exclusive, so the same run can write both
             // sentences to sol_7.
             return x.age() > 15 && x.age() < 50 && x.LSM() > x.life_score_marriage_troubles() && x.TU(kVenus) > 8 &&
                    x.SK(kVenus) > 4;
         },
         .to = sol_7, .text = "Возможна встреча будущего супруга (если Вы еще не в браке)."},
    }},
    {.point = 2, .heading = "  DSC СОЛЯРА ВО II ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Earth has to beat the three other elements one by one, and a tie is not enough:
             // earth 5 against fire 4, air 4 and water 5 fails. SU and SA count as a sum, so 7 and
             // 7 pass.
             return (x.SU(x.R(7)) + x.SA(x.R(7))) > 13 && x.element_earth_weight() > x.fire() &&
                    x.element_earth_weight() > x.element_air_weight() && x.element_earth_weight() > x.water();
         },
         .to = sol_2, .text = "Деньги, уровень обеспеченности партнера играет для Bac важную роль."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The Jupiter test is a ceiling among floors: an NSU of 3 passes and 4 fails. SR(7)
             // must be exactly 4.
             return x.SK(x.SR(7)) > 4 && x.NSU(kJupiter) < 4 && x.NA(kNeptune) > 55 && x.SR(7) == 4 && x.age() > 19 &&
                    x.NSU(kVenus) > 8;
         },
         .to = sol_2, .text = "Возможна жизнь за счет денег партнера, на содержании. Партнер помогает Вам зарабатывать."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The floor for Jupiter's SK depends on SR(7): above 5 for 3, above 4 for 4, above 3
             // for 6. An SK of 4.5 therefore passes with SR(7) at 4 but not at 3. The age test
             // belongs to the first branch alone.
             return (x.SK(kJupiter) > 5 && x.SR(7) == 3 && x.age() > 19) ||
                    (x.SR(7) == 4 && x.SK(kJupiter) > 4) ||
                    (x.SK(kJupiter) > 3 && x.SR(7) == 6 && x.NS(kMercury) == "DOB");
         },
         .to = sol_2, .text = "Расходы на рекламу, популяризацию, становление имиджа."},
        {.id = "4",
         .when = [](const Labels& x) {
             // SR(7) at 4 is enough by itself, at any age. A value of 3 also needs an age above
             // 20, and 6 or 10 need Mercury to read "DOB". Since row 3 accepts 4 only with a
             // Jupiter floor, a case of 4 that passes there gets this sentence too.
             return (x.SR(7) == 3 && x.age() > 20) ||
                    x.SR(7) == 4 ||
                    (x.SR(7) == 6 && x.NS(kMercury) == "DOB") ||
                    (x.SR(7) == 10 && x.NS(kMercury) == "DOB");
         },
         .to = sol_2, .text = "Заключение определенного соглашения, подписание контракта, вступление в договорные отношения изменят Ваше финансовое положение."},
        {.id = "5", .when = [](const Labels& x) { return x.sex() == kFemale; }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) {
             // A gate without text for row 5.1.1. The Saturn and Jupiter floors are independent,
             // not compared with each other: 76 and 66 are enough.
             return x.SAP(kSaturn) > 75 && x.SAP(kJupiter) > 65 && x.LSM() > x.life_score_marriage_troubles() &&
                    x.age() > 25;
         }},
        {.id = "5.1.1", .inside = "5.1",
         .when = [](const Labels& x) {
             // SR(7) at 3, 4, 7 or 10 passes at once, while 6 also needs Mercury to read "DOB".
             // Any other value leaves the sentence out even when row 5.1 holds.
             return x.SR(7) == 3 ||
                    x.SR(7) == 4 ||
                    (x.sex() == kFemale && x.SR(7) == 6 && x.NS(kMercury) == "DOB") ||
                    x.SR(7) == 10 ||
                    x.SR(7) == 7;
         },
         .to = sol_7, .text = "Изменения могут принести различные ходатайства, обращения в официальные органы, а также вмешательство супруга в Ваши дела."},
        {.id = "6", .when = [](const Labels& x) { return x.sex() == kMale && x.age() < 57 && x.age() > 20; }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) {
             // The counterpart of 5.1.1 for kMale, on the same five values of SR(7) but with more
             // asked of 3 and 4: at 3, a Mercury SAP of 95 is too low here, where 5.1.1 has no
             // such test. The sentence goes to sol_1 instead of sol_7, so the two rows should not
             // be merged.
             return (x.SR(7) == 3 && x.SAP(kMercury) > 99) ||
                    (x.SR(7) == 4 && x.SAP(x.R(4)) > 75 && x.SAP(kMercury) > x.SAP(kVenus)) ||
                    (x.SR(7) == 6 && x.NS(kMercury) == "DOB") ||
                    x.SR(7) == 10 ||
                    x.SR(7) == 7;
         },
         .to = sol_1, .text = "Изменения могут принести различные ходатайства, обращения в официальные органы."},
        {.id = "7",
         .when = [](const Labels& x) {
             return x.age() > 20 && x.SAP(kMercury) > 90 && x.TU(kJupiter) > x.TA(kSaturn) && x.SK(kJupiter) > 5;
         },
         .to = sol_2, .text = "Состояние финансового положения может изменить контракт. Судебный иск или официальные ходатайства тоже могут изменить Ваше финансовое положение."},
        {.id = "8", .when = [](const Labels& x) { return x.SAP(x.R(7)) > 75; },
         .to = sol_2, .text = "Участие супруга( партнеров) в обогащении или разорении."},
    }},
    {.point = 3, .heading = "   DSC СОЛЯРА В III ДОМЕ РАДИКСА"},
    {.point = 4, .heading = "  DSC СОЛЯРА В IV ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Only the second and third branches look at R(4). With R(4) at 2 a Mercury NA of 61
             // is enough; at 3 the Moon's SAP decides. For other values the first branch is the
             // one way in, and it needs three tests at once.
             return (x.NA(kMoon) > 99 && x.NSU(kMercury) > 7 && x.SAP(kMercury) > 90) ||
                    (x.NA(kMercury) > 60 && x.R(4) == 2) ||
                    (x.R(4) == 3 && x.SAP(kMoon) > 75);
         },
         .to = sol_7, .text = "Основной круг общения составляют родители или другие члены семьи, и вырваться из этого круга не удается."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Excludes row 4 of this house: that row needs a Uranus TT above 3 in one branch and
             // a Uranus SS of "POR" in the other, while this one needs a TT below 1 and an SS of
             // "DOB". A change to the Uranus tests of either row could let a year announce both a
             // union and a break.
             return x.TT(kUranus) < 1 && x.SS(kUranus) == "DOB" && x.TU(kVenus) > 6 && x.age() > 18 &&
                    x.NS(kMercury) == "DOB";
         },
         .to = sol_7, .text = "Год благоприятен для легализации внебрачных отношений, сожительства."},
        {.id = "3", .when = [](const Labels& x) { return x.TT(kPluto) > 4 && x.TA(kJupiter) > 9; }},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // The first branch has an age limit, above 22; the second has none. In the second,
             // std::abs lets NK of R(4) count in both directions: -5 and 5 pass, -4 and 4 do not.
             return (x.NA(kJupiter) > 55 && x.SU(kJupiter) > 7 && x.age() > 22 && x.SA(kMars) > x.NSU(kVenus) &&
                    x.SS(kMercury) == "POR" && x.SA(kJupiter) > 2 && x.NS(kUranus) == "POR") ||
                    (x.SAF(kSaturn) > 5 && std::abs(x.NK(x.R(4))) > 4 && x.TA(x.R(4)) > 9 && x.SS(kPluto) == "POR");
         },
         .to = sol_1, .text = "Процессы, споры или тяжбы о наследстве, о недвижимости, имуществе."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The first branch rests on values and has no age limit. The second rests mainly on
             // four "POR" marks in SS, of the Moon, Pluto, Venus and Uranus, and closes at 45. At
             // 50, then, only the first can write the sentence.
             return (x.TT(kUranus) > 3 && x.TA(kMoon) > 9 && x.SAF(kUranus) > 3 && x.TA(kVenus) > 9 &&
                    x.SA(kMoon) > 2) ||
                    (x.SS(kMoon) == "POR" && x.age() < 45 && x.SA(kMars) > x.SU(kVenus) && x.SS(kPluto) == "POR" &&
                    x.SS(kVenus) == "POR" && x.SS(kUranus) == "POR");
         },
         .to = sol_7, .text = "Pазрыв отношений или разрыв связей с родителями."},
    }},
    {.point = 5, .heading = "  DSC СОЛЯРА В V ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.age() < 58 && x.age() > 18; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             return x.TU(kVenus) > 3 && x.TU(kVenus) > 2 && x.age() > 17 && x.SU(x.R(7)) > 4 && x.STS(kVenus) < 3.5 &&
                    x.SU(kVenus) > 5 && x.SU(kVenus) > 1;
         },
         .to = sol_7, .text = "У холостяков поднимается вопрос об упорядочении связей путем брака. Любовные связи активизируются и узакониваются."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // A gate without text. The first two branches trade one Venus value for another: TU 4
             // passes with NSU 8, TU 7 with SU 4. The third ignores Venus, so an LSM above the
             // troubles score is enough alone.
             return (x.TU(kVenus) > 3 && x.NSU(kVenus) > 7) ||
                    (x.TU(kVenus) > 6 && x.SU(kVenus) > 3) ||
                    x.LSM() > x.life_score_marriage_troubles();
         }},
        {.id = "1.2.1", .inside = "1.2",
         .when = [](const Labels& x) {
             // The first branch works for any R(7); the others are tied to R(7) at 8, 2, 4 or 5,
             // so at most one of those four can apply. With R(7) at 7, for example, all three
             // Venus floors of the first branch must be met. Only the branches for 4 and 5 add age
             // limits to those of row 1.
             return (x.SU(kVenus) > 7 && x.SSU(kVenus) > 5 && x.NSU(kVenus) > 12) ||
                    (x.R(7) == 8 && x.SSU(kVenus) > 2 && x.SAP(kVenus) > 75 && x.TU(kVenus) > 6.5 && x.SU(kMars) > 3) ||
                    (x.R(7) == 2 && std::abs(x.SK(x.R(1))) > 4 && std::abs(x.SK(kMoon)) > 5 && x.SU(x.R(1)) > 6 &&
                    x.STS(kVenus) < 2 && x.SU(x.R(7)) > 3 && x.SU(kVenus) > 5) ||
                    (x.R(7) == 4 && x.SU(x.R(7)) > 7 && x.age() < 54 && x.NA(kVenus) > 80 && x.SS(kVenus) == "DOB") ||
                    (x.R(7) == 5 && x.SAP(kMars) > 54 && x.SU(x.R(7)) > 6 && x.SU(kMoon) > 9 && x.age() < 58 &&
                    x.age() > 17 && x.TT(kVenus) < 3 && x.SU(kVenus) > 1);
         },
         .to = sol_7, .text = "Bступление в брак по любви или упорядочение любовной связи."},
        {.id = "1.3", .inside = "1",
         .when = [](const Labels& x) {
             // The branches name three different values of R(7), 5, 10 and 7, so at most one can
             // hold. Any other value leaves the sentence out.
             return (x.SAP(kMars) > 65 && x.R(7) == 5 && x.NS(x.R(7)) == "POR") ||
                    (x.NS(kPluto) == "POR" && x.R(7) == 10) ||
                    (x.R(7) == 7 && x.NAF(kMars) > 9);
         },
         .to = sol_1, .text = "Cоперничество, активизация соперников."},
        {.id = "1.4", .inside = "1",
         .when = [](const Labels& x) {
             // Combined with row 1 around it, which ends below 58, the floor of 44 leaves whole
             // ages 45 to 57. The children's score must exceed the troubles score; equal scores
             // fail.
             return x.life_score_children() > x.life_score_children_troubles() && x.age() > 44 &&
                    x.NS(x.R(5)) == "DOB";
         }},
        {.id = "1.4.1", .inside = "1.4",
         .when = [](const Labels& x) {
             // R(5) chooses the test: at 4 two Venus conditions, at 5 a Mars NSU above 8, at 2 a
             // Moon NSU above 9. With R(5) at 7, say, nothing is written although row 1.4 holds.
             return (x.NK(kVenus) > 5 && x.R(5) == 4 && x.NS(kVenus) == "DOB") ||
                    (x.R(5) == 5 && x.NSU(kMars) > 8) ||
                    (x.R(5) == 2 && x.NSU(kMoon) > 9);
         },
         .to = sol_7, .text = forecast_lines::kMarriageOfYourChild},
        {.id = "1.5", .inside = "1",
         .when = [](const Labels& x) {
             // There are no alternatives here: the whole chain must hold, so a single mark other
             // than "POR" silences the sentence. The marks are SS of Mars and NS of Saturn,
             // Chiron, R(7), R(1) and R(2).
             return x.NA(kVenus) > x.NA(kSaturn) && x.R(7) == 4 && x.NA(kMars) > 75 && x.SS(kMars) == "POR" &&
                    x.SK(kVenus) > x.SK(kSaturn) && x.NS(kSaturn) == "POR" && x.NS(x.R(7)) == "POR" && x.age() < 40 &&
                    x.age() > 19 && x.NS(x.R(1)) == "POR" && x.NS(x.R(2)) == "POR" && x.SA(kVenus) > 9 &&
                    x.NS(kChiron) == "POR";
         },
         .to = sol_7, .text = "Aвантюрa, оканчивающaяся крахом карьеры, осуждение со стороны общества за образ жизни и любовные связи."},
        {.id = "1.6", .inside = "1",
         .when = [](const Labels& x) {
             // Jupiter, Venus and Mars must read "DOB" in both NS and SS, six marks in all. As row
             // 1.5 needs Mars to read "POR" in SS, the two rows cannot both write. This is the one
             // sentence of house V that goes to sol_9.
             return x.NS(kJupiter) == "DOB" && x.age() < 40 && x.age() > 19 && x.NA(kVenus) > 99 && x.SU(kVenus) > 8 &&
                    x.SS(kJupiter) == "DOB" && x.NS(kVenus) == "DOB" && x.SS(kVenus) == "DOB" && x.NS(kMars) == "DOB" &&
                    x.SS(kMars) == "DOB";
         },
         .to = sol_9, .text = "Год благоприятствует договорам, имеющим связь с искусством, ювелирным делом и удовольствиями, а также состязаниям."},
        {.id = "1.7", .inside = "1",
         .when = [](const Labels& x) {
             // Row 1 already asks for more than 18, so the whole ages left are 19 to 44. SU and SA
             // of Mars are added, so 5 and 5 pass. With R(7) at 7 the NAF floor met here also
             // satisfies row 1.3, and rivalry is then reported in sol_1 as well as sol_7.
             return x.age() < 45 && x.age() > 15 && x.NAF(kMars) > 9 && x.SK(kVenus) > x.SK(kSaturn) &&
                    (x.SU(kMars) + x.SA(kMars)) > 9 && x.NA(kVenus) > 95;
         },
         .to = sol_7, .text = "Соперничество в любви."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Not nested in row 1, so 17 and 18 are accepted here although row 1 starts above 18.
             // Saturn raises the bar for Venus: with a Saturn SAP of 120, a Venus SAP of 110
             // clears the fixed floor of 99 and still fails.
             return x.age() > 16 && x.age() < 51 && x.SAP(kMars) > x.SAP(kSaturn) && x.SAP(kVenus) > 99 &&
                    x.SAP(kVenus) > x.SAP(kSaturn);
         },
         .to = sol_7, .text = "Сексуальные отношения с человеком, который предназначен перевернуть жизнь."},
    }},
    {.point = 6, .heading = "  DSC СОЛЯРА В VI ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Four NS marks must read "POR": Saturn, R(6), the Moon and Mars. Row 2 asks for
             // "DOB" from the Moon and Mars, so the two rows exclude each other.
             return x.NA(kSaturn) > 75 && x.NS(kSaturn) == "POR" && x.SAP(kSaturn) > 85 && x.NS(x.R(6)) == "POR" &&
                    x.age() > 25 && x.NS(kMoon) == "POR" && x.NS(kMars) == "POR";
         },
         .to = sol_1, .text = "Увеличение нагрузки на производстве, работа по совместительству."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The Moon, Mars and R(7) must all read "DOB", and LSM must be above the troubles
             // score, not equal to it.
             return x.LSM() > x.life_score_marriage_troubles() && x.NS(kMars) == "DOB" && x.NS(x.R(7)) == "DOB" &&
                    x.age() < 58 && x.age() > 20 && x.NS(kMoon) == "DOB";
         },
         .to = sol_7, .text = "Профессиональные дела партнера или супруга могут дать Вам дополнительные возможности."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The Moon's SK must lie below -2, so -3 passes while -2 does not. No age limit
             // applies, and this is the only sentence of house VI sent to sol_6.
             return x.SK(kMoon) < -2 && x.TS(x.R(6)) == "POR" && x.TA(kSaturn) > 13 && x.STS(x.R(6)) > 1 &&
                    x.SPM(kSaturn) > 1 && x.TT(kSun) > 2;
         },
         .to = sol_6, .text = "Нужно бояться обострений болезней и рецидивов."},
    }},
    {.point = 7, .heading = "  DSC СОЛЯРА В VII ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.age() > 16 && x.age() < 58; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // An NA of 60 for R(7) can pass only through the first branch, which asks for more
             // than 50 but adds a Mars floor. The second wants more than 85 and takes NK of R(7)
             // in either sign, so -3 serves as well as 3.
             return (x.NA(kVenus) > 65 && x.NA(x.R(7)) > 50 && x.SSU(kVenus) > 4 && x.SAP(kMars) > 65) ||
                    (x.NA(x.R(7)) > 85 && x.SU(kMoon) > 4 && x.age() > 19 && x.NA(kVenus) > 85 && x.NK(kVenus) > 2 &&
                    std::abs(x.NK(x.R(7))) > 2);
         },
         .to = sol_7, .text = "Bозникновение новой связи, ведущей к браку или к сотрудничеству и совместной деятельности."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // Venus may equal Saturn in SK, but Mars must exceed it: with Saturn at 4, Mars at 5
             // and Venus at 4 the SK tests pass. Turning >= into > would drop that tie.
             return (x.TU(kVenus) > 2.3 && x.SAP(kMars) > 65 && x.SAP(kVenus) > 70 && x.TU(kMars) > 2) ||
                    (x.TU(kVenus) > 7 && x.SK(kMars) > x.SK(kSaturn) && x.SK(kVenus) >= x.SK(kSaturn) &&
                    x.SAP(kVenus) > x.SAP(kSaturn));
         },
         .to = sol_7, .text = "Активизация личных и партнерских отношений."},
        {.id = "1.2.1", .inside = "1.2",
         .when = [](const Labels& x) {
             // Nested in the row on livelier relations, so a year can carry both that sentence and
             // this one about a break. In the first two branches SK must be clearly negative: a
             // Venus SK of -6 passes and -5 fails.
             return (x.SS(kUranus) == "POR" && x.TA(kVenus) > 2 && x.SAF(kVenus) > 13 && x.SK(kVenus) < -5) ||
                    (x.SS(x.R(7)) == "POR" && x.TT(kVenus) > x.TH(kVenus) && x.TA(kVenus) > 19 && x.SK(kMoon) < -6) ||
                    (x.TA(kVenus) > 9 && x.TT(kUranus) > 1.8 && x.SS(kVenus) == "POR");
         },
         .to = sol_7, .text = "Pазрыв с партнером."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The two STS tests are ceilings, 2.1 for Mercury and 1.5 for Venus, among floors for
             // the other values. Being at the top level, the row has no age limit and can still
             // write at 60, when row 1 is closed.
             return x.SAP(kVenus) > 80 && x.SSU(kVenus) > 7 && x.TU(kVenus) > 8 && x.NK(x.R(7)) > 3 &&
                    x.NA(x.R(7)) > 75 && x.NS(kMoon) == "DOB" && x.STS(kMercury) < 2.1 && x.STS(kVenus) < 1.5 &&
                    x.SU(x.R(7)) > 3;
         },
         .to = sol_7, .text = "Bступление в деловые отношения с супругом или брак с сотрудником или деловым партнером."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Like row 2, free of the age limits of row 1. All five floors must be met; a high
             // Jupiter value does not make up for a low Venus or R(7).
             return x.SK(kJupiter) > 3 && x.NA(kSun) > 70 && x.NA(kJupiter) > 65 && x.SU(kVenus) > 4 &&
                    x.SU(x.R(7)) > 4;
         },
         .to = sol_7, .text = "Обретение общественной популярности благодаря супругу или деловому партнеру."},
    }},
    {.point = 8, .heading = "   DSC СОЛЯРА В VIII ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.R(8) == 4 || x.R(8) == 2 || x.R(8) == 8; }},
        {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return x.age() > 16 && x.age() < 58; }},
        {.id = "1.1.1", .inside = "1.1",
         .when = [](const Labels& x) {
             // A Venus TU of 5 can pass only through the first branch, which then demands a Venus
             // STS below 1. Above 9 the second branch needs just one more test, a Mars SPM above
             // 1, and the third serves when Mars falls short there.
             return (x.TU(kVenus) > 4.5 && x.SAP(kMars) > 70 && x.STS(kVenus) < 1 && x.NA(kVenus) > 80) ||
                    (x.TU(kVenus) > 9 && x.SPM(kMars) > 1) ||
                    (x.TU(kVenus) > 9 && x.SAP(kMars) > x.SAP(kSaturn) && x.SPM(kSun) > 1 && x.NSU(kVenus) > 8 &&
                    x.NA(kMars) > 50);
         }},
        {.id = "1.1.1.1", .inside = "1.1.1",
         .when = [](const Labels& x) {
             // Under 20 nothing more is asked than the rows around this one. From 20 on, a Venus
             // SAP above 85 and a Mars SSU above 1.5 are needed too: 25 with a SAP of 80 writes
             // nothing.
             return x.age() < 20 || (x.age() > 19 && x.SAP(kVenus) > 85 && x.SSU(kMars) > 1.5);
         },
         .to = sol_7, .text = "Bступление в первую или очень важную для Bac сексуальную связь."},
        {.id = "2", .when = [](const Labels& x) { return x.R(8) == 10 || x.R(8) == 2 || x.R(8) == 7 || x.R(8) == 3; }},
        {.id = "2.1", .inside = "2",
         .when = [](const Labels& x) {
             // A gate without text for row 2.1.1. Any positive SA of Uranus will do, while the
             // other values have floors above zero; the sentence itself also waits for a Uranus TT
             // above 6.
             return x.TA(kPluto) > 9 && x.TA(x.R(8)) > 7 && x.SS(x.R(8)) == "POR" && x.SA(kSaturn) > 2 &&
                    x.SPM(kSaturn) > 2 && x.STS(kSaturn) > 1 && x.SA(kUranus) > 0 && x.SA(kMoon) > 6;
         }},
        {.id = "2.1.1", .inside = "2.1", .when = [](const Labels& x) { return x.TT(kUranus) > 6; },
         .to = sol_7, .text = "У семейного человека - изменения в браке: развод, раздел имущества."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Jupiter's NK and Pluto's SK must both be below -4, so -5 passes and -4 does not.
             // The row writes its own sentence and also carries row 3.1.
             return x.NK(kJupiter) < -4 && x.SK(kPluto) < -4 && x.NAF(x.R(8)) > 4 && x.NAF(kJupiter) > 5 &&
                    x.NAF(kPluto) > 5.5;
         },
         .to = sol_2, .text = "Процессы или споры из-за денег, других выплат, рискованных финансовых операций."},
        {.id = "3.1", .inside = "3",
         .when = [](const Labels& x) {
             // Adds floors for Jupiter and R(8) to those of row 3. When they hold, sol_2 gets this
             // sentence in addition to the one of row 3, not in its place.
             return x.SAP(kJupiter) > 75 && x.SA(kJupiter) > 5 && x.NAF(kPluto) > 5 && x.SAF(x.R(8)) > 2;
         },
         .to = sol_2, .text = "Тяжбы или споры из-за денег, раздела имущества, налогов, других финансовых операций."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Jupiter's NK counts by size, so -3 passes like 3, but its NS must still read "DOB",
             // as must those of Mercury and Pluto.
             return x.age() < 57 && x.age() > 19 && std::abs(x.NK(kJupiter)) > 2 && x.TU(kJupiter) > 7 &&
                    x.TU(kMercury) > 4 && x.NS(kMercury) == "DOB" && x.NA(kPluto) > 55 && x.NS(kPluto) == "DOB" &&
                    x.NS(kJupiter) == "DOB";
         },
         .to = sol_2, .text = "Заключение контрактов и договоров о сотрудничестве, связанных с распределением и размещением капитала."},
        {.id = "4.1", .inside = "4",
         .when = [](const Labels& x) {
             // Mercury's NSU has a fixed floor of 4 and a moving one, Jupiter's NAF. With a NAF of
             // 6, an NSU of 5 clears the first and fails the second.
             return x.NSU(kMercury) > 4 && x.SK(kMercury) > 3 && x.NSU(kMercury) > x.NAF(kJupiter) &&
                    x.NA(kMercury) > 99;
         },
         .to = sol_2, .text = "Подписание соответствующих документов."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The R(8) gates of this house overlap and are tested separately: 4 and 8 satisfy
             // rows 1 and 5, 3 and 10 satisfy rows 2 and 5, 2 satisfies rows 1 and 2, 7 only row
             // 2, and 9 only this one. Adding a value here does not affect the other two.
             return x.R(8) == 8 || x.R(8) == 9 || x.R(8) == 4 || x.R(8) == 10 || x.R(8) == 3;
         }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) {
             // Neptune and Uranus count in SK by size, whichever the sign. SA and SU of Uranus are
             // added, so 3 and 3 clear the floor of 5 together.
             return (x.TA(kNeptune) > 16 && std::abs(x.SK(kNeptune)) > 4 && x.SAP(kPluto) > 61) ||
                    (x.TT(kJupiter) > 1 && std::abs(x.SK(kUranus)) > 3 && (x.SA(kUranus) + x.SU(kUranus)) > 5 &&
                    x.SAP(kUranus) > 75);
         },
         .to = sol_9, .text = "Очень актуальны проблемы перемены судьбы, также таинственных влияний и общения с магами, экстрасенсами и т.п."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Any negative SK of R(8) is enough, but Mars must be below -3. The row stands
             // outside the R(8) gates, so the value of R(8) itself does not matter.
             return x.SK(x.R(8)) < 0 && x.TA(kMars) > 6 && x.TT(kMars) > 0.5 && x.TT(kPluto) > 1.8 &&
                    x.TA(kMercury) > 1 && x.SK(kMars) < -3;
         },
         .to = sol_1, .text = "Споры и даже ссоры, связанные либо с деньгами, либо с какой-то вещью в прошлом."},
    }},
    {.point = 9, .heading = "   DSC СОЛЯРА В IX ДОМЕ РАДИКСА"},
    {.point = 10, .heading = "   DSC СОЛЯРА В Х ДОМЕ РАДИКСА", .rows = {
        {.id = "1", .when = [](const Labels& x) { return x.age() > 25 && x.AN() != 6 && x.NSU(x.R(10)) > 3.5; }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // The first branch is built on Jupiter and Pluto values alone. The second adds a Sun
             // floor to Jupiter's TU and needs "DOB" from Venus in SS and from Mars and Jupiter in
             // NS, so one "POR" among these leaves only the first.
             return (x.SAP(kJupiter) > 65 && x.TU(kPluto) > 2.5 && x.NA(kPluto) > 75 &&
                    x.benefic_points(kJupiter) > 12) ||
                    (x.TU(kJupiter) > 5 && x.SAP(kSun) > 85 && x.SS(kVenus) == "DOB" && x.NS(kMars) == "DOB" &&
                    x.NS(kJupiter) == "DOB");
         },
         .to = sol_1, .text = "Hачало или продолжение карьеры, связанной с публичной или общественной деятельностью."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Five marks must read "DOB": the Moon in NS, and Jupiter and Pluto in both NS and
             // SS. R(10) and SR(7) are separate lookups and must not be swapped for SR(10) and
             // R(7).
             return x.NK(x.R(10)) > 2 && x.SK(x.SR(7)) > 5 && x.TU(kVenus) > 6 && x.NS(kMoon) == "DOB" &&
                    x.SS(kJupiter) == "DOB" && x.SS(kPluto) == "DOB" && x.NS(kPluto) == "DOB" &&
                    x.NS(kJupiter) == "DOB";
         },
         .to = sol_7, .text = "Выдвижение через супруга, либо через толпу, публику, клиентов, выгодные контракты и общественное окружение."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The sentence is about the mother's marriage, and its age range starts just past 8,
             // far below the 16.9 of rows 5 and 6 of this house. The Moon's NK may be strong in
             // either sign.
             return x.age() < 35 && x.age() > 8 && x.NA(kMoon) > 90 && std::abs(x.NK(kMoon)) > 4 &&
                    x.NS(kJupiter) == "DOB";
         },
         .to = sol_7, .text = "Возможно замужество или повторный брак матери."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Jupiter's SK must be negative, below -2, and the marks of Venus in NS and Mars in
             // TS must both read "POR". One missing test drops both sentences of the text, since
             // they form one string.
             return x.age() < 59 && x.age() > 19 && x.TT(kPluto) > 3 && x.NAF(x.R(7)) > 2 && x.NS(kVenus) == "POR" &&
                    x.SK(kJupiter) < -2 && x.TS(kMars) == "POR";
         },
         .to = sol_1, .text = "Борьба за власть с оппонентами или партнерами или тяжбы, неустойчивое положение и запутанные дела. Открытое противостояние с начальством и властями: каждая сторона отвергает позицию другой."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The bound of 16.9 keeps 16 out and lets 17 in. The row only gates 5.1, which then
             // decides by R(7).
             return x.age() < 57 && x.age() > 16.9 && x.SPS(x.SR(7)) == "DOB" && x.SPS(kPluto) == "DOB";
         }},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) {
             // R(7) at 4 has two ways in: a Venus SAP of 97 misses the first, which wants more
             // than 99, but can pass the third if the Pluto and Venus floors there are met. At 5
             // only NAF counts, above 6; at 10 it must exceed 8 and Venus must read "POR".
             return (x.R(7) == 4 && x.benefic_points(kVenus) > 12 && x.SAP(kVenus) > 99 && x.SU(kVenus) > 2.2) ||
                    (x.R(7) == 5 && x.NAF(x.R(7)) > 6) ||
                    (x.SAP(kVenus) > 95 && x.R(7) == 4 && x.SAF(kPluto) > 6 && x.TA(kPluto) > 3 && x.TA(kVenus) > 9) ||
                    (x.R(7) == 10 && x.NAF(x.R(7)) > 8 && x.NS(kVenus) == "POR");
         },
         .to = sol_7, .text = "Отношения с партнерами, возможность упрочения связи очень важны для Вас в этом году."},
        {.id = "6", .when = [](const Labels& x) { return x.age() < 53 && x.age() > 16.9 && x.NSU(x.R(7)) > 2; }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) {
             return x.NS(kVenus) == "DOB" || (x.SU(x.R(7)) > 3.5 && x.benefic_points(kVenus) > 25);
         }},
        {.id = "6.1.1", .inside = "6.1",
         .when = [](const Labels& x) {
             return (x.LSM() > 70 && x.SK(x.CR(7)) > 1.5 && x.NSU(x.CR(7)) > 2 && x.TU(x.CR(7)) > 9) ||
                    (std::abs(x.SK(kVenus)) > 3 && x.benefic_points(kVenus) > 12 && x.SAP(kVenus) > 99 && x.R(7) == 4) ||
                    (x.SK(kVenus) > 0 && x.NS(kMoon) == "DOB");
         }},
        {.id = "6.1.1.1", .inside = "6.1.1",
         .when = [](const Labels& x) {
             // LSM has a different bar in each branch. At 65 it misses the first, which wants more
             // than 75, but passes the second with a Venus TU of 9, or the third when the troubles
             // score is below 65 and Venus reads "DOB" in TS.
             return (x.LSM() > 75 && x.SK(x.SR(7)) > 4 && x.SSU(x.SR(7)) > 3.5) ||
                    (x.LSM() > 60 && x.TU(kVenus) > 8.5) ||
                    (x.LSM() > x.life_score_marriage_troubles() && x.TS(kVenus) == "DOB");
         },
         .to = sol_7, .text = "Год заключения брака (если Вы не в браке)."},
        {.id = "6.2", .inside = "6", .when = [](const Labels& x) { return x.sex() == kFemale; }},
        {.id = "6.2.1", .inside = "6.2",
         .when = [](const Labels& x) {
             // The children's score must exceed its troubles score, so equal scores write nothing.
             // This row does not depend on 6.2.2 beside it: a year can have either sentence, both
             // or neither.
             return x.life_score_children() > x.life_score_children_troubles() && x.EDS(x.CR(5)) > 4;
         },
         .to = sol_7, .text = "Bозможно рождение ребенка."},
        {.id = "6.2.2", .inside = "6.2",
         .when = [](const Labels& x) {
             // The second branch does without Venus altogether and relies on SR(10) and SR(7). A
             // Venus TU of 3 therefore does not close this gate by itself.
             return (x.TU(kVenus) > 5 && x.SK(x.SR(10)) > 3) ||
                    (x.SSU(x.SR(10)) > 2 && x.TU(x.SR(10)) > 8 && x.TU(x.SR(7)) > 4);
         }},
        {.id = "6.2.2.1", .inside = "6.2.2",
         .when = [](const Labels& x) {
             return x.AN() != 4 && x.NS(x.R(10)) == "DOB" && x.NSU(x.SR(10)) > 7 && x.SK(kVenus) > 1;
         },
         .to = sol_7, .text = "Брак (если Вы не в браке) рассматривается как достижение жизненной цели и дает Вам определенное положение в обществе."},
    }},
    {.point = 11, .heading = "   DSC СОЛЯРА В XI ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The only row of house XI, so one failed test leaves this house without a sentence.
             // R(5) is tested four ways, by NSU, NK, NA and NS, and Venus must read "DOB" in both
             // NS and SS. Whole ages 21 to 34 qualify.
             return x.age() > 20 && x.age() < 35 && x.life_score_children() > x.life_score_children_troubles() &&
                    x.NSU(x.R(5)) > 7 && x.NK(x.R(5)) > 1 && x.NS(kVenus) == "DOB" && x.NSU(kSun) > 5 &&
                    x.SS(kVenus) == "DOB" && x.NS(kJupiter) == "DOB" && x.NA(x.R(5)) > 40 && x.NS(x.R(5)) == "DOB";
         },
         .to = sol_7, .text = forecast_lines::kBirthOfAChild},
    }},
    {.point = 12, .heading = "   DSC СОЛЯРА В XII ДОМЕ РАДИКСА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SR(7) at 3 or above 6 passes outright. For 1, 2, 4, 5 and 6 the last branch must
             // hold with all eight of its tests, so at 4 a single miss, such as a Venus SK of 1,
             // closes the row and everything nested in it.
             return x.SR(7) == 3 ||
                    x.SR(7) > 6 ||
                    (x.SK(x.SR(12)) < 1 && x.NAF(x.R(7)) > 4.5 && x.SK(x.SR(7)) < -4 && x.TA(kUranus) > 6 &&
                    x.SAF(kUranus) > 1 && x.TT(kUranus) > 2 && x.TT(x.SR(7)) > 4.5 && x.SK(kVenus) < 1);
         }},
        {.id = "1.1", .inside = "1",
         .when = [](const Labels& x) {
             // In the second branch the two tests on Venus's SK leave a split range: below -2, or
             // above 2 and under 5. So -6 and 3 pass, while 1 and 5 fail. The third branch needs
             // only two TA values and has no age limit.
             return (x.TA(kVenus) > 5 && x.age() < 60 && x.age() > 17 && x.NAF(x.SR(7)) > 4 && x.NAF(kMercury) > 4 &&
                    x.NA(kPluto) > 65 && x.NS(kVenus) == "POR" && x.SA(kSaturn) > 0.7) ||
                    (x.SK(kMoon) < -4 && x.TA(kUranus) > 1 && x.TA(kVenus) > 5 && std::abs(x.SK(kVenus)) > 2 &&
                    x.SK(kVenus) < 5 && x.TT(kMars) > 0 && x.TT(kPluto) > 0.7) ||
                    (x.TA(x.SR(7)) > 18 && x.TA(kMoon) > 1.5);
         },
         .to = sol_7, .text = "Супруг(а) или другие Ваши партнеры приносят огорчения, разочарования и неприятности."},
        {.id = "1.1.1", .inside = "1.1", .when = [](const Labels& x) { return x.SK(x.SR(7)) < -3; },
         .to = sol_7, .text = "Или попадание супруг-а(и) в неприятную ситуацию."},
        {.id = "1.1.2", .inside = "1.1",
         .when = [](const Labels& x) {
             // NAF is read for R(7) here but for SR(7) in row 1.1 around it, so meeting the floor
             // there says nothing about this one. This is the one sentence of house XII sent to
             // sol_6.
             return x.NK(kSaturn) < 0 && x.NAF(x.R(7)) > 8 && x.NAF(kSaturn) > 9;
         },
         .to = sol_6, .text = "Госпитализация, опасность для здоровья супруг-а(и)."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The same tests with two sets of floors: SR(7) at 9 asks for more than SR(7) at 4. A
             // NAF of 7 for SR(7) is enough at 4, where the floor is 6, and too low at 9. Mercury
             // must read "POR" in both.
             return (x.SR(7) == 4 && x.NAF(x.SR(7)) > 6 && x.TA(kNeptune) > 5.5 && x.NS(kMercury) == "POR" &&
                    x.SA(kVenus) > 2.5) ||
                    (x.SR(7) == 9 && x.NAF(x.SR(7)) > 9 && x.TA(kNeptune) > 8 && x.NS(kMercury) == "POR" &&
                    x.SA(kVenus) > 8);
         },
         .to = sol_7, .text = "Возможно возникновение тайной связи либо утаивание от супруга или партнеров каких-то сведений."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The first branch takes its NAF from R(12) and Mercury, with Pluto and Neptune at
             // "POR"; the second from SR(7), with Saturn and SR(12) at "POR". Chiron needs more in
             // the first, above 6, than in the second, above 5.
             return (x.NAF(x.R(12)) > 7 && x.NS(kPluto) == "POR" && x.SA(kChiron) > 6 && x.NAF(kMercury) > 7 &&
                    x.SA(kNeptune) > 6 && x.NS(kNeptune) == "POR") ||
                    (x.NAF(x.SR(7)) > 6 && x.NS(kSaturn) == "POR" && x.SA(kChiron) > 5 && x.TA(kPluto) > 13 &&
                    x.SA(kNeptune) > 3 && x.NS(x.SR(12)) == "POR");
         },
         .to = sol_1, .text = "Вероломство, обман, действия за Вашей спиной."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The Moon's NK may be strong in either sign, yet its NS must read "POR". Venus's NK
             // is a ceiling, so any negative value passes and 2 does not.
             return x.age() < 57 && x.age() > 19 && x.STS(x.R(7)) > 0.4 && std::abs(x.NK(kMoon)) > 3 &&
                    x.STS(kVenus) > 2 && x.STS(kJupiter) > 0.6 && x.NS(kMoon) == "POR" && x.NAF(x.SR(7)) > 5 &&
                    x.SA(kVenus) > 2.5 && x.NK(kVenus) < 2;
         },
         .to = sol_7, .text = "Oсложнения и беспокойства, связанные с процессами, контрактами, объединениями или партнерством."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Contains every floor that row 2 sets for SR(7) at 4: NAF, Neptune, Mercury and
             // Venus. When SR(7) is 4 and this row holds, row 2 holds as well, and sol_7 gets both
             // sentences. Loosening a test here breaks that link.
             return x.TA(x.SR(7)) > 16 && x.SK(kMoon) < -2 && x.SAF(kVenus) > 6 && x.NAF(x.SR(7)) > 6 &&
                    x.TA(kNeptune) > 5.5 && x.NS(kMercury) == "POR" && x.SA(kVenus) > 2.5;
         },
         .to = sol_7, .text = "Огорчение для супруга или из-за супруга."},
        {.id = "5.1", .inside = "5",
         .when = [](const Labels& x) {
             // Needs a strongly negative SK of R(8), below -6, on top of row 5. It adds a second
             // sentence to that row's own.
             return x.TT(kVenus) > 6 && x.SAF(x.R(7)) > 2.9 && x.SK(x.R(8)) < -6;
         },
         .to = sol_7, .text = "Возможна опасность супружеской измены, большие огорчения для брака."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Twelve tests joined by && with no alternative: three on Jupiter, four on Pluto,
             // three on SR(12) and two on SR(8). One miss is enough to keep this grave sentence
             // out, for example a Jupiter SK of 0, which is not below 0.
             return x.TT(kJupiter) > 6 && x.TT(kPluto) > 6 && x.SA(x.SR(12)) > 5 && x.SAF(x.SR(8)) > 5.5 &&
                    x.TA(x.SR(8)) > 5 && x.SK(kJupiter) < 0 && x.SAF(kJupiter) > 3.5 && x.SAF(x.SR(12)) > 3.5 &&
                    x.TA(x.SR(12)) > 7 && x.SPS(kPluto) == "POR" && x.TA(kPluto) > 8 && x.SAF(kPluto) > 9;
         },
         .to = sol_1, .text = "Tайные враги, затевающие процесс, опасность заключения в тюрьму или психиатрическую больницу, признания недееспособности, изоляции от общества."},
    }},
}};
// clang-format on

}  // namespace

// Takes the natal house from the session, not from an argument, so the wrap routine must have
// reduced it first: 15 would match no case and write nothing, whereas 3 finds its own. The cases
// for III and IX hold a heading and no rows, so they can add no sentence.
void solar_dsc_in_radix_house_texts(Session& s) { run_for_radix_house(kDescendantTexts, s); }
