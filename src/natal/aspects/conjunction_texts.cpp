// The conjunctions of the birth chart: the Sun and the Moon with the bodies after
// them, Mars and Jupiter with the slow planets, Mercury and Venus with the
// planets, nodes, Selena and Lilith.
#include <cmath>

#include "chart/arcs.h"
#include "natal/aspects/aspect_passes.h"
#include "natal/aspects/aspect_texts.h"
#include "reading/reading_context.h"
#include "report/report_channels.h"

namespace {

using C = const Reading&;
using Step = Reading&;
constexpr auto statist = report_append_statist;

// The Moon ahead of the Sun in the order of the signs, also across 0 Aries
// (the Sun at 355 degrees and the Moon at 3).
bool moon_ahead_of_sun(C c) {
    // The order of the arguments matters: the arc runs forward from the Sun to the Moon. For 355
    // and 3 it is 8 degrees; with the two bodies exchanged it would be 352 and the answer would
    // turn round.
    const double arc = forward_arc(c.lon(kSun), c.lon(kMoon));
    // Both ends are open, so a Moon exactly on the Sun is not ahead. The pair is read only within
    // 9 degrees, so 180 just tells a Moon slightly ahead from one slightly behind.
    return arc > 0 && arc < 180;
}

// Jupiter and Uranus strong together, with Uranus not the anareta.
bool jupiter_uranus_strong(C c) {
    // Any one of the three sets is enough, and the anareta test after the closing bracket applies
    // to them all. The first set wants a positive karmic status for Uranus, the third takes it by
    // size: with Pluto at 61, Uranus at 46 and Neptune at 41 in aphetic status, a karmic -7 for
    // Uranus still passes.
    return ((c.aph(kUranus) > 55 && c.karm(kChiron) > 5 && c.sup(kUranus) + c.aff(kUranus) > 8.5 &&
             std::abs(c.karm(kNeptune)) > 5 && c.karm(kUranus) > 3 && c.karm(kJupiter) > 7 && c.aph(kJupiter) > 75) ||
            (c.sup(kUranus) > 12 && c.aph(kChiron) > 30 && c.aph(kPluto) > 45 && c.aph(kNeptune) > 45) ||
            (c.aph(kPluto) > 60 && c.aph(kUranus) > 45 && c.aph(kNeptune) > 40 && std::abs(c.karm(kUranus)) > 6)) &&
           c.anareta() != kUranus;
}

// clang-format off
const ReadingTable kSunMoonConjunctions{"natal_sun_moon_conjunction_texts", selected, {
    // The Sun with the bodies from the Moon to Proserpina; the Moon only when the
    // birth time is known.
    {.value = aspect_pair(kSun, kMoon), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С ЛУНОЙ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.n().health_score > c.n().illness_score && moon_ahead_of_sun(c); },
         .to = report_append_doc_6, .text = "На вид слабый, но 'ДВУЖИЛЬНЫЙ'."},
    }},
    {.value = aspect_pair(kSun, kMercury), .heading = "  СОЛНЦЕ в СОЕДИНЕНИИ с МЕРКУРИЕМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kVenus), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С ВЕНЕРОЙ", .heading_to = statist},
    {.value = aspect_pair(kSun, kMars), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kJupiter), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kSaturn), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С САТУРНОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kUranus), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С УРАНОМ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) { c.counters().category_counters[category_counter_intellectual] += 1; }},
        {.id = "2", .when = [](C c) { return c.aph(kMars) > 80 && c.aph(kPluto) > 50 && c.aph(kUranus) > 55; },
         .to = report_append_doc_1, .text = "Действует решительно и внезапно."},
    }},
    {.value = aspect_pair(kSun, kNeptune), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С НЕПТУНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Any of three sets is enough. Only the first takes karmic status by size, so Venus
             // at -5 and Neptune at -4 can pass there. The third accepts Venus from just above 85
             // in aphetic status, but only with the state DOB and Neptune above +5 in karmic
             // status.
             return (std::abs(c.karm(kVenus)) > 4 && c.aph(kVenus) > 90 && c.sup(kNeptune) > 3 &&
                     std::abs(c.karm(kNeptune)) > 3 && c.sup(kVenus) > 9) ||
                    (c.aph(kNeptune) > 70 && c.state(kNeptune) == "DOB" && c.state(kVenus) == "DOB" && c.aph(kVenus) > 99) ||
                    (c.aph(kVenus) > 85 && c.karm(kNeptune) > 5 && c.sup(kNeptune) > 6 && c.state(kVenus) == "DOB" &&
                     c.aph(kNeptune) > 60); },
         .to = report_append_doc_5, .text = "Tонкое понимание красот природы и искусства или музыки в их высших формах проявления."},
    }},
    {.value = aspect_pair(kSun, kPluto), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С ПЛУТОНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             return c.karm(kPluto) > 5 && c.karm(kJupiter) > 8 && c.aph(kJupiter) > 55 && c.sup(kPluto) > 7 &&
                    c.aph(kUranus) > 45 && c.aph(kNeptune) > 40 && c.sup(kMercury) > 4.5 && c.sup(kNeptune) > 6; },
         .to = report_append_doc_9, .text = "Cпособности проникать в измерения и открывать источники изначальной энергии, что проявляется в сексуальной силе духовного или физического свойства и в доступе к высшему сознанию."},
        {.id = "2", .when = [](C c) {
             // Not an alternative to row 1: both want Neptune's sup above 6, and a Jupiter of 9 in
             // karmic status passes the 8 there and the 6 here, so one chart can meet both.
             // Pluto's aff is the one upper bound, and 5 itself fails it.
             return c.anareta() != kSaturn && c.sup(kNeptune) > 6 && c.aff(kPluto) < 5 && c.state(kSun) == "DOB" &&
                    c.karm(kJupiter) > 6; },
         .to = report_append_doc_7, .text = "Если высокодуховен, способен действовать очищающе. Но в союзе один из двоих будет беспрекословно подчиняться другому."},
    }},
    {.value = aspect_pair(kSun, kNorthNode), .heading = "  СОЛНЦЕ В СОЕДИНЕНИИ С СЕВЕРНЫМ ЛУННЫМ УЗЛОМ", .heading_to = statist},
    {.value = aspect_pair(kSun, kSouthNode), .heading = "  СОЛНЦЕ в СОЕДИНЕНИИ с КЕТУ", .heading_to = statist},

    // The Moon with Mercury .. Neptune.
    {.value = aspect_pair(kMoon, kMercury), .heading = "  ЛУНА В СОЕДИНЕНИИ С МЕРКУРИЕМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kVenus), .heading = "  ЛУНА В СОЕДИНЕНИИ С ВЕНЕРОЙ", .heading_to = statist, .rows = {
        {.id = "1", .to = report_append_doc_5, .text = "Сильная чувствительность, восприимчивость к красоте, сердечность, способности к искусству."},
        {.id = "2", .when = [](C c) { return c.sex() == kFemale && c.karm(kMoon) > 0 && c.karm(kVenus) > 4 && c.aph(kVenus) > 85; },
         .to = report_append_doc_5, .text = "Tалант в выборе одежды и приготовлении пищи, красивый интерьер."},
    }},
    {.value = aspect_pair(kMoon, kMars), .heading = "  ЛУНА В СОЕДИНЕНИИ С МАРСОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aff(kMoon) > 7 && c.aff(kMars) > 8 && c.aph(kPluto) > 50 && c.aff(kPluto) > 4; },
         .to = report_append_doc_4, .text = "Сильные эмоции, которые могут давать ревность, взрывы гнева."},
    }},
    {.value = aspect_pair(kMoon, kJupiter), .heading = "  ЛУНА В СОЕДИНЕНИИ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kSaturn), .heading = "  ЛУНА В СОЕДИНЕНИИ С САТУРНОМ", .heading_to = statist},
    {.value = aspect_pair(kMoon, kUranus), .heading = "  ЛУНА В СОЕДИНЕНИИ С УРАНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Mercury must be DOB here and POR in row 3, so the two rows can't both hold for one
             // chart. The Moon's own statuses are not tested; being near Uranus is enough on its
             // side.
             return c.aph(kUranus) > 45 && c.state(kMercury) == "DOB" && c.aph(kNeptune) > 45 && c.sup(kNeptune) > 4; },
         .to = report_append_doc_11, .text = "Tоска по чудесному. Стремление к свободе, поиски редкого, необыкновенного."},
        {.id = "2", .to = report_append_doc_3, .text = "Cильно притягивают неординарные, изобретательные и прогрессивные личности."},
        {.id = "3", .when = [](C c) {
             // Two of these tests compare the chart with itself instead of a fixed number: Uranus
             // against Saturn, and the mutable cross against the fixed. A tie fails either one, so
             // Uranus and Saturn both at 50 do not meet the condition.
             return c.sex() == kMale && c.state(kMercury) == "POR" && c.aph(kUranus) > c.aph(kSaturn) &&
                    c.state(kMoon) == "POR" && c.aph(kMercury) > 99 && c.state(kUranus) == "POR" &&
                    c.state(kVenus) == "POR" && c.cross_mutable() > c.cross_fixed(); },
         .to = report_append_doc_7, .text = "Брак с умной, но взбалмошной, добивающейся независимости в браке женой или долгая внебрачная связь. Связи непостоянны: Вы уходите от женщин, не терпите возражений и тянетесь к богемной жизни."},
    }},
    {.value = aspect_pair(kMoon, kNeptune), .heading = "  ЛУНА В СОЕДИНЕНИИ С НЕПТУНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aph(kNeptune) > 55 && c.aph(kMoon) > 70 && c.aph(kUranus) > 60; },
         .to = report_append_doc_8, .text = "Возможны парапсихологические способности."},
        {.id = "2", .when = [](C c) { return c.state(kVenus) == "DOB" && c.aph(kNeptune) > 55 && c.aph(kMoon) > 70; },
         .to = report_append_doc_5, .text = "Bысокий интерес к искусству, богатая фантазия, хотя в значительной степени переменчивая."},
        {.id = "3", .when = [](C c) {
             // Row 4 points to this row by its id in .inside, so the id can't be changed here
             // alone. Equal marriage scores fail the test, and both the Moon and Venus must be BL.
             return c.sex() == kMale && c.n().life_score_marriage > c.n().life_score_marriage_troubles &&
                    c.vedic(kMoon) == "BL" && c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_7, .text = "Жена добра, идеалистична, мечтательна, изыскана, артистична, наделена медиумическими способностями, склонна к пророчествам и чувствительна, но оторвана от реальности и не умеет вести хозяйство."},
        {.id = "4", .inside = "3", .when = [](C c) { return c.aph(kNeptune) > 55 && c.karm(kJupiter) > 5; },
         .to = report_append_doc_9, .text = "Привержена вере."},
    }},
}};

