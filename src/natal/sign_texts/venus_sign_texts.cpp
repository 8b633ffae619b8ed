// Venus in the signs of the birth chart, which most often adds to the profession
// categories of the arts, teaching, medicine, sport, farming and astrology.
#include <cmath>

#include "report/report_channels.h"
#include "natal/sign_texts/planet_sign_texts.h"
#include "reading/reading_context.h"

namespace {

using C = const Reading&;
using Step = Reading&;
// Reads the section for the sign of Venus, then hands the same session to the Mars, Jupiter and
// Saturn readings. Rows either write a sentence to a chapter channel or add points to the shared
// profession counters, and many of the point rows have no condition beyond the sign. Two rows, one
// in Aquarius and one in Pisces, also test those counters, so their outcome depends on what ran
// before them. That makes the order of rows, and of the planet readings, part of the result.
constexpr auto statist = report_append_statist;

// Profession significance below 1 at each of the Sun, Mars, Saturn and Pluto.
bool no_strong_career_planet(C c) {
    // One planet at 1 or more makes the whole test false: 0.9, 0, 0 and 0.5 pass, while 1, 0, 0
    // and 0 fail.
    return c.prof(kSun) < 1 && c.prof(kMars) < 1 && c.prof(kSaturn) < 1 &&
           c.prof(kPluto) < 1;
}

// clang-format off
const ReadingTable kVenusInSign{"natal_venus_in_sign_texts", sign_of_planet<kVenus>, {
    {.value = 1, .heading = "  ВЕНЕРА В ОBНЕ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) {
             // The reference makes the four additions land in the shared state. The row has no
             // condition, so Venus in Aries brings these points to each chart.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_jeweller] += 1;
             p.category_counters[category_counter_painter] += 1;
             p.category_counters[category_counter_musician] += 1;
             p.category_counters[category_counter_poet] += 1; }},
    }},
    {.value = 2, .heading = "  ВЕНЕРА В ТЕЛЬЦЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Earth is tested twice because it must lead fire and also be high in itself: 6
             // against 4 passes, 5 against 2 fails on the minimum, and 6 against 7 fails on the
             // comparison.
             return c.earth() > c.fire() && c.state(kSaturn) == "DOB" &&
                    c.aph(kMoon) > 70 && c.aph(kMercury) > 85 && c.earth() > 5 && c.aph(kSaturn) > 90; },
         .to = report_append_doc_10, .text = "Подходят профессии садовода, декоратора -  'чувствуетe' землю."},
        {.id = "2", .then = [](Step c) {
             // Does not depend on row 1, so the points are added even when the sentence about
             // professions is not written.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_musician] += 1;
             p.category_counters[category_counter_dancer] += 1; }},
    }},
    {.value = 3, .heading = "  ВЕНЕРА В БЛИЗНЕЦАХ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.sep(kMercury, kVenus) < 8 && c.state(kVenus) == "DOB"; },
         .then = [](Step c) { c.counters().category_counters[category_counter_musician] += 1; }},
    }},
    {.value = 4, .heading = "  ВЕНЕРА В РАКЕ", .heading_to = statist},
    {.value = 5, .heading = "  ВЕНЕРА Во ЛЬВЕ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) { c.counters().category_counters[category_counter_musician] += 0.4; }},
    }},
    {.value = 6, .heading = "  ВЕНЕРА В ДЕВЕ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) {
             // Teaching gets twice the weight of medicine for the same sign, 1 against 0.5.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_teacher] += 1;
             p.category_counters[category_counter_medicine] += 0.5; }},
    }},
    {.value = 7, .heading = " ВЕНЕРА В ВЕСАХ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aph(kVenus) > 75 && c.aph(kMars) > 50 && std::abs(c.cosm(kVenus)) > 7; },
         .to = report_append_doc_5, .text = "Некоторая напряжённость между желанием близости и стремлением сохранить дистанцию может делать Ваше эмоциональное состояние неустойчивым."},
        {.id = "2", .when = [](C c) {
             // Neptune's karm counts in either direction, so -5 is as good as 5, but that of Venus
             // must be above 1 with its sign. The aph bound of 85 also covers the 75 asked of
             // Venus in rows 1 and 3.
             return c.ess(kVenus) > 17 && c.anareta() != kVenus && std::abs(c.karm(kNeptune)) > 4 &&
                    c.karm(kVenus) > 1 && c.aph(kVenus) > 85 && c.aph(kSun) > 90; },
         .to = report_append_doc_5, .text = "Артистические способности, часто они проявляются и в манере поведения."},
        {.id = "3", .when = [](C c) {
             // Needs both Mars and the Sun in state DOB. Row 4 asks for the same Mars state, so a
             // change in how that state is assigned affects both sentences.
             return c.aph(kVenus) > 75 && c.state(kMars) == "DOB" && c.state(kSun) == "DOB" && c.karm(kVenus) > 1; },
         .to = report_append_doc_1, .text = "Нетерпимость к вульгарности в поведении."},
        {.id = "4", .when = [](C c) { return c.vedic(kMars) == "BL" && c.aph(kMoon) > c.aph(kMars) && c.state(kMars) == "DOB"; },
         .to = report_append_doc_5, .text = "Не выносите ссор, избегаете конфликтов и из-за этого не всегда бываете искренни."},
        {.id = "5", .then = [](Step c) {
             // Comes after four sentence rows but is not nested in them, so the half points are
             // added whether or not those rows held.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_musician] += 0.5;
             p.category_counters[category_counter_poet] += 0.5; }},
    }},
    {.value = 8, .heading = "  ВЕНЕРА В СКОРПИОНЕ", .heading_to = statist},
    {.value = 9, .heading = "  ВЕНЕРА В СТРЕЛЬЦЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aph(kVenus) > 70 && c.aph(kPluto) > 45; },
         .to = report_append_doc_5, .text = "Cтремление к эмоциональному лидерству в партнёрских отношениях."},
        {.id = "2", .when = [](C c) { return c.aph(kJupiter) > 80 && c.aph(kVenus) > 80; },
         .to = report_append_doc_5, .text = "Покровительство по отношению к партнёру, но по-дружески."},
        {.id = "3", .when = [](C c) {
             // Mixes lower bounds on aph with upper bounds on ess and ben: Venus needs an
             // aph-independent weakness such as ess 0 and ben 1, and an ess of 1 or a ben of 2
             // already fails.
             return c.state(kVenus) == "DOB" && c.aph(kNeptune) > 45 && c.aph(kJupiter) > 60 && c.aph(kMercury) > 90 &&
                    c.ess(kVenus) < 1 && c.ben(kVenus) < 2; },
         .to = report_append_doc_7, .text = "Вы не очень склонны к проявлению своих чувств, Ваш партнер, возможно, сочтет Вас слишком прозаичным человеком, которому недостает романтики в любви."},
        {.id = "4", .then = [](Step c) {
             // Adds fractions, so this sign alone does not bring any of the three counters to a
             // full point.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_intellectual] += 0.5;
             p.category_counters[category_counter_sport] += 0.5;
             p.category_counters[category_counter_musician] += 0.4; }},
    }},
    {.value = 10, .heading = "  ВЕНЕРА В КОЗЕРОГЕ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Step c) { c.counters().category_counters[category_counter_agriculture] += 1; }},
    }},
    {.value = 11, .heading = "  ВЕНЕРА В ВОДОЛЕЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) { return c.aph(kVenus) > 80 && c.aph(kMoon) > 50 && c.karm(kVenus) > 4 && c.sex() == kMale; },
         .to = report_append_doc_5, .text = "Деловые партнёры - подруги могут стать любовницами."},
        {.id = "2", .when = [](C c) {
             // The ess values keep their signs, so Venus at -2 still beats Saturn at -5.
             return c.ess(kVenus) > c.ess(kSaturn) && c.aph(kVenus) > 85 && c.aph(kUranus) > 65; },
         .to = report_append_doc_5, .text = "Любите экзотику, проявляете необычный вкус. В любви эксцентричны."},
        {.id = "3", .when = [](C c) {
             // Row 4 is nested in this row and raises the Uranus bound from 60 to 65. At 62 only
             // this sentence can appear; at 66, with the other tests met, both do.
             return c.aph(kUranus) > 60 && c.aff(kVenus) > 1.5 && c.state(kMoon) == "POR" && c.karm(kVenus) < 0 &&
                    c.aph(kVenus) > 90; },
         .to = report_append_doc_5, .text = "Частые перевороты в чувствах без внешней причины: горячность сменяется холодностью, а влекут Вас необычные партнеры, не похожие ни на кого другого, какой бы ни была их внешность."},
        {.id = "4", .inside = "3", .when = [](C c) { return c.aph(kUranus) > 65; },
         .to = report_append_doc_5, .text = "Парадоксальность влечений: Вы можете смотреть сквозь пальцы на серьезные проступки и отворачиваться за мелочи."},
        {.id = "5", .when = [](C c) { return c.aph(kUranus) > 55 && c.state(kVenus) == "DOB" && c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_3, .text = "Популярны, у Вас большой круг знакомых, очень обаятельны."},
        {.id = "6", .when = [](C c) { return c.aph(kJupiter) > c.aph(kSaturn) && c.aph(kUranus) > 50; },
         .to = report_append_doc_5, .text = "Вы тянетесь к эксцентричным и остроумным людям. Больше всего не выносите скуки и однообразия, ревности и собственнических притязаний."},
        {.id = "7", .when = [](C c) { return c.aph(kVenus) > 90; },
         .to = report_append_doc_5, .text = "Любовь к современным видам искусства. Легко заводят знакомства."},
        {.id = "8", .when = [](C c) { return c.aph(kUranus) > 60 && c.sup(kMars) > 5; },
         .to = report_append_doc_5, .text = "В романтической любви, в сексуальных отношениях Вы открыты, не склонны следовать традиционными путями."},
        {.id = "9", .when = [](C c) { return c.sup(kMercury) > 4.5 && c.aph(kMercury) > c.aph(kSaturn); },
         .to = report_append_doc_5, .text = "Вы любите общество, любите знакомить людей. У Вас много друзей, и мужчин, и женщин."},
        {.id = "10", .when = [](C c) { return c.aph(kUranus) > 65 && c.karm(kUranus) > 2.5; },
         .to = report_append_doc_5, .text = "Вы высоко цените дружбу,и,по сути дела,предпочитаете быть другом,а не любовником."},
        {.id = "11", .when = [](C c) { return c.aff(kUranus) > 7 && c.aff(kMoon) > 9 && c.state(kVenus) == "POR"; },
         .to = report_append_doc_5, .text = "Интимные отношения и эмоциональные связи даются Вам нелегко."},
        {.id = "12", .when = [](C c) { return c.aph(kUranus) > 55 && c.profession_significator() != kMoon; },
         .to = report_append_doc_7, .text = "Роль мужа или жены в традиционном смысле слова не привлекает Вас."},
        {.id = "13", .inside = "12",
         .to = report_append_doc_5, .text = "Вы терпеть не можете ревности и того, что Вами командуют."},
        {.id = "14", .inside = "12", .then = [](Step c) {
             // Nested in row 12, so the points need Uranus's aph above 55 and a profession
             // significator other than the Moon.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_intellectual] += 0.5;
             // Goes up by a whole 1 for the row, not by the fractions given to the categories
             // beside it, and no other row in this table touches it.
             p.profession_rule_counter += 1;
             p.category_counters[category_counter_astrologer] += 0.1; }},
        // Reads the astrologer counter after row 14's step.
        {.id = "15", .when = [](C c) {
             // Fetched once so that the three exclusions are checked against the same planet.
             const int anareta = c.anareta();
             // The career test comes first, so a Sun, Mars, Saturn or Pluto with significance of 1
             // or more ends the check before the rest is evaluated.
             return no_strong_career_planet(c) && anareta != kUranus && anareta != kVenus && anareta != kNeptune &&
                    c.karm(kUranus) > 3 && std::abs(c.ess(kVenus)) > 8 &&
                    c.counters().category_counters[category_counter_astrologer] > 2 && c.aph(kUranus) > 60 && c.sup(kVenus) > 9 &&
                    c.ben(kVenus) > 13; },
         .to = report_append_doc_10, .text = "Успех может принести как мир искусства и кудожеств,так и мир науки и исследований, техники и механики, психологии и социологии, оккультных наук, астрологии, литературы и музыки."},
    }},
    {.value = 12, .heading = " ВЕНЕРА В РЫБАХ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // The two children scores are taken from the natal results, so they must be in place
             // before Venus is read. Equal scores fail, as do equal totals of sup and aff.
             return c.n().life_score_children > c.n().life_score_children_troubles &&
                    c.anareta_ancient() != kVenus && c.sup_total() > c.aff_total() &&
                    c.vedic(kVenus) == "BL" && c.sup(kJupiter) > 8 && c.state(kVenus) == "DOB" &&
                    c.sup(kVenus) > 8 && c.sup(kMoon) > 7 && c.aph(kMars) > c.aph(kSaturn) &&
                    c.karm(kVenus) > c.karm(kSaturn) && c.aph(kVenus) > 90; },
         .to = report_append_doc_5, .text = "Вы рано вступаете в брак, много детей, дети красивые."},
        {.id = "2", .when = [](C c) {
             // A const reference is enough, since this row only looks at the counters.
             const ProfessionState& p = c.counters();
             // These tests see the totals left by earlier readings. Mercury in Aries adds 1 to the
             // intellectual counter, and from 0 that gives 1, which is no longer below 1 and
             // blocks the sentence. No row of this table adds to the creative counter, so its
             // value above 1 has to come from elsewhere.
             return p.category_counters[category_counter_intellectual] < 1 && p.category_counters[category_counter_sport] < 1 &&
                    p.category_counters[category_counter_creative] > 1 && c.aph(kNeptune) > 55 && c.aph(kVenus) > 99 &&
                    c.karm(kVenus) > 5 && c.karm(kNeptune) > 4; },
         .to = report_append_doc_5, .text = "Bдохновение в области живописи, поэзии, музыки."},
        {.id = "3", .then = [](Step c) {
             // Added without a condition, after row 2 has looked at the counters.
             ProfessionState& p = c.counters();
             p.category_counters[category_counter_astrologer] += 0.3;
             p.category_counters[category_counter_medicine] += 0.4;
             p.category_counters[category_counter_dancer] += 0.3; }},
    }},
}};
// clang-format on

}  // namespace

// Callers get four planets from this one call. Calling the Mars, Jupiter or Saturn reading
// separately for the same session would write its texts and add its points a second time.
void natal_venus_in_sign_texts(Session& s) {
    // Must come before the Mars call because the Pisces row tests for an intellectual counter
    // below 1. With 0.6 there, the 0.5 that Mars in Scorpio can add would make it 1.1 and suppress
    // the sentence.
    read(kVenusInSign, s);
    // Not tied to the sign of Venus. Its points are in the counters before Jupiter and Saturn are
    // read, so moving this call would change what those readings find there.
    natal_mars_in_sign_texts(s);
    natal_jupiter_in_sign_texts(s);
    natal_saturn_in_sign_texts(s);
}
