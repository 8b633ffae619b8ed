// A name with control characters in it, as a user may paste it (a heading
// copied from a terminal or a formatted document) or an older version may
// have stored it, and what a box keeps of it; and whether a file holds one.
#pragma once

#include <string>

// SOH, TAB, ESC and BEL in a name: those between two words part them with a
// blank, those at the ends go.
inline const std::string kControlNameUtf8 = "\x01Иван\tПет\x1bров\a";
inline const std::string kKeptNameUtf8 = "Иван Пет ров";

// Whether a file's bytes hold a control character other than the line ends.
inline bool holds_control_character(const std::string& bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\r' && b != '\n') || b == 0x7F) return true;
    }
    return false;
}
