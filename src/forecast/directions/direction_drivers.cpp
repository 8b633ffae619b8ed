// The drivers of the directed planets: direct (conjunctions), n90 (squares) and
// n180 (oppositions). Each loop measures one directed planet against natal
// points in right ascension and calls that planet's texts on a hit; a few
// sentences of the drivers' own stand in blocks M, V, A and J.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/directed_planet_texts.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "forecast/directions/primary_directions.h"
#include "reading/forecast_rules.h"

namespace {

using namespace direction_rules;
using X = const Labels&;
using Block = rules::Table<Labels>;

// Block M: directed Mercury within its orb of a natal point.
// clang-format off
const Block kBlockM{"direct (directed Mercury)", {{.rows = {
    {.id = "M1", .when = [](X x) {
         // All five tests must hold. The orb is not among them: mercury_inline has already tested
         // it before the block runs.
         return x.NS(kMercury) == "DOB" && x.SAP(kPluto) > 80 && x.SPS(kPluto) == "DOB" &&
                x.NA(kPluto) > x.NA(kSaturn) && x.TU(kPluto) > 4; },
     .to = channel_1, .text = "Перемена профессии, работы, должности, сильная активность, предприимчивость."},
    {.id = "M2", .when = [](X x) {
         return x.NK(kJupiter) > 4 && x.TU(kJupiter) > 8 && x.TT(kJupiter) < 2 && x.TT(kPluto) < 1 &&
                x.SS(kUranus) == "DOB" && x.SS(kMercury) == "DOB"; },
     .to = channel_9, .text = "Успех, удачные поездки переезды, перемены, перемена местожительства, хорошо для педагогики; прибыль от литературной деятельности."},
    {.id = "M3", .inside = "M2", .when = [](X x) {
         // Tightens its parent: M2 passes NK(kJupiter) above 4, this row needs it above 5, so 4.5
         // gives the text of M2 alone. The age limits are exclusive, so 19 and 35 both fail.
         return x.age() > 19 && x.age() < 35 && x.NA(kJupiter) > 57 && x.SU(kJupiter) > 5 && x.TT(kVenus) < 2 &&
                x.NA(kVenus) > 90 && x.NK(kJupiter) > 5; },
     .to = channel_1, .text = "Pождение ребёнка."},
    {.id = "M4", .when = [](X x) {
         return x.sex() == kFemale && x.age() > 15 && x.age() < 29 && x.SAP(kVenus) > x.SAP(kSaturn) && x.TA(kVenus) > 4 &&
                x.TU(kVenus) > 7; },
     .to = channel_7, .text = "Заботы и хлопоты о молодом человеке."},
}}}};
// clang-format on

// Block V: directed Venus within 0.9 degrees.
// clang-format off
const Block kBlockV{"direct (directed Venus)", {{.rows = {
    {.id = "V1", .when = [](X x) { return x.age() > 17 && x.age() < 57 && x.AN() != kVenus; }},
    {.id = "V2", .inside = "V1", .when = [](X x) {
         // V1 has no text and serves as a gate for this row, which in turn gates V3 and V4. A
         // sentence of V4 therefore needs V1, V2 and its own test, and V1's exclusive age limits
         // of 17 and 57 bind all three.
         return x.NSU(kVenus) > 9 && x.life_score_children() > x.life_score_children_troubles() &&
                x.SK(kVenus) > x.SK(kSaturn) && x.SU(kVenus) > 8 && x.SS(kJupiter) == "DOB" && x.TS(kVenus) == "DOB"; },
     .to = channel_7, .text = "Приятные развлечения, новые друзья; покупка предметов роскоши; любовные дела, секс, рождение детей."},
    {.id = "V3", .inside = "V2", .when = [](X x) { return x.NS(kMoon) == "DOB" && x.NSU(kVenus) > 8; },
     .to = channel_7, .text = "Удовлетворение души и чувств, гармония, любовь."},
    {.id = "V4", .inside = "V2", .when = [](X x) { return x.sex() == kMale && x.LSM() > x.life_score_marriage_troubles(); },
     .to = channel_7, .text = "Звезды благоприятствуют браку, жене, любовницам, невесте, сестре. Симпатии."},
    {.id = "V5", .when = [](X x) {
         return x.NK(kVenus) > 1 && x.SS(kSaturn) == "DOB" && x.TS(kSaturn) == "DOB" && x.SS(kMoon) == "DOB"; },
     .to = channel_6, .text = "Хорошая почечная ассимиляция, хорошее равновесие различных функций организма."},
    {.id = "V6", .inside = "V5", .when = [](X x) { return x.TU(kVenus) > 8; },
     .to = channel_6, .text = "Хорошее венозное кровообращение. Гланды и гормональные токи укрепляют общее здоровье."},
    {.id = "V7", .when = [](X x) {
         // V7 names no parent, so it is tested whatever V5 and V6 gave. The limits are strict:
         // SK(kVenus) of exactly -5 fails.
         return x.SK(kSaturn) < 0 && x.SK(kMoon) < 0 && x.SK(kVenus) < -5 && x.SA(kSaturn) > 7 && x.SA(kVenus) > 6; },
     .to = channel_6, .text = "Cлабость почек, трудное венозное кровообращение."},
}}}};
// clang-format on

// Block A: directed Mars within 0.8 degrees of the natal Sun.
// clang-format off
const Block kBlockA{"direct (directed Mars)", {{.rows = {
    {.id = "A1", .when = [](X x) { return x.sex() == kMale && x.SAP(kMars) > 75 && x.SU(kMars) > 8 && x.SS(kPluto) == "DOB"; },
     .to = channel_9, .text = "Поездки, переезды, перемена, охота, вступление в армию, изучение медицины, успех в качестве инженера, военный спорт."},
    {.id = "A2", .when = [](X x) { return x.sex() != kMale && x.SS(kMars) == "DOB" && x.SS(kSun) == "DOB"; },
     .to = channel_9, .text = "Звезды располагают к преданности и жертве, к работе и действию, благоприятствуют здоровью братьев, любовника, жениха."},
    {.id = "A3", .when = [](X x) {
         // Every test before the last bracket must hold; the bracket then needs only one of its
         // two pairs. SR(7) supplies the index handed to SK, so that operand is not a fixed planet
         // as the others are.
         return x.sex() != kMale && x.age() > 17 && x.age() < 45 && x.AN() != kVenus && x.SAN() != kVenus &&
                x.SAN() != kMoon && x.NA(kVenus) > x.NA(kSaturn) && x.NS(kVenus) == "DOB" &&
                ((x.SA(kMoon) < 4 && x.TU(kVenus) > 8) || (x.SK(x.SR(7)) > 4 && x.SSU(kVenus) > 8)); },
     .to = channel_7, .text = "Бракосочетание, свадьба."},
    {.id = "A4", .when = [](X x) { return x.SS(kSun) == "DOB" && x.SS(kMars) == "DOB" && x.SS(kSaturn) == "DOB"; },
     .to = channel_6, .text = "Увеличивается витальность, сопротивляемость, полезные усилия."},
    {.id = "A5", .when = [](X x) { return x.sex() == kMale && x.NSU(kSaturn) > 6; },
     .to = channel_9, .text = "Точность глаза, ловкость, привлекает спорт, который требует соревнования (бокс и т.п.). хороший мускульный контроль, динамизм и воодушевление."},
    {.id = "A6", .when = [](X x) { return x.SA(kMars) > 9 && x.SS(kPluto) == "POR" && x.NS(kUranus) == "POR"; },
     .to = channel_6, .text = "Oпасные импульсы, опасность несчастного случая, раны, операции."},
    {.id = "A7", .inside = "A6", .when = [](X x) { return x.SA(kSaturn) > 19; },
     .to = channel_6, .text = "Болезни мучительные, температура, лихорадочное состояние."},
    {.id = "A8", .when = [](X x) { return x.TT(kPluto) > 5 && x.TT(kMars) > 4; },
     .to = report_append_sol_2, .text = "Вражда, ссоры."},
    {.id = "A9", .when = [](X x) { return x.SA(kUranus) > 9 && x.SS(kMars) == "POR" && x.NA(kMars) > x.NA(kSaturn); },
     .to = channel_6, .text = "Риск несчастного случая; поражение головы, лица. Oпределённое неблагоразумие, поспешность, стремительность."},
    {.id = "A10", .inside = "A9", .when = [](X x) { return x.SK(kMercury) < -4; },
     .to = channel_1, .text = "Oпасности для родственников."},
}}}};
// clang-format on

// Block J: directed Jupiter within 1 degree of a natal point (in the opposition pass).
// clang-format off
const Block kBlockJ{"n180 (directed Jupiter)", {{.rows = {
    {.id = "J1", .when = [](X x) {
         // J1 writes nothing itself. It is the shared gate of J2 and J3, which are tested
         // independently, so both sentences, one or neither may follow.
         return x.EDS(kSaturn) < 0 && x.SA(kJupiter) > 8 && x.TA(kSaturn) > 13 && x.SS(kMoon) == "POR" &&
                x.SK(kMoon) < -4; }},
    {.id = "J2", .inside = "J1", .when = [](X x) { return x.SK(kJupiter) < -5; },
     .to = channel_6, .text = "Врач может допустить ошибку диагноза."},
    {.id = "J3", .inside = "J1", .when = [](X x) { return x.TA(kJupiter) > 8; },
     .to = channel_6, .text = "Возможно дорогостоящее лечение."},
}}}};
// clang-format on

void run_block(const Block& block, Session& s, int k) {
    // The natal point reaches the gates through Labels, not through the session's target
    // variables. That matters because run_loops calls the blocks before hand_in has stored k.
    Labels x(s, k);
    block.run(s, x);
}

using Texts = void (*)(Session&);

// One loop of a driver.
struct Loop {
    // Index into directed_right_ascensions; the other side of the pair is the natal point k.
    int planet;
    // Both ends are included. The Sun's loops begin at 2 and so leave out the natal Sun, point 1;
    // the Moon's conjunctions alone begin at 0.
    int first, last;                               // natal points
    bool (*runs)(const Session&);                  // null: always
    bool (*hit)(const Session&, int k, double s);  // on the rounded separation
    // Must name the variable that the member in texts reads as its own Target. With a mismatch the
    // member would run the case of whatever point was left in that variable earlier.
    Target handed_in;
    Texts texts;
    // A block of the driver's own, tested on the unrounded separation.
    void (*inline_block)(Session&, int k, double s) = nullptr;
};

// The loops' own conditions.
bool time_known(const Session& s) { return s.time_known(); }
bool below_63(const Session& s) { return s.mainwin.birth_latitude < 63; }

// Either reason alone widens the orb from 1 to 1.5 degrees. With aphetic_status[kSun] at 81, a
// solar_karmic_status of -2.4 gives 1.5, since the sign is ignored; at exactly 80 it gives 1.
// Neptune is barred from the second reason only, so it can still get 1.5 as the lord.
double sun_orb(const Session& s, int k) {
    const bool lord = k == point_held(s.natal.birth_lord_planet.num());
    const bool strong = k != kNeptune && std::fabs(s.forecast.solar_karmic_status[k]) > 2 && s.aphetic_status[kSun] > 80;
    return lord || strong ? 1.5 : 1;
}

// Differs from sun_orb in its inputs: karmic_status must exceed 3 in size instead of 2, the
// aphetic status is Mercury's, and Neptune is not excepted. The lord gets 1.5 here too, whatever
// its statuses.
double mercury_orb(const Session& s, int k) {
    const bool lord = k == point_held(s.natal.birth_lord_planet.num());
    return (s.aphetic_status[kMercury] > 80 && std::fabs(s.karmic_status[k]) > 3) || lord ? 1.5 : 1;
}

// The limit is a template argument so that each orb becomes a plain function whose address fits
// Loop::hit, which has no room for a number.
template <double Orb>
bool within(const Session&, int, double sep) { return sep < Orb; }
// Both ends are excluded and need not lie evenly about the aspect: 88.5 to 91 allows 1.5 degrees
// below the square but only 1 above. Folding brings a difference of 270 to 90, so one range serves
// both squares.
template <double Low, double High>
bool between(const Session&, int, double sep) { return Low < sep && sep < High; }
template <double Low>
bool beyond(const Session&, int, double sep) { return sep > Low; }

bool sun_hit(const Session& s, int k, double sep) { return sep < sun_orb(s, k); }
// The Moon's loop uses its runs slot for time_known, so the latitude condition is tested here, for
// each point. When it fails the loop still goes round and stores its state but calls no texts.
bool moon_hit(const Session& s, int, double sep) { return sep < 1.5 && below_63(s); }
bool mercury_hit(const Session& s, int k, double sep) { return sep < mercury_orb(s, k); }

// The same orb is applied to the unrounded separation here and to the rounded one in mercury_hit,
// so the two can differ at the edge. With an orb of 1.5, 1.496 runs block M, but as 1.50 it no
// longer counts as a hit for the texts.
void mercury_inline(Session& s, int k, double sep) {
    if (sep < mercury_orb(s, k)) run_block(kBlockM, s, k);
}
// Narrower than the loop's own orb of 1.5: at 1.2 degrees the conjunction texts are called and
// block V is not.
void venus_inline(Session& s, int k, double sep) {
    if (sep < 0.9) run_block(kBlockV, s, k);
}
void jupiter_inline(Session& s, int k, double sep) {
    if (sep < 1) run_block(kBlockJ, s, k);
}

// clang-format off
const Loop kConjunctions[] = {
    {kSun, 2, 9, nullptr, sun_hit, Target::LoopIndexK1, directed_sun_conjunction_texts},
    {kMoon, 0, 9, time_known, moon_hit, Target::DirectionSignificator, directed_moon_conjunction_texts},
    {kMercury, 1, 9, below_63, mercury_hit, Target::CurrentPointIndex, directed_mercury_conjunction_texts,
     mercury_inline},
    {kVenus, 1, 9, below_63, within<1.5>, Target::CurrentPointIndex, directed_venus_conjunction_texts, venus_inline},
    {kMars, 1, 9, below_63, within<1.5>, Target::CurrentPointIndex, directed_mars_conjunction_texts},
    {kJupiter, 1, 9, below_63, within<1.5>, Target::CurrentPointIndex, directed_jupiter_conjunction_texts},
    {kSaturn, 1, 9, below_63, within<1.4>, Target::CurrentPointIndex, directed_saturn_conjunction_texts},
    {kUranus, 1, 9, below_63, within<1.1>, Target::CurrentPointIndex, directed_uranus_conjunction_texts},
    {kNeptune, 1, 9, below_63, within<1.0>, Target::CurrentPointIndex, directed_neptune_conjunction_texts},
};
// clang-format on

// clang-format off
const Loop kSquares[] = {
    {kSun, 2, 9, nullptr, between<88.5, 91.0>, Target::CurrentPointIndex, directed_sun_square_texts},
    {kMoon, 1, 9, time_known, between<88.5, 91.0>, Target::DirectionSignificator, directed_moon_square_texts},
};
// clang-format on

// clang-format off
const Loop kOppositions[] = {
    {kMoon, 1, 9, time_known, beyond<178.5>, Target::DirectionSignificator, directed_moon_opposition_texts},
    {kMercury, 1, 9, nullptr, beyond<178.5>, Target::CurrentPointIndex, directed_mercury_opposition_texts},
    {kVenus, 1, 9, nullptr, beyond<178.5>, Target::CurrentPointIndex, directed_venus_opposition_texts},
    {kMars, 1, 9, nullptr, beyond<178.5>, Target::CurrentPointIndex, directed_mars_opposition_texts},
    {kJupiter, 1, 9, nullptr, beyond<178.7>, Target::CurrentPointIndex, directed_jupiter_opposition_texts,
     jupiter_inline},
    {kSaturn, 1, 9, nullptr, beyond<178.7>, Target::CurrentPointIndex, directed_saturn_opposition_texts},
    {kUranus, 1, 9, nullptr, beyond<179.0>, Target::CurrentPointIndex, directed_uranus_opposition_texts},
};
// clang-format on

void hand_in(Session& s, Target target, int k) {
    DirectionsState& d = s.forecast.directions;
    switch (target) {
        case Target::LoopIndexK1:
            // The directed Sun's texts read their natal point in either place.
            d.loop_index_k1 = k;
            d.direction_significator = k;
            break;
        case Target::DirectionSignificator: d.direction_significator = k; break;
        // A k of 5 means natal Mars here. It does not switch these members to check mode, because
        // MemberTable::run consults check_mode only for the DirectionSignificator target.
        case Target::CurrentPointIndex: s.current_point_index = k; break;
    }
}

// Takes the table by reference to array, which gives the range-for its length and keeps the
// table's address, by which the conjunction pass is recognised below.
template <std::size_t N>
void run_loops(Session& s, const Loop (&loops)[N]) {
    // At 63 degrees and above the year forecast computes no directed positions.
    if (!s.forecast.directed_right_ascensions_ready) return;
    DirectionsState& d = s.forecast.directions;
    for (const Loop& loop : loops) {
        // Tested once per loop. A skipped loop touches none of the target variables, and
        // current_point_index is not reset for it either.
        if (loop.runs && !loop.runs(s)) continue;
        // Block A is examined for the Mars loop's first natal point only.
        bool mars_block_examined = false;
        for (int k = loop.first; k <= loop.last; ++k) {
            // Folding makes the order of the two and the crossing of 0 degrees irrelevant: 359.6
            // against 0.3 gives 0.7.
            const double sep = directions::folded_separation(s.natal_right_ascensions[k],
                                                             d.directed_right_ascensions[loop.planet]);
            // Runs before the state below is updated, so at this point current_separation and the
            // target variable still belong to the previous pair. The block works from the k and
            // sep passed to it.
            if (loop.inline_block) loop.inline_block(s, k, sep);
            // kOppositions has a Mars loop as well, so the planet alone does not identify the
            // pass; comparing the first elements' addresses does.
            if (loop.planet == kMars && &loops[0] == &kConjunctions[0]) {
                if (sep < 0.8 && !mars_block_examined) run_block(kBlockA, s, k);
                // Set even when the separation was too wide. Otherwise block A would wait for the
                // first close point: Mars 0.5 degrees from the natal Moon, point 2, must not run
                // it.
                mars_block_examined = true;
            }
            // Stored for every pair, hit or not, and used for the hit test as well, so the
            // decision agrees with the figure the header step prints.
            d.current_separation = directions::shown_separation(sep);
            // Only the directed Sun's conjunctions store an orb here; the other loops do not
            // update it.
            if (loop.planet == kSun && &loops[0] == &kConjunctions[0]) d.current_orb = sun_orb(s, k);
            // Must precede the call of texts, which receives nothing but the session and finds its
            // natal point in this variable.
            hand_in(s, loop.handed_in, k);
            if (loop.hit(s, k, d.current_separation)) loop.texts(s);
        }
        // Leaves a value past the last natal point, 9. It must not be 5 when a directed-Moon loop
        // follows, as after the Sun's squares, because those members would then take the
        // birth-minute check for active.
        if (loop.handed_in == Target::CurrentPointIndex) s.current_point_index = 10;
    }
}

}  // namespace

void direct(Session& s) { run_loops(s, kConjunctions); }
void n90(Session& s) { run_loops(s, kSquares); }
void n180(Session& s) { run_loops(s, kOppositions); }

// The engine has to come first, since the drivers measure the directed right ascensions it fills.
// The three passes share the target variables and current_separation, so each overwrites what the
// one before left there.
void primary_directions(Session& s) {
    // At 63 degrees and above only the engine is skipped. The drivers are called regardless and
    // rely on the ready flag in run_loops to return early.
    if (s.mainwin.birth_latitude < 63) primary_directions_engine(s);
    direct(s);
    n90(s);
    n180(s);
}
