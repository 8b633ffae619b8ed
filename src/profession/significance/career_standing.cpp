/*
 * Scores career standing from a chart in two passes and writes the sentences that the score and
 * other readings allow. Both passes add to the session's career_honour_score and neither clears
 * it, so each threshold sees what was added before it, and the order of the passes and of the
 * blocks inside them decides which sentences appear. The first pass also raises single planets in
 * profession_significance, while the second restarts the contact count and leaves it in the
 * session. Sentences travel through current_text to the profession line or to document 10.
 */
#include "profession/significance/career_standing.h"

#include <cmath>
#include <cstddef>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "chart/points.h"
#include "chart/signs.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "reading/profession_lines.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"

namespace {

// The cast drops any fraction, and a value of -1 or below has no defined result, so p must be a
// point number or a loop index by the time it gets here.
std::size_t at(double p) { return static_cast<std::size_t>(p); }

// A value that is_point rejects reads as longitude 0, so sign and house lookups on it still
// answer, as for a body at 0 degrees Aries.
double lon(const Session& s, double p) { return Reading::is_point(p) ? s.natal_positions[at(p)] : 0; }
int house_of(const Session& s, double p) { return house_of_longitude(s.natal_cusps, lon(s, p)); }
void add(Session& s, double p, double x) {
    if (Reading::is_point(p) && at(p) < s.profession_significance.size()) s.profession_significance[at(p)] += x;
}
double table(const PointIndexed& t, double p) { return Reading::is_point(p) && at(p) < t.size() ? t[at(p)] : 0; }
// A flag counts here as soon as it is set, whatever number it holds. The test by number below is
// stricter: the flag must equal the planet's own number.
bool peregrine(const Session& s, double p) {
    return Reading::is_point(p) && at(p) < s.natal.peregrine_flags.size() && !s.natal.peregrine_flags[at(p)].is_unset();
}
bool is_planet_peregrine_by_number(const Session& s, int p) {
    return at(p) < s.natal.peregrine_flags.size() && s.natal.peregrine_flags[at(p)].num() == p;
}

// Each sentence is a rule of its own, named by `rule` for a recorder.
void to_profession_line(Session& s, const char* rule, const char* sentence) {
    rules::record_rule(s, "career_standing", rule);
    // emit_profession_line gets only the session, so the text has to be in current_text before the
    // call.
    s.current_text = sentence;
    emit_profession_line(s);
}
void to_doc_10(Session& s, const char* rule, const char* sentence) {
    rules::record_rule(s, "career_standing", rule);
    s.current_text = sentence;
    report_append_doc_10(s);
}

}  // namespace

