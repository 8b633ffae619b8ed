// The effect texts of the directions of the MC in the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kMcSquare{"moon_mc_direction_effect_texts (MC 90/180)", Target::DirectionSignificator, {},
    {
    {.point = kSun, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 19 && x.arc() < 60 && x.EDS(kSun) < -4 && x.NA(kJupiter) < 50 && x.NSU(kJupiter) > 4.5 && x.NAF(kJupiter) > 5; }, .to = rect_age, .text = "Вы сталкиваетесь со многими затруднениями, делаетесь ненавистным высокопоставленным персонам"},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NAF(x.R(10)) > 13 && x.NK(kUranus) < -6; }, .to = rect, .text = "внезапно теряете свою службу, почести, высокое положение, меняется и переворачивается вся прежняя удача."},
    }},
    {.point = kMoon, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() < 65 && x.arc() > 25 && x.alcocoden_planet() != kJupiter && x.alcocoden_planet() != kSaturn && x.NK(kJupiter) < -6 && x.EDS(kMoon) <= 4 && x.NK(kMoon) < -5 && x.EDS(kJupiter) < -6; }, .to = rect_age, .text = "Потеря почета, имущества и высокого положения."},
    }},
    {.point = kMercury, .rows = {
        {.id = "1", .when = [](X x) { return x.alcocoden_planet() != kMercury && x.EDS(kMercury) < -4 && x.MAL(kMercury) > 9 && x.NK(kMercury) < -2; }, .to = rect_age, .text = "Hаиболее трудное и сомнительное время, неверное истолкование Ваших действий."},
        {.id = "2", .when = [](X x) { return x.arc() > 23 && x.NA(kSaturn) > 75 && x.MAL(kMercury) > 11 && x.NK(kSaturn) > 4 && x.NK(kMercury) > 5 && x.NSU(kMercury) > 9; }, .to = rect_age, .text = "Ученым – не получение желаемых должностей или ученых степеней."},
        {.id = "3", .when = [](X x) { return x.EDS(kMercury) < -4 && x.alcocoden_planet() != kJupiter && x.NAF(kMercury) > 6 && x.NK(kJupiter) < -5 && x.NAF(kJupiter) > 8 && x.NK(kMercury) < -2; }, .to = rect_age, .text = "Mногo поддельных и ложных сообщений против Bac, пострадаетe от писем и лживой информации, лжесвидетелей и несправедливых приговоров или договоров с судьями, будь то духовными или мирскими."},
    }},
    {.point = kVenus, .rows = {
        {.id = "1", .when = [](X x) { return x.NK(kNeptune) < -1 && x.NK(kMoon) < -3 && x.NK(kVenus) < 0 && x.MAL(kVenus) > 13 && x.MAL(kMoon) > 4 && x.NAF(kUranus) > 9; }, .to = rect_age, .text = "Обман от женщин."},
        {.id = "2", .when = [](X x) { return x.NK(kMoon) < -3 && ((x.NK(x.R(7)) < 0 && x.EDS(kMoon) < -4 && x.MAL(kVenus) > 11 && x.NK(kMoon) < -3 && x.NAF(kVenus) > 4.5 && x.MAL(kMars) > 8) || (x.vedic_status_code(kMoon) != "BL" && x.NK(kVenus) < 3 && x.MAL(kVenus) > 14 && x.MAL(kMoon) > 4 && x.NAF(kUranus) > 12)); }, .to = rect_age, .text = "Hеспокойная и безрадостная жизнь с супругом(супругой), развод, ревность."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.MAL(kVenus) > 13 && x.vedic_status_code(kMoon) != "BL" && x.EDS(kMoon) < -7; }, .to = rect, .text = "Брак, заключенный в это время, длительным не будет (обычно Вы были прежде знакомы)."},
    }},
    {.point = kMars, .rows = {
        {.id = "1", .when = [](X x) { return x.NK(kMars) < -5 && x.alcocoden_planet() != kMars && x.EDS(kMars) < 2; }, .to = rect_age, .text = "Много зол, ограбления, ссоры, споры, ограничение свободы, много вреда, который будет происходить как от Вас самих, так и от других."},
        {.id = "2", .when = [](X x) { return x.arc() > 25 && x.arc() < 65 && ((x.EDS(kJupiter) < 1 && x.NAF(x.R(10)) > 9 && x.EDS(x.CR(10)) < 0 && x.NSU(kJupiter) > 3) || (x.EDS(kJupiter) < -4 && x.NA(kJupiter) > 75 && x.NK(x.R(10)) < -4)); }, .to = rect_age, .text = "Потеря службы, руководящего поста и т.д."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.NAF(kJupiter) > 3 && x.MAL(kJupiter) > 1 && x.EDS(kVenus) < -4 && x.MAL(kMars) > 17; }, .to = rect, .text = "Публичное обвинение."},
    }},
    {.point = kJupiter, .rows = {
        {.id = "1", .when = [](X x) { return x.NK(kJupiter) < -6 && x.EDS(kJupiter) < 2 && x.NK(x.R(12)) < -6 && x.NAF(kJupiter) > 13; }, .to = rect_age, .text = "Mножество обид, случающихся из-за закона или его приговора и суждения слуг его."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(kSaturn) < 0 && x.alcocoden_planet() != kJupiter; }, .to = rect, .text = "Вам будут сильно завидовать люди, претендующие называться религиозными."},
    }},
    {.point = kSaturn, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 14 && x.alcocoden_planet() != kSaturn && x.NAF(kSaturn) > 5 && x.EDS(kMoon) < -2 && x.EDS(kSaturn) < -5 && x.MAL(kSaturn) > 13; }, .to = rect_age, .text = "Mного забот, трудностей или несчастный случай."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NA(kJupiter) > 75 && x.NSU(kJupiter) > 7 && x.NK(x.R(10)) < -5; }, .to = rect, .text = "Вы лишаетесь прежнего почета, службы, доброго имени из-за низких персон или лживых наушников."},
        {.id = "3", .when = [](X x) { return x.alcocoden_planet() != kMercury && x.alcocoden_planet() != kSaturn && x.EDS(kMercury) < -4 && x.NK(kNeptune) < -3 && x.NK(kSaturn) < 2 && x.NK(kMercury) < -2 && x.NAF(kMercury) > 8 && x.NAF(kNeptune) > 9; }, .to = rect_age, .text = "Ущерб от воров и т.п."},
    }},
    }};

