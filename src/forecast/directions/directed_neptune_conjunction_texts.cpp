// The directed Neptune in conjunction with the natal points, in the year
// forecast. Five rules run first on every call, before any heading.
#include "forecast/directions/directed_planet_texts.h"

#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using forecast_rules::birth_time_known;
using rules::Flow;

// Sentences that more than one row writes: a channel drops the second when
// nothing else reached it in between.
constexpr const char* kMoonRow1 = "Особенно сильно проявляются слабые черты характера, может быть трудно контролировать эмоциональную сферу своей натуры.";

// clang-format off
// Run on every call, before the target's heading, whatever the target.
const rules::Table<Labels> kOpening{"directed_neptune_conjunction_texts (opening rules)", {
    {.rows = {
        {.id = "1", .when = [](const Labels& x) { return (x.TU(kJupiter) > 9 && x.SAP(kPluto) > 65 && x.SK(kJupiter) > 5 && x.SPS(kPluto) == "DOB" && x.SAP(kJupiter) > 65 && x.NSU(kJupiter) > 8); }, .to = channel_1, .text = "Благосостояние. Переезды. Перемены. Прибыль."},
        {.id = "2", .when = [](const Labels& x) { return (x.NK(kNeptune) < -3 && x.NK(kMoon) < -3 && x.SA(kNeptune) > 9); }, .to = channel_6, .text = "Следует избегать курения, алкоголь, всяких наркотиков."},
        {.id = "3", .when = [](const Labels& x) { return (x.SK(kPluto) < 0 && x.TA(kNeptune) > 19 && x.SK(kNeptune) < 0); }, .to = channel_9, .text = "Плохо для всякого гипнотического внушения, для всякого психоанализа."},
        {.id = "4", .when = [](const Labels& x) { return (x.TA(kMars) > x.TU(kJupiter) && x.SAF(kJupiter) > 7 && x.TA(kJupiter) > 16 && x.TA(kNeptune) > 9 && x.SK(kJupiter) < -5); }, .to = channel_1, .text = "Опасность в поездках."},
        {.id = "5", .when = [](const Labels& x) { return (x.TA(kSaturn) > 19 && x.TT(kJupiter) > 5 && x.TT(kMercury) > 4 && x.TA(kMercury) > 13 && x.SK(kJupiter) < 0 && x.SK(kSaturn) < 0); }, .to = channel_1, .text = "Проигрыш, неудачные спекуляции."},
    }},
}};