void career_standing_mc_ruler(Session& s) {
    const Reading r{s};
    auto& n = s.natal;
    double& career = s.profession.career_honour_score;
    const double R = n.natal_cusp_classic_ruler[10], modern = n.natal_cusp_ruler[10];
    const int mc_ruler_sign = sign_number(lon(s, R));
    const int modern_ruler_sign = sign_number(lon(s, modern));
    const int anareta = r.anareta();
    bool career_sentences_written = false;
    bool middle_written = false;

    for (int k = kSun; k <= kPluto; ++k) {
        // Exaltation in a sign ruled by the modern or the classic MC ruler gives the planet 0.5
        // once, however many of the four comparisons hold. It is separate from the link test below
        // and leaves career alone.
        const double exalted = n.exaltation_sign[at(k)];
        if (exalted == table(n.first_domicile_sign, modern) || exalted == table(n.second_domicile_sign, modern) ||
            exalted == table(n.first_domicile_sign, R) || exalted == table(n.second_domicile_sign, R))
            add(s, k, 0.5);
        // The link is to the sign the classic MC ruler stands in, through either domicile or the
        // exaltation. Each linked planet is worth 2 career points, so three links bring 6.
        const bool linked = n.first_domicile_sign[at(k)] == mc_ruler_sign ||
                            n.second_domicile_sign[at(k)] == mc_ruler_sign || exalted == mc_ruler_sign;
        if (linked) {
            // The exaltation-ruler entry at the planet's own number, read as a sign.
            const double entry = s.chart_state[exaltation_ruler_slot(k)].num();
            if (entry == mc_ruler_sign) add(s, k, 0.2);
            career += 2;
            if (k > 7 && entry == modern_ruler_sign) add(s, k, 0.1);
            // The flag goes up at the first linked planet, before the gates are tested, so they
            // are judged once, at the incoming score plus 2. An incoming 1 gives 3 and fits the
            // middle post, 2.5 gives 4.5 and fits the higher one, and 2 gives exactly 4, which
            // fits neither. Later links still raise the score.
            if (!career_sentences_written) {
                career_sentences_written = true;
                if (2 <= career && career < 4 && r.ess(kSaturn) > 4 && std::abs(r.ess(R)) > 4 && anareta != kSaturn &&
                    anareta != kJupiter && r.ben(kSaturn) > 20 && r.aph(kJupiter) > 69 && r.ben(kJupiter) > 20 &&
                    r.aph(kSaturn) > 65 && r.sup(kSaturn) > 3.5)
                    to_profession_line(s, "mc_ruler.middle_command", "Руководитель среднего командного звена.");
                if (career > 4 && anareta != kJupiter && anareta != kSaturn && r.ben(kJupiter) > 9 &&
                    r.sup(kJupiter) > 8 && r.aph(kJupiter) > 80) {
                    if (s.person_sex == kMale && r.sup(R) > 7 && r.ess(R) > 3) {
                        to_profession_line(s, "mc_ruler.high_posts", "Должности, высокие командные посты.");
                        career += 1;
                    }
                    // Independent of the high posts sentence: a chart that fails the sex or
                    // dignity test above can still get this one.
                    if (anareta != kSaturn && anareta != modern && r.anareta_ancient() != R)
                        to_doc_10(s, "mc_ruler.honours", "Почести, доверие общества, чрезвычайная благосклонность и хорошее состояние среди великих персон.");
                }
            }
            // Linked planets skip the middling test. Its sentence cannot join the career sentences
            // above either way, since they need r.aph(kJupiter) above 69 or 80 and it needs a
            // value under 50.
            continue;
        }
        // The middling career is told once, however many unlinked planets show it.
        if (!career_sentences_written && !middle_written && career < 2 && peregrine(s, k) && r.aph(kJupiter) < 50 &&
            2 < r.sup(kJupiter) && r.sup(kJupiter) < 6 && -1 < r.ess(R) && r.ess(R) < 3) {
            middle_written = true;
            to_doc_10(s, "mc_ruler.middling", "Cреднее или неопределенное во всех вещах,которые касаются карьерного продвижения вверх.");
        }
    }

    const int h = house_of(s, R);
    if (h == 10 || h == 1 || h == 7 || h == 4) {
        // The point is added before the gates are read, so career > 3 below means more than 2 on
        // arrival.
        career += 1;
        const bool by_lords = career > 3 && r.ben(n.vedic_house_lord[10]) > 11 && r.ben(n.vedic_house_lord[1]) > 8 &&
                              r.aph(kJupiter) > 75;
        const bool by_rulers = career > 4 && anareta != R && anareta != modern && r.ess(R) > 3 &&
                               r.vedic(kSaturn) == "BL" && r.aph(kJupiter) > 75 && anareta != kSaturn &&
                               r.ess(kSaturn) > 4;
        if (by_lords || by_rulers)
            to_doc_10(s, "mc_ruler.strong_rise", "Cильное продвижение вверх( в карьере, профессии и т.п.)");
    }
    if (h == 8 || h == 6 || h == 9 || h == 12) {
        if (career < 1 && r.alcocoden() != kJupiter && r.state(kVenus) == "POR" && r.ess(kSaturn) < 0 &&
            r.aph(kJupiter) < 45)
            to_doc_10(s, "mc_ruler.little_honour", "Oчень мало почета или доброго имени.");
    }

    const int ha = house_of(s, n.natal_cusp_classic_ruler[1]), hm = house_of(s, R);
    // This point comes on top of the one for houses 1, 4, 7 and 10. An MC ruler in house 1 earns 1
    // above and 1 here, while an Ascendant ruler in 10 with the MC ruler in 5 earns only this one.
    if (ha == 10 || hm == 1 || (ha == 1 && hm == 10)) {
        career += 1;
        if (anareta != kJupiter && anareta != kSaturn && r.vedic(kJupiter) == "BL" && r.sup(kJupiter) > 6 &&
            r.aph(kJupiter) > 70)
            to_doc_10(s, "mc_ruler.good_name", "Хорошая известность и доброе имя, почести, уважение, если родился от родителей низкого сословия.");
    }
}

