// Rows of progressed Mars, Jupiter and Saturn against the natal points.
#include <cmath>

#include "reading/forecast_lines.h"
#include "forecast/progressions/progressed_conjunctions.h"
#include "report/report_channels.h"
#include "reading/forecast_lines.h"

namespace {

using C = const ProgressedCtx&;
// Shared target of the heading rows, those with id "H". It sends their text to the progression
// header, while the numbered rows go to the report_append_forecast channels. Being constexpr, it
// has to name something fixed at compile time.
constexpr auto header = report_progression_header;
// Gate for the Moon rows. The Moon moves about 13 degrees a day, so a birth date without a time
// leaves its place too loose to call a conjunction. As a plain function it can be given directly
// as a row's when or called inside a longer condition.
bool time_known(C c) { return c.s.time_known(); }
// Stricter gate, used for the Midheaven entry in the Mars table and the Ascendant heading in the
// Saturn table. Those angles shift about one degree every four minutes. The test is an equality,
// so any other accuracy level gives false, even a finer one if the enumeration ever gains it.
bool minute_known(C c) { return c.birth_time_accuracy() == kBirthTimeToTheMinute; }

// clang-format off
const ConjunctionRows kMarsRows{"progressed_outer_planets_conjunction_texts (Mars)", natal_point_under_test, {
    {.value = kAscendant, .rows = {
        {.id = "H", .to = header, .text = "   Прогрессивный Марс в соед.с натальным ASC "},
        {.id = "1", .when = [](C c) { return c.supporting_sum(kMars) > 5 && c.transit_support_sum(kMars) > 4; },
         .to = report_append_forecast_1, .text = "Период дает жизненную энергию, силу воли,активность."},
        {.id = "2", .inside = "1", .when = [](C c) {
             // Support and affliction are separate sums, so the favourable row 1 and this warning
             // can both hold for Mars. The last test looks up whichever planet rules the first
             // natal cusp, so the planet tested varies by chart; its status must be under -3, and
             // -3 itself fails.
             return c.transit_affliction_sum(kMars) > 1 && c.solar_to_natal_affliction_sum(kMars) > 2 &&
                    c.malefic_points(kMars) > 15 && c.solar_affliction_sum(kMars) > 2 &&
                    c.karmic_status(c.natal_cusp_classic_ruler(1)) < -3; },
         .to = report_append_forecast_1,
         .text = "Но если расходовать эту энергию бездумно и эгоистично, она может принести болезни, несчастные случаи, технические поломки и конфликты."},
    }},
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с Солнцем радикса "},
        {.id = "1", .when = [](C c) {
             // Mars is measured against Saturn here, not against a fixed level: 40 against 30
             // passes, 90 against 95 fails, and a tie fails too. A karmic status of exactly zero
             // also keeps the row out.
             return c.karmic_status(kMars) < 0 && c.solar_aphetic_status(kMars) > c.solar_aphetic_status(kSaturn); },
         .to = report_append_forecast_1,
         .text = "Пробуждаются желания, которые склоняют к излишествам и необдуманным поступкам."},
        {.id = "2", .inside = "1", .when = [](C c) {
             // These conditions add to row 1, which is named as the parent, so its tests are not
             // repeated. Note that row 1 reads the natal karmic status of Mars while this one
             // reads the solar one; the two may differ in sign.
             return c.solar_karmic_status(kMars) < 0 && c.transit_to_natal_affliction_sum(kPluto) > 8 &&
                    c.solar_affliction_sum(kMars) > 9 && c.solar_to_natal_state(kMars) == "POR"; },
         .to = report_append_forecast_1,
         .text = "Животные инстинкты могут взять верх над рассудком, есть опасность острых воспалений и несчастных случаев от огня, оружия, машин, горячей воды, электричества или животных, а людям воинственного склада успех приходит через опасности и состязания."},
        {.id = "3", .when = [](C c) { return c.aphetic_status(kMars) < 50 && c.solar_karmic_status(kMars) < 0; },
         .to = report_append_forecast_1, .text = "Вы действуете опрометчиво, стремительно и неблагоразумно."},
        {.id = "4", .when = [](C c) {
             // Jupiter has to be strained by two measures, its tense points and its affliction
             // sum, and Mars by one. With Jupiter at 6 and 9, a Mars sum of 8 still blocks the
             // text, because the limits are strict.
             return c.transit_tense_points(kJupiter) > 5 && c.transit_to_natal_affliction_sum(kMars) > 8 &&
                    c.transit_to_natal_affliction_sum(kJupiter) > 8; },
         .to = report_append_forecast_1,
         .text = "Опасны споры с начальством, руководителями или чиновниками: они могут обернуться против Вас."},
        {.id = "5", .when = [](C c) {
             // Moon, Saturn and Jupiter need only be below zero, but Mars must be below -4. A Mars
             // status of -3 therefore fails here while still meeting the sign test in row 3.
             return c.solar_karmic_status(kMoon) < 0 && c.solar_karmic_status(kSaturn) < 0 &&
                    c.solar_karmic_status(kJupiter) < 0 && c.solar_point_state(kMars) == "POR" &&
                    c.solar_karmic_status(kMars) < -4; },
         .to = report_append_forecast_1, .text = "Начинания этого периода повлекут за собой множество неизбежных проблем."},
        {.id = "6", .when = [](C c) {
             // The aphetic limit uses the solar value, whereas row 3 asks for a natal value under
             // 50. These are separate measures, so a chart with 45 natal and 70 solar can satisfy
             // that part of both rows.
             return c.afflicting_sum(kMars) > 8 && c.solar_aphetic_status(kMars) > 65 &&
                    c.solar_to_natal_affliction_sum(kJupiter) > 5 && c.solar_karmic_status(kMars) < 0; },
         .to = report_append_forecast_1,
         .text = "Живите умеренно, обуздывайте желания, избегайте споров, прислушивайтесь к взвешенным советам и берегите здоровье, силы и репутацию."},
        {.id = "7", .when = [](C c) { return c.aphetic_status(kSun) > 80 && c.solar_aphetic_status(kMars) > 80; },
         .to = report_append_forecast_1,
         .text = "В лучшем случае период пробуждает волю и самоутверждение, стремление вырваться из тяжелых обстоятельств, характер становится дерзким и стремительным, как молния."},
        {.id = "8", .when = [](C c) {
             // This row has no parent, so it can appear without rows 1 and 2, although it shares
             // the negative solar status with row 2. Its solar affliction limit is lower: a value
             // between 8 and 9 passes here and fails there. Its text goes to channel 9, unlike the
             // other numbered Sun rows, which use channel 1.
             return c.solar_karmic_status(kMars) < 0 && c.transit_to_natal_affliction_sum(kMars) > 9 &&
                    c.solar_affliction_sum(kMars) > 8; },
         .to = report_append_forecast_9,
         .text = "В худшем случае Вы переоцениваете свои силы и полномочия, становитесь шумным, раздражительным и чрезмерно деятельным."},
    }},
    {.value = kMoon, .rows = {
        {.id = "H", .when = time_known, .to = header, .text = "  Конъюнкция Прогрессивный Марс Луна "},
        {.id = "1", .when = [](C c) {
             // The time check is written into the row because the row is not nested inside the
             // heading that carries the same check. Standing first, it short-circuits the rest, so
             // no planetary sums are computed when the birth time is unknown.
             return time_known(c) && c.afflicting_sum(kMars) < 6 && c.solar_point_state(kSaturn) == "DOB" &&
                    c.solar_karmic_status(kPluto) > 4 && c.solar_karmic_status(kMoon) > 0; },
         .to = report_append_forecast_9, .text = "В лучшем случае Вы умеете владеть своими эмоциями и не выплескивать их."},
        {.id = "2", .when = [](C c) {
             // The second planet is not fixed: it is whatever rules the sixth solar cusp, and its
             // support sum must exceed 8. Changing how that ruler is chosen would change who gets
             // this text without touching this table.
             return time_known(c) && c.solar_aphetic_status(kNeptune) > 75 &&
                    c.transit_to_natal_support_sum(c.solar_cusp_ruler(6)) > 8; },
         .to = report_append_forecast_9,
         .text = "Интуиция безошибочно подсказывает, как действовать в трудных ситуациях, время хорошо для дрессировки животных и работы со сновидениями."},
        {.id = "3", .when = time_known, .to = report_append_forecast_6,
         .text = "Возможны бессонница, головные боли и перепады температуры, особенно плохо могут чувствовать себя женщины."},
        {.id = "4", .when = [](C c) {
             // Age is compared strictly, so exactly 15 is excluded. The karmic limit is strict
             // too: with the other tests met, -5 passes and -4 does not.
             return time_known(c) && c.person_age_years() > 15 && c.solar_affliction_sum(kUranus) > 7 &&
                    c.solar_karmic_status(kMoon) < -4; },
         .to = report_append_forecast_6, .text = "Опасны путешествия по воде и злоупотребление алкоголем."},
        {.id = "5", .when = [](C c) {
             // Absolute values let a strong score count whichever its sign: a Moon dignity of -8
             // or 8 passes, while -7 or 7 fails. The same holds for the ruler of the seventh solar
             // cusp, where the limit is 5. The wording comes from a shared constant, so an edit to
             // it reaches every place that uses it.
             return c.life_score_marriage() > 51 && c.person_age_between(19, 40) &&
                    std::fabs(c.essential_dignity_score(kMoon)) > 7 && c.solar_support_sum(kMoon) > 4 &&
                    std::fabs(c.solar_karmic_status(c.solar_cusp_ruler(7))) > 5 && c.benefic_points(kVenus) > 8 &&
                    c.solar_support_sum(kVenus) > 7; },
         .to = report_append_forecast_7, .text = forecast_lines::kMarriageCeremony},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соед.с натальным Меркурием "},
        {.id = "1", .when = [](C c) {
             // Rows 1 and 2 exclude each other, since this one needs a positive solar karmic
             // status for Mercury and row 2 a negative one. At exactly zero neither condition
             // holds.
             return c.transit_to_natal_support_sum(kMercury) > 7 && c.solar_karmic_status(kMercury) > 0; },
         .to = report_append_forecast_1,
         .text = "В лучшем случае много контактов, активный ум, деловая предприимчивость и настойчивость."},
        {.id = "2", .when = [](C c) {
             // Head of a chain: row 3 names this row as its parent, row 4 names row 3, and row 5
             // names row 4. Row 4 has no condition of its own, so what is tightened here or in row
             // 3 also bears on the rows below. Renumbering an id means updating the inside value
             // that points to it.
             return c.solar_karmic_status(kMercury) < 0 && c.transit_to_natal_affliction_sum(kNeptune) > 9 &&
                    c.transit_tense_points(kMars) > 2 && c.transit_tense_points(kNeptune) > 3 &&
                    c.transit_tense_points(kMercury) > 2; },
         .to = report_append_forecast_1, .text = "В худшем случае возможен обман, обостряются конфликты."},
        {.id = "3", .inside = "2", .when = [](C c) { return c.solar_karmic_status(kSaturn) < 0; },
         .to = report_append_forecast_1,
         .text = "Умственная энергия рассеивается: плохая сосредоточенность, перегрузки, потоки слов, рассеянность и ошибки."},
        {.id = "4", .inside = "3", .to = report_append_forecast_1,
         .text = "Напряженные контакты, неприятности с транспортом, задержки в дороге и в поездках."},
        {.id = "5", .inside = "4", .when = [](C c) { return c.transit_to_natal_affliction_sum(kMercury) > 9; },
         .to = report_append_forecast_1,
         .text = "Неприятности с бумагами (плохо составленные документы, отправленные не по адресу) и с коллегами."},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция Прогрессивный Марс Венера "},
        {.id = "1", .when = [](C c) {
             // Venus must clear two bars at once, the fixed 90 and Saturn's own value. With Saturn
             // at 95, Venus at 92 fails and 96 passes; with Saturn at 90 or lower, the fixed limit
             // alone decides.
             return c.solar_aphetic_status(kVenus) > c.solar_aphetic_status(kSaturn) &&
                    c.solar_aphetic_status(kVenus) > 90 && c.transit_to_natal_support_sum(kVenus) > 4 &&
                    c.karmic_status(kVenus) > 1; },
         .to = report_append_forecast_1,
         .text = "В лучшем случае велика потребность в любви и понимании, хочется гармонии и мира в семье."},
        {.id = "2", .when = [](C c) { return c.transit_tense_points(kMars) > 4 && c.transit_tense_points(kPluto) > 3; },
         .to = report_append_forecast_1,
         .text = "В худшем случае чувства выражаются резко, с гневом и протестом, отсюда конфликты."},
    }},
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = "   Прогрессивный Марс в соед.с нат.Юпитером "},
        {.id = "1", .when = [](C c) {
             return c.transit_to_natal_affliction_sum(kMars) > 8 && c.transit_to_natal_support_sum(kSaturn) > 7; },
         .to = report_append_forecast_1,
         .text = "В лучшем случае время подталкивает Вас к более значимой общественной роли (покровительство, хождение по инстанциям, солидные знакомства)."},
        {.id = "2", .when = [](C c) {
             // Both Jupiter and Neptune have to be strong, Neptune by natal, transit and solar
             // measures. Row 3 is nested in this one and adds only a solar support limit for
             // Neptune, so loosening these tests also widens the reach of row 3.
             return c.aphetic_status(kJupiter) > 65 && c.karmic_status(kJupiter) > 5 && c.aphetic_status(kNeptune) > 65 &&
                    c.transit_to_natal_support_sum(kNeptune) > 7 && c.solar_aphetic_status(kNeptune) > 75; },
         .to = report_append_forecast_9, .text = "Тот, кто живет по высшей программе, начинает искать религиозного наставника."},
        {.id = "3", .inside = "2", .when = [](C c) { return c.solar_support_sum(kNeptune) > 6; },
         .to = report_append_forecast_9, .text = "Вы быстро и удачно находите нужного Вам священника, старца или учителя."},
        {.id = "4", .when = [](C c) {
             // Looked up once and kept, because the condition compares it with two planets.
             const int anareta = c.anareta_planet();
             const int solar_anareta = c.solar_anareta();
             // Mars and Jupiter are ruled out as anareta in both the natal and the solar lookup;
             // one match is enough to drop the row, and these cheap comparisons run before the
             // sums. Jupiter's support must then beat Saturn's affliction in three separate pairs.
             // Winning two pairs, say 9 to 8 twice, does not make up for a tie in the third.
             return anareta != kMars && anareta != kJupiter && solar_anareta != kJupiter && solar_anareta != kMars &&
                    c.solar_karmic_status(kJupiter) > 6 &&
                    c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_support_sum(kJupiter) > c.solar_affliction_sum(kSaturn) && c.karmic_status(kMars) > 0 &&
                    c.solar_to_natal_support_sum(kJupiter) > c.solar_to_natal_affliction_sum(kSaturn) &&
                    c.solar_support_sum(kMars) > 7; },
         .to = report_append_forecast_1, .text = "Успех в бизнесе, юридических делах."},
        {.id = "5", .when = [](C c) {
             // The fractional limits matter: 6.5 fails and 7 passes for the ruler of the tenth
             // natal cusp. The three rulers are looked up separately and may turn out to be the
             // same planet, or Jupiter itself. If Jupiter rules the first solar cusp, its earlier
             // limit of 8 already covers the 5.5 asked here.
             return c.karmic_status(kJupiter) > 3.5 && c.transit_harmonious_points(kJupiter) > 3 &&
                    c.transit_to_natal_support_sum(kJupiter) > 8 && c.benefic_points(kJupiter) > 11 &&
                    c.solar_karmic_status(c.solar_cusp_ruler(10)) > 2 &&
                    c.transit_to_natal_support_sum(c.natal_cusp_ruler(10)) > 6.5 &&
                    c.transit_to_natal_support_sum(c.solar_cusp_ruler(1)) > 5.5; },
         .to = report_append_forecast_1,
         .text = "Год общественной активности, благоприятный для поиска работы, новых деловых начинаний и роста престижа."},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция Прогрессивный Марс Сатурн "},
        {.id = "1", .when = [](C c) { return c.karmic_status(kMars) > 0 && c.karmic_status(kSaturn) > 3; },
         .to = report_append_forecast_1,
         .text = "В лучшем случае железная воля, выносливость и способность к сосредоточению."},
        {.id = "2", .when = [](C c) { return c.person_sex() == kMale; },
         .to = report_append_forecast_1,
         .text = "Лучше не работать в шахтах, лифтах, на лестницах без перил, на стенах, балконах и краях крыш."},
        {.id = "3", .inside = "2", .when = [](C c) {
             // Parent row 2 holds the test on sex, so it is not repeated here. Removing the inside
             // link would leave this row with no such restriction.
             return c.solar_point_state(kSaturn) == "POR" && c.solar_affliction_sum(kUranus) > 8 &&
                    c.solar_affliction_sum(kPluto) > 7 && c.transit_tense_points(kMars) > 5 &&
                    c.transit_to_natal_affliction_sum(kMars) > 8; },
         .to = report_append_forecast_1, .text = "Опасность драк, ударов и столкновений."},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с нат. Ураном "},
        {.id = "1", .to = report_append_forecast_9,
         .text = "В лучшем случае Вы меняете все, что связано с прежним образом жизни."},
        {.id = "2", .when = [](C c) {
             // Saturn's state is read twice, once from the solar point and once from the transit
             // to the natal chart, and both must equal the same code. A match in only one of them
             // is not enough.
             return c.aphetic_status(kUranus) > 45 && c.transit_to_natal_support_sum(kUranus) > 7 &&
                    c.aphetic_status(kNeptune) > 55 && c.solar_point_state(kSaturn) == "DOB" &&
                    c.transit_to_natal_state(kSaturn) == "DOB"; },
         .to = report_append_forecast_9, .text = "Появляется шанс совершить скачок к тому, что раньше было недостижимо."},
        {.id = "3", .inside = "2", .when = [](C c) {
             // Tightens one of the parent's limits: row 2 asks for a natal Neptune status above
             // 55, this row above 60. A value of 58 can therefore give the parent text without
             // this one.
             return c.transit_to_natal_support_sum(kNeptune) > 7 && c.aphetic_status(kNeptune) > 60; },
         .to = report_append_forecast_9, .text = "Это связано с переходом на новый духовный уровень."},
        {.id = "4", .when = [](C c) { return c.aphetic_status(kUranus) > 75; },
         .to = report_append_forecast_9, .text = "Вы неожиданно решаетесь на рискованные поступки."},
        {.id = "5", .when = [](C c) { return c.karmic_status(kUranus) < -4; },
         .to = report_append_forecast_1,
         .text = "В худшем случае бурные, страстные потрясения, которые очень тяжело пережить."},
        {.id = "6", .inside = "5", .when = [](C c) {
             // Stands on row 5, which already needs a natal karmic status under -4. The natal
             // aphetic limit of 80 lies above the 75 of row 4, so whenever this condition is true,
             // that of row 4 is true as well.
             return c.aphetic_status(kUranus) > 80 && c.solar_karmic_status(kUranus) < -6 &&
                    c.solar_aphetic_status(kUranus) > 95 && c.solar_aphetic_status(kPluto) > 75 &&
                    c.solar_affliction_sum(kUranus) > 9; },
         .to = report_append_forecast_9,
         .text = "Все вещи словно бунтуют: бьется посуда, ломаются приборы, может дать о себе знать полтергейст."},
        {.id = "7", .when = [](C c) {
             // Needs a solar karmic status above 3, while row 6 needs one below -6, so those two
             // conditions cannot both hold. Row 5 reads the natal status instead, and may still
             // hold alongside this row.
             return c.solar_karmic_status(kUranus) > 3 && c.anareta_planet() != kUranus &&
                    c.solar_minor_harmonious_strength(kUranus) > 3; },
         .to = report_append_forecast_1,
         .text = "Бодрый год, который толкает к свободе действий и заставляет забыть о консервативной осторожности."},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с нат. Нептуном "},
    }},
    {.value = kNorthNode, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с натальным Сев.Узлом "},
    }},
    {.value = kSouthNode, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Марс в соединении с натальным Юж.Узлом "},
        {.id = "1", .when = [](C c) {
             // Mars must not be the solar alcocoden, however high its affliction is. The sums are
             // strict: with the other tests met, an afflicting sum of 13 fails and 14 passes.
             return c.afflicting_sum(kMars) > 13 && c.solar_alcocoden() != kMars && c.transit_tense_points(kMars) > 4 &&
                    c.solar_affliction_sum(kMars) > 8 && c.solar_karmic_status(kMars) < -5; },
         .to = report_append_forecast_1, .text = "Это проявляется в раздражительности, грубости и склонности к насилию."},
        {.id = "2", .inside = "1", .when = [](C c) {
             // Raises the parent's limit on Mars tense points from 4 to 5, so a count of exactly 5
             // satisfies that part of row 1 but not this row. The other tests bring in the South
             // Node, Saturn and Pluto, which row 1 does not look at.
             return c.karmic_status(kSouthNode) < 0 && c.transit_tense_points(kMars) > 5 &&
                    c.transit_tense_points(kSaturn) > 6 && c.transit_tense_points(kPluto) > 5 &&
                    c.solar_karmic_status(kSaturn) < 0 && c.transit_to_natal_affliction_sum(kPluto) > 13; },
         .to = report_append_forecast_1, .text = "Ссоры, конфликты, технические аварии, несчастные случаи и болезни."},
    }},
    {.value = kMC, .rows = {
        {.id = "H", .when = minute_known, .to = header, .text = "   Прогрессивный Марс в соед.с нат.MC "},
        {.id = "1", .when = [](C c) {
             // Checks the birth time to the minute before anything else, as both the Midheaven and
             // the ruler of the tenth cusp depend on it. Row 2 carries no such check and leans on
             // being nested in this row, so keep the check here or copy it there if the nesting
             // changes.
             return minute_known(c) && c.aphetic_status(kMars) > 50 && c.solar_point_state(kMars) == "DOB" &&
                    c.solar_aphetic_status(kMars) > 65 && c.karmic_status(c.natal_cusp_ruler(10)) > 0 &&
                    c.solar_to_natal_state(kPluto) == "DOB"; },
         .to = report_append_forecast_1, .text = "Прибавляются жизненная энергия, сила воли и активность."},
        {.id = "2", .inside = "1", .when = [](C c) {
             // Mars can be strong and strained at the same time, since the parent tests its status
             // and state while this row tests afflictions, tense points and the solar karmic sign.
             // The state code compared here belongs to Mercury, not Mars.
             return c.afflicting_sum(kMars) > 7 && c.solar_to_natal_state(kMercury) == "POR" &&
                    c.solar_karmic_status(kMars) < 0 && c.solar_to_natal_affliction_sum(kMars) > 7 &&
                    c.transit_tense_points(kPluto) > 6 && c.transit_tense_points(kMars) > 7 &&
                    c.transit_to_natal_affliction_sum(kMars) > 13; },
         .to = report_append_forecast_1,
         .text = "Однако необдуманная и себялюбивая растрата этих сил может обернуться болезнями, авариями, поломками техники и конфликтами."},
    }},
}};