// The name string ties the table to its passes: run_aspect_passes throws std::logic_error when no
// pass has that routine. Each key is 100 * centre + partner, so the centre must come first; a pair
// written the other way round gives a number that these passes do not ask for.
const ReadingTable kMarsJupiterConjunctions{"natal_mars_jupiter_conjunction_texts", selected, {
    // Mars with Jupiter .. Pluto.
    {.value = aspect_pair(kMars, kJupiter), .heading = "  МАРС В СОЕДИНЕНИИ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kMars, kSaturn), .heading = "  МАРС В СОЕДИНЕНИИ С САТУРНОМ", .heading_to = statist, .rows = {
        {.id = "1", .to = report_append_doc_1, .text = "От 7 до 14 лет помощником ребенку в преодолении некоторых инстинктов могут стать командные виды спорта."},
    }},
    {.value = aspect_pair(kMars, kUranus), .heading = "  МАРС В СОЕДИНЕНИИ С УРАНОМ", .heading_to = statist},
    {.value = aspect_pair(kMars, kNeptune), .heading = "  МАРС В СОЕДИНЕНИИ С НЕПТУНОМ", .heading_to = statist},
    {.value = aspect_pair(kMars, kPluto), .heading = "  СОЕДИНЕНИЕ МАРС - ПЛУТОН", .heading_to = statist},

    // Jupiter with Saturn .. Neptune.
    {.value = aspect_pair(kJupiter, kSaturn), .heading = "  ЮПИТЕР В СОЕДИНЕНИИ С САТУРНОМ", .heading_to = statist},
    {.value = aspect_pair(kJupiter, kUranus), .heading = "  ЮПИТЕР В СОЕДИНЕНИИ С УРАНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = jupiter_uranus_strong,
         .to = report_append_doc_9, .text = "Интерес к новым или оккультным формам веры, йоге, астрологии.",
         .to2 = report_append_doc_11, .text2 = "Вы не любите традиционные формы ведения дел, действуете по своему усмотрению."},
        {.id = "2", .when = [](C c) {
             // Unlike row 1, this row may hold with Uranus as the anareta. Its bounds are at least
             // as high as those of the first set in row 3, so once Neptune's aphetic status is
             // also over 40, row 3's condition holds whenever this one does.
             return c.karm(kUranus) > 6 && c.aph(kUranus) > 45 && c.aph(kJupiter) > 55 && c.karm(kJupiter) > 5; },
         .to = report_append_doc_9, .text = "Прогрессивные взгляды, объективность идей, стремление к новым формам общественного самовыражения, к просвещению и нетрадиционной морали, интерес к путешествиям, к другим культурам и научному взгляду на мир."},
        {.id = "3", .when = [](C c) {
             // The anareta test belongs to the second set only. By the first, Neptune at 41,
             // Jupiter at 56 and Uranus at 46 in aphetic status, with Uranus at -6 in karmic
             // status, pass even when Uranus is the anareta.
             return (c.aph(kNeptune) > 40 && c.aph(kJupiter) > 55 && std::abs(c.karm(kUranus)) > 5 && c.aph(kUranus) > 45) ||
                    (c.aph(kJupiter) > 65 && c.sup(kMercury) > 9 && c.anareta() != kUranus); },
         .to = report_append_doc_3, .text = "Вы обладаете оригинальностью мысли, широтой ума и удивительной, уникальной логикой и манерой рассуждения."},
    }},
    {.value = aspect_pair(kJupiter, kNeptune), .heading = "  ЮПИТЕР В СОЕДИНЕНИИ С НЕПТУНОМ", .heading_to = statist},
}};

