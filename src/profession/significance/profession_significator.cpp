/*
 * Picks the lord of action, ranks the planets that signify the profession and writes the result
 * into two boxes and their tool tips. The scores are live session values: steps adjust them, a
 * ranking orders them, and the ranking itself nudges some of them, so the sequence of adjustments
 * and rankings decides the result. Three rankings run in all, the last after the user may have
 * named a planet. The chains are built from the ranks, dispositor and aspect partners that the
 * last ranking leaves in the session.
 */
#include "profession/significance/profession_significator.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "chart/points.h"
#include "chart/signs.h"
#include "common/text.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "reading/profession_lines.h"
#include "report/rule_runner.h"

// Laid out with runs of blanks that put each planet on a line of its own; the
// input box shows each run as a line break.
const char* const significator_question =
    "  Выберите сигнификатор профессии и нажмите ОК Солнце=1                                                              Луна=2                                                             Меркурий=3                                                               Венера=4                                                                 Мар=5                                                                    Юпитер=6                                                         Сатурн=7           Если Вы не понимаете, о чем идет речь, нажмите `OK` или `Cansel`";

namespace {

std::size_t at(double p) { return static_cast<std::size_t>(p); }
bool point(double p) { return Reading::is_point(p); }

// A short-lived view of one session. It holds references, so the session must outlive it and every
// write lands there at once. The member s must stay declared first, because pr and n are bound to
// its parts during initialisation.
struct Sig {
    Session& s;
    ProfessionState& pr = s.profession;
    NatalState& n = s.natal;