// Entries are keyed by natal point, with natal_point_under_test given as the selector. Apart from
// the Moon, each point has a heading and nothing more, so a conjunction there adds no forecast
// text from this table.
const ConjunctionRows kJupiterRows{"progressed_outer_planets_conjunction_texts (Jupiter)", natal_point_under_test, {
    {.value = kAscendant, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер В СОЕДИНЕНИИ с Асцендентом "},
    }},
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер В СОЕДИНЕНИИ С СОЛНЦЕМ радикса "},
    }},
    {.value = kMoon, .rows = {
        {.id = "H", .when = time_known, .to = header, .text = "  Прогрессивный Юпитер в соединении ЛУНОЙ радикса "},
        {.id = "1", .when = [](C c) {
             // Kept in a variable because three tests below use the same ruler. The lookup runs
             // before the time check, so it is made even when the birth time is unknown.
             const int solar_ruler5 = c.solar_cusp_ruler(5);
             // Two different rulers of the fifth cusp take part: the classic one from the natal
             // chart, judged by strength of either sign (-7 and 7 pass, 6 fails), and the solar
             // one, which must be positive on three measures. The children score must also be
             // strictly above the troubles score, so equal scores give no text.
             return time_known(c) && c.person_age_between(19, 37) &&
                    c.life_score_children() > c.life_score_children_troubles() &&
                    std::fabs(c.essential_dignity_score(c.natal_cusp_classic_ruler(5))) > 6 &&
                    c.solar_karmic_status(solar_ruler5) > 2 && c.solar_support_sum(solar_ruler5) > 3 &&
                    c.transit_to_natal_support_sum(solar_ruler5) > 7.5; },
         .to = report_append_forecast_1, .text = forecast_lines::kChildBirth},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивого Юпитера С МЕРКУРИЕМ радикса "},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивного Юпитера С ВЕНЕРОЙ радикса "},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивного Юпитера С МАРСОМ "},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер соединении с Сатурном радикса "},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер в соединении с Ураном радикса "},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Юпитер в соединении с Нептуном радикса "},
    }},
}};

