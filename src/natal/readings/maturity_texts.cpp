/*
 * Tests one table of three sentences on maturity against the session's natal scores and sends them
 * to a single document channel. The table has no selector, and its third row, on raising a child,
 * is declared inside the second and asks for an age below 16, so 15 passes and 16 does not.
 */
#include "core/session.h"
#include "report/report_channels.h"
#include "natal/cosmogram/cosmogram.h"
#include "reading/reading_context.h"
#include "report/rule_runner.h"

namespace {

using C = Reading;

// clang-format off
const rules::Table<C> kMaturity{"natal_maturity_texts", {{.rows = {
    {.id = "1", .when = [](const C& c) { return c.sup(kSaturn) > 7; },
     .to = report_append_doc_1, .text = "Вы психологически сориентированы на зрелость. Уже в детстве Вы рассудительны и самостоятельны, и если в юности Вас не собьют с пути, зрелый период будет плодотворным и принесет признание."},
    {.id = "2", .when = [](const C& c) { return c.aff(kNorthNode) > 9 && c.aff(kSun) > c.sup(kChiron) && c.state(kSun) == "POR" && c.state(kJupiter) == "POR" && c.aff(kMars) > 9; },
     .to = report_append_doc_1, .text = "В худшем случае, если Вы неправильно съориентировались в жизни, возможен синдром зрелости: ощущение, что все уже достигнуто, которое проявляется в назидательном высокомерии, самодовольстве, консерватизме и нежелании развиваться."},
    {.id = "3", .inside = "2", .when = [](const C& c) { return c.karm(kMoon) < 4 && c.state(kMoon) == "POR" && c.s.forecast.person_age_years < 16; },
     .to = report_append_doc_1, .text = "Ребенок требует большого внимания воспитателей, с самого раннего возраста."},
}}}};
// clang-format on

}  // namespace

void natal_maturity_texts(Session& s) {
    // Only the session is supplied: with no switch in the table, no house or sign is needed.
    Reading c{s};
    rules::run(kMaturity, s, c);
}