const ReadingTable kMercuryVenusConjunctions{"natal_mercury_venus_conjunction_texts", selected, {
    // Mercury with Venus .. Pluto.
    {.value = aspect_pair(kMercury, kVenus), .heading = "  МЕРКУРИЙ В СОЕДИНЕНИИ С ВЕНЕРОЙ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kMars), .heading = "  МЕРКУРИЙ В СОЕДИНЕНИИ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kJupiter), .heading = "  МЕРКУРИЙ В СОЕДИНЕНИИ С ЮПИТЕРОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             return c.profession_significator() == kJupiter && c.aph(kJupiter) > 70 && c.aph(kChiron) > 30 &&
                    c.sup(kJupiter) > 9 && c.karm(kJupiter) > 8; },
         .to = report_append_doc_10, .text = "Юристы и советники."},
    }},
    {.value = aspect_pair(kMercury, kSaturn), .heading = "  МЕРКУРИЙ В СОЕДИНЕНИИ С САТУРНОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kUranus), .heading = "  МЕРКУРИЙ В СОЕДИНЕНИИ С УРАНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // With any birth lord but the Moon or Saturn the first half is already true and the
             // statuses are not looked at. The second half decides only for those two lords, and
             // then Mercury must be DOB, above 90 in aphetic status and positive in karmic status,
             // with Uranus above 65.
             return (c.birth_lord() != kMoon && c.birth_lord() != kSaturn) ||
                    (c.state(kMercury) == "DOB" && c.aph(kMercury) > 90 && c.aph(kUranus) > 65 && c.karm(kMercury) > 0); },
         .to = report_append_doc_3, .text = "Острота ума, молниеносная реакция на возникшую ситуацию. Изобретательный склад ума, интуитивные озарения после долгих размышлений и нежелание следовать за толпой."},
    }},
    {.value = aspect_pair(kMercury, kNeptune), .heading = "  МЕРКУРИЙ В СОЕДИНЕНИИ С НЕПТУНОМ", .heading_to = statist},
    {.value = aspect_pair(kMercury, kPluto), .heading = "  МЕРКУРИЙ В СОЕДИНЕНИИ С ПЛУТОНОМ", .heading_to = statist},

    // Venus with Mars .. Lilith.
    {.value = aspect_pair(kVenus, kMars), .heading = "  ВЕНЕРА В СОЕДИНЕНИИ С МАРСОМ", .heading_to = statist},
    {.value = aspect_pair(kVenus, kJupiter), .heading = "  ВЕНЕРА В СОЕДИНЕНИИ С ЮПИТЕРОМ", .heading_to = statist},
    {.value = aspect_pair(kVenus, kSaturn), .heading = "  ВЕНЕРА В СОЕДИНЕНИИ С САТУРНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.karm(kVenus) > 4 && c.aph(kMercury) > 99 && c.state(kVenus) == "DOB"; },
         .to = report_append_doc_5, .text = "Tалант."},
    }},
    {.value = aspect_pair(kVenus, kUranus), .heading = "  ВЕНЕРА В СОЕДИНЕНИИ С УРАНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.cross_fixed() < 3; },
         .to = report_append_doc_5, .text = "Путает дружбу с любовью, поэтому связи непрочны, неожиданность чувств также быстро проходит."},
    }},
    {.value = aspect_pair(kVenus, kNeptune), .heading = "  ВЕНЕРА В СОЕДИНЕНИИ С НЕПТУНОМ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aph(kPluto) > 45 && c.aph(kNeptune) > 50 && c.state(kVenus) == "DOB"; },
         .to = report_append_doc_5, .text = "Oдухотворенная любовь. Высокоразвитый имеет терапевтические способности и духовное понимание трансцендентного, тонко чувствует прекрасное."},
    }},
    {.value = aspect_pair(kVenus, kNorthNode), .heading = "  СОЕДИНЕНИЕ ВЕНЕРЫ С СЕВЕРНЫМ УЗЛОМ ЛУНЫ", .heading_to = statist},
    {.value = aspect_pair(kVenus, kSouthNode), .heading = "  СОЕДИНЕНИЕ ВЕНЕРЫ С ЮЖНЫМ УЗЛОМ ЛУНЫ", .heading_to = statist},
}};
// clang-format on

}  // namespace

