#include "support/scripted_platform.h"

void ScriptedPlatform::message_box(const std::string& text, const std::string&) {
    messages.push_back(text);
}

std::optional<std::string> ScriptedPlatform::input_box(const std::string& prompt, const std::string&,
                                                       const std::string& default_text) {
    prompts.push_back(prompt);
    prompt_defaults.push_back(default_text);
    if (on_input) on_input(prompt);
    if (input_answers.empty()) return std::nullopt;
    auto answer = input_answers.front();
    input_answers.pop_front();
    return answer;
}

bool ScriptedPlatform::ask_yes_no(const std::string& question, const std::string&) {
    questions.push_back(question);
    if (yes_no_answers.empty()) return false;
    const bool answer = yes_no_answers.front();
    yes_no_answers.pop_front();
    return answer;
}

bool ScriptedPlatform::start_viewer() {
    ++viewer_start_count;
    return viewer_starts;
}
