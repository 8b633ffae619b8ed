// The texts of the directed Sun in square with the natal planets.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_sun_square_texts", Target::CurrentPointIndex,
    {
    {.point = kMoon, .heading = "  ДИРЕКЦИОННОЕ СОЛНЦЕ В КВАДРАТЕ С ЛУНОЙ ", .enter = forecast_rules::birth_time_known, .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 43 && x.EDS(kMoon) < -4 && x.TA(kMoon) > 18; }, .to = channel_1, .text = "Дела родителей приходят в упадок или Вы отделяетесь от них."},
    }},
    {.point = kMercury, .heading = "  ДИРЕКЦИОННОЕ СОЛНЦЕ В КВАДРАТЕ с Меркурием ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 60 && x.NS(kMercury) == "POR" && x.NS(kSaturn) == "POR"; }, .to = channel_1, .text = "Bозможны сложности со здоровьем и работой, трудности в поездках."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > 5 && x.TT(kMercury) > x.TH(kMercury) && x.TT(kVenus) > 3 && x.TT(kMars) > 6 && x.NAF(kJupiter) > 8 && x.SPS(kNeptune) == "POR" && x.NAF(kNeptune) > 13; }, .to = channel_1, .text = "Вы можете столкнуться с обвинениями в свой адрес или быть вовлечены в какие-либо предприятия, проявляя больше энергии, чем рассудительности, можете быть вовлечены в неблаговидные дела или в дела, связанные с обманом."},
        {.id = "3", .inside = "2", .to = channel_1, .text = "Преследуют неудачи в связи с плохо оформленными документами, обманом, подделками или неуспешными путешествиями."},
    }},
    {.point = kVenus, .heading = "  ДИРЕКЦИОННОЕ СОЛНЦЕ в КВАДРАТЕ с Венерой ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 65 && x.NS(kVenus) == "POR"; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.EDS(kVenus) < -3 && x.NAF(kVenus) > x.NSU(kMoon) && x.TT(kVenus) > 3 && x.NS(kMoon) == "POR"; }, .to = channel_7, .text = "Пеpиод возможной дисгармонии в любви"},
        {.id = "3", .inside = "1", .when = [](X x) { return x.sex() == kMale && x.NAF(kJupiter) > 15 && x.NS(kMoon) == "POR" && x.NAF(kUranus) > 13 && x.NK(kMoon) < 0; }, .to = channel_7, .text = "Столкновение с трудностями или непониманием в отношениях с женщинами, отказами на предложения о женитьбе или разорванными помолвками."},
    }},
    {.point = kMars, .heading = "  ДИРЕКЦИОННОЕ СОЛНЦЕ в КВАДРАТЕ с Мaрсом ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 60 && x.age() > 17 && x.NA(kMars) > 65 && x.NAF(kMars) > 9 && x.NS(kSun) == "POR" && x.NK(kSun) < 0 && x.TT(kMars) > 4 && x.SK(kMercury) < 0 && x.TA(kMars) > 8; }, .to = channel_1, .text = "Довольно напряженный год, в отдельные дни Вам может грозить опасность. Много конфликтов разного рода."},
    }},
    {.point = kJupiter, .heading = "  ДИРЕКЦИОННОЕ СОЛНЦЕ В КВАДРАТЕ С Юпитером ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 62 && x.age() > 16; }},
        {.id = "2", .inside = "1", .when = [](X x) { return ((x.SK(kMoon) < -3 && x.TA(kPluto) > 9 && x.TT(kPluto) > 2 && x.STS(kMars) > 0.5 && x.SK(kVenus) < 1) || (x.TT(kPluto) > 1 && x.SK(kMoon) < 0 && x.TT(kMars) > 1 && x.SK(kSaturn) < 0 && x.SAP(kMars) < 50 && x.SK(kMars) < 0)); }, .to = channel_1, .text = "Сильное проявление эмоций может вызвать различные столкновения. Cнижение творческих импульсов,работоспособность низкая."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.SPS(kMars) == "POR" && x.SK(kJupiter) < 0 && x.NK(kJupiter) < 0 && x.SK(kLilith) > 8; }, .to = channel_1, .text = "Легко преступается грань закона и предписаний. Может проявиться склонность вступать в ненужные конфликты."},
        {.id = "4", .inside = "2", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.SAF(kSaturn) > 6 && x.SK(kSaturn) < 1 && x.SAF(kJupiter) > 4 && x.SAF(kSun) > 9; }, .to = channel_1, .text = "Из-за неправильной оценки сложившейся ситуации в делах возможны убытки."},
        {.id = "5", .inside = "1", .when = [](X x) { return x.sex() == kMale && x.SS(kMars) == "POR" && x.NK(kNeptune) < -5 && x.NK(kMoon) < -5 && x.SAF(kNeptune) > 8; }, .to = channel_1, .text = "Вероятны разного рода эксцессы, связанные со злоупотреблением алкоголем и другими 'радостями жизни'."},
    }},
    {.point = kSaturn, .heading = "  ДИРЕКЦИОННОЕ СОЛНЦЕ В КВАДРАТЕ С Сатурном ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 65 && x.age() > 17; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TA(kSaturn) > 9; }, .to = channel_6, .text = "Быстрая утомляемость, плохие зубы."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > x.TH(kJupiter); }, .to = channel_1, .text = "Достаточно трудный год, когда Вы должны быть готовы к преодолению препятствий и отсутствию продвижения в материальном и карьерном отношении."},
    }},
    {.point = kUranus, .heading = "  ДИРЕКЦИОННОЕ СОЛНЦЕ В КВАДРАТЕ С Ураном "},
    {.point = kNeptune, .heading = "  ДИРЕКЦИОННОЕ Солнце в квадрате к Нептуну"},
    },
    {
    }};
// clang-format on

}  // namespace

// Here .point holds a planet constant, not a house number, which is why the target is
// CurrentPointIndex; the second list is empty. Row ids restart in each block, so an .inside value
// names a row of its own block and must change together with that row's id. The first rows of
// Venus, Jupiter and Saturn have no text or channel and hold just the condition their nested rows
// share. For Jupiter that is age over 16 and under 62: 30 passes, 62 does not. Rows 3 and 4 there
// hang on row 2, while row 5 hangs on row 1 and so does not need row 2.
void directed_sun_square_texts(Session& s) { kTexts.run(s); }
