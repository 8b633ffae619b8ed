#include "reading/profession_emitter.h"

#include <string>
#include <string_view>

#include "common/text.h"
#include "core/session.h"
#include "reading/profession_lines.h"

void emit_profession_line(Session& s) {
    const std::string sentence = s.current_text.str();

    s.report.profession_accumulator += ' ';
    s.report.profession_accumulator += sentence;
    s.report.profession_accumulator += "\r\n";

    s.chart_state[kLastProfessionLine] = s.current_text;
    s.report.profession_text_length += static_cast<double>(text::char_count(sentence));

    // Only the bare sentence counts as creative: "Творческая профессия." with its
    // full stop, or the words followed by more, is another sentence.
    if (s.current_text == Var(profession_lines::kCreativeProfession) ||
        s.current_text == Var(profession_lines::kCreativeProfessions))
        s.profession.category_counters[category_counter_creative] += 1;
    const std::string_view police = profession_lines::kPoliceStem;
    if (s.current_text.is_text() && text::left_chars(sentence, text::char_count(police)) == police)
        s.profession.category_counters[category_counter_police] += 1;
}
