// The sentences the profession stages have emitted so far, as tests read them.
#pragma once

#include <string>
#include <vector>

#include "core/session.h"

// The profession buffer holds each sentence as a blank, the sentence and CR LF;
// returns the sentences in order, without the blank before each.
inline std::vector<std::string> profession_sentences(const Session& s) {
    std::vector<std::string> out;
    const std::string& a = s.report.profession_accumulator;
    for (std::size_t at = 0; at < a.size();) {
        const std::size_t end = a.find("\r\n", at);
        out.push_back(a.substr(at + 1, end - at - 1));
        at = end == std::string::npos ? a.size() : end + 2;
    }
    return out;
}
