/*
 * Shows a notice once, remembering told texts in the session's set.
 */
#include "core/clock_notice.h"

#include "core/session.h"

bool tell_once(Session& s, const std::string& text) {
    if (text.empty() || !s.notices_told.insert(text).second) return false;
    s.platform.notice(text, "Часовой пояс");
    return true;
}
