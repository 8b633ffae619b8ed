// Rows of the progressed Sun and the progressed Moon against the natal points.
#include <cmath>

#include "forecast/progressions/progressed_conjunctions.h"
#include "report/report_channels.h"
#include "reading/forecast_lines.h"

namespace {

using C = const ProgressedCtx&;
// The "H" rows of both tables send their titles through this one name, so changing it here moves
// the headings of the Sun and the Moon tables together. Being constexpr, it needs
// report_progression_header to stay usable in a constant expression, as a function name is.
constexpr auto header = report_progression_header;

// clang-format off
const ConjunctionRows kSunRows{"progressed_inner_planets_conjunction_texts (Sun)", natal_point_under_test, {
    {.value = kAscendant, .rows = {
        {.id = "H", .when = [](C c) { return c.birth_time_accuracy() == kBirthTimeToTheMinute; },
         .to = header, .text = "  Прогрессивное Солнце в соединении с ASC "},
    }},
    {.value = kMoon, .rows = {
        {.id = "H", .when = [](C c) { return c.birth_time_unknown() == kBirthTimeKnown; },
         .to = header, .text = "  Прогрессивное Солнце в соединении с Луной радикса "},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивное Солнце в соединении с Меркурием радикса "},
        {.id = "1", .when = [](C c) {
             // Eight tests must all hold, and the bounds are strict: aphetic_status(kMercury) at
             // 49 with karmic_status(kMercury) at -3 can pass, while 50 or -2 closes the row
             // whatever the Neptune values are.
             return c.aphetic_status(kMercury) < 50 && c.afflicting_sum(kMercury) > 9 && c.karmic_status(kMercury) < -2 &&
                    c.essential_dignity_score(kMercury) < -5 && c.karmic_status(kNeptune) < 0 &&
                    c.transit_to_natal_affliction_sum(kNeptune) > 9 && c.transit_tense_points(kNeptune) > 4 &&
                    c.transit_tense_points(kMercury) > 4; },
         .to = report_append_forecast_1,
         .text = "Возможны неудачи и потери из-за молодых людей, учителей, студентов, а также воров, мошенников или лжецов."},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = "  Cоединениe Прогрессивного Солнца с Венерой радикса "},
        {.id = "1", .when = [](C c) {
             // Either bracketed route is enough. With solar_aphetic_status(kVenus) at 85, transit
             // support at 7 and solar_karmic_status(kVenus) at -4, the second route passes without
             // asking Neptune, because fabs turns -4 into 4, which is above 3.
             return (c.supporting_sum(kNeptune) > 8 && c.aphetic_status(kVenus) > 90 && c.solar_support_sum(kVenus) > 2.5 &&
                     c.benefic_points(kVenus) > 12 && c.solar_to_natal_support_sum(kVenus) > 4.5) ||
                    (c.solar_aphetic_status(kVenus) > 80 && c.transit_to_natal_support_sum(kVenus) > 6 &&
                     std::fabs(c.solar_karmic_status(kVenus)) > 3); },
         .to = report_append_forecast_7,
         .text = "Пробуждается любовь: отношения завязываются легче и становятся ближе."},
        {.id = "2", .inside = "1", .when = [](C c) {
             // The outer brackets put both routes under the two planet vetoes; without them &&
             // would bind first and the first route would escape the vetoes. Ids restart under
             // each natal point of this table, so an .inside has to be read within its own entry.
             return ((c.solar_support_sum(kVenus) > 5 && c.solar_aphetic_status(kMars) > 50) ||
                     (c.solar_aphetic_status(kMars) > 40 && c.solar_to_natal_support_sum(kVenus) > 4.7)) &&
                    c.anareta_planet() != kNeptune && c.solar_anareta() != kVenus; },
         .to = report_append_forecast_7, .text = "Женитьба или романтические отношения."},
        {.id = "3", .inside = "2", .when = [](C c) {
             // Equal scores, two zeros included, leave the sentence out. Its text starts from "if
             // already married", so it leans on the marriage line of row 2 and would lose its
             // sense if moved out from under it.
             return c.life_score_children() > c.life_score_children_troubles(); },
         .to = report_append_forecast_7, .text = "Если уже женаты - рождение ребенка."},
        {.id = "4", .inside = "1", .when = [](C c) {
             // Jupiter's support has two bars to clear, the fixed 9 and Saturn's affliction. With
             // Saturn at 12, a Jupiter of 10 passes the first and fails the second; 13 passes
             // both.
             return c.solar_aphetic_status(kVenus) > 99 && c.transit_to_natal_support_sum(kJupiter) > 9 &&
                    c.transit_to_natal_support_sum(kJupiter) > c.transit_to_natal_affliction_sum(kSaturn) &&
                    c.solar_support_sum(kVenus) > 4 && c.transit_to_natal_support_sum(kNeptune) > 6; },
         .to = report_append_forecast_7,
         .text = "Пробуждается желание наслаждаться роскошью, музыкой, театром, развлечениями и всеми удобствами жизни."},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивное Солнце в соединении с Марсом радикса "},
        {.id = "1", .when = [](C c) {
             // Rows 2 to 6 sit inside this one, so a change to these limits reaches them too. Rows
             // 7, 8 and 9 have no .inside and are judged on their own. Equal earth and water
             // totals close the gate.
             return c.transit_to_natal_affliction_sum(kMars) > 8 && c.solar_aphetic_status(kMars) > 75 &&
                    c.solar_earth_total() > c.solar_water_total(); },
         .to = report_append_forecast_1,
         .text = "Сильно возбужденные желания склоняют к невоздержанности и опрометчивым поступкам."},
        {.id = "2", .inside = "1", .when = [](C c) {
             // For Lilith it is a high solar karmic status that adds to the unfavourable side, the
             // reverse of the planets in the neighbouring warning rows, where a low value does. Do
             // not flip the sign to match them.
             return c.afflicting_sum(kJupiter) > 7 && c.solar_karmic_status(kLilith) > 8; },
         .to = report_append_forecast_1,
         .text = "Животные инстинкты могут сильно влиять на душевное состояние."},
        {.id = "3", .inside = "1", .when = [](C c) {
             // The low limit is on aphetic_status, while the parent row sets a high one on
             // solar_aphetic_status. These are separate readings of Mars, so 40 in the first and
             // 80 in the second satisfy both rows.
             return c.aphetic_status(kMars) < 50 && c.transit_tense_points(kMars) > 5 &&
                    c.transit_to_natal_affliction_sum(kUranus) > 9 && c.transit_to_natal_affliction_sum(kNeptune) > 8 &&
                    c.solar_affliction_sum(kMars) > 8 && c.solar_karmic_status(kMars) < -4; },
         .to = report_append_forecast_6,
         .text = "Есть опасность острых воспалительных заболеваний и несчастных случаев от огня, оружия, механизмов, горячей воды или электричества."},
        {.id = "4", .inside = "1", .when = [](C c) {
             // A promising sentence under a warning parent, so it asks for more: Mars as
             // alcocoden, an age of at least 26 in whole years, and strong Jupiter readings. If
             // Jupiter is the anareta, the sentence is withheld even when its sums are high.
             return c.alcocoden_planet() == kMars && c.person_age_years() > 25 &&
                    c.transit_to_natal_support_sum(kJupiter) > 8 && c.solar_karmic_status(kJupiter) > 5 &&
                    c.anareta_planet() != kJupiter; },
         .to = report_append_forecast_1,
         .text = "Успех и продвижение по службе возможны через опасные ситуации и состязания."},
        {.id = "5", .inside = "1", .when = [](C c) {
             // Close to row 3 but looser on Mars: a solar affliction sum of 8 passes here and
             // fails there, where it must exceed 8. The two rows also write to different channels.
             return c.aphetic_status(kMars) < 50 && c.solar_karmic_status(kMercury) < 0 && c.solar_affliction_sum(kMars) > 7; },
         .to = report_append_forecast_1,
         .text = "Вы действуете поспешно, порывисто и неосмотрительно."},
        {.id = "6", .inside = "1", .when = [](C c) {
             // Three Jupiter readings must agree. Row 6 of natal Saturn uses the same trio with
             // the karmic limit at -4, so a value of -5 fails here and passes there.
             return c.solar_karmic_status(kJupiter) < -5 && c.transit_tense_points(kJupiter) > 4 &&
                    c.transit_to_natal_affliction_sum(kJupiter) > 7; },
         .to = report_append_forecast_1,
         .text = "Есть опасность споров с начальством, руководителями или чиновниками, которые могут закончиться для Вас плохо."},
        {.id = "7", .when = [](C c) {
             // Judged even when row 1 is closed: with Mars's transit affliction at 8 or less this
             // sentence can still appear, since it looks at Saturn's affliction instead.
             return c.karmic_status(kMars) < -4 && c.transit_to_natal_affliction_sum(kSaturn) > 8; },
         .to = report_append_forecast_1,
         .text = "Дела, начатые в это время, принесут много неизбежных проблем."},
        {.id = "8", .when = [](C c) {
             // The gate does not look at the houses Mars rules or occupies. The text states that
             // condition itself and leaves it to the reader, so the sentence goes out with or
             // without such a placement.
             return c.solar_karmic_status(kMars) < 0 && c.afflicting_sum(kMars) > 8 && c.solar_aphetic_status(kJupiter) > 65; },
         .to = report_append_forecast_1,
         .text = "Живите умереннее, сдерживайте желания, избегайте споров, берегите здоровье, силы и репутацию. Если в карте рождения Марс управляет восьмым, двенадцатым или четвертым домом или стоит в нем, избегайте рискованных занятий: период несет угрозу жизни."},
        {.id = "9", .when = [](C c) { return c.solar_yang_emphasis_count() > c.solar_yin_emphasis_count(); },
         .to = report_append_forecast_1,
         .text = "Период может принести прилив сил и творческой активности."},
    }},
    // The one sentence of natal Jupiter waits behind a gate that never holds; only
    // the header is written.
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивное Солнце в соединении с Юпитером радикса "},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивное Солнце в соединении с Сатурном радикса "},
        {.id = "1", .when = [](C c) {
             // The Saturn limit of 2 lets a mildly positive status through: 1 passes, 2 does not.
             // The Moon must be strictly negative, so a zero there closes the row.
             return c.solar_karmic_status(kSaturn) < 2 && c.transit_to_natal_affliction_sum(kSaturn) > 3 &&
                    c.transit_to_natal_affliction_sum(kMoon) > 6 && c.solar_karmic_status(kMoon) < 0; },
         .to = report_append_forecast_6,
         .text = "Жизненные силы сильно подавлены враждебными, сковывающими или противодействующими обстоятельствами вокруг Вас."},
        {.id = "2", .when = [](C c) {
             // Head of a chain: rows 3, 5 and 6 hang on it directly, row 4 through row 3, and rows
             // 7 to 10 through row 6. Tightening one limit here can silence eight further
             // sentences.
             return c.solar_karmic_status(kSaturn) < 0 && c.transit_to_natal_affliction_sum(kSaturn) > 9 &&
                    c.karmic_status(kSun) < 0; },
         .to = report_append_forecast_1,
         .text = "Возможны многочисленные неприятности с землевладельцами, рабочими, торговцами товарами первой необходимости или пожилыми людьми."},
        {.id = "3", .inside = "2", .when = [](C c) {
             // Three tests fall on Pluto and three on Saturn, and one weak reading on either side
             // is enough to close the row, for example Pluto's tense points at exactly 4.
             return c.solar_affliction_sum(kPluto) > 9 && c.solar_karmic_status(kPluto) < 0 &&
                    c.transit_tense_points(kPluto) > 4 && c.transit_tense_points(kSaturn) > 4 &&
                    c.solar_affliction_sum(kSaturn) > 7 && c.solar_to_natal_affliction_sum(kSaturn) > 6; },
         .to = report_append_forecast_1,
         .text = "Возможны потери от бурь, наводнений, кораблекрушений или морозов."},
        {.id = "4", .inside = "3", .when = [](C c) {
             // Raises Pluto's bar from above 4 in the parent to above 5. With 5 tense points row 3
             // may be written while this one stays silent.
             return c.transit_tense_points(kPluto) > 5 && c.transit_tense_points(kMars) > 5; },
         .to = report_append_forecast_1,
         .text = "Против Вас будут направлены зависть, гнев и ревность."},
        {.id = "5", .inside = "2", .when = [](C c) {
             // Under row 2 Saturn's transit affliction is already above 9 and its solar karmic
             // status below 0, so here the age, the illness score, the Moon and the "POR" state
             // decide. The milder Saturn limits would start to count if the row were moved out.
             return c.person_age_years() > 40 && c.illness_score() > 30 && c.solar_karmic_status(kMoon) < -2.5 &&
                    c.solar_affliction_sum(kMoon) > 5 && c.solar_affliction_sum(kSaturn) > 2.5 &&
                    c.transit_to_natal_affliction_sum(kMoon) > 1 && c.transit_to_natal_affliction_sum(kSaturn) > 2 &&
                    c.solar_karmic_status(kSaturn) < 2 && c.solar_to_natal_state(kSaturn) == "POR"; },
         .to = report_append_forecast_6, .text = "Вероятно возникнут трудности со здоровьем."},
        {.id = "6", .inside = "2", .when = [](C c) {
             // Opens rows 7 to 10. Row 10 has no .when, so its closing sentence follows whenever
             // this gate and those above it hold.
             return c.solar_karmic_status(kJupiter) < -4 && c.transit_to_natal_affliction_sum(kUranus) > 8 &&
                    c.transit_to_natal_affliction_sum(kJupiter) > 7 && c.transit_tense_points(kJupiter) > 4 &&
                    c.transit_to_natal_minor_tense(kPluto) > 1; },
         .to = report_append_forecast_1, .text = "Это опасное время для путешествий."},
        {.id = "7", .inside = "6", .when = [](C c) {
             // Row 5 needs an age above 40 and this one an age below 30, so the two cannot both be
             // written for the same person; between 30 and 40 neither is.
             return c.person_age_years() < 30 && c.transit_to_natal_affliction_sum(kMoon) > 9; },
         .to = report_append_forecast_1,
         .text = "Возможны трудности, которые застанут Ваших родителей врасплох."},
        {.id = "8", .inside = "6", .when = [](C c) {
             // Jupiter's tense points must rise from above 4, enough for row 6, to above 6. At 5
             // the travel warning can appear without this one.
             return c.transit_tense_points(kJupiter) > 6 && c.solar_affliction_sum(kJupiter) > 7; },
         .to = report_append_forecast_1,
         .text = "В этот период могут пострадать Ваша репутация и доброе имя."},
        {.id = "9", .inside = "6", .when = [](C c) {
             // The first route rests on Saturn being the anareta. The second does without that and
             // asks for more in return: with another planet as anareta, a transit affliction of 12
             // fails, since it must exceed 13.
             return (c.anareta_planet() == kSaturn && c.karmic_status(kSouthNode) < 0 &&
                     c.transit_to_natal_affliction_sum(kSaturn) > 9) ||
                    (c.karmic_status(kSaturn) < -5 && c.afflicting_sum(kSaturn) > 9 && c.aphetic_status(kSaturn) < 45 &&
                     c.transit_to_natal_affliction_sum(kSaturn) > 13 && c.solar_karmic_status(kUranus) < 0); },
         .to = report_append_forecast_1,
         .text = "В жизни возможны большие трудности."},
        {.id = "10", .inside = "6", .to = report_append_forecast_9,
         .text = "Под гнетом трудностей этого периода ум может стать косным, узким и ограниченным. Ценность этих испытаний в том, что они избавляют от неуверенности мысли и расплывчатости целей."},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивное Солнце в соединении с Ураном радикса "},
        {.id = "1", .when = [](C c) {
             // Natal Uranus needs transit support above 8 for the row to pass; 7 gets through the
             // first test and stops at the last. The states are matched as exact text, which
             // relies on the method returning a string class, as == on plain char pointers would
             // compare addresses.
             return c.transit_to_natal_support_sum(kUranus) > 6 && c.solar_aphetic_status(kPluto) > 65 &&
                    c.aphetic_status(kUranus) > 55 && c.solar_to_natal_state(kVenus) == "DOB" &&
                    c.solar_to_natal_state(kUranus) == "DOB" && c.solar_aphetic_status(kUranus) > 75 &&
                    c.transit_to_natal_support_sum(kUranus) > 8; },
         .to = report_append_forecast_9, .text = forecast_lines::kPeriodOfRomance},
        {.id = "2", .when = [](C c) {
             // Affliction sums are read here and support sums in row 1, so the two gates do not
             // exclude each other and a chart can receive both the favourable sentence and this
             // warning.
             return c.transit_to_natal_affliction_sum(kUranus) > 8 && c.solar_affliction_sum(kUranus) > 5 &&
                    c.solar_karmic_status(kMars) < -4; },
         .to = report_append_forecast_6,
         .text = "Взрывоопасная обстановка в доме: наибольшую опасность представляют электричество, проводка и электроприборы."},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивное Солнце в соединении с Нептуном радикса "},
    }},
    // No header line for natal Pluto: the hit goes straight to its sentences.
    {.value = kPluto, .rows = {
        {.id = "1", .to = report_append_forecast_1,
         .text = "Возникает огромная энергия, которую можно направить во благо, сдерживая ее отрицательные стороны."},
        {.id = "2", .when = [](C c) {
             // Both age limits are exclusive, which in whole years means 17 to 44. This entry has
             // no heading and its row 1 has no gate, so this sentence comes after that one when it
             // passes.
             return c.person_age_years() > 16 && c.person_age_years() < 45 && c.solar_aphetic_status(kMars) > 75 &&
                    c.solar_to_natal_support_sum(kPluto) > 6 && c.solar_aphetic_status(kUranus) > 65 &&
                    c.solar_aphetic_status(kVenus) > c.solar_aphetic_status(kSaturn); },
         .to = report_append_forecast_7,
         .text = "Возможен временный всплеск сексуальной активности."},
    }},
}};

