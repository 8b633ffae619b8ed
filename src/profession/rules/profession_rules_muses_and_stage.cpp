// The arts under Venus and Neptune while Mars, Saturn, Uranus and Pluto carry
// little profession significance: photo model, the muses, composing, the opera
// stage, the artist, cinema, the world of the arts, music and the poet.
#include "profession/rules/profession_rules.h"

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "profession/rules/profession_rule_terms.h"

namespace {

using namespace profession_terms;

int anareta(C c) { return c.anareta(); }
int birth_lord(C c) { return c.birth_lord(); }

// Row V2, which every V2 row below depends on. Venus's sign can be enough by itself; the other
// alternatives replace a favourable sign with Neptune's karm, Venus's significance or the birth
// lord.
bool venus_placement(C c) {  // V2
    const double sv = sign_of_point(c, kVenus);
    // Taurus, Libra, Sagittarius, Aquarius and Pisces, signs 2, 7, 9, 11 and 12, pass unaided.
    // Cancer, sign 4, needs significance above 1, and Aries, sign 1, needs Neptune on the
    // Midheaven and not as anareta.
    return (ps(c, kVenus) > 0.1 && sep(c, kVenus, kSaturn) > 172 && c.karm(kNeptune) > 9) ||
           (c.ben(kVenus) > 20 && c.karm(kNeptune) > 3 && birth_lord(c) == kVenus) ||
           (ps(c, kVenus) > 1 && sv == 4) || sv == 9 || sv == 7 || sv == 2 || sv == 11 || sv == 12 ||
           (sv == 1 && anareta(c) != kNeptune && mc_aspect(c, kNeptune) == 1);
}

// Two ways to qualify: a very strong Venus with some of Neptune's significance, or a strong
// Neptune with a lower demand on Venus. The row adds the limits on sex and on even over odd.
bool photo_model(C c) {  // P1
    return (ps(c, kVenus) > 0.6 && c.ben(kVenus) > 20 && c.aph(kVenus) > 120 && ps(c, kNeptune) > 0.4) ||
           (c.sup(kNeptune) > 5 && c.aph(kNeptune) > 65 && c.sup(kVenus) > 1.9 && c.karm(kNeptune) > 7 &&
            c.aph(kVenus) > 99 && c.ben(kVenus) > 14);
}

// One half of row V2.2; venus_leading is the other, and both must hold.
bool venus_strong(C c) {  // V3
    // The second alternative accepts a weaker Venus in return for sup. An aph of 115 and a ben of
    // 12 fail the first, but pass the second with Venus's sup at 4 and Neptune's at 5. The last
    // alternative does not look at Venus's strength at all.
    return (c.aph(kVenus) > 120 && c.ben(kVenus) > 20) ||
           (c.aph(kVenus) > 110 && c.ben(kVenus) > 11 && c.sup(kVenus) > 3.5 && c.sup(kNeptune) > 4) ||
           (counter(c, category_counter_musician) > 0 && c.aph(kNeptune) > 64 && c.aph(kVenus) > 105 &&
            c.karm(kNeptune) > 3) ||
           (anareta(c) != kNeptune && c.aph(kNeptune) > 85 && c.karm(kNeptune) > 9);
}

// Asks for a leading place where venus_strong asks for strength. Neptune may stand in for Venus
// here, by its Midheaven aspect or by a karm above 7.
bool venus_leading(C c) {  // V4
    return sig(c) == kVenus ||
           (mc_aspect(c, kVenus) == 1 && counter(c, category_counter_musician) > 0 &&
            close_not_zero(sep(c, kVenus, kSaturn), 8)) ||
           mc_aspect(c, kNeptune) == 1 || c.karm(kNeptune) > 7 ||
           (c.ben(kVenus) > 20 && c.sup(kNeptune) > 4.5 && abs_ess(c, kVenus) > 8);
}

bool muses(C c) {  // M1
    // Reception is looked up from both planets, so a link between Mercury and Venus counts
    // whichever of the two has it recorded.
    const auto dom = [&](int p) { return point_held(c.s.natal.domicile_reception_partner[p]); };
    const auto exa = [&](int p) { return point_held(c.s.natal.exaltation_reception_partner[p]); };
    // A domicile or exaltation reception of Mercury and Venus is enough without any strength. The
    // last alternative depends on the trade counter, which shuts it from 1.5 upwards.
    return (ps(c, kVenus) > 0.1 && abs_ess(c, kVenus) > 8 && c.aph(kNeptune) > 80 && c.karm(kNeptune) > 9 &&
            c.ben(kVenus) > 13) ||
           dom(kMercury) == kVenus || dom(kVenus) == kMercury || exa(kMercury) == kVenus || exa(kVenus) == kMercury ||
           (c.sup(kVenus) > 6 && abs_ess(c, kVenus) > 3) ||
           (counter(c, category_counter_trade) < 1.5 && abs_ess(c, kVenus) > 8 && c.aph(kVenus) > 125);
}

// Venus or Neptune qualifies outright. With Venus's aph above 99 the others do too, except Saturn,
// Mars, Uranus and Pluto; a chart with no significator chosen, which reads 0, also passes that
// way.
bool composer_significator(C c) {  // C1
    const int p = sig(c);
    return p == kVenus || p == kNeptune ||
           (c.aph(kVenus) > 99 && p != kSaturn && p != kMars && p != kUranus && p != kPluto);
}

// Both alternatives place Mercury in a sign of Venus, Libra (7) or Taurus (2). Taurus needs the
// musician counter above 1, while Libra rests on the strength of Venus and Neptune.
bool composer_chart(C c) {  // C2
    return (ps(c, kNeptune) > 1 && sign_of_point(c, kMercury) == 7 && c.sup(kVenus) > 4.5 && c.sup(kNeptune) > 12 &&
            c.ben(kVenus) > 11 && c.karm(kNeptune) > 2) ||
           (sign_of_point(c, kMercury) == 2 && c.sup(kVenus) > 8 && counter(c, category_counter_musician) > 1);
}

bool artist(C c) {  // Ar1, then Ar2
    // House V is judged twice through two lookups, the classic ruler here and cusp_ruler(5) in the
    // next test. Keep them apart, since they need not name the same planet.
    const bool ar1 = abs_ess(c, c.s.natal.natal_cusp_classic_ruler[5]) > 3.5 && c.ben(kVenus) > 15 &&
                     c.sup(kVenus) > 3.5 && c.sup(kNeptune) > 4;
    // A karm above 5 for the house ruler is enough; otherwise Neptune must supply both karm and a
    // sup above 12.
    return ar1 && (c.karm(c.cusp_ruler(5)) > 5 || (abs_karm(c, kNeptune) > 2 && c.sup(kNeptune) > 12));
}

// Row A2 in two steps: the first asks for some significance of Venus, the second for one of four
// particular placements.
bool arts_world_open(C c) {  // A1, then A2
    const bool a1 = (anareta(c) != kNeptune && ps(c, kVenus) > 0.5) ||
                    (anareta(c) != kVenus && ps(c, kVenus) > 0.4 && ps(c, kNeptune) > 0.1 && birth_lord(c) != kMars);
    if (!a1) return false;
    // A difference of sign numbers: Neptune in 9 and the Moon in 5 give 4, the distance of a
    // trine, which the first alternative wants along with the degrees.
    const double smn = std::fabs(sign_of_point(c, kNeptune) - sign_of_point(c, kMoon));
    const double sjs = std::fabs(sign_of_point(c, kSaturn) - sign_of_point(c, kJupiter));
    const double moon_neptune = sep(c, kMoon, kNeptune);
    // The last alternative compares the two sign distances. With the Moon and Neptune in one sign
    // smn is 0, so Saturn and Jupiter must share a sign as well.
    return (smn == 4 && inside(112, moon_neptune, 128) && c.sup(kVenus) > 2.5) ||
           (birth_lord(c) == kVenus && ps(c, kVenus) > 2 && c.aph(kNeptune) > 80 && sign_of_point(c, kVenus) == 12) ||
           (counter(c, category_counter_trade) < 1 && sign_of_point(c, kMercury) == 2 && c.karm(kNeptune) > 5 &&
            birth_lord(c) == kVenus) ||
           (sign_of_point(c, kSun) == 12 && anareta(c) != kVenus && anareta(c) != kNeptune && c.sup(kNeptune) > 3 &&
            c.aph(kNeptune) > 65 && c.ess(kVenus) > 3 && moon_neptune < 6 && smn == sjs);
}

// Used by rows A3 and A3.1, the second inside the first. A separation of 119.5 meets both and adds
// 0.2, while 120.5 meets A3 alone and adds 0.1. The sum is kept in the session.
void raise_venus(Step c) { c.s.profession_significance[kVenus] += 0.1; }

// clang-format off
const ReadingTable kMusesAndStage{"profession_rules_muses_and_stage", {
    {.heading_when = rules::Heading::None,
     .enter = [](C c) {
         return ps(c, kMars) < 2 && ps(c, kSaturn) < 2 && ps(c, kUranus) < 1 && ps(c, kPluto) < 1.1; },
     .rows = {
        // Block V: Venus in a leading role.
        {.id = "V1", .when = [](C c) {
             // The anareta limit stands outside the three alternatives, so Venus as anareta closes
             // the whole of block V.
             return ((action_lord(c, kMercury) > 0 && tenth_house_planet(c) == kVenus && honour(c) < 2) ||
                     (birth_lord(c) == kVenus && ps(c, kVenus) > 1 && c.aph(kVenus) > 103 && abs_ess(c, kVenus) > 3) ||
                     (birth_lord(c) == kSun && c.ben(kVenus) > 13 && c.karm(kNeptune) > 9)) &&
                    anareta(c) != kVenus; }},
        {.id = "V2", .inside = "V1", .when = venus_placement},
        {.id = "V2.1", .inside = "V2", .when = [](C c) {
             return c.sex() == kFemale && photo_model(c) && even(c, kVenus) > odd(c, kVenus); },
         .to = emit_profession_line, .text = "Фотомодель."},
        {.id = "V2.2", .inside = "V2", .when = [](C c) { return venus_strong(c) && venus_leading(c); }},
        {.id = "V2.2.1", .inside = "V2.2", .when = [](C c) {
             // The musician counter has to be above 0 already: within this table only A4.3.1
             // raises it, and that row stands further down.
             return counter(c, category_counter_musician) > 0 && muses(c); },
         .to = emit_profession_line, .text = "Деятельность, связанная со служением музам, музыкальными инструментами, написанием стихов, ритмикой."},
        {.id = "V2.2.2", .inside = "V2.2", .when = [](C c) {
             // A trade counter of 1 or more shuts the row unless Venus is the significator.
             return composer_significator(c) &&
                    (counter(c, category_counter_trade) < 1 || sig(c) == kVenus) && composer_chart(c); },
         .to = emit_profession_line, .text = "Сочинение музыки."},
        {.id = "V2.2.3", .inside = "V2.2", .when = [](C c) {  // T1
             // Venus in Taurus has already satisfied V2 by sign, so what counts here is Venus as
             // birth lord, its significance and Neptune's karm.
             return ps(c, kVenus) > 1 && sign_of_point(c, kVenus) == 2 && birth_lord(c) == kVenus && c.karm(kNeptune) > 4; },
         .to = emit_profession_line, .text = "Tеатральная, оперная сцена."},
        {.id = "V2.2.4", .inside = "V2.2", .when = artist,
         .to = emit_profession_line, .text = "Aртист.",
         .score = {"category_counter_creative", counter_of<category_counter_creative>, 1}},
        {.id = "V3", .inside = "V1", .when = [](C c) {  // Ci
             // Hangs from V1 and not from V2, so Venus's sign plays no part. The comparison with
             // kNeptune relies on the point order: it bars Neptune and any point numbered after it
             // as anareta.
             return ps(c, kVenus) > 0.7 && ps(c, kNeptune) >= 1 && sig(c) == kMoon && anareta(c) != kVenus &&
                    anareta(c) < kNeptune && c.sup(kNeptune) > 6 && c.ben(kVenus) > 17 && c.aph(kNeptune) > 70 &&
                    c.karm(kNeptune) > 6; },
         .to = emit_profession_line, .text = "Киноискусство,режиссер,оператор.",
         .score = {"category_counter_film_director", counter_of<category_counter_film_director>, 1}},

        // Block A: the world of the arts.
        {.id = "A1", .when = [](C c) {
             const int b = birth_lord(c);
             // Stricter than the table's entry condition: Mars, Saturn and Pluto must now stay
             // below 1 as well, and the Sun is added. Block A does not depend on block V.
             return ps(c, kSun) < 1 && ps(c, kMars) < 1 && ps(c, kSaturn) < 1 && ps(c, kUranus) < 1 &&
                    ps(c, kPluto) < 1 && b != kSaturn && b != kUranus && b != kPluto; }},
        {.id = "A2", .inside = "A1", .when = arts_world_open},
        // The Moon's trine to Neptune within a degree, closer on the near side.
        {.id = "A3", .inside = "A2", .when = [](C c) { return inside(119, sep(c, kMoon, kNeptune), 121); },
         .then = raise_venus},
        {.id = "A3.1", .inside = "A3", .when = [](C c) { return sep(c, kMoon, kNeptune) < 120; }, .then = raise_venus},
        {.id = "A4", .inside = "A2", .when = [](C c) {
             // The artist row V2.2.4 may have raised the creative counter just before, which helps
             // a chart through here. Venus as significator needs neither the counters nor the
             // alcocoden test.
             return (c.alcocoden() != kSaturn && counter(c, category_counter_trade) < 2 &&
                     counter(c, category_counter_creative) > 0) ||
                    sig(c) == kVenus; }},
        {.id = "A4.1", .inside = "A4", .when = [](C c) {
             return ps(c, kVenus) > 2 && even(c, kVenus) > odd(c, kVenus); },
         .to = emit_profession_line, .text = "Mир искусства и художеств или вокальноe искусствo.",
         .score = {"category_counter_creative", counter_of<category_counter_creative>, 1}},
        {.id = "A4.2", .inside = "A4", .when = [](C c) {
             return sign_of_point(c, kMercury) == 2 && counter(c, category_counter_trade) < 1 && c.sup(kNeptune) > 4; },
         .to = emit_profession_line, .text = "Mузыкa."},
        {.id = "A4.3", .inside = "A4", .when = [](C c) {
             // Tighter on trade than A4, which let a chart through with anything under 2; business
             // is limited too.
             return c.karm(kNeptune) > 3 && c.aph(kVenus) > 99 && counter(c, category_counter_trade) < 1 &&
                    counter(c, category_counter_business) < 1; }},
        {.id = "A4.3.1", .inside = "A4.3", .when = [](C c) {
             // A chart that took the line of A4.1 has had its creative counter raised there, so it
             // can pass here without any musician count. Moving A4.1 below this row would change
             // the result.
             return counter(c, category_counter_musician) > 0 || counter(c, category_counter_creative) > 0; },
         .to = emit_profession_line, .text = "Mузыкант.",
         .score = {"category_counter_musician", counter_of<category_counter_musician>, 1}},
        {.id = "A4.3.2", .inside = "A4.3", .when = [](C c) {
             // Tested beside the musician row, so a chart can receive both lines. The Moon in
             // Pisces, sign 12, is enough without the poet counter.
             return sign_of_point(c, kMoon) == 12 || counter(c, category_counter_poet) > 3; },
         .to = emit_profession_line, .text = "Поэт."},
    }},
}};
// clang-format on

}  // namespace

void profession_rules_muses_and_stage(Session& s) { read(kMusesAndStage, s); }
