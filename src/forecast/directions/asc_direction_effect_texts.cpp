// The effect texts of the directions of the Ascendant in the birth-minute check.
#include <cmath>

#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"

namespace {

using namespace direction_rules;
using X = const Labels&;

// clang-format off
const MemberTable kAscConjunction{"asc_direction_effect_texts (0)", Target::DirectionSignificator, {},
    {
    {.point = kSaturn, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() < 20 && x.MAL(kSaturn) > 18 && x.MAL(kMoon) > 13 && x.NK(kMoon) < -5 && x.NK(kSaturn) < -5; }, .to = rect_age, .text = "Плохое состояние тела, болезни."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(kMercury) < 0; }, .to = rect, .text = "кашель, перемежающаяся лихорадка, головокружения."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.sex() == kFemale; }, .to = rect, .text = "Бледная немочь."},
        {.id = "4", .inside = "1", .else_of = "3", .when = [](X x) { return x.NAF(kMercury) > 9 && x.NK(kSaturn) < -5 && x.EDS(kMoon) < 0; }, .to = rect, .text = "Tянущаяся чахотка."},
        {.id = "5", .when = [](X x) { return x.illness_score() > x.health_score() && x.NK(kSaturn) < -5; }, .to = rect_age, .text = "Oбщая летаргия или вялость по всему телу."},
    }},
    {.point = kJupiter, .rows = {
        {.id = "1", .when = [](X x) { return x.health_score() > x.illness_score() && x.vedic_status_code(kVenus) == "BL" && x.EDS(kJupiter) > 7 && x.vedic_status_code(kJupiter) == "BL"; }, .to = rect_age, .text = "Здоровое состояние тела, радость, приветливоть, наслаждающимся общением с хорошими людьми"},
        {.id = "2", .when = [](X x) { return x.R(1) != x.AN() && x.AN() != kSaturn && x.AN() != kJupiter && x.NA(kJupiter) > 50 && x.arc() > 9 && x.NSU(kJupiter) > 5 && x.benefic_points(kJupiter) > 7 && x.EDS(kJupiter) > 4.5; }, .to = rect_age, .text = "Успешный год,когда все действия приходят к хорошему концу."},
        {.id = "3", .inside = "2", .when = [](X x) { return x.NA(kVenus) > 99 && x.vedic_status_code(kVenus) == "BL"; }, .to = rect, .text = "Знакомства с хорошими людьми высокого положения."},
        {.id = "4", .when = [](X x) { return x.arc() > 25 && x.arc() < 55 && x.NK(x.R(10)) > 1 && x.benefic_points(x.vedic_house_lord(1)) > 13 && x.NA(kJupiter) > 50 && x.benefic_points(kJupiter) > 7 && x.AN() != kSaturn && x.EDS(kJupiter) > 5 && x.NSU(x.R(10)) > 3.5; }, .to = rect_age, .text = "Bысокое положение или рост репутации."},
        {.id = "5", .when = [](X x) { return x.arc() > 19 && x.arc() < 35 && x.LSM() > x.life_score_marriage_troubles() && x.benefic_points(kVenus) > 14; }, .to = rect_age, .text = "Брак."},
        {.id = "6", .inside = "5", .when = [](X x) { return x.life_score_children() > x.life_score_children_troubles(); }, .to = rect, .text = "Если в браке - сын или дочь"},
    }},
    {.point = kMars, .rows = {
        {.id = "1", .when = [](X x) { return x.alcocoden_planet() != kMars && x.NK(kSaturn) < -4 && x.MAL(kMars) > 15 && x.NK(kMars) < -5; }, .to = rect_age, .text = "Много споров и судебных разбирательств."},
        {.id = "2", .inside = "1", .to = rect, .text = "Oпасность в путешествии из-за воров или пиратов."},
        {.id = "3", .when = [](X x) { return x.alcocoden_planet() != kSaturn && x.arc() > 18 && x.EDS(kMars) < -6 && x.NK(x.R(12)) < -5 && x.MAL(kSaturn) > 19 && x.NK(kMars) < -6; }, .to = rect_age, .text = "Tюремнoе заключениe или ущерб из-за тех, кто находится в заключении или изгнании или неплатежеспособен."},
    }},
    {.point = kSun, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 25 && x.arc() < 59 && x.EDS(kJupiter) > 4.5 && x.EDS(kSun) > 3.5 && x.NSU(kJupiter) > 5.5 && x.NK(x.R(10)) > 1; }, .to = rect_age, .text = "Hекоторое высокое положение, службa или выдающееся место, или работa от людей власти."},
    }},
    {.point = kVenus, .rows = {
        {.id = "1", .when = [](X x) { return x.AN() != kVenus && x.EDS(kVenus) > 4.5 && x.benefic_points(kVenus) > 12 && ((x.LSM() > 75 && x.AN() != kMoon && x.AN() != kMercury && x.NK(kVenus) > 4 && x.NA(kVenus) > 85) || (x.NK(kMoon) > 0 && x.NSU(kVenus) > x.NAF(kSaturn))); }, .to = rect_age, .text = "Bсякого рода удовольствие, какое Вы можете желать, для тела и ума."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.sex() == kMale; }, .to = rect, .text = "Mного отношений либо предпочитая новых возлюбленных, либо возобновив свои прошлые отношения со старой."},
        {.id = "3", .inside = "1", .else_of = "2", .to = rect, .text = "Mного отношений либо предпочитая новых возлюбленных, либо возобновив свои прошлые отношения со старым."},
        {.id = "4", .when = [](X x) { return (x.LSM() > x.life_score_marriage_troubles() && x.arc() > 18 && x.arc() < 40) || (x.R(7) == kVenus && x.EDS(kVenus) > 4.5); }, .to = rect_age, .text = "Вступление в брак или очень заняты в таковых делах."},
        {.id = "5", .inside = "4", .when = [](X x) { return x.life_score_children() > x.life_score_children_troubles(); }, .to = rect, .text = "Если уже в браке,- ребенок."},
    }},
    {.point = kMercury, .rows = {
        {.id = "1", .when = [](X x) { return (x.R(2) == kMercury || x.R(2) == kUranus) && x.NSU(kMercury) > 7 && x.NA(kMercury) > 75 && x.benefic_points(kMercury) > 9; }, .to = rect_age, .text = "Вы склоняетесь к изучению, поэзии, математике, очень заняты перепиской, и это обещает выгоду и прибыль посредством их."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.EDS(kMercury) > 7; }, .to = rect, .text = "Вы можете через это увеличить свое богатство."},
    }},
    {.point = kMoon, .rows = {
        {.id = "1", .when = [](X x) { return (x.NK(kMercury) < -2 && x.NAF(kMoon) > 18) || (x.NK(kMars) < -6 && x.NK(x.R(1)) < 0 && x.vedic_status_code(kMoon) != "BL" && x.NA(kMoon) < 45); }, .to = rect_age, .text = "Oпасность для тела и ума."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(kMars) < -6; }, .to = rect, .text = "Несчастный случай вблизи вод или болотистого места."},
        {.id = "3", .when = [](X x) { return x.arc() > 19 && x.arc() < 45 && x.EDS(kMoon) > 1 && x.LSM() > x.life_score_marriage_troubles() && x.benefic_points(kVenus) > 9 && x.vedic_status_code(kMoon) == "BL"; }, .to = rect_age, .text = "Брак."},
    }},
    {.point = kNorthNode, .rows = {
        {.id = "1", .when = [](X x) { return x.EDS(kJupiter) > 8 && x.benefic_points(kJupiter) > 6; }, .to = rect_age, .text = "Успешное время, тело в хорошем состоянии, выпадает неожиданное наследство."},
    }},
    {.point = kSouthNode, .rows = {
        {.id = "1", .when = [](X x) { return x.illness_score() > x.health_score() && x.NK(kSaturn) < -6 && x.NK(kMoon) < 0; }, .to = rect_age, .text = "Слабое здоровье, мучим болями в животе, коликами или грыжей."},
        {.id = "2", .when = [](X x) { return x.in_natal_house(kSouthNode, 2) && x.NAF(kMercury) > 13 && x.NK(kSouthNode) < -4 && x.NAF(kMars) > 13 && x.NAF(kNeptune) > 8 && x.NK(kMercury) < -4 && x.NK(kMars) < -5; }, .to = rect_age, .text = "Cкандалы, ложь ложится на Вас, перегружены долгами."},
    }},
    }};