// Uses the same natal point selector as the Sun table; the label in brackets tells the two apart.
// Of its eight entries, six hold a heading alone, and there is none for the Ascendant, the Moon or
// Pluto.
const ConjunctionRows kMoonRows{"progressed_inner_planets_conjunction_texts (Moon)", natal_point_under_test, {
    {.value = kSun, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Луна в соединении с Солнцем радикса "},
        {.id = "1", .when = [](C c) {
             // The ruler of the fifth cusp is looked up for each chart. It may turn out to be the
             // Moon or Mercury, and then one state answers two of these tests.
             return c.solar_to_natal_support_total() > c.solar_to_natal_affliction_total() &&
                    c.solar_to_natal_state(c.natal_cusp_ruler(5)) == "DOB" && c.solar_to_natal_state(kMoon) == "DOB" &&
                    c.solar_to_natal_state(kMercury) == "DOB" && c.solar_to_natal_support_sum(kMercury) > 5 &&
                    c.solar_to_natal_support_sum(kJupiter) > 6; },
         .to = report_append_forecast_1,
         .text = "Оживляются деловые операции, связанные с домом, недвижимостью, вложениями или услугами, а также с игрушками."},
    }},
    {.value = kMercury, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Луна Меркурий "},
    }},
    {.value = kVenus, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Луна Венера "},
        {.id = "1", .when = [](C c) { return c.afflicting_sum(kVenus) > 9 && c.afflicting_sum(kMars) > 8; },
         .to = report_append_forecast_9,
         .text = "Появляются желание плыть по течению, потакание своим слабостям, лень и нежелание работать, а также тяга к дурной компании, особенно у подростков."},
        {.id = "2", .when = [](C c) {
             // Reads the support of Venus where row 1 reads its affliction. The sums are separate,
             // so with 10 afflicting and 9 supporting neither row rules the other out.
             return c.supporting_sum(kVenus) > 8 && c.planet_state(kMoon) == "DOB" &&
                    c.aphetic_status(kMars) > c.aphetic_status(kSaturn); },
         .to = report_append_forecast_7,
         .text = "На первый план выходят семейные, домашние и общественные дела. Приходят душевный покой, радостный взгляд на жизнь, доброта к женщинам и близким. Усиливаются любовь и сексуальная энергия. Хорошее время, чтобы украсить дом и улучшить отношения в браке и любви."},
    }},
    {.value = kMars, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Луна Марс "},
    }},
    {.value = kJupiter, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Луна Юпитер "},
    }},
    {.value = kSaturn, .rows = {
        {.id = "H", .to = header, .text = "  Конъюнкция прогрессивная Луна Сатурн "},
    }},
    {.value = kUranus, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Луна в соединении с Ураном радикса "},
    }},
    {.value = kNeptune, .rows = {
        {.id = "H", .to = header, .text = "  Прогрессивная Луна в соединении с Нептуном радикса "},
    }},
}};
// clang-format on

}  // namespace

// The table has internal linkage, so other files reach it through this function. The reference
// points at an object with static storage: callers do not own it and must not delete it.
const ConjunctionRows& progressed_sun_rows() { return kSunRows; }
// Same arrangement as for the Sun. Both functions return the same type, so swapping them by
// mistake would still compile and only the texts would show it.
const ConjunctionRows& progressed_moon_rows() { return kMoonRows; }
