// Children and the texts of the houses around them: how many children and when,
// happiness and age at marriage (with the number of marriages in between), fame,
// eyesight, vehicles, brothers and sisters, and Venus in Taurus. Only lines;
// no score moves here.
#include <cmath>
#include <initializer_list>

#include "chart/dignity_tables.h"
#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;
// Rahu and Ketu are the Vedic names of the lunar nodes, so the rows can use those names while the
// chart calls see the ordinary node points.
constexpr Point kRahu = kNorthNode;
constexpr Point kKetu = kSouthNode;

// Strict on purpose of the rows below: with 40 against 40 neither this test nor the reversed one
// in row 1.3 holds, so a tie writes none of the lines that depend on the children scores.
bool children_ahead(C c) { return c.n().life_score_children > c.n().life_score_children_troubles; }
// Gates all of step 3. Equal scores count as not ahead and close the step.
bool marriage_ahead(C c) { return c.n().life_score_marriage > c.n().life_score_marriage_troubles; }
// Plain sign numbers, no wrap: signs 1 and 9 differ by 8 either way.
bool signs_differ_by(C c, Point a, Point b, int k) { return std::abs(c.vsign(a) - c.vsign(b)) == k; }
using vedic_rows::any_in_house;
using vedic_rows::malefic_in_house;
// True as soon as the lord of house n stands in one of the listed houses. An empty list gives
// false.
bool lord_in_any(C c, int n, std::initializer_list<int> houses) {
    for (int h : houses)
        if (c.lord_in_house(n, h)) return true;
    return false;
}
// The bounds keep a point number outside 1 to 16 from indexing past the table. Such a point gets
// 0, which is no sign number, so comparing it with a real sign from 1 to 12 simply fails.
double fall_of(int p) { return p >= 1 && p <= 16 ? dignity::kFallSign[p] : 0; }
// Same guard and same 0 as fall_of, for the exaltation table.
double exaltation_of(int p) { return p >= 1 && p <= 16 ? dignity::kExaltationSign[p] : 0; }
// The modern ruler of Venus's sign (Uranus, Neptune or Pluto among them).
int venus_dispositor(C c) {
    // The sign is checked before it is used as an index. A result of 0 means no ruler was found,
    // and row 2.3 must test for it before asking for the ruler's own sign.
    const int v = c.vsign(kVenus);
    return v >= 1 && v <= 12 ? static_cast<int>(dignity::kModernSignRuler[v]) : 0;
}
// A benefic lord of I that gives the vehicle at twelve: Venus or Jupiter, or a
// benefic Mercury or Moon that the Sun does not burn.
bool vehicle_lord_of_first(C c) {
    // Venus and Jupiter pass on identity alone, whatever their state. Mercury and the Moon must
    // pass both further tests, and a lord other than these four gives false.
    const int l = c.lord(1);
    if (l == kVenus || l == kJupiter) return true;
    return (l == kMercury || l == kMoon) && c.vedic(l) == "BL" && c.combust(l) != "combust";
}

