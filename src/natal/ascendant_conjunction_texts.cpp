#include "natal/ascendant_conjunction_texts.h"

#include <cmath>

#include "core/session.h"
#include "report/report_channels.h"
#include "natal/reading_context.h"
#include "report/rule_runner.h"

namespace {

using namespace reading;
using C = Chart;

// A case for each body that may stand on the Ascendant; Pluto, Chiron and the
// north node have none.
const rules::Table<C> kOnAscendant{"natal_ascendant_conjunction_texts", selected, {
    {.value = Sun, .heading = "  СОЕДИНЕНИЕ ASC-Солнце", .heading_to = report_append_statist},
    {.value = Moon, .heading = "  ASC-Луна", .heading_to = report_append_statist},
    {.value = Mercury, .heading = "  ASC-Меркурий", .heading_to = report_append_statist},
    {.value = Venus, .heading = "  ВЕНЕРА В Соединении с Асцендентом", .heading_to = report_append_statist},
    {.value = Mars, .heading = "  ASC-Марс", .heading_to = report_append_statist},
    {.value = Jupiter, .heading = "  ASC-Юпитер", .heading_to = report_append_statist},
    {.value = Saturn, .heading = " ASC-Сатурн", .heading_to = report_append_statist},
    {.value = Uranus, .heading = "ASC-Уран", .heading_to = report_append_statist},
    {.value = Neptune, .heading = "ASC-Нептун", .heading_to = report_append_statist},
    {.value = SouthNode, .heading = "ASC - Кету", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.karm(Venus) < 3 && c.state(Venus) == "POR" && c.cosm(Venus) < 0 && c.cosm(Jupiter) < 5 &&
                    c.state(SouthNode) == "POR" && c.aph(Saturn) > 70 && c.aph(Uranus) > 38 &&
                    c.state(Mars) == "DOB";
         },
         .to = report_append_doc_1,
         .text = "Oтпугивание других своей серьёзностью и замкнутостью. Стеснительность в обществе, невысокий рост."},
    }},
}};

// A body within this many degrees of the Ascendant, on either side, stands on it;
// the south node as well as the others.
constexpr double kOrb = 2.5;

}  // namespace

void natal_ascendant_conjunction_texts(Session& s) {
    for (int k = Sun; k <= SouthNode; ++k) {
        double d = std::abs(s.natal_cusps[1] - s.natal_positions[k]);
        if (d > 180) d = 360 - d;
        if (d > kOrb) continue;
        C c{s, k};
        rules::run(kOnAscendant, s, c);
    }
}