void career_standing_lights(Session& s) {
    const Reading r{s};
    auto& n = s.natal;
    double& career = s.profession.career_honour_score;
    double& contacts = s.profession.profession_points_accumulator;
    const auto sep = [&](int i, int j) { return n.separation_matrix[point_pair_cell(i, j)]; };
    const int anareta = r.anareta();
    // contacts refers to a session field, so an earlier value is dropped first. At most one of
    // blocks 2 and 4 fills it, as one needs the Sun in a house above 6 and the other below 7.
    contacts = 0;

    // 1. The dispositor of the light of the sect in house I, a Leo Ascendant and
    // the Moon in Taurus.
    const int hs = house_of(s, kSun);
    // With the Sun in houses 7 to 12, above the horizon, the Sun's sign is used, otherwise the
    // Moon's. D is the modern ruler of that sign.
    const double D = n.modern_sign_ruler[at(n.sign_of_point[hs > 6 ? kSun : kMoon])];
    if (house_of(s, D) == 1 && sign_number(s.natal_cusps[1]) == 5 && n.sign_of_point[kMoon] == 2) career += 2;

    // 2, 3. The Sun on the Midheaven, measured the short way across 0 Aries.
    const double d_mc = short_separation(s.natal_cusps[10], lon(s, kSun));
    if (hs > 6 && d_mc < 1) {
        for (int k = kMoon; k <= kSaturn; ++k) {
            const double d = sep(kSun, k);
            // A contact is a separation within 7 degrees of 60 or 120, or one under 9. Separations
            // near 90 and 180 give nothing.
            if ((53 < d && d < 67) || (113 < d && d < 127) || d < 9) {
                contacts += 1;
                career += 2;
            }
            // The last degree before an exact 120 is paid on top of the contact: at 119.5 a planet
            // brings 2, then 1 more if the aspect matrix holds 1 for the pair, or 0.5 if not.
            if (119 < d && d < 120) career += n.aspect_found_matrix[point_pair_cell(kSun, k)] == 1 ? 1 : 0.5;
        }
        if (contacts > 0 && career > 7 && r.sup(kJupiter) > 9 && r.ben(kJupiter) > 17)
            to_profession_line(s, "lights.power_in_the_state", "Будет иметь великую власть в государстве.");
    }
    // 4. The Sun below the horizon: the Moon's contacts.
    if (hs < 7) {
        // The windows are those of the Sun's block, but measured from the Moon and worth 1 each
        // instead of 2. The walk starts at Mercury because the Sun has its own test below, which
        // accepts only closeness under 12 degrees.
        for (int k = kMercury; k <= kSaturn; ++k) {
            const double d = sep(kMoon, k);
            if ((53 < d && d < 67) || (113 < d && d < 127) || d < 9) {
                contacts += 1;
                career += 1;
            }
        }
        if (sep(kSun, kMoon) < 12) {
            contacts += 1;
            career += 1;
        }
    }
    // 5. The Moon rising, Jupiter in IV and the Sun setting.
    if (house_of(s, kMoon) == 1 && house_of(s, kJupiter) == 4 && sep(kSun, kMoon) > 172 && 82 < sep(kMoon, kJupiter) &&
        sep(kMoon, kJupiter) < 96 && house_of(s, kSun) == 7) {
        n.life_score_wealth += 1;
        // The side of 90 decides the amount: 88 degrees gives 1, 93 gives 0.5.
        career += sep(kMoon, kJupiter) < 90 ? 1 : 0.5;
    }
    // 6. Great honours.
    if (short_separation(lon(s, kMoon), s.natal_cusps[1]) < 5 && n.sign_of_point[kSun] == 5 &&
        n.sign_of_point[kMoon] == 2) {
        career += 1;
        n.life_score_wealth += 1;
        // career already holds the point just added, so the score must have been above 4 before
        // this block.
        if (career > 5 && anareta != kSaturn)
            to_doc_10(s, "lights.great_honours", "Bеликие почести.");
    }
    // 7.
    if (sep(kMoon, kJupiter) < 10 && contacts > 2) career += 1;
    // 8. Public activity, and its loss under a square or opposition of Jupiter.
    if (house_of(s, kJupiter) == 10 && house_of(s, kSun) > 6 && std::abs(r.ess(kJupiter)) > 5 && r.aph(kMercury) > 80 &&
        !is_planet_peregrine_by_number(s, kJupiter)) {
        to_profession_line(s, "lights.public_activity", "Вы будете заняты в публичной деятельности.");
        const double s_mj = std::abs(n.sign_of_point[kJupiter] - n.sign_of_point[kMars]);
        const double s_js = std::abs(n.sign_of_point[kSaturn] - n.sign_of_point[kJupiter]);
        // Sign count and degrees must agree. Jupiter in sign 5 and Mars in sign 2 at 88 degrees
        // pass as a square, while the same 88 degrees across only two signs do not.
        const bool hard = (s_mj == 3 && 82 < sep(kMars, kJupiter) && sep(kMars, kJupiter) < 95) ||
                          (s_mj == 6 && sep(kMars, kJupiter) > 172) ||
                          (s_js == 3 && 82 < sep(kJupiter, kSaturn) && sep(kJupiter, kSaturn) < 95) ||
                          (s_js == 6 && sep(kJupiter, kSaturn) > 172);
        const int alcocoden = r.alcocoden();
        // Nested in the public activity block, so the loss is told only after the sentence it
        // takes back.
        if (hard && alcocoden != kSun && alcocoden != kSaturn && alcocoden != kJupiter)
            to_profession_line(s, "lights.all_lost", "Ho, в конце концов,потеряете все свои достижения.");
    }
    // 9. A rise by one's own strength.
    const double R = n.natal_cusp_classic_ruler[10], asc_ruler = n.natal_cusp_classic_ruler[1];
    // This block only writes and adds no score. The ruler's distance from the Ascendant is again
    // taken the short way, so a ruler at 359 degrees and a cusp at 2 are 3 apart.
    if (r.ben(n.vedic_house_lord[1]) > 9 && anareta != kSun && anareta != kJupiter && anareta != kSaturn &&
        r.ess(R) > 5 && r.prof(kSun) > 0.8 && r.prof(kJupiter) > 1.0 &&
        short_separation(lon(s, asc_ruler), s.natal_cusps[1]) < 5)
        to_profession_line(s, "lights.own_rise", profession_lines::kOwnRise);
}
