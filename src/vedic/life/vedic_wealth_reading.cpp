// The wealth stage of the Vedic reading: the houses of income and savings (II
// and XI), their lords, Jupiter, Venus and Saturn; sentences on wealth and
// poverty, and the wealth, poverty and fame scores they raise.
#include "chart/dignity_tables.h"
#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;
// Rahu and Ketu are the Vedic names of the lunar nodes. The aliases let the rules use those names
// while every lookup still gets the chart's own node points.
constexpr Point kRahu = kNorthNode;
constexpr Point kKetu = kSouthNode;

// Both scores are read live at each call, so a test run after raise_wealth or raise_poverty sees
// the higher value. Moving a row that raises a score can change which later sentences appear.
double wealth(C c) { return c.n().life_score_wealth; }
double poverty(C c) { return c.n().life_score_poverty; }
// A lord comes back as a point number, so it can be passed on as a point and can also index the
// flag and exaltation tables.
int l2(C c) { return c.lord(2); }
int l11(C c) { return c.lord(11); }

using vedic_rows::any_in_house;

// One matching placement is enough; the checks run from the top and stop at the first hit. This
// function only tests, and row 2 adds the point.
bool wealth_combination(C c) {
    const VedicState& v = c.s.vedic;
    // In Vedic astrology the kendras are houses 1, 4, 7 and 10 and the trikonas 1, 5 and 9. The
    // lord's number is used as an array index here, so it must be a valid point.
    if (v.vedic_kendra_flag[l2(c)] == 1 || v.vedic_trikona_flag[l2(c)] == 1) return true;
    if (c.in_house(kVenus, 2) && c.in_house(kJupiter, 2)) return true;
    if (c.between_cusps(kMars, 2) && c.between_cusps(kJupiter, 2)) return true;
    // An exchange: the lord of II stands in XI while the lord of XI stands in II. One half alone
    // does not count.
    if (c.between_cusps(l2(c), 11) && c.between_cusps(l11(c), 2)) return true;
    // The first number is the house of the lord of II, the second that of the lord of XI, and
    // their order matters: {4, 10} needs the lord of II in 4 and the lord of XI in 10. Both houses
    // of a pair come from 1, 4, 7, 10 or both from 1, 5, 9.
    constexpr int pairs[][2] = {{1, 1}, {1, 4}, {1, 7}, {1, 10}, {4, 4}, {4, 7}, {4, 10}, {7, 7}, {7, 10}, {5, 5}, {5, 9}, {9, 9}, {10, 10}};
    for (const auto& p : pairs)
        if (c.between_cusps(l2(c), p[0]) && c.between_cusps(l11(c), p[1])) return true;
    return c.between_cusps(kVenus, 8) && c.between_cusps(kJupiter, 2);
}

// All four conditions and the closing group must hold together; within that group one of the four
// points in XII is enough.
bool poverty_placement(C c) {
    return any_in_house(c, {kSun, kSaturn, kMars, kRahu, kKetu}, 11) && c.lord_in_house(11, 2) &&
           any_in_house(c, {kSaturn, kRahu, kKetu}, 2) && c.between_cusps(l2(c), 6) &&
           (c.between_cusps(kMars, 12) || c.between_cusps(kSaturn, 12) || c.between_cusps(kRahu, 12) ||
            c.in_house(kKetu, 12));
}

// Passed as row actions, hence the mutable Step where the tests take C.
void raise_wealth(Step c) { c.n().life_score_wealth += 1; }
void raise_poverty(Step c) { c.n().life_score_poverty += 1; }

