// Jupiter and Saturn in the signs of the birth chart; most signs of both have a
// heading only.
#include <cmath>

#include "report/report_channels.h"
#include "natal/sign_texts/planet_sign_texts.h"
#include "reading/reading_context.h"

namespace {

using C = const Reading&;
using Step = Reading&;
// The headings of both tables go through this one name, so changing it moves them together; the
// sentences name their own chapter channels.
constexpr auto statist = report_append_statist;

// clang-format off
const ReadingTable kJupiterInSign{"natal_jupiter_in_sign_texts", sign_of_planet<kJupiter>, {
    {.value = 1, .heading = "  ЮПИТЕР В ОВНЕ", .heading_to = statist},
    {.value = 2, .heading = "  ЮПИТЕР В ТЕЛЬЦЕ", .heading_to = statist},
    {.value = 3, .heading = "  ЮПИТЕР В БЛИЗНЕЦАХ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) { c.counters().category_counters[category_counter_intellectual] += 0.5; }},
    }},
    {.value = 4, .heading = "  ЮПИТЕР В PAKE", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Both karm values are signed and must be high, and Jupiter must not be the anareta.
             // A Jupiter karm of -8 fails here but passes row 2, which takes its size.
             return c.karm(kSun) > 5 && c.anareta() != kJupiter && c.karm(kJupiter) > 7 && c.aph(kJupiter) > 55 &&
                    c.aph(kMoon) > 90 && c.aph(kSun) > 90 && c.state(kSun) == "DOB" && c.sup(kJupiter) > 5; },
         .to = report_append_doc_10, .text = "Возможность достичь широкой популярности."},
        {.id = "2", .when = [](C c) {
             // This row asks for Jupiter's aff where row 1 asks for its sup. The two do not
             // exclude each other: a chart with both over 5 can meet both rows.
             return c.aph(kJupiter) > 55 && c.aph(kMoon) > 85 && c.aff(kJupiter) > 5 && std::abs(c.karm(kJupiter)) > 7; },
         .to = report_append_doc_6, .text = "Склонность к обильной еде."},
        {.id = "3", .when = planet_between<kJupiter, 100, 110>,
         .then = [](Step c) { c.counters().category_counters[category_counter_astrologer] += 0.5; }},
    }},
    {.value = 5, .heading = " ЮПИТЕР ВО ЛЬВЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Lilith's karm is taken by size but Selena's with its sign: -4 against 3 passes, 2
             // against 3 fails, and a negative Selena lets any Lilith value through. Neptune's
             // karm must be truly negative, below -5.
             return c.aph(kJupiter) > 45 && c.aff(kPluto) > 5 && c.karm(kNeptune) < -5 && c.aff(kMercury) > 7 &&
                    std::abs(c.karm(kLilith)) > c.karm(kSelena) && c.aff(kJupiter) > 9 &&
                    c.state(kNeptune) == "POR" && c.earth() > 4; },
         .to = report_append_doc_2, .text = "В худшем случае - развитие мании величия или, как минимум, самообмана, безудержная тяга к роскоши, тщеславие, разочарования в любви и в детях, безрассудная страсть к азартным играм с опасностью разорения."},
    }},
    {.value = 6, .heading = "  ЮПИТЕР В ДЕВЕ", .heading_to = statist},
    {.value = 7, .heading = " ЮПИТЕР В ВЕСАХ", .heading_to = statist},
    {.value = 8, .heading = " ЮПИТЕР В СКОРПИОНЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = planet_between<kJupiter, 220, 230>,
         .then = [](Step c) { c.counters().category_counters[category_counter_medicine] += 1; }},
    }},
    {.value = 9, .heading = "  ЮПИТЕР В СТРЕЛЬЦЕ", .heading_to = statist},
    {.value = 10, .heading = "  ЮПИТЕР В КОЗЕРОГЕ", .heading_to = statist},
    {.value = 11, .heading = "  ЮПИТЕР В ВОДОЛЕЕ", .heading_to = statist},
    {.value = 12, .heading = "  ЮПИТЕР В РЫБАХ", .heading_to = statist},
}};

// Only Scorpio and Capricorn have sentences, and no row here touches the profession counters. The
// cases without rows still carry their headings, so removing one would lose that sign's heading.
const ReadingTable kSaturnInSign{"natal_saturn_in_sign_texts", sign_of_planet<kSaturn>, {
    {.value = 1, .heading = "  САТУРН в ОВНЕ", .heading_to = statist},
    {.value = 2, .heading = " САТУРН в ТЕЛЬЦЕ", .heading_to = statist},
    {.value = 3, .heading = "  САТУРН в БЛИЗНЕЦАХ", .heading_to = statist},
    {.value = 4, .heading = "  САТУРН в РАКЕ", .heading_to = statist},
    {.value = 5, .heading = "  САТУРН во ЛЬВЕ", .heading_to = statist},
    {.value = 6, .heading = "  САТУРН в ДЕВЕ", .heading_to = statist},
    {.value = 7, .heading = "  САТУРН в ВЕСАХ", .heading_to = statist},
    {.value = 8, .heading = "  САТУРН в СКОРПИОНЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // The vedic test is negative, so any code other than "BL" passes, an empty one
             // included; the "POR" state then has to confirm the affliction of Venus.
             return c.vedic(kVenus) != "BL" && c.aph(kMoon) > 99 && c.aph(kSaturn) > 75 && c.aff(kMoon) > 9 &&
                    c.state(kVenus) == "POR" && c.sup(kVenus) < 4; },
         .to = report_append_doc_5, .text = "Печальный опыт любви. Вы одновременно и стремитесь, и боитесь раскрыться, Вам трудно доверять людям и позволить им узнать Вас, возможны трудности в сексуальной жизни и скрытность, а Ваша задача - перестать контролировать себя в близких отношениях и научиться полностью открываться."},
    }},
    {.value = 9, .heading = "  САТУРН в СТРЕЛЬЦЕ", .heading_to = statist},
    {.value = 10, .heading = "  САТУРН в КОЗЕРОГЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aff(kJupiter) > 9 && c.aff(kSun) > 7; },
         .to = report_append_doc_1, .text = "В  худшем случае - заносчивая самоуверенность, неприятие чужих мыслей."},
    }},
    {.value = 11, .heading = "  САТУРН в ВОДОЛЕЕ", .heading_to = statist},
    {.value = 12, .heading = "  САТУРН в Рыбах", .heading_to = statist},
}};
// clang-format on

}  // namespace

// The table finds the sign from Jupiter's longitude, so the positions must be set first. Some rows
// add to the profession counters: at 105 degrees Jupiter is in sign 4 and strictly inside the 100
// to 110 band, which gives the astrologer category 0.5. Since these are additions, a second run on
// the same session would count them twice.
void natal_jupiter_in_sign_texts(Session& s) { read(kJupiterInSign, s); }
// Takes the sign from Saturn's longitude, as the Jupiter reading does from its own; a longitude of
// exactly 360 gives 13 and matches no case.
void natal_saturn_in_sign_texts(Session& s) { read(kSaturnInSign, s); }
