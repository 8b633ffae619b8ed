// The effect texts of the directions of the Part of Fortune in the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "reading/forecast_lines.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kFortuneSquare{"moon_mc_direction_effect_texts (Fortune 90/180)", Target::DirectionSignificator, {},
    {
    {.point = kSun, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 23 && x.arc() < 65 && x.EDS(kJupiter) < -5 && x.MAL(kVenus) > 9; }, .to = age, .text = ""},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(x.R(10)) < -3; }, .to = rect, .text = "Ущерб через судебные разбирательства, потери от завистливых персон,случающиеся по ложному и скандальному обвинению."},
        {.id = "3", .inside = "1", .to = rect, .text = "Потеря работы или службы, или придется дать взятку,чтобы ее сохранить."},
    }},
    {.point = kMoon, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 24 && x.arc() < 60 && x.EDS(kMoon) < 0 && x.NK(kMoon) < -6 && x.NK(kMercury) < -2; }, .to = rect_age, .text = "Через сделки,контракты и самую обыкновенную торговлю получит изрядный ущерб."},
        {.id = "2", .when = [](X x) { return x.vedic_status_code(kVenus) != "BL" && x.EDS(kMoon) < -7 && x.NK(kMoon) < -3 && x.NAF(kVenus) > 9; }, .to = rect, .text = "Вы станете ненавидимы одной (высокопоставленной) женщиной к великому вреду для себя."},
    }},
    {.point = kVenus, .rows = {
        {.id = "1", .when = [](X x) { return x.sex() == kMale && x.arc() > 16 && x.arc() < 57 && x.NA(kVenus) > 90 && x.NA(kUranus) > 40 && x.NK(kSaturn) < 1 && (x.sep(kVenus, kUranus) < 3 || (x.EDS(kVenus) < -4 && x.NAF(kUranus) > 9) || (x.EDS(kMoon) < -7 && x.NK(kMoon) < -3 && x.NAF(kMoon) > 11)); }, .to = rect_age, .text = "Склонность к новой любви и глупостям в отношении женщин."},
    }},
    {.point = kMars, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 19 && x.arc() < 60 && x.NK(x.R(2)) < 0 && x.EDS(kMars) < -7 && x.NK(kSaturn) < 0 && x.MAL(kSaturn) > 13 && x.MAL(kMars) > 9; }, .to = rect_age, .text = "Трата и потеря имущества через судебные процессы, ссоры, злые слова и т.д."},
        {.id = "2", .when = [](X x) { return x.EDS(kMoon) < -5 && x.EDS(kMars) < -1 && x.NAF(kPluto) > 12 && x.MAL(kSaturn) > 8 && x.MAL(kMars) > 13 && x.NAF(kMars) > 13 && x.NK(kSaturn) < 0; }, .to = rect_age, .text = "Болезни, операции."},
    }},
    {.point = kJupiter, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 18 && x.arc() < 70 && x.alcocoden_planet() != x.R(10) && x.NAF(kJupiter) > 7 && std::fabs(x.NK(x.R(4))) > 4; }, .to = rect_age, .text = "Много трудов и трудностей, чтобы сохранить свое имущество."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.arc() > 20 && x.AN() == kJupiter && x.NK(x.R(10)) < -4 && ((x.arc() < 55 && x.sex() == kFemale) || (x.sex() == kMale && x.arc() < 60)); }, .to = rect, .text = "Потеря службы."},
    }},
    {.point = kSaturn, .rows = {
        {.id = "1", .when = [](X x) { return (x.EDS(x.CR(2)) < -3 && x.alcocoden_planet() != x.R(4) && x.NAF(x.R(2)) > 9 && x.NK(x.R(2)) < -3 && x.NK(kSaturn) < 1) || (x.EDS(x.CR(2)) < -5 && x.NAF(kSaturn) > 8 && x.NK(x.R(4)) < -3); }, .to = rect_age, .text = "Cокращение движимого и недвижимого имущества."},
        {.id = "2", .when = [](X x) { return x.NAF(kSaturn) > 11 && x.EDS(kMoon) < -3 && x.EDS(kSaturn) < -5 && x.arc() > 43; }, .to = rect_age, .text = "Болезни."},
    }},
    {.point = kUranus, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 19 && x.arc() < 60 && x.alcocoden_planet() != x.R(7) && x.alcocoden_planet() != kVenus && x.NAF(kUranus) > 15 && x.MAL(x.vedic_house_lord(7)) > 19 && x.NK(x.R(7)) < -4 && x.EDS(kVenus) < -3 && x.EDS(kMoon) < -5; }, .to = rect_age, .text = "Развод или расставание."},
    }},
    {.point = kNorthNode, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 24 && x.arc() < 60 && x.NK(kMoon) < -3 && x.NK(kMercury) < -2; }, .to = rect_age, .text = "Через сделки,контракты и самую обыкновенную торговлю изрядный ущерб."},
        {.id = "2", .when = [](X x) { return x.EDS(kMoon) < -5 && x.NAF(kSaturn) > 13 && x.MAL(kSaturn) > 8 && x.MAL(kMoon) > 9 && x.NK(kNorthNode) < -4 && x.NK(kSaturn) < 0 && x.EDS(kSaturn) < -4; }, .to = rect_age, .text = "Болезни, нарывы."},
    }},
    }};