// The sextile and the trine share these rows, with sections for Mercury, Venus, Jupiter and Saturn
// alone. Bounds are strict: Mercury's row holds for an arc of 30 with EDS(kMercury) at 4, but an
// arc of exactly 22 or 40 fails it. Venus row 1 joins two alternative groups with ||, and the
// parentheses around them keep AN() != kVenus a condition of both; without them the second group
// would pass on its own. Rows 2, 3 and 4 name row 1 through .inside and do not repeat that test,
// so they have only this link to tie them to it.
const MemberTable kAscSextileTrine{"asc_direction_effect_texts (60/120)", Target::DirectionSignificator, {},
    {
    {.point = kMercury, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 22 && x.arc() < 40 && x.EDS(kMercury) > 3; }, .to = rect_age, .text = "Для тех, кто что-либо изучает - изрядное увеличение знания, прочтение и понимание многих интересных книг, или получение степени."},
    }},
    {.point = kVenus, .rows = {
        {.id = "1", .when = [](X x) { return x.AN() != kVenus && ((x.NK(kJupiter) > 1 && x.vedic_status_code(x.vedic_house_lord(5)) != "PAG-" && x.benefic_points(kJupiter) > 13) || (x.NK(kVenus) > 5 && x.NSU(kVenus) > 7 && x.EDS(kVenus) > 2 && x.NA(kVenus) > 99 && x.vedic_status_code(kVenus) == "BL")); }, .to = rect_age, .text = "Радостное приятное время, полное выгоды и удовольствия."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.sex() == kMale && x.NAF(kSaturn) < 3 && x.EDS(kVenus) > 8 && x.NSU(kVenus) > 9; }, .to = rect, .text = "Вы преданы банкетам, пирам, ежедневно с женщинами."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.sex() == kMale && x.LSM() > x.life_score_marriage_troubles() && x.NK(x.R(7)) > 3 && x.vedic_status_code(kMoon) == "BL"; }, .to = rect, .text = "Вступление в брак с добродетельной женой."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.AN() != kJupiter && x.anareta_ancient() != x.CR(5) && ((x.sex() == kFemale && x.arc() > 19 && x.arc() < 40 && x.CR(5) == kVenus && x.life_score_children() > 68 && x.life_score_children_troubles() < 72 && x.benefic_points(x.vedic_house_lord(5)) > 8) || (x.life_score_children() > x.life_score_children_troubles() && x.NK(x.R(5)) > 3)); }, .to = rect, .text = "Eсли уже в браке - рожление ребенка."},
    }},
    {.point = kJupiter, .rows = {
        {.id = "1", .when = [](X x) { return x.life_score_wealth() > x.life_score_poverty() && x.NA(kJupiter) > 80 && x.NSU(kJupiter) > 7; }, .to = rect_age, .text = "Увеличение богатства, наследство, дружба, почести и слава во всех делах."},
    }},
    {.point = kSaturn, .rows = {
        {.id = "1", .when = [](X x) { return x.NK(x.R(8)) > 4 && x.EDS(kSaturn) > 7; }, .to = rect_age, .text = "Pост имущества через дар наследства от пожилого человека или при его посредстве."},
    }},
    }};

