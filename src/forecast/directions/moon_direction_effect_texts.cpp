// The effect texts of the Moon's sextiles and trines in the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kMoonSextileTrine{"moon_mc_direction_effect_texts (Moon 60/120)", Target::DirectionSignificator, {},
    {
    {.point = kAscendant, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 19 && x.arc() < 50 && x.LSM() > 48 && x.benefic_points(kMoon) > 14 && x.benefic_points(kVenus) > 12; }, .to = rect_age, .text = "Женитьбa."},
    }},
    {.point = kSun, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 28 && x.AN() != kJupiter && x.EDS(kJupiter) > 5 && x.benefic_points(kJupiter) > 12 && x.NSU(kJupiter) > 2.4 && x.benefic_points(x.vedic_house_lord(10)) > 17 && (x.NSU(kJupiter) < 8 || (x.AN() != kSun && x.NSU(kVenus) > 8)); }, .to = rect_age, .text = "Вы более уважаемы и любимы людьми, чем прежде, получаете должность, почетную и доходную."},
        {.id = "2", .when = [](X x) { return x.arc() > 28 && x.AN() != kJupiter && x.EDS(kJupiter) > 5 && x.benefic_points(kJupiter) > 12 && x.NSU(kJupiter) > 2.4 && x.benefic_points(x.vedic_house_lord(10)) > 17 && ! (x.NSU(kJupiter) < 8 || (x.AN() != kSun && x.NSU(kVenus) > 8)); }, .to = rect_age, .text = "Вы более уважаемы и любимы людьми, чем прежде, из-за чего получаете облеченный доверием пост в государстве, почетный и доходный."},
        {.id = "3", .when = [](X x) { return x.arc() > 19 && x.arc() < 43 && x.AN() != kMoon && ((x.LSM() > 51 && x.anareta_ancient() != kVenus && x.benefic_points(kVenus) > 8 && std::fabs(x.EDS(kMoon)) > 5 && std::fabs(x.EDS(x.CR(7))) > 4) || (x.AN() != kVenus && x.LSM() > 60 && x.benefic_points(kVenus) > 9 && x.EDS(kMoon) > 5) || (x.LSM() > 54 && x.benefic_points(kVenus) > 12 && std::fabs(x.EDS(kVenus)) > 4.5) || (x.LSM() > x.life_score_marriage_troubles() && x.NSU(kVenus) > 9 && x.benefic_points(kMoon) > 14 && x.benefic_points(kVenus) > 9) || (x.LSM() > x.life_score_marriage_troubles() && x.vedic_status_code(kVenus) == "BL" && x.NK(x.R(5)) > 5)); }, .to = rect_age, .text = "Брак или сильная склонность к нему."},
        {.id = "4", .inside = "3", .when = [](X x) { return std::fabs(x.EDS(x.CR(5))) >= 2 && x.life_score_children() > 78 && x.life_score_children() > x.life_score_children_troubles() && x.arc() < 40.3; }, .to = rect, .text = "Если уже в браке - рождение ребенка"},
        {.id = "5", .when = [](X x) { return x.arc() > 24 && x.arc() < 60 && std::fabs(x.EDS(kJupiter)) > 4 && x.AN() != kJupiter && x.life_score_wealth() > x.life_score_poverty() && x.NSU(kJupiter) > 2.4 && x.benefic_points(kJupiter) > 12 && x.NA(kJupiter) > 55; }, .to = rect_age, .text = "Путешествия или поездки(за море)"},
        {.id = "6", .inside = "5", .when = [](X x) { return x.EDS(x.CR(10)) > 5 && x.benefic_points(kJupiter) > 17; }, .to = rect, .text = "из-за чего большой почет и возвышение."},
    }},
    {.point = kMercury, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 15 && x.arc() < 70 && ((std::fabs(x.EDS(kMercury)) > 6 && x.benefic_points(kJupiter) > 13 && x.NSU(kJupiter) > x.NAF(kSaturn)) || (x.NA(kMercury) > 70 && x.NSU(kMercury) > 3 && std::fabs(x.EDS(kJupiter)) > 3.5)); }, .to = rect_age, .text = "Склонность путешествовать или получение загранпаспорта."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.arc() > 6 && x.AN() != kMercury && x.benefic_points(kMercury) > 9 && x.EDS(kMercury) > 1 && x.NSU(kMercury) > 3 && x.arc() < 25; }, .to = rect, .text = "Склонность к занятиям,учебе."},
    }},
    {.point = kVenus, .rows = {
        {.id = "1", .when = [](X x) { return (x.sex() == kFemale || (x.sex() == kMale && x.EDS(kVenus) > 3 && x.EDS(kMoon) > 1)) && x.arc() > 15 && x.arc() < 55 && x.NSU(kNeptune) > 3 && x.NSU(kVenus) > 1 && x.NA(kVenus) > 83 && x.NA(kSaturn) < 93 && x.AN() != kSaturn && x.AN() != kVenus && x.NSU(kJupiter) > 2 && x.benefic_points(kVenus) > 6; }, .to = rect_age, .text = "Приятное и радостное время, оно склоняет быть веселым,радостным."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NA(kNeptune) > 42; }, .to = rect, .text = "Влюбленность."},
        {.id = "3", .when = [](X x) { return (x.sex() == kFemale || (x.sex() == kMale && x.EDS(kVenus) > 3 && x.EDS(kMoon) > 1)) && x.health_score() >= x.illness_score() && x.EDS(kSaturn) > 1 && x.accidental_dignity_score(kVenus) > 3 && x.EDS(kMoon) > 2 && x.benefic_points(kVenus) > 14; }, .to = rect_age, .text = "Здоровое состояние и темперамент тела."},
        {.id = "4", .when = [](X x) { return x.arc() > 15 && x.arc() < 50 && x.sex() == kMale && x.NSU(kMoon) > 7 && x.AN() != kVenus && x.NA(kVenus) > 85 && std::fabs(x.NK(kVenus)) > 1.5 && x.NA(kMoon) > 70; }, .to = rect_age, .text = "Вы сватаетесь или влюбляетесь в некую приятную девушку."},
        {.id = "5", .when = [](X x) { return x.arc() > 19 && x.arc() < 48 && x.LSM() > x.life_score_marriage_troubles() && x.AN() != kVenus && x.benefic_points(kVenus) > 5 && x.EDS(kVenus) >= 0 && x.NK(kVenus) > 0; }, .to = rect_age, .text = "Брак."},
        {.id = "6", .when = [](X x) { return x.arc() > 19 && x.arc() < 35 && x.LSM() > x.life_score_marriage_troubles() && x.EDS(kVenus) > 0 && x.vedic_status_code(kVenus) == "BL" && x.benefic_points(kVenus) > 9 && x.vedic_status_code(kMoon) == "BL"; }, .to = rect_age, .text = "Вступление в счастливый брак с тем, кого Вы очень любите."},
        {.id = "7", .when = [](X x) { return x.arc() > 19 && x.arc() < 35 && x.benefic_points(kVenus) > 5 && x.benefic_points(kJupiter) > 11 && x.NSU(kJupiter) > 3; }, .to = rect_age, .text = forecast_lines::kChildBirth},
        {.id = "8", .when = [](X x) { return x.arc() > 9 && x.AN() != kSaturn && x.AN() != kJupiter && x.benefic_points(kJupiter) > 11 && x.NSU(kJupiter) > 6 && x.NA(kVenus) > 105 && x.NSU(kVenus) > 6; }, .to = rect_age, .text = "Bсе идет хорошо,успех во всех делах."},
        {.id = "9", .inside = "8", .when = [](X x) { return x.AN() != kMoon && x.benefic_points(kVenus) > 17 && x.accidental_dignity_score(kJupiter) > 8 && x.NSU(kJupiter) > 9 && x.accidental_dignity_score(kVenus) > 9; }, .to = rect, .text = "Вы можете рисковать свободно, надеясь на большую прибыль."},
    }},
    {.point = kMars, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 23 && std::fabs(x.EDS(kMoon)) > 3.5 && x.accidental_dignity_score(kJupiter) > 3 && x.NK(kMercury) > 0 && x.NK(kMoon) > 4; }, .to = rect_age, .text = "Торговым людям - много сделок и хороший оборот по продажам."},
        {.id = "2", .inside = "1", .to = rect, .text = "Обычному человеку - занятое время, много дел."},
        {.id = "3", .inside = "1", .to = rect, .text = "Фермеру – прирост запасов, крупного и малого скота."},
        {.id = "4", .inside = "1", .when = [](X x) { return ((x.alcocoden_planet() == kMars && x.accidental_dignity_score(kJupiter) > 64) || (x.NA(kMars) > 65 && x.benefic_points(kMars) > 9)); }, .to = rect, .text = "Успех в начинаниях."},
    }},
    {.point = kJupiter, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 6 && x.AN() != kMoon && x.benefic_points(kMercury) > 9 && std::fabs(x.NK(kMercury)) > 0.9 && x.benefic_points(kJupiter) > 7.5; }, .to = rect_age, .text = "Большое общество и много дружеских отношений"},
        {.id = "2", .inside = "1", .when = [](X x) { return ((x.NA(kJupiter) > 56 && x.NSU(kJupiter) > 9 && x.NA(kVenus) > 92) || (x.NA(kJupiter) > 70 && x.NK(kJupiter) > 8) || (x.NSU(kJupiter) > 7 && x.EDS(kJupiter) > 6)); }, .to = rect, .text = "с наиболее выдающимися людьми той местности, где Вы будете жить."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.AN() != kSaturn && x.NA(kMercury) > 75 && x.NSU(kJupiter) > 3.5 && x.NSU(kMoon) > 2; }, .to = rect, .text = "Поездки и путешествия."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.AN() != kSaturn && x.AN() != kSun && x.NA(kJupiter) > 56 && x.benefic_points(kVenus) > 20 && x.accidental_dignity_score(kVenus) > 9; }, .to = rect, .text = "Большое влияние на дела с законом. Дружба и польза от высокопоставленных, законников, элиты."},
        {.id = "5", .when = [](X x) { return x.arc() < 40.3 && x.arc() > 19 && x.AN() != kJupiter && x.AN() != x.R(5) && std::fabs(x.NK(kVenus)) > 3 && x.NSU(kVenus) > 8 && x.NA(kJupiter) > 55 && std::fabs(x.NK(x.R(5))) > 1.5 && x.NSU(kMoon) > 14 && x.benefic_points(kJupiter) > 17; }, .to = rect_age, .text = forecast_lines::kChildBirth},
    }},
    {.point = kSaturn, .rows = {
        {.id = "1", .when = [](X x) { return x.AN() != kMoon && x.AN() != kJupiter && x.AN() != kSaturn && x.arc() > 18 && x.NK(kSaturn) > 4 && x.EDS(kJupiter) > 8 && x.EDS(kMoon) > 3; }, .to = rect_age, .text = "Знакомства с великими и достойными людьми через рекомендации."},
        {.id = "2", .when = [](X x) { return x.arc() > 17 && x.arc() < 60 && x.AN() != kSaturn && std::fabs(x.EDS(x.CR(8))) > 8 && x.NK(kSaturn) > 0 && x.benefic_points(kJupiter) > 12; }, .to = rect_age, .text = "Mного больших подарков и наград от пожилых женщин или наследство."},
    }},
    }};
// clang-format on

}  // namespace

// Sun rows 1 and 2 share their tests except the last, which row 2 negates, so at most one can
// hold; edit both together or they may overlap or leave a gap. With the shared tests met,
// NSU(kJupiter) of 5 picks row 1, while 9 with AN() equal to the Sun picks row 2. In Venus rows 1
// and 3 the extra EDS limits apply to men only, since the female test satisfies the bracket by
// itself. Mars rows 2 and 3 have no .when and name row 1 through .inside, so the conditions
// written for them are those of row 1.
void moon_sextile_trine_effect_texts(Session& s) { kMoonSextileTrine.run(s); }
