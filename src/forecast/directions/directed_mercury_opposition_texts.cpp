// The texts of the directed Mercury in opposition with the natal planets.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_mercury_opposition_texts", Target::CurrentPointIndex,
    {
    {.point = kMoon, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В ОППОЗИЦИИ С Луной ", .enter = forecast_rules::birth_time_known, .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 19; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(kMoon) < 0 && x.NS(kMoon) == "POR" && ((x.SK(kMoon) < -2 && x.SAF(kMercury) > 2.5) || x.SS(kMercury) == "POR"); }, .to = channel_7, .text = "Pазногласия из-за домашних обязанностей, трудности эмоционального характера."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.EDS(kMoon) < -3 && x.NK(kMercury) < -2 && x.SA(kMercury) > 4 && x.SA(kNeptune) > 4 && x.SAF(kNeptune) > 5; }, .to = channel_6, .text = "Душевная напряженность и нервозность, запутанное мышление, сильная зависимость от настроения."},
        {.id = "4", .inside = "3", .when = [](X x) { return x.age() < 58 && x.SA(kMoon) > 9; }, .to = channel_7, .text = "Неблагоприятный год для любви и брака. Недоразумения с женщинами."},
        {.id = "5", .inside = "3", .when = [](X x) { return x.SK(kSaturn) < -5 && x.SK(kMercury) < 0 && x.SA(kMars) > 13 && x.SA(kUranus) > 13; }, .to = channel_6, .text = "Oбострение психических расстройств."},
    }},
    {.point = kVenus, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ в ОППОЗИЦИИ c Венерой ", .rows = {
        {.id = "1", .when = [](X x) { return x.SAP(kVenus) > x.SAP(kSaturn); }, .to = channel_1, .text = "Вы становитесь легкомысленным, появляется желание заниматься спекуляцией, а также развлекаться, что будет вести к избыточным финансовым затратам."},
        {.id = "2", .when = [](X x) { return x.TS(kVenus) == "POR"; }, .to = channel_7, .text = "В течение этого прохождения возможны некоторые расстройства в межчеловеческих взаимоотношениях."},
    }},
    {.point = kMars, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В ОППОЗИЦИИ С Марсом ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 17 && x.EDS(kMercury) < -2 && x.EDS(kMars) < -3 && x.NS(kNeptune) == "POR" && x.NS(kJupiter) == "POR"; }, .to = channel_1, .text = "Этот год несет с собой множество неприятностей и противодействий."},
        {.id = "2", .when = [](X x) { return x.SS(kUranus) == "POR" && x.SA(kPluto) > 9 && x.NAF(kMercury) > 7 && x.NS(kMars) == "POR" && x.NS(kPluto) == "POR"; }, .to = channel_6, .text = "Необходимо быть осторожным,чтобы избежать несчастных случаев с механизмами,острыми предметами,автомобилями,огнем,огнестрельным оружием,электричеством,химикатами или горячей водой."},
        {.id = "3", .when = [](X x) { return x.SPS(kMercury) == "POR" && x.SS(kMercury) == "POR" && x.TT(kMars) > 3 && x.SK(kSaturn) < -3 && x.SK(kMercury) < -3 && x.TA(kMercury) > 15 && x.NK(kMercury) < 0 && x.NK(kSaturn) < 0; }, .to = channel_1, .text = "Нервозность, неумение сконцентрироваться, беспокойство, раздражительность и агрессивность толкают к поспешным, необдуманным действиям, неуместной критике или провокационному поведению в кругу своих близких."},
        {.id = "4", .inside = "3", .when = [](X x) { return x.NAF(kMars) > 9 && x.SA(kMercury) > 7 && x.SAF(kUranus) > 5 && x.SPS(kMars) == "POR"; }, .to = channel_6, .text = "Следует быть особенно осторожным в поездках на автомобиле, а если у Вас недостаточно опыта и выдержки постарайтесь не садиться за руль."},
        {.id = "5", .inside = "3", .when = [](X x) { return x.TA(kPluto) > 8 && x.TA(kMars) > 8 && x.SPS(kSaturn) == "POR" && x.TT(kUranus) > 3 && x.TT(kMercury) > 3; }, .to = channel_6, .text = "Повышена опасность травм."},
    }},
    {.point = kJupiter, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В ОППОЗИЦИИ С ЮПИТЕРОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 18 && x.TS(kMars) == "POR" && x.SK(kMars) < 0; }, .to = channel_1, .text = "Недостаток решительности, неуверенность или необдуманность поступков делают из Bac плохого партнера по переговорам."},
        {.id = "2", .when = [](X x) { return x.TT(kJupiter) < 1 && x.SPS(kJupiter) == "DOB" && x.SK(kJupiter) > 0; }, .to = channel_1, .text = "В поездках возможны задержки и сложности, впрочем, не слишком опасные."},
    }},
    {.point = kSaturn, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В ОППОЗИЦИИ с Сатурном ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 60 && x.age() > 16 && x.SA(kNeptune) > 7 && x.EDS(kMercury) < 0 && x.SS(kChiron) == "POR" && x.SS(kMercury) == "POR"; }, .to = channel_9, .text = "Возникновение значительного умственного напряжения и тревоги. Вы будете сталкиваться с обманом, мошенничеством и предательством."},
    }},
    {.point = kUranus, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В ОППОЗИЦИИ с Ураном ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 60 && x.age() > 16 && x.TT(kSun) > 5 && x.TT(kMars) > 0.9 && x.TT(kPluto) > 1.5 && x.NAF(kPluto) > 7 && x.SA(kMercury) > 16 && x.SA(kSaturn) > 5; }, .to = channel_9, .text = "Опасный период, который часто склоняет Вас к крайним или неблагоразумным мнениям. Вы будете возбуждать серьезные антагонизмы и можете быть крайне непредсказуемы в своих действиях. Вы можете навлекать клевету и обвинения против себя. Могут происходить разобщение иди разлука с друзьями и родственниками."},
        {.id = "2", .when = [](X x) { return x.TA(kMars) > 9 && x.NAF(kMercury) > 7 && x.NAF(kUranus) > 9; }, .to = channel_6, .text = "Возбудимость, нервозность и ненужная раздражительность могут привести к духовно-интеллектуальной дисгармонии, в результате чего возможны различные неудачи. Из-за собственной невнимательности возможны несчастные случаи."},
        {.id = "3", .when = [](X x) { return x.SPS(kMercury) == "POR" && x.TT(kUranus) > 6 && x.TT(kMercury) > 6 && x.SK(kMercury) < 0 && x.SK(kMars) < 0; }, .to = channel_1, .text = "Этот год являются неблагоприятными для различных изменений, обновлений, совместной работы или путешествий, особенно воздушным транспортом или за рулем."},
        {.id = "4", .when = [](X x) { return x.age() < 58 && x.age() > 15 && x.sex() == kFemale && x.NAF(kUranus) > 9 && x.NAF(kMercury) > 9; }, .to = channel_1, .text = "Постоянные сбои в работе вашего телефона, компьютера, модема."},
    }},
    {.point = kNeptune, .heading = "  ДИРЕКЦИОННЫЙ МЕРКУРИЙ В ОППОЗИЦИИ С Нептуном ", .rows = {
        {.id = "1", .when = [](X x) { return x.EDS(kMercury) < 0 && x.TT(kNeptune) > x.TH(kSaturn) && x.SK(kNeptune) < 0 && x.SA(kMercury) > 8; }, .to = channel_6, .text = "Ослабление функционирования нервной системы приводит к уменьшению чувства реальности."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SAP(kChiron) > x.SAP(kSaturn) && x.TT(kNeptune) > 4 && x.SA(kNeptune) > 9 && x.SK(kNeptune) < -5 && x.SK(kMercury) < 0; }, .to = channel_7, .text = "Вы склонны обманывать своих близких и окружающих Bac людей, плетете против них интриги или же стремитесь их оговорить, обмануть или же сами становитесь жертвой лжи и обмана."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > x.TH(kJupiter) && x.SPS(kSaturn) == "POR" && x.SPS(kJupiter) == "POR"; }, .to = channel_9, .text = "Ответственные деловые решения не принимайте."},
    }},
    },
    {
    }};
// clang-format on

}  // namespace

// Hands the session to a constant table with one section per natal planet, from the Moon to
// Neptune; its second list is empty, so this aspect adds no rows there. Conditions are captureless
// lambdas, so each depends only on the labels passed in and not on an earlier row's result.
// Nesting is expressed by id strings local to a section: changing an id means changing every
// .inside that names it. Comparisons are strict, and nested limits combine: under the Moon, row 1
// needs an age above 19 and row 4, reached through row 3, below 58, so 19 and 58 both fail.
void directed_mercury_opposition_texts(Session& s) { kTexts.run(s); }