// The empty first list means there is no forecast table, so these rows run only in check mode.
// Rows marked rect_age each write their own age line; Mercury's row 2 uses rect because its parent
// has just written one. That parent accepts either of two groups of tests, plus the shared ones
// after them. The first group needs NK(R(8)) above 1 and row 2 needs it above 3, so a value of 2
// stops at row 1. The second group already asks for more than 4, and for EDS(kJupiter) above 5,
// which leaves EDS(kSaturn) to decide row 2.
const MemberTable kFortuneSextileTrine{"moon_mc_direction_effect_texts (Fortune 60/120)", Target::DirectionSignificator, {},
    {
    {.point = kSun, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 19 && x.arc() < 55 && x.EDS(kSun) > 0 && x.benefic_points(kSun) > 5 && x.NAF(kJupiter) > 2 && x.NSU(x.R(10)) > 6 && x.MAL(kMars) > 9; }, .to = rect_age, .text = "Вы найдетe всех людей дружественными Вам и работу, которая принесет выгоду, но мало сбережете."},
        {.id = "2", .when = [](X x) { return x.LSM() > 51 && x.life_score_marriage_troubles() < 78 && x.benefic_points(kVenus) > 8 && std::fabs(x.EDS(x.CR(7))) > 4 && x.NA(kVenus) > 99 && x.EDS(kSun) > 5; }, .to = rect_age, .text = "Брак или сожительтво."},
    }},
    {.point = kMoon, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 18 && x.life_score_wealth() > 60 && x.AN() != kSaturn && x.NK(x.R(2)) > 2 && x.benefic_points(kMoon) > 1.5 && x.benefic_points(kJupiter) > 6; }, .to = rect_age, .text = "Увеличение имущества."},
        {.id = "2", .when = [](X x) { return x.arc() > 15 && x.arc() < 60 && x.EDS(x.CR(9)) >= 0 && x.benefic_points(kJupiter) > 5 && std::fabs(x.EDS(kJupiter)) > 4; }, .to = rect_age, .text = "Вы предпринимаете долгую или далекую поездку."},
    }},
    {.point = kMercury, .rows = {
        {.id = "1", .when = [](X x) { return ((x.AN() != kJupiter && x.AN() != kSaturn && x.life_score_wealth() > 65 && x.NK(x.R(8)) > 1 && x.benefic_points(kJupiter) > 12 && x.NA(kJupiter) > 80 && x.NSU(kMercury) > 6.5) || (x.life_score_wealth() > x.life_score_poverty() && x.benefic_points(kMercury) > 2 && x.NK(x.R(8)) > 4 && x.EDS(kMercury) > 5 && x.NA(kJupiter) > 75 && x.NSU(kJupiter) > 7 && x.NK(kMercury) > 2 && x.EDS(kJupiter) > 5)) && x.arc() > 20 && x.arc() < 60 && x.AN() != kMercury && x.vedic_status_code(kMercury) == "BL"; }, .to = rect_age, .text = "Увеличение богатства через сделки, контракты, ученость, закон, университетские степени, через всякого рода умные замыслы, собственную предприимчивость."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(x.R(8)) > 3 && x.EDS(kSaturn) > 0 && x.EDS(kJupiter) > 0; }, .to = rect, .text = "Увеличение богатства через наследство, о котором и не думал."},
    }},
    {.point = kVenus, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 15 && x.arc() < 45 && x.AN() != kVenus && x.NA(kVenus) > 90 && x.EDS(kVenus) > 1.5 && x.NA(kVenus) > x.NA(kSaturn) && x.benefic_points(kVenus) > 12; }, .to = rect_age, .text = "Знакомства, увлечения."},
    }},
    {.point = kJupiter, .rows = {
        {.id = "1", .when = [](X x) { return x.life_score_wealth() > x.life_score_poverty() && x.AN() != kSaturn && x.AN() != kJupiter && std::fabs(x.EDS(kJupiter)) > 4.5 && x.NSU(kJupiter) > 2.4 && x.benefic_points(kJupiter) > 9 && x.NA(kJupiter) > 65; }, .to = rect_age, .text = "Для богатства год весьма успешен."},
        {.id = "2", .when = [](X x) { return x.sex() == kFemale && x.arc() > 19 && x.arc() < 35 && x.anareta_ancient() != x.CR(5) && x.life_score_children() > 68 && x.life_score_children_troubles() < 72 && x.NA(x.CR(5)) > 90 && x.benefic_points(kJupiter) > 13 && x.NSU(kJupiter) > 4.5; }, .to = rect_age, .text = forecast_lines::kChildBirth},
    }},
    {.point = kSaturn, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 19 && x.arc() < 60 && x.life_score_wealth() > x.life_score_poverty() && x.AN() != kSaturn && x.NA(kSaturn) > 75 && x.NK(kSaturn) > 2; }, .to = rect_age, .text = "Увеличение имущества через строительство, дома, морские предприятия."},
    }},
    {.point = kNeptune, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 18 && x.arc() < 55 && x.AN() != kJupiter && x.AN() != kSaturn && x.NK(x.R(9)) > 0 && x.benefic_points(kJupiter) > 13 && x.NK(x.R(2)) > 2 && x.NA(kJupiter) > 65; }, .to = rect_age, .text = "Путешествия, доход"},
    }},
    {.point = kNorthNode, .rows = {
        {.id = "1", .when = [](X x) { return x.NSU(kJupiter) > 8 && x.AN() != kSaturn && x.NK(kNorthNode) > 0 && x.benefic_points(kJupiter) > 11 && x.NA(kVenus) > 90 && x.vedic_status_code(kJupiter) == "BL" && x.vedic_status_code(kVenus) == "BL"; }, .to = rect_age, .text = "Поддержка в приумножении богатства."},
    }},
    }};
