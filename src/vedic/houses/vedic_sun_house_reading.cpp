// The Sun in the whole-sign houses: work, fame, money, family, the father,
// health, the partner and spiritual interests, by the house that holds the
// Sun's sidereal sign. Five houses also move a life-area score before their rows.
#include <cmath>

#include "chart/dignity_tables.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "profession/profession_state.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;

// The whole-sign house that holds the Sun's sign (0 when no house does).
double sun_house(C c) {
    // Stays 0 if no house matches, and the table below has entries only for 1 to 12. The int
    // becomes a double on return, which is exact for these small values.
    int house = 0;
    // Houses count from 1. The scan has no break, so a later match would overwrite an earlier one;
    // with twelve houses holding twelve different signs there is one match at most. If the Sun's
    // sign is on house 5, the value is set at h = 5 and survives the remaining turns.
    for (int h = 1; h <= 12; ++h)
        if (c.house_sign(h) == c.vsign(kSun)) house = h;
    return house;
}

// The classical lord of the Sun's sidereal sign.
int sun_dispositor(C c) { return dignity::kClassicalSignRuler[c.vsign(kSun)]; }

using vedic_rows::none_of;
using vedic_rows::ruler_of;

// clang-format off
const ReadingTable kSunInHouses{"vedic_sun_house_reading", sun_house, {
    {.value = 1, .heading_when = rules::Heading::None, .rows = {
        {.id = "1.1", .when = [](C c) {
             // Two routes. The second drops the karm, ben and Mercury tests, asks for Venus at
             // "BL", raises the Jupiter floor from 65 to 70 and lowers the Saturn floor from 75 to
             // 70. With Jupiter and Saturn both at 72 only the second route can pass; with Jupiter
             // at 68 and Saturn at 78 only the first can.
             return (c.karm(kSaturn) > 2 && c.aph(kJupiter) > 65 && c.aph(kSaturn) > 75 && c.ben(kSaturn) > 3 &&
                     c.ben(kMercury) > 3 && c.aph(kMercury) > 75) ||
                    (c.aph(kJupiter) > 70 && c.vedic(kVenus) == "BL" && c.aph(kSaturn) > 70); },
         .to = report_append_doc_10, .text = "Вы умело выполняете свою работу."},
        {.id = "1.2", .when = [](C c) {
             // The limits are strict: a Venus sup of exactly 8 or a Neptune aph of exactly 50
             // fails.
             return c.vedic(kMoon) == "BL" && c.sup(kVenus) > 8 && c.vedic(kVenus) == "BL" && c.aph(kNeptune) > 50; },
         .to = report_append_doc_1, .text = "Симпатичное лицо, тонкие волосы."},
        {.id = "1.3", .when = [](C c) {
             // Shared by the second and third routes below. The first route does not look at it,
             // so a chart whose anareta is Saturn, Jupiter or Mercury can still get this row
             // through its fame score.
             const bool free = none_of(c.anareta(), {kSaturn, kJupiter, kMercury});
             // A planet index, not a strength: it is fed back into sup and karm below.
             const int r7 = ruler_of(c, 7);
             // The second route takes Jupiter's karm by magnitude and accepts the limit itself, so
             // -2 and 1.5 both pass; the third wants the signed value above 1.5, so both fail
             // there. The third is easier on the ruler of VII (sup above 6 instead of 7, karm
             // above 1 instead of 6), but asks more of Jupiter's ben (17 instead of 12) and of the
             // lord of X (16 instead of 15).
             return (c.n().fame_score > 1 && c.aph(kJupiter) > 50 && c.aph(kUranus) > 70 && c.aph(kNeptune) > 50) ||
                    (free && std::abs(c.karm(kJupiter)) >= 1.5 && c.aph(kJupiter) > 55 && c.sup(kSun) > 5 &&
                     c.sup(r7) > 7 && c.karm(r7) > 6 && c.ben(kJupiter) > 12 && c.ben(c.lord(10)) > 15 &&
                     c.vedic(kVenus) == "BL" && c.ben(kVenus) > 15 && c.aph(kVenus) > 130) ||
                    (free && c.karm(kJupiter) > 1.5 && c.aph(kJupiter) > 55 && c.sup(kSun) > 5 && c.sup(r7) > 6 &&
                     c.karm(r7) > 1 && c.vedic(kMoon) == "BL" && c.ben(kJupiter) > 17 && c.ben(c.lord(10)) > 16); },
         .to = report_append_doc_10, .text = "Bстречаются со знаменитыми людьми, и сами способны прославиться."},
        {.id = "1.4", .when = [](C c) { return c.aff(kPluto) > 3 && c.aff(kMars) > 6; },
         .to = report_append_doc_7, .text = "Hезависимы по характеру, вступаeтe в конфликт с людьми, пытающимися управлять Baми."},
        {.id = "1.5", .when = [](C c) {
             // Saturn has to pass on two separate measures, sup and aph; a high value in one does
             // not make up for the other.
             return c.sup(kSaturn) > 8 && c.aph(kNeptune) > 50 && c.aph(kMercury) > 75 && c.aph(kSaturn) > 80; },
         .to = report_append_doc_1, .text = "Любят проводить время в одиночестве."},
        {.id = "1.6", .when = [](C c) {
             // Row 1.7 names this row in else_of and carries a milder wording about the father, so
             // changing this test also changes which charts are left for 1.7.
             return c.ben(kSun) > 5 && c.karm(kSun) > 0 && c.state(kSun) == "DOB" && c.sup(kSun) > 9 &&
                    c.state(kMoon) == "DOB"; },
         .to = report_append_doc_4, .text = "Отношения с отцом будут близкие и достаточно значительные для Bac."},
        {.id = "1.7", .else_of = "1.6", .when = [](C c) { return c.aph(kSaturn) > 80 && c.s.natal.phenomenal_aspects_minus[kSun] > 1; },
         .to = report_append_doc_4, .text = "Отношения с отцом будут достаточно значительные для Bac."},
    }},
    {.value = 2, .heading_when = rules::Heading::None, .rows = {
        // The Sun lords none of the good houses and the lord of II is weak.
        {.id = "2", .when = [](C c) {
             // One hit is enough to fail, so the order of the list has no effect on the result.
             // Houses 2, 3, 6, 8, 11 and 12 are not checked: the Sun may be lord of those and the
             // row can still hold.
             for (int h : {1, 4, 7, 5, 10, 9})
                 if (c.lord(h) == kSun) return false;
             // Any value other than "BL" counts as weak here. The row has no text or target of its
             // own; it is the gate that 2.1 and 2.2 name in their inside field, so a change here
             // moves both.
             return c.vedic(c.lord(2)) != "BL"; }},
        {.id = "2.1", .inside = "2", .when = [](C c) {
             // The second route is looser on Jupiter (aph below 70 instead of 60) but needs the
             // poverty score strictly above the wealth score, so equal scores fail. A Jupiter aph
             // of 65 rules out the first route and leaves the second open.
             return (c.aph(kJupiter) < 60 && c.mal(kSun) > 3 && c.sup(kJupiter) < 11 && c.karm(kSaturn) < 1) ||
                    (c.n().life_score_poverty > c.n().life_score_wealth && c.vedic(c.lord(11)) != "BL" &&
                     c.karm(kJupiter) < 2 && c.aph(kJupiter) < 70 && c.state(ruler_of(c, 2)) == "POR"); },
         .to = report_append_doc_2, .text = "Финансовыe проблемы и трудности в достижении богатства."},
        {.id = "2.2", .inside = "2", .when = [](C c) {
             // A single "BL" among the lord of VII, Venus and the Moon drops the row. When Venus
             // or the Moon is itself the lord of VII, two of the tests read the same planet.
             return c.karm(kMoon) < 0 && c.vedic(c.lord(7)) != "BL" && c.vedic(kVenus) != "BL" && c.vedic(kMoon) != "BL"; },
         .to = report_append_doc_7, .text = "Семейная жизнь нестабильна."},
        {.id = "2.3", .when = [](C c) { return c.aph(kSaturn) > 60; },
         .to = report_append_doc_6, .text = "Могут контролировать себя в еде."},
        {.id = "2.4", .when = [](C c) { return c.karm(kSaturn) < -5 && c.aff(kSaturn) > 9; },
         .to = report_append_doc_6, .text = "Bозможны заболевания зубов."},
        {.id = "2.5", .when = [](C c) {
             // Jupiter needs a sup above 5 together with a karm below -3: the two measures are
             // independent, and a negative karm is required here, not merely tolerated.
             return c.sup(kJupiter) > 5 && c.mal(kMars) > 5 && c.state(kMars) == "POR" && c.state(kJupiter) == "DOB" &&
                    c.aph(kSun) > 55 && c.karm(kJupiter) < -3; },
         .to = report_append_doc_1, .text = "Говорят гордо, внешний облик внушителен."},
        {.id = "2.6", .when = [](C c) {
             // The upper limits on wealth and on Jupiter's sup keep this line to middling charts.
             // The last test goes from the Sun's sign to that sign's ruler and then to the ruler's
             // vedic value; with the Sun in Leo the ruler is the Sun itself, so the last two tests
             // become one.
             return c.n().life_score_wealth < 40 && c.aph(kJupiter) > 60 && c.state(kJupiter) == "DOB" &&
                    c.sup(kJupiter) < 9 && c.vedic(kSun) == "BL" && c.vedic(sun_dispositor(c)) == "BL"; },
         .to = report_append_doc_2, .text = "Cреднее финансовое положение."},
        {.id = "2.7", .when = [](C c) {
             // Not exclusive with 2.6: a Jupiter sup of 7 lies above 6 and below 9, so a chart can
             // satisfy both rows and receive both money lines.
             return c.sup(kJupiter) > 6 && c.vedic(kJupiter) == "BL" && c.aph(kSaturn) > 70 && c.state(kJupiter) == "DOB" &&
                    c.vedic(sun_dispositor(c)) == "BL"; },
         .to = report_append_doc_2, .text = "Могут упорно работать ради денег и способны содержать большую семью."},
    }},
    {.value = 3, .heading_when = rules::Heading::None, .rows = {
        {.id = "3.1", .when = [](C c) { return c.vedic(kMercury) != "BL" && c.karm(kMercury) < -2; },
         .to = report_append_doc_3, .text = "Отношения с братьями и сестрами принесут мало счастья."},
    }},
    {.value = 4, .heading_when = rules::Heading::None, .rows = {
        {.id = "4.1", .when = [](C c) {
             // Venus or Jupiter in IV or X vetoes the row before either route below is tried,
             // however bad the other values are.
             if (c.in_house(kVenus, 4) || c.in_house(kVenus, 10) || c.in_house(kJupiter, 4) || c.in_house(kJupiter, 10))
                 return false;
             // This test uses the alcocoden, where the other rows of the table that exclude
             // planets this way use the anareta. Mercury's karm limit is -4 in the first route and
             // -3 in the second, so a value of -3.5 can pass only through the second.
             return (none_of(c.alcocoden(), {kMercury, kSaturn, kMars}) && c.vedic(kSun) != "BL" && c.aff(kMercury) > 9 &&
                     c.karm(kMercury) < -4 && c.karm(kMars) < -4 && c.karm(kSaturn) < 0) ||
                    (c.mal(kSun) > 13 && c.state(kSaturn) == "POR" && c.aff(kMars) > 13 && c.state(kMercury) == "POR" &&
                     c.karm(kMercury) < -3); },
         .to = report_append_doc_1, .text = "Hесчастен и раздражителен или вздорен."},
        {.id = "4.2", .when = [](C c) {
             // A strong lord of X can carry the row alone: a ben of 18 with "BL" passes whatever
             // the anareta is. At 12 it depends on the first route, with its anareta, Jupiter and
             // Saturn tests.
             return (none_of(c.anareta(), {kSaturn, kJupiter}) && c.ben(c.lord(10)) > 9 && c.ben(kJupiter) > 9 &&
                     c.karm(kSaturn) > 1 && c.ben(kSaturn) > 7) ||
                    (c.ben(c.lord(10)) > 17 && c.vedic(c.lord(10)) == "BL"); },
         .to = report_append_doc_10, .text = "Будет хорошая карьера."},
        {.id = "4.3", .when = [](C c) {
             // The first route reads the karm of Uranus with its sign, the second by magnitude. At
             // -4 the first fails, while the second stays open, with a lower Uranus aph floor (65
             // instead of 80) but added demands on Neptune and Pluto.
             return (c.aph(kNeptune) > 65 && c.karm(kUranus) > 3 && c.aph(kUranus) > 80) ||
                    (std::abs(c.karm(kNeptune)) > 5 && std::abs(c.karm(kUranus)) > 2.5 && c.aph(kUranus) > 65 &&
                     c.aph(kNeptune) > 50 && c.aph(kPluto) > 35 && c.sup(kNeptune) > 5); },
         .to = report_append_doc_8, .text = "Может быть интерес к духовным или оккультным предметам."},
        {.id = "4.4", .when = [](C c) {
             // The excluded set depends on the chart, since the ruler of IV is looked up each
             // time. House IX is then read through two lookups, ruler_of for karm and lord for
             // ben; they are separate calls and should not be merged on the assumption that they
             // name the same planet.
             return none_of(c.anareta(), {kSaturn, kJupiter, ruler_of(c, 4)}) && c.karm(ruler_of(c, 9)) > 5 && c.aph(kSaturn) > 75 &&
                    c.ben(c.lord(9)) > 7; },
         .to = report_append_doc_4, .text = "Oбразованные люди,владеют землей."},
        {.id = "4.5", .when = [](C c) {
             // The sup floors (2 and 1) are low, so the aph floors of 70 and 75 and the two "DOB"
             // states do most of the narrowing.
             return c.karm(kSun) > 3 && c.state(kJupiter) == "DOB" && c.aph(kMercury) > 70 && c.state(kMercury) == "DOB" &&
                    c.sup(kMercury) > 2 && c.sup(kJupiter) > 1 && c.aph(kJupiter) > 75; },
         .to = report_append_doc_9, .text = "Xороший интеллект, небольшое число близких друзей, незаконченное образование и множество возможностей для путешествий."},
        {.id = "4.6", .when = [](C c) {
             // Has the same anareta guard as 4.4, so an anareta of Saturn, Jupiter or the ruler of
             // IV closes both property rows. As in 4.4, karm comes from ruler_of and ben from
             // lord, here both for house IV.
             return none_of(c.anareta(), {kSaturn, kJupiter, ruler_of(c, 4)}) && c.aph(ruler_of(c, 4)) > 99 && c.karm(ruler_of(c, 4)) > 5 &&
                    c.ben(c.lord(4)) > 6; },
         .to = report_append_doc_4, .text = "Bладеют домами и поддерживают дружеские отношения с важными людьми."},
        {.id = "4.7", .when = [](C c) {
             // Jupiter is measured by ess and the Sun by sup; the two scales have their own
             // limits, so the accessor and its number must be changed together.
             return c.ess(kJupiter) > 7 && c.aph(kMoon) > 90 && c.ben(c.lord(1)) > 12 && c.karm(kSun) > 6 &&
                    c.state(kJupiter) == "DOB" && c.sup(kSun) > 9; },
         .to = report_append_doc_9, .text = "Доброе сердце, работают на благо государства или ради какого-то доброго дела."},
        {.id = "4.8", .when = [](C c) {
             // Jupiter, Saturn and the Moon must all be "POR"; one of them in another state is
             // enough to drop this health line.
             return c.vedic(kSun) != "BL" && c.aff(kSun) > 18 && c.state(kJupiter) == "POR" && c.state(kSaturn) == "POR" &&
                    c.state(kMoon) == "POR"; },
         .to = report_append_doc_6, .text = "Bозможны проблемы с сердцем."},
    }},
    {.value = 5, .heading_when = rules::Heading::None,
     .on_entry = [](Step c) { c.n().life_score_children_troubles += 1; }, .rows = {
        {.id = "5.1", .when = [](C c) {
             // The entry step of this house has already added 1 to the troubles score, so children
             // must lead by more than 1 beforehand. Children at 10 and troubles at 9 become 10
             // against 10, and the strict comparison fails.
             return c.n().life_score_children > c.n().life_score_children_troubles && c.karm(kJupiter) < 0 &&
                    c.ben(kJupiter) < 8 && c.karm(ruler_of(c, 5)) < 0; },
         .to = report_append_doc_5, .text = "Возможно малое количество детей или отношения с ними могут быть неустойчивые."},
    }},
    {.value = 6, .heading_when = rules::Heading::None, .rows = {
        {.id = "6.1", .when = [](C c) {
             // The Sun's "BL" is required by both routes. The second replaces the fame score with
             // Jupiter's aph and ben plus "BL" for Saturn and the Moon, so a fame score of 0 does
             // not rule the row out.
             return c.vedic(kSun) == "BL" &&
                    ((c.n().fame_score > 0 && c.sup(kJupiter) > 8) ||
                     (c.aph(kJupiter) > 80 && c.ben(kJupiter) > 17 && c.vedic(kSaturn) == "BL" && c.vedic(kMoon) == "BL")); },
         .to = report_append_doc_1, .text = "Будет силен или знаменит. У Bac будут авторитет,хорошее здоровье и сильная жизненность."},
        {.id = "6.2", .when = [](C c) {
             // House VI is checked twice, by the karm of ruler_of and by the vedic value of lord.
             // The Moon and Saturn must each be low in karm and also lack "BL".
             return c.vedic(kSun) != "BL" && c.vedic(kSaturn) != "BL" && c.vedic(kMoon) != "BL" && c.karm(ruler_of(c, 6)) < 0 &&
                    c.karm(kMoon) < -4 && c.karm(kSaturn) < -4 && c.vedic(c.lord(6)) != "BL"; },
         .to = report_append_doc_6, .text = "Hадо будет очень внимательно заботиться о своем здоровье."},
        {.id = "6.3", .when = [](C c) { return c.anareta() != kSaturn && c.aph(kSaturn) > 80 && c.vedic(kSaturn) == "BL"; },
         .to = report_append_doc_10, .text = "Упорный труженик, хорошая репутация."},
        {.id = "6.4", .inside = "6.3", .when = [](C c) {
             // The count must be above 1, so a single point for medicine is not enough. This row
             // goes to emit_profession_line, while the other rows with text use a report_append
             // function. Its parent 6.3 has already required Saturn at "BL" with an aph above 80,
             // so only Saturn's state is tested here.
             return c.counters().category_counters[category_counter_medicine] > 1 && c.state(kSaturn) == "DOB" &&
                    c.aph(kMars) > 65 && c.ben(kMars) > 17; },
         .to = emit_profession_line, .text = "Вы можете работать в сфере обслуживания или выбрать профессию,связанную с медициной."},
        {.id = "6.5", .inside = "6.3", .when = [](C c) {
             // Jupiter must beat both a fixed floor and Saturn, which 6.3 already puts above 80.
             // With Saturn at 82 the floor of 85 decides; with Saturn at 95 Jupiter needs more
             // than 95.
             return c.harmonic_yang() > c.harmonic_yin() && c.yang_count() > 2 && c.anareta() != kJupiter &&
                    c.aph(kJupiter) > 85 && c.aph(kJupiter) > c.aph(kSaturn); },
         .to = report_append_doc_1, .text = "Cильный, жизнерадостный характер."},
        {.id = "6.6", .inside = "6.3", .when = [](C c) {
             // The ruler of VIII must be strong without being the anareta. If that ruler is Mars,
             // the two aph tests and two entries of the exclusion list refer to the same planet.
             return c.aph(kMars) > 65 && c.aph(ruler_of(c, 8)) > 65 && none_of(c.anareta(), {kMars, kPluto, ruler_of(c, 8)}) &&
                    c.karm(ruler_of(c, 8)) > 4; },
         .to = report_append_doc_8, .text = "Вы можете вовлекаться в конфликты,но выходите из них с успехом."},
        {.id = "6.7", .inside = "6.3", .when = [](C c) {
             // Together with the parent row 6.3, which rules out Saturn, this bars Saturn,
             // Jupiter, Mercury and the ruler of X as anareta.
             return none_of(c.anareta(), {kJupiter, kMercury, ruler_of(c, 10)}) && c.aph(kSun) > 85 && c.karm(ruler_of(c, 6)) > 4; },
         .to = report_append_doc_10, .text = "Вы независимы по характеру, но хорошо служите."},
        {.id = "6.8", .inside = "6.3", .when = [](C c) {
             // Raises the parent's Saturn floor from 80 to 90: at 85 row 6.3 can hold while this
             // one cannot.
             return c.vedic(kMars) == "BL" && c.ben(kMars) > 17 && c.aph(kMars) > 65 && c.sup(kMars) > 6 &&
                    c.sup(kSaturn) > 8 && c.aph(kSaturn) > 90; },
         .to = report_append_doc_10, .text = "Могут успешно работать в медицине."},
        {.id = "6.9", .inside = "6.3", .when = [](C c) {
             // Unlike 6.4, this career line does not consult the profession counters; it rests on
             // Jupiter and Pluto alone.
             return c.karm(kJupiter) > 7 && c.aph(kJupiter) > 75 && c.aph(kPluto) > 70 && c.sup(kJupiter) > 8; },
         .to = report_append_doc_10, .text = "Могут успешно работать в юриспруденции или политике."},
        // The fame of rows 6.10 and 6.11.
        {.id = "6.fame", .inside = "6.3", .when = [](C c) {
             // A gate without text, itself inside 6.3. Row 6.11 has no test of its own and so
             // depends wholly on this one, while 6.10 adds limits on Jupiter. Saturn in the
             // exclusion list repeats what 6.3 demands, and matters only if the row is moved out
             // of that parent. The sup limit of 3.5 is fractional, so the value must not be cut to
             // an integer before the comparison.
             return none_of(c.anareta(), {kSaturn, kJupiter, kSun}) &&
                    ((c.n().fame_score > 0 && c.aph(kJupiter) > 80 && c.vedic(c.lord(10)) == "BL") ||
                     (c.aph(kMoon) > 85 && c.vedic(kJupiter) == "BL" && c.aph(kJupiter) > 50 && c.aph(kSun) > 85 &&
                      c.sup(kJupiter) > 3.5)); }},
        {.id = "6.10", .inside = "6.fame", .when = [](C c) { return c.karm(kJupiter) > 5 && c.ben(kJupiter) > 12; },
         .to = report_append_doc_1, .text = "Вы будете встречаться с очень важными лицами."},
        {.id = "6.11", .inside = "6.fame", .to = report_append_doc_1, .text = "Вы становитесь хорошо известными людьми."},
    }},
    {.value = 7, .heading_when = rules::Heading::None, .rows = {
        {.id = "7.1", .when = [](C c) {
             // The karm of Uranus counts by magnitude, so -3 and 3 both pass; the aff floors on
             // Uranus and Pluto supply the strained side of the test.
             return c.aph(kUranus) > 40 && std::abs(c.karm(kUranus)) > 2.5 && c.aph(kPluto) > 40 && c.aff(kUranus) > 7 &&
                    c.aff(kPluto) > 13; },
         .to = report_append_doc_10, .text = "Вступает в споры с властями или бунтарский характер."},
        {.id = "7.2", .when = [](C c) { return ruler_of(c, 7) == kMars && c.aff(kMars) > 9 && c.karm(kMars) < -5; },
         .to = report_append_doc_7, .text = "Вероятны ссоры в семейной жизни и трудности в близких отношениях с другими."},
        {.id = "7.3", .when = [](C c) {
             // The three planets barred as anareta are the ones whose strength the row relies on.
             // Jupiter's aph floor is modest at 55 because its karm and ben are tested as well,
             // and one failed test drops the row.
             return none_of(c.anareta(), {kSun, kSaturn, kJupiter}) && c.aph(kSun) > 70 && c.karm(kSaturn) > 6 &&
                    c.aph(kSaturn) > 85 && c.karm(kJupiter) > 6 && c.ben(kJupiter) > 11 && c.ben(c.lord(10)) > 16 &&
                    c.karm(ruler_of(c, 7)) > 2.5 && c.karm(ruler_of(c, 10)) > 1 && c.aph(kJupiter) > 55 && c.aph(kPluto) > 40; },
         .to = report_append_doc_10, .text = "Обладают способностями к управлению и широко известны."},
        {.id = "7.4", .when = [](C c) { return c.sex() == kFemale && c.n().life_score_marriage > c.n().life_score_marriage_troubles; },
         .to = report_append_doc_7, .text = "Партнер может быть другой национальности или религии."},
        // A man whose marriage reads well enough.
        {.id = "7.man", .when = [](C c) {
             // Only read here, hence the const reference. Marriage ahead of its troubles is enough
             // for a man; otherwise a band applies. Scores of 30 against 50 fail the first
             // comparison but fit the band (above 26, below 52), and then the anareta, Venus, the
             // Moon and house VII must also pass. Row 7.5 has no further test, so it follows this
             // gate directly, and 7.6 to 7.8 narrow it.
             const NatalState& n = c.n();
             return c.sex() == kMale &&
                    (n.life_score_marriage > n.life_score_marriage_troubles ||
                     (n.life_score_marriage > 26 && n.life_score_marriage_troubles < 52 &&
                      none_of(c.anareta(), {kMoon, kVenus, ruler_of(c, 7)}) && c.aph(kVenus) > 99 && c.mal(c.lord(7)) > 13 &&
                      c.karm(kMoon) > 5 && c.sup(ruler_of(c, 7)) > 4)); }},
        {.id = "7.5", .inside = "7.man", .to = report_append_doc_7, .text = "Партнер может быть другой национальности или религии,и поэтому родители могут возражать, или будет небольшое приданое,или возникнут другие похожие проблемы."},
        {.id = "7.6", .inside = "7.man", .when = [](C c) { return c.ben(c.lord(7)) < 4 && c.mal(c.lord(7)) > 13; },
         .to = report_append_doc_7, .text = "Супругa будет доминировать в браке, и руководить домашней жизнью."},
        {.id = "7.7", .inside = "7.man", .when = [](C c) { return c.karm(ruler_of(c, 7)) < 0; },
         .to = report_append_doc_7, .text = "Хотя сам человек будет достаточно уступчив,счастья в его супружеской жизни будет очень мало."},
        {.id = "7.8", .inside = "7.man", .when = [](C c) {
             // Venus must pass 99 and also exceed Saturn: 105 against a Saturn of 110 fails. The
             // Venus floor is not redundant with the parent, whose first route does not test
             // Venus.
             return c.karm(kMoon) > 2 && c.aph(kMars) > 75 && c.aph(kVenus) > 99 && c.aph(kVenus) > c.aph(kSaturn); },
         .to = report_append_doc_8, .text = "Сексуальная потенция очень сильна, не может жить без сексуальных отношений."},
    }},
    {.value = 8, .heading_when = rules::Heading::None,
     .on_entry = [](Step c) { c.n().life_score_marriage_troubles += 1; }, .rows = {
        {.id = "8.1", .when = [](C c) { return c.aph(kSun) > 65 && c.cross_cardinal() > c.cross_fixed(); },
         .to = report_append_doc_4, .text = "Живут вдалеке от того места, где они родились."},
        {.id = "8.2", .when = [](C c) {
             // Row 8.3 sits inside this one, so its warning needs everything here plus the Mars
             // tests.
             return c.state(kSaturn) == "POR" && c.karm(kSaturn) < -4 && c.state(kMoon) == "POR" &&
                    c.vedic(kSaturn) != "BL" && c.vedic(kMoon) != "BL"; },
         .to = report_append_doc_6, .text = "Хронические или продолжительные заболевания"},
        {.id = "8.3", .inside = "8.2", .when = [](C c) { return c.state(kMars) == "POR" && c.mal(kMars) > 8; },
         .to = report_append_doc_6, .text = "Особенно необходимо следить за репродуктивной системой."},
        {.id = "8.4", .when = [](C c) {
             // Shares the Moon's "POR" with 8.2 but is not nested in it, so either health line can
             // appear without the other. The karm limits here are just below 0, against -4 for
             // Saturn there.
             return c.state(kMoon) == "POR" && c.state(kMercury) == "POR" && c.karm(kMercury) < 0 && c.karm(kMoon) < 0; },
         .to = report_append_doc_6, .text = "Возможно слабое пищеварение."},
        {.id = "8.5", .when = [](C c) {
             // The root of a chain: 8.6 is inside this row and 8.7 inside 8.6. Both karm values
             // count by magnitude, so Neptune at -5 and Uranus at 3 pass.
             return std::abs(c.karm(kNeptune)) > 4 && std::abs(c.karm(kUranus)) > 2.5 && c.sup(kNeptune) > 5 &&
                    c.aph(kJupiter) > 55; },
         .to = report_append_doc_9, .text = "Превосходная позиция планет для изучения мистицизма, астрологии и оккультных наук."},
        {.id = "8.6", .inside = "8.5", .when = [](C c) {
             // Adds aph floors for the three outer planets. Row 8.7 has no test of its own, so
             // whatever is changed here also decides when its line appears.
             return c.aph(kNeptune) > 48 && c.aph(kUranus) > 50 && c.aph(kPluto) > 45; },
         .to = report_append_doc_9, .text = "Будет увлечен этими предметами и может преуспеть в них."},
        {.id = "8.7", .inside = "8.6", .to = report_append_doc_4, .text = "Личность очень интуитивная, психичная."},
        {.id = "8.8", .when = [](C c) {
             // Mercury carries three of the five tests (aph, sup and state); Saturn and Uranus
             // need only reach their aph floors.
             return c.aph(kMercury) > 90 && c.aph(kSaturn) > 75 && c.sup(kMercury) > 6 && c.aph(kUranus) > 55 &&
                    c.state(kMercury) == "DOB"; },
         .to = report_append_doc_3, .text = "Успех в любой научной области."},
        {.id = "8.9", .when = [](C c) { return std::abs(c.karm(kPluto)) > 3 && c.aph(kUranus) > 55 && c.aph(kPluto) > 65; },
         .to = report_append_doc_8, .text = "В течение своей жизни может быть связан с секретными или тайными делами."},
        {.id = "8.10", .when = [](C c) {
             // A tie counts against Jupiter: with mal and ben both at 6 the last test still
             // passes.
             return c.aph(kJupiter) < 60 && c.state(kJupiter) == "POR" && c.mal(kJupiter) >= c.ben(kJupiter); },
         .to = report_append_doc_10, .text = "Будут беспокойства, подъемы и падения, всевозможные трудности в карьере, проявлении силы и авторита."},
        {.id = "8.11", .when = [](C c) {
             // Saturn, Mars or either lunar node in house II vetoes the inheritance line, however
             // strong Jupiter is.
             return c.sup(kJupiter) > 9 && c.karm(kPluto) > 0 && c.karm(kJupiter) > 4 && !c.in_house(kSaturn, 2) &&
                    !c.in_house(kMars, 2) && !c.in_house(kNorthNode, 2) && !c.in_house(kSouthNode, 2); },
         .to = report_append_doc_2, .text = "Выгодa от завещания, наследств и страховых компаний."},
    }},
    {.value = 9, .heading_when = rules::Heading::None, .rows = {
        {.id = "9.1", .when = [](C c) {
             // Compares planet indices: the ruler of II must be the Moon itself, and the Moon's
             // own strength is not tested.
             return ruler_of(c, 2) == kMoon && c.aph(kSaturn) > 50 && c.aph(kSun) > 60 && c.aph(kNeptune) > 75; },
         .to = report_append_doc_2, .text = "Возможен заработок, связанный с перевозкой товаров,творчеством или религией."},
        {.id = "9.2", .when = [](C c) {
             // Three independent routes. With Uranus at 78 the second works only if the birth lord
             // is Neptune; at 82 the third also opens, given a Neptune karm beyond 4 in either
             // direction, such as -5.
             return (c.aph(kJupiter) > 80 && c.ben(kJupiter) > 5 && c.ben(c.lord(9)) > 16 && c.aph(kMercury) > 75 &&
                     c.sup(kSaturn) > 5) ||
                    (c.birth_lord() == kNeptune && c.aph(kUranus) > 75) ||
                    (c.aph(kUranus) > 80 && std::abs(c.karm(kNeptune)) > 4); },
         .to = report_append_doc_9, .text = "Чрезвычайный интерес к философии,религии,медитации и духовным практикам."},
        {.id = "9.3", .when = [](C c) { return c.ben(kSun) < 5 && c.mal(kSun) > 13; },
         .to = report_append_doc_9, .text = "Вы измените свою религию на другую."},
        {.id = "9.4", .inside = "9.3", .when = [](C c) { return c.karm(kSun) < -3 && c.karm(kJupiter) < 0; },
         .to = report_append_doc_4, .text = "Oтношения с отцом могут быть расстроены или жизнь отца будет трудна."},
    }},
    {.value = 10, .heading_when = rules::Heading::None, .on_entry = [](Step c) { c.n().life_score_wealth += 1; }},
    {.value = 11, .heading_when = rules::Heading::None, .on_entry = [](Step c) { c.n().life_score_wealth += 1; }},
    {.value = 12, .heading_when = rules::Heading::None,
     .on_entry = [](Step c) { c.n().life_score_poverty += 1; }, .rows = {
        {.id = "12.1", .when = [](C c) {
             // Uranus and Neptune are both barred as anareta and both need a karm beyond 5 in
             // either direction, so two strongly negative values qualify as well as two positive
             // ones.
             return none_of(c.anareta(), {kUranus, kNeptune}) && std::abs(c.karm(kUranus)) > 5 && c.aph(kUranus) > 55 &&
                    std::abs(c.karm(kNeptune)) > 5 && c.aph(kNeptune) > 70; },
         .to = report_append_doc_9, .text = "Может быть чрезвычайно духовен."},
        {.id = "12.2", .when = [](C c) { return c.anareta() != kSaturn && c.aph(kSaturn) > 65 && c.aph(kNeptune) > 55; },
         .to = report_append_doc_1, .text = "По натуре будет интровертом, и будет наслаждаться периодами одиночества или медитации."},
        {.id = "12.3", .when = [](C c) { return c.aph(kSun) < 60; },
         .to = report_append_doc_10, .text = "Вы рано отделяетесь от отца и обнаруживаете нерешительность, если становитесь лидером в каком-либо деле."},
        {.id = "12.4", .when = [](C c) {
             // The second route ignores house IV and Saturn: a Jupiter karm of -7 with a sup of 6
             // and Uranus at 61 is enough. In the first, house IV is read through ruler_of for
             // karm and lord for ben's counterpart, mal.
             return (c.karm(ruler_of(c, 4)) < 1 && c.karm(kSaturn) < 0 && c.aph(kSaturn) > 65 && c.mal(c.lord(4)) > 9 &&
                     c.cross_mutable() > 5) ||
                    (c.aph(kUranus) > 60 && c.sup(kJupiter) > 5.5 && std::abs(c.karm(kJupiter)) > 6); },
         .to = report_append_doc_4, .text = "Вы часто меняете свои занятия, любите путешествовать, посещать чужие страны, и часто живете в уединенных или необычных местах."},
        {.id = "12.5", .when = [](C c) { return c.mal(kSun) > 13 && c.state(kSaturn) == "POR" && c.state(kSun) == "POR"; },
         .to = report_append_doc_4, .text = "Mогут быть неуравновешенные отношения с отцом. Или в жизни Вашего отца будут трудности."},
        {.id = "12.6", .when = [](C c) {
             // The Sun's limit of -7 is far stricter than those for Mercury and the Moon, which
             // need only be negative.
             return c.aff(kMoon) > 9 && c.karm(kSun) < -7 && c.karm(kMercury) < 0 && c.karm(kMoon) < 0; },
         .to = report_append_doc_6, .text = "Зрение может быть плохим."},
        {.id = "12.7", .when = [](C c) {
             // Read straight from the stored cusp rulers, not through ruler_of or lord as in the
             // other rows. The index is the house number, and the cast gives the int planet index
             // that ess is called with.
             const int r9 = static_cast<int>(c.n().natal_cusp_classic_ruler[9]);
             // A weaker ruler of IX (ess above 4) needs Jupiter's mal and ess and the Sun's mal as
             // well; above 9 it needs only a Jupiter karm below -6.
             return (c.mal(kSun) > 5 && c.mal(kJupiter) > 9 && c.ess(kJupiter) > 1 && c.ess(r9) > 4) ||
                    (c.ess(r9) > 9 && c.karm(kJupiter) < -6); },
         .to = report_append_doc_9, .text = "Bероятно, Вы будете скитаться по удаленным иностранным землям и даже можете остаться там жить."},
        {.id = "12.8", .when = [](C c) {
             // The Neptune tests apply to both alternatives. The inner parentheses matter: without
             // them && would bind first, and a low Moon alone would be enough for the row.
             return std::abs(c.karm(kNeptune)) > 4.5 && c.state(kNeptune) == "POR" &&
                    (c.mal(kSaturn) > 18 || (c.karm(kMoon) < -4 && c.aff(kMoon) > 9)); },
         .to = report_append_doc_8, .text = "Hередко злоупотребляют такими удовольствиями, как алкоголь и наркотики."},
        {.id = "12.9", .when = [](C c) { return c.aph(kNeptune) > 65 && c.karm(kNeptune) > 6 && c.aph(kSaturn) > 90; },
         .to = report_append_doc_1, .text = "Возможен уход в монастырь для духовных целей."},
    }},
}};
// clang-format on

}  // namespace

// The only function here visible outside the file; the table and helpers are local to it. It takes
// a mutable session because the entry steps of houses 5, 8, 10, 11 and 12 add to life scores.
// Houses 10 and 11 have no rows, so that addition is their whole effect. The steps add and do not
// set, so a repeated run on one session would count again, and moving this call relative to code
// that reads those scores can change its results.
void vedic_sun_house_reading(Session& s) { read(kSunInHouses, s); }