// clang-format off
const ReadingTable kWealth{"vedic_wealth_reading", {
    {.heading_when = rules::Heading::None, .rows = {
        {.id = "1", .when = [](C c) {
             // The comparison is strict, so equal scores keep the row silent. Being the first row,
             // it sees the scores as they stood before this stage raised anything.
             return wealth(c) > poverty(c) && c.aph(kJupiter) > 55 && c.aff(kSaturn) > c.sup(kJupiter) &&
                    c.in_house(kJupiter, 2) && c.state(kJupiter) == "POR" && c.vedic(kJupiter) != "BL"; },
         .to = report_append_doc_2, .text = "Вы будете испытывать большие трудности и прилагать огромные усилия, чтобы заработать богатство."},
        {.id = "2", .when = [](C c) {
             // Signs count from 1 at Aries, so 8 and 11 rule out Scorpio and Aquarius on house I.
             // The row prints nothing itself: it adds the wealth point and opens rows 2.1 to 2.3.
             return c.karm(kJupiter) > 8 && c.house_sign(1) != 8 && c.house_sign(1) != 11 &&
                    c.vedic(kJupiter) == "BL" && c.vedic(kVenus) == "BL" && c.sup(kJupiter) > 9 &&
                    c.state(kSaturn) == "DOB" && wealth_combination(c); },
         .then = raise_wealth},
        {.id = "2.1", .inside = "2", .when = [](C c) { return wealth(c) > poverty(c) && c.aph(kJupiter) > 70; },
         .to = report_append_doc_2, .text = "Богатство."},
        {.id = "2.2", .inside = "2", .when = [](C c) {
             // Needs the Sun to be "DOB" while row 2.3 needs it to be "POR", so the two sentences
             // cannot appear together.
             return c.state(kChiron) == "DOB" && c.state(kJupiter) == "DOB" && c.state(kSun) == "DOB" &&
                    c.state(kMercury) == "DOB"; },
         .to = report_append_doc_2, .text = "Добывание средств справедливыми способами."},
        // The other side of row 2.2: means that need not be clean.
        {.id = "2.3", .inside = "2", .when = [](C c) {
             return c.karm(kLilith) > c.karm(kSelena) && c.state(kSun) == "POR"; },
         .to = report_append_doc_2, .text = "Для Bac праведность или чистота средств не имеет значения."},
        {.id = "3", .when = poverty_placement, .then = raise_poverty},
        {.id = "3.1", .inside = "3", .when = [](C c) {
             // Row 3 has already added its point when this is compared: scores tied at 5 become 6
             // against 5 and pass.
             return poverty(c) > wealth(c) && c.karm(kSaturn) < -4 && c.aph(kJupiter) < 50 && c.mal(kSaturn) > 19 &&
                    c.state(kSaturn) == "POR" && c.state(kJupiter) == "POR" && c.vedic(kJupiter) != "BL" &&
                    c.aff(kSaturn) > c.sup(kJupiter); },
         .to = report_append_doc_2, .text = " Бедность."},
        {.id = "3.2", .inside = "3", .when = [](C c) {
             // Unlike 3.1 and 3.3, this row does not compare the two scores, so it can print even
             // when wealth is ahead.
             return c.aff(kSaturn) > 13 && c.aff(kJupiter) > 19 && c.aff(kPluto) > 13 && c.karm(kPluto) < -6; },
         .to = report_append_doc_2, .text = "Hакопленное богатство будет унитожено, богатство уйдет к другим, жизнь в тяжелой финансовой борьбе, деньги тратятся впустую (на судебный процесс или на болезни, или были вложены в такое занятие или профессию, доход от kоторой бып постоянно отрицательным)"},
        {.id = "3.3", .inside = "3", .when = [](C c) {
             return poverty(c) > wealth(c) && c.karm(kJupiter) < -5 && c.aff(kJupiter) > c.sup(kSun) &&
                    c.combust(l2(c)) == "combust" && c.aff(kSaturn) > 18 && c.karm(kSaturn) < -5; },
         .to = report_append_doc_2, .text = "Бедность прямо с рождения (даже вынуждены просить на пропитание)."},
        {.id = "4", .when = [](C c) { return c.vsign(kVenus) == 12 && c.lord_sign(9) == 12; }, .then = raise_wealth},
        {.id = "4.1", .inside = "4", .when = [](C c) {
             // Pisces covers 330 to 360 degrees, so this window is its 27 to 28 degree stretch,
             // with both ends excluded.
             return wealth(c) > poverty(c) && 357 < c.sid(kVenus) && c.sid(kVenus) < 358 && c.vedic(kVenus) == "BL" &&
                    c.in_house(kSaturn, 3); },
         .to = report_append_doc_2, .text = "Богатство, удача."},
        // Pisces on house IV.
        {.id = "4 bis", .when = [](C c) {
             return c.ben(c.lord(1)) > 14 && c.vsign(kMoon) == 4 && c.vedic(c.lord(3)) == "BL" &&
                    c.vedic(kJupiter) == "BL" && c.state(kJupiter) == "DOB" && c.house_sign(4) == 12; },
         .to = report_append_doc_2, .text = "Вы будете знающим и богатым."},
        {.id = "5", .when = [](C c) {
             // Three equalities against the Sun put four points in one sign.
             return c.aph(kPluto) < 40 && c.vsign(kSun) == c.vsign(kRahu) && c.vsign(kSun) == c.vsign(kMars) &&
                    c.vsign(kSun) == c.vsign(kSaturn) && c.in_house(kSun, 11); },
         .to = report_append_doc_10, .text = "Hе способен выполнить свои обязанности. Hедостаток уверенности в себе и силы воли."},
        {.id = "6", .when = [](C c) { return c.lord_in_house(11, 1) && c.lord_in_house(1, 2); },
         .to = report_append_doc_2, .text = "Вы заработаете много денег в 33 года."},
        {.id = "7", .then = raise_wealth},
        {.id = "8", .when = [](C c) {
             // Row 7 has no condition, so wealth is one higher by now: 4 against 4 has become 5
             // against 4.
             return wealth(c) > poverty(c) && c.aph(kJupiter) > 75 && c.sup(kJupiter) > 12 && c.vedic(kJupiter) == "BL" &&
                    c.vedic(kVenus) == "BL" && c.in_house(kJupiter, 11) && c.in_house(kMoon, 2) && c.in_house(kVenus, 9); },
         .to = report_append_doc_2, .text = "Вы будете обладать солидным состоянием."},
        {.id = "9", .when = [](C c) {
             return wealth(c) > poverty(c) && c.in_house(kJupiter, 9) && c.in_house(kMercury, 9) && c.in_house(kMoon, 9); },
         .to = report_append_doc_2, .text = "Обладание богатством, удачей, бриллиантами, украшениями и т. п."},
        {.id = "10", .when = [](C c) {
             // The marriage scores must be filled before this stage; the lords of II and XI must
             // also have changed places.
             return c.n().life_score_marriage > c.n().life_score_marriage_troubles && c.lord_in_house(11, 2) &&
                    c.lord_in_house(2, 11); },
         .to = report_append_doc_2, .text = "Большой рост благосостояния после брака"},
        // Losses through prison or the courts.
        {.id = "10 bis", .when = [](C c) {
             // Mars in XI and Rahu in II are needed in both variants. The "POR" Jupiter belongs to
             // the second variant only.
             return c.in_house(kMars, 11) && c.in_house(kRahu, 2) &&
                    ((c.between_cusps(l2(c), 6) && c.between_cusps(l11(c), 8)) ||
                     (c.lord_in_house(11, 6) && c.between_cusps(l2(c), 8) && c.state(kJupiter) == "POR")); },
         .to = report_append_doc_2, .text = "Богатство будет потеряно вследствие заключения или юридических дел."},
        {.id = "11", .when = [](C c) {
             return c.in_house(kSaturn, 2) && c.state(kJupiter) == "POR" && c.state(kSaturn) == "POR" &&
                    c.vedic(kJupiter) != "BL" && c.state(kVenus) == "POR"; },
         .then = raise_poverty},
        {.id = "11.1", .inside = "11", .when = [](C c) { return poverty(c) > wealth(c) && c.sup(kJupiter) < 4; },
         .to = report_append_doc_2, .text = "Бедность"},
        {.id = "12", .when = [](C c) {
             // True when the lord of II stands in the sign of its own exaltation. The row both
             // prints and raises the fame score.
             return c.lord_sign(2) == dignity::kExaltationSign[l2(c)] && c.sup(kJupiter) > 9 && c.vedic(kJupiter) == "BL" &&
                    c.vedic(kVenus) == "BL" && c.aph(kMoon) > 70 && c.aph(kSun) > 90; },
         .to = report_append_doc_10, .text = "Вы будете знамениты и пользоваться известностью.", .then = [](Step c) { c.n().fame_score += 1; }},
    }},
}};
// clang-format on

}  // namespace

// Scores are added to, not set, so the result depends on what the session already holds.
void vedic_wealth_reading(Session& s) { read(kWealth, s); }