// Rows are grouped by point, and .inside holds the id of an earlier row in the same group, so
// renumbering a row means changing the rows that name it. Rows with .inside write to rect; the
// others write to rect_age, except Mercury row 2, which writes to age. Bounds written with > or <
// are strict: for the Moon row an arc of 19 fails and 19.1 passes. In Venus row 5 the two
// alternatives have their own arc windows, 20 to 42 and 19 to 40.2, so an arc of 41 can match only
// the first and 19.5 only the second.
const MemberTable kMcSextileTrine{"moon_mc_direction_effect_texts (MC 60/120)", Target::DirectionSignificator, {},
    {
    {.point = kSun, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 25 && x.arc() < 60 && x.AN() != kSaturn && x.AN() != kJupiter && ((x.alcocoden_planet() == kMars && x.NSU(kSaturn) > 6 && x.NA(kVenus) > 93 && x.NA(kJupiter) > 50 && x.NSU(kJupiter) > 4 && x.benefic_points(kJupiter) > 12 && x.NK(x.R(10)) > 1) || (x.AN() != x.R(10) && x.EDS(kSun) > 5 && x.NK(kSun) > 7 && x.NA(kSun) > 90 && x.EDS(kJupiter) > 7)); }, .to = rect_age, .text = "Публичная должность и почести, дары и дружба от некоторого вельможи или выдающейся персоны, посредством чего Вы заложите основу великого возвышения."},
    }},
    {.point = kMoon, .rows = {
        {.id = "1", .when = [](X x) { return x.sex() == kFemale && x.arc() > 19 && x.arc() < 40.3 && x.NK(kVenus) > 3 && x.NSU(kMoon) > 14 && x.NSU(kVenus) > 17; }, .to = rect_age, .text = "Рождение ребенка"},
    }},
    {.point = kMercury, .rows = {
        {.id = "1", .when = [](X x) { return x.AN() != kJupiter && std::fabs(x.NK(x.R(9))) > 4 && x.NA(kMercury) > 56 && x.benefic_points(kMercury) > 9 && x.EDS(kJupiter) > 4 && x.benefic_points(x.vedic_house_lord(12)) > 12; }, .to = rect_age, .text = "Удовольствие через поездки и путешествия."},
        {.id = "2", .when = [](X x) { return x.arc() > 18 && x.age() < 70 && ((x.AN() != kJupiter && x.AN() != kSaturn) || (x.NSU(kJupiter) > 7 && x.NA(kMercury) > 99)) && ((x.NA(kJupiter) > 80 && x.benefic_points(kJupiter) > 14) || (std::fabs(x.EDS(kJupiter)) > 3 && x.NSU(kJupiter) > 5) || (x.NSU(kJupiter) > 4 && x.NSU(kMercury) > 6)); }, .to = age, .text = ""},
        {.id = "3", .inside = "2", .when = [](X x) { return x.arc() > 15 && x.NA(kMercury) > 90 && x.benefic_points(kMercury) > 6 && x.NSU(kMercury) > 9 && std::fabs(x.NK(x.CR(3))) > 4; }, .to = rect, .text = "Много коротких поезок и дел с бумагами,документами."},
        {.id = "4", .inside = "2", .to = rect, .text = "Много путешествий или переезд."},
    }},
    {.point = kVenus, .rows = {
        {.id = "1", .when = [](X x) { return x.sex() == kMale && x.arc() < 48 && x.arc() > 16 && x.AN() != kVenus && x.EDS(kVenus) > 5 && x.NK(kVenus) > 2; }, .to = rect_age, .text = "Любовь женщин."},
        {.id = "2", .when = [](X x) { return x.arc() > 14 && x.sex() == kFemale && x.AN() != kJupiter && x.NSU(kJupiter) > 6 && x.NSU(kVenus) > 8; }, .to = rect_age, .text = "Приобретения домашней утвари, новых украшений, получения большого удовольствия во всех мирских делах."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.NK(x.R(4)) > 6 && x.EDS(kJupiter) > 6 && x.EDS(kMoon) > 3; }, .to = rect, .text = "Приобретения нового дома."},
        {.id = "4", .when = [](X x) { return (x.arc() > 19 && x.life_score_wealth() > x.life_score_poverty() && x.EDS(kVenus) > 5) || (x.life_score_wealth() > 65 && x.accidental_dignity_score(kJupiter) > 8 && x.NK(kMoon) > 3 && x.NK(x.R(2)) > 4); }, .to = rect_age, .text = "Hемалое богатство, цветущее здоровье, безопасность матери (если жива) и родственников или союзников."},
        {.id = "5", .when = [](X x) { return (x.arc() > 20 && x.arc() < 42 && x.LSM() > 63 && x.life_score_marriage_troubles() < 77 && x.AN() != x.R(5) && x.NSU(kVenus) > 6 && x.vedic_status_code(kVenus) == "BL") || (x.arc() > 19 && x.benefic_points(kJupiter) > 17 && x.AN() != kVenus && x.arc() < 40.2 && x.NK(kVenus) > 3 && x.NK(x.R(5)) > 4 && x.accidental_dignity_score(kJupiter) >= 0 && x.NSU(kVenus) > 17); }, .to = rect_age, .text = "Брак(если не в браке)."},
        {.id = "6", .inside = "5", .when = [](X x) { return (x.sex() == kFemale || (x.AN() != kJupiter && x.NSU(x.R(5)) > 8 && x.benefic_points(x.vedic_house_lord(5)) > 17)) && ((x.life_score_children() > 60 && x.NSU(kJupiter) > 7) || x.life_score_children() > x.life_score_children_troubles()); }, .to = rect, .text = "Если в браке - ребенoк в течение года."},
    }},
    {.point = kJupiter, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 23 && x.AN() != kJupiter && x.AN() != kSaturn && x.EDS(kJupiter) > 5 && x.NA(kJupiter) > 80 && x.NK(kSaturn) > 0 && x.NK(x.R(10)) > 1; }, .to = rect_age, .text = "На Вас сыпится благо, служба ли это, высокое положение, возвышение или что бы то ни было."},
        {.id = "2", .when = [](X x) { return x.arc() > 19 && x.arc() < 35 && x.sex() == kFemale && x.anareta_ancient() != kMoon && x.life_score_children() > 68 && x.life_score_children_troubles() < 72 && x.EDS(x.CR(5)) > 0 && x.benefic_points(kJupiter) > 13 && x.vedic_status_code(x.vedic_house_lord(5)) == "BL"; }, .to = rect_age, .text = forecast_lines::kChildBirth},
        {.id = "3", .when = [](X x) { return x.arc() > 17 && x.arc() < 65 && x.anareta_ancient() != kJupiter && std::fabs(x.EDS(x.CR(9))) > 5 && x.benefic_points(kJupiter) > 9 && x.benefic_points(x.vedic_house_lord(12)) > 9; }, .to = rect_age, .text = "Далекая или долгая поездка, путешествие."},
    }},
    {.point = kSaturn, .enter = [](X x) { return x.arc() > 17 && x.AN() != kSaturn && x.AN() != kJupiter; }, .rows = {
        {.id = "1", .when = [](X x) { return (x.NSU(kSaturn) > 7 && x.EDS(kSaturn) > 7 && x.NK(x.R(2)) > 3) || (x.NSU(kJupiter) > 4.5 && x.NK(kJupiter) > 7 && x.NK(kSaturn) > 4); }, .to = rect_age, .text = "Получение большой суммы денег или почет и достаток через пожилых, персон, Вы более рассудительны и благоразумны, чем обычно."},
        {.id = "2", .when = [](X x) { return x.arc() > 26 && x.life_score_wealth() > x.life_score_poverty() && x.EDS(kJupiter) > 6 && x.NK(kSaturn) > 4 && x.AN() != kSaturn && x.EDS(kSaturn) > 5 && x.NK(x.R(2)) > 3 && x.NA(kSaturn) > 65; }, .to = rect_age, .text = "Выгода от людей и вещей природы, связанной с землями, домами, садами, лесами и т.д, через это скапливаете богатство."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.arc() < 60 && x.NK(x.R(4)) > 3; }, .to = rect, .text = "В связи с этими вещами Вы заключаете сделки и ведете дела."},
        {.id = "4", .when = [](X x) { return x.career_honour_score() > 2 && x.arc() > 26 && x.arc() < 55 && x.NA(kJupiter) > 50 && ((x.EDS(kSaturn) > 8 && x.NK(x.R(10)) > 3) || (x.NK(kJupiter) > 7 && x.NK(kSaturn) > 4) || (x.AN() != kJupiter && x.AN() != kSaturn && x.NSU(kJupiter) > 3.5 && x.NK(x.R(10)) > 1 && x.benefic_points(x.vedic_house_lord(1)) > 13 && x.NK(kSaturn) > 5 && x.benefic_points(kJupiter) > 12)); }, .to = rect_age, .text = "Pуководящий пост."},
    }},
    }};
// clang-format on

}  // namespace

// The table's conditions are lambdas without captures that read only the Labels they are given, so
// rows share no state through them. A row with .inside may leave a bound to the row it names:
// Saturn row 2 has no arc test, while row 1 holds the lower limit of 14, so loosening row 1 has to
// be weighed for both. In Mars row 2 the arc window of 25 to 65 stands outside the bracketed
// alternatives and binds both: at an arc of 20 neither can help. The table is a namespace-scope
// object, so do not call this from another file's static initialiser, where construction order is
// not guaranteed.
void mc_square_effect_texts(Session& s) { kMcSquare.run(s); }

// The Saturn group also has an .enter condition of its own: an arc above 17, and AN() neither
// Saturn nor Jupiter. Its rows 2 and 4 set a higher floor of 26, and row 1 has no arc test, so the
// limit of 17 is stated only in .enter. Where a test wraps its value in std::fabs, strength counts
// and sign does not: in Mercury row 1 an NK of -5 passes the limit of 4 just as 5 does, and
// removing the fabs would drop the negative half. Venus row 4 bounds the arc only in its first
// alternative; the second, which needs a wealth score above 65, can hold at any arc.
void mc_sextile_trine_effect_texts(Session& s) { kMcSextileTrine.run(s); }
