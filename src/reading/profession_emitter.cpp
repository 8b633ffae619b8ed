#include "reading/profession_emitter.h"

#include "common/text.h"
#include "core/session.h"

void emit_profession_line(Session& s) {
    const std::string sentence = s.current_text.str();

    s.report.profession_accumulator += ' ';
    s.report.profession_accumulator += sentence;
    s.report.profession_accumulator += "\r\n";

    s.chart_state[kLastProfessionLine] = s.current_text;
    s.report.profession_text_length += static_cast<double>(text::char_count(sentence));

    // Only the bare sentence counts as creative: "Творческая профессия." with its
    // full stop, or the words followed by more, is another sentence.
    if (s.current_text == Var("Творческая профессия") || s.current_text == Var("Творческие профессии"))
        s.profession.category_counters[category_counter_creative] += 1;
    if (s.current_text.is_text() && text::left_chars(sentence, 5) == "Полиц")
        s.profession.category_counters[category_counter_police] += 1;
}
