// The texts of the directed Uranus in opposition with the natal planets.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_uranus_opposition_texts", Target::CurrentPointIndex,
    {
    {.point = kSun, .heading = "  ДИРЕКЦИОННЫЙ УРАН В ОППОЗИЦИИ С СОЛНЦЕМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 18; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SK(kMoon) < 0 && x.NAF(kUranus) > 9 && x.SA(kUranus) > 9 && x.TA(kVenus) > 9; }, .to = channel_7, .text = "Критический период. Часто происходят необъяснимые разлуки, брачные кризисы и разводы из-за новых связей. Особенно сильно это влияет на женщин."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.TA(kSaturn) > 15 && x.TT(kUranus) > 2 && x.TA(kMars) > 15 && x.NS(kUranus) == "POR" && x.NAF(kPluto) > 9 && x.NAF(kMars) > 9 && x.NS(kMercury) == "POR" && x.TT(kMars) > 6 && x.TT(kPluto) > 3; }, .to = channel_6, .text = "Следует опасаться несчастного случая, травм, особенно связанных с техникой, а также опасных заболеваний."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.NAF(kSun) > 9 && x.NS(kMoon) == "POR" && x.NS(kMercury) == "POR" && x.TA(kSun) > 8 && x.TA(kMercury) > 13; }, .to = channel_6, .text = "Излишняя возбудимость и волнения по пустякам, брожение чувств приводит к перевозбуждению нервной системы и нарушениям ритма сердечной деятельности."},
        {.id = "5", .inside = "4", .when = [](X x) { return x.NAF(kUranus) > 18 && x.TA(kUranus) > 18 && x.TA(kSun) > 18; }, .to = channel_6, .text = "Даже на практически здоровых людях это время сказывается негативно, у больных людей весьма вероятны сердечные приступы, нервные припадки. Не исключены инсульты, инфаркты."},
        {.id = "6", .inside = "1", .when = [](X x) { return x.TA(kMars) > 15 && x.TT(kUranus) > x.TU(kSaturn) && x.TT(kMars) > 3 && x.NAF(kUranus) > 9 && x.NAF(kPluto) > 9 && x.NS(kMars) == "POR" && x.NAF(kMercury) > 7; }, .to = channel_6, .text = "Oпасность несчастных случаев, ран, поражений током, взрывов."},
        {.id = "7", .inside = "1", .when = [](X x) { return x.SK(kJupiter) < 0 && x.sex() == kFemale && x.age() < 40 && x.age() > 18 && x.TA(kUranus) > 18 && x.TA(kJupiter) > 8; }, .to = channel_6, .text = "Bозможен срыв беременности."},
    }},
    {.point = kMoon, .heading = "  ДИРЕКЦИОННЫЙ УРАН В ОППОЗИЦИИ С ЛУНОЙ ", .enter = forecast_rules::birth_time_known, .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 17; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SAP(kUranus) > 50 && x.SA(kUranus) > 7 && x.SAP(kVenus) > 80; }},
        {.id = "3", .inside = "2", .when = [](X x) { return x.TU(kVenus) > 8; }, .to = channel_7, .text = "Год связан с любовными делами и эротикой. Вряд ли брак, заключенный в это году, будет долговечным."},
        {.id = "4", .inside = "2", .when = [](X x) { return x.SS(kVenus) == "POR" && x.SA(kUranus) > 16; }, .to = channel_7, .text = "Возникает опасность неожиданного расставания, и не рекомендуется в этом году устанавливать новые отношения."},
        {.id = "5", .inside = "1", .when = [](X x) { return x.SK(kSaturn) < -3 && x.SK(kMoon) < 0 && x.SA(kMercury) > 18 && x.NAF(kUranus) > 9 && x.TT(kMars) > 6 && x.TT(kUranus) > 9 && x.TT(kMercury) > 6; }, .to = channel_6, .text = "Болезнь, психическое расстройство."},
        {.id = "6", .inside = "1", .when = [](X x) { return x.sex() == kFemale && x.TA(kMoon) > 9 && x.SPS(kMoon) == "POR" && x.age() < 40 && x.NAF(kMoon) > 15 && x.TA(kMars) > 13; }, .to = channel_6, .text = "Oпасность операции, выкидыша, аборта или тяжелых родов. Необходимо обратить внимание на возможность заболеваний молочной железы."},
        {.id = "7", .inside = "1", .when = [](X x) { return x.NS(kUranus) == "POR" && x.NS(kMercury) == "POR" && x.NA(kMars) > x.NA(kSaturn); }, .to = channel_1, .text = "Период повышенной возбудимости, нервозности, состояния беспокойства, необычной подвижности."},
        {.id = "8", .inside = "7", .when = [](X x) { return x.TT(kUranus) > 3 && x.TT(kMars) > 2 && x.SK(kUranus) < 0 && x.TA(kUranus) > 13; }, .to = channel_6, .text = "Основную опасность представляет пользование в это время электроприборами и электроникой. Лучше отказаться от любого сканирования (УЗИ и пр.)."},
    }},
    {.point = kMercury, .heading = "  ДИРЕКЦИОННЫЙ УРАН В ОППОЗИЦИИ С Меркурием ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 17; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SA(kMars) > 9 && x.SPS(kVenus) == "POR" && x.SS(kMoon) == "POR" && x.NAF(kUranus) > 9 && x.NS(kVenus) == "POR" && x.NS(kMoon) == "POR"; }, .to = channel_7, .text = "Ваше слишком возбужденное поведение и дурное настроение могут привести даже к расставанию. В этот период не следует заключать брачный контракт."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.NAF(kMoon) > 9 && x.NAF(kPluto) > 7 && x.TT(kMars) > 5 && x.NAF(kMercury) > 7 && x.SA(kUranus) > 9 && x.NAF(kUranus) > 9; }, .to = channel_6, .text = "Нагрузки психического характера могут привести к заболеваниям желудка и кишечного тракта. Возможны болезни нервов и мозга, а также несчастный случай на транспорте, во время поездки, полета."},
    }},
    {.point = kVenus, .rows = {
        {.id = "H", .to = header_without_separation, .text = "  ДИРЕКЦИОННЫЙ УРАН в ОППОЗИЦИИ с Венерой "},
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 19; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > x.TH(kJupiter) && x.NS(kPluto) == "POR" && x.NS(kJupiter) == "POR"; }, .to = channel_1, .text = "Контакты с сомнительными партнерами или сильные желания будут осложнять работу, могут привести к ненужным инвестициям или растратам."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.SK(kVenus) > x.SK(kSaturn) && x.NA(kVenus) > 90; }, .to = channel_7, .text = "Глубокие эмоции, волнения в мире чувств."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.NAF(kVenus) > 7 && x.NAF(kUranus) > 9 && x.NA(kMars) > x.NA(kSaturn); }, .to = channel_7, .text = "Неприятности в любви и браке (вплоть до развода) возможны из-за ревности, измены, сексуальных излишеств."},
        {.id = "5", .inside = "4", .when = [](X x) { return x.SK(kLilith) > x.SK(kSelena) && x.NS(kMoon) == "POR" && x.NAF(kMars) > 8 && x.SK(kVenus) < -5; }, .to = channel_7, .text = "Любовные приключения внезапны, непрочны и могут дойти до распутства."},
        {.id = "6", .inside = "1", .when = [](X x) { return x.SK(kNeptune) < 0 && x.NK(kNeptune) < 0 && x.NAF(kNeptune) > 9 && x.NAF(kMoon) > 8; }, .to = channel_6, .text = "У предрасположенных для этого людей - склонность к пьянству."},
        {.id = "7", .when = [](X x) { return x.age() > 17 && x.age() < 58 && x.TA(kMoon) > x.TU(kSaturn) && x.SK(kVenus) < -4 && x.NK(kVenus) < -3 && x.TA(kVenus) > 9 && x.TT(kMars) > 3 && x.TA(kUranus) > 8; }, .to = channel_7, .text = "Возможны ссоры и расставания из-за демонстрации причудливых настроений и аморального поведения."},
    }},
    {.point = kMars, .heading = "  ДИРЕКЦИОННЫЙ УРАН в ОППОЗИЦИИ С Марсом ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 16 && x.TT(kJupiter) > x.TH(kJupiter) && x.NS(kMercury) == "POR" && x.NS(kMars) == "POR"; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.age() < 57; }, .to = channel_1, .text = "Неуправляемые и импульсивные поступки могут принести убытки из-за ошибочных сделок и неправильных инвестиций."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.NAF(kUranus) > 7 && x.NAF(kMars) > 9 && x.NS(kPluto) == "POR" && x.NS(kMoon) == "POR" && x.NS(kVenus) == "POR"; }, .to = channel_7, .text = "Нервозность, разногласия и тревога, возможны внезапные конфликты, агрессивность. Период, безусловно, неблагоприятный для любви, помолвки и брака."},
        {.id = "4", .inside = "3", .when = [](X x) { return x.SK(kMars) < 0 && x.TA(kMars) > 13 && x.NAF(kPluto) > 13 && x.TT(kMars) > 4 && x.NS(kSaturn) == "POR"; }, .to = channel_6, .text = "Bозможны различные травмы в результате несчастного случая, аварии, особенно на транспорте. Ранения, повреждения, заболевания, операция. Следует быть предельно осторожным, поскольку существует опасность для жизни."},
    }},
    {.point = kJupiter, .heading = "  ДИРЕКЦИОННЫЙ УРАН В ОППОЗИЦИИ С Юпитером ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 58 && x.age() > 18; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > x.TH(kJupiter); }, .to = channel_1, .text = "Деловые партнеры слишком строптивы или нечестны, да и Вы сами не хотите никому уступать. Спекуляции скорее принесут убытки."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.TT(kUranus) > 5 && x.NAF(kUranus) > 9 && x.NS(kMars) == "POR" && x.NS(kMoon) == "POR" && x.NS(kVenus) == "POR"; }, .to = channel_7, .text = "В этот период Вы становитесь упрямым и строптивым, кичитесь своими мнимыми правами. Конфликты в отношениях между партнерами могут привести к расставаниям."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.SK(kMoon) < -4 && x.NAF(kMercury) > 9 && x.NAF(kMoon) > 9 && x.NS(kSaturn) == "POR"; }, .to = channel_6, .text = "Все волнения в данный период отразятся в заболеваниях психосоматического характера, возможны заболевания желудка, сердца и нарушение кровообращения."},
        {.id = "5", .when = [](X x) { return x.TA(kMoon) > 8 && x.NAF(kUranus) > 9 && x.TA(kVenus) > 9 && x.SK(kVenus) < 0 && x.SK(kMoon) < 0; }, .to = channel_7, .text = "Возможны расторжение договоров, разводы, расставания в результате конфликта."},
    }},
    {.point = kSaturn, .heading = "  ДИРЕКЦИОННЫЙ УРАН В ОППОЗИЦИИ С САТУРНОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 18 && x.NS(kSaturn) == "POR"; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > x.TH(kJupiter) && x.NS(kMercury) == "POR"; }, .to = channel_1, .text = "Bсе, что касается работы, идет вкривь и вкось. Убытки в финансовой и материальной сфере будут возможными из-за нарушения договоров, наследственных споров или обманных манипуляций. Cледует избегать рискованных финансовых операций! Нервозность, конфликты с окружением."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.SA(kVenus) > 8 && holds(x.SA(kMars)) && x.TT(kMars) > 6 && x.SA(kUranus) > 9; }, .to = channel_7, .text = "Очень опасный и неблагоприятный для любви и брака период. Сексуальные отклонения, свободный образ жизни или неверность не только повредят репутации, но и будут одной из причин разрыва отношений."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.NAF(kMercury) > 9 && x.NAF(kPluto) > 13 && x.NAF(kSaturn) > 9 && x.NS(kMoon) == "POR"; }},
        {.id = "5", .inside = "4", .when = [](X x) { return x.TA(kMercury) > 9 && x.TA(kUranus) > 9; }, .to = channel_6, .text = "Повышенная нервозность и психические перегрузки проявятся в психосоматических симптомах. В этот период возможна активизация хронических заболеваний или же переход их в острую форму."},
        {.id = "6", .inside = "4", .when = [](X x) { return x.TA(kUranus) > 9 && x.TA(kMars) > 9; }, .to = channel_6, .text = "Следует опасаться несчастного случая, ранения, травмы, операции."},
        {.id = "7", .when = [](X x) { return x.SK(kVenus) < -4 && x.NK(kVenus) < -5 && x.NAF(kMars) > 9 && x.NAF(kNeptune) > 8; }, .to = channel_7, .text = "Могут пострадать репутация и партнерские отношени из-за сексуальных отклонений, свободного образа жизни или неверности."},
        {.id = "8", .when = [](X x) { return x.SS(kVenus) == "POR" && x.SS(kUranus) == "POR"; }, .to = channel_7, .text = "Могут пострадать репутация и партнерские отношения."},
    }},
    {.point = kNeptune, .heading = "  ДИРЕКЦИОННЫЙ УРАН В ОППОЗИЦИИ С НЕПТУНОМ "},
    },
    {
    }};
// clang-format on

}  // namespace

// No index is passed, so the target comes from the selector given to kTexts at construction, and
// no opening rules precede it. Age limits differ by row and must be checked one by one. Under
// kVenus, row 1 needs 19 < age < 58, but row 7 names no parent and tests 17 < age < 58 itself, so
// at 18 row 7 can still match while rows 2 to 6 are closed. Under kMars, the upper limit of 57
// sits in row 2, not in the parent, so at 60 row 3, and row 4 through it, can still match.
void directed_uranus_opposition_texts(Session& s) { kTexts.run(s); }
