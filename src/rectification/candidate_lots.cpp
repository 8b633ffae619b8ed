/*
 * Scores a candidate birth time against the current life event by lots, points found by adding and
 * subtracting three longitudes. For each promissor, rect_score_lots walks the table: row_holds
 * filters the rows, term_value supplies the longitudes, call_holds and call_scorer pick and run
 * the event scorers, and angle_transits follows the rows. The scorers receive only the session, so
 * promissor, lot, label and orb travel in rectification_run. The rulers of cusps V and VIII are
 * read from there too and must be stored beforehand, which rect_candidate_rulers does.
 */
#include "rectification/candidate_lots.h"

#include "chart/arcs.h"
#include "chart/dignity_tables.h"
#include "chart/points.h"
#include "chart/signs.h"
#include "core/session.h"
#include "rectification/event_scorers.h"
#include "rectification/event_points.h"

namespace lots {
namespace {

// The short names keep a row on one line. In row 14, {M, CallIf::Always, 1.5} runs the marriage
// scorer for each promissor the row lets through, with an orb of 1.5 in place of 1.
constexpr Scorer M = Scorer::Marriage, T = Scorer::Travel, D = Scorer::Divorce, I = Scorer::Illness,
                 C = Scorer::Children, P = Scorer::ParentDeath;
constexpr Sky kNight = Sky::Night, kDay = Sky::Day;
constexpr int A = kAscendant;

// Rows 20, 35 and 36 score marriages in the directions pass only; row 20's lot
// is still computed in the transits pass. The children lot "ЖрдD" of the
// women's group asks for a man as well, so it never scores.
constexpr std::array<LotRow, 75> kLots{{
    {.id = "1", .label = ".счN", .terms = {A, kMoon, kSun}, .calls = {{{M, CallIf::PromBelow9}, {D, CallIf::PromIs8}}}},
    {.id = "2", .label = ".Невид", .terms = {A, kSun, kMoon}, .calls = {{{D}}}},
    {.id = "3", .label = ".Невид", .terms = {A, kSun, kMoon}, .prom_below = 8, .calls = {{{M}}}},
    {.id = "4", .label = "P1-P3", .terms = {A, kSun, kMercury}, .sky = kNight, .calls = {{{M}}}},
    {.id = "5", .label = "P1-P6", .terms = {A, kSun, kJupiter}, .calls = {{{T}, {M, CallIf::PromNot9}}}},
    {.id = "6", .label = "-P1+P8", .terms = {A, kUranus, kSun}, .sky = kDay, .calls = {{{I}}}},
    {.id = "7", .label = "-P1+P9", .terms = {A, kNeptune, kSun}, .sky = kDay, .calls = {{{M}}}},
    {.id = "8", .label = "P1-P9", .terms = {A, kSun, kNeptune}, .sky = kNight, .prom_not = {8}, .calls = {{{M}}}},
    {.id = "9", .label = "P1-P10", .terms = {A, kSun, kPluto}, .sky = kNight, .directions_only = true, .calls = {{{M}}}},
    {.id = "10", .label = "P2-P4", .terms = {A, kMoon, kVenus}, .sky = kNight, .calls = {{{M}, {I, CallIf::SaturnPor}}}},
    {.id = "11", .label = "P2-P5", .terms = {A, kMoon, kMars}, .sky = kNight, .calls = {{{D}}}},
    {.id = "12", .label = "P2-P6", .terms = {A, kMoon, kJupiter}, .sky = kNight, .prom_below = 7, .calls = {{{M}}}},
    {.id = "13", .label = "ЖБрВВ", .terms = {A, kMars, kMoon}, .sky = kDay, .calls = {{{M}}}},
    {.id = "14", .label = "P2-P7", .terms = {A, kMoon, kSaturn}, .sky = kNight, .calls = {{{M, CallIf::Always, 1.5}}}},
    {.id = "15", .label = "-P2+P7", .terms = {A, kSaturn, kMoon}, .sky = kDay, .calls = {{{I}}}},
    {.id = "16", .label = "-P2+P9", .terms = {A, kNeptune, kMoon}, .sky = kDay, .calls = {{{I}, {M, CallIf::MoonDob}}}},
    {.id = "17", .label = "P2-P8", .terms = {A, kMoon, kUranus}, .sky = kNight, .calls = {{{M}}}},
    {.id = "18", .label = "P2-P9", .terms = {A, kMoon, kNeptune}, .sky = kNight, .calls = {{{M}}}},
    {.id = "19", .label = "P2-P10", .terms = {A, kMoon, kPluto}, .directions_only = true, .calls = {{{I}}}},
    {.id = "20", .label = "P3-P4", .terms = {A, kMercury, kVenus}, .sky = kNight, .prom_not = {8}, .calls = {{{M, CallIf::DirectionsOnly}}}},
    {.id = "21", .label = "-P3+P4", .terms = {A, kVenus, kMercury}, .sky = kDay, .calls = {{{I}}}},
    {.id = "22", .label = "-P3+P7", .terms = {A, kSaturn, kMercury}, .sky = kDay, .calls = {{{I}, {T}}}},
    {.id = "23", .label = "P3-P5", .terms = {A, kMercury, kMars}, .sky = kNight, .directions_only = true, .prom_not = {8}, .calls = {{{M}, {C, CallIf::PromBelow9Not3}}}},
    {.id = "24", .label = "P3-P6", .terms = {A, kMercury, kJupiter}, .sky = kNight, .calls = {{{T}, {M, CallIf::Always, 1.5}}}},
    {.id = "25", .label = "-P3+P6", .terms = {A, kJupiter, kMercury}, .sky = kDay, .calls = {{{I}, {T}}}},
    {.id = "26", .label = "P3-P8", .terms = {A, kMercury, kUranus}, .sky = kNight, .calls = {{{T}, {M, CallIf::PromIs2}}}},
    {.id = "27", .label = "P4-P5", .terms = {A, kVenus, kMars}, .sky = kNight, .calls = {{{T}, {M, CallIf::PromNot9}, {D, CallIf::PromIs8}}}},
    {.id = "28", .label = "P4-P7", .terms = {A, kVenus, kSaturn}, .sky = kNight, .calls = {{{M}, {D}}}},
    {.id = "29", .label = "-P4+P6", .terms = {A, kJupiter, kVenus}, .sky = kDay, .prom_not = {8}, .calls = {{{C}}}},
    {.id = "30", .label = "Жр Cвадьбы", .terms = {A, kSaturn, kVenus}, .calls = {{{M}, {D}}}},
    {.id = "31", .label = "Cвидания", .terms = {A, kVenus, kUranus}, .calls = {{{M}}}},
    {.id = "32", .label = "-P4+P8", .terms = {A, kUranus, kVenus}, .sky = kDay, .calls = {{{I}}}},
    {.id = "33", .label = "-P5+P6", .terms = {A, kJupiter, kMars}, .sky = kDay, .calls = {{{I}}}},
    {.id = "34", .label = "P5-P6", .terms = {A, kMars, kJupiter}, .sky = kNight, .directions_only = true, .calls = {{{I}}}},
    {.id = "35", .label = "P5-P7", .terms = {A, kMars, kSaturn}, .sky = kNight, .prom_below = 9, .calls = {{{M, CallIf::DirectionsOnly}, {I}}}},
    {.id = "36", .label = "P5-P8", .terms = {A, kMars, kUranus}, .sky = kNight, .directions_only = true, .prom_below = 9, .calls = {{{M}}}},
    {.id = "37", .label = "P5-P9", .terms = {A, kMars, kNeptune}, .sky = kNight, .calls = {{{M}}}},
    {.id = "38", .label = "UR-MARS", .terms = {A, kUranus, kMars}, .sky = kDay, .calls = {{{I}}}},
    {.id = "39", .label = "-P5+P10", .terms = {A, kPluto, kMars}, .sky = kDay, .calls = {{{M}}}},
    {.id = "40", .label = "P5-P10", .terms = {A, kMars, kPluto}, .sky = kNight, .directions_only = true, .calls = {{{C}}}},
    {.id = "41", .label = "P6-P2", .terms = {A, kJupiter, kMoon}, .calls = {{{C}}}},
    {.id = "42", .label = "P6-P7", .terms = {A, kJupiter, kSaturn}, .sky = kNight, .prom_below = 9, .calls = {{{M}, {I}}}},
    {.id = "43", .label = "-P6+P7", .terms = {A, kSaturn, kJupiter}, .sky = kDay, .calls = {{{I}, {D}}}},
    {.id = "44", .label = "P6-P10", .terms = {A, kJupiter, kPluto}, .sky = kNight, .calls = {{{I}, {M}}}},
    {.id = "45", .label = "P9-P10", .terms = {A, kNeptune, kPluto}, .sky = kNight, .calls = {{{I}, {M, CallIf::PromNot9}}}},
    {.id = "46", .label = "P9-P7", .terms = {A, kNeptune, kSaturn}, .sky = kDay, .calls = {{{I}}}},
    {.id = "47", .label = "P8-P10", .terms = {A, kUranus, kPluto}, .sky = kNight, .calls = {{{M}}}},
    {.id = "48", .label = "N:Жбр", .terms = {A, kMoon, kR5}, .sky = kNight, .sex = Sex::Man, .prom_below = 9, .calls = {{{M}}}},
    {.id = "49", .label = "СвадьбыD", .terms = {A, kC7, kVenus}, .sky = kDay, .sex = Sex::Man, .calls = {{{M}}}},
    {.id = "50", .label = ".Секса", .terms = {A, kMars, kR5}, .sex = Sex::Woman, .prom_not = {9}, .calls = {{{M}}}},
    {.id = "51", .label = "Жл-ов", .terms = {A, kR5, kMars}, .sex = Sex::Woman, .prom_not = {9}, .calls = {{{M}}}},
    {.id = "52", .label = "Ждетей", .terms = {A, kR5, kMoon}, .sex = Sex::Woman, .directions_only = true, .prom_not = {9, 8, 3}, .calls = {{{M}, {C}}}},
    {.id = "53", .label = "ЖБрMn", .terms = {A, kMoon, kR5}, .sky = kNight, .sex = Sex::Man, .prom_below = 7, .calls = {{{M}}}},
    {.id = "54", .label = "Ждет", .terms = {A, kR5, kMoon}, .sky = kDay, .sex = Sex::Woman, .prom_not = {8}, .calls = {{{C}}}},
    {.id = "55", .label = "ЖдN", .terms = {A, kMoon, kR5}, .sky = kNight, .prom_not = {3}, .calls = {{{C}}}},
    {.id = "56", .label = "ЖлюбвиN", .terms = {A, kR5, kVenus}, .sky = kNight, .sex = Sex::Man, .directions_only = true, .calls = {{{M}}}},
    {.id = "57", .label = "Вен-A5", .terms = {A, kVenus, kR5}, .sex = Sex::NotMan, .calls = {{{M}}}},
    {.id = "58", .label = "DЖрБрЖ", .terms = {A, kR5, kMoon}, .sky = kDay, .sex = Sex::Woman, .prom_not = {8}, .calls = {{{M}}}},
    {.id = "59", .label = "ЖрдN", .terms = {A, kJupiter, kR5}, .sky = kNight, .sex = Sex::Woman, .prom_not = {3, 8}, .calls = {{{C}}}},
    {.id = "59D", .label = "ЖрдD", .terms = {A, kR5, kMars}, .sky = kDay, .sex = Sex::Woman, .never = true, .calls = {{{C}}}},
    {.id = "60", .label = "ЖIребд", .terms = {kC5, kR5, kSun}, .sky = kDay, .directions_only = true, .prom_not = {9}, .calls = {{{C}}}},
    {.id = "61", .label = "IREBN", .terms = {kSun, kR5, kC5}, .sky = kNight, .calls = {{{C}}}},
    {.id = "62", .label = "Ireb", .terms = {kC5, kX14, kR5}, .add_third = true, .directions_only = true, .prom_not = {8, 3}, .calls = {{{C, CallIf::Always, 1.8}}}},
    {.id = "63", .label = "Жп", .terms = {A, kR9, kMars}, .sky = kDay, .modern_r9_first = true, .calls = {{{T}}}},
    {.id = "64", .label = "!путеш", .terms = {kC9, kR9, kJupiter}, .calls = {{{T, CallIf::Always, 2}}}},
    {.id = "65", .label = "N:Ю", .terms = {A, kJupiter, kR9}, .sky = kNight, .calls = {{{T}}}},
    {.id = "66", .label = "ЖбрД", .terms = {A, kSun, kR7}, .sky = kDay, .sex = Sex::Woman, .calls = {{{M}}}},
    {.id = "67", .label = "DA7-Л", .terms = {A, kR7, kMoon}, .sky = kDay, .sex = Sex::Woman, .calls = {{{M}}}},
    {.id = "68", .label = "N:Сол-A7", .terms = {A, kSun, kR7}, .sky = kNight, .sex = Sex::Woman, .calls = {{{M}}}},
    {.id = "69", .label = "ЖбрI", .terms = {A, kR7, kSun}, .sky = kNight, .sex = Sex::Man, .calls = {{{M}}}},
    {.id = "70", .label = "DЖрбр2", .terms = {A, kSun, kR7}, .sky = kDay, .sex = Sex::Woman, .calls = {{{M}}}},
    {.id = "71", .label = "ЖРОПЕРАЦ", .terms = {A, kR8, kUranus}, .sky = kDay, .calls = {{{I}}}},
    {.id = "72", .label = "ЖОПЕРАЦ", .terms = {A, kUranus, kR8}, .sky = kNight, .calls = {{{I}}}},
    {.id = "73", .label = "см_род", .terms = {A, kJupiter, kSaturn}, .parents_only = true, .calls = {{{P}}}},
    {.id = "74", .label = "см_род2", .terms = {A, kSaturn, kJupiter}, .parents_only = true, .calls = {{{P}}}},
}};

// The body X14 stands for, by the whole degrees of cusp V modulo 14.
constexpr std::array<int, 14> kX14Body{kMars, kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter,
                                       kPluto, kSun, kNeptune, kUranus, kMoon, kProserpina, kChiron};

// Resolves one term of a lot to a longitude. A cusp ruler is taken from the run state, so the lot
// follows whichever ruler, classical or modern, was stored last. A term without a case of its own
// is used as an index into natal_positions, so a new special term needs a case here.
double term_value(const Session& s, int term) {
    const RectificationRunState& r = s.rectification_run;
    switch (term) {
        case kAscendant: return s.natal_cusps[1];
        case kR5: return s.natal_positions[point_held(r.natal_cusp5_ruler)];
        case kR7: return s.natal_positions[point_held(r.natal_cusp7_ruler)];
        case kR8: return s.natal_positions[point_held(r.natal_cusp8_ruler)];
        case kR9: return s.natal_positions[point_held(r.natal_cusp9_ruler)];
        case kC5: return s.natal_cusps[5];
        case kC7: return s.natal_cusps[7];
        case kC9: return s.natal_cusps[9];
        case kX14: {
            // The fraction is dropped before the modulo: cusp V at 200.7 gives 200, remainder 4,
            // the Moon. Adding 14 and taking the remainder again keeps the index in 0..13 for a
            // negative cusp too: -3 becomes 11.
            const int degrees = static_cast<int>(s.natal_cusps[5]);
            return s.natal_positions[kX14Body[((degrees % 14) + 14) % 14]];
        }
        default: return s.natal_positions[term];
    }
}

// Tests the row's limits for promissor p; one failed limit drops the row with all its calls. A
// limit left at zero, false or Any does not restrict.
bool row_holds(const Session& s, const LotRow& row, int p) {
    const RectificationRunState& r = s.rectification_run;
    if (row.never) return false;
    const bool night = r.candidate_sun_house < 7;
    if ((row.sky == Sky::Night && !night) || (row.sky == Sky::Day && night)) return false;
    switch (row.sex) {
        case Sex::Any: break;
        case Sex::Man:
            if (s.person_sex != kMale) return false;
            break;
        case Sex::Woman:
            if (s.person_sex != kFemale) return false;
            break;
        case Sex::NotMan:
            if (s.person_sex == kMale) return false;
            break;
    }
    // 92 marks the directions pass; 0 is the transits.
    if (row.directions_only && r.rectification_pass != 92) return false;
    // The bound itself is shut out: row 12 with prom_below 7 takes promissors 1 to 6.
    if (row.prom_below != 0 && p >= row.prom_below) return false;
    // A zero is an unused slot. Row 52 lists 9, 8 and 3, which leaves promissors 1, 2 and 4 to 7.
    for (int q : row.prom_not)
        if (q != 0 && p == q) return false;
    // Within the 1..32 that rect_score_lots admits, whole codes 31 and 32 pass, so rows 73 and 74
    // stay silent for the other events.
    if (row.parents_only && !(s.life_event_code > 30)) return false;
    return true;
}

// Second filter, applied to each call of a row that already holds, so one row can serve its
// scorers differently. Row 1 at promissor 8 runs both marriage and divorce, below 8 marriage
// alone, and at 9 neither.
bool call_holds(const Session& s, CallIf when, int p) {
    switch (when) {
        case CallIf::Always: return true;
        case CallIf::PromBelow9: return p < 9;
        case CallIf::PromIs8: return p == 8;
        case CallIf::PromNot9: return p != 9;
        case CallIf::PromIs2: return p == 2;
        case CallIf::PromBelow9Not3: return p < 9 && p != 3;
        case CallIf::SaturnPor: return s.rectification.base_planet_state[kSaturn] == "POR";
        case CallIf::MoonDob: return s.rectification.base_planet_state[kMoon] == "DOB";
        case CallIf::DirectionsOnly: return s.rectification_run.rectification_pass == 92;
    }
    return false;
}

// Passes nothing but the session, so lot_longitude, lot_label, current_orb and promissor_index
// must be in the run state before this is called.
void call_scorer(Session& s, Scorer scorer) {
    switch (scorer) {
        case Scorer::None: break;
        case Scorer::Marriage: rect_score_marriage_events(s); break;
        case Scorer::Travel: rect_score_travel_events(s); break;
        case Scorer::Divorce: rect_score_divorce_events(s); break;
        case Scorer::Illness: rect_score_illness_events(s); break;
        case Scorer::Children: rect_score_children_events(s); break;
        case Scorer::ParentDeath:
            // Lots arrive as raw sums that can lie outside 0..360. Of the branches here only this
            // one calls the normalizer, which must stay ahead of the scorer.
            normalize_lot_longitude(s);
            rect_score_parent_death(s);
            break;
    }
}

int modern_ruler_of_cusp(const Session& s, int cusp) { return dignity::kModernSignRuler[sign_of(s.natal_cusps[cusp])]; }
int classical_ruler_of_cusp(const Session& s, int cusp) {
    return dignity::kClassicalSignRuler[sign_of(s.natal_cusps[cusp])];
}

// The transits of the current event's chart to the candidate's angles.
void angle_transits(Session& s, int p) {
    RectificationRunState& r = s.rectification_run;
    const int code = static_cast<int>(s.life_event_code);
    const auto& records = s.rectification.event_directed_positions;
    // Without a known day the event has no chart to take a transiting body from.
    if (!(records[code][12] > 0)) return;
    const double transiting = s.rectification.event_charts[code][p];
    // Saturn near a square to the Ascendant earns 1 point for codes 15 to 17, in the transits
    // alone. The band is uneven, 1.5 degrees short of 90 and 1 degree past it: with the Ascendant
    // at 100, Saturn at 189 counts and at 191.5 does not.
    if (r.rectification_pass == 0 && code >= 15 && code <= 17) {
        r.lot_label = "KwSat";
        r.lot_separation = short_separation(transiting, s.natal_cusps[1]);
        if (r.lot_separation > 88.5 && r.lot_separation < 91 && p == kSaturn) rect_add_points(s, 1);
    }
    r.lot_separation = short_separation(transiting, s.natal_cusps[4]);
    r.lot_label = "4!";
    // Neptune stops here, and so does a body 1.5 degrees or more from cusp IV: with the cusp at
    // 100, 101.4 goes on and 101.6 returns. The negated comparison also returns for a separation
    // that is not a number.
    if (p == kNeptune || !(r.lot_separation < 1.5)) return;
    if (code >= 22 && code <= 24 && p != kSaturn) rect_add_points(s, 2);
    if (code == 1) {
        r.lot_separation = short_separation(transiting, s.natal_cusps[7]);
        rect_score_trine_sextile(s);
    }
    r.lot_separation = short_separation(transiting, s.natal_cusps[9]);
    if (r.lot_separation < 1 && records[22][12] > 0 && code >= 22 && code <= 24) {
        r.candidate_score += 1;
        r.lot_label = "9!";
        rect_log_variant_line(s);
    }
}

}  // namespace

const std::array<LotRow, 75>& lot_table() { return kLots; }

}  // namespace lots

