// How many wives, husbands or marriages: the planets in houses II, VII, VIII and
// XI, the lords of the houses, Venus against Saturn and the marriage scores.
#include "chart/dignity_tables.h"
#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;
// Repeated here because names in the other file's unnamed namespace cannot be seen from this one.
constexpr Point kRahu = kNorthNode;
constexpr Point kKetu = kSouthNode;

// The stage's own values for one call.
struct MarriageCount {
    // Set by row 2 alone and read by row 8. Rows 4 and 5 also speak of two marriages but leave it
    // untouched, so they do not hold row 8 back.
    bool two_marriages_written = false;
};
// The rows sit in one constant table and cannot hold values of a call, so they reach them through
// this pointer. It is thread_local, so calls on different threads keep separate values. It is null
// outside vedic_marriage_count_reading, and rows 2 and 8 use it unchecked, so the table must be
// read only through that function.
thread_local MarriageCount* current = nullptr;

int l7(C c) { return c.lord(7); }
// Negative when the troubles lead. A surplus above 10 already implies marriage_ahead, which is why
// several rows test only this. Scores of 62 and 50 give 12, which passes a limit of 10 but not row
// 13's limit of 12.
double surplus(C c) { return c.n().life_score_marriage - c.n().life_score_marriage_troubles; }
bool marriage_ahead(C c) { return c.n().life_score_marriage > c.n().life_score_marriage_troubles; }
bool venus_above_saturn(C c) { return c.aph(kVenus) > c.aph(kSaturn); }
bool venus_karmically_above(C c) { return c.karm(kVenus) > c.karm(kSaturn); }
using vedic_rows::any_in_house;
using vedic_rows::malefic_in_house;
// Takes the sign before the points, the reverse of any_in_sign.
bool sign_with_any(C c, double sign, std::initializer_list<Point> points) {
    return vedic_rows::any_in_sign(c, points, sign);
}
// A sign that holds a malefic, the Moon with the word given or Mercury not "BL".
bool afflicted_sign(C c, double sign, const char* moon_word) {
    // The Moon's word is matched exactly: with "PAG", a Moon that reads "PAG-" does not count. Row
    // 14 spells out the same test for Venus's sign, so a change here does not reach it.
    return sign_with_any(c, sign, {kSun, kMars, kSaturn, kRahu, kKetu}) ||
           (c.vsign(kMoon) == sign && c.vedic(kMoon) == moon_word) ||
           (c.vsign(kMercury) == sign && c.vedic(kMercury) != "BL");
}
// Both limits are strict and both must hold. With 9 and 6, a lord of VII with malefic 10 and
// benefic 5 passes, while malefic 9 or benefic 6 fails.
bool l7_weak(C c, double malefic_above, double benefic_below) {
    return c.mal(l7(c)) > malefic_above && c.ben(l7(c)) < benefic_below;
}
bool pair_in_seventh(C c, Point a, Point b) { return c.in_house(a, 7) && c.in_house(b, 7); }

int eleventh_lord_companions(C c) {
    int n = 0;
    // Counts points 1 to 12 in the sign of the lord of XI. The lord is skipped because it always
    // stands in its own sign and would make the count at least 1.
    for (int p = 1; p <= 12; ++p)
        if (p != c.lord(11) && c.vsign(p) == c.lord_sign(11)) ++n;
    return n;
}

int seventh_house_affliction_count(C c) {
    int n = 0;
    for (Point p : {kSun, kSaturn, kMars})
        if (c.in_house(p, 7)) ++n;
    // The nodes stand opposite each other, so at most one can be in VII and they share one count.
    // The highest total is 6; Sun, Mars and Ketu in VII give 3, enough for row 16.
    if (c.in_house(kRahu, 7) || c.in_house(kKetu, 7)) ++n;
    if (c.in_house(kMercury, 7) && c.vedic(kMercury) != "BL") ++n;
    if (c.in_house(kMoon, 7) && c.vedic(kMoon) != "BL") ++n;
    return n;
}

