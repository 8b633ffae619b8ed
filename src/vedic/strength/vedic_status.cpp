#include "vedic/strength/vedic_status.h"

#include <array>
#include <stdexcept>
#include <string>

#include "chart/arcs.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "vedic/strength/vedic_strength.h"

namespace {

constexpr Point kRahu = kNorthNode;
constexpr Point kKetu = kSouthNode;

// A view on the Session for one run. The signs are computed once in the constructor, so a later
// change to the longitudes would not show here, while ben, mal and word return references whose
// edits land in the Session at once.
struct Status {
    Session& s;
    std::array<int, 14> sign{};  // sidereal sign of bodies 1..13

    explicit Status(Session& session) : s(session) {
        for (int b = 1; b <= 13; ++b) sign[b] = sign_of(sidereal_of(s, b));
    }
    double& ben(int b) { return s.benefic_points[b]; }
    double& mal(int b) { return s.malefic_points[b]; }
    std::string& word(int b) { return s.vedic_status_code[b]; }
    // Compares the points as they stand at the moment of the call, so the answer can change
    // between passes. A tie, such as 5 against 5, is not afflicted.
    bool afflicted(int b) { return mal(b) > ben(b); }
    // Company means the same sign, whatever the distance in degrees. A body is always with itself,
    // so loops over companions have to leave it out.
    bool with(int a, int b) const { return sign[a] == sign[b]; }
    // Reads what vedic_planet_status_points stores just before the lordship pass; calling it
    // earlier would give the lords of a previous state.
    int lord(int h) const { return static_cast<int>(s.natal.vedic_house_lord[h]); }
};

// An empty list matches nothing, which is how a dignity row leaves out its 7 or 5 point signs.
bool in(int x, std::initializer_list<int> xs) {
    for (int y : xs)
        if (x == y) return true;
    return false;
}

// Step 2: dignity by the sidereal sign.
void sign_dignity(Status& st) {
    struct Row {
        int body;
        std::initializer_list<int> plus7, plus5;
        int malefic_sign, malefic;
    };
    // clang-format off
    const Row rows[] = {
        {kSun, {1}, {5}, 7, 7},          {kMoon, {2}, {4}, 8, 7},
        {kMercury, {6}, {3}, 12, 7},     {kVenus, {12, 2, 7}, {}, 6, 7},
        {kMars, {10, 1, 8}, {}, 4, 7},   {kJupiter, {4, 9, 12}, {}, 10, 7},
        {kSaturn, {7, 10, 11}, {}, 1, 5}, {kRahu, {}, {11, 8}, 5, 5},
        {kKetu, {}, {8}, 2, 5},
    };
    // clang-format on
    for (const Row& r : rows) {
        // Mercury in sign 6 gains 7 benefic points, in sign 3 it gains 5, and in sign 12 it takes
        // 7 malefic ones. A sign outside the row leaves both sums alone.
        const int sign = st.sign[r.body];
        if (in(sign, r.plus7)) st.ben(r.body) += 7;
        if (in(sign, r.plus5)) st.ben(r.body) += 5;
        if (sign == r.malefic_sign) st.mal(r.body) += r.malefic;
    }
}

// Step 7: points for the houses each lord rules.
void lordship_points(Status& st) {
    // Works house by house, so a lord of two houses collects for both. Saturn ruling IV and V
    // takes 3 malefic and 5 benefic points for IV, then 5 + 1 benefic for V: 11 against 3.
    for (int h = 1; h <= 12; ++h) {
        const int l = st.lord(h);
        const bool rules_trine = l == st.lord(5) || l == st.lord(9);
        if (in(h, {6, 8, 12})) st.mal(l) += 5;
        if (in(h, {1, 5, 9})) st.ben(l) += 5;
        if (in(h, {4, 7, 10})) {
            st.mal(l) += 3;
            // These four pay 5 malefic points in total for an angular house where the other lords
            // pay 3.
            if (in(l, {kMoon, kMercury, kVenus, kJupiter})) st.mal(l) += 2;
            if (rules_trine) st.ben(l) += 5;
        }
        if (h == 1 && rules_trine) st.ben(l) += 5;
        // The lists of the last three lines overlap on purpose of the sums: the lord of II or XI
        // gets one point on each side, and the lord of VI or VIII gets 1 benefic point beside its
        // 5 malefic.
        if (in(h, {2, 5, 8})) st.ben(l) += 1;
        if (in(h, {2, 9, 11})) st.mal(l) += 1;
        if (in(h, {3, 6, 10, 11})) st.ben(l) += 1;
    }
}

// Steps 8 to 11: Venus, Jupiter, the Sun and the Moon in malefic company.
void company(Status& st, int lunar_day) {
    const auto malefic_in_sign = [&](int sign) {
        for (int m : {kMars, kSaturn, kRahu, kKetu})
            if (st.sign[m] == sign) return true;
        return false;
    };
    // The test looks at the sign of Venus, not at b, so once it holds, each companion brings a
    // point: Mars and Mercury beside Venus add 2.
    for (int b = 1; b <= 13; ++b) {
        if (b == kVenus || !st.with(b, kVenus)) continue;
        const int sign = st.sign[kVenus];
        if (malefic_in_sign(sign) || (st.sign[kSun] == sign && st.afflicted(kMoon))) st.mal(kVenus) += 1;
    }
    // Two points for each harmful companion. The Moon and Mercury count as harmful here by their
    // points so far, before the lunar day and combustion have added theirs.
    for (int b = 1; b <= 13; ++b) {
        if (b == kJupiter || !st.with(b, kJupiter)) continue;
        if (in(b, {kSun, kMars, kSaturn, kRahu, kKetu}) || (b == kMoon && st.afflicted(kMoon)) ||
            (b == kMercury && st.afflicted(kMercury)))
            st.mal(kJupiter) += 2;
    }
    // Starts at 2 because body 1 is the Sun itself.
    for (int b = 2; b <= 13; ++b) {
        if (!st.with(b, kSun)) continue;
        if (in(b, {kMars, kSaturn, kRahu, kKetu}) || (b == kMoon && st.afflicted(kMoon))) st.mal(kSun) += 2;
    }
    // Kept after the loops above, which judge the Moon without these points. Company counts once
    // however many bodies join her. Day 23 gives 2 + 1 + 2 = 5, with or without company; day 16
    // gives 1, or 3 in company.
    bool moon_joined = false;
    for (int b : {kSun, kMars, kSaturn, kRahu, kKetu}) moon_joined = moon_joined || st.with(kMoon, b);
    if (lunar_day > 22 || moon_joined) st.mal(kMoon) += 2;
    if (lunar_day > 15) st.mal(kMoon) += 1;
    if (lunar_day > 22) st.mal(kMoon) += 2;
}

// Step 12: combustion, by the tropical separation from the Sun.
void combustion(Status& st) {
    Session& s = st.s;
    // Indexed by body, Moon to Saturn; the first two slots are fillers. Retrograde Mercury and
    // Venus get a narrower orb: Venus 9.5 degrees from the Sun is combust when direct but not when
    // retrograde. The limit itself counts as combust.
    constexpr std::array<double, 8> kOrb{0, 0, 12, 14, 10, 17, 11, 16};
    for (int b = kMoon; b <= kSaturn; ++b) {
        double orb = kOrb[b];
        if (s.natal.retrograde_flags[b] && b == kMercury) orb = 13;
        if (s.natal.retrograde_flags[b] && b == kVenus) orb = 9;
        if (short_separation(s.natal_positions[b], s.natal_positions[kSun]) <= orb) {
            st.word(b) = "PAG";
            s.vedic.combust_flags[b] = "combust";
            st.mal(b) += 3;
        }
    }
    // Replaces the word the loop may just have set: a combust Mercury with 10 benefic and 3
    // malefic points becomes "BL", though its combust flag and the 3 points remain.
    for (int b : {kMoon, kMercury}) st.word(b) = st.afflicted(b) ? "PAG" : "BL";
}

// Step 14: the second lordship pass, on the words as they stand.
void second_lordship_points(Status& st) {
    // Counts per house ruled, so a lord of two houses is credited twice. The words do not change
    // inside the loop, which makes the order of the houses irrelevant.
    for (int h = 1; h <= 12; ++h) {
        const int l = st.lord(h);
        const bool bl = st.word(l) == "BL";
        if (l == kVenus || l == kJupiter) st.ben(l) += 1;
        if ((l == kVenus || l == kJupiter) && bl) st.ben(l) += 1;
        if (in(l, {kSun, kMars, kSaturn}) || ((l == kMoon || l == kMercury) && !bl)) st.mal(l) += 1;
        if (in(l, {kMars, kSaturn, kSun}) && !bl) st.mal(l) += 1;
    }
}

// Step 17: benefic points for strength, directional strength and friendship.
void strength_points(Status& st) {
    const VedicState& v = st.s.vedic;
    // The totals leave out directional strength, which earns its own points below. Thresholds for
    // one body add up: a Moon total of 360 passes both 133 and 360 and gives 3 points.
    const auto& total = v.vedic_strength_total;
    if (total[kSun] >= 390) st.ben(kSun) += 2;
    if (total[kMoon] >= 133) st.ben(kMoon) += 1;
    if (total[kVenus] >= 133) st.ben(kVenus) += 1;
    if (total[kMars] > 96) st.ben(kMars) += 1;
    if (total[kSaturn] >= 96) st.ben(kSaturn) += 1;
    if (total[kMoon] >= 360) st.ben(kMoon) += 2;
    if (total[kMercury] >= 300) st.ben(kMercury) += 2;
    if (total[kVenus] >= 420) st.ben(kVenus) += 2;
    if (total[kMars] >= 390) st.ben(kMars) += 2;
    if (total[kJupiter] >= 330) st.ben(kJupiter) += 2;
    if (total[kSaturn] >= 300) st.ben(kSaturn) += 2;
    // Directional strength is an arc divided by 3, from 0 to 60, so "> 50" asks for more than 150
    // degrees from the weak point and "> 30" for more than 90.
    const auto& dir = v.vedic_directional_strength;
    if (dir[kSun] > 35) st.ben(kSun) += 1;
    if (dir[kMoon] > 50) st.ben(kMoon) += 1;
    if (dir[kVenus] > 50) st.ben(kVenus) += 1;
    if (dir[kMercury] > 35) st.ben(kMercury) += 1;
    if (dir[kMars] > 30) st.ben(kMars) += 1;
    if (dir[kSaturn] > 30) st.ben(kSaturn) += 1;
    if (dir[kJupiter] > 35) st.ben(kJupiter) += 1;
    // Exactly 165 is enough for Mercury and the Sun but not for Jupiter.
    const auto& friendship = v.vedic_friendship_points;
    if (friendship[kJupiter] > 165) st.ben(kJupiter) += 2;
    if (friendship[kMercury] >= 165) st.ben(kMercury) += 2;
    if (friendship[kSun] >= 165) st.ben(kSun) += 2;
}

// Step 19: each sign in house order credits its ruler for its house, then one
// point more by the ruler's nature.
void sign_lords_by_house(Status& st) {
    for (int h = 1; h <= 12; ++h) {
        const int sign = static_cast<int>(st.s.vedic.vedic_house_sign[h]);
        const int ruler = dignity::kClassicalSignRuler[sign];
        // The sign was read from house h, so the ruler gets the points of that house. This comes
        // before the switch because it can decide which side is larger there.
        vedic_house_position_points(st.s, sign, ruler);
        switch (sign) {
            case 2:
            case 7:
            case 9:
            case 12: st.ben(ruler) += 1; break;
            case 3:
            case 4:
            // The larger side grows, and a tie goes to the malefic one: 8 against 8 becomes 8
            // against 9.
            case 6: (st.ben(ruler) > st.mal(ruler) ? st.ben(ruler) : st.mal(ruler)) += 1; break;
            default: st.mal(ruler) += 1; break;
        }
    }
}

// Step 20: the final words, each with its line in statist.txt.
void final_words(Status& st) {
    for (int b = 1; b <= 13; ++b) {
        std::string& w = st.word(b);
        // The word so far decides along with the points. A combust Mars with 4 benefic and 9
        // malefic points turns from "PAG" to "PAG-"; with 9 against 4 it keeps "PAG". Without a
        // word, 4 against 9 gives "PAG" and a tie gives "BL". A "BL" set by combustion stays even
        // when the malefic side has since become larger.
        if (st.ben(b) < st.mal(b)) {
            if (w == "PAG") w = "PAG-";
            else if (w.empty()) w = "PAG";
        } else if (w != "PAG" && w != "PAG-") {
            w = "BL";
        }
        // The line travels to the report through current_text, so it must be set before the append
        // call and is overwritten for the next body.
        st.s.current_text = st.s.planet_names[b] + w + " Благотворности = " + num::report_item(st.ben(b)) +
                            "Пагубности = " + num::report_item(st.mal(b));
        report_append_statist(st.s);
    }
}

// Step 21: the bodies' shares of the life-area scores.
void life_scores(Status& st) {
    // Must follow final_words, since the words choose the side that is credited. The scores are
    // added to, not set; vedic_strength_driver zeroes them at the start of its run.
    NatalStatusState& n = st.s.natal;
    const std::string& venus = st.word(kVenus);
    if (venus == "BL") {
        n.life_score_marriage += 4;
    } else {
        n.life_score_marriage_troubles += 4;
        // On top of the 4 above, so "PAG-" costs 7 in all.
        if (venus == "PAG-") n.life_score_marriage_troubles += 3;
    }
    const std::string& moon = st.word(kMoon);
    if (moon == "BL") {
        n.life_score_marriage += 3;
        if (st.ben(kMoon) > 9) n.life_score_marriage += 2;
    } else {
        n.life_score_marriage_troubles += 2;
        if (moon == "PAG-") n.life_score_marriage_troubles += 3;
    }
    if (st.word(kJupiter) == "BL") n.life_score_marriage += 2;
    else n.life_score_marriage_troubles += 2;
    // The points are doubles, so the halves and thirds here and below keep their fractions: 5 / 2
    // adds 2.5.
    n.life_score_marriage += st.ben(kVenus) + st.ben(kJupiter) / 2 + st.ben(kMoon);
    n.life_score_marriage_troubles += st.mal(kVenus) + st.mal(kSaturn) + st.mal(kJupiter) / 2 + st.mal(kMercury);
    if (st.word(kMercury) == "BL") n.life_score_marriage += st.ben(kMercury);
    n.life_score_children += st.ben(kSun) + st.ben(kVenus) + st.ben(kJupiter) + st.ben(kMoon) + st.ben(kMars);
    n.life_score_wealth += st.ben(kVenus) + st.ben(kJupiter) + st.ben(kSaturn) / 2 + st.ben(kMoon);
    n.life_score_poverty += st.mal(kSaturn) + st.mal(kJupiter) + st.mal(kMars) + st.mal(kSun);
    n.life_score_children_troubles +=
        st.mal(kSaturn) + st.mal(kMoon) + st.mal(kJupiter) / 3 + st.mal(kMars) / 2 + st.mal(kMercury) / 2;
    // High benefic points of Saturn and Mercury count towards the troubles too: 10 points add 5,
    // while 9 add nothing.
    if (st.ben(kSaturn) > 9) n.life_score_children_troubles += st.ben(kSaturn) / 2;
    if (st.ben(kMercury) > 9) n.life_score_children_troubles += st.ben(kMercury) / 2;
}

// The special aspects of Saturn (3rd and 10th signs), Mars (4th and 8th) and
// Jupiter (5th and 9th): one to the house's sum and a malefic point to every
// body in the aspected sign. Only with the birth time known.
void special_aspects(Status& st) {
    struct Pass {
        int planet;
        // Steps forward from the planet's sign, one less than the inclusive count: the 3rd sign is
        // 2 steps away.
        int d1, d2;
        // Chooses the house sum alone; the bodies in the aspected sign get a malefic point even
        // from Jupiter.
        bool benefic;
        std::initializer_list<int> bodies;
    };
    // clang-format off
    const Pass passes[] = {
        {kSaturn, 2, 9, false, {kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kRahu, kKetu}},
        {kMars, 3, 7, false, {kSun, kMoon, kMercury, kVenus, kSaturn, kJupiter, kRahu, kKetu}},
        {kJupiter, 4, 8, true, {kSun, kMoon, kMercury, kVenus, kSaturn, kMars, kRahu, kKetu}},
    };
    // clang-format on
    VedicState& v = st.s.vedic;
    for (const Pass& pass : passes) {
        for (int d : {pass.d1, pass.d2}) {
            // Wraps past sign 12: Saturn in sign 11 with d = 2 reaches sign 1. The twelve houses
            // hold successive signs, so a house is always found and h is never 0.
            const int target = sign_after(st.sign[pass.planet], d);
            const int h = vedic_house_of_sign(st.s, target);
            (pass.benefic ? v.vedic_benefic_aspect_count : v.vedic_malefic_aspect_count)[h] += 1;
            for (int b : pass.bodies)
                if (st.sign[b] == target) add_malefic_point(st.s, b);
        }
    }
}

// The strength of the aspects of every body on the houses, malefic and benefic
// apart.
void aspect_strengths(Status& st) {
    VedicState& v = st.s.vedic;
    const bool moon_bl = st.word(kMoon) == "BL";
    // One row per strength of aspect, with the weights as functions of the body. The lambdas
    // capture nothing, as a plain function pointer requires, so the Moon's state comes in as an
    // argument. A body named in neither list of a row weighs 0.
    struct Row {
        std::initializer_list<int> distances;
        double (*malefic)(int body);
        double (*benefic)(int body, bool moon_bl);
    };
    // clang-format off
    const Row rows[] = {
        {{6},
         [](int b) { return in(b, {kSun, kMars, kSaturn, kRahu, kKetu}) ? 1.0 : 0.0; },
         [](int b, bool moon_bl) { return in(b, {kMercury, kVenus, kJupiter}) || (b == kMoon && moon_bl) ? 1.0 : 0.0; }},
        {{2, 9},
         [](int b) { return b == kSaturn ? 1.0 : in(b, {kSun, kMars, kRahu, kKetu}) ? 0.25 : 0.0; },
         [](int b, bool) { return in(b, {kMoon, kMercury, kVenus, kJupiter}) ? 0.25 : 0.0; }},
        {{4, 8},
         [](int b) { return in(b, {kSun, kMars, kSaturn, kRahu, kKetu}) ? 0.5 : 0.0; },
         [](int b, bool) { return b == kJupiter ? 1.0 : in(b, {kMoon, kMercury, kVenus}) ? 0.5 : 0.0; }},
        {{3, 7},
         [](int b) { return b == kMars ? 1.0 : in(b, {kSun, kSaturn, kRahu, kKetu}) ? 0.75 : 0.0; },
         [](int b, bool) { return in(b, {kMoon, kMercury, kVenus, kJupiter}) ? 0.75 : 0.0; }},
    };
    // clang-format on
    for (int b = 1; b <= 13; ++b) {
        for (const Row& r : rows) {
            for (int d : r.distances) {
                // A body in sign 8 with d = 6 falls on sign 2. The weight joins the same sums that
                // special_aspects adds to, so these hold fractions such as 0.25.
                const int h = vedic_house_of_sign(st.s, sign_after(st.sign[b], d));
                v.vedic_malefic_aspect_count[h] += r.malefic(b);
                v.vedic_benefic_aspect_count[h] += r.benefic(b, moon_bl);
            }
        }
    }
}

}  // namespace

