/*
 * Finishes a personal report by writing out what earlier stages gathered in the session. The
 * profession text is flushed first, then the life scores are rescaled in place, the Arabic points
 * are computed from the cusps and positions, and the flags are emptied last. Since the rescaling
 * adds to the stored scores, a second pass over the same session would raise them again.
 */
#include "natal/report/closing.h"

#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"

namespace {

// Raises a score and, when it passes its threshold, compresses it to just above 97.
void raise_and_compress(double& score, double add, double threshold, double divisor) {
    // The raise comes before the test, so the threshold applies to the raised score. With 30, 98
    // and 300, a score of 80 becomes 110 and then 110 / 300 + 97, about 97.37; a score of 60 stays
    // at 90.
    score += add;
    if (score > threshold) score = score / divisor + 97;
}

// One turn either way is enough for a sum of three longitudes within 0..360, as it lies between
// -360 and 720: 350 + 200 - 100 = 450 gives 90.
double normalised(double l) {
    if (l < 0) l += 360;
    if (l > 360) l -= 360;
    return l;
}

void write_point(Session& s, double l, const std::string& label, const std::string& kind) {
    append_report_line(s, "jrebii.txt",
                       num::data_form(num::round_half_even(l, 2)) + ",\"" + label + "\",\"" + kind + "\"");
}

}  // namespace

void write_profession_section(Session& s) {
    // The test reads the separately kept length, not the size of the accumulator, so code that
    // fills the buffer must keep the two in step.
    if (!(s.report.profession_text_length > kProfessionNothingEmitted)) return;
    // The buffer's lines end in CR LF already; the section closes with one more.
    append_report_text(s, "0.doc", s.report.profession_accumulator + "\r\n");
}

void life_score_percentages(Session& s) {
    if (!s.time_known() || s.chart_state[kRunKind].num() == kRunKindRectification) return;
    auto& n = s.natal;
    raise_and_compress(n.life_score_wealth, 30, 98, 300);
    raise_and_compress(n.life_score_poverty, 30, 97, 200);
    // Fame is raised but never compressed, and a score of 2 or less stays unraised and unprinted;
    // 5 is printed as 55.
    if (n.fame_score > 2) {
        n.fame_score += 50;
        append_report_line(s, "14.doc", "Слава " + num::report_item(n.fame_score) + "%");
    }
    raise_and_compress(n.life_score_children, 30, 98, 200);
    raise_and_compress(n.life_score_children_troubles, 30, 98, 300);
    raise_and_compress(n.life_score_marriage, 30, 98, 300);
    raise_and_compress(n.life_score_marriage_troubles, 30, 99, 300);
    n.illness_score += 40;
    n.health_score += 40;
    // Either score passing its limit prints both: illness 10 and health 16 become 50 and 56, and
    // the health value alone triggers the line.
    if (n.illness_score > 60 || n.health_score > 55)
        append_report_line(s, "14.doc", "Здоровье " + num::report_item(n.health_score) + "%" + "Болезни " + num::report_item(n.illness_score) + "%");
}

void write_arabic_points(Session& s) {
    // The points are appended one by one, so the old file has to go first or its points would stay
    // in front of the new ones.
    delete_report_file(s, "jrebii.txt");
    const double asc = s.natal_cusps[1];
    const auto& p = s.natal_positions;
    for (int i = 1; i <= 9; ++i) {
        // Starting at i + 1 takes each pair once and never a planet with itself: 45 pairs, two
        // lines each.
        for (int j = i + 1; j <= 10; ++j) {
            const std::string& a = s.planet_names[i];
            const std::string& b = s.planet_names[j];
            write_point(s, normalised(asc + p[i] - p[j]), "Asc - " + a + "+" + b, "ночной");
            write_point(s, normalised(asc - p[i] + p[j]), "Asc - " + a + " + " + b, " дневной");
        }
    }
}

// The lunar day is emptied along with the flags, so stages that read it, such as
// moon_phase_and_house_lords_step, have to run before this.
void clear_once_only_flags(Session& s) {
    auto& t = s.natal;
    for (Var* flag : {&t.stellium_text_done, &t.config_text_done_discreteness, &t.config_text_done_scattered,
                      &t.config_text_done_extremes, &t.config_text_done_aggression,
                      &t.config_text_done_invulnerable, &t.config_text_done_repeating_lessons,
                      &t.config_text_done_artistic, &t.config_text_done_sudden_turns,
                      &t.config_text_done_calm_life, &t.config_text_done_fate_blows,
                      &t.config_text_done_no_choice, &t.lunar_day})
        *flag = "";
}

void natal_report_closing(Session& s) {
    write_profession_section(s);
    // Two beeps tell the user that the calculation has ended.
    s.platform.beep();
    s.platform.beep();
    life_score_percentages(s);
    write_arabic_points(s);
    clear_once_only_flags(s);
}
