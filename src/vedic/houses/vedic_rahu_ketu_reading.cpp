// Rahu and Ketu in the whole-sign houses, the brothers and sisters when the Sun
// stands in house III, and two general rules on the family and on health: the
// last stage of the Vedic reading. Four blocks run in turn: Rahu's house (A),
// Ketu's house (B), the Sun in house III (C) and the general rows (D). Rahu in
// house X or XII and Ketu in house VIII or IX read nothing.
#include <cmath>

#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;

// The first house of Rahu's chain (I to IX, XI) and of Ketu's (I to VII, X to
// XII) that holds the node's sign; 0 when none does.
int rahu_house(C c) { return vedic_rows::first_house_holding(c, kNorthNode, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}); }
// The list must agree with the ketu_in blocks of the table. A new block for house VIII would stay
// shut until 8 is added here, since a Ketu in that house gives 0.
int ketu_house(C c) { return vedic_rows::first_house_holding(c, kSouthNode, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}); }
// Turns a house number into a plain function without captures, so that a block can name it as its
// entry test: rahu_in<3> holds when the chain gives 3. A number left out of the chain, such as 10,
// can never match.
template <int H>
bool rahu_in(C c) { return rahu_house(c) == H; }
// Rahu and Ketu each open a block of their own in the same pass, so one selector for the whole
// table would not do. That is also why the block values repeat: 1 appears under both nodes, and 3
// appears a third time for the Sun.
template <int H>
bool ketu_in(C c) { return ketu_house(c) == H; }

// Block C: the Sun, Mars and Jupiter strictly between the cusps of house III
// count as male significators, the Moon and Venus as female ones.
bool more_male_than_female(C c) {
    // Both tallies start at zero, so a house III without a counted planet ends as 0 against 0 and
    // gives false.
    int male = 0, female = 0;
    // The loop walks the planet constants by number and relies on the five planets tested below
    // lying between kSun and kSaturn. Reordering those constants could drop one of them from the
    // count without an error.
    for (int p = kSun; p <= kSaturn; ++p) {
        // This is a different check from the in_house call that opens block C. The Sun that opened
        // the block adds to the male side only if he also lies between the cusps.
        if (!c.between_cusps(p, 3)) continue;
        if (p == kSun || p == kMars || p == kJupiter) ++male;
        if (p == kMoon || p == kVenus) ++female;
    }
    // A tie is not a majority. The Sun and Mars against the Moon give 2 to 1 and pass, while the
    // Sun against Venus gives 1 to 1 and fails.
    return male > female;
}

using vedic_rows::none_of;
using vedic_rows::ruler_of;
// The house number is used as the index unchanged, without subtracting one. It must not be
// negative, since the cast would turn it into a huge index; the rows here pass 2, 3 and 9.
int classic_ruler(C c, int n) { return static_cast<int>(c.n().natal_cusp_classic_ruler[static_cast<std::size_t>(n)]); }
// The year forecast's harmonious points; no personal calculation sets them.
double transit_harmonious(C c, int p) { return c.s.forecast.transit_harmonious_points[static_cast<std::size_t>(p)]; }

// Used by A I.1, A III.1 and A VI.1. Rahu's chain gives one house, so a pass adds one point at
// most. The order matters in house VI, where A VI.3 tests the score after it has been raised.
void raise_wealth(Step c) { c.n().life_score_wealth += 1; }

