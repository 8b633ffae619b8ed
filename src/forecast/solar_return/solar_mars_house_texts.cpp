// The solar Mars in the houses of the solar chart: a case per house.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kMarsInHouse{"mars_in_solar_house_texts", {
    {.point = 1, .heading = "   МАРС В I ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // All five tests must hold, and the limits are strict. In whole years the age window
             // is 16 to 19, since 15 and 20 both fail. An NA(kMars) of exactly 70 or an NK(kVenus)
             // of exactly 3 also blocks the row.
             return short_separation(x.SP(kVenus), x.SP(kMars)) < 3 && x.age() < 20 && x.age() > 15 &&
                    x.NA(kMars) > 70 && x.NK(kVenus) > 3;
         },
         .to = sol_1, .text = "Hачало половой жизни."},
        {.id = "2",
         .when = [](const Labels& x) { return x.age() > 9 && x.SAP(kMars) > 60 && std::abs(x.SK(kMars)) > 4; }},
        {.id = "2.1", .inside = "2",
         .to = sol_1, .text = "Вы напористы, боевиты, не слушаете советов, поступаетe по первому, почти инстинктивному побуждению."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) {
             // Row 2 already asks for age above 9, and this child raises it to above 11, so at 10
             // or 11 the parent can hold while this row cannot. NAF(kPluto) has no fixed limit: it
             // is measured against NSU(kVenus), and a tie fails.
             return x.TA(kUranus) > 3 && x.SK(kPluto) < 0 && x.NAF(kMars) > 7 && x.NAF(kPluto) > x.NSU(kVenus) &&
                    x.age() > 11 && x.NA(kMars) > 45 && x.TA(kPluto) > 2;
         },
         .to = sol_1, .text = "Это грозит неосмотрительными поступками, переоценкой сил."},
        {.id = "3",
         .when = [](const Labels& x) {
             // NS(kMars) being POR is repeated in all four alternatives, so without it nothing
             // here can hold. The Jupiter alternative alone also asks for NAFT() above NSUT().
             // With a separation of 2 from Pluto the row holds whatever those totals are, while 2
             // from Jupiter with equal totals does not suffice.
             return (x.NS(kMars) == "POR" && short_separation(x.SP(kMars), x.SP(kUranus)) < 3) ||
                    (x.NS(kMars) == "POR" && short_separation(x.SP(kMars), x.SP(kPluto)) < 3) || (x.NS(kMars) == "POR" &&
                    short_separation(x.SP(kMars), x.SP(kVenus)) < 3) || (x.NS(kMars) == "POR" &&
                    short_separation(x.SP(kMars), x.SP(kJupiter)) < 3 && x.NAFT() > x.NSUT());
         },
         .to = sol_1, .text = "Может произойти несчастный."},
        {.id = "4",
         .when = [](const Labels& x) {
             // R(6) is passed on as the point for SS and NAF, so half of the rule depends on which
             // point the chart gives there, while the Mars half is fixed. An NAF of 9 fails and
             // anything above it passes.
             return x.NS(kMars) == "POR" && x.SA(kMars) > 7 && x.SS(x.R(6)) == "POR" && x.NAF(x.R(6)) > 9;
         },
         .to = sol_1, .text = "Воспалительные заболевания."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The second alternative stands alone and checks no POR mark. With SA(kMars) at 7 and
             // TA(kMars) at 10 the row holds even if each test on R(8) and Pluto fails. In the
             // first alternative an SK of exactly -1.5 is not low enough.
             return (x.SK(x.R(8)) < -1.5 && x.NS(kMars) == "POR" && x.SS(x.R(8)) == "POR" && x.NAF(x.R(8)) > 3.5 &&
                    x.SS(kPluto) == "POR") || (x.SA(kMars) > 6 && x.TA(kMars) > 9);
         },
         .to = sol_1, .text = "Тенденция к конфликтам, жестокости, ссоры."},
        {.id = "6",
         .when = [](const Labels& x) { return x.NAF(kMars) > 8; }},
        {.id = "6.1", .inside = "6",
         .when = [](const Labels& x) { return x.SA(kPluto) > 7; },
         .to = sol_1, .text = "Повышение раздражительности, перевозбуждения, даже жестокие поступки."},
        {.id = "6.2", .inside = "6",
         .when = [](const Labels& x) {
             return (x.SSM(kMars, kNeptune) < 4 && x.SAF(kNeptune) > 8) || (x.SSM(kMars, kNeptune) > 87 &&
                    x.SSM(kMars, kNeptune) > 176) || (x.SSM(kMars, kNeptune) > 117 && x.SSM(kMars, kNeptune) < 123 &&
                    x.SAF(kNeptune) > 8) || x.SSM(kMars, kNeptune) < 63 || (x.SSM(kMars, kNeptune) > 57 &&
                    x.SAF(kNeptune) > 8);
         },
         .to = sol_9, .text = "Бесполезная трата энергии ради чего-то несбыточного или ради начинания, которое не может дать ожидаемого."},
    }},
    {.point = 2, .heading = "   МАРС ВО II ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Jupiter is tested through SS and Mars through NS. The two marks are separate
             // readings, so swapping the functions would change which charts match. SK(kJupiter)
             // must be below zero; zero itself fails.
             return x.SK(kJupiter) < 0 && x.NAF(kJupiter) > 8 && x.NA(kMars) > 60 && x.SS(kJupiter) == "POR" &&
                    x.NS(kMars) == "POR";
         },
         .to = sol_1, .text = "Заработанные деньги не приносят удовлетворения, Вы теряете чувство реального соотношения ценностей."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The absolute value lets SK(kMars) count in both directions: -4 and 4 pass, -3 and 3
             // do not. Dropping std::abs would silently lose the negative half.
             return x.MAL(kMars) > 10 && x.SS(kPluto) == "POR" && x.SA(kPluto) > 1.8 && std::abs(x.SK(kMars)) > 3 &&
                    x.NAF(kMars) > 9 && x.NS(kMars) == "POR";
         },
         .to = sol_2, .text = "Многочисленные конфликты на денежной почве, недоразумения, разборки."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Here SK(kMars) is signed, unlike in row 2 of this house. A value of -4 is enough
             // for row 2 but fails this test, while 4 satisfies both. Pluto must be POR under SS
             // and under NS.
             return x.NAF(kSaturn) > 8 && x.SS(kPluto) == "POR" && x.NS(kPluto) == "POR" && x.SK(kMars) > 2 &&
                    x.NAF(kMars) > 9 && x.NA(kMars) > 60 && x.SS(kJupiter) == "POR" && x.NS(kMars) == "POR";
         },
         .to = sol_2, .text = "Материальные затруднения."},
        {.id = "4",
         .when = [](const Labels& x) {
             return x.NS(kJupiter) == "POR" && x.SA(kJupiter) > 8 && x.SA(x.R(2)) > 6 && x.SS(kMars) == "POR" &&
                    x.NAF(kMars) > 8 && x.NS(kSaturn) == "POR" && x.SA(kSaturn) > 9 && x.SA(x.R(2)) > 13;
         },
         .to = sol_2, .text = "Hеизбежны неприятности и затруднения с деньгами."},
    }},
    {.point = 3, .heading = "  МАРС В III ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Seven tests joined by &&, so a single miss silences the only sentence of this
             // house. SK(kMars) has to lie below -5, with -5 itself failing, and R(8) must pass
             // both its NS and its NAF test.
             return x.SK(kMars) < -5 && x.NAF(kMars) > 9 && x.TA(kMars) > 6 && x.STS(kUranus) > 0.6 &&
                    x.NS(x.R(8)) == "POR" && x.NAF(kMercury) > 5 && x.NAF(x.R(8)) > 8;
         },
         .to = sol_1, .text = "Грозит опасность несчастного случая."},
    }},
    {.point = 4, .heading = "  МАРС В IV ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // If R(8) and R(4) give the same point, the row cannot hold, because one SK value
             // would have to be above 5 and below 3 at once. It therefore needs two different
             // points for the two houses.
             return x.SK(x.R(8)) > 5 && x.SAP(x.R(8)) > 75 && x.SA(kMars) > 4 && x.NA(x.R(4)) > 85 && x.TA(x.R(8)) > 2 &&
                    x.SK(x.R(4)) < 3;
         },
         .to = sol_1, .text = "Имуществу грозит опасность."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The age limit is lower than in row 3, which starts above 15, so at 12 to 15 this
             // family row can hold while row 3 cannot. The count from everyday_aspects_minus must
             // be at least 8 if it is whole.
             return x.age() > 11 && x.NS(kMars) == "POR" && x.everyday_aspects_minus(kMars) > 7 &&
                    x.NS(kPluto) == "POR" && x.NA(kMars) > 55;
         },
         .to = sol_7, .text = "Столкновения с семьей, родственниками, бунт в отношении семейных традиций, борьба за свои права в семье."},
        {.id = "3",
         .when = [](const Labels& x) {
             // No .inside or .else_of ties this row to row 2, so both can hold for one chart. They
             // share the NA(kMars) limit of 55 but test different points for POR: R(4) here, Mars
             // and Pluto there.
             return x.NS(x.R(4)) == "POR" && x.age() > 15 && x.NAF(kMars) > 9 && x.NA(kMars) > 55 && x.NAF(kPluto) > 9;
         },
         .to = sol_1, .text = "Конфликты в семье, вплоть до разрыва связи с домом и родиной."},
        {.id = "4",
         .when = [](const Labels& x) {
             // R(6) has the higher NAF limit, 13 against 9 for the others. If R(6) happens to be
             // Mars, Mercury, the Moon or the same point as R(1), its test already covers the
             // lower one, and fewer separate conditions remain.
             return x.NAF(x.R(6)) > 13 && x.NS(x.R(6)) == "POR" && x.NAF(kMars) > 9 && x.NAF(x.R(1)) > 9 &&
                    x.NS(kMoon) == "POR" && x.NAF(kMercury) > 9 && x.NAF(kMoon) > 9;
         },
         .to = sol_6, .text = "Ухудшение здоровья, обострение желудочных заболеваний."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Mars and Pluto need an NAF above 18, while R(8) needs above 13. If R(8) is itself
             // Pluto, a value of 15 passes the R(8) test but fails the Pluto one, so the higher
             // limit decides.
             return x.NS(x.R(8)) == "POR" && x.NAF(kMars) > 18 && x.NAF(x.R(8)) > 13 && x.NS(kUranus) == "POR" &&
                    x.NAF(kMercury) > 9 && x.NAF(kPluto) > 18 && x.NK(x.R(8)) < 0;
         },
         .to = sol_1, .text = "Возрастает риск несчастного случая."},
        {.id = "6",
         .when = [](const Labels& x) {
             return x.TA(x.R(4)) > 8 && x.SAF(kPluto) > 4 && x.SK(kMars) < -5 && std::abs(x.SK(kPluto)) > 5 &&
                    std::abs(x.NK(x.R(3))) > 5 && x.TA(kMars) > 3 && x.TT(kPluto) > 4 && x.TA(kPluto) > 7 && x.TA(kPluto) > 3 &&
                    x.TA(x.R(7)) > 4;
         },
         .to = sol_1, .text = "Несчастье, затрагивающее родственников, собственность или дом /война, гражданская война, революция, пожар, стихийное бедствие, семейный разлад/."},
    }},
    {.point = 5, .heading = " МАРС В V ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // This row wants NS(kMars) to be DOB, whereas row 2 wants POR, so the two never hold
             // together. In whole years the age window is 18 to 44.
             return x.age() < 45 && x.age() > 17 && x.TU(kVenus) > 7 && x.NS(kMars) == "DOB";
         },
         .to = sol_7, .text = "Активизация чувственных связей, интимной стороны личной жизни."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row has no text and acts as the gate for 2.1 and 2.2. Row 2.1 has no condition
             // of its own, so loosening a test here directly widens when its sentence applies. The
             // two NK comparisons are strict, and equal values close the gate. Row 2.2 then lowers
             // the upper age limit from 57 to 45.
             return x.TA(kVenus) > 7 && x.SK(kVenus) < -3 && x.age() < 57 && x.age() > 16 && x.SS(kVenus) == "POR" &&
                    x.NS(kMars) == "POR" && x.NAF(kVenus) > 9 && x.NK(kVenus) > x.NK(kSaturn) &&
                    x.NK(kLilith) > x.NK(kSelena);
         }},
        {.id = "2.1", .inside = "2",
         .to = sol_7, .text = "Возможно совершение поступка, повлекшего за собой разрыв любовных отношений в дальнейшем. Вообще есть склонность к изменам и смене партнеров."},
        {.id = "2.2", .inside = "2",
         .when = [](const Labels& x) { return x.age() < 45 && x.sex() == kFemale; },
         .to = sol_7, .text = "Поклонники непостоянны."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The two NK comparisons match those of row 2, but no NS mark of Mars is tested. This
             // row can therefore accompany row 1, which needs DOB, or row 2, which needs POR.
             return x.TU(kVenus) > 7 && x.age() < 45 && x.age() > 16 && x.NA(kVenus) > 80 && x.NA(kMars) > 65 &&
                    x.NAF(kVenus) > 6 && x.NK(kVenus) > x.NK(kSaturn) && x.NK(kLilith) > x.NK(kSelena) && x.NAF(kMars) > 8;
         },
         .to = sol_7, .text = "Склонность к развлечениям, азартным играм, финансовым спекуляциям, спорту, светской жизни, удовольствиям и внезапным поступкам."},
        {.id = "4",
         .when = [](const Labels& x) {
             // The gate sets an upper age limit but no lower one. Row 4.1 adds no test, so its
             // sentence can apply to a child of ten if the Venus and Jupiter values are high
             // enough. Row 4.2 brings its own lower limit.
             return x.SK(kVenus) > 5 && x.SK(kJupiter) > 3 && x.age() < 57 && x.NA(kJupiter) > 70 && x.NSU(kVenus) > 6 &&
                    x.NSU(kJupiter) > 8;
         }},
        {.id = "4.1", .inside = "4",
         .to = sol_9, .text = "Стремление к творческому самовыражению, играм, действам, зрелищам, художественной работе, а также к преподаванию."},
        {.id = "4.2", .inside = "4",
         .when = [](const Labels& x) {
             // Together with the parent's limit of 57 this gives ages 26 to 56 in whole years. The
             // two life scores are compared strictly, so 40 against 40 does not count.
             return x.life_score_children() > x.life_score_children_troubles() && x.age() > 25;
         },
         .to = sol_9, .text = "Стремление к применению воспитательных мер в отношении детей."},
        {.id = "5",
         .when = [](const Labels& x) {
             // The score comparison is the same as in row 4.2, but this row belongs to no group,
             // so the parent's age limit of 57 does not apply and there is no upper bound.
             return x.life_score_children() > x.life_score_children_troubles() && x.NS(x.R(5)) == "POR" &&
                    x.age() > 28 && x.NAF(kJupiter) > 7 && x.NAF(kMars) > 9 && x.NAF(x.R(5)) > 8;
         },
         .to = sol_7, .text = "Сложные отношения с детьми. В этом году они могут выйти из-под контроля."},
        {.id = "6",
         .when = [](const Labels& x) {
             // R(5) is tested three ways, and a negative NK must come together with an STS above 1
             // and an NPM above 4. Unlike rows 4.2 and 5, this one does not consult the pair of
             // children scores.
             return x.SA(kMoon) > 16 && x.NK(x.R(5)) < 0 && x.STS(x.R(5)) > 1 && x.age() > 30 && x.NAF(kJupiter) > 3 &&
                    x.SA(kMars) > 3 && x.NPM(x.R(5)) > 4;
         },
         .to = sol_7, .text = "Неприятности или опасность для детей."},
        {.id = "7",
         .when = [](const Labels& x) {
             // In whole years the ages run from 19 to 39. Because NS(kMars) must be DOB, this row
             // cannot meet the group of row 2, which needs POR. The natal separation of Mars and
             // Saturn has to exceed 10, so exactly 10 fails.
             return x.age() < 40 && x.age() > 18 && x.SS(kVenus) == "DOB" &&
                    short_separation(x.natal_positions(kMars), x.natal_positions(kSaturn)) > 10 && x.sex() == kFemale &&
                    x.NS(kVenus) == "DOB" && x.NS(kMars) == "DOB";
         },
         .to = sol_7, .text = "Bозможность зачатия или рождения ребенка."},
        {.id = "8",
         .when = [](const Labels& x) {
             // SA(kMars) is compared with SU(kJupiter) rather than with a fixed number, so the
             // limit moves with the chart. If SU(kJupiter) is 6, an SA(kMars) of 6 fails and 7
             // passes.
             return x.NS(x.R(5)) == "POR" && x.age() > 20 && x.NAF(kJupiter) > 7 && x.NAF(kMars) > 7 &&
                    x.NAF(x.R(5)) > 7 && x.SA(kMars) > x.SU(kJupiter) && x.SS(kMercury) == "POR";
         },
         .to = sol_1, .text = "Cледует избегать рискованных финансовых операций, участия в азартных играх."},
        {.id = "9",
         .when = [](const Labels& x) {
             // SK(kVenus) below -5 rules out group 4, which needs it above 5, so advice against
             // gambling never appears beside that praise of games. No age is tested here.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.SK(kVenus) < -5 && x.TA(kVenus) > 8 && x.TA(kMercury) > 8 &&
                    x.TA(kJupiter) > 9;
         },
         .to = sol_2, .text = "Гороскоп Вам советует избегать игры и биржевых спекуляций."},
        {.id = "10",
         .when = [](const Labels& x) {
             // A gate without text for 10.1 and 10.2. Row 10.1 has no test of its own, so these
             // five conditions alone decide it. In whole years the gate is open from 16 to 57.
             return x.age() > 15 && x.age() < 58 && x.TA(kVenus) > 9 && x.SAF(kMars) > 9 && x.SK(kMars) < -5;
         }},
        {.id = "10.1", .inside = "10",
         .to = sol_7, .text = "Oчень неблагоприятно для отношений с лицами противоположного пола."},
        {.id = "10.2", .inside = "10",
         .when = [](const Labels& x) {
             // The upper age limit is one lower than the parent's: at 57 the gate still opens and
             // 10.1 can apply, but this row cannot.
             return x.sex() == kFemale && x.age() < 57 && x.SAP(kMars) > 50 && x.TA(kMars) > 8 && x.SMS(kMars) > 1;
         },
         .to = sol_7, .text = "Ошибки, причина которых - мужчины."},
    }},
    {.point = 6, .heading = " МАРС В VI ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Two independent routes, each with its own yang and yin comparison. A tie of 3
             // against 3 in the solar counts closes the first route, yet the harmonic totals can
             // still carry the row through the second.
             return (x.solar_yang_emphasis_count() > x.solar_yin_emphasis_count() && x.TU(kJupiter) > 12 &&
                    x.SAP(kPluto) > 65 && x.TU(kMars) > 3 && x.SSU(kMars) > 4) ||
                    (x.harmonic_yang_total() > x.harmonic_yin_total() && x.STS(kMars) > 1 && x.NSU(kMars) > 8 &&
                    x.NA(kMars) > 70);
         },
         .to = sol_1, .text = "Активность, связанная с профессиональной деятельностью. Возможно, упорный поиск работы или смена работы по своей инициативе."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The age limit sits inside the second alternative. At 60 the row can still hold
             // through the first one, which rests on Saturn, R(6), Pluto and Mars and never looks
             // at age.
             return (x.TA(kSaturn) > 1 && x.TA(x.R(6)) > 9 && x.SS(kPluto) == "POR" && x.NPM(x.R(6)) > 1 &&
                    x.TA(kMars) > 8) || (x.SK(kMars) < 1 && x.SA(kMercury) > 5 && x.age() < 57 && x.TS(kMars) == "POR" &&
                    x.TT(kMars) > 3 && x.NAF(kMars) > 6);
         },
         .to = sol_1, .text = "Неустойчивое положение на работе, изменчивые отношения в коллективе и с подчиненными, склонные к конфликтам."},
        {.id = "3",
         .when = [](const Labels& x) {
             // TA(kMars) just has to be positive: zero fails, and the smallest value above it
             // passes. NAF(kMercury) is measured against SU(kVenus), so its limit differs from
             // chart to chart.
             return x.TA(kMars) > 0 && x.SAF(kMars) > 1 && x.NAF(kMars) > 6 && x.NAF(kMercury) > x.SU(kVenus) &&
                    x.SPS(x.R(6)) == "POR" && x.SA(kMercury) > 5 && x.TT(kMars) > 3;
         },
         .to = sol_1, .text = "Kонфликты и бунты на работе, разрыв отношений с сотрудниками."},
        {.id = "4",
         .when = [](const Labels& x) {
             // R(8) and SR(8) both occur here and are not interchangeable: NAF reads the first, SA
             // and SS the second, and the two can give different points. Thirteen tests must all
             // hold, which keeps this sentence rare.
             return x.MAL(kMars) > 15 && x.SK(kMars) < -1 && x.TA(kUranus) > 11 && x.TA(kSaturn) > 16 &&
                    x.SAF(kMars) > 7 && x.SAF(x.R(6)) > 4.5 && x.SA(x.SR(8)) > 3 && x.NAF(kMoon) > 9 && x.NAF(x.R(8)) > 9 &&
                    x.SS(x.SR(8)) == "POR" && x.TMN(kUranus) > 1 && x.NAF(kUranus) > 9 && x.SK(kMoon) < -2;
         },
         .to = sol_6, .text = "Довольно серьезное ранениe."},
        {.id = "5",
         .when = [](const Labels& x) {
             // SA(kMercury) has to beat SU(kMars), a limit that moves with the chart: with
             // SU(kMars) at 5, a value of 5 fails. The NAF limits are fixed, and Mars has the
             // highest one at 9.
             return x.NAF(kMercury) > 8 && x.SA(kMercury) > x.SU(kMars) && x.NS(x.R(6)) == "POR" && x.NAF(kPluto) > 8 &&
                    x.NAF(kMars) > 9;
         },
         .to = sol_6, .text = "Возможен вред от врачей и работников сферы обслуживания."},
        {.id = "6",
         .when = [](const Labels& x) {
             // The sign test excludes the single value 10 and lets the others through. It comes
             // first, so && skips the rest for that sign. SPS is read for the Moon, not for Mars.
             return sign_of(x.SP(kMars)) != 10 && x.EDS(kMars) < -4 && x.SPS(kMoon) == "POR" &&
                    x.TA(kNeptune) > x.TU(kMoon) && x.TA(kSaturn) > 13 && x.TA(kMoon) > 13 && x.NAF(kSaturn) > 9 &&
                    x.SA(kSaturn) > 8;
         },
         .to = sol_6, .text = "Bероятность какого-либо физиологического заболевания."},
    }},
    {.point = 7, .heading = "  МАРС В VII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Either direction of SK(kMars) counts. At -5 this row can stand together with row 2,
             // which needs a negative value; at 5 row 2 is ruled out.
             return x.TU(kVenus) > 8 && std::abs(x.SK(kMars)) > 4 && x.age() > 18 && x.NA(kMars) > 55 &&
                    x.NA(kPluto) > 40;
         },
         .to = sol_7, .text = "Активность в вопросах партнерства. Создание новых связей по своей инициативе и прекращение старых."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The brackets around the || are essential. Since && binds tighter, without them
             // TA(SR(7)) above 8 would fire the row by itself, at any age and whatever the Mars
             // values are.
             return (x.TA(x.SR(7)) > 8 || x.TT(kPluto) > 3) && x.age() > 17 && x.SK(kMars) < 0 && x.TS(kMars) == "POR" &&
                    x.NA(kMars) > 55 && x.SAF(kMars) > 3;
         },
         .to = sol_7, .text = "Разногласия с партнерами, ссоры, выяснение отношений."},
        {.id = "3",
         .when = [](const Labels& x) {
             // SK(kMars) above 3 shuts out rows 2 and 6, which need it negative, and NS(kMars) as
             // DOB shuts out row 7, which needs POR. The favourable sentence thus never meets
             // those three.
             return x.age() > 20 && x.SPS(kMars) == "DOB" && x.SK(kMars) > 3 && x.SSU(kMars) > 5 &&
                    x.NS(kMars) == "DOB" && x.NA(kMars) > 60 && x.NA(kPluto) > 55 && x.TU(kJupiter) > 9;
         },
         .to = sol_1, .text = "Выход на публику, обращение к массам, общественная деятельность. Период благоприятен для соглашений, урегулирования споров и подписания договоров."},
        {.id = "4",
         .when = [](const Labels& x) {
             return x.age() > 20 && x.NAF(kMars) > 18 && x.NPM(kMercury) > 1.5 && x.STS(kMars) > 13 &&
                    x.SPM(kJupiter) > 2 && x.NK(kJupiter) < -3;
         },
         .to = sol_1, .text = "Год начала судебного процесса, подачи иска, выдвижения своих требований, выражения недовольства чем-либо."},
        {.id = "5",
         .when = [](const Labels& x) {
             // SU(kMars) is weighed against SA(kSaturn), so 9 against 8 passes and 8 against 8
             // does not. Row 6 wants SS(kPluto) to be POR, which keeps the two rows apart.
             return x.TU(kJupiter) > 7 && x.age() > 15 && x.SS(kPluto) == "DOB" && x.SU(kMars) > x.SA(kSaturn);
         },
         .to = sol_9, .text = "Эффективность инициативных действий."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Two of the limits come from the chart itself: SA(kVenus) must beat SU(kMoon), and
             // SA(kJupiter) must beat SU(kPluto). SK must be negative for both Mars and Venus, so
             // one at zero is enough to stop the row.
             return x.TA(kVenus) > 8 && x.SK(kMars) < 0 && x.SK(kVenus) < 0 && x.SA(kVenus) > x.SU(kMoon) &&
                    x.NAF(kMars) > 13 && x.age() > 20 && x.NS(kUranus) == "POR" && x.SS(kPluto) == "POR" &&
                    x.SA(kJupiter) > x.SU(kPluto) && x.NS(kJupiter) == "POR";
         },
         .to = sol_7, .text = "Разрыв брачных отношений, контракта, договоров, а также общественное недоверие, падение популярности, множество конфликтов."},
        {.id = "7",
         .when = [](const Labels& x) {
             // Venus must be POR under both SS and NS, while Mars and Saturn are checked through
             // NS alone.
             return x.NS(kSaturn) == "POR" && x.SA(kVenus) > 13 && x.NAF(kMars) > 9 && x.age() > 15 &&
                    x.NS(kMars) == "POR" && x.SS(kVenus) == "POR" && x.SA(kSaturn) > x.SU(kVenus) && x.NS(kVenus) == "POR";
         },
         .to = sol_6, .text = "Возможны почечные заболевания."},
        {.id = "8",
         .when = [](const Labels& x) {
             // The age limit belongs to the first alternative. With TT(kMars) at 6 and
             // NK(kJupiter) at -5 the second one holds for a person of any age.
             return (x.age() > 20 && x.SA(kMars) > 3 && x.SPM(kMercury) > 1 && x.STS(kMars) > 1 &&
                    x.SPM(kJupiter) > 0.5) || (x.TT(kMars) > 5 && x.NK(kJupiter) < -4);
         },
         .to = sol_7, .text = "Cпоры и пререкания с супругом или товарищами и опасность ссор и процессов."},
    }},
    {.point = 8, .heading = "  МАРС В VIII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The sole row of this house. In whole years it covers ages 17 to 49, and SU(kMars)
             // and NSU(kMars) have separate limits of 8 and 4.
             return x.age() < 50 && x.age() > 16 && x.SU(kMars) > 8 && x.NSU(kMars) > 4 && x.SS(kVenus) == "DOB";
         },
         .to = sol_7, .text = "Активизация сексуальной жизни, возникновение новых интимных связей."},
    }},
    {.point = 9, .heading = "  МАРС В IX ДОМЕ СОЛЯРА"},
    {.point = 10, .heading = "  МАРС В X ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The DOB marks keep this row apart from the unfavourable ones: rows 2 and 5 need
             // NS(kMars) to be POR, and row 4 needs SS(kJupiter) to be POR.
             return x.NS(kMars) == "DOB" && x.NA(kMars) > 65 && x.SK(kJupiter) > 0 && x.SS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Активные действия в отношении профессионального роста, карьеры, завоевания общественного положения."},
        {.id = "2",
         .when = [](const Labels& x) {
             return x.NAF(kMars) > 9 && x.NS(kPluto) == "POR" && x.NS(kMars) == "POR" && x.NA(kMars) > 65 &&
                    x.SK(kMars) > 3;
         },
         .to = sol_1, .text = "Опасные, рискованные действия."},
        {.id = "3",
         .when = [](const Labels& x) {
             // The mark is read for Venus, not Mars, so this row can join either row 1 or row 2.
             // In whole years the ages are 18 to 44.
             return x.NS(kVenus) == "DOB" && x.sex() == kFemale && x.age() < 45 && x.age() > 17 && x.NA(kMars) > 60 &&
                    x.NK(kMars) > 3;
         },
         .to = sol_7, .text = "Год замужества, если это воспринимается Вами как цель."},
        {.id = "4",
         .when = [](const Labels& x) {
             // R(10) must pass both an NAF and an SS test, and Jupiter must be POR under NS and
             // SS. The age tests are split across the line but form one window, 20 to 59 in whole
             // years.
             return x.age() > 19 && x.NS(kJupiter) == "POR" && x.age() < 60 && x.NAF(kMars) > 7 && x.NAF(x.R(10)) > 9 &&
                    x.SS(kSaturn) == "POR" && x.SS(kJupiter) == "POR" && x.SS(x.R(10)) == "POR";
         },
         .to = sol_1, .text = "Потеря положения, авторитета, независимости, дискредитация, неблагоприятные перемены на работе."},
        {.id = "5",
         .when = [](const Labels& x) {
             // Restricted to men, so it never meets row 3, which is restricted to women. SK(kMars)
             // must exceed 5 here against 3 in row 2, but row 2 also tests NAF and NA of Mars, so
             // this row does not imply it.
             return x.age() > 15 && x.sex() == kMale && x.NS(kJupiter) == "POR" && x.NAF(x.R(10)) > 13 &&
                    x.SS(kJupiter) == "POR" && x.SK(kMars) > 5 && x.NS(kMars) == "POR" && x.NS(kPluto) == "POR";
         },
         .to = sol_1, .text = "Конфликты с начальством, властями, органами правопорядка."},
        {.id = "6",
         .when = [](const Labels& x) { return x.SK(kSaturn) < 0 && x.TA(kSaturn) > 9; },
         .to = sol_1, .text = "Hеприятности и осложнения связаны с профессией."},
    }},
    {.point = 11, .heading = "   МАРС В XI ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // R(11) is compared with plain point numbers. It cannot be 10 and 5 at once, so at
             // most one alternative applies, and for other values the row is silent. Age matters
             // only on the route for 10, and the Mars tests only on the route for 5.
             return (x.R(11) == 10 && x.age() > 9 && x.NAF(x.R(11)) > 4) || (x.R(11) == 5 && x.NK(kMars) > 2 &&
                    x.NS(kMars) == "POR");
         },
         .to = sol_9, .text = "Резкие изменения в дружеском окружении, смена круга общения, новые друзья."},
    }},
    {.point = 12, .heading = "   МАРС В XII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // SS reads SR(12) while SA reads R(12), and these may be different points. SA(kPluto)
             // must pass 9 and also SU(kJupiter), so the higher limit wins: with SU(kJupiter) at
             // 12 a value of 11 fails, and with it at 4 a value of 9 still fails.
             return x.SS(x.SR(12)) == "POR" && x.SS(kMars) == "POR" && x.SS(kSaturn) == "POR" &&
                    x.NS(kSaturn) == "POR" && x.SA(kPluto) > 9 && x.SA(kPluto) > x.SU(kJupiter) &&
                    x.SA(x.R(12)) > x.SU(kVenus);
         },
         .to = sol_1, .text = "Tяжелый и небезопасный год, полный переживаний, огорчений, разочарований, тайных страданий и страхов."},
    }},
}};
// clang-format on

}  // namespace

// All the rules live in the table; this function merely hands the session and the result of
// solar_house(s) to its run. The points go from 1 to 12 without a gap. House IX has a heading and
// no rows, so a new rule for it needs a .rows list there and no change here.
void mars_in_solar_house_texts(Session& s) { kMarsInHouse.run(s, solar_house(s)); }
