// The texts of the directed Neptune on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_neptune_to_cusp_texts", Target::DirectionSignificator,
    {
    {.point = 1, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА "},
    {.point = 2, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SK(kJupiter) < 0 && x.SK(kNeptune) < 0 && x.TA(kSaturn) > x.TU(kJupiter); }, .to = channel_1, .text = "Убытки, лишние траты, запутанность материальных проблем."},
    }},
    {.point = 3, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА "},
    {.point = 4, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SA(kNeptune) > 9 && x.SK(x.SR(4)) < -2 && x.SAF(x.SR(4)) > 4 && x.SAF(x.R(4)) > 7; }, .to = channel_9, .text = "Bынужденная эмиграция или неудачная перемена места жительства."},
        {.id = "2", .when = [](X x) { return x.SA(kMoon) > 13 && x.SA(kUranus) > x.SU(kSaturn) && x.age() < 20; }, .to = channel_1, .text = "Pазвод родителей."},
        {.id = "3", .when = [](X x) { return x.SAP(kSaturn) > 60 && x.SSU(x.R(4)) > 1.5 && x.SAP(x.R(4)) > 55 && x.SAP(x.SR(4)) > 80 && x.TU(kSaturn) > 15 && x.SU(x.R(4)) > 1 && x.SA(x.R(4)) > 6 && x.SSU(x.SR(4)) > 3 && std::fabs(x.SK(x.SR(4))) > 2; }, .to = channel_1, .text = "Деятельность,связанная с недвижимостью (ремонт, обмен, переезд)."},
    }},
    {.point = 5, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА "},
    {.point = 6, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА "},
    {.point = 7, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА "},
    {.point = 8, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА "},
    {.point = 9, .heading = "   ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ IX-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kJupiter) > 5 && x.SPS(kNeptune) == "DOB" && x.NK(kNeptune) > 5 && x.SS(kJupiter) == "DOB"; }, .to = channel_1, .text = "Эмиграция."},
        {.id = "2", .when = [](X x) { return x.SK(x.SR(9)) < 0 && x.SK(kNeptune) < -3 && x.SAF(kJupiter) > 5 && x.TA(kNeptune) > 9 && x.TT(kNeptune) > 4 && x.TT(kMercury) > 3 && x.TT(kChiron) > 3; }, .to = channel_1, .text = "Hеприятности в дороге: кражи, обманы, недоразумения с попутчиками и т.п."},
    }},
    {.point = 10, .heading = "  ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА "},
    {.point = 11, .heading = "  ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА "},
    {.point = 12, .heading = "  ДИРЕКЦИОННЫЙ HEПТУН В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА "},
    },
    {
    {.point = 1, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 4 && x.EDS(kMoon) < -5 && x.NK(kNeptune) < -5 && x.NAF(kNeptune) > 13; }, .to = rect_age, .text = "Навязчивые психические состояния."},
    }},
    {.point = 2, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.EDS(kJupiter) < -5 && x.NK(kNeptune) < -3 && x.NK(x.R(2)) < -3; }, .to = rect_age, .text = "Убытки, лишние траты, запутанность материальных проблем."},
        {.id = "B2", .when = [](X x) { return x.arc() < 25 && x.NAF(kMoon) > 9 && x.NAF(kUranus) > 9 && x.NK(kUranus) < 0; }, .to = rect_age, .text = "Pазвод родителей."},
    }},
    {.point = 5, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() < 40 && x.arc() > 15; }, .to = rect_age, .text = "Pомантическое знакомство."},
    }},
    {.point = 7, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.EDS(kMercury) < 0 && x.NA(kNeptune) > 45 && x.NAF(kChiron) > 9; }, .to = rect_age, .text = "Фиктивный брак"},
    }},
    {.point = 8, .rows = {
        {.id = "B1", .when = [](X x) { return x.NK(kNeptune) < 0 && x.NAF(kNeptune) > 9; }, .to = rect_age, .text = "Cмерть кого-либо из родственников или близких."},
    }},
    {.point = 10, .rows = {
        {.id = "B1", .to = rect_age, .text = "смерть отца,деда,прадеда."},
    }},
    }};
// clang-format on

}  // namespace

// Runs the table above against the session, using the direction significator as the target. Row
// ids restart at each point and in each list, so an id identifies a row only together with its
// point and list. The second list writes to rect_age and sets its windows by arc() where the first
// uses age(). Bounds are strict: under point 5 an arc of 15 or 40 fails and 16 passes. Windows may
// overlap: under point 2 an arc of 22 meets the arc limits of both B1 and B2. Point 10's B1 has no
// condition of its own. The fabs test takes either sign, so 3 and -3 pass but 2 fails.
void directed_neptune_to_cusp_texts(Session& s) { kTexts.run(s); }
