// Rows of progressed Mercury against the natal points.
#include <cmath>

#include "forecast/progressions/progressed_conjunctions.h"
#include "report/report_channels.h"

namespace {

using C = const ProgressedCtx&;
// Alias for the writer of the header rows. The line itself is not passed as an argument: the
// function takes the Session, reads the row's text from current_text, and adds the separation that
// run_pass stored just before it ran the rows.
constexpr auto header = report_progression_header;

// clang-format off
const ConjunctionRows kMercuryRows{"progressed_inner_planets_conjunction_texts (Mercury)", natal_point_under_test, {
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Меркурий в соединении с натальным Солнцем "},
        {.id = "1", .when = [](C c) {
             // There is no lower age bound, so only the other three conditions hold the sentence
             // back for a small child. The planet ruling solar cusp 9 indexes the same transit
             // array as Jupiter; when that ruler is Jupiter itself, the last two conditions are
             // one and the same.
             return c.person_age_years() < 24 && c.solar_aphetic_status(kMercury) > 99 &&
                    c.transit_to_natal_support_sum(kJupiter) > 7 &&
                    c.transit_to_natal_support_sum(c.solar_cusp_ruler(9)) > 7; },
         .to = report_append_forecast_1, .text = "Поступление или окончание учебного заведения."},
        {.id = "2", .when = [](C c) {
             // Read once, because the same point is checked against three planets below.
             const int anareta = c.anareta_planet();
             // Any one of the three planets being the anareta blocks the row, however strong the
             // sums are. The Jupiter-Saturn condition weighs one planet's support against another
             // planet's affliction: 6 against 5 passes, 5 against 5 does not.
             return anareta != kSaturn && anareta != kMercury && anareta != kSun && c.karmic_status(kSun) > 1 &&
                    c.karmic_status(kMercury) > 2 && c.karmic_status(kJupiter) > 5 &&
                    c.solar_support_sum(kJupiter) > c.solar_affliction_sum(kSaturn) &&
                    c.solar_karmic_status(kMercury) > 2 && c.supporting_sum(kMercury) > 7 &&
                    c.solar_support_sum(kMercury) > 7 && c.solar_aphetic_status(kSaturn) > 75; },
         .to = report_append_forecast_1, .text = "Возможны успех в литературной или научной работе, поездки и новые знакомства."},
        {.id = "3", .when = [](C c) {
             // Mercury must hold the alcocoden role in neither the natal nor the solar chart. The
             // state word POR is asked for twice, from two arrays: the solar chart against the
             // natal one, and the natal chart alone. A state that was never set is an empty string
             // and fails both.
             return c.alcocoden_planet() != kMercury && c.solar_alcocoden() != kMercury &&
                    c.transit_to_natal_affliction_sum(kSaturn) > c.transit_to_natal_support_sum(kJupiter) &&
                    c.solar_to_natal_state(kMercury) == "POR" && c.transit_to_natal_affliction_sum(kMercury) > 9 &&
                    c.planet_state(kMercury) == "POR"; },
         .to = report_append_forecast_1,
         .text = "Неудачи и убытки возможны по вине молодых людей, посредников, торговцев, работников умственного труда, преподавателей, студентов или воров."},
        {.id = "4", .when = [](C c) {
             // This row writes its own sentence and is also the gate for rows 5, 6 and 8, and
             // through row 6 for row 7. Changing a bound here therefore moves all of them. The age
             // bounds are strict: 17 exactly fails, 17.5 passes.
             return c.person_age_between(17, 58) && c.supporting_sum(kMercury) > 7 &&
                    c.supporting_sum(kUranus) > c.afflicting_sum(kSaturn); },
         .to = report_append_forecast_1, .text = "В этот период много контактов, прежде всего деловых, и много поездок."},
        {.id = "5", .inside = "4", .when = [](C c) {
             // A transit support above 8 also meets the bound of 6 in row 6, so when this row is
             // written, row 6 depends only on its solar-to-natal sum. With a transit support of 7,
             // row 6 can still appear and this one cannot.
             return c.transit_to_natal_support_sum(kMercury) > 8 && c.karmic_status(kMercury) > 2 &&
                    c.solar_point_state(kMercury) == "DOB"; },
         .to = report_append_forecast_1, .text = "Возможен успех в интеллектуальной работе."},
        {.id = "6", .inside = "4", .when = [](C c) {
             // Row 7 stands inside this one, so its Jupiter condition counts only after both
             // Mercury sums here and the whole gate of row 4 have passed.
             return c.solar_to_natal_support_sum(kMercury) > 7 && c.transit_to_natal_support_sum(kMercury) > 6; },
         .to = report_append_forecast_9, .text = "Появляется интерес к интеллектуальным играм, ум становится активным."},
        {.id = "7", .inside = "6", .when = [](C c) { return c.solar_karmic_status(kJupiter) > 4; },
         .to = report_append_forecast_9, .text = "Расширяются общественные связи, возможны короткие поездки по поручениям или делам."},
        {.id = "8", .inside = "4", .when = [](C c) {
             // The middle condition sets a transit value against a solar-chart value of the same
             // planet, so it has no fixed threshold: 3 harmonious points pass against a tense
             // strength of 2 and fail against 3.
             return c.transit_to_natal_support_sum(kJupiter) > 6 &&
                    c.transit_harmonious_points(kJupiter) > c.solar_tense_strength_plain(kJupiter) &&
                    c.supporting_sum(kJupiter) > 2; },
         .to = report_append_forecast_9,
         .text = "Легко достигается взаимопонимание с начальством и влиятельными людьми, умственная творческая работа идет успешно."},
    }},
    // With the birth time unknown the header and most rows wait; the last two do not.
    {.value = kMoon, .rows = {
        {.id = "H", .when = [](C c) { return c.birth_time_unknown() == kBirthTimeKnown; }, .to = header, .text = "  Конъюнкция Прогрессивного МЕРКУРИЯ с Луной радикса "},
        {.id = "1", .when = [](C c) {
             // The birth-time condition is repeated in each row up to 9 because these rows do not
             // stand inside the header row. Dropping it from one of them would let its sentence
             // appear without the header line when the time is unknown.
             return c.birth_time_unknown() == kBirthTimeKnown && c.solar_aphetic_status(kMercury) > 70 && c.solar_to_natal_affliction_sum(kMercury) > 4; },
         .to = report_append_forecast_1, .text = "Вокруг Вас возможны обман, сплетни, слухи и разговоры за спиной."},
        {.id = "2", .when = [](C c) {
             // Apart from the age and the birth-time mode, this gate reads natal values only, so
             // for one person the outcome changes just when the age crosses 19 or 58. Row 7
             // carries a similar sentence but decides it from the forecast chart.
             return c.birth_time_unknown() == kBirthTimeKnown && c.person_age_between(19, 58) && c.planet_state(kSaturn) == "DOB" &&
                    c.planet_state(kMoon) == "DOB" && c.planet_state(kPluto) == "DOB" && c.aphetic_status(kPluto) > 55; },
         .to = report_append_forecast_1,
         .text = "Благоприятные перемены в работе, наиболее успешные в сфере питания, недвижимости или бытовых услуг, и много коротких поездок."},
        {.id = "3", .when = [](C c) {
             // The retrograde flag is natal, while the remaining conditions come from the solar
             // chart or its comparison with the natal one. The minus-aspect value must exceed 1,
             // so a value of exactly 1 is not enough.
             return c.birth_time_unknown() == kBirthTimeKnown && c.retrograde_flags(kMercury) && c.solar_karmic_status(kMercury) < 0 &&
                    c.solar_to_natal_affliction_sum(kMercury) > 5 && c.solar_to_natal_state(kMoon) == "POR" &&
                    c.solar_to_natal_state(kJupiter) == "POR" && c.solar_phenomenal_aspects_minus(kMercury) > 1; },
         .to = report_append_forecast_1,
         .text = "Возможны путаница в поездках, ошибки в документах, сорванные графики, больше брака в работе и ненадежные покупки."},
        {.id = "4", .when = [](C c) {
             // A Mercury affliction above 8 also covers the bounds in rows 1, 3 and 6 (4, 5 and
             // 7), so this row can share a hit with any of them, depending on their other
             // conditions.
             return c.birth_time_unknown() == kBirthTimeKnown && c.solar_to_natal_state(kUranus) == "POR" && c.solar_to_natal_state(kMoon) == "POR" &&
                    c.solar_to_natal_state(kMercury) == "POR" && c.solar_to_natal_affliction_sum(kMercury) > 8; },
         .to = report_append_forecast_6, .text = "Появляются необычная нервозность и беспокойство."},
        {.id = "5", .when = [](C c) {
             // The ruler is fetched before the condition chain starts, so this lookup takes place
             // even when the birth time is unknown; only the array reads that use it are cut off
             // by the first failed condition.
             const int ruler6 = c.natal_cusp_ruler(6);
             // The ruler of natal cusp 6 may be Mercury or the Moon. Its state condition then
             // repeats one already made, and only the affliction bound of 6 adds anything.
             return c.birth_time_unknown() == kBirthTimeKnown && c.solar_karmic_status(kMercury) < 0 && c.solar_to_natal_state(kMoon) == "POR" &&
                    c.solar_to_natal_state(kMercury) == "POR" && c.solar_to_natal_state(ruler6) == "POR" &&
                    c.solar_to_natal_affliction_sum(ruler6) > 6; },
         .to = report_append_forecast_6,
         .text = "У людей с расстройствами периферической нервной системы возможны дрожание рук и расстройство пищеварения."},
        {.id = "6", .when = [](C c) {
             const int ruler6 = c.natal_cusp_ruler(6);
             // The bound for the ruler is the loosest of the three afflictions. If the ruler is
             // Saturn, the bound of 8 already covers it; if it is Mercury, the bound of 7 does.
             // For another planet, it is a separate demand.
             return c.birth_time_unknown() == kBirthTimeKnown && c.solar_to_natal_state(kSaturn) == "POR" && c.solar_to_natal_affliction_sum(kSaturn) > 8 &&
                    c.solar_to_natal_state(kMoon) == "POR" && c.solar_to_natal_state(kMercury) == "POR" &&
                    c.solar_to_natal_state(ruler6) == "POR" && c.solar_to_natal_affliction_sum(ruler6) > 6 &&
                    c.solar_to_natal_affliction_sum(kMercury) > 7; },
         .to = report_append_forecast_6, .text = "Остерегайтесь простуд."},
        {.id = "7", .when = [](C c) {
             // The Moon must be DOB here, while rows 3 to 6 need the same array to say POR for it,
             // so this row never appears together with any of those four. Equal support and
             // affliction totals fail.
             return c.birth_time_unknown() == kBirthTimeKnown && c.solar_support_total() > c.solar_affliction_total() &&
                    c.solar_to_natal_support_sum(kMercury) > 7 && c.solar_to_natal_state(kMoon) == "DOB" &&
                    c.solar_to_natal_support_sum(kJupiter) > 5; },
         .to = report_append_forecast_1,
         .text = "Возможны удачные изменения в работе, связанной с питанием, недвижимостью или бытовым обслуживанием, а также короткие поездки."},
        {.id = "8", .when = [](C c) {
             // The Mercury bound of 9 is tighter than the 7 of row 7, but Pluto replaces the Moon
             // and Jupiter. A Mercury support of 8 can therefore give row 7 and never this one.
             return c.birth_time_unknown() == kBirthTimeKnown && c.solar_support_total() > c.solar_affliction_total() &&
                    c.solar_to_natal_support_sum(kMercury) > 9 && c.solar_to_natal_state(kPluto) == "DOB" &&
                    c.solar_to_natal_support_sum(kPluto) > 7; },
         .to = report_append_forecast_1, .text = "Тайные дела других людей, прежде всего родственников, выходят наружу."},
        {.id = "9", .when = [](C c) {
             // The totals compared here are those of the solar chart against the natal one, not
             // the solar chart's own totals that rows 7 and 8 use. The two pairs can point in
             // opposite directions, so they are not interchangeable.
             return c.birth_time_unknown() == kBirthTimeKnown && c.solar_to_natal_support_total() > c.solar_to_natal_affliction_total() &&
                    c.transit_to_natal_support_sum(kVenus) > 9 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_to_natal_support_sum(kMercury) > 7 && c.solar_to_natal_state(kMoon) == "DOB" &&
                    c.solar_to_natal_support_sum(kVenus) > 7; },
         .to = report_append_forecast_7, .text = "Легко складываются контакты с противоположным полом."},
        {.id = "10", .when = [](C c) {
             // Without the birth-time condition this sentence can be written on a hit that
             // produced no header line. The negative bounds are strict as well: a Mercury karmic
             // status of -5 fails and -5.5 passes.
             return c.alcocoden_planet() != kMercury && c.afflicting_sum(kMercury) > 9 && c.karmic_status(kMercury) < -5 &&
                    c.karmic_status(kMoon) < -3 && c.transit_to_natal_affliction_sum(kMoon) > 9 &&
                    c.solar_to_natal_state(kMercury) == "POR"; },
         .to = report_append_forecast_1, .text = "Могут возникнуть проблемы, связанные с ложью или лицемерием."},
        {.id = "11", .when = [](C c) {
             // Neptune is judged by three separate arrays: its solar karmic status, its affliction
             // by transits to the natal chart, and its own transit tense points. A high value in
             // one does not make up for another.
             return c.solar_karmic_status(kNeptune) < 0 && c.transit_to_natal_affliction_sum(kNeptune) > 8 &&
                    c.transit_tense_points(kMercury) > 4 && c.transit_tense_points(kNeptune) > 4; },
         .to = report_append_forecast_1, .text = "Вы можете пострадать от хитрости, обмана или воровства со стороны других людей."},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Меркурий в соед. с натальной Венерой "},
        {.id = "1", .when = [](C c) {
             // Both the natal and the solar karmic status of Venus must be positive enough, above
             // 2 and above 3. A strong year cannot make up for a natal value of 2 or less.
             return c.karmic_status(kMercury) > 0 && c.karmic_status(kVenus) > 2 &&
                    c.transit_to_natal_support_sum(kVenus) > 7 && c.solar_karmic_status(kVenus) > 3; },
         .to = report_append_forecast_7, .text = "В лучшем случае хорошие знакомства, романтические приключения, игры и дружба."},
        {.id = "2", .when = [](C c) {
             // The totals are the natal ones, so they stay the same from year to year; the yearly
             // part is the Jupiter transit sum and the two solar-to-natal sums, each of which must
             // be above 9.
             return c.karmic_status(kVenus) > 2 && c.transit_to_natal_support_sum(kJupiter) > 8 &&
                    c.supporting_total() > c.afflicting_total() && c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.solar_to_natal_support_sum(kVenus) > 9 && c.solar_to_natal_support_sum(kMercury) > 9; },
         .to = report_append_forecast_1, .text = "Могут прийти деньги, возможны удачные приобретения."},
        {.id = "3", .when = [](C c) {
             // The state word comes from the transit planet array, not from the one for transits
             // against the natal chart. The two are kept apart in ProgressedCtx and can hold
             // different words for Venus.
             return c.person_age_between(15, 57) && c.aphetic_status(kVenus) > 80 && c.aphetic_status(kSun) > 99 &&
                    c.transit_to_natal_support_sum(kVenus) > 4 && c.transit_to_natal_support_sum(kNeptune) > 4 &&
                    c.transit_planet_state(kVenus) == "DOB"; },
         .to = report_append_forecast_9, .text = "Время особенно благоприятно для всех видов общения, для литературной и художественной работы."},
        {.id = "4", .when = [](C c) {
             // Three sets of state words are combined: the solar chart for Saturn and Pluto, the
             // natal chart for Venus, and the transits for Mercury. One missing DOB is enough to
             // drop the sentence.
             return c.person_age_between(15, 57) && c.solar_point_state(kSaturn) == "DOB" && c.solar_point_state(kPluto) == "DOB" &&
                    c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.planet_state(kVenus) == "DOB" && c.transit_planet_state(kMercury) == "DOB" &&
                    c.solar_aphetic_status(kVenus) > 85; },
         .to = report_append_forecast_9,
         .text = "Пробуждается интеллект, что хорошо для любого искусства, ум обращается к обществу, и успех приходит через общественную деятельность, друзей или родственников."},
        {.id = "5", .when = [](C c) {
             // Either of two routes is enough. The bar on Venus as solar anareta belongs to the
             // first route only: with Venus in that role, the second still passes when Mercury and
             // Venus are both DOB and the Neptune support is, say, 9.
             return (c.solar_karmic_status(kMercury) > 5 && c.transit_to_natal_support_sum(kVenus) > 4.5 &&
                     c.solar_to_natal_support_sum(kMars) > 5 && c.solar_karmic_status(kVenus) > 1.5 &&
                     c.transit_to_natal_support_sum(kMars) > 4 && c.solar_anareta() != kVenus) ||
                    (c.solar_to_natal_state(kMercury) == "DOB" && c.solar_to_natal_state(kVenus) == "DOB" &&
                     c.transit_to_natal_support_sum(kNeptune) > 8); },
         .to = report_append_forecast_7, .text = "Усиливаются красноречие, музыкальный и поэтический дар, умение нравиться и обольщать."},
        {.id = "6", .when = [](C c) {
             // Mercury at DOB is shared with row 7, but nothing else is, so the two sentences come
             // and go independently once that state is set.
             return c.solar_to_natal_state(kSaturn) == "DOB" && c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.transit_to_natal_support_sum(kVenus) > 9; },
         .to = report_append_forecast_9,
         .text = "Растут дипломатичность, воображение, изобретательность, умение быстро переходить от замысла к делу и ловкость рук."},
        {.id = "7", .when = [](C c) {
             // The last condition is an upper limit, so an unset value of 0 passes it. Tense
             // points of 0.5 are accepted and 1 is not. Jupiter's transit support must also beat
             // Saturn's affliction, for instance 6 against 5.
             return c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_to_natal_support_sum(kJupiter) > 7 && c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.transit_tense_points(kJupiter) < 1; },
         .to = report_append_forecast_1, .text = "Поездки приносят разного рода выгоду."},
        {.id = "8", .when = [](C c) {
             // Two routes lead here, and row 9 hangs on the result of either. The second needs
             // four POR states, three from the solar-to-natal array and Mercury's from the natal
             // chart. In the first, the limit on Pluto is an upper one, so a status of 0 passes.
             return (c.solar_affliction_sum(kMercury) > 7 && c.transit_affliction_sum(kVenus) > 6 &&
                     c.solar_karmic_status(kPluto) < 1 && c.solar_anareta() == kNeptune &&
                     c.solar_affliction_sum(kMars) > 8) ||
                    (c.solar_to_natal_state(kVenus) == "POR" && c.planet_state(kMercury) == "POR" &&
                     c.solar_to_natal_state(kMoon) == "POR" && c.solar_to_natal_state(kSaturn) == "POR"); },
         .to = report_append_forecast_1,
         .text = "Остерегайтесь непостоянства, нерешительности, злобы, нетерпения, капризов, нервозности, злоупотребления доверием и нарушенных обещаний."},
        {.id = "9", .inside = "8", .when = [](C c) {
             // These are pure comparisons with no minimum size: earth must outweigh fire in the
             // natal chart and again in the solar chart. A natal 3 against 2 with a solar 2
             // against 2 fails, since a tie does not count.
             return c.solar_aphetic_status(kSaturn) > c.solar_aphetic_status(kVenus) &&
                    c.element_earth_weight() > c.element_fire_weight() && c.solar_earth_total() > c.solar_fire_total(); },
         .to = report_append_forecast_1, .text = "Остерегайтесь стремления все обращать в деньги, жадности и зависти."},
        {.id = "10", .when = [](C c) {
             // The second route looks at Mercury alone. With a solar karmic status of 6 and the
             // state DOB, the sentence is written even when the affliction total exceeds the
             // support total, which would close the first route.
             return (c.solar_to_natal_support_total() > c.solar_to_natal_affliction_total() &&
                     c.transit_to_natal_support_sum(kVenus) > 4.5 && c.solar_karmic_status(kVenus) > 1.5 &&
                     c.solar_to_natal_state(kVenus) == "DOB") ||
                    (c.solar_karmic_status(kMercury) > 5 && c.solar_to_natal_state(kMercury) == "DOB"); },
         .to = report_append_forecast_1,
         .text = "Дружба завязывается легко, это хороший год для полезных знакомств, увлечений и коротких поездок."},
        {.id = "11", .when = [](C c) {
             // The first route reads nothing but Venus, across the natal, solar and transit
             // arrays. The second adds Mercury and the overall balance, and asks for a Venus
             // support above 9 where the first is content with more than 3.
             return (c.solar_to_natal_support_sum(kVenus) > 3 && c.benefic_points(kVenus) > 9 &&
                     c.solar_point_state(kVenus) == "DOB" && c.karmic_status(kVenus) > 0 &&
                     c.transit_to_natal_support_sum(kVenus) > 4.5 && c.solar_karmic_status(kVenus) > 1.5 &&
                     c.solar_support_sum(kVenus) > 3) ||
                    (c.solar_to_natal_support_total() > c.solar_to_natal_affliction_total() &&
                     c.solar_to_natal_state(kMercury) == "DOB" && c.solar_to_natal_support_sum(kVenus) > 9 &&
                     c.solar_to_natal_support_sum(kMercury) > 6 && c.solar_to_natal_state(kVenus) == "DOB"); },
         .to = report_append_forecast_7, .text = "Много знакомств с противоположным полом и быстротечные романы."},
        {.id = "12", .when = [](C c) {
             // Mercury at POR rules out rows 2, 6 and 7, as each of them needs DOB from the same
             // array. It also closes the second routes of rows 5, 10 and 11.
             return c.solar_to_natal_state(kMercury) == "POR" && c.solar_to_natal_affliction_sum(kVenus) > 6 &&
                    c.solar_to_natal_affliction_sum(kMercury) > 6; },
         .to = report_append_forecast_9, .text = "Могут начаться дурные знакомства или компрометирующие связи."},
        {.id = "13", .when = [](C c) {
             // The absolute value makes the size of the natal karmic status count and not its
             // sign: 5 and -5 both pass, 4 and -4 both fail. The solar karmic status is read with
             // its sign and has to be above 3.
             return c.solar_to_natal_support_sum(kMercury) > 7 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_karmic_status(kMercury) > 3 && c.aphetic_status(kMercury) > 70 &&
                    c.solar_phenomenal_aspects_plus(kMercury) > 2 && std::fabs(c.karmic_status(kMercury)) > 4; },
         .to = report_append_forecast_1, .text = "Может прийти долгожданное известие."},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = "   Прогрессивный Меркурий в соед. с натальным Марсом "},
        {.id = "1", .when = [](C c) {
             // A negative solar karmic status for Mars excludes row 2, which needs more than 3
             // from the same array. A status of 0 satisfies neither row.
             return c.afflicting_sum(kMars) > 13 && c.transit_tense_points(kMars) > 3 &&
                    c.transit_to_natal_affliction_sum(kMars) > 8 && c.solar_karmic_status(kMars) < 0; },
         .to = report_append_forecast_1, .text = "В худшем случае резкость, страх, воинственность, скитания, ссоры и споры, опасность в дороге."},
        {.id = "group C", .when = [](C c) {
             // A group without a writer: it puts out no text and only decides whether rows 2, 3
             // and 4 are considered. Row 4 has no gate of its own, so it follows whenever this one
             // holds.
             return c.person_age_between(19, 57) && c.karmic_status(kMercury) > 0 && c.solar_karmic_status(kMoon) > 0; }},
        {.id = "2", .inside = "group C", .when = [](C c) {
             // The group has already settled the age and the two karmic conditions, so only the
             // balance of Jupiter's support over Saturn's affliction and the strength of Mars
             // remain to be decided.
             return c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_karmic_status(kMars) > 3; },
         .to = report_append_forecast_1, .text = "В лучшем случае внезапный всплеск деловой активности."},
        {.id = "3", .inside = "group C", .when = [](C c) {
             // The conjunction strength needs only to be positive, so a small value such as 0.1 is
             // enough, while an unset value reads 0 and fails.
             return c.supporting_sum(kMercury) > 4 && c.transit_to_natal_support_sum(kMercury) > 5 &&
                    c.solar_to_natal_state(kPluto) == "DOB" && c.solar_to_natal_state(kMars) == "POR" &&
                    c.solar_to_natal_state(kMercury) == "DOB" && c.solar_conjunction_strength(kMercury) > 0; },
         .to = report_append_forecast_1, .text = "Подъем умственной активности, предприимчивость и деловитость."},
        {.id = "4", .inside = "group C", .to = report_append_forecast_1,
         .text = "Хороший период для торговли, заключения договоров и благородного риска."},
        {.id = "5", .when = [](C c) {
             // The age bounds match those of group C, but the row stands outside that group and
             // must state them itself. It is the gate for rows 6 and 7. Natal Mars at DOB also
             // excludes row 8, which needs POR there.
             return c.person_age_between(19, 57) && c.solar_karmic_status(kMercury) > 0 && c.planet_state(kMars) == "DOB" &&
                    c.transit_to_natal_support_sum(kMercury) > 5; },
         .to = report_append_forecast_1,
         .text = "Хороший год, чтобы воплотить свои идеи и замыслы на практике, и удачный год для ручного труда."},
        {.id = "6", .inside = "5", .when = [](C c) {
             // Row 5 has already required natal Mars to be DOB. The POR asked for here comes from
             // the solar chart's own state array, so the two conditions do not contradict each
             // other.
             return c.afflicting_sum(kMars) > 8 && c.solar_point_state(kMars) == "POR"; },
         .to = report_append_forecast_1, .text = "Повышается конфликтность."},
        {.id = "7", .inside = "5", .when = [](C c) {
             // Saturn's natal support is sufficient alone: with 8, the Jupiter values no longer
             // matter. With 7 or less, both Jupiter conditions must hold, for instance an aphetic
             // status of 80 and a support of 7.
             return c.supporting_sum(kSaturn) > 7 ||
                    (c.aphetic_status(kJupiter) > 75 && c.solar_to_natal_support_sum(kJupiter) > 6); },
         .to = report_append_forecast_1, .text = "Возможен успех у спортсменов и путешественников."},
        {.id = "8", .when = [](C c) {
             // Row 9 has no gate and so accompanies this sentence, while row 10 adds its own
             // conditions. Mercury and Mars are read from the natal chart, Jupiter from the
             // transits.
             return c.person_age_between(19, 57) && c.planet_state(kMars) == "POR" && c.transit_planet_state(kJupiter) == "POR" &&
                    c.planet_state(kMercury) == "POR"; },
         .to = report_append_forecast_1, .text = "Остерегайтесь импульсивных поступков, особенно в поездках, соглашениях, письмах и переписке."},
        {.id = "9", .inside = "8", .to = report_append_forecast_1,
         .text = "Будьте очень осторожны с агентами, служащими, подчиненными и прислугой, ведь ум легко возбуждается и толкает к действию."},
        {.id = "10", .inside = "8", .when = [](C c) {
             // These bounds come on top of row 8 and are set high, with Mercury's the highest.
             // Afflictions of 14 for Saturn, 20 for Mercury and 14 for Uranus pass if the transit
             // Moon is POR; a Mercury value of 19 fails.
             return c.transit_to_natal_affliction_sum(kSaturn) > 13 && c.transit_planet_state(kMoon) == "POR" &&
                    c.transit_to_natal_affliction_sum(kMercury) > 19 && c.transit_to_natal_affliction_sum(kUranus) > 13; },
         .to = report_append_forecast_6, .text = "Возможны психические и нервные расстройства."},
        {.id = "11", .when = [](C c) {
             // The tense points of Mars and of Mercury are each held to the bound of 6; they are
             // not added up, so 10 for one and 5 for the other does not pass.
             return c.afflicting_sum(kMars) > 6 && c.solar_to_natal_affliction_sum(kMercury) > 9 &&
                    c.transit_tense_points(kMars) > 6 && c.solar_to_natal_state(kMercury) == "POR" &&
                    c.transit_tense_points(kMercury) > 6; },
         .to = report_append_forecast_1,
         .text = "Агрессивность толкает к поспешным, опрометчивым поступкам и неуместной критике, слова и голос становятся резкими."},
        {.id = "12", .when = [](C c) {
             // Row 13 follows whichever route succeeds, and row 14 asks for a solar affliction of
             // Mars above 5. By the second route, Pluto at 8, Mars at 4 and a natal karmic status
             // of -3 give rows 12 and 13 but not 14.
             return (c.transit_tense_points(kMars) > 3 && c.solar_to_natal_affliction_sum(kMercury) > 6 &&
                     c.solar_to_natal_state(kPluto) == "POR" && c.transit_tense_points(kPluto) > 3) ||
                    (c.solar_affliction_sum(kPluto) > 7 && c.solar_affliction_sum(kMars) > 3 && c.karmic_status(kMars) < -2); },
         .to = report_append_forecast_9,
         .text = "Интеллектуальное соперничество и агрессивная защита своих взглядов, споры приводят к обидам и резким словам."},
        {.id = "13", .inside = "12", .to = report_append_forecast_1, .text = "Бесцельные скитания, ссоры и пререкания."},
        {.id = "14", .inside = "12", .when = [](C c) { return c.solar_affliction_sum(kMars) > 5; },
         .to = report_append_forecast_1, .text = "Проблемой могут стать жаркие споры."},
        {.id = "15", .when = [](C c) {
             const int alcocoden = c.alcocoden_planet();
             // The natal alcocoden may be neither Mars nor Mercury, whereas the solar one is
             // checked against Mars only. The last condition sets the affliction of Mars against
             // the support of Mercury, two different planets, and a tie fails.
             return alcocoden != kMars && alcocoden != kMercury && c.solar_alcocoden() != kMars &&
                    c.solar_karmic_status(kMars) < -5 && c.karmic_status(kSaturn) < -6 && c.karmic_status(kMercury) < -5 &&
                    c.transit_tense_points(kMercury) > 5 && c.transit_tense_points(kPluto) > 4 &&
                    c.solar_to_natal_state(kMars) == "POR" && c.solar_to_natal_state(kMercury) == "POR" &&
                    c.solar_to_natal_affliction_sum(kMars) > c.solar_to_natal_support_sum(kMercury); },
         .to = report_append_forecast_6,
         .text = "Возможны умственное перевозбуждение, травма головного мозга, мозговая горячка и опасности в дороге."},
        {.id = "16", .when = [](C c) {
             const int alcocoden = c.alcocoden_planet();
             // The exclusions repeat those of row 15, but the bounds are milder and no karmic
             // status is involved. Row 15 does not imply this row: it places no demand on the
             // tense points of Mars, which must be above 4 here.
             return alcocoden != kMars && alcocoden != kMercury && c.solar_alcocoden() != kMars &&
                    c.transit_tense_points(kMars) > 4 && c.transit_tense_points(kMercury) > 3 &&
                    c.solar_to_natal_affliction_sum(kMercury) > 3 && c.solar_to_natal_state(kMercury) == "POR"; },
         .to = report_append_forecast_6, .text = "Возможны конфликты, грубость и резкость, поэтому любой ценой сохраняйте спокойствие."},
        {.id = "17", .when = [](C c) {
             // The outer brackets make the sex condition apply to both routes; without them it
             // would bind only to the first. The second route uses the ruler of natal cusp 8 as an
             // index. If that is Pluto, its bound of 3.5 is already covered by the 4.5 asked of
             // Pluto.
             return c.person_sex() == kMale &&
                    ((c.solar_affliction_sum(kMars) > 6 && c.transit_to_natal_affliction_sum(kPluto) > 9 &&
                      c.afflicting_sum(kPluto) > 13 && c.solar_to_natal_affliction_sum(kMars) > 9 &&
                      c.transit_to_natal_affliction_sum(kUranus) > 9 && c.solar_karmic_status(kMars) < 0) ||
                     (c.solar_karmic_status(kPluto) < -2 &&
                      c.solar_to_natal_affliction_sum(c.natal_cusp_ruler(8)) > 3.5 &&
                      c.transit_tense_points(kPluto) > 3.5 && c.solar_to_natal_affliction_sum(kPluto) > 4.5 &&
                      c.solar_affliction_sum(kPluto) > 7)); },
         .to = report_append_forecast_6,
         .text = "Повышается риск телесных повреждений в драках или при несчастных случаях на производстве."},
        {.id = "18", .inside = "17", .when = [](C c) {
             // If row 17 passed by its first route, the Mars affliction is already above 6 and
             // only the solar anareta decides. After the second route, the Mars bound of 3 still
             // has to be met. The sex condition is inherited from row 17.
             return c.solar_anareta() == kPluto && c.solar_affliction_sum(kMars) > 3; },
         .to = report_append_forecast_1, .text = "Возможны ссоры с родственниками, нередко из-за собственной неосторожности или агрессивности."},
        {.id = "19", .when = [](C c) {
             // The rulers of cusps 6 and 8 are looked up anew for each chart, so the number of
             // distinct planets varies. When one of them is Mars, Pluto or Neptune, its POR
             // condition coincides with one made by name.
             return c.solar_to_natal_affliction_sum(kPluto) > 7 && c.solar_to_natal_state(c.natal_cusp_ruler(8)) == "POR" &&
                    c.solar_to_natal_state(c.natal_cusp_ruler(6)) == "POR" && c.solar_to_natal_state(kMars) == "POR" &&
                    c.solar_to_natal_state(kPluto) == "POR" && c.solar_to_natal_affliction_sum(kMars) > 8 &&
                    c.solar_to_natal_state(kNeptune) == "POR"; },
         .to = report_append_forecast_6, .text = "Возможны острое инфекционное заболевание или необходимость хирургической операции."},
        {.id = "20", .when = [](C c) {
             // Support and affliction of Jupiter are added, so the row measures how heavily the
             // planet is aspected and not which side prevails: 9 and 9 give 18 and pass, as do 18
             // and 0, while 9 and 8 give 17 and fail.
             return c.supporting_sum(kJupiter) + c.afflicting_sum(kJupiter) > 17 &&
                    c.solar_to_natal_affliction_sum(kMercury) > 9 &&
                    c.solar_to_natal_affliction_sum(kMars) > c.solar_to_natal_support_sum(kVenus); },
         .to = report_append_forecast_9,
         .text = "Политические дебаты или споры из-за денег, нервное раздражение, импульсивные решения, острый язык и нетерпение в работе."},
        {.id = "21", .when = [](C c) {
             // Mercury and Mars are each checked in the solar chart and again in the transits to
             // the natal one. This row is also the gate for row 22, so loosening a bound here lets
             // that warning through more often too.
             return c.solar_affliction_sum(kMars) > 7 && c.solar_affliction_sum(kMercury) > 7 &&
                    c.solar_karmic_status(kMercury) < 0 && c.transit_to_natal_affliction_sum(kMercury) > 8 &&
                    c.solar_to_natal_state(kJupiter) == "POR" && c.transit_to_natal_affliction_sum(kMars) > 9; },
         .to = report_append_forecast_1,
         .text = "Это время таит много опасностей: остерегайтесь импульсивных действий в поездках, договорах и переписке."},
        {.id = "22", .inside = "21", .when = [](C c) {
             // Both values are natal, so after row 21 has passed the answer is fixed for a given
             // person. The sign of the karmic status is ignored: 7.5 and -7.5 both qualify.
             return c.aphetic_status(kJupiter) > 65 && std::fabs(c.karmic_status(kJupiter)) > 7; },
         .to = report_append_forecast_1, .text = "Будьте осторожнее в делах с агентами, служащими, подчиненными и прислугой."},
        {.id = "23", .when = [](C c) {
             // The first route needs three negative statuses at once, the second only the Moon's
             // together with a Mercury affliction above 9. Unset statuses read 0, which is not
             // negative, so missing data does not trigger either route.
             return (c.solar_karmic_status(kMercury) < 0 && c.solar_karmic_status(kSaturn) < 0 &&
                     c.solar_karmic_status(kMars) < 0) ||
                    (c.solar_karmic_status(kMoon) < 0 && c.transit_to_natal_affliction_sum(kMercury) > 9); },
         .to = report_append_forecast_1,
         .text = "Особенно тщательно выбирайте сторонников, чтобы избежать неприятностей из-за небрежных, неорганизованных и эмоциональных людей."},
    }},
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = "   пр МЕРКУРИЙ В СОЕДИНЕНИИ С ЮПИТЕРОМ радикса "},
        {.id = "1", .when = [](C c) {
             // A solar karmic status for Jupiter below -5 excludes rows 4, 5, 11 and 14 and group
             // I, which all need a positive value from the same array.
             return c.person_age_between(20, 58) && c.solar_affliction_sum(kMercury) > 7 &&
                    c.transit_to_natal_affliction_sum(kJupiter) > 9 && c.transit_tense_points(kJupiter) > 4 &&
                    c.solar_karmic_status(kJupiter) < -5; },
         .to = report_append_forecast_1, .text = "Контакты с начальством влекут очень неприятные последствия на работе."},
        {.id = "group H", .when = [](C c) { return c.person_age_between(15, 58); }},
        {.id = "2", .inside = "group H", .when = [](C c) {
             // Together with group H the real age window is above 15 and below 30. The limit
             // applies to both alternatives: at 22 a Mercury support of 8 is enough without the
             // two DOB states. Row 3 has no gate and follows this one.
             return c.person_age_years() < 30 &&
                    ((c.planet_state(kJupiter) == "DOB" && c.planet_state(kMercury) == "DOB") || c.supporting_sum(kMercury) > 7); },
         .to = report_append_forecast_9, .text = "Благоприятный год для любой учебы и разнообразных путешествий."},
        {.id = "3", .inside = "2", .to = report_append_forecast_9,
         .text = "Прекрасное время для поездки с любой целью и удачный год для сдачи экзаменов."},
        {.id = "4", .inside = "group H", .when = [](C c) {
             // Both karmic bounds refer to the solar chart. Jupiter's transit support has no fixed
             // minimum, but must exceed Saturn's affliction: 3 against 2 passes, 9 against 9 does
             // not.
             return c.solar_karmic_status(kJupiter) > 4 &&
                    c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_karmic_status(kMercury) > 3; },
         .to = report_append_forecast_1, .text = "Возможен доход от какого-либо начинания."},
        {.id = "5", .when = [](C c) {
             // This row is outside group H and so has no age limits. Its Jupiter and Mercury
             // states are the opposite of those in row 6, read from the same array, so the two
             // sentences never come from one hit.
             return c.solar_karmic_status(kMercury) > 3 && c.solar_karmic_status(kJupiter) > 3 &&
                    c.solar_to_natal_state(kJupiter) == "DOB" && c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.solar_support_total() > c.solar_affliction_total(); },
         .to = report_append_forecast_9,
         .text = "Все благоприятствует преподаванию, интеллектуальным достижениям и удаче, связанной с другими странами и иностранными языками."},
        {.id = "6", .when = [](C c) {
             // Saturn at POR keeps this row apart from row 7, which needs Saturn at DOB. Row 10
             // shares only the POR of Jupiter and can appear beside it.
             return c.solar_to_natal_state(kJupiter) == "POR" && c.solar_to_natal_state(kSaturn) == "POR" &&
                    c.transit_tense_points(kJupiter) > 2 && c.transit_tense_points(kSaturn) > 2 &&
                    c.solar_to_natal_state(kMercury) == "POR"; },
         .to = report_append_forecast_6,
         .text = "Остерегайтесь пренебрежения приличиями, недисциплинированности, расточительности и невыполненных обещаний, которые могут довести до суда, и избегайте нервного перевозбуждения и нарушений кровообращения."},
        {.id = "7", .when = [](C c) {
             // The supports of Mercury and Jupiter are solar-to-natal sums, while the comparison
             // with Saturn's affliction uses the transit sums. Both layers have to agree before
             // the sentence is written.
             return c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_to_natal_state(kMercury) == "DOB" && c.solar_to_natal_support_sum(kMercury) > 5 &&
                    c.solar_to_natal_state(kSaturn) == "DOB" && c.solar_to_natal_support_sum(kJupiter) > 5; },
         .to = report_append_forecast_1, .text = "Вероятен успех в коммерции."},
        {.id = "8", .when = [](C c) {
             // The balance tested is natal, and the Mercury bound is only 2, so for someone whose
             // natal support prevails, the three DOB states do most of the deciding.
             return c.supporting_total() > c.afflicting_total() && c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.solar_to_natal_support_sum(kMercury) > 2 && c.solar_to_natal_state(kPluto) == "DOB" &&
                    c.solar_to_natal_state(kJupiter) == "DOB"; },
         .to = report_append_forecast_1, .text = "Год хорош для переписки, посредничества, торговли, дел с властями и любых других дел."},
        {.id = "9", .when = [](C c) {
             // Mercury has to pass 7 in both the transit and the solar-to-natal sums. Values of 8
             // and 7 fail because neither sum can stand in for the other.
             return c.transit_to_natal_support_sum(kMercury) > 7 && c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.solar_to_natal_support_sum(kVenus) > 3 && c.solar_to_natal_support_sum(kMercury) > 7; },
         .to = report_append_forecast_9,
         .text = "Расширяется интеллектуальная деятельность, появляется сильное желание учиться и повышать свою культуру."},
        {.id = "10", .when = [](C c) {
             return c.solar_to_natal_affliction_sum(kJupiter) > 7 && c.solar_to_natal_affliction_sum(kMercury) > 7 &&
                    c.solar_to_natal_state(kJupiter) == "POR"; },
         .to = report_append_forecast_1, .text = "Лучше оставаться дома, так как в деловых поездках возможны неприятности."},
        {.id = "11", .when = [](C c) {
             // The Venus condition asks only for some support, so any positive amount counts,
             // while a sum of 0, also the value when nothing was set, stops the row.
             return c.solar_support_total() > c.solar_affliction_total() && c.solar_karmic_status(kJupiter) > 0 &&
                    c.solar_to_natal_state(kMercury) == "DOB" && c.solar_to_natal_support_sum(kVenus) > 0 &&
                    c.solar_to_natal_state(kNeptune) == "DOB"; },
         .to = report_append_forecast_7,
         .text = "Хороший год для долгосрочных планов, отношений и союзов, браков (прежде всего по расчету), связей за границей и духовных занятий."},
        {.id = "group I", .when = [](C c) {
             // This group writes nothing and sets no age limits; rows 12 and 13 each bring their
             // own. Karmic status must be positive for both planets in both charts, so a single 0
             // among the four closes the group.
             return c.karmic_status(kJupiter) > 0 && c.karmic_status(kMercury) > 0 && c.solar_karmic_status(kJupiter) > 0 &&
                    c.solar_karmic_status(kMercury) > 0 && c.solar_to_natal_state(kMercury) == "DOB" &&
                    c.transit_to_natal_support_sum(kMercury) > c.transit_to_natal_affliction_sum(kSaturn); }},
        {.id = "12", .inside = "group I", .when = [](C c) { return c.person_age_years() < 30; },
         .to = report_append_forecast_1, .text = "Благоприятное время для поступления в университет."},
        {.id = "13", .inside = "group I", .when = [](C c) {
             // Only an upper age limit is set. A person of 25 with a natal Mercury support of 8
             // gets this sentence and also row 12, while at 40 only this one remains.
             return c.supporting_sum(kMercury) > 7 && c.person_age_years() < 60; },
         .to = report_append_forecast_9,
         .text = "Благоприятное время для литературной работы, преподавания, чтения лекций, подготовки рукописей и работы с прессой."},
        {.id = "group J", .when = [](C c) {
             const int anareta = c.anareta_planet();
             // A gate without text for rows 14 to 16. It reads natal values only, so for one
             // person it is either open or closed in every forecast, and the yearly differences
             // come from the rows inside it.
             return anareta != kMercury && anareta != kJupiter && c.karmic_status(kMercury) > 0 &&
                    c.karmic_status(kJupiter) > 0; }},
        {.id = "14", .inside = "group J", .when = [](C c) {
             // The aphetic and karmic statuses are those of the solar chart, although the group
             // has just checked the natal karmic status of the same planet; a good natal value
             // alone does not carry this row.
             return c.solar_aphetic_status(kJupiter) > 70 && c.solar_karmic_status(kJupiter) > 5 &&
                    c.transit_to_natal_support_sum(kJupiter) > 7; },
         .to = report_append_forecast_1, .text = "Вы будете путешествовать (в другие страны)."},
        {.id = "15", .inside = "group J", .when = [](C c) { return c.solar_karmic_status(kMercury) > 3; },
         .to = report_append_forecast_1, .text = "Вы получите выгоду благодаря родственникам."},
        {.id = "16", .inside = "group J", .when = [](C c) {
             // Jupiter's transit support faces two limits, and the higher one decides. With a
             // Saturn affliction of 8 it must be above 8; with an affliction of 2 it must still be
             // above 6. The health comparison is natal, and a tie fails.
             return c.health_score() > c.illness_score() && c.solar_support_sum(kJupiter) > 6 &&
                    c.transit_to_natal_support_sum(kJupiter) > 6 &&
                    c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_karmic_status(kSaturn) > 0 && c.solar_point_state(kSaturn) == "DOB" &&
                    c.solar_to_natal_state(kPluto) == "DOB"; },
         .to = report_append_forecast_1, .text = "Это время, когда здоровье, благополучие и успех могут стать явью."},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный Меркурий в соединении с Сатурном радикса "},
        {.id = "group K", .when = [](C c) {
             // Gate without text for rows 1, 2 and 4, and through row 2 for row 3. Jupiter at DOB
             // keeps the whole group apart from row 5, which needs POR from the same array.
             return c.person_age_between(17, 57) && c.solar_to_natal_state(kJupiter) == "DOB" && c.planet_state(kSaturn) == "POR"; }},
        {.id = "1", .inside = "group K", .when = [](C c) {
             // Jupiter must be POR here although the group asked for DOB. The words come from
             // different arrays, transits to natal here and solar to natal there, so both can be
             // true at once.
             return c.transit_to_natal_affliction_sum(kMercury) > 8 && c.solar_point_state(kMercury) == "POR" &&
                    c.transit_to_natal_state(kJupiter) == "POR"; },
         .to = report_append_forecast_1, .text = "Трудности с официальными учреждениями и документами, задержки в делах и поездках."},
        {.id = "2", .inside = "group K", .when = [](C c) {
             // The Mercury state and the affliction bound of 8 are shared with row 1; the two
             // negative karmic statuses take the place of its Jupiter condition. Row 3 has no gate
             // and follows this sentence.
             return c.solar_point_state(kMercury) == "POR" && c.solar_karmic_status(kMercury) < 0 &&
                    c.solar_karmic_status(kSaturn) < 0 && c.transit_to_natal_affliction_sum(kMercury) > 8; },
         .to = report_append_forecast_1, .text = "Транспорт и почта могут задерживаться из-за заторов."},
        {.id = "3", .inside = "2", .to = report_append_forecast_1, .text = "Возможны нарушения расписаний, отмена поездов и авиарейсов."},
        {.id = "4", .inside = "group K", .when = [](C c) { return c.transit_to_natal_support_sum(kSaturn) > 8; },
         .to = report_append_forecast_1,
         .text = "Обстоятельства возлагают серьезные обязательства и ответственность, ум становится устойчивее и осторожнее, но легко впадает в уныние и подозрительность, а честолюбие проявляется сильнее."},
        {.id = "5", .when = [](C c) {
             const int ruler12 = c.natal_cusp_ruler(12);
             // The ruler of natal cusp 12 serves as index for both a solar and a transit value. If
             // it is Pluto or Saturn, its tense points above 4 already satisfy the lower bound set
             // for that planet by name.
             return c.karmic_status(kJupiter) < -6 && c.solar_affliction_sum(ruler12) > 8 &&
                    c.solar_to_natal_state(kJupiter) == "POR" && c.solar_to_natal_state(kSaturn) == "POR" &&
                    c.transit_tense_points(ruler12) > 4 && c.solar_to_natal_state(kMercury) == "POR" &&
                    c.transit_tense_points(kPluto) > 3 && c.transit_tense_points(kSaturn) > 1; },
         .to = report_append_forecast_1, .text = "Возможно наказание за сомнительные финансовые операции."},
        {.id = "6", .when = [](C c) {
             // Saturn's POR excludes row 8, which wants DOB for it. The affliction bounds differ
             // by planet: 8 for Saturn and 7 for Mercury pass, while the same figures the other
             // way round fail on Saturn.
             return c.solar_to_natal_state(kMercury) == "POR" && c.solar_to_natal_affliction_sum(kSaturn) > 7 &&
                    c.solar_to_natal_state(kSaturn) == "POR" && c.solar_to_natal_affliction_sum(kMercury) > 6 &&
                    c.solar_to_natal_state(kUranus) == "POR"; },
         .to = report_append_forecast_7,
         .text = "Новые знакомства не завязываются, а старые связи охладевают и могут оборваться, отчего на душе неуютно."},
        {.id = "7", .when = [](C c) {
             // Mercury is tested on both levels, below -2 in the natal chart and below -4 in the
             // solar one. The dignity score of Saturn only has to be negative, so an unset 0 does
             // not qualify.
             return c.essential_dignity_score(kSaturn) < 0 && c.karmic_status(kMercury) < -2 &&
                    c.solar_karmic_status(kMercury) < -4 && c.transit_tense_points(kPluto) > 5 &&
                    c.solar_to_natal_state(kMercury) == "POR" && c.solar_to_natal_state(kMoon) == "POR" &&
                    c.solar_to_natal_affliction_sum(kMars) > 5 && c.transit_tense_points(kMercury) > 3; },
         .to = report_append_forecast_1, .text = "Семья и родственники начинают придираться и на время мешают Вам."},
        {.id = "8", .when = [](C c) {
             // Support for Saturn and affliction of Venus are required together, matching the two
             // halves of the sentence. Saturn at DOB also means that rows 5, 6 and 9 cannot appear
             // on the same hit.
             return c.transit_to_natal_support_sum(kSaturn) > 8 && c.transit_to_natal_affliction_sum(kVenus) > 9 &&
                    c.solar_to_natal_state(kVenus) == "POR" && c.solar_to_natal_state(kSaturn) == "DOB"; },
         .to = report_append_forecast_7, .text = "Неблагоприятный год для любви, но возможны хорошие контакты с пожилыми людьми."},
        {.id = "9", .when = [](C c) {
             // An affliction above 8 includes the bound of 7 in row 6, so when this row is
             // written, row 6 still depends on Uranus being POR and on a Mercury affliction above
             // 6.
             return c.solar_to_natal_state(kMercury) == "POR" && c.solar_to_natal_state(kSaturn) == "POR" &&
                    c.solar_to_natal_affliction_sum(kSaturn) > 8; },
         .to = report_append_forecast_1, .text = "Тяжелая работа может подорвать Ваши жизненные силы."},
        {.id = "10", .when = [](C c) {
             // Two similar sums are read for Saturn: support within the transits, which must be
             // above 6, and support by transits to the natal chart, which only has to be positive.
             // Swapping the accessors would change the result.
             return c.transit_to_natal_affliction_sum(kSaturn) > 13 && c.transit_support_sum(kSaturn) > 6 &&
                    c.transit_to_natal_support_sum(kSaturn) > 0 && c.solar_affliction_sum(kSaturn) > 7; },
         .to = report_append_forecast_1, .text = "Тяжелый труд или серьезные обязанности угнетают разум и отнимают жизненную энергию."},
        {.id = "11", .when = [](C c) { return c.solar_karmic_status(kSaturn) < 0 && c.karmic_status(kMercury) < 0; },
         .to = report_append_forecast_1,
         .text = "Недоверчивость, эгоизм, медлительность, обидчивость и пессимизм в отношении будущего, причем в основном по собственной вине."},
        {.id = "12", .when = [](C c) {
             // The first two conditions are the entire gate of row 11, so whenever this sentence
             // passes, that one has passed too. The rest narrows it down to years with pressure on
             // Saturn, Jupiter, Mercury and Mars.
             return c.solar_karmic_status(kSaturn) < 0 && c.karmic_status(kMercury) < 0 &&
                    c.transit_to_natal_affliction_sum(kSaturn) > c.transit_to_natal_support_sum(kJupiter) &&
                    c.solar_to_natal_affliction_sum(kJupiter) > 5 && c.solar_karmic_status(kMercury) < -4 &&
                    c.solar_karmic_status(kMars) < 0; },
         .to = report_append_forecast_1, .text = "Неблагоприятный год для переговоров, поездок, переписки и денежных дел."},
        {.id = "13", .when = [](C c) {
             // A positive status for Saturn makes this the counterpart of rows 11 and 12, which
             // need a negative one; at exactly 0 none of the three is written. Saturn's support is
             // weighed against Mercury's affliction.
             return c.solar_karmic_status(kSaturn) > 0 && c.solar_support_sum(kSaturn) > c.solar_affliction_sum(kMercury); },
         .to = report_append_forecast_1, .text = "Вы склонны мириться с вмешательством старших по возрасту людей."},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "   СОЕДИНЕНИЕ прогрессивного МЕРКУРИя С УРАНОМ радикса "},
        {.id = "1", .to = report_append_forecast_9,
         .text = "В лучшем случае новые идеи, приключения, контакты, перемены, внезапные повороты, необычные люди, интуиция, изобретения, неожиданные выигрыши и помощь друзей."},
        {.id = "2", .when = [](C c) { return c.solar_karmic_status(kMercury) > 0; },
         .to = report_append_forecast_9, .text = "Очень хорошее время, чтобы начать изучать что-то новое."},
        {.id = "3", .to = report_append_forecast_1,
         .text = "В худшем случае опасность при работе с механизмами, за рулем или в воздухе, поэтому передвижений лучше избегать."},
        {.id = "4", .when = [](C c) {
             // Rows 1 and 3 have no gate and go to their writers on each hit, so only rows 2 and 4
             // differ by chart. They exclude each other, since one needs a positive and the other
             // a negative status for Mercury.
             return c.solar_karmic_status(kMercury) < 0 &&
                    c.transit_to_natal_affliction_sum(kUranus) > c.transit_to_natal_support_sum(kSaturn) &&
                    c.transit_to_natal_affliction_sum(kMercury) > 9; },
         .to = report_append_forecast_9, .text = "Есть некоторая склонность к нервному возбуждению и эксцентричным поступкам."},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивный МЕРКУРИЙ в соединении с Нептуном радикса "},
        {.id = "1", .when = [](C c) {
             // Chiron appears here only as an index into the transit points; this table has no
             // case for it as a natal point. Values of 14, 3 and 9 pass in the order written, and
             // 13 for Neptune fails.
             return c.transit_to_natal_affliction_sum(kNeptune) > 13 && c.transit_tense_points(kChiron) > 2 &&
                    c.transit_to_natal_affliction_sum(kMercury) > 8; },
         .to = report_append_forecast_1, .text = "Вас могут постичь разочарование, обман или мошенничество."},
    }},
    // No header line for natal Pluto: the hit goes straight to its sentences.
    {.value = kPluto, .rows = {
        {.id = "1", .when = [](C c) {
             // The three states are natal, so for one person only the age turns this row on or
             // off. It also guards row 2, which adds a bound on Pluto's transit tense points.
             return c.person_age_between(19, 60) && c.planet_state(kPluto) == "POR" && c.planet_state(kJupiter) == "POR" &&
                    c.planet_state(kMercury) == "POR"; },
         .to = report_append_forecast_1,
         .text = "Будьте осторожнее с кредитами и финансами, соблюдайте меру, распоряжаясь чужими деньгами и имея дело с крупными организациями."},
        {.id = "2", .inside = "1", .when = [](C c) { return c.transit_tense_points(kPluto) > 6; },
         .to = report_append_forecast_1, .text = "Избегайте кpиминального pиска."},
    }},
}};
// clang-format on

}  // namespace

// The table sits in the unnamed namespace, so other files reach it only through this function,
// whose address is stored in the Mercury pass. It returns a reference to an object that lasts as
// long as the program; run_pass asks for it again on each hit.
const ConjunctionRows& progressed_mercury_rows() { return kMercuryRows; }
