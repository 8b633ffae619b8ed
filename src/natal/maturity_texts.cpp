/*
 * Writes sentences about maturity into the report, chosen by conditions on the natal chart and the
 * person's age. The entry point wraps the session in a reading and passes it with the table to the
 * rule runner.
 */
#include "core/session.h"
#include "report/report_channels.h"
#include "natal/cosmogram.h"
#include "natal/cosmogram_rules.h"
#include "report/rule_runner.h"

namespace {

using C = CosmogramReading;

// Row 3 is tied to row 2 by .inside, so it adds to that sentence and does not stand alone. Its age
// limit is strict: 15 passes, 16 does not.
const rules::Table<C> kMaturity{"natal_maturity_texts", {{.rows = {
    {.id = "1", .when = [](const C& c) { return c.supporting(kSaturn) > 7; },
     .to = report_append_doc_1, .text = "Вы психологически сориентированы на зрелость. Уже в детстве Вы рассудительны и самостоятельны, и если в юности Вас не собьют с пути, зрелый период будет плодотворным и принесет признание."},
    {.id = "2", .when = [](const C& c) { return c.afflicting(kNorthNode) > 9 && c.afflicting(kSun) > c.supporting(kChiron) && c.por(kSun) && c.por(kJupiter) && c.afflicting(kMars) > 9; },
     .to = report_append_doc_1, .text = "В худшем случае, если Вы неправильно съориентировались в жизни, возможен синдром зрелости: ощущение, что все уже достигнуто, которое проявляется в назидательном высокомерии, самодовольстве, консерватизме и нежелании развиваться."},
    {.id = "3", .inside = "2", .when = [](const C& c) { return c.karmic(kMoon) < 4 && c.por(kMoon) && c.s.forecast.person_age_years < 16; },
     .to = report_append_doc_1, .text = "Ребенок требует большого внимания воспитателей, с самого раннего возраста."},
}}}};

}  // namespace

void natal_maturity_texts(Session& s) {
    CosmogramReading c(s);
    rules::run(kMaturity, s, c);
}