// The square and the opposition share these rows; neither node has a section. Ids start again at 1
// in every section, so an .inside refers to a row of the same point. Mercury nests two deep: rows
// 5 and 6 name row 4, which names row 1. An arc of 15 can satisfy row 1, which asks for more than
// 9, but not row 4, which asks for more than 20. The Moon's row 3 has neither .when nor .else_of,
// so it is no alternative to row 2, unlike the pairs tied by .else_of in the conjunction table.
const MemberTable kAscSquareOpposition{"asc_direction_effect_texts (90/180)", Target::DirectionSignificator, {},
    {
    {.point = kSun, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 18 && x.NAF(kSun) > 9 && x.NK(kSaturn) < 0 && x.NK(x.R(10)) < -5 && x.NSU(kSun) < 1 && x.EDS(kSun) < -7; }, .to = rect_age, .text = "Cмерть или опасность для отца."},
        {.id = "2", .when = [](X x) { return x.EDS(kSaturn) < -5 && x.EDS(kMars) < -5; }, .to = rect_age, .text = "Mножество потерь,страданий,обманов, распад имущества."},
        {.id = "3", .when = [](X x) { return x.arc() > 17 && x.arc() < 60 && x.NAF(kJupiter) > 9 && x.NK(x.R(8)) < -5 && x.EDS(kJupiter) < -5; }, .to = rect_age, .text = "Плохой год,полный раздора или судебных разбирательств."},
    }},
    {.point = kMoon, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 9 && x.EDS(kVenus) < 0 && x.NAF(kMoon) > 9 && x.NK(kMoon) < -2 && x.EDS(kMoon) < -4 && x.vedic_status_code(kMercury) != "BL"; }, .to = age, .text = ""},
        {.id = "2", .inside = "1", .when = [](X x) { return x.arc() > 19 && x.LSM() > x.life_score_marriage_troubles(); }, .to = rect, .text = "Споры и ссоры с супруг-ой(ом)."},
        {.id = "3", .inside = "1", .to = rect, .text = "Споры и ссоры с матерью или женщинами."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.illness_score() > x.health_score() && x.NK(kSaturn) < 0 && x.NAF(kJupiter) > 9 && x.NA(kJupiter) > 75; }, .to = rect, .text = "Подвержененность болезням,вызванным неумеренностью и беспорядочным питанием."},
    }},
    {.point = kMercury, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 9 && ((x.EDS(kJupiter) < -6 && x.NAF(kJupiter) > 9) || (x.NK(kJupiter) < -4 && x.MAL(kJupiter) > 13 && x.NK(kMercury) < -4)); }, .to = rect_age, .text = "Пустая трата денег,чтобы выучить ту или иную науку бесцельно,неприязнь к прошлым занятиям."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(kSaturn) < -5 && x.NK(kMoon) < 0; }, .to = rect, .text = "Подвержен чесотке или струпьям, слабости легких, затрудненности дыхания."},
        {.id = "3", .inside = "1", .to = rect, .text = "Беспокойное время, заняты без какого-либо смысла, обманы в договорах, словах, письмах."},
        {.id = "4", .inside = "1", .when = [](X x) { return x.arc() > 20 && x.NAF(kJupiter) > 13; }, .to = rect, .text = "Вы втянуты в судебные разбирательства."},
        {.id = "5", .inside = "4", .when = [](X x) { return x.NK(x.R(12)) < -5 && x.NAF(x.R(8)) > 9 && x.MAL(x.vedic_house_lord(12)) > 9; }, .to = rect, .text = "Вы отвечаете по иску или арестованы из-за денег других людей, из-за прежних обязательств."},
        {.id = "6", .inside = "4", .when = [](X x) { return x.NK(x.R(4)) < -5; }, .to = rect, .text = "Долги из-за недвижимости."},
    }},
    {.point = kVenus, .rows = {
        {.id = "1", .when = [](X x) { return x.arc() > 19 && x.arc() < 59 && x.sex() == kMale && x.alcocoden_planet() != kVenus && x.NK(kMoon) < 0 && x.vedic_status_code(kVenus) != "BL" && x.NAF(x.R(7)) > 3.5; }, .to = rect_age, .text = "Hесогласие между Вами и Вашей подругой,смущены и досадуетe из-за женщин и их поручений."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NPM(kMars) > 1 && x.EDS(kMoon) < -7 && x.EDS(kSaturn) < -4; }, .to = rect, .text = "Cсоры из-за ревности."},
        {.id = "3", .inside = "1", .when = [](X x) { return x.NA(kChiron) > 45 && x.NSU(kMercury) > 8 && x.NA(kVenus) > 99; }, .to = rect, .text = "Неумеренные страсти из-за любви, ухаживания за той и другой женщиной."},
    }},
    {.point = kMars, .rows = {
        {.id = "1", .when = [](X x) { return x.alcocoden_planet() != kMars && x.MAL(kMars) > 15 && x.NAF(kMars) > 9 && x.NK(kSaturn) < 0; }, .to = rect_age, .text = "Oстрые лихорадки по причине вскипания или перегрева крови, избытка желчи, много несчастий и неожиданных несчастных случаев."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.NK(kMars) < -4 && x.MAL(kMars) > 15; }, .to = rect, .text = "Повреждения тела,падения с высоты, раны, ожоги огнем, бесконечные и пустые траты денег."},
    }},
    {.point = kJupiter, .rows = {
        {.id = "1", .when = [](X x) { return x.NK(kMoon) < -1 && x.alcocoden_planet() != kSaturn && x.NK(kNeptune) < 0 && x.NK(kMoon) < 0 && x.NK(kMars) < -5 && x.MAL(kMars) > 13; }, .to = rect_age, .text = "Hекоторое расстройство от неуравновешенности."},
    }},
    {.point = kSaturn, .rows = {
        {.id = "1", .when = [](X x) { return x.EDS(kMoon) < -3 && ((x.illness_score() > x.health_score() && x.NK(kSaturn) < -7) || (x.MAL(kSaturn) > 16 && x.NK(kMoon) < 0 && x.EDS(kSaturn) < -6)); }, .to = rect_age, .text = "Болезни(и такие,которые длятся долго и заставляют вернуться какую-то прошлую немощь),-боли в позвоночнике,воспаление селезенки,колики,подагры суставов и стоп."},
        {.id = "2", .inside = "1", .when = [](X x) { return x.EDS(kVenus) < -4 && x.MAL(kMars) > 19; }, .to = rect, .text = "Pазрыв в кишках, гонорея, истечение, кровавый понос."},
        {.id = "3", .when = [](X x) { return x.alcocoden_planet() != kSaturn && x.NAF(kSaturn) > 8 && x.EDS(kSaturn) < -5 && x.NK(kSaturn) < -6; }, .to = rect_age, .text = "Год, полный печали, неудовольствия, неприятностей с пожилыми людьми, все действия замедлены."},
    }},
    }};
