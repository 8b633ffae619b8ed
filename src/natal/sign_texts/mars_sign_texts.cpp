// Mars in the signs of the birth chart.
#include <cmath>

#include "report/report_channels.h"
#include "natal/sign_texts/planet_sign_texts.h"
#include "reading/reading_context.h"

namespace {

using C = const Reading&;
using Step = Reading&;
// Picks one section of a twelve-part table by the sign Mars stands in, and sends that section's
// heading to the statist channel. The section's rows are then tried against the chart: a row whose
// condition holds sends its sentence to a chapter channel or runs a step that adds points.
// Conditions take the reading as const, so testing a row cannot change the counters, while steps
// take it mutable. The counters are shared with the other planet readings, so what a step adds
// here stays visible to readings that run later.
constexpr auto statist = report_append_statist;

// Shared by the Scorpio and Sagittarius rows, which test the same separation against different
// windows, so a change to how it is measured moves both.
double mars_uranus(C c) { return c.sep(kMars, kUranus); }

// clang-format off
const ReadingTable kMarsInSign{"natal_mars_in_sign_texts", sign_of_planet<kMars>, {
    {.value = 1, .heading = "  МАРС в ОВНЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // The last test compares two planets rather than a planet with a constant: Mercury's
             // aff at 6 against Venus's sup at 5 passes, while a tie at 5 fails.
             return c.aph(kMars) > 55 && c.aph(kPluto) > 45 && c.aff(kMars) > 7 &&
                    c.aff(kMercury) > c.sup(kVenus); },
         .to = report_append_doc_1, .text = "Вспыльчивость."},
    }},
    {.value = 2, .heading = "  МАРС в ТЕЛЬЦЕ", .heading_to = statist},
    {.value = 3, .heading = "  МАРС в БЛИЗНЕЦАХ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) { c.counters().category_counters[category_counter_intellectual] += 1; }},
    }},
    {.value = 4, .heading = "  МАРС в РАКЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // std::abs lets cosm of Mars count in either direction, so -6 and 6 both pass while
             // -5 and 5 fail. The cross tests are mixed: mutable only has to exceed cardinal, but
             // fixed has a bound of its own at 4.5.
             return c.prof(kVenus) > 1 && c.aph(kVenus) > 70 && c.cross_mutable() > c.cross_cardinal() &&
                    c.cross_fixed() > 4.5 && c.sex() == kMale && c.sup(kMars) > 2 && c.aph(kPluto) > 45 &&
                    c.state(kSaturn) == "DOB" && std::abs(c.cosm(kMars)) > 5; },
         .to = report_append_doc_10, .text = "Вы можете быть строителем, оформителем, ремонтником."},
        {.id = "2", .when = [](C c) {
             // This row needs Mars in state DOB and row 4 needs it in POR, so the two sentences
             // cannot both appear for one chart. The aff of Pluto is an upper limit here, unlike
             // the aff tests in rows 3 and 4.
             return c.state(kMars) == "DOB" && c.aph(kPluto) > 45 && c.aff(kPluto) < 4 && c.state(kSaturn) == "DOB"; },
         .to = report_append_doc_4, .text = "Свою энергию проявляет дома."},
        {.id = "3", .when = [](C c) { return c.aph(kMars) < 60 && c.aff(kMoon) > 15 && c.karm(kMars) < -6; },
         .to = report_append_doc_4, .text = "Эмоциональные хулиганы. Hоровят ударить исподтишка."},
        {.id = "4", .when = [](C c) {
             // Saturn's karm is capped rather than required to be negative: 0 and 0.5 pass, 1 does
             // not.
             return c.alcocoden() != kSaturn && c.karm(kSaturn) < 1 && c.state(kVenus) == "POR" &&
                    c.state(kMars) == "POR" && c.aff(kMoon) > 9 && c.aff(kMars) > 8; },
         .to = report_append_doc_4, .text = "Любит откладывать дела и тянуть резину в домашних делах."},
        {.id = "5", .when = [](C c) { return c.aph(kMoon) > 65 && c.aph(kSaturn) > 75; },
         .to = report_append_doc_4, .text = "Очень важно иметь свой дом,квартиру,отдельную комнату,чтобы чувствовать себя защищённым."},
        {.id = "6", .then = [](Step c) { c.counters().category_counters[category_counter_astrologer] += 0.2; }},
        {.id = "7", .when = planet_between<kMars, 100, 120>,
         .then = [](Step c) {
             // Bound by reference so that the additions reach the shared counters; a copy would
             // lose them. Row 6 has no condition and adds 0.2 to the astrologer counter, so a
             // chart that also meets this row gets 0.3 there from Cancer.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_astrologer] += 0.1;
             p.category_counters[category_counter_intellectual] += 0.1; }},
    }},
    {.value = 5, .heading = "  МАРС во ЛЬВЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             return c.aph(kPluto) > 65 && c.aph(kJupiter) > 55 && c.state(kMars) == "DOB" && c.sup(kPluto) > 3 &&
                    c.sup(kMars) > 5; },
         .to = report_append_doc_10, .text = "Энергичен, предприимчив, тверд, волевой, целеустремленный, прирожденный лидер, чья уверенность в себе внушает доверие, обладает творческими способностями."},
    }},
    {.value = 6, .heading = "  МАРС в ДЕВЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Mercury, Mars and Saturn must each be in state DOB; one of them in another state
             // silences the row whatever the scores are.
             return c.aph(kMercury) > 80 && c.aph(kMars) > 55 && c.state(kSaturn) == "DOB" && c.state(kMars) == "DOB" &&
                    c.sup(kMars) > 7 && c.sup(kSaturn) > 5 && c.state(kMercury) == "DOB"; },
         .to = report_append_doc_6, .text = "Энергия и ловкость в любой работе и ручном труде."},
    }},
    {.value = 7, .heading = " МАРС в ВЕСАХ", .heading_to = statist},
    {.value = 8, .heading = " МАРС в СКОРПИОНЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Holds the separation once so that both windows test the same value.
             const double s = mars_uranus(c);
             // Windows of 8 either side of 120 and of 60, ends excluded: 118 and 64 pass, 100
             // fails both, and exactly 112 fails.
             return (112 < s && s < 128) || (52 < s && s < 68); },
         .then = [](Step c) {
             // The points are the same whichever window matched, and the windows do not overlap,
             // so 0.5 is added to each counter at most once per reading.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_astrologer] += 0.5;
             p.category_counters[category_counter_intellectual] += 0.5; }},
    }},
    {.value = 9, .heading = "  МАРС в СТРЕЛЬЦЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Row 2 names this row in .inside, so its sentence depends on these windows too;
             // widening them affects the text as well as the points.
             const double s = mars_uranus(c);
             // The window round 140 is 1 wide on each side and the one round 90 is 8 wide, while
             // the last two tests take the ends of the scale. So 140.5, 90, 175 and 3 pass, but
             // 130 and 100 do not.
             return (139 < s && s < 141) || (82 < s && s < 98) || s > 172 || s < 8; },
         .then = [](Step c) { c.counters().category_counters[category_counter_astrologer] += 0.5; }},
        {.id = "2", .inside = "1", .when = [](C c) { return c.aph(kUranus) > 45 && std::abs(c.karm(kUranus)) > 5; },
         .to = report_append_doc_9, .text = "Интерес к сокровенным наукам,астрологии."},
        {.id = "3", .when = [](C c) { return c.karm(kMars) > 3 && c.aph(kMars) > 75; },
         .to = report_append_doc_8, .text = "Периодически вспыхивает воинственная, боевая ментальность, и тогда она ищет выхода в спорах и дискуссиях, которые Вы почти всегда выигрываете благодаря острой критике, язвительному остроумию и весомым, неопровержимым доводам."},
        {.id = "4", .when = [](C c) {
             // Two independent routes to one sentence. The first looks up the ruler of the ninth
             // cusp for this chart and tests that planet's karm in either direction. The second
             // compares magnitudes, so an ess of -7 for Mars outweighs 4 for Saturn.
             return (std::abs(c.karm(c.cusp_ruler(9))) > 5 && c.karm(kJupiter) > 8 && c.aph(kJupiter) > 55) ||
                    (c.yang_count() > c.yin_count() &&
                     std::abs(c.ess(kMars)) > std::abs(c.ess(kSaturn)) && c.sup(kJupiter) > 6); },
         .to = report_append_doc_10, .text = "Высокая способность убеждать, привлекать к себе, вести за собой."},
        {.id = "5", .when = [](C c) {
             // Both routes need Neptune and Jupiter, with different bounds: 40 and 55 in the
             // first, 60 and 70 in the second. A chart with Jupiter's aph at 60 can therefore
             // qualify only through the first route.
             return (c.aph(kNeptune) > 40 && c.aph(kUranus) > 45 && c.fire() > 4 &&
                     c.alcocoden() == kUranus && c.sup(kNeptune) > 7 && c.aph(kJupiter) > 55) ||
                    (c.sup(kSun) > c.aff(kSaturn) && c.aph(kNeptune) > 60 && c.karm(kUranus) > 3 &&
                     c.aph(kChiron) > 30 && c.karm(kJupiter) > 0 && c.aph(kJupiter) > 70); },
         .to = report_append_doc_9, .text = "Ваша активность направлена на идеальное, на философское, религиозное, миссионерское или педагогическое постижение действительности."},
    }},
    {.value = 10, .heading = " МАРС в КОЗЕРОГЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // The Mars entry of aspects_mc_sign must equal 1 exactly; this is not a minimum, so a
             // larger value fails as well.
             return c.sex() == kMale && c.n().aspects_mc_sign[kMars] == 1 && c.sup(kMars) > 9 &&
                    c.state(kMercury) == "DOB" && c.sup(kSaturn) > 7; },
         .to = report_append_doc_10, .text = "Может быть хорошим военным, спортивным администратором, работать в военной промышленности."},
        {.id = "2", .when = [](C c) {
             // The seventh cusp's ruler is resolved first and its state tested next, so the planet
             // that has to be POR differs from chart to chart.
             return c.karm(kSaturn) < 0 && c.state(c.cusp_ruler(7)) == "POR" && c.aph(kSaturn) > 75; },
         .to = report_append_doc_7, .text = "Обычно одинок."},
        {.id = "3", .when = [](C c) { return c.aph(kMars) > 55 && c.aph(kSaturn) > 80 && c.sup(kVenus) > 9; },
         .to = report_append_doc_5, .text = "Возможны любовные приключения в молодости с более старшими людьми."},
        {.id = "4", .when = [](C c) {
             // The second route does not look at Saturn's aph. With that at 60 the first route
             // fails, yet sup 5 and state DOB for Saturn plus aph 71 and karm 7 for Pluto still
             // bring the sentence.
             return (c.aph(kMars) > 55 && c.aph(kSaturn) > 75 && c.sup(kPluto) > 9) ||
                    (c.sup(kSaturn) > 4 && c.state(kSaturn) == "DOB" && c.aph(kPluto) > 70 && c.karm(kPluto) > 6); },
         .to = report_append_doc_10, .text = "Внутренняя готовность работать до последних сил, большое прилежание в работе, даже некоторая амбициозность."},
    }},
    {.value = 11, .heading = " МАРС в ВОДОЛЕЕ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) { c.counters().category_counters[category_counter_intellectual] += 1; }},
    }},
    {.value = 12, .heading = " МАРС в РЫБАХ", .heading_to = statist},
}};
// clang-format on

}  // namespace

// Runs from the Venus reading after the Venus table is finished, so points added here come too
// late for the counter tests in the Venus rows.
void natal_mars_in_sign_texts(Session& s) { read(kMarsInSign, s); }
