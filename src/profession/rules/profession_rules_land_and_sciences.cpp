// Professions of a chart whose Midheaven sign the Moon or Mercury rules: land
// and publishing, social services, the sea, astrology, the free professions and
// the sciences, chosen by the significator, the statuses and the Midheaven's
// degree in Cancer.
#include "profession/rules/profession_rules.h"

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_rule_terms.h"
#include "reading/profession_lines.h"

namespace {

using namespace profession_terms;

// The Midheaven's longitude in degrees. Rows 3, 4 and 5 cut Cancer, 90 to 120, into thirds with
// it: 115 falls to row 5 and its medicine counter.
double mc(C c) { return c.s.natal_cusps[10]; }
int anareta(C c) { return c.anareta(); }

// The sign 1..12 of the significator (of the Ascendant while none is chosen).
int significator_sign(C c) { return static_cast<int>(1 + c.lon(sig(c)) / 30); }

// Mars in the degrees of the free professions.
bool mars_in_free_degrees(C c) { return inside(190, c.lon(kMars), 200) || inside(20, c.lon(kMars), 40); }

// clang-format off
const ReadingTable kLandAndSciences{"profession_rules_land_and_sciences", {
    {.heading_when = rules::Heading::None,
     .enter = [](C c) {
         // The condition covers the whole table. With Mercury as ruler the Midheaven lies in
         // Gemini or Virgo, outside 90 to 120, so the Cancer rows stay shut and only the land,
         // publishing and social rows can speak.
         const int r = point_held(c.s.natal.natal_cusp_classic_ruler[10]);
         return r == kMoon || r == kMercury; },
     .rows = {
        // Agriculture and publishing.
        {.id = "1", .when = [](C c) {
             // Either alternative is enough: the second lets a chart in whatever its honour score
             // and even with Saturn as anareta, provided Saturn's ben and the Moon's aph are high.
             // The row writes nothing and only opens 1.1.
             return (honour(c) < 4 && anareta(c) != kSaturn) || (c.ben(kSaturn) > 20 && c.aph(kMoon) > 80); }},
        {.id = "1.1", .inside = "1", .when = [](C c) {
             // Keeps the cardinal signs. A significator at 95 degrees gives 1 + 95 / 30, cut to 4,
             // and passes; one at 125 gives 5 and fails. With none chosen the Ascendant's sign is
             // judged, and row 1.3 then withholds the agriculture line.
             const int ss = significator_sign(c);
             return ss == 1 || ss == 4 || ss == 7 || ss == 10; }},
        {.id = "1.2", .inside = "1.1", .when = [](C c) {
             // The first alternative joins a mutable chart with little cardinal weight to earth
             // and a strong Saturn. The second drops the crosses and earth, and asks instead for a
             // higher Saturn and the Moon at 10 to 20 degrees of Capricorn, which is 280 to 290.
             return (c.cross_mutable() > 10 && c.cross_cardinal() < 3 && c.aph(kSaturn) > 62 && c.ess(kSaturn) > 4 &&
                     c.sup(kSaturn) > 3 && c.earth() > 5.5 && c.ben(kSaturn) > 23) ||
                    (anareta(c) != kSaturn && c.aph(kSaturn) > 90 && c.sup(kSaturn) > 3.8 &&
                     inside(280, c.lon(kMoon), 290)); }},
        {.id = "1.3", .inside = "1.2", .when = [](C c) { return sig(c) != 0; },
         .to = emit_profession_line, .text = "Сельское хозяйство: садоводство, цветоводство, огородничество, фермерство."},
        {.id = "A2", .inside = "1.2", .when = [](C c) {
             // Hangs from 1.2 and not from 1.3, so publishing may follow agriculture or appear
             // without it. All limits must hold together, including the one on the lord of house
             // IX.
             return ps(c, kJupiter) > 0.7 && ps(c, kMercury) > 3 && anareta(c) != kJupiter && c.aph(kMercury) > 65 &&
                    c.sup(kJupiter) > 5 && c.ben(kJupiter) > 14 && c.aph(kJupiter) > 45 && c.ben(kMercury) > 13 &&
                    c.ben(c.lord(9)) > 12; },
         .to = emit_profession_line, .text = "Издательское дело."},
        // Social services.
        {.id = "A3", .when = [](C c) {
             // Stands outside the agriculture chain and depends only on the entry condition. The
             // Moon must carry the most significance, above 1.1, while 0.1 is enough for Venus.
             return anareta(c) != kJupiter && anareta(c) != kMoon && c.water() > 6 && ps(c, kMoon) > 1.1 &&
                    ps(c, kJupiter) > 0.8 && ps(c, kVenus) > 0.1 && c.aph(kMoon) > 120 && c.aph(kJupiter) > 75 &&
                    c.ben(kJupiter) > 5 && c.sup(kJupiter) > 4; },
         .to = emit_profession_line, .text = "Социальные службы."},
        // The Midheaven in the first third of Cancer: trade and the sea.
        {.id = "3", .when = [](C c) { return inside(90, mc(c), 100); },
         .score = {"category_counter_trade", counter_of<category_counter_trade>, 1}},
        {.id = "A4", .inside = "3", .when = [](C c) {
             // Row 3 has already added 1 to the trade counter whether or not this line follows.
             // For the sailor the Sun must be in Pisces, sign 12, and five planets must carry
             // little significance, with Mercury allowed up to 2.1.
             return c.sex() == kMale && ps(c, kMercury) < 2.1 && ps(c, kMars) < 1 && ps(c, kJupiter) < 1 &&
                    ps(c, kSaturn) < 1 && ps(c, kUranus) < 1 && honour(c) < 6 && c.cross_mutable() > 7 &&
                    sign_of_point(c, kSun) == 12; },
         .to = emit_profession_line, .text = "Моряк, рыбак."},
        // The second third: astrology and the free professions.
        {.id = "4", .when = [](C c) { return inside(100, mc(c), 110); },
         .score = {"category_counter_astrologer", counter_of<category_counter_astrologer>, 0.1}},
        {.id = "4.1", .inside = "4", .when = [](C c) {
             // Mercury needs the help of Uranus's significance, while Uranus as significator needs
             // none. The test comes after row 4 has added its 0.1 to the astrologer counter.
             return sig(c) == kUranus || (sig(c) == kMercury && ps(c, kUranus) > 1); }},
        {.id = "A5", .inside = "4.1", .when = [](C c) {
             // Keeps Mars, Jupiter and Saturn below 1 so that no competing planet leads, then asks
             // for strength in both Mercury and Uranus.
             return ps(c, kMars) < 1 && ps(c, kJupiter) < 1 && ps(c, kSaturn) < 1 && abs_ess(c, kMercury) > 3 &&
                    c.sup(kUranus) > 9 && c.aph(kUranus) > 55 && c.karm(kUranus) > 3.5 && c.ben(kMercury) > 12 &&
                    c.aph(kMercury) > 80; },
         .to = emit_profession_line, .text = profession_lines::kAstrologer},
        {.id = "4.2", .inside = "4", .when = [](C c) { return honour(c) < 2 && c.aph(kVenus) > c.aph(kSaturn); }},
        {.id = "A6", .inside = "4.2", .when = mars_in_free_degrees,
         .to = emit_profession_line, .text = "Представители свободных профессий."},
        // The last third: medicine and the sciences.
        {.id = "5", .when = [](C c) {
             // A degree in the last third is not enough by itself: either the honour score is
             // below 1, or Uranus, the Sun and Neptune all pass their aph limits. The medicine
             // counter rises only then.
             return inside(110, mc(c), 120) &&
                    (honour(c) < 1 || (c.aph(kUranus) > 50 && c.aph(kSun) > 55 && c.aph(kNeptune) > 60)); },
         .score = {"category_counter_medicine", counter_of<category_counter_medicine>, 1}},
        {.id = "A7", .inside = "5", .when = [](C c) {
             // Neptune and Jupiter need no more than a trace of significance, but Jupiter must be
             // retrograde. The free professions row below hangs from row 5 too and does not wait
             // for this one.
             return ps(c, kVenus) < 1 && ps(c, kUranus) < 1 && ps(c, kNeptune) > 0 && ps(c, kJupiter) > 0 &&
                    c.s.natal.retrograde_flags[kJupiter]; },
         .to = emit_profession_line, .text = "Естественные науки,медицина,промышленность."},
        {.id = "5.A6", .inside = "5", .when = mars_in_free_degrees,
         .to = emit_profession_line, .text = "Представители свободных профессий."},
    }},
}};
// clang-format on

}  // namespace

// The chains are tested side by side, so a single chart can receive several lines from this table.
void profession_rules_land_and_sciences(Session& s) { read(kLandAndSciences, s); }
