// The solar Jupiter in conjunction with the solar Saturn to Pluto, the topics of
// the year that its natal house gives, and its oppositions to the solar Sun and Moon.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "astro/house_of_longitude.h"
#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// The topic of the year by the natal house of the solar Jupiter (all to 1.SOL).
// clang-format off
const PointTable kTopicsOfTheYear{"solar_jupiter_conjunction_texts: topics of the year", {
    {.point = 1, .rows = {{.id = "1.1", .to = sol_1, .text = "- Личные усилия и инициатива."}}},
    {.point = 2, .rows = {{.id = "2.1", .to = sol_1, .text = "- Материально-финансовая сфера, прибыль,имущество, результаты труда, физические силы; сфера собственности."}}},
    {.point = 3, .rows = {{.id = "3.1", .to = sol_1, .text = "- Общения, контакты, взаимосвязи, транспортно-коммуникационная сфера, родственники, соседи, ближайшее окружение, бытовые дела; сфера ближайших контактов."}}},
    {.point = 4, .rows = {{.id = "4.1", .to = sol_1, .text = "- Семья, домашний очаг, родители, недвижимое имущество \\дача, дом, машина, гараж\\, основы, база и окончание дел; сфера семьи и родины."}}},
    {.point = 5, .rows = {{.id = "5.1", .to = sol_1, .text = "- Выигрышное дело, достижение цели, комфортные условия и события, азартные игры, эротика, дети и обучение; сфера творчества: хобби, любовь, слава."}}},
    {.point = 6, .rows = {{.id = "6.1", .to = sol_1, .text = "- Служба, рабочее место, необходимость подчинения или зависимость, отношения с коллегами, учет, делопроизводство, \\составление, но не заключение договоров, планов и схем\\; состояние здоровья; сфера порядка."}}},
    {.point = 7, .rows = {{.id = "7.1", .to = sol_1, .text = "- Деловые взаимоотношения, партнерские связи, супружесие отношения, контакты с общественностью, заключение и обсуждение договоров, переговоры; отношения с людьми и с законом."}}},
    {.point = 8, .rows = {{.id = "8.1", .to = sol_1, .text = "- Банки, кредиты, cсуды, страховки. Совместные деньги, имущество или ценности, ценные бумаги \\документы, облигации\\; кризисы; секс; сфера испытаний, поисков, источников энергии, поддержки и выгоды."}}},
    {.point = 9, .rows = {
        {.id = "9.1", .to = sol_1, .text = "- Транспортно-коммуникационная сфера с дальним радиусом, перевозки, торговля и оборот, административные и юридические связи; правовая система."},
        {.id = "9.2", .when = [](const Labels& x) { return x.NK(kJupiter) > 4; }, .to = sol_1, .text = "Обpазование. Дела и паpтнеpы издалека."},
        {.id = "9.3", .when = [](const Labels& x) { return x.SK(kJupiter) > 5; }, .to = sol_1, .text = "Путешествия, культуpа, pелигия, идеология. Загpанки и все связанное с ней."},
    }},
    {.point = 10, .rows = {{.id = "10.1", .to = sol_1, .text = "- Работа, связи с начальством, престиж, обязанности, долг, честь, общественные дела и связи; социальная активность; сфера достижений и самореализации."}}},
    {.point = 11, .rows = {{.id = "11.1", .to = sol_1, .text = "- Друзья, покровители, знакомство, протеже, помощь, отношения с группами и организациями, консультации любого рода."}}},
    {.point = 12, .rows = {{.id = "12.1", .to = sol_1, .text = "- Дела, требующие скрытности. Закулисная деятельность. Ограничения и связанные руки; удачно для тайных дел и того, что не зависит от посторонних; итоги; сфера души, необъяснимые переживания."}}},
}};
// clang-format on

// The natal house of the solar Jupiter, as the natal chart places a longitude: a
// Jupiter on a cusp is in the house that cusp opens, and the house across 0 Aries
// holds it on either side of 0. Left as it was when no house is found.
void find_solar_jupiter_natal_house(Labels& x) {
    // The lookup takes the natal cusps with the solar Jupiter's longitude, so two charts meet
    // here. Solar cusps would give the house of the year's own chart and pick a different topic.
    const int house = house_of_longitude(x.s.natal_cusps, x.SP(kJupiter));
    // A result above 0 is a house number. It goes into the session because a .then step returns
    // nothing, and topics_of_the_year reads it from there.
    if (house > 0) x.s.forecast.solar_return_texts.solar_jupiter_natal_house = house;
}

