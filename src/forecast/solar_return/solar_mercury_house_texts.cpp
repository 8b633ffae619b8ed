// The solar Mercury in the houses of the solar chart: a case per house.
#include "forecast/solar_return/solar_return_rules.h"

#include <cmath>

#include "reading/forecast_lines.h"

namespace {

using namespace forecast_rules;
using namespace solar_return_rules;

// clang-format off
const PointTable kMercuryInHouse{"mercury_in_solar_house_texts", {
    {.point = 1, .heading = "   МЕРКУРИЙ В I ДОМЕ СОЛЯPА"},
    {.point = 2, .heading = "   МЕРКУРИЙ ВО II ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // The weights must differ strictly: 5 against 4 passes and 4 against 4 fails. Mercury
             // then needs "POR" under both SS and NS, so one matching label is not enough.
             return x.cross_mutable_weight() > x.cross_fixed_weight() && x.SS(kMercury) == "POR" &&
                    x.NS(kMercury) == "POR";
         },
         .to = sol_1, .text = "Много 'денежных' и 'тряпочных' разговоров, мышление направлено на обдумывание и обсуждение способов заработка, а также трат и покупок."},
    }},
    {.point = 3, .heading = "   МЕРКУРИЙ В III ДОМЕ СОЛЯРА"},
    {.point = 4, .heading = "   МЕРКУРИЙ В IV ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Same strict weight comparison as in house 2, but here NA replaces the labels, and a
             // value of exactly 90 fails.
             return x.cross_mutable_weight() > x.cross_fixed_weight() && x.NA(kMercury) > 90;
         },
         .to = sol_1, .text = "Bременное проживание в другом месте, доме, переезды с одного места жительства на другое."},
    }},
    {.point = 5, .heading = "   МЕРКУРИЙ В V ДОМЕ СОЛЯРА"},
    {.point = 6, .heading = "   МЕРКУРИЙ В VI ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // R(6) yields a point that NA and cosmic_status then take as their argument, so both
             // limits apply to the same point.
             return x.age() > 25 && x.NA(x.R(6)) > 50 && x.cosmic_status(x.R(6)) > 6 && x.NK(kMercury) > 2;
         },
         .to = sol_1, .text = "Много служебных разговоров и деловой переписки.:"},
    }},
    {.point = 7, .heading = "   МЕРКУРИЙ В VII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Asking for "DOB" here rules out row 2, which wants "POR" from the same
             // NS(kMercury), so these two rows cannot both hold.
             return x.SK(x.R(7)) > 4 && x.NS(kMercury) == "DOB" && x.SAP(x.R(7)) > 65 && x.NA(x.R(7)) > 60 &&
                    x.NA(kMercury) > 70;
         },
         .to = sol_9, .text = "Много разговоров вокруг партнерских отношений. Обсуждение дел супруга или деловых партнеров. Много размышлений о человеческих отношениях и способах влиять на массы, аудиторию."},
        {.id = "2",
         .when = [](const Labels& x) {
             // The bound on NAF applies to the point R(3) returns. If that point is Mercury or
             // Venus, one of the label tests simply repeats.
             return x.NS(kMercury) == "POR" && x.NS(x.R(3)) == "POR" && x.NAF(x.R(3)) > 8 && x.NS(kVenus) == "POR";
         },
         .to = sol_7, .text = "Разногласия, споры с супругом или деловыми партнерами, опрометчивые связи."},
        {.id = "3",
         .when = [](const Labels& x) {
             // Both age limits are exclusive: 18 and 34 pass, 17 and 35 fail. NSU of Venus must
             // exceed NAF of Saturn, so a tie such as 6 and 6 rejects the row.
             return x.TU(kVenus) > 9 && x.vedic_status_code(kVenus) == "BL" && x.sex() == kFemale && x.age() > 17 &&
                    x.age() < 35 && x.NK(kVenus) > 4 && x.NSU(kVenus) > x.NAF(kSaturn) && x.NS(kMoon) == "DOB" &&
                    x.SK(kVenus) > 0;
         },
         .to = sol_7, .text = "Предложение руки и сердца (если Вы не в браке)."},
    }},
    {.point = 8, .heading = "  МЕРКУРИЙ В VIII ДОМЕ СОЛЯРА"},
    {.point = 9, .heading = "   МЕРКУРИЙ В IX ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) { return x.NSU(kMercury) > 7 && x.NSU(kJupiter) > 1 && x.SS(kJupiter) == "DOB"; },
         .to = sol_1, .text = "Обсуждение своих торговых интересов за границей, переписка с иностранцами, телефонные переговоры. Среди Ваших контактов время от времени появляются иностранцы."},
    }},
    {.point = 10, .heading = "   МЕРКУРИЙ В X ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Exactly 20 or 60 is outside the age range.
             return x.age() < 60 && x.age() > 20 && x.NA(x.R(6)) > 50 && x.cosmic_status(x.R(10)) > 9;
         },
         .to = sol_1, .text = "Мысли и разговоры касаются профессиональной сферы, карьеры, текущих целей, как Вы их понимаете."},
    }},
    {.point = 11, .heading = "   МЕРКУРИЙ В XI ДОМЕ СОЛЯРА"},
    {.point = 12, .heading = "   МЕРКУРИЙ В XII ДОМЕ СОЛЯРА", .rows = {
        {.id = "1",
         .when = [](const Labels& x) {
             // Either bracket is enough. The age limit is written in both, so a change to it must
             // be made twice. With R(12) equal to 3, Pluto is not consulted and Mercury's label
             // decides; with 10 it is the reverse.
             return (x.age() < 58 && x.R(12) == 10 && x.NAF(kPluto) > 9) || (x.age() < 58 && x.R(12) == 3 &&
                    x.NS(kMercury) == "POR");
         },
         .to = sol_1, .text = "Тайное общение, переписка с лицами, находящимися в подполье, далеко, в заключении или подвергшимися насилию."},
    }},
}};
// clang-format on

}  // namespace

// The table has entries for 1 to 12. Houses 1, 3, 5, 8 and 11 carry a heading without rows, so
// there are no conditions to test for them.
void mercury_in_solar_house_texts(Session& s) { kMercuryInHouse.run(s, solar_house(s)); }