// clang-format off
const ReadingTable kChildren{"vedic_children_reading", {
    {.heading_when = rules::Heading::None, .rows = {
        // Step 1, children.
        {.id = "1", .when = [](C c) {
             return lord_in_any(c, 1, {1, 4, 7, 10, 5, 9}) && lord_in_any(c, 5, {1, 4, 7, 10, 5, 9}); }},
        {.id = "1.1", .inside = "1", .when = [](C c) {
             // The lord of V is looked up once because two tests need it. The words are compared
             // exactly: only "PAG-" on Venus stops the row, so "PAG" would pass, while Jupiter and
             // the lord of V must read "BL".
             const int l5 = c.lord(5);
             return children_ahead(c) && c.karm(kMoon) > 0 && c.karm(kJupiter) > 0 && c.ben(l5) > 9 &&
                    c.state(kJupiter) == "DOB" && c.vedic(l5) == "BL" && c.state(kMoon) == "DOB" &&
                    c.vedic(kVenus) != "PAG-" && c.vedic(kJupiter) == "BL"; },
         .to = report_append_doc_5, .text = "Полное счастье от детей."},
        {.id = "1.2", .inside = "1.1", .when = [](C c) {
             // Nested two levels deep, so the placements of row 1 and the full set of row 1.1
             // already hold here. Only Venus is left to test.
             return c.karm(kVenus) > 0 && c.state(kVenus) == "DOB" && c.aph(kVenus) > 99; },
         .to = report_append_doc_5, .text = "Pаннее их появление."},
        {.id = "1.3", .when = [](C c) {
             // Cannot meet row 1.1 in one chart: the troubles must lead here, while children_ahead
             // needs the opposite. Row 1.5 tests no score, so it can hold together with this one.
             return lord_in_any(c, 1, {6, 8, 12}) &&
                    c.n().life_score_children_troubles > c.n().life_score_children &&
                    (c.vedic(kJupiter) != "BL" || c.vedic(kVenus) == "PAG-"); },
         .to = report_append_doc_5, .text = "Oтсутствие детей."},
        {.id = "1.4", .when = [](C c) {
             // Two alternative gatherings of Mercury, Venus and Jupiter, in house XI or in house
             // V, each with its own limits. A Jupiter with a benefic value of 5 passes the second
             // set (above 4) but fails the first (above 5).
             const int l5 = c.lord(5);
             const bool set_a = c.in_house(kMercury, 11) && c.in_house(kVenus, 11) && c.in_house(kJupiter, 11) &&
                                c.ben(kMercury) > 5 && c.mal(kMercury) < 3 && c.ben(kVenus) > 5 &&
                                c.ben(kJupiter) > 5 && c.ben(l5) > 1;
             const bool set_b = c.in_house(kMercury, 5) && c.in_house(kVenus, 5) && c.in_house(kJupiter, 5) &&
                                c.ben(kMercury) > 5 && c.vedic(kMercury) == "BL" && c.ben(kVenus) > 0 &&
                                c.vedic(kVenus) != "PAG-" && c.ben(kJupiter) > 4 && c.ben(l5) > 4;
             // These two conditions apply to both sets, so neither gathering is enough when
             // Jupiter's value is 70 or less or the children scores are not ahead.
             return (set_a || set_b) && c.aph(kJupiter) > 70 && children_ahead(c); },
         .to = report_append_doc_5, .text = "Mного детей."},
        {.id = "1.5", .when = [](C c) {
             // The lord of V and Mars must share the same house h. The lord in VI with Mars in
             // VIII does not count, though both houses are on the list.
             for (int h : {6, 8, 12})
                 if (c.lord_in_house(5, h) && c.in_house(kMars, h)) return true;
             return false; },
         .to = report_append_doc_5, .text = "Мало детей."},
        {.id = "1.6", .when = [](C c) {
             // Because the difference is plain, Venus in sign 1 with Jupiter in 9 passes and so
             // does Venus in 12 with Jupiter in 4, but Venus in 5 with Jupiter in 9 differs by 4
             // and fails.
             return c.in_house(kJupiter, 9) && signs_differ_by(c, kVenus, kJupiter, 8) && c.lord_with(1, kVenus) &&
                    children_ahead(c); },
         .to = report_append_doc_5, .text = "Pождениe ребенка в 40 лет."},
        {.id = "1.7", .when = [](C c) {
             // Jupiter and Saturn must be exactly 4 sign numbers apart, in either order: 3 and 7
             // pass, 1 and 9 do not. A Moon in house V counts here with any word except "BL",
             // which is wider than in row 1.8.
             return children_ahead(c) && signs_differ_by(c, kJupiter, kSaturn, 4) && c.aph(kSaturn) > 75 &&
                    c.sex() == kMale && (malefic_in_house(c, 5) || (c.in_house(kMoon, 5) && c.vedic(kMoon) != "BL")); },
         .to = report_append_doc_5, .text = "Oдин ребенок. Возможно, он родится у Вас в зрелом возрасте ( может быть, даже в старости )."},
        // House VII's sign is compared with house VI's as plain numbers.
        {.id = "1.8", .when = [](C c) {
             // The sign of the gap matters here. Jupiter in 3 and Saturn in 7 give 4 and need
             // house VII's sign above house VI's, such as 6 over 5. Jupiter in 7 and Saturn in 3
             // give -4 and need it below, as when VI is in 12 and VII in 1. Equal signs fail both
             // ways.
             const int gap = c.vsign(kSaturn) - c.vsign(kJupiter);
             // Each test here is at least as strict as its partner in row 1.7, so every chart that
             // passes this row passes 1.7 too. Loosening a limit here can break that.
             return children_ahead(c) &&
                    ((gap == 4 && c.house_sign(7) > c.house_sign(6)) ||
                     (gap == -4 && c.house_sign(7) < c.house_sign(6))) &&
                    (malefic_in_house(c, 5) || (c.in_house(kMoon, 5) && c.vedic(kMoon) == "PAG")) && c.sex() == kMale &&
                    c.aph(kSaturn) > 80 && c.state(kJupiter) == "DOB"; },
         .to = report_append_doc_5, .text = "В жизни три жены, но ребенок будет только от второй или третьей."},
        // Step 2, happiness in marriage.
        {.id = "2.1", .when = [](C c) {
             // The wider of two related rows: whatever passes 2.2 also passes this one, since 2.2
             // repeats these four tests and adds more.
             return c.vedic(kVenus) != "BL" && c.mal(kVenus) > 8 && c.in_house(kMoon, 7) && c.lord_in_house(7, 12); },
         .to = report_append_doc_7, .text = "Отсутствие брачного счастья."},
        {.id = "2.2", .when = [](C c) {
             // Adds to row 2.1 the word "POR" for both the Moon and Venus and a Venus value below
             // 55.
             return c.mal(kVenus) > 8 && c.vedic(kVenus) != "BL" && c.state(kMoon) == "POR" &&
                    c.state(kVenus) == "POR" && c.in_house(kMoon, 7) && c.lord_in_house(7, 12) && c.aph(kVenus) < 55; },
         .to = report_append_doc_7, .text = "Нет счастья в браке."},
        {.id = "2.3", .when = [](C c) {
             // The ruler of Venus's sign must itself stand in its sign of exaltation. The test d >
             // 0 comes before vsign(d) so that a missing ruler stops the row and is never looked
             // up as a point.
             const int l7 = c.lord(7);
             const int d = venus_dispositor(c);
             return c.sex() == kMale && c.aph(l7) > 55 && c.vedic(l7) == "BL" && d > 0 &&
                    c.vsign(d) == exaltation_of(d) && c.ben(l7) > 5; },
         .to = report_append_doc_7, .text = "Mного жен."},
        // Step 3, age at marriage, when the marriage scores favour it.
        {.id = "3", .when = marriage_ahead},
        {.id = "3.1", .inside = "3", .when = [](C c) { return c.in_house(kVenus, 2) && c.lord_in_house(7, 11); },
         .to = report_append_doc_7, .text = "Женитьба в 16 лет."},
        {.id = "3.2", .inside = "3", .when = [](C c) {
             // One listed house is enough for Venus. Opposite signs always differ by exactly 6, as
             // 2 and 8 or 6 and 12 do, so the lack of wrapping costs nothing in this test.
             bool placed = false;
             for (int h : {1, 4, 5, 7, 11}) placed = placed || c.in_house(kVenus, h);
             return placed && signs_differ_by(c, kVenus, kSaturn, 6); },
         .to = report_append_doc_7, .text = "Брак в 19 лет."},
        {.id = "3.3", .inside = "3", .when = [](C c) {
             // Saturn shares the Moon's sign, so it too is opposite Venus. If Venus also stands in
             // a house listed in row 3.2, both rows hold and two ages apply.
             return signs_differ_by(c, kVenus, kMoon, 6) && c.vsign(kSaturn) == c.vsign(kMoon); },
         .to = report_append_doc_7, .text = "Женитьба в 18 лет."},
        {.id = "3.4", .inside = "3", .when = [](C c) { return c.in_house(kVenus, 2) && c.lord_with(2, kMars); },
         .to = report_append_doc_0, .text = "Брак будет в 22 или 27 лет."},
        {.id = "3.5", .inside = "3", .when = [](C c) {
             return c.lord_sign(1) == c.navamsa_house_sign(7) && c.lord_in_house(7, 12); },
         .to = report_append_doc_0, .text = "Брак в 23 или 26 лет."},
        {.id = "3.6", .inside = "3", .when = [](C c) {
             return c.vsign(kVenus) == c.navamsa_house_sign(1) && c.lord_in_house(8, 7); },
         .to = report_append_doc_7, .text = "Брак в 25 или 33 года."},
        {.id = "3.7", .inside = "3", .when = [](C c) {
             return c.in_house(kVenus, 5) && (c.in_house(kRahu, 9) || c.in_house(kRahu, 5)); },
         .to = report_append_doc_7, .text = "Брак в 31 или 33 года."},
        {.id = "3.8", .inside = "3", .when = [](C c) { return c.in_house(kVenus, 3) && c.lord_in_house(7, 9); },
         .to = report_append_doc_7, .text = "Женитьба в 27 или 30 лет."},
        {.id = "3.9", .inside = "3", .when = [](C c) {
             // With both Venus and Mercury opposite the Moon, the two share one sign: a Moon in 3
             // needs both in 9.
             return signs_differ_by(c, kMoon, kVenus, 6) && signs_differ_by(c, kMercury, kMoon, 6) &&
                    c.lord_in_house(8, 5); },
         .to = report_append_doc_0, .text = "Браки - в 22 и в 33 года."},
        // The number of marriages, whether or not step 3 ran.
        {.id = "marriages", .then = [](Step c) { vedic_marriage_count_reading(c.s); }},
        // Step 4, fame.
        {.id = "4.1", .when = [](C c) {
             // The fame score is only read here, so it must be filled before this table runs; a
             // score of 0 is not enough.
             return c.lord_in_house(10, 9) && c.lord_in_house(1, 10) && c.in_house(kMoon, 5) && c.n().fame_score > 0 &&
                    c.aph(kSun) > 90 && c.state(kJupiter) == "DOB" && c.vedic(kJupiter) == "BL" &&
                    c.vedic(kMoon) == "BL"; },
         .to = report_append_doc_10, .text = "Вы становитесь известным человеком."},
        // Step 5, eyesight, with the Sun in house II.
        {.id = "5", .when = [](C c) { return c.in_house(kSun, 2); }},
        {.id = "5.1", .inside = "5", .when = [](C c) { return c.aff(kSun) > 9 && c.in_house(kMoon, 2); },
         .to = report_append_doc_6, .text = "Hочная слепота."},
        // The lord of I in house II completes the blindness rule.
        {.id = "5.2", .inside = "5", .when = [](C c) {
             // Needs more than 17 where row 5.1 needs more than 9, but does not ask for the Moon
             // in II, so either row can hold without the other.
             return c.aff(kSun) > 17 && c.state(kMoon) == "POR" && c.lord_in_house(1, 2); },
         .to = report_append_doc_1, .text = "Cлепота от рождения."},
        // Step 6, vehicles, when house X holds no malefic and no Moon or Mercury
        // that is not benefic.
        {.id = "6", .when = [](C c) {
             // An empty house X passes. Venus, Jupiter and the outer planets there are not looked
             // at.
             return !(c.in_house(kMoon, 10) && c.vedic(kMoon) != "BL") &&
                    !(c.in_house(kMercury, 10) && c.vedic(kMercury) != "BL") &&
                    !any_in_house(c, {kSaturn, kMars, kSun, kRahu, kKetu}, 10); }},
        {.id = "6.1", .inside = "6", .when = [](C c) {
             // The fall is tested on the sign of house XI, where the lord of IV stands, and not on
             // the lord's own sign. Row 6.2 is independent of this one and asks for an exchange
             // between the lords of IV and XI.
             return c.lord_in_house(4, 11) && c.house_sign(11) == fall_of(c.lord(4)) && c.in_house(kJupiter, 12) &&
                    vehicle_lord_of_first(c); },
         .to = report_append_doc_0, .text = "Cчастье от получения транспортного средства в 12 лет."},
        {.id = "6.2", .inside = "6", .when = [](C c) { return c.lord_in_house(11, 4) && c.lord_in_house(4, 11); },
         .to = report_append_doc_0, .text = "Tранспортноe средствo - в 12 лет."},
        {.id = "6.3", .inside = "6", .when = [](C c) {
             // Two ways to pass, both with the lord of IV joined to Venus. The first wants the Sun
             // in house IV and Venus in that lord's exaltation sign. The second wants the Sun in
             // sign 4, which is not the same as house IV, plus strong Venus and Jupiter values.
             return (c.in_house(kSun, 4) && c.lord_with(4, kVenus) && exaltation_of(c.lord(4)) == c.vsign(kVenus)) ||
                    (c.lord_with(4, kVenus) && c.vsign(kSun) == 4 && c.aph(kVenus) > 85 && c.vedic(kJupiter) == "BL" &&
                     c.ben(kVenus) > 11 && c.ben(kJupiter) > 23); },
         .to = report_append_doc_0, .text = "У Вас будет транспортное средство в 32 года."},
        // Step 7, brothers and sisters.
        {.id = "7.1", .when = [](C c) {
             // The lord of XII must be with Mars and with Jupiter, not with just one of them.
             return c.vedic(kJupiter) == "BL" && c.lord_with(12, kMars) && c.lord_with(12, kJupiter) &&
                    c.in_house(kMoon, 3); },
         .to = report_append_doc_3, .text = "У Вас будет или один брат или сестра или семь братьев и сестер."},
        // Step 8, Venus in Taurus.
        {.id = "8", .when = [](C c) { return c.vsign(kVenus) == 2; }},
        {.id = "8.1", .inside = "8", .when = [](C c) {
             // Rows 8.1 to 8.4 are separate tests under the same gate, so more than one can hold
             // for a chart.
             return c.vedic(kJupiter) == "BL" && c.karm(kJupiter) > 5 && c.sup(kJupiter) > 8 && c.aph(kUranus) > 60 &&
                    c.aph(kNeptune) > 75 && c.karm(kSaturn) > 5; },
         .to = report_append_doc_9, .text = "Знания и в духовной, и в материальной областях ( практичны )."},
        {.id = "8.2", .inside = "8", .when = [](C c) {
             // Two karmic values must be negative here: Uranus below -4, so -4 itself fails, and
             // Chiron below 0.
             return c.karm(kUranus) < -4 && c.sup(kSun) > 8 && c.aph(kNeptune) > 65 && c.karm(kChiron) < 0; },
         .to = report_append_doc_1, .text = "Вы сострадательны к нуждающимся, но не любите людей с большими амбициями."},
        {.id = "8.3", .inside = "8", .when = [](C c) {
             return c.aph(kMars) > 45 && c.vedic(kVenus) == "BL" && c.sup(kSun) > 8 && c.karm(kMars) > 7; },
         .to = report_append_doc_1, .text = "Сильное тело, привлекательная внешность"},
        {.id = "8.4", .inside = "8", .when = [](C c) {
             // The Sun's limit is lower than in rows 8.2 and 8.3: a value of 7 passes here and
             // fails there.
             return c.vedic(kMoon) == "BL" && c.karm(kVenus) > 6 && c.state(kMoon) == "DOB" && c.sup(kSun) > 6 &&
                    c.sup(kVenus) > 7 && c.sup(kJupiter) > 8; },
         .to = report_append_doc_7, .text = "Прекрасный партнер по браку."},
    }},
}};
// clang-format on

}  // namespace

// Rows run in table order, so the place of the "marriages" row decides where the marriage count
// lines fall among the others sent to the same channel.
void vedic_children_reading(Session& s) { read(kChildren, s); }