// clang-format off
const ReadingTable kMarriageCount{"vedic_marriage_count_reading", {
    {.heading_when = rules::Heading::None, .rows = {
        {.id = "1", .when = [](C c) {
             // Mars and Saturn must both be in II, but their limits run opposite ways: Saturn and
             // Venus need a benefic value below 2, Mars one above 2.
             return c.in_house(kSaturn, 2) && c.in_house(kMars, 2) && (c.in_house(kVenus, 2) || c.in_house(kVenus, 7)) &&
                    c.sex() == kMale && marriage_ahead(c) && c.ben(kSaturn) < 2 && c.ben(kMars) > 2 && c.ben(kVenus) < 2; },
         .to = report_append_doc_7, .text = "Две жены."},
        {.id = "2", .when = [](C c) {
             // The test marriage_ahead matters for the second alternative: a surplus of 4 is too
             // small for the first, yet can pass when Venus is above 85 and ahead of Saturn in
             // both comparisons. When the row holds, its action sets the flag that silences row 8.
             return marriage_ahead(c) &&
                    (surplus(c) > 10 || (c.aph(kVenus) > 85 && venus_karmically_above(c) && venus_above_saturn(c))) &&
                    (c.in_house(kSaturn, 2) || (c.in_house(kRahu, 7) && venus_above_saturn(c))); },
         .to = report_append_doc_7, .text = "Два брака.", .then = [](Step) { current->two_marriages_written = true; }},
        {.id = "3", .when = [](C c) {
             return c.sex() == kMale && c.in_house(kMars, 12) && c.in_house(kSun, 7) &&
                    any_in_house(c, {kSaturn, kRahu, kKetu}, 8); },
         .to = report_append_doc_7, .text = "Будет другая жена."},
        {.id = "4", .when = [](C c) {
             const double h7 = c.house_sign(7);
             // Signs 1 and 8 are traditionally ruled by Mars, 10 and 11 by Saturn. The fall table
             // is indexed directly here, so the lord of VII must be a valid point number.
             return (h7 == 1 || h7 == 8 || h7 == 10 || h7 == 11) && surplus(c) > 10 && venus_karmically_above(c) &&
                    venus_above_saturn(c) && c.aph(kVenus) > 85 && c.lord_sign(7) == dignity::kFallSign[l7(c)]; },
         .to = report_append_doc_7, .text = "Два брака."},
        {.id = "5", .when = [](C c) { return c.in_house(kMars, 7) && c.in_house(kSaturn, 8); },
         .to = report_append_doc_7, .text = "У Вас будет два брака."},
        // The point tested in house VIII is the lord of VII.
        {.id = "6", .when = [](C c) {
             return c.sex() == kMale && c.in_house(kMars, 7) && c.in_house(kVenus, 7) && c.in_house(kSaturn, 7) &&
                    c.between_cusps(l7(c), 8); },
         .to = report_append_doc_7, .text = "Три жены."},
        {.id = "7", .when = [](C c) {
             // One afflicted house among I, II and VII is enough. The Moon's word here is "PAG-",
             // not the "PAG" used in row 10.
             bool afflicted = false;
             for (int h : {1, 2, 7})
                 afflicted = afflicted || malefic_in_house(c, h) || (c.in_house(kMoon, h) && c.vedic(kMoon) == "PAG-");
             return c.sex() == kMale && afflicted && c.house_sign(7) == 3 && venus_above_saturn(c) &&
                    venus_karmically_above(c) && c.aph(kVenus) > 85 && c.combust(l7(c)) == "combust"; },
         .to = report_append_doc_0, .text = "У Вас будет три жены."},
        {.id = "8", .when = [](C c) {
             // Must stay after row 2 in the table: placed earlier it would find the flag still
             // false and could write three marriages ahead of row 2's two.
             return c.in_house(kVenus, 11) && c.lord_in_house(7, 2) && eleventh_lord_companions(c) > 0 &&
                    marriage_ahead(c) && !current->two_marriages_written; },
         .to = report_append_doc_0, .text = "У Вас будет три брака."},
        {.id = "9", .when = [](C c) {
             // Placements alone decide this row; it looks at no score, sex or flag.
             return c.in_house(kSaturn, 11) && c.in_house(kVenus, 11) && c.lord_in_house(7, 11) &&
                    c.lord_in_house(11, 2) && c.in_house(kMars, 8); },
         .to = report_append_doc_0, .text = "У Вас будет три брака или связи в жизни."},
        {.id = "10", .when = [](C c) {
             return afflicted_sign(c, c.lord_sign(7), "PAG") && c.in_house(kSun, 2) &&
                    any_in_house(c, {kMars, kSaturn, kRahu, kKetu}, 7) && c.sex() == kMale && l7_weak(c, 9, 6) &&
                    surplus(c) > 10; },
         .to = report_append_doc_7, .text = "Больше одного брака в жизни."},
        {.id = "11", .when = [](C c) {
             // The pairs cover every two of the Sun, Mars, Saturn, Rahu and Ketu except Rahu with
             // Ketu, which cannot share a house. In effect, any two of these five in VII are
             // enough.
             const bool placement =
                 c.in_house(kVenus, 11) || c.vsign(kVenus) == 6 || c.lord_in_house(7, 6) || c.lord_in_house(7, 12) ||
                 pair_in_seventh(c, kMars, kSun) || pair_in_seventh(c, kSaturn, kSun) || pair_in_seventh(c, kRahu, kSun) ||
                 pair_in_seventh(c, kKetu, kSun) || pair_in_seventh(c, kMars, kSaturn) || pair_in_seventh(c, kMars, kRahu) ||
                 pair_in_seventh(c, kMars, kKetu) || pair_in_seventh(c, kSaturn, kRahu) || pair_in_seventh(c, kSaturn, kKetu);
             return placement && surplus(c) > 10 && c.sup(kVenus) > 6 && l7_weak(c, 13, 7); },
         .to = report_append_doc_7, .text = "Больше одного брака в жизни."},
        {.id = "men", .when = [](C c) { return c.sex() == kMale; }},
        {.id = "12", .inside = "men", .when = [](C c) {
             // Narrower than row 11 on Venus: here it must be in house XI and in sign 6 together,
             // where row 11 accepts either. No marriage score is tested.
             const bool placement =
                 (c.in_house(kSun, 2) && any_in_house(c, {kMars, kSaturn, kRahu}, 7)) ||
                 sign_with_any(c, c.lord_sign(7), {kSun, kMars, kSaturn, kRahu, kKetu}) ||
                 (c.in_house(kVenus, 11) && c.vsign(kVenus) == 6) || c.lord_in_house(7, 6) || c.lord_in_house(7, 12) ||
                 pair_in_seventh(c, kSun, kRahu) || pair_in_seventh(c, kSun, kSaturn);
             return placement && venus_above_saturn(c) && c.sup(kVenus) > c.aff(kSaturn) && l7_weak(c, 13, 7); },
         .to = report_append_doc_7, .text = "Больше одного брака в жизни."},
        {.id = "13", .inside = "men", .when = [](C c) {
             // Mercury or the Moon beside the Sun counts only when it does not read "BL"; the
             // other pairs need no such test.
             return surplus(c) > 12 && l7_weak(c, 9, 8) &&
                    (pair_in_seventh(c, kMars, kSaturn) ||
                     (pair_in_seventh(c, kSun, kMercury) && c.vedic(kMercury) != "BL") ||
                     (pair_in_seventh(c, kSun, kMoon) && c.vedic(kMoon) != "BL") || pair_in_seventh(c, kSun, kRahu) ||
                     pair_in_seventh(c, kSun, kKetu)); },
         .to = report_append_doc_7, .text = "Больше одного брака в жизни."},
        {.id = "14", .when = [](C c) {
             const double v = c.vsign(kVenus);
             // Signs 3, 6, 9 and 12 are the dual signs. Venus must be in one of them and share it
             // with an afflicting point.
             return surplus(c) > 14 && l7_weak(c, 13, 6) &&
                    (sign_with_any(c, v, {kRahu, kKetu, kMars, kSaturn, kSun}) ||
                     (c.vsign(kMoon) == v && c.vedic(kMoon) == "PAG") ||
                     (c.vsign(kMercury) == v && c.vedic(kMercury) != "BL")) &&
                    (v == 9 || v == 3 || v == 12 || v == 6); },
         .to = report_append_doc_0, .text = "Больше одного брака в жизни."},
        {.id = "15", .when = [](C c) {
             // A high score alone is not enough: 75 against troubles of 80 passes the limit of 70
             // but fails marriage_ahead.
             return c.sex() == kMale && c.n().life_score_marriage > 70 && marriage_ahead(c) && l7_weak(c, 13, 6) &&
                    (c.lord_in_house(8, 1) || c.lord_in_house(8, 7) || c.lord_in_house(1, 6)); },
         .to = report_append_doc_7, .text = "Жен будет две или больше."},
        {.id = "16", .when = [](C c) {
             const double v = c.vsign(kVenus);
             // Venus in sign 6 is enough by itself, while in 5 or 2 it also needs one of the five
             // listed points in the same sign.
             return c.sex() == kMale && marriage_ahead(c) && l7_weak(c, 13, 7) &&
                    (seventh_house_affliction_count(c) >= 3 || v == 6 || c.combust(kVenus) == "combust" ||
                     (v == 5 && sign_with_any(c, v, {kSaturn, kSun, kMars, kRahu, kKetu})) ||
                     (v == 2 && sign_with_any(c, v, {kSaturn, kMars, kSun, kRahu, kKetu}))); },
         .to = report_append_doc_7, .text = "Жен будет две или больше."},
        {.id = "ninth lord", .when = [](C c) {
             // Only a gate: rows 17 to 19 need the lord of IX in VI, VIII or XII.
             return c.lord_in_house(9, 6) || c.lord_in_house(9, 8) || c.lord_in_house(9, 12); }},
        {.id = "17", .inside = "ninth lord", .when = [](C c) {
             return c.lord_sign(9) == dignity::kFallSign[c.lord(9)] && c.in_house(kVenus, 8) && c.in_house(kMars, 8) &&
                    c.in_house(kRahu, 8); },
         .to = report_append_doc_0, .text = "У Bас будет 9 браков."},
        {.id = "18", .inside = "ninth lord", .when = [](C c) {
             // Saturn must be the lord of VII, so this is the sign where that lord stands. Saturn
             // is left out of the list below because it would always match its own sign, and
             // l7_weak then measures Saturn itself.
             const double sat = c.vsign(kSaturn);
             return (sign_with_any(c, sat, {kMars, kRahu, kKetu}) || (c.vsign(kMoon) == sat && c.vedic(kMoon) != "BL") ||
                     (c.vsign(kMercury) == sat && c.vedic(kMercury) != "BL")) &&
                    c.sex() == kMale && l7(c) == kSaturn && marriage_ahead(c) && l7_weak(c, 13, 8); },
         .to = report_append_doc_7, .text = "У Вас будет много жен."},
        {.id = "19", .inside = "ninth lord", .when = [](C c) {
             return c.sex() == kMale && surplus(c) > 14 && l7_weak(c, 13, 8) &&
                    (c.lord_in_house(1, 7) || c.lord_in_house(2, 7) || c.lord_in_house(6, 7)) &&
                    (malefic_in_house(c, 7) || (c.in_house(kMoon, 7) && c.vedic(kMoon) != "BL") ||
                     (c.in_house(kMercury, 7) && c.vedic(kMercury) != "BL")); },
         .to = report_append_doc_7, .text = "Много жен."},
        {.id = "20", .when = [](C c) {
             // The one row that asks for a woman's chart. It takes the marriage score alone, above
             // 80, without comparing it with the troubles.
             return c.sex() == kFemale && pair_in_seventh(c, kSun, kRahu) && c.n().life_score_marriage > 80 && l7_weak(c, 13, 9); },
         .to = report_append_doc_7, .text = "У Вас будет много мужей"},
    }},
}};
// clang-format on

}  // namespace

void vedic_marriage_count_reading(Session& s) {
    // A fresh set for each call, so a flag raised for one chart cannot silence row 8 in the next.
    MarriageCount values;
    // Must come before read, since the rows follow this pointer. A row of this table must not call
    // the function again, because the inner call would leave the pointer null for the outer one.
    current = &values;
    read(kMarriageCount, s);
    // The values die when the function returns, so the pointer is cleared and not left aimed at
    // them.
    current = nullptr;
}