// clang-format on

}  // namespace

// Serves aspects 90 and 180 alike. In the Sun's block row 1 writes the age line alone and row 3
// has no test of its own, so its sentence follows whenever row 1 holds, with that of row 2 before
// it if that holds too. In Jupiter's block row 2 narrows the arc of its parent, 18 to 70, by sex:
// above 20 and below 55 for a woman, below 60 for a man. At an arc of 57 a man can still get the
// sentence and a woman cannot. A significator without a block, such as Mercury, writes nothing.
void fortune_square_effect_texts(Session& s) {
    // The two nodes share one block.
    const int k = static_cast<int>(s.forecast.directions.direction_significator);
    // Passing the point explicitly changes only which block is looked up: direction_significator
    // keeps the South Node, and the mode is still taken from current_point_index. The block must
    // stay listed under kNorthNode, or both nodes would fall silent.
    kFortuneSquare.run(s, k == kSouthNode ? kNorthNode : k);
}

// The significator is used as it stands, without the merging of nodes done for the squares. This
// table lists the North Node only, so a sextile or trine to the South Node writes nothing, and
// neither does one to Mars or Uranus. Several rows have no limit on the arc, such as the Sun's row
// 2 and Jupiter's row 1, and can hold at any age.
void fortune_sextile_trine_effect_texts(Session& s) { kFortuneSextileTrine.run(s); }
