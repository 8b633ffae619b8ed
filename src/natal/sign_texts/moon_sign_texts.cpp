// The Moon in the signs of the birth chart.
#include "report/report_channels.h"
#include "natal/sign_texts/planet_sign_texts.h"
#include "reading/reading_context.h"

namespace {

using C = const Reading&;
// Chooses a section by the Moon's sign and, for ten signs, writes the heading and tries the rows
// straight from the main table. For Capricorn and Aquarius the section instead calls a public
// routine on the same session, which reads a separate table with its own heading. The rows here
// only write sentences to chapter channels and add no profession points. Rows marked .inside hang
// on an earlier row of their section, so the order and ids of rows carry meaning.
constexpr auto statist = report_append_statist;

// clang-format off
const ReadingTable kMoonInSign{"natal_moon_in_sign_texts", sign_of_planet<kMoon>, {
    {.value = 1, .heading = "   ЛУНА в ОВНЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.sex() == kMale && c.aph(kMoon) > 65 && c.aph(kMars) > 60; },
         .to = report_append_doc_7, .text = "Вы привлекаете женщин с сильным характером."},
        {.id = "2", .when = [](C c) { return c.aph(kMars) > 70; },
         .to = report_append_doc_1, .text = "Волосы обычно светлые, глаза 'твёрдые', яркие и завораживающие."},
        {.id = "3", .when = [](C c) { return c.karm(kMoon) < -2 && c.state(kVenus) == "POR" && c.aff(kMoon) > 9; },
         .to = report_append_doc_7, .text = "Подсознательная готовность к резкой реакции партнера, даже истерике."},
        {.id = "4", .inside = "3", .when = [](C c) { return c.aph(kMars) > 75; },
         .to = report_append_doc_5, .text = "Бессознательное влечение к сильным, страстным натурам."},
        {.id = "5", .when = [](C c) {
             // The aph bounds for Mars and the Moon are the same as in row 1, so a male chart that
             // meets this row also gets that row's sentence.
             return c.aph(kMars) > 60 && c.sup(kMars) > 8 && c.karm(kSaturn) > 0 && c.aph(kMoon) > 65 &&
                    c.karm(kSun) > 0; },
         .to = report_append_doc_4, .text = "Вы проявляете себя непосредственно, открыто, так что никому не нужно гадать, каковы ваши подлинные чувства."},
        {.id = "6", .when = [](C c) {
             // The Moon and Sun bounds are stricter than in row 8, so a chart that meets this row
             // has already met those two parts of row 8.
             return c.ess(kJupiter) > 6 && c.aph(kMoon) > 99 && c.aph(kSaturn) > 75 && c.aph(kSun) > 95; },
         .to = report_append_doc_10, .text = "Для Вас характерна жажда признания, а чтобы его добиться - чрезмерное усердие."},
        {.id = "7", .when = [](C c) {
             // Looser on the Moon's karm than row 3, which needs less than -2: a karm of -1 can
             // pass here but not there.
             return c.aff(kUranus) > 9 && c.aff(kMoon) > 9 && c.karm(kMoon) < 0 && c.karm(kMercury) < -2; },
         .to = report_append_doc_1, .text = "Вы становитесь раздражительными, если перестаете заниматься в достаточной мере физической деятельностью."},
        {.id = "8", .when = [](C c) {
             // An aff of the Moon above 12 also satisfies the bound of 9 in row 7, but the rows
             // remain separate because row 7 also tests karm.
             return c.aph(kMoon) > 75 && c.aph(kUranus) > 45 && c.aph(kSun) > 90 && c.aff(kMoon) > 12; },
         .to = report_append_doc_4, .text = "Вы независимы, упорно идeте своим путем. Можете неожиданно вспылить, потому что близко к сердцу принимаете реакцию окружающих."},
    }},
    {.value = 2, .heading = "  ЛУНА в ТЕЛЬЦЕ", .heading_to = statist},
    {.value = 3, .heading = "   ЛУНА в БЛИЗНЕЦАХ", .heading_to = statist},
    {.value = 4, .heading = "  ЛУНА в РАКЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aff(kMoon) > 9; },
         .to = report_append_doc_4, .text = "Вам будут свойственны перепады настроения, причем очень значительные."},
        {.id = "2", .when = [](C c) {
             // The Moon itself is not tested, so this row is independent of row 1: a chart can get
             // either sentence, both or neither.
             return c.state(kJupiter) == "POR" && c.aph(kJupiter) > 50 && c.aff(kSaturn) > 5 &&
                    c.aff(kJupiter) > 9 && c.aph(kLilith) > c.aph(kSelena); },
         .to = report_append_doc_8, .text = "Коварное подсознание.Может быть искусителем и черным учителем."},
    }},
    {.value = 5, .heading = "  ЛУНА во ЛЬВЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Saturn's aph is limited by that of Venus, not by a constant. With Venus at 78,
             // Saturn at 77 passes and at 80 fails.
             return c.aph(kMars) > 50 && c.aph(kSun) > 80 && c.fire() > c.water() &&
                    c.aph(kSaturn) < c.aph(kVenus) && c.aph(kMercury) > 80 && c.aph(kVenus) > 75 && c.aph(kJupiter) > 45; },
         .to = report_append_doc_5, .text = "Вы любите званые вечера, искусство."},
        {.id = "2", .inside = "1", .when = [](C c) {
             // Nested in row 1, so only the extra demands are listed. Venus must now exceed 99
             // instead of 75: at 90 the chart keeps the first sentence and misses this one.
             return c.aph(kVenus) > 99 && c.aff(kMars) > 9 && c.karm(kVenus) > c.karm(kSaturn); },
         .to = report_append_doc_5, .text = "Вы любите развлечения, азартные игры."},
    }},
    {.value = 6, .heading = "  ЛУНА в ДЕВЕ", .heading_to = statist},
    {.value = 7, .heading = "  ЛУНА в ВЕСАХ", .heading_to = statist},
    {.value = 8, .heading = "  ЛУНА в СКОРПИОНЕ", .heading_to = statist},
    {.value = 9, .heading = " ЛУНА в СТРЕЛЬЦЕ", .heading_to = statist},
    // Capricorn and Aquarius are read by routines of their own, headings included.
    {.value = 10, .on_entry = [](Reading& c) { natal_moon_in_capricorn_texts(c.s); }},
    {.value = 11, .on_entry = [](Reading& c) { natal_moon_in_aquarius_texts(c.s); }},
    {.value = 12, .heading = "  ЛУНА в РЫБАХ ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.karm(kNeptune) > 5 && c.karm(kVenus) > 5 && c.aph(kMoon) > 80; },
         .to = report_append_doc_5, .text = "Живое воображение, которое проявляется в поэзии, музыке."},
    }},
}};