// The Sun's pass runs first and takes partners up to 9 degrees away. The Moon's pass, skipped
// whole when the birth time is unknown, begins with 8 degrees and goes to 10 at the first strong
// partner, for that one and those after it. So a strong Mercury 40 degrees away still lets Uranus
// in at 9.5, while a strong Uranus doesn't bring back a Venus already refused at 9.
void natal_sun_moon_conjunction_texts(Session& s) { run_aspect_passes(s, kSunMoonConjunctions); }
// Both passes accept up to 7 degrees, 7 included. The Mars pass leaves Uranus out within 9 degrees
// when both are strong, which covers the whole band: with Mars at 41 in aphetic and 6 in karmic
// status and Uranus at -7 in karmic status, no distance gives the Mars and Uranus heading. The
// Jupiter pass has no such exception.
void natal_mars_jupiter_conjunction_texts(Session& s) { run_aspect_passes(s, kMarsJupiterConjunctions); }
// The order of the two passes matters, since Venus works with the orb that Mercury's pass left.
// Mercury sets it anew for each partner, near or not: 8 degrees for a strong pair, 9 otherwise, so
// its last partner, Pluto, decides. With Mercury at 80 and Pluto at 65 in aphetic status Venus
// gets 8, and Mars at 8.5 degrees from Venus is refused; were that pair not strong, it would be
// accepted.
void natal_mercury_venus_conjunction_texts(Session& s) { run_aspect_passes(s, kMercuryVenusConjunctions); }