// Row 2.2 of the Saturn block runs this after row 2 has stored the house, and the two steps must
// keep that order. House 9 with NK(kJupiter) at 5 and SK(kJupiter) at 5 gives rows 9.1 and 9.2 but
// not 9.3, which needs more than 5.
void topics_of_the_year(Labels& x) {
    // The house number serves as the point of the table, so the blocks must stay numbered 1 to 12
    // like the houses.
    kTopicsOfTheYear.run(x.s, x.s.forecast.solar_return_texts.solar_jupiter_natal_house);
}

// clang-format off
const PointTable kJupiterConjunctions{"solar_jupiter_conjunction_texts", {
    {.point = 7, .heading = "  ЮПИТЕР СОЛЯРА В СОЕДИНЕНИИ С САТУРНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Both Saturn values must be above 0, so a 0 fails. Row 2 below is not inside this
             // row: the topics of the year depend on a known birth time, whether or not this line
             // is printed.
             return x.SS(kJupiter) == "DOB" && x.SK(kSaturn) > 0 && x.SS(kSaturn) == "DOB" && x.NK(kSaturn) > 0;
         },
         .to = sol_1, .text = "Cтабильное положение в делах:"},
        {.id = "2", .when = [](const Labels& x) { return x.btu() == kBirthTimeKnown; }, .then = find_solar_jupiter_natal_house},
        {.id = "2.1", .inside = "2",
         .to = sol_1, .text = " Актуальными в этом году становятся:"},
        {.id = "2.2", .inside = "2", .then = topics_of_the_year},
    }},
    {.point = 8, .heading = "  ЮПИТЕР СОЛЯРА В СОЕДИНЕНИИ С УРАНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Jupiter needs the label in both NS and SS, while Uranus needs it in SS and has to
             // be above 0 in both SK and NK.
             return x.SS(kUranus) == "DOB" && x.SK(kUranus) > 0 && x.NK(kUranus) > 0 && x.NS(kJupiter) == "DOB" &&
                    x.SS(kJupiter) == "DOB";
         },
         .to = sol_1, .text = "Hовая жизненная ориентация. Неожиданное, но благоприятное происшествие в делах:"},
        {.id = "2",
         .when = [](const Labels& x) { return x.NA(kPluto) > 45; },
         .to = sol_1, .text = "Изменения, происшедшие в этом году, будут влиять в течении нескольких последующих лет."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Nothing is asked of Jupiter or of SS(kUranus), so this row can hold in a year when
             // row 1 fails.
             return x.NS(kUranus) == "DOB" && x.NS(kPluto) == "DOB" && x.SS(kPluto) == "DOB";
         },
         .to = sol_1, .text = "Начало нового периода в жизни, периода обновления."},
        {.id = "4",
         .when = [](const Labels& x) {
             // SU(kJupiter) has to exceed 8, and 8 itself fails. Row 5 below has no condition, so
             // the block has a text even when the other rows fail.
             return x.SS(kSaturn) == "DOB" && x.SU(kJupiter) > 8 && x.NS(kUranus) == "DOB" && x.NS(kJupiter) == "DOB" &&
                    x.SS(kPluto) == "DOB";
         },
         .to = sol_1, .text = "Улучшение условий жизни, счастливые приобретения."},
        {.id = "5",
         .to = sol_1, .text = "Новая ориентация в какой-то сфере, чаще всего в делах."},
        {.id = "6",
         .when = [](const Labels& x) {
             // SNST must be strictly greater than SNAT, and equal values fail. Uranus counts here
             // by its NA alone, with no label asked of it, unlike in rows 3 and 4.
             return x.SNST() > x.SNAT() && x.NA(kUranus) > 65 && x.SS(kJupiter) == "DOB" && x.SS(kVenus) == "DOB";
         },
         .to = sol_1, .text = "Улучшение условий жизни, вызванное каким-то новым приобретением: например, телевизор или компьютер навсегда меняет Ваши привычки."},
    }},
    {.point = 9, .heading = "  ЮПИТЕР СОЛЯРА В СОЕДИНЕНИИ С НЕПТУНОМ СОЛЯРА", .rows = {
        {.id = "1",
         .to = sol_1, .text = "Ход событий не зависит от Вашей воли, xаотическое развитие."},
        {.id = "2",
         .when = [](const Labels& x) {
             // Row 1 above has no condition, so this row adds to it and does not replace it. Row 3
             // tests other values, SK(kNeptune) and SAF(kJupiter), so rows 2 and 3 can both hold.
             return x.SU(kJupiter) > 5 && x.NS(kUranus) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kVenus) == "DOB";
         },
         .to = sol_1, .text = "Hебольшие кратковременные успехи и легкие траты полученной выгоды или выигрыша."},
        {.id = "3",
         .when = [](const Labels& x) { return x.SK(kNeptune) < 0 && x.SAF(kJupiter) > 4; },
         .to = sol_1, .text = "Надежды и прогнозы не оправдываются."},
    }},
    {.point = 10, .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // This row decides whether row 2, its else_of, gets a turn. With SK(kPluto) at 6 the
             // test fails and row 2 is tried on its own conditions; at 7, with the three labels in
             // place, row 2 is passed over.
             return x.SK(kPluto) > 6 && x.SS(kJupiter) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kPluto) == "DOB";
         },
         .to = sol_1, .text = "Подъем сил и благоприятные коренные изменения в делах"},
        {.id = "2", .else_of = "1",
         .when = [](const Labels& x) { return x.NA(kNeptune) > 40 && x.SK(kJupiter) > 4 && x.SU(kJupiter) > 5 && x.NS(kUranus) == "DOB" && x.NS(kJupiter) == "DOB" && x.SS(kNeptune) == "DOB"; },
         .to = sol_9, .text = "Поддержка в преодолении трудностей. Усиливается влияние религии на Вашу жизнь."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Row 3 is tied to neither row above and can follow either. It asks less of Pluto
             // than row 1: an SK(kPluto) of 3 fails there but is enough here, provided the SPS
             // labels and the other bounds hold.
             return x.SPS(kSaturn) == "DOB" && x.SST() > x.SAT() && x.SPS(kJupiter) == "DOB" && x.SK(kJupiter) > 0 &&
                    x.SK(kPluto) > 0 && x.SU(kJupiter) > 6 && x.SPS(kPluto) == "DOB";
         },
         .to = sol_1, .text = "Bсе трудности в настоящем и будущем будут преодолены."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kJupiterOppositions{"solar_jupiter_opposition_texts", {
    {.point = 1, .heading = "  ЮПИТЕР СОЛЯРА В ОППОЗИЦИИ к СОЛНЦУ", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Saturn's TA is measured against Jupiter's TU and not against a fixed bound: 10
             // against 9 passes, 9 against 9 does not. This text goes to channel_1, while the Moon
             // block below writes to the sol_ sections.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.NK(kSun) < 0 && x.NK(kJupiter) < 0 && x.TA(kJupiter) > 8 &&
                    x.SK(kJupiter) < 0;
         },
         .to = channel_1, .text = "Это период социальных проблем и неудач, коренящихся в самоуверенности и недостаточно объективной оценке обстоятельств."},
    }},
    {.point = 2, .heading = "  ЮПИТЕР СОЛЯРА В ОППОЗИЦИИ к ЛУНЕ", .enter = birth_time_known, .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.SS(kMoon) == "POR" && x.SS(x.R(10)) == "POR"; }},
        {.id = "1.1", .inside = "1",
         .to = sol_1, .text = "Завышенные ожидания способствуют тому, что Вы хватаетесь за различные проекты, а затем так же быстро теряете к ним интерес."},
        {.id = "1.2", .inside = "1",
         .when = [](const Labels& x) {
             // Being inside row 1, this test already has the label of the Moon and of R(10)
             // settled, so it adds Saturn and Jupiter. R(10) yields an index that SS and SA take
             // just as they take kMoon.
             return x.SS(kSaturn) == "POR" && x.SS(kJupiter) == "POR" && x.SA(x.R(10)) > 2 && x.TA(kSaturn) > 15;
         },
         .to = sol_1, .text = "Тpудно в этом году изменить материальное и социальное положение к лучшему."},
        {.id = "2",
         .when = [](const Labels& x) {
             // This row stands outside row 1 and does not look at the Moon, though it belongs to
             // the Moon's block. SK(kJupiter) must be below 0, so a 0 fails.
             return x.SS(kJupiter) == "POR" && x.TA(kMercury) > 3 && x.SK(kJupiter) < 0 && x.SA(x.R(9)) > 3 &&
                    x.STS(kJupiter) > 1 && x.SS(kMercury) == "POR" && x.SS(kNeptune) == "POR";
         },
         .to = sol_7, .text = "Путешествия и контакты с партнерами издалека могут потребовать много сил и принести проблемы."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Four labels decide this row, with no numeric bound. The Moon's label is asked again
             // because the row is not inside row 1.
             return x.SS(kNeptune) == "POR" && x.SS(kMercury) == "POR" && x.SS(kChiron) == "POR" &&
                    x.SS(kMoon) == "POR";
         },
         .to = sol_1, .text = "Пpи заключении договоpов и сделок pекомендуется остоpожность."},
        {.id = "4",
         .when = [](const Labels& x) {
             // Saturn must carry the label in SPS as well as in SS. The text is a constant from
             // forecast_lines.h, so a change of wording there reaches each table that uses it.
             return x.SPS(kSaturn) == "POR" && x.SAF(kMoon) > 4 && x.TA(kSaturn) > 5 && x.SS(kSaturn) == "POR" &&
                    x.SS(kMoon) == "POR";
         },
         .to = sol_1, .text = forecast_lines::kHardTimeForRealEstate},
        {.id = "5",
         .when = [](const Labels& x) {
             // Bounds on negative values are strict too: an SK(kMoon) of -3 fails and -4 passes.
             return x.SK(kMoon) < -3 && x.SA(kMercury) > 5 && x.SS(kMoon) == "POR" && x.SK(kSaturn) < 0 &&
                    x.TA(kMoon) > 8;
         },
         .to = sol_6, .text = "Желудочно-кишечный тpакт и эндокринная система может выйти из равновесия."},
        {.id = "6",
         .when = [](const Labels& x) {
             // Jupiter and Venus must each exceed Saturn in NA. Venus counts by the size of its SK
             // whatever the sign: -5 becomes 5 and passes the bound of 4, while -4 does not.
             return x.NA(kJupiter) > x.NA(kSaturn) && x.NA(kVenus) > x.NA(kSaturn) && x.SK(kJupiter) > 5 &&
                    std::abs(x.SK(kVenus)) > 4 && std::abs(x.SK(kMoon)) > x.SK(kSaturn) && x.SS(kMoon) == "POR";
         },
         .to = sol_6, .text = "Не переедайте!"},
    }},
}};
// clang-format on

}  // namespace