// Has no key function and no section value, because the caller has already settled the sign.
// Nothing in the table tests where the Moon stands, so reading it for another sign would still
// offer the Capricorn heading and its unconditional first row.
const ReadingTable kMoonInCapricorn{"natal_moon_in_capricorn_texts", {
    {.heading = "   ЛУНА в КОЗЕРОГЕ", .heading_to = statist, .rows = {
        {.id = "1", .to = report_append_doc_1, .text = " ЛУНА в Bашем гороскопе находится в КОЗЕРОГЕ"},
        {.id = "2", .when = [](C c) {
             // The two karm values are compared with their signs, so Lilith at -1 beats Selena at
             // -4.
             return c.karm(kLilith) > c.karm(kSelena) && c.karm(kSun) < 0 && c.karm(kJupiter) < 0 &&
                    c.state(kMoon) == "POR" && c.aff(kJupiter) > 9 && c.aff(kMars) > 9 &&
                    c.aff(kPluto) > 8; },
         .to = report_append_doc_10, .text = "Попытки самоутверждения за счет унижения других."},
        {.id = "3", .when = [](C c) {
             // Unlike the rows around it, this one does not ask for the Moon to be in state POR;
             // the burden is measured by aff and karm alone.
             return c.aff(kSaturn) > 8 && c.karm(kMoon) < -2 && c.aff(kMercury) > 9 &&
                    c.karm(kMercury) < 0 && c.aff(kMoon) > 5 && c.aff(kMars) > 5; },
         .to = report_append_doc_8, .text = "Подозрителен, склонен к депрессиям, возможны истерические реакции."},
        {.id = "4", .when = [](C c) {
             // Shares the POR Moon with row 2 but raises Jupiter's aff from 9 to 13 and compares
             // Lilith with Selena by aph rather than karm. Neither row implies the other, and both
             // write to the same chapter.
             return c.alcocoden() != kSaturn && c.state(kMars) == "POR" && c.aff(kJupiter) > 13 &&
                    c.aff(kSaturn) > 16 && c.karm(kLilith) > 9 && c.state(kMoon) == "POR" &&
                    c.aph(kPluto) > 55 && c.aph(kSaturn) > 80 && c.aph(kLilith) > c.aph(kSelena); },
         .to = report_append_doc_10, .text = "Стремится к власти любой ценой, лишен чувства совести."},
        {.id = "5", .when = [](C c) {
             // Restricted to male charts, while row 9 is restricted to female ones, so these two
             // sentences never meet in one report.
             return c.sex() == kMale && c.karm(kNeptune) < -3 && c.state(kMoon) == "POR" && c.aph(kNeptune) > 45 &&
                    c.aff(kVenus) > 9 && c.aff(kNeptune) > 18 && c.karm(kMoon) < -3; },
         .to = report_append_doc_1, .text = "Возможна склонность к пьянству."},
        {.id = "6", .when = [](C c) {
             // The aph of Venus is an upper limit here: 54 passes and 55 fails.
             return c.state(kVenus) == "POR" && c.state(kMoon) == "POR" && c.aff(kMoon) > 13 &&
                    c.aph(kVenus) < 55 && c.karm(kVenus) < 0; },
         .to = report_append_doc_6, .text = "Неприятности от женщин на работе."},
        {.id = "7", .when = [](C c) {
             // Shares the POR Moon and Mercury with row 8, but asks for a POR Pluto where that row
             // asks for the Sun.
             return c.aff(kSaturn) > 15 && c.state(kPluto) == "POR" && c.state(kMoon) == "POR" &&
                    c.state(kMercury) == "POR"; },
         .to = report_append_doc_6, .text = "Cлабые жизненные и восстановительные силы, вследствие чего здоровье редко бывает крепким, а болезни протекают долго и изнурительно."},
        {.id = "8", .when = [](C c) {
             // Rules out both Saturn and the Moon as alcocoden. Saturn's aff needs to exceed only
             // 9 against 15 in row 7, so at 12 this row can hold while that one cannot.
             return c.alcocoden() != kSaturn && c.alcocoden() != kMoon && c.karm(kMoon) < -5 &&
                    c.aff(kSaturn) > 9 && c.state(kSun) == "POR" && c.state(kMoon) == "POR" &&
                    c.state(kMercury) == "POR"; },
         .to = report_append_doc_6, .text = "Подагра, ревматизм, запоры, болезни спины, ревматизм, недостаток суставной жидкости, псориаз, расстройства пищеварения, кожные высыпания и тому подобное."},
        {.id = "9", .when = [](C c) {
             // Saturn must lead Jupiter, the Sun and Mars, with no minimum of its own. An aph of
             // 40 against 39, 30 and 20 passes, and a tie with one of the three fails.
             return c.sex() == kFemale && c.aph(kSaturn) > c.aph(kJupiter) && c.aph(kSaturn) > c.aph(kSun) &&
                    c.aph(kSaturn) > c.aph(kMars); },
         .to = report_append_doc_5, .text = "Вы склонны к меланхолии и часто думаете:'Никто меня на этом свете не любит'..."},
        {.id = "10", .when = [](C c) {
             // Each mal has its own bound, from 4 for the Moon to 16 for Mars, so the figures
             // cannot be swapped between planets. Saturn's karm only has to stay below 1, so 0 is
             // enough.
             return c.karm(kPluto) < -3 && c.mal(kMoon) > 4 && c.mal(kSun) > 11 && c.karm(kSaturn) < 1 &&
                    c.mal(kSaturn) > 11 && c.karm(kMoon) < -6 && c.mal(kMars) > 16 && c.aff(kPluto) > 9; },
         .to = report_append_doc_6, .text = "Болезни затяжные, изнуряющие. Иногда болезни позвоночника."},
    }},
}};

// A single unkeyed section whose one row has no condition, so a reading yields the heading and the
// same sentence for each chart sent here.
const ReadingTable kMoonInAquarius{"natal_moon_in_aquarius_texts", {
    {.heading = "  ЛУНА в ВОДОЛЕЕ", .heading_to = statist, .rows = {
        {.id = "1", .to = report_append_doc_1, .text = " ЛУНА в Вашем ГОРОСКОПЕ находится в ВОДОЛЕЕ."},
    }},
}};
// clang-format on

}  // namespace

// For Capricorn and Aquarius this read starts a second one on the same session from within the
// section's entry hook.
void natal_moon_in_sign_texts(Session& s) { read(kMoonInSign, s); }
// Reached from section 10 of the main table; a separate call for the same chart would write the
// Capricorn texts twice.
void natal_moon_in_capricorn_texts(Session& s) { read(kMoonInCapricorn, s); }
// Reached from section 11 in the same way, so the caller is responsible for the sign.
void natal_moon_in_aquarius_texts(Session& s) { read(kMoonInAquarius, s); }
