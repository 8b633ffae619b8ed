// Mercury in the signs of the birth chart.
#include "report/report_channels.h"
#include "natal/sign_texts/planet_sign_texts.h"
#include "reading/reading_context.h"

namespace {

using C = const Reading&;
// Selects a section by the sign number stored for Mercury, writes its heading to the statist
// channel and tries its rows, if it has any. Aries adds a point to the intellectual counter
// without a condition, and Virgo and Sagittarius can each add a sentence. That point matters
// beyond this table, because the Venus reading comes later and one of its Pisces rows tests the
// same counter.
constexpr auto statist = report_append_statist;

// The natal run has the sign of every point already.
double mercury_sign(C c) { return c.n().sign_of_point[kMercury]; }

// clang-format off
const ReadingTable kMercuryInSign{"natal_mercury_in_sign_texts", mercury_sign, {
    {.value = 1, .heading = " МЕРКУРИЙ В ОВНЕ", .heading_to = statist, .rows = {
        {.id = "1", .then = [](Reading& c) { c.counters().category_counters[category_counter_intellectual] += 1; }},
    }},
    {.value = 2, .heading = " МЕРКУРИЙ В ТЕЛЬЦЕ", .heading_to = statist},
    {.value = 3, .heading = "  МЕРКУРИЙ В БЛИЗНЕЦАХ", .heading_to = statist},
    {.value = 4, .heading = "  МЕРКУРИЙ В РАКЕ", .heading_to = statist},
    {.value = 5, .heading = "  МЕРКУРИЙ ВO ЛЬВЕ", .heading_to = statist},
    {.value = 6, .heading = "  МЕРКУРИЙ В ДЕВЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Mercury's sup has to beat Saturn's aff, and earth has to beat water; a tie in
             // either pair fails.
             return c.sup(kMercury) > c.aff(kSaturn) && c.aph(kSaturn) > 57 && c.aph(kMercury) > 80 &&
                    c.earth() > c.water(); },
         .to = report_append_doc_3, .text = "Аналитический ум с уклоном в практическое применение, что хорошо проявляется в научной деятельности."},
    }},
    {.value = 7, .heading = "  МЕРКУРИЙ В ВЕСАХ", .heading_to = statist},
    {.value = 8, .heading = "  МЕРКУРИЙ В СКОРПИОНЕ", .heading_to = statist},
    {.value = 9, .heading = "  МЕРКУРИЙ В СТРЕЛЬЦЕ", .heading_to = statist, .rows = {
        {.id = "1", .when = [](C c) {
             // Jupiter is tested three ways, by state, aph and karm, so a strong aph of 90 does
             // not help when its karm is 3 or less.
             return c.vedic(kMercury) == "BL" && c.state(kJupiter) == "DOB" && c.aph(kSaturn) > 80 &&
                    c.aph(kJupiter) > 70 && c.aph(kNeptune) > 60 && c.karm(kNeptune) > 4 && c.karm(kJupiter) > 3; },
         .to = report_append_doc_10, .text = "Возможность проявиться в религиозной направленности, в университетской работе или на государственной службе."},
    }},
    {.value = 10, .heading = "  МЕРКУРИЙ В КОЗЕРОГЕ", .heading_to = statist},
    {.value = 11, .heading = "  МЕРКУРИЙ В ВОДОЛЕЕ", .heading_to = statist},
    {.value = 12, .heading = "  МЕРКУРИЙ В РЫБАХ", .heading_to = statist},
}};
// clang-format on

}  // namespace

// Has to run before the Venus reading for the Aries point to count in the rows there.
void natal_mercury_in_sign_texts(Session& s) { read(kMercuryInSign, s); }