// clang-format on

}  // namespace

// Selects the rule table for the direction held in s.forecast.directions and runs it for the point
// that the Ascendant is directed with. The promissor decides whether anything happens, the aspect
// picks one of the three tables, and the significator picks the section inside it. All three must
// be set in the session before the call, since they are not passed as arguments. At most one table
// runs per call, and as nothing is returned, any result goes through s. Promissor kAscendant with
// aspect 120 and significator kVenus, for example, runs kAscSextileTrine for Venus.
void asc_direction_effect_texts(Session& s) {
    // A reference into the session, not a copy, so the function sees the direction as it stands at
    // the moment of the call. It is const because selecting a table only reads the direction; the
    // tables themselves receive the whole session as a mutable object. The aspect and the point
    // are copied into locals before that, so the choice of table and section is settled before run
    // gets hold of s.
    const DirectionsState& d = s.forecast.directions;
    // The rows in this file are written for the Ascendant as promissor, and the tables do not test
    // for that themselves, so this check has to come before any of them runs. The point number is
    // stored as a double, hence the cast of kAscendant; the comparison is exact, and a value with
    // a fraction would count as another point. Directions where the Ascendant is the significator
    // and some other point the promissor leave here too, without touching the session.
    if (d.direction_promissor != static_cast<double>(kAscendant)) return;
    // The angle is compared exactly below, with no orb or tolerance, so it has to be the nominal
    // aspect angle and not a measured distance: 60 selects a table, 59.99 selects none. It also
    // has to be given in the range 0 to 180, because a square written as 270 would match nothing.
    // Zero is a real aspect here, the conjunction, and so cannot stand for a direction without an
    // aspect: a direction left at 0 with the Ascendant as promissor would run the conjunction
    // rows.
    const double aspect = d.direction_aspect_angle;
    // The significator is stored as a double, like the promissor, but the tables are keyed by
    // whole point numbers. The cast drops a fraction toward zero instead of rounding, so 4.9 would
    // become 4 and select a different point; the stored value has to be a whole number already.
    // Unlike the promissor, it is not checked here, and a point without a section in the chosen
    // table is passed on to run all the same.
    const int k = static_cast<int>(d.direction_significator);
    // In a conjunction the Part of Fortune borrows the north node's section, since the table has
    // none of its own for it. The swap changes only which section is chosen: that section's single
    // row tests Jupiter, EDS above 8 and benefic_points above 6, and not the node, so the same
    // chart values decide for both points. The other two branches pass k unchanged, as their
    // tables have a section for neither the Part of Fortune nor the north node. An angle outside
    // 0, 60, 90, 120 and 180 falls through all the branches, and no table runs.
    if (aspect == 0) kAscConjunction.run(s, k == kPartOfFortune ? kNorthNode : k);
    else if (aspect == 60 || aspect == 120) kAscSextileTrine.run(s, k);
    else if (aspect == 90 || aspect == 180) kAscSquareOpposition.run(s, k);
}
