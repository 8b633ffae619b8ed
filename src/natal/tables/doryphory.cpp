/*
 * Picks the bodies that stand before and after the Sun in longitude, writes names to statist.txt
 * and shifts the statuses that depend on them. Two rule tables then turn session scores into
 * report texts, each row pairing a condition on a Reading with a text and its target document.
 * doryphory_and_charioteer must run before creative_programme_texts, because r measures from the
 * septenary_doryphory it stores.
 */
#include <cmath>
#include <string>

#include "chart/arcs.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "natal/cosmogram/cosmogram.h"
#include "reading/reading_context.h"
#include "report/rule_runner.h"

namespace {

void statist(Session& s, const std::string& line) { append_report_line(s, "statist.txt", line); }

// The body of first..last with the greatest longitude below the Sun's (the first
// of equals), or 0 when none stands below it.
int last_before_sun(const PointArray& L, int first, int last) {
    // Zero serves as the none-found mark, which works because the callers start at the Moon.
    // Longitudes are compared without wrapping: with the Sun at 5, a body at 355 does not count as
    // below it.
    int found = 0;
    for (int k = first; k <= last; ++k)
        if (L[k] < L[kSun] && (found == 0 || L[k] > L[found])) found = k;
    return found;
}

// The body of first..last with the greatest longitude (the first of equals).
int greatest_longitude(const PointArray& L, int first, int last) {
    int found = first;
    for (int k = first + 1; k <= last; ++k)
        if (L[k] > L[found]) found = k;
    return found;
}

using C = Reading;

// The plain difference of the septenary doryphory's longitude and the Sun's.
double r(const C& c) {
    // A doryphory at 97.5 with the Sun at 100 gives 2.5, inside rule 2's range. The result can
    // pass 180 for a fallback doryphory: 350 with the Sun at 10 gives 340.
    const int sdor = static_cast<int>(c.s.natal.septenary_doryphory);
    return std::fabs(c.lon(sdor) - c.lon(kSun));
}

// clang-format off
const rules::Table<C> kCreativeProgramme{"creative_programme_texts", {{.rows = {
    {.id = "1", .when = [](const C& c) { return r(c) < 0.3 && c.karm(kMercury) > 3; },
     .to = report_append_doc_5, .text = "Живущий по высокой программе рано осознает свои творческие способности и проявляет их на протяжении всей жизни."},
    {.id = "2", .when = [](const C& c) { return r(c) > 0.3 && r(c) < 3 && c.state(kSun) == "POR"; },
     .to = report_append_doc_5, .text = "Обстоятельства тормозят творческое развитие, творческая энергия может застаиваться, а в худшем случае возможен ярко выраженный эгоцентризм."},
    {.id = "2a", .inside = "2",
     .when = [](const C& c) {
         // Nested in rule 2, so only the further conditions stand here. Mercury has to be the
         // septenary doryphory itself, which makes r Mercury's own distance from the Sun.
         return c.alcocoden() != kMercury && c.state(kSaturn) == "POR" && static_cast<int>(c.s.natal.septenary_doryphory) == kMercury &&
                c.state(kMercury) == "POR" && c.karm(kMercury) < -5;
     },
     .to = report_append_doc_3, .text = "Невозможность словами выражать свои мысли, другим будет казаться, что Вы недалеки, хотя это не так. Говорить Вы склонны только о себе."},
    {.id = "3", .when = [](const C& c) { return c.sup(kVenus) > 8 && r(c) > 3 && r(c) < 5; },
     .to = report_append_doc_5, .text = "Вам не приходится искать себя, творческое развитие для Вас естественно, если следовать своей природе."},
    {.id = "4", .when = [](const C& c) { return c.aph(kSaturn) > c.aph(kVenus) && c.aph(kSaturn) > c.aph(kMercury) && c.water() < 2 && r(c) > 60; },
     .to = report_append_doc_5, .text = "Позднее раскрытие творческих способностей."},
    {.id = "5", .when = [](const C& c) { return c.aph(kUranus) > 45 && r(c) > 90; },
     .to = report_append_doc_9, .text = "Вы всю жизнь будете себя искать, но так и не сможете найти смысл жизни или осознаете его слишком поздно, потратив много сил впустую."},
    {.id = "5a", .inside = "5", .when = [](const C& c) { return c.aff(kPluto) > 13 && c.state(kMoon) == "POR" && c.aff(kNeptune) > 16; },
     .to = report_append_doc_12, .text = "Возможность тяжелых ошибок, искажается восприятие. Обычно подлинное духовное осознание приходит через страдание или кризис."},
}}}};
// clang-format on

double karmic_sum_to_north_node(const C& c) {
    // Points 13 to 16 stay out of the sum. Rule 6 wants more than 25, an average just over 2 for
    // the twelve.
    double sum = 0;
    for (int b = 1; b <= 12; ++b) sum += c.karm(b);
    return sum;
}

// clang-format off
const rules::Table<C> kCosmogramClosing{"cosmogram_closing_texts", {{.rows = {
    {.id = "6", .when = [](const C& c) { return karmic_sum_to_north_node(c) > 25 && c.aph(kMars) > 75 && c.karm(kPluto) > 5; },
     .to = report_append_doc_1, .text = "У Вас есть возможность стать сильной личностью или Вы уже являтесь таковой по природе."},
    {.id = "7", .when = [](const C& c) {
         // When one body is both anareta and alcocoden, the strict comparisons between a and k
         // fail, so the text cannot appear.
         const int a = c.anareta(), k = c.alcocoden();
         return c.state(kVenus) == "DOB" && c.aph(kJupiter) > c.aph(kSaturn) && c.state(kJupiter) == "DOB" && c.cosm(a) > c.cosm(k) &&
                c.karm(a) > c.karm(k) && c.state(c.birth_lord()) == "DOB" && c.aph(a) > c.aph(k);
     },
     .to = report_append_doc_1, .text = "Вам везет в жизни, но Вы недовольны своей судьбой"},
    {.id = "8", .when = [](const C& c) { return c.balanced_count() >= 3 && c.aph(kPluto) > 70 && c.karm(kPluto) > 5 && c.aph(kMars) > c.aph(kSaturn); },
     .to = report_append_doc_1, .text = "Из настоящего Вы можете извлекать массу возможностей."},
}}}};
// clang-format on

}  // namespace

