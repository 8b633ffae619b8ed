// The texts of the directed Saturn in opposition with the natal planets.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_saturn_opposition_texts", Target::CurrentPointIndex,
    {
    {.point = kSun, .heading = "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С СОЛНЦЕМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 18; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > x.TH(kJupiter) && x.NS(kMercury) == "POR" && x.TA(kSaturn) > 15 && x.NS(kSaturn) == "POR"; }, .to = channel_1, .text = "Tяжёлая работа и куча ответственности."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.TT(kSaturn) > 8 && x.SA(kSaturn) > 9; }, .to = channel_1, .text = "В этот период возможны неудачи в работе, финансовые убытки. Не получаются ожидаемые прибыли, клиенты становятся неплатежеспособными, получение кредита затруднено. Особенно большие убытки возможны при продаже и приобретении недвижимости, покупка акций и другие капиталовложения не принесут желаемых рeзультатов."},
        {.id = "4", .inside = "1", .when = [](X x) { return ((x.EDS(kSun) < -4 && x.NAF(kMoon) > 4.5 && x.SAF(kVenus) > 1 && x.SA(kSun) > 3.5 && x.TT(kUranus) > 1 && x.SAF(kUranus) > 3 && x.SK(kUranus) < 1) || (x.SA(kSaturn) > 9 && x.TT(kPluto) > 8 && x.NS(kMars) == "POR" && x.NAF(kSaturn) > 8 && x.NAF(kPluto) > 8 && x.NAF(kMoon) > 9)); }, .to = channel_7, .text = "Напряженный период, возможна депрессия, отчуждение в личных отношениях, разочарование в своих надеждах. Откуда-то появляются дополнительные семейные заботы и хлопоты или даже драмы и трагедии."},
        {.id = "5", .inside = "4", .when = [](X x) { return x.life_score_marriage_troubles() < x.LSM() && x.NAF(kVenus) > 4 && ((x.life_score_marriage_troubles() > 60 && x.TA(kVenus) > 7 && x.TA(kMoon) > 6) || x.NK(kVenus) < 0); }, .to = channel_7, .text = "Проблемы с супругом. Надежды на партнерство не оправдаются, так как возможна разлука или отчуждение в отношениях."},
        {.id = "6", .inside = "4", .when = [](X x) { return x.SA(kNeptune) > 7 && x.SA(kSaturn) > 9 && x.TT(kSaturn) > 8; }, .to = channel_6, .text = "Неблагоприятный для здоровья период. Торможение физиологических функций организма, снижение физических сил и сопротивляемости болезням, особенно инфекционным. Дадут о себе знать хронические болезни. Возможна апатия и депрессия."},
    }},
    {.point = kMoon, .heading = "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С ЛУНОЙ ", .enter = forecast_rules::birth_time_known, .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 19 && x.SPS(kSaturn) == "POR" && x.NS(kSaturn) == "POR"; }, .to = channel_1, .text = "Период неблагоприятен для существенных перемен в делах, для нововведений."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TA(kMoon) > 6 && x.TA(kVenus) > 5; }, .to = channel_7, .text = "В любви, в браке, в семье возможны неприятные события и происшествия, особенно из-за ревности, недоверчивости, разочарования в своих чувствах или отчуждения."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.SK(kMoon) < 0 && x.TA(kMoon) > 8 && x.NS(kMoon) == "POR"; }, .to = channel_7, .text = forecast_lines::kTroubleAtHomeAndFamily},
        {.id = "4", .inside = "1", .when = [](X x) { return x.EDS(kSaturn) < 0 && x.SA(kVenus) > 8 && x.NAF(kMercury) > 9 && x.NS(kVenus) == "POR" && x.NS(kPluto) == "POR" && x.NS(kMoon) == "POR" && x.NAF(kSaturn) > 16; }, .to = channel_6, .text = "Возможны спады настроения, приступы депрессии. Колеблющееся настроение, следует опасаться заболевания, вызванного душевными переживаниями."},
        {.id = "5", .inside = "4", .when = [](X x) { return x.TA(kSaturn) > 18 && x.TA(kMoon) > 13; }, .to = channel_6, .text = "Простудные заболевания, ревматизм, подагра, заболевания кожных покровов или же желудочные заболевания. Возможен также избыток мочевой кислоты, а острые заболевания могут перейти в хронические."},
    }},
    {.point = kMercury, .heading = "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С МЕРКУРИЕМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 17; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SK(kMercury) < 0 && x.NS(kMercury) == "POR"; }, .to = channel_1, .text = "Работе и деловым контактам будет наноситься ущерб из-за неумения сконцентрироваться, нервозности и безынициативности."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.NK(kChiron) < 0 && x.SA(kMercury) > 15; }, .to = channel_9, .text = "Не пытайтесь выдавать чужие идеи за собственые, это вызовет определенные сложности с авторскими правами."},
        {.id = "4", .inside = "2", .to = channel_1, .text = "Не слишком подходящее вpемя для важных деловых встpеч и пеpеговоpов."},
        {.id = "5", .inside = "2", .when = [](X x) { return x.SS(kJupiter) == "POR"; }, .to = channel_1, .text = forecast_lines::kTripsMayNotTakePlace},
        {.id = "6", .inside = "1", .when = [](X x) { return x.TT(kVenus) > x.TH(kVenus) && x.TA(kVenus) > 8 && x.NS(kSaturn) == "POR" && x.NS(kVenus) == "POR" && x.NS(kMoon) == "POR"; }},
        {.id = "7", .inside = "6", .when = [](X x) { return x.SA(kMercury) > 7 && x.SA(kSaturn) > 7 && x.SA(kNeptune) > 6 && x.SK(kSaturn) < 0; }, .to = channel_6, .text = "Возможно появление депрессивных состояний. Из-за ослабленности иммунной системы возникает опасность как инфекционных, так и простудных заболеваний. Возможны затруднения в работе кишечника и дыхательных органов."},
        {.id = "8", .inside = "6", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.SK(kJupiter) < 0 && x.SA(kJupiter) > 7 && x.NS(kSaturn) == "POR"; }, .to = channel_1, .text = "Вполне реальными могут стать проблемы с работой. Возможны какие-то фоpмальные пpоблемы, с законом или его пpедставителями."},
    }},
    {.point = kVenus, .heading = "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С ВЕНЕРОЙ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 16 && x.NS(kSaturn) == "POR"; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TT(kUranus) > 5 && x.SA(kUranus) > 6 && x.NA(kSaturn) > x.NA(kMars) && x.NA(kSaturn) > x.NA(kVenus) && x.NAF(kUranus) > 9; }, .to = channel_7, .text = "Из-за постоянного изменения настроения провоцируется разрыв с партнером, отчуждение собственной семьи и происходит охлаждение чувств."},
        {.id = "3", .inside = "1", .to = channel_7, .text = "Любое сотрудничество в этот период осложняется тем фактом, что Вы из-за своей внешней сдержанности или неправильного отношения к другим, можете привести себя в положение полной изоляции."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.NK(kVenus) < -4 && x.SS(kMoon) == "POR" && x.SS(kSaturn) == "POR" && x.NAF(kVenus) > 15 && x.NS(kNeptune) == "POR" && x.NS(kMercury) == "POR" && x.NS(kMars) == "POR"; }, .to = channel_6, .text = "Существует опасность заболеваний почек, мочевого пузыря и желез. Подверженность простудным заболеваниям."},
        {.id = "5", .inside = "1", .when = [](X x) { return x.TT(kJupiter) > 6 && x.NS(kJupiter) == "POR" && x.NAF(kSaturn) > x.NSU(kJupiter); }, .to = channel_1, .text = "Финансовые убытки. Нужно готовиться к скромному материальному положению в данный период, сократить расходы, отложить покупку предметов роскоши и развлечения."},
    }},
    {.point = kMars, .heading = "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С Марсом ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 17 && x.NS(kSaturn) == "POR"; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.TT(kJupiter) > x.TH(kJupiter) && x.NAF(kJupiter) > 5; }, .to = channel_1, .text = "Следует опасаться неожиданных и довольно ощутимых убытков, как денежных, так и имущественных. Материальных успехов ждать не приходится, по крайней мере тех, которые получают честным путем."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.TA(kMars) > 9 && x.TT(kMars) > 5 && x.NAF(kMars) > 9 && x.NS(kVenus) == "POR"; }, .to = channel_7, .text = "Из-за своенравия, упрямства и вспыльчивости трудно сдержать себя и под влиянием аффекта могут вспыхнуть ссоры и скандалы, период не подходит для любви, помолвки и брака."},
        {.id = "4", .inside = "1", .to = channel_1, .text = forecast_lines::kBlockedActiveEnergy},
        {.id = "5", .inside = "1", .when = [](X x) { return x.EDS(kMars) < 0 && x.SA(kMars) > 8 && x.NAF(kMars) > 9 && x.NS(kMercury) == "POR"; }, .to = channel_1, .text = "Cклонность к агрессивности и вспыльчивости."},
        {.id = "6", .inside = "5", .when = [](X x) { return x.SA(kSaturn) > 8 && x.TT(kUranus) > x.TH(kVenus) && x.SA(kMercury) > 8; }, .to = channel_7, .text = "Раздражительность, беспокойство, неудовлетворенность всем и вся, равно как и депрессивное состояние, могут оказать отрицательное воздействие на партнерство и супружеские отношения."},
        {.id = "7", .inside = "1", .when = [](X x) { return x.TT(kSaturn) > x.TH(kSaturn) && x.TT(kPluto) > x.TH(kPluto); }, .to = channel_1, .text = "Вам тpудно совладать с собой, Вы требуете слишком многого от других и от себя, препятствуя собственным успехам. Внешние препятствия, правила и законы, действия начальства способны парализовать инициативу."},
        {.id = "8", .inside = "1", .when = [](X x) { return x.age() < 60 && x.TA(kSaturn) > x.TU(kJupiter) && x.SS(kJupiter) == "POR" && x.NS(kJupiter) == "POR" && x.SA(kMars) > 8 && x.SA(kPluto) > 7; }, .to = channel_1, .text = forecast_lines::kHardYearForMaterialSuccess},
        {.id = "9", .inside = "1", .when = [](X x) { return x.NK(kSaturn) < -4 && x.NAF(kMercury) > 9 && x.NAF(kPluto) > 9 && x.TT(kMercury) > 6 && x.NAF(kUranus) > 15; }, .to = channel_6, .text = "Нервные перегрузки могут приводить к стрессам. Не исключается в этот период и опасность несчастного случая, различных травм и серьезных заболеваний."},
    }},
    {.point = kJupiter, .heading = "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С Юпитером ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 17; }, .to = channel_1, .text = "Oсложнения в отношениях с начальством, борьба с собственными противниками и различные нарушения спокойствия вредят микроклимату на работе. Внешняя обстановка не способствует реализации своих стремлений и достижению целей. Деловое начинание, которое будет начато в этом году может закончится с убытком."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.TT(kMercury) > x.TH(kJupiter) && x.SK(kMercury) < 0; }, .to = channel_1, .text = "Переговоры могут иметь негативный результат."},
    }},
    {.point = kUranus, .heading = "  ДИРЕКЦИОННЫЙ САТУРН в ОППОЗИЦИИ с Ураном ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 19; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TA(kSaturn) > x.TU(kJupiter) && x.SAF(kJupiter) > 5 && x.NS(kJupiter) == "POR" && x.TT(kJupiter) > x.TH(kJupiter) && x.TS(kJupiter) == "POR"; }, .to = channel_1, .text = "Не рекомендуется рисковать даже минимально, риск возможных убытков достаточно велик!"},
        {.id = "3", .inside = "1", .when = [](X x) { return x.NS(kUranus) == "POR" && x.SS(kUranus) == "POR" && x.NS(kVenus) == "POR" && x.NS(kMoon) == "POR"; }, .to = channel_7, .text = "Попытка подвергнуть отношения серьезной проверке на прочность может привести к нарастанию кризиса в отношениях. В худшем случае, возможен неожиданный разрыв в отношениях, который причинит сильные переживания."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.TS(kUranus) == "POR" && x.TS(kPluto) == "POR" && x.TS(kMercury) == "POR" && x.NS(kMars) == "POR" && x.TA(kMars) > 13; }, .to = channel_6, .text = "Из-за отсутствия концентрации внимания возможны разного рода несчастные случаи; особенно вероятна такая опасность для людей, работающих в техническом или ремесленном секторе."},
    }},
    {.point = kNeptune, .heading = "  ДИРЕКЦИОННЫЙ САТУРН В ОППОЗИЦИИ С HEПТУНОМ ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 59 && x.age() > 17; }},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SS(kNeptune) == "POR" && x.NS(kNeptune) == "POR" && x.NS(kSaturn) == "POR" && x.TT(kSaturn) > 6; }, .to = channel_6, .text = "Изнуряющие жизненные обстоятельства, складывающиеся в этом году, могут вызвать нервное перенапряжение. В плане здоровья возможны появление спазмов (мигрени, спазмы мускулатуры и др.)."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.NAF(kPluto) > 13 && x.SA(kMars) > 8 && x.TT(kMoon) > 1 && x.SA(kSun) > 8 && x.TT(kPluto) > 2; }, .to = channel_6, .text = "Вы подвержены потерям, ущербу от несчастного случая или политического переворота."},
        {.id = "4", .inside = "3", .when = [](X x) { return ((x.SK(kMoon) < 1 && x.SA(kNeptune) > 8 && x.TT(kVenus) > 4 && x.TT(kMercury) > 2) || (x.SA(kMoon) > 4 && x.TT(kSaturn) > 5 && x.TT(kNeptune) > 2 && x.TT(kMercury) > 3) || (x.NAF(kSaturn) > 9 && x.SA(kMoon) > 4 && x.SA(kVenus) > 4 && x.SA(kJupiter) > 3 && x.SPM(kPluto) > 1.5 && x.TT(kMercury) > 3 && x.TT(kVenus) > 2 && x.TT(kSaturn) > 5 && x.TT(kPluto) > 7)); }, .to = channel_7, .text = "Между партнерами возможно возникновение неоткровенности в отношениях друг к другу, Вы страдаете от интриг или можете стать жертвой собственных и чужих иллюзий. Душевные сложности могут омрачить отношения к близким, так как Вы можете поддаться соблазну втянуться в нерадостную и запутанную ситуацию."},
        {.id = "5", .inside = "1", .when = [](X x) { return ((x.NS(kSaturn) == "POR" && x.NS(kNeptune) == "POR" && x.SA(kUranus) > 8) || (x.NAF(kSaturn) > 9 && x.SA(kMoon) > 4 && x.SA(kVenus) > 4 && x.SA(kJupiter) > 3 && x.SPM(kPluto) > 1.5 && x.TT(kMercury) > 3 && x.TT(kVenus) > 2 && x.TT(kSaturn) > 5 && x.TT(kPluto) > 9)); }, .to = channel_1, .text = "Вы можете столкнуться с предательством друзей, с крахом в бизнесе или можете быть вовлечены в разорение некоторого большого предприятия."},
    }},
    },
    {
    }};
// clang-format on

}  // namespace

// Runs the table above with the current point index as the target; its second list is empty, so no
// birth-minute rows exist here. Each inside value names an earlier row of the same point, so
// renumbering an id means changing the rows that refer to it. Under the Sun, row 3 names row 2,
// which names row 1, an age test without text: 18 and 59 fail, 19 and 58 pass. Mars's row 1 has no
// upper age limit, so row 8 carries its own, below 60. Only the Moon block has an enter test, on a
// known birth time. Texts from forecast_lines are shared constants, so rewording one there changes
// it here too.
void directed_saturn_opposition_texts(Session& s) { kTexts.run(s); }