void vedic_house_position_points(Session& s, double sign, int body) {
    // Checked before the first write, so a bad index throws with the points untouched.
    if (body < 0 || body > 18) throw std::out_of_range("vedic_house_position_points: no such body");
    const auto& house = s.vedic.vedic_house_sign;
    // Compares doubles with ==, which is exact because signs are stored as whole numbers.
    auto held = [&](std::initializer_list<int> houses) {
        for (int h : houses)
            if (house[h] == sign) return true;
        return false;
    };
    if (held({1, 10})) s.benefic_points[body] += 3;
    if (held({7, 5, 9, 4})) s.benefic_points[body] += 2;
    if (held({6, 8, 12})) s.malefic_points[body] += 3;
    if (held({2, 3, 11})) s.malefic_points[body] += 1;
}

void add_malefic_point(Session& s, int body) {
    // The bound is 20 here, against 18 in vedic_house_position_points.
    if (body < 0 || body > 20) throw std::out_of_range("add_malefic_point: no such body");
    s.malefic_points[body] += 1;
}

void vedic_planet_status_points(Session& s) {
    Status st{s};
    // Restarts the points alone. Status words, life scores and aspect sums continue from their
    // values on entry.
    for (int b = 1; b <= 13; ++b) st.ben(b) = st.mal(b) = 0;
    sign_dignity(st);
    // Two points for each companion: Rahu in one sign with Saturn and Mars takes 4.
    for (int node : {kRahu, kKetu})
        for (int m : {kSaturn, kMars, kSun})
            if (st.with(node, m)) st.mal(node) += 2;

    VedicState& v = s.vedic;
    v.vedic_cusp_degrees[1] = 30 * v.vedic_house_sign[1] - 30;
    for (int h = 2; h <= 13; ++h) {
        v.vedic_cusp_degrees[h] = v.vedic_cusp_degrees[h - 1] + 30;
        if (v.vedic_cusp_degrees[h] >= 360) v.vedic_cusp_degrees[h] -= 360;
    }
    for (int h = 2; h <= 12; ++h) v.vedic_house_sign[h] = sign_after(static_cast<int>(v.vedic_house_sign[h - 1]), 1);
    for (int h = 1; h <= 12; ++h)
        s.natal.vedic_house_lord[h] = dignity::kClassicalSignRuler[static_cast<int>(v.vedic_house_sign[h])];

    lordship_points(st);
    company(st, static_cast<int>(s.natal.lunar_day.num()));
    combustion(st);
    // Has to wait for combustion, which gives the Moon and Mercury their words.
    for (int node : {kRahu, kKetu}) {
        if (st.with(kMoon, node) && st.word(kMoon) != "BL") st.mal(node) += 2;
        if (st.with(kMercury, node) && st.word(kMercury) != "BL") st.mal(node) += 2;
    }
    second_lordship_points(st);
    // One point per harmful companion, in addition to the single 2 that company gives the Moon for
    // being joined at all. Her word is not looked at again until final_words.
    for (int b = 1; b <= 13; ++b) {
        if (b == kMoon || !st.with(b, kMoon)) continue;
        if (in(b, {kSun, kMars, kSaturn, kRahu, kKetu}) || (b == kMercury && st.word(kMercury) != "BL"))
            st.mal(kMoon) += 1;
    }
    s.sidereal_longitudes[0] = v.sidereal_ascendant;
    strength_points(st);
    for (int h = 1; h <= 12; ++h)
        v.vedic_lord_sign[h] = sign_of(sidereal_of(s, static_cast<int>(s.natal.vedic_house_lord[h])));
    sign_lords_by_house(st);
    final_words(st);
    life_scores(st);

    // Runs after the words, report lines and life scores, so the malefic points it adds to bodies
    // do not enter them.
    if (s.time_known()) special_aspects(st);
    aspect_strengths(st);
}