// Row order matters under the Moon and Venus: the "exit" row comes first and ends the table unless
// age lies strictly between 15 and 57, so 15 and 57 are both turned away. Later rows there state
// only a lower bound, such as age above 19 in Venus row 3, and rely on that exit for the upper
// one. Moving a row above it would let it speak at 60. The Sun has no exit row, so its row 1
// carries its own 17 to 57 window. For Mars row 1, a separation of 90 or 178 passes, while 92 and
// 177 don't.
const MemberTable kNeptuneConjunction{"directed_neptune_conjunction_texts", Target::CurrentPointIndex,
    {
        {.point = kSun, .heading = "   ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С СОЛНЦЕМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((17 < x.age() && x.age() < 57) && x.NS(kMoon) == "POR" && x.NS(kSaturn) == "POR" && x.SS(kMercury) == "POR" && x.SS(kSun) == "POR"); }, .to = channel_9, .text = "Неуравновешенность и сомнения. Может пpоявляться как потеpя веpы в себя, беспокойство, иллюзии, тоска, чувство безысходности. Вpедоносны наркотики и алкоголь. Следует остерегаться также фанатизма, вовлечения в религиозные секты."},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return x.TT(kNeptune) > 5; }, .to = channel_9, .text = "Mожетe стать жертвой обмана со стороны других лиц."},
            {.id = "2", .when = [](const Labels& x) { return (x.SK(kNeptune) < -4 && x.SA(kMars) > 7 && x.NAF(x.R(7)) > x.NSU(kSun) && x.TT(x.R(7)) > 4 && x.NS(kNeptune) == "POR" && x.NS(kMars) == "POR"); }, .to = channel_7, .text = "Сомнение в верности партнера приведут к ревности и запутанности ситуации. Относительно своих близких и партнеров человек может вести себя нечестно, однако и его самого вводят в заблуждение или обманывают другие. Все тайные отношения, которые начались в этот период, позднее станут известны всем и могут вызвать скандал."},
            {.id = "3", .when = [](const Labels& x) { return (x.SK(kJupiter) < 0 && x.TA(kPluto) > 9 && x.TT(kJupiter) > 4 && x.NS(kSun) == "POR"); }, .to = channel_1, .text = "Принятие важных решений придется отложить по причине непредвиденных обстоятельств. Могут ухудшиться отношения с начальством или подчиненными, можно потерять свой авторитет, уважение и власть."},
            {.id = "4", .when = [](const Labels& x) { return (x.NAF(kNeptune) > 13 && x.NAF(kMoon) > 9 && x.SK(kNeptune) < -4 && x.TA(kNeptune) > 9 && x.TT(kNeptune) > 2); }, .to = channel_6, .text = "Опасность отравления медикаментами или ядами (алкоголем, наркотиками, пищевые отравления и пр.)."},
            {.id = "5", .when = [](const Labels& x) { return (x.TU(kNeptune) > x.TA(kSaturn) && x.SK(kNeptune) > 0 && x.NSU(kVenus) > 8); }, .to = channel_9, .text = "Это год возвышенных чувств, идеалистичности и возможности твоpческого взлета и духовного пpеобpажения."},
        }},
        {.point = kMoon, .heading = "   ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С ЛУНОЙ ", .enter = birth_time_known, .rows = {
            {.id = "exit", .when = [](const Labels& x) { return !(15 < x.age() && x.age() < 57); }, .flow = Flow::EndTable},
            {.id = "1", .to = channel_7, .text = kMoonRow1},
            {.id = "2", .when = [](const Labels& x) { return x.TA(kMoon) > 9; }, .to = channel_7, .text = "Нечестность в отношениях, тайны друг от друга, могут привести к разногласиям в отношениях. Повышенные романтические эмоции не находят никакого удовлетворения."},
            {.id = "3", .when = [](const Labels& x) { return x.TA(kVenus) > x.TU(kMoon); }, .to = channel_7, .text = "Осложнение в дружеских отношениях или смена партнера дополнительно могут осложнить жизнь."},
            {.id = "4", .when = [](const Labels& x) { return (x.age() > 19 && x.STS(kJupiter) > 1 && x.SA(kJupiter) > 7 && x.SS(kMercury) == "POR" && x.SS(kPluto) == "POR" && x.SS(kMoon) == "POR"); }, .to = channel_1, .text = "Сделки, заключенные по обоюдному согласию, могут быть серьезно нарушены, что может весьма негативно сказаться на всех дальнейших деловых отношениях."},
            {.id = "5", .when = [](const Labels& x) { return (x.SA(kMoon) > 9 && x.SK(kMoon) < -5 && x.NS(kMercury) == "POR" && x.SA(kMercury) > 9); }, .to = channel_6, .text = "Стрессы быстро могут привести к заболеваниям желудка и кишечника."},
            {.id = "5.1", .inside = "5", .when = [](const Labels& x) { return (x.NS(kSaturn) == "POR" && x.SS(kSaturn) == "POR" && x.SA(kJupiter) > 16); }, .to = channel_6, .text = "Возможное появление неврозов или различных других болезненных симптомов, а также нарушение функций эндокринной системы, может резко осложнить жизнь."},
        }},
        {.point = kMercury, .heading = "   ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С МЕРКУРИЕМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return x.age() > 16; }, .to = channel_9, .text = kMoonRow1},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return (x.age() > 18 && x.sex() == kMale && x.EDS(kMoon) < -4 && x.SA(kNeptune) > 9 && x.SA(kMoon) > 7); }, .to = channel_1, .text = "Пьянство в этот период - одна из главных опасностей."},
            {.id = "1.1.1", .inside = "1.1", .when = [](const Labels& x) { return (x.age() < 58 && x.TT(kNeptune) > x.SK(kNeptune)); }, .to = channel_7, .text = "Нечестность в отношениях, тайны друг от друга, могут привести к разногласиям."},
            {.id = "1.2", .inside = "1", .when = [](const Labels& x) { return ((18 < x.age() && x.age() < 57) && x.TA(kVenus) > 9 && x.NAF(kVenus) > 9 && x.NS(x.R(7)) == "POR"); }, .to = channel_7, .text = "Повышенные романтические эмоции не находят никакого удовлетворения. Осложнение в дружеских отношениях или смена партнера дополнительно могут осложнить жизнь."},
            {.id = "2", .when = [](const Labels& x) { return (x.NAF(x.R(5)) > 7 && x.STS(x.R(5)) > 5 && x.NS(kMercury) == "POR" && x.NS(kMoon) == "POR"); }, .to = channel_6, .text = "Возможное появление неврозов или различных других болезненных симптомов, а также нарушение функций эндокринной системы, может резко осложнить жизнь. Стрессы быстро могут привести к заболеваниям желудка и кишечника."},
        }},
        {.point = kVenus, .heading = "   ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С Венерой ", .rows = {
            {.id = "exit", .when = [](const Labels& x) { return !(15 < x.age() && x.age() < 57); }, .flow = Flow::EndTable},
            {.id = "1", .when = [](const Labels& x) { return (x.NA(kVenus) > 85 && x.SAP(kNeptune) > 50 && x.NS(kNeptune) == "DOB" && x.NS(kVenus) == "DOB"); }},
            {.id = "1.1", .inside = "1", .when = [](const Labels& x) { return x.TU(kVenus) > 7; }, .to = channel_7, .text = "Возникает вдохновение, потребность в идеальной любви, тайныe любовные связи."},
            {.id = "1.2", .inside = "1", .to = channel_9, .text = "Усиливается любовь к искусству, музыке, поэзии, воображение, альтруизм, идеализация любви, потребность любить и быть любимым, верность и преданность, способность растворяться в чувстве любви, подстраиваться под любимого человека, пробуждать чувства и чувствительность и завоевывать симпатии."},
            {.id = "2", .when = [](const Labels& x) { return (x.age() > 17 && x.NS(kVenus) == "POR" && x.NS(kMars) == "POR" && x.NS(kMoon) == "POR"); }, .to = channel_7, .text = "Во избежании ' дурных страстей ', неудовлетворенности в сфере чувств, нарушений верности, возникновения двусмысленных ситуаций в семье, обманов и беспорядочности в делах необходимо проявлять независимость, брать на себя ответственность, исключить легковерных, беззаботных людей и потребительский подход к жизни."},
            {.id = "3", .when = [](const Labels& x) { return (x.age() > 19 && x.SK(kNeptune) > 0 && x.SK(kJupiter) > 5); }, .to = channel_9, .text = "Год хорош для общественных обязанностей, культурных мероприятий, для личных дел и предприятий, для умственной работы и изобретений, для людей искусства, для поездок. Большая склонность к фантазии, потребность более высокой гармонии, чем есть на самом деле. Впадение в иллюзию. Можно быть обманутым в любви или принять за идеал своего любовного партнера, который может иметь какой-то тайный порок, или впоследствии Вас обмануть."},
            {.id = "4", .when = [](const Labels& x) { return (x.NK(kNeptune) < -2 && x.NK(kMoon) < 0 && x.TA(kNeptune) > 15 && x.SA(kNeptune) > 13 && x.SA(kMoon) > 13 && x.NAF(kNeptune) > 13 && x.NS(kMoon) == "POR" && x.SK(kNeptune) < 0 && x.SK(kMoon) < 0); }, .to = channel_1, .text = "Вовлечение в пьянство, наркоманию. Раскрытие тайн других людей."},
        }},
        {.point = kMars, .heading = "  ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С МАРСОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return ((87 < x.sep(kMars, kNeptune) && x.sep(kMars, kNeptune) < 92) || x.sep(kMars, kNeptune) > 177); }, .to = channel_1, .text = "Вы будете охвачены неудовлетворенностью собой и своим положением, что может найти выход в повышенной агрессивности."},
            {.id = "2", .when = [](const Labels& x) { return (x.SS(kVenus) == "POR" && x.SS(kMoon) == "POR" && x.SA(kNeptune) > 13); }, .to = channel_7, .text = "Эксцентричные потребности могут спровоцировать различные конфликтные ситуации, которые вполне могут завершиться расставанием или разводом."},
            {.id = "2.1", .inside = "2", .when = [](const Labels& x) { return (x.NK(kMoon) < 0 && x.SA(kMoon) > 9); }, .to = channel_7, .text = "Его причиной может стать злоупотребление алкоголем."},
            {.id = "3", .when = [](const Labels& x) { return (x.SS(kJupiter) == "POR" && x.NS(kJupiter) == "POR" && x.SA(kNeptune) > 8); }, .to = channel_1, .text = "Из-за переоценки собственных способностей или же из-за отсутствия таковых, а также из-за неправильно принятых решений или неразумного поведения, возможно ослабление положения на работе. Те люди, которые стремятся вырваться вперед, расталкивая при этом других локтями или прибегая к интригам, скорее всего потерпят неудачу в своих намерениях и испытают при этом горькое разочарование."},
            {.id = "4", .when = [](const Labels& x) { return (x.NS(kMars) == "POR" && x.SA(kMars) > 9 && x.NS(kSaturn) == "POR" && x.SA(kSaturn) > 9 && x.SA(kNeptune) > 16 && x.NS(kMoon) == "POR"); }, .to = channel_6, .text = "Повышается вероятность возникновения инфекционных и простудных заболеваний, аутоимунных нарушений, болезни на почве алкоголизма или наркомании."},
        }},
        {.point = kJupiter, .heading = "   ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С ЮПИТЕРОМ "},
        {.point = kSaturn, .heading = "   ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С Сатурном ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.SA(kJupiter) > 7 && x.STS(kJupiter) > x.TH(kJupiter) && x.SA(kMercury) > x.SU(kSaturn) && x.STS(kSaturn) > x.TH(kSaturn) && x.SA(kNeptune) > 8 && x.NA(kNeptune) > 65); }, .to = channel_1, .text = "Oпределенные трудности для успешного ведения дел, карьерного, профессионального продвижения, затуманивание цели, искаженный взгляд на возможность реализации в той или иной области."},
            {.id = "2", .when = [](const Labels& x) { return (x.SA(kSaturn) > 5 && x.TT(kNeptune) > x.TH(kSaturn) && x.SS(kMoon) == "POR" && x.SA(kMoon) > 8 && x.STS(kSaturn) > x.TH(kSaturn) && x.SA(kNeptune) > 7 && x.NA(kNeptune) > 65); }, .to = channel_1, .text = "Недисциплинированность, леность, апатия."},
            {.id = "3", .when = [](const Labels& x) { return (x.SA(kSaturn) > 8 && x.TT(kNeptune) > x.TH(kMars) && x.SS(kPluto) == "POR" && x.TT(kSaturn) > 2 && x.SA(kNeptune) > 7 && x.NA(kNeptune) > 60); }, .to = channel_1, .text = "Период внутреннего кризиса. Ослабление возможности продуктивно работать."},
            {.id = "4", .when = [](const Labels& x) { return (x.SA(kSaturn) > 5 && x.TH(kNeptune) > 1 && x.SS(kNeptune) == "DOB" && x.TH(kVenus) > x.TT(kVenus) && x.SU(kNeptune) > 7 && x.NA(kNeptune) > 65); }, .to = channel_9, .text = "Успехи возможны лишь в искусстве, музыке, шоу-бизнесе, медицинской, фармацевтической, культурной или религиозной деятельности, но и то лишь при условии максимальной концентрации и готовности преодолевать различные препятствия, отказе от консервативных взглядов."},
            {.id = "5", .when = [](const Labels& x) { return (x.NAF(kPluto) > 3 && x.SA(kJupiter) > 9 && x.SS(kMars) == "POR" && x.STS(kJupiter) > 1 && x.SA(kNeptune) > 8 && x.NA(kPluto) > 75); }, .to = channel_1, .text = "Следует избегать конфликтов с законов и участия в деятельности криминальных элементов. Заблуждения относительно состояния финансов и Вашей репутации."},
            {.id = "6", .when = [](const Labels& x) { return (x.TT(kJupiter) > 5 && x.TT(kLilith) > 3 && x.SA(kLilith) > x.SU(kSelena) && x.SA(kPluto) > 8 && x.SA(kJupiter) > 7 && x.SA(kMars) > 7 && x.STS(kJupiter) > 1 && x.SA(kNeptune) > 6 && x.NA(kPluto) > 70); }, .to = channel_1, .text = "Активизация действий Ваших врагов. Вовлечение в обманы, интриги, мошенничество, финансовые авантюры. Возможность бесчестия, скандалов и выражения недоверия к Вам, большая угроза для Вашей репутации и карьеры."},
        }},
        {.point = kUranus, .heading = "  ДИРЕКЦИОННЫЙ HEПTУН В СОЕДИНЕНИИ С УРАНОМ ", .rows = {
            {.id = "1", .when = [](const Labels& x) { return (x.age() > 17 && x.SNST() > x.SNAT() && x.SK(kUranus) > 3 && x.SU(kNeptune) > 5 && x.SK(kNeptune) > 2); }, .to = channel_9, .text = "Mожно получить прозрение в пути достижения своих целей. Интерес к мистическим, оккультным и парапсихологическим предметам."},
            {.id = "2", .when = [](const Labels& x) { return (x.SU(kJupiter) > 5 && x.NA(kNeptune) > 70 && (19 < x.age() && x.age() < 57) && x.NA(kUranus) > 55 && x.SK(kNeptune) > 3); }, .to = channel_9, .text = "Период внутренних перемен, духовного прозрения, интуитивных озарений и вдохновенного творчества. Может произойти переворот в сознании."},
            {.id = "3", .when = [](const Labels& x) { return (x.TA(kNeptune) > 9 && x.NAF(kChiron) > 5 && x.TT(kPluto) > 3 && x.TT(kNeptune) > 2 && x.SA(kPluto) > 9 && x.NA(kNeptune) > 60 && (16 < x.age() && x.age() < 65) && x.NA(kPluto) > 65 && x.SA(kLilith) > 7); }, .to = channel_1, .text = "Вы должны остерегаться обмана, мошенничества, можете стать жертвой угроз, шантажа и интриг."},
        }},
    }};