// Headings only, for the Ascendant and the points from the Sun to Jupiter. The Ascendant needs a
// time known to the minute and the Moon just a known time; the remaining headings are
// unconditional. A forecast text for Saturn would go in as a numbered row after the heading of its
// point.
const ConjunctionRows kSaturnRows{"progressed_outer_planets_conjunction_texts (Saturn)", natal_point_under_test, {
    {.value = kAscendant, .rows = {
        {.id = "H", .when = minute_known, .to = header, .text = " Прогр.Сатурн в соединении с ASC "},
    }},
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = " Прогрессивный Сатурн в соединении с Солнцем радикса "},
    }},
    {.value = kMoon, .rows = {
        {.id = "H", .when = time_known, .to = header, .text = " Конъюнкция пр Сатурнa с Луной "},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = " Конъюнкция пр Сатурн Меркурий "},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = " Конъюнкция прогрессивный Сатурн Венера "},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = " Конъюнкция прогрессивный Сатурн Марс "},
    }},
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = " Конъюнкция прогрессивный Сатурн Юпитер "},
    }},
}};
// clang-format on

}  // namespace

// The tables have internal linkage, so other source files reach them through these three
// accessors. Each returns a reference to an object that lives until the program ends, so the
// caller owns nothing and must not free it. Avoid calling them from static initialisers in other
// files, because the order of dynamic initialisation between files is not fixed and the table
// might not be built yet.
const ConjunctionRows& progressed_mars_rows() { return kMarsRows; }
const ConjunctionRows& progressed_jupiter_rows() { return kJupiterRows; }
const ConjunctionRows& progressed_saturn_rows() { return kSaturnRows; }