    // A point with no score reads 0, and a score added to it is dropped; the slot
    // is this run's own, so runs in other threads never share it.
    double none = 0;
    // Returns a reference so callers can both read and adjust. Clearing the spare slot on each
    // call keeps a dropped addition from showing up as a score in the next lookup.
    double& S(double p) {
        none = 0;
        return point(p) && at(p) < s.profession_significance.size() ? s.profession_significance[at(p)] : none;
    }
    double E(double p) const { return point(p) ? n.essential_dignity_score[at(p)] : 0; }
    double pos(double p) const { return point(p) ? s.natal_positions[at(p)] : 0; }
    // The sign 1..12 of a point's longitude.
    int sign(double p) const { return static_cast<int>(pos(p) / 30 + 1); }
    double sg(double p) const { return point(p) && at(p) < n.sign_of_point.size() ? n.sign_of_point[at(p)] : 0; }
    // The separation read lower index first; the other order and the diagonal read 0.
    double sep(int i, int j) const { return i < j ? n.separation_matrix[point_pair_cell(i, j)] : 0; }
    // An unknown number yields a static empty string, so the returned reference never points to a
    // temporary.
    const std::string& name(double p) const {
        static const std::string none;
        return point(p) && at(p) < s.planet_names.size() ? s.planet_names[at(p)] : none;
    }
    double ruler_of_sign(int sign) const { return sign >= 1 && sign <= 12 ? n.modern_sign_ruler[at(sign)] : 0; }
    double exalted_in(int sign) const { return sign >= 1 && sign <= 12 ? s.chart_state[exaltation_ruler_slot(sign)].num() : 0; }
    bool peregrine(double p) const {
        return point(p) && p != 0 && at(p) < n.peregrine_flags.size() && n.peregrine_flags[at(p)].num() == p;
    }
    int house(double p) const { return house_of_longitude(s.natal_cusps, pos(p)); }
    double& sig() { return pr.profession_significator; }
    // Places 2 to 4 are kept in significator_ranks. The first place is not: it is
    // profession_significator, reached through sig().
    double& rank(int r) { return pr.significator_ranks[at(r)]; }
};


bool one_of(double k, std::initializer_list<double> values) {
    for (double v : values)
        if (k == v) return true;
    return false;
}

// A partner slot is used when it holds a planet: slot 1 a number other than 0,
// the others any set value.
bool slot_used(const ProfessionState& pr, int slot) {
    // This matches how rank_profession_significators empties the slots: slot 1 is set to the
    // number 0, while slots 2 to 6 become unset values.
    const Var& v = pr.significator_aspect_partners[at(slot)];
    return slot == 1 ? v.num() != 0 : !v.is_unset();
}
double slot_value(const ProfessionState& pr, int slot) { return pr.significator_aspect_partners[at(slot)].num(); }

// Appends each used partner slot whose planet lies within the slot's bounds and
// differs from the given planets and from the used slots before it.
struct SlotRule {
    // Both bounds are exclusive, so {0, 11} lets planets 1 to 10 through.
    double above, below;
};
// The rules array has an unused entry 0, so a slot number indexes it directly. Names are appended
// in slot order.
void append_partners(Sig& c, std::string& chain, const SlotRule (&rules)[7], std::initializer_list<double> differ) {
    for (int slot = 1; slot <= 6; ++slot) {
        if (!slot_used(c.pr, slot)) continue;
        const double v = slot_value(c.pr, slot);
        if (!(v > rules[slot].above && v < rules[slot].below)) continue;
        bool fresh = !one_of(v, differ);
        // An earlier used slot blocks a repeat even when its own bounds rejected the value. If 11
        // is refused in slot 1, a second 11 in slot 5 is refused too, although that slot may allow
        // it.
        for (int before = 1; before < slot && fresh; ++before)
            if (slot_used(c.pr, before) && slot_value(c.pr, before) == v) fresh = false;
        if (fresh) chain += c.name(v);
    }
}

// Both ends of the slot range are included. Free slots hold 0, so a p of 0 would be found in a
// list that is not full.
bool in_list(const ProfessionState& pr, int house, int from, int to, double p) {
    for (int slot = from; slot <= to; ++slot)
        if (pr.house_significator_lists[at(house)][at(slot)] == p) return true;
    return false;
}

// The lord of action into the Magisterium box and the first adjustments of the
// significance; returns the strongest planet.
double choose_lord_and_adjust(Sig& c) {
    Session& s = c.s;
    auto& al = c.pr.action_lord_score;
    const double sdor = c.n.septenary_doryphory;
    // The same flag value is read again further down, where it decides whether a peregrine
    // septenary doryphory can lose another 0.5.
    if (c.pr.spare_flag_slots[17] == 9) c.S(sdor) -= 1.9;

    // A planet must beat the score in slot 0 to become lord, and equal scores keep the earlier
    // planet. The result stays 0 when none does, and then no lord is named in the box.
    int lord = 0;
    for (int k = kMercury; k <= kMars; ++k)
        if (al[at(k)] > al[at(lord)]) lord = k;
    if (lord != 0) text::append_apart(s.form.Text88.text, c.name(lord));
    c.pr.lord_of_action = lord;
    for (int k = kMercury; k <= kMars; ++k)
        if (k != lord && al[at(k)] > 0.2) text::append_apart(s.form.Text88.text, c.name(k));
    c.S(lord) += 0.25;

    for (int p = kSun; p <= kSaturn; ++p)
        if (c.peregrine(p)) c.S(p) -= 0.1;

    // Sextiles: the planet with more dignity at the first one's place takes 0.1.
    const std::array<const NatalTablesState::AlmutenPoints*, 7> points_at = {
        nullptr, &c.n.almuten_points_sun, &c.n.almuten_points_moon, &c.n.almuten_points_mercury,
        &c.n.almuten_points_venus, &c.n.almuten_points_mars, &c.n.almuten_points_jupiter};
    for (int i = kSun; i <= 6; ++i) {
        for (int j = i + 1; j <= kSaturn; ++j) {
            const double d = c.sep(i, j);
            if (!(57 < d && d < 63)) continue;
            const auto& T = *points_at[at(i)];
            // Both planets are weighed in the table of the first one's place. Equal points favour
            // j, the higher-numbered planet.
            if (T[at(i)] > T[at(j)]) {
                c.S(i) += 0.1;
                c.S(j) -= 0.1;
            } else {
                c.S(j) += 0.1;
                c.S(i) -= 0.1;
            }
        }
    }

    // The joys of the planets and the houses opposite them, for the significator
    // and the planets already above 1.
    struct Joy {
        int good_house;
        double good;
        int bad_house;
        double bad;
    };
    // Indexed by planet number with a filler at 0. The Sun gains 0.1 in house 9 and loses 0.1 in
    // house 3. The significator tested below is still the one set before any ranking.
    static constexpr Joy joys[8] = {{0, 0, 0, 0}, {9, 0.1, 3, -0.1}, {3, 0.1, 9, -0.2}, {1, 0.1, 7, -0.1}, {5, 0.1, 11, -0.1}, {6, 0.1, 12, -0.1}, {11, 0.1, 5, -0.1}, {12, 0.1, 6, -0.1}};
    for (int p = kSun; p <= kSaturn; ++p) {
        const int h = c.house(p);
        if (!(p == c.sig() || c.S(p) > 1)) continue;
        if (h == joys[p].good_house) c.S(p) += joys[p].good;
        if (h == joys[p].bad_house) c.S(p) += joys[p].bad;
    }

    for (int p = kSun; p <= kSaturn; ++p) {
        // Dividing by 200 keeps the almuten points a fine adjustment: 20 points add 0.1, as much
        // as being the significator does.
        c.S(p) += c.n.almuten_points[at(p)] / 200;
        if (p == c.sig()) c.S(p) += 0.1;
    }

    // The search starts from the lord, so w stays 0 unless some planet strictly outscores the
    // lord. The weakness test below is therefore applied to a planet that displaced the lord, not
    // to the lord itself.
    double strongest = lord;
    int w = 0;
    for (int k = kSun; k <= kPluto; ++k) {
        if (c.S(k) > c.S(strongest)) {
            strongest = k;
            w = k;
        }
    }
    if (w > 0) {
        const double mc_points = c.n.almuten_points_mc[at(w)];
        const bool mc_set = mc_points > 0;
        // A planet is weak when peregrine with a dignity between -8 and 8, or when it has some MC
        // points but fewer than 2.5 and a dignity below 2. It keeps its score if it is the almuten
        // of house X. A peregrine planet of dignity 3 that is not that almuten loses 0.5 when
        // another planet is the septenary doryphory.
        const bool weak = (c.peregrine(w) && std::abs(c.E(w)) < 8) || (mc_set && mc_points < 2.5 && c.E(w) < 2);
        const bool not_doryphory =
            (w != sdor && sdor != 0) || (!mc_set && c.pr.spare_flag_slots[17] == 9 && w == sdor && c.peregrine(w));
        if (weak && w != c.n.house_almuten[10] && not_doryphory) c.S(w) -= 0.5;
    }
    // The planet is returned even if it has just lost 0.5, and it serves as the fallback when the
    // user's answer names none.
    return strongest;
}

// Receptions, the dispositor of the significator, the second ranking, the
// question and the conjunctions of the significators, and the third ranking.
// A planet the user names stays the significator through the third ranking: a
// program that asks and then ranks the answer away would tell the user the
// choice counted when it did not.
void receptions_choice_and_conjunctions(Sig& c, double strongest) {
    Session& s = c.s;
    auto& n = c.n;
    // Place 1 is looked up in sig(), the others in the ranks array. The values are read at call
    // time, so after the second ranking the same test speaks of the new places.
    const auto ranked = [&](double p, std::initializer_list<int> places) {
        for (int r : places)
            if (p == (r == 1 ? c.sig() : c.rank(r))) return true;
        return false;
    };
    for (int i = 1; i <= 15; ++i) {
        for (int j = i + 1; j <= 16; ++j) {
            // Each planet stands in the sign where the other is exalted. One of them ranking first
            // or second is enough for both to gain.
            if (c.sign(j) == n.exaltation_sign[at(i)] && c.sign(i) == n.exaltation_sign[at(j)] &&
                (ranked(i, {1, 2}) || ranked(j, {1, 2}))) {
                c.S(i) += 0.1;
                c.S(j) += 0.1;
            }
        }
    }
    // Antiscia longitudes are read for planets 1 to 7 only, while the pairs run up to 16, so this
    // guards the index.
    const auto antiscion_set = [](int p) { return p >= 1 && p <= 7; };
    for (int i = 1; i <= 15; ++i) {
        for (int j = i + 1; j <= 16; ++j) {
            if (n.domicile_reception_partner[at(j)] != i) continue;
            // The two rank tests are separate and can both apply. If i ranks first and j third,
            // both gain 0.1 + 0.05, and a further 0.05 because a ranked i also counts as tied
            // below.
            if (ranked(i, {1, 2}) || ranked(j, {1, 2})) {
                c.S(i) += 0.1;
                c.S(j) += 0.1;
            }
            if (ranked(i, {3, 4}) || ranked(j, {3, 4})) {
                c.S(i) += 0.05;
                c.S(j) += 0.05;
                if (n.exaltation_reception_partner[at(j)] == i) {
                    c.S(i) += 0.1;
                    c.S(j) += 0.1;
                }
                if (n.aspect_kind_matrix[point_pair_cell(i, j)] != 0) {
                    c.S(i) += 0.1;
                    c.S(j) += 0.1;
                }
            }
            // Apart from the antiscia contacts, only i is tested against the lists, ranks, rulers
            // and almuten. A pair in which j alone has such a link gets nothing more.
            const bool tied =
                (antiscion_set(j) && short_separation(c.pos(i), n.antiscia_longitudes[at(j)]) < 1) ||
                (antiscion_set(i) && short_separation(c.pos(j), n.antiscia_longitudes[at(i)]) < 1) ||
                in_list(c.pr, 1, 1, 5, i) || in_list(c.pr, 2, 1, 5, i) || in_list(c.pr, 6, 1, 4, i) ||
                in_list(c.pr, 10, 1, 4, i) || ranked(i, {1, 2, 3, 4}) || i == n.natal_cusp_classic_ruler[10] ||
                i == n.natal_cusp_ruler[10] || i == n.house_almuten[10];
            if (!tied) continue;
            c.S(i) += 0.05;
            c.S(j) += 0.05;
            if (j == kVenus || j == kJupiter) c.S(i) += 0.05;
            if (i == kVenus || i == kJupiter) c.S(j) += 0.05;
            const int apart = sign_distance(static_cast<int>(c.sg(i)), static_cast<int>(c.sg(j)));
            // Signs one or five apart end the pair here: the weights already given stay, but the
            // aspect, Jupiter and Venus bonuses below are skipped.
            if (apart == 1 || apart == 5) continue;
            if (n.aspect_kind_matrix[point_pair_cell(i, j)] == 1) {
                c.S(i) += 0.05;
                c.S(j) += 0.05;
            }
            if (n.aspect_found_matrix[point_pair_cell(i, j)] == 1) {
                c.S(i) += 0.05;
                c.S(j) += 0.05;
            }
            if (j == kJupiter) {
                c.S(i) += 0.05;
                if (c.E(kJupiter) > 0) c.S(i) += 0.05;
            }
            if (i == kVenus || i == kJupiter) {
                c.S(j) += 0.05;
                if (c.E(kVenus) > 0) c.S(j) += 0.05;
            }
        }
    }
    // This must come before the next ranking, because it rewards the ruler of the sign held by the
    // significator of the first one.
    c.S(c.ruler_of_sign(c.sign(c.sig()))) += 0.1;

    rank_profession_significators(s);

    const double sdor = n.septenary_doryphory;
    int chosen = 0;
    for (int k = kSun; k <= kNeptune; ++k) {
        // At most one k equals the septenary doryphory, so the question is asked once at most. It
        // appears when that planet stands in house X but the significator outscores it. A
        // cancelled or unreadable answer leaves chosen at 0, and the strongest planet then holds
        // first place until the third ranking.
        if (c.house(k) == 10 && k == sdor && c.S(c.sig()) > c.S(k)) {
            chosen = significator_named_by(s.platform.input_box(significator_question)).value_or(0);
            c.sig() = chosen != 0 ? chosen : strongest;
        }
    }

    for (int i = kSun; i <= 6; ++i) {
        if (!ranked(i, {1, 2, 3})) continue;
        for (int k = i + 1; k <= kSaturn; ++k) {
            // Both planets must be in the first three places, less than a degree apart, with k the
            // better dignified. It gains 0.4, and up to 1.2 if the other is peregrine and
            // retrograde.
            if (!(short_separation(c.pos(k), c.pos(i)) < 1) || !ranked(k, {1, 2, 3}) || !(c.E(k) > c.E(i))) continue;
            c.S(k) += 0.4;
            if (c.peregrine(i)) c.S(k) += 0.4;
            if (n.retrograde_flags[at(i)]) c.S(k) += 0.4;
        }
    }

    rank_profession_significators(s, chosen);
}

// The two significator chains into the tool tips of the two boxes.
void significator_chains(Sig& c) {
    Session& s = c.s;
    auto& pr = c.pr;
    const double sig = c.sig(), sig2 = c.rank(2), sig3 = c.rank(3);
    const double d1 = pr.significator_dispositor;
    const std::string& t = pr.chain_triplicity_name;  // "" stands for no name
    const auto is_t = [&](const std::string& name) { return !t.empty() && name == t; };

    const int c2 = static_cast<int>(s.natal_cusps[2] / 30 + 1);
    pr.significator_aspect_partners[6] = c2;
    const double x = c.exalted_in(c2);

    // The first chain is built only for a significator tied to house II, VI or X by one of these
    // links. Otherwise the tool tip of Text87 is not written and keeps its earlier text.
    const bool gate = sig == x || sig == c.n.triplicity_ruler_by_point[2] || sig == c.n.house_almuten[2] ||
                      in_list(pr, 2, 1, 6, sig) || in_list(pr, 10, 1, 6, sig) || in_list(pr, 6, 1, 6, sig);
    if (gate) {
        std::string chain = kChainHeading + c.name(sig);
        if (d1 == sig2 || is_t(c.name(d1))) chain += c.name(sig2);
        const double e = c.exalted_in(c.sign(sig));
        if (!is_t(c.name(e)) && e != sig && e != sig2 && e < 11) chain += c.name(e);
        // These tests compare the whole text of the chain, so they must run before append_partners
        // lengthens it.
        if (chain == kChainMercuryMars ||
            (chain == kChainMercuryPluto && sig == double{kMercury} && c.S(kMars) > 1 && s.benefic_points[kMars] > 12))
            pr.category_counters[category_counter_medicine] += 1;
        if (std::abs(s.karmic_status[kUranus]) > 3 && pr.category_counters[category_counter_astrologer] > 2 &&
            chain == kChainMercuryUranus) {
            rules::record_rule(s, "significator_chains", "astrologer");
            // The text is placed in the session first, because emit_profession_line is handed
            // nothing but the session.
            s.current_text = profession_lines::kChainAstrologer;
            emit_profession_line(s);
        }
        // A limit far beyond any planet number means no bound on that side. Slots 3 and 4
        // therefore accept any planet, while the others cut off the highest numbers.
        constexpr double kNone = 1e300;
        const SlotRule bounds[7] = {{}, {-kNone, 11}, {-kNone, 11}, {-kNone, kNone}, {-kNone, kNone}, {-kNone, 12}, {-kNone, 12}};
        append_partners(c, chain, bounds, {e, sig, d1, sig2});
        s.form.Text87.tool_tip = chain;
    }

    std::string chain2 = "Цепочка №2: " + c.name(sig2);
    if ((d1 == sig3 && d1 != 0) || (is_t(c.name(d1)) && sig3 > 0)) chain2 += c.name(sig3);
    const double d2 = c.ruler_of_sign(static_cast<int>(c.sg(sig2)));
    if (is_t(c.name(d2)) && c.name(d1) != t) chain2 += c.name(sig3);
    const double e2 = c.exalted_in(c.sign(sig2));
    if (e2 != sig2 && e2 < 11) chain2 += c.name(e2);
    constexpr double kNone = 1e300;
    const SlotRule bounds2[7] = {{}, {-kNone, 11}, {0, 11}, {-kNone, 11}, {-kNone, 11}, {-kNone, 11}, {-kNone, 11}};
    append_partners(c, chain2, bounds2, {e2, d1, sig2});
    s.form.Text88.tool_tip = chain2;
}

}  // namespace

