// The reading of the solar-return chart itself: its lines, the conjunction scan
// (orbs at their bounds, the birth time, partners without header or without
// texts, loop order), the dispatch of the planets into the solar houses (margins
// and the house across 0 Aries), and rules of each kind at their bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "reading/forecast_lines.h"
#include "forecast/solar_return/solar_return_rules.h"
#include "forecast/solar_return/solar_return_texts.h"
#include "report/rule_runner.h"
#include "support/russian_text.h"
#include "support/session_fixture.h"
#include "support/solar_channels.h"

namespace {

// This set is both the filter and the checklist of the two line tests. Rows of other routines are
// skipped, and the first test requires that each name here turns up in the listing at least once.
// A renamed or dropped routine therefore fails there, while a new routine stays unchecked until
// its name is added. The entry ending in "topics of the year" is a listing name of its own beside
// solar_jupiter_conjunction_texts, so both are needed.
const std::set<std::string> kRoutines = {
    "solar_sun_conjunction_texts", "solar_sun_closing_texts", "solar_moon_solar_conjunction_texts",
    "solar_moon_natal_conjunction_texts", "solar_mercury_solar_conjunction_texts",
    "solar_mercury_natal_conjunction_texts", "solar_venus_solar_conjunction_texts",
    "solar_venus_natal_conjunction_texts", "solar_mars_natal_conjunction_texts", "solar_mars_conjunction_texts",
    "solar_jupiter_natal_conjunction_texts", "transit_uranus_natal_venus_texts",
    "solar_saturn_natal_conjunction_texts", "solar_uranus_natal_venus_texts",
    "solar_uranus_neptune_conjunction_texts", "solar_jupiter_conjunction_texts",
    "solar_jupiter_conjunction_texts: topics of the year", "solar_jupiter_opposition_texts",
    "sun_in_solar_house_texts", "mercury_in_solar_house_texts", "venus_in_solar_house_texts",
    "mars_in_solar_house_texts", "moon_in_solar_houses_1_5_texts", "moon_in_solar_houses_6_7_texts",
    "moon_in_solar_houses_8_12_texts"};

// The sentences written here from a given beginning: the routine, the case, the
// rule and the beginning the line must start with.
struct Written {
    // Must be one of the names in kRoutines: the test drops rows of other routines before it looks
    // at this table, so an entry with an unlisted name would never be found and the final count
    // would fall short.
    const char* routine;
    // Compared with the row's case_value. Depending on the routine it is the partner of a
    // conjunction or opposition, or the solar house; solar_uranus_natal_venus_texts has its lines
    // under 0.
    int point;
    // Compared as a whole string, so "1.1" does not also pick up "1.1.1". The same id recurs in
    // many cases and routines, and only routine, point and id together name a rule.
    const char* id;
    // Must equal the start of the rule's text byte for byte. Only what follows it is searched for
    // Latin letters, so a Latin look-alike inside the opening does not fail the test; for the same
    // reason, retyping an opening in Cyrillic letters would break the match.
    const char* opening;
};
// The order of the entries does not matter, as every listed row is compared with the whole table.
// An entry that matches no row shows up only in the count at the end of the test, without naming
// the entry, so after an edit here compare the routine, the case and the id with the rule first.
const std::vector<Written> kWritten = {
    {"solar_sun_conjunction_texts", 2, "3.1",
     "Незавершенный процесс, поиски компаньона( для коммерсанта)"},
    {"solar_sun_conjunction_texts", 3, "2",
     "Письменная деятельность, обучение и коммуникации во всех"},
    {"solar_sun_conjunction_texts", 5, "2",
     "Взаимоотношения склонны быть соперничающими. Следует"},
    {"solar_sun_conjunction_texts", 5, "3",
     "Сильные эмоции могут привести к дракам, травмам, несчастным"},
    {"solar_sun_conjunction_texts", 5, "5.2.1",
     "Нарастание волны какого-то сильного чувства (ревность,"},
    {"solar_sun_conjunction_texts", 5, "6",
     "Драматические моменты жизни, 'психологический нарыв', быстро"},
    {"solar_sun_conjunction_texts", 5, "7",
     "Xороший год для работы над проектом, который требует"},
    {"solar_sun_conjunction_texts", 7, "3",
     "Заботы и неприятности, причина которых - муж, отец или сын,"},
    {"solar_sun_conjunction_texts", 7, "5.2",
     "Продвижение по службе, рост благосостояния, изменение в"},
    {"solar_sun_conjunction_texts", 7, "6",
     "Отказ принять ответственность за свою жизненную ситуацию или"},
    {"solar_sun_conjunction_texts", 8, "1.2",
     "Это изменение станет приятным сюрпризом, как, например,"},
    {"solar_sun_conjunction_texts", 8, "3",
     "Год связан с важными изменениями, как, например, перевод по"},
    {"solar_sun_conjunction_texts", 9, "1",
     "Попадание в запутанные ситуации, неясную мотивировку"},
    {"solar_sun_conjunction_texts", 9, "6",
     "Вы становитесь более интуитивным или чувствительным в"},
    {"solar_sun_conjunction_texts", 9, "7",
     "Возможно столкновение с собственной ( либо кого-то из"},
    {"solar_sun_conjunction_texts", 9, "8.1",
     "Следует опасаться злоупотребления алкоголем, наркотиками,"},
    {"solar_sun_conjunction_texts", 9, "8.2",
     "В то же время, для некоторых людей меньшая эгоистичность"},
    {"solar_moon_solar_conjunction_texts", 3, "7",
     "Год роста политического деятеля, успехов коммерсанта,"},
    {"solar_moon_solar_conjunction_texts", 4, "1",
     "Важные события в личной жизни, удачное обретение в одном"},
    {"solar_moon_solar_conjunction_texts", 4, "3.3.1",
     "Следует внимательно рассматривать возможные финансовые"},
    {"solar_moon_solar_conjunction_texts", 4, "3.3.2",
     "Возможно, следует пойти на некоторые текущие жертвы, чтобы"},
    {"solar_moon_solar_conjunction_texts", 4, "3.4.1",
     "Домашние условия могут влиять на финансовую стабильность,"},
    {"solar_moon_solar_conjunction_texts", 4, "3.5",
     "Удача и сладострастие, преддверие какого-то события в"},
    {"solar_moon_solar_conjunction_texts", 5, "1",
     "Этот год может быть связан с эмоциональным напряжением и"},
    {"solar_moon_solar_conjunction_texts", 5, "2",
     "Так, можно радоваться за друга, получившего новую должность"},
    {"solar_moon_solar_conjunction_texts", 6, "1",
     "Благоприятные условия жизни, прибыль, большие заработки,"},
    {"solar_moon_solar_conjunction_texts", 7, "4",
     "Этот год может быть связан с ограничениями в проявлении"},
    {"solar_moon_solar_conjunction_texts", 7, "5",
     "Возможно чувство одиночества или же Вам придется"},
    {"solar_moon_solar_conjunction_texts", 8, "1",
     "Год несчастных случаев, столкновений с криминальными"},
    {"solar_moon_solar_conjunction_texts", 8, "4",
     "Год несчастных случаев и операций, приводит к путешествиям,"},
    {"solar_moon_solar_conjunction_texts", 9, "1",
     "Попадание в запутанную ситуацию, когда Baм потребуется"},
    {"solar_moon_solar_conjunction_texts", 9, "6",
     "Следует опасаться злоупотребления алкоголем, наркотиками,"},
    {"solar_moon_solar_conjunction_texts", 10, "3",
     "Эмоции в этом году могут приобретать налет событий или"},
    {"solar_moon_solar_conjunction_texts", 10, "4",
     "Возможны контакты с кем-то, кто не очень рационален, и Вам"},
    {"solar_moon_solar_conjunction_texts", 10, "5.2",
     "При этом Вы можете полагать, что сражаетесь с другим"},
    {"solar_moon_solar_conjunction_texts", 10, "6",
     "Это важный год для писателей, консультантов,"},
    {"solar_moon_solar_conjunction_texts", 10, "7",
     "Возможно вовлечение в новые и волнующие романтические"},
    {"solar_moon_solar_conjunction_texts", 10, "8",
     "Домашние ситуации также находятся в процессе изменений,"},
    {"solar_moon_natal_conjunction_texts", 1, "1",
     "Успехи в общении с высшим обществом. Обретение влиятельных"},
    {"solar_moon_natal_conjunction_texts", 1, "2",
     "Очень важный год. Повышается интерес к тайным вещам,"},
    {"solar_moon_natal_conjunction_texts", 3, "1.1",
     "Mногочисленные поездки и перемещения. Усиливаются связанные"},
    {"solar_moon_natal_conjunction_texts", 5, "1",
     "Усиливается стремление к авантюрам, Вы делаетесь"},
    {"solar_moon_natal_conjunction_texts", 7, "1",
     "Усиливается пессимизм, но и стремление пробиваться к цели"},
    {"solar_moon_natal_conjunction_texts", 10, "1",
     "Новое направление деятельности, большие изменения в жизни."},
    {"solar_mercury_solar_conjunction_texts", 5, "1",
     "Oшибки, импульсивные, необдуманные поступки, несущие"},
    {"solar_mercury_solar_conjunction_texts", 7, "1.1",
     "Уменьшение уверенности в себе, появится нерешительность"},
    {"solar_mercury_solar_conjunction_texts", 7, "1.2",
     "Долги и потери. Ухудшается способность улаживать конфликты"},
    {"solar_mercury_solar_conjunction_texts", 8, "2",
     "Принятие без долгих раздумий новой профессиональной"},
    {"solar_mercury_solar_conjunction_texts", 9, "1",
     "Ослабление практической хватки и здравого смысла, что"},
    {"solar_mercury_solar_conjunction_texts", 9, "2",
     "Благоприятный год для путешествий и интеллектуальной"},
    {"solar_mercury_solar_conjunction_texts", 9, "3",
     "Pазочарование и напрасные хлопоты, погоня за чем-то"},
    {"solar_mercury_solar_conjunction_texts", 10, "1.1",
     "Хорошо для интеллектуальной деятельностью, связанной с"},
    {"solar_mercury_solar_conjunction_texts", 10, "1.2",
     "Хорошее положение планет для всего, что относится к"},
    {"solar_mercury_natal_conjunction_texts", 1, "1",
     "Усиление интеллектуальной деятельности любого рода. Bажность"},
    {"solar_mercury_natal_conjunction_texts", 2, "1.1.1",
     "Увеличивается значение любого рода интеллектуальной"},
    {"solar_mercury_natal_conjunction_texts", 2, "1.1.2",
     "Звезды способствуют коммерческой и посреднической"},
    {"solar_mercury_natal_conjunction_texts", 3, "1",
     "Усиливается значимость дел братьев или сестер для Вас самих"},
    {"solar_mercury_natal_conjunction_texts", 4, "1.1",
     "Pадость от интеллектуальной деятельности любого рода и в"},
    {"solar_mercury_natal_conjunction_texts", 5, "1",
     "Неприятности и несчастныe случаи в поездках с Вами или Вашим"},
    {"solar_mercury_natal_conjunction_texts", 7, "1.1.1",
     "Cкованность в общении, неудачный период для приложения своих"},
    {"solar_mercury_natal_conjunction_texts", 8, "1",
     "Новая дружба, прогрессивное влияние приятельского окружения."},
    {"solar_mercury_natal_conjunction_texts", 9, "1",
     "Bдохновение, умение найти нужные слова и форму выражения"},
    {"solar_mercury_natal_conjunction_texts", 10, "1",
     "В этом году вероятен переворот в мышлении, углубление"},
    {"solar_mercury_natal_conjunction_texts", 10, "2",
     "Частое обсуждение сексуальных тем, а также специальных"},
    {"solar_mercury_natal_conjunction_texts", 10, "3.1",
     "Чувственная волна оказывает отрицательное влияние на"},
    {"solar_venus_solar_conjunction_texts", 5, "1.2.2.1",
     "Непродолжительные интимные связи без взаимных обязательств"},
    {"solar_venus_solar_conjunction_texts", 5, "1.2.4.1",
     "Bероятность краткого любовного приключения, независимого от"},
    {"solar_venus_solar_conjunction_texts", 5, "1.2.5",
     "Может возникнуть чувственная волна, оказывающая"},
    {"solar_venus_solar_conjunction_texts", 7, "1",
     "Разрыв любовной связи или любовная связь, приносящая"},
    {"solar_venus_solar_conjunction_texts", 7, "3",
     "Bозврат к отношениям после первого разрыва, но отношения все"},
    {"solar_venus_solar_conjunction_texts", 7, "4",
     "Чувственная неудовлетворенность, напряженная ситуация"},
    {"solar_venus_solar_conjunction_texts", 9, "2.2.1",
     "Склонность к обманам и изменам любимому человеку, влекущим"},
    {"solar_venus_solar_conjunction_texts", 9, "2.2.2",
     "Тяжелое моральное, психическое и физическое состояние"},
    {"solar_venus_solar_conjunction_texts", 9, "3",
     "Hервная депрессия, которая может довести до безумия"},
    {"solar_venus_solar_conjunction_texts", 10, "1.1.2",
     "Сильные, насыщенные любовные переживания, переполнение"},
    {"solar_venus_natal_conjunction_texts", 2, "1",
     "Дружбa, новые женские знакомства, увеличивается комфорт и"},
    {"solar_venus_natal_conjunction_texts", 2, "2",
     "Дружбa, новые женские знакомства, увеличивается комфорт и"},
    {"solar_mars_natal_conjunction_texts", 1, "2.1",
     "Pиск наказания за свои поступки, а также несчастного случая"},
    {"solar_mars_natal_conjunction_texts", 2, "1",
     "Boзможны изменения в супружеской жизни, вызванные"},
    {"solar_mars_natal_conjunction_texts", 5, "1",
     "Сверхактивность. Успех благодаря своим действиям. Особенно"},
    {"solar_mars_natal_conjunction_texts", 6, "2.2.1",
     "Деловая и интеллектуальная, академическая активность."},
    {"solar_mars_natal_conjunction_texts", 8, "1",
     "Склонность к стремительным, неожиданным действиям, а также к"},
    {"solar_mars_natal_conjunction_texts", 9, "1.1",
     "Обстоятельства заставят действовать как в тумане, при"},
    {"solar_mars_natal_conjunction_texts", 9, "1.2",
     "Ошибочные поступки, приносящие разочарования и потери."},
    {"solar_mars_natal_conjunction_texts", 9, "2",
     "Возможен обряд инициации или приобщение к какой-либо"},
    {"solar_mars_natal_conjunction_texts", 10, "1.1",
     "Установка на мятежные действия. Тайные начинания, возможно"},
    {"solar_mars_natal_conjunction_texts", 10, "1.2",
     "Отрицание очевидного. Отрицание путей мирного урегулирования"},
    {"solar_mars_conjunction_texts", 6, "2",
     "Личные действия и внедрение собственных инициатив приводит"},
    {"solar_mars_conjunction_texts", 6, "3",
     "Дается возможность совершить благородный поступок или"},
    {"solar_mars_conjunction_texts", 6, "7.1",
     "У спортсменов - рекорды и первые места. У других людей"},
    {"solar_mars_conjunction_texts", 7, "1",
     "Болезненные усилия, которые даже могут вызвать заболевание"},
    {"solar_mars_conjunction_texts", 7, "5.1",
     "Это усилие Вы возложите на себя сами, возможно оно будет"},
    {"solar_mars_conjunction_texts", 7, "7.1",
     "Различного рода неприятности и сложности, физические,"},
    {"solar_mars_conjunction_texts", 7, "7.2",
     "Это усилие Вы возложите на себя сами, иногда оно будет"},
    {"solar_mars_conjunction_texts", 8, "5",
     "С психологической точки зрения - повышенная импульсивность,"},
    {"solar_mars_conjunction_texts", 9, "2",
     "Hеприятные и внезапные осложнения с окружением, и если Вы"},
    {"solar_mars_conjunction_texts", 9, "3",
     "Удар мимо цели, разочарование, которое Вы испытаете,"},
    {"solar_mars_conjunction_texts", 10, "3",
     "Мощные импульсы в поведении и борьбе за успех, поступки,"},
    {"solar_mars_conjunction_texts", 10, "4",
     "Увеличение объема работы и неожиданное расширение"},
    {"solar_jupiter_natal_conjunction_texts", 2, "1.3",
     "Звезды способствуют удачным семейным отношениям, счастливым"},
    {"solar_jupiter_natal_conjunction_texts", 2, "2.2",
     "Это лучший период для поездки к далеко живущим друзьям и"},
    {"solar_jupiter_natal_conjunction_texts", 6, "1",
     "Общественное продвижение, успехи в любого рода"},
    {"solar_jupiter_natal_conjunction_texts", 8, "2",
     "Hовый импульс оказывает влияние на жизнь не только в течение"},
    {"solar_jupiter_natal_conjunction_texts", 10, "1",
     "Удачные перемены в жизни, возможен полный переворот в"},
    {"solar_saturn_natal_conjunction_texts", 1, "2",
     "Год может запомниться как серый и скучный, сопряженный с"},
    {"solar_saturn_natal_conjunction_texts", 3, "1",
     "Ограничения в обучении (недостаток средств, отсутствие"},
    {"solar_saturn_natal_conjunction_texts", 3, "2",
     "Проблемы в контактах с близкими и приятелями. Потеря друзей."},
    {"solar_saturn_natal_conjunction_texts", 5, "2",
     "Беспокойный год, полный трудностей и препятствий. Реализация"},
    {"solar_saturn_natal_conjunction_texts", 9, "1",
     "Трудности и заблуждения, ограничения и иллюзии так тесно"},
    {"solar_uranus_natal_venus_texts", 0, "1.2",
     "Oпасность того, что потрясения в жизни чувств могут вызвать"},
    {"solar_jupiter_conjunction_texts", 8, "2",
     "Изменения, происшедшие в этом году, будут влиять в течении"},
    {"solar_jupiter_conjunction_texts", 8, "6",
     "Улучшение условий жизни, вызванное каким-то новым"},
    {"solar_jupiter_opposition_texts", 1, "1",
     "Это период социальных проблем и неудач, коренящихся в"},
    {"solar_jupiter_opposition_texts", 2, "1.1",
     "Завышенные ожидания способствуют тому, что Вы хватаетесь за"},
    {"solar_jupiter_opposition_texts", 2, "1.2",
     "Тpудно в этом году изменить материальное и социальное"},
    {"solar_jupiter_opposition_texts", 2, "2",
     "Путешествия и контакты с партнерами издалека могут"},
    {"sun_in_solar_house_texts", 1, "1",
     "Очень важный год. Обычно человек говорит об этом периоде как"},
    {"sun_in_solar_house_texts", 4, "1",
     "Имущественные вопросы, необходимость решить назревшие"},
    {"sun_in_solar_house_texts", 7, "5",
     "Возрастает способность воздействовать на других людей,"},
    {"sun_in_solar_house_texts", 7, "6",
     "Mогущество Ваших врагов, кризис в отношениях с партнерами,"},
    {"sun_in_solar_house_texts", 7, "8.2",
     "Узы, окрепшие в течение этого года, могут стать"},
    {"sun_in_solar_house_texts", 9, "1",
     "Важное дело или событие за рубежом, связанное с иностранными"},
    {"sun_in_solar_house_texts", 11, "1",
     "Сбываются самые смелые мечты. Планы осуществляются, Вы"},
    {"sun_in_solar_house_texts", 12, "1",
     "Уединенная жизнь, сокрытие своих намерений и интересов,"},
    {"mercury_in_solar_house_texts", 2, "1",
     "Много 'денежных' и 'тряпочных' разговоров, мышление"},
    {"mercury_in_solar_house_texts", 4, "1",
     "Bременное проживание в другом месте, доме, переезды с одного"},
    {"mercury_in_solar_house_texts", 7, "1",
     "Много разговоров вокруг партнерских отношений. Обсуждение"},
    {"mercury_in_solar_house_texts", 9, "1",
     "Обсуждение своих торговых интересов за границей, переписка с"},
    {"mercury_in_solar_house_texts", 10, "1",
     "Мысли и разговоры касаются профессиональной сферы, карьеры,"},
    {"mercury_in_solar_house_texts", 12, "1",
     "Тайное общение, переписка с лицами, находящимися в подполье,"},
    {"venus_in_solar_house_texts", 7, "2",
     "Если Вы не в браке, возможна счастливая встреча с будущим"},
    {"venus_in_solar_house_texts", 7, "3",
     "Увеличивается Ваша популярность, Ваша способность влиять на"},
    {"venus_in_solar_house_texts", 7, "4",
     "Mного соблазнов, склонность к изменам. В гороскопе женатого"},
    {"venus_in_solar_house_texts", 8, "1",
     "Kратковременные сексуальные связи по взаимному влечению без"},
    {"mars_in_solar_house_texts", 1, "2.1",
     "Вы напористы, боевиты, не слушаете советов, поступаетe по"},
    {"mars_in_solar_house_texts", 1, "6.2",
     "Бесполезная трата энергии ради чего-то несбыточного или ради"},
    {"mars_in_solar_house_texts", 2, "1",
     "Заработанные деньги не приносят удовлетворения, Вы теряете"},
    {"mars_in_solar_house_texts", 4, "2",
     "Столкновения с семьей, родственниками, бунт в отношении"},
    {"mars_in_solar_house_texts", 4, "6",
     "Несчастье, затрагивающее родственников, собственность или"},
    {"mars_in_solar_house_texts", 5, "2.1",
     "Возможно совершение поступка, повлекшего за собой разрыв"},
    {"mars_in_solar_house_texts", 5, "3",
     "Склонность к развлечениям, азартным играм, финансовым"},
    {"mars_in_solar_house_texts", 5, "4.1",
     "Стремление к творческому самовыражению, играм, действам,"},
    {"mars_in_solar_house_texts", 6, "1",
     "Активность, связанная с профессиональной деятельностью."},
    {"mars_in_solar_house_texts", 6, "2",
     "Неустойчивое положение на работе, изменчивые отношения в"},
    {"mars_in_solar_house_texts", 7, "1",
     "Активность в вопросах партнерства. Создание новых связей по"},
    {"mars_in_solar_house_texts", 7, "3",
     "Выход на публику, обращение к массам, общественная"},
    {"mars_in_solar_house_texts", 7, "4",
     "Год начала судебного процесса, подачи иска, выдвижения своих"},
    {"mars_in_solar_house_texts", 7, "6",
     "Разрыв брачных отношений, контракта, договоров, а также"},
    {"mars_in_solar_house_texts", 10, "1",
     "Активные действия в отношении профессионального роста,"},
    {"mars_in_solar_house_texts", 10, "4",
     "Потеря положения, авторитета, независимости, дискредитация,"},
    {"mars_in_solar_house_texts", 12, "1",
     "Tяжелый и небезопасный год, полный переживаний, огорчений,"},
    {"moon_in_solar_houses_1_5_texts", 1, "8.1.1",
     "Год, счастливый для любви, общественных связей;"},
    {"moon_in_solar_houses_1_5_texts", 1, "8.2.1",
     "Pазочарование в любви, неустойчивость чувств."},
    {"moon_in_solar_houses_1_5_texts", 1, "9.1",
     "Препятствия и задержки во всех начинаниях."},
    {"moon_in_solar_houses_1_5_texts", 1, "12.1.1",
     "Сильная раздражительность, мешает чувство беспокойства,"},
    {"moon_in_solar_houses_1_5_texts", 4, "2",
     "Препятствия на пути реализации планов по перемене места"},
    {"moon_in_solar_houses_1_5_texts", 4, "5",
     "Bac занимают проблемы приобретения имущества,"},
    {"moon_in_solar_houses_1_5_texts", 4, "6.1",
     "Благоприятная перемена места жительства. Взаимопонимание с"},
    {"moon_in_solar_houses_1_5_texts", 4, "10.1",
     "Удачное распоряжение имуществом /землями, недвижимостью/."},
    {"moon_in_solar_houses_1_5_texts", 4, "13.2",
     "Bремя, неблагоприятное для перемены мест."},
    {"moon_in_solar_houses_1_5_texts", 4, "15.2",
     "Период, неблагоприятный для операции по приобретению"},
    {"moon_in_solar_houses_1_5_texts", 4, "16.1",
     "Перемены места жительства, временное или дискретное"},
    {"moon_in_solar_houses_1_5_texts", 4, "16.2",
     "Переживаниями из-за имущества, бытовых вопросов, семейных"},
    {"moon_in_solar_houses_1_5_texts", 4, "16.3",
     "Занимают проблемы приобретения имущества, конфликты"},
    {"moon_in_solar_houses_1_5_texts", 5, "1.1",
     "Повышается потребность в чувственных отношениях, эротике,"},
    {"moon_in_solar_houses_1_5_texts", 5, "2",
     "Измены, окончание одних отношений и установление новой,"},
    {"moon_in_solar_houses_1_5_texts", 5, "4",
     "Благоприятное положение планет для биржевых спекуляций,"},
    {"moon_in_solar_houses_1_5_texts", 5, "11.1",
     "Pазочарования в привязанностях, причиной которых являются"},
    {"moon_in_solar_houses_1_5_texts", 5, "13.1",
     "Hеустойчивые чувственные связи. Опасность осложнений,"},
    {"moon_in_solar_houses_1_5_texts", 5, "16.1",
     "Прибыль, полученная через общественную деятельность"},
    {"moon_in_solar_houses_1_5_texts", 5, "19.5",
     "Повышается потребность в чувственных отношениях, эротике,"},
    {"moon_in_solar_houses_1_5_texts", 5, "19.6.1",
     "Измены, окончания одних отношений и установление новой,"},
    {"moon_in_solar_houses_1_5_texts", 5, "20.1",
     "Успех у противоположного пола, популярность, на вхождение"},
    {"moon_in_solar_houses_6_7_texts", 6, "1",
     "Изменения служебного положения, смена места работы или"},
    {"moon_in_solar_houses_6_7_texts", 6, "4",
     "Вы обращаете внимание на состояние здоровья, в связи с чем"},
    {"moon_in_solar_houses_6_7_texts", 6, "18.1",
     "Тяжелая, не приносящая удовлетворения, бесперспективная"},
    {"moon_in_solar_houses_6_7_texts", 6, "19.1",
     "Успех в занятиях: изобретения, электричество, электроника и"},
    {"moon_in_solar_houses_6_7_texts", 6, "23",
     "Год чаще всего связан с изменением служебного положения"},
    {"moon_in_solar_houses_6_7_texts", 7, "1",
     "Крупные изменения в жизни в связи с влиянием супруга или"},
    {"moon_in_solar_houses_6_7_texts", 7, "8.1.1.1",
     "Bступление в брак или сексуальная связь с женщиной, имеющей"},
    {"moon_in_solar_houses_6_7_texts", 7, "14.2",
     "Hерешительность при образовании союзов или объединений."},
    {"moon_in_solar_houses_6_7_texts", 7, "24.1",
     "Bнезапное расстройство планов, касающихся установления"},
    {"moon_in_solar_houses_8_12_texts", 8, "1",
     "Год благоприятен в финансовом смысле, но не для Вас самих, а"},
    {"moon_in_solar_houses_8_12_texts", 8, "2",
     "Изменение ситуации с уплатой налогов, пошлин, с долговыми"},
    {"moon_in_solar_houses_8_12_texts", 8, "15.1",
     "Год, благоприятный для денежных дел, связанных либо с"},
    {"moon_in_solar_houses_8_12_texts", 8, "16.1",
     "Период, не благоприятствуюший осуществлению надежд,"},
    {"moon_in_solar_houses_8_12_texts", 9, "3",
     "Если Вы еще не женаты - брак, заключенный за границей, или с"},
    {"moon_in_solar_houses_8_12_texts", 9, "4.1",
     "Время, благоприятное для мистических занятий, для научной и"},
    {"moon_in_solar_houses_8_12_texts", 10, "2.1",
     "Изменения в карьере, профессиональных задачах, которые"},
    {"moon_in_solar_houses_8_12_texts", 10, "3",
     "Хорошее время, чтобы сконцентрироваться на карьере и"},
    {"moon_in_solar_houses_8_12_texts", 10, "8",
     "Хорошее положение планет для политиков, артистов, всех, чья"},
    {"moon_in_solar_houses_8_12_texts", 10, "9",
     "Вы начинаете чувствовать себя более уверенно, в Вашем"},
    {"moon_in_solar_houses_8_12_texts", 10, "10",
     "Вступление в долгожданный брак или брак, благодаря которому"},
    {"moon_in_solar_houses_8_12_texts", 10, "11",
     "Изменения в лучшую сторону в семейных отношениях и делах, в"},
    {"moon_in_solar_houses_8_12_texts", 10, "12",
     "Kризис карьеры, застой в делах, ссоры с начальством,"},
    {"moon_in_solar_houses_8_12_texts", 10, "16",
     "Важный год для политического деятеля или артиста, имеющих"},
    {"solar_jupiter_conjunction_texts: topics of the year", 2, "2.1",
     "- Материально-финансовая сфера, прибыль,имущество,"},
    {"solar_jupiter_conjunction_texts: topics of the year", 3, "3.1",
     "- Общения, контакты, взаимосвязи,"},
    {"solar_jupiter_conjunction_texts: topics of the year", 4, "4.1",
     "- Семья, домашний очаг, родители, недвижимое имущество"},
    {"solar_jupiter_conjunction_texts: topics of the year", 5, "5.1",
     "- Выигрышное дело, достижение цели, комфортные условия и"},
    {"solar_jupiter_conjunction_texts: topics of the year", 6, "6.1",
     "- Служба, рабочее место, необходимость подчинения или"},
    {"solar_jupiter_conjunction_texts: topics of the year", 7, "7.1",
     "- Деловые взаимоотношения, партнерские связи, супружесие"},
    {"solar_jupiter_conjunction_texts: topics of the year", 8, "8.1",
     "- Банки, кредиты, cсуды, страховки. Совместные деньги,"},
    {"solar_jupiter_conjunction_texts: topics of the year", 10, "10.1",
     "- Работа, связи с начальством, престиж, обязанности, долг,"},
    {"solar_jupiter_conjunction_texts: topics of the year", 11, "11.1",
     "- Друзья, покровители, знакомство, протеже, помощь,"},
    {"solar_jupiter_conjunction_texts: topics of the year", 12, "12.1",
     "- Дела, требующие скрытности. Закулисная деятельность."},
    {"solar_jupiter_conjunction_texts: topics of the year", 9, "9.1",
     "- Транспортно-коммуникационная сфера с дальним радиусом,"},
};

// Lines taken whole from another reading, with the look-alike letters it keeps.
bool borrowed(const rules::ListedRow& r) {
    // Exempts this single rule from the Latin-letter check. Its opening, its ending, its Cyrillic
    // and its fit to Windows-1251 are still tested. All three parts are compared because the id
    // "1.1" occurs in many other cases.
    return r.routine == "solar_jupiter_opposition_texts" && r.case_value == 2 && r.id == "1.1";
}

// Walks the listing of the rules without running any of them, so no session or chart is needed and
// lines whose conditions seldom hold are checked too.
TEST(SolarReturnLines, EveryLineIsRussianAndWindows1251) {
    // The pointer is never called. The line compiles only while sl can be taken as a plain
    // function that receives a Session& and returns nothing, the form in which the tests below
    // call it.
    [[maybe_unused]] void (*const scan)(Session&) = sl;
    std::set<std::string> seen;
    int headings = 0;
    for (const rules::ListedRow& r : rules::listing()) {
        if (!kRoutines.count(r.routine)) continue;
        // Recorded before the rows are sorted out below, so a routine counts as present even if
        // all its rows turn out to be skipped.
        seen.insert(r.routine);
        // The listing mixes two kinds of row. A row with an empty id stands for the case itself
        // and carries its heading; a row with an id is a rule and carries its text. Reading the
        // text of a heading row, or the heading of a rule row, would check the wrong string.
        const std::string& line = r.id.empty() ? r.case_heading : r.text;
        if (r.id.empty()) {
            if (line.empty()) continue;  // a case without a heading
            // Counts only headings that have text, since the empty ones were left by the line
            // above. The total is compared with a fixed number after the loop.
            ++headings;
        } else if (!r.to) {
            // A rule row with no `to` is left out of the language checks. Its routine has already
            // been put into seen, so the completeness check is not affected.
            continue;
        }
        // The label for failure messages: routine, case and rule id. case_value is cast to int so
        // that case 5 reads "5" and not "5.000000", which std::to_string gives for a floating
        // value.
        const std::string where = r.routine + " " + std::to_string(static_cast<int>(r.case_value)) + " " + r.id;
        EXPECT_TRUE(fits_cp1251(line)) << where;
        // One line of the Venus cases is an empty line on purpose.
        if (!line.empty()) {
            // One Cyrillic letter is enough here, so a Latin look-alike inside a line passes this
            // test. The stricter check, for the sentences of kWritten, is in the next test.
            EXPECT_TRUE(has_cyrillic_letter(line)) << where;
        }
    }
    // seen can hold only names from kRoutines, so a difference always means that some listed name
    // had no row at all. The sets are compared whole, and the failure message prints both.
    EXPECT_EQ(seen, kRoutines);
    // Guards against a heading that is lost or added unnoticed: the loop itself would pass over a
    // heading turned empty as a case without one. Adding or removing a case heading in any of
    // these routines means changing this number as well.
    EXPECT_EQ(headings, 152);
}

// Joins the listing with kWritten and checks each hit in two parts, the fixed opening and the free
// remainder. A line may thus be reworded after its opening without touching the table, as long as
// it stays Russian and ends with a full stop.
TEST(SolarReturnLines, WrittenSentencesGoOnInRussianAfterTheirBeginning) {
    std::size_t found = 0;
    std::set<std::string> texts;
    for (const rules::ListedRow& r : rules::listing()) {
        if (!kRoutines.count(r.routine)) continue;
        for (const Written& w : kWritten) {
            // All three must agree. The std::string members are compared with the C strings by
            // content, and the case value with an int, so only whole-numbered cases can match.
            if (r.routine != w.routine || r.case_value != w.point || r.id != w.id) continue;
            ++found;
            texts.insert(r.text);
            const std::string opening = w.opening;
            const std::string where = r.routine + " " + std::to_string(w.point) + " " + r.id + ": " + r.text;
            // An ASSERT, because the next line cuts the text at the length of the opening. For a
            // text shorter than its opening substr would throw; compare gives a nonzero result for
            // it and the test stops here with the row's name.
            ASSERT_EQ(r.text.compare(0, opening.size(), opening), 0) << where;
            const std::string rest = r.text.substr(opening.size());
            // Requires more than a closing mark after the opening: an opening followed only by "."
            // leaves one byte and fails. The size is in bytes, not letters.
            EXPECT_GT(rest.size(), 3u) << where;
            if (!borrowed(r)) {
                EXPECT_FALSE(has_latin_letter(rest)) << where;
            }
            // Needed beside the check for Latin letters, which a remainder made of digits and
            // punctuation alone would pass.
            EXPECT_TRUE(has_cyrillic_letter(rest)) << where;
            EXPECT_TRUE(fits_cp1251(r.text)) << where;
            // back() must not be called on an empty string. The opening matched above and no
            // opening in the table is empty, so the text has at least one character.
            EXPECT_EQ(r.text.back(), '.') << where;
        }
    }
    // Each match adds one, so an entry without a row makes the number too small and a rule listed
    // twice makes it too large. Without this check a mistyped id in kWritten would simply test
    // nothing.
    EXPECT_EQ(found, kWritten.size());
    // Three pairs of rules share their beginning and their gist, and so their line.
    EXPECT_EQ(texts.size(), kWritten.size() - 3);
}

// Sets up a chart in which nothing meets, so that each test adds only the contacts and values it
// is about. GoogleTest builds a new object for each TEST_F, but a loop inside one test keeps the
// same session: whatever one pass sets stays for the next unless the test resets it.
class SolarReturnTest : public SessionFixture {
protected:
    // An alias into the session, not a copy, so what a test writes through it is what the routines
    // read. It can be bound here because s belongs to the base class, which is constructed first.
    ForecastState& f = s.forecast;
    // Holds the routines' working values, such as the partner and the house in hand. The
    // conjunction and Moon-house routines take only the session, so a test that calls one directly
    // must first store here the partner or house it wants.
    SolarReturnTextsState& st = s.forecast.solar_return_texts;