// Runs two scans with the solar Jupiter as the fixed body, first for conjunctions and then for
// oppositions. A partner whose distance passes the test is handed to the table by its index, which
// is why the .point numbers must equal the indexes of the planets: 7 for Saturn, 8 for Uranus, 9
// for Neptune, 10 for Pluto.
void solar_jupiter_conjunction_texts(Session& s) {
    // Both scans look partners up in the solar chart. The lambda holds the session by reference,
    // so it must not outlive this call.
    const auto solar = [&s](int k) { return s.solar_positions[k]; };
    // The orb is 5 degrees with the edge included, and the same for each partner, since the second
    // argument is ignored. Jupiter at 100 and Saturn at 104 are 4 apart and select block 7; Saturn
    // at 106 would not. The range reaches past 10, but the table has blocks for 7 to 10.
    scan_partners(
        s, kJupiter, 7, 15, solar, [](double d, int) { return d <= 5; },
        [](Session& t) { kJupiterConjunctions.run(t, partner_index(t)); });
    // A distance of 176 or more is an opposition within 4 degrees: Jupiter at 10 and the Sun at
    // 187 are 177 apart and pass, the Sun at 185 is 175 apart and does not. The Moon covers about
    // 13 degrees a day, so half a day of doubt about the time moves it by more than this orb; its
    // block is therefore entered with a known birth time.
    scan_partners(
        s, kJupiter, 1, 2, solar, [](double d, int) { return d >= 176; },
        [](Session& t) { kJupiterOppositions.run(t, partner_index(t)); });
}