// Accepts a single digit from 1 to 7 with blanks or tabs around it. " 4 " gives 4, while "8",
// "12", an empty answer and a cancelled box give no value.
std::optional<int> significator_named_by(const std::optional<std::string>& answer) {
    if (!answer) return std::nullopt;
    const std::size_t first = answer->find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = answer->find_last_not_of(" \t");
    if (last != first) return std::nullopt;
    const char digit = (*answer)[first];
    if (digit < '1' || digit > '7') return std::nullopt;
    return digit - '0';
}

// Assigns the point instead of adding it, so any points these planets already had are replaced. It
// has to run before steps that add to the same scores.
void mark_oriental_action_planets(Session& s) {
    const double sdor = s.natal.septenary_doryphory, dor = s.natal.doryphory;
    for (int i = kMercury; i <= kMars; ++i)
        if ((i == sdor || i == dor) && s.natal_positions[at(i)] < s.natal_positions[kSun])
            s.profession.action_lord_score[at(i)] = 1;
}

// Fills places 1 to 4, the names in the box, the dispositor and the aspect partners. A chosen
// value of 0 means the scores decide alone. The call also changes scores, so ranking again without
// other adjustments may give a different order.
void rank_profession_significators(Session& s, int chosen) {
    Sig c{s};
    auto& pr = c.pr;
    // Score 0 is the baseline the comparisons start from, so anything added under an unset planet
    // number has to be cleared first.
    c.S(0) = 0;
    int top = 0;
    for (int k = kSun; k <= kPluto; ++k) {
        // On an exact tie top keeps the earlier planet and the significator moves to the later
        // one: with planets 3 and 5 both highest at 2, top is 3 and the significator 5. Both are
        // tracked because the later passes exclude both.
        if (c.S(k) > c.S(top)) {
            c.sig() = k;
            top = k;
        } else if (c.S(k) == c.S(top)) {
            c.sig() = k;
        }
    }
    // The chosen planet ranks first; the others rank after it by their scores.
    if (chosen != 0) {
        c.sig() = chosen;
        top = chosen;
    }
    const double sig = c.sig();
    pr.chain_triplicity_name.clear();

    double& sig2 = c.rank(2);
    sig2 = 0;
    int cand = 0;
    for (int k = kSun; k <= kPluto; ++k) {
        if (k == top) continue;
        // A near tie with the running candidate goes to the better dignified one.
        if (std::abs(c.S(k) - c.S(cand)) < 0.02) {
            if (c.E(k) > c.E(cand))
                c.S(k) += 0.1;
            else
                c.S(cand) += 0.1;
        }
        if (k != sig && c.S(k) > c.S(cand)) {
            sig2 = k;
            cand = k;
        }
    }
    s.form.Text87.text.clear();

    double& sig3 = c.rank(3);
    sig3 = 0;
    cand = 0;
    for (int k = kSun; k <= kPluto; ++k) {
        if (k != top && k != sig && k != sig2 && c.S(k) > c.S(cand)) {
            sig3 = k;
            cand = k;
        }
    }
    double& sig4 = c.rank(4);
    sig4 = 0;
    // cand still holds the third place from the loop above, and sig4 is itself the running best,
    // starting from the score of 0.
    for (int k = kSun; k <= kPluto; ++k)
        if (k != top && k != cand && k != sig2 && c.S(k) > c.S(sig4)) sig4 = k;
    if (sig3 < 8) pr.chain_triplicity_name = c.n.triplicity_ruler_name[at(sig3)];
    // Added after the four places are settled, so it cannot alter them, but it can lift a planet
    // over the 0.3 limit of the list below.
    c.S(c.ruler_of_sign(c.sign(sig3))) += 0.05;

    std::string& box = s.form.Text87.text;
    if (sig != 0) text::append_apart(box, c.name(sig));
    if (sig2 != 0) text::append_apart(box, c.name(sig2));
    if (sig3 != 0 && sig3 != sig) text::append_apart(box, c.name(sig3));
    if (sig4 != 0 && sig4 != sig && sig4 != sig2 && sig4 != sig3) text::append_apart(box, c.name(sig4));
    const double first = top;
    for (int j = kSun; j <= kNeptune; ++j) {
        if (c.S(j) > 0.3 && !one_of(j, {sig2, sig3, sig4, first, sig})) {
            text::append_apart(box, c.name(j));
            // The flag keeps the planet out of the second list below. It is not cleared here, so a
            // planet listed by one ranking also stays out of that list in the next.
            pr.significator_taken_flags[at(j)] = 1;
        }
    }
    for (int j = kSun; j <= kNeptune; ++j) {
        if (c.S(j) < 1 && pr.auxiliary_profession_score[at(j)] > 0.1 && pr.significator_taken_flags[at(j)] != 1 &&
            !one_of(j, {sig3, sig2, sig4, first, sig}))
            text::append_apart(box, c.name(j));
    }
    pr.significator_dispositor = c.ruler_of_sign(c.sign(sig));
    // Replaces the name taken for the third place, which therefore survives only when the second
    // place is held by a planet beyond Saturn.
    if (sig2 < 8) pr.chain_triplicity_name = c.n.triplicity_ruler_name[at(sig2)];

    // The planets numbered below the significator in aspect with it.
    auto& partners = pr.significator_aspect_partners;
    partners[1] = 0;
    for (int slot = 2; slot <= 6; ++slot) partners[at(slot)] = Var();
    // The separation is read with the lower index first, so only planets numbered below the
    // significator can be partners. A significator of 5 looks at 1 to 4, and the Sun finds none.
    for (int j = kSun; j <= kNeptune && j < sig; ++j) {
        const double d = c.sep(j, static_cast<int>(sig));
        // Accepts separations near 0, 60, 90, 120 and 180 degrees. The square is not symmetric: 83
        // passes, and so does 96, but 98 does not.
        if (!(d < 8 || (52 < d && d < 68) || (82 < d && d < 97) || (112 < d && d < 128) || d > 173)) continue;
        // Partners fill slot 1, then 2 to 5. Any further ones go to slot 6, where a later planet
        // overwrites the one before.
        int slot = 6;
        if (partners[1].num() == 0) {
            slot = 1;
        } else {
            for (int free = 2; free <= 5; ++free) {
                if (partners[at(free)].is_unset()) {
                    slot = free;
                    break;
                }
            }
        }
        partners[at(slot)] = j;
    }
}

// The steps depend on each other: the reception weights need the places of the first ranking, and
// the chains need those of the last. A second call would apply the adjustments again to scores
// that already contain them.
void profession_significator_and_chains(Session& s) {
    Sig c{s};
    const double strongest = choose_lord_and_adjust(c);
    rank_profession_significators(s);
    receptions_choice_and_conjunctions(c, strongest);
    significator_chains(c);
}
