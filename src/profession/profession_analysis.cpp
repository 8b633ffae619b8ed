/*
 * Runs the profession stages over one Session, which carries the text, the progress mark and the
 * pass number from stage to stage. The mark is reset before the first stage, because the cascade
 * and the later steps decide from it whether more text is wanted. The status planet and the
 * supplementary rules get their turn while nothing has been emitted, and the scoring stages follow
 * unconditionally.
 */
#include "profession/profession_analysis.h"

#include <string>

#include "core/session.h"
#include "natal/readings/temperament_texts.h"
#include "profession/category_scores/category_scores_leadership.h"
#include "profession/house_formulas/house_formulas.h"
#include "profession/category_ranking/profession_categories.h"
#include "profession/rules/profession_fallback.h"
#include "profession/rules/profession_first_group.h"
#include "profession/rules/profession_last_resort.h"
#include "profession/rules/profession_rule_support.h"
#include "profession/category_scores/profession_score_blocks.h"
#include "profession/rules/profession_second_groups.h"
#include "profession/significance/profession_significance.h"
#include "profession/rules/profession_supplementary_rules.h"
#include "profession/by_planet/professions_by_alcocoden.h"

const char* const profession_section_header =
    "Проверка правильности минуты рождения. Если момент рождения верный, сфера Вашей жизнедеятельности лежит в этой сфере.Если это не так,измените время рождения не менее, чем на 1-4 минуты. ";

namespace {

// Passes 0 and 1 of the cascade may add to a short section: one holding fewer
// than 22 characters of sentences after its header.
constexpr double kShortSectionLimit = 210;

// The mark starts at 188, so 21 characters bring it to 209, which is still short, while 22 bring
// it to 210, which is not.
bool short_section(const Session& s) { return s.report.profession_text_length < kShortSectionLimit; }

void fallback_pass(Session& s, int pass) {
    // The pass routine receives just the session, so the number must be stored before the call.
    s.profession.profession_fallback_pass = pass;
    profession_fallback_for_planet_pass(s);
}

}  // namespace

void profession_fallback_cascade(Session& s) {
    s.profession.profession_fallback_pass = 0;
    if (short_section(s)) profession_fallback_for_planet_pass(s);
    if (short_section(s)) fallback_pass(s, 1);
    for (const int pass : {3, 4, 5, 6, 8, 9})
        if (profession_nothing_emitted(s)) fallback_pass(s, pass);
}

void profession_analysis_main(Session& s) {
    s.current_text = profession_section_header;
    // Prepending keeps text already in the accumulator and places it after the header.
    s.report.profession_accumulator = std::string(profession_section_header) + s.report.profession_accumulator;
    s.report.profession_text_length = kProfessionNothingEmitted;
    house_formula_analysis(s);
    natal_temperament_texts(s);
    profession_significance_and_career(s);
    profession_first_rule_group(s);
    profession_fallback_cascade(s);
    profession_second_rule_groups(s);
    if (profession_nothing_emitted(s)) professions_by_top_status_planet(s);
    // The mark is tested afresh, so these rules are skipped once the status planet has given text.
    if (profession_nothing_emitted(s)) profession_supplementary_rules(s);
    profession_last_resort_rules(s);
    profession_score_blocks(s);
    category_scores_leadership(s);
    profession_categories_driver(s);
}