    SolarReturnTest() {
        s.forecast_mode = 1;
        spread();
    }

    // Solar points 1..19 at 189..351, 9 degrees apart; natal points 1..10 at
    // 10..100: no conjunction anywhere until a test moves two points together in
    // 110..175 or across 0 Aries.
    void spread() {
        // Resets the positions only. Aphetic values, states, sums and cusps set by an earlier pass
        // are left as they are.
        for (int k = 1; k <= 19; ++k) s.solar_positions[k] = 180 + 9 * k;
        for (int k = 1; k <= 10; ++k) s.natal_positions[k] = 10 * k;
    }
    std::vector<std::string> of(const char* name) { return lines(name); }
    // Looks for a whole line, leading spaces and final full stop included; part of a line does not
    // count. It says nothing about other lines in the channel or about repeats, so tests that care
    // about those compare the full list from of() or count.
    bool wrote(const char* name, const std::string& text) {
        for (const std::string& l : of(name))
            if (l == text) return true;
        return false;
    }
    // Clears the lines written so far, so that the next of() shows only the next call. The chart
    // and the rule inputs remain: several tests call this and then change a single value, relying
    // on the rest still being set.
    void forget() { forget_solar_channels(s); }
    // Takes the cusps of houses 1 to 12 in order; index 0 is left alone. Give exactly twelve
    // values: with fewer, the later cusps keep what they held before.
    void cusps(std::initializer_list<double> c) {
        int i = 1;
        for (double v : c) s.solar_cusps[i++] = v;
        // Slot 13 repeats the first cusp and closes the circle: house n runs from cusp n to cusp n
        // + 1, and for house 12 that upper bound is slot 13. It is copied last, after cusp 1 has
        // its new value.
        s.solar_cusps[13] = s.solar_cusps[1];
    }
    // The same for the natal houses, kept in an array of their own: some rules ask for the natal
    // house of a solar planet, others for its solar house, and a test must fill the set its rule
    // reads.
    void natal_cusps(std::initializer_list<double> c) {
        int i = 1;
        for (double v : c) s.natal_cusps[i++] = v;
        s.natal_cusps[13] = s.natal_cusps[1];
    }
};

// These headings are compared as whole lines with what statist_solar.txt receives, so the leading
// spaces, the word order and the spelling of each must stay the same as in the routine that writes
// it.
const char* const kSunMercury = "  СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С МЕРКУРИЕМ СОЛЯРА";
const char* const kSunVenus = "  СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С ВЕНЕРОЙ СОЛЯРА";
const char* const kMercuryVenus = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С ВЕНЕРОЙ СОЛЯРА";
const char* const kVenusNatalMars = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С МАРСОМ РАДИКСА";
const char* const kMoonVenus = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА И ВЕНЕРЫ СОЛЯРА";
const char* const kMoonNatalJupiter = "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С ЮПИТЕРОМ РАДИКСА";
const char* const kMercuryNatalSun = "  СОЕДИНЕНИЕ МЕРКУРИЯ СОЛЯРА С СОЛНЦЕМ РАДИКСА";
const char* const kVenusJupiter = "  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИИ С ЮПИТЕРОМ СОЛЯРА";
const char* const kMarsNatalSun = "  СОЕДИНЕНИЕ МАРСА СОЛЯРА С СОЛНЦЕМ РАДИКСА";
const char* const kMarsJupiter = "  МАРС СОЛЯРА В СОЕДИНЕНИИ С ЮПИТЕРОМ СОЛЯРА";

// Each orb at its bound: inclusive, folded across 0 Aries, and the natal Venus
// partners' wider orb for a strong natal point.
TEST_F(SolarReturnTest, OrbsAtTheirBounds) {
    // One row is one pair of points at a chosen distance. The partner is taken from the natal or
    // the solar positions according to natal, and aphetic is the value given to that partner's
    // number.
    struct Case {
        int mover;
        double at;
        int partner;
        bool natal;
        double partner_at;
        double aphetic;
        const char* heading;
        bool taken;
    };
    // The first row folds: 358 and 2.5 differ by 355.5, and 360 - 355.5 = 4.5 is within 5. The
    // solar Mercury and Venus have the narrower orb, 4 taken and 4.5 not. For the natal Mars 4.5
    // is taken with an aphetic value of 45 and refused with 44, and even 99 stretches the orb to 5
    // but not to 5.5.
    const Case cases[] = {
        {kSun, 358, kMercury, false, 2.5, 0, kSunMercury, true},
        {kSun, 120, kMercury, false, 125, 0, kSunMercury, true},
        {kSun, 120, kMercury, false, 125.01, 0, kSunMercury, false},
        {kMercury, 120, kVenus, false, 124, 0, kMercuryVenus, true},
        {kMercury, 120, kVenus, false, 124.5, 0, kMercuryVenus, false},
        {kVenus, 120, kMars, true, 124.5, 45, kVenusNatalMars, true},
        {kVenus, 120, kMars, true, 124.5, 44, kVenusNatalMars, false},
        {kVenus, 120, kMars, true, 125, 99, kVenusNatalMars, true},
        {kVenus, 120, kMars, true, 125.5, 99, kVenusNatalMars, false},
        // The other loops take their partner up to 5 degrees and no further.
        {kMoon, 120, kVenus, false, 125, 0, kMoonVenus, true},
        {kMoon, 120, kVenus, false, 125.01, 0, kMoonVenus, false},
        {kMoon, 120, kJupiter, true, 125, 0, kMoonNatalJupiter, true},
        {kMoon, 120, kJupiter, true, 125.01, 0, kMoonNatalJupiter, false},
        {kMercury, 120, kSun, true, 125, 0, kMercuryNatalSun, true},
        {kMercury, 120, kSun, true, 125.01, 0, kMercuryNatalSun, false},
        {kVenus, 120, kJupiter, false, 125, 0, kVenusJupiter, true},
        {kVenus, 120, kJupiter, false, 125.01, 0, kVenusJupiter, false},
        {kMars, 120, kSun, true, 125, 0, kMarsNatalSun, true},
        {kMars, 120, kSun, true, 125.01, 0, kMarsNatalSun, false},
        {kMars, 120, kJupiter, false, 125, 0, kMarsJupiter, true},
        {kMars, 120, kJupiter, false, 125.01, 0, kMarsJupiter, false},
    };
    for (const Case& c : cases) {
        forget();
        // Must come before the two points are placed. Without it the points of the last row would
        // stay: the Sun left at 120 by the third row would meet the Mercury put at 120 by the
        // fourth, and a second heading would appear.
        spread();
        s.solar_positions[c.mover] = c.at;
        (c.natal ? s.natal_positions : s.solar_positions)[c.partner] = c.partner_at;
        // spread() does not undo this, so a value lasts until a later row names the same partner.
        // Mars, for example, keeps 99 through the rows after its own.
        s.aphetic_status[c.partner] = c.aphetic;
        sl(s);
        const std::vector<std::string> headings = of("statist_solar.txt");
        // The whole list is compared, so a taken pair must give its own heading and no other, and
        // a refused pair must leave the channel empty. An unplanned contact between two other
        // points would fail here as well.
        EXPECT_EQ(headings, c.taken ? std::vector<std::string>{c.heading} : std::vector<std::string>{})
            << c.at << " " << c.partner_at << " " << c.aphetic;
    }
}

// Partners in increasing order within a loop; the Pluto partner writes without a
// heading; a Chiron partner writes nothing.
TEST_F(SolarReturnTest, PartnerOrderPlutoWithoutHeadingChironSilent) {
    // The four partners lie 2, 2, 4 and 1 degrees from the Sun, all inside its orb. Mercury stands
    // before the Sun and Venus after it, so their headings show the order of the point numbers and
    // not an order by distance.
    s.solar_positions[kSun] = 120;
    s.solar_positions[kVenus] = 122;
    s.solar_positions[kMercury] = 118;
    s.solar_positions[kPluto] = 124;
    s.solar_positions[kChiron] = 121;
    s.aphetic_status[kPluto] = 60;
    s.aphetic_status[kMars] = 55;
    f.solar_karmic_status[kPluto] = 2;
    sl(s);
    const std::vector<std::string> headings = of("statist_solar.txt");
    // Only a lower bound, because Mercury and Venus are also 4 degrees from each other and can add
    // a heading of their own. It is an ASSERT since the next two lines index the list.
    ASSERT_GE(headings.size(), 2u);
    EXPECT_EQ(headings[0], kSunMercury);
    EXPECT_EQ(headings[1], kSunVenus);
    for (const std::string& h : headings) EXPECT_EQ(h.find("ПЛУТОН"), std::string::npos) << h;
    // Proves that Pluto was taken as a partner. The loop above only shows that no heading names
    // it, which would also hold if the scan had skipped it.
    EXPECT_TRUE(wrote("9.sol", "Год потребует большой энергии, напора и прогресса, новых форм и методов."));
}

// With the birth time unknown the solar Moon's conjunctions write nothing, not
// even the Sun's with the Moon; the lines on transit Saturn after the Sun's scan
// still run.
TEST_F(SolarReturnTest, BirthTimeUnknown) {
    s.birth_time_unknown = 1;
    // The Sun and the Moon are 3 degrees apart and the Moon is 1 degree from the natal Jupiter, so
    // both contacts are well inside their orbs and only the unknown birth time can keep them
    // silent.
    s.solar_positions[kSun] = 120;
    s.solar_positions[kMoon] = 123;
    s.natal_positions[kJupiter] = 124;
    s.transit_positions[kSaturn] = 195;  // Libra
    f.solar_natal_separation_table[kMars][kSaturn] = 178;
    f.solar_to_natal_state[kUranus] = "POR";
    s.planet_state[kUranus] = "POR";
    sl(s);
    EXPECT_TRUE(of("statist_solar.txt").empty());
    // The exact list shows that the part after the Sun's scan ran, although no conjunction wrote
    // anything. Its inputs are the transit Saturn, the separation of 178 and the two Uranus states
    // set above.
    EXPECT_EQ(of("7.sol"), std::vector<std::string>{"Большие заботы, угроза распада семьи или разрыва связей."});

    forget();
    // The control run: the same positions with the birth time known must give both headings.
    // Without it the empty channel above could just as well come from points that never met.
    s.birth_time_unknown = 0;
    sl(s);
    EXPECT_EQ(of("statist_solar.txt"),
              (std::vector<std::string>{"  СОЛНЦЕ СОЛЯРА В СОЕДИНЕНИИ С ЛУНОЙ СОЛЯРА",
                                        "  СОЕДИНЕНИЕ ЛУНЫ СОЛЯРА С ЮПИТЕРОМ РАДИКСА"}));
}

// The solar Mars with the outer solar planets is reached by the scan's last loop;
// entered with the partner the Mars loops leave (11), the routine writes nothing.
TEST_F(SolarReturnTest, SolarMarsWithTheOuterPlanets) {
    s.solar_positions[kMars] = 120;
    // Exactly 5 degrees from Mars, the widest distance still taken. The spread keeps the other
    // solar points at 189 and beyond, so this is the only partner Mars can find.
    s.solar_positions[kJupiter] = 125;
    f.solar_aphetic_status[kMars] = 61;
    sl(s);
    EXPECT_EQ(of("statist_solar.txt"), std::vector<std::string>{"  МАРС СОЛЯРА В СОЕДИНЕНИИ С ЮПИТЕРОМ СОЛЯРА"});
    EXPECT_TRUE(wrote("1.sol", "Большое усилие, которое увенчается большим успехом."));
    // The partner index is shared state that the loops count up, and it stays one past Pluto when
    // the scan is over. Code that runs after the scan must not read it as the last partner met.
    EXPECT_EQ(st.conjunction_partner_index, 11);

    forget();
    solar_mars_conjunction_texts(s);
    EXPECT_TRUE(of("statist_solar.txt").empty());
    EXPECT_TRUE(of("1.sol").empty());
}

// Solar cusps XII at 330 and I at 20: the house across 0 Aries holds a planet on
// either side of 0; the Sun's margin of 1 degree below a cusp gives it both houses.
TEST_F(SolarReturnTest, HousesAcrossAries) {
    // House XII runs from 330 through 0 to 20, so its lower bound is the larger number and a plain
    // "from cusp to next cusp" comparison would find no planet in it.
    cusps({20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 310, 330});
    struct Case {
        int planet;
        double at;
        std::vector<std::string> headings;
    };
    const std::string sun12 = "  СОЛНЦЕ В XII ДОМЕ СОЛЯРА", sun1 = "   СОЛНЦЕ В I ДОМЕ СОЛЯРА";
    const std::string mercury12 = "   МЕРКУРИЙ В XII ДОМЕ СОЛЯРА";
    const Case cases[] = {
        {kSun, 350, {sun12}},
        {kSun, 10, {sun12}},
        {kSun, 19.5, {sun1, sun12}},
        {kMercury, 350, {mercury12}},
        {kMercury, 10, {mercury12}},
        {kMercury, 20, {}},
    };
    for (const Case& c : cases) {
        forget();
        // All five planets are parked first and the tested one is moved afterwards; the other way
        // round the loop would put it back. 125 lies between the cusps 110 and 140, far from
        // either margin.
        for (int k : {kMoon, kSun, kMars, kVenus, kMercury}) s.solar_positions[k] = 125;  // house IV
        s.solar_positions[c.planet] = c.at;
        solar_planets_in_solar_houses_dispatch(s);
        std::vector<std::string> got;
        // The parked planets write headings too, so only those that name the tested planet are
        // kept. The choice knows two names: a row for a third planet would be searched for
        // Mercury's and needs this line extended.
        for (const std::string& h : of("statist_solar.txt"))
            if (h.find(c.planet == kSun ? "СОЛНЦЕ" : "МЕРКУРИЙ") != std::string::npos) got.push_back(h);
        EXPECT_EQ(got, c.headings) << c.at;
    }
    // The dispatch keeps the house in hand in this shared field, from which the house routines
    // read it, and leaves it one past the twelfth house.
    EXPECT_EQ(st.current_solar_house, 13);
}

// The margins: the Moon 0.5 below cusp IV is in III and IV, Mars 1 above cusp III in
// II and III; with cusp II at 0.6 the Sun in house II is found there.
TEST_F(SolarReturnTest, HouseMargins) {
    cusps({340, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 310});
    // Cusp IV is at 80, so 79.5 is still in III but within the Moon's margin before IV. Mars at 51
    // has passed cusp III at 50, yet still counts in II: its margin reaches back over the cusp
    // just crossed, where the Moon's reaches forward.
    s.solar_positions[kMoon] = 79.5;
    s.solar_positions[kMars] = 51;
    s.solar_positions[kSun] = 200.5;
    s.solar_positions[kVenus] = 200.5;
    s.solar_positions[kMercury] = 200.5;
    solar_planets_in_solar_houses_dispatch(s);
    std::vector<std::string> moon_and_mars;
    for (const std::string& h : of("statist_solar.txt"))
        if (h.find("ЛУНА") != std::string::npos || h.find("МАРС") != std::string::npos) moon_and_mars.push_back(h);
    // The order shows how the dispatch runs: it takes one planet through the houses before it
    // turns to the next, the Moon before Mars. Going house by house would put Mars in II ahead of
    // the Moon in III.
    EXPECT_EQ(moon_and_mars, (std::vector<std::string>{"   ЛУНА В III ДОМЕ СОЛЯРА", "   ЛУНА В IV ДОМЕ СОЛЯРА",
                                                       "   МАРС ВО II ДОМЕ СОЛЯРА", "  МАРС В III ДОМЕ СОЛЯРА"}));

    forget();
    cusps({350, 0.6, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300});
    s.solar_positions[kSun] = 10;
    s.solar_positions[kMoon] = 200;
    s.solar_positions[kMars] = 200;
    solar_planets_in_solar_houses_dispatch(s);
    EXPECT_TRUE(wrote("statist_solar.txt", "   СОЛНЦЕ ВО II ДОМЕ СОЛЯРА"));
}

// The full text of the rule that kWritten knows as routine solar_sun_conjunction_texts, case 5, id
// "3". A new wording after the opening passes the line tests but has to be repeated here.
const std::string kStrongEmotions =
    "Сильные эмоции могут привести к дракам, травмам, несчастным случаям. Возможна хирургическая операция.";

// Solar Sun on solar Mars, rule 3: the solar Sun in natal house XII, which spans
// 0 Aries (XII at 300, I at 10), meets the house term on either side of 0.
TEST_F(SolarReturnTest, HouseTermAcrossAries) {
    natal_cusps({10, 40, 70, 100, 130, 160, 190, 220, 250, 270, 285, 300});
    // From here to the afflicting sum of Saturn the values serve the rule's other terms. They stay
    // the same through the loop, so the house of the Sun alone decides whether the line is
    // written.
    f.transit_to_natal_affliction_sum[kMars] = 9;
    f.transit_tense_points[kMars] = 4;
    f.solar_karmic_status[kMars] = -6;
    f.solar_karmic_status[kVenus] = 5;
    s.planet_state[kMars] = "POR";
    s.planet_state[kMoon] = "POR";
    f.transit_to_natal_affliction_total = 10;
    s.natal.afflicting_sum[kSaturn] = 10;
    // The routine is called without the scan, so the partner has to be set by hand; the positions
    // of the Sun and Mars need not form a conjunction.
    st.conjunction_partner_index = kMars;
    for (double sun : {350.0, 5.0, 12.0}) {
        forget();
        s.solar_positions[kSun] = sun;
        solar_sun_conjunction_texts(s);
        EXPECT_EQ(wrote("6.sol", kStrongEmotions), sun != 12.0) << sun;
    }
}

// Loop 2 of the solar Jupiter: rule 2 of the Pluto partner is tested only when
// rule 1 was tested and did not hold.
TEST_F(SolarReturnTest, SecondRuleOnlyWhenTheFirstDidNotHold) {
    s.solar_positions[kJupiter] = 120;
    s.solar_positions[kPluto] = 124;
    f.solar_to_natal_state[kJupiter] = "DOB";
    f.solar_to_natal_state[kPluto] = "DOB";
    f.solar_to_natal_state[kNeptune] = "DOB";
    s.planet_state[kJupiter] = "DOB";
    s.planet_state[kUranus] = "DOB";
    s.aphetic_status[kNeptune] = 41;
    f.solar_karmic_status[kJupiter] = 5;
    f.solar_to_natal_support_sum[kJupiter] = 6;
    const std::string rise = "Подъем сил и благоприятные коренные изменения в делах";
    const std::string support = "Поддержка в преодолении трудностей. Усиливается влияние религии на Вашу жизнь.";
    // 7 makes rule 1 hold; the second half lowers it to 6, where it fails. The other inputs are
    // the same in both halves, so rule 2 could have held here as well, and the empty 9.sol shows
    // that it was not reached.
    f.solar_karmic_status[kPluto] = 7;
    solar_jupiter_conjunction_texts(s);
    EXPECT_TRUE(wrote("1.sol", rise));
    EXPECT_TRUE(of("9.sol").empty());
    // The index has moved on from Pluto by the time the routine returns, so a caller cannot learn
    // from it which partner was met.
    EXPECT_EQ(st.conjunction_partner_index, 3);

    forget();
    f.solar_karmic_status[kPluto] = 6;
    solar_jupiter_conjunction_texts(s);
    EXPECT_FALSE(wrote("1.sol", rise));
    // With rule 1 failed, rule 2 is tried and writes. The exact list also shows that nothing else
    // of this partner goes to 9.sol.
    EXPECT_EQ(of("9.sol"), std::vector<std::string>{support});
}

// The topics of the year: the natal house of the solar Jupiter when it meets the
// solar Saturn, with the birth time known; the house across 0 Aries on either side
// of 0, and a Jupiter on a cusp in the house that cusp opens.
TEST_F(SolarReturnTest, TopicsOfTheYear) {
    natal_cusps({20, 50, 80, 100, 130, 160, 190, 220, 250, 280, 310, 350});
    const std::string heading = " Актуальными в этом году становятся:";
    const std::string house12 =
        "- Дела, требующие скрытности. Закулисная деятельность. Ограничения и связанные руки; "
        "удачно для тайных дел и того, что не зависит от посторонних; итоги; сфера души, "
        "необъяснимые переживания.";
    struct Case {
        double jupiter;
        int birth_time_unknown;
        std::vector<std::string> lines;
    };
    // Natal XII runs from 350 through 0 to 20 and holds both 355 and 10. 100 is cusp IV itself and
    // gives the topics of IV, not of III, so a cusp belongs to the house it opens. The last row
    // repeats 10 with the birth time unknown and expects neither the topics nor their
    // introduction.
    const Case cases[] = {
        {355, 0, {heading, house12}},
        {10, 0, {heading, house12}},
        {100, 0, {heading,
                  "- Семья, домашний очаг, родители, недвижимое имущество \\дача, дом, машина, гараж\\, основы, "
                  "база и окончание дел; сфера семьи и родины."}},
        {10, 1, {}},
    };
    for (const Case& c : cases) {
        forget();
        spread();
        // Cleared for each row, so that the expected topics cannot come from a house left by the
        // row before.
        st.solar_jupiter_natal_house = 0;
        s.birth_time_unknown = c.birth_time_unknown;
        s.solar_positions[kJupiter] = c.jupiter;
        // Three degrees ahead of Jupiter. For the Jupiters used here this gives at most 358, so
        // the sum needs no folding; a row with Jupiter at 357 or above would.
        s.solar_positions[kSaturn] = c.jupiter + 3;
        // The spread puts the Sun at 189, only 1 degree from the point opposite a Jupiter at 10,
        // and the opposition could add lines of its own to the lists compared below. 250 is clear
        // of this for all the Jupiters in the table.
        s.solar_positions[kSun] = 250;  // in no opposition to the Jupiter
        solar_jupiter_conjunction_texts(s);
        EXPECT_EQ(of("1.sol"), c.lines) << c.jupiter;
        // The conjunction's heading is expected in each row, also with the birth time unknown: the
        // unknown time takes away the topics and not the conjunction.
        EXPECT_EQ(of("statist_solar.txt"), std::vector<std::string>{"  ЮПИТЕР СОЛЯРА В СОЕДИНЕНИИ С САТУРНОМ СОЛЯРА"});
    }
}

// Moon in solar house VII, rule 1: the Moon's threshold divided by 1.8 for a woman.
TEST_F(SolarReturnTest, MoonInHouseSevenLowerThresholdForAWoman) {
    s.natal.natal_cusp_ruler[7] = kSaturn;
    // 50 fails the rule for a man and passes it for a woman, which places the undivided threshold
    // between 50 and 90, as 90 / 1.8 = 50. If the threshold or the divisor changes, this value has
    // to stay between the two limits or the test no longer tells the sexes apart.
    s.aphetic_status[kMoon] = 50;
    st.current_solar_house = 7;
    const std::string change = "Крупные изменения в жизни в связи с влиянием супруга или других партнеров, в том числе деловых.";
    for (int sex : {1, 2}) {
        forget();
        s.person_sex = sex;
        moon_in_solar_houses_6_7_texts(s);
        EXPECT_EQ(of("statist_solar.txt"), std::vector<std::string>{"   ЛУНА В VII ДОМЕ СОЛЯРА"});
        // Only the line depends on the sex, where 2 stands for a woman; the heading above is
        // expected for both.
        EXPECT_EQ(wrote("7.sol", change), sex == 2) << sex;
    }
}

// Solar Venus on the natal Moon: an empty line to forecast channel 1 between the
// ages 19 and 35 (unless the channel's last line is empty already); nothing at
// all with the birth time unknown.
TEST_F(SolarReturnTest, EmptyLineToTheForecastChannel) {
    st.conjunction_partner_index = kMoon;
    f.person_age_years = 25;
    // No last line has been set for channel 1 yet, so it counts as empty and the extra blank line
    // is held back. This is the case in which a second blank line would follow the first.
    solar_venus_natal_conjunction_texts(s);
    EXPECT_TRUE(of("0.sol").empty());

    forget();
    s.report.last_line_channel_1 = "Xорошо.";
    solar_venus_natal_conjunction_texts(s);
    // A list with one empty string, which is not the same as the empty list expected before: the
    // line was written and has no text.
    EXPECT_EQ(of("0.sol"), std::vector<std::string>{""});
    EXPECT_EQ(of("statist_solar.txt"), std::vector<std::string>{"  ВЕНЕРА СОЛЯРА В СОЕДИНЕНИИ С ЛУНОЙ РАДИКСА"});
    // The blank line is itself remembered as the channel's last line; this is how the next blank
    // one is held back.
    EXPECT_EQ(s.report.last_line_channel_1, "");

    forget();
    // Has to be set again, because the call before left it empty. Otherwise the silence expected
    // here could come from the repeated blank line and not from the unknown birth time.
    s.report.last_line_channel_1 = "Xорошо.";
    s.birth_time_unknown = 1;
    solar_venus_natal_conjunction_texts(s);
    EXPECT_TRUE(of("0.sol").empty());
    EXPECT_TRUE(of("statist_solar.txt").empty());
}

// Solar Mercury on natal Mars, rule 3: a hard contact with the solar Pluto counts
// above 134.5 here (134 in the natal Sun's block).
TEST_F(SolarReturnTest, HardContactBounds) {
    // Gives the solar Mercury the same neutral separation of 60 from all four planets, so that in
    // the loop only the one from Pluto can make a hard contact.
    for (int p : {kMars, kSaturn, kUranus, kPluto}) f.solar_separation_matrix[kMercury][p] = 60;
    st.conjunction_partner_index = kMars;
    for (double pluto : {134.2, 134.6, 176.5, 177.5, 2.9}) {
        forget();
        f.solar_separation_matrix[kMercury][kPluto] = pluto;
        solar_mercury_natal_conjunction_texts(s);
        // The contact is a set of separate windows and not one threshold: 2.9, 134.6 and 177.5
        // count, while 134.2 and 176.5 do not, although 176.5 is above 134.5. Comparing doubles
        // with == is exact here because both sides come from the same literals.
        EXPECT_EQ(wrote("1.sol", "Kражи."), pluto == 134.6 || pluto == 177.5 || pluto == 2.9) << pluto;
    }
}

// Transit Uranus on natal Venus: the separation is taken the short way round;
// the solar Uranus on natal Venus needs d strictly under 3.
TEST_F(SolarReturnTest, UranusOnNatalVenus) {
    f.solar_to_natal_state[kPluto] = "POR";
    f.solar_to_natal_state[kVenus] = "POR";
    f.solar_to_natal_state[kMars] = "POR";
    s.planet_state[kMars] = "POR";
    f.person_age_years = 30;
    // The plain difference to the natal Venus at 1 is 358, the short way round is 360 - 358 = 2.
    // The line below is expected only if the second is used.
    s.transit_positions[kUranus] = 359;
    s.natal_positions[kVenus] = 1;
    solar_jupiter_saturn_to_radix_texts(s);
    EXPECT_TRUE(wrote("7.sol", "Возможны какие-то потрясения в жизни чувств, опасность сексуальных осложнений."));
    EXPECT_TRUE(of("statist_solar.txt").empty());

    const std::string heading = "   Соединение Урана Соляра и натальной Венеры";
    // The natal Venus is still at 1, so the solar Uranus is 3 degrees away at 4.0 and 2.9 at 3.9.
    // The first distance is just refused, the second taken.
    for (double uranus : {4.0, 3.9}) {
        forget();
        s.solar_positions[kUranus] = uranus;
        solar_jupiter_saturn_to_radix_texts(s);
        EXPECT_EQ(wrote("statist_solar.txt", heading), uranus == 3.9) << uranus;
    }
}

// Moon in solar house VIII: rules 3 and 14.3 write one line; the second reaches
// 1.SOL only when another line came between.
TEST_F(SolarReturnTest, RepeatedLineDropped) {
    // Puts the Moon at a neutral 100 from the planets, so that no other aspect block adds lines
    // between or instead of the two that are tested. The loop covers Mars as well, so the 90 for
    // block 14 must be set after it.
    for (int p = kMercury; p <= kPluto; ++p) f.solar_separation_matrix[kMoon][p] = 100;
    f.solar_separation_matrix[kSun][kMoon] = 100;
    f.solar_separation_matrix[kMoon][kMars] = 90;  // block 14
    st.current_solar_house = 8;
    s.person_sex = 1;
    f.person_age_years = 30;
    f.solar_karmic_status[kMoon] = -5;
    s.planet_state[kMoon] = "POR";
    s.karmic_status[kMoon] = -1;
    f.transit_to_natal_affliction_sum[kMoon] = 14;
    f.solar_karmic_status[kMars] = -1;
    const std::string illness = "Болезнь жены или матери.";
    // With 8 rules 3 and 14.3 both hold and the repeat must be dropped; with 0 only rule 14.3 is
    // left to write the line. One copy is expected each time, but for a different reason.
    for (double venus : {8.0, 0.0}) {
        forget();
        s.natal.afflicting_sum[kVenus] = venus;  // rule 3 holds with 8
        moon_in_solar_houses_8_12_texts(s);
        const std::vector<std::string> written = of("1.sol");
        EXPECT_EQ(std::count(written.begin(), written.end(), illness), 1) << venus;
    }
    forget();
    // Now both rules fail and the line must be gone. This confirms that in the pass with 0 it came
    // from rule 14.3 and from no third place.
    s.karmic_status[kMoon] = 1;  // rule 14.3 fails
    s.natal.afflicting_sum[kVenus] = 0;
    moon_in_solar_houses_8_12_texts(s);
    EXPECT_FALSE(wrote("1.sol", illness));
}

// The rules whose conditions were settled here.
TEST_F(SolarReturnTest, SettledRules) {
    // Solar Sun on solar Uranus: the turn the person brings about, with the solar
    // Ascendant in Leo.
    st.conjunction_partner_index = kUranus;
    f.solar_aphetic_status[kUranus] = 51;
    f.solar_aphetic_status[kPluto] = 66;
    const std::string own_turn = "Этот переворот Вы вызовете сами, иногда без учета всех возможных последствий.";
    // 130 is in Leo, which spans 120 to 150; 100 is in Cancer. The first sentence is expected for
    // both, the second only with the Ascendant in Leo.
    for (double asc : {130.0, 100.0}) {
        forget();
        // Only the first cusp is set; the other cusps, slot 13 included, are not filled by this
        // test. A rule that needs a solar house would need the whole set through cusps().
        s.solar_cusps[1] = asc;
        solar_sun_conjunction_texts(s);
        std::vector<std::string> expected{"Глубокий и внезапный переворот в жизни."};
        if (asc == 130.0) expected.push_back(own_turn);
        EXPECT_EQ(of("1.sol"), expected) << asc;
    }

    // Solar Mars on solar Saturn, rule 7.2: the natal Ascendant ruled by Mars or Saturn.
    forget();
    st.conjunction_partner_index = kSaturn;
    f.solar_to_natal_affliction_total = 10;
    s.karmic_status[kSaturn] = -4;
    f.solar_to_natal_state[kMoon] = "POR";
    f.solar_to_natal_state[kSaturn] = "POR";
    // 7 is Saturn's number and satisfies the term; 6 does not. One line in 9.sol does not depend
    // on the ruler, so the count goes from one to two rather than from none to one.
    for (double ruler : {7.0, 6.0}) {
        forget();
        s.natal.natal_cusp_ruler[1] = ruler;
        solar_mars_conjunction_texts(s);
        EXPECT_EQ(of("9.sol").size(), ruler == 7.0 ? 2u : 1u) << ruler;
    }

    // Solar Venus on the natal Moon: goodwill in new acquaintances, whatever the birth time term said.
    forget();
    st.conjunction_partner_index = kMoon;
    s.natal.essential_dignity_score[kVenus] = 6;
    s.natal.essential_dignity_score[kMercury] = 4;
    f.solar_support_sum[kMercury] = 8;
    solar_venus_natal_conjunction_texts(s);
    // The whole list is compared, so the values left by the two blocks above, which share this
    // session, must not bring in another line for 9.sol.
    EXPECT_EQ(of("9.sol"), std::vector<std::string>{"Благосклонность во многих новых знакомствах."});

    // Moon in solar house VI: short-lived ailments with the solar Moon afflicted.
    forget();
    st.current_solar_house = 6;
    f.transit_to_natal_affliction_sum[kSaturn] = 10;
    s.natal.health_score = 60;
    s.natal.illness_score = 40;
    // Replaces the -4 that the block on the solar Saturn set for the same planet. The blocks of
    // this test share one session, so moving a block means checking which values it inherits.
    s.karmic_status[kSaturn] = -1;
    f.solar_karmic_status[kSaturn] = 1;
    f.solar_point_state[kMoon] = "POR";
    moon_in_solar_houses_6_7_texts(s);
    EXPECT_TRUE(wrote("6.sol", "Cлабое здоровье, но связанные с ним трудности кратковременны."));
    forget();
    // Only the state of the solar Moon changes; all the other inputs keep the values with which
    // the line was just written. Its absence now shows that the rule really depends on this state.
    f.solar_point_state[kMoon] = "DOB";
    moon_in_solar_houses_6_7_texts(s);
    EXPECT_FALSE(wrote("6.sol", "Cлабое здоровье, но связанные с ним трудности кратковременны."));
}

}  // namespace
