/*
 * Shows a clock notice once per session for each exact text.
 */
#include "place/clock_notice.h"

#include "core/session.h"

void tell_once(Session& s, const std::string& text) {
    // The insert both tests and records the text, before the notice shows.
    if (s.notices_told.insert(text).second) s.platform.notice(text, "Часовой пояс");
}