void rect_candidate_rulers(Session& s) {
    RectificationRunState& r = s.rectification_run;
    r.natal_cusp1_ruler = lots::classical_ruler_of_cusp(s, 1);
    r.natal_cusp5_ruler = lots::classical_ruler_of_cusp(s, 5);
    r.natal_cusp7_ruler = lots::classical_ruler_of_cusp(s, 7);
    r.natal_cusp8_ruler = lots::classical_ruler_of_cusp(s, 8);
    r.natal_cusp9_ruler = lots::classical_ruler_of_cusp(s, 9);
}

// Runs the lots and the angle transits of one event for promissors 1 to 9 and leaves the results
// in the session. The pass number helps decide which rows, calls and promissors take part.
void rect_score_lots(Session& s) {
    using namespace lots;
    RectificationRunState& r = s.rectification_run;
    const int code = static_cast<int>(s.life_event_code);
    // The code indexes the event arrays, so its range is checked before the first lookup.
    if (code < 1 || code > 32) return;
    // Every scorer and angle test needs the current event's own record: a code
    // without a year and without a day scores nothing.
    const auto& record = s.rectification.event_directed_positions[code];
    if (!(record[10] > 0) && !(record[12] > 0)) return;
    r.current_orb = 1;
    r.natal_cusp1_ruler = classical_ruler_of_cusp(s, 1);
    r.natal_cusp7_ruler = classical_ruler_of_cusp(s, 7);
    // A lot is the same for every promissor of this call, except one summed from
    // the ruler of cusp VIII, which the illness scorer may turn modern on the way.
    std::array<double, kLots.size()> lot_of{};
    std::array<bool, kLots.size()> known{};
    for (int p = 1; p <= 9; ++p) {
        // The Moon is no promissor of the transits.
        if (r.rectification_pass == 0 && p == kMoon) continue;
        r.promissor_index = p;
        for (std::size_t i = 0; i < kLots.size(); ++i) {
            const LotRow& row = kLots[i];
            // Row 63 is a day row, but the modern ruler of cusp IX is stored ahead of the row
            // test, so rows 64 and 65 read it at night as well. Row 63 must therefore stand before
            // them.
            if (row.modern_r9_first) r.natal_cusp9_ruler = modern_ruler_of_cusp(s, 9);
            if (!row_holds(s, row, p)) continue;
            if (!known[i]) {
                const double a = term_value(s, row.terms[0]), b = term_value(s, row.terms[1]),
                             c = term_value(s, row.terms[2]);
                // Row 1 with the Ascendant at 100, the Moon at 20 and the Sun at 200 gives -80;
                // the sum is kept as it is, without adding a turn of 360. Only row 62 adds its
                // third term.
                lot_of[i] = row.add_third ? a + b + c : a + b - c;
                // Rows 71 and 72 use the ruler of cusp VIII and stay unknown, so they are computed
                // again for each promissor they hold for. A new term whose value can change during
                // the loop needs the same exclusion.
                known[i] = row.terms[0] != kR8 && row.terms[1] != kR8 && row.terms[2] != kR8;
            }
            const double lot = lot_of[i];
            r.lot_label = row.label;
            for (const Call& call : row.calls) {
                // The first empty slot ends the list, so a row's calls must be filled from the
                // front.
                if (call.scorer == Scorer::None) break;
                // A call that fails its condition does not stop the later ones: row 35 in the
                // transits skips marriage and still runs illness.
                if (!call_holds(s, call.when, p)) continue;
                // Set again before each call, because a scorer can write to the shared run state;
                // the next call then starts from the lot as computed.
                r.lot_longitude = lot;
                r.current_orb = call.orb;
                call_scorer(s, call.scorer);
                // Back to 1 at once, so a wider orb such as row 64's 2 does not reach the next row
                // or the angle transits.
                r.current_orb = 1;
            }
        }
        r.lot_label = "";
        // Runs once for each promissor after the rows; the Moon, skipped above in the transits,
        // gets no angle test there.
        angle_transits(s, p);
        r.lot_label = "";
    }
}
