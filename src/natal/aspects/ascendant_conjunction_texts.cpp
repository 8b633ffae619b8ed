#include "natal/aspects/ascendant_conjunction_texts.h"

#include "chart/arcs.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "reading/reading_context.h"
#include "report/rule_runner.h"

namespace {

using C = Reading;

// A case for each body that may stand on the Ascendant; Pluto, Chiron and the
// north node have none.
// clang-format off
const rules::Table<C> kOnAscendant{"natal_ascendant_conjunction_texts", selected, {
    {.value = kSun, .heading = "  СОЕДИНЕНИЕ ASC-Солнце", .heading_to = report_append_statist},
    {.value = kMoon, .heading = "  ASC-Луна", .heading_to = report_append_statist},
    {.value = kMercury, .heading = "  ASC-Меркурий", .heading_to = report_append_statist},
    {.value = kVenus, .heading = "  ВЕНЕРА В Соединении с Асцендентом", .heading_to = report_append_statist},
    {.value = kMars, .heading = "  ASC-Марс", .heading_to = report_append_statist},
    {.value = kJupiter, .heading = "  ASC-Юпитер", .heading_to = report_append_statist},
    {.value = kSaturn, .heading = " ASC-Сатурн", .heading_to = report_append_statist},
    {.value = kUranus, .heading = "ASC-Уран", .heading_to = report_append_statist},
    {.value = kNeptune, .heading = "ASC-Нептун", .heading_to = report_append_statist},
    {.value = kSouthNode, .heading = "ASC - Кету", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.karm(kVenus) < 3 && c.state(kVenus) == "POR" && c.cosm(kVenus) < 0 && c.cosm(kJupiter) < 5 &&
                    c.state(kSouthNode) == "POR" && c.aph(kSaturn) > 70 && c.aph(kUranus) > 38 &&
                    c.state(kMars) == "DOB";
         },
         .to = report_append_doc_1,
         .text = "Oтпугивание других своей серьёзностью и замкнутостью. Стеснительность в обществе, невысокий рост."},
    }},
}};
// clang-format on

// A body within this many degrees of the Ascendant, on either side, stands on it;
// the south node as well as the others.
constexpr double kOrb = 2.5;

}  // namespace

void natal_ascendant_conjunction_texts(Session& s) {
    for (int k = kSun; k <= kSouthNode; ++k) {
        if (short_separation(s.natal_cusps[1], s.natal_positions[k]) <= kOrb) read(kOnAscendant, s, k);
    }
}