// clang-format on

}  // namespace

// Runs two tables in a fixed order for one target point. The point has to be worked out here
// because the opening rules are a plain rules table that takes ready-made labels, whereas the
// member table could find its target from the session. Both tables may write to the same channels,
// so swapping the two runs would put the opening sentences after the heading and could change
// which repeated sentences get dropped.
void directed_neptune_conjunction_texts(Session& s) {
    // The target kind must stay the same as the one given to kNeptuneConjunction. If only one of
    // them were changed, the point chosen here would no longer be the kind of point that table is
    // declared for.
    const int k = target_point(s, Target::CurrentPointIndex);
    // The labels are tied to both the session and the point, so k has to be known first. The
    // opening conditions read every value through x, from dignity codes to planet scores.
    Labels x(s, k);
    // These rules belong to no member, so they are tested even when k matches none of the points
    // listed in the second table. They have no nesting, else rows or early exit, so one call can
    // write several sentences. Some still exclude each other through their conditions:
    // SK(kJupiter) of 6 can satisfy row 1 but rules out rows 4 and 5, while -6 rules out row 1 and
    // meets that part of both 4 and 5. At -3 only row 5 of those three remains possible.
    kOpening.run(s, x);
    // Passing k keeps this table on the same point that the opening rules were given. A point with
    // no entry, such as the north node, has no heading or rows here, and Jupiter has a heading but
    // no rows. The early exits under the Moon and Venus come too late to hold back the opening
    // sentences, which have already been handled by then.
    kNeptuneConjunction.run(s, k);
}