void doryphory_and_charioteer(Session& s) {
    const PointArray& L = s.natal_positions;
    CosmogramState& n = s.natal;

    // Distance of a body from the Sun the short way round.
    auto from_sun = [&L](int k) { return short_separation(L[k], L[kSun]); };
    // The Moon is both the default and the distance to beat, even when it is not above the Sun.
    // With the Sun at 100, the Moon at 130, Mercury at 110 and Venus at 105, Mercury replaces the
    // Moon (10 < 30) and Venus replaces Mercury (5 < 10).
    int charioteer = kMoon;
    for (int k = kMercury; k <= kPluto; ++k)
        if (L[k] > L[kSun] && from_sun(k) < from_sun(kMoon) &&
            (charioteer == kMoon || from_sun(k) < from_sun(charioteer)))
            charioteer = k;

    n.doryphory = last_before_sun(L, kMoon, kPluto);
    const int doryphory = static_cast<int>(n.doryphory);
    // Index 0 of planet_names belongs to a chart point of its own, so the none-found 0 must give
    // an empty name instead.
    const std::string leader = doryphory == 0 ? std::string() : s.planet_names[doryphory];
    statist(s, "Дорифорий " + leader + "Возничий " + s.planet_names[charioteer]);

    int septenary_charioteer = 0;
    for (int k = kMoon; k <= kSaturn && septenary_charioteer == 0; ++k)
        if (L[k] > L[kSun]) septenary_charioteer = k;
    int septenary_doryphory = last_before_sun(L, kMoon, kSaturn);

    // A fallback (the body of the septenary with the greatest longitude) moves no
    // status.
    if (septenary_doryphory != 0) {
        s.cosmic_status[septenary_doryphory] += 6;
        s.aphetic_status[septenary_doryphory] += 1;
    } else {
        // With no septenary body below the Sun, the highest longitude is the one reached first
        // going back through 0 Aries: for the Sun at 5, a body at 350 is 15 behind it.
        septenary_doryphory = greatest_longitude(L, kMoon, kSaturn);
    }
    if (septenary_charioteer != 0) s.cosmic_status[septenary_charioteer] -= 5;
    n.septenary_doryphory = septenary_doryphory;

    // The short way keeps d within 180, also for the fallback. A d of 90 only costs the body 2
    // points, 110 sets the flag slot as well, and 150 sets the slot alone.
    const double d = short_separation(L[septenary_doryphory], L[kSun]);
    if (d > 79) {
        if (d > 107) s.profession.spare_flag_slots[17] = 9;
        if (d < 120) s.profession_significance[septenary_doryphory] -= 2;
    }

    statist(s, "Дорифорий в септенере " + s.planet_names[septenary_doryphory]);
    statist(s, " Возничий " + s.planet_names[charioteer]);
}

void creative_programme_texts(Session& s) {
    Reading c{s};
    rules::run(kCreativeProgramme, s, c);
}

void cosmogram_closing_texts(Session& s) {
    Reading c{s};
    rules::run(kCosmogramClosing, s, c);
}
