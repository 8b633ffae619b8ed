// The texts of the directed Sun on the natal cusps: the forecast cusp pass and the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kTexts{"directed_sun_to_cusp_texts", Target::DirectionSignificator,
    {
    // Block I also sets, when supporting_sum[Sun] > 8, a sentence it hands to no
    // writer; it reaches no file:
    // "Самоутверждение."
    // Block IV has a further rule whose gate reads a per-point score no stage fills,
    // so it can never hold; its sentence is not written:
    // "Нынешний год неблагоприятен для достижений в карьере, их придется немного отложить. Возможны важные события в семье."
    {.point = 1, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ I-го ДОМА ", .rows = {
        {.id = "1", .to = channel_9, .text = "В этом пеpиод вы сможете раскрыть свою индивидуальность, избавиться от своих комплексов. Ваша жизнь пойдет активнее и интереснее."},
        {.id = "2", .when = [](X x) { return x.TU(kSun) > 6 && x.TU(kVenus) > 5 && x.TU(kNeptune) > x.TA(kSaturn) && x.SS(kVenus) == "DOB" && x.SS(kJupiter) == "DOB"; }, .to = channel_9, .text = "Сейчас у Вас отличный год для самовыражения и достижения успеха в избранной Вами области деятельности и во всех видах творчества."},
        {.id = "3", .when = [](X x) { return x.sex() == kFemale && x.NA(kVenus) > x.NA(kSaturn) && x.life_score_children() > x.life_score_children_troubles() && x.age() < 45 && x.age() > 18 && x.TU(kVenus) > 8; }, .to = channel_7, .text = "У Вас может быть яркая любовь. У Вас могут получиться авантюрные и рискованные начинания."},
        {.id = "4", .when = [](X x) { return x.NSU(kPluto) > 8 && x.NSU(kJupiter) > 9 && x.TU(kPluto) > x.TA(kJupiter); }, .to = channel_1, .text = "Если Вы политик или артист, то это год Вашего успеха."},
        {.id = "5", .when = [](X x) { return x.TA(kUranus) > 9 && x.TA(kJupiter) > 23 && x.TA(kSaturn) > 19 && x.TS(kMoon) == "POR" && x.NS(kSun) == "POR" && x.SS(kMoon) == "POR" && x.SS(kSaturn) == "POR"; }, .to = channel_6, .text = "Tворческий застой, ущерб репутации, болезни."},
        {.id = "6", .inside = "5", .when = [](X x) { return x.sex() == kFemale && x.TA(kVenus) > 9 && x.NAF(kUranus) > 15 && x.SS(kPluto) == "POR"; }, .to = channel_7, .text = "Pазвод или серьёзная ссора с мужем."},
        {.id = "7", .when = [](X x) { return x.SPS(kSun) == "POR" && x.TA(kSaturn) > 23 && x.NS(kSun) == "POR" && x.SS(kSaturn) == "POR" && x.SA(kJupiter) > 8 && x.TT(kSaturn) > 5; }, .to = channel_1, .text = "Достаточно трудный год, когда Вы должны быть готовы к преодолению препятствий и отсутствию продвижения в материальном и карьерном отношении."},
        {.id = "8", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn) && x.NS(kSun) == "DOB" && x.SAP(kJupiter) > 60 && x.TS(kMoon) == "DOB" && x.TS(kSaturn) == "DOB" && x.TS(kJupiter) == "DOB" && x.NSU(kJupiter) > 6 && x.SS(kSaturn) == "DOB"; }, .to = channel_1, .text = "Xорошее здоровье, события, связанные с повышением общественного статуса, авторитета и репутации."},
    }},
    {.point = 2, .heading = "   ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ II-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.element_earth_weight() > x.fire() && x.element_earth_weight() > x.element_air_weight() && x.SAP(kSaturn) > 85; }, .to = channel_1, .text = "B этом году денежные вопросы будут привлекать Ваше внимание. Вы можете сознательно, самостоятельно решить вопросы, связанные со своим материальным положением."},
        {.id = "2", .when = [](X x) { return x.TA(x.SR(8)) > 9 && x.TA(kMars) > 9 && x.TT(kMars) > 5 && x.SA(kSun) > 9 && x.TT(kPluto) > 5; }, .to = channel_1, .text = "Bозможны угрожающие ситуации, особенно если Вы будете присваивать чужие деньги и собственность или задерживать возврат долгов."},
        {.id = "3", .when = [](X x) { return x.SAP(kPluto) > 50 && x.SA(kPluto) > 2 && x.NSU(kPluto) + x.NAF(kPluto) > 8; }, .to = channel_1, .text = "Будьте готовы к резким неожиданным изменениям, ломке своего статуса."},
        {.id = "4", .inside = "3", .when = [](X x) { return x.SK(kSaturn) < 0 && x.TA(kSaturn) > 9 && x.NAF(kPluto) > 8; }, .to = channel_1, .text = "Изменения в целом полезны для Вас, это очередная ступень роста, но проходить они могут достаточно болезненно."},
        {.id = "5", .when = [](X x) { return x.TU(kJupiter) > 8 && x.NSU(kJupiter) > 9 && x.SU(kJupiter) > 13 && x.SS(kSun) == "DOB" && x.NSU(kSun) > 7; }, .to = channel_1, .text = "Прибыль, хороший доход, подарки, удачные покупки."},
        {.id = "6", .when = [](X x) { return x.NK(kJupiter) < 0 && x.TA(kMars) > 7 && x.NAF(kJupiter) > 9 && x.TA(kJupiter) > 18 && x.TA(kSaturn) > 16 && x.SA(kMars) > 6 && x.SA(kSun) > 15 && x.NAF(kSun) > 8; }, .to = channel_1, .text = "Убытки, лишние траты, расточительство."},
    }},
    {.point = 3, .heading = "   ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ III-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.SAP(kMercury) > 99 && x.SAP(kSaturn) > 85 && x.NA(kSaturn) > 75 && x.SAP(kNeptune) < 35 && x.SAP(kSaturn) - x.SAP(kVenus) > 25; }, .to = channel_9, .text = "В этом году интерес к практической стороне жизни и конкретным знаниям у Вас будет выше, чем к абстрактным философским вопросам и дальним путешествиям."},
        {.id = "2", .when = [](X x) { return x.SAP(kMercury) > x.SAP(kSaturn) && x.NA(kJupiter) > 55 && x.TS(kSaturn) == "DOB" && x.TU(kJupiter) > 8 && x.SAP(kJupiter) > 55; }, .to = channel_9, .text = "Путешествие в пределах страны."},
    }},
    {.point = 4, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ IV-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return (x.R(4) == 7 && x.NA(kChiron) > 40 && x.TU(x.SR(4)) > 6 && std::fabs(x.SK(x.SR(4))) > 4) || (x.NSU(kSaturn) > 4 && x.NA(x.R(4)) > 65 && std::fabs(x.SK(x.SR(4))) > 4 && x.NA(kMercury) > 90 && x.SSU(x.SR(4)) > 5.5 && x.TU(x.SR(4)) > 6); }, .to = channel_1, .text = "Операции с недвижимостью."},
        {.id = "2", .when = [](X x) { return x.SK(kMoon) < -4 && x.TA(kMoon) > 9 && x.SA(kSun) > 9 && x.age() < 50 && x.NAF(kMoon) > 9 && x.SA(kMoon) > 13; }, .to = channel_7, .text = "Болезни или другие неприятности у родителей. Ссоры с родителями."},
        {.id = "3", .when = [](X x) { return x.SA(kSun) > 5 && x.NS(kSaturn) == "POR" && x.SA(kSaturn) > 13; }, .to = channel_1, .text = "Проблемы с недвижимостью."},
        {.id = "4", .when = [](X x) { return x.SS(kSun) == "DOB" && x.NSU(kMoon) > x.SA(kMoon); }, .to = channel_7, .text = "Благоприятные события, связанные с родителями, прямыми предками."},
        {.id = "5", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn) && x.SU(kJupiter) > 9 && x.TU(kJupiter) > 8 && x.SK(kSaturn) > 0 && x.SAP(kJupiter) > 60; }, .to = channel_1, .text = "Визит к родителям. Приобретение жилья. Операции с недвижимостью."},
    }},
    {.point = 5, .heading = " ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ V-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 60 && x.TU(kNeptune) > 8 && x.TU(kJupiter) > 1.5 && x.SS(kMars) == "DOB" && x.TU(kVenus) > 3 && x.SK(kVenus) > 1.5; }, .to = channel_9, .text = "Нынешний год благоприятен для творчества разного рода, занятий спортом и искусством."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.age() < 40 && x.life_score_children() > x.life_score_children_troubles() && x.SAP(kVenus) > 85 && x.SU(kVenus) > 4.5 && x.TU(kVenus) > 4.5; }, .to = channel_7, .text = "Возможна яркая любовь, рождение детей или важные события в их жизни."},
        {.id = "3", .when = [](X x) { return x.age() < 45 && ((x.LSM() > 60 && x.benefic_points(kVenus) > 6 && x.TU(kMoon) > 14 && x.NSU(kVenus) > 4.5) || (x.LSM() > x.life_score_marriage_troubles() && x.TU(kMoon) > 2 && x.NSU(kVenus) > 8 && x.NK(kVenus) > 0 && x.TU(kVenus) > 3 && x.SK(kVenus) > 3)); }, .to = channel_7, .text = "Брак."},
        {.id = "4", .when = [](X x) { return x.life_score_children() > x.life_score_children_troubles() && x.SAP(kMoon) > x.SAP(kSaturn) && x.TS(kMoon) == "POR" && x.age() < 40 && x.age() > 18; }, .to = channel_7, .text = "Pождение ребёнка, племянника."},
        {.id = "5", .when = [](X x) { return x.life_score_children() > x.life_score_children_troubles() && x.SAP(kMoon) > x.SAP(kSaturn) && x.TS(kMoon) == "POR" && x.age() > 45 && x.SU(kJupiter) > 8; }, .to = channel_1, .text = "Pождение внука, племянника."},
        {.id = "6", .when = [](X x) { return x.age() < 45 && x.age() > 16 && x.TU(kVenus) > 8 && x.NSU(kVenus) > 8 && x.NSU(kMoon) > 5 && x.SK(kVenus) > x.SK(kSaturn); }, .to = channel_7, .text = "Mногочисленные любовные знакомства."},
        {.id = "7", .when = [](X x) { return x.TT(kUranus) > 5 && x.TA(kMoon) > 15 && x.TA(kVenus) > 9 && x.age() < 58 && x.age() > 17 && x.SA(kSun) > 9 && x.NAF(kSun) > 7 && x.NAF(kUranus) > 19 && x.SS(kVenus) == "POR"; }, .to = channel_7, .text = "Cерьёзная ссора (размолвка) с любимым человеком."},
        {.id = "8", .when = [](X x) { return x.NSU(kJupiter) > 7 && x.NA(kVenus) > 99 && x.SU(kVenus) > 5 && x.NSU(kVenus) > 6 && x.TU(kJupiter) > 8 && x.TU(kVenus) > 6; }, .to = channel_7, .text = "Pомантическое знакомство, творчество, развлечения."},
    }},
    {.point = 6, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ VI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() > 19 && x.TU(kSaturn) > x.TU(kVenus) && x.SAP(kSaturn) > 50; }, .to = channel_1, .text = "В этом году Вам придется сосредоточиться на работе, подходя к ней сознательно."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.SAP(x.R(6)) > 55; }, .to = channel_1, .text = "Если Вы еще этого не сделали, выберите себе наконец дело по душе."},
        {.id = "3", .when = [](X x) { return x.TMN(kMoon) > 1 && x.TA(kSaturn) > 9 && x.TS(kMoon) == "POR" && x.TA(kSaturn) > x.TU(kSun) && x.TA(kMoon) > 15; }, .to = channel_6, .text = "Уделите внимание здоровью."},
        {.id = "4", .when = [](X x) { return x.SPS(kMars) == "POR" && x.TS(kMoon) == "POR" && x.TA(kSaturn) > 13 && x.SA(kSun) > 13 && x.NAF(kSaturn) > 19 && x.TT(kMars) > 7 && x.TT(kUranus) > 6; }, .to = channel_6, .text = "Болезнь (вероятнее сердце), травма, хирургическая операция."},
        {.id = "5", .inside = "4", .when = [](X x) { return x.SA(kMars) > 7 && x.TA(kJupiter) > 8 && x.TA(kMercury) > 13 && x.SK(kSaturn) < 1; }, .to = channel_6, .text = "Hеприятности на работе."},
    }},
    {.point = 7, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ VII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn) && x.TU(kVenus) > 8 && x.TS(kMoon) == "DOB"; }, .to = channel_7, .text = "В этом году Ваша работа может получить признание других людей. Вы можете найти себе хорошего партнера. Предоставьте инициативу партнеру."},
        {.id = "2", .when = [](X x) { return x.SAP(kVenus) > 99 && x.sex() == kFemale && x.age() < 50 && x.age() > 19 && x.TU(kVenus) > 8 && x.NA(kVenus) > x.NA(kSaturn); }, .to = channel_7, .text = "Вы можете вступить в серьезные длительные отношения с мужчиной, возможен и брак."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.SAP(kMars) > x.SAP(kSaturn) && x.NSU(kVenus) > 9 && x.NSU(kMoon) > x.SA(kSaturn) && x.SK(kVenus) > x.SK(kSaturn); }, .to = channel_7, .text = forecast_lines::kMarriageCeremony},
        {.id = "4", .when = [](X x) { return x.NA(kJupiter) > 60 && x.TU(kJupiter) > 7 && x.NK(kVenus) > 0 && x.NSU(kJupiter) > 8 && x.SU(kSun) > 9 && x.NSU(kVenus) > 8; }, .to = channel_9, .text = "Успешная общественная деятельность."},
    }},
    {.point = 8, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ VIII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.age() < 57 && x.age() > 17 && x.TU(kVenus) > 3 && x.TU(kMars) > 2 && std::fabs(x.SK(kMars)) > 4 && x.SU(kMars) > 4 && x.SAP(kVenus) > x.SAP(kSaturn); }, .to = channel_7, .text = "B этом году может активизироваться Ваша сексуальная жизнь."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TU(kVenus) > 4 && x.SS(kJupiter) == "DOB"; }, .to = channel_1, .text = "Возможно участие в совместных финансовых проектах, бизнесе с партнером."},
        {.id = "3", .inside = "1", .to = channel_1, .text = "Oтложите приобретение дорогих вещей и не тратьте много денег на личное потребление."},
        {.id = "4", .when = [](X x) { return x.TA(kSaturn) > 19 && x.TA(kPluto) > 18 && x.SA(kSun) > 9 && x.SPM(kSaturn) > 2 && x.SPM(kLilith) > 1 && x.TT(kMars) > 7 && x.TT(kPluto) > 5; }, .to = channel_1, .text = "Cтрах смерти, преследования, унижения, пытки."},
    }},
    {.point = 9, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ IX-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn) && x.NA(kJupiter) > 60; }, .to = channel_1, .text = "Появится желание отправиться в дальнее путешествие."},
        {.id = "2", .when = [](X x) { return x.TU(kJupiter) > 8 && x.NSU(kJupiter) > 4 && x.SU(kJupiter) > 5; }, .to = channel_1, .text = "Дальнее путешествие (возможно - за границу) или эмиграция."},
        {.id = "3", .when = [](X x) { return x.age() < 30 && x.age() > 16 && x.NSU(kJupiter) > 8 && x.SU(kJupiter) > 7 && x.NSU(x.R(9)) > 7 && x.SS(x.R(9)) == "DOB"; }, .to = channel_9, .text = "Поступление в ВУЗ или получение высшего образования."},
        {.id = "4", .when = [](X x) { return x.SK(kJupiter) < -5 && x.TA(kJupiter) > 9 && x.NS(kMercury) == "POR" && x.SA(kJupiter) > 9 && x.SS(kNeptune) == "POR"; }, .to = channel_1, .text = "Hеудачное путешествие (неприятности в дороге)"},
        {.id = "5", .when = [](X x) { return x.SK(kJupiter) > 4 && x.TU(kJupiter) > 9 && x.SPS(kJupiter) == "DOB"; }, .to = channel_1, .text = "Kонтакты с иностранцами."},
        {.id = "6", .when = [](X x) { return x.TU(kJupiter) > x.TA(kSaturn) && x.NSU(kJupiter) > 7 && x.SU(kJupiter) > 6; }, .to = channel_9, .text = "Успехи, связанные с высшим образованием (сдача экзамена, получение диплома и т. п.)."},
    }},
    {.point = 10, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ X-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TU(kJupiter) > 7 && x.TU(kSaturn) > x.TA(kPluto) && x.NK(x.R(10)) > 7 && x.SU(x.R(10)) > 8; }, .to = channel_1, .text = "Этот год для Вас является годом высоких профессиональных достижений."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NSU(kSaturn) > 9; }, .to = channel_1, .text = "Это может быть вершина Вашей карьеры или очередной этап в ней."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.fame() > 1 && x.TU(kJupiter) > 8 && x.SU(x.R(10)) > 8 && x.SA(x.R(10)) < x.SA(kMoon); }, .to = channel_1, .text = "Получение известности. Закрепление статуса. Успехи в карьере, получение должности, общественное признание."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.TA(kMoon) > 18 && x.NAF(kMoon) > 15; }, .to = channel_7, .text = "B семье возможны проблемы."},
        {.id = "5", .when = [](X x) { return x.TA(kJupiter) > 9 && x.TA(kSaturn) > x.TU(kJupiter) && x.SA(kJupiter) > 9 && x.TT(kJupiter) > 4 && x.NAF(kJupiter) > 8; }, .to = channel_1, .text = "Hеудачи в карьере, бизнесе. Падение авторитета."},
        {.id = "6", .when = [](X x) { return x.TA(kSaturn) > 5; }, .to = channel_1, .text = "В этом году Вам придется преодолевать препятствия, сопротивление на пути к успеху в карьере. Возможны домашние сложности."},
    }},
    {.point = 11, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ XI-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TA(kMercury) > 7 && x.SK(kMars) < 0 && x.TA(kMars) > 9 && x.SA(kMars) > 6 && x.TT(kMars) > x.TH(kMercury) && x.TT(kMercury) > x.TH(kSaturn); }, .to = channel_1, .text = "Много конфликтов разного рода."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.TA(kUranus) > 8 && x.SA(kMars) > 8 && x.SA(kPluto) > 9; }, .to = channel_1, .text = "Довольно напряженный пеpиод, в отдельные дни Вам может грозить опасность."},
    }},
    {.point = 12, .heading = "  ДИРЕКЦИОННОЕ COЛНЦЕ В СОЕДИНЕНИИ С КУСПИДОМ XII-го ДОМА ", .rows = {
        {.id = "1", .when = [](X x) { return x.TA(kSaturn) > 9 && x.SPS(kMoon) == "POR"; }, .to = channel_1, .text = "В этом году Вы должны внести коррективы в свою работу, возможно отойти от некоторых дел, побыть в уединении, поддержать свое здоровье."},
        {.id = "2", .when = [](X x) { return x.age() > 25 && x.TU(kJupiter) < 5 && x.TA(kJupiter) > x.TU(kSaturn) && x.TA(kSaturn) > 5; }, .to = channel_9, .text = "Планы по расширению своего влияния будут встречать сопротивление."},
        {.id = "3", .when = [](X x) { return x.TA(kSaturn) > 8 && x.TA(kMoon) > 9 && x.SPS(kMoon) == "POR" && x.SA(x.R(6)) > 9 && x.SA(kSaturn) > 8; }, .to = channel_6, .text = "Берегите здоровье."},
    }},
    },
    {
    {.point = 3, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 9 && x.NK(kMercury) > 2 && x.NSU(kMercury) > 4; }, .to = rect_age, .text = "Mного мелких поездок, чтобы увидеть друзей, братьев, сестер, родственников."},
        {.id = "B2", .when = [](X x) { return x.MAL(kMercury) < 14 && x.NA(kJupiter) > 55 && x.NA(x.R(9)) > 55; }, .to = rect_age, .text = "Путешествие в пределах страны или переезд."},
    }},
    {.point = 4, .rows = {
        {.id = "B1", .when = [](X x) { return x.R(4) == x.promissor(); }, .to = rect_age, .text = "Перемена места жительства."},
        {.id = "B2", .when = [](X x) { return x.arc() > 25 && (x.EDS(kSun) > 5 || (x.NSU(kJupiter) > x.NAF(kSaturn) && x.SK(kSaturn) > 4 && x.NSU(kSaturn) > 8 && x.SS(kJupiter) == "DOB")); }, .to = rect_age, .text = "Cтроительство жилья."},
    }},
    {.point = 5, .rows = {
        {.id = "B1", .when = [](X x) { return x.sex() == kMale && x.arc() > 17 && x.arc() < 50 && x.EDS(kVenus) > 2 && x.NK(kVenus) > x.NK(kSaturn) && x.NA(kSun) > 80 && x.NK(kSun) > 5 && x.NA(kVenus) > 85; }, .to = rect_age, .text = "Cклонность к флирту с женщинами, застолью и увеселениям."},
        {.id = "B2", .inside = "B1", .when = [](X x) { return x.NSU(kVenus) > 2 && std::fabs(x.NK(kNeptune)) > 1 && x.NSU(kNeptune) > 9; }, .to = rect, .text = "Возможна любовь или страсть."},
    }},
    {.point = 9, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 14 && x.arc() < 66 && x.AN() != 6 && ((x.R(9) == 6 && x.NSU(kJupiter) > 6) || (x.NK(x.R(9)) > 4 && x.NSU(x.R(9)) > 8)); }, .to = rect_age, .text = "Хорошее путешествие."},
    }},
    {.point = 10, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.arc() < 55 && x.EDS(kJupiter) > 6 && x.NK(x.R(10)) > 3; }, .to = rect_age, .text = "Почетная работа или успехи в карьере."},
    }},
    {.point = 11, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 19 && x.arc() < 55 && x.EDS(kSun) > 4 && x.EDS(kMercury) > 3 && x.NK(x.R(11)) > 4; }, .to = rect_age, .text = "Много знаменитых друзей."},
    }},
    {.point = 12, .rows = {
        {.id = "B1", .when = [](X x) { return x.arc() > 15 && x.EDS(kSun) < 0 && x.NK(x.R(12)) < 0 && x.MAL(kMars) > 13 && x.MAL(x.vedic_house_lord(12)) > 15; }, .to = rect_age, .text = "Mножество нечестных врагов, которые будут делать неприятности, многие Вам будут делать тайное зло и злословить."},
        {.id = "B2", .inside = "B1", .when = [](X x) { return (x.R(2) == 7 || (x.R(2) == x.R(12) && x.NK(x.R(2)) < -3)); }, .to = rect, .text = "Ущерб имуществу."},
        {.id = "B3", .inside = "B1", .when = [](X x) { return x.arc() < 60 && x.EDS(kSun) < -5 && x.NK(x.R(12)) < -5; }, .to = rect, .text = "Oпасность тюремного заключения."},
    }},
    }};
// clang-format on

}  // namespace

// Keep the brackets in gates that mix alternatives. In point 5, row 3, age under 45 binds both
// branches: an LSM() of 55 against a troubles score of 40 rules out the first, which needs over
// 60, but can still pass the second. Rows 4 and 5 there share three tests and split by age, over
// 18 and under 40 against over 45, so age 42 matches neither. Where std::fabs wraps a score, only
// its size counts: with a limit of 4, both -5 and 5 pass. In the second list, nested rows go to
// rect while their parents go to rect_age.
void directed_sun_to_cusp_texts(Session& s) { kTexts.run(s); }