// clang-format off
const ReadingTable kRahuAndKetu{"vedic_rahu_ketu_reading", {
    // Block A: Rahu.
    {.value = 1, .heading_when = rules::Heading::None, .enter = rahu_in<1>, .rows = {
        {.id = "A I.1", .then = raise_wealth},
        {.id = "A I.2", .when = [](C c) { return c.aph(kNeptune) > 65 && c.aph(kUranus) > 70; },
         .to = report_append_doc_9, .text = "Интерес к духовным или оккультным наукам."},
        {.id = "A I.3", .when = [](C c) {
             // Illness must exceed health, and the karm of all five named planets must be below
             // its limit. The sixth ruler is looked up for this chart, so the excluded alcocoden
             // changes with it. A I.4 is nested here because its wording, "these ailments", refers
             // back to this line.
             return none_of(c.alcocoden(), {kSaturn, ruler_of(c, 6)}) && c.n().illness_score > c.n().health_score &&
                    c.aff(kMars) > 4 && c.karm(kMars) < 0 && c.karm(kMercury) < -1 && c.karm(kUranus) < 0 &&
                    c.karm(kVenus) < 0 && c.karm(kMoon) < -2 && c.aff(kMoon) > 4; },
         .to = report_append_doc_6, .text = "Проблемы со здоровьем посредством огорчений, расстройств и негативных эмоций."},
        {.id = "A I.4", .inside = "A I.3", .when = [](C c) { return c.aff(kNeptune) > 8 && c.karm(kUranus) < -3; },
         .to = report_append_doc_6, .text = "Эти заболевания будет трудно диагностировать, и лечить их надо будет долго и исключительно диетами и натуральными препаратами."},
        {.id = "A I.5", .when = [](C c) {
             // The anareta must be neither Saturn nor the Moon, both of which the row also relies
             // on for support. Venus's karm counts by size, so -4 passes as well as 4 while 3 does
             // not.
             return none_of(c.anareta(), {kSaturn, kMoon}) && c.vedic(kSaturn) == "BL" && std::abs(c.karm(kVenus)) > 3 &&
                    c.ben(kVenus) > 17 && c.aph(kVenus) > 75 && c.ben(kMoon) > 14; },
         .to = report_append_doc_1, .text = "Необыкновенная красотa."},
    }},
    {.value = 2, .heading_when = rules::Heading::None, .enter = rahu_in<2>, .rows = {
        {.id = "A II.1", .when = [](C c) {
             // The marriage score needs a floor and its troubles a ceiling: 37 with 50 passes, 36
             // or 51 does not. The Moon's karm need only be under 3, so a mildly positive value
             // does not block the line. A II.2 has no test and follows for each chart with Rahu in
             // house II.
             return c.alcocoden() != kVenus && c.aff(kMoon) > 5 && c.aff(kUranus) > 9 && c.aff(ruler_of(c, 7)) > 4 &&
                    c.mal(c.lord(7)) > 13 && c.karm(kMoon) < 3 && c.n().life_score_marriage > 36 &&
                    c.n().life_score_marriage_troubles < 51; },
         .to = report_append_doc_7, .text = "Семейная жизнь портится, могут быть домашние ссоры и даже развод с супругом."},
        {.id = "A II.2", .to = report_append_doc_6, .text = "Может быть сильное пристрастие к мясу."},
    }},
    {.value = 3, .heading_when = rules::Heading::None, .enter = rahu_in<3>, .rows = {
        {.id = "A III.1", .then = raise_wealth},
        {.id = "A III.2", .when = [](C c) {
             // The counts are held to separate limits, not compared, so yang 1 with yin 2 still
             // passes. B III.2 writes nearly the same sentence from Ketu's side, under other
             // conditions that do compare the two counts.
             return c.aph(kUranus) > 65 && c.yang_count() > 0.9 && c.yin_count() < 2.5 && c.aff(kUranus) > 6.5 &&
                    c.aph(kMars) > 45; },
         .to = report_append_doc_1, .text = "Личность будет рисковая,инициативная и подвижная."},
        {.id = "A III.3", .when = [](C c) { return c.ben(kMercury) > 9 && c.aph(kMercury) > 90; },
         .to = report_append_doc_3, .text = "Будет страстно стремиться к общению."},
        {.id = "A III.4", .when = [](C c) {
             // Saturn as alcocoden needs just a sup above 6. Without that, his karm must exceed 7
             // and the anareta must be neither Mercury nor Saturn.
             return (c.alcocoden() == kSaturn && c.sup(kSaturn) > 6) ||
                    (none_of(c.anareta(), {kMercury, kSaturn}) && c.karm(kSaturn) > 7); },
         .to = report_append_doc_10, .text = "Cпособность к организаторской или точной работе."},
        {.id = "A III.5", .when = [](C c) { return c.sup(kMoon) > 8 && c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_5, .text = "Будет прекрасный голос."},
        {.id = "A III.6", .when = [](C c) { return c.aff(kMercury) > 12 && c.karm(kMercury) < -2 && c.mal(kMercury) > 8; },
         .to = report_append_doc_3, .text = "Будет мало младших братьев и сестер,или Вы не получите от них счастья."},
    }},
    {.value = 4, .heading_when = rules::Heading::None, .enter = rahu_in<4>, .rows = {
        {.id = "A IV.1", .when = [](C c) {
             // Saturn carries three of the four conditions and Mars the fourth, and they must hold
             // together: a Saturn karm of exactly 6 already fails.
             return c.sup(kSaturn) > 4 && c.aph(kMars) > 50 && c.karm(kSaturn) > 6 && c.aph(kSaturn) > 90; },
         .to = report_append_doc_4, .text = "Будет сильно стремиться к обладанию собственной землей и домом."},
        {.id = "A IV.2", .when = [](C c) { return c.mal(c.lord(3)) > 13; }},
        {.id = "A IV.3", .inside = "A IV.2", .when = [](C c) {
             // A IV.2 has already required the third lord's mal to exceed 13. Then a karm below -5
             // for the ruler of house IX is enough alone. Failing that, the classic rulers of
             // houses III and IX are tried: ess -8 for the third, with aff 4 and ess 0 for the
             // ninth, passes.
             return c.karm(ruler_of(c, 9)) < -5 ||
                    (c.ess(classic_ruler(c, 3)) < -7 && c.aff(classic_ruler(c, 9)) > 3 && c.ess(classic_ruler(c, 9)) < 1); },
         .to = report_append_doc_9, .text = "Могут быть трудности с образованием и получением ученой степени."},
    }},
    {.value = 5, .heading_when = rules::Heading::None, .enter = rahu_in<5>, .rows = {
        {.id = "A V.1", .when = [](C c) { return c.karm(kMercury) < -2 && c.aff(kUranus) > 9; },
         .to = report_append_doc_3, .text = "Личность умная,но ум беспокойный."},
        {.id = "A V.2", .when = [](C c) { return c.n().life_score_children_troubles > 65 && c.mal(c.lord(5)) > 13; },
         .to = report_append_doc_5, .text = "Детей будет мало,и будут неприятности, связанные с ними."},
    }},
    {.value = 6, .heading_when = rules::Heading::None, .enter = rahu_in<6>, .rows = {
        {.id = "A VI.1", .then = raise_wealth},
        {.id = "A VI.2", .when = [](C c) {
             // Earth must outweigh fire strictly, so equal amounts fail. The second house is
             // judged by its classic ruler here, not by ruler_of, and the two may name different
             // planets.
             return c.earth() > c.fire() && c.ess(kMercury) > 3 && c.ess(classic_ruler(c, 2)) > 5 && c.aph(kSaturn) > 85 &&
                    c.aph(kMercury) > 90 && c.cross_mutable() > 6; },
         .to = report_append_doc_10, .text = "Mожет работать в области снабжения."},
        {.id = "A VI.3", .when = [](C c) {
             // A VI.1 has already added its point: a chart that enters the block with wealth 70 is
             // tested at 71 and clears the limit of 70. The score must also exceed poverty, so 71
             // against 71 fails.
             return c.anareta() != kSaturn && c.n().life_score_wealth > c.n().life_score_poverty &&
                    c.n().life_score_wealth > 70 && c.karm(kMoon) > 0 && c.karm(kSaturn) > 0 && c.aph(kVenus) > 99 &&
                    c.aph(kJupiter) > 80 && c.karm(kJupiter) > 7 && c.ben(kJupiter) > 17 && c.vedic(kMars) == "BL"; },
         .to = report_append_doc_2, .text = "Будет богат и уважаем."},
    }},
    {.value = 7, .heading_when = rules::Heading::None, .enter = rahu_in<7>, .rows = {
        {.id = "A VII.1", .when = [](C c) {
             // A silent gate that asks for both a marriage score above 20 and troubles above 43. A
             // VII.2 and A VII.4 hang from it directly, so the line on the partner's character
             // does not depend on the line on worries.
             return c.n().life_score_marriage_troubles > 43 && c.n().life_score_marriage > 20; }},
        {.id = "A VII.2", .inside = "A VII.1", .when = [](C c) {
             // The Moon can carry this alone with a karm below -5 when her value is not "BL". The
             // other bracket joins Venus, the seventh lord and the Moon's mal. A VII.3 is nested
             // in this row, so it adds to the worries and is not read without them.
             return (c.vedic(kMoon) != "BL" && c.karm(kMoon) < -5) ||
                    (c.vedic(kVenus) != "BL" && c.mal(c.lord(7)) > 13 && c.mal(kMoon) > 4); },
         .to = report_append_doc_7, .text = "Будут беспокойства в супружеской жизни."},
        {.id = "A VII.3", .inside = "A VII.2", .when = [](C c) { return c.aph(kMars) > 80; },
         .to = report_append_doc_8, .text = "Будут ненасытные желания в сексе."},
        {.id = "A VII.4", .inside = "A VII.1", .when = [](C c) { return c.karm(kPluto) > 4 && c.aph(kMars) > 55; },
         .to = report_append_doc_7, .text = "Партнер по браку может быть силен, может доминировать и обладать натурой с сильными желаниями."},
    }},
    {.value = 8, .heading_when = rules::Heading::None, .enter = rahu_in<8>, .rows = {
        {.id = "A VIII.1", .when = [](C c) { return c.vsign(kNorthNode) == 9 || c.vsign(kNorthNode) == 12; }},
        {.id = "A VIII.2", .inside = "A VIII.1", .when = [](C c) { return c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_5, .text = "Значительная сексуальная привлекательность."},
    }},
    {.value = 9, .heading_when = rules::Heading::None, .enter = rahu_in<9>, .rows = {
        {.id = "A IX.1", .when = [](C c) {
             // The tenth house enters twice, by the karm of its ruler and by the ben of its lord.
             // Mars and Pluto must be strong here, so neither may be the anareta.
             return c.karm(ruler_of(c, 10)) > 2 && c.ben(c.lord(10)) > 9 && none_of(c.anareta(), {kMars, kPluto}) &&
                    c.sup(kMars) > 5 && c.aph(kPluto) > 65 && c.aph(kMars) > 75 && c.karm(kSun) > 5 && c.karm(kMars) > 2; },
         .to = report_append_doc_1, .text = "Mожет стать лидером в своем городе или деревне."},
        {.id = "A IX.2", .when = [](C c) { return c.karm(kJupiter) > 7 && c.aph(kSun) > 90 && c.ben(kJupiter) > 12; },
         .to = report_append_doc_1, .text = "Будет авторитетная позиция в жизни."},
    }},
    {.value = 11, .heading_when = rules::Heading::None, .enter = rahu_in<11>, .rows = {
        {.id = "A XI.1", .when = [](C c) {
             // The children score must be strictly below the troubles score, so equal scores fail.
             // Jupiter, the fifth lord and Rahu himself have to confirm it.
             return c.n().life_score_children < c.n().life_score_children_troubles && c.karm(kJupiter) < 0 &&
                    c.ben(c.lord(5)) < 6 && c.mal(kNorthNode) > 6; },
         .to = report_append_doc_5, .text = "Будет мало детей или будут трудности с ними."},
    }},
    // Block B: Ketu.
    {.value = 1, .heading_when = rules::Heading::None, .enter = ketu_in<1>, .rows = {
        {.id = "B I.1", .then = [](Step c) { c.n().illness_score += 1; }},
        {.id = "B I.2", .when = [](C c) {
             return c.alcocoden() != kMoon && transit_harmonious(c, kMoon) > 13 && c.karm(ruler_of(c, 4)) < 0 &&
                    c.karm(kMercury) < 0 && c.karm(kMoon) < 0; },
         .to = report_append_doc_4, .text = "Постоянная неуравновешенность и отсутствие домашней гармонии."},
        {.id = "B I.3", .when = [](C c) {
             // The first condition sets two planets against each other instead of against a fixed
             // number: the seventh ruler's aff must exceed Venus's sup, so 8 against 7 passes and
             // 8 against 9 fails. A stronger Venus therefore raises the bar.
             return c.aff(ruler_of(c, 7)) > c.sup(kVenus) && c.aff(kMoon) > 13 && c.state(kVenus) == "POR" &&
                    c.aph(kPluto) > 60 && c.mal(kVenus) > 9; },
         .to = report_append_doc_7, .text = "Супруг может доминировать или манипулировать (быть неискренним или нечестным), очень плохо для супружеской жизни."},
        {.id = "B I.4", .when = [](C c) { return c.state(kSun) == "DOB"; }},
        {.id = "B I.5", .inside = "B I.4", .when = [](C c) {
             // A Uranus aph above 54 eases the rest: Jupiter is no longer asked about and Saturn
             // need pass just 70. With Uranus at 50 the first bracket applies, so Jupiter must
             // exceed 55 and Saturn 75. Uranus's karm must be above 3 in size either way.
             return (c.aph(kJupiter) > 55 && std::abs(c.karm(kUranus)) > 3 && c.aph(kSaturn) > 75 && c.aph(kUranus) > 45) ||
                    (c.aph(kUranus) > 54 && std::abs(c.karm(kUranus)) > 3 && c.aph(kSaturn) > 70); }},
        {.id = "B I.6", .inside = "B I.5", .when = [](C c) {
             // Both ways through B I.5 already bring Uranus above 45, so the Uranus limit adds
             // nothing to what the parent row ensures. The anareta, Neptune and Jupiter's karm
             // decide here.
             return c.anareta() != kUranus && c.aph(kUranus) > 45 && c.sup(kNeptune) > 5.5 && c.karm(kJupiter) > 7 &&
                    c.aph(kNeptune) > 40; },
         .to = report_append_doc_8, .text = "Будет интерес к оккультным предметам."},
        {.id = "B I.7", .when = [](C c) {
             // The Moon must beat Mars as well as the fixed 99, so 100 against a Mars of 105
             // fails. Jupiter's sup works as a ceiling here, under 4.
             return c.aph(kMoon) > c.aph(kMars) && c.sup(kJupiter) < 4 && c.karm(kSouthNode) > 4 && c.aph(kMoon) > 99; },
         .to = report_append_doc_1, .text = "Вы проходите по жизни незамеченным, можете быть застенчивым или не оценены по достоинству другими."},
        {.id = "B I.8", .when = [](C c) {
             // Saturn as alcocoden closes the first bracket alone. The second accepts a Jupiter
             // karm just above 5, but wants his aph above 65 and the Moon's above 85 in place of
             // Mercury and Uranus.
             return (c.alcocoden() != kSaturn && c.karm(kJupiter) > 6 && c.aph(kJupiter) > 55 && c.karm(kMercury) < 0 &&
                     std::abs(c.karm(kUranus)) > 5) ||
                    (c.aph(kJupiter) > 65 && c.karm(kJupiter) > 5 && c.aph(kMoon) > 85); },
         .to = report_append_doc_1, .text = "Hепостоянен и многогранен."},
    }},
    {.value = 2, .heading_when = rules::Heading::None, .enter = ketu_in<2>, .rows = {
        {.id = "B II.1", .then = [](Step c) {
             // Neither score is tested again in this pass: the Rahu rows that read them have
             // already run, and the later Ketu row that compares poverty belongs to another house.
             // The two points matter to whatever reads the session afterwards.
             c.n().life_score_poverty += 1;
             c.n().life_score_marriage_troubles += 1; }},
        {.id = "B II.2", .when = [](C c) {
             return c.aph(kNeptune) > 65 && c.karm(kMoon) < -3 && c.state(kNeptune) == "POR"; },
         .to = report_append_doc_8, .text = "Возможна склонность к наркотикам."},
    }},
    {.value = 3, .heading_when = rules::Heading::None, .enter = ketu_in<3>, .rows = {
        {.id = "B III.1", .when = [](C c) {
             // Yang equal to yin is enough here, unlike the strict comparisons elsewhere in the
             // table. The row writes nothing; B III.2 and B III.3 are nested in it side by side,
             // so either can appear without the other.
             return none_of(c.anareta(), {kSaturn, kMars, kPluto}) && c.aph(kMars) > 75 && c.yang_count() >= c.yin_count() &&
                    c.ben(kMars) > 16; }},
        {.id = "B III.2", .inside = "B III.1", .when = [](C c) { return c.sup(kMars) > 7 && c.aph(kSun) > 70; },
         .to = report_append_doc_1, .text = "Личность будет рисковая, инициативная и подвижная."},
        {.id = "B III.3", .inside = "B III.1", .when = [](C c) { return c.karm(kSaturn) > 6; },
         .to = report_append_doc_1, .text = "Проявятся храбрость, и сильная воля."},
        {.id = "B III.4", .when = [](C c) {
             // Uranus must be strong in aph, sup and the size of his karm, or else be the birth
             // lord with the Sun's aph above 99. As anareta he loses the second route but not the
             // first.
             return (std::abs(c.karm(kUranus)) > 4 && c.aph(kUranus) > 55 && c.sup(kUranus) > 4 && c.aph(kNeptune) > 50) ||
                    (c.anareta() != kUranus && c.aph(kSun) > 99 && c.birth_lord() == kUranus); },
         .to = report_append_doc_1, .text = "Интересная или экстраординарная личность."},
        {.id = "B III.5", .when = [](C c) {
             return none_of(c.anareta(), {kJupiter, kSaturn}) && c.karm(kSaturn) > 4 && c.ben(kJupiter) > 11 &&
                    c.aph(kJupiter) > 59 && c.sup(kJupiter) > 4.5 && c.karm(kJupiter) > 6 && c.ben(c.lord(10)) > 16; },
         .to = report_append_doc_1, .text = "Вы будете уважаемым человеком."},
    }},
    {.value = 4, .heading_when = rules::Heading::None, .enter = ketu_in<4>, .rows = {
        {.id = "B IV.1", .when = [](C c) { return c.karm(kMoon) < 0; },
         .to = report_append_doc_4, .text = "Может рано покинуть своих родителей и жить далеко от места своего рождения."},
        {.id = "B IV.2", .inside = "B IV.1", .when = [](C c) {
             // Nested in B IV.1, so it is read only for a negative Moon karm. A Mars at "BL"
             // suppresses the line, whatever Mercury's karm is.
             return c.sex() == kMale && c.vedic(kMars) != "BL" && c.karm(kMercury) < 0; },
         .to = report_append_doc_4, .text = "Будут проблемы с автомобилями, связанные с трудностью в определении причин неисправностей."},
    }},
    {.value = 5, .heading_when = rules::Heading::None, .enter = ketu_in<5>, .rows = {
        {.id = "B V.1", .when = [](C c) {
             // The first bracket needs extreme values, a fifth ruler below -8 and mal above 15 for
             // both Jupiter and the fifth lord. The second settles for a fifth lord above 8, but
             // then neither Ketu nor Jupiter may be "BL" and Jupiter's karm must be negative.
             return (c.karm(ruler_of(c, 5)) < -8 && c.mal(kJupiter) > 15 && c.mal(c.lord(5)) > 15) ||
                    (c.vedic(kSouthNode) != "BL" && c.karm(kJupiter) < 0 && c.vedic(kJupiter) != "BL" && c.mal(c.lord(5)) > 8); },
         .to = report_append_doc_5, .text = "Будет мало детей или будут трудности с одним из них."},
        {.id = "B V.2", .when = [](C c) {
             return c.aph(kJupiter) > 80 && c.aph(kPluto) > 45 && c.aph(kUranus) > 75 && c.aph(kNeptune) > 50; },
         .to = report_append_doc_9, .text = "Xорошие проницательные способности, следование духовным практикам или естественным методам оздоровления."},
    }},
    {.value = 6, .heading_when = rules::Heading::None, .enter = ketu_in<6>, .rows = {
        {.id = "B VI.1", .when = [](C c) {
             // Jupiter's mal is weighed against Saturn's ben, two different planets, and Saturn's
             // aph has a ceiling. So a weak Saturn, say aph 50 and ben 6, beside a Jupiter with
             // mal 7 meets those parts of the test.
             return c.aph(kSaturn) < 55 && c.aph(kJupiter) > 75 && c.vedic(kJupiter) != "BL" && c.mal(kJupiter) > c.ben(kSaturn) &&
                    c.vedic(kNorthNode) != "BL"; },
         .to = report_append_doc_1, .text = "Проблемы с весом, которые не может одолеть."},
    }},
    {.value = 7, .heading_when = rules::Heading::None, .enter = ketu_in<7>, .rows = {
        {.id = "B VII.1", .when = [](C c) {
             // The ruler is looked up once because it is needed twice below, for its aff and for
             // the alcocoden test. The lord of house VII supplies ben and mal through its own
             // lookup.
             const int r7 = ruler_of(c, 7);
             // A low ben alone is not enough: the same lord must have mal above 13, so ben 8 with
             // mal 14 passes and ben 8 with mal 10 fails. If the seventh ruler is the alcocoden,
             // the line is dropped.
             return c.ben(c.lord(7)) < 9 && c.mal(c.lord(7)) > 13 && c.aff(r7) > 4 && c.alcocoden() != r7; },
         .to = report_append_doc_7, .text = "Партнер по браку может быть слаб, болезнен или не уверен в себе."},
    }},
    {.value = 10, .heading_when = rules::Heading::None, .enter = ketu_in<10>, .rows = {
        {.id = "B X.1", .when = [](C c) {
             // The anareta test excludes both planets that carry the line, Neptune and Uranus. B
             // X.2 is nested here, so the pilgrimage line extends the interest in spiritual
             // disciplines and is not read alone.
             return none_of(c.anareta(), {kNeptune, kUranus}) && c.aph(kNeptune) > 75 && c.karm(kNeptune) > 5 &&
                    c.aph(kUranus) > 45; },
         .to = report_append_doc_9, .text = "Интерес к духовным дисциплинами."},
        {.id = "B X.2", .inside = "B X.1", .when = [](C c) { return c.water() > 5 && c.karm(ruler_of(c, 9)) > 4; },
         .to = report_append_doc_9, .text = "Интерес к совершению духовных паломничеств в святые места."},
    }},
    {.value = 11, .heading_when = rules::Heading::None, .enter = ketu_in<11>, .rows = {
        {.id = "B XI.1", .when = [](C c) {
             // The second ruler's karm may be slightly negative: -0.5 passes, -1 does not. Wealth
             // must be strictly ahead of poverty. B XI.2 and B XI.3 are not nested here, so all
             // three lines can come together.
             return c.n().life_score_wealth > c.n().life_score_poverty && c.karm(ruler_of(c, 2)) > -1 && c.ben(c.lord(2)) > 12 &&
                    c.ben(kJupiter) > 12 && c.ben(kVenus) > 20; },
         .to = report_append_doc_2, .text = "Будет успешен в своих предприятиях и удачлив в получении богатства."},
        {.id = "B XI.2", .when = [](C c) { return c.aph(kUranus) > 65; },
         .to = report_append_doc_11, .text = "Могут быть странные друзья или трудности с ними."},
        {.id = "B XI.3", .when = [](C c) { return c.mal(kSaturn) < 13 && c.ben(kMercury) > 9 && c.aph(kMercury) > 99; },
         .to = report_append_doc_3, .text = "У Вас будет много прекрасных качеств и Вы будете учены."},
    }},
    {.value = 12, .heading_when = rules::Heading::None, .enter = ketu_in<12>, .rows = {
        {.id = "B XII.1", .when = [](C c) { return c.aph(kUranus) > 75 && c.sup(kNeptune) > 8; },
         .to = report_append_doc_9, .text = "Превосходное положение планет для духовного исследователя, так как Вы обладаете хорошей проницательной способностью и интересом к духовной эволюции."},
        {.id = "B XII.2", .when = [](C c) {
             // Mars and Venus have ceilings here and Saturn a floor, so the line needs two weak
             // planets beside a strong one: 64, 64 and 91 pass, while a Mars of 65 fails.
             return c.alcocoden() != kVenus && c.aph(kMars) < 65 && c.aph(kVenus) < 65 && c.aph(kSaturn) > 90; },
         .to = report_append_doc_8, .text = "Может быть мало сексуальных удовольствий."},
        {.id = "B XII.3", .when = [](C c) {
             // Kept in a local because both the karm and the aff of the fifth ruler are tested
             // below, and both must concern the same planet.
             const int r5 = ruler_of(c, 5);
             // Lilith must be high and Selena negative, and houses V and XII must both show a
             // burdened lord. All eight conditions are joined, so the line is rare by
             // construction; easing one still leaves seven to meet.
             return c.karm(kLilith) > 5.5 && c.karm(kSelena) < 0 && c.mal(c.lord(12)) > 9 && c.aff(kVenus) > 6 &&
                    c.karm(r5) < 0 && c.alcocoden() != kVenus && c.mal(c.lord(5)) > 7 && c.aff(r5) > 2.5; },
         .to = report_append_doc_2, .text = "Mожет расходовать свое богатство на бесполезные цели или грешные удовольствия."},
    }},
    // Block C: the brothers and sisters, with the Sun in house III.
    {.value = 3, .heading_when = rules::Heading::None, .enter = [](C c) { return c.in_house(kSun, 3); }, .rows = {
        {.id = "C.1", .when = [](C c) { return c.ben(kMars) < 2 && c.vedic(kJupiter) != "BL" && c.karm(kMercury) < 0; },
         .to = report_append_doc_3, .text = "Отношения с братьями и сестрами принесут мало счастья."},
        {.id = "C.2", .when = [](C c) {
             // The planet count is one part of the test; Mercury must support it with a high ben,
             // a low mal and a sup above 6. This row does not depend on C.1, though C.1 cannot
             // lend it support either.
             return more_male_than_female(c) && c.ben(kMercury) > 9 && c.mal(kMercury) < 5 && c.sup(kMercury) > 6; },
         .to = report_append_doc_3, .text = "(Младшие) родственники будут мужского пола."},
    }},
    // Block D: the family and health.
    {.value = 0, .heading_when = rules::Heading::None, .rows = {
        {.id = "D.1", .when = [](C c) {
             // This block has no entry test, so it is read whatever house the nodes or the Sun
             // occupy. D.2 is nested in D.1 and D.3 in D.2: a chart that fails here can still get
             // the health line D.4, but none of the character lines.
             return c.mal(kMoon) < 8 && c.aph(kMoon) > 75 && c.karm(kJupiter) > 4 && c.karm(ruler_of(c, 4)) > 5 &&
                    c.ben(kJupiter) > 12 && c.vedic(kJupiter) == "BL" && c.vedic(kSun) == "BL"; },
         .to = report_append_doc_4, .text = "Pожден в хорошей семье."},
        {.id = "D.2", .inside = "D.1", .when = [](C c) { return c.state(kMercury) == "DOB" && c.state(kMars) == "DOB"; },
         .to = report_append_doc_1, .text = "Изобретательны, деятельны."},
        {.id = "D.3", .inside = "D.2", .when = [](C c) { return c.anareta() != kMercury && c.sup(kMercury) > 6; },
         .to = report_append_doc_3, .text = "Xорошие рассказчики или писатели, хорошо относятся к другим."},
        {.id = "D.4", .when = [](C c) {
             // Health and illness are compared after Ketu's block. With Ketu in house I, B I.1 has
             // added a point to illness by then, so 60 against 59 becomes 60 against 60 and fails.
             // Block D must therefore stay behind block B.
             return c.n().health_score > c.n().illness_score && c.sup(kMoon) > 8 && c.aph(kJupiter) > 55 && c.aph(kSaturn) > 70 &&
                    c.state(kSun) == "DOB" && c.state(kMercury) == "DOB" && c.state(kMars) == "DOB" && c.state(kPluto) == "DOB"; },
         .to = report_append_doc_6, .text = "Хорошее здоровье."},
    }},
}};
// clang-format on

}  // namespace

// The blocks share the session's scores, so their order is part of the result. The points added
// for wealth, illness, poverty and marriage troubles stay in the session, and a second run on the
// same state would add them again.
void vedic_rahu_ketu_reading(Session& s) { read(kRahuAndKetu, s); }
