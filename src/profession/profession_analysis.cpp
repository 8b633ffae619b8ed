#include "profession/profession_analysis.h"

#include <string>

#include "core/session.h"
#include "natal/temperament_texts.h"
#include "profession/house_formulas.h"
#include "profession/profession_significance.h"

const char* const profession_section_header =
    "Проверка правильности минуты рождения. Если момент рождения верный, сфера Вашей жизнедеятельности лежит в этой сфере.Если это не так,измените время рождения не менее, чем на 1-4 минуты. ";

namespace {

// The progress mark with nothing emitted: the section counts as empty while the
// mark still holds this value.
constexpr double kNothingEmitted = 188;

}  // namespace

void profession_analysis_main(Session& s) {
    s.current_text = profession_section_header;
    s.report.profession_accumulator = std::string(profession_section_header) + s.report.profession_accumulator;
    s.report.profession_text_length = kNothingEmitted;
    house_formula_analysis(s);
    natal_temperament_texts(s);
    profession_significance_and_career(s);
    // The rule groups, the fallback cascade, the
    // category scorers and the ranking follow here once they are built.
}
